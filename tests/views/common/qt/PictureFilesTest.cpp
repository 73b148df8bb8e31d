/*
 * Saves pictures in each supported format and reads them back with independent means: Qt's reader,
 * raw byte offsets, zlib, ImageMagick and poppler. Saving chooses the format by the file's ending,
 * creates missing folders and returns false on failure, with an error number sent over the message
 * bus where the target is refused. The tests therefore watch three things together: the returned
 * value, the files left in a temporary folder and the recorded numbers. PDF goes through a writer
 * object that the caller passes in and that may be absent.
 */
#include "views/common/qt/PictureFiles.h"

#include "app/services/FileAccess.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// Red left and blue right halves make swapped colour channels or a mirrored picture visible. For
// an odd width the middle column is blue, as w / 2 rounds down.
QImage testPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    for (int x = 0; x < w / 2; ++x)
        for (int y = 0; y < h; ++y)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

bool haveIdentify()
{
    // The shell's exit status is 0 when the command is found; its output is discarded.
    return std::system("command -v identify >/dev/null 2>&1") == 0;
}

// "width height format xres yres units" as ImageMagick reads the file.
std::string identify(const fs::path& file)
{
    // Error output is merged in, so a failure shows up in the message of the failing check. The
    // quotes keep a path with spaces together.
    const std::string cmd = "identify -format '%w %h %m %x %y %U' '" + file.string() + "' 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    return out;
}

// Little-endian value at a byte offset, for the BMP header fields.
std::uint32_t le32(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

// Collects the error numbers sent on the program's message bus for as long as the object lives.
class RecordErrors {
public:
    // The handler keeps a pointer to this object, so the object has to stay where it was created.
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>(
              [this](TErrorNumberMsg& m) { numbers.push_back(m.fNumber); }))
    {
    }
    std::vector<int> numbers;

private:
    // Declared after the list, so it is destroyed first and no message can reach a list that is
    // already gone.
    ScopedSubscription fSub;
};

struct KindCase {
    const char* name;
    int dpi;
    const char* format; // ImageMagick's name of the format (BMP may read as BMP3)
    double readDpi;     // the resolution identify reads, 0 when not checked
};

struct Identified {
    int width = 0, height = 0;
    std::string format, units;
    double x = 0, y = 0;
};

// Splits the text at blanks. If it is an error message instead, reading stops at the first number
// and the width stays 0, which fails the size check.
Identified parseIdentify(const std::string& text)
{
    Identified r;
    std::istringstream in(text);
    in >> r.width >> r.height >> r.format >> r.x >> r.y >> r.units;
    return r;
}

// The unit may be per centimetre: 118.11 becomes 300 when multiplied by 2.54.
double inDpi(double value, const std::string& units)
{
    return units == "PixelsPerCentimeter" ? value * 2.54 : value;
}

