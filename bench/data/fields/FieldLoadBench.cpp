// Opening a 64 x 64 x 64 field with 4 animation steps (0 to 3, 294 MB) from
// a warm field value file into a fresh field, extremes included, beside a
// plain read of the same bytes into a fresh buffer.
#include "data/fields/QVFieldWithFileAcces.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using namespace lamivex;

constexpr int kPoints = 64;
constexpr int kSteps = 3;

struct Fixture {
    std::filesystem::path dir;
    std::string project;
    std::string values;
    std::uintmax_t bytes = 0;

    Fixture()
    {
        dir = std::filesystem::temp_directory_path() /
              ("lamivex_field_load_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        project = (dir / "bench.qvp").string();
        std::ofstream(project) << "[calculation]\nx1=-5\nx2=5\nxn=64\ny1=-5\ny2=5\nyn=64\nz1=0\nz2=5\nzn=64\n"
                                  "[animation]\nanimationsteps=3\n";
        TQVFieldWithFileAcces f;
        f.initFieldFromFile(project, kFieldDescriptionSection, kFieldAnimationSection);
        for (int x = 1; x <= kPoints; ++x)
            for (int y = 1; y <= kPoints; ++y)
                for (int z = 1; z <= kPoints; ++z)
                    for (int s = 0; s <= kSteps; ++s)
                        for (int c = 1; c <= 28; ++c)
                            f.setValue(x, y, z, s, c, 1e-3 * (x - y) + 1e-4 * z * c + s);
        f.WriteValues(project, true);
        values = changeFileExt(project, ".rdat");
        bytes = std::filesystem::file_size(values);
    }
    ~Fixture()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

std::unique_ptr<char[]> plainRead(const std::string& name, std::uintmax_t bytes)
{
    std::unique_ptr<char[]> buffer(new char[bytes]);
    std::ifstream in(name, std::ios::binary);
    in.read(buffer.get(), static_cast<std::streamsize>(bytes));
    benchmark::DoNotOptimize(buffer.get());
    return buffer;
}

// What opening a project does with its field: a fresh field takes the
// description, checks and reads the value file, and finds the extremes.
std::unique_ptr<TQVFieldWithFileAcces> openField()
{
    Fixture& fx = fixture();
    auto f = std::make_unique<TQVFieldWithFileAcces>();
    if (!f->initFieldWithValueFile(fx.project, kFieldDescriptionSection, kFieldAnimationSection, {}) ||
        !f->LoadValues(changeFileExt(fx.project, ".rdat"), {}))
        return nullptr;
    f->FindMinMaxForRangeArray();
    return f;
}

void PlainRead(benchmark::State& state)
{
    Fixture& fx = fixture();
    for (auto _ : state)
        plainRead(fx.values, fx.bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fx.bytes));
}
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);

void OpenField(benchmark::State& state)
{
    Fixture& fx = fixture();
    for (auto _ : state) {
        auto f = openField();
        if (!f)
            state.SkipWithError("the field did not load");
        benchmark::DoNotOptimize(f.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fx.bytes));
}
BENCHMARK(OpenField)->Unit(benchmark::kMillisecond);

// The two in turn from the same warm file; ratio is open over plain read.
// The field and the buffer are freed outside the timed parts.
void OpenVersusPlainRead(benchmark::State& state)
{
    Fixture& fx = fixture();
    double plain = 0, load = 0;
    using clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = clock::now();
        auto buffer = plainRead(fx.values, fx.bytes);
        const auto t1 = clock::now();
        auto f = openField();
        const auto t2 = clock::now();
        if (!f)
            state.SkipWithError("the field did not load");
        benchmark::DoNotOptimize(f.get());
        plain += std::chrono::duration<double>(t1 - t0).count();
        load += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = load / plain;
    state.counters["file_MB"] = static_cast<double>(fx.bytes) / 1e6;
}
BENCHMARK(OpenVersusPlainRead)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
