/*
 * Turns the load page's shape texts and numbers into a TShapeParam and checks the values an
 * exp-shaped fit needs. setShapeParameters works on a copy: it sets the kind, then reads the
 * visible fields in a fixed order, and each field that fails ends the call with its own message
 * number. After the fields it settles the D coefficients, from roughness, from R or from the D
 * texts, and then the material. Only then does the copy replace the caller's shape. The fit check
 * likewise stops at its first failing value.
 */
#include "pages/load/ShapeInputs.h"

#include "core/base/NumberText.h"

#include <cmath>
#include <exception>
#include <numbers>

namespace lamivex {

namespace {

// An empty (or blank) text reads as 0; false for no number or a non-finite one.
bool readNumber(const std::string& aText, double& aOut)
{
    // The parser's exception becomes a plain false. Text that parses to infinity or NaN is also
    // refused, but by then aOut has been overwritten, so callers must not use it after a false.
    try {
        aOut = strToFloatAnySeparator(aText);
    } catch (const std::exception&) {
        return false;
    }
    return std::isfinite(aOut);
}

double factorial(int n)
{
    double f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return f;
}

// The roughness coefficients c1..c4 with their signs; false with the
// message number in aMessage.
bool roughnessCoefficients(const TShapeInputs& in, std::array<double, 4>& c, int& aMessage)
{
    const double hi = in.indenterHeight / 2, hs = in.surfaceHeight / 2;
    const double li = in.indenterLambda, ls = in.surfaceLambda;
    // The negated comparisons also refuse NaN, which a test for li <= 0 would let through.
    if (!(li > 0) || !(ls > 0) || !std::isfinite(li) || !std::isfinite(ls) || !std::isfinite(hi) ||
        !std::isfinite(hs)) {
        aMessage = kMsgBadWavelength;
        return false;
    }
    const bool conforming = in.roughness == TShapeRoughness::conforming;
    // Equal heights and wavelengths would make all four differences below exactly 0.
    if (conforming && hi == hs && li == ls) {
        aMessage = kMsgRoughnessNotDifferent;
        return false;
    }
    for (int k = 1; k <= 4; ++k) {
        // The signs run +, -, +, -, as for x^2, x^4, x^6 and x^8 in the series of h (1 - cos(pi x
        // / lambda)).
        const double sign = (k % 2 == 0) ? -1.0 : 1.0;
        const double v = conforming ? roughnessTerm(k, hi, li) - roughnessTerm(k, hs, ls)
                                    : roughnessTerm(k, hs, ls) + roughnessTerm(k, hi, li);
        c[static_cast<std::size_t>(k - 1)] = sign * v;
    }
    // All four signs flip together, so the first coefficient becomes positive and the ratios
    // between them stay.
    if (conforming && c[0] < 0)
        for (double& v : c)
            v = -v;
    // The caller passes on the reciprocals, so a term so small that 1/v overflows is refused just
    // like 0.
    for (double v : c)
        if (v == 0 || !std::isfinite(v) || !std::isfinite(1.0 / v)) {
            aMessage = kMsgZeroRoughnessTerm;
            return false;
        }
    return true;
}

} // namespace

// lambda must not be 0; roughnessCoefficients checks that before it calls. With h = 1 and lambda =
// pi, order 1 gives 1/2 and order 2 gives 1/24.
double roughnessTerm(int k, double h, double lambda)
{
    return h * std::pow(std::numbers::pi / lambda, 2 * k) / factorial(2 * k);
}

bool setShapeParameters(const TShapeInputs& in, TShapeParam& aShape, const TShapeReport& aReport,
                        TShapeOutputs* aOutputs)
{
    TShapeParam s(aShape);
    TShapeOutputs out;
    const auto refuse = [&](int aNumber) {
        if (aReport)
            aReport(aNumber);
        return false;
    };
    s.setScaleValue(1);
    if (in.kind)
        s.setShapeType(*in.kind);

    // Starts from the R already held, so the Atild check further down has a value to compare with
    // when the R edit is hidden.
    double r = s.getRValue();
    if (in.rVisible) {
        std::string text = in.rText.find_first_not_of(' ') == std::string::npos ? "0" : in.rText;
        double v = 0;
        // SAC mode turns a zero R into 200. A blank text thus becomes "0" and then "200" and
        // passes; outside SAC mode it stays 0 and is refused with kMsgBadR.
        if (in.sacMode && readNumber(text, v) && v == 0)
            text = "200";
        out.rText = text;
        if (!readNumber(text, r) || r <= 0)
            return refuse(kMsgBadR);
        s.setRValue(r);
    }
    if (in.alphaVisible) {
        double alpha = 0;
        if (!readNumber(in.alphaText, alpha) || alpha <= 0 || alpha >= 90)
            return refuse(kMsgBadAlpha);
        s.setAlphaValue(alpha);
    }
    if (in.atildVisible) {
        double atild = 0;
        if (!readNumber(in.atildText, atild) || atild <= 0)
            return refuse(kMsgBadAtild);
        // Equal values are refused too: Atild has to be strictly greater than R.
        if (atild <= r)
            return refuse(kMsgAtildNotAboveR);
        s.setAtildValue(atild);
    }
    // B and n only have to be finite, so zero and negative numbers pass here.
    if (in.expPanelVisible) {
        double b = 0, n = 0;
        if (!readNumber(in.bText, b))
            return refuse(kMsgBadBValue);
        if (!readNumber(in.nText, n))
            return refuse(kMsgBadNValue);
        s.setBValue(b);
        s.setNValue(n);
    }
    if (in.customerVisible) {
        try {
            s.setCustomerDefinedFunctionAsText(in.customerText);
        } catch (const std::exception&) {
            return refuse(kMsgCantParseFunction);
        }
    }

    // Comes after the kind was set, because tip-to-tip and conforming roughness override it with a
    // paraboloid. The sphere, cone and D-text branches are then skipped.
    if (in.roughness == TShapeRoughness::tipToTip || in.roughness == TShapeRoughness::conforming) {
        std::array<double, 4> c{};
        int message = 0;
        if (!roughnessCoefficients(in, c, message))
            return refuse(message);
        s.setDValues(1 / c[0], 1 / c[1], 1 / c[2], 1 / c[3]);
        s.createNewDi();
        s.setShapeType(TShapeType::st_paraboloid);
        out.selectParaboloid = true;
        out.dNew = {s.getD0NewValue(), s.getD2NewValue(), s.getD4NewValue(), s.getD6NewValue()};
    } else if (in.roughness == TShapeRoughness::inclined) {
        // The inclined surfaces are sampled by the form; the coefficients stay.
    } else if (s.isSphereOrCone()) {
        // Needs R to be in the copy already, so it has to stay below the R block.
        s.createDiFromRforSphere();
    } else if (in.paraboloid) {
        std::array<double, 4> d{};
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string text = in.dTexts[i].empty() ? "0" : in.dTexts[i];
            double v = 0;
            if (!readNumber(text, v))
                return refuse(kMsgCantParseFunction);
            d[i] = v;
        }
        s.setDValues(0, 0, 0, 0);
        s.setDNewValues(d[0], d[1], d[2], d[3]);
        out.dNew = d;
    }

