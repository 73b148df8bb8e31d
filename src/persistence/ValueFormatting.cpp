#include "persistence/ValueFormatting.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace lamivex {

namespace {

std::string withProgramSeparator(std::string text)
{
    const char sep = getDecimalSeparator();
    for (char& c : text)
        if (c == '.')
            c = sep;
    return text;
}

} // namespace

std::string floatToStrFixed(double x)
{
    if (!std::isfinite(x))
        return formatFloatGeneral(x, 4);
    if (x == 0) // also -0: no "-0.00"
        return std::string{'0', getDecimalSeparator(), '0', '0'};
    // Round to four significant digits first.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 3);
    if (res.ec != std::errc())
        return formatFloatGeneral(x, 4);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    if (exponent >= 4)
        return formatFloatGeneral(x, 4);
    double rounded = 0;
    std::from_chars(sci.data(), sci.data() + sci.size(), rounded);
    if (rounded == 0)
        rounded = 0;
    res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 2);
    std::string text(buf, res.ptr);
    if (text == "-0.00")
        text = "0.00";
    return withProgramSeparator(text);
}

std::string valueToTextWithPrefix(double value, int unitExponent, const std::string& unitText, int n)
{
    const int steps = normalizeToEngineeringRange(value, n);
    const int prefixExponent = unitExponent - steps;
    // Exponents outside the 8-bit range have no letter either.
    const std::int8_t exponent8 = (prefixExponent < -128 || prefixExponent > 127)
                                      ? std::int8_t(1)
                                      : static_cast<std::int8_t>(prefixExponent);
    std::string text = floatToStrFixed(value);
    text += ' ';
    text += getUnitPrefixUtf8(exponent8);
    text += unitText;
    return text;
}

std::string formatAreaValue(double valueInSquareMicroMeter)
{
    return valueToTextWithPrefix(valueInSquareMicroMeter, -6, "m\u00B2", 6);
}

std::string formatLengthValue(double valueInMicroMeter)
{
    return valueToTextWithPrefix(valueInMicroMeter, -6, "m", 3);
}

std::string formatForceValue(double valueInNewton)
{
    return valueToTextWithPrefix(valueInNewton, 0, "N", 3);
}

std::string formatGigaPascalValue(double valueInGigaPascal)
{
    return valueToTextWithPrefix(valueInGigaPascal, 9, "Pa", 3);
}

std::string formatTeraPascalValue(double valueInTeraPascal)
{
    return valueToTextWithPrefix(valueInTeraPascal, 12, "Pa", 3);
}

std::string captionWithUnit(const std::string& caption, const std::string& unit)
{
    if (unit.empty())
        return caption;
    return caption + " (" + unit + ")";
}

} // namespace lamivex
