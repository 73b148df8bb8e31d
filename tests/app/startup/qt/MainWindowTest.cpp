// The main window after a whole start in this process, and whole runs of
// the program (test mode, a broken module, a failing batch load).

#include "app/startup/qt/MainWindow.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/modules/StandardModuleLogic.h"
#include "app/project/qt/AskOnStartDialog.h"
#include "app/services/DirectoryAccess.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "app/widgets/MessageDialog.h"
#include "core/base/CommandLine.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/ProgramVersion.h"
#include "persistence/NullSettings.h"
#include "persistence/QVSingleton.h"
#include "persistence/ini/OrvikIniFile.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/examples/generator/ExampleTutorials.h"
#include "programs/examples/generator/HertzContact.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace lamivex {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(MainWindow, AfterStartShowsProjectProgramSettingsAndHelp)
{
    // The data folder of the start lies in a temporary directory, so the settings and projects of
    // whoever runs the test play no part.
    TempDir data;
    test::ScopedEnv env("XDG_DATA_HOME", data.path().c_str());
    setCommandLineParams(std::vector<std::string>{});
    installSettingsStandIn();
    const std::string exe = (data / "quarnis").string();
    TStartUpParts parts = createQuarnisParts(exe);
    // The factory gives an empty pointer, so no message dialog comes from it and waits for a
    // click.
    parts.createMessageDialog = [] { return IMessageDialogPtr(); };
    {
        // The window is built before the creator that fills it, so the creator is destroyed first.
        // The block ends both while the data folder and the variable are still in place.
        TMainWindow window(exe);
        TSoftwareCreatorQVViewer creator(std::move(parts));
        creator.createApp(window.startPage());

        EXPECT_TRUE(isStartUpFinished());
        EXPECT_TRUE(window.isVisible());
        // The "&" is Qt's mark for the keyboard shortcut letter and belongs to the caption as the
        // menu bar returns it.
        EXPECT_EQ(window.getMenuBarCaptions(),
                  (std::vector<std::string>{"&Project", "&Program Settings", "&Help"}));
        // The project version, single blanks.
        const TProgramVersionNumbers v = programVersionNumbers();
        EXPECT_EQ(window.windowTitle().toStdString(),
                  "Quarnis 64 bit v " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                      std::to_string(v.patch) + "." + std::to_string(v.tweak) + " - unnamed project");
        EXPECT_EQ(window.windowTitle().indexOf("  "), -1);
        // A removed item answers a null pointer, while its neighbours are still found under their
        // own constants.
        EXPECT_EQ(window.menuItem(kMenuNGTools), nullptr);
        EXPECT_EQ(window.menuItem(kMenuMainTools), nullptr);
        ASSERT_NE(window.menuItem(kMenuLoadProject), nullptr);
        EXPECT_TRUE(window.menuItem(kMenuLoadProject)->isEnabled());
        EXPECT_FALSE(window.menuItem(kMenuSaveProject)->isEnabled());
        EXPECT_EQ(window.menuItem(kMenuSaveProject)->text(), "Save Project");
        EXPECT_EQ(window.pageControl()->count(), kMainTabCount);
        EXPECT_TRUE(window.pageControl()->isVisible());
        // The buttons are looked up by their Qt object names. Renaming an object in the window
        // makes findChild() return null here, even though the button is still visible.
        for (const char* name : {"MaterialButton", "IndenterButton", "ConfigButton"}) {
            auto* button = window.findChild<QPushButton*>(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(button->isEnabled()) << name;
        }

        // The pictures are judged by shares and counts with wide margins, because fonts and sizes
        // differ between machines.
        const QImage shot = test::grabScreenshot(window, "quarnis-main-window");
        ASSERT_FALSE(shot.isNull());
        // The page area in the page control's colour, the strip above it in another.
        EXPECT_GT(test::colourShare(shot, QColor(198, 233, 237)), 0.5);
        // The strip is the top 60 rows at full width. Less than 5 percent of the page colour shows
        // that the page area begins below it, and more than 200 dark pixels show that something is
        // drawn there.
        const QImage strip = shot.copy(0, 0, shot.width(), 60);
        EXPECT_LT(test::colourShare(strip, QColor(198, 233, 237)), 0.05);
        EXPECT_GT(test::countPixels(strip, [](QColor c) { return test::isDark(c); }), 200);
        EXPECT_GT(test::distinctColours(shot), 20);
    }
}

// Settings that put the project question at the start and the save
// question at the end.
class TAskingGeneralSettings : public TNullGeneralSettings {
public:
    bool startWithDefault() override { return false; }
    bool askOnstart() override { return true; }
    bool askOnExit() override { return true; }
};

// A yes/no/cancel dialog that answers Yes and keeps the questions.
class YesDialog : public IYesNoCancelDialog {
public:
    void initDialog(const std::string& aText, const std::string&, bool) override
    {
        // Only the question is kept. Its count later shows how many questions were asked through
        // this dialog.
        questions.push_back(aText);
    }
    int showDialogModal() override { return kModalResultYes; }
    std::vector<std::string> questions;
};

// The settings are reached in three steps: this object gives the program settings, and those give
// the general settings that ask. Both inner objects are members, so repeated calls return the same
// ones.
class TAskingSettings : public TSettingsSingleTonBasic {
public:
    class TProgramSettings : public TNullProgramSettings {
    public:
        std::shared_ptr<IGeneralSettings> getGeneralSettings() override { return fGeneral; }

    private:
        std::shared_ptr<IGeneralSettings> fGeneral = std::make_shared<TAskingGeneralSettings>();
    };
    std::shared_ptr<IProgramSettings> getProgramSettings() override { return fSettings; }
    bool noSettings() override { return false; }

private:
    std::shared_ptr<IProgramSettings> fSettings = std::make_shared<TProgramSettings>();
};

class CountingDialog : public IMessageDialog {
public:
    void setText(const std::string& text, bool) override { texts.push_back(text); }
    bool dontShowAgain() override { return false; }
    void showMsgDialogModal() override {}
    void hideShowAgainOption() override {}
    // Messages with a number are stored as "number text", so a test can check the number by the
    // beginning of the entry. Plain texts from setText() are stored as they come.
    void showInputError(int number, const std::string& msg) override
    {
        texts.push_back(std::to_string(number) + " " + msg);
    }
    void showInfo(int number, const std::string& addText) override
    {
        texts.push_back(std::to_string(number) + " " + addText);
    }
    std::vector<std::string> texts;
};

// A project named on the command line: a missing one is logged and the
// window shown empty; an existing ".qvp" is loaded into the window.
void startWithProjectArgument(bool aExisting)
{
    TempDir data;
    test::ScopedEnv env("XDG_DATA_HOME", data.path().c_str());
    // A small grid keeps the written project small, since only its loading matters here.
    examples::TExampleSetup small;
    small.grid = {9, 9, 7};
    // The project is written in both cases. The case without a file names another file in the same
    // folder, so the two runs differ in the argument alone.
    examples::writeHertzProject(data / "given.qvp", small);
    const std::string project = (data / (aExisting ? "given.qvp" : "missing.qvp")).string();
    setCommandLineParams(std::vector<std::string>{project});
    installSettingsStandIn();
    std::vector<std::string> log;
    // The subscription is declared after the list it fills and so ends before it. It is made
    // before createApp() so that the lines of the whole start are caught.
    const ScopedSubscription subscription(
        messageBus().subscribe<TLogData>([&](TLogData& aData) { log.push_back(aData.fMessage); }));
    const std::string exe = (data / "quarnis").string();
    TStartUpParts parts = createQuarnisParts(exe);
    auto messages = std::make_shared<CountingDialog>();
    parts.createMessageDialog = [messages] { return messages; };
    TMainWindow window(exe);
    TSoftwareCreatorQVViewer creator(std::move(parts));
    // A capture has to be ended by GetCapturedStderr(), which happens only in the branch for the
    // absent project. Starting it for both cases would leave the second one open.
    if (!aExisting)
        testing::internal::CaptureStderr();
    creator.createApp(window.startPage());
    EXPECT_TRUE(window.isVisible());
    // Not even the absent project gives a dialog message; it is told in the log and on standard
    // error.
    EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
    // A ".qvp" file without further words is an interactive start, so the automatic flag stays
    // off.
    EXPECT_FALSE(getAutomaticRunFlag());
    const std::string title = window.windowTitle().toStdString();
    const auto logged = [&](const std::string& aLine) {
        return std::find(log.begin(), log.end(), aLine) != log.end();
    };
    if (!aExisting) {
        EXPECT_TRUE(logged("project " + project + " not found"));
        // The wording differs by channel: the log says "not found", standard error says "does not
        // exist".
        EXPECT_NE(testing::internal::GetCapturedStderr().find("the project " + project + " does not exist"),
                  std::string::npos);
        // The colon matters: the title of an empty start ends in "unnamed project", which contains
        // the word but not "project:".
        EXPECT_EQ(title.find("project:"), std::string::npos) << title;
    } else {
        EXPECT_TRUE(
            logged("project " + project + " loaded; this edition calculates nothing, so Quarnis stays open"));
        EXPECT_NE(title.find("project: given"), std::string::npos) << title;
        // Comparing as paths and not as strings lets doubled separators count as equal.
        EXPECT_EQ(fs::path(getFlowControl()->projectinifilename), fs::path(project));
    }
}

TEST(MainWindow, AMissingProjectOnTheCommandLineIsLogged)
{
    startWithProjectArgument(false);
}

TEST(MainWindow, AProjectOnTheCommandLineIsLoaded)
{
    startWithProjectArgument(true);
}

// A FIFO named as the project is told by its number at once (an open would
// wait for a writer), and the window opens without a project.
TEST(MainWindow, AFifoOnTheCommandLineIsToldAndTheWindowOpens)
{
    TempDir data;
    test::ScopedEnv env("XDG_DATA_HOME", data.path().c_str());
    const fs::path fifo = data / "p.qvp";
    // The call answers 0 on success. Without the FIFO the test would only repeat the case of an
    // absent file, so a failure ends it here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    setCommandLineParams(std::vector<std::string>{fifo.string()});
    installSettingsStandIn();
    const std::string exe = (data / "quarnis").string();
    TStartUpParts parts = createQuarnisParts(exe);
    auto messages = std::make_shared<CountingDialog>();
    parts.createMessageDialog = [messages] { return messages; };
    TMainWindow window(exe);
    TSoftwareCreatorQVViewer creator(std::move(parts));
    creator.createApp(window.startPage());
    EXPECT_TRUE(window.isVisible());
    // Exactly one message is expected, and the test stops otherwise because the next lines read
    // the first entry.
    ASSERT_EQ(messages->texts.size(), 1u);
    // The blank after the number is part of the pattern, so a longer number beginning with 712
    // would not match.
    EXPECT_EQ(messages->texts[0].rfind("712 ", 0), 0u) << messages->texts[0];
    EXPECT_NE(messages->texts[0].find("p.qvp (a FIFO)"), std::string::npos) << messages->texts[0];
    EXPECT_EQ(window.windowTitle().toStdString().find("p.qvp"), std::string::npos);
}

TEST(MainWindow, StartQuestionListsTheExamplesAndLoadsTheChosenOne)
{
    TempDir data;
    test::ScopedEnv env("XDG_DATA_HOME", data.path().c_str());
    setCommandLineParams(std::vector<std::string>{});
    setSingleTonCreator([](const TInitSingleTon& aInit, const std::string& aVersionName) {
        return std::make_shared<TAbstractQVSingleton>(aInit, std::make_shared<TAskingSettings>(),
                                                      aVersionName);
    });
    const std::string exe = (data / "quarnis").string();
    TStartUpParts parts = createQuarnisParts(exe);
    auto messages = std::make_shared<CountingDialog>();
    parts.createMessageDialog = [messages] { return messages; };
    // The data folder is known once the application exists; the examples
    // are written there before the start page asks.
    fs::path dataFolder;
    // The original factory is copied before the slot is overwritten. The new one calls the copy;
    // calling the slot itself would make it call itself without end.
    auto createProjects = parts.createProjectManagement;
    // The lambda holds its variables by reference and moves into the creator with the parts. Both
    // variables live outside the block of the creator, so they are still there whenever it is
    // called.
    parts.createProjectManagement = [&] {
        dataFolder = getApplicationDataDir();
        fs::create_directories(dataFolder);
        examples::writeExamples(dataFolder);
        examples::writeTutorials(dataFolder);
        return createProjects();
    };
    std::vector<fs::path> opened;
    // The opener only notes the file and reports success, so no viewer is started. It is global
    // and refers to a local list, which is why it is taken out again at the end of the test.
    setDocumentOpener([&](const std::string& aFile) {
        opened.emplace_back(aFile);
        return true;
    });
    auto yes = std::make_shared<YesDialog>();
    setYesNoCancelDialogCreator([yes] { return yes; });

    std::vector<std::string> captions;
    QImage shot;
    bool asked = false;
    // The flags begin with the opposite of what is expected. A radio button or tick box that is
    // not found therefore makes the test fail instead of passing unseen.
    bool defaultOffered = true;
    bool tutorialTicked = false;
    QTimer poll;
    // The start question runs its own event loop inside createApp(), which does not return until
    // the dialog closes. The timer fires in that loop and plays the user.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Until the dialog is up, or while another modal widget is active, the cast gives null and
        // the next tick tries again.
        auto* dialog = qobject_cast<TAskOnStartDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The timer is stopped before the dialog is used, so events handled during the screenshot
        // cannot enter this lambda a second time.
        poll.stop();
        asked = true;
        for (int i = 0; i < dialog->exampleList()->count(); ++i)
            captions.push_back(dialog->exampleList()->item(i)->text().toStdString());
        shot = test::grabScreenshot(*dialog, "quarnis-start-question");
        for (auto* radio : dialog->findChildren<QRadioButton*>())
            if (radio->text() == "new project with default values")
                defaultOffered = radio->isEnabled();
        // The personal projects are chosen first and then row 0 of the list, which is the Hertz
        // example with the caption number 1.
        dialog->personalButton()->setChecked(true);
        dialog->exampleList()->setCurrentRow(0);
        // The tutorial box stays ticked, as a new user finds it.
        for (auto* box : dialog->findChildren<QCheckBox*>())
            tutorialTicked = tutorialTicked || box->isChecked();
        // The click ends the modal loop, and createApp() goes on with the choices made here. What
        // the test wants from the dialog has to be read before this line.
        dialog->okButton()->click();
    });
    // The timer must run before createApp(), since no code of this function is reached while the
    // question is open.
    poll.start(20);
    {
        TMainWindow window(exe);
        TSoftwareCreatorQVViewer creator(std::move(parts));
        creator.createApp(window.startPage());
        // If the question did not appear, the timer is still running and would act on a later
        // dialog.
        poll.stop();

        ASSERT_TRUE(asked);
        EXPECT_FALSE(defaultOffered);
        // The dialog puts a running number before each caption. The quick-start menu checked below
        // shows the same five captions without numbers.
        EXPECT_EQ(captions, (std::vector<std::string>{
                                "1. " + examples::kHertzCaption, "2. " + examples::kHertzPlaneCaption,
                                "3. " + examples::kIStressCaption, "4. " + examples::kScratchCaption,
                                "5. " + examples::kResidualCaption}));
        EXPECT_GT(test::distinctColours(shot), 4);
        const fs::path chosen = dataFolder / examples::kExampleFolder / examples::kHertzProject;
        EXPECT_EQ(fs::path(getFlowControl()->projectinifilename), chosen);
        EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
        EXPECT_NE(window.windowTitle().toStdString().find("project: hertz_sphere"), std::string::npos)
            << window.windowTitle().toStdString();
        // The ticked box opened the example's tutorial that ships with it.
        EXPECT_TRUE(tutorialTicked);
        const fs::path qst = dataFolder / examples::kTutorialFolder;
        // Comparing the whole list shows that exactly one tutorial was opened, the one that
        // belongs to the chosen example.
        EXPECT_EQ(opened, std::vector<fs::path>{qst / examples::tutorialFileName(examples::kHertzCaption)});

        // The quick-start menu lists the examples and opens their tutorials;
        // with it the personal projects can be loaded again.
        QMenu* quickStart = window.quickStartMenu();
        ASSERT_TRUE(quickStart->menuAction()->isEnabled());
        std::vector<std::string> tutorials;
        for (QAction* a : quickStart->actions())
            tutorials.push_back(a->text().toStdString());
        EXPECT_EQ(tutorials, (std::vector<std::string>{examples::kHertzCaption, examples::kHertzPlaneCaption,
                                                       examples::kIStressCaption, examples::kScratchCaption,
                                                       examples::kResidualCaption}));
        // Index 1 is the second action, so the tutorial of the plane contact has to be the last
        // one opened.
        quickStart->actions().at(1)->trigger();
        EXPECT_EQ(opened.back(), qst / examples::tutorialFileName(examples::kHertzPlaneCaption));
        EXPECT_TRUE(window.menuItem(kMenuLoadPersonalProject)->isEnabled());

        // The recent menu offers the project just loaded.
        QMenu* recent = window.recentProjectsMenu();
        EXPECT_TRUE(recent->menuAction()->isEnabled());
        // The menu must hold one entry only, and the following line reads it, so another count
        // ends the test here.
        ASSERT_EQ(recent->actions().size(), 1);
        EXPECT_EQ(fs::path(recent->actions().front()->text().toStdString()), chosen);

        // The logo asks before the web site opens.
        std::vector<std::string> urls;
        // The replaced opener keeps the address and starts no browser.
        window.setWebOpener([&](const std::string& aUrl) {
            urls.push_back(aUrl);
            return true;
        });
        auto* logo = window.findChild<QLabel*>("Logo");
        ASSERT_NE(logo, nullptr);
        // The click brings up the yes/no/cancel dialog, which answers Yes. The address is
        // therefore passed on once, and one question is counted.
        QTest::mouseClick(logo, Qt::LeftButton);
        EXPECT_EQ(urls, std::vector<std::string>{getLink()});

        // Yes to the save question on exit: nothing is written, and the user is told.
        messages->texts.clear();
        // Closing is allowed although the save wrote nothing: the answer is true, and message 135
        // tells the user.
        EXPECT_TRUE(window.logic().FormCloseQuery());
        ASSERT_EQ(messages->texts.size(), 1u);
        EXPECT_EQ(messages->texts.front().rfind("135 ", 0), 0u) << messages->texts.front();
        // The two questions are the one for the logo and the one for saving on exit. The question
        // at the start has a dialog of its own and is not counted here.
        EXPECT_EQ(yes->questions.size(), 2u);
    }
    // Both creators are global and outlive this test. The opener refers to a list that dies with
    // this function, so leaving it in place would give later tests a dangling reference.
    setDocumentOpener({});
    setYesNoCancelDialogCreator({});
}

