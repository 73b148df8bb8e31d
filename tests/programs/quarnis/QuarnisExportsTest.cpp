// Saving and exporting from Quarnis's windows as a user does: the program's
// own file dialogs are shown (test mode is left while they run), a name is
// typed without extension, a file kind is chosen, and the written file is
// checked by its first bytes, its extension and its size.

#include "QuarnisTestSupport.h"
#include "app/modules/FlowControl.h"
#include "app/startup/qt/ResultNavigationBar.h"
#include "core/base/CommandLine.h"
#include "modules/strelvo/qt/StrelvoModuleForm.h"
#include "modules/strelvo/qt/StrelvoModuleWindow.h"
#include "modules/strelvo/qt/StrelvoResultsWindow.h"
#include "programs/quarnis/pages/QuarnisAnimation.h"
#include "programs/quarnis/pages/QuarnisPages.h"
#include "support/FileDialogDriver.h"
#include "support/TestSupport.h"
#include "views/animation/qt/AnimationPanelForm.h"
#include "views/fieldplot/VideoExport.h"
#include "views/fieldplot/VideoTestSupport.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/fieldplot/qt/GraphVideoExport.h"
#include "views/graphs/qt/CompareGraphForm.h"
#include "views/graphs/qt/PixelDimForm.h"
#include "views/graphs/qt/SaveGraphForm.h"
#include "views/results/qt/LineGraphForm.h"
#include "views/results/qt/Multi3DGraphForm.h"
#include "views/results/qt/SurfaceViewForm.h"
#include "views/results/qt/ValueBrowserForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// The kind of a written file, told by its first bytes.
std::string fileKind(const fs::path& aFile)
{
    // A file that was never written gets a word of its own, so a failed comparison tells it apart
    // from a file of the wrong kind.
    if (!fs::exists(aFile))
        return "missing";
    const std::string b = test::readFileBytes(aFile);
    // rfind with position 0 can match only at the very start, so each of these tests is a prefix
    // test and does not search the whole file.
    if (b.rfind("\x89PNG", 0) == 0)
        return "png";
    if (b.rfind("\xFF\xD8\xFF", 0) == 0)
        return "jpeg";
    if (b.rfind("BM", 0) == 0)
        return "bmp";
    if (b.rfind("%PDF", 0) == 0)
        return "pdf";
    // An EMF header carries its signature at byte 40, not at the front. The size is tested first
    // because substr throws when its start lies past the end of the string.
    if (b.size() > 44 && b.substr(40, 4) == " EMF")
        return "emf";
    // RIFF is a container shared with other formats such as WAV. Bytes 4 to 7 hold a length, so
    // the form type that makes it an AVI is read from byte 8.
    if (b.size() > 12 && b.rfind("RIFF", 0) == 0 && b.substr(8, 4) == "AVI ")
        return "avi";
    // Reached by whatever has none of the signatures above, an empty file included. "text"
    // therefore says only that no known kind matched, and tests that need more look at the content
    // too.
    return "text";
}

QSize pictureSize(const fs::path& aFile)
{
    // Gives the size in pixels. A file the reader cannot make out gives an invalid QSize, for
    // which isEmpty() is true; the compare graph test relies on that.
    return QImageReader(QString::fromStdString(aFile.string())).size();
}

// The program's dialogs are shown while this lives.
struct DialogsShown {
    // Swaps the whole parameter list for an empty one, and the destructor sets "testmode" as the
    // only parameter whatever stood there before. Declared as a local in a test, it ends before
    // the fixture is torn down, so the program closes in test mode again.
    DialogsShown() { setCommandLineParams(std::vector<std::string>{}); }
    ~DialogsShown() { setCommandLineParams(std::vector<std::string>{"testmode"}); }
};

// Visibility is part of the test because a closed dialog can stay alive among the top level
// widgets. The first match is returned, or null while none is shown.
template <class T> T* shownDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Runs aAnswer on the next shown dialog of type T, from the event loop.
template <class T> void answerNext(std::function<void(T&)> aAnswer)
{
    // The opening click does not return before its dialog is closed, so the answer has to come
    // from a timer that fires in the dialog's own event loop. Call this before the click. The
    // counter is shared because the lambda holds its captures as constant copies.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        T* d = shownDialog<T>();
        // Polls every 10 ms. The 1000th miss, after about 10 s, falls through with d null: the
        // timer ends and aAnswer is not called, which callers notice by a flag the answer would
        // have set.
        if (!d && ++*tries < 1000)
            return;
        // Stopped before the answer runs, because the answer may open file dialogs with event
        // loops of their own. A timer still ticking there would find the same dialog and answer it
        // a second time. It is deleted later since it is still sending its signal here.
        timer->stop();
        timer->deleteLater();
        if (d)
            aAnswer(*d);
    });
    timer->start();
}

