#include "modules/strelvo/StrelvoResultData.h"

#include "core/params/IndenterList.h"
#include "core/params/MaterialParam.h"
#include "data/fields/QVField.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(StrelvoResultData, NewRecordHasEmptyLinesAndUsedLayersMapToLinePlusOne)
{
    // Fifteen layers give sixteen lines, numbered 0 to 15.
    TStrelvoResultCompleteData r(15);
    ASSERT_EQ(r.getLayerAmount(), 15);
    for (int i = 0; i <= 15; ++i) {
        const auto* l = r.getLineData(i);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getMaxVMValue(), 0);
        EXPECT_FALSE(l->wasLayerUsed());
    }
    EXPECT_EQ(r.getMaterialParameters(), nullptr);
    r.setUsedLayers({});
    r.setUsedLayers({true, false, true});
    EXPECT_FALSE(r.getLineData(0)->wasLayerUsed());
    EXPECT_TRUE(r.getLineData(1)->wasLayerUsed());
    EXPECT_FALSE(r.getLineData(2)->wasLayerUsed());
    EXPECT_TRUE(r.getLineData(3)->wasLayerUsed());
    // Out of range: no line, and a too long list stops at the last line.
    EXPECT_EQ(r.getLineData(-1), nullptr);
    EXPECT_EQ(r.getLineData(16), nullptr);
    // Entry 14 reaches the last line, 15; the 25 entries after it are ignored.
    r.setUsedLayers(BoolNArray(40, true));
    EXPECT_TRUE(r.getLineData(15)->wasLayerUsed());
}

TEST(StrelvoResultData, CopiesAreIndependent)
{
    TMaterialParam m(3);
    m.setNyValue(1, 0.25);
    TStrelvoResultCompleteData r(3);
    r.setMaterialParameters(m);
    // Changes the caller's object after the hand-over, so the record must still answer with 0.25.
    m.setNyValue(1, 0.4);
    EXPECT_EQ(r.getMaterialParameters()->getNyValue(1), 0.25);
    r.getLineData(2)->setMaxVMValue(0.003);
    TTimeDepEmodParams t;
    t.useTime = true;
    t.timeValues = {1, 2};
    r.setTimeDependingParameters(t);
    t.timeValues[0] = 9;
    EXPECT_EQ(r.getTimeDependingParameters().timeValues[0], 1);

    TStrelvoResultCompleteData copy(r);
    r.getLineData(2)->setMaxVMValue(1);
    r.setMaterialParameters(m);
    EXPECT_EQ(copy.getLineData(2)->getMaxVMValue(), 0.003);
    EXPECT_EQ(copy.getMaterialParameters()->getNyValue(1), 0.25);
    EXPECT_NE(copy.getMaterialParameters(), r.getMaterialParameters());
}

// The von Mises stress among the field's components.
constexpr int kMisesComponent = 10;

TEST(StrelvoResultData, FieldAndIndenterAreCopiedIn)
{
    TStrelvoResultCompleteData r(2);
    EXPECT_EQ(r.getField(), nullptr);
    EXPECT_EQ(r.getIndenter(), nullptr);

    TQVField field;
    field.setXSettings(-1, 1, 3);
    field.setYSettings(0, 0, 1);
    field.setZSettings(0, 1, 2);
    ASSERT_EQ(field.initField(0), 0);
    field.setValue(2, 1, 1, 0, kMisesComponent, 0.004);
    r.setField(&field);
    // Raises the source value after the copy was taken; the record's maximum must stay at 0.004.
    field.setValue(2, 1, 1, 0, kMisesComponent, 1);
    ASSERT_NE(r.getField(), nullptr);
    EXPECT_NE(r.getField(), &field);
    // The copy's ranges are found when it is taken.
    EXPECT_DOUBLE_EQ(r.getField()->getGlobalMaxValue(kMisesComponent), 0.004);

    TIndenterListItem item;
    initIndenterListItem(item, 2);
    item.f = 0.01;
    item.a = 0.7;
    r.setIndenter(&item);
    item.a = 5;
    ASSERT_NE(r.getIndenter(), nullptr);
    EXPECT_EQ(r.getIndenter()->a, 0.7);

    // A copy of the record shares the field and owns its indenter entry.
    TStrelvoResultCompleteData copy(r);
    EXPECT_EQ(copy.getField(), r.getField());
    ASSERT_NE(copy.getIndenter(), nullptr);
    EXPECT_NE(copy.getIndenter(), r.getIndenter());
    // Clearing the first record must leave the copy usable: its indenter is its own, and the
    // shared field lives on as long as one record holds it.
    r.setIndenter(nullptr);
    r.setField(nullptr);
    EXPECT_EQ(r.getIndenter(), nullptr);
    EXPECT_EQ(copy.getIndenter()->f, 0.01);
    EXPECT_DOUBLE_EQ(copy.getField()->getGlobalMaxValue(kMisesComponent), 0.004);
}

} // namespace
} // namespace lamivex
