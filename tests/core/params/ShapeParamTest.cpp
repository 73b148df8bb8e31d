/*
 * Checks the indenter shapes: their profiles, slopes, formulas, tables, copies and storage in an
 * ini section. A shape gets a type and parameters, and the profile and the slope are then read at
 * a radius or at a point; expected values come from closed formulas, a numeric derivative or a
 * plain table walk. Some types need a preparing call first: the sphere its coefficients from the
 * radius, the area function its table. The polynomial coefficients exist twice, as divisors and as
 * reciprocals, and the flag of the profile call picks the set, false for the divisors and true for
 * the reciprocals.
 */
#include "core/params/ShapeParam.h"

#include "ParamTestSupport.h"
#include "core/base/NumericHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace lamivex {
namespace {

TShapeParam shapeOf(TShapeType aType)
{
    TShapeParam s(1);
    s.setShapeType(aType);
    return s;
}

// Central difference of the profile, the reference for every slope.
double numericSlope(const TShapeParam& s, double rho)
{
    // The step is a compromise: the error of the difference shrinks with d^2, but rounding grows
    // as 1/d. At 1e-6 both stay far below the 1e-5 that the callers allow. The profile is read
    // with the reciprocal set, so that set has to be filled beforehand.
    const double d = 1e-6;
    return (s.getShapeAtR(rho + d, true) - s.getShapeAtR(rho - d, true)) / (2 * d);
}

TEST(ShapeParam, NewShapeIsUndefinedAndAnswersZero)
{
    TShapeParam s(3);
    EXPECT_TRUE(s.noTypeDefined());
    EXPECT_EQ(s.getScaleValue(), 1);
    EXPECT_EQ(s.getMaterialParams().getMaxLayers(), 3);
    EXPECT_EQ(s.getMaterialParams().getUsedLayers(), 0);
    EXPECT_EQ(s.getCustomerDefinedFunction(), nullptr);
    // These numbers have no profile behind them. A shape with such a type answers 0 for height and
    // slope instead of failing.
    for (int type : {5, 9, -1, 42}) {
        s.setShapeType(static_cast<TShapeType>(type));
        EXPECT_EQ(s.getShapeAtR(1.5, false), 0.0) << type;
        EXPECT_EQ(s.getShapeDerivativeAtXY(1.5, 0), 0.0) << type;
    }
}

TEST(ShapeParam, SphereSeriesMatchesTheCap)
{
    for (double radius : {10.0, 2.5, 50.0}) {
        TShapeParam s = shapeOf(TShapeType::st_sphere);
        s.setRValue(radius);
        // Fills both coefficient sets with the series of the cap, r^2/(2R) + r^4/(8R^3) +
        // r^6/(16R^5) + 5r^8/(128R^7). For R = 10 the divisors are 20, 8000, 1.6e6 and 1e7 * 128/5
        // = 2.56e8.
        s.createDiFromRforSphere();
        if (radius == 10.0) {
            EXPECT_EQ(s.getD0Value(), 20);
            EXPECT_EQ(s.getD2Value(), 8000);
            EXPECT_NEAR(s.getD4Value(), 1.6e6, 1e-6);
            EXPECT_NEAR(s.getD6Value(), 2.56e8, 1e-3);
        }
        // The series is good only near the axis. At r = 0.1 R the first term left out is about
        // 3e-12 R, well inside the tolerance of 1e-9 R; at larger radii the cut-off would show.
        for (double r : {0.0, 0.1 * radius, -0.1 * radius, 0.05 * radius}) {
            const double cap = radius - std::sqrt(radius * radius - r * r);
            EXPECT_NEAR(s.getShapeAtR(r, false), cap, 1e-9 * radius) << radius << " " << r;
            EXPECT_NEAR(s.getShapeAtR(r, true), cap, 1e-9 * radius) << radius << " " << r;
            // The slope is taken along the distance from the axis, so it is positive for a
            // negative r too.
            EXPECT_NEAR(s.getShapeDerivativeAtXY(r, 0), std::fabs(r) / std::sqrt(radius * radius - r * r),
                        1e-7);
        }
    }
}

TEST(ShapeParam, CoefficientSetsStayInStep)
{
    TShapeParam p = shapeOf(TShapeType::st_paraboloid);
    p.setDValues(4, 0, 0, 0);
    // setDValues changes the divisors alone, and this call brings the reciprocals in line: 1/4 =
    // 0.25. A divisor of 0 stands for a term that is switched off, so its reciprocal is 0 and not
    // infinity.
    p.createNewDi();
    EXPECT_EQ(p.getD0NewValue(), 0.25);
    EXPECT_EQ(p.getD2NewValue(), 0);
    EXPECT_EQ(p.getShapeAtR(2, false), 1);
    EXPECT_EQ(p.getShapeAtR(2, true), 1);
    EXPECT_EQ(p.getShapeDerivativeAtXY(2, 0), 1);
    EXPECT_EQ(p.getShapeDerivativeAtXY(0, 2), 1);

    // In this direction no extra call is needed: setting the reciprocals also renews the divisors,
    // 1/0.5 = 2.
    p.setDNewValues(0.5, 0, 0, 0);
    EXPECT_EQ(p.getD0Value(), 2);
    EXPECT_EQ(p.getD2Value(), 0);
    p.setDValues(8, 0, 0, 0); // divisors alone: the profiles now differ by set
    // Divisor set: 2^2 / 8 = 0.5. Reciprocal set, still at 0.5: 2^2 * 0.5 = 2.
    EXPECT_EQ(p.getShapeAtR(2, false), 0.5);
    EXPECT_EQ(p.getShapeAtR(2, true), 2);
    // Takes the divisors back from the reciprocals, so the 8 set above is lost.
    p.createOldDi();
    EXPECT_EQ(p.getD0Value(), 2);
}

TEST(ShapeParam, RoundConeJoinsCapAndFlankSmoothly)
{
    TShapeParam c = shapeOf(TShapeType::st_roundCone);
    c.setAlphaValue(70.3);
    c.setRValue(0.2);
    // The flank rises by the cotangent of the half angle, here 0.358. The cap of radius R reaches
    // that slope at R * s / sqrt(1 + s^2), and there the two parts meet without a kink.
    const double s = 1 / std::tan(70.3 * std::numbers::pi / 180);
    const double join = 0.2 * s / std::sqrt(1 + s * s);
    EXPECT_NEAR(s, 0.358052, 1e-6);
    EXPECT_NEAR(join, 0.067419, 1e-6);
    // One radius just inside the cap and one on the join, to catch a step in height between the
    // two branches. The cap gives 0.2 - sqrt(0.2^2 - 0.067419^2) = 0.0117059.
    EXPECT_NEAR(c.getShapeAtR(join - 1e-12, false), 0.0117059, 1e-7);
    EXPECT_NEAR(c.getShapeAtR(join, false), 0.0117059, 1e-7);
    // Height at the join plus the straight flank: 0.0117059 + 0.358052 * (1 - 0.067419) =
    // 0.345618.
    EXPECT_NEAR(c.getShapeAtR(1, false), 0.345618, 1e-6);
    EXPECT_NEAR(c.getShapeAtR(-1, false), 0.345618, 1e-6);
    EXPECT_NEAR(c.getShapeDerivativeAtXY(join - 1e-9, 0), s, 1e-6);
    EXPECT_EQ(c.getShapeDerivativeAtXY(0.5, 0), s);
}

TEST(ShapeParam, FlatPunchWithRoundedEdge)
{
    TShapeParam p = shapeOf(TShapeType::st_flatPunch);
    p.setAtildValue(5);
    p.setRValue(1);
    EXPECT_EQ(p.getShapeAtR(3, false), 0);
    // The edge rounding of radius 1 begins at 5 - 1 = 4. At 4.5 the arc is 0.5 along, so its
    // height is 1 - sqrt(1 - 0.5^2).
    EXPECT_NEAR(p.getShapeAtR(4.5, false), 1 - std::sqrt(0.75), 1e-12);
    // From the contact radius on, a steep wall replaces the arc. It starts at 10000 and does not
    // continue from the arc's height of 1.
    EXPECT_EQ(p.getShapeAtR(5, false), 10000);
    EXPECT_EQ(p.getShapeDerivativeAtXY(3, 0), 0);
    EXPECT_EQ(p.getShapeDerivativeAtXY(6, 0), 10000);
}

TEST(ShapeParam, SharpEdgedFlatPunchKeepsItsWall)
{
    TShapeParam p = shapeOf(TShapeType::st_flatPunch);
    p.setAtildValue(5);
    p.setRValue(0);
    struct Case {
        double rho, h, slope;
    };
    // With no edge radius the bottom is flat right up to 5. The wall starts at 10000 and climbs by
    // 10000 per unit: 5.5 gives 10000 + 0.5 * 10000 = 15000, and -6 counts as 6 and gives 20000.
    const Case cases[] = {
        {0, 0, 0}, {4.999, 0, 0}, {5, 10000, 10000}, {5.5, 15000, 10000}, {-6, 20000, 10000}};
    for (const Case& c : cases) {
        EXPECT_NEAR(p.getShapeAtR(c.rho, false), c.h, 1e-9) << c.rho;
        EXPECT_EQ(p.getShapeDerivativeAtXY(c.rho, 0), c.slope) << c.rho;
    }
}

// Every slope is the derivative of its profile, also where the parameters
// make the factor 2 of the punch edge or the scale of the exp-shaped tip
// matter.
TEST(ShapeParam, SlopesAreDerivativesOfTheProfiles)
{
    struct Case {
        const char* name;
        TShapeType type;
        double r, alpha, atild, scale;
        double rho;
    };
    // The radii lie inside one branch of the profile, since a difference taken across a join or
    // the wall would mix two branches. For the low punch edge the arc runs from 5 - 2 = 3 to 5, so
    // 3.3 is on it. In the exp rows the atild column holds the n of the name and the scale column
    // its s.
    const Case cases[] = {
        {"sphere", TShapeType::st_sphere, 3, 0, 0, 1, 0.7},
        {"cone cap", TShapeType::st_roundCone, 0.2, 70.3, 0, 1, 0.03},
        {"cone flank", TShapeType::st_roundCone, 0.2, 70.3, 0, 1, 0.5},
        {"punch edge", TShapeType::st_flatPunch, 1, 0, 5, 1, 4.5},
        {"punch edge low", TShapeType::st_flatPunch, 2, 0, 5, 1, 3.3},
        {"exp n 3 s 2", TShapeType::st_expshapedindenter, 0, 0.8, 3, 2, 1.3},
        {"exp n 1.5 s 0.5", TShapeType::st_expshapedindenter, 0, 2, 1.5, 0.5, 0.9},
        {"exp n 2 s 3", TShapeType::st_expshapedindenter, 0, 1.2, 2, 3, 0.4},
        {"exp n 2.5 s 0", TShapeType::st_expshapedindenter, 0, 1.2, 2.5, 0, 0.4},
        {"test", TShapeType::st_test, 4, 0, 0, 1, 1.1},
    };
    for (const auto& c : cases) {
        TShapeParam s = shapeOf(c.type);
        s.setRValue(c.r);
        s.setAlphaValue(c.alpha);
        s.setAtildValue(c.atild);
        s.setScaleValue(c.scale);
        if (c.type == TShapeType::st_sphere)
            s.createDiFromRforSphere();
        EXPECT_NEAR(s.getShapeDerivativeAtXY(c.rho, 0), numericSlope(s, c.rho), 1e-5) << c.name;
        // 0.6^2 + 0.8^2 = 1, so this point lies at the same distance from the axis as the one
        // before. The slope must depend on that distance alone.
        EXPECT_NEAR(s.getShapeDerivativeAtXY(0.6 * c.rho, 0.8 * c.rho), numericSlope(s, c.rho), 1e-5)
            << c.name;
    }
    TShapeParam e = shapeOf(TShapeType::st_expshapedindenter);
    e.setBValue(0.8);
    e.setNValue(3);
    e.setScaleValue(2);
    // The scale cancels out of the height: with scale 2 it is still 0.8 * 1.3^3 = 1.7576. A scale
    // of 0 must not lead to a division by zero, because the loader leaves 0 when the key is
    // absent.
    EXPECT_NEAR(e.getShapeAtR(1.3, false), 0.8 * std::pow(1.3, 3), 1e-12);
    e.setScaleValue(0); // loaded without a scale: the same B·ρ^n
    EXPECT_NEAR(e.getShapeAtR(1.3, false), 0.8 * std::pow(1.3, 3), 1e-12);
    EXPECT_NEAR(e.getShapeDerivativeAtXY(1.3, 0), 3 * 0.8 * 1.3 * 1.3, 1e-12);
}

TEST(ShapeParam, TiltLowersTheProfileAlongX)
{
    TShapeParam t = shapeOf(TShapeType::st_test);
    t.setRValue(1);
    t.setAngle(std::numbers::pi / 4);
    // The untilted height at distance 1 is 0.5. The tilt takes away x * tan(45 degrees) = x, which
    // gives 0.5 - 1 = -0.5 here, no change at x = 0 and 0.5 + 1 = 1.5 at x = -1.
    EXPECT_NEAR(t.getShapeAtXY(1, 0, false), -0.5, 1e-12);
    EXPECT_NEAR(t.getShapeAtXY(0, 1, false), 0.5, 1e-12);
    EXPECT_NEAR(t.getShapeAtXY(-1, 0, false), 1.5, 1e-12);
    EXPECT_NEAR(t.getShapeDerivativeAtXY(1, 0), 1, 1e-12); // slope of the untilted profile
}

TEST(ShapeParam, UserProfileAndItsDerivative)
{
    TShapeParam u = shapeOf(TShapeType::st_customerdefined);
    u.setCustomerDefinedFunctionAsText("0.5*r^2+r");
    // The formula is evaluated with the absolute radius: 0.5 * 4 + 2 = 4. With r = -2 put in
    // directly it would be 0.
    EXPECT_NEAR(u.getShapeAtR(-2, false), 4, 1e-12);
    EXPECT_NEAR(u.getShapeDerivativeAtXY(0, 2), 3, 1e-12);
    u.setCustomerDefinedFunctionAsText("r^3");
    // A new formula must renew the stored slope as well: 3 * 2^2 = 12. A derivative left over from
    // the first formula would give 3 again.
    EXPECT_NEAR(u.getShapeDerivativeAtXY(2, 0), 12, 1e-12);
    EXPECT_THROW(u.setCustomerDefinedFunctionAsText("h+"), std::invalid_argument);
}

TEST(ShapeParam, AreaFunctionTable)
{
    TShapeParam a = shapeOf(TShapeType::st_areafunction);
    EXPECT_EQ(a.getShapeAtR(1, false), 0); // no table yet
    EXPECT_EQ(a.getShapeDerivativeAtXY(1, 0), 0);

    a.setAreaFunctionAsText("24.5*h^2");
    // Builds 1000 points whose depths run evenly from 0 to twice the argument, so the step here is
    // 2/999. The radius at a depth is that of a circle with the same area, sqrt(A / pi).
    a.calcShapeFromAreaFunction(1);
    const auto& table = a.getAreaFunctionValues();
    ASSERT_EQ(table.size(), 1000u);
    EXPECT_EQ(table[0].depth, 0);
    EXPECT_EQ(table[999].depth, 2);
    // At the last depth the area is 24.5 * 2^2 = 98.
    EXPECT_NEAR(table[999].radius, std::sqrt(98.0) / std::sqrt(std::numbers::pi), 1e-12);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double h = 2.0 * static_cast<double>(i) / 999;
        ASSERT_EQ(table[i].depth, h) << i;
        ASSERT_NEAR(table[i].radius, std::sqrt(24.5 * h * h) / std::sqrt(std::numbers::pi), 1e-12) << i;
    }
    // A = 24.5 h^2 means r = sqrt(24.5/pi) h: the profile is that straight line.
    const double k = std::sqrt(24.5 / std::numbers::pi);
    EXPECT_NEAR(a.getShapeAtR(k * 1.2, false), 1.2, 1e-9);
    EXPECT_EQ(a.getShapeAtR(0, false), 0);
    EXPECT_NEAR(a.getShapeAtR(100, false), 100 / k, 1e-6); // beyond the table: the last segment extended
    EXPECT_NEAR(a.getShapeDerivativeAtXY(k, 0), 1 / k, 1e-6);

