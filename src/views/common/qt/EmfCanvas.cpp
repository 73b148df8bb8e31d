/*
 * Records drawing calls in a libEMF device context that writes to a temporary file. The
 * constructor opens it and paints the page white, the drawing methods add records, and finish
 * closes it and renames it to the target. Drawing is possible only before finish, which gives up
 * the context. A canvas destroyed without finish throws its temporary file away and leaves the
 * target untouched.
 */
#include "views/common/qt/EmfCanvas.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

// The library's headers define min and max as macros.
#include <emf.h>
#undef min
#undef max

namespace lamivex {

namespace {

COLORREF colorRef(QColor c)
{
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace

// Keeps the libEMF types out of the header. A non-zero dc means the metafile is still open, and
// the destructor relies on that.
struct TEmfCanvas::Impl {
    std::string target, temp;
    HDC dc = 0;
};

TEmfCanvas::TEmfCanvas(const std::string& aFileName, int aWidth, int aHeight, const std::string& aDescription,
                       long aFrameWidth, long aFrameHeight)
    : fImpl(std::make_unique<Impl>())
{
    fImpl->target = aFileName;
    // Lying beside the target keeps the rename within one folder, and the process id keeps two
    // programs writing the same target apart.
    fImpl->temp = aFileName + "." + std::to_string(::getpid()) + ".tmp";
    // The frame in 0.01 mm, at 96 dpi unless given.
    RECT frame{0, 0, static_cast<LONG>(aFrameWidth >= 0 ? aFrameWidth : aWidth * 2540LL / 96),
               static_cast<LONG>(aFrameHeight >= 0 ? aFrameHeight : aHeight * 2540LL / 96)};
    // Creator and title, each ending in a zero, the list in a second zero.
    std::string description = aDescription;
    description.push_back('\0');
    description += "picture";
    // The second zero that ends the list is the one c_str() supplies.
    description.push_back('\0');
    // With the default frame, a width of 960 pixels becomes 960 * 2540 / 96 = 25400, which is 254
    // mm.
    fImpl->dc = CreateEnhMetaFileA(0, fImpl->temp.c_str(), &frame, description.c_str());
    if (!fImpl->dc)
        throw std::runtime_error("cannot create " + aFileName);
    SetBkMode(fImpl->dc, TRANSPARENT);
    fillRect(QRect(0, 0, aWidth, aHeight), Qt::white);
}

TEmfCanvas::~TEmfCanvas()
{
    if (fImpl->dc) {
        // DeleteEnhMetaFile only releases the handle; the file on disk is removed separately, with
        // an error code so that the destructor does not throw.
        if (HENHMETAFILE mf = CloseEnhMetaFile(fImpl->dc))
            DeleteEnhMetaFile(mf);
        std::error_code ec;
        std::filesystem::remove(fImpl->temp, ec);
    }
}

void TEmfCanvas::fillRect(const QRect& r, QColor c)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    HBRUSH brush = CreateSolidBrush(colorRef(c));
    // Without a pen GDI fills one pixel less to the right and below, so one is added to both
    // edges: left 10 and width 5 pass 16 as the right edge and fill 10 to 14.
    HPEN pen = CreatePen(PS_NULL, 0, 0);
    HGDIOBJ oldBrush = SelectObject(fImpl->dc, brush);
    HGDIOBJ oldPen = SelectObject(fImpl->dc, pen);
    // A rectangle without pen covers left..right-1, top..bottom-1.
    Rectangle(fImpl->dc, r.left(), r.top(), r.left() + r.width() + 1, r.top() + r.height() + 1);
    // The old objects go back first, because a GDI object must not be deleted while it is
    // selected.
    SelectObject(fImpl->dc, oldBrush);
    SelectObject(fImpl->dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

void TEmfCanvas::line(int x1, int y1, int x2, int y2, QColor c, int w)
{
    HPEN pen = CreatePen(PS_SOLID, w, colorRef(c));
    HGDIOBJ old = SelectObject(fImpl->dc, pen);
    MoveToEx(fImpl->dc, x1, y1, nullptr);
    // LineTo stops short of its end point, so the pixel at (x2, y2) is not part of a thin line.
    LineTo(fImpl->dc, x2, y2);
    SelectObject(fImpl->dc, old);
    DeleteObject(pen);
}

void TEmfCanvas::text(int x, int y, const std::string& t, int size, bool bold, QColor c, int angle)
{
    if (t.empty())
        return;
    // A negative height asks for the character height instead of the taller cell height. The angle
    // is given twice, for the line of text and for the single characters.
    HFONT font =
        CreateFontA(-size, 0, angle, angle, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    HGDIOBJ old = SelectObject(fImpl->dc, font);
    SetTextColor(fImpl->dc, colorRef(c));
    TextOutA(fImpl->dc, x, y, t.c_str(), static_cast<int>(t.size()));
    SelectObject(fImpl->dc, old);
    DeleteObject(font);
}

void TEmfCanvas::picture(const QRect& target, const QImage& source)
{
    if (source.isNull() || target.isEmpty())
        return;
    // 32-bit pixels let the scan lines be read as QRgb; any alpha is dropped.
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // Neighbouring columns share an edge, so no gaps appear: 3 columns on a width of 10 from 0
    // give the edges 0, 3, 6 and 10. When shrinking, some columns get width 0, and fillRect skips
    // them.
    const auto xAt = [&](int i) {
        return target.left() + static_cast<int>(static_cast<long long>(i) * target.width() / w);
    };
    const auto yAt = [&](int j) {
        return target.top() + static_cast<int>(static_cast<long long>(j) * target.height() / h);
    };
    // Rows that equal the one before share one band; a band is drawn as runs
    // of equal colour.
    int band = 0;
    // Going one past the last row flushes the final band; j < h is tested first, so no row beyond
    // the picture is read. The runs below end the same way.
    for (int j = 1; j <= h; ++j) {
        if (j < h && std::equal(reinterpret_cast<const QRgb*>(img.constScanLine(j)),
                                reinterpret_cast<const QRgb*>(img.constScanLine(j)) + w,
                                reinterpret_cast<const QRgb*>(img.constScanLine(band))))
            continue;
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(band));
        int run = 0;
        for (int i = 1; i <= w; ++i) {
            if (i < w && line[i] == line[run])
                continue;
            fillRect(QRect(QPoint(xAt(run), yAt(band)), QPoint(xAt(i) - 1, yAt(j) - 1)), QColor(line[run]));
            run = i;
        }
        band = j;
    }
}

void TEmfCanvas::finish()
{
    HENHMETAFILE mf = CloseEnhMetaFile(fImpl->dc);
    // Cleared before any throw, so the destructor does not close the context a second time.
    fImpl->dc = 0;
    if (!mf)
        throw std::runtime_error("cannot write " + fImpl->target);
    DeleteEnhMetaFile(mf);
    std::error_code ec;
    std::filesystem::rename(fImpl->temp, fImpl->target, ec);
    if (ec) {
        // After a failed rename the temporary file is removed before the error is raised.
        std::filesystem::remove(fImpl->temp, ec);
        throw std::runtime_error("cannot write " + fImpl->target);
    }
}

} // namespace lamivex
