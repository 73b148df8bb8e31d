#include "pages/calculation/CalcViewSteps.h"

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
    const std::vector<std::pair<std::string, int>> cases = {
        {"3d.use", 124}, {"3d.xyz", 124}, {"2d.xyz", 125}, {"line", 126}, {"browser", 127}};
    for (const auto& [failing, number] : cases) {
        SCOPED_TRACE(failing);
        RecordingViews views;
        views.failing = failing;
        Reports reports;
        initViewsBeforeCalculation(views, false,
                                   [&](int n, const std::string& t) { reports.emplace_back(n, t); });
        EXPECT_EQ(reports, (Reports{{number, "broken " + failing}}));
        // The steps after the broken one still run.
        EXPECT_EQ(views.calls.back(), "hook");
        EXPECT_NE(std::find(views.calls.begin(), views.calls.end(), "browser"), views.calls.end());
    }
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
        std::vector<std::string> calls;
        Reports reports;
    };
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

} // namespace
} // namespace lamivex
