/*
 * Runs the main window: it sets up the program's objects, chooses between a batch run and an
 * interactive session, loads projects, switches pages and handles the closing. createStartPage has
 * to run before activateApplication, because it makes the module logic, the parameter logic and
 * the flow handler used from then on. Projects from the command line, the start question or the
 * last session go through loadProjectWithName, which closes the active module, runs the load route
 * and then refreshes caption and menus. The flow control and the automatic-run flag are shared
 * with the rest of the program.
 */
#include "app/startup/MainWindowLogic.h"

#include "app/application/DefineControl.h"
#include "app/application/OrvikApplication.h"
#include "app/application/ResultViewControl.h"
#include "app/modules/FlowControl.h"
#include "app/modules/FlowHandlers.h"
#include "app/modules/Kernel.h"
#include "app/modules/ModuleUsage.h"
#include "app/modules/NullPages.h"
#include "app/project/ExampleLists.h"
#include "app/project/ProjectLoadRoute.h"
#include "app/project/ProjectLoading.h"
#include "app/services/DirectoryAccess.h"
#include "app/services/LanguageTexts.h"
#include "app/services/VersionDetail.h"
#include "app/startup/ModuleProjectMenu.h"
#include "app/startup/PageNavigation.h"
#include "app/widgets/FileFilter.h"
#include "app/widgets/MessageDialog.h"
#include "app/widgets/ProgressLogic.h"
#include "core/base/CommandLine.h"
#include "core/base/FileKind.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "core/base/TextHelpers.h"
#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"
#include "core/params/PublicValues.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/NullSettings.h"
#include "persistence/ini/IniTextCodec.h"
#include "persistence/ini/OrvikIniFile.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <typeinfo>

