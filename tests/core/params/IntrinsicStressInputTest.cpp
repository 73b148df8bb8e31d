/*
 * Checks the input unit for layer stresses and sample dimensions: its defaults, and the way its
 * values travel from an ini section into the unit and back out. Layers are numbered from 1, and
 * the layer count fixed at construction decides which stress keys are read and written.
 */
#include "core/params/IntrinsicStressInput.h"
#include "core/params/ParamServices.h"

#include "ParamTestSupport.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(IntrinsicStressInput, DefaultsOfANewUnit)
{
    // The default constructor takes its layer count from this query, so the query must be set
    // before the unit is created.
    setLayerAmountQuery([] { return 4; });
    TIntrinsicStressAndDimensionInputUnit unit;
    EXPECT_EQ(unit.getLogic().getLayerCount(), 4);
    EXPECT_EQ(unit.getSubstrateThicknessValueInMicroMeter(), 200);
    EXPECT_EQ(unit.getXSizeValueInMicroMeter(), 10000);
    EXPECT_EQ(unit.getYSizeValueInMicroMeter(), 10000);
    for (int layer = 0; layer <= 5; ++layer)
        EXPECT_EQ(unit.getEnteredStressValueInGPa(layer), 0);
    unit.showWindow(); // the null form: returns at once
    EXPECT_EQ(unit.getSubstrateThicknessValueInMicroMeter(), 200);
    EXPECT_FALSE(isComplexIntrinsicStressInputImplemented());
}

TEST(IntrinsicStressInput, LoadAndSaveEveryLayerSlot)
{
    auto ini = createMemoryIniFile();
    TIntrinsicStressAndDimensionInputUnit unit(5);
    // The decimal comma is understood: "-1,5" becomes -1.5. Layer 9 lies beyond the five layers of
    // this unit.
    ini->setData({"[material]", "complex_stress_2=-1,5", "complex_stress_9=3", "sample_y=12"});
    unit.loadInputs(*ini, "material");
    EXPECT_EQ(unit.getEnteredStressValueInGPa(2), -1.5);
    EXPECT_EQ(unit.getEnteredStressValueInGPa(1), 0);
    EXPECT_EQ(unit.getEnteredStressValueInGPa(9), 0); // beyond the slots
    EXPECT_EQ(unit.getYSizeValueInMicroMeter(), 12);
    EXPECT_EQ(unit.getXSizeValueInMicroMeter(), 10000);
    EXPECT_EQ(unit.getSubstrateThicknessValueInMicroMeter(), 200);
    ini->setData({"[material]", "sample_x=7"}); // a missing y size takes its default, not the old value
    unit.loadInputs(*ini, "material");
    EXPECT_EQ(unit.getYSizeValueInMicroMeter(), 10000);
    EXPECT_EQ(unit.getXSizeValueInMicroMeter(), 7);
    // Brings back the stress and y size that the previous load reset, so that the save below has
    // values differing from the defaults.
    ini->setData({"[material]", "complex_stress_2=-1,5", "sample_y=12"});
    unit.loadInputs(*ini, "material");

    auto out = createMemoryIniFile();
    unit.getLogic().setThicknessValue(150);
    unit.getLogic().setStressValue(5, 0.25);
    unit.getLogic().setStressValue(6, 9); // no slot: ignored
    unit.saveInputs(*out, "material");
    // Slots that still hold 0 are written as well, so all five keys must be present.
    for (int i = 1; i <= 5; ++i)
        EXPECT_NE(test::raw(*out, "material", "complex_stress_" + std::to_string(i)), "<missing>") << i;
    EXPECT_EQ(test::raw(*out, "material", "complex_stress_6"), "<missing>");
    EXPECT_EQ(test::raw(*out, "material", "subThickness"), "150");

    TIntrinsicStressAndDimensionInputUnit back(5);
    back.loadInputs(*out, "material");
    EXPECT_EQ(back.getEnteredStressValueInGPa(2), -1.5);
    EXPECT_EQ(back.getEnteredStressValueInGPa(5), 0.25);
    EXPECT_EQ(back.getSubstrateThicknessValueInMicroMeter(), 150);
    EXPECT_EQ(back.getYSizeValueInMicroMeter(), 12);
}

} // namespace
} // namespace lamivex
