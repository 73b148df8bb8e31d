/*
 * Checks the curve table through its public methods: rows and factors go in through initCurve,
 * which rescales each used column, start positions split the rows into parts, and edits such as
 * deleting, thinning or averaging must keep rows, parts and extremes in step. Values are read back
 * with 0-based rows and 1-based columns, mostly through the depths helper. The minimum and maximum
 * queries answer for the actual part, so tests select a part first. The last tests cover the text
 * tokenizer and the file extension helpers, which need no curve.
 */
#include "data/curves/CurvePointRows.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/curves/TembrikCurve.h"

#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lamivex {
namespace {

using test::curveRows;

// The factors are exponents of ten, one per column: -3 means the stored numbers count thousandths
// of the unit.
TCurveFactors factors(int d, int l, int t)
{
    // The braces set the factors of the columns after the third to 0, which the wider curves rely
    // on.
    TCurveFactors f{};
    f[0] = d;
    f[1] = l;
    f[2] = t;
    return f;
}

// A curve whose depth column holds 0, 1, ..., n-1.
TQVLoadDepthTimeCurve rising(int n)
{
    TCurveValues v(n, TCurveRow{});
    for (int k = 0; k < n; ++k) {
        v[k][0] = k;
        // Load differs from depth in every row, so a mixed-up column shows: row 2 holds depth 2
        // and load 21. The time column stays 0.
        v[k][1] = 10 * k + 1;
    }
    TQVLoadDepthTimeCurve c;
    // For the sizes used here the largest depth and load lie between 1 and 1000, so initCurve
    // leaves the values and factors alone and tests can compare plain integers.
    c.initCurve(v, factors(0, 0, 0));
    return c;
}

// Reads column 1 row by row, so one comparison covers both the values and the number of rows left;
// a curve without points gives an empty vector.
std::vector<double> depths(const TQVCurve& c)
{
    std::vector<double> out;
    for (int k = 0; k < c.getPointCount(); ++k)
        out.push_back(c.getValue(k, 1));
    return out;
}

// The largest value of a column picks the factor, and the whole column moves by the same power.
// With 0.0005 and 0.002 the largest is below 1, so both are multiplied by 1000 and the factor
// drops from 0 to -3. A factor that is no multiple of three is folded in first: 1 and 2 at -4
// become 100 and 200 at -6.
TEST(QVCurveTest, ScaleCurveBringsEveryColumnIntoOneToThousand)
{
    struct Case {
        double a, b;
        int factor;
        double wantA, wantB;
        int wantFactor;
    } cases[] = {
        {0.0005, 0.002, 0, 0.5, 2, -3},
        {100, 4500, -6, 0.1, 4.5, -3},
        {1, 2, -4, 100, 200, -6}, // -4 folded into the values first
        {1000, 5, 0, 1000, 5, 0}, // 1000 itself stays
        {1000.5, 5, 0, 1.0005, 0.005, 3},
        {-5, -2, 0, -5, -2, 0}, // largest value negative: unchanged
        {0, 0, 0, 0, 0, 0},
    };
    for (const auto& tc : cases) {
        TQVLoadDepthTimeCurve c;
        // Load and time are constant 1, so only the depth column has a reason to change.
        c.initCurve(curveRows({{tc.a, 1, 1}, {tc.b, 1, 1}}), factors(tc.factor, 0, 0));
        // The tolerance is relative to the wanted value; for a wanted 0 it is 0 as well, so the
        // match must then be exact.
        EXPECT_NEAR(c.getValue(0, 1), tc.wantA, 1e-12 * std::abs(tc.wantA)) << tc.a;
        EXPECT_NEAR(c.getValue(1, 1), tc.wantB, 1e-12 * std::abs(tc.wantB)) << tc.b;
        EXPECT_EQ(c.getDepthFactor(), tc.wantFactor) << tc.a;
    }
}

// A copy shares the rows until one side changes: each change stays on its side.
TEST(QVCurveTest, CopiesKeepTheirOwnValuesWhenEitherIsChanged)
{
    auto a = rising(5);
    TQVLoadDepthTimeCurve b = a;
    TQVLoadDepthTimeCurve c = a;
    EXPECT_EQ(depths(a), depths(b));
    // The new value comes first, then the row. Each of the three curves is changed in a different
    // way while rows may still be shared.
    a.replaceDepthValue(7, 1);
    b.replaceLoadValue(9, 2);
    c.rescaleColumn(1, 3);
    EXPECT_EQ(depths(a), (std::vector<double>{0, 7, 2, 3, 4}));
    EXPECT_EQ(depths(b), (std::vector<double>{0, 1, 2, 3, 4}));
    EXPECT_EQ(depths(c), (std::vector<double>{0, 1000, 2000, 3000, 4000}));
    EXPECT_EQ(b.getValue(2, 2), 9);
    // The load of row 2 in the source is still 10 * 2 + 1, although the copy now holds 9 there.
    EXPECT_EQ(a.getValue(2, 2), 21);
    TQVLoadDepthTimeCurve d = b;
    // Clearing one owner of shared rows must leave the other owner's rows in place.
    b.clear();
    EXPECT_EQ(depths(d), (std::vector<double>{0, 1, 2, 3, 4}));
    EXPECT_EQ(b.getPointCount(), 0);
}

TEST(QVCurveTest, InitCurveMakesOnePartAndTheLastPartActual)
{
    auto c = rising(4);
    EXPECT_EQ(c.getPartCount(), 1);
    // The list holds one entry more than there are parts: the last one is the point count, so part
    // p covers the rows from entry p - 1 up to, but not including, entry p.
    EXPECT_EQ(c.getStartPositions(), (std::vector<int>{0, 4}));
    EXPECT_EQ(c.getActualPart(), 1);

    // The closing entry is not passed in; the curve adds it, giving 0, 2, 4. Part 2 is then rows 2
    // and 3 with maximum depth 3, part 1 rows 0 and 1 with maximum 1.
    c.setStartPositions({0, 2}, false);
    EXPECT_EQ(c.getActualPart(), 2);
    EXPECT_DOUBLE_EQ(c.getMaxValue(1), 3);
    c.setActualPart(1);
    EXPECT_DOUBLE_EQ(c.getMaxValue(1), 1);
    EXPECT_DOUBLE_EQ(c.getMinValue(1), 0);
    EXPECT_DOUBLE_EQ(c.getMaxValueOfAllParts(1), 3);

    TQVLoadDepthTimeCurve empty;
    EXPECT_EQ(empty.getPartCount(), 0);
    EXPECT_EQ(empty.getMaxValue(1), 0);
}

// The extremes of each part and column as a table of all 26 columns gives
// them: the finite values of the part's rows, 0 for a column beyond the
// used ones, for a part without rows and for a column without a finite value.
double expectedExtreme(const TCurveValues& rows, const std::vector<int>& starts, int used, int part,
                       int column, bool max)
{
    // Parts count from 1, and the closing entry in starts is no part, so the highest valid part is
    // starts.size() - 1.
    if (column < 1 || column > used || part < 1 || part >= static_cast<int>(starts.size()))
        return 0;
    // NaN stands for "nothing found yet". Starting from 0 instead would report 0 as the maximum of
    // a column whose values are all negative.
    double best = std::numeric_limits<double>::quiet_NaN();
    for (int k = starts[part - 1]; k < starts[part]; ++k) {
        const double v = rows[k][column - 1];
        // The isnan test on best must be there, since every comparison with NaN is false and the
        // first finite value would never be taken.
        if (std::isfinite(v) && (std::isnan(best) || (max ? v > best : v < best)))
            best = v;
    }
    return std::isnan(best) ? 0 : best;
}

TEST(QVCurveTest, PartExtremesOfEveryColumnAndPart)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::array<double, 6>> table = {{1, 5, 2, 4, 9, -3},   {3, -1, nan, 8, 2, 1},
                                                      {2, 7, inf, -2, 1, 5}, {-4, 2, 6, 0, 3, 3},
                                                      {nan, 9, 1, 1, 8, -7}, {5, -inf, 3, 2, 2, 2}};
    TCurveValues rows(table.size(), TCurveRow{});
    for (std::size_t k = 0; k < table.size(); ++k)
        std::copy(table[k].begin(), table[k].end(), rows[k].begin());
    TQVLoadDepthTimeCurve plain;
    TQVLoadDepthTimeWithLateralCurve lateral;
    for (TQVLoadDepthTimeCurve* c : std::array<TQVLoadDepthTimeCurve*, 2>{&plain, &lateral}) {
        const int used = c->getUsedColumns();
        c->initCurve(rows, TCurveFactors{});
        // parts of 2, 0, 3 and 1 rows
        c->setStartPositions({0, 2, 2, 5}, false);
        const std::vector<int>& starts = c->getStartPositions();
        ASSERT_EQ(starts, (std::vector<int>{0, 2, 2, 5, 6})) << used;
        // Expected extremes are worked out from the values the curve stores, not from the table,
        // so any scaling done by initCurve is already in them.
        const TCurveValues stored = c->getValues();
        // Parts 0 and 5 and columns 0 and 27 lie just outside the valid ranges; selecting or
        // asking for them must give 0, not fail.
        for (int part = 0; part <= 5; ++part) {
            c->setActualPart(part);
            for (int col = 0; col <= kCurveColumnCount + 1; ++col) {
                EXPECT_EQ(c->getMinValue(col), expectedExtreme(stored, starts, used, part, col, false))
                    << used << " " << part << " " << col;
                EXPECT_EQ(c->getMaxValue(col), expectedExtreme(stored, starts, used, part, col, true))
                    << used << " " << part << " " << col;
            }
        }
        for (int col = 0; col <= kCurveColumnCount + 1; ++col) {
            // Parts without rows are skipped, as their 0 would otherwise beat negative maxima. For
            // column 1 part 1 gives 3, part 2 is empty, part 3 gives 2 and part 4 gives 5, so the
            // result is 5.
            double all = 0;
            for (int part = 1; part <= 4; ++part)
                if (col >= 1 && col <= used && starts[part - 1] < starts[part])
                    all = part == 1 ? expectedExtreme(stored, starts, used, part, col, true)
                                    : std::max(all, expectedExtreme(stored, starts, used, part, col, true));
            EXPECT_EQ(c->getMaxValueOfAllParts(col), all) << used << " " << col;
        }
        // Without points the maxima are gone, the minima stay.
        c->setActualPart(1);
        const double min1 = c->getMinValue(1);
        c->clearPointsOnly();
        EXPECT_EQ(c->getMaxValue(1), 0);
        EXPECT_EQ(c->getMaxValueOfAllParts(2), 0);
        EXPECT_EQ(c->getMinValue(1), min1);
        // Guards the check above it: had the minimum been 0 from the start, a minimum wrongly
        // reset to 0 would pass unnoticed. Part 1 holds depths 1 and 3, so it is 1.
        EXPECT_NE(min1, 0);
    }
}

