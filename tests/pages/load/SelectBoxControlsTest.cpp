#include "pages/load/SelectBoxControls.h"

#include "pages/load/LoadPageFormValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lamivex {
namespace {

const std::string X = kNotIncludedSuffix;

TLoadPageModes noModule()
{
    return TLoadPageModes{};
}

TLoadPageModes strelvoMode()
{
    TLoadPageModes m;
    m.noModule = false;
    m.strelvo = true;
    return m;
}

TLoadPageModes noFlowControl()
{
    TLoadPageModes m;
    m.hasFlowControl = false;
    m.noModule = false;
    return m;
}

// A control connected to a held drop-down.
template <class Control> struct Connected {
    std::shared_ptr<TComboBoxValues> box = std::make_shared<TComboBoxValues>();
    std::unique_ptr<Control> control;

    Connected(std::unique_ptr<Control> aControl, TLoadPageModes aModes, TLoadPageSwitches aSwitches = {})
        : control(std::move(aControl))
    {
        control->init(std::make_unique<TValuesComboBox>(box),
                      std::make_shared<TStandardSelectBoxControlOwner>(),
                      TLoadPageEnvironment{aSwitches, aModes});
    }
    Control* operator->() { return control.get(); }
};

TEST(SelectBoxControls, EntriesByModeAndSwitches)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TQVSelectBoxControl>()> make;
        TLoadPageModes modes;
        std::vector<std::string> items;
        int selected;
        bool enabled;
    };
    const std::vector<std::string> allMethods{"define normal stress distribution",
                                              "define indenter or contact pairing",
                                              "fit load-depth curve",
                                              "calculate load-depth curve" + X,
                                              "set arbitrary load dots" + X,
                                              "set arbitrary indenter dots" + X,
                                              "impact" + X,
                                              "roughness (single asperity model)" + X,
                                              "roughness (multi asperity model)" + X,
                                              "time depending force" + X,
                                              "plasticity" + X,
                                              "define speed" + X,
                                              "define complex stress distribution",
                                              "droplet impact" + X};
    const std::vector<std::string> kinds{"spherical indenter",
                                         "paraboloid",
                                         "cone with rounded tip",
                                         "flat punch with rounded edge",
                                         "arbitrary shaped indenter" + X,
                                         "exponentially shaped indenter"};
    std::vector<std::string> kindsWithFit = kinds;
    kindsWithFit.push_back("XIndenterFit" + X);
    const std::vector<Case> cases{
        {"load method, no module", [] { return std::make_unique<TSelectLoadMethodControl>(true); },
         noModule(), allMethods, 0, true},
        {"load method, Strelvo",
         [] { return std::make_unique<TSelectLoadMethodControl>(true); },
         strelvoMode(),
         {"fit load-depth curve"},
         0,
         false},
        {"load method with creep O&P",
         [] { return std::make_unique<TSelectLoadWithOandPMethodControl>(true); }, noModule(),
         [&] {
             auto v = allMethods;
             v.push_back("creep o&p method" + X);
             return v;
         }(),
         0, true},
        // No entry is included: the search for one stops at the end.
        {"only classic O&P",
         [] { return std::make_unique<TSelectLoadOnlyOandPMethodControl>(); },
         noFlowControl(),
         {"classic o&p method" + X},
         0,
         false},
        {"indenter kind, no module", [] { return std::make_unique<TSelectIndenterKindControl>(true); },
         noModule(), kinds, 0, true},
        {"indenter kind, Strelvo",
         [] { return std::make_unique<TSelectIndenterKindControl>(true); },
         strelvoMode(),
         {"exponentially shaped indenter"},
         0,
         false},
        {"indenter kind with X fit",
         [] { return std::make_unique<TSelectIndenterKindWithXFitControl>(true); }, noModule(), kindsWithFit,
         0, true},
        {"only sphere",
         [] { return std::make_unique<TSelectIndenterKindOnlySphereControl>(true); },
         noModule(),
         {"spherical indenter", "paraboloid" + X, "cone with rounded tip" + X,
          "flat punch with rounded edge" + X, "arbitrary shaped indenter" + X,
          "exponentially shaped indenter" + X},
         0,
         true},
        {"roughness",
         [] { return std::make_unique<TSelectRoughnessKindControl>(); },
         noModule(),
         {"conforming indent (single asperity model)", "tip to tip (single asperity model)",
          "inclined contact (single asperity model)" + X},
         0,
         true},
    };
    for (const Case& k : cases) {
        auto box = std::make_shared<TComboBoxValues>();
        auto control = k.make();
        control->init(std::make_unique<TValuesComboBox>(box), nullptr, TLoadPageEnvironment{{}, k.modes});
        EXPECT_EQ(box->items, k.items) << k.name;
        EXPECT_EQ(box->index, k.selected) << k.name;
        EXPECT_EQ(box->enabled, k.enabled) << k.name;
        EXPECT_TRUE(box->dropDownList) << k.name;
        EXPECT_FALSE(box->hidden) << k.name;
    }
}

