// The default line styles, the user-defined colour scale and the contour
// set-up without widgets.

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/common/ColorSchemes.h"
#include "views/common/ContourBands.h"
#include "views/graphs/ContourPlotSetup.h"
#include "views/graphs/LineDrawer.h"
#include "views/graphs/LineGraphStyleSettings.h"
#include "views/graphs/UserDefinedColorLogic.h"

#include "RecordingGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// Collects the number of each error message sent on the bus while the object lives, so a test
// creates it before the call it watches. The handler writes through this. The subscription is
// declared after the list, so it is made last and ends first, and no message can reach a list that
// is already destroyed.
class RecordErrors {
public:
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>(
              [this](TErrorNumberMsg& m) { numbers.push_back(m.fNumber); }))
    {
    }
    std::vector<int> numbers;

private:
    ScopedSubscription fSub;
};

// Compares field by field. A field added to the style has to be added here too, or the tests below
// will not notice when it is lost.
bool sameStyle(const TLineGraphStyle& a, const TLineGraphStyle& b)
{
    return a.pointColorIndex == b.pointColorIndex && a.lineColorIndex == b.lineColorIndex &&
           a.pointKind == b.pointKind && a.pointStyle == b.pointStyle && a.lineWidth == b.lineWidth &&
           a.pointWidth == b.pointWidth;
}

// ---- line styles ----

TEST(LineGraphStyleSettings, DefaultsAndRangesOfAFile)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("pointgraphstyle");
    ini->writeIntegerValue("pointkind", 2);
    ini->writeIntegerValue("linecolor", 13); // outside the colour table
    TLineGraphStyleSettingsLogic logic;
    logic.loadfromini(*ini);
    const TLineGraphStyle d = defaultGraphStyle();
    EXPECT_EQ(d.lineWidth, 1);
    EXPECT_EQ(d.lineColorIndex, 0);
    EXPECT_EQ(d.pointWidth, 5);
    EXPECT_EQ(d.pointColorIndex, 1);
    EXPECT_EQ(d.pointKind, 4);
    EXPECT_EQ(d.pointStyle, 6);
    // The file has no line section, so the line style consists of defaults throughout.
    EXPECT_TRUE(sameStyle(logic.lineStyle(), d));
    // Each key is judged by itself: the point kind 2 is taken, while the line colour 13 falls back
    // to its default 0 without spoiling the rest of the section.
    TLineGraphStyle point = d;
    point.pointKind = 2;
    EXPECT_TRUE(sameStyle(logic.pointStyle(), point));
}

TEST(LineGraphStyleSettings, SaveRewritesBothSectionsThenSendsLineAndPointToTheirOwnSubscribers)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("linegraphstyle");
    // A key the save does not know. It has to be gone afterwards, which shows that the section is
    // cleared and not just overwritten.
    ini->writeIntegerValue("stale", 7);
    TLineGraphStyleSettingsLogic logic;
    TLineGraphStyle line = defaultGraphStyle();
    line.lineWidth = 3;
    line.lineColorIndex = 5;
    TLineGraphStyle point = defaultGraphStyle();
    point.pointKind = 6;
    // These callbacks take the place of the dialog's editors: the logic asks them for the current
    // styles when it saves.
    logic.readLineEditor = [&] { return line; };
    logic.readPointEditor = [&] { return point; };

    std::vector<std::string> order;
    test::RecordingGraph graph;
    TLineGraphDrawer lineDrawer, pointDrawer;
    lineDrawer.setGraph(&graph);
    pointDrawer.setGraph(&graph);
    // Each drawer listens to one kind of message, so a style sent under the wrong kind would show
    // up in the comparisons further down.
    lineDrawer.subscribeLineStyle();
    pointDrawer.subscribePointStyle();
    // The handler looks into the file while the save is still running. Before the save there is no
    // "linewidth" key, so finding one proves that writing comes before sending. A subscriber may
    // therefore rely on the stored values.
    ScopedSubscription seenLine(messageBus().subscribe<TGraphLineStyleMsg>([&](TGraphLineStyleMsg&) {
        order.push_back(ini->valueExists("linewidth") ? "line after save" : "line before save");
    }));
    ScopedSubscription seenPoint(
        messageBus().subscribe<TGraphPointStyleMsg>([&](TGraphPointStyleMsg&) { order.push_back("point"); }));

    logic.save2ini(*ini);
    ini->setActiveSection("linegraphstyle");
    EXPECT_FALSE(ini->valueExists("stale"));
    // The keys are compared as a list, so their order in the file counts as well.
    EXPECT_EQ(ini->getSectionKeys(),
              (TextList{"linewidth", "linecolor", "pointwidth", "pointcolor", "pointkind", "pointstyle"}));
    EXPECT_EQ(ini->readIntegerValue("linecolor", -1), 5);
    ini->setActiveSection("pointgraphstyle");
    EXPECT_EQ(ini->readIntegerValue("pointkind", -1), 6);
    EXPECT_EQ(order, (std::vector<std::string>{"line after save", "point"}));
    EXPECT_TRUE(sameStyle(lineDrawer.getStyle(), line));
    EXPECT_TRUE(sameStyle(pointDrawer.getStyle(), point));

    // A second, untouched object reads the file, so the values cannot come from the memory of the
    // one that saved.
    TLineGraphStyleSettingsLogic reread;
    reread.loadfromini(*ini);
    EXPECT_TRUE(sameStyle(reread.lineStyle(), line));
    EXPECT_TRUE(sameStyle(reread.pointStyle(), point));
}

