/*
 * Turns assumed input errors into worst-case result errors and compares them with a critical
 * value. Layer values and assumed errors are set first, calcEstimates then fills the lines, and
 * criticalValueReached reads what it left there. An estimate that is not finite counts as
 * infinite, so it is shown as such and exceeds a finite critical value.
 */
#include "modules/strelvo/ErrorEstimates.h"

#include "core/base/NumberText.h"
#include "persistence/SettingsInterfaces.h"

#include <cctype>
#include <cmath>
#include <string_view>

namespace lamivex {

bool isAllowedConsultingUrl(const std::string& aUrl)
{
    constexpr std::string_view scheme = "https://";
    if (aUrl.size() <= scheme.size())
        return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(aUrl[i])) != scheme[i])
            return false;
    for (char c : aUrl)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\'' || c == '\\')
            return false;
    return true;
}

TErrorEstimates::TErrorEstimates() = default;

void TErrorEstimates::setEvaluatedLayer(int aNumber)
{
    fIsSubstrate = aNumber == 0;
    fLayerCaption = fIsSubstrate ? "substrate" : "layer " + std::to_string(aNumber);
}

void TErrorEstimates::setLayerValues(int aNumber, double aIndCheckValue, double aPowerLawExp,
                                     double aLayerHeight, double aContactRadius)
{
    setEvaluatedLayer(aNumber);
    fIndCheckValue = aIndCheckValue;
    fPowerLawExp = aPowerLawExp;
    fLayerHeight = aLayerHeight;
    fContactRadius = aContactRadius;
}

void TErrorEstimates::setStandardValues(IErrorEstimateSettings* aSettings)
{
    if (!aSettings)
        return;
    // The order must follow TErrorLineKind, because the loop below uses the position as the line
    // index.
    const int values[kErrorLineCount] = {
        aSettings->getAreaFuncStandardError(),  aSettings->getPileUpStandardError(),
        aSettings->getRoughnessStandardError(), aSettings->getCreepStandardError(),
        aSettings->getDriftStandardError(),     aSettings->getThicknessStandardError()};
    for (int i = 0; i < kErrorLineCount; ++i)
        fLines[static_cast<std::size_t>(i)].assumedError = values[i];
    fCritValue = aSettings->getCriticalValue();
}

void TErrorEstimates::setAssumedError(TErrorLineKind aKind, double aValue)
{
    fLines[static_cast<std::size_t>(aKind)].assumedError = aValue;
}

double TErrorEstimates::thicknessError(double aAssumed, double aIndCheck, double aContactRadius,
                                       double aLayerHeight)
{
    // |e^(r/t) - e^(r/t')| / e^(r/t) with t' = t (100 - a) / 100 is
    // |1 - e^(r/t * a / (100 - a))|, which stays finite where e^(r/t) alone
    // would overflow.
    if (!(aLayerHeight > 0) || !(aAssumed < 100) || !std::isfinite(aContactRadius))
        return HUGE_VAL;
    // Equals r/t' - r/t. With r = 2, t = 1 and a = 1 it is 2 / 99 = 0.0202; at an indent check
    // value of 40 the result is then 0.0204 * 60 = 1.22 %.
    const double exponent = aContactRadius / aLayerHeight * aAssumed / (100 - aAssumed);
    const double value = std::fabs(-std::expm1(exponent)) * (100 - aIndCheck);
    // Also catches the NaN from an infinite factor times zero, which arises when the exponent
    // overflows and aIndCheck is 100.
    return std::isfinite(value) ? value : HUGE_VAL;
}

void TErrorEstimates::calcEstimates()
{
    constexpr double b = 0.1;
    const double c = fIndCheckValue;
    const auto a = [this](TErrorLineKind k) { return line(k).assumedError; };
    // Each entry is the assumed error scaled by the share 100 - c that the layer does not
    // contribute. With the default error of 1 and c = 40 the area function gives 1 * 60 * 1.1 / 9
    // = 7.33 %.
    const double values[kErrorLineCount] = {
        a(TErrorLineKind::AreaFunction) * (100 - c) * (1 + b) / 9,
        a(TErrorLineKind::PileUp) * (100 - c) * (1 + b) / 9,
        a(TErrorLineKind::Roughness) * (100 - c) * (1 + b) / 5,
        a(TErrorLineKind::Creep) * (100 - c) * (1 + b) / 9 * std::fabs(fPowerLawExp - 1),
        a(TErrorLineKind::TemperatureDrift) * (100 - c) / 10,
        thicknessError(a(TErrorLineKind::Thickness), c, fContactRadius, fLayerHeight),
    };
    // Thickness is the last kind, so one line less leaves it out for the substrate. That line
    // keeps its earlier result, which is why criticalValueReached uses the same count.
    const int count = fIsSubstrate ? kErrorLineCount - 1 : kErrorLineCount;
    for (int i = 0; i < count; ++i) {
        auto& l = fLines[static_cast<std::size_t>(i)];
        const double v = std::isfinite(values[i]) ? values[i] : HUGE_VAL;
        l.result = v;
        l.text = std::isinf(v) ? "\xE2\x88\x9E" : formatFloatGeneral(v, 8, getDecimalSeparator());
        l.red = v > fCritValue;
        l.improveVisible = l.red;
    }
}

bool TErrorEstimates::criticalValueReached() const
{
    const int count = fIsSubstrate ? kErrorLineCount - 1 : kErrorLineCount;
    for (int i = 0; i < count; ++i)
        if (fLines[static_cast<std::size_t>(i)].result > fCritValue)
            return true;
    return false;
}

bool TErrorEstimates::requestImprove(const std::function<void(const std::string&)>& aOpener,
                                     const std::string& aUrl) const
{
    if (!aOpener || !isAllowedConsultingUrl(aUrl))
        return false;
    aOpener(aUrl);
    return true;
}

} // namespace lamivex
