/*
 * Drives the selector that decides which lines of a multi-line graph are shown, which power of ten
 * they share and what the axis captions say. The fixture holds the graph double, the drawers and
 * the axis selectors, and attach() connects them to the selector once a test has filled the drawer
 * list. A test then ticks axes or asks for scaling, and reads the outcome from the drawers, from
 * the captions and from the lines recorded in the graph. Line i of the graph belongs to drawer i.
 */
#include "views/graphs/MultiLineSelector.h"

#include "RecordingGraph.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

using test::RecordingGraph;

// The unit is moved into the container, so each container has a unit of its own and rescaling one
// set of data leaves the others alone.
IDataContainerPtr data(IDataContainerUnitPtr unit, std::initializer_list<double> values)
{
    auto d = std::make_shared<TQVDataContainer>(std::move(unit));
    for (double v : values)
        d->addValue(v);
    return d;
}

std::shared_ptr<TLineGraphDrawer> drawer(IDataContainerUnitPtr left, std::initializer_list<double> y,
                                         IDataContainerUnitPtr bottom, std::initializer_list<double> x)
{
    auto d = std::make_shared<TLineGraphDrawer>();
    d->setLeftData(data(std::move(left), y));
    d->setBottomData(data(std::move(bottom), x));
    return d;
}

// Members are destroyed in reverse order, so the selector, declared last, goes first. It holds
// pointers to the graph and the three lists, and its destructor still works on the graph's lines.
struct SelectorFixture : ::testing::Test {
    RecordingGraph graph;
    TLineGraphDrawerList drawers;
    TAxisSelectorList left, bottom;
    std::unique_ptr<TMultiLineGraphSelector> selector = std::make_unique<TMultiLineGraphSelector>();
    // Call this after the test has assigned drawers. The selector gets the addresses of the
    // fixture's lists, not copies made here, so these lists must stay in place while it lives.
    void attach()
    {
        selector->setDrawers(&drawers);
        selector->setGraph(&graph);
        // The last argument marks an exclusive selector. The third one stands for any quantity,
        // while the first two each govern the drawers whose left data have their unit.
        left = {std::make_shared<TLineGraphAxisSelector>(createStressesDataUnit(), false),
                std::make_shared<TLineGraphAxisSelector>(createEnergyDataUnit(), false),
                std::make_shared<TLineGraphAxisSelector>(createDimensionlessDataUnit7(), true)};
        bottom = {std::make_shared<TLineGraphAxisSelector>(createXPositionDataUnit(), false),
                  std::make_shared<TLineGraphAxisSelector>(createYPositionDataUnit(), false),
                  std::make_shared<TLineGraphAxisSelector>(createZPositionDataUnit(), false)};
        selector->setLeftAxisSelectors(&left);
        selector->setBottomAxisSelectors(&bottom);
    }
};

TEST_F(SelectorFixture, NonExclusiveBottomSelectionHidesTheUntickedQuantityOnly)
{
    drawers = {drawer(createStressesDataUnit(), {1}, createXPositionDataUnit(), {1}),
               drawer(createStressesDataUnit(), {1}, createYPositionDataUnit(), {1}),
               drawer(createStressesDataUnit(), {1}, createZPositionDataUnit(), {1}), nullptr};
    attach();
    // The null entry was taken out of the fixture's own list, since the selector works through the
    // pointer to it.
    EXPECT_EQ(drawers.size(), 3u);
    // This drawer is switched off by itself, not through an axis, so it has to stay hidden
    // although its y position axis is still ticked.
    drawers[1]->setActive(false);
    bottom[0]->selectAxis(false);
    EXPECT_FALSE(drawers[0]->isShown());
    EXPECT_FALSE(drawers[1]->isShown());
    EXPECT_TRUE(drawers[2]->isShown());
    EXPECT_EQ(graph.lines[0].active, false);
    EXPECT_EQ(graph.lines[2].active, true);
    // One graph update per drawer.
    EXPECT_EQ(graph.lines[2].activityCalls, 1);
    bottom[0]->selectAxis(true);
    EXPECT_TRUE(drawers[0]->isShown());
}

TEST_F(SelectorFixture, TheExclusiveAnyQuantitySelectorEnablesEveryLeftAxis)
{
    drawers = {drawer(createStressesDataUnit(), {1}, createXPositionDataUnit(), {1}),
               drawer(createEnergyDataUnit(), {1}, createXPositionDataUnit(), {1})};
    attach();
    left[0]->selectAxis(false);
    EXPECT_FALSE(drawers[0]->isShown());
    EXPECT_TRUE(drawers[1]->isShown());
    // Ticking the exclusive selector brings back the stress line too, although the stress selector
    // itself was cleared before.
    left[2]->selectAxis(true);
    EXPECT_TRUE(drawers[0]->isShown());
    EXPECT_TRUE(drawers[1]->isShown());
}

TEST_F(SelectorFixture, NoShownDrawerGivesEmptyCaptionsAndNoRedraw)
{
    drawers = {drawer(createStressesDataUnit(), {1e6}, createXPositionDataUnit(), {1e-6})};
    attach();
    selector->disableAll();
    // A stale caption makes the test meaningful: only an actual write of the empty text can remove
    // it.
    graph.leftCaption = "old";
    selector->scaleActiveLinesAndUpdateAxisCaptions(graph);
    EXPECT_EQ(graph.leftCaption, "");
    EXPECT_EQ(graph.bottomCaption, "");
    // A redraw clears the line before adding its points, so a count of 0 shows that the line was
    // left alone.
    EXPECT_EQ(graph.lines[0].clears, 0);
    EXPECT_EQ(selector->getReferenceLine(), nullptr);
}

