#pragma once
// The two side fields of a scratch animation: lines along x before the
// calculation region (from -5a to its start) and behind it (from its end to
// 5a), 100 points each, stored beside the project as B + "_sl" + E and
// B + "_sr" + E. In this edition they are plain fields, whose values are
// neither written nor read.

#include "data/fields/QVField.h"

#include <functional>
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
    // Writes both lines beside aFileName; only in scratch animation mode
    // with a topography. Plain fields write nothing.
    void save(const std::string& aFileName, bool aScratchMode, bool aWithTopography, bool aSaveBinary);
    // Reads both lines from beside aFileName, sized for contact radius aA
    // beside aField with its calculated animation length. False, with the
    // lines untouched, outside scratch animation mode, without topography
    // or when a side file is missing. Errors of the value loading go to
    // aError; the answer is then still true. aHandOver gets both lines
    // when given.
    using THandOver = std::function<void(IQVField& aLeft, IQVField& aRight)>;
    bool loadFromFile(const std::string& aFileName, bool aScratchMode, bool aWithTopography,
                      const IQVField& aField, double aA, const TErrorMessageProc& aError,
                      const THandOver& aHandOver = {});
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
