/*
 * Checks the free functions that wrap a message and send it over the bus. The tests subscribe to
 * the message type, call the function and compare the fields that arrive with a table or a list of
 * texts. TTellOnceScope adds state to this path: while one is open, an error already told is not
 * sent to the listeners again.
 */
#include "core/base/Messages.h"
#include "core/base/MessageBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lamivex {
namespace {

TEST(Messages, SplashRoutinesSetExactlyTheirFlag)
{
    struct Case {
        const char* name;
        std::function<void()> send;
        TSplashData expected;
    };
    const Case cases[] = {
        {"show", showSplashScreen, {true, false, false, false}},
        {"hide", hideSplashScreen, {false, true, false, false}},
        {"update", updateSplashScreen, {false, false, true, false}},
        {"close", closeSplashScreen, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        std::vector<TSplashData> seen;
        // Declared after the vector, the subscription is destroyed before it, so the handler never
        // outlives what it captures. A new one for each case also keeps the count at one message.
        ScopedSubscription s(messageBus().subscribe<TSplashData>([&](TSplashData& d) { seen.push_back(d); }));
        c.send();
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].showSplash, c.expected.showSplash) << c.name;
        EXPECT_EQ(seen[0].hideSplash, c.expected.hideSplash) << c.name;
        EXPECT_EQ(seen[0].updateSplash, c.expected.updateSplash) << c.name;
        EXPECT_EQ(seen[0].closeSplash, c.expected.closeSplash) << c.name;
    }
}

TEST(Messages, ErrorRoutinesCarryNumberTextAndInputErrorFlag)
{
    struct Case {
        const char* name;
        std::function<void()> send;
        int number;
        const char* text;
        bool inputError;
    };
    // The two input error functions set the flag themselves, and showInputError sends an empty
    // text; sendErrorNumber passes on the flag it is given.
    const Case cases[] = {
        {"reportInputError", [] { reportInputError(412, "a.qvp"); }, 412, "a.qvp", true},
        {"showInputError", [] { showInputError(131); }, 131, "", true},
        {"sendErrorNumber", [] { sendErrorNumber(77, "x", false); }, 77, "x", false},
    };
    for (const Case& c : cases) {
        std::vector<TErrorNumberMsg> seen;
        ScopedSubscription s(
            messageBus().subscribe<TErrorNumberMsg>([&](TErrorNumberMsg& m) { seen.push_back(m); }));
        c.send();
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].fNumber, c.number) << c.name;
        EXPECT_EQ(seen[0].fAddText, c.text) << c.name;
        EXPECT_EQ(seen[0].fInputError, c.inputError) << c.name;
    }
}

TEST(Messages, InsideATellOnceScopeARepeatedErrorIsToldOnce)
{
    std::vector<std::string> told;
    ScopedSubscription s(messageBus().subscribe<TErrorNumberMsg>([&](TErrorNumberMsg& m) {
        // The flag becomes part of the recorded text, so "3361i" and "3361" can be told apart in
        // the final list.
        told.push_back(std::to_string(m.fNumber) + (m.fInputError ? "i " : " ") + m.fAddText);
    }));
    {
        TTellOnceScope outer;
        showInputError(3361, "indenter_E_unit=-3");
        {
            // The inner scope shares what the outer one has told: the first repeat inside it is
            // silent, and its end does not clear the memory, so the repeat after it is silent too.
            TTellOnceScope inner;
            showInputError(3361, "indenter_E_unit=-3");
            showInputError(3361, "indenter_r_unit=9");
            // Number and text are known, but the flag differs, so this counts as a new error and
            // is told.
            sendErrorNumber(3361, "indenter_E_unit=-3", false);
        }
        showInputError(3361, "indenter_E_unit=-3");
    }
    // Outside a scope every report is told, also one told inside before.
    showInputError(3361, "indenter_E_unit=-3");
    showInputError(3361, "indenter_E_unit=-3");
    // Of seven reports five are told; the two repeats within the scopes are missing, and the two
    // sent after them both appear.
    EXPECT_EQ(told, (std::vector<std::string>{"3361i indenter_E_unit=-3", "3361i indenter_r_unit=9",
                                              "3361 indenter_E_unit=-3", "3361i indenter_E_unit=-3",
                                              "3361i indenter_E_unit=-3"}));
}

} // namespace
} // namespace lamivex