// A copy of a program in its own folder, so that parallel runs keep
// separate test logs.
fs::path programCopy(const TempDir& aDir, const char* aName)
{
    const fs::path source = fs::path(LAMIVEX_BIN_DIR) / aName;
    const fs::path target = aDir / aName;
    std::error_code ec;
    // A hard link costs no copying but works only within one file system. The overload with an
    // error code does not throw, so the failure leads to a real copy instead. Either way the
    // program has a path of its own, and its test log lands beside that path.
    fs::create_hard_link(source, target, ec);
    if (ec)
        fs::copy_file(source, target);
    return target;
}

struct ProgramRun {
    // The value -1 stays when the run did not finish in time or could not be started, and -2 means
    // it crashed. Neither can be mistaken for a real exit code.
    int status = -1;
    QString errorOutput;
};

ProgramRun runProgram(const fs::path& aProgram, const QStringList& aArgs, const TempDir& aData,
                      const char* aProbe = "")
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform draws into memory, so the program runs on machines without a
    // display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", QString::fromStdString(aData.path().string()));
    // The variable is set even when it is empty, so a value from the surrounding environment
    // cannot reach the program.
    env.insert("QUARNIS_PROBE", aProbe);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QString::fromStdString(aData.path().string()));
    p.start(QString::fromStdString(aProgram.string()), aArgs);
    ProgramRun r;
    // A run that hangs is killed after 60 seconds. The second wait collects the ended process
    // before the QProcess object goes out of scope.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.errorOutput = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

