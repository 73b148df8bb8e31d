// Rebuilding the multi-data view with 500 measurements and error bars (the
// logic's lines, averages and selections, the pooled chart and its replot),
// beside QCustomPlot given the same points as one graph with error bars.

#include "../../../QtBenchMain.h"
#include "modules/modulus/qt/MultiDataView.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <cmath>
#include <cstdlib>

namespace {

// Times two ways of drawing the same 500 points with error bars. Both benchmarks take their
// numbers from the one set held by data() and create their widget before the timed loop. Each
// iteration then hands over the complete data again and replots, so it measures a full rebuild and
// not an incremental update.
constexpr int kPoints = 500;

struct TData {
    // rel holds errors as fractions of the value, between 0.02 and 0.04, not absolute lengths.
    std::vector<double> x, y, rel;
    TData()
    {
        for (int i = 0; i < kPoints; ++i) {
            x.push_back(0.1 + 0.002 * i);
            y.push_back(12 - 4 * x.back() + 0.3 * std::sin(i * 0.7));
            rel.push_back(0.03 + 0.01 * std::cos(i * 0.3));
        }
    }
};

const TData& data()
{
    static const TData d;
    return d;
}

// Builds a new container on every call. The rebuild loop calls it four times per iteration, so
// 2,000 addValue calls are part of the measured time.
lamivex::IDataContainerPtr series(const std::vector<double>& aValues)
{
    auto c = lamivex::createDataContainer(lamivex::createDimensionlessDataUnit());
    for (double v : aValues)
        c->addValue(v);
    return c;
}

void BM_RebuildMultiDataView(benchmark::State& state)
{
    lamivex::TMultiDataView view;
    view.resize(820, 620);
    view.setAverageFunction(std::make_shared<lamivex::TAverageFunctionLinearRegress>(),
                            std::make_shared<lamivex::TAverageFunctionLinearRegress>());
    view.errorBarsBox()->setChecked(true);
    std::vector<std::string> names;
    for (int i = 0; i < kPoints; ++i)
        names.push_back("m" + std::to_string(i + 1));
    for (auto _ : state) {
        view.setData(series(data().x), series(data().y), names);
        view.updateErrorData(series(data().rel), series(data().rel));
        // The immediate refresh repaints inside the call, as no event loop runs between iterations
        // to do it later.
        view.plot()->replot(QCustomPlot::rpImmediateRefresh);
        benchmark::DoNotOptimize(view.plot()->yAxis->range().upper);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_RebuildMultiDataView)->Unit(benchmark::kMillisecond);

void BM_QCustomPlotGraphWithErrorBars(benchmark::State& state)
{
    QCustomPlot plot;
    plot.setGeometry(0, 0, 574, 580);
    for (auto _ : state) {
        // Deletes the graph and both error bar sets of the previous iteration; without it three
        // plottables would pile up per round.
        plot.clearPlottables();
        QVector<double> x(kPoints), y(kPoints), ex(kPoints), ey(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            x[i] = data().x[static_cast<std::size_t>(i)];
            y[i] = data().y[static_cast<std::size_t>(i)];
            // QCPErrorBars takes absolute errors, so the fractions are scaled here: at i = 0, x =
            // 0.1 and rel = 0.04 give 0.004, and y = 11.6 gives 0.464.
            ex[i] = x[i] * data().rel[static_cast<std::size_t>(i)];
            ey[i] = y[i] * data().rel[static_cast<std::size_t>(i)];
        }
        QCPGraph* g = plot.addGraph();
        g->setLineStyle(QCPGraph::lsNone);
        g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(200, 40, 40), 5));
        g->setData(x, y);
        for (auto [type, err] :
             {std::pair{QCPErrorBars::etKeyError, &ex}, std::pair{QCPErrorBars::etValueError, &ey}}) {
            // The plot owns the bars through their axes, so nothing deletes them here. Errors are
            // matched to the graph's points by index, which holds because x is already ascending.
            auto* bars = new QCPErrorBars(plot.xAxis, plot.yAxis);
            bars->setDataPlottable(g);
            bars->setErrorType(type);
            bars->setData(*err);
        }
        plot.rescaleAxes();
        plot.replot(QCustomPlot::rpImmediateRefresh);
        benchmark::DoNotOptimize(plot.yAxis->range().upper);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_QCustomPlotGraphWithErrorBars)->Unit(benchmark::kMillisecond);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
