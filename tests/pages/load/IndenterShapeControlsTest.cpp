/*
 * Checks the number work behind the indenter shape controls through free functions, without a
 * window or a page logic. Track-bar positions become edit texts, a sphere radius becomes four
 * series coefficients, and coefficient texts become the points of a drawn profile. The sphere
 * coefficients are fed back into the profile height, so the two functions are checked together
 * against the exact cap. The tests share no state and can run in any order.
 */
#include "pages/load/IndenterShapeControls.h"

#include "core/base/NumberText.h"
#include "pages/load/LoadPageFormValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

// Positions, limits and the text each track bar writes; nothing for
// unreadable limits.
TEST(IndenterShapeControls, TrackBarMapping)
{
    struct Case {
        bool coefficient;
        int pos, lo, hi;
        const char* up;
        const char* down;
        std::optional<std::string> text;
    };
    // A coefficient bar keeps its lowest position for "inf" and spreads the limits over the rest,
    // so position 50 of 0 to 101 gives 100 - 49/100 * 99 = 51.49. The lowest position needs no
    // limit, hence "inf" even beside "x". A bar from 0 to 1 leaves no span to divide by and yields
    // nothing.
    for (const Case& c : {
             Case{true, 0, 0, 101, "1000", "1", "inf"},
             Case{true, 1, 0, 101, "1000", "1", "1000"},
             Case{true, 101, 0, 101, "1000", "1", "1"},
             Case{true, 50, 0, 101, "100", "1", "51.49"},
             Case{true, 51, 0, 101, "0,002", "0.001", "0.0015"},
             Case{false, 100, 0, 100, "100", "0", "0"},
             Case{false, 0, 0, 100, "100", "0", "100"},
             Case{true, 0, 0, 101, "x", "1", "inf"},
             Case{true, 5, 0, 101, "x", "1", std::nullopt},
             Case{false, 5, 0, 100, "100", "0", "95"},
             Case{false, 5, 0, 100, "100", "", std::nullopt},
             Case{false, 5, 0, 100, "100", "1e", std::nullopt},
             Case{true, 1, 0, 1, "100", "1", std::nullopt},
         }) {
        // Written with the program's separator.
        std::optional<std::string> expected = c.text;
        if (expected)
            expected = toLocalDecimalSeparator(*expected);
        EXPECT_EQ(trackBarEditText(c.coefficient, c.pos, c.lo, c.hi, c.up, c.down), expected)
            << c.pos << " " << c.up << " " << c.down;
    }
}

// R = 2: 1/4, 1/64, 1/512, 1/3276.8; the truncated series agrees with the
// cap height within the first dropped term.
TEST(IndenterShapeControls, SphereSeriesIsTheCapHeight)
{
    const auto d = sphereCoefficients(2.0);
    EXPECT_DOUBLE_EQ(d[0], 0.25);
    EXPECT_DOUBLE_EQ(d[1], 1.0 / 64.0);
    EXPECT_DOUBLE_EQ(d[2], 1.0 / 512.0);
    EXPECT_DOUBLE_EQ(d[3], 1.0 / 3276.8);
    const double exact = 2.0 - std::sqrt(4.0 - 0.25);
    EXPECT_NEAR(exact, 0.0635083269, 1e-10);
    // The first dropped term, 7 r^10 / (256 R^9), is about 5.2e-8 here, so 6e-8 is just wide
    // enough. Losing the fourth term, about 1.2e-6, would fail.
    EXPECT_NEAR(profileHeight(d, 0.5), exact, 6e-8);
    EXPECT_EQ(sphereCoefficients(0.0), (std::array<double, 4>{}));
}

TEST(IndenterShapeControls, SetH0OnlyInAutomaticMode)
{
    EXPECT_FALSE(h0Display(false, 1.5, 0));
    const auto um = h0Display(true, 0.0123456789, 0);
    ASSERT_TRUE(um);
    EXPECT_EQ(um->unit, "\u00B5m");
    EXPECT_EQ(um->text.substr(0, 1), "0");
    // Comparing lengths holds for a comma as well as for a point.
    EXPECT_EQ(um->text.size(), std::string("0.012346").size());
    EXPECT_EQ(h0Display(true, 12.0, -3)->unit, "nm");
}

TEST(IndenterShapeControls, ParaboloidProfileAndContactAmount)
{
    const auto empty = paraboloidProfile({"1", "0", "0", "0"}, "");
    ASSERT_EQ(empty.size(), 51u);
    EXPECT_DOUBLE_EQ(empty.front().x, -10.0);
    EXPECT_DOUBLE_EQ(empty.back().x, 10.0);
    EXPECT_DOUBLE_EQ(empty[25].x, 0.0);
    EXPECT_DOUBLE_EQ(empty.back().z, 100.0);
    // Unreadable and empty coefficients count as 0, which leaves 0.5 * 2^2 = 2 at the edge.
    const auto bad = paraboloidProfile({"0,5", "x", "", "0"}, "2");
    EXPECT_DOUBLE_EQ(bad.front().x, -2.0);
    EXPECT_DOUBLE_EQ(bad.front().z, 2.0);

    struct Case {
        const char* text;
        int amount;
    };
    // The number is cut, not rounded (2.7 gives 2), and never falls below 1.
    for (const Case& c : {Case{"3", 3}, Case{"1", 1}, Case{"0", 1}, Case{"-2", 1}, Case{"0,5", 1},
                          Case{"abc", 1}, Case{"", 1}, Case{"2.7", 2}}) {
        EXPECT_EQ(contactAmountFromText(c.text), c.amount) << c.text;
        TLoadPageFormValues form;
        form.state().contactAmount = c.text;
        EXPECT_EQ(form.getContactAmount(), c.amount) << c.text;
    }
}

} // namespace
} // namespace lamivex
