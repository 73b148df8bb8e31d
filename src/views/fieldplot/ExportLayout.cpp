/*
 * Turns fractions of a picture's size into pixel rectangles for the parts of a composed plot, and
 * finds the font sizes that make the texts fit those parts. A layout only stores its width and
 * height; its rectangles are computed from them on request, so a layout must be sized before it is
 * asked. TGraph2DExportDetailsComplete links two levels: it sizes the layout of the whole picture,
 * then passes the width and height of the resulting rectangles to the part layouts. The font
 * functions keep no state and lower a starting size until the measured text fits or size 1 is
 * reached.
 */
#include "views/fieldplot/ExportLayout.h"

#include "views/fieldplot/PlotTypes.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

// The end fractions mirror the start ones: a margin of 0.01 gives edges at 0.01 and 0.99, a margin
// of 0 the full picture.
TGraph2DExportDetailsBasic::TGraph2DExportDetailsBasic(double aMargin)
    : fWidthStartFac(aMargin), fWidthEndFac(1.0 - aMargin), fHeightStartFac(aMargin),
      fHeightEndFac(1.0 - aMargin), fMarginFac(aMargin)
{
}

void TGraph2DExportDetailsBasic::setWidthAndHeight(int aWidth, int aHeight)
{
    fExportWidth = aWidth;
    fExportHeight = aHeight;
}

// Edges are rounded one by one, so equal fractions meet at the same pixel in different rectangles.
// A width is the difference of two rounded edges: for 130 pixels the margins lie at 1 and 129,
// which gives 128, while 0.98 of 130 would round to 127.
int TGraph2DExportDetailsBasic::x(double f) const
{
    return roundHalfEven(fExportWidth * f);
}

int TGraph2DExportDetailsBasic::y(double f) const
{
    return roundHalfEven(fExportHeight * f);
}

// The two computed fractions rely on the declaration order in the class: the fractions they read,
// and the first of the two for the second, must be declared before them. They come to 0.75 and
// 0.81, so at height 1000 the plot ends at 700, the bottom axis spans 710 to 750, its caption 760
// to 800, and the colour bar starts at 810.
TGraph2DExportDetailsPlot::TGraph2DExportDetailsPlot()
    : TGraph2DExportDetailsBasic(0.01), fBottomAxisHeightEndFac(fPlotHeightEndFac + fBottomAxisHeightFac),
      fColorBarStartHeightFac(fBottomAxisHeightEndFac + fBottomAxisCaptionHeightFac + fMarginFac)
{
}

TExportRect TGraph2DExportDetailsPlot::getDensityPlotDetails() const
{
    return {x(fPlotWidthStartFac), hs(), we(), y(fPlotHeightEndFac)};
}

TExportRect TGraph2DExportDetailsPlot::getCoordSystemLeftAxisDetails() const
{
    return {x(fLeftAxisWidthStartFac), hs(), x(fPlotWidthStartFac - fMarginFac), y(fPlotHeightEndFac)};
}

TExportRect TGraph2DExportDetailsPlot::getCoordSystemLeftAxisCaptionDetails() const
{
    return {ws(), hs(), x(fLeftAxisWidthStartFac - fMarginFac), y(fPlotHeightEndFac)};
}

TExportRect TGraph2DExportDetailsPlot::getCoordSystemBottomAxisDetails() const
{
    return {x(fPlotWidthStartFac), y(fPlotHeightEndFac + fMarginFac), we(), y(fBottomAxisHeightEndFac)};
}

// Takes its columns from the left axis and its rows from the bottom axis, so it must change
// together with both.
TExportRect TGraph2DExportDetailsPlot::getCoordSystemCornerLineDetails() const
{
    return {x(fLeftAxisWidthStartFac), y(fPlotHeightEndFac + fMarginFac), x(fPlotWidthStartFac - fMarginFac),
            y(fBottomAxisHeightEndFac)};
}

TExportRect TGraph2DExportDetailsPlot::getCoordSystemBottomAxisCaptionDetails() const
{
    return {x(fPlotWidthStartFac), y(fBottomAxisHeightEndFac + fMarginFac), we(),
            y(fBottomAxisHeightEndFac + fBottomAxisCaptionHeightFac)};
}

TExportRect TGraph2DExportDetailsPlot::getColorBarDetails() const
{
    return {ws(), y(fColorBarStartHeightFac), we(), he()};
}

TGraph2DExportDetailsLineGraph::TGraph2DExportDetailsLineGraph() : TGraph2DExportDetailsBasic(0.01) {}

TExportRect TGraph2DExportDetailsLineGraph::getCrossSectionDetails() const
{
    return {ws(), hs(), we(), y(fGraphHeightStartFac - fMarginFac)};
}

TExportRect TGraph2DExportDetailsLineGraph::getLineGraphDetails() const
{
    return {ws(), y(fGraphHeightStartFac), we(), he()};
}

TExportRect TGraph2DExportDetailsCompletePlot::getHeadLineDetails() const
{
    return {0, 0, fExportWidth, y(fPlotHeightStartFac)};
}

