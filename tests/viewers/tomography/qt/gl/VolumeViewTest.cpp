/*
 * Renders small synthetic fields and compares the pictures with each other: one setting is
 * changed, a new frame is taken, and the difference, brightness or share of background must move
 * in the expected direction. The fixture shows the view, skips without OpenGL, and loads a hot
 * ball with the rainbow texture, so every fixture test starts from the same scene. The last test
 * works without the fixture on a complete example project. Named frames are also saved as PNG
 * files for a look by eye.
 */
#include "GlTestSupport.h"

#include "../../TomographyTestFields.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "viewers/tomography/TomographyView.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>

namespace lamivex {
namespace {

using namespace test;

// Renders the current state. The format is fixed so that all pictures compare channel by channel
// without alpha; with a name the frame is also written to the screenshot folder.
QImage frame(VolumeView& v, const char* aName = nullptr)
{
    QImage image = v.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    if (aName) {
        QDir().mkpath(LAMIVEX_SCREENSHOT_DIR);
        image.save(QString(LAMIVEX_SCREENSHOT_DIR) + "/" + aName + ".png");
    }
    return image;
}

class VolumeViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fField = hotBallField(32);
        ASSERT_TRUE(fField);
        // Returns from SetUp and skips the test body. It comes before the loading because
        // loadField asks the view for its texture size.
        LAMIVEX_REQUIRE_GL(fView);
        fView.setCameraPosition(cameraPresetPosition(0, 45));
        loadField(fView, *fField, kVonMises);
        fView.setGamutTexture(fTextures.texture(GamutTextureList::kRainbowIndex));
    }
    VolumeView fView;
    GamutTextureList fTextures;
    std::unique_ptr<TQVField> fField;
};

TEST_F(VolumeViewTest, RainbowShowsARedCentreOnSnow)
{
    const QImage img = frame(fView, "volume_hot_ball_rainbow");
    // A patch of 20 by 20 pixels in the middle, averaged so that single pixels do not decide.
    const QRect centre(img.width() / 2 - 10, img.height() / 2 - 10, 20, 20);
    const MeanColour c = meanColour(img, centre);
    EXPECT_GT(c.r, 150);
    EXPECT_GT(c.r, c.g + 60);
    EXPECT_GT(c.r, c.b + 60);
    EXPECT_GT(backgroundShare(img), 0.4);
    // The corner must be background to the last pixel: nothing may be drawn outside the volume.
    EXPECT_EQ(backgroundShare(img, QRect(0, 0, 20, 20)), 1.0);
    EXPECT_GT(distinctColours(img), 50);
}

TEST_F(VolumeViewTest, GamutModesAndGrayHasNoSaturatedPixels)
{
    fView.setGamutTexture(fTextures.texture(0));
    const QImage gray = frame(fView, "volume_hot_ball_gray");
    EXPECT_LT(maxSaturation(gray), 24);
    // An empty picture would pass the gray check as well, so it must also be darker than the bare
    // background.
    EXPECT_LT(meanColour(gray).luminance(), 245); // something is drawn

    fView.setGamutTexture(fTextures.texture(GamutTextureList::kRainbowIndex));
    fView.setGamutMode(GamutMode::ByValue);
    const QImage byValue = frame(fView, "volume_hot_ball_by_value");
    fView.setGamutMode(GamutMode::None);
    const QImage none = frame(fView);
    // Mode None must stay gray although the rainbow texture is still set.
    EXPECT_LT(maxSaturation(none), 24);
    EXPECT_GT(meanDifference(byValue, frame(fView)), 1.0);
    fView.setGamutMode(GamutMode::BySum);
    EXPECT_GT(meanDifference(byValue, frame(fView)), 1.0);
}

TEST_F(VolumeViewTest, CutRayStopAndIntensitiesChangeWhatIsSeen)
{
    const QImage plain = frame(fView);
    // Cuts the range from 0 to 20 percent out of the picture, so more background has to show
    // through.
    loadField(fView, *fField, kVonMises, TransparencyCut::fromPercent(0, 20));
    const QImage cut = frame(fView, "volume_hot_ball_cut20");
    EXPECT_GT(backgroundShare(cut), backgroundShare(plain) + 0.03);

    loadField(fView, *fField, kVonMises);
    VolumeRenderParams p = fView.params();
    // Rays end early and gather less of the volume, which leaves the picture brighter on the light
    // background.
    p.rayStop = 0.1;
    fView.setParams(p);
    EXPECT_GT(meanColour(frame(fView)).luminance(), meanColour(plain).luminance() + 2);

    // Back to the default parameters before each further change, so that effects do not add up.
    p = VolumeRenderParams{};
    p.gamutIntensity = 1;
    fView.setParams(p);
    const QImage intense = frame(fView);
    EXPECT_GT(meanDifference(intense, plain), 0.3);
    p.gamutIntensity = 0;
    fView.setParams(p);
    // Without intensity the volume vanishes completely, so every pixel is background.
    EXPECT_EQ(backgroundShare(frame(fView)), 1.0);

    p = VolumeRenderParams{};
    p.brightness = 0.3;
    fView.setParams(p);
    EXPECT_LT(meanColour(frame(fView)).luminance(), meanColour(plain).luminance() - 2);

    p = VolumeRenderParams{};
    p.shadingIntensity = 0;
    fView.setParams(p);
    EXPECT_GT(meanDifference(frame(fView), plain), 0.2);
}

