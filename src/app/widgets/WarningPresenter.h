#pragma once
// A numbered warning with an added text, as pages hand it to whoever shows
// it: the program's information message or a window of the page's own.

#include "app/widgets/MessageDialog.h"

#include <string>

namespace lamivex {

class IWarningPresenter {
public:
    virtual ~IWarningPresenter() = default;
    virtual void showWarning(int aInfoNumber, const std::string& aAddText) = 0;
};

// The warning as the numbered information of the message table, in the
// given dialog or else the program's message dialog (none: nothing shown).
class TWarningPresenter : public IWarningPresenter {
public:
    TWarningPresenter() = default;
    explicit TWarningPresenter(IMessageDialog& aDialog) : fDialog(&aDialog) {}
    void showWarning(int aInfoNumber, const std::string& aAddText) override
    {
        if (fDialog != nullptr)
            showInformationMessage(*fDialog, aInfoNumber, aAddText);
        else
            showInformationMessage(aInfoNumber, aAddText);
    }

private:
    IMessageDialog* fDialog = nullptr;
};

} // namespace lamivex
