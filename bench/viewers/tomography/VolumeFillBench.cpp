// Filling a 128^3 volume from a field, beside decoding the same number of
// stored values alone (the least any fill must do).
#include "data/fields/Extended80.h"
#include "viewers/tomography/VolumeData.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 128;

std::unique_ptr<lamivex::TQVField> makeField()
{
    auto f = std::make_unique<lamivex::TQVField>(1);
    f->init(lamivex::makeRegionInputs(-1, 1, -1, 1, -1, 1, kSide, kSide, kSide));
    if (f->initField(0) != 0)
        return nullptr;
    for (int x = 1; x <= kSide; ++x)
        for (int y = 1; y <= kSide; ++y)
            for (int z = 1; z <= kSide; ++z)
                f->setValue(x, y, z, 0, 1, std::sin(0.1 * x) * std::cos(0.07 * y) + 0.01 * z);
    f->FindMinMaxForRangeArray();
    return f;
}

const lamivex::TQVField& field()
{
    static const std::unique_ptr<lamivex::TQVField> f = makeField();
    return *f;
}

void BM_FillVolume128(benchmark::State& state)
{
    const auto& f = field();
    const lamivex::VolumeGeometry g = lamivex::volumeGeometry(f, 2048);
    std::vector<float> buffer;
    for (auto _ : state) {
        const lamivex::TFieldDataAccess access(f, 1, 0, false, false);
        lamivex::fillVolume(access, g, lamivex::TransparencyCut::fromPercent(0, 20), buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide * kSide);
}
BENCHMARK(BM_FillVolume128)->Unit(benchmark::kMillisecond);

void BM_DecodeOnly128(benchmark::State& state)
{
    const std::size_t n = std::size_t(kSide) * kSide * kSide;
    std::vector<double> values(n);
    for (std::size_t i = 0; i < n; ++i)
        values[i] = std::sin(0.001 * double(i));
    std::vector<std::uint8_t> bytes(n * lamivex::kExtended80Size);
    lamivex::encodeExtended80Block(values.data(), bytes.data(), n);
    std::vector<float> out(n);
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i)
            out[i] =
                static_cast<float>(lamivex::decodeExtended80(bytes.data() + i * lamivex::kExtended80Size));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(n));
}
BENCHMARK(BM_DecodeOnly128)->Unit(benchmark::kMillisecond);

} // namespace

namespace {
void BM_SlabsOnly128(benchmark::State& state)
{
    const auto& f = field();
    std::vector<double> slab;
    for (auto _ : state) {
        for (int x = 1; x <= kSide; ++x) {
            f.getComponentSlab(x, 0, 1, slab);
            benchmark::DoNotOptimize(slab.data());
        }
    }
}
BENCHMARK(BM_SlabsOnly128)->Unit(benchmark::kMillisecond);
} // namespace
