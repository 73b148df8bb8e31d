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

void TColumnThinner::flush()
{
    if (fCount == 0)
        return;
    // first, then the extremes in their order, then last; each once.
    fOut.push_back(fFirst);
    const bool lowFirst = fLowAt <= fHighAt;
    const qsizetype at[2] = {lowFirst ? fLowAt : fHighAt, lowFirst ? fHighAt : fLowAt};
    const QPointF* p[2] = {lowFirst ? &fLow : &fHigh, lowFirst ? &fHigh : &fLow};
    qsizetype previous = 0;
    for (int k = 0; k < 2; ++k)
        if (at[k] != previous) {
            fOut.push_back(*p[k]);
            previous = at[k];
        }
    if (fCount - 1 != previous)
        fOut.push_back(fLast);
    fCount = 0;
}

void TColumnThinner::start(const QPointF& p)
{
    flush();
    if (std::isnan(p.x()) || std::isnan(p.y())) {
        fOut.push_back(p);
        return;
    }
    // The pixel column an aliased line puts the point in, as a range of x.
    const double column = std::floor(p.x() * fScale + fOffset + 0.5);
    const double a = (column - 0.5 - fOffset) / fScale, b = (column + 0.5 - fOffset) / fScale;
    fColumnLo = std::min(a, b);
    fColumnHi = std::max(a, b);
    fFirst = fLow = fHigh = fLast = p;
    fLowAt = fHighAt = 0;
    fCount = 1;
}

void thinLineToPixelColumns(const QVector<QPointF>& aLines, double aScale, double aOffset,
                            QVector<QPointF>& aOut)
{
    TColumnThinner thinner(aScale, aOffset, aOut);
    for (const QPointF& p : aLines)
        thinner.add(p);
    thinner.finish();
}

namespace {

// Below this a line is drawn as it is: the thinning would gain little.
constexpr qsizetype kThinFrom = 4096;

// Raster output where a pixel column is 1 / m11 wide.
bool thinnable(const QCPPainter* aPainter)
{
    const QTransform t = aPainter->transform();
    return !aPainter->modes().testFlag(QCPPainter::pmVectorized) && t.type() <= QTransform::TxScale &&
           std::fabs(t.m11()) > 0;
}

} // namespace

void TStampedCurve::draw(QCPPainter* painter)
{
    QCPAxis* keys = mKeyAxis.data();
    QCPAxis* values = mValueAxis.data();
    const auto& data = *mDataContainer;
    const bool plain = keys && values && data.size() >= kThinFrom && mLineStyle == lsLine &&
                       mScatterStyle.isNone() && mBrush.style() == Qt::NoBrush && !selected() &&
                       mPen.style() != Qt::NoPen && mPen.color().alpha() != 0 &&
                       keys->orientation() == Qt::Horizontal && keys->scaleType() == QCPAxis::stLinear &&
                       values->scaleType() == QCPAxis::stLinear && thinnable(painter);
    if (!plain) {
        QCPCurve::draw(painter);
        return;
    }
    // Linear axes: pixel = a * coordinate + b.
    const double kx0 = keys->coordToPixel(0), ax = keys->coordToPixel(1) - kx0;
    const double vy0 = values->coordToPixel(0), ay = values->coordToPixel(1) - vy0;
    const QCPRange kr = keys->range(), vr = values->range();
    // The painter's hint moves it by half a pixel: the columns are taken after.
    applyDefaultAntialiasingHint(painter);
    const QTransform t = painter->transform();
    // The points are set anew (new storage) on every change of the line, so
    // a replot of the same points on the same axes draws the last thinning.
    const ThinKey key{&*data.constBegin(),
                      data.size(),
                      kx0,
                      ax,
                      vy0,
                      ay,
                      kr.lower,
                      kr.upper,
                      vr.lower,
                      vr.upper,
                      t.m11(),
                      t.dx()};
    if (!(key == fThinKey)) {
        fThinKey = {};
        TColumnThinner thinner(t.m11(), t.dx(), fThinned);
        for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
            const double k = it->key, v = it->value;
            // A point beyond the axes (or a gap) takes the kit's clipped drawing.
            if (!(k >= kr.lower && k <= kr.upper && v >= vr.lower && v <= vr.upper)) {
                QCPCurve::draw(painter);
                return;
            }
            thinner.add(QPointF(ax * k + kx0, ay * v + vy0));
        }
        thinner.finish();
        fThinKey = key;
    }
    painter->setPen(mPen);
    painter->setBrush(Qt::NoBrush);
    QCPCurve::drawCurveLine(painter, fThinned);
}

void TStampedCurve::drawCurveLine(QCPPainter* painter, const QVector<QPointF>& lines) const
{
    if (lines.size() < kThinFrom || !thinnable(painter)) {
        QCPCurve::drawCurveLine(painter, lines);
        return;
    }
    // The painter's hint moves it by half a pixel: the columns are taken after.
    applyDefaultAntialiasingHint(painter);
    const QTransform t = painter->transform();
    fThinKey = {};
    thinLineToPixelColumns(lines, t.m11(), t.dx(), fThinned);
    QCPCurve::drawCurveLine(painter, fThinned);
}

} // namespace lamivex
