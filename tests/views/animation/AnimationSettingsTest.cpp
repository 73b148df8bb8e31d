/*
 * Checks the two groups of settings behind the animation pages: the formulas that turn a base
 * value into a start or end value, and the switches for the values shown in the panel. Both logics
 * load from an ini section, hand out what they hold and write the section back. A value that can't
 * be read takes its default, and one load or save puts the keys of all such values into a single
 * message, which the Recorder catches.
 */
#include "views/animation/AnimationSettings.h"

#include "AnimationTestSupport.h"
#include "core/terms/TermParser.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

struct Recorder {
    std::vector<std::pair<int, std::string>> messages;
    // The report keeps the address of this Recorder, which must therefore live as long as the
    // logic that may still call it.
    TAnimationReport report()
    {
        return [this](int n, const std::string& t) { messages.emplace_back(n, t); };
    }
};

TEST(AnimationFormulaSettings, DefaultsAndCalcValue)
{
    TAnimationOptionsLogic logic;
    auto ini = test::iniFromText("");
    Recorder r;
    logic.setMessageReport(r.report());
    logic.loadfromini(*ini);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(logic.getSteps(), 10);
    EXPECT_TRUE(logic.showRadius());
    EXPECT_FALSE(logic.getShowAreaValue());
    // The base value comes first and the formula's number second: formula 2 doubles 5 to 10,
    // formula 4 halves it, and 1 and 32 hand it back unchanged.
    EXPECT_DOUBLE_EQ(logic.calcValue(5, 2), 10);
    EXPECT_DOUBLE_EQ(logic.calcValue(5, 4), 2.5);
    EXPECT_DOUBLE_EQ(logic.calcValue(5, 1), 5);
    EXPECT_DOUBLE_EQ(logic.calcValue(3, 32), 3);
    EXPECT_EQ(animationFormulaInfo(1).key, std::string("normalFrom"));
    EXPECT_EQ(animationFormulaInfo(32).key, std::string("contactradiusto"));
    for (int i = 1; i <= kAnimationFormulaCount; ++i)
        EXPECT_FALSE(logic.getInput(i).empty()) << i;
}

TEST(AnimationFormulaSettings, TextsAreNormalisedAndRoundTrip)
{
    TAnimationOptionsLogic logic;
    auto ini = test::iniFromText("[animatesettings]\nnormalTo= 2 * (f) \nlateralTxTo=+f/2\nsteps=25\n"
                                 "show_radius=0\nshow_area=1\n");
    logic.loadfromini(*ini);
    const std::string normalTo = logic.getInput(2);
    // The text is kept in the form the parsed term gives, not as typed, so the blanks are gone.
    // That form is what is saved, and reading it again must not change it.
    EXPECT_EQ(normalTo.find(' '), std::string::npos) << normalTo;
    EXPECT_NE(normalTo, " 2 * (f) ");
    EXPECT_DOUBLE_EQ(logic.calcValue(4, 2), 8);
    EXPECT_DOUBLE_EQ(logic.calcValue(4, 4), 2);
    EXPECT_EQ(logic.getSteps(), 25);
    EXPECT_FALSE(logic.showRadius());
    EXPECT_TRUE(logic.getShowAreaValue());

    auto out = test::iniFromText("");
    logic.save2ini(*out);
    out->setActiveSection("animatesettings");
    EXPECT_EQ(out->readStringValue("normalTo", ""), normalTo);
    // steps, show_radius and show_area stand beside the 32 formula texts, which makes 35 keys.
    EXPECT_EQ(out->getSectionKeys().size(), 35u);
    TAnimationOptionsLogic again;
    again.loadfromini(*out);
    for (int i = 1; i <= kAnimationFormulaCount; ++i)
        EXPECT_EQ(again.getInput(i), logic.getInput(i)) << i;
    EXPECT_EQ(again.getSteps(), 25);
    EXPECT_FALSE(again.showRadius());
}

// The defaults are parsed once for all pages: a page that reads a default,
// given as written in the table or as the page stores it, holds what
// parsing that text afresh gives.
TEST(AnimationFormulaSettings, SharedDefaultsReadAsAFreshParse)
{
    TAnimationOptionsLogic stored;
    for (int i = 1; i <= kAnimationFormulaCount; ++i) {
        const TAnimationFormulaInfo& info = animationFormulaInfo(i);
        // Each default is tried in two spellings, the table's and the one a page stores, because
        // either may be what a page or an ini file hands in.
        for (const std::string& text : {std::string(info.defaultText), stored.getInput(i)}) {
            const ITermPtr fresh = parseTermOfType(info.parser, text, true);
            TAnimationOptionsLogic logic;
            logic.setInput(i, text);
            auto out = test::iniFromText("");
            logic.save2ini(*out);
            TAnimationOptionsLogic again;
            again.loadfromini(*out);
            // logic got the text through setInput, again got it through the ini file; both must
            // agree with the fresh term.
            for (TAnimationOptionsLogic* l : {&logic, &again}) {
                EXPECT_EQ(l->getInput(i), fresh->getFunctionString()) << info.key << " " << text;
                // The values are compared without a tolerance, at a negative, a zero, a whole and
                // a broken number.
                for (double v : {-2.5, 0.0, 3.0, 7.25})
                    EXPECT_EQ(l->calcValue(v, i), fresh->getValue(v)) << info.key << " " << text;
            }
        }
    }
}

