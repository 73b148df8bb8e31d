/*
 * Drives the scene model and checks its nodes, callbacks and playback afterwards. Moves, turns and
 * zooms change position, rotation and scale of named nodes, while frames and playback ticks report
 * the field step to draw through onShowStep. Frames and field steps run in opposite directions:
 * frame 0 is the last step. The last step, and for playback the flags, plane and grid counts, are
 * set before stepping starts. Mouse drags and typed edits pass through free functions that return
 * a three-number view vector.
 */
#include "viewers/scene3d/SceneModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace lamivex {
namespace {

using M = TSceneModel;

TEST(DoralinSceneModel, OperationsMoveTheSceneAxesTheFieldIsDrawnOn)
{
    struct Case {
        const char* what;
        std::function<void(M&)> op;
        const char* node;
        char kind; // p position, r rotation, s scale
        std::array<double, 3> expected;
    };
    // The field's y is drawn along scene Z and its z along scene Y, so zoomY must change the third
    // number and zoomZ the second. A new scene has scale 0.1 on each axis, which is why zoomY(2)
    // gives 0.2. All three numbers are compared, so a change on a wrong axis fails too.
    const Case cases[] = {
        {"moveX subtracts", [](M& m) { m.moveX(2); }, M::kScene, 'p', {-2, 0, 0}},
        {"moveY", [](M& m) { m.moveY(2); }, M::kScene, 'p', {0, -2, 0}},
        {"rotateZ adds",
         [](M& m) {
             m.rotateZ(30);
             m.rotateZ(15);
         },
         M::kScene,
         'r',
         {0, 0, 45}},
        {"zoomY scales Z", [](M& m) { m.zoomY(2); }, M::kScene, 's', {0.1, 0.1, 0.2}},
        {"zoomZ scales Y", [](M& m) { m.zoomZ(3); }, M::kScene, 's', {0.1, 0.3, 0.1}},
        {"setZoomAll", [](M& m) { m.setZoomAll(0.5); }, M::kScene, 's', {0.5, 0.5, 0.5}},
        {"moveCounterPartY moves Z", [](M& m) { m.moveCounterPartY(4); }, M::kCounterPart, 'p', {0, 0, 4}},
        {"moveCounterPartZ moves Y", [](M& m) { m.moveCounterPartZ(4); }, M::kCounterPart, 'p', {0, 4, 0}},
        {"setCounterPartY sets Z", [](M& m) { m.setCounterPartY(7); }, M::kCounterPart, 'p', {0, 0, 7}},
        {"movePinY moves Z", [](M& m) { m.movePinY(1); }, M::kPin, 'p', {0, 0, 1}},
        {"setPinY is not swapped", [](M& m) { m.setPinY(5); }, M::kPin, 'p', {0, 5, 0}},
        {"setPinZ is not swapped", [](M& m) { m.setPinZ(6); }, M::kPin, 'p', {0, 0, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M m;
        c.op(m);
        const TSceneNode& n = m.node(c.node);
        const auto& got = c.kind == 'p' ? n.position : (c.kind == 'r' ? n.rotation : n.scale);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-12) << i;
    }
}

TEST(DoralinSceneModel, TransparencyVisibilityAndSteps)
{
    M m;
    // The argument acts as a percentage of opacity: 50 gives 0.5 and 100 gives 1.
    // changeFieldTransparency multiplies the current value, so two calls with 0.5 lead to 0.25.
    m.setFieldTransparency(50);
    EXPECT_DOUBLE_EQ(m.node(M::kFieldXY).opacity, 0.5);
    m.setFieldTransparency(100);
    m.changeFieldTransparency(0.5);
    m.changeFieldTransparency(0.5);
    for (const char* n : {M::kFieldXY, M::kFieldXZ, M::kFieldYZ})
        EXPECT_DOUBLE_EQ(m.node(n).opacity, 0.25) << n;
    m.showFieldXZ(false);
    EXPECT_FALSE(m.node(M::kFieldXZ).visible);

    // Operations 38, 40 and 41 change nothing.
    int changes = 0;
    m.onChanged = [&] { ++changes; };
    m.showCounterPartYZ(false);
    m.showSampleXZ(false);
    m.showSampleYZ(false);
    EXPECT_EQ(changes, 0);

    std::vector<int> shown;
    m.onShowStep = [&](int s) { shown.push_back(s); };
    m.setLastStep(3);
    m.setFrame(0);
    EXPECT_EQ(m.aniStep(), 3) << "frame 0 is field step N";
    m.framePrev();
    EXPECT_EQ(m.aniStep(), 3) << "nothing beyond N";
    m.frameNext();
    m.frameNext();
    m.frameNext();
    EXPECT_EQ(m.aniStep(), 0);
    m.frameNext();
    EXPECT_EQ(m.aniStep(), 0) << "nothing below 0";
    // The blocked framePrev and the last frameNext add nothing to the list, and neither does
    // setLastStep.
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));

    // Every frame n shows field step N - n, the last frame included; frames
    // outside 0 ... N show the nearest end.
    for (const auto& [frame, step] :
         std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {3, 0}, {7, 0}, {-2, 3}}) {
        // setFrame reports even when the step stays the same: frame 7 follows frame 3, and both
        // show step 0.
        shown.clear();
        m.setFrame(frame);
        EXPECT_EQ(m.aniStep(), step) << "frame " << frame;
        EXPECT_EQ(shown, std::vector<int>{step}) << "frame " << frame;
    }
    m.selectFieldValue(10);
    EXPECT_EQ(m.selectedValueIndex(), 9);
    m.setText("<b>x</b>");
    EXPECT_EQ(m.headline(), "<b>x</b>");
    EXPECT_EQ(m.getOwnerComponent(), &m);
}

