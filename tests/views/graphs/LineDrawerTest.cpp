/*
 * Checks how a line drawer passes its data, style and visibility on to a graph, using a recording
 * graph that stores what it is told. The fixture's drawer holds three stress values over three x
 * positions, and setGraph gives it a line of its own. From then on the tests change the drawer and
 * look at that line. Selection and added data can wait for an unlock or a redraw, so the drawer's
 * state and the graph's are often checked separately.
 */
#include "views/graphs/LineDrawer.h"

#include "RecordingGraph.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

using test::RecordingGraph;

// Builds a container with the given unit and values. The unit matters as much as the numbers,
// since axis selection compares units.
IDataContainerPtr data(IDataContainerUnitPtr unit, std::initializer_list<double> values)
{
    auto d = std::make_shared<TQVDataContainer>(std::move(unit));
    for (double v : values)
        d->addValue(v);
    return d;
}

struct DrawerFixture : ::testing::Test {
    RecordingGraph graph;
    std::shared_ptr<TLineGraphDrawer> drawer = std::make_shared<TLineGraphDrawer>();
    DrawerFixture()
    {
        drawer->setLeftData(data(createStressesDataUnit(), {1, 2, 3}));
        drawer->setBottomData(data(createXPositionDataUnit(), {10, 20, 30}));
        drawer->setName("sxx");
    }
    // Looks the line up by index on each call, so no reference goes stale when the graph gets more
    // lines. It needs an attached drawer, as at() throws for an index without a line.
    RecordingGraph::Line& line() { return graph.lines.at(static_cast<std::size_t>(drawer->getLineIndex())); }
};

TEST_F(DrawerFixture, AttachingWithoutAStyleKeepsTheGraphsLook)
{
    // A line that is already there, with width 3. The drawer must add its own at index 1 and not
    // pick up this width.
    graph.addLine(true);
    graph.lines[0].lineAttr.setWidth(3);
    drawer->setGraph(&graph);
    EXPECT_EQ(drawer->getLineIndex(), 1);
    EXPECT_EQ(line().name, "sxx");
    EXPECT_EQ(line().points, (std::vector<std::pair<double, double>>{{10, 1}, {20, 2}, {30, 3}}));
    const auto s = drawer->getStyle();
    EXPECT_EQ(s.lineColorIndex, 0);
    EXPECT_EQ(s.pointColorIndex, 1);
    EXPECT_EQ(s.pointStyle, 6);
    EXPECT_EQ(s.pointKind, 4);
    EXPECT_EQ(s.lineWidth, 1);
    EXPECT_EQ(s.pointWidth, 5);
}

TEST_F(DrawerFixture, WidthZeroHidesTheLineAndKindZeroThePoints)
{
    drawer->setGraph(&graph);
    // The first value is the point colour, the second the line colour and the last the point size,
    // as the checks below show.
    drawer->setStyle({2, 5, 3, 6, 2, 7});
    EXPECT_EQ(line().lineAttr.getColor(), standardLineColors[5]);
    EXPECT_EQ(line().pointAttr.getColor(), standardLineColors[2]);
    EXPECT_EQ(line().pointAttr.getKind(), TQVPointKind::QVPK_DOWNTRIANGLE);
    EXPECT_EQ(line().pointAttr.getHSize(), 7);
    EXPECT_TRUE(line().lineAttr.getVisibility());
    drawer->setLineWidth(0);
    EXPECT_FALSE(line().lineAttr.getVisibility());
    // Hiding switches the visibility and leaves colour and size alone, so the line can come back
    // looking the same.
    EXPECT_EQ(line().lineAttr.getColor(), standardLineColors[5]);
    drawer->setPointKind(0);
    EXPECT_FALSE(line().pointAttr.getVisibility());
    EXPECT_EQ(line().pointAttr.getHSize(), 7);
    drawer->setPointColorIndex(99); // outside the table: black, no crash
    EXPECT_EQ(line().pointAttr.getColor(), 0x000000u);
}

TEST_F(DrawerFixture, AxisSelectionTruthTable)
{
    drawer->setGraph(&graph);
    const auto stress = createStressesDataUnit();
    const auto energy = createEnergyDataUnit();
    const auto x = createXPositionDataUnit();
    const auto z = createZPositionDataUnit();
    struct Case {
        bool left;
        IDataContainerUnitPtr unit;
        // The columns before and after tell whether the drawer is shown ahead of the selection and
        // following it.
        bool value, exclusive, before, after;
    } cases[] = {
        // exclusive: shown exactly when the unit fits and the selector is on
        {true, stress, true, true, false, true},
        {true, stress, false, true, true, false},
        {true, energy, true, true, true, false},
        {false, x, true, true, false, true},
        {false, z, true, true, true, false},
        // non-exclusive: a fitting unticked selector hides, others leave it
        {true, stress, false, false, true, false},
        {true, energy, false, false, true, true},
        {true, stress, true, false, false, false},
        {false, x, false, false, true, false},
        {false, z, false, false, true, true},
        {false, x, true, false, false, false},
    };
    // A unit that fits neither axis of the drawer. Selecting it exclusively hides the drawer,
    // which is how a row gets its hidden start.
    const auto any = createDimensionlessDataUnit7();
    for (const auto& c : cases) {
        // Shows the drawer again, so the result of one row does not carry over into the next.
        drawer->enableAxes(true);
        if (!c.before && c.left)
            drawer->selectLeftAxis(*any, false, true);
        if (!c.before && !c.left)
            drawer->selectBottomAxis(*any, false, true);
        if (c.left)
            drawer->selectLeftAxis(*c.unit, c.value, c.exclusive);
        else
            drawer->selectBottomAxis(*c.unit, c.value, c.exclusive);
        EXPECT_EQ(drawer->isShown(), c.after) << c.unit->getShortName() << c.value << c.exclusive;
        EXPECT_EQ(line().active, c.after);
    }
}

