/*
 * Works out where marker lines and labels of a colour bar go and which colour each bar column
 * gets, from the arguments alone. A marker's fraction becomes a column, then the columns of its
 * line. The two row functions then move or hide labels in place, so the caller sets their left
 * edges and widths first.
 */
#include "views/common/ColorBarLayout.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

// With the minimum at 80, width 30, the maximum at 500 and a unit width of 21, the gap runs from
// 110 to 500 and x is 110 + 195 - 10 = 295.
int ColorBarGeometry::unitLabelX(double aMinLabelX, double aMinLabelWidth, double aMaxLabelX,
                                 double aUnitLabelWidth)
{
    const int a = static_cast<int>(std::nearbyint(aMinLabelX + aMinLabelWidth));
    const int b = static_cast<int>(std::nearbyint(aMaxLabelX));
    return a + (b - a) / 2 - static_cast<int>(std::nearbyint(aUnitLabelWidth)) / 2;
}

int ColorBarGeometry::markerColumn(double aPosition, int aBarWidth)
{
    int c = static_cast<int>(std::nearbyint(aPosition * aBarWidth));
    // Position 1.0 rounds to one past the last column: on a 513-pixel bar 513 becomes 512. Other
    // positions outside 0 to 1 pass through unclamped.
    if (c == aBarWidth)
        c -= 1;
    return c;
}

std::vector<int> ColorBarGeometry::markerLineColumns(double aPosition, int aBarWidth)
{
    const int c = markerColumn(aPosition, aBarWidth);
    std::vector<int> cols;
    if (c > 0)
        cols.push_back(c - 1);
    cols.push_back(c);
    if (c < aBarWidth - 1)
        cols.push_back(c + 1);
    // Only columns that lie on the bar are drawn.
    cols.erase(std::remove_if(cols.begin(), cols.end(), [&](int x) { return x < 0 || x >= aBarWidth; }),
               cols.end());
    return cols;
}

int ColorBarGeometry::clampLocalMaxX(int aX, int aBarWidth, int aLabelWidth)
{
    return std::min(aX, kBarX + aBarWidth - aLabelWidth + kMaxOverhang);
}

void separateMarkerLabels(TBarLabel& aMin, TBarLabel& aMax, int aRowLeft, int aRowRight)
{
    if (!aMin.visible || !aMax.visible || aMin.width <= 0 || aMax.width <= 0)
        return;
    if (aMin.right() + kBarLabelGap <= aMax.left || aMax.right() + kBarLabelGap <= aMin.left)
        return;
    // The maximum goes right of the minimum, as far as the row allows, then
    // the minimum left of it.
    aMax.left = std::max(aMax.left, aMin.right() + kBarLabelGap);
    // The row's end outranks the gap: with both widths 40, minimum at 100, maximum at 120 and a
    // row of 80 to 170, the maximum goes to 144, back to 130, and the minimum to 86.
    aMax.left = std::min(aMax.left, aRowRight - aMax.width);
    aMin.left = std::min(aMin.left, aMax.left - kBarLabelGap - aMin.width);
    if (aMin.left < aRowLeft) {
        aMin.left = aRowLeft;
        aMin.visible = aMin.right() + kBarLabelGap <= aMax.left;
    }
}

void fitValueRow(TBarLabel& aMin, TBarLabel& aUnit, TBarLabel& aMax)
{
    if (barLabelsOverlap(aMin, aMax) ||
        (aMin.visible && aMax.visible && aMin.right() + kBarLabelGap > aMax.left))
        aMax.visible = false;
    // A hidden label frees its space, so the unit may reach that label's outer edge.
    const int from = aMin.visible ? aMin.right() + kBarLabelGap : aMin.left;
    const int to = aMax.visible ? aMax.left - kBarLabelGap : aMax.right();
    if (aUnit.left < from || aUnit.right() > to) {
        // Centred where it fits, else hidden.
        aUnit.left = from + (to - from - aUnit.width) / 2;
        aUnit.visible = aUnit.width <= to - from;
    }
}

std::vector<AlphaColor> colorBarColumns(int aWidth,
                                        const std::function<AlphaColor(double)>& aColorForPercentage)
{
    std::vector<AlphaColor> cols;
    if (aWidth <= 0)
        return cols;
    cols.reserve(static_cast<std::size_t>(aWidth));
    for (int i = 0; i < aWidth; ++i)
        cols.push_back(aColorForPercentage(static_cast<double>(i) / aWidth));
    return cols;
}

} // namespace lamivex
