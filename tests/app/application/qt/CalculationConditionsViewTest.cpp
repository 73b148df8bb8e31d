// The "calculation conditions" window: the depth line of the first step's
// topography over y, drawn into the window's graph through the dialog unit.

#include "app/application/qt/CalculationConditionsView.h"
#include "core/base/CommandLine.h"
#include "core/base/ProgramContext.h"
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

// One step over the dent, and the region of y = -20 .. 20 µm in 41 points.
struct DentSteps {
    TAnimationList list;
    TRegionInputs region;
    DentSteps()
    {
        TAniListItem flat;
        PAniListItem step = list.addAniToList(flat);
        step->useDifferentTopography = true;
        step->topo = std::make_shared<DentTopography>();
        region.y2 = 20;
        region.yn = 20;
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

    DentSteps dent;
    TAnimationList& list = dent.list;
    const TRegionInputs& region = dent.region;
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

// The program's window waits for its first use: the dialog unit's axis
// settings reach it then, a drawing or the accessor builds it, and built
// late it looks as one built at once.
TEST(CalculationConditionsView, TheProgramsWindowIsBuiltAtItsFirstUse)
{
    DentSteps dent;
    TAnimationList& list = dent.list;
    const TRegionInputs& region = dent.region;
    TCalculationConditionsView now;
    TCalculationConditionsViewLogic logic(now.lineGraph(), nullptr);
    logic.createPage();
    logic.init(&list, region);
    logic.updateGraph();
    now.show();
    const QImage reference = test::grabScreenshot(now, "calculation-conditions-built-at-once");

    for (const bool byDrawing : {true, false}) {
        SCOPED_TRACE(byDrawing);
        programContext().reset();
        setCommandLineParams(std::vector<std::string>{"testmode"});
        QWidget parent;
        installCalculationConditionsView(&parent);
        int built = 0;
        ASSERT_TRUE(
            whenCalculationConditionsViewBuilt(parent, [&built](TCalculationConditionsView&) { ++built; }));
        TCalculationConditionsDialogUnit& unit = getCalculationConditionsDialog();
        unit.init(&list, region);
        // In test mode the calculation page's call shows and builds nothing.
        unit.showDialogModal();
        EXPECT_EQ(parent.findChild<TCalculationConditionsView*>(), nullptr);
        EXPECT_EQ(built, 0);
        if (byDrawing)
            unit.updateGraph();
        TCalculationConditionsView* view = calculationConditionsView(parent);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(calculationConditionsView(parent), view);
        EXPECT_EQ(parent.findChildren<TCalculationConditionsView*>().size(), 1);
        EXPECT_EQ(built, 1);
        if (!byDrawing)
            unit.updateGraph();
        ASSERT_EQ(view->plot()->graphCount(), 1);
        EXPECT_EQ(view->plot()->graph(0)->data()->size(), 41);
        view->show();
        EXPECT_EQ(test::grabScreenshot(*view, "calculation-conditions-built-late"), reference);
    }
    EXPECT_FALSE(whenCalculationConditionsViewBuilt(now, [](TCalculationConditionsView&) {}));
}

} // namespace
} // namespace lamivex
