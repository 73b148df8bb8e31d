/*
 * Runs the demo scenes and checks them by what reaches the screen. Three of the tests build a view
 * with a scene model and a hand-over object, start a scene through the hand-over, grab the frame
 * and compare pixels at fixed places or count them over areas. They skip when OpenGL rendering
 * isn't available. The last test works through the view form and its plugin group instead, and
 * reads the resulting state from widgets and the scene model rather than from pixels.
 */
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "viewers/scene3d/qt/DemoSceneControls.h"
#include "viewers/scene3d/qt/Scene3DViewForm.h"
#include "viewers/scene3d/qt/SceneView.h"
#include "views/common/ColorScales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// The scenes' host without a field: playback is off.
struct NoPlayback : IDemoViewHost {
    void setSamplePlaneBoxes(bool) override {}
    void setImagePlaneBoxes(bool) override {}
    void play() override {}
    bool playbackTimerActive() const override { return false; }
    void stopPlaybackTimer() override {}
    void startPlaybackTimer() override {}
    void repaintScene() override {}
    // Equals the width that DemoView gives its view, so host and view agree on the size the pixel
    // checks are written for.
    double viewportWidth() const override { return 1400; }
};

// Member order matters: C++ initialises members as declared, and clock takes the address of view
// while handOver is built from model, host and clock. Moving handOver up would hand it objects
// that aren't constructed yet.
struct DemoView {
    TSceneModel model;
    NoPlayback host;
    SceneView view;
    QtSceneClock clock{&view};
    TDemoHandOver handOver{model, host, clock};
    // Returns false when there is no usable OpenGL or the window isn't exposed within 5 s; callers
    // then skip instead of failing. Call it before starting a scene, as it connects the view to
    // the model and the stage.
    bool shown()
    {
        if (!SceneView::openGlAvailable())
            return false;
        static const TColorScaleRainbowFMX rainbow;
        view.setColorTexture(createTextures(rainbow, false).texture);
        view.setSceneModel(&model);
        view.setStage(&handOver.stage());
        view.resize(1400, 800);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view, 5000))
            return false;
        // Draws one frame first, so that the answer below is given after a real attempt to render.
        view.grabFramebuffer();
        return view.renderingAvailable();
    }
    // The tests call this after a scene has changed the model's headline, to carry the text over
    // to the view.
    void setHeadline() { view.setHeadline(QString::fromStdString(model.headline())); }
};

// Each channel may differ by at most 23, which leaves room for blending and smoothing: for yellow,
// red and green must be 232 or more and blue 23 or less.
bool near(const QColor& c, int r, int g, int b)
{
    return std::abs(c.red() - r) < 24 && std::abs(c.green() - g) < 24 && std::abs(c.blue() - b) < 24;
}

// Looks at every second pixel in both directions, so a full 1400 x 800 frame gives 700 x 400 =
// 280000 samples; thresholds in the tests refer to samples, not pixels.
int colouredPixels(const QImage& img, QRect r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2) {
            const QColor c = img.pixelColor(x, y);
            // The condition adds 0 or 1. Near-black pixels (channel sum up to 60) are background,
            // and yellow is left out so that the ring and yellow labels don't count as scene
            // content.
            n += c.red() + c.green() + c.blue() > 60 && !near(c, 255, 255, 0);
        }
    return n;
}

