#include "programs/examples/generator/ExampleProjects.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "viewers/scene3d/qt/DoralinStartForm.h"
#include "viewers/scene3d/qt/Scene3DViewForm.h"
#include "viewers/scene3d/qt/SceneView.h"

#include "viewers/scene3d/qt/ScriptEditorWindow.h"
#include "views/common/qt/ColorBarPanel.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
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
    // The form with its scene: the scene's native window is not in a widget
    // grab.
    QImage formShot()
    {
        QImage form = view->grab().toImage();
        QPainter p(&form);
        p.drawImage(view->sceneView()->mapTo(view, QPoint(0, 0)), grab());
        return form;
    }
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
    test::saveScreenshot(h.formShot(), "doralin_hertz_form");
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

// The headline is drawn from a picture of its text that is painted again
// when the text or the view's width change: each frame shows the text just
// set, centred on the view as it is now.
TEST(DoralinScene, TheHeadlineShowsItsTextCentredAfterEachChange)
{
    HertzView h;
    if (!h.shown())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    SceneView* v = h.view->sceneView();
    // The columns of the top band that hold azure text.
    struct Span {
        int left = -1, right = -1;
        int width() const { return left < 0 ? 0 : right - left + 1; }
        double centre() const { return (left + right) / 2.0; }
    };
    const auto span = [](const QImage& aImg) {
        Span s;
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < aImg.width(); ++x) {
                const QColor c = aImg.pixelColor(x, y);
                if (std::abs(c.red() - 0xF0) > 40 || c.green() < 215 || c.blue() < 215)
                    continue;
                s.left = s.left < 0 ? x : std::min(s.left, x);
                s.right = std::max(s.right, x);
            }
        return s;
    };
    v->setHeadline(QStringLiteral("I"));
    const QImage narrowShot = h.grab();
    const Span narrow = span(narrowShot);
    v->setHeadline(QStringLiteral("a headline of many words, read at once"));
    const QImage wideShot = h.grab();
    const Span wide = span(wideShot);
    ASSERT_GT(narrow.width(), 0);
    EXPECT_GT(wide.width(), 10 * narrow.width());
    EXPECT_NEAR(narrow.centre(), narrowShot.width() / 2.0, 4);
    EXPECT_NEAR(wide.centre(), wideShot.width() / 2.0, 4);

    h.view->resize(1300, 900);
    QTest::qWait(50);
    const QImage widerView = h.grab();
    ASSERT_GT(widerView.width(), wideShot.width());
    const Span moved = span(widerView);
    EXPECT_NEAR(moved.centre(), widerView.width() / 2.0, 4) << "centred on the wider view";
    EXPECT_EQ(moved.width(), wide.width());

    v->setHeadline(QString());
    EXPECT_EQ(span(h.grab()).width(), 0) << "no headline left over";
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
    const QImage before = h.grab();
    model.moveX(3);
    EXPECT_NE(h.grab(), before);
    model.setX(0);
    model.zoomAll(0.5);
    EXPECT_GT(stats(h.grab(), scene).blackShare, all.blackShare + 0.03) << "smaller scene";

    model.setZoomAll(0.1);
    h.view->differentScalesBox()->setChecked(true);
    test::saveScreenshot(h.formShot(), "doralin_hertz_layer_scales_form");

    model.setText("<b>step</b>");
    EXPECT_EQ(h.view->sceneView()->headline(), "<b>step</b>");
}

