#pragma once
// The place of one indent on a rectangular grid of indents (columns along
// x, rows along y, positions in µm), stored in an ini section, and the
// builder of the common grid of all reports of a measurement.

#include "persistence/ini/OrvikIniFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace lamivex {

class TIndentMapData;
using TIndentMapDataPtr = std::shared_ptr<TIndentMapData>;

class TIndentMapData {
public:
    std::int32_t getRowIndex() const { return fRowIdx; }
    std::int32_t getRowCount() const { return fRowCount; }
    double getRowStart() const { return fRowStart; }
    double getRowDistance() const { return fRowDistance; }
    std::int32_t getColumnIndex() const { return fColIdx; }
    std::int32_t getColumnCount() const { return fColCount; }
    double getColumnStart() const { return fColStart; }
    double getColumnDistance() const { return fColDistance; }
    // start + (count - 1) * distance
    double getRowEnd() const;
    double getColumnEnd() const;
    // The grid position of the indent's row and column: start + distance * (index - 1).
    double getRowPos() const;
    double getColumnPos() const;
    bool useMap() const { return fUseMap; }
    bool hasMeasuredPosition() const { return fMeasuredX.has_value(); }
    // Where the indent was measured when that is known, else the grid position.
    double getMeasuredRowPos() const;
    double getMeasuredColumnPos() const;

    // aSteps positions from aStart to aEnd; the indent is at position aIdx (from 1).
    void setXSettings(double aStart, double aEnd, std::int32_t aSteps, std::int32_t aIdx);
    void setYSettings(double aStart, double aEnd, std::int32_t aSteps, std::int32_t aIdx);
    // Where the indent was measured; the grid then gives its row and column only.
    void setMeasuredPosition(double aX, double aY);
    void copyDataFrom(const TIndentMapData& aData);

    // Section sec emptied, then "row_idx", "row_count", "row_start",
    // "row_step", "column_idx", "column_count", "column_start", "column_step",
    // and with a measured position "row_measured_pos", "column_measured_pos".
    void save2ini(IOrvikIniFile& aIniSave, const std::string& sec) const;
    // Positions read are multiplied by 10^("mapfactor" + 6) (default -6,
    // limited to +-300). A missing section only clears useMap.
    void loadFromIni(IOrvikIniFile& aIniLoad, const std::string& sec);
    // Section "map" of the file; raises IniFileError for an unreadable file.
    void loadSettings(const std::string& iniName);

private:
    std::int32_t fRowIdx = 1;
    std::int32_t fRowCount = 1;
    std::int32_t fColIdx = 1;
    std::int32_t fColCount = 1;
    double fRowStart = 0;
    double fRowDistance = 0;
    double fColStart = 0;
    double fColDistance = 0;
    bool fUseMap = false;
    std::optional<double> fMeasuredX;
    std::optional<double> fMeasuredY;
};

class IMeasurementDataIndentationComplete;

class TIndentationPositionMapBuilder {
public:
    // Gives every report a new map position on the grid of the distinct
    // measured x and y values (equal within the relative 1e-5 tolerance),
    // keeping each report's measured position beside its grid position.
    static void buildIndentPosMap(IMeasurementDataIndentationComplete& aData);
};

} // namespace lamivex
