/*
 * Follows TCalcPageLogicForm from the check of the page's inputs to the end of a calculation.
 * ReadInput validates and creates a field that knows its grid but has no storage, setFieldType
 * creates one with storage, prepareFields adapts the page for the run, and calculationFinished
 * works through the finishing steps on an environment interface. Refusals come back as false plus
 * a numbered message, which RecordErrors collects. The finishing tests call setFieldType first,
 * except for the last one, which checks the end of a run on a field without storage.
 */
#include "pages/calculation/CalcPageLogic.h"
#include "pages/calculation/QVFieldDummy.h"

#include "CalculationTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace lamivex;
using lamivex::test::RecordErrors;
using E = TFieldInputTexts::Edit;

namespace {

// Unit index 1 is N, so the text is the force in newtons; the other inputs keep their defaults.
TCalcPageInputs pageWithNormalForce(const std::string& aForce)
{
    TCalcPageInputs p;
    p.forces[fiNormal] = {aForce, 1};
    return p;
}

} // namespace

TEST(CalcPageLogic, ForceScaleFactorBringsTheForceIntoOneToTen)
{
    // The factor is a power of ten chosen by the magnitude: 0.004 x 1000 = 4, 250 x 0.01 = 2.5 and
    // -0.5 x 10 = -5. Zero has no such power and keeps the factor 1.
    const std::vector<std::pair<double, double>> cases{
        {0.004, 1000}, {250, 0.01}, {0, 1}, {-0.5, 10}, {5, 1}};
    for (const auto& [force, factor] : cases)
        EXPECT_DOUBLE_EQ(forceScaleFactorFor(force), factor) << force;
}

TEST(CalcPageLogic, ProgressTextNeverShowsInfinity)
{
    // The arguments are milliseconds and percent: 30 s for 25 % means 120 s in total, so 90 s are
    // left. At 0 % this estimate would divide by zero, and a question mark takes its place.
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
        // 0 means that the input passes without a message.
        int message;
    };
    // The all-zero rows differ in their context alone: a load of 0 is refused with 615 when
    // complex intrinsic stresses are possible, but passes for an animation. For the accuracy the
    // limit lies between 0, which passes, and -1.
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
        // The table states the positive and the context the negative, hence the inversion.
        context.noComplexIntrinsicStresses = !c.complexIntrinsic;
        context.forAnimation = c.forAnimation;
        TCalcPageLogicForm logic;
        RecordErrors errors;
        EXPECT_EQ(logic.ReadInput(page, context, 0), c.message == 0);
        EXPECT_EQ(errors.numbers, c.message == 0 ? std::vector<int>{} : std::vector<int>{c.message});
        // On a refusal the fresh logic must still have no field, so nothing can be calculated from
        // bad input.
        EXPECT_EQ(logic.currentField() != nullptr, c.message == 0);
    }
}

TEST(CalcPageLogic, AnAnimationStepWithoutLoadIsNamed)
{
    // The page's own load of 1 N does not make up for an animation step without one.
    TCalcPageInputs page = pageWithNormalForce("1");
    TReadInputContext context;
    context.forAnimation = true;
    // Step 1 has a load. Step 2 is all zero but marked as a load dot below, and so exempt. Step 3
    // is zero without that mark. The message counts from 1, so index 2 is named as step 3.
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
    // A single point in y makes this a plane, and the mode is then ignored: all four modes give
    // type 0.
    const TRegionInputs plane{-1, 1, 0, 0, 0, 1, 20, 1, 10};
    const TRegionInputs cube{-1, 1, -1, 1, 0, 1, 20, 20, 10};
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(fieldTypeForRegion(plane, mode), 0);
    EXPECT_EQ(fieldTypeForRegion(cube, 3), 4);
    EXPECT_EQ(fieldTypeForRegion(cube, 2), 2);

    TCalcPageInputs page = pageWithNormalForce("1");
    page.regionLogic().setValuesInMicroMeter(cube);
    TCalcPageLogicForm logic;
    // The last argument is the mode item and not the field type, so item 3 leads to the type 4
    // seen below.
    ASSERT_TRUE(logic.ReadInput(page, TReadInputContext{}, 3));
    EXPECT_EQ(logic.currentField()->getFieldType(), 4);
    EXPECT_EQ(logic.currentField()->getRangeValues().yn, 20);
}

