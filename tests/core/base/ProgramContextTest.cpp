/*
 * Keeps values by type in a context: state<T>() builds one on the first ask and returns the same
 * one until reset() drops it. The other tests cover the program's end, where terminateProgram
 * passes a status to the installed terminator and throws, and the mapping of error numbers to exit
 * statuses.
 */
#include "core/base/ProgramContext.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// The 7 differs from the values the tests write, so reading it shows a freshly built object.
struct Counter {
    int value = 7;
};

TEST(ProgramContext, StateIsCreatedOnceAndResetAnew)
{
    programContext().state<Counter>().value = 42;
    EXPECT_EQ(programContext().state<Counter>().value, 42);
    programContext().reset();
    EXPECT_EQ(programContext().state<Counter>().value, 7);
}

TEST(ProgramContext, EachContextKeepsItsOwnStateAcrossRepeatedAsks)
{
    ProgramContext first, second;
    first.state<Counter>().value = 1;
    EXPECT_EQ(second.state<Counter>().value, 7);
    second.state<Counter>().value = 2;
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_EQ(first.state<Counter>().value, 1) << ask;
        EXPECT_EQ(second.state<Counter>().value, 2) << ask;
    }
    first.reset();
    EXPECT_EQ(first.state<Counter>().value, 7);
    EXPECT_EQ(second.state<Counter>().value, 2);
}

TEST(ProgramContext, TerminatorReceivesStatusAndDefaultThrows)
{
    int seen = -1;
    setTerminator([&](int status) { seen = status; });
    // The terminator returns here, and the call still leaves by throwing.
    EXPECT_THROW(terminateProgram(12), ProgramTerminated);
    EXPECT_EQ(seen, 12);
    // Removes the lambda, which refers to the local seen, and brings back the default.
    setTerminator(nullptr);
    try {
        terminateProgram(3);
        FAIL();
    } catch (const ProgramTerminated& t) {
        EXPECT_EQ(t.status, 3);
    }
}

TEST(ProgramContext, ExitStatusNeverZeroForAnError)
{
    // 1 and 255 pass unchanged, the numbers outside that range become 255. Cut to eight bits, 256
    // would read as 0, a success.
    const std::pair<long long, int> cases[] = {{1, 1},     {255, 255}, {256, 255},
                                               {701, 255}, {0, 255},   {-5, 255}};
    for (auto [number, status] : cases)
        EXPECT_EQ(exitStatusForError(number), status) << number;
}

} // namespace
} // namespace lamivex
