#include "views/common/ColorSchemes.h"

#include "persistence/SettingsInterfaces.h"

#include <cmath>

namespace lamivex {

namespace {

int trunc255(double x)
{
    return static_cast<int>(x);
}

} // namespace

TColor getColorForScheme(float value, const std::string& scheme,
                         const IUserDefinedColorSettings* userSettings)
{
    if (!(value > 0.0f))
        value = 0.0f;
    if (value > 1.0f)
        value = 1.0f;
    const double v = value;
    if (scheme == "color1") {
        if (v >= 0.5)
            return rgbColor(255, trunc255((2 * v - 1) * 255), 0);
        return rgbColor(trunc255(510 * v), 0, trunc255((1 - 2 * v) * 255));
    }
    if (scheme == "color2" || scheme == "color3") {
        if (v > 0.5)
            return rgbColor(255, trunc255((2 - 2 * v) * 255), 0);
        return rgbColor(trunc255(510 * v), 255, 0);
    }
    if (scheme == "rainbow") {
        if (v >= 0.5)
            return rgbColor(255, trunc255((2 - 2 * v) * 255), 0);
        if (v >= 0.25)
            return rgbColor(trunc255((4 * v - 1) * 255), 255, 0);
        return rgbColor(0, trunc255(1020 * v), trunc255((1 - 4 * v) * 255));
    }
    if (scheme == "user") {
        const auto* source = dynamic_cast<const IUserDefinedColorSource*>(userSettings);
        return source ? source->getUserDefinedColor(v) : kColorBlack;
    }
    if (scheme == "onlyGray")
        return rgbColor(192, 192, 192);
    const int k = static_cast<int>(std::nearbyint(255 * v));
    return rgbColor(k, k, k);
}

} // namespace lamivex
