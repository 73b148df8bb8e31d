#include "views/fieldplot/qt/DeformedBodyPainter.h"

#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"
#include "data/fields/QVField.h"
#include "persistence/SettingsInterfaces.h"
#include "views/common/ContourBands.h"
#include "views/common/qt/QtColors.h"
#include "views/fieldplot/FieldDetails.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace lamivex {

namespace {

constexpr TColor kIndenterGrey = 0xC0C0C0;

QRgb rgbOf(TColor c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

QRect boxOf(const std::vector<TPixelPoint>& points)
{
    if (points.empty())
        return {};
    int x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const TPixelPoint& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

QPolygon polygonOf(const std::vector<TPixelPoint>& points)
{
    QPolygon poly;
    for (const TPixelPoint& p : points)
        poly << QPoint(p.x, p.y);
    return poly;
}

// Moves the seed up while it does not stand on white (and y > 0), then
// fills to the black border inside the box.
void fillFromSeed(QImage& image, TPixelPoint seed, const QRect& box)
{
    const QRgb white = qRgb(255, 255, 255);
    if (seed.x < 0 || seed.x >= image.width())
        return;
    while (seed.y > 0 && seed.y < image.height() && image.pixel(seed.x, seed.y) != white)
        --seed.y;
    boundedFloodFill(image, QPoint(seed.x, seed.y), rgbOf(kIndenterGrey), qRgb(0, 0, 0), box);
}

} // namespace

namespace {

// The span fill: each run is filled as soon as it is found and scans the
// row it grows into, and of the row it came from only what lies beyond its
// parent's run, so every pixel is read about once.
class TSpanFill {
public:
    TSpanFill(QImage& aImage, QRgb aFill, QRgb aKey, QRect aBox, bool aSurface)
        : fPixels(reinterpret_cast<QRgb*>(aImage.bits())),
          fStride(aImage.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))), fBox(aBox),
          fFill(aFill | kOpaque), fKey(aKey | kOpaque), fSurface(aSurface)
    {
    }

    long run(QPoint aSeed)
    {
        const int y = aSeed.y();
        QRgb* row = rowAt(y);
        if (!open(row[aSeed.x()]))
            return 0;
        int l = aSeed.x();
        while (l > fBox.left() && open(row[l - 1]))
            --l;
        const int r = find(row, aSeed.x(), fBox.right(), false) - 1;
        fillRun(row, l, r);
        // The seed's run has no parent: both rows are scanned whole.
        fStack.push_back({y, l, r, 1, r + 1, r});
        while (!fStack.empty()) {
            const TRun s = fStack.back();
            fStack.pop_back();
            scan(s.y + s.dy, s.l, s.r, s.dy, s);
            if (s.l < s.pl)
                scan(s.y - s.dy, s.l, std::min(s.pl - 1, s.r), -s.dy, s);
            if (s.pr < s.r)
                scan(s.y - s.dy, std::max(s.pr + 1, s.l), s.r, -s.dy, s);
        }
        return fFilled;
    }

private:
    static constexpr QRgb kOpaque = 0xFF000000u;
    // A run of row y over [l, r] found from row y - dy, where its parent
    // covered [pl, pr] (empty when pl > pr).
    struct TRun {
        int y, l, r, dy, pl, pr;
    };

    QRgb* rowAt(int aY) const { return fPixels + aY * fStride; }
    bool open(QRgb aColour) const
    {
        aColour |= kOpaque;
        return fSurface ? aColour == fKey : aColour != fKey && aColour != fFill;
    }
    // The first x in [aX, aEnd] whose openness is aOpen, aEnd + 1 when none.
    int find(const QRgb* aRow, int aX, int aEnd, bool aOpen) const
    {
#if defined(__GNUC__)
        // Four pixels at a time while none of them changes the answer.
        using TPixels = QRgb __attribute__((vector_size(16)));
        const TPixels opaque = {kOpaque, kOpaque, kOpaque, kOpaque};
        const TPixels key = {fKey, fKey, fKey, fKey};
        const TPixels fill = {fFill, fFill, fFill, fFill};
        for (; aX + 3 <= aEnd; aX += 4) {
            TPixels v;
            std::memcpy(&v, aRow + aX, sizeof v);
            v |= opaque;
            const auto closed = fSurface ? (v != key) : ((v == key) | (v == fill));
            std::uint64_t lanes[2];
            std::memcpy(lanes, &closed, sizeof lanes);
            if (aOpen ? (lanes[0] & lanes[1]) != ~std::uint64_t{0} : (lanes[0] | lanes[1]) != 0)
                break;
        }
#endif
        for (; aX <= aEnd; ++aX) {
            if (open(aRow[aX]) == aOpen)
                return aX;
        }
        return aEnd + 1;
    }
    void fillRun(QRgb* aRow, int aL, int aR)
    {
        int x = aL;
#if defined(__GNUC__)
        using TPixels = QRgb __attribute__((vector_size(16)));
        const TPixels fill = {fFill, fFill, fFill, fFill};
        for (; x + 3 <= aR; x += 4)
            std::memcpy(aRow + x, &fill, sizeof fill);
#endif
        for (; x <= aR; ++x)
            aRow[x] = fFill;
        fFilled += aR - aL + 1;
    }
    // The open runs of row aY that touch [aA, aB], each filled and queued.
    void scan(int aY, int aA, int aB, int aDy, const TRun& aParent)
    {
        if (aY < fBox.top() || aY > fBox.bottom() || aA > aB)
            return;
        QRgb* row = rowAt(aY);
        for (int x = aA; x <= aB;) {
            x = find(row, x, aB, true);
            if (x > aB)
                return;
            int l = x;
            if (l == aA) {
                while (l > fBox.left() && open(row[l - 1]))
                    --l;
            }
            const int r = find(row, x, fBox.right(), false) - 1;
            fillRun(row, l, r);
            fStack.push_back({aY, l, r, aDy, aParent.l, aParent.r});
            x = r + 2;
        }
    }

    QRgb* fPixels;
    qsizetype fStride;
    QRect fBox;
    QRgb fFill;
    QRgb fKey;
    bool fSurface;
    long fFilled = 0;
    std::vector<TRun> fStack;
};

long spanFill(QImage& image, QPoint seed, QRgb fill, QRgb key, QRect box, bool surface)
{
    box = box.intersected(image.rect());
    if (box.isEmpty() || !box.contains(seed))
        return 0;
    // Over a surface of the fill's own colour there is nothing to fill.
    if (surface && (fill | 0xFF000000u) == (key | 0xFF000000u))
        return 0;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    return TSpanFill(image, fill, key, box, surface).run(seed);
}

} // namespace

