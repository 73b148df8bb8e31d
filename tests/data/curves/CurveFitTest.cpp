/*
 * Runs the fit engine on small generated curves with known answers and checks parameters, error,
 * iteration count, damping and cache use. A model gets its points through setCurve and its start
 * through setParams; fit then returns the rms error, and getParams, hasConverged and
 * getFunctionCallCount describe that latest run. ConstantFit watches the engine from inside, since
 * areParamsValid is asked about the trial steps and may refuse them. OneFitCache is shared by two
 * fits of one model and shows when a stored result replaces the iteration.
 */
#include "data/curves/CurveFit.h"
#include "data/curves/AverageFunction.h"

#include "FitTestModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace lamivex {
namespace {

using test::ExpDecayFit;
using test::PowerLawFit;
using test::synthetic;

TEST(CurveFitTest, RecoversExponentialAndPowerLawFromNoisyData)
{
    {
        ExpDecayFit fit;
        const TFitGraphArray falling = synthetic<ExpDecayFit>(200, 0, 5, {1.5, 4.0, 0.8}, 0.01);
        fit.setCurve(falling);
        fit.setParams({1, 1, 1});
        const double rms = fit.fit();
        ASSERT_TRUE(fit.hasConverged());
        // A falling curve's error range is positive too.
        EXPECT_NEAR(fit.getNRMSDValue(), rms / (falling.front().p - falling.back().p), 1e-15);
        EXPECT_NEAR(fit.getParams()[0], 1.5, 0.01);
        EXPECT_NEAR(fit.getParams()[1], 4.0, 0.02);
        EXPECT_NEAR(fit.getParams()[2], 0.8, 0.01);
        // Noise in [-1, 1) has the variance 1/3, so scaled by 0.01 it leaves an rms near 0.01 /
        // 1.732 = 0.00577.
        EXPECT_NEAR(rms, 0.01 / std::sqrt(3.0), 0.002); // uniform noise
        EXPECT_LT(fit.getFunctionCallCount(), 100);
    }
    {
        PowerLawFit fit;
        // The first depth, 0.6, lies above both the true p0 of 0.5 and the start of 0.3, so h - p0
        // is positive over the whole curve for either.
        fit.setCurve(synthetic<PowerLawFit>(300, 0.6, 1.5, {0.5, 20, 1.5}, 0.02));
        fit.setParams({0.3, 10, 1.2});
        fit.fit();
        ASSERT_TRUE(fit.hasConverged());
        EXPECT_NEAR(fit.getParams()[0], 0.5, 0.005);
        EXPECT_NEAR(fit.getParams()[1], 20, 0.2);
        EXPECT_NEAR(fit.getParams()[2], 1.5, 0.01);
    }
}

// Fits run one after another on the same thread, of different sizes and
// Jacobians, keep the parameters, error and iteration count they reached
// before the engine reused its buffers from fit to fit.
TEST(CurveFitTest, FitsInARowKeepTheirResults)
{
    // params, rms and iterations are results the engine reached, not the truth behind the curve:
    // the decay is built with p0 = 1.5, but its noise moves the minimum to 1.50173.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TQVCurveFit>()> make;
        TFitGraphArray points;
        ExtNArray start, params;
        double rms;
        int iterations;
    };
    const TFitGraphArray decay = synthetic<ExpDecayFit>(40, 0, 5, {1.5, 4.0, 0.8}, 0.01);
    const auto scaled = [] {
        auto fit = std::make_unique<ExpDecayFit>();
        fit->setScaling(true); // the error taken from a pass after the fit
        return fit;
    };
    const Case cases[] = {
        {"power law, differences",
         [] { return std::make_unique<PowerLawFit>(); },
         synthetic<PowerLawFit>(300, 0.6, 1.5, {0.5, 20, 1.5}, 0.02),
         {0.3, 10, 1.2},
         {0.50043751232045575, 20.012959791409862, 1.4988106202608624},
         0.011491177938927073,
         8},
        {"exponential, differences",
         [] { return std::make_unique<ExpDecayFit>(); },
         decay,
         {1, 1, 1},
         {1.5017331484753846, 3.9967989211262664, 0.8015162501520513},
         0.0047974502575180355,
         7},
        {"power law, slopes",
         [] { return std::make_unique<test::WholeCurvePowerLawFit>(); },
         test::silicaUnloading(120, 1.0),
         {10, 0.01, 1.2},
         {17.982419651783186, 0.0023370030380310261, 1.4014983156814989},
         0.00034268621377750441,
         70},
        {"exponential, scaled",
         scaled,
         decay,
         {2, 3, 1},
         {1.5017331484580914, 3.9967989211209454, 0.80151625013521111},
         0.0047974502575180242,
         5},
    };
    // The sizes run 300, 40, 120, 40 and then 300 again, so fits follow both larger and smaller
    // ones, and the second round shows that nothing left by the first changes a result.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            auto fit = c.make();
            fit->setCurve(c.points);
            fit->setParams(c.start);
            const double rms = fit->fit();
            SCOPED_TRACE(testing::Message() << c.name << ", round " << round);
            EXPECT_TRUE(fit->hasConverged());
            // Compared exactly: a change to the damping or the stopping rule can show here even
            // when the parameters still agree to 1e-9.
            EXPECT_EQ(fit->getFunctionCallCount(), c.iterations);
            EXPECT_NEAR(rms, c.rms, 1e-9 * c.rms);
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(fit->getParams()[j], c.params[j], 1e-9 * std::fabs(c.params[j])) << "p" << j;
        }
}

