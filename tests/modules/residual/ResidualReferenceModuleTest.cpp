/*
 * Drives a residual stress reference module through its page buttons, project files and work flow,
 * and checks what it shows, reports and writes. The Module fixture stands in for the surrounding
 * program: callbacks answer the module's questions and record the guides and bug report parts it
 * sends. Most load tests write or copy a project into a temporary directory, put numbered .rdat
 * value files beside it and then call loadInputs. Those files are numbered with the reference
 * first, while curves, results and yield data follow the used-curve order, so many checks turn on
 * matching the two. Fields carry a mark in their values that tells which curve they belong to.
 */
#include "modules/residual/ResidualReferenceModule.h"

#include "app/application/AboutAndBugReport.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "modules/residual/ResidualProjectData.h"
#include "pages/calculation/CalculationTestSupport.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace lamivex;

namespace {

// The callbacks capture this and read the members when they are called, so a test may set
// projectFile, material or materialNames after construction. For the same reason a Module must
// stay where it was built.
struct Module {
    std::vector<std::pair<int, std::string>> guides;
    std::string projectFile;
    int mode = 0;
    std::unique_ptr<TMaterialParam> material;
    std::vector<std::string> materialNames;
    std::vector<std::pair<std::string, std::string>> bugReport;
    // Keeps one entry per getModuleIndex call and joins the component names to it with ";". A
    // component goes to the newest entry whatever index is passed, so getModuleIndex has to come
    // before the first addComponent.
    struct BugReport : IReportBugFormular {
        Module* owner;
        explicit BugReport(Module* aOwner) : owner(aOwner) {}
        bool showPageModal() override { return false; }
        void setLogicClass(IReportBugLogic*) override {}
        void updateTranslation() override {}
        int getModuleIndex(const std::string& aName) override
        {
            owner->bugReport.emplace_back(aName, "");
            return 0;
        }
        void addComponent(int, const std::string& aName) override
        {
            owner->bugReport.back().second += aName + ";";
        }
    } report{this};
    // Declared last on purpose: members are built in order and destroyed in reverse, so the
    // recorders and the report exist for as long as the module can call back.
    TResidualStressReferenceModule module{[this] {
        TResidualModuleEnvironment env;
        // The callback gets the text first, but the record puts the number first: guides[0].first
        // is the guide's number.
        env.sendGuide = [this](const std::string& aText, int aId) { guides.emplace_back(aId, aText); };
        env.currentProjectFile = [this] { return projectFile; };
        env.setModuleMode = [this](int aId) { mode = aId; };
        env.layerBottoms = [] { return std::vector<double>{0.25, 0.5}; };
        // Each call hands out a fresh copy, so the test's own material stays as it was set.
        // Without a material the answer is null.
        env.materialCopy = [this] { return material ? material->copy() : nullptr; };
        env.layerName = [this](int i) {
            // An index past the end gives an empty name instead of reading outside the vector.
            // With four names, indices 0 to 3 are found and 4 is empty.
            return i < static_cast<int>(materialNames.size()) ? materialNames[static_cast<std::size_t>(i)]
                                                              : std::string();
        };
        env.bugReport = [this]() -> IReportBugFormular* { return &report; };
        return env;
    }()};
    // The module is created here, so each test begins in the state that createModule leaves.
    Module() { module.createModule(TInitModule(nullptr, nullptr, nullptr)); }
};

// Walks from the material page through the curves page to the load page. Each button becomes
// enabled only when its step is reached, and a newly loaded curve takes the load button back.
TEST(ResidualReferenceModule, PageButtonsGuidesAndFlow)
{
    Module m;
    auto& mod = m.module;
    EXPECT_TRUE(mod.buttons().materialEnabled);
    EXPECT_FALSE(mod.buttons().curvesEnabled);
    EXPECT_FALSE(mod.buttons().loadEnabled);
    mod.openModule(nullptr, false);
    EXPECT_EQ(m.mode, 24);
    EXPECT_EQ(mod.shownTab(), TResidualTab::material);
    ASSERT_EQ(m.guides.size(), 1u);
    EXPECT_EQ(m.guides[0].first, 23);
    EXPECT_EQ(m.guides[0].second, "Look at material structure and proceed by clicking \"curves\".");

    // The material page hands on to the curves page.
    mod.getFlowHandler()->selectPageAfterMaterialPage(nullptr);
    EXPECT_EQ(mod.shownTab(), TResidualTab::curves);
    EXPECT_TRUE(mod.buttons().curvesEnabled);
    mod.clickCurvesButton();
    // Opening sent one guide. Handing on to the curves page and clicking its button add just one
    // more between them.
    ASSERT_EQ(m.guides.size(), 2u);
    EXPECT_EQ(m.guides[1].first, 28);
    EXPECT_NE(m.guides[1].second.find("\"calotte options\""), std::string::npos);

    // The curves page belongs to this module: with calotte, its options.
    auto& curves = mod.curvesPage();
    EXPECT_TRUE(curves.withCalotte());
    // Compares addresses: the page has to use the module's own options object, not a copy that
    // could drift from it.
    EXPECT_EQ(curves.getCalotteOptions(), &mod.calotteOptions());
    EXPECT_EQ(mod.calotteOptions().getSection(), "ref calotte options");
    mod.clickLoadPageButtonWithSender(nullptr);
    EXPECT_EQ(mod.shownTab(), TResidualTab::load);
    EXPECT_TRUE(mod.buttons().loadEnabled);
    mod.resetAfterNewCurveWasLoaded();
    EXPECT_FALSE(mod.buttons().loadEnabled);
}

// The material table names each layer as the material page names it.
TEST(ResidualReferenceModule, MaterialTableShowsTheLayerNames)
{
    Module m;
    m.materialNames = {"steel", "top coating", " ", "interlayer"};
    // Index 0 of the names, "steel", is not a layer: layer 1 reads entry 1. An empty or blank name
    // falls back to "layer" and the number.
    EXPECT_EQ(m.module.layerCaption(1), "top coating");
    EXPECT_EQ(m.module.layerCaption(2), "layer 2"); // blank
    EXPECT_EQ(m.module.layerCaption(3), "interlayer");
    EXPECT_EQ(m.module.layerCaption(4), "layer 4"); // no line
}

// Opens the same module three times: without a project, with a project lacking the section, and
// with two curves. The path is asked for at each opening, so rewriting the file in between is
// enough to change what is read.
TEST(ResidualReferenceModule, ReadsTheOpenProjectWhenItOpens)
{
    test::TempDir dir;
    Module m;
    // no project, or one without the module's section: nothing is read
    m.module.openModule(nullptr, false);
    EXPECT_EQ(m.module.curvesPage().getCurveCount(), 0);
    m.projectFile = (dir / "p.qvp").string();
    test::writeFileBytes(m.projectFile, "[general]\nprojecttype=15\n");
    m.module.openModule(nullptr, false);
    EXPECT_EQ(m.module.curvesPage().getCurveCount(), 0);
    // without curves, opening leads on to the curves page
    EXPECT_TRUE(m.module.buttons().curvesEnabled);

    test::writeFileBytes(m.projectFile,
                         "[residreference]\ncurveCount=2\nref_data_idx=1\npos_x_0=-100\n[residrefcurves0]\n"
                         "filename=a\nreduced_e=100\n[residrefcurves1]\nfilename=b\nreduced_e=90\n"
                         "[ref calotte options]\nball=60000\ncrater=600\n");
    m.module.openModule(nullptr, false);
    auto& curves = m.module.curvesPage();
    ASSERT_EQ(curves.getCurveCount(), 2);
    EXPECT_TRUE(m.module.buttons().curvesEnabled);
    EXPECT_EQ(curves.getReferenceIndex(), 1);
    // The stored 60000 comes back as a radius of 15000, a quarter of it. A quarter of the stored
    // crater value 600 is likewise 150, the rim radius that gives the 50 below: 150 - 100.
    EXPECT_EQ(m.module.calotteOptions().getBallRadiusInMicroMeter(), 15000);
    // the centre stays at (0, 0): x = -100 lies 50 µm inside the rim
    EXPECT_NEAR(curves.getLine(0).distanceEdit->valueInMicroMeter, 50, 1e-9);

    // a save writes the same keys back
    auto ini = createMemoryIniFile();
    m.module.saveInputs(*ini);
    ini->setActiveSection("residreference");
    // The defaults in these reads differ from the expected values, so a key that was not written
    // fails the check instead of passing by its default.
    EXPECT_EQ(ini->readIntegerValue("ref_data_idx", 0), 1);
    EXPECT_EQ(ini->readDoubleValue("pos_x_0", 0), -100);
    ini->setActiveSection("ref calotte options");
    EXPECT_EQ(ini->readDoubleValue("crater", 0), 600);
}

using test::RecordErrors;

// A field on a 3 x 2 x 2 grid whose values name it.
std::unique_ptr<TQVFieldWithFileAcces> markedField(double aMark)
{
    // Indices start at 1. Only the nodes with y = 2 and z = 1 get a value here, in components 1 to
    // 3: with mark 2, x = 1 and c = 1 the value is 2 + 0.1 + 0.01 = 2.11.
    auto f = std::make_unique<TQVFieldWithFileAcces>();
    f->setXSettings(-1, 1, 3);
    f->setYSettings(0, 1, 2);
    f->setZSettings(0, 2, 2);
    EXPECT_EQ(f->initField(0), 0);
    for (int x = 1; x <= 3; ++x)
        for (int c = 1; c <= 3; ++c)
            f->setValue(x, 2, 1, 0, c, aMark + 0.1 * x + 0.01 * c);
    return f;
}

// Five curves with the reference at index 2 give the file order c2, c0, c1, c3, c4 for coat1 to
// coat5. The fields must keep their curve's name even when files in between are gone.
TEST(ResidualReferenceModule, PerCurveFieldsFollowTheUsedCurvesAndMissingFilesAreNamed)
{
    test::TempDir dir;
    const std::string project = (dir.path() / "coat.qvp").string();
    std::string curves = "[residreference]\ncurveCount=5\nref_data_idx=2\ncurvesloaded=1\nfitperformed=1\n";
    for (int i = 0; i < 5; ++i)
        curves +=
            "[residrefcurves" + std::to_string(i) + "]\nfilename=c" + std::to_string(i) + "\nreduced_e=100\n";
    test::writeFileBytes(project, curves + "[reference_results]\ncount=1\nname_1=c2\nresult_1_bi=-1.5\n");
    // The files in saving order: the reference first, then used 0, 1, 3, 4.
    {
        std::vector<std::unique_ptr<TQVFieldWithFileAcces>> fields;
        std::vector<const IQVField*> order;
        // The marks are the curve indices in file order, so coat1 holds mark 2 and coat4 holds
        // mark 3.
        for (double mark : {2.0, 0.0, 1.0, 3.0, 4.0}) {
            fields.push_back(markedField(mark));
            // The order list holds plain pointers. The fields vector owns the objects and has to
            // outlive the save below.
            order.push_back(fields.back().get());
        }
        auto ini = createIniFile(project);
        saveResidualCurveFields(*ini, order);
        ini->write2Disk();
    }
    for (int n = 1; n <= 5; ++n)
        ASSERT_TRUE(std::filesystem::exists(dir.path() / ("coat" + std::to_string(n) + ".rdat")));

    // Pairs each field's name with the mark read back from its values. At x = 1 and component 1
    // markedField added 0.11, so taking that off and rounding leaves the whole mark, free of
    // floating-point noise.
    const auto marksOf = [](TResidualStressReferenceModule& aModule) {
        std::vector<std::pair<std::string, double>> marks;
        for (int i = 0; i < aModule.fitPage().fieldCount(); ++i) {
            const auto& f = aModule.fitPage().fieldAt(i);
            marks.emplace_back(f.name, std::round(f.field->getValueFromRangeArray(1, 2, 1, 0, 1) - 0.11));
        }
        return marks;
    };
    {
        // Declared before the module, so it is already recording when the load reports something.
        RecordErrors errors;
        Module m;
        // The ini object is a temporary that goes at the end of this statement, so loadInputs has
        // to take what it needs before it returns.
        m.module.loadInputs(*createIniFile(project));
        EXPECT_TRUE(m.module.buttons().resultsEnabled);
        EXPECT_TRUE(m.module.buttons().fitEnabled);
        EXPECT_EQ(marksOf(m.module), (std::vector<std::pair<std::string, double>>{
                                         {"c2", 2}, {"c0", 0}, {"c1", 1}, {"c3", 3}, {"c4", 4}}));
        EXPECT_EQ(m.module.results().getFitValue(0), -1.5);
        // one result for five used curves
        EXPECT_EQ(errors.numbers, std::vector<int>{kMsgResidualCountOnLoading});
        EXPECT_EQ(errors.texts, std::vector<std::string>{"1 results loaded but 5 curves loaded."});

        // Saved again: the same files, values bit for bit.
        const std::string before = test::readFileBytes((dir.path() / "coat4.rdat").string());
        // Removing the file first means that the comparison below can only succeed if the save
        // writes it anew, not because the old one was left in place.
        std::filesystem::remove(dir.path() / "coat4.rdat");
        auto ini = createIniFile(project);
        m.module.saveInputs(*ini);
        ini->write2Disk();
        EXPECT_EQ(test::readFileBytes((dir.path() / "coat4.rdat").string()), before);
        EXPECT_EQ(errors.numbers, (std::vector<int>{kMsgResidualCountOnLoading, kMsgResidualCountOnSaving}));
        EXPECT_EQ(errors.texts.back(), "1 results saved but 5 curves saved.");
    }
    std::filesystem::remove(dir.path() / "coat1.rdat");
    std::filesystem::remove(dir.path() / "coat3.rdat");
    RecordErrors errors;
    Module m;
    m.module.loadInputs(*createIniFile(project));
    // coat1 was c2 and coat3 was c1. The remaining files keep their numbers, so coat2 still meets
    // c0 and the later curves do not move up.
    EXPECT_EQ(marksOf(m.module),
              (std::vector<std::pair<std::string, double>>{{"c0", 0}, {"c3", 3}, {"c4", 4}}));
    // The order matters here: missing files are reported before the differing counts.
    ASSERT_EQ(errors.numbers, (std::vector<int>{kMsgResidualFilesMissing, kMsgResidualCountOnLoading}));
    EXPECT_EQ(errors.texts[0], "2 of 5 data files couldn't be found. " +
                                   (dir.path() / "coat1.rdat").string() + " " +
                                   (dir.path() / "coat3.rdat").string());

    // Without "fitperformed" no value file is read.
    test::writeFileBytes(project, curves.replace(curves.find("fitperformed=1"), 14, "fitperformed=0"));
    // coat2, coat4 and coat5 are still on disk, so the empty fit page comes from the flag and not
    // from missing files.
    Module none;
    none.module.loadInputs(*createIniFile(project));
    EXPECT_EQ(none.module.fitPage().fieldCount(), 0);
    EXPECT_FALSE(none.module.buttons().resultsEnabled);
    EXPECT_TRUE(none.module.buttons().loadEnabled);
}

// Looks at a module that was created but never opened or loaded, then at the tabs reached by calls
// from outside the module.
TEST(ResidualReferenceModule, BuildsItsPagesAndNamesItsPartsToTheBugReport)
{
    Module m;
    // after the build: material and results, nothing else
    const TResidualButtons& b = m.module.buttons();
    EXPECT_TRUE(b.materialEnabled);
    EXPECT_TRUE(b.resultsEnabled);
    EXPECT_TRUE(b.resultsVisible);
    EXPECT_FALSE(b.curvesEnabled || b.loadEnabled || b.fitEnabled);
    EXPECT_TRUE(m.module.withCalotteMode());
    EXPECT_TRUE(m.module.useStandardLoading());
    EXPECT_EQ(m.module.getLoadInputsErrorNumber(), 188);
    // the fit page compares biaxial stresses in edit mode
    EXPECT_TRUE(m.module.fitPage().designForResidualStressModule());
    const TFieldCompareState& fit = m.module.fitPage().state();
    EXPECT_FALSE(fit.editModeButtonVisible || fit.resultViewButtonVisible);
    EXPECT_TRUE(fit.stressBoxes[csX].checked && fit.stressBoxes[csY].checked &&
                !fit.stressBoxes[csX].enabled);
    ASSERT_EQ(m.bugReport.size(), 1u);
    EXPECT_EQ(m.bugReport[0],
              (std::pair<std::string, std::string>{
                  "residual stress reference", "material page;curves page;load page;fit page;result view;"}));

    // "results" and the end of a stress evaluation: guide 30
    m.module.setResultPageButtonEnabled(false);
    m.module.stressCalcFinished();
    EXPECT_TRUE(m.module.buttons().resultsEnabled);
    EXPECT_EQ(m.module.shownTab(), TResidualTab::results);
    // openModule was not called in this test, so this is the first guide sent.
    ASSERT_EQ(m.guides.size(), 1u);
    EXPECT_EQ(m.guides[0],
              (std::pair<int, std::string>{
                  30, "Look at the calculated residual stresses and proceed by clicking \"biaxial\"."}));
    m.module.showTestSamplePage();
    EXPECT_EQ(m.module.shownTab(), TResidualTab::load);
    m.module.clickCurvesPageButton();
    EXPECT_EQ(m.module.shownTab(), TResidualTab::curves);
    m.module.setCurvesPageButtonEnabled(false);
    EXPECT_FALSE(m.module.buttons().curvesEnabled);
}

// An error handler as the program has one: set, asked and reset.
class ErrorState {
public:
    bool error = false;
    // Counted separately, since error being false does not show whether a reset took place.
    int resets = 0;

private:
    // Answers a question on the bus by writing into the message. All three subscriptions capture
    // this and are declared after error and resets, so they end before the values they use.
    ScopedSubscription fAsk{
        messageBus().subscribe<TErrorDetailMsg>([this](TErrorDetailMsg& m) { m.fWasError = error; })};
    ScopedSubscription fSet{messageBus().subscribe<TSetErrorMsg>([this](TSetErrorMsg&) { error = true; })};
    ScopedSubscription fReset{messageBus().subscribe<TResetErrorMsg>([this](TResetErrorMsg&) {
        error = false;
        ++resets;
    })};
};

TEST(ResidualReferenceModule, TheWorkFlowStopsAtTheFirstErrorAndShowsTheCurvesPage)
{
    // Has to live through the whole test: it holds the error flag that is set and asked over the
    // message bus.
    ErrorState state;
    Module m;
    // The curves page's "start" runs the module's work flow, which holds no step.
    EXPECT_EQ(m.module.workFlow().procCount(), 0);
    setErrorOccurred();
    m.module.clickMaterialButton(nullptr);
    ASSERT_TRUE(m.module.curvesPage().startWorkFlow);
    m.module.curvesPage().startWorkFlow();
    // Starting resets the earlier error even when there are no steps. Nothing can fail after that,
    // so the tab chosen above stays.
    EXPECT_EQ(state.resets, 1);
    EXPECT_FALSE(state.error);
    EXPECT_EQ(m.module.shownTab(), TResidualTab::material);

    std::vector<int> ran;
    // The function given to the constructor is the one that runs when a step fails. It records 0
    // to stand apart from the steps 1 to 3.
    TWorkFlowHandler flow([&ran] { ran.push_back(0); });
    for (int step : {1, 2, 3})
        flow.addProc([&ran, step] {
            ran.push_back(step);
            if (step == 2)
                setErrorOccurred();
        });
    flow.startWorkFlow();
    // step 3 is not run; the reset runs once
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 0}));
    ran.clear();
    TWorkFlowHandler clean([&ran] { ran.push_back(0); });
    clean.addProc([&ran] { ran.push_back(1); });
    setErrorOccurred(); // an earlier error does not stop a new run
    clean.startWorkFlow();
    // No 0 in the list: the function for the error case is not called after a run without errors.
    EXPECT_EQ(ran, std::vector<int>{1});
}

