/*
 * Tests the model that turns lines of points into the patches of a 3D surface plot, without
 * drawing anything. Most tests fill a model of their own with addGrid(), call prepareDrawing() and
 * then read the patches, ranges, factors or projected pixels. prepareDrawing() passes the data
 * through building, colouring, scaling, sorting and projecting, and repeats only the steps that a
 * change has made stale. Positions and heights of the patches are normalised to 0 .. 100, which is
 * why many expected values are percentages.
 */
#include "views/graphs/SurfacePlotModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace lamivex {
namespace {

// Lines j = 0 .. lines - 1 of `points` points over x = 0 .. points - 1,
// y = j, value and colour value f(x, y).
void addGrid(TSurfacePlotModel& m, int lines, int points, const std::function<float(int, int)>& f,
             int plane = 0)
{
    // Positions are not stored point by point: each line computes them evenly between its start
    // and stop point, which gives x = i for point i. There must be at least 2 points, and a plane
    // other than 0 must have been created with InitArrays() first.
    for (int j = 0; j < lines; ++j) {
        auto line = std::make_unique<TGraphLine>(points);
        line->StartPoint = {0, float(j), 0};
        line->StopPoint = {float(points - 1), float(j), 0};
        for (int i = 0; i < points; ++i) {
            line->SetVal(i, f(i, j));
            line->SetColorValue(i, f(i, j));
        }
        // The model takes ownership, so the line cannot be changed through this pointer
        // afterwards.
        m.AddLine(std::move(line), plane);
    }
}

TEST(GraphLine, RefusesShortLinesAndBadIndexes)
{
    // Two values are the least a line can have, because positions are spread over the n - 1 steps
    // between start and stop.
    for (int n : {1, 0, -2}) {
        try {
            TGraphLine line(n);
            FAIL() << n;
        } catch (const SurfacePlotError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot create a TGraphLine with " + std::to_string(n) + " value(s)");
        }
    }
    TGraphLine line(3);
    try {
        // Valid indexes are 0 .. 2, so 3 is the first one past the end.
        line.SetVal(3, 1);
        FAIL();
    } catch (const SurfacePlotError& e) {
        EXPECT_STREQ(e.what(), "Index out of bounds: 3");
    }
    // Reading is checked like writing, also below zero.
    EXPECT_THROW((void)line.GetX(-1), SurfacePlotError);
}

TEST(GraphLine, CalculatedPositionsRunFromStartToStop)
{
    TGraphLine line(5);
    line.StartPoint = {10, 2, 0};
    line.StopPoint = {20, 6, 0};
    // The value is stored but has no effect yet, because calculated positions are the default: x
    // is 10 + 2/4 * (20 - 10) = 15. It shows up once the calculation is switched off.
    line.SetX(2, 99);
    EXPECT_FLOAT_EQ(line.GetX(2), 15);
    EXPECT_FLOAT_EQ(line.GetY(4), 6);
    line.calculateXYValues = false;
    EXPECT_FLOAT_EQ(line.GetX(2), 99);
    line.highlightVal(1, 0xFF);
    line.useSpecialColor = true;
    // A copy takes over the stored positions and the calculation switch, but neither highlights
    // nor the special colour.
    const auto copy = line.copy();
    EXPECT_FLOAT_EQ(copy->GetX(2), 99);
    EXPECT_FALSE(copy->isHighLightValue(1));
    EXPECT_FALSE(copy->useSpecialColor);
}

TEST(SurfacePlotModel, PropertiesAreClamped)
{
    TSurfacePlotModel m;
    EXPECT_EQ(m.getTheta(), 60);
    EXPECT_EQ(m.getPhi(), 330);
    // Angles wrap around instead of stopping at a limit. Both 0 and 360 are kept as they are, so
    // 720 ends at 360 but 361 at 1, and -360 at 0.
    const std::pair<int, int> angles[] = {{-30, 330}, {720, 360}, {360, 360}, {0, 0}, {-360, 0}, {361, 1}};
    for (auto [in, out] : angles) {
        m.setTheta(in);
        EXPECT_EQ(m.getTheta(), out) << in;
    }
    // The zoom is held within 0.1 and 3.
    const std::pair<float, float> zooms[] = {{5, 3}, {0.05f, 0.1f}, {1.5f, 1.5f}};
    for (auto [in, out] : zooms) {
        m.setZoomX(in);
        m.setZoomY(in);
        EXPECT_FLOAT_EQ(m.getZoomX(), out) << in;
        EXPECT_FLOAT_EQ(m.getZoomY(), out) << in;
    }
    const std::pair<int, int> percentages[] = {{0, 1}, {150, 100}, {-7, 1}, {50, 50}};
    for (auto [in, out] : percentages) {
        m.setViewPercentage(in);
        EXPECT_EQ(m.getViewPercentage(), out) << in;
    }
    // Without lines there is no valid index, so the answer is -1 whatever was set.
    m.setFirstLine(3);
    EXPECT_EQ(m.getFirstLine(), -1); // plane 0 empty
    addGrid(m, 4, 3, [](int, int) { return 1.0f; });
    // Four lines give the indexes 0 .. 3, and values outside end at the nearer limit.
    const std::pair<int, int> lines[] = {{-5, 0}, {3, 3}, {4, 3}, {100, 3}, {2, 2}};
    for (auto [in, out] : lines) {
        m.setFirstLine(in);
        m.setLastLine(in);
        EXPECT_EQ(m.getFirstLine(), out) << in;
        EXPECT_EQ(m.getLastLine(), out) << in;
    }
}

TEST(SurfacePlotModel, BuildCases)
{
    {
        TSurfacePlotModel m; // one line: nothing to draw
        addGrid(m, 1, 4, [](int i, int) { return float(i); });
        m.prepareDrawing();
        EXPECT_EQ(m.getTrapezeCount(), 0);
    }
    {
        // Every patch joins four neighbouring points of two lines, so there are (3 - 1) * (4 - 1)
        // patches. The largest value is 3 * 2 = 6, which the factor maps to 100.
        TSurfacePlotModel m; // 3 x 4 points: 2 x 3 patches, last line set
        addGrid(m, 3, 4, [](int i, int j) { return float(i * j); });
        m.prepareDrawing();
        EXPECT_EQ(m.getTrapezeCount(), 6);
        EXPECT_EQ(m.getLastLine(), 2);
        EXPECT_FLOAT_EQ(m.Zmax, 6);
        EXPECT_DOUBLE_EQ(m.ZFactor, 100.0 / 6);
    }
    {
        TSurfacePlotModel m; // all values equal
        // A range of zero would mean dividing by zero in 100 / (max - min). Both factors become 1
        // instead, and all normalised heights and colour values are 0.
        addGrid(m, 3, 3, [](int, int) { return 4.0f; });
        m.prepareDrawing();
        EXPECT_EQ(m.ZFactor, 1);
        EXPECT_EQ(m.colorFactor, 1);
        for (const TTrapezeInfo& t : m.trapezes()) {
            EXPECT_EQ(t.colorValue, 0);
            for (const T3DPoint& c : t.Vals)
                EXPECT_EQ(c.Z, 0);
        }
    }
}

// A NaN at the first point (where the ranges start) and an infinity in the
// last corner: both stay out of the ranges, and only the patches without
// them are drawn, each projected inside the plot.
TEST(SurfacePlotModel, NonFinitePointsStayOutOfRangesAndPatches)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    TSurfacePlotModel m;
    m.setSize(200, 200);
    // The values would run from 0 to 8, but the bad points sit exactly on those two ends, so the
    // finite range is 1 .. 7.
    addGrid(m, 3, 3, [&](int i, int j) {
        if (i == 0 && j == 0)
            return nan;
        return i == 2 && j == 2 ? inf : float(i + 3 * j);
    });
    m.prepareDrawing();
    EXPECT_FLOAT_EQ(m.Zmin, 1);
    EXPECT_FLOAT_EQ(m.Zmax, 7);
    // Other lines also have points at x = 0 and x = 2, so the x range is still complete without
    // the two bad points.
    EXPECT_FLOAT_EQ(m.Xmin, 0);
    EXPECT_FLOAT_EQ(m.Xmax, 2);
    EXPECT_DOUBLE_EQ(m.fzStart, 1);
    EXPECT_DOUBLE_EQ(m.fzEnd, 7);
    EXPECT_DOUBLE_EQ(m.fMaxZ, 7);
    ASSERT_EQ(m.getTrapezeCount(), 2); // of 2 x 2: the two without a bad corner
    for (const TTrapezeInfo& t : m.trapezes()) {
        EXPECT_TRUE(std::isfinite(t.colorValue));
        // The bounds are far wider than the 200 x 200 plot; they are meant to catch the huge
        // numbers that arise when a non-finite position is turned into a pixel.
        for (const TPixel& p : t.Pixs) {
            EXPECT_GT(p.x, -1000);
            EXPECT_LT(p.x, 1000);
            EXPECT_GT(p.y, -1000);
            EXPECT_LT(p.y, 1000);
        }
    }
}

