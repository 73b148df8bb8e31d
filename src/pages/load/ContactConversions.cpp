/*
 * Converts between related contact quantities on the load page: reduced and effective modulus, and
 * radius, area and hardness. The functions read their inputs from the form, write the results back
 * to it and pass message numbers to an optional callback. A modulus conversion that fails leaves
 * its target field unchanged, whereas a bad hardness or area is reported and replaced by 1 so that
 * the fields still get values. The depth functions work without the form and derive an exponent
 * from a curve's maximum depth.
 */
#include "pages/load/ContactConversions.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/params/ModulusConversion.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "pages/load/LoadPageFormular.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace lamivex {

namespace {

// Lengths and areas share one unit index: 1 is mm or mm², 2 is µm or µm², 3 is nm or nm². A step
// changes a length by 1000 and an area by a million.
constexpr int kMicroMeterUnit = 2;
constexpr int kMilliSquareMeterUnit = 1;
constexpr int kNanoSquareMeterUnit = 3;
constexpr int kNewtonPerSquareMicroMeterUnit = 0;

std::string text(double aValue)
{
    return formatFloatGeneral(aValue);
}

bool positiveFinite(double aValue)
{
    return std::isfinite(aValue) && aValue > 0.0;
}

void report(const TReportFunc& aReport, int aNumber)
{
    if (aReport)
        aReport(aNumber);
}

} // namespace

void effectiveModulusFromReduced(ILoadPageFormular& aForm, const TReportFunc& aReport)
{
    const double er = aForm.getReducedEmodInGigaPascal();
    // The negated comparison also catches NaN, which er <= 0.0 would let through.
    if (!(er > 0.0)) {
        report(aReport, kMsgEffectiveFromReduced);
        return;
    }
    const double ei = aForm.getIndenterEmodInGigaPascal();
    if (!(ei > 0.0)) {
        report(aReport, kMsgIndenterForEffective);
        return;
    }
    const double f = aForm.getFrictionValue();
    const double nyi = aForm.getIndenterNy();
    const double ny = aForm.getEffectiveNy();
    const std::optional<double> e = effectiveFromReducedModulus(er, ei, nyi, ny, f);
    // Inputs that are valid one by one can still have no usable common solution; the field is then
    // left as it was.
    if (!e || !positiveFinite(*e)) {
        report(aReport, kMsgModuliNotCompatible);
        return;
    }
    aForm.setEffectiveEmodInGigaPascal(*e);
}

void reducedModulusFromEffective(ILoadPageFormular& aForm, const TReportFunc& aReport)
{
    const double e = aForm.getEffectiveEmodInGigaPascal();
    if (!(e > 0.0)) {
        report(aReport, kMsgReducedFromEffective);
        return;
    }
    const double ei = aForm.getIndenterEmodInGigaPascal();
    if (!(ei > 0.0)) {
        report(aReport, kMsgIndenterForReduced);
        return;
    }
    const double f = aForm.getFrictionValue();
    const double nyi = aForm.getIndenterNy();
    const double ny = aForm.getEffectiveNy();
    const std::optional<double> er = reducedFromEffectiveModulus(e, ei, nyi, ny, f);
    if (!er || !positiveFinite(*er)) {
        report(aReport, kMsgModuliNotCompatible);
        return;
    }
    aForm.setReducedEmodInGigaPascal(*er);
}

void setContactRadiusInMicrometer(ILoadPageFormular& aForm, double aValue)
{
    if (std::isfinite(aValue))
        aForm.setContactRadiusAndUnit(text(aValue), kMicroMeterUnit);
}

// Text that is no number, or not a finite one, counts as 1 N. Negative values are passed on to the
// caller.
double readForceInNewton(ILoadPageFormular& aForm)
{
    const double f = strToFloatDef(aForm.getFEditText(), 1.0);
    return std::isfinite(f) ? f : 1.0;
}

// Selection 0 needs no conversion, because the radius itself is the input.
void contactRadiusForSelection(ILoadPageFormular& aForm, const TReportFunc& aReport)
{
    if (aForm.getaAHComboBoxItemindex() == 1)
        contactRadiusAndHardnessFromArea(aForm, aReport);
    if (aForm.getaAHComboBoxItemindex() == 2)
        contactRadiusAndAreaFromHardness(aForm, aReport);
}