    // Depth unit in nm: A(h) is given for h in nm and answers nm^2.
    TShapeParam nm = shapeOf(TShapeType::st_areafunction);
    nm.setAreaFunctionAsText("24.5*h^2");
    nm.setHcUnit(-3);
    // The unit cancels for a purely quadratic area: depth 2 becomes 2000, the area 9.8e7, and the
    // factor 1e-6 for the squared unit brings it back to 98.
    nm.calcShapeFromAreaFunction(1);
    EXPECT_NEAR(nm.getAreaFunctionValues()[999].radius, table[999].radius, 1e-9);

    TShapeParam root = shapeOf(TShapeType::st_areafunction);
    root.setAreaFunctionAsText("3*h");
    root.setAreaIsRootValue(true);
    root.calcShapeFromAreaFunction(0.5);
    // The formula gives the square root of the area here, so no further root is taken. The last
    // depth is 2 * 0.5 = 1, where the value is 3.
    EXPECT_NEAR(root.getAreaFunctionValues()[999].radius, 3 / std::sqrt(std::numbers::pi), 1e-12);

    // A number alone, in nm^2: every depth has the radius of that area.
    for (const bool isRoot : {false, true}) {
        TShapeParam c = shapeOf(TShapeType::st_areafunction);
        c.setAreaFunctionAsText("9");
        ASSERT_TRUE(c.getAreaFunction()->isConstant());
        c.setAreaIsRootValue(isRoot);
        c.setHcUnit(-3);
        c.calcShapeFromAreaFunction(0.5);
        const double radius = (isRoot ? 9e-6 : 3e-3) / std::sqrt(std::numbers::pi);
        const auto& points = c.getAreaFunctionValues();
        ASSERT_EQ(points.size(), 1000u);
        for (std::size_t i = 0; i < points.size(); ++i) {
            ASSERT_DOUBLE_EQ(points[i].radius, radius) << isRoot << " " << i;
            // The depths still run from 0 to 1 although the radius stays the same at each point.
            ASSERT_EQ(points[i].depth, static_cast<double>(i) / 999) << i;
        }
    }
}