// Two curves, the reference second, with or without their field files.
std::string twoCurves(bool aCurvesLoaded, bool aFitPerformed)
{
    // to_string has no overload for bool, so the flag is promoted to int and written as 0 or 1.
    return "[residreference]\ncurveCount=2\nref_data_idx=1\ncurvesloaded=" + std::to_string(aCurvesLoaded) +
           "\nfitperformed=" + std::to_string(aFitPerformed) +
           "\n[residrefcurves0]\nfilename=a\nreduced_e=100\n[residrefcurves1]\nfilename=b\nreduced_e=90\n";
}

// The per-curve files are one set: a save that fails on one field keeps
// every former file and leaves no staging file behind.
TEST(ResidualReferenceModule, PerCurveFilesAreReplacedAsASet)
{
    // Throws when its values are asked for, which makes a save break off at this field.
    struct FailingField : TQVFieldWithFileAcces {
        void setValues2Copy(IQVField&, const TShowDebugProc& = {}) const override
        {
            throw FieldValueFileError("the field cannot be read");
        }
    };
    test::TempDir dir;
    const std::string project = (dir.path() / "coat.qvp").string();
    test::writeFileBytes(project, "[general]\nprojecttype=15\n");
    auto a = markedField(0), b = markedField(1), c = markedField(2);
    {
        auto ini = createIniFile(project);
        // There is no write2Disk here, and yet the value files are read right after:
        // saveResidualCurveFields puts them on disk itself.
        saveResidualCurveFields(*ini, {a.get(), b.get(), c.get()});
    }
    std::vector<std::string> before;
    for (int n = 1; n <= 3; ++n)
        before.push_back(test::readFileBytes(dir.path() / ("coat" + std::to_string(n) + ".rdat")));
    FailingField failing;
    {
        auto ini = createIniFile(project);
        // The failing field comes last, after two that can be read. The first slot now gets mark 2
        // where coat1 holds mark 0, so a file replaced before the failure would show up as a
        // difference.
        EXPECT_THROW(saveResidualCurveFields(*ini, {c.get(), b.get(), &failing}), FieldValueFileError);
    }
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(test::readFileBytes(dir.path() / ("coat" + std::to_string(n) + ".rdat")),
                  before[static_cast<std::size_t>(n - 1)])
            << n;
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    // A staging file left by the failed save would raise this count.
    EXPECT_EQ(files, 4); // the project and its three value files
}

