/*
 * Two parts are tested: the geometry that spreads the bars of a layer stack over rows and keeps
 * their labels apart, and the logic that creates, places, names and feeds the bars. The logic gets
 * its bars from a recording factory. Those bars write updates, texts and parent changes as lines
 * into one log shared by all, which shows the order across bars, and keep position, visibility and
 * name as plain fields. Bar 0 stands for the substrate, so n layers need n + 1 bars.
 */
#include "views/common/ColorBar.h"

#include "ViewsCommonTestSupport.h"
#include "views/common/ColorBarLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// Records every call of the logic as one line.
class RecordingBar : public IColorBarComponentFormular {
public:
    // The bar keeps a reference to the factory's log, so the factory must outlive it. The tests
    // declare the factory before the logic, which is then destroyed first.
    explicit RecordingBar(std::vector<std::string>& log, int index) : fLog(log), fIndex(index) {}
    void setGlobalMinMaxValuesAndUnit(const std::string& mn, const std::string& mx,
                                      const std::string& u) override
    {
        add("minMaxUnit " + mn + " " + mx + " " + u);
    }
    void setLogicClass(IColorBarComponentLogic* logic) override { fLogic = logic; }
    void setComponentParent(IColorBarParent* par) override
    {
        parent = par;
        add("parent");
    }
    // Kept as fields and not logged: the tests ask for the final place, not for how often it was
    // set.
    void setPosition(int l, int t, int w) override
    {
        left = l;
        top = t;
        width = w;
    }
    void setVisibility(bool value) override { visible = value; }
    void updateBar(IColorHandler*) override { add("updateBar"); }
    void showName(bool value) override { nameShown = value; }
    void setMaterialName(const std::string& value) override { name = value; }
    void drawZeroLineAndNumber(double position) override { add("zero " + permille(position)); }
    void drawLocalMin(double position, const std::string& text) override
    {
        add("min " + permille(position) + " " + text);
    }
    void drawLocalMax(double position, const std::string& text) override
    {
        add("max " + permille(position) + " " + text);
    }
    // A fixed row height, from which the logic tests derive their heights and tops: two rows are
    // 120, three are 180.
    int getBarHeight() const override { return 60; }

    IColorBarParent* parent = nullptr;
    IColorBarComponentLogic* fLogic = nullptr;
    // No test places a bar at -1, so a value of -1 means that setPosition was not called.
    int left = -1, top = -1, width = -1;
    bool visible = false;
    bool nameShown = false;
    // Starts with the substrate's name, so the name check on bar 0 holds without a call of
    // setMaterialName.
    std::string name = "substrate:";

private:
    // Adding 0.5 before the cut rounds to the nearest whole for positions from 0 up: 0.125 becomes
    // 125. Whole numbers keep floating point digits out of the compared text.
    static std::string permille(double p) { return std::to_string(static_cast<int>(p * 1000 + 0.5)); }
    void add(const std::string& s) { fLog.push_back(std::to_string(fIndex) + ": " + s); }
    std::vector<std::string>& fLog;
    int fIndex;
};

class RecordingFactory : public IColorBarFormFactory {
public:
    std::vector<std::string> log;
    // Plain pointers beside the shared ones handed out. They don't keep a bar alive, so they may
    // be used only while the logic still holds its bars.
    std::vector<RecordingBar*> bars;
    IColorBarComponentFormularPtr createColorBarComponentFormular() override
    {
        // The size is read before the new bar is added, so the first bar gets index 0 and the
        // index matches its place in bars.
        auto bar = std::make_shared<RecordingBar>(log, static_cast<int>(bars.size()));
        bars.push_back(bar.get());
        return bar;
    }
};

class Collector : public IDebugInfoCollector {
public:
    std::vector<std::string> texts;
    void add(const std::string& text) override { texts.push_back(text); }
};

// The rectangle of every layer for one layer count.
struct LayoutCase {
    int layers;
    // Chooses the design class. The two differ in the table at one layer: stacked in two rows, or
    // side by side in one.
    bool twoRowsFirst;
    int rows;
    std::vector<TBarRect> rects; // layer 0 .. layers
};

