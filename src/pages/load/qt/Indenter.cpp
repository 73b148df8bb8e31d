/*
 * Builds the load-definition page as one Qt widget and carries values between its controls and the
 * shared form state. The constructor makes just the message line and two rows for select boxes;
 * the rest follows on the first show through ensureGUI and setDesignControl. createPage has to run
 * before that, because createGUI dereferences fPage. An edit reaches controlChanged, which reads
 * the controls into state() and calls showValues, while fShowing and fInCreate keep the code's own
 * changes out of that path. The select methods first call resetLoadPageView and then adapt the
 * page to their load method.
 */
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

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lamivex {

using namespace indenterform;

namespace {

constexpr int kSelectBoxWidth = 295;
// This width and kReducedWidth change together: on a screen above 96 dpi createGUI takes 8 pixels
// here and adds them there, so 73 + 210 and 65 + 218 both give 283.
constexpr int kNEffWidth = 73;
constexpr int kReducedWidth = 210;

// Swallows the second press of a double click, so it gives no second click.
class TNoDoubleClick : public QObject {
public:
    explicit TNoDoubleClick(QObject* aParent) : QObject(aParent) {}
    bool eventFilter(QObject*, QEvent* aEvent) override
    {
        // Qt delivers the second press as MouseButtonDblClick, which a button would otherwise
        // treat as a normal press. Filtering it out means the button never goes down, so the
        // release after it emits no clicked signal. Other events pass through untouched.
        return aEvent->type() == QEvent::MouseButtonDblClick;
    }
};

} // namespace

// Leaves most members unset: the graph, the edits and the panels come with createGUI. Methods that
// can run earlier therefore test their widget pointers before use.
TIndenter::TIndenter(std::shared_ptr<IDesignControl> aDesign, TLoadPageEnvironment aEnvironment,
                     QWidget* aParent)
    : QWidget(aParent), fDesign(std::move(aDesign)), fEnvironment(aEnvironment)
{
    setObjectName("TIndenter");
    resize(1000, 588);
    // Each command's dialog lives for that command only.
    fFileDialogFactory = [](bool aSave) -> std::shared_ptr<INativeFileDialog> {
        return TFileDialogQt::create(nullptr, aSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    };
    // Qt fills a child widget's background from its palette only with this flag set. Without it
    // the white chosen below would show only while the page is a window of its own.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 6);
    page->setSpacing(4);
    fMessageLabel = new QLabel(this);
    QFont head = fMessageLabel->font();
    head.setBold(true);
    head.setPixelSize(16);
    fMessageLabel->setFont(head);
    fMessageLabel->setWordWrap(true);
    page->addWidget(fMessageLabel);

    // The select boxes come into these rows when the controls ask for them.
    fSelectRow = new QHBoxLayout;
    fSelectRow->addWidget(label(this, "choose load definition method:"));
    page->addLayout(fSelectRow);
    fKindRow = new QHBoxLayout;
    fIndKindLabel = label(this, "kind of indenter:");
    fKindRow->addWidget(fIndKindLabel);
    page->addLayout(fKindRow);
}

TIndenter::~TIndenter() = default;

// Must be called before the page is first shown, since createGUI passes *fPage to the curve
// evaluation view. The logic receives this object as its TLoadPageFormValues base, so its calls to
// the virtual setters arrive in the overrides further down.
void TIndenter::createPage()
{
    fSignalImageIdx = 0;
    // The logic and its select-box controls, over this form.
    fPage = std::make_shared<TLoadPage>(static_cast<TLoadPageFormValues&>(*this), fEnvironment,
                                        createModuleLogic());
}

// Appends the box at the end of the kind row. Boxes made before createGUI thus stand left of the
// stretch and the light signal that it adds to the same row.
QComboBox* TIndenter::kindBox(const char* aName, bool aVisible)
{
    auto* box = new QComboBox(this);
    box->setObjectName(aName);
    box->setFixedWidth(kSelectBoxWidth);
    box->setVisible(aVisible);
    // Each box sits in the kind row; only the box of the actual method shows.
    fKindRow->insertWidget(fKindRow->count(), box);
    // activated fires on a user's choice only, not when code sets the index, so this connection
    // needs no fShowing test.
    connect(box, &QComboBox::activated, this, [this, box] { indKindComboBoxChange(box); });
    return box;
}

// The box is made once and kept, while each call returns a new wrapper around it. The stretch
// belongs in the same branch: a second one would join the row on a repeated call.
TComboBoxForSelectControlPtr TIndenter::createComboBoxForSelectMethodControl()
{
    if (!fSelectLoadComboBox) {
        fSelectLoadComboBox = new QComboBox(this);
        fSelectLoadComboBox->setObjectName("SelectLoadComboBox");
        fSelectLoadComboBox->setFixedWidth(kSelectBoxWidth);
        fSelectRow->addWidget(fSelectLoadComboBox);
        fSelectRow->addStretch(1);
        connect(fSelectLoadComboBox, &QComboBox::activated, this,
                [this] { controlChanged(TControl::selectLoad); });
    }
    return std::make_unique<TQVComboBoxForSelectControl>(fSelectLoadComboBox);
}

TComboBoxForSelectControlPtr TIndenter::createComboBoxForDefineIndenterControl()
{
    // The one kind box created visible. The others start hidden, and applyMethodView has
    // showKindBoxes choose between them once the page is built.
    if (!fIndKindComboBox)
        fIndKindComboBox = kindBox("IndKindComboBox", true);
    return std::make_unique<TQVComboBoxForSelectControl>(fIndKindComboBox);
}

TComboBoxForSelectControlPtr TIndenter::createComboBoxForImpactControl()
{
    if (!fImpactKindComboBox)
        fImpactKindComboBox = kindBox("ImpactKindComboBox", false);
    return std::make_unique<TQVComboBoxForSelectControl>(fImpactKindComboBox);
}

TComboBoxForSelectControlPtr TIndenter::createComboBoxForDefineSpeedControl()
{
    if (!fDefineSpeedKindComboBox)
        fDefineSpeedKindComboBox = kindBox("DefineSpeedKindComboBox", false);
    return std::make_unique<TQVComboBoxForSelectControl>(fDefineSpeedKindComboBox);
}

TComboBoxForSelectControlPtr TIndenter::createComboBoxForFitCurveControl()
{
    if (!fFitLDCKindComboBox)
        fFitLDCKindComboBox = kindBox("FitLDCKindComboBox", false);
    return std::make_unique<TQVComboBoxForSelectControl>(fFitLDCKindComboBox);
}

// This build has no calculated fit curve: the box does not exist and the
// control answers for a missing box.
TComboBoxForSelectControlPtr TIndenter::createComboBoxForCalcFitCurveControl()
{
    // The switch decides at run time. When it is set the caller gets a null pointer and nothing
    // joins the kind row; otherwise the box is made on demand like its siblings.
    if (fEnvironment.switches.noCalcFitCurve)
        return nullptr;
    if (!fCalcFitLDCKindComboBox)
        fCalcFitLDCKindComboBox = kindBox("CalcFitLDCKindComboBox", false);
    return std::make_unique<TQVComboBoxForSelectControl>(fCalcFitLDCKindComboBox);
}

TComboBoxForSelectControlPtr TIndenter::createComboBoxForRoughnessControl()
{
    if (!fRoughKindComboBox)
        fRoughKindComboBox = kindBox("RoughKindComboBox", false);
    return std::make_unique<TQVComboBoxForSelectControl>(fRoughKindComboBox);
}

// Must run once only, as a second run would add every panel again; ensureGUI sees to that by
// testing fInputPanel. It relies on the constructor having installed a QVBoxLayout, because
// layout() is cast without a check.
void TIndenter::createGUI()
{
    // Mutes controlChanged, resizePanel and the half space check box while the widgets are being
    // made and given start values. A handler running now could meet pointers that are still null.
    fInCreate = true;
    auto* page = static_cast<QVBoxLayout*>(layout());
    fKindRow->addStretch(1);
    fSignal = new QLabel(this);
    fSignal->setObjectName("lightSignal");
    fSignal->setFixedSize(14, 14);
    fKindRow->addWidget(fSignal);
    // Index 0 hides the signal, so no light shows until somebody sets one.
    setLightSignal(0);

    // Float edits first, as the page's table lists them.
    auto* body = new QHBoxLayout;
    page->addLayout(body, 1);
    fGraphArea = new QFrame(this);
    fGraphArea->setObjectName("curveGraph");
    fGraphArea->setFrameShape(QFrame::StyledPanel);
    fGraphArea->setMinimumSize(300, 120);
    new QVBoxLayout(fGraphArea);
    fGraphArea->layout()->setContentsMargins(0, 0, 0, 0);
    fInputGraph = std::make_unique<TQCPLineGraph>();
    fInputGraph->alignToFullParentSpace(fGraphArea, nullptr);
    // A given complex stress distribution shows its two surface stress
    // graphs in the graph area instead.
    fComplexStressForm = new TComplexStressForm(fGraphArea);
    fGraphArea->layout()->addWidget(fComplexStressForm);
    fComplexStressForm->hide();
    // The lambda collects its inputs when it is called, not here, so the stress form gets the
    // values of that moment. The lateral load, the tilting load and its angle come from
    // getFormLoads, which returns a default TFormLoads unless the complex stress method is active.
    fComplexStressForm->setInputSource([this] {
        TComplexStressForm::TInputs in;
        const TFormLoads loads = getFormLoads();
        in.load = std::make_unique<TStressDistribution>(getC0Value(), getC2Value(), getC4Value(),
                                                        getC6Value(), getContactRadiusInMicrometer());
        in.forces = std::make_unique<TForceSetting>(readForceInNewton(*this), loads.tx, 0, 0,
                                                    loads.tiltingMoment, loads.tiltingAngleInDegree);
        return in;
    });
    fRoughnessImage = new QLabel(fGraphArea);
    fRoughnessImage->setObjectName("roughnessImage");
    fRoughnessImage->setAlignment(Qt::AlignCenter);
    fGraphArea->layout()->addWidget(fRoughnessImage);
    fRoughnessImage->hide();
    // The inclined contact's point: "x=" and the point in µm.
    fContactPointRow = new QWidget(fGraphArea);
    auto* pointRow = new QHBoxLayout(fContactPointRow);
    pointRow->setContentsMargins(4, 0, 4, 0);
    pointRow->addWidget(label(fContactPointRow, "found contact point at:"));
    fContactPointLabel = new QLabel("x=", fContactPointRow);
    fContactPointLabel->setObjectName("contactPointLabel");
    pointRow->addWidget(fContactPointLabel);
    pointRow->addStretch(1);
    fGraphArea->layout()->addWidget(fContactPointRow);
    fContactPointRow->hide();
    // The contact picture fills its place in the graph area and is drawn
    // anew when that changes; its own size never drives the layout.
    fRoughnessImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // With the Ignored policy the pixmap's size no longer counts for the layout, and this minimum
    // lets the label shrink almost to nothing. Otherwise a drawn picture could stop the area from
    // becoming smaller again.
    fRoughnessImage->setMinimumSize(1, 1);
    static_cast<QVBoxLayout*>(fGraphArea->layout())->setStretchFactor(fRoughnessImage, 1);
    fContactPointRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    new TResizeWatcher(fRoughnessImage, [this] {
        if (fRoughnessImage->isVisible() && !fShowing)
            drawRoughnessContact();
    });
    body->addWidget(fGraphArea, 1);
    // At this point only the upper rows and the graph area are built. The shape panel and the
    // input panels follow below, so a hook must not touch them.
    if (withAfterGraphHook())
        afterGraphCreated();

    fDsPanel = new QGroupBox("shape", this);
    auto* ds = new QGridLayout(fDsPanel);
    fH0Edit = createFloatEdit(fDsPanel, 0, 0, 73, 0.0);
    fH0UnitLabel = label(fDsPanel, "µm");
    ds->addWidget(label(fDsPanel, "h0:"), 0, 0);
    ds->addWidget(lineEditOf(fH0Edit.get()), 0, 1);
    ds->addWidget(fH0UnitLabel, 0, 2);
    // The inputs of the indenter kind: R (sphere, cone, flat punch) and
    // the cone's angle.
    fREdit = createMeterEdit(fDsPanel, 0, 0, 90);
    fRLabel = label(fDsPanel, "R:");
    ds->addWidget(fRLabel, 1, 0);
    ds->addWidget(unitEditPanel(*fREdit), 1, 1, 1, 2);
    fAlphaEdit = createFloatEdit(fDsPanel, 0, 0, 73, 45.0);
    fAlphaLabel = label(fDsPanel, "alpha:");
    fAlphaUnitLabel = label(fDsPanel, "°");
    ds->addWidget(fAlphaLabel, 2, 0);
    ds->addWidget(lineEditOf(fAlphaEdit.get()), 2, 1);
    ds->addWidget(fAlphaUnitLabel, 2, 2);
    // The profile coefficients d0..d6 (sphere: its series, read-only) and,
    // for the paraboloid, their track bars with the upper and lower limits.
    fDEditPanel = new QWidget(fDsPanel);
    fDEditPanel->setObjectName("DEditPanel");
    auto* dGrid = new QGridLayout(fDEditPanel);
    dGrid->setContentsMargins(0, 0, 0, 0);
    static const char* const kDNames[4] = {"d0:", "d2:", "d4:", "d6:"};
    for (int i = 0; i < 4; ++i) {
        fDEdits[static_cast<std::size_t>(i)] = new QLineEdit(fDEditPanel);
        // The index stands for an even power: i = 0, 1, 2, 3 gives D0Edit, D2Edit, D4Edit and
        // D6Edit. The track bars below use the same numbering, with h0 added as index 4.
        fDEdits[static_cast<std::size_t>(i)]->setObjectName(QString("D%1Edit").arg(2 * i));
        fDEdits[static_cast<std::size_t>(i)]->setReadOnly(true);
        dGrid->addWidget(label(fDEditPanel, kDNames[i]), i, 0);
        dGrid->addWidget(fDEdits[static_cast<std::size_t>(i)], i, 1);
        connect(fDEdits[static_cast<std::size_t>(i)], &QLineEdit::editingFinished, this,
                [this, i] { dEditChanged(i); });
    }
    ds->addWidget(fDEditPanel, 3, 0, 1, 3);
    fTrackBarPanel = new QWidget(fDsPanel);
    fTrackBarPanel->setObjectName("TrackBarPanel");
    auto* tGrid = new QGridLayout(fTrackBarPanel);
    tGrid->setContentsMargins(0, 0, 0, 0);
    static const char* const kTrackNames[5] = {"d0", "d2", "d4", "d6", "h0"};
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* slider = new QSlider(Qt::Horizontal, fTrackBarPanel);
        slider->setObjectName(i < 4 ? QString("D%1TrackBar").arg(2 * i) : QString("H0TrackBar"));
        slider->setRange(0, i < 4 ? 101 : 100);
        fTrackBars[k] = slider;
        fTrackUpEdits[k] = new QLineEdit(fTrackBarPanel);
        fTrackDownEdits[k] = new QLineEdit(fTrackBarPanel);
        for (QLineEdit* e : {fTrackUpEdits[k], fTrackDownEdits[k]})
            e->setMaximumWidth(70);
        tGrid->addWidget(label(fTrackBarPanel, kTrackNames[i]), i, 0);
        tGrid->addWidget(fTrackUpEdits[k], i, 1);
        tGrid->addWidget(slider, i, 2);
        tGrid->addWidget(fTrackDownEdits[k], i, 3);
        // Unlike activated, valueChanged also fires when code moves the slider. The fShowing test
        // keeps such moves from being taken for a user's drag.
        connect(slider, &QSlider::valueChanged, this, [this, i] {
            if (!fShowing)
                trackBarChanged(i);
        });
    }
    // Automatic h0 (checked after creation) hides the h0 track bar.
    fH0AutoCheckBox = new QCheckBox("autofit h0", fTrackBarPanel);
    fH0AutoCheckBox->setObjectName("H0AutoCheckBox");
    fH0AutoCheckBox->setChecked(true);
    tGrid->addWidget(fH0AutoCheckBox, 5, 0, 1, 4);
    // Connected after setChecked(true), so that first tick does not reach the handler. The direct
    // call on the next line applies the checked state instead, once all five track bars exist.
    connect(fH0AutoCheckBox, &QCheckBox::toggled, this, [this] { h0AutoCheckBoxClick(); });
    h0AutoCheckBoxClick();
    ds->addWidget(fTrackBarPanel, 4, 0, 1, 3);
    fStartFitButton = new QPushButton("start fit", fDsPanel);
    ds->addWidget(fStartFitButton, 5, 0, 1, 3);
    fShapeButton = new QPushButton("show indenter-shape", fDsPanel);
    connect(fShapeButton, &QPushButton::clicked, this, [this] { drawIndenterShape(); });
    ds->addWidget(fShapeButton, 6, 0, 1, 3);
    // The inputs only some kinds have, in the cone angle's row (no kind
    // shows both), and the kind's picture.
    fKindInputs = new TIndenterKindInputs(fDsPanel);
    fKindInputs->setEdited([this] { controlChanged(TControl::input); });
    ds->addWidget(fKindInputs, 2, 0, 1, 3);
    ds->addWidget(fKindInputs->picture(), 0, 3, 3, 1, Qt::AlignRight | Qt::AlignTop);
    // The empty row 7 takes the spare height, which keeps rows 0 to 6 together at the top of the
    // panel.
    ds->setRowStretch(7, 1);
    body->addWidget(fDsPanel);
    fPlaceForDs = 392;

    fInputPanel = new QWidget(this);
    fInputPanel->setObjectName("InputPanel");
    auto* inputs = new QGridLayout(fInputPanel);
    inputs->setContentsMargins(0, 0, 0, 0);
    page->addWidget(fInputPanel);

    // The indenter: its material line and the effective half space.
    fIndEffPanel = new QGroupBox("indenter", fInputPanel);
    auto* ind = new QGridLayout(fIndEffPanel);
    // The indenter material line: ν, E with its unit and the database box.
    fMaterialInput = new TIndenterMaterialInput(fIndEffPanel);
    // The group box names it already.
    fMaterialInput->setCaption("");
    // Editing the material takes the same path as the other inputs: readInputs stores it, then
    // showValues refreshes the page. Picking a material from the database goes to the page logic
    // instead.
    fMaterialInput->setValuesEdited([this] { controlChanged(TControl::input); });
    fMaterialInput->setNewMaterialSelected([this] {
        if (fPage)
            fPage->newMaterialSelected();
    });
    ind->addWidget(fMaterialInput, 0, 0, 1, 6);
    fHomogenCheckBox = new QCheckBox(text(getHomogenCheckBoxCaption()), fIndEffPanel);
    // One row across the box: a module's longer caption keeps its whole
    // width when the page is narrower than it would like.
    auto* homogenRow = new QHBoxLayout;
    homogenRow->addWidget(fHomogenCheckBox, 1);
    ind->addLayout(homogenRow, 1, 0, 1, 6);
    fReducedComboBox = new QComboBox(fIndEffPanel);
    // The order of the items matters, because readInputs stores the bare index in reducedIndex: 0
    // stands for E and 1 for Er.
    fReducedComboBox->addItems({"E  - effective Young's modulus", "Er - reduced Young's modulus"});
    fReducedComboBox->setFixedWidth(kReducedWidth);
    fReducedComboBox->setToolTip(
        "you can enter either a value for\neffective Young's modulus (E) or \nreduced Youngs' modulus (Er)");
    fNEffFloatEdit = createFloatEdit(fIndEffPanel, 104, 3, kNEffWidth, 0.208);
    // Keeps ν above zero and at most 0.5, the upper limit of Poisson's ratio for an isotropic
    // elastic material.
    fNEffFloatEdit->setMinMaxValues(1e-5, 0.5);
    lineEditOf(fNEffFloatEdit.get())->setFixedWidth(kNEffWidth);
    fEeffEdit = createStressEdit(fIndEffPanel, 232, 3, 113);
    fErEffEdit = createStressEdit(fIndEffPanel, 232, 3, 113);
    // E and Er show a value of 15 significant digits whole.
    for (TUnitEditStress* e : {fEeffEdit.get(), fErEffEdit.get()}) {
        QLineEdit* edit = lineEditOf(e);
        // The sample text is the longest case to fit: a sign, a leading zero, the point and 15
        // digits, 18 characters in all. Measuring it with the edit itself follows the actual font.
        edit->setMinimumWidth(lineEditWidthFor(edit, QStringLiteral("-0.123456789012345")));
        QFrame* panel = unitEditPanel(*e);
        // The panel had its size before the edit inside it grew, so its minimum is raised to what
        // its layout now needs. std::max keeps a larger minimum that was already set.
        panel->setMinimumWidth(std::max(panel->minimumWidth(), panel->layout()->minimumSize().width()));
    }
    fKineticEnergyEdit = createEnergyEdit(fIndEffPanel, 846, 36, 105);
    // Stays hidden until applyMethodView finds an impact method whose view asks for the kinetic
    // energy.
    fKineticEnergyEdit->setVisibility(false);
    // The half space's ν stands beside its check box, so that E or Er
    // keeps the width of its value beside the choice of the two.
    homogenRow->addWidget(label(fIndEffPanel, "ν:"));
    homogenRow->addWidget(lineEditOf(fNEffFloatEdit.get()));
    auto* homogen = new QHBoxLayout;
    homogen->addWidget(fReducedComboBox);
    homogen->addWidget(unitEditPanel(*fEeffEdit), 1);
    homogen->addWidget(unitEditPanel(*fErEffEdit), 1);
    ind->addLayout(homogen, 2, 0, 1, 6);
    inputs->addWidget(fIndEffPanel, 0, 0);

    // Force and contact values.
    fFAPanel = new QGroupBox("force and contact", fInputPanel);
    auto* fa = new QGridLayout(fFAPanel);
    fForceEdit = createLoadEdit(fFAPanel, 48, 5, 129);
    fAAHComboBox = new QComboBox(fFAPanel);
    // The order is fixed here as well: readInputs saves the index as aahIndex, with 0 for a, 1 for
    // A and 2 for H. The three edits for them share one row below the box.
    fAAHComboBox->addItems({"a    -  contact radius", "A    -  contact area", "H    -  hardness"});
    fAAHComboBox->setToolTip(
        "you can enter either a value for\ncontact radius (a)\ncontact area (A) or\nhardness (H)");
    fAEdit = createMeterEdit(fFAPanel, 232, 5, 137);
    fHardnessEdit = createStressEdit(fFAPanel, 232, 5, 137);
    fAreaEdit = createAreaEdit(fFAPanel, 232, 5, 137);
    fForceLabel = label(fFAPanel, "F:");
    fa->addWidget(fForceLabel, 0, 0);
    fa->addWidget(unitEditPanel(*fForceEdit), 0, 1);
    fa->addWidget(fAAHComboBox, 1, 0, 1, 2);
    auto* aah = new QHBoxLayout;
    aah->addWidget(unitEditPanel(*fAEdit));
    aah->addWidget(unitEditPanel(*fAreaEdit));
    aah->addWidget(unitEditPanel(*fHardnessEdit));
    // Visibility depends on the load method: resetLoadPageView shows this box, and
    // selectDefineLoad and selectFitCurve hide it again afterwards.
    fFixedCheckBox = new QCheckBox("fixed", fFAPanel);
    fFixedCheckBox->setObjectName("AFixedCheckBox");
    aah->addWidget(fFixedCheckBox);
    fa->addLayout(aah, 2, 0, 1, 2);
    // The complex stress input's lateral load Tx, tilting load Mt and its
    // angle; shown with "define complex stress" only.
    fTxEdit = createLoadEdit(fFAPanel, 0, 0, 129);
    fTiltingEdit = createLoadEdit(fFAPanel, 0, 0, 129);
    fTiltingAngleEdit = createFloatEdit(fFAPanel, 0, 0, 57, 0.0);
    // The edits are created with fFAPanel as parent, but adding them to this row's layout moves
    // them into the row. Showing or hiding the row is therefore enough to switch all of them and
    // their labels.
    fComplexLoadRow = new QWidget(fFAPanel);
    auto* complexRow = new QHBoxLayout(fComplexLoadRow);
    complexRow->setContentsMargins(0, 0, 0, 0);
    QLabel* txLabel = label(fComplexLoadRow, "Tx:");
    txLabel->setToolTip("lateral load");
    complexRow->addWidget(txLabel);
    complexRow->addWidget(unitEditPanel(*fTxEdit));
    QLabel* mtLabel = label(fComplexLoadRow, "Mt:");
    mtLabel->setToolTip("tiltiing load and angle");
    complexRow->addWidget(mtLabel);
    complexRow->addWidget(unitEditPanel(*fTiltingEdit));
    complexRow->addWidget(lineEditOf(fTiltingAngleEdit.get()));
    complexRow->addWidget(label(fComplexLoadRow, "\u00B0"));
    complexRow->addStretch(1);
    fa->addWidget(fComplexLoadRow, 4, 0, 1, 2);
    fComplexLoadRow->hide();
    fFrictionCheckBox = new QCheckBox("use friction", fFAPanel);
    fFrictionButton = new QPushButton("set friction", fFAPanel);
    fa->addWidget(fFrictionCheckBox, 3, 0);
    fa->addWidget(fFrictionButton, 3, 1);
    fSigmaZZButton = new QPushButton("draw stress zz", fFAPanel);
    fSigmaZZButton->setObjectName("SigmaZZButton");
    connect(fSigmaZZButton, &QPushButton::clicked, this, [this] { clickSigmaZZButton(); });
    fa->addWidget(fSigmaZZButton, 5, 0, 1, 2);
    fMatroschkaCheckBox = new QCheckBox("matroschka curve", fFAPanel);
    fMatroschkaCheckBox->setObjectName("CheckBox1");
    // Shown in the Brevan edition only, which this is not.
    fMatroschkaCheckBox->hide();
    fa->addWidget(fMatroschkaCheckBox, 6, 0, 1, 2);
    fa->addWidget(buildLoadDotRealIndenterBox(fFAPanel), 7, 0, 1, 2);
    // hideFrictionControls may have been called before these widgets existed and could then only
    // set its flag. The flag is applied here, now that there is something to hide.
    if (fFrictionKeptHidden)
        setFrictionControlsVisible(false);
    inputs->addWidget(fFAPanel, 0, 1);

    // The contact pressure coefficients.
    fCsPanel = new QGroupBox("contact pressure", fInputPanel);
    auto* cs = new QGridLayout(fCsPanel);
    const char* names[4] = {"c0:", "c2:", "c4:", "c6:"};
    // Starts with c0 = 1 and the higher coefficients at zero, so only the first term of the
    // pressure distribution counts until the user enters more.
    const double starts[4] = {1, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        fCEdits[i] = createFloatEdit(fCsPanel, 0, 0, 57, starts[i]);
        lineEditOf(fCEdits[i].get())->setFixedWidth(57);
        // Lays the four pairs out as a 2 by 2 block, each with a label column and an edit column.
        // For i = 3 the row is 3 / 2 = 1 and the label column (3 % 2) * 2 = 2, so c6 has its edit
        // in column 3.
        cs->addWidget(label(fCsPanel, names[i]), i / 2, (i % 2) * 2);
        cs->addWidget(lineEditOf(fCEdits[i].get()), i / 2, (i % 2) * 2 + 1);
    }
    fRigidIndCheckBox = new QCheckBox("rigid indenter", fCsPanel);
    fTakeCiButton = new QPushButton("OK", fCsPanel);
    // The button is the filter's parent and so deletes it; no other pointer to it is kept.
    fTakeCiButton->installEventFilter(new TNoDoubleClick(fTakeCiButton));
    connect(fTakeCiButton, &QPushButton::clicked, this, [this] { clickOKButton(fTakeCiButton); });
    // "refine a" is hidden in this edition.
    fRefineAButton = new QPushButton("refine a", fCsPanel);
    fRefineAButton->hide();
    fShowContactButton = new QPushButton("show contact conditions", fCsPanel);
    connect(fShowContactButton, &QPushButton::clicked, this, [this] { showContactConditions(); });
    cs->addWidget(fRigidIndCheckBox, 2, 0, 1, 2);
    cs->addWidget(fTakeCiButton, 2, 2, 1, 2);
    cs->addWidget(fShowContactButton, 3, 0, 1, 4);
    inputs->addWidget(fCsPanel, 0, 2);
    // The same late application as for the friction controls: hideContactConditionInputs may have
    // run before the panel was there.
    if (fCsPanelKeptHidden)
        fCsPanel->hide();

    // The measured curve and its fit.
    fLoadGraphPanel = new QGroupBox("load-depth curve", fInputPanel);
    auto* lg = new QHBoxLayout(fLoadGraphPanel);
    // The order of the captions is used below, where fCurveButtons[0], [1] and [2] are connected
    // as load, clear and save. A new button belongs at the end, or those indexes must change too.
    for (const char* caption : {"load curve", "clear curve", "save curve", "edit curve"}) {
        auto* button = new QPushButton(caption, fLoadGraphPanel);
        fCurveButtons.push_back(button);
        lg->addWidget(button);
    }
    connect(fCurveButtons[0], &QPushButton::clicked, this, [this] { loadCurveButtonClick(); });
    connect(fCurveButtons[1], &QPushButton::clicked, this, [this] { clearCurveButtonClick(); });
    connect(fCurveButtons[2], &QPushButton::clicked, this, [this] { saveCurveButtonClick(); });
    // The edit-curve dialog of this edition never confirms: "edit curve" changes nothing.
    fNormalLateralComboBox = new QComboBox(fLoadGraphPanel);
    fNormalLateralComboBox->addItems({"normal", "lateral"});
    fViewComboBox = new QComboBox(fLoadGraphPanel);
    fViewComboBox->addItems({"load depth", "load time", "depth time"});
    lg->addWidget(fNormalLateralComboBox);
    lg->addWidget(fViewComboBox);
    // The save-graph picture button.
    fSaveGraphButton = new QPushButton(fLoadGraphPanel);
    fSaveGraphButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    fSaveGraphButton->setToolTip("save graph to file");
    fSaveGraphButton->setObjectName("saveGraphButton");
    connect(fSaveGraphButton, &QPushButton::clicked, this, [this] { saveGraphButtonClick(); });
    lg->addWidget(fSaveGraphButton);
    fAddToCompareButton = new QPushButton("+", fLoadGraphPanel);
    fAddToCompareButton->setToolTip("add to compare window");
    fAddToCompareButton->setObjectName("addToCompareButton");
    fAddToCompareButton->setFixedWidth(fSaveGraphButton->sizeHint().width());
    connect(fAddToCompareButton, &QPushButton::clicked, this, [this] { addToCompareButtonClick(); });
    lg->addWidget(fAddToCompareButton);
    createDrawPointsCheckBox(lg);
    // The view and the normal/lateral choice switch the curve's lines.
    for (QComboBox* box : {fNormalLateralComboBox, fViewComboBox})
        connect(box, &QComboBox::activated, this, [this] { fillInputGraph(); });
    fFileNameLabel = label(fLoadGraphPanel, "");
    fFileNameLabel->setMinimumWidth(0);
    lg->addWidget(fFileNameLabel, 1);
    inputs->addWidget(fLoadGraphPanel, 1, 0);

    fTryGraphPanel = new QGroupBox("fit curve", fInputPanel);
    auto* tg = new QHBoxLayout(fTryGraphPanel);
    auto spin = [this](int aMin, int aMax) {
        auto* s = new QSpinBox(fTryGraphPanel);
        s->setRange(aMin, aMax);
        s->setFixedWidth(64);
        // Connected after setRange, and valueChanged also fires when code sets a value.
        // controlChanged ignores such calls while fShowing or fInCreate is set.
        connect(s, &QSpinBox::valueChanged, this, [this] { controlChanged(TControl::input); });
        return s;
    };
    fPointsSpinEdit = spin(2, 100000);
    fLowerProcentSpinEdit = spin(0, 99);
    fUpperProcentSpinEdit = spin(1, 100);
    fAccuracyLabel = label(fTryGraphPanel, "accuracy:");
    fAccuracySpinEdit = spin(1, 1000);
    tg->addWidget(label(fTryGraphPanel, "points:"));
    tg->addWidget(fPointsSpinEdit);
    tg->addWidget(label(fTryGraphPanel, "fit range from"));
    tg->addWidget(fLowerProcentSpinEdit);
    tg->addWidget(label(fTryGraphPanel, "to"));
    tg->addWidget(fUpperProcentSpinEdit);
    tg->addWidget(label(fTryGraphPanel, "%"));
    tg->addWidget(fAccuracyLabel);
    tg->addWidget(fAccuracySpinEdit);
    // The doubled ampersand shows as a single one. Qt would take a lone & as the mark of a
    // keyboard shortcut and not display it.
    fOpenClassicOPButton = new QPushButton("classic O&&P", fTryGraphPanel);
    tg->addWidget(fOpenClassicOPButton);
    tg->addStretch(1);
    inputs->addWidget(fTryGraphPanel, 1, 1, 1, 2);
    // The evaluation of the measured curve over the graph and the fit range.
    fEvaluation = new TCurveEvaluationView(
        *fInputGraph, *fPage, {fLowerProcentSpinEdit, fUpperProcentSpinEdit, fPointsSpinEdit}, this);
    // The evaluation shares the graph and the three spin boxes with this form, and this callback
    // lets it ask for a refresh when it has changed values itself.
    fEvaluation->setValuesChangedProc([this] { showValues(); });
    // Inserts before the last item, which is the stretch added above. The row holds ten widgets
    // and the stretch, so the count is 11 and the controls go to index 10, right after the classic
    // button and not at the far edge.
    tg->insertWidget(tg->count() - 1, fEvaluation->tryControls());
    inputs->addWidget(fEvaluation->resultPanel(), 2, 0, 1, 3);
    for (QWidget* panel : std::initializer_list<QWidget*>{fEvaluation->creepPanel(), fEvaluation->csmPanel(),
                                                          fEvaluation->lateralPanel()})
        inputs->addWidget(panel, 3, 0, 1, 3);
    // Hidden until its input exists: there is no droplet input without a flow control.
    fDropletPanel = new QWidget(fInputPanel);
    fDropletPanel->setObjectName("dropletPanel");
    fDropletPanel->hide();
    fCoatedIndenterCheckBox = new QCheckBox("use coated indenter", fIndEffPanel);
    fCoatedIndenterCheckBox->setVisible(false);
    ind->addWidget(fCoatedIndenterCheckBox, 3, 0, 1, 6);

    // Hidden in this build: the accuracy of the profile fit.
    fAccuracyLabel->hide();
    fAccuracySpinEdit->hide();

    // Every edit reports a change through the one handler.
    for (QLineEdit* edit :
         {lineEditOf(fNEffFloatEdit.get()), lineEditOf(fH0Edit.get()), lineEditOf(fREdit.get()),
          lineEditOf(fAlphaEdit.get()), lineEditOf(fEeffEdit.get()), lineEditOf(fErEffEdit.get()),
          lineEditOf(fHardnessEdit.get()), lineEditOf(fAEdit.get()), lineEditOf(fAreaEdit.get()),
          lineEditOf(fForceEdit.get()), lineEditOf(fCEdits[0].get()), lineEditOf(fCEdits[1].get()),
          lineEditOf(fCEdits[2].get()), lineEditOf(fCEdits[3].get())}) {
        if (edit)
            connect(edit, &QLineEdit::editingFinished, this, [this] { controlChanged(TControl::input); });
    }
    // The E/Er and a/A/H boxes convert from the value shown before.
    connect(fReducedComboBox, &QComboBox::activated, this, [this] { reducedComboBoxChange(); });
    connect(fAAHComboBox, &QComboBox::activated, this, [this] { aAHComboBoxSelect(); });
    // The track bars follow the effective half space.
    connect(fHomogenCheckBox, &QCheckBox::toggled, this, [this] {
        // toggled also fires when setHomogenCheckBox ticks the box from code, so both flags are
        // tested here, just as controlChanged does for the other inputs.
        if (!fShowing && !fInCreate)
            showValues();
    });
    connect(fFrictionCheckBox, &QCheckBox::toggled, this, [this] { controlChanged(TControl::input); });

    fMessageLabel->setText(text(getStep2Message()));
    // Apply the load method once.
    if (fPage)
        fPage->replayLoadPageButton();
    // Cleared only after the load method has been applied, so control changes caused by that step
    // are still ignored. The showValues call at the end then fills the finished page once.
    fInCreate = false;

    // On a screen above 96 dots per inch the E/Er box grows and the Poisson's ratio edit shrinks.
    const int dpi = fDpiQuery ? fDpiQuery() : (screen() ? qRound(screen()->logicalDotsPerInch()) : 96);
    // At 120 dpi, for example, the box becomes 218 and the edit 65 pixels wide. At 96 dpi or below
    // both keep the widths they were given when created.
    if (dpi > 96) {
        fReducedComboBox->setFixedWidth(kReducedWidth + 8);
        lineEditOf(fNEffFloatEdit.get())->setFixedWidth(kNEffWidth - 8);
    }
    showValues();
}

// Builds the page and then applies what the edition permits. createGUI must come first because
// nearly all the widgets used below are made there.
void TIndenter::setDesignControl()
{
    createGUI();
    const bool enabled = fDesign && fDesign->enabledInThisEdition(true);
    // Without a design object this returns false whatever the default is, and enabled is false
    // too. The buttons governed by it are then hidden and the inputs greyed out.
    auto shown = [this](bool aDefault) { return fDesign && fDesign->visibleInThisEdition(aDefault); };
    for (int i = 0; i < 4; ++i)
        fCEdits[i]->getGui().setEnabled(enabled);
    if (fSelectLoadComboBox)
        fSelectLoadComboBox->setEnabled(enabled);
    for (TUnitEditComp* edit : std::initializer_list<TUnitEditComp*>{
             fForceEdit.get(), fHardnessEdit.get(), fAreaEdit.get(), fAEdit.get(), fREdit.get(),
             fEeffEdit.get(), fErEffEdit.get(), fKineticEnergyEdit.get()}) {
        if (enabled)
            edit->enable();
        else
            edit->disable();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             fHomogenCheckBox, fRigidIndCheckBox, fIndKindComboBox, fFitLDCKindComboBox,
             fUpperProcentSpinEdit, fLowerProcentSpinEdit, fPointsSpinEdit, fReducedComboBox, fAAHComboBox,
             fFrictionCheckBox, fFrictionButton, fFixedCheckBox}) {
        // The boxes for the kind of indenter and for the fit curve are made only when their
        // controls ask for them, so they can be null here.
        if (w)
            w->setEnabled(enabled);
    }
    fMaterialInput->setInputsEnabled(enabled);
    fNEffFloatEdit->getGui().setEnabled(enabled);
    fH0Edit->getGui().setEnabled(enabled);
    fAlphaEdit->getGui().setEnabled(enabled);
    fKindInputs->setInputsEnabled(enabled);
    fTakeCiButton->setVisible(shown(true));
    for (QPushButton* button : fCurveButtons)
        button->setVisible(shown(true));
    updateCurveButtons();
    fOpenClassicOPButton->setVisible(shown(false));
    fStartFitButton->setVisible(shown(false));
    fShowContactButton->setVisible(shown(false));
}

