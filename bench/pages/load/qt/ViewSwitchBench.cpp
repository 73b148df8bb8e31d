// Switching the load page's view box on a measured curve of 10^5 points,
// up to the finished replot of its graph, beside QCustomPlot given the same
// three lines with plain setData and a replot. Both are on screen, and each
// step runs what it left in the event queue (a queued replot), so a step
// ends where the user's action ends.

#include "../../../QtBenchMain.h"
#include "pages/load/qt/Indenter.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kPoints = 100000;

double smallest(const std::vector<double>& aValues)
{
    // With repetitions the library passes one value for each, and 12, 10 and 11 ms give 10. The
    // list must not be empty, since the end iterator would then be dereferenced.
    return *std::min_element(aValues.begin(), aValues.end());
}

// Delivers what is already posted and then handles the other waiting events, so repaints and
// queued replots finish before the caller goes on. Called inside a loop, it puts that work into
// the measured time.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Every call returns a curve of its own, so no benchmark sees data changed by another.
std::shared_ptr<lamivex::TQVLoadDepthTimeCurve> measuredCurve()
{
    auto c = std::make_shared<lamivex::TQVLoadDepthTimeCurve>();
    lamivex::ExtNArray load(kPoints), depth(kPoints), time(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double t = static_cast<double>(i) / kPoints;
        // At i = 90000, t is 0.9 and up 0.2, which gives a load near 0.4, a depth of 89.4 + 16 =
        // 105.4 and a time of 54.
        const double up = t < 0.5 ? 2 * t : 2 - 2 * t;
        load[static_cast<std::size_t>(i)] = 10 * up * up + 0.01 * std::sin(i * 0.37);
        depth[static_cast<std::size_t>(i)] = 200 * std::sqrt(up) + (t < 0.5 ? 0 : 40 * (t - 0.5));
        time[static_cast<std::size_t>(i)] = 60 * t;
    }
    c->setCurveValues(load, depth, time, -3, -3, 0);
    return c;
}

