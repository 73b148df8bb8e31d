/*
 * Checks the logic behind a chart of measurements: points, error bars, average lines, statistics
 * texts, picking by mouse position and the table. Most tests start from Fixture, which sets the
 * average functions before the data, then change selection or errors and read the drawn lines
 * back. Much exists twice, once for all measurements and once for the selected ones, and a flag
 * chooses between them. Averages and deviations are compared with GSL or with numbers worked out
 * by hand.
 */
#include "modules/modulus/MultiDataLogic.h"

#include "core/base/NumberText.h"

#include <gsl/gsl_fit.h>
#include <gsl/gsl_statistics_double.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace lamivex {
namespace {

IDataContainerPtr series(const std::vector<double>& aValues, const TDataUnit& aUnit)
{
    auto data = createDataContainer(aUnit);
    for (double v : aValues)
        data->addValue(v);
    return data;
}

// Five points close to a line of slope 2, with enough scatter that a fit over four of them differs
// from the fit over five.
struct Fixture {
    std::vector<double> xs{1.0, 2.0, 3.0, 4.0, 5.0};
    std::vector<double> ys{2.1, 3.9, 6.2, 7.8, 10.3};
    std::vector<std::string> names{"m1", "m2", "m3", "m4", "m5"};
    TMultiDataViewLogic logic;
    Fixture()
    {
        // The first function serves all measurements, the second the selected ones.
        logic.setAverageFunction(std::make_shared<TAverageFunctionLinearRegress>(),
                                 std::make_shared<TAverageFunctionLinearRegress>());
        logic.setData(series(xs, createIndentationDepthDataUnit()),
                      series(ys, createIndentationLoadDataUnit()), names);
    }
    // Gives each point the same relative error in x and in y. The logic multiplies it with the
    // value itself, so 0.05 at x = 4 is an absolute error of 0.2.
    void relativeErrors(double aRel)
    {
        logic.updateErrorData(series(std::vector<double>(xs.size(), aRel), createDimensionlessDataUnit()),
                              series(std::vector<double>(xs.size(), aRel), createDimensionlessDataUnit()));
    }
};

TEST(MultiDataLogic, ErrorBarGeometryIsLowerCapStemUpperCap)
{
    TMultiDataPresenterErrorBar presenter;
    presenter.setXAxisData(series({2.0}, createDimensionlessDataUnit()));
    presenter.setYAxisData(series({10.0}, createDimensionlessDataUnit()));
    presenter.setXErrorData(series({0.5}, createDimensionlessDataUnit()));
    presenter.setYErrorData(series({1.0}, createDimensionlessDataUnit()));
    TChartLines lines = presenter.createLines();
    presenter.setLineStyle(lines);
    ASSERT_EQ(lines.size(), 1u);
    // One unbroken line draws the whole bar: along the lower cap, back to its middle, up the stem,
    // then to the right end of the upper cap and across to the left. The point 2 / 10 with errors
    // 0.5 and 1 spans 1.5 to 2.5 and 9 to 11. Changing the order would draw a different figure.
    const std::vector<TChartPoint> expected{{1.5, 9.0},  {2.5, 9.0},  {2.0, 9.0},
                                            {2.0, 11.0}, {2.5, 11.0}, {1.5, 11.0}};
    EXPECT_EQ(lines[0].points, expected);
    // Size 0 keeps markers off the six corners.
    EXPECT_EQ(lines[0].pointSize, 0);
}

TEST(MultiDataLogic, RelativeErrorsTimesScaleAndRebuildKeepsTheMarks)
{
    Fixture f;
    EXPECT_EQ(f.logic.points().all.size(), 5u);
    EXPECT_FALSE(f.logic.withErrorData());
    // The mark is taken off before the errors arrive, because adding errors rebuilds the chart
    // lines and must not check the point again.
    f.logic.setSelection(false, 1);
    f.relativeErrors(0.05);
    // The factors are for x and y in this order: the relative 0.05 stays 0.05 in x and becomes
    // 0.10 in y.
    f.logic.setErrorScaling(1, 2);
    ASSERT_TRUE(f.logic.withErrorData());
    const auto rows = f.logic.getCompleteData(true);
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NEAR(rows[i][3], 0.10 * f.ys[i], 1e-12);
        EXPECT_NEAR(rows[i][2], 0.05 * f.xs[i], 1e-12);
    }
    // Entries 2 and 3 are the two ends of the stem. For the value 6.2 they lie 10 % below and
    // above it, at 5.58 and 6.82.
    const auto& bar = f.logic.errorBars().all[2].points;
    EXPECT_NEAR(bar[2].y, 6.2 * 0.9, 1e-12);
    EXPECT_NEAR(bar[3].y, 6.2 * 1.1, 1e-12);
    // The mark taken off before the rebuild still counts.
    EXPECT_FALSE(f.logic.isSelected(1));
    EXPECT_EQ(f.logic.getCompleteData(false).size(), 4u);
    // Bars start hidden; shown for the selected ones only the checked appear.
    EXPECT_FALSE(f.logic.errorBars().all[0].active);
    f.logic.showErrorBars(true, false);
    EXPECT_TRUE(f.logic.errorBars().sel[0].active);
    EXPECT_FALSE(f.logic.errorBars().sel[1].active);
    // New data select every measurement again.
    f.logic.setData(series(f.xs, createIndentationDepthDataUnit()),
                    series(f.ys, createIndentationLoadDataUnit()), f.names);
    EXPECT_TRUE(f.logic.isSelected(1));
    // Error data belong to the measurements they came with, so new data drop them.
    EXPECT_FALSE(f.logic.withErrorData());
}

