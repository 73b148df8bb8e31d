#pragma once
// Rules of the tomography view that need no toolkit: control ranges, the
// render parameters of the volume, camera presets, the gamut texture list,
// frame stepping and play, caption rotation, the vertex user functions and
// the two demo sequences.

#include "views/common/ColorScales.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

struct NumberRange {
    double min;
    double max;
    int decimals;
    double step;
    double defaultValue;
    double clamp(double aValue) const;
};

namespace tomography_ranges {
inline constexpr NumberRange kIntensity01{0, 1, 3, 0.05, 0.75};
inline constexpr NumberRange kIntensity010{0, 10, 3, 0.05, 0.75};
inline constexpr NumberRange kPosition{-400, 400, 3, 1, 0};
inline constexpr NumberRange kStdDistance{-400, 400, 3, 1, 45};
inline constexpr NumberRange kPercent{0, 100, 1, 1, 0};
inline constexpr NumberRange kLimitPercent{0, 100, 1, 1, 100};
inline constexpr NumberRange kWobble{0, 100, 3, 0.1, 0};
inline constexpr NumberRange kClipDistance{-400, 400, 3, 1, 45};
inline constexpr NumberRange kFrame{-400, 400, 0, 1, 0};
inline constexpr NumberRange kFrameTime{-400, 400, 0, 1, 100};
} // namespace tomography_ranges

enum class GamutMode { None, ByValue, BySum };

// What the ray caster uses; the defaults are the volume's own settings.
struct VolumeRenderParams {
    double gamutIntensity = 0.5;
    double gamutAlphaIntensity = 1;
    double shadingIntensity = 1;
    double brightness = 1;
    double details = 0.3;
    double isoSurfaceLimit = 0.25;
    double rayStop = 0.95;
    GamutMode gamutMode = GamutMode::BySum;
    bool lighting = true;
    // (x, y, z, distance): samples with dot(n, p) < distance are cut away.
    std::array<float, 4> clipPlane{0.0f, 0.0f, -1.0f, -1000.0f};
};

struct Vec3 {
    double x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

// Message numbers of the view.
inline constexpr int kMsgSinglePointField = 708;
inline constexpr int kMsgNoVarnelSettings = 709;

// A numbered message as the view shows it: the number, the message table's
// text and, on a line of its own, what came with it (a file name, mostly).
std::string varnelMessageText(int aNumber, const std::string& aText);

// The view presets "Left", "Right", "Front", "Back", "Top", "Bottom".
const std::array<std::string, 6>& cameraPresetNames();
// Camera position of a preset at distance d; any other index is "Left".
Vec3 cameraPresetPosition(int aIndex, double aDistance);

// The nine gamut textures of the colour choice, the last one ("Rainbow max
// is black") renewed when its limit changes.
class GamutTextureList {
public:
    static constexpr int kRainbowIndex = 3;
    GamutTextureList();
    int count() const { return static_cast<int>(fTextures.size()); }
    const std::string& name(int aIndex) const { return fNames.at(static_cast<std::size_t>(aIndex)); }
    const ScaleTexture& texture(int aIndex) const { return fTextures.at(static_cast<std::size_t>(aIndex)); }
    double lastUsedLimit() const { return fLastUsedLimit; }
    // Renews the last texture for a new limit; false (nothing changed) for
    // the limit in use.
    bool recreateBlackMax(double aLimit);

private:
    std::vector<std::string> fNames;
    std::vector<ScaleTexture> fTextures;
    double fLastUsedLimit = 1;
};

// The horizontal identity texture of a scale, as every gamut texture is made.
ScaleTexture gamutTexture(const TAlphaColorScale& aScale);

// Timer interval of the frame play: twice the frame time, at least 1 ms.
int frameTimerInterval(double aFrameTime);

// Frame play over every step 0 ... last step.
class FramePlayer {
public:
    explicit FramePlayer(int aLastStep = 0) : fLastStep(aLastStep < 0 ? 0 : aLastStep) {}
    void setLastStep(int aLastStep) { fLastStep = aLastStep < 0 ? 0 : aLastStep; }
    int lastStep() const { return fLastStep; }
    // One timer tick with the frame just shown: the frame to show next, or
    // -1 when the last step has been shown (the timer stops).
    int nextAfter(int aShownFrame) const { return aShownFrame < fLastStep ? aShownFrame + 1 : -1; }

private:
    int fLastStep;
};

// The caption sentences of "n. text": 21 entries of nine sentences that
// rotate, the first shown first.
class CaptionRotation {
public:
    CaptionRotation();
    std::string next();
    int count() const { return static_cast<int>(fTexts.size()); }
    const std::vector<std::string>& texts() const { return fTexts; }

private:
    std::vector<std::string> fTexts;
};

// Vertex user functions of the two face passes (lines end with CR LF).
std::string identityVertexFunction();
// The wobble of combo item aKind (0 "Wobble 1", 1 "Wobble 2", 2 "Wobble 3";
// empty for any other) with the intensity written in the C locale; the
// intensity is taken within the wobble box's range.
std::string wobbleVertexFunction(int aKind, double aIntensity);
// "0.5", "12.25": shortest round-trip text with a point.
std::string shaderNumberText(double aValue);
const std::array<std::string, 3>& wobbleNames();

// One step of a demo sequence: what the boxes and the volume get.
struct DemoStep {
    double cutTo = 0;   // "to" percent
    double cutFrom = 0; // "from" percent
    double details = 0;
    double rayStop = 0;
    bool setsCut = false;     // the fading demo leaves the cut boxes alone
    double transparency = -1; // fading demo: alpha of the rainbow texture, else -1
};
constexpr int kDemoSteps = 60;
constexpr int kDemoFirstPauseMs = 2000;
constexpr int kDemoStepMs = 100;
// The transparency-cut demo at step i (0 ... 60).
DemoStep cutDemoStep(int i);
// The fading demo at step i (0 ... 60).
DemoStep fadeDemoStep(int i);

} // namespace lamivex