TEST_F(SelectorFixture, OneShownLineGivesItsOwnCaptions)
{
    // Stress data are held at 10^12 Pa: 2e-6 is 2 MPa.
    drawers = {drawer(createStressesDataUnit(), {2e-6, 3e-6}, createXPositionDataUnit(), {1, 2}),
               drawer(createStressesDataUnit(), {0, 0}, createXPositionDataUnit(), {1, 2})};
    attach();
    // Both drawers are shown, but the second holds only zeros and has no exponent to offer, so the
    // captions come from the first alone.
    selector->scaleActiveLines();
    EXPECT_EQ(selector->getLeftAxisCaption(), drawers[0]->getLeftData()->getAxisCaption());
    EXPECT_EQ(selector->getBottomAxisCaption(), drawers[0]->getBottomData()->getAxisCaption());
    // The prefix follows from the data: 2e-6 * 10^12 Pa = 2 * 10^6 Pa, hence mega.
    EXPECT_NE(selector->getLeftAxisCaption().find("MPa"), std::string::npos);
}

TEST_F(SelectorFixture, TheSmallerExponentIsRescaledToTheLargerAndOnlyChangedLinesRedrawn)
{
    // 5 MPa normalises to MPa (6), 5 GPa to GPa (9).
    drawers = {drawer(createStressesDataUnit(), {5e-6, 6e-6}, createXPositionDataUnit(), {1, 2}),
               drawer(createStressesDataUnit(), {5e-3, 6e-3}, createXPositionDataUnit(), {1, 2}),
               drawer(createStressesDataUnit(), {0, 0}, createXPositionDataUnit(), {1, 2})};
    attach();
    selector->scaleActiveLines();
    // The counts start again from zero, so the checks below see only the redraws of the second
    // call.
    for (auto& l : graph.lines)
        l.clears = 0;
    selector->scaleActiveLines();
    const auto l0 = drawers[0]->getLeftData();
    const auto l1 = drawers[1]->getLeftData();
    // The larger of the exponents 6 and 9 wins, and the stress held in MPa is converted to it.
    EXPECT_EQ(l0->getDataUnit()->getActScale(), 9);
    EXPECT_EQ(l1->getDataUnit()->getActScale(), 9);
    // 5 MPa written in GPa is 5 * 10^(6 - 9) = 0.005.
    EXPECT_NEAR(l0->getValue(0), 0.005, 1e-12);
    // The graph double appends points, so finding the new value at index 0 also shows that the old
    // points were cleared first.
    EXPECT_NEAR(graph.lines[0].points[0].second, 0.005, 1e-12);
    EXPECT_NE(selector->getLeftAxisCaption().find("GPa"), std::string::npos);
    // The all-zero line took no part in the choice but follows the scale.
    EXPECT_EQ(drawers[2]->getLeftData()->getDataUnit()->getActScale(), 9);
    // The line already at 9 is redrawn only when its data changed.
    EXPECT_EQ(graph.lines[1].clears, l1->isChanged() ? 1 : 0);
    EXPECT_EQ(graph.lines[0].clears, 1);
}

TEST_F(SelectorFixture, MixedQuantitiesGetAGroupCaptionOnlyForOneUnit)
{
    // The flag is an output: it reports whether the units belong together, which an empty caption
    // alone would not tell the caller.
    bool holds = false;
    EXPECT_EQ(groupAxisCaption({"Pa", "Pa"}, 6, holds), "stresses (MPa)");
    EXPECT_TRUE(holds);
    // The two bytes are the micro sign in UTF-8, the prefix for an exponent of -6.
    EXPECT_EQ(groupAxisCaption({"m", "m"}, -6, holds), "displacements (\xC2\xB5m)");
    EXPECT_EQ(groupAxisCaption({"J"}, 0, holds), "energies (J)");
    // Pascal and metre have no common quantity, so there is no caption and the flag, still true
    // from the calls above, must be reset.
    EXPECT_EQ(groupAxisCaption({"Pa", "m"}, 6, holds), "");
    EXPECT_FALSE(holds);
    // The squared pascal (superscript two in UTF-8) belongs to none of the groups, even as the
    // only unit.
    EXPECT_EQ(groupAxisCaption({"Pa\xC2\xB2"}, 12, holds), "");

    // A stress and a length on one axis: no caption, nothing rescaled.
    drawers = {drawer(createStressesDataUnit(), {5e-6}, createXPositionDataUnit(), {1}),
               drawer(createDisplacementDataUnit(), {5e-3}, createXPositionDataUnit(), {1})};
    attach();
    selector->scaleActiveLines();
    EXPECT_EQ(selector->getLeftAxisCaption(), "");
    // The stress keeps the exponent of its own value, 5e-6 * 10^12 = 5 * 10^6, instead of taking
    // one from the displacement.
    EXPECT_EQ(drawers[0]->getLeftData()->getDataUnit()->getActScale(), 6);
}

TEST_F(SelectorFixture, TheDestructorTakesEveryLineFromTheGraph)
{
    drawers = {drawer(createStressesDataUnit(), {1}, createXPositionDataUnit(), {1})};
    attach();
    // The selector is destroyed while the graph still lives, so the effects of its destructor can
    // be read from the recorded line.
    selector.reset();
    EXPECT_FALSE(graph.lines[0].active);
    EXPECT_TRUE(graph.lines[0].points.empty());
    // A selector that was never given drawers or a graph answers null, and its destructor at the
    // end of the scope has to manage without them.
    TMultiLineGraphSelector empty;
    EXPECT_EQ(empty.getMainLine(), nullptr);
}

} // namespace
} // namespace lamivex