TEST(SelectBoxControls, HiddenEntriesHaveNoItem)
{
    Connected<TSelectLoadMethodControl> strelvo(std::make_unique<TSelectLoadMethodControl>(true),
                                                strelvoMode());
    EXPECT_EQ(strelvo->entryIndex(TLoadMethod::FitCurve), 0);
    for (TLoadMethod m : {TLoadMethod::DefineNormalStress, TLoadMethod::DefineIndenter, TLoadMethod::Impact,
                          TLoadMethod::DropletImpact, TLoadMethod::ClassicOandP})
        EXPECT_EQ(strelvo->entryIndex(m), -2);
    EXPECT_TRUE(strelvo->isFitCurve());
    EXPECT_FALSE(strelvo->isDefineIndenter());

    // Without a module the unavailable entries are listed, and the first
    // included one is selected even when it is not the first item.
    TLoadPageSwitches noStress;
    noStress.noDefineNormalStress = true;
    Connected<TSelectLoadMethodControl> shown(std::make_unique<TSelectLoadMethodControl>(true), noModule(),
                                              noStress);
    EXPECT_EQ(shown.box->items[0], "define normal stress distribution" + X);
    EXPECT_EQ(shown.box->index, 1);
    EXPECT_EQ(shown->getUniqueIndex(), 101);
    EXPECT_TRUE(shown->isPossibleSelection());
    shown->setActualIndex(6, true);
    EXPECT_TRUE(shown->isImpact());
    EXPECT_FALSE(shown->isPossibleSelection());
}

TEST(SelectBoxControls, OneIncludedEntryKeepsItsSelection)
{
    TLoadPageSwitches onlyFit;
    onlyFit.noDefineNormalStress = onlyFit.noDefineIndenter = onlyFit.noDefineComplexStress = true;
    Connected<TSelectLoadMethodControl> c(std::make_unique<TSelectLoadMethodControl>(true), noModule(),
                                          onlyFit);
    ASSERT_TRUE(c->hasOneIncludedEntry());
    EXPECT_EQ(c->getActualIndex(), 2);
    c->setActualIndex(5, false);
    EXPECT_EQ(c->getActualIndex(), 2);
    c.box->index = -1;
    c->setActualIndex(5, false);
    EXPECT_EQ(c->getActualIndex(), 0);
    c->setActualIndex(5, true);
    EXPECT_EQ(c->getActualIndex(), 5);
}