TEST_F(DrawerFixture, ALockedSelectionReachesTheGraphOnUnlockButActivityAtOnce)
{
    drawer->setGraph(&graph);
    drawer->lockSelection();
    drawer->selectLeftAxis(*createEnergyDataUnit(), true, true);
    EXPECT_FALSE(drawer->isShown());
    // While locked, the drawer already knows that it is hidden, but the graph's line stays active
    // until the unlock.
    EXPECT_TRUE(line().active);
    drawer->unlockSelection();
    EXPECT_FALSE(line().active);
    drawer->enableAxes(true);
    drawer->lockSelection();
    // Activity ignores the lock: the line goes off although no unlock follows.
    drawer->setActive(false);
    EXPECT_FALSE(line().active);
}

TEST_F(DrawerFixture, ASharedContainerKeepsItsValuesWhenOneDrawerTakesAnother)
{
    auto shared = data(createStressesDataUnit(), {4, 5});
    TLineGraphDrawer other;
    drawer->setLeftData(shared);
    other.setLeftData(shared);
    // The drawer must let go of the shared container and take the new one. Emptying the old one
    // would also wipe the data of the other drawer.
    drawer->setLeftData(data(createStressesDataUnit(), {}));
    EXPECT_EQ(shared->getDataCount(), 2);
    EXPECT_EQ(other.getLeftData()->getDataCount(), 2);
}

TEST_F(DrawerFixture, StyleMessagesReachSubscribedDrawersUntilDetached)
{
    auto pointDrawer = std::make_shared<TLineGraphDrawer>();
    drawer->subscribeLineStyle();
    pointDrawer->subscribePointStyle();
    TGraphLineStyleMsg lineMsg{{1, 2, 3, 6, 4, 5}};
    messageBus().send(lineMsg);
    EXPECT_EQ(drawer->getStyle().lineColorIndex, 2);
    // Each drawer follows its own kind of message, so the line style leaves the point drawer at
    // its default.
    EXPECT_EQ(pointDrawer->getStyle().lineColorIndex, 0);
    TGraphPointStyleMsg pointMsg{{7, 0, 1, 6, 0, 9}};
    messageBus().send(pointMsg);
    EXPECT_EQ(pointDrawer->getStyle().pointColorIndex, 7);
    EXPECT_EQ(drawer->getStyle().pointColorIndex, 1);
    // Detaching ends the subscription, so the message sent next has no effect. The text passed
    // becomes the debug name.
    drawer->detach("gone");
    TGraphLineStyleMsg later{{9, 9, 9, 9, 9, 9}};
    messageBus().send(later);
    EXPECT_EQ(drawer->getStyle().lineColorIndex, 2);
    EXPECT_EQ(drawer->getDebugName(), "gone");
}

TEST_F(DrawerFixture, ACopyHasTheValuesAndStyleButNoNameAndNoGraph)
{
    drawer->setGraph(&graph);
    drawer->setStyle({1, 2, 3, 6, 2, 7});
    const auto c = drawer->copy();
    EXPECT_EQ(c->getLeftData()->getDataCount(), 3);
    EXPECT_EQ(c->getBottomData()->getDataCount(), 3);
    EXPECT_EQ(c->getName(), "");
    EXPECT_EQ(c->getStyle().lineColorIndex, 2);
    // Copying must not add a second line to the graph the original is attached to.
    EXPECT_EQ(graph.lines.size(), 1u);
}

TEST_F(DrawerFixture, DataChangesRedrawTheLockedLineOnce)
{
    drawer->setGraph(&graph);
    // Adding a point changes the data alone. The graph gets it with the redraw, so many points can
    // be added for the price of one redraw. Deleting a value, in contrast, updates the line by
    // itself.
    drawer->addXY(40, 4);
    EXPECT_EQ(line().points.size(), 3u);
    drawer->redrawLine();
    EXPECT_EQ(line().points.size(), 4u);
    drawer->deleteValue(0);
    EXPECT_EQ(line().points.front(), (std::pair<double, double>{20, 2}));
    EXPECT_EQ(line().locks, 1);
    EXPECT_EQ(line().unlocks, 2);
    drawer->removeFromGraph();
    EXPECT_TRUE(line().points.empty());
    EXPECT_FALSE(line().active);
    // Without a graph, and with a shorter bottom container, nothing breaks.
    TLineGraphDrawer loose;
    loose.deleteValue(0);
    loose.removeFromGraph();
    loose.setLeftData(data(createStressesDataUnit(), {1, 2, 3}));
    loose.setBottomData(data(createXPositionDataUnit(), {1}));
    loose.setGraph(&graph);
    // The shorter container sets the number of points: three values over one position give one
    // point.
    EXPECT_EQ(graph.lines.back().points.size(), 1u);
}

} // namespace
} // namespace lamivex
