#include "modules/residual/MaterialChanger.h"

namespace lamivex {

std::unique_ptr<TMaterialParam> TMaterialChanger::createMaterialForIndentationPos(double aPos) const
{
    if (!fOrigMaterial)
        return nullptr;
    auto material = fOrigMaterial->copy();
    if (aPos == 0)
        return material;
    while (material->getUsedLayers() >= 1 && aPos >= material->getEnteredHeightValue(1)) {
        aPos -= material->getEnteredHeightValue(1);
        material->deleteMaterial(1);
    }
    if (aPos != 0 && material->getUsedLayers() >= 1)
        material->setEnteredHeightValue(1, material->getEnteredHeightValue(1) - aPos);
    return material;
}

} // namespace lamivex
