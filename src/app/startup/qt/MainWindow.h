#pragma once
// Quarnis's main window: the menus, the navigation strip with the page
// buttons, and one page control whose hidden tabs host the input pages, the
// result views and the modules. Its logic is TStartFormular; the window
// holds no rules of its own.

#include "app/startup/MainWindowLogic.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QStackedWidget;
class QFrame;

namespace lamivex {

class TReportBugDialog;
class TReportBugWindow;
class TResultNavigationBar;

class TMainWindow : public QMainWindow, public IMainWindowFormular {
    Q_OBJECT
public:
    explicit TMainWindow(const std::string& aExecutablePath, QWidget* aParent = nullptr);
    ~TMainWindow() override;

    TStartFormular& logic() { return *fLogic; }
    IStartPage& startPage() { return *fLogic; }
    QStackedWidget* pageControl() const { return PageControl1; }
    QAction* menuItem(int aIndex) const;
    // Puts aPage on tab aTab, filling it; the tab owns the page.
    void placeOnTab(int aTab, QWidget* aPage);
    // The tab's own widget; null for an index out of range.
    QWidget* tabWidget(int aTab) const;
    // Runs aAction once, at the tab's first show.
    void onFirstShowOfTab(int aTab, std::function<void()> aAction);
    // The field plot page the standard module hands out (placed on a tab,
    // which owns it).
    void setGraph2DPage(std::shared_ptr<IGraph2D> aPage) { fGraph2DPage = std::move(aPage); }
    // Or the field plot page built at its first use or its tab's first
    // show: the factory places it on its tab and hands it out. Until then
    // the page is handed out as a stand-in that builds it when used.
    void setGraph2DPageFactory(std::function<std::shared_ptr<IGraph2D>()> aFactory);
    void buildGraph2DPage();
    void setLineGraphPage(std::shared_ptr<ILineGraph> aPage)
    {
        fLineGraphFactory = {};
        fLineGraphPage = std::move(aPage);
    }
    // Or the line graph built at its first use or its tab's first show: the
    // factory places it on its tab and hands it out.
    void setLineGraphPageFactory(std::function<std::shared_ptr<ILineGraph>()> aFactory);
    void buildLineGraphPage();
    void setValueBrowserPage(std::shared_ptr<IValueBrowser> aPage) { fValueBrowserPage = std::move(aPage); }
    void setGraph3DPage(std::shared_ptr<IGraph3D> aPage)
    {
        fLazyGraph3D.reset();
        fGraph3DPage = std::move(aPage);
    }
    // Or the 3D page built at its first use or its tab's first show; until
    // then it is handed out as a stand-in that builds it when used.
    void setGraph3DPageFactory(std::function<std::shared_ptr<IGraph3D>()> aFactory);
    void buildGraph3DPage();
    void setAnimationPanelPage(std::shared_ptr<IAnimationPanel> aPanel)
    {
        fLazyAnimationPanel.reset();
        fAnimationPanel = std::move(aPanel);
    }
    // Or the animation panel built at its first use or the first show of an
    // animation tab: the factory places its views on their tabs and hands it
    // out. Until then the panel is handed out as a stand-in that builds it
    // when used.
    void setAnimationPanelFactory(std::function<std::shared_ptr<IAnimationPanel>()> aFactory);
    void buildAnimationPanel();
    void setComparePage(QWidget* aPage) { fComparePage = aPage; }
    // The load page the standard module hands out.
    void setLoadPage(std::shared_ptr<ILoadPageWithCurve> aPage) { fLoadPage = std::move(aPage); }

