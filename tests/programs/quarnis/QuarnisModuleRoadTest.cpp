// The road between the main window and the modules as a user walks it: the
// start question's examples open their module, the module windows' project
// menus, the main window whole again after a module closed, and the end.

#include "QuarnisExampleSupport.h"
#include "app/application/ErrorHandler.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/ModuleUsage.h"
#include "app/project/ProjectLoadRoute.h"
#include "app/project/ProjectLoading.h"
#include "app/services/FileAccess.h"
#include "app/services/QVLogger.h"
#include "app/startup/MainWindowLogic.h"
#include "app/widgets/MessageDialog.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/FileNameHelpers.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "modules/istress/qt/IStressModuleForm.h"
#include "modules/scratch/qt/ScratchModuleForm.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

using test::withAllModules;
using test::writeIStressExample;
using test::writeScratchExample;

// The program's project commands with a start question the test answers.
class TAnsweredStartQuestion : public IProjectManagementLogic {
public:
    // Each forwarder below dereferences fInner without a check, so aInner must not be null. Both
    // arguments are moved into the members, and the choice then stays the same for the life of the
    // object.
    TAnsweredStartQuestion(IProjectManagementLogicPtr aInner, TStartChoice aChoice)
        : fInner(std::move(aInner)), fChoice(std::move(aChoice))
    {
    }
    void setFormular(IProjectManagementFormular* aFormular) override { fInner->setFormular(aFormular); }
    void createNewProject(TSender aSender) override { fInner->createNewProject(aSender); }
    void loadSelectedProject(TSender aSender, const IModuleOpenerPtr& aOpener) override
    {
        fInner->loadSelectedProject(aSender, aOpener);
    }
    void loadPersonalProject(bool aAll) override { fInner->loadPersonalProject(aAll); }
    void saveToFile(int aMax, const IModuleOpenerPtr& aOpener) override { fInner->saveToFile(aMax, aOpener); }
    void saveToNewFile(int aMax, const IModuleOpenerPtr& aOpener) override
    {
        fInner->saveToNewFile(aMax, aOpener);
    }
    void loadRecentProjectsFromFile(const std::string& aFileName, int aMax) override
    {
        fInner->loadRecentProjectsFromFile(aFileName, aMax);
    }
    void saveRecentProjectsToFile(IOrvikIniFile& aIni) override { fInner->saveRecentProjectsToFile(aIni); }
    // The one call that does not reach fInner: the stored choice is returned at once, so the start
    // goes on without waiting for a user's answer.
    TStartChoice askProjectOnStart() override { return fChoice; }

private:
    IProjectManagementLogicPtr fInner;
    TStartChoice fChoice;
};

// Quarnis started as a user starts it, without arguments, choosing the
// project that aWrite writes in the start question.
struct QuarnisFromStartQuestion {
    // Must stay declared before q. Members are built in the order of their declaration, and the
    // callbacks that run while q is built assign to and read project, so it has to exist by then.
    fs::path project;
    test::QuarnisInTestMode q;

    QuarnisFromStartQuestion(const std::string& aName, const std::function<void(const fs::path&)>& aWrite)
        : q(
              [&](test::QuarnisInTestMode& aQ) {
                  // The empty list is what makes this a start without arguments; with a project
                  // path in it the start would be the command line one, tested further down.
                  setCommandLineParams(std::vector<std::string>{});
                  project = aQ.dir / aName;
                  aWrite(project);
              },
              withAllModules, {},
              [this](TStartUpParts& aParts) {
                  // The factory in place is copied before it is replaced. Calling
                  // aParts.createProjectManagement from inside the new lambda would call the
                  // lambda itself again without end.
                  auto inner = aParts.createProjectManagement;
                  aParts.createProjectManagement = [inner, this] {
                      TStartChoice choice;
                      choice.kind = TStartChoice::LOAD_PROJECT;
                      // Read when the factory is called, not when it is installed, so the path
                      // that the first callback put into project is the one handed out.
                      choice.projectName = project.string();
                      return std::make_shared<TAnsweredStartQuestion>(inner(), choice);
                  };
              })
    {
    }
    // The command line is shared by the whole process, so the "testmode" entry is put back for the
    // tests that follow. The body runs before the members are destroyed, so q already goes down
    // with it restored.
    ~QuarnisFromStartQuestion() { setCommandLineParams(std::vector<std::string>{"testmode"}); }
};

