/*
 * Paints the field plot into 32-bit pictures without needing a window. composeFieldPlot does the
 * main work for both public render functions: it takes the part rectangles from fieldPlotGeometry,
 * puts the raster into the plot area, draws each axis into an image of its own and copies it in,
 * and ends with the colour strip and its labels. Since the layout depends on the picture size
 * alone, plotAreaOf and renderFieldPlotAround find the same plot area in a picture as long as its
 * size stays the same. The raster goes straight into the picture's pixels, so that step has to
 * come before a painter is opened on it.
 */
#include "views/fieldplot/qt/FieldPlotPainter.h"

#include "views/common/ColorBarLayout.h"

#include "views/common/qt/QtColors.h"
#include "views/fieldplot/PlotTypes.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace lamivex {

// Rows are reached through scanLine because QImage pads them to four bytes: a raster 5 cells wide
// has 15 bytes of colour but 16 bytes per row.
QImage rasterToImage(const TRaster& r)
{
    QImage image(r.width, r.height, QImage::Format_BGR888);
    for (int y = 0; y < r.height; ++y) {
        uchar* line = image.scanLine(y);
        const TColor* src = r.pixels.data() + static_cast<std::size_t>(y) * r.width;
        for (int x = 0; x < r.width; ++x) {
            const TColor c = src[x];
            line[3 * x] = static_cast<uchar>(blueOf(c));
            line[3 * x + 1] = static_cast<uchar>(greenOf(c));
            line[3 * x + 2] = static_cast<uchar>(redOf(c));
        }
    }
    return image;
}

// Picks a source cell for each target pixel by fixed-point steps. For 4 cells over 8 pixels the
// step is 32768, and starting at 16384 the columns become 0, 0, 1, 1, 2, 2, 3, 3. The column table
// is worked out once and serves each row.
bool stretchRaster(QImage& aPicture, QRect aTarget, const TRaster& r)
{
    const int w = aTarget.width(), h = aTarget.height();
    // Past these tests the target is at least one pixel wide and high, so the divisions below have
    // no zero divisor, and the row copies stay inside the picture.
    if (aPicture.format() != QImage::Format_RGB32 || r.width < 1 || r.height < 1 || r.width > w ||
        r.height > h || !aPicture.rect().contains(aTarget) ||
        r.pixels.size() < static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height))
        return false;
    // Source positions in 16.16 steps from half a step in, as the painter
    // scales a picture up.
    const auto ix = static_cast<std::uint32_t>(65536 / (w / static_cast<double>(r.width)));
    const auto iy = static_cast<std::uint32_t>(65536 / (h / static_cast<double>(r.height)));
    std::vector<int> column(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        column[static_cast<std::size_t>(x)] =
            std::min(static_cast<int>((ix / 2 + ix * static_cast<std::uint32_t>(x)) >> 16), r.width - 1);
    std::vector<QRgb> line(static_cast<std::size_t>(w));
    int lineRow = -1;
    for (int y = 0; y < h; ++y) {
        const int sy =
            std::min(static_cast<int>((iy / 2 + iy * static_cast<std::uint32_t>(y)) >> 16), r.height - 1);
        // Neighbouring target rows often fall on the same source row; the converted line is then
        // copied again instead of being rebuilt. The start value -1 matches no row, so the first
        // pass converts.
        if (sy != lineRow) {
            const TColor* src =
                r.pixels.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(r.width);
            for (int x = 0; x < w; ++x) {
                const TColor c = src[column[static_cast<std::size_t>(x)]];
                line[static_cast<std::size_t>(x)] = qRgb(redOf(c), greenOf(c), blueOf(c));
            }
            lineRow = sy;
        }
        std::memcpy(reinterpret_cast<QRgb*>(aPicture.scanLine(aTarget.top() + y)) + aTarget.left(),
                    line.data(), static_cast<std::size_t>(w) * sizeof(QRgb));
    }
    return true;
}

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