TEST(LineGraphStyleSettings, PreviewRestylesOnlyThePreviewWhileApplyReachesEverySubscriber)
{
    test::RecordingGraph previewGraph, otherGraph;
    TLineGraphDrawer previewLine, previewPoint, other;
    for (auto* d : {&previewLine, &previewPoint})
        d->setGraph(&previewGraph);
    for (auto* d : {&previewLine, &previewPoint}) {
        // The containers start with units but no values. The points checked below are put in by
        // setPreviewDrawers.
        d->setLeftData(std::make_shared<TQVDataContainer>(createStressesDataUnit()));
        d->setBottomData(std::make_shared<TQVDataContainer>(createXPositionDataUnit()));
    }
    // A subscriber outside the preview, on a graph of its own. It tells a preview, which must not
    // reach it, from an apply, which must.
    other.setGraph(&otherGraph);
    other.subscribeLineStyle();
    TLineGraphStyleSettingsLogic logic;
    logic.setPreviewDrawers(&previewLine, &previewPoint, 42);
    // An 11-point line with its fifth point highlighted, the same for a seed.
    const auto& pts = previewGraph.lines.at(static_cast<std::size_t>(previewLine.getLineIndex())).points;
    // The point drawer shares the graph with the line drawer but has a line of its own, holding
    // the one highlighted point.
    const auto& hi = previewGraph.lines.at(static_cast<std::size_t>(previewPoint.getLineIndex())).points;
    ASSERT_EQ(pts.size(), 11u);
    ASSERT_EQ(hi.size(), 1u);
    EXPECT_EQ(hi[0], pts[4]);
    for (const auto& [x, y] : pts) {
        EXPECT_GE(y, 0.0);
        EXPECT_LT(y, 1.0);
    }

    const int otherWidth = other.getStyle().lineWidth;
    TLineGraphStyle chosen = defaultGraphStyle();
    chosen.lineWidth = 4;
    logic.readLineEditor = [&] { return chosen; };
    logic.previewStyles();
    EXPECT_EQ(previewLine.getStyle().lineWidth, 4);
    EXPECT_EQ(other.getStyle().lineWidth, otherWidth);
    // The callback captured the style by reference, so this new width is what the next read
    // returns.
    chosen.lineWidth = 7;
    logic.applyStyles();
    // Applying restyles the preview as well, although its two drawers never subscribed here.
    EXPECT_EQ(previewLine.getStyle().lineWidth, 7);
    EXPECT_EQ(other.getStyle().lineWidth, 7);
}

// ---- user-defined colours ----

struct UserColorFixture : ::testing::Test {
    // Each test gets a fresh page. The callbacks replace the surrounding program: start-up counts
    // as finished, and requests to redraw the 2D graph are merely counted.
    TUserDefinedColorLogic logic;
    int notified2D = 0;
    UserColorFixture()
    {
        logic.startUpFinished = [] { return true; };
        logic.notify2D = [this] { ++notified2D; };
    }
};

TEST_F(UserColorFixture, DefaultsUnknownSchemeAndRoundTrip)
{
    auto ini = createMemoryIniFile();
    logic.loadfromini(*ini);
    EXPECT_EQ(logic.getColorString(), "color1");
    EXPECT_EQ(logic.formulas(), std::vector<std::string>{"z"});
    EXPECT_EQ(notified2D, 0); // not during a load

    ini->setActiveSection("userdefinedcolor");
    ini->writeStringValue("udc_colorstring", "purple");
    // Three formulas are announced but two are given, so the third has to come from the read
    // default.
    ini->writeIntegerValue("udc_formula_count", 3);
    // The index counts from 0 while the keys count from 1: index 1 selects udc_formula_2, that is
    // "z^2".
    ini->writeIntegerValue("udc_formula_index", 1);
    ini->writeStringValue("udc_formula_1", "z");
    ini->writeStringValue("udc_formula_2", "z^2");
    logic.loadfromini(*ini);
    // "purple" is no known scheme, so the page falls back to "color1" and does not keep the text.
    EXPECT_EQ(logic.getColorString(), "color1");
    EXPECT_EQ(logic.formulas().size(), 3u);
    EXPECT_EQ(logic.formulas()[2], "z"); // the read default
    EXPECT_EQ(logic.selectedIndex(), 1);

    logic.setScheme("rainbow");
    auto out = createMemoryIniFile();
    logic.save2ini(*out);
    // The reader has none of the fixture's callbacks set, so loading has to work without them.
    TUserDefinedColorLogic reread;
    reread.loadfromini(*out);
    EXPECT_EQ(reread.getColorString(), "rainbow");
    EXPECT_EQ(reread.formulas(), logic.formulas());
    EXPECT_EQ(reread.selectedIndex(), 1);
}

