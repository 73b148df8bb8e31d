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

#include <filesystem>
#include <stdexcept>

namespace lamivex {

namespace {

constexpr int kSaveImageError = 1405;
// Qt maps a PNG quality q to zlib level (100 - q) * 9 / 91: 80 is level 1,
// several times faster than the default level on plots, a little larger.
constexpr int kPngQuality = 80;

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
        } else if (!encode(aBitmap, "PNG", kPngQuality, bytes)) {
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
