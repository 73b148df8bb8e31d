// The batch run of the Hertz example as an ".ini" file, through the
// calculation page up to the batch's end (the program's end replaced by a
// terminator that returns), beside opening the same project through the
// ordinary load route alone.
#include "app/modules/FlowControl.h"
#include "app/project/ProjectLoading.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/ProgramContext.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "pages/calculation/CalcPage.h"
#include "programs/examples/generator/ExampleProjects.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

using namespace lamivex;

namespace {

// Compares two ways of loading one project file that the fixture writes once. Both benchmarks
// build a Route of their own, so they use the same kind of loader and field but share no loaded
// data. The batch benchmark reaches its loader through a callback of the calculation page, the
// other calls the loader directly. The fixture has to be made first, because it also sets up the
// public values and the terminator.
class Fixture {
public:
    Fixture()
        : fPath(std::filesystem::temp_directory_path() /
                ("lamivex-loadandcalc-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(fPath);
        setDecimalSeparator('.');
        project = (fPath / "hertz_sphere.ini").string();
        examples::writeHertzProject(project, examples::TExampleSetup{});
        initPublicValues(2);
        createPublicAniList();
        setTerminator([](int) {});
    }
    ~Fixture()
    {
        std::error_code ec;
        std::filesystem::remove_all(fPath, ec);
    }
    std::string project;

private:
    std::filesystem::path fPath;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The loader is given pointers to flow and field, so a Route has to stay where it was built. The
// member order matters: modules exists before flow takes it, and loader, declared last, is
// destroyed first.
struct Route {
    std::shared_ptr<TActiveModuleHandler> modules = std::make_shared<TActiveModuleHandler>();
    TFlowControlBasic flow{modules, false};
    TQVFieldWithFileAcces field;
    std::unique_ptr<TProjectLoader> loader;
    explicit Route(const std::string& aProject)
    {
        TProjectLoadContext c;
        c.flowControl = &flow;
        c.field = &field;
        c.dataFolder = std::filesystem::path(aProject).parent_path().string();
        c.isModuleUsed = [](int) { return false; };
        c.isStartUpFinished = [] { return true; };
        c.maximumProjects = 5;
        c.layerAmount = 2;
        loader = std::make_unique<TProjectLoader>(c);
    }
};

void BM_LoadAndCalcIni(benchmark::State& state)
{
    const std::string project = fixture().project;
    Route route(project);
    bool ended = false;
    // Both callbacks refer to route and ended, which are declared earlier and therefore outlive
    // the page.
    TCalcPage page([&](const std::string& f) { route.loader->loadProjectWithName(f, nullptr, false); },
                   [&](const std::string&) {
                       // The flag is read before it is cleared. ended becomes true only if this
                       // callback runs while the automatic run is on, and clearing the flag lets
                       // the next round start without it.
                       ended = getAutomaticRunFlag();
                       setAutomaticRunFlag(false);
                   });
    for (auto _ : state) {
        // Reset in each round, so that an earlier success cannot hide a batch that did not reach
        // its end.
        ended = false;
        page.LoadAndCalc(project, false);
        if (!ended || !projectLoadState().fieldValuesLoaded)
            state.SkipWithError("batch did not load and end");
        benchmark::DoNotOptimize(route.field.getGlobalMaxValue(1));
    }
}
BENCHMARK(BM_LoadAndCalcIni)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_LoadProjectWithName(benchmark::State& state)
{
    const std::string project = fixture().project;
    Route route(project);
    for (auto _ : state) {
        if (!route.loader->loadProjectWithName(project, nullptr, false) ||
            !projectLoadState().fieldValuesLoaded)
            state.SkipWithError("project not loaded");
        benchmark::DoNotOptimize(route.field.getGlobalMaxValue(1));
    }
}
BENCHMARK(BM_LoadProjectWithName)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
