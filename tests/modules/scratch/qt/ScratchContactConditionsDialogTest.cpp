/*
 * Shows the Qt dialog for the contact conditions through the process-wide unit and reads its
 * labels back. The unit is installed, filled, shown, refilled, closed and finally released, and
 * the later steps rely on the earlier ones.
 */
#include "modules/scratch/qt/ScratchContactConditionsDialog.h"

#include "core/base/NumberText.h"
#include "support/ScreenshotSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

QString local(QString aText)
{
    return aText.replace('.', QChar(getDecimalSeparator()));
}

TEST(ScratchContactConditionsDialog, ShowsTheContactOfTheMaximumScratchLoadWithoutBlocking)
{
    // Has to come before the unit is fetched, since the casts below expect the Qt unit and its
    // form.
    installContactConditionsDialog();
    ITembrikContactConditionsDialogUnit& unit = getTembrikContactConditionsDialogUnit();
    // One unit per process.
    EXPECT_EQ(&unit, &getTembrikContactConditionsDialogUnit());
    auto* dialogUnit = dynamic_cast<TTembrikContactConditionsDialogUnit*>(&unit);
    ASSERT_NE(dialogUnit, nullptr);
    auto* form = dynamic_cast<TcontactConditionDlg*>(dialogUnit->form());
    ASSERT_NE(form, nullptr);

    unit.init(TStressDistribution(0.123456, -0.25, 0.05, 0, 1.23e-5), 5e-9);
    unit.showModal();
    // Lets Qt handle the pending show and paint events before the window is checked and captured.
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "contact conditions");
    EXPECT_EQ(form->aLabel()->text(), local(QString::fromUtf8("contact radius: 12.3 \xC2\xB5m")));
    EXPECT_EQ(form->cLabel(0)->text(), local("c0: 0.1235"));
    EXPECT_EQ(form->cLabel(1)->text(), local("c2: -0.25"));
    EXPECT_EQ(form->cLabel(2)->text(), local("c4: 0.05"));
    EXPECT_EQ(form->cLabel(3)->text(), "c6: 0");
    EXPECT_EQ(form->depthLabel()->text(), "5 nm");
    test::grabScreenshot(*form, "tembrik_contact_conditions");

    // A second init replaces what is shown; "close" only hides the window.
    unit.init(TStressDistribution(1, 0, 0, 0, 1500), 0);
    EXPECT_EQ(form->aLabel()->text(), local("contact radius: 1.5 km"));
    EXPECT_EQ(form->depthLabel()->text(), "0  m");
    QTest::mouseClick(form->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    // Comes last because form is still used above.
    releaseTembrikContactConditionsDialogUnit();
}

} // namespace
} // namespace lamivex