namespace lamivex {

// The position in this array is the number by which the menu code names an entry:
// enableMenuItem(1) concerns "MenuCalculateYM", the second name. Inserting or moving a name
// therefore shifts the numbers used further down. A list shorter than kMainMenuItemCount would
// compile and leave null pointers at its end.
const std::array<const char*, kMainMenuItemCount> kMainMenuItemNames = {
    "menuMainNGTools",
    "MenuCalculateYM",
    "menuFitlayerthicknessOneMeasurement",
    "MenuEvaluateCriticalLoad",
    "MenuGlimvar",
    "menuPostImpact",
    "menuResidualStress",
    "menuMinMax",
    "menuNyFit",
    "MenuMultiAnimation",
    "MenuMultipleAnimation3D",
    "MenuLoadSearch",
    "MenuInvestigationOfDepencies",
    "menuConvolutionandWeighting",
    "menuPressureEmod",
    "menuUltraHardnessCheck",
    "Customerdefined1",
    "menuMultiAni3DDiffStresses",
    "MultipleAnimation1",
    "menuCurveAverage",
    "menuAddInfo",
    "menuTutorial",
    "menuTutorialSub",
    "menugradientcharacters",
    "menuFitLayerHeight",
    "MenuNewProject",
    "MenuSaveProjectAs",
    "MenuStrelvo",
    "menuDetermineintrinsicstress",
    "MenuTembrik",
    "menuIStress",
    "menuCritLoadOptimum",
    "menuScratchDimension",
    "MenuProjectSettings",
    "MenuLoadProject",
    "Loadpersonalproject1",
    "menuStrelvoMultiLayer",
    "menuStrelvoSeries",
    "menuStrelvoErrorEstimate",
    "menuStrelvoLateral",
    "menuFitAreaFunction",
    "menuLateralCalibration",
    "menuCalotteAnalysis",
    "menuClassicOP",
    "menuStressStrain",
    "MenuSaveProject",
    "menuStrelvoCreepMultiSpeed",
    "MenuMainTools",
    "menuRecentProject",
    "menuPrjSummary",
    "MenuHelp",
    "menuOpenhandbook",
    "MenuCheckForUpdates",
    "menuQSTMain",
    "menuBenchmark",
    "menuMultiImpact",
};

const std::array<const char*, 11> kBugReportComponents = {
    "material page", "load page",    "calculation page", "gradient page",   "database page", "linegraph view",
    "graph2d view",  "graph3d view", "animation view",   "comparison view", "valuebrowser",
};

std::string composeBugReportSubject(const std::string& aVersionName)
{
    return "bug report " + aVersionName;
}

std::string composeBugReportBody(const std::string& aVersionName, const std::string& aModule,
                                 const std::string& aComponent, const std::string& aDescription)
{
    return "Dear Orvik team,\n\nI want to report a bug in your software " + aVersionName +
           ".\n\nmodule: " + aModule + "\n\ncomponent: " + aComponent + "\n\ndescription:\n\n" +
           aDescription + "\n\n\nYours sincerely,\n";
}

namespace {

// Falls back to a null settings object, so that callers can read a setting without testing for
// absence.
std::shared_ptr<IGeneralSettings> generalSettings()
{
    if (auto settings = getGeneralSettings())
        return settings;
    return std::make_shared<TNullGeneralSettings>();
}

// Read anew at each call instead of being stored, so loading and saving work with the limit in
// force at that moment.
int maximumProjects()
{
    return generalSettings()->getMaximumProjects();
}

// The name under which the project file exists: the name itself or, for a
// name from a settings file that was read as Windows-1252, the bytes it was
// read from. Empty when neither exists.
bool isBatchArgument(const std::string& aFileName, bool aOnlyCianda)
{
    // With the onlycianda flag the name does not matter; otherwise the extension decides
    // regardless of case, so "a.INI" is a batch argument and "a.txt" is not.
    return aOnlyCianda || toLowerAscii(std::filesystem::path(aFileName).extension().string()) == ".ini";
}

// Tries the name as given and then its Windows-1252 bytes; the second try is skipped when the
// conversion fails or changes nothing. The error_code form of exists does not throw, so a path
// that cannot be examined counts as absent here.
std::string existingProjectName(const std::string& aFileName)
{
    std::error_code ec;
    if (std::filesystem::exists(aFileName, ec))
        return aFileName;
    std::string bytes;
    if (utf8ToWindows1252(aFileName, bytes) && bytes != aFileName && std::filesystem::exists(bytes, ec))
        return bytes;
    return std::string();
}

} // namespace

TCloseDecision decideClose(bool aAskOnExit, bool aSaveOnExit, int aAnswer)
{
    // When the user was asked, only Yes saves and only Cancel keeps the window open, so No closes
    // without saving. When nothing was asked, the answer is not looked at: saving follows the
    // setting and d.close keeps its default.
    TCloseDecision d;
    if (aAskOnExit) {
        d.save = aAnswer == kModalResultYes;
        d.close = aAnswer != kModalResultCancel;
    } else {
        d.save = aSaveOnExit;
    }
    return d;
}

std::string createQuarnisCaption(bool aLong, const std::string& aExecutablePath)
{
    std::string text = getApplicationTitle(false);
    if (!aLong)
        return text;
    const TFileVersion v = readFileVersion(aExecutablePath);
    return text + " 64 bit v " + std::to_string(v.fMajor) + "." + std::to_string(v.fMinor) + "." +
           std::to_string(v.fPatch) + "." + std::to_string(v.fBuild);
}

// Compares whole arguments regardless of ASCII case and strips no dash: "OnlyCianda" sets its
// flag, "-onlycianda" does not. Unknown arguments, the project name among them, are passed over.
TCommandLineFlags scanCommandLineFlags(const std::vector<std::string>& aArguments)
{
    TCommandLineFlags flags;
    for (const std::string& arg : aArguments) {
        const std::string lower = toLowerAscii(arg);
        if (lower == "absolutepath")
            flags.absolutePath = true;
        if (lower == "onlycianda")
            flags.onlyCianda = true;
    }
    return flags;
}

TStartFormular::TStartFormular(IMainWindowFormular& aForm, std::string aExecutablePath)
    : TAbstractQVAutoForm("TStartQVViewer"), fForm(aForm), fExecutablePath(std::move(aExecutablePath))
{
}

std::shared_ptr<TStartFormular> TStartFormular::self()
{
    // Works only once a shared_ptr owns the window; before that, for instance in the constructor,
    // shared_from_this throws std::bad_weak_ptr.
    return shared_from_this();
}

std::string TStartFormular::createCaption(bool aLong) const
{
    return createQuarnisCaption(aLong, fExecutablePath);
}

std::string TStartFormular::getVersionName()
{
    const std::string caption = fForm.getCaption();
    const auto dash = caption.find('-');
    // Cuts at the first dash and keeps the blank before it: "T v 1 - project: x" gives "T v 1 ". A
    // caption without a dash is returned whole.
    return dash == std::string::npos ? caption : caption.substr(0, dash);
}

std::string TStartFormular::mainIniFileName() const
{
    return getFlowControl()->mainIniFileName;
}

void TStartFormular::setPackageDetails(IMainPagePackageDetailsPtr aDetails)
{
    // Null is accepted and also sets the input page control to null, so the control does not
    // outlast the details it came from.
    fPackageDetails = std::move(aDetails);
    setInputPageControl(fPackageDetails ? fPackageDetails->getInputPageControl() : nullptr);
}

void TStartFormular::createStartPage(TInitStartPage& aStartInit)
{
    logDebug("start page: skin procedure");
    // A weak pointer, because the process-wide handler keeps the procedure: a shared one would
    // hold the window alive for as long as the handler exists.
    std::weak_ptr<TStartFormular> weak = self();
    addSkinProc([weak] {
        if (auto window = weak.lock())
            window->fForm.setActiveTab(startTab);
    });
    // The start bundle ends with the start; the project commands stay.
    fProjectManagement = aStartInit.getProjectManagement();
    // Has to be taken here, because the next line replaces the caption with the long one.
    fPureCaption = fForm.getCaption();
    fForm.setCaption(createCaption(true));

    logDebug("start page: program-wide objects");
    registerFeatureDefine(0, false);
    // This edition has no benchmark: its side of check 0.
    registerFeatureImplementation(0, false);
    setGuiApplicationTitle(getApplicationTitle(false));
    TOrvikApplication* app = getApplication();
    TStandardKernel::createKernel(app->getModuleHandler());
    getFlowControl()->setStandardModule(self());
    app->createSingleTon(aStartInit.getMessageDialog(), true, true);
    app->createPages();
    getFlowControl()->setNoAutomaticMode();
    initPublicValues(app->getLayerAmount());
    // Has to come before the settings file is opened further down: a failure there is reported as
    // error 149, and by then the run must already be marked as a batch if it is one.
    decideBatchRun();
    createPublicAniList();
    app->setClosingApplication();

    logDebug("start page: standard module logic");
    fBusinessLogicClass = std::make_unique<TStandardModuleLogic>(nullptr, aStartInit.getHandBookFileName());
    fParameterLogic = std::make_unique<TParameterLogicBasic>();
    logDebug(createCaption(true) + " is starting");
    fForm.setCaption(createCaption(true));
    if (auto prjMngmt = aStartInit.getProjectManagement())
        prjMngmt->setFormular(this);

    const std::string mainIni = mainIniFileName();
    logDebug("opening ini file " + mainIni);
    // A settings file that cannot be opened is reported and the start goes on without it, which is
    // why getIni is tested for null afterwards.
    try {
        if (!mainIni.empty())
            fBusinessLogicClass->createIni(mainIni);
    } catch (const std::exception& e) {
        reportInputError(149, e.what());
    }
    if (auto ini = fBusinessLogicClass->getIni())
        getFlowControl()->loadExtraWindowSettings(*ini);
    createFlowHandler();

    std::error_code ec;
    // The entry follows the handbook file's existence at this moment; a check that fails counts as
    // a missing file and does not stop the start.
    fForm.setMenuItemEnabled(kMenuOpenHandbook,
                             std::filesystem::exists(fBusinessLogicClass->getHandbookFileName(), ec));
    fModuleOpener = aStartInit.getModuleOpener();

    logDebug("start page: main module");
    setSplashText("Initializing main module ...");
    // Multiplying before dividing matters in integers: the steps give 12, 25, 37, 50 and so on up
    // to exactly 100, whereas step / 8 would be 0 until the last one.
    for (int step = 1; step <= 8; ++step)
        setSplashPercent(step * 100 / 8);
    app->createFormulars();
    buildQuickStartMenu();
    fForm.setMenuItemVisible(kMenuAddInfo, isBrevanEdition());

    // Result navigation bar.
    if (!fNavigation)
        fNavigation = fForm.createNavigationBar();
    if (fNavigation)
        fNavigation->setParentAndPosition(this, fForm.getNavigationPanel().get(), 409, 8, 470);
}

// Fills the quick-start menu from the example list in the data folder. When the list is missing or
// examples are switched off, the function returns before it enables the menu entry. enableButtons
// later reads that entry's state, so this has to run first.
void TStartFormular::buildQuickStartMenu()
{
    std::error_code ec;
    const std::filesystem::path listFile = std::filesystem::absolute(
        std::filesystem::path(getApplicationDataDir()) / getExampleListFileName(), ec);
    if (ec || !std::filesystem::is_regular_file(listFile, ec))
        return;
    TextLines lines;
    std::ifstream in(listFile);
    for (std::string line; std::getline(in, line);) {
        // A file with Windows line ends can leave a carriage return behind after getline; it would
        // otherwise become part of an example's name.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!trimBlanks(line).empty())
            lines.push_back(line);
    }
    TextLines values;
    TextLines names;
    parseExampleList(lines, nullptr, values, &names);
    if (noQSTForExamples())
        return;
    std::weak_ptr<TStartFormular> weak = self();
    // The name is captured as a copy because the list it comes from is gone by the time of a
    // click, and the weak pointer turns a click after the window's end into nothing.
    for (const std::string& name : names)
        fForm.addQuickStartItem(name, [weak, name] {
            if (auto window = weak.lock())
                window->menuQSTClick(name);
        });
    enableMenuItem(kMenuQSTMain);
}

void TStartFormular::menuQSTClick(const std::string& aName)
{
    if (fBusinessLogicClass)
        fBusinessLogicClass->openQST(aName);
}

void TStartFormular::LogoClick(const std::function<bool(const std::string&)>& aOpenUrl)
{
    askAndOpenProgramWebsite(aOpenUrl);
}

void TStartFormular::logActivePage()
{
    // Called between the steps of the start, so the log shows after which step the active tab
    // changed.
    logDebug("active page is " + std::to_string(fForm.getActiveTab()));
}

// Each used page is recorded twice, as a mark in fUsedPages and as its tab in fUsedTabs, and a
// further page needs both. Material, load, database and calculation are marked unconditionally,
// the other three only when their feature is not switched off. All marks are set before
// createModulePages is called.
void TStartFormular::markInputTabs()
{
    initForm();
    fUsedPages.material = true;
    fUsedTabs.material = fForm.getTab(materialTab);
    fUsedPages.load = true;
    fUsedTabs.load = fForm.getTab(loadTab);
    fUsedPages.database = true;
    fUsedTabs.database = fForm.getTab(databaseTab);
    fUsedPages.calc = true;
    fUsedTabs.calc = fForm.getTab(configTab);
    if (!noGradients()) {
        fUsedPages.grad = true;
        fUsedTabs.grad = fForm.getTab(gradientTab);
    }
    if (!noDefects()) {
        fUsedPages.defect = true;
        fUsedTabs.defect = fForm.getTab(defectTab);
    }
    if (!noCalcEmodTool()) {
        fUsedPages.emod = true;
        fUsedPages.assignEmodPage = false;
        fUsedTabs.emod = fForm.getTab(calcEmodTab);
    }
    createModulePages(nullptr);
    if (fPackageDetails)
        fPackageDetails->getOverview()->createPage(fModuleOpener, 0);
}

void TStartFormular::activateApplication()
{
    // A later activation of the window ends here, because setStartUpFinished further down has
    // closed this gate.
    if (isStartUpFinished())
        return;
    fStartedByParam = false;
    logDebug("initializing " + createCaption(true));
    logActivePage();

    markInputTabs();
    // The modules without a panel of their own report to the program-wide
    // progress dialog; this window has no percent-and-time panel.
    getFlowControl()->init(TInitModuleControl(createCalcStatusDialogLink(), nullptr, fModuleOpener, self()));
    logActivePage();

    if (auto settings = getProgramSettings())
        settings->loadSettings(mainIniFileName());
    removeMenuItem(kMenuNGTools);
    if (isPindral())
        removeMenuItem(1);
    fForm.setStatusBarVisible(fPackageDetails && fPackageDetails->showStatusBar());
    verifyFeatureChecks();

    fForm.showPageControl();
    logActivePage();
    logDebug("loading images");
    // Runs the procedures collected by addSkinProc up to now, among them the one from
    // createStartPage that selects the start tab.
    sendStartUpMessage();
    logDebug("seting images to pages");
    logActivePage();

    loadSysSettings(mainIniFileName(), this);
    if (fProjectManagement)
        fProjectManagement->loadRecentProjectsFromFile(mainIniFileName(), maximumProjects());
    logActivePage();
    getLanguageContainer().changeLanguage(0);
    logActivePage();

    fForm.setActiveTab(startTab);
    startPageStep();
    logActivePage();

    fForm.setHintHidePause(5000);
    getApplication()->setStartUpFinished();
    resetErrorState();

    const int n = paramCount();
    if (n == 0) {
        logInfo("no parameters given");
    } else {
        logInfo(std::to_string(n) + " parameters given");
        logInfo("Parameter: " + fExecutablePath);
        for (int i = 1; i <= n; ++i)
            logInfo("Parameter: " + paramStr(i));
    }
    fParameterLogic->checkParameters();
    // False means that evaluateCommandLine has already shown the window and loaded the project, so
    // the rest of the start is skipped.
    if (n >= 1 && !evaluateCommandLine())
        return;

    logDebug("splashScreen hidden and app brought to front");
    hideSplashScreen();
    fForm.showAndBringToFront();
    if (isPrototype() && n == 0 && !getAutomaticRunFlag())
        logDebug("showing prototype message");
    if (fPackageDetails) {
        fPackageDetails->present();
        fPackageDetails->debug();
    }
    resetErrorState();
    // True only while the module of the loaded project is being opened; it is cleared before the
    // first page is shown.
    fFirstStart = true;
    // The project the start question loaded opens its module now: during
    // the start-up the load road opens none.
    if (getFlowControl()->isNoAutomaticMode())
        openModuleForLoadedProject();
    fFirstStart = false;
    // The mode is asked for a second time because opening a module may have changed it; the first
    // page is shown only when it still holds.
    if (getFlowControl()->isNoAutomaticMode())
        showFirstPage();
}

// Takes the first argument as the project and looks for flags in all of them. The result is false
// only when an existing project was loaded interactively; it is true after the automatic road and
// when the file was not found, and activateApplication then goes on to show the window.
bool TStartFormular::evaluateCommandLine()
{
    logInfo(createCaption(true) + " started");
    std::vector<std::string> args;
    for (int i = 1; i <= paramCount(); ++i)
        args.push_back(paramStr(i));
    const TCommandLineFlags flags = scanCommandLineFlags(args);
    const std::string file = paramStr(1);
    std::error_code ec;
    // A batch project that exists but cannot be told (a symbolic link loop,
    // a folder that may not be read) takes the batch road too, where its
    // open ends the run with a number.
    if (std::filesystem::exists(file, ec) || (ec && isBatchArgument(file, flags.onlyCianda))) {
        fStartedByParam = true;
        if (noAutomaticRun()) {
            logInfo("starting calculation of project " + file);
            const std::shared_ptr<IConfig> page = getCalcPage();
            const IConfig* shown = page.get();
            // typeid compares the exact dynamic type, so only TNullConfig itself, or no page at
            // all, takes the other road; a class derived from it would be given LoadAndCalc.
            if (shown && typeid(*shown) != typeid(TNullConfig))
                page->LoadAndCalc(file, flags.onlyCianda);
            else
                loadBatchProject(file);
            return true;
        }
        fForm.showAndBringToFront();
        loadProjectWithName(file, true, false, std::string());
        return false;
    }
    // Reached only when the file check above did not apply, so an existing file of that name is
    // opened as a project. This is the bare word in any case, without the dash or the value that
    // isTestMode also accepts.
    if (toLowerAscii(file) == "testmode")
        terminateProgram(0);
    logInfo("project " + file + " not found");
    // Whoever started the program learns it too; the program goes on without a project.
    std::cerr << "Quarnis: the project " << file << " does not exist; Quarnis starts without a project"
              << std::endl;
    logInfo(createCaption(true) + " stopped");
    return true;
}

void TStartFormular::decideBatchRun()
{
    // Batch or interactive is decided once, from the command line, before
    // anything can report: a batch never waits on a dialog.
    if (paramCount() < 1 || !noAutomaticRun())
        return;
    const std::string file = paramStr(1);
    std::vector<std::string> args;
    for (int i = 1; i <= paramCount(); ++i)
        args.push_back(paramStr(i));
    const bool batch = isBatchArgument(file, scanCommandLineFlags(args).onlyCianda);
    std::error_code ec;
    // For a file that is simply missing, exists returns false and leaves ec clear, so the run
    // stays interactive. When ec is set the check itself failed, and a batch argument still makes
    // the run a batch.
    if (!std::filesystem::exists(file, ec) && !(ec && batch))
        return;
    if (batch) {
        lamivex::setServerIniName(file);
        setAutomaticRunFlag(true);
    }
}

void TStartFormular::loadBatchProject(const std::string& aFileName)
{
    // The null calculation page loads nothing: the project takes the load
    // route, where an error of a batch run ends the program with its number.
    loadProjectWithName(aFileName, true, false, std::string());
    endBatchRun(aFileName);
}

void TStartFormular::endBatchRun(const std::string& aFileName)
{
    const std::string notice =
        "project " + aFileName + " loaded; this edition calculates nothing, so Quarnis stays open";
    logInfo(notice);
    // An existing file that is no batch argument, such as "a.txt", also gets here, but
    // decideBatchRun left the flag clear for it; only the log line is written then.
    if (!getAutomaticRunFlag())
        return;
    // The batch ends here and the session goes on interactively: a later
    // error no longer ends it. A script learns it on standard output.
    std::cout << "Quarnis: " << notice << std::endl;
    setAutomaticRunFlag(false);
}

void TStartFormular::startPageStep()
{
    logDebug("hiding splashscreen");
    hideSplashScreen();
    IProjectManagementLogicPtr prjMngmt = fProjectManagement;
    // Without project management the session works on "default.ini" whatever the settings or the
    // command line say. The name is entered in the flow control and as the server name before the
    // project is loaded.
    if (noProjectManagement()) {
        getFlowControl()->projectinifilename = "default.ini";
        setServerIniName("default.ini");
        enableButtons();
        loadProjectWithName("default.ini", true, false, std::string());
        return;
    }
    logDebug("activating navigation buttons");
    enableButtons();
    // With arguments no project is loaded in this step; evaluateCommandLine takes care of it later
    // in the start.
    if (!noCommandLineParams())
        return;
    logDebug("showing tutorial question");
    logDebug("showing start page");
    // The three settings are tested one by one and do not exclude each other: when several are
    // set, each acts in this order and a later load follows on the earlier one.
    auto settings = generalSettings();
    if (settings->startWithDefault())
        createNewProjectWithSender(nullptr);
    if (settings->startWithLastUsed())
        loadLastUsedProject();
    if (settings->askOnstart() && prjMngmt) {
        const TStartChoice choice = prjMngmt->askProjectOnStart();
        if (choice.kind == TStartChoice::CLOSE_PROGRAM)
            fForm.quitApplication();
        else if (choice.kind == TStartChoice::NEW_PROJECT)
            createNewProjectWithSender(nullptr);
        else
            loadProjectWithName(choice.projectName, true, choice.openQST, choice.qstName);
    }
}

void TStartFormular::enableButtons()
{
    fForm.getConfigButton()->setEnabled(true);
    fForm.getMaterialButton()->setEnabled(true);
    fForm.getLoadButton()->setEnabled(true);
    enableMenuItem(kMenuProjectSettings);
    // The project entries follow the rule the module windows' menus share.
    TProjectMenuFacts facts;
    facts.projectManagement = !noProjectManagement();
    // buildQuickStartMenu has enabled the quick-start entry when it found an example list, so the
    // entry's state serves as the answer here. createStartPage must therefore have run before.
    facts.personalProjects = fForm.isMenuItemEnabled(kMenuQSTMain) || noQSTForExamples();
    setProjectMenuFacts(facts);
    static constexpr std::pair<int, TModuleProjectMenuItem> kProjectEntries[] = {
        {kMenuNewProject, kModuleMenuNewProject},
        {kMenuLoadProject, kModuleMenuLoadProject},
        {kMenuLoadPersonalProject, kModuleMenuLoadPersonalProject},
        {kMenuSaveProject, kModuleMenuSaveProject},
        {kMenuSaveProjectAs, kModuleMenuSaveProjectAs},
    };
    // The facts are handed over before this loop, which asks the shared rule about each entry and
    // also disables those it refuses.
    for (const auto& [entry, item] : kProjectEntries)
        fForm.setMenuItemEnabled(entry, isProjectMenuItemEnabled(item));
    enableModuleMenus();
    showFirstPage();
    if (!noTutorial())
        enableMenuItem(kMenuTutorial);
}

void TStartFormular::openModuleFromMenu(const std::string& aOperation)
{
    if (fModuleOpener)
        runModuleOpenOperation(aOperation, *fModuleOpener, this);
}

void TStartFormular::enableModuleMenus()
{
    // The first number is a module id, the second a position in kMainMenuItemNames: {3, 23}
    // enables "menugradientcharacters" when module 3 is used. The entries enabled after the loop
    // depend on tool switches instead and do not occur in this table.
    static const std::pair<int, int> kModuleEntries[] = {
        {1, 27},  {2, 29},  {12, 46}, {14, 36}, {10, 37}, {16, 39}, {11, 38},
        {8, 24},  {3, 23},  {6, 5},   {7, 6},   {4, 3},   {5, 4},   {9, 8},
        {13, 40}, {15, 41}, {17, 42}, {18, 30}, {19, 31}, {26, 44}, {28, 55},
    };
    for (const auto& [id, entry] : kModuleEntries)
        if (isModuleUsed(id))
            enableMenuItem(entry);
    auto tools = getToolControl();
    if (tools->withIntrinsicStressDetermination())
        enableMenuItem(28);
    if (tools->withMultiAnimation2D())
        enableMenuItem(9);
    if (tools->withMultiAnimation3D())
        enableMenuItem(10);
    if (tools->withMultiAnimation3DDifferentStresses())
        enableMenuItem(17);
    // For Pindral activateApplication has already removed entry 1 when this runs during the start,
    // so it must not be enabled here.
    if (!isPindral() && !isZennet()) {
        if (!noCalcEmodTool())
            enableMenuItem(1);
        if (!noClassicOPFit())
            enableMenuItem(43);
    }
    if (tools->withHardnessCheck())
        enableMenuItem(15);
    if (tools->withFitLayerHeight())
        enableMenuItem(2);
    if (!noCurveAveraging())
        enableMenuItem(19);
    // This build: "&Program Settings" onto the menu bar, "&Tools" removed.
    fForm.moveProgramSettingsToMenuBar(1);
    removeMenuItem(kMenuMainTools);
}

namespace {

// The main window as the module choice sees it.
class TModuleChoiceWindow : public IModuleOpeningWindow {
public:
    TModuleChoiceWindow(TStartFormular& aWindow, IModuleOpener& aOpener) : fWindow(aWindow), fOpener(aOpener)
    {
    }
    void setModuleAutoStart(int aModuleId) override
    {
        // A module that cannot be found is passed over, and the choice goes on without an
        // automatic start.
        if (IQVModulePtr module = getModuleById(aModuleId))
            module->setAutoStart();
    }
    void menuStrelvoClick() override { fWindow.openModuleFromMenu("openStrelvoModule"); }
    void menuTembrikClick() override
    {
        if (isModuleUsed(kTembrikModuleId))
            fWindow.openModuleFromMenu("openTembrikModule");
    }
    void menuGradientCharactersClick() override { fOpener.openModule(kEmodProfileModuleId, nullptr, false); }
    void openFitLayerHeightModule(bool aAutoStart) override
    {
        fOpener.openModule(kFitLayerHeightModuleId, nullptr, aAutoStart);
    }
    // The calculation page of this edition runs nothing by itself.
    void oandpAutoRun() override {}
    void tembrikAutoRun() override {}
    void showInformation(const std::string& aText, int aKind) override
    {
        showSuppressibleMessage(aText, aKind);
    }
    void showFirstPage() override { fWindow.showFirstPage(); }
    void bringToFront() override { fWindow.bringModuleToFront(); }

private:
    // References only: the object is built on the stack of openModuleForLoadedProject and must not
    // be kept beyond that call.
    TStartFormular& fWindow;
    IModuleOpener& fOpener;
};

} // namespace

// Gathers the facts about the loaded project and leaves the decision to openModuleForProject,
// which acts on this window through the adapter. The project must be loaded before, since its type
// and file name are read from the load state and the flow control. Without a module opener only
// the first page is shown.
void TStartFormular::openModuleForLoadedProject()
{
    if (!fModuleOpener) {
        showFirstPage();
        return;
    }
    TModuleChoice choice;
    choice.projectType = projectLoadState().actualProjectType;
    choice.projectFile = getFlowControl()->projectinifilename;
    choice.newProject = getFlowControl()->isNewProject();
    choice.fieldValuesLoaded = projectLoadState().fieldValuesLoaded;
    choice.strelvoProduct = isStrelvo();
    choice.isModuleUsed = [](int aId) { return isModuleUsed(aId); };
    TModuleChoiceWindow window(*this, *fModuleOpener);
    openModuleForProject(choice, window, *fModuleOpener);
}

void TStartFormular::showFirstPage()
{
    getFlowControl()->MaterialPageFlow(self(), fForm.getTab(materialTab), fFCR, nullptr);
    // Set after the page flow, so the button ends up enabled whatever the flow did to it.
    fForm.getMaterialButton()->setEnabled(true);
}

void TStartFormular::createFlowHandler()
{
    fFlowHandler = std::make_shared<TStandardFlowHandler>(this);
}

// Has to run before the pages are switched by button: loadProjectWithName and clickLoadPageButton
// take the sender they pass on from fFCR.
void TStartFormular::assignPageButtons()
{
    fFCR.matButton = fForm.getMaterialButton();
    fFCR.loadButton = fForm.getLoadButton();
    fFCR.calcButton = fForm.getConfigButton();
}

void TStartFormular::activateTab(const INativeTabSheetPtr& aTab)
{
    // A page without a tab leaves the active tab as it is.
    if (aTab)
        fForm.setActiveTab(aTab->getPageIndex());
}

// --- result views ---------------------------------------------------------------

// Only the 2D graph has a page in this build; the other views' buttons stop
// the animation and show nothing.
void TStartFormular::selectLineGraphView()
{
    // The flow control is told first that no input page is active, and only then does the view
    // come up. The 2D, 3D, comparison and value browser views keep the same order.
    getFlowControl()->noActiveInput(fFCR);
    LineGraphButtonClick();
}

void TStartFormular::selectGraph2DView()
{
    getFlowControl()->noActiveInput(fFCR);
    Graph2DButtoClick();
}

void TStartFormular::selectGraph3DView()
{
    getFlowControl()->noActiveInput(fFCR);
    Graph3DButtonClick();
}

void TStartFormular::selectAnimationView()
{
    // With a panel AniPageFlow does the whole switch, using the panel and the three animation
    // tabs; noActiveInput is called here only when the window has no panel.
    std::shared_ptr<IAnimationPanel> panel = fForm.getAnimationPanelPage();
    if (!panel) {
        getFlowControl()->noActiveInput(fFCR);
        return;
    }
    getFlowControl()->AniPageFlow(fForm.getTab(animation2dTab), fForm.getTab(animation3DTab),
                                  fForm.getTab(animation3dTwoSideTab), nullptr, *panel, fFCR);
}

void TStartFormular::selectCompareView()
{
    getFlowControl()->noActiveInput(fFCR);
    CompareButtonClick();
}

void TStartFormular::selectValueBrowserView()
{
    getFlowControl()->noActiveInput(fFCR);
    ValueBrowserButtonClick();
}

void TStartFormular::selectSpecialResultView()
{
    getFlowControl()->noActiveInput(fFCR);
}

void TStartFormular::LineGraphButtonClick()
{
    // Comes before the page is looked up, so a running animation stops even when there is no line
    // graph to show. The panel is used without a null test, so getAnimationPanel has to answer one
    // in every case.
    getAnimationPanel()->disableTimerAndHide();
    std::shared_ptr<ILineGraph> page = fForm.getLineGraphPage();
    if (!page)
        return;
    page->redrawGraph();
    fForm.setActiveTab(lineGraphTab);
}

void TStartFormular::Graph2DButtoClick()
{
    getAnimationPanel()->disableTimerAndHide();
    std::shared_ptr<IGraph2D> page = fForm.getGraph2DPage();
    if (!page)
        return;
    page->DrawWithReset();
    // In an extra window the page shows itself and the main window stays on its current tab; the
    // redraw before this happens in both cases.
    if (showGraph2DInExtraWindow())
        page->showPage();
    else
        fForm.setActiveTab(graph2DTab);
}

void TStartFormular::Graph3DButtonClick()
{
    getAnimationPanel()->disableTimerAndHide();
    std::shared_ptr<IGraph3D> page = fForm.getGraph3DPage();
    if (!page)
        return;
    // Only the place of display is chosen here: unlike the line graph and the 2D graph, the 3D
    // page is not redrawn first.
    if (showGraph3DInExtraWindow())
        page->showPage();
    else
        fForm.setActiveTab(graph3DTab);
}

void TStartFormular::CompareButtonClick()
{
    getAnimationPanel()->disableTimerAndHide();
    if (fForm.hasComparePage())
        fForm.setActiveTab(compareTab);
}

void TStartFormular::ValueBrowserButtonClick()
{
    getAnimationPanel()->disableTimerAndHide();
    std::shared_ptr<IValueBrowser> page = fForm.getValueBrowserPage();
    if (!page)
        return;
    page->redrawPage();
    fForm.setActiveTab(valueBrowserTab);
}

void TStartFormular::disableViewButtons()
{
    // Null before createStartPage, and afterwards too when the form supplies no navigation bar;
    // the other operations on the bar make the same test.
    if (fNavigation)
        fNavigation->disableImages();
}

void TStartFormular::redrawDeactivatedViewImages()
{
    if (fNavigation)
        fNavigation->deactivateImages();
}

void TStartFormular::scrollToRightEnd()
{
    if (fNavigation)
        fNavigation->scrollToRightEnd();
}

std::shared_ptr<ILoadPage> TStartFormular::getLoadPage()
{
    if (auto page = fForm.getLoadPage())
        return page;
    return TAbstractQVAutoForm::getLoadPage();
}

std::shared_ptr<IGraph2D> TStartFormular::getGraph2DPage()
{
    if (auto page = fForm.getGraph2DPage())
        return page;
    // A new null page at each call: callers need no null test, but nothing they set on it is there
    // at the next call.
    return std::make_shared<TNullGraph2D>();
}

IOrvikIniFilePtr TStartFormular::getSettingsStore()
{
    // Null before createStartPage has made the module logic, and whenever that logic holds no
    // settings file, so callers have to test the result.
    return fBusinessLogicClass ? fBusinessLogicClass->getIni() : nullptr;
}

std::shared_ptr<IAnimationPanel> TStartFormular::getAnimationPanel()
{
    std::shared_ptr<IAnimationPanel> panel = fForm.getAnimationPanelPage();
    if (panel)
        return panel;
    // Without one of the window's own, the result-view control's (a null
    // panel when it made none).
    const std::shared_ptr<IResultViewControl> control = getResultViewControl();
    return control ? control->getAnimationView() : createNullAnimationPanel();
}

void TStartFormular::clickLoadPageButton()
{
    clickLoadPageButtonWithSender(fFCR.loadButton.get());
}

void TStartFormular::clickMaterialPageButtonWithSender(TSender aSender)
{
    getFlowControl()->MaterialPageFlow(self(), fForm.getTab(materialTab), fFCR, aSender);
}

void TStartFormular::clickLoadPageButtonWithSender(TSender aSender)
{
    getFlowControl()->LoadPageFlow(self(), fForm.getTab(loadTab), fForm.getTab(loadPageTreeTab), fFCR,
                                   aSender);
}

void TStartFormular::clickCalcPageButtonWithSender(TSender aSender)
{
    getFlowControl()->CalcPageFlow(self(), fForm.getTab(configTab), fFCR, aSender);
}

bool TStartFormular::afterProjectWasLoaded()
{
    // A hidden window stays hidden, so a load during the start does not bring it up ahead of
    // activateApplication.
    if (fForm.isFormVisible())
        fForm.showAndBringToFront();
    return true;
}

// True when both sections exist and hold at least one value each. The check moves the file's
// active section: it is left on "indenter" after success and on the failing section otherwise, so
// a caller must set its own section before reading on.
bool TStartFormular::wasCorrectProjectFile(IOrvikIniFile& aIniLoad)
{
    // An empty section holds no parameters: the standard values are used, and said so.
    for (const char* section : {"material", "indenter"}) {
        aIniLoad.setActiveSection(section);
        if (!aIniLoad.sectionExists() || aIniLoad.getSectionValues().empty())
            return false;
    }
    return true;
}

void TStartFormular::closeModule()
{
    // An analysis module in front closes first, handing its inputs back, so
    // that the page flows below act on the main window's own pages.
    TAbstractFlowControl* flow = getFlowControl();
    if (TActiveModuleHandler* handler = flow->getModuleHandler();
        handler && handler->getActiveModuleId() != kStandardModuleId) {
        IQVModulePtr active = handler->getActiveModule();
        flow->setNoAutomaticMode();
        // This window is a module itself; without the comparison it could close itself again and
        // recurse without end. The cast makes both sides pointers to the same base, so that equal
        // addresses mean the same object.
        if (active && active.get() != static_cast<IQVModule*>(this))
            active->closeModule();
    }
    showFirstPage();
    fForm.setNavigationVisible(true);
    getFlowControl()->setNoAutomaticMode();
    showFirstPage();
}

void TStartFormular::updateMenu(const IModuleOpenerPtr& aModuleOpener)
{
    TAbstractQVAutoForm::updateMenu(aModuleOpener);
    refillModuleRecentMenus(aModuleOpener);
}

// updateCaption hands the folder of a loaded project to SetDataPath, so the file dialogs open
// there. A project given as a bare name such as "a.ini" has an empty parent path, and the
// application's data folder is used instead.
std::string TStartFormular::projectDialogFolder() const
{
    const std::string path = fBusinessLogicClass ? fBusinessLogicClass->getDataPath() : std::string();
    return path.empty() ? getApplicationDataDir() : path;
}

void TStartFormular::setActualProjectFilterToLoadDialog()
{
    const auto* flow = getFlowControl();
    // Later tests override earlier ones: Strelvo beats the ordinary mode, and Tembrik mode beats
    // both unless the product itself is Strelvo. When none applies the index stays -1 and the
    // dialog keeps the filter it has.
    int index = -1;
    if (flow->isNoAutomaticMode())
        index = 0;
    if (lamivex::isStrelvo() || flow->isStrelvoMode())
        index = 1;
    if (flow->isTembrikMode() && !lamivex::isStrelvo())
        index = 2;
    // getLoadProjectDialog installs the filter list on first use, so the index is set when the
    // list is already there.
    if (index >= 0)
        getLoadProjectDialog().setFilterIndex(index);
}

INativeFileDialog& TStartFormular::getLoadProjectDialog()
{
    INativeFileDialog& dialog = *fForm.getOpenDialog();
    // Filters and title are set once, so later calls do not put a chosen filter back; the folder
    // is set at each call, because it follows the project loaded last.
    if (!fLoadDialogFiltered) {
        TFilterControl::setLoadProjectFilter(dialog, isModuleUsed(kStrelvoModuleId),
                                             isModuleUsed(kTembrikModuleId),
                                             isModuleUsed(kEmodProfileModuleId));
        // The window's own title.
        dialog.setTitle("load");
        fLoadDialogFiltered = true;
    }
    dialog.setInitialDir(projectDialogFolder());
    return dialog;
}

INativeFileDialog& TStartFormular::getSaveProjectDialog()
{
    INativeFileDialog& dialog = *fForm.getSaveDialog();
    if (!fSaveDialogFiltered) {
        TFilterControl::setSaveProjectFilter(dialog);
        fSaveDialogFiltered = true;
    }
    dialog.setInitialDir(projectDialogFolder());
    return dialog;
}

void TStartFormular::setServerIniName(const std::string& aName)
{
    // The qualification picks the namespace's function; without it the call would resolve to this
    // member and recurse without end.
    lamivex::setServerIniName(aName);
}

void TStartFormular::updateCaption()
{
    const std::string name = getFlowControl()->projectinifilename;
    // For "/data/film.ini" the caption ends in " - project: film" and "/data" becomes the data
    // path. For "default.ini" the data path stays as it was.
    if (name != "default.ini") {
        const std::filesystem::path p(name);
        fForm.setCaption(createCaption(true) + " - project: " + p.stem().string());
        SetDataPath(p.parent_path().string());
    } else {
        fForm.setCaption(createCaption(true) + " - unnamed project");
    }
}

void TStartFormular::loadLastUsedProject()
{
    const std::string name = fBusinessLogicClass ? fBusinessLogicClass->getLastUsedIni() : std::string();
    // The message dialog only logs in test mode and during an automatic
    // run, so a deleted project never holds up either.
    if (!name.empty() && name != "default.ini" && existingProjectName(name).empty())
        showInformationMessage(kMsgLastUsedProjectMissing, printableText(name));
    // An empty or missing name is passed on as well: loadProjectWithName puts "default.ini" in its
    // place.
    loadProjectWithName(name, true, false, std::string());
}

// Finds the file, falls back to "default.ini" when it is missing or no regular file, and then
// loads it. The result is true in either case, so a caller cannot tell from it which of the two
// was loaded.
bool TStartFormular::loadProjectWithName(const std::string& aFileName, bool aAllowModuleOpening,
                                         bool aShowQST, const std::string& aQSTName)
{
    std::string name = existingProjectName(aFileName);
    if (const std::string kind = specialFileKind(name); !kind.empty()) {
        showInputError(kMsgNoRegularFile, specialFileText(printableText(name), kind));
        name = "default.ini";
    } else if (name.empty()) {
        if (!aFileName.empty() && aFileName != "default.ini")
            sendLogMessage(logLevelError,
                           "The project " + printableText(aFileName) +
                               " cannot be opened: it was not found. An unnamed project is started.");
        name = "default.ini";
    }
    // Has to come before the load: closing a module hands its inputs back to the main window, and
    // doing so afterwards could overwrite what the project brought in.
    closeModule();
    runProjectLoadRoute(name, fModuleOpener, aAllowModuleOpening);
    if (aShowQST && fBusinessLogicClass)
        fBusinessLogicClass->openQST(aQSTName);
    lamivex::setServerIniName(name);
    // Reads the name from the flow control and not from the local variable, so the load route has
    // to run before it.
    updateCaption();
    updateMenu(fModuleOpener);
    // The material page comes up only while no automatic mode is in force; otherwise the view that
    // the load left in front is not touched.
    if (getFlowControl()->isNoAutomaticMode())
        clickMaterialPageButtonWithSender(fFCR.matButton.get());
    return true;
}

void TStartFormular::SetPicturePath(const std::string& aPath)
{
    if (fBusinessLogicClass)
        fBusinessLogicClass->SetPicturePath(aPath);
}

void TStartFormular::SetDataPath(const std::string& aPath)
{
    if (fBusinessLogicClass)
        fBusinessLogicClass->setDataPath(aPath);
}

void TStartFormular::setLastUsedIni(const std::string& aName)
{
    if (fBusinessLogicClass)
        fBusinessLogicClass->setLastUsedIni(aName);
}

void TStartFormular::MenuNewProjectClick(TSender aSender)
{
    // createStartPage takes this pointer over from its start data; as long as it is null, this
    // command and the two save commands do nothing.
    if (fProjectManagement)
        fProjectManagement->createNewProject(aSender);
}

void TStartFormular::MenuLoadProjectClick(TSender aSender)
{
    // Runs before the project management is asked, so an open module stays closed even when no
    // project gets loaded afterwards.
    closeModule();
    if (fProjectManagement)
        fProjectManagement->loadSelectedProject(aSender, fModuleOpener);
}

void TStartFormular::loadPersonalProject(bool aAll)
{
    if (fProjectManagement)
        fProjectManagement->loadPersonalProject(aAll);
}

void TStartFormular::MenuSaveProjectClick()
{
    if (fProjectManagement)
        fProjectManagement->saveToFile(maximumProjects(), fModuleOpener);
}

void TStartFormular::MenuSaveProjectAsClick()
{
    if (fProjectManagement)
        fProjectManagement->saveToNewFile(maximumProjects(), fModuleOpener);
}

void TStartFormular::MenuProjectSettingsClick()
{
    if (auto settings = getProjectSettings())
        settings->showFormular();
}

void TStartFormular::menuOpenhandbookClick()
{
    if (fBusinessLogicClass)
        fBusinessLogicClass->downLoadOrOpenHelpFile();
}

bool TStartFormular::FormCloseQuery()
{
    // During a calculation the close is refused at once, without a question and without saving.
    if (getFlowControl()->getActualCalcPage()->isDuringCalculation())
        return false;
    auto settings = generalSettings();
    // Without a user to answer (test mode, automatic run) nothing is asked.
    const bool ask = settings->askOnExit() && modalDialogsAllowed();
    int answer = 0;
    if (ask) {
        // Preset to Cancel, so that the window stays open when a question is due but no dialog is
        // available to ask it.
        answer = kModalResultCancel;
        if (auto dialog = getYesNoCancelDialog()) {
            dialog->initDialog(
                "You may loose some unsaved information.\n\rDo you wish to save your current project?",
                "save current project?", true);
            answer = dialog->showDialogModal();
        }
    }
    const TCloseDecision decision = decideClose(ask, settings->saveOnExit(), answer);
    // Saving comes before the settings file is written below, so a change the save makes to the
    // recent projects is still stored.
    if (decision.save)
        MenuSaveProjectClick();
    if (!decision.close)
        return false;

    // The recent projects go into a fresh copy of the settings file, so that
    // what the settings dialogs wrote since the start is kept.
    const std::string mainIni = mainIniFileName();
    // A failure while the recent projects are written is reported as 149 but does not keep the
    // program open. Without a settings file name or project management the step is skipped.
    try {
        if (!mainIni.empty() && fProjectManagement) {
            IOrvikIniFilePtr ini = createSettingsIniFile(mainIni);
            logDebug("saving recentprojects to " + mainIni);
            fProjectManagement->saveRecentProjectsToFile(*ini);
            ini->write2Disk();
            ini->freeFile();
        }
    } catch (const std::exception& e) {
        reportInputError(149, e.what());
    }
    closeSplashScreen();
    return true;
}

void TStartFormular::FormDestroy()
{
    // In test mode the settings file, the indenter list and the application's closing mark are all
    // left as they are.
    if (isTestMode())
        return;
    // The settings file held since the start is released unwritten.
    if (fBusinessLogicClass)
        if (auto ini = fBusinessLogicClass->getIni())
            ini->freeFile();
    clearIndenterList();
    if (TOrvikApplication* app = getApplication())
        app->setClosingApplication();
}

} // namespace lamivex
