/*
 * Runs the Strelvo module: its buttons, sheets and menu, the exchange of inputs with the standard
 * module, and the result page. createPage builds the pages once; openModule then shows the window
 * and copies the standard module's inputs in, and FormClose copies them back. Page clicks go
 * through the global flow control, which createPage, closing and project loading set back to the
 * normal mode. TStrelvoModule adds the fit, calculation and result pages to the basic module,
 * whose result page is a null object. Flow control, standard module and view may each be absent,
 * so they are tested before use.
 */
#include "modules/strelvo/StrelvoModule.h"

#include "app/application/AboutAndBugReport.h"
#include "app/application/MissingValues.h"
#include "app/application/NullResultViews.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/modules/NullPages.h"
#include "app/project/ExampleLists.h"
#include "app/widgets/MessageDialog.h"
#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"
#include "core/params/IndenterList.h"
#include "core/params/MaterialParam.h"
#include "core/params/ParamServices.h"
#include "core/params/PublicValues.h"
#include "modules/strelvo/StrelvoResultPage.h"
#include "pages/calculation/CalcPage.h"
#include "pages/load/CalculationHandOver.h"
#include "pages/load/LoadPage.h"
#include "pages/load/MeasuredCurve.h"
#include "pages/material/MaterialLogic.h"
#include "persistence/ini/OrvikIniFile.h"

#include <exception>
#include <utility>

namespace lamivex {

namespace {

struct TButtonSpec {
    const char* caption;
    bool enabled;
    int width;
};
// The position is the button id, since the constructor indexes this table with it. Only the curve
// and close buttons start enabled; the others wait for a flow to enable them.
constexpr TButtonSpec kButtonSpecs[kStrelvoButtonCount] = {
    {"curve", true, 95},      {"material", false, 95},        {"E-Fit", false, 95},
    {"calculate", false, 95}, {"Strelvo results", false, 95}, {"close Strelvo module", true, 139},
};
// Indexed by the sheet number, so the order must follow TStrelvoSheet.
constexpr const char* kSheetCaptions[kStrelvoSheetCount] = {"curve",     "material",  "E-Fit",  "calcTab",
                                                            "resultTab", "gradients", "dataTab"};
constexpr const char* kMenuCaptions[kStrelvoMenuItemCount] = {"New project",
                                                              "Load project",
                                                              "Load recent project",
                                                              "Load personal project",
                                                              "Save project",
                                                              "Save project as",
                                                              "-",
                                                              "Close module"};

TFlowControlBasic* flowControl()
{
    return dynamic_cast<TFlowControlBasic*>(getFlowControl());
}

template <class T, class P> T* as(const std::shared_ptr<P>& aPage)
{
    // Null for a missing page as well as for a page of another type, so null objects and foreign
    // pages are skipped by the same test in the callers.
    return dynamic_cast<T*>(aPage.get());
}

// The result page as the flows and the load page reach it.
class TStrelvoResultAccess : public TNullStrelvoResult, public IHandOverStrelvoResult {
public:
    // Holds the page by reference: the page must live longer than this object. The two callbacks
    // reach the module without this class knowing it.
    TStrelvoResultAccess(TStrelvoResultPage& aPage, std::function<void()> aRefresh,
                         std::function<void()> aShow)
        : fPage(aPage), fRefresh(std::move(aRefresh)), fShow(std::move(aShow))
    {
    }
    std::string getInstanceName() const override { return "TStrelvoResultModule"; }
    bool isStrelvoFlowFinished() override { return !fPage.isStrelvoFlowRunning(); }
    void updateForm() override
    {
        // The page logic is brought up to date before the view is refreshed, otherwise the view
        // would show the former values.
        fPage.updateForm(false);
        fRefresh();
    }
    void showPage() override { fShow(); }
    // Shows the page like showPage and does not wait for it to be closed.
    void showPageModal() override { fShow(); }
    void setActualMaterialParameter(const TMaterialParam& aParam, bool aUpdatePage) override
    {
        fPage.setActualMaterialParameter(aParam, aUpdatePage);
        fRefresh();
    }
    void setEffectiveIndenterParameter(double aB, double aN) override
    {
        fPage.getCompleteData().setEffectiveIndenterB(aB);
        fPage.getCompleteData().setEffectiveIndenterN(aN);
        fRefresh();
    }
    double getCorrectedHardnessInGigaPascal() override
    {
        return fPage.getCompleteData().getCorrectedHardnessValue() * 1000;
    }
    double getFittedEmodInGigaPascal() override { return fPage.getCompleteData().getFittedEmodValue(); }

