/*
 * Builds animation lists step by step, saves them into in-memory ini files and loads them back,
 * comparing steps, raw lines and whole files. A save stores the index of the last step and the
 * keys of the steps; a load rebuilds the linked steps from these and takes the default values
 * where a step has no keys. The calculated-animation flag is program-wide and changed by loads and
 * by createPublicAniList, so tests that check it depend on the order of calls. Other tests cover
 * copying, indexing with an extension factor and the reporting of failed saves.
 */
#include "core/params/AnimationList.h"

#include "ParamTestSupport.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <chrono>

#include <algorithm>
#include <stdexcept>

using namespace lamivex;
using lamivex::test::raw;

namespace {

// Each index gets values of its own, for k = 2 the numbers 0.22, 200 and 3.0, so that a mix-up
// between layers shows. Index 3 is filled although two layers are used, because the round trip
// compares it as well.
TMaterialParam baseMaterial()
{
    TMaterialParam m(5);
    m.setUsedLayers(2);
    for (int k = 1; k <= 3; ++k) {
        m.setNyValue(k, 0.2 + 0.01 * k);
        m.setPureEmodValueInGigaPascal(k, 100.0 * k);
        m.setEnteredHeightValue(k, 1.5 * k);
    }
    return m;
}

// Step i of a test animation: step 1 has its own material and topography,
// step 2 is a load-dot step.
void addTestStep(TAnimationList& list, int i)
{
    // The two dots differ in the fields that are set, so that the display values tested further
    // down show which dot they come from.
    if (i == 2) {
        TLoadDotArray dots(2);
        dots[0].f = 2;
        dots[0].tx = -1;
        dots[0].x = 3.25;
        dots[1].f = 5;
        dots[1].tx = -3;
        dots[1].mta = 0.5;
        dots[1].c6 = 0.125;
        // The call returns the step that was added, so its time can be set afterwards.
        list.addLoadDotsToAniList(dots)->t = 2.5;
        return;
    }
    TAniListItem item;
    // Several fields depend on i, so a step loaded into the wrong place is noticed.
    item.f = 1.5 + i;
    item.tx = 0.25 * i;
    item.ty = -0.75;
    item.fr = 0.125;
    item.mt = 3;
    item.beta = 4.5;
    item.a = 2 + i;
    item.c0 = 0.9;
    item.c2 = 0.1;
    item.c4 = 0.01;
    item.c6 = 0.001;
    item.x = 10 * i;
    item.y = -2;
    item.t = i;
    item.xangle = 0.3;
    item.yangle = 0.4;
    item.plastParam.b = 1.1;
    item.plastParam.cxx = 1.2;
    item.plastParam.cxxx = 1.3;
    item.plastParam.cy = 1.4;
    item.plastParam.h0 = 1.5;
    item.shape->setShapeType(TShapeType::st_sphere);
    item.shape->setRValue(2.5);
    item.shape->setAngle(0.3);
    item.shape->setAreaIsRootValue(true);
    item.shape->setMaterialValues(0.07, 1.141);
    // Both flags are set here so that the round trip can show that a loaded step has them false.
    item.useDifferentIndenter = true;
    item.counterPartStressed = true;
    if (i == 1) {
        item.useDifferentMaterialParameters = true;
        // A copy with changed values, 0.31 instead of 0.21 and 333 instead of 100 at index 1, so
        // that the step's own material can be told from the base material.
        item.materialParamClass = baseMaterial().copy();
        item.materialParamClass->setNyValue(1, 0.31);
        item.materialParamClass->setPureEmodValueInGigaPascal(1, 333);
        item.materialParamClass->setEnteredHeightValue(2, 0.75);
        auto topo = std::make_shared<TTopography>();
        topo->createTopoGraphy(0, 2, 0, 1, 3, 2, 3, 2, {{1, 2}, {3, 4}, {5, 6}}, false);
        topo->loadTopoLineFromIni(*createMemoryIniFile(), "none");
        item.useDifferentTopography = true;
        item.topo = topo;
    }
    // The added step gets i + 1 as its state, a different value for each step, to see it come back
    // from the file.
    list.addAniToList(item)->calculated = static_cast<std::int8_t>(i + 1);
}

// The load makes a step's topography through this function; with an empty function a step gets
// none.
const TTopoCreateFunc kTopoFunc = [] { return std::make_shared<TTopography>(); };

} // namespace

