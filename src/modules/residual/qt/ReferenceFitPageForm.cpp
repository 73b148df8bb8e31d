/*
 * Shows a reference field and a chosen sample field side by side, with fit factors and stresses
 * below them and two graph pages for the yield strengths. Edits go into fLogic, and the form then
 * writes the logic's values back into its controls. Signals are blocked where filled boxes would
 * otherwise run their handlers, so those methods update or redraw explicitly. The logic can redraw
 * a side through its redrawSide hook, which lives exactly as long as the form. After a change of
 * fields, fieldsChanged fills the boxes first, because the pictures depend on their choices.
 */
#include "modules/residual/qt/ReferenceFitPageForm.h"

#include "data/fields/QVField.h"
#include "modules/residual/qt/ResultGraphForm.h"
#include "views/fieldplot/DensityPlot.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace lamivex {

namespace {

// This order fixes the index shared by fBoxes, fStresses, fFactors and the logic's factors and
// stresses.
constexpr const char* kStressNames[6] = {"x", "y", "z", "xy", "xz", "yz"};

// Gives four significant digits: 0.123456 becomes 0.1235, and 123456 becomes 1.235e+05.
QString number(double aValue)
{
    // a factor of 0 times a compressive stress reads 0, not -0
    if (aValue == 0)
        aValue = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", aValue);
    return QString::fromLatin1(text);
}

} // namespace

TResidualStressReferenceFitPage::TResidualStressReferenceFitPage(TResidualStressReferenceFitPageLogic& aLogic,
                                                                 QWidget* aParent)
    : QWidget(aParent), fLogic(aLogic)
{
    setObjectName("ResidualStressReferenceFitPage");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    fPages = new TMultiPageForm(this);
    root->addWidget(fPages);

    QWidget* fields = buildFieldsPage();
    fGauss = new TResultGraphFormular;
    fGauss->setObjectName("GaussPage");
    fYield = new TResultGraphFormular;
    fYield->setObjectName("YieldPointPage");
    fYield->showAverageOptions();

    // the Gauss curve: x yield strength, y density; the yield points and
    // their average line over the position
    TResultGraphLineGroup gauss{"probability density", "yield strength [GPa]", {TResultGraphLine{}}};
    gauss.leftFromZero = true;
    gauss.lines[0].colour = 0x0000FF;
    fGauss->addLines(std::move(gauss));
    TResultGraphLineGroup points{"yield strength [GPa]", "z [µm]", {TResultGraphLine{}, TResultGraphLine{}}};
    points.lines[0].colour = 0x0000FF;
    points.lines[1].colour = 0x008000;
    points.lines[1].pointSize = 2;
    points.lines[1].active = false;
    fYield->addLines(std::move(points));
    fGauss->setDataHandler(&fLogic.yieldStatistics(), false);
    fYield->setDataHandler(&fLogic.yieldStatistics(), true);
    // The clicked signal is not emitted by setChecked, so only a click on the box gets here. The
    // line is shown only if the box is on and the average itself reports an active line.
    connect(fYield->averageCheckBox(), &QCheckBox::clicked, this, [this](bool aOn) {
        // the average line follows the series over the positions' range
        TResultGraphLine& line = fYield->logic().group(0).lines[1];
        line.active = aOn && fLogic.yieldAverage().averageLineActive();
        std::vector<std::pair<double, double>> pts(fLogic.yieldAverage().averageLine());
        fYield->logic().setLinePoints(0, 1, pts);
        fYield->redrawGraph();
    });

    // The order of the addPage calls gives the button numbers 0, 1 and 2 that showFieldsPage,
    // fitSelection and fitSelectionPoints click.
    fParts.push_back(std::make_unique<TMultiPageWidgetPart>(fields));
    fPages->addPage(
        *fParts.back(), "stress fields", [](QObject*) {}, true);
    fPages->addPage(
        *fGauss, "gauss",
        [this](QObject*) {
            fGauss->updateHandlerData();
            fGauss->setActiveLines(0);
        },
        true);
    fPages->addPage(
        *fYield, "yield points",
        [this](QObject*) {
            fYield->updateHandlerData();
            fYield->setActiveLines(0);
        },
        true);
    fPages->setGroupDesign(1);
    fPages->alignButtons();
    showFieldsPage();

    fLogic.redrawSide = [this](bool aLeft) { redrawSide(aLeft); };
    // These calls bring the controls to the logic's state and need everything built above.
    // optionChanged(0) is called by hand because the option box took its first index before its
    // signal was connected.
    fillFieldBoxes();
    optionChanged(0);
    applyState();
}

