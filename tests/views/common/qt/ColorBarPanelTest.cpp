/*
 * Checks a colour bar panel through its labels and the pixels of its bar picture. The panel is
 * given a position, then texts, then a colour function, and markers are drawn over the result; a
 * collector listens to the steps of the colouring. A second bar from the factory is then coloured
 * through a handler instead, and attached to a host widget. The steps build on each other, so
 * their order counts.
 */
#include "views/common/qt/ColorBarPanel.h"

#include "support/ScreenshotSupport.h"
#include "views/common/ColorScales.h"
#include "views/common/qt/ColorBarForm.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(ColorBarPanel, BarLabelsAndMarkers)
{
    ColorBarPanel panel;
    panel.setPosition(0, 0, 609);
    // 609 pixels less 80 on the left and 16 on the right.
    ASSERT_EQ(panel.barWidth(), 513);
    panel.setGlobalMinMaxValuesAndUnit("0.00", "12.50", "<b>stress</b> (GPa)");
    // With plain text the tags in the unit appear as typed and are not taken as formatting.
    EXPECT_EQ(panel.unitLabel()->textFormat(), Qt::PlainText);
    // Max right-aligned to the bar's end; unit centred between min and max.
    EXPECT_EQ(panel.maxLabel()->x() + panel.maxLabel()->width(), 80 + 513);
    // The gap between the two outer labels; the unit's middle has to be in the middle of it,
    // whatever the label widths are.
    const int a = panel.minLabel()->x() + panel.minLabel()->width();
    const int b = panel.maxLabel()->x();
    EXPECT_EQ(panel.unitLabel()->x(), a + (b - a) / 2 - panel.unitLabel()->width() / 2);

    TColorScaleRainbowFMX rainbow;
    struct Collector : IDebugInfoCollector {
        std::vector<std::string> texts;
        void add(const std::string& t) override { texts.push_back(t); }
    } collector;
    // Must be set before the colouring, which is what sends the steps.
    panel.setDebugCollector(&collector);
    panel.updateBarColours([&](double p) { return rainbow.getColorValue(p); });
    const auto& steps = collector.texts;
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[1], "used width: 513");
    EXPECT_EQ(steps.back(), "setting color map to image");
    EXPECT_EQ(QColor(panel.barPicture().pixel(0, 5)), QColor(0, 0, 255));
    // Column x is coloured for x / 513, so the last one is at 512 / 513 and not at the scale's
    // end.
    EXPECT_EQ(panel.barPicture().pixel(512, 5), qRgba(argbRed(rainbow.getColorValue(512.0 / 513)),
                                                      argbGreen(rainbow.getColorValue(512.0 / 513)),
                                                      argbBlue(rainbow.getColorValue(512.0 / 513)), 255));

    panel.drawLocalMax(1.0, "13.0");
    EXPECT_TRUE(panel.localMaxLabel()->isVisibleTo(&panel));
    EXPECT_LE(panel.localMaxLabel()->x(), 80 + 513 - panel.localMaxLabel()->width() + 100);
    // The centre column is 512 and the one right of it falls outside, which leaves 511 and 512
    // black and 510 coloured.
    EXPECT_EQ(QColor(panel.barPicture().pixel(512, 5)), QColor(Qt::black));
    EXPECT_EQ(QColor(panel.barPicture().pixel(511, 5)), QColor(Qt::black));
    EXPECT_NE(QColor(panel.barPicture().pixel(510, 5)), QColor(Qt::black));
    // Local max lines leave the bottom 4 rows.
    EXPECT_NE(QColor(panel.barPicture().pixel(512, 16)), QColor(Qt::black));
    panel.drawLocalMin(0.0, "-1");
    EXPECT_GE(panel.localMinLabel()->x(), 80);
    panel.drawZeroLineAndNumber(0.4);
    // 0.4 * 513 = 205.2, so the zero line is in column 205.
    EXPECT_EQ(QColor(panel.barPicture().pixel(205, 10)), QColor(Qt::black));
    EXPECT_NE(QColor(panel.barPicture().pixel(205, 1)), QColor(Qt::black)); // top inset 3
    panel.setMaterialName("layer 1:");
    EXPECT_EQ(panel.getBarHeight(), 73);

    // Taken now, with labels and markers in place; the colour counts at the end use this picture.
    const QImage shot = test::grabScreenshot(panel, "colour_bar_panel");
    // Through the colour handler of the field plot (0x00BBGGRR colours).
    struct Handler : IColorHandler {
        // One colour for all positions, with unequal red and blue: a mix-up of the byte order
        // would give 200, 20, 10 below.
        TColor getColorForPercentage(double) override { return rgbColor(10, 20, 200); }
        double getGlobalMinValue() const override { return 0; }
        double getGlobalMaxValue() const override { return 1; }
        double getLocalMinValue() const override { return 0; }
        double getLocalMaxValue() const override { return 1; }
        std::string getUnitName() const override { return ""; }
        bool showZero() const override { return false; }
        double getZeroPosition() const override { return 0; }
        bool showLocalMinMax() const override { return false; }
        bool showOnlyLocalMax() const override { return false; }
        double getLocalMinPosition() const override { return 0; }
        double getLocalMaxPosition() const override { return 1; }
    } handler;
    IColorBarComponentFormularPtr bar = ColorBarPanelFactory().createColorBarComponentFormular();
    bar->updateBar(&handler);
    EXPECT_EQ(QColor(static_cast<ColorBarPanel&>(*bar).barPicture().pixel(100, 5)), QColor(10, 20, 200));
    QWidget host;
    TQtColorBarParent parent(&host);
    bar->setComponentParent(&parent);
    EXPECT_EQ(static_cast<ColorBarPanel&>(*bar).parentWidget(), &host);
    // The host is destroyed before bar and deletes its children, so the panel has to be detached
    // while bar still holds it.
    static_cast<ColorBarPanel&>(*bar).setParent(nullptr);
    EXPECT_GT(test::distinctColours(shot), 100);
    EXPECT_GT(test::colourShare(shot, QColor(255, 0, 0), 20), 0.005);
    EXPECT_GT(test::colourShare(shot, QColor(0, 0, 255), 20), 0.002);
}

} // namespace
} // namespace lamivex
