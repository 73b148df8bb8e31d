/*
 * Turns relative values into colours in two stages: the constructor resolves the scheme name to a
 * kind, then the call operators clamp the value and apply that kind's rule. getColorForScheme does
 * both for a single value, while the array overload works from the kind already resolved. The
 * rainbow formulas stand in both call operators, so a change to one has to be repeated in the
 * other.
 */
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
    return TColorSchemeRamp(scheme, userSettings)(value);
}

TColorSchemeRamp::TColorSchemeRamp(const std::string& scheme, const IUserDefinedColorSettings* userSettings)
{
    if (scheme == "color1")
        fKind = TKind::color1;
    else if (scheme == "color2" || scheme == "color3")
        fKind = TKind::color2;
    else if (scheme == "rainbow")
        fKind = TKind::rainbow;
    else if (scheme == "user") {
        fKind = TKind::user;
        // The cast gives null both for missing settings and for settings that offer no colours.
        // The ramp keeps only the pointer, so the settings must outlive it.
        fUser = dynamic_cast<const IUserDefinedColorSource*>(userSettings);
    } else if (scheme == "onlyGray")
        fKind = TKind::onlyGray;
    else
        fKind = TKind::gray;
}

TColor TColorSchemeRamp::operator()(float value) const
{
    // Written as a negation because NaN fails the comparison too and so becomes 0 here.
    if (!(value > 0.0f))
        value = 0.0f;
    if (value > 1.0f)
        value = 1.0f;
    const double v = value;
    switch (fKind) {
    case TKind::color1:
        if (v >= 0.5)
            return rgbColor(255, trunc255((2 * v - 1) * 255), 0);
        // At v = 0.25 this gives (127, 0, 127), since 127.5 loses its fraction both times.
        return rgbColor(trunc255(510 * v), 0, trunc255((1 - 2 * v) * 255));
    case TKind::color2:
        if (v > 0.5)
            return rgbColor(255, trunc255((2 - 2 * v) * 255), 0);
        return rgbColor(trunc255(510 * v), 255, 0);
    case TKind::rainbow:
        if (v >= 0.5)
            return rgbColor(255, trunc255((2 - 2 * v) * 255), 0);
        if (v >= 0.25)
            return rgbColor(trunc255((4 * v - 1) * 255), 255, 0);
        return rgbColor(0, trunc255(1020 * v), trunc255((1 - 4 * v) * 255));
    case TKind::user:
        return fUser ? fUser->getUserDefinedColor(v) : kColorBlack;
    case TKind::onlyGray:
        return rgbColor(192, 192, 192);
    case TKind::gray:
        break;
    }
    // The grey ramp rounds where the others truncate: v = 0.5 gives 127.5 and, in the default
    // rounding mode, 128.
    const int k = static_cast<int>(std::nearbyint(255 * v));
    return rgbColor(k, k, k);
}

void TColorSchemeRamp::operator()(const float* values, std::size_t count, TColor* out) const
{
    if (fKind != TKind::rainbow) {
        for (std::size_t i = 0; i < count; ++i)
            out[i] = (*this)(values[i]);
        return;
    }
    // The plots' usual scheme without asking for it at every value; the
    // same steps as above.
    for (std::size_t i = 0; i < count; ++i) {
        float value = values[i];
        if (!(value > 0.0f))
            value = 0.0f;
        if (value > 1.0f)
            value = 1.0f;
        const double v = value;
        if (v >= 0.5)
            out[i] = rgbColor(255, trunc255((2 - 2 * v) * 255), 0);
        else if (v >= 0.25)
            out[i] = rgbColor(trunc255((4 * v - 1) * 255), 255, 0);
        else
            out[i] = rgbColor(0, trunc255(1020 * v), trunc255((1 - 4 * v) * 255));
    }
}

} // namespace lamivex
