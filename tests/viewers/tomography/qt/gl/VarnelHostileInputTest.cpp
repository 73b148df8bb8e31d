// Varnel on damaged and odd projects: each damaged one gives its numbered
// message and opens no view; planes, single points and infinite values are
// shown or named, and a long thin field stays quick to draw.

#include "GlTestSupport.h"

#include "../../TomographyTestFields.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "viewers/tomography/qt/VarnelStartForm.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>

#include <iostream>
#include <limits>

namespace lamivex {
namespace {

using namespace test;
using namespace std::string_literals;

// A start form whose numbered messages are collected in errors. With aRecord false no reporter is
// set, and the form shows its own message box.
struct Started {
    VarnelStartForm start;
    std::vector<std::pair<int, QString>> errors;
    explicit Started(bool aRecord = true)
    {
        if (aRecord)
            start.setViewSetup([this](TomographyViewForm& v) {
                v.setErrorReporter([this](int n, const QString& t) { errors.emplace_back(n, t); });
            });
    }
    // A view may exist without being shown, so both are asked.
    bool viewOpened() { return start.view() && start.view()->isVisible(); }
};

// Writes a description with a grid of xn by yn by zn points and no animation steps, then fills the
// field and saves its values beside it as aName.rdat. Returns the path of the .qvp file.
std::filesystem::path fieldProject(const std::filesystem::path& aDir, const std::string& aName, int xn,
                                   int yn, int zn)
{
    const auto project = aDir / (aName + ".qvp");
    writeText(project, "[calculation]\nx1=-2\nx2=2\nxn=" + std::to_string(xn) +
                           "\ny1=-2\ny2=2\nyn=" + std::to_string(yn) +
                           "\nz1=0\nz2=2\nzn=" + std::to_string(zn) + "\n[animation]\nanimationsteps=0\n");
    TQVFieldWithFileAcces f;
    // Reads the description just written, which gives the field its size; filling and saving rely
    // on that.
    f.initFieldFromFile(project.string(), kFieldDescriptionSection, kFieldAnimationSection);
    fillHertzLike(f);
    f.WriteValues(project.string(), true);
    return project;
}

TEST(VarnelDamagedProjects, EachGivesItsNumberNamingTheFileAndOpensNoView)
{
    TempDir dir;
    const auto good = fieldProject(dir.path(), "good", 12, 12, 12);
    // The sound value file serves most cases below, so that each of them is damaged in one place.
    const std::string values = readFileBytes(dir / "good.rdat");
    // The s suffix keeps the leading zero bytes: as a plain C string the text would end at the
    // first one and be empty. It is ten bytes long, which matches the division by 10 below.
    const std::string nan = "\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x7F"s;
    std::string nans;
    for (std::size_t i = 0; i < values.size() / 10; ++i)
        nans += nan;
    const std::string description = readFileBytes(good);
    // Returns a changed copy of the description. aLine must occur in it, as replace throws when
    // find has found nothing.
    auto replaced = [&](const std::string& aLine, const std::string& aBy) {
        std::string t = description;
        t.replace(t.find(aLine), aLine.size(), aBy);
        return t;
    };
    struct Case {
        const char* name;
        std::string description;
        std::string values; // empty: no value file
        int message;
        const char* named; // the file the message names
    };
    // A damaged description may still be reported against the value file: the first four cases
    // name .rdat with 706, while a bound that is not a number names .qvp with 609.
    const Case cases[] = {
        {"no calculation section", "[animation]\nanimationsteps=0\n", values, 706, ".rdat"},
        {"random bytes", "\x93\xF1\x02=\xAA\n\x7F]\xC3", values, 706, ".rdat"},
        {"NUL bytes", std::string(64, '\0'), values, 706, ".rdat"},
        {"unreadable xn", replaced("xn=12", "xn=twelve"), values, 706, ".rdat"},
        {"NaN bound", replaced("x1=-2", "x1=nan"), values, 609, ".qvp"},
        {"only NaN values", description, nans, 707, ".rdat"},
        {"no value file", description, "", 701, ".qvp"},
        {"short value file", description, values.substr(0, 100), 705, ".rdat"},
    };
    int i = 0;
    for (const Case& c : cases) {
        // A new name for every case. Under a shared name the case without a value file would find
        // the one left by the case before it.
        const std::string name = "p" + std::to_string(i++);
        writeText(dir / (name + ".qvp"), c.description);
        if (!c.values.empty())
            writeText(dir / (name + ".rdat"), c.values);
        // A new form as well, so that the count of one message belongs to this case alone.
        Started s;
        s.start.openProjectAndView(QString::fromStdString((dir / (name + ".qvp")).string()));
        ASSERT_EQ(s.errors.size(), 1u) << c.name;
        EXPECT_EQ(s.errors[0].first, c.message) << c.name;
        EXPECT_TRUE(s.errors[0].second.contains(QString::fromStdString(name + c.named))) << c.name;
        EXPECT_FALSE(s.viewOpened()) << c.name;
        EXPECT_TRUE(s.start.statusLabel()->text().startsWith("no view opened")) << c.name;
    }
}

TEST(VarnelDamagedProjects, AFileNameThatIsNoUtf8IsOpenedByItsBytes)
{
    TempDir dir;
    // Goes in as bytes through openProjectPath. QString::fromStdString would replace the invalid
    // byte, and the path would no longer name this file.
    const auto project = fieldProject(dir.path(), "caf\xE9", 6, 6, 6); // Latin-1, no valid UTF-8
    Started s;
    s.start.openProjectPath(project.string());
    EXPECT_TRUE(s.errors.empty());
    EXPECT_TRUE(s.viewOpened());
    EXPECT_EQ(s.start.statusLabel()->text(), "view opened");
}

TEST(VarnelDamagedProjects, TheMessageBoxShowsTheTableTextAndTheNameAsPlainText)
{
    TempDir dir;
    // Markup in the file name, and no value file beside it, so that opening fails with a message
    // that has to show this name.
    const auto project = dir / "<h1><u>BIG.qvp";
    writeText(project, "[calculation]\nxn=2\nyn=2\nzn=2\n");
    // No reporter, so that the real message box appears.
    Started s(false);
    s.start.show();
    s.start.openProjectAndView(QString::fromStdString(project.string()));
    EXPECT_FALSE(s.viewOpened());
    QMessageBox* box = nullptr;
    // The box is not reachable from the form here, so it is looked up among the top level windows.
    // This works because opening returns while the box is still up.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
            box = b;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_TRUE(box->text().startsWith("Error 701: No data file found (.dat, .zdat or .rdat)\n"))
        << box->text().toStdString();
    EXPECT_TRUE(box->text().endsWith("<h1><u>BIG.qvp")) << box->text().toStdString();
    grabScreenshot(*box, "varnel_message_box");
    // Closed by hand, as nobody is there to answer it.
    box->close();
}

TEST(VarnelOddFields, APlaneFacesTheCameraVisiblyAndASinglePointIsNamed)
{
    TempDir dir;
    const auto plane = dir / examples::kHertzPlaneProject;
    examples::TExampleSetup setup;
    // One point in y makes the field a plane in x and z.
    setup.grid = {201, 1, 101};
    setup.steps = 1;
    examples::writeHertzProject(plane, setup);
    Started s;
    s.start.openProjectAndView(QString::fromStdString(plane.string()));
    ASSERT_TRUE(s.viewOpened());
    EXPECT_TRUE(s.errors.empty());
    TomographyViewForm& v = *s.start.view();
    // A full volume opens with the Front preset, from which this plane would be seen edge on. The
    // camera has to choose Right, at (0, 0, 45), instead.
    EXPECT_EQ(v.findChild<QComboBox*>("viewComboBox")->currentText(), "Right");
    EXPECT_EQ(v.volumeView().cameraPosition(), (Vec3{0, 0, 45}));
    if (!showAndCheckGl(v.volumeView(), v.volumeView().width(), v.volumeView().height()))
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    v.resize(1116, 720);
    QTest::qWait(50);
    grabScreenshot(v, "varnel_xz_plane");
    const QImage img = v.volumeView().grabFramebuffer();
    // Seen face on: the plane covers a good part of the view, in colour.
    EXPECT_LT(backgroundShare(img), 0.9);
    // A gray picture would give about 0, so this shows that the colour scale was applied.
    EXPECT_GT(maxSaturation(img), 120);

    const auto point = fieldProject(dir.path(), "point", 1, 1, 1);
    s.start.openProjectAndView(QString::fromStdString(point.string()));
    // The list was empty after the plane, so the one entry comes from the single point.
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0].first, 708);
    EXPECT_TRUE(s.errors[0].second.endsWith("point.qvp"));
}

