#include "core/base/NumberText.h"
#include "core/base/FileNameHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace lamivex {
namespace {

constexpr char kSeparators[] = {'.', ','};

struct ReadCase {
    const char* text;
    double value;
};

TEST(NumberTextTest, ReadsEitherSeparatorUnderEitherLocalSeparator)
{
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
            EXPECT_EQ(std::signbit(v), std::signbit(c.value));
            EXPECT_EQ(strToFloatDef(c.text, 99), c.value);
        }
    }
}

TEST(NumberTextTest, RefusesTextsThatAreNoNumber)
{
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

TEST(NumberTextTest, ConversionErrorNamesTheText)
{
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
    setDecimalSeparator(';');
    EXPECT_EQ(getDecimalSeparator(), '.');
}

// The user's locale decides; a locale the system does not know leaves ".".
TEST(NumberTextTest, SeparatorFromTheLocaleFallsBackToDot)
{
    const char* old = std::getenv("LC_ALL");
    const std::string saved = old ? old : "";
    for (const char* name : {"C", "xx_NOWHERE.UTF-8"}) {
        setDecimalSeparator(',');
        ::setenv("LC_ALL", name, 1);
        initDecimalSeparatorFromLocale();
        EXPECT_EQ(getDecimalSeparator(), '.') << name;
    }
    if (old)
        ::setenv("LC_ALL", saved.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

TEST(NumberTextTest, RemoveFileExtKeepsFoldersWithDots)
{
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

} // namespace
} // namespace lamivex
