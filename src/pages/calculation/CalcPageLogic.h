#pragma once
// The calculation page's logic before and after a field calculation: the
// input check with its numbered messages (609 ... 615, 622), the result
// field made for the region and the 3D calculation mode, the preparation
// of a run (the load shared by several contacts), the force scale factor of
// a loaded project and the progress text. The field solver is not part of
// this edition, so nothing here starts a calculation.

#include "data/fields/QVField.h"
#include "pages/calculation/CalcPageInputs.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// Told when a field calculation has finished, in the order of
// registration (the module calculation pages hook in here).
class IFieldCalculationFinishExtension {
public:
    virtual ~IFieldCalculationFinishExtension() = default;
    virtual void onFieldCalculationFinished() = 0;
};

// What calculationFinished asks of the page and of the program around it.
// Every answer defaults to "nothing to do"; the batch ini name goes to the
// process's standard output without a line end.
class ICalcFinishedEnvironment {
public:
    virtual ~ICalcFinishedEnvironment() = default;
    // The page's share.
    // Resets the animation panels' side-field state; no side field is
    // calculated, so it answers false.
    virtual bool setAniFieldsAndCalcScratchFieldsIfNeeded();
    virtual bool shouldCalcIndenterField() { return false; }
    virtual int getCalc3DMode() { return 0; }
    virtual void enableIterativeOptions() {}
    virtual void initViewsBeforeCalculation() {}
    virtual void fillViewConfig() {}
    virtual void enableSaveButton() {}
    // The progress window of a second calculation step: a new null
    // window of the field calculation gets the caption.
    virtual void showProgressCaption(const std::string& aCaption);
    // Program-wide flags and lists.
    virtual void setIndenterFieldFlag() {}
    virtual void setCalculationFinishedAndFieldAvailable() {}
    virtual bool firstAnimationStepIsLoadDot() { return false; }
    virtual void storeCalculatedIndenterList() {}
    virtual bool isAutomaticMode() { return false; }
    virtual std::string batchIniFileName() { return {}; }
    virtual void writeStandardOutput(const std::string& aText);
    // The GUI application title back to the program's title.
    virtual void setApplicationTitle();
    // The standard module and its views; each answers nothing where the
    // module, flow control or view is absent.
    virtual void enableMinMaxView() {}
    virtual void enableConvolutionAndWeightingView() {}
    virtual void fillAllGraph2DConfigs() {}
    virtual void setScratchImageOfAnimationPanels() {}
    virtual void fillLineGraphConfig(IQVField*) {}
    virtual bool isStartedByParameter() { return false; }
    virtual void clickCalcPageButtonIfNoModule() {}
    virtual void nextStepCalculated(int) {}
    virtual void OPFlowAfterCalculation() {}
};

// The values a calculation reads, taken from the page by ReadInput.
struct TCalcRunValues {
    std::array<double, kForceComponentCount> forces{}; // N, effective
    double tiltingAngle = 0;                           // internal radians
    std::int32_t uend = 0;
    double fac = 2;
    std::int32_t accuracy = 1;
    double normalForceCopy = 0; // the normal force per contact, from prepareFields
    // Set by the loaders.
    double forceScaleFactor = 1;
    bool idealisedIndenter = false;
    std::int32_t priority = 4;
};

// What ReadInput needs to know besides the page's inputs.
struct TReadInputContext {
    bool forAnimation = false;
    int loadDotCount = 0;
    bool biaxialIntrinsicStressInOnlyLayer = false;
    bool useSinCosForIntrinsicStresses = false;
    // This edition's switches: no complex intrinsic stresses, negative
    // forces refused.
    bool noComplexIntrinsicStresses = true;
    bool noNegativeForces = true;
    // The five forces of each animation step (one entry per step), and
    // whether the step is a load-dot step.
    std::vector<std::array<double, kForceComponentCount>> animationSteps;
    std::vector<bool> animationStepIsLoadDot;
};

// 10^k that brings |aNormalForce| into 1 ... 10 when multiplied (1 for 0).
double forceScaleFactorFor(double aNormalForce);

