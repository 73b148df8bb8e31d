/*
 * Exercises the services around program start: the test mode switch, the procedures run by the
 * start-up message, the tutorial question, the missing value flags and the copied force settings.
 * Much of this is process-wide state reached through free functions, such as the command line, the
 * skin handler, the current application and the flag set behind getMissingValues(). Order
 * therefore matters: a start-up procedure needs an existing handler, and the flag queries are
 * checked from a fresh reset.
 */
#include "app/services/StartUpServices.h"

#include "app/application/MissingValues.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/InputPageInit.h"
#include "core/base/CommandLine.h"
#include "core/base/MessageBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lamivex {
namespace {

TEST(TestMode, OnlyTheWholeWordSwitchesItOn)
{
    struct Case {
        std::vector<std::string> args;
        bool expected;
    };
    // The word may stand at any position and in any case, with at most one leading dash; a part
    // from the equals sign on is cut off first. So "-TestMode=1" leaves the bare word, while
    // "-testmodes=1" leaves one letter too many.
    const Case cases[] = {
        {{}, false},
        {{"testmode"}, true},
        {{"-TESTMODE"}, true},
        {{"p.qvp", "TestMode"}, true},
        {{"test"}, false},
        {{"testmode_project.ini"}, false}, // a project name is no switch
        {{"--testmode"}, false},
        {{"x-testmode"}, false},
        {{"-TestMode=1"}, true},
        {{"testmode="}, true},
        {{"-testmode_project.ini=1"}, false},
        {{"-testmodes=1"}, false},
    };
    for (const Case& c : cases) {
        setCommandLineParams(c.args);
        EXPECT_EQ(isTestMode(), c.expected) << (c.args.empty() ? "(none)" : c.args.back());
    }
    TParameterLogicBasic logic;
    EXPECT_EQ(logic.getEffIndFitModeType(), TOPFitResultAnswer::KEEP_REGION);
    EXPECT_EQ(logic.getDataFileName(), "");
}

TEST(StartUpProcedures, RunInOrderOnEveryStartUpMessageButNotBefore)
{
    std::vector<int> runs;
    addSkinProc([&] { runs.push_back(0); }); // no handler yet: dropped
    TSkinHandlerStandard first;              // creates the process-wide handler
    TSkinHandlerStandard second;             // creates no further one
    ASSERT_NE(getSkinHandler(), nullptr);
    addSkinProc([&] { runs.push_back(1); });
    addSkinProc([&] { runs.push_back(2); });
    EXPECT_TRUE(runs.empty());

    // The procedures run inside this call, in the order they were added.
    sendStartUpMessage();
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
    // Counts messages, not procedures: one message ran two procedures and gives 1.
    EXPECT_EQ(getSkinHandler()->getCallCount(), 1);

    addSkinProc([&] { runs.push_back(3); }); // too late for the message that was sent
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
    // The count belongs to the process-wide handler; the object that caused its creation stays at
    // 0.
    EXPECT_EQ(first.getCallCount(), 0);
}

TEST(StartUpProcedures, MenuEntriesAndTutorialDialog)
{
    int clicks = 0;
    const TOrvikMenuEntry entry(
        "&Extra", [&] { ++clicks; }, false);
    EXPECT_EQ(entry.getName(), "&Extra");
    EXPECT_FALSE(entry.isEnabled());
    // The enabled flag does not guard the action: called directly, a disabled entry still runs it.
    entry.action();
    EXPECT_EQ(clicks, 1);

    int asked = 0;
    messageBus().subscribe<TAskShowTutorialCreateMsg>([&](TAskShowTutorialCreateMsg&) { ++asked; });
    EXPECT_EQ(getAskForShowTutorialDialog(), nullptr);
    EXPECT_EQ(getAskForShowTutorialDialog(), nullptr);
    EXPECT_EQ(asked, 1); // the answer, also none, is kept
    // Without a dialog there is nobody to ask, which counts as a no.
    EXPECT_FALSE(askWithTutorial());
}

TEST(MissingValues, ResetClearsEveryFlagButTheProfileFlags)
{
    TMissingValueSetter s;
    // The profile entries have to exist before one is flagged; two are prepared here and index 1
    // is used.
    s.initializeCurveValues(2);
    s.setMissingProfileHardnessValue(1);
    s.setMissingIndenterRadius();
    s.setMissingIndenterTildeRadius();
    s.setMissingIndenterNy();
    s.setMissingContactLoad(true);
    s.reset(15, false);
    const TMissingValues& m = getMissingValues();
    // One entry more than the number passed, so index 15 is still valid.
    EXPECT_EQ(m.layers.size(), 16u);
    EXPECT_FALSE(m.indny || m.cont_load || m.ind_rad || m.ind_atild);
    EXPECT_TRUE(m.profileValues[1].hardness);
    // Preparing the curves again is what clears the profile flags, since reset() leaves them
    // alone.
    s.initializeCurveValues(2);
    EXPECT_FALSE(m.profileValues[1].hardness);

    int highlighted = 0;
    setMissingValueHighlighter([&] { ++highlighted; });
    // Passing true makes the reset call the installed highlighter, once.
    s.reset(3, true);
    EXPECT_EQ(highlighted, 1);
}

TEST(MissingValues, QueriesFollowTheFlags)
{
    setApplication(std::make_shared<TOrvikApplicationQVViewer>(nullptr));
    TMissingValueSetter s;
    s.reset(getLayerAmount(), false);
    EXPECT_FALSE(isLoadValueMissing() || isAnimationValueMissing() || anyLayerValueMissing());
    EXPECT_FALSE(onlyLayerValueMissing(2));

    s.setMissingEmodValue(2);
    EXPECT_TRUE(onlyLayerValueMissing(2));
    EXPECT_FALSE(onlyLayerValueMissing(1));
    EXPECT_TRUE(anyLayerValueMissing());
    EXPECT_TRUE(anyLayerValueMissingForScratch());
    // One missing value outside the layer is enough to end "only layer 2", and this one also
    // blocks the load.
    s.setMissingIndenterEmod();
    EXPECT_FALSE(onlyLayerValueMissing(2));
    EXPECT_TRUE(isLoadValueMissing());

    s.reset(getLayerAmount(), false);
    s.setMissingEffectiveEmod(true);
    EXPECT_FALSE(isLoadValueMissing()); // only when the reduced modulus is missing too
    s.setMissingReducedEmod(true);
    EXPECT_TRUE(isLoadValueMissing());
    // Setters that take a bool can withdraw a single flag; those without an argument are undone by
    // reset().
    s.setMissingReducedEmod(false);
    s.setMissingEffectiveNy(true);
    EXPECT_TRUE(getMissingValues().effny);
    s.setMissingEffectiveNy(false);
    EXPECT_FALSE(getMissingValues().effny);
    s.setMissingEffectiveEmod(false);
    EXPECT_FALSE(getMissingValues().effE);
    // Contact load and indenter radius are flagged, yet neither counts for the load query.
    s.setMissingContactLoad(true);
    s.setMissingIndenterRadius();
    EXPECT_FALSE(isLoadValueMissing());

    s.setMissingYEndValue(); // not part of the animation query
    EXPECT_FALSE(isAnimationValueMissing());
    s.setMissingXEmdValue();
    EXPECT_TRUE(isAnimationValueMissing());

    // Indices outside the prepared lines and curves are ignored.
    s.setMissingNyValue(99);
    s.setMissingNyValue(-1);
    s.setMissingProfileEmodValue(0);
    EXPECT_FALSE(anyLayerValueMissing());
}

TEST(InputPageInit, ForceSettingCopyIsIndependentAndEqual)
{
    // Six different values, so that two swapped fields in the copy would show.
    const TForceSetting f(1, 2, 3, 4, 5, 6);
    const auto c = f.copy();
    ASSERT_NE(c.get(), &f);
    EXPECT_EQ(c->getNormalForceValue(), 1);
    EXPECT_EQ(c->getLateralForceXValue(), 2);
    EXPECT_EQ(c->getLateralForceYValue(), 3);
    EXPECT_EQ(c->getRotationForceValue(), 4);
    EXPECT_EQ(c->getTiltingValue(), 5);
    EXPECT_EQ(c->getTiltingAngleValue(), 6);
    // A load page setup without any parts is allowed and hands the null back.
    const TInitLoadPage init(nullptr, nullptr, nullptr);
    EXPECT_EQ(init.getMaterialInit(), nullptr);
}

} // namespace
} // namespace lamivex