// A highlighted point gets two short lines: along its line (its neighbours
// before and after) and across the lines (the same point of the lines
// before and after, the point itself where there is none).
TEST(SurfacePlotModel, HighlightLinesReachTheNeighboursAcrossTheLines)
{
    // Point (0, 0) has no neighbour before it in either direction, so both lines begin with its
    // own value 0. Point (2, 2) ends both with its own value 22.
    const struct {
        int line, point;
        float alongFirst, alongLast, acrossFirst, acrossLast; // values, f = 10 j + i
    } cases[] = {{1, 1, 11 - 1, 11 + 1, 1, 21}, {0, 0, 0, 1, 0, 10}, {2, 2, 21, 22, 12, 22}};
    for (const auto& c : cases) {
        TSurfacePlotModel m;
        m.setSize(200, 200);
        addGrid(m, 3, 3, [](int i, int j) { return float(10 * j + i); });
        // plane() hands out const lines. The highlight has to be set before prepareDrawing(),
        // which creates the short lines.
        auto& line = const_cast<TGraphLine&>(*m.plane(0)[static_cast<std::size_t>(c.line)]);
        line.highlightVal(c.point, 0xFF);
        m.prepareDrawing();
        // Each highlighted point adds its pair in this order: along first, across second. Each
        // holds three values with the point itself in the middle.
        ASSERT_EQ(m.highLightLines().size(), 2u) << c.line;
        const TGraphLine& along = *m.highLightLines()[0];
        const TGraphLine& across = *m.highLightLines()[1];
        EXPECT_FLOAT_EQ(along.GetVal(0), c.alongFirst) << c.line;
        EXPECT_FLOAT_EQ(along.GetVal(2), c.alongLast) << c.line;
        EXPECT_FLOAT_EQ(across.GetVal(0), c.acrossFirst) << c.line;
        EXPECT_FLOAT_EQ(across.GetVal(1), float(10 * c.line + c.point)) << c.line;
        EXPECT_FLOAT_EQ(across.GetVal(2), c.acrossLast) << c.line;
    }
}

