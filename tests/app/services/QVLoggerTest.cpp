/*
 * Drives the file logger against real files in temporary folders and compares the raw bytes it
 * leaves behind. Lines arrive on two routes: the free log functions, which name no logger and
 * reach the living one over the bus, and logError() called on the logger itself. A fixed clock,
 * installed before the first line is written, makes the time stamps comparable. The later tests
 * switch files, provoke a failing write and follow the choice of the test log's place down to its
 * fallback folder.
 */
#include "app/services/QVLogger.h"

#include "core/base/Messages.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lamivex {
namespace {

namespace fs = std::filesystem;
using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

std::tm fixedTime()
{
    // tm counts years from 1900 and months from 0, so tm_mon 2 is March and the stamp reads
    // 2024-03-05 07:08:09. The one-digit values also show the zero padding.
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    return t;
}

TEST(QVLogger, LineFormatOfEveryLevelFromTheBus)
{
    TempDir dir;
    TQVLoggerWithFileAccess logger((dir / "q.testlog").string(), logLevelDebug, nullptr);
    logger.setClock(fixedTime);
    logDebug("d");
    logInfo("i");
    logProgress("abc");
    logger.logError("x y");
    // Neither level 7 nor level -1 has a line in the expected text: an unknown level is dropped
    // without an exception.
    sendLogMessage(7, "unknown level");
    sendLogMessage(-1, "unknown level");
    EXPECT_EQ(readFileBytes(dir / "q.testlog"), "2024-03-05 07:08:09 [DEBUG] d\r\n"
                                                "2024-03-05 07:08:09 [INFO] i\r\n"
                                                "[PROGRESS] abc\r\n"
                                                "2024-03-05 07:08:09 [ERROR] x y\r\n");
}

TEST(QVLogger, MinimumLevelDropsLowerLines)
{
    TempDir dir;
    TQVLoggerWithFileAccess logger((dir / "q.testlog").string(), logLevelError, nullptr);
    logger.setClock(fixedTime);
    // Progress lines fall under the minimum level too, although they carry neither a time stamp
    // nor a severity.
    logDebug("a");
    logInfo("b");
    logProgress("c");
    EXPECT_EQ(readFileBytes(dir / "q.testlog"), "");
    logger.logError("x");
    EXPECT_EQ(readFileBytes(dir / "q.testlog"), "2024-03-05 07:08:09 [ERROR] x\r\n");
}

TEST(QVLogger, ChangeLogFile)
{
    TempDir dir;
    writeFileBytes(dir / "old.log", "kept\r\n");
    TQVLoggerWithFileAccess logger((dir / "old.log").string(), logLevelDebug, nullptr);
    logger.setClock(fixedTime);
    EXPECT_EQ(readFileBytes(dir / "old.log"), "kept\r\n"); // an existing file keeps its content

    // An empty name is no request to stop logging; the current file stays in use.
    logger.changeLogFile("");
    EXPECT_EQ(logger.getLogFileName(), (dir / "old.log").string());

    const fs::path deep = dir / "a" / "b" / "new.log";
    // The folders a and b do not exist yet. The switch itself creates them and an empty file,
    // before any line is logged.
    logger.changeLogFile(deep.string());
    ASSERT_TRUE(fs::exists(deep));
    EXPECT_EQ(fs::file_size(deep), 0u);
    logProgress("p");
    EXPECT_EQ(readFileBytes(deep), "[PROGRESS] p\r\n");
    EXPECT_EQ(readFileBytes(dir / "old.log"), "kept\r\n");
}

TEST(QVLogger, LineThatCannotBeWrittenRaises)
{
    TempDir dir;
    TQVLoggerWithFileAccess logger((dir / "q.testlog").string(), logLevelDebug, nullptr);
    fs::remove(dir / "q.testlog");
    fs::create_directory(dir / "q.testlog"); // the name is now taken by a folder
    EXPECT_THROW(logger.logError("x"), LogFileError);
}

TEST(QVLogger, TestLogNameAndFreshStart)
{
    const struct {
        const char* exe;
        const char* log;
    } names[] = {
        {"/opt/q/q.exe", "/opt/q/q.testlog"},
        {"/opt/q/quarnis", "/opt/q/quarnis.testlog"},
        {"/opt/q.d/quarnis", "/opt/q.d/quarnis.testlog"},
    };
    // Only an extension of the last path component is replaced; the dot in the folder q.d must not
    // be taken for one.
    for (const auto& n : names)
        EXPECT_EQ(getTestLogFileName(n.exe), n.log);

    TempDir dir;
    writeFileBytes(dir / "quarnis.testlog", "old run\r\n");
    // Unlike the plain logger, which appends to an existing file, the test log starts empty on
    // each creation.
    auto logger = createTestLog((dir / "quarnis").string(), nullptr);
    ASSERT_TRUE(fs::exists(dir / "quarnis.testlog"));
    EXPECT_EQ(readFileBytes(dir / "quarnis.testlog"), "");
    logInfo("dropped in test mode");
    EXPECT_EQ(readFileBytes(dir / "quarnis.testlog"), "");
}

// A place that cannot be written (here a folder of that name, which stops
// root as well) sends the log to the user's state folder.
TEST(QVLogger, TestLogFallsBackToTheStateFolder)
{
    TempDir dir;
    // Set before any fallback name is asked for, so that the test stays inside its temporary
    // folder.
    test::ScopedEnv state("XDG_STATE_HOME", (dir / "state").c_str());
    fs::create_directories(dir / "bin" / "quarnis.testlog");
    EXPECT_EQ(getFallbackTestLogFileName((dir / "bin" / "quarnis").string()),
              (dir / "state" / "Orvik" / "quarnis.testlog").string());
    writeFileBytes(dir / "state" / "Orvik" / "quarnis.testlog", "old run\r\n");
    {
        auto logger = createTestLog((dir / "bin" / "quarnis").string(), nullptr);
        EXPECT_EQ(logger->getLogFileName(), (dir / "state" / "Orvik" / "quarnis.testlog").string());
        logger->logError("x");
    }
    EXPECT_NE(readFileBytes(dir / "state" / "Orvik" / "quarnis.testlog").find("[ERROR] x"),
              std::string::npos);
    EXPECT_EQ(readFileBytes(dir / "state" / "Orvik" / "quarnis.testlog").find("old run"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir / "bin" / "quarnis.testlog"));

    // Neither place writable: the error reaches the caller.
    fs::remove_all(dir / "state");
    // A plain file in place of the state folder stops the Orvik folder from being created below
    // it.
    writeFileBytes(dir / "state", "a file, not a folder");
    EXPECT_ANY_THROW(createTestLog((dir / "bin" / "quarnis").string(), nullptr));
}

} // namespace
} // namespace lamivex
