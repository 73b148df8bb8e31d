/*
 * Checks turning numbers into text and back with a dot or a comma as decimal separator. Reading
 * goes through strToFloatAnySeparator, which throws on a bad text, and strToFloatDef, which
 * returns a given default; readShortDecimal takes only simple texts and must agree with the
 * general reader on them. Writing goes through formatFloatGeneral, compared with fixed texts and
 * with a second layout built here. The separator is shared by the whole program and stays set
 * after a test, so tests that depend on it set it first.
 */
#include "core/base/NumberText.h"
#include "core/base/FileNameHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace lamivex {
namespace {

constexpr char kSeparators[] = {'.', ','};

struct ReadCase {
    const char* text;
    double value;
};

TEST(NumberTextTest, ReadsEitherSeparatorUnderEitherLocalSeparator)
{
    // A text of blanks alone reads as 0, and an exponent too small for a double gives a zero that
    // keeps its sign, as for "-1e-400". Too large an exponent is an error instead, see "1e400" in
    // the next test.
    const ReadCase cases[] = {
        {"2.5", 2.5}, {"2,5", 2.5},      {"-2,5", -2.5},
        {"+7", 7},    {" 12.5", 12.5},   {"12.5 ", 12.5},
        {"   ", 0},   {"1E-5", 1e-5},    {"1e-5", 1e-5},
        {".5", 0.5},  {"5.", 5},         {"1,5e+3", 1500},
        {"0", 0},     {"-1e-400", -0.0}, {"123456789012345678", 123456789012345678.0},
    };
    for (char sep : kSeparators) {
        setDecimalSeparator(sep);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string("separator ") + sep + ", text '" + c.text + "'");
            const double v = strToFloatAnySeparator(c.text);
            EXPECT_EQ(v, c.value);
            // 0.0 and -0.0 compare equal, so the sign needs its own check.
            EXPECT_EQ(std::signbit(v), std::signbit(c.value));
            // The default 99 is not among the expected values, so a refused text cannot pass
            // unnoticed.
            EXPECT_EQ(strToFloatDef(c.text, 99), c.value);
        }
    }
    // Texts longer than any short buffer read and refuse as the short ones.
    const std::string zeros(300, '0');
    const std::string read[] = {"1." + zeros + "e-3", "  2," + zeros + "5 ", zeros + "7",
                                "-" + zeros + ".25"};
    const double values[] = {1e-3, 2.0, 7.0, -0.25};
    // Refused for a second separator, a trailing letter and an exponent without digits, each
    // standing only after the long run of zeros.
    const std::string refused[] = {"1." + zeros + ".5", "1," + zeros + "x", zeros + "e"};
    for (char sep : kSeparators) {
        setDecimalSeparator(sep);
        for (std::size_t k = 0; k < std::size(read); ++k) {
            EXPECT_EQ(strToFloatAnySeparator(read[k]), values[k]) << sep << k;
            EXPECT_EQ(strToFloatDef(read[k], 99), values[k]) << sep << k;
        }
        for (const std::string& text : refused)
            EXPECT_EQ(strToFloatDef(text, -7.25), -7.25) << sep << text.size();
    }
}

TEST(NumberTextTest, RefusesTextsThatAreNoNumber)
{
    // There is no grouping of thousands: "1.234,5" is refused, not read as 1234.5. Blanks at the
    // ends are skipped but tabs are not, and the hexadecimal, NAN and INF forms that strtod would
    // take are no numbers here.
    const char* cases[] = {"",    "1 5", "12 5", "1.234,5", "1,234.5", "1.2.3", "abc",   "2.5x",
                           "-",   ".",   "e5",   "1e",      "1e+",     "--1",   "1e400", "0x10",
                           "\t1", "1\t", "NAN",  "INF",     "1,5,",    "+-1"};
    for (char sep : kSeparators) {
        setDecimalSeparator(sep);
        for (const char* text : cases) {
            SCOPED_TRACE(std::string("separator ") + sep + ", text '" + text + "'");
            EXPECT_THROW(strToFloatAnySeparator(text), ConvertError);
            EXPECT_EQ(strToFloatDef(text, -7.25), -7.25);
        }
    }
}

