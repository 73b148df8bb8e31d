// The animation input of a module without an animation input page.

#include "modules/strelvo/NullAnimationInput.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(StrelvoNullAnimationInput, TellsThatNothingIsLoadedAndTheTopographyIsDone)
{
    TNullAnimationInput input;
    EXPECT_TRUE(input.noScratchCurveLoaded());
    EXPECT_TRUE(input.noPostScanLoaded());
    EXPECT_TRUE(input.topoAniAlreadyCalculated());
    EXPECT_FALSE(input.aniWithTopoGraphy());
    EXPECT_EQ(input.getTopoGraphy(), nullptr);
    EXPECT_DOUBLE_EQ(input.getScratchStart(), 0.0);
    EXPECT_EQ(input.getXTopoFromEditText(), "0");
    EXPECT_EQ(input.getLoadPage()->getClassName(), "TNullLoadPage");
    EXPECT_NE(input.getLoadPage(), input.getLoadPage());
}

} // namespace
} // namespace lamivex
