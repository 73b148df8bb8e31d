// A flat 200 kB chain x+1-x+1-... (50000 pairs, far beyond the nesting
// limit) refused by the reader for the texts the program writes itself,
// beside the typed reader refusing the same text.
#include "core/terms/TermParser.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

using namespace lamivex;

const std::string& flatChain()
{
    static const std::string text = [] {
        std::string t = "x";
        for (int k = 0; k < 50000; ++k)
            t += "+1-x";
        return t;
    }();
    return text;
}

bool refused(bool prepare)
{
    try {
        benchmark::DoNotOptimize(parseTermOfType(TP_MANY_VALUES, flatChain(), prepare));
    } catch (const std::exception&) {
        return true;
    }
    return false;
}

void BM_WrittenTextReader(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(refused(false));
}
BENCHMARK(BM_WrittenTextReader)->Unit(benchmark::kMillisecond);

void BM_TypedReader(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(refused(true));
}
BENCHMARK(BM_TypedReader)->Unit(benchmark::kMillisecond);

// Both in turn; ratio is the written-text reader's time over the typed one's.
void BM_ChainOverTypedReader(benchmark::State& state)
{
    flatChain();
    double written = 0, typed = 0;
    bool both = true;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        both = refused(false) && both;
        const auto t1 = std::chrono::steady_clock::now();
        both = refused(true) && both;
        const auto t2 = std::chrono::steady_clock::now();
        written += std::chrono::duration<double>(t1 - t0).count();
        typed += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = written / typed;
    state.counters["same_values"] = both ? 1 : 0; // both refuse the chain
}
BENCHMARK(BM_ChainOverTypedReader)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