TEST(ColorBarLayout, RowsForZeroToFourCoatingLayers)
{
    // Component at (10, 100), 400 wide, rows of 60.
    const TBarRect fullRow0{10, 100, 410, 160}, fullRow1{10, 160, 410, 220};
    const TBarRect left0{10, 100, 210, 160}, right0{210, 100, 410, 160};
    const TBarRect left1{10, 160, 210, 220}, right1{210, 160, 410, 220};
    const TBarRect left2{10, 220, 210, 280}, right2{210, 220, 410, 280};
    // Layers fill the rows from the bottom, left before right, with the substrate first. An odd
    // number of bars leaves the top layer a full row: four layers are five bars, so two pairs and
    // one full row on top.
    const LayoutCase cases[] = {
        {0, true, 1, {fullRow0}},
        {1, true, 2, {fullRow1, fullRow0}},
        {1, false, 1, {left0, right0}},
        {2, true, 2, {left1, right1, fullRow0}},
        {3, true, 2, {left1, right1, left0, right0}},
        {4, true, 3, {left2, right2, left1, right1, fullRow0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.layers) + (c.twoRowsFirst ? " 2rows" : " base"));
        std::unique_ptr<TColorBarDesignControl> d =
            c.twoRowsFirst ? std::make_unique<TColorBarDesignControl2RowsFirst>(60)
                           : std::make_unique<TColorBarDesignControl>(60);
        d->setLayers(c.layers);
        d->setBoundaries(10, 100, 400);
        EXPECT_EQ(d->getRowCount(), c.rows);
        EXPECT_EQ(d->getHeightValue(), c.rows * 60);
        // The upper bound is included because layer 0 is the substrate and comes on top of the
        // counted layers.
        for (int layer = 0; layer <= c.layers; ++layer)
            EXPECT_EQ(d->getBarRect(layer), c.rects[static_cast<std::size_t>(layer)]) << "layer " << layer;
    }
}

TEST(ColorBarLayout, LabelsOfARowAreMovedApartOrHidden)
{
    struct Case {
        const char* name;
        TBarLabel min, max;
        int rowLeft, rowRight;
        bool minShown;
    };
    // Labels are given as left edge and width. In the middle case they cover 300 to 330 and 310 to
    // 340. The last row is 130 - 80 = 50 wide and cannot hold two labels of 30, so the minimum is
    // given up and the maximum stays.
    const Case cases[] = {
        {"apart already", {100, 30}, {200, 30}, 80, 900, true},
        {"overlapping in the middle", {300, 30}, {310, 30}, 80, 900, true},
        {"both at the right end", {860, 30}, {870, 30}, 80, 900, true},
        {"both at the left end", {80, 30}, {82, 30}, 80, 900, true},
        {"row too short for both", {80, 30}, {85, 30}, 80, 130, false},
    };
    for (const Case& c : cases) {
        TBarLabel mn = c.min, mx = c.max;
        separateMarkerLabels(mn, mx, c.rowLeft, c.rowRight);
        EXPECT_EQ(mn.visible, c.minShown) << c.name;
        EXPECT_FALSE(barLabelsOverlap(mn, mx)) << c.name;
        EXPECT_GE(mx.left, c.rowLeft) << c.name;
        // The limit is the row's end, or the label's own right edge where it already began further
        // out.
        EXPECT_LE(mx.right(), std::max(c.rowRight, c.max.right())) << c.name;
        if (mn.visible) {
            EXPECT_GE(mn.left, c.rowLeft) << c.name;
        }
    }
    // The value row: the unit between the extremes, hidden where it does not fit.
    TBarLabel mn{80, 40}, unit{150, 120}, mx{300, 40};
    fitValueRow(mn, unit, mx);
    EXPECT_TRUE(unit.visible && mx.visible);
    EXPECT_FALSE(barLabelsOverlap(mn, unit) || barLabelsOverlap(unit, mx));
    // Here the gap runs from 120 to 150, so a unit 120 wide has no room and goes; the maximum must
    // stay.
    TBarLabel mn2{80, 40}, unit2{100, 120}, mx2{150, 40};
    fitValueRow(mn2, unit2, mx2);
    EXPECT_FALSE(unit2.visible);
    EXPECT_TRUE(mx2.visible);
    // The maximum starts at 100, inside the minimum's 80 to 120, so the extremes themselves have
    // to be parted and not just the unit.
    TBarLabel mn3{80, 40}, unit3{100, 20}, mx3{100, 40};
    fitValueRow(mn3, unit3, mx3);
    EXPECT_FALSE(barLabelsOverlap(mn3, mx3));
    EXPECT_FALSE(barLabelsOverlap(mn3, unit3));
}

