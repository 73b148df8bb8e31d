// Sorting a data container: the stable sort against the neighbour-exchange
// passes it replaces (same order of equal values), on 1k and 10k values.

#include "views/common/DataContainer.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace lamivex;

ExtNArray randomValues(std::size_t n)
{
    std::mt19937 gen(42);
    std::uniform_real_distribution<double> d(-1e3, 1e3);
    ExtNArray v(n);
    for (auto& x : v)
        x = d(gen);
    return v;
}

void BM_StableSort(benchmark::State& state)
{
    const auto values = randomValues(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        TQVDataContainer box(createDimensionlessDataUnit());
        for (double v : values)
            box.addValue(v);
        box.sortAscending();
        benchmark::DoNotOptimize(box.getValue(0));
    }
}

// The reference: exchange passes until one pass makes no exchange.
void BM_ExchangePasses(benchmark::State& state)
{
    const auto values = randomValues(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        ExtNArray v = values;
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (std::size_t i = 1; i < v.size(); ++i)
                if (v[i - 1] > v[i]) {
                    std::swap(v[i - 1], v[i]);
                    exchanged = true;
                }
        }
        benchmark::DoNotOptimize(v.front());
    }
}

BENCHMARK(BM_StableSort)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ExchangePasses)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
