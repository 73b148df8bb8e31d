/*
 * Runs TResultDataHandler on short series and compares its mean, deviation and density curve with
 * the results of GSL. The calls follow the handler's order of use: setData hands over the values,
 * the unit and optional receivers, calcAverageAndStdDeviation computes and passes the curve to the
 * callback, and the getters are read afterwards. A second test feeds in the degenerate series: no
 * value, one value and equal values.
 */
#include "modules/stress/ResultDataHandler.h"

#include <gsl/gsl_randist.h>
#include <gsl/gsl_statistics_double.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace lamivex;

namespace {

class LinearAverage : public IAverageDataHandler {
public:
    int shown = 0;
    void showAverageData(bool, int) override { ++shown; }
    // At position 2 this gives 12, far from the series' mean of 5.08, so the last check can tell
    // the curve from the constant.
    double getAverageValue(double aPos) override { return 10 + aPos; }
};

TEST(ResultDataHandler, StatisticsAndGaussDensityAgainstGsl)
{
    const std::vector<double> values = {4.1, 5.3, 4.8, 6.2, 5.0};
    LinearAverage average;
    std::vector<TGaussPoint> drawn;
    TResultDataHandler h;
    h.setData(values, "GPa", &average, [&](const std::vector<TGaussPoint>& aCurve) { drawn = aCurve; });
    EXPECT_EQ(h.getAverageValue(), 0); // nothing calculated yet
    h.calcAverageAndStdDeviation();
    const double n = static_cast<double>(values.size());
    // GSL divides by n - 1 and the handler by n, so the GSL value is scaled by sqrt(4 / 5) for
    // these five values.
    const double population = gsl_stats_sd(values.data(), 1, values.size()) * std::sqrt((n - 1) / n);
    EXPECT_NEAR(h.getAverageValue(), gsl_stats_mean(values.data(), 1, values.size()), 1e-12);
    EXPECT_NEAR(h.getStandardDeviation(), population, 1e-12);
    ASSERT_EQ(drawn.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(drawn[i].x, values[i]);
        // The GSL density is centred on 0, hence the shift by the mean.
        EXPECT_NEAR(drawn[i].density, gsl_ran_gaussian_pdf(values[i] - h.getAverageValue(), population),
                    1e-12);
    }
    // The second character is taken from the text itself, so 4.10 passes with a point or a comma.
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
        ASSERT_EQ(h.gaussCurve().size(), 1u);
        EXPECT_EQ(h.gaussCurve()[0].x, series[0]);
        EXPECT_TRUE(std::isfinite(h.gaussCurve()[0].density));
    }
}

} // namespace