// Goes over all widgets and not just the visible ones, so a dialog that was closed but not deleted
// still counts.
int fileDialogCount()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        n += qobject_cast<QFileDialog*>(w) != nullptr;
    return n;
}

struct QuarnisExports : ::testing::Test, test::QuarnisInTestMode {
    QString out() const { return QString::fromStdString((dir / "out").string()); }
    void SetUp() override
    {
        // The dialogs are told to save into this folder, so it has to exist before any test opens
        // one.
        fs::create_directories(dir / "out");
        examples::TExampleSetup setup;
        setup.grid = {21, 21, 11};
        project = dir / "hertz.qvp";
        examples::writeHertzProject(project, setup);
        window->resize(1280, 900);
        window->show();
        open(project);
        QApplication::processEvents();
    }
    // Changes the page through the navigation bar. The ASSERT leaves only this helper: with a
    // disabled button the test is marked as failed, yet its body goes on with the former page
    // still shown.
    void showView(int aView)
    {
        TResultNavigationBar* bar = window->navigationBar();
        ASSERT_TRUE(bar->button(aView)->isEnabled());
        QTest::mouseClick(bar->button(aView), Qt::LeftButton);
        QApplication::processEvents();
    }
    fs::path written(const std::string& aName) const { return dir / "out" / aName; }
    // Set in SetUp. The Strelvo test also reads its bytes as the base of a second project.
    fs::path project;
};

TEST_F(QuarnisExports, The2DGraphsPicturesTakeTheChosenKindAndTypedNames)
{
    showView(rvGraph2D);
    GraphComplete* page = quarnisFieldPlotPage(*window);
    ASSERT_NE(page, nullptr);
    DialogsShown shown;
    bool answered = false;
    // Captures by reference, which holds only because the click on the save button further down
    // returns after the form is closed. The flag is set first, so it tells that the form came up,
    // not that each step in it passed.
    answerNext<TSaveGraphForm>([&](TSaveGraphForm& d) {
        answered = true;
        ASSERT_EQ(d.logic().rowCount(), 4);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is emitted by hand to have the form react.
        d.dpiComboBox()->setCurrentIndex(0); // 96 dpi: 16 cm = 605 px
        emit d.dpiComboBox()->activated(0);
        // "all graphs" through "browse" as PNG, the name typed bare.
        test::answerNextFileDialog(test::typedAnswer(out(), "allgraphs", "PNG (*.png)"));
        // The answer is installed before the click that needs it. The steps after the click count
        // on the chosen name being in the row already.
        d.row(0).fileNameBtn2->click();
        // The density plot as BMP; the lower graph left out.
        test::answerNextFileDialog(test::typedAnswer(out(), "density", "BMP (*.bmp)"));
        d.row(1).fileNameBtn2->click();
        if (d.row(3).cb->isChecked())
            d.row(3).cb->click();
        // The upper graph's name: chosen, then mended by typing in its field.
        test::answerNextFileDialog(test::typedAnswer(out(), "upper.png"));
        d.row(2).fileNameBtn2->click();
        QLineEdit* name = d.row(2).fileNameEdit;
        ASSERT_TRUE(name->isVisible());
        // Selecting all first makes the typed text replace the chosen name; otherwise the keys
        // would be added to it.
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QString::fromStdString(written("typed").string()));
        EXPECT_EQ(d.logic().row(2).fileName, written("typed").string());
        ASSERT_TRUE(d.okButton()->isEnabled());
        d.okButton()->click();
    });
    // Has to exist before the click, since saving runs inside it and the errors are recorded on
    // the way.
    test::RecordErrors errors;
    QTest::mouseClick(page->saveGraphButton(), Qt::LeftButton);
    ASSERT_TRUE(answered);
    EXPECT_TRUE(errors.numbers.empty()) << (errors.texts.empty() ? "" : errors.texts[0]);
    EXPECT_EQ(fileKind(written("allgraphs.png")), "png");
    EXPECT_EQ(fileKind(written("density.bmp")), "bmp");
    // A name typed without extension takes the default kind's.
    EXPECT_EQ(fileKind(written("typed.jpg")), "jpeg");
    // The name chosen first was replaced before OK, so no file may be left under it.
    EXPECT_FALSE(fs::exists(written("upper.png")));
    // 16 cm / 2.54 cm per inch * 96 dpi = 604.7, rounded to 605.
    EXPECT_EQ(pictureSize(written("allgraphs.png")).width(), 605);
    // The density plot keeps the aspect the page shows.
    const QSize plot = pictureSize(written("density.bmp"));
    // The shown height is the plot view's plus 20 px. A view of 600 x 480 gives 600 / 500 = 1.2,
    // and a picture between 1.19 and 1.21 passes, whatever its size in pixels.
    const QSize screen(page->plotView()->width(), page->plotView()->height() + 20);
    EXPECT_NEAR(double(plot.width()) / plot.height(), double(screen.width()) / screen.height(), 0.01);
}

