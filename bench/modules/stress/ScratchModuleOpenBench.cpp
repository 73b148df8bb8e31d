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
#include "modules/calculation/qt/StrelvoModuleForm.h"
#include "modules/calculation/qt/StrelvoModuleWindow.h"
#include "modules/stress/qt/ScratchModuleForm.h"
#include "modules/stress/qt/ScratchModuleWindow.h"
#include "persistence/ini/OrvikIniFile.h"
#include "programs/examples/generator/ExampleProjects.h"

#include <QApplication>
#include <QStackedWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

using namespace lamivex;

namespace {

// Times project openings by calling the loader directly and then letting Qt work off its events,
// which is when a shown window gets painted. The fixture writes three projects of one grid and
// step count into a temporary folder, and loadContext turns a field and a project path into what a
// loader needs. In the module benchmarks an opener list is the link between a loader and a module:
// the same list goes to both. Every window is opened once and hidden again before the loop, so
// that the timed rounds show an existing window and not the making of one.
class Fixture {
public:
    // The process id in the folder name keeps two benchmark processes running at the same time
    // from writing into, or deleting, each other's projects.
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
        // Grid and steps come from the scratch example, so that the comparison is between routes
        // and not between fields of different size.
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
        // The changed project type has to be in the file before a loader opens it, because the
        // loader is given only the path.
        ini->write2Disk();
        initPublicValues(2);
        createPublicAniList();
    }
    ~Fixture()
    {
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not end the program from within a destructor.
        std::error_code ec;
        std::filesystem::remove_all(fPath, ec);
    }
    std::string scratch, hertz, strelvo;

private:
    std::filesystem::path fPath;
};

// Built at the first call from a benchmark and not during static initialisation, so the projects
// are written once and only when a benchmark runs.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The context keeps a pointer to aField, so the field has to outlive the loader. The benchmarks
// ensure this by declaring the field first, since locals are destroyed in reverse order.
TProjectLoadContext loadContext(IQVField& aField, const std::string& aProject, int aModule = kTembrikModuleId)
{
    TProjectLoadContext c;
    c.flowControl = getFlowControl();
    c.field = &aField;
    c.dataFolder = std::filesystem::path(aProject).parent_path().string();
    // Captured by value, because the function object lives on after this call has returned. It
    // accepts exactly one module id.
    c.isModuleUsed = [aModule](int aId) { return aId == aModule; };
    c.isStartUpFinished = [] { return true; };
    c.maximumProjects = 5;
    c.layerAmount = 2;
    return c;
}

void BM_OpenScratchExampleInTheModule(benchmark::State& state)
{
    const std::string project = fixture().scratch;
    TQVFieldWithFileAcces field;
    TProjectLoader loader(loadContext(field, project));
    auto opener = std::make_shared<TModuleOpenerList>();
    // The module gets the same opener list that is passed to the loader below; with separate lists
    // the loader would have no link to this module.
    IQVModulePtr module = createTembrikModuleWithForm(TInitModule(nullptr, opener, nullptr));
    // The module's window is made at its first opening, once per run.
    loader.loadProjectWithName(project, opener, true);
    QApplication::processEvents();
    if (TScratchModuleForm* form = tembrikModuleForm(*module))
        form->hide();
    double loadSeconds = 0, paintSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // Loading and the module's open procedure both run inside this call. Painting waits for
        // the event loop, which is why the two spans can be measured apart.
        if (!loader.loadProjectWithName(project, opener, true))
            state.SkipWithError("project not loaded");
        const auto t1 = std::chrono::steady_clock::now();
        QApplication::processEvents();
        paintSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
        loadSeconds += std::chrono::duration<double>(t1 - t0).count();
        TScratchModuleForm* form = tembrikModuleForm(*module);
        // Guards against timing a load that opened nothing: the window has to be visible and on
        // its first page, index 0.
        if (!form || !form->isVisible() || form->pages()->currentIndex() != 0)
            state.SkipWithError("material page not shown");
        // The window is hidden so that the next round has to show and paint it again. The events
        // of hiding are handled here as well, otherwise they would fall into the next round's
        // paint time.
        state.PauseTiming();
        form->hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // The load route with the module's open procedure, and the window's
    // first paint, per opening.
    state.counters["open_ms"] = 1000 * loadSeconds / static_cast<double>(state.iterations());
    state.counters["paint_ms"] = 1000 * paintSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenScratchExampleInTheModule)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LoadHertzExampleOfTheSameSize(benchmark::State& state)
{
    const std::string project = fixture().hertz;
    TQVFieldWithFileAcces field;
    TProjectLoader loader(loadContext(field, project));
    // No module is made with this list, so the loader finds nothing in it to open.
    auto opener = std::make_shared<TModuleOpenerList>();
    for (auto _ : state) {
        if (!loader.loadProjectWithName(project, opener, true) || !projectLoadState().fieldValuesLoaded)
            state.SkipWithError("project not loaded");
        // Run here too, so that events left by the load are paid for in the round that caused
        // them.
        QApplication::processEvents();
        benchmark::DoNotOptimize(field.getGlobalMaxValue(1));
    }
}
BENCHMARK(BM_LoadHertzExampleOfTheSameSize)->Unit(benchmark::kMillisecond)->Iterations(20);

