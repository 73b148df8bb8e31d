#pragma once
// Point marks drawn from small cached pictures. A mark's pixels depend only
// on its style and on where its centre falls inside a pixel, so each style
// is drawn once per sub-pixel position (to 1/kPhases of a pixel) into a
// picture that is then copied to every point at that position: the same
// picture as drawing each mark, a few hundred times faster for many points.

#include <qcustomplot.h>

#include <QImage>

#include <vector>

namespace lamivex {

class TPointStamps {
public:
    static constexpr int kPhases = 16;

    // Draws the marks of aStyle at aPoints with the painter's pen, brush and
    // antialiasing (as the style applied them). False, with nothing drawn,
    // where copies would not be the same picture: vector output, scaled,
    // rotated or translucent drawing, patterned pens or brushes, shapes of
    // strokes only.
    bool draw(QCPPainter* aPainter, const QVector<QPointF>& aPoints, const QCPScatterStyle& aStyle);

    // Off: draw() always declines (every mark drawn anew).
    void setEnabled(bool aOn) { fEnabled = aOn; }
    bool enabled() const { return fEnabled; }

private:
    struct Key {
        int shape = 0;
        double size = 0;
        QPen pen;
        QBrush brush;
        bool antialiased = false;
        int modes = 0;
        bool operator==(const Key& o) const
        {
            return shape == o.shape && size == o.size && pen == o.pen && brush == o.brush &&
                   antialiased == o.antialiased && modes == o.modes;
        }
    };
    // Cut to its drawn pixels; offset from the centre's pixel.
    struct Picture {
        bool drawn = false;
        QImage image;
        QPoint offset;
    };
    struct Set {
        Key key;
        int radius = 0;
        std::vector<Picture> pictures; // kPhases x kPhases, drawn on first use
    };

    Set& setFor(const Key& aKey);
    const Picture& picture(Set& aSet, const QCPScatterStyle& aStyle, int aPhaseX, int aPhaseY);

    static constexpr std::size_t kMaxSets = 32;
    std::vector<Set> fSets;
    bool fEnabled = true;
};

// The kit's plottables with their marks drawn through a TPointStamps.
class TStampedGraph : public QCPGraph {
public:
    TStampedGraph(QCPAxis* aKeyAxis, QCPAxis* aValueAxis, TPointStamps& aStamps)
        : QCPGraph(aKeyAxis, aValueAxis), fStamps(aStamps)
    {
    }

protected:
    void drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& scatters,
                         const QCPScatterStyle& style) const override;

private:
    TPointStamps& fStamps;
};

class TStampedCurve : public QCPCurve {
public:
    TStampedCurve(QCPAxis* aKeyAxis, QCPAxis* aValueAxis, TPointStamps& aStamps)
        : QCPCurve(aKeyAxis, aValueAxis), fStamps(aStamps)
    {
    }

protected:
    void drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& points,
                         const QCPScatterStyle& style) const override;
    // A long line is thinned to the points that show: in each run of
    // points on one pixel column, its first, lowest, highest and last. A
    // long plain line wholly in view is mapped and thinned in one pass.
    void draw(QCPPainter* painter) override;
    void drawCurveLine(QCPPainter* painter, const QVector<QPointF>& lines) const override;

private:
    // What the thinned points were made of: the points' storage and count,
    // the axes' pixel mapping and ranges, the painter's scale and offset.
    struct ThinKey {
        const void* points = nullptr;
        qsizetype count = 0;
        double kx0 = 0, ax = 0, vy0 = 0, ay = 0, klo = 0, khi = 0, vlo = 0, vhi = 0, m11 = 0, dx = 0;
        bool operator==(const ThinKey&) const = default;
    };
    TPointStamps& fStamps;
    mutable QVector<QPointF> fThinned;
    mutable ThinKey fThinKey;
};

// The points of a line that show on the raster where x lands at
// x * aScale + aOffset: of each run of consecutive points within one pixel
// column, the first, the lowest, the highest and the last, in their order.
// A NaN point ends a run and stays, as the gap it makes.
class TColumnThinner {
public:
    TColumnThinner(double aScale, double aOffset, QVector<QPointF>& aOut)
        : fScale(aScale), fOffset(aOffset), fOut(aOut)
    {
        fOut.clear();
    }
    void add(const QPointF& p)
    {
        // Within the run's column (NaN is not) only the extremes change; a
        // point on a column's edge starts a run of its own, which draws the same.
        if (fCount > 0 && p.x() > fColumnLo && p.x() < fColumnHi && p.y() == p.y()) {
            if (p.y() < fLow.y()) {
                fLow = p;
                fLowAt = fCount;
            }
            if (p.y() > fHigh.y()) {
                fHigh = p;
                fHighAt = fCount;
            }
            fLast = p;
            ++fCount;
            return;
        }
        start(p);
    }
    void finish() { flush(); }

private:
    void start(const QPointF& p);
    void flush();

    double fScale, fOffset;
    QVector<QPointF>& fOut;
    QPointF fFirst, fLow, fHigh, fLast;
    qsizetype fLowAt = 0, fHighAt = 0, fCount = 0;
    double fColumnLo = 0, fColumnHi = 0; // open range of x in the run's column
};

void thinLineToPixelColumns(const QVector<QPointF>& aLines, double aScale, double aOffset,
                            QVector<QPointF>& aOut);

} // namespace lamivex
