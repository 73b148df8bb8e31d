#pragma once
// The animation input of a module without an animation input page: no
// scratch curve, no post scan, and the topography animation already done,
// so a caller starts nothing.

#include "app/modules/PageInterfaces.h"
#include "views/fieldplot/AnimationServices.h"

#include <memory>
#include <string>

namespace lamivex {

class TNullAnimationInput : public TNullAniInput {
public:
    bool topoAniAlreadyCalculated() const { return true; }
    // A new null load page on every call.
    std::shared_ptr<ILoadPage> getLoadPage() const;
    std::string getXTopoFromEditText() const { return "0"; }
};

} // namespace lamivex