// Safe to call repeatedly: fInputPanel is null until createGUI has made it and so serves as the
// mark that the page is built.
void TIndenter::ensureGUI()
{
    if (fInputPanel)
        return;
    setDesignControl();
    // Built while the page shows (on its first show), the new parts show too.
    if (isVisible()) {
        // Qt does not show a child at once when it joins a parent that is already visible, so the
        // three parts are shown by hand. Their contents appear with them, except for widgets that
        // were hidden explicitly.
        for (QWidget* part :
             {static_cast<QWidget*>(fGraphArea), static_cast<QWidget*>(fDsPanel), fInputPanel})
            part->show();
    }
}

void TIndenter::showEvent(QShowEvent* aEvent)
{
    // Builds before the base class handles the event, so the page has its content when it is first
    // painted. Later shows find it built and go straight on.
    ensureGUI();
    QWidget::showEvent(aEvent);
}

// Returns false when no receiver is set, the page is not built or the contact radius is unusable.
// The edits are read first, so the stress handed over matches what is on screen even if an edit
// has not reported its change yet.
bool TIndenter::showContactConditions()
{
    if (!fContactConditions || !fInputPanel)
        return false;
    readInputs();
    const double a = getContactRadiusInMicrometer();
    // Written as !(a > 0) so that NaN is refused along with zero and negative values. The second
    // test refuses infinity, which would pass the first.
    if (!(a > 0) || !std::isfinite(a)) {
        showInputError(316);
        return false;
    }
    const TStressDistribution stress(getC0Value(), getC2Value(), getC4Value(), getC6Value(), a);
    // The depth comes from the page logic; with no page it is passed as 0.
    fContactConditions(stress, fPage ? fPage->logic().CalculateDepth() : 0.0);
    return true;
}

