/*
 * Renders field plots, axes, the section cube and the value selection form into images and judges
 * them by their pixels. Most plot tests build a small field with makeField, put a pointer to it
 * into a TFieldPlotState, call renderFieldPlot and measure colours inside the rectangles that
 * fieldPlotGeometry gives for the same picture size. The state owns neither the field nor the
 * contour settings, so the test keeps both alive until the picture is done. Limits are mostly
 * shares of an area or colour ranges, because exact pixels depend on fonts and rounding.
 */
#include "views/fieldplot/qt/FieldPlotPainter.h"

#include "data/fields/QVField.h"
#include "persistence/SettingsInterfaces.h"
#include "programs/examples/generator/HertzContact.h"
#include "support/ScreenshotSupport.h"
#include "views/common/ColorSchemes.h"
#include "views/fieldplot/qt/FieldValueSelectionForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

namespace lamivex {
namespace {

// Components count from 1 in setValue and in the plot state. The arrays of the contact solution
// and the entries of the value list count from 0, so there the same stress has index 9.
constexpr int kVonMises = 10;

// Fills a single component, in the first y row and step 0 only; a test that plots another
// component or row needs its own values. The callback gets coordinates, not indices, and is not
// used after the return, so it may capture locals by reference.
std::unique_ptr<TQVField> makeField(int nx, int ny, int nz, double x1, double x2, double z1, double z2,
                                    const std::function<double(double, double)>& value)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(x1, x2, 0, 0, z1, z2, nx, ny, nz));
    f->initField(0);
    // setValue counts points from 1 and getXValue and getZValue from 0: point i = 1 takes its
    // coordinate from index 0.
    for (int i = 1; i <= nx; ++i)
        for (int k = 1; k <= nz; ++k)
            f->setValue(i, 1, k, 0, kVonMises, value(f->getXValue(i - 1), f->getZValue(k - 1)));
    // Has to follow the last setValue, since values written later would not be in the extremes.
    f->FindMinMaxForRangeArray();
    return f;
}

// The von Mises stress of the Hertz contact on the example's XZ plane.
std::unique_ptr<TQVField> hertzPlane()
{
    const examples::THertzContact contact{examples::THertzInput{}};
    const double a = contact.contactRadius();
    // 201 points over 4a are a / 50 apart, which puts point 101 exactly on the axis: -2a + 100 * a
    // / 50 = 0. The depth step is 3a / 100.
    return makeField(201, 1, 101, -2 * a, 2 * a, 0, 3 * a,
                     [&](double x, double z) { return contact.valuesAt(x, 0, z)[kVonMises - 1]; });
}

TEST(FieldPlotPictures, RasterBytesAreBlueGreenRed)
{
    TRaster r{2, 1, {rgbColor(255, 0, 0), rgbColor(1, 2, 3)}};
    const QImage image = rasterToImage(r);
    ASSERT_EQ(image.width(), 2);
    // Three bytes per pixel, so the second pixel starts at byte 3. The last check reads the same
    // pixel through Qt, which proves that the image format agrees with the byte order.
    const uchar* line = image.constScanLine(0);
    EXPECT_EQ(line[0], 0);
    EXPECT_EQ(line[2], 255);
    EXPECT_EQ(line[3], 3);
    EXPECT_EQ(line[4], 2);
    EXPECT_EQ(line[5], 1);
    EXPECT_EQ(image.pixelColor(1, 0), QColor(1, 2, 3));
}

