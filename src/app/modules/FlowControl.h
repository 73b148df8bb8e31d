#pragma once
// The workflow control: in which analysis mode the program is (the active
// module's id, kept by the module handler, plus an automatic mode), the
// pages of the actual module, the page flows of the guided flow control and
// the switches for result views in extra windows. One flow control exists;
// the kernel owns it and getFlowControl answers it.

#include "app/modules/ModuleRegistry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class ILineGraph;
class ILoadPagePartFactory;
class IOrvikIniFile;

enum TAUTOMATIC_MODES : std::uint8_t {
    NO_MODE = 0,
    DEFINE_ANIMATION_MODE = 1,
    POST_IMPACT_HIDDEN_MODE = 2,
    OandP_METHOD_MODE = 3,
    SCRATCH_DIMENSIONING_MODE = 4,
};

// Which result views are shown in an extra window.
struct TExtraWindow {
    bool graph2d = false;
    bool graph3d = false;
    bool linegraph = false;
    bool compare = false;
    bool valuebrowser = false;
    bool oandp = false;
    bool animate = false;
};

// The analysis modes with their module ids: setter and query names.
#define LAMIVEX_ANALYSIS_MODES(X)                                                                            \
    X(Strelvo, Strelvo, kStrelvoModuleId)                                                                    \
    X(Tembrik, Tembrik, kTembrikModuleId)                                                                    \
    X(EModProfile, EmodProfile, kEmodProfileModuleId)                                                        \
    X(CritLoad, CritLoad, kCritLoadModuleId)                                                                 \
    X(Glimvar, Glimvar, kGlimvarModuleId)                                                                    \
    X(PostImpact, PostImpact, kPostImpactModuleId)                                                           \
    X(ResidualStress, ResidualStress, kResidualStressModuleId)                                               \
    X(FitLayerHeight, FitLayerHeight, kFitLayerHeightModuleId)                                               \
    X(NyFit, NyFit, kNyFitModuleId)                                                                          \
    X(StrelvoSeries, StrelvoSeries, kStrelvoSeriesModuleId)                                                  \
    X(StrelvoErrorEstimate, StrelvoErrorEstimate, kStrelvoErrorEstimateModuleId)                             \
    X(StrelvoCreepMultiSpeed, StrelvoCreepMultiSpeed, kStrelvoCreepMultiSpeedModuleId)                       \
    X(AreaFunction, AreaFunction, kAreaFunctionModuleId)                                                     \
    X(StrelvoMultiLayer, StrelvoMultiLayer, kStrelvoMultiLayerModuleId)                                      \
    X(LateralCalibration, LateralCalibration, kLateralCalibrationModuleId)                                   \
    X(StrelvoLateral, StrelvoLateral, kStrelvoLateralModuleId)                                               \
    X(Calotte, Calotte, kCalotteModuleId)                                                                    \
    X(IStress, IStress, kIStressModuleId)                                                                    \
    X(CritLoadOptimum, CritLoadOptimum, kCritLoadOptimumModuleId)                                            \
    X(TestOptimizer, TestOptimizer, kTestOptimizerModuleId)                                                  \
    X(Nimbrel, Nimbrel, kNimbrelModuleId)                                                                    \
    X(SAC, SAC, kSACModuleId)                                                                                \
    X(SimpleCritLoad, SimpleCritLoad, kSimpleCritLoadModuleId)                                               \
    X(ResidualStressReference, ResidualStressReference, kResidualStressReferenceModuleId)                    \
    X(Harnox, Harnox, kHarnoxModuleId)                                                                       \
    X(IndentationStressStrainCurves, IndentationStressStrainCurves, kIndentationStressStrainCurvesModuleId)  \
    X(SingleContact, SingleContact, kSingleContactModuleId)                                                  \
    X(MultiImpact, MultiImpact, kMultiImpactModuleId)

class IModeSetter {
public:
    virtual ~IModeSetter() = default;
    virtual void setStrelvoMultiLayerMode() = 0;
};

class TAbstractFlowControl;

// What the page flows need of the animation: the animation input pages, the
// Tembrik page flow of the animation input page and whether the loaded
// project's animation has several steps. The animation and project areas
// install it. Without it the pages are null pages, the Tembrik page flow
// does nothing and the switch is off. Whether the scratch animation applies
// is the curves' isScratchAnimationMode (data/curves/TembrikCurve.h).
struct TAnimationInputAccess {
    std::function<std::shared_ptr<IAnimationInputPage>()> standardPage;
    std::function<std::shared_ptr<IAnimationInputPage>()> activePage;
    std::function<void(TAbstractFlowControl&, TSender, const INativeTabSheetPtr&, const TFCRecord&)>
        showAniInputPage;
    std::function<bool()> animationHasSeveralSteps;
};
void setAnimationInputAccess(TAnimationInputAccess aAccess);
std::shared_ptr<IAnimationInputPage> getStandardAniInputPage();
std::shared_ptr<IAnimationInputPage> getActiveAniInputPage();
bool animationHasSeveralSteps();

