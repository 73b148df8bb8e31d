/*
 * Drives the start form and the view form as a user would, through named child widgets and the
 * click methods, and compares the boxes with the state of the volume view behind them. Opened
 * holds a temporary project folder, the start form and replacements for the message and file
 * dialogs, so that nothing waits for a person. Most checks need no OpenGL; those on pictures come
 * last in their test, behind a skip. Timers for play and demos are followed by polling with a
 * limit.
 */
#include "GlTestSupport.h"

#include "../../TomographyTestFields.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "viewers/tomography/qt/VarnelStartForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace lamivex {
namespace {

using namespace test;

// Finds a widget by object name. A missing one is recorded as a failure under its name, but the
// test goes on and the caller receives null.
template <class T> T* child(QWidget& w, const char* aName)
{
    T* c = w.findChild<T*>(aName);
    EXPECT_NE(c, nullptr) << aName;
    return c;
}

double box(QWidget& w, const char* aName)
{
    return child<QDoubleSpinBox>(w, aName)->value();
}

// The folder is declared first and so destroyed last, after the start form that works with its
// files. The callbacks hold this object's address, so it must not be moved or copied once open()
// has run.
struct Opened {
    TempDir dir;
    VarnelStartForm start;
    std::vector<std::pair<int, QString>> errors;
    QString savePath;

