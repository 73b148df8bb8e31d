// The power-law fit of a 10^4-point unloading curve as the program runs a
// model (TQVCurveFit::fit on a model of point residuals, the engine's
// difference Jacobian), beside GSL's trust-region Levenberg-Marquardt and
// scipy's curve_fit (MINPACK), both with their forward-difference
// Jacobians of the same residuals, the same start values and the engine's
// step tolerance, with gradient and residual tests off. Each ratio
// benchmark also tells whether the parameters agree to 1e-8 (relative) and
// how many residual passes over the points each fit takes.

#include "data/curves/CurveFit.h"

#include "../../../tests/data/curves/GslReference.h"
#include "../../PythonReference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace {

using namespace lamivex;
using namespace lamivex::test;

const TFitGraphArray& unloadingCurve()
{
    static const TFitGraphArray pts = synthetic<PowerLawFit>(10000, 0.6, 1.5, {0.5, 20, 1.5}, 0.05);
    return pts;
}

const ExtNArray kStart = {0.3, 10, 1.2};

// The engine's step test d^2 < tol (p^2 + tol) as a relative step tolerance.
double stepTolerance()
{
    return std::sqrt(PowerLawFit().getTolerance());
}

template <class Model = PowerLawFit> ExtNArray engineFit()
{
    Model fit;
    fit.setCurve(unloadingCurve());
    fit.setParams(kStart);
    fit.fit();
    return fit.getParams();
}

// The law, counting the points it is evaluated at.
class CountingPowerLawFit : public PowerLawFit {
public:
    double calcPointResidual(const ExtNArray& p, const fitgraphpoint& pt) override
    {
        ++calls;
        return PowerLawFit::calcPointResidual(p, pt);
    }
    static inline long calls = 0;
};

// Residual passes over the points of one fit: the engine's and GSL's.
std::pair<double, double> residualPasses()
{
    const double m = static_cast<double>(unloadingCurve().size());
    CountingPowerLawFit::calls = 0;
    engineFit<CountingPowerLawFit>();
    const double ours = static_cast<double>(CountingPowerLawFit::calls) / m;
    CountingPowerLawFit::calls = 0;
    int status = 0;
    gslFit<CountingPowerLawFit>(unloadingCurve(), kStart, status, nullptr, nullptr, stepTolerance(), 0.0);
    return {ours, static_cast<double>(CountingPowerLawFit::calls) / m};
}

[[maybe_unused]] int powerJacobian(const gsl_vector* x, void* data, gsl_matrix* jac)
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

ExtNArray gslReferenceFit()
{
    int status = 0;
    return gslFit<PowerLawFit>(unloadingCurve(), kStart, status, nullptr, nullptr, stepTolerance(), 0.0);
}

bool sameParams(const ExtNArray& a, const ExtNArray& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t j = 0; j < a.size(); ++j)
        if (!(std::fabs(a[j] - b[j]) <= 1e-8 * std::fabs(b[j])))
            return false;
    return true;
}

void BM_EnginePowerLawFit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(engineFit());
}
BENCHMARK(BM_EnginePowerLawFit)->Unit(benchmark::kMillisecond);

void BM_GslPowerLawFit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(gslReferenceFit());
}
BENCHMARK(BM_GslPowerLawFit)->Unit(benchmark::kMillisecond);

// Both in turn; ratio is the engine's time over GSL's.
void BM_EngineOverGslRatio(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    double engine = 0, gsl = 0;
    ExtNArray ours, theirs;
    unloadingCurve(); // built outside the timed part
    for (auto _ : state) {
        auto t0 = clock::now();
        ours = engineFit();
        auto t1 = clock::now();
        theirs = gslReferenceFit();
        auto t2 = clock::now();
        engine += std::chrono::duration<double>(t1 - t0).count();
        gsl += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = gsl > 0 ? engine / gsl : 0;
    state.counters["same_params"] = sameParams(ours, theirs) ? 1 : 0;
    const auto [ourPasses, gslPasses] = residualPasses();
    state.counters["engine_passes"] = ourPasses;
    state.counters["gsl_passes"] = gslPasses;
}
BENCHMARK(BM_EngineOverGslRatio)->Unit(benchmark::kMillisecond);

// scipy on the same points (best of 10 inside its process), then the engine
// (best of 10), in each round.
void BM_EngineOverScipyRatio(benchmark::State& state)
{
    const auto file =
        std::filesystem::temp_directory_path() / ("lamivex_fit_bench_" + std::to_string(::getpid()) + ".txt");
    if (FILE* out = std::fopen(file.c_str(), "w")) {
        for (const auto& pt : unloadingCurve())
            std::fprintf(out, "%.17g %.17g\n", pt.h, pt.p);
        std::fclose(out);
    }
    char tol[32];
    std::snprintf(tol, sizeof tol, "%.17g", stepTolerance());
    const std::string script = R"(
import time
import numpy as np
from scipy.optimize import curve_fit
h, p = np.loadtxt(')" + file.string() +
                               R"(', unpack=True)
def model(h, a, b, c):
    return b * np.where(h > a, h - a, 0.0)**c
best = 1e9
for _ in range(10):
    t0 = time.perf_counter()
    params, _ = curve_fit(model, h, p, p0=[0.3, 10, 1.2], method='lm',
                          xtol=)" +
                               std::string(tol) +
                               R"(, ftol=0.0, gtol=0.0)
    best = min(best, time.perf_counter() - t0)
print(' '.join(repr(float(x)) for x in params))
print(best)
)";
    double scipy = 1e9, best = 1e9;
    bool same = true;
    for (auto _ : state) {
        const std::vector<std::string> lines = bench::pythonLines(script);
        if (lines.size() < 2) {
            scipy = -1;
            break;
        }
        scipy = std::min(scipy, std::strtod(lines.back().c_str(), nullptr));
        std::istringstream in(lines[lines.size() - 2]);
        ExtNArray theirs(3);
        in >> theirs[0] >> theirs[1] >> theirs[2];
        for (int k = 0; k < 10; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            const ExtNArray ours = engineFit();
            best =
                std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            same = same && sameParams(ours, theirs);
        }
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (scipy <= 0)
        state.SkipWithError("python3 with scipy is missing (scripts/bench.sh installs it)");
    state.counters["engine_ms"] = best * 1e3;
    state.counters["scipy_ms"] = scipy * 1e3;
    state.counters["ratio"] = scipy > 0 ? best / scipy : 0;
    state.counters["same_params"] = same ? 1 : 0;
}
BENCHMARK(BM_EngineOverScipyRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
