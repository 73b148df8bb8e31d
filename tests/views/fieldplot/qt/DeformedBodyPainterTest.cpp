// The deformed body picture: the bounded fill, the cells and interfaces,
// and the Hertz example's deformed xz plane with the sphere pressed in.

#include "views/fieldplot/qt/DeformedBodyPainter.h"
#include "LoadCaseSupport.h"
#include "app/application/ApplicationServices.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"
#include "core/params/MaterialParam.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/fieldplot/qt/CrossSectionPanel.h"
#include "views/fieldplot/qt/FieldPlotLoadPages.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

constexpr QRgb kGrey = 0xFFC0C0C0;

int countColour(const QImage& image, QRgb c, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (image.pixel(x, y) | 0xFF000000u) == (c | 0xFF000000u);
    return n;
}

TEST(BoundedFloodFill, FillsInsideTheBorderAndNeverLeavesTheBox)
{
    struct Case {
        const char* name;
        bool closed;
        QPoint seed;
        long expected;
    } cases[] = {
        {"closed square: its 8 x 8 inside", true, {15, 15}, 64},
        // A gap in the border: the fill stops at the box, not the image.
        {"open square: the 10 x 10 box less the border", false, {15, 15}, 100 - 35},
        {"seed on the border", true, {10, 12}, 0},
        {"seed outside the box", true, {30, 30}, 0},
    };
    for (const Case& c : cases) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setPen(Qt::black);
            p.drawRect(10, 10, 9, 9); // border pixels 10..19
        }
        if (!c.closed)
            image.setPixel(19, 15, qRgb(255, 255, 255));
        const long n = boundedFloodFill(image, c.seed, kGrey, qRgb(0, 0, 0), QRect(10, 10, 10, 10));
        EXPECT_EQ(n, c.expected) << c.name;
        EXPECT_EQ(countColour(image, kGrey), c.expected) << c.name;
        EXPECT_EQ(countColour(image, kGrey, QRect(0, 0, 40, 10)), 0) << c.name;
    }
}

// Both fill modes against a plain 4-connected search on random pictures
// of border, fill and surface pixels, with random boxes and seeds.
TEST(BoundedFloodFill, BothModesMatchAPlainSearchOnRandomPictures)
{
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), fill = qRgb(128, 128, 128);
    std::mt19937 random(58);
    for (int trial = 0; trial < 300; ++trial) {
        const bool surface = trial % 2 == 1;
        const int w = 1 + static_cast<int>(random() % 41), h = 1 + static_cast<int>(random() % 23);
        QImage image(w, h, QImage::Format_RGB32);
        const QRgb palette[] = {white, white, white, black, fill};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, palette[random() % 5]);
        const QRect box(static_cast<int>(random() % 5) - 2, static_cast<int>(random() % 5) - 2,
                        w + static_cast<int>(random() % 5) - 2, h + static_cast<int>(random() % 5) - 2);
        const QPoint seed(static_cast<int>(random() % (w + 2)) - 1, static_cast<int>(random() % (h + 2)) - 1);
        // The expected picture: a breadth-first search over the open pixels.
        QImage expected = image;
        const QRect area = box.intersected(image.rect());
        const QRgb key = surface ? white : black;
        const auto open = [&](QPoint p) {
            const QRgb c = expected.pixel(p) | 0xFF000000u;
            return surface ? c == key : c != key && c != fill;
        };
        long count = 0;
        if (area.contains(seed) && open(seed)) {
            std::vector<QPoint> todo{seed};
            expected.setPixel(seed, fill);
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                ++count;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (area.contains(n) && open(n)) {
                        expected.setPixel(n, fill);
                        todo.push_back(n);
                    }
                }
            }
        }
        const long n = surface ? boundedSurfaceFill(image, seed, fill, white, box)
                               : boundedFloodFill(image, seed, fill, black, box);
        ASSERT_EQ(n, count) << trial;
        ASSERT_EQ(image, expected) << trial;
    }
    // Over a surface of the fill's own colour nothing changes.
    QImage same(4, 4, QImage::Format_RGB32);
    same.fill(fill);
    EXPECT_EQ(boundedSurfaceFill(same, QPoint(1, 1), fill, fill, same.rect()), 0);
}

