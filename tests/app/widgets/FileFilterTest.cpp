/*
 * Checks which filter, default extension and title TFilterControl gives a file dialog for each
 * purpose, and how filters are turned into text. A recording dialog replaces the native one: a
 * setter from the table runs against it, and the stored values are compared with the same table
 * row. The remaining tests cover the filter builder on its own, the design control's answers and
 * the limits of the spin edit helpers.
 */
#include "app/widgets/FileFilter.h"
#include "app/widgets/NativeControls.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lamivex;

namespace {

class RecordingFileDialog : public INativeFileDialog {
public:
    // No file is ever chosen, in line with the empty name list below; the tests look only at how
    // the dialog was configured.
    bool selectFiles() override { return false; }
    std::vector<std::string> getSelectedFileNames() override { return {}; }
    void setFilterAndDefaultExtension(const TFileFilter& aFilter, const std::string& aDefaultExt) override
    {
        // The log keeps the order and number of calls, which the stored values alone can't show
        // because a second call would overwrite the first.
        calls.push_back("filter");
        filter = aFilter;
        defaultExt = aDefaultExt;
    }
    void setTitle(const std::string& aTitle) override
    {
        calls.push_back("title");
        title = aTitle;
    }
    std::vector<std::string> calls;
    TFileFilter filter;
    std::string defaultExt, title;
};

} // namespace

TEST(FileFilter, PurposesGiveKindsDefaultExtensionAndTitle)
{
    struct Case {
        const char* name;
        // A std::function lets plain setters and lambdas that fix extra flags share one row type.
        std::function<void(INativeFileDialog&)> set;
        // Labels and patterns alternate, separated by bars, and several patterns of one entry are
        // joined by semicolons.
        const char* barText;
        const char* defaultExt;
        const char* title;
    };
    // Rows that differ only in a flag show its effect. The Excel flag, for example, adds two
    // entries at the end and also puts *.xlsx and *.xls into the combined first entry, while the
    // default extension stays .qvop.
    const Case cases[] = {
        {"save indentation", TFilterControl::setSaveIndentationFilter, "Lamivex format|*.qvf|text file|*.txt",
         ".qvf", "save indentation curve"},
        {"load project, none",
         [](INativeFileDialog& d) { TFilterControl::setLoadProjectFilter(d, false, false, false); },
         "Lamivex Project File|*.qvp", ".qvp", "load project"},
        {"load project, all",
         [](INativeFileDialog& d) { TFilterControl::setLoadProjectFilter(d, true, true, true); },
         "Lamivex Project File|*.qvp|Strelvo Project File|*.qvop|Tembrik Project File|*.qvtembrik|"
         "Profiling Project File|*.qvprof",
         ".qvp", "load project"},
        {"figure open", [](INativeFileDialog& d) { TFilterControl::setFigureFilterBitmaps(d, true); },
         "jpg file|*.jpg|jpeg file|*.jpeg|bitmap file|*.bmp|Portable Network Graphic|*.png|"
         "Portable Document Format|*.pdf",
         ".jpg", "load figure"},
        {"figure and vectors, open",
         [](INativeFileDialog& d) { TFilterControl::setFigureFilterBitmapsAndVectors(d, true); },
         "jpg file|*.jpg|jpeg file|*.jpeg|bitmap file|*.bmp|Portable Network Graphic|*.png|"
         "Portable Document Format|*.pdf|Enhanced MetaFile|*.emf",
         ".jpg", "save figure"},
        {"text and all", TFilterControl::setTextAndAllFilter, "text file|*.txt|all files|*.*", ".txt",
         "load data"},
        {"indentation with excel",
         [](INativeFileDialog& d) { TFilterControl::setLoadIndentationFilter(d, true); },
         "all curve files|*.qvop;*.qvf;*.txt;*.asc;*.xlsx;*.xls|Strelvo Project File|*.qvop|Lamivex "
         "format|*.qvf|"
         "ASCII file|*.asc|text file|*.txt|Excel datasheet|*.xlsx|Excel datasheet 97 or older|*.xls",
         ".qvop", "load indentation curve"},
        {"indentation", [](INativeFileDialog& d) { TFilterControl::setLoadIndentationFilter(d, false); },
         "all curve files|*.qvop;*.qvf;*.txt;*.asc|Strelvo Project File|*.qvop|Lamivex format|*.qvf|"
         "ASCII file|*.asc|text file|*.txt",
         ".qvop", "load indentation curve"},
        {"calibration", [](INativeFileDialog& d) { TFilterControl::setLateralCalibrationFilter(d, false); },
         "lateral indenter calibration|*.qvlc", ".qvlc", "save calibration data"},
        {"video", TFilterControl::setVideoFilter, "video file|*.avi", ".avi", "save video"},
        {"xls", TFilterControl::setXLSFilter, "Excel datasheet|*.xlsx|Excel datasheet 97 or older|*.xls",
         ".xlsx", "load results"},
        {"csv", TFilterControl::setCSVFilter, "comma separated values|*.csv", ".csv", "save data"},
        {"profile results", TFilterControl::setSaveProfileResultsFilter, "gradient characters results|*.grad",
         ".grad", "save data"},
        {"save project", TFilterControl::setSaveProjectFilter, "Lamivex Project File|*.qvp", ".qvp",
         "save project"},
    };
    for (const Case& c : cases) {
        // A new dialog for each row keeps values and call counts from carrying over.
        RecordingFileDialog d;
        c.set(d);
        // Adds the row's name to failure messages, since the expectations below are shared by the
        // whole table.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toBarFilterText(d.filter), c.barText);
        EXPECT_EQ(d.defaultExt, c.defaultExt);
        EXPECT_EQ(d.title, c.title);
        // Title and extension start empty and are expected to be filled, so exactly two calls
        // means one of each, with no repeats.
        EXPECT_EQ(d.calls.size(), 2u);
    }
    RecordingFileDialog csv;
    TFilterControl::setCSVFilter(csv);
    // The order is pinned down here: the title is set before the filter.
    EXPECT_EQ(csv.calls, (std::vector<std::string>{"title", "filter"}));
}

