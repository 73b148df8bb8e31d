#include "views/results/FrameSelector.h"

#include <gtest/gtest.h>

using namespace lamivex;

TEST(FrameSelector, FrameCountSelectsFrameOneAndEnablesOnlySeveralFrames)
{
    struct Case {
        int count;
        const char* caption;
        bool enabled;
    };
    for (const Case& c : {Case{1, "of 1", false}, Case{12, "of 12", true}, Case{0, "of 1", false}}) {
        TAniFrameSelectLogic s;
        s.frameEntered(5);
        s.setFrameCount(c.count);
        EXPECT_EQ(s.getSelectedFrame(), 1) << c.count;
        EXPECT_EQ(s.getCountCaption(), c.caption);
        EXPECT_EQ(s.isEnabled(), c.enabled);
    }
}

TEST(FrameSelector, TellsTheOwnerOfEveryChangedFrameInRangeOnly)
{
    TAniFrameSelectLogic s;
    int calls = 0;
    s.setChangeProc([&] { ++calls; });
    s.setFrameCount(12);
    EXPECT_EQ(calls, 0); // already frame 1
    s.frameEntered(13);
    s.frameEntered(0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(s.getSelectedFrame(), 1);
    s.frameEntered(12);
    EXPECT_EQ(calls, 1);
    s.setFrameCount(3); // back to frame 1 is a change
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(s.getSelectedFrame(), 1);
}
