// Opening a project whose load page names a measurement table of 10^5
// points beside it, beside the curve's own table reader of the same file
// with the same units and columns.

#include "data/curves/NullCurveDialogs.h"
#include "pages/load/LoadPage.h"
#include "persistence/ini/OrvikIniFile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
constexpr int kPoints = 100000;

// load (mN), depth (nm), time (s) under a header line.
const fs::path& tableFile()
{
    // The static is set on the first call, so the table is written once and both benchmarks read
    // the same file. The process id in the folder name keeps two runs at the same time from
    // writing over each other.
    static const fs::path file = [] {
        const fs::path dir =
            fs::temp_directory_path() / ("lamivex_table_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const fs::path f = dir / "meas.txt";
        std::ofstream out(f);
        out << "load (mN)\tdepth (nm)\ttime (s)\n";
        for (int i = 0; i < kPoints; ++i) {
            const double t = static_cast<double>(i) / kPoints;
            // up climbs from 0 to 1 at half time and falls back, one loading and unloading. For i
            // = 25000, t is 0.25 and up 0.5, so the row holds a load near 2.51, a depth near 142.4
            // and a time of 15.
            const double up = t < 0.5 ? 2 * t : 2 - 2 * t;
            out << 10 * up * up + 0.01 + 0.001 * std::sin(i * 0.37) << '\t' << 200 * std::sqrt(up) + 1 << '\t'
                << 60 * t << '\n';
        }
        return f;
    }();
    return file;
}

void BM_ProjectTableThroughThePage(benchmark::State& state)
{
    const fs::path& table = tableFile();
    lamivex::TLoadPage page{lamivex::TLoadPageEnvironment{}};
    for (auto _ : state) {
        auto ini = lamivex::createMemoryIniFile();
        ini->setData({"[indenter]", "curveFile=meas.txt", "fForceSpinsave=-3", "fHeightSpinsave=-3"});
        // The ini lives in memory, so it needs a path for the relative name meas.txt to be looked
        // up beside it. This benchmark writes no p.qvp to disk.
        ini->renameFile((table.parent_path() / "p.qvp").string());
        page.loadInputs(*ini);
        if (page.logic().measuredCurve().curve().getPointCount() < kPoints - 1)
            state.SkipWithError("table not read");
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_ProjectTableThroughThePage)->Unit(benchmark::kMillisecond);

void BM_TableThroughTheCurveReader(benchmark::State& state)
{
    const fs::path& table = tableFile();
    lamivex::TCurveFactors factors{};
    // Load and depth carry the power of ten -3, as the two Spinsave keys do on the page's side.
    // The third factor stays 0, which leaves time in seconds.
    factors[0] = factors[1] = -3;
    lamivex::TCurveFactors columns{};
    // The table's own order is load, depth, time, so 2, 1, 3 puts the depth column first, then
    // load, then time.
    columns[0] = 2;
    columns[1] = 1;
    columns[2] = 3;
    const auto noColumns = lamivex::createNullCurveColumns();
    const auto noCurves = lamivex::createNullMultiCurveDlg();
    for (auto _ : state) {
        // A new curve in each pass keeps the points of the pass before out of the count below.
        lamivex::TQVLoadDepthTimeCurve curve;
        curve.loadValuesFromCurveWithFactorsAndIndexes(table.string(), factors, true, false, true, columns,
                                                       *noColumns, nullptr, *noCurves, nullptr, false);
        if (curve.getPointCount() < kPoints - 1)
            state.SkipWithError("table not read");
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_TableThroughTheCurveReader)->Unit(benchmark::kMillisecond);

} // namespace