TEST(SelectBoxControls, NotIncludedMarkIsFoundInAnyLetterCase)
{
    struct Case {
        std::vector<std::string> items;
        int firstIncluded;
        bool oneIncluded;
    };
    const Case cases[] = {
        {{"a (NOT Included)", "b", "c" + X}, 1, true},
        {{"a" + X, "b (not included) later", "c"}, 2, true},
        {{"a (not includ", "b (not\tincluded)", "c"}, 0, false},
        {{"a" + X}, 0, false},
        // The mark's first bytes repeated before it, the mark as the whole
        // text, without its blank, and cut short at the end.
        {{"a ( (not included)", "b (x) (Not Included)", "c"}, 2, true},
        {{X, "(not included)", "c ("}, 1, false},
    };
    // A box that hands out copies only, as a toolkit's box does: its texts
    // are looked at through the caller's buffer.
    struct CopyingBox : TValuesComboBox {
        using TValuesComboBox::TValuesComboBox;
        std::string_view itemNameView(int aIndex, std::string& aBuffer) const override
        {
            return TComboBoxForSelectControl::itemNameView(aIndex, aBuffer);
        }
    };
    for (const Case& c : cases) {
        Connected<TSelectLoadMethodControl> box(std::make_unique<TSelectLoadMethodControl>(true), noModule());
        box.box->items = c.items;
        EXPECT_EQ(box->firstIncludedIndex(), c.firstIncluded) << c.items[0];
        EXPECT_EQ(box->hasOneIncludedEntry(), c.oneIncluded) << c.items[0];
        auto copying = std::make_shared<TComboBoxValues>();
        copying->items = c.items;
        TSelectLoadMethodControl control(true);
        control.init(std::make_unique<CopyingBox>(copying),
                     std::make_shared<TStandardSelectBoxControlOwner>(),
                     TLoadPageEnvironment{{}, noModule()});
        copying->items = c.items;
        EXPECT_EQ(control.firstIncludedIndex(), c.firstIncluded) << "copied: " << c.items[0];
        EXPECT_EQ(control.hasOneIncludedEntry(), c.oneIncluded) << "copied: " << c.items[0];
    }
}

TEST(SelectBoxControls, StoredCodesOnDisabledBoxes)
{
    for (bool setIfDisabled : {false, true}) {
        Connected<TSelectLoadMethodControl> c(std::make_unique<TSelectLoadMethodControl>(setIfDisabled),
                                              noModule());
        c.box->enabled = false;
        c->setUniqueIndex(113);
        EXPECT_EQ(c->getUniqueIndex(), setIfDisabled ? 113 : 100) << setIfDisabled;

        Connected<TSelectIndenterKindControl> k(std::make_unique<TSelectIndenterKindControl>(setIfDisabled),
                                                noModule());
        k.box->enabled = false;
        k->setUniqueIndex(205);
        EXPECT_EQ(k->getUniqueIndex(), setIfDisabled ? 205 : 200) << setIfDisabled;
    }
    // The roughness box takes its codes whatever its state.
    Connected<TSelectRoughnessKindControl> r(std::make_unique<TSelectRoughnessKindControl>(), noModule());
    r.box->enabled = false;
    r->setUniqueIndex(300);
    EXPECT_EQ(r->getUniqueIndex(), 300);
    r->setUniqueIndex(301);
    EXPECT_TRUE(r->isTipToTip());
    r->setUniqueIndex(302); // never available
    EXPECT_EQ(r->getUniqueIndex(), 301);
}

