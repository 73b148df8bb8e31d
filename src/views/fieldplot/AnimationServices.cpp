/*
 * Holds the program-wide state behind the animation and load accessors: the installed input page,
 * the load values and two flags.
 */
#include "views/fieldplot/AnimationServices.h"

namespace lamivex {

namespace {
std::shared_ptr<IAniInput>& installedAniInput()
{
    static std::shared_ptr<IAniInput> page;
    return page;
}
bool gAnimationAvailable = false;
bool gLoadPageIsImpact = false;
} // namespace

// Do not keep the reference across setActiveAniInput, which gives up its share of the previous
// page and may destroy it.
IAniInput& getActiveAniInput()
{
    static TNullAniInput nullPage;
    auto& page = installedAniInput();
    return page ? *page : static_cast<IAniInput&>(nullPage);
}

void setActiveAniInput(std::shared_ptr<IAniInput> aPage)
{
    installedAniInput() = std::move(aPage);
}

bool animationAvailable()
{
    return gAnimationAvailable;
}
void setAnimationAvailable(bool aAvailable)
{
    gAnimationAvailable = aAvailable;
}

TFieldLoadData& publicLoadValues()
{
    static TFieldLoadData values;
    return values;
}

bool loadPageIsImpact()
{
    return gLoadPageIsImpact;
}
void setLoadPageIsImpact(bool aImpact)
{
    gLoadPageIsImpact = aImpact;
}

} // namespace lamivex
