#pragma once
// The two cross sections of the field plot through a chosen point: the
// values along the horizontal line through the point (upper graph) and
// along the vertical line (lower graph), a marker point on each curve, the
// read-out texts and the captions that name the section lines. In the
// deformed view the sections follow the deformed grid instead of the pixel
// rows and columns. Also here: the axis exponents and ranges of the two
// graphs, the lateral position of an animation step, the choice of the
// topography line strip and the hand-over of a curve to the compare graph.
//
// Pixels are those of the plot image (0-based, y downwards); grid indexes of
// the field are 1-based, node indexes of the deformed grid 0-based.
// Positions are micrometres; curves hold scaled positions and values.

#include "views/fieldplot/PlotTypes.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

class IAniInput;
class ICompareGraph;
class IQVField;
class ITopography;
class TAnimationList;
class TQVCompareLine;
struct TAniListItem;
struct TGraphListItem;

// One node of the deformed grid: position from the plane's start corner (y
// grows with depth), the plotted component's value and the node's pixel.
struct TSectionNode {
    double x = 0, y = 0;
    double value = 0;
    int xpixel = 0, ypixel = 0;
};

// The deformed grid as the body drawing left it: nI columns of nJ rows.
struct TDeformedSectionGrid {
    int nI = 0, nJ = 0;
    std::vector<TSectionNode> nodes; // column by column
    const TSectionNode& at(int i, int j) const { return nodes[static_cast<std::size_t>(i) * nJ + j]; }
    TSectionNode& at(int i, int j) { return nodes[static_cast<std::size_t>(i) * nJ + j]; }
    void resize(int aI, int aJ)
    {
        nI = aI;
        nJ = aJ;
        nodes.assign(static_cast<std::size_t>(aI) * aJ, {});
    }
    bool empty() const { return nI < 1 || nJ < 1; }
};

// The deformed grid of the body drawing with the extents the sections use.
struct TDeformedSectionView {
    TDeformedSectionGrid grid;
    double minDefX = 0, maxDefX = 0, minDefY = 0, maxDefY = 0;
    double minDeformedY = 0, maxDeformedY = 0; // of the deformation builder
    bool indenterDrawn = false;                // the top strip holds the indenter
};
class TDeformedBody;
// The grid, pixels and extents of the body as last drawn, into aView, whose
// storage is kept.
void deformedSectionView(const TDeformedBody& aBody, bool aIndenterDrawn, TDeformedSectionView& aView);
// The same without the grid: the extents and the indenter strip only (the
// grid is left as it is).
void deformedSectionExtents(const TDeformedBody& aBody, bool aIndenterDrawn, TDeformedSectionView& aView);

// The cell of the deformed grid holding a pixel and the fractional place in
// it; i = j = -1 for none.
struct TClickpointStuff {
    int i = -1, j = -1;
    double factorX = 0, factorY = 0;
};
// Cells are tested column by column, the first enclosing one decides.
TClickpointStuff locateClickCell(const TDeformedSectionGrid& aGrid, int x, int y);

// Exponents of the length units of the two graphs' position axes.
struct TAxisExponents {
    int bottomExp = -6, leftExp = -6;
};
// Engineering exponent of an axis from start to end, 3-multiple.
int axisExponent(double aStart, double aEnd);
TAxisExponents computeAxisExponents(const IQVField& aField, TPlaneKind aPlane, double aStepX);

// Widens a range: a negative minimum by 10 %, a positive one shrinks by
// 10 %; the maximum the other way round.
std::pair<double, double> widenAxisRange(double aMin, double aMax);

// Where the animation step is along x.
struct TStepXContext {
    bool animationMode = false;
    bool scratchAnimation = false;  // the shown result is a scratch animation
    bool scratchModuleUsed = false; // the scratch module (or product) or the SAC mode
    bool calculatedField = false;   // the logic holds a calculated field
    const TAnimationList* list = nullptr;
    int steps = 0; // of the animation
};
double getAniStepXPosition(const TStepXContext& aContext, int aStep, IAniInput& aAniInput);

// What a section reads besides the click.
struct TCrossSectionInput {
    const IQVField* field = nullptr;     // shown field
    const IQVField* viewField = nullptr; // scaled for view; the shown field when null
    TPlaneKind plane = TPlaneKind::xz;
    bool planeEnabled = true; // one of the plane choices is enabled
    int positionIndex = 0;    // of the plane position list, from 0
    int component = 10;       // 1..33; below 1 counts as 1
    int step = 0;
    int imageWidth = 0, imageHeight = 0; // H and the picture width
    int fieldWidth = 0;                  // W: width of the field part; the image width when 0
    double stepX = 0;                    // lateral position of the step (xz only)
    int uExp = 0;
    std::string unitSign;
    TAxisExponents exponents;
    bool leftSide = true;
    // Deformed view.
    bool deformed = false;
    bool crossDef = true;
    bool indenterDrawn = false;
    int indenterPartFactor = 6;
    const TDeformedSectionGrid* grid = nullptr;
    double minDefX = 0, maxDefX = 0, minDefY = 0, maxDefY = 0;
    bool zStartChecked = false, zEndChecked = false;
    double minDeformedY = 0, maxDeformedY = 0; // of the deformation builder
    double scaleX = 1, scaleZ = 1;             // display scale factors
};

