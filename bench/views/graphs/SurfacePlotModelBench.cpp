// The surface model on 100 lines x 100 points (9,801 patches): a full
// build with colours, sort and projection, and one turn (sort and
// projection only).

#include "views/graphs/SurfacePlotModel.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace lamivex;

// Times the surface model without any widget: one benchmark builds it from nothing in each
// iteration, the other builds it once and then only changes the angle. Both fill it with the same
// wave, used as height and as colour value, and prepareDrawing does the work after the lines or
// the angle have been set.
void fill(TSurfacePlotModel& m, int lines, int points)
{
    for (int j = 0; j < lines; ++j) {
        auto line = std::make_unique<TGraphLine>(points);
        line->StartPoint = {0, float(j), 0};
        line->StopPoint = {float(points - 1), float(j), 0};
        for (int i = 0; i < points; ++i) {
            const float v = std::sin(i * 0.1f) * std::cos(j * 0.1f);
            line->SetVal(i, v);
            line->SetColorValue(i, v);
        }
        m.AddLine(std::move(line));
    }
}

void BM_BuildAll(benchmark::State& state)
{
    for (auto _ : state) {
        TSurfacePlotModel m;
        m.setSize(600, 500);
        fill(m, 100, 100);
        m.prepareDrawing();
        benchmark::DoNotOptimize(m.getTrapezeCount());
    }
}
BENCHMARK(BM_BuildAll)->Unit(benchmark::kMillisecond);

void BM_Turn(benchmark::State& state)
{
    TSurfacePlotModel m;
    m.setSize(600, 500);
    fill(m, 100, 100);
    m.prepareDrawing();
    int theta = 0;
    for (auto _ : state) {
        // The angle runs from 0 to 359 and starts over, so after the first pass each iteration
        // asks for a different angle than the one before.
        m.setTheta(theta++ % 360);
        m.prepareDrawing();
        benchmark::DoNotOptimize(m.trapezes().front().Pixs[0]);
    }
}
BENCHMARK(BM_Turn)->Unit(benchmark::kMillisecond);

} // namespace
