/*
 * Implements the indexed access to the list of fitted points, whose size is fixed by setCountValue
 * before points are stored, and the two inverse conversions of the tilting angle.
 */
#include "persistence/ProjectDataValues.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace lamivex {

void TCListData::setCountValue(std::int32_t n)
{
    fItems.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
}

const TCListItemData& TCListData::getItemValues(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= fItems.size())
        throw std::out_of_range("fitted point index out of range");
    return fItems[static_cast<std::size_t>(index)];
}

void TCListData::setItemValues(std::int32_t index, const TCListItemData& item)
{
    // Storing never grows the list: with a count of 3, index 3 already throws.
    if (index < 0 || static_cast<std::size_t>(index) >= fItems.size())
        throw std::out_of_range("fitted point index out of range");
    fItems[static_cast<std::size_t>(index)] = item;
}

bool TCListData::sameValues(const TCListData& o) const
{
    if (fItems.size() != o.fItems.size())
        return false;
    for (std::size_t i = 0; i < fItems.size(); ++i)
        if (!fItems[i].sameValues(o.fItems[i]))
            return false;
    return true;
}

double tiltingAngleToDegree(double x)
{
    // For example, 2*pi gives (pi/2) * 180 / pi = 90 degrees and pi gives -90; the result is not
    // wrapped into a range.
    return (x - 3 * std::numbers::pi / 2) * 180 / std::numbers::pi;
}

double tiltingAngleFromDegree(double x)
{
    return x * std::numbers::pi / 180 + 3 * std::numbers::pi / 2;
}

} // namespace lamivex
