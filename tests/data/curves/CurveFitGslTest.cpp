// The fits beside GSL's on the same data and start values.

#include "FitTestModels.h"
#include "GslReference.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

using namespace test;

// Analytic Jacobian of p0 + p1 exp(-p2 h) - F: the reference does not share
// the engine's difference quotients.
int expJacobian(const gsl_vector* x, void* data, gsl_matrix* jac)
{
    auto* prob = static_cast<GslProblem<ExpDecayFit>*>(data);
    const double p1 = gsl_vector_get(x, 1), p2 = gsl_vector_get(x, 2);
    for (std::size_t i = 0; i < prob->points->size(); ++i) {
        const double h = (*prob->points)[i].h;
        const double e = std::exp(-p2 * h);
        gsl_matrix_set(jac, i, 0, 1.0);
        gsl_matrix_set(jac, i, 1, e);
        gsl_matrix_set(jac, i, 2, -p1 * h * e);
    }
    return GSL_SUCCESS;
}

int powerJacobian(const gsl_vector* x, void* data, gsl_matrix* jac)
{
    auto* prob = static_cast<GslProblem<PowerLawFit>*>(data);
    const double p0 = gsl_vector_get(x, 0), p1 = gsl_vector_get(x, 1), p2 = gsl_vector_get(x, 2);
    for (std::size_t i = 0; i < prob->points->size(); ++i) {
        const double d = (*prob->points)[i].h - p0;
        const double v = d > 0 ? std::pow(d, p2) : 0.0;
        gsl_matrix_set(jac, i, 0, d > 0 ? -p1 * p2 * std::pow(d, p2 - 1) : 0.0);
        gsl_matrix_set(jac, i, 1, v);
        gsl_matrix_set(jac, i, 2, d > 0 ? p1 * v * std::log(d) : 0.0);
    }
    return GSL_SUCCESS;
}

template <class Model, class Reference = Model>
void expectSameFit(const TFitGraphArray& pts, const ExtNArray& start,
                   int (*jac)(const gsl_vector*, void*, gsl_matrix*))
{
    Model fit;
    fit.setCurve(pts);
    fit.setParams(start);
    fit.fit();
    ASSERT_TRUE(fit.hasConverged());
    for (auto* analytic : {jac, static_cast<decltype(jac)>(nullptr)}) {
        int status = -1;
        const ExtNArray ref = gslFit<Reference>(pts, start, status, analytic);
        ASSERT_EQ(status, GSL_SUCCESS);
        // GSL's own forward-difference result may lie some 1e-8 from the
        // minimum on an ill-conditioned problem; its analytic one does not.
        const double tol = analytic ? 1e-8 : 1e-7;
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(fit.getParams()[j], ref[j], tol * std::fabs(ref[j]))
                << "parameter " << j << (analytic ? " (analytic reference)" : " (difference reference)");
    }
}

TEST(CurveFitGslTest, ExponentialAgreesWithGsl)
{
    expectSameFit<ExpDecayFit>(synthetic<ExpDecayFit>(500, 0, 6, {0.7, 12.0, 1.3}, 0.05), {1, 5, 0.5},
                               expJacobian);
    expectSameFit<ExpDecayFit>(synthetic<ExpDecayFit>(40, 0, 3, {-2.0, 0.5, 0.2}, 0.001), {0, 1, 1},
                               expJacobian);
}

// Point by point with difference quotients, and over the whole curve with
// the law's own slopes.
template <class Model> void expectPowerLawLikeGsl()
{
    expectSameFit<Model, PowerLawFit>(synthetic<PowerLawFit>(10000, 0.6, 1.5, {0.5, 20, 1.5}, 0.05),
                                      {0.3, 10, 1.2}, powerJacobian);
    expectSameFit<Model, PowerLawFit>(synthetic<PowerLawFit>(100, 80, 120, {60, 0.002, 1.8}, 0.001),
                                      {50, 0.001, 1.5}, powerJacobian);
}

TEST(CurveFitGslTest, PowerLawAgreesWithGsl)
{
    expectPowerLawLikeGsl<PowerLawFit>();
    expectPowerLawLikeGsl<WholeCurvePowerLawFit>();
}