TEST(PictureFiles, EveryKindIsReadBackWithSizeFormatAndResolution)
{
    // A dpi of 0 stands for the default of 96, and the endings are in mixed case on purpose.
    const KindCase cases[] = {
        {"plot.bmp", 0, "BMP", 96},    {"plot300.bmp", 300, "BMP", 300}, {"plot.jpg", 150, "JPEG", 150},
        {"PLOT.JPEG", 72, "JPEG", 72}, {"plot.png", 300, "PNG", 0},
    };
    test::TempDir dir;
    TFileAccessUtil files;
    const bool withIdentify = haveIdentify();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / c.name;
        ASSERT_TRUE(saveBitmapToImageFile(&files, file.string(), testPicture(40, 30), c.dpi, nullptr));
        QImageReader reader(QString::fromStdString(file.string()));
        EXPECT_EQ(reader.format().toUpper().toStdString(), c.format);
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.size(), QSize(40, 30));
        // Thresholds instead of exact values, since JPEG does not keep colours exactly.
        EXPECT_GT(qRed(back.pixel(5, 5)), 200);
        EXPECT_GT(qBlue(back.pixel(35, 5)), 200);
        const std::string bytes = test::readFileBytes(file);
        if (std::string(c.format) == "BMP") {
            // The BMP cases have 0 or 300 dpi, so two values are enough: 96 / 0.0254 = 3780 and
            // 300 / 0.0254 = 11811, both rounded.
            const std::uint32_t ppm = c.dpi == 0 ? 3780 : 11811;
            EXPECT_EQ(le32(bytes, 38), ppm);
            EXPECT_EQ(le32(bytes, 42), ppm);
        } else if (std::string(c.format) == "JPEG") {
            const auto p = bytes.find(std::string("JFIF\0", 5));
            ASSERT_NE(p, std::string::npos);
            // Seven bytes after the start of the identifier comes the density unit, where 1 means
            // dots per inch.
            EXPECT_EQ(bytes[p + 7], 1);
            // Low byte of the horizontal density; the vertical one follows two bytes later. One
            // byte is enough because both dpi values are below 256.
            EXPECT_EQ(static_cast<unsigned char>(bytes[p + 9]), c.dpi);
            EXPECT_EQ(static_cast<unsigned char>(bytes[p + 11]), c.dpi);
        } else {
            EXPECT_EQ(bytes.substr(1, 3), "PNG");
        }
        if (withIdentify) {
            const std::string text = identify(file);
            const Identified got = parseIdentify(text);
            EXPECT_EQ(got.width, 40) << text;
            EXPECT_EQ(got.height, 30) << text;
            // Compares the beginning, so that BMP3 is accepted for BMP.
            EXPECT_EQ(got.format.rfind(c.format, 0), 0u) << text;
            if (c.readDpi > 0) {
                // The tolerance is for whole pixels per metre: 3780 reads back as 96.012 dpi.
                EXPECT_NEAR(inDpi(got.x, got.units), c.readDpi, 0.05) << text;
                EXPECT_NEAR(inDpi(got.y, got.units), c.readDpi, 0.05) << text;
            }
        }
    }
    // Comes after the loop, so the byte checks have already run when the test is marked as
    // skipped.
    if (!withIdentify)
        GTEST_SKIP() << "ImageMagick identify is not installed; checked bytes and Qt's reader only";
}

// PNG pictures come back pixel for pixel (alpha dropped, as an RGB file
// holds it): noise, long runs across row ends, repeated rows, tiny and
// odd sizes, and formats other than 32-bit RGB; ImageMagick reads them too.
TEST(PictureFiles, PngKeepsEveryPixel)
{
    const auto noise = [](int w, int h, QImage::Format f) {
        QImage image(w, h, f);
        // A fixed seed gives the same picture in each run, so a failure can be repeated.
        std::uint32_t seed = 12345;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Relies on the wrap-around of unsigned 32-bit arithmetic.
                seed = seed * 1664525u + 1013904223u;
                // Each channel takes one byte of the number, because qRgba keeps the low 8 bits of
                // its arguments.
                image.setPixel(x, y, qRgba(seed >> 24, seed >> 16, seed >> 8, seed));
            }
        return image;
    };
    const auto plotLike = [] {
        // Bands of 3 equal rows, runs of 700 pixels, a few single dots.
        QImage image(1001, 301, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y,
                               x < 700 ? qRgb((y / 3) % 256, 0, 255 - (y / 3) % 256) : qRgb(255, 255, 255));
        // The factors spread 50 dots over the area and break up the long runs and the repeated
        // rows.
        for (int k = 0; k < 50; ++k)
            image.setPixel((k * 37) % 1001, (k * 53) % 301, qRgb(1, 2, 3));
        return image;
    };
    QImage alpha(90, 70, QImage::Format_ARGB32);
    // Partly transparent, to show that the colour values survive when alpha is dropped.
    alpha.fill(qRgba(10, 200, 30, 40));
    QImage indexed = noise(33, 17, QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
    const std::vector<std::pair<const char*, QImage>> cases = {
        {"1x1", noise(1, 1, QImage::Format_RGB32)},
        {"2x3", noise(2, 3, QImage::Format_RGB32)},
        {"noise", noise(257, 130, QImage::Format_RGB32)},
        {"plot", plotLike()},
        {"white",
         [] {
             QImage i(1000, 800, QImage::Format_RGB32);
             i.fill(Qt::white);
             return i;
         }()},
        {"alpha", alpha},
        {"argb", noise(64, 65, QImage::Format_ARGB32)},
        {"premultiplied",
         noise(64, 65, QImage::Format_ARGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied)},
        {"indexed", indexed},
        {"rgb16", noise(31, 9, QImage::Format_RGB32).convertToFormat(QImage::Format_RGB16)},
    };
    test::TempDir dir;
    const bool withIdentify = haveIdentify();
    for (const auto& [name, picture] : cases) {
        SCOPED_TRACE(name);
        const fs::path file = dir / (std::string(name) + ".png");
        // Works without a file access object too, here and in several tests below.
        ASSERT_TRUE(saveBitmapToImageFile(nullptr, file.string(), picture, 96, nullptr));
        QImageReader reader(QString::fromStdString(file.string()));
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
        // Both sides are brought to 24-bit RGB, so the comparison does not depend on the format Qt
        // chooses for reading.
        const QImage want = picture.convertToFormat(QImage::Format_RGB888);
        const QImage got = back.convertToFormat(QImage::Format_RGB888);
        ASSERT_EQ(got.size(), want.size());
        int differing = 0;
        // Compares row by row and width * 3 bytes each, because scan lines are padded to 4 bytes
        // and the padding is undefined. A row of 257 pixels has 771 bytes in a line of 772.
        for (int y = 0; y < want.height(); ++y)
            differing += std::memcmp(got.constScanLine(y), want.constScanLine(y),
                                     static_cast<std::size_t>(want.width()) * 3) != 0;
        EXPECT_EQ(differing, 0);
        // For PNG the resolution stored in the picture itself is what comes back.
        EXPECT_EQ(back.dotsPerMeterX(), picture.dotsPerMeterX());
        if (withIdentify) {
            const Identified id = parseIdentify(identify(file));
            EXPECT_EQ(id.width, want.width());
            EXPECT_EQ(id.height, want.height());
            EXPECT_EQ(id.format, "PNG");
        }
    }
}