TEST(WholeRun, TestModeEndsWithZeroAndAnEmptyLogAndABrokenModuleIsLogged)
{
    TempDir dir;
    TempDir data;
    const fs::path quarnis = programCopy(dir, "quarnis");
    const fs::path testLog = dir / "quarnis.testlog";
    // The old content makes the check below meaningful: an empty log shows that the run cleared
    // the file.
    test::writeFileBytes(testLog, "left from an earlier run\n");
    const ProgramRun run = runProgram(quarnis, {"testmode"}, data);
    EXPECT_EQ(run.status, 0) << run.errorOutput.toStdString();
    ASSERT_TRUE(fs::exists(testLog));
    EXPECT_EQ(test::readFileBytes(testLog), "");

    // The probe has another file name and therefore its own log in the same folder, so the two
    // runs do not share one.
    const fs::path probe = programCopy(dir, "quarnis-probe");
    // The last argument reaches the program as QUARNIS_PROBE and selects which part fails.
    const ProgramRun broken = runProgram(probe, {"testmode"}, data, "failing-module");
    EXPECT_EQ(broken.status, 178);
    const std::string log = test::readFileBytes(dir / "quarnis-probe.testlog");
    EXPECT_NE(log.find("[ERROR] Error while initializing module: Tembrik"), std::string::npos) << log;
}

