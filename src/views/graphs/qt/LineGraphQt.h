#pragma once
// The line graph on QCustomPlot: each line keeps its points in their order
// (load-unload curves draw as measured) and is drawn by one of the kit's
// plottables, four axes with per-end automatic ranges, and a layer of our own above the plot for the legend
// table and the page's overlays, so that both are part of every export.

#include "views/graphs/LineGraph.h"

#include <qcustomplot.h>

#include <QImage>
#include <QObject>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace lamivex {

class TPointStamps;

class TQCPLineGraph : public QObject, public TQVLineGraph {
    Q_OBJECT

public:
    // The largest magnitude the kit's axes can span (half its range limit,
    // so that a range from -limit to +limit is still valid). Points beyond
    // it are gaps in their line, and the plot says so.
    static constexpr double kPlottableLimit = 5e249;
    static constexpr const char* kBeyondLimitNotice = "values beyond \u00B15e249 are not shown";

    TQCPLineGraph();
    ~TQCPLineGraph() override;

    QCustomPlot* plot() const { return fPlot; }

    // TQVLineGraph
    int getGraphTop() const override;
    int getGraphLeft() const override;
    int getGraphWidth() const override;
    int getGraphHeight() const override;
    bool getGraphVisibility() const override;
    void setGraphPosition(int l, int t, int w, int h) override;
    void setGraphWidth(int w) override;
    void setGraphHeight(int h) override;
    void setGraphLeft(int l) override;
    void setGraphVisibility(bool vis) override;
    TQVColor getGraphColor() const override { return fGraphColor; }
    void setGraphColor(TQVColor color) override;

    std::string getRightAxisCaption() const override;
    std::string getLeftAxisCaption() const override;
    std::string getBottomAxisCaption() const override;
    void setLeftAxisCaption(const std::string& cap) override;
    void setBottomAxisCaption(const std::string& cap) override;
    void setRightAxisCaption(const std::string& cap) override;
    void setTopAxisCaption(const std::string& cap) override;
    double getLeftAxisMinValue() const override;
    double getLeftAxisMaxValue() const override;
    double getBottomAxisMinValue() const override;
    double getBottomAxisMaxValue() const override;
    void setLeftAxisMinMax(double aMinValue, double aMaxValue) override;
    void setBottomAxisMinMax(double aMinValue, double aMaxValue) override;
    void setLeftAxisAutoMinMax(bool aAutomin, bool aAutomax) override;
    void setBottomAxisAutoMinMax(bool aAutomin, bool aAutomax) override;
    void enableTopAxis(bool aAutomin, bool aAutomax, const std::string& cap, int margin) override;
    void enableRightAxis(bool aAutomin, bool aAutomax, const std::string& cap, int margin) override;
    void setRightAxisTickProperties(bool aNoTicks, bool aNoTicksLabel, bool aTicksLines) override;
    void setLeftAxisTickProperties(bool aNoTicks, bool aNoTicksLabel, bool aTicksLines,
                                   int aTickCount) override;
    void setBottomAxisTickProperties(bool aNoTicks, bool aNoTicksLabel, bool aTicksLines,
                                     int aTickCount) override;
    void setLeftAxisMargin(int aMargin) override;
    void invertLeftAxis() override;
    void invertRightAxis() override;
    void bindLineToRightAxis(int lineIndex) override;
    bool isGraphZoomed() const override { return fZoomed; }

    bool getLineActivity(int lineIndex) const override;
    void setLineActivity(int lineIndex, bool active) override;
    int addLine(bool aActive) override;
    void deleteLine(int lineIndex) override { setLineActivity(lineIndex, false); }
    void deleteAllLines() override;
    void addXYValues(int lineIndex, double x, double y) override;
    // The same for all the points at once, the line's room taken once.
    void addXYValues(int lineIndex, const GraphPointArray& points);
    // The line's points replaced by n points, handed to the kit's plottable
    // at once, without a list of their own; they are read a run at a time:
    // read(from, count, out) puts points from ... from + count - 1 into out.
    using PointRunReader = std::function<void(std::size_t from, std::size_t count, TGraphPoint* out)>;
    void setLinePointRuns(int lineIndex, std::size_t n, const PointRunReader& read);
    int getLinePointCount(int lineIndex) const override;
    std::string getLineName(int lineIndex) const override;
    void setLineName(int lineIndex, const std::string& name) override;
    int getLineCount() const override { return static_cast<int>(fLines.size()); }
    double getLineXMaxValue(int lineIndex) const override;
    double getXValue(int lineIndex, int valueIndex) const override;
    double getYValue(int lineIndex, int valueIndex) const override;
    void replaceXYValues(int lineIndex, double x, double y, int valueIndex) override;
    void deletePoint(int lineIndex, int pointIndex) override;
    void scaleLine(int lineIndex, double xFac, double yFac) override;
    void setLineInAutoRange(int lineIndex, bool aInRange) override;
    bool getLineInAutoRange(int lineIndex) const override;
    void clearLine(int lineIndex) override;
    void lockLine(int lineIndex) override;
    void unLockLine(int lineIndex) override;

    std::unique_ptr<TQVLineAttribute> getLineAttributes(int lineIndex) const override;
    std::unique_ptr<TQVPointAttribute> getPointAttributes(int lineIndex) const override;
    void setLineAttributes(int lineIndex, const TQVLineAttribute& attr) override;
    void setPointAttributes(int lineIndex, const TQVPointAttribute& attr) override;
    void setPointVisibility(int lineIndex, bool vis) override;
    void setLineColor(int lineIndex, TQVColor color) override;
    TQVColor getLineColor(int lineIndex) const override;
    void setPointColor(int lineIndex, TQVColor color) override;
    void setLineWidth(int lineIndex, int w) override;
    void setPointSize(int lineIndex, int s) override;

