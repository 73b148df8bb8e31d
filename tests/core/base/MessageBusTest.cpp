/*
 * Checks in which order the message bus calls its handlers, also when a handler changes the
 * subscriptions or sends again during a delivery. Handlers take the message by reference, and the
 * tests record the calls as texts or a count. Delivery happens inside send, so the record can be
 * compared as soon as send returns.
 */
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lamivex {
namespace {

struct Ping {
    int value = 0;
};

TEST(MessageBus, DeliversInSubscriptionOrderToMatchingTypeOnly)
{
    std::vector<std::string> seen;
    messageBus().subscribe<Ping>([&](Ping& p) { seen.push_back("a" + std::to_string(p.value)); });
    messageBus().subscribe<TLogData>([&](TLogData& d) { seen.push_back("log:" + d.fMessage); });
    // The text is built from the value before the increment, so "b1" is recorded while the sender
    // finds 2 afterwards.
    messageBus().subscribe<Ping>([&](Ping& p) { seen.push_back("b" + std::to_string(p.value++)); });
    Ping p{1};
    messageBus().send(p);
    logInfo("x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "log:x"}));
    EXPECT_EQ(p.value, 2); // handlers can answer through the message
}

TEST(MessageBus, SubscribeAndUnsubscribeDuringDelivery)
{
    auto& bus = messageBus();
    std::vector<std::string> seen;
    // Both ids are declared ahead because the first handler captures them by reference; it reads
    // them only during send, when both are set.
    MessageBus::SubscriptionId second = 0;
    MessageBus::SubscriptionId self = 0;
    self = bus.subscribe<Ping>([&](Ping&) {
        seen.push_back("first");
        bus.unsubscribe(second); // removed before its turn: not called
        bus.unsubscribe(self);   // removing itself while running is safe
        // A handler added during a delivery waits for the next send. "late" then appears once,
        // because the handler that adds it has removed itself.
        bus.subscribe<Ping>([&](Ping&) { seen.push_back("late"); });
    });
    second = bus.subscribe<Ping>([&](Ping&) { seen.push_back("second"); });
    Ping p;
    bus.send(p);
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    bus.send(p);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "late"}));
}

TEST(MessageBus, NestedSendOfTheSameType)
{
    auto& bus = messageBus();
    std::vector<std::string> seen;
    MessageBus::SubscriptionId last = 0;
    bus.subscribe<Ping>([&](Ping& p) {
        seen.push_back("outer" + std::to_string(p.value));
        // Only the message with value 0 sends again, which ends the recursion. The inner message
        // reaches "last" before the unsubscribe, so "last1" is recorded but "last0" is not.
        if (p.value == 0) {
            Ping inner{1};
            bus.send(inner); // every handler runs for the inner message first
            bus.unsubscribe(last);
        }
    });
    bus.subscribe<Ping>([&](Ping& p) { seen.push_back("middle" + std::to_string(p.value)); });
    last = bus.subscribe<Ping>([&](Ping& p) { seen.push_back("last" + std::to_string(p.value)); });
    Ping p{0};
    bus.send(p);
    EXPECT_EQ(seen, (std::vector<std::string>{"outer0", "outer1", "middle1", "last1", "middle0"}));
}

TEST(MessageBus, ScopedSubscriptionAndNoListeners)
{
    int calls = 0;
    {
        // The subscription ends with this block, so the second send leaves the count at 1.
        ScopedSubscription s(messageBus().subscribe<Ping>([&](Ping&) { ++calls; }));
        Ping p;
        messageBus().send(p);
    }
    Ping p;
    messageBus().send(p);
    EXPECT_EQ(calls, 1);
    // Nothing listens: no effect, no error.
    EXPECT_FALSE(isErrorOccurred());
    showSplashScreen();
    logDebug("nobody listens");
}

} // namespace
} // namespace lamivex
