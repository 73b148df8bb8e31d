#pragma once
// Small stand-ins for the result field and the layered material.

#include "core/terms/MaterialParamInterface.h"
#include "core/terms/TermFieldAccess.h"

namespace lamivex::test {

// Component c at (x, y, z), step s reads c*1000 + x*100 + y*10 + z + s/2;
// depth index i lies at z = 0.5*i. Components 1-13 are stresses (TPa),
// 14-16 displacements (µm), the rest dimensionless.
class FakeTermField : public ITermFieldAccess {
public:
    double getValueFromRangeArray(int x, int y, int z, int s, int c) const override
    {
        return c * 1000.0 + x * 100.0 + y * 10.0 + z + s * 0.5;
    }
    double getXValue(int index) const override { return index; }
    double getYValue(int index) const override { return index; }
    double getZValue(int index) const override { return 0.5 * index; }
    std::string getUnitCaption(int c) const override { return c <= 13 ? "Pa" : c <= 16 ? "m" : ""; }
    std::int8_t getUnitExp(int c) const override { return c <= 13 ? 12 : c <= 16 ? -6 : 0; }
};

// Two coating layers with bottoms at depths 1 and 3 over the substrate.
class FakeTermMaterial : public IMaterialParam {
public:
    double getHeightValue(int) const override { return 1; }
    double getNyValue(int) const override { return 0.3; }
    double getYieldStrengthValueInGigaPascal(int) const override { return 20; }
    double getPureEmodValueInGigaPascal(int index, double) const override { return 100.0 * index; }
    double getEmodValueInTeraPascalAtXYZForIndexes(int, int, int z,
                                                   const ITermFieldAccess& field) const override
    {
        return getPureEmodValueInGigaPascal(calcLayerIndex(field.getZValue(z - 1), 2), 0) / 1000;
    }
    int calcLayerIndex(double z, int kk) const override
    {
        const double bottoms[] = {1, 3};
        for (int i = 0; i < kk && i < 2; ++i)
            if (z < bottoms[i])
                return i + 1;
        return kk + 1;
    }
    int getUsedLayers() const override { return 2; }
};

} // namespace lamivex::test
