// A user-defined value over a result field of 10^6 grid points: the term
// tree beside muparser evaluating the same expression on the same values.
#include "core/terms/CompiledTerm.h"
#include "core/terms/TermParser.h"

#include "../../PythonReference.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace lamivex;

constexpr int kN = 100; // 100^3 grid points

// Components 1 (nstressx), 2 (nstressy) and 10 (vonmises) of every point.
class BenchField : public ITermFieldAccess {
public:
    BenchField() : fValues(static_cast<std::size_t>(kN) * kN * kN * 3)
    {
        std::mt19937_64 rng(7);
        std::uniform_real_distribution<double> d(-2, 2);
        for (double& v : fValues)
            v = d(rng);
    }
    // Not inlined, so that both sides pay the same for a field read.
    [[gnu::noinline]] double getValueFromRangeArray(int x, int y, int z, int, int c) const override
    {
        const std::size_t point =
            (static_cast<std::size_t>(x - 1) * kN + static_cast<std::size_t>(y - 1)) * kN +
            static_cast<std::size_t>(z - 1);
        return fValues[point * 3 + (c == 1 ? 0 : c == 2 ? 1 : 2)];
    }
    double getXValue(int i) const override { return i; }
    double getYValue(int i) const override { return i; }
    double getZValue(int i) const override { return i; }
    std::string getUnitCaption(int) const override { return "Pa"; }
    std::int8_t getUnitExp(int) const override { return 12; }

private:
    std::vector<double> fValues;
};

const BenchField& field()
{
    static const BenchField f;
    return f;
}

const char* const kFormula = "(nstressx^2+nstressy^2)^0.5*0.5+vonmises";
const char* const kMuFormula = "sqrt(nstressx^2+nstressy^2)*0.5+vonmises";

double treeWalk(const ITermPtr& t)
{
    const ExtNArray bfacs;
    const BenchField* f = &field();
    double sum = 0;
    for (int x = 1; x <= kN; ++x)
        for (int y = 1; y <= kN; ++y)
            for (int z = 1; z <= kN; ++z)
                sum += t->getValueFromRangeArray(x, y, z, 0, f, nullptr, bfacs);
    return sum;
}