TEST(AnimationList, EmptyListAnswersAndSaves)
{
    TAnimationList list;
    // An empty list still reports a size of 1, so the size does not prove that a step exists.
    // getAniItem(0) returns null here and callers have to check for it.
    EXPECT_EQ(list.getAniListSize(), 1);
    EXPECT_FALSE(list.animationValuesEntered());
    EXPECT_EQ(list.getHighestContactRadius(), 0);
    EXPECT_EQ(list.getAniItem(0), nullptr);

    auto ini = createMemoryIniFile();
    ini->setActiveSection("animation");
    // A key left over from a longer list. It must be gone after the save, or a later load could
    // take it for a step's value.
    ini->writeStringValue("anilist_7_t", "stale");
    ASSERT_TRUE(list.SaveAnimationparam(*ini, "animation", nullptr, nullptr, nullptr));
    ini->setActiveSection("animation");
    EXPECT_EQ(ini->getSectionKeys(), (TextList{"animationsteps", "d_new"}));
    // This is the index of the last step, so an empty list and a list of one step both store 0. A
    // load tells them apart by whether keys of step 0 are present.
    EXPECT_EQ(raw(*ini, "animation", "animationsteps"), "0");
    EXPECT_EQ(raw(*ini, "animation", "d_new"), "1");
}

TEST(AnimationList, DefaultStepRawLines)
{
    TAnimationList list;
    TAniListItem fresh;
    list.addAniToList(fresh);
    auto ini = createMemoryIniFile();
    ASSERT_TRUE(list.SaveAnimationparam(*ini, "animation", nullptr, nullptr, nullptr));
    const TextList data = ini->getData();
    // The lines are looked up in the raw data because their order counts here, not just their
    // values.
    const auto at = std::find(data.begin(), data.end(), "[animation]");
    ASSERT_NE(at, data.end());
    EXPECT_EQ(*(at + 1), "animationsteps=0");
    EXPECT_EQ(*(at + 2), "d_new=1");
    EXPECT_EQ(*(at + 3), "anilist_0_t=0");
    // The decimal mark may be written as a comma, so it is turned into a point before comparing.
    auto dotted = [](std::string s) {
        std::replace(s.begin(), s.end(), ',', '.');
        return s;
    };
    EXPECT_EQ(dotted(raw(*ini, "animation", "anilist_0_beta")), "4.71238898038469");
    EXPECT_EQ(raw(*ini, "animation", "anilist_0_a"), "1");
    EXPECT_EQ(raw(*ini, "animation", "anilist_0_c0"), "1");
    EXPECT_EQ(raw(*ini, "animation", "anilist_0_isLoadDot"), "0");
    EXPECT_EQ(raw(*ini, "animation", "anilist_0_diffTopo"), "0");
    EXPECT_EQ(raw(*ini, "animation", "anilist_0_calc"), "0");

    // The second save goes into the same file and must replace the values of the first. True is
    // stored as -1 and false as 0.
    list.getStartAni()->shape->setAreaIsRootValue(true);
    list.getStartAni()->isLoadDot = true;
    list.SaveAnimationparam(*ini, "animation", nullptr, nullptr, nullptr);
    EXPECT_EQ(raw(*ini, "animation", "anilist_0_isLoadDot"), "-1");
    EXPECT_EQ(raw(*ini, "animation", "anilist_0_shape_areaisroot"), "-1");
    // A load-dot step without dots is still saved, with a count of 0.
    EXPECT_EQ(raw(*ini, "animation", "anilist_0_loadDotCount"), "0");
}