// A lopsided blob in an uneven grid and box, centred at (cx, cy, cz) of
// the unit cube, so that each axis of the gradients shows in the shading.
std::vector<float> blob(int nx, int ny, int nz, double cx, double cy, double cz)
{
    // The value is 1 at the centre and falls in a straight line to 0 on an ellipsoid with half
    // axes 0.35, 0.3 and 0.4.
    std::vector<float> v(std::size_t(nx) * ny * nz);
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y)
            for (int z = 0; z < nz; ++z) {
                // Grid indices become 0 to 1 along each axis, so each count must be at least 2. A
                // point 0.175 away from cx in x alone has dx = 0.5 and the value 0.5.
                const double dx = (x / (nx - 1.0) - cx) / 0.35, dy = (y / (ny - 1.0) - cy) / 0.3,
                             dz = (z / (nz - 1.0) - cz) / 0.4;
                v[volumeBufferIndex(x, y, z, ny, nz)] =
                    float(std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy + dz * dz)));
            }
    return v;
}

TEST_F(VolumeViewTest, LightingIsTheSameFromTheGradientTextureAndUnlitIsUnshaded)
{
    fView.setRotationAngles({20, 35, 0});
    fView.setCameraPosition(cameraPresetPosition(0, 28));
    // Three different counts, and three different box sides below, so that a mix-up of axes
    // changes the picture.
    const int nx = 24, ny = 32, nz = 40;
    for (const auto& c : {std::array{0.4, 0.55, 0.5}, std::array{0.6, 0.4, 0.35}}) {
        fView.setVolumeData(blob(nx, ny, nz, c[0], c[1], c[2]), nx, ny, nz, 14, 18, 20);
        fView.setParams(VolumeRenderParams{});
        fView.setMaxGradientTextureVoxels(VolumeView::kMaxGradientTextureVoxels);
        const QImage fromTexture = frame(fView, "volume_blob_lit");
        // A limit of 0 voxels rules the gradient texture out for any volume. Both ways must give
        // nearly the same lighting.
        fView.setMaxGradientTextureVoxels(0); // gradients from six samples
        const QImage sampled = frame(fView);
        EXPECT_LT(meanDifference(fromTexture, sampled), 0.01) << c[0];

        VolumeRenderParams p;
        p.lighting = false;
        fView.setParams(p);
        const QImage unlit = frame(fView, "volume_blob_unlit");
        EXPECT_GT(meanDifference(unlit, sampled), 0.5) << c[0];
        p.lighting = true;
        // Lighting switched on with no intensity must look like lighting switched off.
        p.shadingIntensity = 0;
        fView.setParams(p);
        EXPECT_LT(meanDifference(unlit, frame(fView)), 0.01) << c[0];
        // Back to the texture: the same picture as before the switches.
        fView.setParams(VolumeRenderParams{});
        fView.setMaxGradientTextureVoxels(VolumeView::kMaxGradientTextureVoxels);
        EXPECT_LT(meanDifference(frame(fView), fromTexture), 0.01) << c[0];
    }
}

TEST_F(VolumeViewTest, ClipPlaneEmptiesOneHalf)
{
    const QImage before = frame(fView);
    const int w = before.width(), h = before.height();
    // Leaves out a strip around the middle, where the cut edge lies. At a width of 400 the left
    // part covers columns 0 to 195 and the right part 204 to 399.
    const QRect left(0, 0, w / 2 - 4, h), right(w / 2 + 4, 0, w / 2 - 4, h);
    // The left half must show something before the cut, or finding it empty afterwards would prove
    // nothing.
    ASSERT_LT(backgroundShare(before, left), 0.9);
    fView.setClipPlane(1, 0, 0, 0);
    const QImage clipped = frame(fView, "volume_hot_ball_clipped");
    EXPECT_EQ(backgroundShare(clipped, left), 1.0);
    EXPECT_LT(backgroundShare(clipped, right), 0.9);
    // The default plane clips nothing.
    fView.setClipPlane(0, 0, -1, -1000);
    EXPECT_LT(meanDifference(frame(fView), before), 0.01);
}

