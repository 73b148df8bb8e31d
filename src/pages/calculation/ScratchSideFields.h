#pragma once
// The two side fields of a scratch animation: lines along x before the
// calculation region (from -5a to its start) and behind it (from its end to
// 5a), 100 points each, stored beside the project as B + "_sl" + E and
// B + "_sr" + E. In this edition they are plain fields, whose values are
// neither written nor read.

#include "data/fields/QVField.h"

#include <memory>
#include <string>

namespace lamivex {

constexpr std::int32_t kScratchSideFieldPoints = 100;

struct TScratchSideRange {
    double x1 = 0, x2 = 0;
};
struct TScratchSideRanges {
    TScratchSideRange left, right;
};
// The x ranges for contact radius aA and a field from aFieldX1 to aFieldX2.
// A left range that would run backwards becomes 2 end ... end, a right one
// start ... 2 start.
TScratchSideRanges scratchSideRanges(double aA, double aFieldX1, double aFieldX2);

// The left and right file names of a project file name.
std::string scratchLeftFileName(const std::string& aFileName);
std::string scratchRightFileName(const std::string& aFileName);

class TScratchSideFields {
public:
    TScratchSideFields();
    // Sizes both lines for contact radius aA beside aField with storage for
    // aSteps animation steps; both count as not calculated. A step count
    // beyond the field limit is refused (false) and nothing changes.
    bool prepare(double aA, const IQVField& aField, int aSteps);
    IQVField& left() { return *fLeft; }
    IQVField& right() { return *fRight; }
    bool leftCalculated() const { return fCalcLeft; }
    bool rightCalculated() const { return fCalcRight; }

private:
    std::unique_ptr<TQVField> fLeft;
    std::unique_ptr<TQVField> fRight;
    bool fCalcLeft = false;
    bool fCalcRight = false;
};

} // namespace lamivex