TEST(SurfacePlotModel, EmptyXRangeFailsEveryBuildUntilTheLinesChange)
{
    TSurfacePlotModel m;
    for (int j = 0; j < 2; ++j) {
        auto line = std::make_unique<TGraphLine>(3);
        // Both lines run along y at x = 1, so y has a range but x has none to normalise by.
        line->StartPoint = {1, 0, 0};
        line->StopPoint = {1, 2, 0};
        m.AddLine(std::move(line));
    }
    // The second attempt shows that a failed build is not taken for a finished one: it is tried
    // and refused again, which makes two builds in the counters.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            m.prepareDrawing();
            FAIL();
        } catch (const SurfacePlotError& e) {
            EXPECT_STREQ(e.what(), "Graph3D.BuildTrapezes: Bad values: no range");
        }
        EXPECT_EQ(m.getTrapezeCount(), 0);
    }
    EXPECT_EQ(m.counters().builds, 2);
}

TEST(SurfacePlotModel, ZeroPlaneLiesAtTheNormalisedZeroHeight)
{
    TSurfacePlotModel m;
    // The zero plane is a grid of its own with 2 x 2 patches, added to the single patch of the
    // surface: 4 + 1 = 5.
    m.setShowZNull(true);
    m.setznullmaxx(2);
    m.setznullmaxy(2);
    // Two lines with values -1 .. 3.
    addGrid(m, 2, 2, [](int i, int j) { return float(-1 + 2 * i + 2 * j); });
    m.prepareDrawing();
    ASSERT_EQ(m.getTrapezeCount(), 5);
    int flat = 0;
    // Patches of the zero plane carry this special line number, which sets them apart from those
    // of the data lines. Zero lies at 100 * (0 - -1) / (3 - -1) = 25.
    for (const TTrapezeInfo& t : m.trapezes())
        if (t.LineNo == TSurfacePlotModel::kAlwaysShownLine) {
            ++flat;
            for (const T3DPoint& c : t.Vals)
                EXPECT_FLOAT_EQ(c.Z, 25);
            EXPECT_FLOAT_EQ(t.colorValue, 25);
        }
    EXPECT_EQ(flat, 4);
}

