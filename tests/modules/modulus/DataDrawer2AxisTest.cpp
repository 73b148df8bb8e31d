/*
 * Checks the pieces that feed a graph with two axes. Factories create empty data containers with a
 * unit and names, a measured curve is turned into such containers, and a drawer pairs depth on the
 * bottom axis with load on the left. The last test covers the legend: a parent object passes the
 * graph's questions on to a legend component and runs an update procedure when the component
 * reports a change.
 */
#include "modules/modulus/DataDrawer2Axis.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(DataDrawer2Axis, FactoriesUnitsAndNames)
{
    struct Case {
        // Factories are held as function pointers, so one loop can check them all; each must start
        // without data.
        IDataContainerPtr (*make)();
        const char* unit;
        const char* shortName;
    };
    const Case cases[] = {
        {createZPositionDataContainer, "m", "z"},
        {createYieldStrengthDataContainer, "Pa", "yield strength"},
        {createHardnessDataContainer, "Pa", "hardness"},
        {createReducedEmodDataContainer, "Pa", "reduced Emod"},
        {createIndentationLoadDataContainer, "N", "load"},
        {createIndentationDepthDataContainer, "m", "depth"},
    };
    for (const Case& c : cases) {
        const IDataContainerPtr data = c.make();
        EXPECT_EQ(data->getDataCount(), 0) << c.shortName;
        EXPECT_EQ(data->getDataUnit()->getPlainUnitText(), c.unit) << c.shortName;
        EXPECT_EQ(data->getShortName(), c.shortName);
    }
    EXPECT_EQ(createReducedEmodDataContainer()->getLongName(), "reduced Young's modulus");
}

TEST(DataDrawer2Axis, CurveToContainersAndTheLoadDepthDrawer)
{
    TQVLoadDepthTimeCurve empty;
    EXPECT_EQ(createLoadDataContainerFromCurve(empty)->getDataCount(), 0);
    EXPECT_EQ(createDepthDataContainerFromCurve(empty)->getDataCount(), 0);

    TQVLoadDepthTimeCurve curve;
    // The scale is given as powers of ten: load 3 with -3 is 0.003 N, and depth 200 with -9 is 0.2
    // micrometres.
    curve.setCurveValues({1, 2, 3}, {100, 200, 300}, {0, 1, 2}, -3, -9, 0); // mN, nm
    const IDataContainerPtr load = createLoadDataContainerFromCurve(curve);
    const IDataContainerPtr depth = createDepthDataContainerFromCurve(curve);
    ASSERT_EQ(load->getDataCount(), 3);
    ASSERT_EQ(depth->getDataCount(), 3);
    // Compared with a small tolerance, since scaling by powers of ten can round differently on the
    // two paths.
    EXPECT_NEAR(load->getValue(2), curve.getLoadValueInNewton(2), 1e-15);
    EXPECT_NEAR(depth->getValue(1), curve.getDepthValueInMicroMeter(1), 1e-12);

    const TDataDrawer2Axis drawer = createLoadDepthDataDrawer("indent 1");
    EXPECT_EQ(drawer.getLineDrawer()->getName(), "indent 1");
    EXPECT_EQ(drawer.getLineDrawer()->getBottomData()->getShortName(), "depth");
    EXPECT_EQ(drawer.getLineDrawer()->getLeftData()->getShortName(), "load");
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

// A legend whose answers are public fields, so a test can change them between two questions. It
// also keeps the caller it was given, which lets the test report a change as the component would.
struct TScriptedLegend : IGraphLegendComponent {
    bool drawLegend() const override { return draw; }
    bool drawBigLegend() const override { return big; }
    TQVLineGraphLegendPosition getLegendPosition() const override { return position; }
    void setCaller(IGraphLegendParent* aCaller) override { caller = aCaller; }
    bool draw = true;
    bool big = false;
    TQVLineGraphLegendPosition position = TQVLineGraphLegendPosition::LEGEND_LOWER_RIGHT;
    IGraphLegendParent* caller = nullptr;
};

TEST(DataDrawer2Axis, LegendParentAnswersWithTheComponentAndRunsTheUpdate)
{
    TScriptedLegend legend;
    int updates = 0;
    // The constructor registers the new object as the legend's caller; without that a change could
    // not reach the update procedure.
    TQVLineGraphParentLegend parent(legend, [&] { ++updates; });
    ASSERT_EQ(legend.caller, &parent);
    IQVLineGraphParent& graphParent = parent;
    EXPECT_TRUE(graphParent.drawLegend(3));
    EXPECT_FALSE(graphParent.showBigLegend());
    EXPECT_EQ(graphParent.getLegendPosition(0), TQVLineGraphLegendPosition::LEGEND_LOWER_RIGHT);
    // Changed after the parent was built: the answers below must follow, so the parent may not
    // keep earlier ones.
    legend.draw = false;
    legend.big = true;
    legend.position = TQVLineGraphLegendPosition::LEGEND_UPPER_RIGHT;
    legend.caller->legendChanged();
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(graphParent.drawLegend(0));
    EXPECT_TRUE(graphParent.showBigLegend());
    EXPECT_EQ(graphParent.getLegendPosition(0), TQVLineGraphLegendPosition::LEGEND_UPPER_RIGHT);
    graphParent.lineGraphMouseDown(0, 1, 2); // nothing happens
    graphParent.drawGraphOverlay();
    // An empty procedure is allowed. Calling an empty std::function throws, so legendChanged has
    // to test for it first.
    TQVLineGraphParentLegend quiet(legend, {});
    quiet.legendChanged(); // no procedure: nothing runs
    EXPECT_EQ(updates, 1);
}

} // namespace
} // namespace lamivex
