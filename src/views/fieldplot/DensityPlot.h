#pragma once
// The computing side of the density and contour plot of one plane: value
// range and exponent, colour range, the raster of one pixel per grid point,
// the colour scale strip with its marks, the axes' ticks and captions, the
// pixel mapping and the project caption. Everything is a function of a
// TFieldPlotState, so the page (and the picture export) call it with their
// own state; qt/FieldPlotPainter turns the results into pictures.
//
// Colours are 0x00BBGGRR. Rasters hold rows top to bottom; grid indexes are
// 1-based, columns and rows of rasters 0-based.

#include "core/base/LamivexTypes.h"
#include "views/common/ColorTypes.h"
#include "views/fieldplot/PlotTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

class IQVField;
class IContourPlotSettings;
class IUserDefinedColorSettings;
class TColorHandler;
class TMaterialParam;

// One of the three highlight options (maximum, minimum, plastic region).
struct TMarkerOptions {
    bool active = false;
    bool cross = true;
    bool point = false;
    TColor color = 0x0000FF;
    int size = 5;
};

struct TFieldPlotState {
    // The shown field as the plot reads it: the display-scaled wrapper over
    // the stored or user-zoomed field. Not owned.
    const IQVField* field = nullptr;
    TPlaneKind plane = TPlaneKind::xz;
    int planePosition = 0; // position in the plane list, from 0
    int component = 10;    // 1..33
    int step = 0;
    bool startUpFinished = true;
    bool planeChoiceEnabled = true; // at least one plane choice is enabled
    bool localMinMax = false;       // extremes scanned over the plane
    bool globalScaling = false;     // colours span the global extremes
    const IQVField* externalColorField = nullptr;
    bool useExternalColorField = false;
    bool contourPlot = false;
    IContourPlotSettings* contourSettings = nullptr;
    const IUserDefinedColorSettings* userColors = nullptr;
    std::string scheme = "rainbow";
    TMarkerOptions showMax, showMin, plasticRegion;
    const TMaterialParam* material = nullptr; // for the plastic region
    double yieldStrengthFactor = 1.0;
    // Plotted size of the raster (marker arms); the raster size when 0.
    int imageWidth = 0, imageHeight = 0;
    // Axes: lateral position of the animation step, deformed extents and
    // the indenter strip above the plot.
    double stepXPosition = 0;
    double minDefX = 0, maxDefX = 0, minDefY = 0, maxDefY = 0;
    bool indenterDrawn = false;
    int indenterPartFactor = 6;
    // Deformed body: the vertical axis spans the body's depths and, with
    // the indenter drawn, is shifted by the rise of the body.
    bool deformedView = false;
    double deformedDepthMin = 0, deformedDepthMax = 0, globalDefY = 0;
    std::string projectIniFileName = "default.ini";
};

struct TValueExponent {
    int uExp = 0;         // shown value = stored value x 10^uExp
    std::string unitSign; // prefix + unit, "*10^e" or empty
    std::string valueCaption;
};

// Exponent and unit text of a value range of component c of the field.
TValueExponent calcValueExponent(double aMin, double aMax, const IQVField& aField, int c);

// The value range of the plane and the colour range, with the label texts.
struct TPlotValues {
    bool drawable = false;     // false: a guard stopped the drawing
    bool nonFinite = false;    // the plane holds no finite value and counts as empty
    std::string message;       // what the plot says instead of a picture
    int gridIndex = 0;         // of the fixed axis, from 1
    int width = 0, height = 0; // raster size
    double min = 0, max = 0, range = 0;
    double factor = 1; // 10^uExp
    TValueExponent exponent;
    double colorBase = 0, colorSpan = 0;
    double globalMin = 0, globalMax = 0; // with global scaling
    std::string labelMax, labelMin, unitLabel;
    bool useLocalValues = false; // global scaling with local max/min marks
    // The plane's values as read for the extremes, row-major with the top
    // row first (width x height); the raster colours them without reading
    // the field again. Empty when the plane was not read.
    std::shared_ptr<const std::vector<double>> planeValues;
};

TPlotValues computePlotValues(const TFieldPlotState& aState);
// Hands the ranges and the unit text to every colour handler.
void applyToColorHandlers(const TPlotValues& aValues, const TFieldPlotState& aState,
                          const std::vector<TColorHandler*>& aHandlers);