TEST(WholeRun, ABrokenSettingsFileIsReportedOnceAndTheProgramStillStarts)
{
    TempDir dir;
    TempDir data;
    const fs::path quarnis = programCopy(dir, "quarnis");
    fs::path file;
    {
        test::ScopedEnv env("XDG_DATA_HOME", data.path().c_str());
        // The folder is asked for while XDG_DATA_HOME has the value the started program will get,
        // so both arrive at the same place. The variable is needed only for this call and is
        // restored when the block ends.
        file = TDirectoryAccess("Lamivex", "Viewer", "lamvxo.ini", quarnis.string()).getApplicationDataDir();
    }
    fs::create_directories(file);
    // Three sections carry one damage each: a broken number, an unfinished formula and a word
    // where a switch is expected. The file uses "\r\n" line ends.
    const std::string broken = "[calculationsettings]\r\ncs_count=1\r\ncs_1_x1=2**\r\n"
                               "[fCustDefValues]\r\ncount=1\r\nname_0=x\r\nformula_0=vonmises+(\r\n"
                               "[graph2d]\r\nall=yes please\r\n";
    test::writeFileBytes(file / "lamvxo.ini", broken);
    const ProgramRun run = runProgram(quarnis, {"testmode"}, data);
    EXPECT_EQ(run.status, 0) << run.errorOutput.toStdString();
    const std::string log = test::readFileBytes(dir / "quarnis.testlog");
    const std::size_t first = log.find("Information 1703");
    // The test must stop here if the text is absent. npos + 1 wraps to 0, so the next search would
    // begin again at the start.
    ASSERT_NE(first, std::string::npos) << log;
    // Searching from one character behind the first hit shows that there is no second one: three
    // damaged pages give a single message.
    EXPECT_EQ(log.find("Information 1703", first + 1), std::string::npos) << log;
    for (const char* page : {"calculation", "customer defined values", "2D graph"})
        EXPECT_NE(log.find(page), std::string::npos) << page << "\n" << log;
    const std::string backup = test::readFileBytes(file / "lamvxo.ini.bak");
    // The backup must keep the damaged lines as they were, so the user can still recover what the
    // program could not read.
    for (const char* damage : {"cs_1_x1=2**", "formula_0=vonmises+(", "all=yes please"})
        EXPECT_NE(backup.find(damage), std::string::npos) << damage;
}

