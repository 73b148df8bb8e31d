#pragma once
// A plain drawing of a line graph model: frame, automatic axis ranges with
// their end values, captions, lines with markers and a small legend. It
// stands in for the program's line graph in the curve forms.

#include "data/curves/LineGraphModel.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace lamivex {

class TLineGraphPlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit TLineGraphPlaceholder(std::shared_ptr<TLineGraphModel> aModel, QWidget* aParent = nullptr);
    ~TLineGraphPlaceholder() override;

    TLineGraphModel& model() { return *fModel; }
    // The graph drawn at another size.
    QImage renderImage(int aWidth, int aHeight) const;
    // Without, the legend is left to a TLineGraphLegend.
    void setDrawLegend(bool aDraw)
    {
        fDrawLegend = aDraw;
        update();
    }
    // Clicks in the plot, as bottom and left axis values.
    void setMouseDownProc(std::function<void(double, double)> aProc) { fMouseDown = std::move(aProc); }

protected:
    void paintEvent(QPaintEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;

private:
    // Draws the graph; answers the plot rectangle.
    QRect paintGraph(QPainter& p, const QRect& aArea) const;

    std::shared_ptr<TLineGraphModel> fModel;
    std::function<void(double, double)> fMouseDown;
    QRect fPlot;
    bool fDrawLegend = true;
};

// The names of a graph's active lines with their line and marker.
class TLineGraphLegend : public QWidget {
    Q_OBJECT
public:
    explicit TLineGraphLegend(std::shared_ptr<TLineGraphModel> aModel, QWidget* aParent = nullptr);
    ~TLineGraphLegend() override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    std::shared_ptr<TLineGraphModel> fModel;
};

// Draws the legend of the active lines into aBox's upper left corner.
void drawGraphLegend(QPainter& p, const TLineGraphModel& aModel, const QPoint& aTopLeft, bool aFrame);
QSize graphLegendSize(const TLineGraphModel& aModel, const QFontMetrics& aMetrics);

// 0x00BBGGRR as a Qt colour.
QColor toQColor(TQVColor aColor);

} // namespace lamivex
