// The field plot page's animation state, scratch view windows, panel
// layout, popup menu and the remaining option notifications.

#include "FieldPlotTestSupport.h"
#include "core/params/MaterialParam.h"
#include "core/params/ShapeParam.h"
#include "data/calculated/CalculatedField.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/Graph2DLogic.h"
#include "views/fieldplot/GraphPageLogic.h"
#include "views/fieldplot/GraphPageMenu.h"
#include "views/fieldplot/GraphPageReceiver.h"
#include "views/fieldplot/PlotPanelLayout.h"
#include "views/fieldplot/ScratchView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// A list of n steps with step s at x = 10 s (stored last step first).
std::unique_ptr<TAnimationList> stepList(int n)
{
    auto list = std::make_unique<TAnimationList>();
    for (int i = 0; i < n; ++i) {
        TAniListItem item;
        item.x = 10.0 * (n - 1 - i);
        item.f = 100.0 + i;
        list->addAniToList(item);
    }
    return list;
}

class SteppingPanel : public TNullAnimationPanelAccess {};

TEST(Graph2DLogic, StepsAreReadFromTheListKeptLastStepFirst)
{
    auto list = stepList(4);
    TGraph2DLogic logic;
    EXPECT_EQ(logic.getActualAniListSize(), 0);
    EXPECT_EQ(logic.getAniItemForStep(0), nullptr);
    logic.setActualAniList(list.get());
    EXPECT_EQ(logic.getActualAniListSize(), 4);
    EXPECT_EQ(logic.getAniItemForStep(0), list->getLastAni());
    EXPECT_EQ(logic.getAniItemForStep(3), list->getStartAni());
    EXPECT_EQ(logic.getStartAniItem(), list->getStartAni());
    for (int s = 0; s < 4; ++s)
        EXPECT_DOUBLE_EQ(logic.getAniItemForStep(s)->x, 10.0 * s) << "step " << s;
    EXPECT_EQ(logic.getAniItemForStep(4), nullptr);
    EXPECT_EQ(logic.getAniItemForStep(-1), nullptr);

    // Outside animation mode the fixed step, inside it the panel's.
    auto panel = std::make_shared<SteppingPanel>();
    panel->setAnimationStep(2);
    logic.setAnimationPanel(panel);
    logic.setAniStepValue(1);
    EXPECT_EQ(logic.getAnimationStep(), 1);
    logic.setAniMode(true);
    EXPECT_EQ(logic.getAnimationStep(), 2);
    EXPECT_EQ(logic.getActualAniItem(), logic.getAniItemForStep(2));
    EXPECT_EQ(logic.getAnimationPanel(), panel.get());

    // A calculated field's own list wins.
    auto other = stepList(2);
    auto field = test::makeField(3, 1, 3, [](int, int, int) { return 1.0; });
    auto calculated = TQVCalculatedField::createAnimationField("f", *field, TMaterialParam(3), *other);
    logic.setCalculatedField(calculated.get());
    EXPECT_EQ(logic.getActualAniListSize(), 2);
    logic.setCalculatedField(nullptr);
    EXPECT_EQ(logic.getActualAniListSize(), 4);
}