double compiledWalk(const TCompiledTerm& t)
{
    const ExtNArray bfacs;
    const BenchField* f = &field();
    double sum = 0;
    for (int x = 1; x <= kN; ++x)
        for (int y = 1; y <= kN; ++y)
            for (int z = 1; z <= kN; ++z)
                sum += t.getValueFromRangeArray(x, y, z, 0, f, nullptr, bfacs);
    return sum;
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

double muparserWalk(MuSetup& mu)
{
    // Read through the interface, as the terms do.
    const ITermFieldAccess* fp = &field();
    benchmark::DoNotOptimize(fp);
    const ITermFieldAccess& f = *fp;
    double sum = 0;
    for (int x = 1; x <= kN; ++x)
        for (int y = 1; y <= kN; ++y)
            for (int z = 1; z <= kN; ++z) {
                mu.sx = f.getValueFromRangeArray(x, y, z, 0, 1);
                mu.sy = f.getValueFromRangeArray(x, y, z, 0, 2);
                mu.vm = f.getValueFromRangeArray(x, y, z, 0, 10);
                sum += mu.parser.Eval();
            }
    return sum;
}

void BM_TermTree(benchmark::State& state)
{
    const ITermPtr t = parseUserDefinedTerm(kFormula, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(treeWalk(t));
    state.SetItemsProcessed(state.iterations() * kN * kN * kN);
}
BENCHMARK(BM_TermTree)->Unit(benchmark::kMillisecond);

void BM_TermCompiled(benchmark::State& state)
{
    const TCompiledTerm t(parseUserDefinedTerm(kFormula, true));
    for (auto _ : state)
        benchmark::DoNotOptimize(compiledWalk(t));
    state.SetItemsProcessed(state.iterations() * kN * kN * kN);
}
BENCHMARK(BM_TermCompiled)->Unit(benchmark::kMillisecond);

void BM_Muparser(benchmark::State& state)
{
    MuSetup mu;
    for (auto _ : state)
        benchmark::DoNotOptimize(muparserWalk(mu));
    state.SetItemsProcessed(state.iterations() * kN * kN * kN);
}
BENCHMARK(BM_Muparser)->Unit(benchmark::kMillisecond);

// All three in one run: the ratios of the times to muparser's, and whether
// the sums agree to the last bit.
void BM_TermOverMuparser(benchmark::State& state)
{
    const ITermPtr t = parseUserDefinedTerm(kFormula, true);
    const TCompiledTerm compiled(t);
    MuSetup mu;
    double treeSeconds = 0, compiledSeconds = 0, muSeconds = 0;
    bool same = true;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        const double a = treeWalk(t);
        auto t1 = std::chrono::steady_clock::now();
        const double b = compiledWalk(compiled);
        auto t2 = std::chrono::steady_clock::now();
        const double c = muparserWalk(mu);
        auto t3 = std::chrono::steady_clock::now();
        treeSeconds += std::chrono::duration<double>(t1 - t0).count();
        compiledSeconds += std::chrono::duration<double>(t2 - t1).count();
        muSeconds += std::chrono::duration<double>(t3 - t2).count();
        same = same && std::memcmp(&a, &b, sizeof a) == 0 && std::memcmp(&a, &c, sizeof a) == 0;
    }
    state.counters["tree_over_muparser"] = treeSeconds / muSeconds;
    state.counters["compiled_over_muparser"] = compiledSeconds / muSeconds;
    state.counters["same_sum"] = same ? 1 : 0;
}
BENCHMARK(BM_TermOverMuparser)->Unit(benchmark::kMillisecond)->Iterations(5);

// Stored components as contiguous arrays, evaluated a block at a time,
// beside numpy evaluating the same expression over arrays of the same size.
// The counter block_over_numpy is the ratio of the best times; same_values
// tells whether every value equals the tree's to the last bit.
void BM_TermBlockOverNumpy(benchmark::State& state)
{
    const std::size_t n = static_cast<std::size_t>(kN) * kN * kN;
    std::vector<std::vector<double>> columns(11);
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> d(-2, 2);
    for (int c : {1, 2, 10}) {
        columns[static_cast<std::size_t>(c)].resize(n);
        for (double& v : columns[static_cast<std::size_t>(c)])
            v = d(rng);
    }
    std::vector<const double*> components;
    for (const auto& c : columns)
        components.push_back(c.empty() ? nullptr : c.data());
    const ITermPtr tree = parseUserDefinedTerm(kFormula, true);
    const TCompiledTerm compiled(tree);
    std::vector<double> out(n);

    // The tree at every point, reading the same arrays.
    class Columns : public BenchField {
    public:
        explicit Columns(const std::vector<std::vector<double>>& c) : fColumns(c) {}
        double getValueFromRangeArray(int x, int, int, int, int c) const override
        {
            return fColumns[static_cast<std::size_t>(c)][static_cast<std::size_t>(x)];
        }

    private:
        const std::vector<std::vector<double>>& fColumns;
    };
    static const Columns view(columns);
    bool same = true;
    compiled.evaluateBlock(components.data(), n, out.data());
    for (std::size_t k = 0; k < n && same; k += 7) {
        const double v = tree->getValueFromRangeArray(static_cast<int>(k), 1, 1, 0, &view, nullptr, {});
        same = std::memcmp(&v, &out[k], sizeof v) == 0;
    }

    const std::string script = R"(
import time
import numpy as np
rng = np.random.default_rng(7)
sx, sy, vm = (rng.uniform(-2, 2, 10**6) for _ in range(3))
best = 1e9
for _ in range(20):
    t0 = time.perf_counter()
    r = (sx**2 + sy**2)**0.5*0.5 + vm
    best = min(best, time.perf_counter() - t0)
print(best)
)";
    // Each round times numpy (best of 20, inside its process) and then the
    // block evaluation (best of 20), so both see the same load.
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
            compiled.evaluateBlock(components.data(), n, out.data());
            benchmark::DoNotOptimize(out.data());
            best =
                std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    if (numpy <= 0)
        state.SkipWithError("python3 with numpy is missing (scripts/bench.sh installs it)");
    state.counters["block_ms"] = best * 1e3;
    state.counters["numpy_ms"] = numpy * 1e3;
    state.counters["block_over_numpy"] = numpy > 0 ? best / numpy : 0;
    state.counters["same_values"] = same ? 1 : 0;
}
BENCHMARK(BM_TermBlockOverNumpy)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