// A plot of a smooth field in cells of 4.5 x 3.5 pixels with white
// margins, as a PNG no larger than zlib's default level makes of the same
// filtered rows (read back from the file); Qt's reader gives every pixel.
TEST(PictureFiles, PngOfAPlotIsAsSmallAsZlibsDefaultLevel)
{
    QImage plot(1000, 800, QImage::Format_RGB32);
    plot.fill(Qt::white);
    for (int y = 30; y < 730; ++y)
        for (int x = 60; x < 960; ++x) {
            // The area of 900 x 700 pixels makes 200 x 200 cells. As 4.5 and 3.5 are not whole,
            // cells are 5 or 4 columns wide and 4 or 3 rows high in turn, so the repeats in the
            // data are irregular.
            const double u = (x - 60) / 4.5, v = (y - 30) / 3.5;
            const int i = static_cast<int>(u), j = static_cast<int>(v);
            const double f = 0.5 + 0.5 * std::sin(i * 0.031) * std::cos(j * 0.023);
            plot.setPixel(x, y,
                          qRgb(static_cast<int>(255 * f), static_cast<int>(255 * (1 - f) * f * 4) % 256,
                               static_cast<int>(255 * (1 - f))));
        }
    test::TempDir dir;
    const fs::path file = dir / "plot.png";
    ASSERT_TRUE(saveBitmapToImageFile(nullptr, file.string(), plot, 96, nullptr));
    const std::string png = test::readFileBytes(file);
    std::string idat;
    // Walks the chunks behind the 8-byte signature. Each has 4 bytes of length, 4 of type, the
    // data and 4 of checksum, hence length + 12 to the next.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(png.data() + at);
        const std::size_t length = (std::size_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        if (png.compare(at + 4, 4, "IDAT") == 0)
            idat += png.substr(at + 8, length);
        at += length + 12;
    }
    // Each row is one filter byte and 3 bytes per pixel: 3001 bytes times 800 rows.
    std::vector<unsigned char> rows(static_cast<std::size_t>(plot.width() * 3 + 1) * plot.height());
    uLongf rowBytes = static_cast<uLongf>(rows.size());
    ASSERT_EQ(uncompress(rows.data(), &rowBytes, reinterpret_cast<const Bytef*>(idat.data()),
                         static_cast<uLong>(idat.size())),
              Z_OK);
    // An exact match confirms 24-bit rows; another pixel format would give a different size.
    ASSERT_EQ(rowBytes, rows.size());
    // compressBound gives the largest size the packed data can reach, so compress2 cannot run out
    // of room.
    std::vector<unsigned char> packed(compressBound(rowBytes));
    uLongf packedBytes = static_cast<uLongf>(packed.size());
    // Packs the very same filtered rows, so the comparison is about the compression and not about
    // the choice of filters.
    ASSERT_EQ(compress2(packed.data(), &packedBytes, rows.data(), rowBytes, Z_DEFAULT_COMPRESSION), Z_OK);
    // One percent of slack is allowed.
    EXPECT_LE(static_cast<double>(idat.size()), 1.01 * static_cast<double>(packedBytes));
    const QImage back(QString::fromStdString(file.string()));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), plot);
}

