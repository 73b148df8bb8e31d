/*
 * Checks the persistence layer's small value types: angle conversion, a resizable item list,
 * roughness profiles, fit data with its numbered slots, and a fixed-length result array. The tests
 * share no state, so their order does not matter. Besides plain values they pin down what happens
 * at the limits, where some types throw, some clamp and others return null.
 */
#include "persistence/ProjectDataValues.h"
#include "persistence/DisplayData.h"
#include "persistence/EmodFitData.h"
#include "persistence/LoadPageOptionsData.h"

#include <gtest/gtest.h>

#include <numbers>

namespace lamivex {
namespace {

TEST(TiltingAngle, InternalFormIsThreeHalfPi)
{
    EXPECT_DOUBLE_EQ(3 * std::numbers::pi / 2, tiltingAngleFromDegree(0));
    EXPECT_DOUBLE_EQ(4.71238898038469, tiltingAngleFromDegree(0));
    EXPECT_DOUBLE_EQ(0, tiltingAngleToDegree(3 * std::numbers::pi / 2));
    // The internal angle is 3π/2 plus the degrees in radians, so 90 degrees gives 3π/2 + π/2 = 2π.
    EXPECT_DOUBLE_EQ(2 * std::numbers::pi, tiltingAngleFromDegree(90));
    EXPECT_NEAR(-30, tiltingAngleToDegree(tiltingAngleFromDegree(-30)), 1e-12);
}

TEST(CListData, ResizeKeepsTheFirstItemsAndChecksIndexes)
{
    TCListData d;
    d.setCountValue(5);
    TCListItemData item;
    item.setXValue(2);
    d.setItemValues(2, item);
    d.setCountValue(3);
    EXPECT_EQ(3, d.getCountValue());
    EXPECT_EQ(2, d.getItemValues(2).getXValue());
    EXPECT_THROW(d.getItemValues(3), std::out_of_range);
    EXPECT_THROW(d.setItemValues(-1, item), std::out_of_range);
    // A negative count is clamped to zero, whereas a negative index throws.
    d.setCountValue(-2);
    EXPECT_EQ(0, d.getCountValue());
    TContactConditionData c;
    EXPECT_EQ(nullptr, c.copy());
    EXPECT_FALSE(c.isEqual(c));
}

TEST(IndenterRoughness, Profiles)
{
    TIndenterRoughness r;
    r.hs = 2;
    r.hi = 1;
    r.ls = 4;
    r.li = 6;
    for (auto type :
         {TRoughnessType::tr_tiptotip, TRoughnessType::tr_conforming, TRoughnessType::tr_inclined}) {
        r.roughType = type;
        EXPECT_NEAR(0, r.getSurfaceProfile(0), 1e-12);
    }
    r.roughType = TRoughnessType::tr_conforming;
    // At half of ls the conforming surface reaches 2 * hs = 4, and at half of li the indenter
    // reaches 2 * hi = 2. Tip to tip turns the indenter's value to -2.
    EXPECT_NEAR(4, r.getSurfaceProfile(r.ls / 2), 1e-12);
    EXPECT_NEAR(2, r.getIndenterProfile(r.li / 2), 1e-12);
    r.roughType = TRoughnessType::tr_tiptotip;
    EXPECT_NEAR(-2, r.getIndenterProfile(r.li / 2), 1e-12);
    r.roughType = TRoughnessType::tr_inclined;
    EXPECT_EQ(0, r.getIndenterProfile(1.3));
    r.clear();
    EXPECT_EQ(0, r.hs);
    EXPECT_EQ(TRoughnessType::tr_tiptotip, r.roughType);
}

TEST(EmodFitData, FreshListsCopiesAndSlots)
{
    TEmodFitData d;
    EXPECT_EQ(1e12, d.getErrorValue());
    d.setIndenterPointCount(2);
    d.setIndenterPointValues(1, TIndenterItem{1, 2, 3, 4, 5, 6});
    d.setTryPointValues({{1, 2}});
    auto c = d.copy();
    EXPECT_TRUE(c->isEqual(d));
    // Overwriting a slot in the copy must leave the original's a at 1 or 2 as stored, so the copy
    // needs its own points.
    c->setIndenterPointValues(1, TIndenterItem{});
    EXPECT_EQ(2, d.getIndenterPointValues(1).a);
    EXPECT_THROW(d.getIndenterPointValues(2), std::out_of_range);

    TEmodFitDataList list;
    EXPECT_EQ(nullptr, list.getFitData(1));
    list.createFitClasses();
    auto first = list.getFitData(3);
    first->setEmodValue(5);
    // The second call gives fresh slots, so the 5 stored in slot 3 reads as 0 again. Valid slots
    // run from 1 to 5.
    list.createFitClasses();
    for (int i = 1; i <= 5; ++i) {
        ASSERT_NE(nullptr, list.getFitData(i));
        EXPECT_EQ(0, list.getFitData(i)->getEmodValue());
    }
    EXPECT_EQ(nullptr, list.getFitData(0));
    EXPECT_EQ(nullptr, list.getFitData(6));
    // Slot 9 does not exist; the call must simply return, since an exception would fail the test.
    list.setFitData(9, first);
}

TEST(ResultData, FixedLength)
{
    TResultData r(3);
    r.setValue(2, 1.5);
    EXPECT_EQ(1.5, r.getValue(2));
    EXPECT_THROW(r.getValue(3), std::out_of_range);
    EXPECT_EQ(0, TResultData(-1).getCount());
}

} // namespace
} // namespace lamivex
