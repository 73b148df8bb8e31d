#include "pages/material/MaterialPageServices.h"

#include "app/application/DefineControl.h"
#include "app/modules/FlowControl.h"
#include "app/modules/ModuleRegistry.h"

namespace lamivex {

std::shared_ptr<IDesignControl> getDesignControl()
{
    // Initialisation of a local static is thread-safe, so simultaneous first calls still make one
    // control. If the creation throws, the next call tries again.
    static const std::shared_ptr<IDesignControl> control = createDesignControl();
    return control;
}

std::shared_ptr<IDesignControlMaterialLine> createMaterialPageLineDesignControl()
{
    return std::make_shared<TMaterialPageLineDesignControlQVViewer>();
}

std::shared_ptr<IDesignControlMaterialLine> getMaterialPageLineDesignControl()
{
    static const std::shared_ptr<IDesignControlMaterialLine> control = createMaterialPageLineDesignControl();
    return control;
}

bool lookUpMaterial(IDBPage* aPage, const std::string& aName, double aEmod, double aNy)
{
    if (aName.empty())
        return false;
    // True lets a name stand when there is nothing to check it against. A TNullDBPage reports no
    // loaded database and so gets the same answer as a null pointer.
    if (!aPage || !aPage->isDatabaseLoaded())
        return true;
    // Only the look-up is covered; an exception from isDatabaseLoaded() above still reaches the
    // caller.
    try {
        return aPage->lookUp(aName, aEmod, aNy);
    } catch (...) {
        return false;
    }
}

bool askAddMaterial(IDBPage* aPage, const std::string& aName, const std::string& aEmod,
                    const std::string& aNy)
{
    // The build switch overrides the page: with noDataBase() true, even an existing page is not
    // asked.
    if (!aPage || noDataBase())
        return false;
    return aPage->askAdd(aName, aEmod, aNy);
}

void addMaterial(IDBPage* aPage, const std::string& aName, const std::string& aEmod, const std::string& aNy)
{
    // Only the pointer is checked, neither the switch nor a loaded database, so the decision to
    // add must already have been made, as through askAddMaterial.
    if (aPage)
        aPage->add(aName, aEmod, aNy);
}

std::vector<std::string> materialListOf(IDBPage* aPage)
{
    return aPage ? aPage->getMaterialList() : std::vector<std::string>{};
}

namespace {

IQVModulePtr registeredModule(int aId)
{
    // The flow control or its handler may be absent; either case ends in null, so callers must
    // test the result.
    auto* flow = getFlowControl();
    auto* handler = flow ? flow->getModuleHandler() : nullptr;
    return handler ? handler->getModule(aId) : nullptr;
}

class TNullDBPage : public IDBPage {
public:
    bool isDatabaseLoaded() override { return false; }
    bool lookUp(const std::string&, double, double) override { return false; }
    bool askAdd(const std::string&, const std::string&, const std::string&) override { return false; }
    void add(const std::string&, const std::string&, const std::string&) override {}
    std::vector<std::string> getMaterialList() override { return {}; }
};

// init drops its arguments, so getViscosityValues returns default-constructed values rather than
// those passed in.
class TNullViscosityInputDialog : public IViscosityInputDialog {
public:
    void init(const TViscosityValues&, double, double) override {}
    TViscosityValues getViscosityValues() override { return {}; }
    bool showPageModal() override { return false; }
};

class TNullSetIntrinsicStresses : public ISetIntrinsicStresses {
public:
    bool showPageModal() override { return false; }
};

class TNullMaterialPageParent : public IMaterialPageParent {
public:
    void geometricStructureChanged() override {}
};

// The setters discard their values: after setEffectiveEmodInGigaPascal(200) the getter still
// answers 0, so a caller must not divide by it unchecked.
class TNullMaterialLoadPageLink : public IMaterialLoadPageLink {
public:
    void setHomogenCheckBox(int) override {}
    void enableComponentsForEffectiveMode() override {}
    void setEffecticeNy(double) override {}
    void setEffectiveEmodInGigaPascal(double) override {}
    void checkPointValue() override {}
    void setEffectiveViscousValues(const TViscosityValues&) override {}
    void disableOKButton() override {}
    double getEffectiveNy() override { return 0; }
    int getReducedComboIndex() override { return 0; }
    void calcAndSetEffectiveEMod() override {}
    double getEffectiveEmodInGigaPascal() override { return 0; }
};

class TNullCritLoadPageLink : public ICritLoadPageLink {
public:
    void setStressLineValues(int, const std::string&, const std::string&, const std::string&) override {}
    void setStressLineEnabled(int, bool) override {}
    void setStandardValues() override {}
};

class TNullMaterialCalcPageLink : public IMaterialCalcPageLink {
public:
    void setCalculated(bool) override {}
    void disableCalculationButtons() override {}
};

class TNullWearPageLink : public IWearPageLink {
public:
    void setGoButtonEnabled(bool) override {}
};

class TNullDefectPageLink : public IDefectPageLink {
public:
    int getUsedDefectCount() override { return 0; }
    void calcLG() override {}
};

// The null objects hold no state: one instance serves every page.
template <class T> std::shared_ptr<T> sharedNull()
{
    // Each type T gets its own static. A member variable added to a null class would be shared by
    // all its users.
    static const std::shared_ptr<T> one = std::make_shared<T>();
    return one;
}

} // namespace

IQVModulePtr getCritLoadModule()
{
    return registeredModule(4);
}
IQVModulePtr getGlimvarModule()
{
    return registeredModule(5);
}
IQVModulePtr getIStressModule()
{
    return registeredModule(18);
}
IQVModulePtr getModule29()
{
    return registeredModule(29);
}

// Despite the name, repeated calls return pointers to the same object, converted to the interface
// type.
std::shared_ptr<IDBPage> createNullDBPage()
{
    return sharedNull<TNullDBPage>();
}
std::shared_ptr<IViscosityInputDialog> createNullViscosityInputDialog()
{
    return sharedNull<TNullViscosityInputDialog>();
}
std::shared_ptr<ISetIntrinsicStresses> createNullSetIntrinsicStresses()
{
    return sharedNull<TNullSetIntrinsicStresses>();
}
std::shared_ptr<IMaterialPageParent> createNullMaterialPageParent()
{
    return sharedNull<TNullMaterialPageParent>();
}
std::shared_ptr<IMaterialLoadPageLink> createNullMaterialLoadPageLink()
{
    return sharedNull<TNullMaterialLoadPageLink>();
}
std::shared_ptr<ICritLoadPageLink> createNullCritLoadPageLink()
{
    return sharedNull<TNullCritLoadPageLink>();
}
std::shared_ptr<IMaterialCalcPageLink> createNullMaterialCalcPageLink()
{
    return sharedNull<TNullMaterialCalcPageLink>();
}
std::shared_ptr<IWearPageLink> createNullWearPageLink()
{
    return sharedNull<TNullWearPageLink>();
}
std::shared_ptr<IDefectPageLink> createNullDefectPageLink()
{
    return sharedNull<TNullDefectPageLink>();
}

// A fixed answer, independent of noDataBase() and of any page passed to the database functions,
// which do not consult it.
bool isDatabaseImplemented()
{
    return false;
}
bool isViscosityImplemented()
{
    return false;
}
bool isMoreIntrinsicStressesImplemented()
{
    return false;
}

} // namespace lamivex
