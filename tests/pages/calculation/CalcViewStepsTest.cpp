/*
 * Checks the order in which views are prepared before a calculation and filled after it, and that
 * one broken view does not stop the rest. RecordingViews logs each step by name and can throw at a
 * chosen one; the tested functions catch that and pass a number and the exception text to a report
 * callback. The last test uses a recording panel and module that write to one shared list, so the
 * order across different objects can be compared as well.
 */
#include "pages/calculation/CalcViewSteps.h"

#include "app/modules/ModuleInterfaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {
namespace {

// Views that record each step and fail the one named in failing.
class RecordingViews : public ICalcResultViews {
public:
    // Holds a step name exactly as passed to step, for example "3d.fill". A misspelt name would
    // never throw, and the expected report would be missing.
    std::string failing;
    bool tembrik = false;
    std::vector<std::string> calls;

    void graph3DUsePublicField(bool aUse) override { step(aUse ? "3d.use" : "3d.unuse"); }
    void graph3DEnableXYZButtons() override { step("3d.xyz"); }
    void enableAllGraph2DXYZButtons() override { step("2d.xyz"); }
    void notifyFieldCalculationListeners() override { step("listeners"); }
    void lineGraphTakePublicField() override { step("line"); }
    void valueBrowserTakePublicField() override { step("browser"); }
    void prepareViewsForCalculation() override { step("hook"); }
    void animationPanelFillConfig3DViews() override { step("ani.fill"); }
    bool hasTembrikModule() override { return tembrik; }
    void tembrikAnimationPanelFillConfig3DViews() override { step("tembrik.fill"); }
    void graph3DFillConfig() override { step("3d.fill"); }
    void valueBrowserFillConfig() override { step("browser.fill"); }

private:
    // The name is logged before the throw, so a failing step still shows up in calls. The expected
    // lists count on this.
    void step(const std::string& aName)
    {
        calls.push_back(aName);
        if (aName == failing)
            throw std::runtime_error("broken " + aName);
    }
};

using Reports = std::vector<std::pair<int, std::string>>;

TEST(CalcViewStepsTest, BeforeCalculationTrapsEachView)
{
    // Pairs the step that breaks with the number its report must carry. The two 3d steps share
    // 124, while the other views have numbers of their own.
    const std::vector<std::pair<std::string, int>> cases = {
        {"3d.use", 124}, {"3d.xyz", 124}, {"2d.xyz", 125}, {"line", 126}, {"browser", 127}};
    for (const auto& [failing, number] : cases) {
        SCOPED_TRACE(failing);
        RecordingViews views;
        views.failing = failing;
        Reports reports;
        initViewsBeforeCalculation(views, false,
                                   [&](int n, const std::string& t) { reports.emplace_back(n, t); });
        // Exactly one report is expected, with the exception's own text, so a failure in one view
        // must not cause reports for others.
        EXPECT_EQ(reports, (Reports{{number, "broken " + failing}}));
        // The steps after the broken one still run.
        EXPECT_EQ(views.calls.back(), "hook");
        // This also holds in the row where the browser itself breaks, because its step is logged
        // before it throws.
        EXPECT_NE(std::find(views.calls.begin(), views.calls.end(), "browser"), views.calls.end());
    }
    // With the flag set, the 3d xyz buttons are left out while the 2d ones are still enabled. No
    // step fails here, so the empty callback is never needed.
    RecordingViews sac;
    initViewsBeforeCalculation(sac, true, {});
    EXPECT_EQ(sac.calls,
              (std::vector<std::string>{"3d.use", "2d.xyz", "listeners", "line", "browser", "hook"}));
}

TEST(CalcViewStepsTest, AfterCalculationByFieldAndAnimation)
{
    struct Case {
        bool animation;
        int dimension;
        bool tembrik;
        std::string failing;
        // The expected steps in order, including the one that breaks.
        std::vector<std::string> calls;
        Reports reports;
    };
    // The animation panels are filled only for an animation of dimension 3, and the tembrik one
    // only if that module is present. Dimension 1 skips the 3d view, so just the browser is
    // filled. The rows with a failing step show that the steps after it still run.
    const std::vector<Case> cases = {
        {false, 1, false, "", {"browser.fill"}, {}},
        {false, 3, false, "", {"3d.unuse", "3d.fill", "browser.fill"}, {}},
        {true, 2, true, "", {"3d.unuse", "3d.fill", "browser.fill"}, {}},
        {true, 3, true, "", {"ani.fill", "tembrik.fill", "3d.unuse", "3d.fill", "browser.fill"}, {}},
        {true,
         3,
         false,
         "ani.fill",
         {"ani.fill", "3d.unuse", "3d.fill", "browser.fill"},
         {{122, "broken ani.fill"}}},
        {false, 3, false, "3d.fill", {"3d.unuse", "3d.fill", "browser.fill"}, {{121, "broken 3d.fill"}}},
        {false, 1, false, "browser.fill", {"browser.fill"}, {{119, "broken browser.fill"}}},
    };
    for (const Case& c : cases) {
        // Several rows have no failing step, so the dimension is added to help tell them apart in
        // the output.
        SCOPED_TRACE(c.failing + " dim " + std::to_string(c.dimension));
        RecordingViews views;
        views.failing = c.failing;
        views.tembrik = c.tembrik;
        Reports reports;
        fillViewConfig(views, c.animation, c.dimension,
                       [&](int n, const std::string& t) { reports.emplace_back(n, t); });
        EXPECT_EQ(views.calls, c.calls);
        EXPECT_EQ(reports, c.reports);
    }
}

// Only disableTimerAndHide is logged, with the panel's name in front so that two panels can share
// a list. The other overrides do nothing or return a fixed value.
class RecordingPanel : public IAnimationPanel {
public:
    RecordingPanel(std::vector<std::string>& aCalls, std::string aName)
        : fCalls(aCalls), fName(std::move(aName))
    {
    }
    void disableTimerAndHide() override { fCalls.push_back(fName + ".stop"); }
    bool is2DSelected() override { return false; }
    bool is3DSelected() override { return false; }
    bool is3DTwoSideSelected() override { return false; }
    void resize2DView() override {}
    void show2DView() override {}
    void show3DView() override {}
    void showPanel() override {}
    void closePanel() override {}
    int getAniStepCount() override { return 0; }
    void hideLeftComponents2DView() override {}
    void showLeftComponents2DView() override {}
    void fillConfig2DView() override {}
    void setScratchImage(const std::string&) override {}

private:
    // A reference to the test's list, which must outlive the panel.
    std::vector<std::string>& fCalls;
    std::string fName;
};

class RecordingTembrik : public ITembrikModule {
public:
    explicit RecordingTembrik(std::vector<std::string>& aCalls) : fCalls(aCalls) {}
    void setAnimationPageButtonEnabled(bool aEnable) override
    {
        fCalls.push_back(aEnable ? "tembrik.enable" : "tembrik.disable");
    }
    // Builds a new panel on each call. The entries go to the test's list, so they remain after the
    // panel is gone.
    std::shared_ptr<IAnimationPanel> getAnimationPanel() override
    {
        return std::make_shared<RecordingPanel>(fCalls, "tembrik");
    }
    void setAddFieldsCalculatedForAnimation(bool) override {}

private:
    std::vector<std::string>& fCalls;
};

TEST(CalcViewStepsTest, BeforeCalculationStopsEveryAnimation)
{
    std::vector<std::string> calls;
    RecordingTembrik tembrik(calls);
    RecordingPanel standard(calls, "standard");
    // The tembrik button is disabled before its panel stops, the standard panel follows, and the
    // callback runs last.
    disableButtonsAndTimersBeforeCalculation(&tembrik, &standard,
                                             [&] { calls.emplace_back("noTopography"); });
    EXPECT_EQ(calls,
              (std::vector<std::string>{"tembrik.disable", "tembrik.stop", "standard.stop", "noTopography"}));
    // Both calls write to the same list, so it is emptied before the second.
    calls.clear();
    // A missing module and an empty callback are both accepted and skipped, which leaves only the
    // standard panel to stop.
    disableButtonsAndTimersBeforeCalculation(nullptr, &standard, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"standard.stop"}));
}

} // namespace
} // namespace lamivex