TEST(CalcPageLogic, PrepareFieldsSharesTheLoadBetweenContacts)
{
    // Four contacts share 2 N as 0.5 N each. A count of 0 would divide by zero and -3 would turn
    // the sign, so in both cases the force stays 2.
    for (const auto& [contacts, shown] :
         std::vector<std::pair<double, const char*>>{{4, "0.5"}, {0, "2"}, {-3, "2"}}) {
        TCalcPageInputs page = pageWithNormalForce("2");
        TCalcPageLogicForm logic;
        ASSERT_TRUE(logic.ReadInput(page, TReadInputContext{}, 0));
        logic.prepareFields(page, contacts);
        EXPECT_DOUBLE_EQ(page.getNormalForceValueInNewton(), std::stod(shown)) << contacts;
        EXPECT_EQ(page.uListDensity, 1);
        EXPECT_EQ(page.normalForceCaption, "F:");
    }
    // On a rough surface the normal force is the force per contact point.
    TCalcPageInputs rough = pageWithNormalForce("2");
    TCalcPageLogicForm logic;
    ASSERT_TRUE(logic.ReadInput(rough, TReadInputContext{}, 0));
    logic.prepareFields(rough, 1, true);
    EXPECT_EQ(rough.normalForceCaption, "F/n:");
    // A second call has to take the caption back, so it must be set in both directions and not
    // just switched on.
    logic.prepareFields(rough, 1, false);
    EXPECT_EQ(rough.normalForceCaption, "F:");
}

TEST(CalcPageLogic, DummyFieldKeepsTheRegionButHoldsOnePoint)
{
    TCalcPageInputs page = pageWithNormalForce("1");
    // This grid has 201 x 201 x 101 points, over four million; the dummy reports the region
    // without holding them.
    page.regionLogic().setValuesInMicroMeter({-1, 1, -1, 1, 0, 1, 201, 201, 101});
    TCalcPageLogicForm logic;
    // Has to come before ReadInput, which creates the field.
    logic.useDummyField(true);
    RecordErrors errors;
    ASSERT_TRUE(logic.ReadInput(page, TReadInputContext{}, 3));
    // The cast tells the dummy from an ordinary field, which would report the same region.
    auto* dummy = dynamic_cast<TQVFieldDummy*>(logic.currentField());
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->getRangeValues().xn, 201);
    // Storage for one point and no steps, whatever the grid.
    EXPECT_EQ(dummy->initField(5), 0);
    EXPECT_EQ(dummy->getCalculatedAniLength(), 0);
    EXPECT_NO_THROW(dummy->setValue(1, 1, 1, 0, 3, 1.0)); // grid indexes count from 1
    // This point lies inside the reported region but outside the one stored point, so writing
    // there throws instead of running past the storage.
    EXPECT_ANY_THROW(dummy->setValue(201, 201, 101, 0, 3, 1.0));
    EXPECT_FALSE(dummy->calcThisPoint(0, 0, 0));
    EXPECT_EQ(dummy->getDimension(), 0);
    // Reading is more lenient than writing: a point without storage gives 0 and no exception.
    EXPECT_EQ(dummy->getValueFromRangeArray(200, 200, 100, 0, 3), 0);
    // The copy has to be a dummy again, or the limit to one point would be lost on the way.
    auto fresh = dummy->copyWithoutData();
    ASSERT_NE(dynamic_cast<TQVFieldDummy*>(fresh.get()), nullptr);
    EXPECT_EQ(fresh->getValueCount(), 28);
    EXPECT_TRUE(errors.numbers.empty());
}

TEST(CalcPageLogic, SetFieldTypeMakesAnAllocatedFieldOrKeepsTheOld)
{
    TCalcPageInputs page = pageWithNormalForce("1");
    page.regionLogic().setValuesInMicroMeter({-2, 2, -2, 2, 0, 3, 11, 11, 7});
    TCalcPageLogicForm logic;
    RecordErrors errors;
    ASSERT_TRUE(logic.setFieldType(page, 4));
    EXPECT_EQ(page.fieldType, 4);
    // Kept to compare the address after the refused change below.
    IQVField* field = logic.currentField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getFieldType(), 4);
    EXPECT_EQ(field->getRangeValues().zn, 7);
    EXPECT_EQ(field->getCalculatedAniLength(), 0);
    EXPECT_NO_THROW(field->FindMinMaxForRangeArray()); // storage is there

    // Makes the next field impossible to create. The old one has to survive together with the
    // page's type 4, so that page and logic still agree.
    page.region.setText(E::XN, "2000000000");
    EXPECT_FALSE(logic.setFieldType(page, 2));
    EXPECT_EQ(errors.numbers, std::vector<int>{620});
    EXPECT_EQ(logic.currentField(), field);
    EXPECT_EQ(page.fieldType, 4);
}

