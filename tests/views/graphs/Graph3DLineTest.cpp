/*
 * Exercises a 3D graph line and the deformation formulas on plain numbers, with no drawing
 * involved. A line is built with a point count, then filled and read back by index, and an index
 * outside the count must throw. The formula tests compare results with closed forms worked out in
 * the test, within a small tolerance.
 */
#include "views/graphs/Graph3DLine.h"
#include "views/graphs/DeformationUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

TEST(Graph3DLine, NewLineSpansItsPointsAndIsUnhighlighted)
{
    TQV3DGraphLine line(5);
    EXPECT_TRUE(line.calcXYValues());
    EXPECT_EQ(line.getStartPoint().x, 0);
    EXPECT_EQ(line.getStopPoint().x, 4);
    EXPECT_EQ(line.getStopPoint().y, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(line.isHighLightValue(i));
        EXPECT_EQ(line.getPointValues(i).z, 0);
    }
    line.highlightVal(2, 0x0000FF);
    EXPECT_TRUE(line.isHighLightValue(2));
    line.setZandColorValue(3, 7.5);
    EXPECT_EQ(line.getPointValues(3).color, 7.5);
}

TEST(Graph3DLine, StartAndStopTakeOnlyTheCoordinates)
{
    TQV3DGraphLine line(3, false);
    // The last two members, 9 and 0x123, are colour and highlight colour. They must not get
    // through: the start point keeps colour 0 and -1, the value of an unhighlighted point.
    line.setStartPoint({1, 2, 3, 9, 0x123});
    EXPECT_EQ(line.getStartPoint().z, 3);
    EXPECT_EQ(line.getStartPoint().color, 0);
    EXPECT_EQ(line.getStartPoint().highColor, -1);
}

TEST(Graph3DLine, IndexesOutsideTheLineAreRefused)
{
    TQV3DGraphLine line(5);
    for (int bad : {-1, 5, 1000000}) {
        EXPECT_THROW(line.setValues(bad, 1, 2, 3), Graph3DLineError) << bad;
        EXPECT_THROW(line.setColorValue(bad, 1), Graph3DLineError) << bad;
        EXPECT_THROW(line.highlightVal(bad, 1), Graph3DLineError) << bad;
        EXPECT_THROW((void)line.getPointValues(bad), Graph3DLineError) << bad;
    }
    // A negative count gives an empty line instead of an error.
    EXPECT_EQ(TQV3DGraphLine(-3).getPointCount(), 0);
}

TEST(DeformationUtil, DecayFactorIsOneOnTheContactDiscAtTheSurface)
{
    const double a = 2, s = 1.5, t = 0.7, k = 3;
    for (double r : {0.0, 0.5, 1.0, 2.0}) {
        EXPECT_NEAR(getL2(a, r, 0, s, t), s * a, 1e-12) << r;
        EXPECT_NEAR(getL2DecayFactor(a, r, 0, k, s, t), 1.0, 1e-12) << r;
    }
    for (double r : {3.0, 5.0}) {
        EXPECT_NEAR(getL2(a, r, 0, s, t), s * r, 1e-12) << r;
        // Beyond the disc the factor falls off: r = 3 with a = 2 gives exp(-3 * 0.5^2) =
        // exp(-0.75), about 0.47.
        EXPECT_NEAR(getL2DecayFactor(a, r, 0, k, s, t), std::exp(-k * std::pow(r / a - 1, 2)), 1e-12) << r;
    }
    EXPECT_LT(getL2DecayFactor(a, 1, 1, k, s, t), 1.0);
}

TEST(DeformationUtil, ContactRadiusShrinksBehindTheIndenter)
{
    TDeformationUtil u;
    EXPECT_DOUBLE_EQ(u.a(0), 2);
    EXPECT_DOUBLE_EQ(u.a(1.5707963267948966), 2);
    // Straight behind (sin = 0): exp(0) / exp(10).
    EXPECT_NEAR(u.a(3.141592653589793), 1 + std::exp(-10.0), 1e-12);
    EXPECT_DOUBLE_EQ(u.a1(0), 2);
    EXPECT_DOUBLE_EQ(u.Y_help(0), -0.01);
    u.setElasticAFactors(2, 1);
    EXPECT_NEAR(u.as_elast(1, 0, 3), (2 + 3) * std::exp(-0.01 * 2), 1e-12);
}

} // namespace
} // namespace lamivex
