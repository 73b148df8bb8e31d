/*
 * Places relative values in contour bands bounded by percentage borders. Borders are generated or
 * checked here, then contourColorValue climbs from the lowest border while contourBandOfValue
 * descends from the highest, which is why they differ for a value on a border.
 * effectiveContourPlotSettings chooses between the program's settings and the default bands.
 */
#include "views/common/ContourBands.h"

#include "persistence/GlobalAccessors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lamivex {

std::vector<int> defaultContourBorders(int aCount)
{
    const int n = std::clamp(aCount, kMinContourCount, kMaxContourCount);
    std::vector<int> borders;
    for (int k = 1; k < n; ++k)
        borders.push_back(static_cast<int>(std::nearbyint(100.0 * k / n)));
    return borders;
}

bool validContourBorders(std::span<const int> aBorders, int aCount)
{
    if (aCount < kMinContourCount || aCount > kMaxContourCount ||
        aBorders.size() != static_cast<std::size_t>(aCount - 1))
        return false;
    // A border is good when last - b and b - 100 are both negative: the
    // sign bit of their conjunction over all borders tells all at once.
    std::int64_t last = 0;
    std::int64_t good = -1;
    for (const int b : aBorders) {
        // Borders 20, 20 give last - b = 0 at the second one, which clears the sign bit for good.
        // The 64-bit operands keep the subtractions from overflowing for extreme borders.
        good &= (last - b) & (b - std::int64_t{100});
        last = b;
    }
    return good < 0;
}

float contourColorValue(const std::vector<int>& aBorders, int aCount, float aValue)
{
    const int last = std::min(aCount - 1, static_cast<int>(aBorders.size()));
    const double percent = static_cast<double>(aValue) * 100;
    int k = 1;
    // With borders 17, 33, 50, 67, 83 and six contours, 0.5 passes 17 and 33 but not 50, so k ends
    // at 3 and the result is 2/6.
    while (k <= last && percent > aBorders[static_cast<std::size_t>(k - 1)])
        ++k;
    return static_cast<float>(k - 1) / static_cast<float>(aCount);
}

int contourBandOfValue(const std::vector<int>& aBorders, int aCount, double aValue)
{
    int i = std::min(aCount - 1, static_cast<int>(aBorders.size()));
    const double percent = aValue * 100;
    // With those same borders 0.5 stops at 50, in band 3. NaN meets no border and falls through to
    // band 0.
    while (i > 0) {
        const int border = aBorders[static_cast<std::size_t>(i - 1)];
        if (border <= percent && border != 100)
            break;
        --i;
    }
    return i;
}

TDefaultContourPlotSettings::TDefaultContourPlotSettings(int aCount)
    : fCount(std::clamp(aCount, kMinContourCount, kMaxContourCount)), fBorders(defaultContourBorders(aCount))
{
}

float TDefaultContourPlotSettings::getColorvalueForValue(float value)
{
    return contourColorValue(fBorders, fCount, value);
}

std::shared_ptr<IContourPlotSettings> effectiveContourPlotSettings()
{
    auto program = getContourPlotSettings();
    // A missing object and the null object both lead to the one default instance, which all
    // callers share.
    if (program && !dynamic_cast<TNullContourPlotSettings*>(program.get()))
        return program;
    static const auto defaults = std::make_shared<TDefaultContourPlotSettings>();
    return defaults;
}

} // namespace lamivex
