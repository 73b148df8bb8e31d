/*
 * Moves the load page's inputs into the program-wide values and on to the other pages.
 * takeInputValues runs the checks first, then sets radius, coefficients and loads, derives the
 * scaled layer inputs from them, and finally fills the indenter list and the pages. The order
 * matters: the scaling takes its reference force from the loads just set, and the list and wear
 * page receive a shape that already carries the length scale. The load values are shared state,
 * held in one static object and passed in by reference.
 */
#include "pages/load/CalculationHandOver.h"

#include "core/params/PublicValues.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lamivex {

TPublicLoadValues& calculationLoadValues()
{
    static TPublicLoadValues values;
    return values;
}

// Finds a length scale that brings contact radius and layer thickness into a moderate range, then
// converts heights, moduli, intrinsic stresses and force to match. A step's radius, force and
// material take precedence over the other arguments, but heights and intrinsic stresses still come
// from aMaterial.
TScaledInputs scaleCalculationInputs(bool aWithLayers, bool aKeepScale, bool aScaleActive,
                                     const double* aForce, const TScaleStep* aStep, double aContactRadius,
                                     const TMaterialParam& aMaterial,
                                     const std::optional<std::array<double, 4>>& aFieldExtent, int aMaxLayer,
                                     const TPublicLoadValues& aLoads)
{
    TScaledInputs r;
    const int maxLayer = std::max(aMaxLayer, 0);
    const double a = aStep ? aStep->a : aContactRadius;
    const int used = aMaterial.getUsedLayers();
    const double d = aMaterial.getHeightValue(used);
    double ls = 1;
    // Makes the scaled radius times the scaled height equal 5: a = 2 and d = 10 give ls = 0.5, so
    // 1 and 5.
    if (aWithLayers && a * d > 0 && !aKeepScale)
        ls = std::sqrt(5 / (a * d));
    if (!aScaleActive)
        ls = 1;
    // The product alone does not bound each factor. With a = 1 and d = 20, ls = 0.5 would leave a
    // height of 10, so ls drops to 0.25.
    if (d * ls > 5)
        ls = 5 / d;
    if (a * ls > 5)
        ls = 5 / a;
    if (!aScaleActive)
        ls = 1;
    // Each pass can only lower ls, so in the end no field coordinate exceeds 1 in scaled size.
    if (aScaleActive && aFieldExtent)
        for (double v : *aFieldExtent)
            if (std::abs(v) * ls > 1)
                ls = 1 / std::abs(v);
    r.lengthScale = ls;

    // Index 0 of the moduli and the last index of the heights stay 0; the moduli run from 1 to
    // maxLayer + 1, one further than the heights.
    const auto n = static_cast<std::size_t>(maxLayer + 2);
    r.heights.assign(n, 0);
    r.moduli.assign(n, 0);
    r.intrinsicX.assign(n, 0);
    r.intrinsicY.assign(n, 0);
    for (int i = 0; i <= maxLayer; ++i)
        r.heights[static_cast<std::size_t>(i)] = aMaterial.getHeightValue(i) * ls;

    // Areas shrink with the square of the length scale, so moduli grow by its inverse to keep
    // forces the same: ls = 0.5 gives k = 4.
    const double k = 1 / (ls * ls);
    const TMaterialParam* stepMaterial = aStep ? aStep->material : nullptr;
    double s = 0;
    for (int i = 1; i <= maxLayer + 1; ++i) {
        double e = 0;
        if (stepMaterial)
            e = i >= stepMaterial->getUsedLayers() + 2 ? 0 : stepMaterial->getEmodValue(i, 0);
        else
            e = aMaterial.getEmodValue(i, 0);
        r.moduli[static_cast<std::size_t>(i)] = e * k;
        s += e * k;
    }
    // Normalises the moduli so that their sum equals the number of used layers: scaled moduli 0.8
    // and 1.2 with one used layer give a factor of 0.5, hence 0.4 and 0.6. The force takes the
    // same factor below.
    if (s > 0 && ls != 1 && used > 0)
        r.modulusScale = used / s;

    double f = 0;
    if (aStep)
        f = aStep->f;
    else if (aForce)
        f = *aForce;
    else
        f = std::max({std::abs(aLoads.f), std::abs(aLoads.rotatingForce), std::abs(aLoads.lateralForceX),
                      std::abs(aLoads.lateralForceY)});
    r.referenceForce = f * r.modulusScale;

    const double s2 = k * r.modulusScale / 1000;
    for (int i = 0; i <= maxLayer + 1; ++i) {
        const auto u = static_cast<std::size_t>(i);
        r.moduli[u] *= r.modulusScale;
        r.intrinsicX[u] = aMaterial.getIntrinsicXValue(i) * s2;
        r.intrinsicY[u] = aMaterial.getIntrinsicYValue(i) * s2;
    }
    return r;
}

