#include "pages/calculation/FieldCalcLogic.h"

#include "CalculationTestSupport.h"
#include "pages/calculation/CalcPageLogic.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace lamivex;
using lamivex::test::RecordErrors;

namespace {

struct ProgressPage : ICalcProgressPage {
    bool show = true;
    std::vector<std::string> texts;
    std::vector<int> percents;
    bool shouldShowRemainingTime() override { return show; }
    void setRemainingTimeString(const std::string& aText) override { texts.push_back(aText); }
    void setCalculatedPercent(int aPercent) override { percents.push_back(aPercent); }
};

} // namespace

// Without a solver the buttons reach a logic that starts nothing and calls
// none of the procedures handed to it.
TEST(FieldCalcLogic, TheNullLogicStartsNothingAndIsOneObject)
{
    ICalcPageFieldCalcLogic& logic = getCalcPageFieldCalcLogic();
    EXPECT_EQ(&logic, &getCalcPageFieldCalcLogic());
    int called = 0;
    const auto count = [&called](double) { ++called; };
    logic.calcAngledForces(30, count, count, count);
    logic.startFieldCalculation([&called] { ++called; }, [&called] { ++called; });
    TCalculationMessageRequest request;
    request.setTimeLabel = [&called](const std::string&) { ++called; };
    logic.createCalculationMessage(request);
    logic.afterCancelFieldCalculation();
    logic.startAnimationCalc();
    logic.openAnimationWindow();
    logic.startAni();
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(logic.isCalculating());

    // Each progress window is new and keeps nothing.
    auto first = createNullFieldCalcPercentAndTimeDialogUnit();
    auto second = createNullFieldCalcPercentAndTimeDialogUnit();
    EXPECT_NE(first.get(), second.get());
    first->setCaption("calculation info step 2 of 2");
    first->setPercent(50);
    first->showModal();
    EXPECT_EQ(first->getCaption(), "");
}

TEST(FieldCalcLogic, ProgressGoesToThePageAndAnErrorIs618)
{
    TCalcPageLogicForm logic;
    ProgressPage page;
    logic.showRemainingTime(0, 30000, 25, 0, page);
    logic.showRemainingTime(0, 0, 0, 0, page);
    logic.setCalculatedPercent(40, page);
    ASSERT_EQ(page.texts.size(), 2u);
    EXPECT_EQ(page.texts[0], formatProgressText(30000, 25));
    EXPECT_EQ(page.texts[1].find("inf"), std::string::npos);
    EXPECT_EQ(page.percents, std::vector<int>{40});
    page.show = false;
    logic.showRemainingTime(0, 30000, 25, 0, page);
    EXPECT_EQ(page.texts.size(), 2u);

    RecordErrors errors;
    logic.setCalculationError(std::runtime_error("solver missing"));
    EXPECT_FALSE(logic.isDuringCalculation());
    EXPECT_EQ(errors.numbers, std::vector<int>{618});
    EXPECT_EQ(errors.texts, std::vector<std::string>{"solver missing"});
}