// The Strelvo results' field plot, saved as its only part, keeps the
// landscape aspect the window shows.
TEST_F(QuarnisExports, TheStrelvoResultsPictureKeepsTheShownAspect)
{
    std::string text = test::readFileBytes(project);
    // The line break keeps the fixture's first line from being joined to the project's last one,
    // which may lack its own.
    text += "\n" + test::readFileBytes(test::fixturePath("modules/strelvo/op_result.ini"));
    const fs::path withResults = dir / "results.qvp";
    test::writeFileBytes(withResults, text);
    openInModule(withResults);
    TActiveModuleHandler* handler = getFlowControl()->getModuleHandler();
    // No handler, no module, or a module of another type all end as a null pointer here, so the
    // ASSERT below covers the three cases.
    auto* strelvo =
        handler ? dynamic_cast<TStrelvoModuleWithForm*>(handler->getModule(kStrelvoModuleId).get()) : nullptr;
    ASSERT_NE(strelvo, nullptr);
    strelvo->form().button(kStrelvoResultButton)->click();
    QApplication::processEvents();
    GraphComplete* graph = strelvo->resultGraph();
    ASSERT_NE(graph, nullptr);
    DialogsShown shown;
    bool answered = false;
    answerNext<TSaveGraphForm>([&](TSaveGraphForm& d) {
        answered = true;
        d.dpiComboBox()->setCurrentIndex(0);
        emit d.dpiComboBox()->activated(0);
        test::answerNextFileDialog(test::typedAnswer(out(), "strelvo", "PNG (*.png)"));
        d.row(0).fileNameBtn2->click();
        d.okButton()->click();
    });
    QTest::mouseClick(graph->saveGraphButton(), Qt::LeftButton);
    ASSERT_TRUE(answered);
    ASSERT_EQ(fileKind(written("strelvo.png")), "png");
    const QSize picture = pictureSize(written("strelvo.png"));
    const QSize screen(graph->plotView()->width(), graph->plotView()->height() + 20);
    // Checked on its own: the ratio below only ties the picture to the window and would also pass
    // if both were upright.
    EXPECT_GT(picture.width(), picture.height());
    EXPECT_NEAR(double(picture.width()) / picture.height(), double(screen.width()) / screen.height(), 0.01);
    window->logic().closeModule();
}

TEST_F(QuarnisExports, The3DGraphSavesTheChosenKind)
{
    showView(rvGraph3D);
    TMulti3DGraphForm* page = quarnisGraph3DPage(*window);
    ASSERT_NE(page, nullptr);
    TSurfaceViewForm* surface = page->surfaceView();
    // A plane is chosen and drawn first, so there is a plot to save and to compare the picture's
    // size with.
    surface->planeButton(TFieldPlane::xz)->click();
    surface->draw();
    auto* save = surface->findChild<QToolButton*>("SaveGraphButton");
    ASSERT_NE(save, nullptr);
    const std::pair<const char*, const char*> kinds[] = {
        {"JPEG (.jpg) (*.jpg)", "jpeg"},
        {"Windows Bitmap (.bmp) (*.bmp)", "bmp"},
        {"Portable Network Graphic (.png) (*.png)", "png"},
    };
    for (const auto& [kind, wanted] : kinds) {
        SCOPED_TRACE(kind);
        const std::string k = wanted;
        // The kind is part of the name, as in g3d_jpeg.jpg or g3d_bmp.bmp, so each round waits for
        // a file of its own and one from an earlier round cannot end the wait.
        const fs::path file = written("g3d_" + k + (k == "jpeg" ? ".jpg" : "." + k));
        auto seen = test::answerNextFileDialog(
            test::typedAnswer(out(), QString::fromStdString("g3d_" + k), QString(kind)));
        save->click();
        ASSERT_TRUE(test::waitUntil([&file] { return fs::exists(file); }));
        EXPECT_EQ(fileKind(file), k);
        // The plot's own bitmap is the measure, so the test holds no fixed pixel size and follows
        // the window's layout.
        EXPECT_EQ(pictureSize(file), surface->plot().getPlotAsBitmap(true).size());
        EXPECT_EQ(seen->kinds.size(), 3);
    }
}

