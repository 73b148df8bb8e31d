/*
 * Exercises the real Qt dialogs: their answers, their behaviour in an automatic run, the "again"
 * tick and how they look. A modal call blocks the test, so the user's action is queued beforehand
 * and runs inside the dialog's own event loop. The looks are checked by showing the dialog without
 * a modal loop, letting events run and counting pixels of certain colours in a screenshot.
 */
#include "support/ScreenshotSupport.h"

#include "app/widgets/qt/MessageDialogQt.h"
#include "app/widgets/qt/QtBridge.h"
#include "app/widgets/qt/Skin.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "persistence/SettingsInterfaces.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using namespace lamivex;
using namespace lamivex::test;

namespace {

// Runs aAction on the dialog once its modal loop is running.
void whenShown(QDialog& aDialog, std::function<void()> aAction)
{
    // A zero timer fires only when an event loop runs, here the one of the modal call that
    // follows. The dialog is the timer's context, so the action is dropped if the dialog is
    // destroyed first. It is also dropped if the dialog is not visible, which lets a caller detect
    // a message that was never shown.
    QTimer::singleShot(0, &aDialog, [&aDialog, aAction] {
        if (aDialog.isVisible())
            aAction();
    });
}

class MessageSettings : public IMessageSettingsUnit {
public:
    void save2ini(IOrvikIniFile&) override {}
    void loadfromini(IOrvikIniFile&) override {}
    void assignPageControl(INativeTabSheet*) override {}
    std::string getTabName() override { return ""; }
    bool showMessage(int key) override { return !off.count(key); }
    void dontShowMessageAgain(int key) override { off.insert(key); }
    std::set<int> off;
};

} // namespace

TEST(DialogWidgets, YesNoCancelAnswers)
{
    TQVYesNoCancelDlg dlg;
    struct Case {
        QPushButton* button;
        int result;
    };
    // The null button stands for closing the window, which must give the same result as the third
    // button, 2.
    for (const Case& c :
         {Case{dlg.BitBtn1, 6}, Case{dlg.BitBtn2, 7}, Case{dlg.BitBtn3, 2}, Case{nullptr, 2}}) {
        // One dialog serves all cases, so an answer left over from the run before would show up as
        // a wrong result, such as 6 where 7 is expected.
        dlg.initDialog("Save the project?", "question", true);
        // Capturing by reference works because the action runs before showDialogModal returns,
        // while the loop variable is still alive.
        whenShown(dlg, [&] {
            if (c.button)
                c.button->click();
            else
                dlg.close(); // window closed without a button
        });
        EXPECT_EQ(dlg.showDialogModal(), c.result);
    }
    dlg.initDialog("Save the project?", "question", false);
    EXPECT_TRUE(dlg.BitBtn3->isHidden());
    // Rejecting gives 2 even when the third button is hidden.
    whenShown(dlg, [&] { dlg.reject(); });
    EXPECT_EQ(dlg.showDialogModal(), 2);
}

TEST(DialogWidgets, NoModalLoopInAnAutomaticRun)
{
    std::vector<std::string> log;
    ScopedSubscription sub(
        messageBus().subscribe<TLogData>([&](const TLogData& d) { log.push_back(d.fMessage); }));
    setAutomaticRunFlag(true);
    TQVYesNoCancelDlg question;
    question.initDialog("Overwrite?", "question", true);
    // With nobody to ask, the question answers itself with Cancel, and its text goes to the log
    // instead.
    EXPECT_EQ(question.showDialogModal(), kModalResultCancel);
    TMessageDlg message;
    message.setText("hint text", false);
    message.showMsgDialogModal(); // returns at once
    EXPECT_FALSE(message.isVisible());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("Overwrite?"), std::string::npos);
    EXPECT_EQ(log[1], "information: hint text");
}

