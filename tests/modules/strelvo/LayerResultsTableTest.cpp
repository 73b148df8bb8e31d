/*
 * Checks the table of layer results: how numbers become texts with a fitting unit prefix, which
 * cells turn red or bold, and what the CSV export writes. Row 0 is the substrate and rows 1 to 3
 * are the layers. Cell styles carry over from one call to the next, so the order of the setter
 * calls in the style test matters.
 */
#include "modules/strelvo/LayerResultsTable.h"

#include "../../support/TestSupport.h"
#include "core/base/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lamivex {
namespace {

std::string local(std::string s)
{
    std::replace(s.begin(), s.end(), '.', getDecimalSeparator());
    return s;
}

TEST(LayerResultsTable, ValueWithUnit)
{
    struct Case {
        double value;
        int exponent;
        const char* unit;
        const char* text;
    } cases[] = {
        {0, 9, "Pa", "0 GPa"},        {-0.2, 9, "Pa", "-200 MPa"},     {1000, 9, "Pa", "1000 GPa"},
        {1234, 9, "Pa", "1.234 TPa"}, {221.456, 9, "Pa", "221.5 GPa"}, {2.5, -6, "m", "2.5 \xC2\xB5m"},
        {0.5, 9, "Pa", "500 MPa"},    {0, -6, "m", "0 \xC2\xB5m"},
    };
    // Texts keep four significant digits, so 221.456 becomes 221.5. The prefix steps down below 1
    // (0.5 GPa is 500 MPa) and up above 1000, while exactly 1000 keeps its unit. Zero stays in the
    // unit it came in, and the sign plays no part in the choice.
    for (const auto& c : cases)
        EXPECT_EQ(formatValueWithUnit(c.value, c.exponent, c.unit), local(c.text)) << c.value;
}

TEST(LayerResultsTable, YieldRedAndFittedBoldRules)
{
    TLayerResultsTable t(3);
    struct Case {
        double value, max;
        bool red;
    } cases[] = {{5, 4, true}, {5, 0, false}, {5, -1, false}, {5, 5, false}, {3, 4, false}};
    // Red needs a positive limit that is exceeded: 5 over 4 is red, 5 at a limit of 5 is not, and
    // a limit of 0 or -1 means there is none.
    for (const auto& c : cases) {
        t.setYieldStrengthValueInGigaPascal(1, c.value, c.max);
        EXPECT_EQ(t.row(1)->yield.red, c.red) << c.value << " " << c.max;
        EXPECT_EQ(t.row(1)->yield.bold, c.red);
    }
    t.setFittedLayer(2);
    EXPECT_TRUE(t.row(2)->e.bold);
    EXPECT_TRUE(t.row(2)->yield.bold);
    t.setYieldStrengthValueInGigaPascal(2, 1, 4); // black, keeps the modulus cell's style
    EXPECT_TRUE(t.row(2)->yield.bold);
    EXPECT_FALSE(t.row(2)->yield.red);
    // Layer 0 as the fitted one moves the bold style to the substrate row and clears the layers.
    t.setFittedLayer(0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(t.row(i)->e.bold || t.row(i)->yield.bold) << i;
    EXPECT_TRUE(t.row(0)->e.bold);

    t.setStrelvoLateralMode(true);
    t.setFittedLayer(3);
    EXPECT_TRUE(t.row(3)->ny.bold && t.row(3)->inx.bold && t.row(3)->iny.bold);
    EXPECT_FALSE(t.row(3)->e.bold);
    EXPECT_TRUE(t.row(0)->e.bold); // the modulus cells keep their style
    EXPECT_FALSE(t.row(0)->ny.bold);
}

TEST(LayerResultsTable, ExportGolden)
{
    TLayerResultsTable t(3);
    // Equal values in every row make the differences in the file come from the row rules alone,
    // such as the empty thickness of the substrate.
    for (int i = 0; i <= 3; ++i) {
        t.setNyValue(i, 0.25);
        t.setEValueInGigaPascal(i, 221);
        t.setHeightValueInMicrometer(i, 2.5);
        t.setIntrXValueInGigaPascal(i, -0.2);
        t.setIntrYValueInGigaPascal(i, 0);
        t.setYieldStrengthValueInGigaPascal(i, 0.5, 1);
        t.setMaxXXValueInGigaPascal(i, 1234);
    }
    // A modulus given as text leaves its unit column empty, seen as two semicolons in the layer3
    // line.
    t.setEValueAsText(3, "E0+E1*exp(-t/\xCF\x84)");
    // The hidden row drops out of the file and the display order, but layer 3 keeps its number.
    t.hideLine(2);
    test::TempDir dir; // the "." and "," runs write at the same time
    t.saveResults((dir / "results.csv").string());
    const std::string written = test::readFileBytes(dir / "results.csv");
    const std::string expected =
        "layer;Poisson's ratio;Young's modulus;Unit;layer thickness;Unit;intrinsic stress x;Unit;instrinsic "
        "stress y;"
        "Unit;max von Mises stress;Unit;max XX-stress;Unit\n"
        "layer1;0.25;221;GPa;2.5;\xC2\xB5m;-200;MPa;0;GPa;500;MPa;1.234;TPa\n"
        "layer3;0.25;E0+E1*exp(-t/\xCF\x84);;2.5;\xC2\xB5m;-200;MPa;0;GPa;500;MPa;1.234;TPa\n"
        "substrate;0.25;221;GPa;;;-200;MPa;0;GPa;500;MPa;1.234;TPa\n";
    EXPECT_EQ(written, local(expected));
    EXPECT_EQ(t.displayOrder(), (std::vector<int>{1, 3, 0}));
}

} // namespace
} // namespace lamivex
