/*
 * Translates the selected indenter kind into a view of flags, picture and shape, and carries out a
 * kind change that may be refused. indenterKindView just reads the box; changeIndenterKind calls
 * it for the new entry and, after a refusal, again for each entry it sets the box back to. The
 * caller's last index is written once a view is accepted, so a failed round leaves it as it was.
 */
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
        // This kind and the area function are accepted without a shape or picture, so a caller
        // must test shape before reading it.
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
        // Back to the last accepted entry, then to the first offered one; each is
        // tried once, so a refused restore never starts another round.
        for (const int candidate : {aLastIndex, aBox.firstIncludedIndex()}) {
            // Both candidates were fixed before the loop began. With entry 2 remembered and entry
            // 0 offered first, 2 is tried and then 0.
            aBox.setActualIndex(candidate, true);
            v = indenterKindView(aBox, aShowKindSelection);
            if (v.accepted)
                break;
        }
        // Neither candidate has a view, so the box ends with index -1 and the caller gets an
        // unaccepted view.
        if (!v.accepted) {
            aBox.setActualIndex(-1, true);
            return TIndenterKindView{};
        }
    }
    aLastIndex = aBox.getActualIndex();
    return v;
}

} // namespace lamivex