// Takes the values over at most once at a time: a call made while another is running, or while the
// button is disabled, returns false without reading anything. Calls from code pass the same test
// as clicks.
bool TIndenter::clickOKButton(TSender aSender)
{
    if (!fPage || !fInputPanel || fInOKClick || !fTakeCiButton->isEnabled())
        return false;
    // The destructor restores the button and the flag on every way out, including an exception
    // from the takeover. It runs after the return value has been worked out, so the calculation
    // window stays open for the whole takeover.
    struct Running {
        TIndenter& form;
        ~Running()
        {
            form.closeCalcWindowAndEnableOKButton();
            form.fInOKClick = false;
        }
    } running{*this};
    fInOKClick = true;
    showCalcWindowAndDisableOKButton();
    // Pulls the current text from the edits, since the logic works on the form state and not on
    // the widgets.
    readInputs();
    return fPage->logic().takeInputValues(aSender, fHandOverPages);
}

void TIndenter::settakecibuttonenabled(bool aEnabled)
{
    if (fTakeCiButton)
        fTakeCiButton->setEnabled(aEnabled);
}

void TIndenter::setRefineAButtonEnabled(bool aEnabled)
{
    if (fRefineAButton)
        fRefineAButton->setEnabled(aEnabled);
}

// The curve buttons come after the four single ones. Before createGUI has run the list holds only
// null pointers, so a caller has to test each entry.
std::vector<QPushButton*> TIndenter::optionalButtons() const
{
    std::vector<QPushButton*> buttons{fTakeCiButton, fOpenClassicOPButton, fStartFitButton,
                                      fShowContactButton};
    buttons.insert(buttons.end(), fCurveButtons.begin(), fCurveButtons.end());
    return buttons;
}