TEST(AnimationList, SaveAndLoadRoundTrips)
{
    const TMaterialParam material = baseMaterial();
    // One step is plain, the second brings a material and a topography of its own, the third is a
    // load-dot step, so each round adds another kind.
    for (int count = 1; count <= 3; ++count) {
        SCOPED_TRACE(count);
        // The flag outlives a round, so it is cleared to make sure that the true seen later comes
        // from this load.
        setCalculatedAnimationFlag(false);
        TAnimationList source;
        for (int i = 0; i < count; ++i)
            addTestStep(source, i);
        auto ini = createMemoryIniFile();
        ASSERT_TRUE(source.SaveAnimationparam(*ini, "animation", nullptr, nullptr, nullptr));
        EXPECT_EQ(raw(*ini, "animation", "animationsteps"), std::to_string(count - 1));

        TQVField field;
        TAnimationList loaded;
        addTestStep(loaded, 0); // replaced by the load
        loaded.LoadAnimationparam(*ini, "animation", false, false, material, kTopoFunc, &field, true);
        ASSERT_EQ(loaded.getStepCount(), count);
        // A single step does not count as a calculated animation; the flag turns true from two
        // steps on.
        EXPECT_EQ(getCalculatedAnimationFlag(), count > 1);
        // The field receives the same number as the file holds, one less than the count of steps.
        EXPECT_EQ(field.getCalculatedAniLength(), count - 1);

        PAniListItem a = source.getStartAni();
        PAniListItem b = loaded.getStartAni();
        // Both chains are walked together. The check behind the loop that b is null shows that the
        // loaded list has no steps beyond the expected ones.
        for (int i = 0; i < count; ++i, a = a->next, b = b->next) {
            SCOPED_TRACE(i);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b, loaded.getAniItem(i));
            // Pointers to members let one comparison serve the whole row of numeric fields. It is
            // exact, so the number text must bring back the same double.
            for (auto m : {&TAniListItem::f, &TAniListItem::tx, &TAniListItem::ty, &TAniListItem::fr,
                           &TAniListItem::mt, &TAniListItem::beta, &TAniListItem::a, &TAniListItem::c0,
                           &TAniListItem::c2, &TAniListItem::c4, &TAniListItem::c6, &TAniListItem::x,
                           &TAniListItem::y, &TAniListItem::t, &TAniListItem::xangle, &TAniListItem::yangle})
                EXPECT_EQ(b->*m, a->*m);
            EXPECT_EQ(b->calculated, a->calculated);
            EXPECT_EQ(b->plastParam.cxxx, a->plastParam.cxxx);
            EXPECT_EQ(b->plastParam.b, a->plastParam.b);
            EXPECT_EQ(b->shape->getRValue(), a->shape->getRValue());
            EXPECT_EQ(b->shape->getAngle(), a->shape->getAngle());
            EXPECT_EQ(b->shape->getAreaIsRootValue(), a->shape->getAreaIsRootValue());
            EXPECT_EQ(b->shape->getEmodValue(), a->shape->getEmodValue());
            // Compared with the source's shape on purpose: addTestStep leaves realShape alone, and
            // the load gives it the radius saved for the shape.
            EXPECT_EQ(b->realShape->getRValue(), a->shape->getRValue());
            EXPECT_FALSE(b->useDifferentIndenter);
            EXPECT_FALSE(b->counterPartStressed);
            EXPECT_EQ(b->isLoadDot, a->isLoadDot);
            ASSERT_EQ(b->loaddots.size(), a->loaddots.size());
            for (std::size_t j = 0; j < a->loaddots.size(); ++j) {
                EXPECT_EQ(b->loaddots[j].f, a->loaddots[j].f);
                EXPECT_EQ(b->loaddots[j].x, a->loaddots[j].x);
                EXPECT_EQ(b->loaddots[j].mta, a->loaddots[j].mta);
                EXPECT_EQ(b->loaddots[j].c6, a->loaddots[j].c6);
            }
            EXPECT_EQ(b->useDifferentMaterialParameters, a->useDifferentMaterialParameters);
            if (a->useDifferentMaterialParameters) {
                const TMaterialParam& ma = *a->materialParamClass;
                const TMaterialParam& mb = *b->materialParamClass;
                EXPECT_EQ(mb.getUsedLayers(), 2);
                for (int k = 1; k <= 3; ++k) {
                    EXPECT_DOUBLE_EQ(mb.getNyValue(k), ma.getNyValue(k)) << k;
                    EXPECT_NEAR(mb.getPureEmodValueInGigaPascal(k, 0), ma.getPureEmodValueInGigaPascal(k, 0),
                                1e-9);
                }
                EXPECT_DOUBLE_EQ(mb.getEnteredHeightValue(1), ma.getEnteredHeightValue(1));
                // The base material passed to the load has 3.0 here, so 0.75 shows that the step's
                // stored height wins over it.
                EXPECT_DOUBLE_EQ(mb.getEnteredHeightValue(2), 0.75);
            }
            EXPECT_EQ(b->useDifferentTopography, a->useDifferentTopography);
            if (a->useDifferentTopography) {
                // The list holds topographies through a more general pointer. The static cast is
                // valid because addTestStep and kTopoFunc both create a TTopography.
                auto ta = std::static_pointer_cast<TTopography>(a->topo);
                auto tb = std::static_pointer_cast<TTopography>(b->topo);
                EXPECT_EQ(tb->getValues(), ta->getValues());
                // The three columns span x from 0 to 2, so the last one lies at 2. This checks
                // that positions come back along with the values.
                EXPECT_EQ(tb->getTopoArray()[2][1].xpos, 2);
            }
        }
        EXPECT_EQ(b, nullptr);
        // Written again, the loaded list gives the same file byte for byte,
        // but for the two shape formulas the load reads as "0".
        auto again = createMemoryIniFile();
        ASSERT_TRUE(loaded.SaveAnimationparam(*again, "animation", nullptr, nullptr, nullptr));
        // The first file lacks these two lines, so they are taken out of the second one only, and
        // what remains must agree in content and order.
        TextList rewritten;
        for (const std::string& line : again->getData())
            if (!line.ends_with("_shape_areafunction=0") &&
                !line.ends_with("_Shape_customerdefinedfunction=0"))
                rewritten.push_back(line);
        EXPECT_EQ(rewritten, ini->getData());
    }
}