TEST(WholeRun, FailingBatchLoadWritesTheErrorSectionAndEndsWithItsNumber)
{
    TempDir dir;
    TempDir data;
    const fs::path probe = programCopy(dir, "quarnis-probe");
    // The extension ".ini" is enough to make this a batch run; no further word is needed on the
    // command line.
    const fs::path project = data / "p.ini";
    test::writeFileBytes(project, "[material]\nlayers=2\n");
    const ProgramRun run =
        runProgram(probe, {QString::fromStdString(project.string())}, data, "failing-load");
    // 153 fits into an exit status and is passed on unchanged. Numbers above 255 end as 255, as
    // the tables below show.
    EXPECT_EQ(run.status, 153);
    EXPECT_TRUE(run.errorOutput.contains("Error 153")) << run.errorOutput.toStdString();
    IOrvikIniFilePtr ini = createIniFile(project.string());
    ini->setActiveSection("errors");
    EXPECT_EQ(ini->readIntegerValue("number", 0), 153);
    EXPECT_NE(ini->readStringValue("msg", ""), "");
    ini->setActiveSection("material");
    // The section of the project itself must survive the writing of the error section.
    EXPECT_EQ(ini->readIntegerValue("layers", 0), 2);
}

// One batch or project run of the table below: how it ends, or that it
// stays open once it has started.
struct TBatchCase {
    // The name goes into the trace of a failed check, which tells the rows apart.
    const char* name;
    QStringList args;
    bool brokenSettings;
    int status;      // the exit status, or -1: the run stays open
    int errorNumber; // in the project's section "errors"; 0: no section
    bool loadNotice; // the batch says on standard output that it loaded
};