// The project menu of the module window in front.
QMenu* shownModuleProjectMenu(QWidget* aMainWindow)
{
    // topLevelWidgets() also lists hidden windows and has no promised order, hence the visibility
    // test. With two module windows visible at once the result would be whichever comes first, so
    // callers rely on a single one being shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != aMainWindow && w->isVisible())
            if (auto* menu = w->findChild<QMenu*>("ModuleProjectMenu"))
                return menu;
    return nullptr;
}

std::vector<std::string> actionTexts(const QMenu& aMenu)
{
    // Keeps the menu's order and gives an entry without text, such as a separator, as an empty
    // string, so an index here is also the index in aMenu.actions().
    std::vector<std::string> texts;
    for (QAction* a : aMenu.actions())
        texts.push_back(a->text().toStdString());
    return texts;
}

// The object name of the shown module window; empty with none.
std::string shownModuleWindow(QWidget* aMainWindow)
{
    // A window with a project menu is preferred, so that another visible window with a name, for
    // instance a small dialog, cannot be taken for the module.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != aMainWindow && w->isVisible() && w->findChild<QMenu*>("ModuleProjectMenu"))
            return w->objectName().toStdString();
    // Second pass for windows without that menu: the first visible one that has an object name.
    // Windows without a name are passed over, since an empty result has to mean that nothing was
    // found.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != aMainWindow && w->isVisible() && !w->objectName().isEmpty())
            return w->objectName().toStdString();
    return std::string();
}

QWidget* findShownWindow(const char* aName)
{
    // Unlike shownModuleWindow, the main window is not left out here; the object name alone
    // decides, and null means that no visible window bears it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == aName)
            return w;
    return nullptr;
}

int activeModuleId()
{
    // -1 stands for a missing module handler, so that a caller's comparison fails with a readable
    // number instead of a null access.
    TActiveModuleHandler* handler = getFlowControl()->getModuleHandler();
    return handler ? handler->getActiveModuleId() : -1;
}

TEST(QuarnisModuleRoad, EachExampleOfTheStartQuestionOpensItsModule)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> write;
        const char* window;
    };
    // The last column is the object name of the expected window, as shownModuleWindow returns it:
    // choosing istress.qvp must give "IStressModuleForm".
    const Case cases[] = {
        {"istress.qvp", writeIStressExample, "IStressModuleForm"},
        {"scratch.qvp", writeScratchExample, "TembrikModule"},
        {"residual.qvp", examples::writeResidualReferenceProject, "residualStressReferenceModuleForm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start question belongs to the start of the program, so every case needs a program of
        // its own; it is torn down at the end of the round, before the next one starts.
        QuarnisFromStartQuestion start(c.name, c.write);
        EXPECT_FALSE(start.q.startEnded);
        EXPECT_EQ(getFlowControl()->projectinifilename, start.project.string());
        EXPECT_EQ(shownModuleWindow(start.q.window.get()), c.window);
        // The module is closed while the window and its logic still exist, before start goes out
        // of scope.
        start.q.window->logic().closeModule();
    }
}