TExportRect TGraph2DExportDetailsCompletePlot::getPlotDetails(bool aWithHeadLine) const
{
    // Starts at the very row where the head line ends, with no gap between them; without a head
    // line the plot takes the whole height.
    return {0, aWithHeadLine ? y(fPlotHeightStartFac) : 0, fExportWidth, fExportHeight};
}

TExportRect TGraph2DExportDetailsCompleteLineGraph::getHeadLineDetails() const
{
    return {0, 0, fExportWidth, y(fLineGraphHeightStartFac)};
}

TExportRect TGraph2DExportDetailsCompleteLineGraph::getLineGraphDetails() const
{
    return {0, y(fLineGraphHeightStartFac), fExportWidth, fExportHeight};
}

// Head line, both line graphs and the intersection box are stacked in a left column, the plot
// fills the rest. At width 1000 the column spans 10 to 290 and the plot 300 to 990.
TExportRect TGraph2DExportDetailsLandScape::getHeadLineDetails() const
{
    return {ws(), hs(), x(fPlotStartWidthFac - fMarginFac), y(fHeadLineEndHeightFac)};
}

TExportRect TGraph2DExportDetailsLandScape::getUpperLineGraphDetails() const
{
    return {ws(), y(fHeadLineEndHeightFac + fMarginFac), x(fPlotStartWidthFac - fMarginFac),
            y(fUpperLineGraphEndHeightFac)};
}

TExportRect TGraph2DExportDetailsLandScape::getLowerLineGraphDetails() const
{
    return {ws(), y(fUpperLineGraphEndHeightFac + fMarginFac), x(fPlotStartWidthFac - fMarginFac),
            y(fLowerLineGraphEndHeightFac)};
}

TExportRect TGraph2DExportDetailsLandScape::getInterSectionDetails() const
{
    return {ws(), y(fLowerLineGraphEndHeightFac + fMarginFac), x(fPlotStartWidthFac - fMarginFac), he()};
}

TExportRect TGraph2DExportDetailsLandScape::getPlotDetails() const
{
    return {x(fPlotStartWidthFac), hs(), we(), he()};
}

// The head line and the intersection box share the top row, the two line graphs the second, and
// the plot lies below at full width. At height 1000 the rows span 10 to 50, 60 to 320 and 330 to
// 990.
TExportRect TGraph2DExportDetailsPortrait::getHeadLineDetails() const
{
    return {ws(), hs(), x(fUpperLineGraphEndWidthFac), y(fHeadLineEndHeightFac)};
}

TExportRect TGraph2DExportDetailsPortrait::getInterSectionDetails() const
{
    return {x(fUpperLineGraphEndWidthFac + fMarginFac), hs(), we(), y(fHeadLineEndHeightFac)};
}

TExportRect TGraph2DExportDetailsPortrait::getUpperLineGraphDetails() const
{
    return {ws(), y(fHeadLineEndHeightFac + fMarginFac), x(fUpperLineGraphEndWidthFac),
            y(fPlotStartHeightFac - fMarginFac)};
}

TExportRect TGraph2DExportDetailsPortrait::getLowerLineGraphDetails() const
{
    return {x(fUpperLineGraphEndWidthFac + fMarginFac), y(fHeadLineEndHeightFac + fMarginFac), we(),
            y(fPlotStartHeightFac - fMarginFac)};
}

TExportRect TGraph2DExportDetailsPortrait::getPlotDetails() const
{
    return {ws(), y(fPlotStartHeightFac), we(), he()};
}

// Passes on sizes only; the position of each rectangle is dropped, so a part's own coordinates
// count from its own corner. The page must already have its size. The line graph part takes the
// size of the upper graph's rectangle.
void TGraph2DExportDetailsComplete::setPageParts(const TGraph2DExportDetailsCompleteGraph& page)
{
    const auto size = [](auto& part, const TExportRect& r) { part.setWidthAndHeight(r.width(), r.height()); };
    size(fHeadLine, page.getHeadLineDetails());
    size(fIntersection, page.getInterSectionDetails());
    size(fLineGraph, page.getUpperLineGraphDetails());
    size(fPlot, page.getPlotDetails());
}

void TGraph2DExportDetailsComplete::setLandScapeExportMode(int aWidth, int aHeight)
{
    fLandScape.setWidthAndHeight(aWidth, aHeight);
    setPageParts(fLandScape);
}

void TGraph2DExportDetailsComplete::setPortraitExportMode(int aWidth, int aHeight)
{
    fPortrait.setWidthAndHeight(aWidth, aHeight);
    setPageParts(fPortrait);
}

// Sizes the head line part even when aUseHeadLine is false; the flag affects only the plot. A 1000
// x 800 picture gives a head line of 1000 x 120 and a plot of 1000 x 680, or 1000 x 800 without
// head line. The line graph and intersection parts are left as they were.
void TGraph2DExportDetailsComplete::setPlotExportMode(int aWidth, int aHeight, bool aUseHeadLine)
{
    fPlotExport.setWidthAndHeight(aWidth, aHeight);
    const TExportRect head = fPlotExport.getHeadLineDetails();
    const TExportRect plot = fPlotExport.getPlotDetails(aUseHeadLine);
    fHeadLine.setWidthAndHeight(head.width(), head.height());
    fPlot.setWidthAndHeight(plot.width(), plot.height());
}

