/*
 * Drives the flow control, the flow handlers and the module-wide graph operations without a
 * display. Fake modules, pages and buttons write their calls into one log, while hint keys and
 * error numbers go into lists of their own, so a test can compare the exact order of what
 * happened. A mode setter picks the active module in the shared handler; the page flows then show
 * a page through that module, or through the standard module when none is active, and style the
 * buttons. The fixture puts application and modules in place before the kernel makes the flow
 * control.
 */
#include "ModuleFakes.h"

#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/modules/FlowHandlers.h"
#include "app/modules/Kernel.h"
#include "app/modules/ModuleRegistration.h"
#include "app/modules/ModuleUsage.h"
#include "app/modules/ModuleWithGraph2D.h"
#include "app/services/DirectoryAccess.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/params/MaterialParam.h"
#include "core/params/PublicValues.h"
#include "data/curves/CurveServices.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/QVProject.h"
#include "persistence/RecentProjects.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lamivex {
namespace {

using test::CallLog;
using test::FakeButton;
using test::FakeModule;
using test::FakeStandardModule;
using test::FakeStrelvoModule;
using test::FakeTab;

// A running shell without a display: application, module control with the
// standard module and two modules, and the kernel with its flow control.
class Shell : public ::testing::Test {
protected:
    // The order counts. The data folder is moved into tmp by xdg before anything asks for it,
    // getModulesControl() is used only after the control list is installed, and the kernel comes
    // last: with an application already set it also makes a project, without one it does not.
    Shell() : xdg("XDG_DATA_HOME", tmp.path().c_str())
    {
        installModuleControlList();
        setApplication(
            std::make_shared<TOrvikApplicationQVViewer>(handler, (tmp / "bin" / "quarnis").string()));
        // goButton's address is what the standard module and strelvo take for their go button.
        // Senders are compared by address, so otherButton serves as a sender that is not the go
        // button.
        standard = std::make_shared<FakeStandardModule>("main", log, &goButton);
        strelvo = std::make_shared<FakeStrelvoModule>("strelvo", log, &goButton);
        lateral = std::make_shared<FakeModule>("lateral", log);
        getModulesControl()->setStandardModule(standard);
        handler->addModule(0, standard);
        handler->addModule(1, strelvo);
        handler->addModule(16, lateral);
        TStandardKernel::createKernel(handler);
        fc = getFlowControl();
        setSuppressibleMessageShower([this](const std::string& text, int key) {
            hints.push_back(key);
            EXPECT_EQ(text, getFlowHintText(key));
        });
        messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) { errors.push_back(m.fNumber); });
    }

    // Fills four buttons and leaves the others of the record null, so the flows run with a record
    // that is only partly filled, as highlightButtons must accept.
    TFCRecord buttons()
    {
        TFCRecord r;
        r.matButton = std::make_shared<FakeButton>("mat", log);
        r.loadButton = std::make_shared<FakeButton>("load", log);
        r.calcButton = std::make_shared<FakeButton>("calc", log);
        r.efitButton = std::make_shared<FakeButton>("efit", log);
        return r;
    }

    // Members are built in this order and destroyed in reverse: tmp must exist when xdg takes its
    // path, and log must exist before the fakes that write into it and go after them.
    test::TempDir tmp;
    test::ScopedEnv xdg;
    CallLog log;
    std::vector<int> hints;
    std::vector<int> errors;
    int goButton = 0;
    int otherButton = 0;
    std::shared_ptr<TActiveModuleHandler> handler = std::make_shared<TActiveModuleHandler>();
    std::shared_ptr<FakeStandardModule> standard;
    std::shared_ptr<FakeStrelvoModule> strelvo;
    std::shared_ptr<FakeModule> lateral;
    TAbstractFlowControl* fc = nullptr;
};

