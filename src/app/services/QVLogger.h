#pragma once
// The logger and the test log. In test mode a file logger listens to the log
// records of the bus and appends one line per record to the test log.

#include "app/services/FileAccess.h"
#include "core/base/MessageBus.h"

#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace lamivex {

// Raised when a line cannot be written to the log file.
class LogFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IQVLogger {
public:
    virtual ~IQVLogger() = default;
    virtual void logDebug(const std::string& msg) = 0;
    virtual void logInfo(const std::string& msg) = 0;
    virtual void logProgress(const std::string& msg) = 0;
    virtual void logError(const std::string& msg) = 0;
    virtual void changeLogFile(const std::string& newFile) = 0;
};

using IQVLoggerPtr = std::shared_ptr<IQVLogger>;

// "[DEBUG]", "[INFO]", "[PROGRESS]" or "[ERROR]" for the levels 0 to 3;
// empty for any other level.
std::string getLogLevelName(int level);

// A logger that drops everything.
class TQVLogger : public IQVLogger {
public:
    void logDebug(const std::string& msg) override;
    void logInfo(const std::string& msg) override;
    void logProgress(const std::string& msg) override;
    void logError(const std::string& msg) override;
    void changeLogFile(const std::string& newFile) override;
    virtual void log(int level, const std::string& msg);
};

// The local date and time a log line carries.
using TLogClock = std::function<std::tm()>;
std::tm currentLocalTime();

// Appends one line per record to its file, opening and closing the file for
// every line so that the file holds every line even when the program ends
// right after it. Lines below the minimum level, and records of an unknown
// level, are dropped.
class TQVLoggerWithFileAccess : public TQVLogger {
public:
    TQVLoggerWithFileAccess(const std::string& fileName, int level, IFileAccessPtr aFileAccess);
    TQVLoggerWithFileAccess(const TQVLoggerWithFileAccess&) = delete;
    TQVLoggerWithFileAccess& operator=(const TQVLoggerWithFileAccess&) = delete;

    void log(int level, const std::string& msg) override;
    // Keeps the old name for an empty one; creates missing folders and the
    // file (an existing file keeps its content).
    void changeLogFile(const std::string& newFile) override;
    virtual std::string formatLine(int level, const std::string& msg);
    virtual void writeLine(const std::string& line);

    std::string getLogFileName() const { return fLogFileName; }
    void setClock(TLogClock aClock) { fClock = std::move(aClock); }

private:
    std::ofstream openLogFile();

    int fMinLevel;
    std::string fLogFileName;
    IFileAccessPtr fFileAccess;
    TLogClock fClock;
    ScopedSubscription fSubscription;
};

// The program's test log: the executable path with its extension replaced
// by ".testlog".
std::string getTestLogFileName(const std::string& aExecutablePath);

// Where the test log goes when its own place cannot be written:
// $XDG_STATE_HOME/Orvik (else ~/.local/state/Orvik) with the same file name;
// empty without a home folder.
std::string getFallbackTestLogFileName(const std::string& aExecutablePath);

// Test-mode set-up: deletes an old test log and creates the logger of a new,
// empty one with the error level as its minimum level. When that place
// cannot be written, the log goes to the fallback place, which standard
// error names. Raises when neither can be written.
std::shared_ptr<TQVLoggerWithFileAccess> createTestLog(const std::string& aExecutablePath,
                                                       IFileAccessPtr aFileAccess);

} // namespace lamivex