// Both in turn, one opening and one Hertz load per round: open_over_hertz
// is the load route with the module's opening over the Hertz load, and
// with_paint_over_hertz adds the window's first paint (target at most 1.3).
void BM_ScratchOpenOverHertzRatio(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    const std::string scratch = fixture().scratch, hertz = fixture().hertz;
    TQVFieldWithFileAcces scratchField, hertzField;
    TProjectLoader scratchLoader(loadContext(scratchField, scratch));
    TProjectLoader hertzLoader(loadContext(hertzField, hertz));
    auto opener = std::make_shared<TModuleOpenerList>();
    // The Hertz loads get a list of their own that stays empty. With the scratch list the module
    // above would be within reach of the reference load.
    auto noModules = std::make_shared<TModuleOpenerList>();
    IQVModulePtr module = createTembrikModuleWithForm(TInitModule(nullptr, opener, nullptr));
    scratchLoader.loadProjectWithName(scratch, opener, true);
    QApplication::processEvents();
    // One untimed opening and hiding brings the window into the state that every later round
    // starts from.
    if (TScratchModuleForm* form = tembrikModuleForm(*module))
        form->hide();
    QApplication::processEvents();
    double open = 0, paint = 0, reference = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        if (!scratchLoader.loadProjectWithName(scratch, opener, true))
            state.SkipWithError("project not loaded");
        const auto t1 = clock::now();
        QApplication::processEvents();
        const auto t2 = clock::now();
        TScratchModuleForm* form = tembrikModuleForm(*module);
        if (!form || !form->isVisible() || form->pages()->currentIndex() != 0)
            state.SkipWithError("material page not shown");
        state.PauseTiming();
        form->hide();
        QApplication::processEvents();
        state.ResumeTiming();
        // Taken after the window is hidden and its events are handled, so that work counts neither
        // for the opening nor for the reference.
        const auto t3 = clock::now();
        // The load state is asked for through a free function that knows no loader, so it has to
        // be read right after the load it is meant for.
        if (!hertzLoader.loadProjectWithName(hertz, noModules, true) || !projectLoadState().fieldValuesLoaded)
            state.SkipWithError("project not loaded");
        QApplication::processEvents();
        benchmark::DoNotOptimize(hertzField.getGlobalMaxValue(1));
        const auto t4 = clock::now();
        open += std::chrono::duration<double>(t1 - t0).count();
        paint += std::chrono::duration<double>(t2 - t1).count();
        reference += std::chrono::duration<double>(t4 - t3).count();
    }
    // Ratios of the summed times, so a slow round weighs by its length. With 1.2 s of opening, 0.1
    // s of painting and 1.0 s of reference the counters are 1.2 and 1.3. A zero reference gives 0
    // and no division.
    state.counters["open_over_hertz"] = reference > 0 ? open / reference : 0;
    state.counters["with_paint_over_hertz"] = reference > 0 ? (open + paint) / reference : 0;
}
BENCHMARK(BM_ScratchOpenOverHertzRatio)->Unit(benchmark::kMillisecond)->Iterations(40);

