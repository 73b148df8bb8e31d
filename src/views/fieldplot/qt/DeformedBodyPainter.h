#pragma once
// Painting of the deformed body picture (QtGui only, runs headless): the
// cells of the moved grid in the mean colour of their corners, the dashed
// layer interfaces, the extreme and plastic-region markers on the nodes,
// the indenter outline with its grey fill, the effective indenter block,
// and the labels. renderDeformedPlot puts it together in the order the
// page's draw routine uses.

#include "views/fieldplot/DensityPlot.h"
#include "views/fieldplot/IndenterOutline.h"

#include <QImage>
#include <QRect>

#include <string>

namespace lamivex {

// A cell's colour: the per-channel mean of its four corner colours,
// truncated to whole values (0x00BBGGRR).
inline TColor meanColor(TColor a, TColor b, TColor c, TColor d)
{
    return rgbColor((redOf(a) + redOf(b) + redOf(c) + redOf(d)) / 4,
                    (greenOf(a) + greenOf(b) + greenOf(c) + greenOf(d)) / 4,
                    (blueOf(a) + blueOf(b) + blueOf(c) + blueOf(d)) / 4);
}

// Fills the 4-connected region of aSeed's colour with aFill, never
// crossing pixels of aBorder and never leaving aBox (clipped to the image).
// A seed on the border, outside the box or already filled does nothing.
// Answers the number of pixels filled.
long boundedFloodFill(QImage& aImage, QPoint aSeed, QRgb aFill, QRgb aBorder, QRect aBox);
// The second mode: fills the 4-connected region of pixels of aSurface's
// colour around aSeed, within aBox. Answers the number of pixels filled.
long boundedSurfaceFill(QImage& aImage, QPoint aSeed, QRgb aFill, QRgb aSurface, QRect aBox);

struct TDeformedMarkerFlags {
    bool maxInfo = false, minInfo = false; // more than 9 points matched
};

// White background, the cells, the interfaces (each segment from column i
// to i + 1 except when i mod 3 = 2).
void paintDeformedBody(QImage& aImage, const TDeformedBody& aBody,
                       const std::vector<TInterfaceLine>& aInterfaces, TColor aInterfaceColor);
TDeformedMarkerFlags drawDeformedBodyMarkers(QImage& aImage, const TDeformedBody& aBody,
                                             const TFieldPlotState& aState, const TPlotValues& aValues);
void drawIndenterOutline(QImage& aImage, const TOutlinePath& aPath);
void drawEffectiveIndenter(QImage& aImage, const TEffectiveIndenterPath& aPath);
// Arial 14 at (centre x - width/2, y), rotated by aAngle degrees, kept 10
// pixels from the left and right borders.
void drawRotatedLabel(QImage& aImage, const std::string& aText, int aX, int aY, double aAngle);

struct TDeformedPlotRequest {
    TDeformedBodyInput body;
    TFieldPlotState state; // component, colours, markers
    bool showInterfaces = false;
    TColor interfaceColor = 0x000000;
    // The draw-indenter option counts as on (enabled, checked, visible).
    bool drawIndenter = false;
    bool dontDrawIndenter = false;
    TIndenterContactInput contact;
    // computePlotValues(state), when the caller has them already.
    const TPlotValues* values = nullptr;
};

struct TDeformedPlotResult {
    QImage image;
    bool drawable = false;
    bool indenterFailed = false; // the option is to be switched off
    bool indenterDrawn = false;  // the image keeps its top strip for it
    TDeformedSettings settings;
    double depthMin = 0, depthMax = 0; // builder extents of the body
    double globalDefY = 0;
    TDeformedMarkerFlags markers;
};

// The whole deformed picture of aSize for the request.
TDeformedPlotResult renderDeformedPlot(TDeformedBody& aBody, const TDeformedPlotRequest& aRequest,
                                       QSize aSize);
// The same painted into aImage (32-bit, its size the picture's), which may
// share the pixels of a larger picture; the result's image stays null.
TDeformedPlotResult renderDeformedPlotInto(TDeformedBody& aBody, const TDeformedPlotRequest& aRequest,
                                           QImage& aImage);

// Marks aState as showing the deformed body of aResult: its extents, its
// depths and the indenter strip, for the axes drawn around the picture.
void takeDeformedAxes(TFieldPlotState& aState, const TDeformedPlotResult& aResult);

} // namespace lamivex
