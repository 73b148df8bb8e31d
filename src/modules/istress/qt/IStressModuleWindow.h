#pragma once
// The intrinsic stress module as the program creates it: the module with
// its form, a window of its own that opens with the module.

#include "app/modules/ModuleRegistration.h"

namespace lamivex {

// The factory of the module's registration.
IQVModulePtr createIStressModuleWithForm(const TInitModule& aInit);

} // namespace lamivex
