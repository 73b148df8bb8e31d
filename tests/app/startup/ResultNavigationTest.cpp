// The result navigation bar's rules: which buttons a field enables, what a
// click asks of the main window, the active mark and the scroll arithmetic.

#include "app/startup/ResultNavigation.h"
#include "app/application/OrvikApplication.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// Keeps the last state set for each view, not the history. Reading a view that was never enabled
// or disabled through the map yields false.
class RecordingForm : public IResultNavigationForm {
public:
    void setButtonEnabled(int aView, bool aEnabled) override { enabled[aView] = aEnabled; }
    void drawButton(int aView, TNavPicture aPicture) override { picture[aView] = aPicture; }
    void drawArrow(bool, bool) override {}
    void setArrowVisible(bool aRight, bool aVisible) override { (aRight ? right : left) = aVisible; }
    // Only mirrors the position; the arithmetic uses the value held by the logic.
    void setButtonsLeft(int aLeft) override { buttonsLeft = aLeft; }
    std::map<int, bool> enabled;
    std::map<int, TNavPicture> picture;
    bool left = false;
    bool right = false;
    int buttonsLeft = 0;
};

// Records one name per request, in order; a test clears the list before the click it wants to look
// at.
class RecordingParent : public IResultViewNavigationParent {
public:
    void selectLineGraphView() override { calls.push_back("selectLineGraphView"); }
    void selectGraph2DView() override { calls.push_back("selectGraph2DView"); }
    void selectGraph3DView() override { calls.push_back("selectGraph3DView"); }
    void selectAnimationView() override { calls.push_back("selectAnimationView"); }
    void selectCompareView() override { calls.push_back("selectCompareView"); }
    void selectValueBrowserView() override { calls.push_back("selectValueBrowserView"); }
    void selectSpecialResultView() override { calls.push_back("selectSpecialResultView"); }
    std::vector<std::string> calls;
};

class ResultNavigationTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The viewer's result-view control: every view but the field compares.
        auto app = std::make_shared<TOrvikApplicationQVViewer>(nullptr);
        // The application is complete and installed before the logic is created, because the
        // enabled state depends on it: without an application every view is off.
        app->createClasses();
        setApplication(app);
        logic.create();
        logic.setCaller(&parent);
    }
    // The application is process-wide, so it is taken away again and does not reach the next test.
    void TearDown() override { setApplication(nullptr); }

    std::vector<int> enabledViews() const
    {
        // Views are numbered from 1 and collected in ascending order, so the expected lists have
        // to be written in that order too.
        std::vector<int> views;
        for (int v = 1; v <= kResultViewCount; ++v)
            if (logic.isEnabled(v))
                views.push_back(v);
        return views;
    }

    RecordingForm form;
    RecordingParent parent;
    // Declared after the form and the parent it refers to, so it is built last and destroyed
    // first. The null argument sets no filter on the offered views.
    TResultNavigationLogic logic{form, nullptr};
};

TEST_F(ResultNavigationTest, FieldDimensionAndStepsDecideTheEnabledButtons)
{
    // Before any field only the compare button is enabled.
    EXPECT_EQ(enabledViews(), std::vector<int>({rvCompare}));
    struct Case {
        int dimension;
        bool severalSteps;
        std::vector<int> enabled;
    };
    // The two graph views need at least dimension 2. Several steps alone do not bring the
    // animation: {1, true} lacks it and {3, true} has it.
    const Case cases[] = {
        {0, false, {rvLineGraph, rvCompare, rvValueBrowser}},
        {1, true, {rvLineGraph, rvCompare, rvValueBrowser}},
        {2, false, {rvLineGraph, rvGraph2D, rvGraph3D, rvCompare, rvValueBrowser}},
        {3, false, {rvLineGraph, rvGraph2D, rvGraph3D, rvCompare, rvValueBrowser}},
        {3, true, {rvLineGraph, rvGraph2D, rvGraph3D, rvAnimation, rvCompare, rvValueBrowser}},
    };
    for (const Case& c : cases) {
        logic.applyCheck(TResultViewCheckStandard(c.dimension, c.severalSteps));
        EXPECT_EQ(enabledViews(), c.enabled) << c.dimension << " " << c.severalSteps;
        // The form must have been told the same state that the logic answers, or the buttons shown
        // would differ from the clicks accepted.
        for (int v = 1; v <= kResultViewCount; ++v)
            EXPECT_EQ(form.enabled[v], logic.isEnabled(v)) << v;
    }
    // A new load disables all but the compare button again.
    logic.disableImages();
    EXPECT_EQ(enabledViews(), std::vector<int>({rvCompare}));
}