long boundedFloodFill(QImage& image, QPoint seed, QRgb fill, QRgb border, QRect box)
{
    return spanFill(image, seed, fill, border, box, false);
}

long boundedSurfaceFill(QImage& image, QPoint seed, QRgb fill, QRgb surface, QRect box)
{
    return spanFill(image, seed, fill, surface, box, true);
}

namespace {

// The cell's mean colour as a pixel.
QRgb meanPixel(const TDefPointItem& a, const TDefPointItem& b, const TDefPointItem& c, const TDefPointItem& d)
{
    return rgbOf(meanColor(a.colorvalue, b.colorvalue, c.colorvalue, d.colorvalue));
}

// A grid whose nodes share their pixel column with their column and their
// pixel row with their row, both in order, painted a line at a time. Drawn
// cell by cell (columns, then rows), pixel (x, y) keeps the cell of the
// last column whose span holds x and, in it, of the last row whose span
// holds y: the picture's rows repeat one line per row of cells. False, and
// nothing painted, for any other grid.
bool paintRegularGrid(QImage& image, const TDefPoints& pts, int ni, int nj)
{
    if (ni < 2 || nj < 2)
        return false;
    const TDefPointItem* first = pts[0].data();
    for (int i = 0; i < ni; ++i) {
        const TDefPointItem* column = pts[i].data();
        const int x = column[0].xpixel;
        if (i > 0 && x < pts[i - 1][0].xpixel)
            return false;
        for (int k = 0; k < nj; ++k)
            if (column[k].xpixel != x || column[k].ypixel != first[k].ypixel)
                return false;
    }
    for (int k = 1; k < nj; ++k)
        if (first[k].ypixel < first[k - 1].ypixel)
            return false;
    const int w = image.width(), h = image.height();
    // The cell column of every pixel column and the cell row of every pixel
    // row, -1 where none reaches.
    std::vector<int> cellColumn(static_cast<std::size_t>(w), -1), cellRow(static_cast<std::size_t>(h), -1);
    const auto spans = [](std::vector<int>& of, int cells, int size, auto edge) {
        for (int c = 0; c < cells; ++c)
            for (int v = std::max(edge(c), 0), end = std::min(edge(c + 1), size - 1); v <= end; ++v)
                of[static_cast<std::size_t>(v)] = c;
    };
    spans(cellColumn, ni - 1, w, [&](int i) { return pts[i][0].xpixel; });
    spans(cellRow, nj - 1, h, [&](int k) { return first[k].ypixel; });
    std::vector<QRgb> colours(static_cast<std::size_t>(ni - 1)), line(static_cast<std::size_t>(w));
    const QRgb white = qRgb(255, 255, 255);
    int lineRow = -1;
    for (int y = 0; y < h; ++y) {
        const int k = cellRow[static_cast<std::size_t>(y)];
        if (k < 0)
            continue;
        if (k != lineRow) {
            for (int i = 0; i + 1 < ni; ++i)
                colours[static_cast<std::size_t>(i)] =
                    meanPixel(pts[i][k], pts[i][k + 1], pts[i + 1][k + 1], pts[i + 1][k]);
            for (int x = 0; x < w; ++x) {
                const int i = cellColumn[static_cast<std::size_t>(x)];
                line[static_cast<std::size_t>(x)] = i < 0 ? white : colours[static_cast<std::size_t>(i)];
            }
            lineRow = k;
        }
        std::memcpy(image.scanLine(y), line.data(), static_cast<std::size_t>(w) * sizeof(QRgb));
    }
    return true;
}

} // namespace

