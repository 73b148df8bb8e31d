// The load page form: the values it shows on its edits and the results of
// the evaluation.

#include "pages/load/qt/Indenter.h"
#include "pages/load/qt/IndenterFormHelpers.h"

#include "app/modules/InputPageInit.h"
#include "app/widgets/MessageDialog.h"
#include "app/widgets/UnitEdit.h"
#include "app/widgets/qt/GuiHelpersQt.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/NumberEditQt.h"
#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "core/params/StressDistribution.h"
#include "data/curves/NullCurveDialogs.h"
#include "data/curves/qt/CurveDialogsQt.h"
#include "pages/load/CalculationHandOver.h"
#include "pages/load/ContactMethodViews.h"
#include "pages/load/CurveGraphLines.h"
#include "pages/load/IndenterKindView.h"
#include "pages/load/IndenterShapeControls.h"
#include "pages/load/InputGraphs.h"
#include "pages/load/ShapeInputs.h"
#include "pages/load/SurfaceStressGraph.h"
#include "pages/load/qt/ComplexStressForm.h"
#include "pages/load/qt/ContactPicture.h"
#include "pages/load/qt/CurveEvaluationView.h"
#include "pages/load/qt/IndenterKindInputs.h"
#include "pages/load/qt/IndenterMaterialInput.h"
#include "pages/load/qt/IndenterShapeWindow.h"
#include "pages/load/qt/QVComboBoxForSelectControl.h"
#include "pages/load/qt/ResizeWatcher.h"
#include "views/common/GraphUtilities.h"
#include "views/common/qt/PictureFiles.h"
#include "views/graphs/ActiveCompareGraph.h"
#include "views/graphs/CompareGraphLogic.h"
#include "views/graphs/qt/CompareCustomizeDialog.h"
#include "views/graphs/qt/LineGraphQt.h"
#include "views/graphs/qt/PixelDimForm.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace lamivex {

using namespace indenterform;

// lineEditOf gives null while the edit is not built, so callers of this getter and its neighbours
// have to test the result.
QLineEdit* TIndenter::nEffEdit() const
{
    return lineEditOf(fNEffFloatEdit.get());
}
QLineEdit* TIndenter::forceEdit() const
{
    return lineEditOf(fForceEdit.get());
}
QLineEdit* TIndenter::contactRadiusEdit() const
{
    return lineEditOf(fAEdit.get());
}
QLineEdit* TIndenter::effectiveEEdit() const
{
    return lineEditOf(fEeffEdit.get());
}
QLineEdit* TIndenter::reducedEEdit() const
{
    return lineEditOf(fErEffEdit.get());
}
QLineEdit* TIndenter::areaEdit() const
{
    return lineEditOf(fAreaEdit.get());
}
QLineEdit* TIndenter::hardnessEdit() const
{
    return lineEditOf(fHardnessEdit.get());
}
// This edit belongs to the material line, so it is null until that line exists.
QLineEdit* TIndenter::indenterEEdit() const
{
    return fMaterialInput ? fMaterialInput->emodEdit() : nullptr;
}
QLineEdit* TIndenter::profileEdit(int aIndex) const
{
    return aIndex >= 0 && aIndex < 4 ? fDEdits[static_cast<std::size_t>(aIndex)] : nullptr;
}

// Indexes 0 to 3 are the bars of the d coefficients and 4 is the bar of h0, the order showValues
// and trackBarChanged use.
QSlider* TIndenter::trackBar(int aIndex) const
{
    return aIndex >= 0 && aIndex < 5 ? fTrackBars[static_cast<std::size_t>(aIndex)] : nullptr;
}

// Indexes 0 to 3 stand for c0, c2, c4 and c6, as showValues fills them.
QLineEdit* TIndenter::coefficientEdit(int aIndex) const
{
    return aIndex >= 0 && aIndex < 4 ? lineEditOf(fCEdits[aIndex].get()) : nullptr;
}

QLineEdit* TIndenter::radiusEdit() const
{
    return fREdit ? lineEditOf(fREdit.get()) : nullptr;
}

