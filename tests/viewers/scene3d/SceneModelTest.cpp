#include "viewers/scene3d/SceneModel.h"

#include <gtest/gtest.h>

#include <functional>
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
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
    m.selectFieldValue(10);
    EXPECT_EQ(m.selectedValueIndex(), 9);
    m.setText("<b>x</b>");
    EXPECT_EQ(m.headline(), "<b>x</b>");
    EXPECT_EQ(m.getOwnerComponent(), &m);
}

} // namespace
} // namespace lamivex