// Hints that the user may switch off by their message key. They go to the
// installed shower, else to the program's message dialog as suppressible
// messages.
using THintShower = std::function<void(const std::string& aText, int aMessageKey)>;
void setSuppressibleMessageShower(THintShower aShower);
void showFlowHint(const std::string& aText, int aMessageKey);
// The text of the flows' hint with the message key 6, 9, 16 or 21.
std::string getFlowHintText(int aMessageKey);

class TAbstractFlowControl : public IModeSetter {
public:
    // With aInitMainIniFile the main settings file's name is fixed, which
    // creates the data folder and moves an older settings file into it.
    explicit TAbstractFlowControl(std::shared_ptr<TActiveModuleHandler> aModuleHandler,
                                  bool aInitMainIniFile = true);
    ~TAbstractFlowControl() override = default;
    TAbstractFlowControl(const TAbstractFlowControl&) = delete;
    TAbstractFlowControl& operator=(const TAbstractFlowControl&) = delete;

    virtual bool userChoosedRunAutomatic() { return false; }
    virtual bool isRunAutomaticWanted() { return false; }
    virtual bool isAskAutomaticWanted() { return false; }
    virtual bool isTembrik();
    virtual void LoadPageFlow(const IQVStandardModulePtr&, const INativeTabSheetPtr&,
                              const INativeTabSheetPtr&, const TFCRecord&, TSender)
    {
    }
    virtual void MaterialPageFlow(const IQVStandardModulePtr&, const INativeTabSheetPtr&, const TFCRecord&,
                                  TSender)
    {
    }
    virtual void EModFitPageFlow(const IQVStandardModulePtr&, const INativeTabSheetPtr&, const TFCRecord&,
                                 TSender)
    {
    }
    virtual void CalcPageFlow(const IQVStandardModulePtr&, const INativeTabSheetPtr&, const TFCRecord&,
                              TSender)
    {
    }
    virtual void OPResultsPageFlow(const INativeTabSheetPtr&, const TFCRecord&) {}
    virtual bool showStrelvoResultsInExtraWindow() const { return fShowInWindow.oandp; }

    // Mode setters: each first keeps the automatic mode as the last mode.
#define LAMIVEX_DECLARE_MODE_SETTER(setName, queryName, id) void set##setName##Mode();
    // One of the setters implements IModeSetter; the list cannot mark it.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
    LAMIVEX_ANALYSIS_MODES(LAMIVEX_DECLARE_MODE_SETTER)
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#undef LAMIVEX_DECLARE_MODE_SETTER
    void setNoAutomaticMode();
    void setDefineAnimationMode();
    void setOandPMethodMode();
    void setPostImpactHiddenMode();
    void setModeByIndex(int aIdx);

    // Mode queries: whether that module is the active one.
#define LAMIVEX_DECLARE_MODE_QUERY(setName, queryName, id) bool is##queryName##Mode() const;
    LAMIVEX_ANALYSIS_MODES(LAMIVEX_DECLARE_MODE_QUERY)
#undef LAMIVEX_DECLARE_MODE_QUERY
    bool isNoAutomaticMode() const;
    bool isDefineAnimationMode() const
    {
        return fAutomaticMode == DEFINE_ANIMATION_MODE;
    }
    bool isPostImpactHiddenMode() const
    {
        return fAutomaticMode == POST_IMPACT_HIDDEN_MODE;
    }
    bool isOandPMethodMode() const
    {
        return fAutomaticMode == OandP_METHOD_MODE;
    }
    bool isScratchDimensionMode() const
    {
        return fAutomaticMode == SCRATCH_DIMENSIONING_MODE;
    }
    bool isStrelvoorStrelvoMode() const;
    bool isTembrikorTembrikMode();
    bool isCritLoadOrCritLoadMode() const
    {
        return isCritLoadMode();
    }
    bool isGlimvarOrGlimvarMode() const
    {
        return isGlimvarMode();
    }
    // Only the bare name "default.ini"; a full path never is.
    bool isNewProject() const
    {
        return projectinifilename == "default.ini";
    }
    TAUTOMATIC_MODES getAutomaticMode() const
    {
        return fAutomaticMode;
    }
    TAUTOMATIC_MODES getLastMode() const
    {
        return fLastMode;
    }
    TActiveModuleHandler* getModuleHandler() const
    {
        return fModuleHandler.get();
    }