    // 1000 GPa equal 1 N/µm², so an entered 1140 is stored as 1.14. The yield strength goes in
    // undivided, as its setter takes GPa.
    s.setMaterialValues(in.indenterNy, in.indenterEmodInGigaPascal / 1000);
    s.getMaterialParams().setYieldStrengthValueInGigaPascal(1, in.yieldStrengthInGigaPascal);
    // The single point where the caller's shape changes; no refusal may follow it.
    aShape = std::move(s);
    if (aOutputs)
        *aOutputs = out;
    return true;
}

TShapeParam getRealShape(int aMaxLayers, double aIndenterNy, double aIndenterEmodInGigaPascal,
                         bool aUsePageShape, const TShapeParam& aPageShape)
{
    // The layer count and the material arguments have no effect in this branch.
    if (aUsePageShape)
        return TShapeParam(aPageShape);
    TShapeParam s(aMaxLayers);
    s.setShapeType(TShapeType::st_roundCone);
    s.setRValue(0.2);
    s.setAlphaValue(70.3);
    s.setMaterialValues(aIndenterNy, aIndenterEmodInGigaPascal / 1000);
    return s;
}

TExpFitCheck missingInputsForExpShapedFit(const TExpFitInputs& in)
{
    TExpFitCheck r;
    // Missing is the default, so every early return counts as a refusal and only the last lines
    // clear it.
    r.missing = true;
    const auto stop = [&](int aNumber) {
        r.message = aNumber;
        return r;
    };
    if (in.curvePointCount <= 0) {
        if (in.withSender)
            return stop(kMsgNoCurveWithSender);
        r.dialogText = kNoCurveDialogText;
        r.stopAutomatic = true;
        return r;
    }
    if (!(in.indenterNy > 0) || in.indenterNy > 0.5)
        return stop(kMsgBadIndenterNy);
    if (!(in.indenterEmodInGigaPascal > 0))
        return stop(kMsgBadIndenterEmod);
    // Returns with message 0 and no dialog text, so the caller learns that something is missing
    // but gets nothing to show. The missingValuesShown case does the same.
    if (in.contactRadiusError)
        return r;
    if (!(in.contactRadiusInMicrometer > 0))
        return stop(kMsgBadContactRadius);
    if (in.missingValuesShown)
        return r;
    if (!(in.effectiveNy > 0) || in.effectiveNy > 0.5)
        return stop(kMsgBadEffectiveNy);
    if (!(in.effectiveEmodInGigaPascal > 0))
        return stop(kMsgBadEffectiveEmod);
    // Both limits are included and NaN fails.
    const auto inRange = [](double v) { return v >= 1 && v <= 100; };
    if (!inRange(in.lowerFitRange) || !inRange(in.upperFitRange))
        return stop(kMsgBadFitRange);
    if (in.lowerFitRange >= in.upperFitRange)
        return stop(kMsgFitRangeOrder);
    // At least five points are needed.
    if (in.fitPoints <= 4)
        return stop(kMsgBadFitPoints);
    r.missing = false;
    return r;
}

} // namespace lamivex
