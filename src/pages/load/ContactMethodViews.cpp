/*
 * Turns the choices made on the load page into plain view flags, and its input texts into numbers
 * and shapes. Each view starts from the defaults of its struct, so a function sets just what
 * differs and leaves showing it to the caller. The roughness-kind change is the exception: it can
 * move the box itself, and it remembers its last accepted entry and whether it is running.
 */
#include "pages/load/ContactMethodViews.h"

#include "core/base/NumberText.h"
#include "core/params/MaterialParam.h"
#include "pages/load/SelectBoxControls.h"

#include <cmath>

namespace lamivex {

namespace {

// The default also replaces a number that can be read but is infinite or NaN, so the result is
// finite as long as the default is.
double readNumber(const std::string& aText, double aDefault)
{
    const double v = strToFloatDef(aText, aDefault);
    return std::isfinite(v) ? v : aDefault;
}

TRoughnessKindView roughnessKindView(const TSelectRoughnessKindControl& aBox,
                                     const TLoadPageSwitches& aSwitches, bool aBrevanEdition)
{
    TRoughnessKindView v;
    if ((aBox.isTipToTip() && !aSwitches.noTipToTip) || (aBox.isConforming() && !aSwitches.noConforming)) {
        v.accepted = true;
        v.picture = aBox.isTipToTip() ? 7 : 6;
        v.roughnessPanel = true;
    } else if (aBox.isInclined() && !aSwitches.noInclined) {
        v.accepted = true;
        v.picture = 8;
        v.inclinedPanel = true;
        v.inputPanelEnabled = aBrevanEdition;
    }
    return v;
}

} // namespace

TRoughnessKindView TRoughnessKindChange::change(TSelectRoughnessKindControl& aBox,
                                                const TLoadPageSwitches& aSwitches, bool aBrevanEdition,
                                                const std::function<void(int)>& aReport)
{
    // setActualIndex and the report callback run while the flag is set, so a change started from
    // within them ends here with an unaccepted view instead of nesting.
    if (fRunning)
        return TRoughnessKindView{};
    fRunning = true;
    const auto report = [&](int aNumber) {
        if (aReport)
            aReport(aNumber);
    };
    TRoughnessKindView v = roughnessKindView(aBox, aSwitches, aBrevanEdition);
    if (!v.accepted) {
        report(kMsgRoughnessKindDisabled);
        // The box is moved before each check because the view is worked out from the box. If
        // neither entry is accepted, fLast keeps its value and the unaccepted view is returned.
        for (const int candidate : {fLast, aBox.firstIncludedIndex()}) {
            aBox.setActualIndex(candidate, true);
            v = roughnessKindView(aBox, aSwitches, aBrevanEdition);
            if (v.accepted)
                break;
        }
    }
    // This looks at the final entry, so a refused kind that falls back to the inclined contact can
    // report 333 and then 335.
    if (v.accepted) {
        fLast = aBox.getActualIndex();
        if (v.inclinedPanel && !aBrevanEdition)
            report(kMsgFeatureUnderDevelopment);
    }
    fRunning = false;
    return v;
}

double kineticEnergyFromText(const std::string& aText)
{
    return readNumber(aText, 100.0);
}

TImpactView impactView(const TLoadPageSwitches& aSwitches, bool aShowKindSelection)
{
    TImpactView v;
    if (aSwitches.noImpact)
        return v;
    v.shown = true;
    v.kindBox = aShowKindSelection;
    v.kineticEnergy = true;
    v.forceInputs = false;
    return v;
}

TDropletImpactView dropletImpactView()
{
    TDropletImpactView v;
    v.inputPanel = false;
    v.dropletPanel = true;
    v.indenterKindBox = false;
    v.frictionControls = false;
    return v;
}

TLoadDotRealIndenterView loadDotRealIndenterView(TLoadDotIndenter aKind)
{
    TLoadDotRealIndenterView v;
    v.coneAngle = aKind == TLoadDotIndenter::cone;
    v.expShaped = aKind == TLoadDotIndenter::expShaped;
    v.radius = !v.expShaped;
    return v;
}

// aInputs.use is not read here; a shape is built even when it is false.
std::unique_ptr<TShapeParam> realIndenterForLoadDots(const TLoadDotRealIndenterInputs& aInputs,
                                                     int aMaxLayers)
{
    auto shape = std::make_unique<TShapeParam>(aMaxLayers);
    shape->setMaterialValues(0.07, 1.141);
    const double r = readNumber(aInputs.r, 0.0);
    switch (aInputs.kind) {
    case TLoadDotIndenter::sphere: {
        shape->setShapeType(TShapeType::st_sphere);
        // R goes in before the series is made. The series is left out for 0, for an unreadable
        // text and for a negative R, as it contains reciprocals of powers of R.
        shape->setRValue(r);
        // The denominators 2R, 8R^3, 16R^5, 25.6R^7 and their reciprocals.
        if (r > 0.0)
            shape->createDiFromRforSphere();
        break;
    }
    case TLoadDotIndenter::cone:
        shape->setShapeType(TShapeType::st_roundCone);
        shape->setRValue(r);
        shape->setAlphaValue(readNumber(aInputs.coneAngle, 0.0));
        break;
    case TLoadDotIndenter::expShaped:
        shape->setShapeType(TShapeType::st_expshapedindenter);
        shape->setBValue(readNumber(aInputs.b, 1.0));
        shape->setNValue(readNumber(aInputs.n, 2.0));
        break;
    }
    return shape;
}

bool setCoatedIndenterIntoShape(bool aChecked, const TMaterialParam* aCoated, TShapeParam& aShape)
{
    if (!aChecked || !aCoated)
        return false;
    aShape.setMaterialParams(*aCoated);
    // 1141 GPa becomes 1.141 TPa, the unit used for the real indenter above as well.
    aShape.setMaterialValues(aCoated->getNyValue(1), aCoated->getPureEmodValueInGigaPascal(1, 0.0) / 1000.0);
    return true;
}

} // namespace lamivex
