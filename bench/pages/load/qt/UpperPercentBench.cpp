// Changing the upper fit percent of the load page on a measured curve of
// 10^5 points, up to the finished replot, beside QCustomPlot's setData and
// replot of one two-point line on the same plot.

#include "../../../QtBenchMain.h"
#include "pages/load/qt/CurveEvaluationView.h"
#include "pages/load/qt/Indenter.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QApplication>
#include <QSpinBox>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kPoints = 100000;

// Each call makes a new curve, so the forms of the two benchmarks do not share one.
std::shared_ptr<lamivex::TQVLoadDepthTimeCurve> measuredCurve()
{
    auto c = std::make_shared<lamivex::TQVLoadDepthTimeCurve>();
    lamivex::ExtNArray load(kPoints), depth(kPoints), time(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double t = static_cast<double>(i) / kPoints;
        // At i = 75000, up is 0.5, so load is about 2.5 and depth 141.4 + 10 = 151.4. The load
        // peaks near 10 at half time.
        const double up = t < 0.5 ? 2 * t : 2 - 2 * t;
        load[static_cast<std::size_t>(i)] = 10 * up * up + 0.01 * std::sin(i * 0.37);
        depth[static_cast<std::size_t>(i)] = 200 * std::sqrt(up) + (t < 0.5 ? 0 : 40 * (t - 0.5));
        time[static_cast<std::size_t>(i)] = 60 * t;
    }
    c->setCurveValues(load, depth, time, -3, -3, 0);
    return c;
}

// The load page in "fit load-depth curve" with the curve drawn.
std::unique_ptr<lamivex::TIndenter> fitCurveForm()
{
    auto form =
        std::make_unique<lamivex::TIndenter>(lamivex::createDesignControl(), lamivex::TLoadPageEnvironment{});
    form->createPage();
    form->setDesignControl();
    form->resize(1000, 588);
    // The view and the curve have to be in place before fillInputGraph, which draws from them.
    form->page()->logic().selectFitCurveView();
    form->page()->logic().measuredCurve().setCurve(measuredCurve());
    form->fillInputGraph();
    return form;
}

void BM_UpperPercentChange(benchmark::State& state)
{
    const auto form = fitCurveForm();
    // The spin box belongs to the form, so the pointer is good only while form lives.
    QSpinBox* upper = form->curveEvaluation()->spinEdits().upper;
    int value = 90;
    for (auto _ : state) {
        // QSpinBox signals a change only when the value differs from the last one. Going 95, 90,
        // 95 makes every pass after the first a real change; a constant value would time almost
        // nothing.
        value = value == 90 ? 95 : 90;
        upper->setValue(value);
        benchmark::DoNotOptimize(form->inputGraph()->getYValue(form->curveEvaluation()->upperLine(), 0));
    }
}
BENCHMARK(BM_UpperPercentChange)->Unit(benchmark::kMillisecond);

void BM_TwoPointLineSetDataAndReplot(benchmark::State& state)
{
    const auto form = fitCurveForm();
    QCustomPlot* plot = form->inputGraph()->plot();
    // The line joins the plot that already shows the measured curve, so each replot below draws
    // that curve again too, as a percent change on the page has to.
    QCPGraph* line = plot->addGraph();
    line->setPen(QPen(Qt::red, 2, Qt::DotLine));
    double y = 9.0;
    for (auto _ : state) {
        // 9.0 and 9.5 are exact in binary, so the comparison is reliable. They are 90 and 95
        // percent of the curve's peak load of about 10.
        y = y == 9.0 ? 9.5 : 9.0;
        line->setData(QVector<double>{0.0, 264.0}, QVector<double>{y, y}, true);
        plot->replot(QCustomPlot::rpImmediateRefresh);
        benchmark::DoNotOptimize(line->dataCount());
    }
}
BENCHMARK(BM_TwoPointLineSetDataAndReplot)->Unit(benchmark::kMillisecond);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