TEST_F(UserColorFixture, CountsOutOfRangeAreClamped)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("userdefinedcolor");
    // The count is cut to kMaxFormulas before the list is built. Otherwise a damaged number in the
    // file would ask for two billion entries.
    ini->writeIntegerValue("udc_formula_count", 2000000000);
    ini->writeIntegerValue("udc_formula_index", -5);
    logic.loadfromini(*ini);
    EXPECT_EQ(logic.formulas().size(), static_cast<std::size_t>(TUserDefinedColorLogic::kMaxFormulas));
    EXPECT_EQ(logic.selectedIndex(), 0);
    ini->writeIntegerValue("udc_formula_count", 2);
    // An index past the end becomes the last entry: 9 with two formulas gives 1. The negative one
    // above became 0.
    ini->writeIntegerValue("udc_formula_index", 9);
    logic.loadfromini(*ini);
    EXPECT_EQ(logic.selectedIndex(), 1);
}

// The load reads the formulas in one pass; it takes what a look-up per key
// takes, for every spelling, repeat and number.
TEST_F(UserColorFixture, OnePassLoadTakesWhatTheLookUpsTake)
{
    auto ini = createMemoryIniFile();
    // Formula 2 appears twice and the first line wins whatever its case, giving "z*2". "03" and
    // "3x" are not the key of formula 3, blanks around key and value are dropped, and formula 5
    // stands in another section and must not be taken.
    ini->setData({"[userdefinedcolor]", "udc_formula_count=6", "udc_formula_index=0", "udc_formula_1=z",
                  "UDC_Formula_2=z*2", "udc_formula_2=z*3", "udc_formula_03=z*4", "udc_formula_3x=z*5",
                  " udc_formula_4 = z*6 ", "udc_formula_0=z*7", "udc_formula_7=z*8", "udc_formula_=z*9",
                  "udc_formula_6", "udc_formula_10000=z*10", "[other]", "udc_formula_5=z*11"});
    logic.loadfromini(*ini);
    // The look-ups below work on the active section, so it is set here and not left to whatever
    // the load leaves behind.
    ini->setActiveSection("userdefinedcolor");
    ASSERT_EQ(logic.formulas().size(), 6u);
    // The selected first one is shown, so it is kept in its parsed form.
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(logic.formulas()[static_cast<std::size_t>(i - 1)],
                  ini->readStringValue("udc_formula_" + std::to_string(i), "z"))
            << i;
    EXPECT_EQ(logic.formulas()[1], "z*2");
    EXPECT_EQ(logic.formulas()[3], "z*6");
}

TEST_F(UserColorFixture, TypedDuplicateIsSelectedNotAdded)
{
    // A new page already holds "z", so the typed formula becomes the second entry.
    ASSERT_TRUE(logic.show("z*z", true));
    const auto list = logic.formulas();
    ASSERT_EQ(list.size(), 2u);
    ASSERT_TRUE(logic.show("z", true));
    EXPECT_EQ(logic.formulas(), list);
    EXPECT_EQ(logic.selectedIndex(), 0);
    // Both calls notify, also the second one, which changed the selection but not the list.
    EXPECT_EQ(notified2D, 2);
}

TEST_F(UserColorFixture, CurveRowsConstantZeroAndRamp)
{
    ASSERT_TRUE(logic.show("z", true));
    // Width 100 gives 101 rows, one for each x from 0 to 100. Height 51 means rows 0 to 50 counted
    // from the top, so z starts at the bottom row 50 and ends at row 0.
    auto ramp = logic.curveRows(100, 51);
    ASSERT_TRUE(ramp);
    EXPECT_EQ(ramp->size(), 101u);
    EXPECT_EQ(ramp->front(), 50);
    EXPECT_EQ(ramp->back(), 0);

    ASSERT_TRUE(logic.show("3", true));
    auto constant = logic.curveRows(100, 51);
    ASSERT_TRUE(constant);
    // A constant has no range to scale by, so it is drawn at half height whatever its value: 50 /
    // 2 = 25.
    EXPECT_EQ(constant->front(), 25);
    EXPECT_EQ(constant->back(), 25);

    ASSERT_TRUE(logic.show("0", true));
    // A curve that is zero throughout yields no rows at all, so a caller has to test the result
    // before using it.
    EXPECT_FALSE(logic.curveRows(100, 51));
}

TEST_F(UserColorFixture, AFormulaThatDoesNotParseIsReportedAndThePreviousCurveStays)
{
    ASSERT_TRUE(logic.show("z^2", true));
    const auto before = logic.curveRows(50, 40);
    // Created after the valid formula, so it records just what the broken one causes.
    RecordErrors errors;
    EXPECT_FALSE(logic.show("z+*(", true));
    EXPECT_EQ(errors.numbers, std::vector<int>{500});
    // The failed formula leaves the old curve in place, so there is still something to draw.
    EXPECT_EQ(logic.curveRows(50, 40), before);

    // Also from a project: the load ends normally.
    auto ini = createMemoryIniFile();
    ini->setActiveSection("userdefinedcolor");
    ini->writeIntegerValue("udc_formula_count", 1);
    ini->writeStringValue("udc_formula_1", "((");
    EXPECT_NO_THROW(logic.loadfromini(*ini));
    // The broken formula in the file adds a second message to the first. It is reported like a
    // typed one and does not stop the load.
    EXPECT_EQ(errors.numbers, (std::vector<int>{500, 500}));
    EXPECT_EQ(logic.curveRows(50, 40), before);
}

