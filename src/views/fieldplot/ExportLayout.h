#pragma once
// Rectangles of the composed field plot pictures. Each layout holds
// fractions of a picture of W x H pixels; a coordinate is round(W * f) for x
// and round(H * f) for y, halves to even. Rectangles are (left, top, right,
// bottom) in pixels of that picture. The text-fitting rules of the part
// pictures are here too, with a font measure handed in, so that they run
// without a toolkit; every shrinking loop stops at 1 point.

#include <functional>
#include <string>

namespace lamivex {

struct TExportRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const TExportRect&) const = default;
};

class TGraph2DExportDetailsBasic {
public:
    explicit TGraph2DExportDetailsBasic(double aMargin);
    virtual ~TGraph2DExportDetailsBasic() = default;
    void setWidthAndHeight(int aWidth, int aHeight);
    int getWidth() const { return fExportWidth; }
    int getHeight() const { return fExportHeight; }

protected:
    int x(double f) const;
    int y(double f) const;
    int ws() const { return x(fWidthStartFac); }
    int we() const { return x(fWidthEndFac); }
    int hs() const { return y(fHeightStartFac); }
    int he() const { return y(fHeightEndFac); }

    int fExportWidth = 0, fExportHeight = 0;
    double fWidthStartFac, fWidthEndFac, fHeightStartFac, fHeightEndFac, fMarginFac;
};

// The plot with its axes, axis captions and colour bar.
class TGraph2DExportDetailsPlot : public TGraph2DExportDetailsBasic {
public:
    TGraph2DExportDetailsPlot();
    TExportRect getDensityPlotDetails() const;
    TExportRect getCoordSystemLeftAxisDetails() const;
    TExportRect getCoordSystemLeftAxisCaptionDetails() const;
    TExportRect getCoordSystemBottomAxisDetails() const;
    TExportRect getCoordSystemCornerLineDetails() const;
    TExportRect getCoordSystemBottomAxisCaptionDetails() const;
    TExportRect getColorBarDetails() const;

private:
    double fPlotWidthStartFac = 0.16, fPlotHeightEndFac = 0.70, fBottomAxisHeightFac = 0.05;
    double fLeftAxisWidthStartFac = 0.06, fBottomAxisCaptionHeightFac = 0.05;
    double fBottomAxisHeightEndFac, fColorBarStartHeightFac;
};

class TGraph2DExportDetailsLineGraph : public TGraph2DExportDetailsBasic {
public:
    TGraph2DExportDetailsLineGraph();
    TExportRect getCrossSectionDetails() const;
    TExportRect getLineGraphDetails() const;

private:
    double fGraphHeightStartFac = 0.26;
};

class TGraph2DExportDetailsInterSection : public TGraph2DExportDetailsBasic {
public:
    TGraph2DExportDetailsInterSection() : TGraph2DExportDetailsBasic(0.01) {}
    TExportRect getInterSectionDetails() const { return {ws(), hs(), we(), he()}; }
};

class TGraph2DExportDetailsHeadLine : public TGraph2DExportDetailsBasic {
public:
    TGraph2DExportDetailsHeadLine() : TGraph2DExportDetailsBasic(0.01) {}
    TExportRect getHeadLineDetails() const { return {ws(), hs(), we(), he()}; }
};

// The density plot alone: head line above the plot.
class TGraph2DExportDetailsCompletePlot : public TGraph2DExportDetailsBasic {
public:
    TGraph2DExportDetailsCompletePlot() : TGraph2DExportDetailsBasic(0.0) {}
    TExportRect getHeadLineDetails() const;
    TExportRect getPlotDetails(bool aWithHeadLine) const;

private:
    double fPlotHeightStartFac = 0.15;
};

// A line graph alone: head line above the graph.
class TGraph2DExportDetailsCompleteLineGraph : public TGraph2DExportDetailsBasic {
public:
    TGraph2DExportDetailsCompleteLineGraph() : TGraph2DExportDetailsBasic(0.0) {}
    TExportRect getHeadLineDetails() const;
    TExportRect getLineGraphDetails() const;

private:
    double fLineGraphHeightStartFac = 0.25;
};

// The two layouts of the whole page.
class TGraph2DExportDetailsCompleteGraph : public TGraph2DExportDetailsBasic {
public:
    using TGraph2DExportDetailsBasic::TGraph2DExportDetailsBasic;
    virtual TExportRect getHeadLineDetails() const = 0;
    virtual TExportRect getUpperLineGraphDetails() const = 0;
    virtual TExportRect getLowerLineGraphDetails() const = 0;
    virtual TExportRect getInterSectionDetails() const = 0;
    virtual TExportRect getPlotDetails() const = 0;
};

class TGraph2DExportDetailsLandScape : public TGraph2DExportDetailsCompleteGraph {
public:
    TGraph2DExportDetailsLandScape() : TGraph2DExportDetailsCompleteGraph(0.01) {}
    TExportRect getHeadLineDetails() const override;
    TExportRect getUpperLineGraphDetails() const override;
    TExportRect getLowerLineGraphDetails() const override;
    TExportRect getInterSectionDetails() const override;
    TExportRect getPlotDetails() const override;

private:
    double fPlotStartWidthFac = 0.3, fHeadLineEndHeightFac = 0.15;
    double fUpperLineGraphEndHeightFac = 0.5, fLowerLineGraphEndHeightFac = 0.85;
};

