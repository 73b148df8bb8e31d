/*
 * Drives the module, its calculation and load pages, the contact texts and the result views
 * without a real user interface. ModuleFixture hands the module callbacks and a presenter that
 * write into one shared log, so a test can check the order of effects as well as the effects
 * themselves. A test opens the module through the fake opener, moves it on through its flow
 * handler or a load, and then reads back buttons, tab and log. Opening depends on the module
 * having stored its open procedure in the opener while it was created.
 */
#include "modules/scratch/ScratchModule.h"
#include "modules/scratch/ScratchContactConditions.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/params/AnimationList.h"
#include "pages/load/LoadPageFormValues.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/animation/AnimateParamLogic.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

using namespace lamivex;
using lamivex::test::TempDir;

namespace {

// Collects the error messages sent over the message bus while an instance lives. The handler
// captures this, so an instance must stay at its address.
class RecordErrors {
public:
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) {
              numbers.push_back(m.fNumber);
              texts.push_back(m.fAddText);
          }))
    {
    }
    std::vector<int> numbers;
    std::vector<std::string> texts;

private:
    // Members are destroyed in reverse order, so the subscription ends before the vectors its
    // handler appends to are gone. Keep it below them.
    ScopedSubscription fSub;
};

class FakeOpener : public IModuleOpener {
public:
    void openModule(int aIndex, TSender aSender, bool aAutoStart) override
    {
        // at() throws std::out_of_range for an index without a stored procedure, so opening a
        // module that did not register fails the test instead of doing nothing.
        procs.at(aIndex)(aSender, aAutoStart);
    }
    void addOpenProc(int aIndex, TModuleOpenProc aProc) override { procs[aIndex] = std::move(aProc); }
    std::map<int, TModuleOpenProc> procs;
};

class FakePresenter : public IModulePresenter {
public:
    explicit FakePresenter(std::vector<std::string>& aLog) : fLog(aLog) {}
    void presentModule(int aId) override { fLog.push_back("present " + std::to_string(aId)); }

private:
    // Refers to a log owned elsewhere, which has to outlive the presenter.
    std::vector<std::string>& fLog;
};

// Surroundings of one module, all under the control of the test. The lambdas capture this, so a
// fixture must not be copied or moved. They read the flags and the file name at each call, so a
// test may still change these after construction, for example set started to false just before
// opening.
struct ModuleFixture {
    std::vector<std::string> log;
    bool newProject = true, started = true, severalSteps = false;
    std::string projectFile = "default.ini";
    std::shared_ptr<FakeOpener> opener = std::make_shared<FakeOpener>();
    std::shared_ptr<TAnimateParamLogic> standardPage = std::make_shared<TAnimateParamLogic>();
    // Declared last and therefore destroyed first, while the log, flags and page that its
    // callbacks reach through the fixture still exist.
    std::unique_ptr<TTembrikModule> module;

    ModuleFixture()
    {
        TTembrikModuleEnvironment env;
        env.startUpFinished = [this] { return started; };
        env.isNewProject = [this] { return newProject; };
        env.tembrikMode = [] { return true; };
        env.setModuleMode = [this](int m) { log.push_back("mode " + std::to_string(m)); };
        env.sendGuide = [this](const std::string&, int id, const TextLines&) {
            log.push_back("guide " + std::to_string(id));
        };
        env.showHint = [this](const std::string&, int key) { log.push_back("hint " + std::to_string(key)); };
        env.highlightMissingValues = [this] { log.push_back("highlight"); };
        env.runAutomatic = [this] { log.push_back("automatic"); };
        env.currentProjectFile = [this] { return projectFile; };
        env.standardAniInputPage = [this] { return standardPage; };
        env.animationHasSeveralSteps = [this] { return severalSteps; };
        module = std::make_unique<TTembrikModule>(env);
        // The module has to register with the opener during this call, because tests use
        // openModule right after construction. The presenter shares the log with the callbacks,
        // which puts "present 2" in sequence with the mode and guide entries.
        module->createModule(TInitModule(nullptr, opener, std::make_shared<FakePresenter>(log)));
    }
    // Packs the button flags into digits in the order material, indenter, scratch, calc, animate,
    // so that one comparison covers them all: "11000" means material and indenter are on and the
    // rest off.
    std::string enabled() const
    {
        const TTembrikButtons& b = module->buttons();
        std::string s;
        for (bool e :
             {b.materialEnabled, b.indenterEnabled, b.scratchEnabled, b.calcEnabled, b.animateEnabled})
            s += e ? '1' : '0';
        return s;
    }
};

