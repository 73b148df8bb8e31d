/*
 * Computes plain values for a volume view: camera positions, colour textures, timer intervals,
 * captions, shader source and demo steps. Most functions depend on their arguments alone; the
 * texture list and the caption rotation are the two pieces that keep state between calls. The
 * shader text is assembled from string fragments whose order matters, because the noise functions
 * must stand before the function that calls them. The wobble intensity passes through its range
 * and then through the number formatter before it reaches that text.
 */
#include "viewers/tomography/TomographyView.h"

#include "app/services/MessageTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lamivex {

// NaN is caught first because std::clamp would hand it back unchanged. Infinities need no special
// case and land on a bound, so kWobble turns 250 into 100 and NaN into 0.
double NumberRange::clamp(double aValue) const
{
    if (std::isnan(aValue))
        return defaultValue;
    return std::clamp(aValue, min, max);
}

const std::array<std::string, 6>& cameraPresetNames()
{
    // The order is shared with the switch in cameraPresetPosition and with the indices that
    // defaultCameraPreset returns, so entry 4, "Top", must stay the position (-d, 0, 0).
    static const std::array<std::string, 6> names{"Left", "Right", "Front", "Back", "Top", "Bottom"};
    return names;
}

std::string varnelMessageText(int aNumber, const std::string& aText)
{
    std::string text = "Error " + std::to_string(aNumber) + ": " + getMessageText(aNumber);
    if (!aText.empty())
        text += "\n" + aText;
    return text;
}

// Index 0 has no case of its own and shares the default. "Front" and "Back" sit a hair off the y
// axis: index 2 at distance 800 gives (0.00001, -800, 0).
Vec3 cameraPresetPosition(int aIndex, double d)
{
    switch (aIndex) {
    case 1:
        return {0, 0, d};
    case 2:
        return {0.00001, -d, 0};
    case 3:
        return {0.00001, d, 0};
    case 4:
        return {-d, 0, 0};
    case 5:
        return {d, 0, 0};
    default:
        return {0, 0, -d};
    }
}

ScaleTexture gamutTexture(const TAlphaColorScale& aScale)
{
    return createScaleBitmap(false, identityMapping, aScale, true);
}

GamutTextureList::GamutTextureList()
{
    // Positions matter here: kRainbowIndex expects the rainbow scale at index 3, and
    // recreateBlackMax replaces whatever stands last. The limit already holds its initial 1 when
    // this list is built.
    const std::vector<std::shared_ptr<TAlphaColorScale>> scales{
        std::make_shared<TColorScaleGrayFMX>(),
        std::make_shared<TColorScaleCol1FMX>(),
        std::make_shared<TColorScaleCol2FMX>(),
        std::make_shared<TColorScaleRainbowFMX>(),
        std::make_shared<TColorScaleRainboxTransparentFMX>(),
        std::make_shared<TnegativColorScaleRainbowFMX>(),
        std::make_shared<TColorScaleRainbowInvTransFMX>(),
        std::make_shared<TColorScaleRainbowSmallAreaFMX>(),
        std::make_shared<TColorScaleRainboxBlackMaxFMX>(fLastUsedLimit),
    };
    for (const auto& s : scales) {
        fNames.push_back(s->getName());
        fTextures.push_back(gamutTexture(*s));
    }
}

bool GamutTextureList::recreateBlackMax(double aLimit)
{
    // The comparison is exact, so a first call with 1 does nothing, while the slightest change
    // builds a new texture.
    if (aLimit == fLastUsedLimit)
        return false;
    // The limit is stored after the texture exists; if building it throws, the old limit stays and
    // the next call tries again.
    fTextures.back() = gamutTexture(TColorScaleRainboxBlackMaxFMX(aLimit));
    fLastUsedLimit = aLimit;
    return true;
}

int frameTimerInterval(double aFrameTime)
{
    // A frame time of 100 gives 200 ms. Zero, negative and non-finite times end at 1 ms, and the
    // clamp comes before the cast because converting a double outside the int range is undefined.
    const double ms = std::isfinite(aFrameTime) ? std::nearbyint(aFrameTime * 2.0) : 1.0;
    return static_cast<int>(std::clamp(ms, 1.0, 1.0e6));
}

CaptionRotation::CaptionRotation()
{
    const std::string a = "In a small town, engineers look closely at the materials they build with.";
    const std::string b = "Every coating carries loads that nobody can see from the outside.";
    const std::string c = "Inside the material, stress gathers where the contact presses hardest.";
    const std::string d = "Regions of little stress fade away, so the eye finds what matters.";
    const std::string e = "Colour shows how strongly each part of the body is loaded.";
    const std::string f = "Turning the volume reveals the shape of the stressed zone.";
    const std::string g = "Cutting away low values lets the core of the load stand out.";
    const std::string h = "Step by step the load grows, and the stressed zone grows with it.";
    const std::string i = "Together the community understands its materials a little better.";
    // Repeated entries keep a sentence up for several calls in a row, such as the third one for
    // four calls. The closing thanks belong to the last entry alone.
    fTexts = {a, b, c, c, c, c, d, e, f, e, e, g, g, g, h, h, i, i, i, i, i + " Thank you for watching."};
}

std::string CaptionRotation::next()
{
    // Copied before the erase destroys it. The sentence goes to the back, so the count stays the
    // same and call 22 returns the first sentence again.
    std::string first = fTexts.front();
    fTexts.erase(fTexts.begin());
    fTexts.push_back(first);
    return first;
}

