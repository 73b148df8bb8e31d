/*
 * Checks the indenter material inputs without widgets: the selection in the material list, the
 * modulus held in a shown unit but saved in GPa, and the lookup of a chosen material's values.
 */
#include "pages/load/IndenterMaterialInputLogic.h"

#include "LoadPageTestSupport.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(IndenterMaterialInput, DefaultsTypingAndSavedKeys)
{
    TIndenterMaterialInputLogic m;
    EXPECT_DOUBLE_EQ(m.getNyValue(), 0.1);
    EXPECT_DOUBLE_EQ(m.getEmodValueInGigaPascal(), 1140);
    m.fillItems({"user defined", "Diamond  (E:1141)", "Steel  (E:210)"});
    EXPECT_EQ(m.getSelectedIndex(), 0);
    m.setSelectedIndex(2);
    // Refilling with the same items must keep the selection; typing a value then drops it to entry
    // 0, "user defined".
    m.fillItems({"user defined", "Diamond  (E:1141)", "Steel  (E:210)"});
    EXPECT_EQ(m.getSelectedIndex(), 2);
    m.valueTyped();
    EXPECT_EQ(m.getSelectedIndex(), 0);

    m.setEmodUnitIndex(2); // shown in MPa, saved in GPa with unit 1
    // 500000 MPa is 500 GPa, the number expected under indenter_E below.
    m.setEmodFromShownUnit(500000);
    m.setNyValue(0.25);
    m.setSelectedIndex(2);
    auto ini = test::sectionIni({});
    m.saveInputs(*ini, "indenter", "indenter");
    EXPECT_EQ(ini->readStringValue("indenter_matname", ""), "Steel  (E:210)");
    EXPECT_DOUBLE_EQ(ini->readDoubleValue("indenter_ny", 0), 0.25);
    EXPECT_DOUBLE_EQ(ini->readDoubleValue("indenter_E", 0), 500);
    EXPECT_EQ(ini->readIntegerValue("indenter_E_unit", 0), 1);
}

TEST(IndenterMaterialInput, ChoosingTheSecondOfTwoNamesReadsTheSecondRecord)
{
    EXPECT_EQ(TIndenterMaterialInputLogic::materialNameOf("Diamond  (E:1141)"), "Diamond");
    EXPECT_EQ(TIndenterMaterialInputLogic::materialNameOf("user defined"), "");
    TIndenterMaterialInputLogic m;
    // Both entries reduce to the name "WC", so the lookup also gets a zero-based count among equal
    // names: list index 2 is the second WC and asks for 1.
    m.fillItems({"user defined", "WC  (E:600)", "WC  (E:650)"});
    std::vector<std::pair<std::string, int>> asked;
    const auto lookup = [&](const std::string& name, int n) {
        asked.emplace_back(name, n);
        return TDatabaseMaterialValues{true, n == 0 ? 600.0 : 650.0, 0.22};
    };
    EXPECT_TRUE(m.materialChosen(2, lookup));
    EXPECT_EQ(asked.back(), (std::pair<std::string, int>{"WC", 1}));
    EXPECT_DOUBLE_EQ(m.getEmodValueInGigaPascal(), 650);
    EXPECT_EQ(m.getSelectedIndex(), 2);
    // Entry 0 has no material name, so it is turned down before the lookup and asked keeps its
    // single entry.
    EXPECT_FALSE(m.materialChosen(0, lookup));
    EXPECT_EQ(asked.size(), 1u);
}

} // namespace
} // namespace lamivex
