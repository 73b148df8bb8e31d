#pragma once
// The material page's program-wide services: the design controls (every
// query of this edition answers false, every line is read-only), the
// material-database operations over a database page that this edition does
// not have, the modules the page asks for by identifier, the null objects
// that stand in for absent pages and dialogs, and the feature flags.

#include "app/modules/ModuleInterfaces.h"
#include "app/widgets/NativeControls.h"
#include "pages/material/MaterialPageInterfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// Made on first request; the same object afterwards.
std::shared_ptr<IDesignControl> getDesignControl();
std::shared_ptr<IDesignControlMaterialLine> getMaterialPageLineDesignControl();

// This edition's material-line design control: every input disabled.
class TMaterialPageLineDesignControlQVViewer : public IDesignControlMaterialLine {
public:
    void init(IMaterialLineGUI& aLine) override { aLine.disableAllInputs(); }
};
std::shared_ptr<IDesignControlMaterialLine> createMaterialPageLineDesignControl();

// The database operations; aPage may be null (no database).
// False for an empty name; true when no database is loaded; otherwise the
// page's look-up (an exception answers false).
bool lookUpMaterial(IDBPage* aPage, const std::string& aName, double aEmod, double aNy);
// False without database (the build switch) or page; otherwise the page asks.
bool askAddMaterial(IDBPage* aPage, const std::string& aName, const std::string& aEmod,
                    const std::string& aNy);
void addMaterial(IDBPage* aPage, const std::string& aName, const std::string& aEmod, const std::string& aNy);
// The database's material list; empty without a page.
std::vector<std::string> materialListOf(IDBPage* aPage);

// The modules registered under 4, 5, 18 and 29; null when absent.
IQVModulePtr getCritLoadModule();
IQVModulePtr getGlimvarModule();
IQVModulePtr getIStressModule();
IQVModulePtr getModule29();

// Null objects: every call does nothing or answers the default value. They
// hold no state, so each function hands out one shared instance.
std::shared_ptr<IDBPage> createNullDBPage();
std::shared_ptr<IViscosityInputDialog> createNullViscosityInputDialog();
std::shared_ptr<ISetIntrinsicStresses> createNullSetIntrinsicStresses();
std::shared_ptr<IMaterialPageParent> createNullMaterialPageParent();
std::shared_ptr<IMaterialLoadPageLink> createNullMaterialLoadPageLink();
std::shared_ptr<ICritLoadPageLink> createNullCritLoadPageLink();
std::shared_ptr<IMaterialCalcPageLink> createNullMaterialCalcPageLink();
std::shared_ptr<IWearPageLink> createNullWearPageLink();
std::shared_ptr<IDefectPageLink> createNullDefectPageLink();

bool isDatabaseImplemented();
bool isViscosityImplemented();
bool isMoreIntrinsicStressesImplemented();

} // namespace lamivex