namespace {

// The cells drawn one by one (columns, then rows), cell (i, k) in
// aFill(i, k), the dashed interfaces in aLine after each column.
template <class TFill>
void paintCellByCell(QImage& image, const TDefPoints& pts, int ni, int nj,
                     const std::vector<TInterfaceLine>& interfaces, QRgb aLine, TFill aFill)
{
    // Upright cells of a 32-bit picture are written straight into its
    // pixels, as an opaque fill of the same rectangle sets them; the
    // painter is only begun for cells that need it.
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    uchar* const bits = direct ? image.bits() : nullptr;
    const qsizetype bytesPerLine = image.bytesPerLine();
    const int right = image.width() - 1, bottom = image.height() - 1;
    std::unique_ptr<QPainter> painter;
    const auto paint = [&]() -> QPainter& {
        if (!painter)
            painter = std::make_unique<QPainter>(&image);
        return *painter;
    };
    const QColor lineColor = QColor::fromRgb(aLine);
    // The painter's pen and brush colour for cells (none yet).
    bool cellColourSet = false;
    QRgb cellColour = 0;
    for (int i = 0; i + 1 < ni; ++i) {
        const TDefPointItem* left = pts[i].data();
        const TDefPointItem* next = pts[i + 1].data();
        for (int k = 0; k + 1 < nj; ++k) {
            const TDefPointItem& a = left[k];
            const TDefPointItem& b = left[k + 1];
            const TDefPointItem& c = next[k + 1];
            const TDefPointItem& d = next[k];
            // An undeformed cell is an upright rectangle: filled directly, it
            // covers the same pixels as the outlined polygon, many times faster.
            const bool upright =
                a.xpixel == b.xpixel && c.xpixel == d.xpixel && a.ypixel == d.ypixel && b.ypixel == c.ypixel;
            if (upright && direct) {
                // The rectangle from corner a to corner c as QRect's
                // normalized() gives it: a swapped pair leaves both ends out.
                int x0 = a.xpixel, x1 = c.xpixel, y0 = a.ypixel, y1 = c.ypixel;
                if (x1 < x0)
                    std::tie(x0, x1) = std::pair(x1 + 1, x0 - 1);
                if (y1 < y0)
                    std::tie(y0, y1) = std::pair(y1 + 1, y0 - 1);
                x0 = std::max(x0, 0);
                x1 = std::min(x1, right);
                y0 = std::max(y0, 0);
                y1 = std::min(y1, bottom);
                if (x0 > x1 || y0 > y1)
                    continue;
                const QRgb fill = aFill(i, k);
                for (int y = y0; y <= y1; ++y) {
                    QRgb* line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
                    std::fill(line + x0, line + x1 + 1, fill);
                }
                continue;
            }
            const QRgb fill = aFill(i, k);
            const QColor colour = QColor::fromRgb(fill);
            QPainter& p = paint();
            if (upright) {
                p.fillRect(QRect(QPoint(a.xpixel, a.ypixel), QPoint(c.xpixel, c.ypixel)).normalized(),
                           colour);
                continue;
            }
            // Neighbouring cells often share their colour.
            if (!cellColourSet || fill != cellColour) {
                p.setPen(colour);
                p.setBrush(colour);
                cellColour = fill;
                cellColourSet = true;
            }
            const QPoint cell[4] = {
                {a.xpixel, a.ypixel}, {b.xpixel, b.ypixel}, {c.xpixel, c.ypixel}, {d.xpixel, d.ypixel}};
            p.drawPolygon(cell, 4);
        }
        // Dashed interfaces: two segments on, one off.
        if (i % 3 == 2 || interfaces.empty())
            continue;
        QPainter& p = paint();
        p.setPen(lineColor);
        cellColourSet = false;
        for (const TInterfaceLine& line : interfaces)
            if (i + 1 < static_cast<int>(line.x.size()))
                p.drawLine(line.x[i], line.y[i], line.x[i + 1], line.y[i + 1]);
    }
}

// Pixel values of the cell map's picture: the cell index, and two more.
constexpr QRgb kMapBackground = 0xFFFFFFFFu, kMapInterface = 0xFFFFFFFEu;
constexpr std::size_t kMapCells = 0xFFFFFEu;

// Paints the cells' indexes into a picture of aMap's size and keeps, per
// pixel, what it shows.
void paintCellMap(TDeformedCellMap& aMap, const TDefPoints& pts, int ni, int nj,
                  const std::vector<TInterfaceLine>& interfaces)
{
    QImage ids(aMap.width, aMap.height, QImage::Format_RGB32);
    ids.fill(kMapBackground);
    const auto cells = static_cast<std::uint32_t>(nj - 1);
    paintCellByCell(ids, pts, ni, nj, interfaces, kMapInterface, [&](int i, int k) {
        return 0xFF000000u | (static_cast<std::uint32_t>(i) * cells + static_cast<std::uint32_t>(k));
    });
    const auto count = static_cast<std::uint32_t>(ni - 1) * cells;
    const auto ownerOf = [&](QRgb v) {
        v |= 0xFF000000u;
        return v == kMapBackground ? count : v == kMapInterface ? count + 1 : v & 0xFFFFFFu;
    };
    aMap.owners.clear();
    aMap.rowStart.assign(static_cast<std::size_t>(aMap.height) + 1, 0);
    aMap.sameAsAbove.assign(static_cast<std::size_t>(aMap.height), false);
    const std::size_t rowBytes = static_cast<std::size_t>(aMap.width) * sizeof(QRgb);
    for (int y = 0; y < aMap.height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(ids.constScanLine(y));
        const auto row = static_cast<std::size_t>(y);
        aMap.rowStart[row] = aMap.owners.size();
        if (y > 0 && std::memcmp(from, ids.constScanLine(y - 1), rowBytes) == 0) {
            aMap.sameAsAbove[row] = true;
            continue;
        }
        for (int x = 0; x < aMap.width; ++x)
            aMap.owners.push_back(ownerOf(from[x]));
    }
    aMap.rowStart[static_cast<std::size_t>(aMap.height)] = aMap.owners.size();
    aMap.painted = true;
}

} // namespace

