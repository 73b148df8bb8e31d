// Switching the component of the line graph view on a Hertz field (41 x 1 x
// 21, the example's grid): the view's redraw end to end, with one immediate
// replot, beside QCustomPlot's plain setData and replot of the same points
// on a plot of the same size, with the same point discs and captions.

#include "data/fields/QVField.h"
#include "programs/examples/generator/HertzContact.h"
#include "views/graphs/qt/LineGraphQt.h"
#include "views/results/qt/LineGraphForm.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <qcustomplot.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using namespace lamivex;

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

TQVField& hertzField()
{
    static TQVField* field = [] {
        const examples::THertzContact contact{examples::THertzInput{}};
        const double a = contact.contactRadius();
        auto* f = new TQVField;
        f->init(makeRegionInputs(-2 * a, 2 * a, 0, 0, 0, 3 * a, 41, 1, 21));
        f->initField(0);
        for (int i = 1; i <= 41; ++i)
            for (int k = 1; k <= 21; ++k) {
                const auto v = contact.valuesAt(f->getXValue(i - 1), 0, f->getZValue(k - 1));
                for (int c = 1; c <= 10; ++c)
                    f->setValue(i, 1, k, 0, c, v[static_cast<std::size_t>(c - 1)]);
            }
        f->FindMinMaxForRangeArray();
        return f;
    }();
    return *field;
}

TLineGraphForm& form()
{
    app();
    static TLineGraphForm* f = [] {
        auto* w = new TLineGraphForm;
        w->resize(1000, 620);
        w->show();
        w->setActualField(&hertzField());
        w->enablexyzbuttons();
        QApplication::processEvents();
        return w;
    }();
    return *f;
}

// What a user's pick in the component box runs, then the immediate paint.
void switchComponent(TLineGraphForm& aForm, int aIndex)
{
    aForm.componentBox()->setCurrentIndex(aIndex);
    emit aForm.componentBox()->activated(aIndex);
    aForm.graph().replotNow();
}

void BM_LineGraphSwitchComponent(benchmark::State& state)
{
    TLineGraphForm& f = form();
    int i = 0;
    for (auto _ : state)
        switchComponent(f, (i++ % 2) ? 9 : 0);
}
BENCHMARK(BM_LineGraphSwitchComponent)->Unit(benchmark::kMicrosecond);

// The reference: a plot of the view's plot size with the view's look (points
// as 7-pixel discs and both axis captions) and the same points.
struct PlainPlot {
    QCustomPlot* plot = nullptr;
    QVector<double> x, y0, y9;

    void show(int aIndex)
    {
        plot->graph(0)->setData(x, aIndex ? y9 : y0, true);
        plot->yAxis->setLabel(aIndex ? "von Mises stress (GPa)" : "normal stress x (GPa)");
        plot->rescaleAxes();
        plot->replot(QCustomPlot::rpImmediateRefresh);
    }
};

PlainPlot& plainPlot()
{
    TLineGraphForm& f = form();
    static PlainPlot* p = [&] {
        auto* r = new PlainPlot;
        r->plot = new QCustomPlot;
        r->plot->resize(f.graph().plot()->size());
        r->plot->addGraph();
        r->plot->graph(0)->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 7));
        r->plot->xAxis->setLabel("x (\u00b5m)");
        r->plot->show();
        // Shown on the screen like the view, so that its replot paints.
        QApplication::processEvents();
        const IQVField& field = hertzField();
        for (int i = 0; i < 41; ++i) {
            r->x.push_back(field.getXValue(i));
            r->y0.push_back(field.getValueFromRangeArray(i + 1, 1, 1, 0, 1));
            r->y9.push_back(field.getValueFromRangeArray(i + 1, 1, 1, 0, 10));
        }
        return r;
    }();
    return *p;
}

void BM_PlainSetDataAndReplot(benchmark::State& state)
{
    PlainPlot& p = plainPlot();
    int i = 0;
    for (auto _ : state)
        p.show(i++ % 2);
}
BENCHMARK(BM_PlainSetDataAndReplot)->Unit(benchmark::kMicrosecond);

// Both in turn, 50 switches each; ratio is the view's time over the plain
// plot's.
void BM_SwitchOverPlainReplot(benchmark::State& state)
{
    TLineGraphForm& f = form();
    PlainPlot& p = plainPlot();
    double viewSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 50; ++i)
            switchComponent(f, (i % 2) ? 9 : 0);
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 50; ++i)
            p.show(i % 2);
        const auto t2 = std::chrono::steady_clock::now();
        viewSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = viewSeconds / plainSeconds;
}
BENCHMARK(BM_SwitchOverPlainReplot)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