TEST_F(QuarnisExports, TheValueBrowsersChosenFilterDecidesTheFormat)
{
    showView(rvValueBrowser);
    TValueBrowserForm* browser = quarnisValueBrowserPage(*window);
    ASSERT_NE(browser, nullptr);
    auto* save = browser->findChild<QWidget*>("SaveButtonImage");
    ASSERT_NE(save, nullptr);
    // No kind is given in this answer, so the dialog's preset one applies and the bare name has to
    // become table.csv.
    auto seen = test::answerNextFileDialog(test::typedAnswer(out(), "table"));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&] { return fs::exists(written("table.csv")); }));
    EXPECT_EQ(seen->kinds, (QStringList{"character separated values (*.csv)", "mathematica (*.mth *.xyz)"}));
    EXPECT_FALSE(fs::exists(written("table.mth")));
    const std::string csv = test::readFileBytes(written("table.csv"));
    EXPECT_EQ(fileKind(written("table.csv")), "text");
    // A header line and one line per table row, each cell ended by ";".
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), browser->table()->model()->rowCount() + 2);

    // One choice writes two files: the wait is for list.mth, and the values are then read from
    // list.xyz beside it.
    test::answerNextFileDialog(test::typedAnswer(out(), "list", "mathematica (*.mth *.xyz)"));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&] { return fs::exists(written("list.mth")); }));
    EXPECT_EQ(test::readFileBytes(written("list.xyz")).rfind("List(", 0), 0u);
    EXPECT_FALSE(fs::exists(written("list.csv")));
}

TEST_F(QuarnisExports, TheLineGraphsCurveAndTheCompareGraphsPictures)
{
    showView(rvLineGraph);
    TLineGraphForm* line = quarnisLineGraphPage(*window);
    ASSERT_NE(line, nullptr);
    auto* saveCurve = line->findChild<QWidget*>("saveCurveImage");
    ASSERT_NE(saveCurve, nullptr);
    test::answerNextFileDialog(test::typedAnswer(out(), "curve"));
    QTest::mouseClick(saveCurve, Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&] { return fs::exists(written("curve.txt")); }));
    EXPECT_EQ(fileKind(written("curve.txt")), "text");
    // Puts the line graph's curve on the compare graph, whose pictures the rest of the test saves.
    ASSERT_TRUE(line->addToCompareGraph());

    showView(rvCompare);
    auto* compare = window->findChild<TCompareGraphForm*>("ComparePage");
    ASSERT_NE(compare, nullptr);
    auto* save = compare->findChild<QToolButton*>("SaveGraphButton");
    ASSERT_NE(save, nullptr);
    DialogsShown shown;
    const std::pair<const char*, const char*> kinds[] = {{"PNG (*.png)", "png"},    {"JPG (*.jpg)", "jpeg"},
                                                         {"JPEG (*.jpeg)", "jpeg"}, {"BMP (*.bmp)", "bmp"},
                                                         {"PDF (*.pdf)", "pdf"},    {"EMF (*.emf)", "emf"}};
    for (const auto& [kind, wanted] : kinds) {
        SCOPED_TRACE(kind);
        const QString k = kind;
        // Takes the extension out of the filter text. In "PNG (*.png)" the "*." is at 5, mid(6)
        // gives ".png)" and chopped(1) drops the bracket, leaving ".png". JPG and JPEG so end in
        // two files of the same kind.
        const std::string ext = k.mid(k.indexOf("*.") + 1).chopped(1).toStdString();
        // Two dialogs can follow one click, so both answers are set up before it. The file is
        // checked right after the click without waiting.
        test::answerNextFileDialog(test::typedAnswer(out(), "compare", k));
        // The picture's size as the graph shows it.
        answerNext<TPixelDim>([](TPixelDim& d) { d.okButton()->click(); });
        save->click();
        EXPECT_EQ(fileKind(written("compare" + ext)), wanted);
        // Only the four pixel formats are measured; PDF and EMF are judged by their signature
        // alone.
        if (std::string(wanted) != "pdf" && std::string(wanted) != "emf") {
            EXPECT_FALSE(pictureSize(written("compare" + ext)).isEmpty());
        }
    }
}

