/*
 * Checks the figures taken from a displacement field for display, and how a step is mapped to an
 * animation item. A small field with a linear x displacement makes the extremes and the centre
 * value known in advance; updateInformation reads it, and the getters and a counting callback show
 * what was stored.
 */
#include "modules/residual/LfuResultDetails.h"

#include "data/fields/QVField.h"

#include <gtest/gtest.h>

using namespace lamivex;

namespace {

// x displacement u(x) = aCentre + 1e-3 x on a 5 x 5 x 3 grid around the origin.
std::unique_ptr<TQVField> displacementField(double aCentre)
{
    auto f = std::make_unique<TQVField>();
    f->setXSettings(-2, 2, 5);
    f->setYSettings(-2, 2, 5);
    f->setZSettings(0, 2, 3);
    EXPECT_EQ(f->initField(0), 0);
    // Indices start at 1, so index 3 lies at x = 0 and x - 3 runs from -2 to 2 like the
    // coordinate.
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            for (int z = 1; z <= 3; ++z)
                f->setValue(x, y, z, 0, kDisplacementXComponent, aCentre + 1e-3 * (x - 3));
    return f;
}

TEST(LfuResultDetails, FiguresOfTheShownField)
{
    TLfuResultDetailComponentLogic logic;
    EXPECT_EQ(logic.getContactRadius(), 1234);
    EXPECT_EQ(logic.getCenterXDisplacement(), 1);
    EXPECT_EQ(logic.getMeasuredXDisplacement(), -1);
    int updates = 0;
    logic.setUpdatePage([&] { ++updates; });

    auto field = displacementField(0.01);
    logic.updateInformation(*field, 0, 3.5, 0.1, 0.002, 0.25);
    // The extremes are 0.01 + 1e-3 * 2 and 0.01 - 1e-3 * 2.
    EXPECT_NEAR(logic.getMaxXDisplacement(), 0.012, 1e-12);
    EXPECT_NEAR(logic.getMinXDisplacement(), 0.008, 1e-12);
    EXPECT_NEAR(logic.getCenterXDisplacement(), 0.01, 1e-12);
    EXPECT_EQ(logic.getMeasuredXDisplacement(), 0.25);
    EXPECT_EQ(logic.getContactRadius(), 3.5);
    EXPECT_EQ(logic.getLateralForce(), 0.002);
    EXPECT_EQ(updates, 1);

    // a centre value below 1e-9, negative ones included, is stored as 0
    auto negative = displacementField(-0.5);
    logic.updateInformation(*negative, 0, 3.5, 0.1, 0.002, 0.25);
    EXPECT_EQ(logic.getCenterXDisplacement(), 0);
    EXPECT_NEAR(logic.getMinXDisplacement(), -0.502, 1e-12);
}

TEST(LfuResultDetails, AnimationItemOfAStep)
{
    // Items run against the steps: count - 1 - step, so step 0 of 5 gives 4. A step out of range
    // or an empty list gives -1.
    EXPECT_EQ(animationItemOfStep(5, 0), 4);
    EXPECT_EQ(animationItemOfStep(5, 4), 0);
    EXPECT_EQ(animationItemOfStep(5, 5), -1);
    EXPECT_EQ(animationItemOfStep(5, -1), -1);
    EXPECT_EQ(animationItemOfStep(0, 0), -1);
}

} // namespace
