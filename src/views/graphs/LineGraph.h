#pragma once
// The line graph every curve diagram is drawn in: an x/y plot with a left,
// right, bottom and top axis and any number of lines, each a list of points
// with line and point attributes and a legend name. Pages work only through
// TQVLineGraph; the graph calls its owner back through IQVLineGraphParent.

#include "app/widgets/NativeControls.h"
#include "core/base/LamivexTypes.h"
#include "data/curves/CurveDisplay.h"
#include "data/curves/CurveGraphParent.h"

#include <memory>
#include <string>

namespace lamivex {

// The view of a line graph that line drawers and selectors use.
class IGraphAccess {
public:
    virtual ~IGraphAccess() = default;
    virtual bool getLineActivity(int lineIndex) const = 0;
    virtual void setLineActivity(int lineIndex, bool active) = 0;
    virtual int addLine(bool aActive) = 0;
    virtual void deleteLine(int lineIndex) = 0;
    virtual void addXYValues(int lineIndex, double x, double y) = 0;
    virtual std::unique_ptr<TQVLineAttribute> getLineAttributes(int lineIndex) const = 0;
    virtual std::unique_ptr<TQVPointAttribute> getPointAttributes(int lineIndex) const = 0;
    virtual void setLineAttributes(int lineIndex, const TQVLineAttribute& attr) = 0;
    virtual void setPointAttributes(int lineIndex, const TQVPointAttribute& attr) = 0;
    virtual void setLineName(int lineIndex, const std::string& name) = 0;
    virtual void lockLine(int lineIndex) = 0;
    virtual void unLockLine(int lineIndex) = 0;
    virtual void clearLine(int lineIndex) = 0;
    virtual void setLeftAxisCaption(const std::string& cap) = 0;
    virtual void setBottomAxisCaption(const std::string& cap) = 0;
    virtual void redrawGraph() = 0;
};

// Line indices outside the line list raise std::out_of_range; point indices
// outside a line are ignored by replaceXYValues and deletePoint.
class TQVLineGraph : public IGraphAccess {
public:
    // Geometry and visibility of the plot control.
    virtual int getGraphTop() const = 0;
    virtual int getGraphLeft() const = 0;
    virtual int getGraphWidth() const = 0;
    virtual int getGraphHeight() const = 0;
    virtual bool getGraphVisibility() const = 0;
    virtual void setGraphPosition(int l, int t, int w, int h) = 0;
    virtual void setGraphWidth(int w) = 0;
    virtual void setGraphHeight(int h) = 0;
    virtual void setGraphLeft(int l) = 0;
    virtual void setGraphVisibility(bool vis) = 0;
    virtual TQVColor getGraphColor() const = 0;
    virtual void setGraphColor(TQVColor color) = 0;

    // Captions and ranges.
    virtual std::string getRightAxisCaption() const = 0;
    virtual std::string getLeftAxisCaption() const = 0;
    virtual std::string getBottomAxisCaption() const = 0;
    virtual void setRightAxisCaption(const std::string& cap) = 0;
    virtual void setTopAxisCaption(const std::string& cap) = 0;
    virtual double getLeftAxisMinValue() const = 0;
    virtual double getLeftAxisMaxValue() const = 0;
    virtual double getBottomAxisMinValue() const = 0;
    virtual double getBottomAxisMaxValue() const = 0;
    virtual void setLeftAxisMinMax(double aMinValue, double aMaxValue) = 0;
    virtual void setBottomAxisMinMax(double aMinValue, double aMaxValue) = 0;
    virtual void setLeftAxisAutoMinMax(bool aAutomin, bool aAutomax) = 0;
    virtual void setBottomAxisAutoMinMax(bool aAutomin, bool aAutomax) = 0;
    virtual void enableTopAxis(bool aAutomin, bool aAutomax, const std::string& cap, int margin) = 0;
    virtual void enableRightAxis(bool aAutomin, bool aAutomax, const std::string& cap, int margin) = 0;
    virtual void setRightAxisTickProperties(bool aNoTicks, bool aNoTicksLabel, bool aTicksLines) = 0;
    virtual void setLeftAxisTickProperties(bool aNoTicks, bool aNoTicksLabel, bool aTicksLines,
                                           int aTickCount) = 0;
    virtual void setBottomAxisTickProperties(bool aNoTicks, bool aNoTicksLabel, bool aTicksLines,
                                             int aTickCount) = 0;
    virtual void setLeftAxisMargin(int aMargin) = 0;
    virtual void invertLeftAxis() = 0;
    virtual void invertRightAxis() = 0;
    virtual void bindLineToRightAxis(int lineIndex) = 0;
    virtual bool isGraphZoomed() const = 0;

