// The views of roughness, impact, droplet impact and load dots, the real
// indenter of the load dots and the coated indenter's transfer.

#include "pages/load/ContactMethodViews.h"

#include "core/params/MaterialParam.h"
#include "pages/load/LoadPageFormValues.h"
#include "pages/load/SelectBoxControls.h"

#include <gtest/gtest.h>

#include <vector>

namespace lamivex {
namespace {

struct RoughnessBox {
    std::shared_ptr<TComboBoxValues> values = std::make_shared<TComboBoxValues>();
    TSelectRoughnessKindControl box;
    RoughnessBox()
    {
        box.init(std::make_unique<TValuesComboBox>(values),
                 std::make_shared<TStandardSelectBoxControlOwner>(), TLoadPageEnvironment{});
    }
};

// The kinds with a view, the refusal 333 with its roll-back, and the
// inclined contact's note 335 with the input panel disabled.
TEST(RoughnessKindChange, ViewsRefusalAndTheInclinedNote)
{
    RoughnessBox r;
    TLoadPageSwitches on;
    on.noTipToTip = on.noConforming = on.noInclined = false;
    TRoughnessKindChange change;
    std::vector<int> reports;
    const auto report = [&](int n) { reports.push_back(n); };

    r.box.selectKind(TRoughnessKind::TipToTip);
    TRoughnessKindView v = change.change(r.box, on, false, report);
    EXPECT_TRUE(v.accepted);
    EXPECT_EQ(v.picture, 7);
    EXPECT_TRUE(v.roughnessPanel);
    EXPECT_FALSE(v.inclinedPanel);
    const int tipToTip = r.box.getActualIndex();
    EXPECT_EQ(change.lastIndex(), tipToTip);
    EXPECT_TRUE(reports.empty());

    // Switched off in the build: refused, back to tip to tip.
    TLoadPageSwitches noConforming = on;
    noConforming.noConforming = true;
    r.box.selectKind(TRoughnessKind::Conforming);
    v = change.change(r.box, noConforming, false, report);
    EXPECT_EQ(reports, std::vector<int>{333});
    EXPECT_EQ(r.box.getActualIndex(), tipToTip);
    EXPECT_EQ(v.picture, 7);

    // Nothing offered at all: one 333, no endless round, nothing accepted.
    reports.clear();
    EXPECT_FALSE(change.change(r.box, TLoadPageSwitches{}, false, report).accepted);
    EXPECT_EQ(reports, std::vector<int>{333});

    reports.clear();
    TLoadPageSwitches inclined = on;
    TRoughnessKindChange second;
    // The inclined entry is listed as not included; a build with it shows it.
    r.box.setActualIndex(2, true);
    ASSERT_TRUE(r.box.isInclined());
    v = second.change(r.box, inclined, false, report);
    EXPECT_EQ(v.picture, 8);
    EXPECT_TRUE(v.inclinedPanel);
    EXPECT_FALSE(v.inputPanelEnabled);
    EXPECT_EQ(reports, std::vector<int>{335});
    EXPECT_EQ(second.lastIndex(), 2);
}

TEST(ContactMethodViews, ImpactDropletAndKineticEnergy)
{
    EXPECT_FALSE(impactView(TLoadPageSwitches{}, true).shown);
    TLoadPageSwitches s;
    s.noImpact = false;
    const TImpactView impact = impactView(s, true);
    EXPECT_TRUE(impact.shown && impact.kindBox && impact.kineticEnergy);
    EXPECT_FALSE(impact.forceInputs);
    EXPECT_FALSE(impactView(s, false).kindBox);
    const TDropletImpactView droplet = dropletImpactView();
    EXPECT_TRUE(droplet.dropletPanel);
    EXPECT_FALSE(droplet.inputPanel || droplet.indenterKindBox || droplet.frictionControls);
    EXPECT_DOUBLE_EQ(kineticEnergyFromText("250,5"), 250.5);
    EXPECT_DOUBLE_EQ(kineticEnergyFromText("x"), 100.0);
    const TMultiParaboloidValues multi;
    EXPECT_DOUBLE_EQ(multi.squareSectionSize, 5.0);
    EXPECT_DOUBLE_EQ(multi.distance, 5.0);
}

// The sphere of R = 2 µm has the series 1/4, 1/64, 1/512, 1/3276.8 with the
// diamond's 0.07 and 1.141 TPa; the cone its angle, the exp shape B and n.
TEST(ContactMethodViews, RealIndenterForLoadDots)
{
    TLoadDotRealIndenterInputs in;
    in.kind = TLoadDotIndenter::sphere;
    in.r = "2";
    const auto sphere = realIndenterForLoadDots(in, 10);
    EXPECT_TRUE(sphere->isSphere());
    EXPECT_DOUBLE_EQ(sphere->getD0NewValue(), 0.25);
    EXPECT_DOUBLE_EQ(sphere->getD2NewValue(), 1.0 / 64);
    EXPECT_DOUBLE_EQ(sphere->getD4NewValue(), 1.0 / 512);
    EXPECT_NEAR(sphere->getD6NewValue() * 3276.8, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(sphere->getNyValue(), 0.07);
    EXPECT_DOUBLE_EQ(sphere->getEmodValue(), 1.141);

    in.kind = TLoadDotIndenter::cone;
    const auto cone = realIndenterForLoadDots(in, 10);
    EXPECT_EQ(cone->getShapeType(), TShapeType::st_roundCone);
    EXPECT_DOUBLE_EQ(cone->getAlphaValue(), 60.0);
    EXPECT_DOUBLE_EQ(cone->getRValue(), 2.0);
    const TLoadDotRealIndenterView coneView = loadDotRealIndenterView(TLoadDotIndenter::cone);
    EXPECT_TRUE(coneView.coneAngle && coneView.radius);
    EXPECT_FALSE(coneView.expShaped);

    in.kind = TLoadDotIndenter::expShaped;
    in.b = "0,5";
    in.n = "?";
    const auto exp = realIndenterForLoadDots(in, 10);
    EXPECT_TRUE(exp->isExpShape());
    EXPECT_DOUBLE_EQ(exp->getBValue(), 0.5);
    EXPECT_DOUBLE_EQ(exp->getNValue(), 2.0);
    EXPECT_FALSE(loadDotRealIndenterView(TLoadDotIndenter::expShaped).radius);
}

TEST(ContactMethodViews, CoatedIndenterOnlyWhenChecked)
{
    TMaterialParam coated(10);
    coated.setNyValue(1, 0.2);
    coated.setPureEmodValueInGigaPascal(1, 400.0);
    TShapeParam shape(10);
    shape.setMaterialValues(0.07, 1.141);
    EXPECT_FALSE(setCoatedIndenterIntoShape(false, &coated, shape));
    EXPECT_FALSE(setCoatedIndenterIntoShape(true, nullptr, shape));
    EXPECT_DOUBLE_EQ(shape.getEmodValue(), 1.141);
    EXPECT_TRUE(setCoatedIndenterIntoShape(true, &coated, shape));
    EXPECT_DOUBLE_EQ(shape.getNyValue(), 0.2);
    EXPECT_DOUBLE_EQ(shape.getEmodValue(), 0.4);
}

} // namespace
} // namespace lamivex
