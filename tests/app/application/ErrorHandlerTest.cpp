#include "app/application/ErrorHandler.h"

#include "app/services/MessageTable.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "persistence/ini/OrvikIniFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;
using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

class RecordingDialog : public IMessageDialog {
public:
    std::vector<std::string> calls;
    void setText(const std::string& text, bool isErrorMessage) override
    {
        calls.push_back("setText(" + text + "," + (isErrorMessage ? "error" : "info") + ")");
    }
    bool dontShowAgain() override { return false; }
    void showMsgDialogModal() override { calls.push_back("modal"); }
    void hideShowAgainOption() override { calls.push_back("hideShowAgain"); }
    void showInputError(int number, const std::string& msg) override
    {
        calls.push_back("showInputError(" + std::to_string(number) + "," + msg + ")");
    }
    void showInfo(int, const std::string&) override { calls.push_back("showInfo"); }
};

class ThrowingLogger : public TQVLogger {
public:
    void log(int, const std::string&) override { throw LogFileError("disk full"); }
};

// Runs fn, which must end the program; answers the status the terminator saw.
template <class Fn> std::optional<int> statusOfEnd(Fn fn)
{
    std::optional<int> seen;
    setTerminator([&](int status) { seen = status; });
    try {
        fn();
    } catch (const ProgramTerminated& t) {
        EXPECT_EQ(seen, t.status);
        return seen;
    }
    ADD_FAILURE() << "the program did not end";
    return std::nullopt;
}

class StandardHandler : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog = std::make_shared<RecordingDialog>();
        installErrorHandler(std::make_shared<TStandardErrorHandler>(dialog));
    }
    std::shared_ptr<RecordingDialog> dialog;
};

TEST_F(StandardHandler, ComposedTextsAndDialogCalls)
{
    const std::string t602 = "x2 needs to be > x1.";
    const struct {
        int number;
        std::string addText;
        bool inputError;
        std::string text;
        std::string dialogCall;
    } cases[] = {
        {602, "", false, "Error 602\n\r" + t602, "setText(Error 602\n\r" + t602 + ",error)"},
        {602, "", true, t602, "showInputError(602," + t602 + ")"},
        {602, "   ", true, t602, "showInputError(602," + t602 + ")"},
        {602, " x ", true, t602 + "\n\rMessage:  x ", "showInputError(602," + t602 + "\n\rMessage:  x )"},
        {602, "f.qvp", false, "Error 602\n\r" + t602 + "\n\rMessage: f.qvp",
         "setText(Error 602\n\r" + t602 + "\n\rMessage: f.qvp,error)"},
        {194, "", false, "Error 194\n\r", "setText(Error 194\n\r,error)"},
        {99, "", true, "Unknown error number: 99", "showInputError(99,Unknown error number: 99)"},
    };
    for (const auto& c : cases) {
        dialog->calls.clear();
        getErrorHandler()->showError(c.number, c.addText, c.inputError);
        EXPECT_EQ(dialog->calls, (std::vector<std::string>{c.dialogCall, "modal"})) << c.number;
        EXPECT_EQ(getErrorHandler()->getLastMessage(), c.text);
        EXPECT_EQ(getErrorHandler()->getLastErrorNumber(), c.number);
    }
}

TEST_F(StandardHandler, LastErrorThroughTheBus)
{
    EXPECT_FALSE(isErrorOccurred());
    showInputError(602);
    EXPECT_TRUE(isErrorOccurred());
    EXPECT_EQ(dialog->calls.size(), 2u);

    getErrorHandler()->showFlowError(602, "");
    TErrorDetailMsg detail;
    messageBus().send(detail);
    EXPECT_EQ(detail.fLastNumber, 602);
    EXPECT_TRUE(detail.fWasError);
    EXPECT_EQ(detail.fLastMsg, "Error 602\n\rx2 needs to be > x1.");

    resetErrorState();
    TErrorDetailMsg afterReset;
    messageBus().send(afterReset);
    EXPECT_EQ(afterReset.fLastNumber, 0);
    EXPECT_FALSE(afterReset.fWasError);
    EXPECT_EQ(afterReset.fLastMsg, "");

    setErrorOccurred();
    EXPECT_TRUE(isErrorOccurred());
}

TEST_F(StandardHandler, ANewHandlerReplacesTheOld)
{
    auto second = std::make_shared<RecordingDialog>();
    installErrorHandler(std::make_shared<TStandardErrorHandler>(second));
    showInputError(100);
    EXPECT_TRUE(dialog->calls.empty());
    EXPECT_EQ(second->calls.size(), 2u);
}

