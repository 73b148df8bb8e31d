/*
 * Paints the preview in layers: the axis cross and the cube first, then the length labels, the
 * stress map over them, and the region's lines last, so that the map cannot cover them. The length
 * from previewLength ties the parts together, since the labels, the map's grid and the region
 * segments are computed from it. Cube edges and map rows go through the same projection and
 * therefore line up.
 */
#include "pages/calculation/qt/RegionPreviewImage.h"

#include "pages/calculation/RegionPreview.h"
#include "views/common/ColorSchemes.h"

#include <QPainter>

#include <cmath>

namespace lamivex {

namespace {

constexpr int kWidth = 497;
constexpr int kHeight = 329;

QColor schemeColour(double aValue)
{
    // The low byte of the colour is red, then come green and blue, so 0x0000FF is pure red.
    const TColor c = getColorForScheme(static_cast<float>(aValue), "color1", nullptr);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

QPoint cube(double x, double y, double z)
{
    const TPreviewPoint p = projectCubePoint(x, y, z);
    return {p.x, p.y};
}

void drawStressMap(QPainter& aPainter, const TRegionPreviewInput& aInput, double aL)
{
    TLoadDotData data;
    // The map covers a square of side aL centred on the origin. Its 160 by 80 steps give 161
    // columns, one per pixel of a row, and 81 rows.
    data.lXStart = data.lYStart = -aL / 2;
    data.lXEnd = data.lYEnd = aL / 2;
    data.xsteps = 160;
    data.ysteps = 80;
    TLoadDotCalc calc(0, 0, data, aInput.dots);
    calc.execute(aInput.stressIndex);
    const double lo = calc.getMinValue();
    const double hi = calc.getMaxValue();
    for (int i = 0; i <= kHeight; ++i) {
        // Runs from the scheme's low end at the bottom to its high end at the top: i = 329 gives 1
        // on pixel row 0.
        aPainter.setPen(schemeColour(static_cast<double>(i) / kHeight));
        aPainter.drawLine(1, kHeight - i, 10, kHeight - i);
    }
    const int e = previewDisplayExponent(lo, hi);
    aPainter.setPen(Qt::black);
    aPainter.drawText(QPoint(11, 12), QString::fromStdString(previewStressLabel(hi, e)));
    aPainter.drawText(QPoint(11, kHeight - 3), QString::fromStdString(previewStressLabel(lo, e)));
    // Without the full 161 columns only the colour bar and its two labels are drawn.
    if (data.values.size() != 161)
        return;
    for (int j = 0; j <= 80; ++j) {
        // Each row starts on the projected edge from (0,0,0) to (0,1,0), so the map follows the
        // slant of the cube's face.
        const QPoint start = cube(0, j / 80.0, 0);
        for (int i = 1; i <= 161; ++i) {
            const double v = data.values[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j)];
            // A constant field would give 0/0 here, so it takes the top colour instead.
            aPainter.setPen(schemeColour(hi == lo ? 1 : (v - lo) / (hi - lo)));
            aPainter.drawPoint(start.x() + i - 1, start.y());
        }
    }
}

} // namespace

QImage drawRegionPreview(const TRegionPreviewInput& aInput)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (previewIsEmpty(aInput.contactRadius, aInput.loadDotCount))
        return image;
    QPainter painter(&image);
    const QPen solidBlue(QColor(0, 0, 255));
    painter.setPen(solidBlue);
    painter.drawText(QPoint(402, 100), "z");
    painter.drawLine(400, 90, 400, 170);
    painter.drawLine(375, 150, 425, 110);
    painter.drawText(QPoint(425, 110), "y");
    painter.drawLine(362, 130, 437, 130);
    painter.drawText(QPoint(429, 143), "x");
    // One stroke covers eight edges, passing (0,0,0) and (1,1,0) twice; the next line adds the
    // ninth. The three dotted edges meet at the hidden corner (0,1,1).
    const QPoint path[] = {cube(0, 0, 0), cube(0, 1, 0), cube(1, 1, 0), cube(1, 1, 1), cube(1, 0, 1),
                           cube(0, 0, 1), cube(0, 0, 0), cube(1, 0, 0), cube(1, 1, 0)};
    painter.drawPolyline(path, 9);
    painter.drawLine(cube(1, 0, 1), cube(1, 0, 0));
    QPen dottedBlue = solidBlue;
    dottedBlue.setStyle(Qt::DotLine);
    painter.setPen(dottedBlue);
    painter.drawLine(cube(0, 0, 1), cube(0, 1, 1));
    painter.drawLine(cube(0, 1, 1), cube(1, 1, 1));
    painter.drawLine(cube(0, 1, 0), cube(0, 1, 1));
    painter.setPen(solidBlue);
    const double l = previewLength(aInput.contactRadius, aInput.maxInput, aInput.loadDotCount, 0);
    for (const TPreviewLabel& label : previewLengthLabels(l))
        painter.drawText(QPoint(label.at.x + 4, label.at.y - 4), QString::fromStdString(label.text));
    // The map's grid spans -l/2 to l/2, which needs a positive, finite length.
    if (aInput.drawStress && l > 0 && std::isfinite(l))
        drawStressMap(painter, aInput, l);
    const QPen solidBlack(Qt::black);
    QPen dottedBlack = solidBlack;
    dottedBlack.setStyle(Qt::DotLine);
    for (const TPreviewSegment& s : regionSegments(aInput.shownRegion, l, aInput.showMesh)) {
        painter.setPen(s.dotted ? dottedBlack : solidBlack);
        painter.drawLine(QPoint(s.from.x, s.from.y), QPoint(s.to.x, s.to.y));
    }
    return image;
}

} // namespace lamivex
