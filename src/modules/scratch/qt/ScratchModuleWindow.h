#pragma once
// The registration's factory of the scratch module with its form.

#include "app/modules/ModuleRegistration.h"

namespace lamivex {

class TScratchModuleForm;

IQVModulePtr createTembrikModuleWithForm(const TInitModule& aInit);
// The form of a module the factory made; null before the module opened.
TScratchModuleForm* tembrikModuleForm(IQVModule& aModule);

} // namespace lamivex
