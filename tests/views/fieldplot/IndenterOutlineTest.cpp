// The indenter laid against the deformed body: compliance ratio, flat
// punch, failures that switch the option off, the effective indenter, the
// availability rules and the row conversion of the indenter strip.

#include "views/fieldplot/IndenterOutline.h"
#include "FieldPlotTestSupport.h"
#include "core/params/IndenterList.h"
#include "core/params/MaterialParam.h"
#include "views/fieldplot/AnimationServices.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// Supplies the body builder with a material and neutral answers: scale factors of 1 keep the
// coordinates as they are, and the special modes are off.
class MaterialCaller : public IDeformBuilderCaller {
public:
    bool isAniMode() override { return false; }
    bool showAdditionalFields() override { return false; }
    bool isTembrikScratch() override { return false; }
    double getSurfaceValue(double, double, int) override { return 0; }
    double getanimationScaleXFactor() override { return 1; }
    double getanimationScaleYFactor() override { return 1; }
    double getanimationScaleZFactor() override { return 1; }
    const TMaterialParam* getMaterialParams() override { return material; }
    // Borrowed pointer, null until ContactSetup points it at its own material.
    const TMaterialParam* material = nullptr;
};

// A homogeneous body with the surface displacement uz everywhere, nx
// points over x1..x2, depth 0..2.
struct ContactSetup {
    // With the default arguments the columns lie 0.1 apart, column 0 at x = -1 and column 10 at x
    // = 0. The loops write uz into component 16 at each grid point, using indexes that start at 1.
    explicit ContactSetup(double uz, double x1 = -1, double x2 = 1, int nx = 21)
    {
        field = test::makeField(
            nx, 1, 5, [](int, int, int) { return 1.0; }, 10, x1, x2, 0, 0, 0, 2);
        for (int x = 1; x <= nx; ++x)
            for (int z = 1; z <= 5; ++z)
                field->setValue(x, 1, z, 0, 16, uz);
        // Runs after the last setValue, so that the stored minima and maxima cover the
        // displacements just written.
        field->FindMinMaxForRangeArray();
        material.setUsedLayers(0);
        material.setNyValue(0, 0.3);
        material.setPureEmodValueInGigaPascal(0, 200);
        caller.material = &material;
        initIndenterListItem(indenter, 2);
        indenter.a = 0.5;
        indenter.shapeClass->setShapeType(TShapeType::st_sphere);
        indenter.shapeClass->setRValue(10);
        // Derives its value from the radius, so it has to follow setRValue.
        indenter.shapeClass->createDiFromRforSphere();
        indenter.indny = 0.3;
        // The sample's own modulus, as the routine computes it.
        indenter.inde = sampleModulus();
    }
    // Uses the same 0.3 that is set as ny for both the body and the indenter. An indenter given
    // exactly this modulus is therefore as compliant as the sample.
    double sampleModulus() const { return 2 * (1 + 0.3) * material.getEmodValue(0, 0); }
    TIndenterContactInput contact() const
    {
        // The input only points into this setup, so the setup must live as long as the input is
        // used.
        TIndenterContactInput in;
        in.field = field.get();
        in.indenter = &indenter;
        in.material = &material;
        return in;
    }
    // Builds the body anew on each call and then sets a paint input with the indenter switched on.
    // The contact tests start from this state.
    TDeformedBody& built()
    {
        TDeformedBodyInput in;
        in.field = field.get();
        in.indenter = &indenter;
        body.build(in);
        TDeformedPaintInput paint;
        paint.width = 200;
        paint.height = 120;
        paint.indenterDrawn = true;
        body.setPaintInput(paint);
        return body;
    }

    std::unique_ptr<TQVField> field;
    TMaterialParam material{2};
    MaterialCaller caller;
    TIndenterListItem indenter;
    // Declared after the caller, which it is constructed with.
    TDeformedBody body{caller};
};

