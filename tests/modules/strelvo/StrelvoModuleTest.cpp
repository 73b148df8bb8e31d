// The Strelvo module without its form: the buttons after creation and
// opening, the start hint, the take-over and hand-back of the inputs, the
// project hooks and the restrictions of the basic module.

#include "modules/strelvo/StrelvoModule.h"
#include "app/application/AboutAndBugReport.h"
#include "app/modules/NullPages.h"
#include "core/base/NumberText.h"
#include "modules/strelvo/StrelvoPages.h"
#include "modules/strelvo/StrelvoResultPage.h"
#include "pages/calculation/CalcPage.h"
#include "pages/load/LoadPage.h"
#include "pages/material/MaterialLogic.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace lamivex {
namespace {

// Pages as the units hand them out.
struct Pages {
    // Shared pointers let a test keep hold of the same page objects that the module works on, so
    // it can change and read the inputs from outside.
    std::shared_ptr<TMaterialLogic> material = std::make_shared<TMaterialLogic>();
    std::shared_ptr<TLoadPage> load = std::make_shared<TLoadPage>();
    std::shared_ptr<TCalcPage> calc = std::make_shared<TCalcPage>();
};

struct MaterialUnit : IMaterialPageUnit {
    std::shared_ptr<TMaterialLogic> page;
    std::shared_ptr<IMaterial> getMaterialPage() override { return page; }
};
// One page object answers both interfaces, so a force set through one is seen through the other.
struct LoadUnit : ILoadPageUnit {
    std::shared_ptr<TLoadPage> page;
    std::shared_ptr<ILoadPage> getLoadPage() override { return page; }
    std::shared_ptr<ILoadPageWithCurve> getLoadPageWithCurve() override { return page; }
};
struct CalcUnit : ICalcPageUnit {
    std::shared_ptr<TCalcPage> page;
    std::shared_ptr<IConfig> getCalcPage() override { return page; }
};

// Builds creators that wrap the given pages instead of making new ones. Each lambda holds its own
// shared pointer, so the creators stay usable after the Pages object is gone. The fit creator is
// left unset.
TInputPageCreators creatorsOf(const Pages& aPages)
{
    TInputPageCreators c;
    c.material = [p = aPages.material](const TInitMaterialPage&) {
        auto u = std::make_shared<MaterialUnit>();
        u->page = p;
        return u;
    };
    c.load = [p = aPages.load](const TInitLoadPage&) {
        auto u = std::make_shared<LoadUnit>();
        u->page = p;
        return u;
    };
    c.calc = [p = aPages.calc](const TInitCalcPage&) {
        auto u = std::make_shared<CalcUnit>();
        u->page = p;
        return u;
    };
    return c;
}

// The main window as module 0 with pages of its own.
class StandardModule : public TNullQVStandardModule {
public:
    Pages pages;
    // Starts at a sheet number that the closing test expects to find again, so a hand-back that
    // switches the sheet and does not return would show.
    int activePage = 3;
    int closes = 0;
    std::shared_ptr<IMaterial> getMaterialPage() override { return pages.material; }
    std::shared_ptr<ILoadPage> getLoadPage() override { return pages.load; }
    std::shared_ptr<IConfig> getCalcPage() override { return pages.calc; }
    int getActualPageIndex() override { return activePage; }
    void setActivePageIndex(int aIndex) override { activePage = aIndex; }
    void closeModule() override { ++closes; }
};

// Stands in for the main window's opener. It keeps each registered id but just the latest
// procedure, and openModule runs that one whatever index it gets. A module must therefore have
// registered before a test calls openModule.
class RecordingOpener : public IModuleOpener {
public:
    std::vector<int> ids;
    TModuleOpenProc proc;
    void openModule(int, TSender aSender, bool aAutoStart) override { proc(aSender, aAutoStart); }
    void addOpenProc(int aIndex, TModuleOpenProc aProc) override
    {
        ids.push_back(aIndex);
        proc = std::move(aProc);
    }
};

class RecordingBugReport : public IReportBugFormular {
public:
    std::vector<std::string> entries;
    bool showPageModal() override { return false; }
    void setLogicClass(IReportBugLogic*) override {}
    void updateTranslation() override {}
    int getModuleIndex(const std::string& aName) override
    {
        entries.push_back("module " + aName);
        // The fixed index comes back as the prefix of each component entry, as in "7 load page",
        // which proves that the module passes on the index it was given.
        return 7;
    }
    void addComponent(int aIndex, const std::string& aName) override
    {
        entries.push_back(std::to_string(aIndex) + " " + aName);
    }
};

// Holds two separate sets of pages: those of the standard module and, in own, those of the module
// under test. The inputs travel between the two on opening and closing. The environment's
// functions capture this fixture, so a module must not outlive it; the tests keep theirs in local
// variables.
struct StrelvoModuleTest : ::testing::Test {
    std::shared_ptr<StandardModule> standard = std::make_shared<StandardModule>();
    Pages own;
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    RecordingBugReport bugReport;
    std::vector<std::string> hints;
    std::vector<int> guides;
    bool dialogs = true;