// The raster stretched straight into the picture shows as the painter
// draws its 32-bit picture over the target; a raster larger than the
// target either way is left to the painter.
TEST(FieldPlotPictures, StretchedRasterIsThePaintersPicture)
{
    // The flag is true when the target is at least as large as the raster in both directions.
    // Equal sizes count as stretched (7 rows into 7), while 50 columns into 40 do not, even though
    // the height grows.
    const struct {
        int rasterWidth, rasterHeight;
        QRect target;
        bool stretched;
    } cases[] = {
        {201, 101, {65, 8, 874, 566}, true}, {201, 201, {65, 8, 935, 728}, true},
        {3, 7, {0, 0, 1000, 7}, true},       {97, 89, {5, 3, 97, 89}, true},
        {13, 11, {10, 20, 400, 301}, true},  {1, 1, {2, 2, 5, 9}, true},
        {50, 20, {0, 0, 40, 80}, false},     {20, 50, {0, 0, 80, 40}, false},
    };
    // The fixed seed gives the same pictures in each run. In random pixels a cell edge that is off
    // by one shows up, where a smooth picture could hide it.
    std::mt19937 random(5);
    for (const auto& c : cases) {
        TRaster r{c.rasterWidth, c.rasterHeight, {}};
        for (int i = 0; i < c.rasterWidth * c.rasterHeight; ++i)
            r.pixels.push_back(random() & 0xFFFFFF);
        QImage painted(1010, 740, QImage::Format_RGB32), direct = painted;
        // Both images start white, so the comparison of the whole image also finds pixels written
        // outside the target.
        painted.fill(Qt::white);
        direct.fill(Qt::white);
        {
            // The inner block ends the painter before the image is read.
            QPainter p(&painted);
            // Without smoothing Qt takes the nearest raster pixel and blends no neighbours, which
            // is the result the direct stretch has to match.
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.drawImage(c.target, rasterToImage(r).convertToFormat(QImage::Format_RGB32));
        }
        EXPECT_EQ(stretchRaster(direct, c.target, r), c.stretched) << c.rasterWidth << "x" << c.rasterHeight;
        QImage white(painted.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        // A refused raster must leave the image untouched, so it is compared with plain white.
        EXPECT_EQ(direct, c.stretched ? painted : white) << c.rasterWidth << "x" << c.rasterHeight;
    }
}

TEST(FieldPlotPictures, HertzVonMisesPeakLiesBelowTheSurfaceOnTheAxis)
{
    auto field = hertzPlane();
    TFieldPlotState s;
    s.field = field.get();
    s.plane = TPlaneKind::xz;
    s.component = kVonMises;
    s.projectIniFileName = "/data/example/hertz_sphere_xz.qvp";
    const QImage picture = renderFieldPlot(s, QSize(1000, 800));
    test::saveScreenshot(picture, "fieldplot_hertz_von_mises");

    const TFieldPlotGeometry g = fieldPlotGeometry(picture.size());
    // The colour of the maximum (rainbow red) in the plot: centred on the
    // axis, below the surface, in the upper part of the depth.
    const QColor top(255, 0, 0);
    // The centre of all pixels in the top colour stands for the peak. The count is asserted first
    // because it is the divisor below.
    long n = 0;
    double sx = 0, sy = 0;
    for (int y = g.plot.top(); y <= g.plot.bottom(); ++y)
        for (int x = g.plot.left(); x <= g.plot.right(); ++x)
            if (picture.pixelColor(x, y) == top) {
                ++n;
                sx += x;
                sy += y;
            }
    ASSERT_GT(n, 0);
    const double cx = sx / n, cy = sy / n;
    EXPECT_NEAR(cx, g.plot.center().x(), 0.02 * g.plot.width());
    // The plot is 3a deep, and for a Poisson's ratio near 0.3 the peak lies about 0.48a down, some
    // 16 percent of the height. The limits of 5 and 35 percent leave room for the width of the red
    // area.
    EXPECT_GT(cy, g.plot.top() + 0.05 * g.plot.height());
    EXPECT_LT(cy, g.plot.top() + 0.35 * g.plot.height());
    // Beside the contact, just below the surface, the stress is at the low end.
    const QColor low = picture.pixelColor(g.plot.left() + 2, g.plot.top() + g.plot.height() / 10);
    EXPECT_GT(low.blue(), 240);
    EXPECT_LT(low.red(), 10);
    // The plot shows many colours, the strip the whole scheme, the axes grey lines.
    EXPECT_GT(test::distinctColours(picture.copy(g.plot)), 50);
    // The strip's rows follow the labels' font.
    const QRect strip = colorBarRows(g, QFont("Arial", 8), QFont("Arial", 8, QFont::Bold)).strip;
    const QColor first = picture.pixelColor(strip.left() + 1, strip.center().y());
    const QColor last = picture.pixelColor(strip.right(), strip.center().y());
    EXPECT_GT(first.blue(), 245);
    EXPECT_LT(first.red() + first.green(), 10);
    EXPECT_GT(last.red(), 245);
    EXPECT_LT(last.blue() + last.green(), 10);
    EXPECT_EQ(picture.pixelColor(g.leftAxis.right(), g.leftAxis.center().y()), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(picture.pixelColor(g.bottomAxis.center().x(), g.bottomAxis.top()), QColor(0x80, 0x80, 0x80));
    // Captions and labels are written (dark pixels beside the plot).
    EXPECT_GT(test::colourShare(picture.copy(g.leftAxisCaption), Qt::black, 100), 0.004);
    EXPECT_GT(test::colourShare(picture.copy(g.title), Qt::black, 100), 0.005);
}

// Ten equal contour bands.
class TenBands : public IContourPlotSettings {
public:
    // Returns the lower end of the band, and a value on a limit belongs to the band below: 0.25
    // gives k = 3 and 0.2, while 0.2 gives k = 2 and 0.1. Zero and negative values give 0.
    float getColorvalueForValue(float value) override
    {
        for (int k = 1; k <= 10; ++k)
            if (10.0f * k >= value * 100)
                return float(k - 1) / 10;
        // Reached by values above 1 and by NaN, for which each comparison in the loop is false.
        return 0.9f;
    }
    void save2ini(IOrvikIniFile&) override {}
    void loadfromini(IOrvikIniFile&) override {}
    void assignPageControl(INativeTabSheet*) override {}
    std::string getTabName() override { return {}; }
};

TEST(FieldPlotPictures, HertzContourPlotWithTheMaximumMarked)
{
    auto field = hertzPlane();
    TenBands bands;
    TFieldPlotState s;
    s.field = field.get();
    s.component = kVonMises;
    s.contourPlot = true;
    s.contourSettings = &bands;
    s.showMax = {true, true, false, 0xFFFFFF, 5};
    const QImage picture = renderFieldPlot(s, QSize(800, 600));
    test::saveScreenshot(picture, "fieldplot_hertz_contour");
    const TFieldPlotGeometry g = fieldPlotGeometry(picture.size());
    // Ten bands and the white cross of the maximum.
    const int colours = test::distinctColours(picture.copy(g.plot));
    EXPECT_GE(colours, 8);
    EXPECT_LE(colours, 11);
    const int white = test::countPixels(
        picture, [](QColor c) { return c == QColor(Qt::white); }, g.plot);
    EXPECT_GT(white, 0);
}

TEST(FieldPlotPictures, APlaneOfOnlyInfiniteAndNaNValuesRendersEmptyAndSaysSo)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each point gets one of the three: +inf right of 0.5, NaN below a depth of 0.5, -inf in the
    // rest. No finite value is left to scale by.
    auto field = makeField(20, 1, 10, -1, 1, 0, 1, [&](double x, double z) {
        return x > 0.5 ? inf : z > 0.5 ? nan : -inf;
    });
    TFieldPlotState s;
    s.field = field.get();
    s.component = kVonMises;
    // Catches a render that spends its time on steps over an infinite range. One that never
    // returned would not reach the check.
    const auto start = std::chrono::steady_clock::now();
    const QImage picture = renderFieldPlot(s, QSize(400, 300));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    const TFieldPlotGeometry g = fieldPlotGeometry(picture.size());
    const QImage plot = picture.copy(g.plot);
    EXPECT_GT(test::colourShare(plot, Qt::black, 0), 0.9);
    EXPECT_GT(test::colourShare(plot, Qt::white, 60), 0.001); // the message
    test::saveScreenshot(picture, "fieldplot_not_finite");
}

// The ink box of the drawn (grey or darker) pixels inside aArea.
QRect inkBox(const QImage& image, QRect aArea)
{
    // Clipping lets callers pass rectangles that reach past the image, as the label checks below
    // do. If no pixel is dark enough the box stays empty, which callers have to assert before
    // comparing sizes.
    aArea &= image.rect();
    QRect box;
    for (int y = aArea.top(); y <= aArea.bottom(); ++y)
        for (int x = aArea.left(); x <= aArea.right(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Depth labels are as large as the lateral ones (on the screen and in an
// enlarged export), and the "0" at the top of the depth axis is whole.
TEST(FieldPlotPictures, DepthLabelsMatchTheLateralOnesAndTheTopOneIsWhole)
{
    for (const double scale : {1.0, 3.0}) {
        SCOPED_TRACE(scale);
        TAxisStyle style;
        style.exportMode = scale > 1;
        style.sx = style.sy = style.sf = scale;
        TAxisLayout left;
        left.ticks = {{0, "0", true}, {150, "0", true}};
        QImage leftImage(static_cast<int>(40 * scale), 300, QImage::Format_RGB32);
        drawLeftAxis(leftImage, left, style);
        // Labels stand left of the ticks.
        const int tickEnd = static_cast<int>(leftImage.width() - 1 + 10 - (scale > 1 ? 13 : 20) * scale);
        const QRect top = inkBox(leftImage, QRect(0, 0, tickEnd - 1, 75));
        const QRect middle = inkBox(leftImage, QRect(0, 76, tickEnd - 1, 149));
        ASSERT_FALSE(top.isEmpty());
        ASSERT_FALSE(middle.isEmpty());
        // The label in the middle has free space around it and serves as the measure: a top label
        // cut by the image edge would be lower.
        EXPECT_EQ(top.height(), middle.height());
        EXPECT_GT(top.top(), 0);

        TAxisLayout bottom;
        bottom.ticks = {{100, "0", true}};
        QImage bottomImage(300, static_cast<int>(40 * scale), QImage::Format_RGB32);
        drawBottomAxis(bottomImage, bottom, style);
        // 10 rows at scale 1 and 29 at scale 3. The search starts two rows further down, so only
        // label ink is measured.
        const int tickLength = static_cast<int>((scale > 1 ? 13 : 20) * scale) - 10;
        const QRect lateral = inkBox(bottomImage, QRect(0, tickLength + 2, 300, bottomImage.height()));
        ASSERT_FALSE(lateral.isEmpty());
        EXPECT_EQ(lateral.height(), middle.height());
        EXPECT_EQ(lateral.width(), middle.width());

        // Labels on the first and last tick stay whole inside the axis.
        TAxisLayout ends;
        ends.ticks = {{0, "0", true}, {299, "0", true}};
        QImage endsImage(300, static_cast<int>(40 * scale), QImage::Format_RGB32);
        drawBottomAxis(endsImage, ends, style);
        const int below = tickLength + 2;
        // Each half of the image holds one label. A label cut at the left or right edge would be
        // narrower than the one at column 100.
        const QRect first = inkBox(endsImage, QRect(0, below, 150, endsImage.height()));
        const QRect last = inkBox(endsImage, QRect(150, below, 150, endsImage.height()));
        EXPECT_EQ(first.width(), lateral.width());
        EXPECT_EQ(last.width(), lateral.width());
    }
}

TEST(FieldPlotPictures, SectionCubeShowsTheChosenPlaneInRed)
{
    auto field = makeField(3, 1, 3, -2, 2, 0, 5, [](double, double) { return 0.0; });
    QImage image(143, 121, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setBrush(Qt::white);
    drawSectionCube(p, sectionCubeLines(*field, nullptr, false, true, false, "0", ""), image.rect());
    // The painter has to be finished before the pixels are read.
    p.end();
    const QColor red(255, 0, 0);
    // These points belong to the 143 x 121 image; with another size they would miss the lines.
    for (const QPoint& pt : {QPoint(40, 30), QPoint(70, 30), QPoint(108, 31), QPoint(108, 99)})
        EXPECT_EQ(image.pixelColor(pt), red) << pt.x() << "," << pt.y();
    EXPECT_EQ(image.pixelColor(20, 75), QColor(Qt::black));  // front edge
    EXPECT_EQ(image.pixelColor(73, 115), QColor(0, 0, 255)); // z axis below the cube
}

// Counts the notifications, so a test can tell a missing one from a doubled one.
class CountingParent : public IFieldValueAndPosSelectionParent {
public:
    int values = 0, positions = 0;
    void fieldValueChanged() override { ++values; }
    void positionValueChanged() override { ++positions; }
};

TEST(FieldValueSelectionForm, UserChoicesReachTheLogic)
{
    auto field = makeField(5, 1, 4, -2, 2, 0, 3, [](double, double) { return 0.0; });
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // The window is the Qt parent of the layout and both widgets and deletes them, so they are not
    // deleted here.
    auto* form = new FieldValueSelectionForm(&window);
    auto* cube = new SectionCubeWidget(&window);
    layout->addWidget(form);
    layout->addWidget(cube);
    CountingParent parent;
    form->logic().createPage(false);
    // The parent is attached before the design and the selection are set, so a notification sent
    // by those calls would be counted and fail the check for 0 below.
    form->logic().setComponentParent(&parent);
    form->logic().initDesign(*field, false);
    form->logic().setXZDimension();
    form->logic().setSelectedFieldValue(9);
    EXPECT_EQ(form->valueBox()->count(), 33);
    EXPECT_FALSE(form->positionBox()->isEnabled()); // one xz plane
    // A change from code is no user choice.
    EXPECT_EQ(parent.values, 0);
    // QComboBox sends activated only when a user picks an entry, so the test emits it itself to
    // stand in for the user.
    emit form->valueBox()->activated(9);
    emit form->positionBox()->activated(0);
    EXPECT_EQ(parent.values, 1);
    EXPECT_EQ(parent.positions, 1);
    cube->setSketch(
        sectionCubeLines(*field, nullptr, false, true, false, form->logic().getSelectedPositionAsText(), ""));
    window.resize(420, 140);
    const QImage shot = test::grabScreenshot(window, "fieldplot_value_selection");
    EXPECT_GT(test::colourShare(shot, QColor(255, 0, 0), 10), 0.0005);
}

} // namespace
} // namespace lamivex
