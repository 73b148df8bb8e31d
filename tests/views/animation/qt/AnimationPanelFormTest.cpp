/*
 * The tests build the real panel form on a small generated step list, drive its widgets and timer
 * slot by hand, and compare widget states, step numbers and recorded calls. A fixture wires the
 * panel's context callbacks to its own fields, so a test changes a field and the panel sees the
 * change the next time it asks. The topography view and the design control are replaced by
 * recorders that keep calls or questions in order. Frames on the spin box count against the list:
 * the step read is the number of steps minus the frame. The two settings pages are tested the same
 * way against the logic objects they share with the test.
 */
#include "views/animation/qt/AnimationPanelForm.h"

#include "../AnimationTestSupport.h"
#include "app/widgets/NativeControls.h"
#include "core/params/AnimationList.h"
#include "core/params/MaterialParam.h"
#include "support/ScreenshotSupport.h"
#include "views/animation/qt/AnimationSettingsPages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// The 3D topography view's calls, in order.
class RecordingPin : public IPinAnimation {
public:
    // Only refresh, setSurfaceDrawn and setVisibility leave an entry. The other overrides stay
    // silent, so the expected lists don't depend on button updates or raised windows.
    std::vector<std::string> calls;
    void refresh(int aStep) override { calls.push_back("refresh " + std::to_string(aStep)); }
    void setButtons() override {}
    void setSurfaceDrawn(bool aDrawn) override { calls.push_back(aDrawn ? "surface" : "no surface"); }
    void setVisibility(bool aVisible) override { calls.push_back(aVisible ? "visible" : "hidden"); }
    void bringWindowToFront() override {}
};

// A design control that answers as told and records the asked defaults.
class TAnsweringDesign : public IDesignControl {
public:
    explicit TAnsweringDesign(bool aAnswer) : fAnswer(aAnswer) {}
    std::vector<bool> asked;
    bool enabledInThisEdition(bool aDefault) override
    {
        asked.push_back(aDefault);
        return fAnswer;
    }
    // Answers like enabledInThisEdition but records nothing, so asked counts the enabled questions
    // alone.
    bool visibleInThisEdition(bool) override { return fAnswer; }
    bool availableInThisEdition(bool) override { return fAnswer; }

private:
    bool fAnswer;
};

struct PanelFixture {
    // With hideViews the panel is the variant that only shows values. An empty design function
    // leaves the panel to its own design control.
    explicit PanelFixture(int steps, bool hideViews = false,
                          std::function<std::shared_ptr<IDesignControl>()> design = {})
    {
        // Step i gets a force of 0.01 * (i + 1) and a radius of 2.0 + i, so each step can be told
        // by its numbers: step 1 has f = 0.02 and a = 3.
        for (int i = 0; i < steps; ++i) {
            TAniListItem item;
            item.f = 0.01 * (i + 1);
            item.a = 2.0 + i;
            list.addAniToList(item);
        }
        // The callbacks capture this, so the fixture must stay where it was constructed; a moved
        // fixture would leave them pointing at the old object.
        TAnimationPanelContext c;
        // The lambda returns a copy taken at the time of the call. A test that changes options
        // therefore has to make the panel ask again, for example with arrangeValueLabels.
        c.options = [this] { return options; };
        c.showRadius = [] { return true; };
        c.material = [this] { return &material; };
        c.fieldLoaded = [this] { return fieldLoaded; };
        c.conditionsRedraw = [this] { ++redraws; };
        c.pinAnimation = [this] { return pin; };
        c.designControl = std::move(design);
        panel = std::make_unique<TAnimationPanelForm>(c, hideViews);
        panel->createPage();
        // The panel gets a pointer to the list, not its own steps, which is why a later change of
        // the list shows in getAnimationStep without another initPanel.
        panel->initPanel(&list);
    }
    TAnimationList list;
    TMaterialParam material{3};
    TShowValuesRecord options = defaultShowValues();
    bool fieldLoaded = true;
    int redraws = 0;
    std::shared_ptr<RecordingPin> pin = std::make_shared<RecordingPin>();
    // Declared last so that it is destroyed first, while the list, material and pin its callbacks
    // reach are still alive.
    std::unique_ptr<TAnimationPanelForm> panel;
};