// The steps go into the file in one pass, byte for byte as through the
// text of the whole file, which a section name with a blank at its end
// still takes (that name reads back trimmed there): the section moves
// behind the others, which stay as they were.
TEST(AnimationList, SavingInOnePassWritesWhatTheWholeFileTextGave)
{
    TAnimationList list;
    for (int i = 0; i < 3; ++i)
        addTestStep(list, i);
    // Formula texts hold characters such as * and ^ and parentheses, which both ways of writing
    // must put down alike.
    TAniListItem formulas;
    formulas.shape->setShapeType(TShapeType::st_areafunction);
    formulas.shape->setAreaFunctionAsText("24.5*h^2+0.5*h");
    formulas.shape->setCustomerDefinedFunctionAsText("r^2/(2*3)");
    list.addAniToList(formulas);
    for (const bool longList : {false, true}) {
        SCOPED_TRACE(longList);
        // The second round extends the same list from 4 to 44 steps.
        if (longList)
            for (int i = 0; i < 40; ++i)
                addTestStep(list, i % 3);
        // The old section stands between two others and has outdated keys. "k" without a value and
        // "b = 2" with blanks show how foreign lines are treated.
        const TextList before{"[first]",          "a=1",    "[animation]", "anilist_7_t=stale",
                              "animationsteps=9", "[Last]", "k",           "b = 2"};
        auto onePass = createMemoryIniFile();
        onePass->setData(before);
        auto wholeText = createMemoryIniFile();
        wholeText->setData(before);
        // The name with a blank at its end makes this file take the way through the whole text,
        // while onePass has no such section.
        wholeText->setActiveSection("spaced ");
        wholeText->writeIntegerValue("s", 1);
        ASSERT_TRUE(list.SaveAnimationparam(*onePass, "animation", nullptr, nullptr, nullptr));
        ASSERT_TRUE(list.SaveAnimationparam(*wholeText, "animation", nullptr, nullptr, nullptr));

        TextList expected = wholeText->getData();
        const auto spaced = std::find(expected.begin(), expected.end(), "[spaced]");
        ASSERT_NE(spaced, expected.end());
        expected.erase(spaced, spaced + 3); // its header, its key and the empty line after it
        EXPECT_EQ(onePass->getData(), expected);
        const TextList written = onePass->getData();
        // Fixes the layout itself and not just the agreement of both ways: the section now comes
        // last, "b = 2" is written as "b=2", the stale keys are gone, and the step index is 3 in
        // the first round and 43 in the second.
        EXPECT_EQ(TextList(written.begin(), written.begin() + 9),
                  (TextList{"[first]", "a=1", "", "[Last]", "k", "b=2", "", "[animation]",
                            "animationsteps=" + std::to_string(list.getStepCount() - 1)}));
    }
}

