// Opening a residual stress reference project of 10 curves whose fit was
// saved: the module's load of its keys and the ten per-curve fields
// (51 x 51 x 50 points, one step) with the layers below each indent, the
// fit page's copies and the yield data, beside reading the same ten value
// files through the field loader alone, in the same run.
#include "core/params/MaterialParam.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "modules/residual/ResidualProjectData.h"
#include "modules/residual/ResidualReferenceModule.h"
#include "persistence/ini/OrvikIniFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace lamivex;

// Compares loading a saved project through the residual stress module with reading its ten value
// files directly. Setup writes the project and the files to a temporary directory once, and both
// sides read from there. Each benchmark calls setup() before its loop to keep that writing out of
// the timing, and the directory is removed when the static object is destroyed at exit.
constexpr int kCurves = 10;

struct Setup {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "lamivex_residual_load_bench";
    // Initialised from dir, so it has to stay declared after it.
    std::string project = (dir / "coat.qvp").string();
    Setup()
    {
        // Clears what an earlier run may have left: std::abort() ends the program without running
        // the destructor.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string text = "[residreference]\ncurveCount=" + std::to_string(kCurves) +
                           "\nref_data_idx=0\ncurvesloaded=1\nfitperformed=1\n";
        // These keys must be appended before any curve section starts, since an ini key belongs to
        // the last header above it. Positions run from -250 to 200 in steps of 50.
        for (int i = 0; i < kCurves; ++i)
            text += "pos_x_" + std::to_string(i) + "=" + std::to_string(-250 + 50 * i) + "\n";
        // Section numbers start at 0, while the value files are numbered from 1 in
        // readFilesAlone().
        for (int i = 0; i < kCurves; ++i)
            text += "[residrefcurves" + std::to_string(i) + "]\nfilename=curve" + std::to_string(i) +
                    "\nreduced_e=100\n";
        text += "[ref calotte options]\nball=60000\ncrater=600\n";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // createIniFile() opens the project below.
        std::ofstream(project, std::ios::binary) << text;
        TQVFieldWithFileAcces field;
        field.setXSettings(-2, 2, 51);
        field.setYSettings(-2, 2, 51);
        field.setZSettings(0, 3, 50);
        if (field.initField(0) != 0)
            std::abort();
        // Point and component indices start at 1 and include the upper bound; the step index is 0.
        // The sine makes the values vary from point to point.
        for (int x = 1; x <= 51; ++x)
            for (int y = 1; y <= 51; ++y)
                for (int z = 1; z <= 50; ++z)
                    for (int c = 1; c <= field.getValueCount(); ++c)
                        field.setValue(x, y, z, 0, c, 1e-3 * std::sin(0.1 * x + 0.2 * y + 0.3 * z + c));
        // Ten pointers to one field: ten files get written while only one field is held in memory.
        // The vector does not own it.
        std::vector<const IQVField*> fields(kCurves, &field);
        IOrvikIniFilePtr ini = createIniFile(project);
        saveResidualCurveFields(*ini, fields);
        ini->write2Disk();
    }
    ~Setup() { std::filesystem::remove_all(dir); }
};

Setup& setup()
{
    static Setup s;
    return s;
}

// Thicknesses 0.1 and 0.2 add up to bottoms at 0.1 and 0.3, the values layerBottoms returns in
// loadProject(); change them together.
std::unique_ptr<TMaterialParam> twoLayers()
{
    auto m = std::make_unique<TMaterialParam>(6);
    m->setUsedLayers(2);
    m->setEnteredHeightValue(1, 0.1);
    m->setEnteredHeightValue(2, 0.2);
    return m;
}

int loadProject()
{
    // The callbacks are filled in before the module is constructed from the environment.
    TResidualModuleEnvironment env;
    env.sendGuide = [](const std::string&, int) {};
    env.currentProjectFile = [] { return std::string(); };
    env.layerBottoms = [] { return std::vector<double>{0.1, 0.3}; };
    env.materialCopy = [] { return twoLayers(); };
    TResidualStressReferenceModule module(env);
    module.createModule(TInitModule(nullptr, nullptr, nullptr));
    IOrvikIniFilePtr ini = createIniFile(setup().project);
    module.loadInputs(*ini);
    // The count lets the benchmark tell a complete load from one that dropped fields and would
    // look fast.
    return module.fitPage().fieldCount();
}

double readFilesAlone()
{
    double sum = 0;
    for (int n = 1; n <= kCurves; ++n) {
        TQVFieldWithFileAcces field;
        // The grid comes from the project first, then the values are loaded into it.
        if (!field.initFieldFromFile(setup().project, "calculation", "animation", {}))
            std::abort();
        field.setFieldExtension("");
        if (!field.LoadValues(residualCurveFileName(setup().project, n), {}))
            std::abort();
        // Taking one value from each field gives the caller a result that depends on the loaded
        // data.
        sum += field.getValueFromRangeArray(1, 1, 1, 0, 1);
    }
    return sum;
}

void BM_LoadResidualProject(benchmark::State& state)
{
    setup();
    for (auto _ : state)
        if (loadProject() != kCurves)
            state.SkipWithError("fields missing");
}
BENCHMARK(BM_LoadResidualProject)->Unit(benchmark::kMillisecond);

void BM_ReadValueFilesAlone(benchmark::State& state)
{
    setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(readFilesAlone());
}
BENCHMARK(BM_ReadValueFilesAlone)->Unit(benchmark::kMillisecond);

// One round of each, their ratio as the counter.
void BM_LoadOverReadRatio(benchmark::State& state)
{
    setup();
    double ratio = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(loadProject());
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(readFilesAlone());
        const auto t2 = std::chrono::steady_clock::now();
        // Assigned and not summed, so the counter shows the ratio of the last iteration.
        ratio =
            std::chrono::duration<double>(t1 - t0).count() / std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = ratio;
}
BENCHMARK(BM_LoadOverReadRatio)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
