#include "pages/load/IndenterKindView.h"
#include "core/base/NumberText.h"
#include "pages/load/IndenterKindChange.h"
#include "pages/load/LoadPageFormValues.h"
#include "pages/load/SelectBoxControls.h"

#include <gtest/gtest.h>

#include <vector>

namespace lamivex {
namespace {

struct KindBox {
    std::shared_ptr<TComboBoxValues> values = std::make_shared<TComboBoxValues>();
    TSelectIndenterKindControl box{true};
    KindBox()
    {
        box.init(std::make_unique<TValuesComboBox>(values),
                 std::make_shared<TStandardSelectBoxControlOwner>(), TLoadPageEnvironment{});
    }
};

// Each kind with a view: its shape type, picture and inputs.
TEST(IndenterKindView, EachKindShowsItsInputs)
{
    KindBox k;
    struct Case {
        TIndenterKind kind;
        TShapeType shape;
        int picture;
        bool r, alpha, aTild, exp, dEdits;
    };
    using T = TShapeType;
    for (const Case& c :
         {Case{TIndenterKind::Sphere, T::st_sphere, 0, true, false, false, false, false},
          Case{TIndenterKind::Paraboloid, T::st_paraboloid, 1, false, false, false, false, true},
          Case{TIndenterKind::Cone, T::st_roundCone, 2, true, true, false, false, false},
          Case{TIndenterKind::FlatPunch, T::st_flatPunch, 3, true, false, true, false, false},
          Case{TIndenterKind::ExpShaped, T::st_expshapedindenter, 4, false, false, false, true, false}}) {
        k.box.selectKind(c.kind);
        const TIndenterKindView v = indenterKindView(k.box, true);
        ASSERT_TRUE(v.accepted) << static_cast<int>(c.kind);
        EXPECT_EQ(v.shape, c.shape);
        EXPECT_EQ(v.picture, c.picture);
        EXPECT_EQ(v.rInputs, c.r);
        EXPECT_EQ(v.alphaInputs, c.alpha);
        EXPECT_EQ(v.aTildInputs, c.aTild);
        EXPECT_EQ(v.expShapedPanel, c.exp);
        EXPECT_EQ(v.dEditsEnabled, c.dEdits);
        EXPECT_EQ(v.trackBarPanel, c.dEdits);
    }
    k.box.selectKind(TIndenterKind::Sphere);
    EXPECT_TRUE(indenterKindView(k.box, true).dEditPanel);
    EXPECT_FALSE(indenterKindView(k.box, false).dEditPanel);
}

// "arbitrary shaped indenter" is not included in this build: 320, and the
// box goes back to the last accepted kind with its view.
TEST(IndenterKindView, AKindNotIncludedIsRefusedAndRolledBack)
{
    KindBox k;
    k.box.selectKind(TIndenterKind::Cone);
    int last = k.box.getActualIndex();
    const int cone = last;
    std::vector<int> reports;
    const auto report = [&](int n) { reports.push_back(n); };
    k.box.setActualIndex(k.box.entryIndex(TIndenterKind::CustomerDefined), true);
    const TIndenterKindView v = changeIndenterKind(k.box, last, true, report);
    EXPECT_EQ(reports, std::vector<int>{320});
    EXPECT_TRUE(v.accepted);
    EXPECT_EQ(v.shape, TShapeType::st_roundCone);
    EXPECT_EQ(k.box.getActualIndex(), cone);
    EXPECT_EQ(last, cone);

    k.box.selectKind(TIndenterKind::FlatPunch);
    EXPECT_EQ(changeIndenterKind(k.box, last, true, report).shape, TShapeType::st_flatPunch);
    EXPECT_EQ(last, k.box.entryIndex(TIndenterKind::FlatPunch));
    EXPECT_EQ(reports.size(), 1u);
}

// A restored entry refused too: the box falls back to the first offered
// kind, with one 320 and no further round.
TEST(IndenterKindView, ARefusedRestoreEndsOnTheFirstEntry)
{
    KindBox k;
    int last = k.box.entryIndex(TIndenterKind::CustomerDefined);
    std::vector<int> reports;
    k.box.setActualIndex(last, true);
    const TIndenterKindView v = changeIndenterKind(k.box, last, true, [&](int n) { reports.push_back(n); });
    EXPECT_EQ(reports, std::vector<int>{320});
    EXPECT_TRUE(v.accepted);
    EXPECT_EQ(v.shape, TShapeType::st_sphere);
    EXPECT_EQ(last, k.box.firstIncludedIndex());
}

// A report that starts another change (as a message window's handler
// might) finds the change running and starts nothing; the outer change ends
// on its restored entry.
TEST(IndenterKindChange, AChangeDuringAChangeStartsNothing)
{
    KindBox k;
    TIndenterKindChange change;
    k.box.selectKind(TIndenterKind::Cone);
    ASSERT_TRUE(change.change(TKindBox::defineIndenter, k.box, true, nullptr).accepted);
    std::vector<bool> inner;
    k.box.setActualIndex(k.box.entryIndex(TIndenterKind::CustomerDefined), true);
    const TIndenterKindView v = change.change(TKindBox::defineIndenter, k.box, true, [&](int) {
        inner.push_back(change.change(TKindBox::defineIndenter, k.box, true, nullptr).accepted);
    });
    EXPECT_EQ(inner, std::vector<bool>{false});
    EXPECT_EQ(v.shape, TShapeType::st_roundCone);
    EXPECT_EQ(change.lastIndex(TKindBox::defineIndenter), k.box.entryIndex(TIndenterKind::Cone));
    EXPECT_EQ(change.lastIndex(TKindBox::fitCurve), 0);
}

// The sphere writes its series of R; the paraboloid gets its saved texts
// back only under "define indenter or contact pairing"; a bad R leaves them.
TEST(IndenterKindChange, CoefficientsFollowTheAcceptedKind)
{
    TIndenterKindChange change;
    TLoadPageFormState s;
    TIndenterKindView sphere;
    sphere.accepted = true;
    sphere.shape = TShapeType::st_sphere;
    change.applyToCoefficients(sphere, true, 2.0, s);
    EXPECT_DOUBLE_EQ(strToFloatAnySeparator(s.d[0]), 0.25);
    EXPECT_NEAR(strToFloatAnySeparator(s.d[3]) * 3276.8, 1.0, 1e-7);
    change.applyToCoefficients(sphere, true, 0.0, s);
    EXPECT_DOUBLE_EQ(strToFloatAnySeparator(s.d[0]), 0.25);

    TIndenterKindView paraboloid = sphere;
    paraboloid.shape = TShapeType::st_paraboloid;
    change.applyToCoefficients(paraboloid, true, 2.0, s);
    EXPECT_DOUBLE_EQ(strToFloatAnySeparator(s.d[0]), 0.25);
    change.saveParaboloid({"0.5", "inf", "0", "0"});
    change.applyToCoefficients(paraboloid, false, 2.0, s);
    EXPECT_DOUBLE_EQ(strToFloatAnySeparator(s.d[0]), 0.25);
    change.applyToCoefficients(paraboloid, true, 2.0, s);
    EXPECT_EQ(s.d[0], "0.5");
    EXPECT_EQ(s.d[1], "inf");
    change.reset();
    EXPECT_FALSE(change.savedParaboloid());
}

} // namespace
} // namespace lamivex
