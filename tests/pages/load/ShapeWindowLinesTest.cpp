/*
 * Samples indenter and surface profiles into image columns and checks their scaling, fallbacks and
 * contact region. The tests build shapes, pass them with the line settings to computeShapeLines
 * and read back the two lines, the range and the width factor.
 */
#include "pages/load/ShapeWindowLines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

// The radius comes first because the series coefficients are derived from it.
TShapeParam sphere(double r)
{
    TShapeParam s(3);
    s.setShapeType(TShapeType::st_sphere);
    s.setRValue(r);
    s.createDiFromRforSphere();
    return s;
}

TEST(ShapeWindowLines, SphereProfileOverOnePointFiveA)
{
    const TShapeParam s = sphere(10);
    TShapeLineSettings set;
    set.contactRadius = 5;
    set.imageWidth = 399;
    // A width of 399 gives 199 columns, half the image rounded down. The step is 1.5 * 5 / 199, so
    // the first column lies at 198 steps, about 7.46, just short of 7.5.
    const TShapeLines l = computeShapeLines(s, s, 0.1, true, true, true, set);
    ASSERT_EQ(l.first.size(), 199u);
    // The last column is the axis, the first the edge at 1.5 a.
    EXPECT_DOUBLE_EQ(l.first.back(), s.getShapeAtR(0, true));
    EXPECT_DOUBLE_EQ(l.first.front(), s.getShapeAtR(198 * 1.5 * 5 / 199, true));
    EXPECT_DOUBLE_EQ(l.maxShape, l.first.front());
    EXPECT_DOUBLE_EQ(l.minShape, -0.1 * l.maxShape);
    EXPECT_DOUBLE_EQ(l.lastFactor, 1.5);
    EXPECT_EQ(l.rowOf(l.maxShape, 185), 0);
    EXPECT_EQ(l.rowOf(l.minShape, 185), 185);
}

TEST(ShapeWindowLines, DegenerateInputsDrawNothingWrong)
{
    // An all-zero profile: the range is 0 and rows stay in the image.
    TShapeParam flat(3);
    flat.setShapeType(TShapeType::st_paraboloid);
    TShapeLineSettings set;
    set.contactRadius = 5;
    const TShapeLines z = computeShapeLines(flat, flat, 0.1, true, true, true, set);
    ASSERT_FALSE(z.first.empty());
    EXPECT_EQ(z.maxShape, 0);
    // With no range to scale by, the value lands on the bottom row.
    EXPECT_EQ(z.rowOf(0, 185), 185);

    // "0" as the special width falls back to 1.5 contact radii.
    TShapeParam exp(3);
    exp.setShapeType(TShapeType::st_expshapedindenter);
    exp.setBValue(1);
    exp.setNValue(0.5);
    set.specialWidthText = "0";
    EXPECT_EQ(computeShapeLines(sphere(10), exp, 0.3, true, false, false, set).lastFactor, 1.5);
    set.specialWidthText = "2.5";
    EXPECT_EQ(computeShapeLines(sphere(10), exp, 0.3, true, false, false, set).lastFactor, 2.5);

    set.contactRadius = 0;
    EXPECT_TRUE(computeShapeLines(sphere(10), sphere(10), 0.1, true, true, true, set).first.empty());

    TShapeParam punch(3);
    punch.setShapeType(TShapeType::st_flatPunch);
    punch.setAtildValue(3);
    // The punch fits only while the contact radius stays within its atild of 3; the sphere has no
    // such limit, even with R 1.
    EXPECT_FALSE(shapeFitsContact(punch, 5));
    EXPECT_TRUE(shapeFitsContact(punch, 2));
    EXPECT_TRUE(shapeFitsContact(sphere(1), 5));
}

TEST(ShapeWindowLines, LoadedSurfaceFollowsTheIndenterInsideTheContact)
{
    const TShapeParam s = sphere(10);
    TShapeLineSettings set;
    set.contactRadius = 5;
    set.imageWidth = 300;
    set.withoutForce = false;
    const TShapeLines l = computeShapeLines(s, s, 0.3, true, true, true, set);
    // The step is 7.5 / 150 = 0.05, so the contact edge is (7.5 - 5) / 0.05 = 50 columns in.
    // Rounding absorbs floating-point error before the cast truncates. Comparison starts at column
    // 51, leaving out the edge column itself.
    const int k = static_cast<int>(std::nearbyint((1.5 * 5 - 5) / (1.5 * 5 / 150)));
    for (int j = k + 1; j < 150; ++j)
        EXPECT_EQ(l.second[static_cast<std::size_t>(j)], l.first[static_cast<std::size_t>(j)]);
    for (double v : l.second)
        EXPECT_TRUE(std::isfinite(v));
}

} // namespace
} // namespace lamivex