void paintDeformedBody(QImage& image, const TDeformedBody& body,
                       const std::vector<TInterfaceLine>& interfaces, TColor interfaceColor)
{
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const TDefPoints& pts = body.points();
    const int ni = body.settings().defi, nj = body.settings().defj;
    TDeformedCellMap& map = body.cellMap();
    const std::size_t cells = ni >= 2 && nj >= 2 ? static_cast<std::size_t>(ni - 1) * (nj - 1) : 0;
    const QRgb line = rgbOf(interfaceColor);
    const auto mean = [&](int i, int k) {
        return meanPixel(pts[i][k], pts[i][k + 1], pts[i + 1][k + 1], pts[i + 1][k]);
    };
    if (!direct || cells == 0 || cells >= kMapCells) {
        map = TDeformedCellMap{};
        image.fill(Qt::white);
        paintCellByCell(image, pts, ni, nj, interfaces, line, mean);
        return;
    }
    // The same grid painted again (another component, colour scheme or
    // range) takes its colours through the map of the cells' pixels; a new
    // grid is painted cell by cell and remembered.
    const std::size_t nodeCount = static_cast<std::size_t>(ni) * static_cast<std::size_t>(nj) * 2;
    std::vector<int> lines;
    for (const TInterfaceLine& l : interfaces) {
        lines.push_back(static_cast<int>(l.x.size()));
        lines.insert(lines.end(), l.x.begin(), l.x.end());
        lines.push_back(static_cast<int>(l.y.size()));
        lines.insert(lines.end(), l.y.begin(), l.y.end());
    }
    // The cells' means from the sums of the corner pairs of each column, the
    // channels apart in 16-bit lanes (red, green, blue from the low end).
    // The nodes' pixels are compared with the map's in the same pass over
    // the nodes.
    const auto spread = [](TColor c) {
        return static_cast<std::uint64_t>(redOf(c)) | static_cast<std::uint64_t>(greenOf(c)) << 16 |
               static_cast<std::uint64_t>(blueOf(c)) << 32;
    };
    const auto rows = static_cast<std::size_t>(nj - 1);
    std::vector<std::uint64_t> pairs(2 * rows);
    std::uint64_t* left = pairs.data();
    std::uint64_t* right = left + rows;
    const int* node = map.nodes.data();
    // Column i's pairs into aTo; false when a node's pixel is not the map's.
    const auto columnPairs = [&](int i, std::uint64_t* to) {
        const TDefPointItem* column = pts[i].data();
        bool same = true;
        for (std::size_t k = 0; k <= rows; ++k, node += 2)
            same &= node[0] == column[k].xpixel && node[1] == column[k].ypixel;
        std::uint64_t above = spread(column[0].colorvalue);
        for (std::size_t k = 0; k < rows; ++k) {
            const std::uint64_t below = spread(column[k + 1].colorvalue);
            to[k] = above + below;
            above = below;
        }
        return same;
    };
    std::vector<QRgb> colours;
    bool sameMap = map.width == image.width() && map.height == image.height() && map.lines == lines &&
                   map.nodes.size() == nodeCount;
    if (sameMap) {
        colours.resize(cells + 2);
        sameMap = columnPairs(0, left);
        for (int i = 0; sameMap && i + 1 < ni; ++i) {
            sameMap = columnPairs(i + 1, right);
            QRgb* to = colours.data() + static_cast<std::size_t>(i) * rows;
            for (std::size_t k = 0; k < rows; ++k) {
                const std::uint64_t q = (left[k] + right[k]) >> 2;
                to[k] = qRgb(static_cast<int>(q & 0xFF), static_cast<int>(q >> 16 & 0xFF),
                             static_cast<int>(q >> 32 & 0xFF));
            }
            std::swap(left, right);
        }
    }
    if (!sameMap) {
        map = TDeformedCellMap{};
        map.width = image.width();
        map.height = image.height();
        map.nodes.resize(nodeCount);
        int* to = map.nodes.data();
        for (int i = 0; i < ni; ++i) {
            const TDefPointItem* column = pts[i].data();
            for (int k = 0; k < nj; ++k) {
                *to++ = column[k].xpixel;
                *to++ = column[k].ypixel;
            }
        }
        map.lines = std::move(lines);
        image.fill(Qt::white);
        // Interfaces are drawn between the columns, so they take the cell by
        // cell way.
        if (interfaces.empty() && paintRegularGrid(image, pts, ni, nj))
            return;
        paintCellByCell(image, pts, ni, nj, interfaces, line, mean);
        return;
    }
    if (!map.painted)
        paintCellMap(map, pts, ni, nj, interfaces);
    colours[cells] = qRgb(255, 255, 255);
    colours[cells + 1] = line;
    const std::size_t rowBytes = static_cast<std::size_t>(map.width) * sizeof(QRgb);
    for (int y = 0; y < map.height; ++y) {
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto row = static_cast<std::size_t>(y);
        if (map.sameAsAbove[row]) {
            std::memcpy(to, image.constScanLine(y - 1), rowBytes);
            continue;
        }
        // Cells are a pixel or two wide: a look-up per pixel beats runs.
        const std::uint32_t* owner = map.owners.data() + map.rowStart[row];
        const QRgb* const colour = colours.data();
        for (int x = 0, width = map.width; x < width; ++x)
            to[x] = colour[owner[x]];
    }
}