// Every page starts with the curve of z, and one page's formula leaves
// another's curve as it was.
TEST_F(UserColorFixture, PagesStartWithTheCurveOfZ)
{
    TUserDefinedColorLogic other;
    // Nothing was shown on this page yet, but it must have a curve already. It serves as the
    // reference for the checks below.
    const auto first = other.curveRows(100, 51);
    ASSERT_TRUE(first);
    ASSERT_TRUE(logic.show("z^2", true));
    // Would fail if pages shared one curve and a formula shown on one page replaced it for the
    // others.
    EXPECT_EQ(other.curveRows(100, 51), first);
    EXPECT_EQ(TUserDefinedColorLogic().curveRows(100, 51), first);
    ASSERT_TRUE(logic.show("z", true));
    EXPECT_EQ(logic.curveRows(100, 51), first);
}

TEST_F(UserColorFixture, UserColourIsBlack)
{
    for (double v : {0.0, 0.5, 1.0})
        EXPECT_EQ(logic.getUserDefinedColor(v), 0u);
    // The scheme "user" goes through the page passed as the last argument and must give the same
    // black as the direct call.
    EXPECT_EQ(getColorForScheme(0.5f, "user", &logic), 0u);
}

// ---- contours ----

TEST(ContourPlotSetup, DefaultBordersRoundHalvesToEven)
{
    // Border k of n lies at 100 * k / n percent, rounded. With n = 8 the halves show the rule:
    // 12.5 becomes 12 and 37.5 becomes 38, where plain rounding up would give 13 first. A plot
    // with n bands has n - 1 borders.
    TContourPlotSetupLogic logic;
    EXPECT_EQ(logic.infoFor(5).usedBorders(), (std::vector<int>{20, 40, 60, 80}));
    EXPECT_EQ(logic.infoFor(7).usedBorders(), (std::vector<int>{14, 29, 43, 57, 71, 86}));
    EXPECT_EQ(logic.infoFor(8).usedBorders(), (std::vector<int>{12, 25, 38, 50, 62, 75, 88}));
    EXPECT_EQ(logic.infoFor(30).usedBorders().size(), 29u);
    EXPECT_EQ(TDefaultContourPlotSettings(8).borders(), logic.infoFor(8).usedBorders());
}

TEST(ContourPlotSetup, ColourValueAndBandColourOnABorder)
{
    TContourPlotSetupLogic logic;
    // The result is band / count, with bands numbered from 0. With five bands, 0.3 lies between 20
    // and 40 percent, so in band 1, giving 1 / 5 = 0.2.
    EXPECT_FLOAT_EQ(logic.getColorvalueForValue(0.1f), 0.0f);
    EXPECT_FLOAT_EQ(logic.getColorvalueForValue(0.3f), 0.2f);
    EXPECT_FLOAT_EQ(logic.getColorvalueForValue(1.0f), 0.8f);
    // 0.2f lies slightly above 20 %.
    EXPECT_FLOAT_EQ(logic.getColorvalueForValue(0.2f), 0.2f);

    logic.setScheme("rainbow");
    logic.setCount(10);
    // 0.5 is exact in a float and lies right on border 50. Here a border belongs to the band below
    // it: band 4 of 10, so 0.4.
    EXPECT_FLOAT_EQ(logic.getColorvalueForValue(0.5f), 0.4f);
    const TContourPlotInfo& info = logic.getInfo();
    // The band colour treats a border the other way: 0.5 belongs to the band above and gets the
    // colour of 0.5, not 0.4. Keep the two rules apart when changing either function.
    EXPECT_EQ(info.getContourColor(0.5), getColorForScheme(0.5f, "rainbow", nullptr));
    EXPECT_EQ(info.getContourColor(0.0), getColorForScheme(0.0f, "rainbow", nullptr));
    // The top value has no band above it, so it stays in the last one, band 9 of 10, with the
    // colour of 0.9.
    EXPECT_EQ(info.getContourColor(1.0), getColorForScheme(0.9f, "rainbow", nullptr));
}

TEST(ContourPlotSetup, BorderOfHundredNeverReadsBorderZero)
{
    const std::vector<int> borders{100, 100, 100, 100};
    // A value of 1.0 meets a border at 100, and the first such border decides. Here that is border
    // 1, so the band is 0. In the next call it is border 4, so the band is 3.
    EXPECT_EQ(contourBandOfValue(borders, 5, 1.0), 0);
    EXPECT_EQ(contourBandOfValue({20, 40, 60, 100}, 5, 1.0), 3);
}

