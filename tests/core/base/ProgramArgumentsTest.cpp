/*
 * Feeds argument lists to checkProgramArguments and compares the answer, the refused option and
 * the list handed on. The result of that check is the input for the two later stages:
 * answerProgramArguments writes to two streams and returns a status or none, and displayExpected
 * weighs it against an environment lookup. These tests share one program description, built anew
 * by quarnisLike(). The last test stands apart and ties the four version numbers to the version
 * text.
 */
#include "core/base/ProgramArguments.h"

#include "core/base/ProgramVersion.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace lamivex {
namespace {

// The predicate accepts "-testmode" as an option of the program's own, which is why {"-testmode"}
// runs below while "--bogus" is refused.
TProgramArguments quarnisLike()
{
    return {"quarnis", "Quarnis", "[project] [testmode]", "  project  the project\n",
            [](std::string_view aArg) { return aArg == "-testmode"; }};
}

TEST(ProgramArguments, AnswersHelpVersionAndUnknownOptionsAndHandsTheRestOn)
{
    using A = TProgramStartAnswer;
    struct Case {
        std::vector<std::string> args;
        A answer;
        std::vector<std::string> handedOn; // for a run
        // Stays empty unless the answer is unknownOption.
        std::string unknown;
    };
    // The first option that settles the answer wins: "--version" before "--help" gives version,
    // and "-x" before "--help" gives unknownOption.
    const std::vector<Case> cases = {
        {{}, A::run, {}, ""},
        {{"a.qvp", "testmode"}, A::run, {"a.qvp", "testmode"}, ""},
        {{"--help"}, A::help, {}, ""},
        {{"a.qvp", "-h"}, A::help, {}, ""},
        {{"--version", "--help"}, A::version, {}, ""},
        {{"--bogus"}, A::unknownOption, {}, "--bogus"},
        {{"a.qvp", "-x", "--help"}, A::unknownOption, {}, "-x"},
        {{"-testmode"}, A::run, {"-testmode"}, ""},
        // "--" ends the options; a project may then begin with "-".
        {{"--", "-a.qvp", "--help"}, A::run, {"-a.qvp", "--help"}, ""},
        // Qt's options pass with their values, in either spelling.
        {{"-platform", "offscreen", "a.qvp"}, A::run, {"-platform", "offscreen", "a.qvp"}, ""},
        {{"--style=fusion", "-reverse"}, A::run, {"--style=fusion", "-reverse"}, ""},
        {{"-platformx"}, A::unknownOption, {}, "-platformx"},
        // A lone dash is a name, as the shells hand it on.
        {{"-"}, A::run, {"-"}, ""},
    };
    for (const Case& c : cases) {
        const TProgramArgumentCheck check = checkProgramArguments(c.args, quarnisLike());
        // front() on an empty vector is undefined, so the case without arguments gets a label of
        // its own.
        const std::string label = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(check.answer, c.answer) << label;
        EXPECT_EQ(check.unknownOption, c.unknown) << label;
        // The list handed on matters for a run only, so it is not compared for the other answers.
        if (c.answer == A::run) {
            EXPECT_EQ(check.arguments, c.handedOn) << label;
        }
    }
    // "-platform" counts as given when it is read as an option; behind "--" it is a plain name and
    // leaves the flag false.
    EXPECT_TRUE(checkProgramArguments({"-platform", "xcb"}, quarnisLike()).platformGiven);
    EXPECT_FALSE(checkProgramArguments({"--", "-platform"}, quarnisLike()).platformGiven);
}

TEST(ProgramArguments, PrintsUsageAndVersionWithTheirStatus)
{
    const TProgramArguments program = quarnisLike();
    struct Case {
        std::vector<std::string> args;
        // No value means that the program goes on to start; otherwise this is the exit status, 0
        // for help and version and 2 for an unknown option.
        std::optional<int> status;
        std::string out;
        std::string err;
    };
    const std::string usage = programUsage(program);
    // rfind from position 0 can match at the very start only, so a result of 0 means that the
    // usage begins with this text.
    EXPECT_EQ(usage.rfind("usage: quarnis [project] [testmode]\n  project  the project\n", 0), 0u) << usage;
    EXPECT_NE(usage.find("--version"), std::string::npos);
    const std::vector<Case> cases = {
        {{"--help"}, 0, usage, ""},
        {{"--version"}, 0, "Quarnis (Lamivex viewer edition) " + programVersionText() + "\n", ""},
        {{"--bogus"}, 2, "", "quarnis: unknown option --bogus\n" + usage},
        {{"a.qvp"}, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(answerProgramArguments(checkProgramArguments(c.args, program), program, out, err), c.status)
            << c.args.front();
        // Requested text goes to out and the complaint with the usage to err, so a case that fills
        // one stream must leave the other empty.
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
}

TEST(ProgramArguments, ExpectsADisplayOnlyWhereOneIsNamed)
{
    struct Case {
        // A map takes the place of the real environment, so the outcome does not depend on the
        // machine that runs the test.
        std::map<std::string, std::string> env;
        std::vector<std::string> args;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{}, {}, false},
        {{{"DISPLAY", ":0"}}, {}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {{}, {"-platform", "offscreen"}, true},
        {{{"DISPLAY", ""}}, {"a.qvp"}, false},
    };
    for (const Case& c : cases) {
        // A variable that is not set reads as empty, so an empty DISPLAY and a missing one both
        // come out as no display expected.
        const auto env = [&c](const char* aName) {
            const auto it = c.env.find(aName);
            return it == c.env.end() ? std::string() : it->second;
        };
        EXPECT_EQ(displayExpected(checkProgramArguments(c.args, quarnisLike()), env), c.expected);
    }
    EXPECT_NE(noDisplayMessage(quarnisLike()).find("Quarnis needs one"), std::string::npos);
}

TEST(ProgramVersion, NumbersAreTheVersionText)
{
    // The text names the leading parts; the others are 0.
    const TProgramVersionNumbers v = programVersionNumbers();
    const std::string all = std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                            std::to_string(v.patch) + "." + std::to_string(v.tweak);
    const std::string text = programVersionText();
    EXPECT_EQ(all.rfind(text, 0), 0u) << text;
    EXPECT_TRUE(all.size() == text.size() || all[text.size()] == '.') << text;
}

} // namespace
} // namespace lamivex