TEST(IndenterContact, EqualCompliancesAreTakenAsRatio101)
{
    ContactSetup s(0.0);
    TDeformedBody& body = s.built();
    ASSERT_EQ(computeIndenterInContact(body, s.contact()), TContactResult::drawn);
    // Undisplaced body: inside the contact the outline is the sphere,
    // lifted by k (1 - k) of its height: -S (1 - 1.01 * 0.01).
    const int column = 13; // x = 0.3
    // Column 13 lies at -1 + 13 * 0.1 = 0.3, inside the contact radius of 0.5.
    const double S = s.indenter.shapeClass->getShapeAtR(0.3, true);
    ASSERT_GT(S, 0);
    // With k = 1.01 the lift k (1 - k) is -0.0101, so the outline stands at -0.9899 S. A ratio of
    // exactly 1 would give -S, far outside the tolerance.
    EXPECT_NEAR(body.builder().getIndenterYPositionValue(column), -S * (1 - 1.01 * 0.01), 1e-12);
}

TEST(IndenterContact, FlatPunchLowersTheOutlineByHalfTheMiddleGapAndKeepsTheBody)
{
    ContactSetup s(0.1);
    s.indenter.shapeClass->setShapeType(TShapeType::st_flatPunch);
    s.indenter.shapeClass->setAtildValue(0.5);
    s.indenter.shapeClass->setRValue(0.05);
    s.indenter.inde = 2 * s.sampleModulus(); // k = 0.5
    TDeformedBody& body = s.built();
    // Copied before the contact is computed. The comparison further down walks the 21 by 5 points
    // in the same order, so n picks the matching value.
    std::vector<double> before;
    for (int i = 0; i < 21; ++i)
        for (int k = 0; k < 5; ++k)
            before.push_back(body.builder().getDeformedPointYPositionValue(i, k));
    ASSERT_EQ(computeIndenterInContact(body, s.contact()), TContactResult::drawn);
    std::size_t n = 0;
    for (int i = 0; i < 21; ++i)
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(body.builder().getDeformedPointYPositionValue(i, k), before[n++]);
    // O(mid) = 0.1 + 0.1 k + 0.1 k^2 (1 - k) = 0.1625 over the body top
    // 0.1 / 4: lowered by half the gap.
    const double O = 0.1625, Y = 0.025;
    // Column 10 is the middle, x = 0. The gap is 0.1625 - 0.025 = 0.1375, so the outline goes down
    // by 0.06875 to 0.09375.
    EXPECT_NEAR(body.builder().getIndenterYPositionValue(10), O - (O - Y) / 2, 1e-12);
    // Its walls run up to the top edge of the picture on both sides.
    TDeformedPaintInput paint;
    paint.width = 200;
    paint.height = 120;
    paint.indenterDrawn = true;
    // The outline path is made of pixel points, so the body has to be mapped to the picture first.
    body.mapToPixels(paint);
    const TOutlinePath path = outlinePath(body, s.indenter.shapeClass.get(), 200);
    ASSERT_FALSE(path.empty());
    // Each comparison adds 0 or 1. Exactly two points on row 0 mean one wall end on each side.
    int topPoints = 0;
    for (const TPixelPoint& p : path.points)
        topPoints += p.y == 0;
    EXPECT_EQ(topPoints, 2);
    EXPECT_TRUE(path.fill);
}

TEST(IndenterContact, UnusableValuesSwitchTheOptionOff)
{
    struct Case {
        const char* name;
        double inde;
        double x1, x2;
        TContactResult expected;
    } cases[] = {
        {"indenter without modulus", 0.0, -1, 1, TContactResult::failed},
        // Only the first column lies in the contact: no slope at its edge.
        {"contact in the first column only", 1.0, 0, 2, TContactResult::failed},
        {"usable", 1.0, -1, 1, TContactResult::drawn},
    };
    for (const Case& c : cases) {
        // Starting at 0 with 5 columns up to 2 puts the columns 0.5 apart. With the contact radius
        // cut to 0.3 only the column at x = 0 lies inside.
        ContactSetup s(0.05, c.x1, c.x2, c.x1 == 0 ? 5 : 21);
        // A factor of 0 gives an indenter without modulus. A factor of 1 gives 1.5 times the
        // sample's modulus, which keeps these cases away from the equal compliances tested above.
        s.indenter.inde = c.inde * s.sampleModulus() * 1.5;
        if (c.x1 == 0)
            s.indenter.a = 0.3;
        EXPECT_EQ(computeIndenterInContact(s.built(), s.contact()), c.expected) << c.name;
    }
    // One column or no indenter: nothing to draw, no failure.
    ContactSetup s(0.0, -1, 1, 21);
    TIndenterContactInput none = s.contact();
    none.indenter = nullptr;
    // A missing indenter is reported as skipped, which callers can tell apart from failed.
    EXPECT_EQ(computeIndenterInContact(s.built(), none), TContactResult::skipped);
}