IOrvikIniFilePtr iniWith(const TextList& aLines)
{
    auto ini = createMemoryIniFile();
    ini->setData(aLines);
    return ini;
}

std::filesystem::path writeFile(const std::filesystem::path& aPath, const std::string& aText)
{
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a caller opens it.
    std::ofstream(aPath) << aText;
    return aPath;
}

} // namespace

TEST(TembrikModule, RegistrationIsSecondWithIdentifier2)
{
    auto factory = [](const TInitModule& aInit) { return createTembrikModule(aInit); };
    // The creator list is shared by the whole process and may already hold entries, so positions
    // are taken relative to this count. The second of the additions below is then found at before
    // + 1.
    const int before = getModuleCreatorCount();
    addStrelvoModule(factory);
    addTembrikModule(factory);
    addIStressModule(factory);
    addReferenceStressCalotteModule(factory);
    IModuleCreatePtr c = getModuleCreator(before + 1);
    EXPECT_EQ(c->getName(), "Tembrik");
    EXPECT_EQ(c->getIndex(), 2);
    EXPECT_FALSE(c->useAlternativeCalcStatus());
    IQVModulePtr m = c->createModule(TInitModule(nullptr, nullptr, nullptr));
    EXPECT_EQ(m->getClassName(), "TTembrikModule");
    // The loading interface is reached by a cast from the general module pointer. The assertion
    // after it ends the test on null, before load is used.
    auto* load = dynamic_cast<IModuleProjectLoad*>(m.get());
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->useStandardLoading());
}

TEST(TembrikModule, AcceptsProjectsWithAScratchOrTopographySection)
{
    struct Case {
        TextList lines;
        bool accepted;
    };
    // One of the two sections is enough, upper case counts as well, and a bare section header
    // without keys is accepted. Other sections alone or an empty file are refused.
    const std::vector<Case> cases{
        {{"[scratch]", "scratch_point_count=2"}, true},
        {{"[topography]", "xn=1"}, true},
        {{"[general]", "projecttype=2", "[animation]", "lastMode=0"}, false},
        {{"[SCRATCH]", "[TOPOGRAPHY]"}, true},
        {{}, false},
    };
    // One module judges all the cases, so an accepted file must not influence the verdict on the
    // next one.
    ModuleFixture f;
    for (const Case& c : cases)
        EXPECT_EQ(f.module->wasCorrectProjectFile(*iniWith(c.lines)), c.accepted)
            << ::testing::PrintToString(c.lines);
}

TEST(TembrikModule, OpeningWithASenderOnANewProjectShowsTheHintInsteadOfTheAutomaticFlow)
{
    // Serves as a sender through its address, which just has to differ from null.
    static const int sender = 0;
    ModuleFixture f;
    f.opener->openModule(kTembrikModuleIdentifier, &sender, true);
    EXPECT_TRUE(f.module->showHelpMessageOnShow());
    EXPECT_TRUE(f.module->isAutoStart());
    EXPECT_EQ(f.enabled(), "10000");
    EXPECT_EQ(f.module->shownTab(), TTembrikTab::material);
    EXPECT_EQ(f.module->buttons().highlighted, TTembrikButton::material);
    EXPECT_FALSE(f.module->buttons().viewButtonsVisible || f.module->buttons().viewButtonsEnabled);
    // The complete log in call order: the mode is set first and the page is presented last, after
    // the guide text. There is no "highlight" entry, unlike the opening without a sender below.
    const std::vector<std::string> opened{"mode 2", "guide 23", "present 2"};
    EXPECT_EQ(f.log, opened);
    // The hook runs twice but may add a single entry. Comparing the size as well as the last entry
    // catches a hint that is shown again.
    f.module->runAutomaticStartHook();
    f.module->runAutomaticStartHook();
    EXPECT_EQ(f.log.back(), "hint 8");
    EXPECT_EQ(f.log.size(), opened.size() + 1);

    // Without a sender the missing values are highlighted and the flag stays off.
    ModuleFixture g;
    g.opener->openModule(kTembrikModuleIdentifier, nullptr, true);
    EXPECT_FALSE(g.module->showHelpMessageOnShow());
    EXPECT_EQ(g.log, (std::vector<std::string>{"mode 2", "highlight", "guide 23", "present 2"}));
    g.module->runAutomaticStartHook();
    EXPECT_EQ(g.log.back(), "automatic");
}

