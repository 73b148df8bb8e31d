#pragma once
// Colour scales of the two viewers: a scale maps a position p in [0, 1] to a
// 32-bit alpha colour (alpha in the top byte, then red, green, blue), and a
// scale texture holds 1000 such colours along its length.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

using AlphaColor = std::uint32_t;

constexpr AlphaColor makeAlphaColor(int a, int r, int g, int b)
{
    return (static_cast<AlphaColor>(a & 0xFF) << 24) | (static_cast<AlphaColor>(r & 0xFF) << 16) |
           (static_cast<AlphaColor>(g & 0xFF) << 8) | static_cast<AlphaColor>(b & 0xFF);
}
constexpr int argbAlpha(AlphaColor c)
{
    return static_cast<int>((c >> 24) & 0xFF);
}
constexpr int argbRed(AlphaColor c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int argbGreen(AlphaColor c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int argbBlue(AlphaColor c)
{
    return static_cast<int>(c & 0xFF);
}

// The common base of every scale of the viewers: a name and an alpha colour
// per position (the field plot's scales answer colours without alpha).
class TAlphaColorScale {
public:
    explicit TAlphaColorScale(std::string aName) : fName(std::move(aName)) {}
    virtual ~TAlphaColorScale() = default;
    const std::string& getName() const { return fName; }
    virtual AlphaColor getColorValue(double aPos) const = 0;

private:
    std::string fName;
};

using ColorScalePtr = std::shared_ptr<TAlphaColorScale>;

// Blue (0), green (0.25), yellow (0.5) to red (1); subclasses change the
// alpha, the position or the colour above a limit.
class TColorScaleRainbowFMX : public TAlphaColorScale {
public:
    TColorScaleRainbowFMX() : TAlphaColorScale("Rainbow") {}
    AlphaColor getColorValue(double aPos) const override;
    virtual int getAlphaValue(double aPos) const;

protected:
    explicit TColorScaleRainbowFMX(std::string aName) : TAlphaColorScale(std::move(aName)) {}
    // The opaque rainbow colour of p (alpha byte 0).
    static AlphaColor rainbowRgb(double aPos);
};

class TColorScaleRainboxTransparentFMX : public TColorScaleRainbowFMX {
public:
    TColorScaleRainboxTransparentFMX() : TColorScaleRainbowFMX("Rainbow transparent") {}
    int getAlphaValue(double aPos) const override;
    virtual double getTransparencyLimit() const { return 0.1; }
};

class TnegativColorScaleRainbowFMX : public TColorScaleRainbowFMX {
public:
    TnegativColorScaleRainbowFMX() : TColorScaleRainbowFMX("Rainbow inverse") {}
    AlphaColor getColorValue(double aPos) const override;
};

class TColorScaleRainbowInvTransFMX : public TColorScaleRainbowFMX {
public:
    TColorScaleRainbowInvTransFMX() : TColorScaleRainbowFMX("Rainbow inverse") {}
    AlphaColor getColorValue(double aPos) const override;
    int getAlphaValue(double aPos) const override;
};

class TColorScaleRainbowFixTransparentFMX : public TColorScaleRainbowFMX {
public:
    TColorScaleRainbowFixTransparentFMX() : TColorScaleRainbowFMX("Rainbow transparent") {}
    // Stores round(255 aValue), kept within 0 ... 255.
    void setTransparency(double aValue);
    int getAlphaValue(double aPos) const override;

private:
    int fTransparency = 0;
};

class TColorScaleRainboxBlackMaxFMX : public TColorScaleRainbowFMX {
public:
    explicit TColorScaleRainboxBlackMaxFMX(double aMaxFac)
        : TColorScaleRainbowFMX("Rainbow max is black"), fMaxFac(aMaxFac)
    {
    }
    AlphaColor getColorValue(double aPos) const override;
    double getMaxFac() const { return fMaxFac; }

private:
    double fMaxFac;
};

class TColorScaleRainbowSmallAreaFMX : public TColorScaleRainbowFMX {
public:
    TColorScaleRainbowSmallAreaFMX() : TColorScaleRainbowFMX("Rainbow") {}
    AlphaColor getColorValue(double aPos) const override;
};

class TColorScaleCol1FMX : public TAlphaColorScale {
public:
    TColorScaleCol1FMX() : TAlphaColorScale("Col1") {}
    AlphaColor getColorValue(double aPos) const override;
};

class TColorScaleCol2FMX : public TAlphaColorScale {
public:
    TColorScaleCol2FMX() : TAlphaColorScale("Col2") {}
    AlphaColor getColorValue(double aPos) const override;
};

// Col2 reversed (red to yellow to green); its name stays "Col2".
class TColorScaleCol4FMX : public TColorScaleCol2FMX {
public:
    AlphaColor getColorValue(double aPos) const override;
};

class TColorScaleGrayFMX : public TAlphaColorScale {
public:
    TColorScaleGrayFMX() : TAlphaColorScale("Gray") {}
    AlphaColor getColorValue(double aPos) const override;
};

class TColorScaleFullGrayFMX : public TAlphaColorScale {
public:
    TColorScaleFullGrayFMX() : TAlphaColorScale("full gray") {}
    AlphaColor getColorValue(double aPos) const override;
};

class TColorScaleFixFMX : public TAlphaColorScale {
public:
    explicit TColorScaleFixFMX(std::string aName) : TAlphaColorScale(std::move(aName)) {}
    void setFixColorAndTransparency(AlphaColor aColor, double aTrans);
    AlphaColor getColorValue(double aPos) const override;
    int getTransparency() const { return fTrans; }

private:
    AlphaColor fColor = 0;
    int fTrans = 0;
};

class TColorScaleDropletFMX : public TAlphaColorScale {
public:
    TColorScaleDropletFMX() : TAlphaColorScale("Droplet") {}
    AlphaColor getColorValue(double aPos) const override;
    int getAlphaValue(double) const { return 255; }
};

// A texture of scale colours: width x height pixels, row by row.
struct ScaleTexture {
    int width = 0;
    int height = 0;
    std::vector<AlphaColor> pixels;
    AlphaColor pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    // Pixel i along the long side.
    AlphaColor along(int i) const { return pixels[static_cast<std::size_t>(i)]; }
};

constexpr int kScaleTextureLength = 1000;
constexpr int kScaleMarkerPixels = 8;

using ValueMapping = std::function<double(double)>;
double identityMapping(double aValue);
// 15 flat bands: x to int(15 x) / 15.
double bandMapping(double aValue);

// 1000 x 1 (horizontal) or 1 x 1000; pixel i is the scale at aMapping(i / 999).
// With aMarker the last 8 pixels are opaque black.
ScaleTexture createScaleBitmap(bool aMarker, const ValueMapping& aMapping, const TAlphaColorScale& aScale,
                               bool aHorizontal);

// A plane texture (vertical, identity mapping) and its banded contour texture.
struct PlaneTextures {
    ScaleTexture texture;
    ScaleTexture contour;
};
PlaneTextures createTextures(const TAlphaColorScale& aScale, bool aMarker);

// Scales both numbers by powers of 10^aExponent into a readable range and
// answers the exponent sum applied; an exponent of 0 changes nothing.
int normalizeByPowerOfTen(double& aMin, double& aMax, int aExponent);

} // namespace lamivex
