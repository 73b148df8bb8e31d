// The power-law fit of a 10^4-point unloading curve, by the engine and by
// GSL's trust-region Levenberg-Marquardt on the same data and start values.

#include "../../../tests/data/curves/GslReference.h"
#include "../../PythonReference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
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

// The law over the whole curve with its own slopes; pointFit() asks the
// model point by point and takes difference quotients.
double engineFit()
{
    WholeCurvePowerLawFit fit;
    fit.setCurve(unloadingCurve());
    fit.setParams(kStart);
    fit.fit();
    return fit.getParams()[2];
}

double pointFit()
{
    PowerLawFit fit;
    fit.setCurve(unloadingCurve());
    fit.setParams(kStart);
    fit.fit();
    return fit.getParams()[2];
}

double gslReferenceFit()
{
    int status = 0;
    return gslFit<PowerLawFit>(unloadingCurve(), kStart, status)[2];
}

void BM_EnginePowerLawFit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(engineFit());
}
BENCHMARK(BM_EnginePowerLawFit)->Unit(benchmark::kMillisecond);

void BM_EnginePointwisePowerLawFit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pointFit());
}
BENCHMARK(BM_EnginePointwisePowerLawFit)->Unit(benchmark::kMillisecond);

void BM_GslPowerLawFit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(gslReferenceFit());
}
BENCHMARK(BM_GslPowerLawFit)->Unit(benchmark::kMillisecond);

// Both in turn; the counter engine_over_gsl is the time ratio (below 1: faster).
void BM_EngineOverGslRatio(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    double engine = 0, gsl = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        benchmark::DoNotOptimize(engineFit());
        auto t1 = clock::now();
        benchmark::DoNotOptimize(gslReferenceFit());
        auto t2 = clock::now();
        engine += std::chrono::duration<double>(t1 - t0).count();
        gsl += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["engine_over_gsl"] = gsl > 0 ? engine / gsl : 0;
}
BENCHMARK(BM_EngineOverGslRatio)->Unit(benchmark::kMillisecond);

// The same fit by scipy.optimize.curve_fit (MINPACK's Levenberg-Marquardt)
// on the same points from the same start; engine_over_scipy is the ratio of
// the best times. Each round times scipy (best of 10, inside its process)
// and then the engine (best of 10), so both see the same load.
void BM_EngineOverScipyRatio(benchmark::State& state)
{
    const auto file =
        std::filesystem::temp_directory_path() / ("lamivex_fit_bench_" + std::to_string(::getpid()) + ".txt");
    if (FILE* out = std::fopen(file.c_str(), "w")) {
        for (const auto& pt : unloadingCurve())
            std::fprintf(out, "%.17g %.17g\n", pt.h, pt.p);
        std::fclose(out);
    }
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
    curve_fit(model, h, p, p0=[0.3, 10, 1.2], method='lm')
    best = min(best, time.perf_counter() - t0)
print(best)
)";
    double scipy = 1e9, best = 1e9;
    for (auto _ : state) {
        const double round = bench::pythonSeconds(script);
        if (round <= 0) {
            scipy = -1;
            break;
        }
        scipy = std::min(scipy, round);
        for (int k = 0; k < 10; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(engineFit());
            best =
                std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (scipy <= 0)
        state.SkipWithError("python3 with scipy is missing (scripts/bench.sh installs it)");
    state.counters["engine_ms"] = best * 1e3;
    state.counters["scipy_ms"] = scipy * 1e3;
    state.counters["engine_over_scipy"] = scipy > 0 ? best / scipy : 0;
}
BENCHMARK(BM_EngineOverScipyRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
