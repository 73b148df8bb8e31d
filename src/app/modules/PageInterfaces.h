#pragma once
// The page and view interfaces the module framework hands out and the page
// flows call. The pages and views of the other areas implement them; where a
// page is absent a null page (app/modules/NullPages.h) answers instead.

#include "app/application/ResultViewInterfaces.h"
#include "app/widgets/NativeControls.h"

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

class ILoadPage {
public:
    virtual ~ILoadPage() = default;
    virtual std::string getClassName() const = 0;
    virtual bool isEmptyInputGraph() = 0;
    virtual bool noCurveFitted() = 0;
    virtual bool wasCurveFitted() = 0;
    virtual bool isDrawCompleteCBChecked() = 0;
    virtual bool isDuringLoad() = 0;
    virtual bool isLoadDotView() = 0;
    virtual double getNormalLoadLowerFitRangeValue() = 0;
    virtual double getNormalLoadUpperFitRangeValue() = 0;
    virtual double getLateralLoadLowerFitRangeValue() = 0;
    virtual double getLateralLoadUpperFitRangeValue() = 0;
    virtual int getLateralLoadMethodIndex() = 0;
    virtual double getMeasuredLateralDisplacementInMicroMeter() = 0;
    // New objects, owned by the caller.
    virtual std::unique_ptr<TShapeParam> getShapeClass(bool aForceReadInputs) = 0;
    virtual std::unique_ptr<TShapeParam> getEffectiveShapeClass() = 0;
    virtual std::shared_ptr<IAreaFunctionInputComponent> getAreaFunctionComponent() = 0;
    virtual std::shared_ptr<ISelectBoxControlOwner> getSelectBoxControlOwner() = 0;
    virtual std::shared_ptr<ILoadDot> getLoadDotPage() = 0;
    virtual void updateIndenterKindView() = 0;
    virtual void calcCnAndAForTembrik(TSender aSender) = 0;
    virtual void runStrelvoAutomatic() = 0;
    virtual void setInitialDirs(const std::string& aPath) = 0;
    virtual void FillComboBoxes(bool aAll) = 0;
    // The contact inputs: force (N), contact radius (µm), the coefficients
    // of the contact pressure.
    virtual double getFInNewton() = 0;
    virtual double getContactRadiusInMicrometer() = 0;
    virtual double getC0Value() = 0;
    virtual double getC2Value() = 0;
    virtual double getC4Value() = 0;
    virtual double getC6Value() = 0;
    // The load method shown.
    virtual bool isClassicOandP() = 0;
    virtual bool isCreepOandP() = 0;
    virtual bool isFitCurve() = 0;
    virtual bool isImpact() = 0;
    virtual bool isDropletImpact() = 0;
    // The lateral load method: aType 1, 2, ... selects its item aType - 1.
    virtual void setLateralIndentationType(int aType) = 0;
    virtual void setLateralLoadMethodIndex(int aIndex) = 0;
    // Nothing to do in this edition.
    virtual void fitR4Paraboloid() = 0;
    virtual void activateCalibration() = 0;
    virtual void fitAreaFunction() = 0;
    virtual void initAfterOpenedModule() = 0;
    virtual void startStrelvoSeriesAnalysis() = 0;
    virtual void saveStressImages() = 0;
    virtual void redrawBeforeSelection() = 0;
};

// The load page of the modules that work on curves.
class ILoadPageWithCurve : public virtual ILoadPage {
public:
    // The fitted curve; nullptr when none is loaded.
    virtual const void* getActCurve() = 0;
    virtual const void* getCurveForFit() = 0;
    // The O&P results of another page; nothing to take in this edition.
    virtual void setOPResults(ILoadPageWithCurve& aSource) = 0;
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
