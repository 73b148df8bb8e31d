#pragma once
// The program's message dialog as the logic sees it. The form that shows it
// implements this interface; logic never sees the form.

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

} // namespace lamivex
