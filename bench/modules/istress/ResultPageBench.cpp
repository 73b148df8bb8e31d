// Showing the intrinsic stress result page on a two-step Hertz field of
// 41 x 21 x 31 points (the fields "orig" and "new" taken from it once, as
// after a project load): the difference field and both plots drawn in one
// colour scale, beside two plain field plot redraws of the same planes.
// A third figure times taking the two fields from the project field.

#include "data/fields/QVField.h"
#include "modules/istress/IStressResults.h"
#include "programs/examples/generator/HertzContact.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace lamivex;

const QSize kPlot(520, 480);

const TQVField& projectField()
{
    static const std::unique_ptr<TQVField> field = [] {
        const examples::THertzContact contact{examples::THertzInput{}};
        const double a = contact.contactRadius();
        auto f = std::make_unique<TQVField>();
        f->init(makeRegionInputs(-2 * a, 2 * a, -a, a, 0, 3 * a, 41, 21, 31));
        f->initField(1);
        for (int i = 1; i <= 41; ++i)
            for (int j = 1; j <= 21; ++j)
                for (int k = 1; k <= 31; ++k) {
                    const double z = f->getZValue(k - 1);
                    const auto v = contact.valuesAt(f->getXValue(i - 1), f->getYValue(j - 1), z);
                    for (int c = 1; c <= 28; ++c) {
                        f->setValue(i, j, k, 1, c, v[c - 1]);
                        f->setValue(i, j, k, 0, c,
                                    v[c - 1] + ((c == 1 || c == 2) && z < 0.2 * a ? -3e-3 : 0.0));
                    }
                }
        f->FindMinMaxForRangeArray();
        return f;
    }();
    return *field;
}

TFieldPlotState planeState(const IQVField* aField)
{
    TFieldPlotState s;
    s.field = aField;
    s.plane = TPlaneKind::xz;
    s.planePosition = 10;
    s.component = 10;
    s.globalScaling = true;
    return s;
}

const TIStressFieldPair& loadedPair()
{
    static const TIStressFieldPair pair = takeLoadedFields(projectField());
    return pair;
}

void BM_ShowIStressResultPage(benchmark::State& state)
{
    const TIStressFieldPair& pair = loadedPair();
    for (auto _ : state) {
        IQVFieldPtr difference = createIStressResultField(*pair.orig, *pair.fresh);
        const IQVField* scale =
            sharedColourScaleSource(*pair.orig, *pair.fresh) == 0 ? pair.orig.get() : pair.fresh.get();
        for (const IQVField* f : {pair.orig.get(), pair.fresh.get()}) {
            TFieldPlotState s = planeState(f);
            s.externalColorField = scale;
            s.useExternalColorField = true;
            benchmark::DoNotOptimize(renderFieldPlot(s, kPlot));
        }
        benchmark::DoNotOptimize(difference);
    }
}
BENCHMARK(BM_ShowIStressResultPage)->Unit(benchmark::kMillisecond);

// The page as this build shows it: the difference field is made only when
// an optimisation has run, so showing is the two redraws in one scale.
void BM_ShowIStressResultPlotsOnly(benchmark::State& state)
{
    const TIStressFieldPair& pair = loadedPair();
    const IQVField* scale =
        sharedColourScaleSource(*pair.orig, *pair.fresh) == 0 ? pair.orig.get() : pair.fresh.get();
    for (auto _ : state)
        for (const IQVField* f : {pair.orig.get(), pair.fresh.get()}) {
            TFieldPlotState s = planeState(f);
            s.externalColorField = scale;
            s.useExternalColorField = true;
            benchmark::DoNotOptimize(renderFieldPlot(s, kPlot));
        }
}
BENCHMARK(BM_ShowIStressResultPlotsOnly)->Unit(benchmark::kMillisecond);

// The reference: the field plot page redrawing the same two planes.
void BM_TwoPlainFieldPlotRedraws(benchmark::State& state)
{
    const TIStressFieldPair& pair = loadedPair();
    for (auto _ : state)
        for (const IQVField* f : {pair.orig.get(), pair.fresh.get()})
            benchmark::DoNotOptimize(renderFieldPlot(planeState(f), kPlot));
}
BENCHMARK(BM_TwoPlainFieldPlotRedraws)->Unit(benchmark::kMillisecond);

// Both in turn, 20 times each; ratio is the page's time over the two plain
// redraws'.
void BM_ShowOverTwoPlainRedraws(benchmark::State& state)
{
    const TIStressFieldPair& pair = loadedPair();
    double pageSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i) {
            IQVFieldPtr difference = createIStressResultField(*pair.orig, *pair.fresh);
            const IQVField* scale =
                sharedColourScaleSource(*pair.orig, *pair.fresh) == 0 ? pair.orig.get() : pair.fresh.get();
            for (const IQVField* f : {pair.orig.get(), pair.fresh.get()}) {
                TFieldPlotState s = planeState(f);
                s.externalColorField = scale;
                s.useExternalColorField = true;
                benchmark::DoNotOptimize(renderFieldPlot(s, kPlot));
            }
            benchmark::DoNotOptimize(difference);
        }
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i)
            for (const IQVField* f : {pair.orig.get(), pair.fresh.get()})
                benchmark::DoNotOptimize(renderFieldPlot(planeState(f), kPlot));
        const auto t2 = std::chrono::steady_clock::now();
        pageSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = pageSeconds / plainSeconds;
}
BENCHMARK(BM_ShowOverTwoPlainRedraws)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TakeLoadedFields(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(takeLoadedFields(projectField()));
}
BENCHMARK(BM_TakeLoadedFields)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