// The profile by the table as it was first looked up: the first point not
// below r by a walk from the start, the last point at most.
double walkedAreaProfile(const std::vector<TAreaFunctionPoint>& table, double r)
{
    // Serves as the plain reference for the faster lookup in the shape. An empty table means a
    // flat profile of 0.
    if (table.empty())
        return 0.0;
    std::size_t i = 0;
    // Stopping one short of the end keeps i on a real point, so a radius beyond the table is
    // extended from the last segment. A NaN radius compares false at once and ends at the first
    // point.
    while (i + 1 < table.size() && table[i].radius < r)
        ++i;
    // There is no segment before the first point, and table[i - 1] would run out of the vector.
    // Radii at or below the first one therefore answer 0.
    if (i == 0)
        return 0.0;
    return interpolateLinear(table[i - 1].radius, table[i].radius, r, table[i - 1].depth, table[i].depth);
}

TEST(ShapeParam, AreaProfileLookupAnswersAsTheWalkThroughTheTable)
{
    // Rising, flat, rising after a flat start, crossing zero, falling, falling then rising.
    for (const char* formula : {"24.5*h^2", "0", "abs(h-1)+h-1", "ln(h+0.001)", "-h", "abs(h-0.5)*7"}) {
        for (bool root : {false, true}) {
            TShapeParam s = shapeOf(TShapeType::st_areafunction);
            s.setAreaFunctionAsText(formula);
            s.setAreaIsRootValue(root);
            s.calcShapeFromAreaFunction(1.5);
            const auto& table = s.getAreaFunctionValues();
            ASSERT_EQ(table.size(), 1000u) << formula;
            // Both zeros, far and infinite radii and NaN are included, because they take the end
            // branches of the lookup or turn comparisons around.
            std::vector<double> radii{0.0,
                                      -0.0,
                                      -1e9,
                                      1e9,
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN()};
            // Adds the radius of each point, where "below" and "not below" change over, and the
            // middle of each segment. Together with the 7 special values that makes 2006 lookups
            // per table.
            for (std::size_t i = 0; i < table.size(); ++i) {
                radii.push_back(table[i].radius);
                if (i > 0)
                    radii.push_back((table[i - 1].radius + table[i].radius) / 2);
            }
            for (double r : radii) {
                const double expected = walkedAreaProfile(table, r);
                const double got = s.getShapeAtR(r, false);
                // NaN is not equal to itself, so ASSERT_EQ would fail even when both lookups
                // agree.
                if (std::isnan(expected))
                    ASSERT_TRUE(std::isnan(got)) << formula << " " << root << " r=" << r;
                else
                    ASSERT_EQ(got, expected) << formula << " " << root << " r=" << r;
            }
            // A copy looks up the same way.
            const auto copy = s.copy();
            // A shape's copy must bring along whatever its lookup needs besides the points
            // themselves.
            for (double r : {-1.0, 0.0, 0.2, 0.7, 3.0})
                ASSERT_EQ(copy->getShapeAtR(r, false), s.getShapeAtR(r, false)) << formula << " " << r;
        }
    }
}

