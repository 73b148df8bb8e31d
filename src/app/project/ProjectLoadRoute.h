#pragma once
// The road every project load of the shell takes. Project loading installs
// the loader; until then a stand-in only logs the request.

#include "app/modules/ModuleInterfaces.h"

#include <functional>
#include <string>

namespace lamivex {

using TProjectLoadRoute = std::function<void(const std::string& aFileName, const IModuleOpenerPtr& aOpener,
                                             bool aAllowModuleOpening)>;
// An empty loader puts the stand-in back.
void setProjectLoadRoute(TProjectLoadRoute aLoader);
void runProjectLoadRoute(const std::string& aFileName, const IModuleOpenerPtr& aOpener,
                         bool aAllowModuleOpening);

} // namespace lamivex
