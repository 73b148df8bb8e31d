// A page that records every call the logic makes on it, by name, and
// answers as the page does.
#pragma once

#include "pages/calculation/CalcPageFormular.h"

#include <string>
#include <vector>

namespace lamivex::test {

class RecordingCalcPage : public TCalcPageFormular {
public:
    explicit RecordingCalcPage(TCalcPageInputs& aInputs) : TCalcPageFormular(aInputs) {}
    std::vector<std::string> calls;

    void loadForceRatioInputsFromProject(const TCalcPageData& aData) override
    {
        record("loadForceRatioInputsFromProject");
        return TCalcPageFormular::loadForceRatioInputsFromProject(aData);
    }
    std::string getStep3Message() override
    {
        record("getStep3Message");
        return TCalcPageFormular::getStep3Message();
    }
    void setPriorityValue(std::int32_t aValue) override
    {
        record("setPriorityValue");
        return TCalcPageFormular::setPriorityValue(aValue);
    }
    void setConvolutionAndWeightingValues() override
    {
        record("setConvolutionAndWeightingValues");
        return TCalcPageFormular::setConvolutionAndWeightingValues();
    }
    bool checkForceRatios() override
    {
        record("checkForceRatios");
        return TCalcPageFormular::checkForceRatios();
    }
    TFieldInputTexts& getRegionInputs() override
    {
        record("getRegionInputs");
        return TCalcPageFormular::getRegionInputs();
    }
    void clickDefectsCheckBox() override
    {
        record("clickDefectsCheckBox");
        return TCalcPageFormular::clickDefectsCheckBox();
    }
    void checkStandardCheckBox(bool aCheck) override
    {
        record("checkStandardCheckBox");
        return TCalcPageFormular::checkStandardCheckBox(aCheck);
    }
    void setBetaValue(double aDegrees) override
    {
        record("setBetaValue");
        return TCalcPageFormular::setBetaValue(aDegrees);
    }
    void setNormalFValue(const std::string& aText, int aUnit) override
    {
        record("setNormalFValue");
        return TCalcPageFormular::setNormalFValue(aText, aUnit);
    }
    void setLateralXValue(const std::string& aText, int aUnit) override
    {
        record("setLateralXValue");
        return TCalcPageFormular::setLateralXValue(aText, aUnit);
    }
    void setLateralYValue(const std::string& aText, int aUnit) override
    {
        record("setLateralYValue");
        return TCalcPageFormular::setLateralYValue(aText, aUnit);
    }
    void setRotationValue(const std::string& aText, int aUnit) override
    {
        record("setRotationValue");
        return TCalcPageFormular::setRotationValue(aText, aUnit);
    }
    void setTiltingValue(const std::string& aText, int aUnit) override
    {
        record("setTiltingValue");
        return TCalcPageFormular::setTiltingValue(aText, aUnit);
    }
    void setUendValue(const std::string& aText) override
    {
        record("setUendValue");
        return TCalcPageFormular::setUendValue(aText);
    }
    void setFacValue(double aFac) override
    {
        record("setFacValue");
        return TCalcPageFormular::setFacValue(aFac);
    }
    void setUListDensityValue(std::int32_t aValue) override
    {
        record("setUListDensityValue");
        return TCalcPageFormular::setUListDensityValue(aValue);
    }
    double getLateralXValueInNewton() override
    {
        record("getLateralXValueInNewton");
        return TCalcPageFormular::getLateralXValueInNewton();
    }
    double getLateralYValueInNewton() override
    {
        record("getLateralYValueInNewton");
        return TCalcPageFormular::getLateralYValueInNewton();
    }
    double getRotationValueInNewton() override
    {
        record("getRotationValueInNewton");
        return TCalcPageFormular::getRotationValueInNewton();
    }
    double getNormalForceValueInNewton() override
    {
        record("getNormalForceValueInNewton");
        return TCalcPageFormular::getNormalForceValueInNewton();
    }
    double getTiltingValueInNewton() override
    {
        record("getTiltingValueInNewton");
        return TCalcPageFormular::getTiltingValueInNewton();
    }
    void setLateralXValueInNewton(double aValue) override
    {
        record("setLateralXValueInNewton");
        return TCalcPageFormular::setLateralXValueInNewton(aValue);
    }
    void setLateralYValueInNewton(double aValue) override
    {
        record("setLateralYValueInNewton");
        return TCalcPageFormular::setLateralYValueInNewton(aValue);
    }
    void setRotationValueInNewton(double aValue) override
    {
        record("setRotationValueInNewton");
        return TCalcPageFormular::setRotationValueInNewton(aValue);
    }
    void setTiltingValueInNewton(double aValue) override
    {
        record("setTiltingValueInNewton");
        return TCalcPageFormular::setTiltingValueInNewton(aValue);
    }
    double getFacValue() override
    {
        record("getFacValue");
        return TCalcPageFormular::getFacValue();
    }
    void updateFormularBeforeCalculation() override
    {
        record("updateFormularBeforeCalculation");
        return TCalcPageFormular::updateFormularBeforeCalculation();
    }
    void initViewsBeforeCalculation() override
    {
        record("initViewsBeforeCalculation");
        return TCalcPageFormular::initViewsBeforeCalculation();
    }
    void enableCalculationButtonsAfterWrongInputs() override
    {
        record("enableCalculationButtonsAfterWrongInputs");
        return TCalcPageFormular::enableCalculationButtonsAfterWrongInputs();
    }
    bool isIdealisedIndenter() override
    {
        record("isIdealisedIndenter");
        return TCalcPageFormular::isIdealisedIndenter();
    }
    void disableButtonsAndTimersBeforeCalculation() override
    {
        record("disableButtonsAndTimersBeforeCalculation");
        return TCalcPageFormular::disableButtonsAndTimersBeforeCalculation();
    }
    void waitUntilCalculationIsFinished() override
    {
        record("waitUntilCalculationIsFinished");
        return TCalcPageFormular::waitUntilCalculationIsFinished();
    }
    void saveProjectIfNeededBeforeCalculation() override
    {
        record("saveProjectIfNeededBeforeCalculation");
        return TCalcPageFormular::saveProjectIfNeededBeforeCalculation();
    }
    void createCalculationMessage(int aAnimationSteps) override
    {
        record("createCalculationMessage");
        return TCalcPageFormular::createCalculationMessage(aAnimationSteps);
    }
    bool isEdgedIndenter() override
    {
        record("isEdgedIndenter");
        return TCalcPageFormular::isEdgedIndenter();
    }
    int getEdgeCount() override
    {
        record("getEdgeCount");
        return TCalcPageFormular::getEdgeCount();
    }
    bool setAniFieldsAndCalcScratchFieldsIfNeeded() override
    {
        record("setAniFieldsAndCalcScratchFieldsIfNeeded");
        return TCalcPageFormular::setAniFieldsAndCalcScratchFieldsIfNeeded();
    }
    void fillViewConfig() override
    {
        record("fillViewConfig");
        return TCalcPageFormular::fillViewConfig();
    }
    void setStandardInputValuesIfNeeded() override
    {
        record("setStandardInputValuesIfNeeded");
        return TCalcPageFormular::setStandardInputValuesIfNeeded();
    }
    std::int32_t getUendValue() override
    {
        record("getUendValue");
        return TCalcPageFormular::getUendValue();
    }
    std::int32_t getUListDensityValue() override
    {
        record("getUListDensityValue");
        return TCalcPageFormular::getUListDensityValue();
    }
    void setNormalForceLabelCaption(bool aRoughness) override
    {
        record("setNormalForceLabelCaption");
        return TCalcPageFormular::setNormalForceLabelCaption(aRoughness);
    }
    void showNeededForcePanel(bool aLoadDots) override
    {
        record("showNeededForcePanel");
        return TCalcPageFormular::showNeededForcePanel(aLoadDots);
    }
    void disableSaveButton() override
    {
        record("disableSaveButton");
        return TCalcPageFormular::disableSaveButton();
    }
    void setAccuracySpinEditValue(std::int32_t aValue) override
    {
        record("setAccuracySpinEditValue");
        return TCalcPageFormular::setAccuracySpinEditValue(aValue);
    }
    void closeCalcTimeAndInfoDlg() override
    {
        record("closeCalcTimeAndInfoDlg");
        return TCalcPageFormular::closeCalcTimeAndInfoDlg();
    }
    bool calc3dCube() override
    {
        record("calc3dCube");
        return TCalcPageFormular::calc3dCube();
    }
    bool calc3dOnly2Planes() override
    {
        record("calc3dOnly2Planes");
        return TCalcPageFormular::calc3dOnly2Planes();
    }
    bool calc3dOnly3Planes() override
    {
        record("calc3dOnly3Planes");
        return TCalcPageFormular::calc3dOnly3Planes();
    }
    bool calc3dCuttedCube() override
    {
        record("calc3dCuttedCube");
        return TCalcPageFormular::calc3dCuttedCube();
    }
    bool calc3dAllSides() override
    {
        record("calc3dAllSides");
        return TCalcPageFormular::calc3dAllSides();
    }
    double getKappaValue() override
    {
        record("getKappaValue");
        return TCalcPageFormular::getKappaValue();
    }
    double getl2ExpValue() override
    {
        record("getl2ExpValue");
        return TCalcPageFormular::getl2ExpValue();
    }
    bool useFlatSurface() override
    {
        record("useFlatSurface");
        return TCalcPageFormular::useFlatSurface();
    }
    bool withPlasticDeformation() override
    {
        record("withPlasticDeformation");
        return TCalcPageFormular::withPlasticDeformation();
    }
    void setFieldTypeSelection(int aFieldType) override
    {
        record("setFieldTypeSelection");
        return TCalcPageFormular::setFieldTypeSelection(aFieldType);
    }
    void loadForceRatioInputs(IOrvikIniFile& aIni) override
    {
        record("loadForceRatioInputs");
        return TCalcPageFormular::loadForceRatioInputs(aIni);
    }
    void checkDefectsCheckBox(bool aCheck) override
    {
        record("checkDefectsCheckBox");
        return TCalcPageFormular::checkDefectsCheckBox(aCheck);
    }
    void setNormalForceValueInNewton(double aValue) override
    {
        record("setNormalForceValueInNewton");
        return TCalcPageFormular::setNormalForceValueInNewton(aValue);
    }
    void disableCalculationButtons() override
    {
        record("disableCalculationButtons");
        return TCalcPageFormular::disableCalculationButtons();
    }
    double getTiltingAngle() override
    {
        record("getTiltingAngle");
        return TCalcPageFormular::getTiltingAngle();
    }
    double getEdgeAngle() override
    {
        record("getEdgeAngle");
        return TCalcPageFormular::getEdgeAngle();
    }
    void setRemainingTimeString(const std::string& aText) override
    {
        record("setRemainingTimeString");
        return TCalcPageFormular::setRemainingTimeString(aText);
    }
    void setCalculatedPercent(int aPercent) override
    {
        record("setCalculatedPercent");
        return TCalcPageFormular::setCalculatedPercent(aPercent);
    }
    void enableSaveButton() override
    {
        record("enableSaveButton");
        return TCalcPageFormular::enableSaveButton();
    }
    void setCalculationTime(const std::string& aText) override
    {
        record("setCalculationTime");
        return TCalcPageFormular::setCalculationTime(aText);
    }
    bool useDefects() override
    {
        record("useDefects");
        return TCalcPageFormular::useDefects();
    }
    void setMessage(std::uint32_t aColour, const std::string& aText) override
    {
        record("setMessage");
        return TCalcPageFormular::setMessage(aColour, aText);
    }
    bool isStandardCBChecked() override
    {
        record("isStandardCBChecked");
        return TCalcPageFormular::isStandardCBChecked();
    }
    void drawPositionCubes(bool aShowInfo) override
    {
        record("drawPositionCubes");
        return TCalcPageFormular::drawPositionCubes(aShowInfo);
    }
    bool shouldShowRemainingTime() override
    {
        record("shouldShowRemainingTime");
        return TCalcPageFormular::shouldShowRemainingTime();
    }
    bool shouldShowCalcWindow() override
    {
        record("shouldShowCalcWindow");
        return TCalcPageFormular::shouldShowCalcWindow();
    }
    bool shouldCalcAtMaxLoad() override
    {
        record("shouldCalcAtMaxLoad");
        return TCalcPageFormular::shouldCalcAtMaxLoad();
    }
    bool shouldCalcIndenterField() override
    {
        record("shouldCalcIndenterField");
        return TCalcPageFormular::shouldCalcIndenterField();
    }
    void enableIterativeOptions() override
    {
        record("enableIterativeOptions");
        return TCalcPageFormular::enableIterativeOptions();
    }
    bool useFieldValuesAsEmodul() override
    {
        record("useFieldValuesAsEmodul");
        return TCalcPageFormular::useFieldValuesAsEmodul();
    }
    double getBFactor() override
    {
        record("getBFactor");
        return TCalcPageFormular::getBFactor();
    }
    double getDFactor() override
    {
        record("getDFactor");
        return TCalcPageFormular::getDFactor();
    }
    bool isMultiImpact() override
    {
        record("isMultiImpact");
        return TCalcPageFormular::isMultiImpact();
    }
    bool roundRegionValues() override
    {
        record("roundRegionValues");
        return TCalcPageFormular::roundRegionValues();
    }
    bool useSinCosForIntrinsicStresses() override
    {
        record("useSinCosForIntrinsicStresses");
        return TCalcPageFormular::useSinCosForIntrinsicStresses();
    }
    void setAnimationButtonEnabled(bool aEnable) override
    {
        record("setAnimationButtonEnabled");
        return TCalcPageFormular::setAnimationButtonEnabled(aEnable);
    }
    void enableGoButton() override
    {
        record("enableGoButton");
        return TCalcPageFormular::enableGoButton();
    }
    void enableAnimationOptionsButton() override
    {
        record("enableAnimationOptionsButton");
        return TCalcPageFormular::enableAnimationOptionsButton();
    }
    void setCalcConditionViewButtonEnabled(bool aEnable) override
    {
        record("setCalcConditionViewButtonEnabled");
        return TCalcPageFormular::setCalcConditionViewButtonEnabled(aEnable);
    }
    void updatePanel() override
    {
        record("updatePanel");
        return TCalcPageFormular::updatePanel();
    }
    void prepareScratchSideFields() override
    {
        record("prepareScratchSideFields");
        return TCalcPageFormular::prepareScratchSideFields();
    }
    void createAndStartCalculationThread(IQVField* aField, bool aFlag, int aValue) override
    {
        record("createAndStartCalculationThread");
        return TCalcPageFormular::createAndStartCalculationThread(aField, aFlag, aValue);
    }
    void prepareModuleAnimation() override
    {
        record("prepareModuleAnimation");
        return TCalcPageFormular::prepareModuleAnimation();
    }
    void passAnimationLastStep() override
    {
        record("passAnimationLastStep");
        return TCalcPageFormular::passAnimationLastStep();
    }

private:
    void record(const char* aName) { calls.emplace_back(aName); }
};

} // namespace lamivex::test