TEST(PictureFiles, JpegAt150DpiHoldsTheDensityBytes)
{
    test::TempDir dir;
    const fs::path file = dir / "p.jpg";
    ASSERT_TRUE(saveBitmapToImageFile(nullptr, file.string(), testPicture(8, 8), 150, nullptr));
    const std::string bytes = test::readFileBytes(file);
    const auto p = bytes.find(std::string("JFIF\0", 5));
    ASSERT_NE(p, std::string::npos);
    // Unit 1, then 0x0096 = 150 for both directions, high byte first.
    EXPECT_EQ(bytes.substr(p + 7, 5), std::string("\x01\x00\x96\x00\x96", 5));
}

TEST(PictureFiles, EmptyPictureWritesNothing)
{
    test::TempDir dir;
    RecordErrors errors;
    TFileAccessUtil files;
    // Two folders that do not exist yet, to prove that the picture is checked before any folder is
    // created.
    const fs::path file = dir / "new" / "deeper" / "p.png";
    EXPECT_FALSE(saveBitmapToImageFile(&files, file.string(), QImage(), 96, nullptr));
    // A picture with a width of 0 is treated like a null one.
    EXPECT_FALSE(
        saveBitmapToImageFile(&files, file.string(), QImage(0, 10, QImage::Format_RGB32), 96, nullptr));
    EXPECT_FALSE(fs::exists(dir / "new"));
    // An empty picture is not an error to report, in contrast to an unknown ending.
    EXPECT_TRUE(errors.numbers.empty());
}

