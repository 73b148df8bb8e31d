#include "modules/modulus/ReducedEffectiveEmodCalculator.h"

#include "core/base/NumberText.h"
#include "core/params/ModulusConversion.h"
#include "pages/load/ContactConversions.h"
#include "pages/load/LoadPageFormValues.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TReducedEffectiveEmodCalculator diamond(double aNy, double aFriction)
{
    TReducedEffectiveEmodCalculator c;
    c.setIndenterValuesInGPa(0.07, 1141);
    c.setMaterialNyValue(aNy);
    c.setFrictionValue(aFriction);
    return c;
}

TEST(ReducedEffectiveEmod, KnownValuesAndTheTextbookReducedModulus)
{
    auto c = diamond(0.3, 0);
    c.setReducedEmodInGPa(100);
    ASSERT_TRUE(c.calcEffectiveEmodInGPa());
    EXPECT_NEAR(*c.calcEffectiveEmodInGPa(), 99.694668, 5e-7);
    c.setEffectiveEmodInGPa(*c.calcEffectiveEmodInGPa());
    EXPECT_NEAR(*c.calcReducedEmodInGPa(), 100, 1e-12);

    EXPECT_NEAR(frictionFactor(0.3, 0.1), 0.858, 1e-15);
    EXPECT_NEAR(frictionFactor(0.07, 0.1), 0.90308, 1e-15);
    auto f = diamond(0.3, 0.1);
    f.setReducedEmodInGPa(100);
    EXPECT_NEAR(*f.calcEffectiveEmodInGPa(), 93.174594, 5e-7);

    f.setReducedEmodInGPa(0);
    EXPECT_EQ(*f.calcEffectiveEmodInGPa(), 0.0);

    // Fused silica on diamond: the reduced modulus of the usual indentation analysis.
    auto silica = diamond(0.17, 0);
    silica.setEffectiveEmodInGPa(72);
    EXPECT_NEAR(*silica.calcReducedEmodInGPa(), 69.6397, 5e-5);
}

TEST(ReducedEffectiveEmod, BothWaysAreInversesAndZeroDenominatorsGiveNoValue)
{
    for (double ny : {0.0, 0.17, 0.3, 0.45})
        for (double f : {0.0, 0.1, 0.5})
            for (double e : {1.0, 72.0, 210.0, 800.0}) {
                auto c = diamond(ny, f);
                c.setEffectiveEmodInGPa(e);
                const auto er = c.calcReducedEmodInGPa();
                ASSERT_TRUE(er);
                c.setReducedEmodInGPa(*er);
                ASSERT_TRUE(c.calcEffectiveEmodInGPa());
                EXPECT_NEAR(*c.calcEffectiveEmodInGPa(), e, 1e-12 * e) << ny << " " << f;
            }
    // Er at the indenter's own reduced stiffness, Ei / ki, and beyond it.
    auto c = diamond(0.3, 0);
    const double limit = 1141 / frictionFactor(0.07, 0);
    for (double er : {limit, 2 * limit}) {
        c.setReducedEmodInGPa(er);
        EXPECT_FALSE(c.calcEffectiveEmodInGPa()) << er;
    }
    // Nothing set: Ei km + E ki = 0.
    EXPECT_FALSE(TReducedEffectiveEmodCalculator().calcReducedEmodInGPa());
}

// The load page's E/Er switch and the calculator are one implementation:
// the form shows the very number the calculator gives.
TEST(ReducedEffectiveEmod, TheLoadPageSwitchGivesBitEqualResults)
{
    for (double f : {0.0, 0.1, 0.37})
        for (double er : {12.5, 100.0, 333.3}) {
            TLoadPageFormValues form;
            auto& s = form.state();
            s.indenterE = {"1141", 1};
            s.indenterNy = "0.07";
            s.effectiveNy = "0.3";
            s.friction = f != 0;
            s.frictionValue = f;
            s.reducedE = {formatFloatGeneral(er), 1};
            effectiveModulusFromReduced(form, nullptr);
            auto c = diamond(0.3, f);
            c.setReducedEmodInGPa(er);
            EXPECT_EQ(s.effectiveE.text, formatFloatGeneral(*c.calcEffectiveEmodInGPa())) << f << " " << er;

            reducedModulusFromEffective(form, nullptr);
            c.setEffectiveEmodInGPa(strToFloatAnySeparator(s.effectiveE.text));
            EXPECT_EQ(s.reducedE.text, formatFloatGeneral(*c.calcReducedEmodInGPa())) << f << " " << er;
        }
}

} // namespace
} // namespace lamivex
