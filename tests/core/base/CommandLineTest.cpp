/*
 * Checks storing parameters and finding them by their beginning; results count from 1, and 0 means
 * not found. A new call of setCommandLineParams replaces the earlier list.
 */
#include "core/base/CommandLine.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(CommandLineTest, FindsTheLastParameterWithTheBeginning)
{
    setCommandLineParams({"project.qvp", "-TestMode=1"});
    EXPECT_FALSE(noCommandLineParams());
    // Case is ignored and one leading dash is skipped, so "-TestMode=1" matches.
    EXPECT_EQ(findCommandLineParam("testmode"), 2);
    EXPECT_EQ(findCommandLineParam("PROJECT"), 1);
    EXPECT_EQ(findCommandLineParam("xyz"), 0);
    EXPECT_EQ(findCommandLineParam("project.qvp.long"), 0);

    setCommandLineParams({"testmode", "testmode2"});
    EXPECT_EQ(findCommandLineParam("testmode"), 2);

    setCommandLineParams({"--testmode"});
    // Only one dash is skipped, which leaves "-testmode" to compare.
    EXPECT_EQ(findCommandLineParam("testmode"), 0);
    EXPECT_EQ(findCommandLineParam("-testmode"), 1);
}

TEST(CommandLineTest, TakesArgumentsWithoutTheProgramName)
{
    const char* argv[] = {"quarnis", "a.qvp", "absolutepath"};
    setCommandLineParams(1, argv);
    EXPECT_TRUE(noCommandLineParams());
    EXPECT_EQ(findCommandLineParam(""), 0);

    setCommandLineParams(3, argv);
    EXPECT_EQ(paramCount(), 2);
    EXPECT_EQ(paramStr(1), "a.qvp");
    EXPECT_EQ(paramStr(3), "");
    EXPECT_EQ(findCommandLineParam("quarnis"), 0);
    // Empty text begins both parameters, so the last one is returned.
    EXPECT_EQ(findCommandLineParam(""), 2);
}

} // namespace
} // namespace lamivex