TEST(ShapeParam, AreaTableStaysWhenItsFormulaFailsHalfWay)
{
    TShapeParam s = shapeOf(TShapeType::st_areafunction);
    s.setAreaFunctionAsText("24.5*h^2");
    s.calcShapeFromAreaFunction(1);
    // This has to be a real copy. A reference would follow the shape's own table, and the
    // comparison below would then compare the table with itself.
    const auto before = s.getAreaFunctionValues();
    const double profile = s.getShapeAtR(1.3, false);
    s.setAreaFunctionAsText("ln(1-h)+5"); // fails from h = 1 on, in the middle of the table
    // The formula is accepted when it is set and fails only on evaluation. The depths are 2i/999,
    // so points 0 to 499 can be worked out before point 500, at h = 1.001, throws. The new table
    // must therefore be finished before it takes the place of the old one.
    EXPECT_ANY_THROW(s.calcShapeFromAreaFunction(1));
    const auto& after = s.getAreaFunctionValues();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        ASSERT_EQ(after[i].radius, before[i].radius) << i;
        ASSERT_EQ(after[i].depth, before[i].depth) << i;
    }
    EXPECT_EQ(s.getShapeAtR(1.3, false), profile);
}

TEST(ShapeParam, CopyIsIndependentAndRebuildsTheReciprocalSet)
{
    TShapeParam s(4);
    s.setShapeType(TShapeType::st_areafunction);
    s.setRValue(2);
    s.setAlphaValue(3);
    s.setAtildValue(4);
    s.setScaleValue(5);
    s.setAngle(0.1);
    // Changes the divisors alone. The reciprocals of the original are left out of step on purpose,
    // so the copy can get 0.5 and 0.25 only by working them out from 2 and 4.
    s.setDValues(2, 0, 4, 0);
    s.setMaterialValues(0.07, 1.141);
    s.setCustomerDefinedFunctionAsText("2*r");
    s.setAreaFunctionAsText("24.5*h^2");
    s.setAreaIsRootValue(false);
    s.setHcUnit(-3);
    s.calcShapeFromAreaFunction(1);

    const auto c = s.copy();
    EXPECT_EQ(c->getShapeType(), TShapeType::st_areafunction);
    EXPECT_EQ(c->getRValue(), 2);
    EXPECT_EQ(c->getAlphaValue(), 3);
    EXPECT_EQ(c->getAtildValue(), 4);
    EXPECT_EQ(c->getScaleValue(), 5);
    EXPECT_EQ(c->getAngle(), 0.1);
    EXPECT_EQ(c->getD0NewValue(), 0.5); // rebuilt from the divisors
    EXPECT_EQ(c->getD4NewValue(), 0.25);
    EXPECT_NEAR(c->getEmodValue(), 1.141, 1e-12);
    EXPECT_EQ(c->getNyValue(), 0.07);
    EXPECT_EQ(c->getMaterialParams().getMaxLayers(), 4);
    EXPECT_EQ(c->getHcUnit(), -3);
    EXPECT_EQ(c->getAreaFunctionValues().size(), 1000u);
    for (std::size_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(c->getAreaFunctionValues()[i].radius, s.getAreaFunctionValues()[i].radius) << i;
        ASSERT_EQ(c->getAreaFunctionValues()[i].depth, s.getAreaFunctionValues()[i].depth) << i;
    }
    EXPECT_EQ(c->getCustomerDefinedFunction()->getFunctionString(), "2*r");
    EXPECT_EQ(c->getAreaFunction()->getFunctionString(), s.getAreaFunction()->getFunctionString());

    // From here on the original is changed, and the copy must keep what it had when it was made.
    s.setMaterialValues(0.3, 2);
    s.setRValue(9);
    EXPECT_EQ(c->getNyValue(), 0.07);
    EXPECT_EQ(c->getRValue(), 2);

    // New formulas on either side leave the other's, its profile and its
    // table as they were.
    c->setShapeType(TShapeType::st_customerdefined);
    const std::string area = c->getAreaFunction()->getFunctionString();
    const double profile = c->getShapeAtR(1.5, false);
    // 2 * 1.5 = 3, from the formula the copy took over, with the slope 2.
    EXPECT_EQ(profile, 3);
    EXPECT_EQ(c->getShapeDerivativeAtXY(1.5, 0), 2);
    s.setCustomerDefinedFunctionAsText("r^3");
    s.setAreaFunctionAsText("2*h");
    s.calcShapeFromAreaFunction(1);
    EXPECT_EQ(c->getCustomerDefinedFunction()->getFunctionString(), "2*r");
    EXPECT_EQ(c->getAreaFunction()->getFunctionString(), area);
    EXPECT_EQ(c->getShapeAtR(1.5, false), profile);
    EXPECT_EQ(c->getShapeDerivativeAtXY(1.5, 0), 2);
    // Now the other way round: after the copy changes its formula, the original must still use
    // r^3, so 2 gives 8 there and 2 in the copy.
    c->setCustomerDefinedFunctionAsText("r");
    s.setShapeType(TShapeType::st_customerdefined);
    EXPECT_EQ(s.getShapeAtR(2, false), 8);
    EXPECT_EQ(c->getShapeAtR(2, false), 2);
}

