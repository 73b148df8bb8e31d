// Opening the Strelvo results window on a 64 x 64 x 64 Hertz field: the
// form update fills the layer table, shows the maxima and the indent check
// and draws the field graph (the xz plane through y = 0, von Mises), then
// the window shows it all; beside the field plot page's own draw of the
// same plane at the same plot size. The first open as the module runs it
// (the results window and its graph built when the results first take a
// field, the field shown, the form updated and the results sheet shown and
// drawn), each from a module just opened on its load sheet, beside a copy of
// the field's store into fresh memory and a repeat open.

#include "../../../QtBenchMain.h"
#include "core/params/MaterialParam.h"
#include "core/params/ParamServices.h"
#include "data/fields/QVField.h"
#include "modules/strelvo/StrelvoResultPage.h"
#include "modules/strelvo/qt/StrelvoModuleForm.h"
#include "modules/strelvo/qt/StrelvoModuleWindow.h"
#include "modules/strelvo/qt/StrelvoResultsWindow.h"
#include "programs/examples/generator/HertzContact.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QApplication>
#include <QStackedWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace lamivex;

constexpr int kPoints = 64;
constexpr int kLayers = 15;

const TQVField& hertzCube()
{
    static const std::unique_ptr<TQVField> field = [] {
        const examples::THertzContact contact{examples::THertzInput{}};
        const double a = contact.contactRadius();
        auto f = std::make_unique<TQVField>();
        f->init(makeRegionInputs(-2 * a, 2 * a, -2 * a, 2 * a, 0, 3 * a, kPoints, kPoints, kPoints));
        f->initField(0);
        for (int i = 1; i <= kPoints; ++i)
            for (int j = 1; j <= kPoints; ++j)
                for (int k = 1; k <= kPoints; ++k) {
                    const auto v =
                        contact.valuesAt(f->getXValue(i - 1), f->getYValue(j - 1), f->getZValue(k - 1));
                    f->setValue(i, j, k, 0, 1, v[0]);
                    f->setValue(i, j, k, 0, 10, v[9]);
                }
        f->FindMinMaxForRangeArray();
        return f;
    }();
    return *field;
}

// Three coatings on a substrate, the middle one fitted.
TMaterialParam material()
{
    TMaterialParam m(kLayers);
    m.setUsedLayers(3);
    for (int i = 1; i <= 4; ++i) {
        m.setNyValue(i, 0.2 + 0.02 * i);
        m.setPureEmodValueInGigaPascal(i, 400 - 60 * i);
        m.setYieldStrengthValueInGigaPascal(i, 3);
        m.setEnteredHeightValue(i, 0.5 * i);
    }
    return m;
}

// The result page's inputs as the module hands them over: the fitted
// middle coating of aMaterial, the contact and the layers' maxima.
void setInputs(TStrelvoResultPage& aPage, TMaterialParam& aMaterial)
{
    auto& in = aPage.inputs;
    in.currentMaterial = &aMaterial;
    in.materialPage.selectedLayer = 2;
    in.materialPage.selectedLayerPosition = 2;
    in.materialPage.layerUsage = BoolNArray(kLayers, false);
    for (int i = 0; i < 3; ++i)
        in.materialPage.layerUsage[static_cast<std::size_t>(i)] = true;
    in.materialPage.selectedEmodInGigaPascal = 280;
    in.materialPage.selectedThicknessInMicrometer = 1;
    in.contactRadius = 0.73;
    in.normalForce = 0.01;
    for (int i = 0; i <= 3; ++i)
        aPage.getCompleteData().getLineData(i)->setMaxVMValue(0.001 * (i + 2));
}

struct Opened {
    TMaterialParam m = material();
    TStrelvoResultPage page{kLayers};
    TStrelvoResultsWindow window{page};
    GraphComplete* graph = nullptr;

    Opened()
    {
        setInputs(page, m);
        window.resize(1008, 679);
        window.show();
        graph = createStrelvoResultGraph(window, page);
        page.setStressField(&hertzCube());
        showResultField(*graph, page, "bench.qvp");
        QApplication::processEvents();
    }
    // What opening the results runs once the project is loaded.
    void open()
    {
        page.updateForm(false);
        window.refresh();
        benchmark::DoNotOptimize(graph->plotView()->picture().constBits());
    }
};

class NoOpener : public IModuleOpener {
public:
    TModuleOpenProc proc;
    void openModule(int, TSender aSender, bool aAutoStart) override { proc(aSender, aAutoStart); }
    void addOpenProc(int, TModuleOpenProc aProc) override { proc = std::move(aProc); }
};

// The module as the program makes it; its reaction to a new result field
// is the one the module's own calls run.
class BenchModule : public TStrelvoModuleWithForm {
public:
    using TStrelvoModuleWithForm::resultFieldChanged;
    static TStrelvoModuleLinks links()
    {
        TStrelvoModuleLinks l;
        l.env.standardModule = [] { return IQVStandardModulePtr(); };
        l.env.dialogsAllowed = [] { return false; };
        l.env.startUpFinished = [] { return false; };
        return l;
    }
    BenchModule() : TStrelvoModuleWithForm(links()) {}
};

// The module opened on its load sheet, the result page's inputs set, no
// results window built yet.
struct FreshModule {
    TMaterialParam m = material();
    std::shared_ptr<NoOpener> opener = std::make_shared<NoOpener>();
    std::shared_ptr<BenchModule> module = std::make_shared<BenchModule>();

