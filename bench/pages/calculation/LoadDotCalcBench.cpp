// The surface stress map of the region preview (161 x 81 points) for 1, 10,
// 100 and 1000 load dots, beside a plain loop over the same dots and points
// that evaluates only the Hertz profile sqrt(a^2 - r^2), in the same run.
#include "pages/calculation/LoadDotCalc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

using namespace lamivex;

namespace {

// Lays the dots out in rows of 37, with at most 29 rows before positions repeat. That gives 37 *
// 29 = 1073 different places, enough for the largest run of 1000. For k = 40 the column is 3 and
// the row 1, so x is about -3.35 and y about -3.72. The benchmark below evaluates these dots twice
// per round, with the map calculation and with the plain loop, over the same region from -5 to 5.
std::vector<TIndenterRecord> dotsOnAGrid(int aCount)
{
    std::vector<TIndenterRecord> dots;
    for (int k = 0; k < aCount; ++k) {
        TIndenterRecord d;
        d.x = -4 + 8.0 * (k % 37) / 37;
        d.y = -4 + 8.0 * (k / 37 % 29) / 29;
        d.a = 1.5;
        d.f = 0.01;
        d.mt = 0.001;
        d.mta = 30;
        dots.push_back(d);
    }
    return dots;
}

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

static void BM_LoadDotMapOverHertzProfile(benchmark::State& state)
{
    const std::vector<TIndenterRecord> dots = dotsOnAGrid(static_cast<int>(state.range(0)));
    TLoadDotData data;
    data.lXStart = data.lYStart = -5;
    data.lXEnd = data.lYEnd = 5;
    // Steps are intervals, so 160 by 80 of them give the 161 by 81 points of the plain loop.
    data.xsteps = 160;
    data.ysteps = 80;
    std::vector<double> plain(161 * 81);
    // Larger than any real time, so the first round replaces it. The smallest time is kept because
    // disturbances from outside only make a round slower.
    double bestMap = 1e300;
    double bestPlain = 1e300;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        TLoadDotCalc calc(0, 0, data, dots);
        calc.execute(ldsNormalZ);
        benchmark::DoNotOptimize(data.values.data());
        bestMap = std::min(bestMap, msSince(t0));
        t0 = std::chrono::steady_clock::now();
        for (int i = 0; i <= 160; ++i) {
            const double x = -5 + i * 10.0 / 160;
            for (int j = 0; j <= 80; ++j) {
                const double y = -5 + j * 10.0 / 80;
                double v = 0;
                for (const TIndenterRecord& d : dots) {
                    const double dx = x - d.x, dy = y - d.y;
                    // Positive only inside the dot's radius; the test below skips the other points
                    // and keeps the root from getting a negative argument.
                    const double inside = d.a * d.a - dx * dx - dy * dy;
                    if (inside > 0)
                        v += std::sqrt(inside);
                }
                // Each i owns a run of 81 values. The last point, i = 160 and j = 80, lands on
                // 13040, the final index of the 13041 values.
                plain[static_cast<std::size_t>(i) * 81 + static_cast<std::size_t>(j)] = v;
            }
        }
        benchmark::DoNotOptimize(plain.data());
        bestPlain = std::min(bestPlain, msSince(t0));
    }
    state.counters["map_ms"] = bestMap;
    state.counters["plain_ms"] = bestPlain;
    state.counters["ratio"] = bestMap / bestPlain; // target: at most 4
}
BENCHMARK(BM_LoadDotMapOverHertzProfile)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
