// Profile queries of the indenter shape and layer lookups of the material,
// the calls made once per grid point by field plots and calculations. The
// area-function profile walks its 1000-point table; it is measured beside
// the closed-form sphere series. calcLayerIndex is measured beside a binary
// search over the same depths.
#include "core/params/MaterialParam.h"
#include "core/params/ShapeParam.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace lamivex;

namespace {

// Lookups per pass; each benchmark multiplies its iterations by this, so the reported rate is per
// lookup, not per pass.
constexpr int kQueries = 1000;

// Evenly spaced values from 0 up to, but not including, aMax: for aMax = 3 the step is 0.003 and
// the last value 2.997.
std::vector<double> radii(double aMax)
{
    std::vector<double> r(kQueries);
    for (int i = 0; i < kQueries; ++i)
        r[static_cast<std::size_t>(i)] = aMax * i / kQueries;
    return r;
}

void BM_SphereSeriesProfile(benchmark::State& state)
{
    TShapeParam s(1);
    s.setShapeType(TShapeType::st_sphere);
    s.setRValue(10);
    s.createDiFromRforSphere();
    const auto r = radii(3);
    for (auto _ : state)
        for (double v : r)
            benchmark::DoNotOptimize(s.getShapeAtXY(v, 0.5, true));
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_SphereSeriesProfile);

void BM_AreaFunctionProfile(benchmark::State& state)
{
    TShapeParam s(1);
    s.setShapeType(TShapeType::st_areafunction);
    s.setAreaFunctionAsText("24.5*h^2+2*h");
    s.calcShapeFromAreaFunction(1);
    // Read after the shape is calculated, because the last table entry sets the range: the queries
    // stop just short of its radius.
    const auto r = radii(s.getAreaFunctionValues().back().radius);
    for (auto _ : state)
        for (double v : r)
            benchmark::DoNotOptimize(s.getShapeAtXY(v, 0.5, false));
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_AreaFunctionProfile);

TMaterialParam layeredMaterial(int aLayers)
{
    TMaterialParam m(aLayers + 1);
    m.setUsedLayers(aLayers);
    // The entered heights differ from layer to layer: 0.6, 0.7 and 0.8 for three layers.
    for (int i = 1; i <= aLayers; ++i)
        m.setEnteredHeightValue(i, 0.5 + 0.1 * i);
    return m;
}

void BM_CalcLayerIndex(benchmark::State& state)
{
    const int layers = static_cast<int>(state.range(0));
    const TMaterialParam m = layeredMaterial(layers);
    // Reaches 1.2 times the complete thickness, so about a sixth of the queries (i from 834 on)
    // lie below the whole stack and the lookup for such depths is timed as well.
    const auto z = radii(m.getCompleteThickness() * 1.2);
    for (auto _ : state)
        for (double v : z)
            benchmark::DoNotOptimize(m.calcLayerIndex(v, layers));
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_CalcLayerIndex)->Arg(3)->Arg(15);

void BM_BinarySearchReference(benchmark::State& state)
{
    const int layers = static_cast<int>(state.range(0));
    const TMaterialParam m = layeredMaterial(layers);
    const auto depths = m.getHeightValuesForUsedLayers();
    const auto z = radii(m.getCompleteThickness() * 1.2);
    // Entry 0 is left out of the search, so results start at 1. A value equal to a depth moves on
    // to the next index, and one beyond the last depth gives depths.size(). The depths must ascend
    // for the search to hold.
    for (auto _ : state)
        for (double v : z)
            benchmark::DoNotOptimize(std::upper_bound(depths.begin() + 1, depths.end(), v) - depths.begin());
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_BinarySearchReference)->Arg(3)->Arg(15);

} // namespace
