#pragma once
// The page and view interfaces the module framework hands out and the page
// flows call. The pages and views of the other areas implement them; where a
// page is absent a null page (app/modules/NullPages.h) answers instead.

#include "app/application/ResultViewInterfaces.h"
#include "app/modules/LoadPageValues.h"
#include "app/widgets/NativeControls.h"
#include "core/params/ViscosityValue.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IQVField;
class TEmodFitDataList;
class TMaterialParam;
class TResultData;
class TShapeParam;
class TAnimationList;
class IOrvikIniFile;
class ILoadDepthTimeCurve;

class IAreaFunctionInputComponent {
public:
    virtual ~IAreaFunctionInputComponent() = default;
    virtual std::string getAreaFunctionText() const = 0;
};

class ISelectBoxControlOwner {
public:
    virtual ~ISelectBoxControlOwner() = default;
    virtual int getSelectedIndex() const = 0;
};

class ILoadDot {
public:
    virtual ~ILoadDot() = default;
    virtual void refreshPage() = 0;
};

// The load page as modules, the page flow and the other pages reach it.
// The page is owned by the application: dropping an interface never frees
// it. Operations whose value the page's logic owns answer the logic's
// value; the others read or write the named control. Units are in the names.
class ILoadPage {
public:
    virtual ~ILoadPage() = default;
    virtual TLoadPageIndenterMaterial getIndenterMaterial() = 0;
    virtual bool useOnlyHertz() = 0;
    virtual std::string getClassName() const = 0;
    virtual void disableRefineAButton() = 0;
    virtual void changeForVisiblePostImpactPage() = 0;
    virtual void updateLoadMethodViewWithSender(TSender aSender) = 0;
    virtual void selectFitCurve() = 0;
    virtual void resizePanel(TSender aSender) = 0;
    // The views of the load methods and indenter kinds.
    virtual void selectIndenterDotView() = 0;
    virtual void selectLoadDotView() = 0;
    virtual void selectDefineStressView() = 0;
    virtual void selectFitCurveView() = 0;
    virtual void selectDefineIndenterView() = 0;
    virtual void selectSingleRoughnessView() = 0;
    virtual void selectImpactView() = 0;
    virtual bool isLoadDotView() = 0;
    virtual void selectAreaFunctionView() = 0;
    virtual void selectParaboloidView() = 0;
    virtual void selectSphereView() = 0;
    virtual void selectConeView() = 0;
    virtual void selectFlatPunchView() = 0;
    virtual void selectCustomerDefinedView() = 0;
    virtual void selectExpShapedView() = 0;
    virtual void updateIndenterKindView() = 0;
    virtual void selectXFitView() = 0;
    virtual void selectClassicOandPView() = 0;
    virtual void selectCreepOandPView() = 0;
    virtual void updateLoadMethodView() = 0;
    virtual void updateStressGraph() = 0;
    virtual void enableButtonsAfterCalcCandA() = 0;
    virtual void disableButtonsForCalcCandA() = 0;
    // The indenter material and the effective moduli.
    virtual double getIndenterEmodInGigaPascal() = 0;
    virtual double getIndenterNy() = 0;
    virtual void setIndenterEmodInGigaPascal(double aValue) = 0;
    virtual void setIndenterNy(double aValue) = 0;
    virtual TViscosityValues getTimeDependingEmodParameters() = 0;
    virtual double getEffectiveNy() = 0;
    virtual double getEffectiveEmodInGigaPascal() = 0;
    virtual void disableOKButton() = 0;
    virtual double getMeasuredDepthInMicroMeter() = 0;
    virtual void ReduceTryGraph() = 0;
    virtual std::vector<double> getMatroschkaValues() = 0;
    virtual void highLightMissingValues() = 0;
    virtual void calcCnAndAForTembrik(TSender aSender) = 0;
    // New objects, owned by the caller.
    virtual std::unique_ptr<TShapeParam> getShapeClass(bool aForceReadInputs) = 0;
    virtual std::unique_ptr<TShapeParam> getEffectiveShapeClass() = 0;
    virtual std::vector<std::shared_ptr<TShapeParam>> getIndenterShapeList() = 0;
    virtual double getMaxCurveDepthForFitRange() = 0;
    virtual double getNoiseFloor() = 0;
    // The measured curve; true when a curve was taken.
    virtual bool loadcurve() = 0;
    virtual bool loadCurveFromFile(const std::string& aFileName) = 0;
    virtual bool isEmptyInputGraph() = 0;
    virtual void LoadCs(IOrvikIniFile& aIni) = 0;
    virtual void LoadSelectBoxIndexes(IOrvikIniFile& aIni) = 0;
    virtual void fitR4Paraboloid() = 0;
    virtual void selectConformingView() = 0;
    virtual void selectTipToTipView() = 0;
    virtual void selectInclinedView() = 0;
    virtual void setCurveSpinEditValues(int aMaxValue, int aValue) = 0;
    virtual double getProfileStep() = 0;
    // The OK button; true when the inputs were handed over.
    virtual bool clickOKButton(TSender aSender) = 0;
    virtual bool saveLoadPageParameters(IOrvikIniFile& aIni) = 0;
    virtual bool isReducedEmodSelected() = 0;
    virtual void setDuringLoad(bool aValue) = 0;
    virtual bool isDuringLoad() = 0;
    virtual void calcAndSetEffectiveEMod() = 0;
    virtual void calcAndSetEffectiveReducedEMod() = 0;
    virtual bool noCurveFitted() = 0;
    virtual double getProfileStiffnessValue() = 0;
    virtual double getProfileForceValue() = 0;
    // The force (N), the coefficients of the contact pressure.
    virtual double getC0Value() = 0;
    virtual double getC2Value() = 0;
    virtual double getC4Value() = 0;
    virtual double getC6Value() = 0;
    virtual void clickCalcButton() = 0;
    virtual void startExpShapedFit() = 0;
    virtual int getIndenterComboBoxIndex() = 0;
    // Contact radius (µm), area (µm²) and hardness (GPa).
    virtual double getHardnessValueInGigaPascal() = 0;
    virtual double getContactRadiusInMicrometer() = 0;
    virtual double getContactAreaInMicroSquaremeter() = 0;
    virtual void setHardnessValueInGigaPascal(double aValue) = 0;
    virtual void setContactRadiusInMicrometer(double aValue) = 0;
    virtual void setContactAreaInMicroSquaremeter(double aValue) = 0;
    virtual double getReducedEmodInGigaPascal() = 0;
    virtual int getReducedComboIndex() = 0;
    virtual int getAAHComboIndex() = 0;
    virtual double getFInNewton() = 0;
    virtual std::shared_ptr<ILoadDot> getLoadDotPage() = 0;
    virtual std::string getCurveFileName() = 0;
    virtual std::string getDataFileName() = 0;
    virtual int getfspinsave() = 0;
    virtual int gethspinsave() = 0;
    virtual int getFitPointsValue() = 0;
    virtual void setFitPointsValue(int aValue) = 0;
    // The texts of the shape edits.
    virtual std::string geth0EditText() = 0;
    virtual std::string getD0EditText() = 0;
    virtual std::string getD2EditText() = 0;
    virtual std::string getD4EditText() = 0;
    virtual std::string getD6EditText() = 0;
    virtual std::string getFEditText() = 0;
    virtual std::string getExpShapedNEditText() = 0;
    virtual std::string getExpShapedBEditText() = 0;
    virtual double getRValueInMicroMeter() = 0;
    virtual std::string getIndAlphaEditText() = 0;
    virtual double getatildValueInMicroMeter() = 0;
    virtual std::string getCustomerDefinedIndEditText() = 0;
    // The coefficients of the last power-law fit.
    virtual std::vector<double> getclistforlastfit() = 0;
    virtual double getFitCurveH0ValueInMicroMeter() = 0;
    // The load method shown.
    virtual bool isClassicOandP() = 0;
    virtual bool isCreepOandP() = 0;
    virtual void clickTakeButtonWithSender(TSender aSender) = 0;
    virtual void clickTakeButton() = 0;
    virtual bool isSigmaZZButtonVisible() = 0;
    virtual void clickSigmaZZButtonWithSender(TSender aSender) = 0;
    virtual bool isDrawCompleteCBChecked() = 0;
    virtual bool isDrawCompleteCBVisible() = 0;
    virtual bool isPartLabelVisible() = 0;
    virtual int getCurvePartSpinEditMinValue() = 0;
    virtual int getCurvePartSpinEditMaxValue() = 0;
    virtual int getCurvePartSpinEditValue() = 0;
    virtual bool isCurvePartSpinEditVisible() = 0;
    // The area function of the indenter.
    virtual bool areaFunctionIsSquareRoot() = 0;
    virtual std::string getareaFunctionEdittext() = 0;
    virtual void copyAreaFunctionSettings(ILoadPage& aSource) = 0;
    virtual void checkAndClickHomogenCheckBox() = 0;
    // The try graph of a fit: depth, load and time per point.
    virtual void clearTryGraph() = 0;
    virtual void lockTryGraph() = 0;
    virtual void unlockTryGraph() = 0;
    virtual void addXY2TryGraph(double aDepth, double aLoad, double aTime) = 0;
    virtual double getTryGraphXValue(int aIndex) = 0;
    virtual double getTryGraphYValue(int aIndex) = 0;
    virtual void SaveSelectBoxIndexes(IOrvikIniFile& aIni) = 0;
    // The unique indexes of the select boxes.
    virtual int getFCUniqueIndex() = 0;
    virtual int getSLUniqueIndex() = 0;
    virtual int getIKUniqueIndex() = 0;
    virtual int getUniqueFitCurveIndex() = 0;
    virtual void setOPCorrectionMode(bool aValue) = 0;
    virtual void clickCalcCandAButton() = 0;
    virtual void fitIndenterForOPCorrection() = 0;
    virtual bool isSenderTakeButton(TSender aSender) = 0;
    virtual int getMatroschkaLength() = 0;
    virtual void setRMSLabelCaption(const std::string& aText) = 0;
    // lg 1 checks "use effective half space".
    virtual void setHomogenCheckBox(int aLg) = 0;
    virtual void setEffectiveEmodInGigaPascal(double aValue) = 0;
    virtual void setEffecticeNy(double aValue) = 0;
    virtual void enableComponentsForEffectiveMode() = 0;
    virtual void checkPointValue() = 0;
    virtual void setCSMMode(bool aCsm, bool aOneCSMIndenter) = 0;
    virtual void setExpShapedNEditText(const std::string& aText) = 0;
    virtual void setExpShapedBEditText(const std::string& aText) = 0;
    virtual bool wasCurveFitted() = 0;
    virtual bool wasCurveLoaded() = 0;
    virtual void startExpShapedIndenterFit(TSender aSender) = 0;
    virtual std::string getNewtonLabelCaption() = 0;
    virtual std::string getAAHasStringWithUnit() = 0;
    virtual void FillComboBoxes(bool aAll) = 0;
    virtual void selectCurve(int aIndex) = 0;
    virtual int getAreaFuncUnitIndex() = 0;
    // The fit ranges in percent of the maximum load.
    virtual double getNormalLoadLowerFitRangeValue() = 0;
    virtual double getNormalLoadUpperFitRangeValue() = 0;
    virtual double getLateralLoadLowerFitRangeValue() = 0;
    virtual double getLateralLoadUpperFitRangeValue() = 0;
    virtual void setNormalLoadLowerFitRangeValue(int aValue) = 0;
    virtual void setNormalLoadUpperFitRangeValue(int aValue) = 0;
    virtual void setLateralLoadLowerFitRangeValue(int aValue) = 0;
    virtual void setLateralLoadUpperFitRangeValue(int aValue) = 0;
    virtual void setareaFunction(const std::string& aText) = 0;
    virtual void setsquareRootAFCheckBoxchecked(bool aChecked) = 0;
    virtual void setAreaFuncUnitIndex(int aIndex) = 0;
    virtual void setFileDialogDir(const std::string& aDir) = 0;
    virtual void selectContactRadius() = 0;
    virtual void selectContactArea() = 0;
    virtual void selectHardness() = 0;
    virtual void clearCurve() = 0;
    virtual bool isFitCurve() = 0;
    virtual bool isImpact() = 0;
    virtual bool isDropletImpact() = 0;
    virtual void calcCandAWithActualValuesAndWait() = 0;
    virtual std::shared_ptr<IAreaFunctionInputComponent> getAreaFunctionComponent() = 0;
    virtual int getHighestUnloadingValueIndex() = 0;
    virtual void disableOPResultButton() = 0;
    // The load-method box together with its label.
    virtual bool getSelectLoadMethodVisibility() = 0;
    virtual void setSelectLoadMethodVisibility(bool aVisible) = 0;
    virtual void setWindowCaption(const std::string& aText) = 0;
    // Shows the page as a dialog without waiting for it; aYesProc runs once
    // the showing ends with Yes (6), never for another end.
    virtual void showPageModal(std::function<void()> aYesProc) = 0;
    virtual void activateCalibration() = 0;
    virtual void fitAreaFunction() = 0;
    virtual void runStrelvoAutomatic() = 0;
    virtual std::shared_ptr<ISelectBoxControlOwner> getSelectBoxControlOwner() = 0;
    virtual void setCurveCount(int aCount) = 0;
    virtual void createLoadDot() = 0;
    virtual void drawStress() = 0;
    virtual bool useRealIndenterForLoadDots() = 0;
    virtual std::unique_ptr<TShapeParam> getRealIndenterForLoadDots() = 0;
    virtual void setEffectiveViscousValues(const TViscosityValues& aValues) = 0;
    virtual double getLoadedEmodValueInGigaPascal() = 0;
    virtual double getLoadedHardnessValueInGigaPascal() = 0;
    virtual double getMeasuredLateralDisplacementInMicroMeter() = 0;
    virtual void initAfterOpenedModule() = 0;
    virtual std::string getLateralCalibrationDataFileName() = 0;
    virtual INativePanelPtr getPanelForCalcWindow() = 0;
    virtual void saveIndenterShape() = 0;
    // The lateral load method: aType 1, 2, ... selects its item aType - 1.
    virtual void setLateralIndentationType(int aType) = 0;
    virtual void loadLateralInputs(IOrvikIniFile& aIni) = 0;
    virtual int getLateralLoadMethodIndex() = 0;
    virtual void setLateralLoadMethodIndex(int aIndex) = 0;
    virtual void startStrelvoSeriesAnalysis() = 0;
    virtual void saveStressImages() = 0;
    virtual void redrawBeforeSelection() = 0;
    // Procedures that start the series analysis and click OK.
    virtual std::function<void()> getStrelvoSeriesAnalyzisProc() = 0;
    virtual std::function<void()> getTakeDataProc() = 0;
    virtual void addFrictionLogic(std::shared_ptr<IFrictionLogic> aFrictionLogic) = 0;
    // The start folders of the page's dialogs.
    virtual void setInitialDirs(const std::string& aPath) = 0;
};