// A module example named on the command line opens its module, and the
// run's load and calculation steps walk the module's own buttons: the page
// shown is the one its highlighted button names, never the page of the main
// window's tab index.
TEST(QuarnisModuleRoad, AModuleExampleOnTheCommandLineShowsThePageOfItsHighlightedButton)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> write;
        int module;
        int page;
    };
    // The page is the index the module itself reports. It differs from case to case, 0 for Tembrik
    // and 3 for Strelvo, so an index taken over from the main window could not satisfy all of
    // them.
    const Case cases[] = {
        {"istress.qvp", writeIStressExample, kIStressModuleIdentifier, static_cast<int>(TIStressTab::load)},
        {"scratch.qvp", writeScratchExample, kTembrikModuleId, 0},
        {"residual.qvp", examples::writeResidualReferenceProject, kResidualStressReferenceModuleId, 2},
        {"hertz.qvp", test::writeHertzExample, kStrelvoModuleId, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path project;
        test::QuarnisInTestMode q(
            [&](test::QuarnisInTestMode& aQ) {
                project = aQ.dir / c.name;
                c.write(project);
                // The project has to be on disk before its path goes on the command line, since
                // the start that follows this callback loads it.
                setCommandLineParams(std::vector<std::string>{project.string()});
            },
            withAllModules);
        // Restored before the checks: a failing ASSERT returns from the test at once and would
        // otherwise leave the project path on the command line for the next test.
        setCommandLineParams(std::vector<std::string>{"testmode"});
        EXPECT_FALSE(q.startEnded);
        EXPECT_EQ(getFlowControl()->projectinifilename, project.string());
        ASSERT_EQ(activeModuleId(), c.module);
        EXPECT_EQ(getFlowControl()->getActualModule()->getActualPageIndex(), c.page);
        if (c.module == kIStressModuleIdentifier) {
            // qobject_cast passes a null on and also gives null for another class, so the one
            // ASSERT below covers both a window that is not shown and one of the wrong type.
            auto* form = qobject_cast<IStressModuleForm*>(findShownWindow("IStressModuleForm"));
            ASSERT_NE(form, nullptr);
            ASSERT_NE(form->shownPage(), nullptr);
            EXPECT_EQ(form->shownPage()->objectName(), "LoadPageIStress");
            EXPECT_TRUE(form->loadButton()->isChecked());
            // Checking the load button alone would also pass with two buttons highlighted at the
            // same time.
            EXPECT_FALSE(form->materialButton()->isChecked());
        }
        q.window->logic().closeModule();
    }
}

TEST(QuarnisModuleRoad, AfterTheTembrikModuleClosedTheMainWindowIsWholeAndNamesTheLoadedProject)
{
    test::QuarnisInTestMode q({}, withAllModules);
    q.window->show();
    q.open(q.writeHertz("hertz.qvp"));
    EXPECT_NE(q.window->windowTitle().toStdString().find("project: hertz"), std::string::npos);

    // The road of the recent projects and of the module menus.
    const fs::path scratch = q.dir / "scratch.qvp";
    writeScratchExample(scratch);
    // The route is given no module opener here, and the title is what gets checked. The second
    // load of the same file, through loadProjectWithName, must also make Tembrik the active
    // module.
    runProjectLoadRoute(scratch.string(), nullptr, false);
    EXPECT_NE(q.window->windowTitle().toStdString().find("project: scratch"), std::string::npos)
        << q.window->windowTitle().toStdString();

    q.window->logic().loadProjectWithName(scratch.string(), true, false, std::string());
    ASSERT_EQ(activeModuleId(), kTembrikModuleId);
    TScratchModuleForm* form = tembrikModuleForm(*getTembrikModule());
    ASSERT_NE(form, nullptr);
    // Clicked as a user would, so that the window's own close path is tested and not a direct call
    // of closeModule(). Both the window and the active module have to follow.
    QTest::mouseClick(form->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(activeModuleId(), kStandardModuleId);

    auto* pages = q.window->findChild<QStackedWidget*>("PageControl1");
    ASSERT_NE(pages, nullptr);
    for (const auto& [button, tab] :
         {std::pair{"IndenterButton", loadTab}, std::pair{"ConfigButton", configTab},
          std::pair{"MaterialButton", materialTab}}) {
        SCOPED_TRACE(button);
        auto* b = q.window->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr);
        // A disabled button ignores mouse clicks. Enabling it by hand limits the loop to one
        // question: whether a click on the button changes the page after the module has closed.
        b->setEnabled(true);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(pages->currentIndex(), tab);
    }
    // Checked again after the page changes, since the title has to survive the clicks as well as
    // the closing of the module.
    EXPECT_NE(q.window->windowTitle().toStdString().find("project: scratch"), std::string::npos);
}

