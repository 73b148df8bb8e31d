// A user-defined value over a result field of 10^6 grid points, evaluated as
// the program evaluates it (TCustDefValue::getValues), beside muparser
// evaluating the same expression point by point on the same field and numpy
// evaluating it over the same interleaved values.
#include "core/params/CustDefValue.h"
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

// Both in turn; ratio is the program's time over muparser's, same_values
// whether the program's values are the tree's and muparser's to the bit.
void BM_CustDefOverMuparser(benchmark::State& state)
{
    MuSetup mu;
    std::vector<double> a, b;
    custDefValues(a); // the field is built outside the timed part
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        custDefValues(a);
        const auto t1 = std::chrono::steady_clock::now();
        muparserValues(mu, b);
        const auto t2 = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        theirs += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = ours / theirs;
    state.counters["same_values"] = sameAsTree(a) && a == b ? 1 : 0;
}
BENCHMARK(BM_CustDefOverMuparser)->Unit(benchmark::kMillisecond)->Iterations(5);

// numpy over the same 10^6 x 3 interleaved values (its columns are strided
// views, as the field's components are), best of 20 inside its process,
// beside the program's path, best of 20, in each round.
void BM_CustDefOverNumpy(benchmark::State& state)
{
    const std::string script = R"(
import time
import numpy as np
rng = np.random.default_rng(7)
values = rng.uniform(-2, 2, (10**6, 3))
sx, sy, vm = values[:, 0], values[:, 1], values[:, 2]
best = 1e9
for _ in range(20):
    t0 = time.perf_counter()
    r = (sx**2 + sy**2)**0.5*0.5 + vm
    best = min(best, time.perf_counter() - t0)
print(best)
)";
    std::vector<double> out;
    custDefValues(out); // the field is built outside the timed part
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
            custDefValues(out);
            best =
                std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    if (numpy <= 0)
        state.SkipWithError("python3 with numpy is missing (scripts/bench.sh installs it)");
    state.counters["ours_ms"] = best * 1e3;
    state.counters["numpy_ms"] = numpy * 1e3;
    state.counters["ratio"] = numpy > 0 ? best / numpy : 0;
}
BENCHMARK(BM_CustDefOverNumpy)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
