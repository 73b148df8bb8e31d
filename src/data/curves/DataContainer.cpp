#include "data/curves/DataContainer.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

std::string TDataContainer::formatValue(double aValue) const
{
    double v = aValue;
    // the answer counts up per multiplication: the prefix exponent is its negative
    const int exponent = fUnit.getUnitText().empty() ? 0 : -normalizeToEngineeringRange(v, 3);
    std::string text = formatFloatGeneral(v, 4);
    if (fUnit.getUnitText().empty())
        return text;
    const std::string prefix = exponent == 0 ? "" : getUnitPrefixUtf8(static_cast<std::int8_t>(exponent));
    return text + " " + prefix + fUnit.getUnitText();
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