TEST(TembrikModule, FlowHandlerEnablesEachNextButton)
{
    ModuleFixture f;
    // Set before the module is opened. With several steps the confirmed scratch page ends at
    // "11111"; the load test below leaves the flag false and ends at "11110".
    f.severalSteps = true;
    f.opener->openModule(kTembrikModuleIdentifier, nullptr, false);
    // Drops the entries made by opening, so the later comparison covers the steps of the flow
    // alone.
    f.log.clear();
    IFlowHandlerPtr flow = f.module->getFlowHandler();
    // Each step switches on the button of the page it leads to and shows that page, so the digits
    // fill from the left: "10000" after opening, "11000" here, "11100" after the load page.
    flow->selectPageAfterMaterialPage(nullptr);
    EXPECT_EQ(f.enabled(), "11000");
    EXPECT_EQ(f.module->shownTab(), TTembrikTab::indenter);
    flow->selectPageAfterLoadPage(nullptr);
    EXPECT_EQ(f.enabled(), "11100");
    EXPECT_EQ(f.module->shownTab(), TTembrikTab::tembrik);
    f.module->scratchPageConfirmed(nullptr);
    EXPECT_EQ(f.enabled(), "11111");
    EXPECT_EQ(f.module->shownTab(), TTembrikTab::calc);
    f.module->clickAnimateButton();
    EXPECT_EQ(f.module->shownTab(), TTembrikTab::result2D);
    EXPECT_EQ(f.module->buttons().highlighted, TTembrikButton::animate);
    // There are four steps but three guide entries, and the numbers do not follow the page order:
    // 26 comes before 25.
    EXPECT_EQ(f.log, (std::vector<std::string>{"guide 24", "guide 26", "guide 25"}));

    // Disabling takes away indenter, scratch and calc, while material and animate stay usable.
    // Enabling brings back the earlier state rather than a fixed one for a new project.
    flow->disableInputButtons();
    EXPECT_EQ(f.enabled(), "10001");
    flow->enableInputButtons();
    EXPECT_EQ(f.enabled(), "11111");
    // Turning the help message on has the same effect on the buttons as disabling the inputs. It
    // also turns auto start on, although the module was opened with false.
    f.module->setShowHelpMessage(true);
    EXPECT_EQ(f.enabled(), "10001");
    EXPECT_TRUE(f.module->isAutoStart());

    // Before the start-up has finished no guide text is sent.
    ModuleFixture g;
    g.started = false;
    g.opener->openModule(kTembrikModuleIdentifier, nullptr, false);
    EXPECT_EQ(g.log, (std::vector<std::string>{"mode 2", "highlight", "present 2"}));
}