// f = p at every point; the trial steps reveal the damping value, which
// scales the curvature m of the sum: d = -m (p - c) / (m + lambda m).
class ConstantFit : public TQVCurveFit {
public:
    ConstantFit() : TQVCurveFit(nullptr) {}
    double calcCurveValue(const ExtNArray& p, const fitgraphpoint&) override { return p[0]; }
    double calcPointResidual(const ExtNArray& p, const fitgraphpoint& pt) override { return p[0] - pt.p; }
    void updateValues() override {}
    // Records the trial value and refuses the one whose number, counted from 1, equals
    // rejectTrial. The value is stored before the test, so the size is at least 1 and a
    // rejectTrial of 0 refuses none. The list is not cleared between fits, and it is mutable
    // because this method is const.
    bool areParamsValid(const ExtNArray& p) const override
    {
        trials.push_back(p[0]);
        return static_cast<int>(trials.size()) != rejectTrial;
    }
    double getTolerance() const override { return tolerance; }
    mutable std::vector<double> trials;
    int rejectTrial = 0;
    double tolerance = 1e-15;
};

TEST(CurveFitTest, DampingScheduleAndRejectedTrials)
{
    const TFitGraphArray pts(4, fitgraphpoint{3.0, 0, 0});
    ConstantFit fit;
    fit.setCurve(pts);
    fit.setParams({1.0});
    fit.rejectTrial = 2; // the first trial of the second iteration is invalid
    fit.fit();
    ASSERT_GE(fit.trials.size(), 3u);
    // Solves the step d = -(from - 3) / (1 + lambda) for lambda; 3 is the minimum, as the points
    // all hold 3. From 1.0 with lambda 0.2 the step is 2 / 1.2 = 1.6667, so the first trial is
    // 2.6667, and the formula gives 2 / 1.6667 - 1 = 0.2 back.
    const auto lambdaOf = [](double from, double to) { return (from - 3) / (to - from) * -1 - 1; };
    EXPECT_NEAR(lambdaOf(1.0, fit.trials[0]), 0.2, 1e-6);            // start damping, accepted
    EXPECT_NEAR(lambdaOf(fit.trials[0], fit.trials[1]), 0.02, 1e-6); // a tenth of it next
    // Measured from trials[0] again, not from trials[1]: the refused trial must leave the
    // parameters where they were and only raise the damping, 0.02 to 0.2.
    EXPECT_NEAR(lambdaOf(fit.trials[0], fit.trials[2]), 0.2, 1e-6);  // rejected: times 10
    EXPECT_TRUE(fit.hasConverged());
    EXPECT_NEAR(fit.getParams()[0], 3.0, 1e-12);
}

