// Opening a project's Young's modulus fit section of 5 sets x 1000 trial
// points in the fit window (the section read, the sets taken, the layer
// choice, the result panels and the fit lines filled and replotted), beside
// reading the same keys from the same ini alone, in the same run.

#include "../../../QtBenchMain.h"
#include "core/params/PublicValues.h"
#include "modules/modulus/qt/CalcEModTool.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

using namespace lamivex;

// Writes one fit section into an in-memory ini, then times loading it into a real window and
// drawing it, against reading its keys one by one. The ini and the window are both built on first
// use and shared by the benchmarks, which call projectFile() and tool() before their loops to keep
// that cost out of the timing. The same window takes each load, so later iterations load into a
// window that has already been filled.
constexpr int kSets = 5;
constexpr int kPoints = 1000;

// A project with two used layers and no measured curve.
class TBenchSources : public ICalcEmodPageSources {
public:
    // Layers 1 and 2 match the setUsedLayers(2) call in tool(); change both together.
    bool isLayerUsed(int aLine) override { return aLine == 1 || aLine == 2; }
    bool isLayerSelected(int) override { return false; }
    double getMaterialEmodInGPa(int) override { return 200; }
    void setMaterialEmodInGPa(int, double) override {}
    double getMaterialNy(int) override { return 0.2; }
    void setMaterialLayer(int, double, double, double) override {}
    void materialPageOK() override {}
    bool isLoadInputGraphEmpty() override { return true; }
    ILoadDepthTimeCurvePtr getCurveForFit() override { return nullptr; }
    std::string getCurveFileName() override { return {}; }
    int getForceSpinsave() override { return 0; }
    int getHeightSpinsave() override { return 0; }
    int getFitPoints() override { return 10; }
    double getLowerFitRange() override { return 1; }
    double getUpperFitRange() override { return 100; }
    double getIndenterEmodInGPa() override { return 1141; }
    double getIndenterNy() override { return 0.07; }
    double getEffectiveEmodInGPa() override { return 100; }
    TTimeDepEmodParams getTimeParams() override { return {}; }
    TIndenterItemArray getCListForLastFit() override { return {}; }
    const TLoadPageFormState* getLoadPageValues() override { return nullptr; }
    int getLoadPageIndenterKind() override { return 0; }
    void fillLoadTrialGraph(const GraphPointArray&) override {}
    void enableCalcGoButton() override {}
    void setCalcPageNotCalculated() override {}
    void selectPageAfterEModFitPage(TSender) override {}
};

// Sets count from 1: setKey(2, "c0") gives "emodset_2_c0". The ini builder and readKeysAlone()
// share this helper, so the written and read names can't drift apart.
std::string setKey(int aSet, const std::string& aName)
{
    return "emodset_" + std::to_string(aSet) + "_" + aName;
}

// Points count from 0 but coordinates from 1, so the first point of set 2 has the keys
// "emodset_2_trypoint_0_1" and "emodset_2_trypoint_0_2".
std::string pointKey(int aSet, int aPoint, int aCoordinate)
{
    return "emodset_" + std::to_string(aSet) + "_trypoint_" + std::to_string(aPoint) + "_" +
           std::to_string(aCoordinate);
}

const IOrvikIniFilePtr& projectFile()
{
    static const IOrvikIniFilePtr ini = [] {
        TextList lines{"[emodcalc]", "maxsteps=15", "fit-acc=1", "fit_made=1",
                       "emodsets_points=" + std::to_string(kPoints)};
        for (int i = 1; i <= kSets; ++i) {
            lines.push_back(setKey(i, "points") + "=" + std::to_string(kPoints));
            for (const char* k : {"c0", "c2", "c4", "c6", "a", "h0", "div2"})
                lines.push_back(setKey(i, k) + "=0.125");
            // Gives the sets different values, 101 to 105, while the keys above are equal in all
            // sets.
            lines.push_back(setKey(i, "m") + "=" + std::to_string(100 + i));
            // Each set is a straight line through the origin with slope 2 * i, so the five lines
            // differ. Point 500 of set 3 is (0.5, 3.0).
            for (int j = 0; j < kPoints; ++j) {
                lines.push_back(pointKey(i, j, 1) + "=" + std::to_string(0.001 * j));
                lines.push_back(pointKey(i, j, 2) + "=" + std::to_string(0.002 * j * i));
            }
        }
        // Still inside [emodcalc], the only section header in the text. The other checkbox keys
        // are left out, so readKeysAlone() gets its default, false, for them.
        lines.push_back("checkbox_2=1");
        auto file = createMemoryIniFile();
        file->setData(lines);
        return file;
    }();
    return ini;
}