TEST(ContourPlotSetup, DraggingKeepsOnePercentFromNeighboursAndEnds)
{
    TContourPlotSetupLogic logic;
    int redraws = 0;
    logic.onRedraw = [&] { ++redraws; };
    // The marker scale has three pixel rows per percent and runs upwards: 0 percent is row 315 and
    // 100 percent is row 15.
    auto rowOf = [](int p) { return 315 - 3 * p; };

    logic.mouseDown(84, rowOf(40)); // left of the markers
    EXPECT_EQ(logic.draggedBorder(), 0);
    // A marker is caught up to four rows away: 40 percent is row 195, so row 200 misses and row
    // 199 hits. Borders count from 1, and 0 means that none is held.
    logic.mouseDown(90, rowOf(40) + 5); // 5 rows away
    EXPECT_EQ(logic.draggedBorder(), 0);
    logic.mouseDown(90, rowOf(40) + 4);
    ASSERT_EQ(logic.draggedBorder(), 2);
    // Border 2 sits between 20 and 60, so it can go from 21 to 59. A move onto a neighbour is
    // refused and reported as false.
    EXPECT_TRUE(logic.moveBorder(rowOf(59), false));
    EXPECT_EQ(logic.getInfo().getBorderValue(2), 59);
    EXPECT_FALSE(logic.moveBorder(rowOf(60), false));
    EXPECT_TRUE(logic.moveBorder(rowOf(21), false));
    EXPECT_FALSE(logic.moveBorder(rowOf(20), false));
    EXPECT_EQ(logic.getInfo().getBorderValue(2), 21);

    logic.mouseDown(90, rowOf(80));
    ASSERT_EQ(logic.draggedBorder(), 4);
    // The outer borders have the ends of the scale as neighbours and stop at 99 and 1, so no band
    // can shrink to nothing.
    EXPECT_TRUE(logic.moveBorder(rowOf(99), false));
    EXPECT_FALSE(logic.moveBorder(rowOf(100), false));
    logic.mouseDown(90, rowOf(20));
    ASSERT_EQ(logic.draggedBorder(), 1);
    EXPECT_TRUE(logic.moveBorder(rowOf(1), false));
    EXPECT_FALSE(logic.moveBorder(rowOf(0), false));
    logic.mouseUp(rowOf(1));
    EXPECT_EQ(logic.getInfo().usedBorders(), (std::vector<int>{1, 21, 60, 99}));
    EXPECT_GT(redraws, 0);
}

TEST(ContourPlotSetup, RoundTripOfAllCountsAndLiveNotification)
{
    TContourPlotSetupLogic logic;
    int notified = 0;
    logic.notifyGraph = [&] { ++notified; };
    logic.setScheme("color2");
    for (int n = 5; n <= 30; ++n) {
        logic.setCount(n);
        // Takes border 1 of each count and drops it just below border 2, so each list differs from
        // its defaults. The extra row puts the drop between two percent steps, so the position has
        // to be turned into a whole number.
        logic.mouseDown(90, 315 - 3 * logic.getInfo().getBorderValue(1));
        logic.mouseUp(315 - 3 * (logic.getInfo().getBorderValue(2) - 1) + 1);
    }
    EXPECT_EQ(notified, 0); // not live
    logic.setCount(7);
    logic.setLive(true);
    // Switching to live notifies at once, so the graph catches up with the changes made before.
    EXPECT_EQ(notified, 1);

    auto ini = createMemoryIniFile();
    logic.save2ini(*ini);
    ini->setActiveSection("contourplot");
    EXPECT_EQ(ini->readIntegerValue("count", 0), 7);
    // Expected layout: for each count its scheme, then its borders, and the chosen count as the
    // last key of the section.
    TextList keys;
    for (int n = 5; n <= 30; ++n) {
        keys.push_back("cntr_" + std::to_string(n) + "_colorString");
        for (int k = 1; k < n; ++k)
            keys.push_back("cntr_" + std::to_string(n) + "_" + std::to_string(k));
    }
    keys.push_back("count");
    EXPECT_EQ(ini->getSectionKeys(), keys);
    EXPECT_EQ(ini->readIntegerValue("cntr_30_29", 0), logic.infoFor(30).getBorderValue(29));
    TContourPlotSetupLogic reread;
    reread.loadfromini(*ini);
    EXPECT_EQ(reread.getCount(), 7);
    EXPECT_EQ(reread.getColorString(), "color2");
    for (int n = 5; n <= 30; ++n) {
        EXPECT_TRUE(reread.infoFor(n).isEqual(logic.infoFor(n))) << n;
        // Guards the check above: if the drags had changed nothing, a load that ignored the file
        // would pass too.
        EXPECT_FALSE(reread.infoFor(n).isEqual(TContourPlotSetupLogic().infoFor(n))) << n;
    }
}