TResidualStressReferenceFitPage::~TResidualStressReferenceFitPage()
{
    // The logic belongs to the caller and may outlive the form, while the hook holds this form's
    // pointer. Left in place, it would call into a destroyed object.
    fLogic.redrawSide = nullptr;
}

QWidget* TResidualStressReferenceFitPage::buildFieldsPage()
{
    auto* page = new QWidget;
    auto* main = new QVBoxLayout(page);
    auto* selection = new QHBoxLayout;
    selection->addWidget(new QLabel("reference:"));
    fLeft = new QComboBox;
    fLeft->setMinimumWidth(150);
    // Only displays the reference's name: the left side is drawn from field 0, whatever this box
    // holds.
    fLeft->setEnabled(false);
    selection->addWidget(fLeft);
    selection->addSpacing(12);
    selection->addWidget(new QLabel("sample:"));
    fRight = new QComboBox;
    fRight->setMinimumWidth(150);
    selection->addWidget(fRight);
    selection->addSpacing(12);
    selection->addWidget(new QLabel("value:"));
    fValue = new QComboBox;
    fValue->setMinimumWidth(200);
    selection->addWidget(fValue);
    selection->addStretch(1);
    fEditMode = new QPushButton("edit mode");
    fResultView = new QPushButton("result view");
    fClose = new QPushButton("Close");
    selection->addWidget(fEditMode);
    selection->addWidget(fResultView);
    selection->addWidget(fClose);
    main->addLayout(selection);

    auto* plots = new QHBoxLayout;
    for (bool left : {true, false}) {
        auto* box = new QGroupBox(left ? "reference" : "sample");
        auto* l = new QVBoxLayout(box);
        auto* p = new QLabel;
        p->setMinimumSize(300, 220);
        p->setAlignment(Qt::AlignCenter);
        // Ignored keeps the pixmap's size out of the layout. Otherwise each picture drawn after a
        // resize could ask for more room and cause the next resize.
        p->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        p->installEventFilter(this);
        l->addWidget(p, 1);
        auto* frameRow = new QHBoxLayout;
        auto* frameLabel = new QLabel("frame:");
        auto* spin = new QSpinBox;
        spin->setRange(1, 1);
        auto* of = new QLabel("of 1");
        frameRow->addWidget(frameLabel);
        frameRow->addWidget(spin);
        frameRow->addWidget(of);
        frameRow->addStretch(1);
        l->addLayout(frameRow);
        plots->addWidget(box, 1);
        (left ? fLeftPlot : fRightPlot) = p;
        (left ? fLeftFrame : fRightFrame) = spin;
        (left ? fLeftOfLabel : fRightOfLabel) = of;
        (left ? fLeftFrameLabel : fRightFrameLabel) = frameLabel;
        // The frame number runs against the animation step. With five frames, value 1 is step 4
        // and value 5 is step 0.
        connect(spin, &QSpinBox::valueChanged, this,
                [this, left, spin](int aValue) { fLogic.setAnimationFrame(spin->maximum() - aValue, left); });
    }
    main->addLayout(plots, 1);

    fEditPanel = new QGroupBox("reference fit");
    fEditPanel->setObjectName("bottomPanelFit");
    auto* grid = new QGridLayout(fEditPanel);
    grid->addWidget(new QLabel("fit option:"), 0, 0);
    fOption = new QComboBox;
    for (const TReferenceFitOption& o : kReferenceFitPresets)
        fOption->addItem(o.text);
    fOption->addItem(kReferenceFitCustomText);
    grid->addWidget(fOption, 0, 1, 1, 2);
    fSelect = new QPushButton("fit selection");
    fPointSelect = new QPushButton("fit selection points");
    grid->addWidget(fSelect, 0, 4);
    grid->addWidget(fPointSelect, 0, 5);
    for (int i = 0; i < 6; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Three cells to a row, each two columns wide, below the option row: i = 4 (xz) lands in
        // row 2, column 2.
        const int row = 1 + i / 3, col = (i % 3) * 2;
        auto* cell = new QHBoxLayout;
        fBoxes[k] = new QCheckBox(QString("%1:").arg(kStressNames[i]));
        fStresses[k] = new QLineEdit;
        fStresses[k]->setReadOnly(true);
        fStresses[k]->setFixedWidth(70);
        fFactors[k] = new QLineEdit;
        fFactors[k]->setFixedWidth(60);
        cell->addWidget(fBoxes[k]);
        cell->addWidget(fStresses[k]);
        cell->addWidget(new QLabel("GPa"));
        cell->addSpacing(8);
        cell->addWidget(fFactors[k]);
        cell->addWidget(new QLabel("%"));
        cell->addStretch(1);
        grid->addLayout(cell, row, col, 1, 2);
        connect(fFactors[k], &QLineEdit::editingFinished, this, [this, i] {
            bool ok = false;
            // A decimal comma is accepted, so "12,5" is read as 12.5. Unreadable or empty text
            // leaves the stored factor unchanged, and the typed text stays until showFactors
            // writes the box again.
            const double v = fFactors[static_cast<std::size_t>(i)]->text().replace(',', '.').toDouble(&ok);
            if (ok)
                fLogic.settings().setFactor(i, v);
            // Passing the last fit value again applies the new factor to the stresses without
            // another fit.
            fLogic.setCheckedStressValues(fLogic.lastFitValue());
            showStresses();
        });
    }
    main->addWidget(fEditPanel);

    // Connected only after the option box is filled and the factor edits exist. The first item
    // added changes the index, and optionChanged would then write to edits that are still null.
    connect(fOption, &QComboBox::currentIndexChanged, this, [this](int i) { optionChanged(i); });
    connect(fRight, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The selection must be stored first, since sideField(false) reads it back from the logic.
        // The frame selector follows before the drawing because it sets the animation step that
        // plotState uses.
        fLogic.selectRightField(i);
        // the x and y stresses of the chosen field from the result unit
        fLogic.fieldSelectionChanged();
        showStresses();
        updateFrameSelector(false);
        redrawSide(false);
    });
    connect(fValue, &QComboBox::currentIndexChanged, this, [this] { redrawFields(); });
    connect(fSelect, &QPushButton::clicked, this, [this] { fitSelection(); });
    connect(fPointSelect, &QPushButton::clicked, this, [this] { fitSelectionPoints(); });
    connect(fEditMode, &QPushButton::clicked, this, [this] {
        fLogic.showEditMode();
        applyState();
    });
    connect(fResultView, &QPushButton::clicked, this, [this] {
        fLogic.showResultView();
        applyState();
    });
    return page;
}

