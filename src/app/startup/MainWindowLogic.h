#pragma once
// The main window's logic: the standard module of the application (module
// 0), its start page creation, activation and command line, the project
// commands, the caption and the closing. The window itself implements
// IMainWindowFormular and forwards its events here.

#include "app/modules/StandardModuleLogic.h"
#include "app/services/DirectoryAccess.h"
#include "app/services/StartUpServices.h"
#include "app/startup/ModuleBaseForm.h"
#include "app/startup/ResultNavigation.h"
#include "app/startup/StartUp.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// The main window's menu items under their fixed indexes; other parts switch
// entries by these numbers, and a removed entry keeps its index.
inline constexpr int kMainMenuItemCount = 56;
extern const std::array<const char*, kMainMenuItemCount> kMainMenuItemNames;
inline constexpr int kMenuNGTools = 0;
inline constexpr int kMenuNewProject = 25;
inline constexpr int kMenuSaveProjectAs = 26;
inline constexpr int kMenuProjectSettings = 33;
inline constexpr int kMenuLoadProject = 34;
inline constexpr int kMenuLoadPersonalProject = 35;
inline constexpr int kMenuSaveProject = 45;
inline constexpr int kMenuMainTools = 47;
inline constexpr int kMenuRecentProject = 48;
inline constexpr int kMenuAddInfo = 20;
inline constexpr int kMenuTutorial = 21;
inline constexpr int kMenuOpenHandbook = 51;
inline constexpr int kMenuQSTMain = 53;

// The tabs of the main page control in design order.
enum TMainTab : int {
    startTab = 0,
    materialTab,
    loadTab,
    configTab,
    lineGraphTab,
    graph2DTab,
    graph3DTab,
    animation3DTab,
    compareTab,
    valueBrowserTab,
    gradientTab,
    animation2dTab,
    loadPageTreeTab,
    defectTab,
    databaseTab,
    loadPageTree2Tab,
    OliverPharrSheet,
    calcEmodTab,
    IntroTab,
    animateSettingsTab,
    PindralTab,
    indentCheckTab,
    animation3dTwoSideTab,
    convWeightTab,
    minMaxTab,
    ani3dThreeSideTab,
    pressureDependingEmodTab,
    hardnessCheckTab,
    fieldCompareTab,
    singleInputTab,
    graph2DRefactorTab,
    multiImpactInputTab,
    kMainTabCount
};

// What the logic asks of the window. Menu indexes are those of
// kMainMenuItemNames; a call on a removed entry does nothing.
class IMainWindowFormular {
public:
    virtual ~IMainWindowFormular() = default;
    virtual void setCaption(const std::string& aCaption) = 0;
    virtual std::string getCaption() = 0;
    virtual bool hasMenuItem(int aIndex) = 0;
    virtual bool isMenuItemEnabled(int aIndex) = 0;
    virtual void setMenuItemEnabled(int aIndex, bool aEnabled) = 0;
    virtual void setMenuItemVisible(int aIndex, bool aVisible) = 0;
    virtual void removeMenuItem(int aIndex) = 0;
    // Moves "&Program Settings" out of "&Tools" to aPosition of the menu bar.
    virtual void moveProgramSettingsToMenuBar(int aPosition) = 0;
    virtual void addQuickStartItem(const std::string& aName, std::function<void()> aAction) = 0;
    // The top-level captions of the menu bar, in order, visible ones only.
    virtual std::vector<std::string> getMenuBarCaptions() = 0;
    virtual INativeTabSheetPtr getTab(int aTab) = 0;
    virtual void setActiveTab(int aTab) = 0;
    virtual int getActiveTab() = 0;
    virtual INativeButtonPtr getMaterialButton() = 0;
    virtual INativeButtonPtr getLoadButton() = 0;
    virtual INativeButtonPtr getConfigButton() = 0;
    virtual void showPageControl() = 0;
    virtual void setStatusBarVisible(bool aVisible) = 0;
    virtual void setNavigationVisible(bool aVisible) = 0;
    virtual void setHintHidePause(int aMilliseconds) = 0;
    virtual void showAndBringToFront() = 0;
    virtual bool isFormVisible() = 0;
    virtual std::shared_ptr<INativeFileDialog> getOpenDialog() = 0;
    virtual std::shared_ptr<INativeFileDialog> getSaveDialog() = 0;
    // Ends the message loop once it runs.
    virtual void quitApplication() = 0;
    // The field plot page placed in the 2D graph tab; null without one.
    virtual std::shared_ptr<IGraph2D> getGraph2DPage() { return nullptr; }
    // The line graph page; none until the program places one.
    virtual std::shared_ptr<ILineGraph> getLineGraphPage() { return nullptr; }
    virtual std::shared_ptr<IValueBrowser> getValueBrowserPage() { return nullptr; }
    virtual std::shared_ptr<IGraph3D> getGraph3DPage() { return nullptr; }
    // The animation panel the program made; null without one.
    virtual std::shared_ptr<IAnimationPanel> getAnimationPanelPage() { return nullptr; }
    // Whether the compare graph sits on the compare tab.
    virtual bool hasComparePage() { return false; }
    // The load page the program placed; null without one.
    virtual std::shared_ptr<ILoadPageWithCurve> getLoadPage() { return nullptr; }
    // Result navigation bar: made once, then placed on the navigation panel.
    virtual IResultViewNavigationPtr createNavigationBar() { return nullptr; }
    virtual INativeWinControlPtr getNavigationPanel() { return nullptr; }
    // The "Load recent project" submenu; null without one.
    virtual IRecentProjectsMenu* getRecentProjectsMenu() { return nullptr; }
};

