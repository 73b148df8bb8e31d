// File kinds of the open and save dialogs and their filter texts.
#include "app/widgets/FileFilter.h"

#include "app/widgets/NativeControls.h"

namespace lamivex {

std::string toBarFilterText(const TFileFilter& aFilter)
{
    std::string text;
    for (std::size_t i = 0; i < aFilter.size(); ++i) {
        if (i > 0)
            text += '|';
        text += aFilter[i].description + '|';
        for (std::size_t p = 0; p < aFilter[i].patterns.size(); ++p)
            text += (p > 0 ? ";" : "") + aFilter[i].patterns[p];
    }
    return text;
}

std::string toDialogFilterText(const TFileFilter& aFilter)
{
    std::string text;
    for (std::size_t i = 0; i < aFilter.size(); ++i) {
        if (i > 0)
            text += ";;";
        text += aFilter[i].description + " (";
        for (std::size_t p = 0; p < aFilter[i].patterns.size(); ++p) {
            const std::string& pattern = aFilter[i].patterns[p];
            text += (p > 0 ? " " : "") + (pattern == "*.*" ? std::string("*") : pattern);
        }
        text += ')';
    }
    return text;
}

TFilterBuilder& TFilterBuilder::addFilterEntry(const std::string& aDescription,
                                               const std::vector<std::string>& aExtensions)
{
    if (fFirst && !aExtensions.empty())
        fDefaultExt = aExtensions.front();
    fFirst = false;
    TFileFilterEntry entry{aDescription, {}};
    for (const auto& ext : aExtensions)
        entry.patterns.push_back("*" + ext);
    fEntries.push_back(std::move(entry));
    return *this;
}

TFilterBuilder& TFilterBuilder::addANYFilter()
{
    return addFilterEntry("all files", {".*"});
}
TFilterBuilder& TFilterBuilder::addASCIIFilter()
{
    return addFilterEntry("ASCII file", {".asc"});
}
TFilterBuilder& TFilterBuilder::addAVIFilter()
{
    return addFilterEntry("video file", {".avi"});
}
TFilterBuilder& TFilterBuilder::addBMPFilter()
{
    return addFilterEntry("bitmap file", {".bmp"});
}
TFilterBuilder& TFilterBuilder::addCSVFilter()
{
    return addFilterEntry("comma separated values", {".csv"});
}
TFilterBuilder& TFilterBuilder::addEMFFilter()
{
    return addFilterEntry("Enhanced MetaFile", {".emf"});
}
TFilterBuilder& TFilterBuilder::addQVFFilter()
{
    return addFilterEntry("Lamivex format", {".qvf"});
}
TFilterBuilder& TFilterBuilder::addQVPFilter()
{
    return addFilterEntry("Lamivex Project File", {".qvp"});
}
TFilterBuilder& TFilterBuilder::addIndentCurveFilter(bool aWithExcel)
{
    std::vector<std::string> exts{".qvop", ".qvf", ".txt", ".asc"};
    if (aWithExcel) {
        exts.push_back(".xlsx");
        exts.push_back(".xls");
    }
    return addFilterEntry("all curve files", exts);
}
TFilterBuilder& TFilterBuilder::addINIFilter()
{
    return addFilterEntry("Old Lamivex Project File", {".ini"});
}
TFilterBuilder& TFilterBuilder::addJPEGFilter()
{
    return addFilterEntry("jpeg file", {".jpeg"});
}
TFilterBuilder& TFilterBuilder::addJPGFilter()
{
    return addFilterEntry("jpg file", {".jpg"});
}
TFilterBuilder& TFilterBuilder::addLateralCalibrationFilter()
{
    return addFilterEntry("lateral indenter calibration", {".qvlc"});
}
TFilterBuilder& TFilterBuilder::addStrelvoFilter()
{
    return addFilterEntry("Strelvo Project File", {".qvop"});
}
TFilterBuilder& TFilterBuilder::addPDFFilter()
{
    return addFilterEntry("Portable Document Format", {".pdf"});
}
TFilterBuilder& TFilterBuilder::addPNGFilter()
{
    return addFilterEntry("Portable Network Graphic", {".png"});
}
TFilterBuilder& TFilterBuilder::addProfileFilter()
{
    return addFilterEntry("Profiling Project File", {".qvprof"});
}
TFilterBuilder& TFilterBuilder::addProfileResultFilter()
{
    return addFilterEntry("gradient characters results", {".grad"});
}
TFilterBuilder& TFilterBuilder::addTembrikFilter()
{
    return addFilterEntry("Tembrik Project File", {".qvtembrik"});
}
TFilterBuilder& TFilterBuilder::addTXTFilter()
{
    return addFilterEntry("text file", {".txt"});
}
TFilterBuilder& TFilterBuilder::addXLSFilter()
{
    return addFilterEntry("Excel datasheet 97 or older", {".xls"});
}
TFilterBuilder& TFilterBuilder::addXLSXFilter()
{
    return addFilterEntry("Excel datasheet", {".xlsx"});
}

namespace {

void apply(INativeFileDialog& aDialog, const TFilterBuilder& aBuilder, const std::string& aTitle)
{
    aDialog.setFilterAndDefaultExtension(aBuilder.getEntries(), aBuilder.getDefaultExtension());
    aDialog.setTitle(aTitle);
}

} // namespace

TFilterBuilder TFilterControl::createBitmapFigureFilter()
{
    TFilterBuilder b;
    b.addJPGFilter().addJPEGFilter().addBMPFilter().addPNGFilter().addPDFFilter();
    return b;
}

TFilterBuilder TFilterControl::createFigureFilterWithEmf()
{
    TFilterBuilder b = createBitmapFigureFilter();
    b.addEMFFilter();
    return b;
}

TFilterBuilder TFilterControl::createProjectFilter()
{
    TFilterBuilder b;
    b.addQVPFilter();
    return b;
}

void TFilterControl::setCSVFilter(INativeFileDialog& aDialog)
{
    TFilterBuilder b;
    b.addCSVFilter();
    aDialog.setTitle("save data");
    aDialog.setFilterAndDefaultExtension(b.getEntries(), b.getDefaultExtension());
}

void TFilterControl::setFigureFilterBitmaps(INativeFileDialog& aDialog, bool aOpenFiles)
{
    apply(aDialog, createBitmapFigureFilter(), aOpenFiles ? "load figure" : "save figure");
}

void TFilterControl::setFigureFilterBitmapsAndVectors(INativeFileDialog& aDialog, bool /*aOpenFiles*/)
{
    apply(aDialog, createFigureFilterWithEmf(), "save figure");
}

void TFilterControl::setFigureFilterBitmapsVectorsAndPDF(INativeFileDialog& aDialog)
{
    apply(aDialog, createBitmapFigureFilter(), "save figure");
}

void TFilterControl::setLateralCalibrationFilter(INativeFileDialog& aDialog, bool aOpenFiles)
{
    TFilterBuilder b;
    b.addLateralCalibrationFilter();
    apply(aDialog, b, aOpenFiles ? "load calibration data" : "save calibration data");
}

void TFilterControl::setLoadIndentationFilter(INativeFileDialog& aDialog, bool aWithExcel)
{
    TFilterBuilder b;
    b.addIndentCurveFilter(aWithExcel).addStrelvoFilter().addQVFFilter().addASCIIFilter().addTXTFilter();
    if (aWithExcel)
        b.addXLSXFilter().addXLSFilter();
    apply(aDialog, b, "load indentation curve");
}

void TFilterControl::setLoadProjectFilter(INativeFileDialog& aDialog, bool aAddStrelvo, bool aAddTembrik,
                                          bool aAddEmodProfile)
{
    TFilterBuilder b = createProjectFilter();
    if (aAddStrelvo)
        b.addStrelvoFilter();
    if (aAddTembrik)
        b.addTembrikFilter();
    if (aAddEmodProfile)
        b.addProfileFilter();
    apply(aDialog, b, "load project");
}

void TFilterControl::setSaveIndentationFilter(INativeFileDialog& aDialog)
{
    TFilterBuilder b;
    b.addQVFFilter().addTXTFilter();
    apply(aDialog, b, "save indentation curve");
}

void TFilterControl::setSaveProfileResultsFilter(INativeFileDialog& aDialog)
{
    TFilterBuilder b;
    b.addProfileResultFilter();
    apply(aDialog, b, "save data");
}

void TFilterControl::setSaveProjectFilter(INativeFileDialog& aDialog)
{
    apply(aDialog, createProjectFilter(), "save project");
}

void TFilterControl::setSaveTextFilter(INativeFileDialog& aDialog)
{
    TFilterBuilder b;
    b.addTXTFilter();
    apply(aDialog, b, "save data");
}

void TFilterControl::setTextAndAllFilter(INativeFileDialog& aDialog)
{
    TFilterBuilder b;
    b.addTXTFilter().addANYFilter();
    apply(aDialog, b, "load data");
}

void TFilterControl::setVideoFilter(INativeFileDialog& aDialog)
{
    TFilterBuilder b;
    b.addAVIFilter();
    apply(aDialog, b, "save video");
}

void TFilterControl::setXLSFilter(INativeFileDialog& aDialog)
{
    TFilterBuilder b;
    b.addXLSXFilter().addXLSFilter();
    apply(aDialog, b, "load results");
}

} // namespace lamivex