    TStrelvoModuleEnvironment environment()
    {
        TStrelvoModuleEnvironment env;
        env.standardModule = [this]() -> IQVStandardModulePtr { return standard; };
        env.startUpFinished = [] { return true; };
        env.sendGuide = [this](const std::string&, int aId) { guides.push_back(aId); };
        env.showSuppressibleHint = [this](const std::string& aText, int aKey) {
            hints.push_back(std::to_string(aKey) + " " + aText);
        };
        // Read at the time of the call, so a test can change the dialogs flag after the module was
        // created.
        env.dialogsAllowed = [this] { return dialogs; };
        env.bugReport = [this]() -> IReportBugFormular* { return &bugReport; };
        return env;
    }
    std::unique_ptr<TStrelvoModule> created()
    {
        auto module = std::make_unique<TStrelvoModule>(environment(), creatorsOf(own));
        // The registrations with the opener and the bug report take place in this call, so a
        // module that was just constructed is not enough for the tests.
        module->createPage(TInitModule(nullptr, opener, nullptr));
        return module;
    }
    static std::vector<bool> enabled(TstrelvoModuleBasic& aModule)
    {
        std::vector<bool> e;
        // The result is in the order of the button ids, which is how the six-element lists in the
        // tests have to be read.
        for (int i = 0; i < kStrelvoButtonCount; ++i)
            e.push_back(aModule.button(static_cast<TStrelvoButtonId>(i)).isEnabled());
        return e;
    }
};

TEST_F(StrelvoModuleTest, CreatedItRegistersItsOpenProcedureAndBugReportPartsWithOnlyCurveAndCloseEnabled)
{
    auto module = created();
    // The list holds one entry, so the module registers once, under id 1.
    EXPECT_EQ(opener->ids, std::vector<int>{1});
    EXPECT_EQ(bugReport.entries,
              (std::vector<std::string>{"module Strelvo", "7 material page", "7 load page",
                                        "7 Young's modulus fit", "7 calculation page", "7 result page"}));
    EXPECT_EQ(enabled(*module), (std::vector<bool>{true, false, false, false, false, true}));
    EXPECT_EQ(module->getLoadPage(), own.load);
    EXPECT_EQ(module->getCalcPage(), own.calc);
    // Without a fit creator the fit step has an empty page.
    EXPECT_EQ(module->getEmodPage()->getClassName(), "TNullCalcEmodPage");
    EXPECT_NE(module->resultPage(), nullptr);
    EXPECT_EQ(module->getResultPage()->getInstanceName(), "TStrelvoResultModule");
    // The project entries follow the main window's rule: no project files
    // are written in this edition, so new, save and save as stay grey.
    for (auto item : {kStrelvoMenuNewProject, kStrelvoMenuSaveProject, kStrelvoMenuSaveProjectAs})
        EXPECT_FALSE(module->isProjectMenuItemEnabled(item));
    for (auto item : {kStrelvoMenuLoadProject, kStrelvoMenuCloseModule})
        EXPECT_TRUE(module->isProjectMenuItemEnabled(item));
}

TEST_F(StrelvoModuleTest, OpenedByTheUserWithoutProjectArmsTheStartHintWhichTestModeNeverShows)
{
    auto module = created();
    // These two are switched on beforehand so that the check after opening proves that opening
    // switches them off again.
    module->button(kStrelvoMaterialButton).setEnabled(true);
    module->button(kStrelvoConfigButton).setEnabled(true);
    dialogs = false;
    // A sender that is not null stands for the user; the program opens the module with a null
    // sender. The value of the variable plays no part.
    int userSender = 0;
    opener->openModule(1, &userSender, false);
    // The hint is armed even though no dialog is allowed. Arming and showing are separate steps,
    // and the shown count stays at 0.
    EXPECT_TRUE(module->isStartHintArmed());
    EXPECT_EQ(enabled(*module), (std::vector<bool>{true, false, false, false, false, true}));
    EXPECT_EQ(module->shownSheet(), kStrelvoLoadTab);
    EXPECT_TRUE(module->button(kStrelvoIndenterButton).isBold());
    EXPECT_EQ(module->missingValueHighlights(), 0);
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(module->startHintsShown(), 0);
    EXPECT_EQ(guides, std::vector<int>{24});

    // Where a dialog may wait, the armed hint is shown once, with key 15.
    dialogs = true;
    opener->openModule(1, &userSender, false);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0], std::string("15 ") + kStrelvoStartHint);
}

