// Adding and replotting 50 lines of 2,000 points through our line graph,
// beside QCustomPlot doing the same with plain QCPGraph::setData.

#include "../../QtBenchMain.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

// Compares building and painting a plot of 50 sine curves through the line graph class with the
// same work done directly on QCustomPlot. Each iteration makes a new widget, so its construction
// and destruction are timed as well. Both sides use the same size and the same curve function, and
// report 100,000 points per iteration.
constexpr int kLines = 50;
constexpr int kPoints = 2000;

double yOf(int line, int i)
{
    return std::sin(i * 0.01 + line * 0.1) * (1 + line * 0.05);
}

void BM_LineGraphAddAndReplot(benchmark::State& state)
{
    for (auto _ : state) {
        lamivex::TQCPLineGraph graph;
        graph.setGraphPosition(0, 0, 560, 417);
        for (int l = 0; l < kLines; ++l) {
            const int idx = graph.addLine(true);
            graph.lockLine(idx);
            for (int i = 0; i < kPoints; ++i)
                graph.addXYValues(idx, i * 0.001, yOf(l, i));
            graph.unLockLine(idx);
        }
        graph.replotNow();
        benchmark::DoNotOptimize(graph.getLeftAxisMaxValue());
    }
    state.SetItemsProcessed(state.iterations() * kLines * kPoints);
}
BENCHMARK(BM_LineGraphAddAndReplot)->Unit(benchmark::kMillisecond);

void BM_QCustomPlotSetDataAndReplot(benchmark::State& state)
{
    for (auto _ : state) {
        QCustomPlot plot;
        plot.setGeometry(0, 0, 560, 417);
        for (int l = 0; l < kLines; ++l) {
            QVector<double> x(kPoints), y(kPoints);
            for (int i = 0; i < kPoints; ++i) {
                x[i] = i * 0.001;
                y[i] = yOf(l, i);
            }
            // The look of a new line of ours: black line, blue circles
            // with a black border.
            QCPGraph* g = plot.addGraph();
            g->setAntialiased(false);
            g->setPen(QPen(Qt::black, 1));
            g->setScatterStyle(
                QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::black, 1), QBrush(Qt::blue), 5));
            // The last argument tells QCustomPlot the keys are already sorted, which holds because
            // x grows with i; it then skips its own sort.
            g->setData(x, y, true);
        }
        // New data does not move the axes by itself, so they are fitted before the paint.
        plot.rescaleAxes();
        plot.replot(QCustomPlot::rpImmediateRefresh);
        benchmark::DoNotOptimize(plot.yAxis->range().upper);
    }
    state.SetItemsProcessed(state.iterations() * kLines * kPoints);
}
BENCHMARK(BM_QCustomPlotSetDataAndReplot)->Unit(benchmark::kMillisecond);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