TEST(SurfacePlotModel, FlatPatchesOfSpecialColourLinesAreDropped)
{
    TSurfacePlotModel m;
    // The left patch is flat and the right one rises from 1 to 5. An ordinary surface keeps both.
    addGrid(m, 2, 3, [](int i, int) { return i == 2 ? 5.0f : 1.0f; });
    TSurfacePlotModel special;
    for (int j = 0; j < 2; ++j) {
        auto line = std::make_unique<TGraphLine>(3);
        line->StartPoint = {0, float(j), 0};
        line->StopPoint = {2, float(j), 0};
        // Only the last point is set; the two others stay equal, so the patch between them is
        // flat.
        line->SetVal(2, 5);
        line->useSpecialColor = true;
        line->specialcolor = "onlyGray";
        special.AddLine(std::move(line));
    }
    m.prepareDrawing();
    special.prepareDrawing();
    EXPECT_EQ(m.getTrapezeCount(), 2);
    ASSERT_EQ(special.getTrapezeCount(), 1); // the flat patch between x = 0 and 1 is gone
    EXPECT_EQ(special.trapezes()[0].colorstring, "onlyGray");
    EXPECT_EQ(special.trapezes()[0].Color, rgbColor(192, 192, 192));
}

TEST(SurfacePlotModel, OnlyMarkedStepsAreRecomputed)
{
    TSurfacePlotModel m;
    addGrid(m, 5, 5, [](int i, int j) { return float(i - j); });
    m.prepareDrawing();
    TPrepareCounters c = m.counters();
    // The first call runs each of the five steps once.
    EXPECT_EQ(c.builds + c.colourings + c.scalings + c.sorts + c.projections, 5);

    struct Step {
        const char* what;
        std::function<void()> change;
        TPrepareCounters delta;
    };
    // A zoom needs new scaling and projection, a turn new sorting and projection because the
    // distances to the viewer change, and an offset only projection. A colour scheme only
    // recolours, the water level also moves corners, and a new line makes everything stale.
    const Step steps[] = {
        {"nothing", [] {}, {0, 0, 0, 0, 0}},
        {"zoom", [&] { m.setZoomX(1); }, {0, 0, 1, 0, 1}},
        {"angle", [&] { m.setTheta(10); }, {0, 0, 0, 1, 1}},
        {"offset",
         [&] {
             m.setOffset({3, 4});
         },
         {0, 0, 0, 0, 1}},
        {"colours", [&] { m.setColorString("rainbow"); }, {0, 1, 0, 0, 0}},
        {"water level", [&] { m.SetWaterLevel(TWaterlevel::wlBelow, 50); }, {0, 1, 0, 0, 1}},
        {"new line", [&] { addGrid(m, 1, 5, [](int, int) { return 0.0f; }); }, {1, 1, 1, 1, 1}},
    };
    // The steps run one after the other on the same model, so each compares the counters from just
    // before its change with those after it.
    for (const Step& s : steps) {
        const TPrepareCounters before = m.counters();
        s.change();
        // The setters only mark what is stale; the work is done and counted here.
        m.prepareDrawing();
        const TPrepareCounters after = m.counters();
        EXPECT_EQ(after.builds - before.builds, s.delta.builds) << s.what;
        EXPECT_EQ(after.colourings - before.colourings, s.delta.colourings) << s.what;
        EXPECT_EQ(after.scalings - before.scalings, s.delta.scalings) << s.what;
        EXPECT_EQ(after.sorts - before.sorts, s.delta.sorts) << s.what;
        EXPECT_EQ(after.projections - before.projections, s.delta.projections) << s.what;
    }
}

