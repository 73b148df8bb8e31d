// Loading section "calculation" and preparing the result field of a
// 201 x 201 x 101 region (the loader, the input check, the field made for
// the region and its storage sized), beside the field factory's plain
// creation of the same field in the same run.
#include "data/fields/QVMixedFields.h"
#include "pages/calculation/CalcPageInputs.h"
#include "pages/calculation/CalcPageLogic.h"
#include "persistence/ini/OrvikIniFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace lamivex;

namespace {

IOrvikIniFilePtr regionSection()
{
    auto ini = createMemoryIniFile();
    ini->setData({"[calculation]", "fn=0.01", "x1=-10", "x2=10", "xn=201", "y1=-10", "y2=10", "yn=201",
                  "z1=0", "z2=15", "zn=101", "field_type=0"});
    return ini;
}

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

static void BM_PrepareOverPlainCreation(benchmark::State& state)
{
    auto ini = regionSection();
    const TRegionInputs region{-10, 10, -10, 10, 0, 15, 201, 201, 101};
    double bestPage = 1e300;
    double bestPlain = 1e300;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        {
            TCalcPageInputs page;
            page.loadInputs(*ini);
            TCalcPageLogicForm logic;
            logic.ReadInput(page, TReadInputContext{}, 0);
            benchmark::DoNotOptimize(logic.currentField()->initField(0));
        }
        bestPage = std::min(bestPage, msSince(t0));
        t0 = std::chrono::steady_clock::now();
        {
            auto field = TQVFieldFactory::createField(0);
            field->init(region);
            benchmark::DoNotOptimize(field->initField(0));
        }
        bestPlain = std::min(bestPlain, msSince(t0));
    }
    state.counters["page_ms"] = bestPage;
    state.counters["plain_ms"] = bestPlain;
    state.counters["ratio"] = bestPage / bestPlain; // target: at most 1.2
}
BENCHMARK(BM_PrepareOverPlainCreation)->Unit(benchmark::kMillisecond)->Iterations(5);
