#include "core/base/LamivexTypes.h"

namespace lamivex {

TRegionInputs makeRegionInputs(double x1, double x2, double y1, double y2, double z1, double z2,
                               std::int32_t xn, std::int32_t yn, std::int32_t zn)
{
    TRegionInputs r;
    r.x1 = x1;
    r.x2 = x2;
    r.y1 = y1;
    r.y2 = y2;
    r.z1 = z1;
    r.z2 = z2;
    r.xn = xn;
    r.yn = yn;
    r.zn = zn;
    return r;
}

TRegionInputs TRegionInputs::createX(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(-aBoundary, aBoundary, 0, 0, 0, 0, aSize, 1, 1);
}

TRegionInputs TRegionInputs::createY(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(0, 0, -aBoundary, aBoundary, 0, 0, 1, aSize, 1);
}

TRegionInputs TRegionInputs::createZ(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(0, 0, 0, 0, 0, aBoundary, 1, 1, aSize);
}

TRegionInputs TRegionInputs::createXZSym(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(-aBoundary, aBoundary, 0, 0, 0, aBoundary, aSize, 1, aSize);
}

TRegionInputs TRegionInputs::createXYSym(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(-aBoundary, aBoundary, -aBoundary, aBoundary, 0, 0, aSize, aSize, 1);
}

TRegionInputs TRegionInputs::createYZSym(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(0, 0, -aBoundary, aBoundary, 0, aBoundary, 1, aSize, aSize);
}

TRegionInputs TRegionInputs::createCubeSym(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(-aBoundary, aBoundary, -aBoundary, aBoundary, 0, aBoundary, aSize, aSize, aSize);
}

} // namespace lamivex
