/*
 * Line graph choices are reset, copied, compared and moved to and from the active ini section
 * here, and result arrays get checked element access. Each of the five line graph methods lists
 * the fields by hand, so a new field has to be added to all of them. The value and depth indices
 * live in the base class and are reached through its methods.
 */
#include "persistence/DisplayData.h"

#include <stdexcept>

namespace lamivex {

// The reset call in the base constructor runs the base version only, so the derived constructor
// calls this one itself.
void TLineGraphDisplayData::resetData()
{
    TViewDisplayData::resetData();
    fLocalMax = true;
    fx = true;
    fy = false;
    fz = false;
    fYIndex = 0;
}

std::unique_ptr<TLineGraphDisplayData> TLineGraphDisplayData::copy() const
{
    auto result = std::make_unique<TLineGraphDisplayData>();
    copyViewData(*result);
    result->fLocalMax = fLocalMax;
    result->fx = fx;
    result->fy = fy;
    result->fz = fz;
    result->fYIndex = fYIndex;
    return result;
}

bool TLineGraphDisplayData::isEqual(const TLineGraphDisplayData& o) const
{
    // The base name is needed: a plain isEqual(o) would call this method again without end.
    return TViewDisplayData::isEqual(o) && fLocalMax == o.fLocalMax && fx == o.fx && fy == o.fy &&
           fz == o.fz && fYIndex == o.fYIndex;
}

void TLineGraphDisplayData::save2Ini(IOrvikIniFile& ini) const
{
    ini.writeBooleanValue("local_max", fLocalMax);
    ini.writeBooleanValue("x", fx);
    ini.writeBooleanValue("y", fy);
    ini.writeBooleanValue("z", fz);
    ini.writeIntegerValue("value_index", getValueIndex());
    ini.writeIntegerValue("depth_index", getDepthIndex());
    ini.writeIntegerValue("y_index", fYIndex);
}

void TLineGraphDisplayData::loadFromIni(const IOrvikIniFile& ini)
{
    // These fallbacks repeat the values of resetData and must stay equal to them.
    fLocalMax = ini.readBooleanValue("local_max", true);
    fx = ini.readBooleanValue("x", true);
    fy = ini.readBooleanValue("y", false);
    fz = ini.readBooleanValue("z", false);
    setValueIndex(ini.readIntegerValue("value_index", 0));
    setDepthIndex(ini.readIntegerValue("depth_index", 0));
    fYIndex = ini.readIntegerValue("y_index", 0);
}

double TResultData::getValue(std::int32_t index) const
{
    // With an empty array even index 0 is refused, since 0 >= 0.
    if (index < 0 || static_cast<std::size_t>(index) >= fResultArray.size())
        throw std::out_of_range("result index out of range");
    return fResultArray[static_cast<std::size_t>(index)];
}

void TResultData::setValue(std::int32_t index, double value)
{
    if (index < 0 || static_cast<std::size_t>(index) >= fResultArray.size())
        throw std::out_of_range("result index out of range");
    fResultArray[static_cast<std::size_t>(index)] = value;
}

} // namespace lamivex
