/*
 * Tests how start and end values become a list of animation steps, and which conditions let an
 * animation start. The interpolation rule is checked alone first, then through the plain and
 * scratch builders, whose results are read from the linked step list. Further tests replace the
 * environment to control its answers and compare the message numbers gathered by the fixture. The
 * last one follows the page between its views, including restoring the start values captured by a
 * build.
 */
#include "AnimationTestSupport.h"

#include "core/base/NumberText.h"
#include "persistence/ProjectDataValues.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lamivex;
using namespace lamivex::test;

namespace {

std::string text(double v)
{
    return formatFloatGeneral(v);
}

// The member pointer picks the quantity, so one walk along the next links serves every column. An
// empty list gives an empty vector.
std::vector<double> stepValues(TAnimationList& aList, double TAniListItem::*aField)
{
    std::vector<double> out;
    for (PAniListItem p = aList.getStartAni(); p != nullptr; p = p->next)
        out.push_back(p->*aField);
    return out;
}

void expectNear(const std::vector<double>& a, const std::vector<double>& b, const std::string& aWhat)
{
    // The size check protects the indexing below. A failed ASSERT leaves just this helper, so the
    // calling test carries on.
    ASSERT_EQ(a.size(), b.size()) << aWhat;
    // The tolerance is relative above 1 and absolute below it: 1e-7 for an expected 100, but 1e-9
    // for an expected 0, where a relative one would shrink to nothing.
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], 1e-9 * std::max(1.0, std::abs(b[i]))) << aWhat << " step " << i;
}

} // namespace

TEST(AnimationListBuilder, InterpolationTable)
{
    struct Case {
        double s, e;
        int n;
        std::vector<double> want;
    };
    // Ends of equal sign are joined by a constant factor: from 10 to 90 in three steps the factor
    // is the root of 9, giving 10, 30, 90. A zero or a sign change allows no such factor, so the
    // steps are evenly spaced instead. A single step has no interval to divide and takes the start
    // value.
    const std::vector<Case> cases = {
        {1, 100, 3, {1, 10, 100}},      // geometric
        {0, 100, 3, {0, 50, 100}},      // linear from 0
        {5, 5, 3, {5, 5, 5}},           // equal
        {10, 90, 3, {10, 30, 90}},      // direction, geometric
        {1, 100, 1, {1}},               // one step: the start value
        {-10, 10, 3, {-10, 0, 10}},     // sign change: linear
        {-1, -100, 3, {-1, -10, -100}}, // both negative: geometric
    };
    for (const Case& c : cases) {
        std::vector<double> got;
        for (int i = 0; i < c.n; ++i)
            got.push_back(interpolateAnimationValue(c.s, c.e, i, c.n));
        expectNear(got, c.want, text(c.s) + " -> " + text(c.e));
    }
}

TEST(AnimationListBuilder, StartAndEndBuildEveryQuantity)
{
    TAnimationFixture f;
    TAnimateParamValues& v = f.logic.values();
    v.steps = 3;
    v.units[kFFrom].text = "1";
    v.units[kFTo].text = "100";
    v.units[kTxFrom].text = "-2";
    v.units[kTxTo].text = "2";
    // Equal ends must give the same radius in all three steps, and here the number reaches the
    // list unchanged.
    v.units[kRadiusFrom] = {"5", 2};
    v.units[kRadiusTo] = {"5", 2};
    v.directionFrom = "10";
    v.directionTo = "90";
    // A comma is accepted as decimal separator. The unreadable end below then takes the start
    // value, so c2 stays at 0.5 throughout.
    v.cFrom[1] = "0,5";
    v.cTo[1] = "x"; // unreadable: the start value
    f.logic.buildStepsFromStartAndEnd();
    expectNear(stepValues(*f.list, &TAniListItem::f), {1, 10, 100}, "f");
    // The sign change makes this quantity linear, while the force above runs geometrically in the
    // same build.
    expectNear(stepValues(*f.list, &TAniListItem::tx), {-2, 0, 2}, "tx");
    expectNear(stepValues(*f.list, &TAniListItem::a), {5, 5, 5}, "a");
    expectNear(stepValues(*f.list, &TAniListItem::c2), {0.5, 0.5, 0.5}, "c2");
    std::vector<double> beta;
    // The list stores the angle in its internal form, so it is converted back to degrees before
    // comparing. The expected 30 shows that interpolation is done on the direction, from 10 to 90.
    for (double b : stepValues(*f.list, &TAniListItem::beta))
        beta.push_back(tiltingAngleToDegree(b));
    expectNear(beta, {10, 30, 90}, "beta");
    for (PAniListItem p = f.list->getStartAni(); p != nullptr; p = p->next)
        for (double x : {p->f, p->tx, p->beta, p->a, p->c0})
            EXPECT_TRUE(std::isfinite(x));
    EXPECT_TRUE(f.logic.topoAniAlreadyCalculated());
    // The build also captures the start values; backToOverview relies on such a capture when it
    // restores them.
    EXPECT_EQ(f.logic.fromSet().f, 1);
}