// Copies the form state into the widgets. fShowing is set meanwhile, so handlers such as
// dEditChanged and reducedComboBoxChange return at once and do not write half-shown values back
// into the state. Text typed but not yet read into the state is overwritten, which is why those
// who change the state on a user's choice call readInputs first.
void TIndenter::showValues()
{
    if (!fInputPanel)
        return;
    fShowing = true;
    const TLoadPageFormState& s = state();
    {
        TIndenterMaterialInputLogic& material = fMaterialInput->logic();
        material.fillItems(s.indenterMaterials);
        material.setSelectedIndex(s.indenterMaterialIndex);
        // The unit goes in before the value, because the text of E is a number in that unit. A
        // text that does not parse counts as 0.
        material.setEmodUnitIndex(s.indenterE.unit);
        material.setEmodFromShownUnit(strToFloatDef(s.indenterE.text, 0.0));
        material.setNyValue(strToFloatDef(s.indenterNy, 0.0));
        fMaterialInput->showValues();
    }
    setText(lineEditOf(fNEffFloatEdit.get()), s.effectiveNy);
    showUnitText(*fEeffEdit, s.effectiveE.text, s.effectiveE.unit);
    showUnitText(*fErEffEdit, s.reducedE.text, s.reducedE.unit);
    {
        const QSignalBlocker block(fReducedComboBox);
        fReducedComboBox->setCurrentIndex(s.reducedIndex);
    }
    fEeffEdit->setVisibility(s.effectiveVisible);
    fErEffEdit->setVisibility(s.reducedVisible);
    showUnitText(*fAEdit, s.contactRadius.text, s.contactRadius.unit);
    showUnitText(*fAreaEdit, s.area.text, s.area.unit);
    showUnitText(*fHardnessEdit, s.hardness.text, s.hardness.unit);
    {
        const QSignalBlocker block(fAAHComboBox);
        fAAHComboBox->setCurrentIndex(s.aahIndex);
    }
    // The three edits take turns: design 0 shows the contact radius, 1 the area and 2 the
    // hardness. Another value hides all three.
    fAEdit->setVisibility(s.aahDesign == 0);
    fAreaEdit->setVisibility(s.aahDesign == 1);
    fHardnessEdit->setVisibility(s.aahDesign == 2);
    {
        const QSignalBlocker block(fFrictionCheckBox);
        fFrictionCheckBox->setChecked(s.friction);
    }
    // The state holds the force as a text without a unit, so it is shown in the edit's standard
    // unit.
    showUnitText(*fForceEdit, s.force, fForceEdit->getStandardComboIndex());
    setText(lineEditOf(fH0Edit.get()), s.h0);
    showUnitText(*fREdit, s.r.text, s.r.unit);
    setText(lineEditOf(fAlphaEdit.get()), s.alpha);
    // The shape inputs the kind in the kind box shows.
    if (fPage) {
        const TLoadPageLogic& logic = fPage->logic();
        // The kind box depends on the chosen method, and the second argument tells whether this
        // form has the box for curve fits. A method without a kind box gets a default view below.
        const std::optional<TKindBox> shownBox = kindBoxOfMethod(logic, fFitLDCKindComboBox != nullptr);
        const TSelectIndenterKindControl* kinds = shownBox ? kindControl(logic, *shownBox) : nullptr;
        const bool withKind = kinds != nullptr;
        const TIndenterKindView view = withKind ? indenterKindView(*kinds, true) : TIndenterKindView{};
        fKindInputs->showView(view, s);
        fREdit->setVisibility(view.rInputs);
        fRLabel->setVisible(view.rInputs);
        for (QWidget* w :
             std::initializer_list<QWidget*>{lineEditOf(fAlphaEdit.get()), fAlphaLabel, fAlphaUnitLabel})
            w->setVisible(view.alphaInputs);
        // The coefficients: the sphere's series of R, else the held texts.
        std::array<std::string, 4> d{s.d[0], s.d[1], s.d[2], s.d[3]};
        // For a sphere the numbers shown come from R, while the texts in s.d stay as they are. R
        // is first brought to µm: 0.5 with unit 1 (mm) is 0.5 * 10^(6 - 3) = 500, and the same
        // text with unit 3 (nm) is 0.0005. The clamp keeps a unit index outside 0 to 5 from giving
        // a wild factor.
        if (withKind && kinds->isSphere()) {
            // 0 m, 1 mm, 2 µm, 3 nm ...
            const double rInMicroMeter =
                strToFloatDef(s.r.text, 0.0) * std::pow(10.0, 6 - 3 * std::clamp(s.r.unit, 0, 5));
            const auto series = sphereCoefficients(rInMicroMeter);
            for (std::size_t i = 0; i < 4; ++i)
                d[i] = formatFloatGeneral(series[i], 8);
        }
        for (std::size_t i = 0; i < 4; ++i)
            setText(fDEdits[i], d[i]);
        fDEditPanel->setVisible(view.dEditPanel);
        // Editable only for the paraboloid, and only where the edition lets
        // the user edit.
        const bool dEditable = view.dEditsEnabled && fDesign && fDesign->enabledInThisEdition(false);
        for (QLineEdit* e : fDEdits) {
            e->setReadOnly(!dEditable);
            e->setEnabled(dEditable);
        }
        fTrackBarPanel->setVisible(view.trackBarPanel);
        // The track bars work only on a homogeneous sample or the
        // effective half space.
        const bool unlocked =
            trackBarsEnabled(fLayeredMaterial, fHomogenCheckBox && fHomogenCheckBox->isChecked());
        // The fifth pass is the h0 bar, whose values are kept apart from those of the four d bars.
        for (std::size_t i = 0; i < 5; ++i) {
            const TTrackBarValues& t = i < 4 ? s.dTracks[i] : s.h0Track;
            setText(fTrackUpEdits[i], t.up);
            setText(fTrackDownEdits[i], t.down);
            // trackBarChanged does not test fShowing. Were it to run from here, it would overwrite
            // the d or h0 text and put the contact radius to 0, so the bar's signals are blocked.
            const QSignalBlocker block(fTrackBars[i]);
            fTrackBars[i]->setValue(t.pos);
            for (QWidget* w :
                 std::initializer_list<QWidget*>{fTrackBars[i], fTrackUpEdits[i], fTrackDownEdits[i]})
                w->setEnabled(unlocked);
        }
    }
    fH0UnitLabel->setText(text(s.h0Unit));
    // The state holds these as numbers, not as typed texts, so they are formatted for each
    // showing.
    const double cs[4] = {s.c0, s.c2, s.c4, s.c6};
    for (int i = 0; i < 4; ++i)
        setText(lineEditOf(fCEdits[i].get()), formatFloatGeneral(cs[i]));
    // The accuracy is held as a text and cut to a whole number: "12.7" shows 12, and a text that
    // does not parse shows 10. The blocker keeps setValue from looking like a user's change.
    for (auto [spin, value] :
         {std::pair{fPointsSpinEdit, s.fitPoints}, std::pair{fLowerProcentSpinEdit, s.normalLower},
          std::pair{fUpperProcentSpinEdit, s.normalUpper},
          std::pair{fAccuracySpinEdit, static_cast<int>(strToFloatDef(s.accuracy, 10))}}) {
        const QSignalBlocker block(spin);
        spin->setValue(value);
    }
    fFileNameLabel->setText(fileNameLabelText(s.fileNameLabel));
    // Still under fShowing, so signals from widgets it may change are also ignored by the guarded
    // handlers.
    applyMethodView();
    fShowing = false;
    // The graph is filled first because filling sets the plot's visibility. drawRoughnessContact
    // may then hide the plot in favour of the contact picture; the other way round the plot could
    // show again beside it.
    fillInputGraph();
    drawRoughnessContact();
}

