/*
 * Calls the factory once and fills each missing part, panel or access, separately with a null
 * object for the getters.
 */
#include "modules/scratch/ScratchViews.h"

namespace lamivex {

TResultViewControlOnlyAnimation::TResultViewControlOnlyAnimation(
    const std::function<TAnimationPanelPage()>& aPanel)
{
    if (aPanel)
        fAnimationPage = aPanel();
    if (!fAnimationPage.panel)
        fAnimationPage.panel = createNullAnimationPanel();
    if (!fAnimationPage.access)
        fAnimationPage.access = createNullAnimationPanelAccess();
}

} // namespace lamivex