void TResidualStressReferenceFitPage::applyState()
{
    const TFieldCompareState& s = fLogic.state();
    for (std::size_t i = 0; i < 6; ++i) {
        const QSignalBlocker block(fBoxes[i]);
        fBoxes[i]->setChecked(s.stressBoxes[i].checked);
        fBoxes[i]->setEnabled(s.stressBoxes[i].enabled);
        fBoxes[i]->setVisible(s.stressBoxes[i].visible);
        // Components below csZ take a default TCompareControl, z has its own state, and those
        // above csZ share one.
        const TCompareControl& edit = i == csZ ? s.zEdit : i > csZ ? s.shearEdits : TCompareControl{};
        fStresses[i]->setVisible(edit.visible);
        fFactors[i]->setVisible(edit.visible);
    }
    fEditMode->setVisible(s.editModeButtonVisible);
    fResultView->setVisible(s.resultViewButtonVisible);
    fClose->setVisible(s.closeButtonVisible);
    // Only the stress edits are enabled here; whether the factors can be edited is decided by the
    // option in showFactors.
    for (std::size_t i = csZ; i < 6; ++i)
        fStresses[i]->setEnabled(i == csZ ? s.zEdit.enabled : s.shearEdits.enabled);
    fEditPanel->setVisible(s.editPanelVisible);
    // The right side's frame controls depend on rightFrameVisible, so a change of state has to
    // update them too.
    for (bool left : {true, false})
        updateFrameSelector(left);
}

void TResidualStressReferenceFitPage::settingsChanged()
{
    const int option = fLogic.settings().getOption();
    {
        // The option is only displayed here. Without the block, optionChanged would pass it to
        // referenceFitChanged again.
        const QSignalBlocker block(fOption);
        fOption->setCurrentIndex(option);
    }
    showFactors();
}

void TResidualStressReferenceFitPage::optionChanged(int aIndex)
{
    fLogic.referenceFitChanged(aIndex);
    showFactors();
}

// Ends by recalculating the stresses, so that factors and stresses on show belong together.
void TResidualStressReferenceFitPage::showFactors()
{
    const bool editable = fLogic.settings().factorsEditable();
    for (std::size_t i = 0; i < 6; ++i) {
        fFactors[i]->setText(number(fLogic.settings().getFactors()[i]));
        fFactors[i]->setEnabled(editable);
    }
    fLogic.setCheckedStressValues(fLogic.lastFitValue());
    showStresses();
}