// Copies and new shapes may share a material set until one changes it:
// every way of changing it reaches only the shape it is called on.
TEST(ShapeParam, ChangingAnIndentersMaterialReachesOnlyThatShape)
{
    // The lambdas capture nothing, so they convert to plain function pointers and the changes fit
    // into a table.
    struct Change {
        const char* name;
        void (*apply)(TShapeParam&);
    };
    const Change changes[] = {
        {"material values", [](TShapeParam& s) { s.setMaterialValues(0.3, 2); }},
        {"material set",
         [](TShapeParam& s) { s.getMaterialParams().setYieldStrengthValueInGigaPascal(1, 7); }},
        {"poisson's ratio", [](TShapeParam& s) { s.getMaterialParams().setNyValue(1, 0.2); }},
        {"a given set",
         [](TShapeParam& s) {
             TMaterialParam m(2);
             m.setNyValue(1, 0.4);
             s.setMaterialParams(m);
         }},
    };
    // Puts the values that the changes touch into one vector, so that two material sets can be
    // compared in a single check.
    auto materialOf = [](const TShapeParam& s) {
        const TMaterialParam& m = s.getMaterialParams();
        return std::vector<double>{
            static_cast<double>(m.getMaxLayers()), static_cast<double>(m.getUsedLayers()), m.getNyValue(1),
            m.getPureEmodValueInGigaPascal(1, 0), m.getYieldStrengthValueInGigaPascal(1)};
    };
    // Covers a shape without layers and one with several, each change once on the original and
    // once on the copy.
    for (int layers : {0, 3})
        for (const Change& change : changes)
            for (bool onCopy : {false, true}) {
                SCOPED_TRACE(std::string(change.name) + (onCopy ? " on the copy" : " on the original") +
                             ", layers " + std::to_string(layers));
                TShapeParam original(layers);
                original.setMaterialValues(0.07, 1.141);
                // A third holder, filled by assignment instead of copy(). It starts with 0 layers,
                // so the assignment has to take over the layer count too.
                TShapeParam assigned(0);
                const auto copied = original.copy();
                assigned = original;
                TShapeParam& changed = onCopy ? *copied : original;
                // Taken after the copies exist and before the change, so it is the state that the
                // other two shapes must still show.
                const std::vector<double> before = materialOf(original);
                change.apply(changed);
                // Guards the test itself: a change that altered none of the compared values would
                // let the checks below pass without proving anything.
                EXPECT_NE(materialOf(changed), before);
                for (const TShapeParam* other : {&original, copied.get(), &assigned}) {
                    if (other != &changed) {
                        EXPECT_EQ(materialOf(*other), before);
                    }
                }
                // A new shape still starts from the default set.
                EXPECT_EQ(materialOf(TShapeParam(layers)),
                          (std::vector<double>{static_cast<double>(layers), 0, 0, 0, 0}));
            }
}

