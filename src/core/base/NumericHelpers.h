#pragma once
// Small numeric routines used throughout: relative comparison, array
// extremes, axis ticks, interpolation, engineering range and SI prefixes.
// All are pure functions; none allocates except where it returns an array.

#include "core/base/LamivexTypes.h"

#include <cstdint>
#include <string>

namespace lamivex {

// 10^n as the correctly rounded double (exact for 0 <= n <= 22). Use this
// for every unit conversion by a power of ten.
double powerOfTen(int n) noexcept;

// True when a == b, or when |a - b| is below both |a|*1e-5 and |b|*1e-5.
// Zero is never the same as a non-zero value; NaN is never the same.
bool sameValueRelative(double a, double b) noexcept;

// Extremes of an array; 0 for an empty one.
double getMaxOfArray(const ExtNArray& values) noexcept;
double getMaxAbsOfArray(const ExtNArray& values) noexcept;
double getMinOfArray(const ExtNArray& values) noexcept;

// Tick values of a plot axis from a towards b for about `count` ticks: the
// multiples in [a, b] of a round distance (1 to 9 times a power of ten, not
// below (b - a) / (count - 1)), at most max(count, 2) of them. [a, a] when a >= b;
// [a, b] when the range is too small to divide; empty for a non-finite a or
// b, and possibly empty for a count below 3.
ExtNArray createAxisTicks(double a, double b, int count);

// The value at x of the line through (x1, y1) and (x2, y2); y2 when x1 and
// x2 are the same (sameValueRelative). Extrapolates outside [x1, x2].
double interpolateLinear(double x1, double x2, double x, double y1, double y2) noexcept;

// Scales value by powers of 10^n until 1 <= |value| <= 10^n and answers the
// prefix exponent: +3 per multiplication, -3 per division. 0, NaN and
// infinite values are left as they are (answer 0).
int normalizeToEngineeringRange(double& value, int n) noexcept;

// The SI prefix letter of an exponent (multiple of 3 from -24 to 24): ' '
// for 0, u'\u00B5' for -6, '?' for any other exponent.
char16_t getUnitPrefixChar(std::int8_t exponent) noexcept;
// The same letter as UTF-8 text.
std::string getUnitPrefixUtf8(std::int8_t exponent);

// target gets the length and the elements of source.
void copyDoubleArray(const ExtNArray& source, ExtNArray& target);

// The i-th (from 1) of n equidistant values from a to b.
double interpolateOnGrid(double a, double b, int i, int n) noexcept;

} // namespace lamivex
