// One player tick of the animation panel in the 2D view on a Hertz xz plane
// of three load steps (step change, value box, redraw of the panel's field
// plot) beside the field plot page's own animation redraw of the same
// steps. Offscreen.

#include "../../QtBenchMain.h"
#include "core/params/AnimationList.h"
#include "core/params/MaterialParam.h"
#include "data/fields/QVField.h"
#include "programs/examples/generator/HertzContact.h"
#include "views/animation/qt/AnimationPanelForm.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace lamivex;

// Counts both the items of the animation list and the steps of the field, which are numbered 0 to
// 2. initField takes the last step number, hence kSteps - 1 there.
constexpr int kSteps = 3;

// The panel and the page get plain pointers to the field, the list and the material, so all of
// these must stay at one address for as long as either widget is used.
struct Scene {
    std::unique_ptr<TQVField> field = std::make_unique<TQVField>();
    TAnimationList list;
    TMaterialParam material{3};
    TAnimationPanelForm* panel = nullptr;
    GraphComplete* own = nullptr;
    std::shared_ptr<IAnimationPanelAccess> ownAccess;
};

// Built on the first call and then shared by the three benchmarks, so the player's position
// carries over from one to the next. The object is never deleted, so no widget is destroyed during
// static destruction.
Scene& scene()
{
    static Scene* s = [] {
        auto* sc = new Scene;
        // The loads are 0.01, 0.015 and 0.02. The region is sized by the contact radius of the
        // last, so one grid serves all three steps.
        const examples::THertzContact largest{examples::THertzInput{.load = 0.02}};
        const double a = largest.contactRadius();
        sc->field->init(makeRegionInputs(-2 * a, 2 * a, 0, 0, 0, 3 * a, 201, 1, 101));
        sc->field->initField(kSteps - 1);
        // Field step s holds list item size - s - 1: the load grows along the list.
        for (int item = 0; item < kSteps; ++item) {
            examples::THertzInput in;
            in.load = 0.01 * (1 + 0.5 * item);
            const examples::THertzContact contact{in};
            // Item 0, the smallest load, goes to step 2 and item 2, the largest, to step 0.
            const int s = kSteps - 1 - item;
            for (int i = 1; i <= 201; ++i)
                for (int k = 1; k <= 101; ++k) {
                    // The coordinate getters count grid points from 0, setValue from 1.
                    const auto v =
                        contact.valuesAt(sc->field->getXValue(i - 1), 0, sc->field->getZValue(k - 1));
                    // Components count from 1 but the Hertz values from 0, so component 10 is
                    // v[9]. Only components 1 and 10 are filled here; a plot of another one would
                    // not show the Hertz solution.
                    sc->field->setValue(i, 1, k, s, 1, v[0]);
                    sc->field->setValue(i, 1, k, s, 10, v[9]);
                }
            TAniListItem step;
            step.f = in.load;
            step.a = contact.contactRadius();
            sc->list.addAniToList(step);
        }
        // Must follow the filling of all steps, since the ranges come from the stored values.
        sc->field->FindMinMaxForRangeArray();
        TAnimationPanelContext context;
        context.options = [] { return defaultShowValues(); };
        context.showRadius = [] { return true; };
        context.material = [sc] { return &sc->material; };
        context.fieldLoaded = [] { return true; };
        context.extraWindows = [] { return true; };
        sc->panel = new TAnimationPanelForm(context);
        sc->panel->createPage();
        sc->panel->initPanel(&sc->list);
        sc->panel->setAniPanelConfig(2, sc->field.get());
        sc->panel->fillConfig2DView();
        sc->panel->graph2D()->resize(960, 638);
        sc->panel->graph2D()->show();
        sc->panel->show();
        // The benchmarks tick far more often than the list has steps, so endless play is switched
        // on before the player starts.
        sc->panel->player().endlessClick();
        sc->panel->player().forwardClick();
        // The reference: a page of its own in animation mode, stepped by hand.
        sc->own = new GraphComplete;
        sc->own->resize(960, 638);
        sc->own->show();
        // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing,
        // so dropping ownAccess never deletes the panel.
        sc->ownAccess = std::shared_ptr<IAnimationPanelAccess>(std::shared_ptr<void>(), sc->panel);
        sc->own->initDesignForAnimation(sc->ownAccess);
        sc->own->setActualAniList(&sc->list);
        sc->own->setStressField(sc->field.get());
        sc->own->enableXYZButtons();
        sc->own->fillConfig();
        // Handles the events pending from the show calls here, so that they don't fall into the
        // first timed iteration.
        QApplication::processEvents();
        return sc;
    }();
    return *s;
}

void BM_PanelTick2D(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        s.panel->onTimer();
        benchmark::DoNotOptimize(s.panel->graph2D()->plotView()->picture().constBits());
    }
}
BENCHMARK(BM_PanelTick2D)->Unit(benchmark::kMillisecond);

void BM_PageRedrawForAnimation(benchmark::State& state)
{
    Scene& s = scene();
    int i = 0;
    for (auto _ : state) {
        // The step is set on the panel because the page was given the panel as its access; i %
        // kSteps runs 0, 1, 2, 0 and so on.
        s.panel->setAnimationStep(i % kSteps);
        s.own->redrawForAnimation();
        benchmark::DoNotOptimize(s.own->plotView()->picture().constBits());
        ++i;
    }
}
BENCHMARK(BM_PageRedrawForAnimation)->Unit(benchmark::kMillisecond);

// Both in turn, 30 steps each; ratio is the tick's time over the page's redraw.
void BM_TickOverRedraw(benchmark::State& state)
{
    Scene& s = scene();
    double tick = 0, redraw = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 30; ++i) {
            s.panel->onTimer();
            benchmark::DoNotOptimize(s.panel->graph2D()->plotView()->picture().constBits());
        }
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 30; ++i) {
            s.panel->setAnimationStep(i % kSteps);
            s.own->redrawForAnimation();
            benchmark::DoNotOptimize(s.own->plotView()->picture().constBits());
        }
        const auto t2 = std::chrono::steady_clock::now();
        tick += std::chrono::duration<double>(t1 - t0).count();
        redraw += std::chrono::duration<double>(t2 - t1).count();
    }
    // Both sums cover the same number of steps, so the totals can be divided directly.
    state.counters["ratio"] = tick / redraw;
    // Seconds over all iterations become milliseconds per tick: 0.9 s in 5 iterations gives 0.9 /
    // 30 / 5 * 1000 = 6 ms.
    state.counters["tick_ms"] = tick / 30 / static_cast<double>(state.iterations()) * 1000;
}
BENCHMARK(BM_TickOverRedraw)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
