#include "core/base/ProgramContext.h"

#include <utility>

namespace lamivex {

ProgramContext::~ProgramContext()
{
    reset();
}

void ProgramContext::reset()
{
    // States may look at other states while they are destroyed: take them
    // out of the context first, then destroy newest first.
    std::vector<Slot> slots;
    slots.swap(fSlots);
    fIndex.clear();
    for (auto& cached : fCache)
        cached.store(nullptr, std::memory_order_release);
    while (!slots.empty())
        slots.pop_back();
}

std::size_t ProgramContext::nextCacheNumber()
{
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

ProgramContext& programContext()
{
    static ProgramContext context;
    return context;
}

namespace {
struct TerminatorState {
    Terminator terminator;
};
} // namespace

void setTerminator(Terminator aTerminator)
{
    programContext().state<TerminatorState>().terminator = std::move(aTerminator);
}

void terminateProgram(int status)
{
    Terminator t = programContext().state<TerminatorState>().terminator;
    if (t)
        t(status);
    // A terminator that returns, or none at all: unwind to the caller.
    throw ProgramTerminated{status};
}

int exitStatusForError(long long errorNumber)
{
    if (errorNumber >= 1 && errorNumber <= 255)
        return static_cast<int>(errorNumber);
    return 255;
}

} // namespace lamivex