namespace {

// Records what the finished calculation asks for; a named step may throw.
class RecordingFinish : public ICalcFinishedEnvironment {
public:
    std::vector<std::string> calls;
    // The call that throws. Left empty it matches none, since no call is recorded under an empty
    // name.
    std::string throwIn;
    bool indenterField = false;
    bool automatic = false;

    // The comma operator records the call first and then yields the configured answer.
    bool shouldCalcIndenterField() override { return note("shouldCalcIndenterField"), indenterField; }
    void showProgressCaption(const std::string& aCaption) override { note("caption " + aCaption); }
    void setIndenterFieldFlag() override { note("setIndenterFieldFlag"); }
    void setCalculationFinishedAndFieldAvailable() override { note("finishedFlags"); }
    void enableMinMaxView() override { note("enableMinMaxView"); }
    void enableIterativeOptions() override { note("enableIterativeOptions"); }
    void enableConvolutionAndWeightingView() override { note("enableConvolutionAndWeightingView"); }
    void storeCalculatedIndenterList() override { note("storeCalculatedIndenterList"); }
    void initViewsBeforeCalculation() override { note("initViewsBeforeCalculation"); }
    void fillViewConfig() override { note("fillViewConfig"); }
    void fillAllGraph2DConfigs() override { note("fillAllGraph2DConfigs"); }
    void fillLineGraphConfig(IQVField*) override { note("fillLineGraphConfig"); }
    void enableSaveButton() override { note("enableSaveButton"); }
    bool isAutomaticMode() override { return automatic; }
    std::string batchIniFileName() override { return "run.ini"; }
    void writeStandardOutput(const std::string& aText) override { note("stdout " + aText); }
    void clickCalcPageButtonIfNoModule() override { note("clickCalcPageButton"); }
    void setApplicationTitle() override { note("setApplicationTitle"); }
    void nextStepCalculated(int) override { note("nextStepCalculated"); }
    void OPFlowAfterCalculation() override { note("OPFlowAfterCalculation"); }

private:
    void note(const std::string& aCall)
    {
        // Recorded before the throw, so a failing call still appears in the list.
        calls.push_back(aCall);
        if (aCall == throwIn)
            throw std::runtime_error("broken " + aCall);
    }
};

// Writes its name into a list owned by someone else, which has to be alive whenever the extension
// is called.
struct RecordingExtension : IFieldCalculationFinishExtension {
    explicit RecordingExtension(std::vector<std::string>& aCalls, std::string aName)
        : calls(aCalls), name(std::move(aName))
    {
    }
    void onFieldCalculationFinished() override { calls.push_back(name); }
    // Refers to the environment's list, so calls of the extensions and of the environment end up
    // in one common order.
    std::vector<std::string>& calls;
    std::string name;
};

// The complete order for an automatic run with two extensions and no failure; the tests leave out
// entries or count from here.
const std::vector<std::string> kFullFinish{"shouldCalcIndenterField",
                                           "finishedFlags",
                                           "enableMinMaxView",
                                           "enableIterativeOptions",
                                           "enableConvolutionAndWeightingView",
                                           "storeCalculatedIndenterList",
                                           "initViewsBeforeCalculation",
                                           "fillViewConfig",
                                           "fillAllGraph2DConfigs",
                                           "fillLineGraphConfig",
                                           "enableSaveButton",
                                           "stdout run.ini",
                                           "clickCalcPageButton",
                                           "setApplicationTitle",
                                           "nextStepCalculated",
                                           "OPFlowAfterCalculation",
                                           "ext 1",
                                           "ext 2"};

} // namespace

