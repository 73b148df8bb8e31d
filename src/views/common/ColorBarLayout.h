#pragma once
// Arithmetic of the viewers' colour bar panel: where the bar, its labels and
// its marker lines go. Widths are in pixels.

#include "views/common/ColorScales.h"

#include <functional>
#include <vector>

namespace lamivex {

struct ColorBarGeometry {
    // Design places of the panel's parts.
    static constexpr int kPanelWidth = 609;
    static constexpr int kPanelHeight = 73;
    static constexpr int kBarX = 80;
    static constexpr int kBarY = 32;
    static constexpr int kBarHeight = 17;
    static constexpr int kLayerLabelX = 8;
    static constexpr int kLabelRowY = 48;
    static constexpr int kMarkerLabelY = 8;
    static constexpr int kRightMargin = 16;
    static constexpr int kMaxOverhang = 100;

    // Bar width for a panel width.
    static int barWidth(int aPanelWidth) { return aPanelWidth - kBarX - kRightMargin; }
    // Right-aligned max label: its x.
    static int maxLabelX(int aBarWidth, int aMaxLabelWidth) { return kBarX + aBarWidth - aMaxLabelWidth; }
    // Unit label centred in the gap between the min and max labels.
    static int unitLabelX(double aMinLabelX, double aMinLabelWidth, double aMaxLabelX,
                          double aUnitLabelWidth);
    // The column of a marker at a relative position, and the columns of its
    // three-pixel line (within the bar).
    static int markerColumn(double aPosition, int aBarWidth);
    static std::vector<int> markerLineColumns(double aPosition, int aBarWidth);
    // x of a label centred over the marker column.
    static int markerLabelX(int aColumn, int aLabelWidth) { return kBarX + aColumn - aLabelWidth / 2; }
    // A local minimum label never starts left of the bar; a local maximum
    // label ends at most kMaxOverhang pixels past the bar's end.
    static int clampLocalMinX(int aX) { return aX < kBarX ? kBarX : aX; }
    static int clampLocalMaxX(int aX, int aBarWidth, int aLabelWidth);
};

// One text of a colour bar row: its left edge, width and whether it shows.
struct TBarLabel {
    int left = 0;
    int width = 0;
    bool visible = true;
    int right() const { return left + width; }
};

// Labels closer than this are taken as touching.
inline constexpr int kBarLabelGap = 4;

// The local minimum and maximum labels share a row from aRowLeft to
// aRowRight (where a label may end). Placed at their markers, they are moved
// apart when they would overlap, the maximum to the right, the minimum to the
// left, within the row; where the row is too short for both, the minimum is
// hidden.
void separateMarkerLabels(TBarLabel& aMin, TBarLabel& aMax, int aRowLeft, int aRowRight);

// The row of the global minimum (left), the unit (centred between them) and
// the global maximum (right-aligned): a unit that does not fit between the
// two is hidden, and where even the minimum and the maximum overlap, the
// maximum is hidden.
void fitValueRow(TBarLabel& aMin, TBarLabel& aUnit, TBarLabel& aMax);

// Whether two shown labels of one row overlap.
inline bool barLabelsOverlap(const TBarLabel& a, const TBarLabel& b)
{
    return a.visible && b.visible && a.width > 0 && b.width > 0 && a.left < b.right() && b.left < a.right();
}

// Colour of bar column i of W: the colour for i / W.
std::vector<AlphaColor> colorBarColumns(int aWidth,
                                        const std::function<AlphaColor(double)>& aColorForPercentage);

} // namespace lamivex
