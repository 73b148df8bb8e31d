#include "views/graphs/qt/PointStamps.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace lamivex {
namespace {

// A load-depth loop of n points: loading, a hold and unloading, with noise,
// so that x runs forth and back and many points share a pixel column.
QVector<QCPCurveData> loop(int n)
{
    QVector<QCPCurveData> data(n);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;
        const double up = t < 0.5 ? 2 * t : 2 - 2 * t;
        const double noise = 0.002 * std::sin(i * 0.37) + 0.001 * std::cos(i * 1.91);
        data[i] = QCPCurveData(i, 200 * std::sqrt(up) + noise * 50, 10 * up * up + noise);
    }
    return data;
}

// The curve drawn alone into a picture of the plot's size (scaled by
// aScale), by the kit's own curve or by ours.
QImage drawn(bool aThinned, const QVector<QCPCurveData>& aData, double aScale = 1.0, bool aZoom = false)
{
    QCustomPlot plot;
    plot.resize(420, 300);
    TPointStamps stamps;
    QCPCurve* c =
        aThinned ? new TStampedCurve(plot.xAxis, plot.yAxis, stamps) : new QCPCurve(plot.xAxis, plot.yAxis);
    c->setAntialiased(false);
    c->setPen(QPen(Qt::blue));
    c->data()->set(aData, true);
    plot.rescaleAxes();
    if (aZoom) {
        plot.xAxis->setRange(150, 170);
        plot.yAxis->setRange(3, 6);
    }
    return plot.toPixmap(420, 300, aScale).toImage().convertToFormat(QImage::Format_RGB32);
}

struct Difference {
    int linePixels = 0; // of the kit's picture
    int differing = 0;
    int apart = 0; // differing pixels with no line pixel of the other picture next to them
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size()) {
        d.apart = 1;
        return d;
    }
    const QRgb line = QColor(Qt::blue).rgb();
    const auto nearLine = [&](const QImage& img, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (img.valid(x + dx, y + dy) && img.pixel(x + dx, y + dy) == line)
                    return true;
        return false;
    };
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            d.linePixels += a.pixel(x, y) == line;
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            ++d.differing;
            const bool inA = a.pixel(x, y) == line;
            d.apart += !(inA ? nearLine(b, x, y) : nearLine(a, x, y));
        }
    return d;
}

// The thinned line makes the kit's own picture, in the plot, at export
// scale and zoomed in (where most points lie beyond the axes): the few
// pixels that differ (where the kit's stroker rounds a steep segment into
// the next column) lie on the line.
TEST(LineThinning, TheLongLinesPictureIsTheKitsOwn)
{
    const QVector<QCPCurveData> data = loop(200000);
    struct Case {
        double scale;
        bool zoom;
    };
    for (const Case c : {Case{1.0, false}, Case{2.5, false}, Case{1.0, true}}) {
        const QImage own = drawn(false, data, c.scale, c.zoom);
        const QImage thinned = drawn(true, data, c.scale, c.zoom);
        const Difference d = compare(own, thinned);
        EXPECT_GT(d.linePixels, 300) << c.scale << " " << c.zoom;
        EXPECT_LE(d.differing * 20, d.linePixels) << c.scale << " " << c.zoom;
        EXPECT_EQ(d.apart, 0) << c.scale << " " << c.zoom;
    }
}

// One plot drawn again after each change shows what a fresh plot shows: the
// thinned points kept from the last drawing are not shown stale.
TEST(LineThinning, EachRedrawAfterAChangeShowsTheChangedLine)
{
    const QVector<QCPCurveData> first = loop(100000);
    QVector<QCPCurveData> second = first;
    for (QCPCurveData& d : second)
        d.value *= 0.5;
    QCustomPlot plot;
    plot.resize(420, 300);
    TPointStamps stamps;
    auto* c = new TStampedCurve(plot.xAxis, plot.yAxis, stamps);
    c->setAntialiased(false);
    c->setPen(QPen(Qt::blue));
    const auto picture = [&] {
        return plot.toPixmap(420, 300).toImage().convertToFormat(QImage::Format_RGB32);
    };
    c->data()->set(first, true);
    plot.rescaleAxes();
    const QImage a = picture();
    EXPECT_EQ(picture(), a);      // the same drawing again
    c->data()->set(second, true); // same count, new values
    const QImage b = picture();
    EXPECT_NE(b, a);
    plot.yAxis->setRange(0, 5); // another range
    const QImage zoomed = picture();
    EXPECT_NE(zoomed, b);
    plot.resize(300, 300); // another size
    EXPECT_EQ(plot.toPixmap(300, 300).size(), QSize(300, 300));
    struct Step {
        const QVector<QCPCurveData>* data;
        bool rescale;
    };
    // Each picture of the kept plot equals that of a fresh plot in the same state.
    for (const Step& s : {Step{&first, true}, Step{&second, true}, Step{&second, false}}) {
        c->data()->set(*s.data, true);
        if (s.rescale)
            plot.rescaleAxes();
        else
            plot.yAxis->setRange(0, 5);
        const QImage kept = plot.toPixmap(300, 300).toImage().convertToFormat(QImage::Format_RGB32);
        QCustomPlot fresh;
        fresh.resize(300, 300);
        auto* f = new TStampedCurve(fresh.xAxis, fresh.yAxis, stamps);
        f->setAntialiased(false);
        f->setPen(QPen(Qt::blue));
        f->data()->set(*s.data, true);
        fresh.xAxis->setRange(plot.xAxis->range());
        fresh.yAxis->setRange(plot.yAxis->range());
        EXPECT_EQ(kept, fresh.toPixmap(300, 300).toImage().convertToFormat(QImage::Format_RGB32))
            << s.rescale;
    }
}

TEST(LineThinning, KeepsEachColumnsFirstExtremesAndLastInOrderAndTheGaps)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Column 0: 0.1..0.4 (y 5, 9, 1, 4), column 1: 1.2 (y 7), a gap, column 1 again.
    const QVector<QPointF> in = {{0.1, 5}, {0.2, 9},   {0.3, 1}, {0.4, 4},
                                 {1.2, 7}, {nan, nan}, {1.3, 2}, {1.4, 3}};
    QVector<QPointF> out;
    thinLineToPixelColumns(in, 1.0, -0.5, out); // columns of width 1 from 0
    const QVector<QPointF> expected = {{0.1, 5}, {0.2, 9},   {0.3, 1}, {0.4, 4},
                                       {1.2, 7}, {nan, nan}, {1.3, 2}, {1.4, 3}};
    ASSERT_EQ(out.size(), expected.size());
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (std::isnan(expected[i].x())) {
            EXPECT_TRUE(std::isnan(out[i].x())) << i;
            continue;
        }
        EXPECT_EQ(out[i], expected[i]) << i;
    }
    // Many points in one column: four stay, extremes in their order.
    QVector<QPointF> dense;
    for (int i = 0; i < 1000; ++i)
        dense.push_back(
            {3.0 + i * 1e-4, std::sin(i * 0.1) + (i == 700 ? 5.0 : 0.0) - (i == 200 ? 5.0 : 0.0)});
    thinLineToPixelColumns(dense, 1.0, 0.0, out);
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(out[0], dense[0]);
    EXPECT_EQ(out[1], dense[200]);
    EXPECT_EQ(out[2], dense[700]);
    EXPECT_EQ(out[3], dense[999]);
    // At export scale 4 the same points span four columns.
    thinLineToPixelColumns(dense, 40.0, 0.0, out);
    EXPECT_GT(out.size(), 4);
}

} // namespace
} // namespace lamivex
