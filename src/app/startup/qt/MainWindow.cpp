/*
 * Builds the main window and carries out what its logic, a TStartFormular, asks of it. Clicks and
 * menu entries go to the logic, which works back on the window through tab numbers and menu
 * indexes, so the order of the tabs and the menu names tie the two together. The field plot, line
 * graph, 3D and animation pages are made late: a factory is stored, and the page is built when its
 * tab is first shown or when a call needs it. Closing asks the logic first, then closes the other
 * windows and ends the program.
 */
#include "app/startup/qt/MainWindow.h"

#include "app/application/AboutAndBugReport.h"
#include "app/application/NullResultViews.h"
#include "app/application/OrvikApplication.h"
#include "app/application/ViewOnFirstUse.h"
#include "app/application/qt/AboutWindow.h"
#include "app/application/qt/ReportBugDialog.h"
#include "app/services/DirectoryAccess.h"
#include "app/services/qt/DirectoryInfoWindow.h"
#include "app/startup/qt/ModuleProjectMenuQt.h"
#include "app/startup/qt/ResultNavigationBar.h"
#include "app/widgets/qt/FirstShow.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/QtBridge.h"
#include "app/widgets/qt/ShellLinks.h"
#include "core/base/Messages.h"
#include "persistence/GlobalAccessors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace lamivex {

