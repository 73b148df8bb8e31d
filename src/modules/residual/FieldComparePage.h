#pragma once
// The field compare page without its form: each side plays its own
// animation frame, the owner can fix the stress components to the
// biaxial pair and switch the mode buttons off; the lateral result page
// on it keeps the x-displacement figures of each side, and switches
// between the edit mode and the result view.

#include "data/calculated/CalculatedField.h"
#include "modules/residual/LfuResultDetails.h"

#include <array>
#include <functional>

namespace lamivex {

// One side's animation step; the other answers of a fixed panel.
class TAnimationPanelFieldCompare : public IAnimationPanelAccess {
public:
    explicit TAnimationPanelFieldCompare(int aStep = 0) : fAniStep(aStep) {}
    int getAnimationStep() override { return fAniStep; }
    double getScaleXFactor() override { return 1; }
    double getScaleYFactor() override { return 1; }
    double getScaleZFactor() override { return 1; }
    bool isShowIndenter() override { return false; }
    int getInterval() override { return 1; }
    bool isBackWard() override { return false; }
    void setAnimationStep(int aStep) override { fAniStep = aStep; }
    bool isChangeDirection() override { return false; }

private:
    int fAniStep;
};

// The stress components in the order x, y, z, xy, xz, yz.
enum TCompareStress { csX, csY, csZ, csXY, csXZ, csYZ };

struct TCompareControl {
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

struct TFieldCompareState {
    std::array<TCompareControl, 6> stressBoxes{};
    // the z edit and the three shear edits (xy, xz, yz)
    TCompareControl zEdit;
    TCompareControl shearEdits;
    bool editModeButtonVisible = true;
    bool resultViewButtonVisible = true;
    bool closeButtonVisible = true;
    // the right side's "frame:", "of 100" and frame spin edit
    bool rightFrameVisible = true;
    bool editPanelVisible = false;
    bool measurementPanelVisible = false;
    bool navigationPanelVisible = false;
};

class TFieldCompareLogic {
public:
    TFieldCompareLogic();
    virtual ~TFieldCompareLogic() = default;

    const TFieldCompareState& state() const { return fState; }
    void setStressChecked(int aIndex, bool aValue)
    {
        fState.stressBoxes.at(static_cast<std::size_t>(aIndex)).checked = aValue;
    }

    void setModeSelectionEnabled(bool aEnabled);
    void selectAndFixBiaxialStress(bool aSelect, bool aFix, bool aShowOther);
    void selectEditMode() { showEditMode(); }
    virtual void showEditMode();
    virtual void showResultView();

    TAnimationPanelFieldCompare& panel(bool aLeftSide) { return aLeftSide ? fLeft : fRight; }
    // A frame spin edit moved: the side's step is the spin maximum minus
    // its value; only that side redraws, then the figures are updated.
    void setAnimationFrame(int aStep, bool aLeftSide);
    std::function<void(bool aLeftSide)> redrawSide;

    // The lateral result page's figures of both sides.
    virtual void updateMeasurementInformation();
    TLfuResultDetailComponentLogic& details(bool aLeftSide)
    {
        return aLeftSide ? fLeftDetails : fRightDetails;
    }

    // What a side shows, for its figures: the field, whether it is
    // animated, its step count, the contact of an animation item (or of
    // the field's indenter for item -1) and the measured displacement.
    struct TSideSource {
        std::function<IQVField*(bool aLeftSide)> field;
        std::function<int(bool aLeftSide)> animationSteps;
        std::function<std::array<double, 3>(bool aLeftSide, int aItem)> contact; // radius, normal, lateral
        std::function<double()> measuredDispX;
    };
    void setSideSource(TSideSource aSource) { fSource = std::move(aSource); }

protected:
    TFieldCompareState fState;

private:
    TAnimationPanelFieldCompare fLeft, fRight;
    TLfuResultDetailComponentLogic fLeftDetails, fRightDetails;
    TSideSource fSource;
};

} // namespace lamivex