TEST(WholeRun, BatchRunsLoadAndEndWithTheirErrorOrStayOpenLoaded)
{
    TempDir dir;
    const fs::path quarnis = programCopy(dir, "quarnis");
    examples::TExampleSetup small;
    small.grid = {9, 9, 7};
    // The projects are kept small because the table starts ten separate program runs.
    small.steps = 2;
    // good.ini/.qvp with their values, cut.ini with its value file cut short,
    // bare.ini/.qvp without one.
    for (const char* name : {"good.ini", "good.qvp", "cut.ini", "bare.ini", "bare.qvp"})
        examples::writeHertzProject(dir / name, small);
    // The value file has the name of its project with the extension ".rdat". Keeping the first
    // half of the bytes gives a file that begins correctly and then breaks off.
    const std::string values = test::readFileBytes(dir / "cut.rdat");
    test::writeFileBytes(dir / "cut.rdat", values.substr(0, values.size() / 2));
    // bare.ini and bare.qvp share one value file because their names differ only in the extension,
    // so one removal serves both rows.
    fs::remove(dir / "bare.rdat");
    const auto arg = [&](const char* aName) { return QString::fromStdString((dir / aName).string()); };

    // The rows with status 255 have the numbers 701 and 705, which do not fit into an exit status.
    // The real number is found on standard error and in the section "errors". Damaged settings
    // change neither result, and a ".qvp" file is treated as a batch only with the word
    // "onlycianda".
    const TBatchCase cases[] = {
        {"good ini", {arg("good.ini")}, false, -1, 0, true},
        {"good ini, onlycianda", {arg("good.ini"), "onlycianda"}, false, -1, 0, true},
        {"good ini, damaged settings", {arg("good.ini")}, true, -1, 0, true},
        {"good qvp runs interactively", {arg("good.qvp")}, false, -1, 0, false},
        {"cut values", {arg("cut.ini")}, false, 255, 705, false},
        {"cut values, OnlyCianda", {arg("cut.ini"), "OnlyCianda"}, false, 255, 705, false},
        {"cut values, damaged settings", {arg("cut.ini")}, true, 255, 705, false},
        {"no values", {arg("bare.ini")}, false, 255, 701, false},
        {"no values, qvp with onlycianda", {arg("bare.qvp"), "onlycianda"}, false, 255, 701, false},
        {"missing file", {arg("missing.ini")}, false, -1, 0, false},
    };
    for (const TBatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        if (c.brokenSettings) {
            fs::path folder;
            {
                test::ScopedEnv env("XDG_DATA_HOME", data.path().c_str());
                folder = TDirectoryAccess("Lamivex", "Viewer", "lamvxo.ini", quarnis.string())
                             .getApplicationDataDir();
            }
            fs::create_directories(folder);
            test::writeFileBytes(folder / "lamvxo.ini", "[fCustDefValues]\r\ncount=1\r\nname_0=x\r\n"
                                                        "formula_0=vonmises+(\r\n");
        }
        const fs::path project = fs::path(c.args.front().toStdString());
        // Errors go into the ".ini" file of the same name, so for bare.qvp the place to look is
        // bare.ini.
        const fs::path errorFile = fs::path(project).replace_extension(".ini");
        // The content is kept for the rows without an error, which must leave the file byte for
        // byte as it was. An absent file counts as empty.
        const std::string before = fs::exists(errorFile) ? test::readFileBytes(errorFile) : std::string();

        // runProgram() waits for the end of a run and kills one that stays open. Here staying open
        // can be the right result, so the process is handled directly.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_DATA_HOME", QString::fromStdString(data.path().string()));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QString::fromStdString(dir.path().string()));
        p.start(QString::fromStdString(quarnis.string()), c.args);
        ASSERT_TRUE(p.waitForStarted());
        if (c.status >= 0) {
            ASSERT_TRUE(p.waitForFinished(30000));
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), c.status);
            EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardError())
                            .contains(QString("Error %1").arg(c.errorNumber)));
        } else {
            // Loaded (the batch says so) or past the load: still running.
            QString out;
            // Each pass waits at most 100 ms, so 300 passes limit the loop to about 30 seconds.
            // Rows with a load notice leave as soon as it is read. The others have no such sign
            // and leave after 31 passes, about 3 seconds of silence.
            for (int i = 0; i < 300 && p.state() == QProcess::Running; ++i) {
                p.waitForReadyRead(100);
                // The output is collected over the passes, because the notice may arrive in
                // pieces.
                out += QString::fromLocal8Bit(p.readAllStandardOutput());
                if (c.loadNotice ? out.contains(" loaded; ") : i >= 30)
                    break;
            }
            EXPECT_EQ(out.contains(" loaded; "), c.loadNotice) << out.toStdString();
            // The program gets another half second in which it must not end.
            EXPECT_FALSE(p.waitForFinished(500)) << p.readAllStandardError().toStdString();
            // A run that stays open has to be ended by the test, and the wait after it lets the
            // process finish before its object is destroyed.
            p.kill();
            p.waitForFinished();
        }
        if (c.errorNumber) {
            IOrvikIniFilePtr ini = createIniFile(errorFile.string());
            ini->setActiveSection("errors");
            EXPECT_EQ(ini->readIntegerValue("number", 0), c.errorNumber);
            ini->setActiveSection("material");
            // For an ".ini" project the error section is written into the project itself, so its
            // material section must still be there. For a ".qvp" project the file with the errors
            // is another one, and the check passes either way.
            EXPECT_TRUE(ini->sectionExists() || project.extension() != ".ini");
        } else {
            EXPECT_EQ(fs::exists(errorFile) ? test::readFileBytes(errorFile) : std::string(), before);
        }
    }
}