TEST(MultiDataLogic, LinearAveragesOfAllAndSelectedAgainstGsl)
{
    Fixture f;
    // Taking off the last point lets the GSL call for the selected ones use the same arrays with a
    // count of 4.
    f.logic.setSelection(false, 4);
    f.logic.setSelection(false, 40); // ignored
    f.logic.setSelection(false, -1); // ignored
    double c0 = 0, c1 = 0, cov00 = 0, cov01 = 0, cov11 = 0, sumsq = 0;
    gsl_fit_linear(f.xs.data(), 1, f.ys.data(), 1, 5, &c0, &c1, &cov00, &cov01, &cov11, &sumsq);
    // At x = 0 the fitted line gives its intercept, and at x = 1 the intercept plus the slope, so
    // two values settle the whole line.
    EXPECT_NEAR(f.logic.getAverageValue(0.0, true), c0, 1e-12);
    EXPECT_NEAR(f.logic.getAverageValue(1.0, true), c0 + c1, 1e-12);
    gsl_fit_linear(f.xs.data(), 1, f.ys.data(), 1, 4, &c0, &c1, &cov00, &cov01, &cov11, &sumsq);
    EXPECT_NEAR(f.logic.getAverageValue(0.0, false), c0, 1e-12);
    EXPECT_NEAR(f.logic.getAverageValue(10.0, false), c0 + 10 * c1, 1e-12);

    // The band's half width: the deviation over the mean (n, not n - 1).
    const double sd5 = gsl_stats_sd(f.ys.data(), 1, 5) * std::sqrt(4.0 / 5.0);
    const double sd4 = gsl_stats_sd(f.ys.data(), 1, 4) * std::sqrt(3.0 / 4.0);
    EXPECT_NEAR(f.logic.getStdDevValue(true), sd5, 1e-12);
    EXPECT_NEAR(f.logic.getStdDevValue(false), sd4, 1e-12);

    // Average lines along sorted x, shown one at a time.
    EXPECT_EQ(f.logic.averageLineAll().points.size(), 5u);
    EXPECT_EQ(f.logic.averageLineSelected().points.size(), 4u);
    EXPECT_FALSE(f.logic.averageLineAll().active);
    f.logic.showAvgLine(true, false);
    EXPECT_TRUE(f.logic.averageLineSelected().active);
    EXPECT_FALSE(f.logic.averageLineAll().active);
}