// A curve taken with its parts, as the import chain gives it: each column
// is brought to its power of 1000 (a unit that is none folded in first) and
// the extremes of the parts are those of the scaled values, whatever the
// curve's width.
TEST(QVCurveTest, TakenRowsAreScaledWithTheExtremesOfTheirParts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::array<double, 6>> table = {
        {1500, 0.002, 2, 4e6, 9, -3}, {3000, -0.001, nan, 8e6, 2, 1}, {2500, 0.007, inf, -2e6, 1, 5},
        {-4000, 0.002, 6, 0, 3, 3},   {nan, 0.009, 1, 1e6, 8, -7},    {4500, -inf, 3, 2e6, 2, 2}};
    const TCurveFactors given = factors(0, -4, 1); // load in 10^-4, time in 10^1
    TQVLoadDepthTimeCurve plain;
    TQVLoadDepthTimeWithLateralCurve lateral;
    TQVPathDepthCurve path;
    for (TQVCurve* c : std::array<TQVCurve*, 3>{&plain, &lateral, &path}) {
        const int used = c->getUsedColumns();
        TCurvePointRows rows;
        // The rows are made exactly as wide as the curve's used columns, and only that many values
        // are copied from each table row.
        rows.reset(table.size(), used);
        for (std::size_t k = 0; k < table.size(); ++k)
            std::copy_n(table[k].begin(), used, rows.row(k));
        // The rows are handed over by move, so they are built anew for each curve and not read
        // afterwards.
        c->initCurve(std::move(rows), given, {0, 2, 2, 5});
        const std::vector<int>& starts = c->getStartPositions();
        ASSERT_EQ(starts, (std::vector<int>{0, 2, 2, 5, 6})) << used;
        const TCurveValues stored = c->getValues();
        for (int col = 1; col <= used; ++col) {
            // The true quantity must not change, so the stored value is the given one times ten to
            // the old factor minus the new. Depth goes from 0 to 3, a shift of -3: 1500 becomes
            // 1.5. Load goes from -4 to -9, a shift of 5: 0.009 becomes 900.
            const int shift = given[col - 1] - c->getFactor(col);
            for (std::size_t k = 0; k < table.size(); ++k) {
                const double want = scaleByPowerOfTen(table[k][col - 1], shift);
                // NaN never equals itself, so a missing value needs its own check; infinite values
                // compare equal and take the other branch.
                if (std::isnan(want))
                    EXPECT_TRUE(std::isnan(stored[k][col - 1])) << used << " " << k << " " << col;
                else
                    EXPECT_DOUBLE_EQ(stored[k][col - 1], want) << used << " " << k << " " << col;
            }
        }
        EXPECT_EQ(c->getFactor(1), 3) << used;  // 1500 ... 4500 as 1.5 ... 4.5 x 10^3
        EXPECT_EQ(c->getFactor(2), -9) << used; // 10^-4 folded in, then 2 ... 9 x 10^-9
        for (int part = 1; part <= 4; ++part) {
            c->setActualPart(part);
            for (int col = 1; col <= used; ++col) {
                EXPECT_EQ(c->getMinValue(col), expectedExtreme(stored, starts, used, part, col, false))
                    << used << " " << part << " " << col;
                EXPECT_EQ(c->getMaxValue(col), expectedExtreme(stored, starts, used, part, col, true))
                    << used << " " << part << " " << col;
            }
        }
    }
}

