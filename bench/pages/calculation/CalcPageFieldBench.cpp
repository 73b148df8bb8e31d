// Loading section "calculation" and preparing the result field of a
// 201 x 201 x 101 region (the loader, the input check, the field made for
// the region and its storage sized), beside a plain reference doing the
// same work in the same run: it reads every key the loader reads with the
// typed readers of the same ini, makes the texts the region's edits show,
// checks the region's numbers and has the field factory create the field
// and size its storage. The section is the one the page writes into a
// project, every key present.
#include "core/base/NumberText.h"
#include "data/fields/QVMixedFields.h"
#include "pages/calculation/CalcPageInputs.h"
#include "pages/calculation/CalcPageLogic.h"
#include "pages/calculation/FieldInput.h"
#include "persistence/ini/OrvikIniFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

using namespace lamivex;

namespace {

// The section as the page writes it into a project: every key present.
IOrvikIniFilePtr regionSection()
{
    TCalcPageInputs written;
    written.forces[fiNormal] = {"0.01", 1};
    written.regionLogic().setValuesInMicroMeter({-10, 10, -10, 10, 0, 15, 201, 201, 101});
    auto ini = createMemoryIniFile();
    written.saveInputs(*ini, TCalcSaveContext{});
    return ini;
}

// The keys of section "calculation" the loader reads, beside the region.
constexpr const char* kTextKeys[] = {"fn", "tx", "ty", "fr", "mt", "uend"};
constexpr const char* kIntegerKeys[] = {
    "funit",         "latxunit",      "latyunit", "rotunit",    "mtunit",   "tx_ratio_unit", "ty_ratio_unit",
    "fr_ratio_unit", "mt_ratio_unit", "acc",      "field_type", "priority", "lengthunit"};
constexpr const char* kDoubleKeys[] = {
    "beta", "tx_ratio_percent", "ty_ratio_percent", "fr_ratio_percent", "mt_ratio_percent", "fac"};
constexpr const char* kBooleanKeys[] = {"useDefects", "use_standard", "tx_isratio",
                                        "ty_isratio", "fr_isratio",   "mt_isratio"};

// The reference: the same reads, the same field, nothing of the page.
double plainLoadAndCreate(IOrvikIniFile& aIni)
{
    aIni.setActiveSection("calculation");
    double sum = 0;
    for (const char* key : kTextKeys)
        sum += static_cast<double>(aIni.readStringValue(key, "0").size());
    for (const char* key : kIntegerKeys)
        sum += aIni.readIntegerValue(key, 0);
    for (const char* key : kDoubleKeys)
        sum += aIni.readDoubleValue(key, 0);
    for (const char* key : kBooleanKeys)
        sum += aIni.readBooleanValue(key, false) ? 1 : 0;
    TRegionInputs r;
    r.x1 = aIni.readDoubleValue("x1", 0);
    r.x2 = aIni.readDoubleValue("x2", 0);
    r.xn = aIni.readIntegerValue("xn", 1);
    r.y1 = aIni.readDoubleValue("y1", 0);
    r.y2 = aIni.readDoubleValue("y2", 0);
    r.yn = aIni.readIntegerValue("yn", 1);
    r.z1 = aIni.readDoubleValue("z1", 0);
    r.z2 = aIni.readDoubleValue("z2", 0);
    r.zn = aIni.readIntegerValue("zn", 1);
    // The region as its edits show it.
    std::array<std::string, 9> shown;
    const double coordinates[] = {r.x1, r.x2, r.y1, r.y2, r.z1, r.z2};
    for (int i = 0; i < 6; ++i)
        shown[i] = formatFloatGeneral(coordinates[i], 15);
    const std::int32_t counts[] = {r.xn, r.yn, r.zn};
    for (int i = 0; i < 3; ++i)
        shown[6 + i] = std::to_string(counts[i]);
    for (const std::string& t : shown)
        sum += static_cast<double>(t.size());
    if (!(r.x1 <= r.x2 && r.y1 <= r.y2 && r.z1 <= r.z2) || !regionFitsCalculationField(r.xn, r.yn, r.zn))
        return sum;
    auto field = TQVFieldFactory::createField(0);
    field->init(r);
    return sum + field->initField(0);
}

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

static void BM_PrepareOverPlainCreation(benchmark::State& state)
{
    auto ini = regionSection();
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
        benchmark::DoNotOptimize(plainLoadAndCreate(*ini));
        bestPlain = std::min(bestPlain, msSince(t0));
    }
    state.counters["page_ms"] = bestPage;
    state.counters["plain_ms"] = bestPlain;
    state.counters["ratio"] = bestPage / bestPlain; // target: at most 1.2
}
BENCHMARK(BM_PrepareOverPlainCreation)->Unit(benchmark::kMillisecond)->Iterations(3000);
