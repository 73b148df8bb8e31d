// The value browser's table over one xz plane of 100 columns and 1000 rows
// (10^5 cells):
// - scrolled from top to bottom in page steps, each step painted, beside a
//   plain QTableView over the same model;
// - opened (grid filled, model reset, first paint) beside decoding all of
//   the plane's values alone, in the order they are stored; also for a
//   plane of 1000 x 1000 points.

#include "core/base/LamivexTypes.h"
#include "data/fields/QVField.h"
#include "views/results/qt/ValueBrowserForm.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

using namespace lamivex;

constexpr int kColumns = 100;
constexpr int kRows = 1000;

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

// An xz plane of aColumns x kRows points, component 10 set.
TQVField* makePlaneField(int aColumns)
{
    auto* p = new TQVField;
    p->init(makeRegionInputs(0, 10, 0, 0, 0, 100, aColumns, 1, kRows));
    p->initField(0);
    for (int x = 1; x <= aColumns; ++x)
        for (int z = 1; z <= kRows; ++z)
            p->setValue(x, 1, z, 0, 10, 0.001 * x + 0.000001 * z);
    p->FindMinMaxForRangeArray();
    return p;
}

TValueBrowserForm* makeForm(TQVField& aField)
{
    app();
    auto* w = new TValueBrowserForm;
    w->resize(1000, 620);
    w->show();
    w->setActualField(&aField);
    w->enablexyzbuttons();
    QApplication::processEvents();
    return w;
}

TQVField& field()
{
    static TQVField* f = makePlaneField(kColumns);
    return *f;
}

TValueBrowserForm& form()
{
    static TValueBrowserForm* f = makeForm(field());
    return *f;
}

// The 1000 x 1000 plane (28 components of 10 bytes a point: 280 MB), made
// only when a benchmark asks for it.
constexpr int kSquareColumns = 1000;

TQVField& squareField()
{
    static TQVField* f = makePlaneField(kSquareColumns);
    return *f;
}

TValueBrowserForm& squareForm()
{
    static TValueBrowserForm* f = makeForm(squareField());
    return *f;
}

void scrollThrough(QTableView& aTable)
{
    QScrollBar* bar = aTable.verticalScrollBar();
    for (int v = 0; v <= bar->maximum(); v += std::max(1, bar->pageStep())) {
        bar->setValue(v);
        aTable.viewport()->repaint();
    }
    bar->setValue(0);
}

void BM_BrowserScrollPages(benchmark::State& state)
{
    TValueBrowserForm& f = form();
    for (auto _ : state)
        scrollThrough(*f.table());
}
BENCHMARK(BM_BrowserScrollPages)->Unit(benchmark::kMillisecond);

void BM_PlainTableViewScrollPages(benchmark::State& state)
{
    TValueBrowserForm& f = form();
    static QTableView* plain = [&] {
        auto* t = new QTableView;
        t->setModel(new TFieldDataGridModel(f.grid(), t));
        t->verticalHeader()->setDefaultSectionSize(f.table()->verticalHeader()->defaultSectionSize());
        t->horizontalHeader()->setDefaultSectionSize(f.table()->horizontalHeader()->defaultSectionSize());
        t->resize(f.table()->size());
        t->show();
        QApplication::processEvents();
        return t;
    }();
    for (auto _ : state)
        scrollThrough(*plain);
}
BENCHMARK(BM_PlainTableViewScrollPages)->Unit(benchmark::kMillisecond);

void BM_BrowserOpenPlane(benchmark::State& state)
{
    TValueBrowserForm& f = form();
    for (auto _ : state) {
        f.redrawPage();
        f.table()->viewport()->repaint();
    }
}
BENCHMARK(BM_BrowserOpenPlane)->Unit(benchmark::kMillisecond);

// The plane's values decoded in the order they are stored (z fastest), the
// quickest way to read them all.
double decodePlane(const TQVField& aField, int aColumns)
{
    double sum = 0;
    for (int x = 1; x <= aColumns; ++x)
        for (int z = 1; z <= kRows; ++z)
            sum += aField.getValueFromRangeArray(x, 1, z, 0, 10);
    return sum;
}

void BM_DecodePlaneAlone(benchmark::State& state)
{
    const TQVField& p = field();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodePlane(p, kColumns));
}
BENCHMARK(BM_DecodePlaneAlone)->Unit(benchmark::kMillisecond);

// Opening and decoding in turn, aTimes each; the open's time over the
// decoding's.
double openOverDecode(benchmark::State& state, TValueBrowserForm& aForm, const TQVField& aField, int aColumns,
                      int aTimes)
{
    double openSeconds = 0, decodeSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < aTimes; ++i) {
            aForm.redrawPage();
            aForm.table()->viewport()->repaint();
        }
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < aTimes; ++i)
            benchmark::DoNotOptimize(decodePlane(aField, aColumns));
        const auto t2 = std::chrono::steady_clock::now();
        openSeconds += std::chrono::duration<double>(t1 - t0).count();
        decodeSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    return openSeconds / decodeSeconds;
}

// The 1000 x 1000 plane.
void BM_OpenOverDecode(benchmark::State& state)
{
    state.counters["ratio"] = openOverDecode(state, squareForm(), squareField(), kSquareColumns, 3);
}
BENCHMARK(BM_OpenOverDecode)->Unit(benchmark::kMillisecond)->Iterations(5);

// The 100 x 1000 plane, where the first paint weighs ten times more.
void BM_OpenOverDecodeTenthPlane(benchmark::State& state)
{
    state.counters["ratio"] = openOverDecode(state, form(), field(), kColumns, 10);
}
BENCHMARK(BM_OpenOverDecodeTenthPlane)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
