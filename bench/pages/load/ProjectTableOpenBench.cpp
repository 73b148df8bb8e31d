// Quarnis opening a project whose load page names a measurement table of
// 10^6 x 3 values, as the user waits for it: the program started on the
// project up to its painted window with the project (quarnis-project-open,
// Quarnis's own start ended there), in a child process each, beside the
// same open of the project without a table plus pandas' read_csv of the
// table. ratio: the open with the table over read_csv plus the open
// without, best of the rounds each; peak_ratio: the open's peak resident
// memory (the child's ru_maxrss) over twice the file plus the peak of the
// open without the table.

#include "../../PythonReference.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr int kRows = 1000000;

struct Run {
    double seconds = -1;
    double peakBytes = 0;
};

// One child run of the program; seconds < 0 when it failed.
Run runChild(const std::vector<std::string>& aArgs)
{
    std::vector<char*> argv;
    for (const std::string& a : aArgs)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            run.peakBytes = 1024.0 * static_cast<double>(usage.ru_maxrss);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// The Hertz example without a curve, and the same naming the table in mN
// and nm; the example's field value file beside each.
struct Projects {
    fs::path dir, table, base, withTable;
    bool ok = false;

    Projects()
    {
        dir = fs::temp_directory_path() / ("lamivex_table_open_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir / "home");
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            ::setenv(v, (dir / "home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (runChild({LAMIVEX_EXAMPLES_EXE, (dir / "data").string()}).seconds < 0)
            return;
        const fs::path example = dir / "data" / "example" / "hertz_sphere";
        std::ifstream in(example.string() + ".qvp", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string plain, withCurve;
        std::string line;
        std::istringstream lines(text.str());
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const bool curve = line.rfind("curveFile=", 0) == 0;
            plain += (curve ? std::string("curveFile=") : line) + "\n";
            withCurve += (curve ? std::string("curveFile=meas.txt") : line) + "\n";
            if (line == "[indenter]")
                withCurve += "fForceSpinsave=-3\nfHeightSpinsave=-3\n";
        }
        base = dir / "base.qvp";
        withTable = dir / "table.qvp";
        std::ofstream(base, std::ios::binary) << plain;
        std::ofstream(withTable, std::ios::binary) << withCurve;
        fs::copy_file(example.string() + ".rdat", dir / "base.rdat");
        fs::copy_file(example.string() + ".rdat", dir / "table.rdat");
        // load (mN), depth (nm), time (s) under a header line.
        table = dir / "meas.txt";
        std::ofstream out(table, std::ios::binary);
        out << "load (mN)\tdepth (nm)\ttime (s)\n";
        char row[96];
        for (int i = 0; i < kRows; ++i) {
            const double t = static_cast<double>(i) / kRows;
            const double up = t < 0.5 ? 2 * t : 2 - 2 * t;
            const int n = std::snprintf(row, sizeof row, "%.6f\t%.5f\t%.4f\n",
                                        10 * up * up + 0.01 + 0.001 * std::sin(i * 0.37),
                                        200 * std::sqrt(up) + 1, 60000 * t);
            out.write(row, n);
        }
        ok = static_cast<bool>(out);
    }
    ~Projects()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_ProjectOpenWithTableOverPandas(benchmark::State& state)
{
    static Projects projects;
    if (!projects.ok) {
        state.SkipWithError("the example project or the table could not be written");
        return;
    }
    const double pandas = lamivex::bench::pythonSeconds(R"(
import time
import pandas as pd
best = 1e9
for _ in range(5):
    t0 = time.perf_counter()
    d = pd.read_csv(')" + projects.table.string() + R"(', sep='\t', skiprows=1, header=None)
    best = min(best, time.perf_counter() - t0)
print(best)
)");
    Run bestTable{1e9, 1e18}, bestBase{1e9, 1e18};
    for (auto _ : state) {
        const Run withTable = runChild({LAMIVEX_OPEN_EXE, projects.withTable.string()});
        const Run without = runChild({LAMIVEX_OPEN_EXE, projects.base.string()});
        if (withTable.seconds < 0 || without.seconds < 0) {
            state.SkipWithError("the program did not open the project");
            return;
        }
        bestTable = {std::min(bestTable.seconds, withTable.seconds),
                     std::min(bestTable.peakBytes, withTable.peakBytes)};
        bestBase = {std::min(bestBase.seconds, without.seconds),
                    std::min(bestBase.peakBytes, without.peakBytes)};
    }
    if (pandas <= 0) {
        state.SkipWithError("python3 with pandas is missing (scripts/bench.sh installs it)");
        return;
    }
    const double fileBytes = static_cast<double>(fs::file_size(projects.table));
    state.counters["open_ms"] = bestTable.seconds * 1e3;
    state.counters["open_without_ms"] = bestBase.seconds * 1e3;
    state.counters["pandas_ms"] = pandas * 1e3;
    state.counters["ratio"] = bestTable.seconds / (pandas + bestBase.seconds);
    state.counters["peak_MB"] = bestTable.peakBytes / 1048576;
    state.counters["peak_without_MB"] = bestBase.peakBytes / 1048576;
    state.counters["peak_ratio"] = bestTable.peakBytes / (2 * fileBytes + bestBase.peakBytes);
}
BENCHMARK(BM_ProjectOpenWithTableOverPandas)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