TEST(CurveFitTest, IterationLimitAndFailedFitsAreReported)
{
    const TFitGraphArray pts(3, fitgraphpoint{3.0, 0, 0});
    {
        ConstantFit fit; // steps never pass a zero tolerance
        fit.tolerance = 0;
        fit.setCurve(pts);
        fit.setParams({1.0});
        fit.fit();
        // The count ends one above the step limit, as it does below, where a limit of 3 gives 4.
        EXPECT_EQ(fit.getFunctionCallCount(), 1001);
        EXPECT_FALSE(fit.hasConverged());
        EXPECT_NEAR(fit.getParams()[0], 3.0, 1e-12);
        fit.setMaxSteps(3);
        // Fits again from the parameters reached above; the count starts anew, otherwise it would
        // go on from 1001.
        fit.fit();
        EXPECT_EQ(fit.getFunctionCallCount(), 4);
    }
    {
        class NeverValid : public ConstantFit {
            bool areParamsValid(const ExtNArray&) const override { return false; }
        } fit;
        fit.setCurve(pts);
        fit.setParams({1.0});
        const double rms = fit.fit();
        EXPECT_FALSE(fit.hasConverged());
        // Refused trials do not count as iterations: however many steps were tried, the engine
        // stays in its first one.
        EXPECT_EQ(fit.getFunctionCallCount(), 1);
        EXPECT_EQ(fit.getParams()[0], 1.0); // no rejected step is taken
        // The error belongs to the start that was kept: 1 - 3 = -2 at each of the three points, so
        // the rms is 2.
        EXPECT_DOUBLE_EQ(rms, 2.0);
    }
    {
        ConstantFit fit; // without points nothing runs
        fit.setParams({1.0});
        EXPECT_EQ(fit.fit(), 0);
        EXPECT_FALSE(fit.hasConverged());
    }
    {
        ExpDecayFit fit;
        fit.setCurve(pts);
        // Two values for a model of three parameters: setParams takes them, and the mismatch is
        // reported by fit.
        fit.setParams({1.0, 2.0});
        EXPECT_THROW(fit.fit(), std::invalid_argument);
        fit.setParams({1, 2, 3});
        EXPECT_EQ(fit.getParamNames(), (std::vector<std::string>{"p0", "p1", "p2"}));
    }
}

TEST(CurveFitTest, ExponentialModelsFollowTheirData)
{
    // p1 and p2 are dependent: only the curve is determined.
    TFitGraphArray pts;
    for (int i = 0; i <= 20; ++i) {
        const double h = 0.1 * i;
        // The law is p0 + p1 exp(h - p2), so p1 = 2, p2 = 1 and p1 = 2e, p2 = 2 draw the same
        // curve. The checks below therefore look at the error and not at the parameters.
        pts.push_back({3 + 2 * std::exp(h - 1), h, 0});
    }
    TCurveFitExpWithConstant fit(createNullCurveFitResultCache());
    EXPECT_EQ(fit.getMaxSteps(), 5000);
    fit.setParams({1, 1, 1});
    fit.setCurve(pts);
    const double rms = fit.fit();
    EXPECT_LT(rms, 1e-6);
    EXPECT_EQ(fit.getCurve()[5].p, pts[5].p); // measured points kept
    EXPECT_NEAR(fit.getNRMSDValue(), rms / std::fabs(pts.back().p - pts.front().p), 1e-15);
}

// Both exponential models are linear in p0 and g = p1 exp(-p2) (or
// p1 exp(p2)): the fit meets the exact least-squares curve of a few
// scattered points, as the yield strength average has them, within some
// tens of iterations, and its slopes are those of the law.
TEST(CurveFitTest, ExponentialModelsMeetTheExactCurveOfFewPointsSoon)
{
    const double x[] = {0, 0.096671188835898647, 0.29667856702690187, 0.41668171381752472};
    const double y[] = {5.9063571879197738, 5.4693430282070068, 5.2903217262559625, 4.8730942463031903};
    for (const bool inverse : {false, true}) {
        const auto basis = [inverse](double h) { return inverse ? std::exp(-h) : std::exp(h); };
        // the normal equations of y = c + g basis(h)
        double s1 = 0, s2 = 0, sy = 0, sby = 0;
        TFitGraphArray pts;
        for (int i = 0; i < 4; ++i) {
            s1 += basis(x[i]);
            s2 += basis(x[i]) * basis(x[i]);
            sy += y[i];
            sby += basis(x[i]) * y[i];
            pts.push_back({y[i], x[i], 0});
        }
        // Eliminates c from 4 c + s1 g = sy and s1 c + s2 g = sby. The divisor is nonzero because
        // the x values differ.
        const double g = (4 * sby - s1 * sy) / (4 * s2 - s1 * s1);
        const double c = (sy - g * s1) / 4;
        std::unique_ptr<TCurveFitExpWithConstant> fit =
            inverse ? std::make_unique<TCurveFitInverseExpWithConstant>(createNullCurveFitResultCache())
                    : std::make_unique<TCurveFitExpWithConstant>(createNullCurveFitResultCache());
        fit->setParams({5.38, -2.48, 0.208});
        fit->setCurve(pts);
        fit->fit();
        EXPECT_TRUE(fit->hasConverged()) << inverse;
        EXPECT_LE(fit->getFunctionCallCount(), 30) << inverse;
        const ExtNArray& p = fit->getParams();
        EXPECT_NEAR(p[0], c, 1e-12 * std::fabs(c)) << inverse;
        // Only this product is determined by the data; p1 and p2 depend on the start, so comparing
        // them one by one would fail on a correct fit.
        const double fitted = inverse ? p[1] * std::exp(p[2]) : p[1] * std::exp(-p[2]);
        EXPECT_NEAR(fitted, g, 1e-10 * std::fabs(g)) << inverse;
        // the slopes against central differences of the law
        std::vector<double> slopes(12);
        ASSERT_TRUE(fit->calcSlopes(p, slopes.data()));
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 4; ++i) {
                ExtNArray up = p, down = p;
                up[j] += 1e-6;
                down[j] -= 1e-6;
                const double diff = (fit->calcForceValue(up, x[i]) - fit->calcForceValue(down, x[i])) / 2e-6;
                // The slopes lie parameter by parameter, four points each: p2 at the second point
                // is entry 4 * 2 + 1 = 9 of the 12.
                EXPECT_NEAR(slopes[static_cast<std::size_t>(4 * j + i)], diff, 1e-6) << inverse << j << i;
            }
    }
}

