/*
 * Separates the calculation logic from the form by an abstract interface and an implementation
 * that needs no widgets. The setters that carry input write into the TCalcPageInputs it refers to,
 * and the matching getters read the same object, so a value set by one call is seen by the next.
 * Calls about progress, buttons or views have empty bodies, and questions about options without an
 * input return constants. A new method in the interface needs an answer in the implementation too,
 * or the class becomes abstract and can no longer be created.
 */
#pragma once
// What the calculation page logic calls on its page, in the page's order.
// TCalcPageFormular answers it over a TCalcPageInputs, for the page itself
// and for anything that has the inputs without a form; the controls this
// edition does not have (options of other builds, timers, the preview)
// answer their initial state there and do nothing.

#include "pages/calculation/CalcPageInputs.h"

#include <cstdint>
#include <string>

namespace lamivex {

// A forward declaration is enough, because the interface passes only a pointer to this type.
class IQVField;

class ICalcPageFormular {
public:
    // Virtual, so that deleting an implementation through an interface pointer runs its own
    // destructor.
    virtual ~ICalcPageFormular() = default;
    virtual void loadForceRatioInputsFromProject(const TCalcPageData& aData) = 0;
    virtual std::string getStep3Message() = 0;
    virtual void setPriorityValue(std::int32_t aValue) = 0;
    virtual void setConvolutionAndWeightingValues() = 0;
    virtual bool checkForceRatios() = 0;
    // Hands out a mutable reference, so the caller edits the region texts in place and no setter
    // follows.
    virtual TFieldInputTexts& getRegionInputs() = 0;
    virtual void clickDefectsCheckBox() = 0;
    virtual void checkStandardCheckBox(bool aCheck) = 0;
    virtual void setBetaValue(double aDegrees) = 0;
    // This and the four setters below take the text as typed plus a unit index, not a number in
    // newtons. With text "5" and index 0 the force is 5000 N; with index 1 it is 5 N.
    virtual void setNormalFValue(const std::string& aText, int aUnit) = 0;
    virtual void setLateralXValue(const std::string& aText, int aUnit) = 0;
    virtual void setLateralYValue(const std::string& aText, int aUnit) = 0;
    virtual void setRotationValue(const std::string& aText, int aUnit) = 0;
    virtual void setTiltingValue(const std::string& aText, int aUnit) = 0;
    virtual void setUendValue(const std::string& aText) = 0;
    // Shares its target text with setAccuracySpinEditValue in TCalcPageFormular, so whichever of
    // the two is called last decides what getFacValue reads.
    virtual void setFacValue(double aFac) = 0;
    virtual void setUListDensityValue(std::int32_t aValue) = 0;
    virtual double getLateralXValueInNewton() = 0;
    virtual double getLateralYValueInNewton() = 0;
    virtual double getRotationValueInNewton() = 0;
    virtual double getNormalForceValueInNewton() = 0;
    virtual double getTiltingValueInNewton() = 0;
    // The InNewton setters take a plain number and need no unit, unlike the text setters above.
    virtual void setLateralXValueInNewton(double aValue) = 0;
    virtual void setLateralYValueInNewton(double aValue) = 0;
    virtual void setRotationValueInNewton(double aValue) = 0;
    virtual void setTiltingValueInNewton(double aValue) = 0;
    virtual double getFacValue() = 0;
    virtual void updateFormularBeforeCalculation() = 0;
    virtual void initViewsBeforeCalculation() = 0;
    virtual void enableCalculationButtonsAfterWrongInputs() = 0;
    virtual bool isIdealisedIndenter() = 0;
    virtual void disableButtonsAndTimersBeforeCalculation() = 0;
    virtual void waitUntilCalculationIsFinished() = 0;
    virtual void saveProjectIfNeededBeforeCalculation() = 0;
    virtual void createCalculationMessage(int aAnimationSteps) = 0;
    virtual bool isEdgedIndenter() = 0;
    virtual int getEdgeCount() = 0;
    virtual bool setAniFieldsAndCalcScratchFieldsIfNeeded() = 0;
    virtual void fillViewConfig() = 0;
    virtual void setStandardInputValuesIfNeeded() = 0;
    virtual std::int32_t getUendValue() = 0;
    virtual std::int32_t getUListDensityValue() = 0;
    virtual void setNormalForceLabelCaption(bool aRoughness) = 0;
    virtual void showNeededForcePanel(bool aLoadDots) = 0;
    virtual void disableSaveButton() = 0;
    virtual void setAccuracySpinEditValue(std::int32_t aValue) = 0;
    virtual void closeCalcTimeAndInfoDlg() = 0;
    virtual bool calc3dCube() = 0;
    virtual bool calc3dOnly2Planes() = 0;
    virtual bool calc3dOnly3Planes() = 0;
    virtual bool calc3dCuttedCube() = 0;
    virtual bool calc3dAllSides() = 0;
    virtual double getKappaValue() = 0;
    virtual double getl2ExpValue() = 0;
    virtual bool useFlatSurface() = 0;
    virtual bool withPlasticDeformation() = 0;
    virtual void setFieldTypeSelection(int aFieldType) = 0;
    virtual void loadForceRatioInputs(IOrvikIniFile& aIni) = 0;
    virtual void checkDefectsCheckBox(bool aCheck) = 0;
    virtual void setNormalForceValueInNewton(double aValue) = 0;
    virtual void disableCalculationButtons() = 0;
    virtual double getTiltingAngle() = 0;
    virtual double getEdgeAngle() = 0;
    virtual void setRemainingTimeString(const std::string& aText) = 0;
    virtual void setCalculatedPercent(int aPercent) = 0;
    virtual void enableSaveButton() = 0;
    virtual void setCalculationTime(const std::string& aText) = 0;
    virtual bool useDefects() = 0;
    virtual void setMessage(std::uint32_t aColour, const std::string& aText) = 0;
    virtual bool isStandardCBChecked() = 0;
    virtual void drawPositionCubes(bool aShowInfo) = 0;
    virtual bool shouldShowRemainingTime() = 0;
    virtual bool shouldShowCalcWindow() = 0;
    virtual bool shouldCalcAtMaxLoad() = 0;
    virtual bool shouldCalcIndenterField() = 0;
    virtual void enableIterativeOptions() = 0;
    virtual bool useFieldValuesAsEmodul() = 0;
    virtual double getBFactor() = 0;
    virtual double getDFactor() = 0;
    virtual bool isMultiImpact() = 0;
    virtual bool roundRegionValues() = 0;
    virtual bool useSinCosForIntrinsicStresses() = 0;
    virtual void setAnimationButtonEnabled(bool aEnable) = 0;
    virtual void enableGoButton() = 0;
    virtual void enableAnimationOptionsButton() = 0;
    virtual void setCalcConditionViewButtonEnabled(bool aEnable) = 0;
    virtual void updatePanel() = 0;
    virtual void prepareScratchSideFields() = 0;
    virtual void createAndStartCalculationThread(IQVField* aField, bool aFlag, int aValue) = 0;
    virtual void prepareModuleAnimation() = 0;
    virtual void passAnimationLastStep() = 0;
};

// The page's answers over its inputs.
class TCalcPageFormular : public ICalcPageFormular {
public:
    // Keeps a reference and no copy. The inputs must outlive this object, and each change made
    // through it is at once visible to their owner.
    explicit TCalcPageFormular(TCalcPageInputs& aInputs) : fIn(aInputs) {}