TEST_F(StandardHandler, AutomaticRunWritesErrorFileKeepingOtherSections)
{
    TempDir dir;
    const std::string original = "[general]\r\n"
                                 "projecttype=9\r\n"
                                 "; a comment\r\n"
                                 "\r\n"
                                 "[errors]\r\n"
                                 "number=5\r\n"
                                 "[material]\r\n"
                                 "substrat_E=210\r\n";
    writeFileBytes(dir / "p.ini", original);
    setServerIniName((dir / "p.qvp").string());
    setAutomaticRunFlag(true);

    EXPECT_EQ(statusOfEnd([] { showInputError(131, "a.rdat"); }), 131);
    EXPECT_TRUE(dialog->calls.empty());
    EXPECT_FALSE(getErrorHandler()->isErrorOccurred());
    EXPECT_FALSE(fs::exists(dir / "p.qvp"));

    auto ini = createIniFile((dir / "p.ini").string());
    ini->setActiveSection("errors");
    EXPECT_EQ(ini->readIntegerValue("number", 0), 131);
    EXPECT_EQ(ini->readStringValue("msg", ""), "a.rdat");
    ini->setActiveSection("general");
    EXPECT_EQ(ini->getSectionValues(), (TextList{"projecttype=9"}));
    ini->setActiveSection("material");
    EXPECT_EQ(ini->getSectionValues(), (TextList{"substrat_E=210"}));
    EXPECT_EQ(ini->getSectionNames(), (TextList{"general", "errors", "material"}));
}

TEST_F(StandardHandler, AutomaticRunCreatesMissingErrorFile)
{
    TempDir dir;
    setServerIniName((dir / "new.qvp").string());
    setAutomaticRunFlag(true);
    EXPECT_EQ(statusOfEnd([] { showInputError(602, ""); }), 255);
    auto ini = createIniFile((dir / "new.ini").string());
    ini->setActiveSection("errors");
    EXPECT_EQ(ini->readIntegerValue("number", 0), 602);
    EXPECT_EQ(ini->readStringValue("msg", "none"), "");
}

TEST_F(StandardHandler, AutomaticRunEndsEvenWhenTheErrorFileCannotBeWritten)
{
    TempDir dir;
    setServerIniName((dir / "missing" / "folder" / "p.qvp").string());
    setAutomaticRunFlag(true);
    EXPECT_EQ(statusOfEnd([] { showInputError(131, "a.rdat"); }), 131);
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(ErrorExitStatus, NumbersOutsideTheByteNeverExitZero)
{
    const struct {
        int number;
        int status;
    } cases[] = {{131, 131}, {255, 255}, {256, 255}, {512, 255}, {2101, 255}, {0, 255}, {-5, 255}};
    installErrorHandler(std::make_shared<TErrorHandlerNonGUI>(true, nullptr));
    for (const auto& c : cases)
        EXPECT_EQ(statusOfEnd([&] { showInputError(c.number); }), c.status) << c.number;
}

TEST(NonGUIHandler, WritesErrorLineAndEnds)
{
    TempDir dir;
    auto logger = createTestLog((dir / "quarnis").string(), nullptr);
    logger->setClock([] {
        std::tm t{};
        t.tm_year = 124;
        t.tm_mday = 1;
        return t;
    });
    installErrorHandler(std::make_shared<TErrorHandlerNonGUI>(true, logger));
    setAutomaticRunFlag(true); // not looked at
    setServerIniName((dir / "p.qvp").string());

    EXPECT_EQ(statusOfEnd([] { showInputError(193, "x.qvp"); }), 193);
    EXPECT_EQ(readFileBytes(dir / "quarnis.testlog"),
              "2024-01-01 00:00:00 [ERROR] The file was not found. Please check the installation. x.qvp\r\n");
    EXPECT_FALSE(fs::exists(dir / "p.ini"));
    EXPECT_FALSE(getErrorHandler()->isErrorOccurred());
    EXPECT_EQ(getErrorHandler()->getClassName(), "TErrorHandlerNonGUI");
}

TEST(NonGUIHandler, WithoutExitOnlyLogsAndAFailingLogStillEnds)
{
    TempDir dir;
    auto logger = std::make_shared<TQVLoggerWithFileAccess>((dir / "t.log").string(), logLevelError, nullptr);
    installErrorHandler(std::make_shared<TErrorHandlerNonGUI>(false, logger));
    showInputError(194, "a");
    EXPECT_NE(readFileBytes(dir / "t.log").find("[ERROR]  a\r\n"), std::string::npos);

    installErrorHandler(std::make_shared<TErrorHandlerNonGUI>(true, std::make_shared<ThrowingLogger>()));
    EXPECT_EQ(statusOfEnd([] { showInputError(100); }), 100);
}

} // namespace
} // namespace lamivex
