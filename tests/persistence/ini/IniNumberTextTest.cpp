// The ini writer's double text against trying 15, 16 and 17 digits and
// reading each back, the way the stored files were written so far; its
// 15-digit text against formatFloatGeneral.
#include "persistence/ini/IniNumberText.h"

#include "core/base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

using namespace lamivex;

// Reference text: begins with 15 digits and adds a 16th and a 17th while the text does not read
// back to the same bits. Each pass tests the text of the pass before, so the 17 digit text is
// returned without a test. For 1.0 / 3 the 15 digit text misses, and the second pass accepts the
// 16 digit one.
std::string triedDigits(double value, char separator)
{
    std::string text = formatFloatGeneral(value, 15, separator);
    // More digits cannot change infinity or NaN, so the first text stands.
    if (!std::isfinite(value))
        return text;
    for (int precision = 16; precision <= 17; ++precision) {
        double back = 0;
        // Comparing bytes tells -0.0 from 0.0, which == would take as equal.
        if (parseFloatStrict(text, separator, back) && std::memcmp(&back, &value, sizeof value) == 0)
            break;
        text = formatFloatGeneral(value, precision, separator);
    }
    return text;
}

TEST(IniNumberText, WritesTheTextOfTheDigitTrialForEveryKindOfDouble)
{
    // The fixed seed repeats the same sequence, so a failing index can be reproduced.
    std::mt19937_64 random(40242);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> decimals(0, 18), exponents(-320, 308);
    const double special[] = {0.0,
                              -0.0,
                              1.0,
                              -3,
                              0.1,
                              1.0 / 3,
                              1e15,
                              1e16,
                              1e17,
                              123456789012345678.0,
                              9007199254740993.0,
                              0.30000000000000004,
                              5e-324,
                              2.2250738585072014e-308,
                              2.2250738585072009e-308,
                              1.7976931348623157e308,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(),
                              0.0001,
                              0.00001,
                              99999.999999999985,
                              9.9999999999999995e-5};
    for (char separator : {'.', ','}) {
        for (double v : special) {
            EXPECT_EQ(iniDoubleText(v, separator), triedDigits(v, separator)) << v;
            EXPECT_EQ(iniDoubleText(-v, separator), triedDigits(-v, separator)) << -v;
            EXPECT_EQ(fifteenDigitText(v, separator), formatFloatGeneral(v, 15, separator)) << v;
            EXPECT_EQ(fifteenDigitText(-v, separator), formatFloatGeneral(-v, 15, separator)) << -v;
        }
        for (int i = 0; i < 200000; ++i) {
            double v = 0;
            switch (i % 4) {
            case 0: { // any bit pattern
                const std::uint64_t bits = random();
                // Copying the bits also reaches NaNs, infinities and subnormal numbers.
                std::memcpy(&v, &bits, sizeof v);
                break;
            }
            case 1: // decimal texts of a few digits, as typed
                // The two powers are drawn apart from each other: with 3 and 1 decimals, 0.1234
                // becomes 123 and then 12.3.
                v = std::round(unit(random) * std::pow(10.0, decimals(random))) /
                    std::pow(10.0, decimals(random));
                break;
            case 2: // results of arithmetic
                // Exponents down to -320 reach the subnormal range.
                v = unit(random) * std::pow(10.0, exponents(random));
                break;
            default: // powers of two, where the steps change
                // i % 3 gives the power itself or one of the two doubles just above it. The
                // exponents run from -960 to 924, so the result stays a normal double.
                v = std::ldexp(1.0 + (i % 3) * std::numeric_limits<double>::epsilon(), exponents(random) * 3);
                break;
            }
            ASSERT_EQ(iniDoubleText(v, separator), triedDigits(v, separator)) << i;
            ASSERT_EQ(fifteenDigitText(v, separator), formatFloatGeneral(v, 15, separator)) << i;
        }
    }
}

} // namespace