TEST_F(Shell, ModeSettersAndQueries)
{
    struct ModeCase {
        const char* name;
        std::function<void(TAbstractFlowControl&)> set;
        std::function<bool(TAbstractFlowControl&)> query;
        int id;
    };
// Turns one entry of the mode list into a row: the setter and the query are joined from two names
// because they can differ, and the comma at the end makes the expanded list an initializer.
#define MODE(setName, queryName, id)                                                                         \
    ModeCase{#setName, [](TAbstractFlowControl& f) { f.set##setName##Mode(); },                              \
             [](TAbstractFlowControl& f) { return f.is##queryName##Mode(); }, id},
    const ModeCase modes[] = {LAMIVEX_ANALYSIS_MODES(MODE)};
#undef MODE
    ASSERT_EQ(std::size(modes), 28u);
    for (const ModeCase& m : modes) {
        // Starting from no mode makes the checks below speak for this setter alone and not for
        // what the row before left behind.
        fc->setNoAutomaticMode();
        m.set(*fc);
        // The analysis mode is the registry's active module id.
        EXPECT_EQ(handler->getActiveModuleId(), m.id) << m.name;
        EXPECT_TRUE(m.query(*fc)) << m.name;
        EXPECT_FALSE(fc->isNoAutomaticMode()) << m.name;
        // Modes exclude each other: with one set, the queries of the 27 other rows must all answer
        // no.
        int othersActive = 0;
        for (const ModeCase& o : modes)
            othersActive += (&o != &m && o.query(*fc)) ? 1 : 0;
        EXPECT_EQ(othersActive, 0) << m.name;
    }
    fc->setModeByIndex(24);
    EXPECT_TRUE(isResidualStressReferenceMode());

    // The automatic mode lives beside the module: define-animation keeps the
    // active module, and a module setter keeps the automatic mode.
    fc->setDefineAnimationMode();
    fc->setCalotteMode();
    EXPECT_EQ(fc->getAutomaticMode(), DEFINE_ANIMATION_MODE);
    EXPECT_EQ(fc->getLastMode(), DEFINE_ANIMATION_MODE);
    EXPECT_TRUE(fc->isCalotteMode());
    EXPECT_TRUE(fc->isDefineAnimationMode());
    EXPECT_EQ(fc->getActualCalcPage()->getClassName(), "TNullConfig");

    fc->setOandPMethodMode();
    // Ends both kinds of mode at once: the automatic mode becomes NO_MODE and the standard module
    // is the actual one again. The last mode still names the one set before, OandP_METHOD_MODE.
    fc->setNoAutomaticMode();
    EXPECT_EQ(fc->getLastMode(), OandP_METHOD_MODE);
    EXPECT_EQ(fc->getAutomaticMode(), NO_MODE);
    EXPECT_TRUE(isNoAutomaticMode());
    EXPECT_EQ(fc->getActualModule(), standard);

    fc->setPostImpactHiddenMode();
    EXPECT_TRUE(fc->isPostImpactHiddenMode());
    EXPECT_TRUE(fc->isPostImpactMode());
    EXPECT_FALSE(fc->isScratchDimensionMode()); // nothing sets it
    fc->setStrelvoMode();
    EXPECT_EQ(fc->getActualModule(), strelvo);
    EXPECT_TRUE(isStrelvoModeOrStrelvo());

    // The project asks its mode queries of the flow control.
    installProjectModeQueries();
    EXPECT_TRUE(getProjectModeQueries().isStrelvoModeOrStrelvo());
    EXPECT_FALSE(getProjectModeQueries().isTembrikOrSACMode());

    // Inverted switch names: noAutomaticRun is on in this build, so the
    // automatic run is wanted and never asked for.
    EXPECT_TRUE(fc->isRunAutomaticWanted());
    EXPECT_FALSE(fc->isAskAutomaticWanted());
    EXPECT_FALSE(fc->userChoosedRunAutomatic());
    auto loadPage = std::make_shared<test::FakeLoadPage>(log);
    // Switched off first, since it is on after the kernel is created; otherwise the check below
    // would prove nothing.
    fc->runAutomatic = false;
    fc->StrelvoRunAutomatic(*loadPage);
    EXPECT_TRUE(fc->runAutomatic);
    EXPECT_EQ(log, (CallLog{"load.runStrelvoAutomatic"}));

    EXPECT_TRUE(isNewProject());
    // A project is new while its name is the bare default.ini. The same file name with a folder in
    // front no longer counts as new.
    fc->projectinifilename = (tmp / "default.ini").string();
    EXPECT_FALSE(isNewProject());
}

TEST_F(Shell, ProjectChecksExtraWindowsAndButtonStyles)
{
    // Refuses each project file and logs that it was asked, so a yes can be told apart from a
    // check that was skipped.
    struct PickyModule : FakeModule {
        using FakeModule::FakeModule;
        bool wasCorrectProjectFile(IOrvikIniFile&) override
        {
            log("asked");
            return false;
        }
    };
    auto picky = std::make_shared<PickyModule>("picky", log);
    // 2 is the id that setTembrikMode activates, so this module is the one asked below. For the
    // bare default.ini it is not asked at all; with a folder in the name its refusal becomes the
    // answer.
    handler->addModule(2, picky);
    fc->setTembrikMode();
    EXPECT_TRUE(fc->correctProjectFileForActualModule(*createIniFile("default.ini")));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(fc->correctProjectFileForActualModule(*createIniFile((tmp / "default.ini").string())));
    EXPECT_EQ(log, (CallLog{"picky.asked"}));

    auto ini = createMemoryIniFile();
    // With an empty ini file each of the six windows answers false, so a missing setting does not
    // open an extra window.
    fc->loadExtraWindowSettings(*ini);
    const std::function<bool()> windows[] = {showGraph2DInExtraWindow,      showGraph3DInExtraWindow,
                                             showLineGraphInExtraWindow,    showCompareGraphInExtraWindow,
                                             showValueBrowserInExtraWindow, showAnimationInExtraWindow};
    for (const auto& w : windows)
        EXPECT_FALSE(w());
    ini->setActiveSection("viewsettings");
    ini->writeBooleanValue("2dgraph", true);
    ini->writeBooleanValue("oandpresults", true);
    fc->loadExtraWindowSettings(*ini);
    EXPECT_TRUE(showGraph2DInExtraWindow());
    EXPECT_FALSE(showGraph3DInExtraWindow());
    EXPECT_TRUE(fc->showStrelvoResultsInExtraWindow());

    log.clear();
    TFCRecord r = buttons(); // no overview, Tembrik or indent-check button
    // Only the flag of the load button shows as fold here. The fifth and sixth flags are on as
    // well but leave no trace in the log, since the record has no buttons for them.
    fc->highlightButtons(r, false, true, false, false, true, true, false);
    EXPECT_EQ(log, (CallLog{"mat.standard", "load.fold", "calc.standard", "efit.standard"}));
}

TEST_F(Shell, UpdateMenusAddsTheOpenProjectToTheRecentListThenRebuildsModuleMenus)
{
    getApplication()->createSingleTon(nullptr, false, false);
    ASSERT_NE(getRecentProjects(), nullptr);
    fc->projectinifilename = (tmp / "a.qvp").string();
    fc->updateMenus(4, nullptr);
    EXPECT_EQ(getRecentProjects()->getProjects(), (std::vector<std::string>{(tmp / "a.qvp").string()}));
    // The modules may be visited in any order; sorting keeps the check to which menus were
    // rebuilt, once each.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (CallLog{"lateral.updateMenu", "main.updateMenu", "strelvo.updateMenu"}));
}

TEST_F(Shell, AnimationPageFlowKeepsThePanelOnlyForSeveralSteps)
{
    test::FakeAnimationPanel panel(log);
    bool severalSteps = true;
    TAnimationInputAccess access;
    // Reads severalSteps at each call, so the loop can switch it per case without installing the
    // access again.
    access.animationHasSeveralSteps = [&] { return severalSteps; };
    setAnimationInputAccess(access);
    auto tab = [](int i) { return std::make_shared<FakeTab>(i); };
    struct Case {
        const char* name;
        int view;
        int steps;
        bool several;
        bool extraWindow;
        CallLog expected;
    };
    // The panel stays only if both sources speak of several steps: the first row fails on the
    // panel's single step, the second on the project although the panel has 3. The number behind
    // showPage is the tab: view 2 shows 10, view 4 shows 12, view 5 shows 13; in an extra window
    // no tab is shown.
    const Case cases[] = {
        {"2D, one step", 2, 1, true, false, {"panel.resize2DView", "main.showPage 10", "panel.closePanel"}},
        {"2D, project of one step",
         2,
         3,
         false,
         false,
         {"panel.resize2DView", "main.showPage 10", "panel.closePanel"}},
        {"3D two-side, several steps", 4, 3, true, false, {"main.showPage 12", "panel.showPanel"}},
        {"three-side", 5, 3, true, false, {"main.showPage 13", "panel.showPanel"}},
        {"3D in extra window", 3, 3, true, true, {"panel.show3DView", "panel.showPanel"}},
    };
    for (const Case& c : cases) {
        panel.view = c.view;
        panel.steps = c.steps;
        severalSteps = c.several;
        // Written for each case, also when false, because the flow control keeps the setting and
        // would carry it into the next case.
        auto ini = createMemoryIniFile();
        ini->setActiveSection("viewsettings");
        ini->writeBooleanValue("animation", c.extraWindow);
        fc->loadExtraWindowSettings(*ini);
        log.clear();
        fc->AniPageFlow(tab(10), tab(11), tab(12), tab(13), panel, TFCRecord());
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST(FlowControl, BeforeTheKernelOneSharedInertDefaultTouchesNothing)
{
    test::TempDir tmp;
    test::ScopedEnv xdg("XDG_DATA_HOME", tmp.path().c_str());
    createDirectoryAccess("Lamivex", "Viewer", "lamvxo.ini", (tmp / "bin" / "quarnis").string());
    const std::filesystem::path dataDir = getApplicationDataDir();
    ASSERT_FALSE(dataDir.empty());
    // Needed as a starting point: only if the folder is missing now does its absence after
    // getFlowControl() show that nothing was created.
    ASSERT_FALSE(std::filesystem::exists(dataDir));

    TAbstractFlowControl* first = getFlowControl();
    EXPECT_EQ(getFlowControl(), first);
    EXPECT_FALSE(std::filesystem::exists(dataDir)); // no folder made, no file moved
    EXPECT_EQ(first->mainIniFileName, "");
    first->setStrelvoMode();
    EXPECT_FALSE(isStrelvoMode());
    EXPECT_TRUE(isNoAutomaticMode());
    EXPECT_FALSE(first->showLoadPageTree);

    // Without application the kernel has a flow control but no project.
    TStandardKernel::createKernel(std::make_shared<TActiveModuleHandler>());
    // The kernel replaces the default with a working flow control. Only now does the main ini file
    // have a path in the data folder, and showLoadPageTree, false on the default, is true.
    TAbstractFlowControl* fc = getFlowControl();
    EXPECT_NE(fc, first);
    EXPECT_EQ(getFlowControl(), fc);
    EXPECT_TRUE(fc->showLoadPageTree);
    EXPECT_EQ(fc->projectinifilename, "default.ini");
    EXPECT_TRUE(fc->runAutomatic);
    EXPECT_EQ(getKernel()->getActualProject(), nullptr);
    EXPECT_EQ(fc->getProgramDirectory(), "");
    EXPECT_EQ(fc->mainIniFileName, (dataDir / "lamvxo.ini").string());
}

TEST_F(Shell, KernelWithApplicationMakesTheProjectAndProgramDirectory)
{
    EXPECT_NE(getKernel()->getActualProject(), nullptr);
    // Taken from the program path given to the application, bin/quarnis: the file name is cut off
    // and the closing slash stays.
    EXPECT_EQ(fc->getProgramDirectory(), (tmp / "bin").string() + "/");
}

TEST_F(Shell, StandardFlowHandlerPageOrder)
{
    TStandardFlowHandler h(standard.get());
    int sender = 0;
    struct Case {
        const char* name;
        std::function<void()> run;
        CallLog expected;
    };
    // A button is enabled before its page is clicked. After the load page the flow goes on with or
    // without a sender, the sender only adding the enabling; after the material page nothing
    // happens without one.
    const Case cases[] = {
        {"load, sender",
         [&] { h.selectPageAfterLoadPage(&sender); },
         {"main.calcButton.enable", "main.clickCalcPageButton"}},
        {"load, no sender", [&] { h.selectPageAfterLoadPage(nullptr); }, {"main.clickCalcPageButton"}},
        {"material, sender",
         [&] { h.selectPageAfterMaterialPage(&sender); },
         {"main.loadButton.enable", "main.clickLoadPageButton"}},
        {"material, no sender", [&] { h.selectPageAfterMaterialPage(nullptr); }, {}},
        {"fit", [&] { h.selectPageAfterEModFitPage(&sender); }, {"fit.closePage"}},
        {"disable", [&] { h.disableInputButtons(); }, {"main.loadButton.disable", "main.calcButton.disable"}},
    };
    for (const Case& c : cases) {
        log.clear();
        c.run();
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST_F(Shell, StrelvoFlowHandlerPageOrder)
{
    TStrelvoModuleFlowHandler h(standard.get(), strelvo.get());
    // h lives on the stack, so the shared pointer gets a deleter that does nothing. The module
    // needs the handler because the second case goes through fc, which finds it in the active
    // module.
    strelvo->flowHandler = std::shared_ptr<IFlowHandler>(&h, [](IFlowHandler*) {});
    fc->setStrelvoMode();
    initPublicValues(15);
    int sender = 0;
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> run;
        CallLog expected;
        std::vector<int> errors;
    };
    // The rows build on each other: fitted stays set from the third row on, so the two unfitted
    // rows must come first. Unfitted with a sender gives error 310 and stays on the page; without
    // one the flow moves on. One used layer leads to the fit page, none closes it and enables the
    // calculation.
    const Case cases[] = {
        {"load, unfitted, sender", [] {}, [&] { h.selectPageAfterLoadPage(&sender); }, {}, {310}},
        {"load, unfitted, no sender",
         [] {},
         [&] { fc->selectNextPageAfterLoadPage(nullptr); },
         {"strelvo.matButton.enable", "strelvo.clickMaterialPageButton"},
         {}},
        {"load, fitted",
         [&] { strelvo->fLoad->fitted = true; },
         [&] { h.selectPageAfterLoadPage(&sender); },
         {"strelvo.matButton.enable", "strelvo.clickMaterialPageButton"},
         {}},
        {"material, no coating layer",
         [] { getPublicMaterialParam()->setUsedLayers(0); },
         [&] { h.selectPageAfterMaterialPage(&sender); },
         {"strelvo.calcButton.enable", "fit.clickCloseButton"},
         {}},
        {"material, coated",
         [] { getPublicMaterialParam()->setUsedLayers(1); },
         [&] { h.selectPageAfterMaterialPage(&sender); },
         {"strelvo.efitButton.enable", "strelvo.clickEFitPageButton"},
         {}},
        // This build calculates no complete field: the button is not clicked
        // and the calculation starts even with a sender.
        {"fit, sender",
         [] {},
         [&] { h.selectPageAfterEModFitPage(&sender); },
         {"strelvo.calcButton.enable", "calc.useStandardIfNeeded", "calc.enableCalculationButtons",
          "calc.startCalculationByButton"},
         {}},
        {"enable",
         [] {},
         [&] { h.enableInputButtons(); },
         {"strelvo.matButton.enable", "strelvo.calcButton.enable", "strelvo.efitButton.enable",
          "strelvo.resultButton.enable"},
         {}},
    };
    for (const Case& c : cases) {
        c.prepare();
        log.clear();
        errors.clear();
        c.run();
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_EQ(errors, c.errors) << c.name;
    }
}

TEST_F(Shell, StrelvoFlowHandlerWithoutLayersGoesToTheCalculation)
{
    // The viewer has 15 layers; an application with none takes this branch.
    auto noLayers = std::make_shared<TOrvikApplication>(
        getModulesControl(), std::make_unique<TDefineControlQVViewer>(), nullptr, nullptr, nullptr,
        std::make_unique<TVersionDetailLamivex>(), std::make_shared<TMaterialStructureSetting>(0),
        std::make_shared<TMaterialStandard>(), handler);
    // Takes the place of the fixture's application but shares its handler, so the flow control and
    // the modules go on as before, now with 0 layers.
    setApplication(noLayers);
    ASSERT_EQ(getLayerAmount(), 0);
    TStrelvoModuleFlowHandler h(standard.get(), strelvo.get());
    fc->setStrelvoMode();
    // The fit page is passed over: the flow clicks straight to the calculation page and starts the
    // calculation, here without a sender.
    h.selectPageAfterMaterialPage(nullptr);
    EXPECT_EQ(log, (CallLog{"strelvo.clickCalcPageButton", "calc.useStandardIfNeeded",
                            "calc.startCalculationByButton"}));
}

TEST_F(Shell, PageFlowsShowPagesStyleButtonsAndGiveHints)
{
    TFCRecord r = buttons();
    auto loadTab = std::make_shared<FakeTab>(3);
    auto treeTab = std::make_shared<FakeTab>(4);
    auto matTab = std::make_shared<FakeTab>(5);
    const CallLog leave = {"main.redrawDeactivatedViewImages"};
    const CallLog unstyled = {"mat.standard", "load.standard", "calc.standard", "efit.standard"};
    auto joined = [](std::initializer_list<CallLog> parts) {
        CallLog all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };

    // The tree page is never shown while a module is active.
    standard->noTree = false;
    fc->setStrelvoMode();
    fc->showLoadPageTree = true;
    // The flow itself withdraws the wish for the tree page: showLoadPageTree goes back to false,
    // and tab 3 is shown by the active module instead of tab 4.
    fc->LoadPageFlow(standard, loadTab, treeTab, r, nullptr);
    EXPECT_FALSE(fc->showLoadPageTree);
    EXPECT_EQ(log,
              joined({leave, unstyled, {"load.fold", "strelvo.showPage 3", "load.updateIndenterKindView"}}));
    // Without a module the tree page shows when wanted.
    fc->setNoAutomaticMode();
    fc->showLoadPageTree = true;
    log.clear();
    fc->LoadPageFlow(standard, loadTab, treeTab, r, nullptr);
    EXPECT_EQ(log, joined({leave, unstyled, {"load.fold", "main.showPage 4"}}));

    struct HintCase {
        const char* name;
        std::function<void()> mode;
        std::function<void()> flow;
        std::vector<int> hints;
    };
    bool scratch = true;
    TCurveModeQueries scratchQueries;
    scratchQueries.isTembrikModuleUsed = [&] { return scratch; };
    setCurveModeQueries(scratchQueries);
    // Hint 16 or 21 depends on the mode, and 16 also needs a new project, so the loaded one gets
    // none. Hint 9 needs both Tembrik mode and the go button as sender; the last two rows each
    // take one of them away.
    const HintCase hintCases[] = {
        {"material, Strelvo, new project",
         [&] { fc->setStrelvoMode(); },
         [&] { fc->MaterialPageFlow(standard, matTab, r, &otherButton); },
         {16}},
        {"material, Strelvo lateral",
         [&] { fc->setStrelvoLateralMode(); },
         [&] { fc->MaterialPageFlow(standard, matTab, r, &otherButton); },
         {21}},
        {"material, Strelvo, loaded project",
         [&] {
             fc->setStrelvoMode();
             fc->projectinifilename = "/p/x.qvp";
         },
         [&] { fc->MaterialPageFlow(standard, matTab, r, &otherButton); },
         {}},
        {"load, scratch animation, Tembrik, go button",
         [&] { fc->setTembrikMode(); },
         [&] { fc->LoadPageFlow(standard, loadTab, treeTab, r, &goButton); },
         {9}},
        {"load, scratch animation, Tembrik, other sender",
         [&] { fc->setTembrikMode(); },
         [&] { fc->LoadPageFlow(standard, loadTab, treeTab, r, &otherButton); },
         {}},
        {"load, scratch animation, not Tembrik mode",
         [&] { fc->setNoAutomaticMode(); },
         [&] { fc->LoadPageFlow(standard, loadTab, treeTab, r, &goButton); },
         {}},
    };
    for (const HintCase& c : hintCases) {
        // Has to come before c.mode(), because the third row writes a project path there; without
        // the reset that path would stay for the rows after it.
        fc->projectinifilename = "default.ini";
        c.mode();
        hints.clear();
        c.flow();
        EXPECT_EQ(hints, c.hints) << c.name;
    }

    // Calculation page in Tembrik mode: hint 6 for the animation page's OK.
    struct AniPage : IAnimationInputPage {
        void disableTimer() override {}
        // The flow asks the page whether the sender is its OK button; ok is set to goButton's
        // address below, so a call with &goButton counts as coming from this page and gives hint
        // 6.
        bool senderIsOKButton(TSender s) override { return s == ok; }
        std::shared_ptr<ILoadPage> getLoadPage() override { return nullptr; }
        std::shared_ptr<ILoadDot> getLoadDotPage() override { return nullptr; }
        TSender ok = nullptr;
    };
    auto ani = std::make_shared<AniPage>();
    ani->ok = &goButton;
    TAnimationInputAccess aniAccess;
    aniAccess.standardPage = [ani] { return ani; };
    setAnimationInputAccess(aniAccess);
    auto tembrik = std::make_shared<FakeModule>("tembrik", log);
    // The hint cases above ran without a module for id 2. From here Tembrik mode has one, so the
    // page is shown by tembrik and not by main.
    handler->addModule(2, tembrik);
    fc->setTembrikMode();
    hints.clear();
    log.clear();
    // Here the page is shown before the buttons are styled, the other way round than in the load
    // page flow.
    fc->CalcPageFlow(standard, matTab, r, &goButton);
    EXPECT_EQ(hints, (std::vector<int>{6}));
    EXPECT_EQ(
        log,
        joined({leave, {"tembrik.showPage 5"}, unstyled, {"calc.fold", "calc.enableCalculationButtons"}}));
    log.clear();
    fc->CalcPageFlow(standard, matTab, r, nullptr);
    EXPECT_EQ(log.back(), "calc.startAnimationByButton");

    // Material page without sender in Strelvo mode presses the page's OK.
    fc->setStrelvoMode();
    log.clear();
    fc->MaterialPageFlow(standard, matTab, r, nullptr);
    EXPECT_EQ(log.back(), "material.clickOK()");

    // The fit page: the material page's go button sets it up once, forced.
    log.clear();
    fc->EModFitPageFlow(standard, matTab, r, &goButton);
    EXPECT_EQ(log, joined({leave,
                           unstyled,
                           {"efit.fold", "strelvo.showPage 5", "fit.positionLoadPagePanel",
                            "fit.SetupForm(sender,true)"}}));
    log.clear();
    fc->EModFitPageFlow(standard, matTab, r, nullptr);
    EXPECT_EQ(log.back(), "fit.SetupForm(nil,true)");

    // Strelvo results in an extra window leave the module's page alone.
    auto ini = createMemoryIniFile();
    ini->setActiveSection("viewsettings");
    ini->writeBooleanValue("oandpresults", true);
    fc->loadExtraWindowSettings(*ini);
    log.clear();
    fc->OPResultsPageFlow(matTab, r);
    // No showPage and no redraw of the page being left: only the buttons return to their standard
    // style.
    EXPECT_EQ(log, unstyled);
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

class RecordingGraph : public TNullGraph2D {
public:
    RecordingGraph(std::string aName, CallLog& aLog) : fName(std::move(aName)), fLog(aLog) {}
    void fillConfig() override { fLog.push_back(fName + ".fillConfig"); }
    void setStressField(IQVField* f) override
    {
        fLog.push_back(fName + (f ? ".setStressField" : ".setNoField"));
    }
    void enableXYZButtons() override { fLog.push_back(fName + ".enableXYZButtons"); }

private:
    std::string fName;
    CallLog& fLog;
};

// Adds a 2D graph to a fake module. The graph's entries begin with the module's name and Graph,
// such as strelvoGraph.fillConfig, so they differ from the module's own entries.
struct GraphModule : FakeModule, TAbstractQVModuleWithGraph2D {
    GraphModule(std::string aName, CallLog& aLog)
        : FakeModule(aName, aLog), graph(std::make_shared<RecordingGraph>(aName + "Graph", aLog))
    {
    }
    std::shared_ptr<IGraph2D> getGraph2DPage() override { return graph; }
    std::shared_ptr<RecordingGraph> graph;
};

struct GraphStandardModule : FakeStandardModule {
    GraphStandardModule(CallLog& aLog)
        : FakeStandardModule("main", aLog), graph(std::make_shared<RecordingGraph>("mainGraph", aLog)),
          panel(std::make_shared<test::FakeAnimationPanel>(aLog))
    {
    }
    std::shared_ptr<IGraph2D> getGraph2DPage() override { return graph; }
    std::shared_ptr<IAnimationPanel> getAnimationPanel() override { return panel; }
    void savePagecontrolState() override { log("savePagecontrolState"); }
    std::shared_ptr<RecordingGraph> graph;
    std::shared_ptr<test::FakeAnimationPanel> panel;
};

TEST(ModuleGraphs, AllModuleGraphOperationsReachRegisteredModulesOnly)
{
    CallLog log;
    installModuleControlList();
    auto handler = std::make_shared<TActiveModuleHandler>();
    setApplication(std::make_shared<TOrvikApplicationQVViewer>(handler));
    auto standard = std::make_shared<GraphStandardModule>(log);
    getModulesControl()->setStandardModule(standard);
    handler->addModule(1, std::make_shared<GraphModule>("strelvo", log));
    initPublicValues(15);

    // No ny-fit module is registered: it is skipped.
    fillAllGraph2DConfigs(true);
    EXPECT_EQ(log, (CallLog{"main.savePagecontrolState", "mainGraph.fillConfig", "strelvoGraph.fillConfig"}));
    log.clear();
    // Filling starts with the standard module, enabling ends with it: the graph of the registered
    // module comes first here.
    enableAllGraph2DXYZButtons(true);
    EXPECT_EQ(log, (CallLog{"strelvoGraph.setStressField", "strelvoGraph.enableXYZButtons",
                            "mainGraph.setStressField", "mainGraph.enableXYZButtons"}));
    log.clear();
    enableAllGraph2DXYZButtons(false); // not in Strelvo mode: only the standard module
    EXPECT_EQ(log, (CallLog{"mainGraph.setStressField", "mainGraph.enableXYZButtons"}));

    // The animation panel takes part only for an animation of several steps.
    bool severalSteps = false;
    TAnimationInputAccess access;
    access.animationHasSeveralSteps = [&] { return severalSteps; };
    setAnimationInputAccess(access);
    log.clear();
    setScratchImageOfAnimationPanels("scratch.png");
    hideAllGraph2DLeftComponents(true);
    EXPECT_EQ(log, (CallLog{}));
    severalSteps = true;
    setScratchImageOfAnimationPanels("scratch.png");
    hideAllGraph2DLeftComponents(true);
    // false leaves the strelvo graph out, though its module is registered; the standard module's
    // page state is still saved first.
    fillAllGraph2DConfigs(false);
    EXPECT_EQ(log, (CallLog{"panel.setScratchImage scratch.png", "panel.hideLeftComponents2DView",
                            "main.savePagecontrolState", "mainGraph.fillConfig", "panel.fillConfig2DView"}));
}

} // namespace
} // namespace lamivex