void TIndenter::setLightSignal(int aIndex)
{
    static const char* const colours[4] = {"transparent", "#e02020", "#f0c000", "#20b040"};
    // Anything outside 0 to 3 becomes 0, which also keeps the colour lookup within its table. So 2
    // selects the yellow entry, while 7 or -1 switches the signal off.
    fSignalImageIdx = aIndex >= 0 && aIndex <= 3 ? aIndex : 0;
    if (!fSignal)
        return;
    fSignal->setVisible(fSignalImageIdx != 0);
    // A radius of 7 on the 14 by 14 label gives a full circle.
    fSignal->setStyleSheet(QString("background:%1; border-radius:7px;").arg(colours[fSignalImageIdx]));
    fSignal->raise();
}

void TIndenter::resizePanel(TSender)
{
    // While the page is built the layouts are not complete yet.
    if (fInCreate || !fPage)
        return;
    // Tells the surrounding layout that the size hint may have changed; the new arrangement is
    // made later by the layout, not in this call.
    updateGeometry();
}

// The common entry for changes made by the user. While showValues writes to the widgets their
// signals arrive here too, and without the guard they would read a half-filled page back into the
// state.
void TIndenter::controlChanged(TControl aControl)
{
    if (fShowing || fInCreate)
        return;
    switch (aControl) {
    case TControl::selectLoad:
        if (fPage)
            fPage->logic().changeSelectLoad(fSelectLoadComboBox);
        break;
    // Reads no input for this case; only the refresh below follows.
    case TControl::indKind:
        break;
    case TControl::input:
        // Stores first and displays afterwards. In the other order showValues would overwrite the
        // new text with the old state.
        readInputs();
        break;
    }
    showValues();
}

