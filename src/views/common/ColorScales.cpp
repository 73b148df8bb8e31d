/*
 * Maps positions to packed alpha colours and samples them into textures. The rainbow scales share
 * rainbowRgb() for the colour and add alpha through the virtual getAlphaValue(), so a subclass can
 * change either part alone. Colour channels wrap at 256 instead of clamping, hence positions are
 * expected within 0 to 1. createTextures() samples one scale twice, smoothly and in bands.
 */
#include "views/common/ColorScales.h"

#include <algorithm>
#include <cmath>

namespace lamivex {
namespace {

// The low 8 bits of the integer part (toward zero) of a product.
int channel(double aValue)
{
    // Casting NaN or an infinity to an integer is undefined, so these become 0. Finite values
    // wrap: 256 gives 0 and -1 gives 255.
    if (!std::isfinite(aValue))
        return 0;
    return static_cast<int>(static_cast<long long>(std::trunc(aValue)) & 0xFF);
}

// Half to even, low 8 bits.
int roundedChannel(double aValue)
{
    if (!std::isfinite(aValue))
        return 0;
    return static_cast<int>(static_cast<long long>(std::nearbyint(aValue)) & 0xFF);
}

AlphaColor withAlpha(AlphaColor aRgb, int aAlpha)
{
    return (aRgb & 0x00FFFFFFu) | (static_cast<AlphaColor>(aAlpha & 0xFF) << 24);
}

AlphaColor grey(double aPos)
{
    const int v = roundedChannel(255.0 * aPos);
    return makeAlphaColor(255, v, v, v);
}

} // namespace

// Each branch ramps one or two channels and meets the next at the border: 0.25 is pure green,
// 0.375 has red 127 with full green, and 0.5 is yellow.
AlphaColor TColorScaleRainbowFMX::rainbowRgb(double p)
{
    if (p < 0.25)
        return makeAlphaColor(0, 0, channel(1020.0 * p), channel(255.0 * (1.0 - 4.0 * p)));
    if (p < 0.5)
        return makeAlphaColor(0, channel(255.0 * (4.0 * p - 1.0)), 255, 0);
    return makeAlphaColor(0, 255, channel(255.0 * (2.0 - 2.0 * p)), 0);
}

AlphaColor TColorScaleRainbowFMX::getColorValue(double aPos) const
{
    return withAlpha(rainbowRgb(aPos), getAlphaValue(aPos));
}

int TColorScaleRainbowFMX::getAlphaValue(double) const
{
    return 255;
}

int TColorScaleRainboxTransparentFMX::getAlphaValue(double aPos) const
{
    if (aPos < getTransparencyLimit())
        return 0;
    // The ramp starts at 0 where the limit ends, so alpha does not jump; 0.5 gives 112 and 1 gives
    // 252. The 0.1 here is fixed, so overriding getTransparencyLimit() moves only the cut-off.
    return channel(280.5 * (aPos - 0.1));
}

AlphaColor TnegativColorScaleRainbowFMX::getColorValue(double aPos) const
{
    // Only the colour is mirrored; alpha is still asked for the original position.
    return withAlpha(rainbowRgb(1.0 - aPos), getAlphaValue(aPos));
}

AlphaColor TColorScaleRainbowInvTransFMX::getColorValue(double aPos) const
{
    return withAlpha(rainbowRgb(1.0 - aPos), getAlphaValue(aPos));
}

int TColorScaleRainbowInvTransFMX::getAlphaValue(double aPos) const
{
    const double q = 1.0 - aPos;
    return channel(255.0 * (1.0 - q));
}

void TColorScaleRainbowFixTransparentFMX::setTransparency(double aValue)
{
    const double v = std::isfinite(aValue) ? std::nearbyint(255.0 * aValue) : 0.0;
    // Clamped, unlike the colour channels: 1.2 gives 306 and is stored as 255 instead of wrapping
    // to 50.
    fTransparency = static_cast<int>(std::clamp(v, 0.0, 255.0));
}

int TColorScaleRainbowFixTransparentFMX::getAlphaValue(double) const
{
    return fTransparency;
}

AlphaColor TColorScaleRainboxBlackMaxFMX::getColorValue(double aPos) const
{
    // From the limit on, the grey follows the position and is opaque without asking
    // getAlphaValue(); position 0.8 gives grey level 204.
    if (aPos >= fMaxFac)
        return grey(aPos);
    return withAlpha(rainbowRgb(aPos), getAlphaValue(aPos));
}

AlphaColor TColorScaleRainbowSmallAreaFMX::getColorValue(double aPos) const
{
    // Halving the position uses only the lower half of the rainbow, so 1 ends at yellow.
    return withAlpha(rainbowRgb(aPos / 2.0), getAlphaValue(aPos));
}

AlphaColor TColorScaleCol1FMX::getColorValue(double p) const
{
    if (p < 0.5)
        return makeAlphaColor(255, channel(510.0 * p), 0, channel(255.0 * (1.0 - 2.0 * p)));
    return makeAlphaColor(255, 255, channel(255.0 * (2.0 * p - 1.0)), 0);
}

AlphaColor TColorScaleCol2FMX::getColorValue(double p) const
{
    if (p < 0.5)
        return makeAlphaColor(255, channel(510.0 * p), 255, 0);
    return makeAlphaColor(255, 255, channel(255.0 * (2.0 - 2.0 * p)), 0);
}

AlphaColor TColorScaleCol4FMX::getColorValue(double aPos) const
{
    // The qualified call bypasses virtual dispatch; an unqualified one would call this method
    // again without end.
    return TColorScaleCol2FMX::getColorValue(1.0 - aPos);
}

AlphaColor TColorScaleGrayFMX::getColorValue(double aPos) const
{
    return grey(aPos);
}

AlphaColor TColorScaleFullGrayFMX::getColorValue(double) const
{
    return makeAlphaColor(255, 128, 128, 128);
}

void TColorScaleFixFMX::setFixColorAndTransparency(AlphaColor aColor, double aTrans)
{
    fColor = aColor;
    fTrans = roundedChannel(255.0 * aTrans);
}

AlphaColor TColorScaleFixFMX::getColorValue(double) const
{
    return fColor;
}

AlphaColor TColorScaleDropletFMX::getColorValue(double p) const
{
    return makeAlphaColor(getAlphaValue(p), channel(185.0 * p), channel(185.0 * p), 255);
}

double identityMapping(double aValue)
{
    return aValue;
}

double bandMapping(double aValue)
{
    // 0.5 becomes 7 / 15, the lower edge of its band. Only 1 itself reaches 1, which in a texture
    // is the last pixel alone.
    return std::trunc(15.0 * aValue) / 15.0;
}

ScaleTexture createScaleBitmap(bool aMarker, const ValueMapping& aMapping, const TAlphaColorScale& aScale,
                               bool aHorizontal)
{
    ScaleTexture t;
    t.width = aHorizontal ? kScaleTextureLength : 1;
    t.height = aHorizontal ? 1 : kScaleTextureLength;
    t.pixels.resize(kScaleTextureLength);
    // An empty mapping would throw when called, so identity takes its place.
    const ValueMapping& map = aMapping ? aMapping : ValueMapping(identityMapping);
    // Dividing by 999 lets the first and last pixels hit exactly 0 and 1.
    for (int i = 0; i < kScaleTextureLength; ++i)
        t.pixels[static_cast<std::size_t>(i)] =
            aScale.getColorValue(map(static_cast<double>(i) / (kScaleTextureLength - 1)));
    if (aMarker)
        for (int i = kScaleTextureLength - kScaleMarkerPixels; i < kScaleTextureLength; ++i)
            t.pixels[static_cast<std::size_t>(i)] = makeAlphaColor(255, 0, 0, 0);
    return t;
}

PlaneTextures createTextures(const TAlphaColorScale& aScale, bool aMarker)
{
    return {createScaleBitmap(aMarker, identityMapping, aScale, false),
            createScaleBitmap(false, bandMapping, aScale, false)};
}

int normalizeByPowerOfTen(double& aMin, double& aMax, int aExponent)
{
    if (aExponent == 0 || !std::isfinite(aMin) || !std::isfinite(aMax))
        return 0;
    const double p = std::pow(10.0, aExponent);
    int sum = 0;
    // Bounded: a finite double has at most a few hundred decades.
    for (int guard = 0;
         guard < 700 && std::fabs(aMax) < 1 && std::fabs(aMin) < 1 && !(aMax == 0 && aMin == 0); ++guard) {
        // Both numbers get the same factor, so their ratio stays. With exponent 3, 0.001 and 0.005
        // become 1 and 5 and the sum is 3. A pair of zeros is left out because scaling could never
        // lift it.
        aMax *= p;
        aMin *= p;
        sum += aExponent;
    }
    // Both magnitudes must exceed p: with exponent 3, 2e6 and 5e6 become 2 and 5 with sum -6,
    // while a minimum of 0 keeps even a large maximum as it is.
    for (int guard = 0; guard < 700 && std::fabs(aMax) > p && std::fabs(aMin) > p; ++guard) {
        aMax /= p;
        aMin /= p;
        sum -= aExponent;
    }
    return sum;
}

} // namespace lamivex
