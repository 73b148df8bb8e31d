#pragma once
// Reading and writing numbers as text. Numbers are read with "." or "," as
// the decimal separator whatever the program's separator is; they are written
// with the program's separator, which is taken once at start from the user's
// locale (LC_NUMERIC) and never from the C library's current locale.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lamivex {

// Raised for a text that is no number.
class ConvertError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

char getDecimalSeparator();
void setDecimalSeparator(char separator); // "." or ","; anything else means "."
// Sets the separator from the user's LC_NUMERIC locale (environment), once at start.
void initDecimalSeparatorFromLocale();

// Blanks at either end are ignored and a text of blanks only reads as 0; a
// blank inside a number makes it invalid. The first separator of the other
// kind is taken as the decimal separator. Raises ConvertError otherwise.
double strToFloatAnySeparator(std::string_view text);
// As above, but answers aDefault for an empty or invalid text.
double strToFloatDef(std::string_view text, double aDefault);
// Every separator of the other kind replaced by the program's separator.
std::string toLocalDecimalSeparator(std::string_view text);

// General format with up to `precision` significant digits: no trailing
// zeros; exponent form (capital E, "-" only for negative exponents, no
// leading zeros) when the decimal exponent is below -4 or at least
// `precision`. Non-finite values are written "NAN", "INF" and "-INF".
std::string formatFloatGeneral(double value, int precision, char separator);
std::string formatFloatGeneral(double value, int precision = 15);

// Strict parse with an explicit decimal separator (no blanks, no other
// separator): the common core of the readers. Answers false for no number.
bool parseFloatStrict(std::string_view text, char separator, double& out);

// Short decimals: [sign] digits [sep digits] [(e|E) [sign] digits] with at
// most 15 significant digits and a decimal scale within 22. Their digits and
// the power of ten are exact doubles, so one multiplication or division rounds
// correctly, to the value parseFloatStrict gives. The readers try them first
// and leave every other text to the general way. Inlined where they are
// called: the column and ini readers call them for each number.

// The short decimal that starts at p; "." is its decimal separator, and ","
// too when aComma. Answers the character after it, nullptr when no short
// decimal starts there (a longer number may), value set only then.
[[gnu::always_inline]] inline const char* readShortDecimal(const char* p, const char* const end, bool aComma,
                                                           double& value)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    // Up to 19 digits the mantissa cannot overflow, and its significant
    // digits are those of its value; longer numbers take the general way.
    std::uint64_t mantissa = 0;
    const char* const firstDigit = p;
    for (; p < end && static_cast<unsigned>(*p - '0') < 10; ++p)
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    int digits = static_cast<int>(p - firstDigit), scale = 0;
    if (p < end && (*p == '.' || (aComma && *p == ','))) {
        const char* const first = ++p;
        for (; p < end && static_cast<unsigned>(*p - '0') < 10; ++p)
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        digits += static_cast<int>(p - first);
        scale -= static_cast<int>(p - first);
    }
    if (digits == 0 || digits > 19 || mantissa >= 1000000000000000u)
        return nullptr;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExp = false;
        if (p < end && (*p == '-' || *p == '+'))
            negativeExp = *p++ == '-';
        const char* const first = p;
        int exp = 0;
        for (; p < end && static_cast<unsigned>(*p - '0') < 10 && exp <= 1000; ++p)
            exp = exp * 10 + (*p - '0');
        if (p == first || exp > 1000)
            return nullptr;
        scale += negativeExp ? -exp : exp;
    }
    if (scale < -22 || scale > 22)
        return nullptr;
    double v = static_cast<double>(mantissa);
    v = scale < 0 ? v / kPowers[-scale] : v * kPowers[scale];
    value = negative ? -v : v;
    return p;
}

// The whole text as one short decimal, "." or "," as its separator; false
// (value untouched) for any other text.
[[gnu::always_inline]] inline bool readShortDecimal(std::string_view text, double& value)
{
    const char* const end = text.data() + text.size();
    double v = 0;
    const char* const stop = readShortDecimal(text.data(), end, true, v);
    if (stop == nullptr || stop != end)
        return false;
    value = v;
    return true;
}

} // namespace lamivex
