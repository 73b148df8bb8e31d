#include "modules/calculation/StrelvoResultData.h"

#include "core/params/MaterialParam.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(StrelvoResultData, NewRecordHasEmptyLinesAndUsedLayersMapToLinePlusOne)
{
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
    r.setUsedLayers(BoolNArray(40, true));
    EXPECT_TRUE(r.getLineData(15)->wasLayerUsed());
}

TEST(StrelvoResultData, CopiesAreIndependent)
{
    TMaterialParam m(3);
    m.setNyValue(1, 0.25);
    TStrelvoResultCompleteData r(3);
    r.setMaterialParameters(m);
    // Changing the source after handing it over must not reach the record, which still gives 0.25.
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
    // Equal values are not enough: the two records must own separate parameter objects.
    EXPECT_NE(copy.getMaterialParameters(), r.getMaterialParameters());
}

} // namespace
} // namespace lamivex
