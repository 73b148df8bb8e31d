#pragma once
// What the line graph shows (section "linegraph"), the empty test-optimizer
// slot and the fixed-length result array of the result pages.

#include "persistence/ini/OrvikIniFile.h"
#include "persistence/ini/QVProjectData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace lamivex {

class TViewDisplayData : public TQVProjectData {
public:
    explicit TViewDisplayData(std::string aSection) : TQVProjectData(std::move(aSection)) { resetData(); }

    void resetData() override
    {
        fValueIdx = 0;
        fDepthIdx = 0;
    }
    std::int32_t getValueIndex() const { return fValueIdx; }
    void setValueIndex(std::int32_t aValIdx) { fValueIdx = aValIdx; }
    std::int32_t getDepthIndex() const { return fDepthIdx; }
    void setDepthIndex(std::int32_t aDepthIdx) { fDepthIdx = aDepthIdx; }
    // Puts both indices into aNewData.
    void copyViewData(TViewDisplayData& aNewData) const
    {
        aNewData.fValueIdx = fValueIdx;
        aNewData.fDepthIdx = fDepthIdx;
    }
    bool isEqual(const TViewDisplayData& aData) const
    {
        return fValueIdx == aData.fValueIdx && fDepthIdx == aData.fDepthIdx;
    }

private:
    std::int32_t fValueIdx = 0;
    std::int32_t fDepthIdx = 0;
};

class TLineGraphDisplayData : public TViewDisplayData {
public:
    TLineGraphDisplayData() : TViewDisplayData("linegraph") { resetData(); }

    // Local maxima and x shown, y and z hidden, all indices 0.
    void resetData() override;
    std::unique_ptr<TLineGraphDisplayData> copy() const;
    bool isEqual(const TLineGraphDisplayData& o) const;

    void save2Ini(IOrvikIniFile& ini) const;
    // Missing keys give the standard values. Marks nothing as set.
    void loadFromIni(const IOrvikIniFile& ini);

    bool getLocalMax() const { return fLocalMax; }
    void setLocalMax(bool v) { fLocalMax = v; }
    bool getX() const { return fx; }
    void setX(bool v) { fx = v; }
    bool getY() const { return fy; }
    void setY(bool v) { fy = v; }
    bool getZ() const { return fz; }
    void setZ(bool v) { fz = v; }
    std::int32_t getYIndex() const { return fYIndex; }
    void setYIndex(std::int32_t v) { fYIndex = v; }

private:
    bool fLocalMax = true, fx = true, fy = false, fz = false;
    std::int32_t fYIndex = 0;
};

// Holds nothing in this system.
class TTestOptimizerData : public TQVProjectData {
public:
    TTestOptimizerData() : TQVProjectData("") {}
    void resetData() override {}
};

// A fixed-length array of result values.
class TResultData {
public:
    // A negative count counts as 0.
    explicit TResultData(std::int32_t count)
        : fResultArray(static_cast<std::size_t>(count < 0 ? 0 : count), 0.0)
    {
    }
    std::int32_t getCount() const { return static_cast<std::int32_t>(fResultArray.size()); }
    // Raise std::out_of_range for an index outside 0 .. count - 1.
    double getValue(std::int32_t index) const;
    void setValue(std::int32_t index, double value);

private:
    std::vector<double> fResultArray;
};

} // namespace lamivex
