#pragma once
// Start-up and the main window (app/startup, with app/startup/qt): the
// start-up road, the splash, the module base form and the main window's
// logic, the input page control and the page and result navigation. It is
// the top of the shell and may use every sub-area below it; its qt/ part
// holds the main window, the splash form, the result bar and the Quarnis
// program object.
//
// The start-up road of Quarnis: the software creator whose fixed steps build
// the program-wide services, register the modules and assemble the start
// bundle, the application initializer that ends with the main window's
// start page and activation, the main-page package, and the start bundle.

#include "app/modules/LoadPagePartFactory.h"
#include "app/modules/ModuleRegistration.h"
#include "app/project/ProjectManagement.h"
#include "app/startup/InputPageControl.h"
#include "app/startup/SplashLogic.h"
#include "app/widgets/MessageDialog.h"
#include "persistence/ini/OrvikIniFile.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class INativeFileDialog;
class IProjectLoadPages;
class TFormularFactory;
class TOrvikApplication;

// The overview page; a null one in this build.
class IOverview {
public:
    virtual ~IOverview() = default;
    virtual std::string getClassName() const = 0;
    virtual void createPage(const IModuleOpenerPtr& aModuleOpener, int aShowMode) = 0;
};
std::shared_ptr<IOverview> createNullOverview();

class IMainPagePackageDetails {
public:
    virtual ~IMainPagePackageDetails() = default;
    virtual void debug() = 0;
    virtual void present() = 0;
    virtual std::shared_ptr<IOverview> getOverview() = 0;
    virtual std::shared_ptr<ILoadPagePartFactory> getLoadPagePartFactory() = 0;
    virtual void showDebugWindow() = 0;
    virtual std::shared_ptr<TInputPageControlBasic> getInputPageControl() = 0;
    virtual bool showStatusBar() = 0;
};
using IMainPagePackageDetailsPtr = std::shared_ptr<IMainPagePackageDetails>;

// The status bar is never shown; the debug and present procedures do nothing.
class TMainPackagDetails : public IMainPagePackageDetails {
public:
    TMainPackagDetails(std::shared_ptr<IOverview> aOverView, std::shared_ptr<ILoadPagePartFactory> aFactory,
                       std::shared_ptr<TInputPageControlBasic> aInputs)
        : fOverView(std::move(aOverView)), fLoadPagePartFactory(std::move(aFactory)),
          fInputPages(std::move(aInputs))
    {
    }
    void debug() override { fDebugProc(); }
    void present() override { fPresentProc(); }
    std::shared_ptr<IOverview> getOverview() override { return fOverView; }
    std::shared_ptr<ILoadPagePartFactory> getLoadPagePartFactory() override { return fLoadPagePartFactory; }
    void showDebugWindow() override { fDebugWindowProc(); }
    std::shared_ptr<TInputPageControlBasic> getInputPageControl() override { return fInputPages; }
    bool showStatusBar() override { return fShowStatusBarFunc(); }

private:
    std::shared_ptr<IOverview> fOverView;
    std::shared_ptr<ILoadPagePartFactory> fLoadPagePartFactory;
    std::shared_ptr<TInputPageControlBasic> fInputPages;
    std::function<bool()> fShowStatusBarFunc = [] { return false; };
    std::function<void()> fDebugProc = [] {};
    std::function<void()> fPresentProc = [] {};
    std::function<void()> fDebugWindowProc = [] {};
};

// The user's choice in the ask-on-start dialog.
struct TStartChoice {
    enum Kind { CLOSE_PROGRAM, NEW_PROJECT, LOAD_PROJECT } kind = NEW_PROJECT;
    std::string projectName;
    bool openQST = false;
    std::string qstName;
};

// The project commands: new, load, personal, save, save as, the recent
// projects and the ask-on-start question.
class IProjectManagementLogic {
public:
    virtual ~IProjectManagementLogic() = default;
    virtual void setFormular(IProjectManagementFormular* aFormular) = 0;
    virtual void createNewProject(TSender aSender) = 0;
    virtual void loadSelectedProject(TSender aSender, const IModuleOpenerPtr& aModuleOpener) = 0;
    virtual void loadPersonalProject(bool aAll) = 0;
    virtual void saveToFile(int aMaxProjects, const IModuleOpenerPtr& aModuleOpener) = 0;
    virtual void saveToNewFile(int aMaxProjects, const IModuleOpenerPtr& aModuleOpener) = 0;
    virtual void loadRecentProjectsFromFile(const std::string& aFileName, int aMaxProjects) = 0;
    virtual void saveRecentProjectsToFile(IOrvikIniFile& aIni) = 0;
    // Shows the ask-on-start dialog modally and answers the choice.
    virtual TStartChoice askProjectOnStart() = 0;
};
using IProjectManagementLogicPtr = std::shared_ptr<IProjectManagementLogic>;