TEST(AnimationFormulaSettings, BadTextsFallBackWithOneMessage)
{
    TAnimationOptionsLogic logic;
    Recorder r;
    logic.setMessageReport(r.report());
    auto ini = test::iniFromText("[animatesettings]\nnormalTo=2q+\nc0from=3c\nheightto=h*(\nsteps=-3\n"
                                 "show_area=yes\n");
    logic.loadfromini(*ini);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].first, kMsgAnimationSettingsDefaulted);
    // One message names the four bad keys. A formula that breaks off, a negative step count and a
    // switch reading "yes" are each refused, while the good c0from between them is not named.
    EXPECT_EQ(r.messages[0].second, "normalTo, heightto, steps, show_area");
    EXPECT_DOUBLE_EQ(logic.calcValue(5, 2), 10);
    // Formula 15 is c0from: 3c with the base 2 gives 6, so bad neighbours don't cost a good text
    // its value.
    EXPECT_DOUBLE_EQ(logic.calcValue(2, 15), 6); // kept
    EXPECT_EQ(logic.getSteps(), 10);
    EXPECT_FALSE(logic.getShowAreaValue());

    // A bad page text is saved as its default; the section is written whole.
    logic.setInput(1, "f+");
    auto out = test::iniFromText("");
    // The message of the load above must go first, or the count after the save would be 2.
    r.messages.clear();
    logic.save2ini(*out);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].second, "normalFrom");
    out->setActiveSection("animatesettings");
    EXPECT_EQ(out->readStringValue("normalFrom", "?"), "f");
    EXPECT_EQ(out->getSectionKeys().size(), 35u);
}

TEST(AniPanelOptions, DefaultsRoundTripAndGarbage)
{
    TAniPanelOptionsLogic logic;
    auto empty = test::iniFromText("");
    logic.loadfromini(*empty);
    TShowValuesRecord d = logic.getOptions();
    EXPECT_TRUE(d.f && d.tx && d.ty && d.mt && d.rot && d.mta && d.a && d.c0 && d.c2 && d.c4 && d.c6);
    EXPECT_FALSE(d.mat || d.ind || d.t);

    // Each key alone switched against its default comes back.
    for (int i = 0; i < kAniPanelOptionCount; ++i) {
        const auto& info = aniPanelOptionInfo(i);
        TShowValuesRecord o = defaultShowValues();
        // The table holds a pointer to the record's member, so one loop can flip each of the 14
        // switches without naming it.
        o.*info.field = !info.defaultValue;
        logic.setOptions(o);
        auto out = test::iniFromText("");
        logic.save2ini(*out);
        out->setActiveSection("anipaneloptions");
        EXPECT_EQ(out->getSectionKeys().size(), 14u);
        // The default is passed as the fallback on purpose: if the key were not written, the read
        // would give the default and the comparison would fail.
        EXPECT_EQ(out->readBooleanValue(info.key, info.defaultValue), !info.defaultValue) << info.key;
        TAniPanelOptionsLogic back;
        back.loadfromini(*out);
        EXPECT_EQ(back.getOptions(), o) << info.key;
    }

    Recorder r;
    TAniPanelOptionsLogic bad;
    bad.setMessageReport(r.report());
    auto ini = test::iniFromText("[anipaneloptions]\nshow_normal_load=maybe\nshow_time=1\nshow_c4=0\n"
                                 "show_material=x1\n");
    bad.loadfromini(*ini);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].first, kMsgAnimationSettingsDefaulted);
    // "maybe" and "x1" are no switch values, so these two keep their defaults, on for f and off
    // for mat. The 1 and the 0 are taken, and both differ from the defaults of t and c4.
    EXPECT_EQ(r.messages[0].second, "show_normal_load, show_material");
    const TShowValuesRecord o = bad.getOptions();
    EXPECT_TRUE(o.f);
    EXPECT_FALSE(o.mat);
    EXPECT_TRUE(o.t);
    EXPECT_FALSE(o.c4);
}

} // namespace
} // namespace lamivex