TEST_F(VolumeViewTest, LeftAndRightPresetsGiveMirroredImages)
{
    // The ball is moved off the centre, as a centred one would look the same from both sides.
    auto offCentre = hotBallField(32, 0, 0.45);
    loadField(fView, *offCentre, kVonMises);
    fView.setCameraPosition(cameraPresetPosition(0, 45));
    const QImage left = frame(fView, "volume_preset_left");
    fView.setCameraPosition(cameraPresetPosition(1, 45));
    const QImage right = frame(fView, "volume_preset_right");
    const QImage mirrored = right.mirrored(true, false);
    EXPECT_GT(meanDifference(left, right), 3.0); // the ball sits off the centre
    // Measured against the unmirrored difference and not a fixed limit: if left and right differ
    // by 8, the mirrored picture may differ by less than 2.
    EXPECT_LT(meanDifference(left, mirrored), 0.25 * meanDifference(left, right));
    // Front and Top look along other axes and see other pictures.
    fView.setCameraPosition(cameraPresetPosition(2, 45));
    const QImage front = frame(fView, "volume_preset_front");
    EXPECT_GT(backgroundShare(front), 0.3);
    EXPECT_LT(backgroundShare(front), 0.99);
}

TEST_F(VolumeViewTest, RotationTurnsTheVolume)
{
    auto offCentre = hotBallField(32, 0, 0.45);
    loadField(fView, *offCentre, kVonMises);
    const QImage straight = frame(fView);
    // Half a turn brings the ball to the other side, so the picture has to resemble the mirror
    // image of the first far more than the first itself.
    fView.setRotationAngles({0, 180, 0});
    const QImage turned = frame(fView, "volume_rotated");
    EXPECT_LT(meanDifference(turned, straight.mirrored(true, false)),
              0.25 * meanDifference(turned, straight));
}

TEST_F(VolumeViewTest, WobbleMovesWithTimeAndABadFunctionFallsBack)
{
    fView.setVertexUserFunction(wobbleVertexFunction(2, 0.5));
    // The wobble depends on time, so the clock must run; half a second between two frames makes
    // the movement visible.
    fView.setMeasureTime(true);
    const QImage a = frame(fView);
    QTest::qWait(500);
    const QImage b = frame(fView, "volume_wobble");
    fView.setMeasureTime(false);
    EXPECT_TRUE(fView.lastShaderError().isEmpty()) << fView.lastShaderError().toStdString();
    EXPECT_GT(meanDifference(a, b), 0.05);

    // Cannot be compiled. The error text must tell so, while the volume is still drawn.
    fView.setVertexUserFunction("not glsl");
    const QImage fallback = frame(fView);
    EXPECT_FALSE(fView.lastShaderError().isEmpty());
    EXPECT_LT(backgroundShare(fallback), 0.9); // still drawn, with the identity
    fView.setVertexUserFunction(identityVertexFunction());
    // A frame is rendered before the error text is read again, so that the valid function has been
    // put to use and has cleared the message.
    frame(fView);
    EXPECT_TRUE(fView.lastShaderError().isEmpty());
}

TEST_F(VolumeViewTest, ScreenshotIsAJpegOfTheViewportSize)
{
    TempDir dir;
    const QString file = QString::fromStdString((dir / "shot.jpg").string());
    ASSERT_TRUE(fView.saveScreenshot(file));
    // Taken from a fresh frame, since the framebuffer may have more pixels than the widget's
    // nominal size.
    const QSize expected = fView.grabFramebuffer().size();
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), expected);
    const QString identify = QStandardPaths::findExecutable("identify");
    if (identify.isEmpty()) {
        std::cout << "note: ImageMagick identify not installed; the JPEG was checked with Qt's reader only\n";
        // The outside tool is optional: without it the test ends here as passed, after the checks
        // with Qt's reader.
        return;
    }
    QProcess p;
    p.start(identify, {file});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains("JPEG")) << out.toStdString();
    // identify prints the size as width x height, for example 400x300.
    EXPECT_TRUE(out.contains(QString("%1x%2").arg(expected.width()).arg(expected.height())))
        << out.toStdString();
}

TEST(VolumeViewHertz, HertzExampleRendersASubsurfaceMaximum)
{
    TempDir dir;
    const auto project = dir / examples::kHertzProject;
    examples::writeHertzProject(project, examples::TExampleSetup{});
    TQVFieldWithFileAcces field;
    // The description first, which sizes the field, then the values.
    ASSERT_TRUE(field.initFieldFromFile(project.string(), kFieldDescriptionSection, kFieldAnimationSection));
    ASSERT_TRUE(field.loadFieldFromFile(project.string(), true, [](int, const std::string&) {}));
    VolumeView view;
    LAMIVEX_REQUIRE_GL(view);
    // Shows the frame at the end of the calculated animation and not the first one.
    loadField(view, field, kVonMises, {}, false, field.getCalculatedAniLength());
    GamutTextureList textures;
    view.setGamutTexture(textures.texture(GamutTextureList::kRainbowIndex));
    view.setCameraPosition(cameraPresetPosition(0, 45));
    const QImage img = frame(view, "volume_hertz_rainbow");
    EXPECT_GT(backgroundShare(img), 0.2);
    const QRect centre(img.width() / 2 - 10, img.height() / 2 - 10, 20, 20);
    const MeanColour c = meanColour(img, centre);
    // Red has to outweigh blue in the middle of the picture, so high values lie inside the volume.
    EXPECT_GT(c.r, c.b + 40);
    EXPECT_GT(distinctColours(img), 50);
}

} // namespace
} // namespace lamivex