TEST(ResidualReferenceModule, ButtonStatesThroughALoad)
{
    // One project and the button states expected after loading it. withFiles tells whether the
    // value files are written beside the project.
    struct Row {
        const char* what;
        std::string project;
        bool withFiles;
        bool curves, load, fit, results;
    };
    // The fit button needs the value files, while the results button needs only the flags: "fit
    // performed, no files" gives fit off and results on. Without curvesloaded, the fit flag and
    // its files change nothing.
    const Row rows[] = {
        {"no module section", "[general]\nprojecttype=15\n", false, false, false, false, false},
        {"curves, flag not set", twoCurves(false, false), false, true, false, false, false},
        {"curves loaded", twoCurves(true, false), false, true, true, false, false},
        {"fit performed", twoCurves(true, true), true, true, true, true, true},
        {"fit performed, no files", twoCurves(true, true), false, true, true, false, true},
        {"fit without curves flag", twoCurves(false, true), true, true, false, false, false},
        {"flags without curves", "[residreference]\ncurveCount=0\ncurvesloaded=1\nfitperformed=1\n", false,
         false, false, false, false},
    };
    test::TempDir dir;
    const std::string project = (dir.path() / "p.qvp").string();
    // one module through all loads: each load sets every button
    Module m;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Clears the files of the row before. Otherwise "fit performed, no files" would find those
        // of "fit performed".
        for (int n = 1; n <= 2; ++n)
            std::filesystem::remove(dir.path() / ("p" + std::to_string(n) + ".rdat"));
        test::writeFileBytes(project, r.project);
        if (r.withFiles) {
            auto a = markedField(0), b = markedField(1);
            auto ini = createIniFile(project);
            // The reference is index 1, field b, so it is handed over first and becomes p1.rdat.
            saveResidualCurveFields(*ini, {b.get(), a.get()});
            ini->write2Disk();
        }
        // Calls loadInputs and not openModule, which would turn the curves button on for a project
        // without curves. So the first row can expect it off.
        m.module.loadInputs(*createIniFile(project));
        const TResidualButtons& b = m.module.buttons();
        EXPECT_TRUE(b.materialEnabled);
        EXPECT_EQ(b.curvesEnabled, r.curves);
        EXPECT_EQ(b.loadEnabled, r.load);
        EXPECT_EQ(b.fitEnabled, r.fit);
        EXPECT_EQ(b.resultsEnabled, r.results);
        EXPECT_EQ(m.module.fitPage().fieldCount(), r.fit ? 2 : 0);
    }
    // a newly loaded curve takes back load, fit and results
    m.module.resetAfterNewCurveWasLoaded();
    EXPECT_FALSE(m.module.buttons().loadEnabled || m.module.buttons().fitEnabled ||
                 m.module.buttons().resultsEnabled);
}

