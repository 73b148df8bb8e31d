#pragma once
// Small shared types of the field plot: the kind of plane shown and the
// selected plane position.

#include <string>

namespace lamivex {

// xy: z fixed, xz: y fixed, yz: x fixed.
enum class TPlaneKind { xy, xz, yz };

// Round as the plot's pixel arithmetic defines it: halves to even.
int roundHalfEven(double v);

// "%.3n" as the plot writes depths: fixed decimals with thousands
// separators, in the program's decimal separator.
std::string formatNumberThousands(double aValue, int aDecimals);
// "%.3g" of the plot's labels: three significant digits, no trailing zeros.
std::string formatGeneral3(double aValue);

} // namespace lamivex
