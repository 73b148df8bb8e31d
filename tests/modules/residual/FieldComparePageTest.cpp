/*
 * Checks the state that the field comparison page and the result graph hand to their views,
 * without opening a window. The comparison logic keeps visibility and enabled flags, one panel per
 * side with its own animation step, and result figures that it draws from a source of callbacks.
 * The graph logic holds groups of lines, takes its captions and deviation band from a data
 * handler, and keeps a check mark for each point.
 */
#include "modules/residual/FieldComparePage.h"
#include "modules/residual/ResultGraphLogic.h"

#include "data/fields/QVField.h"

#include <gtest/gtest.h>

using namespace lamivex;

namespace {

TEST(FieldCompare, BiaxialSelectAndFix)
{
    // The three flags passed to the call, then the state expected of the six stress boxes and the
    // edits.
    struct Case {
        bool select, fix, showOther;
        bool checked[6];
        bool enabled, othersVisible;
    };
    const Case cases[] = {
        {true, true, true, {true, true, false, false, false, false}, false, true},
        {true, false, false, {true, true, false, false, false, false}, true, false},
        // without aSelect the checks stay as they were
        {false, true, true, {false, false, true, false, false, true}, false, true},
    };
    for (const Case& c : cases) {
        TFieldCompareLogic page;
        // These two are checked beforehand so that selecting has something to clear: afterwards
        // only the first two boxes may be checked. In the last case, without selecting, exactly
        // these two remain.
        page.setStressChecked(csZ, true);
        page.setStressChecked(csYZ, true);
        page.selectAndFixBiaxialStress(c.select, c.fix, c.showOther);
        const TFieldCompareState& s = page.state();
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(s.stressBoxes[static_cast<std::size_t>(i)].checked, c.checked[i]) << i;
            EXPECT_EQ(s.stressBoxes[static_cast<std::size_t>(i)].enabled, c.enabled) << i;
            // Boxes before csZ are visible in each case; only csZ and those after it follow the
            // third flag.
            EXPECT_EQ(s.stressBoxes[static_cast<std::size_t>(i)].visible, i < csZ || c.othersVisible) << i;
        }
        EXPECT_EQ(s.zEdit.enabled, c.enabled);
        EXPECT_EQ(s.shearEdits.enabled, c.enabled);
        EXPECT_EQ(s.zEdit.visible, c.othersVisible);
        EXPECT_EQ(s.shearEdits.visible, c.othersVisible);
    }
}

TEST(FieldCompare, ModeSelectionAndFrames)
{
    TFieldCompareLogic page;
    page.setModeSelectionEnabled(false);
    EXPECT_FALSE(page.state().editModeButtonVisible);
    EXPECT_FALSE(page.state().resultViewButtonVisible);
    EXPECT_FALSE(page.state().closeButtonVisible);
    EXPECT_FALSE(page.state().rightFrameVisible);
    // true shows only the two mode buttons again
    page.setModeSelectionEnabled(true);
    EXPECT_TRUE(page.state().editModeButtonVisible);
    EXPECT_TRUE(page.state().resultViewButtonVisible);
    EXPECT_FALSE(page.state().closeButtonVisible);
    EXPECT_FALSE(page.state().rightFrameVisible);

    // The edit panel and the measurement panel exclude each other, so every switch must change
    // both flags.
    page.selectEditMode();
    EXPECT_TRUE(page.state().editPanelVisible);
    EXPECT_FALSE(page.state().measurementPanelVisible);
    page.showResultView();
    EXPECT_FALSE(page.state().editPanelVisible);
    EXPECT_TRUE(page.state().measurementPanelVisible);

    // the left frame changes only the left graph's step
    std::vector<bool> redrawn;
    page.redrawSide = [&](bool aLeft) { redrawn.push_back(aLeft); };
    // The right panel gets a step of its own first, so that a frame set on both sides would show
    // up as a changed 7.
    page.panel(false).setAnimationStep(7);
    page.setAnimationFrame(100 - 40, true);
    EXPECT_EQ(page.panel(true).getAnimationStep(), 60);
    EXPECT_EQ(page.panel(false).getAnimationStep(), 7);
    // Just one redraw, for the left side; setting the step directly on a panel does not ask for
    // one.
    EXPECT_EQ(redrawn, std::vector<bool>{true});
    EXPECT_EQ(page.panel(true).getInterval(), 1);
    EXPECT_FALSE(page.panel(true).isShowIndenter());
}