// Needs a built page, as the widgets are used without null tests; callers outside the edit
// handlers check fInputPanel first. Most values are kept as typed, together with the index of
// their unit, so nothing is lost by converting and rounding here.
void TIndenter::readInputs()
{
    TLoadPageFormState& s = state();
    const TIndenterMaterialInputLogic& material = fMaterialInput->logic();
    s.indenterE = {fMaterialInput->emodEdit()->text().toStdString(), material.getEmodUnitIndex()};
    s.indenterNy = fMaterialInput->nyEdit()->text().toStdString();
    s.indenterMaterialIndex = material.getSelectedIndex();
    s.effectiveNy = lineEditOf(fNEffFloatEdit.get())->text().toStdString();
    s.effectiveE = {lineEditOf(fEeffEdit.get())->text().toStdString(), fEeffEdit->getComboIndex()};
    s.reducedE = {lineEditOf(fErEffEdit.get())->text().toStdString(), fErEffEdit->getComboIndex()};
    s.reducedIndex = fReducedComboBox->currentIndex();
    s.contactRadius = {lineEditOf(fAEdit.get())->text().toStdString(), fAEdit->getComboIndex()};
    s.area = {lineEditOf(fAreaEdit.get())->text().toStdString(), fAreaEdit->getComboIndex()};
    s.hardness = {lineEditOf(fHardnessEdit.get())->text().toStdString(), fHardnessEdit->getComboIndex()};
    s.aahIndex = fAAHComboBox->currentIndex();
    s.friction = fFrictionCheckBox->isChecked();
    // The exception among the unit edits: the force is stored as text already converted to
    // newtons, so no unit index goes with it.
    s.force = formatFloatGeneral(fForceEdit->getInNewton());
    s.h0 = lineEditOf(fH0Edit.get())->text().toStdString();
    s.r = {lineEditOf(fREdit.get())->text().toStdString(), fREdit->getComboIndex()};
    s.alpha = lineEditOf(fAlphaEdit.get())->text().toStdString();
    fKindInputs->readInto(s);
    s.fitPoints = fPointsSpinEdit->value();
    s.normalLower = fLowerProcentSpinEdit->value();
    s.normalUpper = fUpperProcentSpinEdit->value();
    s.accuracy = std::to_string(fAccuracySpinEdit->value());
    // Pairs the four state fields with the edits by position. The old coefficient is passed as the
    // default for its own conversion, so an entry that is not a number keeps the previous value:
    // with c2 at 0.5 and \"abc\" in its edit, c2 stays 0.5.
    double* cs[4] = {&s.c0, &s.c2, &s.c4, &s.c6};
    for (int i = 0; i < 4; ++i)
        *cs[i] = strToFloatDef(lineEditOf(fCEdits[i].get())->text().toStdString(), *cs[i]);
}

