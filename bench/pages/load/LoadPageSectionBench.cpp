// Saving the load page's section "indenter" with its measured curve of 10^5
// points embedded, and loading it back into a page, beside the curve's own
// ini writer and reader of the same points.

#include "pages/load/LoadPage.h"
#include "persistence/ini/OrvikIniFile.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Sends one synthetic curve through an ini held in memory and back, once as part of the page's
// section and once by the curve alone. Both benchmarks start a fresh ini in each round and check
// the point count after reading, not the values. The difference between them is what the page adds
// to the curve's own cost.
constexpr int kPoints = 100000;

lamivex::TQVLoadDepthTimeCurve& measuredCurve()
{
    // The lambda runs once, so the points are computed at the first call only. Both benchmarks get
    // the same object and leave it unchanged.
    static lamivex::TQVLoadDepthTimeCurve curve = [] {
        lamivex::TQVLoadDepthTimeCurve c;
        lamivex::ExtNArray load(kPoints), depth(kPoints), time(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            const double t = static_cast<double>(i) / kPoints;
            // Rises from 0 to 1 in the first half and falls back in the second. At t = 0.75 it is
            // 0.5, which gives a load of 2.5 plus a ripple of at most 0.01, a depth of 141.4 + 10
            // and a time of 45.
            const double up = t < 0.5 ? 2 * t : 2 - 2 * t;
            load[static_cast<std::size_t>(i)] = 10 * up * up + 0.01 * std::sin(i * 0.37);
            depth[static_cast<std::size_t>(i)] = 200 * std::sqrt(up) + (t < 0.5 ? 0 : 40 * (t - 0.5));
            time[static_cast<std::size_t>(i)] = 60 * t;
        }
        c.setCurveValues(load, depth, time, -3, -3, 0);
        return c;
    }();
    return curve;
}

void BM_LoadPageSectionSaveAndLoad(benchmark::State& state)
{
    lamivex::TLoadPage page{lamivex::TLoadPageEnvironment{}};
    // The page gets a copy, so the shared curve stays out of its hands.
    page.logic().measuredCurve().setCurve(measuredCurve().copy());
    lamivex::TLoadPage other{lamivex::TLoadPageEnvironment{}};
    for (auto _ : state) {
        auto ini = lamivex::createMemoryIniFile();
        page.saveLoadPageParameters(*ini);
        other.loadSelectBoxIndexes(*ini);
        other.loadInputs(*ini);
        if (other.logic().measuredCurve().curve().getPointCount() != kPoints)
            state.SkipWithError("curve not read back");
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_LoadPageSectionSaveAndLoad)->Unit(benchmark::kMillisecond);

void BM_CurveIniSaveAndLoad(benchmark::State& state)
{
    lamivex::TQVLoadDepthTimeCurve& curve = measuredCurve();
    for (auto _ : state) {
        auto ini = lamivex::createMemoryIniFile();
        // The two names have to match those in the read call below, or the points would not be
        // found.
        curve.saveCurveToIniFile(*ini, "curve", "count");
        lamivex::TQVLoadDepthTimeCurve back;
        back.LoadValuesFromIniFile(*ini, false, "curve", "count");
        if (back.getPointCount() != kPoints)
            state.SkipWithError("curve not read back");
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_CurveIniSaveAndLoad)->Unit(benchmark::kMillisecond);

} // namespace
