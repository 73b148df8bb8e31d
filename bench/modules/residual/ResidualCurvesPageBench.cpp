// Opening the residual stress reference curves page from project keys: 100
// measurements of 2,000 points each, read with the page's own keys (map
// positions, calotte) and drawn as curve lines, beside reading the same
// curve sections through the plain profile-curve list, in the same run.
#include "../../QtBenchMain.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/import/ContactData.h"
#include "modules/residual/ResidualCurvesLogic.h"
#include "modules/residual/qt/ResidualCurvesPage.h"
#include "persistence/ini/OrvikIniFile.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace lamivex;

// Compares opening the curves page with reading its curve sections alone, both from one in-memory
// project. projectFile() builds that project once by filling a page with synthetic measurements
// and saving it. openPage() then loads the keys into a page with a form and renders it, while
// readSections() loads them into a TPlainList. Each benchmark calls projectFile() before its loop
// so that building the project is not timed.
constexpr int kCurves = 100;
constexpr int kPoints = 2000;

// The plain profile-curve list: the same sections, nothing of the page.
class TPlainList : public TEmodProfileCurveLogic {
public:
    // Uses the same modulus inputs as preparePage(), so both sides work from equal numbers. The
    // empty report handler swallows messages.
    TPlainList()
    {
        setModulusInputs([] { return TProfileModulusInputs{0.07, 1141, 0.3}; });
        setReport([](int, const std::string&) {});
        resetCurves();
    }
    // The overrides give fixed answers and the setters drop their argument, so options found in
    // the loaded keys cannot change how this list behaves: useArea() stays true whatever
    // setUseArea() receives.
    bool canChangeCurveUsage() override { return false; }
    TLinePanel getLinePanelTemplate() override { return TLinePanel{0, 0xFFFFFF, {0, 0, 980, 40}, false}; }
    TLineLabel getNameLabelTemplate() override { return TLineLabel{"n", {24, 2, 300, 0}, true, true, false}; }
    TLineLabel getMLabelTemplate() override { return getNameLabelTemplate(); }
    TLineLabel getCLabelTemplate() override { return getNameLabelTemplate(); }
    void setUseArea(bool) override {}
    void setUseHardness(bool) override {}
    void setUseCSMData(bool) override {}
    bool useExtendedLines() override { return true; }
    void updateCurveOptionsView() override {}
    void setHighFieldResolution(bool) override {}
    bool useHighFieldResolution() override { return true; }
    bool useArea() override { return true; }
    bool useCSMMode() override { return false; }
};

std::shared_ptr<TCalottePositionLogic> calotte()
{
    auto c = std::make_shared<TCalottePositionLogic>();
    c->setReport([](int, const std::string&) {});
    // Both diameters are in place before geometryUpdate() is called, so it sees the complete pair.
    c->values().ballDiameter = 30000;
    c->values().craterDiameter = 300;
    c->geometryUpdate(kCalotteEditBall);
    return c;
}

// Shared by the page that writes the project and the page that reads it, which keeps their set-up
// identical. A change here affects both the saved keys and the timed load.
void preparePage(TCurvesPageResidualStressReferenceLogic& aPage)
{
    aPage.setReport([](int, const std::string&) {});
    aPage.setModulusInputs([] { return TProfileModulusInputs{0.07, 1141, 0.3}; });
    aPage.createPage(TInitCurveLoadingPage(true, nullptr, nullptr));
    aPage.setCalotteOptions(calotte());
    aPage.setLayerBottoms([] { return std::vector<double>{0.25, 0.5}; });
}