TEST(Graph2DLogic, AStepWithItsOwnIndenterGivesThatStepsValuesOwnedOncePerStep)
{
    auto list = std::make_unique<TAnimationList>();
    for (int i = 0; i < 3; ++i) {
        TAniListItem item;
        item.f = 10.0 * (i + 1);
        item.a = 0.5 * (i + 1);
        item.x = i;
        item.useDifferentIndenter = i != 0; // the last step (item 0) has none
        item.shape = std::make_unique<TShapeParam>(3);
        item.shape->setMaterialValues(0.2 + 0.01 * i, 1.1 + i);
        item.shape->setShapeType(TShapeType::st_sphere);
        list->addAniToList(item);
    }
    TGraph2DLogic logic;
    logic.setActualAniList(list.get());
    // Step 1 is item 3 - 1 - 1 = 1, not its neighbour item 2.
    TIndenterListItem* step1 = logic.getStepIndenter(1, 3);
    ASSERT_NE(step1, nullptr);
    EXPECT_DOUBLE_EQ(step1->f, 20.0);
    EXPECT_DOUBLE_EQ(step1->a, 1.0);
    EXPECT_DOUBLE_EQ(step1->x, 1.0);
    EXPECT_DOUBLE_EQ(step1->inde, 2.1);
    EXPECT_DOUBLE_EQ(step1->indny, 0.21);
    EXPECT_DOUBLE_EQ(step1->my_indent, 0.0);
    ASSERT_NE(step1->shapeClass, nullptr);
    ASSERT_NE(step1->realShape, nullptr);
    EXPECT_EQ(logic.getStepIndenter(1, 3), step1) << "built once and kept";
    EXPECT_DOUBLE_EQ(logic.getStepIndenter(0, 3)->f, 30.0);
    EXPECT_EQ(logic.getStepIndenter(2, 3), nullptr) << "the step has no indenter of its own";
    EXPECT_EQ(logic.getStepIndenter(7, 3), nullptr);
}

class ScratchInput : public TNullAniInput {
public:
    bool aniWithTopoGraphy() override { return true; }
    bool noScratchCurveLoaded() override { return false; }
    bool noPostScanLoaded() override { return false; }
    double getPenetrationDepthValueInMicroMeter(double x, double) override { return x + 1; }
    double getCorrectedPostScanValueInMicroMeter(double x, double) override { return x + 2; }
};

TEST(Graph2DLogic, ScratchQueriesAnswerOnlyInScratchMode)
{
    setActiveAniInput(std::make_shared<ScratchInput>());
    TGraph2DLogic logic;
    struct Case {
        bool scratch;
        bool calculated;
        bool tembrik, curve, noPost;
        double depth, post;
    };
    auto field = test::makeField(3, 1, 3, [](int, int, int) { return 1.0; });
    auto list = stepList(2);
    auto calculated = TQVCalculatedField::createAnimationField("f", *field, TMaterialParam(3), *list);
    for (const Case c :
         {Case{false, false, false, false, true, 0, 0}, Case{true, false, true, true, false, 4, 5},
          Case{true, true, false, false, true, 0, 1}}) {
        logic.setScratchModeQuery([&] { return c.scratch; });
        logic.setCalculatedField(c.calculated ? calculated.get() : nullptr);
        EXPECT_EQ(logic.isTembrikScratch(), c.tembrik);
        EXPECT_EQ(logic.isScratchCurveLoaded(), c.curve);
        EXPECT_EQ(logic.noPostScanLoaded(), c.noPost);
        EXPECT_DOUBLE_EQ(logic.getPenetrationDepthValueInMicroMeter(3, 0), c.depth);
        EXPECT_DOUBLE_EQ(logic.getPostScanValueInMicroMeter(3, 0), c.post);
    }
    setActiveAniInput(nullptr);
}

