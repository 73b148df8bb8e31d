// A flat 200 kB chain x+1-x+1-... (50000 pairs, far beyond the nesting
// limit) refused by the reader for the texts the program writes itself,
// beside a plain tokeniser splitting the same text into numbers, names and
// operators (and beside the typed reader).
#include "core/terms/TermParser.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

struct Token {
    std::uint32_t start, size;
    char kind; // 'n' number, 'a' name, else the operator or bracket
};

// One pass over the text: numbers (digits, separators, an E exponent),
// names (letters), and every other character as a token of its own.
std::size_t tokenise(std::string_view s, std::vector<Token>& out)
{
    out.clear();
    const auto digit = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; };
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        char kind = s[i];
        if (digit(s[i])) {
            kind = 'n';
            while (i < s.size() && digit(s[i]))
                ++i;
            if (i + 1 < s.size() && s[i] == 'E' && (digit(s[i + 1]) || s[i + 1] == '-' || s[i + 1] == '+'))
                for (i += 2; i < s.size() && digit(s[i]);)
                    ++i;
        } else if (letter(s[i])) {
            kind = 'a';
            while (i < s.size() && letter(s[i]))
                ++i;
        } else {
            ++i;
        }
        out.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(i - start), kind});
    }
    return out.size();
}

std::size_t tokens()
{
    static std::vector<Token> out;
    const std::size_t n = tokenise(flatChain(), out);
    benchmark::DoNotOptimize(out.data());
    return n;
}

void BM_PlainTokeniser(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tokens());
}
BENCHMARK(BM_PlainTokeniser)->Unit(benchmark::kMillisecond);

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

// Both in turn; ratio is the written-text reader's time over the
// tokeniser's, same_values whether the reader refused the chain.
void BM_ChainOverTokeniser(benchmark::State& state)
{
    flatChain();
    tokens();
    double written = 0, tokenised = 0;
    bool refusedAll = true;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        refusedAll = refused(false) && refusedAll;
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(tokens());
        const auto t2 = std::chrono::steady_clock::now();
        written += std::chrono::duration<double>(t1 - t0).count();
        tokenised += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = written / tokenised;
    state.counters["same_values"] = refusedAll ? 1 : 0;
}
BENCHMARK(BM_ChainOverTokeniser)->Unit(benchmark::kMillisecond)->Iterations(100);

// The same beside the typed reader.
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
