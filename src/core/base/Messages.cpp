/*
 * Wraps notices for the splash screen, the error handler and the log in typed messages and sends
 * them on the program's bus. The bus is synchronous, so the handlers have run when a routine
 * returns, and a query reads its answer from the message it sent. While a TTellOnceScope lives,
 * repeated errors and information are dropped. The record of what was told and the automatic run
 * values are held in the program context.
 */
#include "core/base/Messages.h"

#include "core/base/InfoMessages.h"
#include "core/base/MessageBus.h"
#include "core/base/ProgramContext.h"

#include <set>
#include <tuple>

namespace lamivex {

void sendSplashData(TSplashData aData)
{
    messageBus().send(aData);
}

void showSplashScreen()
{
    TSplashData d;
    d.showSplash = true;
    sendSplashData(d);
}

void hideSplashScreen()
{
    TSplashData d;
    d.hideSplash = true;
    sendSplashData(d);
}

void closeSplashScreen()
{
    TSplashData d;
    d.closeSplash = true;
    sendSplashData(d);
}

void updateSplashScreen()
{
    TSplashData d;
    d.updateSplash = true;
    sendSplashData(d);
}

void setSplashPercent(int aPercent)
{
    TSplashPercentData d;
    d.percentValue = aPercent;
    messageBus().send(d);
}

void setSplashText(const std::string& aText)
{
    TSplashTextData d;
    d.msg = aText;
    messageBus().send(d);
}

namespace {
struct TellOnceState {
    int depth = 0;
    std::set<std::tuple<int, std::string, bool>> told;
};

TellOnceState& tellOnceState()
{
    return programContext().state<TellOnceState>();
}
} // namespace

TTellOnceScope::TTellOnceScope()
{
    ++tellOnceState().depth;
}

TTellOnceScope::~TTellOnceScope()
{
    TellOnceState& s = tellOnceState();
    // Only the outermost scope forgets: with two nested, depth falls from 2 to 1 and the record
    // stays, then to 0 and it is cleared.
    if (--s.depth == 0)
        s.told.clear();
}

void sendErrorNumber(int aNumber, const std::string& aAddText, bool aInputError)
{
    TellOnceState& once = tellOnceState();
    // Outside a scope nothing is recorded and every repeat is sent. Inside one, emplace reports
    // false when the same number, text and input flag are already there.
    if (once.depth > 0 && !once.told.emplace(aNumber, aAddText, aInputError).second)
        return;
    TErrorNumberMsg m;
    m.fNumber = aNumber;
    m.fAddText = aAddText;
    m.fInputError = aInputError;
    messageBus().send(m);
}

void showInformation(int aNumber, const std::string& aAddText)
{
    TellOnceState& once = tellOnceState();
    // The number is stored negated, so information 12 becomes -12 and does not silence error 12
    // with the same text.
    if (once.depth > 0 && !once.told.emplace(-aNumber, aAddText, false).second)
        return;
    TInfoNumberMsg m;
    m.fNumber = aNumber;
    m.fAddText = aAddText;
    messageBus().send(m);
    // The message goes out by reference, so a handler can set fShown; if it is still false, the
    // text goes to the log instead.
    if (!m.fShown)
        logInfo("Information " + std::to_string(aNumber) + ": " + aAddText);
}

void showInputError(int aNumber, const std::string& aAddText)
{
    sendErrorNumber(aNumber, aAddText, true);
}

void reportInputError(int aNumber, const std::string& aAddText)
{
    sendErrorNumber(aNumber, aAddText, true);
}

bool isErrorOccurred()
{
    // A handler fills in this message during the send.
    TErrorDetailMsg m;
    messageBus().send(m);
    return m.fWasError;
}

void setErrorOccurred()
{
    TSetErrorMsg m;
    messageBus().send(m);
}

void resetErrorState()
{
    TResetErrorMsg m;
    messageBus().send(m);
}

void sendLogMessage(int aLevel, const std::string& aText)
{
    TLogData d;
    d.fMessage = aText;
    d.fLevel = aLevel;
    messageBus().send(d);
}

void logDebug(const std::string& aText)
{
    sendLogMessage(logLevelDebug, aText);
}
void logInfo(const std::string& aText)
{
    sendLogMessage(logLevelInfo, aText);
}
void logProgress(const std::string& aText)
{
    sendLogMessage(logLevelProgress, aText);
}

void showAdditionalInfoWindow()
{
    TAddInfoData d;
    d.showWindow = true;
    messageBus().send(d);
}

namespace {
struct AutomaticRunState {
    bool automaticRunFlag = false;
    std::string serverIniName;
};
AutomaticRunState& automaticRunState()
{
    return programContext().state<AutomaticRunState>();
}
} // namespace

bool getAutomaticRunFlag()
{
    return automaticRunState().automaticRunFlag;
}
void setAutomaticRunFlag(bool aValue)
{
    automaticRunState().automaticRunFlag = aValue;
}
std::string getServerIniName()
{
    return automaticRunState().serverIniName;
}
void setServerIniName(const std::string& aName)
{
    automaticRunState().serverIniName = aName;
}

} // namespace lamivex
