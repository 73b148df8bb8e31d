/*
 * Turns the page's texts, track bar positions and radii into coefficients, profile points, a
 * contact count and the h0 label, in free functions that keep no state. Unreadable text ends in a
 * default or in no answer. paraboloidProfile parses its coefficients once and evaluates
 * profileHeight at each point, the same polynomial whose terms sphereCoefficients supplies for a
 * sphere.
 */
#include "pages/load/IndenterShapeControls.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"

#include <cmath>

namespace lamivex {

std::optional<std::string> trackBarEditText(bool aCoefficient, int aPos, int aLo, int aHi,
                                            const std::string& aUp, const std::string& aDown)
{
    // Decided before the limits are read, so unreadable limits do not matter at this position.
    if (aCoefficient && aPos == aLo)
        return std::string("inf");
    double up = 0.0;
    double down = 0.0;
    try {
        up = strToFloatAnySeparator(aUp);
        down = strToFloatAnySeparator(aDown);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
    // The coefficient bar gives one step to "inf". From 0 to 101 it has 100 steps: position 1
    // yields the upper limit and 101 the lower.
    const int steps = aCoefficient ? aHi - aLo - 1 : aHi - aLo;
    if (steps <= 0)
        return std::nullopt;
    const double f = static_cast<double>(aCoefficient ? aPos - 1 : aPos) / steps;
    const double value = up - f * (up - down);
    if (!std::isfinite(value))
        return std::nullopt;
    return formatFloatGeneral(value, 15);
}

std::array<double, 4> sphereCoefficients(double aR)
{
    const double r3 = aR * aR * aR;
    const std::array<double, 4> denominators{2.0 * aR, 8.0 * r3, 16.0 * r3 * aR * aR, 25.6 * r3 * r3 * aR};
    std::array<double, 4> d{};
    // A radius of 0 yields zeros instead of infinities. R = 1 gives 0.5, 0.125, 0.0625 and
    // 0.0390625.
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = denominators[i] != 0.0 ? 1.0 / denominators[i] : 0.0;
    return d;
}

double profileHeight(const std::array<double, 4>& aD, double aRadius)
{
    const double r2 = aRadius * aRadius;
    return r2 * (aD[0] + r2 * (aD[1] + r2 * (aD[2] + r2 * aD[3])));
}

std::vector<TProfilePoint> paraboloidProfile(const std::array<std::string, 4>& aDTexts,
                                             const std::string& aRText)
{
    std::array<double, 4> d{};
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = strToFloatDef(aDTexts[i], 0.0);
    double r = 10.0;
    if (aRText.find_first_not_of(' ') != std::string::npos)
        r = strToFloatDef(aRText, 10.0);
    std::vector<TProfilePoint> points;
    points.reserve(51);
    for (int i = 0; i <= 50; ++i) {
        // i = 0 gives -r, i = 25 the axis and i = 50 gives r.
        const double x = 2.0 * i * r / 50.0 - r;
        points.push_back({x, profileHeight(d, x)});
    }
    return points;
}

int contactAmountFromText(const std::string& aText)
{
    const double v = strToFloatDef(aText, 1.0);
    // The upper bound keeps the cast within int, so larger numbers also count as 1. A fraction is
    // cut off: 3.9 becomes 3.
    if (!std::isfinite(v) || v < 1.0 || v > 1.0e9)
        return 1;
    return static_cast<int>(v);
}

std::optional<TH0Display> h0Display(bool aAutomatic, double aH0, int aDepthFactor)
{
    if (!aAutomatic)
        return std::nullopt;
    // Depth factor 0 stands for micrometres, exponent -6; a factor of 3 gives -3, millimetres.
    const int exponent = aDepthFactor - 6;
    return TH0Display{formatFloatGeneral(aH0, 5),
                      getUnitPrefixUtf8(static_cast<std::int8_t>(exponent)) + "m"};
}

} // namespace lamivex
