/*
 * Turns a regular grid along two axes, held as start, step, count and 1-based index, into
 * positions, and moves it to and from an ini section. The setters store the step rather than the
 * end, and the end getters work the end out again. The map builder first collects the measured x
 * and y of the reports, then reduces them to distinct sorted axis values and gives each report a
 * new map object with its index on those axes. Measured positions stay beside the grid ones, so
 * building again starts from the same values.
 */
#include "data/import/IndentMapData.h"

#include "core/base/NumericHelpers.h"
#include "data/import/MeasurementDataIndentation.h"

#include <algorithm>
#include <vector>

namespace lamivex {

namespace {

// A single position has no gap, and treating it apart avoids a division by zero. Otherwise n
// positions enclose n - 1 gaps: 0 to 30 in 4 steps gives 30 / 3 = 10.
double distanceOf(double aStart, double aEnd, std::int32_t aSteps)
{
    return aSteps == 1 ? 0.0 : (aEnd - aStart) / (static_cast<double>(aSteps) - 1);
}

} // namespace

double TIndentMapData::getRowEnd() const
{
    return fRowStart + (static_cast<double>(fRowCount) - 1) * fRowDistance;
}

double TIndentMapData::getColumnEnd() const
{
    return fColStart + (static_cast<double>(fColCount) - 1) * fColDistance;
}

double TIndentMapData::getRowPos() const
{
    return fRowStart + fRowDistance * (static_cast<double>(fRowIdx) - 1);
}

double TIndentMapData::getColumnPos() const
{
    return fColStart + fColDistance * (static_cast<double>(fColIdx) - 1);
}

double TIndentMapData::getMeasuredRowPos() const
{
    return fMeasuredY ? *fMeasuredY : getRowPos();
}

double TIndentMapData::getMeasuredColumnPos() const
{
    return fMeasuredX ? *fMeasuredX : getColumnPos();
}

void TIndentMapData::setXSettings(double aStart, double aEnd, std::int32_t aSteps, std::int32_t aIdx)
{
    fColStart = aStart;
    fColDistance = distanceOf(aStart, aEnd, aSteps);
    fColCount = aSteps;
    fColIdx = aIdx;
    fUseMap = true;
}

void TIndentMapData::setYSettings(double aStart, double aEnd, std::int32_t aSteps, std::int32_t aIdx)
{
    fRowStart = aStart;
    fRowDistance = distanceOf(aStart, aEnd, aSteps);
    fRowCount = aSteps;
    fRowIdx = aIdx;
    fUseMap = true;
}

void TIndentMapData::setMeasuredPosition(double aX, double aY)
{
    fMeasuredX = aX;
    fMeasuredY = aY;
}

void TIndentMapData::copyDataFrom(const TIndentMapData& aData)
{
    setXSettings(aData.getColumnStart(), aData.getColumnEnd(), aData.getColumnCount(),
                 aData.getColumnIndex());
    setYSettings(aData.getRowStart(), aData.getRowEnd(), aData.getRowCount(), aData.getRowIndex());
    // Must follow the two setters, which both switch the flag on; a source without a map would
    // otherwise yield a copy that claims one.
    fUseMap = aData.fUseMap;
    fMeasuredX = aData.fMeasuredX;
    fMeasuredY = aData.fMeasuredY;
}

void TIndentMapData::save2ini(IOrvikIniFile& aIniSave, const std::string& sec) const
{
    aIniSave.setActiveSection(sec);
    // Removes keys of an earlier save that are not written again, such as the measured positions
    // when this object has none, or a "mapfactor", which would rescale the values on the next
    // load.
    aIniSave.deleteSection();
    aIniSave.setActiveSection(sec);
    aIniSave.writeIntegerValue("row_idx", fRowIdx);
    aIniSave.writeIntegerValue("row_count", fRowCount);
    aIniSave.writeDoubleValue("row_start", fRowStart);
    aIniSave.writeDoubleValue("row_step", fRowDistance);
    aIniSave.writeIntegerValue("column_idx", fColIdx);
    aIniSave.writeIntegerValue("column_count", fColCount);
    aIniSave.writeDoubleValue("column_start", fColStart);
    aIniSave.writeDoubleValue("column_step", fColDistance);
    if (fMeasuredX && fMeasuredY) {
        aIniSave.writeDoubleValue("row_measured_pos", *fMeasuredY);
        aIniSave.writeDoubleValue("column_measured_pos", *fMeasuredX);
    }
}

void TIndentMapData::loadFromIni(IOrvikIniFile& aIniLoad, const std::string& sec)
{
    aIniLoad.setActiveSection(sec);
    // The other fields keep their previous values here, so callers have to ask useMap() before
    // relying on the grid.
    if (!aIniLoad.sectionExists()) {
        fUseMap = false;
        return;
    }
    // The limit is applied before 6 is added, so the sum cannot overflow and the exponent stays
    // within -294 to 306. The default gives 10^0 = 1; a "mapfactor" of -3 gives 10^3, so a
    // "row_start" of 2 becomes 2000.
    const int mapFactor = std::clamp(aIniLoad.readIntegerValue("mapfactor", -6), -300, 300);
    const double factor = powerOfTen(mapFactor + 6);
    fRowIdx = aIniLoad.readIntegerValue("row_idx", 1);
    fRowCount = aIniLoad.readIntegerValue("row_count", 1);
    fRowStart = aIniLoad.readDoubleValue("row_start", 0) * factor;
    fRowDistance = aIniLoad.readDoubleValue("row_step", 0) * factor;
    fColIdx = aIniLoad.readIntegerValue("column_idx", 1);
    fColCount = aIniLoad.readIntegerValue("column_count", 1);
    fColStart = aIniLoad.readDoubleValue("column_start", 0) * factor;
    fColDistance = aIniLoad.readDoubleValue("column_step", 0) * factor;
    // Clears positions of an earlier load, since the section may lack them. They are set as a pair
    // or not at all.
    fMeasuredX.reset();
    fMeasuredY.reset();
    if (aIniLoad.valueExists("row_measured_pos") && aIniLoad.valueExists("column_measured_pos")) {
        fMeasuredY = aIniLoad.readDoubleValue("row_measured_pos", 0) * factor;
        fMeasuredX = aIniLoad.readDoubleValue("column_measured_pos", 0) * factor;
    }
    fUseMap = true;
}

void TIndentMapData::loadSettings(const std::string& iniName)
{
    auto ini = createDataIniFile(iniName);
    loadFromIni(*ini, "map");
    ini->freeFile();
}

namespace {

// Keeps the first of several values that agree within the tolerance, so 10, 0, 10.00001, 20
// becomes 0, 10, 20.
std::vector<double> distinctSorted(const std::vector<double>& values)
{
    std::vector<double> distinct;
    for (double v : values)
        if (std::none_of(distinct.begin(), distinct.end(), [v](double d) { return sameValueRelative(d, v); }))
            distinct.push_back(v);
    // neighbour swaps until a pass swaps nothing (also terminates on NaN)
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t k = 1; k < distinct.size(); ++k)
            if (distinct[k - 1] > distinct[k]) {
                std::swap(distinct[k - 1], distinct[k]);
                swapped = true;
            }
    }
    return distinct;
}

