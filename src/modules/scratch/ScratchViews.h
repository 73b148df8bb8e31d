#pragma once
// The result views of the scratch module: only the animation, through the
// module's own animation panel; every other view is a null view, a new one
// on every call.

#include "app/application/ResultViewControl.h"
#include "modules/scratch/ScratchNullViews.h"

#include <functional>

namespace lamivex {

class TResultViewControlOnlyAnimation : public TResultViewControlBasic {
public:
    // aPanel makes the module's animation panel, once, with the control;
    // without it the panel is a null panel.
    explicit TResultViewControlOnlyAnimation(const std::function<TAnimationPanelPage()>& aPanel = {});

    std::shared_ptr<IGraph3D> getGraph3DView() override { return createNullModuleGraph3D(); }
    std::shared_ptr<ICompareGraph> getCompareView() override { return createNullCompare(); }
    // The same panel on every call.
    std::shared_ptr<IAnimationPanel> getAnimationView() override { return fAnimationPage.panel; }
    std::shared_ptr<IAnimationPanelAccess> getAnimationPanelAccess() override
    {
        return fAnimationPage.access;
    }
    bool withAnimation() const override { return true; }
    // Its 2D view is a new null view, so nothing happens.
    void projectWasSaved() override { getGraph2DView()->projectWasSaved(); }

private:
    TAnimationPanelPage fAnimationPage;
};

} // namespace lamivex