// The short-decimal reader the column and ini readers try first: it takes a
// text only where one rounding gives the exact value, and then gives what the
// general reader gives, bit for bit, under either program separator.
TEST(NumberTextTest, ShortDecimalsReadAsTheGeneralReaderReadsThem)
{
    // One rounding is enough when digits and power of ten are both exact doubles: -1.25e-7 is -125
    // divided by 10^9, and that division rounds once. Powers of ten are exact up to 10^22.
    const ReadCase taken[] = {
        {"12.5", 12.5},
        {"-0,3", -0.3},
        {"+7", 7},
        {"400", 400},
        {".5", 0.5},
        {"5.", 5},
        {"-0", -0.0},
        {"1e5", 1e5},
        {"1,5E-3", 1.5e-3},
        {"2.5e+22", 2.5e22},
        {"123456789012345", 123456789012345.0},
        {"0.000000000000001", 1e-15},
        {"0000000000000000001", 1},
        {"-1.25e-7", -1.25e-7},
    };
    for (const ReadCase& c : taken) {
        double v = 99;
        ASSERT_TRUE(readShortDecimal(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
    }
    // Left to the general reader (or no number at all); the value is kept.
    const char* left[] = {"",
                          "-",
                          "+",
                          ".",
                          "e5",
                          "1e",
                          "1e+",
                          "1.2.3",
                          "1,5,",
                          " 1",
                          "1 ",
                          "1x",
                          "1234567890123456",
                          "1e23",
                          "1e-23",
                          "0.1e-22",
                          "1e1001",
                          "00000000000000000001",
                          "nan",
                          "inf",
                          "0x10",
                          "--1"};
    for (const char* text : left) {
        double v = 99;
        EXPECT_FALSE(readShortDecimal(text, v)) << text;
        EXPECT_EQ(v, 99) << text;
    }
    // Within a row: the number ends where its characters end; a comma is a
    // separator only where the row's fields are not split by commas.
    const std::string row = "3,5;4";
    const char* const end = row.data() + row.size();
    double v = 0;
    // This form returns the place after the number and accepts what follows, while the form for a
    // whole text refuses "1x". With the comma as separator it takes "3,5"; without, it stops after
    // "3".
    EXPECT_EQ(readShortDecimal(row.data(), end, true, v), row.data() + 3);
    EXPECT_EQ(v, 3.5);
    EXPECT_EQ(readShortDecimal(row.data(), end, false, v), row.data() + 1);
    EXPECT_EQ(v, 3);
    // Starting at the comma, which is no separator here, there is no digit to read, and null
    // reports that.
    EXPECT_EQ(readShortDecimal(row.data() + 1, end, false, v), nullptr);

    // Random decimals around the limits: a taken one is the general value.
    std::mt19937_64 random(107);
    int takenCount = 0;
    for (int k = 0; k < 20000; ++k) {
        std::string text = random() % 3 == 0 ? "-" : (random() % 5 == 0 ? "+" : "");
        const int digits = 1 + static_cast<int>(random() % 18);
        // The separator goes before the digit with this index: 3 digits, point 1 and a comma can
        // give "4,27". If point equals digits, the loop never reaches it and the text has no
        // separator.
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        const char sep = random() % 2 ? '.' : ',';
        for (int d = 0; d < digits; ++d) {
            if (d == point && random() % 4 != 0)
                text += sep;
            text += static_cast<char>('0' + random() % 10);
        }
        // Exponents from -30 to 30, with up to 18 digits, fall on both sides of the reader's
        // limits.
        if (random() % 2)
            text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
        double fast = 0;
        if (!readShortDecimal(text, fast))
            continue;
        ++takenCount;
        double general = 0;
        ASSERT_TRUE(parseFloatStrict(text, sep, general)) << text;
        // The bit patterns are compared, so a last bit or the sign of a zero that differs is
        // found.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(general)) << text;
        for (char local : kSeparators) {
            setDecimalSeparator(local);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(strToFloatDef(text, 99)),
                      std::bit_cast<std::uint64_t>(fast))
                << text;
        }
    }
    // Without this the test would also pass if the short reader refused nearly everything.
    EXPECT_GT(takenCount, 5000);
}

TEST(NumberTextTest, ConversionErrorNamesTheText)
{
    // Caught by hand because the message is examined, not only the type of the error.
    try {
        strToFloatAnySeparator("x1");
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("'x1'"), std::string::npos);
    }
}