TEST(QVCurveTest, StartPositionsOutsideTheTableAreClamped)
{
    auto c = rising(4);
    // 9 is cut to the point count 4, and 2 is raised to 4 because a start may not lie before the
    // one preceding it. Parts 2 and 3 are therefore empty.
    c.setStartPositions({0, 9, 2}, false);
    EXPECT_EQ(c.getStartPositions(), (std::vector<int>{0, 4, 4, 4}));
    c.setActualPart(3);
    EXPECT_EQ(c.getMaxValue(1), 0); // an empty part has no extremes
}

// The region includes both ends. A start behind it moves down by the number of rows removed, a
// start inside it moves to the region's first row. Deleting rows 1 to 3 from starts 0, 2, 5 and
// end 8 turns 2 into 1, 5 into 2 and 8 into 5.
TEST(QVCurveTest, DeletingKeepsEveryPartStartInsideTheTable)
{
    struct Case {
        std::vector<int> starts;
        int s, e;
        std::vector<int> wantStarts;
        std::vector<double> wantDepths;
    } cases[] = {
        {{0, 4}, 3, 3, {0, 3, 7}, {0, 1, 2, 4, 5, 6, 7}},
        {{0, 2, 5}, 1, 3, {0, 1, 2, 5}, {0, 4, 5, 6, 7}}, // start 2 inside the region
        {{0, 3, 6}, 5, 7, {0, 3, 5, 5}, {0, 1, 2, 3, 4}}, // last part removed entirely
        {{0}, -3, 20, {0, 0}, {}},                        // out-of-range bounds clipped
    };
    for (const auto& tc : cases) {
        auto c = rising(8);
        c.setStartPositions(tc.starts, false);
        c.deleteRegion(tc.s, tc.e);
        EXPECT_EQ(c.getStartPositions(), tc.wantStarts) << tc.s << ".." << tc.e;
        EXPECT_EQ(depths(c), tc.wantDepths) << tc.s << ".." << tc.e;
    }
}