TEST(TembrikModule, LoadInputsLeavesTheSharedProjectFileWhole)
{
    TempDir dir;
    const TextList lines{"[general]",
                         "projecttype=2",
                         "[material]",
                         "layers=1",
                         "[scratch]",
                         "scratch_point_count=2",
                         "pathfactor=-6",
                         "path_value_1=0",
                         "path_value_2=10",
                         "normalforce_value_1=1",
                         "normalforce_value_2=2",
                         "[animation]",
                         "lastMode=0"};
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    const auto file = writeFile(dir.path() / "scratch.qvp", text);
    IOrvikIniFilePtr shared = createIniFile(file.string());
    const TextList before = shared->getData();
    // Selects a section other than the one holding the scratch data, so a load that moves the
    // active section of the shared file and does not restore it is noticed.
    shared->setActiveSection("material");

    ModuleFixture f;
    f.module->loadInputs(*shared);
    EXPECT_EQ(shared->getActiveSection(), "material");
    EXPECT_EQ(f.enabled(), "11110");
    EXPECT_EQ(f.module->shownTab(), TTembrikTab::tembrik);
    // The curve may be null when nothing was loaded, so the pointer is asserted before the point
    // count is read. The count of 2 matches scratch_point_count and the two numbered path and
    // force values.
    ASSERT_NE(f.module->scratchPage()->getmeasurementCurve(), nullptr);
    EXPECT_EQ(f.module->scratchPage()->getmeasurementCurve()->getPointCount(), 2);
    // A reader after the module still sees every section.
    EXPECT_EQ(shared->getData(), before);
    for (const char* section : {"general", "material", "scratch", "animation"}) {
        shared->setActiveSection(section);
        EXPECT_TRUE(shared->sectionExists()) << section;
    }
}

TEST(TembrikModule, AnUnreadableMeasurementKeepsTheDefaultsWithOneMessage)
{
    TempDir dir;
    struct Case {
        std::string name;
        std::string text; // empty: no file
        // Also decides the expected return value: 0 messages means the load reports success. A
        // file without a scratch section belongs there, as it is no error, merely nothing to load.
        int messages;
    };
    const std::vector<Case> cases{
        {"garbage.qvp", "[scratch]\nscratch_point_count=lots\npath_value_1=3\n", 1},
        {"negative.qvp", "[scratch]\nscratch_point_count=-4\n", 1},
        {"huge.qvp", "[scratch]\nscratch_point_count=2000000000\n", 1},
        // beyond long long: refused without an undefined cast
        {"enormous.qvp", "[scratch]\nscratch_point_count=1e30\n", 1},
        {"missing.qvp", "", 1},
        {"nosection.qvp", "[general]\nprojecttype=2\n", 0},
    };
    for (const Case& c : cases) {
        ModuleFixture f;
        const auto file = dir.path() / c.name;
        if (!c.text.empty())
            writeFile(file, c.text);
        // Subscribed after the fixture is built, so messages from creating the module are not
        // counted. It ends with the loop pass, which keeps the cases apart.
        RecordErrors errors;
        const bool loaded = f.module->loadMeasurementDataFromFile(file.string());
        EXPECT_EQ(loaded, c.messages == 0) << c.name;
        // Builds the expected list by repetition: {6430} for one message, an empty list for none.
        // A second message or another number fails equally.
        EXPECT_EQ(errors.numbers, std::vector<int>(static_cast<std::size_t>(c.messages), 6430)) << c.name;
        const ITembrikCurve* curve = f.module->scratchPage()->getmeasurementCurve();
        // No curve and a curve without points both count as unchanged defaults. Garbage.qvp holds
        // a path value too, which must not survive the refused count.
        EXPECT_TRUE(!curve || curve->getPointCount() == 0) << c.name;
        if (!c.text.empty()) {
            std::ifstream in(file);
            // Loading must not write to the file, even when it refuses the content. The extra
            // parentheses around the first iterator are needed, since without them the line would
            // declare a function.
            const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(after, c.text) << c.name;
        }
    }
}

