#pragma once
// The surface-plot control: draws a TSurfacePlotModel with QPainter (axes,
// patches far to near, colour bar, caption), turns, moves and zooms it with
// the mouse (an axes-only preview while dragging), steps through its lines
// on a timer and paints itself into images.

#include "views/graphs/SurfacePlotModel.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace lamivex {

class TSurfacePlot : public QWidget {
    Q_OBJECT

public:
    explicit TSurfacePlot(QWidget* aParent = nullptr);
    ~TSurfacePlot() override;

    TSurfacePlotModel& model() { return fModel; }
    const TSurfacePlotModel& model() const { return fModel; }

    // --- properties
    void setShowFrame(bool v);
    bool showFrame() const { return fShowFrame; }
    void setDrawAxes(bool v);
    bool drawAxes() const { return fDrawAxes; }
    void setDrawSolid(bool v);
    bool drawSolid() const { return fDrawSolid; }
    void setDrawHiddenLines(bool v);
    bool drawHiddenLines() const { return fDrawHiddenLines; }
    void setLabelX(const std::string& s) { fLabelX = s; }
    void setLabelY(const std::string& s) { fLabelY = s; }
    void setLabelZ(const std::string& s) { fLabelZ = s; }
    const std::string& labelX() const { return fLabelX; }
    const std::string& labelY() const { return fLabelY; }
    const std::string& labelZ() const { return fLabelZ; }
    void setCaption(const std::string& aCaption);
    const std::string& caption() const { return fCaption; }
    void setColorString(const std::string& aScheme);
    void setMouseControl(TMouseControl m) { fMouseControl = m; }
    TMouseControl mouseControl() const { return fMouseControl; }
    void setScrollSpeed(int aMilliseconds);
    int scrollSpeed() const { return fSpeed; }
    void setIncrementalScroll(bool v) { fIncremental = v; }
    bool incrementalScroll() const { return fIncremental; }
    int ScrollIndex() const { return fPosition; }
    bool isScrolling() const { return fAmScrolling; }
    void setRanges(double xStart, double xEnd, double yStart, double yEnd);
    void setXRange(double aStart, double aEnd);
    void setYRange(double aStart, double aEnd);
    double xStart() const { return fxStart; }
    double xEnd() const { return fxEnd; }
    double yStart() const { return fyStart; }
    double yEnd() const { return fyEnd; }
    // The control colour (background of the picture).
    void setControlColor(TColor c);
    TColor controlColor() const { return fColor; }
    void useParentColor();
    void setExportMode(bool v) { fForExport = v; }
    void setShowName(bool v) { fShowName = v; }
    void setProjectName(const std::string& s) { fPrjName = s; }
    void setSwitchXAxes(bool v) { fSwitchXAxis = v; }
    void setSwitchZAxes(bool v) { fSwitchZAxis = v; }
    void setDrawDeformedXAxis(bool v) { fDrawDefXAxis = v; }
    void setDrawDeformedYAxis(bool v) { fDrawDefYAxis = v; }
    void setCaptionFac(int v) { fCaptionFac = v == 0 ? 1 : v; }
    // The boxes of the axis labels of the last drawing; a label that would
    // cover an earlier one is left out.
    const std::vector<QRect>& axisLabelBoxes() const { return fLabelBoxes; }
    void SetWaterLevel(TWaterlevel aKind, float aPercent);

    // --- drawing
    void DrawGraph(QPainter& p, bool aCallEvent, bool aSkipBevel);
    QImage AsBitmap(bool inWhite);
    void setToBitmap(QImage& bm, bool inWhite);
    // The message of the last failed build (empty after a good one).
    const std::string& lastBuildError() const { return fBuildError; }

    // --- scrolling
    void ScrollLines();
    void StopScrolling();

    std::function<void()> AfterDraw;
    std::function<void()> OnScroll;
    std::function<void()> OnStopScrolling;

    // Where the pointer is, in widget coordinates (tests replace it).
    std::function<QPoint()> pointerPosition;
    // When set, the drawing steps are appended here.
    std::vector<std::string>* drawTrace = nullptr;

    // What the control shows between full redraws (the drag preview).
    const QImage& picture() const { return fBuffer; }
    // One drag step as a mouse move would do it (also used by benchmarks).
    void dragTo(const QPoint& aPos);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    enum class Axis { X, Y, Z, BackX, BackY };

    void trace(const std::string& s) const;
    void ensureBuffer();
    void showBuffer();
    void fullRedraw();
    bool prepare();
    void drawTrapezes(QPainter& p);
    void drawColorBar(QPainter& p, bool aSkipBevel);
    void drawCaption(QPainter& p);
    void drawAxis(QPainter& p, Axis a, Qt::PenStyle aStyle, bool aErase);
    void drawLineList(QPainter& p, const TGraphLineList& aList, bool aErase);
    void drawAxesPreview(QPainter& p, bool aDraw);
    bool isBehind(Axis a) const;
    void text(QPainter& p, const TPixel& at, const QString& s, int dx = 0);
    QString fixed2(double v) const;
    QString general(double v) const;
    void applyExportFont(QPainter& p, int aExtra = 0);
    void endDrag();
    void scrollStep();
    QColor background() const;

    TSurfacePlotModel fModel;
    QImage fBuffer;
    bool fBufferOnly = false;
    bool fPainting = false;
    std::string fBuildError;

    bool fShowFrame = true, fDrawAxes = true, fDrawSolid = false, fDrawHiddenLines = true;
    std::string fLabelX = "X", fLabelY = "Y", fLabelZ = "Val", fCaption, fOldCaption, fPrjName;
    TColor fColor = 0xF0F0F0;
    bool fWhiteBackground = false;
    bool fForExport = false, fShowName = false, fSwitchXAxis = false, fSwitchZAxis = false;
    bool fDrawDefXAxis = false, fDrawDefYAxis = false;
    int fExportFontSize = 15;
    int fCaptionFac = 1;
    std::vector<QRect> fLabelBoxes; // axis labels written in this drawing
    bool fAxisLabels = false;       // text() writes an axis label
    int fAscent = 0;                // of the font last applied
    double fxStart = 0, fxEnd = 0, fyStart = 0, fyEnd = 0;

    TMouseControl fMouseControl = TMouseControl::mcNone;
    QPoint fOldMousePos;
    bool fExecuteAction = false, fDidClear = false;

    QTimer fScrollTimer;
    bool fAmScrolling = false, fScrollPaused = false, fIncremental = true;
    int fPosition = 0, fSpeed = 0;
};

} // namespace lamivex