TEST_F(StrelvoModuleTest, OpenedByTheProgramHighlightsTheMissingValuesInstead)
{
    auto module = created();
    // The null sender selects the other path: the missing values are highlighted once and no hint
    // is armed.
    opener->openModule(1, nullptr, false);
    EXPECT_FALSE(module->isStartHintArmed());
    EXPECT_EQ(module->missingValueHighlights(), 1);
    EXPECT_TRUE(module->isModuleWindowShown());
}

TEST_F(StrelvoModuleTest, TheInputsComeFromTheStandardModuleAndGoBackWithItsActivePageKept)
{
    auto module = created();
    auto& std_ = standard->pages;
    std_.load->form().state().force = "0.01";
    std_.load->form().state().contactRadius.text = "0.7308";
    std_.calc->inputs().forces[0].text = "2";
    // Opening copies the inputs from the standard module's pages into the module's own. The own
    // pages were empty of these texts until here, so finding them there proves the copy.
    opener->openModule(1, nullptr, false);
    EXPECT_EQ(own.load->form().state().force, "0.01");
    EXPECT_EQ(own.load->form().state().contactRadius.text, "0.7308");
    EXPECT_EQ(own.calc->inputs().forces[0].text, "2");

    // Changed in the module, handed back on closing.
    own.load->form().state().force = "0.5";
    own.calc->inputs().forces[0].text = "7";
    // Closing through the button does the hand-back, closes the standard module's view of it once
    // and hides the window.
    module->button(kStrelvoCloseButton).clickButton();
    EXPECT_EQ(std_.load->form().state().force, "0.5");
    EXPECT_EQ(std_.calc->inputs().forces[0].text, "7");
    EXPECT_EQ(standard->activePage, 3);
    EXPECT_EQ(standard->closes, 1);
    EXPECT_FALSE(module->isModuleWindowShown());
}

TEST_F(StrelvoModuleTest, APageButtonShowsItsSheetAndGuide)
{
    auto module = created();
    // The page buttons are disabled after creation and a disabled button ignores clicks, so they
    // have to be enabled first.
    module->setMaterialPageButtonEnabled(true);
    module->setCalcPageButtonEnabled(true);
    module->setResultPageButtonEnabled(true);
    module->button(kStrelvoMaterialButton).clickButton();
    EXPECT_EQ(module->shownSheet(), kStrelvoMaterialTab);
    module->button(kStrelvoConfigButton).clickButton();
    EXPECT_EQ(module->shownSheet(), kStrelvoCalcTab);
    EXPECT_TRUE(module->button(kStrelvoConfigButton).isBold());
    EXPECT_FALSE(module->button(kStrelvoMaterialButton).isBold());
    module->button(kStrelvoResultButton).clickButton();
    EXPECT_EQ(module->shownSheet(), kStrelvoResultTab);
    // Three clicks leave two guide ids, so showing a sheet does not always send a guide.
    EXPECT_EQ(guides, (std::vector<int>{23, 25}));
    // A disabled button does nothing.
    module->setEFitPageButtonEnabled(false);
    module->button(kStrelvoEFitButton).clickButton();
    EXPECT_EQ(module->shownSheet(), kStrelvoResultTab);
}

