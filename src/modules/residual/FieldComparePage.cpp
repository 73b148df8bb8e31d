/*
 * Holds the visibility and lock state of a two-sided field comparison and feeds each side's
 * displacement figures. A frame change stores the step in that side's panel, asks for its redraw
 * and then refreshes the figures of both sides from the source callbacks.
 */
#include "modules/residual/FieldComparePage.h"

#include "data/fields/QVField.h"

namespace lamivex {

TFieldCompareLogic::TFieldCompareLogic()
{
    // The edit and the navigation panel start hidden.
    fState.editPanelVisible = false;
    fState.navigationPanelVisible = false;
}

void TFieldCompareLogic::setModeSelectionEnabled(bool aEnabled)
{
    fState.editModeButtonVisible = aEnabled;
    fState.resultViewButtonVisible = aEnabled;
    // Switching off also hides the close button and the right frame controls; switching on leaves
    // those two as they are.
    if (!aEnabled) {
        fState.closeButtonVisible = false;
        fState.rightFrameVisible = false;
    }
}

void TFieldCompareLogic::selectAndFixBiaxialStress(bool aSelect, bool aFix, bool aShowOther)
{
    auto& boxes = fState.stressBoxes;
    // Without aSelect the present ticks stay; with it only x and y remain ticked.
    if (aSelect)
        for (int i = 0; i < 6; ++i)
            boxes[static_cast<std::size_t>(i)].checked = i == csX || i == csY;
    for (TCompareControl& box : boxes)
        box.enabled = !aFix;
    // Relies on the enum order, in which z and the three shear components follow x and y.
    for (int i = csZ; i <= csYZ; ++i)
        boxes[static_cast<std::size_t>(i)].visible = aShowOther;
    fState.zEdit.visible = aShowOther;
    fState.shearEdits.visible = aShowOther;
    fState.zEdit.enabled = !aFix;
    fState.shearEdits.enabled = !aFix;
}

void TFieldCompareLogic::showEditMode()
{
    fState.editPanelVisible = true;
    fState.measurementPanelVisible = false;
}

void TFieldCompareLogic::showResultView()
{
    fState.editPanelVisible = false;
    fState.measurementPanelVisible = true;
}

void TFieldCompareLogic::setAnimationFrame(int aStep, bool aLeftSide)
{
    // Stored first, because updateMeasurementInformation reads the step back from the panel.
    panel(aLeftSide).setAnimationStep(aStep);
    if (redrawSide)
        redrawSide(aLeftSide);
    updateMeasurementInformation();
}

void TFieldCompareLogic::updateMeasurementInformation()
{
    if (!fSource.field)
        return;
    const double measured = fSource.measuredDispX ? fSource.measuredDispX() : 0;
    for (bool left : {true, false}) {
        IQVField* field = fSource.field(left);
        if (!field)
            continue;
        const int steps = fSource.animationSteps ? fSource.animationSteps(left) : 0;
        int step = 0;
        // A side without animation uses step 0 and item -1, which asks for the contact of the
        // field's own indenter. An animated side whose step lies outside its range is skipped and
        // keeps its previous figures.
        int item = -1;
        if (steps > 0) {
            step = panel(left).getAnimationStep();
            item = animationItemOfStep(steps, step);
            if (item < 0)
                continue;
        }
        const std::array<double, 3> c =
            fSource.contact ? fSource.contact(left, item) : std::array<double, 3>{0, 0, 0};
        details(left).updateInformation(*field, step, c[0], c[1], c[2], measured);
    }
}

} // namespace lamivex
