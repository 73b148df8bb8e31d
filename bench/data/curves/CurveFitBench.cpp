// The power-law fit of a 10^4-point unloading curve, by the engine and by
// GSL's trust-region Levenberg-Marquardt on the same data and start values.

#include "../../../tests/data/curves/GslReference.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace lamivex;
using namespace lamivex::test;

const TFitGraphArray& unloadingCurve()
{
    static const TFitGraphArray pts = synthetic<PowerLawFit>(10000, 0.6, 1.5, {0.5, 20, 1.5}, 0.05);
    return pts;
}

const ExtNArray kStart = {0.3, 10, 1.2};

double engineFit()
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

} // namespace
