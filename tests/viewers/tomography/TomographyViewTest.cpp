/*
 * Checks the helpers that work beside the view: camera presets, frame stepping and its timer
 * interval, rotating captions, generated shader text, demo steps and number ranges. Plain values
 * go in and the results are compared, so no test relies on another. The shader text test changes
 * the process locale for one call and then puts it back.
 */
#include "viewers/tomography/TomographyView.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <set>

namespace lamivex {
namespace {

TEST(CameraPresets, PositionsAtTheStandardDistance)
{
    const Vec3 expected[] = {{0, 0, -45},      {0, 0, 45},  {0.00001, -45, 0},
                             {0.00001, 45, 0}, {-45, 0, 0}, {45, 0, 0}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(cameraPresetPosition(i, 45), expected[i])
            << cameraPresetNames()[static_cast<std::size_t>(i)];
    // An index outside 0 to 5 falls back to preset 0, here with distance 10.
    EXPECT_EQ(cameraPresetPosition(-1, 10), (Vec3{0, 0, -10}));
    EXPECT_EQ(cameraPresetPosition(6, 10), (Vec3{0, 0, -10}));
}

TEST(FramePlay, EveryStepIsShownAndTheIntervalIsUsable)
{
    FramePlayer player(5);
    std::vector<int> shown;
    // A negative frame ends the loop. The last step itself is shown too, so a player built with 5
    // shows six frames.
    for (int frame = 0; frame >= 0; frame = player.nextAfter(frame))
        shown.push_back(frame);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(FramePlayer(0).nextAfter(0), -1);
    EXPECT_EQ(FramePlayer(-3).lastStep(), 0);

    struct Case {
        double frameTime;
        int interval;
    };
    // The intervals match twice the frame time, rounded half to even and then raised to at least
    // 1: 1.25 gives 2.5 and so 2, 1.75 gives 3.5 and so 4, 0.25 gives 0.5 and so 1.
    for (const Case c :
         {Case{100, 200}, Case{0.25, 1}, Case{0, 1}, Case{-400, 1}, Case{1.25, 2}, Case{1.75, 4}})
        EXPECT_EQ(frameTimerInterval(c.frameTime), c.interval) << c.frameTime;
}

TEST(CaptionRotation, TwentyOneEntriesOfNineSentencesRotate)
{
    CaptionRotation captions;
    ASSERT_EQ(captions.count(), 21);
    const auto& t = captions.texts();
    // The last entry is left out because it extends another sentence and would count as a tenth
    // text.
    std::set<std::string> distinct(t.begin(), t.end() - 1);
    EXPECT_EQ(distinct.size(), 9u);
    EXPECT_EQ(t[2], t[5]);
    EXPECT_EQ(t[7], t[10]);
    EXPECT_EQ(t[20].rfind(t[19], 0), 0u); // the last entry starts with sentence I
    EXPECT_GT(t[20].size(), t[19].size());
    const std::string first = t[0];
    for (int i = 1; i <= 21; ++i) {
        const std::string shown = captions.next();
        if (i == 1) {
            EXPECT_EQ(shown, first);
        }
    }
    EXPECT_EQ(captions.next(), first); // the 22nd press shows entry 1 again
}

TEST(VertexFunctions, IdentityAndWobbleTextsWithAPointWhateverTheLocale)
{
    EXPECT_EQ(identityVertexFunction(),
              "vec4 VertexUserFunc(vec4 mvpPosition, inout vec4 returnPos, float time){\r\n"
              "  return mvpPosition;\r\n}\r\n");
    // setlocale returns a pointer that a later call may overwrite, so the old name is copied
    // before the locale changes.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string w3 = wobbleVertexFunction(2, 0.5);
    std::setlocale(LC_NUMERIC, saved.c_str());

    const std::string head = "vec4 VertexUserFunc(vec4 mvpPosition, inout vec4 returnPos, float time){\r\n";
    const std::string y = "    mvpPosition.y = WATER_WOBBLE_Y(mvpPosition.xyz, time, intensity).y;\r\n";
    const std::string x = "    mvpPosition.x = WATER_WOBBLE_X(mvpPosition.xyz, time, intensity).x;\r\n";
    const std::string tail = "    return mvpPosition;\r\n}\r\n";
    // The noise code stands before the function head, so the exact comparison starts at the head.
    // The assertion keeps substr from being called with npos, which would throw.
    const std::size_t at = w3.find(head);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(w3.find("float WATER_NOISE(vec2 st){"), std::string::npos);
    EXPECT_LT(w3.find("WATER_HASH2"), at); // the noise library comes first
    EXPECT_EQ(w3.substr(at), head + "    float intensity = 0.5;\r\n" + y + x + tail);
    EXPECT_EQ(wobbleVertexFunction(0, 2).substr(wobbleVertexFunction(0, 2).find(head)),
              head + "    float intensity = 2.0;\r\n" + y + tail);
    EXPECT_EQ(wobbleVertexFunction(1, 1e9).substr(wobbleVertexFunction(1, 1e9).find(head)),
              head + "    float intensity = 100.0;\r\n" + x + tail); // bounded by the box
    EXPECT_EQ(wobbleVertexFunction(-1, 1), "");
    EXPECT_EQ(wobbleVertexFunction(3, 1), "");
    EXPECT_EQ(shaderNumberText(12.25), "12.25");
    EXPECT_EQ(shaderNumberText(std::nan("")), "0.0");
}

TEST(DemoSequences, StepValues)
{
    const DemoStep c0 = cutDemoStep(0);
    EXPECT_EQ(c0.cutTo, 0);
    EXPECT_EQ(c0.cutFrom, 0);
    // In these samples cutTo is a quarter of the step, 29 / 4 = 7.25 and 60 / 4 = 15, while
    // cutFrom is still 0 at step 29 and has reached 3 at step 60.
    const DemoStep c29 = cutDemoStep(29);
    EXPECT_DOUBLE_EQ(c29.cutTo, 7.25);
    EXPECT_EQ(c29.cutFrom, 0);
    const DemoStep c60 = cutDemoStep(60);
    EXPECT_DOUBLE_EQ(c60.cutTo, 15);
    EXPECT_DOUBLE_EQ(c60.cutFrom, 3);
    EXPECT_DOUBLE_EQ(c60.details, 0.7);
    EXPECT_DOUBLE_EQ(c60.rayStop, 0.98);
    const DemoStep f60 = fadeDemoStep(60);
    EXPECT_FALSE(f60.setsCut);
    EXPECT_DOUBLE_EQ(f60.details, 0.25);
    EXPECT_DOUBLE_EQ(f60.transparency, 1 - 0.66);
}

TEST(NumberRanges, ClampAndNaN)
{
    using namespace tomography_ranges;
    EXPECT_EQ(kStdDistance.clamp(500), 400);
    EXPECT_EQ(kIntensity01.clamp(-1), 0);
    // NaN compares false with both bounds; the percent range turns it into 0.
    EXPECT_EQ(kPercent.clamp(std::nan("")), 0);
    EXPECT_EQ(kLimitPercent.defaultValue, 100);
}

} // namespace
} // namespace lamivex
