#pragma once
// The lateral result figures of one side of the field compare page: the
// x displacement of the shown field (minimum, maximum, at the origin) next
// to the contact of its load step and the lateral displacement measured on
// the load page. The form that would show them is a null one in this
// edition; the figures stay readable here.

#include <functional>

namespace lamivex {

class IQVField;

inline constexpr int kDisplacementXComponent = 14;

class TLfuResultDetailComponentLogic {
public:
    // The form's update; nothing shows the figures by default.
    void setUpdatePage(std::function<void()> aUpdate) { fUpdatePage = std::move(aUpdate); }
    void updateInformation(IQVField& aField, int aAniStep, double aContactRadius, double aNormalForce,
                           double aLateralForce, double aMeasuredDispX);

    double getMaxXDisplacement() const { return fMaxDispX; }
    double getMinXDisplacement() const { return fMinDispX; }
    double getMeasuredXDisplacement() const { return fMeasurementDispX; }
    double getCenterXDisplacement() const { return fCenterDispX; }
    double getContactRadius() const { return fContRadius; }
    double getNormalForce() const { return fNormalForce; }
    double getLateralForce() const { return fLateralForce; }

private:
    std::function<void()> fUpdatePage;
    double fContRadius = 1234;
    double fNormalForce = 0.2;
    double fLateralForce = 0.0004;
    double fMinDispX = 0;
    double fMaxDispX = 0;
    double fCenterDispX = 1;
    double fMeasurementDispX = -1;
};

// The animation list item of field step aStep in a list of aSteps items
// (the list runs last step first); -1 outside the list.
int animationItemOfStep(int aSteps, int aStep);

} // namespace lamivex