TEST(AnimationList, LoadingCounts)
{
    const TMaterialParam material = baseMaterial();
    auto ini = createMemoryIniFile();
    ini->setActiveSection("animation");
    ini->writeIntegerValue("animationsteps", 0);
    TAnimationList list;
    // A step is put in first, to show that loading an empty animation clears the list.
    addTestStep(list, 0);
    list.LoadAnimationparam(*ini, "animation", false, false, material, kTopoFunc, nullptr, true);
    EXPECT_EQ(list.getStartAni(), nullptr); // no stored step
    EXPECT_FALSE(getCalculatedAnimationFlag());

    ini->writeIntegerValue("animationsteps", 2); // steps 0, 1 and 2 with default values
    list.LoadAnimationparam(*ini, "animation", false, false, material, kTopoFunc, nullptr, true);
    EXPECT_EQ(list.getStepCount(), 3);
    EXPECT_TRUE(getCalculatedAnimationFlag());

    // A negative index and one far too large are refused before the list is touched, so a failed
    // load does not cost the user the steps already there.
    for (const auto& [key, value] : {std::pair{"animationsteps", -1}, {"animationsteps", 2000000000}}) {
        ini->writeIntegerValue(key, value);
        EXPECT_THROW(
            list.LoadAnimationparam(*ini, "animation", false, false, material, kTopoFunc, nullptr, true),
            AnimationListError);
        EXPECT_EQ(list.getStepCount(), 3); // unchanged
    }
    ini->writeIntegerValue("animationsteps", 1);
    ini->writeBooleanValue("anilist_1_isLoadDot", true);
    // The count of dots is checked as well; a negative one makes the whole load fail, although
    // step 0 could be read.
    ini->writeIntegerValue("anilist_1_loadDotCount", -4);
    EXPECT_THROW(list.LoadAnimationparam(*ini, "animation", false, false, material, kTopoFunc, nullptr, true),
                 AnimationListError);
    EXPECT_EQ(list.getStepCount(), 3);

    // Without a way to create topographies a step keeps none.
    ini->writeIntegerValue("anilist_1_loadDotCount", 0);
    ini->writeBooleanValue("anilist_0_diffTopo", true);
    list.LoadAnimationparam(*ini, "animation", false, false, material, TTopoCreateFunc(), nullptr, false);
    // The file says true, but the flag is dropped together with the missing topography, so that no
    // step claims one while its pointer is null.
    EXPECT_FALSE(list.getStartAni()->useDifferentTopography);
    EXPECT_EQ(list.getStartAni()->topo, nullptr);
}

// The longest list of steps without keys of their own loads quickly, each
// step with the values a step read on its own has; steps with keys (in any
// case) keep theirs.
TEST(AnimationList, LongListsOfDefaultStepsLoadQuicklyAndAlike)
{
    const TMaterialParam material = baseMaterial();
    auto ini = createMemoryIniFile();
    ini->setActiveSection("animation");
    ini->writeIntegerValue("animationsteps", 2);
    // Gives step 1 a key of its own, so in the small list step 2 is the plain default step used as
    // the reference further down.
    ini->writeDoubleValue("anilist_1_Shape_r", 7);
    TAnimationList small;
    small.LoadAnimationparam(*ini, "animation", false, false, material, kTopoFunc, nullptr, false);

    // The limit applies to the stored index, so the list has one step more than this number.
    ini->writeIntegerValue("animationsteps", TAnimationList::kMaxStoredSteps);
    // The two keys differ in case and in where the step number stands; both must still mark their
    // step as one with values of its own.
    ini->writeDoubleValue("ANILIST_5000_F", 3);
    ini->writeBooleanValue("anilist_diffMaterial_9000", true);
    TAnimationList list;
    // The steady clock is not moved by changes of the system time, so the measured span is
    // reliable.
    const auto start = std::chrono::steady_clock::now();
    list.LoadAnimationparam(*ini, "animation", false, false, material, kTopoFunc, nullptr, false);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(list.getStepCount(), TAnimationList::kMaxStoredSteps + 1);
    EXPECT_LT(seconds, 5.0);
    // Compares the displayed values and some stored fields of two steps. Both steps get the same
    // base material, so a difference can come only from the steps.
    auto same = [&](const TAniListItem& a, const TAniListItem& b) {
        const TAniStepValues va = list.getAniStepValues(a, material), vb = list.getAniStepValues(b, material);
        return va.f == vb.f && va.a == vb.a && va.beta == vb.beta && va.emod == vb.emod && va.c0 == vb.c0 &&
               a.shape->getRValue() == b.shape->getRValue() &&
               a.shape->getEmodValue() == b.shape->getEmodValue() && a.calculated == b.calculated &&
               a.isLoadDot == b.isLoadDot &&
               a.useDifferentMaterialParameters == b.useDifferentMaterialParameters;
    };
    const TAniListItem& alone = *small.getAniItem(2);
    // Most of these are neighbours of steps with their own keys: 0 and 2 beside 1, 4999 and 5001
    // beside 5000, 8999 before 9000. Values must not leak from a step read on its own into the
    // default copies around it.
    for (int i : {0, 2, 3, 4999, 5001, 8999, 10000})
        EXPECT_TRUE(same(*list.getAniItem(i), alone)) << i;
    EXPECT_EQ(list.getAniItem(5000)->f, 3);
    EXPECT_TRUE(list.getAniItem(9000)->useDifferentMaterialParameters);
    // Shows that the comparison can fail: step 1 has the radius 7.
    EXPECT_FALSE(same(*small.getAniItem(1), alone)); // a shape key of its own
}

