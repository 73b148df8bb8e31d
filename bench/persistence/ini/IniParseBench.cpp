// Opening a large project ini beside plain reads of the same file, and
// reads by key for growing files (a read must not grow with the file).
#include "core/base/NumberText.h"
#include "persistence/ini/AtomicFile.h"
#include "persistence/ini/OrvikIniFile.h"

#include "../../PythonReference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace lamivex;

// A project-like file: `keys` keys in sections of 100, about 50 bytes a line, numbers in the writer's format.
std::string generatedProject(int keys)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(keys) * 52);
    for (int k = 0; k < keys; ++k) {
        // Key 0 opens curve_0 and key 100 opens curve_1, so key k lies in section k / 100.
        // BM_ReadByKey computes its section names by the same rule, so the two must change
        // together.
        if (k % 100 == 0)
            text += "[curve_" + std::to_string(k / 100) + "]\r\n";
        // The key number runs on across sections: key 250 is fit_curve_point_depth_um_250 in
        // curve_2.
        text += "fit_curve_point_depth_um_" + std::to_string(k) + "=" +
                formatFloatGeneral(k * 1.2345678901234e-9, 15) + "\r\n";
    }
    return text;
}

class Files {
public:
    Files()
    {
        // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/lamivex-bench-XXXXXX";
        fFolder = ::mkdtemp(pattern) ? pattern : "/tmp";
    }
    ~Files()
    {
        std::error_code ec;
        std::filesystem::remove_all(fFolder, ec);
    }
    // Generates the file on the first request for a key count and afterwards returns the stored
    // name. The reference stays valid while other sizes are added, because std::map does not move
    // its nodes.
    const std::string& project(int keys)
    {
        auto it = fNames.find(keys);
        if (it != fNames.end())
            return it->second;
        const std::string name = fFolder + "/p" + std::to_string(keys) + ".qvp";
        writeFileAtomically(name, generatedProject(keys));
        return fNames.emplace(keys, name).first->second;
    }

private:
    std::string fFolder;
    std::map<int, std::string> fNames;
};

Files& files()
{
    // Built on first use and shared by the benchmarks, so the big project is generated once per
    // process.
    static Files f;
    return f;
}

constexpr int kBigKeys = 100000; // about 5 MB

void setBytes(benchmark::State& state, const std::string& name)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(name)));
}

void BM_PlainReadBytes(benchmark::State& state)
{
    const std::string& name = files().project(kBigKeys);
    std::string bytes;
    for (auto _ : state) {
        readWholeFile(name, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    setBytes(state, name);
}
BENCHMARK(BM_PlainReadBytes)->Unit(benchmark::kMillisecond);

void BM_PlainReadLines(benchmark::State& state)
{
    const std::string& name = files().project(kBigKeys);
    for (auto _ : state) {
        std::ifstream in(name, std::ios::binary);
        std::vector<std::string> lines;
        // Moving from line is fine here, since getline clears it before filling it again. Each
        // stored line keeps its '\r', as only '\n' is stripped.
        for (std::string line; std::getline(in, line);)
            lines.push_back(std::move(line));
        benchmark::DoNotOptimize(lines.data());
    }
    setBytes(state, name);
}
BENCHMARK(BM_PlainReadLines)->Unit(benchmark::kMillisecond);

void BM_OpenIniFile(benchmark::State& state)
{
    const std::string& name = files().project(kBigKeys);
    for (auto _ : state) {
        // The ini is destroyed at the end of each iteration, so the time covers freeing it as well
        // as opening it.
        auto ini = createDataIniFile(name);
        benchmark::DoNotOptimize(ini.get());
    }
    setBytes(state, name);
}
BENCHMARK(BM_OpenIniFile)->Unit(benchmark::kMillisecond);

// Reads of keys spread over the whole file, 1000 per iteration.
void BM_ReadByKey(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    auto ini = createDataIniFile(files().project(keys));
    std::vector<std::pair<std::string, std::string>> probes;
    for (int i = 0; i < 1000; ++i) {
        // 7919 is prime and divides none of the key counts used, so the 1000 probes hit 1000
        // different keys in scattered order: with 100000 keys, i = 13 gives 102947 % 100000 =
        // 2947.
        const int k = static_cast<int>((static_cast<long long>(i) * 7919) % keys);
        // Spelled in another case than the generated file, so the timed lookups are ones whose
        // names differ in case from the stored text.
        probes.emplace_back("Curve_" + std::to_string(k / 100),
                            "FIT_CURVE_POINT_DEPTH_UM_" + std::to_string(k));
    }
    for (auto _ : state) {
        for (const auto& [section, key] : probes) {
            // Neighbouring probes mostly lie in different sections, so switching the section is
            // part of the measured read.
            ini->setActiveSection(section);
            benchmark::DoNotOptimize(ini->readDoubleValue(key, 0));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_ReadByKey)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Opening the 5 MB project beside Python's configparser reading the same
// file (best of 5 inside its process, keys kept as they are), then the
// program's open (best of 5), in each round; ratio is ours over theirs.
void BM_OpenOverConfigparser(benchmark::State& state)
{
    const std::string& name = files().project(kBigKeys);
    // The path is pasted into a single-quoted Python literal, so it must contain no quote or
    // backslash. latin-1 maps every byte to a character, so decoding cannot fail.
    const std::string script = R"(
import configparser, time
best = 1e9
for _ in range(5):
    t0 = time.perf_counter()
    c = configparser.RawConfigParser(strict=False, interpolation=None)
    c.optionxform = str
    c.read(')" + name + R"(', encoding='latin-1')
    best = min(best, time.perf_counter() - t0)
print(best)
)";
    double theirs = 1e9, ours = 1e9;
    for (auto _ : state) {
        const double round = lamivex::bench::pythonSeconds(script);
        if (round <= 0) {
            // -1 marks a failed Python run and outlasts the loop, where it turns into the skip
            // message and a ratio of 0.
            theirs = -1;
            break;
        }
        theirs = std::min(theirs, round);
        for (int k = 0; k < 5; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            auto ini = createDataIniFile(name);
            benchmark::DoNotOptimize(ini.get());
            // The clock is read before ini goes out of scope, so freeing it is not counted here,
            // unlike in BM_OpenIniFile.
            ours =
                std::min(ours, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    if (theirs <= 0)
        state.SkipWithError("python3 is missing");
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["configparser_ms"] = theirs * 1e3;
    // Below 1 the program opens the file faster: 50 ms against 250 ms gives 0.2.
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
}
// Three fixed rounds. The benchmark's own time includes running Python, so the result is in the
// counters.
BENCHMARK(BM_OpenOverConfigparser)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