// Each field's material must equal what TMaterialChanger makes for the position of that field's
// own curve.
TEST(ResidualReferenceModule, EachFieldGetsTheLayersBelowItsIndent)
{
    test::TempDir dir;
    const std::string project = (dir.path() / "coat.qvp").string();
    std::filesystem::copy_file(test::fixturePath("modules/residual/residual_three_curves.qvp"), project);
    {
        auto a = markedField(0), b = markedField(1), c = markedField(2);
        auto ini = createIniFile(project);
        saveResidualCurveFields(*ini, {b.get(), a.get(), c.get()});
        ini->write2Disk();
    }
    Module m;
    // three layers 0.3 µm thick over the substrate
    m.material = std::make_unique<TMaterialParam>(6);
    m.material->setUsedLayers(3);
    for (int i = 1; i <= 3; ++i)
        m.material->setEnteredHeightValue(i, 0.3);
    // The material is set before this call because the module gets it through the materialCopy
    // callback.
    m.module.loadInputs(*createIniFile(project));
    ASSERT_EQ(m.module.fitPage().fieldCount(), 3);
    TMaterialChanger changer(m.material->copy());
    std::vector<int> layers;
    for (int i = 0; i < 3; ++i) {
        const TFitPageField& f = m.module.fitPage().fieldAt(i);
        SCOPED_TRACE(f.name);
        ASSERT_NE(f.material, nullptr);
        // Fields come reference first, so the loop index is not the curve index. usedCurve leads
        // from the field to its curve.
        const double pos = m.module.curvesPage().getUsedPositionValueInMicroMeter(f.usedCurve);
        const auto expected = changer.createMaterialForIndentationPos(pos);
        // Stops here on a mismatch, since the loop below takes its layer numbers from the expected
        // material.
        ASSERT_EQ(f.material->getUsedLayers(), expected->getUsedLayers());
        for (int l = 1; l <= expected->getUsedLayers(); ++l)
            EXPECT_DOUBLE_EQ(f.material->getEnteredHeightValue(l), expected->getEnteredHeightValue(l));
        // The layers end at 0.3, 0.6 and 0.9 µm. At 0.75 µm only layer 3 is left, so the count is
        // 1; at 0.42 µm layers 2 and 3 are left, so it is 2.
        layers.push_back(f.material->getUsedLayers());
    }
    // the reference sits in the crater's middle (0.75 µm deep, in layer 3),
    // the samples nearer its rim (0.42 µm, in layer 2)
    EXPECT_EQ(layers, (std::vector<int>{1, 2, 2}));
}