TEST(ScratchView, HalfWidthFromTheFactorText)
{
    const struct {
        std::string text;
        double expected;
    } cases[] = {{"5", 10}, {"2.5", 5}, {"2,5", 5}, {"abc", 10}, {"", 10}, {"inf", 10}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(scratchHalfWidth(c.text, 2.0), c.expected) << c.text;
}

TEST(ScratchView, WindowsOfAFourStepScratch)
{
    // Field from -10 to 10, indenter at 0, 10, 20, 60; w = 50 (w/5 = 10).
    const std::vector<double> x = {0, 10, 20, 60};
    const auto windows = computeScratchWindows(-10, 10, x, 50);
    ASSERT_EQ(windows.size(), 4u);
    // Entry 0 is the last step: start = 50 - 10, end = start + 100.
    EXPECT_DOUBLE_EQ(windows[0].fieldStartPos, 50);
    EXPECT_DOUBLE_EQ(windows[0].startPos, 40);
    EXPECT_DOUBLE_EQ(windows[0].endPos, 140);
    // Step 2: the field starts at 10, left of the window start 40: new window.
    EXPECT_DOUBLE_EQ(windows[1].startPos, 0);
    EXPECT_DOUBLE_EQ(windows[1].endPos, 100);
    // Step 1: field 0..20 lies inside 0..100, end far from 100 - 10: kept.
    EXPECT_DOUBLE_EQ(windows[2].startPos, 0);
    EXPECT_DOUBLE_EQ(windows[2].endPos, 100);
    // Step 0: field -10..10 starts left of 0: new window at -20.
    EXPECT_DOUBLE_EQ(windows[3].startPos, -20);
    EXPECT_DOUBLE_EQ(windows[3].endPos, 80);

    // The field's end coming within w/5 of the window's end opens one too;
    // a field well inside keeps the window.
    const auto nearEnd = computeScratchWindows(-10, 10, {70, 0}, 50);
    EXPECT_DOUBLE_EQ(nearEnd[0].startPos, -20);
    EXPECT_DOUBLE_EQ(nearEnd[1].startPos, 50);
    EXPECT_DOUBLE_EQ(nearEnd[1].endPos, 150);
    const auto inside = computeScratchWindows(-10, 10, {5, 0}, 50);
    EXPECT_DOUBLE_EQ(inside[1].startPos, -20);

    // Keep at centre: the indenter's position +- w, whatever is stored.
    const TViewWindow centred = scratchViewWindow(windows, 1, true, 10, 50);
    EXPECT_DOUBLE_EQ(centred.start, -40);
    EXPECT_DOUBLE_EQ(centred.end, 60);
    const TViewWindow stored = scratchViewWindow(windows, 1, false, 10, 50);
    EXPECT_DOUBLE_EQ(stored.start, 0);
    EXPECT_DOUBLE_EQ(stored.end, 100);
    EXPECT_EQ(scratchViewWindow(windows, 4, false, 0, 50).end, 0.0);

    // The field's columns in a 200-pixel image: -10 + 10 - 0 of 100 = 0,
    // 10 + 10 of 100 = 40.
    const TPixelSpan span = scratchFieldPixelSpan(true, -10, 10, 10, stored, 200);
    EXPECT_EQ(span.left, 0);
    EXPECT_EQ(span.right, 40);
    EXPECT_EQ(span.width, 40);
    const TPixelSpan whole = scratchFieldPixelSpan(false, -10, 10, 10, stored, 200);
    EXPECT_EQ(whole.left, 0);
    EXPECT_EQ(whole.width, 200);
    EXPECT_EQ(scratchFieldPixelSpan(true, -10, 10, 10, TViewWindow{5, 5}, 200).width, 200) << "empty window";
}

TEST(PlotPanelLayout, PlotAxesAndGuards)
{
    TPlotPanelInput in;
    in.fieldWasSet = true;
    in.leftSideWidth = 233;
    in.rightSideLeft = 750;
    in.imageShowLeft = 276;
    in.panelWidth = 944;
    in.panelHeight = 622;
    in.colorBarHeight = 60;
    TPlotPanelLayout l = computePlotPanelLayout(in);
    ASSERT_TRUE(l.applied);
    // Left 233 + 65; the width still counts from where the plot was.
    EXPECT_EQ(l.plot, (TPanelRect{298, 8, 750 - 276 - 16, 622 - 60 - 64}));
    EXPECT_EQ(l.bottomAxis, (TPanelRect{298, l.plot.bottom() + 8, l.plot.width, 28}));
    EXPECT_EQ(l.leftAxis, (TPanelRect{298 - 40 - 8, 0, 40, l.plot.height + 8}));
    EXPECT_EQ(l.corner, (TPanelRect{250, l.bottomAxis.top, 40, 28}));
    EXPECT_EQ(l.leftAxisCaption, (TPanelRect{230, 0, 20, l.leftAxis.height}));
    EXPECT_EQ(l.bottomAxisLabelTop, l.bottomAxis.bottom() + 4);

    // A plot right of the right column is brought back first; the left
    // column hidden by a host widens it.
    in.imageShowLeft = 800;
    in.imgShowLeftDiff = 233;
    l = computePlotPanelLayout(in);
    EXPECT_EQ(l.plot.left, 65);
    EXPECT_EQ(l.plot.width, 750 - 65 - 16);

    // Neither column; with the scratch strip; square.
    in = TPlotPanelInput{};
    in.fieldWasSet = true;
    in.noLeftSide = in.noRightSide = true;
    in.panelWidth = 600;
    in.panelHeight = 500;
    in.showScratchImage = true;
    in.quadratic = true;
    in.hasMaterialView = true;
    l = computePlotPanelLayout(in);
    ASSERT_TRUE(l.applied);
    EXPECT_EQ(l.plot, (TPanelRect{65, 72, 372, 372}));
    EXPECT_EQ(l.scratchImage, (TPanelRect{65, 8, 372, 64}));
    EXPECT_EQ(l.materialView.left, 65 + 372 + 4);

    // Guards: no field, animation without steps, no room.
    const std::vector<std::function<void(TPlotPanelInput&)>> stops = {
        [](TPlotPanelInput& i) { i.fieldWasSet = false; },
        [](TPlotPanelInput& i) { i.animationMode = true; },
        [](TPlotPanelInput& i) { i.panelWidth = 50; },
        [](TPlotPanelInput& i) { i.panelHeight = 100; },
    };
    for (std::size_t k = 0; k < stops.size(); ++k) {
        TPlotPanelInput bad = in;
        stops[k](bad);
        EXPECT_FALSE(computePlotPanelLayout(bad).applied) << "case " << k;
    }
    in.animationMode = in.animationAvailable = true;
    EXPECT_TRUE(computePlotPanelLayout(in).applied);
}

TEST(GraphPageMenu, ThisBuildOffersOnlyAddToFieldCompare)
{
    auto visible = [](const TGraphPageMenuContext& c) {
        std::vector<std::string> names;
        for (const TGraphPageMenuEntry& e : graphPageMenu(c))
            if (e.visible)
                names.push_back(e.name);
        return names;
    };
    TGraphPageMenuContext c;
    EXPECT_EQ(visible(c), std::vector<std::string>{"popUpMenuAdd2FieldCompare"});
    EXPECT_FALSE(graphPageMenu(c)[3].enabled) << "enabled only once a field is configured";
    c.fieldCompareEnabled = true;
    EXPECT_TRUE(graphPageMenu(c)[3].enabled);
    c.styleSelectorAvailable = true;
    EXPECT_EQ(visible(c).back(), "changedesign1");
    c.intrinsicStressOffered = true;
    EXPECT_EQ(visible(c).size(), 10u);
}

// Records the view's calls and every notification in one log.
class RecordingView : public IGraphPageView {
public:
    void drawPlot(bool aReset) override { log.push_back(aReset ? "drawWithReset" : "drawNoReset"); }
    void updateControls() override {}
    void fillLists() override { log.push_back("fillLists"); }
    void redrawForAnimation() override { log.push_back("redrawForAnimation"); }
    void layoutPanel() override { log.push_back("layoutPanel"); }
    std::vector<std::string> log;
};

class RecordingReceiver : public TNullMultiAnimation2DConnection {
public:
    explicit RecordingReceiver(std::vector<std::string>& aLog) : log(aLog) {}
    void setUseLocalMinMax(bool b) override { add("setUseLocalMinMax", b); }
    void showMaximum(bool b) override { add("showMaximum", b); }
    void showMinimum(bool b) override { add("showMinimum", b); }
    void showPlasticRegion(bool b) override { add("showPlasticRegion", b); }
    void changeMaxColor(int c, int s) override { add("changeMaxColor", c * 100 + s); }
    void changeMinColor(int c, int s) override { add("changeMinColor", c * 100 + s); }
    void changePlasticRegionColor(int c, int s) override { add("changePlasticRegionColor", c * 100 + s); }
    void selectMaxPoint() override { log.push_back("selectMaxPoint"); }
    void selectMinPoint() override { log.push_back("selectMinPoint"); }
    void selectPlasticRegionPoint() override { log.push_back("selectPlasticRegionPoint"); }
    void selectMaxCross() override { log.push_back("selectMaxCross"); }
    void selectMinCross() override { log.push_back("selectMinCross"); }
    void selectPlasticRegionCross() override { log.push_back("selectPlasticRegionCross"); }
    void changeInterfaceColor(int c) override { add("changeInterfaceColor", c); }
    void showAdditionalTopography(bool b) override { add("showAdditionalTopography", b); }
    void showScratchImage(bool b) override { add("showScratchImage", b); }
    void resizeChilds() override { log.push_back("resizeChilds"); }
    void add(const std::string& name, int v) { log.push_back(name + " " + std::to_string(v)); }
    std::vector<std::string>& log;
};

struct AnimationPageFixture : ::testing::Test {
    RecordingView view;
    TGraphPageLogic page{view};
    std::unique_ptr<TQVField> field = test::makeField(21, 1, 11, [](int x, int, int z) { return x * z; });
    void SetUp() override
    {
        page.setStressField(field.get());
        page.enableXYZButtons();
        page.setScratchImageLoaded(true);
        view.log.clear();
    }
};

TEST_F(AnimationPageFixture, EachRemainingHandlerActsBeforeOneNotification)
{
    page.setMultiAnimationParent(std::make_shared<RecordingReceiver>(view.log));
    using K = THighlightKind;
    const struct {
        std::function<void()> change;
        std::vector<std::string> expected;
    } cases[] = {
        {[&] { page.highlightActiveChanged(K::maximum, true); }, {"drawNoReset", "showMaximum 1"}},
        {[&] { page.highlightActiveChanged(K::minimum, true); }, {"drawNoReset", "showMinimum 1"}},
        {[&] { page.highlightActiveChanged(K::plasticRegion, true); },
         {"drawNoReset", "showPlasticRegion 1"}},
        {[&] { page.highlightColorChanged(K::maximum, 3, 7); }, {"drawNoReset", "changeMaxColor 307"}},
        {[&] { page.highlightColorChanged(K::minimum, 4, 6); }, {"drawNoReset", "changeMinColor 406"}},
        {[&] { page.highlightColorChanged(K::plasticRegion, 2, 5); },
         {"drawNoReset", "changePlasticRegionColor 205"}},
        {[&] { page.highlightPointSelected(K::maximum); }, {"drawNoReset", "selectMaxPoint"}},
        {[&] { page.highlightPointSelected(K::minimum); }, {"drawNoReset", "selectMinPoint"}},
        {[&] { page.highlightPointSelected(K::plasticRegion); }, {"drawNoReset", "selectPlasticRegionPoint"}},
        {[&] { page.highlightCrossSelected(K::maximum); }, {"drawNoReset", "selectMaxCross"}},
        {[&] { page.highlightCrossSelected(K::minimum); }, {"drawNoReset", "selectMinCross"}},
        {[&] { page.highlightCrossSelected(K::plasticRegion); }, {"drawNoReset", "selectPlasticRegionCross"}},
        {[&] { page.interfaceColorChanged(9); }, {"drawNoReset", "changeInterfaceColor 9"}},
        {[&] { page.additionalTopographyClicked(true); },
         {"redrawForAnimation", "showAdditionalTopography 1"}},
        {[&] { page.showScratchImageClicked(true); }, {"layoutPanel", "showScratchImage 1"}},
        {[&] { page.rightSideFolded(); }, {"layoutPanel", "resizeChilds"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        view.log.clear();
        cases[i].change();
        EXPECT_EQ(view.log, cases[i].expected) << "case " << i;
    }
    EXPECT_TRUE(page.highlight(K::maximum).cross);
    EXPECT_EQ(page.highlight(K::minimum).size, 6);
    EXPECT_EQ(page.highlightColorIndex(K::plasticRegion), 2);
    EXPECT_EQ(page.options().interfaceColorIndex, 9);
    EXPECT_TRUE(page.options().showScratchImage);
}

TEST_F(AnimationPageFixture, TwoPagesForwardingToEachOtherApplyAChangeOnce)
{
    RecordingView otherView;
    TGraphPageLogic other(otherView);
    other.setStressField(field.get());
    other.enableXYZButtons();
    page.setMultiAnimationParent(std::make_shared<TGraphPageReceiver>(other));
    other.setMultiAnimationParent(std::make_shared<TGraphPageReceiver>(page));
    page.highlightActiveChanged(THighlightKind::maximum, true);
    // The change comes back to the first page once, which then stops.
    EXPECT_EQ(view.log, (std::vector<std::string>{"drawNoReset", "drawNoReset"}));
    EXPECT_EQ(otherView.log, std::vector<std::string>{"drawNoReset"});
    EXPECT_TRUE(other.highlight(THighlightKind::maximum).active);
    otherView.log.clear();
    page.interfaceColorChanged(3);
    EXPECT_EQ(other.options().interfaceColorIndex, 3);
    EXPECT_EQ(otherView.log.size(), 1u);
}

TEST_F(AnimationPageFixture, AnimationDesignReplacesTheReceiverAndSetsTheOptions)
{
    page.setMultiAnimationParent(std::make_shared<RecordingReceiver>(view.log));
    auto panel = std::make_shared<SteppingPanel>();
    panel->setAnimationStep(3);
    page.initDesignForAnimation(panel);
    const TGraphPageOptions& o = page.options();
    EXPECT_TRUE(page.animationMode());
    EXPECT_TRUE(o.globalScalingEnabled);
    EXPECT_TRUE(o.globalScaling);
    EXPECT_TRUE(o.localMinMax);
    for (THighlightKind k : {THighlightKind::maximum, THighlightKind::minimum}) {
        EXPECT_TRUE(page.highlight(k).active);
        EXPECT_TRUE(page.highlight(k).point);
        EXPECT_FALSE(page.highlight(k).cross);
    }
    EXPECT_EQ(page.plotState().step, 3);
    EXPECT_EQ(page.graph2DLogic().getAnimationPanel(), panel.get());
    // The view that was set before hears nothing any more.
    view.log.clear();
    page.localMinMaxClicked(false);
    EXPECT_EQ(view.log, std::vector<std::string>{"drawNoReset"});
}

TEST_F(AnimationPageFixture, AdditionalTopographyNeedsEveryCondition)
{
    setActiveAniInput(std::make_shared<ScratchInput>());
    page.graph2DLogic().setScratchModeQuery([] { return true; });
    page.setAddFieldsCalculated(true);
    page.graph2DLogic().setAniMode(true);
    EXPECT_TRUE(page.additionalTopographyEnabled());
    EXPECT_FALSE(page.keepIndenterAtCenterEnabled()) << "follows the unchecked option";
    page.additionalTopographyClicked(true);
    EXPECT_TRUE(page.keepIndenterAtCenterEnabled());
    const std::vector<std::function<void()>> breakOne = {
        [&] { page.deformedBodyClicked(false, true); },
        [&] { page.graph2DLogic().setScratchModeQuery([] { return false; }); },
        [&] { page.graph2DLogic().setAniMode(false); },
        [&] { page.setAddFieldsCalculated(false); },
    };
    for (std::size_t i = 0; i < breakOne.size(); ++i) {
        breakOne[i]();
        EXPECT_FALSE(page.additionalTopographyEnabled()) << "case " << i;
        EXPECT_FALSE(page.keepIndenterAtCenterEnabled()) << "case " << i;
        page.deformedBodyClicked(true, true);
        page.graph2DLogic().setScratchModeQuery([] { return true; });
        page.graph2DLogic().setAniMode(true);
        page.setAddFieldsCalculated(true);
        EXPECT_TRUE(page.additionalTopographyEnabled()) << "case " << i;
    }
    setActiveAniInput(nullptr);
}

TEST_F(AnimationPageFixture, FillConfigHidesDrawIndenterWithoutAUsableIndenter)
{
    page.fillConfig();
    EXPECT_FALSE(page.options().drawIndenterVisible);
    EXPECT_FALSE(page.options().drawIndenter);
    EXPECT_TRUE(page.options().fieldCompareEnabled);
    TShapeParam undefined(3);
    undefined.setShapeType(TShapeType::st_notdefined);
    page.setIndenter(&undefined);
    page.fillConfig();
    EXPECT_FALSE(page.options().drawIndenterVisible);
    TShapeParam sphere(3);
    sphere.setShapeType(TShapeType::st_sphere);
    page.setIndenter(&sphere);
    page.fillConfig();
    EXPECT_TRUE(page.options().drawIndenterVisible);
    page.setFieldCompareAvailable(false);
    page.fillConfig();
    EXPECT_FALSE(page.options().fieldCompareEnabled);
}

TEST_F(AnimationPageFixture, AStepsOwnIndenterIsTheIndenterInView)
{
    auto list = std::make_unique<TAnimationList>();
    for (int i = 0; i < 2; ++i) {
        TAniListItem item;
        item.useDifferentIndenter = i == 0; // item 0 is the last step
        item.shape = std::make_unique<TShapeParam>(3);
        item.shape->setShapeType(i == 0 ? TShapeType::st_flatPunch : TShapeType::st_sphere);
        list->addAniToList(item);
    }
    TShapeParam own(3);
    own.setShapeType(TShapeType::st_sphere);
    page.setIndenter(&own);
    page.graph2DLogic().setActualAniList(list.get());
    auto panel = std::make_shared<SteppingPanel>();
    page.initDesignForAnimation(panel);
    panel->setAnimationStep(0);
    EXPECT_EQ(page.getIndenter()->getShapeType(), TShapeType::st_sphere) << "step 0 has none of its own";
    panel->setAnimationStep(1);
    ASSERT_NE(page.getIndenter(), nullptr);
    EXPECT_EQ(page.getIndenter()->getShapeType(), TShapeType::st_flatPunch);
    EXPECT_EQ(page.getIndenter(), page.getIndenter()) << "one owned item per step";
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

TEST(GraphPageHighlight, AColourIndexPicksTheColourBoxsColour)
{
    RecordingView view;
    TGraphPageLogic page(view);
    page.highlightColorChanged(THighlightKind::minimum, 12, 4);
    EXPECT_EQ(page.highlight(THighlightKind::minimum).color, 0xFF0000u) << "blue";
    EXPECT_EQ(page.plotState().showMin.color, 0xFF0000u);
    page.highlightColorChanged(THighlightKind::minimum, 99, 4);
    EXPECT_EQ(page.highlight(THighlightKind::minimum).color, 0xFF0000u)
        << "an unknown index keeps the colour";
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

// A panel with its own scales at a chosen step.
class ScalingPanel : public TNullAnimationPanelAccess {
public:
    double getScaleXFactor() override { return 2.0; }
    double getScaleYFactor() override { return 3.0; }
    double getScaleZFactor() override { return 4.0; }
};

class SurfaceInput : public ScratchInput {
public:
    double getSurfaceValueAtXY(double x, double y, int step, bool) override
    {
        return x + 10 * y + 100 * step;
    }
};

struct StepMaterialFixture : AnimationPageFixture {
    TMaterialParam own{3};
    std::unique_ptr<TAnimationList> list = std::make_unique<TAnimationList>();
    std::shared_ptr<ScalingPanel> panel = std::make_shared<ScalingPanel>();
    void SetUp() override
    {
        AnimationPageFixture::SetUp();
        own.setUsedLayers(0);
        // Item 0 (the last step): a coating for the view; item 1: none.
        TAniListItem last;
        last.a = 7;
        last.useDifferentMatParamsForView = true;
        last.materialParamsForView = std::make_unique<TMaterialParam>(3);
        last.materialParamsForView->setUsedLayers(1);
        list->addAniToList(last);
        TAniListItem first;
        first.a = 3;
        list->addAniToList(first);
        page.setMaterialParameters(&own);
        page.setContactRadius(1.5);
        page.graph2DLogic().setActualAniList(list.get());
        page.initDesignForAnimation(panel);
    }
    void TearDown() override
    {
        setAnimationAvailable(false);
        setActiveAniInput(nullptr);
    }
};

TEST_F(StepMaterialFixture, TheStepsMaterialIsTheMaterialInView)
{
    panel->setAnimationStep(0);
    EXPECT_EQ(page.materialInView(), &own);
    EXPECT_FALSE(page.showInterfaceEnabled()) << "no coating of its own";
    panel->setAnimationStep(1);
    EXPECT_EQ(page.materialInView(), list->getStartAni()->materialParamsForView.get());
    EXPECT_TRUE(page.showInterfaceEnabled());
    EXPECT_EQ(page.plotState().material, page.materialInView());
}

TEST_F(StepMaterialFixture, RadiusScalesAndSurfaceOfAScratchAnimation)
{
    panel->setAnimationStep(1);
    // Outside scratch mode: the shared radius, unit scales, a flat surface.
    page.graph2DLogic().setScratchModeQuery([] { return false; });
    EXPECT_DOUBLE_EQ(page.getActualContactRadius(), 1.5);
    EXPECT_DOUBLE_EQ(page.getanimationScaleXFactor(), 1.0);
    setActiveAniInput(std::make_shared<SurfaceInput>());
    EXPECT_DOUBLE_EQ(page.getSurfaceValue(1, 2, 3), 0.0);

    page.graph2DLogic().setScratchModeQuery([] { return true; });
    EXPECT_DOUBLE_EQ(page.getActualContactRadius(), 1.5) << "no animation steps available";
    setAnimationAvailable(true);
    EXPECT_DOUBLE_EQ(page.getActualContactRadius(), 7.0) << "the current step's radius";
    EXPECT_DOUBLE_EQ(page.getanimationScaleXFactor(), 2.0);
    EXPECT_DOUBLE_EQ(page.getanimationScaleYFactor(), 3.0);
    EXPECT_DOUBLE_EQ(page.getanimationScaleZFactor(), 4.0);
    EXPECT_DOUBLE_EQ(page.getSurfaceValue(1, 2, 3), 321.0);
    page.deformedBodyClicked(false, true);
    EXPECT_DOUBLE_EQ(page.getSurfaceValue(1, 2, 3), 0.0) << "only on the deformed body";
    page.deformedBodyClicked(true, true);

    // The topography fields beside the field: xz plane, indenter drawn,
    // option checked and offered.
    page.setAddFieldsCalculated(true);
    page.additionalTopographyClicked(true);
    EXPECT_FALSE(page.showAdditionalFields()) << "no indenter drawn";
    TShapeParam sphere(3);
    sphere.setShapeType(TShapeType::st_sphere);
    page.setIndenter(&sphere);
    page.fillConfig();
    page.indenterDrawingClicked(true, true);
    page.planeClicked(false, true, false);
    EXPECT_TRUE(page.showAdditionalFields());
    setAnimationAvailable(false);
    EXPECT_FALSE(page.showAdditionalFields());
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

TEST_F(AnimationPageFixture, DrawIndenterFollowsTheIndenterThePageDraws)
{
    TIndenterListItem item;
    initIndenterListItem(item, 3);
    item.shapeClass->setShapeType(TShapeType::st_sphere);
    const TIndenterListItem* inView = &item;
    page.setIndenterInView([&] { return inView; });
    page.fillConfig();
    EXPECT_TRUE(page.options().drawIndenterVisible) << "no own copy, but the drawn indenter";
    item.shapeClass->setShapeType(TShapeType::st_notdefined);
    page.fillConfig();
    EXPECT_FALSE(page.options().drawIndenterVisible);
    inView = nullptr;
    page.fillConfig();
    EXPECT_FALSE(page.options().drawIndenterVisible);
}

TEST_F(AnimationPageFixture, AnInterfaceColourOutsideTheBoxIsIgnored)
{
    page.interfaceColorChanged(3);
    for (int bad : {-1, 20, 1000}) {
        view.log.clear();
        page.interfaceColorChanged(bad);
        EXPECT_EQ(page.options().interfaceColorIndex, 3);
        EXPECT_TRUE(view.log.empty());
    }
}

} // namespace
} // namespace lamivex
