#pragma once
// The load page as the shell reaches it: the form's values and the logic
// over them, answering ILoadPage. The form is either held here (no widgets)
// or given by the caller, who keeps it alive as long as the page. Project
// loading hands it the section "indenter" (select boxes first, then the
// inputs) and the project writer lets it write the keys it owns.

#include "app/modules/NullPages.h"
#include "pages/load/LoadPageFormValues.h"
#include "pages/load/LoadPageLogic.h"

#include <memory>
#include <string>

namespace lamivex {

// When a new indenter material recomputes the contact coefficients: not
// while the boxes are refilled from a data page, not for a layered sample
// without the effective half space, not in the classic Oliver and Pharr
// evaluation or a curve fit, not in the Glimvar or critical-load-optimum mode.
struct TMaterialChangeState {
    bool refillingComboBoxes = false;
    bool layeredMaterial = false;
    bool effectiveHalfSpace = false;
    bool classicOandP = false;
    bool fitCurve = false;
    bool glimvar = false;
    bool critLoadOptimum = false;
};
bool recalcContactAfterMaterialChange(const TMaterialChangeState& aState);

class TLoadPage : public TNullLoadPage, public IMaterialInputComponentCaller {
public:
    explicit TLoadPage(const TLoadPageEnvironment& aEnvironment = currentLoadPageEnvironment(),
                       std::shared_ptr<ILoadPageModuleLogic> aModule = nullptr);
    // A page over a form the caller owns (the form with widgets).
    explicit TLoadPage(TLoadPageFormValues& aForm,
                       const TLoadPageEnvironment& aEnvironment = currentLoadPageEnvironment(),
                       std::shared_ptr<ILoadPageModuleLogic> aModule = nullptr);

    TLoadPageFormValues& form() { return fForm; }
    TLoadPageLogic& logic() { return fLogic; }

    // Project loading: the select boxes, then the inputs (marked as a load).
    void loadSelectBoxIndexes(IOrvikIniFile& aIni);
    void loadInputs(IOrvikIniFile& aIni);
    // The page button replayed after loading: the page shows the loaded method.
    void replayLoadPageButton();
    // The keys the logic owns, into the page's section of aIni (the project
    // writer writes the others from the project's load page data).
    void saveLogicKeys(IOrvikIniFile& aIni) const;
    // The page's whole section: built in memory and put in place of the old
    // one only when every key was written (else 362, the old section stays),
    // the lateral calibration data copied beside aIni's file, then the
    // select-box indexes. False after a failure.
    bool saveInputs(IOrvikIniFile& aIni);
    // The measured curve embedded in aIni's "setting", "positions" and
    // "data" (and named by the marker), then saveInputs.
    bool saveLoadPageParameters(IOrvikIniFile& aIni) override;

    // Before a project loads: no trial points of the previous one stay.
    void resetBeforeLoad() override;

    // Takes the inputs of another load page; with aCopySelectBoxIndexes
    // also its material entry, load method and indenter kind. The trial
    // points are replaced only by those of a fitted source.
    void copyInputs(TLoadPage& aSource, bool aCopySelectBoxIndexes);
    // The start folders of the graph save dialog and of the curve open dialog.
    void setInitialDirs(const std::string& aPath) override { fInitialDir = aPath; }
    void setFileDialogDir(const std::string& aDir) override { fFileDialogDir = aDir; }
    const std::string& initialDir() const { return fInitialDir; }
    const std::string& fileDialogDir() const { return fFileDialogDir; }

