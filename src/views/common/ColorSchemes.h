#pragma once
// Relative value (0 = lowest, 1 = highest) to colour by the name of a colour
// scheme. Every plot that colours values goes through getColorForScheme.

#include "views/common/ColorTypes.h"

#include <cstddef>
#include <string>

namespace lamivex {

class IUserDefinedColorSettings;

// What a user-defined colour scale answers. Settings objects that offer
// their own colours implement it beside IUserDefinedColorSettings.
class IUserDefinedColorSource {
public:
    virtual ~IUserDefinedColorSource() = default;
    virtual TColor getUserDefinedColor(double value) const = 0;
};

// Scheme names compare exactly: "color1", "color2", "color3", "rainbow",
// "user", "onlyGray"; any other name (the chooser's "gray") is the grey
// ramp. The value is clamped to [0, 1] first; NaN counts as 0. "user" asks
// the settings when they offer colours (IUserDefinedColorSource) and is
// black otherwise, also without settings.
TColor getColorForScheme(float value, const std::string& scheme,
                         const IUserDefinedColorSettings* userSettings);

// The same, with the scheme's name resolved once: for colouring many values.
class TColorSchemeRamp {
public:
    TColorSchemeRamp(const std::string& scheme, const IUserDefinedColorSettings* userSettings);
    TColor operator()(float value) const;
    // aOut[i] = (*this)(aValues[i]) for i < aCount.
    void operator()(const float* aValues, std::size_t aCount, TColor* aOut) const;

private:
    enum class TKind { color1, color2, rainbow, user, onlyGray, gray };
    TKind fKind;
    const IUserDefinedColorSource* fUser = nullptr;
};

} // namespace lamivex
