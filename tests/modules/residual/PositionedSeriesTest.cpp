#include "modules/residual/PositionedSeries.h"
#include "modules/residual/YieldAverage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lamivex;

namespace {

// Indents at uneven depths (µm) with a profile that is not periodic.
const std::vector<double> kDepths{0, 0.187, 0.417, 0.697};
const std::vector<double> kStresses{-2.5, -2.9, -3.1, -3.2};

TEST(PositionedSeries, TheCurveMeetsUnevenlySpacedPointsAndKeepsItsEnds)
{
    for (bool closed : {true, false})
        for (int factors : {10, 25}) {
            SCOPED_TRACE(factors);
            SCOPED_TRACE(closed);
            TPositionedSeries s;
            s.fit(kDepths, kStresses, factors, closed);
            ASSERT_TRUE(s.isReady());
            EXPECT_DOUBLE_EQ(s.lowest(), 0);
            EXPECT_DOUBLE_EQ(s.highest(), 0.697);
            const double endTolerance = factors == 25 ? 5e-3 : 0.02;
            EXPECT_NEAR(s.valueAt(0), -2.5, endTolerance);
            EXPECT_NEAR(s.valueAt(0.697), -3.2, endTolerance);
            // smoothing costs little at the points where they were taken
            for (std::size_t i = 0; i < kDepths.size(); ++i)
                EXPECT_NEAR(s.valueAt(kDepths[i]), kStresses[i], factors == 25 ? 0.02 : 0.06) << kDepths[i];
        }
}

TEST(PositionedSeries, TheFactorCountIsUsedAsSetBelowTen)
{
    // a wavy profile: two harmonics cannot follow it, ten can
    std::vector<double> x, y;
    for (int i = 0; i <= 12; ++i) {
        x.push_back(0.1 * i);
        y.push_back(std::sin(5.0 * i) + 0.2 * i);
    }
    TPositionedSeries two, ten;
    two.fit(x, y, 2, false);
    ten.fit(x, y, 10, false);
    double largest = 0;
    for (double p = 0; p <= 1.2; p += 0.01)
        largest = std::max(largest, std::abs(two.valueAt(p) - ten.valueAt(p)));
    EXPECT_GT(largest, 0.1);
}

TEST(PositionedSeries, NoPointsOrOnePosition)
{
    TPositionedSeries s;
    s.fit({}, {}, 10, true);
    EXPECT_FALSE(s.isReady());
    EXPECT_EQ(s.valueAt(1), 0);
    s.fit({0.5, 0.5}, {2, 4}, 10, true);
    EXPECT_DOUBLE_EQ(s.valueAt(0.1), 3);
}

// A narrow band far from 0 is the same profile as at 0, scaled: the
// series keeps its harmonics there.
TEST(PositionedSeries, ANarrowBandFarFromZeroKeepsItsSeries)
{
    const std::vector<double> values{0, 1, -1, 0};
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed);
        TPositionedSeries atZero, band;
        atZero.fit({0, 1, 2, 3}, values, 10, closed);
        band.fit({1000, 1000.001, 1000.002, 1000.003}, values, 10, closed);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const double atPoint = atZero.valueAt(i);
            EXPECT_NEAR(atPoint, values[static_cast<std::size_t>(i)], 0.05);
            EXPECT_NEAR(band.valueAt(1000 + 0.001 * i), atPoint, 1e-6);
        }
        EXPECT_NEAR(band.valueAt(1000.0015), atZero.valueAt(1.5), 1e-6);
    }
}

TEST(YieldAverage, TheEndsAreTheEndPointsNotTheirMean)
{
    TYieldAverage avg;
    avg.setPoints({0, 0.3, 1.0, 2.5}, {5.53, 6.0, 6.4, 7.19});
    avg.showAverageData(true, 10);
    ASSERT_TRUE(avg.isReady());
    // the series alone would put both ends near their mean, 6.36
    EXPECT_NEAR(avg.averageLine().front().second, 5.53, 0.03);
    EXPECT_NEAR(avg.averageLine().back().second, 7.19, 0.03);
    EXPECT_NEAR(avg.getAverageValue(0.3), 6.0, 0.06);
}

} // namespace
