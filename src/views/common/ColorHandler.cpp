/*
 * Turns fractions of the colour range into colours and field values into fractions of that range.
 * A colour request passes the optional contour step first, then goes to the replacement scale if
 * one is set, otherwise to the named scheme. Positions depend on the global minimum and maximum,
 * so these must be set before positions are asked for.
 */
#include "views/common/ColorHandler.h"

#include "persistence/GlobalAccessors.h"
#include "persistence/SettingsInterfaces.h"
#include "views/common/ColorSchemes.h"
#include "views/common/ContourBands.h"

#include <cmath>

namespace lamivex {

TColorHandler::TColorHandler(std::shared_ptr<IContourPlotSettings> aContourSettings,
                             std::shared_ptr<IUserDefinedColorSettings> aUserSettings)
    : fContourSettings(std::move(aContourSettings)), fUserSettings(std::move(aUserSettings))
{
}

TColor TColorHandler::getColorForPercentage(double value)
{
    if (fWithContourPlot) {
        auto contour = fContourSettings ? fContourSettings : effectiveContourPlotSettings();
        if (contour)
            value = static_cast<double>(contour->getColorvalueForValue(static_cast<float>(value)));
    }
    if (fColorScale)
        return fColorScale->getColorValue(value);
    // Only the user scheme needs the settings; the others skip the look-up.
    std::shared_ptr<IUserDefinedColorSettings> user;
    if (fColorType == "user")
        user = fUserSettings ? fUserSettings : getUserDefinedColorSettings();
    return getColorForScheme(static_cast<float>(value), fColorType, user.get());
}

bool TColorHandler::showZero() const
{
    // Strict on both sides: a range that starts or ends at 0 shows no zero line.
    return fGlobMin < 0 && fGlobMax > 0;
}

bool TColorHandler::showLocalMinMax() const
{
    return fWithLocalValues && !(fGlobMin == 0 && fGlobMax == 0);
}

void TColorHandler::setGlobalMinMaxValues(double minValue, double maxValue)
{
    fGlobMin = minValue;
    fGlobMax = maxValue;
}

void TColorHandler::setLocalMinMaxValues(double minValue, double maxValue)
{
    fLocMin = minValue;
    fLocMax = maxValue;
}

double TColorHandler::getPositionOfValue(double x) const
{
    const double range = fGlobMax - fGlobMin;
    // Avoids dividing by zero or by a non-finite range. Otherwise the result is not clamped: in a
    // range of -2 to 6, 0 lies at 0.25 and 8 at 1.25.
    if (!(range != 0) || !std::isfinite(range))
        return 0.0;
    return (x - fGlobMin) / range;
}

} // namespace lamivex
