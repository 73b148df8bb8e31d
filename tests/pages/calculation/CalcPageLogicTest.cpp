#include "pages/calculation/CalcPageLogic.h"

#include "CalculationTestSupport.h"

#include <gtest/gtest.h>

using namespace lamivex;
using lamivex::test::RecordErrors;
using E = TFieldInputTexts::Edit;

namespace {

TCalcPageInputs pageWithNormalForce(const std::string& aForce)
{
    TCalcPageInputs p;
    p.forces[fiNormal] = {aForce, 1};
    return p;
}

} // namespace

TEST(CalcPageLogic, ForceScaleFactorBringsTheForceIntoOneToTen)
{
    const std::vector<std::pair<double, double>> cases{
        {0.004, 1000}, {250, 0.01}, {0, 1}, {-0.5, 10}, {5, 1}};
    for (const auto& [force, factor] : cases)
        EXPECT_DOUBLE_EQ(forceScaleFactorFor(force), factor) << force;
}

TEST(CalcPageLogic, ProgressTextNeverShowsInfinity)
{
    EXPECT_EQ(formatProgressText(30000, 25), "30sec done   ->  1min 30sec left");
    EXPECT_EQ(formatProgressText(30000, 0), "30sec done   ->  ? left");
    EXPECT_EQ(formatProgressText(0, 0), "0sec done   ->  ? left");
}

TEST(CalcPageLogic, ReadInputRefusesWithItsMessages)
{
    struct Case {
        const char* name;
        std::string force;
        std::string uend;
        std::int32_t accuracy;
        bool complexIntrinsic; // noComplexIntrinsicStresses off
        bool forAnimation;
        int message;
    };
    const std::vector<Case> cases{
        {"good", "1", "0", 1, false, false, 0},
        {"accuracy 0 passes", "1", "0", 0, false, false, 0},
        {"accuracy -1", "1", "0", -1, false, false, 613},
        {"uend no number", "1", "x", 1, false, false, 611},
        {"force no number", "abc", "0", 1, false, false, 610},
        {"negative force", "-1", "0", 1, false, false, 622},
        {"all zero, this edition", "0", "0", 1, false, false, 0},
        {"all zero with complex intrinsic stresses", "0", "0", 1, true, false, 615},
        {"all zero for an animation", "0", "0", 1, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCalcPageInputs page = pageWithNormalForce(c.force);
        page.uendText = c.uend;
        page.uListDensity = c.accuracy;
        TReadInputContext context;
        context.noComplexIntrinsicStresses = !c.complexIntrinsic;
        context.forAnimation = c.forAnimation;
        TCalcPageLogicForm logic;
        RecordErrors errors;
        EXPECT_EQ(logic.ReadInput(page, context, 0), c.message == 0);
        EXPECT_EQ(errors.numbers, c.message == 0 ? std::vector<int>{} : std::vector<int>{c.message});
        EXPECT_EQ(logic.currentField() != nullptr, c.message == 0);
    }
}

TEST(CalcPageLogic, AnAnimationStepWithoutLoadIsNamed)
{
    TCalcPageInputs page = pageWithNormalForce("1");
    TReadInputContext context;
    context.forAnimation = true;
    context.animationSteps = {{1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    context.animationStepIsLoadDot = {false, true, false};
    TCalcPageLogicForm logic;
    RecordErrors errors;
    EXPECT_FALSE(logic.ReadInput(page, context, 0));
    EXPECT_EQ(errors.numbers, std::vector<int>{615});
    EXPECT_EQ(errors.texts, std::vector<std::string>{"animation step 3"});
}

TEST(CalcPageLogic, FieldTypeFollowsTheModeOnlyForAFullCube)
{
    const TRegionInputs plane{-1, 1, 0, 0, 0, 1, 20, 1, 10};
    const TRegionInputs cube{-1, 1, -1, 1, 0, 1, 20, 20, 10};
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(fieldTypeForRegion(plane, mode), 0);
    EXPECT_EQ(fieldTypeForRegion(cube, 3), 4);
    EXPECT_EQ(fieldTypeForRegion(cube, 2), 2);

    TCalcPageInputs page = pageWithNormalForce("1");
    page.regionLogic().setValuesInMicroMeter(cube);
    TCalcPageLogicForm logic;
    ASSERT_TRUE(logic.ReadInput(page, TReadInputContext{}, 3));
    EXPECT_EQ(logic.currentField()->getFieldType(), 4);
    EXPECT_EQ(logic.currentField()->getRangeValues().yn, 20);
}

TEST(CalcPageLogic, PrepareFieldsSharesTheLoadBetweenContacts)
{
    for (const auto& [contacts, shown] :
         std::vector<std::pair<double, const char*>>{{4, "0.5"}, {0, "2"}, {-3, "2"}}) {
        TCalcPageInputs page = pageWithNormalForce("2");
        TCalcPageLogicForm logic;
        ASSERT_TRUE(logic.ReadInput(page, TReadInputContext{}, 0));
        logic.prepareFields(page, contacts);
        EXPECT_DOUBLE_EQ(page.getNormalForceValueInNewton(), std::stod(shown)) << contacts;
        EXPECT_EQ(page.uListDensity, 1);
    }
}
