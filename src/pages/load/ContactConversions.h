#pragma once
// The contact conversions of the load page, done on the form's values:
// effective and reduced modulus (with the friction factor), contact radius,
// area and hardness from one of them and the normal force, and the shape
// exponent n from a measured curve. Moduli in GPa, forces in N, lengths in
// µm. A refused input goes to the report callback by number; the modulus
// conversions then leave the form as it was, the contact conversions go on
// with 1 in place of the bad value. No infinite or NaN value is ever written.

#include "core/params/ModulusConversion.h"

#include <functional>
#include <string>

namespace lamivex {

class ILoadPageFormular;
class ILoadDepthTimeCurve;

using TReportFunc = std::function<void(int aNumber)>;

// Numbers of the refusals without a message of their own elsewhere.
enum TContactConversionMessage : int {
    kMsgPositiveForce = 308,
    kMsgEffectiveFromReduced = 370,
    kMsgReducedFromEffective = 369,
    kMsgIndenterForReduced = 373,
    kMsgIndenterForEffective = 374,
    kMsgContactAreaPositive = 379,
    kMsgHardnessPositive = 380,
    // The moduli leave no positive finite result (for example a reduced
    // modulus too large for the indenter's).
    kMsgModuliNotCompatible = 3350,
};

void effectiveModulusFromReduced(ILoadPageFormular& aForm, const TReportFunc& aReport);
void reducedModulusFromEffective(ILoadPageFormular& aForm, const TReportFunc& aReport);
// The contact radius in µm as text with unit 2.
void setContactRadiusInMicrometer(ILoadPageFormular& aForm, double aValue);
// The force text read with either separator; 1 when empty or unreadable.
double readForceInNewton(ILoadPageFormular& aForm);
// By the contact-value box: 1 from the area, 2 from the hardness, 0 nothing.
void contactRadiusForSelection(ILoadPageFormular& aForm, const TReportFunc& aReport);
void contactRadiusAndAreaFromHardness(ILoadPageFormular& aForm, const TReportFunc& aReport);
void contactRadiusAndHardnessFromArea(ILoadPageFormular& aForm, const TReportFunc& aReport);
// n = 12 (exp(-(hmax - h0) / hmax) - 1/e) + 2 with hmax the maximum depth in
// µm; h0 outside [0, hmax] counts as hmax / 2. NaN when hmax is not positive.
double nValueForMaxDepth(double aH0, double aMaxDepthInMicroMeter);
double nValueFromCurve(double aH0, const ILoadDepthTimeCurve& aCurve);

} // namespace lamivex

namespace lamivex {

// The shown contact value as text by the contact-value box: 0 "contact
// radius=… µm", 1 "contact area=… µm²", any other "hardness=… GPa";
// numbers in the program's float format.
std::string contactValueAsStringWithUnit(int aIndex, double aRadiusInMicroMeter,
                                         double aAreaInSquareMicroMeter, double aHardnessInGigaPascal);

} // namespace lamivex
