// The splash form, the ask-on-start dialog on the generated examples and the
// viewer started as a real process.

#include "app/modules/FlowControl.h"
#include "app/project/ProjectLoading.h"
#include "app/project/ViewerLaunch.h"
#include "app/project/qt/AskOnStartDialog.h"
#include "app/project/qt/ViewerProcess.h"
#include "app/services/qt/DirectoryInfoWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "app/startup/qt/SplashForm.h"
#include "core/base/Messages.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// The logic object reaches the form through setFormular, so that call comes before any text or
// percentage is sent, and the results are read back from the form's own widgets. A child widget
// counts as visible only while its window is shown, which is why showSplashScreen precedes the
// check of the bar.
TEST(SplashForm, ShowsStatusAndBar)
{
    auto splash = std::make_shared<TSplashForm>();
    TSplashScreenLogic logic;
    logic.setFormular(splash, "Lamivex Viewer");
    splash->showSplashScreen();
    logic.setText("Loading calculated values ...", false);
    logic.showPercentage(40);
    EXPECT_EQ(splash->statusLabel()->text(), "Loading calculated values ...");
    EXPECT_TRUE(splash->percentBar()->isVisible());
    EXPECT_EQ(splash->percentBar()->value(), 40);
    EXPECT_GE(splash->percentBar()->x(), splash->getPercentBarLeftPlusWidth());
    const QImage img = test::grabScreenshot(*splash, "splash_form");
    EXPECT_EQ(img.size(), QSize(500, 300));
    EXPECT_GT(test::distinctColours(img), 10);
    splash->hideSplashScreen();
    EXPECT_FALSE(splash->isVisible());
}

TEST(SplashForm, ShowsTheProgressOfALoadingField)
{
    test::TempDir tmp;
    examples::TExampleSetup setup;
    // The checks at the end need more than one progress message and a bar beyond 50 percent, so
    // the project must not shrink until it loads in a single step.
    setup.grid = {20, 20, 20};
    examples::writeHertzProject(tmp / "big.qvp", setup);
    initPublicValues(2);
    createPublicAniList();
    auto splash = std::make_shared<TSplashForm>();
    TSplashScreenUnit unit(splash, "Lamivex Viewer");
    int maxPercent = 0;
    int paints = 0;
    // The handler reads the bar and not the message, so maxPercent proves that the progress
    // reached the form. The subscription is declared after the two counters it captures by
    // reference and is therefore destroyed before them.
    ScopedSubscription sub(messageBus().subscribe<TSplashPercentData>([&](TSplashPercentData&) {
        maxPercent = std::max(maxPercent, splash->percentBar()->value());
        ++paints;
    }));
    auto modules = std::make_shared<TActiveModuleHandler>();
    TFlowControlBasic flow(modules, false);
    TQVFieldWithFileAcces field;
    TProjectLoadContext c;
    // The context keeps plain pointers to flow and field. Both are declared ahead of the loader,
    // so they outlive it.
    c.flowControl = &flow;
    c.field = &field;
    c.dataFolder = tmp.path().string();
    c.isModuleUsed = [](int) { return false; };
    c.isStartUpFinished = [] { return true; };
    c.maximumProjects = 5;
    c.layerAmount = 2;
    TProjectLoader loader(c);
    ASSERT_TRUE(loader.loadProjectWithName((tmp / "big.qvp").string(), nullptr, false));
    EXPECT_TRUE(projectLoadState().fieldValuesLoaded);
    EXPECT_GT(paints, 1);
    EXPECT_GT(maxPercent, 50);
}

// Each test gets its own folder with freshly written examples, so a test may delete or rewrite the
// example list without touching the others. The context's lastUsedIni callback captures the
// fixture and reads the member last at every call; a test can therefore change last and call
// prepare again on the same dialog.
class AskOnStart : public testing::Test {
protected:
    void SetUp() override { examples::writeExamples(tmp.path()); }
    TAskOnStartContext context()
    {
        TAskOnStartContext c;
        c.dataFolder = tmp.path().string();
        c.exampleListFile = examples::kExampleFolder + "/" + examples::kExampleListFile;
        c.lastUsedIni = [this] { return last; };
        c.allowNewProjects = [] { return false; };
        return c;
    }
    test::TempDir tmp;
    // This name stands for having no last project: with it the dialog leaves the button for the
    // last used project disabled.
    std::string last = "default.ini";
};

