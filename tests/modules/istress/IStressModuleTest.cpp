/*
 * Drives the intrinsic stress module without a user interface. Fakes for the opener and the
 * presenter, together with callbacks in the module's environment, write into one log, so the tests
 * can check the order of calls as well as their effect. Inputs arrive from an ini section, either
 * handed over by the project loader or read from the open project file when the module is opened.
 * Problems found while loading are collected and published as a single message once the project's
 * field has been examined too.
 */
#include "modules/istress/IStressModule.h"
#include "modules/istress/TwoFieldViewLogic.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "persistence/ini/OrvikIniFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

using namespace lamivex;

namespace {

// Collects number and text of the error messages published while the object lives. The callback
// captures this, so the object must stay where it was made, and it has to exist before the call
// under test.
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
    // Declared last, so it is built after the two vectors and destroyed before them; the callback
    // has them for as long as the subscription exists.
    ScopedSubscription fSub;
};

// One list shared by the environment callbacks and the presenter; separate lists would lose the
// order between them.
struct Calls {
    std::vector<std::string> log;
};

class FakeOpener : public IModuleOpener {
public:
    void openModule(int aIndex, TSender aSender, bool aAutoStart) override
    {
        // at() throws for an index without a registered procedure, so opening a module that did
        // not register itself fails the test.
        procs.at(aIndex)(aSender, aAutoStart);
    }
    void addOpenProc(int aIndex, TModuleOpenProc aProc) override { procs[aIndex] = std::move(aProc); }
    std::map<int, TModuleOpenProc> procs;
};

class FakePresenter : public IModulePresenter {
public:
    // The module is held as a reference to a pointer and looked up at each call. Log and pointer
    // belong to the fixture and must outlive the presenter.
    explicit FakePresenter(Calls& aCalls, const TIStressModule*& aModule) : fCalls(aCalls), fModule(aModule)
    {
    }
    void presentModule(int aId) override
    {
        // The auto start flag is read at the moment of presenting. The entry ends in " auto" only
        // if the flag was set before this call.
        fCalls.log.push_back("present " + std::to_string(aId) + (fModule->isAutoStart() ? " auto" : ""));
    }

private:
    Calls& fCalls;
    const TIStressModule*& fModule;
};

// Wires a module to the fakes. The callbacks capture this, so the fixture must not be moved or
// copied. They read the members when called, which lets a test change started, iStressMode, field
// or projectFile in the middle of a run.
struct ModuleFixture {
    Calls calls;
    bool started = true, iStressMode = true;
    std::unique_ptr<TQVField> field;
    const TIStressModule* self = nullptr;
    std::string projectFile;
    std::shared_ptr<FakeOpener> opener = std::make_shared<FakeOpener>();
    // Declared last, so the module is destroyed first, while the members its callbacks refer to
    // still exist.
    std::unique_ptr<TIStressModule> module;

    ModuleFixture()
    {
        TIStressModuleEnvironment env;
        env.startUpFinished = [this] { return started; };
        env.iStressMode = [this] { return iStressMode; };
        env.setModuleMode = [this](int m) { calls.log.push_back("mode " + std::to_string(m)); };
        // Null until a test sets a field, which stands for a project without one.
        env.projectField = [this] { return field.get(); };
        env.sendGuide = [this](const std::string&, int id) {
            calls.log.push_back("guide " + std::to_string(id));
        };
        env.currentProjectFile = [this] { return projectFile; };
        module = std::make_unique<TIStressModule>(env);
        // Must be set before anything is opened, because the presenter dereferences it.
        self = module.get();
        // This call registers the module's open procedure with the opener.
        module->createModule(TInitModule(nullptr, opener, std::make_shared<FakePresenter>(calls, self)));
    }
};

// Puts the section header in front, so callers list only the keys.
IOrvikIniFilePtr iniWith(const std::vector<std::string>& aLines)
{
    auto ini = createMemoryIniFile();
    TextList data{"[istress]"};
    data.insert(data.end(), aLines.begin(), aLines.end());
    ini->setData(data);
    return ini;
}

} // namespace

TEST(IStressModule, RegistrationIsThirdWithIdentifier18)
{
    auto factory = [](const TInitModule&) { return IQVModulePtr(std::make_shared<TIStressModule>()); };
    // The list of creators may already have entries, so the position is counted from here: before
    // + 2 is the third one added below.
    const int before = getModuleCreatorCount();
    addStrelvoModule(factory);
    addTembrikModule(factory);
    addIStressModule(factory);
    addReferenceStressCalotteModule(factory);
    IModuleCreatePtr c = getModuleCreator(before + 2);
    EXPECT_EQ(c->getName(), "IStress");
    EXPECT_EQ(c->getIndex(), kIStressModuleIdentifier);
    EXPECT_FALSE(c->useAlternativeCalcStatus());
    EXPECT_EQ(c->createModule(TInitModule(nullptr, nullptr, nullptr))->getClassName(), "TIStressModuleForm");
}