void TResidualStressReferenceFitPage::showStresses()
{
    for (std::size_t i = 0; i < 6; ++i)
        fStresses[i]->setText(number(fLogic.stressEdits()[i]));
}

void TResidualStressReferenceFitPage::fillFieldBoxes()
{
    // The blocks last to the end of the method, so refilling neither selects a field nor redraws;
    // the caller does the drawing.
    const QSignalBlocker blockLeft(fLeft);
    const QSignalBlocker blockRight(fRight);
    const QSignalBlocker blockValue(fValue);
    fLeft->clear();
    fRight->clear();
    for (int i = 0; i < fLogic.fieldCount(); ++i) {
        const TFitPageField& f = fLogic.fieldAt(i);
        const QString name = QString::fromStdString(f.name);
        if (f.reference)
            fLeft->addItem(name);
        // The reference is listed here as well, so an index in this box equals the field's index
        // in the logic. selectRightField relies on that.
        fRight->addItem(name);
    }
    fRight->setCurrentIndex(fLogic.rightFieldIndex());
    // Read before clear(), which resets the index to -1. The names come from the reference if
    // there is one, else from the sample; if there are none, the index becomes -1 and nothing is
    // selected.
    const int keep = fValue->currentIndex();
    fValue->clear();
    if (const IQVField* f = sideField(true) ? sideField(true) : sideField(false))
        for (const std::string& n : f->getComponentNames())
            fValue->addItem(QString::fromStdString(n));
    // the von Mises stress unless another value was chosen
    fValue->setCurrentIndex(
        keep >= 0 && keep < fValue->count() ? keep : std::min(kVonMisesComponent - 1, fValue->count() - 1));
    for (bool left : {true, false})
        updateFrameSelector(left);
}

void TResidualStressReferenceFitPage::updateFrameSelector(bool aLeft)
{
    // steps 0 ... L of an animated field are the values L + 1 ... 1
    const IQVField* f = sideField(aLeft);
    // A missing field or a negative length counts as a single frame, which hides the controls
    // further down.
    const int steps = f ? std::max(0, f->getCalculatedAniLength()) + 1 : 1;
    QSpinBox* spin = frameEdit(aLeft);
    {
        const QSignalBlocker block(spin);
        // A frame beyond the new range falls back to 1, which is the last step. Coming from frame
        // 7 to a field with five frames, the value becomes 1 and the step 4.
        const int value = spin->value() > steps ? 1 : spin->value();
        spin->setRange(1, steps);
        spin->setValue(value);
    }
    // With the signal blocked, setAnimationFrame does not run, so the step is set on the panel
    // directly.
    fLogic.panel(aLeft).setAnimationStep(spin->maximum() - spin->value());
    (aLeft ? fLeftOfLabel : fRightOfLabel)->setText(QString("of %1").arg(steps));
    const bool shown = steps > 1 && (aLeft || fLogic.state().rightFrameVisible);
    (aLeft ? fLeftFrameLabel : fRightFrameLabel)->setVisible(shown);
    spin->setVisible(shown);
    (aLeft ? fLeftOfLabel : fRightOfLabel)->setVisible(shown);
}

// The left side has a field only if field 0 is marked as the reference; a right index out of range
// gives null. The pointer is borrowed from the logic's field list.
const IQVField* TResidualStressReferenceFitPage::sideField(bool aLeft) const
{
    if (aLeft) {
        if (fLogic.fieldCount() > 0 && fLogic.fieldAt(0).reference)
            return fLogic.fieldAt(0).field.get();
        return nullptr;
    }
    const int i = fLogic.rightFieldIndex();
    return i >= 0 && i < fLogic.fieldCount() ? fLogic.fieldAt(i).field.get() : nullptr;
}