namespace {

const char* const kEol = "\r\n";

std::string noiseLibrary()
{
    std::string s;
    auto line = [&s](const std::string& l) { s += l + kEol; };
    line("vec2 WATER_HASH2(vec2 n){");
    line("    return fract(sin(n) * 1399763.5453123);");
    line("}");
    line("float WATER_NOISE(vec2 st){");
    line("    st = st * 0.5;");
    line("    vec2 i = floor(st);");
    line("    vec2 f = fract(st);");
    // Smooth blend weights: 0 stays 0, 0.5 stays 0.5 and the slope is zero at both cell edges, so
    // neighbouring cells join without a visible crease.
    line("    vec2 u = f * f * (3.0 - 2.0 * f);");
    line("    float a = dot(WATER_HASH2(i + vec2(0.0, 0.0)), f - vec2(0.0, 0.0));");
    line("    float b = dot(WATER_HASH2(i + vec2(1.0, 0.0)), f - vec2(1.0, 0.0));");
    line("    float c = dot(WATER_HASH2(i + vec2(0.0, 1.0)), f - vec2(0.0, 1.0));");
    line("    float d = dot(WATER_HASH2(i + vec2(1.0, 1.0)), f - vec2(1.0, 1.0));");
    line("    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);");
    line("}");
    line("vec3 WATER_WOBBLE_X(vec3 p, float time, float intensity){");
    line("    return vec3(p.x + intensity * WATER_NOISE(vec2(p.y + time, p.z + time)), p.y, p.z);");
    line("}");
    line("vec3 WATER_WOBBLE_Y(vec3 p, float time, float intensity){");
    line("    return vec3(p.x, p.y + intensity * WATER_NOISE(vec2(p.x + time, p.z + time)), p.z);");
    line("}");
    line("vec3 WATER_WOBBLE_Z(vec3 p, float time, float intensity){");
    line("    return vec3(p.x, p.y, p.z + intensity * WATER_NOISE(vec2(p.x + time, p.y + time)));");
    line("}");
    return s;
}

// Opens the function body; each caller must add the closing brace. The shift lines below use a
// local called intensity, which has to be declared before them.
const std::string kHead = "vec4 VertexUserFunc(vec4 mvpPosition, inout vec4 returnPos, float time){";
const std::string kShiftY = "    mvpPosition.y = WATER_WOBBLE_Y(mvpPosition.xyz, time, intensity).y;";
const std::string kShiftX = "    mvpPosition.x = WATER_WOBBLE_X(mvpPosition.xyz, time, intensity).x;";

} // namespace

std::string identityVertexFunction()
{
    return kHead + kEol + "  return mvpPosition;" + kEol + "}" + kEol;
}

std::string shaderNumberText(double aValue)
{
    // to_chars would write "inf" or "nan", which are no GLSL literals.
    if (!std::isfinite(aValue))
        aValue = 0;
    char buf[64];
    // to_chars ignores the locale, so the decimal sign is a point everywhere. It adds no
    // terminating zero, hence the end pointer. 3 becomes "3" and then "3.0", while "1e-07" already
    // reads as a float.
    auto r = std::to_chars(buf, buf + sizeof buf, aValue);
    std::string s(buf, r.ptr);
    // GLSL needs a float literal.
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s;
}

const std::array<std::string, 3>& wobbleNames()
{
    static const std::array<std::string, 3> names{"Wobble 1", "Wobble 2", "Wobble 3"};
    return names;
}

std::string wobbleVertexFunction(int aKind, double aIntensity)
{
    if (aKind < 0 || aKind > 2)
        return {};
    // A NaN intensity becomes the range's default of 0, which leaves the vertices where they are.
    const double intensity = tomography_ranges::kWobble.clamp(aIntensity);
    std::string s = noiseLibrary();
    s += kHead + kEol;
    s += "    float intensity = " + shaderNumberText(intensity) + ";" + kEol;
    // Kind 2 takes both shifts. The y shift comes first, so the x shift samples its noise at the y
    // already moved; swapping the two would change the shape.
    if (aKind == 0 || aKind == 2)
        s += kShiftY + kEol;
    if (aKind == 1 || aKind == 2)
        s += kShiftX + kEol;
    s += std::string("    return mvpPosition;") + kEol + "}" + kEol;
    return s;
}

DemoStep cutDemoStep(int i)
{
    DemoStep s;
    s.setsCut = true;
    s.cutTo = 0.25 * i;
    // The lower bound rests at 0 up to step 30 and then follows at 0.1 per step. Step 30 cuts 0 to
    // 7.5 percent, step 60 cuts 3 to 15 percent.
    s.cutFrom = i < 30 ? 0.0 : 0.1 * (i - 30);
    s.details = 1.0 - 0.005 * i;
    s.rayStop = 0.5 + 0.008 * i;
    return s;
}

DemoStep fadeDemoStep(int i)
{
    // The cut fields keep their zeros and setsCut stays false, so those zeros are not meant for
    // the boxes. Step 60 ends at ray stop 0.98, details 0.25 and transparency 0.34.
    DemoStep s;
    s.rayStop = 0.5 + 0.008 * i;
    s.details = 1.0 - 0.0125 * i;
    s.transparency = 1.0 - 0.011 * i;
    return s;
}

} // namespace lamivex