// "<done> done   ->  <left> left"; at 0 % (or no time yet) the remaining
// time is not known and shown as "?".
std::string formatProgressText(std::uint64_t aActTimeMs, double aPercent);

// The field type a region gets: the 3D mode's type when every count is
// above 1, else a single field.
int fieldTypeForRegion(const TRegionInputs& aRegion, int aCalc3DMode);

// The page's share of the progress of a running calculation.
class ICalcProgressPage {
public:
    virtual ~ICalcProgressPage() = default;
    virtual bool shouldShowRemainingTime() = 0;
    virtual void setRemainingTimeString(const std::string& aText) = 0;
    virtual void setCalculatedPercent(int aPercent) = 0;
};

class ICalcPageFormular;

class TCalcPageLogicForm {
public:
    // Fills the page from section "calculation" of a batch ini file, in
    // the page's order, and takes the run values it holds. A section that
    // fails checkCalculationSection reaches the page not at all.
    bool loadInputs(IOrvikIniFile& aIni, ICalcPageFormular& aPage);
    // The same from the project's calculation page data; the force scale
    // factor follows the data's without-Newton-exponent switch.
    bool loadDataFromProject(const TCalcPageData& aData, ICalcPageFormular& aPage);

    // Checks the inputs and makes the result field (no storage sized).
    // False after one numbered message; the run may not start then.
    bool ReadInput(TCalcPageInputs& aPage, const TReadInputContext& aContext, int aCalc3DMode);
    // The load of each contact: the normal force divided by the contact
    // count (a count below 1 counts as 1), shown on the page; on a rough
    // surface the normal force reads as the force per contact point.
    void prepareFields(TCalcPageInputs& aPage, double aContactAmount, bool aRoughness = false);

    // The next ReadInput installs a stand-in field instead of a real one.
    void useDummyField(bool aUse) { fDummyField = aUse; }
    // Selects the field type on the page and makes a new current field of
    // that type over the page's region, with storage for no animation
    // steps. A region too large for a field is refused with 620, a type or
    // storage that cannot be made with 609; the old field stays then.
    bool setFieldType(TCalcPageInputs& aPage, int aType);
    // The flow after a field calculation. Each guarded step reports its
    // own numbered message (123, 132, 120, 118, 107) and the next step
    // still runs.
    void calculationFinished(ICalcFinishedEnvironment& aEnv);
    void addFieldCalculationFinishExtension(std::shared_ptr<IFieldCalculationFinishExtension> aExtension);
    // The field an indenter-field step would fill; null before.
    IQVField* secondField() const { return fSecondField.get(); }
    bool isDuringCalculation() const { return fIsCalculating; }
    // The progress text of formatProgressText when the page shows the
    // remaining time; aStartMs and aPointsCalculated are not used.
    void showRemainingTime(std::uint64_t aStartMs, std::uint64_t aActMs, double aPercent,
                           int aPointsCalculated, ICalcProgressPage& aPage);
    void setCalculatedPercent(int aPercent, ICalcProgressPage& aPage)
    {
        aPage.setCalculatedPercent(aPercent);
    }
    // A failed calculation: no longer calculating, 618 with the reason.
    void setCalculationError(const std::exception& aError);

    const TCalcRunValues& runValues() const { return fValues; }
    // The field made by the last successful ReadInput; null before.
    IQVField* currentField() const { return fField.get(); }
    std::unique_ptr<IQVField> takeField() { return std::move(fField); }

    void setCalculated(bool aCalculated) { fWasCalculated = aCalculated; }
    bool wasAllreadyCalculated() const { return fWasCalculated; }

private:
    TCalcRunValues fValues;
    std::unique_ptr<IQVField> fField;
    std::unique_ptr<IQVField> fSecondField;
    std::vector<std::shared_ptr<IFieldCalculationFinishExtension>> fExtensions;
    bool fWasCalculated = false;
    bool fDummyField = false;
    bool fIndenterFieldCalculated = false;
    bool fIsCalculating = false;
};

} // namespace lamivex
