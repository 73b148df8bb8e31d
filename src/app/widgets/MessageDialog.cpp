// The numbered information, the suppressible hints and the program-wide
// yes/no/cancel dialog.
#include "app/widgets/MessageDialog.h"

#include "app/services/MessageTable.h"
#include "app/services/StartUpServices.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/SettingsInterfaces.h"

namespace lamivex {

namespace {

struct DialogState {
    std::function<IYesNoCancelDialogPtr()> yesNoCreator;
    IYesNoCancelDialogPtr yesNoDialog;
};

DialogState& dialogState()
{
    return programContext().state<DialogState>();
}

} // namespace

void setYesNoCancelDialogCreator(std::function<IYesNoCancelDialogPtr()> aCreator)
{
    dialogState().yesNoCreator = std::move(aCreator);
    dialogState().yesNoDialog.reset();
}

IYesNoCancelDialogPtr getYesNoCancelDialog()
{
    DialogState& s = dialogState();
    if (!s.yesNoDialog && s.yesNoCreator)
        s.yesNoDialog = s.yesNoCreator();
    return s.yesNoDialog;
}

bool modalDialogsAllowed()
{
    return !isTestMode() && !getAutomaticRunFlag();
}

std::string composeInformationText(int number, const std::string& addText)
{
    std::string text = "Information " + std::to_string(number) + "\n\r" + getMessageText(number);
    if (!addText.empty())
        text += "\n\r" + addText;
    return text;
}

void showInformationMessage(IMessageDialog& aDialog, int number, const std::string& addText)
{
    aDialog.setText(composeInformationText(number, addText), false);
    aDialog.hideShowAgainOption();
    aDialog.showMsgDialogModal();
}

void showInformationMessage(int number, const std::string& addText)
{
    // In test mode and a batch run (where the dialog may not exist yet) the
    // information goes to the log instead.
    auto dialog = getMessageDialog();
    if (!modalDialogsAllowed() || !dialog) {
        logInfo(composeInformationText(number, addText));
        return;
    }
    showInformationMessage(*dialog, number, addText);
}

void showSuppressibleMessage(IMessageDialog& aDialog, IMessageSettingsUnit& aSettings,
                             const std::string& text, int messageKey)
{
    if (!aSettings.showMessage(messageKey))
        return;
    aDialog.setText(text, false);
    aDialog.showMsgDialogModal();
    if (aDialog.dontShowAgain())
        aSettings.dontShowMessageAgain(messageKey);
}

void showSuppressibleMessage(const std::string& text, int messageKey)
{
    auto dialog = getMessageDialog();
    auto settings = getMessageSettings();
    if (dialog && settings)
        showSuppressibleMessage(*dialog, *settings, text, messageKey);
}

void traceFormCreated(const std::string&) {}
void traceFormDestroyed(const std::string&) {}

} // namespace lamivex