// Creates the window on the first call rather than during static initialisation, since a Qt widget
// needs the QApplication to exist first. The window keeps a pointer to the sources, which are
// static so that they stay valid as long as it is used. It is held by a plain pointer, so no
// widget destructor runs during static teardown.
TCalcEModTool& tool()
{
    static TBenchSources sources;
    static TCalcEModTool* page = [] {
        // The public values and the layer count are set before the window is constructed.
        initPublicValues(15);
        getPublicMaterialParam()->setUsedLayers(2);
        auto* t = new TCalcEModTool(&sources);
        // A fixed size keeps the drawn area, and so the drawing cost, the same for each load.
        t->resize(955, 643);
        t->show();
        return t;
    }();
    return *page;
}

// The user's open: the section into the window, drawn.
std::size_t openInWindow()
{
    TCalcEModTool& t = tool();
    t.loadfromini(*projectFile());
    // An immediate refresh repaints the widget within this call. A queued one would leave the
    // painting to the event loop, outside the measured time.
    t.graph().plot()->replot(QCustomPlot::rpImmediateRefresh);
    return t.logic().fits().getFitData(kSets)->getTryPointValuess().size();
}

// The same keys read from the same file, nothing else.
double readKeysAlone()
{
    const IOrvikIniFile& ini = *projectFile();
    // The reads below name only a key, so the section has to be active first. It is set through
    // the pointer because ini is a const reference to the same object.
    projectFile()->setActiveSection("emodcalc");
    // Each value read goes into the returned sum, so no read can be optimised away. In total 2 + 5
    // * (1 + 8 + 2000) + 16 = 10063 keys are read, and building their names is timed too.
    double sum = ini.readIntegerValue("maxsteps", 15) + ini.readIntegerValue("emodsets_points", 0);
    for (int i = 1; i <= kSets; ++i) {
        sum += ini.readIntegerValue(setKey(i, "points"), 0);
        for (const char* k : {"c0", "c2", "c4", "c6", "m", "a", "h0", "div2"})
            sum += ini.readDoubleValue(setKey(i, k), 0);
        for (int j = 0; j < kPoints; ++j)
            sum += ini.readDoubleValue(pointKey(i, j, 1), 0) + ini.readDoubleValue(pointKey(i, j, 2), 0);
    }
    for (int n = 0; n <= 15; ++n)
        sum += ini.readBooleanValue("checkbox_" + std::to_string(n), false);
    return sum;
}

void BM_EmodCalcOpenInWindow(benchmark::State& state)
{
    projectFile();
    tool();
    for (auto _ : state)
        benchmark::DoNotOptimize(openInWindow());
}
BENCHMARK(BM_EmodCalcOpenInWindow)->Unit(benchmark::kMillisecond);

void BM_EmodCalcKeysAlone(benchmark::State& state)
{
    projectFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(readKeysAlone());
}
BENCHMARK(BM_EmodCalcKeysAlone)->Unit(benchmark::kMillisecond);

// Both in turn; window_over_keys is the time ratio (target at most 1.5).
void BM_EmodCalcWindowOverKeysRatio(benchmark::State& state)
{
    projectFile();
    tool();
    using clock = std::chrono::steady_clock;
    // Sums over all iterations. Taking both parts in turn exposes them to similar machine load,
    // and the ratio is formed from the totals.
    double window = 0, keys = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        benchmark::DoNotOptimize(openInWindow());
        const auto t1 = clock::now();
        benchmark::DoNotOptimize(readKeysAlone());
        const auto t2 = clock::now();
        window += std::chrono::duration<double>(t1 - t0).count();
        keys += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["window_over_keys"] = keys > 0 ? window / keys : 0;
}
BENCHMARK(BM_EmodCalcWindowOverKeysRatio)->Unit(benchmark::kMillisecond);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
