/*
 * Checks which result pages the control classes make, in which order, and what their getters
 * answer when a page is missing. The factories are global: the fixture installs a set whose
 * entries write into one shared journal, createPages calls them, and the tests compare the journal
 * with the expected order. A getter whose page was made hands out the same page again, whereas one
 * without a page answers with a null view. The journal and the factories must be reset around each
 * test, which SetUp and TearDown do.
 */
#include "app/application/ResultViewControl.h"
#include "app/application/NullAnimationPanel.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace lamivex;

namespace {

// What the factories and pages did, in order.
std::vector<std::string>& journal()
{
    // Built at its first use and shared by the factories and the recording pages, which have no
    // other way to reach the running test.
    static std::vector<std::string> j;
    return j;
}

// Keeps the name TNullGraph2D of its base, which is why the journal says "link TNullGraph2D" for a
// recorded graph; projectWasSaved is the one call it notes.
class RecordingGraph2D : public TNullGraph2D {
public:
    void projectWasSaved() override { journal().push_back("graph2D saved"); }
};

// Gives the page methods shared by the three views below one body. The name "recorded" tells these
// pages from the null value browser, whose name is empty.
template <class TView> class RecordingView : public TNullQVClass, public TView {
public:
    void saveDisplaySettings(IOrvikIniFile&) override {}
    void loadDisplaySettings(IOrvikIniFile&) override {}
    std::string getInstanceName() const override { return "recorded"; }
    void showPage() override {}
};

class RecordingLineGraph : public RecordingView<ILineGraph> {
public:
    void setActualField(IQVField*) override {}
    void enablexyzbuttons() override {}
    void fillConfig() override {}
    void redrawGraph() override {}
};

class RecordingValueBrowser : public RecordingView<IValueBrowser> {
public:
    void redrawPage() override {}
    void setActualField(IQVField*) override {}
    void enablexyzbuttons() override {}
    void fillConfig() override {}
};

class RecordingGraph3D : public RecordingView<IGraph3D> {
public:
    bool isShowing() override { return true; }
    void redrawForUserDefinedColor() override {}
};

// Installs factories that record every page they make; restores the empty
// factories afterwards.
class ResultViewControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared here and not in TearDown, so a test starts empty whatever the one before it
        // wrote.
        journal().clear();
        TResultViewPageFactories f;
        f.lineGraph = [] {
            journal().push_back("line graph");
            return std::make_shared<RecordingLineGraph>();
        };
        f.graph2D = [] {
            journal().push_back("graph2D");
            return std::make_shared<RecordingGraph2D>();
        };
        f.linkNullMultiAnimation2D = [](IGraph2D& g) { journal().push_back("link " + g.getInstanceName()); };
        f.compare = [] {
            journal().push_back("compare");
            // The compare form lives above the shell; the order is what counts here.
            return std::shared_ptr<ICompareGraph>();
        };
        f.graph3D = [] {
            journal().push_back("graph3D");
            return std::make_shared<RecordingGraph3D>();
        };
        f.animationPanel = [] {
            journal().push_back("animation");
            auto panel = std::make_shared<TNullAnimationPanel>();
            // One object fills both places, the view and the access to the panel.
            return TAnimationPanelPage{panel, panel};
        };
        f.valueBrowser = [](bool aFlag) {
            journal().push_back(std::string("value browser ") + (aFlag ? "true" : "false"));
            return std::make_shared<RecordingValueBrowser>();
        };
        setResultViewPageFactories(std::move(f));
    }
    void TearDown() override { setResultViewPageFactories({}); }
};

// One digit per query in the fixed order below: "110010000" means line graph, 2D graph and
// compare.
std::string answers(const IResultViewControl& c)
{
    std::string s;
    for (bool b :
         {c.withLineGraph(), c.withGraph2D(), c.withGraph3D(), c.withAnimation(), c.withCompare(),
          c.withFieldCompare(), c.withGlimvarCompare(), c.withCritLoadCompare(), c.withValueBrowser()})
        s += b ? '1' : '0';
    return s;
}

} // namespace

TEST_F(ResultViewControl, EachClassAnswersItsWithQueriesBeforeAndAfterCreatingPages)
{
    // line, 2D, 3D, animation, compare, field compare, glimvar, crit load, value browser
    struct Row {
        std::shared_ptr<IResultViewControl> control;
        const char* expected;
    };
    const std::array<Row, 5> rows{{
        {std::make_shared<TResultViewControlBasic>(), "000000000"},
        {std::make_shared<TResultViewControlWithCompareLineAndGraph2D>(), "110010000"},
        {std::make_shared<TResultViewControlStandard>(), "111010000"},
        {std::make_shared<TResultViewControlWithAnimation>(), "111110000"},
        {std::make_shared<TResultViewControlWithAnimationAndValueBrowser>(), "111110001"},
    }};
    for (const Row& r : rows) {
        EXPECT_EQ(answers(*r.control), r.expected);
        // The compare factory returns a null page, yet the fifth digit stays 1 where a class
        // offers the comparison: the answers come from the class and not from the pages it holds.
        r.control->createPages(false);
        EXPECT_EQ(answers(*r.control), r.expected) << "after createPages";
    }
}

