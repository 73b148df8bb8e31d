#pragma once
// The legend of a curve form's graph model: the names of its active lines
// with their line and marker, as a widget beside the graph or drawn into a
// picture.

#include "app/widgets/qt/QtBridge.h"
#include "data/curves/LineGraphModel.h"

#include <QWidget>

#include <memory>

namespace lamivex {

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

} // namespace lamivex
