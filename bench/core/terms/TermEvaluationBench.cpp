// A user-defined value over a result field of 10^6 grid points, evaluated as
// the program evaluates it (TCustDefValue::getValues): over a plain field of
// doubles beside muparser point by point, and over a field loaded from its
// value file (10-byte values, 28 components) beside muparser in its bulk mode
// and numpy, both over the same components already decoded; the field keeps
// them decoded after its first evaluation, whose time is told too.
#include "core/base/FileNameHelpers.h"
#include "core/params/CustDefValue.h"
#include "core/terms/TermParser.h"
#include "data/fields/QVFieldWithFileAcces.h"

#include "../../PythonReference.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace lamivex;

constexpr int kN = 100; // 100^3 grid points

// Components 1 (nstressx), 2 (nstressy) and 10 (vonmises) of every point,
// side by side.
class BenchField : public ITermFieldAccess {
public:
    BenchField() : fValues(static_cast<std::size_t>(kN) * kN * kN * 3)
    {
        std::mt19937_64 rng(7);
        std::uniform_real_distribution<double> d(-2, 2);
        for (double& v : fValues)
            v = d(rng);
    }
    // Not inlined, so that every reader pays the same for a field read.
    [[gnu::noinline]] double getValueFromRangeArray(int x, int y, int z, int, int c) const override
    {
        return fValues[slot(x, y, z, c)];
    }
    // The plane read straight from the values, as a field reads its store.
    void readComponentPlane(int x, int yCount, int zCount, int, int c,
                            std::vector<double>& out) const override
    {
        out.resize(static_cast<std::size_t>(yCount) * static_cast<std::size_t>(zCount));
        const double* in = fValues.data() + slot(x, 1, 1, c);
        for (std::size_t k = 0; k < out.size(); ++k)
            out[k] = in[3 * k];
    }
    double getXValue(int i) const override { return i; }
    double getYValue(int i) const override { return i; }
    double getZValue(int i) const override { return i; }
    std::string getUnitCaption(int) const override { return "Pa"; }
    std::int8_t getUnitExp(int) const override { return 12; }

private:
    static std::size_t slot(int x, int y, int z, int c)
    {
        const std::size_t point =
            (static_cast<std::size_t>(x - 1) * kN + static_cast<std::size_t>(y - 1)) * kN +
            static_cast<std::size_t>(z - 1);
        return point * 3 + (c == 1 ? 0 : c == 2 ? 1 : 2);
    }
    std::vector<double> fValues;
};

const BenchField& field()
{
    static const BenchField f;
    return f;
}

const char* const kFormula = "(nstressx^2+nstressy^2)^0.5*0.5+vonmises";
const char* const kMuFormula = "sqrt(nstressx^2+nstressy^2)*0.5+vonmises";

const TCustDefValue& custDefValue()
{
    static const TCustDefValue v("bench", "Pa", parseUserDefinedTerm(kFormula, true), true, 1);
    return v;
}

// The program's path: every point of the field's step 0.
void custDefValues(std::vector<double>& out)
{
    custDefValue().getValues(kN, kN, kN, 0, &field(), nullptr, {}, out);
    benchmark::DoNotOptimize(out.data());
}

struct MuSetup {
    mu::Parser parser;
    double sx = 0, sy = 0, vm = 0;
    MuSetup()
    {
        parser.DefineVar("nstressx", &sx);
        parser.DefineVar("nstressy", &sy);
        parser.DefineVar("vonmises", &vm);
        parser.SetExpr(kMuFormula);
    }
};

void muparserValues(MuSetup& mu, std::vector<double>& out)
{
    // Read through the interface, as the terms do.
    const ITermFieldAccess* fp = &field();
    benchmark::DoNotOptimize(fp);
    const ITermFieldAccess& f = *fp;
    out.resize(static_cast<std::size_t>(kN) * kN * kN);
    std::size_t k = 0;
    for (int x = 1; x <= kN; ++x)
        for (int y = 1; y <= kN; ++y)
            for (int z = 1; z <= kN; ++z) {
                mu.sx = f.getValueFromRangeArray(x, y, z, 0, 1);
                mu.sy = f.getValueFromRangeArray(x, y, z, 0, 2);
                mu.vm = f.getValueFromRangeArray(x, y, z, 0, 10);
                out[k++] = mu.parser.Eval();
            }
    benchmark::DoNotOptimize(out.data());
}