// isHidden() equals the wanted visibility exactly when the widget is in the wrong state, so
// setVisible is called only for a real change. fFrictionKeptHidden outranks the argument: once it
// is set, a call with true hides the controls as well.
void TIndenter::setFrictionControlsVisible(bool aVisible)
{
    for (QWidget* w : {static_cast<QWidget*>(fFrictionCheckBox), static_cast<QWidget*>(fFrictionButton)})
        if (w && w->isHidden() == (aVisible && !fFrictionKeptHidden))
            w->setVisible(aVisible && !fFrictionKeptHidden);
}

// Works before and after the page is built. The flag lasts, so neither applyMethodView nor a
// change of load method brings the controls back.
void TIndenter::hideFrictionControls()
{
    fFrictionKeptHidden = true;
    setFrictionControlsVisible(false);
}

// Goes through the flag so that resetLoadPageView, which calls this on each change of method,
// cannot reveal a panel that hideContactConditionInputs has put away.
void TIndenter::showCsPanel()
{
    if (fCsPanel && !fCsPanelKeptHidden)
        fCsPanel->show();
}

void TIndenter::hideContactConditionInputs()
{
    fCsPanelKeptHidden = true;
    if (fCsPanel)
        fCsPanel->hide();
}

// Brings the visible parts in line with the chosen load method, and does nothing before both the
// logic and the controls exist.
void TIndenter::applyMethodView()
{
    if (!fPage || !fInputPanel)
        return;
    // Only a change is applied: showing a part of a page not shown yet
    // would size the page anew.
    const auto show = [](QWidget* aWidget, bool aVisible) {
        if (aWidget && aWidget->isHidden() == aVisible)
            aWidget->setVisible(aVisible);
    };
    const TLoadPageLogic& logic = fPage->logic();
    const bool droplet = logic.isDropletImpact() && !fEnvironment.switches.noDropletImpact;
    // Other methods use a default-constructed view, so leaving the droplet method runs through the
    // same lines as entering it and no separate undo is needed.
    const TDropletImpactView dropletView = droplet ? dropletImpactView() : TDropletImpactView{};
    show(fInputPanel, dropletView.inputPanel);
    show(fDropletPanel, dropletView.dropletPanel);
    setFrictionControlsVisible(dropletView.frictionControls);
    showKindBoxes();
    // Has to follow showKindBoxes, which could otherwise show the indenter's box again.
    if (droplet)
        show(fIndKindComboBox, false);
    const TSelectLoadMethodControl* method = logic.selectLoadControl();
    const bool impact = method && method->isImpact();
    const TImpactView impactInputs = impact ? impactView(fEnvironment.switches, true) : TImpactView{};
    if (fKineticEnergyEdit->isVisible() != impactInputs.kineticEnergy)
        fKineticEnergyEdit->setVisibility(impactInputs.kineticEnergy);
    if (impact)
        fForceEdit->setVisibility(impactInputs.forceInputs);
}

