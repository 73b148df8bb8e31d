/*
 * Checks the texts shown for measured values: the choice of prefix, the number of digits, the sign
 * of zero and a caption with its unit. Expected texts pass through a helper that puts in the
 * program's decimal separator, so the tests hold under either setting.
 */
#include "persistence/ValueFormatting.h"
#include "core/base/NumberText.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// Expected texts are written with "." and adapted to the program's separator.
std::string local(std::string s)
{
    // Replaces every point, so an expected text may use "." only as the decimal mark.
    for (char& c : s)
        if (c == '.')
            c = getDecimalSeparator();
    return s;
}

TEST(ValueFormatting, ExamplesWithPrefixes)
{
    struct Case {
        std::string got, want;
    };
    // Lengths count in micrometres, so 0.25 becomes 250 nm and 1500 becomes 1.50 mm, while a force
    // of 1000 keeps its plain N. A negative value that rounds to zero loses its minus sign.
    const Case cases[] = {
        {formatLengthValue(0.25), "250.00 nm"},
        {formatLengthValue(1500), "1.50 mm"},
        {formatForceValue(0.0123), "12.30 mN"},
        {formatGigaPascalValue(210), "210.00 GPa"},
        {formatAreaValue(5000000), "5.00 mm\u00B2"},
        {formatForceValue(2), "2.00  N"},
        {formatLengthValue(0), "0.00 \u00B5m"},
        {formatForceValue(1000), "1000.00  N"},
        {formatAreaValue(25000), "2.5E4 \u00B5m\u00B2"},
        {formatLengthValue(-0.25), "-250.00 nm"},
        {formatTeraPascalValue(0.5), "500.00 GPa"},
        {valueToTextWithPrefix(2, 0, "", 3), "2.00  "},
        {valueToTextWithPrefix(1e-300, 0, "N", 3).substr(valueToTextWithPrefix(1e-300, 0, "N", 3).size() - 2),
         "?N"},
        {floatToStrFixed(123.456), "123.50"},
        {floatToStrFixed(-0.0001), "0.00"},
        {floatToStrFixed(0.0), "0.00"},
        {floatToStrFixed(-0.0), "0.00"},
        {formatForceValue(-0.0), "0.00  N"},
        {floatToStrFixed(12346), "1.235E4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(local(c.want), c.got);
}

// An empty unit also drops the space and the brackets.
TEST(ValueFormatting, CaptionWithUnit)
{
    EXPECT_EQ("Force (mN)", captionWithUnit("Force", "mN"));
    EXPECT_EQ("Force (N)", captionWithUnit("Force", "N"));
    EXPECT_EQ("Force", captionWithUnit("Force", ""));
}

} // namespace
} // namespace lamivex
