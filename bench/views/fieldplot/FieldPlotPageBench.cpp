// Switching the shown component on a 201 x 101 plane: the page's redraw end
// to end (offscreen) beside the plain render of the same plane into a
// picture of the plot's size; also over a plane with displacements.

#include "../../QtBenchMain.h"
#include "HertzPlane.h"
#include "data/fields/QVField.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>

#include <memory>

namespace {

using namespace lamivex;

// The plane's von Mises stress and component 1; a displaced plane also
// holds the x and z displacements, so that the page draws its body moved.
std::unique_ptr<TQVField> makeHertzPlane(bool aDisplaced)
{
    return aDisplaced ? bench::makeHertzPlane(201, 101, {1, 10, 14, 16})
                      : bench::makeHertzPlane(201, 101, {1, 10});
}

GraphComplete* makePage(TQVField& aField)
{
    auto* g = new GraphComplete;
    g->resize(960, 638);
    g->show();
    g->setStressField(&aField);
    g->enableXYZButtons();
    g->fillConfig();
    return g;
}

GraphComplete& page()
{
    static const std::unique_ptr<TQVField> field = makeHertzPlane(false);
    static GraphComplete* p = makePage(*field);
    return *p;
}

GraphComplete& displacedPage()
{
    static const std::unique_ptr<TQVField> field = makeHertzPlane(true);
    static GraphComplete* p = makePage(*field);
    return *p;
}

void BM_PageSwitchComponent(benchmark::State& state)
{
    GraphComplete& g = page();
    int i = 0;
    for (auto _ : state) {
        g.changeFieldValue(i % 2 == 0 ? 0 : 9);
        benchmark::DoNotOptimize(g.plotView()->picture().constBits());
        ++i;
    }
}
BENCHMARK(BM_PageSwitchComponent)->Unit(benchmark::kMillisecond);

void BM_DisplacedPageSwitchComponent(benchmark::State& state)
{
    GraphComplete& g = displacedPage();
    int i = 0;
    for (auto _ : state) {
        g.changeFieldValue(i % 2 == 0 ? 0 : 9);
        benchmark::DoNotOptimize(g.plotView()->picture().constBits());
        ++i;
    }
}
BENCHMARK(BM_DisplacedPageSwitchComponent)->Unit(benchmark::kMillisecond);

void BM_PlainRenderOfThePlotSize(benchmark::State& state)
{
    GraphComplete& g = page();
    TFieldPlotState s = g.logic().plotState();
    s.projectIniFileName.clear();
    const QSize size = g.plotView()->size();
    int i = 0;
    for (auto _ : state) {
        s.component = i % 2 == 0 ? 1 : 10;
        benchmark::DoNotOptimize(renderFieldPlot(s, size));
        ++i;
    }
}
BENCHMARK(BM_PlainRenderOfThePlotSize)->Unit(benchmark::kMillisecond);

// Both in turn, 20 switches each; ratio is the page's time over the plain
// render's.
void switchOverPlainRender(benchmark::State& state, GraphComplete& g)
{
    TFieldPlotState s = g.logic().plotState();
    s.projectIniFileName.clear();
    const QSize size = g.plotView()->size();
    double pageSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i) {
            g.changeFieldValue(i % 2 == 0 ? 0 : 9);
            benchmark::DoNotOptimize(g.plotView()->picture().constBits());
        }
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i) {
            s.component = i % 2 == 0 ? 1 : 10;
            benchmark::DoNotOptimize(renderFieldPlot(s, size));
        }
        const auto t2 = std::chrono::steady_clock::now();
        pageSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = pageSeconds / plainSeconds;
}

void BM_SwitchOverPlainRender(benchmark::State& state)
{
    switchOverPlainRender(state, page());
}
BENCHMARK(BM_SwitchOverPlainRender)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same over a displaced plane: the page's deformed body has moved
// cells, each drawn as a polygon.
void BM_DisplacedSwitchOverPlainRender(benchmark::State& state)
{
    switchOverPlainRender(state, displacedPage());
}
BENCHMARK(BM_DisplacedSwitchOverPlainRender)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
