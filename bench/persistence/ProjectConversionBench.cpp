// Converting an evaluation file with a long measured curve and a depth
// profile with many curves, beside reading the same old file as the reference.
#include "data/curves/CurveLoadErrorHandler.h"
#include "persistence/ProjectConversion.h"
#include "persistence/ini/OrvikIniFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace lamivex;

namespace {

// A folder of this run's own, removed when the run ends.
class TempFolder {
public:
    TempFolder()
        : fPath(std::filesystem::temp_directory_path() /
                ("lamivex-conversion-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(fPath);
    }
    ~TempFolder()
    {
        // The overload with an error code reports a failed removal without throwing. An exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(fPath, ec);
    }
    const std::filesystem::path& path() const { return fPath; }

private:
    std::filesystem::path fPath;
};

const std::filesystem::path& benchFolder()
{
    // The folder is made on the first call and lives until normal program exit, so files written
    // by one benchmark stay readable for all its passes.
    static const TempFolder dir;
    return dir.path();
}

// Writes one ini file with three keys for each point. Point 200, for instance, gets load 2, depth
// 100 and time 200. The count is part of the name, so files of different sizes stand side by side,
// such as curve1000.qvop.
std::string writeQvop(int points)
{
    const auto file = benchFolder() / ("curve" + std::to_string(points) + ".qvop");
    std::ofstream out(file);
    out << "[material]\nlayer_count=1\nlayer_1_ny=0.2\n[curve]\npoint_count=" << points << "\n";
    for (int i = 0; i < points; ++i)
        out << "load_" << i << "=" << i * 0.01 << "\ndepth_" << i << "=" << i * 0.5 << "\ntime_" << i << "="
            << i << "\n";
    return file.string();
}

std::string writeProfile(int curves)
{
    const auto file = benchFolder() / ("profile" + std::to_string(curves) + ".qvprof");
    std::ofstream out(file);
    out << "[profiling]\ncurve_count=" << curves << "\n";
    // Curve sections are numbered from 1 while the points within them start at 0. Each curve has
    // 200 points, so 50 curves hold 10000.
    for (int c = 1; c <= curves; ++c) {
        out << "[curve_" << c << "]\npoint_count=200\n";
        for (int j = 0; j < 200; ++j)
            out << "depth_" << j << "=" << j * 0.1 << "\nload_" << j << "=" << j * 0.2 << "\n";
        out << "[op_results_" << c << "]\nhardness_value=" << c << "\n";
    }
    return file.string();
}

void BM_ReadOldFileReference(benchmark::State& state)
{
    const std::string file = writeQvop(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Opened anew in each pass, so that the file is read again and not served from an object
        // kept from before.
        auto ini = createIniFile(file);
        ini->setActiveSection("curve");
        benchmark::DoNotOptimize(ini->getSectionValues());
    }
    // Hands the point count to the Complexity fit, which needs it to tell how the time grows over
    // 1000, 10000 and 100000 points.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadOldFileReference)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

void BM_ConvertQvop(benchmark::State& state)
{
    const std::string file = writeQvop(static_cast<int>(state.range(0)));
    TNullMissingValueSetter setter;
    TNullCurveLoadErrorHandler errors;
    for (auto _ : state) {
        bool success = true;
        auto result = convertForeignProjectFile(success, file, 15, setter, false, errors, true);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        // The 5 is the length of ".qvop", so curve1000.qvop becomes curve1000.qvf. Removing that
        // file lets each pass begin without a result beside the input, and the paused timer keeps
        // the deletion out of the measurement. A file that does not exist is no error for remove.
        std::filesystem::remove(file.substr(0, file.size() - 5) + ".qvf");
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConvertQvop)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

void BM_ConvertProfile(benchmark::State& state)
{
    const std::string file = writeProfile(static_cast<int>(state.range(0)));
    TNullMissingValueSetter setter;
    TNullCurveLoadErrorHandler errors;
    for (auto _ : state) {
        bool success = true;
        benchmark::DoNotOptimize(convertForeignProjectFile(success, file, 15, setter, false, errors, true));
    }
    // The size here is the number of curves, not of points, so the fit describes growth per curve.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConvertProfile)->Arg(5)->Arg(50)->Complexity();

} // namespace