TEST(DialogWidgets, SuppressedMessageIsNotShownAgain)
{
    TMessageDlg dlg;
    MessageSettings settings;
    int shown = 0;
    // The tick is set before the click, since the click ends the modal loop and the routine then
    // needs the tick to store key 9.
    auto tickAndClose = [&] {
        ++shown;
        EXPECT_TRUE(dlg.againCheckBox->isVisible());
        EXPECT_FALSE(dlg.againCheckBox->isChecked());
        dlg.againCheckBox->setChecked(true);
        dlg.OKBtn->click();
    };
    whenShown(dlg, tickAndClose);
    showSuppressibleMessage(dlg, settings, "The mesh is coarse.", 9);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(settings.off, std::set<int>{9});
    whenShown(dlg, tickAndClose);
    showSuppressibleMessage(dlg, settings, "The mesh is coarse.", 9);
    // The second action is still queued, because the suppressed message ran no loop. Handling
    // events now lets it fire and find the dialog hidden; without this the count could not have
    // changed in any case.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 1);
}

TEST(DialogWidgets, MessageLayoutsAndScreenshots)
{
    TMessageDlg dlg;
    dlg.setText("hint", false);
    // Ticked on purpose, to show that switching to an error both hides the box and clears it.
    dlg.againCheckBox->setChecked(true);
    dlg.setText("Something failed.", true);
    EXPECT_TRUE(dlg.againCheckBox->isHidden());
    EXPECT_FALSE(dlg.againCheckBox->isChecked());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("error"));
    EXPECT_FALSE(dlg.errorImage->isHidden());
    EXPECT_TRUE(dlg.infoImage->isHidden());

    // An input error uses other labels than a plain text does; the setText further down has to
    // switch them back.
    dlg.showInputError(602, "The layer thickness must be positive.");
    EXPECT_EQ(dlg.Label2->text(), QStringLiteral("Dear user,"));
    EXPECT_EQ(dlg.Label5->text(), QStringLiteral("Input Error (602 - for internal use only)"));
    EXPECT_TRUE(dlg.Label1->isHidden());
    // A fixed size keeps the pixel positions probed below on the same parts of the dialog.
    dlg.resize(590, 265);
    dlg.show();
    QCoreApplication::processEvents();
    QImage image = grabScreenshot(dlg, QStringLiteral("message_dialog_input_error"));
    // The names cross over: the inner panel has the skin's background colour, and the form around
    // it the skin's panel colour.
    const QColor panel = toQColor(getSkinBackgroundColor());
    const QColor form = toQColor(getSkinPanelColor());
    EXPECT_TRUE(near(image.pixelColor(image.width() / 2, image.height() / 2), panel));
    EXPECT_TRUE(near(image.pixelColor(9, 9), form)); // a rounded corner shows the form
    EXPECT_TRUE(near(image.pixelColor(20, 150), panel));
    // Counting pixels within a colour range tolerates small differences in drawing that comparing
    // whole images would not.
    EXPECT_GT(countPixels(image, [](QColor c) { return c.red() > 150 && c.green() < 80; }),
              200); // error symbol
    EXPECT_GT(countPixels(image, isDark), 300);

    dlg.setText(composeInformationText(2502, "a.qvp"), false);
    EXPECT_TRUE(dlg.Label2->isHidden());
    EXPECT_FALSE(dlg.Label1->isHidden());
    EXPECT_TRUE(dlg.againCheckBox->isVisible());
    QCoreApplication::processEvents();
    image = grabScreenshot(dlg, QStringLiteral("message_dialog_information"));
    EXPECT_GT(countPixels(image, [](QColor c) { return c.blue() > 150 && c.red() < 90; }),
              200); // info symbol
    dlg.hide();

    TQVYesNoCancelDlg question;
    question.initDialog("The project was changed. Save it before closing?", "close project", true);
    // Shown without a modal loop, so that the test can go on and take the picture.
    question.show();
    QCoreApplication::processEvents();
    image = grabScreenshot(question, QStringLiteral("yes_no_cancel_dialog"));
    // Only the upper half is counted, so dark pixels further down cannot make up for a missing
    // question text.
    EXPECT_GT(countPixels(image, isDark, QRect(0, 0, image.width(), image.height() / 2)), 100);
    EXPECT_EQ(question.BitBtn1->text(), QStringLiteral("&Yes"));
}