TEST_F(ResultNavigationTest, ViewsTheBuildDoesNotOfferStayDisabled)
{
    RecordingForm onlyForm;
    // The filter stands for a build that offers just one view. A separate form keeps its pictures
    // apart from those of the fixture.
    TResultNavigationLogic only2D(onlyForm, [](int aView) { return aView == rvGraph2D; });
    only2D.create();
    EXPECT_FALSE(only2D.isEnabled(rvCompare));
    EXPECT_EQ(onlyForm.picture[rvCompare], TNavPicture::notOffered);
    EXPECT_EQ(onlyForm.picture[rvGraph2D], TNavPicture::normal);
    // The same check enables six views for the fixture's logic; here the filter leaves one of
    // them.
    only2D.applyCheck(TResultViewCheckStandard(3, true));
    for (int v = 1; v <= kResultViewCount; ++v)
        EXPECT_EQ(only2D.isEnabled(v), v == rvGraph2D) << v;
    // Without an application every view is switched off.
    setApplication(nullptr);
    only2D.applyCheck(TResultViewCheckStandard(3, true));
    EXPECT_FALSE(only2D.isEnabled(rvGraph2D));
}

TEST_F(ResultNavigationTest, ClickMarksTheButtonAndAsksTheMatchingView)
{
    logic.applyCheck(TResultViewCheckStandard(3, true));
    // Listed by view number, so view v is found at index v - 1.
    const char* expected[] = {"selectLineGraphView",    "selectGraph2DView", "selectGraph3DView",
                              "selectAnimationView",    "selectCompareView", "selectValueBrowserView",
                              "selectSpecialResultView"};
    logic.activateSpecialResultView(); // the special result button is enabled only so
    for (int v = 1; v <= kResultViewCount; ++v) {
        parent.calls.clear();
        logic.clickButton(v);
        ASSERT_EQ(parent.calls.size(), 1u) << v;
        EXPECT_EQ(parent.calls[0], expected[v - 1]);
        // The compare window takes no active mark; the view before it keeps none either.
        for (int w = 1; w <= kResultViewCount; ++w)
            EXPECT_EQ(logic.isActive(w), w == v) << v << " " << w;
        // The logic reports the compare view as active while its button keeps the normal picture,
        // so state and picture differ for this view alone. The picture of the special result view
        // is not compared.
        if (v <= rvValueBrowser) {
            EXPECT_EQ(form.picture[v], v == rvCompare ? TNavPicture::normal : TNavPicture::active) << v;
        }
    }
    logic.deactivateImages();
    for (int v = 1; v < rvSpecialResult; ++v) {
        EXPECT_FALSE(logic.isActive(v));
        EXPECT_EQ(form.picture[v], TNavPicture::normal);
    }
    // A disabled button does nothing.
    logic.disableImages();
    parent.calls.clear();
    // The logic checks its own enabled state and does not rely on the form to block the click: no
    // request goes out and no mark moves.
    logic.clickButton(rvGraph2D);
    EXPECT_TRUE(parent.calls.empty());
    EXPECT_FALSE(logic.isActive(rvGraph2D));
}

