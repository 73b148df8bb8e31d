// The graph settings pages as a user sees them.

#include "views/graphs/qt/GraphSettingsPages.h"

#include "app/widgets/qt/QtBridge.h"
#include "core/base/MessageBus.h"
#include "support/ScreenshotSupport.h"
#include "views/common/ColorSchemes.h"
#include "views/graphs/LineDrawer.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(GraphSettingsPages, ContourPageShowsFiveArrowsAndDragsABorder)
{
    // The logic is shared with the form, so the test can set the scheme on it and read back what
    // the mouse did to the page.
    auto logic = std::make_shared<TContourPlotSetupLogic>();
    TContourPlotSetupForm form(logic);
    logic->setScheme("rainbow");
    form.resize(304, 413);
    form.show();
    const QImage page = test::grabScreenshot(form, "contour_plot_setup");
    EXPECT_GT(test::distinctColours(page), 8);
    const QImage scale = form.colorImage()->picture();
    // One arrow per border, in the marker colour, ending at x 95.
    for (int k = 1; k <= 4; ++k) {
        // The four borders are expected at 20, 40, 60 and 80 %, so border k is looked for at 20 *
        // k.
        const int top = TContourPlotSetupLogic::markerTopRow(20 * k);
        EXPECT_EQ(scale.pixelColor(95, top + 2), toQColor(logic->markerColor(k))) << k;
        EXPECT_EQ(scale.pixelColor(81, top), scale.pixelColor(120, 2)) << k; // the arrow's tip rows are short
    }
    // Drag border 2 (40 %) to 50 %.
    QTest::mousePress(form.colorImage(), Qt::LeftButton, {}, QPoint(90, 315 - 120));
    // One percent is 3 pixels, counted upwards from y 315: the press at 195 is 40 % and the
    // release at 165 is 50 %.
    QTest::mouseRelease(form.colorImage(), Qt::LeftButton, {}, QPoint(90, 315 - 150));
    EXPECT_EQ(logic->getInfo().getBorderValue(2), 50);
    form.numberSpinEdit()->setValue(7);
    EXPECT_EQ(logic->getCount(), 7);
}

TEST(GraphSettingsPages, UserColorPageFillsTheCurveWithTheSchemesColours)
{
    auto logic = std::make_shared<TUserDefinedColorLogic>();
    TUserDefinedColorForm form(logic);
    logic->setScheme("rainbow");
    // Typing into the box changes nothing yet; the click on the show button takes the formula
    // over.
    form.formulaComboBox()->setEditText("z^2");
    form.showButton()->click();
    EXPECT_EQ(logic->formulas().size(), 2u);
    form.resize(687, 380);
    form.show();
    const QImage shot = test::grabScreenshot(form, "user_defined_color");
    // The top of the fill under the curve's high end is red, its foot blue.
    EXPECT_GT(test::colourShare(shot, toQColor(getColorForScheme(1.0f, "rainbow", nullptr)), 30), 0.01);
    EXPECT_GT(test::colourShare(shot, toQColor(getColorForScheme(0.0f, "rainbow", nullptr)), 30), 0.001);
}

TEST(GraphSettingsPages, StylePagePreviewAndApply)
{
    auto logic = std::make_shared<TLineGraphStyleSettingsLogic>();
    TLineGraphStyleSetForm form(logic, 7);
    form.resize(767, 500);
    form.show();
    // A second drawer with a graph of its own stands in for the other open graphs. It hears of new
    // styles through its subscription, without which the apply button would not reach it.
    TLineGraphDrawer other;
    auto graph = createLineGraphForm();
    other.setGraph(graph.get());
    other.subscribeLineStyle();
    // The width is remembered, not assumed, so the check after the preview holds whatever the
    // default is.
    const int before = other.getStyle().lineWidth;

    TLineGraphStyle s = defaultGraphStyle();
    s.lineWidth = 4;
    s.lineColorIndex = 5;
    form.linePage()->setStyle(s);
    form.previewButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.previewLine().getStyle().lineWidth, 4);
    // A preview stays within the page: its own line has the new width while the subscribed drawer
    // keeps the old one until the style is applied.
    EXPECT_EQ(other.getStyle().lineWidth, before);
    const QImage shot = test::grabScreenshot(form, "line_graph_styles");
    // The red preview line, beside the red swatch of the colour list.
    EXPECT_GT(test::colourShare(shot.copy(460, 0, 300, 500), QColor(255, 0, 0), 40), 0.002);
    form.applyButton()->click();
    EXPECT_EQ(other.getStyle().lineWidth, 4);
    EXPECT_EQ(other.getStyle().lineColorIndex, 5);
}

} // namespace
} // namespace lamivex
