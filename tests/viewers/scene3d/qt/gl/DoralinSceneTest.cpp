#include "programs/examples/generator/ExampleProjects.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "viewers/scene3d/qt/DoralinStartForm.h"
#include "viewers/scene3d/qt/Scene3DViewForm.h"
#include "viewers/scene3d/qt/SceneView.h"

#include "viewers/scene3d/qt/ScriptEditorWindow.h"
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace lamivex {
namespace {

struct HertzView {
    test::TempDir dir;
    DoralinStartForm start;
    Scene3DViewForm* view = nullptr;
    HertzView()
    {
        examples::writeExamples(dir.path());
        start.openProjectPath((dir.path() / examples::kExampleFolder / examples::kHertzProject).string());
        view = start.viewForm();
    }
    bool shown()
    {
        if (!SceneView::openGlAvailable() || !view || !view->sceneView())
            return false;
        view->resize(1100, 900);
        view->show();
        if (!QTest::qWaitForWindowExposed(view, 5000))
            return false;
        view->sceneView()->grabFramebuffer();
        return view->sceneView()->renderingAvailable();
    }
    QImage grab() { return view->sceneView()->grabFramebuffer(); }
};

bool isBlack(const QColor& c)
{
    return c.red() < 8 && c.green() < 8 && c.blue() < 8;
}

struct Stats {
    double blackShare = 0;
    double meanBrightness = 0; // of the non-black pixels
    int bands = 0;             // colours holding at least 0.2 % of the non-black pixels
};

Stats stats(const QImage& img, QRect r)
{
    Stats s;
    long black = 0, other = 0;
    double sum = 0;
    std::map<QRgb, long> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (isBlack(c)) {
                ++black;
                continue;
            }
            ++other;
            sum += c.red() + c.green() + c.blue();
            ++counts[c.rgb()];
        }
    s.blackShare = double(black) / double(black + other);
    s.meanBrightness = other ? sum / double(other) : 0;
    for (const auto& [rgb, n] : counts)
        s.bands += n >= other / 500 ? 1 : 0;
    return s;
}

TEST(DoralinScene, HertzPlanesOnBlackWithHeadline)
{
    HertzView h;
    if (!h.shown())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    const QImage img = h.grab();
    test::saveScreenshot(img, "doralin_hertz");
    test::saveScreenshot(h.view->grab().toImage(), "doralin_hertz_form");
    const QRect scene = img.rect().adjusted(0, 50, 0, 0);
    const Stats s = stats(img, scene);
    EXPECT_GT(s.blackShare, 0.3);
    EXPECT_LT(s.blackShare, 0.95);
    EXPECT_GT(s.bands, 20) << "smoothly coloured planes";
    // The azure headline at the top.
    EXPECT_GT(test::colourShare(img.copy(0, 0, img.width(), 45), QColor(0xF0, 0xFF, 0xFF), 30), 0.002);

    h.view->setContour(true);
    const Stats contour = stats(h.grab(), scene);
    test::saveScreenshot(h.grab(), "doralin_hertz_contour");
    // The outer planes reach about half of the range (the maximum lies on the
    // axis below the surface): flat bands, no more than the texture's 15.
    EXPECT_GE(contour.bands, 5);
    EXPECT_LE(contour.bands, 17) << "flat bands";
    EXPECT_LT(contour.bands, s.bands / 2);

    h.view->setContour(false);
    h.view->setTransparency(50);
    EXPECT_FLOAT_EQ(h.view->sceneView()->opacity(), 0.5F);
    const QImage half = h.grab();
    test::saveScreenshot(half, "doralin_hertz_transparent");
    const Stats t = stats(half, scene);
    EXPECT_LT(t.meanBrightness, 0.9 * s.meanBrightness) << "blended with the black background";
    EXPECT_GT(t.meanBrightness, 0.2 * s.meanBrightness);
}

TEST(DoralinScene, ScriptOperationsChangeThePicture)
{
    HertzView h;
    if (!h.shown())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    TSceneModel& model = h.view->sceneModel();
    const QRect scene = h.grab().rect().adjusted(0, 50, 0, 0);
    const Stats all = stats(h.grab(), scene);

    model.showFieldXY(false);
    const QImage noTop = h.grab();
    test::saveScreenshot(noTop, "doralin_hertz_no_top_plane");
    EXPECT_GT(stats(noTop, scene).blackShare, all.blackShare + 0.01) << "the top plane is hidden";
    model.showFieldXY(true);
    EXPECT_NEAR(stats(h.grab(), scene).blackShare, all.blackShare, 1e-9);

    model.setFieldTransparency(50);
    const Stats half = stats(h.grab(), scene);
    EXPECT_LT(half.meanBrightness, 0.9 * all.meanBrightness) << "blended with the black background";
    model.changeFieldTransparency(0);
    EXPECT_GT(stats(h.grab(), scene).blackShare, 0.999) << "fully transparent planes";
    model.setFieldTransparency(100);

    // The scene node moves and scales every plane.
    model.moveX(0.3);
    const Stats moved = stats(h.grab(), scene);
    EXPECT_NE(moved.blackShare, all.blackShare);
    model.setX(0);
    model.zoomAll(0.5);
    EXPECT_GT(stats(h.grab(), scene).blackShare, all.blackShare + 0.03) << "smaller scene";

    model.setZoomAll(0.1);
    h.view->differentScalesBox()->setChecked(true);
    test::saveScreenshot(h.view->grab().toImage(), "doralin_hertz_layer_scales_form");

    model.setText("<b>step</b>");
    EXPECT_EQ(h.view->sceneView()->headline(), "<b>step</b>");
}

// "indentation with intro" played on its timer: the scene in its middle
// differs from its first frame.
TEST(DoralinScene, IndentationWithIntroChangesTheScene)
{
    HertzView h;
    if (!h.shown())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    const QRect scene = h.grab().rect().adjusted(0, 50, 0, 0);
    h.view->standardScriptBox()->setCurrentIndex(2);
    h.view->button("play standard script")->click();
    ASSERT_TRUE(h.view->scriptWindow()->script().playing());
    QTest::qWait(300);
    const QImage first = h.grab();
    test::saveScreenshot(first, "doralin_hertz_indentation_start");
    // After its headline the intro zooms out, fades the planes (1 % opacity)
    // and shows the small sample surface ...
    QTest::qWait(5700);
    const QImage intro = h.grab();
    test::saveScreenshot(intro, "doralin_hertz_indentation_intro");
    // ... and fades them in again by 12 s, before the scene is moved and turned.
    QTest::qWait(6500);
    const QImage shown = h.grab();
    test::saveScreenshot(shown, "doralin_hertz_indentation_shown");
    QTest::qWait(2500);
    const QImage turned = h.grab();
    test::saveScreenshot(turned, "doralin_hertz_indentation_turned");
    test::saveScreenshot(h.view->grab().toImage(), "doralin_hertz_indentation_form");
    EXPECT_TRUE(h.view->scriptWindow()->script().playing());
    const double start = stats(first, scene).blackShare;
    EXPECT_LT(start, 0.97);
    const double introBlack = stats(intro, scene).blackShare;
    EXPECT_GT(introBlack, 0.95) << "planes faded and small";
    EXPECT_LT(introBlack, 0.999) << "the sample surface shows";
    EXPECT_NEAR(stats(shown, scene).blackShare, start, 0.05) << "shown again";
    EXPECT_LT(stats(turned, scene).blackShare, 0.99) << "still in view after the move";
    EXPECT_NE(turned, shown);
    h.view->scriptWindow()->script().stop();
}

// The cube's sweep moves the xz plane into the cube: the picture changes
// while it plays and the plane moves on to xy at its end.
TEST(DoralinScene, TomographySweepCutsThroughTheCube)
{
    HertzView h;
    if (!h.shown())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    const QImage before = h.grab();
    h.view->tomographyBox()->setChecked(true);
    h.view->tomoPlaneButton(TTomoPlane::XZ)->setChecked(true);
    h.view->play();
    for (int i = 0; i < 20; ++i)
        h.view->playbackTick();
    const QImage cut = h.grab();
    test::saveScreenshot(cut, "doralin_hertz_tomography_xz");
    EXPECT_NE(cut, before);
    for (int i = 0; i < 400 && h.view->playTimer()->isActive(); ++i)
        h.view->playbackTick();
    EXPECT_TRUE(h.view->tomoPlaneButton(TTomoPlane::XY)->isChecked());
}

TEST(DoralinScene, StartFormAndWarningPictures)
{
    DoralinStartForm start;
    start.showNoProject();
    start.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&start, 5000));
    test::saveScreenshot(start.grab().toImage(), "doralin_start");
    test::TempDir dir;
    start.openProjectPath((dir / "missing.qvp").string());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(start.warningForm(), 5000));
    test::saveScreenshot(start.warningForm()->grab().toImage(), "doralin_warning_137");
    EXPECT_TRUE(start.warningForm()->text().contains("137"));
}

TEST(DoralinProgram, KeepsRunningOnTheHertzExampleAndNamesAMissingProject)
{
    test::TempDir dir;
    examples::writeExamples(dir.path());
    const QString program = QString(LAMIVEX_BIN_DIR) + "/doralin";
    QProcess hertz;
    hertz.start(program, {QString::fromStdString(
                             (dir.path() / examples::kExampleFolder / examples::kHertzProject).string())});
    ASSERT_TRUE(hertz.waitForStarted(5000));
    EXPECT_FALSE(hertz.waitForFinished(3000)) << "runs until it is ended";
    EXPECT_EQ(hertz.state(), QProcess::Running);
    hertz.kill();
    hertz.waitForFinished(5000);

    QProcess missing;
    missing.start(program, {QString::fromStdString((dir / "missing.qvp").string())});
    ASSERT_TRUE(missing.waitForStarted(5000));
    missing.waitForFinished(3000);
    const QString err = QString::fromUtf8(missing.readAllStandardError());
    EXPECT_TRUE(err.contains("137: External file not found.")) << err.toStdString();
    EXPECT_TRUE(err.contains("missing.qvp"));
    missing.kill();
    missing.waitForFinished(5000);
}

} // namespace
} // namespace lamivex