TEST(AnimationListBuilder, ScratchSteps)
{
    TAnimationFixture f(true);
    TAnimateParamValues& v = f.logic.values();
    v.steps = 3;
    v.x1 = "0";
    v.x2 = "100";
    v.y1 = "0";
    v.y2 = "10";
    f.logic.buildScratchSteps();
    // Both lines start at 0 and are therefore evenly spaced. The forces were left at their
    // defaults, which gives zero in each step.
    expectNear(stepValues(*f.list, &TAniListItem::x), {0, 50, 100}, "x");
    expectNear(stepValues(*f.list, &TAniListItem::y), {0, 5, 10}, "y");
    expectNear(stepValues(*f.list, &TAniListItem::f), {0, 0, 0}, "f");
    EXPECT_EQ(f.logic.gX2ForSteps(), 100);
    // One step stands at the start.
    v.steps = 1;
    // With one step, dividing by the number of intervals would mean dividing by zero; the finite
    // check guards against that.
    f.logic.buildScratchSteps();
    ASSERT_EQ(f.list->getStepCount(), 1);
    EXPECT_TRUE(std::isfinite(f.list->getStartAni()->x));
}

TEST(AnimationListBuilder, StartCommandMessageOrder)
{
    struct Env : IAnimationEnvironment {
        bool shape = true;
        int enabled = 0;
        bool indenterHasShape() override { return shape; }
        void enableLoadPageButtons() override { ++enabled; }
    };
    // Runs one start attempt on a fresh fixture and returns its messages. The environment is
    // attached before the setup runs, so the setup can change both the page and the environment's
    // answers.
    auto check = [](bool aScratch, auto aSetup) {
        TAnimationFixture f(aScratch);
        auto env = std::make_shared<Env>();
        f.logic.setEnvironment(env);
        aSetup(f, *env);
        f.logic.startAnimation();
        return f.errors;
    };
    // Load dots: every step needs one.
    EXPECT_EQ(check(false,
                    [](TAnimationFixture& f, Env&) {
                        // With an empty set of dots no step has one, so the start is refused.
                        f.list->addLoadDotsToAniList({});
                        f.logic.setActualMode(LOADDOTS);
                    }),
              std::vector<int>{510});
    // The first formula that fails stops the rest.
    EXPECT_EQ(check(false,
                    [](TAnimationFixture& f, Env&) {
                        f.logic.values().formulaMode = true;
                        // Three formulas are broken, at indexes 3, 4 and 5, yet one message is
                        // expected because checking ends at index 3.
                        f.logic.values().formulas = {"f", "2*f", "f", "f+*", "((", "(("};
                    }),
              std::vector<int>{500});
    EXPECT_EQ(check(false,
                    [](TAnimationFixture& f, Env&) {
                        f.logic.values().formulaMode = true;
                        // An error in the last formula has its own number, 501 instead of 500.
                        f.logic.values().formulas = {"f", "f", "f", "f", "f", "b+*"};
                    }),
              std::vector<int>{501});
    // The page is opened without a force, which is enough to refuse the start.
    EXPECT_EQ(check(true, [](TAnimationFixture& f, Env&) { f.logic.openTembrikPage(); }),
              std::vector<int>{502});
    EXPECT_EQ(check(true,
                    [](TAnimationFixture& f, Env& e) {
                        f.logic.openTembrikPage();
                        // A force is given here, so the missing indenter shape is the remaining
                        // obstacle and 503 appears instead of 502.
                        f.logic.values().units[kFTopoFrom].text = "1";
                        f.logic.values().units[kFTopoTo].text = "1";
                        e.shape = false;
                    }),
              std::vector<int>{503});
    EXPECT_EQ(check(true,
                    [](TAnimationFixture& f, Env&) {
                        f.logic.openTembrikPage();
                        // The force texts are still at their defaults, but with measurement data
                        // chosen the refusal is 524 rather than 502.
                        f.logic.values().useMeasurementData = true;
                    }),
              std::vector<int>{524});
    // A start and end run builds the list and may start.
    TAnimationFixture ok;
    ok.logic.showStartEndView();
    ok.logic.values().units[kFFrom].text = "1";
    ok.logic.values().units[kFTo].text = "2";
    EXPECT_TRUE(ok.logic.startAnimation());
    // No step count was set, so the default of 10 applies.
    EXPECT_EQ(ok.list->getStepCount(), 10);
    EXPECT_EQ(ok.logic.getLastMode(), START_END_DEFINED);
}