// A measured-size unloading curve from plain starts: wherever GSL converges
// the engine converges too, to the minimum GSL finds from near it, in
// comparable iterations, whether the depth is in nm or in um.
template <class Model> void expectUnloadingLikeGsl()
{
    for (const double unit : {1.0, 1e-3}) {
        const TFitGraphArray pts = silicaUnloading(300, unit);
        const double scale = std::pow(1 / unit, 1.4);
        int status = -1;
        const ExtNArray minimum =
            gslFit<PowerLawFit>(pts, {18 * unit, 0.0024 * scale, 1.4}, status, powerJacobian);
        ASSERT_EQ(status, GSL_SUCCESS);
        // alpha of the start 0.0009 mN/nm^1.5, in the depth unit
        const double alpha = 0.0009 * std::pow(1 / unit, 1.5);
        for (double hf = -20; hf <= 45; hf += 5) {
            const ExtNArray start = {hf * unit, alpha, 1.5};
            int gslIterations = 0;
            gslFit<PowerLawFit>(pts, start, status, nullptr, &gslIterations);
            if (status != GSL_SUCCESS)
                continue;
            Model fit;
            fit.setCurve(pts);
            fit.setParams(start);
            fit.fit();
            SCOPED_TRACE("unit " + std::to_string(unit) + ", start hf " + std::to_string(hf));
            EXPECT_TRUE(fit.hasConverged());
            EXPECT_LE(fit.getFunctionCallCount(), 2 * gslIterations);
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(fit.getParams()[j], minimum[j], 1e-8 * std::fabs(minimum[j]))
                    << "parameter " << j;
        }
    }
}

// The law, counting the points it is evaluated at.
class CountingPowerLawFit : public PowerLawFit {
public:
    double calcCurveValue(const ExtNArray& p, const fitgraphpoint& pt) override
    {
        ++calls;
        return PowerLawFit::calcCurveValue(p, pt);
    }
    static inline long calls = 0;
};

// A fit by point residuals and difference quotients ends at the minimum to
// 1e-9 and, from starts where the damping is soon small, evaluates the
// model over the points no more often than GSL's driver with its own
// difference Jacobian.
TEST(CurveFitGslTest, DifferenceFitTakesNoMorePassesThanGsl)
{
    struct Case {
        TFitGraphArray pts;
        ExtNArray start;
        bool fewerPasses;
    };
    const Case cases[] = {
        {synthetic<PowerLawFit>(10000, 0.6, 1.5, {0.5, 20, 1.5}, 0.05), {0.3, 10, 1.2}, true},
        {synthetic<PowerLawFit>(100, 80, 120, {60, 0.002, 1.8}, 0.001), {50, 0.001, 1.5}, true},
        {silicaUnloading(300, 1.0), {10, 0.0009, 1.5}, false},
    };
    for (const Case& c : cases) {
        const auto m = static_cast<double>(c.pts.size());
        CountingPowerLawFit::calls = 0;
        CountingPowerLawFit fit;
        fit.setCurve(c.pts);
        fit.setParams(c.start);
        fit.fit();
        const double ours = static_cast<double>(CountingPowerLawFit::calls) / m;
        CountingPowerLawFit::calls = 0;
        int status = -1;
        gslFit<CountingPowerLawFit>(c.pts, c.start, status, nullptr, nullptr, std::sqrt(fit.getTolerance()),
                                    0.0);
        const double gsl = static_cast<double>(CountingPowerLawFit::calls) / m;
        const ExtNArray minimum = gslFit<PowerLawFit>(c.pts, c.start, status, powerJacobian);
        SCOPED_TRACE(std::to_string(c.pts.size()) + " points");
        ASSERT_TRUE(fit.hasConverged());
        if (c.fewerPasses) {
            EXPECT_LE(ours, gsl);
        }
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(fit.getParams()[j], minimum[j], 1e-9 * std::fabs(minimum[j])) << "parameter " << j;
    }
}

TEST(CurveFitGslTest, UnloadingCurveConvergesLikeGsl)
{
    expectUnloadingLikeGsl<PowerLawFit>();
    expectUnloadingLikeGsl<WholeCurvePowerLawFit>();
}

} // namespace
} // namespace lamivex