TEST(QVCurveTest, KeepRegionAndThinningMoveAllPartStarts)
{
    auto c = rising(8);
    c.setStartPositions({0, 4}, false);
    // Rows 2 to 5 stay, both ends included. Part 2 began at row 4, which is now row 2.
    c.keepRegion(2, 5);
    EXPECT_EQ(depths(c), (std::vector<double>{2, 3, 4, 5}));
    EXPECT_EQ(c.getStartPositions(), (std::vector<int>{0, 2, 4}));

    // Rows are counted from the start of the range: n = 2 hits rows 0, 2 and 4, which one method
    // deletes and the other keeps. Bounds of -1 take the whole curve, n = 0 changes nothing, and
    // rows outside the range stay. Unlike deleteRegion, the end row is not part of the range.
    struct Case {
        bool keep;
        int n, s, e;
        std::vector<double> want;
    } cases[] = {
        {false, 2, -1, -1, {1, 3}},
        {true, 2, -1, -1, {0, 2, 4}},
        {false, 0, -1, -1, {0, 1, 2, 3, 4}},
        {true, 3, 1, 4, {0, 1, 4}}, // range 1..3, point 4 stays
    };
    for (const auto& tc : cases) {
        auto t = rising(5);
        if (tc.keep)
            t.thinOutKeep(tc.n, tc.s, tc.e);
        else
            t.thinOutDelete(tc.n, tc.s, tc.e);
        EXPECT_EQ(depths(t), tc.want);
        // Whatever was removed, the closing entry must equal the new point count, or the last part
        // would reach past the table.
        EXPECT_EQ(t.getStartPositions().back(), t.getPointCount());
    }

    auto parts = rising(8);
    parts.setStartPositions({0, 4}, false);
    parts.thinOutKeep(2, -1, -1); // keeps 0, 2, 4, 6
    EXPECT_EQ(parts.getStartPositions(), (std::vector<int>{0, 2, 4}));
    parts.setActualPart(2);
    EXPECT_DOUBLE_EQ(parts.getMaxValue(1), 6);

    TQVLoadDepthTimeCurve none; // no parts: nothing to move, nothing read
    none.thinOutDelete(2, -1, -1);
    EXPECT_TRUE(none.isEmpty());
}