// Holds one fit, keyed by its start parameters and point count.
class OneFitCache : public ICurveFitResultCache {
public:
    // Compares the key last given to setData with the stored one, so setData has to come first.
    // The sample points take no part.
    bool isCached() override
    {
        return stored && key.params == storedKey.params && key.curveLength == storedKey.curveLength;
    }
    ExtNArray getCachedParams() override { return params; }
    double getCachedFitResult() override { return result; }
    // Fixed rather than stored, so that a normalized error of 0.125 proves the value came from the
    // cache.
    double getCachedNormFitResult() override { return 0.125; }
    void setParams(const ExtNArray& p) override
    {
        // These are the fitted parameters; the start parameters are in the key. The key set last
        // becomes the stored one, so a lookup for another start between setData and this call
        // would file the fit wrongly.
        params = p;
        storedKey = key;
        stored = true;
    }
    void setResult(double r) override { result = r; }
    void setData(const TCurveFitCacheInputData& d) override { key = d; }

    TCurveFitCacheInputData key, storedKey;
    ExtNArray params;
    double result = -1;
    bool stored = false;
};

TEST(CurveFitTest, CachedFitsAreTakenWithoutIterating)
{
    TFitGraphArray pts;
    for (int i = 0; i <= 10; ++i)
        pts.push_back({1 + std::exp(0.2 * i - 1), 0.2 * i, 0});
    auto cache = std::make_shared<OneFitCache>();
    TCurveFitExpWithConstant first(cache);
    first.setParams({1, 1, 1});
    first.setCurve(pts);
    const double rms = first.fit();
    EXPECT_GT(first.getFunctionCallCount(), 0);
    EXPECT_EQ(cache->params, first.getParams());
    EXPECT_EQ(cache->result, rms);
    EXPECT_EQ(cache->storedKey.curveLength, 11);

    TCurveFitExpWithConstant second(cache);
    second.setParams({1, 1, 1});
    second.setCurve(pts);
    // Exact equality holds because the stored numbers are handed back, not computed again.
    EXPECT_EQ(second.fit(), rms);
    EXPECT_EQ(second.getParams(), first.getParams());
    EXPECT_EQ(second.getNRMSDValue(), 0.125);
    EXPECT_EQ(second.getFunctionCallCount(), 0); // no iteration ran

    second.setParams({2, 1, 1}); // another key: the fit runs
    second.fit();
    EXPECT_GT(second.getFunctionCallCount(), 0);
}

TEST(CurveFitTest, CacheKeySamplesStayOnTheCurve)
{
    struct Case {
        int n;
        std::vector<int> expected;
    };
    // The positions match k * n / 4 for k = 0 to 4, rounded half to even and capped at n - 1. For
    // n = 10 that is 0, 2.5, 5, 7.5, 10, hence 0, 2, 5, 8, 9; without the cap the last would lie
    // past the end.
    const Case cases[] = {
        {1, {0, 0, 0, 0, 0}}, {2, {0, 0, 1, 1, 1}}, {10, {0, 2, 5, 8, 9}}, {6, {0, 2, 3, 4, 5}}};
    for (const auto& c : cases) {
        TFitGraphArray pts;
        // The value equals the index, so a sample's p tells which point was taken.
        for (int i = 0; i < c.n; ++i)
            pts.push_back({double(i), 0, 0});
        const auto key = createCurveFitCacheInputData({1, 2}, pts);
        ASSERT_EQ(key.samplePoints.size(), 5u) << c.n;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(key.samplePoints[k].p, c.expected[k]) << c.n << " sample " << k;
        EXPECT_EQ(key.curveLength, c.n);
    }
    EXPECT_TRUE(createCurveFitCacheInputData({}, {}).samplePoints.empty());
}

} // namespace
} // namespace lamivex