TEST(IStressModule, OpeningMarksAutoStartBeforeThePresenterAndShowsTheMaterialPage)
{
    for (bool autoStart : {false, true}) {
        ModuleFixture f;
        f.opener->openModule(kIStressModuleIdentifier, nullptr, autoStart);
        // The mode is set first, then the module is presented, and the guide of the material page
        // comes last.
        const std::vector<std::string> expected{"mode 18", autoStart ? "present 18 auto" : "present 18",
                                                "guide 23"};
        EXPECT_EQ(f.calls.log, expected);
        EXPECT_EQ(f.module->shownTab(), TIStressTab::material);
        const TIStressButtons& b = f.module->buttons();
        EXPECT_TRUE(b.materialEnabled && b.loadEnabled);
        EXPECT_FALSE(b.resultEnabled || b.graphVisible || b.carryLoadEnabled || b.tabHeadersVisible);
    }
}

TEST(IStressModule, FlowHandlerEnablesResultOnlyAfterTheLoadPage)
{
    ModuleFixture f;
    IFlowHandlerPtr flow = f.module->getFlowHandler();
    ASSERT_TRUE(flow);
    flow->disableInputButtons();
    EXPECT_FALSE(f.module->buttons().loadEnabled || f.module->buttons().resultEnabled);
    // a project load enables the inputs, never the result
    flow->enableInputButtons();
    EXPECT_TRUE(f.module->buttons().loadEnabled);
    EXPECT_FALSE(f.module->buttons().resultEnabled);
    // Leaving the material page opens the load page but does not unlock the result; only leaving
    // the load page does that.
    flow->selectPageAfterMaterialPage(f.module.get());
    EXPECT_EQ(f.module->shownTab(), TIStressTab::load);
    EXPECT_TRUE(f.module->buttons().loadEnabled);
    EXPECT_FALSE(f.module->buttons().resultEnabled);
    flow->selectPageAfterLoadPage(f.module.get());
    EXPECT_EQ(f.module->shownTab(), TIStressTab::result);
    EXPECT_TRUE(f.module->buttons().resultEnabled);

    // The buttons send their guides once the start-up has finished.
    f.calls.log.clear();
    f.module->clickLoadButton(nullptr);
    f.module->clickResultButton();
    f.started = false;
    f.module->clickMaterialButton(nullptr);
    // The material button is clicked after started has become false and adds no entry, so only the
    // guides of load and result are logged.
    EXPECT_EQ(f.calls.log, (std::vector<std::string>{"guide 24", "guide 27"}));
    EXPECT_EQ(f.module->getCalcPage()->getNumberOfThreads(), 8);
    EXPECT_EQ(f.module->getMaximumLayerFitAmount(), 5);

    // Opened a second time, "result" waits for the load page's flow again.
    f.opener->openModule(kIStressModuleIdentifier, nullptr, false);
    EXPECT_EQ(f.module->shownTab(), TIStressTab::material);
    EXPECT_FALSE(f.module->buttons().resultEnabled);
    EXPECT_TRUE(f.module->buttons().loadEnabled);
}

// Follows one force through two saves. The file starts with 3 and the module is changed to 9.
// Saving outside the module's mode leaves 3 in the file but still writes the results; saving in
// the mode writes 9.
TEST(IStressModule, SavingInAnotherModeKeepsTheLoadKeys)
{
    ModuleFixture f;
    auto ini = iniWith({"force=3", "lateral_x=0.2", "tilting=0.1", "tilt_angle=15", "layerused_1=1",
                        "fitvalue_1=i-Stress field 1: 1.00 GPa"});
    f.module->loadInputs(*ini);
    EXPECT_EQ(f.module->loadPageInputs().forceInNewton, 3);
    f.module->loadPageInputs().forceInNewton = 9;
    f.iStressMode = false;
    f.module->saveInputs(*ini);
    // A second module reads the file, so the values checked come from there and not from the
    // memory of the first.
    ModuleFixture g;
    g.module->loadInputs(*ini);
    EXPECT_EQ(g.module->loadPageInputs().forceInNewton, 3);
    EXPECT_EQ(g.module->loadPageInputs().tiltAngle, 15);
    EXPECT_TRUE(g.module->results().label(0).visible);
    f.iStressMode = true;
    f.module->saveInputs(*ini);
    g.module->loadInputs(*ini);
    EXPECT_EQ(g.module->loadPageInputs().forceInNewton, 9);
}

