/*
 * Walks one ColorBarPanel through its life in a single test. The panel is sized first, then given
 * its labels, then its bar is painted, and markers are drawn over the painted bar. The order
 * matters, since the pixel checks read the same bar picture after each drawing step. A screenshot
 * at the end checks that the colours reach the widget itself.
 */
#include "viewers/tomography/qt/ColorBarPanel.h"

#include "support/ScreenshotSupport.h"
#include "viewers/tomography/ColorScales.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(ColorBarPanel, BarLabelsAndMarkers)
{
    ColorBarPanel panel;
    panel.setPosition(0, 0, 609);
    ASSERT_EQ(panel.barWidth(), 513);
    // The markup in the unit has to appear as typed, hence the plain text format asked for below.
    panel.setGlobalMinMaxValuesAndUnit("0.00", "12.50", "<b>stress</b> (GPa)");
    EXPECT_EQ(panel.unitLabel()->textFormat(), Qt::PlainText);
    // Max right-aligned to the bar's end; unit centred between min and max.
    EXPECT_EQ(panel.maxLabel()->x() + panel.maxLabel()->width(), 80 + 513);
    const int a = panel.minLabel()->x() + panel.minLabel()->width();
    const int b = panel.maxLabel()->x();
    // Both halves are integer divisions, as in the panel: a = 100, b = 501 and a label 41 wide
    // give 100 + 200 - 20 = 280.
    EXPECT_EQ(panel.unitLabel()->x(), a + (b - a) / 2 - panel.unitLabel()->width() / 2);

    TColorScaleRainbowFMX rainbow;
    std::vector<std::string> steps;
    panel.updateBar([&](double p) { return rainbow.getColorValue(p); },
                    [&](const std::string& s) { steps.push_back(s); });
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[1], "used width: 513");
    EXPECT_EQ(steps.back(), "setting color map to image");
    EXPECT_EQ(QColor(panel.barPicture().pixel(0, 5)), QColor(0, 0, 255));
    // The last of 513 columns takes its colour at 512 / 513, about 0.998, and not at 1.
    EXPECT_EQ(panel.barPicture().pixel(512, 5),
              qRgba(redOf(rainbow.getColorValue(512.0 / 513)), greenOf(rainbow.getColorValue(512.0 / 513)),
                    blueOf(rainbow.getColorValue(512.0 / 513)), 255));

    panel.drawLocalMax("13.0", 1.0);
    EXPECT_TRUE(panel.localMaxLabel()->isVisibleTo(&panel));
    EXPECT_LE(panel.localMaxLabel()->x(), 80 + 513 - panel.localMaxLabel()->width() + 100);
    // At share 1.0 the marker is two columns wide and stays inside the bar: 511 and 512 are black,
    // 510 is not.
    EXPECT_EQ(QColor(panel.barPicture().pixel(512, 5)), QColor(Qt::black));
    EXPECT_EQ(QColor(panel.barPicture().pixel(511, 5)), QColor(Qt::black));
    EXPECT_NE(QColor(panel.barPicture().pixel(510, 5)), QColor(Qt::black));
    // Local max lines leave the bottom 4 rows.
    EXPECT_NE(QColor(panel.barPicture().pixel(512, 16)), QColor(Qt::black));
    panel.drawLocalMin("-1", 0.0);
    EXPECT_GE(panel.localMinLabel()->x(), 80);
    panel.drawZeroLineAndNumber(0.4);
    // 0.4 of 513 is 205.2, so the zero line falls on column 205.
    EXPECT_EQ(QColor(panel.barPicture().pixel(205, 10)), QColor(Qt::black));
    EXPECT_NE(QColor(panel.barPicture().pixel(205, 1)), QColor(Qt::black)); // top inset 3
    panel.setMaterialName("layer 1:");
    EXPECT_EQ(panel.getBarHeight(), 73);

    const QImage shot = test::grabScreenshot(panel, "colour_bar_panel");
    EXPECT_GT(test::distinctColours(shot), 100);
    EXPECT_GT(test::colourShare(shot, QColor(255, 0, 0), 20), 0.005);
    EXPECT_GT(test::colourShare(shot, QColor(0, 0, 255), 20), 0.002);
}

} // namespace
} // namespace lamivex
