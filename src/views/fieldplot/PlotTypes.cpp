/*
 * Rounds pixel values and writes numbers as text for the plot, with separators that follow the
 * program's decimal separator.
 */
#include "views/fieldplot/PlotTypes.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"

#include <cmath>
#include <limits>

namespace lamivex {

int roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v);
    // Limits are applied before the cast, because converting an out-of-range double to int is
    // undefined.
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

std::string formatNumberThousands(double aValue, int aDecimals)
{
    if (!std::isfinite(aValue))
        return formatFloatGeneral(aValue, 15);
    const char sep = getDecimalSeparator();
    const char thousands = sep == ',' ? '.' : ',';
    const double scale = powerOfTen(aDecimals);
    // Rounding the scaled value before splitting it lets a carry reach the whole part: 1.9996 with
    // 3 decimals gives r = 2000, so whole 2 and fraction 0, "2.000".
    const double r = std::nearbyint(std::fabs(aValue) * scale);
    const double whole = std::floor(r / scale);
    const double frac = r - whole * scale;
    std::string digits = formatFloatGeneral(whole, 17, '.');
    if (digits.find_first_of("eE") != std::string::npos)
        return formatFloatGeneral(aValue, 15, sep);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 the separator goes in before indexes 1 and 4.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += thousands;
        grouped += digits[i];
    }
    // The test on r drops the sign of a value that rounds to zero.
    std::string text = (aValue < 0 && r > 0 ? "-" : "") + grouped;
    if (aDecimals > 0) {
        std::string f = std::to_string(static_cast<long long>(frac));
        // A fraction of 5 with 3 decimals becomes "005".
        while (static_cast<int>(f.size()) < aDecimals)
            f.insert(f.begin(), '0');
        text += sep + f;
    }
    return text;
}

std::string formatGeneral3(double aValue)
{
    return formatFloatGeneral(aValue, 3, getDecimalSeparator());
}

} // namespace lamivex