TEST(TembrikCalcPage, StandardRegionAndTheStartOfTheScratchAnimation)
{
    TCalcPageTembrik page;
    // The logic is a local object, yet what it sets has to reach the page: the check further down
    // asks for regionLogic() again and still finds x1 = -3 and x2 = 7.
    TFieldInputLogic region = page.inputs().regionLogic();
    // Every value that preparation replaces differs here from its result, so an untouched field
    // shows up. The y range -9 to 9 becomes 0 to 7, with 7 equal to x2, and the counts 11, 13, 17
    // become 51, 51, 50. The x and z ranges are kept.
    region.setValuesInMicroMeter(TRegionInputs{-3, 7, -9, 9, 0.5, 4, 11, 13, 17});
    // An empty force text has to be filled with "0" by the preparation.
    page.inputs().forces[1].text = "";
    page.inputs().useStandard = false;
    page.prepareStandardAnimationCalculation();
    const TRegionInputs r = page.inputs().regionLogic().getValuesInMicroMeter();
    EXPECT_DOUBLE_EQ(r.x1, -3);
    EXPECT_DOUBLE_EQ(r.x2, 7);
    EXPECT_DOUBLE_EQ(r.y1, 0);
    EXPECT_DOUBLE_EQ(r.y2, 7);
    EXPECT_DOUBLE_EQ(r.z1, 0.5);
    EXPECT_DOUBLE_EQ(r.z2, 4);
    EXPECT_EQ(r.xn, 51);
    EXPECT_EQ(r.yn, 51);
    EXPECT_EQ(r.zn, 50);
    EXPECT_TRUE(page.inputs().useStandard);
    EXPECT_EQ(page.inputs().forces[1].text, "0");
    EXPECT_EQ(page.inputs().fieldType, 1);
    EXPECT_EQ(TCalcPageTembrik::getStep3Message(), "step 4: define calculation parameters");

    // A list that starts with a load dot plays without asking the scratch
    // page to rebuild it; an empty one is rebuilt, and a page that cannot
    // build shows nothing.
    for (bool loadDot : {true, false}) {
        auto scratch = std::make_shared<TAnimateParamLogic>();
        auto list = std::make_shared<TAnimationList>();
        if (loadDot) {
            list->addLoadDotsToAniList(TLoadDotArray(1));
        } else {
            TAniListItem step;
            step.f = 1;
            list->addAniToList(step);
        }
        scratch->setAnimationList(list);
        int shown = 0;
        TCalcPageTembrik::TScratchRoad road;
        road.aniInputPage = [scratch] { return scratch; };
        road.aniList = [list] { return list; };
        road.showAnimation = [&shown] { ++shown; };
        TCalcPageTembrik calc(road);
        const int stepsBefore = list->getStepCount();
        // Returns false even when the scratch animation was shown, so the result does not tell
        // whether something is playing. The callback counter does.
        EXPECT_FALSE(calc.shouldStartAnimation());
        if (loadDot) {
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(list->getStepCount(), stepsBefore);
        } else {
            // Whether the page can build a list is left open here. The number of callbacks just
            // has to agree with the count the page keeps itself.
            EXPECT_EQ(shown, calc.scratchAnimationsShown());
        }
    }
}

TEST(TembrikLoadPage, TheMethodBoxOffersOnlyTheIndenterDefinition)
{
    TLoadPageModuleLogicTembrik logic;
    TLoadPageEnvironment env;
    auto control = logic.createSelectLoadMethodControl(env);
    // Shared with the combo box, which is handed over to the control, so the test can still read
    // the items that init filled in.
    auto values = std::make_shared<TComboBoxValues>();
    control->init(std::make_unique<TValuesComboBox>(values),
                  std::make_shared<TStandardSelectBoxControlOwner>(), env);
    ASSERT_EQ(values->items.size(), 1u);
    EXPECT_TRUE(control->isDefineIndenter());
    EXPECT_FALSE(control->isAvailable(TLoadMethod::FitCurve));
    EXPECT_FALSE(logic.hideMaximumForceImage());
}