// An external force of 0 means that none is given. Lateral y and rotating force are cleared, so
// earlier values do not linger; an angle of 0 degrees is stored as 3 pi/2.
double setForceValues(double aExternF, const TFormLoads& aForm, TPublicLoadValues& aLoads)
{
    const double f = aExternF != 0 ? aExternF : aForm.forceInNewton;
    aLoads.f = f;
    aLoads.calculationF = f;
    aLoads.lateralForceX = aForm.tx;
    aLoads.lateralForceY = 0;
    aLoads.rotatingForce = 0;
    aLoads.tiltingMoment = aForm.tiltingMoment;
    aLoads.tiltingAngle = aForm.tiltingAngleInDegree * std::numbers::pi / 180 + 3 * std::numbers::pi / 2;
    return f;
}

int checkPublicCandAValues(const THandOverInputs& in)
{
    if (std::all_of(in.c.begin(), in.c.end(), [](double v) { return v == 0; }))
        return kMsgAllCZero;
    if (in.contactRadiusText.find_first_not_of(' ') == std::string::npos)
        return kMsgNoContactRadius;
    if (in.contactRadiusInMicrometer == 0 || !std::isfinite(in.contactRadiusInMicrometer))
        return in.voskel ? kMsgNoRadiusValue + std::clamp(in.contactValueSelection, 0, 2)
                         : kMsgNoContactRadius;
    return 0;
}

namespace {

// The first refusal of the hand-over, before anything is changed; -1 for a
// refusal that shows no message, 0 when every check passes.
int firstRefusal(const THandOverInputs& in)
{
    if (in.infoMessageStops)
        return -1;
    if (in.xFit)
        return in.withSender ? kMsgFitCurveFirst : -1;
    if (in.fitCurve && in.withSender) {
        if (in.curvePointCount <= 0)
            return kMsgNoCurveLoaded;
        if (in.tryGraphEmpty && !in.strelvoLateral)
            return kMsgFitCurveFirst;
    }
    if (const int m = checkPublicCandAValues(in))
        return m;
    if (in.voskel) {
        const double f = in.loads.forceInNewton;
        // Written as a negated comparison so that NaN is refused too.
        if (!(f > 0))
            return kMsgNoPositiveForce;
        if (!(in.depthInMicrometer > 0))
            return kMsgNoPositiveDepth;
    }
    return 0;
}

} // namespace