    // The active module; the standard module when none is active, and a
    // null module when there is neither.
    IQVModulePtr getActualModule() const;
    std::shared_ptr<IConfig> getActualCalcPage() const;
    std::shared_ptr<ILoadPage> getActualLoadPage() const;
    std::shared_ptr<ILoadDot> getActualLoadDotPage() const;
    std::shared_ptr<IMaterial> getActualMatPage() const;
    std::shared_ptr<IGradient> getActualGradientPage() const;
    std::shared_ptr<IDefect> getActualDefectPage() const;
    std::shared_ptr<ICalcEModPage> getActualEModPage() const;
    std::shared_ptr<IEmodProfileCurves> getActualCurveInputPage() const;
    // The line graph of the result-view control; a null one without it.
    std::shared_ptr<ILineGraph> getActualLineGraph() const;
    // The actual module's load page part factory, else the standard
    // module's, else this edition's.
    std::shared_ptr<ILoadPagePartFactory> getActualLoadPagePartFactory() const;

    void selectActualGradientPage()
    {
        getActualModule()->showGradientPage();
    }
    void selectActualMaterialPage()
    {
        getActualModule()->showMaterialPage();
    }
    void selectActualDefectPage()
    {
        getActualModule()->showDefectPage();
    }
    void selectActualDatabasePage()
    {
        getActualModule()->showDatabasePage();
    }
    void selectNextPageAfterMaterialPage(TSender aSender);
    void selectNextPageAfterLoadPage(TSender aSender);
    void selectNextPageAfterEModFitPage(TSender aSender);
    int getActualTabIndex() const
    {
        return getActualModule()->getActualPageIndex();
    }
    void setActualTabIndex(int aIndex)
    {
        getActualModule()->setActivePageIndex(aIndex);
    }
    void BringActualModuleToFront()
    {
        getActualModule()->bringModuleToFront();
    }
    void closeActualModule()
    {
        getActualModule()->closeModule();
    }
    // Clears the error state first.
    bool afterProjectWasLoaded();
    bool correctProjectFileForActualModule(IOrvikIniFile& aIniLoad);
    void clickActualConfigButton();

    // Forwarded to the module control; nothing happens without one.
    void init(const TInitModuleControl& aInit);
    void setStandardModule(IQVStandardModulePtr aStdModule);
    void disableInputButtons();
    void enableInputButtons();
    void fillAllComboBoxes();
    void resetAllModulesBeforeLoad();
    void SetPicturePathToAllModules(const std::string& aPath);
    // Adds the open project to the recent projects, then rebuilds the menus.
    void updateMenus(int aMaxProjects, const IModuleOpenerPtr& aModuleOpener);

    // Styles the existing buttons in the order mat, load, calc, efit,
    // Tembrik, overview, indent check.
    void highlightButtons(const TFCRecord& aFcr, bool aMatStyle, bool aLoadStyle, bool aCalcStyle,
                          bool aEfitStyle, bool aTembrikStyle, bool aOverviewStyle, bool aIndentCheckStyle);
    void disHighlightAllButtons(const TFCRecord& aFcr);
    void noActiveInput(const TFCRecord& aFcr);

    // Reads section "viewsettings"; a missing key answers false.
    void loadExtraWindowSettings(IOrvikIniFile& aIni);
    bool showGraph2DInExtraWindow() const
    {
        return fShowInWindow.graph2d;
    }
    bool showGraph3DInExtraWindow() const
    {
        return fShowInWindow.graph3d;
    }
    bool showLineGraphInExtraWindow() const
    {
        return fShowInWindow.linegraph;
    }
    bool showCompareGraphInExtraWindow() const
    {
        return fShowInWindow.compare;
    }
    bool showValueBrowserInExtraWindow() const
    {
        return fShowInWindow.valuebrowser;
    }
    bool showAnimationInExtraWindow() const
    {
        return fShowInWindow.animate;
    }

    std::string getProgramDirectory() const
    {
        return fProgramDirectory;
    }
    void setProgramDirectory(const std::string& aDir)
    {
        fProgramDirectory = aDir;
    }

    // Shows the animation panel's view in its window or on the tab that fits
    // the selected view; the panel stays only for an animation of several steps.
    void AniPageFlow(const INativeTabSheetPtr& aAni2DTab, const INativeTabSheetPtr& aAni3dTab,
                     const INativeTabSheetPtr& aAni3dTwoSideTab, const INativeTabSheetPtr& aAni3dThreeSideTab,
                     IAnimationPanel& aAniPanel, const TFCRecord& aFcr);
    void TembrikPageFlow(TSender aSender, const INativeTabSheetPtr& aTab, const TFCRecord& aFcr);
    void StrelvoRunAutomatic(ILoadPage& aLoadPage);
    void TembrikRunAutomatic(IMaterial& aMatPage);

