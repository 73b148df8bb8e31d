/*
 * Drives the colour scheme chooser with simulated mouse clicks and with settings from an ini
 * section held in memory. A click selects a radio button, which changes the scheme name that the
 * form returns and notifies the parent object; the fold image has a notification of its own.
 */
#include "views/common/qt/ColorChooserForm.h"

#include "persistence/ini/OrvikIniFile.h"
#include "support/ScreenshotSupport.h"

#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lamivex {
namespace {

using B = TChooseColorLogic;

// Counts the notifications, so that a missing or a doubled one is noticed.
class RecordingParent : public IColorGroupComponentParent {
public:
    int changed = 0, folds = 0;
    void colorChanged() override { ++changed; }
    void colorFoldImageClicked() override { ++folds; }
};

TEST(ColorChooserForm, ClicksSelectTheSchemeAndTellTheParent)
{
    TChooseColorForm form;
    form.createPage(true, false);
    RecordingParent parent;
    form.setComponentParent(&parent);
    form.adjustSize();
    EXPECT_GE(form.width(), 169);
    form.show();
    // Rainbow is selected before anything has been clicked.
    EXPECT_EQ(form.getColorConst(), "rainbow");
    EXPECT_TRUE(form.radioButton(B::kRainbow)->isChecked());
    QTest::mouseClick(form.radioButton(B::kColor1), Qt::LeftButton);
    EXPECT_EQ(form.getColorConst(), "color1");
    // The click unchecks one button and checks another, yet the parent is told once.
    EXPECT_EQ(parent.changed, 1);
    QTest::mouseClick(form.radioButton(B::kGray), Qt::LeftButton);
    EXPECT_TRUE(form.isGraySelected());
    EXPECT_FALSE(form.radioButton(B::kColor1)->isChecked());
    EXPECT_EQ(parent.changed, 2);
    QTest::mouseClick(form.getFoldImage(), Qt::LeftButton);
    EXPECT_EQ(parent.folds, 1);

    const QImage shot = form.grab().toImage();
    ASSERT_TRUE(test::saveScreenshot(shot, "color_chooser"));
    int dark = 0;
    // Counts dark pixels as a sign that captions and buttons were drawn at all.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 50);
}

TEST(ColorChooserForm, LoadedSectionWithoutCheckedKeyLeavesAllUnchecked)
{
    auto ini = createMemoryIniFile();
    // Turns rainbow off and names no other scheme, so no button ends up checked.
    ini->setData({"[graph2d]", "color_rainbow=0"});
    TChooseColorForm form;
    form.loadInputs(*ini, "graph2d");
    for (int b = 0; b < B::kButtonCount; ++b)
        EXPECT_FALSE(form.radioButton(static_cast<B::Button>(b))->isChecked()) << b;
    // With nothing checked, the name falls back to gray.
    EXPECT_EQ(form.getColorConst(), "gray");
    form.setSelectedColorConst("user");
    EXPECT_TRUE(form.radioButton(B::kUser)->isChecked());
}

} // namespace
} // namespace lamivex
