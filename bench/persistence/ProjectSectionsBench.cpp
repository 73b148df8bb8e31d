// Writing and reading the load page section with many fitted points, beside
// the same number of plain ini writes and reads as the reference.
#include "persistence/LoadPageOptionsData.h"
#include "persistence/ini/OrvikIniFile.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace lamivex;

namespace {

// The values are plain multiples of the index, so every run saves the same text: point 3 has x =
// 0.003 and y = 1.5.
TLoadPageOptionsData makeFitted(int points)
{
    TLoadPageOptionsData d;
    auto list = std::make_shared<TCListData>();
    list->setCountValue(points);
    for (int i = 0; i < points; ++i) {
        TCListItemData item;
        item.setXValue(i * 0.001);
        item.setYValue(i * 0.5);
        list->setItemValues(i, item);
    }
    d.setFittedCurveDataValues(list);
    d.setWasCurveFittedValue(true);
    return d;
}

void BM_LoadPageSectionRoundTrip(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    const TLoadPageOptionsData source = makeFitted(points);
    for (auto _ : state) {
        // A fresh ini each time, so no save lands on keys left by the previous iteration.
        auto ini = createMemoryIniFile();
        // save2Ini and loadFromIni are given no section name, so the section is chosen before
        // both.
        ini->setActiveSection("indenter");
        source.save2Ini(*ini);
        TLoadPageOptionsData loaded;
        loaded.loadFromIni(*ini);
        benchmark::DoNotOptimize(loaded.getFittedCurveDataValues()->getCountValue());
    }
    state.SetItemsProcessed(state.iterations() * points);
}

// The reference: the same number of keys written and read directly.
void BM_PlainIniKeysRoundTrip(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    // Eight keys for each point plus 90 that do not depend on the points: 10 points give 170 keys,
    // 1000 give 8090.
    const int keys = points * 8 + 90;
    // Names are built before the timed loop, so making the strings is not measured.
    std::vector<std::string> names;
    for (int i = 0; i < keys; ++i)
        names.push_back("key_" + std::to_string(i));
    for (auto _ : state) {
        auto ini = createMemoryIniFile();
        ini->setActiveSection("indenter");
        for (int i = 0; i < keys; ++i)
            ini->writeDoubleValue(names[static_cast<std::size_t>(i)], i * 0.5);
        double sum = 0;
        for (int i = 0; i < keys; ++i)
            sum += ini->readDoubleValue(names[static_cast<std::size_t>(i)], 0);
        benchmark::DoNotOptimize(sum);
    }
    // Counted in points and not in keys, so the items per second compare directly with the section
    // benchmark at the same argument.
    state.SetItemsProcessed(state.iterations() * points);
}

} // namespace

BENCHMARK(BM_LoadPageSectionRoundTrip)->Arg(10)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainIniKeysRoundTrip)->Arg(10)->Arg(1000)->Arg(10000);