TEST(SurfacePlotModel, PatchesAreSortedNearToFarAndStably)
{
    TSurfacePlotModel m;
    addGrid(m, 20, 20, [](int i, int j) { return float((i * 7 + j * 3) % 5); });
    m.setTheta(0); // view point far along +x: patches of one column are equally far
    m.prepareDrawing();
    const auto& t = m.trapezes();
    // Neighbouring pairs are enough: if no patch is nearer than the one before it, the whole list
    // is in order.
    for (std::size_t k = 1; k < t.size(); ++k) {
        ASSERT_LE(t[k - 1].DistanceToViewer, t[k].DistanceToViewer);
        // Patches with equal distance and the same mean x lie in one column, so there the line
        // number must keep rising, as in the order of building.
        if (t[k - 1].DistanceToViewer == t[k].DistanceToViewer && t[k - 1].AVG.X == t[k].AVG.X) {
            EXPECT_LT(t[k - 1].LineNo, t[k].LineNo) << "equal distances keep the build order";
        }
    }
    EXPECT_GT(t.front().AVG.X, t.back().AVG.X); // the nearest lies towards +x
}

TEST(SurfacePlotModel, ParallelProjection)
{
    TSurfacePlotModel m;
    m.setTheta(90);
    m.setPhi(0);
    const TPixel o = m.getPlotOrigin();
    // The origin is the middle of the plot at its starting size.
    EXPECT_EQ(o, (TPixel{50, 50}));
    // scale 0.5: x runs to the right, z up, y (into the picture) gives nothing.
    EXPECT_EQ(m.ProjectPoint(100, 0, 0), (TPixel{100, 50}));
    EXPECT_EQ(m.ProjectPoint(0, 0, 100), (TPixel{50, 0}));
    EXPECT_EQ(m.ProjectPoint(0, 100, 0), (TPixel{50, 50}));
    // The origin moves by the change of the offset, which starts at (0, -10).
    EXPECT_EQ(m.getOffset(), (TPixel{0, -10}));
    m.setOffset({5, -7});
    // From (0, -10) to (5, -7) the offset changes by (5, 3), which moves the origin from (50, 50)
    // to (55, 53).
    EXPECT_EQ(m.ProjectPoint(0, 0, 0), (TPixel{55, 53}));
    // Centring discards the offset and puts the mean point of the surface in the middle of the
    // plot.
    m.CenterPlot();
    EXPECT_EQ(m.getOffset(), (TPixel{0, 0}));
    EXPECT_EQ(m.ProjectPoint(m.getAvgs()), (TPixel{50, 50}));
}

// A resize centres the surface on its mean point, also one patch alone
// (a 2 x 2 grid), and scales it to the new size.
TEST(SurfacePlotModel, AResizeCentresEveryDrawnSurface)
{
    for (int points : {2, 3}) {
        TSurfacePlotModel m;
        addGrid(m, points, points, [](int i, int j) { return float(i + j); });
        m.prepareDrawing();
        ASSERT_EQ(m.getTrapezeCount(), (points - 1) * (points - 1));
        // An offset this large would push the surface out of view, so a centred result proves that
        // resized() dropped it.
        m.setOffset({300, -200});
        m.setSize(400, 300);
        m.resized();
        m.prepareDrawing();
        // The middle of 400 x 300 is (200, 150).
        EXPECT_EQ(m.ProjectPoint(m.getAvgs()), (TPixel{200, 150})) << points;
    }
}

