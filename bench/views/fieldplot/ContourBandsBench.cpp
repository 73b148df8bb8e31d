// The field plot's redraw of a 201 x 101 Hertz xz plane with 30 contour
// bands of the project's contour set-up beside the same redraw without
// contours, in the same run.

#include "../../QtBenchMain.h"
#include "HertzPlane.h"
#include "data/fields/QVField.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/graphs/ContourPlotSetup.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace lamivex;

// Times redraws of one field plot with and without contour bands. A single page, built on first
// use, supplies the plot state and picture size; both kinds of redraw go through the same render
// call and differ only in the contour settings. The plane is a function static, so its address
// stays good between redraws.
const TQVField& hertzPlane()
{
    static const std::unique_ptr<TQVField> field = bench::makeHertzPlane(201, 101, {1});
    return *field;
}

struct TPlot {
    GraphComplete page;
    TContourPlotSetupLogic contours;
    TFieldPlotState state;
    QSize size;
    TPlot()
    {
        page.resize(960, 638);
        page.show();
        page.setStressField(const_cast<TQVField*>(&hertzPlane()));
        page.enableXYZButtons();
        page.fillConfig();
        contours.setCount(30);
        // Read after the page has its size, field and configuration, so that state and size are
        // those of the finished page.
        state = page.logic().plotState();
        state.projectIniFileName.clear();
        size = page.plotView()->size();
    }
    // Works on a copy of the state, so a redraw with contours leaves nothing behind for the next
    // one without. The copy points at this object's contours, which must outlive the call.
    QImage render(bool aContours)
    {
        TFieldPlotState s = state;
        s.contourPlot = aContours;
        s.contourSettings = aContours ? &contours : nullptr;
        return renderFieldPlot(s, size);
    }
};

TPlot& plot()
{
    // Built on the first call, not at start-up, because a widget needs an existing QApplication;
    // never deleted, so no widget is destroyed after the application is gone.
    static TPlot* p = new TPlot;
    return *p;
}

void BM_RedrawWith30ContourBands(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plot().render(true));
}
BENCHMARK(BM_RedrawWith30ContourBands)->Unit(benchmark::kMillisecond);

void BM_RedrawWithoutContours(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plot().render(false));
}
BENCHMARK(BM_RedrawWithoutContours)->Unit(benchmark::kMillisecond);

// Both in turn, 20 redraws each; ratio is the contour redraw's time over the
// plain one's.
void BM_ContoursOverPlain(benchmark::State& state)
{
    double contourSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i)
            benchmark::DoNotOptimize(plot().render(true));
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i)
            benchmark::DoNotOptimize(plot().render(false));
        const auto t2 = std::chrono::steady_clock::now();
        contourSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    // Sums over 5 iterations, so 100 redraws of each kind: 3 s against 2 s gives 1.5.
    state.counters["ratio"] = contourSeconds / plainSeconds;
}
BENCHMARK(BM_ContoursOverPlain)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