TEST(QVCurveTest, AverageCurveTakesPlainMeansOfGroups)
{
    auto c = rising(7);
    // Seven rows make groups of 3, 3 and 1. The short last group is divided by its own size, so
    // depth 6 stays 6.
    c.averageCurve(3);
    EXPECT_EQ(depths(c), (std::vector<double>{1, 4, 6}));
    EXPECT_EQ(c.getPartCount(), 1);

    // Means finer than 1e-4 of the unit survive.
    TQVLoadDepthTimeCurve fine;
    fine.initCurve(curveRows({{500.00001, 1, 0}, {500.00002, 1, 0}}), factors(0, 0, 0));
    fine.averageCurve(2);
    EXPECT_NEAR(fine.getValue(0, 1), 500.000015, 1e-9);
}

TEST(QVCurveTest, IndexSearchesStayInsideTheTable)
{
    TQVLoadDepthTimeCurve c;
    c.initCurve(curveRows({{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}}), factors(0, 0, 0));
    // For this rising column, notAbove is the last row with a value up to x, and the other two
    // look for the run at the table's end. With x = 2.5 the rows from 3 on are not below x. No run
    // at the end is not above it, and the answer is then the last index 4, whereas a missing run
    // for endNotBelow gives the point count 5.
    struct Case {
        double x;
        int notAbove, endNotBelow, endNotAbove;
    } cases[] = {
        {2.5, 2, 3, 4},
        {2, 2, 2, 4},
        {-1, -1, 0, 4}, // first value above x
        {9, 4, 5, 0},   // no value above x: last index / point count / 0
    };
    for (const auto& tc : cases) {
        EXPECT_EQ(c.getLastIndexNotAbove(1, tc.x), tc.notAbove) << tc.x;
        EXPECT_EQ(c.getFirstIndexOfEndRunNotBelow(1, tc.x), tc.endNotBelow) << tc.x;
        EXPECT_EQ(c.getFirstIndexOfEndRunNotAbove(1, tc.x), tc.endNotAbove) << tc.x;
    }
    TQVLoadDepthTimeCurve empty;
    // The same fallbacks with no points: the last index is -1 and the point count is 0.
    EXPECT_EQ(empty.getLastIndexNotAbove(1, 1), -1);
    EXPECT_EQ(empty.getFirstIndexOfEndRunNotBelow(1, 1), 0);
    EXPECT_EQ(empty.getFirstIndexOfEndRunNotAbove(1, 1), -1);
}