TEST(AnimationPanelForm, OneStepConfigAndDisplaySettings)
{
    PanelFixture one(1);
    EXPECT_EQ(one.panel->frameLabel()->text(), "of 1");
    // With a single step there is nothing to play, so every control that moves between frames or
    // sets direction and speed must be off.
    for (QWidget* w : std::initializer_list<QWidget*>{one.panel->forwardButton(), one.panel->backwardButton(),
                                                      one.panel->endlessButton(), one.panel->frameSpin(),
                                                      one.panel->changeDirectionBox(), one.panel->speedBar()})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    PanelFixture t(3);
    EXPECT_TRUE(t.panel->forwardButton()->isEnabled());
    // Configuration 2 closes both 3D choices and 3 opens the two-sided one again, on the same
    // panel, so the enabling has to work in both directions.
    t.panel->setAniPanelConfig(2, nullptr);
    EXPECT_FALSE(t.panel->radio3D()->isEnabled());
    EXPECT_FALSE(t.panel->radio3DTwoSide()->isEnabled());
    t.panel->setAniPanelConfig(3, nullptr);
    EXPECT_TRUE(t.panel->radio3DTwoSide()->isEnabled());

    // Without a field nothing is read; with one and no section the defaults apply.
    t.panel->radio3D()->setChecked(true);
    // Both settings are moved off their defaults first; otherwise the load below could not be told
    // from one that does nothing.
    t.panel->changeDirectionBox()->setChecked(true);
    auto empty = test::iniFromText("");
    t.fieldLoaded = false;
    t.panel->loadDisplaySettings(*empty);
    EXPECT_TRUE(t.panel->is3DSelected());
    t.fieldLoaded = true;
    t.panel->loadDisplaySettings(*empty);
    EXPECT_TRUE(t.panel->is2DSelected());
    EXPECT_FALSE(t.panel->isChangeDirection());
    EXPECT_DOUBLE_EQ(t.panel->getScaleZFactor(), 1.0);

    // The scale is stored with a decimal comma: "2,5" has to be read as 2.5 and written back in
    // the same form.
    auto stored = test::iniFromText("[anipanel]\nshow2D=0\nshow3D=1\nfChangeDirection=1\nscale_y=2,5\n");
    t.panel->loadDisplaySettings(*stored);
    EXPECT_TRUE(t.panel->is3DSelected());
    EXPECT_TRUE(t.panel->isChangeDirection());
    EXPECT_DOUBLE_EQ(t.panel->getScaleYFactor(), 2.5);
    auto out = test::iniFromText("");
    t.panel->saveDisplaySettings(*out);
    out->setActiveSection("anipanel");
    // Saving writes the full set of nine keys, though only four were in the text that was loaded.
    // A new setting changes this number.
    EXPECT_EQ(out->getSectionKeys().size(), 9u);
    EXPECT_EQ(out->readStringValue("scale_y", ""), "2,5");
}

TEST(AnimationPanelForm, TheScaleEditsAreOpenAsTheDesignControlAnswers)
{
    // This edition's control keeps them closed.
    PanelFixture edition(3);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_FALSE(edition.panel->scaleEdit(axis)->isEnabled()) << axis;
    for (bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        auto design = std::make_shared<TAnsweringDesign>(answer);
        // The lambda holds a copy of the shared pointer, so the panel talks to the same object
        // whose questions are read below.
        PanelFixture t(3, false, [design] { return design; });
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_EQ(t.panel->scaleEdit(axis)->isEnabled(), answer) << axis;
        // Round brackets make this three elements of true: three questions for the three axes,
        // each with a default of true, whatever the control answers.
        EXPECT_EQ(design->asked, std::vector<bool>(3, true));
    }
}

