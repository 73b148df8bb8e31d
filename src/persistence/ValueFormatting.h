#pragma once
// Physical values as text for labels and tables: a number with an SI prefix
// and its unit.

#include <string>

namespace lamivex {

// Fixed notation with two decimals after rounding to four significant
// digits ("123.50" for 123.456); the general form with four significant
// digits when the integer part has more than four digits. The program's
// decimal separator is used.
std::string floatToStrFixed(double x);

// The value brought into the range 1 .. 10^n by steps of 10^n, the prefix
// letter of the resulting exponent and the unit: "250.00 nm". The prefix of
// exponent 0 is a blank, so two blanks stand before the unit then.
std::string valueToTextWithPrefix(double value, int unitExponent, const std::string& unitText, int n);

std::string formatAreaValue(double valueInSquareMicroMeter);
std::string formatLengthValue(double valueInMicroMeter);
std::string formatForceValue(double valueInNewton);
std::string formatGigaPascalValue(double valueInGigaPascal);
std::string formatTeraPascalValue(double valueInTeraPascal);

// "caption (unit)", or the caption alone for an empty unit.
std::string captionWithUnit(const std::string& caption, const std::string& unit);

} // namespace lamivex