const IOrvikIniFilePtr& projectFile()
{
    // The lambda runs on the first call only; later calls return the same file, so all benchmarks
    // read identical keys.
    static const IOrvikIniFilePtr ini = [] {
        TMeasurementDataIndentationComplete data;
        for (int i = 0; i < kCurves; ++i) {
            auto m = std::make_shared<TMeasurementDataIndentation>(false);
            auto& result = m->getResultData();
            ExtNArray load, depth, time;
            for (int k = 0; k < kPoints; ++k) {
                // Dividing by kPoints - 1 makes s run from 0 to exactly 1. Load therefore ends at
                // 10 and depth, growing with load to the power 2/3, at 60 + 0.01 * i: curve 99
                // ends at 60.99. The offset keeps the curves distinct.
                const double s = double(k) / (kPoints - 1);
                load.push_back(10 * s);
                depth.push_back(60 * std::pow(s, 2.0 / 3.0) + 0.01 * i);
                time.push_back(0.01 * k);
            }
            auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
            curve->setCurveValues(load, depth, time, -3, -3, 0);
            result.setCurve(curve);
            result.setFileName("indent_" + std::to_string(i) + ".qvop");
            auto emod = std::make_shared<TEffectiveReducedData>();
            emod->createInnerClasses();
            emod->getReducedData()->setEmodInGPa(150 + i);
            result.setEmodData(emod);
            auto contact = std::make_shared<TContactData>();
            contact->setMaximumLoadInNewton(0.01);
            contact->setAreaInSquareMicroMeter(1.5 + 0.01 * i);
            result.setContactData(contact);
            auto map = std::make_shared<TIndentMapData>();
            // Places the indents in a row along x, 3 apart, from -150 for the first to 147 for the
            // last.
            map->setXSettings(-150 + 3 * i, -150 + 3 * i, 1, 1);
            map->setYSettings(0, 0, 1, 1);
            result.setPositionData(map);
            data.addSingleReportData(m);
        }
        TCurvesPageResidualStressReferenceLogic page;
        preparePage(page);
        // The measurements go in before the reference index, which picks the first of them.
        page.setMeasurementData(data);
        page.setReferenceIndex(0);
        auto file = createMemoryIniFile();
        // openPage() and readSections() pass the same two section names; all three calls must
        // change together or the loads will not find the curves.
        page.saveInputs(*file, "residreference", "residrefcurves");
        return file;
    }();
    return ini;
}

// The form is built on the logic and on a raw pointer to the calotte logic. Being declared last,
// it is destroyed first, while both still exist.
struct TPageWithForm {
    TCurvesPageResidualStressReferenceLogic logic;
    std::shared_ptr<TCalottePositionLogic> calotteLogic;
    std::unique_ptr<TResidualCurvesPage> form;
    TPageWithForm()
    {
        preparePage(logic);
        calotteLogic = std::make_shared<TCalottePositionLogic>();
        calotteLogic->setReport([](int, const std::string&) {});
        // Replaces the calotte that preparePage() set, so that the logic and the form share one
        // object.
        logic.setCalotteOptions(calotteLogic);
        form = std::make_unique<TResidualCurvesPage>(logic, calotteLogic.get());
        form->resize(1040, 520);
        form->show();
    }
};

// Project keys to drawn lines.
int openPage(TPageWithForm& aPage)
{
    // The same page is loaded again in every iteration, so the state of the previous load is reset
    // first.
    aPage.logic.resetBeforeLoad();
    aPage.logic.loadInputs(*projectFile(), "residreference", "residrefcurves");
    aPage.form->refresh();
    // grab() renders the form into a pixmap within the call, so drawing is timed without an event
    // loop.
    benchmark::DoNotOptimize(aPage.form->grab());
    return aPage.form->lineCount();
}

int readSections()
{
    // A new list per call, so its construction and destruction count towards the time, whereas the
    // page is built once outside the loop.
    TPlainList list;
    list.loadInputs(*projectFile(), "residreference", "residrefcurves");
    return list.getCurveCount();
}

void BM_ResidualCurvesPageOpen(benchmark::State& state)
{
    projectFile();
    TPageWithForm page;
    for (auto _ : state)
        benchmark::DoNotOptimize(openPage(page));
}
BENCHMARK(BM_ResidualCurvesPageOpen)->Unit(benchmark::kMillisecond);

void BM_ProfileCurveSectionsAlone(benchmark::State& state)
{
    projectFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(readSections());
}
BENCHMARK(BM_ProfileCurveSectionsAlone)->Unit(benchmark::kMillisecond);

// Both in turn; page_over_sections is the time ratio (target at most 1.5).
void BM_PageOverSectionsRatio(benchmark::State& state)
{
    projectFile();
    TPageWithForm page;
    using clock = std::chrono::steady_clock;
    // Times are summed over all iterations and divided at the end, so the counter is a ratio of
    // totals: 300 ms against 200 ms gives 1.5. Alternating the two sides lets slow drifts of the
    // machine affect both.
    double full = 0, plain = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        benchmark::DoNotOptimize(openPage(page));
        const auto t1 = clock::now();
        benchmark::DoNotOptimize(readSections());
        const auto t2 = clock::now();
        full += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["page_over_sections"] = plain > 0 ? full / plain : 0;
}
BENCHMARK(BM_PageOverSectionsRatio)->Unit(benchmark::kMillisecond);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
