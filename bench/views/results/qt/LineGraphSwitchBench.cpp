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

void BM_LineGraphSwitchComponent(benchmark::State& state)
{
    TLineGraphForm& f = form();
    int i = 0;
    for (auto _ : state) {
        f.componentBox()->setCurrentIndex((i++ % 2) ? 9 : 0);
        f.redrawGraph();
        f.graph().replotNow();
    }
}
BENCHMARK(BM_LineGraphSwitchComponent)->Unit(benchmark::kMicrosecond);

void BM_PlainSetDataAndReplot(benchmark::State& state)
{
    TLineGraphForm& f = form();
    static QCustomPlot* plot = [&] {
        auto* p = new QCustomPlot;
        p->resize(f.graph().plot()->size());
        // The view's look: points as 7-pixel discs and both axis captions.
        p->addGraph();
        p->graph(0)->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 7));
        p->xAxis->setLabel("x (\u00b5m)");
        p->show();
        return p;
    }();
    const IQVField& field = hertzField();
    QVector<double> x(41), y0(41), y9(41);
    for (int i = 0; i < 41; ++i) {
        x[i] = field.getXValue(i);
        y0[i] = field.getValueFromRangeArray(i + 1, 1, 1, 0, 1);
        y9[i] = field.getValueFromRangeArray(i + 1, 1, 1, 0, 10);
    }
    int i = 0;
    for (auto _ : state) {
        const QVector<double>& y = (i++ % 2) ? y9 : y0;
        plot->graph(0)->setData(x, y, true);
        plot->yAxis->setLabel((i % 2) ? "von Mises stress (GPa)" : "normal stress x (GPa)");
        plot->rescaleAxes();
        plot->replot(QCustomPlot::rpImmediateRefresh);
    }
}
BENCHMARK(BM_PlainSetDataAndReplot)->Unit(benchmark::kMicrosecond);

} // namespace
