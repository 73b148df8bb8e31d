/*
 * Checks how a plane of a field becomes plot values, a colour raster, a colour scale and axes.
 * Nearly all raster tests follow one path: a small synthetic field goes into a TFieldPlotState,
 * computePlotValues reads range and labels from it, and computeDensityRaster or computeColorScale
 * turns state and values into pixels. State and values must belong together, so the values are
 * computed again after a state change that affects them. Fields are tiny and their values simple,
 * so that expected colours, columns and labels can be worked out by hand. The later tests call the
 * axis, pixel, plane choice and project name helpers directly.
 */
#include "views/fieldplot/DensityPlot.h"

#include "FieldPlotTestSupport.h"
#include "views/common/ColorHandler.h"
#include "views/common/ColorSchemes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lamivex {
namespace {

using test::makeField;
using test::UnitField;
using test::withSeparatorCopy;

constexpr int kNoUnit = 17; // a component without unit

// The state holds a plain pointer to the field, so the caller's field must outlive it. The plane
// position keeps its default, which is the first grid plane: with twoPlanes() the state reads y =
// 1.
TFieldPlotState planeState(const IQVField* f, TPlaneKind plane = TPlaneKind::xz, int c = kNoUnit)
{
    TFieldPlotState s;
    s.field = f;
    s.plane = plane;
    s.component = c;
    s.localMinMax = true;
    return s;
}

// uExp is the power of ten by which a value is multiplied for its label, and unitExp the power of
// ten already in the field's unit. The prefix therefore stands for unitExp - uExp.
struct ExponentCase {
    const char* unit;
    int unitExp;
    double min, max;
    int uExp;
    const char* unitSign;
    const char* labelMin;
    const char* labelMax;
};

TEST(DensityPlotValues, ExponentAndUnitTextOfTheValueRange)
{
    // Traced: 2e8 Pa with uExp -6 gives 200 MPa. With unitExp 12, 0.005 is 5e9 Pa, so uExp 3 gives
    // 5.00 and 12 - 3 = 9 gives GPa. Without a unit the sign is the inverse power, so 0.005 times
    // 10^6 reads 5000.00 with *10^-6.
    const ExponentCase cases[] = {
        {"", 0, 0, 0.005, 6, "*10^-6", "0.00", "5000.00"},  {"Pa", 0, 0, 2e8, -6, "MPa", "0.00", "200.00"},
        {"Pa", 0, 0, 5, 0, " Pa", "0.00", "5.00"},          {"Pa", 12, 0, 0.005, 3, "GPa", "0.00", "5.00"},
        {"", 0, -2000, 3000, -3, "*10^3", "-2.00", "3.00"}, {"", 0, -20, 30, 0, "", "-20.00", "30.00"},
        {"Pa", 0, 0, 2e-30, 24, "yPa", "0.00", "0.00"}, // beyond the prefixes: the outermost one
    };
    for (const ExponentCase& c : cases) {
        // One corner cell holds the maximum and the other three the minimum, so the plane range is
        // exactly the case's pair.
        auto inner = makeField(
            2, 1, 2, [&](int x, int, int z) { return x == 2 && z == 2 ? c.max : c.min; }, kNoUnit);
        // UnitField is built on the raw pointer, so inner has to stay alive as long as f is read.
        UnitField f(inner.get(), c.unit, c.unitExp);
        const TPlotValues v = computePlotValues(planeState(&f));
        ASSERT_TRUE(v.drawable);
        EXPECT_EQ(v.exponent.uExp, c.uExp) << c.max;
        EXPECT_EQ(v.exponent.unitSign, c.unitSign) << c.max;
        EXPECT_EQ(v.labelMin, withSeparatorCopy(c.labelMin)) << c.max;
        EXPECT_EQ(v.labelMax, withSeparatorCopy(c.labelMax)) << c.max;
    }
}

TEST(DensityPlotValues, GuardsStopWithoutDrawing)
{
    auto f = makeField(3, 1, 2, [](int x, int, int) { return x; });
    TFieldPlotState s = planeState(f.get());
    // The unspoiled state must be drawable first; otherwise the refusals below could come from a
    // cause shared by all the copies.
    EXPECT_TRUE(computePlotValues(s).drawable);
    // Every entry spoils one thing on a fresh copy, so no guard can hide behind another. Position
    // 5 lies outside the grid, which has a single y row.
    for (auto spoil : std::vector<std::function<void(TFieldPlotState&)>>{
             [](TFieldPlotState& t) { t.field = nullptr; }, [](TFieldPlotState& t) { t.component = 0; },
             [](TFieldPlotState& t) { t.startUpFinished = false; },
             [](TFieldPlotState& t) { t.planeChoiceEnabled = false; },
             [](TFieldPlotState& t) { t.planePosition = 5; }}) {
        TFieldPlotState t = s;
        spoil(t);
        EXPECT_FALSE(computePlotValues(t).drawable);
        // The raster function is called even though the values are not drawable: it has to return
        // no pixels instead of reading a missing field or plane.
        EXPECT_TRUE(computeDensityRaster(t, computePlotValues(t)).pixels.empty());
    }
}

// Values 0 1 2 in the top row and 2 3 4 below: relative values 0 .. 1 in quarters.
std::unique_ptr<TQVField> quarterPlane()
{
    // z = 1 becomes raster row 0. The value 2 occurs at the end of the top row and at the start of
    // the lower one, so the colour for 0.5 is checked in both rows.
    return makeField(
        3, 1, 2, [](int x, int, int z) { return (x - 1) + 2.0 * (z - 1); }, kNoUnit);
}

TEST(DensityRaster, OnePixelPerGridPointInRainbow)
{
    auto f = quarterPlane();
    const TFieldPlotState s = planeState(f.get());
    const TRaster r = computeDensityRaster(s, computePlotValues(s));
    ASSERT_EQ(r.width, 3);
    ASSERT_EQ(r.height, 2);
    // Reading order gives the relative values 0, 0.25, 0.5 and then 0.5, 0.75, 1, that is blue,
    // green, yellow, yellow, orange, red.
    const TColor expected[2][3] = {{rgbColor(0, 0, 255), rgbColor(0, 255, 0), rgbColor(255, 255, 0)},
                                   {rgbColor(255, 255, 0), rgbColor(255, 127, 0), rgbColor(255, 0, 0)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(r.at(x, y), expected[y][x]) << x << "," << y;
}

TEST(DensityRaster, ContourPlotColoursTheLowerEdgeOfEachBand)
{
    auto f = quarterPlane();
    test::BandedContours bands(4);
    TFieldPlotState s = planeState(f.get());
    s.contourPlot = true;
    s.contourSettings = &bands;
    const TRaster r = computeDensityRaster(s, computePlotValues(s));
    // With four bands a value on a boundary belongs to the band below it: 0.25 takes the colour of
    // 0, 0.5 that of 0.25, and 1 that of 0.75. The value 0 has no band below and stays at 0.
    const float q[2][3] = {{0, 0, 0.25f}, {0.25f, 0.5f, 0.75f}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(r.at(x, y), getColorForScheme(q[y][x], "rainbow", nullptr)) << x << "," << y;
}

// The raster coloured from the values read by computePlotValues equals,
// cell by cell and marker by marker, the one that reads the field per cell.
TEST(DensityRaster, ReadPlaneGivesTheSameRasterAsTheFieldPerCell)
{
    auto f = makeField(
        9, 7, 8,
        [](int x, int y, int z) {
            return std::sin(0.7 * x) * std::cos(0.4 * y) - 0.3 * z + (x == 5 ? 2 : 0);
        },
        kNoUnit, 0, 1, 0, 1, 0, 1);
    test::BandedContours bands(6);
    for (TPlaneKind plane : {TPlaneKind::xy, TPlaneKind::xz, TPlaneKind::yz})
        for (int variant = 0; variant < 3; ++variant) {
            // Variant 0 is the plain plot over the plane range, 1 adds contour bands, and 2 takes
            // the colours from the whole field with local extremes off.
            TFieldPlotState s = planeState(f.get(), plane);
            s.planePosition = 3;
            s.showMax.active = s.showMin.active = true;
            s.showMin.point = true;
            s.contourPlot = variant == 1;
            s.contourSettings = &bands;
            s.globalScaling = variant == 2;
            s.localMinMax = variant != 2;
            const TPlotValues v = computePlotValues(s);
            ASSERT_TRUE(v.planeValues);
            TPlotValues perCell = v;
            // Dropping planeValues from the copy makes computeDensityRaster read the field for
            // each cell, while v keeps its values for the first raster. Range and colour span stay
            // identical, so a difference can come only from the way cells are read.
            perCell.planeValues.reset();
            TMarkerPoints read, direct;
            const TRaster a = computeDensityRaster(s, v, &read);
            const TRaster b = computeDensityRaster(s, perCell, &direct);
            ASSERT_EQ(a.pixels.size(), static_cast<std::size_t>(v.width) * v.height);
            ASSERT_EQ(a.width, b.width);
            ASSERT_EQ(a.height, b.height);
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x)
                    ASSERT_EQ(a.at(x, y), b.at(x, y)) << int(plane) << " " << variant << " " << x << "," << y;
            EXPECT_TRUE(variant == 2 || !read.max.empty()); // the field's extremes lie off the plane
            EXPECT_EQ(read.max, direct.max);
            EXPECT_EQ(read.min, direct.min);
        }
}

TEST(DensityRaster, PlanesAreTakenAlongTheirOwnAxes)
{
    // value = 100 x + 10 y + z on a 4 x 3 x 2 grid
    auto f = makeField(
        4, 3, 2, [](int x, int y, int z) { return 100.0 * x + 10 * y + z; }, kNoUnit);
    struct Case {
        TPlaneKind plane;
        int position, width, height;
        double first, last;
    };
    // The digits of a value name its grid point, and positions count from 0. Position 1 of xy is z
    // = 2, so its first cell is 112; position 2 of xz is y = 3, giving 131; position 0 of yz is x
    // = 1, giving 111 to 132. A swapped axis would change the digits.
    for (const Case& c : {Case{TPlaneKind::xy, 1, 4, 3, 112, 432}, Case{TPlaneKind::xz, 2, 4, 2, 131, 432},
                          Case{TPlaneKind::yz, 0, 3, 2, 111, 132}}) {
        TFieldPlotState s = planeState(f.get(), c.plane);
        s.planePosition = c.position;
        const TPlotValues v = computePlotValues(s);
        EXPECT_EQ(v.width, c.width);
        EXPECT_EQ(v.height, c.height);
        EXPECT_DOUBLE_EQ(v.min, c.first);
        EXPECT_DOUBLE_EQ(v.max, c.last);
        const TRaster r = computeDensityRaster(s, v);
        // The values grow along all three axes, so the minimum must land in the top left pixel and
        // the maximum in the bottom right one. A flipped row or column order would fail here.
        EXPECT_EQ(r.at(0, 0), getColorForScheme(0, "rainbow", nullptr));
        EXPECT_EQ(r.at(c.width - 1, c.height - 1), getColorForScheme(1, "rainbow", nullptr));
    }
}

TEST(DensityRaster, ConstantPlaneIsBlackWithBlackStrip)
{
    auto f = makeField(
        3, 1, 2, [](int, int, int) { return 7.0; }, kNoUnit);
    TFieldPlotState s = planeState(f.get());
    s.showMax.active = true;
    TMarkerPoints points;
    const TPlotValues v = computePlotValues(s);
    const TRaster r = computeDensityRaster(s, v, &points);
    for (TColor c : r.pixels)
        EXPECT_EQ(c, kColorBlack);
    // With a range of zero width every cell equals the maximum, yet none is marked, because
    // markers would cover the whole plane. The label still shows the value.
    EXPECT_TRUE(points.max.empty());
    EXPECT_EQ(v.labelMax, withSeparatorCopy("7.00"));
    // The whole bar is black here, including the rows above and below the strip that stay white
    // for a normal range.
    for (TColor c : computeColorScale(50, 20, v, s).bar.pixels)
        EXPECT_EQ(c, kColorBlack);
}

// A non-finite cell is black and takes no part in the range; a plane
// without a finite value is empty and says so.
TEST(DensityRaster, NonFiniteCellsAreBlackAndAPlaneWithoutFiniteValuesIsEmpty)
{
    const double inf = std::numeric_limits<double>::infinity(),
                 nan = std::numeric_limits<double>::quiet_NaN();
    for (double bad : {inf, -inf, nan}) {
        // Only the centre cell is bad. The others hold 0.001 times their column number, so the
        // finite range is 0.001 to 0.003 both for the plane and for the field.
        auto f = makeField(
            3, 1, 3, [&](int x, int, int z) { return x == 2 && z == 2 ? bad : x * 1e-3; }, 10);
        for (bool local : {true, false}) {
            TFieldPlotState s = planeState(f.get(), TPlaneKind::xz, 10);
            s.localMinMax = local;
            const TPlotValues v = computePlotValues(s);
            EXPECT_TRUE(v.drawable);
            // nonFinite reports a plane with no finite value at all; a single bad cell among
            // finite ones must not set it.
            EXPECT_FALSE(v.nonFinite);
            EXPECT_DOUBLE_EQ(v.min, 1e-3);
            EXPECT_DOUBLE_EQ(v.max, 3e-3);
            const TRaster r = computeDensityRaster(s, v);
            EXPECT_EQ(r.at(1, 1), kColorBlack);
            EXPECT_EQ(std::count(r.pixels.begin(), r.pixels.end(), kColorBlack), 1);
            // Markers find the finite extremes only.
            s.showMax.active = s.showMin.active = true;
            TMarkerPoints points;
            computeDensityRaster(s, v, &points);
            // Column 3 holds the maximum and column 1 the minimum in all three rows. The bad cell
            // lies in column 2 and must not count, not even when it is infinite.
            EXPECT_EQ(points.max.size(), 3u);
            EXPECT_EQ(points.min.size(), 3u);
        }
        // The middle column is NaN and the rest is the bad value under test, so the infinite cases
        // also mix two kinds of non-finite values.
        auto none = makeField(
            3, 1, 3, [&](int x, int, int) { return x == 2 ? nan : bad; }, 10);
        const TFieldPlotState s = planeState(none.get(), TPlaneKind::xz, 10);
        const TPlotValues v = computePlotValues(s);
        EXPECT_TRUE(v.nonFinite);
        EXPECT_FALSE(v.message.empty());
        for (TColor c : computeDensityRaster(s, v).pixels)
            EXPECT_EQ(c, kColorBlack);
    }
    // The exponent of non-finite extremes ends at once.
    auto f = quarterPlane();
    EXPECT_EQ(calcValueExponent(inf, nan, *f, kNoUnit).uExp, 0);
}

TEST(DensityRaster, GlobalColourRangeOutsideThePlaneIsClamped)
{
    auto inner = quarterPlane();
    // The colour field has another grid than the plotted one, 2 x 1 x 2 against 3 x 1 x 2. It
    // supplies the colour range, while the cell values still come from s.field.
    auto other = makeField(
        2, 1, 2, [](int x, int, int) { return x == 1 ? 1.0 : 2.0; }, kNoUnit);
    TFieldPlotState s = planeState(inner.get());
    s.globalScaling = true;
    s.useExternalColorField = true;
    s.externalColorField = other.get(); // colours span 1 .. 2, the plane 0 .. 4
    const TPlotValues v = computePlotValues(s);
    EXPECT_DOUBLE_EQ(v.colorBase, 1);
    EXPECT_DOUBLE_EQ(v.colorSpan, 1);
    const TRaster r = computeDensityRaster(s, v);
    // Value 0 gives (0 - 1) / 1 = -1 and is clamped to 0; value 4 gives 3 and is clamped to 1.
    // Without the clamp the scheme would be asked for colours outside 0 .. 1.
    EXPECT_EQ(r.at(0, 0), getColorForScheme(0, "rainbow", nullptr));
    EXPECT_EQ(r.at(2, 1), getColorForScheme(1, "rainbow", nullptr));
}

TEST(DensityRaster, EveryEqualMaximumIsMarked)
{
    auto f = makeField(
        5, 1, 3, [](int x, int, int z) { return z == 1 && x <= 3 ? 0.0 : 5.0; }, kNoUnit);
    TFieldPlotState s = planeState(f.get());
    // Point markers are chosen instead of crosses because a point colours just its own cell, so
    // counting pixels counts the marked cells.
    s.showMax = {true, false, true, 0x00FF00, 5};
    s.showMin = {true, false, true, 0x0000FF, 5};
    TMarkerPoints points;
    const TRaster r = computeDensityRaster(s, computePlotValues(s), &points);
    // The grid has 15 cells: three zeros in the top row and 12 fives. Together the markers cover
    // the whole raster, so no scheme colour can mix into the pixel counts below.
    EXPECT_EQ(points.max.size(), 12u);
    EXPECT_EQ(points.min.size(), 3u);
    EXPECT_EQ(std::count(r.pixels.begin(), r.pixels.end(), TColor{0x00FF00}), 12);
    EXPECT_EQ(std::count(r.pixels.begin(), r.pixels.end(), TColor{0x0000FF}), 3);
}

TEST(DensityRaster, CrossArmsFollowTheCellShape)
{
    EXPECT_EQ(markerArms(2, 2, 100, 100), (std::pair{1, 1}));
    EXPECT_EQ(markerArms(10, 2, 100, 100), (std::pair{5, 1}));
    EXPECT_EQ(markerArms(4, 4, 400, 100), (std::pair{4, 1}));
    // A cross in a 5 x 3 raster of a square image: arms 2 wide and 1 high, clipped.
    TRaster r{5, 3, std::vector<TColor>(15, kColorWhite)};
    TFieldPlotState s;
    s.showMax = {true, true, false, 0x00FF00, 5};
    // The arm lengths depend on the image size as well as on the raster size, so both must be set
    // before drawing.
    s.imageWidth = s.imageHeight = 100;
    TMarkerPoints p;
    p.max = {{1, 1}};
    drawRasterMarkers(r, p, s);
    EXPECT_EQ(std::count(r.pixels.begin(), r.pixels.end(), TColor{0x00FF00}), 3 + 1);
    EXPECT_EQ(r.at(2, 0), TColor{0x00FF00});
    EXPECT_EQ(r.at(0, 1), TColor{0x00FF00});
    // Neither kind chosen: the raster still draws a cross.
    s.showMax.cross = false;
    s.showMax.color = 0x0000FF;
    // r still holds the first cross. Counting the new colour alone keeps the two drawings apart.
    drawRasterMarkers(r, p, s);
    EXPECT_EQ(std::count(r.pixels.begin(), r.pixels.end(), TColor{0x0000FF}), 3 + 1);
}

TEST(ColorScale, StripLeavesThreeRowsAtTheTopAndFourAtTheBottom)
{
    auto f = quarterPlane();
    const TFieldPlotState s = planeState(f.get());
    const TColorScale cs = computeColorScale(100, 20, computePlotValues(s), s);
    // For a height of 20 the coloured rows are 3 to 15; rows 0 to 2 and 16 to 19 stay white.
    // Column c of the 100 has the relative value c / 100, hence 0.5 at column 50 and 0.01 at
    // column 1.
    EXPECT_EQ(cs.bar.at(50, 2), kColorWhite);
    EXPECT_EQ(cs.bar.at(50, 3), getColorForScheme(0.5f, "rainbow", nullptr));
    EXPECT_EQ(cs.bar.at(50, 15), getColorForScheme(0.5f, "rainbow", nullptr));
    EXPECT_EQ(cs.bar.at(50, 16), kColorWhite);
    EXPECT_EQ(cs.bar.at(1, 10), getColorForScheme(0.01f, "rainbow", nullptr));
    // -1 means that there is no mark, as the plane range is the whole scale here. The range starts
    // at 0, and a zero at the very end gets no label.
    EXPECT_EQ(cs.xmin, -1);
    EXPECT_EQ(cs.zeroLabel, "");
}

// The plane y = 1 spans 1 .. 3, the field 0 .. 4 (y = 2).
std::unique_ptr<TQVField> twoPlanes()
{
    return makeField(
        3, 2, 2,
        [](int x, int y, int z) { return y == 1 ? 1.0 + (x - 1) * (z == 1 ? 1.0 : 0.5) : (x - 1) * 2.0; },
        kNoUnit, 0, 1, 0, 1);
}

TEST(ColorScale, GlobalScalingMarksThePlaneExtremes)
{
    auto f = twoPlanes();
    TFieldPlotState s = planeState(f.get());
    s.globalScaling = true;
    // A fixed width of 6 pixels per character makes the label positions independent of any font:
    // "1.00" is 24 pixels wide.
    const auto width = [](const std::string& t) { return static_cast<int>(t.size()) * 6; };
    TColorScale cs = computeColorScale(100, 20, computePlotValues(s), s, width);
    // The scale runs over 0 .. 4, so the plane's 1 and 3 lie at 25 and 75 of 100 columns; the mark
    // position is one more.
    EXPECT_EQ(cs.xmin, 26);
    EXPECT_EQ(cs.xmax, 76);
    EXPECT_EQ(cs.minLabel, withSeparatorCopy("1.00"));
    EXPECT_EQ(cs.maxLabel, withSeparatorCopy("3.00"));
    // The minimum label should end 4 pixels before its mark, but 26 - 4 - 24 = -2, so it is held
    // at 0. The maximum label should start at 76 + 4 = 80 and would end at 104, so it is moved
    // back to end 2 pixels before the right edge.
    EXPECT_EQ(cs.minLabelLeft, 0);            // not left of the strip
    EXPECT_EQ(cs.maxLabelLeft, 100 - 24 - 2); // not past its right end
    const auto narrow = [](const std::string&) { return 4; };
    cs = computeColorScale(100, 20, computePlotValues(s), s, narrow);
    EXPECT_EQ(cs.minLabelLeft, 26 - 4 - 4);
    EXPECT_EQ(cs.maxLabelLeft, 80);
    // A mark is two columns wide, the position and the column before it. It covers rows 0 to 15,
    // from above the strip down to its last coloured row.
    for (int col : {25, 26, 75, 76}) {
        EXPECT_EQ(cs.bar.at(col, 0), kColorBlack) << col;
        EXPECT_EQ(cs.bar.at(col, 15), kColorBlack) << col;
        EXPECT_NE(cs.bar.at(col, 16), kColorBlack) << col;
    }
    EXPECT_NE(cs.bar.at(27, 10), kColorBlack);
    // Without local max/min the bar has no marks.
    s.localMinMax = false;
    cs = computeColorScale(100, 20, computePlotValues(s), s, width);
    EXPECT_EQ(cs.xmin, -1);

    // The plane at the global minimum: the min mark moves to column 2, the
    // max mark at the right end takes the two columns before it.
    s.localMinMax = true;
    // Position 1 is y = 2, whose values 0 .. 4 span the whole field, so both marks fall on the
    // ends of the bar.
    s.planePosition = 1;
    cs = computeColorScale(100, 20, computePlotValues(s), s, width);
    EXPECT_EQ(cs.xmin, 2);
    EXPECT_EQ(cs.xmax, 100);
    EXPECT_EQ(cs.minLabelLeft, 0);
    EXPECT_EQ(cs.maxLabelLeft, 100 - 24 - 2);
    for (int col : {1, 2, 98, 99})
        EXPECT_EQ(cs.bar.at(col, 10), kColorBlack) << col;
}

TEST(ColorScale, ZeroMarkWithItsLabel)
{
    auto f = makeField(
        2, 1, 2, [](int x, int, int z) { return x == 1 && z == 1 ? -1.0 : 3.0; }, kNoUnit);
    const TFieldPlotState s = planeState(f.get());
    const TColorScale cs = computeColorScale(100, 20, computePlotValues(s), s);
    // Zero lies at a quarter of the range -1 .. 3, column 25, and the position is one more, as for
    // the extreme marks.
    EXPECT_EQ(cs.x0, 26);
    EXPECT_EQ(cs.zeroLabel, "0");
    EXPECT_EQ(cs.zeroLabelLeft, 22);
    // Unlike the extreme marks, the zero mark starts at row 3 and runs down to the last row,
    // towards its label.
    EXPECT_NE(cs.bar.at(26, 2), kColorBlack);
    EXPECT_EQ(cs.bar.at(26, 3), kColorBlack);
    EXPECT_EQ(cs.bar.at(25, 19), kColorBlack);
}

TEST(ColorHandlers, GetThePlaneRangeOrTheGlobalRange)
{
    auto f = twoPlanes();
    TFieldPlotState s = planeState(f.get());
    TColorHandler h;
    // With global scaling off the handler's global range is the plane's own 1 .. 3. With it on,
    // the global range becomes the field's 0 .. 4 and the plane's range is kept as the local one.
    // The same handler is used twice, so the second call must replace the first range.
    applyToColorHandlers(computePlotValues(s), s, {&h});
    EXPECT_DOUBLE_EQ(h.getGlobalMinValue(), 1);
    EXPECT_DOUBLE_EQ(h.getGlobalMaxValue(), 3);
    s.globalScaling = true;
    applyToColorHandlers(computePlotValues(s), s, {&h});
    EXPECT_DOUBLE_EQ(h.getGlobalMinValue(), 0);
    EXPECT_DOUBLE_EQ(h.getGlobalMaxValue(), 4);
    EXPECT_DOUBLE_EQ(h.getLocalMinValue(), 1);
    EXPECT_TRUE(h.showLocalMinMax());
}

// The ticks are in micrometres. exp is the power of ten that turns them into the unit of the
// caption, and scaled holds the ticks after it is applied.
struct CaptionCase {
    ExtNArray ticks;
    const char* caption;
    int exp;
    ExtNArray scaled;
};

TEST(Axes, CaptionTakesTheEngineeringPrefixOfTheLargestTick)
{
    // The largest tick decides for the whole axis: 0.001 micrometres is 1 nm, so all ticks are
    // multiplied by 10^3; 3000 is 3 mm, so they are multiplied by 10^-3. When all ticks are 0 no
    // prefix can be chosen, and the caption stays without a unit.
    const CaptionCase cases[] = {
        {{0, 0.5, 1, 1.5}, "x (\xC2\xB5m)", 0, {0, 0.5, 1, 1.5}},
        {{0, 0.0005, 0.001}, "x (nm)", 3, {0, 0.5, 1}},
        {{0, 1500, 3000}, "x (mm)", -3, {0, 1.5, 3}},
        {{0.00012345}, "x (pm)", 6, {123.45}},
        {{0.0123456}, "x (nm)", 3, {12.3456}},
        {{0, 0}, "x", 0, {0, 0}},
    };
    for (const CaptionCase& c : cases) {
        const TAxisCaption a = makeAxisCaption(c.ticks, "x");
        EXPECT_EQ(a.caption, c.caption);
        EXPECT_EQ(a.scaleFitExp, c.exp);
        ASSERT_EQ(a.ticks.size(), c.scaled.size());
        for (std::size_t i = 0; i < c.scaled.size(); ++i)
            EXPECT_NEAR(a.ticks[i], c.scaled[i], 1e-12);
    }
}

TEST(Axes, TickCountsAndPositions)
{
    // 100 / 25 gives 4 ticks, but 400 / 25 = 16 gives only 15. With the last argument true the
    // same 100 pixels carry 9.
    EXPECT_EQ(horizontalTickCount(100, 25, false), 4);
    EXPECT_EQ(horizontalTickCount(400, 25, false), 15);
    EXPECT_EQ(horizontalTickCount(100, 25, true), 9);
    EXPECT_EQ(verticalTickCount(60, 15, false), 4);

    TAxisRange x{0, 3000, "x", false};
    // Seven ticks over 300 pixels lie 50 apart. Tick 3 is at 150 and has the value 1500, shown as
    // 1.5 because the caption changed to mm.
    const TAxisLayout bottom = layoutAxis(x, 7, 300, 0);
    EXPECT_EQ(bottom.caption.caption, "x (mm)");
    ASSERT_EQ(bottom.ticks.size(), 7u);
    EXPECT_EQ(bottom.ticks[3].pos, 150);
    EXPECT_EQ(bottom.ticks[3].label, withSeparatorCopy("1.5"));

    // The left axis: values grow downwards; the last label would pass the bottom.
    TAxisRange z{0, 10, "z", false};
    TAxisLayout left = layoutAxis(z, 11, 100, 8);
    // The last tick is at 8 + 100 = 108 and its label would reach 115, past 110. Tick 9 at 98
    // reaches 105 and keeps its label.
    hideLabelsPastBottom(left, 14, 110);
    ASSERT_EQ(left.ticks.size(), 11u);
    EXPECT_EQ(left.ticks.back().pos, 108);
    EXPECT_FALSE(left.ticks.back().labelShown);
    EXPECT_TRUE(left.ticks[9].labelShown);
    // The boundary: a label whose lower half ends exactly at the bottom
    // (108 + 14 / 2 = 115) is left out; one pixel more room shows it.
    for (const auto& [bottom, shown] : {std::pair{115, false}, std::pair{116, true}}) {
        // The same layout is used again, with its last label already hidden. The second round
        // shows that the call also sets the flag back to true, so it can be repeated after a
        // resize.
        hideLabelsPastBottom(left, 14, bottom);
        EXPECT_EQ(left.ticks.back().labelShown, shown) << bottom;
    }

    // A depth axis whose start lies up to two pixels below 0 (a sunk body's
    // top) keeps its "0" at the start; further below, it has none.
    for (const auto& [start, zero] :
         {std::pair{0.0024, true}, std::pair{0.0095, true}, std::pair{0.0105, false}}) {
        // One pixel is about 2.19 / 448 = 0.0049 deep. The starts 0.0024 and 0.0095 are thus about
        // 0.5 and 1.95 pixels below 0, while 0.0105 is about 2.15 and loses its zero.
        const TAxisLayout sunk = layoutAxis({start, 2.1952, "z", false}, 11, 448, 8);
        ASSERT_GE(sunk.ticks.size(), 3u);
        EXPECT_EQ(sunk.ticks.front().label == "0", zero) << start << " " << sunk.ticks.front().label;
        if (zero) {
            EXPECT_EQ(sunk.ticks.front().pos, 8);
            // One step before the next tick, so no two labels come closer.
            EXPECT_NEAR(sunk.ticks[1].pos - sunk.ticks[0].pos, sunk.ticks[2].pos - sunk.ticks[1].pos, 1);
        }
    }

    // Equal start and end: every tick at the axis start.
    const TAxisLayout flat = layoutAxis({5, 5, "y", true}, 15, 100, 3);
    for (const TAxisTick& t : flat.ticks)
        EXPECT_EQ(t.pos, 3);
}

TEST(Axes, RangesFollowPlaneStepAndIndenterStrip)
{
    auto f = makeField(
        3, 2, 4, [](int, int, int) { return 0.0; }, kNoUnit, -2, 2, 0, 1, 0, 6);
    TFieldPlotState s = planeState(f.get());
    // The step position moves the whole horizontal axis: -2 .. 2 becomes -1 .. 3.
    s.stepXPosition = 1;
    TAxisRange h = horizontalAxisRange(s);
    EXPECT_DOUBLE_EQ(h.start, -1);
    EXPECT_DOUBLE_EQ(h.end, 3);
    EXPECT_EQ(h.name, "x");
    s.indenterDrawn = true;
    TAxisRange v = verticalAxisRange(s);
    // The strip adds a fifth of the depth range 6 above the surface, so it takes 1.2 of 7.2, a
    // sixth of the image height.
    EXPECT_DOUBLE_EQ(v.start, -6.0 / 5);
    EXPECT_EQ(v.name, "z");
    s.plane = TPlaneKind::yz;
    EXPECT_EQ(horizontalAxisRange(s).name, "y");
    s.plane = TPlaneKind::xy;
    EXPECT_EQ(verticalAxisRange(s).name, "y");
}

TEST(PixelMapping, PositionsRowsAndTheSurface)
{
    EXPECT_EQ(getPixelForXPos(0, -2, 2, 100), 50);
    // An empty range gives the full width instead of a division by zero.
    EXPECT_EQ(getPixelForXPos(1, 1, 1, 100), 100);
    EXPECT_EQ(getPixelForZPos(2.5, 0, 10, 100), 25);
    EXPECT_EQ(getPixelForZPos(0.125, 0, 1, 4), 0); // 0.5 rounds to even
    // A range that starts below the surface puts the surface at the top, pixel 0. For -1 .. 3 it
    // lies a quarter of the way down, at 25.
    EXPECT_EQ(getPixelForSurface(1, 5, 100), 0);
    EXPECT_EQ(getPixelForSurface(-1, 3, 100), 25);

    TPosPoints p;
    // The first call has nothing to scale, and -1, a point not set, must stay -1. It also fixes
    // 200 x 100 as the size against which the next call scales.
    resetPosPointsForResized(p, 10, 20, 200, 100);
    EXPECT_EQ(p.p[0], -1);
    EXPECT_EQ(p.p[1], -1);
    p.p[0] = 50;
    p.p[1] = 25;
    // The width doubles, so 50 becomes 100; the height halves, so 25 becomes 12.5. The further
    // entries follow from the scaled point plus the offset 10 or 20, less 5.
    resetPosPointsForResized(p, 10, 20, 400, 50);
    EXPECT_EQ(p.p[0], 100);
    EXPECT_EQ(p.p[1], 12); // 12.5 rounds to even
    EXPECT_EQ(p.p[2], 10 + 100 - 5);
    EXPECT_EQ(p.p[9], 20 + 12 - 5);
}

TEST(PlaneChoice, XzFirstThenXyThenYz)
{
    struct Case {
        int nx, ny, nz;
        bool xy, xz, yz;
        TPlaneKind selected;
    };
    // A plane is enabled when both of its axes have more than one point. A line of points enables
    // none, yet a plane is still selected: xy for a line along x, yz for a line along z.
    const Case cases[] = {
        {3, 3, 3, true, true, true, TPlaneKind::xz},    {3, 3, 1, true, false, false, TPlaneKind::xy},
        {1, 3, 3, false, false, true, TPlaneKind::yz},  {3, 1, 1, false, false, false, TPlaneKind::xy},
        {1, 1, 3, false, false, false, TPlaneKind::yz},
    };
    for (const Case& c : cases) {
        auto f = makeField(
            c.nx, c.ny, c.nz, [](int, int, int) { return 0.0; }, kNoUnit, 0, 1, 0, 1, 0, 1);
        const TPlaneChoice p = choosePlane(*f);
        EXPECT_EQ(p.xyEnabled, c.xy);
        EXPECT_EQ(p.xzEnabled, c.xz);
        EXPECT_EQ(p.yzEnabled, c.yz);
        EXPECT_EQ(p.selected, c.selected) << c.nx << c.ny << c.nz;
    }
}

TEST(ProjectName, WithoutFolderAndExtension)
{
    EXPECT_EQ(projectNameText("default.ini"), "unnamed project");
    EXPECT_EQ(projectNameText("/data/default.ini"), "unnamed project");
    EXPECT_EQ(projectNameText("/data/hertz_sphere.qvp"), "hertz_sphere");
    // Only the last extension is cut, so a dot inside the name survives, and a backslash ends a
    // folder just as a slash does.
    EXPECT_EQ(projectNameText("C:\\work\\a.b.qvp"), "a.b");
}

} // namespace
} // namespace lamivex
