/*
 * Keeps the mode queries as state of the program context; setting replaces all three at once, and
 * the getter returns a reference.
 */
#include "data/curves/CurveServices.h"

#include "core/base/ProgramContext.h"

namespace lamivex {

namespace {
struct CurveModeState {
    TCurveModeQueries queries;
};
} // namespace

void setCurveModeQueries(TCurveModeQueries aQueries)
{
    programContext().state<CurveModeState>().queries = std::move(aQueries);
}

const TCurveModeQueries& getCurveModeQueries()
{
    return programContext().state<CurveModeState>().queries;
}

} // namespace lamivex