// The message dialog's texts as they were shown.
class TShownMessages : public IMessageDialog {
public:
    // One entry for each time a dialog is shown, so a text shown twice counts twice. What goes to
    // showInputError or showInfo is dropped and does not appear here.
    std::vector<std::string> shown;
    void setText(const std::string& aText, bool) override { fText = aText; }
    bool dontShowAgain() override { return false; }
    // Records the text at the moment of showing, so one that was set but not shown leaves no
    // trace. It returns at once where a modal dialog would wait for a user and hold up the test.
    void showMsgDialogModal() override { shown.push_back(fText); }
    void hideShowAgainOption() override {}
    void showInputError(int, const std::string&) override {}
    void showInfo(int, const std::string&) override {}

private:
    std::string fText;
};

TEST(QuarnisModuleRoad, AProjectFromTheMenuWithoutItsValueFileSaysSo)
{
    // Shared between the test and the program: the factory returns this same object on each call,
    // so the test can read afterwards what the program showed.
    auto messages = std::make_shared<TShownMessages>();
    test::QuarnisInTestMode q({}, {}, {}, [messages](TStartUpParts& aParts) {
        aParts.createMessageDialog = [messages] { return messages; };
    });
    const fs::path project = q.writeHertz("lost.qvp");
    // Only the value file goes: lost.qvp stays readable, and its neighbour lost.rdat is missing
    // when the route looks for the values.
    fs::remove(changeFileExt(project.string(), ".rdat"));
    // test mode shows no dialog: the information goes to the test log
    std::vector<std::string> log;
    // Subscribed after the start, so the log lines of starting up are not collected. Declared
    // after log, the subscription also ends before the vector it writes to is destroyed.
    ScopedSubscription s(messageBus().subscribe<TLogData>([&](TLogData& d) { log.push_back(d.fMessage); }));
    runProjectLoadRoute(project.string(), nullptr, false);
    // Both ways of telling the user are added up. Together with the size check this demands
    // exactly one message: nothing in either place gives 0, and the text in the dialog and in the
    // log gives 2.
    std::vector<std::string> told = messages->shown;
    for (const std::string& line : log)
        // 701's text; the number alone may be part of the temporary folder's name
        if (line.find("No data file found") != std::string::npos)
            told.push_back(line);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("lost.rdat"), std::string::npos) << told[0];
    EXPECT_FALSE(projectLoadState().fieldValuesLoaded);
}

