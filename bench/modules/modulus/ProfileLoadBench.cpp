// Opening a profile list of 50 curves with 10^4 points each through the
// curve list (options, line values, lines and curves) beside reading the
// same 50 curve sections with the curve reader alone, in the same run.
#include "data/curves/LoadDepthTimeCurve.h"
#include "modules/modulus/EmodProfileCurveLogic.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using namespace lamivex;

// Writes a profile list into an in-memory ini once, then loads it in two ways: through a curve
// list page, and section by section into bare curve objects. Both ways read the same shared ini
// object, so the difference in time is what the list adds around the curve reading. Each benchmark
// calls listFile() before its loop, because the first call builds the whole text.
constexpr int kCurves = 50;
constexpr int kPoints = 10000;

// Lets the curve list logic run without a window: the view setters do nothing, and the getters
// return fixed answers and label templates. The list's own work is therefore timed without any
// widget cost.
class TBenchPage : public TEmodProfileCurveLogic {
public:
    TBenchPage()
    {
        setModulusInputs([] { return TProfileModulusInputs{0.07, 1141, 0.3}; });
        setReport([](int, const std::string&) {});
        resetCurves();
    }
    bool canChangeCurveUsage() override { return false; }
    TLinePanel getLinePanelTemplate() override { return TLinePanel{0, 0xFFFFFF, {0, 0, 900, 44}, false}; }
    TLineLabel getNameLabelTemplate() override
    {
        return TLineLabel{"n", {40, 0, 300, 16}, true, true, false};
    }
    TLineLabel getMLabelTemplate() override { return getNameLabelTemplate(); }
    TLineLabel getCLabelTemplate() override { return getNameLabelTemplate(); }
    void setUseArea(bool) override {}
    void setUseHardness(bool) override {}
    void setUseCSMData(bool) override {}
    bool useExtendedLines() override { return false; }
    void updateCurveOptionsView() override {}
    void setHighFieldResolution(bool) override {}
    bool useHighFieldResolution() override { return true; }
    bool useArea() override { return true; }
    bool useCSMMode() override { return false; }
};

// Built on the first call and kept for the whole process. The section prefix "pc" and the key
// "pointcount" written here must match the names passed in loadList() and loadCurvesAlone().
const IOrvikIniFilePtr& listFile()
{
    static const IOrvikIniFilePtr ini = [] {
        TextList lines{"[profile]", "curveCount=" + std::to_string(kCurves)};
        for (int i = 0; i < kCurves; ++i) {
            lines.push_back("[pc" + std::to_string(i) + "]");
            lines.push_back("pointcount=" + std::to_string(kPoints));
            lines.push_back("depthfactor=-6");
            lines.push_back("loadfactor=-3");
            lines.push_back("timefactor=0");
            // Points are numbered from 1 and the three columns hold the same numbers. Curve 2 at
            // point 1500 gets 0.001 * 1500 + 2, written as 3.500000. That makes 30000 value lines
            // per curve and 1.5 million in the list.
            for (const char* column : {"depth", "load", "time"})
                for (int j = 1; j <= kPoints; ++j)
                    lines.push_back(std::string(column) + "_value_" + std::to_string(j) + "=" +
                                    std::to_string(0.001 * j + i));
            lines.push_back("filename=curve" + std::to_string(i) + ".qvf");
            lines.push_back("hardness=10");
            lines.push_back("reduced_e=200");
            lines.push_back("area=3");
        }
        auto file = createMemoryIniFile();
        file->setData(lines);
        return file;
    }();
    return ini;
}

// A new page for each call, so no curves carry over from the previous load; making and destroying
// the page is part of the measured time. The returned count gives the caller a result to keep
// alive.
int loadList()
{
    TBenchPage page;
    page.loadInputs(*listFile(), "profile", "pc");
    return page.getCurveCount();
}

// Reads sections pc0 to pc49, each into a new curve object that is dropped before the next. With
// each section read in full the sum is 50 * 10000 = 500000.
int loadCurvesAlone()
{
    int points = 0;
    for (int i = 0; i < kCurves; ++i) {
        TQVLoadDepthTimeCurve curve;
        curve.LoadValuesFromIniFile(*listFile(), false, "pc" + std::to_string(i), "pointcount");
        points += curve.getPointCount();
    }
    return points;
}

void BM_ProfileListLoad(benchmark::State& state)
{
    listFile(); // built before the clock runs
    for (auto _ : state)
        benchmark::DoNotOptimize(loadList());
}
BENCHMARK(BM_ProfileListLoad)->Unit(benchmark::kMillisecond);

void BM_CurveSectionsAlone(benchmark::State& state)
{
    listFile(); // built before the clock runs
    for (auto _ : state)
        benchmark::DoNotOptimize(loadCurvesAlone());
}
BENCHMARK(BM_CurveSectionsAlone)->Unit(benchmark::kMillisecond);

// Both in turn; list_over_curves is the time ratio (target at most 1.2).
void BM_ProfileListOverCurvesRatio(benchmark::State& state)
{
    listFile(); // built before the clock runs
    using clock = std::chrono::steady_clock;
    // Times are summed over the iterations, so the counter is a ratio of totals, not a mean of
    // single ratios.
    double list = 0, curves = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        benchmark::DoNotOptimize(loadList());
        const auto t1 = clock::now();
        benchmark::DoNotOptimize(loadCurvesAlone());
        const auto t2 = clock::now();
        list += std::chrono::duration<double>(t1 - t0).count();
        curves += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["list_over_curves"] = curves > 0 ? list / curves : 0;
}
BENCHMARK(BM_ProfileListOverCurvesRatio)->Unit(benchmark::kMillisecond);

} // namespace
