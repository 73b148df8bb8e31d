#pragma once
// Queries of the application shell and the material page that the parameter
// classes ask. The shell and the pages install the real answers; until they
// do, each query gives its default.

#include <functional>
#include <string>

namespace lamivex {

// The application's maximum number of material layers; 1 without an
// application (no query installed), 0 for a query answering less. The
// application installs its query when it is set.
int getLayerAmount();
void setLayerAmountQuery(std::function<int()> aQuery);

// Whether the current analysis mode lets the user select one material
// layer; false without a query.
bool isLayerSelectionMode();
void setLayerSelectionModeQuery(std::function<bool()> aQuery);

// The error procedure that loaders are handed by their caller: a message
// number and the added text.
using TErrorProc = std::function<void(int aNumber, const std::string& aText)>;

// "Error while loading material inputs from project."
inline constexpr int kMaterialLoadErrorNumber = 155;

} // namespace lamivex
