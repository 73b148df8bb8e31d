#include "pages/calculation/ScratchSideFields.h"

#include "pages/calculation/FieldInput.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace lamivex;

TEST(ScratchSideFields, SizedBesideTheRegionAndNamedBesideTheProject)
{
    const struct {
        double a, x1, x2;
        TScratchSideRange left, right;
    } cases[] = {{2, -5, 5, {-10, -5}, {5, 10}},
                 {2, -20, 5, {-40, -20}, {5, 10}}, // a reversed left range doubles its end
                 {2, -5, 20, {-10, -5}, {20, 40}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x1);
        TQVField field;
        field.init({c.x1, c.x2, -1, 1, 0, 2, 11, 11, 5});
        TScratchSideFields sides;
        ASSERT_TRUE(sides.prepare(c.a, field, 3));
        const TRegionInputs l = sides.left().getRangeValues();
        const TRegionInputs r = sides.right().getRangeValues();
        EXPECT_EQ(std::make_tuple(l.x1, l.x2, l.xn, l.yn, l.zn),
                  std::make_tuple(c.left.x1, c.left.x2, 100, 1, 1));
        EXPECT_EQ(std::make_tuple(r.x1, r.x2, r.xn), std::make_tuple(c.right.x1, c.right.x2, 100));
        EXPECT_FALSE(sides.leftCalculated());
        EXPECT_FALSE(sides.rightCalculated());
    }
    // Storage for too many steps is refused before anything is sized.
    TQVField field;
    field.init({-5, 5, 0, 0, 0, 2, 11, 1, 5});
    TScratchSideFields sides;
    EXPECT_FALSE(sides.prepare(2, field, 1 << 30));
    EXPECT_EQ(sides.left().getRangeValues().x1, 0);

    EXPECT_EQ(scratchLeftFileName("/data/proj.qvp"), "/data/proj_sl.qvp");
    EXPECT_EQ(scratchRightFileName("/data/proj.qvp"), "/data/proj_sr.qvp");
    EXPECT_EQ(scratchLeftFileName("proj"), "proj_sl");
}
