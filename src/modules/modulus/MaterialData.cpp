/*
 * Holds two value lists of one fixed size and guards each access by index, so callers can loop
 * past the capacity without a check of their own.
 */
#include "modules/modulus/MaterialData.h"

#include <algorithm>

namespace lamivex {

// A negative capacity becomes 0; every write is then ignored.
TMaterialData::TMaterialData(int aMaxLayers)
    : fMaxLayers(std::max(aMaxLayers, 0)), fNys(static_cast<std::size_t>(fMaxLayers), 0.0),
      fEmods(static_cast<std::size_t>(fMaxLayers), 0.0)
{
}

IMaterialDataPtr TMaterialData::createEmpty() const
{
    // Only the capacity is passed on; the used-layer count starts again at 0.
    return std::make_shared<TMaterialData>(fMaxLayers);
}

IMaterialDataPtr TMaterialData::copy() const
{
    return std::make_shared<TMaterialData>(*this);
}

void TMaterialData::setNy(int aIndex, double aValue)
{
    if (inRange(aIndex))
        fNys[static_cast<std::size_t>(aIndex)] = aValue;
}

void TMaterialData::setEmod(int aIndex, double aValue)
{
    if (inRange(aIndex))
        fEmods[static_cast<std::size_t>(aIndex)] = aValue;
}

double TMaterialData::getNy(int aIndex) const
{
    return inRange(aIndex) ? fNys[static_cast<std::size_t>(aIndex)] : 0.0;
}

double TMaterialData::getEmod(int aIndex) const
{
    return inRange(aIndex) ? fEmods[static_cast<std::size_t>(aIndex)] : 0.0;
}

} // namespace lamivex
