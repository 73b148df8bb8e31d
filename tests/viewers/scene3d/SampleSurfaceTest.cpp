/*
 * Builds a field whose component 16 differs by x and step, then checks the full and half surfaces
 * that buildSampleSurfaces makes from it: their extent, their pattern and how they follow the
 * field's top layer.
 */
#include "viewers/scene3d/SampleSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

TEST(DoralinSampleSurface, TwiceTheFieldPatternedAndDisplacedByTheSurface)
{
    TQVField f;
    f.init(makeRegionInputs(-1, 1, 0, 2, 0, 4, 5, 3, 2));
    ASSERT_EQ(f.initField(1), 0);
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 3; ++y)
            for (int s = 0; s <= 1; ++s) {
                f.setValue(x, y, 1, s, 16, 0.1 * x + s); // surface sink, larger in step 1
                f.setValue(x, y, 2, s, 16, 9);           // below the surface: not used
            }
    f.FindMinMaxForRangeArray();

    // The expected results are the same for both values of the flag.
    for (bool threeSided : {false, true}) {
        const TSampleSurfaces s = buildSampleSurfaces(f, f, threeSided);
        ASSERT_TRUE(s.full && s.half);
        const TRegionInputs full = s.full->getRangeValues(), half = s.half->getRangeValues();
        EXPECT_DOUBLE_EQ(full.x1, -2);
        EXPECT_DOUBLE_EQ(full.x2, 2);
        EXPECT_DOUBLE_EQ(full.y1, -4);
        EXPECT_DOUBLE_EQ(full.y2, 4);
        EXPECT_DOUBLE_EQ(half.y1, 0);
        EXPECT_EQ(full.zn, 1);
        EXPECT_EQ(full.xn, 5);
        EXPECT_EQ(s.full->getCalculatedAniLength(), 1);
        for (int x = 1; x <= 5; ++x) {
            // getXValue and getYValue count from 0, getValueFromRangeArray from 1.
            const double X = s.full->getXValue(x - 1), Y = s.full->getYValue(0);
            EXPECT_NEAR(s.full->getValueFromRangeArray(x, 1, 1, 0, 2), X + Y, 1e-12);
            EXPECT_NEAR(s.full->getValueFromRangeArray(x, 1, 1, 0, 13), -std::hypot(X, Y), 1e-12);
            // Outside the field the surface takes the field's edge.
            const double inside = 0.1 * (1 + 2 * (std::clamp(X, -1.0, 1.0) + 1));
            // Component 16 was 0.1 * index + step with points 0.5 apart, so X = -2 is clamped to
            // -1 and gives 0.1 + 1 = 1.1, while X = 2 gives 0.5 + 1 = 1.5.
            EXPECT_NEAR(s.full->getValueFromRangeArray(x, 1, 1, 1, 16), inside + 1, 1e-9) << X;
            EXPECT_EQ(s.half->getValueFromRangeArray(x, 2, 1, 0, 10), 0.0);
        }
    }
}

} // namespace
} // namespace lamivex
