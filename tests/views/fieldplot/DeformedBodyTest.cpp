// The deformed grid of the three planes, the row-order rule, the plastic
// profile, the extents and the pixel mapping of the deformed body.

#include "views/fieldplot/DeformedBody.h"
#include "FieldPlotTestSupport.h"
#include "core/params/MaterialParam.h"
#include "views/fieldplot/DensityPlot.h"
#include "views/graphs/DeformationUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

namespace lamivex {
namespace {

class FixedCaller : public IDeformBuilderCaller {
public:
    bool isAniMode() override { return false; }
    bool showAdditionalFields() override { return false; }
    bool isTembrikScratch() override { return surface != 0; }
    double getSurfaceValue(double x, double, int) override { return surface * x; }
    double getanimationScaleXFactor() override { return sx; }
    double getanimationScaleYFactor() override { return sy; }
    double getanimationScaleZFactor() override { return sz; }
    const TMaterialParam* getMaterialParams() override { return material; }
    double sx = 1, sy = 1, sz = 1;
    double surface = 0; // the scratch surface's slope along x; 0: none
    const TMaterialParam* material = nullptr;
};

// A field of nx x ny x nz points, x and y over -1..1 (y 0 for one point),
// depth 0..2, with displacements ux, uy, uz (micrometres) and the value
// component 10 from functions of the grid point.
using PointFn = std::function<double(int, int, int)>;
std::unique_ptr<TQVField> displacedField(
    int nx, int ny, int nz, PointFn ux, PointFn uy, PointFn uz,
    PointFn value = [](int x, int, int z) { return x + 10.0 * z; })
{
    auto f = test::makeField(nx, ny, nz, value, 10, -1, 1, ny > 1 ? -1 : 0, ny > 1 ? 1 : 0, 0, 2);
    for (int x = 1; x <= nx; ++x)
        for (int y = 1; y <= ny; ++y)
            for (int z = 1; z <= nz; ++z) {
                f->setValue(x, y, z, 0, 14, ux(x, y, z));
                f->setValue(x, y, z, 0, 15, uy(x, y, z));
                f->setValue(x, y, z, 0, 16, uz(x, y, z));
            }
    f->FindMinMaxForRangeArray();
    return f;
}

PointFn constant(double v)
{
    return [v](int, int, int) { return v; };
}

TEST(DeformedBody, NodesOfTheThreePlanesMoveByTheirDisplacements)
{
    // ux 0.1, uy 0.2, uz 0.4 everywhere, scale factors 1.
    auto f = displacedField(5, 3, 5, constant(0.1), constant(0.2), constant(0.4));
    FixedCaller caller;
    struct Case {
        TPlaneKind plane;
        double x, y;  // node (2, row): horizontal and vertical position
        double value; // x + 10 z of its grid point
    } cases[] = {
        // xz: full ux, a quarter of uz; steps 0.5 along x and z.
        {TPlaneKind::xz, 2 * 0.5 + 0.1, 3 * 0.5 + 0.1, 3 + 40},
        // yz: full uy and uz; steps 1 along y, 0.5 along z.
        {TPlaneKind::yz, 2 * 1.0 + 0.2, 3 * 0.5 + 0.4, 2 + 40},
        // xy: ux and uy; steps 0.5 along x, 1 along y.
        {TPlaneKind::xy, 2 * 0.5 + 0.1, 2 * 1.0 + 0.2, 3 + 20},
    };
    for (const Case& c : cases) {
        TDeformedBody body(caller);
        TDeformedBodyInput in;
        in.field = f.get();
        in.plane = c.plane;
        in.planePosition = 1;
        ASSERT_TRUE(body.build(in));
        const int row = c.plane == TPlaneKind::xy ? 2 : 3;
        EXPECT_NEAR(body.builder().getDeformedPointXPositionValue(2, row), c.x, 1e-12);
        EXPECT_NEAR(body.builder().getDeformedPointYPositionValue(2, row), c.y, 1e-12);
        EXPECT_DOUBLE_EQ(body.points()[2][row].value, c.value);

        // The plot's reading of the plane gives the same body, node by node.
        TFieldPlotState s;
        s.field = f.get();
        s.plane = c.plane;
        s.planePosition = 1;
        s.component = 10;
        const TPlotValues v = computePlotValues(s);
        ASSERT_TRUE(v.planeValues);
        TDeformedBody fromPlot(caller);
        ASSERT_TRUE(fromPlot.build(in, v.planeValues.get()));
        ASSERT_EQ(fromPlot.points().size(), body.points().size());
        for (std::size_t i = 0; i < body.points().size(); ++i)
            for (std::size_t k = 0; k < body.points()[i].size(); ++k)
                ASSERT_EQ(fromPlot.points()[i][k].value, body.points()[i][k].value) << i << " " << k;
        ASSERT_EQ(fromPlot.settings().minDefX, body.settings().minDefX);
        ASSERT_EQ(fromPlot.settings().maxDefY, body.settings().maxDefY);
    }
}

TEST(DeformedBody, ARebuildFollowsEveryChangeOfTheDisplacements)
{
    auto f = displacedField(5, 3, 5, constant(0.1), constant(0.2), constant(0.4));
    FixedCaller caller;
    for (const TPlaneKind plane : {TPlaneKind::xz, TPlaneKind::yz, TPlaneKind::xy}) {
        TDeformedBody body(caller);
        TDeformedBodyInput in;
        in.field = f.get();
        in.plane = plane;
        in.planePosition = 1;
        ASSERT_TRUE(body.build(in));
        const double x = body.builder().getDeformedPointXPositionValue(2, 1);
        const double y = body.builder().getDeformedPointYPositionValue(2, 1);
        // The same field again, another component: the same grid.
        in.component = 1;
        ASSERT_TRUE(body.build(in));
        EXPECT_EQ(body.builder().getDeformedPointXPositionValue(2, 1), x);
        EXPECT_EQ(body.builder().getDeformedPointYPositionValue(2, 1), y);
        // Node (2, 1) of the plane moves by 1 along both of its axes.
        const int gx = plane == TPlaneKind::yz ? 2 : 3;
        const int gy = plane == TPlaneKind::yz ? 3 : 2;
        const int gz = 2;
        const int a = plane == TPlaneKind::yz ? 15 : 14, b = plane == TPlaneKind::xy ? 15 : 16;
        f->setValue(gx, gy, gz, 0, a, f->getValueFromRangeArray(gx, gy, gz, 0, a) + 1);
        f->setValue(gx, gy, gz, 0, b, f->getValueFromRangeArray(gx, gy, gz, 0, b) + 1);
        ASSERT_TRUE(body.build(in));
        EXPECT_NEAR(body.builder().getDeformedPointXPositionValue(2, 1), x + 1, 1e-12);
        EXPECT_NEAR(body.builder().getDeformedPointYPositionValue(2, 1),
                    y + (plane == TPlaneKind::xz ? 0.25 : 1.0), 1e-12); // xz: a quarter of uz
        // A fresh body reads the same.
        TDeformedBody fresh(caller);
        ASSERT_TRUE(fresh.build(in));
        EXPECT_EQ(fresh.builder().getDeformedPointYPositionValue(2, 1),
                  body.builder().getDeformedPointYPositionValue(2, 1));
    }
}

// One body drawn again and again, each time after one more change, shows
// what a fresh body shows: nothing it keeps from an earlier drawing of the
// same grid goes stale.
TEST(DeformedBody, DrawnAgainAfterEveryChangeItShowsAsAFreshBody)
{
    auto f = displacedField(
        6, 3, 5, [](int x, int, int z) { return 0.05 * x * z; }, constant(0.1),
        [](int x, int, int z) { return 0.2 * (x - z); });
    TMaterialParam m(4);
    m.setUsedLayers(1);
    m.setHeightValue(1, 0.5);
    FixedCaller caller;
    TDeformedBodyInput in;
    in.field = f.get();
    in.planePosition = 1;
    TDeformedPaintInput paint;
    paint.width = 97;
    paint.height = 61;
    paint.vrange = 60;
    // Another field of the same grid, moved otherwise.
    auto g =
        displacedField(6, 3, 5, constant(0.3), constant(-0.1), [](int x, int, int z) { return 0.1 * x * z; });
    TDeformedBody body(caller);
    bool moveAfterBuild = false; // as the contact of the indenter does
    const auto draw = [&](TDeformedBody& b) {
        ASSERT_TRUE(b.build(in));
        if (moveAfterBuild)
            b.builder().setDeformedPointYPositionValue(
                4, 2, b.builder().getDeformedPointYPositionValue(4, 2) + 0.3);
        b.setPaintInput(paint);
        b.mapToPixels(paint);
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"nothing", [] {}},
        {"another component", [&] { in.component = 1; }},
        {"a displacement", [&] { f->setValue(3, 2, 4, 0, 16, 3.0); }},
        {"another field", [&] { in.field = g.get(); }},
        {"the first field again", [&] { in.field = f.get(); }},
        {"the x scale", [&] { caller.sx = 3; }},
        {"the z scale", [&] { caller.sz = 0.5; }},
        {"a scratch surface", [&] { caller.surface = 0.3; }},
        {"a material", [&] { caller.material = &m; }},
        {"its coating's height", [&] { m.setHeightValue(1, 1.5); }},
        {"no surface", [&] { caller.surface = 0; }},
        // As the indenter's contact moves nodes after a build.
        {"a node moved", [&] { body.builder().setDeformedPointXPositionValue(2, 2, 9.0); }},
        {"a row moved", [&] { body.builder().setDeformedPointYPositionValue(3, 1, -4.0); }},
        {"a node moved after the build", [&] { moveAfterBuild = true; }},
        {"none moved after the build", [&] { moveAfterBuild = false; }},
        {"a z start",
         [&] {
             in.useZStart = true;
             in.zStart = 0.9;
         }},
        {"another z start", [&] { in.zStart = 0.3; }},
        {"a z end",
         [&] {
             in.useZEnd = true;
             in.zEnd = 1.6;
         }},
        {"another plane", [&] { in.planePosition = 2; }},
        {"the yz plane", [&] { in.plane = TPlaneKind::yz; }},
        {"the y scale", [&] { caller.sy = 2; }},
        {"a displacement of the yz plane", [&] { f->setValue(3, 3, 2, 0, 15, -0.7); }},
        {"the xy plane", [&] { in.plane = TPlaneKind::xy; }},
        {"a displacement of the xy plane", [&] { f->setValue(4, 2, 3, 0, 14, 0.9); }},
        {"the xz plane", [&] { in.plane = TPlaneKind::xz; }},
        {"another width", [&] { paint.width = 80; }},
        {"another height", [&] { paint.height = 70; }},
        {"the indenter strip", [&] { paint.indenterDrawn = true; }},
        {"another strip", [&] { paint.indenterPartFactor = 4; }},
        {"another range", [&] { paint.vrange = 20; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        TDeformedBody fresh(caller);
        // Twice, as a page draws the same state again.
        draw(body);
        draw(body);
        draw(fresh);
        const TDeformedSettings &a = body.settings(), &b = fresh.settings();
        EXPECT_EQ(std::tie(a.defi, a.defj, a.defstepx, a.defstepy),
                  std::tie(b.defi, b.defj, b.defstepx, b.defstepy));
        EXPECT_EQ(std::tie(a.minDefX, a.maxDefX, a.minDefY, a.maxDefY),
                  std::tie(b.minDefX, b.maxDefX, b.minDefY, b.maxDefY));
        ASSERT_EQ(body.points().size(), fresh.points().size());
        int differing = 0;
        for (std::size_t i = 0; i < body.points().size(); ++i)
            for (std::size_t k = 0; k < body.points()[i].size(); ++k) {
                const TDefPointItem &p = body.points()[i][k], &q = fresh.points()[i][k];
                differing += p.value != q.value || p.colorvalue != q.colorvalue || p.xpixel != q.xpixel ||
                             p.ypixel != q.ypixel;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(body.globalDefY(), fresh.globalDefY());
    }
}

TEST(DeformedBody, ScaleFactorsMultiplyTheDisplacements)
{
    auto f = displacedField(3, 1, 3, constant(0.1), constant(0), constant(0.4));
    FixedCaller caller;
    caller.sx = 2;
    caller.sz = 3;
    TDeformedBody body(caller);
    TDeformedBodyInput in;
    in.field = f.get();
    ASSERT_TRUE(body.build(in));
    EXPECT_NEAR(body.builder().getDeformedPointXPositionValue(1, 1), 1.0 + 0.2, 1e-12);
    EXPECT_NEAR(body.builder().getDeformedPointYPositionValue(1, 1), 1.0 + 0.1 * 3, 1e-12);
}

TEST(DeformedBody, RowsNeverCrossAlsoAboveTheStart)
{
    // Row order rule, for rows below the start (the specified 1.001 times
    // the row above) and for rows at or above it, where a factor would move
    // the row up instead of down.
    struct Case {
        double above, y, step, expected;
    } cases[] = {
        {2.0, 1.0, 0.5, 2.002},    // below the start: 1.001 x the row above
        {0.0, -0.3, 0.5, 0.0005},  // at the start: a small step below
        {-1.0, -2.0, 0.5, -0.999}, // above the start: still below the row above
        {1.0, 1.5, 0.5, 1.5},      // in order: unchanged
    };
    for (const Case& c : cases) {
        const double y = TGraph2DDeformationBuilder::orderedRow(c.above, c.y, c.step);
        EXPECT_NEAR(y, c.expected, 1e-12) << c.above;
        EXPECT_GT(y, c.above - 1e-15);
    }
    // A field whose surface rows rise far above the start: every column
    // stays ordered.
    auto f = displacedField(4, 1, 6, constant(0), constant(0),
                            [](int, int, int z) { return z == 1 ? -0.2 : -40.0 * z; });
    FixedCaller caller;
    TDeformedBody body(caller);
    TDeformedBodyInput in;
    in.field = f.get();
    ASSERT_TRUE(body.build(in));
    for (int i = 0; i < 4; ++i)
        for (int k = 1; k < 6; ++k)
            EXPECT_GT(body.builder().getDeformedPointYPositionValue(i, k),
                      body.builder().getDeformedPointYPositionValue(i, k - 1));
}

TEST(DeformedBody, EmptyGridLeavesTheExtentsAtZeroAndRangesAtOne)
{
    FixedCaller caller;
    TDeformedBody body(caller);
    body.builder().setFieldDimensions(0, 0);
    body.computeExtents();
    EXPECT_EQ(body.settings().maxDefX, 0);
    EXPECT_EQ(body.settings().maxDefY, 0);
    EXPECT_EQ(body.settings().defstepx, 1);
    EXPECT_EQ(body.settings().defstepy, 1);
    EXPECT_EQ(body.yRange(), 1);
}

TEST(DeformedBody, PixelsFollowTheExtentsAndKeepTheIndenterStrip)
{
    auto f = displacedField(5, 1, 5, constant(0), constant(0), constant(0));
    FixedCaller caller;
    TDeformedBody body(caller);
    TDeformedBodyInput in;
    in.field = f.get();
    ASSERT_TRUE(body.build(in));
    TDeformedPaintInput paint;
    paint.width = 101;
    paint.height = 61;
    paint.vmin = 0;
    paint.vrange = 60;
    body.mapToPixels(paint);
    EXPECT_EQ(body.points()[4][4].xpixel, 100);
    EXPECT_EQ(body.points()[2][2].ypixel, 30);
    EXPECT_EQ(body.points()[0][0].ypixel, 0);
    paint.indenterDrawn = true;
    body.mapToPixels(paint);
    // Row 30 * 5 div 6 + 61 div 6 = 25 + 10.
    EXPECT_EQ(body.points()[2][2].ypixel, 35);
    EXPECT_EQ(body.points()[0][0].ypixel, 10);
    EXPECT_EQ(body.globalDefY(), 0);
}

TEST(DeformedBody, InterfacesStrictlyInsideTheDepthRangeOnly)
{
    auto f = displacedField(3, 1, 5, constant(0), constant(0), constant(0));
    FixedCaller caller;
    TMaterialParam m(4);
    m.setUsedLayers(3);
    m.setHeightValue(1, 0.0); // at zStart: not drawn
    m.setHeightValue(2, 0.75);
    m.setHeightValue(3, 2.0); // at zEnd: not drawn
    caller.material = &m;
    TDeformedBody body(caller);
    TDeformedBodyInput in;
    in.field = f.get();
    ASSERT_TRUE(body.build(in));
    TDeformedPaintInput paint;
    paint.width = 41;
    paint.height = 41;
    body.mapToPixels(paint);
    const auto lines = body.interfaceLines(m);
    ASSERT_EQ(lines.size(), 1u);
    // 0.75 of depth 2 over 40 pixels.
    EXPECT_EQ(lines[0].y[1], 15);
    EXPECT_EQ(lines[0].x.size(), 3u);
}

TEST(PlastDeformation, DefaultsAndTheProfileOfACoatingOnAHarderSubstrate)
{
    TMaterialParam m(2);
    m.setUsedLayers(1);
    m.setHeightValue(1, 2.0);
    m.setPureEmodValueInGigaPascal(1, 200);
    m.setPureEmodValueInGigaPascal(0, 400);
    m.setYieldStrengthValueInGigaPascal(1, 1);
    m.setYieldStrengthValueInGigaPascal(0, 3);
    TPlastDeformationHandler h;
    h.init(0, &m, true, 0, 0);
    EXPECT_DOUBLE_EQ(h.kappaAbs(), 1.8);
    EXPECT_DOUBLE_EQ(h.zFactor(), 0.001);
    ASSERT_TRUE(h.layerDeformed());
    for (const auto& [z, expected] : {std::pair{0.0, 1.0}, {0.5, 0.75}, {1.0, 0.5}, {2.0, 0.0}, {3.0, 0.0}})
        EXPECT_NEAR(h.getPlastDefValue(z, 1, 0, 1, 1, false), expected, 1e-12) << z;
}

TEST(PlastDeformation, ZeroThicknessOrModulusIsElasticNotNaN)
{
    struct Case {
        double thickness, coatingModulus;
    } cases[] = {{0.0, 200}, {2.0, 0.0}};
    for (const Case& c : cases) {
        TMaterialParam m(2);
        m.setUsedLayers(1);
        m.setHeightValue(1, c.thickness);
        m.setPureEmodValueInGigaPascal(1, c.coatingModulus);
        m.setPureEmodValueInGigaPascal(0, 400);
        m.setYieldStrengthValueInGigaPascal(1, 1);
        m.setYieldStrengthValueInGigaPascal(0, 3);
        TPlastDeformationHandler h;
        h.init(0.5, &m, true, 0, 0);
        for (double z : {0.0, 1.0, 5.0})
            EXPECT_TRUE(std::isfinite(h.getPlastDefValue(z, 1, 0.5, 1, 1, true))) << c.thickness << " " << z;
    }
}

TEST(DeformationFormulas, L2IsTheScaledRadiusOnTheContactDisc)
{
    for (double r : {0.0, 0.3, 0.9})
        EXPECT_NEAR(getL2(2.0, r, 0, 1.5, 1), 1.5 * 2.0, 1e-12) << r;
    EXPECT_NEAR(getL2DecayFactor(2.0, 0.5, 0, 3, 1, 1), 1.0, 1e-12);
    EXPECT_LT(getL2DecayFactor(2.0, 4.0, 0, 3, 1, 1), 0.1);
}

TEST(DeformedBody, BendingRatioOfHalfTheDepthOrMoreIsReported)
{
    // Largest uz over the depth range 2: 0.99 -> 0.495, 1.0 -> 0.5.
    for (const auto& [uz, ratio] : {std::pair{0.99, 0.495}, {1.0, 0.5}}) {
        auto f = displacedField(3, 1, 3, constant(0), constant(0), constant(uz));
        EXPECT_DOUBLE_EQ(deformedBendingRatio(*f, 0), ratio);
    }
}

} // namespace
} // namespace lamivex
