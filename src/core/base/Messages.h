#pragma once
// The typed messages of the splash screen, the error handler and the log,
// and the routines that send them on the program's bus.

#include <string>

namespace lamivex {

struct TSplashData {
    bool showSplash = false;
    bool hideSplash = false;
    bool updateSplash = false;
    bool closeSplash = false;
};

struct TSplashPercentData {
    int percentValue = 0;
};

struct TSplashTextData {
    std::string msg;
};

struct TErrorNumberMsg {
    int fNumber = 0;
    std::string fAddText;
    bool fInputError = false;
};

struct TErrorDetailMsg {
    int fLastNumber = 0;
    bool fWasError = false;
    std::string fLastMsg;
};

struct TSetErrorMsg {};
struct TResetErrorMsg {};

enum TLogLevel : int { logLevelDebug = 0, logLevelInfo = 1, logLevelProgress = 2, logLevelError = 3 };

struct TLogData {
    std::string fMessage;
    int fLevel = logLevelDebug;
};

struct TAddInfoData {
    bool showWindow = false;
    bool clearWindow = false;
};

void sendSplashData(TSplashData aData);
void showSplashScreen();
void hideSplashScreen();
void closeSplashScreen();
void updateSplashScreen();
void setSplashPercent(int aPercent);
void setSplashText(const std::string& aText);

void sendErrorNumber(int aNumber, const std::string& aAddText, bool aInputError);
// The usual way to report a numbered error; aAddText may be empty.
void showInputError(int aNumber, const std::string& aAddText = std::string());
void reportInputError(int aNumber, const std::string& aAddText = std::string());
// While one lives, an error already told during its life (same number and
// text) is not told again: one project open reads some sections into
// several pages, and each would report the same damage. Nests.
class TTellOnceScope {
public:
    TTellOnceScope();
    ~TTellOnceScope();
    TTellOnceScope(const TTellOnceScope&) = delete;
    TTellOnceScope& operator=(const TTellOnceScope&) = delete;
};
// Whether the error handler has recorded an error; false without a handler.
bool isErrorOccurred();
void setErrorOccurred();
void resetErrorState();

void sendLogMessage(int aLevel, const std::string& aText);
void logDebug(const std::string& aText);
void logInfo(const std::string& aText);
void logProgress(const std::string& aText);

void showAdditionalInfoWindow();

// The automatic run of a project given on the command line. While the flag
// is set, every reported error is written to the error file named after the
// server ini name and ends the program. The flag stays set once set.
bool getAutomaticRunFlag();
void setAutomaticRunFlag(bool aValue);
// The file name of the project that is run automatically.
std::string getServerIniName();
void setServerIniName(const std::string& aName);

} // namespace lamivex