// Mixes unreadable keys with good ones and adds a field with too few steps.
TEST(IStressModule, BadSectionAndOneStepFieldGiveOneMessage)
{
    ModuleFixture f;
    f.field = std::make_unique<TQVField>();
    f.field->setXSettings(0, 1, 3);
    // Argument 0 gives a field with one step, while the module needs two.
    ASSERT_EQ(f.field->initField(0), 0);
    RecordErrors errors;
    f.module->loadInputs(
        *iniWith({"wascalculated=1", "layerused_99=1", "fitvalue_3=abc", "layerused_3=1", "force=2"}));
    // Loading only remembers the problems. The message waits for afterProjectWasLoaded, because
    // the field is part of the same text.
    EXPECT_TRUE(errors.numbers.empty());
    EXPECT_TRUE(f.module->afterProjectWasLoaded());
    ASSERT_EQ(errors.numbers, std::vector<int>{kMsgIStressResultsReset});
    EXPECT_EQ(errors.texts[0], "layerused_99=1, fitvalue_3=abc, the project's field has 1 steps, not 2");
    EXPECT_TRUE(f.module->results().wasCalculated());
    EXPECT_TRUE(f.module->results().label(2).visible);
    // Keys count from 1 and labels from 0, so layerused_3 and fitvalue_3 belong to label 2. It
    // stays visible, and only its unreadable text falls back to "0".
    EXPECT_EQ(f.module->results().label(2).text, "0");
    EXPECT_EQ(f.module->loadPageInputs().forceInNewton, 2);
    EXPECT_FALSE(f.module->fields());
}

TEST(IStressModule, AnUnreadableForceIsToldWithTheResultKeys)
{
    ModuleFixture f;
    f.field = std::make_unique<TQVField>();
    f.field->setXSettings(0, 1, 3);
    ASSERT_EQ(f.field->initField(0), 0);
    RecordErrors errors;
    f.module->loadInputs(*iniWith({"layerused_99=1", "force=lots", "lateral_x=0.5"}));
    EXPECT_TRUE(f.module->afterProjectWasLoaded());
    ASSERT_EQ(errors.numbers, std::vector<int>{kMsgIStressResultsReset});
    // The order is fixed: result keys, then load keys, then the field. The unreadable force keeps
    // its default of 0.1, while the readable lateral force is still taken.
    EXPECT_EQ(errors.texts[0], "layerused_99=1, force=lots, the project's field has 1 steps, not 2");
    EXPECT_EQ(f.module->loadPageInputs().forceInNewton, 0.1);
    EXPECT_EQ(f.module->loadPageInputs().lateralXInNewton, 0.5);
}

// Nothing is handed over by a loader here, so opening has to read the project file itself.
TEST(IStressModule, OpeningReadsTheOpenProject)
{
    // A folder of its own: the "." and "," runs of this test go at once.
    test::TempDir tmp;
    const auto file = tmp.path() / "istress_open.qvp";
    struct Case {
        std::vector<std::string> lines;
        std::vector<int> messages;
        bool shown;
    };
    // The section of the first case is readable throughout, so its one message is due to the
    // one-step field alone.
    const std::vector<Case> cases{
        {{"[istress]", "layerused_2=1", "fitvalue_2=i-Stress field 2: 1.00 GPa", "force=4"}, {711}, true},
        // Without intrinsic stresses a one-step field is no cause for a message.
        {{"[general]", "type=1"}, {}, false},
    };
    for (const Case& c : cases) {
        {
            // The enclosing block closes the stream, so the lines are on disk before the module
            // reads them.
            std::ofstream out(file);
            for (const std::string& l : c.lines)
                out << l << "\n";
        }
        ModuleFixture f;
        f.projectFile = file.string();
        f.field = std::make_unique<TQVField>();
        f.field->setXSettings(0, 1, 3);
        ASSERT_EQ(f.field->initField(0), 0);
        RecordErrors errors;
        f.opener->openModule(kIStressModuleIdentifier, nullptr, false);
        EXPECT_EQ(errors.numbers, c.messages);
        EXPECT_EQ(f.module->results().label(1).visible, c.shown);
        // The second file has no section for this module, so the force is the default of 0.1.
        EXPECT_EQ(f.module->loadPageInputs().forceInNewton, c.shown ? 4 : 0.1);
    }
}

