#pragma once
// The program's message dialog and the yes/no/cancel dialog as the logic
// sees them, and the routines through which code shows a numbered
// information or a suppressible hint. The forms that show them implement
// these interfaces; logic never sees a form.
//
// No modal dialog blocks test mode or an automatic run: there the forms
// write the text to the log (which the test log receives) instead of
// showing it, and a question answers cancel.

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class IMessageDialog {
public:
    virtual ~IMessageDialog() = default;
    // A plain message; an information (isErrorMessage false) offers the
    // "Do not show this message again." box.
    virtual void setText(const std::string& text, bool isErrorMessage) = 0;
    virtual bool dontShowAgain() = 0;
    // Returns when the user closes the dialog.
    virtual void showMsgDialogModal() = 0;
    virtual void hideShowAgainOption() = 0;
    // Prepares the input-error layout; the caller shows the dialog afterwards.
    virtual void showInputError(int number, const std::string& msg) = 0;
    virtual void showInfo(int number, const std::string& addText) = 0;
};

using IMessageDialogPtr = std::shared_ptr<IMessageDialog>;

// Modal results.
inline constexpr int kModalResultOk = 1;
inline constexpr int kModalResultCancel = 2;
inline constexpr int kModalResultYes = 6;
inline constexpr int kModalResultNo = 7;

class IYesNoCancelDialog {
public:
    virtual ~IYesNoCancelDialog() = default;
    virtual void initDialog(const std::string& _text, const std::string& _caption, bool _showCancel) = 0;
    // kModalResultYes, kModalResultNo or kModalResultCancel (also when the
    // window is closed without a button).
    virtual int showDialogModal() = 0;
};
using IYesNoCancelDialogPtr = std::shared_ptr<IYesNoCancelDialog>;

// The program-wide yes/no/cancel dialog: made on first use by the creator
// the toolkit storey installed, then kept. Without a creator: none.
void setYesNoCancelDialogCreator(std::function<IYesNoCancelDialogPtr()> aCreator);
IYesNoCancelDialogPtr getYesNoCancelDialog();

// False in test mode and during an automatic run: then no form waits for
// the user.
bool modalDialogsAllowed();

// "Information " + number + "\n\r" + the table text, and "\n\r" + aAddText
// unless it is empty.
std::string composeInformationText(int number, const std::string& addText);

// Shows the numbered information in the program's message dialog (none:
// nothing happens).
void showInformationMessage(int number, const std::string& addText);
void showInformationMessage(IMessageDialog& aDialog, int number, const std::string& addText);

class IMessageSettingsUnit;
// Shows text with the "Do not show this message again." box unless the
// message settings switched messageKey off; a ticked box switches it off.
void showSuppressibleMessage(const std::string& text, int messageKey);
void showSuppressibleMessage(IMessageDialog& aDialog, IMessageSettingsUnit& aSettings,
                             const std::string& text, int messageKey);

// Hooks of form creation and destruction; they do nothing.
void traceFormCreated(const std::string& aClassName);
void traceFormDestroyed(const std::string& aClassName);

} // namespace lamivex
