#pragma once
// The one error handler of the program. Code that detects an error sends its
// number on the bus (showInputError); the handler shows it in the message
// dialog, or in an automatic run writes the error file and ends the program,
// or in test mode writes an error line to the test log and ends the program.
// It also keeps the last error, which the bus's detail request reads back.

#include "app/services/QVLogger.h"
#include "app/widgets/MessageDialog.h"
#include "core/base/MessageBus.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class TErrorHandlerLogic {
public:
    // Keeps the dialog and listens to the error messages of the bus.
    explicit TErrorHandlerLogic(IMessageDialogPtr aMessageDialog);
    virtual ~TErrorHandlerLogic() = default;
    TErrorHandlerLogic(const TErrorHandlerLogic&) = delete;
    TErrorHandlerLogic& operator=(const TErrorHandlerLogic&) = delete;

    virtual void reset();
    virtual void showError(int errNumber, const std::string& addText, bool inputError) = 0;
    void showFlowError(int errNumber, const std::string& addText);
    void showInputError(int errNumber, const std::string& addText);
    void setErrored();
    bool isErrorOccurred() const { return fErrOccured; }
    std::string getLastMessage() const { return fLastMessage; }
    int getLastErrorNumber() const { return fLastError; }
    virtual std::string getClassName() const { return "TErrorHandlerLogic"; }

protected:
    // "Input error" or "Error".
    static std::string getErrorTitle(bool inputError);
    // For other than input errors: title, blank, number and "\n\r"; then the
    // table text; then "\n\r", "Message: " and the added text unless it is
    // blank.
    static std::string composeErrorText(const std::string& title, int errNumber, const std::string& addText,
                                        bool inputError);
    void rememberError(int errNumber, const std::string& text);
    // Reports the error on standard error and ends the program with the
    // exit status of the number.
    [[noreturn]] static void endProgramForError(int errNumber, const std::string& addText);

    IMessageDialogPtr fMsgDialog;

private:
    bool fErrOccured = false;
    std::string fLastMessage;
    int fLastError = 0;
    std::vector<ScopedSubscription> fSubscriptions;
};

class TStandardErrorHandler : public TErrorHandlerLogic {
public:
    using TErrorHandlerLogic::TErrorHandlerLogic;
    // In an automatic run: writes section "errors" (keys "number" and "msg")
    // into the project's name with the extension ".ini", keeping the file's
    // other sections, and ends the program. Otherwise shows the dialog.
    void showError(int errNumber, const std::string& addText, bool inputError) override;
    std::string getClassName() const override { return "TStandardErrorHandler"; }

    // The automatic run's error file for a project name.
    static std::string getErrorFileName(const std::string& aServerIniName);
};

class TErrorHandlerNonGUI : public TStandardErrorHandler {
public:
    TErrorHandlerNonGUI(bool aExitOnError, IQVLoggerPtr aLogger);
    // Writes the table text, a blank and the added text as an error line of
    // the log and, with exit on error, ends the program.
    void showError(int errNumber, const std::string& addText, bool inputError) override;
    std::string getClassName() const override { return "TErrorHandlerNonGUI"; }

private:
    bool fExitOnError;
    IQVLoggerPtr fLogger;
};

// The program's one handler, kept for the rest of the run (a new one
// replaces the old one, which stops listening).
void installErrorHandler(std::shared_ptr<TErrorHandlerLogic> aHandler);
TErrorHandlerLogic* getErrorHandler();

} // namespace lamivex