TEST(SelectBoxControls, UniqueCodes)
{
    TLoadPageSwitches all;
    all.noCalcFitCurve = all.noLoadDots = all.noIndenterDots = all.noImpact = all.noDropletImpact = false;
    all.noSingleRoughness = all.noMultiRoughness = all.noTimeDependingForce = all.noPlasticity = false;
    all.noDefineSpeed = all.noClassicOPFit = all.noCreepOPFit = false;
    Connected<TSelectLoadWithOandPMethodControl> c(std::make_unique<TSelectLoadWithOandPMethodControl>(true),
                                                   noModule(), all);
    struct Case {
        TLoadMethod method;
        int code;
    };
    for (const Case& k : {Case{TLoadMethod::DefineNormalStress, 100}, Case{TLoadMethod::DefineIndenter, 101},
                          Case{TLoadMethod::FitCurve, 102}, Case{TLoadMethod::CalcFitCurve, 100},
                          Case{TLoadMethod::LoadDots, 103}, Case{TLoadMethod::IndenterDots, 104},
                          Case{TLoadMethod::Impact, 105}, Case{TLoadMethod::SingleRoughness, 106},
                          Case{TLoadMethod::MultiRoughness, 110}, Case{TLoadMethod::TimeDependingForce, 107},
                          Case{TLoadMethod::Plasticity, 108}, Case{TLoadMethod::DefineSpeed, 111},
                          Case{TLoadMethod::DefineComplexStress, 113}, Case{TLoadMethod::DropletImpact, 114},
                          Case{TLoadMethod::CreepOandP, 109}}) {
        c->selectMethod(k.method);
        EXPECT_TRUE(c->isMethod(k.method)) << k.code;
        EXPECT_EQ(c->getUniqueIndex(), k.code);
        if (k.code != 100) {
            c->selectMethod(TLoadMethod::DefineNormalStress);
            c->setUniqueIndex(k.code);
            EXPECT_TRUE(c->isMethod(k.method)) << k.code;
        }
    }
    c->setUniqueIndex(112); // no entry has it
    EXPECT_TRUE(c->isCreepOandP());

    Connected<TSelectLoadOnlyOandPMethodControl> classic(
        std::make_unique<TSelectLoadOnlyOandPMethodControl>(), noFlowControl(), all);
    EXPECT_TRUE(classic->isClassicOandP());
    EXPECT_EQ(classic->getUniqueIndex(), 100);

    // "calculate" and "multi asperity" follow the availability of the entry
    // that guards them.
    TLoadPageSwitches guarded = all;
    guarded.noFitCurve = guarded.noSingleRoughness = true;
    Connected<TSelectLoadMethodControl> g(std::make_unique<TSelectLoadMethodControl>(true), noModule(),
                                          guarded);
    g->selectMethod(TLoadMethod::CalcFitCurve);
    g->selectMethod(TLoadMethod::MultiRoughness);
    EXPECT_TRUE(g->isDefineNormalStress());

    // The indenter kinds: an unavailable item selected reports 200.
    Connected<TSelectIndenterKindControl> k(std::make_unique<TSelectIndenterKindControl>(true), noModule());
    k->setUniqueIndex(203);
    EXPECT_TRUE(k->isFlatPunch());
    EXPECT_EQ(k->getUniqueIndex(), 203);
    k->setActualIndex(k->entryIndex(TIndenterKind::CustomerDefined), true);
    EXPECT_FALSE(k->isCustomerDefined());
    EXPECT_EQ(k->getUniqueIndex(), 200);
    k->setUniqueIndex(204);
    EXPECT_EQ(k->getActualIndex(), k->entryIndex(TIndenterKind::CustomerDefined));

    // A null kind control answers the defaults, also unconnected.
    TNullSelectIndenterKindControl none;
    EXPECT_FALSE(none.isSphere());
    EXPECT_EQ(none.getUniqueIndex(), 200);
    EXPECT_EQ(none.getPureSelectedText(), "");
}

struct TextsWithRename : ILanguageData {
    std::string getLanguageData(int aId) const override
    {
        return aId == 300 ? "define indenter or contact pair" : "?";
    }
};

TEST(SelectBoxControls, TextsOfTheSelection)
{
    Connected<TSelectLoadMethodControl> c(std::make_unique<TSelectLoadMethodControl>(true), noModule());
    c.box->items[0] = "define normal stress distribution (Disabled)(disabled)";
    EXPECT_EQ(c->getPureSelectedText(), "define normal stress distribution ");

    c->applyLanguage(TextsWithRename());
    EXPECT_EQ(c.box->items[1], "define indenter or contact pair");
    Connected<TSelectLoadMethodControl> strelvo(std::make_unique<TSelectLoadMethodControl>(true),
                                                strelvoMode());
    strelvo->applyLanguage(TextsWithRename()); // no define-indenter item: nothing renamed
    EXPECT_EQ(strelvo.box->items, std::vector<std::string>{"fit load-depth curve"});

    TLoadPageModes glimvar;
    glimvar.noModule = false;
    glimvar.glimvar = true;
    Connected<TSelectLoadMethodControl> pin(std::make_unique<TSelectLoadMethodControl>(true), glimvar);
    EXPECT_EQ(pin.box->items, std::vector<std::string>{"define pin"});
}

} // namespace
} // namespace lamivex
