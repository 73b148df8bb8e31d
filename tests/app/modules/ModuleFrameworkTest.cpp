/*
 * Exercises the module framework from registration to use. Creators go into a registry by id, a
 * control list runs their factories and puts the results into a shared handler, and the accessors,
 * menu calls and resets then work on what that handler holds. Failures and progress travel as
 * messages, so a BusRecorder has to subscribe before the step under test. Registration is shared
 * state: expectations such as four creators or no used modules hold only when a test starts with
 * an empty registry. The last tests cover opening modules by id and the splash logic, which turns
 * messages into calls on a form.
 */
#include "ModuleFakes.h"

#include "app/application/OrvikApplication.h"
#include "app/modules/ModuleRegistration.h"
#include "app/modules/ModuleUsage.h"
#include "app/startup/SplashLogic.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {
namespace {

using test::CallLog;
using test::FakeModule;
using test::FakeStandardModule;
using Reports = std::vector<std::pair<int, std::string>>;

// Collects three message types in arrival order. The handlers capture this, so a recorder must
// stay at its address and be alive whenever one of these messages is sent.
struct BusRecorder {
    BusRecorder()
    {
        messageBus().subscribe<TErrorNumberMsg>(
            [this](TErrorNumberMsg& m) { errors.emplace_back(m.fNumber, m.fAddText); });
        messageBus().subscribe<TSplashPercentData>(
            [this](TSplashPercentData& m) { percents.push_back(m.percentValue); });
        messageBus().subscribe<TSplashTextData>([this](TSplashTextData& m) { texts.push_back(m.msg); });
    }
    Reports errors;
    std::vector<int> percents;
    std::vector<std::string> texts;
};

// Swallows the progress calls. The tests need it only as an object whose address can be compared
// with the display a factory received.
class NoProgress : public ICalcPercentAndTime {
public:
    void setInfoLabel(const std::string&, int) override {}
    void initSteps(int, int) override {}
    void nextStepCalculated(int) override {}
    void showDialog(bool) override {}
    void closeDialog() override {}
};

// Registers the four modules; the factory of aFailing raises. Each factory
// logs its module's name and keeps the progress display it was given.
void registerFourModules(CallLog& log, const std::string& aFailing,
                         std::vector<std::pair<std::string, ICalcPercentAndTimePtr>>& received)
{
    // Builds one factory per name. The factories run later, inside initModuleList, so aFailing and
    // name are captured by value, while log and received are references that must still be valid
    // then.
    auto factory = [&log, &received, aFailing](const std::string& name) {
        return [&log, &received, aFailing, name](const TInitModule& init) -> IQVModulePtr {
            // Thrown before anything is recorded, so a failing module leaves no "create" entry and
            // no element in received.
            if (name == aFailing)
                throw std::runtime_error("cannot create");
            log.push_back("create " + name);
            received.emplace_back(name, init.getCalcStatusDialog());
            // Each module gets a material page bundle of its own.
            EXPECT_NE(init.getMaterialPageInit(), init.getMaterialPageInit());
            return std::make_shared<FakeModule>(name, log);
        };
    };
    // These four calls yield the ids 1, 2, 18 and 24, in this order.
    addStrelvoModule(factory("Strelvo"));
    addTembrikModule(factory("Tembrik"));
    addIStressModule(factory("IStress"));
    addReferenceStressCalotteModule(factory("Residual Stress Reference"));
}

TEST(ModuleRegistration, CreatesInOrderReportsAFailingModuleAndCountsTheBarToHundred)
{
    BusRecorder bus;
    CallLog log;
    std::vector<std::pair<std::string, ICalcPercentAndTimePtr>> received;
    registerFourModules(log, "Tembrik", received);
    EXPECT_EQ(getUsedModules(), (std::vector<int>{1, 2, 18, 24}));
    ASSERT_EQ(getModuleCreatorCount(), 4);
    const int ids[] = {1, 2, 18, 24};
    // Parallel to ids: modules 1 and 24 ask for the alternative display, 2 and 18 do not.
    const bool alternative[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(getModuleCreator(i)->getIndex(), ids[i]);
        EXPECT_EQ(getModuleCreator(i)->useAlternativeCalcStatus(), alternative[i]);
    }
    EXPECT_THROW(getModuleCreator(4), std::out_of_range);

    auto handler = std::make_shared<TActiveModuleHandler>();
    TModuleControlList control(handler);
    auto standard = std::make_shared<FakeStandardModule>("main", log);
    control.setStandardModule(standard);
    // Four creators plus one further step. The next test reaches 100 in four steps with three
    // creators and no standard module, so the extra step does not depend on setStandardModule.
    EXPECT_EQ(control.getProgressStepCount(), 5);
    auto progressDialog = std::make_shared<NoProgress>();
    // This build has no alternative percent-and-time panel.
    control.initModuleList(TInitModuleControl(progressDialog, nullptr, nullptr, nullptr));

    EXPECT_EQ(bus.texts, (std::vector<std::string>{"Initializing modules  ..."}));
    // Each of the five steps adds 100 / 5 = 20. The step of the failing Tembrik is counted too,
    // otherwise the bar would stop at 80.
    EXPECT_EQ(bus.percents, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(bus.errors, (Reports{{178, "Tembrik"}}));
    EXPECT_EQ(log, (CallLog{"create Strelvo", "create IStress", "create Residual Stress Reference"}));
    // The standard module is found under id 0, without a creator of its own.
    EXPECT_EQ(handler->getModule(0), standard);
    EXPECT_FALSE(handler->hasModule(2));
    for (int id : {1, 18, 24})
        EXPECT_TRUE(handler->hasModule(id)) << id;
    // No module receives a missing progress display; those without the
    // alternative one get the calculation progress dialog.
    ASSERT_EQ(received.size(), 3u);
    for (const auto& [name, display] : received)
        EXPECT_NE(display, nullptr) << name;
    // Tembrik threw before it was recorded, so index 0 is Strelvo, which asks for the alternative,
    // and index 1 is IStress, which does not. Although nullptr was passed as the alternative,
    // Strelvo gets a display other than progressDialog.
    EXPECT_NE(received[0].second, progressDialog);
    EXPECT_EQ(received[1].second, progressDialog);
}

TEST(ModuleRegistration, SecondRegistrationUnderAnIdIsReportedAndTheFirstKept)
{
    BusRecorder bus;
    CallLog log;
    // Kept in a variable so that the pointer found under id 7 can be compared with it.
    auto first = std::make_shared<FakeModule>("first", log);
    registerModuleCreator(
        std::make_shared<TModuleCreator>("A", 7, false, [&](const TInitModule&) { return first; }));
    registerModuleCreator(std::make_shared<TModuleCreator>(
        "B", 7, false, [&](const TInitModule&) { return std::make_shared<FakeModule>("second", log); }));
    // A creator without a factory ends in the same error number as the duplicate id.
    registerModuleCreator(std::make_shared<TModuleCreator>("C", 8, false, nullptr));
    auto handler = std::make_shared<TActiveModuleHandler>();
    TModuleControlList control(handler);
    control.initModuleList(TInitModuleControl(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(bus.errors, (Reports{{178, "B"}, {178, "C"}}));
    EXPECT_EQ(handler->getModule(7), first);
    // Three creators and the extra step make four steps of 25. B and C advance the bar although
    // neither puts a module into the handler.
    EXPECT_EQ(bus.percents, (std::vector<int>{25, 50, 75, 100}));
}

TEST(ModuleRegistry, UnknownIdsAnswerNothingAndTheActiveIdIsStoredUnchecked)
{
    CallLog log;
    TActiveModuleHandler handler;
    auto strelvo = std::make_shared<FakeModule>("Strelvo", log);
    handler.addModule(1, strelvo);
    // Even the same object is refused under an id that is taken.
    EXPECT_THROW(handler.addModule(1, strelvo), std::invalid_argument);
    EXPECT_EQ(handler.getModule(29), nullptr);
    EXPECT_EQ(handler.getModule(5), nullptr);
    EXPECT_EQ(handler.getActiveModule(), nullptr); // id 0 is not registered here
    // Accepted although id 29 has no module: getActiveModule then answers null, while
    // isActiveModule still confirms the id.
    handler.setActiveModule(29);
    EXPECT_EQ(handler.getActiveModule(), nullptr);
    EXPECT_TRUE(handler.isActiveModule(29));
    handler.setActiveModule(1);
    EXPECT_EQ(handler.getActiveModule(), strelvo);

    TOrvikGenericDict<int, int> dict;
    dict[1] = 10;
    dict[2] = 20;
    EXPECT_TRUE(dict.collectTextInfos([](const int&) { return std::string(); }).empty());
    // Empty texts are left out: 10 gives "" and vanishes, 20 gives "20".
    EXPECT_EQ(dict.collectTextInfos([](const int& v) { return v > 10 ? std::to_string(v) : ""; }),
              (std::vector<std::string>{"20"}));
    TOrvikGenericList<int> list;
    list.push_back(5);
    list.push_back(6);
    std::vector<std::pair<int, int>> walked;
    // The index passed to the callback starts at 0 and follows insertion order.
    list.forAllIndexed([&](const int& v, int i) { walked.emplace_back(v, i); });
    EXPECT_EQ(walked, (std::vector<std::pair<int, int>>{{5, 0}, {6, 1}}));
}

TEST(ModuleControl, AllModuleOperationsSkipModulesWithoutPagesAndResetTrapsEachModule)
{
    BusRecorder bus;
    CallLog log;
    auto handler = std::make_shared<TActiveModuleHandler>();
    auto a = std::make_shared<FakeModule>("a", log);
    auto b = std::make_shared<FakeModule>("b", log);
    auto c = std::make_shared<FakeModule>("c", log);
    auto noPages = std::make_shared<FakeModule>("noPages", log);
    // Makes the reset of b fail, which must not keep c from being reset.
    b->failReset = true;
    // Without created pages the module has to be absent from both logs below.
    noPages->pagesCreated = false;
    handler->addModule(1, a);
    handler->addModule(2, b);
    handler->addModule(18, c);
    handler->addModule(24, noPages);
    TModuleControlList control(handler);

    control.resetAllModulesBeforeLoad();
    // The failing module is reported by its id; the modules after it are
    // still reset, so no stale data reaches the next project.
    EXPECT_EQ(bus.errors, (Reports{{138, "module id: 2"}}));
    // Sorted because the order in which the modules are visited is not part of what is tested.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (CallLog{"a.resetBeforeLoad", "c.resetBeforeLoad"}));

    log.clear();
    control.updateMenus(nullptr);
    control.setPicturePathToAllModules("/pics");
    std::sort(log.begin(), log.end());
    // b is back here, since a failed reset does not exclude a module from later operations.
    EXPECT_EQ(log, (CallLog{"a.setInitialDirs /pics", "a.updateMenu", "b.setInitialDirs /pics",
                            "b.updateMenu", "c.setInitialDirs /pics", "c.updateMenu"}));

    // The module switches answer false in this build, also for its modules.
    EXPECT_FALSE(control.withStrelvoModule());
    EXPECT_FALSE(control.withTembrikModule());
    EXPECT_FALSE(control.withIStressModule());
    EXPECT_FALSE(control.withResidualStressReferenceModule());
    EXPECT_TRUE(control.noModules());

    // The base class counts 29 steps: the fifth step shows 17.
    struct BasicControl : TModuleControlBasic {
        using TModuleControlBasic::TModuleControlBasic;
        // Left empty because the object serves only to run the progress counting of the base
        // class.
        void initModuleList(const TInitModuleControl&) override {}
    } basic(handler);
    int count = 0;
    // The same count goes through the five calls; 5 * 100 / 29 is 17.2, which is shown as 17.
    for (int i = 0; i < 5; ++i)
        basic.reportModuleProgress(count);
    EXPECT_EQ(bus.percents.back(), 17);
}

TEST(ModuleUsage, MembershipAndAccessorsFollowRegistrationAndTheRegistry)
{
    CallLog log;
    std::vector<std::pair<std::string, ICalcPercentAndTimePtr>> received;
    // Has to be asked before the registration below, while there are no creators yet.
    EXPECT_TRUE(noModulesUsed());
    registerFourModules(log, "", received);
    EXPECT_FALSE(noModulesUsed());
    EXPECT_TRUE(isStrelvoModuleUsed());
    EXPECT_TRUE(isTembrikModuleUsed());
    EXPECT_TRUE(isIStressModuleUsed());
    EXPECT_FALSE(isModule29Used());
    EXPECT_FALSE(isPostImpactModuleUsed());
    EXPECT_FALSE(isCalotteModuleUsed());

    // The free accessors take no handler, so the control list is installed and the application is
    // set with its handler before they are asked. Until initModuleList has run they find nothing
    // and answer null.
    installModuleControlList();
    auto handler = std::make_shared<TActiveModuleHandler>();
    setApplication(std::make_shared<TOrvikApplicationQVViewer>(handler));
    EXPECT_EQ(getStandardModule(), nullptr);
    EXPECT_EQ(getStrelvoModule(), nullptr); // before creation; the miss is not kept

    auto standard = std::make_shared<FakeStandardModule>("main", log);
    getModulesControl()->setStandardModule(standard);
    getModulesControl()->initModuleList(TInitModuleControl(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(getStandardModule(), standard);
    // ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(getStrelvoModule(), nullptr);
    EXPECT_EQ(getStrelvoModule()->getClassName(), "Strelvo");
    EXPECT_EQ(getTembrikModule()->getClassName(), "Tembrik");
    EXPECT_EQ(getResidualStressReferenceModule()->getClassName(), "Residual Stress Reference");
    // No creator was registered for these modules. The accessors have to answer null rather than
    // throw, so a caller must test the result before using it.
    const IQVModulePtr absent[] = {getTestOptimizerModule(),  getSACModule(),
                                   getStrelvoSeriesModule(),  getCalotteModule(),
                                   getFitLayerHeightModule(), getPostImpactModule(),
                                   getStrelvoLateralModule(), getNyFitModule(),
                                   getResidualStressModule(), getStrelvoErrorEstimateModule(),
                                   getModuleById(29)};
    for (const auto& m : absent)
        EXPECT_EQ(m, nullptr);
}

TEST(ModuleOpener, OpensRegisteredModulesOnlyAndRefusesASecondProcedure)
{
    TModuleOpenerList opener;
    std::vector<std::pair<TSender, bool>> calls;
    opener.addOpenProc(1, [&](TSender s, bool autoStart) { calls.emplace_back(s, autoStart); });
    // A second procedure under id 1 is refused with an exception. The single entry in calls shows
    // that the first one stays in place and is the one that runs.
    EXPECT_THROW(opener.addOpenProc(1, [](TSender, bool) {}), std::invalid_argument);
    int sender = 0;
    opener.openModule(1, &sender, true);
    opener.openModule(5, nullptr, false); // nothing registered: nothing happens
    ASSERT_EQ(calls.size(), 1u);
    // The sender must arrive as the same pointer that was passed in.
    EXPECT_EQ(calls[0].first, &sender);
    EXPECT_TRUE(calls[0].second);
}

// Writes the calls that change the form as lines of text, so that their order and arguments can be
// compared as one list. The width query is not logged.
class RecordingSplash : public ISplashScreenFormular {
public:
    explicit RecordingSplash(CallLog& aLog) : fLog(aLog) {}
    int getPercentBarLeftPlusWidth() override { return textRight; }
    void initAndShowPercentBar(int l, int w, int p) override
    {
        fLog.push_back("bar " + std::to_string(l) + " " + std::to_string(w) + " " + std::to_string(p));
    }
    void hidePercentBar() override { fLog.push_back("hideBar"); }
    void showAndUpdate() override { fLog.push_back("showAndUpdate"); }
    void setVersionText(const std::string& v) override { fLog.push_back("version " + v); }
    void setPercentText(const std::string& v) override { fLog.push_back("text " + v); }
    void setCaption(const std::string& v) override { fLog.push_back("caption " + v); }
    void hideSplashScreen() override { fLog.push_back("hide"); }
    void closeSplashScreen() override { fLog.push_back("close"); }
    void showSplashScreen() override { fLog.push_back("show"); }
    void updateSplashScreen() override { fLog.push_back("update"); }
    // Right end of the text, after which the bar is placed. With 300 the bar starts at 308 and is
    // 92 wide, so it ends at 400. With 450 it starts at 458, already past 400, and the width is
    // held at 0 instead of becoming -58.
    int textRight = 300;

private:
    // A reference, so the log has to be declared before the form and outlive it.
    CallLog& fLog;
};

TEST(SplashLogic, MessagesReachTheFormAsTheScreenShowsThem)
{
    CallLog log;
    auto form = std::make_shared<RecordingSplash>(log);
    TSplashScreenUnit unit(form, "Quarnis & Co");
    // Building the unit already drives the form. The ampersand is doubled in the version text but
    // stays single in the caption.
    EXPECT_EQ(log, (CallLog{"hideBar", "version Quarnis && Co", "showAndUpdate", "caption Quarnis & Co"}));

    struct Case {
        std::function<void()> send;
        CallLog expected;
    };
    const Case cases[] = {
        {[] { setSplashText("A&B"); }, {"hideBar", "text A&&B", "showAndUpdate"}},
        {[] { setSplashPercent(50); }, {"bar 308 92 50"}},
        {[&] {
             // Stays at 450 for the cases after this one, which draw no bar.
             form->textRight = 450; // a long status text: the bar keeps width 0
             setSplashPercent(60);
         },
         {"bar 458 0 60"}},
        {[] {
             TSplashData d;
             // With both flags in one message, hiding is carried out before closing.
             d.hideSplash = true;
             d.closeSplash = true;
             sendSplashData(d);
         },
         {"hide", "close"}},
        {[] {
             TSplashData d;
             // Again one message with two flags: show comes before update.
             d.showSplash = d.updateSplash = true;
             sendSplashData(d);
         },
         {"show", "update"}},
    };
    for (const Case& c : cases) {
        // Drops the calls of the constructor or of the case before, so that expected is the
        // complete list.
        log.clear();
        c.send();
        EXPECT_EQ(log, c.expected);
    }
}

} // namespace
} // namespace lamivex