void BM_ViewBoxSwitch(benchmark::State& state)
{
    lamivex::TIndenter form(lamivex::createDesignControl(), lamivex::TLoadPageEnvironment{});
    form.createPage();
    form.setDesignControl();
    form.resize(1000, 588);
    form.page()->logic().measuredCurve().setCurve(measuredCurve());
    // A hidden widget is not painted, so the form is shown first. The settle after the fill works
    // off the events of showing and the first drawing, which would otherwise be charged to the
    // first pass.
    form.show();
    form.fillInputGraph();
    settle();
    // Taken after the setup, so that the replots of the first fill are left out of the counter at
    // the end.
    const int replots = form.inputGraph()->replotCount();
    int view = 0;
    for (auto _ : state) {
        // Runs 1, 2, 0, 1 and so on, so every pass asks for another view than the one before.
        view = (view + 1) % 3;
        form.viewComboBox()->setCurrentIndex(view);
        // Qt emits activated only when a user picks an entry, not from setCurrentIndex. Sending it
        // by hand makes the pass follow the path of a real choice, index first and signal second.
        emit form.viewComboBox()->activated(view);
        settle();
        benchmark::DoNotOptimize(form.inputGraph()->getLeftAxisMaxValue());
    }
    state.SetItemsProcessed(state.iterations() * 3 * kPoints);
    // The plot's size, to set beside the reference's 627 x 313.
    state.counters["width"] = form.inputGraph()->getGraphWidth();
    state.counters["height"] = form.inputGraph()->getGraphHeight();
    // kAvgIterations divides the difference by the number of passes: 40 replots in 20 passes are
    // reported as 2, meaning two full redraws for each switch.
    state.counters["replots"] =
        benchmark::Counter(form.inputGraph()->replotCount() - replots, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ViewBoxSwitch)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", smallest);

void BM_QCustomPlotSetDataAndReplot(benchmark::State& state)
{
    const auto curve = measuredCurve();
    // Extracted once ahead of the loop, in the order load-depth, load-time, depth-time. The index
    // i below relies on that order.
    const lamivex::GraphPointArray lines[] = {curve->getCompleteLoadDepthCurve(),
                                              curve->getCompleteLoadTimeCurve(),
                                              curve->getCompleteDepthTimeCurve()};
    QCustomPlot plot;
    plot.setGeometry(0, 0, 627, 313);
    plot.show();
    settle();
    for (int i = 0; i < 3; ++i) {
        QCPGraph* g = plot.addGraph();
        g->setAntialiased(false);
        g->setPen(QPen(Qt::black, 1));
        // As the page draws a curve of more than 500 points: the line alone.
        g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    }
    int view = 0;
    for (auto _ : state) {
        view = (view + 1) % 3;
        for (int i = 0; i < 3; ++i) {
            const lamivex::GraphPointArray& line = lines[i];
            QVector<double> x(static_cast<qsizetype>(line.size())), y(static_cast<qsizetype>(line.size()));
            for (std::size_t k = 0; k < line.size(); ++k) {
                x[static_cast<qsizetype>(k)] = line[k].x;
                y[static_cast<qsizetype>(k)] = line[k].y;
            }
            plot.graph(i)->setData(x, y, true);
            // All three graphs get their data in each pass but only one is shown. With view at 1
            // that is the load-time line.
            plot.graph(i)->setVisible(i == view);
        }
        // The true limits the fit to visible plottables, so visibility has to be set first.
        // Otherwise depths up to 200 would stretch an axis that shows times up to 60.
        plot.rescaleAxes(true);
        plot.replot(QCustomPlot::rpImmediateRefresh);
        settle();
        benchmark::DoNotOptimize(plot.yAxis->range().upper);
    }
    state.SetItemsProcessed(state.iterations() * 3 * kPoints);
}
BENCHMARK(BM_QCustomPlotSetDataAndReplot)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", smallest);

// The same with the load-depth line (depth goes back on unloading) as an
// ordered QCPCurve, as it must be drawn to keep its shape.
void BM_QCustomPlotOrderedCurveAndReplot(benchmark::State& state)
{
    const auto curve = measuredCurve();
    const lamivex::GraphPointArray lines[] = {curve->getCompleteLoadDepthCurve(),
                                              curve->getCompleteLoadTimeCurve(),
                                              curve->getCompleteDepthTimeCurve()};
    QCustomPlot plot;
    plot.setGeometry(0, 0, 627, 313);
    plot.show();
    settle();
    // Owned by the plot from here on, through the axes given to the constructor, and freed with
    // it.
    auto* loadDepth = new QCPCurve(plot.xAxis, plot.yAxis);
    loadDepth->setAntialiased(false);
    loadDepth->setPen(QPen(Qt::black, 1));
    // Braces are evaluated from left to right, so the load-time graph is added before the
    // depth-time one, matching the order of lines.
    QCPAbstractPlottable* plottables[3] = {loadDepth, plot.addGraph(), plot.addGraph()};
    int view = 0;
    for (auto _ : state) {
        view = (view + 1) % 3;
        for (int i = 0; i < 3; ++i) {
            const lamivex::GraphPointArray& line = lines[i];
            QVector<double> x(static_cast<qsizetype>(line.size())), y(static_cast<qsizetype>(line.size()));
            for (std::size_t k = 0; k < line.size(); ++k) {
                x[static_cast<qsizetype>(k)] = line[k].x;
                y[static_cast<qsizetype>(k)] = line[k].y;
            }
            // A QCPCurve is not counted among the plot's graphs, so graph numbers lag by one: i =
            // 1 fills graph 0 and i = 2 fills graph 1. The curve takes no sorted flag, because its
            // points are joined by index.
            if (i == 0)
                loadDepth->setData(x, y);
            else
                plot.graph(i - 1)->setData(x, y, true);
            plottables[i]->setVisible(i == view);
        }
        plot.rescaleAxes(true);
        plot.replot(QCustomPlot::rpImmediateRefresh);
        settle();
        benchmark::DoNotOptimize(plot.yAxis->range().upper);
    }
    state.SetItemsProcessed(state.iterations() * 3 * kPoints);
}
BENCHMARK(BM_QCustomPlotOrderedCurveAndReplot)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", smallest);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
