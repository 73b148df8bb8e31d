/*
 * Turns error and info numbers arriving on the message bus into something visible and keeps the
 * last error for later requests. The base class subscribes in its constructor, and each error
 * message runs the showError of the installed handler. The standard handler opens the modal dialog
 * or, in an automatic run, writes an ini section and ends the program; the non-GUI handler logs
 * instead. One handler at a time sits in the program context, and replacing it releases the
 * earlier one.
 */
#include "app/application/ErrorHandler.h"

#include "app/services/MessageTable.h"
#include "core/base/InfoMessages.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "persistence/ini/IniErrorSection.h"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace lamivex {

namespace {

// Anything up to and including the space counts as blank, so tabs and line ends do too, and an
// empty text is blank. The unsigned char keeps bytes above 127 visible where plain char is signed.
bool isBlank(const std::string& text)
{
    for (unsigned char c : text)
        if (c > ' ')
            return false;
    return true;
}

void reportOnStandardError(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stderr);
    std::fflush(stderr);
}

} // namespace

TErrorHandlerLogic::TErrorHandlerLogic(IMessageDialogPtr aMessageDialog)
    : fMsgDialog(std::move(aMessageDialog))
{
    MessageBus& bus = messageBus();
    // showError is pure virtual here, but the lambda runs only when a message arrives, so it
    // reaches the override of the derived handler. The captured this is why the object must not be
    // copied.
    fSubscriptions.emplace_back(bus.subscribe<TErrorNumberMsg>(
        [this](TErrorNumberMsg& m) { showError(m.fNumber, m.fAddText, m.fInputError); }));
    fSubscriptions.emplace_back(bus.subscribe<TInfoNumberMsg>([](TInfoNumberMsg& m) {
        showInformationMessage(m.fNumber, m.fAddText);
        // Tells the sender, through the message itself, that the text was shown.
        m.fShown = true;
    }));
    fSubscriptions.emplace_back(bus.subscribe<TSetErrorMsg>([this](TSetErrorMsg&) { setErrored(); }));
    fSubscriptions.emplace_back(bus.subscribe<TResetErrorMsg>([this](TResetErrorMsg&) { reset(); }));
    // A request with a reply: the handler fills the sender's message with the remembered state.
    fSubscriptions.emplace_back(bus.subscribe<TErrorDetailMsg>([this](TErrorDetailMsg& m) {
        m.fLastNumber = fLastError;
        m.fWasError = fErrOccured;
        m.fLastMsg = fLastMessage;
    }));
}

void TErrorHandlerLogic::reset()
{
    fErrOccured = false;
    fLastMessage.clear();
    fLastError = 0;
}

void TErrorHandlerLogic::showFlowError(int errNumber, const std::string& addText)
{
    showError(errNumber, addText, false);
}

void TErrorHandlerLogic::showInputError(int errNumber, const std::string& addText)
{
    showError(errNumber, addText, true);
}

void TErrorHandlerLogic::setErrored()
{
    fErrOccured = true;
}

std::string TErrorHandlerLogic::getErrorTitle(bool inputError)
{
    return inputError ? "Input error" : "Error";
}

// With title "Error", number 12 and added text "x", a flow error gives "Error 12", the table text
// and "Message: x", separated by "\n\r". An input error starts directly with the table text.
std::string TErrorHandlerLogic::composeErrorText(const std::string& title, int errNumber,
                                                 const std::string& addText, bool inputError)
{
    std::string text;
    if (!inputError)
        text = title + " " + std::to_string(errNumber) + "\n\r";
    text += getMessageText(errNumber);
    if (!isBlank(addText))
        text += "\n\rMessage: " + addText;
    return text;
}

void TErrorHandlerLogic::rememberError(int errNumber, const std::string& text)
{
    fErrOccured = true;
    fLastMessage = text;
    fLastError = errNumber;
}

void TErrorHandlerLogic::endProgramForError(int errNumber, const std::string& addText)
{
    std::string line = "Error " + std::to_string(errNumber) + ": " + getMessageText(errNumber);
    if (!addText.empty())
        line += " " + addText;
    reportOnStandardError(line);
    terminateProgram(exitStatusForError(errNumber));
}

std::string TStandardErrorHandler::getErrorFileName(const std::string& aServerIniName)
{
    // Only the last extension is replaced and the directory stays: "a/demo.prj" and "a/demo" both
    // give "a/demo.ini".
    return std::filesystem::path(aServerIniName).replace_extension(".ini").string();
}

void TStandardErrorHandler::showError(int errNumber, const std::string& addText, bool inputError)
{
    if (getAutomaticRunFlag()) {
        // A file that cannot be written must not let the run go on as if
        // nothing happened: report it and end the program all the same.
        const std::string serverIniName = getServerIniName();
        if (serverIniName.empty()) {
            reportOnStandardError("No project name for the error file.");
        } else {
            const std::string fileName = getErrorFileName(serverIniName);
            try {
                writeErrorsSection(fileName, errNumber, addText);
            } catch (const std::exception& e) {
                reportOnStandardError("Cannot write the error file " + fileName + ": " + e.what());
            }
        }
        // Does not return, so the dialog part below is reached only in an interactive run.
        endProgramForError(errNumber, addText);
    }

    const std::string text = composeErrorText(getErrorTitle(inputError), errNumber, addText, inputError);
    // Done before the dialog check, so the error is remembered even when there is no dialog.
    rememberError(errNumber, text);
    if (!fMsgDialog)
        return;
    if (inputError)
        fMsgDialog->showInputError(errNumber, text);
    else
        fMsgDialog->setText(text, true);
    fMsgDialog->showMsgDialogModal();
}

TErrorHandlerNonGUI::TErrorHandlerNonGUI(bool aExitOnError, IQVLoggerPtr aLogger)
    : TStandardErrorHandler(nullptr), fExitOnError(aExitOnError), fLogger(std::move(aLogger))
{
}

void TErrorHandlerNonGUI::showError(int errNumber, const std::string& addText, bool /*inputError*/)
{
    const std::string line = getMessageText(errNumber) + " " + addText;
    if (fLogger) {
        // A log that cannot be written must not keep the program running.
        try {
            // The logger is optional; without one the error goes straight to the exit decision.
            fLogger->logError(line);
        } catch (const std::exception& e) {
            reportOnStandardError(std::string("Cannot write the test log: ") + e.what());
        }
    }
    if (fExitOnError)
        endProgramForError(errNumber, addText);
}

namespace {
struct ErrorHandlerState {
    std::shared_ptr<TErrorHandlerLogic> handler;
};

ErrorHandlerState& errorHandlerState()
{
    // The bus first, so that it outlives the handler's subscriptions when
    // the context is torn down.
    messageBus();
    return programContext().state<ErrorHandlerState>();
}
} // namespace

void installErrorHandler(std::shared_ptr<TErrorHandlerLogic> aHandler)
{
    // The old handler is moved to a local and released at the end of the function, when the slot
    // already holds the new one.
    std::shared_ptr<TErrorHandlerLogic> old = std::move(errorHandlerState().handler);
    errorHandlerState().handler = std::move(aHandler);
}

// Null until a handler is installed; the pointer is not owning and may dangle after the next
// installErrorHandler.
TErrorHandlerLogic* getErrorHandler()
{
    return errorHandlerState().handler.get();
}

} // namespace lamivex
