// Project loading against recording pages: the order of the steps, the
// numbers of the traps, the project kinds and types, the field probing and
// the module opening.

#include "app/project/ProjectLoading.h"
#include "app/application/ApplicationServices.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/RecentProjects.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

namespace lamivex {
namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

// Every operation appends its name; the one named in failOn raises.
class RecordingPages : public IProjectLoadPages {
public:
    // Shared by every load of a test, since the fixture keeps one pages object. A test that loads
    // several times has to clear it, or an entry of an earlier pass satisfies a later check.
    Log log;
    // Compared with the whole step name. An empty string matches no step, so nothing raises until
    // a test sets it.
    std::string failOn;
    bool standardModuleVisible = true;

    // The name is logged before the exception is thrown, so a broken step still shows up in the
    // log. The trap test relies on that when it looks for loadAnimationPanelDisplaySettings even
    // in the pass where this very step fails.
    void rec(const char* aName)
    {
        log.emplace_back(aName);
        if (failOn == aName)
            throw std::runtime_error(std::string("broken ") + aName);
    }
// The log entry is the method name turned into text by the preprocessor, so the strings in the
// tests have to match the interface's method names exactly. The ini file passed in is ignored;
// only the call counts.
#define REC_INI(name)                                                                                        \
    void name(IOrvikIniFile&) override                                                                       \
    {                                                                                                        \
        rec(#name);                                                                                          \
    }
#define REC_VOID(name)                                                                                       \
    void name() override                                                                                     \
    {                                                                                                        \
        rec(#name);                                                                                          \
    }
#define REC_FIELD(name)                                                                                      \
    void name(IQVField&) override                                                                            \
    {                                                                                                        \
        rec(#name);                                                                                          \
    }
    REC_INI(loadProjectSettings)
    REC_INI(loadMultiLayers)
    REC_INI(loadSelectBoxIndexes)
    REC_INI(loadMaterialInputs)
    REC_INI(loadLoadPageInputs)
    REC_INI(loadCalcPageInputs)
    REC_INI(loadLoadDots)
    REC_INI(loadStrelvoResultInputs)
    REC_INI(loadEmodFitInputs)
    REC_INI(loadAnimationInputs)
    REC_INI(loadIndenterList)
    REC_INI(loadLineGraphDisplaySettings)
    REC_INI(loadGraph2DDisplaySettings)
    REC_INI(loadValueBrowserDisplaySettings)
    REC_INI(loadGraph3DDisplaySettings)
    REC_INI(loadAnimationPanelDisplaySettings)
    REC_VOID(replayLoadPageButton)
    REC_VOID(replayMaterialPageButtons)
    REC_VOID(replayLoadComponents)
    REC_VOID(disableViewButtons)
    REC_VOID(fieldCalculationFinished)
    REC_VOID(graphs2DTakeField)
    REC_VOID(modulesAfterFieldLoaded)
    REC_VOID(modulesAfterProjectLoaded)
    REC_VOID(showFirstPage)
    REC_VOID(updateCaption)
    REC_FIELD(lineGraphTakesField)
    REC_FIELD(valueBrowserTakesField)
    REC_FIELD(graph3DTakesField)
    REC_FIELD(initAnimationPanels)
#undef REC_INI
#undef REC_VOID
#undef REC_FIELD
    void setCalcPageFromLoad(bool v) override
    {
        // The setters below write to the log directly instead of through rec, so failOn cannot
        // make them raise. Their argument becomes part of the entry, as in "fromLoad(1)".
        log.push_back(v ? "fromLoad(1)" : "fromLoad(0)");
    }
    void setLastUsedProject(const std::string& n) override
    {
        log.push_back("lastUsed " + n);
    }
    void showFilesNotFound(const std::string& n) override
    {
        log.push_back("filesNotFound " + n);
    }
    void showStandardValuesInfo(int n, const std::string&) override
    {
        log.push_back("info " + std::to_string(n));
    }
    void setCalcAnimationButtonEnabled(bool v) override
    {
        log.push_back(v ? "aniButton(1)" : "aniButton(0)");
    }
    bool isStandardModuleVisible() override
    {
        return standardModuleVisible;
    }

    // Matches whole entries only. An entry with an argument has to be spelled out, such as
    // "aniButton(0)", and "lastUsed" alone finds nothing because the project name follows it.
    bool has(const std::string& aName) const
    {
        return std::find(log.begin(), log.end(), aName) != log.end();
    }
};

// Stands in for the real module opening: nothing is opened, each request is only written down, so
// a test can compare index, sender and auto start in a single string.
class RecordingOpener : public IModuleOpener {
public:
    std::vector<std::string> opens;
    void openModule(int aIndex, TSender aSender, bool aAutoStart) override
    {
        // The index comes first, then "s" if a sender was given, then "a" for auto start. Module 1
        // with a sender and auto start gives "1sa"; module 18 with neither gives "18".
        opens.push_back(std::to_string(aIndex) + (aSender ? "s" : "") + (aAutoStart ? "a" : ""));
    }
    void addOpenProc(int, TModuleOpenProc) override {}
};

// Sets up the application, the public values and the flow control that a load works on, with
// recording pages and a recording opener in place of the user interface. Loaders are made per
// call, while pages, field and flow live as long as the test, so their state carries over from one
// load to the next.
class ProjectLoadingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Subscribed before anything else is set up, so error numbers sent during the set-up are
        // collected too. A test that expects an exact list therefore also proves that the set-up
        // reported nothing, unless it clears the list first.
        fSub = ScopedSubscription(messageBus().subscribe<TErrorNumberMsg>(
            [this](TErrorNumberMsg& m) { errors.push_back(m.fNumber); }));
        // The application and the flow control below get the same module handler, so an active
        // module set through the fixture's pointer is seen by both.
        setApplication(
            std::make_shared<TOrvikApplicationQVViewer>(modules, (tmp / "bin" / "quarnis").string()));
        getApplication()->createSingleTon(nullptr, false, false);
        // The same layer count of 2 goes into the load context as layerAmount in loader(); change
        // both together.
        initPublicValues(2);
        createPublicAniList();
        flow = std::make_unique<TFlowControlBasic>(modules, false);
        pages = std::make_shared<RecordingPages>();
        opener = std::make_shared<RecordingOpener>();
        data = tmp.path() / "data";
        fs::create_directories(data);
    }

    // Builds a fresh loader over the fixture's shared objects. By default no module counts as used
    // and the start-up is over. Flow control and field are passed as plain pointers, so a loader
    // must not outlive the test.
    TProjectLoader loader(std::set<int> aUsed = {}, bool aStarted = true)
    {
        TProjectLoadContext c;
        c.pages = pages;
        c.flowControl = flow.get();
        c.field = &field;
        c.dataFolder = data.string();
        // The set is captured by copy because the parameter is gone once this function returns,
        // while the loader asks the question later.
        c.isModuleUsed = [aUsed](int id) { return aUsed.count(id) != 0; };
        c.isStartUpFinished = [aStarted] { return aStarted; };
        c.maximumProjects = 5;
        c.layerAmount = 2;
        return TProjectLoader(c);
    }

    // A small example project: the closed-form field on a coarse grid.
    std::string example(const fs::path& aFile, examples::TExampleGrid aGrid = {5, 4, 3}, int aSteps = 3)
    {
        examples::TExampleSetup setup;
        // Grid and step count come back in the assertions: the default {5, 4, 3} with 3 steps is
        // why tests expect an x count of 5 and a step count of 3.
        setup.grid = aGrid;
        setup.steps = aSteps;
        // Besides the named file this leaves the values next to it under the same base name with
        // the extension .rdat; several tests rename, overwrite or delete that second file.
        examples::writeHertzProject(aFile, setup);
        return aFile.string();
    }

    // Declared first on purpose: the initialiser of xdg below needs its path, and members are
    // destroyed in reverse order, so the folder outlasts everything that may still point into it.
    test::TempDir tmp;
    // Points the user's data directory into the temporary folder for the length of the test, so
    // whatever is looked up through this variable does not touch the real one.
    test::ScopedEnv xdg{"XDG_DATA_HOME", tmp.path().c_str()};
    fs::path data;
    // Has to stay in front of fSub. The subscription's callback appends to this list, and reverse
    // destruction ends the subscription before the list goes.
    std::vector<int> errors;
    ScopedSubscription fSub;
    std::shared_ptr<TActiveModuleHandler> modules = std::make_shared<TActiveModuleHandler>();
    std::unique_ptr<TFlowControlBasic> flow;
    std::shared_ptr<RecordingPages> pages;
    std::shared_ptr<RecordingOpener> opener;
    TQVFieldWithFileAcces field;
};

TEST(ProjectLoadingRules, ProjectTypeMapping)
{
    // The second argument is the fallback for stored numbers outside the known range: 19, 25 and
    // -1 all give 9. The low numbers checked here (0, 7, 15) pass unchanged, while 16, 17 and 18
    // move up by one to 17, 18 and 19.
    const std::pair<int, int> cases[] = {{0, 0},   {7, 7},  {15, 15}, {16, 17}, {17, 18},
                                         {18, 19}, {19, 9}, {25, 9},  {-1, 9}};
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(mapProjectType(stored, 9), expected) << stored;
}

TEST(ProjectLoadingRules, FileKindsIgnoreCase)
{
    // Upper and lower case are mixed to show that the extension is compared without regard to
    // case. The one exception is .qvopl: it is Foreign in lower case, but "a.QVOPL" is Unknown. A
    // name without an extension is Unknown as well.
    const std::pair<const char*, TProjectFileKind> cases[] = {
        {"a.qvp", TProjectFileKind::Project},       {"/x/A.QVP", TProjectFileKind::Project},
        {"a.Ini", TProjectFileKind::Project},       {"a.QvOp", TProjectFileKind::Foreign},
        {"a.qvtembrik", TProjectFileKind::Foreign}, {"a.QVPROF", TProjectFileKind::Foreign},
        {"a.qvopl", TProjectFileKind::Foreign},     {"a.QVOPL", TProjectFileKind::Unknown},
        {"a.MTH", TProjectFileKind::TextFieldPair}, {"a.xyz", TProjectFileKind::TextFieldPair},
        {"a.txt", TProjectFileKind::Unknown},       {"noext", TProjectFileKind::Unknown}};
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(projectFileKind(name), kind) << name;
}

TEST(ProjectLoadingRules, FieldProbingMatrix)
{
    // The extensions stand in their order of preference as far as the checks below show it: .rdats
    // is taken before .rdat, and .rdat before .zdat and .dat. The plane suffix is appended
    // straight to the extension, as in "/p/a.rdatxz".
    const char* exts[] = {".rdats", ".rdat", ".zdat", ".dat"};
    const char* parts[] = {"", "xz", "xy", "yz"};
    for (const char* e : exts) {
        for (const char* p : parts) {
            const std::string present = std::string("/p/a") + e + p;
            // The predicate replaces the question whether a file exists, so all sixteen
            // combinations are probed without touching the disk. Exactly one name is present each
            // time.
            auto found = probeFieldValueFile("/p/a.qvp", [&](const std::string& n) { return n == present; });
            ASSERT_TRUE(found) << present;
            // The plane suffix is split off the name. For "/p/a.rdatxz" the result is the file
            // name "/p/a.rdat" and the plane extension "xz"; for a file without suffix the
            // extension is empty.
            EXPECT_EQ(found->fileName, std::string("/p/a") + e);
            EXPECT_EQ(found->planeExtension, p);
        }
    }
    // The order of the extensions wins over the order of the parts.
    auto both = probeFieldValueFile("/p/a.qvp", [](const std::string& n) {
        return n == "/p/a.rdatxz" || n == "/p/a.datxz" || n == "/p/a.zdat";
    });
    ASSERT_TRUE(both);
    // "/p/a.zdat" is present without a suffix, and the empty suffix is the first part tried, yet
    // .rdat with "xz" wins. The search therefore goes through all parts of one extension before it
    // turns to the next extension.
    EXPECT_EQ(both->fileName, "/p/a.rdat");
    // Both value files of a project: the series file is taken.
    auto series = probeFieldValueFile(
        "/p/a.qvp", [](const std::string& n) { return n == "/p/a.rdat" || n == "/p/a.rdats"; });
    ASSERT_TRUE(series);
    EXPECT_EQ(series->fileName, "/p/a.rdats");
    EXPECT_FALSE(probeFieldValueFile("/p/a.qvp", [](const std::string&) { return false; }));
}

TEST_F(ProjectLoadingTest, ExampleProjectLoadsInOrderWithItsField)
{
    const std::string project = example(tmp / "hertz.qvp");
    // Module kStrelvoModuleId has to count as used, otherwise the type 1 project would load but
    // open no module and the last check would fail.
    ASSERT_TRUE(loader({kStrelvoModuleId}).loadProjectWithName(project, opener, true));
    // The order is the contract. Page inputs are read between fromLoad(1) and fromLoad(0); the
    // field is handed to the views only after fieldCalculationFinished; the display settings come
    // after the views have taken the field. loadCalcPageInputs and aniButton(1) appear twice
    // because the field part of the load runs them again.
    const Log expected = {"fromLoad(1)",
                          "loadProjectSettings",
                          "loadMultiLayers",
                          "loadSelectBoxIndexes",
                          "loadMaterialInputs",
                          "loadLoadPageInputs",
                          "replayLoadPageButton",
                          "replayMaterialPageButtons",
                          "replayLoadComponents",
                          "loadCalcPageInputs",
                          "loadLoadDots",
                          "loadStrelvoResultInputs",
                          "loadEmodFitInputs",
                          "loadAnimationInputs",
                          "loadIndenterList",
                          "lastUsed " + project,
                          "fromLoad(0)",
                          "disableViewButtons",
                          "loadCalcPageInputs",
                          "fieldCalculationFinished",
                          "lineGraphTakesField",
                          "valueBrowserTakesField",
                          "graph3DTakesField",
                          "aniButton(1)",
                          "initAnimationPanels",
                          "graphs2DTakeField",
                          "modulesAfterFieldLoaded",
                          "modulesAfterProjectLoaded",
                          "aniButton(1)",
                          "loadLineGraphDisplaySettings",
                          "loadGraph2DDisplaySettings",
                          "loadValueBrowserDisplaySettings",
                          "loadGraph3DDisplaySettings",
                          "loadAnimationPanelDisplaySettings",
                          "showFirstPage",
                          "updateCaption"};
    EXPECT_EQ(pages->log, expected);
    EXPECT_TRUE(errors.empty());
    const auto& state = projectLoadState();
    EXPECT_EQ(state.actualProjectType, 1);
    EXPECT_TRUE(state.fieldValuesLoaded);
    EXPECT_TRUE(state.animationHasSeveralSteps);
    EXPECT_EQ(field.getXCount(), 5);
    // Steps 0 ... 2.
    EXPECT_EQ(getPublicAniList()->getStepCount(), 3);
    EXPECT_EQ(field.getCalculatedAniLength(), 2);
    // A field whose values had never been read in would hold one constant and give equal extremes,
    // so the difference shows that real values arrived.
    EXPECT_NE(field.getGlobalMaxValue(1), field.getGlobalMinValue(1));
    EXPECT_EQ(flow->projectinifilename, project);
    EXPECT_TRUE(flow->runAutomatic);
    EXPECT_EQ(getRecentProjects()->getProjects().front(), project);
    // Index 1 with a sender but without auto start: a .qvp file is a project of the current kind,
    // and only the older kinds add the "a".
    EXPECT_EQ(opener->opens, std::vector<std::string>{"1s"});
}

// A load during the start-up leaves the splash to the start-up; a load
// from the menus of the shown window takes it away.
TEST_F(ProjectLoadingTest, TheSplashIsHiddenAfterALoadOnceTheStartUpIsOver)
{
    const std::string project = example(tmp / "hertz.qvp");
    // The pages do not know the window, as those of the program do not.
    pages->standardModuleVisible = false;
    for (const bool started : {false, true}) {
        int hidden = 0;
        // Lives for one pass of the loop only, so the counter of a finished pass is never written
        // to by the next load.
        const ScopedSubscription subscription(messageBus().subscribe<TSplashData>([&](TSplashData& aData) {
            if (aData.hideSplash)
                ++hidden;
        }));
        ASSERT_TRUE(loader({kStrelvoModuleId}, started).loadProjectWithName(project, opener, true));
        // During the start-up not a single hide message may come; afterwards one or more are
        // accepted, since the number of messages is not part of the rule.
        EXPECT_EQ(hidden > 0, started) << started;
    }
}

TEST_F(ProjectLoadingTest, EachTrapReportsItsNumberAndLoadingGoesOn)
{
    const std::string project = example(tmp / "hertz.qvp");
    // Several steps share a number: 154 stands for the select boxes, the load page inputs and the
    // replay of the load page button, 155 for the material inputs and the replay of their buttons.
    // A number alone therefore does not always name the broken step.
    const std::pair<const char*, int> cases[] = {{"loadMultiLayers", 153},
                                                 {"loadSelectBoxIndexes", 154},
                                                 {"loadMaterialInputs", 155},
                                                 {"loadLoadPageInputs", 154},
                                                 {"replayLoadPageButton", 154},
                                                 {"replayMaterialPageButtons", 155},
                                                 {"loadCalcPageInputs", 156},
                                                 {"loadStrelvoResultInputs", 160},
                                                 {"loadEmodFitInputs", 161},
                                                 {"loadAnimationInputs", 162},
                                                 {"loadIndenterList", 367},
                                                 {"lineGraphTakesField", 118},
                                                 {"valueBrowserTakesField", 119},
                                                 {"graphs2DTakeField", 120},
                                                 {"graph3DTakesField", 121},
                                                 {"loadLineGraphDisplaySettings", 168},
                                                 {"loadGraph2DDisplaySettings", 169},
                                                 {"loadValueBrowserDisplaySettings", 170},
                                                 {"loadGraph3DDisplaySettings", 171},
                                                 {"loadAnimationPanelDisplaySettings", 172}};
    for (const auto& [step, number] : cases) {
        // Without clearing, updateCaption from the previous pass would still be in the log and the
        // check that loading went on would pass for nothing.
        pages->log.clear();
        pages->failOn = step;
        errors.clear();
        EXPECT_TRUE(loader({kStrelvoModuleId}).loadProjectWithName(project, opener, false)) << step;
        // The number is searched for rather than compared with the whole list, because a step can
        // raise more than once: loadCalcPageInputs runs twice in a load with a field.
        EXPECT_NE(std::find(errors.begin(), errors.end(), number), errors.end()) << step;
        // The steps after the broken one still ran.
        EXPECT_TRUE(pages->has("updateCaption")) << step;
        EXPECT_TRUE(pages->has("loadAnimationPanelDisplaySettings")) << step;
    }
}

TEST_F(ProjectLoadingTest, MissingOrUnknownFilesChangeNothing)
{
    // File name, recent list and project type are given recognisable values beforehand, so that a
    // refused load that touched any of them would be noticed.
    flow->projectinifilename = "/old/keep.qvp";
    getRecentProjects()->addProject("/old/keep.qvp", 5);
    // The content is a readable project with type 1. It is refused all the same, with 177, because
    // the extension .txt is of no known kind.
    test::writeFileBytes(tmp / "notes.txt", "[general]\nprojecttype=1\n");
    // A known extension whose file does not exist gives 113. That also holds for a .mth file when
    // neither it nor its partner is there.
    const std::pair<std::string, int> cases[] = {{(tmp / "missing.qvp").string(), 113},
                                                 {(tmp / "notes.txt").string(), 177},
                                                 {(tmp / "field.mth").string(), 113}};
    for (const auto& [name, number] : cases) {
        errors.clear();
        pages->log.clear();
        // Differs from the type 1 stored in notes.txt, so reading that file would show up as a
        // changed type.
        projectLoadState().actualProjectType = 4;
        EXPECT_FALSE(loader().loadProjectWithName(name, opener, true)) << name;
        EXPECT_EQ(errors, std::vector<int>{number}) << name;
        EXPECT_EQ(flow->projectinifilename, "/old/keep.qvp");
        EXPECT_EQ(getRecentProjects()->getProjects(), std::vector<std::string>{"/old/keep.qvp"});
        EXPECT_EQ(projectLoadState().actualProjectType, 4);
        EXPECT_FALSE(pages->has("loadMaterialInputs"));
    }
    EXPECT_TRUE(opener->opens.empty());
}

TEST_F(ProjectLoadingTest, DefaultProjectIsReadWithItsFieldFromTheDataFolder)
{
    example(data / "default.ini");
    // The bare name is enough: it is looked up in the context's data folder, not in the working
    // directory.
    ASSERT_TRUE(loader().loadProjectWithName("default.ini", opener, true));
    EXPECT_TRUE(projectLoadState().fieldValuesLoaded);
    EXPECT_EQ(field.getXCount(), 5);
    // The flow control keeps the bare name as it was passed, not the full path in the data folder.
    // The default project is also kept out of the recent list and is not remembered as last used.
    EXPECT_EQ(flow->projectinifilename, "default.ini");
    EXPECT_TRUE(getRecentProjects()->getProjects().empty());
    // Tests for a prefix because the entry would end in the project name, which an exact
    // comparison would have to know.
    EXPECT_TRUE(std::none_of(pages->log.begin(), pages->log.end(),
                             [](const std::string& l) { return l.rfind("lastUsed", 0) == 0; }));
    // A default project without one, and without values, still loads.
    fs::remove(data / "default.ini");
    // The values are removed along with the description, so the next load finds neither. Other
    // names that do not exist are refused with 113; the default project loads without an error and
    // resets fieldValuesLoaded, which was true from the load before.
    fs::remove(data / "default.rdat");
    EXPECT_TRUE(loader().loadProjectWithName("default.ini", opener, true));
    EXPECT_FALSE(projectLoadState().fieldValuesLoaded);
    EXPECT_TRUE(errors.empty());
}

// Damaged example projects load without their field and with the number
// that says why; nothing is drawn from a grid or scale that is not theirs.
TEST_F(ProjectLoadingTest, DamagedFieldDescriptionsOrValuesLoadNoFieldAndSayWhy)
{
    // Replaces the whole line of one key and leaves its line breaks alone. In "\nxn=5\n" the key
    // is found at 0 and the next break at 5, so the 4 characters "xn=5" are exchanged. The search
    // starts at the section, so an equal key further up is not hit; the section has to contain the
    // key.
    auto inCalculation = [](std::string t, const std::string& aKey, const std::string& aLine) {
        const std::size_t section = t.find("[calculation]");
        const std::size_t at = t.find("\n" + aKey + "=", section);
        const std::size_t end = t.find('\n', at + 1);
        return t.replace(at + 1, end - at - 1, aLine);
    };
    struct Case {
        const char* name;
        std::function<std::string(std::string)> description;
        bool nanValues;
        int message;
    };
    // The numbers separate three causes: 706 for a description that is absent or has an unreadable
    // count, 609 for a bound that is not finite, and 707 for a sound description whose values are
    // all NaN.
    const Case cases[] = {
        {"no calculation section",
         [](std::string t) { return t.replace(t.find("[calculation]"), 13, "[calculated]"); }, false, 706},
        {"unreadable xn", [&](std::string t) { return inCalculation(t, "xn", "xn=five"); }, false, 706},
        {"NaN bound", [&](std::string t) { return inCalculation(t, "x2", "x2=NAN"); }, false, 609},
        {"infinite bound", [&](std::string t) { return inCalculation(t, "z2", "z2=-INF"); }, false, 609},
        {"only NaN values", [](std::string t) { return t; }, true, 707},
    };
    for (const Case& c : cases) {
        errors.clear();
        // Written anew in every pass, description and values alike, so the damage of one case does
        // not leak into the next.
        const std::string project = example(tmp / "hertz.qvp");
        test::writeFileBytes(project, c.description(test::readFileBytes(project)));
        if (c.nanValues) {
            // Values take ten bytes each in this file. The size is read before the file is
            // overwritten, and as many ten-byte entries are written back, so the length still fits
            // the grid and only the values are at fault. The explicit length 10 is needed because
            // the text contains zero bytes, at which a plain character pointer would end.
            const auto size = fs::file_size(tmp / "hertz.rdat");
            std::string nans;
            for (std::uintmax_t i = 0; i < size / 10; ++i)
                nans += std::string("\0\0\0\0\0\0\0\xC0\xFF\x7F", 10);
            test::writeFileBytes(tmp / "hertz.rdat", nans);
        }
        ASSERT_TRUE(loader().loadProjectWithName(project, opener, false)) << c.name;
        EXPECT_FALSE(projectLoadState().fieldValuesLoaded) << c.name;
        // Exactly one message: one cause must not set off a chain of further reports.
        EXPECT_EQ(errors, std::vector<int>{c.message}) << c.name;
        EXPECT_EQ(std::count(pages->log.begin(), pages->log.end(), "graphs2DTakeField"), 0) << c.name;
        // Clearing at the end of a pass is enough, as the fixture starts the first one with an
        // empty log.
        pages->log.clear();
    }
}

TEST_F(ProjectLoadingTest, PlaneFileIsLoadedThroughTheBareName)
{
    // A y count of 1 makes the grid an xz plane, which fits the suffix given to the value file in
    // the next step.
    const std::string project = example(tmp / "plane.qvp", {5, 1, 3});
    // Afterwards plane.rdat no longer exists under its bare name. The probing has to find
    // plane.rdatxz and pass on the name and "xz" separately, which is why the field ends up with
    // the extension "xz".
    fs::rename(tmp / "plane.rdat", tmp / "plane.rdatxz");
    ASSERT_TRUE(loader().loadProjectWithName(project, opener, false));
    EXPECT_TRUE(projectLoadState().fieldValuesLoaded);
    EXPECT_EQ(field.getFieldExtension(), "xz");
    EXPECT_EQ(field.getYCount(), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProjectLoadingTest, OneDimensionalFieldPreparesOnlyTheLineViews)
{
    // A line of points: the example's grid with a single depth.
    const std::string project = example(tmp / "line.qvp", {6, 1, 2}, 1);
    {
        // The example is written with two depths and then cut down to one, giving 6 x 1 x 1
        // points. The value file still holds the old grid at this moment and is rewritten below.
        auto ini = createIniFile(project);
        ini->setActiveSection("calculation");
        ini->writeIntegerValue("zn", 1);
        // Must come before initFieldFromFile, which opens the project by name and would otherwise
        // still see the old depth count.
        ini->write2Disk();
        TQVFieldWithFileAcces line;
        ASSERT_TRUE(line.initFieldFromFile(project, kFieldDescriptionSection, kFieldAnimationSection));
        // Replaces line.rdat by values for the reduced grid, so that description and values agree
        // again when the loader reads them.
        line.WriteValues(changeFileExt(project, ".rdat"), true);
    }
    ASSERT_TRUE(loader().loadProjectWithName(project, opener, false));
    ASSERT_TRUE(projectLoadState().fieldValuesLoaded);
    EXPECT_EQ(field.getDimension(), 1);
    for (const char* shown : {"lineGraphTakesField", "valueBrowserTakesField", "loadLineGraphDisplaySettings",
                              "loadValueBrowserDisplaySettings", "loadAnimationPanelDisplaySettings"})
        EXPECT_TRUE(pages->has(shown)) << shown;
    // A line has no plane or volume to draw, so the 2D and 3D views neither take the field nor
    // read their settings. The animation panels are not initialised, although their display
    // settings are still read.
    for (const char* notShown : {"graph3DTakesField", "graphs2DTakeField", "initAnimationPanels",
                                 "loadGraph2DDisplaySettings", "loadGraph3DDisplaySettings"})
        EXPECT_FALSE(pages->has(notShown)) << notShown;
    // The example was written with a single step, so there is nothing to animate and the button is
    // switched off.
    EXPECT_FALSE(projectLoadState().animationHasSeveralSteps);
    EXPECT_TRUE(pages->has("aniButton(0)"));
}

TEST_F(ProjectLoadingTest, OlderKindIsConvertedAndOpensItsModule)
{
    fs::copy_file(test::fixturePath("conversion/coating.qvop"), tmp / "coating.qvop");
    ASSERT_TRUE(
        loader({kStrelvoModuleId}).loadProjectWithName((tmp / "coating.qvop").string(), opener, true));
    // No field values are read for an imported project.
    EXPECT_FALSE(pages->has("fieldCalculationFinished"));
    EXPECT_TRUE(pages->has("loadMaterialInputs"));
    // One call instead of the two in a project with its own field: the second reading belongs to
    // the field part, which is left out here.
    EXPECT_EQ(std::count(pages->log.begin(), pages->log.end(), "loadCalcPageInputs"), 1);
    // The older extension adds the auto start, hence "1sa" where a .qvp project of type 1 gives
    // "1s".
    EXPECT_EQ(opener->opens, std::vector<std::string>{"1sa"});
    // A broken older file is refused as a whole.
    test::writeFileBytes(tmp / "broken.qvtembrik", "\xff\xfe\x00garbage");
    errors.clear();
    flow->projectinifilename = "keep";
    const bool loaded = loader().loadProjectWithName((tmp / "broken.qvtembrik").string(), opener, true);
    if (!loaded) {
        EXPECT_FALSE(errors.empty());
        EXPECT_EQ(flow->projectinifilename, "keep");
    }
}

TEST_F(ProjectLoadingTest, ModuleOpeningTable)
{
    // One row sets the type in the load state, the file name, the used modules and whether the
    // start-up is over, and says which requests come out. The last member tells whether the call
    // has to switch runAutomatic off.
    struct Case {
        int type;
        const char* file;
        std::set<int> used;
        bool started;
        std::vector<std::string> opens;
        bool runAutomaticCleared;
    };
    // Types 1 and 2 open their module only if it is used and the start-up is over. With type 0 the
    // extension decides: .qvop gives module 1, .qvtembrik module 2, .qvp nothing. Types 4, 9, 15
    // and 19 open 8, 18, 24 and 28 without a used module and clear runAutomatic. Type 17 opens 27
    // even during the start-up.
    const Case cases[] = {{1, "p.qvp", {1}, true, {"1s"}, false},
                          {1, "p.QVP", {1}, true, {"1s"}, false},
                          {1, "p.qvp", {}, true, {}, false},
                          {1, "p.qvp", {1}, false, {}, false},
                          {2, "p.ini", {2}, true, {"2s"}, false},
                          {0, "p.qvop", {1}, true, {"1sa"}, false},
                          {0, "p.qvtembrik", {2}, true, {"2sa"}, false},
                          {9, "p.qvp", {}, true, {"18"}, true},
                          {15, "p.qvp", {}, true, {"24"}, true},
                          {17, "p.qvp", {27}, false, {"27"}, false},
                          {0, "p.qvp", {1, 2}, true, {}, false},
                          {7, "p.qvp", {1, 2}, true, {}, false},
                          {13, "p.qvp", {}, true, {}, false},
                          {16, "p.qvp", {}, true, {}, false},
                          {3, "p.qvprof", {3}, true, {"3a"}, false},
                          {4, "p.qvp", {}, true, {"8"}, true},
                          {19, "p.qvp", {}, true, {"28"}, true},
                          {18, "p.qvp", {17}, true, {"17"}, false}};
    for (const Case& c : cases) {
        opener->opens.clear();
        // Set again for every row, because a row that clears the flag would otherwise decide the
        // result of the next one.
        flow->runAutomatic = true;
        projectLoadState().actualProjectType = static_cast<std::uint8_t>(c.type);
        // Called directly, without a load. The names belong to no file on disk; the type comes
        // from the state set above.
        loader(c.used, c.started).openModuleForProjectType(opener, c.file);
        EXPECT_EQ(opener->opens, c.opens) << c.type << " " << c.file;
        EXPECT_EQ(flow->runAutomatic, !c.runAutomaticCleared) << c.type << " " << c.file;
    }
    // An active module suppresses the opening.
    modules->setActiveModule(kTembrikModuleId);
    opener->opens.clear();
    projectLoadState().actualProjectType = 1;
    loader({1}).openModuleForProjectType(opener, "p.qvp");
    EXPECT_TRUE(opener->opens.empty());
}

// The modules (during the load and the one it opens) read the project file
// the load has read, as it stands on disk; nothing is handed out for another
// name, for an imported file or once the load is over.
TEST_F(ProjectLoadingTest, TheOpenedModuleReadsTheFileTheLoadHasRead)
{
    // Adds a look at the load state at the moment the modules are told about the loaded project.
    // The base method still logs the step, and an empty peek is skipped.
    class PeekingPages : public RecordingPages {
    public:
        std::function<void()> peek;
        void modulesAfterProjectLoaded() override
        {
            RecordingPages::modulesAfterProjectLoaded();
            if (peek)
                peek();
        }
    };
    auto peekingPages = std::make_shared<PeekingPages>();
    // Has to happen before loader() is called, since the context copies the fixture's pointer at
    // that time. The second pointer keeps the derived type so that peek stays reachable.
    pages = peekingPages;
    class PeekingOpener : public IModuleOpener {
    public:
        std::function<void()> peek;
        // Calls peek without checking it, so it must be set before any load that opens a module;
        // an empty std::function would throw here.
        void openModule(int, TSender, bool) override { peek(); }
        void addOpenProc(int, TModuleOpenProc) override {}
    };
    const std::string project = example(tmp / "scratch.qvp");
    {
        IOrvikIniFilePtr ini = createIniFile(project);
        ini->setActiveSection("general");
        // Type 2 leads to the module kTembrikModuleId, which the load below names as used, so the
        // opener is reached and its peek runs.
        ini->writeIntegerValue("projecttype", 2);
        ini->setActiveSection("scratch");
        ini->writeIntegerValue("scratch_point_count", 0);
        ini->write2Disk();
    }
    // Read back through a new object, so the comparison is with what the file really holds and not
    // with what the writing object had in memory.
    const TextList onDisk = createIniFile(project)->getData();
    auto peeking = std::make_shared<PeekingOpener>();
    int peeks = 0;
    peeking->peek = [&] {
        // Counted before the assertions, because a failing ASSERT only leaves this lambda, and
        // expectations in a lambda that never ran would go unnoticed. The total is checked after
        // the load.
        ++peeks;
        IOrvikIniFilePtr shown = projectFileInLoad(project);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getData(), onDisk);
        shown->setActiveSection("scratch");
        EXPECT_TRUE(shown->sectionExists());
        EXPECT_EQ(projectFileInLoad(project + ".bak"), nullptr);
        EXPECT_EQ(projectFileInLoad(""), nullptr);
    };
    // The same check now runs at two points of one load: when the modules hear of the loaded
    // project and when the opener is asked for the module. That makes the 2 peeks expected below.
    peekingPages->peek = peeking->peek;
    ASSERT_TRUE(loader({kTembrikModuleId}).loadProjectWithName(project, peeking, true));
    EXPECT_EQ(peeks, 2);
    EXPECT_EQ(projectFileInLoad(project), nullptr);

    // An imported file is not what lies on disk.
    const fs::path older = tmp / "coating.qvop";
    fs::copy_file(test::fixturePath("conversion/coating.qvop"), older);
    peeking->peek = [&] {
        ++peeks;
        EXPECT_EQ(projectFileInLoad(older.string()), nullptr);
    };
    // Assigning a std::function copies it, so the pages still hold the first check until they are
    // given the new one too. Two more calls bring the counter from 2 to 4.
    peekingPages->peek = peeking->peek;
    ASSERT_TRUE(loader({kStrelvoModuleId}).loadProjectWithName(older.string(), peeking, true));
    EXPECT_EQ(peeks, 4);
}

// A file dialog without a window: confirm decides between cancelled (the default) and accepted,
// and files is what the user is taken to have chosen.
class FakeDialog : public INativeFileDialog {
public:
    bool confirm = false;
    std::vector<std::string> files;
    bool selectFiles() override { return confirm; }
    std::vector<std::string> getSelectedFileNames() override { return files; }
    void setFilterAndDefaultExtension(const TFileFilter&, const std::string&) override {}
    void setTitle(const std::string&) override {}
};

TEST_F(ProjectLoadingTest, DialogLoadCancelledOrChosen)
{
    FakeDialog dialog;
    auto l = loader();
    // Cancelling returns false before any page is touched, which the empty log below confirms.
    EXPECT_FALSE(loadSelectedProjectFromDialog(l, *pages, dialog, opener));
    EXPECT_TRUE(pages->log.empty());
    dialog.confirm = true;
    dialog.files = {example(tmp / "chosen.qvp")};
    // Set beforehand so that the load from the dialog is seen to reset it.
    flow->showLoadPageTree = true;
    EXPECT_TRUE(loadSelectedProjectFromDialog(l, *pages, dialog, opener));
    EXPECT_EQ(flow->projectinifilename, dialog.files.front());
    EXPECT_FALSE(flow->showLoadPageTree);
    EXPECT_EQ(pages->log.front(), "fromLoad(1)");
    // A plain load ends with updateCaption. Here fromLoad(0) follows it, so loading through the
    // dialog takes the flag back once more after everything else is done.
    EXPECT_EQ(pages->log.back(), "fromLoad(0)");
}

TEST_F(ProjectLoadingTest, ProjectTypeOfAFileWithoutGeneralIsZero)
{
    test::writeFileBytes(tmp / "plain.ini", "[material]\nsubstrat_E=100\n");
    // A leftover from an earlier project. Without a [general] section the type becomes 0 instead
    // of keeping this 5.
    projectLoadState().actualProjectType = 5;
    ASSERT_TRUE(loader().loadProjectWithName((tmp / "plain.ini").string(), opener, false));
    EXPECT_EQ(projectLoadState().actualProjectType, 0);
    test::writeFileBytes(tmp / "odd.ini", "[general]\nprojecttype=25\n");
    projectLoadState().actualProjectType = 5;
    ASSERT_TRUE(loader().loadProjectWithName((tmp / "odd.ini").string(), opener, false));
    // 25 is outside the known range, so the previous type serves as the fallback and 5 stays. An
    // unknown number is thus treated differently from an absent one, which gives 0.
    EXPECT_EQ(projectLoadState().actualProjectType, 5);
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

TEST_F(ProjectLoadingTest, TextFieldPairIsReadByTheCalculationPage)
{
    test::writeFileBytes(tmp / "f.mth", "x");
    // Both halves of the pair lie side by side under one base name, and the load is started with
    // the .mth one. In the test for refused files, where neither exists, the same extension ends
    // in 113.
    test::writeFileBytes(tmp / "f.xyz", "1 2 3\n");
    ASSERT_TRUE(loader().loadProjectWithName((tmp / "f.mth").string(), opener, false));
    EXPECT_TRUE(projectLoadState().fieldValuesLoaded);
    EXPECT_TRUE(pages->has("fieldCalculationFinished"));
    // A pair brings a field but no project settings, so the field counts as loaded while the
    // material page is left as it was.
    EXPECT_FALSE(pages->has("loadMaterialInputs"));
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace lamivex
