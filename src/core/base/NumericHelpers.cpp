#include "core/base/NumericHelpers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace lamivex {

namespace {
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;
} // namespace

double powerOfTen(int n) noexcept
{
    if (n >= 0 && n <= kLargestExactPower)
        return kExactPowers[n];
    if (n < 0 && n >= -kLargestExactPower)
        return 1.0 / kExactPowers[-n]; // a quotient of exact values is correctly rounded
    if (n > 400)
        return HUGE_VAL;
    if (n < -400)
        return 0.0;
    char text[16];
    const int len = std::snprintf(text, sizeof text, "1e%d", n);
    double value = 0;
    const auto res = std::from_chars(text, text + len, value);
    if (res.ec == std::errc::result_out_of_range)
        return n > 0 ? HUGE_VAL : 0.0;
    return value;
}

bool sameValueRelative(double a, double b) noexcept
{
    if (a == b)
        return true;
    const double diff = std::fabs(a - b);
    return diff < std::fabs(a * 1e-5) && diff < std::fabs(b * 1e-5);
}

double getMaxOfArray(const ExtNArray& values) noexcept
{
    if (values.empty())
        return 0.0;
    double result = values[0];
    for (double v : values)
        if (v > result)
            result = v;
    return result;
}

double getMaxAbsOfArray(const ExtNArray& values) noexcept
{
    double result = 0.0;
    for (double v : values)
        if (std::fabs(v) > result)
            result = std::fabs(v);
    return result;
}

double getMinOfArray(const ExtNArray& values) noexcept
{
    double result = getMaxOfArray(values);
    for (double v : values)
        if (v < result)
            result = v;
    return result;
}

namespace {
// A tick distance m * 10^e; tick number k lies at k * m * 10^e, formed so
// that the result is the double nearest to the decimal value.
struct TickStep {
    double m;
    int e;
    double at(double k) const
    {
        const double n = k * m;
        return e >= 0 ? n * powerOfTen(e) : n / powerOfTen(-e);
    }
};
} // namespace

ExtNArray createAxisTicks(double a, double b, int count)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return {};
    if (a >= b)
        return {a, a};
    const double intervals = count > 1 ? count - 1 : 1;
    double s = (b - a) / intervals;
    if (std::isinf(s)) // the span itself overflows
        s = (b * 0.5 - a * 0.5) / intervals * 2;
    if (!std::isfinite(s) || s < 1e-300)
        return {a, b};
    // Unit 10^k for a step above 1, 10^(k-1) otherwise; the distance is the
    // smallest multiple of the unit that is not below the step.
    const int k = static_cast<int>(std::trunc(std::log10(s)));
    TickStep g{1, s > 1 ? k : k - 1};
    const double unit = g.at(1);
    g.m = std::fmax(1.0, std::floor(s / unit) - 1);
    while (g.at(1) < s)
        g.m += 1;
    while (g.m >= 10) { // 10 units are 1 unit of the next power
        g.m = std::ceil(g.m / 10);
        g.e += 1;
    }
    // First tick: the smallest multiple not below a, found from the quotient
    // and corrected by at most a few steps (no walk from 0).
    double k0 = std::ceil(a / g.at(1));
    for (int i = 0; i < 4 && g.at(k0 - 1) >= a; ++i)
        k0 -= 1;
    for (int i = 0; i < 4 && g.at(k0) < a; ++i)
        k0 += 1;
    // Every multiple in [a, b]; with g >= s there are at most count of them.
    const long long maxTicks = count > 2 ? count : 2;
    ExtNArray ticks;
    for (long long i = 0; i < maxTicks; ++i) {
        const double t = g.at(k0 + static_cast<double>(i));
        if (t > b)
            break;
        if (t >= a && (ticks.empty() || t > ticks.back()))
            ticks.push_back(t);
    }
    // No multiple of the distance in the range: one tick at the first multiple
    // of the unit, which is not above the step and so lies in the range.
    if (ticks.empty()) {
        const TickStep u{1, s > 1 ? k : k - 1};
        double k1 = std::ceil(a / u.at(1));
        for (int i = 0; i < 4 && u.at(k1) < a; ++i)
            k1 += 1;
        const double t = u.at(k1);
        ticks.push_back(t >= a && t <= b ? t : a);
    }
    return ticks;
}

double interpolateLinear(double x1, double x2, double x, double y1, double y2) noexcept
{
    if (sameValueRelative(x2, x1))
        return y2;
    return (x - x1) / (x2 - x1) * (y2 - y1) + y1;
}

int normalizeToEngineeringRange(double& value, int n) noexcept
{
    if (n <= 0 || !std::isfinite(value))
        return 0;
    const double f = powerOfTen(n);
    if (!std::isfinite(f))
        return 0;
    int result = 0;
    while (std::fabs(value) < 1) {
        if (value == 0)
            return result;
        value = value * f;
        result += 3;
    }
    while (std::fabs(value) > f) {
        value = value / f;
        result -= 3;
    }
    return result;
}

char16_t getUnitPrefixChar(std::int8_t exponent) noexcept
{
    switch (exponent) {
    case 0:
        return u' ';
    case 3:
        return u'k';
    case 6:
        return u'M';
    case 9:
        return u'G';
    case 12:
        return u'T';
    case 15:
        return u'P';
    case 18:
        return u'E';
    case 21:
        return u'Z';
    case 24:
        return u'Y';
    case -3:
        return u'm';
    case -6:
        return u'\u00B5';
    case -9:
        return u'n';
    case -12:
        return u'p';
    case -15:
        return u'f';
    case -18:
        return u'a';
    case -21:
        return u'z';
    case -24:
        return u'y';
    default:
        return u'?';
    }
}

std::string getUnitPrefixUtf8(std::int8_t exponent)
{
    const char16_t c = getUnitPrefixChar(exponent);
    if (c == u'\u00B5')
        return "\xC2\xB5";
    return std::string(1, static_cast<char>(c));
}

void copyDoubleArray(const ExtNArray& source, ExtNArray& target)
{
    target = source;
}

double interpolateOnGrid(double a, double b, int i, int n) noexcept
{
    if (n <= 1)
        return a; // one point: the start of the range
    return a + (b - a) * (i - 1) / (n - 1);
}

} // namespace lamivex
