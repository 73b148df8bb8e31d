#pragma once
// The reference fit page without its form: the field compare page holding
// the reference field and one field per test sample (each a copy of the
// field it was given), the fit option with its six factors turned into the
// six stress edits, and the yield strengths of the fields with their
// statistics, Gauss curve and average over the measuring position.

#include "modules/residual/FieldComparePage.h"
#include "modules/residual/ReferenceFitOptions.h"
#include "modules/residual/ResidualResultUnitInterface.h"
#include "modules/residual/ResidualYieldStrengths.h"
#include "modules/residual/ResultDataHandler.h"
#include "modules/residual/YieldAverage.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;
class IQVField;
class TEmodProfileCurvesPageLogic;
class TMaterialParam;

struct TFitPageField {
    std::string name;
    bool reference = false;
    int usedCurve = -1; // the used curve the field belongs to; -1: its list index
    std::unique_ptr<IQVField> field;
    // The layer stack below the curve's indent, when it was given.
    std::shared_ptr<const TMaterialParam> material;
};

class TResidualStressReferenceFitPageLogic : public TFieldCompareLogic {
public:
    TResidualStressReferenceFitPageLogic();
    ~TResidualStressReferenceFitPageLogic() override;

    // The order the module sets the page up in.
    void setDesignForResidualStressModule() { fDesignForResidual = true; }
    bool designForResidualStressModule() const { return fDesignForResidual; }

    // A copy of aField; the reference goes before the samples.
    void addActualFieldForResidualStressFit(const std::string& aName, bool aReference, const IQVField& aField,
                                            int aUsedCurve = -1,
                                            std::shared_ptr<const TMaterialParam> aMaterial = nullptr);
    // The same with aField itself, which the page then owns.
    void addFieldForResidualStressFit(const std::string& aName, bool aReference,
                                      std::unique_ptr<IQVField> aField, int aUsedCurve = -1,
                                      std::shared_ptr<const TMaterialParam> aMaterial = nullptr);
    void clearFields();
    // The fields, taken out of the page, which is then cleared.
    std::vector<TFitPageField> takeFields();
    int fieldCount() const { return static_cast<int>(fFields.size()); }
    const TFitPageField& fieldAt(int aIndex) const { return fFields.at(static_cast<std::size_t>(aIndex)); }
    // The calculated fields in list order (the reference first).
    std::vector<IQVField*> fields() const;
    // The right side's selection (the left always shows the reference).
    void selectRightField(int aIndex);
    int rightFieldIndex() const { return fRight; }
    std::function<void()> onFieldsChanged;

    TReferenceFitSettings& settings() { return fSettings; }
    // The option's presets into the factor edits; the edits' enabled state.
    void referenceFitChanged(int aOption) { fSettings.applyOption(aOption); }
    // Each stress edit := its factor / 100 × aValue (GPa), all six.
    void setCheckedStressValues(double aValue);
    const std::array<double, 6>& stressEdits() const { return fStress; }
    double lastFitValue() const { return fLastFitValue; }
    bool isStressValueAllowed(double) const { return true; }
    bool withCalculationWindow() const { return false; }
    bool isIntrinsicStressVariant() const { return false; }
    // The stress determination of this edition computes nothing.
    void startStressDetermination() {}
    // The figures of the lateral page are not shown on the fit page.
    void updateMeasurementInformation() override {}

    // The result unit that answers the fit value of each field.
    void setResultPage(IResidualStressReferenceResultUnitInterface* aPage) { fResultPage = aPage; }
    // The result unit's fit value of field aIdx; 0 without a unit.
    double fitValue(int aIdx) const { return fResultPage ? fResultPage->getFitValue(aIdx) : 0; }
    // After a right field was chosen: the x and y stresses are the result
    // unit's fit value of that field (GPa).
    void fieldSelectionChanged();

    // After the fields changed: every sample selected in turn with its fit
    // value applied (the last stays selected), then the
    // yield strengths (one per used curve that has a field, in used-curve
    // order), their statistics and the Gauss curve. aFitValue answers the
    // value of field i; the result unit's when not given.
    void afterLoad(TEmodProfileCurvesPageLogic& aCurves, const std::function<double(int)>& aFitValue = {});
    const std::vector<TYieldPoint>& yieldPoints() const { return fYieldPoints; }
    std::vector<std::string> pointNames() const;
    TResultDataHandler& yieldStatistics() { return fYieldStrengthData; }
    TYieldAverage& yieldAverage() { return fAverage; }

private:
    std::vector<TFitPageField> fFields;
    int fRight = -1;
    TReferenceFitSettings fSettings;
    std::array<double, 6> fStress{};
    double fLastFitValue = 0;
    bool fDesignForResidual = false;
    IResidualStressReferenceResultUnitInterface* fResultPage = nullptr;
    std::vector<TYieldPoint> fYieldPoints;
    TResultDataHandler fYieldStrengthData;
    TYieldAverage fAverage;
};

} // namespace lamivex
