/*
 * Checks fitted functions against data whose answer is known beforehand: straight lines,
 * exponentials with a constant, and the start slope estimate. The tests write their samples as
 * plain vectors, turn them into containers through one helper, and pass these to calcFunction or
 * estimateStartSlope. Empty, single-value and equal-x inputs are covered as well, where a plain
 * formula would divide by zero.
 */
#include "data/curves/AverageFunction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

TDataContainer series(const std::vector<double>& v)
{
    TDataContainer d(createDimensionlessDataUnit());
    for (double x : v)
        d.addValue(x);
    // The statistics are calculated once all values are in, so they cover the whole series before
    // a fit receives it.
    d.calcAverageAndDeviation();
    return d;
}

TEST(AverageFunctionTest, LinearRegressionTable)
{
    struct Case {
        std::vector<double> x, y;
        double fac, off;
    };
    // In the last row the means are 1.5 and 2.75, so the factor is 5.5 / 5 = 1.1 and the offset
    // 2.75 - 1.1 * 1.5 = 1.1.
    const Case cases[] = {
        {{1, 2, 3}, {2, 4, 6}, 2, 0},
        {{}, {}, 0, 0},                               // y = 0
        {{5}, {7}, 0, 7},                             // horizontal line through the value
        {{4, 4, 4}, {1, 2, 6}, 0, 3},                 // all x equal: through the mean of y
        {{1, 1.001, 1.002}, {2, 2.002, 2.004}, 2, 0}, // tiny deviations still count
        {{0, 1, 2, 3}, {1, 3, 2, 5}, 1.1, 1.1},
    };
    for (const auto& c : cases) {
        TAverageFunctionLinearRegress f;
        f.calcFunction(series(c.x), series(c.y));
        EXPECT_NEAR(f.getFactor(), c.fac, 1e-9) << c.x.size();
        EXPECT_NEAR(f.getOffset(), c.off, 1e-9) << c.x.size();
    }
    TAverageFunctionLinearRegress f;
    f.calcFunction(series({1, 2, 3}), series({2, 4, 6}));
    EXPECT_DOUBLE_EQ(f.getFunctionValue(10), 20);
}

TEST(AverageFunctionTest, ExponentialAveragesFollowTheData)
{
    std::vector<double> x, yExp, yInv;
    for (int i = 0; i <= 10; ++i) {
        x.push_back(0.2 * i);
        yExp.push_back(3 + 2 * std::exp(x.back() - 1));
        yInv.push_back(1 + 4 / std::exp(x.back() - 0.5));
    }
    TAverageFunctionExpWithConstant e;
    e.calcFunction(series(x), series(yExp));
    TAverageFunctionInverseExpWithConstant inv;
    inv.calcFunction(series(x), series(yInv));
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The samples carry no noise, so the fit is judged by its values at the sample points and
        // not by its parameters.
        EXPECT_NEAR(e.getFunctionValue(x[i]), yExp[i], 1e-6);
        EXPECT_NEAR(inv.getFunctionValue(x[i]), yInv[i], 1e-6);
    }
}

TEST(AverageFunctionTest, ExponentialAverageOfFewValuesStaysFinite)
{
    TAverageFunctionExpWithConstant none;
    none.calcFunction(series({}), series({}));
    EXPECT_EQ(none.getConst(), 0);
    EXPECT_EQ(none.getFac(), 0);

    TAverageFunctionExpWithConstant one;
    one.calcFunction(series({2}), series({5}));
    EXPECT_TRUE(std::isfinite(one.getFunctionValue(2)));
    EXPECT_NEAR(one.getFunctionValue(2), 5, 1e-9);

    // One value, or the same x in both halves, leaves no x distance to divide by, and the slope is
    // then 0.
    EXPECT_EQ(estimateStartSlope(series({1}), series({3})), 0);
    EXPECT_EQ(estimateStartSlope(series({2, 2}), series({1, 5})), 0);
    // halves of n div 2 + 1 values: {1,2,3} and {5,4,3}
    EXPECT_DOUBLE_EQ(estimateStartSlope(series({1, 2, 3, 4, 5}), series({10, 20, 30, 40, 60})),
                     (130.0 / 3 - 20) / 2);
}

} // namespace
} // namespace lamivex
