#pragma once
// The rules of the save-graph dialog: one row per graph of a view, with
// file name, orientation, size in pixels, centimetres or inches and the
// resolution; simple mode (one file name) and advanced mode (every row),
// and the export without user. The dialog form only shows this state and
// forwards its events. Sizes are checked against a cap on each side and on
// the whole picture before they are handed back.

#include <functional>
#include <string>
#include <vector>

namespace lamivex {

// One graph of a view as caller and dialog exchange it.
struct TSaveGraphProperty {
    bool completeFileName = false;
    bool doSave = false;
    int width = 0, height = 0;       // pixels
    int minwidth = 0, minheight = 0; // the on-screen size, kept for the caller
    int dpi = 0;
    std::string name;
    std::string graphName;
    std::vector<double> orientFacs; // width / height per orientation
    std::vector<std::string> orientNames;
    bool landScape = false;
};

// No picture side above 32000 pixels and no picture above 100 million
// pixels (400 MB at 32 bits per pixel).
constexpr int kMaxPictureSide = 32000;
constexpr long long kMaxPicturePixels = 100'000'000;
// Empty when w x h pixels may be made, else the reason (message 103's
// additional text).
std::string pictureSizeProblem(long long aWidth, long long aHeight);

// 96, 300, 500, 1000 dpi for the items 0 to 3, aCustomDpi for item 4.
int dpiOfResolutionIndex(int aIndex, int aCustomDpi);
extern const char* const kResolutionItems[5];

enum TSizeUnit : int { unitPixels = 0, unitCm = 1, unitInch = 2 };

// A file name typed without extension takes that of the default picture
// kind (".jpg"); a blank name stays blank.
std::string withDefaultPictureExtension(const std::string& aFileName);

// The controls of one row as numbers and flags.
struct TSaveGraphRow {
    bool checked = false;
    std::string fileName;
    int orientation = 1; // -1: the row has no orientations
    int unit = unitCm;
    int lastUnit = unitCm;
    bool widthFixed = true;
    int widthPx = 0, heightPx = 0;
    double widthField = 16.0, heightField = 1.0; // cm or inch
};

// What a row's controls allow (after the check box handler).
struct TSaveGraphRowState {
    bool fileNameEnabled = false;
    bool browseVisible = false;  // "browse" while the name is blank, "..." otherwise
    bool optionsEnabled = false; // orientation, unit, radio buttons
    bool widthEnabled = false, heightEnabled = false;
    bool showPixels = false; // spin edits instead of the float fields
    bool visible = false;
};

class TSaveGraphLogic {
public:
    void init(const std::vector<TSaveGraphProperty>& aProps, int aSideIndex);
    void setVars(const std::string& aExt);
    // OK and Cancel store the rows' records; false (message 103, nothing
    // stored) when a row to be saved asks for too large a picture.
    bool storeRecords();
    // A copy of row aIndex's record, row 0 for an index past the last row;
    // in simple mode only row 0 is to be saved.
    TSaveGraphProperty getProperty(int aIndex, int aSideIndex) const;
    // Fills and stores the rows for an export without user.
    bool setNoUserInteraction(const std::string& aFileName, int aDpiIndex);

    void setAdvanced(bool aAdvanced);
    bool advanced() const { return fAdvanced; }
    void checkClicked(int aRow, bool aChecked);
    void widthSpinChanged(int aRow, int aValue);
    void heightSpinChanged(int aRow, int aValue);
    void setWidthField(int aRow, double aValue) { fRows.at(aRow).widthField = aValue; }
    void setHeightField(int aRow, double aValue) { fRows.at(aRow).heightField = aValue; }
    // A centimetre or inch field was left: the other one follows.
    void fieldLeft(int aRow);
    void orientationChanged(int aRow, int aIndex);
    void fixedSideChosen(int aRow, bool aWidthFixed);
    void unitChanged(int aRow, int aUnit);
    void fileChosen(int aRow, const std::string& aFileName);
    void resolutionChosen(int aIndex) { fDpiIndex = aIndex; }
    void setCustomDpi(int aDpi);
    int resolutionIndex() const { return fDpiIndex; }
    int customDpi() const { return fCustomDpi; }
    int dpi() const { return dpiOfResolutionIndex(fDpiIndex, fCustomDpi); }
    bool customDpiVisible() const { return fDpiIndex == 4; }
    bool canSave() const;
    bool noEMF() const { return fNoEMF; }
    void setKeepSettings(bool aKeep) { fKeepSettings = aKeep; }

    int rowCount() const { return static_cast<int>(fRows.size()); }
    const TSaveGraphRow& row(int aRow) const { return fRows.at(aRow); }
    const TSaveGraphProperty& record(int aRow) const { return fProperties.at(aRow); }
    TSaveGraphRowState rowState(int aRow) const;
    // width / height of the row's chosen orientation.
    double aspectFactor(int aRow) const;

private:
    void convertUnit(TSaveGraphRow& r, int aUnit);
    void alignOther(int aRow);

    std::vector<TSaveGraphRow> fRows;
    std::vector<TSaveGraphProperty> fProperties;
    bool fAdvanced = true;
    bool fKeepSettings = false;
    bool fValuesChangedInCode = false;
    bool fNoEMF = true;
    int fDpiIndex = 2;
    int fCustomDpi = 200;
};

// The dialog as its callers see it: init, setVars, then showPageModal (or
// setNoUserInteraction), then getProperty per row.
class ISaveGraphDialog {
public:
    virtual ~ISaveGraphDialog() = default;
    virtual void init(const std::vector<TSaveGraphProperty>& aProps, int aSideIndex) = 0;
    virtual void setVars(const std::string& aExt) = 0;
    // Runs aOKProc when closed with OK; never blocks in test mode or an
    // automatic run (the choices shown are taken as if OK was pressed).
    virtual void showPageModal(const std::function<void()>& aOKProc) = 0;
    virtual TSaveGraphProperty getProperty(int aIndex, int aSideIndex) = 0;
    virtual bool setNoUserInteraction(const std::string& aFileName, int aDpiIndex) = 0;
};

} // namespace lamivex
