/*
 * Runs the start sequence of the exp-shaped indenter fit against callbacks that record what they
 * are asked to do, so order and early exits can be compared as lists. Each test sets the
 * recorder's fields first, then passes the result of run() to startExpShapedFit and reads calls
 * and reports. The last test covers the option defaults, the button caption and the creep range.
 */
#include "pages/load/IndenterFitCommands.h"

#include "core/base/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lamivex {
namespace {

struct FitRecorder {
    std::vector<std::string> calls;
    std::vector<int> reports;
    double b = 1.5, n = 2.0;
    double hardness = 9.0;
    bool automatic = false;
    int missing = 0;

    // The callbacks capture this, so the recorder must outlive the returned run. The automatic
    // flag is copied here and has to be set beforehand, while missing and hardness are read only
    // when their callbacks run.
    TExpShapedFitRun run()
    {
        TExpShapedFitRun r;
        r.clearErrorState = [this] { calls.push_back("clear"); };
        r.highlightMissingValues = [this] { calls.push_back("highlight"); };
        r.creepOandP = [] { return false; };
        r.missingInput = [this] { return missing; };
        r.hardnessInGigaPascal = [this] { return hardness; };
        r.automatic = automatic;
        r.ask = [this](const std::string&, const std::string& title) {
            if (automatic)
                ADD_FAILURE() << "asked in an automatic run";
            calls.push_back("ask " + title);
            return true;
        };
        r.report = [this](int number) { reports.push_back(number); };
        r.log = [this](const std::string& text) { calls.push_back(text); };
        r.fit = [] { return false; }; // the empty fit of this edition
        return r;
    }
};

// The start order, and the empty fit: B and n unchanged, "failed" logged.
TEST(IndenterFitCommands, ExpShapedFitStartSequence)
{
    FitRecorder f;
    EXPECT_FALSE(startExpShapedFit(f.run()));
    EXPECT_EQ(f.calls,
              (std::vector<std::string>{"clear", "highlight", "start effective indenter calculation",
                                        "all input values read", "effective indenter calculation failed"}));
    EXPECT_EQ(f.b, 1.5);
    EXPECT_EQ(f.n, 2.0);
    EXPECT_TRUE(f.reports.empty());

    // A nonzero number from missingInput is reported as it is and ends the run before "all input
    // values read" is logged.
    FitRecorder missing;
    missing.missing = 372;
    EXPECT_FALSE(startExpShapedFit(missing.run()));
    EXPECT_EQ(missing.reports, std::vector<int>{372});
    EXPECT_EQ(missing.calls.back(), "start effective indenter calculation");
}

// Above 100 GPa: asked interactively; in an automatic run written to the
// log with 3360, never asked.
TEST(IndenterFitCommands, HardnessAboveDiamond)
{
    FitRecorder asked;
    asked.hardness = 120.0;
    startExpShapedFit(asked.run());
    // Index 3 holds "all input values read" in the plain run, so the question comes before that
    // entry, straight after the start text.
    EXPECT_EQ(asked.calls[3], "ask check values");

    FitRecorder batch;
    batch.hardness = 120.0;
    batch.automatic = true;
    EXPECT_FALSE(startExpShapedFit(batch.run()));
    EXPECT_EQ(batch.reports, std::vector<int>{kMsgHardnessAboveDiamondInAutomaticRun});
    // rfind with position 0 is a prefix test. The text being the last entry also shows that the
    // automatic run stops here, without reaching the "failed" entry.
    EXPECT_EQ(batch.calls.back().rfind("check values: The entered hardness", 0), 0u);
}

TEST(IndenterFitCommands, OptionsCaptionAndCreepRange)
{
    const TXFitOptions x;
    EXPECT_FALSE(x.r2);
    EXPECT_TRUE(x.r4 && x.r6 && x.r8);
    EXPECT_EQ(x.dCaptions[2], "d4: inf");
    EXPECT_EQ(calculateButtonCaption(false), "calculate cn + a");
    EXPECT_EQ(calculateButtonCaption(true), "cancel");
    // The steps count whole powers of ten with both ends included: 0.001 to 1000 is -3 to 3, which
    // gives 7.
    TCreepRange c;
    EXPECT_DOUBLE_EQ(c.getKOCStartValue(), 0.001);
    EXPECT_DOUBLE_EQ(c.getKOCEndValue(), 1000.0);
    EXPECT_EQ(c.getKOCStartIndex(), -3);
    EXPECT_EQ(c.getKOCSteps(), 7);
    // The limit is kept as text and converted on reading, so trailing characters throw instead of
    // yielding 1000.
    c.endValue = "1e3x";
    EXPECT_THROW(c.getKOCEndValue(), ConvertError);
}

} // namespace
} // namespace lamivex