TEST(ResidualReferenceModule, TheSeriesFieldsMeetTheirCurvesWithTheReferenceNotFirst)
{
    // the fixture's reference is used curve 1, between "edge" (0) and "far
    // edge" (2); the series hands the reference first, then the samples
    test::TempDir dir;
    const std::string project = (dir.path() / "coat.qvp").string();
    std::filesystem::copy_file(test::fixturePath("modules/residual/residual_three_curves.qvp"), project);
    Module m;
    m.module.loadInputs(*createIniFile(project));
    ASSERT_EQ(m.module.curvesPage().getUsedReferenceIndex(), 1);
    const auto peaked = [](double aPeakTPa) {
        auto f = markedField(0);
        // The other components set by markedField reach 0.33, far above these peaks of 0.001 to
        // 0.003. A yield strength taken from one of them would not match.
        f->setValue(2, 2, 2, 0, kVonMisesComponent, aPeakTPa);
        return f;
    };
    auto edge = peaked(1e-3), reference = peaked(2e-3), farEdge = peaked(3e-3);
    m.module.clearFitPage();
    m.module.addReferenceField2ResultPage("reference", reference.get());
    // The number is the used curve's index plus one: "edge" is 0 and gets 1, "far edge" is 2 and
    // gets 3. The 2 left out belongs to the reference.
    m.module.addTestSampleField2ResultPage(1, "edge", edge.get());
    m.module.addTestSampleField2ResultPage(3, "far edge", farEdge.get());
    m.module.updateFitResults();
    const auto& points = m.module.fitPage().yieldPoints();
    ASSERT_EQ(points.size(), 3u);
    const double peaks[] = {1e-3, 2e-3, 3e-3};
    const char* names[] = {"edge: ", "reference: ", "far edge: "};
    // The points are in used-curve order, although the reference was added first.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(points[i].yieldStrength, peaks[i]);
        // rfind with position 0 can only match at the start, so this tests the beginning of the
        // name and leaves the rest open.
        EXPECT_EQ(points[i].name.rfind(names[i], 0), 0u) << points[i].name;
        EXPECT_EQ(points[i].position,
                  m.module.curvesPage().getUsedPositionValueInMicroMeter(static_cast<int>(i)));
    }
}

