#include "views/results/qt/CubeSketchBox.h"

#include "views/fieldplot/qt/FieldPlotPainter.h"

#include <QPainter>

namespace lamivex {

TCubeSketchBox::TCubeSketchBox(TSketchSource aSource, QWidget* aParent)
    : QWidget(aParent), fSource(std::move(aSource))
{
    setObjectName("PosHintPaintBox");
    setFixedSize(190, 129);
    // Every paint fills the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCubeSketchBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setBrush(Qt::white);
    const TCubeSketch s = fSource ? fSource() : TCubeSketch{};
    if (s.empty)
        p.fillRect(rect(), Qt::white);
    else
        drawSectionCube(p, s, rect());
}

} // namespace lamivex