TEST(QuarnisModuleRoad, TheLoadProjectDialogListsTheProjectKindsAndOpensInTheProjectFolder)
{
    test::QuarnisInTestMode q({}, withAllModules);
    auto& logic = q.window->logic();
    // The filter and the folder follow the state at the time of this call, so it is repeated below
    // once a project is loaded and Tembrik is active.
    logic.setActualProjectFilterToLoadDialog();
    // The pointer form of dynamic_cast gives null for another kind of dialog, which the ASSERT
    // reports, where the reference form would throw.
    auto* dialog = dynamic_cast<TFileDialogQt*>(&logic.getLoadProjectDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->dialog(), nullptr);
    EXPECT_EQ(dialog->dialog()->nameFilters(),
              (QStringList{"Lamivex Project File (*.qvp)", "Strelvo Project File (*.qvop)",
                           "Tembrik Project File (*.qvtembrik)"}));
    EXPECT_EQ(dialog->dialog()->selectedNameFilter(), "Lamivex Project File (*.qvp)");

    // After a load the dialog opens in that project's folder, and in
    // Tembrik mode with the Tembrik kind shown.
    const fs::path sub = q.dir / "sub";
    // A folder of its own, different from q.dir, so that the directory check can tell a dialog
    // that followed the loaded project from one that merely opens in the test's folder.
    fs::create_directories(sub);
    const fs::path scratch = sub / "scratch.qvp";
    writeScratchExample(scratch);
    q.openInModule(scratch);
    ASSERT_EQ(activeModuleId(), kTembrikModuleId);
    logic.setActualProjectFilterToLoadDialog();
    // The same object must come back. The checks after it go on using the pointer taken before the
    // load, which holds only if the dialog was not made anew.
    EXPECT_EQ(&logic.getLoadProjectDialog(), dialog);
    EXPECT_EQ(fs::path(dialog->dialog()->directory().absolutePath().toStdString()), sub);
    EXPECT_EQ(dialog->dialog()->selectedNameFilter(), "Tembrik Project File (*.qvtembrik)");
    logic.closeModule();

    auto* save = dynamic_cast<TFileDialogQt*>(&logic.getSaveProjectDialog());
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->dialog()->nameFilters(), (QStringList{"Lamivex Project File (*.qvp)"}));
    // Looked at after the module has closed: the folder of the last loaded project must outlast
    // the module.
    EXPECT_EQ(fs::path(save->dialog()->directory().absolutePath().toStdString()), sub);
}

