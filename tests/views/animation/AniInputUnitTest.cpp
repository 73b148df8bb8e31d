/*
 * Checks that one parameter page is reached through several getters and interfaces, and what
 * cancelling does to a page and its environment. The first test works on state behind free
 * functions, so it creates the unit, compares the pointers handed out and releases the unit again
 * before the local counter captured by the callback goes out of scope.
 */
#include "AnimationTestSupport.h"

#include "persistence/QVProject.h"
#include "views/animation/AniInputUnit.h"

#include <gtest/gtest.h>

using namespace lamivex;
using namespace lamivex::test;

TEST(AniInputUnit, OnePageForEveryRoad)
{
    auto page = std::make_shared<TAnimateParamLogic>();
    int shown = 0;
    createAniInputUnit(page, [&shown] { ++shown; });
    EXPECT_EQ(getAniInputUnitPage(), page);
    EXPECT_EQ(getActiveAniInputPageLogic(), getStandardAniInputPageLogic());
    // The flow control, the field plot and the project writer reach the same page.
    EXPECT_EQ(getStandardAniInputPage().get(), static_cast<IAnimationInputPage*>(page.get()));
    EXPECT_EQ(getActiveAniInputPage().get(), static_cast<IAnimationInputPage*>(page.get()));
    EXPECT_EQ(&getActiveAniInput(), static_cast<IAniInput*>(page.get()));
    ASSERT_TRUE(getAnimationInputPages().animationInputPage);
    EXPECT_EQ(getAnimationInputPages().animationInputPage(), static_cast<IQVInputSaver*>(page.get()));
    EXPECT_TRUE(getStandardAniInputPage()->getLoadPage() != nullptr);
    EXPECT_FALSE(createNullCalcStressCache()->isCached());
    releaseAniInputUnit();
    // The local pointer still owns the page, so the address comparison below is made against a
    // living object.
    EXPECT_EQ(getAniInputUnitPage(), nullptr);
    EXPECT_NE(&getActiveAniInput(), static_cast<IAniInput*>(page.get()));
    EXPECT_FALSE(getAnimationInputPages().animationInputPage);
}

TEST(AniInputUnit, CancelHandsTheLoadPageItsButtonsBack)
{
    struct Env : IAnimationEnvironment {
        int enabled = 0;
        void enableLoadPageButtons() override { ++enabled; }
    };
    auto env = std::make_shared<Env>();
    TAnimationFixture f(true);
    f.logic.setEnvironment(env);
    f.logic.openTembrikPage();
    ASSERT_TRUE(f.logic.timer().enabled());
    // Opening the page left the timer running; cancel must stop it and call the environment
    // exactly once.
    f.logic.cancel();
    EXPECT_EQ(env->enabled, 1);
    EXPECT_FALSE(f.logic.timer().enabled());
}