TDeformedMarkerFlags drawDeformedBodyMarkers(QImage& image, const TDeformedBody& body,
                                             const TFieldPlotState& s, const TPlotValues& v)
{
    TDeformedMarkerFlags flags;
    if (!s.showMax.active && !s.showMin.active && !s.plasticRegion.active)
        return flags;
    const TDefPoints& pts = body.points();
    std::vector<const TDefPointItem*> nodes;
    std::vector<double> values;
    std::vector<double> depths;
    const IQVField* f = s.field;
    for (std::size_t i = 0; i < pts.size(); ++i)
        for (std::size_t k = 0; k < pts[i].size(); ++k) {
            nodes.push_back(&pts[i][k]);
            values.push_back(pts[i][k].value);
            double depth = 0;
            if (f && s.plasticRegion.active)
                depth = s.plane == TPlaneKind::xy ? f->getZValue(s.planePosition)
                                                  : f->getZValue(static_cast<int>(k));
            depths.push_back(depth);
        }
    QPainter p(&image);
    const auto mark = [&](const TDefPointItem& n, const TMarkerOptions& o) {
        const int sz = o.size;
        if (o.point) {
            p.drawEllipse(QRect(QPoint(n.xpixel - sz, n.ypixel - sz), QPoint(n.xpixel + sz, n.ypixel + sz)));
        } else if (o.cross) {
            p.drawLine(n.xpixel - sz, n.ypixel, n.xpixel + sz + 1, n.ypixel);
            p.drawLine(n.xpixel, n.ypixel - sz, n.xpixel, n.ypixel + sz + 1);
        }
    };
    const auto use = [&](const TMarkerOptions& o) {
        const QColor c = toQColor(o.color);
        p.setPen(c);
        p.setBrush(c);
    };
    if (s.showMax.active) {
        const TDeformedMarks m = deformedMaximumMarks(values, v.min, v.max);
        flags.maxInfo = m.showInfo;
        use(s.showMax);
        for (int idx : m.indexes)
            mark(*nodes[static_cast<std::size_t>(idx)], s.showMax);
    }
    if (s.showMin.active) {
        const TDeformedMarks m = deformedMinimumMarks(values, v.min);
        flags.minInfo = m.showInfo;
        use(s.showMin);
        for (int idx : m.indexes)
            mark(*nodes[static_cast<std::size_t>(idx)], s.showMin);
    }
    if (s.plasticRegion.active) {
        use(s.plasticRegion);
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (values[i] > getYieldLimit(s.material, depths[i], s.yieldStrengthFactor))
                mark(*nodes[i], s.plasticRegion);
    }
    return flags;
}

