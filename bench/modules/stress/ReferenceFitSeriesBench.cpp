// The series evaluation of the residual stress reference load page: 10
// curves on the Hertz example's field, each handed to the fit page as a
// copy of the current field, then the yield strengths and statistics of
// all fields, beside copying the field 10 times and scanning each copy for
// the maximum of its von Mises stress alone, in the same run.
#include "core/base/FileNameHelpers.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "data/import/ContactData.h"
#include "modules/stress/CurveSeriesEvaluation.h"
#include "modules/stress/ReferenceFitPage.h"
#include "modules/stress/ResidualCurvesLogic.h"
#include "programs/examples/generator/ExampleProjects.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using namespace lamivex;

// Measures the series by driving a real fit page and a plain copy loop over the same loaded field.
// The project, the field and the measurement data live in one static Setup, which the benchmarks
// share and do not rebuild. runSeries connects a page to runCurveSeries through callbacks, then
// has the page evaluate the fields it received, while copyAndScan does the yardstick's work. Each
// benchmark calls setup() before its loop, so that writing and loading the example stays out of
// the timed rounds.
constexpr int kCurves = 10;

// Follows the Hertz law F = 4/3 E sqrt(R) h^1.5 with E = 100e9 Pa and R = 5e-6 m. h runs from 0 to
// 0.2 micrometres and is stored in nanometres, the load in millinewtons. The last point, k = 49,
// has h = 0.2, so a depth of 200 and a load of about 26.7 at time 4.9.
ILoadDepthTimeCurvePtr loadingCurve()
{
    ExtNArray loads, depths, times;
    for (int k = 0; k < 50; ++k) {
        const double h = 0.2 * k / 49;
        depths.push_back(h * 1e3);
        loads.push_back(4.0 / 3.0 * 100e9 * std::sqrt(5e-6) * std::pow(h * 1e-6, 1.5) * 1e3);
        times.push_back(k * 0.1);
    }
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    curve->setCurveValues(loads, depths, times, -3, -3, 0);
    return curve;
}

// The members are built in the order field, then curves, and the constructor body fills them in
// that order too. The project file has to exist before the field can be read from it.
struct Setup {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "lamivex_fit_series_bench";
    TQVFieldWithFileAcces field;
    TCurvesPageResidualStressReferenceLogic curves;
    Setup()
    {
        std::filesystem::create_directories(dir);
        const std::filesystem::path project = dir / examples::kHertzProject;
        examples::writeHertzProject(project, examples::TExampleSetup{});
        // The description is read first and the values second, from the file of the same name with
        // the extension .rdat. The || stops at the first failure, and the abort keeps a benchmark
        // from timing an empty field.
        if (!field.initFieldFromFile(project.string(), kFieldDescriptionSection, kFieldAnimationSection,
                                     {}) ||
            !field.LoadValues(changeFileExt(project.string(), ".rdat"), {}))
            std::abort();
        curves.setReport([](int, const std::string&) {});
        curves.setModulusInputs([] { return TProfileModulusInputs{0.07, 1141, 0.3}; });
        curves.createPage(TInitCurveLoadingPage(false, nullptr, nullptr));
        TMeasurementDataIndentationComplete all;
        // Every curve has the same points and material values. Only the file name, curve0 to
        // curve9, and the x position, 0 to 9, tell the entries apart.
        for (int i = 0; i < kCurves; ++i) {
            auto m = std::make_shared<TMeasurementDataIndentation>(false);
            auto& result = m->getResultData();
            result.setFileName("curve" + std::to_string(i));
            result.setCurve(loadingCurve());
            auto emod = std::make_shared<TEffectiveReducedData>();
            emod->createInnerClasses();
            emod->getReducedData()->setEmodInGPa(100);
            emod->getEffectiveData()->setNy(0.25);
            result.setEmodData(emod);
            auto contact = std::make_shared<TContactData>();
            contact->setMaximumLoadInNewton(1e-3);
            contact->setAreaInSquareMicroMeter(1);
            result.setContactData(contact);
            auto map = std::make_shared<TIndentMapData>();
            map->setXSettings(i, i, 1, 1);
            map->setYSettings(0, 0, 1, 1);
            result.setPositionData(map);
            all.addSingleReportData(m);
        }
        curves.setMeasurementData(all);
    }
    ~Setup() { std::filesystem::remove_all(dir); }
};

