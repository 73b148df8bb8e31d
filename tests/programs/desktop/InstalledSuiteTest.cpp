// Run by InstallTest.sh against a freshly installed tree: the help window
// and the start dialog's example list of the installed suite, with the
// examples written by the installed example program.
#include "app/project/qt/AskOnStartDialog.h"
#include "app/project/qt/GlobalSettingsDialog.h"
#include "app/services/DirectoryAccess.h"
#include "app/services/qt/HelpWindow.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "views/fieldplot/AviWriter.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// An unset variable gives an empty path, which the tests take as the sign to skip, so a plain test
// run needs no installed tree.
fs::path installedPrefix()
{
    const char* prefix = std::getenv("LAMIVEX_INSTALLED_PREFIX");
    return prefix ? fs::path(prefix) : fs::path();
}

TEST(InstalledSuite, TheHelpWindowShowsTheInstalledPage)
{
    const fs::path prefix = installedPrefix();
    if (prefix.empty())
        GTEST_SKIP() << "run by InstallTest.sh on an installed tree";
    // The form gets only the bin folder, so the page under share must be found relative to the
    // program's place.
    THTMLViewForm form(QString::fromStdString((prefix / "bin").string()));
    form.show();
    EXPECT_EQ(fs::path(form.shownPage().toStdString()),
              prefix / "share" / "lamivex" / "help" / "custdefvalues.html");
    // A matching path alone would not show that the browser holds the page's text.
    EXPECT_TRUE(form.browser()->toPlainText().contains("youngsmodulus"));
}

// Each page of the installed help folder with the way the program opens it:
// the page it then shows.
using HelpOpener = std::function<fs::path()>;

// Goes the user's way, through the tab and its help button. A missing button or window gives an
// empty path, which equals no directory entry, so the caller's comparison fails without a null
// access. The path is copied out before the dialog is destroyed on return.
fs::path openCustDefValuesHelp()
{
    TProgramSettings settings;
    TGlobalSettingsDialog dialog(settings);
    dialog.selectTab("customer defined values");
    auto* button = dialog.findChild<QPushButton*>("HelpButton");
    if (!button)
        return {};
    button->click();
    return dialog.helpWindow() ? fs::path(dialog.helpWindow()->shownPage().toStdString()) : fs::path();
}

// The 2D graph's "?" opens the field component list the program finds.
fs::path openFieldComponentList()
{
    return fs::path(getFieldCompHelpFileName());
}

TEST(InstalledSuite, EveryInstalledHelpPageOpensFromTheProgram)
{
    const fs::path prefix = installedPrefix();
    if (prefix.empty())
        GTEST_SKIP() << "run by InstallTest.sh on an installed tree";
    // The openers take no folder, so the program's path has to be set here before the first one
    // runs.
    createDirectoryAccess("Lamivex", "Viewer", "lamvxo.ini", (prefix / "bin" / "quarnis").string());
    // Keyed by bare file name; a page added to the help folder needs an entry here or the test
    // fails.
    const std::map<std::string, HelpOpener> openers = {{"custdefvalues.html", openCustDefValuesHelp},
                                                       {"fieldcomplist.pdf", openFieldComponentList}};
    const fs::path help = prefix / "share" / "lamivex" / "help";
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(help)) {
        ++pages;
        const std::string name = entry.path().filename().string();
        const auto opener = openers.find(name);
        if (opener == openers.end()) {
            // This failure does not end the test, so the remaining pages are still checked. The
            // continue keeps the end iterator from being dereferenced below.
            ADD_FAILURE() << "nothing in the program opens the installed help page " << name;
            continue;
        }
        EXPECT_EQ(opener->second(), entry.path()) << name;
    }
    // An empty help folder would run the loop zero times and pass without this count.
    EXPECT_GE(pages, 1);
}

TEST(InstalledSuite, TheStartDialogListsTheExamplesOfTheUsersDataFolder)
{
    const fs::path prefix = installedPrefix();
    const char* data = std::getenv("LAMIVEX_INSTALLED_DATA");
    if (prefix.empty() || !data)
        GTEST_SKIP() << "run by InstallTest.sh on an installed tree";
    TAskOnStartContext context;
    context.dataFolder = data;
    context.exampleListFile = examples::kExampleFolder + "/" + examples::kExampleListFile;
    context.lastUsedIni = [] { return std::string("default.ini"); };
    context.allowNewProjects = [] { return false; };
    TAskOnStartDialog dialog(context);
    dialog.prepare();
    // Stops here if the list is too short, since the loop below would check little or nothing.
    ASSERT_GE(dialog.exampleList()->count(), 2);
    for (int row = 0; row < dialog.exampleList()->count(); ++row) {
        // The project name follows the selected row, so the row is set before each query.
        dialog.exampleList()->setCurrentRow(row);
        EXPECT_TRUE(fs::is_regular_file(dialog.getProjectName())) << dialog.getProjectName();
        // The examples must come from the user's data folder, not the installed tree. The test
        // compares text, so the data folder's path must not begin with the prefix.
        EXPECT_FALSE(dialog.getProjectName().starts_with(prefix.string()));
    }
}

// Run by PackageTest.sh beside the unpacked package: the video export's
// writer loads FFmpeg, and the script checks what it loaded against the
// package's dependencies.
TEST(InstalledVideo, TheAviWriterWritesAVideo)
{
    const char* file = std::getenv("LAMIVEX_VIDEO_FILE");
    if (!file)
        GTEST_SKIP() << "run by PackageTest.sh";
    TAviWriter writer;
    writer.open(file, 16, 8, 40);
    // The frame has the same 16 x 8 size the writer was opened with.
    TVideoFrame frame(16, 8);
    for (std::uint8_t red : {0, 128, 255}) {
        frame.fill(0, 0, red);
        writer.addFrame(frame);
    }
    // The file is read back only after the writer has finished it.
    writer.finish();
    std::ifstream in(file, std::ios::binary);
    // A RIFF file starts with "RIFF", four size bytes and the form type, here "AVI " with its
    // trailing space. The size is not compared. If the file is missing, the zero bytes stay and
    // both checks fail.
    std::string head(12, '\0');
    in.read(head.data(), 12);
    EXPECT_EQ(head.substr(0, 4), "RIFF");
    EXPECT_EQ(head.substr(8, 4), "AVI ");
    EXPECT_EQ(writer.framesWritten(), 3);
}

} // namespace
} // namespace lamivex
