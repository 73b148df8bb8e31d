// Opening the scratch example in the scratch module until its material page
// shows: the project load route (with the null pages) and the module's open
// procedure (copying the standard pages, reading the scratch measurement,
// showing the window), beside loading the Hertz example of the same grid
// and steps through the same route, which opens no module, and beside
// opening that example in the Strelvo module (route, module, window).

#include "../../QtBenchMain.h"
#include "app/modules/FlowControl.h"
#include "app/project/ProjectLoading.h"
#include "app/startup/SplashLogic.h"
#include "core/base/NumberText.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "modules/scratch/qt/ScratchModuleForm.h"
#include "modules/scratch/qt/ScratchModuleWindow.h"
#include "modules/strelvo/qt/StrelvoModuleForm.h"
#include "modules/strelvo/qt/StrelvoModuleWindow.h"
#include "persistence/ini/OrvikIniFile.h"
#include "programs/examples/generator/ExampleProjects.h"

#include <QApplication>
#include <QStackedWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

using namespace lamivex;

namespace {

class Fixture {
public:
    Fixture()
        : fPath(std::filesystem::temp_directory_path() /
                ("lamivex-tembrik-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(fPath);
        setDecimalSeparator('.');
        const examples::TExampleSetup scratchSetup = examples::scratchExampleSetup();
        scratch = (fPath / "scratch.qvp").string();
        examples::writeHertzProject(scratch, scratchSetup);
        examples::TExampleSetup hertzSetup;
        hertzSetup.grid = scratchSetup.grid;
        hertzSetup.steps = scratchSetup.steps;
        hertz = (fPath / "hertz.qvp").string();
        examples::writeHertzProject(hertz, hertzSetup);
        // The same example as a Strelvo project opens the Strelvo module.
        strelvo = (fPath / "hertz_strelvo.qvp").string();
        examples::writeHertzProject(strelvo, hertzSetup);
        IOrvikIniFilePtr ini = createIniFile(strelvo);
        ini->setActiveSection("general");
        ini->writeIntegerValue("projecttype", kStrelvoModuleId);
        ini->write2Disk();
        initPublicValues(2);
        createPublicAniList();
    }
    ~Fixture()
    {
        std::error_code ec;
        std::filesystem::remove_all(fPath, ec);
    }
    std::string scratch, hertz, strelvo;

private:
    std::filesystem::path fPath;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

TProjectLoadContext loadContext(IQVField& aField, const std::string& aProject, int aModule = kTembrikModuleId)
{
    TProjectLoadContext c;
    c.flowControl = getFlowControl();
    c.field = &aField;
    c.dataFolder = std::filesystem::path(aProject).parent_path().string();
    c.isModuleUsed = [aModule](int aId) { return aId == aModule; };
    c.isStartUpFinished = [] { return true; };
    c.maximumProjects = 5;
    c.layerAmount = 2;
    return c;
}

using TClock = std::chrono::steady_clock;

double secondsSince(TClock::time_point aStart, TClock::time_point aEnd)
{
    return std::chrono::duration<double>(aEnd - aStart).count();
}

// Seconds of one opening: the load route (with a module's opening and its
// window shown), then the window's first paint.
struct TOpenTimes {
    double open = 0, paint = 0;
    TOpenTimes& operator+=(const TOpenTimes& aOther)
    {
        open += aOther.open;
        paint += aOther.paint;
        return *this;
    }
};

// The scratch example opened in the module, made once per run: its window
// is built at the first opening and hidden again.
class TScratchOpening {
public:
    TScratchOpening() : fLoader(loadContext(fField, fixture().scratch))
    {
        fModule = createTembrikModuleWithForm(TInitModule(nullptr, fOpener, nullptr));
        fLoader.loadProjectWithName(fixture().scratch, fOpener, true);
        QApplication::processEvents();
        hide();
    }
    // One timed opening until the material page shows; hiding the window
    // afterwards is not timed.
    TOpenTimes open(benchmark::State& state, const std::function<void()>& aHide)
    {
        const auto t0 = TClock::now();
        if (!fLoader.loadProjectWithName(fixture().scratch, fOpener, true))
            state.SkipWithError("project not loaded");
        const auto t1 = TClock::now();
        QApplication::processEvents();
        const auto t2 = TClock::now();
        TScratchModuleForm* form = tembrikModuleForm(*fModule);
        if (!form || !form->isVisible() || form->pages()->currentIndex() != 0)
            state.SkipWithError("material page not shown");
        state.PauseTiming();
        aHide();
        state.ResumeTiming();
        return {secondsSince(t0, t1), secondsSince(t1, t2)};
    }
    void hide()
    {
        if (TScratchModuleForm* form = tembrikModuleForm(*fModule))
            form->hide();
        QApplication::processEvents();
    }

private:
    TQVFieldWithFileAcces fField;
    TProjectLoader fLoader;
    std::shared_ptr<TModuleOpenerList> fOpener = std::make_shared<TModuleOpenerList>();
    IQVModulePtr fModule;
};

// The Hertz example of the same grid and steps through the same route,
// which opens no module.
class THertzLoad {
public:
    THertzLoad() : fLoader(loadContext(fField, fixture().hertz)) {}
    TOpenTimes load(benchmark::State& state)
    {
        const auto t0 = TClock::now();
        if (!fLoader.loadProjectWithName(fixture().hertz, fNoModules, true) ||
            !projectLoadState().fieldValuesLoaded)
            state.SkipWithError("project not loaded");
        QApplication::processEvents();
        benchmark::DoNotOptimize(fField.getGlobalMaxValue(1));
        return {secondsSince(t0, TClock::now()), 0};
    }

private:
    TQVFieldWithFileAcces fField;
    TProjectLoader fLoader;
    std::shared_ptr<TModuleOpenerList> fNoModules = std::make_shared<TModuleOpenerList>();
};

// One scratch opening and one reference run per round, in turn; the
// reference answers its own times. Sums over the rounds.
template <class Reference>
std::pair<TOpenTimes, TOpenTimes> alternateRounds(benchmark::State& state, TScratchOpening& aScratch,
                                                  const std::function<void()>& aHide, Reference&& aReference)
{
    TOpenTimes scratch, reference;
    for (auto _ : state) {
        scratch += aScratch.open(state, aHide);
        reference += aReference();
    }
    return {scratch, reference};
}

double ratio(double aPart, double aWhole)
{
    return aWhole > 0 ? aPart / aWhole : 0;
}

void BM_OpenScratchExampleInTheModule(benchmark::State& state)
{
    TScratchOpening scratch;
    TOpenTimes sum;
    for (auto _ : state)
        sum += scratch.open(state, [&] { scratch.hide(); });
    // The load route with the module's open procedure, and the window's
    // first paint, per opening.
    const double n = static_cast<double>(state.iterations());
    state.counters["open_ms"] = 1000 * sum.open / n;
    state.counters["paint_ms"] = 1000 * sum.paint / n;
}
BENCHMARK(BM_OpenScratchExampleInTheModule)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LoadHertzExampleOfTheSameSize(benchmark::State& state)
{
    THertzLoad hertz;
    for (auto _ : state)
        hertz.load(state);
}
BENCHMARK(BM_LoadHertzExampleOfTheSameSize)->Unit(benchmark::kMillisecond)->Iterations(20);

// open_over_hertz is the load route with the module's opening over the
// Hertz load, and with_paint_over_hertz adds the window's first paint
// (target at most 1.3).
void BM_ScratchOpenOverHertzRatio(benchmark::State& state)
{
    TScratchOpening scratch;
    THertzLoad hertz;
    const auto [open, reference] = alternateRounds(
        state, scratch, [&] { scratch.hide(); }, [&] { return hertz.load(state); });
    state.counters["open_over_hertz"] = ratio(open.open, reference.open);
    state.counters["with_paint_over_hertz"] = ratio(open.open + open.paint, reference.open);
}
BENCHMARK(BM_ScratchOpenOverHertzRatio)->Unit(benchmark::kMillisecond)->Iterations(40);

// Beside the Hertz example opened in the Strelvo module in the same way
// (load route, module opening, window shown and painted):
// with_paint_over_strelvo compares both with their first paint,
// open_over_strelvo without it.
void BM_ScratchOpenOverStrelvoRatio(benchmark::State& state)
{
    const std::string strelvo = fixture().strelvo;
    TScratchOpening scratch;
    TQVFieldWithFileAcces strelvoField;
    TProjectLoader strelvoLoader(loadContext(strelvoField, strelvo, kStrelvoModuleId));
    auto strelvoOpener = std::make_shared<TModuleOpenerList>();
    TStrelvoModuleLinks links;
    links.env.dialogsAllowed = [] { return false; };
    IQVModulePtr strelvoModule =
        createStrelvoModuleWithForm(TInitModule(nullptr, strelvoOpener, nullptr), links);
    auto* strelvoWindow = dynamic_cast<TStrelvoModuleWithForm*>(strelvoModule.get());
    const std::function<void()> hideBoth = [&] {
        strelvoWindow->form().hide();
        scratch.hide();
    };
    // The Strelvo window is made at its module's first opening, once per run.
    strelvoLoader.loadProjectWithName(strelvo, strelvoOpener, true);
    QApplication::processEvents();
    hideBoth();
    const auto [open, reference] = alternateRounds(state, scratch, hideBoth, [&] {
        const auto t0 = TClock::now();
        if (!strelvoLoader.loadProjectWithName(strelvo, strelvoOpener, true))
            state.SkipWithError("project not loaded");
        const auto t1 = TClock::now();
        QApplication::processEvents();
        const auto t2 = TClock::now();
        if (!strelvoWindow->form().isVisible())
            state.SkipWithError("Strelvo window not shown");
        state.PauseTiming();
        hideBoth();
        state.ResumeTiming();
        return TOpenTimes{secondsSince(t0, t1), secondsSince(t1, t2)};
    });
    state.counters["open_over_strelvo"] = ratio(open.open, reference.open);
    state.counters["with_paint_over_strelvo"] =
        ratio(open.open + open.paint, reference.open + reference.paint);
}
BENCHMARK(BM_ScratchOpenOverStrelvoRatio)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