void TIndenter::setCreepResultsButtonEnabledAndUpdate(bool aEnabled)
{
    // The view may exist without this button, so both are tested.
    if (fEvaluation && fEvaluation->creepResultsButton()) {
        fEvaluation->creepResultsButton()->setEnabled(aEnabled);
        fEvaluation->creepResultsButton()->update();
    }
}

void TIndenter::setResultText(int aIndex, const std::string& aText)
{
    if (fEvaluation)
        fEvaluation->setResultText(aIndex, aText);
}

void TIndenter::setUseOPResultButtonEnabled(bool aEnabled)
{
    // updateUseOPResultButton is not given the flag, so the base class has to take it first.
    TLoadPageFormValues::setUseOPResultButtonEnabled(aEnabled);
    if (fEvaluation)
        fEvaluation->updateUseOPResultButton();
}

void TIndenter::setRMSLabelCaption(const std::string& aText)
{
    if (fEvaluation && fEvaluation->rmsLabel())
        fEvaluation->rmsLabel()->setText(text(aText));
}

// Switches the form between the CSM mode and the plain one. The base class is told in either case;
// the rest needs the evaluation view and is left out without it.
void TIndenter::showCSMMode(bool aCsm, bool aOneCSMIndenter)
{
    TLoadPageFormValues::showCSMMode(aCsm, aOneCSMIndenter);
    if (!fEvaluation)
        return;
    fEvaluation->setCSMMode(aCsm, aOneCSMIndenter);
    // The curve's input lines go with the try lines.
    for (int line : fCurveLines)
        if (line >= 0) {
            // A negative entry in fCurveLines is no line of the graph and is skipped. The others
            // lose their points and are switched off.
            fInputGraph->clearLine(line);
            fInputGraph->setLineActivity(line, false);
        }
    forgetFilledCurve();
    fForceEdit->setVisibility(!aCsm);
    fForceLabel->setVisible(!aCsm);
    if (aCsm) {
        // The h0 row is row 4 of the panel's grid. The cast relies on the panel having a
        // QGridLayout. A cell can be empty or hold no widget, so both are tested.
        auto* grid = static_cast<QGridLayout*>(fTrackBarPanel->layout());
        for (int column = 0; column < 4; ++column)
            if (QLayoutItem* item = grid->itemAtPosition(4, column); item && item->widget())
                item->widget()->hide();
    } else {
        // Leaving the CSM mode does not simply show the h0 row again, since the automatic check
        // box decides whether it is visible.
        h0AutoCheckBoxClick();
    }
    // One replot at the end covers the cleared and switched-off lines together.
    fInputGraph->replotNow();
}

} // namespace lamivex
