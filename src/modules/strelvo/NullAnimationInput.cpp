/*
 * Supplies null objects in place of the load page, animation input and animation panel; each call
 * makes a new one, so callers share no state through them.
 */
#include "modules/strelvo/NullAnimationInput.h"

#include "app/application/NullAnimationPanel.h"
#include "app/modules/NullPages.h"
#include "modules/strelvo/StrelvoModule.h"

namespace lamivex {

std::shared_ptr<ILoadPage> TNullAnimationInput::getLoadPage() const
{
    return std::make_shared<TNullLoadPage>();
}

std::shared_ptr<IAniInput> TstrelvoModuleBasic::getAniInputPage()
{
    return std::make_shared<TNullAnimationInput>();
}

std::shared_ptr<IAnimationPanel> TstrelvoModuleBasic::getAnimationPanel()
{
    return std::make_shared<TNullAnimationPanel>();
}

} // namespace lamivex