    TomographyViewForm& open(const std::filesystem::path& aProject)
    {
        // Set before the project is opened, so that messages raised while opening are recorded
        // too.
        start.setViewSetup([this](TomographyViewForm& v) {
            v.setErrorReporter([this](int n, const QString& t) { errors.emplace_back(n, t); });
            // Both choosers read savePath when they are called. A test sets it before each save or
            // load, and an empty one stands for a cancelled dialog.
            v.setSaveFileChooser([this](const QString&, const QString&, const QString&) { return savePath; });
            v.setOpenFileChooser([this](const QString&, const QString&, const QString&) { return savePath; });
            v.setDemoTiming(1, 1);
        });
        start.openProjectAndView(QString::fromStdString(aProject.string()));
        // For projects that open: the view is dereferenced without a check.
        return *start.view();
    }
};

TEST(VarnelStartForm, WithoutAProjectOnlyLoadingIsOfferedAndAMissingFileIsNamed)
{
    VarnelStartForm start;
    start.show();
    EXPECT_EQ(start.windowTitle(), "DadoVuru Starter");
    EXPECT_FALSE(start.statusLabel()->isVisible());
    EXPECT_EQ(start.findChildren<QPushButton*>().size(), 1);
    EXPECT_EQ(start.findChild<QPushButton*>("Button1")->text(), "load project");
    const QImage idle = grabScreenshot(start, "varnel_start");
    EXPECT_GT(distinctColours(idle), 3);

    // A cancelled dialog changes nothing.
    start.setOpenFileChooser([](const QString&, const QString&, const QString&) { return QString(); });
    // The chooser returns an empty string, which must leave the label hidden and create no view.
    start.loadProjectClick();
    EXPECT_FALSE(start.statusLabel()->isVisible());
    EXPECT_EQ(start.view(), nullptr);

    // The start form itself reports a missing file, in its status label. The markup in the name
    // must come out letter for letter, which needs the plain text format as well as the unchanged
    // text.
    start.openProjectAndView("missing <b>x</b>.qvp");
    EXPECT_TRUE(start.statusLabel()->isVisible());
    EXPECT_EQ(start.statusLabel()->text(), "file not found: missing <b>x</b>.qvp");
    EXPECT_EQ(start.statusLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(start.view(), nullptr);
    grabScreenshot(start, "varnel_start_missing");
}

TEST(VarnelView, OpeningAProjectShowsTheVolumeWithTheDesignState)
{
    Opened o;
    const auto project = writeHertzProject(o.dir.path(), "hertz", 24, 5);
    TomographyViewForm& v = o.open(project);
    EXPECT_EQ(o.start.statusLabel()->text(), "view opened");
    EXPECT_TRUE(o.errors.empty());
    EXPECT_EQ(v.windowTitle(), "Varnel");
    auto* comps = child<QComboBox>(v, "fieldCompComboBox");
    // Counted from the field itself, so that the list and the field's components cannot drift
    // apart unnoticed.
    EXPECT_EQ(comps->count(), int(v.getStressField().getComponentShortNames().size()));
    EXPECT_EQ(comps->currentIndex(), 9);
    EXPECT_EQ(child<QComboBox>(v, "colorComboBox")->count(), 9);
    EXPECT_EQ(child<QComboBox>(v, "colorComboBox")->currentIndex(), 3);
    // The two arrays run in parallel: design[i] is the value expected in the box names[i], for
    // example 0.95 in rayStopNumberBox.
    const double design[] = {0.5, 1, 1, 1, 0.3, 0.25, 0.95};
    const char* names[] = {"colIntensNumberBox", "alphaColIntensNumberBox", "shadowIntensNumberBox",
                           "brightNumberBox",    "detailsNumberBox",        "isoSurfaceNumberBox",
                           "rayStopNumberBox"};
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(box(v, names[i]), design[i]) << names[i];
    // The "Front" preset at distance 45.
    EXPECT_DOUBLE_EQ(box(v, "NumberBox1"), 0.0); // 0.00001 shown with 3 decimals
    EXPECT_DOUBLE_EQ(box(v, "NumberBox2"), -45);
    EXPECT_DOUBLE_EQ(box(v, "NumberBox3"), 0);
    // The camera keeps the tiny x that the box rounds away, so it is compared here with its full
    // value.
    EXPECT_EQ(v.volumeView().cameraPosition(), (Vec3{0.00001, -45, 0}));
    EXPECT_EQ(v.volumeView().params().gamutMode, GamutMode::BySum);
    EXPECT_EQ(v.volumeView().volumeNx(), 24);
    EXPECT_FALSE(child<QGroupBox>(v, "GroupBox4")->isVisible());
    EXPECT_FALSE(child<QGroupBox>(v, "GroupBox5")->isVisible());
    EXPECT_FALSE(child<QPushButton>(v, "Button8")->isVisible());
    for (const char* g : {"GroupBox1", "GroupBox2", "GroupBox3"})
        EXPECT_TRUE(child<QGroupBox>(v, g)->isVisible()) << g;

    // Everything above holds without OpenGL and has been checked by now; the rest needs a rendered
    // picture.
    if (!showAndCheckGl(v.volumeView(), v.volumeView().width(), v.volumeView().height()))
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    v.resize(1116, 720);
    // Lets the event loop deliver the resize and lay out the controls before the picture is taken.
    QTest::qWait(50);
    const QImage shot = v.grab().toImage();
    QDir().mkpath(LAMIVEX_SCREENSHOT_DIR);
    shot.save(QString(LAMIVEX_SCREENSHOT_DIR) + "/varnel_view.png");
    const QImage volume = v.volumeView().grabFramebuffer();
    // Two limits: the volume must leave a margin around it, yet not be missing.
    EXPECT_GT(backgroundShare(volume), 0.3);
    EXPECT_LT(backgroundShare(volume), 0.99);
    EXPECT_GT(distinctColours(volume), 50);

    // The screenshot: a JPEG of the viewport's size.
    const QString jpg = QString::fromStdString((o.dir / "shot.jpg").string());
    // The name is given without an ending, while the file is then read as shot.jpg: saving has to
    // add the ending.
    o.savePath = QString::fromStdString((o.dir / "shot").string());
    v.askAndSaveScreenshot();
    QImageReader reader(jpg);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), volume.size());
}