// The project commands over the project management logic, which is built
// when the main window takes them (the kernel and its flow control exist
// by then); the start question goes to the logic's choose-project dialog.
class TProjectManagementShell : public IProjectManagementLogic {
public:
    using TLogicCreator = std::function<std::shared_ptr<TProjectManagementLogic>()>;
    explicit TProjectManagementShell(TLogicCreator aCreator) : fCreator(std::move(aCreator)) {}
    void setFormular(IProjectManagementFormular* aFormular) override;
    void createNewProject(TSender aSender) override;
    void loadSelectedProject(TSender aSender, const IModuleOpenerPtr& aModuleOpener) override;
    void loadPersonalProject(bool aAll) override;
    void saveToFile(int aMaxProjects, const IModuleOpenerPtr& aModuleOpener) override;
    void saveToNewFile(int aMaxProjects, const IModuleOpenerPtr& aModuleOpener) override;
    void loadRecentProjectsFromFile(const std::string& aFileName, int aMaxProjects) override;
    void saveRecentProjectsToFile(IOrvikIniFile& aIni) override;
    // A cancelled or unshown dialog answers a new project.
    TStartChoice askProjectOnStart() override;
    TProjectManagementLogic* logic() const { return fLogic.get(); }

private:
    TLogicCreator fCreator;
    std::shared_ptr<TProjectManagementLogic> fLogic;
};

// The project commands over the project loader, which from then on also
// takes every project load of the shell. aCreateDialog (may be empty) makes
// the start dialog when the commands are built; aPages (may be null) are the
// pages and views the loader hands the project to.
IProjectManagementLogicPtr createProjectManagement(std::function<IChooseProjectDlgPtr()> aCreateDialog,
                                                   std::shared_ptr<IProjectLoadPages> aPages = nullptr);

// The null settings with their fixed answers and no dialog (tests that do
// not need the real settings).
void installSettingsStandIn();

// Hands the start-up's settings store to the program settings, so that the
// settings pages read and write the one store the start-up opened. Nothing
// happens without a store or with settings of another kind.
void handOverSettingsStore(const IOrvikIniFilePtr& aStore);

// The start bundle: what the main window needs from outside.
class TInitStartPage {
public:
    TInitStartPage(IProjectManagementLogicPtr aPrjMngmt, bool aIsKarvish, bool aIsVoskel,
                   IMessageDialogPtr aMessageDialog, std::string aHandBookFileName, std::string aProgName,
                   IModuleOpenerPtr aModuleOpener)
        : fProjectManagement(std::move(aPrjMngmt)), fModuleOpener(std::move(aModuleOpener)),
          fIsVoskel(aIsVoskel), fIsKarvish(aIsKarvish), fMessageDialog(std::move(aMessageDialog)),
          fHandBook(std::move(aHandBookFileName)), fProgName(std::move(aProgName))
    {
    }
    IProjectManagementLogicPtr getProjectManagement() const { return fProjectManagement; }
    IModuleOpenerPtr getModuleOpener() const { return fModuleOpener; }
    IMessageDialogPtr getMessageDialog() const { return fMessageDialog; }
    std::string getHandBookFileName() const { return fHandBook; }
    std::string getProgName() const { return fProgName; }
    bool isKarvish() const { return fIsKarvish; }
    bool isVoskel() const { return fIsVoskel; }
    int getUpdatePeriod() const { return 4; }
    // A new bundle on every call, owned by the caller.
    std::unique_ptr<TInitMaterialPage> getMaterialPageInit() const
    {
        return std::make_unique<TInitMaterialPage>();
    }
    // The splash unit lives as long as the bundle.
    void keepSplashUnit(std::shared_ptr<TSplashScreenUnit> aUnit) { fSplashUnit = std::move(aUnit); }

private:
    IProjectManagementLogicPtr fProjectManagement;
    IModuleOpenerPtr fModuleOpener;
    bool fIsVoskel;
    bool fIsKarvish;
    IMessageDialogPtr fMessageDialog;
    std::string fHandBook;
    std::string fProgName;
    std::shared_ptr<TSplashScreenUnit> fSplashUnit;
};