// The load page of the modules that work on curves.
class ILoadPageWithCurve : public virtual ILoadPage {
public:
    // Takes the inputs of another page; with aCopySelectBoxIndexes also its
    // material entry, load method and indenter kind.
    virtual void copyInputs(ILoadPageWithCurve& aSource, bool aCopySelectBoxIndexes) = 0;
    // The O&P results of another page; nothing to take in this edition.
    virtual void setOPResults(ILoadPageWithCurve& aSource) = 0;
    // The page's measured curve; nullptr when none is loaded. The page keeps it.
    virtual const ILoadDepthTimeCurve* getActCurve() = 0;
    // The page takes a copy of aCurve and redraws its input graph.
    virtual void setCurve(const ILoadDepthTimeCurve& aCurve) = 0;
    virtual const ILoadDepthTimeCurve* getCurveForFit() = 0;
    // The Oliver and Pharr evaluations: an empty result in this edition,
    // page and logic unchanged.
    virtual TOPResult doClassicOP(const TOPInput& aInputs, bool aWithTime, int aTimeMode, double aH0,
                                  bool aUseFixn, double aFixn) = 0;
    virtual TOPResult fitCurveWithActualOPMethod(bool aUseClassicOP) = 0;
};

class IMaterial {
public:
    virtual ~IMaterial() = default;
    virtual std::string getClassName() const = 0;
    virtual bool clickOKButton(TSender aSender) = 0;
    // Whether aSender is the page's go (OK) button.
    virtual bool isGoButton(TSender aSender) = 0;
    virtual std::string getLayerMaxVMisesValue(int aIndex) = 0;
    virtual std::string getLayerMaxTensileValue(int aIndex) = 0;
    virtual std::string getLayerMaxHydrostaticValue(int aIndex) = 0;
    virtual std::string getSubstrateMaxVMisesValue() = 0;
    virtual std::string getSubstrateMaxTensileValue() = 0;
    virtual std::string getSubstrateMaxHydrostaticValue() = 0;
    virtual double getViscousEModValueForSubstrate(double aTime) = 0;
    virtual std::unique_ptr<TMaterialParam> getMaterialParameterFromPage() = 0;
    virtual std::vector<bool> getLayerUsage() = 0;
    virtual std::vector<bool> getLayerSelection() = 0;
    virtual std::vector<int> getSublayerStructure() = 0;
    virtual void FillComboBoxes() = 0;
};

