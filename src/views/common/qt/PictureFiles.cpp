#include "views/common/qt/PictureFiles.h"

#include "app/services/FileAccess.h"
#include "core/base/AtomicFileWriter.h"
#include "core/base/Messages.h"
#include "data/curves/QVCurve.h"
#include "views/common/PictureResolution.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace lamivex {

namespace {

constexpr int kSaveImageError = 1405;

bool encode(const QImage& image, const char* format, int quality, std::string& bytes)
{
    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (!rgb.save(&buffer, format, quality))
        return false;
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return true;
}

void putBigEndian32(std::string& out, std::uint32_t v)
{
    const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
    out.append(b, 4);
}

void putChunk(std::string& out, const char* type, const std::string& data)
{
    putBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t at = out.size();
    out.append(type, 4);
    out += data;
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(out.data() + at), static_cast<uInt>(out.size() - at));
    putBigEndian32(out, static_cast<std::uint32_t>(crc));
}

// Row y of the picture as 8-bit RGB bytes.
void rgbRow(const QImage& aImage, int y, unsigned char* aRgb)
{
    const int w = aImage.width();
    if (aImage.format() == QImage::Format_RGB32) {
        const auto* src = reinterpret_cast<const QRgb*>(aImage.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = src[x];
            aRgb[3 * x] = static_cast<unsigned char>(p >> 16);
            aRgb[3 * x + 1] = static_cast<unsigned char>(p >> 8);
            aRgb[3 * x + 2] = static_cast<unsigned char>(p);
        }
    } else {
        std::memcpy(aRgb, aImage.constScanLine(y), static_cast<std::size_t>(w) * 3);
    }
}

// A PNG row: filtered "sub" (the difference to the pixel to the left) or
// "up" (to the pixel above, none for the first row), whichever leaves the
// smaller sum of differences (a repeated row: all zero); out receives the
// filter byte and the filtered bytes.
void filterRow(const unsigned char* aRgb, const unsigned char* aAbove, std::size_t aBytes,
               unsigned char* aSub, unsigned char* aUp, const unsigned char*& aOut)
{
    // The magnitude of a filtered byte read as signed.
    const auto weight = [](unsigned char b) -> unsigned { return b < 128 ? b : 256u - b; };
    aSub[0] = 1;
    std::size_t subSum = 0;
    for (std::size_t i = 0; i < aBytes; ++i) {
        const auto s1 = static_cast<unsigned char>(aRgb[i] - (i >= 3 ? aRgb[i - 3] : 0));
        aSub[i + 1] = s1;
        subSum += weight(s1);
    }
    aOut = aSub;
    if (!aAbove)
        return;
    aUp[0] = 2;
    std::size_t upSum = 0;
    for (std::size_t i = 0; i < aBytes; ++i) {
        const auto u1 = static_cast<unsigned char>(aRgb[i] - aAbove[i]);
        aUp[i + 1] = u1;
        upSum += weight(u1);
    }
    if (upSum < subSum)
        aOut = aUp;
}

// One band of rows [aFirst, aEnd) of the picture, filtered and deflated
// (raw deflate at zlib's default level) after the last 32 kB of filtered
// rows before it as the dictionary; a band before the last ends on a byte
// boundary without closing the stream.
struct PngBand {
    int first = 0, end = 0;
    bool last = false;
    std::string bytes;
    uLong adler = 1;
    std::size_t rawBytes = 0;
    bool ok = false;
};

void deflateBand(const QImage& aImage, PngBand& aBand)
{
    const std::size_t rowBytes = static_cast<std::size_t>(aImage.width()) * 3;
    constexpr std::size_t kWindow = 32768;
    std::vector<unsigned char> rgb(rowBytes), above(rowBytes), sub(rowBytes + 1), up(rowBytes + 1);
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    // The rows before the band that the dictionary holds, and the one above those.
    const int dictionaryRows = static_cast<int>((kWindow + rowBytes) / (rowBytes + 1));
    const int from = std::max(0, aBand.first - dictionaryRows);
    std::string dictionary;
    bool haveAbove = false;
    if (from > 0) {
        rgbRow(aImage, from - 1, above.data());
        haveAbove = true;
    }
    const unsigned char* row = nullptr;
    for (int y = from; y < aBand.first; ++y) {
        rgbRow(aImage, y, rgb.data());
        filterRow(rgb.data(), haveAbove ? above.data() : nullptr, rowBytes, sub.data(), up.data(), row);
        dictionary.append(reinterpret_cast<const char*>(row), rowBytes + 1);
        rgb.swap(above);
        haveAbove = true;
    }
    bool ok = true;
    if (dictionary.size() > kWindow)
        dictionary.erase(0, dictionary.size() - kWindow);
    if (!dictionary.empty() && deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary.data()),
                                                    static_cast<uInt>(dictionary.size())) != Z_OK)
        ok = false;
    constexpr std::size_t kChunk = 64 * 1024;
    std::string& out = aBand.bytes;
    const auto pump = [&](const unsigned char* aIn, std::size_t aBytes, int aFlush) {
        z.next_in = const_cast<Bytef*>(aIn);
        z.avail_in = static_cast<uInt>(aBytes);
        do {
            const std::size_t at = out.size();
            out.resize(at + kChunk);
            z.next_out = reinterpret_cast<Bytef*>(out.data() + at);
            z.avail_out = static_cast<uInt>(kChunk);
            const int result = deflate(&z, aFlush);
            out.resize(at + kChunk - z.avail_out);
            if (result == Z_STREAM_ERROR)
                ok = false;
            if (result == Z_STREAM_END)
                break;
            // All given and, for a flush, all written out.
        } while (ok && (z.avail_in > 0 || z.avail_out == 0));
    };
    uLong adler = adler32(0L, Z_NULL, 0);
    for (int y = aBand.first; y < aBand.end && ok; ++y) {
        rgbRow(aImage, y, rgb.data());
        filterRow(rgb.data(), haveAbove ? above.data() : nullptr, rowBytes, sub.data(), up.data(), row);
        adler = adler32(adler, row, static_cast<uInt>(rowBytes + 1));
        pump(row, rowBytes + 1, Z_NO_FLUSH);
        rgb.swap(above);
        haveAbove = true;
    }
    if (ok)
        pump(nullptr, 0, aBand.last ? Z_FINISH : Z_SYNC_FLUSH);
    deflateEnd(&z);
    aBand.adler = adler;
    aBand.rawBytes = static_cast<std::size_t>(aBand.end - aBand.first) * (rowBytes + 1);
    aBand.ok = ok;
}

// The zlib stream of the picture's PNG rows at zlib's default level. The
// bands of a tall picture are deflated on up to eight threads, each after
// the rows before it as its dictionary, so the stream comes out as one
// deflate pass over all rows would give it, within a few bytes per band.
bool deflatePngRows(const QImage& aImage, std::string& aOut)
{
    constexpr int kRowsPerBand = 100;
    const int h = aImage.height();
    const int hardware = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int count = std::clamp(h / kRowsPerBand, 1, std::min(8, hardware));
    std::vector<PngBand> bands(static_cast<std::size_t>(count));
    for (int b = 0; b < count; ++b) {
        bands[b].first = h * b / count;
        bands[b].end = h * (b + 1) / count;
        bands[b].last = b == count - 1;
    }
    std::vector<std::thread> workers;
    try {
        for (int b = 1; b < count; ++b)
            workers.emplace_back(deflateBand, std::cref(aImage), std::ref(bands[b]));
    } catch (const std::system_error&) {
        // No more threads: the rest is deflated here.
    }
    deflateBand(aImage, bands[0]);
    for (auto& worker : workers)
        worker.join();
    for (std::size_t b = workers.size() + 1; b < bands.size(); ++b)
        deflateBand(aImage, bands[b]);
    aOut.assign("\x78\x9c", 2); // deflate, 32 kB window, default level
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const PngBand& band : bands) {
        if (!band.ok)
            return false;
        aOut += band.bytes;
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawBytes));
    }
    putBigEndian32(aOut, static_cast<std::uint32_t>(adler));
    return true;
}

// An 8-bit RGB PNG, as Qt's writer gives for an RGB888 picture (alpha is
// dropped, the resolution is the picture's).
bool encodePng(const QImage& aImage, std::string& bytes)
{
    // A 32-bit RGB picture is read as it is, any other one as Qt converts
    // it to 8-bit RGB.
    QImage converted;
    const QImage* image = &aImage;
    if (aImage.format() != QImage::Format_RGB32) {
        converted = aImage.convertToFormat(QImage::Format_RGB888);
        if (converted.isNull())
            return false;
        image = &converted;
    }
    const int w = image->width(), h = image->height();
    std::string idat;
    if (!deflatePngRows(*image, idat))
        return false;

    bytes.assign("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBigEndian32(header, static_cast<std::uint32_t>(w));
    putBigEndian32(header, static_cast<std::uint32_t>(h));
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, filters, no interlace
    putChunk(bytes, "IHDR", header);
    if (image->dotsPerMeterX() > 0 && image->dotsPerMeterY() > 0) {
        std::string density;
        putBigEndian32(density, static_cast<std::uint32_t>(image->dotsPerMeterX()));
        putBigEndian32(density, static_cast<std::uint32_t>(image->dotsPerMeterY()));
        density += '\x01'; // metres
        putChunk(bytes, "pHYs", density);
    }
    putChunk(bytes, "IDAT", idat);
    putChunk(bytes, "IEND", std::string());
    return true;
}

bool fail(const std::string& reason)
{
    showInputError(kSaveImageError, reason);
    return false;
}

} // namespace

bool saveBitmapToImageFile(IFileAccess* aFileAccess, const std::string& aFileName, const QImage& aBitmap,
                           int aDpi, IPDFExportGraph2D* aPdfExport)
{
    logDebug("speichere Bild :" + aFileName);
    logDebug("Breite: " + std::to_string(aBitmap.width()));
    logDebug("H\u00F6he: " + std::to_string(aBitmap.height()));
    if (aBitmap.width() <= 0 || aBitmap.height() <= 0)
        return false;

    const bool bmp = isBmpFile(aFileName);
    const bool jpeg = isJpegFile(aFileName);
    const bool png = isPngFile(aFileName);
    const bool pdf = isPdfFile(aFileName);
    if (!bmp && !jpeg && !png && !pdf)
        return fail("unknown picture file type: " + aFileName);
    if (pdf && !(aPdfExport && aPdfExport->withPDFExport()))
        return fail("no PDF writer in this program: " + aFileName);

    try {
        const std::string folder = std::filesystem::path(aFileName).parent_path().string();
        if (!folder.empty()) {
            if (aFileAccess)
                aFileAccess->createDirsIfNeeded(folder, true);
            else
                std::filesystem::create_directories(folder);
        }
        if (pdf) {
            aPdfExport->setResolution(aDpi);
            if (!aPdfExport->showPDF(aBitmap, aBitmap.width(), aBitmap.height(), aFileName))
                return fail("the PDF writer wrote nothing: " + aFileName);
            return true;
        }
        // A resolution of 0 or below is the screen's 96 dpi.
        const int dpi = aDpi > 0 ? aDpi : 96;
        std::string bytes;
        if (bmp) {
            if (!encode(aBitmap, "BMP", -1, bytes) || !patchBmpResolution(bytes, dpi))
                return fail("cannot encode " + aFileName);
        } else if (jpeg) {
            if (!encode(aBitmap, "JPG", 100, bytes))
                return fail("cannot encode " + aFileName);
            patchJpegResolution(bytes, dpi, dpi);
        } else if (!encodePng(aBitmap, bytes)) {
            return fail("cannot encode " + aFileName);
        }
        writeWholeFileAtomically(aFileName, bytes);
        return true;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

void writePdfPage(const std::string& aFileName, int aWidth, int aHeight, int aDpi,
                  const std::function<void(QPainter&)>& aDraw)
{
    if (aWidth <= 0 || aHeight <= 0)
        throw std::runtime_error("a PDF page needs a size: " + aFileName);
    const int dpi = aDpi > 0 ? aDpi : 96;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QSizeF(aWidth * 72.0 / dpi, aHeight * 72.0 / dpi), QPageSize::Point,
                                     QString(), QPageSize::ExactMatch));
        writer.setCreator("Lamivex");
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("cannot start the PDF writer: " + aFileName);
        aDraw(painter);
        painter.end();
    }
    writeWholeFileAtomically(aFileName, buffer.data().toStdString());
}

bool TQtPDFExportGraph2D::showPDF(const QImage& aPlotImage, int aWidth, int aHeight,
                                  const std::string& aFilename)
{
    if (aPlotImage.isNull() || aWidth <= 0 || aHeight <= 0)
        return false;
    writePdfPage(aFilename, aWidth, aHeight, fDpi,
                 [&](QPainter& p) { p.drawImage(QRect(0, 0, aWidth, aHeight), aPlotImage); });
    return true;
}

std::vector<std::pair<std::string, std::string>> figureFileFilters(const IPDFExportGraph2D* aPdfExport)
{
    std::vector<std::pair<std::string, std::string>> filters = {
        {"JPG", "*.jpg"}, {"JPEG", "*.jpeg"}, {"BMP", "*.bmp"}, {"PNG", "*.png"}};
    if (aPdfExport && aPdfExport->withPDFExport())
        filters.emplace_back("PDF", "*.pdf");
    return filters;
}

} // namespace lamivex