// Steps loaded as copies of one another, and the steps of a copied list,
// keep indenter materials of their own: a change to one step's indenter
// material is saved for that step only.
TEST(AnimationList, ChangingOneStepsIndenterMaterialReachesOnlyThatStep)
{
    const TMaterialParam material = baseMaterial();
    auto ini = createMemoryIniFile();
    ini->setActiveSection("animation");
    // Four steps without any keys, so they are made from the same default values and could end up
    // sharing an indenter material.
    ini->writeIntegerValue("animationsteps", 3);
    TAnimationList list;
    list.LoadAnimationparam(*ini, "animation", false, false, material, kTopoFunc, nullptr, false);
    const auto copied = list.copy();
    // Turns a list into its saved lines, so that two lists can be compared by what a file would
    // hold.
    auto saved = [](TAnimationList& l) {
        auto f = createMemoryIniFile();
        EXPECT_TRUE(l.SaveAnimationparam(*f, "animation", nullptr, nullptr, nullptr));
        return f->getData();
    };
    const TextList before = saved(list);
    ASSERT_EQ(saved(*copied), before);

    // The change is made in both directions, first in the loaded list and then in its copy,
    // because sharing would show whichever side is changed.
    for (TAnimationList* changed : {&list, copied.get()}) {
        SCOPED_TRACE(changed == &list ? "loaded list" : "copied list");
        TAnimationList& other = changed == &list ? *copied : list;
        changed->getAniItem(1)->shape->setMaterialValues(0.3, 2);
        EXPECT_EQ(saved(other), before);
        const TextList after = saved(*changed);
        // Equal lengths are required before the loop, which compares line k with line k and would
        // otherwise read past the end.
        ASSERT_EQ(after.size(), before.size());
        std::vector<std::string> differing;
        for (std::size_t k = 0; k < after.size(); ++k)
            if (after[k] != before[k])
                differing.push_back(after[k].substr(0, after[k].find('=')));
        // One call with two values changes four stored keys, and they must belong to step 1 alone.
        EXPECT_EQ(differing, (std::vector<std::string>{"anilist_1_shape_inde", "anilist_1_shape_indn",
                                                       "anilist_1_shape_emod_", "anilist_1_shape_ny_"}));
        for (int i : {0, 2, 3})
            EXPECT_EQ(changed->getAniItem(i)->shape->getNyValue(), other.getAniItem(i)->shape->getNyValue())
                << i;
        // Puts the earlier values back. The saved text is then the same as before, which the
        // second round needs because it compares the other list with it too.
        changed->getAniItem(1)->shape->setMaterialValues(0.07, 1.141);
        EXPECT_EQ(saved(*changed), before);
    }
}