void drawIndenterOutline(QImage& image, const TOutlinePath& path)
{
    if (path.empty())
        return;
    {
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        p.drawPolyline(polygonOf(path.points));
    }
    if (path.fill)
        fillFromSeed(image, path.seed, boxOf(path.points));
}

void drawEffectiveIndenter(QImage& image, const TEffectiveIndenterPath& path)
{
    if (!path.empty()) {
        {
            QPainter p(&image);
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(polygonOf(path.points));
        }
        fillFromSeed(image, path.seed, boxOf(path.points));
    }
    drawRotatedLabel(image, "effective indenter", path.label.x, path.label.y, 0);
}

void drawRotatedLabel(QImage& image, const std::string& text, int x, int y, double angle)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font("Arial");
    font.setPointSize(14);
    p.setFont(font);
    p.setPen(Qt::black);
    const QString t = QString::fromStdString(text);
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(t);
    const int left = labelLeft(x, w, image.width());
    // Rotation in tenths of a degree as the angle is stored, about the
    // text's origin.
    const double tenths = std::nearbyint(angle * -10);
    p.translate(left, y + fm.ascent());
    p.rotate(tenths / 10.0);
    p.drawText(QPoint(0, 0), t);
}

void takeDeformedAxes(TFieldPlotState& s, const TDeformedPlotResult& r)
{
    s.deformedView = true;
    s.minDefX = r.settings.minDefX;
    s.maxDefX = r.settings.maxDefX;
    s.minDefY = r.settings.minDefY;
    s.maxDefY = r.settings.maxDefY;
    s.deformedDepthMin = r.depthMin;
    s.deformedDepthMax = r.depthMax;
    s.globalDefY = r.globalDefY;
    s.indenterDrawn = r.indenterDrawn;
}

TDeformedPlotResult renderDeformedPlot(TDeformedBody& body, const TDeformedPlotRequest& rq, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    TDeformedPlotResult result = renderDeformedPlotInto(body, rq, image);
    result.image = std::move(image);
    return result;
}

