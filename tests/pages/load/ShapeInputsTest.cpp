/*
 * Checks how the load page's text and number inputs become a TShapeParam, which message number a
 * refused input gives, and which checks come before an exp-shaped fit. Each table starts from a
 * valid baseline, edits a fresh copy per case and compares the result with the expected message.
 * Other tests call the same entry point, setShapeParameters, and compare the series coefficients
 * with values worked out here. Since a refusal has to leave the shape alone, the starting shape
 * differs on purpose from what the inputs describe.
 */
#include "pages/load/ShapeInputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace lamivex {
namespace {

// A sphere of R 5 whose inputs each case edits; the shape starts as a cone
// of R 1 so a refused read can be seen to leave it.
struct ShapeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything; all they
    // change goes through the reference.
    void (*edit)(TShapeInputs&);
    int message; // 0: accepted
};

// The modulus is given in GPa, while the shape is later expected to hold 1.141 for these 1141, a
// factor of 1000 smaller.
TShapeInputs sphereInputs()
{
    TShapeInputs in;
    in.kind = TShapeType::st_sphere;
    in.rVisible = true;
    in.rText = "5";
    in.indenterNy = 0.07;
    in.indenterEmodInGigaPascal = 1141;
    return in;
}

// R has to be set before createDiFromRforSphere, which derives D0 = 2R from it, here 2. The
// refusal check reads that 2 again, so leaving out the call or swapping the order breaks it.
TShapeParam startShape()
{
    TShapeParam s(3);
    s.setShapeType(TShapeType::st_roundCone);
    s.setRValue(1);
    s.setAlphaValue(60);
    s.createDiFromRforSphere();
    return s;
}

// Turns a sphere input into a roughness input. Without a kind the roughness decides the shape, and
// the accepted cases end as a paraboloid. Heights are full heights: the series uses half of them,
// so 2 counts as amplitude 1.
void roughness(TShapeInputs& in, TShapeRoughness r, double hi, double hs, double li, double ls)
{
    in.rVisible = false;
    in.kind.reset();
    in.roughness = r;
    in.indenterHeight = hi;
    in.surfaceHeight = hs;
    in.indenterLambda = li;
    in.surfaceLambda = ls;
}

const ShapeCase kCases[] = {
    {"sphere", [](TShapeInputs&) {}, 0},
    {"R zero", [](TShapeInputs& in) { in.rText = "0"; }, 304},
    {"R empty", [](TShapeInputs& in) { in.rText = ""; }, 304},
    {"R unreadable", [](TShapeInputs& in) { in.rText = "5x"; }, 304},
    {"R zero in SAC mode",
     [](TShapeInputs& in) {
         // The same text that gives 304 above is accepted here, because SAC mode replaces a radius
         // of 0.
         in.rText = "0";
         in.sacMode = true;
     },
     0},
    {"alpha 0",
     [](TShapeInputs& in) {
         in.alphaVisible = true;
         in.alphaText = "0";
     },
     305},
    {"alpha 90",
     [](TShapeInputs& in) {
         in.alphaVisible = true;
         in.alphaText = "90";
     },
     305},
    {"alpha 89.9",
     [](TShapeInputs& in) {
         in.alphaVisible = true;
         // The comma is read as a decimal separator. Together with the case before, this shows
         // that the upper limit of 90 is itself excluded.
         in.alphaText = "89,9";
     },
     0},
    {"atild 0",
     [](TShapeInputs& in) {
         in.atildVisible = true;
         // An empty text counts as 0 and so gets the zero message, not one of its own.
         in.atildText = "";
     },
     306},
    {"atild equal R",
     [](TShapeInputs& in) {
         in.atildVisible = true;
         // Equality is already refused: with R 5, atild 5 gives 307 and 5.5 passes.
         in.atildText = "5";
     },
     307},
    {"atild above R",
     [](TShapeInputs& in) {
         in.atildVisible = true;
         in.atildText = "5.5";
     },
     0},
    {"B unreadable",
     [](TShapeInputs& in) {
         in.expPanelVisible = true;
         in.bText = "b";
         // n stays readable so that B alone can cause the message; the next case does it the other
         // way round.
         in.nText = "2";
     },
     3355},
    {"n unreadable",
     [](TShapeInputs& in) {
         in.expPanelVisible = true;
         in.bText = "1";
         in.nText = "?";
     },
     3356},
    {"formula",
     [](TShapeInputs& in) {
         in.customerVisible = true;
         in.customerText = "r^2/(2*5)";
     },
     0},
    {"bad formula",
     [](TShapeInputs& in) {
         in.customerVisible = true;
         in.customerText = "r^^";
     },
     339},
    {"conforming identical",
     [](TShapeInputs& in) { roughness(in, TShapeRoughness::conforming, 1, 1, 10, 10); }, 340},
    {"lambda zero", [](TShapeInputs& in) { roughness(in, TShapeRoughness::tipToTip, 1, 1, 0, 10); }, 3353},
    {"lambda negative", [](TShapeInputs& in) { roughness(in, TShapeRoughness::conforming, 1, 2, 10, -1); },
     3353},
    {"zero heights", [](TShapeInputs& in) { roughness(in, TShapeRoughness::tipToTip, 0, 0, 10, 10); }, 3354},
};

