/*
 * Checks the Qt page on top of the animation logic by clicking its buttons, ticking its timer by
 * hand and measuring colours in what it draws. The logic decides the view, the mode and whether
 * the timer runs, and the page follows; values written straight into the logic reach the controls
 * through showValues(). The last test compares a page that builds its controls at once with one
 * that waits.
 */
#include "views/animation/qt/AnimateParam2.h"

#include "core/params/ShapeParam.h"
#include "data/fields/Topography.h"
#include "support/ScreenshotSupport.h"
#include "views/graphs/qt/Plot3DForm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace lamivex {
namespace {

struct TEnv : IAnimationEnvironment {
    double normalForce() override { return 2.0; }
    // Even formula numbers double the base and odd ones return it, so a test can tell a start
    // value from an end value: a force of 2 ends at 4.
    double calcValue(int aNumber, double aBase) override { return aNumber % 2 == 0 ? 2 * aBase : aBase; }
    double contactRadius() override { return 12.0; }
    double publicContactRadius() override { return 2.0; }
};

std::shared_ptr<TAnimateParamLogic> makeLogic(bool aScratch)
{
    // Sets the shared query as well as the logic's own, so the mode of the logic made last holds
    // for the topography of each page still alive.
    setTopographyScratchModeQuery([aScratch] { return aScratch; });
    auto logic = std::make_shared<TAnimateParamLogic>();
    logic->setScratchModeQuery([aScratch] { return aScratch; });
    logic->setAnimationList(std::make_shared<TAnimationList>());
    logic->setEnvironment(std::make_shared<TEnv>());
    logic->setMessageReport([](int, const std::string&) {});
    return logic;
}

TEST(AnimateParam2, ViewsFollowTheLogic)
{
    TAnimateParam2 page(makeLogic(false));
    page.resize(760, 520);
    page.logic().initPage();
    EXPECT_EQ(page.views()->currentIndex(), 0);
    EXPECT_FALSE(page.tembrikButton()->isEnabled());
    test::grabScreenshot(page, "animation_page_overview");
    page.individualButton()->click();
    EXPECT_EQ(page.logic().view(), TAnimateParamLogic::kStartEndView);
    page.logic().fillStandardValues();
    // Formula 2 of the settings doubles the normal force.
    EXPECT_EQ(page.logic().values().units[kFTo].text, "4");
    test::grabScreenshot(page, "animation_page_start_end");
    page.logic().showSingleSteps(true);
    EXPECT_EQ(page.logic().view(), TAnimateParamLogic::kStepsView);
    EXPECT_EQ(page.logic().list().getStepCount(), 10);
    test::grabScreenshot(page, "animation_page_steps");
    page.okButton()->click();
    EXPECT_EQ(page.logic().getLastMode(), EVERY_STEP_DEFINED);
    setTopographyScratchModeQuery(nullptr);
}

TEST(AnimateParam2, ScratchStripAndTimer)
{
    TAnimateParam2 page(makeLogic(true));
    page.resize(900, 560);
    page.logic().values().steps = 4;
    page.logic().values().x2 = "60";
    page.logic().values().units[kFTopoFrom].text = "1";
    // The values above went past the controls; this brings the edits in line with them before the
    // click.
    page.showValues();
    page.tembrikButton()->click();
    EXPECT_EQ(page.views()->currentIndex(), 1);
    EXPECT_TRUE(page.indenterMoveTimer()->isActive());
    EXPECT_EQ(page.indenterMoveTimer()->interval(), 500);
    // A tick by hand keeps the test from waiting out the timer's 500 ms.
    page.tickIndenterTimer();
    EXPECT_EQ(page.logic().timer().tag(), 1);
    const QImage& strip = page.stripImage();
    ASSERT_FALSE(strip.isNull());
    // The flat surface in green across the middle, the marker in maroon.
    EXPECT_GT(test::colourShare(strip, QColor(0, 0x80, 0)), 0.005);
    EXPECT_GT(test::colourShare(strip, QColor(0x80, 0, 0)), 0.001);
    EXPECT_TRUE(page.okButton()->isEnabled());
    // The surface preview stays inside its plot.
    page.show();
    // Lets the layout and resize events run, so that the plot has its real width before the pixels
    // are compared with it.
    QApplication::processEvents();
    const TSurfacePlot& plot = *page.graph3D()->Plot;
    ASSERT_GT(plot.model().getTrapezeCount(), 0);
    // Both start at the opposite edge, so the first pixel replaces them; the check for trapezes
    // above makes sure there are some to look at.
    int left = plot.width(), right = 0;
    for (const TTrapezeInfo& t : plot.model().trapezes())
        for (const TPixel& px : t.Pixs) {
            left = std::min(left, px.x);
            right = std::max(right, px.x);
        }
    EXPECT_GE(left, 0);
    EXPECT_LT(right, plot.width());
    test::grabScreenshot(page, "animation_page_scratch");
    // A drawing into another picture (the field plot's strip).
    QImage other(300, 60, QImage::Format_RGB32);
    other.fill(Qt::white);
    // Hands the logic any picture as a drawing surface, which shows that the strip can be painted
    // outside the page's own image.
    struct Canvas : INativeCanvas {
        QImage* image;
        TNativeComponent getComponent() override { return image; }
    } canvas;
    canvas.image = &other;
    page.logic().paintTopoLine(canvas, page.logic().getTopoGraphy(), 0, 300, 0, 60, 2, 4, true, true, false,
                               -1);
    EXPECT_GT(test::colourShare(other, QColor(0x80, 0, 0)), 0.002);
    // Single scratch steps: the other steps' positions as dotted blue lines.
    page.logic().showSingleSteps(true);
    EXPECT_EQ(page.logic().getActualMode(), TEMBRIK_STEP);
    EXPECT_EQ(page.logic().list().getStepCount(), 4);
    // Single steps have no moving indenter, so the timer stops with the change of view and runs
    // again once the scratch page is reopened.
    EXPECT_FALSE(page.indenterMoveTimer()->isActive());
    EXPECT_GT(test::colourShare(page.stripImage(), QColor(0, 0, 0xFF)), 0.001);
    test::grabScreenshot(page, "animation_page_scratch_steps");
    page.logic().openTembrikPage();
    EXPECT_TRUE(page.indenterMoveTimer()->isActive());
    page.logic().disableTimer();
    EXPECT_FALSE(page.indenterMoveTimer()->isActive());
    setTopographyScratchModeQuery(nullptr);
}

TEST(AnimateParam2, OneStepHidesTheEndAndTheIndenterStandsOnTheSurface)
{
    TAnimateParam2 page(makeLogic(true));
    page.resize(900, 560);
    page.logic().values().steps = 1;
    page.logic().values().x1 = "30";
    page.logic().values().x2 = "60";
    page.showValues();
    page.tembrikButton()->click();
    // Must come before the checks on the end inputs: Qt reports a child of an unshown window as
    // not visible, and they would pass without the page hiding anything.
    page.show();
    page.tickIndenterTimer();
    for (QWidget* w : page.endInputs())
        EXPECT_FALSE(w->isVisible());
    EXPECT_DOUBLE_EQ(page.logic().indenterPosition().x, 30.0);
    // The indenter in grey over the surface, its tip at the surface there.
    const auto& indenter = page.graph3D()->Plot->model().plane(1);
    ASSERT_FALSE(indenter.empty());
    EXPECT_EQ(indenter.front()->specialcolor, "gray");
    // Start values beyond any height in the plot, so the first point sets both.
    float lowest = 1e9f, highest = -1e9f;
    for (const auto& line : indenter)
        for (int i = 0; i < line->count(); ++i) {
            lowest = std::min(lowest, line->GetVal(i));
            highest = std::max(highest, line->GetVal(i));
        }
    // The surface is flat at height 0, so the tip must touch 0 and the rest of the body lie above
    // it.
    EXPECT_NEAR(lowest, 0.0f, 0.01f);
    EXPECT_GT(highest, 0.0f);
    test::grabScreenshot(page, "animation_page_scratch_one_step");
    page.logic().values().steps = 4;
    page.showValues();
    // Back to more than one step, the end inputs must return; hiding them is not final.
    page.tickIndenterTimer();
    for (QWidget* w : page.endInputs())
        EXPECT_TRUE(w->isVisible());
    // Outside a scratch mode nothing is drawn.
    TAnimateParam2 plain(makeLogic(false));
    TShapeParam sphere(0);
    sphere.setShapeType(TShapeType::st_sphere);
    EXPECT_FALSE(plain.drawIndenterOnTopography(0, 0, sphere));
    setTopographyScratchModeQuery(nullptr);
}

// Controls that wait are made at the page's first show or at the first call
// that needs them and show the logic's state then: the page looks as one
// built at once, and edits reach the logic as before.
TEST(AnimateParam2, ControlsMadeAtTheFirstShowOrFirstNeedShowTheLogicsState)
{
    // Touches the logic and the size but no control, since asking for a button would already build
    // the controls of a waiting page.
    const auto prepare = [](TAnimateParam2& aPage) {
        aPage.resize(760, 520);
        aPage.logic().initPage();
        aPage.logic().showStartEndView();
        aPage.logic().fillStandardValues();
    };
    TAnimateParam2 now(makeLogic(false));
    prepare(now);
    now.show();
    const QImage reference = test::grabScreenshot(now, "animation_page_built_at_once");
    // Clicked after the picture is taken, so the reference shows the start and end view and both
    // pages have gone back when their steps are compared.
    now.backButton()->click();
    for (const bool byShow : {true, false}) {
        SCOPED_TRACE(byShow);
        TAnimateParam2 late(makeLogic(false), nullptr, TAnimateParam2::TControlsAt::firstShow);
        prepare(late);
        late.showValues();
        // Neither the logic's changes of view nor showValues() may build the controls early; the
        // state waits in the logic.
        EXPECT_FALSE(late.controlsBuilt());
        EXPECT_TRUE(late.findChildren<QPushButton*>().isEmpty());
        if (byShow)
            late.show();
        else
            EXPECT_TRUE(late.okButton()->isEnabled());
        EXPECT_TRUE(late.controlsBuilt());
        // The controls were made after the view had changed, so they must open at the start and
        // end view and not at the overview.
        EXPECT_EQ(late.views()->currentIndex(), 2);
        late.show();
        // Compared pixel for pixel, with both pages at 760 by 520, so a control left out or filled
        // wrongly shows up.
        EXPECT_EQ(test::grabScreenshot(late, "animation_page_built_late"), reference);
        late.backButton()->click();
        EXPECT_EQ(late.logic().view(), TAnimateParamLogic::kOverviewView);
        EXPECT_EQ(late.logic().values().steps, now.logic().values().steps);
    }
}

} // namespace
} // namespace lamivex