TEST(DoralinDemoScenesGl, MarketSceneShowsItsRingLabelsAndSpheresOnTimerSteps)
{
    DemoView d;
    if (!d.shown())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    TMarketInputs in;
    in.fast = true;
    d.handOver.marketCalc(in);
    d.setHeadline();
    TMarketScene* market = d.handOver.market();
    ASSERT_NE(market, nullptr);
    // Half-way through the fall the spheres spin above the plates.
    market->tick(5);
    const QImage falling = d.view.grabFramebuffer();
    test::saveScreenshot(falling, "doralin_market_falling");
    EXPECT_GT(colouredPixels(falling, falling.rect()), 2000);
    market->tick(5.1);
    // The pauses are timer steps: the event loop keeps running meanwhile.
    int processed = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++processed; });
    ticker.start(20);
    // Waits at most 400 x 20 ms, about 8 s, and leaves as soon as part 5 is reached.
    for (int i = 0; i < 400 && market->part() < 5; ++i)
        QTest::qWait(20);
    ASSERT_EQ(market->part(), 5);
    // More than 50 ticks at 20 ms need about a second of running event loop. A blocking pause
    // would fail here, because a QTimer doesn't make up for the timeouts it missed.
    EXPECT_GT(processed, 50);
    d.setHeadline();
    const QImage img = d.view.grabFramebuffer();
    test::saveScreenshot(img, "doralin_market_overlay");
    // The ring's left edge, its inside, the callouts and the four labels.
    EXPECT_TRUE(near(img.pixelColor(294, 435), 255, 255, 0));
    // Not yellow here means that the ring is an outline, not a filled disc.
    EXPECT_FALSE(near(img.pixelColor(400, 300), 255, 255, 0));
    EXPECT_TRUE(near(img.pixelColor(1000, 336), 255, 255, 0));
    EXPECT_TRUE(near(img.pixelColor(1070, 462), 255, 0, 0));
    EXPECT_TRUE(near(img.pixelColor(1150, 340), 255, 255, 0)) << "Market channels";
    EXPECT_TRUE(near(img.pixelColor(1194, 470), 255, 0, 0)) << "Resistance layers";
    EXPECT_TRUE(near(img.pixelColor(1148, 620), 0x64, 0x95, 0xED)) << "Mind core";
    EXPECT_TRUE(near(img.pixelColor(90, 630), 0x32, 0xCD, 0x32)) << "Target audience";
    EXPECT_TRUE(near(img.pixelColor(183, 560), 0x32, 0xCD, 0x32)) << "the audience bracket";
    EXPECT_GT(colouredPixels(img, QRect(300, 280, 660, 300)), 1000) << "spheres and plates inside the ring";

    // The next scene change clears the overlays.
    d.handOver.riots();
    EXPECT_TRUE(d.handOver.stage().overlays.empty());
}

TEST(DoralinDemoScenesGl, RiotsSceneShowsTwoBobbingCones)
{
    DemoView d;
    if (!d.shown())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    d.handOver.riots();
    d.setHeadline();
    d.handOver.tick(0.5);
    const QImage img = d.view.grabFramebuffer();
    test::saveScreenshot(img, "doralin_riots_cones");
    // The halves meet at x = 700, one cone expected in each; the rows above 150 are left out to
    // keep the headline from counting.
    const int left = colouredPixels(img, QRect(0, 150, 700, 650));
    const int right = colouredPixels(img, QRect(700, 150, 700, 650));
    EXPECT_GT(left, 2000);
    EXPECT_GT(right, 2000);
    d.handOver.riotsScene()->setConesHidden(true);
    // With the cones hidden the same area must be nearly empty, which shows that the counts above
    // came from the cones.
    EXPECT_LT(colouredPixels(d.view.grabFramebuffer(), QRect(0, 150, 1400, 650)), 50);
}

// "load image": the picture (red above, blue below) is wrapped round the
// sphere; a file that is no picture changes nothing. A field's image plane
// shows its picture once the view has it.
TEST(DoralinDemoScenesGl, PicturesOnTheSphereAndTheImagePlanes)
{
    DemoView d;
    if (!d.shown())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    d.handOver.externalObject();
    TSingleObjectScene* scene = d.handOver.singleObject();
    ASSERT_NE(scene, nullptr);
    SingleObjectWindow window(d.handOver);
    test::TempDir dir;
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    for (int y = 32; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixelColor(x, y, QColor(0, 0, 255));
    const QString file = QString::fromStdString((dir / "picture.png").string());
    ASSERT_TRUE(picture.save(file));
    test::writeFileBytes(dir / "not.png", "no picture");
    // The failing load comes first, while no picture is stored, so the empty list below proves
    // that it left nothing behind. The file's name ends in .png, so its content has to decide.
    EXPECT_FALSE(window.loadImage(QString::fromStdString((dir / "not.png").string())));
    EXPECT_TRUE(d.handOver.stage().pictures.empty());
    ASSERT_TRUE(window.loadImage(file));
    window.numberBoxes[6]->setValue(0);
    window.start();
    const QImage img = d.view.grabFramebuffer();
    test::saveScreenshot(img, "doralin_single_object_picture");
    int red = 0, blue = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            red += near(img.pixelColor(x, y), 255, 0, 0);
            blue += near(img.pixelColor(x, y), 0, 0, 255);
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 10);

    // An image plane: hidden and without a picture it is not drawn.
    TMesh plane;
    plane.name = "imageMeshXZFront";
    plane.coloured = false;
    // The same key is passed to setPicture further down; it ties the mesh to its picture.
    plane.picture = "TextureMaterialSource6";
    plane.positions = {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
    plane.uv = {0, 0, 1, 0, 1, 1, 0, 1};
    // Two triangles share the diagonal between corners 1 and 3 and run the same way round, so the
    // square faces one way as a whole.
    plane.indices = {1, 2, 3, 3, 0, 1};
    SceneView view;
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, 5000));
    view.setMeshes({plane});
    // Grabs a new frame on each call, so the same check can be made before and after the picture
    // is set.
    auto share = [&view](int r, int g, int b) {
        const QImage i = view.grabFramebuffer();
        return test::colourShare(i, QColor(r, g, b), 24);
    };
    EXPECT_LT(share(255, 0, 0), 0.001);
    // The meshes aren't set again: a picture that arrives later must still reach a plane the view
    // already has.
    view.setPicture("TextureMaterialSource6", picture);
    EXPECT_GT(share(255, 0, 0), 0.005);
    EXPECT_GT(share(0, 0, 255), 0.005);
}

