#include "data/curves/ArrayMath.h"

#include "core/base/ArrayLoops.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace lamivex {

namespace {

std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

double fromBits(std::uint64_t b)
{
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

constexpr double kLn2Hi = 6.93147180369123816490e-01; // trailing bits zero: k * kLn2Hi is exact
constexpr double kLn2Lo = 1.90821492927058770002e-10;
constexpr double kRound = 0x1.8p52; // adding and subtracting it rounds to an integer

// ln x for a positive normal finite x: x = 2^k m with m in [sqrt(2)/2,
// sqrt(2)), ln m from s = (m - 1) / (m + 1) by a minimax series in s^2.
double logOfNormal(double x)
{
    constexpr double Lg1 = 6.666666666666735130e-01, Lg2 = 3.999999999940941908e-01,
                     Lg3 = 2.857142874366239149e-01, Lg4 = 2.222219843214978396e-01,
                     Lg5 = 1.818357216161805012e-01, Lg6 = 1.531383769920937332e-01,
                     Lg7 = 1.479819860511658591e-01;
    constexpr std::uint64_t kSqrtHalfHigh = 0x3fe6a09eULL << 32; // upper word of sqrt(2)/2
    std::uint64_t b = bitsOf(x) + ((0x3ff00000ULL << 32) - kSqrtHalfHigh);
    // the exponent k as a double, exactly: 2^52 + field, less 2^52 + bias
    const double k = fromBits(0x4330000000000000ULL | (b >> 52)) - (0x1p52 + 1023);
    b = (b & 0x000fffffffffffffULL) + kSqrtHalfHigh;
    const double f = fromBits(b) - 1.0;
    const double hfsq = 0.5 * f * f;
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
    const double t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
    const double r = t2 + t1;
    return s * (hfsq + r) + k * kLn2Lo - hfsq + f + k * kLn2Hi;
}

// e^x for |x| <= 708: x = k ln 2 + r, |r| <= ln(2) / 2, e^r from a rational
// form of r, then scaled by 2^k through the exponent field.
double expOfModerate(double x)
{
    constexpr double P1 = 1.66666666666666019037e-01, P2 = -2.77777777770155933842e-03,
                     P3 = 6.61375632143793436117e-05, P4 = -1.65339022054652515390e-06,
                     P5 = 4.13813679705723846039e-08, kInvLn2 = 1.44269504088896338700e+00;
    const double shifted = x * kInvLn2 + kRound;
    const double k = shifted - kRound;
    const double hi = x - k * kLn2Hi;
    const double lo = k * kLn2Lo;
    const double r = hi - lo;
    const double rr = r * r;
    const double c = r - rr * (P1 + rr * (P2 + rr * (P3 + rr * (P4 + rr * P5))));
    const double y = 1.0 + (r * c / (2.0 - c) - lo + hi);
    // the low bits of shifted hold k; (k + 1023) in the exponent field is 2^k
    return y * fromBits((bitsOf(shifted) + 1023) << 52);
}

} // namespace

// Whole arrays first, in vector registers where the processor has them; the
// arguments outside the range of the short forms are then done again by the
// library.
LAMIVEX_ARRAY_LOOPS void logOfArray(const double* x, std::size_t n, double* out)
{
    for (std::size_t i = 0; i < n; ++i) {
        const double v = x[i];
        const bool normal = v >= 0x1p-1022 && v <= 0x1.fffffffffffffp1023;
        out[i] = logOfNormal(normal ? v : 1.0);
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!(x[i] >= 0x1p-1022 && x[i] <= 0x1.fffffffffffffp1023))
            out[i] = std::log(x[i]);
}

LAMIVEX_ARRAY_LOOPS void expOfArray(const double* x, std::size_t n, double* out)
{
    for (std::size_t i = 0; i < n; ++i) {
        const double v = x[i];
        const bool moderate = v >= -708.0 && v <= 708.0;
        out[i] = expOfModerate(moderate ? v : 0.0);
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!(x[i] >= -708.0 && x[i] <= 708.0))
            out[i] = std::exp(x[i]);
}

} // namespace lamivex