// The page's operations on this form's controls.

void TIndenter::setSelectLoadMethodVisibility(bool aVisible)
{
    TLoadPageFormValues::setSelectLoadMethodVisibility(aVisible);
    if (!fSelectRow)
        return;
    for (int i = 0; i < fSelectRow->count(); ++i) {
        // The stretch at the end of the row has no widget, and itemAt then gives a null pointer
        // here. The label and the box are switched together.
        if (QWidget* w = fSelectRow->itemAt(i)->widget())
            w->setVisible(aVisible);
    }
}

void TIndenter::setWindowCaption(const std::string& aText)
{
    TLoadPageFormValues::setWindowCaption(aText);
    setWindowTitle(text(aText));
}

void TIndenter::setMessageLabelcaption(const std::string& aText)
{
    TLoadPageFormValues::setMessageLabelcaption(aText);
    if (fMessageLabel)
        fMessageLabel->setText(text(aText));
}

void TIndenter::setHomogenCheckBox(int aLg)
{
    TLoadPageFormValues::setHomogenCheckBox(aLg);
    if (!fHomogenCheckBox)
        return;
    // The argument is only the default offered to the design object, which has the last word;
    // without a design the box is disabled. With aLg = 3 the default is true and the tick is left
    // alone; with aLg = 1 it is false and the box is ticked below.
    fHomogenCheckBox->setEnabled(fDesign && fDesign->enabledInThisEdition(aLg > 1));
    if (aLg == 1)
        fHomogenCheckBox->setChecked(true);
}

