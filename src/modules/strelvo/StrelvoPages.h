#pragma once
// What the Strelvo module changes on the program's calculation page: the
// standard 3D animation it prepares before a calculation.

namespace lamivex {

class TCalcPageInputs;

// The 3D mode item of the standard animation: the xz, xy and yz planes.
inline constexpr int kStandardAnimationCalc3DItem = 2;

// "use standard" ticked, empty load edits "0", the region 51 x 51 x 50 with
// y from 0 to x2, the x and z ranges kept, and the three planes.
void prepareStandardAnimationCalculation(TCalcPageInputs& aInputs);

} // namespace lamivex
