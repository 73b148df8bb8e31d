#include "pages/load/SurfaceStressGraph.h"
#include "LoadPageTestSupport.h"
#include "app/modules/InputPageInit.h"
#include "core/params/StressDistribution.h"

#include <gsl/gsl_integration.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace lamivex {
namespace {

using test::RecordErrors;

// Records what a logic draws.
struct RecordingGraph : IGraphCompFormular {
    int lines = 0;
    GraphPointArray points;
    std::string bottom, left;
    int addLine() override { return lines++; }
    void lockLine(int) override {}
    void unlockLine(int) override {}
    void clearLine(int) override { points.clear(); }
    void addXYValues(int, double x, double y) override { points.push_back({x, y}); }
    void setBottomAxisCaption(const std::string& aText) override { bottom = aText; }
    void setLeftAxisCaption(const std::string& aText) override { left = aText; }
    void setPointVisibility(int, bool) override {}
};

TForceSetting forces(double f, double tx = 0, double mt = 0, double angle = 0)
{
    return TForceSetting(f, tx, 0, 0, mt, angle);
}

struct Integrand {
    const TStressDistribution* load;
    const TForceSetting* forces;
};

double ringStress(double r, void* aParams)
{
    const auto* p = static_cast<const Integrand*>(aParams);
    return 2 * std::numbers::pi * r * surfaceNormalStressZZ(r, *p->load, *p->forces);
}

// The pressure of c0 alone is Hertz's: its peak -3F/(2 pi a²), its integral
// over the contact -F (GSL's adaptive integration), 0 outside the contact.
TEST(SurfaceStress, HertzPressureAgainstTheTextbookAndAnIntegral)
{
    const TForceSetting f = forces(1);
    for (const auto& [c0, c2, c4, c6, a] :
         {std::array<double, 5>{1, 0, 0, 0, 1}, {1, 0.5, 0, 0, 2}, {2, -0.3, 0.1, 0.01, 0.7}}) {
        const TStressDistribution load(c0, c2, c4, c6, a);
        Integrand params{&load, &f};
        gsl_integration_workspace* w = gsl_integration_workspace_alloc(1000);
        gsl_function fn{&ringStress, &params};
        double result = 0, error = 0;
        gsl_integration_qag(&fn, 0, a, 0, 1e-12, 1000, GSL_INTEG_GAUSS61, w, &result, &error);
        gsl_integration_workspace_free(w);
        EXPECT_NEAR(result, -1, 1e-6) << "a " << a;
        for (double x : {a, 1.05 * a, -1.1 * a})
            EXPECT_EQ(surfaceNormalStressZZ(x, load, f), 0);
        EXPECT_EQ(surfaceShearStressXZ(0.3 * a, load, f), 0);
    }
    const TStressDistribution hertz(1, 0, 0, 0, 1);
    EXPECT_NEAR(surfaceNormalStressZZ(0, hertz, f), -3 / (2 * std::numbers::pi), 1e-15);
}

TEST(SurfaceStress, TiltingAloneIsOddAndLateralForceGivesShear)
{
    const TStressDistribution load(1, 0.2, 0, 0, 1.5);
    const TForceSetting tilt = forces(0, 0, 0.3);
    for (double x : {0.2, 0.7, 1.2}) {
        const double right = surfaceNormalStressZZ(x, load, tilt);
        EXPECT_NE(right, 0);
        EXPECT_NEAR(surfaceNormalStressZZ(-x, load, tilt), -right, 1e-15);
    }
    EXPECT_EQ(surfaceNormalStressZZ(0, load, tilt), 0);
    const TForceSetting lateral = forces(0, 2);
    EXPECT_LT(surfaceShearStressXZ(0.5, load, lateral), 0);
    EXPECT_EQ(surfaceShearStressXZ(0.5, load, lateral), surfaceShearStressXZ(-0.5, load, lateral));
}

// The tilting term of sigma zz on the x axis, a = 1 and c0 = 1 (G =
// 4 sqrt(1 - x²) / pi), Mt = 1 at x = 0.5: -2 Mt |x| G cos(phi + theta +
// pi/2) with theta = angle + 3 pi / 2, by hand. At 90 degrees the moment
// tilts about the x axis and leaves it without stress.
TEST(SurfaceStress, TiltingTermAgainstHandValuesByDirection)
{
    const TStressDistribution load(1, 0, 0, 0, 1);
    const double g = 4 * std::sqrt(0.75) / std::numbers::pi;
    for (const auto& [angle, cosine] : std::vector<std::pair<double, double>>{
             {0, 1}, {30, std::sqrt(3.0) / 2}, {90, 0}, {180, -1}, {270, 0}}) {
        const TForceSetting tilt = forces(0, 0, 1, angle);
        EXPECT_NEAR(surfaceNormalStressZZ(0.5, load, tilt), -g * cosine, 1e-12) << angle;
        EXPECT_NEAR(surfaceNormalStressZZ(-0.5, load, tilt), g * cosine, 1e-12) << angle;
        // The shear's tilting term carries sin(phi): nothing on the x axis.
        EXPECT_NEAR(surfaceShearStressXZ(0.5, load, tilt), 0, 1e-12) << angle;
    }
}

// 99 samples over ±1.1 a, scaled to GPa and µm; the peak of F = 1 N on
// a = 1 µm is -477.465 GPa.
TEST(SurfaceStress, GraphSamplesScalesAndCaptions)
{
    RecordErrors errors;
    RecordingGraph graph;
    TSurfaceGraphLogicNormalZZ zz;
    zz.setFormular(graph);
    EXPECT_EQ(graph.lines, 1);
    ASSERT_TRUE(zz.calcStress(TStressDistribution(1, 0, 0, 0, 1), forces(1)));
    ASSERT_EQ(graph.points.size(), 99u);
    EXPECT_DOUBLE_EQ(graph.points.front().x, -1.1);
    EXPECT_DOUBLE_EQ(graph.points.back().x, 1.1);
    EXPECT_EQ(graph.points[49].x, 0);
    EXPECT_NEAR(graph.points[49].y, -477.465, 5e-4);
    EXPECT_EQ(graph.bottom, "x (µm)");
    EXPECT_EQ(graph.left, "surface normal stress zz (GPa)");

    // A pure normal load: no shear, and a stress of 0 everywhere keeps the
    // factor 1 (prefix "T"). A smaller contact puts x in nm.
    TSurfaceGraphLogicShearXZ xz;
    RecordingGraph shear;
    xz.setFormular(shear);
    ASSERT_TRUE(xz.calcStress(TStressDistribution(1, 0, 0, 0, 0.5), forces(1)));
    for (const TGraphPoint& p : shear.points)
        EXPECT_EQ(p.y, 0);
    EXPECT_EQ(shear.left, "surface shear stress xz (TPa)");
    EXPECT_EQ(shear.bottom, "x (nm)");
    EXPECT_DOUBLE_EQ(shear.points.back().x, 550);
    EXPECT_TRUE(errors.numbers.empty());

    // a ≤ 0 and all c 0 are refused and leave the line as it was.
    const GraphPointArray before = graph.points;
    EXPECT_FALSE(zz.calcStress(TStressDistribution(1, 0, 0, 0, 0), forces(1)));
    EXPECT_FALSE(zz.calcStress(TStressDistribution(0, 0, 0, 0, 1), forces(1)));
    EXPECT_EQ(errors.numbers, (std::vector<int>{316, 311}));
    EXPECT_EQ(graph.points.size(), before.size());
    EXPECT_EQ(graph.points[49].y, before[49].y);
}

TEST(SurfaceStress, ContactStressLineIsMirroredWithTheCentreTwice)
{
    const GraphPointArray p = mirroredStressPoints(0.5, {-3, -2, 0});
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0].x, 1.0);
    EXPECT_EQ(p[2].x, 0.0);
    EXPECT_EQ(p[3].x, 0.0);
    EXPECT_EQ(p[3].y, -3);
    EXPECT_EQ(p[5].x, -1.0);
    EXPECT_EQ(p[5].y, 0);
}

} // namespace
} // namespace lamivex
