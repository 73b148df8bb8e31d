// The page's deformation side: the shown step's own item and the deformed
// body's availability.

#include "views/fieldplot/GraphPageDeformation.h"
#include "FieldPlotTestSupport.h"
#include "core/params/AnimationList.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/Graph2DLogic.h"
#include "views/fieldplot/GraphPageLogic.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

class SilentView : public IGraphPageView {
public:
    void drawPlot(bool) override {}
    void updateControls() override {}
    void fillLists() override {}
};

class StepPanel : public TNullAnimationPanelAccess {
public:
    double getScaleZFactor() override { return 7; }
};

TEST(GraphPageDeformation, TheShownStepsOwnItemAndScales)
{
    SilentView view;
    TGraphPageLogic logic(view);
    TGraphPageDeformation d(logic);
    TAnimationList list;
    // Kept last step first: item 0 is step 2.
    for (double a : {12.0, 11.0, 10.0}) {
        TAniListItem item;
        item.a = a;
        list.addAniToList(item);
    }
    auto panel = std::make_shared<StepPanel>();
    logic.graph2DLogic().setActualAniList(&list);
    logic.graph2DLogic().setAnimationPanel(panel);
    EXPECT_EQ(d.stepItem(), nullptr); // outside animation mode
    logic.graph2DLogic().setAniMode(true);
    for (int step : {0, 1, 2}) {
        panel->setAnimationStep(step);
        ASSERT_NE(d.stepItem(), nullptr);
        EXPECT_EQ(d.stepItem()->a, 10.0 + step) << step;
    }
    // Scales only with loaded animation results.
    setAnimationAvailable(false);
    EXPECT_EQ(d.getanimationScaleZFactor(), 1);
    setAnimationAvailable(true);
    EXPECT_EQ(d.getanimationScaleZFactor(), 7);
    setAnimationAvailable(false);
}

TEST(GraphPageDeformation, AStronglyBentFieldOpensWithoutTheDeformedBody)
{
    for (const auto& [uz, offered] : {std::pair{0.1, true}, {1.0, false}}) {
        auto f = test::makeField(
            3, 1, 3, [uz](int, int, int) { return uz; }, 16, 0, 1, 0, 0, 0, 2);
        SilentView view;
        TGraphPageLogic logic(view);
        TGraphPageDeformation d(logic);
        logic.setStressField(f.get());
        d.updateDeformedBodyOption();
        EXPECT_EQ(logic.options().deformedBody, offered) << uz;
        EXPECT_EQ(d.deformedInfoVisible(), !offered) << uz;
    }
}

} // namespace
} // namespace lamivex
