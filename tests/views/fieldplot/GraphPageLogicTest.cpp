/*
 * Drives TGraphPageLogic with fakes in place of widgets and checks what it draws, notifies,
 * enables and stores. The fake view and the fake receiver append text to one shared log, so the
 * order between drawing and notifying can be compared as a list of strings. A test calls the
 * page's handlers and then reads the log, options() or plotState(). The fixture hands over a
 * field, lets the page choose its plane and empties the log, so its tests see only the entries of
 * their own calls. The other tests build their page by hand because they control when a field or a
 * material arrives.
 */
#include "views/fieldplot/GraphPageLogic.h"

#include "FieldPlotTestSupport.h"
#include "core/params/MaterialParam.h"
#include "core/params/ShapeParam.h"
#include "persistence/ini/OrvikIniDiskFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lamivex {
namespace {

// Records what the page logic asks of its widgets, in order.
class RecordingView : public IGraphPageView {
public:
    // The reset flag becomes part of the entry, so an expected log also fixes whether a handler
    // redraws with or without a reset.
    void drawPlot(bool aReset) override { log.push_back(aReset ? "drawWithReset" : "drawNoReset"); }
    // Leaves no entry, so the number of control updates does not affect an expected log.
    void updateControls() override {}
    void fillLists() override { log.push_back("fillLists"); }
    std::vector<std::string> log;
};

// Records every notification into the same log as the view.
class RecordingReceiver : public TNullMultiAnimation2DConnection {
public:
    // Holds a reference to the view's vector instead of a log of its own; this is what puts draws
    // and notifications into one sequence. The vector has to outlive the receiver.
    explicit RecordingReceiver(std::vector<std::string>& aLog) : log(aLog) {}
    void setUseLocalMinMax(bool b) override { add("setUseLocalMinMax", b); }
    void setLayeredView(bool b) override { add("setLayeredView", b); }
    void setUseGlobalValues(bool b) override { add("setUseGlobalValues", b); }
    void showPosition(bool b) override { add("showPosition", b); }
    void showInterface(bool b) override { add("showInterface", b); }
    // Only the first flag is logged; the second is dropped here and in setIndenterDrawing.
    void showDeformedBody(bool b, bool) override { add("showDeformedBody", b); }
    void setIndenterDrawing(bool b, bool) override { add("setIndenterDrawing", b); }
    // Only the middle one of the three flags is logged, so planeClicked(false, true, false)
    // appears as "changeDimension 1".
    void changeDimension(bool, bool b, bool) override { add("changeDimension", b); }
    void changeFieldValue(int i) override { add("changeFieldValue", i); }
    void changePosition(int i) override { add("changePosition", i); }
    void changeSelectedColor(const std::string& s) override { log.push_back("changeSelectedColor " + s); }
    // A bool passed as v turns into 0 or 1, which is why the expected entries end in a digit.
    void add(const std::string& name, int v) { log.push_back(name + " " + std::to_string(v)); }
    std::vector<std::string>& log;
};

// A receiver of a multi-animation view that applies every change to the
// page it came from again, as it does to its other pages.
class CallingBackReceiver : public RecordingReceiver {
public:
    CallingBackReceiver(std::vector<std::string>& aLog, TGraphPageLogic& aPage)
        : RecordingReceiver(aLog), page(aPage)
    {
    }
    void setUseLocalMinMax(bool b) override
    {
        // Logs before calling back, so that the entry stands ahead of the redraw which the call
        // back causes.
        RecordingReceiver::setUseLocalMinMax(b);
        // Re-enters the page while it is still inside its own notification, with the value it has
        // just sent.
        page.localMinMaxClicked(b);
    }
    void changeFieldValue(int i) override
    {
        RecordingReceiver::changeFieldValue(i);
        page.componentSelected(i);
    }
    TGraphPageLogic& page;
};

// The view is declared before the page because the page's initializer refers to it.
struct PageFixture : ::testing::Test {
    RecordingView view;
    TGraphPageLogic page{view};
    // With 21 x points, one y point and 11 z points the field spans the xz plane only.
    std::unique_ptr<TQVField> field = test::makeField(21, 1, 11, [](int x, int, int z) { return x * z; });
    void SetUp() override
    {
        page.setStressField(field.get());
        // Comes after setStressField because the plane is chosen from the field's grid.
        page.enableXYZButtons();
        view.log.clear();
    }
};

TEST_F(PageFixture, EachHandlerDrawsItsPageBeforeOneNotification)
{
    auto receiver = std::make_shared<RecordingReceiver>(view.log);
    page.setMultiAnimationParent(receiver);
    struct Case {
        // The cases run one after another on the same page, so options set by earlier ones stay in
        // force for later ones. Choosing a component or a plane redraws with a reset, and a plane
        // change fills the lists before it draws.
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {[&] { page.localMinMaxClicked(false); }, {"drawNoReset", "setUseLocalMinMax 0"}},
        {[&] { page.contourPlotClicked(true); }, {"drawNoReset", "setLayeredView 1"}},
        {[&] { page.showPositionClicked(false); }, {"drawNoReset", "showPosition 0"}},
        {[&] { page.globalScalingClicked(true); }, {"drawNoReset", "setUseGlobalValues 1"}},
        {[&] { page.showInterfaceClicked(false); }, {"drawNoReset", "showInterface 0"}},
        {[&] { page.deformedBodyClicked(false, true); }, {"drawNoReset", "showDeformedBody 0"}},
        {[&] { page.indenterDrawingClicked(false, true); }, {"drawNoReset", "setIndenterDrawing 0"}},
        {[&] { page.componentSelected(4); }, {"drawWithReset", "changeFieldValue 4"}},
        {[&] { page.positionSelected(0); }, {"drawNoReset", "changePosition 0"}},
        {[&] { page.schemeChosen("gray"); }, {"drawNoReset", "changeSelectedColor gray"}},
        {[&] { page.planeClicked(false, true, false); }, {"fillLists", "drawWithReset", "changeDimension 1"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Emptied for each case, so the exact comparison also fails on a second draw or a second
        // notification.
        view.log.clear();
        cases[i].change();
        EXPECT_EQ(view.log, cases[i].expected) << "case " << i;
    }
    // Reads what the whole sequence has left behind: the component, contour and scheme cases set
    // these values and no later case changes them.
    EXPECT_EQ(page.options().componentIndex, 4);
    EXPECT_TRUE(page.options().contourPlot);
    EXPECT_EQ(page.options().scheme, "gray");
}

// The page draws, notifies, and is called by the receiver before that notification returns. The
// nested call may draw but must not notify, otherwise page and receiver would call each other
// without end.
TEST_F(PageFixture, AReceiverThatCallsBackDoesNotStartAPingPong)
{
    page.setMultiAnimationParent(std::make_shared<CallingBackReceiver>(view.log, page));
    page.localMinMaxClicked(false);
    // The call back redraws the page once more but sends nothing again.
    EXPECT_EQ(view.log, (std::vector<std::string>{"drawNoReset", "setUseLocalMinMax 0", "drawNoReset"}));
    view.log.clear();
    page.componentSelected(0);
    EXPECT_EQ(view.log, (std::vector<std::string>{"drawWithReset", "changeFieldValue 0", "drawWithReset"}));
    // Later user changes notify again.
    view.log.clear();
    page.localMinMaxClicked(true);
    // Three entries are draw, notification and nested draw. If the page stayed silent after the
    // first round, only the draw would be logged.
    EXPECT_EQ(view.log.size(), 3u);
}

TEST_F(PageFixture, WithoutAReceiverChangesStillDraw)
{
    page.setMultiAnimationParent(nullptr);
    page.contourPlotClicked(true);
    EXPECT_EQ(view.log, std::vector<std::string>{"drawNoReset"});
}

TEST(GraphPageField, OnlyAFieldOfMoreThanOneDimensionIsShown)
{
    RecordingView view;
    TGraphPageLogic page(view);
    auto line = test::makeField(5, 1, 1, [](int x, int, int) { return x; });
    auto plane = test::makeField(21, 1, 11, [](int x, int, int z) { return x + z; });

    // The casts give both list entries one type, which the braced list needs. The line field has
    // more than one point along x only, so it must be treated like no field at all.
    for (IQVField* f : {static_cast<IQVField*>(nullptr), static_cast<IQVField*>(line.get())}) {
        page.setStressField(f);
        EXPECT_FALSE(page.fieldWasSet());
        EXPECT_EQ(page.getStressField(), nullptr);
        page.fillConfig();
        page.contourPlotClicked(true);
        // Neither fillConfig nor a click may reach the view without a usable field. The log is not
        // cleared between the two rounds, so it has to stay empty throughout.
        EXPECT_TRUE(view.log.empty());
        EXPECT_EQ(page.plotState().field, nullptr);
    }

    page.setStressField(plane.get());
    page.fillConfig();
    EXPECT_EQ(view.log, (std::vector<std::string>{"fillLists", "drawWithReset"}));

    // After invalidating, only a new field makes the page work again.
    page.invalidateField();
    view.log.clear();
    page.fillConfig();
    EXPECT_TRUE(view.log.empty());
    // Handing over the same object again is enough; the page does not need a different field.
    page.setStressField(plane.get());
    page.fillConfig();
    EXPECT_FALSE(view.log.empty());
}

TEST(GraphPageField, PlaneChoiceAndStateForTheFieldsPlane)
{
    RecordingView view;
    TGraphPageLogic page(view);
    auto xz = test::makeField(21, 1, 11, [](int x, int, int z) { return x + z; });
    page.setStressField(xz.get());
    page.enableXYZButtons();
    // Only x and z have more than one point, so xz is the plane that can be shown.
    EXPECT_TRUE(page.options().xz);
    EXPECT_FALSE(page.options().yz);
    const TFieldPlotState s = page.plotState();
    EXPECT_EQ(s.plane, TPlaneKind::xz);
    // No component was selected in this test, so 10 is what a new page passes to the plot.
    EXPECT_EQ(s.component, 10);
    EXPECT_TRUE(s.localMinMax);
    EXPECT_EQ(s.field, xz.get());
}

TEST(GraphPageField, APositionChosenOnOneGridIsNotCarriedToAnother)
{
    RecordingView view;
    TGraphPageLogic page(view);
    auto value = [](int x, int y, int z) { return x + y + z; };
    auto deep = test::makeField(11, 9, 7, value);
    page.setStressField(deep.get());
    page.enableXYZButtons();
    ASSERT_TRUE(page.options().xz);
    // In the xz plane the position counts along y. The grid has 9 y points, so 8 is the last
    // position.
    page.positionSelected(8);
    EXPECT_EQ(page.plotState().planePosition, 8);
    // The same grid again (the project loaded once more) keeps the choice.
    auto again = test::makeField(11, 9, 7, value);
    page.setStressField(again.get());
    page.enableXYZButtons();
    EXPECT_EQ(page.plotState().planePosition, 8);
    // Another grid starts at the first position.
    auto other = test::makeField(11, 12, 7, value);
    // Position 8 would also fit the 12 y points of the next grid. The 0 expected below therefore
    // comes from the grid being a different one, not from limiting the position to the range.
    page.positionSelected(8);
    page.setStressField(other.get());
    page.enableXYZButtons();
    EXPECT_EQ(page.plotState().planePosition, 0);
    // A field resized under the view before it is handed over again is
    // drawn at its last position.
    page.positionSelected(11);
    // Changes the field in place to 3 y points without telling the page. Position 11 is then out
    // of range until fitPositionToField brings it down to 2, the last one.
    other->init(makeRegionInputs(0, 1, 0, 1, 0, 1, 11, 3, 7));
    page.fitPositionToField();
    EXPECT_EQ(page.plotState().planePosition, 2);
}

TEST(GraphPageAvailability, InterfacesNeedDeformedBodyACoatingAndNoXYPlane)
{
    RecordingView view;
    TGraphPageLogic page(view);
    TMaterialParam coated(3);
    coated.setUsedLayers(1);
    TMaterialParam bare(3);
    bare.setUsedLayers(0);
    struct Case {
        const TMaterialParam* material;
        bool deformed, xy, enabled;
    };
    // Only the first case meets all three conditions; a null material counts like one without a
    // coating.
    const Case cases[] = {
        {&coated, true, false, true}, {&coated, false, false, false}, {&coated, true, true, false},
        {&bare, true, false, false},  {nullptr, true, false, false},
    };
    for (const Case& c : cases) {
        page.setMaterialParameters(c.material);
        page.deformedBodyClicked(c.deformed, true);
        // Switches between xy and xz, so exactly one plane is chosen in each case.
        page.planeClicked(c.xy, !c.xy, false);
        EXPECT_EQ(page.showInterfaceEnabled(), c.enabled);
        // The colour depends on the interfaces being both switched on and available. Off must
        // disable it in each case; on gives the same answer as showInterfaceEnabled.
        page.showInterfaceClicked(false);
        EXPECT_FALSE(page.interfaceColorEnabled());
        page.showInterfaceClicked(true);
        EXPECT_EQ(page.interfaceColorEnabled(), c.enabled);
    }
}

TEST(GraphPageAvailability, PlasticRegionOnlyForVonMises)
{
    RecordingView view;
    TGraphPageLogic page(view);
    for (int i : {0, 9, 29, 32}) {
        page.componentSelected(i);
        EXPECT_EQ(page.plasticRegionEnabled(), i == 9) << i;
    }
    // An index past the list does not get into the options: the loop left 32 selected, and 32 is
    // what they hold afterwards.
    page.selectComponentIndex(99);
    EXPECT_EQ(page.options().componentIndex, 32);
}

TEST(GraphPageData, LayerThicknessAnswersTheAskedLayer)
{
    RecordingView view;
    TGraphPageLogic page(view);
    // Without a material the answer is 0.
    EXPECT_EQ(page.getLayerThicknes(1), 0);
    TMaterialParam m(5);
    m.setUsedLayers(2);
    m.setHeightValue(1, 0.5);
    m.setHeightValue(2, 2.0);
    page.setMaterialParameters(&m);
    EXPECT_DOUBLE_EQ(page.getLayerThicknes(1), m.getLayerEndValue(1));
    EXPECT_DOUBLE_EQ(page.getLayerThicknes(2), m.getLayerEndValue(2));
    // The two layers end at different depths, so an answer that ignored the asked index would show
    // up here.
    EXPECT_NE(page.getLayerThicknes(1), page.getLayerThicknes(2));
    // The material is built with 5 but uses 2 layers. Layer 5 is unused and layer 0 lies below the
    // first coating, so both give 0.
    EXPECT_EQ(page.getLayerThicknes(5), 0);
    EXPECT_EQ(page.getLayerThicknes(0), 0);
}

TEST(GraphPageData, TheIndenterIsTheOwnCopyUntilDropped)
{
    RecordingView view;
    TGraphPageLogic page(view);
    auto shape = std::make_unique<TShapeParam>(3);
    page.setIndenter(shape.get());
    ASSERT_NE(page.getIndenter(), nullptr);
    EXPECT_NE(page.getIndenter(), shape.get());
    shape.reset(); // the copy outlives the caller's item
    EXPECT_NE(page.getIndenter(), nullptr);
    page.setIndenter(nullptr);
    EXPECT_EQ(page.getIndenter(), nullptr);
}

TEST_F(PageFixture, DisplaySettingsRoundTripAndDefaults)
{
    TOrvikIniDiskFile ini;
    page.contourPlotClicked(true);
    page.localMinMaxClicked(false);
    page.componentSelected(4);
    page.schemeChosen("gray");
    page.saveDisplaySettings(ini);

    RecordingView otherView;
    TGraphPageLogic other(otherView);
    // Without a field nothing is read.
    other.loadDisplaySettings(ini);
    EXPECT_FALSE(other.options().contourPlot);
    other.setStressField(field.get());
    other.enableXYZButtons();
    auto receiver = std::make_shared<RecordingReceiver>(otherView.log);
    other.setMultiAnimationParent(receiver);
    // Drops the entries of the field and plane setup, so that the log below comes from the load
    // alone.
    otherView.log.clear();
    other.loadDisplaySettings(ini);
    EXPECT_TRUE(other.options().contourPlot);
    EXPECT_FALSE(other.options().localMinMax);
    EXPECT_EQ(other.options().componentIndex, 4);
    EXPECT_EQ(other.options().scheme, "gray");
    EXPECT_TRUE(other.options().xz);
    // One redraw at the end, no notifications on the way.
    EXPECT_EQ(otherView.log, (std::vector<std::string>{"fillLists", "drawWithReset"}));

    // A missing section changes nothing; a missing value_index selects
    // the von Mises stress, which offers the plastic region.
    TOrvikIniDiskFile empty;
    // The file has no section at all, so component 4 from the previous load stays.
    other.loadDisplaySettings(empty);
    EXPECT_EQ(other.options().componentIndex, 4);
    TOrvikIniDiskFile partial;
    partial.setActiveSection("graph2d");
    partial.writeBooleanValue("cont_plot", false);
    other.loadDisplaySettings(partial);
    // The section exists but holds only cont_plot. Component and scheme do not keep the loaded 4
    // and "gray"; they go to 9 and "rainbow".
    EXPECT_EQ(other.options().componentIndex, 9);
    EXPECT_TRUE(other.plasticRegionEnabled());
    // A new page starts with localMinMax true, whereas a section without that entry leaves it
    // false here.
    EXPECT_TRUE(other.options().localMinMax == false);
    EXPECT_EQ(other.options().scheme, "rainbow");
}

} // namespace
} // namespace lamivex