TEST(QuarnisModuleRoad, AValueFileChosenAsProjectIsNamedAsSuch)
{
    test::QuarnisInTestMode q;
    const fs::path project = q.writeHertz("hertz.qvp");
    // A loaded project is needed first, so that there is a file name which the refused choices
    // below could wrongly replace.
    q.open(project);
    struct Case {
        std::string file;
        std::string said;
    };
    // Each text is a piece of the expected message. For hertz.rdatxz it includes the hint naming
    // hertz.qvp. The test itself writes no notes.txt, and expects an answer about the kind of
    // file, not about a lost one.
    const Case cases[] = {
        {changeFileExt(project.string(), ".rdat"), "hertz.rdat is a field value file, not a project"},
        {changeFileExt(project.string(), ".rdatxz"),
         "hertz.rdatxz is a field value file, not a project: choose the project file (hertz.qvp)"},
        {(q.dir / "notes.txt").string(), "notes.txt is not a project file: a project file (.qvp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // test mode logs the input error (177) and ends
        EXPECT_THROW(runProjectLoadRoute(c.file, nullptr, false), ProgramTerminated);
        const std::string log = q.testLog();
        // The cases share one program, but a line from one cannot satisfy another: "hertz.rdat is
        // a field" does not occur in "hertz.rdatxz is a field".
        EXPECT_NE(log.find("No project loader available. " + c.said), std::string::npos) << log;
        EXPECT_EQ(getFlowControl()->projectinifilename, project.string());
    }
}

// A run started with a project names itself "Lamivex - loading
// configuration" while it loads; the window titles stay the program's.
TEST(QuarnisModuleRoad, TheLoadingTitleOfARunStaysOutOfTheWindowTitles)
{
    test::QuarnisInTestMode q({}, withAllModules);
    q.window->show();
    // Taken before the title is changed, as the value that must still hold once the module window
    // is open.
    const QString displayName = QGuiApplication::applicationDisplayName();
    const fs::path scratch = q.dir / "scratch.qvp";
    writeScratchExample(scratch);
    // Set by hand, because q was started without a project and so has not gone through such a run
    // itself.
    setGuiApplicationTitle("Lamivex - loading configuration");
    q.openInModule(scratch);
    EXPECT_EQ(getGuiApplicationTitle(), "Lamivex - loading configuration");
    // Qt puts the display name behind every window title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), displayName);
    // The title belongs to the process, not to q, so the loading text is replaced before other
    // tests run.
    setGuiApplicationTitle(getApplicationTitle(false));
}

TEST(QuarnisModuleRoad, ExitAfterEveryModuleWasOpenClosesEveryWindowAndEndsTheEventLoop)
{
    test::QuarnisInTestMode q({}, withAllModules);
    q.window->show();
    // The modules are opened one over the other without a closeModule() between them. Each name
    // check therefore also shows that the new window, not the one before it, is in front.
    q.openInModule(q.writeHertz("hertz.qvp"));
    EXPECT_EQ(shownModuleWindow(q.window.get()), "StrelvoModule");
    const fs::path film = q.dir / "istress.qvp";
    writeIStressExample(film);
    q.openInModule(film);
    EXPECT_EQ(shownModuleWindow(q.window.get()), "IStressModuleForm");
    const fs::path scratch = q.dir / "scratch.qvp";
    writeScratchExample(scratch);
    q.openInModule(scratch);
    EXPECT_EQ(shownModuleWindow(q.window.get()), "TembrikModule");
    test::loadResidualExample(q);
    ASSERT_NE(test::shownResidualModuleForm(), nullptr);

    const test::TExitOutcome exit = test::exitThroughTheProjectMenu(*q.window);
    EXPECT_EQ(exit.status, 0);
    EXPECT_FALSE(exit.stuck);
    // The main window is among these, so the exit has to close it along with the module windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST(QuarnisModuleRoad, EveryModuleWindowHasTheMainWindowsProjectMenuWithTheRecentProjects)
{
    test::QuarnisInTestMode q({}, withAllModules);
    q.window->show();
    const fs::path hertz = q.writeHertz("hertz.qvp");
    const fs::path film = q.dir / "istress.qvp";
    writeIStressExample(film);
    const fs::path scratch = q.dir / "scratch.qvp";
    writeScratchExample(scratch);
    const fs::path residual = q.dir / "residual.qvp";
    examples::writeResidualReferenceProject(residual);
    struct Case {
        fs::path project;
        const char* window;
    };
    // The order matters for the recent list: hertz is loaded before the loop and comes again last,
    // so each case has a different project before it.
    const Case cases[] = {{film, "IStressModuleForm"},
                          {scratch, "TembrikModule"},
                          {residual, "residualStressReferenceModuleForm"},
                          {hertz, "StrelvoModule"}};
    // The main window's entries in the module menu's order.
    const char* const mainEntries[] = {"MenuNewProject",       "MenuLoadProject", "menuRecentProject",
                                       "Loadpersonalproject1", "MenuSaveProject", "MenuSaveProjectAs"};
    q.open(hertz);
    // Moves along with the loop: the first case looks for hertz and istress in the recent list,
    // the second for istress and scratch, the last for residual and hertz.
    fs::path before = hertz;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project.filename().string());
        q.openInModule(c.project);
        ASSERT_EQ(shownModuleWindow(q.window.get()), c.window);
        QMenu* menu = shownModuleProjectMenu(q.window.get());
        ASSERT_NE(menu, nullptr);
        // The menu is not really popped up, so the signal is sent by hand; whatever the menu
        // brings up to date just before it is shown has then run before its entries are read.
        emit menu->aboutToShow();
        EXPECT_EQ(actionTexts(*menu),
                  (std::vector<std::string>{"New project", "Load project", "Load recent project",
                                            "Load personal project", "Save project", "Save project as", "",
                                            "Close module"}));
        // The first six entries are paired by index with mainEntries. Their state is compared with
        // the main window's own action rather than with a fixed value, so the two menus have to
        // agree whatever is enabled at the moment.
        for (int i = 0; i < 6; ++i) {
            auto* own = q.window->findChild<QAction*>(mainEntries[i]);
            ASSERT_NE(own, nullptr) << mainEntries[i];
            EXPECT_EQ(menu->actions()[i]->isEnabled(), own->isEnabled()) << mainEntries[i];
        }
        // The recent list names this project and the one before it.
        QMenu* recent = menu->actions()[2]->menu();
        // menu() is null for an action without a submenu, so this also checks that the third entry
        // opens a list.
        ASSERT_NE(recent, nullptr);
        const auto names = actionTexts(*recent);
        for (const fs::path& p : {before, c.project})
            EXPECT_NE(std::find(names.begin(), names.end(), p.string()), names.end()) << p;
        before = c.project;
    }
    // "Close module" gives the main window back.
    QMenu* menu = shownModuleProjectMenu(q.window.get());
    ASSERT_NE(menu, nullptr);
    // Index 7 follows from the list checked above: six project entries at 0 to 5, the separator at
    // 6, then "Close module".
    menu->actions()[7]->trigger();
    EXPECT_EQ(activeModuleId(), kStandardModuleId);
    // Empty means that neither pass of shownModuleWindow found a visible named window besides the
    // main one.
    EXPECT_EQ(shownModuleWindow(q.window.get()), "");
}

