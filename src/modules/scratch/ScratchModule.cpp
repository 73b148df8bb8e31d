/*
 * Steers the scratch module: which tab is shown, which buttons are enabled, and how measured data
 * comes in from a project file. Changes go into fButtons and fShownTab and reach the form through
 * changed(), which openModule holds back until its walk is done. The usual path is material,
 * indenter, scratch, calculation and animation, where a page's confirmation enables the next
 * button before clicking it. Services of the program are called through fEnv, whose empty entries
 * the constructor fills with defaults. createModule registers the opener that leads to openModule.
 */
#include "modules/scratch/ScratchModule.h"

#include "app/application/AboutAndBugReport.h"
#include "app/application/MissingValues.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/modules/ModuleUsage.h"
#include "app/project/ProjectLoading.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "data/curves/TembrikCurve.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/animation/AniInputUnit.h"
#include "views/animation/AnimateParamLogic.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>

namespace lamivex {

namespace {

// The result includes the dot and is empty without an extension. The lambda takes unsigned char
// because tolower is undefined for negative values.
std::string lowerExtension(const std::string& aFileName)
{
    std::string ext = std::filesystem::path(aFileName).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// Leaves aSection active, which the reads that follow rely on; callers that share the file put a
// TActiveSectionKept around it.
bool sectionPresent(IOrvikIniFile& aIni, const std::string& aSection)
{
    aIni.setActiveSection(aSection);
    return aIni.sectionExists();
}

// Gives a shared file its active section back: later readers may rely on it.
class TActiveSectionKept {
public:
    // The file must outlive this object, so it is declared after the pointer that holds the file.
    explicit TActiveSectionKept(IOrvikIniFile& aIni) : fIni(aIni), fSection(aIni.getActiveSection()) {}
    ~TActiveSectionKept() { fIni.setActiveSection(fSection); }
    TActiveSectionKept(const TActiveSectionKept&) = delete;
    TActiveSectionKept& operator=(const TActiveSectionKept&) = delete;

private:
    IOrvikIniFile& fIni;
    const std::string fSection;
};

} // namespace

const TTembrikGuide& tembrikGuide(TTembrikButton aButton)
{
    static const TTembrikGuide material{
        23,
        "Look at material structure and proceed by clicking \"indenter\".",
        {"On this page you can define the structure of your sample.",
         "Add or remove layers by checking the box at the left hand side.",
         "Enter for each material part the Young's modulus, Poisson's ratio and thickness.",
         "Store all entered values and proceed to the loadpage by clicking \"OK\"."}};
    static const TTembrikGuide indenter{
        24, "Look at the pin geometry and proceed by clicking \"scratch\".", {}};
    static const TTembrikGuide scratch{
        26, "Look at the measurement data and proceed by clicking \"calculate\".", {}};
    static const TTembrikGuide calc{
        25, "Look at the calculation settings and proceed by clicking \"animate results\".", {}};
    // For buttons without a guide, such as animate: id 0 and an empty text.
    static const TTembrikGuide none{0, "", {}};
    switch (aButton) {
    case TTembrikButton::material:
        return material;
    case TTembrikButton::indenter:
        return indenter;
    case TTembrikButton::scratch:
        return scratch;
    case TTembrikButton::calc:
        return calc;
    default:
        return none;
    }
}

// Switches the indenter, scratch and calculation buttons together; the material and animation
// buttons keep their state.
void TTembrikModuleFlowHandler::setInputButtonsEnabled(bool aEnable)
{
    if (!fTembrik)
        return;
    fTembrik->setLoadPageButtonEnabled(aEnable);
    fTembrik->setTembrikPageButtonEnabled(aEnable);
    fTembrik->setCalcPageButtonEnabled(aEnable);
}

void TTembrikModuleFlowHandler::selectPageAfterLoadPage(TSender aSender)
{
    if (!fTembrik)
        return;
    // Enabled before the click, since the module's click handlers drop clicks on a disabled
    // button.
    fTembrik->setTembrikPageButtonEnabled(true);
    fTembrik->clickTembrikPageButtonWithSender(aSender);
}

void TTembrikModuleFlowHandler::selectPageAfterMaterialPage(TSender aSender)
{
    if (!fTembrik)
        return;
    fTembrik->setLoadPageButtonEnabled(true);
    fTembrik->clickLoadPageButtonWithSender(aSender);
}

TTembrikModule::TTembrikModule(TTembrikModuleEnvironment aEnv, IQVStandardModule* aStandard)
    : fEnv(std::move(aEnv)), fStandard(aStandard),
      fFlowHandler(std::make_shared<TTembrikModuleFlowHandler>(aStandard, this)),
      fScratchPage(std::make_shared<TAnimateParamLogic>())
{
    // Looked up at each call instead of once, so the defaults follow the flow control of the
    // moment and cope with there being none. Without one, the project counts as new and the mode
    // as not scratch.
    const auto flow = [] { return getFlowControl(); };
    if (!fEnv.startUpFinished)
        fEnv.startUpFinished = [] { return isStartUpFinished(); };
    if (!fEnv.isNewProject)
        fEnv.isNewProject = [flow] { return !flow() || flow()->isNewProject(); };
    if (!fEnv.tembrikMode)
        fEnv.tembrikMode = [flow] { return flow() && flow()->isTembrikMode(); };
    // The default ignores the module number, since it can only switch to this module's mode.
    if (!fEnv.setModuleMode)
        fEnv.setModuleMode = [flow](int) {
            if (TAbstractFlowControl* f = flow())
                f->setTembrikMode();
        };
    if (!fEnv.sendGuide)
        fEnv.sendGuide = [](const std::string& aText, int aId, const TextLines& aLines) {
            sendGuideMessage(aText, aId, aLines);
        };
    if (!fEnv.showHint)
        fEnv.showHint = [](const std::string& aText, int aKey) { showFlowHint(aText, aKey); };
    if (!fEnv.highlightMissingValues)
        fEnv.highlightMissingValues = [] { highlightAllMissingValues(); };
    if (!fEnv.runAutomatic)
        fEnv.runAutomatic = [] {};
    if (!fEnv.currentProjectFile)
        fEnv.currentProjectFile = [flow] { return flow() ? flow()->projectinifilename : std::string(); };
    if (!fEnv.standardAniInputPage)
        fEnv.standardAniInputPage = [] { return getStandardAniInputPageLogic(); };
    if (!fEnv.bugReport)
        fEnv.bugReport = [] { return getReportBugDialog(); };
    if (!fEnv.animationHasSeveralSteps)
        fEnv.animationHasSeveralSteps = [] { return animationHasSeveralSteps(); };

    TCalcPageTembrik::TScratchRoad road;
    // Both callbacks hold a bare this, so the calculation page must not call them once the module
    // is gone.
    road.aniInputPage = [this] { return fScratchPage; };
    road.showAnimation = [this] {
        // clickAnimateButton returns at once while its button is disabled, so the order of these
        // two calls matters.
        setAnimationPageButtonEnabled(true);
        clickAnimateButton();
    };
    fCalcPage = std::make_shared<TCalcPageTembrik>(std::move(road));
    // This page belongs to the scratch module and therefore answers as in scratch mode, whatever
    // mode the program is in.
    fScratchPage->setScratchModeQuery([] { return true; });
}

// The views are made on first use, with the animation panel that the environment names.
TResultViewControlOnlyAnimation& TTembrikModule::getViews()
{
    if (!fViews)
        fViews = std::make_unique<TResultViewControlOnlyAnimation>(fEnv.animationPanel);
    return *fViews;
}

TTembrikModule::~TTembrikModule() = default;

void TTembrikModule::createModule(const TInitModule& aInit)
{
    fAutoStart = false;
    fPresenter = aInit.getModulePresenter();
    // The registered callback holds a bare this, so the module has to live as long as the opener
    // may call it.
    if (IModuleOpenerPtr opener = aInit.getModuleOpener())
        opener->addOpenProc(kTembrikModuleIdentifier,
                            [this](TSender aSender, bool aAutoStart) { openModule(aSender, aAutoStart); });
    if (IReportBugFormular* report = fEnv.bugReport()) {
        const int index = report->getModuleIndex(kTembrikBugReportModule);
        for (const char* component : kTembrikBugReportComponents)
            report->addComponent(index, component);
    }
}

// A sender marks an opening by the user: a new project then gets the help message and locked
// buttons. Without a sender the missing values are highlighted instead.
void TTembrikModule::openModule(TSender aSender, bool aAutoStart)
{
    prepareModuleView();
    // Each opening starts with the material page: the load route enables
    // the input buttons of every module, and the walk enables them here.
    fButtons = TTembrikButtons{};
    // The form follows once, at the end (also when a message ends the
    // opening early): the pages in between are never shown.
    struct THeldChanges {
        TTembrikModule& module;
        explicit THeldChanges(TTembrikModule& aModule) : module(aModule) { module.fChangesHeld = true; }
        ~THeldChanges()
        {
            module.fChangesHeld = false;
            module.changed();
        }
    };
    // Kept in an optional so that it can be ended by hand before the form is shown; if something
    // throws earlier, its destructor still releases the hold and updates the form.
    std::optional<THeldChanges> held(std::in_place, *this);
    if (aAutoStart)
        setAutoStart();
    fEnv.setModuleMode(kTembrikModuleIdentifier);
    initialiseModule();
    // Clears what an earlier opening left behind; the call with true below also locks buttons and
    // sets the automatic start.
    setShowHelpMessage(false);
    if (aSender)
        setShowHelpMessage(fEnv.isNewProject());
    else
        fEnv.highlightMissingValues();
    // Run for its effect on the scratch page, which it initialises; the material page chosen next
    // is the one that stays visible.
    clickTembrikPageButton();
    clickMaterialPageButtonWithSender(aSender);
    if (fPresenter)
        fPresenter->presentModule(kTembrikModuleIdentifier);
    // Ends the hold, so the form takes over the final tab and buttons in one update before it
    // appears.
    held.reset();
    showModuleForm();
}

void TTembrikModule::initialiseModule()
{
    setSplashText("Initializing Module ...");
    if (TAbstractFlowControl* flow = getFlowControl())
        flow->showLoadPageTree = false;
    // The standard module's inputs: the pages of the form copy theirs, the
    // scratch page the program's animation page, the calculation page the
    // standard calculation page.
    if (fView)
        fView->copyInputsFromStandardModule();
    copyAnimationInputs();
    // program keeps the fetched module alive while the bare pointer below is in use.
    IQVStandardModulePtr program = fStandard ? nullptr : getStandardModule();
    if (IQVStandardModule* standard = fStandard ? fStandard : program.get())
        if (auto* standardCalc = dynamic_cast<TCalcPage*>(standard->getCalcPage().get()))
            fCalcPage->copyInputs(*standardCalc);
    const bool newProject = fEnv.isNewProject();
    // Comes after the inputs were copied, so that the values of the project file win over the
    // copied ones. A new project has no measurement to read.
    if (!newProject)
        loadMeasurementDataFromFile(projectFile());
    if (fView && fView->contactRadiusInMicrometer() > 0 && !newProject)
        fView->drawStress();
    showTab(TTembrikTab::material, TTembrikButton::material);
}

void TTembrikModule::copyAnimationInputs()
{
    // The environment may hand out this very page, which must not be copied onto itself.
    if (std::shared_ptr<TAnimateParamLogic> source = fEnv.standardAniInputPage())
        if (source != fScratchPage)
            fScratchPage->copyInputs(*source);
}

// Does nothing while openModule holds the changes; the end of the hold calls it once more, so no
// change is lost.
void TTembrikModule::changed()
{
    if (fView && !fChangesHeld)
        fView->moduleChanged();
}

void TTembrikModule::showTab(TTembrikTab aTab, TTembrikButton aHighlight)
{
    fShownTab = aTab;
    fButtons.highlighted = aHighlight;
    changed();
}

// Silent until start-up has finished, so that loading a project meanwhile sends no guide texts.
void TTembrikModule::guide(TTembrikButton aButton)
{
    if (!fEnv.startUpFinished())
        return;
    const TTembrikGuide& g = tembrikGuide(aButton);
    fEnv.sendGuide(g.text, g.id, g.lines);
}

// The one page click without a test of its button: the material page is where each opening and
// each loaded project begins.
void TTembrikModule::clickMaterialButton(TSender)
{
    showTab(TTembrikTab::material, TTembrikButton::material);
    guide(TTembrikButton::material);
}

void TTembrikModule::clickIndenterButton(TSender)
{
    if (!fButtons.indenterEnabled)
        return;
    if (fView)
        fView->disableAnimationTimer();
    showTab(TTembrikTab::indenter, TTembrikButton::indenter);
    guide(TTembrikButton::indenter);
}

// The test sits here and not in clickTembrikPageButton, which openModule calls while the buttons
// are still reset.
void TTembrikModule::clickTembrikButton(TSender aSender)
{
    if (!fButtons.scratchEnabled)
        return;
    clickTembrikPageButton();
    (void)aSender;
    guide(TTembrikButton::scratch);
}

void TTembrikModule::clickTembrikPageButton()
{
    if (fView)
        fView->disableAnimationTimer();
    // The scratch page flow: the tab, the highlight, the page initialised.
    fScratchPage->initPage();
    // The stored scratch line is taken as it stands, so that a line of some
    // length can be confirmed at once.
    if (fScratchPage->getActualMode() == TEMBRIK)
        fScratchPage->OffsetEditChange();
    showTab(TTembrikTab::tembrik, TTembrikButton::scratch);
    if (fView)
        fView->scratchPageInitialised();
}

// Enables the button first, as clickCalcButton would otherwise return without showing the page.
void TTembrikModule::scratchPageConfirmed(TSender aSender)
{
    setCalcPageButtonEnabled(true);
    clickCalcButton(aSender);
}

void TTembrikModule::clickCalcButton(TSender)
{
    if (!fButtons.calcEnabled)
        return;
    if (fView)
        fView->disableAnimationTimer();
    // A project whose animation has several steps can be played at once.
    if (fEnv.animationHasSeveralSteps())
        setAnimationPageButtonEnabled(true);
    showTab(TTembrikTab::calc, TTembrikButton::calc);
    guide(TTembrikButton::calc);
}

void TTembrikModule::clickAnimateButton()
{
    if (!fButtons.animateEnabled)
        return;
    showTab(TTembrikTab::result2D, TTembrikButton::animate);
    if (fView)
        fView->showAnimation();
}

void TTembrikModule::clickCloseButton()
{
    closeModule();
    returnToStandardModule();
}

void TTembrikModule::closeModule()
{
    // Only a window on the screen tells its closing.
    if (fView && fView->isFormShown())
        setSplashText("Closing Module ...");
    if (fView) {
        fView->disableAnimationTimer();
        fView->closeForm();
    }
}

void TTembrikModule::runAutomaticStartHook()
{
    if (!fAutoStart)
        return;
    // Cleared before anything runs, so that showing the form again does not start a second time.
    // With the help message on, the hint takes the place of the automatic run.
    fAutoStart = false;
    if (fShowHelpMessageOnShow)
        fEnv.showHint(kTembrikMaterialHint, kTembrikMaterialHintKey);
    else
        fEnv.runAutomatic();
}

// Passing false only clears the flag; buttons locked by an earlier true stay locked until
// something enables them.
void TTembrikModule::setShowHelpMessage(bool aShowMsg)
{
    fShowHelpMessageOnShow = aShowMsg;
    if (!aShowMsg)
        return;
    setAutoStart();
    fButtons.indenterEnabled = false;
    fButtons.scratchEnabled = false;
    fButtons.calcEnabled = false;
    changed();
}

void TTembrikModule::setMaterialPageButtonEnabled(bool aEnable)
{
    fButtons.materialEnabled = aEnable;
    changed();
}

void TTembrikModule::setLoadPageButtonEnabled(bool aEnable)
{
    fButtons.indenterEnabled = aEnable;
    changed();
}

void TTembrikModule::setTembrikPageButtonEnabled(bool aEnable)
{
    fButtons.scratchEnabled = aEnable;
    changed();
}

void TTembrikModule::setCalcPageButtonEnabled(bool aEnable)
{
    fButtons.calcEnabled = aEnable;
    changed();
}

void TTembrikModule::setAnimationPageButtonEnabled(bool aEnable)
{
    fButtons.animateEnabled = aEnable;
    changed();
}

std::shared_ptr<IAnimationPanel> TTembrikModule::getAnimationPanel()
{
    // Asking for the panel before the module view is ready must not create the views, so the
    // caller gets a null panel.
    if (!fViews && !moduleViewReady())
        return createNullAnimationPanel();
    return getViews().getAnimationView();
}

void TTembrikModule::setAddFieldsCalculatedForAnimation(bool aCalculated)
{
    if (fView)
        fView->setAddFieldsCalculated(aCalculated);
}

// An index out of range is ignored, which also keeps the cast to the enum valid. The highlighted
// button stays as it is.
void TTembrikModule::setActivePageIndex(int aPageIndex)
{
    if (aPageIndex >= 0 && aPageIndex < kTembrikTabCount)
        showTab(static_cast<TTembrikTab>(aPageIndex), fButtons.highlighted);
}

// One of the two sections is enough. The call moves the file's active section, so the caller has
// to restore it.
bool TTembrikModule::wasCorrectProjectFile(IOrvikIniFile& aIniLoad)
{
    return sectionPresent(aIniLoad, "scratch") || sectionPresent(aIniLoad, "topography");
}

void TTembrikModule::resetBeforeLoad()
{
    fScratchPage->resetBeforeLoad();
    if (fView)
        fView->resetBeforeLoad();
}

void TTembrikModule::loadInputs(IOrvikIniFile& aIniLoad)
{
    // A scratch project of the old kind is converted by the project load,
    // which hands the page its curve.
    if (lowerExtension(aIniLoad.getFileName()) != ".qvtembrik")
        loadMeasurementData(aIniLoad);
    fFlowHandler->enableInputButtons();
    showTab(TTembrikTab::tembrik, fButtons.highlighted);
}

bool TTembrikModule::loadMeasurementDataFromFile(const std::string& aFileName)
{
    std::error_code ec;
    // The overload with an error code reports a bad path as "no file" instead of throwing.
    if (aFileName.empty() || !std::filesystem::is_regular_file(aFileName, ec)) {
        showInputError(kMsgScratchMeasurementUnread, "file not found: " + aFileName);
        return false;
    }
    // Success without reading: for this kind the project load supplies the curve.
    if (lowerExtension(aFileName) == ".qvtembrik")
        return true;
    try {
        // The load that opens the module has read the file already.
        IOrvikIniFilePtr ini = projectFileInLoad(aFileName);
        if (!ini)
            ini = createIniFile(aFileName);
        return loadMeasurementData(*ini);
    } catch (const std::exception& e) {
        showInputError(kMsgScratchMeasurementUnread, e.what());
        return false;
    }
}

// Reports its own errors and returns false after them; a file without a scratch section is no
// error and returns true with nothing loaded. The count is checked before the page is touched, so
// a bad one leaves the page as it was.
bool TTembrikModule::loadMeasurementData(IOrvikIniFile& aIni)
{
    const TActiveSectionKept kept(aIni);
    try {
        if (!sectionPresent(aIni, "scratch"))
            return true;
        const std::string countText = aIni.readStringValue("scratch_point_count", "0");
        long long count = -1;
        try {
            // Checked before the cast: a count beyond long long is no count.
            const double v = strToFloatAnySeparator(countText);
            // "250" gives 250, while "2.5", "-3" and NaN fail the test and leave count at -1,
            // which is refused below. A missing key reads as "0" and is accepted.
            if (v >= 0 && v <= static_cast<double>(kMaxScratchPoints) && v == std::floor(v))
                count = static_cast<long long>(v);
        } catch (const ConvertError&) {
            count = -1;
        }
        if (count < 0 || count > kMaxScratchPoints) {
            showInputError(kMsgScratchMeasurementUnread, "scratch_point_count=" + countText);
            return false;
        }
        // The scratch page reads the project's scratch keys itself: the
        // program's page, which it copied, skips them outside scratch mode.
        fScratchPage->loadInputs(aIni);
        auto curve = std::make_shared<TQVTembrikCurve>();
        if (!curve->LoadValuesFromIniFile(aIni, false, "scratch", "scratch_point_count")) {
            showInputError(kMsgScratchMeasurementUnread, "scratch");
            return false;
        }
        // Handed over only after it has loaded completely, so the page never holds a half-read
        // curve.
        fScratchPage->setMeasurementCurve(std::move(curve));
    } catch (const std::exception& e) {
        showInputError(kMsgScratchMeasurementUnread, e.what());
        return false;
    }
    return true;
}

// Returns false, after closing the module, when the project file has neither of the expected
// sections or cannot be read.
bool TTembrikModule::afterProjectWasLoaded()
{
    clickMaterialButton(nullptr);
    fEnv.highlightMissingValues();
    if (fEnv.isNewProject() && fEnv.tembrikMode()) {
        // In a new scratch project the indenter stays locked until the material page is confirmed.
        setLoadPageButtonEnabled(false);
        fEnv.showHint(kTembrikMaterialHint, kTembrikMaterialHintKey);
    }
    const std::string file = projectFile();
    if (lowerExtension(file) == ".qvtembrik" && fView)
        fView->clickMaterialOK();
    bool correct = true;
    std::error_code ec;
    // Without a real project file there is nothing to judge, and the result stays true.
    if (!file.empty() && file != "default.ini" && std::filesystem::is_regular_file(file, ec)) {
        try {
            IOrvikIniFilePtr ini = projectFileInLoad(file);
            if (!ini)
                ini = createIniFile(file);
            // The file may be the one shared with the running load, and the test below changes its
            // active section.
            const TActiveSectionKept kept(*ini);
            correct = wasCorrectProjectFile(*ini);
        } catch (const std::exception&) {
            correct = false;
        }
    }
    if (!correct)
        closeModule();
    return correct;
}

IQVModulePtr createTembrikModule(const TInitModule& aInit)
{
    // The returned pointer owns the module; the opener registered in createModule does not keep it
    // alive.
    auto module = std::make_shared<TTembrikModule>();
    module->createModule(aInit);
    return module;
}

} // namespace lamivex
