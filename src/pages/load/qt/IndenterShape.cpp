// The load page form: the indenter's shape, its kind and roughness, and the
// real indenter of a load dot.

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

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPixmap>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace lamivex {

using namespace indenterform;

// Paints the contact picture of the roughness method in the place of the input graph. Returns 0
// when there is nothing to draw or the outline carries no message, else the message number. It
// reads the texts from the state, not from the edits, so the state must be up to date.
int TIndenter::drawRoughnessContact()
{
    if (!fRoughnessImage || !fPage)
        return 0;
    const TLoadPageLogic& logic = fPage->logic();
    const TSelectRoughnessKindControl* kinds = logic.roughnessKindControl();
    // The inclined kind counts only where the environment does not switch it off; otherwise it is
    // treated like a kind without a picture.
    const bool inclined =
        logic.isSingleRoughness() && kinds && kinds->isInclined() && !fEnvironment.switches.noInclined;
    // Done before the early return below, so the row also goes away when the method or the kind of
    // contact changes.
    if (fContactPointRow)
        fContactPointRow->setVisible(inclined);
    const bool show =
        logic.isSingleRoughness() && kinds && (kinds->isTipToTip() || kinds->isConforming() || inclined);
    fRoughnessImage->setVisible(show);
    // The graph's own visibility is set when it is filled, just before.
    if (show && fInputGraph && fInputGraph->plot())
        fInputGraph->plot()->hide();
    if (!show)
        return 0;
    const TLoadPageFormState& s = state();
    // The picture fills the graph area once it has a size.
    const QSize area = fRoughnessImage->contentsRect().size();
    // A widget in a window not yet shown is not visible and has no useful size. Until then, or if
    // one side is 50 pixels or less, both fixed sizes are taken: an area of 40 by 300 gives 497 by
    // 329.
    const bool sized = fRoughnessImage->isVisible() && area.width() > 50 && area.height() > 50;
    const int kW = sized ? area.width() : 497;
    const int kH = sized ? area.height() : 329;
    TContactOutline outline;
    if (inclined) {
        // 0 m, 1 mm, 2 µm, 3 nm ...
        const double region = strToFloatDef(s.inclinedRegion.text, 0.0) *
                              std::pow(10.0, 6 - 3 * std::clamp(s.inclinedRegion.unit, 0, 5));
        std::string error;
        std::optional<TContactOutline> o =
            inclinedOutlineFromTexts(s.upperSurfaceFunction, s.lowerSurfaceFunction, region, kW, kH, error);
        // Without an outline the function leaves before setPixmap, so the label keeps its last
        // picture while the message tells the parse error.
        if (!o) {
            showInputError(kMsgCantParseFunction, error);
            return kMsgCantParseFunction;
        }
        outline = std::move(*o);
        // The caption names a single contact point. With none or several and no message, the label
        // keeps its text. An outline with a message is still painted below, and its number is
        // returned.
        if (outline.message == 0 && outline.contactPoints.size() == 1)
            fContactPointLabel->setText(text(contactPointCaption(outline.contactPoints.front())));
        else if (outline.message != 0)
            showInputError(outline.message);
    } else {
        // Reached only for the tip-to-tip or the conforming kind, because show has ruled out the
        // others.
        outline = kinds->isTipToTip()
                      ? tipToTipOutline(s.roughnessHi, s.roughnessHs, s.roughnessLi, s.roughnessLs, kW, kH)
                      : conformingOutline(s.roughnessHi, s.roughnessHs, s.roughnessLi, s.roughnessLs, kW, kH);
    }
    // The pixels of a new QImage are not initialised, so paintContactPicture has to cover the
    // whole image.
    QImage image(kW, kH, QImage::Format_RGB32);
    paintContactPicture(image, outline);
    fRoughnessImage->setPixmap(QPixmap::fromImage(image));
    return outline.message;
}

void TIndenter::drawIndenterShape()
{
    if (!fPage)
        return;
    TLoadPageLogic& logic = fPage->logic();
    TIndenterShapeWindow& window = getShapeWindow();
    // Drawn before it is shown, so the window comes up with the present shape.
    window.drawNew(logic.getShapeWindowShape(), logic.getia(), 0);
    window.showWindow();
}

// Turns a bar's position into the text of its d coefficient, or of h0 for index 4, using the
// limits typed beside the bar. The state and the edit are changed together, so a later showValues
// shows the same. Under the curve fit the bars do nothing.
void TIndenter::trackBarChanged(int aIndex)
{
    if (aIndex < 0 || aIndex > 4 || !fPage || fPage->logic().isFitCurve())
        return;
    const auto k = static_cast<std::size_t>(aIndex);
    QSlider* bar = fTrackBars[k];
    const std::optional<std::string> value =
        trackBarEditText(aIndex < 4, bar->value(), bar->minimum(), bar->maximum(),
                         fTrackUpEdits[k]->text().toStdString(), fTrackDownEdits[k]->text().toStdString());
    TLoadPageFormState& s = state();
    TTrackBarValues& t = aIndex < 4 ? s.dTracks[k] : s.h0Track;
    // The position is kept even if trackBarEditText gives no value; the coefficient's text then
    // stays as it was.
    t.pos = bar->value();
    if (value) {
        if (aIndex < 4) {
            s.d[k] = *value;
            setText(fDEdits[k], *value);
        } else {
            s.h0 = *value;
            setText(lineEditOf(fH0Edit.get()), *value);
        }
    }
    // The contact radius goes to 0 at each move, with or without a new text, and keeps its unit.
    s.contactRadius.text.assign(1, '0');
    showUnitText(*fAEdit, s.contactRadius.text, s.contactRadius.unit);
}

// Applies a newly chosen indenter kind. The box leads to the kind control of its method,
// fKindChange works out the view and reports problems through showInputError, and the coefficients
// go into the state. showValues then reads that state, so it has to come last of these.
// updateIndenterKindView calls this too, without a user's choice.
void TIndenter::indKindComboBoxChange(QComboBox* aBox)
{
    if (!fPage || !aBox)
        return;
    // The roughness box chooses a kind of contact and is not among kindBoxes(), so it has its own
    // handler.
    if (aBox == fRoughKindComboBox) {
        roughKindComboBoxChange();
        return;
    }
    const std::vector<std::pair<QComboBox*, TKindBox>> boxes = kindBoxes();
    const auto it =
        std::find_if(boxes.begin(), boxes.end(), [aBox](const auto& aEntry) { return aEntry.first == aBox; });
    // A box that belongs to no method is ignored. Null entries in the list cannot match, as aBox
    // is not null here.
    if (it == boxes.end())
        return;
    TLoadPageLogic& logic = fPage->logic();
    TSelectIndenterKindControl* control = kindControl(logic, it->second);
    if (!control)
        return;
    const TIndenterKindView view =
        fKindChange.change(it->second, *control, true, [](int aNumber) { showInputError(aNumber); });
    TLoadPageFormState& s = state();
    // 0 m, 1 mm, 2 µm, 3 nm ...
    const double rInMicroMeter =
        strToFloatDef(s.r.text, 0.0) * std::pow(10.0, 6 - 3 * std::clamp(s.r.unit, 0, 5));
    // R is handed over in µm whatever its unit: 5 with unit 2 gives 5 * 10^0 = 5, and with unit 1
    // it gives 5000.
    fKindChange.applyToCoefficients(view, logic.isDefineIndenter(), rInMicroMeter, s);
    showValues();
    // Comes after showValues, which has just shown or hidden rows of the panel.
    resizePanel(nullptr);
}

void TIndenter::showKindBoxes()
{
    if (!fPage)
        return;
    const std::optional<TKindBox> shown = kindBoxOfMethod(fPage->logic(), fFitLDCKindComboBox != nullptr);
    // Only the box of the method shows; without one the define-indenter box
    // stays. Under the roughness method the roughness box shows instead, as
    // the kind of contact. Only a change is applied.
    const bool roughness = fPage->logic().isSingleRoughness() && fRoughKindComboBox;
    const auto show = [](QComboBox* aBox, bool aVisible) {
        // isHidden() tells the box's own setting, while isVisible() would also be false as long as
        // the window is not shown. Equal values mean a change is needed: a hidden box, true, that
        // shall be visible, true, is switched. A box this form does not have is skipped.
        if (aBox && aBox->isHidden() == aVisible)
            aBox->setVisible(aVisible);
    };
    // The box of the method is the one whose kind equals shown. If the roughness box shows, none
    // of these does.
    for (const auto& [box, kind] : kindBoxes())
        show(box, !roughness && (shown ? kind == *shown : kind == TKindBox::defineIndenter));
    show(fRoughKindComboBox, roughness);
    fIndKindLabel->setText(text(getIndenterKindLabel()));
}

// Pairs each box with the method it serves, for lookups in both directions. An entry can be null
// when the form has no such box, so users of the list test it.
std::vector<std::pair<QComboBox*, TKindBox>> TIndenter::kindBoxes() const
{
    return {{fIndKindComboBox, TKindBox::defineIndenter},
            {fImpactKindComboBox, TKindBox::impact},
            {fFitLDCKindComboBox, TKindBox::fitCurve},
            {fCalcFitLDCKindComboBox, TKindBox::calcFitCurve},
            {fDefineSpeedKindComboBox, TKindBox::defineSpeed}};
}

// Brings the boxes, the view and the values in line with the method now chosen. The handler of the
// visible box is run as if the user had picked its entry again, so a change of method and a change
// of kind take the same path.
void TIndenter::updateIndenterKindView()
{
    TLoadPageFormValues::updateIndenterKindView();
    if (!fPage)
        return;
    showKindBoxes();
    // The roughness handler shows the values itself, so nothing more is needed after it.
    if (fPage->logic().isSingleRoughness() && fRoughKindComboBox) {
        roughKindComboBoxChange();
        return;
    }
    const std::optional<TKindBox> shown = kindBoxOfMethod(fPage->logic(), fFitLDCKindComboBox != nullptr);
    for (const auto& [box, kind] : kindBoxes()) {
        if (box && shown && kind == *shown)
            indKindComboBoxChange(box);
    }
    // No handler has run for a method without a kind box, so the values are shown from here.
    if (!shown)
        showValues();
}

void TIndenter::dEditChanged(int aIndex)
{
    // Without the fShowing test, the series that showValues writes for a sphere could replace the
    // user's own coefficients in the state.
    if (fShowing || fInCreate || aIndex < 0 || aIndex > 3 || !fPage)
        return;
    TLoadPageFormState& s = state();
    s.d[static_cast<std::size_t>(aIndex)] = fDEdits[static_cast<std::size_t>(aIndex)]->text().toStdString();
    // The paraboloid's own coefficients come back when it is chosen again.
    const TLoadPageLogic& logic = fPage->logic();
    const std::optional<TKindBox> shown = kindBoxOfMethod(logic, fFitLDCKindComboBox != nullptr);
    // The control is looked up through the method's box, so the coefficients are saved for the
    // kind chosen under the present method.
    const TSelectIndenterKindControl* kinds = shown ? kindControl(logic, *shown) : nullptr;
    if (kinds && kinds->isParaboloid())
        fKindChange.saveParaboloid({s.d[0], s.d[1], s.d[2], s.d[3]});
}

void TIndenter::reducedComboBoxChange()
{
    if (fShowing || fInCreate || !fPage)
        return;
    // Takes what is typed into the state first; showValues would otherwise put the older texts
    // back over it.
    readInputs();
    fPage->logic().changeReducedComboBox(fReducedComboBox);
    showValues();
}

void TIndenter::aAHComboBoxSelect()
{
    if (fShowing || fInCreate || !fPage)
        return;
    // Read before the choice is applied, for the same reason as in reducedComboBoxChange.
    readInputs();
    fPage->logic().selectAAHComboBox();
    showValues();
}

// Applies the chosen kind of contact. Without a roughness control it does nothing. The picture
// needs no call of its own, since showValues ends with drawRoughnessContact.
void TIndenter::roughKindComboBoxChange()
{
    TSelectRoughnessKindControl* kinds = fPage ? fPage->logic().roughnessKindControl() : nullptr;
    if (!kinds)
        return;
    const TRoughnessKindView view = fRoughnessChange.change(*kinds, fEnvironment.switches, false,
                                                            [](int aNumber) { showInputError(aNumber); });
    // Some kinds of contact lock the whole input panel. Setting it on each change also unlocks it
    // when another kind is chosen.
    if (fInputPanel)
        fInputPanel->setEnabled(view.inputPanelEnabled);
    showValues();
}

// Shows the h0 row for manual input and hides it while h0 is automatic. showCSMMode calls this on
// leaving the CSM mode, so it must give the right state without a click.
void TIndenter::h0AutoCheckBoxClick()
{
    if (!fH0AutoCheckBox || !fTrackBarPanel)
        return;
    const bool manual = !fH0AutoCheckBox->isChecked();
    auto* grid = static_cast<QGridLayout*>(fTrackBarPanel->layout());
    // The h0 row: its label, upper limit, track bar and lower limit.
    for (int column = 0; column < 4; ++column) {
        if (QLayoutItem* item = grid->itemAtPosition(4, column); item && item->widget())
            item->widget()->setVisible(manual);
    }
}

void TIndenter::setH0(double aH0)
{
    // A form without the check box counts as automatic.
    const bool automatic = fH0AutoCheckBox ? fH0AutoCheckBox->isChecked() : true;
    const int depthFactor = fPage ? fPage->logic().measuredCurve().curve().getDepthFactor() : 0;
    const std::optional<TH0Display> shown = h0Display(automatic, aH0, depthFactor);
    // h0Display may give nothing to show; the state and the edit then keep the present h0.
    if (!shown)
        return;
    TLoadPageFormState& s = state();
    // The state is set even before the panel is built, and showValues brings it to the edit later.
    s.h0 = shown->text;
    s.h0Unit = shown->unit;
    if (!fInputPanel)
        return;
    // The former flag is put back rather than cleared, so a call made while values are being shown
    // does not end that protection early.
    const bool wasShowing = fShowing;
    fShowing = true;
    setText(lineEditOf(fH0Edit.get()), s.h0);
    fH0UnitLabel->setText(text(s.h0Unit));
    fShowing = wasShowing;
}

void TIndenter::selectDefineIndenter()
{
    // The view is reset before the base class selects the method. updateIndenterKindView comes
    // last because it asks the logic for the method now chosen.
    resetLoadPageView();
    TLoadPageFormValues::selectDefineIndenter();
    updateIndenterKindView();
}

void TIndenter::SelectSingleRoughness()
{
    // The base class goes first here as well, so that the kind boxes follow the new method.
    TLoadPageFormValues::SelectSingleRoughness();
    updateIndenterKindView();
}

void TIndenter::SelectImpact()
{
    TLoadPageFormValues::SelectImpact();
    // A build without impact changes nothing.
    if (!impactView(fEnvironment.switches, true).shown)
        return;
    updateIndenterKindView();
}

void TIndenter::SelectDropletImpact()
{
    TLoadPageFormValues::SelectDropletImpact();
    updateIndenterKindView();
}

// Uses the same condition as showKindBoxes, so the caption fits the box that is visible.
std::string TIndenter::getIndenterKindLabel() const
{
    const bool roughness = fPage && fPage->logic().isSingleRoughness() && fRoughKindComboBox;
    return roughness ? "kind of contact:" : "kind of indenter:";
}

// The base class's amount counts only for the roughness method; another method, or a form without
// a page, has one contact.
int TIndenter::getContactAmount()
{
    const bool roughness = fPage && fPage->logic().isSingleRoughness();
    return roughness ? TLoadPageFormValues::getContactAmount() : 1;
}

// A form without the check box has no fixed radius, and setFixedContactRadius then has no effect.
bool TIndenter::isFixedContactRadius()
{
    return fFixedCheckBox && fFixedCheckBox->isChecked();
}

void TIndenter::setFixedContactRadius(bool aFix)
{
    if (fFixedCheckBox)
        fFixedCheckBox->setChecked(aFix);
}

// Builds the box for the real indenter of a load dot, with the start values of a default
// TLoadDotRealIndenterInputs. The numbers passed beside those texts take effect if a text does not
// parse. The box is returned hidden.
QGroupBox* TIndenter::buildLoadDotRealIndenterBox(QWidget* aParent)
{
    const TLoadDotRealIndenterInputs start;
    fLoadDotRealIndenterGB = new QGroupBox("define real indenter", aParent);
    fLoadDotRealIndenterGB->setObjectName("loadDotRealIndenterGB");
    auto* g = new QGridLayout(fLoadDotRealIndenterGB);
    auto* kinds = new QButtonGroup(fLoadDotRealIndenterGB);
    // The order has to match the values of TLoadDotIndenter, because the index is cast to and from
    // that type when the start kind is checked and when the inputs are read.
    const char* const captions[3] = {"sphere", "cone", "exp shaped"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(captions[i], fLoadDotRealIndenterGB);
        kinds->addButton(b, i);
        // Each button spans two columns, so the three start at columns 0, 2 and 4 above the
        // narrower cells of the next row.
        g->addWidget(b, 0, i * 2, 1, 2);
        fLoadDotKindButtons[static_cast<std::size_t>(i)] = b;
    }
    fLoadDotKindButtons[static_cast<std::size_t>(start.kind)]->setChecked(true);
    fLoadDotREdit = createMeterEdit(fLoadDotRealIndenterGB, 8, 50, 97);
    fLoadDotREdit->setInMicroMeter(strToFloatDef(start.r, 1.0));
    fLoadDotConeAngleEdit =
        createFloatEdit(fLoadDotRealIndenterGB, 120, 50, 49, strToFloatDef(start.coneAngle, 60.0));
    fLoadDotRealExpShapedBEdit =
        createFloatEdit(fLoadDotRealIndenterGB, 24, 50, 73, strToFloatDef(start.b, 1.0));
    fLoadDotRealExpShapedNEdit =
        createFloatEdit(fLoadDotRealIndenterGB, 128, 50, 73, strToFloatDef(start.n, 2.0));
    g->addWidget(unitEditPanel(*fLoadDotREdit), 1, 0, 1, 2);
    g->addWidget(lineEditOf(fLoadDotConeAngleEdit.get()), 1, 2);
    g->addWidget(label(fLoadDotRealIndenterGB, "B:"), 1, 3);
    g->addWidget(lineEditOf(fLoadDotRealExpShapedBEdit.get()), 1, 4);
    g->addWidget(label(fLoadDotRealIndenterGB, "n:"), 1, 5);
    g->addWidget(lineEditOf(fLoadDotRealExpShapedNEdit.get()), 1, 6);
    // The two captions have no members, so they are fetched from their cells. A change of the
    // columns above must be made here too, or the wrong widget is switched.
    QWidget* bLabel = g->itemAtPosition(1, 3)->widget();
    QWidget* nLabel = g->itemAtPosition(1, 5)->widget();
    // The lambda reads the kind back from the buttons. It may hold the plain label pointers
    // because the labels and the button group that calls it share the group box as parent.
    const auto showKind = [this, bLabel, nLabel] {
        const TLoadDotRealIndenterView v = loadDotRealIndenterView(loadDotRealIndenterInputs().kind);
        fLoadDotREdit->setVisibility(v.radius);
        lineEditOf(fLoadDotConeAngleEdit.get())->setVisible(v.coneAngle);
        for (QWidget* w :
             {bLabel, nLabel, static_cast<QWidget*>(lineEditOf(fLoadDotRealExpShapedBEdit.get())),
              static_cast<QWidget*>(lineEditOf(fLoadDotRealExpShapedNEdit.get()))})
            w->setVisible(v.expShaped);
    };
    // idClicked comes from a click and not from the setChecked above, so the first view needs the
    // direct call that follows. That call reads the edits too, so they must all be built before
    // it.
    connect(kinds, &QButtonGroup::idClicked, this, showKind);
    showKind();
    fLoadDotRealIndenterGB->hide();
    return fLoadDotRealIndenterGB;
}

// Gathers the inputs of the box. Before the box is built it gives the same defaults the box would
// start with.
TLoadDotRealIndenterInputs TIndenter::loadDotRealIndenterInputs() const
{
    TLoadDotRealIndenterInputs in;
    if (!fLoadDotRealIndenterGB)
        return in;
    // The group allows one checked button, so at most one index is taken; if none is checked, the
    // default kind stays.
    for (std::size_t i = 0; i < fLoadDotKindButtons.size(); ++i)
        if (fLoadDotKindButtons[i]->isChecked())
            in.kind = static_cast<TLoadDotIndenter>(i);
    // The radius is always given in µm, whatever unit is shown: 0.002 mm becomes 2. The other
    // three are handed on as typed and may not be numbers.
    in.r = formatFloatGeneral(fLoadDotREdit->getInMicroMeter());
    in.coneAngle = lineEditOf(fLoadDotConeAngleEdit.get())->text().toStdString();
    in.b = lineEditOf(fLoadDotRealExpShapedBEdit.get())->text().toStdString();
    in.n = lineEditOf(fLoadDotRealExpShapedNEdit.get())->text().toStdString();
    return in;
}

} // namespace lamivex