    FreshModule()
    {
        module->createPage(TInitModule(nullptr, opener, nullptr));
        opener->openModule(1, nullptr, false);
        setInputs(*module->resultPage(), m);
        QApplication::processEvents();
    }
    ~FreshModule() { module->form().hide(); }
    // What the first open runs: the results take the field, the module
    // builds the window and its graph and shows the field there, the form
    // is updated, the results sheet shows and is drawn.
    void firstOpen()
    {
        TStrelvoResultPage& page = *module->resultPage();
        page.setStressField(&hertzCube());
        module->resultFieldChanged();
        page.updateForm(false);
        module->form().pages()->setCurrentIndex(kStrelvoResultTab);
        QApplication::processEvents();
        benchmark::DoNotOptimize(module->resultGraph()->plotView()->picture().constBits());
    }
    // The same results opened again.
    void repeatOpen()
    {
        module->resultPage()->updateForm(false);
        module->resultsWindow()->refresh();
        benchmark::DoNotOptimize(module->resultGraph()->plotView()->picture().constBits());
    }
};

Opened& opened()
{
    static Opened* o = new Opened;
    return *o;
}

// The field plot page with the same plane, von Mises, at the same plot size.
GraphComplete& reference()
{
    static GraphComplete* g = [] {
        auto* page = new GraphComplete;
        GraphComplete& shown = *opened().graph;
        page->hideRightSideComponents();
        page->hideLeftSideGroupBox();
        page->resize(shown.size());
        page->show();
        page->setStressField(const_cast<TQVField*>(&hertzCube()));
        page->enableXYZButtons();
        page->fillConfig();
        page->logic().planeClicked(false, true, false);
        page->logic().positionSelected(shown.logic().options().positionIndex);
        QApplication::processEvents();
        return page;
    }();
    return *g;
}

void referenceDraw(GraphComplete& aPage)
{
    aPage.selectVMisesStress(true);
    benchmark::DoNotOptimize(aPage.plotView()->picture().constBits());
}

void BM_OpenResults(benchmark::State& state)
{
    Opened& o = opened();
    for (auto _ : state)
        o.open();
}
BENCHMARK(BM_OpenResults)->Unit(benchmark::kMillisecond);

void BM_FieldPlotPageDrawOfThePlane(benchmark::State& state)
{
    GraphComplete& g = reference();
    for (auto _ : state)
        referenceDraw(g);
}
BENCHMARK(BM_FieldPlotPageDrawOfThePlane)->Unit(benchmark::kMillisecond);

// Both in turn, 20 each; ratio is the opening's time over the page's draw.
void BM_OpenOverPageDraw(benchmark::State& state)
{
    Opened& o = opened();
    GraphComplete& g = reference();
    double openSeconds = 0, drawSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i)
            o.open();
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i)
            referenceDraw(g);
        const auto t2 = std::chrono::steady_clock::now();
        openSeconds += std::chrono::duration<double>(t1 - t0).count();
        drawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = openSeconds / drawSeconds;
    const int before = o.graph->drawCount();
    o.open();
    state.counters["draws_per_open"] = o.graph->drawCount() - before;
}
BENCHMARK(BM_OpenOverPageDraw)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first open, 5 times, each of a module just opened (made and opened
// outside the timing), beside as many copies of the field's 10-byte store
// into fresh memory, each with a repeat open of the same window; ratio is
// the first opens' time over the copies' and repeats' time.
void BM_FirstOpenOverCopyAndRepeat(benchmark::State& state)
{
    // A buffer the size of the field's store: 10 bytes a value, 28 values a
    // point and step.
    const TQVField& f = hertzCube();
    const std::size_t bytes = std::size_t{10} * static_cast<std::size_t>(f.getValueCount()) *
                              static_cast<std::size_t>(f.getXCount() * f.getYCount() * f.getZCount()) *
                              static_cast<std::size_t>(f.getCalculatedAniLength() + 1);
    static const std::vector<std::uint8_t> store(bytes, 7);
    // The program's layer count, as its settings give it.
    setLayerAmountQuery([] { return kLayers; });
    {
        // The program's windows are up before any module opens: the first
        // window of the process is not timed.
        FreshModule warm;
        warm.firstOpen();
    }
    double firstSeconds = 0, referenceSeconds = 0;
    bool same = true;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            state.PauseTiming();
            auto fresh = std::make_unique<FreshModule>();
            state.ResumeTiming();
            const auto t0 = std::chrono::steady_clock::now();
            fresh->firstOpen();
            const auto t1 = std::chrono::steady_clock::now();
            {
                std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[bytes]);
                std::memcpy(copy.get(), store.data(), bytes);
                benchmark::DoNotOptimize(copy.get());
                fresh->repeatOpen();
            }
            const auto t2 = std::chrono::steady_clock::now();
            firstSeconds += std::chrono::duration<double>(t1 - t0).count();
            referenceSeconds += std::chrono::duration<double>(t2 - t1).count();
            const IQVField* shown = fresh->module->resultPage()->getCompleteData().getField();
            same = same && shown && shown->getGlobalMaxValue(10) == hertzCube().getGlobalMaxValue(10) &&
                   shown->getValueFromRangeArray(17, 33, 9, 0, 10) ==
                       hertzCube().getValueFromRangeArray(17, 33, 9, 0, 10) &&
                   fresh->module->resultsWindow()->isVisible();
            state.PauseTiming();
            fresh.reset();
            state.ResumeTiming();
        }
    }
    setLayerAmountQuery(nullptr);
    state.counters["ratio"] = firstSeconds / referenceSeconds;
    state.counters["first_open_ms"] = firstSeconds / static_cast<double>(state.iterations()) / 5 * 1e3;
    state.counters["reference_ms"] = referenceSeconds / static_cast<double>(state.iterations()) / 5 * 1e3;
    state.counters["same_values"] = same ? 1 : 0;
}
BENCHMARK(BM_FirstOpenOverCopyAndRepeat)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
