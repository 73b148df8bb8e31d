// The value browser's table over one xz plane of 100 columns and 1000 rows
// (10^5 cells; the field of a 10^6-row plane would hold 280 MB):
// - scrolled from top to bottom in page steps, each step painted, beside a
//   plain QTableView over the same model;
// - opened (grid filled, model reset, first paint) beside decoding all of
//   the plane's values alone.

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

TQVField& field()
{
    static TQVField* f = [] {
        auto* p = new TQVField;
        p->init(makeRegionInputs(0, 10, 0, 0, 0, 100, kColumns, 1, kRows));
        p->initField(0);
        for (int x = 1; x <= kColumns; ++x)
            for (int z = 1; z <= kRows; ++z)
                p->setValue(x, 1, z, 0, 10, 0.001 * x + 0.000001 * z);
        p->FindMinMaxForRangeArray();
        return p;
    }();
    return *f;
}

TValueBrowserForm& form()
{
    app();
    static TValueBrowserForm* f = [] {
        auto* w = new TValueBrowserForm;
        w->resize(1000, 620);
        w->show();
        w->setActualField(&field());
        w->enablexyzbuttons();
        QApplication::processEvents();
        return w;
    }();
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
double decodePlane(const TQVField& aField)
{
    double sum = 0;
    for (int x = 1; x <= kColumns; ++x)
        for (int z = 1; z <= kRows; ++z)
            sum += aField.getValueFromRangeArray(x, 1, z, 0, 10);
    return sum;
}

void BM_DecodePlaneAlone(benchmark::State& state)
{
    const TQVField& p = field();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodePlane(p));
}
BENCHMARK(BM_DecodePlaneAlone)->Unit(benchmark::kMillisecond);

// Both in turn, 10 times each; ratio is the open's time over the decoding's.
void BM_OpenOverDecode(benchmark::State& state)
{
    TValueBrowserForm& f = form();
    const TQVField& p = field();
    double openSeconds = 0, decodeSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 10; ++i) {
            f.redrawPage();
            f.table()->viewport()->repaint();
        }
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(decodePlane(p));
        const auto t2 = std::chrono::steady_clock::now();
        openSeconds += std::chrono::duration<double>(t1 - t0).count();
        decodeSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = openSeconds / decodeSeconds;
}
BENCHMARK(BM_OpenOverDecode)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