using TSectionCurve = std::vector<std::pair<double, double>>;

struct TCrossSectionResult {
    bool computed = false; // false: the call changed nothing
    int x = -1, y = -1;    // pixel the section went through
    TSectionCurve upper, lower;
    std::optional<std::pair<double, double>> upperMarker, lowerMarker;
    std::string upperCaption, lowerCaption;
    std::string xLabel, val1Label, yLabel, val2Label;
};

// The section state of one page.
class TCrossSectionLogic {
public:
    // aButton 0 left, 1 right; with aRepeatLast the section is placed by
    // the stored crossing (deformed view) or the stored pixel.
    TCrossSectionResult updateCrossSections(const TCrossSectionInput& aIn, int aButton, int x, int y,
                                            bool aRepeatLast);

    int lastClickXIndex() const { return fLastClickXIndex; }
    int lastClickYIndex() const { return fLastClickYIndex; }
    const TClickpointStuff& clickPoint() const { return fClickPoint; }
    int selIndexX() const { return fSelIndexX; }
    int selIndexY() const { return fSelIndexY; }
    int selIndexZ() const { return fSelIndexZ; }
    // The selected pixel of the marks; (-1, -1) for none.
    std::pair<int, int> selectedPixel() const { return {fPosX, fPosY}; }
    // (-1, -1) keeps the stored pixel; answers whether it changed.
    bool setSelectedPixel(int x, int y);
    void reset();

private:
    void regular(const TCrossSectionInput& aIn, int x, int y, TCrossSectionResult& r);
    void deformed(const TCrossSectionInput& aIn, int x, int y, bool aRepeatLast, TCrossSectionResult& r);

    int fLastClickXIndex = -1, fLastClickYIndex = -1;
    TClickpointStuff fClickPoint;
    int fSelIndexX = 1, fSelIndexY = 1, fSelIndexZ = 1;
    int fPosX = -1, fPosY = -1;
};

// The four red position marks around a plot at (aLeft, aTop) of aWidth x
// aHeight for pixel (x, y): above, left, below, right; each left, top,
// width, height.
struct TMarkRect {
    int left = 0, top = 0, width = 0, height = 0;
};
std::vector<TMarkRect> positionMarkRects(int aLeft, int aTop, int aWidth, int aHeight, int x, int y);

// What the deformed view draws through the chosen pixel: the two deformed
// grid lines through the clicked cell (interpolated with its factors), or
// the pixel row and column across a picture of aWidth x aHeight.
struct TMarkLines {
    std::vector<std::pair<int, int>> row, column;
};
TMarkLines deformedMarkLines(const TDeformedSectionGrid& aGrid, const TClickpointStuff& aCell, bool aCrossDef,
                             int x, int y, int aWidth, int aHeight);

// The pixel the page's popup menu opens at after a right click: the
// indenter strip moved out of the way, then scaled from the picture to the
// control when the control stretches its picture.
std::pair<int, int> popupPixel(int x, int y, int aImageHeight, bool aIndenterDrawn, int aFactor,
                               bool aStretched, int aPictureWidth, int aPictureHeight, int aControlWidth,
                               int aControlHeight);

// Axis texts and ranges of the two graphs.
struct TSectionAxes {
    std::string xLabel, yLabel, valLabel = "val:";
    std::string upperBottomCaption, lowerBottomCaption;
    double upperMin = 0, upperMax = 0, lowerMin = 0, lowerMax = 0;
    TAxisExponents exponents;
};
TSectionAxes sectionAxes(const TCrossSectionInput& aIn);

// The topography line strip above the graphs.
struct TTopoLineChoice {
    bool shown = false;
    const ITopography* topography = nullptr;
    int pos = 0, steps = 0;
    bool drawTopo = false, drawFlatted = false;
    double stepPos = 0;
    std::string startText, endText;
};
TTopoLineChoice chooseTopoLine(IAniInput& aAniInput, const TAnimationList* aList, int aStep, double aStepPos);

// A section curve handed to the compare graph: axis 1 x, 2 y, 3 z.
int compareAxisCode(TPlaneKind aPlane, bool aUpper);
// Appends the curve's copy (nothing for an empty one) to the compare
// graph's list, has the compare graph show curves of its kind (component
// aComponent, 1-based, named aComponentText, along its axis) and answers
// the new item.
TGraphListItem* addSectionToCompare(ICompareGraph& aGraph, const TQVCompareLine& aLine, int aFieldUnitExp,
                                    int aUExp, const TAxisExponents& aExponents, TPlaneKind aPlane,
                                    bool aUpper, int aComponent, const std::string& aComponentText);

} // namespace lamivex
