// The "calculation conditions" window: the depth line of the first step's
// topography over y, drawn into the window's graph through the dialog unit.

#include "app/application/qt/CalculationConditionsView.h"
#include "core/params/AnimationList.h"
#include "data/fields/Topography.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <qcustomplot.h>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// A dent of 0.3 µm at y = 0, flat beyond |y| = 10 µm.
struct DentTopography : TTopography {
    double getValueAtXY(double, double y, bool) override
    {
        return std::abs(y) < 10 ? 0.3 * (1 - std::abs(y) / 10) : 0;
    }
};

TEST(CalculationConditionsView, DrawsTheFirstStepsTopographyOverY)
{
    TCalculationConditionsView view;
    setCalculationConditionsViews(view.lineGraph(), nullptr);
    TCalculationConditionsDialogUnit& unit = getCalculationConditionsDialog();
    EXPECT_EQ(view.windowTitle(), "calculation conditions");
    ASSERT_EQ(view.plot()->graphCount(), 1);
    EXPECT_EQ(view.plot()->xAxis->label(), QString::fromUtf8("y in \xC2\xB5m"));
    EXPECT_EQ(view.plot()->yAxis->label(), QString::fromUtf8("depth in \xC2\xB5m"));

    TAnimationList list;
    TAniListItem flat;
    PAniListItem step = list.addAniToList(flat);
    step->useDifferentTopography = true;
    step->topo = std::make_shared<DentTopography>();
    TRegionInputs region;
    region.y2 = 20;
    region.yn = 20;
    unit.init(&list, region);
    unit.updateGraph();

    const auto data = view.plot()->graph(0)->data();
    ASSERT_EQ(data->size(), 41);
    EXPECT_DOUBLE_EQ(data->begin()->key, -20.0);
    EXPECT_DOUBLE_EQ((data->end() - 1)->key, 20.0);
    EXPECT_NEAR(data->at(20)->value, 0.3, 1e-12);
    // The depth axis keeps its fixed range of 0 to 0.5 µm.
    EXPECT_DOUBLE_EQ(view.plot()->yAxis->range().lower, 0.0);
    EXPECT_DOUBLE_EQ(view.plot()->yAxis->range().upper, 0.5);
    EXPECT_TRUE(view.closeButton()->isVisibleTo(&view));

    view.show();
    const QImage shot = test::grabScreenshot(view, "calculation-conditions");
    ASSERT_FALSE(shot.isNull());
    // The line in its colour.
    EXPECT_GT(
        test::countPixels(shot, [](QColor c) { return c.blue() > 120 && c.red() < 60 && c.green() < 60; }),
        50);
}

} // namespace
} // namespace lamivex