// What closing decides after the close question (the answer is a modal result).
struct TCloseDecision {
    bool save = false;
    bool close = true;
};
// The user's answer is what happens: yes saves and closes, no closes
// without saving, cancel keeps the window open. Without the question the
// save-on-exit setting decides.
TCloseDecision decideClose(bool aAskOnExit, bool aSaveOnExit, int aAnswer);

// The caption of Quarnis: the title and, when aLong, " 64 bit v " and the
// program file's four version numbers, single blanks between the words.
std::string createQuarnisCaption(bool aLong, const std::string& aExecutablePath);

// The bug report mail. The mail link encodes the line breaks.
inline constexpr const char* kSupportMailAddress = "support@lamivex.example";
std::string composeBugReportSubject(const std::string& aVersionName);
std::string composeBugReportBody(const std::string& aVersionName, const std::string& aModule,
                                 const std::string& aComponent, const std::string& aDescription);
// The module the bug report offers, and its components in order.
inline constexpr const char* kBugReportModule = "Lamivex";
extern const std::array<const char*, 11> kBugReportComponents;

// The flags the command line scan collects from arguments 1..n.
struct TCommandLineFlags {
    bool absolutePath = false;
    bool onlyCianda = false;
};
TCommandLineFlags scanCommandLineFlags(const std::vector<std::string>& aArguments);

