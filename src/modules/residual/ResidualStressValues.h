#pragma once
// The residual stresses determined for one measurement point (a biaxial
// stress and the six tensor components, each present or absent), and the
// fit result of a point: its name, position, map indexes, the depth of the
// von Mises maximum, its depth and its stresses. The callers fix the unit.

#include <string>

namespace lamivex {

class TResidualStressValues {
public:
    // Setting a value marks it present; nothing clears the mark again.
    void setBiaxialStressValue(double aValue) { set(fBiaxial, aValue); }
    void setXXStressValue(double aValue) { set(fXX, aValue); }
    void setYYStressValue(double aValue) { set(fYY, aValue); }
    void setZZStressValue(double aValue) { set(fZZ, aValue); }
    void setXYStressValue(double aValue) { set(fXY, aValue); }
    void setXZStressValue(double aValue) { set(fXZ, aValue); }
    void setYZStressValue(double aValue) { set(fYZ, aValue); }

    double getBiaxialStressValue() const { return fBiaxial.value; }
    double getXXStressValue() const { return fXX.value; }
    double getYYStressValue() const { return fYY.value; }
    double getZZStressValue() const { return fZZ.value; }
    double getXYStressValue() const { return fXY.value; }
    double getXZStressValue() const { return fXZ.value; }
    double getYZStressValue() const { return fYZ.value; }

    bool withBiaxialStress() const { return fBiaxial.present; }
    bool withXXStress() const { return fXX.present; }
    bool withYYStress() const { return fYY.present; }
    bool withZZStress() const { return fZZ.present; }
    bool withXYStress() const { return fXY.present; }
    bool withXZStress() const { return fXZ.present; }
    bool withYZStress() const { return fYZ.present; }

    // Present tensor components (0 to 6); the biaxial stress does not count.
    int getUsedStressComponents() const;

private:
    struct TValue {
        bool present = false;
        double value = 0;
    };
    static void set(TValue& aTarget, double aValue)
    {
        aTarget.present = true;
        aTarget.value = aValue;
    }
    TValue fBiaxial, fXX, fYY, fZZ, fXY, fXZ, fYZ;
};

// Holds its own copy of the stresses; unchanged after construction.
class TResidualStressReferenceFitResult {
public:
    TResidualStressReferenceFitResult(std::string aName, double aX, double aY, int aRowIdx, int aColIdx,
                                      double aVMMaxDepth, double aZPos, const TResidualStressValues& aStress)
        : fName(std::move(aName)), fX(aX), fY(aY), fRowIdx(aRowIdx), fColIdx(aColIdx), fMaxVMPos(aVMMaxDepth),
          fZPos(aZPos), fStress(aStress)
    {
    }
    const std::string& getName() const { return fName; }
    double getX() const { return fX; }
    double getY() const { return fY; }
    int getRowIdx() const { return fRowIdx; }
    int getColumnIdx() const { return fColIdx; }
    double getVMMaximumDepth() const { return fMaxVMPos; }
    double getZPos() const { return fZPos; }
    const TResidualStressValues& getStress() const { return fStress; }

private:
    std::string fName;
    double fX, fY;
    int fRowIdx, fColIdx;
    double fMaxVMPos, fZPos;
    TResidualStressValues fStress;
};

} // namespace lamivex