TDeformedPlotResult renderDeformedPlotInto(TDeformedBody& body, const TDeformedPlotRequest& rq, QImage& image)
{
    TDeformedPlotResult result;
    const QSize size = image.size();
    // The plot's reading of the plane serves the body when it is the same
    // plane, component and step of the same field.
    const TPlotValues* given = rq.values;
    const std::vector<double>* planeValues =
        given && given->planeValues && given->drawable && rq.state.field == rq.body.field &&
                rq.state.plane == rq.body.plane && rq.state.component == rq.body.component &&
                rq.state.step == rq.body.step && given->gridIndex == rq.body.planePosition + 1
            ? given->planeValues.get()
            : nullptr;
    if (size.width() < 1 || size.height() < 1 || !body.build(rq.body, planeValues) ||
        body.settings().defi < 2) {
        image.fill(Qt::white);
        return result;
    }
    result.drawable = true;
    TFieldPlotState state = rq.state;
    state.imageWidth = size.width();
    state.imageHeight = size.height();
    const TPlotValues values = rq.values ? *rq.values : computePlotValues(state);
    TDeformedPaintInput paint;
    paint.width = size.width();
    paint.height = size.height();
    paint.vmin = values.colorBase;
    paint.vrange = values.colorSpan == 0 ? 1.0 : values.colorSpan;
    paint.empty = values.range == 0 || values.nonFinite || values.colorSpan == 0;
    paint.scheme = state.scheme;
    paint.userColors = state.userColors;
    std::shared_ptr<IContourPlotSettings> programContour;
    if (state.contourPlot && !state.contourSettings)
        programContour = effectiveContourPlotSettings();
    paint.contour = !state.contourPlot      ? nullptr
                    : state.contourSettings ? state.contourSettings
                                            : programContour.get();
    paint.indenterPartFactor = state.indenterPartFactor;

    const TIndenterListItem* ind = rq.contact.indenter;
    enum class TKind { body, effective, contact } kind = TKind::body;
    if (rq.drawIndenter && ind && ind->shapeClass && !rq.dontDrawIndenter) {
        if (!ind->shapeClass->noTypeDefined())
            kind = TKind::contact;
        else if (!rq.contact.realIndenter || !ind->realShape || ind->realShape->noTypeDefined())
            kind = TKind::effective;
        else
            kind = TKind::contact;
    }
    paint.indenterDrawn = kind != TKind::body;
    body.setPaintInput(paint);
    const auto interfaces = [&] {
        return rq.showInterfaces && state.material ? body.interfaceLines(*state.material)
                                                   : std::vector<TInterfaceLine>{};
    };
    if (kind == TKind::contact) {
        TIndenterContactInput contact = rq.contact;
        contact.field = rq.body.field;
        const TContactResult r = computeIndenterInContact(body, contact);
        if (r == TContactResult::failed) {
            // Drawn again without the indenter.
            result.indenterFailed = true;
            body.build(rq.body, planeValues);
            kind = TKind::body;
            paint.indenterDrawn = false;
        } else if (r == TContactResult::skipped) {
            kind = TKind::body;
            paint.indenterDrawn = false;
        }
    }
    body.mapToPixels(paint);
    paintDeformedBody(image, body, interfaces(), rq.interfaceColor);
    if (kind == TKind::contact) {
        const TShapeParam* shape =
            rq.contact.realIndenter && ind->realShape ? ind->realShape.get() : ind->shapeClass.get();
        if (rq.contact.stepItem && rq.contact.stepItem->useDifferentIndenter && rq.contact.stepItem->shape &&
            !rq.contact.realIndenter)
            shape = rq.contact.stepItem->shape.get();
        drawIndenterOutline(image, outlinePath(body, shape, size.width()));
    } else if (kind == TKind::effective) {
        TIndenterContactInput contact = rq.contact;
        contact.field = rq.body.field;
        drawEffectiveIndenter(image, effectiveIndenterPath(body, contact, size.width(), size.height(),
                                                           paint.indenterPartFactor));
    }
    result.markers = drawDeformedBodyMarkers(image, body, state, values);
    result.indenterDrawn = paint.indenterDrawn;
    result.settings = body.settings();
    result.depthMin = body.builder().getMinimumDeformedYPos();
    result.depthMax = body.builder().getMaximumDeformedYPos();
    result.globalDefY = body.globalDefY();
    return result;
}

} // namespace lamivex