void contactRadiusAndAreaFromHardness(ILoadPageFormular& aForm, const TReportFunc& aReport)
{
    // One GPa is 1000 N/mm², so force divided by p is an area in mm².
    double p = aForm.getHardnessValueInGigaPascal() * 1000.0;
    if (!positiveFinite(p)) {
        report(aReport, kMsgHardnessPositive);
        p = 1.0;
    }
    const double force = readForceInNewton(aForm);
    if (force < 0.0) {
        report(aReport, kMsgPositiveForce);
        return;
    }
    double area = force / p;
    int unit = kMilliSquareMeterUnit;
    const double million = powerOfTen(6);
    // Moves to smaller units until the number reaches 1: 0.05 N at 10 GPa gives 0.000005 mm²,
    // shown as 5 µm². A zero area stays in mm², since no unit would enlarge it.
    while (area < 1.0 && area != 0.0 && unit < kNanoSquareMeterUnit) {
        area *= million;
        ++unit;
    }
    // The relative comparison also moves up values that rounding leaves just below a million.
    while ((area > million || sameValueRelative(area, million)) && unit > 0) {
        area /= million;
        --unit;
    }
    aForm.setAreaAndUnit(text(area), unit);
    // The root of an area in a squared unit is a length in that unit, so the index can be reused:
    // 5 µm² gives about 1.26 µm.
    aForm.setContactRadiusAndUnit(text(std::sqrt(area / std::numbers::pi)), unit);
}

void contactRadiusAndHardnessFromArea(ILoadPageFormular& aForm, const TReportFunc& aReport)
{
    double area = aForm.getContactAreaInMicroSquaremeter();
    if (!positiveFinite(area)) {
        report(aReport, kMsgContactAreaPositive);
        area = 1.0;
    }
    // N/µm² is the unit that results directly from N and µm²: 0.05 N on 5 µm² gives 0.01, which
    // equals 10 GPa.
    aForm.setHardnessAndUnit(text(readForceInNewton(aForm) / area), kNewtonPerSquareMicroMeterUnit);
    aForm.setContactRadiusAndUnit(text(std::sqrt(area / std::numbers::pi)), kMicroMeterUnit);
}

// Maps the ratio of aH0 to the maximum depth to a value from 2 (aH0 = 0) to about 9.59 (aH0 equal
// to the maximum). A depth that is not positive and finite gives NaN, which callers must expect.
double nValueForMaxDepth(double aH0, double aMaxDepthInMicroMeter)
{
    const double hmax = aMaxDepthInMicroMeter;
    if (!positiveFinite(hmax))
        return std::numeric_limits<double>::quiet_NaN();
    // An aH0 outside 0 to hmax, or NaN, is replaced by half the depth, which gives about 4.86. NaN
    // needs its own test because both comparisons are false for it.
    const double h0 = (aH0 < 0.0 || aH0 > hmax || std::isnan(aH0)) ? hmax / 2.0 : aH0;
    return 12.0 * (std::exp(-(hmax - h0) / hmax) - 1.0 / std::numbers::e) + 2.0;
}

double nValueFromCurve(double aH0, const ILoadDepthTimeCurve& aCurve)
{
    // The depth factor is a power of ten that brings the curve's depth to micrometres; aH0 must be
    // in micrometres as well.
    return nValueForMaxDepth(aH0, aCurve.getMaxDepth() * powerOfTen(aCurve.getDepthFactor()));
}

} // namespace lamivex

namespace lamivex {

std::string contactValueAsStringWithUnit(int aIndex, double aRadiusInMicroMeter,
                                         double aAreaInSquareMicroMeter, double aHardnessInGigaPascal)
{
    if (aIndex == 0)
        return "contact radius=" + formatFloatGeneral(aRadiusInMicroMeter) + " \u00B5m";
    if (aIndex == 1)
        return "contact area=" + formatFloatGeneral(aAreaInSquareMicroMeter) + " \u00B5m\u00B2";
    // Any index other than 0 and 1 ends here as hardness.
    return "hardness=" + formatFloatGeneral(aHardnessInGigaPascal) + " GPa";
}

} // namespace lamivex