    std::string getClassName() const override { return "TLoadPage"; }
    bool noCurveFitted() override { return fLogic.noCurveFitted(); }
    bool wasCurveFitted() override { return fLogic.wasCurveFitted(); }
    bool isDuringLoad() override { return fLogic.isDuringLoad(); }
    bool isLoadDotView() override { return fLogic.isLoadDotView(); }
    double getNormalLoadLowerFitRangeValue() override { return fForm.getNormalLoadLowerFitRangeValue(); }
    double getNormalLoadUpperFitRangeValue() override { return fForm.getNormalLoadUpperFitRangeValue(); }
    double getLateralLoadLowerFitRangeValue() override { return fForm.getLateralLoadLowerFitRangeValue(); }
    double getLateralLoadUpperFitRangeValue() override { return fForm.getLateralLoadUpperFitRangeValue(); }
    int getLateralLoadMethodIndex() override { return fForm.state().lateralLoadMethod; }
    std::shared_ptr<ISelectBoxControlOwner> getSelectBoxControlOwner() override;
    double getFInNewton() override;
    double getContactRadiusInMicrometer() override { return fForm.getContactRadiusInMicrometer(); }
    double getC0Value() override { return fForm.getC0Value(); }
    double getC2Value() override { return fForm.getC2Value(); }
    double getC4Value() override { return fForm.getC4Value(); }
    double getC6Value() override { return fForm.getC6Value(); }
    bool isClassicOandP() override { return fLogic.isClassicOandP(); }
    bool isCreepOandP() override { return fLogic.isCreepOandP(); }
    bool isFitCurve() override { return fLogic.isFitCurve(); }
    bool isImpact() override { return fLogic.isImpact(); }
    bool isDropletImpact() override { return fLogic.isDropletImpact(); }
    // A type below 1 or an index below 0 selects nothing.
    void setLateralIndentationType(int aType) override { setLateralLoadMethodIndex(aType - 1); }
    void setLateralLoadMethodIndex(int aIndex) override;

    // The operations the form answers.
    bool useOnlyHertz() override { return fForm.useOnlyHertz(); }
    void selectFitCurve() override { fForm.selectFitCurve(); }
    void resizePanel(TSender aSender) override { fForm.resizePanel(aSender); }
    void updateIndenterKindView() override { fForm.updateIndenterKindView(); }
    double getIndenterEmodInGigaPascal() override { return fForm.getIndenterEmodInGigaPascal(); }
    double getIndenterNy() override { return fForm.getIndenterNy(); }
    void setIndenterNy(double aValue) override { fForm.setIndenterNy(aValue); }
    double getEffectiveNy() override { return fForm.getEffectiveNy(); }
    double getEffectiveEmodInGigaPascal() override { return fForm.getEffectiveEmodInGigaPascal(); }
    void disableOKButton() override { fForm.disableOKButton(); }
    double getProfileStep() override { return fForm.getProfileStep(); }
    bool isReducedEmodSelected() override { return fForm.isReducedEmodSelected(); }
    double getHardnessValueInGigaPascal() override { return fForm.getHardnessValueInGigaPascal(); }
    double getContactAreaInMicroSquaremeter() override { return fForm.getContactAreaInMicroSquaremeter(); }
    double getReducedEmodInGigaPascal() override { return fForm.getReducedEmodInGigaPascal(); }
    int getAAHComboIndex() override { return fForm.getAAHComboIndex(); }
    int getFitPointsValue() override { return fForm.getFitPointsValue(); }
    void setFitPointsValue(int aValue) override { fForm.setFitPointsValue(aValue); }
    std::string geth0EditText() override { return fForm.geth0EditText(); }
    std::string getD0EditText() override { return fForm.getD0EditText(); }
    std::string getD2EditText() override { return fForm.getD2EditText(); }
    std::string getD4EditText() override { return fForm.getD4EditText(); }
    std::string getD6EditText() override { return fForm.getD6EditText(); }
    std::string getFEditText() override { return fForm.getFEditText(); }
    std::string getExpShapedNEditText() override { return fForm.getExpShapedNEditText(); }
    std::string getExpShapedBEditText() override { return fForm.getExpShapedBEditText(); }
    double getRValueInMicroMeter() override { return fForm.getRValueInMicroMeter(); }
    std::string getIndAlphaEditText() override { return fForm.getIndAlphaEditText(); }
    double getatildValueInMicroMeter() override { return fForm.getatildValueInMicroMeter(); }
    std::string getCustomerDefinedIndEditText() override { return fForm.getCustomerDefinedIndEditText(); }
    void clickTakeButtonWithSender(TSender aSender) override { fForm.clickTakeButtonWithSender(aSender); }
    void clickTakeButton() override { fForm.clickTakeButton(); }
    void clickSigmaZZButtonWithSender(TSender aSender) override
    {
        fForm.clickSigmaZZButtonWithSender(aSender);
    }
    bool isDrawCompleteCBChecked() override { return fForm.isDrawCompleteCBChecked(); }
    int getCurvePartSpinEditMaxValue() override { return fForm.getCurvePartSpinEditMaxValue(); }
    int getCurvePartSpinEditValue() override { return fForm.getCurvePartSpinEditValue(); }
    bool areaFunctionIsSquareRoot() override { return fForm.areaFunctionIsSquareRoot(); }
    std::string getareaFunctionEdittext() override { return fForm.getareaFunctionEdittext(); }
    void clearTryGraph() override { fForm.clearTryGraph(); }
    void lockTryGraph() override { fForm.lockTryGraph(); }
    void unlockTryGraph() override { fForm.unlockTryGraph(); }
    void addXY2TryGraph(double aDepth, double aLoad, double aTime) override
    {
        fForm.addXY2TryGraph(aDepth, aLoad, aTime);
    }
    double getTryGraphXValue(int aValue) override { return fForm.getTryGraphXValue(aValue); }
    double getTryGraphYValue(int aValue) override { return fForm.getTryGraphYValue(aValue); }
    void setRMSLabelCaption(const std::string& aValue) override { fForm.setRMSLabelCaption(aValue); }
    void setEffectiveEmodInGigaPascal(double aValue) override { fForm.setEffectiveEmodInGigaPascal(aValue); }
    void selectCurve(int aValue) override { fForm.selectCurve(aValue); }
    int getAreaFuncUnitIndex() override { return fForm.getAreaFuncUnitIndex(); }
    void setNormalLoadLowerFitRangeValue(int aValue) override
    {
        fForm.setNormalLoadLowerFitRangeValue(aValue);
    }
    void setNormalLoadUpperFitRangeValue(int aValue) override
    {
        fForm.setNormalLoadUpperFitRangeValue(aValue);
    }
    void setLateralLoadLowerFitRangeValue(int aValue) override
    {
        fForm.setLateralLoadLowerFitRangeValue(aValue);
    }
    void setLateralLoadUpperFitRangeValue(int aValue) override
    {
        fForm.setLateralLoadUpperFitRangeValue(aValue);
    }
    void setareaFunction(const std::string& aValue) override { fForm.setareaFunction(aValue); }
    void setsquareRootAFCheckBoxchecked(bool aValue) override
    {
        fForm.setsquareRootAFCheckBoxchecked(aValue);
    }
    void setAreaFuncUnitIndex(int aValue) override { fForm.setAreaFuncUnitIndex(aValue); }

