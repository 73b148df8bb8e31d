/*
 * Supplies a droplet impact input without behaviour, so callers get an object instead of a null
 * pointer.
 */
#include "app/modules/LoadPagePartFactory.h"

namespace lamivex {

namespace {
class TNullDropletImpactInputUnit : public IDropletImpactInputUnit {};
} // namespace

std::shared_ptr<IDropletImpactInputUnit> createNullDropletImpactInputUnit()
{
    return std::make_shared<TNullDropletImpactInputUnit>();
}

} // namespace lamivex