// The static is built at the first call and destroyed at program exit, which is when the temporary
// folder goes away. The reference is to shared state, so a change made by one benchmark would be
// seen by the next.
Setup& setup()
{
    static Setup s;
    return s;
}

// The callbacks hold references to aPage and the setup, which is fine because steps ends with this
// call. The returned average depends on the evaluated fields, which gives the caller a value to
// keep alive.
double runSeries(TResidualStressReferenceFitPageLogic& aPage)
{
    Setup& s = setup();
    TCurveSeriesSteps steps;
    steps.clearFitPage = [&] { aPage.clearFields(); };
    // Reports success without fitting anything, so the time measured is that of handing over and
    // evaluating the fields.
    steps.runFit = [] { return true; };
    steps.usedCurveName = [&](int i) { return s.curves.getUsedCurveName(i); };
    steps.addReferenceField = [&](const std::string& n) {
        aPage.addActualFieldForResidualStressFit(n, true, s.field, 0);
    };
    // The index handed to the page is one less than k, so k = 1 becomes 0. The reference field
    // above is always given index 0.
    steps.addTestSampleField = [&](int k, const std::string& n) {
        aPage.addActualFieldForResidualStressFit(n, false, s.field, k - 1);
    };
    runCurveSeries(kCurves, 0, steps);
    // Has to follow the series, since the statistics read below cover the fields that the
    // callbacks have added by then.
    aPage.afterLoad(s.curves);
    return aPage.yieldStatistics().getAverageValue();
}

// The copies go into the caller's vector and stay there after the scan, so all 10 are in memory at
// once and their release falls to the caller.
double copyAndScan(std::vector<IQVFieldPtr>& aCopies)
{
    Setup& s = setup();
    aCopies.clear();
    double best = 0;
    for (int i = 0; i < kCurves; ++i) {
        aCopies.push_back(s.field.copy());
        const IQVField& f = *aCopies.back();
        // Starts below every finite value, so a field with only negative values still gives its
        // own maximum. A NaN in the field is passed over, because std::max keeps its first
        // argument when the comparison is false.
        double m = -HUGE_VAL;
        // Grid indices start at 1 and include the count itself.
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
        // Overwritten in each round, so the counter shows the ratio of the last round and not a
        // mean.
        ratio =
            std::chrono::duration<double>(t1 - t0).count() / std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = ratio;
}
BENCHMARK(BM_SeriesOverCopyRatio)->Unit(benchmark::kMillisecond);

// The peak resident memory after the series, against 10 copies of the field.
void BM_SeriesPeakMemory(benchmark::State& state)
{
    setup();
    std::size_t fieldBytes = 0;
    {
        const IQVField& f = setup().field;
        // The cast comes first so that the whole product is computed in std::size_t and not in the
        // narrower type of the counts.
        fieldBytes = static_cast<std::size_t>(f.getXCount()) * f.getYCount() * f.getZCount() *
                     (f.getCalculatedAniLength() + 1) * f.getValueCount() * sizeof(double);
    }
    for (auto _ : state) {
        TResidualStressReferenceFitPageLogic page;
        benchmark::DoNotOptimize(runSeries(page));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in KiB, hence one division for MiB. It is the highest value since the
    // process started, so benchmarks run earlier in the same process count as well; a filter on
    // this one gives its own peak.
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["ten_fields_MiB"] = 10.0 * static_cast<double>(fieldBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SeriesPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