// The calculation page.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual std::string getClassName() const = 0;
    virtual bool scaleCoordinates() = 0;
    virtual bool isStandardCBChecked() = 0;
    virtual int getNumberOfThreads() = 0;
    virtual int getSinCosNEndValue() = 0;
    virtual double getEdgeIndenterAlphaValue() = 0;
    virtual double getEdgeIndenterBetaValue() = 0;
    virtual double getEdgeIndenterConstValue() = 0;
    virtual double getSinCosSXValue() = 0;
    virtual double getSinCosSYValue() = 0;
    virtual std::vector<int> getOrigResolution() = 0;
    virtual bool loadScratchFields() = 0;
    virtual bool loadScratchFieldsFromFile(const std::string& aFileName) = 0;
    virtual void loadInputs(IOrvikIniFile& aIniLoad) = 0;
    virtual void setY2Value(double aValue) = 0;
    virtual double getY2Value() = 0;
    virtual bool useSinCosForIntrinsicStresses() = 0;
    virtual void checkSinCosCheckBox(bool aCheck) = 0;
    virtual void checkDefectsCheckBox(bool aCheck) = 0;
    virtual bool isRavinskDefect() = 0;
    virtual bool defectUsesFMRot() = 0;
    virtual bool useDefects() = 0;
    virtual void useStandardIfNeeded() = 0;
    virtual void startCalculationByButton() = 0;
    virtual void enableCalculationButtons() = 0;
    virtual void startAnimationByButton() = 0;
    // The batch run of a project named on the command line: loads it and
    // calculates; aOnlyCianda limits the run to the contact values.
    virtual void LoadAndCalc(const std::string& aFileName, bool aOnlyCianda) = 0;
    virtual bool isDuringCalculation() = 0;
};