TEST(ShapeInputs, EachFieldReportsItsMessageAndARefusalKeepsTheShape)
{
    for (const ShapeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TShapeInputs in = sphereInputs();
        c.edit(in);
        TShapeParam shape = startShape();
        std::vector<int> reported;
        TShapeOutputs out;
        const bool ok = setShapeParameters(
            in, shape, [&](int n) { reported.push_back(n); }, &out);
        EXPECT_EQ(ok, c.message == 0);
        if (c.message != 0) {
            // Comparing the whole vector also demands that just one message is reported, not a
            // chain of them.
            EXPECT_EQ(reported, std::vector<int>{c.message});
            EXPECT_TRUE(shape.isCone());
            EXPECT_DOUBLE_EQ(shape.getRValue(), 1);
            // The inputs describe a sphere with R 5, so a D0 of 10 here would mean that the shape
            // was written before the checks had finished.
            EXPECT_DOUBLE_EQ(shape.getD0Value(), 2);
        } else {
            EXPECT_TRUE(reported.empty());
            EXPECT_NEAR(shape.getEmodValue(), 1.141, 1e-12);
        }
    }
}

// SAC mode puts 200 in place of the zero radius and hands it back as text for the edit. The series
// follows from it: D0 = 2 * 200 = 400, and the new coefficient is its reciprocal, 0.0025.
TEST(ShapeInputs, SphereSeriesAndSacRadius)
{
    TShapeInputs in = sphereInputs();
    in.rText = "0";
    in.sacMode = true;
    TShapeParam shape = startShape();
    TShapeOutputs out;
    ASSERT_TRUE(setShapeParameters(in, shape, {}, &out));
    EXPECT_EQ(out.rText, "200");
    EXPECT_TRUE(shape.isSphere());
    EXPECT_DOUBLE_EQ(shape.getRValue(), 200);
    EXPECT_DOUBLE_EQ(shape.getD0Value(), 400);
    EXPECT_DOUBLE_EQ(shape.getD0NewValue(), 1.0 / 400);
}