TEST(VarnelView, SettingsBesideTheProjectAreAppliedAndTheMenuSavesThem)
{
    Opened o;
    const auto project = writeHertzProject(o.dir.path(), "hertz", 12, 1);
    // Found by its name beside hertz.qvp. It sets a single key of its own section; the second
    // section is there to show that saving keeps what it does not know.
    writeText(o.dir / "hertz.vuzovor", "[settings]\ndatato=20\n[other]\nkeep=1\n");
    TomographyViewForm& v = o.open(project);
    EXPECT_DOUBLE_EQ(box(v, "NumberBox5"), 20);
    EXPECT_DOUBLE_EQ(box(v, "NumberBox6"), 0);
    EXPECT_TRUE(v.cutLowValues());
    EXPECT_DOUBLE_EQ(v.volumeView().params().gamutIntensity, 0.75); // rendered at once
    // No key for this in the file, yet the value is 0.75, where a project opened without a
    // settings file shows 0.95 in its box.
    EXPECT_DOUBLE_EQ(v.volumeView().params().rayStop, 0.75);
    EXPECT_DOUBLE_EQ(box(v, "NumberBox4"), 45);
    // Without camera keys the camera stays at the preset, outside the box.
    EXPECT_EQ(v.volumeView().rotationAngles(), Vec3{});
    // x is exactly 0 here, unlike the 0.00001 of an opening without settings.
    EXPECT_EQ(v.volumeView().cameraPosition(), (Vec3{0, -45, 0}));

    // Change a few things and save through the menu into the same file.
    child<QDoubleSpinBox>(v, "NumberBox12")->setValue(80);
    // Set on the volume view and not through the boxes, so that the rotatey=20 found below must
    // come from the view's own state.
    v.volumeView().setRotationAngles({10, 20, 30});
    // Again without an ending, and aimed at the file that was loaded: new keys are written into it
    // while keep=1 stays.
    o.savePath = QString::fromStdString((o.dir / "hertz").string());
    v.saveSettings();
    const std::string text = readFileBytes(o.dir / "hertz.vuzovor");
    EXPECT_NE(text.find("keep=1"), std::string::npos);
    EXPECT_NE(text.find("datalimit=80"), std::string::npos);
    EXPECT_NE(text.find("rotatey=20"), std::string::npos);

    // Load from the menu: camera and rotation at once, the boxes show them.
    writeText(o.dir / "b.vuzovor", "[settings]\ncamerax=5\ncameray=6\ncameraz=-30\nstddist=500\n");
    o.savePath = QString::fromStdString((o.dir / "b.vuzovor").string());
    v.askAndLoadSettings();
    EXPECT_EQ(v.volumeView().cameraPosition(), (Vec3{5, 6, -30}));
    EXPECT_DOUBLE_EQ(box(v, "NumberBox3"), -30);
    // The file asks for a distance of 500, and the box ends at 400: a value beyond its range is
    // limited, not refused.
    EXPECT_DOUBLE_EQ(box(v, "NumberBox4"), 400);
}

TEST(VarnelView, ASecondProjectReusesTheViewAndCameraRotationModes)
{
    Opened o;
    const auto first = writeHertzProject(o.dir.path(), "first", 10, 1);
    const auto second = writeHertzProject(o.dir.path(), "second", 14, 2);
    // Kept as a pointer to compare with the view after the second project, which must be the same
    // object.
    TomographyViewForm* v = &o.open(first);

    // In rotation mode the three number boxes hold angles and not a camera position, and the list
    // of camera presets is switched off.
    child<QRadioButton>(*v, "rotationRadioButton")->click();
    EXPECT_FALSE(child<QComboBox>(*v, "viewComboBox")->isEnabled());
    const Vec3 camera = v->volumeView().cameraPosition();
    child<QDoubleSpinBox>(*v, "NumberBox1")->setValue(30);
    child<QDoubleSpinBox>(*v, "NumberBox2")->setValue(40);
    child<QDoubleSpinBox>(*v, "NumberBox3")->setValue(50);
    // The boxes take effect with this button. It must turn the volume and leave the camera where
    // it was.
    child<QPushButton>(*v, "Button1")->click();
    EXPECT_EQ(v->volumeView().rotationAngles(), (Vec3{30, 40, 50}));
    EXPECT_EQ(v->volumeView().cameraPosition(), camera);
    // Moved away from 9, so that the return to 9 after the second project shows a real reset.
    child<QComboBox>(*v, "fieldCompComboBox")->setCurrentIndex(2);

    o.start.openProjectAndView(QString::fromStdString(second.string()));
    EXPECT_EQ(o.start.view(), v);
    EXPECT_EQ(v->volumeView().rotationAngles(), Vec3{});
    EXPECT_EQ(child<QComboBox>(*v, "fieldCompComboBox")->currentIndex(), 9);
    EXPECT_EQ(v->volumeView().volumeNx(), 14);
    EXPECT_TRUE(child<QRadioButton>(*v, "cameraRadioButton")->isChecked());
    EXPECT_TRUE(child<QComboBox>(*v, "viewComboBox")->isEnabled());
}

