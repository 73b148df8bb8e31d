// Decoding a field value file held in memory (64 x 64 x 64 points, 28
// components, 10-byte values) into doubles, beside a plain copy of the same
// bytes. DecodeVersusCopy reports the ratio of the two times.
#include "data/fields/Extended80.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Turns pseudo-random doubles into one shared block of encoded bytes, then times decoding that
// block against a memcpy of it. The block is built once, on the first call of image(), and is only
// read afterwards. Both timed helpers write into a buffer that their caller allocates and reuses,
// so allocation stays out of the loops. The count is 262144 points times 28, or 7340032 values.
constexpr std::size_t kValueCount = 64u * 64u * 64u * 28u;

struct FileImage {
    std::vector<std::uint8_t> bytes;
    FileImage() : bytes(kValueCount * lamivex::kExtended80Size)
    {
        // The fixed seed repeats the same values on each run with the same standard library, so
        // timings compare like with like.
        std::mt19937_64 rng(5);
        std::normal_distribution<double> stress(0.0, 2e-3);
        std::vector<double> values(kValueCount);
        for (auto& v : values)
            v = stress(rng);
        lamivex::encodeExtended80Block(values.data(), bytes.data(), values.size());
    }
};

const FileImage& image()
{
    static const FileImage file;
    return file;
}

void copyBytes(std::vector<std::uint8_t>& target)
{
    std::memcpy(target.data(), image().bytes.data(), image().bytes.size());
    // Nobody reads the target afterwards; these two calls make the compiler treat the written
    // bytes as used, so the copy can't be dropped.
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
}

void decodeValues(std::vector<double>& target)
{
    lamivex::decodeExtended80Block(image().bytes.data(), target.data(), kValueCount);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
}

void BM_PlainCopy(benchmark::State& state)
{
    // Sizing the target from image() builds the block before the loop, and the fill touches each
    // page, so first-use page faults aren't timed.
    std::vector<std::uint8_t> target(image().bytes.size(), 1);
    for (auto _ : state)
        copyBytes(target);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image().bytes.size()));
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_Decode(benchmark::State& state)
{
    std::vector<double> target(kValueCount, 1.0);
    for (auto _ : state)
        decodeValues(target);
    // Counts encoded input bytes, not the doubles written, so the rate compares directly with the
    // plain copy's.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image().bytes.size()));
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

// Both in turn within each iteration, so that they see the same machine load.
void BM_DecodeVersusCopy(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    std::vector<std::uint8_t> copyTarget(image().bytes.size(), 1);
    std::vector<double> decodeTarget(kValueCount, 1.0);
    // Start value above any real time, so the first iteration replaces it. Keeping the minimum
    // drops iterations slowed by other load.
    double bestCopy = 1e30;
    double bestDecode = 1e30;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        copyBytes(copyTarget);
        const auto t1 = Clock::now();
        decodeValues(decodeTarget);
        const auto t2 = Clock::now();
        bestCopy = std::min(bestCopy, std::chrono::duration<double, std::milli>(t1 - t0).count());
        bestDecode = std::min(bestDecode, std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    state.counters["copy_ms"] = bestCopy;
    state.counters["decode_ms"] = bestDecode;
    state.counters["ratio"] = bestDecode / bestCopy; // target: at most 1.5
}
BENCHMARK(BM_DecodeVersusCopy)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
