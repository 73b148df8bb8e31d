#pragma once
// The null animation panel under both of its faces.

#include "app/application/NullResultViews.h"
#include "data/calculated/CalculatedField.h"

namespace lamivex {

// The panel where no animation is offered: step 0, unit scales, the 2D
// view selected, one step, never visible.
class TNullAnimationPanel : public TNullQVClass, public IAnimationPanel, public IAnimationPanelAccess {
public:
    std::string getInstanceName() const { return "TNullAnimationPanel"; }
    bool isVisible() const { return false; }
    void disableTimerAndHide() override {}
    bool is2DSelected() override { return true; }
    bool is3DSelected() override { return false; }
    bool is3DTwoSideSelected() override { return false; }
    void resize2DView() override {}
    void show2DView() override {}
    void show3DView() override {}
    void showPanel() override {}
    void closePanel() override {}
    int getAniStepCount() override { return 1; }
    void hideLeftComponents2DView() override {}
    void showLeftComponents2DView() override {}
    void fillConfig2DView() override {}
    void setScratchImage(const std::string&) override {}
    int getAnimationStep() override { return 0; }
    double getScaleXFactor() override { return 1.0; }
    double getScaleYFactor() override { return 1.0; }
    double getScaleZFactor() override { return 1.0; }
    bool isShowIndenter() override { return false; }
    int getInterval() override { return 1; }
    bool isBackWard() override { return false; }
    void setAnimationStep(int) override {}
    bool isChangeDirection() override { return false; }
};

} // namespace lamivex