// Whether the program's values equal the formula tree's at every point.
bool sameAsTree(const std::vector<double>& values)
{
    const ITermPtr tree = custDefValue().getFormula();
    std::size_t k = 0;
    for (int x = 1; x <= kN; ++x)
        for (int y = 1; y <= kN; ++y)
            for (int z = 1; z <= kN; ++z, ++k) {
                const double v = tree->getValueFromRangeArray(x, y, z, 0, &field(), nullptr, {});
                if (std::memcmp(&v, &values[k], sizeof v) != 0)
                    return false;
            }
    return true;
}

void BM_CustDefValues(benchmark::State& state)
{
    std::vector<double> out;
    for (auto _ : state)
        custDefValues(out);
    state.SetItemsProcessed(state.iterations() * kN * kN * kN);
    state.counters["same_values"] = sameAsTree(out) ? 1 : 0;
}
BENCHMARK(BM_CustDefValues)->Unit(benchmark::kMillisecond);

void BM_Muparser(benchmark::State& state)
{
    MuSetup mu;
    std::vector<double> out;
    for (auto _ : state)
        muparserValues(mu, out);
    state.SetItemsProcessed(state.iterations() * kN * kN * kN);
}
BENCHMARK(BM_Muparser)->Unit(benchmark::kMillisecond);

// A 100^3 field with one step written to its value file and opened as a
// project opens it; every component uniform in (-2, 2).
struct LoadedField {
    std::filesystem::path dir;
    std::unique_ptr<TQVFieldWithFileAcces> field;
    // Components 1, 2 and 10 decoded, point after point, and their file.
    std::vector<double> sx, sy, vm;
    std::string columns;
    // The first evaluation after the load, which decodes the components.
    double firstSeconds = 0;

