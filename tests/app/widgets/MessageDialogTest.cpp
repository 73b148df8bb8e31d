/*
 * Runs the message routines against a dialog that only records its calls and a settings object
 * that only remembers suppressed keys. Wording, call order and suppression can thus be compared as
 * plain strings and sets, with no window open. The last two cases work on state shared by the
 * whole process, namely the yes/no/cancel creator and the automatic run flag, so the order in
 * which code touches these matters.
 */
#include "app/widgets/MessageDialog.h"
#include "app/widgets/WarningPresenter.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "persistence/SettingsInterfaces.h"

#include <gtest/gtest.h>

#include <set>

using namespace lamivex;

namespace {

class RecordingDialog : public IMessageDialog {
public:
    // The error flag becomes a word in the record, so one string comparison covers both the text
    // and its kind.
    void setText(const std::string& text, bool isErrorMessage) override
    {
        calls.push_back(std::string("setText ") + (isErrorMessage ? "error " : "info ") + text);
    }
    bool dontShowAgain() override { return tick; }
    void showMsgDialogModal() override { calls.push_back("show"); }
    void hideShowAgainOption() override { calls.push_back("hideAgain"); }
    void showInputError(int, const std::string&) override {}
    void showInfo(int, const std::string&) override {}
    std::vector<std::string> calls;
    bool tick = false;
};

class MessageSettings : public IMessageSettingsUnit {
public:
    void save2ini(IOrvikIniFile&) override {}
    void loadfromini(IOrvikIniFile&) override {}
    void assignPageControl(INativeTabSheet*) override {}
    std::string getTabName() override { return ""; }
    // A key counts as shown until it is in the set, and adding it twice changes nothing.
    bool showMessage(int key) override { return !off.count(key); }
    void dontShowMessageAgain(int key) override { off.insert(key); }
    std::set<int> off;
};

} // namespace

TEST(MessageDialogRoutines, InformationText)
{
    // An empty second argument adds neither text nor a trailing line break; a file name follows on
    // a line of its own.
    EXPECT_EQ(composeInformationText(2502, ""), "Information 2502\n\rCalculation will take longer.");
    EXPECT_EQ(composeInformationText(2502, "a.qvp"),
              "Information 2502\n\rCalculation will take longer.\n\ra.qvp");
    RecordingDialog d;
    showInformationMessage(d, 2502, "");
    // The option is hidden after the text is set and before the dialog is shown: a modal show
    // blocks, so later changes would come too late.
    EXPECT_EQ(d.calls,
              (std::vector<std::string>{"setText info Information 2502\n\rCalculation will take longer.",
                                        "hideAgain", "show"}));
}

TEST(MessageDialogRoutines, WarningPresenterShowsTheNumberedInformationWithItsText)
{
    RecordingDialog d;
    TWarningPresenter presenter(d);
    IWarningPresenter& warnings = presenter;
    warnings.showWarning(2502, "a.qvp");
    EXPECT_EQ(d.calls, (std::vector<std::string>{
                           "setText info Information 2502\n\rCalculation will take longer.\n\ra.qvp",
                           "hideAgain", "show"}));
    TWarningPresenter().showWarning(2502, "no dialog installed: nothing happens");
}

TEST(MessageDialogRoutines, SuppressibleMessageIsShownUntilTicked)
{
    RecordingDialog d;
    MessageSettings s;
    showSuppressibleMessage(d, s, "hint", 6);
    // No "hideAgain" here: the user must be offered the tick.
    EXPECT_EQ(d.calls, (std::vector<std::string>{"setText info hint", "show"}));
    EXPECT_TRUE(s.off.empty());
    // The tick set here stands for the user's. This call still shows the hint, and key 6 is stored
    // because of the tick.
    d.tick = true;
    showSuppressibleMessage(d, s, "hint", 6);
    EXPECT_EQ(s.off, std::set<int>{6});
    d.calls.clear();
    showSuppressibleMessage(d, s, "hint", 6);
    // With key 6 stored, the dialog is not touched at all, not even to set its text.
    EXPECT_TRUE(d.calls.empty());
}

TEST(MessageDialogRoutines, YesNoCancelDialogIsMadeOnceAndNoModalInAutomaticRun)
{
    // Holds only while nothing in the process has installed a creator yet.
    EXPECT_EQ(getYesNoCancelDialog(), nullptr);
    int made = 0;
    struct Answer : IYesNoCancelDialog {
        void initDialog(const std::string&, const std::string&, bool) override {}
        int showDialogModal() override { return kModalResultYes; }
    };
    setYesNoCancelDialogCreator([&] {
        ++made;
        return std::make_shared<Answer>();
    });
    auto first = getYesNoCancelDialog();
    // The second request returns the same object and the count stays at 1, so the creator's result
    // is kept.
    EXPECT_EQ(getYesNoCancelDialog(), first);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(modalDialogsAllowed());
    setAutomaticRunFlag(true);
    EXPECT_FALSE(modalDialogsAllowed());
} // A batch run shows no dialog: an information such as 128 goes to the log.
TEST(MessageDialogRoutines, InformationGoesToTheLogInABatchRun)
{
    std::vector<std::string> log;
    // Declared after the log it writes to, so the subscription is destroyed first.
    ScopedSubscription s(messageBus().subscribe<TLogData>([&](TLogData& d) { log.push_back(d.fMessage); }));
    setAutomaticRunFlag(true);
    showInformationMessage(128, "Standard values will be used.");
    setAutomaticRunFlag(false);
    ASSERT_EQ(log.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test.
    EXPECT_EQ(log[0].rfind("Information 128\n\rThe selected project file seems", 0), 0u) << log[0];
    EXPECT_NE(log[0].find("Standard values will be used."), std::string::npos);
}