TEST(AnimationListBuilder, PositiveScratchForceMayStart)
{
    TAnimationFixture f(true);
    f.logic.values().units[kFTopoFrom].text = "0,5";
    // The comma text counts as 0.5, a positive force, and passes. Errors pile up in the fixture,
    // so the single 524 below also proves that this call reported nothing.
    EXPECT_TRUE(f.logic.readTopoInputAndCreateAniList(false, true, false));
    f.logic.values().units[kFTopoFrom].text = "0";
    EXPECT_FALSE(f.logic.readTopoInputAndCreateAniList(false, true, false));
    EXPECT_EQ(f.errors, std::vector<int>{524});
}

TEST(AnimationListBuilder, PageViewsBackAndStandardValues)
{
    struct Env : IAnimationEnvironment {
        bool answer = false;
        double normalForce() override { return 3.0; }
        double calcValue(int aNumber, double aBase) override { return aNumber == 2 ? 2 * aBase : aBase; }
        bool askYesNo(const std::string&, const std::string&) override { return answer; }
    };
    auto env = std::make_shared<Env>();
    TAnimationFixture f;
    f.logic.setEnvironment(env);
    f.logic.initPage();
    EXPECT_EQ(f.logic.view(), TAnimateParamLogic::kOverviewView);
    // The environment supplies 3 as normal force and doubles it for number 2, so the end force
    // becomes 2 * 3 = 6 while the start stays at 3.
    EXPECT_EQ(f.logic.values().units[kFTo].text, "6");
    EXPECT_EQ(f.logic.values().units[kFFrom].text, "3");
    f.logic.showStartEndView();
    f.logic.values().units[kFFrom].text = "1";
    // The build captures 1 as start force. The edit to 9 comes afterwards, so it is exactly what
    // the question on going back is about.
    f.logic.buildStepsFromStartAndEnd();
    f.logic.values().units[kFFrom].text = "9";
    EXPECT_FALSE(f.logic.backToOverview()); // No keeps the edits
    EXPECT_EQ(f.logic.values().units[kFFrom].text, "9");
    env->answer = true;
    EXPECT_TRUE(f.logic.backToOverview()); // Yes restores the captured start
    // The restored value is compared in the standard unit, since its text and chosen unit may
    // differ from what was typed.
    EXPECT_EQ(aniUnitValueInStandardUnit(kFFrom, f.logic.values().units[kFFrom]), 1.0);
    EXPECT_EQ(f.logic.view(), TAnimateParamLogic::kOverviewView);
    // initPage by mode.
    struct ModeCase {
        TAnimationInputModes stored;
        bool scratch;
        TAnimateParamLogic::TView view;
    };
    // The stored mode alone doesn't decide the view: TEMBRIK opens the scratch view on a scratch
    // page but falls back to the overview on a plain one. NO_INPUT and LOADDOTS also lead to the
    // overview.
    for (const ModeCase& c :
         std::vector<ModeCase>{{NO_INPUT, false, TAnimateParamLogic::kOverviewView},
                               {START_END_DEFINED, false, TAnimateParamLogic::kStartEndView},
                               {EVERY_STEP_DEFINED, false, TAnimateParamLogic::kStepsView},
                               {TEMBRIK, true, TAnimateParamLogic::kScratchView},
                               {TEMBRIK, false, TAnimateParamLogic::kOverviewView},
                               {TEMBRIK_STEP, true, TAnimateParamLogic::kScratchView},
                               {LOADDOTS, false, TAnimateParamLogic::kOverviewView}}) {
        TAnimationFixture g(c.scratch);
        // The mode has to be loaded before initPage, which chooses the view from it.
        g.logic.loadInputs(*iniFromText("[animation]\nlastMode=" + std::to_string(c.stored) + "\n"));
        g.logic.initPage();
        EXPECT_EQ(g.logic.view(), c.view) << c.stored;
    }
}