TEST_F(AskOnStart, ListsTheExamplesAndAnswers)
{
    TAskOnStartDialog dialog(context());
    dialog.prepare();
    ASSERT_EQ(dialog.exampleList()->count(), 5);
    // The number and dot belong to the list's display only. getQSTName further down answers the
    // caption without them.
    EXPECT_EQ(dialog.exampleList()->item(0)->text().toStdString(), "1. " + examples::kHertzCaption);
    EXPECT_EQ(dialog.exampleList()->item(1)->text().toStdString(), "2. " + examples::kHertzPlaneCaption);
    EXPECT_EQ(dialog.exampleList()->item(2)->text().toStdString(), "3. " + examples::kIStressCaption);
    EXPECT_EQ(dialog.exampleList()->item(3)->text().toStdString(), "4. " + examples::kScratchCaption);
    EXPECT_EQ(dialog.exampleList()->item(4)->text().toStdString(), "5. " + examples::kResidualCaption);
    EXPECT_TRUE(dialog.personalButton()->isChecked());
    EXPECT_FALSE(dialog.lastUsedButton()->isEnabled());
    EXPECT_FALSE(dialog.useDefaultProject());
    EXPECT_FALSE(dialog.closeApplication());
    // Row 1 is the second entry, so the name is built from the data folder, the example folder and
    // the file of the plane example. The dialog has not been shown yet; selecting a row is enough
    // to get an answer.
    dialog.exampleList()->setCurrentRow(1);
    EXPECT_EQ(dialog.getProjectName(), (tmp.path() / "example" / examples::kHertzPlaneProject).string());
    EXPECT_TRUE(fs::exists(dialog.getProjectName()));
    EXPECT_TRUE(dialog.shouldOpenQST());
    EXPECT_EQ(dialog.getQSTName(), examples::kHertzPlaneCaption);
    // In an unattended run the dialog does not wait.
    setAutomaticRunFlag(true);
    EXPECT_EQ(dialog.showDialogModal(), 2);

    dialog.resize(667, 456);
    dialog.show();
    const QImage img = test::grabScreenshot(dialog, "ask_on_start_dialog");
    EXPECT_GT(test::distinctColours(img), 4);
    dialog.hide();

    // Qt takes a single ampersand in a button's text as the mark of a shortcut key. The path
    // contains one to make sure that the project name comes back unchanged, whatever the button
    // has to display.
    last = "/p/a&b.qvp";
    dialog.prepare();
    EXPECT_TRUE(dialog.lastUsedButton()->isEnabled());
    dialog.lastUsedButton()->setChecked(true);
    EXPECT_EQ(dialog.getProjectName(), "/p/a&b.qvp");
}

// Quarnis's "load" button runs the project open dialog and answers its
// choice; a cancelled dialog chooses nothing.
TEST_F(AskOnStart, TheLoadButtonOfQuarnisRunsTheProjectOpenDialog)
{
    const TAskOnStartContext c = quarnisAskOnStartContext();
    ASSERT_TRUE(c.chooseExistingProject);
    ASSERT_TRUE(c.lastUsedIni);
    ASSERT_TRUE(c.allowNewProjects);
    EXPECT_FALSE(c.allowNewProjects());
    const fs::path project = tmp.path() / "example" / examples::kHertzPlaneProject;
    ASSERT_TRUE(fs::exists(project));
    for (const bool confirm : {true, false}) {
        QString title;
        // chooseExistingProject blocks in the dialog's own event loop, so the answer must be
        // queued before the call. The timer of 0 ms fires inside that loop, finds the open file
        // dialog among the top level widgets and closes it. Capturing by reference works because
        // the call returns before the iteration's variables end.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                    title = d->windowTitle();
                    d->selectFile(QString::fromStdString(project.string()));
                    // QFileDialog declares accept as protected, while it is public in QDialog; the
                    // cast makes the call possible and still runs the file dialog's version, since
                    // the method is virtual.
                    confirm ? static_cast<QDialog*>(d)->accept() : d->reject();
                }
        });
        const auto chosen = c.chooseExistingProject();
        EXPECT_EQ(title, "load");
        if (confirm) {
            ASSERT_TRUE(chosen);
            EXPECT_EQ(fs::path(*chosen), project);
        } else {
            EXPECT_FALSE(chosen);
        }
    }
}

TEST_F(AskOnStart, WithoutExampleListNothingIsChosenAtFirst)
{
    fs::remove(tmp.path() / "example" / examples::kExampleListFile);
    TAskOnStartDialog dialog(context());
    // The height is taken before prepare, because prepare itself lowers the minimum by 200 when
    // there is no list to show.
    const int minimum = dialog.minimumHeight();
    dialog.prepare();
    EXPECT_EQ(dialog.minimumHeight(), minimum - 200);
    // The dialog is never shown here, so isVisible would be false in any case. isVisibleTo asks
    // whether the list would appear once the dialog does.
    EXPECT_FALSE(dialog.exampleList()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.useDefaultProject());
    EXPECT_FALSE(dialog.personalButton()->isChecked());
    EXPECT_FALSE(dialog.closeApplication());
    EXPECT_EQ(dialog.getProjectName(), "");
}

