#pragma once
// The file kinds, default extension and title of every open and save dialog.
// TFilterBuilder collects file kinds, each added by its own operation, as
// (description, patterns) entries; TFilterControl knows for each dialog
// purpose which kinds in which order and which title, and hands them to a
// GUI-neutral file dialog. Extensions carry their leading point (".qvp");
// patterns are wildcards ("*.qvp").

#include <string>
#include <vector>

namespace lamivex {

struct TFileFilterEntry {
    std::string description;
    std::vector<std::string> patterns;
    bool operator==(const TFileFilterEntry&) const = default;
};
using TFileFilter = std::vector<TFileFilterEntry>;

// The entries as "description|pattern" pairs joined by "|", several
// patterns of one entry joined by ";" (the classic dialog filter text).
std::string toBarFilterText(const TFileFilter& aFilter);
// The entries as a Qt file-dialog filter: "description (*.a *.b);;...".
// "*.*" becomes "*", so that files without an extension are listed too.
std::string toDialogFilterText(const TFileFilter& aFilter);

class TFilterBuilder {
public:
    TFilterBuilder& addANYFilter();
    TFilterBuilder& addASCIIFilter();
    TFilterBuilder& addAVIFilter();
    TFilterBuilder& addBMPFilter();
    TFilterBuilder& addCSVFilter();
    TFilterBuilder& addEMFFilter();
    TFilterBuilder& addQVFFilter();
    TFilterBuilder& addQVPFilter();
    // The curve kinds .qvop, .qvf, .txt, .asc and, with aWithExcel, .xlsx, .xls.
    TFilterBuilder& addIndentCurveFilter(bool aWithExcel);
    TFilterBuilder& addINIFilter();
    TFilterBuilder& addJPEGFilter();
    TFilterBuilder& addJPGFilter();
    TFilterBuilder& addLateralCalibrationFilter();
    TFilterBuilder& addStrelvoFilter();
    TFilterBuilder& addPDFFilter();
    TFilterBuilder& addPNGFilter();
    TFilterBuilder& addProfileFilter();
    TFilterBuilder& addProfileResultFilter();
    TFilterBuilder& addTembrikFilter();
    TFilterBuilder& addTXTFilter();
    TFilterBuilder& addXLSFilter();
    TFilterBuilder& addXLSXFilter();

    const TFileFilter& getEntries() const { return fEntries; }
    std::string getFilter() const { return toBarFilterText(fEntries); }
    // The first entry's (first) extension; empty without entries.
    std::string getDefaultExtension() const { return fDefaultExt; }

private:
    TFilterBuilder& addFilterEntry(const std::string& aDescription,
                                   const std::vector<std::string>& aExtensions);

    TFileFilter fEntries;
    std::string fDefaultExt;
    bool fFirst = true;
};

class INativeFileDialog;

// One operation per dialog purpose: kinds, default extension and title.
class TFilterControl {
public:
    static void setCSVFilter(INativeFileDialog& aDialog);
    static void setFigureFilterBitmaps(INativeFileDialog& aDialog, bool aOpenFiles);
    static void setFigureFilterBitmapsAndVectors(INativeFileDialog& aDialog, bool aOpenFiles);
    static void setFigureFilterBitmapsVectorsAndPDF(INativeFileDialog& aDialog);
    static void setLateralCalibrationFilter(INativeFileDialog& aDialog, bool aOpenFiles);
    static void setLoadIndentationFilter(INativeFileDialog& aDialog, bool aWithExcel);
    static void setLoadProjectFilter(INativeFileDialog& aDialog, bool aAddStrelvo, bool aAddTembrik,
                                     bool aAddEmodProfile);
    static void setSaveIndentationFilter(INativeFileDialog& aDialog);
    static void setSaveProfileResultsFilter(INativeFileDialog& aDialog);
    static void setSaveProjectFilter(INativeFileDialog& aDialog);
    static void setSaveTextFilter(INativeFileDialog& aDialog);
    static void setTextAndAllFilter(INativeFileDialog& aDialog);
    static void setVideoFilter(INativeFileDialog& aDialog);
    static void setXLSFilter(INativeFileDialog& aDialog);

    static TFilterBuilder createBitmapFigureFilter();
    static TFilterBuilder createFigureFilterWithEmf();
    static TFilterBuilder createProjectFilter();
};

} // namespace lamivex
