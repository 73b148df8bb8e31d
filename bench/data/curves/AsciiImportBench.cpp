// Import of a 10^6-row, three-column measurement file beside a plain read
// of its lines.
#include "data/curves/AsciiColumnImport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::string& benchFile()
{
    static const std::string path = [] {
        auto dir =
            std::filesystem::temp_directory_path() / ("lamivex_ascii_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const auto file = (dir / "curve.txt").string();
        std::ofstream out(file, std::ios::binary);
        out << "Depth [nm]\tLoad [mN]\tTime [s]\r\n";
        char line[96];
        for (int k = 0; k < 1000000; ++k) {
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
        if (error || blocks.size() != 1 || blocks[0].values.size() != 1000000)
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(blocks.data());
    }
}
BENCHMARK(BM_AsciiImport)->Unit(benchmark::kMillisecond);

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