TEST(VarnelView, FramesPlayWobbleAndDemos)
{
    Opened o;
    const auto project = writeHertzProject(o.dir.path(), "hertz", 8, 5);
    TomographyViewForm& v = o.open(project);
    auto* frame = child<QDoubleSpinBox>(v, "frameNumberBox");
    auto* colours = child<QComboBox>(v, "colorComboBox");
    // Moved away from 3 so that the step to the next frame can be seen to set it back.
    colours->setCurrentIndex(0);
    frame->setValue(4);
    const QString before = v.headline();
    v.nextFrameButtonClick();
    EXPECT_EQ(frame->value(), 5);
    EXPECT_EQ(colours->currentIndex(), 3);
    EXPECT_NE(v.headline(), before);
    // Past the last step: still shown, from the last step.
    v.nextFrameButtonClick();
    // The box goes one beyond the last step, 5.
    EXPECT_EQ(frame->value(), 6);

    // Play shows every frame 0 ... 5 and stops at the last one.
    child<QDoubleSpinBox>(v, "NumberBox13")->setValue(0); // interval 1 ms
    v.playClick();
    EXPECT_EQ(frame->value(), 0);
    EXPECT_TRUE(v.playing());
    // At most 200 waits of 10 ms, so a play that does not end fails the check below in about two
    // seconds and does not hang the run.
    for (int i = 0; i < 200 && v.playing(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(v.playing());
    EXPECT_EQ(frame->value(), 5);

    child<QDoubleSpinBox>(v, "NumberBox7")->setValue(0.5);
    child<QComboBox>(v, "ComboBox1")->setCurrentIndex(2);
    v.moveClick();
    EXPECT_TRUE(v.moveActive());
    // List index 2 and strength 0.5 must give the same shader text as a direct call with these
    // numbers. A second click restores the identity and stops the clock.
    EXPECT_EQ(v.volumeView().vertexUserFunction(), wobbleVertexFunction(2, 0.5));
    EXPECT_TRUE(v.volumeView().measuresTime());
    EXPECT_EQ(child<QPushButton>(v, "Button8")->text(), "stop move");
    v.moveClick();
    EXPECT_EQ(v.volumeView().vertexUserFunction(), identityVertexFunction());
    EXPECT_FALSE(v.volumeView().measuresTime());

    // The cut demo runs on a timer; the window keeps working meanwhile.
    v.startCutDemo();
    EXPECT_TRUE(v.demoRunning());
    for (int i = 0; i < 500 && v.demoRunning(); ++i)
        QTest::qWait(5);
    EXPECT_FALSE(v.demoRunning());
    EXPECT_DOUBLE_EQ(box(v, "NumberBox5"), 15);
    EXPECT_DOUBLE_EQ(box(v, "NumberBox6"), 3);
    // Compared with a tolerance, as the demo's final values need not be exact in floating point.
    EXPECT_NEAR(v.volumeView().params().rayStop, 0.98, 1e-12);
    v.startFadeDemo();
    for (int i = 0; i < 500 && v.demoRunning(); ++i)
        QTest::qWait(5);
    EXPECT_NEAR(v.volumeView().params().details, 0.25, 1e-12);

    // "apply" renews the black-max texture for a new limit only.
    child<QDoubleSpinBox>(v, "NumberBox12")->setValue(50);
    v.applyClick();
    // The box holds percent and the texture a share: 50 becomes 0.5.
    EXPECT_EQ(v.textures().lastUsedLimit(), 0.5);
}

} // namespace
} // namespace lamivex
