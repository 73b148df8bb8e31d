#include "pages/load/IndenterKindView.h"

#include "pages/load/SelectBoxControls.h"

namespace lamivex {

TIndenterKindView indenterKindView(const TSelectIndenterKindControl& aBox, bool aShowKindSelection)
{
    TIndenterKindView v;
    using T = TShapeType;
    const bool paraboloid = aBox.isParaboloid();
    v.dEditsEnabled = paraboloid;
    v.dEditPanel = (paraboloid || aBox.isSphere()) && aShowKindSelection;
    v.trackBarPanel = paraboloid;
    v.accepted = true;
    if (aBox.isSphere()) {
        v.picture = 0;
        v.rInputs = true;
        v.shape = T::st_sphere;
    } else if (paraboloid) {
        v.picture = 1;
        v.shape = T::st_paraboloid;
    } else if (aBox.isCone()) {
        v.picture = 2;
        v.rInputs = v.alphaInputs = true;
        v.shape = T::st_roundCone;
    } else if (aBox.isFlatPunch()) {
        v.picture = 3;
        v.rInputs = v.aTildInputs = true;
        v.shape = T::st_flatPunch;
    } else if (aBox.isExpShaped()) {
        v.picture = 4;
        v.expShapedPanel = true;
        v.shape = T::st_expshapedindenter;
    } else if (aBox.isXFit()) {
        v.xFit = true;
    } else if (aBox.isCustomerDefined()) {
        v.picture = 5;
        v.customerFunction = true;
        v.shape = T::st_customerdefined;
    } else if (aBox.isAreaFunction()) {
        v.areaFunction = true;
    } else {
        v.accepted = false;
    }
    return v;
}

TIndenterKindView changeIndenterKind(TSelectIndenterKindControl& aBox, int& aLastIndex,
                                     bool aShowKindSelection, const std::function<void(int)>& aReport)
{
    TIndenterKindView v = indenterKindView(aBox, aShowKindSelection);
    if (!v.accepted) {
        if (aReport)
            aReport(kMsgKindNotIncluded);
        aBox.setActualIndex(aLastIndex, true);
        // The last accepted entry has a view; one run more builds it.
        v = indenterKindView(aBox, aShowKindSelection);
    }
    aLastIndex = aBox.getActualIndex();
    return v;
}

} // namespace lamivex
