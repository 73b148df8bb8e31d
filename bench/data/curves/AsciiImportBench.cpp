// Import of a 10^6-row, three-column measurement file beside a plain read
// of its lines, and the load page's whole chain on it beside pandas.
#include "data/curves/AsciiColumnImport.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/curves/NullCurveDialogs.h"

#include "../../PythonReference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

const std::string& benchFile()
{
    // The lambda runs once, on the first call. Its stream is destroyed, and so flushed and closed,
    // before the path is handed out, so a reader finds the complete file.
    static const std::string path = [] {
        auto dir =
            std::filesystem::temp_directory_path() / ("lamivex_ascii_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const auto file = (dir / "curve.txt").string();
        std::ofstream out(file, std::ios::binary);
        out << "Depth [nm]\tLoad [mN]\tTime [s]\r\n";
        char line[96];
        for (int k = 0; k < 1000000; ++k) {
            // Depth and time rise throughout, while the load climbs from 0 to 0.49999 and starts
            // again every 50000 rows. A row stays far below the 96 characters of the buffer, so n
            // is its true length and can be passed to write.
            const int n = std::snprintf(line, sizeof line, "%.3f\t%.5f\t%.3f\r\n", 0.0021 * k,
                                        1e-5 * (k % 50000), 0.001 * k);
            out.write(line, n);
        }
        return file;
    }();
    return path;
}

void BM_PlainReadLines(benchmark::State& state)
{
    const auto& file = benchFile();
    for (auto _ : state) {
        // Opening the file belongs to the timed work, as it does in the import. The binary stream
        // splits at the line feed only, so each string keeps its carriage return.
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        std::string l;
        while (std::getline(in, l))
            lines.push_back(l);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_PlainReadLines)->Unit(benchmark::kMillisecond);

void BM_AsciiImport(benchmark::State& state)
{
    const auto& file = benchFile();
    for (auto _ : state) {
        bool error = false;
        auto blocks = lamivex::readASCIIColumnsFromFile(file, error, nullptr, false, nullptr);
        // The header line must not count as a row: exactly one block with the million data rows is
        // accepted, so a partial import cannot pass as a fast one.
        if (error || blocks.size() != 1 || blocks[0].values.size() != 1000000)
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(blocks.data());
    }
}
BENCHMARK(BM_AsciiImport)->Unit(benchmark::kMillisecond);

// Files of the measurement programs: a 5-line header, then 10^6 rows of
// three tab-separated columns with LF breaks, or of five semicolon-separated
// columns with decimal commas and CRLF breaks.
std::string measurementFile(bool decimalComma)
{
    // Each call writes the file anew, so callers do this before their loop. It shares the folder
    // of benchFile, which lets Cleanup remove everything at once.
    auto dir = std::filesystem::temp_directory_path() / ("lamivex_ascii_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = (dir / (decimalComma ? "comma.txt" : "tabs.txt")).string();
    std::ofstream out(file, std::ios::binary);
    const char* eol = decimalComma ? "\r\n" : "\n";
    // These five lines are what skiprows=5 passes over in the Python scripts; a change here has to
    // be made there too.
    out << "Sample\tfused silica" << eol << "Date\t2026-12-26" << eol << "Indenter\tBerkovich" << eol
        << "Rows\t1000000" << eol << "Depth [nm]\tLoad [mN]\tTime [s]" << eol;
    char line[160];
    for (int k = 0; k < 1000000; ++k) {
        int n;
        if (decimalComma)
            n = std::snprintf(line, sizeof line, "%.4f;%.6f;%.3f;%.5f;%.2f\r\n", 0.0711 * k, 6.1e-7 * k,
                              0.01 * k, 1e-5 * (k % 7919), 20.0 + 1e-6 * k);
        else
            n = std::snprintf(line, sizeof line, "%.4f\t%.6f\t%.3f\n", 0.0711 * k, 6.1e-7 * k, 0.01 * k);
        // Swapping the point for a comma keeps the length, so n stays valid, and the semicolons
        // keep the columns apart. Row k = 1 becomes 0,0711;0,000001;0,010;0,00001;20,00. For the
        // tab-separated file the condition is false at once.
        for (int i = 0; decimalComma && i < n; ++i)
            if (line[i] == '.')
                line[i] = ',';
        out.write(line, n);
    }
    return file;
}

// Walks the status file word by word and answers the number after the key, which must include its
// colon, as in "VmRSS:". The kernel gives these sizes in units of 1024 bytes. The answer is -1 if
// the file cannot be opened or the key is absent.
long residentKiB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            long kib = 0;
            status >> kib;
            return kib;
        }
    return -1;
}

// The import beside pandas.read_csv (its C parser) on the same file, each
// timed inside its own process, best of several runs: import_over_pandas
// is the ratio; peak_over_file the peak of the resident memory the import
// adds, over the file size.
void importOverPandas(benchmark::State& state, bool decimalComma)
{
    const std::string file = measurementFile(decimalComma);
    const double fileBytes = static_cast<double>(std::filesystem::file_size(file));
    // The child process finishes before the import loop starts, so the two do not compete for the
    // machine. The path is pasted between the quotes of the script, and the separator text that
    // follows closes the quote. The tab there is a real tab character, while the raw strings
    // further down leave \t for Python to interpret.
    const double pandas = lamivex::bench::pythonSeconds(std::string(R"(
import time
import pandas as pd
best = 1e9
for _ in range(5):
    t0 = time.perf_counter()
    d = pd.read_csv(')") + file + (decimalComma ? "', sep=';', decimal=','" : "', sep='\t'") +
                                                        R"(, skiprows=5, header=None)
    best = min(best, time.perf_counter() - t0)
print(best)
)");
    double best = 1e9, peak = 0;
    for (auto _ : state) {
        {
            // The temporary stream is destroyed at the end of this statement, which flushes the
            // digit to the kernel before the starting size is read.
            std::ofstream("/proc/self/clear_refs") << "5"; // resets the peak
        }
        const long before = residentKiB("VmRSS:");
        const auto t0 = std::chrono::steady_clock::now();
        bool error = false;
        auto blocks = lamivex::readASCIIColumnsFromFile(file, error, nullptr, false, nullptr);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        // The high-water mark, unlike the current size, also covers buffers the import released
        // before it returned. Less the resident size from before, it leaves what the import added
        // at its peak.
        const long after = residentKiB("VmHWM:");
        // A failed reading gives -1 and is dropped here, which leaves the peak at 0. With 50000
        // KiB before and 150000 KiB after, the peak is 102400000 bytes.
        if (before >= 0 && after >= before)
            peak = std::max(peak, 1024.0 * static_cast<double>(after - before));
        if (error || blocks.size() != 1 || blocks[0].values.size() != 1000000)
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(blocks.data());
    }
    if (pandas <= 0)
        state.SkipWithError("python3 with pandas is missing (scripts/bench.sh installs it)");
    state.counters["import_ms"] = best * 1e3;
    state.counters["pandas_ms"] = pandas * 1e3;
    // A missing pandas gives a negative time, for which the ratio is set to 0 rather than to a
    // meaningless negative number.
    state.counters["import_over_pandas"] = pandas > 0 ? best / pandas : 0;
    state.counters["peak_over_file"] = peak / fileBytes;
}

void BM_TabsOverPandas(benchmark::State& state)
{
    importOverPandas(state, false);
}
BENCHMARK(BM_TabsOverPandas)->Unit(benchmark::kMillisecond)->Iterations(5);

// The load page's chain on the same file (TQVCurve::
// loadValuesFromCurveWithFactorsAndIndexes into its load-depth-time curve,
// with the page's columns, units and preparation) beside pandas.read_csv;
// best of the rounds each, ratio ours over pandas'.
void BM_LoadPageChainOverPandas(benchmark::State& state)
{
    const std::string file = measurementFile(false);
    const double pandas = lamivex::bench::pythonSeconds(std::string(R"(
import time
import pandas as pd
best = 1e9
for _ in range(5):
    t0 = time.perf_counter()
    d = pd.read_csv(')") + file + R"(', sep='\t', skiprows=5, header=None)
    best = min(best, time.perf_counter() - t0)
print(best)
)");
    lamivex::TCurveFactors factors{}, columns{};
    // The first three entries take the numbers 1, 2 and 3, in the order of the file's depth, load
    // and time columns.
    columns[0] = 1;
    columns[1] = 2;
    columns[2] = 3;
    // Created once outside the loop; every round passes the same two objects by reference, so they
    // have to live until the last one.
    const auto noColumns = lamivex::createNullCurveColumns();
    const auto noCurves = lamivex::createNullMultiCurveDlg();
    double best = 1e9;
    int points = 0;
    for (auto _ : state) {
        // A fresh curve each round keeps points of an earlier load out of the result. It is built
        // before the clock is read, so chain_ms covers the load alone, while the framework's own
        // time includes the construction.
        auto curve = std::make_shared<lamivex::TQVLoadDepthTimeCurve>();
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = curve->loadValuesFromCurveWithFactorsAndIndexes(
            file, factors, true, false, true, columns, *noColumns, nullptr, *noCurves, nullptr, false);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        points = curve->getPointCount();
        // A load that reports success but leaves no points counts as failed, too.
        if (!ok || points == 0)
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(curve.get());
    }
    if (pandas <= 0)
        state.SkipWithError("python3 with pandas is missing (scripts/bench.sh installs it)");
    state.counters["chain_ms"] = best * 1e3;
    state.counters["pandas_ms"] = pandas * 1e3;
    // Shows how many points the curve holds after the last round, so that a change in the
    // preparation is noticed beside the times.
    state.counters["points"] = points;
    state.counters["ratio"] = pandas > 0 ? best / pandas : 0;
}
BENCHMARK(BM_LoadPageChainOverPandas)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DecimalCommasOverPandas(benchmark::State& state)
{
    importOverPandas(state, true);
}
BENCHMARK(BM_DecimalCommasOverPandas)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same tab-separated file read by numpy.loadtxt (best of 3 inside its
// process) beside the import (best of the rounds); ratio is ours over numpy's.
void BM_TabsOverNumpyLoadtxt(benchmark::State& state)
{
    const std::string file = measurementFile(false);
    const double numpy = lamivex::bench::pythonSeconds(std::string(R"(
import time
import numpy as np
best = 1e9
for _ in range(3):
    t0 = time.perf_counter()
    d = np.loadtxt(')") + file + R"(', delimiter='\t', skiprows=5)
    best = min(best, time.perf_counter() - t0)
print(best)
)");
    // Starts above any real duration, so the first round replaces it; the minimum then favours the
    // round least disturbed by other processes, as the script does on its side.
    double best = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        bool error = false;
        auto blocks = lamivex::readASCIIColumnsFromFile(file, error, nullptr, false, nullptr);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (error || blocks.size() != 1 || blocks[0].values.size() != 1000000)
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(blocks.data());
    }
    if (numpy <= 0)
        state.SkipWithError("python3 with numpy is missing (scripts/bench.sh installs it)");
    state.counters["import_ms"] = best * 1e3;
    state.counters["loadtxt_ms"] = numpy * 1e3;
    state.counters["ratio"] = numpy > 0 ? best / numpy : 0;
}
BENCHMARK(BM_TabsOverNumpyLoadtxt)->Unit(benchmark::kMillisecond)->Iterations(5);

// The one object of this type is destroyed at normal program exit, after the benchmarks have run.
// It builds the folder name again instead of calling benchFile, which would write the whole file
// at exit if no benchmark had asked for it. If the folder was never created, there is simply
// nothing to remove.
struct Cleanup {
    ~Cleanup()
    {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("lamivex_ascii_bench_" + std::to_string(::getpid())),
                                    ec);
    }
} cleanup;

} // namespace