struct TRaster {
    int width = 0, height = 0;
    std::vector<TColor> pixels; // row-major, top row first
    TColor at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    TColor& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The grid points each highlight option found, (column, row) from 1.
struct TMarkerPoints {
    std::vector<std::pair<int, int>> max, min, plastic;
};

// One pixel per grid point: xy W = nx, H = ny; xz W = nx, H = nz; yz W = ny,
// H = nz. Black for an empty range or a plane that counts as empty, and for
// each cell of no finite value; the markers of the active options are drawn in.
TRaster computeDensityRaster(const TFieldPlotState& aState, const TPlotValues& aValues,
                             TMarkerPoints* aPoints = nullptr);

// Arm lengths of a cross marker in raster pixels: horizontal, vertical.
std::pair<int, int> markerArms(int aGridW, int aGridH, int aImageW, int aImageH);
void drawRasterMarkers(TRaster& aRaster, const TMarkerPoints& aPoints, const TFieldPlotState& aState);

// The yield limit of a point (TPa): the yield strength of the layer of
// aDepth (the plane's own depth in the xy plane) / 1000, a huge value for
// strength 0, times the factor. A huge value without material.
double getYieldLimit(const TMaterialParam* aMaterial, double aDepth, double aFactor);

// The colour scale strip with its marks and label texts.
struct TColorScale {
    TRaster bar;
    std::string minLabel, maxLabel, zeroLabel;                 // colorMinLabel, colorMaxLabel, colorZeroLabel
    int minLabelLeft = 0, maxLabelLeft = 0, zeroLabelLeft = 0; // relative to the strip
    int xmin = -1, xmax = -1, x0 = -1;                         // mark columns, -1 = none
};
// aTextWidth measures a label (pixels); none: 0.
TColorScale computeColorScale(int aWidth, int aHeight, const TPlotValues& aValues,
                              const TFieldPlotState& aState,
                              const std::function<int(const std::string&)>& aTextWidth = {});

// Axes.
struct TAxisCaption {
    std::string caption;
    int scaleFitExp = 0;
    ExtNArray ticks; // in the captioned unit, rounded to 4 decimals
};
TAxisCaption makeAxisCaption(ExtNArray aTicks, const std::string& aName);
int horizontalTickCount(int aWidth, int aTextWidth999, bool aExport);
int verticalTickCount(int aHeight, int aTextHeight999, bool aExport);

struct TAxisRange {
    double start = 0, end = 0;
    std::string name;
    bool degenerate = false; // the field's start equals its end
};
TAxisRange horizontalAxisRange(const TFieldPlotState& aState);
TAxisRange verticalAxisRange(const TFieldPlotState& aState);

struct TAxisTick {
    int pos = 0; // pixel column (bottom axis) or row (left axis)
    std::string label;
    bool labelShown = true;
};
struct TAxisLayout {
    TAxisCaption caption;
    std::vector<TAxisTick> ticks;
};
// Ticks of the bottom axis over aLength pixels starting at aOrigin.
TAxisLayout layoutAxis(const TAxisRange& aRange, int aTickCount, int aLength, int aOrigin);
// The left axis: a label whose lower half would pass aImageBottom is not shown.
void hideLabelsPastBottom(TAxisLayout& aLayout, int aTextHeight, int aImageBottom);

// Pixel mapping of the plot image.
int getPixelForXPos(double x, double xStart, double xEnd, int aWidth);
int getPixelForZPos(double z, double zStart, double zEnd, int aHeight);
int getPixelForSurface(double zStart, double zEnd, int aHeight);

// The selected position and the anchor points of its marks (image pixels).
struct TPosPoints {
    int p[11] = {-1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int imageWidth = 0, imageHeight = 0;
};
void resetPosPointsForResized(TPosPoints& aPoints, int aLeft, int aTop, int aWidth, int aHeight);

// The plane choices a field offers and the one selected first: xz, else
// xy, else yz; with none offered xy for more than one x point, else yz.
struct TPlaneChoice {
    bool xyEnabled = false, xzEnabled = false, yzEnabled = false;
    TPlaneKind selected = TPlaneKind::xz;
};
TPlaneChoice choosePlane(const IQVField& aField);

// The project caption: the ini file name without folder and extension,
// "unnamed project" for "default.ini".
std::string projectNameText(const std::string& aIniFileName);

} // namespace lamivex
