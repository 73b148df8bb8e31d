/*
 * Keeps two replaceable callbacks in the program context and answers from them, or with a default
 * while none is installed. Installing an empty function brings the default back.
 */
#include "core/params/ParamServices.h"

#include "core/base/ProgramContext.h"

#include <utility>

namespace lamivex {

namespace {

struct ParamServicesState {
    std::function<int()> layerAmount;
    std::function<bool()> layerSelectionMode;
};

ParamServicesState& services()
{
    return programContext().state<ParamServicesState>();
}

} // namespace

int getLayerAmount()
{
    const auto& query = services().layerAmount;
    if (!query)
        return 1;
    const int amount = query();
    // A negative answer becomes 0, so callers never see a negative layer count.
    return amount < 0 ? 0 : amount;
}

void setLayerAmountQuery(std::function<int()> aQuery)
{
    services().layerAmount = std::move(aQuery);
}

bool isLayerSelectionMode()
{
    const auto& query = services().layerSelectionMode;
    return query ? query() : false;
}

void setLayerSelectionModeQuery(std::function<bool()> aQuery)
{
    services().layerSelectionMode = std::move(aQuery);
}

} // namespace lamivex