TEST(IStressModule, TheLoaderHandsTheKeysAndOpeningPutsTheFieldsIntoTheList)
{
    test::TempDir tmp;
    const auto file = tmp.path() / "istress_loaded.qvp";
    {
        std::ofstream out(file);
        out << "[istress]\nlayerused_1=1\nfitvalue_1=i-Stress field 1: -3.00 GPa\nforce=2\n";
    }
    ModuleFixture f;
    f.projectFile = file.string();
    f.field = std::make_unique<TQVField>();
    f.field->setXSettings(-1, 1, 5);
    f.field->setZSettings(0, 1, 4);
    // Argument 1 gives the two steps the module needs, so opening has no cause for a message.
    ASSERT_EQ(f.field->initField(1), 0);
    IModuleProjectLoad& loader = *f.module;
    EXPECT_TRUE(loader.useStandardLoading());
    EXPECT_EQ(loader.getLoadInputsErrorNumber(), 173);
    loader.loadInputs(*createIniFile(file.string()));
    // Opening takes what the loader handed over, not the file once more.
    {
        // Opening the stream empties the file before the new text is written. If the module read
        // the file again, the force would be 9 and no label would be shown.
        std::ofstream out(file);
        out << "[istress]\nforce=9\n";
    }
    RecordErrors errors;
    f.opener->openModule(kIStressModuleIdentifier, nullptr, false);
    EXPECT_TRUE(errors.numbers.empty());
    EXPECT_EQ(f.module->loadPageInputs().forceInNewton, 2);
    EXPECT_TRUE(f.module->results().label(0).visible);

    TTwoFieldViewLogic& view = f.module->twoFieldView();
    ASSERT_EQ(view.names(), (std::vector<std::string>{"orig", "new"}));
    // copies of the module's fields, on their grid
    ASSERT_NE(view.field(TTwoFieldViewLogic::kLeft), f.module->fields().orig.get());
    EXPECT_EQ(view.field(TTwoFieldViewLogic::kRight)->getXCount(), 5);
    f.module->updateResultGraph();
    // The result is appended behind the two fields and appears only after updateResultGraph.
    EXPECT_EQ(view.names().back(), "result");
    EXPECT_TRUE(f.module->buttons().graphEnabled);
    // a project without a two-step field empties the list and the graph
    f.field = std::make_unique<TQVField>();
    f.field->setXSettings(0, 1, 3);
    ASSERT_EQ(f.field->initField(0), 0);
    f.module->afterProjectWasLoaded();
    EXPECT_TRUE(view.names().empty());
    EXPECT_EQ(f.module->resultField(), nullptr);
    EXPECT_FALSE(f.module->buttons().graphEnabled);
}

namespace {

// The program's load page after its contact evaluation.
class ContactLoadPage : public TNullLoadPage {
public:
    double getContactRadiusInMicrometer() override { return 0.731; }
    double getFInNewton() override { return 0.01; }
    double getC0Value() override { return 0.5; }
    double getC2Value() override { return 0.25; }
    double getC4Value() override { return 0.125; }
    double getC6Value() override { return 0.0625; }
};

} // namespace

TEST(IStressModule, OpeningTakesTheContactConditionsOfTheProgramsLoadPage)
{
    // Only part of the environment is set and there is no presenter; opening has to work with
    // that.
    TIStressModuleEnvironment env;
    env.sendGuide = [](const std::string&, int) {};
    env.setModuleMode = [](int) {};
    env.projectField = [] { return static_cast<const IQVField*>(nullptr); };
    env.currentProjectFile = [] { return std::string(); };
    env.standardLoadPage = [] { return std::make_shared<ContactLoadPage>(); };
    TIStressModule module(env);
    auto opener = std::make_shared<FakeOpener>();
    module.createModule(TInitModule(nullptr, opener, nullptr));
    opener->openModule(kIStressModuleIdentifier, nullptr, false);
    const TIStressLoadInputs& in = module.loadPageInputs();
    EXPECT_EQ(in.contact.contactRadiusInMicrometer, 0.731);
    EXPECT_EQ(in.forceInNewton, 0.01);
    // The array holds C0, C2, C4 and C6 in this order, so index i belongs to coefficient 2 * i.
    EXPECT_EQ(in.contact.c, (std::array<double, 4>{0.5, 0.25, 0.125, 0.0625}));
    // Asserted first because the distribution and the forces are read only once the contact data
    // allow drawing.
    ASSERT_TRUE(in.canDrawStress());
    EXPECT_EQ(in.stressDistribution().getAValue(), 0.731);
    EXPECT_EQ(in.stressDistribution().getC6Value(), 0.0625);
    EXPECT_EQ(in.forces().getNormalForceValue(), 0.01);
}
