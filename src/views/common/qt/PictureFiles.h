#pragma once
// Writing a rendered picture of a view to a file: the format follows the
// extension (".bmp", ".jpg"/".jpeg", ".png", ".pdf" through a PDF writer),
// and BMP and JPEG files carry the chosen resolution so that they print at
// the chosen size. The file is encoded in memory, patched and written to a
// temporary name that is renamed over the target.

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace lamivex {

class IFileAccess;

// The application's PDF writer for plots; this build has none.
class IPDFExportGraph2D {
public:
    virtual ~IPDFExportGraph2D() = default;
    virtual bool withPDFExport() const = 0;
    // Writes the picture as a PDF; false when nothing was written.
    virtual bool showPDF(const QImage& aPlotImage, int aWidth, int aHeight, const std::string& aFilename) = 0;
};

class TNullPDFExportGraph2D : public IPDFExportGraph2D {
public:
    bool withPDFExport() const override { return false; }
    bool showPDF(const QImage&, int, int, const std::string&) override { return false; }
};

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
