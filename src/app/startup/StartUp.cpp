/*
 * Takes the program from its separate parts to an activated main window. createApp runs the
 * creator's virtual steps in a fixed order; the last step builds the start bundle and gives it to
 * an application initializer, which has the main window create its page, passes on the settings
 * store and then activates the window. The project commands go through a shell whose logic is made
 * when the main window sets its formular, so before that they do nothing. The start dialog comes
 * later still, when the start question is first put.
 */
#include "app/startup/StartUp.h"

#include "app/application/ErrorHandler.h"
#include "app/application/OrvikApplication.h"
#include "app/project/ProjectLoadRoute.h"
#include "app/project/ProjectLoading.h"
#include "app/project/SettingsPages.h"
#include "app/services/DirectoryAccess.h"
#include "app/services/FileAccess.h"
#include "app/services/QVLogger.h"
#include "app/services/StartUpServices.h"
#include "core/base/Messages.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/NullSettings.h"
#include "persistence/ini/OrvikIniFile.h"

namespace lamivex {

namespace {

class TNullOverview : public IOverview {
public:
    std::string getClassName() const override { return std::string(); }
    void createPage(const IModuleOpenerPtr&, int) override {}
};

// noSettings answers false although the settings held are the null object: a caller that asks
// first goes on to getProgramSettings and gets a usable pointer.
class TSettingsSingleTonStandIn : public TSettingsSingleTonBasic {
public:
    std::shared_ptr<IProgramSettings> getProgramSettings() override { return fSettings; }
    bool noSettings() override { return false; }

private:
    std::shared_ptr<IProgramSettings> fSettings = std::make_shared<TNullProgramSettings>();
};

} // namespace

void installSettingsStandIn()
{
    // The settings object is made inside the lambda, so each run of the creator starts with fresh
    // null settings.
    setSingleTonCreator([](const TInitSingleTon& aInit, const std::string& aVersionName) {
        return std::make_shared<TAbstractQVSingleton>(aInit, std::make_shared<TSettingsSingleTonStandIn>(),
                                                      aVersionName);
    });
}

std::shared_ptr<IOverview> createNullOverview()
{
    return std::make_shared<TNullOverview>();
}

// The first call with a creator builds the logic; later calls keep it and pass on the new
// formular. With an empty creator the logic stays null and the commands below do nothing.
void TProjectManagementShell::setFormular(IProjectManagementFormular* aFormular)
{
    if (!fLogic && fCreator)
        fLogic = fCreator();
    if (fLogic)
        fLogic->setFormular(aFormular);
}

void TProjectManagementShell::createNewProject(TSender aSender)
{
    if (fLogic)
        fLogic->createNewProject(aSender);
}

void TProjectManagementShell::loadSelectedProject(TSender aSender, const IModuleOpenerPtr& aModuleOpener)
{
    if (fLogic)
        fLogic->loadSelectedProject(aSender, aModuleOpener);
}

void TProjectManagementShell::loadPersonalProject(bool aAll)
{
    if (fLogic)
        fLogic->loadPersonalProject(aAll);
}

void TProjectManagementShell::saveToFile(int aMaxProjects, const IModuleOpenerPtr& aModuleOpener)
{
    if (fLogic)
        fLogic->saveToFile(aMaxProjects, aModuleOpener);
}

void TProjectManagementShell::saveToNewFile(int aMaxProjects, const IModuleOpenerPtr& aModuleOpener)
{
    if (fLogic)
        fLogic->saveToNewFile(aMaxProjects, aModuleOpener);
}

void TProjectManagementShell::loadRecentProjectsFromFile(const std::string& aFileName, int aMaxProjects)
{
    if (fLogic)
        fLogic->loadRecentProjectsFromFile(aFileName, aMaxProjects);
}

void TProjectManagementShell::saveRecentProjectsToFile(IOrvikIniFile& aIni)
{
    if (fLogic)
        fLogic->saveRecentProjectsToFile(aIni);
}

// The choice starts as NEW_PROJECT, so each early return that leaves kind alone answers a new
// project.
TStartChoice TProjectManagementShell::askProjectOnStart()
{
    TStartChoice choice;
    IChooseProjectDlgPtr dialog = fLogic ? fLogic->getChooseProjectPage() : nullptr;
    // Only 1 counts as accepted. The on-demand dialog answers 3 when it has nothing to show, which
    // ends here like a cancel.
    if (!dialog || dialog->showDialogModal() != 1)
        return choice;
    // Asked before the project answers, so closing the program wins over whatever project the
    // dialog also holds.
    if (dialog->closeApplication()) {
        choice.kind = TStartChoice::CLOSE_PROGRAM;
        return choice;
    }
    if (dialog->useDefaultProject())
        return choice;
    choice.projectName = dialog->getProjectName();
    if (choice.projectName.empty())
        return choice;
    // Set only after the name has proved non-empty: a LOAD_PROJECT choice carries a project name,
    // and the two QST values are filled in for this kind alone.
    choice.kind = TStartChoice::LOAD_PROJECT;
    choice.openQST = dialog->shouldOpenQST();
    choice.qstName = dialog->getQSTName();
    return choice;
}

void handOverSettingsStore(const IOrvikIniFilePtr& aStore)
{
    if (!aStore)
        return;
    // The cast gives null both for missing settings and for settings of another class, so one test
    // covers the two cases.
    if (auto* settings = dynamic_cast<TProgramSettings*>(getProgramSettings().get()))
        settings->setStore(aStore);
}

namespace {

// The start question is made when first asked: a start with a project or in
// test mode never shows it.
class TChooseProjectDlgOnDemand : public IChooseProjectDlg {
public:
    explicit TChooseProjectDlgOnDemand(std::function<IChooseProjectDlgPtr()> aCreate)
        : fCreate(std::move(aCreate))
    {
    }
    // Without a dialog the answer is 3, which askProjectOnStart does not take as accepted.
    int showDialogModal() override { return dialog() ? fDialog->showDialogModal() : 3; }
    bool useDefaultProject() override { return dialog() && fDialog->useDefaultProject(); }
    std::string getProjectName() override { return dialog() ? fDialog->getProjectName() : std::string(); }
    bool closeApplication() override { return dialog() && fDialog->closeApplication(); }
    void showOnlyPersonalProjects() override
    {
        if (dialog())
            fDialog->showOnlyPersonalProjects();
    }
    void showCancelDesign() override
    {
        if (dialog())
            fDialog->showCancelDesign();
    }
    bool shouldOpenQST() override { return dialog() && fDialog->shouldOpenQST(); }
    std::string getQSTName() override { return dialog() ? fDialog->getQSTName() : std::string(); }

private:
    // Makes the dialog on the first call of any method. The exchange empties fCreate before the
    // creator runs, so it runs once even when it returns null; from then on a null fDialog is the
    // lasting answer and the methods fall back to false, 3 or an empty string.
    IChooseProjectDlg* dialog()
    {
        if (fCreate)
            fDialog = std::exchange(fCreate, {})();
        return fDialog.get();
    }

