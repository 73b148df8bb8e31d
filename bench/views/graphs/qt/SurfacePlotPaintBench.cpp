// Painting the surface plot of 100 lines x 100 points (9,801 patches) on a
// 600 x 500 control: one full repaint and one drag-preview frame, each
// beside a plain QPainter fill of the same size.

#include "views/graphs/qt/SurfacePlot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

using namespace lamivex;

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Kept to the end of the process: the plot below outlives the benchmarks.
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

const QSize kSize(600, 500);

TSurfacePlot& plot()
{
    app();
    static TSurfacePlot* p = [] {
        auto* w = new TSurfacePlot;
        w->resize(kSize);
        w->setColorString("rainbow");
        for (int j = 0; j < 100; ++j) {
            auto line = std::make_unique<TGraphLine>(100);
            line->StartPoint = {0, float(j), 0};
            line->StopPoint = {99, float(j), 0};
            for (int i = 0; i < 100; ++i) {
                const float v = std::sin(i * 0.1f) * std::cos(j * 0.1f);
                line->SetVal(i, v);
                line->SetColorValue(i, v);
            }
            w->model().AddLine(std::move(line));
        }
        QImage warm(kSize, QImage::Format_RGB32);
        QPainter wp(&warm);
        w->DrawGraph(wp, false, false);
        w->model().CenterPlot();
        return w;
    }();
    return *p;
}

void BM_PlainFill(benchmark::State& state)
{
    app();
    QImage image(kSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), QColor(166, 202, 240));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainFill)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& state)
{
    TSurfacePlot& w = plot();
    QImage image(kSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        w.DrawGraph(p, false, false);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

// One mouse move of a turning drag: preview erased, angles changed, preview
// drawn into the picture, and the picture shown as the paint event does.
void BM_DragPreviewFrame(benchmark::State& state)
{
    TSurfacePlot& w = plot();
    w.setMouseControl(TMouseControl::mcRotate);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 250), QPointF(300, 250), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    w.dragTo(QPoint(301, 250));
    QImage image(kSize, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        w.dragTo(QPoint(300 + (++step % 2) * 4, 250));
        QPainter p(&image); // what the paint event does with the preview
        p.drawImage(0, 0, w.picture());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(300, 250), QPointF(300, 250), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &release);
}
BENCHMARK(BM_DragPreviewFrame)->Unit(benchmark::kMicrosecond);

} // namespace