    // Lines and points.
    virtual int getLinePointCount(int lineIndex) const = 0;
    virtual std::string getLineName(int lineIndex) const = 0;
    virtual int getLineCount() const = 0;
    virtual double getLineXMaxValue(int lineIndex) const = 0;
    virtual double getXValue(int lineIndex, int valueIndex) const = 0;
    virtual double getYValue(int lineIndex, int valueIndex) const = 0;
    virtual void replaceXYValues(int lineIndex, double x, double y, int valueIndex) = 0;
    virtual void deletePoint(int lineIndex, int pointIndex) = 0;
    virtual void scaleLine(int lineIndex, double xFac, double yFac) = 0;
    virtual void deleteAllLines() = 0;
    // A line off the automatic ranges is drawn but does not widen the axes
    // (helper lines that run past the data); every line starts on them.
    virtual void setLineInAutoRange(int lineIndex, bool aInRange) = 0;
    virtual bool getLineInAutoRange(int lineIndex) const = 0;

    // Single attributes.
    virtual void setPointVisibility(int lineIndex, bool vis) = 0;
    virtual void setLineColor(int lineIndex, TQVColor color) = 0;
    virtual TQVColor getLineColor(int lineIndex) const = 0;
    virtual void setPointColor(int lineIndex, TQVColor color) = 0;
    virtual void setLineWidth(int lineIndex, int w) = 0;
    virtual void setPointSize(int lineIndex, int s) = 0;

    // Placement: the plot control goes onto aParent (a widget handle of the
    // shell); user receives every callback. alignToFullParentSpace also
    // makes it fill the parent.
    virtual void setGraphParent(TNativeComponent aParent, IQVLineGraphParent* user) = 0;
    virtual void alignToFullParentSpace(TNativeComponent aParent, IQVLineGraphParent* user) = 0;
    virtual void drawAdditionalText(int x, int y, const std::string& txt) = 0;

    void setGraphIndex(int graphIdx) { fGraphIndex = graphIdx; }
    int getGraphIndex() const { return fGraphIndex; }

    // A copy of the line's points; name, attributes and activity stay.
    std::unique_ptr<TQVCompareLine> getLineForCompareGraph(int lineIndex) const;
    // Two tab-separated columns under a header of the bottom and left
    // caption, CR LF line ends, UTF-8, written to a temporary name and
    // renamed. Raises AtomicFileError when the file cannot be written.
    void saveLineToFile(int lineIndex, const std::string& filename) const;
    // The same for a button handler: a failure is reported as message
    // kSaveLineErrorNumber and answers false.
    bool trySaveLineToFile(int lineIndex, const std::string& filename) const noexcept;
    // The bytes saveLineToFile writes.
    std::string lineFileText(int lineIndex) const;

protected:
    int fGraphIndex = 0;
};

inline constexpr int kSaveLineErrorNumber = 1409;

// Pixel rectangle; right and bottom are exclusive as in the plot's canvas.
struct TGraphRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const TGraphRect&) const = default;
};

// The legend table for n active lines whose widest name is textWidth pixels
// wide, with text height textHeight, 6 pixels inside the chosen corner of
// the plot field. Empty (all 0) for n = 0.
struct TLegendTableLayout {
    TGraphRect table;
    TGraphRect firstMarker;
    int rowPitch = 0;
};
TLegendTableLayout computeLegendTable(const TGraphRect& field, TQVLineGraphLegendPosition corner, int n,
                                      int textWidth, int textHeight);

// One filled column of an error ellipse: x from x1 to x2 (inclusive), from
// yc - u to yc + u.
struct TEllipseColumn {
    int x1 = 0;
    int x2 = 0;
    double yc = 0;
    double u = 0;
};
// The columns that build the ellipse from the pixel ends x1, x2, y1, y2;
// none when a half-axis rounds to 0.
std::vector<TEllipseColumn> errorEllipseColumns(double x1, double x2, double y1, double y2);

// A tick label in the form "###0.###": at most `decimals` decimals, no
// trailing zeros, no thousands separators, the program's separator.
std::string formatAxisNumber(double value, int decimals);

} // namespace lamivex