namespace {

// The logo in the navigation strip: a click asks for the web site.
class TLogoLabel : public QLabel {
public:
    // The click function is kept by value and called after Qt's own handling of the mouse release;
    // an empty one makes the logo plain decoration.
    TLogoLabel(QWidget* aParent, std::function<void()> aClick) : QLabel(aParent), fClick(std::move(aClick)) {}

protected:
    // The logo is drawn when the window is first polished, just before its
    // first layout: at the start the window waits behind the start question.
    bool event(QEvent* aEvent) override
    {
        // The null test keeps a later polish from drawing the logo again. 69 by 57 is a box to fit
        // into, as the aspect ratio is kept: a square logo would come out 57 by 57.
        if (aEvent->type() == QEvent::Polish && pixmap().isNull())
            setPixmap(drawProgramLogo().scaled(69, 57, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return QLabel::event(aEvent);
    }
    void mouseReleaseEvent(QMouseEvent* aEvent) override
    {
        QLabel::mouseReleaseEvent(aEvent);
        if (fClick)
            fClick();
    }

private:
    std::function<void()> fClick;
};

// A row's position is its tab number, the same number that getTab, setActiveTab and placeOnTab
// take. Inserting or moving a row shifts the tabs against those numbers. The name becomes the
// widget's object name, the caption its accessible name.
struct TTabDesign {
    const char* name;
    const char* caption;
};

// The design names and captions of the page control's tabs.
constexpr TTabDesign kTabs[kMainTabCount] = {
    {"startTab", "startTab"},
    {"materialTab", "materialTab"},
    {"loadTab", "loadTab"},
    {"configTab", "configTab"},
    {"lineGraphTab", "lineGraphTab"},
    {"graph2DTab", "graph2DTab"},
    {"graph3DTab", "graph3DTab"},
    {"animation3DTab", "animation3DTab"},
    {"compareTab", "compareTab"},
    {"valueBrowserTab", "valueBrowserTab"},
    {"gradientTab", "gradientTab"},
    {"animation2dTab", "animation2dTab"},
    {"loadPageTreeTab", "loadPageTreeTab"},
    {"defectTab", "defects"},
    {"databaseTab", "databaseTab"},
    {"loadPageTree2Tab", "loadPageTree2Tab"},
    {"OliverPharrSheet", "OliverPharrSheet"},
    {"calcEmodTab", "calcEmodTab"},
    {"IntroTab", "IntroTab"},
    {"animateSettingsTab", "animateSettingsTab"},
    {"PindralTab", "PindralTab"},
    {"indentCheckTab", "indentCheckTab"},
    {"animation3dTwoSideTab", "animation3dTwoSideTab"},
    {"convWeightTab", "convWeightTab"},
    {"minMaxTab", "minMaxTab"},
    {"ani3dThreeSideTab", "ani3dThreeSideTab"},
    {"pressureDependingEmodTab", "pressureEmod"},
    {"hardnessCheckTab", "hardnessCheckTab"},
    {"fieldCompareTab", ""},
    {"singleInputTab", ""},
    {"graph2DRefactorTab", "graph2DRefactorTab"},
    {"multiImpactInputTab", "multiImpactInputTab"},
};

// The page control's brush: 15591878 (red 198, green 233, blue 237).
const QColor kPageControlColor(198, 233, 237);

// The button starts disabled and has to be enabled from outside. It takes no keyboard focus, so a
// click on it leaves the focus in the page being edited.
QPushButton* makePageButton(const QString& aCaption, int aWidth, QWidget* aParent)
{
    auto* b = new QPushButton(aCaption, aParent);
    b->setMinimumSize(aWidth, 25);
    b->setEnabled(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// What the logic holds instead of the bar itself. The navigation panel owns the bar and may delete
// it while the handle is still in use; the QPointer then turns null and the calls do nothing.
class TNavigationBarHandle : public IResultViewNavigation {
public:
    explicit TNavigationBarHandle(TResultNavigationBar* aBar) : fBar(aBar) {}
    void disableImages() override
    {
        if (fBar)
            fBar->disableImages();
    }
    void deactivateImages() override
    {
        if (fBar)
            fBar->deactivateImages();
    }
    void scrollToRightEnd() override
    {
        if (fBar)
            fBar->scrollToRightEnd();
    }
    void activateSpecialResultView() override
    {
        if (fBar)
            fBar->activateSpecialResultView();
    }
    void setParentAndPosition(IResultViewNavigationParent* aPar, INativeWinControl* aParPanel, int aL, int aT,
                              int aW) override
    {
        // The panel has room beside the bar for its buttons up to the value
        // browser: none of them is cut at the scroll box's edge.
        const TNavButtonPlace& last = kNavButtonPlaces[static_cast<std::size_t>(rvValueBrowser - 1)];
        // The right end of the value browser's button plus the image to its right, measured from
        // the bar's left edge. The larger of this and aW is used: if it came to 500, an asked
        // width of 400 would become 500, while 600 would stay 600.
        const int whole = kNavScrollBoxLeft + last.left + last.width + kNavRightImageWidth;
        if (fBar)
            fBar->setParentAndPosition(aPar, aParPanel, aL, aT, std::max(aW, whole));
    }

private:
    QPointer<TResultNavigationBar> fBar;
};

} // namespace

// The logic is created before the buttons, tabs and menus, so its constructor cannot work on them
// through the window. The signal handlers reach it when they fire, by which time it exists.
TMainWindow::TMainWindow(const std::string& aExecutablePath, QWidget* aParent) : QMainWindow(aParent)
{
    setObjectName("StartFormular");
    setWindowTitle("Quarnis");
    resize(1008, 705);
    // Qt enlarges a widget that is smaller than its new minimum, so the window comes out at 1024
    // by 764 and not at the size set just before.
    setMinimumSize(1024, 764);
    // Qt puts the display name behind every window title: it is the
    // program's title, never the text a run shows while it loads.
    setGuiApplicationTitleSink([](const std::string&) {
        // The sink captures nothing of the window, so it can stay installed after the window is
        // gone. An empty title leaves the display name as it was.
        const std::string title = getApplicationTitle(false);
        if (!title.empty())
            QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
    });
    fLogic = std::make_shared<TStartFormular>(*this, aExecutablePath);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    navigationPanel = new QFrame(central);
    navigationPanel->setObjectName("navigationPanel");
    navigationPanel->setFixedHeight(72);
    auto* nav = new QHBoxLayout(navigationPanel);
    nav->setContentsMargins(26, 8, 16, 8);
    nav->setSpacing(8);
    MaterialButton = makePageButton("material", 80, navigationPanel);
    MaterialButton->setObjectName("MaterialButton");
    IndenterButton = makePageButton("load", 80, navigationPanel);
    IndenterButton->setObjectName("IndenterButton");
    ConfigButton = makePageButton("calculate", 80, navigationPanel);
    ConfigButton->setObjectName("ConfigButton");
    nav->addWidget(MaterialButton, 0, Qt::AlignBottom);
    nav->addWidget(IndenterButton, 0, Qt::AlignBottom);
    nav->addWidget(ConfigButton, 0, Qt::AlignBottom);
    nav->addStretch(1);
    auto* logo = new TLogoLabel(navigationPanel, [this] {
        // The opener is looked up at the click, not here, so one set after construction is still
        // used; without one the address goes to openFileOrUrl.
        fLogic->LogoClick(fWebOpener ? fWebOpener : [](const std::string& aUrl) {
            return openFileOrUrl(QString::fromStdString(aUrl));
        });
    });
    logo->setObjectName("Logo");
    logo->setCursor(Qt::PointingHandCursor);
    nav->addWidget(logo, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(navigationPanel);

    // The sheets without tabs: the page buttons and the flow choose them.
    PageControl1 = new QStackedWidget(central);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setFocusPolicy(Qt::NoFocus);
    // Tabs are added in index order, which makes the stack's index equal to the tab number that
    // setActiveTab passes on. The stack becomes the owner of each tab.
    for (int i = 0; i < kMainTabCount; ++i) {
        auto* tab = new QWidget();
        tab->setObjectName(kTabs[i].name);
        // A plain child widget does not paint its own background; without this the palette colour
        // set below would not show.
        tab->setAutoFillBackground(true);
        QPalette pal = tab->palette();
        pal.setColor(QPalette::Window, kPageControlColor);
        tab->setPalette(pal);
        tab->setAccessibleName(kTabs[i].caption);
        PageControl1->addWidget(tab);
        fTabs[static_cast<std::size_t>(i)] = tab;
    }
    auto* pageHost = new QWidget(central);
    auto* pageLayout = new QVBoxLayout(pageHost);
    pageLayout->setContentsMargins(8, 8, 8, 8);
    pageLayout->addWidget(PageControl1);
    // The pages stay out of sight until showPageControl is called; choosing a tab alone does not
    // bring them up.
    PageControl1->hide();
    // A page taller or wider than the screen leaves scrolls.
    auto* pageScroll = new QScrollArea(central);
    pageScroll->setObjectName("PageScroll");
    pageScroll->setFrameShape(QFrame::NoFrame);
    // The host grows with the scroll area, so pages fill the room there is, and scroll bars appear
    // only once the area is smaller than the host's minimum size.
    pageScroll->setWidgetResizable(true);
    pageScroll->setWidget(pageHost);
    layout->addWidget(pageScroll, 1);
    setCentralWidget(central);

    // The logic is written against the native button interface, so it gets these wrappers as the
    // sender of a click and not the Qt buttons.
    fMaterialButton = std::make_shared<TNativeButtonQt>(MaterialButton);
    fIndenterButton = std::make_shared<TNativeButtonQt>(IndenterButton);
    fConfigButton = std::make_shared<TNativeButtonQt>(ConfigButton);
    connect(MaterialButton, &QPushButton::clicked, this,
            [this] { fLogic->clickMaterialPageButtonWithSender(fMaterialButton.get()); });
    connect(IndenterButton, &QPushButton::clicked, this,
            [this] { fLogic->clickLoadPageButtonWithSender(fIndenterButton.get()); });
    connect(ConfigButton, &QPushButton::clicked, this,
            [this] { fLogic->clickCalcPageButtonWithSender(fConfigButton.get()); });

    buildMenus();
}

// FormDestroy runs here while the widgets still exist; Qt deletes the children later, in the base
// class, when the members of this class are already gone.
TMainWindow::~TMainWindow()
{
    // The children go after this part of the window: none may call back into
    // it while it is taken down (a page's destroyed signal, for one).
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
    if (!fDestroyed)
        fLogic->FormDestroy();
}

// Sets the object name in any case, but fills an index slot only for a name found in
// kMainMenuItemNames. An action whose name is not in that table can still be found by object name,
// yet the logic cannot reach it by index.
void TMainWindow::registerItem(const char* aName, QAction* aAction)
{
    aAction->setObjectName(aName);
    for (int i = 0; i < kMainMenuItemCount; ++i)
        if (std::strcmp(kMainMenuItemNames[static_cast<std::size_t>(i)], aName) == 0)
            fMenuItems[static_cast<std::size_t>(i)] = aAction;
}

QAction* TMainWindow::addItem(QMenu* aMenu, const char* aName, const QString& aCaption, bool aEnabled,
                              bool aVisible)
{
    QAction* a = aMenu->addAction(aCaption);
    a->setEnabled(aEnabled);
    a->setVisible(aVisible);
    registerItem(aName, a);
    return a;
}

// A null parent puts the menu on the menu bar. What gets registered is the menu's own action, so a
// whole menu can be enabled, hidden or removed by index just like a single entry.
QMenu* TMainWindow::addMenu(QMenu* aParent, const char* aName, const QString& aCaption)
{
    QMenu* m = aParent ? aParent->addMenu(aCaption) : menuBar()->addMenu(aCaption);
    m->setObjectName(aName);
    registerItem(aName, m->menuAction());
    return m;
}

// Entries appear in the order of the calls. Many start disabled and are switched on later by index
// through setMenuItemEnabled, so a changed name here can cut an entry off from the logic.
void TMainWindow::buildMenus()
{
    QMenu* project = addMenu(nullptr, "MenuMainProject", "&Project");
    connect(addItem(project, "MenuNewProject", "New Project", false), &QAction::triggered, this,
            [this] { fLogic->MenuNewProjectClick(this); });
    connect(addItem(project, "MenuLoadProject", "Load Project", false), &QAction::triggered, this,
            [this] { fLogic->MenuLoadProjectClick(this); });
    fRecentMenu = addMenu(project, "menuRecentProject", "Load recent project");
    // addMenu has no argument for the enabled state, so the submenu is disabled through its
    // action.
    fRecentMenu->menuAction()->setEnabled(false);
    fRecentMenuAdapter = std::make_unique<TRecentProjectsMenuQt>(fRecentMenu);
    connect(addItem(project, "Loadpersonalproject1", "Load personal project", false), &QAction::triggered,
            this, [this] { fLogic->loadPersonalProject(false); });
    connect(addItem(project, "MenuSaveProject", "Save Project", false), &QAction::triggered, this,
            [this] { fLogic->MenuSaveProjectClick(); });
    connect(addItem(project, "MenuSaveProjectAs", "Save Project As ...", false), &QAction::triggered, this,
            [this] { fLogic->MenuSaveProjectAsClick(); });
    project->addSeparator();
    connect(addItem(project, "MenuProjectSettings", "&Project Settings", false), &QAction::triggered, this,
            [this] { fLogic->MenuProjectSettingsClick(); });
    addItem(project, "menuPrjSummary", "Project summary", false);
    project->addSeparator();
    // Goes through close and so through closeEvent, where the logic may still refuse; quitting
    // directly would skip that question.
    connect(addItem(project, "MenuExit", "&Exit"), &QAction::triggered, this, [this] { close(); });

    // "&Tools": removed during start-up in this build, after its "&Program
    // Settings" moved to the menu bar; its entries keep their indexes.
    fToolsMenu = addMenu(nullptr, "MenuMainTools", "&Tools");
    QMenu* automatic = addMenu(fToolsMenu, "automaticmodules1", "&Automatic modules");
    struct Item {
        const char* name;
        const char* caption;
    };
    static const Item kAutomatic[] = {
        {"MenuTembrik", "&Tembrik"},
        {"menuScratchDimension", "Scratch dimensioning"},
        {"MenuStrelvo", "&Strelvo"},
        {"menuStrelvoSeries", "Strelvo Series Analysis"},
        {"menuStrelvoMultiLayer", "Strelvo Multi Layer"},
        {"menuStrelvoCreepMultiSpeed", "Strelvo Creep Multi Speed"},
        {"menuStrelvoLateral", "Strelvo Lateral"},
        {"menuStrelvoErrorEstimate", "Strelvo Error Estimation"},
        {"menuFitAreaFunction", "Fit Area Function"},
        {"menugradientcharacters", "Depth &profiling"},
        {"menuFitLayerHeight", "&Fit layer thickness"},
        {"menuDetermineintrinsicstress", "Intrinsic Stress &Calculation"},
        {"menuLateralCalibration", "Lateral Calibration"},
        {"menuStressStrain", "&Indentation stress-strain-curve determination"},
        {"menuCalotteAnalysis", "Calotte Analysis"},
        {"menuIStress", "Intrinsic Stress Optimisation"},
        {"menuCritLoadOptimum", "Critical Load Optimization"},
        {"menuMultiImpact", "Multiple Impacts"},
    };
    for (const Item& i : kAutomatic) {
        QAction* item = addItem(automatic, i.name, i.caption, false);
        // "&Strelvo" opens its module as the user's choice.
        if (std::string_view(i.name) == "MenuStrelvo")
            connect(item, &QAction::triggered, this,
                    [this] { fLogic->openModuleFromMenu("openStrelvoModule"); });
    }
    // A doubled "&" shows as one and a single "&" marks the access key: "&O&&P methods" reads "O&P
    // methods" with O as its key.
    QMenu* op = addMenu(fToolsMenu, "standardmethods1", "&O&&P methods");
    addItem(op, "menuClassicOP", "&Classic O&&P", false);
    static const Item kTools[] = {
        {"MenuCalculateYM", "&Calculate Young's Modulus"},
        {"menuFitlayerthicknessOneMeasurement", "Fit layer thickness"},
        {"MenuEvaluateCriticalLoad", "Evaluate Critical Load"},
        {"MenuGlimvar", "Glimvar"},
        {"menuPostImpact", "&Post Impact"},
        {"menuResidualStress", "&Residual Stress"},
        {"menuMinMax", "Minima and maxima"},
        {"menuNyFit", "Determine poisson's ratio"},
    };
    for (const Item& i : kTools)
        addItem(fToolsMenu, i.name, i.caption, false);
    QMenu* multi = addMenu(fToolsMenu, "MultipleAnimation1", "Multiple Animation");
    addItem(multi, "MenuMultiAnimation", "&Multiple Animation", false);
    addItem(multi, "MenuMultipleAnimation3D", "Multiple Animation 3D", false);
    addItem(multi, "menuMultiAni3DDiffStresses", "3D Animation with different stresses", false);
    static const Item kMore[] = {
        {"MenuLoadSearch", "Load Search"},
        {"MenuInvestigationOfDepencies", "Investigation Of Dependences"},
        {"menuPressureEmod", "Pressure dependent Young's Modulus"},
        {"Customerdefined1", "Customer Defined Tool"},
        {"menuConvolutionandWeighting", "Convolution and Weighting"},
        {"menuUltraHardnessCheck", "Ultra Hardness Check"},
        {"menuCurveAverage", "Curve averaging"},
        {"menuBenchmark", "&Benchmark"},
    };
    for (const Item& i : kMore)
        addItem(fToolsMenu, i.name, i.caption, false);
    fToolsMenu->addSeparator()->setVisible(false);
    // Added directly and not through addItem, so it takes no index slot: it is reached by its
    // pointer, which moveProgramSettingsToMenuBar needs.
    fProgramSettings = fToolsMenu->addAction("&Program Settings");
    fProgramSettings->setObjectName("MenuProgramSettings");
    connect(fProgramSettings, &QAction::triggered, this, [] {
        // The settings are fetched at the click, so a settings object installed after the menu was
        // built is the one shown; without any, nothing happens.
        if (auto settings = getProgramSettings())
            settings->showFormular();
    });

    QMenu* ng = addMenu(nullptr, "menuMainNGTools", "&NG Tools");
    ng->addAction("&Depth profiling");
    ng->addAction("&Fit layer thickness");
    ng->addAction("Determine &poisson's ratio");
    ng->addAction("Strelvo Series Analysis");
    ng->addAction("Strelvo Error Estimation");
    ng->addAction("Strelvo Creep Multi Speed");

    QMenu* help = addMenu(nullptr, "MenuMainHelp", "&Help");
    connect(addItem(help, "menuDirectories", "&Directories"), &QAction::triggered, this,
            [this] { showDirectories(); });
    addItem(help, "MenuHelp", "Help", false);
    connect(addItem(help, "menuOpenhandbook", "Open &handbook"), &QAction::triggered, this,
            [this] { fLogic->menuOpenhandbookClick(); });
    addItem(help, "menuTutorialSub", "&Open tutorial", false, false);
    addItem(help, "menuTutorial", "&Open tutorial", false, false);
    fQstMenu = addMenu(help, "menuQSTMain", "&Quick-Start-Tutorial");
    // Disabled until it is enabled from outside. showDirectories also reads this state and passes
    // it on to the directory info.
    fQstMenu->menuAction()->setEnabled(false);
    connect(addItem(help, "MenuAbout", "&About"), &QAction::triggered, this, [this] {
        TAboutWindow about(QString::fromStdString(getApplicationTitle(false)),
                           QString::fromStdString(fLogic->getVersionName()), this);
        about.fillAboutWindow();
        // The window is built and filled even where modal dialogs are not allowed; only the wait
        // for the user is left out, so the call returns at once.
        if (modalDialogsAllowed())
            about.exec();
    });
    help->addSeparator();
    addItem(help, "MenuCheckForUpdates", "Check For Updates", false);
    connect(addItem(help, "Reportbug1", "&Report bug"), &QAction::triggered, this, [this] { reportBug(); });
    addItem(help, "menuAddInfo", "A&dditional Information", true, false);

    // These two hidden actions still count in menuBar()->actions(), and so in the positions
    // moveProgramSettingsToMenuBar works with; getMenuBarCaptions leaves them out.
    menuBar()->addAction("Debug Info")->setVisible(false);
    menuBar()->addAction("colors")->setVisible(false);
}

void TMainWindow::showDirectories()
{
    const TDirectoryInfo info = buildDirectoryInfo(
        QCoreApplication::applicationDirPath().toStdString(), getApplicationDataDir(), getMainIniFileName(),
        std::string(), fQstMenu && fQstMenu->menuAction()->isEnabled());
    // Not modal: it never waits for a user in test mode.
    auto* window = new TDirectoryInfoWindow(info, this);
    window->setObjectName("DirectoryInfoWindow");
    // Each call makes a new window. Closing deletes it; without this attribute closed windows
    // would pile up as children of the main window until the end.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

// The pairs are only collected here. reportBug reads them once, when it builds its window, so they
// have to be added before the first report.
void TMainWindow::addBugReportComponent(const std::string& aModule, const std::string& aComponent)
{
    fModuleBugComponents.emplace_back(aModule, aComponent);
}

// Asks for a report and, when the user sends it, composes the mail from the version, the chosen
// module and component and the description. Returns before building anything where modal dialogs
// are not allowed.
void TMainWindow::reportBug()
{
    if (!modalDialogsAllowed())
        return;
    // The window is built for the first report and kept, so its module and component lists are
    // filled once and not doubled by later reports.
    if (!fReportBugWindow) {
        fReportBugDialog = new TReportBugDialog(this);
        fReportBugWindow = std::make_unique<TReportBugWindow>(fReportBugDialog, getMainIniFileName());
        const int module = fReportBugWindow->getModuleIndex(kBugReportModule);
        for (const char* component : kBugReportComponents)
            fReportBugWindow->addComponent(module, component);
        for (const auto& [name, component] : fModuleBugComponents)
            fReportBugWindow->addComponent(fReportBugWindow->getModuleIndex(name), component);
    }
    // A false answer ends the report here and no mail is composed.
    if (!fReportBugWindow->sendReportAfterWindowWasShown())
        return;
    const std::string version = fLogic->getVersionName();
    composeMail(kSupportMailAddress, QString::fromStdString(composeBugReportSubject(version)),
                QString::fromStdString(composeBugReportBody(version, fReportBugWindow->getSelectedModule(),
                                                            fReportBugWindow->getSelectedComponent(),
                                                            fReportBugWindow->getDescription())));
}

// A null page or a tab number out of range is ignored. The tab gets its layout with its first
// page; a second page on the same tab goes below the first.
void TMainWindow::placeOnTab(int aTab, QWidget* aPage)
{
    if (aTab < 0 || aTab >= kMainTabCount || !aPage)
        return;
    QWidget* tab = fTabs[static_cast<std::size_t>(aTab)];
    auto* layout = qobject_cast<QVBoxLayout*>(tab->layout());
    if (!layout) {
        layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(aPage);
    // A page placed while its tab shows is shown at once, not with the next
    // turn of the event loop.
    if (tab->isVisible())
        aPage->show();
}

// The field plot page until it is built: the left side's state is kept
// for it, every other call builds it and goes on to it.
class TLazyGraph2D final : public IGraph2D {
public:
    // Takes the place of the field plot page so that callers can hold an IGraph2D before the
    // costly page exists. Even a plain query such as wasZoomed builds the page; the left side
    // calls and resizePanel do not.
    explicit TLazyGraph2D(std::function<std::shared_ptr<IGraph2D>()> aFactory) : fFactory(std::move(aFactory))
    {
    }

    // Asks without building, in contrast to shared, which builds the page. getGraph2DPage relies
    // on this difference.
    bool built() const { return fPage != nullptr; }
    const std::shared_ptr<IGraph2D>& shared() const
    {
        page();
        return fPage;
    }

    void hideLeftSideComponents() override { leftSide(true); }
    void showLeftSideComponents() override { leftSide(false); }
    std::string getInstanceName() const override { return page().getInstanceName(); }
    int getClientWidth() override { return page().getClientWidth(); }
    int getClientHeight() override { return page().getClientHeight(); }
    int getrightSideGBWidth() override { return page().getrightSideGBWidth(); }
    double getLayerThicknes(int aIndex) override { return page().getLayerThicknes(aIndex); }
    double getActualContactRadius() override { return page().getActualContactRadius(); }
    int getSelectedPosXIndex() override { return page().getSelectedPosXIndex(); }
    int getSelectedPosYIndex() override { return page().getSelectedPosYIndex(); }
    int getSelectedPosZIndex() override { return page().getSelectedPosZIndex(); }
    std::string getSaveDialogInitialDir() override { return page().getSaveDialogInitialDir(); }
    TAnimationList* getAniList() override { return page().getAniList(); }
    TShapeParam* getIndenter() override { return page().getIndenter(); }
    IQVField* getStressField() override { return page().getStressField(); }
    bool useGlobalColor() override { return page().useGlobalColor(); }
    bool wasZoomed() override { return page().wasZoomed(); }
    bool positionSelectionPossible() override { return page().positionSelectionPossible(); }
    bool isVMisesSelected() override { return page().isVMisesSelected(); }
    int getPanelTop() override { return page().getPanelTop(); }
    void setStressField(IQVField* aField) override { page().setStressField(aField); }
    void enableXYZButtons() override { page().enableXYZButtons(); }
    void fillConfig() override { page().fillConfig(); }
    void projectWasSaved() override { page().projectWasSaved(); }
    void DrawWithReset() override { page().DrawWithReset(); }
    // A page not built yet is laid out when it is built.
    void resizePanel() override
    {
        if (fPage)
            fPage->resizePanel();
    }
    void showPage() override { page().showPage(); }
    void saveImage(bool aWithoutUser, const std::string& aFileName) override
    {
        page().saveImage(aWithoutUser, aFileName);
    }

private:
    // The one place that builds the page. The exchange empties the factory before calling it, so
    // it is used up by one call; if it is empty or returns null, a TNullGraph2D steps in, and the
    // reference returned is valid in either case.
    IGraph2D& page() const
    {
        if (!fPage) {
            fPage = fFactory ? std::exchange(fFactory, {})() : nullptr;
            if (!fPage)
                fPage = std::make_shared<TNullGraph2D>();
            // Replays the kept left side state on the new page. After a hide and then a show the
            // optional holds false, so only the show is repeated; if neither was called, the page
            // keeps its own default.
            if (fLeftSideHidden)
                *fLeftSideHidden ? fPage->hideLeftSideComponents() : fPage->showLeftSideComponents();
        }
        return *fPage;
    }
    // Before the page exists only the last call counts, as each one overwrites the kept value;
    // afterwards the calls go straight through.
    void leftSide(bool aHidden)
    {
        if (fPage)
            aHidden ? fPage->hideLeftSideComponents() : fPage->showLeftSideComponents();
        else
            fLeftSideHidden = aHidden;
    }

    // Mutable because const calls such as getInstanceName and shared may be the ones that build
    // the page.
    mutable std::function<std::shared_ptr<IGraph2D>()> fFactory;
    mutable std::shared_ptr<IGraph2D> fPage;
    // Empty means that nobody has asked yet, which is different from an explicit show (false).
    std::optional<bool> fLeftSideHidden;
};

QWidget* TMainWindow::tabWidget(int aTab) const
{
    if (aTab < 0 || aTab >= kMainTabCount)
        return nullptr;
    return fTabs[static_cast<std::size_t>(aTab)];
}

// With a tab number out of range the action is dropped and does not run.
void TMainWindow::onFirstShowOfTab(int aTab, std::function<void()> aAction)
{
    if (QWidget* tab = tabWidget(aTab))
        new TFirstShowHook(*tab, std::move(aAction));
}

// Drops the page of an earlier factory, since getGraph2DPage would otherwise go on handing it out.
// The page is then built by whichever comes first, the tab's first showing or a call on the lazy
// object.
void TMainWindow::setGraph2DPageFactory(std::function<std::shared_ptr<IGraph2D>()> aFactory)
{
    fGraph2DPage.reset();
    fLazyGraph2D = std::make_shared<TLazyGraph2D>(std::move(aFactory));
    new TFirstShowHook(*fTabs[static_cast<std::size_t>(graph2DTab)], [this] { buildGraph2DPage(); });
}

void TMainWindow::buildGraph2DPage()
{
    // Can run more than once: shared builds the page the first time and afterwards returns the
    // same one.
    if (fLazyGraph2D)
        fGraph2DPage = fLazyGraph2D->shared();
}

// Never builds the page itself. It answers the real page once there is one, before that the lazy
// object, and null when no factory was set.
std::shared_ptr<IGraph2D> TMainWindow::getGraph2DPage()
{
    // A call on the lazy object may have built the page without buildGraph2DPage, so this test
    // picks it up and later callers get the real page without the detour.
    if (fLazyGraph2D && fLazyGraph2D->built())
        fGraph2DPage = fLazyGraph2D->shared();
    if (fGraph2DPage)
        return fGraph2DPage;
    return fLazyGraph2D;
}

// This page has no lazy object in front of it: the factory itself waits in the member until the
// tab is shown or getLineGraphPage is called.
void TMainWindow::setLineGraphPageFactory(std::function<std::shared_ptr<ILineGraph>()> aFactory)
{
    fLineGraphPage.reset();
    fLineGraphFactory = std::move(aFactory);
    new TFirstShowHook(*fTabs[static_cast<std::size_t>(lineGraphTab)], [this] { buildLineGraphPage(); });
}

void TMainWindow::buildLineGraphPage()
{
    // The factory is emptied before it runs, so a second call finds nothing to do and keeps the
    // page built first.
    if (fLineGraphFactory)
        fLineGraphPage = std::exchange(fLineGraphFactory, {})();
}

// Unlike the getters of the field plot and the 3D page, this one builds the page, so asking for it
// merely to test for null already costs the build.
std::shared_ptr<ILineGraph> TMainWindow::getLineGraphPage()
{
    buildLineGraphPage();
    return fLineGraphPage;
}

// The 3D page until it is built: a page never built is not showing; every
// other call builds it and goes on to it.
class TLazyGraph3D final : public TViewOnFirstUse<IGraph3D, createNullGraph3D> {
public:
    using TViewOnFirstUse::TViewOnFirstUse;

    // The test of built comes first, because page would build the 3D page just to learn that it is
    // not showing.
    bool isShowing() override { return built() && page().isShowing(); }
    void redrawForUserDefinedColor() override { page().redrawForUserDefinedColor(); }
    // A page built later takes the angles of the settings.
    void setThetaAndPhi(int aTheta, int aPhi) override
    {
        if (built())
            page().setThetaAndPhi(aTheta, aPhi);
    }
};

// Works like the field plot's factory: the old page is dropped, a lazy object takes its place, and
// the tab's first showing builds the page.
void TMainWindow::setGraph3DPageFactory(std::function<std::shared_ptr<IGraph3D>()> aFactory)
{
    fGraph3DPage.reset();
    fLazyGraph3D = std::make_shared<TLazyGraph3D>(std::move(aFactory));
    new TFirstShowHook(*fTabs[static_cast<std::size_t>(graph3DTab)], [this] { buildGraph3DPage(); });
}

void TMainWindow::buildGraph3DPage()
{
    if (fLazyGraph3D)
        fGraph3DPage = fLazyGraph3D->shared();
}

// Answers the real page once it is built by either way, otherwise the lazy object; asking does not
// build it.
std::shared_ptr<IGraph3D> TMainWindow::getGraph3DPage()
{
    if (fLazyGraph3D && fLazyGraph3D->built())
        fGraph3DPage = fLazyGraph3D->shared();
    if (fGraph3DPage)
        return fGraph3DPage;
    return fLazyGraph3D;
}

// The animation panel until it is built: a panel never built has no timer
// to stop and nothing shown to hide or close, the left side's state is kept
// for its field plot, every other call builds it and goes on to it.
class TLazyAnimationPanel final : public IAnimationPanel {
public:
    // Like TLazyGraph2D, but for a panel that serves two tabs. The questions is2DSelected,
    // is3DSelected and is3DTwoSideSelected build the panel, so they are not a cheap way to find
    // out whether an animation is open.
    explicit TLazyAnimationPanel(std::function<std::shared_ptr<IAnimationPanel>()> aFactory)
        : fFactory(std::move(aFactory))
    {
    }

    bool built() const { return fPage != nullptr; }
    const std::shared_ptr<IAnimationPanel>& shared()
    {
        page();
        return fPage;
    }

    void disableTimerAndHide() override
    {
        if (fPage)
            fPage->disableTimerAndHide();
    }
    void closePanel() override
    {
        if (fPage)
            fPage->closePanel();
    }
    void hideLeftComponents2DView() override { leftSide(true); }
    void showLeftComponents2DView() override { leftSide(false); }
    bool is2DSelected() override { return page().is2DSelected(); }
    bool is3DSelected() override { return page().is3DSelected(); }
    bool is3DTwoSideSelected() override { return page().is3DTwoSideSelected(); }
    // A panel not built yet has no size to adjust, so the call is dropped and not kept for later.
    void resize2DView() override
    {
        if (fPage)
            fPage->resize2DView();
    }
    void show2DView() override { page().show2DView(); }
    void show3DView() override { page().show3DView(); }
    void showPanel() override { page().showPanel(); }
    int getAniStepCount() override { return page().getAniStepCount(); }
    void fillConfig2DView() override { page().fillConfig2DView(); }
    void setScratchImage(const std::string& aFileName) override { page().setScratchImage(aFileName); }

private:
    // Uses up the factory in one call, falls back to the null panel and then replays the kept left
    // side state, so the panel starts as the last caller wanted it.
    IAnimationPanel& page()
    {
        if (!fPage) {
            fPage = fFactory ? std::exchange(fFactory, {})() : nullptr;
            if (!fPage)
                fPage = createNullAnimationPanel();
            if (fLeftSideHidden)
                *fLeftSideHidden ? fPage->hideLeftComponents2DView() : fPage->showLeftComponents2DView();
        }
        return *fPage;
    }
    void leftSide(bool aHidden)
    {
        if (fPage)
            aHidden ? fPage->hideLeftComponents2DView() : fPage->showLeftComponents2DView();
        else
            fLeftSideHidden = aHidden;
    }

    std::function<std::shared_ptr<IAnimationPanel>()> fFactory;
    std::shared_ptr<IAnimationPanel> fPage;
    std::optional<bool> fLeftSideHidden;
};

// The lazy panel is held twice: as fAnimationPanel it is what callers get, as fLazyAnimationPanel
// it keeps its own type, so that built and shared can be asked.
void TMainWindow::setAnimationPanelFactory(std::function<std::shared_ptr<IAnimationPanel>()> aFactory)
{
    auto lazy = std::make_shared<TLazyAnimationPanel>(std::move(aFactory));
    fAnimationPanel = lazy;
    fLazyAnimationPanel = lazy;
    // One panel serves both tabs. The tab shown first builds it, and the hook of the other then
    // finds it ready.
    for (int tab : {animation2dTab, animation3DTab})
        new TFirstShowHook(*fTabs[static_cast<std::size_t>(tab)], [this] { buildAnimationPanel(); });
}

void TMainWindow::buildAnimationPanel()
{
    // The factory may drop the stand-in (a panel gone again); keep it alive.
    if (std::shared_ptr<TLazyAnimationPanel> lazy = fLazyAnimationPanel) {
        std::shared_ptr<IAnimationPanel> panel = lazy->shared();
        // If the factory replaced or dropped the lazy panel while it ran, the panel just built is
        // not installed, so the newer state is kept.
        if (fLazyAnimationPanel == lazy)
            fAnimationPanel = panel;
    }
}

// Until the panel is built this answers the lazy one, or null when no factory was set.
std::shared_ptr<IAnimationPanel> TMainWindow::getAnimationPanelPage()
{
    if (fLazyAnimationPanel && fLazyAnimationPanel->built())
        fAnimationPanel = fLazyAnimationPanel->shared();
    return fAnimationPanel;
}

// The index calls below come through here. An index out of range or an empty slot gives null,
// which they take as "no such item" and do nothing or answer false.
QAction* TMainWindow::menuItem(int aIndex) const
{
    if (aIndex < 0 || aIndex >= kMainMenuItemCount)
        return nullptr;
    return fMenuItems[static_cast<std::size_t>(aIndex)].data();
}

void TMainWindow::setCaption(const std::string& aCaption)
{
    setWindowTitle(QString::fromStdString(aCaption));
}

std::string TMainWindow::getCaption()
{
    return windowTitle().toStdString();
}

bool TMainWindow::hasMenuItem(int aIndex)
{
    return menuItem(aIndex) != nullptr;
}

bool TMainWindow::isMenuItemEnabled(int aIndex)
{
    QAction* a = menuItem(aIndex);
    return a && a->isEnabled();
}

void TMainWindow::setMenuItemEnabled(int aIndex, bool aEnabled)
{
    if (QAction* a = menuItem(aIndex))
        a->setEnabled(aEnabled);
}

void TMainWindow::setMenuItemVisible(int aIndex, bool aVisible)
{
    if (QAction* a = menuItem(aIndex))
        a->setVisible(aVisible);
}

// After this the index stays in place but empty: the other slots do not move up, and later calls
// for this index do nothing.
void TMainWindow::removeMenuItem(int aIndex)
{
    QAction* a = menuItem(aIndex);
    if (!a)
        return;
    // A submenu's action belongs to its menu, so the menu is deleted, which takes the action and
    // the entries the menu owns with it. "&Program Settings" starts out owned by the tools menu
    // and has to be moved to the bar before that menu is removed.
    if (QMenu* m = a->menu())
        delete m;
    else
        delete a;
    fMenuItems[static_cast<std::size_t>(aIndex)] = nullptr;
}

void TMainWindow::moveProgramSettingsToMenuBar(int aPosition)
{
    if (!fProgramSettings)
        return;
    // An action can sit in several menus at once, so without this it would show both under
    // "&Tools" and on the bar.
    if (fToolsMenu)
        fToolsMenu->removeAction(fProgramSettings);
    // Takes the action over from the tools menu, which created it and would delete it along with
    // itself.
    fProgramSettings->setParent(this);
    const QList<QAction*> bar = menuBar()->actions();
    // A position outside the bar gives null, and insertAction then appends. With five actions on
    // the bar, position 2 puts the entry before the third one, while 5 or -1 puts it at the end.
    QAction* before = aPosition >= 0 && aPosition < bar.size() ? bar[aPosition] : nullptr;
    menuBar()->insertAction(before, fProgramSettings);
}

// aAction must not be empty, since it is called without a test. Adding an entry does not enable
// the tutorial menu, which starts disabled.
void TMainWindow::addQuickStartItem(const std::string& aName, std::function<void()> aAction)
{
    QAction* a = fQstMenu->addAction(QString::fromStdString(aName));
    connect(a, &QAction::triggered, this, [aAction] { aAction(); });
}

// The captions keep their access key marks: right after buildMenus the list is "&Project",
// "&Tools", "&NG Tools", "&Help".
std::vector<std::string> TMainWindow::getMenuBarCaptions()
{
    std::vector<std::string> captions;
    for (QAction* a : menuBar()->actions())
        if (a->isVisible() && !a->isSeparator())
            captions.push_back(a->text().toStdString());
    return captions;
}

// Makes a new wrapper on each call, so two results for the same tab are different objects and
// comparing the pointers says nothing about the tab.
INativeTabSheetPtr TMainWindow::getTab(int aTab)
{
    if (aTab < 0 || aTab >= kMainTabCount)
        return nullptr;
    return std::make_shared<TNativeTabSheetQt>(fTabs[static_cast<std::size_t>(aTab)], PageControl1);
}

// A number out of range leaves the current tab as it is. While the page control is hidden the
// choice is kept but not seen.
void TMainWindow::setActiveTab(int aTab)
{
    if (aTab >= 0 && aTab < PageControl1->count())
        PageControl1->setCurrentIndex(aTab);
}

int TMainWindow::getActiveTab()
{
    return PageControl1->currentIndex();
}

void TMainWindow::showPageControl()
{
    PageControl1->show();
}

// QMainWindow::statusBar creates a bar when there is none, so a plain request to hide would make
// one. Only direct children are searched, so a status bar inside some page is not mistaken for the
// window's own.
void TMainWindow::setStatusBarVisible(bool aVisible)
{
    // The window starts without one; it is made when first shown.
    if (aVisible || findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
        statusBar()->setVisible(aVisible);
}

void TMainWindow::setNavigationVisible(bool aVisible)
{
    navigationPanel->setVisible(aVisible);
}

IResultViewNavigationPtr TMainWindow::createNavigationBar()
{
    // The navigation panel owns the bar; the logic reaches it while it lives.
    fNavigationBar = new TResultNavigationBar(
        [this](int aView) {
            // Tells the bar whether a view can be opened. A waiting factory or lazy object counts
            // as well as a built page, so a view is offered before it exists; views not listed
            // here answer false.
            return (aView == rvGraph2D && (fGraph2DPage || fLazyGraph2D)) ||
                   (aView == rvLineGraph && (fLineGraphPage || fLineGraphFactory)) ||
                   (aView == rvValueBrowser && fValueBrowserPage) || (aView == rvCompare && fComparePage) ||
                   (aView == rvGraph3D && (fGraph3DPage || fLazyGraph3D)) ||
                   (aView == rvAnimation && fAnimationPanel);
        },
        navigationPanel);
    return std::make_shared<TNavigationBarHandle>(fNavigationBar.data());
}

TResultNavigationBar* TMainWindow::navigationBar() const
{
    return fNavigationBar.data();
}

INativeWinControlPtr TMainWindow::getNavigationPanel()
{
    return std::make_shared<TNativeWinControlQt>(navigationPanel);
}

// The window is raised before the others: in the reverse order it would cover them. Minimized
// windows are left alone.
void TMainWindow::showAndBringToFront()
{
    show();
    raise();
    // A module window the opened project brought up stays in front of us.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->isWindow() && !w->isMinimized())
            w->raise();
    update();
}

// One dialog is made on the first request and kept, so what a caller sets on it is still there the
// next time. getSaveDialog works the same way with a dialog of its own.
std::shared_ptr<INativeFileDialog> TMainWindow::getOpenDialog()
{
    if (!fOpenDialog) {
        auto d = TFileDialogQt::create(this, QFileDialog::AcceptOpen);
        d->setTitle("load");
        fOpenDialog = d;
    }
    return fOpenDialog;
}

std::shared_ptr<INativeFileDialog> TMainWindow::getSaveDialog()
{
    if (!fSaveDialog) {
        auto d = TFileDialogQt::create(this, QFileDialog::AcceptSave);
        d->setTitle("save project as");
        fSaveDialog = d;
    }
    return fSaveDialog;
}

void TMainWindow::quitApplication()
{
    // Quits on the next turn of the event loop, so the handler that called it can finish first. It
    // also works before the loop runs, when a direct quit would have no effect.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// A refusal by the logic leaves everything as it was: the other windows are touched only after the
// close has been accepted.
void TMainWindow::closeEvent(QCloseEvent* aEvent)
{
    if (!fLogic->FormCloseQuery()) {
        aEvent->ignore();
        return;
    }
    aEvent->accept();
    // The module windows and every other window go with the main window,
    // and the program ends: a window left open must not keep it running.
    QList<QPointer<QWidget>> others;
    // The windows are collected first and held by QPointer, because closing one may delete it or
    // others; the directory window, for one, deletes itself on close.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            others.append(w);
    for (const QPointer<QWidget>& w : others)
        if (w)
            w->close();
    // A window that refused to close is hidden, so that none of those collected stays on the
    // screen while the program ends.
    for (const QPointer<QWidget>& w : others)
        if (w && w->isVisible())
            w->hide();
    quitApplication();
}

} // namespace lamivex
