#pragma once
// The field plot's pictures (QtGui only, runs headless): the density raster
// as a 24-bit picture of one pixel per grid point, the colour scale strip,
// the two axis images with ticks and captions, the cube sketch, and the
// whole plot composed into one picture from a page state. Layout inside
// the composed picture follows the page's panel arithmetic: plot at left 65,
// top 8, width = panel width - 65 - 21, height = panel height - colour bar
// height - 64, axes 8 pixels off the plot.

#include "views/fieldplot/DensityPlot.h"
#include "views/fieldplot/FieldValueSelection.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace lamivex {

// Blue, green, red bytes per pixel, as the plot's bitmaps hold them.
QImage rasterToImage(const TRaster& aRaster);
// The raster stretched without interpolation over aTarget of a 32-bit
// picture, pixel for pixel as the painter draws the raster's 32-bit
// picture there. Only a raster no larger than the target either way; false, and
// nothing drawn, for any other.
bool stretchRaster(QImage& aPicture, QRect aTarget, const TRaster& aRaster);

struct TAxisStyle {
    QColor background = Qt::white;
    bool exportMode = false;
    double sx = 1.0, sy = 1.0, sf = 1.0;
    QFont font = QFont("Arial", 8);
};

// The bottom axis into its image: the axis line along the top edge, ticks
// of 10 pixels, "%.3g" labels centred below them. aLayout in image pixels.
void drawBottomAxis(QImage& aImage, const TAxisLayout& aLayout, const TAxisStyle& aStyle);
// The left axis: the line along the right edge, ticks to the left, labels
// right-aligned before them; a label whose lower half would pass the image
// bottom is left out, its tick is drawn.
void drawLeftAxis(QImage& aImage, const TAxisLayout& aLayout, const TAxisStyle& aStyle);
// The caption rotated by 90 degrees (bold), centred vertically.
void drawLeftAxisCaption(QImage& aImage, const std::string& aCaption, const TAxisStyle& aStyle);

// The cube sketch: fills aClip with the painter's brush, then draws.
void drawSectionCube(QPainter& aPainter, const TCubeSketch& aSketch, const QRect& aClip);

struct TFieldPlotGeometry {
    QRect title, plot, bottomAxis, leftAxis, leftAxisCaption, corner, colorBar, scale;
};
// The places of the parts in a picture of aSize (colour bar 60 pixels).
TFieldPlotGeometry fieldPlotGeometry(QSize aSize);
// The rows of the colour bar for the labels' font: the value caption's top
// and the strip, below the caption and the marker labels' row. Where the
// font's rows do not fit above the strip, the caption moves up below the
// axis caption (drawn in aAxisCaptionFont), then the strip gives up rows.
struct TColorBarRows {
    int captionTop = 0;
    QRect strip;
};
TColorBarRows colorBarRows(const TFieldPlotGeometry& g, const QFont& aLabelFont,
                           const QFont& aAxisCaptionFont);

// The whole plot of the state's plane: project name, raster stretched over
// the plot area without interpolation, axes with captions, colour strip
// with its labels. A plane that counts as empty is black and says why.
// aPlotPicture (the deformed body) replaces the raster when given;
// aValues, when given, are computePlotValues(aState), computed once by a
// caller that needs them too.
QImage renderFieldPlot(const TFieldPlotState& aState, QSize aSize, const QImage* aPlotPicture = nullptr,
                       const TPlotValues* aValues = nullptr);
// The plot area of a picture of renderFieldPlot's layout, sharing the
// picture's pixels (null when the picture has none or is not 32-bit).
QImage plotAreaOf(QImage& aPicture);
// renderFieldPlot into aPicture around the plot area it already shows (a
// deformed body painted through plotAreaOf), which is kept as it is.
void renderFieldPlotAround(QImage& aPicture, const TFieldPlotState& aState, const TPlotValues& aValues);

} // namespace lamivex