TEST_F(ResultViewControl, CreatesThePagesInOrderAndHandsOutTheSamePages)
{
    TResultViewControlWithAnimationAndValueBrowser control;
    control.createPages(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"line graph", "graph2D", "link TNullGraph2D", "compare",
                                                   "graph3D", "animation", "value browser true"}));
    EXPECT_EQ(control.getValueBrowserView(), control.getValueBrowserView());
    EXPECT_EQ(control.getValueBrowserView()->getInstanceName(), "recorded");
    EXPECT_EQ(control.getLineGraphView(), control.getLineGraphView());
    EXPECT_EQ(control.getGraph2DView(), control.getGraph2DView());
    EXPECT_TRUE(control.getGraph3DView()->isShowing());
    EXPECT_EQ(control.getAnimationView(), control.getAnimationView());
    EXPECT_NE(control.getAnimationPanelAccess(), nullptr);
    // No class offers a field comparison: a new null one on every call.
    EXPECT_NE(control.getFieldCompareView(), control.getFieldCompareView());

    journal().clear();
    // Saving reaches the 2D graph, while choosing a 3D view writes nothing: no page is made again.
    control.projectWasSaved();
    control.select3DTwoSideView();
    control.select3DThreeSideView();
    EXPECT_EQ(journal(), std::vector<std::string>{"graph2D saved"});
}

// A panel built at its first use: the control fetches it once, when first
// asked, not when it makes its pages.
TEST_F(ResultViewControl, APageNamingTheCurrentPanelIsFetchedWhenFirstAskedFor)
{
    int fetched = 0;
    auto panel = std::make_shared<TNullAnimationPanel>();
    TResultViewPageFactories f;
    f.animationPanel = [&] {
        TAnimationPanelPage page;
        // Both panel pointers stay empty here and current names the way to them, so the control
        // has to call it before it can answer either getter.
        page.current = [&] {
            ++fetched;
            return TAnimationPanelPage{panel, panel, {}};
        };
        return page;
    };
    // Replaces the whole set from SetUp: the other factories are empty now, and createPages has to
    // pass over them.
    setResultViewPageFactories(std::move(f));
    TResultViewControlWithAnimation control;
    control.createPages(false);
    EXPECT_EQ(fetched, 0);
    EXPECT_EQ(control.getAnimationPanelAccess(), panel);
    // The access asked for one line above did the fetching; the view comes from the same fetch,
    // hence a count of 1.
    EXPECT_EQ(control.getAnimationView(), panel);
    EXPECT_EQ(fetched, 1);
}

TEST_F(ResultViewControl, TheParentsMakeOnlyTheirOwnPagesAndAnswerTheRestWithNewNullViews)
{
    TResultViewControlStandard standard;
    standard.createPages(false);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"line graph", "graph2D", "link TNullGraph2D", "compare", "graph3D"}));
    // Two calls give two objects, the mark of a null view; a page that was made would be the same
    // object twice.
    EXPECT_NE(standard.getValueBrowserView(), standard.getValueBrowserView());
    EXPECT_EQ(standard.getValueBrowserView()->getInstanceName(), "");
    EXPECT_NE(standard.getAnimationView(), standard.getAnimationView());
    EXPECT_EQ(standard.getAnimationPanelAccess()->getAnimationStep(), 0);

    journal().clear();
    TResultViewControlBasic().createPages(false);
    EXPECT_TRUE(journal().empty());
}

TEST_F(ResultViewControl, GettersBeforeCreatePagesAnswerNullViewsNeverNothing)
{
    TResultViewControlWithAnimationAndValueBrowser control;
    ASSERT_NE(control.getLineGraphView(), nullptr);
    ASSERT_NE(control.getGraph2DView(), nullptr);
    ASSERT_NE(control.getGraph3DView(), nullptr);
    ASSERT_NE(control.getAnimationView(), nullptr);
    ASSERT_NE(control.getAnimationPanelAccess(), nullptr);
    ASSERT_NE(control.getValueBrowserView(), nullptr);
    EXPECT_EQ(control.getGraph2DView()->getClientWidth(), 800);
    EXPECT_FALSE(control.getGraph3DView()->isShowing());
    control.projectWasSaved(); // on the null graph: nothing happens
    EXPECT_TRUE(journal().empty());

    // Without factories the pages stay null after createPages as well.
    setResultViewPageFactories({});
    // The control was built while the recording factories were installed. Null views after this
    // call show that the factories are read in createPages, not in the constructor.
    control.createPages(false);
    EXPECT_EQ(control.getGraph2DView()->getInstanceName(), "TNullGraph2D");
    EXPECT_EQ(control.getValueBrowserView()->getInstanceName(), "");
}

TEST(NullAnimationPanel, AnswersAViewThatShowsNoAnimation)
{
    TNullAnimationPanel panel;
    EXPECT_EQ(panel.getInstanceName(), "TNullAnimationPanel");
    EXPECT_EQ(panel.getAnimationStep(), 0);
    EXPECT_EQ(panel.getScaleXFactor(), 1.0);
    EXPECT_EQ(panel.getScaleYFactor(), 1.0);
    EXPECT_EQ(panel.getScaleZFactor(), 1.0);
    EXPECT_EQ(panel.getInterval(), 1);
    EXPECT_EQ(panel.getAniStepCount(), 1);
    EXPECT_TRUE(panel.is2DSelected());
    EXPECT_FALSE(panel.is3DSelected() || panel.is3DTwoSideSelected() || panel.isVisible() ||
                 panel.isShowIndenter() || panel.isBackWard() || panel.isChangeDirection());
    // The panel accepts a step and forgets it, so its answers stay those of a view without
    // animation.
    panel.setAnimationStep(5);
    EXPECT_EQ(panel.getAnimationStep(), 0);
    EXPECT_TRUE(createNullAnimationPanel()->is2DSelected());
    EXPECT_NE(createNullAnimationPanel(), createNullAnimationPanel());
}
