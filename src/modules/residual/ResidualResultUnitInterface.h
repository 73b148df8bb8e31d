#pragma once
// What the reference fit page and the module ask of the result unit.

namespace lamivex {

class TEmodProfileCurvesPageLogic;
class TResidualStressReferenceFitResult;

class IResidualStressReferenceResultUnitInterface {
public:
    virtual ~IResidualStressReferenceResultUnitInterface() = default;
    virtual void initResults(const TEmodProfileCurvesPageLogic* aCurvePage) = 0;
    virtual void addFitResult(const TResidualStressReferenceFitResult& aResult) = 0;
    // The biaxial stress (GPa) of result aIdx counted from 0; 0 outside.
    virtual double getFitValue(int aIdx) const = 0;
};

} // namespace lamivex
