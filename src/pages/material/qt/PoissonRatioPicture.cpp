#include "pages/material/qt/PoissonRatioPicture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace lamivex {

namespace {

// The letter nu as two strokes meeting at the baseline, drawn into a 12 x 20 box.
void drawNu(QPainter& aPainter)
{
    aPainter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0, 0, 0), 1.6);
    pen.setCapStyle(Qt::RoundCap);
    aPainter.setPen(pen);
    QPainterPath path;
    path.moveTo(1.5, 7);
    path.lineTo(3, 7);
    path.lineTo(6, 16);
    path.cubicTo(9, 13, 11, 10, 10, 7);
    aPainter.drawPath(path);
}

} // namespace

TPoissonRatioPicture::TPoissonRatioPicture(QWidget* aParent) : QWidget(aParent)
{
    setFixedSize(kWidth, kHeight);
    setToolTip("Poisson's ratio");
}

QImage TPoissonRatioPicture::picture()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawNu(painter);
    return image;
}

void TPoissonRatioPicture::draw(QPainter& aPainter, const QPoint& aTopLeft)
{
    aPainter.translate(aTopLeft);
    drawNu(aPainter);
    aPainter.translate(-aTopLeft);
}

void TPoissonRatioPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawNu(painter);
}

} // namespace lamivex