// Passes a project through two modules, coat to copy to again, so that anything lost or changed by
// one load and save shows up in the next file.
TEST(ResidualReferenceModule, ThreeCurvesSavedAndLoadedAgainKeepResultsFieldsAndKeys)
{
    test::TempDir dir;
    const auto path = [&dir](const std::string& aName) { return (dir.path() / aName).string(); };
    std::filesystem::copy_file(test::fixturePath("modules/residual/residual_three_curves.qvp"),
                               path("coat.qvp"));
    {
        auto a = markedField(0), b = markedField(1), c = markedField(2);
        auto ini = createIniFile(path("coat.qvp"));
        saveResidualCurveFields(*ini, {b.get(), a.get(), c.get()});
        ini->write2Disk();
    }
    RecordErrors errors;
    Module first;
    first.module.loadInputs(*createIniFile(path("coat.qvp")));
    {
        auto ini = createIniFile(path("copy.qvp"));
        first.module.saveInputs(*ini);
        ini->write2Disk();
    }
    Module second;
    second.module.loadInputs(*createIniFile(path("copy.qvp")));
    {
        auto ini = createIniFile(path("again.qvp"));
        second.module.saveInputs(*ini);
        ini->write2Disk();
    }
    // three results for three curves: nothing to report
    EXPECT_TRUE(errors.numbers.empty());
    ASSERT_EQ(second.module.results().getResultCount(), 3);
    EXPECT_EQ(second.module.results().cells(), first.module.results().cells());
    EXPECT_EQ(second.module.results().getResultNamesWithValue(1),
              first.module.results().getResultNamesWithValue(1));
    EXPECT_EQ(second.module.fitPage().settings().getOption(), 1);
    for (int n = 1; n <= 3; ++n) {
        const std::string original = test::readFileBytes(path("coat" + std::to_string(n) + ".rdat"));
        // Two empty contents would compare as equal, so the original must hold something before
        // the copies are compared with it.
        EXPECT_FALSE(original.empty());
        EXPECT_EQ(test::readFileBytes(path("copy" + std::to_string(n) + ".rdat")), original) << n;
        EXPECT_EQ(test::readFileBytes(path("again" + std::to_string(n) + ".rdat")), original) << n;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(second.module.fitPage().fieldAt(i).name, first.module.fitPage().fieldAt(i).name);
    // the yield data in used-curve order, each name with its stress
    ASSERT_EQ(second.module.yieldNames().size(), 3u);
    const char* curveNames[] = {"edge ", "reference ", "far edge "};
    for (int i = 0; i < 3; ++i) {
        // The yield names go on after the curve name with a space, so only their beginning is
        // compared.
        EXPECT_EQ(second.module.yieldNames()[static_cast<std::size_t>(i)].rfind(curveNames[i], 0), 0u);
        EXPECT_EQ(second.module.yieldPositions()[static_cast<std::size_t>(i)],
                  second.module.curvesPage().getUsedPositionValueInMicroMeter(i));
    }
    // the second save writes what the first wrote, key for key
    EXPECT_EQ(test::readFileBytes(path("again.qvp")), test::readFileBytes(path("copy.qvp")));
    auto ini = createIniFile(path("copy.qvp"));
    ini->setActiveSection("residreference");
    EXPECT_EQ(ini->readIntegerValue("ref_data_idx", -1), 1);
    EXPECT_TRUE(ini->readBooleanValue("fitperformed", false));
    ini->setActiveSection("reference_results");
    // Result keys count from 1 in used-curve order: name_3 is the third curve, and result_2_bi
    // below belongs to the reference.
    EXPECT_EQ(ini->readStringValue("name_3", ""), "far edge");
    // the reference's stored 0 was dropped on loading: its cell is empty
    EXPECT_FALSE(ini->valueExists("result_2_bi"));
    EXPECT_EQ(second.module.results().cells()[2][4], "");

    // another project without the module's keys leaves nothing behind
    test::writeFileBytes(path("other.qvp"), "[general]\nprojecttype=1\n");
    // Loads into the module that still holds three curves, so the zero counts show that a load
    // clears the former results, fields and yield data.
    second.module.loadInputs(*createIniFile(path("other.qvp")));
    EXPECT_EQ(second.module.results().getResultCount(), 0);
    EXPECT_EQ(second.module.fitPage().fieldCount(), 0);
    EXPECT_TRUE(second.module.yieldNames().empty());
}

} // namespace
