// The workflow control, the guided page flows and the global mode queries.

#include "app/modules/FlowControl.h"

#include "app/widgets/MessageDialog.h"
#include "data/curves/TembrikCurve.h"

#include "app/application/DefineControl.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/Kernel.h"
#include "app/modules/LoadPagePartFactory.h"
#include "app/modules/ModuleUsage.h"
#include "app/modules/NullPages.h"
#include "app/services/DirectoryAccess.h"
#include "app/services/VersionDetail.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "core/params/ParamServices.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/QVProject.h"
#include "persistence/RecentProjects.h"
#include "persistence/SettingsInterfaces.h"
#include "persistence/ini/OrvikIniFile.h"

namespace lamivex {

namespace {

// Decides which module and pages the program works with and runs the steps needed when the user
// moves from one page to another. The mode setters switch the active module through the module
// handler, the getActual functions turn that module into pages, and the page flows stop running
// animations, switch the tab, restyle the buttons and then act on the sender. Absent modules and
// pages are mostly replaced by null objects, so callers can chain calls. The free functions at the
// end forward to the flow control of the kernel or, without one, to an inert stand-alone object
// kept in this state. The animation and hint functions stored here have to be set before a flow
// can use them; until then fallbacks apply.
struct TFlowState {
    TAnimationInputAccess animationInput;
    THintShower hintShower;
    std::unique_ptr<TAbstractFlowControl> standalone;
};

TFlowState& flowState()
{
    // Asked from the program context on each call rather than cached in a static, so the state
    // belongs to the context that is current at that moment.
    return programContext().state<TFlowState>();
}

// The replacement is passed as a function, not as an object, so a null object is built only when
// the page is really absent. Each such call builds a new one, so nothing written to it is found
// again by the next caller.
template <class T> std::shared_ptr<T> orNull(std::shared_ptr<T> aPage, std::shared_ptr<T> (*aNull)())
{
    return aPage ? aPage : aNull();
}

std::shared_ptr<IConfig> nullConfig()
{
    return std::make_shared<TNullConfig>();
}
std::shared_ptr<ILoadPage> nullLoadPage()
{
    return std::make_shared<TNullLoadPage>();
}
std::shared_ptr<IMaterial> nullMaterial()
{
    return std::make_shared<TNullMaterial>();
}
std::shared_ptr<ICalcEModPage> nullEmodPage()
{
    return std::make_shared<TNullCalcEmodPage>();
}
std::shared_ptr<IEmodProfileCurves> nullCurves()
{
    return std::make_shared<TNullEmodProfileCurves>();
}
std::shared_ptr<IStrelvoResult> nullStrelvoResult()
{
    return std::make_shared<TNullStrelvoResult>();
}

std::shared_ptr<IAnimationPanel> animationPanelOf(const IQVModulePtr& aModule)
{
    // The dynamic_cast yields null both for an empty module pointer and for a module that does not
    // implement the animation interface, so callers have one case to check.
    auto* m = dynamic_cast<IQVModuleWithAnimation*>(aModule.get());
    return m ? m->getAnimationPanel() : nullptr;
}

void stopAnimationPanelOf(const IQVModulePtr& aModule)
{
    if (auto panel = animationPanelOf(aModule))
        panel->disableTimerAndHide();
}

// The fold style marks the button of the page being shown and the standard style marks the rest.
// Buttons may be absent from a record and are then skipped.
void styleButton(const INativeButtonPtr& aButton, bool aFold)
{
    if (!aButton)
        return;
    if (aFold)
        aButton->setFoldStyle();
    else
        aButton->setStandardStyle();
}

// Calls neither callback, so the caller keeps the answer it had set before opening the dialog.
class TNullAskRunAutomaticDlg : public IAskRunAutomaticDlg {
public:
    void showModal(std::function<void()>, std::function<void()>) override {}
};

// Lets code that knows only IProjectModeQueries ask for the current mode. The lamivex:: prefix is
// needed: without it each name would find the member itself and the call would recurse without
// end.
class TFlowControlModeQueries : public IProjectModeQueries {
public:
    bool isFitLayerHeightMode() override { return lamivex::isFitLayerHeightMode(); }
    bool isEmodProfileMode() override { return lamivex::isEmodProfileMode(); }
    bool isTembrikOrSACMode() override { return lamivex::isTembrikOrSACMode(); }
    bool isStrelvoModeOrStrelvo() override { return lamivex::isStrelvoModeOrStrelvo(); }
};

} // namespace

// --- services of the flows ------------------------------------------------------

void setAnimationInputAccess(TAnimationInputAccess aAccess)
{
    // Replaces the whole set of functions at once; a function left empty in aAccess becomes unset
    // even if an earlier call had supplied it.
    flowState().animationInput = std::move(aAccess);
}

std::shared_ptr<IAnimationInputPage> getStandardAniInputPage()
{
    const auto& f = flowState().animationInput.standardPage;
    // An unset function and a function that returns null are treated alike: both lead to the null
    // page, so callers use the result without a check.
    auto page = f ? f() : nullptr;
    return page ? page : createNullAnimationInputPage();
}

std::shared_ptr<IAnimationInputPage> getActiveAniInputPage()
{
    const auto& f = flowState().animationInput.activePage;
    auto page = f ? f() : nullptr;
    // Falls back in two steps: active page, then standard page, then the null page made by
    // getStandardAniInputPage.
    return page ? page : getStandardAniInputPage();
}

bool animationHasSeveralSteps()
{
    const auto& f = flowState().animationInput.animationHasSeveralSteps;
    // Without an installed function the animation counts as single-step, which makes AniPageFlow
    // close the step panel.
    return f && f();
}

void setSuppressibleMessageShower(THintShower aShower)
{
    flowState().hintShower = std::move(aShower);
}

void showFlowHint(const std::string& aText, int aMessageKey)
{
    // An installed shower takes over completely; the standard suppressible message appears only
    // when none is set. The key goes along in both cases so that the receiver can tell the hints
    // apart.
    if (const auto& shower = flowState().hintShower)
        shower(aText, aMessageKey);
    else
        showSuppressibleMessage(aText, aMessageKey);
}

std::string getFlowHintText(int aMessageKey)
{
    // The keys are shared with the page flows: CalcPageFlow uses 6, LoadPageFlow 9,
    // MaterialPageFlow 16 and 21. A new hint needs its text here, since an unknown key gives an
    // empty string that would still be passed on for display.
    switch (aMessageKey) {
    case 6:
        return "Please, define the dimensions and resolutions of the section being calculated. Start the "
               "calculation by clicking the 'animate' button.";
    case 9:
        return "Now define the indenter geometry and the maximum load.\n\rThen press 'calculate now' and "
               "'OK'.";
    case 16:
        return "Secondly, set the material properties of your sample.";
    case 21:
        return "Now, set the material properties of your sample and proceed with 'OK'.";
    default:
        return std::string();
    }
}

static void showFlowHint(int aMessageKey)
{
    showFlowHint(getFlowHintText(aMessageKey), aMessageKey);
}

std::shared_ptr<IAskRunAutomaticDlg> createNullAskRunAutomaticDlg()
{
    return std::make_shared<TNullAskRunAutomaticDlg>();
}

// --- TAbstractFlowControl -------------------------------------------------------

TAbstractFlowControl::TAbstractFlowControl(std::shared_ptr<TActiveModuleHandler> aModuleHandler,
                                           bool aInitMainIniFile)
    : fModuleHandler(std::move(aModuleHandler))
{
    // The stand-alone flow control passes false here and so leaves the main ini file name
    // untouched.
    if (aInitMainIniFile)
        mainIniFileName = initMainIniFileName();
}

bool TAbstractFlowControl::isTembrik()
{
    // The qualification selects the free function; the plain name would call this member again.
    return lamivex::isTembrik();
}

void TAbstractFlowControl::activate(int aId)
{
    if (fModuleHandler)
        fModuleHandler->setActiveModule(aId);
}

// Without a module handler (the stand-alone flow control) the setters change
// nothing, so that it stays inert for every caller.
#define LAMIVEX_DEFINE_MODE_SETTER(setName, queryName, id)                                                   \
    void TAbstractFlowControl::set##setName##Mode()                                                          \
    {                                                                                                        \
        if (!fModuleHandler)                                                                                 \
            return;                                                                                          \
        keepLastMode();                                                                                      \
        activate(id);                                                                                        \
    }
// Generates one setter for each entry of the mode list. keepLastMode has to run before activate,
// because afterwards the module being left is no longer the active one.
LAMIVEX_ANALYSIS_MODES(LAMIVEX_DEFINE_MODE_SETTER)
#undef LAMIVEX_DEFINE_MODE_SETTER

void TAbstractFlowControl::setNoAutomaticMode()
{
    if (!fModuleHandler)
        return;
    keepLastMode();
    // Clears the extra mode as well as activating the standard module. Otherwise a mode such as
    // DEFINE_ANIMATION_MODE, which lives in fAutomaticMode and not in the module handler, would
    // outlast the return to standard.
    fAutomaticMode = NO_MODE;
    activate(kStandardModuleId);
}

void TAbstractFlowControl::setDefineAnimationMode()
{
    if (!fModuleHandler)
        return;
    keepLastMode();
    // Sets only the extra mode and activates no module, so the module queries go on answering for
    // the module that was active before. The page getters check this mode first for that reason.
    fAutomaticMode = DEFINE_ANIMATION_MODE;
}

void TAbstractFlowControl::setOandPMethodMode()
{
    if (!fModuleHandler)
        return;
    keepLastMode();
    fAutomaticMode = OandP_METHOD_MODE;
}

void TAbstractFlowControl::setPostImpactHiddenMode()
{
    if (!fModuleHandler)
        return;
    keepLastMode();
    // Needs both parts: the extra mode tells the hidden variant apart from the plain mode of the
    // same module, which activate then selects.
    fAutomaticMode = POST_IMPACT_HIDDEN_MODE;
    activate(kPostImpactModuleId);
}

// Takes a module id, not a position in a list: the value goes unchanged to the module handler.
void TAbstractFlowControl::setModeByIndex(int aIdx)
{
    if (!fModuleHandler)
        return;
    keepLastMode();
    activate(aIdx);
}

// Without a module handler no module is active.
#define LAMIVEX_DEFINE_MODE_QUERY(setName, queryName, id)                                                    \
    bool TAbstractFlowControl::is##queryName##Mode() const                                                   \
    {                                                                                                        \
        return fModuleHandler && fModuleHandler->isActiveModule(id);                                         \
    }
// Generates the member queries from the same list as the setters, so a mode added to the list gets
// both. The answer depends on the active module alone, not on fAutomaticMode.
LAMIVEX_ANALYSIS_MODES(LAMIVEX_DEFINE_MODE_QUERY)
#undef LAMIVEX_DEFINE_MODE_QUERY

bool TAbstractFlowControl::isNoAutomaticMode() const
{
    // Without a handler this is true while the generated queries are false, so the stand-alone
    // flow control reports the standard mode.
    return !fModuleHandler || fModuleHandler->isActiveModule(kStandardModuleId);
}

bool TAbstractFlowControl::isStrelvoorStrelvoMode() const
{
    // True either when the whole program runs as Strelvo or when only the Strelvo module is
    // active; the page flows treat the two cases differently in places.
    return lamivex::isStrelvo() || isStrelvoMode();
}

bool TAbstractFlowControl::isTembrikorTembrikMode()
{
    return isTembrik() || isTembrikMode();
}

IModuleControl* TAbstractFlowControl::getModuleControl() const
{
    // The pointer does not pass ownership and may be null. The forwarding methods below check it
    // and do nothing in that case.
    return getModulesControl().get();
}

// Tries the active module, then the standard module, then a fresh null module. The result is
// therefore never null, and the page getters rely on this when they call into it unchecked.
IQVModulePtr TAbstractFlowControl::getActualModule() const
{
    IQVModulePtr module = fModuleHandler ? fModuleHandler->getActiveModule() : nullptr;
    if (!module)
        module = getStandardModule();
    if (!module)
        module = std::make_shared<TNullQVStandardModule>();
    return module;
}

std::shared_ptr<IConfig> TAbstractFlowControl::getActualCalcPage() const
{
    // While an animation is being defined there is no calculation page to act on, so callers get a
    // null page even if the active module has one.
    if (isDefineAnimationMode())
        return std::make_shared<TNullConfig>();
    return orNull(getActualModule()->getCalcPage(), &nullConfig);
}

std::shared_ptr<ILoadPage> TAbstractFlowControl::getActualLoadPage() const
{
    // In this mode the load page comes from the standard animation input, not from the active
    // module.
    if (isDefineAnimationMode())
        return orNull(getStandardAniInputPage()->getLoadPage(), &nullLoadPage);
    return orNull(getActualModule()->getLoadPage(), &nullLoadPage);
}

std::shared_ptr<ILoadDot> TAbstractFlowControl::getActualLoadDotPage() const
{
    // The presence of this module decides, not whether it is active, and it goes before the
    // animation mode. Unlike the other page getters this one can return null, so callers must
    // check the result as LoadPageFlow does.
    if (fModuleHandler && fModuleHandler->hasModule(kModule29Id)) {
        auto lp = fModuleHandler->getModule(kModule29Id)->getLoadPage();
        return lp ? lp->getLoadDotPage() : nullptr;
    }
    if (isDefineAnimationMode())
        return getStandardAniInputPage()->getLoadDotPage();
    return getActualLoadPage()->getLoadDotPage();
}

std::shared_ptr<IMaterial> TAbstractFlowControl::getActualMatPage() const
{
    return orNull(getActualModule()->getMaterialPage(), &nullMaterial);
}

std::shared_ptr<IGradient> TAbstractFlowControl::getActualGradientPage() const
{
    return orNull(getActualModule()->getGradientPage(), &createNullGradient);
}

std::shared_ptr<IDefect> TAbstractFlowControl::getActualDefectPage() const
{
    return orNull(getActualModule()->getDefectPage(), &createNullDefect);
}

std::shared_ptr<ICalcEModPage> TAbstractFlowControl::getActualEModPage() const
{
    return orNull(getActualModule()->getEmodPage(), &nullEmodPage);
}

std::shared_ptr<IEmodProfileCurves> TAbstractFlowControl::getActualCurveInputPage() const
{
    return orNull(getActualModule()->getCurveInputPage(), &nullCurves);
}

std::shared_ptr<ILineGraph> TAbstractFlowControl::getActualLineGraph() const
{
    // Both the view control and its line graph may be absent; either case ends in the null graph.
    if (std::shared_ptr<IResultViewControl> views = getResultViewControl())
        if (std::shared_ptr<ILineGraph> graph = views->getLineGraphView())
            return graph;
    return createNullLineGraph();
}

std::shared_ptr<ILoadPagePartFactory> TAbstractFlowControl::getActualLoadPagePartFactory() const
{
    // A module's own factory wins over that of the standard module, and the viewer factory is the
    // last resort. With no modules loaded the result is still usable.
    if (std::shared_ptr<ILoadPagePartFactory> own = getActualModule()->getLoadPagePartFactory())
        return own;
    if (IQVStandardModulePtr standard = getStandardModule())
        if (std::shared_ptr<ILoadPagePartFactory> main = standard->getLoadPagePartFactory())
            return main;
    return std::make_shared<TLoadPagePartFactoryQVViewer>();
}

void TAbstractFlowControl::selectNextPageAfterMaterialPage(TSender aSender)
{
    // A module without a flow handler has no following page, so the current one stays. The same
    // holds for the two methods below.
    if (auto h = getActualModule()->getFlowHandler())
        h->selectPageAfterMaterialPage(aSender);
}

void TAbstractFlowControl::selectNextPageAfterLoadPage(TSender aSender)
{
    if (auto h = getActualModule()->getFlowHandler())
        h->selectPageAfterLoadPage(aSender);
}

void TAbstractFlowControl::selectNextPageAfterEModFitPage(TSender aSender)
{
    if (auto h = getActualModule()->getFlowHandler())
        h->selectPageAfterEModFitPage(aSender);
}

bool TAbstractFlowControl::afterProjectWasLoaded()
{
    // Has to come before the module's own step: called afterwards, it would wipe an error state
    // set during that step.
    resetErrorState();
    return getActualModule()->afterProjectWasLoaded();
}

bool TAbstractFlowControl::correctProjectFileForActualModule(IOrvikIniFile& aIniLoad)
{
    // The default project is accepted for every module without asking it. The match is exact, so a
    // name with a path in front of it is checked by the module like any other project.
    if (aIniLoad.getFileName() == "default.ini")
        return true;
    return getActualModule()->wasCorrectProjectFile(aIniLoad);
}

void TAbstractFlowControl::clickActualConfigButton()
{
    // Acts only in the standard and Strelvo modes; in every other mode the call has no effect.
    if (isNoAutomaticMode()) {
        if (auto stdModule = getStandardModule())
            stdModule->clickCalcPageButton();
    } else if (isStrelvoMode()) {
        if (auto strelvo = getStrelvoModule())
            strelvo->clickCalcPageButton();
    }
}

void TAbstractFlowControl::init(const TInitModuleControl& aInit)
{
    if (IModuleControl* mc = getModuleControl())
        mc->initModuleList(aInit);
}

void TAbstractFlowControl::setStandardModule(IQVStandardModulePtr aStdModule)
{
    if (IModuleControl* mc = getModuleControl())
        mc->setStandardModule(std::move(aStdModule));
}

void TAbstractFlowControl::disableInputButtons()
{
    if (IModuleControl* mc = getModuleControl())
        mc->disableInputButtons();
}

void TAbstractFlowControl::enableInputButtons()
{
    if (IModuleControl* mc = getModuleControl())
        mc->enableInputButtons();
}

void TAbstractFlowControl::fillAllComboBoxes()
{
    if (IModuleControl* mc = getModuleControl())
        mc->fillAllComboBoxes();
}

void TAbstractFlowControl::resetAllModulesBeforeLoad()
{
    if (IModuleControl* mc = getModuleControl())
        mc->resetAllModulesBeforeLoad();
}

void TAbstractFlowControl::SetPicturePathToAllModules(const std::string& aPath)
{
    if (IModuleControl* mc = getModuleControl())
        mc->setPicturePathToAllModules(aPath);
}

void TAbstractFlowControl::updateMenus(int aMaxProjects, const IModuleOpenerPtr& aModuleOpener)
{
    // Without project management the module menus are left alone too, not just the list of recent
    // projects.
    if (noProjectManagement())
        return;
    if (TRecentProjects* recent = getRecentProjects())
        recent->addProject(projectinifilename, aMaxProjects);
    if (IModuleControl* mc = getModuleControl())
        mc->updateMenus(aModuleOpener);
}

// The flags follow the order material, load, calculation, fit, Tembrik, overview, indent check.
// All seven buttons are restyled on each call, so a false flag actively removes an earlier
// highlight.
void TAbstractFlowControl::highlightButtons(const TFCRecord& aFcr, bool aMatStyle, bool aLoadStyle,
                                            bool aCalcStyle, bool aEfitStyle, bool aTembrikStyle,
                                            bool aOverviewStyle, bool aIndentCheckStyle)
{
    styleButton(aFcr.matButton, aMatStyle);
    styleButton(aFcr.loadButton, aLoadStyle);
    styleButton(aFcr.calcButton, aCalcStyle);
    styleButton(aFcr.efitButton, aEfitStyle);
    styleButton(aFcr.tembrikButton, aTembrikStyle);
    styleButton(aFcr.overviewButton, aOverviewStyle);
    styleButton(aFcr.indentCheckButton, aIndentCheckStyle);
}

void TAbstractFlowControl::disHighlightAllButtons(const TFCRecord& aFcr)
{
    highlightButtons(aFcr, false, false, false, false, false, false, false);
}

void TAbstractFlowControl::noActiveInput(const TFCRecord& aFcr)
{
    highlightButtons(aFcr, false, false, false, false, false, false, false);
}

void TAbstractFlowControl::loadExtraWindowSettings(IOrvikIniFile& aIni)
{
    // The section must be chosen first because the reads below name only their key. A missing key
    // counts as false.
    aIni.setActiveSection("viewsettings");
    fShowInWindow.linegraph = aIni.readBooleanValue("linegraph", false);
    fShowInWindow.graph2d = aIni.readBooleanValue("2dgraph", false);
    fShowInWindow.graph3d = aIni.readBooleanValue("3dgraph", false);
    fShowInWindow.valuebrowser = aIni.readBooleanValue("valuebrowser", false);
    fShowInWindow.animate = aIni.readBooleanValue("animation", false);
    fShowInWindow.compare = aIni.readBooleanValue("comparison", false);
    fShowInWindow.oandp = aIni.readBooleanValue("oandpresults", false);
}

void TAbstractFlowControl::AniPageFlow(const INativeTabSheetPtr& aAni2DTab,
                                       const INativeTabSheetPtr& aAni3dTab,
                                       const INativeTabSheetPtr& aAni3dTwoSideTab,
                                       const INativeTabSheetPtr& aAni3dThreeSideTab,
                                       IAnimationPanel& aAniPanel, const TFCRecord& aFcr)
{
    noActiveInput(aFcr);
    // The resize comes before either way of showing the view, so that it applies to the separate
    // window and to the tab alike.
    if (aAniPanel.is2DSelected())
        aAniPanel.resize2DView();
    if (showAnimationInExtraWindow()) {
        if (aAniPanel.is2DSelected())
            aAniPanel.show2DView();
        else
            aAniPanel.show3DView();
    } else {
        // The three-side tab is the default when none of the other three views is selected. Only
        // the tab differs; the page index is always set on the active module.
        const INativeTabSheetPtr& tab = aAniPanel.is2DSelected()          ? aAni2DTab
                                        : aAniPanel.is3DSelected()        ? aAni3dTab
                                        : aAniPanel.is3DTwoSideSelected() ? aAni3dTwoSideTab
                                                                          : aAni3dThreeSideTab;
        if (tab)
            getActualModule()->setActivePageIndex(tab->getPageIndex());
    }
    // Both conditions are needed: with several steps allowed but a count of 1, the panel is closed
    // because there is nothing to step through.
    if (animationHasSeveralSteps() && aAniPanel.getAniStepCount() > 1)
        aAniPanel.showPanel();
    else
        aAniPanel.closePanel();
}

void TAbstractFlowControl::TembrikPageFlow(TSender aSender, const INativeTabSheetPtr& aTab,
                                           const TFCRecord& aFcr)
{
    // The real work is done by the function given to setAnimationInputAccess; until one is set,
    // the call does nothing.
    if (const auto& flow = flowState().animationInput.showAniInputPage)
        flow(*this, aSender, aTab, aFcr);
}

void TAbstractFlowControl::StrelvoRunAutomatic(ILoadPage& aLoadPage)
{
    logDebug("starte automatischen Strelvo Ablauf");
    // The general wish to run wins without a question. Otherwise the user is asked only if asking
    // is enabled and the input graph has data. For example, run false, ask true and an empty graph
    // give false with no dialog.
    runAutomatic = isRunAutomaticWanted();
    if (runAutomatic) {
        aLoadPage.runStrelvoAutomatic();
    } else if (!isAskAutomaticWanted() || aLoadPage.isEmptyInputGraph()) {
        runAutomatic = false;
    } else {
        runAutomatic = userChoosedRunAutomatic();
        if (runAutomatic)
            aLoadPage.runStrelvoAutomatic();
    }
}

void TAbstractFlowControl::TembrikRunAutomatic(IMaterial& aMatPage)
{
    runAutomatic = isRunAutomaticWanted();
    // Here the question overrides the setting, unlike in StrelvoRunAutomatic: run true and ask
    // true with the answer no ends in no run. The null sender passed to clickOKButton marks a
    // click made by the program.
    if (isAskAutomaticWanted())
        runAutomatic = userChoosedRunAutomatic();
    if (runAutomatic)
        aMatPage.clickOKButton(nullptr);
}

// --- TFlowControlBasic ----------------------------------------------------------

std::shared_ptr<IStrelvoResult> TFlowControlBasic::getActualStrelvoResultPage() const
{
    // Declared with the common base type so that the branches can assign different module types. A
    // mode whose module is absent gives the null result page, not that of the standard module.
    IQVModulePtr module;
    if (isStrelvoMode())
        module = getStrelvoModule();
    else if (isStrelvoSeriesMode())
        module = getStrelvoSeriesModule();
    else if (isCalotteMode())
        module = getCalotteModule();
    else
        module = getStandardModule();
    return module ? orNull(module->getStrelvoResultPage(), &nullStrelvoResult) : nullStrelvoResult();
}

std::shared_ptr<IAnimationPanel> TFlowControlBasic::getActualAnimationPanel() const
{
    // Starts from the standard module's panel and replaces it only if the module of the current
    // mode has one of its own. A mode module without a panel thus leaves the standard panel in
    // use.
    auto stdModule = getStandardModule();
    std::shared_ptr<IAnimationPanel> panel = stdModule ? stdModule->getAnimationPanel() : nullptr;
    if (isTembrikMode())
        if (auto p = animationPanelOf(getTembrikModule()))
            panel = p;
    if (isStrelvoLateralMode())
        if (auto p = animationPanelOf(getStrelvoLateralModule()))
            panel = p;
    if (isStrelvoMode())
        if (auto p = animationPanelOf(getStrelvoModule()))
            panel = p;
    return panel ? panel : createNullAnimationPanel();
}

void TFlowControlBasic::disableActualAnimationTimer() const
{
    getActualAnimationPanel()->disableTimerAndHide();
}

// Called by the load, material, fit and calculation flows before they show their tab, so that no
// animation timer keeps running behind the new page.
void TFlowControlBasic::leaveOldPage(const IQVStandardModulePtr& aStdModule) const
{
    if (aStdModule)
        aStdModule->redrawDeactivatedViewImages();
    disableActualAnimationTimer();
}

void TFlowControlBasic::stopAnimationsOfTembrik()
{
    // The module and the program variant are checked separately, since each has its own source of
    // animation: the module its panel, the variant the standard input page.
    if (isTembrikModuleUsed())
        stopAnimationPanelOf(getTembrikModule());
    if (isTembrik())
        getStandardAniInputPage()->disableTimer();
}

void TFlowControlBasic::LoadPageFlow(const IQVStandardModulePtr& aStdModule,
                                     const INativeTabSheetPtr& aLoadPageTab,
                                     const INativeTabSheetPtr& aLoadPageTreeTab, const TFCRecord& aFcr,
                                     TSender aSender)
{
    logDebug("showing loadpage");
    // The tree view exists only for the standard mode. The flag outlives this call and nothing
    // here sets it back, so after one visit in another mode the plain load page is also shown
    // later.
    if (!isNoAutomaticMode())
        showLoadPageTree = false;
    leaveOldPage(aStdModule);
    if (isTembrikMode())
        getActiveAniInputPage()->disableTimer();
    stopAnimationsOfTembrik();
    disHighlightAllButtons(aFcr);
    styleButton(aFcr.loadButton, true);
    if (aStdModule && aStdModule->noLoadPageTree())
        showLoadPageTree = false;
    // Leaves early: the indenter view, the load dots, the hint and the calculation below concern
    // only the plain load page.
    if (showLoadPageTree) {
        showTabSheet(aLoadPageTreeTab);
        return;
    }
    showTabSheet(aLoadPageTab);
    auto loadPage = getActualLoadPage();
    loadPage->updateIndenterKindView();
    if (loadPage->isLoadDotView() && !isStrelvoMode())
        if (auto dots = getActualLoadDotPage())
            dots->refreshPage();
    if (isScratchAnimationMode()) {
        // The hint needs the material page's go button as sender and a new project. If the program
        // is not running as Tembrik, it also needs Tembrik mode and no load in progress, so that
        // opening a project does not raise it.
        bool hint = getActualMatPage()->isGoButton(aSender) && isNewProject();
        if (!isTembrik())
            hint = hint && isTembrikMode() && !loadPage->isDuringLoad();
        if (hint)
            showFlowHint(9);
        // Runs with or without the hint, so the values are updated however the page was reached.
        loadPage->calcCnAndAForTembrik(aSender);
    }
}

void TFlowControlBasic::MaterialPageFlow(const IQVStandardModulePtr& aStdModule,
                                         const INativeTabSheetPtr& aMaterialTab, const TFCRecord& aFcr,
                                         TSender aSender)
{
    logDebug("show material page");
    leaveOldPage(aStdModule);
    if (isTembrikorTembrikMode())
        getActiveAniInputPage()->disableTimer();
    stopAnimationsOfTembrik();
    showTabSheet(aMaterialTab);
    disHighlightAllButtons(aFcr);
    styleButton(aFcr.matButton, true);
    // A null sender means that the program itself opened the page, and the page is then confirmed
    // at once. The return keeps the hints for the Strelvo modes out of this variant.
    if (lamivex::isStrelvo()) {
        if (!aSender)
            getActualMatPage()->clickOKButton(nullptr);
        return;
    }
    // The same automatic confirmation when only the module is active. The two hints below need a
    // real sender, so an automatic pass never shows them.
    if (!aSender && isStrelvoMode())
        getActualMatPage()->clickOKButton(nullptr);
    if (aSender && isStrelvoMode() && isNewProject())
        showFlowHint(16);
    if (aSender && isStrelvoLateralMode() && isNewProject())
        showFlowHint(21);
}

void TFlowControlBasic::EModFitPageFlow(const IQVStandardModulePtr& aStdModule,
                                        const INativeTabSheetPtr& aTab, const TFCRecord& aFcr,
                                        TSender aSender)
{
    leaveOldPage(aStdModule);
    disHighlightAllButtons(aFcr);
    styleButton(aFcr.efitButton, true);
    showTabSheet(aTab);
    auto fitPage = getActualEModPage();
    fitPage->positionLoadPagePanel();
    // How the form is set up depends on sender and mode. A null sender in neither special mode
    // gives SetupForm(nullptr, true); a sender that is not the go button gives false as second
    // argument.
    if (!aSender && !isEmodProfileMode() && !isFitLayerHeightMode())
        fitPage->SetupForm(nullptr, true);
    if (getActualMatPage()->isGoButton(aSender))
        fitPage->SetupForm(aSender, true);
    else if (aSender)
        fitPage->SetupForm(aSender, false);
    // Opened by the program in profile mode, the page is reset instead; the first SetupForm call
    // above leaves this mode out.
    if (isEmodProfileMode() && !aSender)
        fitPage->clickResetButton();
    // Comes last on purpose of the order: in this mode a sender other than the go button first
    // causes a call with false, and this one then ends with true.
    if (isFitLayerHeightMode())
        fitPage->SetupForm(aSender, true);
}

void TFlowControlBasic::CalcPageFlow(const IQVStandardModulePtr& aStdModule,
                                     const INativeTabSheetPtr& aCalcPageTab, const TFCRecord& aFcr,
                                     TSender aSender)
{
    leaveOldPage(aStdModule);
    showTabSheet(aCalcPageTab);
    disHighlightAllButtons(aFcr);
    styleButton(aFcr.calcButton, true);
    // Outside these modes showing the tab and marking the button is all that happens.
    if (isTembrikMode() || isTembrik() || isSACMode()) {
        auto aniPage = getActiveAniInputPage();
        aniPage->disableTimer();
        if (aniPage->senderIsOKButton(aSender) && isNewProject())
            showFlowHint(6);
        auto calcPage = getActualCalcPage();
        calcPage->enableCalculationButtons();
        // With a null sender the animation starts by itself. The input page's timer has been
        // stopped and the buttons enabled by then.
        if (!aSender)
            calcPage->startAnimationByButton();
    }
    // The wear and critical-load pages belong to modules this edition lacks.
}

void TFlowControlBasic::OPResultsPageFlow(const INativeTabSheetPtr& aTab, const TFCRecord& aFcr)
{
    auto resultPage = getActualStrelvoResultPage();
    // Updated before the window or tab is chosen, so both show current results.
    resultPage->updateForm();
    disHighlightAllButtons(aFcr);
    if (showStrelvoResultsInExtraWindow())
        resultPage->showPage();
    else
        showTabSheet(aTab);
}

// --- TFlowControl ---------------------------------------------------------------

TFlowControl::TFlowControl(std::shared_ptr<TActiveModuleHandler> aModuleHandler, bool aInitMainIniFile)
    : TFlowControlBasic(std::move(aModuleHandler), aInitMainIniFile)
{
    showLoadPageTree = true;
}

bool TFlowControl::userChoosedRunAutomatic()
{
    bool answer = false;
    // The callbacks write to a local variable by reference, so they must run before showModal
    // returns. If neither runs, the answer stays false.
    createNullAskRunAutomaticDlg()->showModal([&answer] { answer = true; }, [&answer] { answer = false; });
    return answer;
}

bool TFlowControl::isRunAutomaticWanted()
{
    // When noAutomaticRun() holds, this gives true and isAskAutomaticWanted false, so both run
    // methods proceed without a question. Missing settings count as false in both.
    if (noAutomaticRun())
        return true;
    auto settings = getGeneralSettings();
    return settings && settings->runAutomatic();
}

bool TFlowControl::isAskAutomaticWanted()
{
    if (noAutomaticRun())
        return false;
    auto settings = getGeneralSettings();
    return settings && settings->askAutomatic();
}

void TFlowControl::showTabSheet(const INativeTabSheetPtr& aTab)
{
    // Without a tab the current page stays.
    if (aTab)
        getActualModule()->setActivePageIndex(aTab->getPageIndex());
}

// --- global access ----------------------------------------------------------------

TAbstractFlowControl* getFlowControl()
{
    // Prefers the kernel's flow control and creates the stand-alone one only on first need. The
    // result is never null but may change once a kernel exists, so callers should fetch it again
    // rather than keep the pointer. Ownership stays with the kernel or the flow state.
    if (TQVKernel* kernel = getKernel())
        if (TAbstractFlowControl* fc = kernel->getFlowControl())
            return fc;
    auto& standalone = flowState().standalone;
    if (!standalone)
        standalone = std::make_unique<TAbstractFlowControl>(nullptr, false);
    return standalone.get();
}

#define LAMIVEX_DEFINE_FREE_MODE_QUERY(setName, queryName, id)                                               \
    bool is##queryName##Mode()                                                                               \
    {                                                                                                        \
        return getFlowControl()->is##queryName##Mode();                                                      \
    }
// Generates a free query for each mode from the list used for the members, so the three sets stay
// in step.
LAMIVEX_ANALYSIS_MODES(LAMIVEX_DEFINE_FREE_MODE_QUERY)
#undef LAMIVEX_DEFINE_FREE_MODE_QUERY

bool isNoAutomaticMode()
{
    return getFlowControl()->isNoAutomaticMode();
}

bool isDefineAnimationMode()
{
    return getFlowControl()->isDefineAnimationMode();
}

bool isPostImpactHiddenMode()
{
    return getFlowControl()->isPostImpactHiddenMode();
}

bool isNewProject()
{
    return getFlowControl()->isNewProject();
}

bool isStrelvoModeOrStrelvo()
{
    return getFlowControl()->isStrelvoMode() || isStrelvo();
}

bool isTembrikOrSACMode()
{
    return getFlowControl()->isTembrikorTembrikMode() || getFlowControl()->isSACMode();
}

bool isGlimvarOrGlimvarMode()
{
    return getFlowControl()->isGlimvarOrGlimvarMode();
}

std::shared_ptr<ILoadPage> getActualLoadPage()
{
    return getFlowControl()->getActualLoadPage();
}

std::shared_ptr<ILoadPage> getActualLoadPageCopy()
{
    // Makes no copy: the call is the same as in getActualLoadPage, so changes made through the
    // result reach the page itself.
    return getFlowControl()->getActualLoadPage();
}

std::shared_ptr<IConfig> getActualCalcPage()
{
    return getFlowControl()->getActualCalcPage();
}

std::shared_ptr<IMaterial> getActualMaterialPage()
{
    return getFlowControl()->getActualMatPage();
}

std::shared_ptr<IGradient> getActualGradientPage()
{
    return getFlowControl()->getActualGradientPage();
}

std::shared_ptr<ILineGraph> getActualLineGraph()
{
    return getFlowControl()->getActualLineGraph();
}

std::shared_ptr<ILoadPagePartFactory> getActualLoadPagePartFactory()
{
    return getFlowControl()->getActualLoadPagePartFactory();
}

bool showGraph2DInExtraWindow()
{
    return getFlowControl()->showGraph2DInExtraWindow();
}

bool showGraph3DInExtraWindow()
{
    return getFlowControl()->showGraph3DInExtraWindow();
}

bool showLineGraphInExtraWindow()
{
    return getFlowControl()->showLineGraphInExtraWindow();
}

bool showCompareGraphInExtraWindow()
{
    return getFlowControl()->showCompareGraphInExtraWindow();
}

bool showValueBrowserInExtraWindow()
{
    return getFlowControl()->showValueBrowserInExtraWindow();
}

bool showAnimationInExtraWindow()
{
    return getFlowControl()->showAnimationInExtraWindow();
}

void installProjectModeQueries()
{
    // Both registrations ask for the mode at the time of each query, not now, so they may be
    // installed before any module is active and follow later mode changes.
    setProjectModeQueries(std::make_shared<TFlowControlModeQueries>());
    // The modes in which the material page lets the user pick one layer.
    setLayerSelectionModeQuery([] {
        return isStrelvoModeOrStrelvo() || isEmodProfileMode() || isFitLayerHeightMode() || isNyFitMode() ||
               isStrelvoMultiLayerMode() || isStrelvoSeriesMode() || isStrelvoErrorEstimateMode() ||
               isCalotteMode();
    });
}

} // namespace lamivex