    void loadForceRatioInputsFromProject(const TCalcPageData& aData) override;
    std::string getStep3Message() override { return "step 3: select the range for calculation"; }
    void setPriorityValue(std::int32_t aValue) override { fIn.priority = aValue; }
    void setConvolutionAndWeightingValues() override {}
    // Not a pure query: it also renews the ratio result cached in the inputs, so it has to be
    // called again after a ratio has changed.
    bool checkForceRatios() override { return fIn.checkForceRatios(); }
    TFieldInputTexts& getRegionInputs() override { return fIn.region; }
    void clickDefectsCheckBox() override {}
    void checkStandardCheckBox(bool aCheck) override { fIn.useStandard = aCheck; }
    void setBetaValue(double aDegrees) override { fIn.beta = aDegrees; }
    // The fi constant picks the slot in forces. The five setters differ only in it, and setForce
    // corrects the unit index for all of them.
    void setNormalFValue(const std::string& aText, int aUnit) override { setForce(fiNormal, aText, aUnit); }
    void setLateralXValue(const std::string& aText, int aUnit) override
    {
        setForce(fiLateralX, aText, aUnit);
    }
    void setLateralYValue(const std::string& aText, int aUnit) override
    {
        setForce(fiLateralY, aText, aUnit);
    }
    void setRotationValue(const std::string& aText, int aUnit) override
    {
        setForce(fiRotating, aText, aUnit);
    }
    void setTiltingValue(const std::string& aText, int aUnit) override { setForce(fiTilting, aText, aUnit); }
    void setUendValue(const std::string& aText) override { fIn.uendText = aText; }
    void setFacValue(double aFac) override;
    void setUListDensityValue(std::int32_t aValue) override { fIn.uListDensity = aValue; }
    double getLateralXValueInNewton() override { return fIn.getLateralXValueInNewton(); }
    double getLateralYValueInNewton() override { return fIn.getLateralYValueInNewton(); }
    double getRotationValueInNewton() override { return fIn.getRotationValueInNewton(); }
    double getNormalForceValueInNewton() override { return fIn.getNormalForceValueInNewton(); }
    double getTiltingValueInNewton() override { return fIn.getTiltingValueInNewton(); }
    // Replaces text and unit together, so an edit that showed kilonewtons shows newtons
    // afterwards. The ratio settings of the component are left as they are.
    void setLateralXValueInNewton(double aValue) override
    {
        fIn.forces[fiLateralX] = forceEditFromNewton(aValue);
    }
    void setLateralYValueInNewton(double aValue) override
    {
        fIn.forces[fiLateralY] = forceEditFromNewton(aValue);
    }
    void setRotationValueInNewton(double aValue) override
    {
        fIn.forces[fiRotating] = forceEditFromNewton(aValue);
    }
    void setTiltingValueInNewton(double aValue) override
    {
        fIn.forces[fiTilting] = forceEditFromNewton(aValue);
    }
    double getFacValue() override { return fIn.getFacValue(); }
    void updateFormularBeforeCalculation() override {}
    void initViewsBeforeCalculation() override {}
    void enableCalculationButtonsAfterWrongInputs() override {}
    // Starts as false and changes only through setIdealisedIndenter, since the inputs object is
    // not asked for it.
    bool isIdealisedIndenter() override { return fIdealisedIndenter; }
    void disableButtonsAndTimersBeforeCalculation() override {}
    void waitUntilCalculationIsFinished() override {}
    void saveProjectIfNeededBeforeCalculation() override {}
    void createCalculationMessage(int) override {}
    bool isEdgedIndenter() override { return false; }
    int getEdgeCount() override { return 2; }
    bool setAniFieldsAndCalcScratchFieldsIfNeeded() override { return false; }
    void fillViewConfig() override {}
    // Fills only blank force texts with "0"; what was entered and the chosen units stay.
    void setStandardInputValuesIfNeeded() override { fIn.setStandardInputValuesIfNeeded(); }
    // Can throw ConvertError when the text holds a number too large for 32 bits, so callers need
    // to be ready for that.
    std::int32_t getUendValue() override { return fIn.getUendValue(); }
    std::int32_t getUListDensityValue() override { return fIn.uListDensity; }
    void setNormalForceLabelCaption(bool aRoughness) override { fIn.setNormalForceLabelCaption(aRoughness); }
    void showNeededForcePanel(bool) override {}
    void disableSaveButton() override {}
    void setAccuracySpinEditValue(std::int32_t aValue) override;
    void closeCalcTimeAndInfoDlg() override {}
    // The four mode questions compare against calc3DMode(), which knows modes 0 to 3 and answers 0
    // for a field type it does not map.
    bool calc3dCube() override { return calc3DMode() == 0; }
    bool calc3dOnly2Planes() override { return calc3DMode() == 1; }
    bool calc3dOnly3Planes() override { return calc3DMode() == 2; }
    // Asks the field type itself, as type 3 has no mode of its own. For type 3 calc3DMode() gives
    // 0, so calc3dCube() is true as well, and a caller that must tell the two apart has to ask
    // this one.
    bool calc3dCuttedCube() override { return fIn.fieldType == 3; }
    // Mode 3 belongs to field type 4, not 3: the numbers of modes and field types agree only from
    // 0 to 2.
    bool calc3dAllSides() override { return calc3DMode() == 3; }
    double getKappaValue() override { return 1; }
    double getl2ExpValue() override { return 0.01; }
    bool useFlatSurface() override { return false; }
    bool withPlasticDeformation() override { return false; }
    // Stores the number without a range check. isValidFieldType tells whether it lies in 0 to 4.
    void setFieldTypeSelection(int aFieldType) override { fIn.fieldType = aFieldType; }
    void loadForceRatioInputs(IOrvikIniFile& aIni) override { fIn.loadForceRatioInputs(aIni); }
    void checkDefectsCheckBox(bool aCheck) override { fIn.useDefects = aCheck; }
    void setNormalForceValueInNewton(double aValue) override
    {
        fIn.forces[fiNormal] = forceEditFromNewton(aValue);
    }
    void disableCalculationButtons() override {}
    // Returns the direction in degrees exactly as setBetaValue stored it, so a caller that
    // calculates with radians has to convert it.
    double getTiltingAngle() override { return fIn.beta; }
    double getEdgeAngle() override { return 0; }
    void setRemainingTimeString(const std::string&) override {}
    void setCalculatedPercent(int) override {}
    void enableSaveButton() override {}
    void setCalculationTime(const std::string&) override {}
    bool useDefects() override { return fIn.useDefects; }
    // Text and colour are dropped, so over this implementation a caller learns of a failure from
    // return values and not from the message line.
    void setMessage(std::uint32_t, const std::string&) override {}
    bool isStandardCBChecked() override { return fIn.useStandard; }
    void drawPositionCubes(bool) override {}
    bool shouldShowRemainingTime() override { return false; }
    bool shouldShowCalcWindow() override { return false; }
    bool shouldCalcAtMaxLoad() override { return false; }
    bool shouldCalcIndenterField() override { return false; }
    void enableIterativeOptions() override {}
    bool useFieldValuesAsEmodul() override { return false; }
    double getBFactor() override { return 3; }
    double getDFactor() override { return 3; }
    bool isMultiImpact() override { return false; }
    bool roundRegionValues() override { return false; }
    bool useSinCosForIntrinsicStresses() override { return false; }
    void setAnimationButtonEnabled(bool) override {}
    void enableGoButton() override {}
    void enableAnimationOptionsButton() override {}
    void setCalcConditionViewButtonEnabled(bool) override {}
    void updatePanel() override {}
    void prepareScratchSideFields() override {}
    void createAndStartCalculationThread(IQVField*, bool, int) override {}
    void prepareModuleAnimation() override {}
    void passAnimationLastStep() override {}

    // Not part of ICalcPageFormular, so the flag has to be set by code that holds the concrete
    // type, before the logic asks for it.
    void setIdealisedIndenter(bool aValue) { fIdealisedIndenter = aValue; }

private:
    void setForce(int aIndex, const std::string& aText, int aUnit);
    // Derived at each call and not stored, so it cannot fall out of step with fieldType.
    int calc3DMode() const { return calc3DModeOfFieldType(fIn.fieldType); }

    TCalcPageInputs& fIn;
    bool fIdealisedIndenter = false;
};

} // namespace lamivex
