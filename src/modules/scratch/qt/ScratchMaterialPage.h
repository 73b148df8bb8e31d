#pragma once
// The scratch module's material page, kept apart from the animation
// headers.

#include "app/widgets/NativeControls.h"

#include <functional>

class QWidget;

namespace lamivex {

class TMaterialPageForm;

// A material page in aHolder's layout whose OK calls aNext. The viewer's
// page hides its own OK, so the module puts one below the page.
TMaterialPageForm* createModuleMaterialPage(QWidget* aHolder, std::function<void(TSender)> aNext);
// The standard module's material inputs into aPage.
void copyStandardMaterialInputs(TMaterialPageForm& aPage);
void pressMaterialOK(TMaterialPageForm& aPage);

} // namespace lamivex
