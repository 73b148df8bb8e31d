#pragma once
// The strip under the scratch view's 3D plot: the surface profile along the
// scratch line, the flattened (Fourier) surface and a marker where the
// indenter stands. The logic works out what to draw in pixels; a painter of
// the toolkit draws it. The indenter move timer's state lives here too.

#include "app/widgets/NativeControls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lamivex {

class ITopography;
class TTopography;

struct TStripPoint {
    int x = 0;
    int y = 0;
};

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t kStripGreen = 0x008000;
inline constexpr std::uint32_t kStripMaroon = 0x800000;
inline constexpr std::uint32_t kStripBlue = 0x0000FF;
inline constexpr std::uint32_t kStripBlack = 0x000000;

struct TStripPolyline {
    std::uint32_t color = kStripBlack;
    bool dotted = false;
    std::vector<TStripPoint> points;
};

// A text whose left edge is (centreWidth - text width) div 2.
struct TStripText {
    std::string text;
    int centreWidth = 0;
    int y = 0;
    std::uint32_t color = kStripGreen;
};

inline constexpr const char* kFlatSurfaceText = "flat sample surface";

struct TTopoStripDrawing {
    // False: nothing at all is drawn (outside a scratch mode).
    bool drawn = false;
    int xstart = 0, xend = 0, ystart = 0, yend = 0;
    std::vector<TStripPolyline> lines;
    std::vector<TStripText> texts;
    // The marker's column; -1 for none.
    int marker = -1;
};

// The marker column for step aPos of aSteps (aStepPos -1) or at the x
// position aStepPos of the line aX1 ... aX2; -1 when the line has no width.
// A marker on the left edge moves one pixel right, then one on the right
// edge two pixels left.
int topoStripMarker(int aXStart, int aXEnd, int aPos, int aSteps, double aStepPos, double aX1, double aX2);

// Whether every height of the topography's line is 0 (a line without
// points is flat; a height that is no number is not 0).
bool isTopoLineFlat(const TTopography& aTopo);

// Draws a worked-out strip: on aCanvas (the field plot's picture), or on the
// page's own strip when aCanvas is null.
class ITopoStripPainter {
public:
    virtual ~ITopoStripPainter() = default;
    virtual void paintStrip(INativeCanvas* aCanvas, const TTopoStripDrawing& aDrawing) = 0;
};

// The indenter move timer: enabled state, the step index (tag) and the
// running tick. The form's timer follows enabled (onChange).
class TIndenterMoveTimer {
public:
    static constexpr int kIntervalMs = 500;
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    bool enabled() const { return fEnabled; }
    int tag() const { return fTag; }
    void setTag(int aTag) { fTag = aTag; }
    // The next step of aSteps: one further, 0 after the last.
    void advance(int aSteps) { fTag = fTag < aSteps - 1 ? fTag + 1 : 0; }
    // False while a tick runs: the new one is skipped.
    bool beginTick();
    void endTick() { fInTimer = false; }
    bool inTick() const { return fInTimer; }
    void setOnChange(std::function<void(bool)> aOnChange) { fOnChange = std::move(aOnChange); }

private:
    void setEnabled(bool aEnabled);
    bool fEnabled = false;
    bool fInTimer = false;
    int fTag = 0;
    std::function<void(bool)> fOnChange;
};

struct TIndenterPosition {
    double x = 0;
    double y = 0;
};

} // namespace lamivex