// Each module names its parts in the bug report once, and shows what it is
// doing on the splash screen while it opens and closes.
TEST(QuarnisModuleRoad, EachModuleNamesItsPartsInTheBugReportAndTellsItsOpeningAndClosing)
{
    test::QuarnisInTestMode q({}, withAllModules);
    q.window->show();
    using Texts = std::vector<std::string>;
    struct Case {
        const char* project;
        std::function<void(const fs::path&)> write;
        const char* module;
        Texts components;
        Texts splash;
    };
    const Texts opening{"Initializing Module ..."};
    const Texts openingAndClosing{"Initializing Module ...", "Closing Module ..."};
    // The component lists are compared whole, in order. The empty one for IStress is an
    // expectation too: an entry under that name would fail the case.
    const Case cases[] = {
        {"istress.qvp", writeIStressExample, "IStress", {}, opening},
        {"scratch.qvp",
         writeScratchExample,
         "Tembrik",
         {"material page", "load page", "scratch page", "calculation page", "animation view"},
         openingAndClosing},
        {"residual.qvp",
         examples::writeResidualReferenceProject,
         "residual stress reference",
         {"material page", "curves page", "load page", "fit page", "result view"},
         opening},
        {"hertz.qvp",
         test::writeHertzExample,
         "Strelvo",
         {"material page", "load page", "Young's modulus fit", "calculation page", "result page"},
         openingAndClosing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        const fs::path project = q.dir / c.project;
        c.write(project);
        Texts splash;
        {
            // the module's texts among those of the project loading
            ScopedSubscription s(messageBus().subscribe<TSplashTextData>([&](TSplashTextData& m) {
                // Loading a project sends splash texts of its own; the search is case sensitive
                // and keeps those that contain "Module".
                if (m.msg.find("Module") != std::string::npos)
                    splash.push_back(m.msg);
            }));
            q.openInModule(project);
            EXPECT_NE(activeModuleId(), kStandardModuleId);
            // Closed inside the block, while the subscription still lives; after it the closing
            // text would go unheard and the Tembrik and Strelvo cases would miss their second
            // entry.
            q.window->logic().closeModule();
        }
        EXPECT_EQ(splash, c.splash);
        Texts components;
        // One program serves all the cases, so the list may hold the parts of modules opened
        // earlier; they are sorted out by name. A part entered twice would make the vector longer
        // and fail the comparison.
        for (const auto& [name, component] : q.window->moduleBugReportComponents())
            if (name == c.module)
                components.push_back(component);
        EXPECT_EQ(components, c.components);
    }
}

TEST(QuarnisModuleRoad, HelpDirectoriesOpensTheDirectoryWindow)
{
    test::QuarnisInTestMode q;
    q.window->show();
    auto* item = q.window->findChild<QAction*>("menuDirectories");
    ASSERT_NE(item, nullptr);
    item->trigger();
    // findChild searches the children of the main window, so the directory window must have it as
    // an ancestor as well as bear this name.
    auto* window = q.window->findChild<QWidget*>("DirectoryInfoWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // A window that does not block the others lets the user go on working in the main window while
    // the directories stay in view.
    EXPECT_FALSE(window->isModal());
    window->close();
}

} // namespace
} // namespace lamivex
