// Cross sections of a 200 x 200 plane: along the deformed grid lines through
// the clicked cell (cell search plus both curves) and along a pixel row and
// column of the deformed body, beside the regular section of the same plane
// (one curve point per grid column and row), all at a 800 x 600 picture.

#include "data/fields/QVField.h"
#include "views/fieldplot/CrossSections.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace lamivex;

constexpr int kN = 200, kWidth = 800, kHeight = 600;

const TQVField& plane()
{
    static const std::unique_ptr<TQVField> field = [] {
        auto f = std::make_unique<TQVField>();
        f->init(makeRegionInputs(-10, 10, 0, 0, 0, 20, kN, 1, kN));
        f->initField(0);
        for (int i = 1; i <= kN; ++i)
            for (int k = 1; k <= kN; ++k)
                f->setValue(i, 1, k, 0, 10, std::sin(i * 0.05) * std::cos(k * 0.03));
        return f;
    }();
    return *field;
}

// A gently sagging body: rows bend down towards the middle.
const TDeformedSectionGrid& grid()
{
    static const TDeformedSectionGrid g = [] {
        TDeformedSectionGrid d;
        d.resize(kN, kN);
        for (int i = 0; i < kN; ++i)
            for (int j = 0; j < kN; ++j) {
                const double sag = 0.5 * std::exp(-std::pow((i - kN / 2) / 40.0, 2)) * (1 - j / double(kN));
                const double x = i * 0.1, y = j * 0.1 + sag;
                d.at(i, j) = {x, y, std::sin(i * 0.05) * std::cos(j * 0.03),
                              static_cast<int>(std::lround(x / 19.9 * (kWidth - 1))),
                              static_cast<int>(std::lround(y / 20.4 * (kHeight - 1)))};
            }
        return d;
    }();
    return g;
}

TCrossSectionInput input(bool aDeformed, bool aCrossDef)
{
    TCrossSectionInput in;
    in.field = &plane();
    in.plane = TPlaneKind::xz;
    in.imageWidth = kWidth;
    in.imageHeight = kHeight;
    in.exponents = computeAxisExponents(plane(), TPlaneKind::xz, 0);
    in.deformed = aDeformed;
    in.crossDef = aCrossDef;
    in.grid = &grid();
    return in;
}

void run(benchmark::State& state, bool aDeformed, bool aCrossDef)
{
    const TCrossSectionInput in = input(aDeformed, aCrossDef);
    TCrossSectionLogic logic;
    for (auto _ : state) {
        const TCrossSectionResult r =
            logic.updateCrossSections(in, 0, kWidth * 3 / 4, kHeight * 3 / 4, false);
        benchmark::DoNotOptimize(r.upper.data());
        benchmark::DoNotOptimize(r.lower.data());
    }
}

void BM_CrossSectionRegular(benchmark::State& state)
{
    run(state, false, false);
}
BENCHMARK(BM_CrossSectionRegular)->Unit(benchmark::kMicrosecond);

void BM_CrossSectionDeformedGridLines(benchmark::State& state)
{
    run(state, true, true);
}
BENCHMARK(BM_CrossSectionDeformedGridLines)->Unit(benchmark::kMicrosecond);

void BM_CrossSectionDeformedPixelRow(benchmark::State& state)
{
    run(state, true, false);
}
BENCHMARK(BM_CrossSectionDeformedPixelRow)->Unit(benchmark::kMicrosecond);

} // namespace
