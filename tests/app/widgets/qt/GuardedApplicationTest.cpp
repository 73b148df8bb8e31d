/*
 * Checks the guard around event delivery: a handler's result passes through, a standard exception
 * becomes error message 209 with its text and the result false, and ProgramTerminated travels on
 * unreported.
 */
#include "app/widgets/qt/GuardedApplication.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace lamivex {
namespace {

TEST(GuardedApplication, AnErrorOfAnEventHandlerIsReportedAndTheProgramGoesOn)
{
    std::vector<std::pair<int, std::string>> reported;
    // Declared after the vector it fills, so it unsubscribes first.
    ScopedSubscription sub(messageBus().subscribe<TErrorNumberMsg>(
        [&](TErrorNumberMsg& m) { reported.emplace_back(m.fNumber, m.fAddText); }));

    EXPECT_TRUE(deliverReportingErrors([] { return true; }));
    EXPECT_TRUE(reported.empty());

    EXPECT_FALSE(
        deliverReportingErrors([]() -> bool { throw std::out_of_range("Plane index out of range: 1"); }));
    // Stops here if nothing was reported, because the next lines index the vector.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, 209);
    EXPECT_EQ(reported[0].second, "Plane index out of range: 1");

    // Ending the program still ends it.
    EXPECT_THROW(deliverReportingErrors([]() -> bool { throw ProgramTerminated{3}; }), ProgramTerminated);
    EXPECT_EQ(reported.size(), 1u);
}

} // namespace
} // namespace lamivex