TEST_F(ResultNavigationTest, OneHighlightUntilThePointerCrossesTheBackground)
{
    logic.applyCheck(TResultViewCheckStandard(3, false));
    logic.mouseOverButton(rvLineGraph);
    EXPECT_EQ(form.picture[rvLineGraph], TNavPicture::highlighted);
    // The pointer went straight from one button to the next. As long as the first highlight has
    // not been cleared by the background, the second button is not redrawn.
    logic.mouseOverButton(rvGraph2D);
    EXPECT_EQ(form.picture[rvGraph2D], TNavPicture::normal);
    logic.mouseOverBackground();
    EXPECT_EQ(form.picture[rvLineGraph], TNavPicture::normal);
    EXPECT_FALSE(logic.isHighlighted());
    // The active button takes no highlight.
    logic.clickButton(rvGraph2D);
    logic.mouseOverButton(rvGraph2D);
    EXPECT_EQ(form.picture[rvGraph2D], TNavPicture::active);
    EXPECT_FALSE(logic.isHighlighted());
}

TEST_F(ResultNavigationTest, ArrowsAndScrollToTheRightEnd)
{
    // Placed at width 470: the scroll box is 470 - 24 - 33 = 413 wide, the
    // buttons end at 456.
    logic.scrollBoxResized(470 - kNavScrollBoxLeft - kNavRightImageWidth);
    EXPECT_EQ(logic.scrollBoxWidth(), 413);
    EXPECT_EQ(logic.rightEnd(), 456);
    // The buttons end 43 pixels beyond the box (456 against 413), so there is something to scroll
    // to on the right. At position 0 nothing is hidden on the left.
    EXPECT_TRUE(form.right);
    EXPECT_FALSE(form.left);
    // One click moves the buttons by 70 pixels. The end at 456 - 70 = 386 now lies inside the 413
    // wide box, so the right arrow goes and the left one appears.
    logic.clickArrow(true);
    EXPECT_EQ(logic.buttonsLeft(), -70);
    EXPECT_EQ(logic.rightEnd(), 386);
    EXPECT_FALSE(form.right);
    EXPECT_TRUE(form.left);
    logic.clickArrow(false);
    EXPECT_EQ(logic.buttonsLeft(), 0);
    EXPECT_FALSE(form.left);

    // The right end comes into view with 2 pixels to spare.
    logic.scrollToRightEnd();
    // This gives -45, and the buttons then end at 456 - 45 = 411, two pixels before the edge of
    // the box.
    EXPECT_EQ(logic.buttonsLeft(), 413 - 456 - 2);
    EXPECT_EQ(form.buttonsLeft, -45);
    EXPECT_EQ(logic.rightEnd(), 411);
    // Once they fit, nothing moves.
    logic.scrollToRightEnd();
    EXPECT_EQ(logic.buttonsLeft(), -45);
    // The click adds its full 70 pixels, from -45 to 25. The buttons then end at 456 + 25 = 481,
    // which fits into a box of 600, so the scroll call after the resize leaves them there.
    logic.clickArrow(false);
    logic.scrollBoxResized(600);
    logic.scrollToRightEnd();
    EXPECT_EQ(logic.buttonsLeft(), 25);
    EXPECT_FALSE(form.right);
}

TEST_F(ResultNavigationTest, ListenerTellsTheBarThroughTheApplication)
{
    // Listeners are registered as shared pointers, but the logic is a plain member of the fixture.
    // This small object is shared in its place and forwards the call.
    struct Proxy : IQVFieldCalcListener {
        TResultNavigationLogic* logic;
        void fieldCalculationFinished() override { logic->fieldCalculationFinished(); }
    };
    auto proxy = std::make_shared<Proxy>();
    // Set before the registration, because the callback follows this pointer without a check.
    proxy->logic = &logic;
    addFieldCalcListener(proxy);
    // No public field: dimension 0, only the line graph and value browser join.
    tellListenerThatFieldCalculationWasFinished();
    EXPECT_EQ(enabledViews(), std::vector<int>({rvLineGraph, rvCompare, rvValueBrowser}));
}

} // namespace
} // namespace lamivex