TEST(ShapeParam, SaveThenLoadWithIndexSuffixAndWithPrefix)
{
    struct Form {
        const char* prefix;
        const char* idx;
    };
    // A shape is told apart in its section either by an index after the key or by a prefix before
    // it. The type is stored as "Shape_type3" in the first form and as "anilist_2_Shape_type" in
    // the second.
    for (const Form f : {Form{"", "3"}, Form{"anilist_2_", ""}}) {
        SCOPED_TRACE(std::string("prefix '") + f.prefix + "' index '" + f.idx + "'");
        TShapeParam s(1);
        s.setShapeType(TShapeType::st_roundCone);
        s.setRValue(0.2);
        s.setAlphaValue(70.3);
        s.setAtildValue(1.5);
        s.setScaleValue(2);
        s.setAngle(4.71238898038469);
        s.setDValues(20, 8000, 0, 2.56e8);
        // setDValues leaves the reciprocals alone, and both sets are written to the file, so they
        // are brought in line before saving.
        s.createNewDi();
        s.setMaterialValues(0.07, 1.141);
        s.setCustomerDefinedFunctionAsText("r^2/3");
        s.setAreaFunctionAsText("24.5*h^2+0.5*h");
        s.setAreaIsRootValue(true);

        auto ini = createMemoryIniFile();
        // Mind the argument order: saving takes the index before the prefix, loading takes the
        // prefix before the index. Both are strings, so the compiler does not notice a swap.
        s.saveShapeParams2Ini(*ini, "IndenterParams", f.idx, f.prefix);
        const std::string p = f.prefix;
        EXPECT_EQ(test::raw(*ini, "IndenterParams", p + "Shape_type" + f.idx), "2");
        EXPECT_EQ(test::raw(*ini, "IndenterParams", p + "Shape_d0_" + f.idx), "20");
        EXPECT_EQ(test::raw(*ini, "IndenterParams", p + "Shape_areaisroot" + f.idx), "1");

        TShapeParam back(1);
        back.loadShapeParamsFromIni(*ini, "IndenterParams", f.prefix, f.idx, "_");
        EXPECT_EQ(back.getShapeType(), TShapeType::st_roundCone);
        EXPECT_EQ(back.getRValue(), 0.2);
        EXPECT_EQ(back.getAlphaValue(), 70.3);
        EXPECT_EQ(back.getAtildValue(), 1.5);
        EXPECT_EQ(back.getScaleValue(), 2);
        // Compared exactly, so the stored text must keep enough digits for the angle to come back
        // as the same double.
        EXPECT_EQ(back.getAngle(), 4.71238898038469);
        EXPECT_EQ(back.getD2Value(), 8000);
        // A divisor of 0 has to survive the round trip as 0, because it marks a term that is
        // switched off.
        EXPECT_EQ(back.getD4Value(), 0);
        EXPECT_EQ(back.getD6NewValue(), 1 / 2.56e8);
        EXPECT_NEAR(back.getEmodValue(), 1.141, 1e-12);
        EXPECT_EQ(back.getNyValue(), 0.07);
        EXPECT_TRUE(back.getAreaIsRootValue());
        // The formulas are stored as text and parsed again on loading, so they are checked by
        // value: 3^2 / 3 = 3, and 24.5 * 2^2 + 0.5 * 2 = 99.
        EXPECT_NEAR(back.getCustomerDefinedFunction()->getValue(3), 3, 1e-12);
        EXPECT_NEAR(back.getAreaFunction()->getValue(2), 99, 1e-12);
        EXPECT_NEAR(back.getShapeAtR(1, false), s.getShapeAtR(1, false), 1e-15);
    }
}