TEST_F(AskOnStart, OneExampleInTheReducedLayoutIsTakenAtOnce)
{
    const fs::path list = tmp.path() / "example" / examples::kExampleListFile;
    test::writeFileBytes(list, "Only one=example/hertz_sphere.qvp\n");
    // A second file with the ending examples-add contributes its entries after those of the main
    // list, which gives two rows. Its path climbs out of the data folder.
    test::writeFileBytes(list.parent_path() / "more.examples-add", "Escape=../../etc/passwd\n");
    TAskOnStartDialog dialog(context());
    dialog.showOnlyPersonalProjects();
    dialog.prepare();
    ASSERT_EQ(dialog.exampleList()->count(), 2);
    dialog.exampleList()->setCurrentRow(1);
    std::vector<int> errors;
    // Subscribing after prepare and the row selection limits the recorded errors to those raised
    // by getProjectName. For the entry that leaves the data folder it answers an empty name and
    // reports error 182 exactly once.
    ScopedSubscription sub(
        messageBus().subscribe<TErrorNumberMsg>([&](TErrorNumberMsg& m) { errors.push_back(m.fNumber); }));
    EXPECT_EQ(dialog.getProjectName(), "");
    EXPECT_EQ(errors, std::vector<int>{182});
    // The list is written anew with its one entry before the second dialog reads it. With a single
    // example showDialogModal answers 1 without anybody pressing a button.
    test::writeFileBytes(list, "Only one=example/hertz_sphere.qvp\n");
    TAskOnStartDialog single(context());
    single.showOnlyPersonalProjects();
    single.prepare();
    EXPECT_EQ(single.showDialogModal(), 1);
    EXPECT_EQ(single.getProjectName(), (tmp.path() / "example" / examples::kHertzProject).string());
}

TEST(ViewerProcess, StartsTheProgramWithTheProjectAsOneArgument)
{
    test::TempDir tmp;
    const fs::path bin = tmp / "bin";
    fs::create_directories(bin);
    const fs::path stub = bin / kVarnelProgramName;
    const fs::path record = tmp / "args.txt";
    // The stub prints each argument in brackets on a line of its own, so a name split at its
    // spaces would show up as several lines. It writes to a .tmp file and renames it at the end;
    // once the record exists, it is complete.
    test::writeFileBytes(stub, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"" +
                                   record.string() + ".tmp\"\nmv \"" + record.string() + ".tmp\" \"" +
                                   record.string() + "\"\n");
    fs::permissions(stub, fs::perms::owner_all);
    installQtProcessStarter();
    // Spaces, quotes, a semicolon and a command substitution would all be changed by a shell. The
    // name must arrive as one unchanged argument.
    const std::string project = (tmp / "my \"odd\" project; $(x) 'q'.qvp").string();
    TViewerLaunchContext ctx;
    ctx.projectFile = [&] { return project; };
    ctx.programFolder = bin.string();
    TViewerLaunchReceiver receiver(ctx);
    // The project comes from the context's projectFile callback; the text in the message has no
    // influence on what is started.
    sendDadoVuruOpenMsg("ignored", 0, 3, nullptr);
    // The viewer runs as a separate process, so the test polls for its record, at most 100 times
    // 50 ms, which is about 5 seconds.
    for (int i = 0; i < 100 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(record));
    EXPECT_EQ(test::readFileBytes(record), "[" + project + "]\n");
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

TEST(DirectoryInfoWindow, RowsAndHeightFollowWhatExists)
{
    const TDirectoryInfo bare = buildDirectoryInfo("/opt/bin", "/data", "lamvxo.ini", "", false);
    // Without a database name and an example folder the window loses 96 of its 270 units and ends
    // at 174, with two rows left. Giving both brings back three rows and the full height.
    EXPECT_EQ(bare.height, 270 - 32 - 64);
    ASSERT_EQ(bare.rows.size(), 2u);
    EXPECT_EQ(bare.rows[1].value, "/data/lamvxo.ini");
    const TDirectoryInfo full = buildDirectoryInfo("/opt/bin", "/data", "lamvxo.ini", "db", true);
    EXPECT_EQ(full.height, 270);
    ASSERT_EQ(full.rows.size(), 5u);
    EXPECT_EQ(full.rows[3].top, 100);
    EXPECT_EQ(full.rows[4].value, "/data/example");

    TDirectoryInfoWindow window(
        buildDirectoryInfo("/opt/lamivex/bin", "/home/u/.local/share/Lamivex", "lamvxo.ini", "", true));
    window.show();
    const QImage img = test::grabScreenshot(window, "directory_info_window");
    EXPECT_EQ(img.width(), 600);
    EXPECT_GT(test::distinctColours(img), 3);
}

} // namespace
} // namespace lamivex