    LoadedField()
    {
        dir = std::filesystem::temp_directory_path() /
              ("lamivex_term_eval_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const std::string project = (dir / "bench.qvp").string();
        std::ofstream(project) << "[calculation]\nx1=-5\nx2=5\nxn=100\ny1=-5\ny2=5\nyn=100\nz1=0\nz2=5\n"
                                  "zn=100\n[animation]\nanimationsteps=0\n";
        {
            TQVFieldWithFileAcces f;
            f.initFieldFromFile(project, kFieldDescriptionSection, kFieldAnimationSection);
            std::mt19937_64 rng(7);
            std::uniform_real_distribution<double> d(-2, 2);
            for (int x = 1; x <= kN; ++x)
                for (int y = 1; y <= kN; ++y)
                    for (int z = 1; z <= kN; ++z)
                        for (int c = 1; c <= 28; ++c)
                            f.setValue(x, y, z, 0, c, d(rng));
            f.WriteValues(project, true);
        }
        field = std::make_unique<TQVFieldWithFileAcces>();
        if (!field->initFieldWithValueFile(project, kFieldDescriptionSection, kFieldAnimationSection, {}) ||
            !field->LoadValues(changeFileExt(project, ".rdat"), {})) {
            field.reset();
            return;
        }
        {
            std::vector<double> out;
            const auto t0 = std::chrono::steady_clock::now();
            custDefValue().getValues(kN, kN, kN, 0, field.get(), nullptr, {}, out);
            firstSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        const std::size_t n = static_cast<std::size_t>(kN) * kN * kN;
        sx.resize(n);
        sy.resize(n);
        vm.resize(n);
        std::size_t k = 0;
        for (int x = 1; x <= kN; ++x)
            for (int y = 1; y <= kN; ++y)
                for (int z = 1; z <= kN; ++z, ++k) {
                    sx[k] = field->getValueFromRangeArray(x, y, z, 0, 1);
                    sy[k] = field->getValueFromRangeArray(x, y, z, 0, 2);
                    vm[k] = field->getValueFromRangeArray(x, y, z, 0, 10);
                }
        columns = (dir / "columns.f64").string();
        std::ofstream out(columns, std::ios::binary);
        for (const std::vector<double>* v : {&sx, &sy, &vm})
            out.write(reinterpret_cast<const char*>(v->data()),
                      static_cast<std::streamsize>(n * sizeof(double)));
    }
    ~LoadedField()
    {
        field.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

LoadedField& loadedField()
{
    static LoadedField f;
    return f;
}

// The program's path over the loaded field.
void loadedFieldValues(std::vector<double>& out)
{
    custDefValue().getValues(kN, kN, kN, 0, loadedField().field.get(), nullptr, {}, out);
    benchmark::DoNotOptimize(out.data());
}

// muparser in its bulk mode over the decoded components.
struct MuBulk {
    mu::Parser parser;
    MuBulk()
    {
        LoadedField& f = loadedField();
        parser.DefineVar("nstressx", f.sx.data());
        parser.DefineVar("nstressy", f.sy.data());
        parser.DefineVar("vonmises", f.vm.data());
        parser.SetExpr(kMuFormula);
    }
    void eval(std::vector<double>& out)
    {
        out.resize(loadedField().sx.size());
        parser.Eval(out.data(), static_cast<int>(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
};

// Whether the program's values over the loaded field are the formula
// tree's, point by point, to the bit.
bool sameAsTreeOnLoaded(const std::vector<double>& values)
{
    const ITermPtr tree = custDefValue().getFormula();
    const ITermFieldAccess* f = loadedField().field.get();
    std::size_t k = 0;
    for (int x = 1; x <= kN; ++x)
        for (int y = 1; y <= kN; ++y)
            for (int z = 1; z <= kN; ++z, ++k) {
                const double v = tree->getValueFromRangeArray(x, y, z, 0, f, nullptr, {});
                if (std::memcmp(&v, &values[k], sizeof v) != 0)
                    return false;
            }
    return true;
}

// Both in turn, the field loaded outside the timed part; ratio is the
// program's time over muparser's bulk evaluation, same_values whether the
// program's values are the tree's and agree with muparser's (its sqrt for
// ^0.5) to 1e-14.
void BM_CustDefOverMuparser(benchmark::State& state)
{
    if (!loadedField().field) {
        state.SkipWithError("the value file did not load");
        return;
    }
    MuBulk mu;
    std::vector<double> a, b;
    loadedFieldValues(a);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        loadedFieldValues(a);
        const auto t1 = std::chrono::steady_clock::now();
        mu.eval(b);
        const auto t2 = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        theirs += std::chrono::duration<double>(t2 - t1).count();
    }
    bool close = a.size() == b.size();
    for (std::size_t k = 0; close && k < a.size(); ++k)
        close = std::abs(a[k] - b[k]) <= 1e-14 * std::max(1.0, std::abs(b[k]));
    state.counters["ratio"] = ours / theirs;
    state.counters["same_values"] = sameAsTreeOnLoaded(a) && close ? 1 : 0;
}
BENCHMARK(BM_CustDefOverMuparser)->Unit(benchmark::kMillisecond)->Iterations(5);

// numpy over the same decoded components (read from a file into three
// columns), best of 20 inside its process, beside the program's path over
// the loaded field, best of 20, in each round.
void BM_CustDefOverNumpy(benchmark::State& state)
{
    if (!loadedField().field) {
        state.SkipWithError("the value file did not load");
        return;
    }
    const std::string script = R"(
import time
import numpy as np
sx, sy, vm = np.fromfile(')" + loadedField().columns +
                               R"(', dtype=np.float64).reshape(3, -1)
best = 1e9
for _ in range(20):
    t0 = time.perf_counter()
    r = (sx**2 + sy**2)**0.5*0.5 + vm
    best = min(best, time.perf_counter() - t0)
print(best)
)";
    std::vector<double> out;
    loadedFieldValues(out);
    double numpy = 1e9, best = 1e9;
    for (auto _ : state) {
        const double round = bench::pythonSeconds(script);
        if (round <= 0) {
            numpy = -1;
            break;
        }
        numpy = std::min(numpy, round);
        for (int k = 0; k < 20; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            loadedFieldValues(out);
            best =
                std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    if (numpy <= 0)
        state.SkipWithError("python3 with numpy is missing (scripts/bench.sh installs it)");
    state.counters["ours_ms"] = best * 1e3;
    state.counters["first_ms"] = loadedField().firstSeconds * 1e3;
    state.counters["numpy_ms"] = numpy * 1e3;
    state.counters["ratio"] = numpy > 0 ? best / numpy : 0;
    state.counters["same_values"] = sameAsTreeOnLoaded(out) ? 1 : 0;
}
BENCHMARK(BM_CustDefOverNumpy)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
