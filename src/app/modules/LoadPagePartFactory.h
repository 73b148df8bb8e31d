#pragma once
// The parts of the load page that differ between editions, made by the
// load page part factory of the main page.

#include <memory>

namespace lamivex {

class IDropletImpactInputUnit {
public:
    virtual ~IDropletImpactInputUnit() = default;
};
std::shared_ptr<IDropletImpactInputUnit> createNullDropletImpactInputUnit();

class ILoadPagePartFactory {
public:
    virtual ~ILoadPagePartFactory() = default;
    virtual std::shared_ptr<IDropletImpactInputUnit> createDropletImpactInput() = 0;
    virtual bool setSelectLoadIfDisabled() = 0;
};

class TLoadPagePartFactory : public ILoadPagePartFactory {
public:
    std::shared_ptr<IDropletImpactInputUnit> createDropletImpactInput() override
    {
        return createNullDropletImpactInputUnit();
    }
    bool setSelectLoadIfDisabled() override { return false; }
};

class TLoadPagePartFactoryQVViewer : public TLoadPagePartFactory {
public:
    bool setSelectLoadIfDisabled() override { return true; }
};

} // namespace lamivex
