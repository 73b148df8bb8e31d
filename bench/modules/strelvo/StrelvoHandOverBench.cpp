// The Strelvo module's hand-over on the Hertz example: the module's
// material, load and calculation pages take the main window's inputs and
// give them back (the pages built and the project loaded once, before the
// timing, no window). The reference in the same run writes the same three
// sections of the main window's pages into an in-memory ini and reads them
// into the module's pages: what a save and a load of those inputs cost.

#include "pages/calculation/CalcPage.h"
#include "pages/load/LoadPage.h"
#include "pages/material/MaterialLogic.h"
#include "persistence/ini/OrvikIniFile.h"
#include "programs/examples/generator/ExampleProjects.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace lamivex;

struct PageSet {
    TMaterialLogic material;
    TLoadPage load;
    TCalcPage calc;
    PageSet() { material.ensureLines(); }
};

struct Pages {
    PageSet standard;
    PageSet module;
    Pages()
    {
        const auto file = std::filesystem::temp_directory_path() / "lamivex-strelvo-handover-bench.qvp";
        examples::TExampleSetup setup;
        setup.steps = 1;
        examples::writeHertzProject(file, setup);
        auto ini = createDataIniFile(file.string());
        standard.material.loadInputsFromFile(*ini);
        standard.load.loadSelectBoxIndexes(*ini);
        standard.load.loadInputs(*ini);
        standard.calc.loadInputs(*ini);
        std::filesystem::remove(file);
    }
};

Pages& pages()
{
    static Pages p;
    return p;
}

void BM_StrelvoTakeOverAndHandBack(benchmark::State& state)
{
    Pages& p = pages();
    for (auto _ : state) {
        p.module.material.copyInputs(p.standard.material);
        p.module.load.copyInputs(p.standard.load, true);
        p.module.calc.copyInputs(p.standard.calc);
        p.standard.material.copyInputs(p.module.material);
        p.standard.load.copyInputs(p.module.load, false);
        p.standard.calc.copyInputs(p.module.calc);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StrelvoTakeOverAndHandBack);

void BM_ReferenceSectionsThroughMemoryIni(benchmark::State& state)
{
    Pages& p = pages();
    for (auto _ : state) {
        auto ini = createMemoryIniFile();
        p.standard.material.saveInputs(*ini);
        p.standard.load.saveInputs(*ini);
        p.standard.calc.saveInputs(*ini);
        p.module.material.loadInputsFromFile(*ini);
        p.module.load.loadSelectBoxIndexes(*ini);
        p.module.load.loadInputs(*ini);
        p.module.calc.loadInputs(*ini);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceSectionsThroughMemoryIni);

} // namespace
