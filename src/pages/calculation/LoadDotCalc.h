#pragma once
// The surface stress of a set of load dots on a rectangular grid: each dot
// presses with the Hertz profile sqrt(a^2 - r^2) times an even polynomial
// in r, carries two lateral loads distributed the same way, a rotating
// load (circumferential shear) and a tilting moment (a linearly varying
// pressure); the stresses of all used dots add up. Coordinates and radii in
// micrometres and loads in newtons give stresses in N/µm^2 (TPa).

#include <cstdint>
#include <vector>

namespace lamivex {

// One load dot, as far as the stress map reads it.
struct TIndenterRecord {
    double tx = 0, ty = 0;                 // lateral loads in x and y
    double rot = 0;                        // rotating load
    double x = 0, y = 0;                   // centre
    double c0 = 1, c2 = 0, c4 = 0, c6 = 0; // pressure polynomial
    double a = 0;                          // contact radius; a dot with a <= 0 adds nothing
    double f = 0;                          // normal load
    double mt = 0;                         // tilting moment
    double mta = 0;                        // direction of the tilting moment, degrees
    bool use = true;                       // only used dots count
};

// The grid and its result, owned by the caller. values[i][j] belongs to
// x = lXStart + i * |lXEnd - lXStart| / xsteps (and the same for y): the
// points run upwards from the start whatever the sign of end - start.
struct TLoadDotData {
    double lXStart = 0, lXEnd = 0, lYStart = 0, lYEnd = 0;
    std::vector<std::vector<double>> values;
    std::int32_t xsteps = 0, ysteps = 0;
};

// The stress components of the map.
enum TLoadDotStress { ldsNormalZ = 0, ldsShearXZ = 1, ldsShearYZ = 2 };

class TLoadDotCalc {
public:
    // aStart and aEnd are kept and not used; aData and aDots stay the
    // caller's and must outlive the object.
    TLoadDotCalc(std::int32_t aStart, std::int32_t aEnd, TLoadDotData& aData,
                 const std::vector<TIndenterRecord>& aDots);

    // Fills aData.values with the chosen component (0 normal stress z,
    // 1 shearing stress xz, any other shearing stress yz) and widens the
    // minimum and maximum, which start at 0 and are never reset. A grid
    // with a negative step count is left empty; a count of 0 gives one
    // point on that axis.
    void execute(int aStressIdx);
    double getMinValue() const { return fMinValue; }
    double getMaxValue() const { return fMaxValue; }

private:
    [[maybe_unused]] std::int32_t fLStart;
    [[maybe_unused]] std::int32_t fLEnd;
    TLoadDotData& fData;
    const std::vector<TIndenterRecord>& fDots;
    double fMinValue = 0;
    double fMaxValue = 0;
};

} // namespace lamivex