// Implemented by the main window.
class IStartPage {
public:
    virtual ~IStartPage() = default;
    virtual void setPackageDetails(IMainPagePackageDetailsPtr aDetails) = 0;
    virtual void createStartPage(TInitStartPage& aStartInit) = 0;
    virtual void activateApplication() = 0;
    // The main settings file the start page opened; null when it has none.
    virtual IOrvikIniFilePtr getSettingsStore() { return nullptr; }
};

// Builds the start bundle: message dialog, then in test mode a fresh test
// log with the non-GUI error handler that ends the program, otherwise the
// dialog handler; then the splash unit and the module opener list.
std::unique_ptr<TInitStartPage>
createInitStartPage(TOrvikApplication& app, const std::string& aProgName,
                    ISplashScreenFormularPtr aSplashForm, bool aIsKarvish, bool aIsVoskel, bool aTestMode,
                    IProjectManagementLogicPtr aPrjMngmt, const std::string& aHandBookFileName,
                    IMessageDialogPtr aMessageDialog, const std::string& aExecutablePath);

// The fixed order of the start-up; the steps are virtual.
class TSoftwareCreator {
public:
    virtual ~TSoftwareCreator() = default;
    // createSkinHandler, createGuide, createApplication, createPackageDetails
    // (handed at once to the main window), registerModules, startApplication.
    void createApp(IStartPage& aMainPage);

    virtual void createSkinHandler() {}
    virtual void createApplication() {}
    virtual void startApplication(IStartPage&) {}
    virtual IMainPagePackageDetailsPtr createPackageDetails();
    virtual std::shared_ptr<ILoadPagePartFactory> createLoadPagePartFactory();
    virtual std::shared_ptr<TInputPageControlBasic> createInputPageControl() = 0;
    virtual std::shared_ptr<IOverview> createOverview() = 0;
    virtual std::string getCreatorInfo() const { return std::string(); }
    virtual void createGuide() {}
    virtual void registerModules() {}
};

class TSoftwareCreatorSkinned : public TSoftwareCreator {
public:
    void createSkinHandler() override;
};

// The program's own parts, which the toolkit storey supplies.
struct TStartUpParts {
    std::string executablePath;
    std::function<ISplashScreenFormularPtr()> createSplashForm;
    std::function<IMessageDialogPtr()> createMessageDialog;
    std::function<IProjectManagementLogicPtr()> createProjectManagement;
    std::function<std::shared_ptr<TFormularFactory>()> createFormularFactory;
    TInputPageCreators inputPages;
    TModuleCreateFunc strelvoModule;
    TModuleCreateFunc tembrikModule;
    TModuleCreateFunc iStressModule;
    TModuleCreateFunc referenceStressModule;
};

class TSoftwareCreatorQVViewer : public TSoftwareCreatorSkinned {
public:
    explicit TSoftwareCreatorQVViewer(TStartUpParts aParts) : fParts(std::move(aParts)) {}
    void createApplication() override;
    void startApplication(IStartPage& aMainPage) override;
    std::shared_ptr<ILoadPagePartFactory> createLoadPagePartFactory() override;
    std::shared_ptr<TInputPageControlBasic> createInputPageControl() override;
    std::shared_ptr<IOverview> createOverview() override { return createNullOverview(); }
    void createGuide() override;
    void registerModules() override;
    // The bundle lives as long as the creator, that is for the whole run.
    TInitStartPage* getStartInit() const { return fStartInit.get(); }

private:
    std::unique_ptr<TInitStartPage> createStartInit();

    TStartUpParts fParts;
    std::unique_ptr<TInitStartPage> fStartInit;
};

class TAppInitializer {
public:
    virtual ~TAppInitializer() = default;
    virtual std::shared_ptr<TFormularFactory> createFormularFactory(TOrvikApplication& app);
    // Formular factory, the application's classes, the start page, the
    // settings store handed to the program settings, activation.
    void initApplication(TOrvikApplication& app, TInitStartPage& aStartInit, IStartPage& aStartPage);
};

class TAppInitializerQVViewer : public TAppInitializer {
public:
    explicit TAppInitializerQVViewer(std::function<std::shared_ptr<TFormularFactory>()> aCreator)
        : fCreator(std::move(aCreator))
    {
    }
    std::shared_ptr<TFormularFactory> createFormularFactory(TOrvikApplication& app) override;

private:
    std::function<std::shared_ptr<TFormularFactory>()> fCreator;
};

} // namespace lamivex
