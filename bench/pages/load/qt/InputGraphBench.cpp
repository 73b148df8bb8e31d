// Filling the load page's input graph from a measured curve of 10^5 points
// (the curve's lines and captions, then our line graph and its replot),
// beside QCustomPlot given the same three lines with plain setData.

#include "../../../QtBenchMain.h"
#include "pages/load/InputGraphs.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kPoints = 100000;

lamivex::TQVLoadDepthTimeCurve& measuredCurve()
{
    // Built on the first call and kept for the whole run. The benchmarks fetch it ahead of their
    // loops, so making the 10^5 points is not timed.
    static lamivex::TQVLoadDepthTimeCurve curve = [] {
        lamivex::TQVLoadDepthTimeCurve c;
        lamivex::ExtNArray load(kPoints), depth(kPoints), time(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            const double t = static_cast<double>(i) / kPoints;
            // At i = 50000, up is 1, which gives load 10, depth 200 and time 30. At i = 75000, up
            // is back at 0.5 with load 2.5 and depth 141.4 + 10 = 151.4, while the loading half
            // passed the same load at 141.4. Depth therefore rises and then falls, and the two
            // branches do not lie on each other. The small sine only ripples the load.
            const double up = t < 0.5 ? 2 * t : 2 - 2 * t;
            load[static_cast<std::size_t>(i)] = 10 * up * up + 0.01 * std::sin(i * 0.37);
            depth[static_cast<std::size_t>(i)] = 200 * std::sqrt(up) + (t < 0.5 ? 0 : 40 * (t - 0.5));
            time[static_cast<std::size_t>(i)] = 60 * t;
        }
        // The exponents -3, -3 and 0 belong to load, depth and time in that order.
        c.setCurveValues(load, depth, time, -3, -3, 0);
        return c;
    }();
    return curve;
}

void BM_FillInputGraph(benchmark::State& state)
{
    const lamivex::TQVLoadDepthTimeCurve& curve = measuredCurve();
    for (auto _ : state) {
        // The graph is made inside the loop, so each pass starts without lines and its
        // construction and destruction are part of the time.
        lamivex::TQCPLineGraph graph;
        // The same 560 x 417 as the QCustomPlot benchmarks below, so that the drawing work is
        // comparable.
        graph.setGraphPosition(0, 0, 560, 417);
        const lamivex::TInputGraphData d = lamivex::inputGraphData(curve, true, "depth", "load");
        const lamivex::GraphPointArray* lines[] = {&d.loadDepth, &d.loadTime, &d.depthTime};
        for (const lamivex::GraphPointArray* line : lines) {
            const int idx = graph.addLine(true);
            // The index from addLine ties the lock, the points and the unlock together. All points
            // of a line go in between the pair, and the lock must be released on the same index
            // before the next line begins.
            graph.lockLine(idx);
            for (const lamivex::TGraphPoint& p : *line)
                graph.addXYValues(idx, p.x, p.y);
            graph.unLockLine(idx);
        }
        // The replot is asked for here, after the third line, so that the drawing falls inside the
        // timed pass.
        graph.replotNow();
        benchmark::DoNotOptimize(graph.getLeftAxisMaxValue());
    }
    // Three lines of 100000 points make 300000 items a pass, the same count as in the other
    // benchmarks here, so their items per second can be set side by side.
    state.SetItemsProcessed(state.iterations() * 3 * kPoints);
}
BENCHMARK(BM_FillInputGraph)->Unit(benchmark::kMillisecond);

// The curve's part alone: its lines and captions.
void BM_InputGraphData(benchmark::State& state)
{
    const lamivex::TQVLoadDepthTimeCurve& curve = measuredCurve();
    // Taking the size of one line gives DoNotOptimize a value that depends on the result. The
    // whole structure is still built and freed in each pass.
    for (auto _ : state)
        benchmark::DoNotOptimize(lamivex::inputGraphData(curve, true, "depth", "load").loadDepth.size());
    state.SetItemsProcessed(state.iterations() * 3 * kPoints);
}
BENCHMARK(BM_InputGraphData)->Unit(benchmark::kMillisecond);