TEST(TembrikContactConditions, LabelsScaleLengthsAndRoundCoefficients)
{
    struct Case {
        double value;
        const char* text;
    };
    const char sep = getDecimalSeparator();
    // Expected texts are written with a point and converted to the separator in use, so the test
    // passes under other regional settings.
    auto local = [sep](std::string s) {
        for (char& ch : s)
            if (ch == '.')
                ch = sep;
        return s;
    };
    // A prefix is taken above 1000, not at it: 1500 gives "1.5 km" but 1000 stays "1000  m".
    // Without a prefix both blanks remain, hence the double space. The sign is kept, and 2e27 lies
    // beyond the known prefixes, so a question mark takes the place of one.
    for (const Case& c : std::vector<Case>{{1.23e-5, "12.3 \xC2\xB5m"},
                                           {1500, "1.5 km"},
                                           {1000, "1000  m"},
                                           {5e-9, "5 nm"},
                                           {0, "0  m"},
                                           {-0.002, "-2 mm"},
                                           {2e27, "2 ?m"}})
        EXPECT_EQ(formatLengthWithPrefix(c.value), local(c.text)) << c.value;
    EXPECT_EQ(formatCoefficient(0.123456), local("0.1235"));
    TTembrikContactConditionsDialogLogic logic;
    logic.init(TStressDistribution(0.123456, 2, 3, 4, 0), 5e-9);
    // A second init replaces the kept copy.
    logic.init(TStressDistribution(0.123456, -0.5, 0, 1e-7, 1.23e-5), 1500);
    // The first four numbers of the distribution become c0 to c6, the fifth the contact radius,
    // and the second argument of init the depth. 1e-7 appears as "1E-7" and not as 0, so small
    // coefficients are not cut to a fixed number of decimals.
    const TContactConditionTexts t = contactConditionTexts(logic);
    EXPECT_EQ(t.a, local("contact radius: 12.3 \xC2\xB5m"));
    EXPECT_EQ(t.c0, local("c0: 0.1235"));
    EXPECT_EQ(t.c2, local("c2: -0.5"));
    EXPECT_EQ(t.c4, "c4: 0");
    EXPECT_EQ(t.c6, "c6: 1E-7");
    EXPECT_EQ(t.depth, local("1.5 km"));
    // Without init the texts are still built, with a radius of zero.
    TTembrikContactConditionsDialogLogic empty;
    EXPECT_EQ(contactConditionTexts(empty).a, "contact radius: 0  m");
    EXPECT_TRUE(isScratchModuleImplemented);
    EXPECT_FALSE(isExpShapedFitImplemented);
}

TEST(TembrikViews, OnlyTheAnimationIsOffered)
{
    auto panel = createNullAnimationPanel();
    int made = 0;
    TResultViewControlOnlyAnimation views([&] {
        ++made;
        return TAnimationPanelPage{panel, createNullAnimationPanelAccess()};
    });
    // Checked before any view is requested, so the factory has to run during construction.
    EXPECT_EQ(made, 1);
    // Both pointers are held at once, so two different addresses really mean two objects. The
    // animation view below is the opposite case: it is the same panel on each call.
    std::shared_ptr<IGraph3D> a = views.getGraph3DView(), b = views.getGraph3DView();
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->isShowing() || b->isShowing());
    EXPECT_EQ(a->getInstanceName(), "TNullGraph3D");
    EXPECT_EQ(views.getAnimationView(), panel);
    EXPECT_EQ(views.getAnimationView(), views.getAnimationView());
    EXPECT_TRUE(views.withAnimation());
    EXPECT_FALSE(views.withLineGraph() || views.withGraph2D() || views.withGraph3D() || views.withCompare() ||
                 views.withFieldCompare() || views.withGlimvarCompare() || views.withCritLoadCompare() ||
                 views.withValueBrowser());
    views.projectWasSaved();

    TNullCompare compare;
    EXPECT_EQ(compare.selectPageIndex({3, 1}), 3);
    EXPECT_EQ(compare.getGraphList().getGraphCount(), 0);
    // A null graph is accepted and answered with a fixed default, as for the point kind below.
    EXPECT_EQ(compare.getGraphLineWidth(nullptr), 1);
    EXPECT_EQ(compare.getGraphPointKind(nullptr), TQVPointKind::QVPK_CROSS);
    EXPECT_TRUE(compare.getGraphBottomAxisCaption().empty());
    auto viewCompare = std::dynamic_pointer_cast<TNullCompare>(views.getCompareView());
    EXPECT_NE(viewCompare, nullptr);
    EXPECT_NE(views.getCompareView(), views.getCompareView());

    // Without a panel factory the module's panel is one null panel.
    TResultViewControlOnlyAnimation bare;
    EXPECT_NE(bare.getAnimationView(), nullptr);
    EXPECT_EQ(bare.getAnimationView(), bare.getAnimationView());
}
