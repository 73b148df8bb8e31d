#pragma once
// The options of the calculation page without widgets: the 3D mode
// selector and its item for two planes, the resolution change from the
// stored point counts, the edged indenter's distortion, the exclusion of
// internal defects and sine-cosine intrinsic stresses, the accuracy and
// uend edits that exclude each other, the process priority and the CPU
// count.

#include "core/base/LamivexTypes.h"
#include "pages/calculation/FieldInput.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace lamivex {

// The 3D mode selector is offered only for a region with more than one
// point on every axis.
bool show3DModeSelector(const TRegionInputs& aRegion);
// Selecting "only xz (y=y1) and xy (z=z1) planes" (item 1) on a region with
// yn = 1 gives it yn := xn and y2 := x2.
void apply3DCalcOption(int aItem, TFieldInputTexts& aRegion);

enum class TResolutionChange { lower = 0, original = 1, higher = 2 };
// One count after the change: lower (n + 1) / 2 or n / 2, higher 2n - 1 or
// 2n, for odd or even n.
std::int32_t changedResolution(std::int32_t aCount, TResolutionChange aChange);
// xn, yn and zn of the region from the stored counts, one axis at a time.
void applyResolutionChange(const std::array<int, 3>& aOrigRes, TResolutionChange aChange,
                           TFieldInputTexts& aRegion);

// The edged indenter's distortion c * exp(-alpha' (r - a) - beta z), where
// alpha' is alpha outside the contact (r > a) and 0 inside.
double calcLambda(double aR, double aA, double aZ, double aConst, double aAlpha, double aBeta);

// The priority the spin value v hands to the logic: v - 1 for v from 1 to 7.
std::optional<int> priorityOfSpinValue(int aSpinValue);
// The CPUs a calculation uses: the spin value within 1 ... 200 when the
// field calculation kernel offers threads, else 1.
int numberOfThreads(bool aKernelOffersThreads, int aSpinValue);

// "use internal defects" and "use sin-cos" exclude each other: ticking one
// clears the other.
struct TDefectAndSinCosSwitches {
    bool defects = false;
    bool sinCos = false;
    void setDefects(bool aChecked);
    void setSinCos(bool aChecked);
};

// The uend and fac edits exclude each other: after a change of one, both
// empty gives the other its standard ("2" for fac, "100" for uend) and
// both filled empties the other.
void afterUendChange(const std::string& aUend, std::string& aFac);
void afterFacChange(const std::string& aFac, std::string& aUend);

} // namespace lamivex
