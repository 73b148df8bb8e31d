/*
 * Paints the entries of two owner-drawn lists with a QPainter: a colour bar, and a curve sample
 * made of a line with its point symbol on top. Both functions look their colours up with
 * standardLineColorAt and restore the painter's state before they return.
 */
#include "views/common/qt/StyleListDrawing.h"

#include "views/common/GraphStyles.h"
#include "views/common/qt/QtColors.h"

#include <QPainter>
#include <QPolygon>

namespace lamivex {

namespace {

constexpr int kHalf = 5;

// Takes 2 pixels off every side: 40 x 20 at (0, 0) becomes 36 x 16 at (2, 2), which puts the
// symbol's centre at (20, 10).
QRect shrunk(const QRect& rect)
{
    return rect.adjusted(2, 2, -2, -2);
}

} // namespace

void drawColorListItem(QPainter& painter, int index, const QRect& rect)
{
    painter.save();
    painter.fillRect(rect, Qt::white);
    painter.fillRect(shrunk(rect), toQColor(standardLineColorAt(index)));
    painter.restore();
}

void drawPointFormListItem(QPainter& painter, int kind, const QRect& rect, int lineColorIndex,
                           int pointColorIndex)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, Qt::white);
    const QRect r = shrunk(rect);
    const int cx = r.left() + r.width() / 2;
    const int cy = r.top() + r.height() / 2;
    painter.setPen(QPen(toQColor(standardLineColorAt(lineColorIndex)), 1));
    painter.drawLine(r.left(), cy, r.right(), cy);

    const QColor point = toQColor(standardLineColorAt(pointColorIndex));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(point);
    switch (kind) {
    case 1:
        // fillRect ignores pen and brush, so the plus gets no black outline; its two bars of 11 x
        // 3 pixels cross at the centre.
        painter.fillRect(cx - kHalf, cy - 1, 2 * kHalf + 1, 3, point);
        painter.fillRect(cx - 1, cy - kHalf, 3, 2 * kHalf + 1, point);
        break;
    case 2:
        painter.drawPolygon(QPolygon({QPoint(cx, cy - kHalf), QPoint(cx + kHalf, cy), QPoint(cx, cy + kHalf),
                                      QPoint(cx - kHalf, cy)}));
        break;
    case 3:
        painter.drawPolygon(QPolygon(
            {QPoint(cx - kHalf, cy - kHalf), QPoint(cx + kHalf, cy - kHalf), QPoint(cx, cy + kHalf)}));
        break;
    case 4:
        painter.drawEllipse(QPoint(cx, cy), kHalf, kHalf);
        break;
    case 5:
        // The 1-pixel pen adds a pixel to 2 * kHalf, so the square spans 11 pixels too.
        painter.drawRect(cx - kHalf, cy - kHalf, 2 * kHalf, 2 * kHalf);
        break;
    case 6:
        painter.drawPolygon(QPolygon(
            {QPoint(cx, cy - kHalf), QPoint(cx + kHalf, cy + kHalf), QPoint(cx - kHalf, cy + kHalf)}));
        break;
    default:
        break;
    }
    painter.restore();
}

} // namespace lamivex
