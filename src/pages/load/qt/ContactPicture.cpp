/*
 * Paints two contact outlines and the surfaces behind them into a picture, by one of two routes.
 * Both public functions first bring the image to 32-bit pixels and turn the outline rows into a
 * top and a bottom row per column. If the outlines split the picture cleanly, paintSplit writes
 * each row as a few runs of colour; otherwise paintWithFills draws the outlines and floods from
 * two seed points. The outlines end up in black over the surfaces on both routes.
 */
#include "pages/load/qt/ContactPicture.h"

#include "views/fieldplot/qt/DeformedBodyPainter.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace lamivex {
namespace {

constexpr QRgb kOutlineColor = 0xFF000000;
constexpr QRgb kBackgroundColor = 0xFFFFFFFF;

// Refuses a null image and converts others in place, so the caller's image may change its format.
// The pixel code after it casts rows to QRgb and depends on this.
bool prepare(QImage& aImage)
{
    if (aImage.isNull())
        return false;
    if (aImage.format() != QImage::Format_RGB32)
        aImage = aImage.convertToFormat(QImage::Format_RGB32);
    return true;
}

// The outline's pixels, clipped to the picture.
void drawOutline(QImage& aImage, const TOutlineColumns& aColumns)
{
    const int h = aImage.height();
    QRgb* const pixels = reinterpret_cast<QRgb*>(aImage.bits());
    // The row step counted in pixels instead of bytes, so that y * stride + x indexes a QRgb
    // directly.
    const qsizetype stride = aImage.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const int w = std::min(aImage.width(), static_cast<int>(aColumns.top.size()));
    for (int x = 0; x < w; ++x) {
        // Clipping may leave top greater than bottom, for a column wholly outside the picture; the
        // loop then draws nothing there.
        const int top = std::max(aColumns.top[static_cast<std::size_t>(x)], 0);
        const int bottom = std::min(aColumns.bottom[static_cast<std::size_t>(x)], h - 1);
        for (int y = top; y <= bottom; ++y)
            pixels[y * stride + x] = kOutlineColor;
    }
}

// Fills the half-open range from aFrom up to but not including aTo; an empty or reversed range is
// left alone.
void fillRun(QRgb* aRow, int aFrom, int aTo, QRgb aColour)
{
    if (aTo <= aFrom)
        return;
    // The C library's wide fill is the fastest fill of 32-bit values where a
    // wide character has that size.
    if constexpr (sizeof(wchar_t) == sizeof(QRgb)) {
        std::wmemset(reinterpret_cast<wchar_t*>(aRow + aFrom), static_cast<wchar_t>(aColour),
                     static_cast<std::size_t>(aTo - aFrom));
    } else {
        std::fill(aRow + aFrom, aRow + aTo, aColour);
    }
}

// Row by row: grey above the upper outline's top, silver below the lower
// outline's bottom, white between; then the outlines. A row changes colour
// only between columns whose outline rows lie on either side of it, so each
// row is a few runs.
void paintSplit(QImage& aImage, const TOutlineColumns& aUpper, const TOutlineColumns& aLower)
{
    const int w = aImage.width();
    const int h = aImage.height();
    const std::vector<int>& tops = aUpper.top;
    const std::vector<int>& bottoms = aLower.bottom;
    // The columns where a row's colour may change, gathered per row.
    std::vector<int> count(static_cast<std::size_t>(h) + 1, 0);
    // Visits each row where columns x and x + 1 differ in colour, passing x + 1 as the cut. Tops 3
    // and 6 cut rows 3, 4 and 5, which are grey only on the right; bottoms 10 and 12 cut rows 11
    // and 12, which are silver only on the left.
    const auto forEachCut = [&](const auto& aVisit) {
        for (int x = 0; x + 1 < w; ++x) {
            const int t0 = tops[static_cast<std::size_t>(x)], t1 = tops[static_cast<std::size_t>(x) + 1];
            for (int y = std::min(t0, t1); y < std::max(t0, t1); ++y)
                aVisit(y, x + 1);
            const int b0 = bottoms[static_cast<std::size_t>(x)],
                      b1 = bottoms[static_cast<std::size_t>(x) + 1];
            for (int y = std::min(b0, b1) + 1; y <= std::max(b0, b1); ++y)
                aVisit(y, x + 1);
        }
    };
    // The clean split keeps every cut inside the picture; the guard costs nothing.
    forEachCut([&](int aY, int) {
        if (aY >= 0 && aY < h)
            ++count[static_cast<std::size_t>(aY) + 1];
    });
    // Running sums turn counts into start offsets: rows with 2, 0 and 3 cuts give 0, 2, 2, 5, so
    // row y owns the entries from count[y] up to count[y + 1].
    for (std::size_t y = 1; y < count.size(); ++y)
        count[y] += count[y - 1];
    std::vector<int> cuts(static_cast<std::size_t>(count.back()));
    // A copy of the offsets that moves on as cuts are stored; count itself is still needed to find
    // the rows.
    std::vector<int> next(count.begin(), count.end() - 1);
    forEachCut([&](int aY, int aX) {
        if (aY >= 0 && aY < h)
            cuts[static_cast<std::size_t>(next[static_cast<std::size_t>(aY)]++)] = aX;
    });
    for (int y = 0; y < h; ++y) {
        auto* const row = reinterpret_cast<QRgb*>(aImage.scanLine(y));
        const auto first = cuts.begin() + count[static_cast<std::size_t>(y)];
        const auto last = cuts.begin() + count[static_cast<std::size_t>(y) + 1];
        std::sort(first, last);
        int from = 0;
        const auto run = [&](int aTo) {
            // Both outlines may step at the same column, which gives the same cut twice; the
            // second run is empty.
            if (aTo <= from)
                return;
            const auto k = static_cast<std::size_t>(from);
            // The run's first column decides its colour, since no cut lies inside the run.
            fillRun(row, from, aTo,
                    y < tops[k]      ? kUpperSurfaceColor
                    : y > bottoms[k] ? kLowerSurfaceColor
                                     : kBackgroundColor);
            from = aTo;
        };
        for (auto it = first; it != last; ++it)
            run(*it);
        run(w);
    }
    drawOutline(aImage, aUpper);
    drawOutline(aImage, aLower);
}

void paintWithFills(QImage& aImage, const TOutlineColumns& aUpper, const TOutlineColumns& aLower)
{
    const int w = aImage.width();
    const int h = aImage.height();
    const QRect box = aImage.rect();
    aImage.fill(kBackgroundColor);
    drawOutline(aImage, aUpper);
    // The grey fill runs before the lower outline is drawn, so that outline cannot hold it back;
    // swapping these steps could change the pixels.
    boundedFloodFill(aImage, QPoint(w / 2, 1), kUpperSurfaceColor, kOutlineColor, box);
    drawOutline(aImage, aLower);
    boundedFloodFill(aImage, QPoint(w / 2, h - 2), kLowerSurfaceColor, kOutlineColor, box);
}

} // namespace

// A null image is left untouched. The clean-split test must come first, because paintSplit reads a
// top and a bottom for each column of the picture without checking the outline's size.
void paintContactPicture(QImage& aImage, const TContactOutline& aOutline)
{
    if (!prepare(aImage))
        return;
    const TOutlineColumns upper = outlineColumns(aOutline.upperRows, aImage.width());
    const TOutlineColumns lower = outlineColumns(aOutline.lowerRows, aImage.width());
    if (outlinesSplitCleanly(upper, lower, aImage.width(), aImage.height()))
        paintSplit(aImage, upper, lower);
    else
        paintWithFills(aImage, upper, lower);
}

void paintContactPictureWithFills(QImage& aImage, const TContactOutline& aOutline)
{
    if (!prepare(aImage))
        return;
    paintWithFills(aImage, outlineColumns(aOutline.upperRows, aImage.width()),
                   outlineColumns(aOutline.lowerRows, aImage.width()));
}

} // namespace lamivex
