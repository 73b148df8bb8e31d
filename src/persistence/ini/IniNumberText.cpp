#include "persistence/ini/IniNumberText.h"

#include "core/base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace lamivex {

namespace {

// Significant digits (no point, no trailing zeros) and the decimal exponent
// of a scientific text from std::to_chars.
struct Decimal {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

Decimal scientific(double magnitude, int precision)
{
    char buf[40];
    const auto r =
        precision < 0
            ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific)
            : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
    Decimal d;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.')
            d.digits[d.count++] = *p;
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, d.exponent);
    return d;
}

// The layout of formatFloatGeneral for `precision` significant digits,
// written to out; answers its length.
std::size_t layout(bool negative, const Decimal& d, int precision, char separator, char* out)
{
    char* o = out;
    if (negative)
        *o++ = '-';
    const int n = d.count;
    const int e = d.exponent;
    if (e < -4 || e >= precision) {
        *o++ = d.digits[0];
        if (n > 1) {
            *o++ = separator;
            std::memcpy(o, d.digits + 1, static_cast<std::size_t>(n - 1));
            o += n - 1;
        }
        *o++ = 'E';
        o = std::to_chars(o, out + kIniDoubleTextMax, e).ptr;
    } else if (e < 0) {
        *o++ = '0';
        *o++ = separator;
        for (int i = 0; i < -e - 1; ++i)
            *o++ = '0';
        std::memcpy(o, d.digits, static_cast<std::size_t>(n));
        o += n;
    } else if (n <= e + 1) {
        std::memcpy(o, d.digits, static_cast<std::size_t>(n));
        o += n;
        for (int i = n; i < e + 1; ++i)
            *o++ = '0';
    } else {
        std::memcpy(o, d.digits, static_cast<std::size_t>(e + 1));
        o += e + 1;
        *o++ = separator;
        std::memcpy(o, d.digits + e + 1, static_cast<std::size_t>(n - e - 1));
        o += n - e - 1;
    }
    return static_cast<std::size_t>(o - out);
}

bool sameDigits(const Decimal& a, const Decimal& b)
{
    return a.count == b.count && a.exponent == b.exponent &&
           std::memcmp(a.digits, b.digits, static_cast<std::size_t>(a.count)) == 0;
}

// Subnormal values: try each precision and read it back.
std::string triedText(double value, char separator)
{
    std::string text = formatFloatGeneral(value, 15, separator);
    for (int precision = 16; precision <= 17; ++precision) {
        double back = 0;
        if (parseFloatStrict(text, separator, back) && std::memcmp(&back, &value, sizeof value) == 0)
            break;
        text = formatFloatGeneral(value, precision, separator);
    }
    return text;
}

std::size_t copied(const std::string& text, char* out)
{
    const std::size_t n = std::min(text.size(), kIniDoubleTextMax);
    std::memcpy(out, text.data(), n);
    return n;
}

} // namespace

std::size_t iniDoubleText(double value, char separator, char* out)
{
    if (!std::isfinite(value) || value == 0)
        return copied(formatFloatGeneral(value, 15, separator), out);
    const double magnitude = std::fabs(value);
    if (magnitude < std::numeric_limits<double>::min())
        return copied(triedText(value, separator), out);
    const bool negative = value < 0;
    // A normal double's step is below a quarter of the step of 15-digit
    // decimals, so a shortest text of at most 15 digits is also the 15-digit
    // rounding. The 16-digit rounding, the nearest 16-digit decimal, reads
    // back exactly when it is the shortest text; otherwise 17 digits are
    // written, as the trial of each precision does.
    const Decimal shortest = scientific(magnitude, -1);
    if (shortest.count <= 15)
        return layout(negative, shortest, 15, separator, out);
    if (shortest.count == 16 && sameDigits(scientific(magnitude, 16), shortest))
        return layout(negative, shortest, 16, separator, out);
    return layout(negative, scientific(magnitude, 17), 17, separator, out);
}

std::string fifteenDigitText(double value, char separator)
{
    if (std::isfinite(value) && std::fabs(value) >= std::numeric_limits<double>::min()) {
        const Decimal shortest = scientific(std::fabs(value), -1);
        if (shortest.count <= 15) {
            char text[kIniDoubleTextMax];
            return std::string(text, layout(value < 0, shortest, 15, separator, text));
        }
    }
    return formatFloatGeneral(value, 15, separator);
}

std::string iniDoubleText(double value, char separator)
{
    char text[kIniDoubleTextMax];
    return std::string(text, iniDoubleText(value, separator, text));
}

std::string iniDoubleText(double value)
{
    return iniDoubleText(value, getDecimalSeparator());
}

} // namespace lamivex