void BM_QCustomPlotSetDataAndReplot(benchmark::State& state)
{
    const lamivex::TQVLoadDepthTimeCurve& curve = measuredCurve();
    // The three lines are taken from the curve ahead of the loop, so this reference does not pay
    // for extracting them, whereas BM_FillInputGraph does so through inputGraphData in each pass.
    const lamivex::GraphPointArray ld = curve.getCompleteLoadDepthCurve();
    const lamivex::GraphPointArray lt = curve.getCompleteLoadTimeCurve();
    const lamivex::GraphPointArray dt = curve.getCompleteDepthTimeCurve();
    for (auto _ : state) {
        QCustomPlot plot;
        plot.setGeometry(0, 0, 560, 417);
        for (const lamivex::GraphPointArray* line : {&ld, &lt, &dt}) {
            // QCustomPlot takes keys and values as two separate vectors, so splitting the points
            // is counted as part of handing over the data.
            QVector<double> x(static_cast<qsizetype>(line->size())), y(static_cast<qsizetype>(line->size()));
            for (std::size_t i = 0; i < line->size(); ++i) {
                x[static_cast<qsizetype>(i)] = (*line)[i].x;
                y[static_cast<qsizetype>(i)] = (*line)[i].y;
            }
            QCPGraph* g = plot.addGraph();
            g->setAntialiased(false);
            g->setPen(QPen(Qt::black, 1));
            g->setScatterStyle(
                QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::black, 1), QBrush(Qt::blue), 5));
            g->setData(x, y, true);
        }
        // A new plot starts with a small default range, so the axes must be fitted after the data
        // is set and before the replot, or most points would fall outside the drawn area.
        plot.rescaleAxes();
        plot.replot(QCustomPlot::rpImmediateRefresh);
        benchmark::DoNotOptimize(plot.yAxis->range().upper);
    }
    state.SetItemsProcessed(state.iterations() * 3 * kPoints);
}
BENCHMARK(BM_QCustomPlotSetDataAndReplot)->Unit(benchmark::kMillisecond);

// The same with the load-depth line (depth goes back on unloading) as an
// ordered QCPCurve, as it must be drawn to keep its shape.
void BM_QCustomPlotOrderedCurveAndReplot(benchmark::State& state)
{
    const lamivex::TQVLoadDepthTimeCurve& curve = measuredCurve();
    const lamivex::GraphPointArray ld = curve.getCompleteLoadDepthCurve();
    const lamivex::GraphPointArray lt = curve.getCompleteLoadTimeCurve();
    const lamivex::GraphPointArray dt = curve.getCompleteDepthTimeCurve();
    // Resizes and overwrites the caller's two vectors. They can serve one line after another
    // because setData copies the values into the plottable's own container.
    const auto split = [](const lamivex::GraphPointArray& line, QVector<double>& x, QVector<double>& y) {
        x.resize(static_cast<qsizetype>(line.size()));
        y.resize(static_cast<qsizetype>(line.size()));
        for (std::size_t i = 0; i < line.size(); ++i) {
            x[static_cast<qsizetype>(i)] = line[i].x;
            y[static_cast<qsizetype>(i)] = line[i].y;
        }
    };
    const QCPScatterStyle circles(QCPScatterStyle::ssCircle, QPen(Qt::black, 1), QBrush(Qt::blue), 5);
    for (auto _ : state) {
        QCustomPlot plot;
        plot.setGeometry(0, 0, 560, 417);
        QVector<double> x, y;
        split(ld, x, y);
        // The constructor registers the curve with the plot that owns the axes, and that plot
        // deletes it. A delete here would free it twice.
        auto* c = new QCPCurve(plot.xAxis, plot.yAxis);
        c->setAntialiased(false);
        c->setPen(QPen(Qt::black, 1));
        c->setScatterStyle(circles);
        // Without a parameter vector QCPCurve numbers the points 0, 1, 2 and so on, and joins them
        // in that order. The unloading branch thus keeps its place even though its depths run
        // backwards.
        c->setData(x, y);
        for (const lamivex::GraphPointArray* line : {&lt, &dt}) {
            split(*line, x, y);
            QCPGraph* g = plot.addGraph();
            g->setAntialiased(false);
            g->setPen(QPen(Qt::black, 1));
            g->setScatterStyle(circles);
            // The true says that the keys already rise, which spares a sort. That holds for these
            // two lines, whose keys are times.
            g->setData(x, y, true);
        }
        plot.rescaleAxes();
        plot.replot(QCustomPlot::rpImmediateRefresh);
        benchmark::DoNotOptimize(plot.yAxis->range().upper);
    }
    state.SetItemsProcessed(state.iterations() * 3 * kPoints);
}
BENCHMARK(BM_QCustomPlotOrderedCurveAndReplot)->Unit(benchmark::kMillisecond);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