TEST_F(QuarnisExports, The2DAnimationsVideoButtonsWriteTheAvisTheyPromise)
{
    TAnimationPanelForm* panel = quarnisAnimationPanel(*window);
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->radio2D(), Qt::LeftButton);
    showView(rvAnimation);
    GraphComplete* plot = panel->graph2D();
    ASSERT_NE(plot, nullptr);
    GraphVideoExport& video = plot->videoExport();
    // Both buttons are offered as the panel shows its 2D view.
    for (QToolButton* b : {video.saveAniButton(), video.saveAniWindowButton()}) {
        EXPECT_TRUE(b->isVisibleTo(plot));
        EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_EQ(video.saveAniButton()->toolTip(), "save animation to file");
    EXPECT_EQ(video.saveAniWindowButton()->toolTip(), "save complete window as animation to file");
    // The skip stands after the button checks, so these still run on a machine without ffprobe.
    if (!test::haveFfprobe())
        GTEST_SKIP() << "ffprobe is not installed";
    DialogsShown shown;
    // The number of frames each video has to hold. With zero steps there would be nothing to
    // record, hence the ASSERT.
    const int steps = panel->player().size();
    ASSERT_GT(steps, 0);
    for (bool windowMode : {false, true}) {
        SCOPED_TRACE(windowMode ? "window" : "page");
        const std::string name = windowMode ? "window" : "page";
        test::TFileDialogAnswer answer = test::typedAnswer(out(), QString::fromStdString(name));
        // Longer than a progress window made with the dialog would wait
        // before it shows itself.
        answer.waitMs = windowMode ? 0 : 4500;
        auto seen = test::answerNextFileDialog(answer);
        (windowMode ? video.saveAniWindowButton() : video.saveAniButton())->click();
        ASSERT_TRUE(seen->found);
        EXPECT_TRUE(seen->tookInput);
        EXPECT_EQ(seen->title, "save video");
        const fs::path avi = written(name + ".avi");
        ASSERT_EQ(fileKind(avi), "avi");
        const auto probe = test::probeVideo(avi);
        // ffprobe's values are kept as text, so the numbers are turned into strings for the
        // comparison. One frame is expected per animation step.
        EXPECT_EQ(probe.at("nb_read_frames"), std::to_string(steps));
        const TVideoFrameSize promised =
            windowMode ? video.animationWindowSize() : pageModeFrameSize(video.pageGeometry());
        EXPECT_EQ(probe.at("width"), std::to_string(promised.width));
        EXPECT_EQ(probe.at("height"), std::to_string(promised.height));
    }
}

TEST_F(QuarnisExports, EveryFileDialogIsFreedAfterUse)
{
    TAnimationPanelForm* panel = quarnisAnimationPanel(*window);
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->radio2D(), Qt::LeftButton);
    showView(rvAnimation);
    GraphVideoExport& video = panel->graph2D()->videoExport();
    // The value browser is left as the shown page because its button gets a real mouse click. The
    // video button is pressed with click(), which works on a hidden button as long as it is
    // enabled.
    showView(rvValueBrowser);
    auto* table = quarnisValueBrowserPage(*window)->findChild<QWidget*>("SaveButtonImage");
    // Counted once both pages have been shown, so dialogs that exist by then belong to the base
    // and only those left over by the loop make a difference.
    const int before = fileDialogCount();
    DialogsShown shown;
    for (int i = 0; i < 50; ++i) {
        auto seen = test::answerNextFileDialog(test::cancelAnswer());
        // Odd rounds cancel the video dialog and even ones the table's, 25 each. A dialog leaked
        // per use would thus show up clearly in the count.
        if (i % 2) {
            video.saveAniButton()->click();
        } else {
            QTest::mouseClick(table, Qt::LeftButton);
            ASSERT_TRUE(test::waitUntil([&] { return seen->found; }));
        }
        ASSERT_TRUE(seen->found) << i;
    }
    // processEvents does not carry out deleteLater when called outside a running event loop, so
    // these events are sent explicitly. The second call catches deletions queued while the events
    // in between were handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fileDialogCount(), before);
    EXPECT_FALSE(fs::exists(written("page.avi")));
}

} // namespace
} // namespace lamivex