TEST(QVCurveTest, ColumnsBeyondTheUsedOnesReadZero)
{
    TCurveValues rows = curveRows({{1, 2, 3}, {4, 5, 6}});
    // These values lie in columns 5 and 26, which this curve does not use; they must vanish rather
    // than show up in any query. The added point below tries the same through addPoint.
    rows[0][4] = 7;
    rows[1][25] = 8;
    TQVLoadDepthTimeCurve c;
    c.initCurve(rows, factors(0, 0, 0));
    c.addPoint(ExtNArray(26, 9.0));
    // Has to follow the last addPoint, before the columns and extremes are queried.
    c.initAfterPointsWereAdded();
    ASSERT_EQ(c.getPointCount(), 3);
    const TCurveValues all = c.getValues();
    const TASCIIColumns ascii = c.getAsASCIIData();
    for (int col = 4; col <= kCurveColumnCount; ++col) {
        EXPECT_TRUE(c.isColumnZero(col)) << col;
        EXPECT_EQ(c.getMaxValue(col), 0.0) << col;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(c.getValue(k, col), 0.0) << col;
            EXPECT_EQ(all[k][col - 1], 0.0) << col;
            EXPECT_EQ(ascii.values[k][col - 1], 0.0) << col;
        }
    }
    EXPECT_EQ(c.getValue(2, 3), 9.0);
    EXPECT_EQ(c.getColumnPairCurve(1, 5)[0].y, 0.0);
}

TEST(QVCurveTest, AddPointAndColumnQueries)
{
    TQVLoadDepthTimeCurve c;
    c.addPoint({1, 2, 0});
    c.addPoint(ExtNArray(30, 5.0)); // more than 26 values: the rest is dropped
    c.initAfterPointsWereAdded();
    EXPECT_EQ(c.getPointCount(), 2);
    EXPECT_FALSE(c.isColumnZero(2));
    // The first row has time 0 and the second 5; one value other than 0 is enough.
    EXPECT_FALSE(c.isColumnZero(3));
    auto pairs = c.getColumnPairCurve(2, 1);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_DOUBLE_EQ(pairs[1].x, 5);
    // Only the part starts are exported here, without the closing entry that getStartPositions
    // carries.
    EXPECT_EQ(c.getAsASCIIData().positions, (std::vector<std::int32_t>{0}));

    // Refilled after clearPointsOnly: the kept parts reach beyond the new
    // points until they are set again, and nothing reads past the table.
    TQVLoadDepthTimeCurve refilled = rising(6); // depths 0..5, one part to 6
    refilled.setDepthFactor(-3);
    // Removes the points but keeps the depth factor and the part from 0 to 6, so with two new
    // points the part's end lies four rows past the table.
    refilled.clearPointsOnly();
    refilled.addPoint({0.5, 1, 0});
    refilled.addPoint({0.25, 2, 0});
    refilled.scale2MicroMeter();
    // The new depths count as thousandths because of the kept factor -3: 0.5 becomes 0.0005, which
    // is also the largest.
    EXPECT_DOUBLE_EQ(refilled.getMaxDepth(), 0.0005);
    EXPECT_EQ(refilled.getLoadDepthCurvePart().size(), 2u);
}