    std::string projectinifilename = "default.ini";
    std::string mainIniFileName;
    bool showLoadPageTree = false;
    bool runAutomatic = true;

protected:
    IModuleControl* getModuleControl() const;
    void keepLastMode()
    {
        fLastMode = fAutomaticMode;
    }
    void activate(int aId);

private:
    TAUTOMATIC_MODES fAutomaticMode = NO_MODE;
    TAUTOMATIC_MODES fLastMode = NO_MODE;
    std::string fProgramDirectory;
    TExtraWindow fShowInWindow;
    std::shared_ptr<TActiveModuleHandler> fModuleHandler;
};

// The page flows: stop running animations, highlight the new page's button,
// show the page and guide a new project with a hint.
class TFlowControlBasic : public TAbstractFlowControl {
public:
    using TAbstractFlowControl::TAbstractFlowControl;
    void LoadPageFlow(const IQVStandardModulePtr& aStdModule, const INativeTabSheetPtr& aLoadPageTab,
                      const INativeTabSheetPtr& aLoadPageTreeTab, const TFCRecord& aFcr,
                      TSender aSender) override;
    void MaterialPageFlow(const IQVStandardModulePtr& aStdModule, const INativeTabSheetPtr& aMaterialTab,
                          const TFCRecord& aFcr, TSender aSender) override;
    void EModFitPageFlow(const IQVStandardModulePtr& aStdModule, const INativeTabSheetPtr& aTab,
                         const TFCRecord& aFcr, TSender aSender) override;
    void CalcPageFlow(const IQVStandardModulePtr& aStdModule, const INativeTabSheetPtr& aCalcPageTab,
                      const TFCRecord& aFcr, TSender aSender) override;
    void OPResultsPageFlow(const INativeTabSheetPtr& aTab, const TFCRecord& aFcr) override;
    virtual void showTabSheet(const INativeTabSheetPtr&) {}

    std::shared_ptr<IStrelvoResult> getActualStrelvoResultPage() const;
    std::shared_ptr<IAnimationPanel> getActualAnimationPanel() const;
    void disableActualAnimationTimer() const;

private:
    void leaveOldPage(const IQVStandardModulePtr& aStdModule) const;
    void stopAnimationsOfTembrik();
};

// The flow control the kernel creates: the load page starts as its tree
// page, and the automatic run is asked of the switches and settings.
class TFlowControl : public TFlowControlBasic {
public:
    explicit TFlowControl(std::shared_ptr<TActiveModuleHandler> aModuleHandler, bool aInitMainIniFile = true);
    // The ask-run-automatic dialog of this edition calls neither answer.
    bool userChoosedRunAutomatic() override;
    bool isRunAutomaticWanted() override;
    bool isAskAutomaticWanted() override;
    void showTabSheet(const INativeTabSheetPtr& aTab) override;
};

class IAskRunAutomaticDlg {
public:
    virtual ~IAskRunAutomaticDlg() = default;
    virtual void showModal(std::function<void()> aOkProc, std::function<void()> aCancelProc) = 0;
};
std::shared_ptr<IAskRunAutomaticDlg> createNullAskRunAutomaticDlg();

// The kernel's flow control. Before a kernel exists: one shared stand-alone
// flow control without module handler, made without touching the disk; it
// answers as if no module were active.
TAbstractFlowControl* getFlowControl();

#define LAMIVEX_DECLARE_FREE_MODE_QUERY(setName, queryName, id) bool is##queryName##Mode();
LAMIVEX_ANALYSIS_MODES(LAMIVEX_DECLARE_FREE_MODE_QUERY)
#undef LAMIVEX_DECLARE_FREE_MODE_QUERY
bool isNoAutomaticMode();
bool isDefineAnimationMode();
bool isPostImpactHiddenMode();
bool isNewProject();
bool isStrelvoModeOrStrelvo();
bool isTembrikOrSACMode();
bool isGlimvarOrGlimvarMode();
std::shared_ptr<ILoadPage> getActualLoadPage();
std::shared_ptr<ILoadPage> getActualLoadPageCopy();
std::shared_ptr<IConfig> getActualCalcPage();
std::shared_ptr<IMaterial> getActualMaterialPage();
std::shared_ptr<IGradient> getActualGradientPage();
std::shared_ptr<ILineGraph> getActualLineGraph();
std::shared_ptr<ILoadPagePartFactory> getActualLoadPagePartFactory();
bool showGraph2DInExtraWindow();
bool showGraph3DInExtraWindow();
bool showLineGraphInExtraWindow();
bool showCompareGraphInExtraWindow();
bool showValueBrowserInExtraWindow();
bool showAnimationInExtraWindow();

// The project's mode queries answered by the flow control.
void installProjectModeQueries();

} // namespace lamivex