TEST(EffectiveIndenter, UndefinedShapeGetsItsLabelAtHalfTheStrip)
{
    ContactSetup s(0.0);
    s.indenter.shapeClass->setShapeType(TShapeType::st_notdefined);
    TDeformedBody& body = s.built();
    TDeformedPaintInput paint;
    paint.width = 200;
    paint.height = 600;
    paint.indenterDrawn = true;
    body.mapToPixels(paint);
    // The size has to be the one used for mapToPixels. With a height of 600 and a factor of 6 the
    // strip is 100 rows high, so the label sits on row 50.
    const TEffectiveIndenterPath path = effectiveIndenterPath(body, s.contact(), 200, 600, 6);
    EXPECT_EQ(path.label.y, 600 / 12);
    ASSERT_FALSE(path.empty());
    // The block covers the contact columns (|x| < 0.5) from the top down to
    // the body.
    EXPECT_EQ(path.points.front().y, 0);
    EXPECT_EQ(path.points.back().y, 0);
    // The label is centred over column 10, the one at x = 0.
    EXPECT_EQ(path.label.x, body.points()[10][0].xpixel);
}

TEST(IndenterOption, AvailabilityRules)
{
    TFieldLoadData load;
    load.normalForce = 1;
    TIndenterListItem exceeded;
    exceeded.roughnessValues.modelExceeded = true;
    struct Case {
        const char* name;
        bool deformed;
        TPlaneKind plane;
        double position, zStart;
        const TIndenterListItem* indenter;
        // The first row meets all conditions, and each later row breaks one of them. A null
        // indenter is accepted; a given one is refused when its roughness model is exceeded.
        bool loaded, expected;
    } cases[] = {
        {"xz plane through the contact", true, TPlaneKind::xz, 0.4, 0, nullptr, true, true},
        {"plain plot", false, TPlaneKind::xz, 0, 0, nullptr, true, false},
        {"xy plane", true, TPlaneKind::xy, 0, 0, nullptr, true, false},
        {"plane outside the contact radius", true, TPlaneKind::yz, -0.6, 0, nullptr, true, false},
        {"field below the surface", true, TPlaneKind::xz, 0, 0.1, nullptr, true, false},
        {"roughness model exceeded", true, TPlaneKind::xz, 0, 0, &exceeded, true, false},
        {"no load", true, TPlaneKind::xz, 0, 0, nullptr, false, false},
    };
    for (const Case& c : cases) {
        // The contact radius is 0.5. A plane at 0.4 cuts the contact, while one at -0.6 misses it,
        // so the distance counts regardless of its sign. Without load a default TFieldLoadData is
        // passed.
        const TIndenterOptionState st =
            indenterDrawingAvailability(c.deformed, c.plane, c.position, 0.5, c.zStart, c.indenter,
                                        c.loaded ? load : TFieldLoadData{}, true);
        EXPECT_EQ(st.boxEnabled, c.expected) << c.name;
    }
}

TEST(IndenterOption, StoredRowKeepsItsFieldPointBothWays)
{
    constexpr int H = 600, f = 6;
    // The strip takes 600 / 6 = 100 rows at the top, so the first field row moves to 100 while the
    // last one stays at 599.
    EXPECT_EQ(convertRowForIndenterStrip(0, H, f, true), 100);
    EXPECT_EQ(convertRowForIndenterStrip(599, H, f, true), 599);
    for (int y : {0, 1, 57, 300, 598, 599}) {
        const int on = convertRowForIndenterStrip(y, H, f, true);
        // 600 rows are squeezed into 500 and stretched again, so several rows can share one and
        // the way back may miss by one. Row 300, for example, goes to about 350 and returns to
        // about 300.
        EXPECT_NEAR(convertRowForIndenterStrip(on, H, f, false), y, 1) << y;
    }
}

} // namespace
} // namespace lamivex