// A page's later saves rewrite only what changed since its last one; the
// file gets what the first save of a page in that state writes.
TEST(ContourPlotSetup, LaterSavesWriteWhatAFirstSaveWrites)
{
    // The target already has a section under another spelling, with a foreign key and an old
    // border, and it has neighbours on both sides.
    const TextList before = {"[other]", "a=1", "[ContourPlot]", "junk=1", "cntr_5_1=3", "[last]", "b=2"};
    const auto savedInto = [&before](TContourPlotSetupLogic& aPage) {
        auto out = createMemoryIniFile();
        out->setData(before);
        aPage.save2ini(*out);
        return out->getData();
    };
    // Drags border 1 of the given count to a pixel row and leaves that count selected.
    const auto drag = [](TContourPlotSetupLogic& aPage, int aCount, int aRow) {
        aPage.setCount(aCount);
        aPage.mouseDown(90, 315 - 3 * aPage.getInfo().getBorderValue(1));
        aPage.mouseUp(aRow);
    };
    // Each step changes a page further: texts get longer and shorter,
    // borders move, a scheme text needs the writer's trimming.
    const std::vector<std::function<void(TContourPlotSetupLogic&)>> steps = {
        [](TContourPlotSetupLogic&) {},
        [&drag](TContourPlotSetupLogic& p) {
            p.setScheme("rainbow");
            drag(p, 12, 290);
            // Set directly on the info of count 12, going round setScheme, to get a text with
            // outer blanks and a line break into the writer.
            p.getInfo().colorString = " user\nmade ";
        },
        [&drag](TContourPlotSetupLogic& p) {
            p.setScheme("gray");
            drag(p, 30, 310);
            drag(p, 9, 280);
        },
    };
    TContourPlotSetupLogic page;
    for (std::size_t last = 0; last < steps.size(); ++last) {
        steps[last](page);
        // The fresh page goes through the same steps but saves once, while the other page has
        // saved after each step. Equal files mean that nothing kept from an earlier save is out of
        // date.
        TContourPlotSetupLogic fresh;
        for (std::size_t i = 0; i <= last; ++i)
            steps[i](fresh);
        const TextList written = savedInto(page);
        EXPECT_EQ(written, savedInto(fresh)) << last;
        // Only 457 lines follow the header. Its 456 keys leave no room for the two lines of
        // [last], so the rewritten section has moved to the end of the file.
        EXPECT_EQ(written[written.size() - 458], "[contourplot]") << last;
    }
    auto ini = createMemoryIniFile();
    // The target is empty now. The page must still write the whole section, not just what changed
    // since its last save.
    page.save2ini(*ini);
    ini->setActiveSection("contourplot");
    EXPECT_EQ(ini->readIntegerValue("count", 0), 9);
    EXPECT_EQ(ini->readStringValue("cntr_12_colorString", ""), "gray");
    EXPECT_EQ(ini->getSectionNames(), TextList{"contourplot"});
}

TEST(ContourPlotSetup, KeysAreFoundInAnyCaseAndOnlyUnderTheirOwnCount)
{
    auto ini = createMemoryIniFile();
    // Keys match in any case, but numbers must be spelt without leading zeros, so "07" and "02"
    // are ignored. Count 300 must not be taken for 30. Border 200 damages the list of count 12,
    // which causes the single message. An "x" just leaves the default of its border.
    ini->setData({"[ContourPlot]", "CNTR_7_1=10", "cntr_07_2=20", "cntr_7_02=21", "cntr_9_COLORSTRING=gray",
                  "cntr_12_3=200", "cntr_30_29=98", "Cntr_30_colorString=rainbow", "cntr_5=1", "cntr_300_1=2",
                  "cntr_6_4=x", "count=8", "[other]", "cntr_8_1=3"});
    RecordErrors errors;
    TContourPlotSetupLogic logic;
    logic.loadfromini(*ini);
    EXPECT_EQ(errors.numbers, std::vector<int>{1704});
    EXPECT_EQ(logic.getCount(), 8);
    std::vector<int> seven = defaultContourBorders(7);
    seven[0] = 10;
    EXPECT_EQ(logic.infoFor(7).usedBorders(), seven);
    std::vector<int> thirty = defaultContourBorders(30);
    thirty[28] = 98;
    EXPECT_EQ(logic.infoFor(30).usedBorders(), thirty);
    for (int n : {5, 6, 8, 12})
        EXPECT_EQ(logic.infoFor(n).usedBorders(), defaultContourBorders(n)) << n;
    EXPECT_EQ(logic.getColorString(), "rainbow"); // the last count's scheme is the page's
}

// What the load takes from a section, worked out key by key with the file's
// look-ups: the count, the page's scheme, every list, and the damaged counts.
struct LookedUpContours {
    // Limited to 5 to 30, like the page's own count.
    int count = 0;
    std::string scheme;
    // One list per count, starting with count 5, so count n is at index n - 5.
    std::vector<std::vector<int>> lists;
    // The counts with invalid lists, joined as in the load's message, for example "5, 9".
    std::string damaged;
};