TFieldPlotState TResidualStressReferenceFitPage::plotState(bool aLeft) const
{
    const IQVField* f = sideField(aLeft);
    if (!f)
        return {};
    // the colour scale needs the field's extremes (found once per field)
    const int index = aLeft ? 0 : fLogic.rightFieldIndex();
    // The reference's extremes are needed for the sample too, because its picture uses the
    // reference's colour scale.
    fLogic.fieldAt(index).field->FindMinMaxForRangeArray();
    if (index != 0 && fLogic.fieldCount() > 0 && fLogic.fieldAt(0).reference)
        fLogic.fieldAt(0).field->FindMinMaxForRangeArray();
    TFieldPlotState s;
    s.field = f;
    const TPlaneChoice choice = choosePlane(*f);
    s.plane = choice.selected;
    // The plane count for the chosen direction; half of it is the middle index, so five planes
    // give plane 2.
    const int planes = s.plane == TPlaneKind::xz   ? f->getXZPlaneCount()
                       : s.plane == TPlaneKind::xy ? f->getXYPlaneCount()
                                                   : f->getYZPlaneCount();
    // the plane through the contact centre
    s.planePosition = std::max(0, planes / 2);
    // Components count from 1 and the box from 0. With nothing chosen, -1 + 1 is raised to
    // component 1.
    s.component = std::max(1, fValue->currentIndex() + 1);
    // The cap keeps a step left from a longer animation within this field's length.
    s.step = std::min(fLogic.panel(aLeft).getAnimationStep(), std::max(0, f->getCalculatedAniLength()));
    s.globalScaling = true;
    // both sides in the reference's colour scale
    if (const IQVField* ref = sideField(true)) {
        s.externalColorField = ref;
        s.useExternalColorField = true;
    }
    // The project name is optional: the function may be unset or return an empty name.
    if (fProjectFile)
        if (const std::string file = fProjectFile(); !file.empty())
            s.projectIniFileName = file;
    return s;
}

QImage TResidualStressReferenceFitPage::picture(bool aLeft) const
{
    if (!sideField(aLeft))
        return {};
    const QLabel* p = plot(aLeft);
    // Each dimension is raised to its minimum on its own, so a label of 200 by 400 gives a picture
    // of 300 by 400. This also covers a label that has not been laid out yet.
    return renderFieldPlot(plotState(aLeft), p->size().expandedTo(QSize(300, 220)));
}

void TResidualStressReferenceFitPage::redrawSide(bool aLeft)
{
    QLabel* p = plot(aLeft);
    if (!sideField(aLeft)) {
        // A QLabel shows either text or a pixmap, so the next picture replaces this text again.
        p->setPixmap({});
        p->setText("no field");
        return;
    }
    p->setPixmap(QPixmap::fromImage(picture(aLeft)));
}

void TResidualStressReferenceFitPage::redrawFields()
{
    redrawSide(false);
    redrawSide(true);
}

void TResidualStressReferenceFitPage::fillResultPages()
{
    TResultDataHandler& h = fLogic.yieldStatistics();
    std::vector<std::pair<double, double>> gauss;
    for (const TGaussPoint& g : h.gaussCurve())
        gauss.emplace_back(g.x, g.density);
    fGauss->logic().setLinePoints(0, 0, gauss);
    std::vector<std::pair<double, double>> points;
    // Strengths are scaled by 1000 for the GPa axis: a stored 0.002 is drawn as 2. The Gauss
    // curve's x values are taken over unscaled.
    for (const TYieldPoint& p : fLogic.yieldPoints())
        points.emplace_back(p.position, p.yieldStrength * 1000);
    fYield->logic().setLinePoints(0, 0, points);
    // The average line was made for the earlier points, so it is switched off together with its
    // box until the user asks for it again.
    fYield->logic().group(0).lines[1].active = false;
    {
        const QSignalBlocker block(fYield->averageCheckBox());
        fYield->averageCheckBox()->setChecked(false);
    }
    fYield->setPointNames(fLogic.pointNames());
    fGauss->updateHandlerData();
    fYield->updateHandlerData();
    fGauss->setActiveLines(0);
    fYield->setActiveLines(0);
}

// The boxes come first because they settle the value and animation step that the pictures use.
// Their signals are blocked meanwhile, so both sides are redrawn here at the end.
void TResidualStressReferenceFitPage::fieldsChanged()
{
    fillFieldBoxes();
    fLogic.setCheckedStressValues(fLogic.lastFitValue());
    showStresses();
    fillResultPages();
    redrawFields();
}

// Not modal: the page button shows the graph in the form.
void TResidualStressReferenceFitPage::fitSelection()
{
    fPages->button(1)->click();
}

void TResidualStressReferenceFitPage::fitSelectionPoints()
{
    fPages->button(2)->click();
}

void TResidualStressReferenceFitPage::showFieldsPage()
{
    fPages->button(0)->click();
}

bool TResidualStressReferenceFitPage::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // The picture is rendered again at the label's new size rather than stretched. The event is
    // passed on, so the label still handles its own resize.
    if (aEvent->type() == QEvent::Resize && (aWatched == fLeftPlot || aWatched == fRightPlot))
        redrawSide(aWatched == fLeftPlot);
    return QWidget::eventFilter(aWatched, aEvent);
}

} // namespace lamivex
