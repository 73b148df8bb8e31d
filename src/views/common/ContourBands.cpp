#include "views/common/ContourBands.h"

#include "persistence/GlobalAccessors.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

TDefaultContourPlotSettings::TDefaultContourPlotSettings(int aCount) : fCount(std::clamp(aCount, 5, 30))
{
    for (int k = 1; k < fCount; ++k)
        fBorders.push_back(static_cast<int>(std::nearbyint(100.0 * k / fCount)));
}

float TDefaultContourPlotSettings::getColorvalueForValue(float value)
{
    // In double: 0.2f lies slightly above 20 % and counts as above border 20.
    int k = 1;
    while (k <= fCount - 1 && static_cast<double>(value) * 100 > fBorders[static_cast<std::size_t>(k - 1)])
        ++k;
    return static_cast<float>(k - 1) / static_cast<float>(fCount);
}

std::shared_ptr<IContourPlotSettings> effectiveContourPlotSettings()
{
    auto program = getContourPlotSettings();
    if (program && !dynamic_cast<TNullContourPlotSettings*>(program.get()))
        return program;
    static const auto defaults = std::make_shared<TDefaultContourPlotSettings>();
    return defaults;
}

} // namespace lamivex