LookedUpContours lookUpContours(IOrvikIniFile& ini)
{
    ini.setActiveSection("contourplot");
    LookedUpContours out;
    out.count = std::clamp(ini.readIntegerValue("count", 5), 5, 30);
    for (int n = 5; n <= 30; ++n) {
        const std::string head = "cntr_" + std::to_string(n) + "_";
        // Overwritten on each turn, so the scheme of count 30 remains. If that key is missing, the
        // result is the default, even when a lower count names a scheme.
        out.scheme = ini.readStringValue(head + "colorString", "color1");
        std::vector<int> borders = defaultContourBorders(n);
        // The default border serves as the fallback of the read, so a missing or unreadable key
        // changes nothing. Border k is stored at index k - 1.
        for (int k = 1; k < n; ++k)
            borders[static_cast<std::size_t>(k - 1)] =
                ini.readIntegerValue(head + std::to_string(k), borders[static_cast<std::size_t>(k - 1)]);
        // Checked after the whole list is read, because a border is right or wrong only next to
        // its neighbours. One bad border discards the list of that count.
        if (!validContourBorders(borders, n)) {
            out.damaged += (out.damaged.empty() ? "" : ", ") + std::to_string(n);
            borders = defaultContourBorders(n);
        }
        out.lists.push_back(borders);
    }
    out.scheme = TContourPlotSetupLogic::knownScheme(out.scheme);
    return out;
}

// The load reads the section in one pass; it takes what a look-up per key
// takes, for every spelling, repeat and unreadable value.
TEST(ContourPlotSetup, OnePassLoadTakesWhatTheLookUpsTake)
{
    // Each line is one way a key or value can go wrong: repeats, leading zeros, signs, numbers
    // just outside the range, additions to a name, empty or oversized values, and lines without an
    // equals sign.
    const std::vector<std::string> lines = {"cntr_5_1=10",
                                            "CNTR_5_1=20",
                                            "cntr_5_1=x",
                                            " cntr_5_2 = 30 ",
                                            "cntr_05_3=40",
                                            "cntr_5_03=41",
                                            "cntr_5_5=50",
                                            "cntr_5_0=1",
                                            "cntr_5_-1=2",
                                            "cntr_5_+1=3",
                                            "cntr_5_1x=4",
                                            "cntr__1=5",
                                            "cntr_4_1=6",
                                            "cntr_31_1=7",
                                            "cntr_300_1=8",
                                            "cntr_5_colorStringx=gray",
                                            "cntr_5colorString=gray",
                                            "cntr_30_colorString=rainbow",
                                            "CNTR_30_COLORSTRING=gray",
                                            "cntr_30_colorstring=",
                                            "cntr_30_29=98",
                                            "cntr_30_29=97",
                                            "cntr_30_1=$2",
                                            "cntr_30_2=0x3",
                                            "cntr_12_11=2147483648",
                                            "cntr_12_11=95",
                                            "count=8",
                                            "COUNT=9",
                                            "count=many",
                                            "count = 40",
                                            "cntr_7_6",
                                            "cntr_7_\xc3\x9f=1",
                                            "cntr_7_1\t=2",
                                            "count=-3"};
    // The start value is fixed, so a failing round comes back on the next run. The unsigned
    // arithmetic wraps around, which is well defined.
    std::uint32_t state = 12345;
    const auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < 400; ++round) {
        TextList file = {"[ContourPlot]"};
        // The first rounds test each line alone. Later ones mix one to twelve lines drawn at
        // random, so repeats and their order matter too.
        const std::size_t picked = round < static_cast<int>(lines.size()) ? 1 : 1 + next() % 12;
        for (std::size_t i = 0; i < picked; ++i)
            file.push_back(round < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(round)]
                                                                  : lines[next() % lines.size()]);
        auto ini = createMemoryIniFile();
        ini->setData(file);
        // Worked out from the same file object that the load reads next, so both see identical
        // text.
        const LookedUpContours expected = lookUpContours(*ini);
        TContourPlotSetupLogic logic;
        std::string told;
        // Replaces the page's own report to capture number and text, since the text must name the
        // same damaged counts.
        logic.reportLoadProblem = [&told](int aNumber, const std::string& aText) {
            told = std::to_string(aNumber) + ":" + aText;
        };
        logic.loadfromini(*ini);
        std::string context;
        for (const auto& l : file)
            context += l + "|";
        EXPECT_EQ(logic.getCount(), expected.count) << context;
        EXPECT_EQ(logic.getColorString(), expected.scheme) << context;
        EXPECT_EQ(told, expected.damaged.empty() ? "" : "1704:" + expected.damaged) << context;
        for (int n = 5; n <= 30; ++n)
            EXPECT_EQ(logic.infoFor(n).usedBorders(), expected.lists[static_cast<std::size_t>(n - 5)])
                << context << " n=" << n;
    }
}

