/*
 * Checks the stress distribution and the shared calculation state that it feeds. The distribution
 * cases work on local objects: coefficients are normalised by powers of the radius and then scaled
 * to another radius. The state cases work through one object that publicValues() hands out by
 * reference: init builds it for a given number of layers, and reset clears the inputs of a
 * calculation. That object outlives a single test, so values left by one case are still there in
 * the next.
 */
#include "core/params/PublicValues.h"
#include "core/params/MaterialParam.h"
#include "core/params/StressDistribution.h"

#include "data/fields/NewtonExponentFactor.h"
#include "data/fields/QVField.h"

#include "core/base/Messages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

TEST(StressDistribution, NormaliseAndScaleBack)
{
    // The radius 2 is the last argument. C0 is divided by 2^6, C2 by 2^4 and C4 by 2^2, while C6
    // stays as it is, so 64, 16, 4 and 1 normalise to 1.
    TStressDistribution d(64, 16, 4, 1, 2);
    EXPECT_EQ(d.getNormC0Value(), 1);
    EXPECT_EQ(d.getNormC2Value(), 1);
    EXPECT_EQ(d.getNormC4Value(), 1);
    EXPECT_EQ(d.getNormC6Value(), 1);
    d.scale(1);
    EXPECT_EQ(d.getAValue(), 1);
    EXPECT_EQ(d.getC0Value(), 1);
    EXPECT_EQ(d.getC6Value(), 1);
    d.scale(2);
    EXPECT_EQ(d.getC0Value(), 64);
    EXPECT_EQ(d.getC2Value(), 16);
    EXPECT_EQ(d.getC4Value(), 4);
    EXPECT_EQ(d.getC6Value(), 1);

    const auto c = d.copy();
    // 0.5^6 is 1/64, which a double holds exactly, so equality can be asked for. The original
    // keeps its radius of 2.
    c->scale(0.5);
    EXPECT_EQ(d.getAValue(), 2);
    EXPECT_EQ(c->getC0Value(), 1.0 / 64);
}

TEST(StressDistribution, ZeroRadiusDoesNotDivide)
{
    TStressDistribution d(3, 2, 1, 5, 0);
    EXPECT_FALSE(d.isNormalizable());
    EXPECT_EQ(d.getC0Value(), 3); // the given values stay
    EXPECT_EQ(d.getC6Value(), 5);
    EXPECT_EQ(d.getNormC6Value(), 5);
    d.scale(2);
    for (double v : {d.getC0Value(), d.getC2Value(), d.getC4Value()}) {
        EXPECT_FALSE(std::isnan(v));
        EXPECT_EQ(v, 0);
    }
    EXPECT_EQ(d.getC6Value(), 5); // needs no division, so it is not lost
}

TEST(PublicValues, InitGivesTheStartState)
{
    // Holds as long as nothing in the same process has called initPublicValues before this test.
    EXPECT_EQ(getPublicField(), nullptr);
    // A value other than 1, so that the last check proves init puts the factor back.
    setNewtonExponentFactor(1000);
    initPublicValues(5);
    const IQVField* field = getPublicField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getXCount(), 2);
    EXPECT_EQ(field->getYCount(), 2);
    EXPECT_EQ(field->getZCount(), 2);
    EXPECT_EQ(field->getXStart(), -1);
    EXPECT_EQ(field->getZEnd(), 1);
    EXPECT_EQ(field->getValueCount(), 28);
    const auto& pv = publicValues();
    ASSERT_NE(pv.publicMaterialParam, nullptr);
    EXPECT_EQ(pv.publicMaterialParam->getUsedLayers(), 0);
    EXPECT_EQ(pv.publicMaterialParam->getMaxLayers(), 5);
    // For 5 layers the heights get 5 + 1 entries, the other scaled lists 5 + 2.
    EXPECT_EQ(pv.publicScaledHeights.size(), 6u);
    EXPECT_EQ(pv.publicScaledEmods.size(), 7u);
    EXPECT_EQ(pv.publicScaledIntrinsicXX.size(), 7u);
    EXPECT_EQ(pv.publicScaledIntrinsicYY.size(), 7u);
    EXPECT_EQ(pv.publicCalcPriority, 4);
    EXPECT_EQ(pv.publicFacValue, 1);
    EXPECT_EQ(pv.publicUListDensity, 1);
    EXPECT_EQ(pv.publicLengthScale, 1);
    EXPECT_FALSE(getPublicAutomaticMode());
    EXPECT_TRUE(pv.publicDefectList.empty());
    EXPECT_EQ(getPublicA(), 0);
    EXPECT_EQ(getNewtonExponentFactor(), 1);
}

TEST(PublicValues, ResetTouchesOnlyTheCalculationInputs)
{
    initPublicValues(2);
    auto& pv = publicValues();
    const IQVField* field = getPublicField();
    setPublicAutomaticMode(true);
    pv.publicCalcPriority = 2;
    // The temporary copies its radius and coefficients into the shared state, where they outlast
    // it.
    TStressDistribution(64, 16, 4, 1, 2).setPublicValues();
    pv.publicMaterialParam->setPureEmodValueInGigaPascal(1, 200);
    pv.publicMaterialParam->setEnteredHeightValue(1, 3);
    pv.publicScaledEmods[1] = 5;
    pv.publicScaledHeights[2] = 7;
    pv.publicLengthScale = 9;
    pv.publicModulusScale = 8;
    pv.publicReferenceLoad = 7;
    pv.publicRotationValue = 6;

    resetPublicValues();
    // Compares addresses: reset must keep the same field object, not build an equal one.
    EXPECT_EQ(getPublicField(), field);
    EXPECT_TRUE(getPublicAutomaticMode());
    EXPECT_TRUE(getAutomaticRunFlag()); // one flag for the error handler and the batch command
    EXPECT_EQ(pv.publicCalcPriority, 2);
    EXPECT_EQ(getPublicA(), 2);
    EXPECT_EQ(getPublicC0(), 64);
    EXPECT_EQ(getPublicC2(), 16);
    EXPECT_EQ(getPublicC4(), 4);
    EXPECT_EQ(getPublicC6(), 1);
    EXPECT_EQ(pv.publicMaterialParam->getEmodValue(1, 0), 0);
    EXPECT_EQ(pv.publicMaterialParam->getHeightValue(1), 0);
    EXPECT_EQ(pv.publicScaledEmods[1], 0);
    EXPECT_EQ(pv.publicScaledHeights[2], 0);
    EXPECT_EQ(pv.publicLengthScale, 1);
    EXPECT_EQ(pv.publicModulusScale, 1);
    EXPECT_EQ(pv.publicReferenceLoad, 0);
    EXPECT_EQ(pv.publicRotationValue, 0);

    // The reference pv is still used after this call. The pointer taken at the top is not, because
    // its field has been replaced.
    initPublicValues(2); // a second init replaces the field and the flags
    EXPECT_FALSE(getPublicAutomaticMode());
    EXPECT_EQ(pv.publicCalcPriority, 4);
    EXPECT_EQ(getPublicA(), 2); // the distribution is kept
}

} // namespace
} // namespace lamivex