// The points lie exactly on 3 * exp(x - 1) + 0.5, or on the falling form with the exponential in
// the denominator, so the fit has to return each of them. The tolerance is relative because the
// values spread over more than one order of magnitude.
TEST(MultiDataLogic, ExponentialAveragesFollowAKnownExponential)
{
    for (bool inverse : {false, true}) {
        std::vector<double> xs, ys;
        for (int i = 0; i < 12; ++i) {
            const double x = 0.25 * i;
            xs.push_back(x);
            ys.push_back(inverse ? 3.0 / std::exp(x - 1.0) + 0.5 : 3.0 * std::exp(x - 1.0) + 0.5);
        }
        TMultiDataViewLogic logic;
        IAverageFunctionPtr all = inverse ? std::make_shared<TAverageFunctionInverseExpWithConstant>()
                                          : std::make_shared<TAverageFunctionExpWithConstant>();
        logic.setAverageFunction(all, std::make_shared<TAverageFunctionLinearRegress>());
        logic.setData(series(xs, createDimensionlessDataUnit()), series(ys, createDimensionlessDataUnit()),
                      {});
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(logic.getAverageValue(xs[i], true), ys[i], 1e-9 * std::abs(ys[i]))
                << inverse << " " << i;
    }
}

// A line cannot be fitted through a single point, so the average must be its y value at any x,
// left or right of it.
TEST(MultiDataLogic, OnePointGivesAConstantAverage)
{
    TMultiDataViewLogic logic;
    logic.setAverageFunction(std::make_shared<TAverageFunctionLinearRegress>(),
                             std::make_shared<TAverageFunctionLinearRegress>());
    logic.setData(series({2.0}, createDimensionlessDataUnit()), series({7.5}, createDimensionlessDataUnit()),
                  {"a"});
    EXPECT_DOUBLE_EQ(logic.getAverageValue(-3.0, true), 7.5);
    EXPECT_DOUBLE_EQ(logic.getAverageValue(9.0, false), 7.5);
    // Empty y keeps nothing drawn.
    logic.setData(series({1.0}, createDimensionlessDataUnit()), series({}, createDimensionlessDataUnit()),
                  {});
    EXPECT_TRUE(logic.points().all.empty());
}

TEST(MultiDataLogic, StatisticsTextsCarryOnePrefixAlsoOnPrefixedUnits)
{
    struct Case {
        const char* unit;
        std::vector<double> values;
        const char *min, *max, *dev;
    };
    // Hardness in GPa as the details window hands it over: the deviation
    // 0.9453 GPa reads 945.3 MPa.
    const std::vector<double> gpa{10.2, 11.8, 9.6, 10.1, 11.9};
    // A prefix is chosen anew for each text, so min and dev of one series can differ in unit. With
    // two values the deviation is half their distance: 0.2 and 1500 give 749.9. A zero keeps the
    // unit it came with, and units such as % get no prefix.
    const Case cases[] = {
        {"GPa", gpa, "min: 9.6 GPa", "max: 11.9 GPa", "dev: 945.3 MPa"},
        {"Pa", {9.6e9, 11.9e9}, "min: 9.6 GPa", "max: 11.9 GPa", "dev: 1.15 GPa"},
        {"\u00B5m", {0.2, 1500}, "min: 200 nm", "max: 1.5 mm", "dev: 749.9 \u00B5m"},
        {"mN", {0, 2.5}, "min: 0 mN", "max: 2.5 mN", "dev: 1.25 mN"},
        {"%", {5, 7}, "min: 5 %", "max: 7 %", "dev: 1 %"},
        {"Pas", {1, 3}, "min: 1 Pas", "max: 3 Pas", "dev: 1 Pas"}, // no base unit after the prefix
    };
    for (const Case& c : cases) {
        TMultiDataViewLogic logic;
        logic.setAverageFunction(std::make_shared<TAverageFunctionLinearRegress>(),
                                 std::make_shared<TAverageFunctionLinearRegress>());
        std::vector<double> xs(c.values.size());
        // The x values merely number the entries, as each y needs a partner.
        for (std::size_t i = 0; i < xs.size(); ++i)
            xs[i] = static_cast<double>(i);
        logic.setData(series(xs, createDimensionlessDataUnit()),
                      series(c.values, TDataUnit(c.unit, "y", "y")),
                      std::vector<std::string>(xs.size(), "m"));
        const TValueInfoTexts texts = logic.updateValueInfos(true);
        // The expected texts are written with a point, while the program uses the decimal
        // separator in force.
        const auto local = [](std::string aText) {
            std::replace(aText.begin(), aText.end(), '.', getDecimalSeparator());
            return aText;
        };
        EXPECT_EQ(texts.min, local(c.min)) << c.unit;
        EXPECT_EQ(texts.max, local(c.max)) << c.unit;
        EXPECT_EQ(texts.dev, local(c.dev)) << c.unit;
    }
}

