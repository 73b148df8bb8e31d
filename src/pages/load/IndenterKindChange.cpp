/*
 * Maps the load method to a kind box and the box to its control, then runs a kind change and
 * carries the accepted shape into the coefficient texts. change() hands the box's remembered index
 * to changeIndenterKind, which updates it, and the returned view is what applyToCoefficients
 * expects. The paraboloid's texts must be saved before the sphere overwrites them, since the
 * restore reads the saved copy.
 */
#include "pages/load/IndenterKindChange.h"

#include "core/base/NumberText.h"
#include "pages/load/IndenterShapeControls.h"
#include "pages/load/LoadPageFormValues.h"
#include "pages/load/LoadPageLogic.h"

#include <cmath>

namespace lamivex {

std::optional<TKindBox> kindBoxOfMethod(const TLoadPageLogic& aLogic, bool aFitBoxVisible)
{
    if (aLogic.isDefineIndenter() || aLogic.isDefineStress() || aLogic.isDefineComplexStress())
        return TKindBox::defineIndenter;
    if (aLogic.isDefineSpeed())
        return TKindBox::defineSpeed;
    // With its box hidden, a fit-curve method is not settled here but falls through to the tests
    // below.
    if (aLogic.isFitCurve() && aFitBoxVisible)
        return TKindBox::fitCurve;
    if (aLogic.isCalcFitCurve() && aLogic.calcFitCurveKindControl())
        return TKindBox::calcFitCurve;
    const TSelectLoadMethodControl* method = aLogic.selectLoadControl();
    if (method && method->isImpact())
        return TKindBox::impact;
    return std::nullopt;
}

TSelectIndenterKindControl* kindControl(const TLoadPageLogic& aLogic, TKindBox aBox)
{
    switch (aBox) {
    case TKindBox::defineIndenter:
        return aLogic.defineIndenterKindControl();
    case TKindBox::impact:
        return aLogic.impactKindControl();
    case TKindBox::fitCurve:
        return aLogic.fitCurveKindControl();
    case TKindBox::calcFitCurve:
        return aLogic.calcFitCurveKindControl();
    case TKindBox::defineSpeed:
        return aLogic.defineSpeedKindControl();
    case TKindBox::count:
        break;
    }
    return nullptr;
}

TIndenterKindView TIndenterKindChange::change(TKindBox aBox, TSelectIndenterKindControl& aControl,
                                              bool aShowKindSelection,
                                              const std::function<void(int)>& aReport)
{
    // count has no slot in fLast, so it must be turned away before the indexing below. The guard
    // keeps a nested call from changing fLast while the outer change holds a reference into it.
    if (fRunning || aBox == TKindBox::count)
        return TIndenterKindView{};
    fRunning = true;
    int& last = fLast[static_cast<std::size_t>(aBox)];
    TIndenterKindView view = changeIndenterKind(aControl, last, aShowKindSelection, aReport);
    fRunning = false;
    return view;
}

void TIndenterKindChange::reset()
{
    fLast.fill(0);
    fParaboloid.reset();
}

void TIndenterKindChange::applyToCoefficients(const TIndenterKindView& aView, bool aDefineIndenter,
                                              double aRInMicroMeter, TLoadPageFormState& aState) const
{
    if (!aView.accepted || !aView.shape)
        return;
    if (*aView.shape == TShapeType::st_sphere) {
        // The series divides by powers of R, so an unusable radius leaves the old texts standing.
        if (!std::isfinite(aRInMicroMeter) || aRInMicroMeter <= 0.0)
            return;
        // For R = 10 the first two values are 1 / 20 = 0.05 and 1 / 8000 = 0.000125.
        const std::array<double, 4> series = sphereCoefficients(aRInMicroMeter);
        for (std::size_t i = 0; i < 4; ++i)
            aState.d[i] = formatFloatGeneral(series[i], 8);
    } else if (*aView.shape == TShapeType::st_paraboloid && aDefineIndenter && fParaboloid) {
        for (std::size_t i = 0; i < 4; ++i)
            aState.d[i] = (*fParaboloid)[i];
    }
}

} // namespace lamivex
