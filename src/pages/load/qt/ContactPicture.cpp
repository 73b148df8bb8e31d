#include "pages/load/qt/ContactPicture.h"

#include "views/fieldplot/qt/DeformedBodyPainter.h"

#include <QPainter>
#include <QPolygon>

namespace lamivex {
namespace {

QPolygon outlinePolygon(const std::vector<int>& aRows)
{
    QPolygon p;
    p.reserve(static_cast<int>(aRows.size()));
    for (std::size_t k = 0; k < aRows.size(); ++k)
        p << QPoint(static_cast<int>(k), aRows[k]);
    return p;
}

} // namespace

void paintContactPicture(QImage& aImage, const TContactOutline& aOutline)
{
    if (aImage.isNull())
        return;
    if (aImage.format() != QImage::Format_RGB32)
        aImage = aImage.convertToFormat(QImage::Format_RGB32);
    aImage.fill(Qt::white);
    const int w = aImage.width();
    const int h = aImage.height();
    const QRect box = aImage.rect();
    const auto drawLine = [&](const std::vector<int>& rows) {
        if (rows.size() < 2)
            return;
        QPainter painter(&aImage);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPolyline(outlinePolygon(rows));
    };
    drawLine(aOutline.upperRows);
    boundedFloodFill(aImage, QPoint(w / 2, 1), kUpperSurfaceColor, qRgb(0, 0, 0), box);
    drawLine(aOutline.lowerRows);
    boundedFloodFill(aImage, QPoint(w / 2, h - 2), kLowerSurfaceColor, qRgb(0, 0, 0), box);
}

} // namespace lamivex