TEST(AnimationPanelForm, AListReloadedWithFewerStepsIsNeverAskedPastItsLastStep)
{
    PanelFixture t(4);
    t.panel->setFrame(1);
    // Frame 1 of four steps is step 4 - 1 = 3, the last entry of the list.
    EXPECT_EQ(t.panel->getAnimationStep(), 3);
    // The next project's single step, read into the same list.
    t.list.destroyAniList();
    t.list.addAniToList(TAniListItem{});
    // The count is taken from the list as it is now: 1 - 1 = 0. A step kept from before would
    // still be 3 and lie outside the one-entry list.
    EXPECT_EQ(t.panel->getAnimationStep(), 0);
}

// Each load redraws the player buttons; new pictures each time would leave
// the pixmap cache a new entry per button and load.
TEST(AnimationPanelForm, ThePlayerPicturesAreKeptOverReloads)
{
    PanelFixture t(3);
    // QIcon::cacheKey identifies the icon's contents, so equal keys mean the same picture data was
    // kept, not merely a picture that looks alike. The buttons are found by object name; a renamed
    // one would give a null pointer here.
    auto keys = [&t] {
        std::vector<qint64> k;
        for (const char* name : {"backwardImage", "forwardImage", "stopImage", "endlessImage"})
            k.push_back(t.panel->findChild<QToolButton*>(name)->icon().cacheKey());
        return k;
    };
    const std::vector<qint64> first = keys();
    for (int i = 0; i < 3; ++i)
        t.panel->initPanel(&t.list);
    EXPECT_EQ(keys(), first);
}

TEST(AnimationPanelForm, TicksShowValuesAndTheOnlyValuesPanelRedrawsItsDialog)
{
    PanelFixture t(3);
    t.panel->speedBar()->setValue(20);
    EXPECT_EQ(t.panel->getInterval(), 10);
    t.panel->forwardButton()->click();
    // The timer slot is called directly, so the test needs neither an event loop nor real waiting
    // time.
    t.panel->onTimer();
    EXPECT_EQ(t.panel->frameSpin()->value(), 2);
    // Frame 2 of three steps is step 3 - 2 = 1. Its force 0.02 is shown as 20 mN and its radius 3
    // in micrometres.
    EXPECT_EQ(t.panel->getAnimationStep(), 1);
    EXPECT_EQ(t.panel->valueBox()->valueLabel(1)->text(), QString("20 mN"));
    EXPECT_EQ(t.panel->valueBox()->valueLabel(6)->text(), QString::fromUtf8("3 \xC2\xB5m"));
    t.panel->stopButton()->click();
    EXPECT_EQ(t.panel->frameSpin()->value(), 1);

    t.options = TShowValuesRecord{};
    t.options.f = true;
    t.options.t = true;
    t.panel->arrangeValueLabels();
    // isVisibleTo tells whether the label would show if the panel did. Plain isVisible would be
    // false for all labels, since this panel is never shown.
    EXPECT_TRUE(t.panel->valueBox()->valueLabel(12)->isVisibleTo(t.panel.get()));
    EXPECT_FALSE(t.panel->valueBox()->valueLabel(2)->isVisibleTo(t.panel.get()));
    EXPECT_EQ(t.panel->valueBox()->valueLabel(12)->y(), 56);

    PanelFixture only(3, true);
    EXPECT_EQ(only.panel->getInstanceName(), "TAniPanelOnlyValues");
    EXPECT_EQ(only.panel->graph2D(), nullptr);
    EXPECT_FALSE(only.panel->forwardButton()->isVisibleTo(only.panel.get()));
    // Moving to frame 3 has to ask the surrounding dialog for exactly one redraw, and the step is
    // 3 - 3 = 0. The spin box thus still works although the player buttons are hidden.
    only.panel->frameSpin()->setValue(3);
    EXPECT_EQ(only.redraws, 1);
    EXPECT_EQ(only.panel->getAnimationStep(), 0);
    only.panel->resize(260, 420);
    only.panel->show();
    test::grabScreenshot(*only.panel, "animation-panel-only-values");
}

