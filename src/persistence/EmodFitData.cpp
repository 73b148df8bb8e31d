/*
 * Modulus fits are compared field by field, their indenter points are read and written with an
 * index check, and five numbered slots share them through shared pointers. A bad point index
 * throws, while a bad slot number gives null or is ignored. Slots count from 1 and points from 0.
 */
#include "persistence/EmodFitData.h"

#include <stdexcept>

namespace lamivex {

// Values are compared exactly, without tolerance, so a fit holding a NaN is unequal even to
// itself.
bool TEmodFitData::isEqual(const TEmodFitData& o) const
{
    // The sizes must match first, because the loops index both objects by this one's sizes.
    if (ftrypoints.size() != o.ftrypoints.size() || findPointArray.size() != o.findPointArray.size())
        return false;
    for (std::size_t i = 0; i < ftrypoints.size(); ++i)
        if (ftrypoints[i].x != o.ftrypoints[i].x || ftrypoints[i].y != o.ftrypoints[i].y)
            return false;
    for (std::size_t i = 0; i < findPointArray.size(); ++i) {
        const TIndenterItem& a = findPointArray[i];
        const TIndenterItem& b = o.findPointArray[i];
        if (a.f != b.f || a.a != b.a || a.c0 != b.c0 || a.c2 != b.c2 || a.c4 != b.c4 || a.c6 != b.c6)
            return false;
    }
    return fny == o.fny && fm == o.fm && fc0 == o.fc0 && fc2 == o.fc2 && fc4 == o.fc4 && fc6 == o.fc6 &&
           fa == o.fa && fh0 == o.fh0 && fdiv2 == o.fdiv2 && flowerDiv == o.flowerDiv &&
           fupperDiv == o.fupperDiv && fm0 == o.fm0 && fm1 == o.fm1 && fc == o.fc;
}

void TEmodFitData::setIndenterPointCount(std::int32_t value)
{
    // Entries below the new count keep their values. A reference obtained from
    // getIndenterPointValues may be invalid after this call.
    findPointArray.resize(static_cast<std::size_t>(value < 0 ? 0 : value));
}

const TIndenterItem& TEmodFitData::getIndenterPointValues(std::int32_t idx) const
{
    if (idx < 0 || static_cast<std::size_t>(idx) >= findPointArray.size())
        throw std::out_of_range("indenter point index out of range");
    return findPointArray[static_cast<std::size_t>(idx)];
}

void TEmodFitData::setIndenterPointValues(std::int32_t idx, const TIndenterItem& value)
{
    if (idx < 0 || static_cast<std::size_t>(idx) >= findPointArray.size())
        throw std::out_of_range("indenter point index out of range");
    findPointArray[static_cast<std::size_t>(idx)] = value;
}

void TEmodFitDataList::createFitClasses()
{
    // Old fits are replaced, not cleared: a caller still holding one keeps its data, but no longer
    // shares it with the slot.
    for (auto& slot : fSlots)
        slot = std::make_shared<TEmodFitData>();
}

// Null also comes back for a valid slot that has not been filled yet.
std::shared_ptr<TEmodFitData> TEmodFitDataList::getFitData(int idx) const
{
    if (idx < kFirstSlot || idx > kLastSlot)
        return nullptr;
    return fSlots[static_cast<std::size_t>(idx - kFirstSlot)];
}

void TEmodFitDataList::setFitData(int idx, std::shared_ptr<TEmodFitData> data)
{
    if (idx < kFirstSlot || idx > kLastSlot)
        return;
    // Slot 5 lands at array index 4. Null data empties the slot.
    fSlots[static_cast<std::size_t>(idx - kFirstSlot)] = std::move(data);
}

} // namespace lamivex
