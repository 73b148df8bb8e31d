// Colouring a field plane: every grid value through the colour handler
// (scheme and contour bands) against the bare scheme function, on 200 x 200
// and 1000 x 1000 planes.

#include "persistence/NullSettings.h"
#include "views/common/ColorHandler.h"
#include "views/common/ColorSchemes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace lamivex;

// Values climb from 0 to 1 in 997 stages and start again, so the whole colour range is covered at
// both sizes.
std::vector<double> plane(int n)
{
    std::vector<double> v(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<double>(i % 997) / 996.0;
    return v;
}

class FiveBands : public TNullSetting, public IContourPlotSettings {
public:
    // Returns the lower edge of the value's band, as a fraction. 0.5 becomes 50, first reached by
    // 20 * 3, so the result is 2 / 5 = 0.4. A value on an edge belongs to the band below; negative
    // values give 0, and values above 1 fall through to 0.8.
    float getColorvalueForValue(float value) override
    {
        for (int k = 1; k <= 5; ++k)
            if (20.0f * k >= value * 100.0f)
                return (k - 1) / 5.0f;
        return 0.8f;
    }
};

void BM_SchemeFunction(benchmark::State& state)
{
    const auto values = plane(static_cast<int>(state.range(0)));
    std::vector<TColor> out(values.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < values.size(); ++i)
            out[i] = getColorForScheme(static_cast<float>(values[i]), "rainbow", nullptr);
        benchmark::DoNotOptimize(out.data());
    }
    // Counted per grid value, so the rates of the two plane sizes can be compared.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

void BM_Handler(benchmark::State& state)
{
    const auto values = plane(static_cast<int>(state.range(0)));
    std::vector<TColor> out(values.size());
    TColorHandler handler(std::make_shared<FiveBands>(), createNullUserDefinedColorSettings());
    // The second argument switches the contour bands.
    handler.setUseContourPlot(state.range(1) != 0);
    for (auto _ : state) {
        for (std::size_t i = 0; i < values.size(); ++i)
            out[i] = handler.getColorForPercentage(values[i]);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

BENCHMARK(BM_SchemeFunction)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
// The two runs at 1000 differ only in the bands, so their difference is what the bands cost.
BENCHMARK(BM_Handler)->Args({200, 0})->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

} // namespace
