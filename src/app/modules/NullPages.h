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

class TNullEmodProfileCurves : public TNullQVClass, public IEmodProfileCurves {
public:
    bool useCurve(int) override { return true; }
    double getPoissonRatioValue(int) override { return 0.208; }
    double getUsedPoissonRatioValue(int) override { return 0.0; }
    int getUsedReferenceIndex() override { return -1; }
    int getUsedCurveRowIndex(int) override { return 1; }
    int getUsedCurveColumnIndex(int) override { return 1; }
    int getUsedDataIndex(int aIndex) override { return aIndex; }
    std::string getStiffNessValueAsText(int) override { return "0"; }
    TIndentMapRegion getIndentMapRegions() override
    {
        TIndentMapRegion r;
        r.zn = 1;
        return r;
    }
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

class TNullStrelvoResult : public TNullQVClass, public IStrelvoResult {
public:
    std::string getInstanceName() const override { return "TNullStrelvoResult"; }
    double getFittedEmodInGigaPascal() override { return 1.0; }
    double getFittedHardnessInGigaPascal() override { return 0.0; }
    double getCorrectedHardnessInGigaPascal() override { return 0.0; }
    bool isStrelvoFlowFinished() override { return true; }
    std::unique_ptr<TResultData> getYieldValues() override;
    std::unique_ptr<TResultData> getTensileValues() override;
    std::unique_ptr<TResultData> getIndentationPercents() override;
    void showPageModal() override {}
    void setActualMaterialParameter(const TMaterialParam&, bool) override {}
    void setEffectiveIndenterParameter(double, double) override {}
    void updateForm() override {}
    void showPage() override {}
};

class TNullIntroPage : public TNullQVClass, public IIntroPage {
public:
    bool showPage() override { return false; }
    // A new wrapper around no panel.
    INativePanelPtr getPanel() override;
    void setShowPage(bool) override {}
};

// One object serves as load page with and without curves.
class TNullLoadPage : public TNullQVClass, public ILoadPageWithCurve {
public:
    std::string getClassName() const override { return "TNullLoadPage"; }
    bool isEmptyInputGraph() override { return true; }
    bool noCurveFitted() override { return true; }
    bool wasCurveFitted() override { return false; }
    bool isDrawCompleteCBChecked() override { return true; }
    bool isDuringLoad() override { return false; }
    bool isLoadDotView() override { return false; }
    double getNormalLoadLowerFitRangeValue() override { return 40; }
    double getNormalLoadUpperFitRangeValue() override { return 98; }
    double getLateralLoadLowerFitRangeValue() override { return 40; }
    double getLateralLoadUpperFitRangeValue() override { return 98; }
    int getLateralLoadMethodIndex() override { return 1; }
    double getMeasuredLateralDisplacementInMicroMeter() override { return 1.0; }
    std::unique_ptr<TShapeParam> getShapeClass(bool aForceReadInputs) override;
    std::unique_ptr<TShapeParam> getEffectiveShapeClass() override;
    std::shared_ptr<IAreaFunctionInputComponent> getAreaFunctionComponent() override;
    std::shared_ptr<ISelectBoxControlOwner> getSelectBoxControlOwner() override;
    std::shared_ptr<ILoadDot> getLoadDotPage() override { return nullptr; }
    void updateIndenterKindView() override {}
    void calcCnAndAForTembrik(TSender) override {}
    void runStrelvoAutomatic() override {}
    void setInitialDirs(const std::string&) override {}
    void FillComboBoxes(bool) override {}
    double getFInNewton() override { return 0.0; }
    double getContactRadiusInMicrometer() override { return 0.0; }
    double getC0Value() override { return 1.0; }
    double getC2Value() override { return 0.0; }
    double getC4Value() override { return 0.0; }
    double getC6Value() override { return 0.0; }
    bool isClassicOandP() override { return false; }
    bool isCreepOandP() override { return false; }
    bool isFitCurve() override { return false; }
    bool isImpact() override { return false; }
    bool isDropletImpact() override { return false; }
    void setLateralIndentationType(int) override {}
    void setLateralLoadMethodIndex(int) override {}
    void fitR4Paraboloid() override {}
    void activateCalibration() override {}
    void fitAreaFunction() override {}
    void initAfterOpenedModule() override {}
    void startStrelvoSeriesAnalysis() override {}
    void saveStressImages() override {}
    void redrawBeforeSelection() override {}
    const void* getActCurve() override { return nullptr; }
    const void* getCurveForFit() override { return getActCurve(); }
    void setOPResults(ILoadPageWithCurve&) override {}
};

class TNullMaterial : public TNullQVClass, public IMaterial {
public:
    std::string getClassName() const override { return "TNullMaterial"; }
    bool clickOKButton(TSender) override { return true; }
    bool isGoButton(TSender) override { return false; }
    std::string getLayerMaxVMisesValue(int) override { return "0"; }
    std::string getLayerMaxTensileValue(int) override { return "0"; }
    std::string getLayerMaxHydrostaticValue(int) override { return "0"; }
    std::string getSubstrateMaxVMisesValue() override { return "0"; }
    std::string getSubstrateMaxTensileValue() override { return "0"; }
    std::string getSubstrateMaxHydrostaticValue() override { return "0"; }
    double getViscousEModValueForSubstrate(double) override { return 1.0; }
    std::unique_ptr<TMaterialParam> getMaterialParameterFromPage() override;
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
    int getNumberOfThreads() override { return 1; }
    int getSinCosNEndValue() override { return 1; }
    double getEdgeIndenterAlphaValue() override { return 0.5; }
    double getEdgeIndenterBetaValue() override { return 0.5; }
    double getEdgeIndenterConstValue() override { return 0.5; }
    double getSinCosSXValue() override { return 2000.0; }
    double getSinCosSYValue() override { return 2000.0; }
    std::vector<int> getOrigResolution() override { return {1, 1, 1}; }
    bool loadScratchFields() override { return false; }
    bool loadScratchFieldsFromFile(const std::string&) override { return false; }
    void loadInputs(IOrvikIniFile&) override {}
    void setY2Value(double) override {}
    double getY2Value() override { return 0.0; }
    bool useSinCosForIntrinsicStresses() override { return false; }
    void checkSinCosCheckBox(bool) override {}
    void checkDefectsCheckBox(bool) override {}
    bool isRavinskDefect() override { return false; }
    bool defectUsesFMRot() override { return false; }
    bool useDefects() override { return false; }
    void useStandardIfNeeded() override {}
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
std::shared_ptr<IAreaFunctionInputComponent> createAreaFunctionInputComponent();
std::shared_ptr<ISelectBoxControlOwner> createNullSelectBoxControlOwner();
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
    IFlowHandlerPtr getFlowHandler() override { return nullptr; }
    void updateMenu(const IModuleOpenerPtr&) override {}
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
        return [] {};
    }
    void clickMaterialPageButtonWithSender(TSender) override {}
    void clickEFitPageButtonWithSender(TSender) override {}
    void clickLoadPageButtonWithSender(TSender) override {}
    void clickCalcPageButtonWithSender(TSender) override {}
    std::shared_ptr<ILoadPage> getLoadPage() override { return std::make_shared<TNullLoadPage>(); }
    std::shared_ptr<IMaterial> getMaterialPage() override { return std::make_shared<TNullMaterial>(); }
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
    bool pagesAreCreated() override { return true; }
    int getActualPageIndex() override { return 0; }
    void setActivePageIndex(int) override {}
};

class TNullQVStandardModule : public TNullQVModule, public virtual IQVStandardModule {
public:
    std::string getClassName() const override { return "TNullQVStandardModule"; }
    bool noLoadPageTree() override { return true; }
    void redrawDeactivatedViewImages() override {}
    std::shared_ptr<IGraph2D> getGraph2DPage() override { return std::make_shared<TNullGraph2D>(); }
    std::shared_ptr<IAnimationPanel> getAnimationPanel() override { return createNullAnimationPanel(); }
    void savePagecontrolState() override {}
    void clickLoadPageButton() override {}
};

} // namespace lamivex