    // IMainWindowFormular
    void setCaption(const std::string& aCaption) override;
    std::string getCaption() override;
    bool hasMenuItem(int aIndex) override;
    bool isMenuItemEnabled(int aIndex) override;
    void setMenuItemEnabled(int aIndex, bool aEnabled) override;
    void setMenuItemVisible(int aIndex, bool aVisible) override;
    void removeMenuItem(int aIndex) override;
    void moveProgramSettingsToMenuBar(int aPosition) override;
    void addQuickStartItem(const std::string& aName, std::function<void()> aAction) override;
    std::vector<std::string> getMenuBarCaptions() override;
    INativeTabSheetPtr getTab(int aTab) override;
    void setActiveTab(int aTab) override;
    int getActiveTab() override;
    INativeButtonPtr getMaterialButton() override { return fMaterialButton; }
    INativeButtonPtr getLoadButton() override { return fIndenterButton; }
    INativeButtonPtr getConfigButton() override { return fConfigButton; }
    void showPageControl() override;
    void setStatusBarVisible(bool aVisible) override;
    void setNavigationVisible(bool aVisible) override;
    void setHintHidePause(int) override {}
    void showAndBringToFront() override;
    bool isFormVisible() override { return isVisible(); }
    std::shared_ptr<INativeFileDialog> getOpenDialog() override;
    std::shared_ptr<INativeFileDialog> getSaveDialog() override;
    void quitApplication() override;
    std::shared_ptr<IGraph2D> getGraph2DPage() override;
    std::shared_ptr<ILineGraph> getLineGraphPage() override;
    std::shared_ptr<IValueBrowser> getValueBrowserPage() override { return fValueBrowserPage; }
    std::shared_ptr<IGraph3D> getGraph3DPage() override;
    std::shared_ptr<IAnimationPanel> getAnimationPanelPage() override;
    bool hasComparePage() override { return fComparePage != nullptr; }
    std::shared_ptr<ILoadPageWithCurve> getLoadPage() override { return fLoadPage; }
    // Result navigation bar.
    IResultViewNavigationPtr createNavigationBar() override;
    INativeWinControlPtr getNavigationPanel() override;
    TResultNavigationBar* navigationBar() const;
    IRecentProjectsMenu* getRecentProjectsMenu() override { return fRecentMenuAdapter.get(); }
    QMenu* recentProjectsMenu() const { return fRecentMenu; }
    QMenu* quickStartMenu() const { return fQstMenu; }
    // Opens the program's web site after the logo's question; the desktop's
    // browser unless set otherwise.
    void setWebOpener(std::function<bool(const std::string&)> aOpener) { fWebOpener = std::move(aOpener); }

    // Help -> "&Directories": where the program and its files live.
    void showDirectories();
    // A module's component that the bug-report dialog lists, beside the
    // program's own, once the dialog is made.
    void addBugReportComponent(const std::string& aModule, const std::string& aComponent);
    const std::vector<std::pair<std::string, std::string>>& moduleBugReportComponents() const
    {
        return fModuleBugComponents;
    }

protected:
    void closeEvent(QCloseEvent* aEvent) override;

private:
    void buildMenus();
    void reportBug();
    QAction* addItem(QMenu* aMenu, const char* aName, const QString& aCaption, bool aEnabled = true,
                     bool aVisible = true);
    QMenu* addMenu(QMenu* aParent, const char* aName, const QString& aCaption);
    void registerItem(const char* aName, QAction* aAction);

    std::shared_ptr<TStartFormular> fLogic;
    std::vector<std::pair<std::string, std::string>> fModuleBugComponents;
    std::array<QPointer<QAction>, kMainMenuItemCount> fMenuItems{};
    QPointer<QAction> fProgramSettings;
    QPointer<QMenu> fToolsMenu;
    QMenu* fQstMenu = nullptr;
    QMenu* fRecentMenu = nullptr;
    std::unique_ptr<IRecentProjectsMenu> fRecentMenuAdapter;
    std::function<bool(const std::string&)> fWebOpener;
    QFrame* navigationPanel = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QPushButton* MaterialButton = nullptr;
    QPushButton* IndenterButton = nullptr;
    QPushButton* ConfigButton = nullptr;
    INativeButtonPtr fMaterialButton;
    INativeButtonPtr fIndenterButton;
    INativeButtonPtr fConfigButton;
    std::array<QWidget*, kMainTabCount> fTabs{};
    std::shared_ptr<INativeFileDialog> fOpenDialog;
    std::shared_ptr<INativeFileDialog> fSaveDialog;
    bool fDestroyed = false;
    TReportBugDialog* fReportBugDialog = nullptr;
    std::unique_ptr<TReportBugWindow> fReportBugWindow;
    std::shared_ptr<IGraph2D> fGraph2DPage;
    std::shared_ptr<class TLazyGraph2D> fLazyGraph2D;
    std::shared_ptr<ILineGraph> fLineGraphPage;
    std::function<std::shared_ptr<ILineGraph>()> fLineGraphFactory;
    std::shared_ptr<IValueBrowser> fValueBrowserPage;
    std::shared_ptr<IGraph3D> fGraph3DPage;
    std::shared_ptr<class TLazyGraph3D> fLazyGraph3D;
    std::shared_ptr<IAnimationPanel> fAnimationPanel;
    std::shared_ptr<class TLazyAnimationPanel> fLazyAnimationPanel;
    QPointer<QWidget> fComparePage;
    std::shared_ptr<ILoadPageWithCurve> fLoadPage;
    QPointer<TResultNavigationBar> fNavigationBar;
};

} // namespace lamivex
