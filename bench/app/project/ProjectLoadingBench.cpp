// Opening an example project whose field is 64 x 64 x 64 with 3 animation
// steps, end to end with the null pages, beside reading that field's value
// file alone: everything but the field should cost little.
#include "app/modules/FlowControl.h"
#include "app/project/ProjectLoading.h"
#include "core/base/NumberText.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "programs/examples/generator/ExampleProjects.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

using namespace lamivex;

namespace {

// Writes the example project once into a folder named after the process id, so that parallel runs
// do not overwrite each other, and removes the folder at exit.
class Fixture {
public:
    Fixture()
        : fPath(std::filesystem::temp_directory_path() /
                ("lamivex-loading-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(fPath);
        // Set before the project is written, so that writing and the later loads use the same
        // separator.
        setDecimalSeparator('.');
        examples::TExampleSetup setup;
        setup.grid = {64, 64, 64};
        setup.steps = 3;
        project = (fPath / "cube.qvp").string();
        examples::writeHertzProject(project, setup);
        initPublicValues(2);
        createPublicAniList();
    }
    ~Fixture()
    {
        // The error_code overload reports a failed removal instead of throwing, which inside a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(fPath, ec);
    }
    std::string project;

private:
    std::filesystem::path fPath;
};

Fixture& fixture()
{
    // Built on the first call, so either benchmark can run alone; both call it before their loop,
    // which keeps writing the project out of the timing.
    static Fixture f;
    return f;
}

void BM_OpenProjectWithNullPages(benchmark::State& state)
{
    const std::string project = fixture().project;
    auto modules = std::make_shared<TActiveModuleHandler>();
    TFlowControlBasic flow(modules, false);
    TQVFieldWithFileAcces field;
    TProjectLoadContext c;
    // The context keeps plain pointers to these locals, so they are declared before the loader and
    // outlive it.
    c.flowControl = &flow;
    c.field = &field;
    c.dataFolder = std::filesystem::path(project).parent_path().string();
    c.isModuleUsed = [](int) { return false; };
    c.isStartUpFinished = [] { return true; };
    c.maximumProjects = 5;
    c.layerAmount = 2;
    TProjectLoader loader(c);
    for (auto _ : state) {
        const bool ok = loader.loadProjectWithName(project, nullptr, false);
        // A true result is not enough: without the field values the time would lack the part this
        // benchmark is compared on.
        if (!ok || !projectLoadState().fieldValuesLoaded)
            state.SkipWithError("project not loaded");
        benchmark::DoNotOptimize(field.getGlobalMaxValue(1));
    }
}
BENCHMARK(BM_OpenProjectWithNullPages)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_LoadFieldValueFileAlone(benchmark::State& state)
{
    const std::string project = fixture().project;
    TQVFieldWithFileAcces field;
    const TErrorMessageProc report = [](int, const std::string&) {};
    for (auto _ : state) {
        // The description and animation steps are read first, and the values only if that
        // succeeded. The extension change turns cube.qvp into cube.rdat beside it.
        const bool ok =
            field.initFieldWithValueFile(project, kFieldDescriptionSection, kFieldAnimationSection, report) &&
            field.LoadValues(changeFileExt(project, ".rdat"), report);
        if (!ok)
            state.SkipWithError("values not loaded");
        // Done inside the timed loop, since the maximum read next is the one the project benchmark
        // also ends with.
        field.FindMinMaxForRangeArray();
        benchmark::DoNotOptimize(field.getGlobalMaxValue(1));
    }
}
BENCHMARK(BM_LoadFieldValueFileAlone)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace
