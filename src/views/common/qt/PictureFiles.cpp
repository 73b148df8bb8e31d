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
#include <bit>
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

// One band of rows of a PNG's image data, filtered and deflated on its own
// (raw deflate, ended on a byte boundary unless it is the last band), with
// the Adler-32 sum of its filtered bytes.
struct TPngBand {
    int first = 0, last = 0; // rows [first, last)
    std::string deflated;
    uLong adler = 1;
    std::size_t filteredSize = 0;
};

// Deflate with the fixed Huffman codes and only runs (matches at distance
// one): filtered plots are mostly runs of zeros, which this codes in a few
// bits each at memory speed.
class TRunDeflater {
public:
    // One block; the last band's is the final one.
    TRunDeflater(std::string& aOut, bool aFinal) : fOut(aOut), fFinal(aFinal)
    {
        put(aFinal ? 1 : 0, 1); // BFINAL
        put(1, 2);              // fixed Huffman codes
    }

    // Bytes that follow the ones fed before; a run may go on across calls.
    void feed(const unsigned char* in, std::size_t n)
    {
        std::size_t i = 0;
        if (fHaveLast) {
            i = runLength(in, n, fLast);
            fRun += i;
        }
        while (i < n) {
            endRun();
            fLast = in[i];
            fHaveLast = true;
            putLiteral(fLast);
            ++i;
            const std::size_t run = runLength(in + i, n - i, fLast);
            fRun = run;
            i += run;
        }
    }
    void feedZeros(std::size_t n)
    {
        if (n == 0)
            return;
        if (!fHaveLast || fLast != 0) {
            endRun();
            fLast = 0;
            fHaveLast = true;
            putLiteral(0);
            --n;
        }
        fRun += n;
    }

    // Ends the block, and a band that is not the last on a byte boundary.
    void finish()
    {
        endRun();
        putLiteral(256); // end of block
        if (!fFinal) {
            // An empty stored block ends the band on a byte boundary.
            put(0, 3);
            align();
            put(0x0000, 16);
            put(0xFFFF, 16);
        }
        align();
        flush();
    }

private:
    struct TCode {
        std::uint16_t code = 0;
        std::uint8_t bits = 0;
    };

    static std::uint16_t reversed(unsigned code, int bits)
    {
        unsigned r = 0;
        for (int k = 0; k < bits; ++k)
            r |= ((code >> k) & 1u) << (bits - 1 - k);
        return static_cast<std::uint16_t>(r);
    }

    // The fixed literal/length codes, bit-reversed for the LSB-first stream.
    static const TCode& literal(unsigned symbol)
    {
        static const std::vector<TCode> table = [] {
            std::vector<TCode> t(288);
            for (unsigned v = 0; v < 288; ++v) {
                unsigned code = 0;
                int bits = 0;
                if (v < 144) {
                    code = 0x30 + v;
                    bits = 8;
                } else if (v < 256) {
                    code = 0x190 + (v - 144);
                    bits = 9;
                } else if (v < 280) {
                    code = v - 256;
                    bits = 7;
                } else {
                    code = 0xC0 + (v - 280);
                    bits = 8;
                }
                t[v] = {reversed(code, bits), static_cast<std::uint8_t>(bits)};
            }
            return t;
        }();
        return table[symbol];
    }

    void putLength(unsigned len)
    {
        static constexpr unsigned short kBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                   15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                   67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr unsigned char kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        unsigned k = 28;
        while (kBase[k] > len)
            --k;
        put(literal(257 + k).code, literal(257 + k).bits);
        if (kExtra[k])
            put(len - kBase[k], kExtra[k]);
    }

    static std::size_t runLength(const unsigned char* p, std::size_t n, unsigned char b)
    {
        const std::uint64_t pattern = 0x0101010101010101ull * b;
        std::size_t k = 0;
        for (; k + 8 <= n; k += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + k, 8);
            if (const std::uint64_t diff = w ^ pattern) {
                if constexpr (std::endian::native == std::endian::little)
                    return k + static_cast<std::size_t>(std::countr_zero(diff) / 8);
                else
                    break;
            }
        }
        while (k < n && p[k] == b)
            ++k;
        return k;
    }

    void put(std::uint64_t value, int bits)
    {
        fBits |= value << fCount;
        fCount += bits;
        if (fCount >= 32) {
            const auto word = static_cast<std::uint32_t>(fBits);
            const char b[4] = {static_cast<char>(word), static_cast<char>(word >> 8),
                               static_cast<char>(word >> 16), static_cast<char>(word >> 24)};
            fOut.append(b, 4);
            fBits >>= 32;
            fCount -= 32;
        }
    }
    void align()
    {
        if (fCount % 8)
            put(0, 8 - fCount % 8);
    }
    void flush()
    {
        for (; fCount > 0; fCount -= 8) {
            fOut.push_back(static_cast<char>(fBits));
            fBits >>= 8;
        }
        fCount = 0;
    }

    void putLiteral(unsigned symbol) { put(literal(symbol).code, literal(symbol).bits); }

    // The run of bytes equal to the last literal: matches at distance one,
    // and a rest of one or two bytes as literals.
    void endRun()
    {
        while (fRun >= 3) {
            const std::size_t len = std::min<std::size_t>(fRun, 258);
            putLength(static_cast<unsigned>(len));
            put(0, 5); // distance code 0: distance 1
            fRun -= len;
        }
        for (; fRun > 0; --fRun)
            putLiteral(fLast);
    }

    std::string& fOut;
    const bool fFinal;
    std::uint64_t fBits = 0;
    int fCount = 0;
    bool fHaveLast = false;
    unsigned char fLast = 0;
    std::size_t fRun = 0;
};

// Adler-32 of a byte of 2 ("up") and n zeros, appended to aAdler.
uLong adlerOfUpRow(uLong aAdler, std::size_t n)
{
    constexpr std::uint64_t kMod = 65521;
    std::uint64_t a = aAdler & 0xFFFF, b = aAdler >> 16;
    a = (a + 2) % kMod;
    b = (b + a + (n % kMod) * a) % kMod;
    return static_cast<uLong>((b << 16) | a);
}

// A row identical to the one above is filtered "up" (all zeros), any other
// row "sub" (the difference to the pixel to the left): plots are flat
// areas and repeated rows, where both leave runs of zeros.
void encodePngBand(const QImage& aImage, TPngBand& aBand, bool aLastBand)
{
    const int w = aImage.width();
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 3;
    const bool rgb32 = aImage.format() == QImage::Format_RGB32;
    const std::size_t lineBytes = rgb32 ? static_cast<std::size_t>(w) * 4 : rowBytes;
    std::vector<unsigned char> rgb(rowBytes), row(rowBytes + 1);
    row[0] = 1;
    uLong adler = adler32(0L, Z_NULL, 0);
    aBand.deflated.reserve(rowBytes * static_cast<std::size_t>(aBand.last - aBand.first) / 8 + 64);
    TRunDeflater deflater(aBand.deflated, aLastBand);
    for (int y = aBand.first; y < aBand.last; ++y) {
        if (y > 0 && std::memcmp(aImage.constScanLine(y), aImage.constScanLine(y - 1), lineBytes) == 0) {
            const unsigned char up = 2;
            deflater.feed(&up, 1);
            deflater.feedZeros(rowBytes);
            adler = adlerOfUpRow(adler, rowBytes);
            continue;
        }
        if (rgb32) {
            const auto* src = reinterpret_cast<const QRgb*>(aImage.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const QRgb p = src[x];
                rgb[3 * x] = static_cast<unsigned char>(p >> 16);
                rgb[3 * x + 1] = static_cast<unsigned char>(p >> 8);
                rgb[3 * x + 2] = static_cast<unsigned char>(p);
            }
        } else {
            std::memcpy(rgb.data(), aImage.constScanLine(y), rowBytes);
        }
        unsigned char* out = row.data() + 1;
        for (std::size_t i = 0; i < std::min<std::size_t>(3, rowBytes); ++i)
            out[i] = rgb[i];
        for (std::size_t i = 3; i < rowBytes; ++i)
            out[i] = static_cast<unsigned char>(rgb[i] - rgb[i - 3]);
        deflater.feed(row.data(), row.size());
        adler = adler32(adler, row.data(), static_cast<uInt>(row.size()));
    }
    deflater.finish();
    aBand.adler = adler;
    aBand.filteredSize = (rowBytes + 1) * static_cast<std::size_t>(aBand.last - aBand.first);
}

// An 8-bit RGB PNG, as Qt's writer gives for an RGB888 picture (alpha is
// dropped, the resolution is the picture's), encoded for speed: bands of
// rows are filtered and deflated on several threads and joined into one
// zlib stream.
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
    // Bands of at least 64 rows, at most four.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int bandCount = std::clamp(std::min(cores, h / 64), 1, 4);
    std::vector<TPngBand> bands(static_cast<std::size_t>(bandCount));
    for (int i = 0; i < bandCount; ++i) {
        bands[i].first = static_cast<int>(static_cast<long long>(h) * i / bandCount);
        bands[i].last = static_cast<int>(static_cast<long long>(h) * (i + 1) / bandCount);
    }
    {
        std::vector<std::thread> helpers;
        try {
            for (int i = 1; i < bandCount; ++i)
                helpers.emplace_back(encodePngBand, std::cref(*image), std::ref(bands[i]),
                                     i + 1 == bandCount);
        } catch (const std::system_error&) {
            // No thread to spare: the remaining bands are encoded here.
            for (int i = static_cast<int>(helpers.size()) + 1; i < bandCount; ++i)
                encodePngBand(*image, bands[i], i + 1 == bandCount);
        }
        encodePngBand(*image, bands[0], bandCount == 1);
        for (std::thread& t : helpers)
            t.join();
    }
    std::string idat("\x78\x01", 2); // zlib stream, 32 kB window, fastest level
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const TPngBand& band : bands) {
        idat += band.deflated;
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.filteredSize));
    }
    putBigEndian32(idat, static_cast<std::uint32_t>(adler));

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