TEST(PictureFiles, MissingFoldersAreCreated)
{
    test::TempDir dir;
    TFileAccessUtil files;
    const fs::path file = dir / "a" / "b" / "c" / "p.bmp";
    ASSERT_TRUE(saveBitmapToImageFile(&files, file.string(), testPicture(4, 3), 300, nullptr));
    EXPECT_TRUE(fs::is_regular_file(file));
    // Saving again replaces the picture.
    ASSERT_TRUE(saveBitmapToImageFile(&files, file.string(), testPicture(6, 5), 300, nullptr));
    EXPECT_EQ(QImage(QString::fromStdString(file.string())).size(), QSize(6, 5));
    // One entry in the folder after two saves: the second replaced the first and no helper file
    // was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// Stands in for a PDF writer and notes name and size of each call without writing a file.
class FakePdf : public IPDFExportGraph2D {
public:
    bool withPDFExport() const override { return true; }
    bool showPDF(const QImage& image, int w, int h, const std::string& name) override
    {
        calls.push_back(name + " " + std::to_string(w) + "x" + std::to_string(h));
        // Reports success for a real picture, which the save routine is expected to pass on.
        return !image.isNull();
    }
    std::vector<std::string> calls;
};

TEST(PictureFiles, UnknownKindsAndPdfWithoutWriterAreRefused)
{
    test::TempDir dir;
    RecordErrors errors;
    TNullPDFExportGraph2D nullPdf;
    // An unknown ending, none at all, EMF, and PDF with a writer that cannot export.
    for (const char* name : {"p.gif", "p", "p.emf", "p.pdf"}) {
        EXPECT_FALSE(saveBitmapToImageFile(nullptr, (dir / name).string(), testPicture(4, 4), 96, &nullPdf))
            << name;
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
    // One number per refused name, so none is reported twice or passed over.
    EXPECT_EQ(errors.numbers, (std::vector<int>{1405, 1405, 1405, 1405}));

    FakePdf pdf;
    EXPECT_TRUE(saveBitmapToImageFile(nullptr, (dir / "p.PDF").string(), testPicture(4, 3), 96, &pdf));
    ASSERT_EQ(pdf.calls.size(), 1u);
    // The writer receives the full path as given and the size in pixels.
    EXPECT_EQ(pdf.calls[0], (dir / "p.PDF").string() + " 4x3");
}

TEST(PictureFiles, PdfIsOfferedOnlyWithAWriter)
{
    TNullPDFExportGraph2D nullPdf;
    FakePdf pdf;
    // Joins the patterns with a blank after each, so that order and number are compared in one go.
    auto patterns = [](const std::vector<std::pair<std::string, std::string>>& filters) {
        std::string s;
        for (const auto& f : filters)
            s += f.second + " ";
        return s;
    };
    EXPECT_EQ(patterns(figureFileFilters(&nullPdf)), "*.jpg *.jpeg *.bmp *.png ");
    // No writer at all has the same effect as a writer that cannot export.
    EXPECT_EQ(patterns(figureFileFilters(nullptr)), "*.jpg *.jpeg *.bmp *.png ");
    EXPECT_EQ(patterns(figureFileFilters(&pdf)), "*.jpg *.jpeg *.bmp *.png *.pdf ");
}

// Returns what the command prints, errors included, for use in the failure messages.
std::string run(const std::string& aCommand)
{
    std::string out;
    if (FILE* p = popen((aCommand + " 2>&1").c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    return out;
}

// The value of a "Key:   value" line of pdfinfo.
std::string infoField(const std::string& aInfo, const std::string& aKey)
{
    std::istringstream in(aInfo);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(aKey + ":", 0) == 0) {
            const auto from = line.find_first_not_of(' ', aKey.size() + 1);
            return from == std::string::npos ? std::string() : line.substr(from);
        }
    return {};
}

// PDF through Qt's writer, opened by a real reader: one page of the
// picture's printed size, and rendered back at its resolution the picture
// itself (red left half, blue right half).
TEST(PictureFiles, PdfOpensInAReaderAtThePrintedSize)
{
    // In contrast to identify above, these tools are required: without them the test fails instead
    // of being skipped.
    ASSERT_EQ(std::system("command -v pdfinfo >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1"), 0)
        << "poppler-utils (pdfinfo, pdftoppm) are needed";
    test::TempDir dir;
    // A point is 1/72 inch, so the page measures pixels * 72 / dpi: 400 * 72 / 200 = 144. With dpi
    // 0 the default of 96 applies, and 96 pixels become 72 points.
    const struct {
        int w, h, dpi;
        const char* pageSize; // in points
    } cases[] = {
        {400, 300, 200, "144 x 108 pts"}, {96, 48, 0, "72 x 36 pts"}, {600, 720, 96, "450 x 540 pts"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageSize);
        const fs::path f = dir / "p.pdf";
        TQtPDFExportGraph2D pdf;
        ASSERT_TRUE(saveBitmapToImageFile(nullptr, f.string(), testPicture(c.w, c.h), c.dpi, &pdf));
        const std::string info = run("pdfinfo '" + f.string() + "'");
        EXPECT_EQ(infoField(info, "Pages"), "1") << info;
        EXPECT_EQ(infoField(info, "Page size"), c.pageSize) << info;
        const int dpi = c.dpi > 0 ? c.dpi : 96;
        // Rendering at the dpi used for saving turns points back into the original pixels: 144 *
        // 200 / 72 = 400. With -singlefile the output is named page.png without a page number, and
        // each case overwrites it.
        run("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" + f.string() + "' '" +
            (dir / "page").string() + "'");
        const QImage page(QString::fromStdString((dir / "page.png").string()));
        ASSERT_EQ(page.size(), QSize(c.w, c.h));
        // Samples the middle of each half, away from the edge between the colours.
        const QColor left = page.pixelColor(c.w / 4, c.h / 2), right = page.pixelColor(3 * c.w / 4, c.h / 2);
        EXPECT_GT(left.red(), 200);
        EXPECT_LT(left.blue(), 60);
        EXPECT_GT(right.blue(), 200);
        EXPECT_LT(right.red(), 60);
        // No temporary file may remain beside the finished PDF.
        for (const auto& e : fs::directory_iterator(dir.path()))
            EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
    }
}

TEST(PictureFiles, UnwritableTargetIsReportedNotThrown)
{
    test::TempDir dir;
    RecordErrors errors;
    // A regular file takes the place of the folder, so creating the folder must fail whatever
    // rights the user has.
    const fs::path blocker = dir / "file";
    test::writeFileBytes(blocker, "x");
    // The folder to create is an existing file.
    EXPECT_FALSE(
        saveBitmapToImageFile(nullptr, (blocker / "p.png").string(), testPicture(4, 4), 96, nullptr));
    // The failure arrives as a false result and a single number on the bus; an exception would end
    // the test before this line.
    EXPECT_EQ(errors.numbers, std::vector<int>{1405});
}

} // namespace
} // namespace lamivex