// The corners of the field's planes as the view projects them: the box
// they span on the view, in pixels.
QRectF projectedFieldBounds(const SceneView& aView)
{
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const TMesh& m : aView.meshes()) {
        if (m.name.rfind("fieldMesh", 0) != 0 || m.positions.empty())
            continue;
        const QMatrix4x4 clip = aView.clipMatrix(m);
        for (std::size_t i = 0; i + 2 < m.positions.size(); i += 3) {
            const QVector3D ndc = clip.map(QVector3D(m.positions[i], m.positions[i + 1], m.positions[i + 2]));
            const double x = (ndc.x() + 1) / 2 * aView.width(), y = (1 - ndc.y()) / 2 * aView.height();
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The built-in scratch scripts keep the field inside the 1344 x 336 view at
// every entry, and each standard script starts from the view's own place.
TEST(DoralinPlaybackForm, TheScratchScriptsKeepTheFieldInView)
{
    test::TempDir dir;
    examples::writeExamples(dir.path());
    DoralinStartForm start;
    start.openProjectPath((dir.path() / examples::kExampleFolder / examples::kScratchProject).string());
    Scene3DViewForm* v = start.viewForm();
    ASSERT_NE(v, nullptr);
    if (!SceneView::openGlAvailable() || !v->sceneView())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    SceneView* scene = v->sceneView();
    scene->resize(1344, 336);
    const QRectF view(0, 0, 1344, 336);
    const QRectF home = projectedFieldBounds(*scene);
    ASSERT_TRUE(view.contains(home)) << home.x() << " " << home.y() << " " << home.width();
    for (int item : {1, 0}) { // "scratch", then "scratch with intro" in the same run
        SCOPED_TRACE(item);
        v->standardScriptBox()->setCurrentIndex(item);
        v->button("play standard script")->click();
        TScriptAni3D& script = v->scriptWindow()->script();
        ASSERT_TRUE(script.playing());
        EXPECT_EQ(projectedFieldBounds(*scene), home) << "starts from the view's own place";
        int entries = 0;
        bool moved = false;
        while (script.playing() && entries < 2000) {
            script.playNextEntry();
            ++entries;
            const QRectF field = projectedFieldBounds(*scene);
            moved = moved || field != home;
            ASSERT_TRUE(view.contains(field)) << "entry " << script.playPos() << ": " << field.left() << " "
                                              << field.top() << " " << field.right() << " " << field.bottom();
        }
        EXPECT_FALSE(script.playing());
        EXPECT_TRUE(moved);
    }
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
    test::saveScreenshot(h.formShot(), "doralin_hertz_indentation_form");
    EXPECT_TRUE(h.view->scriptWindow()->script().playing());
    const double start = stats(first, scene).blackShare;
    EXPECT_LT(start, 0.97);
    const double introBlack = stats(intro, scene).blackShare;
    EXPECT_GT(introBlack, 0.95) << "planes faded and small";
    EXPECT_LT(introBlack, 0.999) << "the sample surface shows";
    // The sample surface shows beside the planes now.
    EXPECT_NEAR(stats(shown, scene).blackShare, start, 0.1) << "shown again";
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

// The camera looks down at 45 degrees on the field's centre, which sits in
// the middle of the view; a drag moves the scene with the mouse, a turn keeps
// the centre where it is, and the zoom drag goes both ways.
TEST(DoralinScene, NavigationFollowsTheMouse)
{
    HertzView h;
    if (!h.shown())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    SceneView* v = h.view->sceneView();
    const QVector3D centre = v->fieldCentre();
    const QPointF middle(v->width() / 2.0, v->height() / 2.0);
    const QPointF c0 = v->screenPoint(centre);
    EXPECT_NEAR(c0.x(), middle.x(), 1);
    EXPECT_NEAR(c0.y(), middle.y(), 1);
    // The top face is seen from above: its far edge lies higher on screen.
    const QVector3D nearEdge(centre.x(), 0, 0), farEdge(centre.x(), 0, 2 * centre.z());
    EXPECT_LT(v->screenPoint(farEdge).y(), v->screenPoint(nearEdge).y());

    // "move": right and down with the left button, as real mouse events.
    auto mouse = [v](QEvent::Type t, QPointF p, Qt::MouseButtons b) {
        QMouseEvent e(t, p, v->mapToGlobal(p), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, b,
                      Qt::NoModifier);
        QApplication::sendEvent(v, &e);
    };
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {300, 100}, Qt::LeftButton);
    const QPointF right = v->screenPoint(centre);
    EXPECT_GT(right.x(), c0.x() + 5) << "the scene follows the mouse to the right";
    EXPECT_NEAR(right.y(), c0.y(), 1);
    mouse(QEvent::MouseMove, {300, 300}, Qt::LeftButton);
    EXPECT_GT(v->screenPoint(centre).y(), right.y() + 5) << "and down";
    const QImage moved = h.grab();
    test::saveScreenshot(moved, "doralin_hertz_moved");
    h.view->viewModeButton(TViewMode::Move)->setChecked(true);
    h.view->sceneModel().applyViewVector(TViewMode::Move, {0, 0, 0});

    // "rotate": the field's centre stays, its corners turn about it.
    h.view->viewModeButton(TViewMode::Rotate)->setChecked(true);
    const QVector3D corner(0, 0, 0);
    const QPointF corner0 = v->screenPoint(corner);
    h.view->pressAt({100, 100});
    h.view->dragTo({160, 140}, Qt::LeftButton);
    const QPointF turned = v->screenPoint(centre);
    EXPECT_NEAR(turned.x(), c0.x(), 1);
    EXPECT_NEAR(turned.y(), c0.y(), 1);
    EXPECT_GT(QLineF(v->screenPoint(corner), corner0).length(), 10);
    test::saveScreenshot(h.grab(), "doralin_hertz_turned");
    h.view->sceneModel().applyViewVector(TViewMode::Rotate, {0, 0, 0});

    // "zoom": a drag to the left makes the field smaller, to the right larger,
    // from where it starts; never below 0.1.
    h.view->viewModeButton(TViewMode::Zoom)->setChecked(true);
    const double z0 = h.view->sceneModel().viewVector(TViewMode::Zoom)[0];
    ASSERT_GT(z0, 0.1);
    auto width = [&] { return v->screenPoint({2 * centre.x(), 0, 0}).x() - v->screenPoint(corner).x(); };
    const double w0 = width();
    h.view->pressAt({300, 100});
    h.view->dragTo({290, 100}, Qt::LeftButton);
    EXPECT_LT(h.view->sceneModel().viewVector(TViewMode::Zoom)[0], z0);
    EXPECT_LT(width(), w0) << "zoomed out";
    test::saveScreenshot(h.grab(), "doralin_hertz_zoomed_out");
    for (int i = 0; i < 3; ++i)
        h.view->dragTo({300.0 + 10 * (i + 1), 100}, Qt::LeftButton);
    EXPECT_GT(width(), w0) << "zoomed in";
    for (int i = 0; i < 100; ++i)
        h.view->dragTo({300.0 - 10 * i, 100}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(h.view->sceneModel().viewVector(TViewMode::Zoom)[0], 0.1);
}

// The scene is drawn on screen in its own window, which fills the view and
// hands its drags and wheel turns to the form as the platform sends them.
TEST(DoralinScene, TheSceneWindowDrawsOnScreenAndPassesOnTheMouse)
{
    HertzView h;
    if (!h.shown())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    SceneView* v = h.view->sceneView();
    QWindow* w = v->sceneWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([v] { return v->framesShown() > 0; }, 5000)) << "drawn on screen";
    EXPECT_EQ(w->size(), v->size());
    const QVector3D centre = v->fieldCentre();
    const QPointF c0 = v->screenPoint(centre);
    // Counted before the drag: the test's mouse calls process events, so the
    // frame the drag asks for can be drawn before they return.
    QTest::qWait(50);
    const int shown = v->framesShown();
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(w, QPoint(300, 100));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_GT(v->screenPoint(centre).x(), c0.x() + 5) << "the scene follows the drag";
    EXPECT_TRUE(QTest::qWaitFor([&] { return v->framesShown() > shown; }, 5000)) << "and is redrawn";

    const auto width = [&] { return v->screenPoint({2 * centre.x(), 0, 0}).x() - v->screenPoint({}).x(); };
    const double w0 = width();
    QWheelEvent wheel(QPointF(100, 100), w->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &wheel);
    EXPECT_GT(width(), w0) << "the wheel zooms in";
}

// A frame asked for is drawn once the events before it are handled, not
// after an idle timer; asks before it is drawn give one frame.
TEST(DoralinScene, AnAskedForFrameIsDrawnWithoutWaitingForATimer)
{
    HertzView h;
    if (!h.shown())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    SceneView* v = h.view->sceneView();
    ASSERT_TRUE(QTest::qWaitFor([v] { return v->framesShown() > 0; }, 5000));
    QTest::qWait(50);
    for (int round = 0; round < 3; ++round) {
        const int shown = v->framesShown();
        v->update();
        v->update();
        v->update();
        QCoreApplication::processEvents();
        EXPECT_EQ(v->framesShown(), shown + 1) << "round " << round;
        QCoreApplication::processEvents();
        EXPECT_EQ(v->framesShown(), shown + 1) << "round " << round << ": no second frame";
    }
}

// During the sweep the bars tell of the drawn step (step 0's values), and the
// cube stays where it is while its plane moves through it.
TEST(DoralinScene, TomographySweepShowsTheDrawnStepAndKeepsTheCube)
{
    HertzView h;
    if (!h.shown())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    SceneView* v = h.view->sceneView();
    const QPointF c0 = v->screenPoint(v->fieldCentre());
    h.view->stepSpinBox()->setValue(0);
    const QString barMax = h.view->colorBar(0)->localMaxLabel()->text();
    const QString force = h.view->forceBar()->localMaxLabel()->text();
    h.view->stepSpinBox()->setValue(h.view->stepSpinBox()->maximum());
    ASSERT_NE(h.view->forceBar()->localMaxLabel()->text(), force) << "the steps differ";
    h.view->tomographyBox()->setChecked(true);
    h.view->tomoPlaneButton(TTomoPlane::XZ)->setChecked(true);
    h.view->play();
    for (int i = 0; i < 5; ++i) {
        h.view->playbackTick();
        ASSERT_TRUE(h.view->playTimer()->isActive());
        EXPECT_EQ(h.view->colorBar(0)->localMaxLabel()->text(), barMax) << i;
        EXPECT_EQ(h.view->forceBar()->localMaxLabel()->text(), force) << i;
        const QPointF c = v->screenPoint(v->fieldCentre());
        EXPECT_NEAR(c.x(), c0.x(), 0.5);
        EXPECT_NEAR(c.y(), c0.y(), 0.5);
    }
    test::saveScreenshot(h.grab(), "doralin_hertz_tomography_sweep");
    test::saveScreenshot(h.formShot(), "doralin_hertz_tomography_sweep_form");
    h.view->playTimer()->stop();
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
