#pragma once
// The read-only view of the layered material that formula evaluation uses.
// Entry 1 is the top coating layer, entry n + 1 the substrate.

#include "core/terms/TermFieldAccess.h"

namespace lamivex {

class IMaterialParam {
public:
    virtual ~IMaterialParam() = default;

    virtual double getHeightValue(int index) const = 0;
    virtual double getNyValue(int index) const = 0;
    virtual double getYieldStrengthValueInGigaPascal(int index) const = 0;
    virtual double getPureEmodValueInGigaPascal(int index, double time) const = 0;
    // Young's modulus in TPa at grid point (x, y, z) of the field (1-based).
    virtual double getEmodValueInTeraPascalAtXYZForIndexes(int x, int y, int z,
                                                           const ITermFieldAccess& field) const = 0;
    // The entry that holds depth z among the first kk layers.
    virtual int calcLayerIndex(double z, int kk) const = 0;
    virtual int getUsedLayers() const = 0;
};

} // namespace lamivex
