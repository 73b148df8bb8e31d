/*
 * Drives the animation player by hand, with tick() in place of a clock, and compares the frames,
 * intervals and button pictures it gives. Frames count from 1 and the step counts the other way:
 * step() is the size less the frame, so of 4 frames the first is step 3 and the last is step 0.
 * The last test leaves the player and takes the panel's display settings through an ini file and
 * back.
 */
#include "views/animation/AnimationPlayer.h"

#include "AnimationTestSupport.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

struct Player {
    explicit Player(int size)
    {
        p.initList(size);
        // The handler keeps the address of this Player, so a Player must not be copied or moved.
        p.setStepShownHandler([this] { ++shown; });
    }
    std::vector<int> ticks(int n)
    {
        std::vector<int> frames;
        for (int i = 0; i < n; ++i) {
            p.tick();
            // The frame is taken after the tick, so the frame shown before the first tick is not
            // in the list.
            frames.push_back(p.frame());
        }
        return frames;
    }
    TAnimationPlayer p;
    int shown = 0;
};

TEST(AnimationPlayer, PlayTable)
{
    struct Case {
        const char* name;
        bool backward;
        bool endless;
        bool changeDirection;
        std::vector<int> frames;
        bool playingAfter;
    };
    // From frame 1 of 3 a plain forward run ticks to 2, 3 and back to 1, where it stops. The
    // change of direction dwells one tick at either end, which gives 2, 3, 3, 2, 1, 1, 2.
    const Case cases[] = {
        {"forward stops at the end and shows frame 1", false, false, false, {2, 3, 1}, false},
        {"backward stops at frame 1 and shows the last", true, false, false, {3}, false},
        {"forward endless wraps", false, true, false, {2, 3, 1, 2}, true},
        {"backward endless wraps", true, true, false, {3, 2, 1, 3}, true},
        {"change of direction dwells on the last frame", false, false, true, {2, 3, 3, 2, 1, 1, 2}, true},
    };
    for (const auto& c : cases) {
        Player t(3);
        EXPECT_EQ(t.p.frame(), 1);
        if (c.backward)
            t.p.setFrame(1);
        if (c.endless)
            t.p.endlessClick();
        t.p.setChangeDirection(c.changeDirection);
        if (c.backward)
            t.p.backwardClick();
        else
            t.p.forwardClick();
        EXPECT_TRUE(t.p.isPlaying()) << c.name;
        EXPECT_EQ(t.ticks(static_cast<int>(c.frames.size())), c.frames) << c.name;
        EXPECT_EQ(t.p.isPlaying(), c.playingAfter) << c.name;
        EXPECT_EQ(t.p.step(), t.p.size() - t.p.frame()) << c.name;
    }
}

TEST(AnimationPlayer, ButtonsStopAndExclusion)
{
    Player t(3);
    t.p.forwardClick();
    EXPECT_EQ(t.p.forwardPicture(), TPlayerPicture::pausen);
    EXPECT_EQ(t.p.stopPicture(), TPlayerPicture::stopn);
    t.p.forwardClick(); // pause
    EXPECT_FALSE(t.p.isPlaying());
    EXPECT_EQ(t.p.forwardPicture(), TPlayerPicture::forwardn);
    EXPECT_EQ(t.p.stopPicture(), TPlayerPicture::stopi);

    t.p.backwardClick();
    t.ticks(1);
    t.p.stopClick(); // backward: the last frame
    EXPECT_EQ(t.p.frame(), 3);
    EXPECT_FALSE(t.p.isPlaying());
    t.p.forwardClick();
    t.p.stopClick(); // forward: frame 1
    EXPECT_EQ(t.p.frame(), 1);

    t.p.setChangeDirection(true);
    // Endless play and change of direction exclude each other: the one switched on last stays.
    t.p.endlessClick();
    EXPECT_TRUE(t.p.isEndless());
    EXPECT_FALSE(t.p.isChangeDirection());
    EXPECT_EQ(t.p.endlessPicture(), TPlayerPicture::endlessactiven);
    t.p.setChangeDirection(true);
    EXPECT_FALSE(t.p.isEndless());
    EXPECT_EQ(t.p.endlessPicture(), TPlayerPicture::endlessinactiven);
}

TEST(AnimationPlayer, FramesIntervalsAndOneStep)
{
    TAnimationPlayer p;
    EXPECT_EQ(p.interval(), 2000);
    p.setSpeedPosition(0);
    EXPECT_EQ(p.interval(), 510);
    p.setSpeedPosition(20);
    EXPECT_EQ(p.interval(), 10);
    // The interval falls by 25 per speed position: 510 - 5 * 25 = 385 and 510 - 20 * 25 = 10.
    EXPECT_EQ(aniIntervalForSpeed(5), 385);

    EXPECT_EQ(p.frameMaximum(), 100);
    p.initList(1);
    EXPECT_FALSE(p.playerEnabled());
    EXPECT_EQ(p.frameMaximum(), 1);
    p.initList(4);
    EXPECT_TRUE(p.playerEnabled());
    p.setFrame(0);
    EXPECT_EQ(p.frame(), 1);
    EXPECT_EQ(p.step(), 3);
    p.setFrame(9);
    EXPECT_EQ(p.frame(), 4);
    EXPECT_EQ(p.step(), 0);
    // setFrame pulls a number out of range to the nearest end, 9 to 4 here; frameEdited refuses it
    // and leaves the frame alone.
    EXPECT_FALSE(p.frameEdited(5));
    EXPECT_EQ(p.frame(), 4);
    EXPECT_TRUE(p.frameEdited(2));
    EXPECT_EQ(p.step(), 2);
}

TEST(AniPanelDisplay, SectionAndScaleTexts)
{
    auto empty = test::iniFromText("");
    EXPECT_EQ(readAniPanelDisplay(*empty), TAniPanelDisplay{});

    TAniPanelDisplay d;
    d.show2D = false;
    d.show3DTwoSide = true;
    d.show3DThreeSide = true;
    d.changeDirection = true;
    d.scaleX = "2,5";
    auto ini = test::iniFromText("");
    writeAniPanelDisplay(*ini, d);
    ini->setActiveSection("anipanel");
    EXPECT_TRUE(ini->readBooleanValue("show3DThreeSide", false));
    TAniPanelDisplay back = readAniPanelDisplay(*ini);
    EXPECT_FALSE(back.show3DThreeSide); // written, never read
    // Set by hand so that == can compare the remaining fields.
    back.show3DThreeSide = true;
    EXPECT_EQ(back, d);

    EXPECT_DOUBLE_EQ(scaleFactorOfText("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(scaleFactorOfText("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(scaleFactorOfText("abc"), 1);
    EXPECT_DOUBLE_EQ(scaleFactorOfText(""), 1);
}

} // namespace
} // namespace lamivex