TEST(DoralinDemoScenesGl, ViewFormKeepsThePluginsHiddenAndStartsScenesFromThem)
{
    Scene3DViewForm form;
    DemoPluginsGroup* plugins = form.pluginsGroup();
    ASSERT_NE(plugins, nullptr);
    EXPECT_TRUE(plugins->isHidden());
    EXPECT_TRUE(form.moveEndButton()->isHidden());
    EXPECT_FALSE(plugins->marketButton()->isEnabled());
    EXPECT_FALSE(plugins->riotsButton()->isEnabled());
    // Text that is no number must make the calculation refuse with message 738 and start no intro.
    plugins->positionEdits[3]->setText("x");
    EXPECT_FALSE(plugins->marketCalc());
    EXPECT_TRUE(plugins->messageLabel()->text().startsWith("(738)"));
    EXPECT_EQ(form.demoHandOver().intro(), nullptr);
    plugins->positionEdits[3]->setText("-2.2");
    ASSERT_TRUE(plugins->marketCalc());
    // Edit 3 feeds the third coordinate of the second sphere; the exact comparison holds because
    // both sides are the double nearest to -2.2.
    EXPECT_EQ(form.sceneModel().node(TMarketScene::kSpheres[1]).position[2], -2.2);
    // The riots window edits the scene's texts; a new riots scene brings its
    // own.
    plugins->riots();
    RiotsControlWindow* riots = plugins->riotsWindow();
    ASSERT_NE(riots, nullptr);
    riots->memoEdit()->setPlainText("memo text");
    QTest::mouseClick(riots->setMemoButton(), Qt::LeftButton);
    EXPECT_EQ(form.sceneModel().headline(), "memo text");
    // Key clicks add to the text already in the field, so it is emptied first.
    riots->textEdit()->clear();
    QTest::keyClicks(riots->textEdit(), "typed");
    QTest::mouseClick(riots->setTextButton(), Qt::LeftButton);
    EXPECT_EQ(form.sceneModel().headline(), "typed");
    // Moves the selection away from 1, so that finding 1 after the restart shows a real reset.
    riots->people()->setCurrentIndex(0);
    plugins->riots();
    EXPECT_EQ(riots->textEdit()->text(), QString::fromUtf8(TRiotsScene::kHeadline));
    EXPECT_TRUE(riots->memoEdit()->toPlainText().isEmpty());
    EXPECT_EQ(riots->people()->currentIndex(), 1);
    riots->hide();

    plugins->externalObject();
    ASSERT_NE(form.demoHandOver().singleObject(), nullptr);
    // Starting the single object scene must take the market's nodes out of the shared model.
    EXPECT_FALSE(form.sceneModel().hasNode(TMarketScene::kSpheres[0]));
    SingleObjectWindow* w = plugins->singleObjectWindow();
    ASSERT_NE(w, nullptr);
    w->numberBoxes[1]->setValue(50);
    w->numberBoxes[6]->setValue(1);
    w->start();
    // The frame tick moves the sphere in real time.
    for (int i = 0; i < 100 && form.sceneModel().node(TSingleObjectScene::kSphere).position[0] < 5; ++i)
        QTest::qWait(20);
    // The loop ends once x reaches 5 or after about 2 s; the tight tolerance then checks that the
    // sphere stops exactly there (50 in the box gives 5 in the scene) and doesn't overshoot by a
    // frame's step.
    EXPECT_NEAR(form.sceneModel().node(TSingleObjectScene::kSphere).position[0], 5, 1e-9);
}

} // namespace
} // namespace lamivex
