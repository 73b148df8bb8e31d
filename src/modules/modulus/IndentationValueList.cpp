#include "modules/modulus/IndentationValueList.h"

#include "persistence/ValueFormatting.h"

#include <cmath>

namespace lamivex {

namespace {

const char* const kHeadings[TListDetailDataIndentationCurve::kColumnCount] = {
    "name",    "max load",  "max depth",    "contact radius", "contact area", "hardness",
    "H error", "reduced E", "red. E error", "effective E",    "pos x",        "pos y"};

// The value a column averages, in the unit it is shown in; 0 for others.
double columnValue(TMeasurementDataResultIndentation& aResult, int aColumn)
{
    const auto& curve = aResult.getCurve();
    const auto& contact = aResult.getContactData();
    const auto& emod = aResult.getEmodData();
    switch (aColumn) {
    case 1:
        return curve ? curve->getMaxLoadInNewton() : 0.0;
    case 2:
        return curve ? curve->getMaxDepthInMicroMeter() : 0.0;
    case 3:
        return contact ? contact->getRadiusInMicroMeter() : 0.0;
    case 4:
        return contact ? contact->getAreaInSquareMicroMeter() : 0.0;
    case 5:
        return contact ? contact->getHardnessInGigaPascal() : 0.0;
    case 7:
        return emod && emod->getReducedData() ? emod->getReducedData()->getEmodInGPa() : 0.0;
    case 9:
        return emod && emod->getEffectiveData() ? emod->getEffectiveData()->getEmodInGPa() : 0.0;
    default:
        return 0.0;
    }
}

std::string formatColumn(int aColumn, double aValue)
{
    switch (aColumn) {
    case 1:
        return formatForceValue(aValue);
    case 2:
    case 3:
    case 10:
    case 11:
        return formatLengthValue(aValue);
    case 4:
        return formatAreaValue(aValue);
    default:
        return formatGigaPascalValue(aValue);
    }
}

bool isAveraged(int aColumn)
{
    return (aColumn >= 1 && aColumn <= 5) || aColumn == 7 || aColumn == 9;
}

} // namespace

std::string deviationText(double aValue, double aMean)
{
    if (aMean == 0.0)
        return floatToStrFixed(0.0) + " %";
    const double ratio = aValue / aMean;
    if (ratio > 1.0)
        return floatToStrFixed((ratio - 1.0) * 100.0) + " %";
    return "-" + floatToStrFixed((1.0 - ratio) * 100.0) + " %";
}

void TListDetailDataIndentationCurve::setData(IMeasurementDataIndentationCompletePtr aData)
{
    fData = std::move(aData);
    fAvgs.fill(0.0);
    const int n = measurementCount();
    if (n == 0)
        return;
    for (int i = 1; i <= n; ++i) {
        auto& result = fData->getMeasurementData(i)->getResultData();
        for (int c = 0; c < kColumnCount; ++c)
            if (isAveraged(c))
                fAvgs[static_cast<std::size_t>(c)] += columnValue(result, c);
    }
    for (double& avg : fAvgs)
        avg /= n;
}

int TListDetailDataIndentationCurve::getRowCount() const
{
    return measurementCount() + 1;
}

double TListDetailDataIndentationCurve::getAverage(int aColumn) const
{
    return aColumn >= 0 && aColumn < kColumnCount ? fAvgs[static_cast<std::size_t>(aColumn)] : 0.0;
}

std::string TListDetailDataIndentationCurve::getData(int aRow, int aColumn) const
{
    if (aColumn < 0 || aColumn >= kColumnCount || aRow < 0 || aRow > getRowCount())
        return {};
    if (aRow == 0)
        return kHeadings[aColumn];
    if (aRow == getRowCount())
        return averageCell(aColumn);
    return measurementCell(fData->getMeasurementData(aRow)->getResultData(), aColumn);
}

std::string TListDetailDataIndentationCurve::measurementCell(TMeasurementDataResultIndentation& aResult,
                                                             int aColumn) const
{
    switch (aColumn) {
    case 0:
        return aResult.getFileName();
    case 6:
        return deviationText(columnValue(aResult, 5), fAvgs[5]);
    case 8:
        return deviationText(columnValue(aResult, 7), fAvgs[7]);
    case 10:
    case 11: {
        const auto& pos = aResult.getPositionData();
        if (!pos)
            return formatColumn(aColumn, 0.0);
        // as the curves page places it: x along the columns, y along the rows
        return formatColumn(aColumn, aColumn == 10 ? pos->getColumnPos() : pos->getRowPos());
    }
    default:
        return formatColumn(aColumn, columnValue(aResult, aColumn));
    }
}

std::string TListDetailDataIndentationCurve::averageCell(int aColumn) const
{
    if (aColumn == 0)
        return "average";
    if (!isAveraged(aColumn))
        return {};
    return formatColumn(aColumn, fAvgs[static_cast<std::size_t>(aColumn)]);
}

} // namespace lamivex
