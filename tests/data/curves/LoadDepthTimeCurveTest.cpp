#include "data/curves/LoadDepthTimeCurve.h"
#include "data/curves/NullCurveDialogs.h"

#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace lamivex {
namespace {

// Points (depth, load, time) with all factors 0.
template <class Curve = TQVLoadDepthTimeCurve>
Curve ldt(const std::vector<std::array<double, 3>>& points, std::vector<int> starts = {0})
{
    Curve c;
    c.initCurve(test::curveRows(points), TCurveFactors{});
    c.setStartPositions(starts, false);
    return c;
}

// Loading to 10 N, a hold at 10 N from t = 2 to t = 4 with depth creeping
// from 5 to 7, then unloading.
const std::vector<std::array<double, 3>> kHold = {
    {1, 2, 0}, {3, 6, 1}, {5, 10, 2}, {6, 10, 3}, {7, 10, 4}, {6, 5, 5}, {4, 1, 6},
};

TEST(LoadDepthTimeCurveTest, PrepareCurveTrimsZeroPointsAndNegativeEnds)
{
    auto c = ldt({{-1, 0.001, 0},
                  {0, 0, 1},
                  {1, 5, 2},
                  {2, 10, 3},
                  {1, 4, 4},
                  {-0.1, 0.05, 5},
                  {-0.2, 0.02, 6},
                  {-0.3, 0.01, 7}});
    c.prepareCurve(true);
    ASSERT_EQ(c.getPointCount(), 3);
    EXPECT_DOUBLE_EQ(c.getValue(0, 1), 1);
    EXPECT_DOUBLE_EQ(c.getValue(2, 1), 1);
    EXPECT_EQ(c.getStartPositions(), (std::vector<int>{0, 3}));

    auto untouched = ldt({{1, 5, 0}, {-1, 5, 1}});
    untouched.prepareCurve(true);
    EXPECT_EQ(untouched.getPointCount(), 2);
    untouched.prepareCurve(false);

    auto all = ldt({{-1, -1, 0}, {-2, -2, 1}}); // every point qualifies
    all.prepareCurve(true);
    EXPECT_TRUE(all.isEmpty());
}

// Only points with both depth and load 0 are removed; the trailing trim
// takes the points below 1 % of the maximum load alone.
TEST(LoadDepthTimeCurveTest, PrepareCurveKeepsSingleZerosAndTailLoadsAboveOnePercent)
{
    auto c =
        ldt({{1, 5, 0}, {0, 0.5, 1}, {2, 10, 2}, {0.5, 0, 3}, {1, 4, 4}, {-0.1, 0.5, 5}, {-0.2, 0.05, 6}});
    c.prepareCurve(true);
    ASSERT_EQ(c.getPointCount(), 6);
    EXPECT_DOUBLE_EQ(c.getValue(1, 2), 0.5); // depth 0 alone
    EXPECT_DOUBLE_EQ(c.getValue(3, 1), 0.5); // load 0 alone
    EXPECT_DOUBLE_EQ(c.getValue(5, 2), 0.5); // 5 % of the maximum load stays
}

// Points of depth and load 0 go wherever they stand: at a part's start, in
// its middle, at the end, a whole part. Parts and extremes are those of a
// curve made of the kept points alone, never those of a removed point
// (each holds its part's time extreme).
TEST(LoadDepthTimeCurveTest, PrepareCurveRemovesZeroPointsAnywhereWithTheirExtremes)
{
    auto c = ldt({{0, 0, 9},
                  {1, 5, 1},
                  {2, 6, 2},
                  {0, 0, -4}, // part 2 starts here
                  {3, 7, 3},
                  {0, 0, 5}, // part 3 holds this point only
                  {4, 8, 4},
                  {0, 0, 7}},
                 {0, 3, 5, 6});
    c.prepareCurve(true);
    auto direct = ldt({{1, 5, 1}, {2, 6, 2}, {3, 7, 3}, {4, 8, 4}}, {0, 2, 3, 3});

    EXPECT_EQ(c.getValues(), direct.getValues());
    EXPECT_EQ(c.getStartPositions(), (std::vector<int>{0, 2, 3, 3, 4}));
    ASSERT_EQ(c.getPartCount(), 4);
    for (int part = 1; part <= 4; ++part) {
        c.setActualPart(part);
        direct.setActualPart(part);
        for (int col = 1; col <= kCurveColumnCount; ++col) {
            EXPECT_EQ(c.getMinValue(col), direct.getMinValue(col)) << part << " " << col;
            EXPECT_EQ(c.getMaxValue(col), direct.getMaxValue(col)) << part << " " << col;
        }
    }
    c.setActualPart(1);
    EXPECT_EQ(c.getMaxValue(3), 2);
    c.setActualPart(2);
    EXPECT_EQ(c.getMinValue(3), 3);
    EXPECT_EQ(c.getMaxValueOfAllParts(3), 4);
}

TEST(LoadDepthTimeCurveTest, ScalingCopiesAndParts)
{
    auto c = ldt({{1, 2, 0}, {2, 4, 1}, {3, 6, 2}, {4, 8, 3}, {5, 1, 4}}, {0, 2, 4});
    c.scale2MilliNewton();
    EXPECT_EQ(c.getLoadFactor(), -3);
    EXPECT_DOUBLE_EQ(c.getValue(1, 2), 4000);
    EXPECT_DOUBLE_EQ(c.getMaxCurveLoad(), 8000);
    c.scale2MilliNewton();
    EXPECT_DOUBLE_EQ(c.getValue(1, 2), 4000);
    EXPECT_DOUBLE_EQ(c.getLoadValueInNewton(1), 4);

    c.setActualPart(2);
    auto copy = c.copy();
    EXPECT_EQ(copy->getPartCount(), 3);
    EXPECT_EQ(copy->getActualPart(), 2);
    EXPECT_DOUBLE_EQ(copy->getMaxLoadInNewton(), 8); // the copy is rescaled

    auto part = c.createCurveForPart(2);
    EXPECT_EQ(part->getPartCount(), 1);
    ASSERT_EQ(part->getPointCount(), 2);
    EXPECT_DOUBLE_EQ(part->getDepthValueInMicroMeter(0), 3);

    c.setDepthFactor(-3);
    c.scale2MicroMeter();
    EXPECT_EQ(c.getDepthFactor(), 0);
    EXPECT_DOUBLE_EQ(c.getValue(0, 1), 0.001);
}

TEST(LoadDepthTimeCurveTest, UnitTextsFollowTheFactors)
{
    auto c = ldt({{800, 2, 1}});
    struct Case {
        int depthFactor, loadFactor, timeFactor;
        std::string depth, load, time;
    } cases[] = {
        {0, 0, 0, "\u00B5m", " N", " s"},
        {-3, -3, -3, "nm", "mN", "ms"},
        {3, -6, 0, "mm", "\u00B5N", " s"},
    };
    for (const auto& tc : cases) {
        c.setDepthFactor(tc.depthFactor);
        c.setLoadFactor(tc.loadFactor);
        c.setTimeFactor(tc.timeFactor);
        EXPECT_EQ(c.getColumnUnitText(1), tc.depth);
        EXPECT_EQ(c.getColumnUnitText(2), tc.load);
        EXPECT_EQ(c.getColumnUnitText(3), tc.time);
    }
    EXPECT_EQ(c.getColumnUnitText(4), "");
}

TEST(LoadDepthTimeCurveTest, HoldSearchesAndCreep)
{
    auto c = ldt(kHold);
    const auto points = c.getCompleteLoadDepthCurve();
    EXPECT_EQ(findLastIndexReachingLoadPercent(10, points, 100), 4);
    EXPECT_EQ(findUnloadingIndexForLoadPercent(10, points, 100), 5);
    EXPECT_EQ(findUnloadingIndexForLoadPercent(10, points, 40), 6);
    EXPECT_EQ(findHoldStartIndex(10, points), 2);
    EXPECT_EQ(findHoldEndIndex(10, points), 4);
    // No point reaches the load; a hold at the last point; a hold that ends
    // on a point just below the maximum.
    EXPECT_EQ(findHoldStartIndex(20, points), -1);
    EXPECT_EQ(findHoldEndIndex(20, GraphPointArray{}), -1);
    EXPECT_EQ(findHoldEndIndex(10, GraphPointArray{{0, 5}, {1, 10}}), 1);
    EXPECT_EQ(findHoldEndIndex(10, GraphPointArray{{0, 5}, {1, 10}, {2, 9.95}, {3, 9}}), 2);

    // The hold creeps from h 5 at t 2 to h 7 at t 4: 1 per second.
    c.removeCreep(0);
    EXPECT_DOUBLE_EQ(c.getValue(2, 1), 5);
    EXPECT_DOUBLE_EQ(c.getValue(3, 1), 5);
    EXPECT_DOUBLE_EQ(c.getValue(4, 1), 5);
    EXPECT_DOUBLE_EQ(c.getValue(6, 1), 0);
    EXPECT_DOUBLE_EQ(c.getMaxH0(), 5); // extremes follow

    auto weighted = ldt(kHold);
    weighted.removeCreep(2); // d x 2 x load / max load
    EXPECT_DOUBLE_EQ(weighted.getValue(6, 1), 4 - 4.0 * 2 * 0.1);

    // A creep rate of 0.25 per second over a hold of four points.
    auto slow = ldt({{1, 4, 0}, {2, 6, 1}, {4, 8, 2}, {4.25, 8, 3}, {4.5, 8, 4}, {3, 2, 5}});
    slow.removeCreep(0);
    EXPECT_DOUBLE_EQ(slow.getValue(4, 1), 4);
    EXPECT_DOUBLE_EQ(slow.getValue(5, 1), 3 - 0.75);

    auto sameTime = ldt({{1, 5, 0}, {2, 10, 1}, {3, 10, 1}, {2, 1, 1}});
    sameTime.removeCreep(0);
    EXPECT_DOUBLE_EQ(sameTime.getValue(3, 1), 2);
}

TEST(LoadDepthTimeCurveTest, ExtremesSkipEmptyPartsAndValuesThatAreNoNumbers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every load negative; deleting the second part leaves it empty.
    auto c = ldt({{-1, -5, 0}, {-2, -3, 1}, {-3, -4, 2}, {-4, -6, 3}}, {0, 2});
    c.deleteRegion(2, 3);
    ASSERT_EQ(c.getPartCount(), 2);
    EXPECT_DOUBLE_EQ(c.getMaxCurveLoad(), -3);
    EXPECT_DOUBLE_EQ(c.getMaxH0(), -1);
    auto kept = ldt({{-1, -5, 0}, {-2, -3, 1}, {-3, -4, 2}, {-4, -6, 3}}, {0, 2});
    kept.keepRegion(0, 1);
    EXPECT_DOUBLE_EQ(kept.getMaxCurveLoad(), -3);

    // A missing first value does not make the maxima NaN.
    auto gaps = ldt({{nan, nan, 0}, {1, 5, 1}, {2, 3, 2}, {nan, 1, 3}});
    EXPECT_DOUBLE_EQ(gaps.getMaxH0(), 2);
    EXPECT_DOUBLE_EQ(gaps.getMaxCurveLoad(), 5);
    EXPECT_DOUBLE_EQ(gaps.getMaxLoad(), 5);
    EXPECT_DOUBLE_EQ(gaps.getMinValue(2), 1);
    // Nor do infinite ones make the extremes infinite.
    const double inf = std::numeric_limits<double>::infinity();
    auto infinite = ldt({{1, 5, 0}, {-inf, 7, 1}, {2, 3, 2}, {inf, 6, 3}});
    EXPECT_DOUBLE_EQ(infinite.getMinValue(1), 1);
    EXPECT_DOUBLE_EQ(infinite.getMaxValue(1), 2);
}

TEST(LoadDepthTimeCurveTest, PointPairsAndTimeIndex)
{
    auto c = ldt({{1, 10, 0}, {2, 20, 1}, {3, 30, 2}, {4, 5, 3}});
    c.setTimeFactor(-3); // milliseconds
    const GraphPointArray loadTime = c.getCompleteLoadTimeCurve();
    const GraphPointArray depthTime = c.getCompleteDepthTimeCurve();
    ASSERT_EQ(loadTime.size(), 4u);
    ASSERT_EQ(depthTime.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(loadTime[k].x, c.getValue(k, 3));
        EXPECT_DOUBLE_EQ(loadTime[k].y, c.getValue(k, 2));
        EXPECT_DOUBLE_EQ(depthTime[k].x, c.getValue(k, 3));
        EXPECT_DOUBLE_EQ(depthTime[k].y, c.getValue(k, 1));
    }
    struct Case {
        double seconds;
        int index;
    } cases[] = {{-1, -1}, {0, 0}, {0.000999, 0}, {0.001, 1}, {0.0015, 1}, {0.0025, 2}, {0.003, 3}, {1, 3}};
    for (const auto& tc : cases)
        EXPECT_EQ(c.getTimeIndex(tc.seconds), tc.index) << tc.seconds;
}

TEST(LoadDepthTimeCurveTest, LateralModeSwitchesTheCurveWideQueries)
{
    TCurveValues v(3, TCurveRow{});
    for (int k = 0; k < 3; ++k) {
        v[k] = TCurveRow{};
        v[k][0] = 1 + k;   // depth
        v[k][1] = 10 + k;  // load
        v[k][2] = k;       // time
        v[k][3] = 100 + k; // lateral depth
        v[k][4] = 500 + k; // lateral load
        v[k][5] = k == 1 ? 0 : 2 * k;
    }
    TCurveFactors f{};
    f[3] = -3;
    TQVLoadDepthTimeWithLateralCurve c;
    c.initCurve(v, f);
    c.setLateralMode(true);
    EXPECT_DOUBLE_EQ(c.getMaxLoad(), 502);
    EXPECT_DOUBLE_EQ(c.getMaxCurveLoad(), 502);
    EXPECT_DOUBLE_EQ(c.getMaxH0(), 102);
    EXPECT_EQ(c.getDepthFactor(), -3);
    EXPECT_DOUBLE_EQ(c.getMaxDepthInMicroMeter(), 0.102);
    EXPECT_DOUBLE_EQ(c.getLoadValueInNewton(2), 12);
    EXPECT_DOUBLE_EQ(c.getLateralDepthValueInMicroMeter(2), 0.102);
    EXPECT_DOUBLE_EQ(c.getCompleteLoadDepthCurve()[1].y, 501);
    EXPECT_EQ(c.getLoadIndex(501), 2);

    auto copy = c.copy();
    EXPECT_DOUBLE_EQ(copy->getMaxLoad(), 502);
    c.setLateralMode(false);
    EXPECT_DOUBLE_EQ(c.getMaxLoad(), 12);
    EXPECT_EQ(c.getColumnUnitText(4), "nm");
    EXPECT_EQ(c.getColumnUnitText(6), " s");
    EXPECT_EQ(c.getAdditionalSettingLines(), (std::vector<std::string>{"withLateral=1"}));

    c.prepareCurve(false);
    EXPECT_DOUBLE_EQ(c.getValue(1, 6), 1); // lateral time 0 takes the time
}

// A point read by itself is the point of the complete load-depth, load-time
// or depth-time list, in either mode of a curve with lateral channels.
TEST(LoadDepthTimeCurveTest, ACurvePointReadAloneIsThePointOfItsList)
{
    TCurveValues v(4, TCurveRow{});
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 6; ++c)
            v[k][c] = 10 * (c + 1) + k * (c % 2 == 0 ? 1 : -1);
    TQVLoadDepthTimeWithLateralCurve c;
    c.initCurve(v, TCurveFactors{});
    for (const bool lateral : {false, true}) {
        c.setLateralMode(lateral);
        const GraphPointArray lists[] = {c.getCompleteLoadDepthCurve(), c.getCompleteLoadTimeCurve(),
                                         c.getCompleteDepthTimeCurve()};
        for (int view = 0; view < 3; ++view) {
            TGraphPoint some[3];
            c.getCompleteCurvePoints(view, 1, 3, some);
            for (int k = 0; k < 4; ++k) {
                const TGraphPoint p = c.getCompleteCurvePoint(view, k);
                EXPECT_EQ(p.x, lists[view][k].x) << lateral << view << k;
                EXPECT_EQ(p.y, lists[view][k].y) << lateral << view << k;
                if (k >= 1) {
                    EXPECT_EQ(some[k - 1].x, p.x) << lateral << view << k;
                    EXPECT_EQ(some[k - 1].y, p.y) << lateral << view << k;
                }
            }
        }
    }
    EXPECT_EQ(c.getCompleteCurvePoint(1, 2).y, 52); // the lateral load of row 2
}

