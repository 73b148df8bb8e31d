#pragma once
// Writing a rendered picture of a view to a file: the format follows the
// extension (".bmp", ".jpg"/".jpeg", ".png", ".pdf" through a PDF writer),
// and BMP and JPEG files carry the chosen resolution so that they print at
// the chosen size. The file is encoded in memory, patched and written to a
// temporary name that is renamed over the target.

#include <QImage>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QPainter;

namespace lamivex {

class IFileAccess;

// The application's PDF writer for plots.
class IPDFExportGraph2D {
public:
    virtual ~IPDFExportGraph2D() = default;
    virtual bool withPDFExport() const = 0;
    // Writes the picture as a PDF; false when nothing was written.
    virtual bool showPDF(const QImage& aPlotImage, int aWidth, int aHeight, const std::string& aFilename) = 0;
    // The resolution the next picture is printed at (dots per inch).
    virtual void setResolution(int) {}
};

class TNullPDFExportGraph2D : public IPDFExportGraph2D {
public:
    bool withPDFExport() const override { return false; }
    bool showPDF(const QImage&, int, int, const std::string&) override { return false; }
};

// PDF through Qt's PDF writer: one page of the picture's size at the set
// resolution (96 dpi unless set), the picture filling it. Written in memory
// and then through the atomic writer.
class TQtPDFExportGraph2D : public IPDFExportGraph2D {
public:
    bool withPDFExport() const override { return true; }
    bool showPDF(const QImage& aPlotImage, int aWidth, int aHeight, const std::string& aFilename) override;
    void setResolution(int aDpi) override { fDpi = aDpi > 0 ? aDpi : 96; }

private:
    int fDpi = 96;
};

// Writes a one-page PDF of aWidth x aHeight pixels at aDpi whose content
// aDraw paints with a QPainter (vector where it draws lines and text).
// Raises std::runtime_error when the file cannot be written.
void writePdfPage(const std::string& aFileName, int aWidth, int aHeight, int aDpi,
                  const std::function<void(QPainter&)>& aDraw);

// Writes aBitmap to aFileName; the bitmap stays the caller's.
// - false for a picture without pixels: nothing written, no folder made;
// - the folder and its missing parents are created (aFileAccess, or
//   std::filesystem without one);
// - ".bmp": pixels per metre of aDpi; ".jpg"/".jpeg": quality 100 and aDpi
//   in the JFIF header (96 dpi for 0 or below in both); ".png": no resolution; ".pdf": handed to
//   the PDF writer, false when there is none;
// - any other extension is refused with message 1405 and false;
// - a failure to create the folder or write the file reports 1405 with its
//   reason and answers false; the file is then left as it was.
bool saveBitmapToImageFile(IFileAccess* aFileAccess, const std::string& aFileName, const QImage& aBitmap,
                           int aDpi, IPDFExportGraph2D* aPdfExport);

// The figure filters of a save dialog in the order JPG, JPEG, BMP, PNG and
// PDF, with PDF only while a PDF writer exists: (description, pattern).
std::vector<std::pair<std::string, std::string>> figureFileFilters(const IPDFExportGraph2D* aPdfExport);

} // namespace lamivex
