// The indenter material and contact values of the load page against the
// one modulus conversion and a textbook pair.

#include "core/base/NumberText.h"
#include "core/params/ModulusConversion.h"
#include "pages/load/ContactConversions.h"
#include "pages/load/LoadPageFormValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace lamivex {
namespace {

TEST(IndenterMaterialValues, EffectiveFromReducedCases)
{
    struct Case {
        double er, ei, nyi, ny, mu, e, tolerance;
    };
    for (const Case& c :
         {Case{100, 1141, 0.07, 0.3, 0.0, 99.694668, 1e-6}, Case{100, 1141, 0.07, 0.3, 0.1, 93.174594, 1e-6},
          Case{100, 1000, 0.0, 0.0, 0.0, 111.11, 1e-2}}) {
        const auto e = effectiveFromReducedModulus(c.er, c.ei, c.nyi, c.ny, c.mu);
        ASSERT_TRUE(e) << c.mu;
        EXPECT_NEAR(*e, c.e, c.tolerance) << c.mu;
    }
    // Er at or above Ei / k(nyi): refused, nothing infinite or negative.
    const double limit = 1141.0 / frictionFactor(0.07, 0.0);
    EXPECT_FALSE(effectiveFromReducedModulus(limit, 1141, 0.07, 0.3, 0.0));
    EXPECT_FALSE(effectiveFromReducedModulus(2 * limit, 1141, 0.07, 0.3, 0.0));
}

// Fused silica (72 GPa, 0.17) on diamond (1141 GPa, 0.07): the textbook
// reduced modulus 1/Er = (1 - ny^2)/E + (1 - nyi^2)/Ei, and back.
TEST(IndenterMaterialValues, FusedSilicaOnDiamondRoundTrip)
{
    const double er = *reducedFromEffectiveModulus(72.0, 1141.0, 0.07, 0.17, 0.0);
    const double textbook = 1.0 / ((1 - 0.17 * 0.17) / 72.0 + (1 - 0.07 * 0.07) / 1141.0);
    EXPECT_NEAR(er, textbook, 1e-12 * textbook);
    EXPECT_NEAR(er, 69.6397, 1e-4);
    EXPECT_NEAR(*effectiveFromReducedModulus(er, 1141.0, 0.07, 0.17, 0.0), 72.0, 72.0 * 1e-9);
}

TEST(IndenterMaterialValues, ContactValuesAndTheirText)
{
    // F = 10 mN, H = 9 GPa: A = F / H in µm², a = sqrt(A / pi).
    const double area = 0.010 / 9e9 * 1e12;
    EXPECT_NEAR(area, 1.111111, 1e-6);
    EXPECT_NEAR(std::sqrt(area / std::numbers::pi), 0.594708, 1e-6);
    TLoadPageFormValues form;
    form.state().force = "0,01";
    form.state().hardness = {"9", 1};
    form.state().aahIndex = 2;
    contactRadiusForSelection(form, {});
    EXPECT_NEAR(strToFloatAnySeparator(form.state().contactRadius.text), 0.594708, 1e-6);

    const std::string sep(1, getDecimalSeparator());
    struct Case {
        int index;
        std::string text;
    };
    for (const Case& c : {Case{0, "contact radius=0" + sep + "5 \u00B5m"},
                          Case{1, "contact area=12" + sep + "5 \u00B5m\u00B2"}, Case{2, "hardness=9 GPa"},
                          Case{5, "hardness=9 GPa"}})
        EXPECT_EQ(contactValueAsStringWithUnit(c.index, 0.5, 12.5, 9.0), c.text) << c.index;

    form.setAAHDesign(1);
    form.setAAHDesign(3);
    EXPECT_EQ(form.state().aahDesign, 1);
}

TEST(IndenterMaterialValues, IndenterModulusWithUnit)
{
    TLoadPageFormValues form;
    struct Case {
        const char* text;
        int unit;
    };
    for (const Case& c : {Case{"1.141", 0}, Case{"1141", 1}, Case{"1141000", 2}, Case{"1,141", 0}}) {
        form.setIndenterEmodAndUnit(c.text, c.unit);
        EXPECT_NEAR(form.getIndenterEmodInGigaPascal(), 1141.0, 1e-9) << c.text;
    }
}

} // namespace
} // namespace lamivex
