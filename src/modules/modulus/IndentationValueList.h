#pragma once
// The value list of indentation measurements: one line per measurement and
// a line of averages; maximum load and depth, contact radius and area,
// hardness, reduced and effective modulus, the map position, and the
// deviation of hardness and reduced modulus from their averages.

#include "data/import/MeasurementDataIndentation.h"
#include "modules/modulus/ListDetailData.h"

#include <array>

namespace lamivex {

class TListDetailDataIndentationCurve : public IListDetailData {
public:
    static constexpr int kColumnCount = 12;

    void setData(IMeasurementDataIndentationCompletePtr aData);
    int getRowCount() const override;
    int getColumnCount() const override { return kColumnCount; }
    std::string getData(int aRow, int aColumn) const override;
    int getRowStatus() const override { return 3; }
    double getAverage(int aColumn) const;

private:
    int measurementCount() const { return fData ? fData->getReportCount() : 0; }
    std::string measurementCell(TMeasurementDataResultIndentation& aResult, int aColumn) const;
    std::string averageCell(int aColumn) const;

    IMeasurementDataIndentationCompletePtr fData;
    std::array<double, kColumnCount> fAvgs{};
};

// "12.50 %" above the mean, "-12.50 %" at or below it, "0.00 %" for a mean of 0.
std::string deviationText(double aValue, double aMean);

} // namespace lamivex