TEST(ShapeParam, WritesItsKeysInTheStoredOrder)
{
    TShapeParam s(1);
    s.setCustomerDefinedFunctionAsText("r^2");
    s.setAreaFunctionAsText("24.5*h^2");
    auto ini = createMemoryIniFile();
    s.saveShapeParams2Ini(*ini, "IndenterParams", "1", "p");
    // The lists are compared as a whole, so a key that is added, dropped or moved fails here. The
    // underscore before the index belongs to some names only: "Shape_d0_1" has it, "Shape_d0_new1"
    // and "Shape_r1" do not.
    EXPECT_EQ(
        ini->getSectionKeys(),
        (TextList{"pShape_emod_1", "pShape_ny_1", "pShape_d0_1", "pShape_d2_1", "pShape_d4_1", "pShape_d6_1",
                  "pShape_d0_new1", "pShape_d2_new1", "pShape_d4_new1", "pShape_d6_new1", "pShape_r1",
                  "pShape_alpha1", "pShape_scale1", "pShape_atild1", "pShape_angle1", "pShape_type1",
                  "pShape_customerdefinedfunction1", "pShape_areaisroot1", "pShape_areafunction1"}));
}

TEST(ShapeParam, LoaderDefaultsAndReciprocalKeys)
{
    auto ini = createMemoryIniFile();
    TShapeParam s(1);
    s.loadShapeParamsFromIni(*ini, "IndenterParams", "", "1", "_");
    // Loading from an empty section gives other values than a new shape has: the type becomes
    // sphere instead of undefined, and the scale 0 instead of 1.
    EXPECT_TRUE(s.isSphere());
    EXPECT_EQ(s.getRValue(), 0);
    EXPECT_EQ(s.getD0Value(), 0);
    EXPECT_EQ(s.getD0NewValue(), 0);
    EXPECT_EQ(s.getScaleValue(), 0);
    EXPECT_NEAR(s.getEmodValue(), 1.141, 1e-12);
    EXPECT_EQ(s.getNyValue(), 0.07);
    // A new shape has no function objects. After loading they exist even without a stored formula,
    // as functions that are zero.
    ASSERT_NE(s.getCustomerDefinedFunction(), nullptr);
    ASSERT_NE(s.getAreaFunction(), nullptr);
    EXPECT_TRUE(s.getCustomerDefinedFunction()->isZero());
    EXPECT_TRUE(s.getAreaFunction()->isZero());

    // "d_new": the reciprocal set is stored; a copy rebuilds it from the divisors.
    ini->setData({"[IndenterParams]", "d_new=1", "Shape_d0_new1=0,5", "Shape_d2_new1=0.25", "Shape_d0_1=99"});
    TShapeParam r(1);
    r.loadShapeParamsFromIni(*ini, "IndenterParams", "", "1", "_");
    // The divisor comes from the stored reciprocal, 1/0.5 = 2, and the 99 under "Shape_d0_1" is
    // ignored. "0,5" also shows that a decimal comma is read like a point.
    EXPECT_EQ(r.getD0Value(), 2);
    EXPECT_EQ(r.getD2Value(), 4);
    // The key for this term is absent, so its reciprocal is 0, and the divisor must become 0 as
    // well and not infinity.
    EXPECT_EQ(r.getD4Value(), 0);
    const auto c = r.copy();
    EXPECT_EQ(c->getD0NewValue(), 0.5);
    EXPECT_EQ(c->getD2NewValue(), 0.25);
    EXPECT_EQ(c->getD4NewValue(), 0);
}

TEST(ShapeParam, BrokenStoredFormulaChangesNothing)
{
    auto ini = createMemoryIniFile();
    ini->setData({"[s]", "Shape_r1=7", "Shape_type1=3", "Shape_areafunction1=h+*"});
    TShapeParam s(1);
    s.setRValue(1);
    // The radius 7 and the type 3 are readable, and only the area formula is broken. The loader
    // must parse the formulas before it assigns anything, or the shape would be left half loaded.
    EXPECT_THROW(s.loadShapeParamsFromIni(*ini, "s", "", "1", "_"), std::invalid_argument);
    EXPECT_EQ(s.getRValue(), 1);
    EXPECT_TRUE(s.noTypeDefined());
}

} // namespace
} // namespace lamivex