TEST(ShapeInputs, RoughnessSeriesTipToTipAndConformingSignFlip)
{
    const double pi = std::numbers::pi;
    // hi = 1, hs = 0.5 (half heights), li = 10, ls = 20.
    const auto t1 = [&](double h, double l) { return h * pi * pi / (2 * l * l); };
    // Term n of the cosine series is h (pi/l)^(2n) / (2n)!, so n = 2 divides by 4! = 24 and n = 4
    // below by 8! = 40320.
    const auto t2 = [&](double h, double l) { return h * std::pow(pi / l, 4) / 24; };
    EXPECT_DOUBLE_EQ(roughnessTerm(1, 1, 10), t1(1, 10));
    EXPECT_DOUBLE_EQ(roughnessTerm(2, 1, 10), t2(1, 10));
    EXPECT_DOUBLE_EQ(roughnessTerm(4, 1, 10), std::pow(pi / 10, 8) / 40320);

    TShapeInputs in = sphereInputs();
    roughness(in, TShapeRoughness::tipToTip, 2, 1, 10, 20);
    TShapeParam shape = startShape();
    TShapeOutputs out;
    ASSERT_TRUE(setShapeParameters(in, shape, {}, &out));
    EXPECT_TRUE(shape.isParaboloid());
    EXPECT_TRUE(out.selectParaboloid);
    // Tip to tip adds both bodies: about 0.00617 from the surface and 0.04935 from the indenter
    // give 0.0555, and D0 is the reciprocal, about 18. The next coefficient is negative because
    // the cosine series alternates.
    EXPECT_DOUBLE_EQ(shape.getD0NewValue(), t1(0.5, 20) + t1(1, 10));
    EXPECT_DOUBLE_EQ(shape.getD2NewValue(), -(t2(0.5, 20) + t2(1, 10)));
    EXPECT_DOUBLE_EQ(shape.getD0Value(), 1 / (t1(0.5, 20) + t1(1, 10)));
    EXPECT_DOUBLE_EQ(out.dNew[1], shape.getD2NewValue());

    // Conforming with the indenter terms below the surface's: every sign flips.
    roughness(in, TShapeRoughness::conforming, 1, 2, 20, 10);
    ASSERT_TRUE(setShapeParameters(in, shape, {}, &out));
    // Conforming subtracts the surface from the indenter: 0.00617 - 0.04935 is negative, so the
    // whole series is negated and the leading coefficient becomes about 0.0432.
    const double c1 = -(t1(0.5, 20) - t1(1, 10));
    EXPECT_GT(c1, 0);
    EXPECT_DOUBLE_EQ(shape.getD0NewValue(), c1);
    EXPECT_DOUBLE_EQ(shape.getD2NewValue(), t2(0.5, 20) - t2(1, 10));
}

TEST(ShapeInputs, ParaboloidEditsEmptyBecomeZero)
{
    TShapeInputs in = sphereInputs();
    in.kind = TShapeType::st_paraboloid;
    in.rVisible = false;
    in.paraboloid = true;
    // The texts are the new coefficients, and each D is the reciprocal: 0.5 gives D2 = 2 and 4
    // gives D6 = 0.25. An empty edit gives 0 for both, without dividing by it.
    in.dTexts = {"", "0,5", "", "4"};
    TShapeParam shape = startShape();
    ASSERT_TRUE(setShapeParameters(in, shape, {}));
    EXPECT_TRUE(shape.isParaboloid());
    EXPECT_EQ(shape.getD0NewValue(), 0);
    EXPECT_EQ(shape.getD0Value(), 0);
    EXPECT_DOUBLE_EQ(shape.getD2Value(), 2);
    EXPECT_EQ(shape.getD4Value(), 0);
    EXPECT_DOUBLE_EQ(shape.getD6Value(), 0.25);
}

TEST(ShapeInputs, RealShapeDefaultsToTheRoundCone)
{
    TShapeParam page = startShape();
    // The page has to differ from the default cone, otherwise the two values of the flag could not
    // be told apart.
    page.setShapeType(TShapeType::st_sphere);
    const TShapeParam cone = getRealShape(3, 0.07, 1141, false, page);
    EXPECT_TRUE(cone.isCone());
    EXPECT_DOUBLE_EQ(cone.getRValue(), 0.2);
    EXPECT_DOUBLE_EQ(cone.getAlphaValue(), 70.3);
    EXPECT_NEAR(cone.getEmodValue(), 1.141, 1e-12);
    EXPECT_NEAR(cone.getNyValue(), 0.07, 1e-12);
    EXPECT_TRUE(getRealShape(3, 0.07, 1141, true, page).isSphere());
}

