/*
 * Writes log lines to a file, either from direct calls or from TLogData messages on the message
 * bus. Each message passes the level filter, is formatted and is appended by opening the file
 * afresh, so no handle stays open between lines. File trouble surfaces as an exception to the
 * caller. The test log is built on top of this: it starts from an empty file beside the program,
 * or in the user's state folder when that place is unsuitable.
 */
#include "app/services/QVLogger.h"

#include "app/services/DataLocations.h"

#include "core/base/Messages.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace lamivex {

namespace {

// Indexed by the level number, so the order must match the logLevel constants; isKnownLevel guards
// the index.
constexpr std::array<const char*, 4> kLevelNames = {"[DEBUG]", "[INFO]", "[PROGRESS]", "[ERROR]"};

bool isKnownLevel(int level)
{
    return level >= logLevelDebug && level <= logLevelError;
}

std::string formatDateTime(const std::tm& t)
{
    char buffer[64];
    // tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 prints as "2024-01".
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

std::string parentFolder(const std::string& fileName)
{
    return std::filesystem::path(fileName).parent_path().string();
}

} // namespace

std::string getLogLevelName(int level)
{
    return isKnownLevel(level) ? kLevelNames[static_cast<std::size_t>(level)] : "";
}

void TQVLogger::logDebug(const std::string& msg)
{
    log(logLevelDebug, msg);
}
void TQVLogger::logInfo(const std::string& msg)
{
    log(logLevelInfo, msg);
}
void TQVLogger::logProgress(const std::string& msg)
{
    log(logLevelProgress, msg);
}
void TQVLogger::logError(const std::string& msg)
{
    log(logLevelError, msg);
}
void TQVLogger::changeLogFile(const std::string&) {}
void TQVLogger::log(int, const std::string&) {}

std::tm currentLocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    // The reentrant form fills the local t instead of a buffer shared by the whole process.
    localtime_r(&now, &t);
    return t;
}

TQVLoggerWithFileAccess::TQVLoggerWithFileAccess(const std::string& fileName, int level,
                                                 IFileAccessPtr aFileAccess)
    : fMinLevel(level),
      fFileAccess(aFileAccess ? std::move(aFileAccess) : std::make_shared<TFileAccessUtil>()),
      fClock(currentLocalTime)
{
    // The file is opened before subscribing, so a file that cannot be opened ends construction
    // before any bus message can reach this object.
    changeLogFile(fileName);
    fSubscription = ScopedSubscription(
        messageBus().subscribe<TLogData>([this](TLogData& d) { log(d.fLevel, d.fMessage); }));
}

void TQVLoggerWithFileAccess::changeLogFile(const std::string& newFile)
{
    // An empty name keeps the current log file.
    if (newFile.empty())
        return;
    // Done before the name is taken over: if the folder cannot be created, logging stays with the
    // previous file.
    fFileAccess->createDirsIfNeeded(parentFolder(newFile), true);
    fLogFileName = newFile;
    openLogFile(); // closed again at once: the file exists afterwards
}

std::ofstream TQVLoggerWithFileAccess::openLogFile()
{
    std::error_code ec;
    // Checked at every opening, so a log folder deleted during the run is created again.
    if (!std::filesystem::exists(fLogFileName, ec))
        fFileAccess->createDirsIfNeeded(parentFolder(fLogFileName), false);
    std::ofstream out(fLogFileName, std::ios::binary | std::ios::app);
    if (!out)
        throw LogFileError("cannot open the log file " + fLogFileName);
    return out;
}

void TQVLoggerWithFileAccess::log(int level, const std::string& msg)
{
    // Unknown levels are dropped as well as those below the minimum.
    if (!isKnownLevel(level) || level < fMinLevel)
        return;
    writeLine(formatLine(level, msg));
}

std::string TQVLoggerWithFileAccess::formatLine(int level, const std::string& msg)
{
    // Progress lines carry no time stamp, only "[PROGRESS]" and the text.
    if (level == logLevelProgress)
        return getLogLevelName(level) + " " + msg;
    return formatDateTime(fClock()) + " " + getLogLevelName(level) + " " + msg;
}

void TQVLoggerWithFileAccess::writeLine(const std::string& line)
{
    if (fLogFileName.empty())
        return;
    std::ofstream out = openLogFile();
    out << line << "\r\n";
    // Flushed before the check, so that a failed write shows up here and not unnoticed when the
    // stream closes.
    out.flush();
    if (!out)
        throw LogFileError("cannot write to the log file " + fLogFileName);
}

std::string getTestLogFileName(const std::string& aExecutablePath)
{
    // Only the last extension is replaced: "/opt/q/prog" and "/opt/q/prog.bin" both give
    // "/opt/q/prog.testlog".
    return std::filesystem::path(aExecutablePath).replace_extension(".testlog").string();
}

std::string getFallbackTestLogFileName(const std::string& aExecutablePath)
{
    std::filesystem::path folder;
    // A relative XDG_STATE_HOME is ignored. With HOME=/home/u the log of "prog" becomes
    // /home/u/.local/state/Orvik/prog.testlog; with neither variable the answer is empty.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        folder = state;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".local" / "state";
    else
        return {};
    return (folder / "Orvik" / std::filesystem::path(getTestLogFileName(aExecutablePath)).filename())
        .string();
}

std::shared_ptr<TQVLoggerWithFileAccess> createTestLog(const std::string& aExecutablePath,
                                                       IFileAccessPtr aFileAccess)
{
    if (!aFileAccess)
        aFileAccess = std::make_shared<TFileAccessUtil>();
    auto create = [&](const std::string& aName) {
        // The logger appends, so the log of an earlier run must go first.
        aFileAccess->removeFile(aName);
        return std::make_shared<TQVLoggerWithFileAccess>(aName, logLevelError, aFileAccess);
    };
    const std::string name = getTestLogFileName(aExecutablePath);
    // An installed program never writes below its installation.
    const std::string exeDir = std::filesystem::path(aExecutablePath).parent_path().string();
    // Decided before any attempt, since create would already delete and write files in the program
    // folder.
    if (isInstalledProgramFolder(exeDir)) {
        const std::string fallback = getFallbackTestLogFileName(aExecutablePath);
        if (fallback.empty())
            throw LogFileError("no state folder for the test log of an installed program");
        return create(fallback);
    }
    try {
        return create(name);
    } catch (const std::exception& e) {
        // An installed program's folder, or another user's log: the log goes
        // to the user's state folder, and the run says where.
        const std::string fallback = getFallbackTestLogFileName(aExecutablePath);
        // Without another place to try, the first error goes on to the caller.
        if (fallback.empty() || fallback == name)
            throw;
        // Created before the notice is printed, so the notice appears only when the fallback file
        // could be opened.
        auto logger = create(fallback);
        std::cerr << "The test log " << name << " cannot be written (" << e.what() << "); it is written to "
                  << fallback << "\n";
        return logger;
    }
}

} // namespace lamivex
