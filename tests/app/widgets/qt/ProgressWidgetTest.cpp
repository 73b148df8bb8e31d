#include "support/ScreenshotSupport.h"

#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/ProgressDialogQt.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lamivex;
using namespace lamivex::test;

namespace {

struct CancelUser : ICalcInfoCancelUser {
    void cancelRequested() override { ++requests; }
    int requests = 0;
};

struct Owner : IStepPanelParent {
    void showStep(int step) override { shown.push_back(step); }
    bool wrongInputs() override { return wrong; }
    std::vector<int> shown;
    bool wrong = false;
};

} // namespace

TEST(ProgressWidgets, BarsTimeLinesCloseAndCancel)
{
    std::int64_t now = 0;
    // The clock reads the variable by reference, so assigning to it moves the dialog's time.
    TcalcPercentAndTimeForm dlg([&] { return now; });
    dlg.setInfoLabel("layer 1 of 2", 1);
    dlg.setInfoLabel("calculating the field", 0);
    dlg.initSteps(10, 0);
    dlg.initSteps(2, 1);
    now = 2000;
    // Five of ten steps took 2000 ms, so the remaining five are estimated at another 2 seconds.
    // The second bar counts separately.
    for (int i = 0; i < 5; ++i)
        dlg.nextStepCalculated(0);
    dlg.nextStepCalculated(1);
    EXPECT_EQ(dlg.Gauge1->value(), 5);
    EXPECT_EQ(dlg.timeRemainingLabel->text(), QStringLiteral("2sec done   ->  2sec left"));
    EXPECT_EQ(dlg.Gauge2->value(), 1);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("calculation information"));
    // 40 is cut to the maximum of 10, so no time is left.
    dlg.setCalculatedSteps(40, 0); // beyond the maximum
    EXPECT_EQ(dlg.Gauge1->value(), 10);
    EXPECT_EQ(dlg.timeRemainingLabel->text(), QStringLiteral("2sec done   ->  0sec left"));

    dlg.show();
    QCoreApplication::processEvents();
    const QImage image = grabScreenshot(dlg, QStringLiteral("progress_dialog"));
    // Both bars show their filled part in the highlight colour.
    const QColor fill = dlg.palette().color(QPalette::Highlight);
    // The tolerance of 30 allows for shading of the bar by the widget style.
    EXPECT_GT(countPixels(image, [&](QColor c) { return near(c, fill, 30); }), 200);
    EXPECT_GT(countPixels(image, isDark), 200);

    dlg.OKBtn->click(); // the user closes the dialog
    EXPECT_FALSE(dlg.isVisible());
    // Closing only hides the dialog: the calculation may go on counting steps. The close mark also
    // survives a new initSteps() and is cleared by showDialog().
    dlg.initSteps(10, 0);
    dlg.nextStepCalculated(0);
    EXPECT_EQ(dlg.Gauge1->value(), 1);
    EXPECT_TRUE(dlg.logic().closeClicked());
    dlg.showDialog(false);
    EXPECT_FALSE(dlg.logic().closeClicked());

    // Shared with the dialog; the test keeps its own pointer to read the count.
    auto user = std::make_shared<CancelUser>();
    dlg.enableCancellation(user);
    EXPECT_FALSE(dlg.Button1->isHidden());
    // Cancelling asks the user object once and also sets the close mark. resetDialog() then hides
    // the button again.
    dlg.Button1->click();
    EXPECT_EQ(user->requests, 1);
    EXPECT_TRUE(dlg.logic().closeClicked());
    dlg.resetDialog();
    EXPECT_TRUE(dlg.Button1->isHidden());
    dlg.close();
}

TEST(ProgressWidgets, PanelPlacedElsewhereAndBack)
{
    TcalcPercentAndTimeForm dlg;
    QWidget host;
    host.resize(500, 300);
    TNativeWinControlQt hostControl(&host);
    dlg.setPanelParentAndPosition(hostControl, 20, 30, 400);
    EXPECT_EQ(dlg.Panel->parentWidget(), &host);
    EXPECT_EQ(dlg.Panel->pos(), QPoint(20, 30));
    EXPECT_EQ(dlg.Panel->width(), 400);
    EXPECT_TRUE(dlg.logic().placedOnDifferentParent());
    // Brings the panel home. Left on the host, it would be deleted with the host, which is
    // destroyed before the dialog.
    dlg.closeDialog();
    EXPECT_EQ(dlg.Panel->parentWidget(), &dlg);
    EXPECT_FALSE(dlg.logic().placedOnDifferentParent());
}

TEST(ProgressWidgets, StepPanel)
{
    QWidget page;
    auto* box = new QVBoxLayout(&page);
    // The stretch of 1 gives spare height to the view, so the strip keeps its 41 pixels.
    box->addWidget(new QLabel(QStringLiteral("animation view")), 1);
    TStepPanelForm strip;
    Owner owner;
    strip.setPanelParent(&owner);
    strip.alignPageToTop(&page);
    // With a single step there is nowhere to go, so both buttons are off.
    strip.initSteps(1);
    EXPECT_FALSE(strip.PreviousButton->isEnabled());
    EXPECT_FALSE(strip.NextButton->isEnabled());
    strip.initSteps(3);
    EXPECT_EQ(strip.SingleStepComboBox->count(), 3);
    // Steps count from 0 but are labelled from 1, so step 2 reads "3".
    EXPECT_EQ(strip.SingleStepComboBox->itemText(2), QStringLiteral("3"));
    strip.NextButton->click();
    strip.NextButton->click();
    EXPECT_EQ(strip.getStep(), 2);
    EXPECT_EQ(strip.SingleStepComboBox->currentIndex(), 2);
    EXPECT_FALSE(strip.NextButton->isEnabled());
    // While the owner reports wrong inputs, a click changes neither the step nor what is shown.
    owner.wrong = true;
    strip.PreviousButton->click();
    EXPECT_EQ(strip.getStep(), 2);
    owner.wrong = false;
    strip.SingleStepComboBox->setCurrentIndex(0);
    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex(), so the
    // signal is sent by hand.
    emit strip.SingleStepComboBox->activated(0);
    EXPECT_FALSE(strip.PreviousButton->isEnabled());
    // Two clicks gave 1 and 2, the combo box gave 0; the refused click and initSteps() added
    // nothing.
    EXPECT_EQ(owner.shown, (std::vector<int>{1, 2, 0}));
    strip.setStep(1);

    page.resize(600, 200);
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(strip.y(), box->contentsMargins().top());
    EXPECT_EQ(strip.height(), 41);
    const QImage image = grabScreenshot(page, QStringLiteral("step_panel"));
    const QColor sky = QColor(166, 202, 240);
    // Only the top 50 rows are counted, which hold the strip and little of the view.
    EXPECT_GT(countPixels(
                  image, [&](QColor c) { return near(c, sky); }, QRect(0, 0, image.width(), 50)),
              2000);
    // The button group is centred: as much sky-blue left of "<-" as right of "->".
    const int left = strip.PreviousButton->x();
    // The distance from the right edge of the button to that of the strip. Up to 2 pixels of
    // difference are allowed, since an odd remainder cannot be split evenly.
    const int right = strip.width() - strip.NextButton->x() - strip.NextButton->width();
    EXPECT_LE(std::abs(left - right), 2);
}