TEST(RotatedLabel, KeepsTenPixelsFromTheBorders)
{
    struct Case {
        int x, expectedLeft;
    } cases[] = {{0, 10}, {100, 60}, {195, 140}, {500, 140}};
    for (const Case& c : cases)
        EXPECT_EQ(labelLeft(c.x, 80, 230), c.expectedLeft) << c.x;
    QImage image(230, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    drawRotatedLabel(image, "effective indenter", 0, 20, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << " " << y;
    EXPECT_GT(countColour(image, qRgb(255, 255, 255)), 0);
}

// A 5 x 5 grid under uniform displacement with one coating interface.
class UniformCaller : public IDeformBuilderCaller {
public:
    bool isAniMode() override { return false; }
    bool showAdditionalFields() override { return false; }
    bool isTembrikScratch() override { return false; }
    double getSurfaceValue(double, double, int) override { return 0; }
    double getanimationScaleXFactor() override { return 1; }
    double getanimationScaleYFactor() override { return 1; }
    double getanimationScaleZFactor() override { return 1; }
    const TMaterialParam* getMaterialParams() override { return material; }
    const TMaterialParam* material = nullptr;
};

TEST(DeformedBodyPicture, CellsInMeanColoursAndADashedInterface)
{
    TQVField f;
    f.init(makeRegionInputs(-1, 1, 0, 0, 0, 2, 5, 1, 5));
    f.initField(0);
    for (int x = 1; x <= 5; ++x)
        for (int z = 1; z <= 5; ++z) {
            f.setValue(x, 1, z, 0, 10, x + z);
            f.setValue(x, 1, z, 0, 14, 0.05);
            f.setValue(x, 1, z, 0, 16, 0.2);
        }
    f.FindMinMaxForRangeArray();
    TMaterialParam m(2);
    m.setUsedLayers(1);
    m.setHeightValue(1, 0.75);
    UniformCaller caller;
    caller.material = &m;
    TDeformedBody body(caller);
    TDeformedPlotRequest rq;
    rq.body.field = &f;
    rq.state.field = &f;
    rq.state.component = 10;
    rq.state.material = &m;
    rq.showInterfaces = true;
    rq.interfaceColor = 0x0000FF; // red
    const TDeformedPlotResult r = renderDeformedPlot(body, rq, QSize(240, 200));
    ASSERT_TRUE(r.drawable);
    test::saveScreenshot(r.image, "deformed_body_5x5_interface");
    EXPECT_EQ(r.settings.defi, 5);
    // 16 cells, each one mean colour: as many colours inside as cells with
    // distinct corner sums (x + z from 2 to 8 over four corners).
    const int red = countColour(r.image, qRgb(255, 0, 0));
    EXPECT_GT(red, 80);  // three of every four segments along 239 pixels
    EXPECT_LT(red, 239); // one in three left out
    EXPECT_GE(test::distinctColours(r.image), 8);
    // The dash phase: segments 0 and 1 drawn, 2 left out, 3 drawn (the
    // columns lie at x = 0, 60, 120, 179, 239).
    EXPECT_GT(countColour(r.image, qRgb(255, 0, 0), QRect(5, 0, 50, 200)), 40);
    EXPECT_GT(countColour(r.image, qRgb(255, 0, 0), QRect(65, 0, 50, 200)), 40);
    EXPECT_EQ(countColour(r.image, qRgb(255, 0, 0), QRect(125, 0, 50, 200)), 0);
    EXPECT_GT(countColour(r.image, qRgb(255, 0, 0), QRect(185, 0, 50, 200)), 40);
    // Uniform displacement: the body fills the picture edge to edge.
    EXPECT_NE(r.image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_NE(r.image.pixel(239, 199), qRgb(255, 255, 255));
}

// Per channel, the sum of the four corners divided by 4 and truncated.
TEST(DeformedBodyPicture, CellColourIsTheTruncatedChannelMean)
{
    const struct {
        TColor a, b, c, d, mean;
    } cases[] = {
        {0x0000FF, 0x0000FF, 0x000001, 0x000000, 0x00007F}, // 511 / 4 = 127.75: 127, not 128
        {0x0000FF, 0x0000FF, 0x0000FF, 0x000000, 0x0000BF}, // 765 / 4 = 191.25
        {0x00FF00, 0xFF0000, 0x000000, 0x030303, 0x404000}, // channels apart: 258 / 4, 3 / 4
        {0x123456, 0x123456, 0x123456, 0x123456, 0x123456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(meanColor(c.a, c.b, c.c, c.d), c.mean) << std::hex << c.a << " " << c.d;
}

// A plane the density plot shows empty (the message says so and the bar is
// black) is black on the deformed body too, not in the lowest colour.
TEST(DeformedBodyPicture, AnEmptyPlaneIsBlackAsInTheDensityPlot)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double special; // the value of one node; 1.0 leaves the plane constant
        bool local;
    } cases[] = {{"constant plane", 1.0, false},
                 {"only NaN", nan, false},
                 {"only NaN, local extremes", nan, true},
                 {"only infinity", inf, false}};
    for (const auto& c : cases) {
        TQVField f;
        f.init(makeRegionInputs(-1, 1, 0, 0, 0, 2, 5, 1, 5));
        f.initField(0);
        for (int x = 1; x <= 5; ++x)
            for (int z = 1; z <= 5; ++z)
                f.setValue(x, 1, z, 0, 10, std::isfinite(c.special) ? 1.0 : c.special);
        f.FindMinMaxForRangeArray();
        UniformCaller caller;
        TDeformedBody body(caller);
        TDeformedPlotRequest rq;
        rq.body.field = &f;
        rq.state.field = &f;
        rq.state.component = 10;
        rq.state.localMinMax = c.local;
        const TDeformedPlotResult r = renderDeformedPlot(body, rq, QSize(120, 100));
        ASSERT_TRUE(r.drawable) << c.name;
        EXPECT_EQ(countColour(r.image, qRgb(0, 0, 0)), 120 * 100) << c.name;
        const TPlotValues v = computePlotValues(rq.state);
        EXPECT_TRUE(v.range == 0 || v.nonFinite) << c.name;
    }
}

// A node of no finite value in a plane of finite ones is black in its
// cells' colours, not the lowest colour of the scale; the rest is coloured.
TEST(DeformedBodyPicture, ANonFiniteNodeIsBlackNotTheLowestColour)
{
    const auto render = [](double aSpecial) {
        TQVField f;
        f.init(makeRegionInputs(-1, 1, 0, 0, 0, 2, 5, 1, 5));
        f.initField(0);
        for (int x = 1; x <= 5; ++x)
            for (int z = 1; z <= 5; ++z)
                f.setValue(x, 1, z, 0, 10, x == 3 && z == 3 ? aSpecial : double(x));
        f.FindMinMaxForRangeArray();
        UniformCaller caller;
        TDeformedBody body(caller);
        TDeformedPlotRequest rq;
        rq.body.field = &f;
        rq.state.field = &f;
        rq.state.component = 10;
        return renderDeformedPlot(body, rq, QSize(120, 100)).image;
    };
    const QImage lowest = render(1.0);
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
        const QImage shown = render(bad);
        EXPECT_NE(shown, lowest) << bad;
        EXPECT_LT(countColour(shown, qRgb(0, 0, 0)), 120 * 100 / 2) << bad;
    }
}

// The cells drawn one by one with the painter (columns, then rows), each
// an outlined polygon in its mean colour, an upright one a filled rectangle,
// the dashed interfaces after each column: what the picture must show.
QImage cellByCell(const TDeformedBody& body, const std::vector<TInterfaceLine>& interfaces, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const TDefPoints& pts = body.points();
    const int ni = body.settings().defi, nj = body.settings().defj;
    for (int i = 0; i + 1 < ni; ++i) {
        for (int k = 0; k + 1 < nj; ++k) {
            const TDefPointItem &a = pts[i][k], &b = pts[i][k + 1], &c = pts[i + 1][k + 1],
                                &d = pts[i + 1][k];
            const TColor m = meanColor(a.colorvalue, b.colorvalue, c.colorvalue, d.colorvalue);
            const QColor mean(redOf(m), greenOf(m), blueOf(m));
            if (a.xpixel == b.xpixel && c.xpixel == d.xpixel && a.ypixel == d.ypixel &&
                b.ypixel == c.ypixel) {
                p.fillRect(QRect(QPoint(a.xpixel, a.ypixel), QPoint(c.xpixel, c.ypixel)).normalized(), mean);
                continue;
            }
            p.setPen(mean);
            p.setBrush(mean);
            const QPoint cell[4] = {
                {a.xpixel, a.ypixel}, {b.xpixel, b.ypixel}, {c.xpixel, c.ypixel}, {d.xpixel, d.ypixel}};
            p.drawPolygon(cell, 4);
        }
        if (i % 3 == 2)
            continue;
        p.setPen(QColor(255, 0, 0)); // 0x0000FF
        for (const TInterfaceLine& line : interfaces)
            if (i + 1 < static_cast<int>(line.x.size()))
                p.drawLine(line.x[i], line.y[i], line.x[i + 1], line.y[i + 1]);
    }
    return image;
}

// Regular grids (every node of a column on one pixel column, of a row on one
// pixel row) are painted a line at a time; the picture is the same as the
// cells drawn one by one, also where spans are empty, cross the border or
// reverse, and for grids that are not regular.
TEST(DeformedBodyPicture, EveryGridShowsAsItsCellsDrawnOneByOne)
{
    const QSize size(97, 61);
    const struct {
        const char* name;
        std::vector<int> xs, ys;
        int movedColumn = -1; // that column's middle node one pixel to the right
        bool interface = false;
    } cases[] = {
        {"even spans", {0, 24, 48, 72, 96}, {0, 20, 40, 60}},
        {"uneven and empty spans", {3, 3, 10, 11, 50, 50, 80}, {5, 6, 6, 30, 58}},
        {"past the borders", {-40, -2, 30, 90, 140}, {-9, 0, 25, 70}},
        {"outside the picture", {100, 120, 160}, {-30, -10}},
        {"a column going back", {0, 40, 30, 96}, {0, 30, 60}},
        {"a row going back", {0, 40, 96}, {0, 40, 20, 60}},
        {"one node moved", {0, 24, 48, 72, 96}, {0, 20, 40, 60}, 2},
        {"with an interface", {0, 24, 48, 72, 96}, {0, 20, 40, 60}, -1, true},
    };
    std::mt19937 random(7);
    for (const auto& c : cases) {
        UniformCaller caller;
        TDeformedBody body(caller);
        const int ni = static_cast<int>(c.xs.size()), nj = static_cast<int>(c.ys.size());
        body.settings().defi = ni;
        body.settings().defj = nj;
        body.points().assign(ni, std::vector<TDefPointItem>(nj));
        for (int i = 0; i < ni; ++i)
            for (int k = 0; k < nj; ++k) {
                TDefPointItem& n = body.points()[i][k];
                n.xpixel = c.xs[i] + (i == c.movedColumn && k == nj / 2 ? 1 : 0);
                n.ypixel = c.ys[k];
                n.colorvalue = random() & 0xFFFFFF;
            }
        std::vector<TInterfaceLine> interfaces;
        if (c.interface) {
            TInterfaceLine line;
            for (int i = 0; i < ni; ++i) {
                line.x.push_back(c.xs[i]);
                line.y.push_back(30 + i);
            }
            interfaces.push_back(line);
        }
        QImage painted(size, QImage::Format_RGB32);
        painted.fill(Qt::black);
        paintDeformedBody(painted, body, interfaces, 0x0000FF);
        EXPECT_EQ(painted, cellByCell(body, interfaces, size)) << c.name;
    }
}

// A body painted again over the same grid (another component) shows its
// new colours in the cells' pixels of the last painting; a grid that moved,
// a new interface or another picture size are painted afresh.
TEST(DeformedBodyPicture, PaintedAgainItShowsAsItsCellsDrawnOneByOne)
{
    const struct {
        const char* name;
        QSize next;    // the picture size of the last painting
        int moved = 0; // pixels one node moves before it
        bool interface = false, nextInterface = false;
        int movedColumn = 4, movedRow = 3; // the node that moves
    } cases[] = {
        {"same grid", {97, 61}},
        {"with an interface", {97, 61}, 0, true, true},
        {"a node moved", {97, 61}, 1},
        {"an interface added", {97, 61}, 0, false, true},
        {"another size", {98, 61}},
        {"a regular grid", {97, 61}, 0, false, false},
        {"the first node moved", {97, 61}, 5, false, false, 0, 0},
        {"the last node moved", {97, 61}, -6, false, false, 8, 6},
        {"the last column's first node moved", {97, 61}, -6, false, false, 8, 0},
    };
    std::mt19937 random(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UniformCaller caller;
        TDeformedBody body(caller);
        const int ni = 9, nj = 7;
        body.settings().defi = ni;
        body.settings().defj = nj;
        body.points().assign(ni, std::vector<TDefPointItem>(nj));
        const bool regular = std::string(c.name) == "a regular grid";
        for (int i = 0; i < ni; ++i)
            for (int k = 0; k < nj; ++k) {
                TDefPointItem& n = body.points()[i][k];
                const int jitter = regular ? 0 : static_cast<int>(random() % 5) - 2;
                n.xpixel = i * 12 + jitter;
                n.ypixel = k * 10 + (regular ? 0 : static_cast<int>(random() % 5) - 2);
            }
        TInterfaceLine line;
        for (int i = 0; i < ni; ++i) {
            line.x.push_back(i * 12);
            line.y.push_back(30 + i / 2);
        }
        const auto paintAndCompare = [&](QSize size, bool withInterface, int round) {
            for (auto& column : body.points())
                for (TDefPointItem& n : column)
                    n.colorvalue = random() & 0xFFFFFF;
            const std::vector<TInterfaceLine> interfaces =
                withInterface ? std::vector<TInterfaceLine>{line} : std::vector<TInterfaceLine>{};
            QImage painted(size, QImage::Format_RGB32);
            painted.fill(Qt::black);
            paintDeformedBody(painted, body, interfaces, 0x0000FF);
            EXPECT_EQ(painted, cellByCell(body, interfaces, size)) << "painting " << round;
        };
        // The first painting, the second that keeps the map, the third from it.
        for (int round = 0; round < 3; ++round)
            paintAndCompare(QSize(97, 61), c.interface, round);
        body.points()[c.movedColumn][c.movedRow].xpixel += c.moved;
        for (int round = 3; round < 6; ++round)
            paintAndCompare(c.next, c.nextInterface, round);
    }
}

TEST(DeformedBodyPicture, AtMostNineMaximaAreMarked)
{
    for (const auto& [maxima, marked] : {std::pair{9, true}, {12, false}}) {
        TQVField f;
        f.init(makeRegionInputs(0, 1, 0, 0, 0, 1, 12, 1, 3));
        f.initField(0);
        for (int x = 1; x <= 12; ++x)
            for (int z = 1; z <= 3; ++z)
                f.setValue(x, 1, z, 0, 10, z == 2 && x <= maxima ? 5.0 : 1.0);
        f.FindMinMaxForRangeArray();
        UniformCaller caller;
        TDeformedBody body(caller);
        TDeformedPlotRequest rq;
        rq.body.field = &f;
        rq.state.field = &f;
        rq.state.component = 10;
        rq.state.localMinMax = true;
        rq.state.scheme = "gray";
        rq.state.showMax.active = true;
        rq.state.showMax.color = 0x0000FF;
        const TDeformedPlotResult r = renderDeformedPlot(body, rq, QSize(232, 100));
        EXPECT_EQ(r.markers.maxInfo, !marked) << maxima;
        // A cross of half-size 5 on every marked node of the middle row.
        const int red = countColour(r.image, qRgb(255, 0, 0));
        if (marked)
            EXPECT_GE(red, 9 * 18) << maxima;
        else
            EXPECT_EQ(red, 0) << maxima;
    }
}

TEST(DeformedBodyPage, AStronglyBentFieldOpensAsPlainPlotWithTheInfoButton)
{
    TQVField f;
    f.init(makeRegionInputs(0, 1, 0, 0, 0, 1, 5, 1, 5));
    f.initField(0);
    for (int x = 1; x <= 5; ++x)
        for (int z = 1; z <= 5; ++z) {
            f.setValue(x, 1, z, 0, 10, x * z);
            f.setValue(x, 1, z, 0, 16, 0.6); // over half the depth range
        }
    f.FindMinMaxForRangeArray();
    GraphComplete page;
    page.show();
    page.setStressField(&f);
    page.enableXYZButtons();
    page.fillConfig();
    EXPECT_FALSE(page.deformedBodyCheckBox()->isChecked());
    EXPECT_TRUE(page.deformedInfoImage()->isVisible());
    EXPECT_FALSE(page.deformedPictureShown());
    page.deformedInfoImage()->click(); // an information, never blocking here
    // Checked again by the user, the body is drawn.
    page.deformedBodyCheckBox()->click();
    EXPECT_TRUE(page.deformedPictureShown());
}

// The ranges of the cross sections' position axes (upper, then lower).
std::vector<double> sectionAxesOf(GraphComplete& aPage)
{
    CrossSectionPanel& s = *aPage.crossSections();
    return {s.upperGraph().getBottomAxisMinValue(), s.upperGraph().getBottomAxisMaxValue(),
            s.lowerGraph().getBottomAxisMinValue(), s.lowerGraph().getBottomAxisMaxValue()};
}

// The page drawn again after each change shows what a page opened fresh
// on the same field, material and component shows.
TEST(DeformedBodyPage, AfterEveryChangeThePictureIsAFreshPagesPicture)
{
    TQVField f;
    f.init(makeRegionInputs(0, 1, 0, 0, 0, 1, 13, 1, 9));
    f.initField(0);
    for (int x = 1; x <= 13; ++x)
        for (int z = 1; z <= 9; ++z) {
            f.setValue(x, 1, z, 0, 1, x - z * 0.5);
            f.setValue(x, 1, z, 0, 10, x * z);
            f.setValue(x, 1, z, 0, 14, 0.002 * x * z);
            f.setValue(x, 1, z, 0, 16, 0.01 * (x - 7) * (9 - z));
        }
    f.FindMinMaxForRangeArray();
    // Another field of the same grid, moved otherwise.
    TQVField other;
    other.init(makeRegionInputs(0, 1, 0, 0, 0, 1, 13, 1, 9));
    other.initField(0);
    for (int x = 1; x <= 13; ++x)
        for (int z = 1; z <= 9; ++z) {
            other.setValue(x, 1, z, 0, 1, x - z * 0.5);
            other.setValue(x, 1, z, 0, 10, x * z);
            other.setValue(x, 1, z, 0, 14, -0.003 * x * z);
            other.setValue(x, 1, z, 0, 16, 0.004 * (7 - x) * z);
        }
    other.FindMinMaxForRangeArray();
    TMaterialParam material(15);
    material.setUsedLayers(1);
    material.setHeightValue(1, 0.3);
    TMaterialParam thicker(15);
    thicker.setUsedLayers(1);
    thicker.setHeightValue(1, 0.7);
    TMaterialParam* shownMaterial = &material;
    TQVField* shownField = &f;
    bool deformed = true;
    int component = 9;
    const auto open = [&](GraphComplete& page) {
        page.resize(1000, 700);
        page.show();
        page.logic().setMaterialParameters(shownMaterial);
        page.setStressField(shownField);
        page.enableXYZButtons();
        page.fillConfig();
        if (!deformed)
            page.deformedBodyCheckBox()->click();
        page.changeFieldValue(component);
    };
    GraphComplete page;
    open(page);
    ASSERT_TRUE(page.deformedPictureShown());
    // Each change after a switch of the component, as the page keeps the
    // body's grid across switches.
    const auto afterSwitch = [&](const std::function<void()>& aChange) {
        return [&, aChange] {
            page.changeFieldValue(component = component == 9 ? 0 : 9);
            aChange();
        };
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"another component", [&] { page.changeFieldValue(component = 0); }},
        {"back", [&] { page.changeFieldValue(component = 9); }},
        {"a displacement",
         [&] {
             f.setValue(5, 1, 3, 0, 16, 0.2);
             f.FindMinMaxForRangeArray();
             page.drawWithReset();
         }},
        {"the coating's height",
         [&] {
             material.setHeightValue(1, 0.6);
             page.drawWithReset();
         }},
        {"no coating",
         [&] {
             material.setUsedLayers(0);
             page.drawWithReset();
         }},
        {"a narrower page", [&] { page.resize(900, 700); }},
        {"a displacement after a switch", afterSwitch([&] {
             f.setValue(9, 1, 6, 0, 14, -0.05);
             f.FindMinMaxForRangeArray();
             page.drawWithReset();
         })},
        {"another field after a switch", afterSwitch([&] {
             page.setStressField(shownField = &other);
             page.fillConfig();
             page.changeFieldValue(component);
         })},
        {"the first field again", afterSwitch([&] {
             page.setStressField(shownField = &f);
             page.fillConfig();
             page.changeFieldValue(component);
         })},
        {"another material after a switch", afterSwitch([&] {
             page.logic().setMaterialParameters(shownMaterial = &thicker);
             page.drawWithReset();
         })},
        {"the coating's height after a switch", afterSwitch([&] {
             thicker.setHeightValue(1, 0.2);
             page.drawWithReset();
         })},
        {"the deformed body off after a switch", afterSwitch([&] {
             deformed = false;
             page.deformedBodyCheckBox()->click();
         })},
        {"on again after a switch", afterSwitch([&] {
             deformed = true;
             page.deformedBodyCheckBox()->click();
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        QApplication::processEvents();
        GraphComplete fresh;
        open(fresh);
        fresh.resize(page.size());
        QApplication::processEvents();
        ASSERT_EQ(fresh.deformedPictureShown(), deformed);
        ASSERT_EQ(page.deformedPictureShown(), deformed);
        EXPECT_EQ(page.plotView()->picture(), fresh.plotView()->picture());
        // The cross sections' position axes span the body as drawn.
        EXPECT_EQ(sectionAxesOf(page), sectionAxesOf(fresh));
    }
}

// The Hertz example loaded into the page, with the sphere of the last
// calculation and its load.
class HertzDeformedPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        modules = std::make_shared<TActiveModuleHandler>();
        setApplication(
            std::make_shared<TOrvikApplicationQVViewer>(modules, (tmp / "bin" / "quarnis").string()));
        getApplication()->createSingleTon(nullptr, false, false);
        initPublicValues(2);
        createPublicAniList();
        flow = std::make_unique<TFlowControlBasic>(modules, false);
        fs::create_directories(tmp.path() / "data");
        setup.grid = {41, 1, 21};
        setup.steps = 1;
        const fs::path project = tmp.path() / "hertz.qvp";
        examples::writeHertzProject(project, setup);
        test::setNormalForceOnly(setup.contact.load);

        page.resize(960, 638);
        page.show();
        TProjectLoadContext c;
        c.pages = std::make_shared<FieldPlotLoadPages>(page, [&] { return static_cast<IQVField*>(&field); });
        c.flowControl = flow.get();
        c.field = &field;
        c.dataFolder = (tmp.path() / "data").string();
        c.isModuleUsed = [](int) { return false; };
        c.isStartUpFinished = [] { return true; };
        c.maximumProjects = 5;
        c.layerAmount = 2;
        TProjectLoader loader(c);
        ASSERT_TRUE(loader.loadProjectWithName(project.string(), nullptr, false));
        ASSERT_NE(getIndenterList(), nullptr);
        // The stored sphere keeps only its radius; its profile series comes
        // from it.
        indenter = copyIndenterListItem(getIndenterList());
        indenter->shapeClass->createDiFromRforSphere();
        indenter->realShape->createDiFromRforSphere();
        // The substrate as the material page would hand it over.
        material.setUsedLayers(0);
        material.setNyValue(0, setup.contact.substrateNu);
        material.setPureEmodValueInGigaPascal(0, setup.contact.substrateModulus * 1000);
        page.logic().setMaterialParameters(&material);
    }
    void TearDown() override { test::setNormalForceOnly(0); }

    test::TempDir tmp;
    test::ScopedEnv xdg{"XDG_DATA_HOME", tmp.path().c_str()};
    std::shared_ptr<TActiveModuleHandler> modules;
    std::unique_ptr<TFlowControlBasic> flow;
    examples::TExampleSetup setup;
    TQVFieldWithFileAcces field;
    GraphComplete page;
    std::unique_ptr<TIndenterListItem> indenter;
    TMaterialParam material{15};
};

TEST_F(HertzDeformedPage, TheDeformedXzPlaneWithTheSphereOverIt)
{
    page.deformation().setIndenterItem(indenter.get());
    page.fillConfig();
    page.drawIndenterCheckBox()->click();
    test::grabScreenshot(page, "fieldplot_hertz_deformed_sphere");
    ASSERT_TRUE(page.logic().options().xz);
    ASSERT_TRUE(page.deformedPictureShown());
    EXPECT_TRUE(page.drawIndenterCheckBox()->isEnabled());
    EXPECT_TRUE(page.realIndenterButton()->isEnabled());
    EXPECT_TRUE(page.realIndenterButton()->isChecked());
    EXPECT_FALSE(page.deformedInfoImage()->isVisible());
    const QImage shown = page.plotView()->picture();
    const QRect plot = fieldPlotGeometry(page.plotView()->size()).plot;
    const int strip = plot.height() / 6;
    // The grey cap lies in the top sixth, around the axis.
    const QRect top(plot.left(), plot.top(), plot.width(), strip);
    EXPECT_GT(countColour(shown, kGrey, top), 200);
    EXPECT_EQ(
        countColour(shown, kGrey,
                    QRect(plot.left(), plot.top() + strip + 8, plot.width(), plot.height() - strip - 8)),
        0);
    // It touches the body: below the lowest grey pixel at the axis comes
    // the outline and then the body's colours, no white gap.
    const int axis = plot.left() + plot.width() / 2;
    int lowestGrey = -1;
    for (int y = plot.top(); y < plot.bottom(); ++y)
        if ((shown.pixel(axis, y) | 0xFF000000u) == kGrey)
            lowestGrey = y;
    ASSERT_GT(lowestGrey, plot.top());
    int white = 0;
    for (int y = lowestGrey + 1; y <= lowestGrey + 4; ++y)
        white += shown.pixel(axis, y) == qRgb(255, 255, 255);
    EXPECT_EQ(white, 0);

    // Without a load the option is not offered; the body stays.
    test::setNormalForceOnly(0);
    page.drawWithReset();
    EXPECT_FALSE(page.drawIndenterCheckBox()->isEnabled());
    EXPECT_EQ(countColour(page.plotView()->picture(), kGrey, plot), 0);
}

TEST_F(HertzDeformedPage, AnIndenterWithoutModulusSwitchesTheOptionOff)
{
    indenter->inde = 0;
    page.deformation().setIndenterItem(indenter.get());
    page.fillConfig();
    page.drawIndenterCheckBox()->click();
    EXPECT_TRUE(page.deformedPictureShown());
    EXPECT_FALSE(page.logic().options().drawIndenter);
    EXPECT_FALSE(page.drawIndenterCheckBox()->isChecked());
    const QRect plot = fieldPlotGeometry(page.plotView()->size()).plot;
    EXPECT_EQ(countColour(page.plotView()->picture(), kGrey, plot), 0);
}

} // namespace
} // namespace lamivex
