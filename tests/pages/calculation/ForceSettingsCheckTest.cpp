#include "pages/calculation/ForceSettingsCheck.h"

#include "CalculationTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

using namespace lamivex;
using lamivex::test::RecordErrors;

namespace {

struct Component {
    bool used;
    double percent;
    int selector;
};

struct CheckCase {
    const char* name;
    std::array<Component, 5> components;
    bool forbidZero;
    int message; // 0: passes
    const char* text;
};

TForceSettingsCheck makeCheck(const std::array<Component, 5>& c)
{
    TForceSettingsCheck check;
    for (int i = 0; i < 5; ++i) {
        check.setUse(i, c[i].used);
        check.setPercent(i, c[i].percent);
        check.setDependForce(i, c[i].selector);
    }
    return check;
}

constexpr Component kOff{false, 0, 0};
constexpr Component kDirect{true, 0, 0};

} // namespace

TEST(ForceSettingsCheck, SelectorIndexesSkipTheComponentItself)
{
    const int expected[5][4] = {{1, 2, 3, 4}, {0, 2, 3, 4}, {0, 1, 3, 4}, {0, 1, 2, 4}, {0, 1, 2, 3}};
    for (int f = 0; f < 5; ++f) {
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(forceFromSelectorIndex(f, s), expected[f][s]) << f << "/" << s;
    }
    // A stored index outside the list means the first entry, never itself.
    EXPECT_EQ(forceFromSelectorIndex(1, 9), 0);
    EXPECT_EQ(forceFromSelectorIndex(0, -3), 1);
}

TEST(ForceSettingsCheck, ChecksReportTheirMessages)
{
    const std::vector<CheckCase> cases{
        {"nothing used", {kOff, kOff, kOff, kOff, kOff}, false, 805, ""},
        {"nothing used, zero forbidden", {kOff, kOff, kOff, kOff, kOff}, true, 805, ""},
        {"one used, depends on unused", {kOff, {true, 10, 2}, kOff, kOff, kOff}, true, 0, ""},
        {"three used, one ratio",
         {kDirect, {true, 10, 0}, kDirect, kOff, kOff},
         true,
         806,
         "3 force components selected, but only 1 ratios entered."},
        {"three used, one ratio, zero allowed", {kDirect, {true, 10, 0}, kDirect, kOff, kOff}, false, 0, ""},
        {"depends on unused",
         {kDirect, {true, 10, 2}, kOff, kOff, kOff},
         false,
         807,
         "lateral load x depends on rotating load"},
        {"mutual pair",
         {kDirect, {true, 10, 1}, {true, 5, 1}, kOff, kOff},
         false,
         808,
         "lateral load x and lateral load y depend on each other"},
        {"pair with a zero percent", {kDirect, {true, 10, 1}, {true, 0, 1}, kOff, kOff}, false, 0, ""},
        {"negative percents are no ratio",
         {kDirect, {true, -10, 1}, {true, -5, 1}, kOff, kOff},
         false,
         0,
         ""},
        {"circle of three",
         {kDirect, {true, 10, 1}, {true, 20, 2}, {true, 30, 1}, kOff},
         false,
         808,
         nullptr},
        {"chain to the normal load", {kDirect, {true, 20, 0}, kOff, kOff, {true, 50, 1}}, false, 0, ""},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        TForceSettingsCheck check = makeCheck(c.components);
        RecordErrors errors;
        EXPECT_EQ(check.checkForces(c.forbidZero), c.message == 0);
        ASSERT_EQ(errors.numbers, c.message == 0 ? std::vector<int>{} : std::vector<int>{c.message});
        if (c.message != 0 && c.text) {
            EXPECT_EQ(errors.texts[0], c.text);
        }
    }
}

TEST(ForceSettingsCheck, RatiosAndTopForcesFollowTheChain)
{
    // Tilting moment 50 % of lateral x, lateral x 20 % of the normal load.
    TForceSettingsCheck check =
        makeCheck({kDirect, Component{true, 20, 0}, kOff, kOff, Component{true, 50, 1}});
    ASSERT_TRUE(check.checkForces(false));
    EXPECT_DOUBLE_EQ(check.getTiltingLoadRatio(), 0.1);
    EXPECT_EQ(check.getTiltingLoadTopForce(), fiNormal);
    EXPECT_EQ(check.getNormalLoadRatio(), 0);
    EXPECT_EQ(check.getLateralLoadYRatio(), 1); // unused
    EXPECT_EQ(check.findTopForce(), fiNormal);  // through lateral x, which the normal load refers to
    // A negative percentage is followed in the walks.
    check.setLateralLoadXPercent(-20);
    ASSERT_TRUE(check.checkForces(false));
    EXPECT_DOUBLE_EQ(check.getTiltingLoadRatio(), -0.1);
}

TEST(ForceSettingsCheck, ACircleEndsTheWalks)
{
    // Negative percents pass the check, so the walks must end by themselves.
    auto walk = std::async(std::launch::async, [] {
        TForceSettingsCheck check = makeCheck(
            {kDirect, Component{true, -10, 1}, Component{true, -20, 2}, Component{true, -30, 1}, kOff});
        check.checkForces(false);
        return std::make_pair(check.getLateralLoadXRatio(), check.getRotatingLoadTopForce());
    });
    ASSERT_EQ(walk.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    const auto [ratio, top] = walk.get();
    EXPECT_EQ(ratio, 0);
    EXPECT_EQ(top, fiNormal);
}
