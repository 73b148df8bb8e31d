#pragma once
// The read-only part of a result field that formula evaluation needs: stored
// component values at grid points, grid coordinates and component units.
// The result field's full interface derives from it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class ITermFieldAccess {
public:
    virtual ~ITermFieldAccess() = default;

    // Component fieldValue (1 ... 33) at grid point (x, y, z), 1-based, and
    // animation step animationstep (from 0).
    virtual double getValueFromRangeArray(int x, int y, int z, int animationstep, int fieldValue) const = 0;
    // Component fieldValue at the points (x, 1 ... yCount, 1 ... zCount) of
    // step animationstep, z fastest, as getValueFromRangeArray answers them;
    // aValues is resized to yCount * zCount. A field may read them faster.
    virtual void readComponentPlane(int x, int yCount, int zCount, int animationstep, int fieldValue,
                                    std::vector<double>& aValues) const
    {
        aValues.resize(static_cast<std::size_t>(yCount > 0 ? yCount : 0) *
                       static_cast<std::size_t>(zCount > 0 ? zCount : 0));
        std::size_t k = 0;
        for (int y = 1; y <= yCount; ++y)
            for (int z = 1; z <= zCount; ++z)
                aValues[k++] = getValueFromRangeArray(x, y, z, animationstep, fieldValue);
    }
    // readComponentPlane for each of count components at once, component
    // components[i] to aValues[i]. A field may read them in one pass.
    virtual void readComponentPlanes(int x, int yCount, int zCount, int animationstep, const int* components,
                                     std::size_t count, std::vector<double>* aValues) const
    {
        for (std::size_t i = 0; i < count; ++i)
            readComponentPlane(x, yCount, zCount, animationstep, components[i], aValues[i]);
    }
    // Where the field keeps the planes readComponentPlanes reads as they
    // are: aPlanes[i] points at the yCount * zCount values of components[i],
    // valid while aKeep (appended to) holds them. False, and nothing to
    // read, where it does not; readComponentPlanes then reads them.
    virtual bool viewComponentPlanes(int /*x*/, int /*yCount*/, int /*zCount*/, int /*animationstep*/,
                                     const int* /*components*/, std::size_t /*count*/,
                                     const double** /*aPlanes*/,
                                     std::vector<std::shared_ptr<const double[]>>& /*aKeep*/) const
    {
        return false;
    }
    // Coordinate of a 0-based axis index.
    virtual double getXValue(int index) const = 0;
    virtual double getYValue(int index) const = 0;
    virtual double getZValue(int index) const = 0;
    // Unit caption and unit exponent (power of ten) of component c.
    virtual std::string getUnitCaption(int c) const = 0;
    virtual std::int8_t getUnitExp(int c) const = 0;
};

} // namespace lamivex