TEST(ColorBarLogic, BarListGrowsAndNeverShrinks)
{
    RecordingFactory factory;
    TColorBarComponentLogic logic(factory);
    // One bar exists before any layer is set. This must stop the test when it fails, because the
    // next lines index into the list.
    ASSERT_EQ(factory.bars.size(), 1u);
    EXPECT_EQ(factory.bars[0]->fLogic, &logic);
    EXPECT_FALSE(factory.bars[0]->nameShown);
    EXPECT_EQ(logic.getBarHeightValue(), 60);

    logic.setUsedLayers(5);
    ASSERT_EQ(factory.bars.size(), 6u);
    EXPECT_EQ(factory.bars[0]->name, "substrate:");
    EXPECT_EQ(factory.bars[1]->name, "layer 1:");
    EXPECT_EQ(factory.bars[5]->name, "layer 5:");
    EXPECT_TRUE(factory.bars[0]->nameShown);
    // Six bars fill three rows of 60.
    EXPECT_EQ(logic.getBarHeightValue(), 180);

    logic.setUsedLayers(3);
    // Bars 4 and 5 are hidden but kept, so a later higher layer count can use them again.
    ASSERT_EQ(factory.bars.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(factory.bars[static_cast<std::size_t>(i)]->visible, i <= 3) << i;
    logic.setVisibility(false);
    for (auto* bar : factory.bars)
        EXPECT_FALSE(bar->visible);
    // Setting the layers shows the used bars again even after setVisibility(false), and a
    // substrate alone carries no name.
    logic.setUsedLayers(0);
    EXPECT_FALSE(factory.bars[0]->nameShown);
    EXPECT_TRUE(factory.bars[0]->visible);
}

TEST(ColorBarLogic, PlacedBarsFollowTheLayerCount)
{
    RecordingFactory factory;
    TColorBarComponentLogic logic(factory);
    IColorBarParent parent;
    // Placed while only the substrate bar exists, so the bars added later must get parent and
    // place from what the logic remembers.
    logic.setPositionAndParent(10, 100, 400, &parent);
    EXPECT_EQ(factory.bars[0]->parent, &parent);
    EXPECT_EQ(factory.bars[0]->width, 400);
    logic.setUsedLayers(2);
    // New bars go onto the parent; the substrate moves to the lower left half.
    EXPECT_EQ(factory.bars[2]->parent, &parent);
    EXPECT_EQ(factory.bars[0]->top, 160);
    EXPECT_EQ(factory.bars[0]->width, 200);
    EXPECT_EQ(factory.bars[1]->left, 210);
    EXPECT_EQ(factory.bars[2]->top, 100);
    EXPECT_EQ(factory.bars[2]->width, 400);
    // Placements are relative to the component's corner at (10, 100): the substrate's top 160
    // becomes 60 and layer 1's left 210 becomes 200.
    const auto placements = logic.getBarPlacements();
    ASSERT_EQ(placements.size(), 3u);
    EXPECT_EQ(placements[0].x, 0);
    EXPECT_EQ(placements[0].y, 60);
    EXPECT_EQ(placements[1].x, 200);
    EXPECT_EQ(placements[2].y, 0);
}

TEST(ColorBarLogic, UpdateFeedsEveryShownBarFromItsHandler)
{
    RecordingFactory factory;
    TColorBarComponentLogic logic(factory);
    auto withZero = std::make_shared<TColorHandler>();
    withZero->setGlobalMinMaxValues(-2, 6);
    withZero->setUnitSign("GPa");
    withZero->setUseLocalValues(true);
    withZero->setLocalMinMaxValues(-1, 4);
    auto onlyMax = std::make_shared<TColorHandler>();
    onlyMax->setGlobalMinMaxValues(0, 8);
    onlyMax->setUseLocalValues(true);
    onlyMax->setShowOnlyLocalMax(true);
    onlyMax->setLocalMinMaxValues(1, 6);
    auto plain = std::make_shared<TColorHandler>();
    plain->setGlobalMinMaxValues(1, 2);
    logic.setColorHandler(0, withZero);
    logic.setColorHandler(1, plain);
    logic.setColorHandler(1, onlyMax); // replaces
    // With one layer used, only handlers 0 and 1 have a bar. This third one must leave no line in
    // the log.
    logic.setColorHandler(2, plain);
    logic.setUsedLayers(1);
    // Drops what creating the bars may have logged, so the comparison covers the update alone.
    factory.log.clear();
    Collector debug;
    logic.updateColorBars(&debug);
    // Bar 0 spans -2 to 6, a width of 8: zero lies at 2/8 = 250, -1 at 1/8 = 125 and 4 at 6/8 =
    // 750. Bar 1 begins at 0, so it has no zero line, and it shows only its maximum, 6/8 = 750.
    // Each bar is updated before its texts are set.
    const std::vector<std::string> expected = {
        "0: updateBar",
        test::withSeparator("0: minMaxUnit -2.00 6.00 GPa"),
        "0: zero 250",
        test::withSeparator("0: min 125 -1.00"),
        test::withSeparator("0: max 750 4.00"),
        "1: updateBar",
        test::withSeparator("1: minMaxUnit 0.00 8.00 "),
        test::withSeparator("1: max 750 6.00"),
    };
    EXPECT_EQ(factory.log, expected);
    EXPECT_EQ(debug.texts.front(), "color formulars: 2");
    EXPECT_EQ(debug.texts[1], "set color to formular");
    EXPECT_EQ(debug.texts[3], "handler ready");
    EXPECT_EQ(debug.texts.back(), "update bar 5");
    // Nil debug collector: same calls, no texts.
    factory.log.clear();
    logic.updateColorBars(nullptr);
    EXPECT_EQ(factory.log.size(), expected.size());
}

TEST(ColorBarLogic, TooFewHandlersIsAnErrorNotACrash)
{
    RecordingFactory factory;
    TColorBarComponentLogic logic(factory);
    logic.setColorHandler(0, std::make_shared<TColorHandler>());
    // Two layers need three handlers but only the substrate's is set, so the update has to throw
    // when it reaches a bar without one.
    logic.setUsedLayers(2);
    EXPECT_THROW(logic.updateColorBars(nullptr), std::out_of_range);
}

} // namespace
} // namespace lamivex
