// Filling Varnel's volume from a 64^3 field with 28 components and 4 steps
// (0 to 3), as the program's fields are, beside decoding the same values
// where they lie in the store into floats (the least any fill must do): the
// values of one component and step lie 28 * 4 * 10 = 1120 bytes apart.
#include "data/fields/Extended80.h"
#include "viewers/tomography/VolumeData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 64, kSteps = 3, kComponent = 10, kStep = 2;

// The program's field, with its store's bytes in reach of the reference.
class BenchField : public lamivex::TQVField {
public:
    BenchField() : TQVField(lamivex::kStoredFieldComponents) {}
    const std::uint8_t* raw() const { return store().rawData(); }
};

std::unique_ptr<BenchField> makeField()
{
    auto f = std::make_unique<BenchField>();
    f->init(lamivex::makeRegionInputs(-1, 1, -1, 1, -1, 1, kSide, kSide, kSide));
    if (f->initField(kSteps) != 0)
        return nullptr;
    for (int x = 1; x <= kSide; ++x)
        for (int y = 1; y <= kSide; ++y)
            for (int z = 1; z <= kSide; ++z)
                for (int s = 0; s <= kSteps; ++s)
                    for (int c = 1; c <= lamivex::kStoredFieldComponents; ++c)
                        f->setValue(x, y, z, s, c, std::sin(0.1 * x * c) * std::cos(0.07 * y) + 0.01 * z + s);
    f->FindMinMaxForRangeArray();
    return f;
}

const BenchField& field()
{
    static const std::unique_ptr<BenchField> f = makeField();
    return *f;
}

void fill(std::vector<float>& buffer)
{
    const auto& f = field();
    const lamivex::VolumeGeometry g = lamivex::volumeGeometry(f, 2048);
    const lamivex::TFieldDataAccess access(f, kComponent, kStep, false, false);
    lamivex::fillVolume(access, g, lamivex::TransparencyCut::fromPercent(0, 20), buffer);
    benchmark::DoNotOptimize(buffer.data());
}

// The component's values of the step, decoded where they lie, in the
// volume's order.
void decodeOnly(std::vector<float>& out)
{
    const std::uint8_t* raw = field().raw();
    const std::size_t n = std::size_t(kSide) * kSide * kSide;
    out.resize(n);
    const std::size_t stride = std::size_t(lamivex::kStoredFieldComponents) * (kSteps + 1);
    const std::uint8_t* p = raw + (std::size_t(kStep) * lamivex::kStoredFieldComponents + (kComponent - 1)) *
                                      lamivex::kExtended80Size;
    for (std::size_t i = 0; i < n; ++i, p += stride * lamivex::kExtended80Size)
        out[i] = static_cast<float>(lamivex::decodeExtended80(p));
    benchmark::DoNotOptimize(out.data());
}

void BM_FillVolume(benchmark::State& state)
{
    std::vector<float> buffer;
    for (auto _ : state)
        fill(buffer);
    state.SetItemsProcessed(state.iterations() * kSide * kSide * kSide);
}
BENCHMARK(BM_FillVolume)->Unit(benchmark::kMillisecond);

void BM_DecodeOnly(benchmark::State& state)
{
    std::vector<float> out;
    for (auto _ : state)
        decodeOnly(out);
    state.SetItemsProcessed(state.iterations() * kSide * kSide * kSide);
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);

// Both in turn; ratio is the fill's time over the decode's.
void BM_FillOverDecode(benchmark::State& state)
{
    std::vector<float> a, b;
    fill(a); // the field is built outside the timed part
    decodeOnly(b);
    double filling = 0, decoding = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        fill(a);
        const auto t1 = std::chrono::steady_clock::now();
        decodeOnly(b);
        const auto t2 = std::chrono::steady_clock::now();
        filling += std::chrono::duration<double>(t1 - t0).count();
        decoding += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = filling / decoding;
}
BENCHMARK(BM_FillOverDecode)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
