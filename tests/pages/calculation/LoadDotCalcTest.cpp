#include "pages/calculation/LoadDotCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace lamivex;

namespace {

TIndenterRecord hertzDot(double f = 1, double a = 1)
{
    TIndenterRecord d;
    d.f = f;
    d.a = a;
    return d;
}

// The map of aDots over [-2, 2] x [-2, 2] with aSteps steps per axis.
TLoadDotData mapOf(const std::vector<TIndenterRecord>& aDots, int aStress, int aSteps = 40, double aHalf = 2)
{
    TLoadDotData data;
    data.lXStart = data.lYStart = -aHalf;
    data.lXEnd = data.lYEnd = aHalf;
    data.xsteps = data.ysteps = aSteps;
    TLoadDotCalc calc(0, 0, data, aDots);
    calc.execute(aStress);
    return data;
}

} // namespace

TEST(LoadDotCalc, HertzDotHasTheTextbookCentreAndNothingOutside)
{
    const TLoadDotData data = mapOf({hertzDot()}, ldsNormalZ);
    ASSERT_EQ(data.values.size(), 41u);
    ASSERT_EQ(data.values[0].size(), 41u);
    // Peak pressure of a Hertz contact: 3F / (2 pi a^2).
    EXPECT_NEAR(data.values[20][20], -3 / (2 * std::numbers::pi), 1e-12);
    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j) {
            // The grid's points on the contact circle are off by rounding.
            const double x = -2 + i * 0.1, y = -2 + j * 0.1;
            const double r2 = x * x + y * y;
            if (r2 > 1 + 1e-9)
                EXPECT_EQ(data.values[i][j], 0) << x << ", " << y;
            else if (r2 < 1 - 1e-9)
                EXPECT_LT(data.values[i][j], 0);
            else
                EXPECT_NEAR(data.values[i][j], 0, 1e-6);
        }
    }
    // The pressure integrates to the load (trapezoidal sum on a fine grid).
    const TLoadDotData fine = mapOf({hertzDot(2, 1)}, ldsNormalZ, 400, 1.2);
    const double h = 2.4 / 400;
    double sum = 0;
    for (int i = 0; i <= 400; ++i)
        for (int j = 0; j <= 400; ++j)
            sum += fine.values[i][j] * ((i == 0 || i == 400) ? 0.5 : 1) * ((j == 0 || j == 400) ? 0.5 : 1);
    EXPECT_NEAR(sum * h * h, -2, 2e-3);
}

TEST(LoadDotCalc, RotationAndTiltHaveTheirZeroLines)
{
    TIndenterRecord rotating;
    rotating.a = 1;
    rotating.rot = 1;
    const TLoadDotData z = mapOf({rotating}, ldsNormalZ);
    const TLoadDotData xz = mapOf({rotating}, ldsShearXZ);
    const TLoadDotData yz = mapOf({rotating}, ldsShearYZ);
    for (int k = 0; k <= 40; ++k) {
        EXPECT_EQ(z.values[k][13], 0);
        EXPECT_EQ(xz.values[k][20], 0); // dy = 0
        EXPECT_EQ(yz.values[20][k], 0); // dx = 0
    }
    EXPECT_NE(xz.values[20][25], 0);
    EXPECT_NE(yz.values[25][20], 0);

    TIndenterRecord tilting;
    tilting.a = 1;
    tilting.mt = 1;
    const TLoadDotData t = mapOf({tilting}, ldsNormalZ);
    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j)
            EXPECT_NEAR(t.values[i][j], -t.values[40 - i][j], 1e-6); // the circle: rounding
        EXPECT_NEAR(t.values[20][i], 0, 1e-13);                      // x = 0 up to the grid's rounding
    }
    EXPECT_NE(t.values[25][20], 0);
    // Turned by 90 degrees, the zero line is dy = 0.
    tilting.mta = 90;
    const TLoadDotData turned = mapOf({tilting}, ldsNormalZ);
    for (int i = 0; i <= 40; ++i)
        EXPECT_NEAR(turned.values[i][20], 0, 1e-15);
}