// The Young's-modulus fit page.
class ICalcEModPage {
public:
    virtual ~ICalcEModPage() = default;
    virtual std::string getClassName() const = 0;
    virtual bool executeFit() = 0;
    virtual bool importDataFromLoadPage() = 0;
    virtual int getMaxIterSpinEditValue() = 0;
    virtual std::unique_ptr<TEmodFitDataList> getFitData() = 0;
    virtual std::string getFitResultText() = 0;
    virtual void closePage() = 0;
    virtual void clickCloseButton(TSender aSender) = 0;
    virtual void clickResetButton() = 0;
    virtual void positionLoadPagePanel() = 0;
    virtual void SetupForm(TSender aSender, bool aForce) = 0;
};

// One measurement region of an indent map; counts and bounds.
struct TIndentMapRegion {
    double x1 = 0.0;
    double x2 = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
    double z1 = 0.0;
    double z2 = 0.0;
    int xn = 0;
    int yn = 0;
    int zn = 0;
};

// The curve input page of the modules that work on curve series.
class IEmodProfileCurves {
public:
    virtual ~IEmodProfileCurves() = default;
    virtual bool useCurve(int aIndex) = 0;
    virtual double getPoissonRatioValue(int aIndex) = 0;
    virtual double getUsedPoissonRatioValue(int aIndex) = 0;
    virtual int getUsedReferenceIndex() = 0;
    virtual int getUsedCurveRowIndex(int aIndex) = 0;
    virtual int getUsedCurveColumnIndex(int aIndex) = 0;
    virtual int getUsedDataIndex(int aIndex) = 0;
    virtual std::string getStiffNessValueAsText(int aIndex) = 0;
    virtual TIndentMapRegion getIndentMapRegions() = 0;
    virtual const void* getUsedCurve(int aIndex) = 0;
    virtual std::string getUsedCurveName(int aIndex) = 0;
    virtual std::string getFullFileName(int aIndex) = 0;
    virtual std::vector<double> getAllContactRadius() = 0;
    virtual int getCurveCount() = 0;
    virtual bool useCSMMode() = 0;
    virtual bool useArea() = 0;
    virtual bool useMap() = 0;
    virtual bool curvesLoaded() = 0;
    virtual bool useHighFieldResolution() = 0;
};

