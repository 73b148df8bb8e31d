/*
 * Paints a line graph model into a widget or an image and turns mouse presses back into axis
 * values. One const routine lays out and draws the graph for both targets; the paint event alone
 * stores the plot rectangle it answers, and the press handler runs the mapping backwards from that
 * rectangle. Both widgets share the model and register a change callback under their own address,
 * which their destructors clear. Legend size and legend drawing are free functions, so the legend
 * can lie inside the graph or fill a widget of its own.
 */
#include "data/curves/qt/LineGraphPlaceholder.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace lamivex {

// The lowest byte is red: 0x00FF8000 gives red 0, green 128 and blue 255.
QColor toQColor(TQVColor aColor)
{
    return QColor(aColor & 0xFF, (aColor >> 8) & 0xFF, (aColor >> 16) & 0xFF);
}

namespace {

Qt::PenStyle penStyle(TQVLineStyle s)
{
    switch (s) {
    case TQVLineStyle::QVLS_CLEAR:
        return Qt::NoPen;
    case TQVLineStyle::QVLS_DASH:
        return Qt::DashLine;
    case TQVLineStyle::QVLS_DASH_DOT:
        return Qt::DashDotLine;
    case TQVLineStyle::QVLS_DASH_DOT_DOT:
        return Qt::DashDotDotLine;
    case TQVLineStyle::QVLS_DOT:
        return Qt::DotLine;
    // Inside-frame lands here with solid, as Qt has no pen style for it.
    default:
        return Qt::SolidLine;
    }
}

void drawMarker(QPainter& p, const QPointF& c, const TQVPointAttribute& a)
{
    // Half sizes, as every shape is built around its centre: a width of 8 reaches 4 to each side
    // of c.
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
        // Widget y grows downwards, so s = 1 puts the tip above the centre and s = -1 mirrors the
        // same three points to put it below.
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

// An empty or one-valued range made one unit wide.
TGraphRange widen(TGraphRange r)
{
    // A range of 5 to 5 becomes 4.5 to 5.5, which keeps the mappings from dividing by a zero span.
    if (!(r.max > r.min)) {
        r.min -= 0.5;
        r.max += 0.5;
    }
    return r;
}

QString number(double v)
{
    // Four significant digits, with an exponent where that is shorter: 1234.56 reads 1235 and
    // 0.00001234 reads 1.234e-05.
    return QString::number(v, 'g', 4);
}

} // namespace

TLineGraphPlaceholder::TLineGraphPlaceholder(std::shared_ptr<TLineGraphModel> aModel, QWidget* aParent)
    : QWidget(aParent), fModel(std::move(aModel))
{
    // Uses fModel because aModel has been moved from. update() only schedules a repaint, so
    // several model changes in a row can end in one paint event.
    fModel->setChangedProc(this, [this] { update(); });
    setMinimumSize(200, 120);
}

TLineGraphPlaceholder::~TLineGraphPlaceholder()
{
    // Other owners can keep the model alive longer than this widget, and the callback holds a bare
    // this.
    fModel->setChangedProc(this, {});
}

// Leaves fPlot alone, so presses keep matching the graph on the screen and not the image. Sizes
// below 1 are raised to 1.
QImage TLineGraphPlaceholder::renderImage(int aWidth, int aHeight) const
{
    QImage image(std::max(1, aWidth), std::max(1, aHeight), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // A painter on an image does not pick up the widget's font by itself, and the margins are
    // computed from the font.
    p.setFont(font());
    paintGraph(p, image.rect());
    return image;
}

void TLineGraphPlaceholder::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // An empty rectangle, answered when there is no room for a plot, makes mousePressEvent ignore
    // presses.
    fPlot = paintGraph(p, rect());
}

void TLineGraphPlaceholder::mousePressEvent(QMouseEvent* aEvent)
{
    QWidget::mousePressEvent(aEvent);
    if (!fMouseDown || !fPlot.contains(aEvent->position().toPoint()) || fPlot.width() <= 0 ||
        fPlot.height() <= 0)
        return;
    // Must widen exactly as paintGraph does, or a press on a one-valued axis would give a value
    // that differs from the drawing.
    const TGraphRange xr = widen(fModel->getAxisRange(TGraphAxis::bottom));
    const TGraphRange yr = widen(fModel->getAxisRange(TGraphAxis::left));
    const double tx = (aEvent->position().x() - fPlot.left()) / fPlot.width();
    // Measured upwards from the bottom edge: with the bottom at 300, a height of 200 and a left
    // axis of 0 to 10, a press at y 250 gives 0.25 and so 2.5.
    const double ty = (fPlot.bottom() - aEvent->position().y()) / fPlot.height();
    fMouseDown(xr.min + tx * (xr.max - xr.min), yr.min + ty * (yr.max - yr.min));
}

QRect TLineGraphPlaceholder::paintGraph(QPainter& p, const QRect& aArea) const
{
    const TLineGraphModel& m = *fModel;
    p.fillRect(aArea, toQColor(m.getBackgroundColor()));
    const QFontMetrics fm(p.font());
    const int lh = fm.height();
    // Room for the turned caption and for a long number beside the frame; the sample text stands
    // for the widest expected value.
    const int left = aArea.left() + 2 * lh + fm.horizontalAdvance("-0.0000");
    const int right =
        aArea.right() - (m.isRightAxisEnabled() ? 2 * lh + fm.horizontalAdvance("-0.0000") : lh);
    const int top = aArea.top() + lh;
    // Two text rows go below the frame, the end values and then the caption.
    const int bottom = aArea.bottom() - 2 * lh - 4;
    if (right - left < 10 || bottom - top < 10)
        return {};
    const QRect plot(QPoint(left, top), QPoint(right, bottom));
    p.setRenderHint(QPainter::Antialiasing, true);

    const TGraphRange xr = widen(m.getAxisRange(TGraphAxis::bottom));
    const TGraphRange lr = widen(m.getAxisRange(TGraphAxis::left));
    const TGraphRange rr = widen(m.getAxisRange(TGraphAxis::right));
    const auto mapX = [&](double x) { return plot.left() + (x - xr.min) / (xr.max - xr.min) * plot.width(); };
    // Only lines on the right axis can be inverted: in a range of 0 to 100 the value 25 gives t =
    // 0.25, which turns to 0.75, so larger values lie lower. The press handler needs no such case
    // because it answers left axis values.
    const auto mapY = [&](double y, bool rightAxis) {
        const TGraphRange& r = rightAxis ? rr : lr;
        double t = (y - r.min) / (r.max - r.min);
        if (rightAxis && m.isRightAxisInverted())
            t = 1 - t;
        return plot.bottom() - t * plot.height();
    };

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    p.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width() / 2, lh), Qt::AlignLeft, number(xr.min));
    p.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), lh), Qt::AlignRight, number(xr.max));
    p.drawText(QRect(plot.left(), plot.bottom() + lh + 2, plot.width(), lh), Qt::AlignHCenter,
               QString::fromStdString(m.getAxisCaption(TGraphAxis::bottom)));
    p.drawText(QRect(aArea.left(), plot.top(), plot.left() - aArea.left() - 3, lh), Qt::AlignRight,
               number(lr.max));
    p.drawText(QRect(aArea.left(), plot.bottom() - lh, plot.left() - aArea.left() - 3, lh), Qt::AlignRight,
               number(lr.min));
    // After the turn by -90 degrees the text runs upwards and its box lies just left of x, so x is
    // the right edge of the caption.
    const auto verticalCaption = [&](const QString& text, int x) {
        p.save();
        p.translate(x, plot.center().y());
        p.rotate(-90);
        p.drawText(QRect(-plot.height() / 2, -lh, plot.height(), lh), Qt::AlignHCenter, text);
        p.restore();
    };
    verticalCaption(QString::fromStdString(m.getAxisCaption(TGraphAxis::left)), aArea.left() + lh + 2);
    if (m.isRightAxisEnabled()) {
        // The end values swap places with the inversion in mapY; both must change together.
        const bool inv = m.isRightAxisInverted();
        p.drawText(QRect(plot.right() + 3, plot.top(), aArea.right() - plot.right(), lh), Qt::AlignLeft,
                   number(inv ? rr.min : rr.max));
        p.drawText(QRect(plot.right() + 3, plot.bottom() - lh, aArea.right() - plot.right(), lh),
                   Qt::AlignLeft, number(inv ? rr.max : rr.min));
        p.save();
        p.translate(aArea.right() - lh - 2, plot.center().y());
        p.rotate(90);
        p.drawText(QRect(-plot.height() / 2, -lh, plot.height(), lh), Qt::AlignHCenter,
                   QString::fromStdString(m.getAxisCaption(TGraphAxis::right)));
        p.restore();
    }

    p.save();
    // Keeps curves off the frame. The clip ends with the restore after the loop, so it does not
    // cut the legend.
    p.setClipRect(plot.adjusted(1, 1, -1, -1));
    for (int i = 0; i < m.getLineCount(); ++i) {
        const TLineGraphLine& l = m.line(i);
        if (!l.active || l.points.empty())
            continue;
        QPainterPath path;
        bool open = false;
        for (const auto& pt : l.points) {
            // A non-finite point lifts the pen: 1, 2, NaN, 4, 5 is drawn as two separate strokes
            // instead of one bridging the gap.
            if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) {
                open = false;
                continue;
            }
            const QPointF q(mapX(pt.x), mapY(pt.y, l.rightAxis));
            if (open)
                path.lineTo(q);
            else
                path.moveTo(q);
            open = true;
        }
        QPen pen(toQColor(l.color), 1.5, penStyle(l.style));
        p.setPen(pen);
        // Markers of the line before leave their brush set, and drawPath would fill the curve with
        // it.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        if (l.point.getVisibility()) {
            // Thins the markers of long lines: 1000 points give a step of 25 and 40 markers, while
            // up to 79 points are all marked.
            const int step = std::max<int>(1, static_cast<int>(l.points.size()) / 40);
            for (std::size_t k = 0; k < l.points.size(); k += static_cast<std::size_t>(step))
                drawMarker(p, QPointF(mapX(l.points[k].x), mapY(l.points[k].y, l.rightAxis)), l.point);
        }
    }
    p.restore();

    if (fDrawLegend) {
        // Needed before drawing, since a legend at the right is placed by its width. It comes last
        // so that its white box covers the curves.
        const QSize size = graphLegendSize(m, fm);
        if (size.height() > 0)
            drawGraphLegend(
                p, m,
                QPoint(m.isLegendOnUpperLeftCorner() ? plot.left() + 6 : plot.right() - size.width() - 6,
                       plot.top() + 6),
                true);
    }
    return plot;
}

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
    // The 36 is 30 pixels for the line sample before the name and 6 after it; the 6 is 3 above and
    // 3 below. Two active lines, 16 high with a widest name of 50, give 86 by 38.
    return {width + 36, shown * aMetrics.height() + 6};
}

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
        // Inactive lines take no row, in step with the count in graphLegendSize; a change to one
        // needs the other.
        if (!l.active)
            continue;
        p.setPen(QPen(toQColor(l.color), 2, penStyle(l.style)));
        p.drawLine(box.left() + 4, y + lh / 2, box.left() + 24, y + lh / 2);
        if (l.point.getVisibility())
            drawMarker(p, QPointF(box.left() + 14, y + lh / 2.0), l.point);
        // The sample and its marker have changed the pen, so the name needs its own.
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
    // The size hint depends on the active lines and their names, so the layout has to ask again
    // before the repaint.
    fModel->setChangedProc(this, [this] {
        updateGeometry();
        update();
    });
}

TLineGraphLegend::~TLineGraphLegend()
{
    fModel->setChangedProc(this, {});
}

QSize TLineGraphLegend::sizeHint() const
{
    const QSize s = graphLegendSize(*fModel, fontMetrics());
    // With no active line the widget still keeps one text row and a width of 120.
    return {std::max(s.width(), 120), std::max(s.height(), fontMetrics().height())};
}

void TLineGraphLegend::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawGraphLegend(p, *fModel, QPoint(0, 0), false);
}

} // namespace lamivex