// Gives the 1-based place of the first match, as the map settings expect, and 1 when nothing
// matches.
std::int32_t indexIn(const std::vector<double>& distinct, double v)
{
    for (std::size_t k = 0; k < distinct.size(); ++k)
        if (sameValueRelative(distinct[k], v))
            return static_cast<std::int32_t>(k) + 1;
    return 1;
}

} // namespace

void TIndentationPositionMapBuilder::buildIndentPosMap(IMeasurementDataIndentationComplete& aData)
{
    const int n = aData.getReportCount();
    // Without reports the axis lists would be empty, and front() and back() below need at least
    // one value.
    if (n == 0)
        return;
    std::vector<double> xs, ys;
    for (int i = 1; i <= n; ++i) {
        const auto& pos = aData.getMeasurementData(i)->getResultData().getPositionData();
        xs.push_back(pos->getMeasuredColumnPos());
        ys.push_back(pos->getMeasuredRowPos());
    }
    const std::vector<double> dx = distinctSorted(xs);
    const std::vector<double> dy = distinctSorted(ys);
    const auto nx = static_cast<std::int32_t>(dx.size());
    const auto ny = static_cast<std::int32_t>(dy.size());
    for (int i = 1; i <= n; ++i) {
        const double x = xs[static_cast<std::size_t>(i - 1)];
        const double y = ys[static_cast<std::size_t>(i - 1)];
        auto pos = std::make_shared<TIndentMapData>();
        // The grid is evenly spaced between the outermost values, even if the measured ones are
        // not: 0, 10, 30 gives a step of 15, so index 2 lies at 15 while its measured position
        // stays 10.
        pos->setXSettings(dx.front(), dx.back(), nx, indexIn(dx, x));
        pos->setYSettings(dy.front(), dy.back(), ny, indexIn(dy, y));
        pos->setMeasuredPosition(x, y);
        aData.getMeasurementData(i)->getResultData().setPositionData(pos);
    }
}

} // namespace lamivex
