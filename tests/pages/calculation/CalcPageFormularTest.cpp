// The page logic's loaders as the page sees them: the calls in their order,
// one list per route, and no call at all for a section that is refused.

#include "CalculationTestSupport.h"
#include "RecordingCalcPage.h"
#include "pages/calculation/CalcPageLogic.h"

#include <gtest/gtest.h>

using namespace lamivex;
using lamivex::test::RecordErrors;
using lamivex::test::RecordingCalcPage;
using lamivex::test::sectionIni;
using Calls = std::vector<std::string>;

TEST(CalcPageFormular, BatchIniLoaderCallsThePageInItsOrder)
{
    // The recording page works on these inputs, so the test can check the calls as well as the
    // values they left behind.
    TCalcPageInputs inputs;
    RecordingCalcPage page(inputs);
    TCalcPageLogicForm logic;
    // fn has a decimal comma and tx a decimal point, and both must parse. Unit index 2 is mN, so
    // fn becomes 0.0005 N.
    auto ini = sectionIni({"useDefects=1", "fn=0,5", "funit=2", "tx=0.2", "tx_isratio=0", "beta=30", "x1=-5",
                           "x2=5", "xn=11", "zn=1", "uend=99.6", "fac=3", "acc=4", "field_type=4",
                           "wasCalculated=1", "idealised_indenter=1", "priority=2"});
    ASSERT_TRUE(logic.loadInputs(*ini, page));
    // The list is compared as a whole, so an added, dropped or swapped call fails the test. The
    // effective forces are read back after the force setters, since a ratio can refer to another
    // force and would otherwise use a value not yet set.
    const Calls expected{"checkDefectsCheckBox",
                         "clickDefectsCheckBox",
                         "checkStandardCheckBox",
                         "setNormalFValue",
                         "setBetaValue",
                         "getRegionInputs",
                         "setLateralXValue",
                         "loadForceRatioInputs",
                         "setLateralYValue",
                         "setRotationValue",
                         "setTiltingValue",
                         "setUendValue",
                         "setFacValue",
                         "setUListDensityValue",
                         "getLateralXValueInNewton",
                         "getLateralYValueInNewton",
                         "getRotationValueInNewton",
                         "setFieldTypeSelection",
                         "getUendValue",
                         "getFacValue",
                         "setPriorityValue"};
    EXPECT_EQ(page.calls, expected);
    EXPECT_TRUE(inputs.useDefects);
    EXPECT_DOUBLE_EQ(inputs.getNormalForceValueInNewton(), 0.0005);
    EXPECT_EQ(inputs.beta, 30);
    EXPECT_EQ(inputs.fieldType, 4);
    EXPECT_EQ(inputs.priority, 2);
    const TCalcRunValues& run = logic.runValues();
    // tx_isratio=0 makes tx a force and not a percentage, so 0.2 arrives unchanged.
    EXPECT_DOUBLE_EQ(run.forces[fiLateralX], 0.2);
    // 99.6 is rounded to the nearest whole number, not cut to 99.
    EXPECT_EQ(run.uend, 100);
    EXPECT_EQ(run.fac, 3);
    EXPECT_TRUE(run.idealisedIndenter);
    EXPECT_TRUE(logic.wasAllreadyCalculated());
}

TEST(CalcPageFormular, ProjectLoaderCallsThePageInItsOrder)
{
    TCalcPageData data("calculation");
    // The ranges come as pairs for x, y and z, followed by the three point counts.
    data.setRegionInputs({-1, 1, -1, 1, 0, 2, 21, 21, 11});
    data.setNormalForceValue(4);
    data.setNormalForceUnit(2); // 4 mN
    data.setTiltingRatio(50);
    data.setUseTiltingRatio(true);
    data.setFacValue(2);
    data.setPriority(3);
    TCalcPageInputs inputs;
    RecordingCalcPage page(inputs);
    TCalcPageLogicForm logic;
    ASSERT_TRUE(logic.loadDataFromProject(data, page));
    // Differs from the section route in three places: the normal force is read back right after it
    // is set, the ratios come from the project loader, and getUendValue is not called.
    const Calls expected{"checkDefectsCheckBox",
                         "clickDefectsCheckBox",
                         "checkStandardCheckBox",
                         "setNormalFValue",
                         "getNormalForceValueInNewton",
                         "setBetaValue",
                         "getRegionInputs",
                         "setLateralXValue",
                         "loadForceRatioInputsFromProject",
                         "setLateralYValue",
                         "setRotationValue",
                         "setTiltingValue",
                         "setUendValue",
                         "setFacValue",
                         "setUListDensityValue",
                         "getLateralXValueInNewton",
                         "getLateralYValueInNewton",
                         "getRotationValueInNewton",
                         "setFieldTypeSelection",
                         "getFacValue",
                         "setPriorityValue"};
    EXPECT_EQ(page.calls, expected);
    EXPECT_DOUBLE_EQ(logic.runValues().forceScaleFactor, 1000); // 0.004 N scaled into 1 ... 10
    // The ratio is in use, so the tilting force is 50 % of the normal load of 0.004 N.
    EXPECT_DOUBLE_EQ(inputs.getTiltingValueInNewton(), 0.002);
    EXPECT_EQ(inputs.priority, 3);
}

TEST(CalcPageFormular, ARefusedSectionReachesThePageNotAtAll)
{
    // A force that is no number has its own message, 610. A count that is too large, an unknown
    // field type and trailing text after uend share 609.
    const struct {
        const char* line;
        int message;
    } cases[] = {{"xn=2000000000", 609}, {"fn=abc", 610}, {"field_type=9", 609}, {"uend=12  ;bc", 609}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TCalcPageInputs inputs;
        RecordingCalcPage page(inputs);
        TCalcPageLogicForm logic;
        // Created per case, so the list holds the messages of this case alone.
        RecordErrors errors;
        // The bad line stands before the good ones. For xn and fn the section then holds the key
        // twice, and the later valid value must not rescue the load.
        EXPECT_FALSE(logic.loadInputs(*sectionIni({c.line, "fn=1", "xn=11", "yn=11", "zn=11"}), page));
        EXPECT_EQ(errors.numbers, std::vector<int>{c.message});
        // The refusal comes before the first page call, so the page cannot end up half loaded.
        EXPECT_TRUE(page.calls.empty());
        EXPECT_FALSE(logic.wasAllreadyCalculated());
    }
    TCalcPageData huge("calculation");
    // The project route keeps the same limit: a grid of 2000000000 x 2 x 2 points is refused with
    // the number that the section route uses.
    huge.setRegionInputs({-1, 1, -1, 1, 0, 1, 2000000000, 2, 2});
    TCalcPageInputs inputs;
    RecordingCalcPage page(inputs);
    TCalcPageLogicForm logic;
    RecordErrors errors;
    EXPECT_FALSE(logic.loadDataFromProject(huge, page));
    EXPECT_EQ(errors.numbers, std::vector<int>{609});
    EXPECT_TRUE(page.calls.empty());
}