// Batch projects that are no readable file end the run at once with their
// number on standard error and the status of every error above 255; the
// error write keeps every byte of a project outside its section "errors".
TEST(WholeRun, OddBatchProjectPathsEndWithTheirNumberAndTheErrorWriteKeepsTheFile)
{
    TempDir dir;
    const fs::path quarnis = programCopy(dir, "quarnis");
    // Opening a FIFO for reading blocks until a writer comes. The program must notice the kind of
    // file before it opens it, or the run would hang.
    ASSERT_EQ(::mkfifo((dir / "fifo.ini").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "fifo.qvp").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.ini");
    // The link points to its own name, so following it never reaches a file and the system reports
    // a loop.
    fs::create_symlink("loop.ini", dir / "loop.ini");
    examples::TExampleSetup small;
    small.grid = {9, 9, 7};
    small.steps = 2;
    examples::writeHertzProject(dir / "notes.ini", small);
    // Without its value file the project fails with 701 after it has been read, which leads to the
    // error write that is checked at the end.
    fs::remove(dir / "notes.rdat");
    // The two lines stand before the first section and are not ini entries. A write that rebuilt
    // the file from its sections and keys would drop them.
    const std::string notes = "notes\r\nline two\r\n" + test::readFileBytes(dir / "notes.ini");
    test::writeFileBytes(dir / "notes.ini", notes);
    const auto arg = [&](const char* aName) { return QString::fromStdString((dir / aName).string()); };
    // A FIFO and a folder share the number 712, while the link loop has 713. The last row is a
    // readable project that fails only later.
    struct Case {
        QStringList args;
        int number;
    } cases[] = {
        {{arg("fifo.ini")}, 712},   {{arg("fifo.qvp"), "onlycianda"}, 712},
        {{arg("folder.ini")}, 712}, {{arg("loop.ini")}, 713},
        {{arg("notes.ini")}, 701},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front().toStdString());
        TempDir data;
        const ProgramRun run = runProgram(quarnis, c.args, data);
        // The numbers are above 255, so the status is 255 in every row. A run that hung on a FIFO
        // would give -1 after the time limit.
        EXPECT_EQ(run.status, 255) << run.errorOutput.toStdString();
        EXPECT_TRUE(run.errorOutput.contains(QString("Error %1").arg(c.number)))
            << run.errorOutput.toStdString();
    }
    // The error write must not replace the FIFO with an ordinary file.
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.ini"));
    const std::string after = test::readFileBytes(dir / "notes.ini");
    // The old content has to be the exact beginning of the new file, so the section "errors" may
    // only come after it.
    EXPECT_EQ(after.substr(0, notes.size()), notes);
    IOrvikIniFilePtr ini = createIniFile((dir / "notes.ini").string());
    ini->setActiveSection("errors");
    EXPECT_EQ(ini->readIntegerValue("number", 0), 701);
}

} // namespace
} // namespace lamivex
