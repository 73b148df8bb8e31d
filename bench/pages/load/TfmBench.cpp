// The load transform of the coated half-space, 10^6 wave numbers u in
// [0, 100] for a Hertzian load on a = 1, beside the same transform from the
// library's Bessel function of order 3/2 (the order the closed form of that
// load is made of) at the same arguments:
// u int_0^a sqrt(a^2 - r^2) J0(u r) r dr / F = sqrt(pi / 2) b^1.5 J_1.5(b) / (u^2 F).
#include "pages/load/CoreCalculation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kCount = 1000000;
constexpr double kA = 1.0;

const std::vector<double>& waveNumbers()
{
    static const std::vector<double> u = [] {
        std::vector<double> v(kCount);
        for (int i = 0; i < kCount; ++i)
            v[static_cast<std::size_t>(i)] = 100.0 * i / (kCount - 1);
        return v;
    }();
    return u;
}

double closedForm()
{
    const lamivex::TQVCoreCalculation calc;
    double sum = 0;
    for (double u : waveNumbers())
        sum += calc.FunnyIndenterCoated_Tfm(u, kA, 1.0, 0.0, 0.0, 0.0);
    return sum;
}

double libraryBessel()
{
    const double force = 2.0 * std::numbers::pi * kA * kA * kA / 3.0;
    double sum = 0;
    for (double u : waveNumbers()) {
        if (u == 0.0)
            continue;
        const double b = kA * u;
        sum += std::sqrt(std::numbers::pi / 2.0) * std::pow(b, 1.5) * std::cyl_bessel_j(1.5, b) /
               (u * u * force);
    }
    return sum;
}

void BM_Tfm(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(closedForm());
}
BENCHMARK(BM_Tfm)->Unit(benchmark::kMillisecond);

void BM_CylBesselJ(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(libraryBessel());
}
BENCHMARK(BM_CylBesselJ)->Unit(benchmark::kMillisecond);

// Both in turn; tfm_over_bessel is the time ratio (target at most 1.0), and
// relative_difference compares the two sums.
void BM_TfmOverBesselRatio(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    double tfm = 0, bessel = 0, a = 0, b = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        a = closedForm();
        const auto t1 = clock::now();
        b = libraryBessel();
        const auto t2 = clock::now();
        benchmark::DoNotOptimize(a + b);
        tfm += std::chrono::duration<double>(t1 - t0).count();
        bessel += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["tfm_over_bessel"] = bessel > 0 ? tfm / bessel : 0;
    state.counters["relative_difference"] = std::fabs(a - b) / std::fabs(b);
}
BENCHMARK(BM_TfmOverBesselRatio)->Unit(benchmark::kMillisecond);

} // namespace