class TStartFormular : public TAbstractQVAutoForm,
                       public IQVStandardModule,
                       public IStartPage,
                       public IModulePresenter,
                       public IProjectManagementFormular,
                       public ISysSettingsReceiver,
                       public IResultViewNavigationParent,
                       public std::enable_shared_from_this<TStartFormular> {
public:
    TStartFormular(IMainWindowFormular& aForm, std::string aExecutablePath);

    // IStartPage
    void setPackageDetails(IMainPagePackageDetailsPtr aDetails) override;
    // The main page's: the one every module's load page goes by.
    std::shared_ptr<ILoadPagePartFactory> getLoadPagePartFactory() override
    {
        return fPackageDetails ? fPackageDetails->getLoadPagePartFactory() : nullptr;
    }
    void createStartPage(TInitStartPage& aStartInit) override;
    void activateApplication() override;
    IOrvikIniFilePtr getSettingsStore() override;

    // IQVStandardModule
    bool noLoadPageTree() override { return true; }
    void redrawDeactivatedViewImages() override;
    std::shared_ptr<IGraph2D> getGraph2DPage() override;
    std::shared_ptr<IGraph3D> getGraph3DPage() override { return fForm.getGraph3DPage(); }
    // The program's load page, else the input page control's.
    std::shared_ptr<ILoadPage> getLoadPage() override;
    std::shared_ptr<IAnimationPanel> getAnimationPanel() override;
    void savePagecontrolState() override { fActpage = fForm.getActiveTab(); }
    void clickLoadPageButton() override;
    void clickMaterialPageButtonWithSender(TSender aSender) override;
    void clickEFitPageButtonWithSender(TSender) override {}
    void clickLoadPageButtonWithSender(TSender aSender) override;
    void clickCalcPageButtonWithSender(TSender aSender) override;
    bool afterProjectWasLoaded() override;
    bool wasCorrectProjectFile(IOrvikIniFile& aIniLoad) override;
    void closeModule() override;
    void bringModuleToFront() override { fForm.showAndBringToFront(); }
    int getActualPageIndex() override { return fForm.getActiveTab(); }
    void setActivePageIndex(int aPageIndex) override { fForm.setActiveTab(aPageIndex); }

    // Refills the main window's and every module window's recent list.
    void updateMenu(const IModuleOpenerPtr& aModuleOpener) override;

    // IModulePresenter
    void presentModule(int) override {}

    // IProjectManagementFormular
    // The project kind of the analysis mode shown first.
    void setActualProjectFilterToLoadDialog() override;
    // Both dialogs list the project kinds of this program and open in the
    // data folder, the folder of the last project.
    INativeFileDialog& getLoadProjectDialog() override;
    INativeFileDialog& getSaveProjectDialog() override;
    void setServerIniName(const std::string& aName) override;
    void updateCaption() override;
    bool loadProjectWithName(const std::string& aFileName, bool aAllowModuleOpening, bool aShowQST,
                             const std::string& aQSTName) override;

    // ISysSettingsReceiver
    void SetPicturePath(const std::string& aPath) override;
    void SetDataPath(const std::string& aPath) override;
    void setLastUsedIni(const std::string& aName) override;
    void setShowIntroPage(bool) override {}

    // Menu changer.
    void enableMenuItem(int i) { fForm.setMenuItemEnabled(i, true); }
    void disableMenuItem(int i) { fForm.setMenuItemEnabled(i, false); }
    void showMenuItem(int i) { fForm.setMenuItemVisible(i, true); }
    void hideMenuItem(int i) { fForm.setMenuItemVisible(i, false); }
    void removeMenuItem(int i) { fForm.removeMenuItem(i); }

    // Project commands.
    void MenuNewProjectClick(TSender aSender);
    void createNewProjectWithSender(TSender aSender) { MenuNewProjectClick(aSender); }
    void MenuLoadProjectClick(TSender aSender);
    void loadPersonalProject(bool aAll);
    void MenuSaveProjectClick();
    void MenuSaveProjectAsClick();
    void MenuProjectSettingsClick();
    void menuOpenhandbookClick();
    // Runs the module open operation of a menu entry (PageNavigation) as
    // the user's choice.
    void openModuleFromMenu(const std::string& aOperation);
    // Opens the quick-start tutorial of the example named aName.
    void menuQSTClick(const std::string& aName);
    // Asks whether to open the program's web site and opens it with aOpenUrl.
    void LogoClick(const std::function<bool(const std::string&)>& aOpenUrl);

    // Captions.
    std::string createCaption(bool aLong) const;
    std::string getPureCaption() const { return fPureCaption; }
    // The caption up to its first "-"; the whole caption without one.
    std::string getVersionName();

    // Closing: whether the window may close, and what it frees.
    bool FormCloseQuery();
    void FormDestroy();

    // Result views: the bar's calls, the view buttons and the bar's operations.
    void selectLineGraphView() override;
    void selectGraph2DView() override;
    void selectGraph3DView() override;
    void selectAnimationView() override;
    void selectCompareView() override;
    void selectValueBrowserView() override;
    void selectSpecialResultView() override;
    void LineGraphButtonClick();
    void Graph2DButtoClick();
    void Graph3DButtonClick();
    void CompareButtonClick();
    void ValueBrowserButtonClick();
    void disableViewButtons();
    void scrollToRightEnd();
    IResultViewNavigation* getNavigation() const { return fNavigation.get(); }

    bool isStartedByParameter() const { return fStartedByParam; }
    TStandardModuleLogic* getStandardModuleLogic() const { return fBusinessLogicClass.get(); }
    TParameterLogicBasic* getParameterLogic() const { return fParameterLogic.get(); }
    // Runs the start-page step: splash hidden, buttons enabled, and without
    // arguments the start settings' actions.
    void startPageStep();
    // The start setting "last used project": a project that is gone is
    // reported (195) and an unnamed project starts.
    void loadLastUsedProject();
    void enableButtons();
    void showFirstPage();
    // Opens the module that fits the loaded project's analysis mode; the
    // first page for a project of the main window.
    void openModuleForLoadedProject();
    // A batch run's project through the load route: its errors end the
    // run; a good load ends the batch and the session goes on.
    void loadBatchProject(const std::string& aFileName);
    // The end of a batch run that loaded aFileName: the notice, and the
    // session goes on interactively (the automatic-run flag is cleared).
    void endBatchRun(const std::string& aFileName);

protected:
    bool noRecentProjectsMenu() override { return false; }
    IRecentProjectsMenu* getRecentProjectsMenuItem() override { return fForm.getRecentProjectsMenu(); }
    void createFlowHandler() override;
    void assignPageButtons() override;
    void activateTab(const INativeTabSheetPtr& aTab) override;

private:
    std::shared_ptr<TStartFormular> self();
    void logActivePage();
    void markInputTabs();
    void enableModuleMenus();
    void buildQuickStartMenu();
    // False when activation ends right after it.
    bool evaluateCommandLine();
    void decideBatchRun();
    std::string mainIniFileName() const;
    std::string projectDialogFolder() const;

    IMainWindowFormular& fForm;
    std::string fExecutablePath;
    IMainPagePackageDetailsPtr fPackageDetails;
    IProjectManagementLogicPtr fProjectManagement;
    IModuleOpenerPtr fModuleOpener;
    std::unique_ptr<TStandardModuleLogic> fBusinessLogicClass;
    std::unique_ptr<TParameterLogicBasic> fParameterLogic;
    std::string fPureCaption;
    int fActpage = 0;
    bool fStartedByParam = false;
    bool fFirstStart = false;
    IResultViewNavigationPtr fNavigation;
    bool fLoadDialogFiltered = false;
    bool fSaveDialogFiltered = false;
};

} // namespace lamivex