TEST(MultiDataLogic, SelectionChangesTheStatisticsTexts)
{
    Fixture f;
    const TValueInfoTexts before = f.logic.updateValueInfos(false);
    EXPECT_EQ(before.max.rfind("max: ", 0), 0u);
    // With all points still selected, both flags must give the same text.
    EXPECT_EQ(before.min, f.logic.updateValueInfos(true).min);
    // The smallest and the largest value go, 2.1 and 10.3, so both limits have to move. The
    // average changes from 6.06 to about 5.97, while the texts for all measurements stay.
    f.logic.setSelection(false, 0);
    int updates = 0;
    // The callback runs once per change, which lets the caller refresh its view.
    f.logic.setSelection(false, 4, [&updates] { ++updates; });
    EXPECT_EQ(updates, 1);
    const TValueInfoTexts after = f.logic.updateValueInfos(false);
    EXPECT_NE(after.min, before.min);
    EXPECT_NE(after.max, before.max);
    EXPECT_NE(after.avg, before.avg);
    EXPECT_EQ(f.logic.updateValueInfos(true).min, before.min);
    // The "sel" points show only the checked.
    f.logic.showPoints(false);
    EXPECT_FALSE(f.logic.points().sel[0].active);
    EXPECT_TRUE(f.logic.points().sel[1].active);
    EXPECT_FALSE(f.logic.points().all[1].active);
}

TEST(MultiDataLogic, NearestPointInPixelsOrNone)
{
    Fixture f;
    // x and y in very different units: 1 unit of x is 100 px, 1 of y 10 px.
    const auto toPixel = [](TChartPoint p) { return TChartPoint{100 * p.x, 200 - 10 * p.y}; };
    struct Case {
        double px, py;
        std::optional<int> idx;
    };
    // Point 2 at 3 / 6.2 lies at pixel 300 / 138. The second position is about 5.4 pixels away
    // from it and still hits. The fourth is about 63 pixels from its nearest point and gives none,
    // so the reach must lie between these two.
    const Case cases[] = {{300, 200 - 62, 2},
                          {305, 200 - 60, 2},
                          {195, 200 - 40, 1},
                          {250, 100, std::nullopt},
                          {-500, -500, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(f.logic.getEntryByPosition(c.px, c.py, toPixel), c.idx) << c.px << "," << c.py;
}

TEST(MultiDataLogic, PointAndLineSizesAndTable)
{
    Fixture f;
    EXPECT_EQ(f.logic.getPointSize(), 5);
    // Errors are needed first, as the bars whose widths are checked below exist only with error
    // data.
    f.relativeErrors(0.1);
    f.logic.setPointSize(8);
    f.logic.setLineSize(3);
    EXPECT_EQ(f.logic.getPointSize(), 8);
    EXPECT_EQ(f.logic.points().sel[3].pointSize, 8);
    EXPECT_EQ(f.logic.getLineSize(), 3);
    // The line size reaches the bars of all measurements but not those of the selected ones, and
    // the point size of 8 leaves the bars at 0.
    EXPECT_EQ(f.logic.errorBars().all[0].lineWidth, 3);
    EXPECT_EQ(f.logic.errorBars().sel[0].lineWidth, 1);
    EXPECT_EQ(f.logic.errorBars().all[0].pointSize, 0);
    const auto table = f.logic.tableData();
    // Five measurements plus average and deviation. Row 0 is the heading, so measurement 3 is in
    // row 3.
    EXPECT_EQ(table->getRowCount(), 7);
    EXPECT_EQ(table->getData(0, 0), "measurement");
    EXPECT_EQ(table->getData(3, 0), "m3");
    EXPECT_EQ(table->getData(6, 0), "average");
    EXPECT_EQ(f.logic.xCaption(), "depth (m)");
}

} // namespace
} // namespace lamivex
