/*
 * Checks the conversions between reduced and effective modulus, between hardness, area and contact
 * radius, and from a depth to the n value. The modulus and contact conversions read the form's
 * texts and units, write their results back into the same form and report problems by number
 * through a callback. The fixture therefore collects the reported numbers, and the tests compare
 * both the form and that list.
 */
#include "pages/load/ContactConversions.h"

#include "core/base/NumberText.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "pages/load/LoadPageFormValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lamivex {
namespace {

struct Conversion : ::testing::Test {
    TLoadPageFormValues form;
    std::vector<int> reported;
    // Captures this, so it appends to the list of the running fixture. Loops over cases have to
    // clear the list themselves.
    TReportFunc report = [this](int n) { reported.push_back(n); };

    Conversion()
    {
        auto& s = form.state();
        s.indenterE = {"1141", 1};
        s.indenterNy = "0.07";
        s.effectiveNy = "0.3";
    }
    // Results are stored as text, so they are read back with either decimal separator before being
    // compared.
    static double value(const TUnitText& t) { return strToFloatAnySeparator(t.text); }
};

TEST_F(Conversion, EffectiveAndReducedModulusBothWays)
{
    struct Case {
        double friction, er, e;
    };
    // Without friction E = (1 - 0.3^2) / (1/100 - (1 - 0.07^2) / 1141) = 99.6947. With friction
    // 0.5 the factors 0.65 and 0.535 replace the two 1 - ny^2 terms: 0.65 / (1/100 - 0.535/1141) =
    // 68.1977.
    for (const Case& k : {Case{0.0, 100, 99.69466821572938}, Case{0.5, 100, 68.19770114942528}}) {
        form.state().friction = k.friction != 0;
        form.state().frictionValue = k.friction;
        form.state().reducedE = {formatFloatGeneral(k.er), 1};
        effectiveModulusFromReduced(form, report);
        EXPECT_NEAR(value(form.state().effectiveE), k.e, 1e-12 * k.e) << k.friction;
        EXPECT_EQ(form.state().effectiveE.unit, 1);
        // Overwrites the starting value, so the way back cannot pass by finding the old 100 still
        // in place.
        form.state().reducedE = {"1", 1};
        reducedModulusFromEffective(form, report);
        EXPECT_NEAR(value(form.state().reducedE), k.er, 1e-12 * k.er) << k.friction;
    }
    EXPECT_DOUBLE_EQ(frictionFactor(0.3, 0.5), 0.65);
    EXPECT_DOUBLE_EQ(frictionFactor(0.07, 0.5), 0.535);
    EXPECT_TRUE(reported.empty());
}

TEST_F(Conversion, RefusedModuliLeaveTheFormAsItWas)
{
    struct Case {
        const char* er;
        const char* e;
        const char* ei;
        bool toEffective;
        int message;
    };
    // A zero indenter modulus has its own number for each direction, 374 and 373. The indenter
    // alone limits Er to 1141 / (1 - 0.07^2) = 1146.6, so 1200 already makes the denominator
    // negative.
    for (const Case& k : {Case{"0", "50", "1141", true, 370}, Case{"100", "50", "0", true, 374},
                          Case{"100", "0", "1141", false, 369}, Case{"100", "-3", "1141", false, 369},
                          Case{"100", "50", "0", false, 373},
                          // Er beyond what the indenter allows: a zero or negative denominator.
                          Case{"1200", "50", "1141", true, 3350}, Case{"5000", "50", "1141", true, 3350}}) {
        reported.clear();
        form.state().reducedE = {k.er, 1};
        form.state().effectiveE = {k.e, 1};
        form.state().indenterE = {k.ei, 1};
        if (k.toEffective)
            effectiveModulusFromReduced(form, report);
        else
            reducedModulusFromEffective(form, report);
        EXPECT_EQ(reported, std::vector<int>{k.message}) << k.er << " " << k.e << " " << k.ei;
        // Compared as text, so even a rewrite of the same number in another format would be
        // noticed.
        EXPECT_EQ(form.state().reducedE.text, k.er);
        EXPECT_EQ(form.state().effectiveE.text, k.e);
    }
}

TEST_F(Conversion, ContactValuesFromHardnessOrArea)
{
    struct Case {
        const char* force;
        const char* hardness; // GPa
        double area;
        int areaUnit;
        double radius;
        std::vector<int> messages;
    };
    // The area is force / hardness: 1 N / 10 GPa = 1e-10 m2 = 100 um2, and the radius is sqrt(100
    // / pi) = 5.64 um. The unit follows the size of the result, with 0 for m, 1 for mm, 2 for um
    // and 3 for nm. An empty force counts as 1 N without a message, while a zero hardness reports
    // 380 and ends at 1 mm2.
    for (const Case& k :
         {Case{"1", "10", 100, 2, 5.641895835477563, {}}, Case{"0.001", "10", 100000, 3, 178.41241161528, {}},
          Case{"1", "0", 1, 1, 0.5641895835477563, {380}}, Case{"", "10", 100, 2, 5.641895835477563, {}},
          Case{"2e6", "0.001", 2, 0, std::sqrt(2 / 3.141592653589793), {}},
          // 0.9999999999999999 mm2 reads 999999.9999999999 um2: still 1 mm2.
          Case{"0.03", "0.00003", 1, 1, 0.5641895835477563, {}}}) {
        reported.clear();
        form.state().force = k.force;
        form.state().hardness = {k.hardness, 1};
        // Selects hardness as the given quantity. Further down, index 1 selects the area.
        form.state().aahIndex = 2;
        contactRadiusForSelection(form, report);
        EXPECT_NEAR(value(form.state().area), k.area, 1e-12 * k.area) << k.force << " " << k.hardness;
        EXPECT_EQ(form.state().area.unit, k.areaUnit) << k.force << " " << k.hardness;
        EXPECT_NEAR(value(form.state().contactRadius), k.radius, 1e-12 * k.radius);
        EXPECT_EQ(form.state().contactRadius.unit, k.areaUnit);
        EXPECT_EQ(reported, k.messages);
    }

    reported.clear();
    form.state().force = "2";
    // A zero area is reported with 379 and replaced by 1 mm2, so 2 N give a hardness of 2 MPa and
    // a radius of sqrt(1 / pi) mm.
    form.state().area = {"0", 2};
    form.state().aahIndex = 1;
    contactRadiusForSelection(form, report);
    EXPECT_EQ(reported, std::vector<int>{379});
    EXPECT_EQ(form.state().hardness.text, "2");
    EXPECT_EQ(form.state().hardness.unit, 0);
    EXPECT_NEAR(value(form.state().contactRadius), 0.5641895835477563, 1e-15);

    // A negative force has no area: refused, nothing written.
    reported.clear();
    form.state().force = "-1";
    form.state().hardness = {"10", 1};
    form.state().area = {"7", 2};
    contactRadiusAndAreaFromHardness(form, report);
    EXPECT_EQ(reported, std::vector<int>{308});
    EXPECT_EQ(form.state().area.text, "7");
}

TEST(ContactConversionsN, NValueFromTheMaximumDepth)
{
    EXPECT_DOUBLE_EQ(nValueForMaxDepth(0, 3), 2.0);
    EXPECT_DOUBLE_EQ(nValueForMaxDepth(3, 3), 9.585446705942692);
    EXPECT_DOUBLE_EQ(nValueForMaxDepth(1.5, 3), 4.863814622494293);
    // A depth below zero or above the maximum gives the same n as half the maximum, 1.5 of 3.
    for (double h0 : {-1.0, 3.5})
        EXPECT_DOUBLE_EQ(nValueForMaxDepth(h0, 3), 4.863814622494293) << h0;
    for (double hmax : {0.0, -2.0})
        EXPECT_TRUE(std::isnan(nValueForMaxDepth(1, hmax))) << hmax;

    // The curve's depth in nm (factor -3) counts in µm.
    TQVLoadDepthTimeCurve curve;
    curve.setCurveValues({0, 1, 2}, {0, 1500, 3000}, {0, 1, 2}, 0, -3, 0);
    // The deepest point is 3000 nm = 3 um, so h0 = 3 is the full depth and gives the same n as the
    // pair (3, 3) above.
    EXPECT_DOUBLE_EQ(nValueFromCurve(3, curve), 9.585446705942692);
    TQVLoadDepthTimeCurve empty;
    EXPECT_TRUE(std::isnan(nValueFromCurve(1, empty)));
}

} // namespace
} // namespace lamivex