// A sheet shown by a flow of the main window (a project run from the command
// line shows the load and calculation pages) bolds its own button and no
// other; a sheet without a button leaves none bold.
TEST_F(StrelvoModuleTest, ASheetShownFromOutsideBoldsItsOwnButtonOnly)
{
    auto module = created();
    // Starts with a bold button so that the first case has to clear it as well as set its own.
    module->button(kStrelvoIndenterButton).clickButton();
    ASSERT_TRUE(module->button(kStrelvoIndenterButton).isBold());
    struct Case {
        TStrelvoSheet sheet;
        int bold; // -1: none
    };
    // The calculation sheet comes twice in a row to show that showing the same sheet again keeps
    // its button bold. The data sheet is the one without a button.
    for (const Case& c :
         {Case{kStrelvoEModTab, kStrelvoEFitButton}, Case{kStrelvoCalcTab, kStrelvoConfigButton},
          Case{kStrelvoCalcTab, kStrelvoConfigButton}, Case{kStrelvoResultTab, kStrelvoResultButton},
          Case{kStrelvoDataTab, -1}, Case{kStrelvoMaterialTab, kStrelvoMaterialButton},
          Case{kStrelvoLoadTab, kStrelvoIndenterButton}}) {
        SCOPED_TRACE(c.sheet);
        module->setActivePageIndex(c.sheet);
        EXPECT_EQ(module->shownSheet(), c.sheet);
        // The loop ends at the result button, which leaves the close button out, as it has no
        // sheet of its own.
        for (int i = 0; i <= kStrelvoResultButton; ++i)
            EXPECT_EQ(module->button(static_cast<TStrelvoButtonId>(i)).isBold(), i == c.bold) << i;
    }
}

TEST_F(StrelvoModuleTest, TheBasicModuleDisablesNewSaveSaveAsAndTheResultButton)
{
    TstrelvoModuleBasic basic(environment());
    basic.createPage(TInitModule(nullptr, opener, nullptr));
    EXPECT_FALSE(basic.isProjectMenuItemEnabled(kStrelvoMenuNewProject));
    EXPECT_FALSE(basic.isProjectMenuItemEnabled(kStrelvoMenuSaveProject));
    EXPECT_FALSE(basic.isProjectMenuItemEnabled(kStrelvoMenuSaveProjectAs));
    EXPECT_TRUE(basic.isProjectMenuItemEnabled(kStrelvoMenuLoadProject));
    // The basic module ignores this request: the button stays disabled even when it is asked to
    // enable it.
    basic.setResultPageButtonEnabled(true);
    EXPECT_FALSE(basic.button(kStrelvoResultButton).isEnabled());
    EXPECT_EQ(basic.getResultPage()->getInstanceName(), "TNullStrelvoResult");
    EXPECT_EQ(basic.getCalcPage()->getClassName(), "TNullConfig");
    // The module has no animation panel: a new null panel on every call.
    const std::shared_ptr<IAnimationPanel> panel = basic.getAnimationPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getAniStepCount(), 1);
    // The first panel is still held here, so the second cannot take over its address and the
    // comparison is meaningful.
    EXPECT_NE(panel, basic.getAnimationPanel());
    // The basic module registers no open procedure.
    EXPECT_TRUE(opener->ids.empty());
    std::vector<TStrelvoProjectMenuItem> commands;
    TStrelvoModuleEnvironment env = environment();
    env.projectCommand = [&](TStrelvoProjectMenuItem aItem) { commands.push_back(aItem); };
    TstrelvoModuleBasic withCommands(env);
    withCommands.createPage(TInitModule(nullptr, nullptr, nullptr));
    // Save is disabled in the basic module, so running it must not reach the project command.
    // Load, run next, is the one entry recorded.
    withCommands.runProjectMenuItem(kStrelvoMenuSaveProject);
    withCommands.runProjectMenuItem(kStrelvoMenuLoadProject);
    EXPECT_EQ(commands, std::vector<TStrelvoProjectMenuItem>{kStrelvoMenuLoadProject});
}

