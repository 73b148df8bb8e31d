/*
 * Checks TResultDataHandler and TYieldAverage with plain numbers and no window. The handler's
 * mean, deviation and Gauss points are compared with GSL, then with an empty series and with equal
 * values. The Fourier average is fed samples of a known function and has to return that function
 * over the whole range. In both classes data is set first and results are read after the
 * calculating call; before it they are 0.
 */
#include "modules/residual/ResultDataHandler.h"
#include "modules/residual/YieldAverage.h"

#include <gsl/gsl_randist.h>
#include <gsl/gsl_statistics_double.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace lamivex;

namespace {

// Returns 10 + aPos, far from the series mean of 5.08, so the result shows which source answered.
class LinearAverage : public IAverageDataHandler {
public:
    int shown = 0;
    void showAverageData(bool, int) override { ++shown; }
    double getAverageValue(double aPos) override { return 10 + aPos; }
};

TEST(ResultDataHandler, StatisticsAndGaussDensityAgainstGsl)
{
    // Unsorted on purpose of the check below: the drawn points keep this order.
    const std::vector<double> values = {4.1, 5.3, 4.8, 6.2, 5.0};
    LinearAverage average;
    std::vector<TGaussPoint> drawn;
    TResultDataHandler h;
    h.setData(values, "GPa", &average, [&](const std::vector<TGaussPoint>& aCurve) { drawn = aCurve; });
    EXPECT_EQ(h.getAverageValue(), 0); // nothing calculated yet
    h.calcAverageAndStdDeviation();
    const double n = static_cast<double>(values.size());
    // GSL divides by n - 1, the handler by n. Here the factor sqrt(4 / 5) turns 0.766 into 0.685.
    const double population = gsl_stats_sd(values.data(), 1, values.size()) * std::sqrt((n - 1) / n);
    EXPECT_NEAR(h.getAverageValue(), gsl_stats_mean(values.data(), 1, values.size()), 1e-12);
    EXPECT_NEAR(h.getStandardDeviation(), population, 1e-12);
    ASSERT_EQ(drawn.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(drawn[i].x, values[i]);
        EXPECT_NEAR(drawn[i].density, gsl_ran_gaussian_pdf(values[i] - h.getAverageValue(), population),
                    1e-12);
    }
    // The separator is taken from the text itself, so "4.10" and "4,10" both pass.
    EXPECT_EQ(h.getMinValueForView().substr(0, 4), std::string("4") + (h.getMinValueForView()[1]) + "10");
    EXPECT_NE(h.getMaxValueForView().find("GPa"), std::string::npos);

    // the constant average until an average curve was shown, then the curve
    EXPECT_NEAR(h.getAverageValueForPos(2), h.getAverageValue(), 1e-15);
    h.showAverageData(true, 3);
    EXPECT_EQ(average.shown, 1);
    EXPECT_EQ(h.getAverageValueForPos(2), 12);
}

TEST(ResultDataHandler, EmptyAndEqualSeries)
{
    TResultDataHandler empty;
    empty.setData({}, "GPa");
    empty.calcAverageAndStdDeviation();
    EXPECT_EQ(empty.getAverageValue(), 0);
    EXPECT_TRUE(empty.gaussCurve().empty());

    // a deviation of 0: one spike at the value, no division by zero
    for (const std::vector<double>& series : {std::vector<double>{7.5}, std::vector<double>{3, 3, 3}}) {
        TResultDataHandler h;
        h.setData(series, "GPa");
        h.calcAverageAndStdDeviation();
        EXPECT_EQ(h.getStandardDeviation(), 0);
        // Three equal values collapse to one point, just like a single value.
        ASSERT_EQ(h.gaussCurve().size(), 1u);
        EXPECT_EQ(h.gaussCurve()[0].x, series[0]);
        EXPECT_TRUE(std::isfinite(h.gaussCurve()[0].density));
    }
}

} // namespace

namespace {

TEST(YieldAverage, FourierSeriesOverThePositionsRange)
{
    // three known harmonics over one period from 2 to 12 µm
    const double start = 2, end = 12, period = end - start;
    auto known = [&](double x) {
        const double p = 2 * std::numbers::pi * (x - start) / period;
        return 5 + 0.8 * std::cos(p) - 0.3 * std::sin(2 * p) + 0.15 * std::cos(3 * p);
    };
    std::vector<double> xs, ys;
    // 21 samples 0.5 µm apart; the last repeats the phase of the first, and both are 5.95.
    for (int i = 0; i <= 20; ++i) {
        xs.push_back(start + period * i / 20.0);
        ys.push_back(known(xs.back()));
    }
    TYieldAverage average;
    EXPECT_EQ(average.getAverageValue(3), 0); // before it is shown
    average.setPoints(xs, ys);
    average.showAverageData(true, 10);
    ASSERT_TRUE(average.isReady());
    EXPECT_TRUE(average.averageLineActive());
    ASSERT_EQ(average.averageLine().size(), 301u);
    EXPECT_EQ(average.averageLine().front().first, start);
    EXPECT_EQ(average.averageLine().back().first, end);
    for (const auto& [x, y] : average.averageLine())
        EXPECT_NEAR(y, known(x), 1e-10) << x;
    // Hiding only switches the line off; the calculated series stays ready.
    average.showAverageData(false, 10);
    EXPECT_FALSE(average.averageLineActive());
    EXPECT_TRUE(average.isReady());
}

} // namespace
