// Run by InstallTest.sh against a freshly installed tree: the help window
// and the start dialog's example list of the installed suite, with the
// examples written by the installed example program.
#include "app/project/qt/AskOnStartDialog.h"
#include "app/services/qt/HelpWindow.h"
#include "programs/examples/generator/ExampleProjects.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTextBrowser>

#include <cstdlib>
#include <filesystem>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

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
    THTMLViewForm form(QString::fromStdString((prefix / "bin").string()));
    form.show();
    EXPECT_EQ(fs::path(form.shownPage().toStdString()),
              prefix / "share" / "lamivex" / "help" / "custdefvalues.html");
    EXPECT_TRUE(form.browser()->toPlainText().contains("youngsmodulus"));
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
    ASSERT_GE(dialog.exampleList()->count(), 2);
    for (int row = 0; row < dialog.exampleList()->count(); ++row) {
        dialog.exampleList()->setCurrentRow(row);
        EXPECT_TRUE(fs::is_regular_file(dialog.getProjectName())) << dialog.getProjectName();
        EXPECT_FALSE(dialog.getProjectName().starts_with(prefix.string()));
    }
}

} // namespace
} // namespace lamivex
