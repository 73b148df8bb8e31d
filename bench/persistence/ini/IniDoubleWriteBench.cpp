// Writing the doubles of a project section: the writer's text beside the
// old way of trying 15, 16 and 17 digits with a read-back after each.
#include "core/base/NumberText.h"
#include "persistence/ini/IniNumberText.h"
#include "persistence/ini/OrvikIniFile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace lamivex;

// Values as a project holds them: typed inputs of a few digits, and
// computed results that need 16 or 17 digits.
std::vector<double> projectValues()
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> values(4096);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = i % 2 ? unit(random) * std::pow(10.0, static_cast<int>(i % 13) - 9)
                          : std::round(unit(random) * 1e4) / 100;
    return values;
}

std::string triedDigits(double value)
{
    const char separator = getDecimalSeparator();
    std::string text = formatFloatGeneral(value, 15, separator);
    if (!std::isfinite(value))
        return text;
    for (int precision = 16; precision <= 17; ++precision) {
        const double back = strToFloatDef(text, std::nan(""));
        if (std::memcmp(&back, &value, sizeof value) == 0)
            break;
        text = formatFloatGeneral(value, precision, separator);
    }
    return text;
}

void BM_IniDoubleText(benchmark::State& state)
{
    const auto values = projectValues();
    for (auto _ : state)
        for (double v : values)
            benchmark::DoNotOptimize(iniDoubleText(v));
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}
BENCHMARK(BM_IniDoubleText);

void BM_TriedDigitsText(benchmark::State& state)
{
    const auto values = projectValues();
    for (auto _ : state)
        for (double v : values)
            benchmark::DoNotOptimize(triedDigits(v));
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}
BENCHMARK(BM_TriedDigitsText);

// A save's path: every value through writeDoubleValue into one section.
void BM_WriteDoubleValues(benchmark::State& state)
{
    const auto values = projectValues();
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < values.size(); ++i)
        keys.push_back("fit_curve_point_" + std::to_string(i));
    for (auto _ : state) {
        auto ini = createMemoryIniFile();
        ini->setActiveSection("curve");
        for (std::size_t i = 0; i < values.size(); ++i)
            ini->writeDoubleValue(keys[i], values[i]);
        benchmark::DoNotOptimize(ini);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}
BENCHMARK(BM_WriteDoubleValues);

// The same save with the old text, written as a string.
void BM_WriteTriedDigitsValues(benchmark::State& state)
{
    const auto values = projectValues();
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < values.size(); ++i)
        keys.push_back("fit_curve_point_" + std::to_string(i));
    for (auto _ : state) {
        auto ini = createMemoryIniFile();
        ini->setActiveSection("curve");
        for (std::size_t i = 0; i < values.size(); ++i)
            ini->writeStringValue(keys[i], triedDigits(values[i]));
        benchmark::DoNotOptimize(ini);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}
BENCHMARK(BM_WriteTriedDigitsValues);

} // namespace
