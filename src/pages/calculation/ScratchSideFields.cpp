#include "pages/calculation/ScratchSideFields.h"

#include "core/base/FileNameHelpers.h"
#include "pages/calculation/FieldInput.h"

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

} // namespace lamivex
