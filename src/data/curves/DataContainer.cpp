#include "data/curves/DataContainer.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace lamivex::curvedata {

TDataUnit createDimensionlessDataUnit()
{
    return TDataUnit("", "", "");
}

TDataUnit createIndentationLoadDataUnit()
{
    return TDataUnit("N", "load", "indentation load");
}

TDataUnit createIndentationDepthDataUnit()
{
    return TDataUnit("m", "depth", "indentation depth");
}

TDataUnit createLoadErrorDataUnit()
{
    return TDataUnit("N", "load", "load error");
}

double TDataContainer::getValue(int aIdx) const
{
    if (aIdx < 0 || aIdx >= getValueCount())
        throw std::out_of_range("data index " + std::to_string(aIdx) + " out of range");
    return fValues[static_cast<std::size_t>(aIdx)];
}

void TDataContainer::calcAverageAndDeviation()
{
    fAverage = 0;
    fDeviation = 0;
    if (fValues.empty())
        return;
    double s = 0;
    for (double v : fValues)
        s += v;
    fAverage = s / static_cast<double>(fValues.size());
    double q = 0;
    for (double v : fValues)
        q += (v - fAverage) * (v - fAverage);
    fDeviation = std::sqrt(q / static_cast<double>(fValues.size()));
}

double TDataContainer::getMaxValue() const
{
    return fValues.empty() ? 0 : *std::max_element(fValues.begin(), fValues.end());
}

double TDataContainer::getMinValue() const
{
    return fValues.empty() ? 0 : *std::min_element(fValues.begin(), fValues.end());
}

namespace {

// A unit text made of an SI prefix and a base unit ("GPa", "µm", "mN")
// answers the prefix's exponent and the base unit; any other unit text
// answers 0 and itself.
std::pair<int, std::string> splitPrefixedUnit(const std::string& aUnit)
{
    static const char* const kBaseUnits[] = {"m", "N", "Pa", "s"};
    for (int exponent = -24; exponent <= 24; exponent += 3) {
        if (exponent == 0)
            continue;
        const std::string prefix = getUnitPrefixUtf8(static_cast<std::int8_t>(exponent));
        if (aUnit.size() <= prefix.size() || aUnit.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string base = aUnit.substr(prefix.size());
        for (const char* b : kBaseUnits)
            if (base == b)
                return {exponent, base};
    }
    return {0, aUnit};
}

} // namespace

std::string TDataContainer::formatValue(double aValue) const
{
    if (fUnit.getUnitText().empty())
        return formatFloatGeneral(aValue, 4);
    // A prefixed unit takes part in the choice of the prefix: 0.9069 GPa
    // reads 906.9 MPa, never 906.9 mGPa.
    const auto [unitExponent, baseUnit] = splitPrefixedUnit(fUnit.getUnitText());
    double v = aValue;
    // the answer counts up per multiplication: the prefix exponent is its negative
    int exponent = -normalizeToEngineeringRange(v, 3);
    if (v == 0 || !std::isfinite(v))
        exponent = 0;
    exponent += unitExponent;
    if (exponent < -24 || exponent > 24) { // beyond the prefixes: the plain value
        v = aValue;
        exponent = unitExponent;
    }
    const std::string text = formatFloatGeneral(v, 4);
    const std::string prefix = exponent == 0 ? "" : getUnitPrefixUtf8(static_cast<std::int8_t>(exponent));
    return text + " " + prefix + (unitExponent == 0 ? fUnit.getUnitText() : baseUnit);
}

IDataContainerPtr createDataContainer(const TDataUnit& aUnit)
{
    return std::make_shared<TDataContainer>(aUnit);
}

IDataContainerPtr createLoadErrorDataContainer()
{
    return createDataContainer(createLoadErrorDataUnit());
}

} // namespace lamivex::curvedata
