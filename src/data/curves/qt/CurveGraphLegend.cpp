/*
 * Measures and paints a legend with one text row for each active line of a graph model.
 * graphLegendSize() and drawGraphLegend() share the same fixed margins, so a change of one needs
 * the matching change in the other. The widget uses both and is told by the model when to measure
 * and paint again.
 */
#include "data/curves/qt/CurveGraphLegend.h"

#include "data/curves/qt/LineStylePens.h"

#include <QPainter>

#include <algorithm>

namespace lamivex {

namespace {

// Draws one marker centred on c, with the sizes halved to reach from the centre to the edges.
// Kinds without a case of their own become an ellipse.
void drawMarker(QPainter& p, const QPointF& c, const TQVPointAttribute& a)
{
    const double w = a.getHSize() / 2.0, h = a.getVSize() / 2.0;
    p.setPen(QPen(toQColor(a.getBorderColor()), a.getBorderWidth()));
    p.setBrush(toQColor(a.getColor()));
    switch (a.getKind()) {
    case TQVPointKind::QVPK_CROSS:
        p.drawLine(QPointF(c.x() - w, c.y() - h), QPointF(c.x() + w, c.y() + h));
        p.drawLine(QPointF(c.x() - w, c.y() + h), QPointF(c.x() + w, c.y() - h));
        break;
    case TQVPointKind::QVPK_DIAMOND: {
        const QPointF pts[] = {
            {c.x(), c.y() - h}, {c.x() + w, c.y()}, {c.x(), c.y() + h}, {c.x() - w, c.y()}};
        p.drawPolygon(pts, 4);
        break;
    }
    case TQVPointKind::QVPK_RECTANGLE:
        p.drawRect(QRectF(c.x() - w, c.y() - h, 2 * w, 2 * h));
        break;
    case TQVPointKind::QVPK_TRIANGLE:
    case TQVPointKind::QVPK_DOWNTRIANGLE: {
        // The sign flips the triangle, since y grows downwards. With c.y() = 20 and h = 4 the
        // upright tip lies at 16 and its base at 24; with -1 the two change places.
        const double s = a.getKind() == TQVPointKind::QVPK_TRIANGLE ? 1 : -1;
        const QPointF pts[] = {
            {c.x(), c.y() - s * h}, {c.x() + w, c.y() + s * h}, {c.x() - w, c.y() + s * h}};
        p.drawPolygon(pts, 3);
        break;
    }
    default:
        p.drawEllipse(c, w, h);
    }
}

} // namespace

QSize graphLegendSize(const TLineGraphModel& aModel, const QFontMetrics& aMetrics)
{
    int shown = 0, width = 0;
    for (int i = 0; i < aModel.getLineCount(); ++i)
        if (aModel.line(i).active) {
            ++shown;
            width = std::max(width, aMetrics.horizontalAdvance(QString::fromStdString(aModel.line(i).name)));
        }
    if (shown == 0)
        return {0, 0};
    // Text starts 30 pixels from the left, which leaves 6 on the right; 3 pixels lie above and
    // below the rows. Two active lines with a widest name of 80 and a font height of 16 give 116 x
    // 38.
    return {width + 36, shown * aMetrics.height() + 6};
}

// Measures with the painter's current font, so the caller sets the font first. Without active
// lines nothing is drawn, not even the frame.
void drawGraphLegend(QPainter& p, const TLineGraphModel& aModel, const QPoint& aTopLeft, bool aFrame)
{
    const QFontMetrics fm(p.font());
    const QSize size = graphLegendSize(aModel, fm);
    if (size.height() == 0)
        return;
    const QRect box(aTopLeft, size);
    if (aFrame) {
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(box);
    }
    const int lh = fm.height();
    int y = box.top() + 3;
    for (int i = 0; i < aModel.getLineCount(); ++i) {
        const TLineGraphLine& l = aModel.line(i);
        if (!l.active)
            continue;
        p.setPen(QPen(toQColor(l.color), 2, toQtPenStyle(l.style)));
        p.drawLine(box.left() + 4, y + lh / 2, box.left() + 24, y + lh / 2);
        // The marker sits at 14, the middle of the line sample from 4 to 24.
        if (l.point.getVisibility())
            drawMarker(p, QPointF(box.left() + 14, y + lh / 2.0), l.point);
        p.setPen(Qt::black);
        p.drawText(QRect(box.left() + 30, y, size.width() - 30, lh), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(l.name));
        y += lh;
    }
}

TLineGraphLegend::TLineGraphLegend(std::shared_ptr<TLineGraphModel> aModel, QWidget* aParent)
    : QWidget(aParent), fModel(std::move(aModel))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fModel->setChangedProc(this, [this] {
        // A changed name or activity can alter the size hint, so the layout is told as well as the
        // painting.
        updateGeometry();
        update();
    });
}

TLineGraphLegend::~TLineGraphLegend()
{
    // The model is shared and may live on, so the procedure registered under this widget is
    // removed.
    fModel->setChangedProc(this, {});
}

QSize TLineGraphLegend::sizeHint() const
{
    const QSize s = graphLegendSize(*fModel, fontMetrics());
    // The lower limits keep room for one text row even when no line is active.
    return {std::max(s.width(), 120), std::max(s.height(), fontMetrics().height())};
}

void TLineGraphLegend::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawGraphLegend(p, *fModel, QPoint(0, 0), false);
}

} // namespace lamivex