THandOverResult takeInputValues(const THandOverInputs& in, const TShapeParam& aShape,
                                const TShapeParam& aRealShape, const THandOverPages& p,
                                TPublicLoadValues& aLoads)
{
    THandOverResult r;
    if (in.passThrough) {
        r.accepted = true;
        return r;
    }
    // A result of -1 also refuses, but adds no message.
    if (const int m = firstRefusal(in)) {
        if (m > 0)
            r.messages.push_back(m);
        return r;
    }

    // The calculation buttons stay disabled until the new values are in place.
    if (p.calculation) {
        p.calculation->disableCalculationButtons();
        p.calculation->markFieldCubeForRecalculation();
        if (in.withSender)
            p.calculation->markNotCalculated();
    }
    if (p.wear)
        p.wear->prepare(in.wearSectionSize, in.wearDistance);
    if (p.criticalLoad)
        p.criticalLoad->enableGo();

    // setPublicCandAValues
    const double a = in.contactRadiusInMicrometer;
    setPublicA(a);
    // In this mode the first two coefficients are multiplied by powers of the radius: a = 2 turns
    // C0 into 64 times and C2 into 16 times its input.
    setPublicC0(in.voskel ? in.c[0] * std::pow(a, 6) : in.c[0]);
    setPublicC2(in.voskel ? in.c[1] * std::pow(a, 4) : in.c[1]);
    setPublicC4(in.c[2]);
    setPublicC6(in.c[3]);
    r.contactRadius = a;
    const double f = setForceValues(0, in.loads, aLoads);

    TScaledInputs scaled;
    if (TMaterialParam* material = getPublicMaterialParam()) {
        // With the scale inactive, both factors stay 1: heights and moduli pass unchanged, and
        // intrinsic stresses are only divided by 1000. The reference force is the largest absolute
        // load.
        scaled = scaleCalculationInputs(material->getUsedLayers() > 0, false, false, nullptr, nullptr, a,
                                        *material, std::nullopt, material->getMaxLayers(), aLoads);
        TPublicValues& pv = publicValues();
        pv.publicLengthScale = scaled.lengthScale;
        pv.publicModulusScale = scaled.modulusScale;
        pv.publicReferenceLoad = scaled.referenceForce;
        pv.publicScaledHeights = scaled.heights;
        pv.publicScaledEmods = scaled.moduli;
        pv.publicScaledIntrinsicXX = scaled.intrinsicX;
        pv.publicScaledIntrinsicYY = scaled.intrinsicY;
    }
    TShapeParam shape(aShape);
    shape.setScaleValue(scaled.lengthScale);
    // A shape lacking either material value takes both from the form; the modulus goes from GPa to
    // N/µm², so 1140 becomes 1.14.
    if (shape.getNyValue() == 0 || shape.getEmodValue() == 0)
        shape.setMaterialValues(in.indenterNy, in.indenterEmodInGigaPascal / 1000);

    // Clearing must come before setItem, or the new entry would be lost.
    if (p.indenterList && in.clearIndenterList)
        p.indenterList->clear();
    aLoads.friction = in.friction;
    TIndenterRoughness roughness;
    if (in.singleRoughness)
        roughness = in.roughness;
    if (p.indenterList && in.addToIndenterList)
        p.indenterList->setItem(in.indenterListIndex, f, a, in.c, in.indenterEmodInGigaPascal / 1000,
                                in.indenterNy, shape, aRealShape, in.singleRoughness, roughness, in.friction);

    if (p.calculation)
        p.calculation->enableCalculationButtons();
    if (p.criticalLoad)
        p.criticalLoad->enableGo();
    if (p.wear) {
        p.wear->setCoefficients(
            {shape.getD0NewValue(), shape.getD2NewValue(), shape.getD4NewValue(), shape.getD6NewValue()});
        p.wear->enableGo();
    }

    aLoads.loadDotCount = 0;
    if (in.impact) {
        // Splits the force by the impact angle: 10 N at 30 degrees gives about 8.66 N normal and 5
        // N lateral. calculationF, the reference load and the list entry were set earlier and keep
        // the full force.
        aLoads.f = f * std::cos(in.impactAngle);
        if (p.calculation)
            p.calculation->setLateralForceX(f * std::sin(in.impactAngle));
    }
    if (p.calculation && !in.duringProjectLoad)
        p.calculation->prepareFields(in.singleRoughness, in.contactAmount);
    if (p.calculation)
        p.calculation->applyStandardValues();

    // Creep mode sends the loaded modulus and hardness; otherwise the effective values,
    // measurement and indenter parameters go out only if a curve has points. The time setting is
    // sent in both cases.
    if (!in.opCorrection && p.strelvo) {
        if (in.creepOP) {
            p.strelvo->setClassicValues(in.loadedEmod, in.loadedHardness);
        } else if (in.curvePointCount > 0) {
            p.strelvo->setClassicValues(in.effectiveEmodInGigaPascal, in.hardnessInGigaPascal);
            p.strelvo->setMeasurementData({f, in.maxDepth, in.plasticDepth, in.effectiveNy});
            p.strelvo->setEffectiveIndenterParameters(shape.getBValue(), shape.getNValue());
        }
        p.strelvo->setTimeDependingEmodParameters(in.creepOP);
    }
    r.accepted = true;
    return r;
}

} // namespace lamivex
