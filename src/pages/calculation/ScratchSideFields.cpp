/*
 * Keeps two one-row fields, one on each side of the calculation field, and derives their x ranges
 * from that field and the contact radius. prepare and loadFromFile share one path: check the step
 * count against the field limit, compute the ranges, set them, then size the storage. save and
 * loadFromFile do nothing unless scratch mode and topography are both on.
 */
#include "pages/calculation/ScratchSideFields.h"

#include "core/base/FileNameHelpers.h"
#include "pages/calculation/FieldInput.h"

#include <filesystem>

namespace lamivex {

namespace {

TRegionInputs lineAlongX(const TScratchSideRange& aRange)
{
    return TRegionInputs{aRange.x1, aRange.x2, 0, 0, 0, 0, kScratchSideFieldPoints, 1, 1};
}

std::string sideFileName(const std::string& aFileName, const char* aSuffix)
{
    return removeFileExt(aFileName) + aSuffix + extractFileExt(aFileName);
}

} // namespace

TScratchSideRanges scratchSideRanges(double aA, double aFieldX1, double aFieldX2)
{
    // With aA = 10 and a field from -20 to 30 the ranges are -50 to -20 and 30 to 50. A field from
    // -60 to 80 reaches past both ends, so they become -120 to -60 and 80 to 160.
    TScratchSideRanges r{{-5 * aA, aFieldX1}, {aFieldX2, 5 * aA}};
    if (r.left.x1 > r.left.x2)
        r.left.x1 = 2 * r.left.x2;
    if (r.right.x1 > r.right.x2)
        r.right.x2 = 2 * r.right.x1;
    return r;
}

std::string scratchLeftFileName(const std::string& aFileName)
{
    return sideFileName(aFileName, "_sl");
}

std::string scratchRightFileName(const std::string& aFileName)
{
    return sideFileName(aFileName, "_sr");
}

TScratchSideFields::TScratchSideFields()
    : fLeft(std::make_unique<TQVField>(kCalculationFieldComponents)),
      fRight(std::make_unique<TQVField>(kCalculationFieldComponents))
{
    // Lines along x: y and z from 0 to 0 with one point.
    fLeft->init(lineAlongX({}));
    fRight->init(lineAlongX({}));
}

bool TScratchSideFields::prepare(double aA, const IQVField& aField, int aSteps)
{
    // Tested before either line is touched, so a refusal leaves ranges, storage and flags as they
    // were.
    if (!regionFitsCalculationField(kScratchSideFieldPoints, 1, 1, aSteps))
        return false;
    const TRegionInputs grid = aField.getRangeValues();
    const TScratchSideRanges r = scratchSideRanges(aA, grid.x1, grid.x2);
    fLeft->init(lineAlongX(r.left));
    fRight->init(lineAlongX(r.right));
    fLeft->initField(aSteps);
    fRight->initField(aSteps);
    fCalcLeft = false;
    fCalcRight = false;
    return true;
}

void TScratchSideFields::save(const std::string& aFileName, bool aScratchMode, bool aWithTopography,
                              bool aSaveBinary)
{
    if (!aScratchMode || !aWithTopography)
        return;
    fLeft->WriteValues(scratchLeftFileName(aFileName), aSaveBinary);
    fRight->WriteValues(scratchRightFileName(aFileName), aSaveBinary);
}

bool TScratchSideFields::loadFromFile(const std::string& aFileName, bool aScratchMode, bool aWithTopography,
                                      const IQVField& aField, double aA, const TErrorMessageProc& aError,
                                      const THandOver& aHandOver)
{
    if (!aScratchMode || !aWithTopography)
        return false;
    const std::string leftName = scratchLeftFileName(aFileName);
    const std::string rightName = scratchRightFileName(aFileName);
    std::error_code ec;
    // Both files must exist before either line is resized; the error_code overload reports a
    // failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(leftName, ec) || !std::filesystem::is_regular_file(rightName, ec))
        return false;
    const int steps = aField.getCalculatedAniLength();
    // A calculated length beyond the field limit also gives false, before the lines change.
    if (!regionFitsCalculationField(kScratchSideFieldPoints, 1, 1, steps))
        return false;
    const TRegionInputs grid = aField.getRangeValues();
    const TScratchSideRanges r = scratchSideRanges(aA, grid.x1, grid.x2);
    fLeft->init(lineAlongX(r.left));
    fRight->init(lineAlongX(r.right));
    fLeft->initField(steps);
    fRight->initField(steps);
    fLeft->LoadValues(leftName, aError);
    fRight->LoadValues(rightName, aError);
    // The default argument is an empty function, and calling that would throw.
    if (aHandOver)
        aHandOver(*fLeft, *fRight);
    return true;
}

} // namespace lamivex