// A 2 x 2 grid of 0, -1.5 / -2.5, -3: with each point coloured, four
// quarters, each at its own point with the height and colour of that point
// (100 (v + 3) / 3, by hand), meeting at the centre's mean height.
TEST(SurfacePlotModel, EachPointOfACoarseGridShowsItsOwnHeightAndColour)
{
    const float value[2][2] = {{0.0f, -1.5f}, {-2.5f, -3.0f}}; // [y][x]
    TSurfacePlotModel m;
    // The array is indexed by line first, hence value[j][i] for point i of line j.
    addGrid(m, 2, 2, [&](int i, int j) { return value[j][i]; });
    m.prepareDrawing();
    ASSERT_EQ(m.getTrapezeCount(), 1);
    // One patch has one colour, taken from its mean: 100 * (-1.75 + 3) / 3 = 125/3.
    EXPECT_NEAR(m.trapezes()[0].colorValue, 125.0 / 3, 1e-4); // the corners' mean, -1.75

    // Switching the mode makes the patches stale, so the next prepareDrawing() replaces the one
    // patch by four.
    m.setColourEachPoint(true);
    m.prepareDrawing();
    ASSERT_EQ(m.getTrapezeCount(), 4);
    struct Corner {
        float x, y, percent;
    };
    // For example -2.5 gives 100 * 0.5 / 3 = 16.67 percent. The grid's own coordinates 0 and 1
    // have become 0 and 100.
    const Corner corners[] = {{0, 0, 100}, {100, 0, 50}, {0, 100, 100.0f / 6}, {100, 100, 0}};
    for (const Corner& c : corners) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        int found = 0;
        for (const TTrapezeInfo& t : m.trapezes())
            for (const T3DPoint& p : t.Vals)
                if (p.X == c.x && p.Y == c.y) {
                    ++found;
                    EXPECT_NEAR(p.Z, c.percent, 1e-4);
                    EXPECT_NEAR(t.colorValue, c.percent, 1e-4);
                }
        // Each grid corner belongs to exactly one quarter, so no other quarter may touch it.
        EXPECT_EQ(found, 1);
    }
    for (const TTrapezeInfo& t : m.trapezes()) {
        const auto centre = std::find_if(t.Vals.begin(), t.Vals.end(),
                                         [](const T3DPoint& p) { return p.X == 50 && p.Y == 50; });
        // All four quarters must include the middle of the cell at the same height, otherwise the
        // surface would have gaps.
        ASSERT_NE(centre, t.Vals.end());
        EXPECT_NEAR(centre->Z, 125.0 / 3, 1e-4);
    }
    // a finer grid: four quarters per cell
    TSurfacePlotModel fine;
    fine.setColourEachPoint(true);
    addGrid(fine, 3, 4, [](int i, int j) { return float(i * j); });
    fine.prepareDrawing();
    EXPECT_EQ(fine.getTrapezeCount(), 4 * 6);
}

TEST(SurfacePlotModel, WaterLevelAboveRaisesLowCornersAndKeepsColours)
{
    TSurfacePlotModel m;
    addGrid(m, 4, 4, [](int i, int j) { return float(i * j); });
    m.prepareDrawing();
    // The colours are kept in patch order. Comparing them by position later works because a new
    // water level does not sort the patches again.
    std::vector<TColor> colours;
    for (const TTrapezeInfo& t : m.trapezes())
        colours.push_back(t.Color);
    m.SetWaterLevel(TWaterlevel::wlAbove, 95);
    m.prepareDrawing();
    std::size_t k = 0;
    for (const TTrapezeInfo& t : m.trapezes()) {
        EXPECT_EQ(t.Color, colours[k++]);
        // The corners in Vals keep their own heights; only the projected pixels are raised to the
        // level. A corner at 40 is therefore drawn at 95, one at 100 stays at 100.
        for (std::size_t c = 0; c < 4; ++c)
            EXPECT_EQ(t.Pixs[c], m.ProjectPoint(t.Vals[c].X, t.Vals[c].Y, std::max(t.Vals[c].Z, 95.0f)));
    }
    // Levels are percentages of the height range, so anything outside 0 .. 100 is refused.
    EXPECT_THROW(m.SetWaterLevel(TWaterlevel::wlAbove, 100.5f), SurfacePlotError);
    // Both ends of 0 .. 100 are levels.
    EXPECT_NO_THROW(m.SetWaterLevel(TWaterlevel::wlAbove, 100));
    EXPECT_FLOAT_EQ(m.Waterlevel(), 100);
    EXPECT_NO_THROW(m.SetWaterLevel(TWaterlevel::wlBelow, 0));
    EXPECT_FLOAT_EQ(m.Waterlevel(), 0);
    EXPECT_THROW(m.SetWaterLevel(TWaterlevel::wlBelow, -0.5f), SurfacePlotError);
    EXPECT_EQ(m.WaterlevelType(), TWaterlevel::wlBelow);
}