TEST(CalcPageLogic, CalculationFinishedRunsEveryStepPastAFailingOne)
{
    struct Case {
        std::string throwIn;
        std::vector<int> messages;
        std::vector<std::string> skipped; // calls of the failing step after the throw
    };
    // Calls that share a guarded step fall together: if initViewsBeforeCalculation throws, the two
    // fill calls behind it are dropped, while fillLineGraphConfig has a step and a message number
    // of its own. In the same way a failing enableSaveButton takes the standard output with it,
    // but the button click after it still happens.
    const std::vector<Case> cases{
        {"", {}, {}},
        {"enableConvolutionAndWeightingView", {123}, {}},
        {"storeCalculatedIndenterList", {132}, {}},
        {"initViewsBeforeCalculation", {120}, {"fillViewConfig", "fillAllGraph2DConfigs"}},
        {"fillLineGraphConfig", {118}, {}},
        {"enableSaveButton", {107}, {"stdout run.ini"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throwIn);
        TCalcPageInputs page = pageWithNormalForce("1");
        page.regionLogic().setValuesInMicroMeter({-1, 1, -1, 1, 0, 1, 5, 5, 4});
        TCalcPageLogicForm logic;
        ASSERT_TRUE(logic.setFieldType(page, 0)); // a calculated field has storage
        RecordingFinish env;
        env.throwIn = c.throwIn;
        // Automatic mode is what adds the "stdout run.ini" entry.
        env.automatic = true;
        // The extensions come last and run in the order in which they were added.
        logic.addFieldCalculationFinishExtension(std::make_shared<RecordingExtension>(env.calls, "ext 1"));
        logic.addFieldCalculationFinishExtension(std::make_shared<RecordingExtension>(env.calls, "ext 2"));
        RecordErrors errors;
        // No exception may leave this call; the failure of a step turns into a numbered message
        // that carries the exception's text.
        logic.calculationFinished(env);
        std::vector<std::string> expected;
        for (const auto& call : kFullFinish) {
            // Leaves out the skipped calls and keeps the order of the rest.
            if (std::find(c.skipped.begin(), c.skipped.end(), call) == c.skipped.end())
                expected.push_back(call);
        }
        EXPECT_EQ(env.calls, expected);
        EXPECT_EQ(errors.numbers, c.messages);
        if (!c.messages.empty()) {
            EXPECT_EQ(errors.texts, std::vector<std::string>{"broken " + c.throwIn});
        }
        // A failed view or save step does not undo the result, so the calculation still counts as
        // done.
        EXPECT_TRUE(logic.wasAllreadyCalculated());
        ASSERT_NE(logic.secondField(), nullptr);
        // The second field has the grid of the page's region, which has 4 points in z.
        EXPECT_EQ(logic.secondField()->getRangeValues().zn, 4);
    }
}

TEST(CalcPageLogic, IndenterFieldStepStopsOnceThenFinishes)
{
    TCalcPageInputs page = pageWithNormalForce("1");
    TCalcPageLogicForm logic;
    ASSERT_TRUE(logic.setFieldType(page, 0));
    RecordingFinish first;
    // Asking for the indenter field makes the first finish stop early, once the flag for the
    // second pass is set.
    first.indenterField = true;
    logic.calculationFinished(first);
    EXPECT_EQ(first.calls,
              (std::vector<std::string>{"shouldCalcIndenterField", "caption calculation info step 2 of 2",
                                        "setIndenterFieldFlag"}));
    // The run is half done at this point and must not count as calculated, although the second
    // field already exists.
    EXPECT_FALSE(logic.wasAllreadyCalculated());
    EXPECT_NE(logic.secondField(), nullptr);

    RecordingFinish second;
    // The environment asks for the indenter field again. The logic has to remember that this step
    // was made, or the passes would repeat without end.
    second.indenterField = true;
    logic.calculationFinished(second);
    EXPECT_TRUE(logic.wasAllreadyCalculated());
    // 18 calls less the standard output, as automatic is off here, and less the two extensions, as
    // none were added: 15.
    EXPECT_EQ(second.calls.size(), kFullFinish.size() - 3); // no stdout, no extensions
}

TEST(CalcPageLogic, MinMaxOfAFieldWithoutStorageIsReportedNotThrown)
{
    TCalcPageInputs page = pageWithNormalForce("1");
    TCalcPageLogicForm logic;
    ASSERT_TRUE(logic.ReadInput(page, TReadInputContext{}, 0)); // grid only, no storage
    RecordingFinish env;
    RecordErrors errors;
    logic.calculationFinished(env);
    // The same number as for a failing enableConvolutionAndWeightingView in the table above, so
    // 123 alone does not tell the two causes apart.
    EXPECT_EQ(errors.numbers, std::vector<int>{123});
    // No extension is registered, so reaching this call means that the steps after the failure ran
    // to the end.
    EXPECT_EQ(env.calls.back(), "OPFlowAfterCalculation");
}