// A step's keys mark it as read on its own in any case and blanks around
// them, with its number in up to six digits; other spellings leave the step
// a copy of the defaults.
TEST(AnimationList, StepsWithKeysOfTheirOwnAreFoundInEverySpelling)
{
    const TMaterialParam material = baseMaterial();
    // forces holds the expected f of each step, so its length is also the expected count of steps;
    // an empty one stands for an empty list. In the third case "anilist_0000003_f" has seven
    // digits, so step 3 keeps 0, while step 2 gets its 2 in spite of the blanks.
    const struct {
        TextList lines;
        std::vector<double> forces;
        int ownMaterial; // the step with a material of its own, or -1
    } cases[] = {
        {{"animationsteps=0", "ANILIST_0_F=2"}, {2}, -1},
        {{"animationsteps=0", "anilist_1_f=2"}, {}, -1},
        {{"animationsteps=3", "  Anilist_2_f = 2", "anilist_0000003_f=9", "anilist_x_f=4"}, {0, 0, 2, 0}, -1},
        {{"animationsteps=2", "ANILIST_DIFFMATERIAL_1=1"}, {0, 0, 0}, 1},
        {{"animationsteps=2", "anilist_diffmaterial_toplayerheight_2=1", "anilist_DiffMaterial_2=1"},
         {0, 0, 0},
         2},
        // Only "anilist_0_..." itself gives a single step; keys of steps
        // apart from one another still mark each.
        {{"animationsteps=0", "anilist_diffMaterial_0=1", "anilist_0x=2", "anilist-0_f=3", "aniliSt0_f=3"},
         {},
         -1},
        {{"animationsteps=0", "AniList_0_=1"}, {0}, -1},
        {{"animationsteps=2", "anilist_2_f=3", "anilist_0_f=1", "anilist_2_x=1", "anilisx_1_f=5"},
         {1, 0, 3},
         -1},
    };
    for (const auto& c : cases) {
        // The lines go in as raw text, so that their case and blanks are part of the test.
        TextList data{"[animation]"};
        data.insert(data.end(), c.lines.begin(), c.lines.end());
        auto ini = createMemoryIniFile();
        ini->setData(data);
        TAnimationList list;
        list.LoadAnimationparam(*ini, "animation", false, false, material, kTopoFunc, nullptr, false);
        // The first line behind the step count serves as the label of the case. The assertion
        // stops the test on a wrong count, since forces is indexed by step below.
        ASSERT_EQ(list.getStepCount(), static_cast<int>(c.forces.size())) << c.lines[1];
        for (int i = 0; i < list.getStepCount(); ++i) {
            const PAniListItem step = list.getAniItem(i);
            EXPECT_EQ(step->f, c.forces[static_cast<std::size_t>(i)]) << c.lines[1] << " step " << i;
            // With ownMaterial at -1 no step number matches, so each step is expected to use the
            // common material.
            EXPECT_EQ(step->useDifferentMaterialParameters, i == c.ownMaterial)
                << c.lines[1] << " step " << i;
        }
    }
}

// A step added from an item holds copies of the item's shapes of its own
// (the default shape for one the item lacks) and saves as a step whose
// shapes were copied in afterwards.
TEST(AnimationList, AddedStepsCopyTheItemsShapes)
{
    for (const bool withShapes : {true, false}) {
        SCOPED_TRACE(withShapes);
        TAniListItem item;
        item.f = 3;
        if (withShapes) {
            item.shape->setShapeType(TShapeType::st_sphere);
            item.shape->setRValue(2.5);
            item.shape->setAreaIsRootValue(true);
            item.realShape->setRValue(7);
        } else {
            // The item now has null shapes, and adding it must still give a step with usable ones.
            item.shape.reset();
            item.realShape.reset();
        }
        TAnimationList added;
        const PAniListItem step = added.addAniToList(item);
        ASSERT_NE(step->shape, nullptr);
        ASSERT_NE(step->realShape, nullptr);
        // Different pointers mean that a later change to the item's shape does not reach the step.
        EXPECT_NE(step->shape.get(), item.shape.get());
        EXPECT_EQ(step->shape->getRValue(), withShapes ? 2.5 : TShapeParam(0).getRValue());
        EXPECT_EQ(step->realShape->getRValue(), withShapes ? 7 : TShapeParam(0).getRValue());

        // The comparison list takes the other way: a plain step is added first and copies of the
        // shapes are assigned to it afterwards.
        TAnimationList assigned;
        TAniListItem plain;
        plain.f = 3;
        const PAniListItem other = assigned.addAniToList(plain);
        // Without shapes nothing is assigned, because the plain item already carries the defaults
        // that the first list has to fill in.
        if (withShapes) {
            other->shape = item.shape->copy();
            other->realShape = item.realShape->copy();
        }
        auto a = createMemoryIniFile(), b = createMemoryIniFile();
        ASSERT_TRUE(added.SaveAnimationparam(*a, "animation", nullptr, nullptr, nullptr));
        ASSERT_TRUE(assigned.SaveAnimationparam(*b, "animation", nullptr, nullptr, nullptr));
        EXPECT_EQ(a->getData(), b->getData());
    }
}

