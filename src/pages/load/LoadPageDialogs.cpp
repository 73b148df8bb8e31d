#include "pages/load/LoadPageDialogs.h"

namespace lamivex {

namespace {

class TNullIndenterDot : public IIndenterDot {
public:
    void setPanelParent(TNativeComponent) override {}
    void setPanelWidthAndHeight(int, int) override {}
};

} // namespace

std::shared_ptr<IIndenterDot> createNullIndenterDot()
{
    return std::make_shared<TNullIndenterDot>();
}

std::unique_ptr<TMaterialParam> createIndenterMaterial(double aNy, double aEmodInGigaPascal, int aMaxLayers)
{
    auto material = std::make_unique<TMaterialParam>(aMaxLayers);
    material->setNyValue(1, aNy);
    material->setPureEmodValueInGigaPascal(1, aEmodInGigaPascal);
    return material;
}

} // namespace lamivex