TEST(LoadDotCalc, DotsAddAndUnusedOrEmptyDotsAddNothing)
{
    TIndenterRecord left = hertzDot(1, 0.8);
    left.x = -0.5;
    left.tx = 0.3;
    TIndenterRecord right = hertzDot(2, 0.6);
    right.y = 0.4;
    right.rot = 0.2;
    TIndenterRecord unused = hertzDot(5, 1);
    unused.use = false;
    TIndenterRecord empty = hertzDot(5, 0);
    TIndenterRecord negative = hertzDot(5, -1);
    for (int stress : {ldsNormalZ, ldsShearXZ, ldsShearYZ}) {
        const TLoadDotData both = mapOf({left, unused, right, empty, negative}, stress);
        const TLoadDotData a = mapOf({left}, stress);
        const TLoadDotData b = mapOf({right}, stress);
        for (int i = 0; i <= 40; ++i)
            for (int j = 0; j <= 40; ++j) {
                ASSERT_TRUE(std::isfinite(both.values[i][j]));
                EXPECT_NEAR(both.values[i][j], a.values[i][j] + b.values[i][j], 1e-14);
            }
    }
}

TEST(LoadDotCalc, DescendingRangesWalkUpwardsAndExtremesAccumulate)
{
    TIndenterRecord dot = hertzDot();
    dot.x = 1;
    TLoadDotData data;
    data.lXStart = 0;
    data.lXEnd = -2; // the points still run 0, 0.5, ... 2
    data.lYStart = -1;
    data.lYEnd = 1;
    data.xsteps = 4;
    data.ysteps = 2;
    const std::vector<TIndenterRecord> dots{dot};
    TLoadDotCalc calc(0, 0, data, dots);
    calc.execute(ldsNormalZ);
    EXPECT_NEAR(data.values[2][1], -3 / (2 * std::numbers::pi), 1e-12); // x = 1 is the centre
    EXPECT_EQ(data.values[0][1], 0);
    EXPECT_NEAR(calc.getMinValue(), -3 / (2 * std::numbers::pi), 1e-12);
    EXPECT_EQ(calc.getMaxValue(), 0);
    // Another run widens, never narrows.
    dot.f = -1;
    const std::vector<TIndenterRecord> pulling{dot};
    TLoadDotCalc again(0, 0, data, pulling);
    again.execute(ldsNormalZ);
    EXPECT_GT(again.getMaxValue(), 0);
    calc.execute(ldsNormalZ);
    EXPECT_LT(calc.getMinValue(), 0);

    // Degenerate grids: one point for 0 steps, nothing for a negative count.
    data.xsteps = 0;
    calc.execute(ldsNormalZ);
    EXPECT_EQ(data.values.size(), 1u);
    data.xsteps = -1;
    calc.execute(ldsNormalZ);
    EXPECT_TRUE(data.values.empty());
}

// One Hertz dot of a = 1 (c0 = 1): S = sqrt(1 - r²), N = 2 pi / 3, M = pi / 8.
// The tilting term is -mt S (dx cos(beta) - dy sin(beta)) / M, the lateral
// term of the shear -tx S / N; the values by hand.
TEST(LoadDotCalc, TiltingAndLateralLoadsAgainstHandValues)
{
    const double s = std::sqrt(0.75); // S at r = 0.5
    const double m = std::numbers::pi / 8;
    struct Case {
        double mta, tx;
        int stress, i, j; // grid point (-2 + 0.1 i, -2 + 0.1 j)
        double expected;
    };
    const Case cases[] = {
        {0, 0, ldsNormalZ, 25, 20, -s * 0.5 / m},  // dx = 0.5
        {90, 0, ldsNormalZ, 20, 25, s * 0.5 / m},  // dy = 0.5: +mt S dy / M
        {90, 0, ldsNormalZ, 20, 15, -s * 0.5 / m}, // dy = -0.5
        {90, 0, ldsNormalZ, 25, 20, 0},            // dx = 0.5 on the zero line
        {0, 0.2, ldsShearXZ, 20, 20, -0.2 * 3 / (2 * std::numbers::pi)},
        {0, 0.2, ldsShearXZ, 25, 20, -0.2 * s * 3 / (2 * std::numbers::pi)},
    };
    for (const Case& c : cases) {
        TIndenterRecord dot;
        dot.a = 1;
        dot.c0 = 1;
        dot.mt = c.tx == 0 ? 1 : 0;
        dot.mta = c.mta;
        dot.tx = c.tx;
        const TLoadDotData data = mapOf({dot}, c.stress);
        EXPECT_NEAR(data.values[c.i][c.j], c.expected, 1e-12) << c.mta << " " << c.i << " " << c.j;
    }
}
