#pragma once
// The 10-byte x87 extended-precision format, little endian: bytes 0-7 the
// 64-bit significand with its explicit integer bit, bytes 8-9 the sign bit
// and the 15-bit exponent (bias 16383). Converted to and from double in
// portable code; long double is never used.

#include <cstddef>
#include <cstdint>

namespace lamivex {

constexpr std::size_t kExtended80Size = 10;

// Exact: every double has an extended value.
void encodeExtended80(double value, std::uint8_t* out) noexcept;
// Rounded to the nearest double (ties to even); values beyond the double
// range become +-inf or +-0, NaN stays NaN (sign and leading payload bits
// kept). Unnormal and pseudo-denormal encodings are read by their value;
// pseudo-infinities and pseudo-NaNs read as NaN.
double decodeExtended80(const std::uint8_t* in) noexcept;

// The same for `count` consecutive values.
void encodeExtended80Block(const double* values, std::uint8_t* out, std::size_t count) noexcept;
void decodeExtended80Block(const std::uint8_t* in, double* values, std::size_t count) noexcept;
// Several values out of each of `count` records recordBytes apart, in one
// pass: the value at byte offsets[j] of record k to values[j][k], for j below
// components.
void decodeExtended80Records(const std::uint8_t* in, std::size_t recordBytes, const std::size_t* offsets,
                             std::size_t components, double* const* values, std::size_t count) noexcept;

} // namespace lamivex