    void setGraphParent(TNativeComponent aParent, IQVLineGraphParent* user) override;
    void alignToFullParentSpace(TNativeComponent aParent, IQVLineGraphParent* user) override;
    void setGraphParentWidget(QWidget* aParent, IQVLineGraphParent* user);
    // A queued replot; the overlay layer asks the parent while drawing.
    void redrawGraph() override;
    // Replots at once (tests and exports).
    void replotNow();

    // The picture at round(width * fx) x round(height * fy) pixels, fonts,
    // margins and pen widths enlarged by 1.2 * sqrt(fx * fy). 9 pixels or
    // less in either direction: a white picture of that size. With
    // aLinesScaledByCaller the lines and points keep the widths and sizes
    // they have, which the caller has set for the picture.
    QImage getGraphAsBitmap(double dimxfac, double dimyfac, bool aLinesScaledByCaller = false);
    // The graph at its screen size as an enhanced metafile (legend and
    // overlays included; libEMF draws no bitmaps, so the picture becomes
    // runs of equal colour). Raises std::runtime_error on failure.
    void saveGraphAsMetafile(const std::string& aFileName, const std::string& aDescription);
    // A one-page vector PDF of the graph printed at aWidth x aHeight pixels
    // at aDpi, written under a temporary name and renamed over the target.
    // Raises std::runtime_error when it cannot be written.
    void saveGraphAsPdf(const std::string& aFileName, int aWidth, int aHeight, int aDpi);
    // The plot field (inside the axes) of the drawing being made.
    TGraphRect plotField() const;

    // Drawing over the graph: only while the parent's drawGraphOverlay runs
    // (outside a drawing they do nothing).
    void drawAdditionalText(int x, int y, const std::string& txt) override;
    void drawTransparentPicture(const QImage& aPicture, int aBlend);
    void drawTransparentAverageRegionHoriz(int aBlend, TQVColor aDark, TQVColor aLight,
                                           const std::function<double(double)>& aAverageFunc, double aStdDev);
    void drawTransparentAverageRegionVert(int aBlend, TQVColor aDark, TQVColor aLight, double aAverage,
                                          double aStdDev);
    // Entries hold x, y, x half-axis, y half-axis in axis values.
    void drawTransparentErrorEllipse(int aBlend, TQVColor aDark, TQVColor aLight, const ExtNNArray& aData);
    void drawErrorEllipseFrame(const ExtNNArray& aData);

    // The legend table of the last drawing; empty when none was drawn.
    const TLegendTableLayout& lastLegendTable() const { return fLastLegend; }
    int replotCount() const { return fReplotCount; }
    // An active line holds finite points beyond kPlottableLimit.
    bool valuesBeyondLimit() const;
    // Automatic ranges leave room for the point marks and pens at their
    // ends, so that the outermost points and lines stay whole inside the
    // frame.
    void setPointMarginsInRanges(bool aOn) { fPointMargins = aOn; }
    // Automatic ranges leave the legend table room: where the curves would
    // run under it, the automatic end beside its corner grows (in x or in y,
    // whichever squeezes the curves less). The table stays at its corner.
    void setLegendRoomInRanges(bool aOn) { fLegendRoom = aOn; }
    // Point marks on screen are copied from pictures drawn
    // once per style (on by default); off draws every mark anew.
    void setPointPictures(bool aOn);

    // Called by the overlay layer.
    void drawEnd(QCPPainter* painter);

private:
    struct Line;
    class OverlayLayer;
    struct AxisAuto {
        bool autoMin = false;
        bool autoMax = false;
    };

    Line& line(int lineIndex);
    const Line& line(int lineIndex) const;
    void changed(Line& l);
    void syncLine(Line& l);
    template <class At> void buildPlottable(Line& l, std::size_t n, const At& at);
    void applyPen(Line& l);
    void applyScatter(Line& l);
    void applyAutoRanges();
    void drawLegendTableOnCanvas(QCPPainter* painter);
    TLegendTableLayout layoutLegendTable(QFont& aFont, int& aTextLimit) const;
    void leaveLegendRoom(int aPointMargin);
    void setupAxis(QCPAxis* axis, int ticks, int decimals, bool grid, bool labels);
    double xPixel(double v) const;
    double yPixel(double v) const;
    void onMousePress(QMouseEvent* event);
    void onMouseMove(QMouseEvent* event);
    void onMouseRelease(QMouseEvent* event);

    std::unique_ptr<TPointStamps> fStamps; // outlives the plot's plottables
    QPointer<QCustomPlot> fPlot;
    OverlayLayer* fOverlay = nullptr;
    std::vector<std::unique_ptr<Line>> fLines;
    IQVLineGraphParent* fGraphOwner = nullptr;
    TQVColor fGraphColor = 0xF0CAA6;
    AxisAuto fLeftAuto{true, true};
    AxisAuto fBottomAuto{true, true};
    AxisAuto fRightAuto;
    AxisAuto fTopAuto;
    bool fZoomed = false;
    bool fPointMargins = false;
    bool fLegendRoom = false;
    bool fPanning = false;
    QPointF fPanStart;
    QCPPainter* fPainter = nullptr;
    TLegendTableLayout fLastLegend;
    int fReplotCount = 0;
    QRect fLaidOutViewport; // the plot's viewport at its last layout
};

// A new line graph; the caller owns it.
std::unique_ptr<TQCPLineGraph> createLineGraphForm();

} // namespace lamivex