TEST(DoralinPlayback, StepsOnTheTimerForwardEndlessAndTheCubeSweep)
{
    struct Case {
        const char* what;
        bool endless, cube, tomography;
        TTomoPlane plane;
        int ticks;
        std::vector<int> shown;
        bool playing;
        TTomoPlane planeAfter;
    };
    // With last step 5, plain playback reports 4 first, and the endless kind goes from 0 back to
    // 4. A plane sweep starts at 1, climbs to the point count of the axis across the plane and
    // returns to 0; then playback stops and the next plane is selected, XZ to XY to YZ to XZ.
    const Case cases[] = {
        {"forward", false, false, false, TTomoPlane::None, 9, {4, 3, 2, 1, 0}, false, TTomoPlane::None},
        {"endless wraps to N",
         true,
         false,
         false,
         TTomoPlane::None,
         7,
         {4, 3, 2, 1, 0, 4, 3},
         true,
         TTomoPlane::None},
        {"cube without a plane counts up",
         false,
         true,
         true,
         TTomoPlane::None,
         9,
         {1, 2, 3, 4, 5},
         false,
         TTomoPlane::None},
        {"xz sweep over 3 y points",
         false,
         true,
         true,
         TTomoPlane::XZ,
         9,
         {1, 2, 3, 2, 1, 0},
         false,
         TTomoPlane::XY},
        {"xy sweep", false, true, true, TTomoPlane::XY, 20, {1, 2, 1, 0}, false, TTomoPlane::YZ},
        {"yz sweep", false, true, true, TTomoPlane::YZ, 20, {1, 2, 3, 4, 3, 2, 1, 0}, false, TTomoPlane::XZ},
    };
    for (const Case& c : cases) {
        M m;
        std::vector<int> shown;
        m.onShowStep = [&](int s) { shown.push_back(s); };
        m.setLastStep(5);
        m.endless = c.endless;
        m.cubeField = c.cube;
        m.tomoPlane = c.plane;
        // Point counts for x, y and z: the YZ sweep peaks at 4, XZ at 3 and XY at 2.
        m.gridCounts = {4, 3, 2};
        m.play(c.tomography);
        for (int i = 0; i < c.ticks && m.playing(); ++i)
            m.playbackTick();
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(m.playing(), c.playing) << c.what;
        EXPECT_EQ(m.tomoPlane, c.planeAfter) << c.what;
    }
}

TEST(DoralinPlayback, DragWheelAndEditsChangeTheViewVector)
{
    using V = std::array<double, 3>;
    const V v{1, 2, 3};
    struct Case {
        const char* what;
        TViewMode mode;
        TDragButton button;
        double dx, dy;
        V expected;
    };
    // Moving shifts by 0.1 per pixel, so 10 pixels add 1. Rotating subtracts one unit per pixel:
    // dy = 7 takes X from 1 to -6, and dx = 5 lowers Z with the left button and Y with the right.
    // The zoom drags multiply by 1.1 or 0.9 depending on direction, so 3 becomes 2.7.
    const Case cases[] = {
        {"move 10 px right", TViewMode::Move, TDragButton::Left, 10, 0, {2, 2, 3}},
        {"move down, left button: Y", TViewMode::Move, TDragButton::Left, 0, 20, {1, 4, 3}},
        {"move down, right button: Z", TViewMode::Move, TDragButton::Right, 0, 20, {1, 2, 5}},
        {"rotate, left button", TViewMode::Rotate, TDragButton::Left, 5, 7, {-6, 2, -2}},
        {"rotate, right button", TViewMode::Rotate, TDragButton::Right, 5, 7, {-6, -3, 3}},
        {"zoom up", TViewMode::Zoom, TDragButton::Left, 3, 0, {1.1, 2, 3}},
        {"zoom down, right button", TViewMode::Zoom, TDragButton::Right, 0, -3, {1, 2, 2.7}},
        {"zoom ignores a move under half a pixel", TViewMode::Zoom, TDragButton::Left, 0.4, 0.4, {1, 2, 3}},
        {"middle button", TViewMode::Move, TDragButton::Middle, 10, 10, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        const V r = dragViewVector(c.mode, c.button, v, c.dx, c.dy);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(r[i], c.expected[i], 1e-12) << c.what << " axis " << i;
    }
    // 0.105 * 0.9 = 0.0945 would fall below the limit, so X and Y stop at exactly 0.1. The left
    // button leaves Z alone, which keeps 0.105.
    V small{0.105, 0.105, 0.105};
    for (int i = 0; i < 5; ++i)
        small = dragViewVector(TViewMode::Zoom, TDragButton::Left, small, -4, -4);
    EXPECT_EQ(small, (V{0.1, 0.1, 0.105})) << "zoom never below 0.1";

    M m;
    m.applyViewVector(TViewMode::Zoom, {1, 1, 1});
    m.scaleView(1.1);
    EXPECT_NEAR(m.viewVector(TViewMode::Zoom)[1], 1.1, 1e-12) << "the wheel";
    m.applyViewVector(TViewMode::Move, {1, 2, 3});
    EXPECT_EQ(m.node(M::kScene).position, (V{1, 2, 3}));

    // Edits are read all three before any is applied: X, Y from the third, Z from the second.
    EXPECT_EQ(readViewEdits("1,5", "2", "3.5"), (std::optional<V>{V{1.5, 3.5, 2}}));
    // One unreadable entry rejects all three, so the caller gets no half-filled vector. A comma
    // counts as a decimal sign, as "1,5" shows.
    EXPECT_FALSE(readViewEdits("1", "x", "3").has_value());
}

} // namespace
} // namespace lamivex
