/*
 * Drives the button rules of TCalcPageButtons through their events and reads the resulting states,
 * then checks when TCalcPageMessage gives way to a step text. The control function handed to the
 * constructor has the last word on a wanted state, so the rules run once with the default one and
 * once with one that grants what is wanted. The second object is kept throughout its test, so
 * context flags set early still count in later checks.
 */
#include "pages/calculation/CalcPageButtons.h"

#include <gtest/gtest.h>

using namespace lamivex;

// In this edition the design control enables nothing; with a control that
// passes the wanted state through, the rules show themselves.
TEST(CalcPageButtons, RulesGoThroughTheDesignControl)
{
    TCalcPageButtons viewer;
    viewer.enableCalculationButtons();
    viewer.setCalculationButtonsAfterCalculation();
    viewer.setButtonsAtCalculationStart();
    EXPECT_FALSE(viewer.states().go);
    EXPECT_FALSE(viewer.states().animate);
    EXPECT_FALSE(viewer.states().cancel);
    EXPECT_FALSE(viewer.mayPressGo());
    EXPECT_FALSE(viewer.mayPressAnimate());

    TCalcPageButtons open([](bool wanted) { return wanted; });
    open.enableCalculationButtons();
    EXPECT_TRUE(open.states().go);
    EXPECT_TRUE(open.states().aniOptions);
    EXPECT_FALSE(open.states().animate); // only in the animation modes
    // The animation buttons depend on the context, so the flag has to be set before the rules are
    // applied again.
    open.context().dropletImpact = true;
    open.enableAnimationButtonsForMode();
    EXPECT_TRUE(open.states().animate);
    EXPECT_TRUE(open.states().standardAni);
    open.disableCalculationButtons();
    EXPECT_FALSE(open.states().go || open.states().animate || open.states().standardAni);
    // dropletImpact is still set from above, so both conditions hold from here on.
    open.context().animationValuesEntered = true;
    open.enableCalculationButtonsAfterWrongInputs();
    EXPECT_TRUE(open.states().animate && open.states().standardAni && open.states().go);

    open.setButtonsAtCalculationStart();
    EXPECT_FALSE(open.states().load);
    EXPECT_TRUE(open.states().cancel && open.states().prioSpin);
    open.context().calcIndenterFieldChecked = true;
    open.setButtonsAfterCalculation();
    EXPECT_TRUE(open.states().load && open.states().button7);
    EXPECT_FALSE(open.states().cancel || open.states().prioSpin);
    EXPECT_EQ(open.states().prioValue, 4);
    open.enableSaveButton();
    EXPECT_TRUE(open.states().save);
}

TEST(CalcPageButtons, OnlyTheFilesNotFoundMessageIsReset)
{
    TCalcPageMessage message;
    message.set(0xFF, "files not found:");
    // The bare text is replaced and the colour goes back to 0; with a file name after the colon
    // the message stays.
    message.resetIfNeeded("step 3: select the range for calculation");
    EXPECT_EQ(message.text, "step 3: select the range for calculation");
    EXPECT_EQ(message.colour, 0u);
    message.set(0xFF, "files not found: a.rdat");
    message.resetIfNeeded("step 3: select the range for calculation");
    EXPECT_EQ(message.text, "files not found: a.rdat");
}