TEST(AnimationSettingsPages, ShowTheSettingsAndWriteEditsBack)
{
    auto formulas = std::make_shared<TAnimationOptionsLogic>();
    TAnimateOptionsForm page(formulas);
    EXPECT_EQ(page.edit(1)->text(), "f");
    EXPECT_EQ(page.edit(4)->text(), "f/2");
    // QLineEdit::setText emits textChanged but neither textEdited nor editingFinished, so writing
    // back must not depend on those two.
    page.edit(2)->setText("3f");
    EXPECT_EQ(formulas->getInput(2), "3f");
    auto ini = test::iniFromText("[animatesettings]\nnormalFrom=0.5*f\nsteps=20\n");
    formulas->loadfromini(*ini);
    EXPECT_EQ(page.stepSpin()->value(), 20);
    // Compared with what the logic holds and not with the text in the ini, so only the agreement
    // of page and logic is tested here, not the spelling of the formula.
    EXPECT_EQ(page.edit(1)->text().toStdString(), formulas->getInput(1));
    formulas->loadfromini(*test::iniFromText(""));
    page.resize(900, 720);
    page.show();
    test::grabScreenshot(page, "animation-formula-settings");

    auto options = std::make_shared<TAniPanelOptionsLogic>();
    TAniPanelOptionsForm optionsPage(options);
    EXPECT_FALSE(optionsPage.box(9)->isChecked()); // time
    optionsPage.box(3)->setChecked(false);         // torque
    EXPECT_FALSE(options->getOptions().rot);
    // The page is already open when the logic loads, so the tick can only appear if the load
    // reaches the existing boxes.
    options->loadfromini(*test::iniFromText("[anipaneloptions]\nshow_time=1\n"));
    EXPECT_TRUE(optionsPage.box(9)->isChecked());
    options->loadfromini(*test::iniFromText(""));
    optionsPage.resize(560, 280);
    optionsPage.show();
    test::grabScreenshot(optionsPage, "animation-panel-options");
}

TEST(AnimationPanelForm, TheTopographyViewFollowsItsBoxAndEveryStep)
{
    PanelFixture t(3);
    using Calls = std::vector<std::string>;
    // Checked by the program: every shown step refreshes the view.
    t.panel->setShowIndenterCBChecked(true);
    EXPECT_TRUE(t.panel->isShowIndenter());
    t.panel->forwardButton()->click();
    t.panel->onTimer();
    t.panel->stopButton()->click();
    t.panel->frameSpin()->setValue(3);
    // With three steps the view gets 3 minus the frame: the click and tick lead to frame 2 and
    // step 1, stop goes back to frame 1 and step 2, and frame 3 is step 0. Setting the tick from
    // code adds no call of its own.
    EXPECT_EQ(t.pin->calls, (Calls{"refresh 1", "refresh 2", "refresh 0"}));
    // A click on the box shows or hides it, without the surface.
    t.pin->calls.clear();
    // QAbstractButton::click does nothing on a disabled button, so the box is enabled first.
    t.panel->showIndenterBox()->setEnabled(true);
    t.panel->showIndenterBox()->click();
    t.panel->frameSpin()->setValue(1);
    t.panel->showIndenterBox()->click();
    // The first click unticks the box and hides the view. The change to frame 1 while hidden
    // leaves no call; the second click shows the view and catches up with step 3 - 1 = 2.
    EXPECT_EQ(t.pin->calls, (Calls{"hidden", "no surface", "visible", "no surface", "refresh 2"}));
    // A new animation starts with the view off.
    t.panel->initPanel(&t.list);
    EXPECT_FALSE(t.panel->isShowIndenter());
}

} // namespace
} // namespace lamivex
