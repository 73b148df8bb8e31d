#pragma once
// One synchronous typed message bus. Handlers of a message type run in
// subscription order inside send(). Subscribing or unsubscribing during a
// delivery is safe: a handler removed during a delivery is not called
// afterwards, one added during a delivery first runs on the next send.

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace lamivex {

class MessageBus {
public:
    using SubscriptionId = std::uint64_t;

    template <class T> SubscriptionId subscribe(std::function<void(T&)> handler)
    {
        auto entry = std::make_shared<Entry>();
        entry->id = ++fLastId;
        entry->call = [h = std::move(handler)](void* message) { h(*static_cast<T*>(message)); };
        fHandlers[std::type_index(typeid(T))].push_back(entry);
        return entry->id;
    }

    void unsubscribe(SubscriptionId id);

    template <class T> void send(T& message) { deliver(std::type_index(typeid(T)), &message); }

    template <class T> bool hasSubscribers() const
    {
        auto it = fHandlers.find(std::type_index(typeid(T)));
        return it != fHandlers.end() && !it->second.empty();
    }

private:
    struct Entry {
        SubscriptionId id = 0;
        bool active = true;
        std::function<void(void*)> call;
    };
    void deliver(std::type_index type, void* message);

    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Entry>>> fHandlers;
    SubscriptionId fLastId = 0;
};

// The program's bus, held in the program context.
MessageBus& messageBus();

// Unsubscribes on destruction.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    explicit ScopedSubscription(MessageBus::SubscriptionId id) : fId(id) {}
    ScopedSubscription(ScopedSubscription&& o) noexcept : fId(o.fId) { o.fId = 0; }
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept;
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { release(); }
    void release();

private:
    MessageBus::SubscriptionId fId = 0;
};

} // namespace lamivex
