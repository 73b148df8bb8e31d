/*
 * Builds small curves from literal tables and checks the numbers and flags the scratch curve
 * classes give back: levelling, channel queries, path indexes, parts and copies. Further tests let
 * a curve set up a dimensions model and install the query behind scratch mode. The curve tests
 * pass their points through table(), because initCurve takes rows of fixed width.
 */
#include "data/curves/TembrikCurve.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TCurveValues table(const std::vector<std::vector<double>>& points)
{
    TCurveValues v;
    for (const auto& p : points) {
        // Value initialisation zeroes the columns a point leaves out, so a short point is a full
        // row.
        TCurveRow r{};
        for (std::size_t c = 0; c < p.size(); ++c)
            r[c] = p[c];
        v.push_back(r);
    }
    return v;
}

TEST(TembrikCurveTest, LevelCurveRemovesTheTiltBetweenTheEnds)
{
    struct Case {
        std::vector<std::vector<double>> points;
        std::vector<double> want;
    } cases[] = {
        {{{0, 1}, {1, 2}, {2, 3}}, {0, 0, 0}},
        {{{0, 0}, {1, 5}, {2, 0}}, {0, 5, 0}},
        {{{0, 2}, {1, 7}, {4, 4}}, {0, 4.5, 0}},
        {{{1, 2}, {1, 3}}, {2, 3}}, // same path at both ends: unchanged
    };
    for (const auto& tc : cases) {
        TQVPathDepthCurve c;
        c.initCurve(table(tc.points), TCurveFactors{});
        // Levelling subtracts the line through the two end points. In the third case that line is
        // 2 + 0.5x, so depth 7 at path 1 becomes 7 - 2.5 = 4.5.
        c.levelCurve();
        for (std::size_t k = 0; k < tc.want.size(); ++k)
            EXPECT_NEAR(c.getValue(static_cast<int>(k), 2), tc.want[k], 1e-12);
    }
}

TEST(TembrikCurveTest, ChannelQueriesPathIndexesAndCopy)
{
    TQVTembrikCurve c;
    // normal force, friction, path, lateral force, penetration, post scan
    c.initCurve(table({{1, 0, 0, 2, 3, 0},
                       {2, 0, 1, 2, 3, 0},
                       {3, 0, 2, 2, 3, 4},
                       {4, 0, 3, 2, 3, 5},
                       {5, 0, 4, 2, 3, 6}}),
                TCurveFactors{});
    EXPECT_FALSE(c.containsFrictionValues());
    EXPECT_TRUE(c.containsLateralForceValues());
    EXPECT_TRUE(c.containsPostScanValues());
    // Path 2.5 lies between points 2 and 3. Outside the curve the results are -1 before the first
    // point and the point count 5 past the last.
    EXPECT_EQ(c.getPathStartIndex(2.5), 2);
    EXPECT_EQ(c.getPathEndIndex(2.5), 3);
    EXPECT_EQ(c.getPathStartIndex(-1), -1);
    EXPECT_EQ(c.getPathEndIndex(10), 5);
    EXPECT_DOUBLE_EQ(c.getForcePathCurve()[4].x, 5);
    EXPECT_DOUBLE_EQ(c.getForcePathCurve()[4].y, 4);

    // The second part starts at point 2. Part 1 holds forces 1 and 2 with zero post scan, hence
    // the maximum 2.
    c.setStartPositions({0, 2}, false);
    c.setActualPart(1);
    EXPECT_FALSE(c.withPostScanValues());
    EXPECT_DOUBLE_EQ(c.getMaxForce(), 2);
    c.setActualPart(2);
    EXPECT_TRUE(c.withPostScanValues());

    auto copy = c.copy();
    EXPECT_EQ(copy->getPartCount(), 1);
    EXPECT_EQ(copy->getPointCount(), 5);

    c.prepareCurve(true); // scratch curves are never trimmed
    EXPECT_EQ(c.getPointCount(), 5);
}

TEST(TembrikCurveTest, PathCurvesSetUpTheDialogTheyAreGiven)
{
    TDimensionsModel dims;
    TQVPathForceCurve c;
    c.initDimensionDialog(dims);
    EXPECT_TRUE(dims.isRowVisible(TCurveQuantity::path));
    EXPECT_TRUE(dims.isRowVisible(TCurveQuantity::depth));
    EXPECT_FALSE(dims.isRowVisible(TCurveQuantity::force));
    TCurveFactors f{};
    c.readDimensionDialog(f, dims);
    EXPECT_EQ(f[0], 0); // path in µm
    EXPECT_EQ(f[1], 0); // the force takes the depth entry
}

TEST(TembrikCurveTest, ScratchModeFollowsTheApplicationQueries)
{
    EXPECT_FALSE(isScratchAnimationMode());
    TCurveModeQueries q;
    q.isSACMode = [] { return true; };
    setCurveModeQueries(q);
    EXPECT_TRUE(isScratchAnimationMode());
}

} // namespace
} // namespace lamivex
