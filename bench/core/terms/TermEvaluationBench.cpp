// A user-defined value over a result field of 10^6 grid points: the term
// tree beside muparser evaluating the same expression on the same values.
#include "core/terms/CompiledTerm.h"
#include "core/terms/TermParser.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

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

} // namespace