TEST(LoadDepthTimeCurveTest, AscFilesTakeTheFirstThreeColumnsWithoutDialog)
{
    TQVLoadDepthTimeCurve c;
    TColumnDialogModel dialog;
    int shown = 0;
    dialog.setShowProc([&shown] {
        ++shown;
        return TModalResult::mrCancel;
    });
    TCurveFactors indexes{};
    bool cancelled = false;
    c.getColumnIndexesFromColumnDialog(indexes, "run.ASC", true, cancelled, dialog);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ((std::array<int, 4>{indexes[0], indexes[1], indexes[2], indexes[3]}),
              (std::array<int, 4>{1, 2, 3, 4}));

    c.getColumnIndexesFromColumnDialog(indexes, "run.txt", true, cancelled, dialog);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(shown, 1);
}

TEST(LoadDepthTimeCurveTest, EvaluationFileSectionKeepsTheDepthFactor)
{
    auto c = ldt({{1, 2, 3}, {4, 5, 6}});
    auto ini = createMemoryIniFile();
    ASSERT_TRUE(c.saveCurveToQVOPFile(nullptr, *ini));
    EXPECT_EQ(c.getDepthFactor(), 0);
    const TextList want = {
        "[curve]",  "depthfactor=-6", "loadfactor=0", "timefactor=0", "point_count=2", "parts=1", "depth_0=1",
        "load_0=2", "time_0=3",       "depth_1=4",    "load_1=5",     "time_1=6",      ""};
    EXPECT_EQ(ini->getData(), want);
}

} // namespace
} // namespace lamivex