// The scratch opening beside the Hertz example opened in the Strelvo module
// in the same way (load route, module opening, window shown and painted),
// one of each per round: with_paint_over_strelvo compares both with their
// first paint, open_over_strelvo without it.
void BM_ScratchOpenOverStrelvoRatio(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    const std::string scratch = fixture().scratch, strelvo = fixture().strelvo;
    TQVFieldWithFileAcces scratchField, strelvoField;
    TProjectLoader scratchLoader(loadContext(scratchField, scratch));
    TProjectLoader strelvoLoader(loadContext(strelvoField, strelvo, kStrelvoModuleId));
    // One list for each module, so that each loader reaches only the module it is meant to open.
    auto scratchOpener = std::make_shared<TModuleOpenerList>();
    auto strelvoOpener = std::make_shared<TModuleOpenerList>();
    IQVModulePtr module = createTembrikModuleWithForm(TInitModule(nullptr, scratchOpener, nullptr));
    TStrelvoModuleLinks links;
    // The links are filled in before the module is created from them. Dialogs are refused because
    // nobody is there to answer one during a benchmark.
    links.env.dialogsAllowed = [] { return false; };
    IQVModulePtr strelvoModule =
        createStrelvoModuleWithForm(TInitModule(nullptr, strelvoOpener, nullptr), links);
    // Does not own the module; strelvoModule has to stay alive as long as this pointer and
    // hideBoth are used.
    auto* strelvoWindow = dynamic_cast<TStrelvoModuleWithForm*>(strelvoModule.get());
    // Hides both windows whichever was opened last, and works off the events, so that each half of
    // a round starts with neither window on screen. It is called only outside the measured spans.
    const auto hideBoth = [&] {
        if (TScratchModuleForm* form = tembrikModuleForm(*module))
            form->hide();
        strelvoWindow->form().hide();
        QApplication::processEvents();
    };
    // Each window is made at its module's first opening, once per run.
    scratchLoader.loadProjectWithName(scratch, scratchOpener, true);
    strelvoLoader.loadProjectWithName(strelvo, strelvoOpener, true);
    QApplication::processEvents();
    hideBoth();
    double open = 0, paint = 0, refOpen = 0, refPaint = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        if (!scratchLoader.loadProjectWithName(scratch, scratchOpener, true))
            state.SkipWithError("project not loaded");
        const auto t1 = clock::now();
        QApplication::processEvents();
        const auto t2 = clock::now();
        TScratchModuleForm* form = tembrikModuleForm(*module);
        if (!form || !form->isVisible() || form->pages()->currentIndex() != 0)
            state.SkipWithError("material page not shown");
        state.PauseTiming();
        hideBoth();
        state.ResumeTiming();
        const auto t3 = clock::now();
        if (!strelvoLoader.loadProjectWithName(strelvo, strelvoOpener, true))
            state.SkipWithError("project not loaded");
        const auto t4 = clock::now();
        QApplication::processEvents();
        const auto t5 = clock::now();
        // Checked after the last time stamp, so the check adds nothing to the reference times.
        if (!strelvoWindow->form().isVisible())
            state.SkipWithError("Strelvo window not shown");
        state.PauseTiming();
        hideBoth();
        state.ResumeTiming();
        open += std::chrono::duration<double>(t1 - t0).count();
        paint += std::chrono::duration<double>(t2 - t1).count();
        refOpen += std::chrono::duration<double>(t4 - t3).count();
        refPaint += std::chrono::duration<double>(t5 - t4).count();
    }
    state.counters["open_over_strelvo"] = refOpen > 0 ? open / refOpen : 0;
    // Painting is added on both sides before dividing. With 0.9 s and 0.3 s for the scratch module
    // against 1.0 s and 0.5 s for the reference, the counters are 0.9 and 1.2 / 1.5 = 0.8.
    state.counters["with_paint_over_strelvo"] =
        refOpen + refPaint > 0 ? (open + paint) / (refOpen + refPaint) : 0;
}
BENCHMARK(BM_ScratchOpenOverStrelvoRatio)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
