// The series evaluation of the residual stress reference load page: 10
// curves on the Hertz example's field, each handed to the fit page as a
// copy of the current field, then the yield strengths and statistics of
// all fields, beside copying the field 10 times and scanning each copy for
// the maximum of its von Mises stress alone, in the same run; and the peak
// memory of each side.
#include "core/base/FileNameHelpers.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "modules/residual/CurveSeriesEvaluation.h"
#include "modules/residual/ReferenceFitPage.h"
#include "modules/residual/ResidualCurvesLogic.h"
#include "programs/examples/generator/ExampleProjects.h"

#include "../../../tests/modules/residual/ResidualSeriesCurves.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace lamivex;

constexpr int kCurves = 10;

struct Setup {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "lamivex_fit_series_bench";
    TQVFieldWithFileAcces field;
    TCurvesPageResidualStressReferenceLogic curves;
    Setup()
    {
        std::filesystem::create_directories(dir);
        const std::filesystem::path project = dir / examples::kHertzProject;
        examples::writeHertzProject(project, examples::TExampleSetup{});
        if (!field.initFieldFromFile(project.string(), kFieldDescriptionSection, kFieldAnimationSection,
                                     {}) ||
            !field.LoadValues(changeFileExt(project.string(), ".rdat"), {}))
            std::abort();
        std::vector<std::string> names;
        for (int i = 0; i < kCurves; ++i)
            names.push_back("curve" + std::to_string(i));
        test::fillSeriesCurves(curves, names, 50);
    }
    ~Setup() { std::filesystem::remove_all(dir); }
};

Setup& setup()
{
    static Setup s;
    return s;
}

double runSeries(TResidualStressReferenceFitPageLogic& aPage)
{
    Setup& s = setup();
    TCurveSeriesSteps steps;
    steps.clearFitPage = [&] { aPage.clearFields(); };
    steps.runFit = [] { return true; };
    steps.usedCurveName = [&](int i) { return s.curves.getUsedCurveName(i); };
    steps.addReferenceField = [&](const std::string& n) {
        aPage.addActualFieldForResidualStressFit(n, true, s.field, 0);
    };
    steps.addTestSampleField = [&](int k, const std::string& n) {
        aPage.addActualFieldForResidualStressFit(n, false, s.field, k - 1);
    };
    runCurveSeries(kCurves, 0, steps);
    aPage.afterLoad(s.curves);
    return aPage.yieldStatistics().getAverageValue();
}

double copyAndScan(std::vector<IQVFieldPtr>& aCopies)
{
    Setup& s = setup();
    aCopies.clear();
    double best = 0;
    for (int i = 0; i < kCurves; ++i) {
        aCopies.push_back(s.field.copy());
        const IQVField& f = *aCopies.back();
        double m = -HUGE_VAL;
        for (int z = 1; z <= f.getZCount(); ++z)
            for (int y = 1; y <= f.getYCount(); ++y)
                for (int x = 1; x <= f.getXCount(); ++x)
                    m = std::max(m, f.getValueFromRangeArray(x, y, z, 0, 10));
        best += m;
    }
    return best;
}

void BM_SeriesEvaluation(benchmark::State& state)
{
    setup();
    for (auto _ : state) {
        TResidualStressReferenceFitPageLogic page;
        benchmark::DoNotOptimize(runSeries(page));
    }
}
BENCHMARK(BM_SeriesEvaluation)->Unit(benchmark::kMillisecond);

void BM_CopyAndScanAlone(benchmark::State& state)
{
    setup();
    for (auto _ : state) {
        std::vector<IQVFieldPtr> copies;
        benchmark::DoNotOptimize(copyAndScan(copies));
    }
}
BENCHMARK(BM_CopyAndScanAlone)->Unit(benchmark::kMillisecond);

// One round of each, their ratio as the counter.
void BM_SeriesOverCopyRatio(benchmark::State& state)
{
    setup();
    double ratio = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        {
            TResidualStressReferenceFitPageLogic page;
            benchmark::DoNotOptimize(runSeries(page));
        }
        const auto t1 = std::chrono::steady_clock::now();
        {
            std::vector<IQVFieldPtr> copies;
            benchmark::DoNotOptimize(copyAndScan(copies));
        }
        const auto t2 = std::chrono::steady_clock::now();
        ratio =
            std::chrono::duration<double>(t1 - t0).count() / std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = ratio;
}
BENCHMARK(BM_SeriesOverCopyRatio)->Unit(benchmark::kMillisecond);

// A "VmRSS"/"VmHWM" line of /proc/self/status in bytes; -1 when absent.
double statusBytes(const std::string& aKey)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(aKey + ":", 0) == 0)
            return std::stod(line.substr(aKey.size() + 1)) * 1024.0;
    return -1;
}

// The growth of the peak resident memory while aWork runs (its results
// still held when measured): the peak is reset first ("5" into
// clear_refs), so the figure belongs to this side alone.
template <class TWork> double peakGrowth(TWork&& aWork)
{
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
    }
    const double before = statusBytes("VmRSS");
    const double peak = aWork();
    return peak - before;
}

// The peak memory of the series (its fields held by the fit page) against
// copying the field 10 times (the copies held), each side measured alone.
void BM_SeriesPeakMemoryOverTenCopies(benchmark::State& state)
{
    setup();
    const IQVField& f = setup().field;
    const double fieldBytes = static_cast<double>(f.getXCount()) * f.getYCount() * f.getZCount() *
                              (f.getCalculatedAniLength() + 1) * f.getValueCount() * sizeof(double);
    double series = 0, copies = 0;
    for (auto _ : state) {
        series = peakGrowth([] {
            TResidualStressReferenceFitPageLogic page;
            benchmark::DoNotOptimize(runSeries(page));
            return statusBytes("VmHWM");
        });
        copies = peakGrowth([] {
            std::vector<IQVFieldPtr> held;
            benchmark::DoNotOptimize(copyAndScan(held));
            return statusBytes("VmHWM");
        });
    }
    constexpr double kMiB = 1024.0 * 1024.0;
    state.counters["series_peak_MiB"] = series / kMiB;
    state.counters["ten_copies_peak_MiB"] = copies / kMiB;
    state.counters["peak_ratio"] = copies > 0 ? series / copies : 0;
    state.counters["ten_fields_MiB"] = kCurves * fieldBytes / kMiB;
}
BENCHMARK(BM_SeriesPeakMemoryOverTenCopies)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