TEST(LateralResultPage, FiguresOfBothSidesFromTheirSteps)
{
    // displacement x: the step number plus the grid x index / 10; the
    // centre is negative on step 0 and stored as 0
    TQVField field;
    field.setXSettings(-1, 1, 3);
    field.setYSettings(-1, 1, 3);
    field.setZSettings(0, 1, 2);
    // Steps 0 to 3 make four in all, which is the count that animationSteps returns below. Grid
    // indices start at 1.
    ASSERT_EQ(field.initField(3), 0);
    for (int s = 0; s <= 3; ++s)
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                for (int z = 1; z <= 2; ++z)
                    field.setValue(x, y, z, s, kDisplacementXComponent, s + 0.1 * x - 0.7);
    TFieldCompareLogic page;
    std::vector<int> items;
    TFieldCompareLogic::TSideSource source;
    // The source hands out a pointer to the local field, not a copy.
    source.field = [&](bool) { return &field; };
    source.animationSteps = [](bool) { return 4; };
    // Recording the item shows which contact is asked for on each side, and the radius 1.5 + item
    // carries it into the result.
    source.contact = [&](bool, int aItem) {
        items.push_back(aItem);
        return std::array<double, 3>{1.5 + aItem, 0.1, 0.01};
    };
    source.measuredDispX = [] { return 0.25; };
    page.setSideSource(source);
    // The right step is set before the frame, because setting the frame is what fetches the
    // figures of both sides.
    page.panel(false).setAnimationStep(3);
    page.setAnimationFrame(0, true);
    // Contact items run against the animation steps: left step 0 gives 4 - 0 - 1 = 3, right step 3
    // gives 4 - 3 - 1 = 0.
    EXPECT_EQ(items, (std::vector<int>{3, 0})); // item = N - step - 1
    const TLfuResultDetailComponentLogic& left = page.details(true);
    // The centre has x index 2: 0 + 0.2 - 0.7 = -0.5, which becomes 0. The maximum and minimum
    // keep their sign: -0.4 at index 3 and -0.6 at index 1.
    EXPECT_EQ(left.getCenterXDisplacement(), 0);
    EXPECT_NEAR(left.getMaxXDisplacement(), -0.4, 1e-12);
    EXPECT_NEAR(left.getMinXDisplacement(), -0.6, 1e-12);
    EXPECT_EQ(left.getContactRadius(), 4.5);
    EXPECT_EQ(left.getMeasuredXDisplacement(), 0.25);
    // On step 3 the centre is 3 + 0.2 - 0.7 = 2.5, positive and so unchanged.
    EXPECT_NEAR(page.details(false).getCenterXDisplacement(), 2.5, 1e-12);
    EXPECT_EQ(page.details(false).getContactRadius(), 1.5);
}

TEST(ResultGraph, LabelsGroupsBandAndPointNames)
{
    TResultGraphLogic graph;
    TResultGraphLineGroup points{"yield strength", "z", {TResultGraphLine{}, TResultGraphLine{}}};
    // addLines returns the index of the new group, which setActiveLines, group and setLinePoints
    // take later.
    EXPECT_EQ(graph.addLines(points), 0);
    EXPECT_EQ(graph.addLines({"density", "yield strength", {TResultGraphLine{}}}), 1);
    EXPECT_FALSE(graph.band().has_value());
    graph.updateHandlerData(); // no handler: the form's captions stay
    EXPECT_EQ(graph.labels()[2], "max:");

    TResultDataHandler handler;
    handler.setData({2, 4, 6}, "GPa");
    // The average and deviation are calculated before the graph reads them for its captions and
    // band.
    handler.calcAverageAndStdDeviation();
    graph.setDataHandler(&handler, false);
    graph.updateHandlerData();
    EXPECT_EQ(graph.labels()[0], "min: " + handler.getMinValueForView());
    EXPECT_EQ(graph.labels()[1], "max: " + handler.getMaxValueForView());
    EXPECT_EQ(graph.labels()[2], "avg: " + handler.getAverageValueForView());
    EXPECT_EQ(graph.labels()[3], "dev: " + handler.getStandardDeviationForView());

    // Activating a group returns its two axis names and disables the other group.
    EXPECT_EQ(graph.setActiveLines(1), (std::pair<std::string, std::string>{"density", "yield strength"}));
    EXPECT_FALSE(graph.group(0).enabled);
    EXPECT_TRUE(graph.group(1).enabled);
    graph.setActiveLines(0);
    EXPECT_TRUE(graph.group(0).enabled);
    EXPECT_FALSE(graph.group(1).enabled);

    // around the constant average, then along the average curve
    auto band = graph.band();
    ASSERT_TRUE(band.has_value());
    EXPECT_FALSE(band->alongCurve);
    EXPECT_EQ(band->average, 4);
    // The deviation divides by the number of values, not by one less: (4 + 0 + 4) / 3 for 2, 4, 6
    // around 4.
    EXPECT_NEAR(band->deviation, std::sqrt(8.0 / 3.0), 1e-12);
    graph.setDataHandler(&handler, true);
    band = graph.band();
    // averageAt is checked as well, since calling an empty function object would throw.
    ASSERT_TRUE(band->alongCurve && band->averageAt);
    EXPECT_EQ(band->averageAt(1.7), 4);

    // unchecking hides the point of that identity; a later one hides its own
    graph.setLinePoints(0, 0, {{0, 2}, {1, 4}, {2, 6}, {3, 8}});
    graph.setPointNames({"a", "b", "c", "d"});
    graph.setPointChecked(2, false);
    graph.setPointChecked(3, false);
    // Checking point 2 again must bring back only that point and leave point 3 hidden.
    graph.setPointChecked(2, true);
    std::vector<bool> shown;
    for (const TResultGraphPoint& p : graph.group(0).lines[0].points)
        shown.push_back(p.shown);
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false}));
    // Hidden points stay in the list with their flag off, so the indices of the others do not
    // shift.
    EXPECT_EQ(graph.group(0).lines[0].points.size(), 4u);
    EXPECT_FALSE(graph.pointNames()[3].checked);
    graph.setPointChecked(9, false); // no such item

    EXPECT_EQ(TResultGraphLogic::exportPointSize(5, 2, 2), (std::pair<int, int>{10, 10}));
    // Each direction has its own scale: 5 * 1.5 = 7.5 is rounded to 8, and 5 * 3 gives 15.
    EXPECT_EQ(TResultGraphLogic::exportPointSize(5, 1.5, 3), (std::pair<int, int>{8, 15}));
}

} // namespace