QPen axisPen(const TAxisStyle& st, int width)
{
    QPen pen(st.exportMode ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
    pen.setWidth(width);
    return pen;
}

QFont scaledFont(const TAxisStyle& st)
{
    QFont f = st.font;
    // A font set in pixels reports a point size of -1; 8 points are assumed then.
    const double size = st.font.pointSizeF() > 0 ? st.font.pointSizeF() : 8;
    // Export adds 8 points before scaling: 8 points at sf 1.5 give (8 + 8) * 1.5 = 24. The lower
    // limit is there because Qt refuses a point size of zero.
    f.setPointSize(std::max(1, roundHalfEven((size + (st.exportMode ? 8 : 0)) * st.sf)));
    return f;
}

// Tick labels of both axes: the scaled font, shrunk while "-999" is wider
// than 30 pixels (scaled), so that depth and lateral labels match.
QFont tickLabelFont(const TAxisStyle& st)
{
    QFont font = scaledFont(st);
    // Both axes measure against sx, even though the left one runs vertically, which is what gives
    // them the same size. Stopping at 1 point ends the loop when the text can't get narrow enough.
    while (font.pointSize() > 1 && QFontMetrics(font).horizontalAdvance("-999") > 30 * st.sx)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

} // namespace

void drawBottomAxis(QImage& img, const TAxisLayout& layout, const TAxisStyle& st)
{
    QPainter p(&img);
    const QRect r = img.rect();
    p.fillRect(r, st.background);
    p.setPen(axisPen(st, 2));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.setPen(axisPen(st, std::max(1, roundHalfEven(st.sx))));
    const QFont font = tickLabelFont(st);
    p.setFont(font);
    const QFontMetrics fm(font);
    // The 10 taken off is not scaled. At scale 1 a tick is 20 - 10 = 10 pixels long on screen and
    // 13 - 10 = 3 in export mode.
    const int length = roundHalfEven((st.exportMode ? 13 : 20) * st.sy) - 10;
    for (const TAxisTick& t : layout.ticks) {
        p.drawLine(t.pos, r.top(), t.pos, r.top() + length);
        const QString label = qs(t.label);
        const int w = fm.horizontalAdvance(label);
        // Centred on its tick, but never cut at the image's ends.
        const int left = std::clamp(t.pos - w / 2, 0, std::max(0, r.width() - w));
        // drawText takes the baseline, not the top, hence the added ascent.
        p.drawText(QPoint(left, r.top() + length + fm.ascent()), label);
    }
}

void drawLeftAxis(QImage& img, const TAxisLayout& layout, const TAxisStyle& st)
{
    QPainter p(&img);
    const QRect r = img.rect();
    p.fillRect(r, st.background);
    p.setPen(axisPen(st, 2));
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(axisPen(st, std::max(1, roundHalfEven(st.sx))));
    const QFont font = tickLabelFont(st);
    p.setFont(font);
    const QFontMetrics fm(font);
    // In an image 40 pixels wide at scale 1 the right edge is column 39 and the ticks end at 39 +
    // 10 - 20 = 29. Labels are placed to finish just before that column.
    const int end = roundHalfEven(r.right() + 10 - (st.exportMode ? 13 : 20) * st.sx);
    for (const TAxisTick& t : layout.ticks) {
        p.drawLine(r.right(), t.pos, end, t.pos);
        if (!t.labelShown)
            continue;
        const QString label = qs(t.label);
        const int w = fm.horizontalAdvance(label);
        // Centred on its tick, but never cut at the image's top.
        const int top = std::max(0, t.pos - fm.height() / 2);
        p.drawText(QPoint(end - w - 1, top + fm.ascent()), label);
    }
}

void drawLeftAxisCaption(QImage& img, const std::string& aCaption, const TAxisStyle& st)
{
    QPainter p(&img);
    p.fillRect(img.rect(), st.background);
    QFont font = scaledFont(st);
    // Bold is used on screen only. It has to be set before the metrics are taken, as it changes
    // the text width that the centring relies on.
    font.setBold(!st.exportMode);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics fm(font);
    const QString text = qs(aCaption);
    const int w = fm.horizontalAdvance(text);
    // After the turn the text runs upwards and its ascent points left. So the origin goes half a
    // text width below the centre and about half an ascent to its right: a 60 pixel caption in a
    // 200 pixel high image runs from row 130 up to row 70.
    p.translate(img.width() / 2 + fm.ascent() / 2 - 1, img.height() / 2 + w / 2);
    p.rotate(-90);
    p.drawText(QPoint(0, 0), text);
}

void drawSectionCube(QPainter& p, const TCubeSketch& s, const QRect& clip)
{
    // An empty sketch returns before the fill, so the clip area keeps what it showed.
    if (s.empty)
        return;
    p.fillRect(clip, p.brush());
    for (const TCubeLine& l : s.lines) {
        QPen pen(toQColor(l.color));
        pen.setStyle(l.dotted ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        p.drawLine(l.x1, l.y1, l.x2, l.y2);
    }
    p.setPen(QColor(0, 0, 0xFF));
    const QFontMetrics fm(p.font());
    for (const TCubeText& t : s.texts)
        p.drawText(QPoint(t.x, t.y + fm.ascent()), qs(t.text));
    // The caller's painter is not saved and restored here; its pen is black afterwards, whatever
    // it was before.
    p.setPen(Qt::black);
}

// For a 600 x 500 picture the plot starts at column 69 and row 30 and measures 600 - 69 - 21 = 510
// by 478 - 60 - 64 = 354. The other parts hang off the plot's edges, so moving the plot moves them
// too. A picture too small for the margins gets an empty plot, which plotAreaOf and
// composeFieldPlot test for.
TFieldPlotGeometry fieldPlotGeometry(QSize size)
{
    constexpr int kTitle = 22, kColorBar = 60, kAxis = 40, kCaption = 20, kBottomAxis = 28;
    TFieldPlotGeometry g;
    g.title = QRect(0, 0, size.width(), kTitle);
    const int panelHeight = size.height() - kTitle;
    const int left = 65 + kAxis - 36; // room for the wider axis labels of this picture
    const int width = size.width() - left - 21;
    const int height = panelHeight - kColorBar - 64;
    g.plot = QRect(left, kTitle + 8, std::max(width, 0), std::max(height, 0));
    // QRect::bottom() is the last row inside the rectangle, so + 1 is the first row below the plot
    // and 8 the gap.
    g.bottomAxis = QRect(g.plot.left(), g.plot.bottom() + 1 + 8, g.plot.width(), kBottomAxis);
    // Starts 8 rows above the plot, so that a label at the plot's top has room. Tick positions in
    // this image are therefore shifted by 8, the offset composeFieldPlot hands to layoutAxis.
    g.leftAxis = QRect(g.plot.left() - kAxis - 8, g.plot.top() - 8, kAxis, g.plot.height() + 8);
    g.leftAxisCaption = QRect(g.leftAxis.left() - kCaption, g.leftAxis.top(), kCaption, g.leftAxis.height());
    g.corner = QRect(g.leftAxis.left(), g.bottomAxis.top(), g.leftAxis.width(), g.bottomAxis.height());
    g.colorBar = QRect(g.plot.left(), g.plot.bottom() + 1 + 64, g.plot.width(), kColorBar);
    g.scale = QRect(g.colorBar.left(), g.colorBar.top() + 16, g.colorBar.width(), 24);
    return g;
}

// In a 600 x 500 picture the caption starts at row 448 and the strip at 464. Two rows of 14 pixels
// would end past that, so the caption moves up to 438, just under an axis caption of the same
// height, and the strip then starts at 438 + 28 + 1 = 467. The strip's bottom stays put and it
// keeps at least 8 rows.
TColorBarRows colorBarRows(const TFieldPlotGeometry& g, const QFont& aLabelFont,
                           const QFont& aAxisCaptionFont)
{
    const QFontMetrics fm(aLabelFont);
    TColorBarRows rows{g.colorBar.top(), g.scale};
    if (rows.captionTop + 2 * fm.height() + 1 > rows.strip.top()) {
        const int axisCaptionBottom = g.bottomAxis.bottom() + 4 + QFontMetrics(aAxisCaptionFont).height();
        rows.captionTop = std::max(axisCaptionBottom + 1, rows.strip.top() - 1 - 2 * fm.height());
        rows.strip.setTop(
            std::clamp(rows.captionTop + 2 * fm.height() + 1, rows.strip.top(), rows.strip.bottom() - 7));
    }
    return rows;
}

// The returned image owns no pixels: it points into aPicture and steps by that picture's full row
// length. It must not be used after aPicture is destroyed, reassigned or detached from its buffer,
// for example by writing to it while a copy of it exists.
QImage plotAreaOf(QImage& aPicture)
{
    const QRect plot = fieldPlotGeometry(aPicture.size()).plot;
    if (aPicture.format() != QImage::Format_RGB32 || plot.isEmpty() || !aPicture.rect().contains(plot))
        return {};
    uchar* first = aPicture.bits() + plot.top() * aPicture.bytesPerLine() + plot.left() * sizeof(QRgb);
    return QImage(first, plot.width(), plot.height(), aPicture.bytesPerLine(), QImage::Format_RGB32);
}

namespace {

// White everywhere but in aKeep.
void fillWhiteAround(QImage& aPicture, QRect aKeep)
{
    const QRgb white = qRgb(255, 255, 255);
    const int w = aPicture.width();
    for (int y = 0; y < aPicture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(aPicture.scanLine(y));
        if (y < aKeep.top() || y > aKeep.bottom()) {
            std::fill(line, line + w, white);
            continue;
        }
        std::fill(line, line + aKeep.left(), white);
        // QRect::right() still belongs to the kept area, so the filling resumes one column later.
        std::fill(line + aKeep.right() + 1, line + w, white);
    }
}

void composeFieldPlot(QImage& picture, const TFieldPlotState& aState, const QImage* aPlotPicture,
                      const TPlotValues* aValues, bool aPlotAreaKept)
{
    const TFieldPlotGeometry g = fieldPlotGeometry(picture.size());
    if (aPlotAreaKept)
        fillWhiteAround(picture, g.plot);
    else
        picture.fill(Qt::white);
    // Without a plot area the picture stays white, without even the project name.
    if (g.plot.width() < 1 || g.plot.height() < 1)
        return;
    // Works on a copy because the image size is replaced by that of the plot area; the raster and
    // the colour scale are computed from this copy.
    TFieldPlotState state = aState;
    state.imageWidth = g.plot.width();
    state.imageHeight = g.plot.height();
    const TPlotValues values = aValues ? *aValues : computePlotValues(state);
    // The raster, one cell per grid point, stretched without interpolation;
    // a deformed body brings its own picture of the plot's size.
    TRaster raster;
    // Stays false when stretchRaster refuses, for instance for a raster with more cells than the
    // plot has pixels; the painter then draws it below.
    bool stretched = false;
    if (values.drawable && !aPlotPicture && !aPlotAreaKept) {
        raster = computeDensityRaster(state, values);
        stretched = stretchRaster(picture, g.plot, raster);
    }
    QPainter p(&picture);
    QFont font("Arial", 8);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics fm(font);
    p.drawText(g.title.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               qs(projectNameText(state.projectIniFileName)));
    // A plane that can't be drawn ends here, with the project name but no axes or colour strip.
    if (!values.drawable)
        return;

    // Keeps drawImage from blending neighbouring cells when it has to scale the raster or the
    // given picture.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A kept plot area shows its picture already.
    if (aPlotPicture && !aPlotAreaKept)
        p.drawImage(g.plot, *aPlotPicture);
    else if (!stretched && !aPlotAreaKept)
        p.drawImage(g.plot, rasterToImage(raster));
    if (values.nonFinite) {
        p.setPen(Qt::white);
        p.drawText(g.plot.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, qs(values.message));
        p.setPen(Qt::black);
    }

    // Axes.
    TAxisStyle style;
    const int tw = fm.horizontalAdvance("-999"), th = fm.height();
    TAxisLayout bottom = layoutAxis(horizontalAxisRange(state),
                                    horizontalTickCount(g.plot.width(), tw, false), g.plot.width(), 0);
    QImage bottomImage(g.bottomAxis.size(), QImage::Format_RGB32);
    drawBottomAxis(bottomImage, bottom, style);
    p.drawImage(g.bottomAxis.topLeft(), bottomImage);
    const QString bottomCaption = qs(bottom.caption.caption);
    // colorBarRows reckons where this caption ends from the same font and the same 4 pixel gap
    // below the axis; change them together, or the value caption may run into it.
    p.setFont(QFont("Arial", 8, QFont::Bold));
    const QFontMetrics bm(p.font());
    p.drawText(QPoint(g.bottomAxis.center().x() - bm.horizontalAdvance(bottomCaption) / 2,
                      g.bottomAxis.bottom() + 4 + bm.ascent()),
               bottomCaption);
    // The labels further down are placed with fm, which measures the plain font, so that font must
    // be back before they are drawn.
    p.setFont(font);

    TAxisLayout left = layoutAxis(verticalAxisRange(state), verticalTickCount(g.plot.height(), th, false),
                                  g.plot.height(), 8);
    // Has to come before drawLeftAxis, which reads labelShown for each tick.
    hideLabelsPastBottom(left, th, g.leftAxis.height());
    QImage leftImage(g.leftAxis.size(), QImage::Format_RGB32);
    drawLeftAxis(leftImage, left, style);
    p.drawImage(g.leftAxis.topLeft(), leftImage);
    QImage captionImage(g.leftAxisCaption.size(), QImage::Format_RGB32);
    drawLeftAxisCaption(captionImage, left.caption.caption, style);
    p.drawImage(g.leftAxisCaption.topLeft(), captionImage);
    // The corner: a diagonal from its top-right corner down-left.
    const int d = std::min(g.corner.width(), g.corner.height());
    p.setPen(QColor(0x80, 0x80, 0x80));
    // The corner is 40 x 28 pixels, so d is 28 and the line falls at 45 degrees.
    p.drawLine(g.corner.right(), g.corner.top(), g.corner.right() - d, g.corner.top() + d);

    // Colour strip with its labels: the value caption, the marker labels of
    // the local extremes in a row of their own, the strip, the extremes
    // below it.
    const TColorBarRows rows = colorBarRows(g, font, QFont("Arial", 8, QFont::Bold));
    const QRect strip = rows.strip;
    const int captionTop = rows.captionTop;
    // The marker labels take the second text row, one font height below the value caption.
    const int markerBaseline = captionTop + fm.height() + fm.ascent();
    // Handed to computeColorScale as well, so that widths there come from the font the labels are
    // drawn in.
    const auto width = [&](const std::string& t) { return fm.horizontalAdvance(qs(t)); };
    const TColorScale scale = computeColorScale(strip.width(), strip.height(), values, state, width);
    p.drawImage(strip.topLeft(), rasterToImage(scale.bar));
    p.setPen(Qt::black);
    p.drawText(QPoint(g.colorBar.left(), captionTop + fm.ascent()), qs(values.exponent.valueCaption));
    const int below = strip.bottom() + 2 + fm.ascent();
    // No two labels of a row overlap: the unit gives way first, then the maximum.
    TBarLabel lowest{0, width(values.labelMin)};
    // Label positions count from the strip's left edge, which is added when drawing. On a strip
    // 510 wide a unit 40 wide starts at 255 - 20 = 235 and a maximum 30 wide at 480.
    TBarLabel unit{strip.width() / 2 - width(values.unitLabel) / 2, width(values.unitLabel)};
    TBarLabel highest{strip.width() - width(values.labelMax), width(values.labelMax)};
    fitValueRow(lowest, unit, highest);
    // Drawn without asking for visibility, as the minimum is the label that keeps its place.
    p.drawText(QPoint(strip.left(), below), qs(values.labelMin));
    if (highest.visible)
        p.drawText(QPoint(strip.left() + highest.left, below), qs(values.labelMax));
    if (unit.visible)
        p.drawText(QPoint(strip.left() + unit.left, below), qs(values.unitLabel));
    TBarLabel localMin{scale.minLabelLeft, width(scale.minLabel), !scale.minLabel.empty()};
    TBarLabel localMax{scale.maxLabelLeft, width(scale.maxLabel), !scale.maxLabel.empty()};
    separateMarkerLabels(localMin, localMax, 0, strip.width());
    TBarLabel zero{scale.zeroLabelLeft, width(scale.zeroLabel), !scale.zeroLabel.empty()};
    // The zero label gives way to either extreme. It is tested after separateMarkerLabels, against
    // the places where the two are really drawn.
    zero.visible = zero.visible && !barLabelsOverlap(zero, localMin) && !barLabelsOverlap(zero, localMax);
    for (const auto& [label, text] :
         {std::pair{localMin, &scale.minLabel}, std::pair{localMax, &scale.maxLabel},
          std::pair{zero, &scale.zeroLabel}})
        if (label.visible)
            p.drawText(QPoint(strip.left() + label.left, markerBaseline), qs(*text));
}

} // namespace

// A new QImage has undefined pixels; composeFieldPlot is told that no plot area is kept and
// therefore whitens the whole picture first.
QImage renderFieldPlot(const TFieldPlotState& aState, QSize aSize, const QImage* aPlotPicture,
                       const TPlotValues* aValues)
{
    QImage picture(aSize, QImage::Format_RGB32);
    composeFieldPlot(picture, aState, aPlotPicture, aValues, false);
    return picture;
}

// aPicture must be 32-bit, because the whitening writes its rows as QRgb, and must still have the
// size it had when its plot area was painted.
void renderFieldPlotAround(QImage& aPicture, const TFieldPlotState& aState, const TPlotValues& aValues)
{
    composeFieldPlot(aPicture, aState, nullptr, &aValues, true);
}

} // namespace lamivex