// A written section is read key after key in its order; moved, repeated,
// respelt or dropped lines and other values read as the look-ups read them.
TEST(ContourPlotSetup, ChangedWrittenSectionsLoadAsTheLookUpsTake)
{
    TContourPlotSetupLogic page;
    page.setScheme("rainbow");
    auto written = createMemoryIniFile();
    page.save2ini(*written);
    written->setActiveSection("contourplot");
    const TextList lines = written->getSectionValues();
    // Count n has n - 1 borders and a scheme, so n lines. The sum from 5 to 30 is 455, and the
    // "count" line makes 456.
    ASSERT_EQ(lines.size(), 456u);
    // Values around the limits of a quick digit reader: '/' and ':' are the characters next to '0'
    // and '9' in ASCII. There are also signs, leading zeros, blanks, hexadecimal forms and a
    // number too big for an int.
    const std::vector<std::string> values = {"0",  "1",  "9",  "19",  "28", "89",   "90",        "98",
                                             "99", "05", "00", "100", "+5", "-5",   "5x",        "x5",
                                             "/5", "5:", "",   "$1F", " 7", "0x10", "2147483648"};
    std::uint32_t state = 4711;
    const auto next = [&state](std::size_t aBelow) {
        // The low bits of such a generator repeat after short periods, so the upper ones are used.
        // The argument must not be 0. The body never runs empty, as at most six of its 456 lines
        // can go.
        state = state * 1664525u + 1013904223u;
        return static_cast<std::size_t>(state >> 8) % aBelow;
    };
    for (int round = 0; round < 300; ++round) {
        TextList body = lines;
        // Round 0 loads the section as it was written. The other rounds make one to six changes.
        for (std::size_t changes = round == 0 ? 0 : 1 + next(6); changes > 0; --changes) {
            std::string& line = body[next(body.size())];
            // The key is copied because an insertion below can move the strings and leave the
            // reference to the line invalid.
            const std::string key = line.substr(0, line.find('='));
            switch (next(5)) {
            case 0:
                std::swap(line, body[next(body.size())]);
                break;
            case 1:
                // The repeated key can land before or after the original, so both orders come up.
                // The + 1 allows a place behind the last line.
                body.insert(body.begin() + static_cast<std::ptrdiff_t>(next(body.size() + 1)),
                            key + "=" + values[next(values.size())]);
                break;
            case 2:
                line = key + "=" + values[next(values.size())];
                break;
            case 3:
                // Respells the key alone and leaves the value as it is. The cast is needed because
                // toupper is undefined for negative characters.
                std::transform(
                    line.begin(), line.begin() + static_cast<std::ptrdiff_t>(key.size()), line.begin(),
                    [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
                break;
            default:
                body.erase(body.begin() + static_cast<std::ptrdiff_t>(next(body.size())));
                break;
            }
        }
        TextList file = {"[ContourPlot]"};
        file.insert(file.end(), body.begin(), body.end());
        auto ini = createMemoryIniFile();
        ini->setData(file);
        const LookedUpContours expected = lookUpContours(*ini);
        TContourPlotSetupLogic logic;
        std::string told;
        logic.reportLoadProblem = [&told](int aNumber, const std::string& aText) {
            told = std::to_string(aNumber) + ":" + aText;
        };
        logic.loadfromini(*ini);
        EXPECT_EQ(logic.getCount(), expected.count) << round;
        EXPECT_EQ(logic.getColorString(), expected.scheme) << round;
        EXPECT_EQ(told, expected.damaged.empty() ? "" : "1704:" + expected.damaged) << round;
        for (int n = 5; n <= 30; ++n)
            EXPECT_EQ(logic.infoFor(n).usedBorders(), expected.lists[static_cast<std::size_t>(n - 5)])
                << round << " n=" << n;
    }
}

TEST(ContourPlotSetup, DamagedBordersFallBackToTheDefaultsWithOneMessage)
{
    struct Case {
        // Shown when a check fails, to tell which case it was.
        const char* name;
        std::vector<std::pair<std::string, int>> keys;
    };
    const std::vector<Case> cases = {
        {"decreasing", {{"cntr_5_2", 10}}},
        {"zero", {{"cntr_5_1", 0}}},
        {"hundred", {{"cntr_5_4", 100}}},
        {"two lists", {{"cntr_5_4", 100}, {"cntr_9_1", 50}}},
    };
    // Border 10 behind a first border of 20 is not rising, and 0 and 100 lie outside 1 to 99. The
    // last case damages two counts and must still give one message.
    for (const auto& c : cases) {
        auto ini = createMemoryIniFile();
        ini->setActiveSection("contourplot");
        ini->writeIntegerValue("cntr_6_1", 10); // a good list
        for (const auto& [key, value] : c.keys)
            ini->writeIntegerValue(key, value);
        RecordErrors errors;
        TContourPlotSetupLogic logic;
        logic.loadfromini(*ini);
        EXPECT_EQ(errors.numbers, std::vector<int>{1704}) << c.name;
        EXPECT_EQ(logic.infoFor(5).usedBorders(), defaultContourBorders(5)) << c.name;
        // The good list survives: damage in one count does not reset the others.
        EXPECT_EQ(logic.infoFor(6).getBorderValue(1), 10) << c.name;
    }
    auto ini = createMemoryIniFile();
    ini->setActiveSection("contourplot");
    ini->writeIntegerValue("count", 99);
    RecordErrors errors;
    TContourPlotSetupLogic logic;
    logic.loadfromini(*ini);
    EXPECT_EQ(logic.getCount(), 30);
    // A count outside the range is quietly limited, 99 to 30, with no message.
    EXPECT_TRUE(errors.numbers.empty());
}

} // namespace
} // namespace lamivex