// The Strelvo result page.
class IStrelvoResult {
public:
    virtual ~IStrelvoResult() = default;
    virtual std::string getInstanceName() const = 0;
    virtual double getFittedEmodInGigaPascal() = 0;
    virtual double getFittedHardnessInGigaPascal() = 0;
    virtual double getCorrectedHardnessInGigaPascal() = 0;
    virtual bool isStrelvoFlowFinished() = 0;
    virtual std::unique_ptr<TResultData> getYieldValues() = 0;
    virtual std::unique_ptr<TResultData> getTensileValues() = 0;
    virtual std::unique_ptr<TResultData> getIndentationPercents() = 0;
    virtual void showPageModal() = 0;
    virtual void setActualMaterialParameter(const TMaterialParam& aParam, bool aUpdatePage) = 0;
    virtual void setEffectiveIndenterParameter(double aB, double aN) = 0;
    virtual void updateForm() = 0;
    virtual void showPage() = 0;
};

class IIntroPage {
public:
    virtual ~IIntroPage() = default;
    virtual bool showPage() = 0;
    virtual INativePanelPtr getPanel() = 0;
    virtual void setShowPage(bool aShow) = 0;
};

class IDefect {
public:
    virtual ~IDefect() = default;
    virtual bool useDefects() = 0;
};

class IGradient {
public:
    virtual ~IGradient() = default;
    virtual bool useGradients() = 0;
};

class IMultiGraphView {
public:
    virtual ~IMultiGraphView() = default;
    virtual void showPage() = 0;
};

class IWearConfig {
public:
    virtual ~IWearConfig() = default;
    virtual void calculateWearTrack() = 0;
};

class ICalcStressCache {
public:
    virtual ~ICalcStressCache() = default;
    virtual void clearCache() = 0;
};

// The animation input page; only what the page flows ask of it.
class IAnimationInputPage {
public:
    virtual ~IAnimationInputPage() = default;
    virtual void disableTimer() = 0;
    virtual bool senderIsOKButton(TSender aSender) = 0;
    virtual std::shared_ptr<ILoadPage> getLoadPage() = 0;
    virtual std::shared_ptr<ILoadDot> getLoadDotPage() = 0;
};

} // namespace lamivex
