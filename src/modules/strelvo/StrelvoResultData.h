#pragma once
// The results of one coating-corrected evaluation: the summary values and one
// line per material line (0 the substrate, i layer i) with the layer's stress
// maxima and its share of the measurement information.

#include "core/base/LamivexTypes.h"

#include <memory>
#include <vector>

namespace lamivex {

class IQVField;
class TMaterialParam;
struct TIndenterListItem;

class TStrelvoResultLineData {
public:
    void setMaxVMValue(double aValue) { fMaxVM = aValue; }
    double getMaxVMValue() const { return fMaxVM; }
    void setMaxXXValue(double aValue) { fMaxXX = aValue; }
    double getMaxXXValue() const { return fMaxXX; }
    void setIndentcheckValue(double aValue) { fIndentcheck = aValue; }
    double getIndentcheckValue() const { return fIndentcheck; }
    void setWasLayerUsed(bool aValue) { fUsed = aValue; }
    bool wasLayerUsed() const { return fUsed; }

private:
    double fMaxVM = 0;       // TPa
    double fMaxXX = 0;       // TPa
    double fIndentcheck = 0; // percent
    bool fUsed = false;
};

class TStrelvoResultCompleteData {
public:
    // aLayerAmount + 1 lines; a negative amount counts as 0.
    explicit TStrelvoResultCompleteData(int aLayerAmount);
    TStrelvoResultCompleteData(const TStrelvoResultCompleteData& aOther);
    TStrelvoResultCompleteData& operator=(const TStrelvoResultCompleteData& aOther);
    ~TStrelvoResultCompleteData();

    int getLayerAmount() const { return static_cast<int>(fData.size()) - 1; }
    // Null for an index outside 0 .. getLayerAmount.
    TStrelvoResultLineData* getLineData(int aIndex);
    const TStrelvoResultLineData* getLineData(int aIndex) const;
    // Entry i sets line i + 1; entries beyond the last line are ignored and
    // line 0 is never changed.
    void setUsedLayers(const BoolNArray& aValues);

    void setFittedValues(int aLayerIdx, double aValue, double aThickness);
    int getFittedLayer() const { return fFittedLayer; }
    double getFittedEmodValue() const { return fFittedEmod; }
    double getFittedHeight() const { return fFittedHeight; }

    // Null until set; the record holds its own copy.
    const TMaterialParam* getMaterialParameters() const { return fMatParams.get(); }
    void setMaterialParameters(const TMaterialParam& aParam);

    // The field's own copy with its value ranges found; copies of the record
    // share it. Null until set.
    IQVField* getField() const { return fField.get(); }
    void setField(const IQVField* aField);
    // An unlinked copy of the entry; null stays null.
    const TIndenterListItem* getIndenter() const { return fIndenterItem.get(); }
    void setIndenter(const TIndenterListItem* aItem);

    TTimeDepEmodParams getTimeDependingParameters() const { return fTimeParams; }
    void setTimeDependingParameters(const TTimeDepEmodParams& aParam) { fTimeParams = aParam; }

    double getIndenterIndentCheckValue() const { return fIndenterIndentCheck; }
    void setIndenterIndentCheckValue(double aValue) { fIndenterIndentCheck = aValue; }
    double getNoiseFloorValue() const { return fNoiseFloor; }
    void setNoiseFloorValue(double aValue) { fNoiseFloor = aValue; }
    double getCorrectedHardnessValue() const { return fCorrectedHardness; } // TPa
    void setCorrectedHardnessValue(double aValue) { fCorrectedHardness = aValue; }
    double getClassicEmodResult() const { return fClassicEmod; } // GPa
    void setClassicEmodResult(double aValue) { fClassicEmod = aValue; }
    double getClassicHardnessResult() const { return fClassicHardness; } // GPa
    void setClassicHardnessResult(double aValue) { fClassicHardness = aValue; }
    double getMaximumNormalForce() const { return fMaxNormalForce; }
    void setMaximumNormalForce(double aValue) { fMaxNormalForce = aValue; }
    double getMaximumDepth() const { return fMaxDepth; }
    void setMaximumDepth(double aValue) { fMaxDepth = aValue; }
    double getPlasticDepth() const { return fPlasticDepth; }
    void setPlasticDepth(double aValue) { fPlasticDepth = aValue; }
    double getPoissonRation() const { return fPoissonRation; }
    void setPoissonRatio(double aValue) { fPoissonRation = aValue; }
    double getEffectiveIndenterB() const { return fEffIndBValue; }
    void setEffectiveIndenterB(double aValue) { fEffIndBValue = aValue; }
    double getEffectiveIndenterN() const { return fEffIndNValue; }
    void setEffectiveIndenterN(double aValue) { fEffIndNValue = aValue; }

private:
    std::vector<TStrelvoResultLineData> fData;
    double fIndenterIndentCheck = 0;
    double fFittedEmod = 0;
    double fFittedHeight = 0;
    double fNoiseFloor = 0;
    double fCorrectedHardness = 0;
    double fClassicEmod = 0;
    double fClassicHardness = 0;
    std::shared_ptr<IQVField> fField;
    std::unique_ptr<TIndenterListItem> fIndenterItem;
    TTimeDepEmodParams fTimeParams;
    std::unique_ptr<TMaterialParam> fMatParams;
    double fMaxNormalForce = 0;
    double fMaxDepth = 0;
    double fPlasticDepth = 0;
    double fPoissonRation = 0;
    double fEffIndBValue = 0;
    double fEffIndNValue = 0;
    int fFittedLayer = 0;
};

} // namespace lamivex