TEST(SurfacePlotModel, IsodoseTable)
{
    TSurfacePlotModel m;
    EXPECT_FLOAT_EQ(m.GetIsodoseValue(0), 70);
    EXPECT_EQ(m.GetIsodoseColor(1), rgbColor(50, 0, 0));
    EXPECT_EQ(m.GetIsodoseColor(9), 0x00FFFFu);
    try {
        // The table has ten entries, 0 .. 9, and 10 is the first index past its end.
        m.SetIsodose(10, 50, 0);
        FAIL();
    } catch (const SurfacePlotError& e) {
        EXPECT_STREQ(e.what(), "Isodose-index must be between 0 and 9");
    }
    // The marker for no colour is not stored as a colour: the entry answers dark red, while its
    // value is set as usual. 100 is still allowed, 100.5 is not.
    m.SetIsodose(3, 100, TSurfacePlotModel::kNoColor);
    EXPECT_FLOAT_EQ(m.GetIsodoseValue(3), 100);
    EXPECT_EQ(m.GetIsodoseColor(3), rgbColor(100, 0, 0));
    EXPECT_THROW(m.SetIsodose(3, 100.5f, 0), SurfacePlotError);
    for (int bad : {-1, 10})
        EXPECT_THROW((void)m.GetIsodoseValue(bad), SurfacePlotError);
    // After the reset, entry 3 has a different red than before, 250 instead of 100.
    m.ResetColors();
    EXPECT_EQ(m.GetIsodoseColor(0), rgbColor(190, 0, 0));
    EXPECT_EQ(m.GetIsodoseColor(3), rgbColor(250, 0, 0));
}

TEST(SurfacePlotModel, PlanesWithTheirOwnColourRanges)
{
    TSurfacePlotModel m;
    // Creates the planes 0 .. 2. This has to come before lines are added to planes 1 and 2.
    m.InitArrays(3);
    m.setUseDifferentColors(true);
    m.setGroupColors(true);
    m.setGroupCount(1);
    m.setColorIndexForColorBar(2);
    addGrid(
        m, 2, 2, [](int i, int) { return float(i); }, 0); // 0 .. 1
    addGrid(
        m, 2, 2, [](int i, int) { return float(10 * i); }, 1); // 0 .. 10
    addGrid(
        m, 2, 2, [](int i, int) { return float(20 * i); }, 2); // 0 .. 20
    m.prepareDrawing();
    // Planes 1 and 2 share 0 .. 20; the bar shows plane 2.
    EXPECT_DOUBLE_EQ(m.fzStart, 0);
    EXPECT_DOUBLE_EQ(m.fzEnd, 20);
    ASSERT_EQ(m.getTrapezeCount(), 3);
    // The group starts at plane 1 (the group count): plane 0 keeps its own
    // 0 .. 1, plane 1 takes the shared 0 .. 20 (its corners 0, 10 give 25).
    std::vector<float> colours;
    for (const TTrapezeInfo& t : m.trapezes())
        colours.push_back(t.colorValue);
    // The order of the patches depends on their distance to the viewer, so the values are sorted
    // before comparing. Plane 0 has its mean 0.5 at 50 percent of 0 .. 1, plane 1 its mean 5 at 25
    // and plane 2 its mean 10 at 50 percent of 0 .. 20.
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(colours, (std::vector<float>{25, 50, 50}));
    // Plane 3 was not created, so the line is refused instead of adding a plane.
    EXPECT_THROW(m.AddLine(std::make_unique<TGraphLine>(2), 3), SurfacePlotError);
}

} // namespace
} // namespace lamivex
