#include "data/fields/NewtonExponentFactor.h"

#include "core/base/ProgramContext.h"

namespace lamivex {

namespace {
// Field reads ask for the factor once per value; the context lookup is kept
// off that path by remembering the live state object. The state clears the
// pointer when the context destroys it.
NewtonExponentFactorState* gLiveState = nullptr;

NewtonExponentFactorState& state()
{
    if (gLiveState == nullptr)
        gLiveState = &programContext().state<NewtonExponentFactorState>();
    return *gLiveState;
}
} // namespace

NewtonExponentFactorState::NewtonExponentFactorState() = default;

NewtonExponentFactorState::~NewtonExponentFactorState()
{
    if (gLiveState == this)
        gLiveState = nullptr;
}

double getNewtonExponentFactor()
{
    return state().factor;
}

void setNewtonExponentFactor(double aFactor)
{
    state().factor = aFactor;
}

} // namespace lamivex