    // What the load page hands over.
    void setClassicValues(double aEmodInGigaPascal, double aHardnessInGigaPascal) override
    {
        fPage.getCompleteData().setClassicEmodResult(aEmodInGigaPascal);
        fPage.getCompleteData().setClassicHardnessResult(aHardnessInGigaPascal);
        fRefresh();
    }
    void setMeasurementData(const TStrelvoMeasurementData& aData) override
    {
        // The values go straight into the page's record, and one refresh follows after the last of
        // them, so the view does not show a half-filled record.
        TStrelvoResultCompleteData& d = fPage.getCompleteData();
        d.setMaximumNormalForce(aData.maxLoad);
        d.setMaximumDepth(aData.maxDepth);
        d.setPlasticDepth(aData.plasticDepth);
        d.setPoissonRatio(aData.ny);
        fRefresh();
    }
    void setEffectiveIndenterParameters(double aB, double aN) override
    {
        // The load page's interface and the flows' interface name this call differently by one
        // letter; both end in the same two record values.
        setEffectiveIndenterParameter(aB, aN);
    }
    // The time-dependent parameters come with the record's own section.
    void setTimeDependingEmodParameters(bool) override {}

private:
    TStrelvoResultPage& fPage;
    std::function<void()> fRefresh;
    std::function<void()> fShow;
};

} // namespace

const std::vector<std::string>& strelvoBugReportComponents()
{
    static const std::vector<std::string> components{"material page", "load page", "Young's modulus fit",
                                                     "calculation page", "result page"};
    return components;
}

// --- buttons --------------------------------------------------------------------

void TStrelvoButton::changed()
{
    if (fChanged)
        fChanged();
}
void TStrelvoButton::setVisibility(bool aVis)
{
    fVisible = aVis;
    changed();
}
void TStrelvoButton::setFoldStyle()
{
    fBold = true;
    changed();
}
void TStrelvoButton::setStandardStyle()
{
    fBold = false;
    changed();
}
void TStrelvoButton::setEnabled(bool aValue)
{
    fEnabled = aValue;
    changed();
}
void TStrelvoButton::clickButton()
{
    // A disabled or hidden button ignores the click, also one made by the program, as closeModule
    // and the menu do.
    if (fEnabled && fVisible && fClick)
        fClick();
}

// --- environment ----------------------------------------------------------------

TStrelvoModuleEnvironment programStrelvoModuleEnvironment()
{
    // The callbacks look up their service when they are called and not here, so the environment
    // can be made before flow control and standard module exist.
    TStrelvoModuleEnvironment env;
    env.standardModule = []() -> IQVStandardModulePtr {
        TAbstractFlowControl* flow = getFlowControl();
        TActiveModuleHandler* handler = flow ? flow->getModuleHandler() : nullptr;
        if (!handler)
            return nullptr;
        // Gives null also when the module found under this id is not a standard module.
        return std::dynamic_pointer_cast<IQVStandardModule>(handler->getModule(kStandardModuleId));
    };
    env.startUpFinished = [] { return isStartUpFinished(); };
    env.sendGuide = [](const std::string& aText, int aId) { sendGuideMessage(aText, aId, TextLines{}); };
    env.showSuppressibleHint = [](const std::string& aText, int aKey) {
        showSuppressibleMessage(aText, aKey);
    };
    env.dialogsAllowed = [] { return modalDialogsAllowed(); };
    env.showSplash = [](const std::string& aText) { setSplashText(aText); };
    // Set but empty: callers find a callback and nothing happens.
    env.hideSplash = [] {};
    env.bugReport = [] { return getReportBugDialog(); };
    return env;
}

// --- TstrelvoModuleBasic --------------------------------------------------------

TstrelvoModuleBasic::TstrelvoModuleBasic(TStrelvoModuleEnvironment aEnv, std::string aClassName)
    : TAbstractQVAutoForm(std::move(aClassName)), fEnv(std::move(aEnv))
{
    for (int i = 0; i < kStrelvoButtonCount; ++i) {
        const TButtonSpec& spec = kButtonSpecs[i];
        auto b = std::make_shared<TStrelvoButton>(spec.caption, spec.enabled);
        b->setWidth(spec.width);
        // Changes of style, visibility and enabled state report to the module, which passes them
        // on to the view. The callbacks capture this, so a button held elsewhere must not be used
        // once the module is gone.
        b->setOnChange([this] { changed(); });
        fButtons[static_cast<std::size_t>(i)] = b;
    }
    // The handlers look the button up again when clicked and pass it as the sender, so the flows
    // can tell which button started them.
    button(kStrelvoIndenterButton).setOnClick([this] {
        IndenterButtonClick(&button(kStrelvoIndenterButton));
    });
    button(kStrelvoMaterialButton).setOnClick([this] {
        MaterialButtonClick(&button(kStrelvoMaterialButton));
    });
    button(kStrelvoEFitButton).setOnClick([this] { EFitButtonClick(&button(kStrelvoEFitButton)); });
    button(kStrelvoConfigButton).setOnClick([this] { ConfigButtonClick(&button(kStrelvoConfigButton)); });
    button(kStrelvoResultButton).setOnClick([this] { resultButtonClick(&button(kStrelvoResultButton)); });
    button(kStrelvoCloseButton).setOnClick([this] { Button1Click(); });
    for (int i = 0; i < kStrelvoSheetCount; ++i)
        fSheets[static_cast<std::size_t>(i)] = std::make_shared<TStrelvoTabSheet>(i, kSheetCaptions[i]);
    fMenuEnabled.fill(true);
    fShowHelpMessageOnShow = false;
}

TstrelvoModuleBasic::~TstrelvoModuleBasic() = default;

const char* TstrelvoModuleBasic::projectMenuCaption(TStrelvoProjectMenuItem aItem)
{
    return kMenuCaptions[aItem];
}

void TstrelvoModuleBasic::runProjectMenuItem(TStrelvoProjectMenuItem aItem)
{
    // The separator is an entry of the same enumeration and must not reach the command callback.
    if (aItem == kStrelvoMenuSeparator || !isProjectMenuItemEnabled(aItem))
        return;
    // "Close module" is a click on the close button.
    if (aItem == kStrelvoMenuCloseModule) {
        button(kStrelvoCloseButton).clickButton();
        return;
    }
    // The remaining entries are carried out by the environment, which receives just the item.
    if (fEnv.projectCommand)
        fEnv.projectCommand(aItem);
}

void TstrelvoModuleBasic::changed()
{
    if (fView)
        fView->moduleChanged();
}

void TstrelvoModuleBasic::guide(const TStrelvoGuide& aGuide)
{
    // Guide texts are held back until the program has started, and dropped, not queued, if they
    // come earlier. An environment without startUpFinished sends none.
    if (fEnv.startUpFinished && fEnv.startUpFinished() && fEnv.sendGuide)
        fEnv.sendGuide(aGuide.text, aGuide.id);
}

void TstrelvoModuleBasic::setModuleMode()
{
    if (TAbstractFlowControl* flow = getFlowControl())
        flow->setStrelvoMode();
}

void TstrelvoModuleBasic::createPage(const TInitModule& aInit)
{
    // The flow control is in the module's mode while the pages are made and is set back to the
    // normal one below. openModule enters the mode again when the user opens the module.
    setModuleMode();
    fCalcStatus = aInit.getCalcStatusDialog();
    initForm();
    // The used pages and their tabs are settled before the input page control and the pages are
    // created.
    assignUsedPages();
    setInputPageControl(createInputPageControl());
    createModulePages(aInit.getCalcStatusDialog());
    fMenuEnabled.fill(true);
    // Comes after the input pages; until then getResultPage answers with a null object.
    createResultPage(fCalcStatus);
    if (TAbstractFlowControl* flow = getFlowControl())
        flow->setNoAutomaticMode();
    fAutomatic = false;
    button(kStrelvoEFitButton).setEnabled(false);
    // Must follow the filling of fMenuEnabled above, which would switch the entries blocked here
    // on again.
    restrictBasicModule();
    fPagesCreated = true;
    if (fEnv.bugReport)
        if (IReportBugFormular* report = fEnv.bugReport()) {
            // The components are attached to the index that the report has for this module, so
            // that a report can name one of its pages.
            const int index = report->getModuleIndex(kStrelvoModuleName);
            for (const std::string& component : strelvoBugReportComponents())
                report->addComponent(index, component);
        }
    // Registered last, so an open request that comes through the opener finds the pages in place.
    registerOpenProcedure(aInit);
    changed();
}

void TstrelvoModuleBasic::assignUsedPages()
{
    fUsedPages.database = true;
    fUsedTabs.database = tab(kStrelvoDataTab);
    fUsedPages.load = true;
    fUsedTabs.load = tab(kStrelvoLoadTab);
    fUsedPages.material = true;
    fUsedTabs.material = tab(kStrelvoMaterialTab);
}

std::shared_ptr<TInputPageControlBasic> TstrelvoModuleBasic::createInputPageControl()
{
    return std::make_shared<TInputPageControlStrelvoBasic>();
}

void TstrelvoModuleBasic::assignPageButtons()
{
    // The flow control receives the module's own button objects, not copies, so its highlighting
    // and enabling show up in this window. The result button is not among them and is handled
    // separately.
    fFCR.matButton = fButtons[kStrelvoMaterialButton];
    fFCR.loadButton = fButtons[kStrelvoIndenterButton];
    fFCR.efitButton = fButtons[kStrelvoEFitButton];
    fFCR.calcButton = fButtons[kStrelvoConfigButton];
}

void TstrelvoModuleBasic::createFlowHandler()
{
    // The handler gets a raw pointer, which is null without a standard module. It does not keep
    // the standard module alive; ownership stays with the module handler.
    IQVStandardModulePtr standard = fEnv.standardModule ? fEnv.standardModule() : nullptr;
    fFlowHandler = std::make_shared<TStrelvoModuleFlowHandler>(standard.get(), this);
}

void TstrelvoModuleBasic::restrictBasicModule()
{
    // The basic module neither creates nor saves projects and has no result page; loading and
    // closing stay available in the menu.
    button(kStrelvoResultButton).setEnabled(false);
    fMenuEnabled[kStrelvoMenuNewProject] = false;
    fMenuEnabled[kStrelvoMenuSaveProject] = false;
    fMenuEnabled[kStrelvoMenuSaveProjectAs] = false;
    changed();
}

void TstrelvoModuleBasic::createResultPage(ICalcPercentAndTimePtr) {}

void TstrelvoModuleBasic::registerOpenProcedure(const TInitModule&) {}

std::shared_ptr<IStrelvoResult> TstrelvoModuleBasic::getResultPage()
{
    // A null object, not a null pointer: takeInputsFromStandardModule calls updateForm on the
    // answer without a test.
    return std::make_shared<TNullStrelvoResult>();
}

std::shared_ptr<IGraph2D> TstrelvoModuleBasic::getGraph2DPage()
{
    return std::make_shared<TNullGraph2D>();
}

void TstrelvoModuleBasic::setResultPageButtonEnabled(bool) {}

TMaterialLogic* TstrelvoModuleBasic::materialLogic()
{
    return as<TMaterialLogic>(getMaterialPage());
}
TLoadPage* TstrelvoModuleBasic::loadPage()
{
    return as<TLoadPage>(getLoadPage());
}
TCalcPage* TstrelvoModuleBasic::calcPage()
{
    return as<TCalcPage>(getCalcPage());
}

// --- sheets and buttons ---------------------------------------------------------

void TstrelvoModuleBasic::activateTab(const INativeTabSheetPtr& aTab)
{
    if (aTab)
        setActivePageIndex(aTab->getPageIndex());
}

void TstrelvoModuleBasic::setActivePageIndex(int aPageIndex)
{
    // An index outside the sheets changes neither the shown sheet nor the highlight.
    if (aPageIndex < 0 || aPageIndex >= kStrelvoSheetCount)
        return;
    // Flows of the main window show sheets here too (a project run from the
    // command line): the highlighted button follows the shown sheet.
    highlightButtonOfSheet(static_cast<TStrelvoSheet>(aPageIndex));
    // Showing the current sheet again tells the view nothing new; only the highlight above has
    // been brought in line.
    if (aPageIndex == fShownSheet)
        return;
    fShownSheet = aPageIndex;
    changed();
}

void TstrelvoModuleBasic::highlightButtonOfSheet(TStrelvoSheet aSheet)
{
    // The gradients and data sheets have no button, so showing one of them leaves all five buttons
    // plain.
    static constexpr std::array<std::pair<TStrelvoButtonId, TStrelvoSheet>, 5> kPageButtons{{
        {kStrelvoIndenterButton, kStrelvoLoadTab},
        {kStrelvoMaterialButton, kStrelvoMaterialTab},
        {kStrelvoEFitButton, kStrelvoEModTab},
        {kStrelvoConfigButton, kStrelvoCalcTab},
        {kStrelvoResultButton, kStrelvoResultTab},
    }};
    for (const auto& [id, sheet] : kPageButtons) {
        TStrelvoButton& b = button(id);
        // Buttons already in the right style are left alone, because setting a style notifies the
        // view even when nothing changes.
        if (b.isBold() == (sheet == aSheet))
            continue;
        if (sheet == aSheet)
            b.setFoldStyle();
        else
            b.setStandardStyle();
    }
}

void TstrelvoModuleBasic::unhighlightPageButtons()
{
    if (TAbstractFlowControl* flow = getFlowControl())
        flow->disHighlightAllButtons(fFCR);
    // The flow control knows only the buttons in fFCR, which lacks this one, so its style is reset
    // here.
    button(kStrelvoResultButton).setStandardStyle();
}

namespace {

// Stops the animation timer of the mode before a page changes.
void stopAnimationTimer()
{
    if (TFlowControlBasic* flow = flowControl())
        flow->disableActualAnimationTimer();
}

} // namespace

// The four input page clicks keep the same order: stop the animation, clear the highlights, run
// the page's flow, then show the sheet and highlight its button. The highlight comes last because
// the flow may restyle the buttons in between. A missing standard module is passed to the flow as
// null.
void TstrelvoModuleBasic::IndenterButtonClick(TSender aSender)
{
    stopAnimationTimer();
    unhighlightPageButtons();
    IQVStandardModulePtr standard = fEnv.standardModule ? fEnv.standardModule() : nullptr;
    if (TAbstractFlowControl* flow = getFlowControl())
        flow->LoadPageFlow(standard, tab(kStrelvoLoadTab), nullptr, fFCR, aSender);
    // The sheet is shown even where no flow control shows it.
    activateTab(tab(kStrelvoLoadTab));
    button(kStrelvoIndenterButton).setFoldStyle();
    guide(kStrelvoCurveGuide);
}

void TstrelvoModuleBasic::MaterialButtonClick(TSender aSender)
{
    stopAnimationTimer();
    unhighlightPageButtons();
    IQVStandardModulePtr standard = fEnv.standardModule ? fEnv.standardModule() : nullptr;
    if (TAbstractFlowControl* flow = getFlowControl())
        flow->MaterialPageFlow(standard, tab(kStrelvoMaterialTab), fFCR, aSender);
    activateTab(tab(kStrelvoMaterialTab));
    button(kStrelvoMaterialButton).setFoldStyle();
    guide(kStrelvoMaterialGuide);
}

// Follows the order of the curve page's click but sends no guide text.
void TstrelvoModuleBasic::EFitButtonClick(TSender aSender)
{
    stopAnimationTimer();
    unhighlightPageButtons();
    IQVStandardModulePtr standard = fEnv.standardModule ? fEnv.standardModule() : nullptr;
    if (TAbstractFlowControl* flow = getFlowControl())
        flow->EModFitPageFlow(standard, tab(kStrelvoEModTab), fFCR, aSender);
    activateTab(tab(kStrelvoEModTab));
    button(kStrelvoEFitButton).setFoldStyle();
}

void TstrelvoModuleBasic::ConfigButtonClick(TSender aSender)
{
    stopAnimationTimer();
    unhighlightPageButtons();
    IQVStandardModulePtr standard = fEnv.standardModule ? fEnv.standardModule() : nullptr;
    if (TAbstractFlowControl* flow = getFlowControl())
        flow->CalcPageFlow(standard, tab(kStrelvoCalcTab), fFCR, aSender);
    activateTab(tab(kStrelvoCalcTab));
    button(kStrelvoConfigButton).setFoldStyle();
    guide(kStrelvoCalcGuide);
}

void TstrelvoModuleBasic::resultButtonClick(TSender aSender)
{
    // The highlights need no clearing here: showing the result sheet through activateTab restyles
    // the page buttons.
    stopAnimationTimer();
    openResultPage(aSender);
}

void TstrelvoModuleBasic::openResultPage(TSender) {}

// --- take-over and hand-back ----------------------------------------------------

void TstrelvoModuleBasic::takeLoadInputsFromStandardModule()
{
    IQVStandardModulePtr standard = fEnv.standardModule ? fEnv.standardModule() : nullptr;
    TLoadPage* own = loadPage();
    TLoadPage* from = standard ? as<TLoadPage>(standard->getLoadPage()) : nullptr;
    // The two pages can be the same object; copying a page onto itself is avoided here and in the
    // other take-over steps.
    if (own && from && own != from)
        own->copyInputs(*from, !isPindral());
}

// Copies material, load and calculation inputs from the standard module, so that the module starts
// with what the main window shows. A page missing on either side is skipped and the remaining ones
// are still copied. The result page is updated afterwards, when the new inputs are in place, and
// the curve page is shown at the end.
void TstrelvoModuleBasic::takeInputsFromStandardModule()
{
    if (fEnv.showSplash)
        fEnv.showSplash("Initializing Module ...");
    if (TAbstractFlowControl* flow = getFlowControl())
        flow->showLoadPageTree = false;
    IQVStandardModulePtr standard = fEnv.standardModule ? fEnv.standardModule() : nullptr;
    if (TMaterialLogic* own = materialLogic()) {
        own->ensureLines();
        TMaterialLogic* from = standard ? as<TMaterialLogic>(standard->getMaterialPage()) : nullptr;
        if (from && from != own) {
            // Both pages need their lines before the copy, since a page that was not shown yet may
            // not have built them.
            from->ensureLines();
            own->copyInputs(*from);
        }
        // Runs after the copy, so it checks the values just taken over, and also without a
        // standard module.
        own->checkStrelvoRadioButtons();
    }
    takeLoadInputsFromStandardModule();
    if (TCalcPage* own = calcPage()) {
        TCalcPage* from = standard ? as<TCalcPage>(standard->getCalcPage()) : nullptr;
        if (from && from != own)
            own->copyInputs(*from);
    }
    // The fit page has no inputs of the main window to take in this edition:
    // the main window shows no fit page.
    getResultPage()->updateForm();
    // Asked only after the load page has been taken over, so the answer belongs to the module's
    // present curve. For a fitted curve the material is confirmed as if the user had pressed OK.
    if (getLoadPage()->wasCurveFitted())
        getMaterialPage()->clickOKButton(nullptr);
    ownPagesChanged();
    if (fEnv.hideSplash)
        fEnv.hideSplash();
    showCurvePage();
}

// The way back of takeInputsFromStandardModule: the three input pages are copied to the standard
// module, then its sheet is restored and the window hidden. The splash text stays up during the
// copying.
void TstrelvoModuleBasic::FormClose()
{
    if (fEnv.showSplash)
        fEnv.showSplash("Closing Module ...");
    TAbstractFlowControl* flow = getFlowControl();
    if (flow)
        flow->setNoAutomaticMode();
    IQVStandardModulePtr standard = fEnv.standardModule ? fEnv.standardModule() : nullptr;
    if (standard) {
        // Button1Click has noted the page before the standard module's closing could change it.
        // When the window closes another way there is no note (-1), and the present page is taken.
        // The note is cleared so that it serves one closing only.
        const int activePage = fKeptStandardPage >= 0 ? fKeptStandardPage : standard->getActualPageIndex();
        fKeptStandardPage = -1;
        TMaterialLogic* own = materialLogic();
        if (TMaterialLogic* to = as<TMaterialLogic>(standard->getMaterialPage()); to && own && to != own)
            to->copyInputs(*own);
        TLoadPage* ownLoad = loadPage();
        if (TLoadPage* to = as<TLoadPage>(standard->getLoadPage()); to && ownLoad && to != ownLoad)
            to->copyInputs(*ownLoad, false);
        TCalcPage* ownCalc = calcPage();
        if (TCalcPage* to = as<TCalcPage>(standard->getCalcPage()); to && ownCalc && to != ownCalc)
            to->copyInputs(*ownCalc);
        // Set after the copies, so that a page change they cause does not last.
        standard->setActivePageIndex(activePage);
        if (fEnv.standardPagesChanged)
            fEnv.standardPagesChanged();
    }
    if (fEnv.hideSplash)
        fEnv.hideSplash();
    // Cleared before the window is hidden, so a closeModule or bringModuleToFront that arrives
    // meanwhile does nothing.
    fWindowShown = false;
    if (fView)
        fView->hideModuleWindow();
    // Last step: the module window is gone by now and cannot cover the module brought to front.
    if (flow)
        flow->BringActualModuleToFront();
}

void TstrelvoModuleBasic::Button1Click()
{
    IQVStandardModulePtr standard = fEnv.standardModule ? fEnv.standardModule() : nullptr;
    if (standard) {
        // The main window's page as the user left it, not the one its
        // closing shows.
        fKeptStandardPage = standard->getActualPageIndex();
        // The material must reach the main window before its closeModule below runs. FormClose
        // hands it over once more, together with the load and calculation inputs.
        TMaterialLogic* own = materialLogic();
        if (TMaterialLogic* to = as<TMaterialLogic>(standard->getMaterialPage()); to && own && to != own)
            to->copyInputs(*own);
        // The main window closes the module as the active one: its flows
        // then act on its own pages.
        if (TAbstractFlowControl* flow = getFlowControl())
            flow->setNoAutomaticMode();
        standard->closeModule();
    }
    // Without a standard module this is the whole of the closing, and nothing is copied.
    FormClose();
}

void TstrelvoModuleBasic::closeModule()
{
    // Closing goes through the button, so it takes the same path as the user's click, with the
    // inputs handed back. A window that is not shown is left alone, which makes a second call
    // harmless.
    if (fWindowShown)
        button(kStrelvoCloseButton).clickButton();
}

void TstrelvoModuleBasic::bringModuleToFront()
{
    if (fView && fWindowShown)
        fView->showModuleWindow();
}

void TstrelvoModuleBasic::highlightAllMissingValues()
{
    // The free function of the same name is called with its full qualification, since the plain
    // name would call this method again without end.
    ++fMissingValueHighlights;
    ::lamivex::highlightAllMissingValues();
}

// --- opening and the start hint -------------------------------------------------

void TstrelvoModuleBasic::setShowHelpMessage(bool aShowMsg)
{
    bool emptyGraph = true;
    // The module's own load page is asked through its logic; another kind of page answers through
    // the interface.
    if (TLoadPage* load = loadPage())
        emptyGraph = load->logic().isEmptyInputGraph();
    else
        emptyGraph = getLoadPage()->isEmptyInputGraph();
    // The hint is meant for a start without a curve: a request with a filled graph clears the flag
    // again.
    fShowHelpMessageOnShow = aShowMsg && emptyGraph;
    if (fShowHelpMessageOnShow) {
        setAutoStart();
        // Without a curve only the curve and close buttons stay usable. Nothing is enabled again
        // here when the flag is false.
        for (TStrelvoButtonId id :
             {kStrelvoMaterialButton, kStrelvoEFitButton, kStrelvoConfigButton, kStrelvoResultButton})
            button(id).setEnabled(false);
    }
}

void TstrelvoModuleBasic::showStartHint()
{
    // An environment without this callback counts as allowing dialogs. The counter goes up even if
    // no callback shows the hint.
    if (fEnv.dialogsAllowed && !fEnv.dialogsAllowed())
        return;
    ++fStartHintsShown;
    if (fEnv.showSuppressibleHint)
        fEnv.showSuppressibleHint(kStrelvoStartHint, kStrelvoStartHintKey);
}

void TstrelvoModuleBasic::runAutomaticStart()
{
    // With the hint pending there is no curve to evaluate, so the hint replaces the automatic run.
    if (fShowHelpMessageOnShow) {
        showStartHint();
        return;
    }
    if (TAbstractFlowControl* flow = getFlowControl())
        flow->StrelvoRunAutomatic(*getLoadPage());
}

// A null sender marks an opening by the program. The window is shown first and filled afterwards,
// so the splash text of the take-over appears over it.
void TstrelvoModuleBasic::openModule(TSender aSender, bool aAutoStart)
{
    if (aAutoStart)
        setAutoStart();
    setModuleMode();
    if (fPresenter)
        fPresenter->presentModule(kStrelvoModuleId);
    fWindowShown = true;
    if (fView)
        fView->showModuleWindow();
    takeInputsFromStandardModule();
    // Clears the flag of an earlier opening. It is set again only for a new project opened by a
    // sender, and only after the inputs were taken over, because the decision looks at the
    // module's graph.
    setShowHelpMessage(false);
    if (aSender)
        setShowHelpMessage(isNewProject());
    else
        highlightAllMissingValues();
    redrawModule();
    changed();
}

// --- project hooks --------------------------------------------------------------

void TstrelvoModuleBasic::loadStrelvoProjectInputs(IOrvikIniFile& aIniLoad)
{
    if (TLoadPage* load = loadPage()) {
        // The selection boxes are read before the inputs, so the inputs meet the selection they
        // were saved with.
        load->loadSelectBoxIndexes(aIniLoad);
        load->loadInputs(aIniLoad);
        // The module's load page: the flow control back in the module's mode
        // while it reads, the main window's afterwards.
        setModuleMode();
        handMeasurementToResultPage(*load);
        if (TAbstractFlowControl* flow = getFlowControl())
            flow->setNoAutomaticMode();
    }
    // Runs for a module without a load page of its own too, since the curve may come from the
    // project file itself.
    loadInputs(aIniLoad);
    ownPagesChanged();
}

void TstrelvoModuleBasic::loadInputs(IOrvikIniFile& aIniLoad)
{
    // The loader owns the file and goes on reading it: only its name is used.
    const std::string fileName = aIniLoad.getFileName();
    // A file of this kind is itself the curve and is loaded by name; for other project files there
    // is nothing more to read here.
    if (isQvopFile(fileName))
        loadCurveFromFile(fileName);
}

void TstrelvoModuleBasic::resetBeforeLoad()
{
    TAbstractQVAutoForm::resetBeforeLoad();
}

bool TstrelvoModuleBasic::wasCorrectProjectFile(IOrvikIniFile& aIniLoad)
{
    // A project fits when this section exists and names a curve file; a missing key reads as empty
    // and is refused. The file's active section stays changed, so a caller that reads on must
    // select its own.
    aIniLoad.setActiveSection("indenter");
    if (!aIniLoad.sectionExists())
        return false;
    return !aIniLoad.readStringValue("curvefile", "").empty();
}

bool TstrelvoModuleBasic::afterProjectWasLoaded()
{
    highlightAllMissingValues();
    showCurvePage();
    TAbstractFlowControl* flow = getFlowControl();
    const std::string projectFile = flow ? flow->projectinifilename : std::string();
    bool result = false;
    // A file of this kind is accepted without a check and goes straight to the automatic start.
    // Others are opened again by name and judged by the flow control.
    if (isQvopFile(projectFile)) {
        result = true;
        runAutomaticStart();
    } else if (flow) {
        try {
            // A file that cannot be opened or read counts as not fitting and does not end the
            // loading with an exception.
            IOrvikIniFilePtr ini = createSettingsIniFile(projectFile);
            result = ini && flow->correctProjectFileForActualModule(*ini);
        } catch (const std::exception&) {
            result = false;
        }
        if (result && getLoadPage()->wasCurveFitted())
            getMaterialPage()->clickOKButton(nullptr);
        if (!result) {
            // A project that does not fit closes the window directly, without FormClose, so the
            // module's inputs are not copied back to the main window.
            fWindowShown = false;
            if (fView)
                fView->hideModuleWindow();
        }
    }
    // Shown a second time, because the automatic start or the confirmed material may have switched
    // to another sheet.
    showCurvePage();
    if (isNewProject())
        showStartHint();
    return result;
}

// --- TStrelvoModule -------------------------------------------------------------

TStrelvoModule::TStrelvoModule(TStrelvoModuleEnvironment aEnv, TInputPageCreators aCreators)
    : TstrelvoModuleBasic(std::move(aEnv), "TStrelvoModule"), fCreators(std::move(aCreators))
{
}

TStrelvoModule::~TStrelvoModule() = default;

void TStrelvoModule::assignUsedPages()
{
    // The base part fills in the database, load and material pages; the full module adds fit and
    // calculation.
    TstrelvoModuleBasic::assignUsedPages();
    fUsedPages.emod = true;
    fUsedTabs.emod = tab(kStrelvoEModTab);
    fUsedPages.calc = true;
    fUsedTabs.calc = tab(kStrelvoCalcTab);
}

std::shared_ptr<TInputPageControlBasic> TStrelvoModule::createInputPageControl()
{
    return std::make_shared<TInputPageControlStrelvo>(fCreators);
}

void TStrelvoModule::createResultPage(ICalcPercentAndTimePtr)
{
    fResultLogic = std::make_unique<TStrelvoResultPage>(getLayerAmount());
    auto access = std::make_shared<TStrelvoResultAccess>(
        *fResultLogic, [this] { refreshResultPage(); }, [this] { showResultWindow(); });
    // A second, non-owning view of the object that fResult holds. It has to be taken before the
    // move in the next line empties access, and it is valid only as long as fResult keeps the
    // object.
    fHandOver = access.get();
    fResult = std::move(access);
    placeResultPage();
}

std::shared_ptr<IStrelvoResult> TStrelvoModule::getResultPage()
{
    // Before createResultPage has run, callers get the base's null object and need no test.
    return fResult ? fResult : TstrelvoModuleBasic::getResultPage();
}

std::shared_ptr<IGraph2D> TStrelvoModule::getGraph2DPage()
{
    return std::make_shared<TNullGraph2D>();
}

void TStrelvoModule::setResultPageButtonEnabled(bool aEnable)
{
    button(kStrelvoResultButton).setEnabled(aEnable);
}

void TStrelvoModule::setReportCreationProc(std::function<void(const std::string&)> aProc)
{
    fReportProc = std::move(aProc);
}

void TStrelvoModule::registerOpenProcedure(const TInitModule& aInit)
{
    fPresenter = aInit.getModulePresenter();
    // The procedure captures this, so the opener must not call it after the module is destroyed.
    // Without an opener the module can only be opened by a direct openModule call.
    if (IModuleOpenerPtr opener = aInit.getModuleOpener())
        opener->addOpenProc(kStrelvoModuleId,
                            [this](TSender aSender, bool aAutoStart) { openModule(aSender, aAutoStart); });
}

void TStrelvoModule::openResultPage(TSender)
{
    if (TAbstractFlowControl* flow = getFlowControl())
        flow->OPResultsPageFlow(tab(kStrelvoResultTab), fFCR);
    // Inputs are gathered anew on each opening, before updateForm, so changes on the material or
    // load page since the last visit are included.
    takeResultInputs();
    // A module opened on a project loaded before has no field copy yet.
    if (fResultLogic && !fResultLogic->getCompleteData().getField())
        takeResultField();
    getResultPage()->updateForm();
    activateTab(tab(kStrelvoResultTab));
    button(kStrelvoResultButton).setFoldStyle();
}

void TStrelvoModule::loadStrelvoProjectInputs(IOrvikIniFile& aIniLoad)
{
    // A damaged result section stops neither the module's load page nor its
    // own inputs; the loader's trap reports it once they are read.
    std::exception_ptr resultError;
    if (fResultLogic) {
        // The inputs are set before reading, so the page logic has the present material and load
        // at hand while it loads the section.
        takeResultInputs();
        try {
            fResultLogic->loadFromIni(aIniLoad);
        } catch (...) {
            resultError = std::current_exception();
        }
    }
    // Runs whether or not the result section could be read, and must come before the rethrow
    // below, or the module would be left without its inputs.
    TstrelvoModuleBasic::loadStrelvoProjectInputs(aIniLoad);
    refreshResultPage();
    if (resultError)
        std::rethrow_exception(resultError);
}

void TStrelvoModule::handMeasurementToResultPage(TLoadPage& aLoadPage)
{
    // The hand-over is null until createResultPage has run; the measurement is then not passed on.
    if (fHandOver)
        aLoadPage.logic().setResultsAndMeasurementData2StrelvoPage(*fHandOver);
}

// Gathers what the result page needs from the public values and the module's pages. Callers run it
// before loading, saving or showing results, since the page logic works on this snapshot and not
// on the pages.
void TStrelvoModule::takeResultInputs()
{
    if (!fResultLogic)
        return;
    TResultPageInputs& in = fResultLogic->inputs;
    in.currentMaterial = getPublicMaterialParam();
    in.contactRadius = getPublicA();
    in.normalForce = calculationLoadValues().f;
    TResultMaterialPage page;
    if (TMaterialLogic* m = materialLogic()) {
        page.selectedLayer = m->getSelectedLayer();
        page.layerUsage = m->getLayerUsage();
        // Turns the layer number into a position among the used layers: with layers 1 and 3 used
        // and layer 3 selected, the position goes up by 2. For the substrate, layer 0, the loop
        // does not run.
        for (int i = 1; i <= page.selectedLayer; ++i)
            if (page.useLayer(i))
                ++page.selectedLayerPosition;
        page.selectedEmodInGigaPascal = m->getELayerValueInGigaPascal(page.selectedLayer);
        page.selectedThicknessInMicrometer = m->getHeightLayerValueInMicroMeter(page.selectedLayer);
    }
    in.materialPage = page;
    // Reset first, so that without a load page no values of an earlier curve remain.
    in.loadNoiseFloor = 0;
    in.loadMaxFitDepth = 0;
    if (TLoadPage* load = loadPage()) {
        // The noise floor over the normal fit range of the module's curve.
        const ILoadDepthTimeCurve& curve = load->logic().measuredCurve().curve();
        const GraphPointArray points = curve.getCompleteLoadDepthCurve();
        const double maxLoad = curve.getMaxLoad();
        const double upper = load->getNormalLoadUpperFitRangeValue();
        in.loadNoiseFloor = noiseFloor(points, maxLoad, load->getNormalLoadLowerFitRangeValue(), upper,
                                       curve.getDepthFactor());
        // An empty curve has no depth to search and gives 0.
        in.loadMaxFitDepth =
            points.empty() ? 0 : maxCurveDepthForFitRange(points, maxLoad, upper, curve.getDepthFactor());
    }
    in.estimate.layerIndex = page.selectedLayer;
    in.estimate.indenterListEmpty = getIndenterListCount() == 0;
    in.estimate.contactRadius = in.contactRadius;
    // The estimate needs the depth of the layer's lower edge, not its own thickness. Entered
    // heights of 2 and 3 give 5 for layer 2; without a material or for the substrate it stays 0.
    double bottom = 0;
    if (const TMaterialParam* material = in.currentMaterial)
        for (int i = 1; i <= page.selectedLayer; ++i)
            bottom += material->getEnteredHeightValue(i);
    in.estimate.layerHeight = bottom;
}

void TStrelvoModule::takeResultField()
{
    if (!fResultLogic)
        return;
    // Without a public field the present one is kept and no change is reported.
    if (const IQVField* field = getPublicField()) {
        fResultLogic->setStressField(field);
        resultFieldChanged();
    }
}

bool TStrelvoModule::saveStrelvoResults(IOrvikIniFile& aIniSave)
{
    if (!fResultLogic)
        return false;
    // Brings the snapshot up to date, so that the saved section matches the pages at the time of
    // saving.
    takeResultInputs();
    fResultLogic->save2Ini(aIniSave);
    // The answer tells how the export beside the project went; the section itself has been written
    // before.
    return exportResultsBesideProject(*fResultLogic, aIniSave.getFileName());
}

void TStrelvoModule::resetBeforeLoad()
{
    TstrelvoModuleBasic::resetBeforeLoad();
    // The next project's field is taken once it is loaded.
    if (fResultLogic && fResultLogic->getCompleteData().getField()) {
        // Dropped before the next project loads, so its results cannot appear with the former
        // field. The empty field also lets openResultPage fetch a new one should none be taken
        // after loading.
        fResultLogic->getCompleteData().setField(nullptr);
        resultFieldChanged();
        refreshResultPage();
    }
}

bool TStrelvoModule::afterProjectWasLoaded()
{
    // Taken before the base part runs, because that may start the automatic evaluation.
    takeResultField();
    return TstrelvoModuleBasic::afterProjectWasLoaded();
}

} // namespace lamivex
