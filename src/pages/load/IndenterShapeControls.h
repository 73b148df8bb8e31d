#pragma once
// The shape controls of the load page without a toolkit: the track bars of
// the profile coefficients and of h0, the automatic h0 and the sphere's
// coefficient series.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

// The track bar of the coefficient dN (aCoefficient true) or of h0, at
// position aPos between aLo and aHi, with the texts of its upper- and
// lower-limit edits. Coefficient: "inf" at aLo, else U - f (U - D) with
// f = (p - 1) / (hi - lo - 1); h0: f = p / (hi - lo). Nothing when a limit
// cannot be read or the range leaves no step: the edit stays as it is.
std::optional<std::string> trackBarEditText(bool aCoefficient, int aPos, int aLo, int aHi,
                                            const std::string& aUp, const std::string& aDown);

// The track bars and their limit edits work only on a sample without a
// layer or with the effective half space.
inline bool trackBarsEnabled(bool aLayered, bool aEffectiveHalfSpace)
{
    return !aLayered || aEffectiveHalfSpace;
}

// The profile coefficients of a sphere of radius aR (µm), the reciprocals of
// the denominators d0 = 2R, d2 = 8R^3, d4 = 16R^5, d6 = 25.6R^7: the series
// of the cap height R - sqrt(R^2 - r^2) in r^2, r^4, r^6, r^8.
std::array<double, 4> sphereCoefficients(double aR);
// The truncated profile d0 r^2 + d2 r^4 + d4 r^6 + d6 r^8.
double profileHeight(const std::array<double, 4>& aD, double aRadius);

// The paraboloid's profile as the page graph draws it: 51 points over
// -R .. R (R in µm from its text, 10 when empty) of the coefficients read
// with either separator (unreadable as 0).
struct TProfilePoint {
    double x = 0.0;
    double z = 0.0;
};
std::vector<TProfilePoint> paraboloidProfile(const std::array<std::string, 4>& aDTexts,
                                             const std::string& aRText);

// The number of contacts of the roughness inputs: an integer of at least 1;
// anything below 1 or unreadable counts as 1.
int contactAmountFromText(const std::string& aText);

// What setH0 shows: the h0 text (5 significant digits) and its unit label,
// the prefix of (depth factor - 6) with "m". Nothing while automatic h0 is
// off.
struct TH0Display {
    std::string text;
    std::string unit;
};
std::optional<TH0Display> h0Display(bool aAutomatic, double aH0, int aDepthFactor);

} // namespace lamivex