TEST(QVCurveTest, TokenizerSplitsAndTrims)
{
    // With ignore set, empty tokens between separators are dropped. A text without a separator
    // that starts with a blank still yields an empty token first. A separator at the very end adds
    // no empty token, and a separator may be longer than one character.
    struct Case {
        std::string text, sep;
        bool ignore;
        std::vector<std::string> want;
    } cases[] = {
        {"1;;2", ";", true, {"1", "2"}},
        {"1;;2", ";", false, {"1", "", "2"}},
        {"abc", ";", true, {"abc"}},
        {" abc", ";", true, {"", "abc"}},
        {" 1 ; 2 ;3 ", ";", false, {"1", "2", "3"}},
        {";;x", ";", true, {"x"}},
        {"a--b--", "--", false, {"a", "b"}},
    };
    for (const auto& tc : cases) {
        TStringTokenizer t;
        t.tokenize(tc.text, tc.sep, tc.ignore);
        std::vector<std::string> got;
        // The count is asked again on each pass, so it must stay the same while tokens are taken.
        for (int i = 0; i < t.getTokenCount(); ++i)
            got.push_back(t.getNextToken());
        EXPECT_EQ(got, tc.want) << "'" << tc.text << "'";
        // Asking beyond the last token gives an empty text, not an error.
        EXPECT_EQ(t.getNextToken(), "");
    }
}

TEST(QVCurveTest, TokenizerSplitsALongTextInOnePass)
{
    // 200 000 separators: copying the rest of the text at each one took
    // minutes.
    std::string text;
    // Every third number gets a leading blank, so trimming is tested at this size too.
    for (int i = 0; i < 200000; ++i)
        text += (i % 3 == 0 ? " " : "") + std::to_string(i) + ";";
    text += " end ";
    TStringTokenizer t;
    t.tokenize(text, ";", false);
    // The 200000 numbers plus the tail, which has no separator behind it. A wrong count stops the
    // test before the long loop.
    ASSERT_EQ(t.getTokenCount(), 200001);
    for (int i = 0; i < 200000; ++i)
        ASSERT_EQ(t.getNextToken(), std::to_string(i));
    EXPECT_EQ(t.getNextToken(), "end");
}

TEST(QVCurveTest, FileKindsByExtensionIgnoreCase)
{
    EXPECT_TRUE(isQvfFile("C:\\data\\curve.QVF"));
    EXPECT_TRUE(isJpegFile("a.jpeg"));
    EXPECT_TRUE(isJpegFile("a.JPG"));
    // Only the last extension counts, and a dot in a folder name is none.
    EXPECT_FALSE(isQvfFile("a.qvf.txt"));
    EXPECT_FALSE(isQvpFile("folder.qvp/file"));
    EXPECT_TRUE(isQvtembrikFile("x.qvtembrik"));
    EXPECT_EQ(extractFileExt("dir.d/name"), "");
    // The dot and the letter case are kept, so ignoring case is left to the file kind checks.
    EXPECT_EQ(extractFileExt("name.Asc"), ".Asc");
}

} // namespace
} // namespace lamivex