class TGraph2DExportDetailsPortrait : public TGraph2DExportDetailsCompleteGraph {
public:
    TGraph2DExportDetailsPortrait() : TGraph2DExportDetailsCompleteGraph(0.01) {}
    TExportRect getHeadLineDetails() const override;
    TExportRect getUpperLineGraphDetails() const override;
    TExportRect getLowerLineGraphDetails() const override;
    TExportRect getInterSectionDetails() const override;
    TExportRect getPlotDetails() const override;

private:
    double fHeadLineEndHeightFac = 0.05, fUpperLineGraphEndWidthFac = 0.5, fPlotStartHeightFac = 0.33;
};

// One object of each layout. A mode call sizes the mode's layout to the
// picture and the part layouts to their rectangles in it, so the part sizes
// always belong to the last mode set.
class TGraph2DExportDetailsComplete {
public:
    void setLandScapeExportMode(int aWidth, int aHeight);
    void setPortraitExportMode(int aWidth, int aHeight);
    void setPlotExportMode(int aWidth, int aHeight, bool aUseHeadLine);
    void setLineGraphExportMode(int aWidth, int aHeight);
    // The plot part at another size than its rectangle of the mode.
    void resizePlot(int aWidth, int aHeight) { fPlot.setWidthAndHeight(aWidth, aHeight); }

    const TGraph2DExportDetailsPlot& getPlotDetails() const { return fPlot; }
    const TGraph2DExportDetailsLineGraph& getLineGraphDetails() const { return fLineGraph; }
    const TGraph2DExportDetailsHeadLine& getHeadLineDetails() const { return fHeadLine; }
    const TGraph2DExportDetailsInterSection& getInterSectionDetails() const { return fIntersection; }
    const TGraph2DExportDetailsLandScape& getLandScapeDetails() const { return fLandScape; }
    const TGraph2DExportDetailsPortrait& getPortraitDetails() const { return fPortrait; }
    const TGraph2DExportDetailsCompletePlot& getPlotExportDetails() const { return fPlotExport; }
    const TGraph2DExportDetailsCompleteLineGraph& getLineGraphExportDetails() const
    {
        return fLineGraphExport;
    }

private:
    void setPageParts(const TGraph2DExportDetailsCompleteGraph& aPage);

    TGraph2DExportDetailsPlot fPlot;
    TGraph2DExportDetailsLineGraph fLineGraph;
    TGraph2DExportDetailsHeadLine fHeadLine;
    TGraph2DExportDetailsInterSection fIntersection;
    TGraph2DExportDetailsLandScape fLandScape;
    TGraph2DExportDetailsPortrait fPortrait;
    TGraph2DExportDetailsCompletePlot fPlotExport;
    TGraph2DExportDetailsCompleteLineGraph fLineGraphExport;
};

// sqrt((X / minx) * (Y / miny)); 1 when a screen size is not positive.
double exportScale(int aX, int aY, int aMinX, int aMinY);
// The portrait page: two thirds of the height, Y - Y div 3.
double portraitExportScale(int aX, int aY, int aMinX, int aMinY);
// round((base + offset) * scale), at least 1.
int exportFontSize(double aBase, double aOffset, double aScale);

// Text measures of a font of the given point size.
struct TTextMeasure {
    std::function<int(int aPointSize, const std::string& aText)> width;
    std::function<int(int aPointSize)> height; // of "0"
};

// The head line: size round((base + 10) * scale), lowered by the steps
// 10, 9, ... while 2 text heights do not fit into h - 2c (c = round(h *
// 0.01)); never below 1.
int fitHeadLineFontSize(int aHeight, double aBase, double aScale, const TTextMeasure& aMeasure);
// The head line in one or two lines: a text wider than round(w * 0.98)
// breaks at the last blank, and again at the blank before when line 1 is
// still too wide. A text without blank stays on one line.
struct THeadLineText {
    std::string line1, line2;
};
THeadLineText wrapHeadLine(const std::string& aText, int aWidth, int aPointSize,
                           const TTextMeasure& aMeasure);

// The caption block of a cross section: size round((base + 8) * scale),
// lowered until both caption lines fit above round(h * 0.3) and "cross
// section through:" fits between the margins.
int fitCrossSectionFontSize(int aWidth, int aHeight, double aBase, double aScale,
                            const TTextMeasure& aMeasure);
// The intersection box: size round((base + 10) * scale), lowered until both
// texts fit.
int fitIntersectionFontSize(int aWidth, int aHeight, double aBase, double aScale, const std::string& aText1,
                            const std::string& aText2, const TTextMeasure& aMeasure);
// A caption centred in a box: aSize lowered by 1 while the text height
// exceeds aLimit (the box height, or its width for a rotated caption).
int fitTextFontSize(int aSize, int aLimit, const TTextMeasure& aMeasure);

} // namespace lamivex
