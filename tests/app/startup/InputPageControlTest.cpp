// The input page control family: which page units each control offers and
// makes through the installed creators, and what the others answer.

#include "app/startup/InputPageControl.h"
#include "app/modules/NullPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lamivex {
namespace {

// The four Named classes change nothing but the class name of a null page. That name tells a page
// made by a creator from the one a control answers by itself: "made calc page" against
// "TNullConfig".
class NamedConfig : public TNullConfig {
public:
    std::string getClassName() const override { return "made calc page"; }
};
class NamedEmodPage : public TNullCalcEmodPage {
public:
    std::string getClassName() const override { return "made emod page"; }
};
class NamedMaterial : public TNullMaterial {
public:
    std::string getClassName() const override { return "made material page"; }
};
class NamedLoadPage : public TNullLoadPage {
public:
    std::string getClassName() const override { return "made load page"; }
};

// Each unit makes its page once, as a member, and hands out the same pointer on every call. The
// identity check further down needs this: with a new page per call it would fail even for a
// control that keeps its unit.
struct CalcUnit : ICalcPageUnit {
    std::shared_ptr<IConfig> page = std::make_shared<NamedConfig>();
    std::shared_ptr<IConfig> getCalcPage() override { return page; }
};
struct EmodUnit : ICalcEmodPageUnit {
    std::shared_ptr<ICalcEModPage> page = std::make_shared<NamedEmodPage>();
    std::shared_ptr<ICalcEModPage> getCalcEmodPage() override { return page; }
};
struct MaterialUnit : IMaterialPageUnit {
    std::shared_ptr<IMaterial> page = std::make_shared<NamedMaterial>();
    std::shared_ptr<IMaterial> getMaterialPage() override { return page; }
};
struct LoadUnit : ILoadPageUnit {
    // Held by its concrete base type, because the one object has to convert to both load page
    // interfaces.
    std::shared_ptr<TNullLoadPage> page = std::make_shared<NamedLoadPage>();
    std::shared_ptr<ILoadPage> getLoadPage() override { return page; }
    std::shared_ptr<ILoadPageWithCurve> getLoadPageWithCurve() override { return page; }
};

// Every control gets this full set, even one that offers only the material page. A null page in
// the family test is thus the control's own choice and not the result of a creator left out. The
// creators ignore the init data they are given.
TInputPageCreators allCreators()
{
    TInputPageCreators c;
    c.load = [](const TInitLoadPage&) { return std::make_shared<LoadUnit>(); };
    c.material = [](const TInitMaterialPage&) { return std::make_shared<MaterialUnit>(); };
    c.calc = [](const TInitCalcPage&) { return std::make_shared<CalcUnit>(); };
    c.calcEmod = [](const TInitCalcEmod&) { return std::make_shared<EmodUnit>(); };
    return c;
}

// One row: the control, whether it offers load, material, fit, calculation,
// and its layer name.
struct FamilyRow {
    // The material control is the common base of the whole family, so one pointer type holds every
    // row, and material is true in each of them.
    std::shared_ptr<TInputPageControlMaterial> control;
    bool load, material, emod, calc;
    std::string layerName;
};

TEST(InputPageControlFamily, EachControlMakesItsUnitsAndAnswersNullPagesForTheRest)
{
    const auto c = allCreators();
    const FamilyRow rows[] = {
        {std::make_shared<TInputPageControlMaterial>(c), false, true, false, false, "layer"},
        {std::make_shared<TInputPageControlMaterialAndLoad>(c), true, true, false, false, "layer"},
        {std::make_shared<TInputPageControlStrelvoBasic>(c), true, true, false, false, "layer"},
        {std::make_shared<TInputPageControlWithMaterialLoadAndCalc>(c), true, true, false, true, "layer"},
        {std::make_shared<TInputPageControlStandard>(c), true, true, false, true, "layer"},
        {std::make_shared<TInputPageControlStandardWithCalcEmod>(c), true, true, true, true, "layer"},
        {std::make_shared<TInputPageControlStrelvo>(c), true, true, true, true, "layer"},
    };
    for (const FamilyRow& row : rows) {
        TInputPageControlMaterial& control = *row.control;
        // All rows share the same assertions; the class name in the trace tells which control
        // failed.
        SCOPED_TRACE(control.getClassNameForDebugging());
        // The units are requested only after this call, for every control alike.
        control.createClasses(nullptr);
        EXPECT_EQ(control.withLoadPageUnit(), row.load);
        EXPECT_EQ(control.withMaterialPageUnit(), row.material);
        EXPECT_EQ(control.withCalcEmodPageUnit(), row.emod);
        EXPECT_EQ(control.withCalcPageUnit(), row.calc);
        // No control of the family offers these two pages, and allCreators() sets nothing for
        // them.
        EXPECT_FALSE(control.withDefectPageUnit());
        EXPECT_FALSE(control.withGradientPageUnit());
        // Asking for a page that is not offered must not give null: the chain of calls runs
        // through a unit to a null page, as for load in the first row.
        EXPECT_EQ(control.getLoadPageUnit()->getLoadPage()->getClassName(),
                  row.load ? "made load page" : "TNullLoadPage");
        EXPECT_EQ(control.getMaterialPageUnit()->getMaterialPage()->getClassName(),
                  row.material ? "made material page" : "TNullMaterial");
        EXPECT_EQ(control.getCalcEmodPageUnit()->getCalcEmodPage()->getClassName(),
                  row.emod ? "made emod page" : "TNullCalcEmodPage");
        EXPECT_EQ(control.getCalcPageUnit()->getCalcPage()->getClassName(),
                  row.calc ? "made calc page" : "TNullConfig");
        // A unit the control made is kept: the same page on every call.
        if (row.calc) {
            // Comparing shared pointers compares addresses, so a second page of the same class
            // would not pass.
            EXPECT_EQ(control.getCalcPageUnit()->getCalcPage(), control.getCalcPageUnit()->getCalcPage());
        }
        EXPECT_EQ(control.getLayerName(), row.layerName);
    }
}

TEST(InputPageControlFamily, WithoutAFitCreatorTheFitStepHasAnEmptyPage)
{
    auto c = allCreators();
    // Leaves just this creator empty; the control has to notice that before calling it, and the
    // calculation page must still come from its own creator.
    c.calcEmod = nullptr;
    TInputPageControlStrelvo control(c);
    control.createClasses(nullptr);
    // Whether the step is offered depends on the kind of control and not on the creator, so the
    // step stays and shows an empty page.
    EXPECT_TRUE(control.withCalcEmodPageUnit());
    EXPECT_EQ(control.getCalcEmodPageUnit()->getCalcEmodPage()->getClassName(), "TNullCalcEmodPage");
    EXPECT_EQ(control.getCalcPageUnit()->getCalcPage()->getClassName(), "made calc page");
}

} // namespace
} // namespace lamivex
