#pragma once
// Natural logarithm and exponential over arrays, several values at a time:
// within one unit in the last place of std::log and std::exp, and exactly
// theirs for zero, negative, subnormal, infinite and NaN arguments and for
// results that overflow or underflow.

#include <cstddef>

namespace lamivex {

// out[i] = ln x[i]; out and x do not overlap.
void logOfArray(const double* x, std::size_t n, double* out);
// out[i] = e^x[i]; out and x do not overlap.
void expOfArray(const double* x, std::size_t n, double* out);

} // namespace lamivex