TEST(ShapeInputs, ExpFitChecksInTheirOrder)
{
    // The baseline must pass every check, since each case below spoils a copy of it. Its 5 fit
    // points are the smallest accepted number; 4 gives 383.
    TExpFitInputs ok;
    ok.curvePointCount = 10;
    ok.withSender = true;
    ok.indenterNy = 0.07;
    ok.indenterEmodInGigaPascal = 1141;
    ok.contactRadiusInMicrometer = 1;
    ok.effectiveNy = 0.3;
    ok.effectiveEmodInGigaPascal = 200;
    ok.lowerFitRange = 20;
    ok.upperFitRange = 90;
    ok.fitPoints = 5;
    EXPECT_FALSE(missingInputsForExpShapedFit(ok).missing);

    struct Case {
        const char* name;
        void (*edit)(TExpFitInputs&);
        int message;
    };
    const Case cases[] = {
        {"no curve",
         [](TExpFitInputs& in) {
             in.curvePointCount = 0;
             // A later input is spoilt too, here and in several other cases, so the expected
             // number proves which check runs first.
             in.indenterNy = 0;
         },
         344},
        {"ny 0",
         [](TExpFitInputs& in) {
             in.indenterNy = 0;
             in.indenterEmodInGigaPascal = 0;
         },
         377},
        {"ny 0.51", [](TExpFitInputs& in) { in.indenterNy = 0.51; }, 377},
        {"E 0",
         [](TExpFitInputs& in) {
             in.indenterEmodInGigaPascal = 0;
             in.contactRadiusInMicrometer = 0;
         },
         375},
        {"radius error",
         [](TExpFitInputs& in) {
             // Message 0 is not acceptance: the inputs still count as missing, but no number is
             // given. The invalid effectiveNy shows that the check stops here.
             in.contactRadiusError = true;
             in.effectiveNy = 0;
         },
         0},
        {"radius 0",
         [](TExpFitInputs& in) {
             in.contactRadiusInMicrometer = 0;
             in.effectiveNy = 0;
         },
         371},
        {"standard values",
         [](TExpFitInputs& in) {
             in.missingValuesShown = true;
             in.effectiveNy = 0;
         },
         0},
        {"eff ny",
         [](TExpFitInputs& in) {
             in.effectiveNy = 0.6;
             in.effectiveEmodInGigaPascal = 0;
         },
         378},
        {"eff E",
         [](TExpFitInputs& in) {
             in.effectiveEmodInGigaPascal = -1;
             in.fitPoints = 0;
         },
         368},
        {"lower 0", [](TExpFitInputs& in) { in.lowerFitRange = 0; }, 381},
        {"upper 101", [](TExpFitInputs& in) { in.upperFitRange = 101; }, 381},
        {"50 50",
         [](TExpFitInputs& in) {
             in.lowerFitRange = in.upperFitRange = 50;
             // The empty range is found before the point count, so 382 wins over 383.
             in.fitPoints = 0;
         },
         382},
        {"4 points", [](TExpFitInputs& in) { in.fitPoints = 4; }, 383},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TExpFitInputs in = ok;
        c.edit(in);
        const TExpFitCheck r = missingInputsForExpShapedFit(in);
        EXPECT_TRUE(r.missing);
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(r.dialogText.empty());
    }

    TExpFitInputs automatic = ok;
    automatic.curvePointCount = 0;
    // Without a sender the same missing curve gives no number but a dialog text, and asks for the
    // automatic run to stop.
    automatic.withSender = false;
    const TExpFitCheck r = missingInputsForExpShapedFit(automatic);
    EXPECT_TRUE(r.missing);
    EXPECT_EQ(r.message, 0);
    EXPECT_EQ(r.dialogText, "You have to load a load-fDepth-curve.");
    EXPECT_TRUE(r.stopAutomatic);
}

} // namespace
} // namespace lamivex
