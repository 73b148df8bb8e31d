/*
 * Checks the load page's default logic object, its choice of load method box and its two small
 * data holders, without building a page. The logic is driven through its virtual methods, with a
 * small subclass flipping one answer, and the returned controls are told apart by their dynamic
 * type.
 */
#include "pages/load/LoadPageModuleLogic.h"

#include "data/curves/LoadDepthTimeCurve.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(LoadPageModuleLogic, StandardAnswers)
{
    TLoadPageModuleLogic logic;
    EXPECT_EQ(logic.getExpFitButtonName(), "start fit");
    EXPECT_EQ(logic.getPowerLawFitLegendName(), "power law fit");
    EXPECT_TRUE(logic.showIndenterKindSelection());
    EXPECT_TRUE(logic.showCreepFitOptions());
    EXPECT_TRUE(logic.shouldAddActualIndenterToList());
    EXPECT_TRUE(logic.hideMaximumForceImage());
    EXPECT_FALSE(logic.isClassicOandPPage());
    EXPECT_FALSE(logic.showCreepFitDetails(TLoadPageSwitches{}));
    EXPECT_TRUE(logic.checkLoadedCurve(TQVLoadDepthTimeCurve()));
    // The returned owner is a temporary that lives to the end of the full expression, so the raw
    // pointer from get() is still valid inside the cast.
    EXPECT_NE(dynamic_cast<TStandardSelectBoxControlOwner*>(logic.getSelectBoxControlOwner().get()), nullptr);
    EXPECT_NE(dynamic_cast<TSelectIndenterKindWithXFitControl*>(
                  logic.createFitCurveIndenterKindControl(TLoadPageEnvironment{}).get()),
              nullptr);
}

struct ClassicPage : TLoadPageModuleLogic {
    bool isClassicOandPPage() override { return true; }
};

TEST(LoadPageModuleLogic, LoadMethodBoxByEditionAndMode)
{
    struct Case {
        bool flowControl, noClassic, classicPage, noCreep, stressStrainMode;
        const char* expected;
    };
    // Rows differ by few flags to isolate a rule. Without flow control the result is "onlyOP" even
    // with noClassic set; with it, a classic page gives "onlyOP" until noClassic turns that into
    // "plain". Clearing noCreep gives "withOP", unless stress-strain mode brings back "plain".
    for (const Case& k :
         {Case{true, true, false, true, false, "plain"}, Case{false, true, false, true, false, "onlyOP"},
          Case{true, false, true, true, false, "onlyOP"}, Case{true, true, true, true, false, "plain"},
          Case{true, true, false, false, false, "withOP"}, Case{true, true, false, false, true, "plain"}}) {
        TLoadPageEnvironment env;
        env.modes.hasFlowControl = k.flowControl;
        env.modes.indentationStressStrainCurves = k.stressStrainMode;
        env.switches.noClassicOPFit = k.noClassic;
        env.switches.noCreepOPFit = k.noCreep;
        std::unique_ptr<TLoadPageModuleLogic> logic =
            k.classicPage ? std::make_unique<ClassicPage>() : std::make_unique<TLoadPageModuleLogic>();
        auto box = logic->createSelectLoadMethodControl(env);
        // "plain" stands for a box that matches neither cast.
        const char* kind = dynamic_cast<TSelectLoadOnlyOandPMethodControl*>(box.get())   ? "onlyOP"
                           : dynamic_cast<TSelectLoadWithOandPMethodControl*>(box.get()) ? "withOP"
                                                                                         : "plain";
        EXPECT_STREQ(kind, k.expected) << k.flowControl << k.noClassic << k.classicPage << k.noCreep;
    }
}

TEST(LoadPageModuleLogic, CommonDataAndInterpreter)
{
    TLoadPageLogicCommonData data;
    EXPECT_EQ(data.getLastFitCListSize(), 0);
    data.setLastFitCListSize(3);
    // ASSERT stops the test here if the list did not grow, since index 2 is read next.
    ASSERT_EQ(data.getLastFitCListSize(), 3);
    EXPECT_EQ(data.fCListForLastFit[2].f, 0.0);
    TCListItem item{1, 2, 3, 4, 5, 6, 7, 8, 9};
    data.saveClistForEmodFit(2, item);
    EXPECT_EQ(data.fCListForLastFit[2].c6, 6);
    // A negative size ends up as an empty list.
    data.setLastFitCListSize(-1);
    EXPECT_EQ(data.getLastFitCListSize(), 0);

    TStrelvoParamInterpreter first;
    first.setParams({1, 2, 3});
    // The copy must keep 1, 2, 3 after the source changes to 7, 8, 9.
    auto copy = first.copy();
    first.setParams({7, 8, 9});
    EXPECT_EQ(copy->calcH0ForTime(5), 1);
    EXPECT_EQ(copy->calcCForTime(-1), 2);
    EXPECT_EQ(copy->calcMForTime(0), 3);
    EXPECT_EQ(copy->getParamCount(), 3);
    EXPECT_EQ(first.calcMForTime(0), 9);
}

} // namespace
} // namespace lamivex