void TIndenter::setFrictionControlsEnabled(bool aEnabled)
{
    TLoadPageFormValues::setFrictionControlsEnabled(aEnabled);
    for (QWidget* w : {static_cast<QWidget*>(fFrictionCheckBox), static_cast<QWidget*>(fFrictionButton)}) {
        if (w)
            w->setEnabled(aEnabled);
    }
}

} // namespace lamivex

namespace lamivex {

// Gives the select methods a common starting point by undoing what the previous method hid or
// switched. They call it before their own changes, because afterwards it would cancel them. Before
// the page is built only the last three calls run.
void TIndenter::resetLoadPageView()
{
    if (fInputPanel) {
        const auto show = [](QWidget* aWidget) {
            if (aWidget && aWidget->isHidden())
                aWidget->show();
        };
        showCsPanel();
        show(fGraphArea);
        show(fFAPanel);
        show(fFixedCheckBox);
        show(fInputPanel);
        fInputPanel->setEnabled(true);
        if (fDropletPanel && !fDropletPanel->isHidden())
            fDropletPanel->hide();
        showGraphButtons();
        TQCPLineGraph& graph = *fInputGraph;
        // Returns both axes to automatic limits, so a range left by the previous method does not
        // cut off the next one's lines.
        graph.setLeftAxisAutoMinMax(true, true);
        graph.setBottomAxisAutoMinMax(true, true);
        // A negative index means there is no such line in the graph. The curve lines are only
        // deactivated, not removed, and the first stress line becomes active again.
        for (int line : fCurveLines)
            if (line >= 0)
                graph.setLineActivity(line, false);
        if (fStressLines[0] >= 0)
            graph.setLineActivity(fStressLines[0], true);
        if (fEvaluation)
            fEvaluation->resetLines();
    }
    indenterKindChanged();
    resetLoadPageViewExtra(false);
    afterDesignReset();
}

void TIndenter::selectDefineLoad()
{
    resetLoadPageView();
    // The base class does its own part of the selection after the reset. The check box goes last,
    // since the reset has just shown it.
    TLoadPageFormValues::selectDefineLoad();
    if (fFixedCheckBox)
        fFixedCheckBox->hide();
}

void TIndenter::selectDefineComplexStress()
{
    resetLoadPageView();
    TLoadPageFormValues::selectDefineComplexStress();
    // The row starts hidden and is revealed here, which makes the inputs read by getFormLoads
    // available.
    if (fComplexLoadRow)
        fComplexLoadRow->show();
}

TFormLoads TIndenter::getFormLoads()
{
    // Tx, Mt and the angle count with "define complex stress" only.
    TFormLoads loads;
    if (!fPage || !fPage->logic().isDefineComplexStress() || !fTxEdit)
        return loads;
    loads.tx = fTxEdit->getInNewton();
    loads.tiltingMoment = fTiltingEdit->getInNewton();
    loads.tiltingAngleInDegree = fTiltingAngleEdit->getValue();
    return loads;
}

void TIndenter::selectFitCurve()
{
    resetLoadPageView();
    TLoadPageFormValues::selectFitCurve();
    if (fFixedCheckBox)
        fFixedCheckBox->hide();
}

void TIndenter::selectCalcFitCurve()
{
    resetLoadPageView();
    TLoadPageFormValues::selectCalcFitCurve();
}

void TIndenter::selectDefineSpeed()
{
    resetLoadPageView();
    TLoadPageFormValues::selectDefineSpeed();
}

void TIndenter::selectOPClassic()
{
    resetLoadPageView();
    TLoadPageFormValues::selectOPClassic();
}

void TIndenter::selectOPCreep()
{
    resetLoadPageView();
    TLoadPageFormValues::selectOPCreep();
}

void TIndenter::showPageModal(std::function<void()> aYesProc)
{
    // Nobody could answer during an automatic run.
    if (getAutomaticRunFlag()) {
        // The given procedure is dropped without being called and the page is not shown, which
        // amounts to a cancel.
        logInfo("load page shown modally during an automatic run: answered cancel");
        return;
    }
    // Holds a single procedure: a second call before the answer replaces the first one.
    fPageModalYes = std::move(aYesProc);
    fPageModalShown = true;
    // The caller goes on at once; the answer comes with endPageModal.
    if (!parentWidget())
        setWindowModality(Qt::ApplicationModal);
    // Comes after the modality is set, because Qt does not apply a new modality to a window that
    // is already visible.
    show();
    raise();
}

// Ends the modal phase and returns true only if the answer was yes and a procedure was there to
// run. Without an open modal phase it does nothing, so a close event after the OK click gives no
// second answer.
bool TIndenter::endPageModal(int aModalResult)
{
    if (!fPageModalShown)
        return false;
    fPageModalShown = false;
    // The procedure is moved to a local and the members are cleared before it runs. It may
    // therefore call showPageModal again without having its new request wiped out on return.
    const std::function<void()> yes = std::move(fPageModalYes);
    fPageModalYes = nullptr;
    if (!parentWidget()) {
        // Hidden first for the same Qt rule: the modality can be changed with effect only while
        // the window is not visible.
        hide();
        setWindowModality(Qt::NonModal);
    }
    if (aModalResult != kModalResultYes || !yes)
        return false;
    yes();
    return true;
}

void TIndenter::setOKButtonCaptionAndModalResult(const std::string& aCaption, int aModalResult)
{
    fOKModalResult = aModalResult;
    if (!fTakeCiButton)
        return;
    fTakeCiButton->setText(text(aCaption));
    // After the click's own handler.
    if (!fOKModalConnected) {
        // Connects once however often the caption changes. The lambda reads fOKModalResult at the
        // time of the click, so a later call alters the answer without adding a second handler. Qt
        // runs slots in the order they were connected, so clickOKButton, connected in createGUI,
        // has finished by then.
        fOKModalConnected = true;
        connect(fTakeCiButton, &QPushButton::clicked, this, [this] {
            // A result of 0 leaves the page open: the click takes the values over but gives no
            // modal answer.
            if (fPageModalShown && fOKModalResult != 0)
                endPageModal(fOKModalResult);
        });
    }
}

void TIndenter::closeEvent(QCloseEvent* aEvent)
{
    // Closing the window counts as cancel, so the stored procedure is discarded. When the page is
    // not shown modally this call has no effect.
    endPageModal(kModalResultCancel);
    QWidget::closeEvent(aEvent);
}

} // namespace lamivex
