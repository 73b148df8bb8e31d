#include "views/graphs/qt/PointStamps.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

bool plainColour(const QBrush& b)
{
    return b.style() == Qt::NoBrush || (b.style() == Qt::SolidPattern && b.transform().isIdentity());
}

// Beyond this a mark lies outside any picture we draw on.
constexpr double kFarAway = 1e7;

} // namespace

TPointStamps::Set& TPointStamps::setFor(const Key& aKey)
{
    for (auto& s : fSets)
        if (s.key == aKey)
            return s;
    if (fSets.size() >= kMaxSets)
        fSets.clear();
    Set s;
    s.key = aKey;
    const double pen = aKey.pen.style() == Qt::NoPen ? 0 : std::max(1.0, aKey.pen.widthF());
    s.radius = static_cast<int>(std::ceil(aKey.size / 2 + pen)) + 2;
    s.pictures.resize(static_cast<std::size_t>(kPhases * kPhases));
    fSets.push_back(std::move(s));
    return fSets.back();
}

const TPointStamps::Picture& TPointStamps::picture(Set& aSet, const QCPScatterStyle& aStyle, int aPhaseX,
                                                   int aPhaseY)
{
    Picture& pic = aSet.pictures[static_cast<std::size_t>(aPhaseY * kPhases + aPhaseX)];
    if (pic.drawn)
        return pic;
    pic.drawn = true;
    const int side = 2 * aSet.radius + 2;
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QCPPainter p(&img);
        p.setModes(QCPPainter::PainterModes(aSet.key.modes));
        p.setAntialiasing(aSet.key.antialiased);
        p.setPen(aSet.key.pen);
        p.setBrush(aSet.key.brush);
        const QTransform t = p.deviceTransform();
        aStyle.drawShape(&p, aSet.radius + static_cast<double>(aPhaseX) / kPhases - t.dx(),
                         aSet.radius + static_cast<double>(aPhaseY) / kPhases - t.dy());
    }
    // Only the drawn pixels are copied per point.
    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < side; ++x)
            if (qAlpha(row[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right >= left) {
        pic.image = img.copy(left, top, right - left + 1, bottom - top + 1);
        pic.offset = QPoint(left - aSet.radius, top - aSet.radius);
    }
    return pic;
}

bool TPointStamps::draw(QCPPainter* aPainter, const QVector<QPointF>& aPoints, const QCPScatterStyle& aStyle)
{
    if (!fEnabled || !aPainter || !aPainter->paintEngine() ||
        aPainter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    if (aPainter->modes().testFlag(QCPPainter::pmVectorized) || aPainter->opacity() != 1.0 ||
        aPainter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = aPainter->deviceTransform();
    if (t.type() > QTransform::TxTranslate)
        return false;
    const auto shape = aStyle.shape();
    // Shapes with an area only: the kit's thin antialiased strokes (crosses,
    // stars) jump by a pixel with their position, so copies would not match.
    switch (shape) {
    case QCPScatterStyle::ssCircle:
    case QCPScatterStyle::ssDisc:
    case QCPScatterStyle::ssSquare:
    case QCPScatterStyle::ssDiamond:
    case QCPScatterStyle::ssTriangle:
    case QCPScatterStyle::ssTriangleInverted:
        break;
    default:
        return false;
    }
    const QPen pen = aPainter->pen();
    const QBrush brush = aPainter->brush();
    if ((pen.style() != Qt::NoPen && !plainColour(pen.brush())) || !plainColour(brush) ||
        !(aStyle.size() > 0 && aStyle.size() < 200))
        return false;

    Set& set = setFor(Key{static_cast<int>(shape), aStyle.size(), pen, brush, aPainter->antialiasing(),
                          static_cast<int>(aPainter->modes())});
    // In device pixels (the painter shifts by half a pixel while it
    // antialiases).
    const double dx = t.dx(), dy = t.dy();
    for (const QPointF& pt : aPoints) {
        const double x = pt.x() + dx, y = pt.y() + dy;
        if (!(std::fabs(x) < kFarAway && std::fabs(y) < kFarAway))
            continue;
        int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        int qx = static_cast<int>(std::lround((x - ix) * kPhases));
        int qy = static_cast<int>(std::lround((y - iy) * kPhases));
        if (qx == kPhases) {
            qx = 0;
            ++ix;
        }
        if (qy == kPhases) {
            qy = 0;
            ++iy;
        }
        const Picture& pic = picture(set, aStyle, qx, qy);
        if (!pic.image.isNull())
            aPainter->drawImage(QPointF(ix + pic.offset.x() - dx, iy + pic.offset.y() - dy), pic.image);
    }
    return true;
}

void TStampedGraph::drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& scatters,
                                    const QCPScatterStyle& style) const
{
    applyScattersAntialiasingHint(painter);
    style.applyTo(painter, mPen);
    if (!fStamps.draw(painter, scatters, style))
        QCPGraph::drawScatterPlot(painter, scatters, style);
}

void TStampedCurve::drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& points,
                                    const QCPScatterStyle& style) const
{
    applyScattersAntialiasingHint(painter);
    style.applyTo(painter, mPen);
    if (!fStamps.draw(painter, points, style))
        QCPCurve::drawScatterPlot(painter, points, style);
}

} // namespace lamivex