TEST(AnimationList, DisplayValuesIndexingAndCopies)
{
    TAnimationList list;
    for (int i = 0; i < 3; ++i)
        addTestStep(list, i);
    const TMaterialParam material = baseMaterial();

    // Values of a load-dot step are gathered from its dots: f is the larger of 2 and 5, tx the
    // larger of -1 and -3, and beta comes from the second dot's mta. x is 0 although the first dot
    // has 3.25. The modulus 100 is that of the base material, as the step has none of its own.
    const TAniStepValues dots = list.getAniStepValues(*list.getAniItem(2), material);
    EXPECT_EQ(dots.f, 5);
    EXPECT_EQ(dots.tx, -1);
    EXPECT_EQ(dots.beta, 0.5);
    EXPECT_EQ(dots.x, 0);
    EXPECT_EQ(dots.t, 2.5);
    EXPECT_NEAR(dots.emod, 100, 1e-9);
    const TAniStepValues own = list.getAniStepValues(*list.getAniItem(1), material);
    // Step 1 has f = 1.5 + 1, and its own material gives 333 where the base material has 100.
    EXPECT_EQ(own.f, 2.5);
    EXPECT_NEAR(own.emod, 333, 1e-9);
    // The contact radius is 2 + i, so step 1 has the largest.
    EXPECT_EQ(list.getHighestContactRadius(), 3);

    // With a factor of 2 each step takes up two indices: 3 steps give a size of 6, index 3 falls
    // to step 1 and index 5 to step 2. An index behind the end gives null, while a negative one
    // gives the first step.
    list.setAniXExtensionFac(2);
    EXPECT_EQ(list.getAniListSize(), 6);
    EXPECT_EQ(list.getAniItem(5), list.getLastAni());
    EXPECT_EQ(list.getAniItem(3), list.getStartAni()->next);
    EXPECT_EQ(list.getAniItem(6), nullptr);
    EXPECT_EQ(list.getAniItem(-3), list.getStartAni());
    // A factor of 0 acts like 1, so the size is again the count of steps.
    list.setAniXExtensionFac(0);
    EXPECT_EQ(list.getAniListSize(), 3);

    const auto copied = list.copy();
    ASSERT_EQ(copied->getStepCount(), 3);
    PAniListItem second = copied->getAniItem(1);
    // The copy has backward links of its own, which lead to its own first step and not into the
    // source.
    EXPECT_EQ(second->prev, copied->getStartAni());
    // Material and topography are duplicated as well; a shared pointer here would let a change in
    // one list alter the other.
    EXPECT_NE(second->materialParamClass.get(), list.getAniItem(1)->materialParamClass.get());
    EXPECT_NE(second->topo, list.getAniItem(1)->topo);
    EXPECT_EQ(copied->getLastAni()->loaddots.size(), 2u);
}

TEST(AnimationList, ProgramWideListAndSaveFailures)
{
    // The list is program-wide, so this expects that nothing run earlier in the same process has
    // left one behind.
    EXPECT_EQ(getPublicAniList(), nullptr);
    // Set to true first, so that the false below shows that creating the list clears the flag.
    setCalculatedAnimationFlag(true);
    const auto list = createPublicAniList();
    EXPECT_EQ(getPublicAniList(), list);
    EXPECT_FALSE(getCalculatedAnimationFlag());

    // A page whose save throws, to see what SaveAnimationparam makes of an exception.
    struct FailingPage : IQVInputSaver {
        void saveInputs(IOrvikIniFile&) override { throw std::runtime_error("disk full"); }
    } page;
    std::vector<TErrorNumberMsg> errors;
    // A failed save is reported through the bus, so the messages are collected here to count and
    // read them.
    messageBus().subscribe<TErrorNumberMsg>([&](TErrorNumberMsg& m) { errors.push_back(m); });
    TQVField field;
    auto ini = createMemoryIniFile();
    EXPECT_TRUE(
        list->SaveAnimationparam(*ini, "animation", nullptr, &page, nullptr)); // no field: pages not asked
    // With a field present the page is asked and throws. The exception does not reach the caller:
    // the call returns false and posts one message that carries the exception's text.
    EXPECT_FALSE(list->SaveAnimationparam(*ini, "animation", &field, &page, nullptr));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].fNumber, 511);
    EXPECT_EQ(errors[0].fAddText, "disk full");
}
