#pragma once
// The text of a double as the ini files store it: the fewest of 15, 16 or 17
// significant digits that read back as the same double (values that fit in
// 15 digits keep their 15-digit text), in the general format of
// formatFloatGeneral with the given decimal separator.

#include <cstddef>
#include <string>

namespace lamivex {

std::string iniDoubleText(double value, char separator);
// The same text written to out, which holds kIniDoubleTextMax bytes; answers
// its length.
constexpr std::size_t kIniDoubleTextMax = 48;
std::size_t iniDoubleText(double value, char separator, char* out);
std::string iniDoubleText(double value); // the program's separator

// formatFloatGeneral(value, 15, separator), taken from the shortest text
// where that has at most 15 digits (they are the same digits).
std::string fifteenDigitText(double value, char separator);

} // namespace lamivex
