#include "pages/calculation/qt/ConfigForm.h"

#include "pages/calculation/CalcPage.h"
#include "support/ScreenshotSupport.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace lamivex;

TEST(ConfigForm, ShowsTheLoadedRegionAndForcesReadOnly)
{
    TCalcPage page;
    page.inputs().forces[0] = {"10", 2};
    page.inputs().regionLogic().setValuesInMicroMeter({-10, 10, -10, 10, 0, 5, 20, 20, 10});
    TConfigForm form;
    form.showPage(page);
    EXPECT_EQ(form.size(), QSize(918, 658));
    EXPECT_EQ(form.messageLabel()->text(), "step 3: select the range for calculation");
    EXPECT_EQ(form.forceEdit(0)->text(), "10");
    const char* expected[] = {"-10", "10", "20", "-10", "10", "20", "0", "5", "10"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(form.regionEdit(i)->text(), expected[i]);
        EXPECT_FALSE(form.regionEdit(i)->isEnabled());
    }
    EXPECT_FALSE(form.forceEdit(0)->isEnabled());
    const QImage image = test::grabScreenshot(form, "calc-page");
    EXPECT_EQ(image.size(), QSize(918, 658));
    EXPECT_GT(test::distinctColours(image), 8);
}
