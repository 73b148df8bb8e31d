/*
 * Lets program flows run through page and module interfaces when no real page stands behind them.
 * A null module hands out null pages, and the null load page hands out further null components, so
 * a chain of calls mostly stays on real objects; where a getter answers null, the caller must test
 * it. Setters drop their arguments, so a getter answers the same before and after them. Answers
 * that belong together, such as a flag and the object it announces, are kept in agreement and
 * should be changed together. The classes can be derived from, and a subclass overrides just the
 * answers it needs.
 */
#pragma once
// The null pages: what a module, dialog or mode answers where a page or view
// is absent. Every call does nothing or answers the default value (false, 0,
// 0.0, the empty text, no object), except for the few fixed answers below
// that keep callers on their normal road. None holds state; every creator
// answers a new object.

#include "app/application/NullResultViews.h"
#include "app/modules/ModuleInterfaces.h"
#include "data/curves/CurveServices.h"

#include <memory>
#include <string>

namespace lamivex {

// Fit and import both report success although nothing is computed, so a flow that tests these
// results goes on. The fit data that follow are a default-built list and the result text is empty,
// which means that true here does not promise any values.
class TNullCalcEmodPage : public TNullQVClass, public ICalcEModPage {
public:
    std::string getClassName() const override { return "TNullCalcEmodPage"; }
    bool executeFit() override { return true; }
    bool importDataFromLoadPage() override { return true; }
    int getMaxIterSpinEditValue() override { return 15; }
    std::unique_ptr<TEmodFitDataList> getFitData() override;
    std::string getFitResultText() override { return std::string(); }
    void closePage() override {}
    void clickCloseButton(TSender) override {}
    void clickResetButton() override {}
    void positionLoadPagePanel() override {}
    void SetupForm(TSender, bool) override {}
};

// The curve count is 0, so a loop over the curves has no pass and the answers by index are not
// reached that way. They matter to a caller that brings its own index. No index is checked: 0, 7
// and -1 are all accepted.
class TNullEmodProfileCurves : public TNullQVClass, public IEmodProfileCurves {
public:
    // True for any index, even though getUsedCurve answers null for the same index. Test the
    // pointer or the count before touching curve data.
    bool useCurve(int) override { return true; }
    // Differs from the used value below, which is 0.0, so the two getters can't stand in for each
    // other.
    double getPoissonRatioValue(int) override { return 0.208; }
    double getUsedPoissonRatioValue(int) override { return 0.0; }
    // As -1 is no valid position in a container, the caller has to test for it before indexing.
    int getUsedReferenceIndex() override { return -1; }
    // Row and column are 1 for any curve, so indexes 0 and 5 both land on row 1, column 1.
    int getUsedCurveRowIndex(int) override { return 1; }
    int getUsedCurveColumnIndex(int) override { return 1; }
    // Passes the index through unchanged: 3 gives 3. No mapping between used and loaded curves
    // takes place.
    int getUsedDataIndex(int aIndex) override { return aIndex; }
    // The text "0" and not an empty one, so code that turns it into a number gets 0.
    std::string getStiffNessValueAsText(int) override { return "0"; }
    TIndentMapRegion getIndentMapRegions() override
    {
        TIndentMapRegion r;
        // Only zn is set here; the other members keep what the default initialization of
        // TIndentMapRegion gives them.
        r.zn = 1;
        return r;
    }
    // The pointer carries no type, so it has to be tested for null before it is cast and read.
    const void* getUsedCurve(int) override { return nullptr; }
    std::string getUsedCurveName(int) override { return std::string(); }
    std::string getFullFileName(int) override { return std::string(); }
    std::vector<double> getAllContactRadius() override { return {}; }
    int getCurveCount() override { return 0; }
    bool useCSMMode() override { return false; }
    bool useArea() override { return false; }
    bool useMap() override { return false; }
    bool curvesLoaded() override { return false; }
    bool useHighFieldResolution() override { return false; }
};

// Presents itself as a result whose flow is already over. The yield, tensile and percent getters
// return new non-null objects owned by the caller.
class TNullStrelvoResult : public TNullQVClass, public IStrelvoResult {
public:
    std::string getInstanceName() const override { return "TNullStrelvoResult"; }
    // Not zero, so a division by it stays finite, for example 5.0 / 1.0 = 5.0. The two hardness
    // values below are 0.0 and must not be used as a divisor without a test.
    double getFittedEmodInGigaPascal() override { return 1.0; }
    double getFittedHardnessInGigaPascal() override { return 0.0; }
    double getCorrectedHardnessInGigaPascal() override { return 0.0; }
    // True from the start, so code that polls for the end of the flow leaves its loop at the first
    // test.
    bool isStrelvoFlowFinished() override { return true; }
    std::unique_ptr<TResultData> getYieldValues() override;
    std::unique_ptr<TResultData> getTensileValues() override;
    std::unique_ptr<TResultData> getIndentationPercents() override;
    void showPageModal() override {}
    // The parameters are not stored; the fitted values above stay at 1.0 and 0.0 after this call.
    void setActualMaterialParameter(const TMaterialParam&, bool) override {}
    void setEffectiveIndenterParameter(double, double) override {}
    void updateForm() override {}
    void showPage() override {}
};

class TNullIntroPage : public TNullQVClass, public IIntroPage {
public:
    // Stays false even after setShowPage(true), because that call stores nothing.
    bool showPage() override { return false; }
    // A new wrapper around no panel.
    INativePanelPtr getPanel() override;
    void setShowPage(bool) override {}
};

// One object serves as load page with and without curves. Every operation
// does nothing or answers the default value; the Oliver and Pharr
// evaluations answer an empty result.
class TNullLoadPage : public TNullQVClass, public ILoadPageWithCurve {
public:
    TLoadPageIndenterMaterial getIndenterMaterial() override { return {}; }
    bool useOnlyHertz() override { return false; }
    std::string getClassName() const override { return "TNullLoadPage"; }
    void disableRefineAButton() override {}
    void changeForVisiblePostImpactPage() override {}
    void updateLoadMethodViewWithSender(TSender) override {}
    void selectFitCurve() override {}
    void resizePanel(TSender) override {}
    void selectIndenterDotView() override {}
    void selectLoadDotView() override {}
    void selectDefineStressView() override {}
    void selectFitCurveView() override {}
    void selectDefineIndenterView() override {}
    void selectSingleRoughnessView() override {}
    void selectImpactView() override {}
    bool isLoadDotView() override { return false; }
    void selectAreaFunctionView() override {}
    void selectParaboloidView() override {}
    void selectSphereView() override {}
    void selectConeView() override {}
    void selectFlatPunchView() override {}
    void selectCustomerDefinedView() override {}
    void selectExpShapedView() override {}
    void updateIndenterKindView() override {}
    void selectXFitView() override {}
    void selectClassicOandPView() override {}
    void selectCreepOandPView() override {}
    void updateLoadMethodView() override {}
    void updateStressGraph() override {}
    void enableButtonsAfterCalcCandA() override {}
    void disableButtonsForCalcCandA() override {}
    double getIndenterEmodInGigaPascal() override { return 0.0; }
    double getIndenterNy() override { return 0.0; }
    void setIndenterEmodInGigaPascal(double) override {}
    void setIndenterNy(double) override {}
    // A value-initialized set. What setEffectiveViscousValues receives is dropped and does not
    // show up here.
    TViscosityValues getTimeDependingEmodParameters() override { return {}; }
    double getEffectiveNy() override { return 0.0; }
    double getEffectiveEmodInGigaPascal() override { return 0.0; }
    void disableOKButton() override {}
    double getMeasuredDepthInMicroMeter() override { return 0.0; }
    void ReduceTryGraph() override {}
    std::vector<double> getMatroschkaValues() override { return {}; }
    void highLightMissingValues() override {}
    void calcCnAndAForTembrik(TSender) override {}
    std::unique_ptr<TShapeParam> getShapeClass(bool) override;
    std::unique_ptr<TShapeParam> getEffectiveShapeClass() override;
    std::vector<std::shared_ptr<TShapeParam>> getIndenterShapeList() override { return {}; }
    double getMaxCurveDepthForFitRange() override { return 0.0; }
    double getNoiseFloor() override { return 0.0; }
    // Both ways of loading report failure, which agrees with wasCurveLoaded answering false and
    // getActCurve answering null.
    bool loadcurve() override { return false; }
    bool loadCurveFromFile(const std::string&) override { return false; }
    // Stays true after addXY2TryGraph, since points are dropped; getTryGraphXValue and
    // getTryGraphYValue then answer 0.0 for any index, without a range check.
    bool isEmptyInputGraph() override { return true; }
    void LoadCs(IOrvikIniFile&) override {}
    void LoadSelectBoxIndexes(IOrvikIniFile&) override {}
    void fitR4Paraboloid() override {}
    void selectConformingView() override {}
    void selectTipToTipView() override {}
    void selectInclinedView() override {}
    void setCurveSpinEditValues(int, int) override {}
    double getProfileStep() override { return 0.0; }
    // False, whereas the null material page answers true to the same call. A flow that goes on
    // only after an accepted load page therefore stops here.
    bool clickOKButton(TSender) override { return false; }
    bool saveLoadPageParameters(IOrvikIniFile&) override { return false; }
    bool isReducedEmodSelected() override { return false; }
    void setDuringLoad(bool) override {}
    // setDuringLoad(true) has no effect on this answer, so the flag can't be used to block reentry
    // on a null page.
    bool isDuringLoad() override { return false; }
    void calcAndSetEffectiveEMod() override {}
    void calcAndSetEffectiveReducedEMod() override {}
    // The counterpart of wasCurveFitted, which answers false. A subclass that overrides one has to
    // override the other, or callers get contradicting answers depending on which one they ask.
    bool noCurveFitted() override { return true; }
    double getProfileStiffnessValue() override { return 0.0; }
    double getProfileForceValue() override { return 0.0; }
    // The only one of the four C values that is not zero: the set reads 1, 0, 0, 0, so a division
    // by the first one stays finite.
    double getC0Value() override { return 1.0; }
    double getC2Value() override { return 0.0; }
    double getC4Value() override { return 0.0; }
    double getC6Value() override { return 0.0; }
    void clickCalcButton() override {}
    void startExpShapedFit() override {}
    int getIndenterComboBoxIndex() override { return 0; }
    double getHardnessValueInGigaPascal() override { return 0.0; }
    double getContactRadiusInMicrometer() override { return 0.0; }
    double getContactAreaInMicroSquaremeter() override { return 0.0; }
    void setHardnessValueInGigaPascal(double) override {}
    void setContactRadiusInMicrometer(double) override {}
    void setContactAreaInMicroSquaremeter(double) override {}
    double getReducedEmodInGigaPascal() override { return 0.0; }
    int getReducedComboIndex() override { return 0; }
    int getAAHComboIndex() override { return 0; }
    double getFInNewton() override { return 0.0; }
    // A null pointer, not a null object as for the area function component, so it needs a test
    // before use. It agrees with isLoadDotView answering false.
    std::shared_ptr<ILoadDot> getLoadDotPage() override { return {}; }
    std::string getCurveFileName() override { return std::string(); }
    std::string getDataFileName() override { return std::string(); }
    int getfspinsave() override { return 0; }
    int gethspinsave() override { return 0; }
    int getFitPointsValue() override { return 0; }
    void setFitPointsValue(int) override {}
    std::string geth0EditText() override { return std::string(); }
    std::string getD0EditText() override { return std::string(); }
    std::string getD2EditText() override { return std::string(); }
    std::string getD4EditText() override { return std::string(); }
    std::string getD6EditText() override { return std::string(); }
    std::string getFEditText() override { return std::string(); }
    std::string getExpShapedNEditText() override { return std::string(); }
    std::string getExpShapedBEditText() override { return std::string(); }
    double getRValueInMicroMeter() override { return 0.0; }
    std::string getIndAlphaEditText() override { return std::string(); }
    double getatildValueInMicroMeter() override { return 0.0; }
    std::string getCustomerDefinedIndEditText() override { return std::string(); }
    std::vector<double> getclistforlastfit() override { return {}; }
    double getFitCurveH0ValueInMicroMeter() override { return 0.0; }
    bool isClassicOandP() override { return false; }
    bool isCreepOandP() override { return false; }
    void clickTakeButtonWithSender(TSender) override {}
    void clickTakeButton() override {}
    bool isSigmaZZButtonVisible() override { return false; }
    void clickSigmaZZButtonWithSender(TSender) override {}
    // Checked although the box is reported as not visible. Callers that read the state without
    // asking for visibility thus take the branch for the checked box.
    bool isDrawCompleteCBChecked() override { return true; }
    bool isDrawCompleteCBVisible() override { return false; }
    bool isPartLabelVisible() override { return false; }
    // Minimum, maximum and value are all 0, a range with a single entry. A loop that includes both
    // ends runs once, with part 0, and does not run zero times.
    int getCurvePartSpinEditMinValue() override { return 0; }
    int getCurvePartSpinEditMaxValue() override { return 0; }
    int getCurvePartSpinEditValue() override { return 0; }
    bool isCurvePartSpinEditVisible() override { return false; }
    bool areaFunctionIsSquareRoot() override { return false; }
    std::string getareaFunctionEdittext() override { return std::string(); }
    // The page passed by reference is left as it was; nothing is copied in either direction.
    void copyAreaFunctionSettings(ILoadPage&) override {}
    void checkAndClickHomogenCheckBox() override {}
    void clearTryGraph() override {}
    void lockTryGraph() override {}
    void unlockTryGraph() override {}
    void addXY2TryGraph(double, double, double) override {}
    double getTryGraphXValue(int) override { return 0.0; }
    double getTryGraphYValue(int) override { return 0.0; }
    void SaveSelectBoxIndexes(IOrvikIniFile&) override {}
    int getFCUniqueIndex() override { return 0; }
    int getSLUniqueIndex() override { return 0; }
    int getIKUniqueIndex() override { return 0; }
    int getUniqueFitCurveIndex() override { return 0; }
    void setOPCorrectionMode(bool) override {}
    void clickCalcCandAButton() override {}
    void fitIndenterForOPCorrection() override {}
    bool isSenderTakeButton(TSender) override { return false; }
    int getMatroschkaLength() override { return 0; }
    void setRMSLabelCaption(const std::string&) override {}
    void setHomogenCheckBox(int) override {}
    void setEffectiveEmodInGigaPascal(double) override {}
    void setEffecticeNy(double) override {}
    void enableComponentsForEffectiveMode() override {}
    void checkPointValue() override {}
    void setCSMMode(bool, bool) override {}
    void setExpShapedNEditText(const std::string&) override {}
    void setExpShapedBEditText(const std::string&) override {}
    bool wasCurveFitted() override { return false; }
    bool wasCurveLoaded() override { return false; }
    void startExpShapedIndenterFit(TSender) override {}
    std::string getNewtonLabelCaption() override { return std::string(); }
    std::string getAAHasStringWithUnit() override { return std::string(); }
    void FillComboBoxes(bool) override {}
    void selectCurve(int) override {}
    int getAreaFuncUnitIndex() override { return 0; }
    // The limits are in order, lower 40 and upper 98, so the range is not empty and a width
    // computed from them is 58 and not 0. The setters drop their value: after
    // setNormalLoadLowerFitRangeValue(50) the lower limit is still 40.
    double getNormalLoadLowerFitRangeValue() override { return 40; }
    double getNormalLoadUpperFitRangeValue() override { return 98; }
    double getLateralLoadLowerFitRangeValue() override { return 40; }
    double getLateralLoadUpperFitRangeValue() override { return 98; }
    void setNormalLoadLowerFitRangeValue(int) override {}
    void setNormalLoadUpperFitRangeValue(int) override {}
    void setLateralLoadLowerFitRangeValue(int) override {}
    void setLateralLoadUpperFitRangeValue(int) override {}
    void setareaFunction(const std::string&) override {}
    void setsquareRootAFCheckBoxchecked(bool) override {}
    void setAreaFuncUnitIndex(int) override {}
    void setFileDialogDir(const std::string&) override {}
    void selectContactRadius() override {}
    void selectContactArea() override {}
    void selectHardness() override {}
    void clearCurve() override {}
    bool isFitCurve() override { return false; }
    bool isImpact() override { return false; }
    bool isDropletImpact() override { return false; }
    // Returns at once. There is nothing to wait for, and no values are produced that a caller
    // could read afterwards.
    void calcCandAWithActualValuesAndWait() override {}
    std::shared_ptr<IAreaFunctionInputComponent> getAreaFunctionComponent() override;
    int getHighestUnloadingValueIndex() override { return 0; }
    void disableOPResultButton() override {}
    bool getSelectLoadMethodVisibility() override { return false; }
    void setSelectLoadMethodVisibility(bool) override {}
    void setWindowCaption(const std::string&) override {}
    // The procedure is dropped without being called, so steps that a caller puts into it do not
    // run on a null page.
    void showPageModal(std::function<void()>) override {}
    void activateCalibration() override {}
    void fitAreaFunction() override {}
    void runStrelvoAutomatic() override {}
    std::shared_ptr<ISelectBoxControlOwner> getSelectBoxControlOwner() override;
    void setCurveCount(int) override {}
    void createLoadDot() override {}
    void drawStress() override {}
    // False tells callers not to fetch the real indenter; the getter below then answers null. A
    // subclass that turns this to true has to supply the shape as well.
    bool useRealIndenterForLoadDots() override { return false; }
    std::unique_ptr<TShapeParam> getRealIndenterForLoadDots() override;
    void setEffectiveViscousValues(const TViscosityValues&) override {}
    double getLoadedEmodValueInGigaPascal() override { return 0.0; }
    double getLoadedHardnessValueInGigaPascal() override { return 0.0; }
    // 1.0, while the measured depth above is 0.0. A ratio with the lateral displacement as divisor
    // stays finite, but one with the depth as divisor does not.
    double getMeasuredLateralDisplacementInMicroMeter() override { return 1.0; }
    void initAfterOpenedModule() override {}
    std::string getLateralCalibrationDataFileName() override { return std::string(); }
    INativePanelPtr getPanelForCalcWindow() override;
    void saveIndenterShape() override {}
    void setLateralIndentationType(int) override {}
    void loadLateralInputs(IOrvikIniFile&) override {}
    // 1 and not 0, unlike the combo box indexes above. setLateralLoadMethodIndex does not change
    // it.
    int getLateralLoadMethodIndex() override { return 1; }
    void setLateralLoadMethodIndex(int) override {}
    void startStrelvoSeriesAnalysis() override {}
    void saveStressImages() override {}
    void redrawBeforeSelection() override {}
    // Procedures that do nothing.
    std::function<void()> getStrelvoSeriesAnalyzisProc() override
    {
        // An empty lambda, not an empty std::function. Calling the latter throws
        // std::bad_function_call, while this one can be stored and called without a test.
        return [] {};
    }
    std::function<void()> getTakeDataProc() override
    {
        // Callable for the same reason; a subclass that overrides this should return a callable
        // function too.
        return [] {};
    }
    // The page keeps no reference, so the object lives on only if the caller or someone else still
    // holds it.
    void addFrictionLogic(std::shared_ptr<IFrictionLogic>) override {}
    void setInitialDirs(const std::string&) override {}
    // Neither page changes, and the flag is ignored. A caller must not expect the other page's
    // values here afterwards.
    void copyInputs(ILoadPageWithCurve&, bool) override {}
    void setOPResults(ILoadPageWithCurve&) override {}
    // The empty braces give a null pointer, since the return type is a raw pointer. It says that
    // no curve is there, and setCurve does not alter that.
    const ILoadDepthTimeCurve* getActCurve() override { return {}; }
    void setCurve(const ILoadDepthTimeCurve&) override {}
    // Goes through the virtual getActCurve, so a subclass that supplies an actual curve gets the
    // same curve for the fit without a second override. Here the result is null.
    const ILoadDepthTimeCurve* getCurveForFit() override { return getActCurve(); }
    // The input and all settings are ignored; the result is value-initialized, the same for any
    // curve data. A caller can't tell a failed evaluation from one that did not take place.
    TOPResult doClassicOP(const TOPInput&, bool, int, double, bool, double) override { return {}; }
    TOPResult fitCurveWithActualOPMethod(bool) override { return {}; }
};

// Lets a flow pass the material step: OK is accepted, while no sender counts as the go button. The
// material parameter is a new object built with 0 and owned by the caller.
class TNullMaterial : public TNullQVClass, public IMaterial {
public:
    std::string getClassName() const override { return "TNullMaterial"; }
    bool clickOKButton(TSender) override { return true; }
    bool isGoButton(TSender) override { return false; }
    // The layer index is not checked, so layer 0 and layer 9 both give the text "0". The text can
    // be converted to a number, which an empty one could not.
    std::string getLayerMaxVMisesValue(int) override { return "0"; }
    std::string getLayerMaxTensileValue(int) override { return "0"; }
    std::string getLayerMaxHydrostaticValue(int) override { return "0"; }
    std::string getSubstrateMaxVMisesValue() override { return "0"; }
    std::string getSubstrateMaxTensileValue() override { return "0"; }
    std::string getSubstrateMaxHydrostaticValue() override { return "0"; }
    // 1.0 for any argument, so 0.0 and 250.0 give the same modulus and a division by it stays
    // finite.
    double getViscousEModValueForSubstrate(double) override { return 1.0; }
    std::unique_ptr<TMaterialParam> getMaterialParameterFromPage() override;
    // This list and the two below are all empty, so their lengths agree. Reading entry 0 without
    // looking at the size first would be out of range.
    std::vector<bool> getLayerUsage() override { return {}; }
    std::vector<bool> getLayerSelection() override { return {}; }
    std::vector<int> getSublayerStructure() override { return {}; }
    void FillComboBoxes() override {}
};

// The null calculation page; the intrinsic stress module's calculation page
// derives from it and answers the virtual operations below.
class TNullConfig : public TNullQVClass, public IConfig {
public:
    std::string getClassName() const override { return "TNullConfig"; }
    bool scaleCoordinates() override { return true; }
    bool isStandardCBChecked() override { return true; }
    // At least one thread, so code that divides work by this number does not divide by zero: 100
    // points give 100 for the single thread.
    int getNumberOfThreads() override { return 1; }
    int getSinCosNEndValue() override { return 1; }
    double getEdgeIndenterAlphaValue() override { return 0.5; }
    double getEdgeIndenterBetaValue() override { return 0.5; }
    double getEdgeIndenterConstValue() override { return 0.5; }
    double getSinCosSXValue() override { return 2000.0; }
    double getSinCosSYValue() override { return 2000.0; }
    // Three entries of 1, so code may read indexes 0 to 2, and the product over them is 1 * 1 * 1
    // = 1 point and not 0.
    std::vector<int> getOrigResolution() override { return {1, 1, 1}; }
    // Both ways of loading scratch fields report failure, so callers must not go on to read such
    // fields.
    bool loadScratchFields() override { return false; }
    bool loadScratchFieldsFromFile(const std::string&) override { return false; }
    void loadInputs(IOrvikIniFile&) override {}
    void setY2Value(double) override {}
    double getY2Value() override { return 0.0; }
    // Stays false after checkSinCosCheckBox(true), as the box has no state. A subclass that offers
    // this choice has to override both.
    bool useSinCosForIntrinsicStresses() override { return false; }
    void checkSinCosCheckBox(bool) override {}
    void checkDefectsCheckBox(bool) override {}
    bool isRavinskDefect() override { return false; }
    bool defectUsesFMRot() override { return false; }
    // Likewise independent of checkDefectsCheckBox. It matches the null defect page, whose
    // useDefects also answers false.
    bool useDefects() override { return false; }
    void useStandardIfNeeded() override {}
    // No calculation begins, and no completion is signalled from here. Code that starts one and
    // then waits for a signal would wait in vain, while code that polls isDuringCalculation goes
    // on at once.
    void startCalculationByButton() override {}
    void enableCalculationButtons() override {}
    void startAnimationByButton() override {}
    void LoadAndCalc(const std::string&, bool) override {}
    bool isDuringCalculation() override { return false; }
};

// Dynamic null objects: every method answers the default value.
std::shared_ptr<IDefect> createNullDefect();
std::shared_ptr<IGradient> createNullGradient();
std::shared_ptr<IMultiGraphView> createNullMultiGraphView();
std::shared_ptr<IWearConfig> createNullWearConfig();
// Returns the null component as well, although its name lacks the word; its area function text is
// empty.
std::shared_ptr<IAreaFunctionInputComponent> createAreaFunctionInputComponent();
std::shared_ptr<ISelectBoxControlOwner> createNullSelectBoxControlOwner();
// The page owns no timer and recognizes no sender as its OK button. Its load page is a new null
// page on each request, and its load dot page is null.
std::shared_ptr<IAnimationInputPage> createNullAnimationInputPage();
// A progress display that shows nothing, for modules without one.
ICalcPercentAndTimePtr createNullCalcPercentAndTime();

// The program-wide stress cache: a do-nothing object made on first request
// and the same object afterwards.
std::shared_ptr<ICalcStressCache> getCalcStressCache();

// The classic Oliver and Pharr pages are absent: each does nothing.
void openClassicOPPage();
void fillOPPageComboBoxes();
void openCreepOPFitPage();
void resetOPPageBeforeLoad();
void initOPPages();

// A module that answers the module base form's defaults: null pages, no
// flow handler, pages created. Fakes and modules replace what they need.
class TNullQVModule : public TNullQVClass, public virtual IQVModule {
public:
    std::string getClassName() const override { return "TNullQVModule"; }
    void fillAllComboBoxes() override {}
    // Null and not a null object, so callers test it before they hand over control.
    IFlowHandlerPtr getFlowHandler() override { return nullptr; }
    void updateMenu(const IModuleOpenerPtr&) override {}
    // Each request builds a new page that lives as long as the caller's pointer. Two calls give
    // different addresses, so pages must not be compared by pointer, and a subclass with state has
    // to keep its own page.
    std::shared_ptr<ICalcEModPage> getEmodPage() override { return std::make_shared<TNullCalcEmodPage>(); }
    std::shared_ptr<IConfig> getCalcPage() override { return std::make_shared<TNullConfig>(); }
    void showMaterialPage() override {}
    void showLoadPage() override {}
    void showDatabasePage() override {}
    void showGradientPage() override {}
    void showDefectPage() override {}
    void showCalculationPage() override {}
    bool afterProjectWasLoaded() override { return true; }
    void bringModuleToFront() override {}
    // Accepts any project file without reading it. A module with its own file format has to
    // override this to refuse foreign files.
    bool wasCorrectProjectFile(IOrvikIniFile&) override { return true; }
    void closeModule() override {}
    void setAutoStart() override {}
    void clickCalcPageButton() override {}
    void setMaterialPageButtonEnabled(bool) override {}
    void setLoadPageButtonEnabled(bool) override {}
    void setCalcPageButtonEnabled(bool) override {}
    void setEFitPageButtonEnabled(bool) override {}
    void setResultPageButtonEnabled(bool) override {}
    std::function<void()> getCalcPageButtonProc() override
    {
        // A callable that does nothing, so it can be tied to a button without a test for an empty
        // function.
        return [] {};
    }
    void clickMaterialPageButtonWithSender(TSender) override {}
    void clickEFitPageButtonWithSender(TSender) override {}
    void clickLoadPageButtonWithSender(TSender) override {}
    void clickCalcPageButtonWithSender(TSender) override {}
    // Handed out as ILoadPage, but the object also implements ILoadPageWithCurve, so a dynamic
    // cast to that interface succeeds.
    std::shared_ptr<ILoadPage> getLoadPage() override { return std::make_shared<TNullLoadPage>(); }
    std::shared_ptr<IMaterial> getMaterialPage() override { return std::make_shared<TNullMaterial>(); }
    // Goes through the create function because the class behind it is local to the source file;
    // the same holds for the defect page.
    std::shared_ptr<IGradient> getGradientPage() override { return createNullGradient(); }
    std::shared_ptr<IDefect> getDefectPage() override { return createNullDefect(); }
    std::shared_ptr<IEmodProfileCurves> getCurveInputPage() override
    {
        return std::make_shared<TNullEmodProfileCurves>();
    }
    std::shared_ptr<IStrelvoResult> getStrelvoResultPage() override
    {
        return std::make_shared<TNullStrelvoResult>();
    }
    // True without any setup, as the page getters here build their object on request. No order of
    // calls is needed before them.
    bool pagesAreCreated() override { return true; }
    // Stays 0 after setActivePageIndex(2), because the index is not stored.
    int getActualPageIndex() override { return 0; }
    void setActivePageIndex(int) override {}
};

// Adds the graph and animation answers to the null module. TNullQVModule inherits IQVModule
// virtually, so its overrides can serve another interface that shares this base, and nothing has
// to be repeated here.
class TNullQVStandardModule : public TNullQVModule, public virtual IQVStandardModule {
public:
    std::string getClassName() const override { return "TNullQVStandardModule"; }
    // Says that there is no tree, yet the inherited getLoadPage still returns a page object. A
    // non-null load page is therefore no sign that the tree exists.
    bool noLoadPageTree() override { return true; }
    void redrawDeactivatedViewImages() override {}
    // Non-null, so code that only tests the pointer goes on to call the graph. Each request makes
    // a new one, and settings given to one graph do not reach the next.
    std::shared_ptr<IGraph2D> getGraph2DPage() override { return std::make_shared<TNullGraph2D>(); }
    std::shared_ptr<IAnimationPanel> getAnimationPanel() override { return createNullAnimationPanel(); }
    void savePagecontrolState() override {}
    void clickLoadPageButton() override {}
};

} // namespace lamivex