TEST(NumberTextTest, ToLocalDecimalSeparatorReplacesEveryOtherSeparator)
{
    setDecimalSeparator(',');
    // Each separator is replaced and the text need not be a number, as "a,b,c" shows.
    EXPECT_EQ(toLocalDecimalSeparator("1.000.5"), "1,000,5");
    EXPECT_EQ(toLocalDecimalSeparator("1,5"), "1,5");
    setDecimalSeparator('.');
    EXPECT_EQ(toLocalDecimalSeparator("1.000.5"), "1.000.5");
    EXPECT_EQ(toLocalDecimalSeparator("a,b,c"), "a.b.c");
}

TEST(NumberTextTest, DecimalSeparatorIsOnlyDotOrComma)
{
    setDecimalSeparator(',');
    EXPECT_EQ(getDecimalSeparator(), ',');
    // The comma is set first, so the dot can only come from the fallback for ';'.
    setDecimalSeparator(';');
    EXPECT_EQ(getDecimalSeparator(), '.');
}

// The user's locale decides; a locale the system does not know leaves ".".
TEST(NumberTextTest, SeparatorFromTheLocaleFallsBackToDot)
{
    const char* old = std::getenv("LC_ALL");
    // Copied because a later setenv may invalidate the pointer from getenv; after that the pointer
    // is only tested for null.
    const std::string saved = old ? old : "";
    for (const char* name : {"C", "xx_NOWHERE.UTF-8"}) {
        // Starting from a comma makes the dot a result of the call below and not a leftover.
        setDecimalSeparator(',');
        ::setenv("LC_ALL", name, 1);
        initDecimalSeparatorFromLocale();
        EXPECT_EQ(getDecimalSeparator(), '.') << name;
    }
    // A variable that was not set is removed again, since an empty one is not the same as none.
    if (old)
        ::setenv("LC_ALL", saved.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

TEST(NumberTextTest, RemoveFileExtKeepsFoldersWithDots)
{
    // Both slashes end a folder name, so the dot in "data.dir" is not taken for an extension. Only
    // the last extension goes: "c.rdat.xz" becomes "c.rdat".
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\data\\project.qvp", "C:\\data\\project"},
        {"C:\\data.dir\\file", "C:\\data.dir\\file"},
        {"/home/u/a.b/c.rdat.xz", "/home/u/a.b/c.rdat"},
        {"/home/u/a.b/c", "/home/u/a.b/c"},
        {"name", "name"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(removeFileExt(in), out) << in;
}

TEST(NumberTextTest, FormatsWithTheProgramSeparatorAndReadsBack)
{
    const double values[] = {0.1, -2.5, 1e-6, 1.5e20, 123456.789, 1.0 / 3.0};
    for (char sep : kSeparators) {
        setDecimalSeparator(sep);
        for (double v : values) {
            const std::string text = formatFloatGeneral(v);
            EXPECT_EQ(text.find(sep == '.' ? ',' : '.'), std::string::npos) << text;
            // The text may hold fewer digits than the double, so reading back is compared with a
            // relative tolerance.
            EXPECT_NEAR(strToFloatAnySeparator(text), v, std::fabs(v) * 1e-14) << text;
        }
    }
    setDecimalSeparator(',');
    EXPECT_EQ(formatFloatGeneral(2.5), "2,5");
    EXPECT_EQ(formatFloatGeneral(1e-6), "1E-6");
    EXPECT_EQ(formatFloatGeneral(1.5e20), "1,5E20");
}

TEST(NumberTextTest, GeneralFormatTexts)
{
    struct Case {
        double value;
        int precision;
        const char* text;
    };
    // The precision counts significant digits and also sets where the E form begins: 12345.678
    // with 4 digits has exponent 4, not below 4, and becomes "1.235E4". 99.95 with 3 digits rounds
    // up to 100, whose exponent 2 keeps it in plain form.
    const Case cases[] = {
        {0.0001, 15, "0.0001"},
        {0.00001, 15, "1E-5"},
        {123456789012345.0, 15, "123456789012345"},
        {1e15, 15, "1E15"},
        {999999999999999.9, 15, "1E15"}, // rounded first, then placed
        {0.1 + 0.2, 15, "0.3"},
        {1.0 / 3.0, 15, "0.333333333333333"},
        {-1.5e-7, 15, "-1.5E-7"},
        {100, 15, "100"},
        {-0.0, 15, "0"},
        {12345.678, 4, "1.235E4"},
        {std::nan(""), 15, "NAN"},
        {-HUGE_VAL, 15, "-INF"},
        {1234.5, 15, "1234.5"},
        {-42, 15, "-42"},
        {1e300, 15, "1E300"},
        {5e-324, 17, "4.9406564584124654E-324"},
        {0.1, 17, "0.10000000000000001"},
        {-0.000123, 2, "-0.00012"},
        {99.95, 3, "100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFloatGeneral(c.value, c.precision, '.'), c.text) << c.text;
}

// The general layout as it was first written, built from texts step by
// step: the buffer-built one must give the same bytes.
std::string generalLayoutByTexts(double value, int precision, char separator)
{
    // A precision of 0 works as 1 and 20 as 17; the test below passes both.
    precision = std::clamp(precision, 1, 17);
    // Also true for -0.0, which therefore loses its sign.
    if (value == 0)
        return "0";
    char sci[64];
    // One digit stands before the point, hence precision - 1 after it. The rounding happens here,
    // so the exponent read below is that of the rounded value.
    auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, precision - 1);
    std::string s(sci, res.ptr);
    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const auto epos = s.find('e');
    const int exponent = std::atoi(s.c_str() + epos + 1);
    std::string digits;
    for (char c : s.substr(0, epos))
        if (c != '.')
            digits.push_back(c);
    // The last digit left is kept, so 100 comes down to "1" and not to an empty text.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = negative ? "-" : "";
    // The exponent decides the layout: below -4 or from the precision upwards the E form,
    // otherwise plain digits.
    if (exponent < -4 || exponent >= precision) {
        out.push_back(digits[0]);
        if (digits.size() > 1)
            out += separator + digits.substr(1);
        out += "E" + std::to_string(exponent);
    } else if (exponent < 0) {
        // For -0.000123 with 2 digits the exponent is -4 and the digits are "12"; three zeros
        // after the separator give "-0.00012".
        out += "0" + std::string(1, separator) + std::string(static_cast<std::size_t>(-exponent - 1), '0') +
               digits;
    } else {
        // 1234.5 has exponent 3, so four digits stand before the separator and "5" after it. If
        // there are fewer digits than places, zeros fill up: "1" with exponent 2 becomes "100".
        const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits)
            out += digits + std::string(intDigits - digits.size(), '0');
        else
            out += digits.substr(0, intDigits) + separator + digits.substr(intDigits);
    }
    return out;
}

TEST(NumberTextTest, GeneralFormatKeepsItsBytesOverValuesAndPrecisions)
{
    std::vector<double> values = {1e-300, 4.9e-324, std::numeric_limits<double>::max(),
                                  0.5,    9.5,      99.95,
                                  1e-5,   0.0001,   123456789012345678.0,
                                  1e16,   1e17,     1e-4};
    // Bit patterns spread over the whole range, both signs.
    std::uint64_t bits = 0x9E3779B97F4A7C15ull;
    // A xorshift step: from a start other than zero the state never becomes zero, and the sequence
    // is the same in every run.
    for (int i = 0; i < 4000; ++i) {
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        // The comparison layout needs a finite value, because the text of an infinity or NaN has
        // no 'e' to split at.
        if (std::isfinite(v))
            values.push_back(v);
        // Random bit patterns mostly have extreme exponents and end in the E form. These values
        // from -1000 to 999.999 in steps of 0.001 exercise the plain form.
        values.push_back(static_cast<double>(bits % 2000000) / 1000.0 - 1000.0);
    }
    for (double v : values)
        for (int precision : {0, 1, 2, 4, 15, 16, 17, 20})
            for (char sep : kSeparators)
                ASSERT_EQ(formatFloatGeneral(v, precision, sep), generalLayoutByTexts(v, precision, sep))
                    << v << " " << precision;
}

} // namespace
} // namespace lamivex
