#include "pages/load/ContactPictureGeometry.h"

#include "core/base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

constexpr int kW = 497;
constexpr int kH = 329;

// Hi = Hs = 1, li = ls = 2: T = 0.55, L = 2.2, and both tips reach the
// middle row at x = 0 (the middle column).
TEST(ContactPictureGeometry, TipToTipTouchesInTheMiddle)
{
    const TContactOutline o = tipToTipOutline(1.0, 1.0, 2.0, 2.0, 500, 300);
    EXPECT_DOUBLE_EQ(o.heightRange, 0.55);
    EXPECT_DOUBLE_EQ(o.xRange, 2.2);
    ASSERT_EQ(o.upperRows.size(), 501u);
    EXPECT_EQ(o.upperRows[250], 150);
    EXPECT_EQ(o.lowerRows[250], 150);
    for (std::size_t k = 0; k < o.upperRows.size(); ++k)
        EXPECT_LE(o.upperRows[k], o.lowerRows[k]) << k;
    EXPECT_EQ(o.message, 0);
}

TEST(ContactPictureGeometry, ConformingCases)
{
    struct Case {
        double hi, hs, li, ls;
        int message;
        bool flipped;
    };
    // A sharp tip in a wide valley conforms; a wide tip in a sharp valley
    // crosses it.
    for (const Case& c :
         {Case{1, 1, 2, 2, 0, false}, Case{1, 1, 1, 2, 0, false}, Case{1, 1, 2, 1, 348, false},
          Case{1, 2, 2, 2, 0, true}, Case{2, 1, 3, 3, 0, false}}) {
        const TContactOutline o = conformingOutline(c.hi, c.hs, c.li, c.ls, kW, kH);
        EXPECT_EQ(o.message, c.message) << c.li << " " << c.ls;
        EXPECT_EQ(o.flipped, c.flipped);
        EXPECT_EQ(o.upperRows.size(), static_cast<std::size_t>(kW + 1));
    }
    // Upside down: the same outline mirrored about the picture's height.
    const TContactOutline up = conformingOutline(2, 1, 2, 2, 100, 100);
    const TContactOutline down = conformingOutline(1, 2, 2, 2, 100, 100);
    EXPECT_EQ(down.lowerRows[0], 100 - up.upperRows[0]);
}

TEST(ContactPictureGeometry, InclinedSamplingGuards)
{
    double mx = 0.0, mn = 0.0;
    const auto id = [](double x) { return x; };
    EXPECT_EQ(inclinedShapeValues(id, -1.0, 1.0, 5, mx, mn),
              (std::vector<double>{-1.0, -0.5, 0.0, 0.5, 1.0}));
    EXPECT_EQ(mx, 1.0);
    EXPECT_EQ(mn, -1.0);
    EXPECT_EQ(inclinedShapeValues(id, 2.0, 3.0, 1, mx, mn), std::vector<double>{2.0});
    EXPECT_TRUE(inclinedShapeValues(id, 2.0, 3.0, 0, mx, mn).empty());
    EXPECT_EQ(inclinedShapeValues(id, 2.0, 2.0, 3, mx, mn), (std::vector<double>{2.0, 2.0, 2.0}));

    // Flat surfaces over a zero region: nothing non-finite, every row inside.
    const auto flat = [](double) { return 0.0; };
    for (const double r : {0.0, 1.0}) {
        const TContactOutline o = inclinedOutline(flat, flat, r, 10, 20);
        for (std::size_t k = 0; k < o.upperRows.size(); ++k) {
            EXPECT_GE(o.upperRows[k], 0);
            EXPECT_LE(o.lowerRows[k], 20);
        }
    }
}

// "cos(x)" onto "sin(x)" across -3 .. 3 µm: one contact point at pi/4.
TEST(ContactPictureGeometry, InclinedContactFindsOnePoint)
{
    const TContactOutline o = inclinedOutline([](double x) { return std::cos(x); },
                                              [](double x) { return std::sin(x); }, 3.0, kW, kH);
    ASSERT_EQ(o.contactPoints.size(), 1u);
    EXPECT_NEAR(o.contactPoints[0], std::atan(1.0), 6.0 / kW);
    EXPECT_EQ(o.message, 0);
    const char sep = getDecimalSeparator();
    EXPECT_EQ(contactPointCaption(0.7847), std::string("x=0") + sep + "785\u00B5m");
    // Two equal crests give two points.
    const TContactOutline two = inclinedOutline([](double x) { return std::cos(x); },
                                                [](double) { return 0.0; }, 2.0 * std::acos(-1.0), 4, kH);
    EXPECT_EQ(two.message, 349);
    // Whatever the picture's width, the smooth contact stays one point:
    // neighbouring columns of the same gap are one contact.
    for (int w = 300; w < 1200; ++w) {
        const TContactOutline wide = inclinedOutline([](double x) { return std::cos(x); },
                                                     [](double x) { return std::sin(x); }, 3.0, w, kH);
        ASSERT_EQ(wide.contactPoints.size(), 1u) << w;
        ASSERT_NEAR(wide.contactPoints[0], std::atan(1.0), 3.0 / w) << w;
    }

    std::string error;
    const auto parsed = inclinedOutlineFromTexts("cos(x)", "sin(x)", 3.0, kW, kH, error);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->contactPoints, o.contactPoints);
    EXPECT_EQ(parsed->upperRows, o.upperRows);
    EXPECT_FALSE(inclinedOutlineFromTexts("cos(x", "sin(x)", 3.0, kW, kH, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace lamivex