TEST(FileFilter, BuilderAndDialogTexts)
{
    // A builder without entries yields empty texts instead of failing.
    TFilterBuilder empty;
    EXPECT_EQ(empty.getFilter(), "");
    EXPECT_EQ(empty.getDefaultExtension(), "");

    TFilterBuilder b;
    b.addIndentCurveFilter(false).addTXTFilter().addANYFilter();
    // The dialog form differs from the bar form: patterns stand in parentheses separated by
    // spaces, entries are joined by two semicolons, and the entry for all files uses a lone
    // asterisk.
    EXPECT_EQ(toDialogFilterText(b.getEntries()),
              "all curve files (*.qvop *.qvf *.txt *.asc);;text file (*.txt);;all files (*)");
    // With three entries added, the default is the first pattern of the first one, not .txt from
    // the second.
    EXPECT_EQ(b.getDefaultExtension(), ".qvop");
}

TEST(NativeControls, DesignControlAndSpinRange)
{
    auto design = createDesignControl();
    // The answers must be false whichever argument is passed.
    for (bool arg : {true, false}) {
        EXPECT_FALSE(design->enabledInThisEdition(arg));
        EXPECT_FALSE(design->visibleInThisEdition(arg));
        EXPECT_FALSE(design->availableInThisEdition(arg));
    }
    // Values outside 1 to 10 move to the nearer limit: 12 becomes 10 and -3 becomes 1, while 5
    // stays.
    EXPECT_EQ(clampSpinEditValue(12, 1, 10), 10);
    EXPECT_EQ(clampSpinEditValue(-3, 1, 10), 1);
    EXPECT_EQ(clampSpinEditValue(5, 1, 10), 5);
    // The limits themselves count as in range, so 10 passes and 0 is the first value below.
    EXPECT_TRUE(isSpinEditValueInRange(10, 1, 10));
    EXPECT_FALSE(isSpinEditValueInRange(0, 1, 10));
    // A default constructed group box has no native component behind it and returns null.
    TNativeGroupBox box;
    EXPECT_EQ(box.getComponent(), nullptr);
}