void TGraph2DExportDetailsComplete::setLineGraphExportMode(int aWidth, int aHeight)
{
    fLineGraphExport.setWidthAndHeight(aWidth, aHeight);
    const TExportRect head = fLineGraphExport.getHeadLineDetails();
    const TExportRect graph = fLineGraphExport.getLineGraphDetails();
    fHeadLine.setWidthAndHeight(head.width(), head.height());
    fLineGraph.setWidthAndHeight(graph.width(), graph.height());
}

double exportScale(int aX, int aY, int aMinX, int aMinY)
{
    if (aMinX <= 0 || aMinY <= 0)
        return 1.0;
    // The geometric mean of both ratios: four times the width at equal height gives 2. The casts
    // keep the integer divisions from truncating.
    return std::sqrt((static_cast<double>(aX) / aMinX) * (static_cast<double>(aY) / aMinY));
}

double portraitExportScale(int aX, int aY, int aMinX, int aMinY)
{
    return exportScale(aX, aY - aY / 3, aMinX, aMinY);
}

int exportFontSize(double aBase, double aOffset, double aScale)
{
    return std::max(1, roundHalfEven((aBase + aOffset) * aScale));
}

namespace {

// The next size of a shrinking loop: the rule's size, never below 1; 0 when
// the size is 1 already and the rule goes no higher, so the loop stops.
int nextSize(int aCurrent, int aRuleSize)
{
    // Only size 1 ends a loop, not a repeated size, because rounding can repeat one: base 8 and
    // scale 0.5 give 9, 8, 8, 8, 7.
    if (aCurrent <= 1 && aRuleSize <= 1)
        return 0;
    return std::max(1, aRuleSize);
}

} // namespace

int fitHeadLineFontSize(int h, double base, double scale, const TTextMeasure& m)
{
    const int c = roundHalfEven(h * 0.01);
    int size = exportFontSize(base, 10, scale);
    // Room for two lines is required because wrapHeadLine may break the text. The start already
    // uses offset 10, so the first pass goes on with 9.
    for (int step = 10; h - 2 * c < 2 * m.height(size); --step) {
        const int next = nextSize(size, roundHalfEven((step + base - 1) * scale));
        if (next == 0)
            break;
        size = next;
    }
    return size;
}

THeadLineText wrapHeadLine(const std::string& text, int w, int size, const TTextMeasure& m)
{
    const int limit = roundHalfEven(w * 0.98);
    if (m.width(size, text) <= limit)
        return {text, {}};
    std::size_t blank = text.rfind(' ');
    if (blank == std::string::npos)
        return {text, {}};
    if (m.width(size, text.substr(0, blank)) > limit && blank > 0) {
        const std::size_t before = text.rfind(' ', blank - 1);
        if (before != std::string::npos)
            blank = before;
    }
    return {text.substr(0, blank), text.substr(blank + 1)};
}

int fitCrossSectionFontSize(int w, int h, double base, double scale, const TTextMeasure& m)
{
    const int left = roundHalfEven(w * 0.01), top = roundHalfEven(h * 0.01);
    const int right = roundHalfEven(w * 0.99), graphTop = roundHalfEven(h * 0.3);
    int size = exportFontSize(base, 8, scale);
    // Each of the two caption lines needs its height plus the top margin: for h = 400 that is 2 *
    // (4 + height) <= 120, so a height of at most 56.
    for (int step = 8;
         !(graphTop >= 2 * (top + m.height(size)) && right - left >= m.width(size, "cross section through:"));
         --step) {
        const int next = nextSize(size, roundHalfEven((base + step - 1) * scale));
        if (next == 0)
            break;
        size = next;
    }
    return size;
}

int fitIntersectionFontSize(int w, int h, double base, double scale, const std::string& t1,
                            const std::string& t2, const TTextMeasure& m)
{
    const int left = roundHalfEven(w * 0.01), top = roundHalfEven(h * 0.01);
    int size = exportFontSize(base, 10, scale);
    for (int step = 10;; --step) {
        // Both texts share one size, so the wider one decides; widths and height are measured anew
        // for each size.
        const int tw = std::max(m.width(size, t1), m.width(size, t2));
        const int th = m.height(size);
        if (h >= 2 * (top + th) && w - left >= tw)
            break;
        const int next = nextSize(size, roundHalfEven((base + step - 1) * scale));
        if (next == 0)
            break;
        size = next;
    }
    return size;
}

int fitTextFontSize(int aSize, int aLimit, const TTextMeasure& m)
{
    int size = std::max(1, aSize);
    // Size 1 is accepted without measuring, so the result may still exceed aLimit.
    while (size > 1 && m.height(size) > aLimit)
        --size;
    return size;
}

} // namespace lamivex