TEST(VarnelOddFields, AnInfiniteValueIsLeftOutOfTheScaleAndCounted)
{
    TempDir dir;
    const auto project = fieldProject(dir.path(), "inf", 12, 12, 12);
    {
        // The inner block ends this field's life before the form opens the files it has written.
        TQVFieldWithFileAcces f;
        ASSERT_TRUE(f.initFieldFromFile(project.string(), kFieldDescriptionSection, kFieldAnimationSection));
        ASSERT_TRUE(f.loadFieldFromFile(project.string(), true, {}));
        // One value of the 1728 points, in the component that the view shows at first; the count
        // of 1 in the note and in the message rests on this.
        f.setValue(1, 1, 1, 0, kVonMises, std::numeric_limits<double>::infinity());
        f.WriteValues(project.string(), true);
    }
    Started s;
    s.start.openProjectAndView(QString::fromStdString(project.string()));
    ASSERT_TRUE(s.viewOpened());
    TomographyViewForm& v = *s.start.view();
    EXPECT_EQ(v.volumeNote().toStdString(),
              "1 value is not finite (NaN or infinity) and left out of the colour scale");
    // Told once by its number, naming the file and the component; the view opens all the same.
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0].first, 714);
    // The message starts with the full path and ends with the number of values left out.
    EXPECT_TRUE(s.errors[0].second.startsWith(QString::fromStdString(project.string() + ": ")))
        << s.errors[0].second.toStdString();
    EXPECT_TRUE(s.errors[0].second.endsWith(": 1")) << s.errors[0].second.toStdString();
    if (!showAndCheckGl(v.volumeView(), v.volumeView().width(), v.volumeView().height()))
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    // The remaining finite values must still give a visible volume.
    EXPECT_LT(backgroundShare(v.volumeView().grabFramebuffer()), 0.95);
}

TEST(VarnelOddFields, ALongThinFieldIsDrawnInBoundedTime)
{
    TempDir dir;
    const auto project = fieldProject(dir.path(), "long", 3000, 2, 2);
    Started s;
    s.start.openProjectAndView(QString::fromStdString(project.string()));
    ASSERT_TRUE(s.viewOpened());
    TomographyViewForm& v = *s.start.view();
    if (!showAndCheckGl(v.volumeView(), v.volumeView().width(), v.volumeView().height()))
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    v.resize(1116, 720);
    QTest::qWait(50);
    // Every ray along the 3000 points: the worst view of this field.
    v.volumeView().setCameraPosition(cameraPresetPosition(4, 45));
    QElapsedTimer t;
    // Started right before the frame, so that loading the project and the first frames are not
    // measured.
    t.start();
    const QImage img = v.volumeView().grabFramebuffer();
    const qint64 ms = t.elapsed();
    EXPECT_LT(ms, 4000);
    // Without this an empty picture would pass as a quick one.
    EXPECT_LT(backgroundShare(img), 0.99);
    std::cout << "3000 x 2 x 2 frame along x: " << ms << " ms\n";
}

} // namespace
} // namespace lamivex
