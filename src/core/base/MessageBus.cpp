/*
 * Takes handlers off the bus, runs them for a sent message and ties subscriptions to their owners.
 * A send() ends in deliver(), which finds the handlers by message type. The bus lives in the
 * program context, and ScopedSubscription hands its id back to that bus.
 */
#include "core/base/MessageBus.h"

#include "core/base/ProgramContext.h"

#include <algorithm>

namespace lamivex {

void MessageBus::unsubscribe(SubscriptionId id)
{
    for (auto& [type, list] : fHandlers) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->active = false;
                // A running deliver() may still hold this entry in its snapshot; the cleared flag
                // keeps it from being called.
                list.erase(it);
                return;
            }
        }
    }
}

void MessageBus::deliver(std::type_index type, void* message)
{
    auto it = fHandlers.find(type);
    if (it == fHandlers.end() || it->second.empty())
        return;
    // Work on a snapshot: the list may change while handlers run.
    const std::vector<std::shared_ptr<Entry>> snapshot = it->second;
    for (const auto& entry : snapshot)
        if (entry->active)
            entry->call(message);
}

namespace {
struct BusState {
    MessageBus bus;
};
} // namespace

MessageBus& messageBus()
{
    return programContext().state<BusState>().bus;
}

ScopedSubscription& ScopedSubscription::operator=(ScopedSubscription&& o) noexcept
{
    if (this != &o) {
        // Without this, the handler held so far would stay subscribed with no owner.
        release();
        fId = o.fId;
        o.fId = 0;
    }
    return *this;
}

void ScopedSubscription::release()
{
    if (fId != 0) {
        messageBus().unsubscribe(fId);
        fId = 0;
    }
}

} // namespace lamivex
