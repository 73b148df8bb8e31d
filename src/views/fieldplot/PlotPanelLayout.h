#pragma once
// Where the plot, its axes, the scratch strip and the material view lie
// inside the page's white panel (pixels, origin at the panel's top left).
// The layout routine of the page: the plot starts 65 pixels right of the
// left column and ends 16 pixels before the right column, leaves 64 pixels
// and the colour bar below it, and the axes stand 8 pixels off it.

namespace lamivex {

struct TPanelRect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TPanelRect&) const = default;
};

struct TPlotPanelInput {
    bool fieldWasSet = false;
    bool animationMode = false;
    bool animationAvailable = false; // the program's animation steps are available
    bool noLeftSide = false, noRightSide = false;
    int leftSideWidth = 233;
    int imgShowLeftDiff = 0, imgShowRightDiff = 0;
    int rightSideLeft = 0;
    int imageShowLeft = 0; // where the plot lies now
    int panelWidth = 0, panelHeight = 0;
    bool showScratchImage = false;
    int scratchImageHeight = 64;
    int colorBarHeight = 0; // 0 when the bar is hidden
    bool quadratic = false; // square plot (program setting or other design)
    int leftAxisWidth = 40, bottomAxisHeight = 28, leftAxisCaptionWidth = 20;
    bool deformedView = false;
    bool hasMaterialView = false;
};

struct TPlotPanelLayout {
    bool applied = false; // false: nothing moves
    TPanelRect plot, bottomAxis, leftAxis, corner, leftAxisCaption, scratchImage, materialView;
    int bottomAxisLabelTop = 0;
    bool redrawPlot = false; // the deformed picture has the plot's size and is drawn again
};

TPlotPanelLayout computePlotPanelLayout(const TPlotPanelInput& aIn);

} // namespace lamivex