    // The logic's values and views.
    TLoadPageIndenterMaterial getIndenterMaterial() override;
    void updateLoadMethodViewWithSender(TSender aSender) override { fLogic.changeSelectLoad(aSender); }
    void updateLoadMethodView() override { fLogic.changeSelectLoad(nullptr); }
    void selectIndenterDotView() override { fLogic.selectMethodView(TLoadMethod::IndenterDots); }
    void selectLoadDotView() override { fLogic.selectMethodView(TLoadMethod::LoadDots); }
    void selectDefineStressView() override { fLogic.selectDefineStressView(); }
    void selectFitCurveView() override { fLogic.selectFitCurveView(); }
    void selectDefineIndenterView() override { fLogic.selectDefineIndenterView(); }
    void selectSingleRoughnessView() override { fLogic.selectMethodView(TLoadMethod::SingleRoughness); }
    void selectImpactView() override { fLogic.selectMethodView(TLoadMethod::Impact); }
    void selectAreaFunctionView() override { fLogic.selectKindView(TIndenterKind::AreaFunction); }
    void selectParaboloidView() override { fLogic.selectKindView(TIndenterKind::Paraboloid); }
    void selectSphereView() override { fLogic.selectKindView(TIndenterKind::Sphere); }
    void selectConeView() override { fLogic.selectKindView(TIndenterKind::Cone); }
    void selectFlatPunchView() override { fLogic.selectKindView(TIndenterKind::FlatPunch); }
    void selectCustomerDefinedView() override { fLogic.selectKindView(TIndenterKind::CustomerDefined); }
    void selectExpShapedView() override { fLogic.selectKindView(TIndenterKind::ExpShaped); }
    void selectClassicOandPView() override { fLogic.selectMethodView(TLoadMethod::ClassicOandP); }
    void selectCreepOandPView() override { fLogic.selectCreepOandP(); }
    void selectConformingView() override { fLogic.selectRoughnessView(TRoughnessKind::Conforming); }
    void selectTipToTipView() override { fLogic.selectRoughnessView(TRoughnessKind::TipToTip); }
    void selectInclinedView() override { fLogic.selectRoughnessView(TRoughnessKind::Inclined); }
    void updateStressGraph() override { fForm.updateStressGraphs(); }
    // OK and the calculate button together.
    void enableButtonsAfterCalcCandA() override { setCalcButtons(true); }
    void disableButtonsForCalcCandA() override { setCalcButtons(false); }
    void setIndenterEmodInGigaPascal(double aValue) override;
    TViscosityValues getTimeDependingEmodParameters() override { return fLogic.getViscousValues(); }
    void setEffectiveViscousValues(const TViscosityValues& aValues) override
    {
        fLogic.setEffectiveViscousValues(aValues);
    }
    double getMeasuredDepthInMicroMeter() override { return fForm.getDepthInMicroMeter(); }
    std::unique_ptr<TShapeParam> getShapeClass(bool aForceReadInputs) override;
    std::vector<std::shared_ptr<TShapeParam>> getIndenterShapeList() override;
    // Over the normal fit range of the measured curve.
    double getMaxCurveDepthForFitRange() override;
    double getNoiseFloor() override;
    bool loadcurve() override { return fForm.loadCurveButtonClick(); }
    // A curve file, or another file through the form's import; the form
    // shows the curve that was taken.
    bool loadCurveFromFile(const std::string& aFileName) override;
    void clearCurve() override;
    bool isEmptyInputGraph() override { return fLogic.isEmptyInputGraph(); }
    bool wasCurveLoaded() override { return !fLogic.isEmptyInputGraph(); }
    void LoadCs(IOrvikIniFile& aIni) override { fLogic.LoadCs(aIni); }
    void LoadSelectBoxIndexes(IOrvikIniFile& aIni) override { loadSelectBoxIndexes(aIni); }
    void SaveSelectBoxIndexes(IOrvikIniFile& aIni) override { fLogic.SaveSelectBoxIndexes(aIni); }
    bool clickOKButton(TSender aSender) override { return fForm.clickOKButton(aSender); }
    bool isSenderTakeButton(TSender aSender) override { return fForm.isSenderTakeButton(aSender); }
    void disableRefineAButton() override { fForm.disableRefineAButton(); }
    void disableOPResultButton() override { fForm.setUseOPResultButtonEnabled(false); }
    void setDuringLoad(bool aValue) override { fLogic.setDuringLoad(aValue); }
    void calcAndSetEffectiveEMod() override { fLogic.calcAndSetEffectiveEModulus(); }
    void calcAndSetEffectiveReducedEMod() override { fLogic.calcAndSetEffectiveReducedEModulus(); }
    int getIndenterComboBoxIndex() override { return fForm.state().indenterMaterialIndex; }
    void setHardnessValueInGigaPascal(double aValue) override { fLogic.setHardnessValueInGigaPascal(aValue); }
    void setContactRadiusInMicrometer(double aValue) override { fLogic.setAInMicrometer(aValue); }
    void setContactAreaInMicroSquaremeter(double aValue) override
    {
        fLogic.setContactAreaInMicroSquaremeter(aValue);
    }
    int getReducedComboIndex() override { return fForm.getReducedComboBoxItemIndex(); }
    std::string getCurveFileName() override { return fLogic.getCurveFileName(); }
    std::string getDataFileName() override { return fLogic.getDataFileName(); }
    int getfspinsave() override { return fLogic.getfspinsave(); }
    int gethspinsave() override { return fLogic.gethspinsave(); }
    double getFitCurveH0ValueInMicroMeter() override { return fForm.getH0ValueInMicroMeter(); }
    // The unique indexes of the select boxes.
    int getFCUniqueIndex() override { return fLogic.getFCUniqueIndex(); }
    int getSLUniqueIndex() override { return fLogic.getSLUniqueIndex(); }
    int getIKUniqueIndex() override { return fLogic.getIKUniqueIndex(); }
    int getUniqueFitCurveIndex() override { return fLogic.getFCUniqueIndex(); }
    int getMatroschkaLength() override { return fLogic.getMatroschkaLength(); }
    void copyAreaFunctionSettings(ILoadPage& aSource) override;
    void checkAndClickHomogenCheckBox() override { fForm.checkAndClickHomogenCheckBox(); }
    // Unless a fit curve with an exponential or X fit is shown.
    void setHomogenCheckBox(int aLg) override;
    void setEffecticeNy(double aValue) override;
    void enableComponentsForEffectiveMode() override { fForm.enableComponentsForEffectiveMode(); }
    void setExpShapedNEditText(const std::string& aText) override { fForm.setExpShapedNEdittext(aText); }
    void setExpShapedBEditText(const std::string& aText) override { fForm.setExpShapedBEdittext(aText); }
    void selectContactRadius() override { fLogic.selectContactRadius(); }
    void selectContactArea() override { fLogic.selectContactArea(); }
    void selectHardness() override { fLogic.selectHardness(); }
    bool getSelectLoadMethodVisibility() override { return fForm.getSelectLoadMethodVisibility(); }
    void setSelectLoadMethodVisibility(bool aVisible) override
    {
        fForm.setSelectLoadMethodVisibility(aVisible);
    }
    void setWindowCaption(const std::string& aText) override { fForm.setWindowCaption(aText); }
    void showPageModal(std::function<void()> aYesProc) override { fForm.showPageModal(std::move(aYesProc)); }
    void setCurveCount(int aCount) override { fForm.setCurveCount(aCount); }
    // The logic keeps both flags; the form swaps its inputs.
    void setCSMMode(bool aCsm, bool aOneCSMIndenter) override
    {
        fLogic.setCsmProfileMode(aCsm);
        fLogic.setOneCSMIndenter(aOneCSMIndenter);
        fForm.showCSMMode(aCsm, aOneCSMIndenter);
    }
    void drawStress() override { fForm.clickSigmaZZButton(); }
    double getLoadedEmodValueInGigaPascal() override { return fLogic.getLoadedEmodValueInGigaPascal(); }
    double getLoadedHardnessValueInGigaPascal() override
    {
        return fLogic.getLoadedHardnessValueInGigaPascal();
    }
    std::string getLateralCalibrationDataFileName() override
    {
        return fLogic.getLateralCalibrationDataFileName();
    }
    // Procedures over this page: the series analysis, a click on OK.
    std::function<void()> getStrelvoSeriesAnalyzisProc() override;
    std::function<void()> getTakeDataProc() override;
    // The friction control goes to the logic; the friction button and box
    // are enabled by its availability. Null takes friction away.
    void addFrictionLogic(std::shared_ptr<IFrictionLogic> aFrictionLogic) override;

    // With curves.
    void copyInputs(ILoadPageWithCurve& aSource, bool aCopySelectBoxIndexes) override;
    const ILoadDepthTimeCurve* getActCurve() override;
    void setCurve(const ILoadDepthTimeCurve& aCurve) override;
    const ILoadDepthTimeCurve* getCurveForFit() override { return getActCurve(); }

    // The indenter material line chose another material.
    void newMaterialSelected() override;
    // The boxes refilled from a data page; a material chosen meanwhile
    // recomputes nothing.
    void FillComboBoxes(bool aAll) override;

private:
    void setCalcButtons(bool aEnabled);

    std::unique_ptr<TLoadPageFormValues> fOwnedForm;
    TLoadPageFormValues& fForm;
    TLoadPageLogic fLogic;
    std::string fInitialDir;
    std::string fFileDialogDir;
    TLoadPageModes fModes;
    bool fDontCalcCiAfterFillComboBox = false;
};

} // namespace lamivex
