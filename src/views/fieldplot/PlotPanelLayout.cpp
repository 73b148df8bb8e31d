/*
 * Works out the page rectangles in one pass without side effects: horizontal extent, vertical
 * extent, the optional square, then the axes, caption, scratch strip and material view placed from
 * the plot rectangle. An early return hands back the default layout with applied false, so the
 * result is either complete or marked as not to be used.
 */
#include "views/fieldplot/PlotPanelLayout.h"

#include <algorithm>

namespace lamivex {

TPlotPanelLayout computePlotPanelLayout(const TPlotPanelInput& in)
{
    TPlotPanelLayout out;
    if (!in.fieldWasSet || (in.animationMode && !in.animationAvailable))
        return out;
    const int left = in.noLeftSide ? 65 : in.leftSideWidth - in.imgShowLeftDiff + 65;
    // A plot that lies right of the right column is first brought back.
    const int imageLeft = in.imageShowLeft > in.rightSideLeft ? left : in.imageShowLeft;
    // With the right column at 1000, the plot at 298 and no difference, the width is 686 and the
    // plot ends at 984.
    int width = in.rightSideLeft - imageLeft + in.imgShowRightDiff - 16;
    if (in.noLeftSide && in.noRightSide)
        width = in.panelWidth - left - 21;
    if (left < 0 || width < 0)
        return out;
    int top = 8;
    int height = in.panelHeight - in.colorBarHeight - 64;
    if (in.showScratchImage) {
        // The strip's height is added to the top and taken from the height, so the plot's bottom
        // edge stays put.
        top = in.scratchImageHeight + 8;
        height -= in.scratchImageHeight;
    }
    if (height < 0)
        return out;
    // Must precede the rectangles below, which copy width and height.
    if (in.quadratic)
        width = height = std::min(width, height);

    out.applied = true;
    out.plot = {left, top, width, height};
    out.bottomAxis = {left, out.plot.bottom() + 8, width, in.bottomAxisHeight};
    out.leftAxis = {left - in.leftAxisWidth - 8, top - 8, in.leftAxisWidth, height + 8};
    out.corner = {out.leftAxis.left, out.bottomAxis.top, out.leftAxis.width, out.bottomAxis.height};
    out.leftAxisCaption = {out.leftAxis.left - in.leftAxisCaptionWidth, out.leftAxis.top,
                           in.leftAxisCaptionWidth, out.leftAxis.height};
    out.bottomAxisLabelTop = out.bottomAxis.bottom() + 4;
    if (in.showScratchImage)
        out.scratchImage = {left, top - in.scratchImageHeight, width, in.scratchImageHeight};
    out.redrawPlot = in.deformedView;
    if (in.hasMaterialView) {
        const int mLeft = out.plot.right() + 4;
        out.materialView = {mLeft, top, in.rightSideLeft - mLeft - 8, height};
    }
    return out;
}

} // namespace lamivex