    std::function<IChooseProjectDlgPtr()> fCreate;
    IChooseProjectDlgPtr fDialog;
};

} // namespace

IProjectManagementLogicPtr createProjectManagement(std::function<IChooseProjectDlgPtr()> aCreateDialog,
                                                   std::shared_ptr<IProjectLoadPages> aPages)
{
    // Nothing in here runs until the shell's setFormular first needs the logic, so the load route
    // is not set before that moment either.
    return std::make_shared<TProjectManagementShell>([aCreateDialog, aPages] {
        TProjectLoadContext context;
        context.pages = aPages;
        auto loader = std::make_shared<TProjectLoader>(std::move(context));
        // The route holds its own share of the loader, so loads through it work on the same loader
        // as the project commands and do not depend on the logic staying alive.
        setProjectLoadRoute([loader](const std::string& aFileName, const IModuleOpenerPtr& aOpener,
                                     bool aAllowModuleOpening) {
            loader->loadProjectWithName(aFileName, aOpener, aAllowModuleOpening);
        });
        // With no creator the dialog stays null, and askProjectOnStart then answers a new project
        // without asking.
        IChooseProjectDlgPtr dialog =
            aCreateDialog ? std::make_shared<TChooseProjectDlgOnDemand>(aCreateDialog) : nullptr;
        return std::make_shared<TProjectManagementLogic>(std::move(dialog), std::move(loader));
    });
}

std::unique_ptr<TInitStartPage>
createInitStartPage(TOrvikApplication& app, const std::string& aProgName,
                    ISplashScreenFormularPtr aSplashForm, bool aIsKarvish, bool aIsVoskel, bool aTestMode,
                    IProjectManagementLogicPtr aPrjMngmt, const std::string& aHandBookFileName,
                    IMessageDialogPtr aMessageDialog, const std::string& aExecutablePath)
{
    // The error handler goes in first, so it is already in place while the splash unit and the
    // bundle are built.
    if (aTestMode) {
        auto logger = createTestLog(aExecutablePath, std::make_shared<TFileAccessUtil>());
        installErrorHandler(std::make_shared<TErrorHandlerNonGUI>(true, logger));
    } else {
        // Copied, not moved: the bundle below takes the same dialog, so handler and main window
        // share it.
        installErrorHandler(std::make_shared<TStandardErrorHandler>(aMessageDialog));
    }
    const std::string title = app.getApplicationTitle(true);
    auto splashUnit = std::make_shared<TSplashScreenUnit>(std::move(aSplashForm), title);
    auto opener = std::make_shared<TModuleOpenerList>();
    auto init =
        std::make_unique<TInitStartPage>(std::move(aPrjMngmt), aIsKarvish, aIsVoskel,
                                         std::move(aMessageDialog), aHandBookFileName, aProgName, opener);
    // The bundle must hold the unit. Otherwise it would end with this function, its subscriptions
    // with it, and splash messages would no longer reach the form.
    init->keepSplashUnit(std::move(splashUnit));
    return init;
}

// Each log line is written before its step, so the last line in the log names the step that was
// running when a start stopped. The application has to exist before startApplication, which
// dereferences it in the viewer's creator.
void TSoftwareCreator::createApp(IStartPage& aMainPage)
{
    logDebug("start-up: skin handler");
    createSkinHandler();
    logDebug("start-up: guide");
    createGuide();
    logDebug("start-up: application");
    createApplication();
    logDebug("start-up: package details");
    aMainPage.setPackageDetails(createPackageDetails());
    logDebug("start-up: module registration");
    registerModules();
    logDebug("start-up: start application");
    startApplication(aMainPage);
}

IMainPagePackageDetailsPtr TSoftwareCreator::createPackageDetails()
{
    auto overview = createOverview();
    auto factory = createLoadPagePartFactory();
    auto inputs = createInputPageControl();
    return std::make_shared<TMainPackagDetails>(std::move(overview), std::move(factory), std::move(inputs));
}

std::shared_ptr<ILoadPagePartFactory> TSoftwareCreator::createLoadPagePartFactory()
{
    return std::make_shared<TLoadPagePartFactory>();
}

void TSoftwareCreatorSkinned::createSkinHandler()
{
    // The first handler of the run creates the process-wide one.
    TSkinHandlerStandard handler;
}

void TSoftwareCreatorQVViewer::createApplication()
{
    // The application's module control is Quarnis's module control list.
    installModuleControlList();
    auto handler = std::make_shared<TActiveModuleHandler>();
    setApplication(std::make_shared<TOrvikApplicationQVViewer>(handler, fParts.executablePath));
}

std::shared_ptr<ILoadPagePartFactory> TSoftwareCreatorQVViewer::createLoadPagePartFactory()
{
    return std::make_shared<TLoadPagePartFactoryQVViewer>();
}

std::shared_ptr<TInputPageControlBasic> TSoftwareCreatorQVViewer::createInputPageControl()
{
    return std::make_shared<TInputPageControlWithMaterialLoadAndCalc>(fParts.inputPages);
}

void TSoftwareCreatorQVViewer::createGuide()
{
    // The guide subscribes itself when the project management installs it.
}

void TSoftwareCreatorQVViewer::registerModules()
{
    addStrelvoModule(fParts.strelvoModule);
    addTembrikModule(fParts.tembrikModule);
    addIStressModule(fParts.iStressModule);
    addReferenceStressCalotteModule(fParts.referenceStressModule);
}

// Each part function may be empty: the splash and the message dialog are then null, and the
// project commands come without a start dialog. createApplication must have run, because the
// application is dereferenced here.
std::unique_ptr<TInitStartPage> TSoftwareCreatorQVViewer::createStartInit()
{
    ISplashScreenFormularPtr splash = fParts.createSplashForm ? fParts.createSplashForm() : nullptr;
    const bool testMode = isTestMode();
    IProjectManagementLogicPtr prjMngmt =
        fParts.createProjectManagement ? fParts.createProjectManagement() : createProjectManagement({});
    const std::string handbook = getApplicationDataDir() + "/help/user doc qv viewer.pdf";
    IMessageDialogPtr dialog = fParts.createMessageDialog ? fParts.createMessageDialog() : nullptr;
    return createInitStartPage(*getApplication(), "Lamivex", std::move(splash), false, false, testMode,
                               std::move(prjMngmt), handbook, std::move(dialog), fParts.executablePath);
}

void TSoftwareCreatorQVViewer::startApplication(IStartPage& aMainPage)
{
    // Kept in the member before the main window sees it, since the window gets the bundle by
    // reference; the initializer is needed only during this call.
    fStartInit = createStartInit();
    TAppInitializerQVViewer initializer(fParts.createFormularFactory);
    initializer.initApplication(*getApplication(), *fStartInit, aMainPage);
}

std::shared_ptr<TFormularFactory> TAppInitializer::createFormularFactory(TOrvikApplication&)
{
    return std::make_shared<TFormularFactory>();
}

// The factory is set before createClasses, so the application's classes can be created with it in
// place.
void TAppInitializer::initApplication(TOrvikApplication& app, TInitStartPage& aStartInit,
                                      IStartPage& aStartPage)
{
    app.setFormularFactory(createFormularFactory(app));
    app.createClasses();
    logDebug("start-up: start page");
    aStartPage.createStartPage(aStartInit);
    // Has to stand between the two calls: the store is the file the start page opened, and
    // activation should already find the program settings working on it.
    handOverSettingsStore(aStartPage.getSettingsStore());
    logDebug("start-up: activation");
    aStartPage.activateApplication();
}

// An empty creator falls back to the plain factory of the base class.
std::shared_ptr<TFormularFactory> TAppInitializerQVViewer::createFormularFactory(TOrvikApplication& app)
{
    if (fCreator)
        return fCreator();
    return TAppInitializer::createFormularFactory(app);
}

} // namespace lamivex