TEST_F(StrelvoModuleTest, AProjectFileNeedsACurveFileInItsIndenterSection)
{
    auto module = created();
    struct Case {
        const char* content;
        bool correct;
    };
    // The key must stand in the indenter section and have a value. The same key under general does
    // not count, and neither does an indenter section with other keys.
    const Case cases[] = {{"[indenter]\ncurvefile=curve.qvf\n", true},
                          {"[indenter]\ncurvefile=\n", false},
                          {"[indenter]\nforce=1\n", false},
                          {"[general]\ncurvefile=curve.qvf\n", false}};
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        const auto file = dir / "project.qvp";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the file is read. It also truncates the file, so nothing remains from the case before.
        std::ofstream(file) << c.content;
        auto ini = createDataIniFile(file.string());
        // The curve file named in the first case is not created in the folder, so the check looks
        // at the entry and not at the file behind it.
        EXPECT_EQ(module->wasCorrectProjectFile(*ini), c.correct);
    }
}

TEST_F(StrelvoModuleTest, AnEvaluationFileLoadsThroughTheModuleAndStaysTheLoadersFile)
{
    auto module = created();
    auto ini = createDataIniFile(std::string(LAMIVEX_FIXTURES_DIR) + "/modules/strelvo/evaluation.qvop");
    module->loadStrelvoProjectInputs(*ini);
    // The evaluation file brings its measured curve along, and the counter shows that it was
    // loaded once.
    EXPECT_EQ(module->qvopCurveLoads(), 1);
    // The loader goes on with its file.
    ini->setActiveSection("indenter");
    EXPECT_EQ(ini->readStringValue("curvefile", ""), "measurement.qvf");
    EXPECT_EQ(own.load->form().state().force, toLocalDecimalSeparator("0.012"));
    // A project file loads no curve.
    auto project = createDataIniFile(std::string(LAMIVEX_FIXTURES_DIR) + "/modules/strelvo/op_result.ini");
    module->loadStrelvoProjectInputs(*project);
    // The counter stays at 1 after the second file, which shows that a file without the evaluation
    // form takes the path with no curve.
    EXPECT_EQ(module->qvopCurveLoads(), 1);
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

TEST(StrelvoCalcPage, TheStandardAnimationTakesFiftyOnePointsAndYFromZeroToX2)
{
    TCalcPageInputs inputs;
    // Starts from the opposite setting so that the check at the end proves the preparation turns
    // it on.
    inputs.useStandard = false;
    TFieldInputLogic region = inputs.regionLogic();
    TRegionInputs r;
    r.x1 = -3;
    // The upper x limit of 2.5 also becomes the upper y limit, and y starts at 0. The entered
    // range of -7 to 9 is lost, while x and z keep theirs.
    r.x2 = 2.5;
    r.y1 = -7;
    r.y2 = 9;
    r.z1 = 0.5;
    r.z2 = 4;
    // The entered counts are replaced too: 11 points each way become 51, 51 and 50.
    r.xn = r.yn = r.zn = 11;
    region.setValuesInMicroMeter(r);
    // An empty force text is filled with "0" by the preparation.
    inputs.forces[1].text = "";
    prepareStandardAnimationCalculation(inputs);
    const TRegionInputs p = inputs.regionLogic().getValuesInMicroMeter();
    EXPECT_DOUBLE_EQ(p.x1, -3);
    EXPECT_DOUBLE_EQ(p.x2, 2.5);
    EXPECT_DOUBLE_EQ(p.y1, 0);
    EXPECT_DOUBLE_EQ(p.y2, 2.5);
    EXPECT_DOUBLE_EQ(p.z1, 0.5);
    EXPECT_DOUBLE_EQ(p.z2, 4);
    EXPECT_EQ(std::make_tuple(p.xn, p.yn, p.zn), std::make_tuple(51, 51, 50));
    EXPECT_TRUE(inputs.useStandard);
    EXPECT_EQ(inputs.forces[1].text, "0");
    EXPECT_EQ(calc3DModeOfFieldType(inputs.fieldType), 2);
}

} // namespace
} // namespace lamivex
