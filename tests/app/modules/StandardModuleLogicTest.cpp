/*
 * Checks how a short name becomes a PDF path in the quick-start folder and when that path reaches
 * the document opener. The opener is replaced by a recorder and the reports are read from the
 * message bus, so no program is started. A file that is missing or lies outside the folder ends in
 * error 137, while an opener that returns false ends in an information text.
 */
#include "app/modules/StandardModuleLogic.h"

#include "app/services/DirectoryAccess.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {
namespace {

TEST(StandardModuleLogic, QuickStartDocumentsStayInTheirFolder)
{
    test::TempDir tmp;
    // Set before createDirectoryAccess, so that the user data folder can fall inside the temporary
    // directory.
    test::ScopedEnv xdg("XDG_DATA_HOME", tmp.path().c_str());
    createDirectoryAccess("Lamivex", "Viewer", "lamvxo.ini", (tmp / "bin" / "quarnis").string());
    const std::filesystem::path qst = getQstDirectory();
    std::filesystem::create_directories(qst);
    test::writeFileBytes(qst / "QST - AB.pdf", "%PDF");
    // One level above the folder. The name x/../../QST - secret leads to "QST - x/../../QST -
    // secret.pdf", which folds to this very file, so that case is about the folder.
    test::writeFileBytes(qst.parent_path() / "QST - secret.pdf", "%PDF");

    std::vector<std::pair<int, std::string>> errors;
    messageBus().subscribe<TErrorNumberMsg>(
        [&](TErrorNumberMsg& m) { errors.emplace_back(m.fNumber, m.fAddText); });
    std::vector<std::string> opened;
    setDocumentOpener([&](const std::string& f) {
        opened.push_back(f);
        return true;
    });

    TStandardModuleLogic logic(nullptr, "handbook.pdf");
    const std::string ab = (qst / "QST - AB.pdf").string();
    // The ampersand is dropped: A&B is looked up as "QST - AB.pdf".
    EXPECT_EQ(logic.getQSTFileName("A&B"), ab);
    struct Case {
        const char* name;
        bool opens;
    };
    const Case cases[] = {{"A&B", true}, {"missing", false}, {"x/../../QST - secret", false}};
    for (const Case& c : cases) {
        errors.clear();
        opened.clear();
        logic.openQST(c.name);
        if (c.opens) {
            EXPECT_EQ(opened, (std::vector<std::string>{ab})) << c.name;
            EXPECT_TRUE(errors.empty()) << c.name;
        } else {
            EXPECT_TRUE(opened.empty()) << c.name;
            ASSERT_EQ(errors.size(), 1u) << c.name;
            EXPECT_EQ(errors[0].first, 137) << c.name;
            EXPECT_EQ(errors[0].second, logic.getQSTFileName(c.name)) << c.name;
        }
    }
    opened.clear();
    logic.downLoadOrOpenHelpFile();
    EXPECT_EQ(opened, (std::vector<std::string>{"handbook.pdf"}));

    // No program opens the document: the user is told that no PDF program
    // was found and which file it is, as information, not as an input error
    // (without a message dialog the information is logged).
    setDocumentOpener([](const std::string&) { return false; });
    errors.clear();
    std::vector<std::string> told;
    // Declared after told, so the subscription ends before the vector it writes to is destroyed.
    const ScopedSubscription logs(
        messageBus().subscribe<TLogData>([&](TLogData& m) { told.push_back(m.fMessage); }));
    logic.openQST("A&B");
    logic.downLoadOrOpenHelpFile();
    EXPECT_TRUE(errors.empty());
    const std::string noViewer = "Information 3395\n\rNo program to open PDF files was found. Open this file "
                                 "with a PDF reader: \n\r";
    EXPECT_EQ(told, (std::vector<std::string>{noViewer + ab, noViewer + "handbook.pdf"}));
    // The opener is shared state; clearing it keeps this test's replacement from staying behind.
    setDocumentOpener({});
}

} // namespace
} // namespace lamivex
