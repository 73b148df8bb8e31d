#include "pages/load/qt/Indenter.h"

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
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <algorithm>

namespace lamivex {

namespace {

constexpr int kSelectBoxWidth = 295;
constexpr int kNEffWidth = 73;
constexpr int kReducedWidth = 210;

QLineEdit* lineEditOf(TFloatEditComp* aEdit)
{
    auto* gui = aEdit ? dynamic_cast<TDecimalEditQtGui*>(&aEdit->getGui()) : nullptr;
    return gui ? gui->edit() : nullptr;
}

QLineEdit* lineEditOf(TUnitEditComp* aEdit)
{
    return aEdit ? lineEditOf(&aEdit->getValueEdit()) : nullptr;
}

QLabel* label(QWidget* aParent, const char* aText)
{
    return new QLabel(QString::fromUtf8(aText), aParent);
}

QString text(const std::string& aText)
{
    return QString::fromStdString(aText);
}

void setText(QLineEdit* aEdit, const std::string& aText)
{
    if (aEdit && aEdit->text() != text(aText))
        aEdit->setText(text(aText));
}

} // namespace

namespace {

// Swallows the second press of a double click, so it gives no second click.
class TNoDoubleClick : public QObject {
public:
    explicit TNoDoubleClick(QObject* aParent) : QObject(aParent) {}
    bool eventFilter(QObject*, QEvent* aEvent) override
    {
        return aEvent->type() == QEvent::MouseButtonDblClick;
    }
};

} // namespace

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

void TIndenter::createPage()
{
    fSignalImageIdx = 0;
    // The logic and its select-box controls, over this form.
    fPage = std::make_shared<TLoadPage>(static_cast<TLoadPageFormValues&>(*this), fEnvironment,
                                        createModuleLogic());
}

QComboBox* TIndenter::kindBox(const char* aName, bool aVisible)
{
    auto* box = new QComboBox(this);
    box->setObjectName(aName);
    box->setFixedWidth(kSelectBoxWidth);
    box->setVisible(aVisible);
    // Each box sits in the kind row; only the box of the actual method shows.
    fKindRow->insertWidget(fKindRow->count(), box);
    connect(box, &QComboBox::activated, this, [this, box] { indKindComboBoxChange(box); });
    return box;
}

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

void TIndenter::createGUI()
{
    fInCreate = true;
    auto* page = static_cast<QVBoxLayout*>(layout());
    fKindRow->addStretch(1);
    fSignal = new QLabel(this);
    fSignal->setObjectName("lightSignal");
    fSignal->setFixedSize(14, 14);
    fKindRow->addWidget(fSignal);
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
    fRoughnessImage->setMinimumSize(1, 1);
    static_cast<QVBoxLayout*>(fGraphArea->layout())->setStretchFactor(fRoughnessImage, 1);
    fContactPointRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    new TResizeWatcher(fRoughnessImage, [this] {
        if (fRoughnessImage->isVisible() && !fShowing)
            drawRoughnessContact();
    });
    body->addWidget(fGraphArea, 1);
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
    fReducedComboBox->addItems({"E  - effective Young's modulus", "Er - reduced Young's modulus"});
    fReducedComboBox->setFixedWidth(kReducedWidth);
    fReducedComboBox->setToolTip(
        "you can enter either a value for\neffective Young's modulus (E) or \nreduced Youngs' modulus (Er)");
    fNEffFloatEdit = createFloatEdit(fIndEffPanel, 104, 3, kNEffWidth, 0.208);
    fNEffFloatEdit->setMinMaxValues(1e-5, 0.5);
    lineEditOf(fNEffFloatEdit.get())->setFixedWidth(kNEffWidth);
    fEeffEdit = createStressEdit(fIndEffPanel, 232, 3, 113);
    fErEffEdit = createStressEdit(fIndEffPanel, 232, 3, 113);
    // E and Er show a value of 15 significant digits whole.
    for (TUnitEditStress* e : {fEeffEdit.get(), fErEffEdit.get()}) {
        QLineEdit* edit = lineEditOf(e);
        edit->setMinimumWidth(lineEditWidthFor(edit, QStringLiteral("-0.123456789012345")));
        QFrame* panel = unitEditPanel(*e);
        panel->setMinimumWidth(std::max(panel->minimumWidth(), panel->layout()->minimumSize().width()));
    }
    fKineticEnergyEdit = createEnergyEdit(fIndEffPanel, 846, 36, 105);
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
    fFixedCheckBox = new QCheckBox("fixed", fFAPanel);
    fFixedCheckBox->setObjectName("AFixedCheckBox");
    aah->addWidget(fFixedCheckBox);
    fa->addLayout(aah, 2, 0, 1, 2);
    // The complex stress input's lateral load Tx, tilting load Mt and its
    // angle; shown with "define complex stress" only.
    fTxEdit = createLoadEdit(fFAPanel, 0, 0, 129);
    fTiltingEdit = createLoadEdit(fFAPanel, 0, 0, 129);
    fTiltingAngleEdit = createFloatEdit(fFAPanel, 0, 0, 57, 0.0);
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
    if (fFrictionKeptHidden)
        setFrictionControlsVisible(false);
    inputs->addWidget(fFAPanel, 0, 1);

    // The contact pressure coefficients.
    fCsPanel = new QGroupBox("contact pressure", fInputPanel);
    auto* cs = new QGridLayout(fCsPanel);
    const char* names[4] = {"c0:", "c2:", "c4:", "c6:"};
    const double starts[4] = {1, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        fCEdits[i] = createFloatEdit(fCsPanel, 0, 0, 57, starts[i]);
        lineEditOf(fCEdits[i].get())->setFixedWidth(57);
        cs->addWidget(label(fCsPanel, names[i]), i / 2, (i % 2) * 2);
        cs->addWidget(lineEditOf(fCEdits[i].get()), i / 2, (i % 2) * 2 + 1);
    }
    fRigidIndCheckBox = new QCheckBox("rigid indenter", fCsPanel);
    fTakeCiButton = new QPushButton("OK", fCsPanel);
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
    if (fCsPanelKeptHidden)
        fCsPanel->hide();

    // The measured curve and its fit.
    fLoadGraphPanel = new QGroupBox("load-depth curve", fInputPanel);
    auto* lg = new QHBoxLayout(fLoadGraphPanel);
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
    fOpenClassicOPButton = new QPushButton("classic O&&P", fTryGraphPanel);
    tg->addWidget(fOpenClassicOPButton);
    tg->addStretch(1);
    inputs->addWidget(fTryGraphPanel, 1, 1, 1, 2);
    // The evaluation of the measured curve over the graph and the fit range.
    fEvaluation = new TCurveEvaluationView(
        *fInputGraph, *fPage, {fLowerProcentSpinEdit, fUpperProcentSpinEdit, fPointsSpinEdit}, this);
    fEvaluation->setValuesChangedProc([this] { showValues(); });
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
        if (!fShowing && !fInCreate)
            showValues();
    });
    connect(fFrictionCheckBox, &QCheckBox::toggled, this, [this] { controlChanged(TControl::input); });

    fMessageLabel->setText(text(getStep2Message()));
    // Apply the load method once.
    if (fPage)
        fPage->replayLoadPageButton();
    fInCreate = false;

    // On a screen above 96 dots per inch the E/Er box grows and the Poisson's ratio edit shrinks.
    const int dpi = fDpiQuery ? fDpiQuery() : (screen() ? qRound(screen()->logicalDotsPerInch()) : 96);
    if (dpi > 96) {
        fReducedComboBox->setFixedWidth(kReducedWidth + 8);
        lineEditOf(fNEffFloatEdit.get())->setFixedWidth(kNEffWidth - 8);
    }
    showValues();
}

void TIndenter::setDesignControl()
{
    createGUI();
    const bool enabled = fDesign && fDesign->enabledInThisEdition(true);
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

void TIndenter::ensureGUI()
{
    if (fInputPanel)
        return;
    setDesignControl();
    // Built while the page shows (on its first show), the new parts show too.
    if (isVisible()) {
        for (QWidget* part :
             {static_cast<QWidget*>(fGraphArea), static_cast<QWidget*>(fDsPanel), fInputPanel})
            part->show();
    }
}

void TIndenter::showEvent(QShowEvent* aEvent)
{
    ensureGUI();
    QWidget::showEvent(aEvent);
}

namespace {

// "filename: " and the data file's name without its folder.
QString fileNameLabelText(const std::string& aFileName)
{
    return aFileName.empty() ? QString() : QString::fromStdString("filename: " + extractFileName(aFileName));
}

} // namespace

TCurveDimensionDialogUnit& TIndenter::curveDimensionDialog()
{
    if (!fCurveDims) {
        fCurveDims = std::make_unique<TCurveDimensionDialogUnit>(this);
        TDimensionsDialog& dialog = fCurveDims->dialog();
        dialog.model().setShowProc(
            [&dialog] { return modalDialogsAllowed() ? dialog.showDialogModal() : TModalResult::mrOK; });
    }
    return *fCurveDims;
}

TCurveColumnsDialogUnit& TIndenter::curveColumnsDialog()
{
    if (!fCurveColumns) {
        fCurveColumns = std::make_unique<TCurveColumnsDialogUnit>(false, false, this);
        TColumnDialog& dialog = fCurveColumns->dialog();
        dialog.model().setShowProc(
            [&dialog] { return modalDialogsAllowed() ? dialog.showDialogModal() : TModalResult::mrOK; });
    }
    return *fCurveColumns;
}

bool TIndenter::loadCurveButtonClick()
{
    const std::shared_ptr<INativeFileDialog> dialog =
        fFileDialogFactory ? fFileDialogFactory(false) : nullptr;
    if (!dialog)
        return false;
    dialog->setTitle("load");
    dialog->setFilterAndDefaultExtension(
        {{"Lamivex format", {"*.qvf"}}, {"ASCII files", {"*.asc"}}, {"all files", {"*.*"}}}, ".qvf");
    if (!dialog->selectFiles())
        return false;
    const std::vector<std::string> names = dialog->getSelectedFileNames();
    if (names.empty() || !loadCurveFile(names.front()))
        return false;
    afterCurveLoad();
    return true;
}

bool TIndenter::loadCurveFile(const std::string& aFileName)
{
    if (!fPage)
        return false;
    const IMultiCurveDlgPtr multi = createNullMultiCurveDlg();
    const bool loaded =
        fPage->logic().loadCurveFromFile(aFileName, [&](TQVCurve& aCurve, const std::string& aFile) {
            return importMeasurementFile(aCurve, aFile, curveDimensionDialog(), curveColumnsDialog(), *multi);
        });
    if (loaded) {
        showValues();
        fillInputGraph();
    }
    return loaded;
}

bool TIndenter::saveCurveButtonClick()
{
    if (!fPage || fPage->logic().isEmptyInputGraph())
        return false;
    const std::shared_ptr<INativeFileDialog> dialog = fFileDialogFactory ? fFileDialogFactory(true) : nullptr;
    if (!dialog)
        return false;
    dialog->setTitle("save as");
    dialog->setFilterAndDefaultExtension({{"lamivex files", {"*.qvf"}}}, ".qvf");
    if (!dialog->selectFiles())
        return false;
    const std::vector<std::string> names = dialog->getSelectedFileNames();
    // The dialog asked before an existing file is replaced.
    return !names.empty() && fPage->logic().saveActualCurve(names.front(), true);
}

void TIndenter::clearCurveButtonClick()
{
    if (!fPage)
        return;
    fPage->logic().clearCurve();
    // The held name too: the next showValues would bring it back.
    setFileNameLabel(std::string());
    if (fFileNameLabel)
        fFileNameLabel->clear();
    fillInputGraph();
}

void TIndenter::setActivatedCurveButtons()
{
    TLoadPageFormValues::setActivatedCurveButtons();
    updateCurveButtons();
}

void TIndenter::updateCurveButtons()
{
    if (fCurveButtons.size() < 4 || !fPage)
        return;
    const bool withCurve = !fPage->logic().isEmptyInputGraph();
    fCurveButtons[0]->setEnabled(true);
    for (std::size_t i = 1; i < fCurveButtons.size(); ++i)
        fCurveButtons[i]->setEnabled(withCurve);
}

bool TIndenter::saveGraphButtonClick()
{
    if (!fInputGraph)
        return false;
    const std::shared_ptr<INativeFileDialog> dialog = fFileDialogFactory ? fFileDialogFactory(true) : nullptr;
    if (!dialog)
        return false;
    dialog->setTitle("save as");
    dialog->setFilterAndDefaultExtension({{"JPEG (.jpg)", {"*.jpg"}},
                                          {"Enhanced MetaFile", {"*.emf"}},
                                          {"Windows Bitmap", {"*.bmp"}},
                                          {"Portable Network Graphic", {"*.png"}}},
                                         ".jpg");
    if (!dialog->selectFiles())
        return false;
    const std::vector<std::string> names = dialog->getSelectedFileNames();
    if (names.empty())
        return false;
    const std::string& name = names.front();
    if (isEmfFile(name))
        return saveGraphAsMetafile(name);
    // No PDF writer in this edition: a ".pdf" name writes nothing.
    if (!isPictureFileName(name) || sameTextIgnoringCase(extractFileExt(name), ".pdf"))
        return false;
    IPixelDimensionDialog* size = fSizeDialog ? fSizeDialog : getPixelDimensionDialog();
    size->SetVars(fInputGraph->getGraphWidth(), fInputGraph->getGraphHeight());
    if (!size->showPageModal())
        return false;
    return saveDimensionedPicture(size->getX(), size->getY(), size->getDPI(), name);
}

bool TIndenter::saveDimensionedPicture(int aWidth, int aHeight, int aDpi, const std::string& aFileName)
{
    if (!fInputGraph || aWidth <= 0 || aHeight <= 0)
        return false;
    TQCPLineGraph& graph = *fInputGraph;
    const double fx = double(aWidth) / std::max(1, graph.getGraphWidth());
    const double fy = double(aHeight) / std::max(1, graph.getGraphHeight());
    const double s = std::sqrt(fx * fy);
    // The widths of the load-depth line, as the lines are drawn alike.
    struct Widths {
        int line = 1, point = 1;
    } widths;
    std::vector<int> lines;
    for (int line : fCurveLines)
        if (line >= 0)
            lines.push_back(line);
    for (int line : fStressLines)
        if (line >= 0)
            lines.push_back(line);
    if (!lines.empty()) {
        if (auto a = graph.getLineAttributes(lines.front()))
            widths.line = a->getWidth();
        if (auto p = graph.getPointAttributes(lines.front()))
            widths.point = p->getHSize();
    }
    const auto apply = [&](int aLine, int aPoint) {
        for (int line : lines) {
            graph.setLineWidth(line, aLine);
            graph.setPointSize(line, aPoint);
        }
    };
    struct Restore {
        const std::function<void()> run;
        ~Restore() { run(); }
    } restore{[&] { apply(widths.line, widths.point); }};
    apply(static_cast<int>(std::lround(widths.line * s)), static_cast<int>(std::lround(widths.point * s)));
    // The widths are scaled here, once: the graph keeps them.
    const QImage picture = graph.getGraphAsBitmap(fx, fy, true);
    if (fPictureWriter)
        return fPictureWriter(aFileName, picture, aDpi);
    return saveBitmapToImageFile(nullptr, aFileName, picture, aDpi, nullptr);
}

bool TIndenter::saveGraphAsMetafile(const std::string& aFileName)
{
    if (!fInputGraph)
        return false;
    const std::string temp = aFileName + ".tmp";
    try {
        fInputGraph->saveGraphAsMetafile(temp, "Lamivex load page");
        std::filesystem::rename(temp, aFileName);
        return true;
    } catch (const std::exception& e) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        showInputError(1405, aFileName + ": " + e.what());
        return false;
    }
}

bool TIndenter::addToCompareButtonClick()
{
    ICompareGraph* compare = getActiveCompareGraph();
    const int line = fStressLines[0];
    if (!compare || !fInputGraph || line < 0 || !fInputGraph->getLineActivity(line) ||
        fInputGraph->getLinePointCount(line) == 0)
        return false;
    const std::unique_ptr<TQVCompareLine> points = fInputGraph->getLineForCompareGraph(line);
    if (!points)
        return false;
    PGraphListItem item =
        compare->getGraphList().addGraphToListNew(*points, fStressExponent + 12, fRadiusExponent - 6, 1, 2);
    if (!item)
        return false;
    getCustomizeCompareGraphUnit().setSelectedGraph(compare, item, false);
    showCustomizeCompareGraphModal({}, {});
    return true;
}

bool TIndenter::showContactConditions()
{
    if (!fContactConditions || !fInputPanel)
        return false;
    readInputs();
    const double a = getContactRadiusInMicrometer();
    if (!(a > 0) || !std::isfinite(a)) {
        showInputError(316);
        return false;
    }
    const TStressDistribution stress(getC0Value(), getC2Value(), getC4Value(), getC6Value(), a);
    fContactConditions(stress, fPage ? fPage->logic().CalculateDepth() : 0.0);
    return true;
}

bool TIndenter::clickOKButton(TSender aSender)
{
    if (!fPage || !fInputPanel || fInOKClick || !fTakeCiButton->isEnabled())
        return false;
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
    fSignalImageIdx = aIndex >= 0 && aIndex <= 3 ? aIndex : 0;
    if (!fSignal)
        return;
    fSignal->setVisible(fSignalImageIdx != 0);
    fSignal->setStyleSheet(QString("background:%1; border-radius:7px;").arg(colours[fSignalImageIdx]));
    fSignal->raise();
}

void TIndenter::resizePanel(TSender)
{
    // While the page is built the layouts are not complete yet.
    if (fInCreate || !fPage)
        return;
    updateGeometry();
}

void TIndenter::controlChanged(TControl aControl)
{
    if (fShowing || fInCreate)
        return;
    switch (aControl) {
    case TControl::selectLoad:
        if (fPage)
            fPage->logic().changeSelectLoad(fSelectLoadComboBox);
        break;
    case TControl::indKind:
        break;
    case TControl::input:
        readInputs();
        break;
    }
    showValues();
}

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
    s.force = formatFloatGeneral(fForceEdit->getInNewton());
    s.h0 = lineEditOf(fH0Edit.get())->text().toStdString();
    s.r = {lineEditOf(fREdit.get())->text().toStdString(), fREdit->getComboIndex()};
    s.alpha = lineEditOf(fAlphaEdit.get())->text().toStdString();
    fKindInputs->readInto(s);
    s.fitPoints = fPointsSpinEdit->value();
    s.normalLower = fLowerProcentSpinEdit->value();
    s.normalUpper = fUpperProcentSpinEdit->value();
    s.accuracy = std::to_string(fAccuracySpinEdit->value());
    double* cs[4] = {&s.c0, &s.c2, &s.c4, &s.c6};
    for (int i = 0; i < 4; ++i)
        *cs[i] = strToFloatDef(lineEditOf(fCEdits[i].get())->text().toStdString(), *cs[i]);
}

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
QLineEdit* TIndenter::indenterEEdit() const
{
    return fMaterialInput ? fMaterialInput->emodEdit() : nullptr;
}
QLineEdit* TIndenter::profileEdit(int aIndex) const
{
    return aIndex >= 0 && aIndex < 4 ? fDEdits[static_cast<std::size_t>(aIndex)] : nullptr;
}

QSlider* TIndenter::trackBar(int aIndex) const
{
    return aIndex >= 0 && aIndex < 5 ? fTrackBars[static_cast<std::size_t>(aIndex)] : nullptr;
}

QLineEdit* TIndenter::coefficientEdit(int aIndex) const
{
    return aIndex >= 0 && aIndex < 4 ? lineEditOf(fCEdits[aIndex].get()) : nullptr;
}

namespace {

// The stored text in the stored unit, as the project holds it.
void showUnitText(TUnitEditComp& aEdit, const std::string& aText, int aUnit)
{
    aEdit.setComboIndex(aUnit);
    setText(lineEditOf(&aEdit), aText);
}

} // namespace

QLineEdit* TIndenter::radiusEdit() const
{
    return fREdit ? lineEditOf(fREdit.get()) : nullptr;
}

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
    fAEdit->setVisibility(s.aahDesign == 0);
    fAreaEdit->setVisibility(s.aahDesign == 1);
    fHardnessEdit->setVisibility(s.aahDesign == 2);
    {
        const QSignalBlocker block(fFrictionCheckBox);
        fFrictionCheckBox->setChecked(s.friction);
    }
    showUnitText(*fForceEdit, s.force, fForceEdit->getStandardComboIndex());
    setText(lineEditOf(fH0Edit.get()), s.h0);
    showUnitText(*fREdit, s.r.text, s.r.unit);
    setText(lineEditOf(fAlphaEdit.get()), s.alpha);
    // The shape inputs the kind in the kind box shows.
    if (fPage) {
        const TLoadPageLogic& logic = fPage->logic();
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
        for (std::size_t i = 0; i < 5; ++i) {
            const TTrackBarValues& t = i < 4 ? s.dTracks[i] : s.h0Track;
            setText(fTrackUpEdits[i], t.up);
            setText(fTrackDownEdits[i], t.down);
            const QSignalBlocker block(fTrackBars[i]);
            fTrackBars[i]->setValue(t.pos);
            for (QWidget* w :
                 std::initializer_list<QWidget*>{fTrackBars[i], fTrackUpEdits[i], fTrackDownEdits[i]})
                w->setEnabled(unlocked);
        }
    }
    fH0UnitLabel->setText(text(s.h0Unit));
    const double cs[4] = {s.c0, s.c2, s.c4, s.c6};
    for (int i = 0; i < 4; ++i)
        setText(lineEditOf(fCEdits[i].get()), formatFloatGeneral(cs[i]));
    for (auto [spin, value] :
         {std::pair{fPointsSpinEdit, s.fitPoints}, std::pair{fLowerProcentSpinEdit, s.normalLower},
          std::pair{fUpperProcentSpinEdit, s.normalUpper},
          std::pair{fAccuracySpinEdit, static_cast<int>(strToFloatDef(s.accuracy, 10))}}) {
        const QSignalBlocker block(spin);
        spin->setValue(value);
    }
    fFileNameLabel->setText(fileNameLabelText(s.fileNameLabel));
    applyMethodView();
    fShowing = false;
    fillInputGraph();
    drawRoughnessContact();
}

int TIndenter::drawRoughnessContact()
{
    if (!fRoughnessImage || !fPage)
        return 0;
    const TLoadPageLogic& logic = fPage->logic();
    const TSelectRoughnessKindControl* kinds = logic.roughnessKindControl();
    const bool inclined =
        logic.isSingleRoughness() && kinds && kinds->isInclined() && !fEnvironment.switches.noInclined;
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
        if (!o) {
            showInputError(kMsgCantParseFunction, error);
            return kMsgCantParseFunction;
        }
        outline = std::move(*o);
        if (outline.message == 0 && outline.contactPoints.size() == 1)
            fContactPointLabel->setText(text(contactPointCaption(outline.contactPoints.front())));
        else if (outline.message != 0)
            showInputError(outline.message);
    } else {
        outline = kinds->isTipToTip()
                      ? tipToTipOutline(s.roughnessHi, s.roughnessHs, s.roughnessLi, s.roughnessLs, kW, kH)
                      : conformingOutline(s.roughnessHi, s.roughnessHs, s.roughnessLi, s.roughnessLs, kW, kH);
    }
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
    window.drawNew(logic.getShapeWindowShape(), logic.getia(), 0);
    window.showWindow();
}

void TIndenter::fillInputGraph()
{
    if (!fInputGraph || !fPage)
        return;
    TQCPLineGraph& graph = *fInputGraph;
    // "add to compare window" is offered while it has a line to hand over.
    struct CompareButton {
        TIndenter& form;
        ~CompareButton()
        {
            const int line = form.fStressLines[0];
            if (form.fAddToCompareButton)
                form.fAddToCompareButton->setEnabled(line >= 0 && form.fInputGraph->getLineActivity(line) &&
                                                     form.fInputGraph->getLinePointCount(line) > 0);
        }
    } compareButton{*this};
    // The lines are made once: the curve's three views, then the surface
    // stress and its second line. A refill clears and refills them.
    if (fCurveLines[0] < 0) {
        for (int i = 0; i < 3; ++i) {
            fCurveLines[static_cast<std::size_t>(i)] = graph.addLine(false);
            graph.setLineName(fCurveLines[static_cast<std::size_t>(i)],
                              curveGraphLineTable()[static_cast<std::size_t>(i)].name);
        }
        fStressLines = {graph.addLine(false), graph.addLine(false)};
        graph.setLineName(fStressLines[0], "stress zz");
    }
    const auto fill = [&](int aLine, bool aActive, const auto& aAdd) {
        graph.lockLine(aLine);
        graph.clearLine(aLine);
        aAdd(aLine);
        graph.setLineActivity(aLine, aActive);
        graph.unLockLine(aLine);
    };
    const auto none = [](int) {};
    TLoadPageLogic& logic = fPage->logic();
    const bool complex = logic.isDefineComplexStress();
    fSigmaZZButton->setVisible(logic.isDefineStress());
    fComplexStressForm->setVisible(complex);
    fComplexLoadRow->setVisible(complex);
    graph.plot()->setVisible(!complex);
    if (complex) {
        fComplexStressForm->drawStresses();
        return;
    }
    if (!logic.isEmptyInputGraph()) {
        // The measured curve: the chosen view's line shown, the others kept.
        const ILoadDepthTimeCurve& curve = logic.measuredCurve().curve();
        const auto view = static_cast<TCurveView>(std::clamp(fViewComboBox->currentIndex(), 0, 2));
        // "lateral" shows the lateral channels of a curve that has them.
        if (!curve.withLateralValues())
            fNormalLateralComboBox->setCurrentIndex(0);
        const bool lateral = fNormalLateralComboBox->currentIndex() == 1;
        if (lateral != state().useLateralCurveValues) {
            logic.measuredCurve().curve().setLateralMode(lateral);
            state().useLateralCurveValues = lateral;
            fFilledGeneration = -1;
        }
        const std::string bottom = trimText(bottomAxisCaptionForCurve(view, lateral));
        const std::string left = trimText(leftAxisCaptionForCurve(view, lateral));
        graph.setBottomAxisCaption(view == TCurveView::loadDepth
                                       ? curveAxisCaption(bottom, curve.getDepthFactor() - 6, "m")
                                       : curveAxisCaption(bottom, curve.getTimeFactor(), "s"));
        graph.setLeftAxisCaption(view == TCurveView::depthTime
                                     ? curveAxisCaption(left, curve.getDepthFactor() - 6, "m")
                                     : curveAxisCaption(left, curve.getLoadFactor(), "N"));
        // A view switch on the same curve only turns lines on and off.
        const int generation = logic.measuredCurve().generation();
        const bool sameCurve = fFilledGeneration == generation && fFilledPointCount == curve.getPointCount();
        if (sameCurve) {
            for (int i = 0; i < 3; ++i)
                graph.setLineActivity(fCurveLines[static_cast<std::size_t>(i)], i == inputLineOf(view));
        } else {
            const TInputGraphData d = inputGraphData(curve, true, bottom, left);
            if (!d.loadPointsBox)
                setLoadPointsCheckBoxChecked(false);
            const bool points = fLoadPointsCheckBox ? fLoadPointsCheckBox->isChecked() : d.loadPointsBox;
            const GraphPointArray* lines[] = {&d.loadDepth, &d.loadTime, &d.depthTime};
            for (int i = 0; i < 3; ++i)
                fill(fCurveLines[static_cast<std::size_t>(i)], i == inputLineOf(view), [&](int aLine) {
                    // Above 500 points the line is drawn without its points.
                    graph.setPointVisibility(aLine, points);
                    for (const TGraphPoint& p : *lines[i])
                        graph.addXYValues(aLine, p.x, p.y);
                });
        }
        fFilledGeneration = generation;
        fFilledPointCount = curve.getPointCount();
        // The normal/lateral box only for curves with lateral values.
        fNormalLateralComboBox->setVisible(curve.withLateralValues());
        if (fEvaluation)
            fEvaluation->curveFilled(view, lateral, true);
        for (int line : fStressLines)
            fill(line, false, none);
        graph.setLeftAxisAutoMinMax(true, true);
        graph.setBottomAxisAutoMinMax(true, true);
        finishGraphReplot();
        return;
    }
    // Without a measured curve the graph shows the surface stress of the
    // loaded contact.
    fFilledGeneration = -1;
    for (int line : fCurveLines)
        fill(line, false, none);
    drawStressLines();
}

int TIndenter::drawStressLines()
{
    TQCPLineGraph& graph = *fInputGraph;
    const auto fill = [&](int aLine, bool aActive, const auto& aAdd) {
        graph.lockLine(aLine);
        graph.clearLine(aLine);
        aAdd(aLine);
        graph.setLineActivity(aLine, aActive);
        graph.unLockLine(aLine);
    };
    const auto none = [](int) {};
    TLoadPageLogic& logic = fPage->logic();
    for (int line : fCurveLines)
        graph.setLineActivity(line, false);
    if (fEvaluation)
        fEvaluation->curveFilled(TCurveView::loadDepth, false, false);
    const double force = logic.SetF(0);
    const TContactStressGraph stress =
        contactStressGraph(logic.coreCalculation(), getaunitedittext(), getContactRadiusInMicrometer(), force,
                           getContactAmount(), {getC0Value(), getC2Value(), getC4Value(), getC6Value()});
    if (stress.message != 0) {
        for (int line : fStressLines)
            fill(line, false, none);
        finishGraphReplot();
        return stress.message;
    }
    // Radii in µm, stresses in N/µm² (TPa) before scaling; the samples from
    // the centre out are mirrored to the other side.
    fStressExponent = stress.stressExponent;
    fRadiusExponent = stress.radiusExponent;
    graph.setBottomAxisCaption(curveAxisCaption("x", stress.radiusExponent - 6, "m"));
    graph.setLeftAxisCaption(curveAxisCaption("stress zz", stress.stressExponent + 12, "Pa"));
    const std::vector<double>* values[] = {&stress.stresses, &stress.secondLine};
    for (std::size_t k = 0; k < 2; ++k)
        fill(fStressLines[k], true, [&](int aLine) {
            for (const TGraphPoint& p : mirroredStressPoints(stress.radiusStep, *values[k]))
                graph.addXYValues(aLine, p.x, p.y);
        });
    graph.setLeftAxisAutoMinMax(true, true);
    graph.setBottomAxisAutoMinMax(true, true);
    finishGraphReplot();
    return 0;
}

void TIndenter::clickSigmaZZButton()
{
    if (!fInputGraph || !fPage || fStressLines[0] < 0 || fPage->logic().isDefineComplexStress())
        return;
    readInputs();
    if (const int message = drawStressLines())
        showInputError(message);
    if (fAddToCompareButton)
        fAddToCompareButton->setEnabled(fInputGraph->getLineActivity(fStressLines[0]) &&
                                        fInputGraph->getLinePointCount(fStressLines[0]) > 0);
}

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
    s.contactRadius.text.assign(1, '0');
    showUnitText(*fAEdit, s.contactRadius.text, s.contactRadius.unit);
}

void TIndenter::indKindComboBoxChange(QComboBox* aBox)
{
    if (!fPage || !aBox)
        return;
    if (aBox == fRoughKindComboBox) {
        roughKindComboBoxChange();
        return;
    }
    const std::vector<std::pair<QComboBox*, TKindBox>> boxes = kindBoxes();
    const auto it =
        std::find_if(boxes.begin(), boxes.end(), [aBox](const auto& aEntry) { return aEntry.first == aBox; });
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
    fKindChange.applyToCoefficients(view, logic.isDefineIndenter(), rInMicroMeter, s);
    showValues();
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
        if (aBox && aBox->isHidden() == aVisible)
            aBox->setVisible(aVisible);
    };
    for (const auto& [box, kind] : kindBoxes())
        show(box, !roughness && (shown ? kind == *shown : kind == TKindBox::defineIndenter));
    show(fRoughKindComboBox, roughness);
    fIndKindLabel->setText(text(getIndenterKindLabel()));
}

std::vector<std::pair<QComboBox*, TKindBox>> TIndenter::kindBoxes() const
{
    return {{fIndKindComboBox, TKindBox::defineIndenter},
            {fImpactKindComboBox, TKindBox::impact},
            {fFitLDCKindComboBox, TKindBox::fitCurve},
            {fCalcFitLDCKindComboBox, TKindBox::calcFitCurve},
            {fDefineSpeedKindComboBox, TKindBox::defineSpeed}};
}

void TIndenter::updateIndenterKindView()
{
    TLoadPageFormValues::updateIndenterKindView();
    if (!fPage)
        return;
    showKindBoxes();
    if (fPage->logic().isSingleRoughness() && fRoughKindComboBox) {
        roughKindComboBoxChange();
        return;
    }
    const std::optional<TKindBox> shown = kindBoxOfMethod(fPage->logic(), fFitLDCKindComboBox != nullptr);
    for (const auto& [box, kind] : kindBoxes()) {
        if (box && shown && kind == *shown)
            indKindComboBoxChange(box);
    }
    if (!shown)
        showValues();
}

void TIndenter::dEditChanged(int aIndex)
{
    if (fShowing || fInCreate || aIndex < 0 || aIndex > 3 || !fPage)
        return;
    TLoadPageFormState& s = state();
    s.d[static_cast<std::size_t>(aIndex)] = fDEdits[static_cast<std::size_t>(aIndex)]->text().toStdString();
    // The paraboloid's own coefficients come back when it is chosen again.
    const TLoadPageLogic& logic = fPage->logic();
    const std::optional<TKindBox> shown = kindBoxOfMethod(logic, fFitLDCKindComboBox != nullptr);
    const TSelectIndenterKindControl* kinds = shown ? kindControl(logic, *shown) : nullptr;
    if (kinds && kinds->isParaboloid())
        fKindChange.saveParaboloid({s.d[0], s.d[1], s.d[2], s.d[3]});
}

void TIndenter::reducedComboBoxChange()
{
    if (fShowing || fInCreate || !fPage)
        return;
    readInputs();
    fPage->logic().changeReducedComboBox(fReducedComboBox);
    showValues();
}

void TIndenter::aAHComboBoxSelect()
{
    if (fShowing || fInCreate || !fPage)
        return;
    readInputs();
    fPage->logic().selectAAHComboBox();
    showValues();
}

void TIndenter::roughKindComboBoxChange()
{
    TSelectRoughnessKindControl* kinds = fPage ? fPage->logic().roughnessKindControl() : nullptr;
    if (!kinds)
        return;
    const TRoughnessKindView view = fRoughnessChange.change(*kinds, fEnvironment.switches, false,
                                                            [](int aNumber) { showInputError(aNumber); });
    if (fInputPanel)
        fInputPanel->setEnabled(view.inputPanelEnabled);
    showValues();
}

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
    const bool automatic = fH0AutoCheckBox ? fH0AutoCheckBox->isChecked() : true;
    const int depthFactor = fPage ? fPage->logic().measuredCurve().curve().getDepthFactor() : 0;
    const std::optional<TH0Display> shown = h0Display(automatic, aH0, depthFactor);
    if (!shown)
        return;
    TLoadPageFormState& s = state();
    s.h0 = shown->text;
    s.h0Unit = shown->unit;
    if (!fInputPanel)
        return;
    const bool wasShowing = fShowing;
    fShowing = true;
    setText(lineEditOf(fH0Edit.get()), s.h0);
    fH0UnitLabel->setText(text(s.h0Unit));
    fShowing = wasShowing;
}

void TIndenter::selectDefineIndenter()
{
    resetLoadPageView();
    TLoadPageFormValues::selectDefineIndenter();
    updateIndenterKindView();
}

void TIndenter::SelectSingleRoughness()
{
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

std::string TIndenter::getIndenterKindLabel() const
{
    const bool roughness = fPage && fPage->logic().isSingleRoughness() && fRoughKindComboBox;
    return roughness ? "kind of contact:" : "kind of indenter:";
}

int TIndenter::getContactAmount()
{
    const bool roughness = fPage && fPage->logic().isSingleRoughness();
    return roughness ? TLoadPageFormValues::getContactAmount() : 1;
}

void TIndenter::setFrictionControlsVisible(bool aVisible)
{
    for (QWidget* w : {static_cast<QWidget*>(fFrictionCheckBox), static_cast<QWidget*>(fFrictionButton)})
        if (w && w->isHidden() == (aVisible && !fFrictionKeptHidden))
            w->setVisible(aVisible && !fFrictionKeptHidden);
}

void TIndenter::hideFrictionControls()
{
    fFrictionKeptHidden = true;
    setFrictionControlsVisible(false);
}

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
    const TDropletImpactView dropletView = droplet ? dropletImpactView() : TDropletImpactView{};
    show(fInputPanel, dropletView.inputPanel);
    show(fDropletPanel, dropletView.dropletPanel);
    setFrictionControlsVisible(dropletView.frictionControls);
    showKindBoxes();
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

TLoadPageFormValues::TCurveFileImport TIndenter::curveImport()
{
    return [this](TQVCurve& aCurve, const std::string& aFile) {
        const IMultiCurveDlgPtr multi = createNullMultiCurveDlg();
        return importMeasurementFile(aCurve, aFile, curveDimensionDialog(), curveColumnsDialog(), *multi);
    };
}

void TIndenter::curveChanged()
{
    showValues();
    fillInputGraph();
}

void TIndenter::showFileNameLabel()
{
    if (fFileNameLabel)
        fFileNameLabel->show();
}

int TIndenter::getIndenterGraphWindowHeight()
{
    return fInputGraph ? fInputGraph->getGraphHeight() : 0;
}

int TIndenter::getIndenterGraphWindowWidth()
{
    return fInputGraph ? fInputGraph->getGraphWidth() : 0;
}

} // namespace lamivex

namespace lamivex {

void TIndenter::showGraphButtons()
{
    for (QWidget* w : {static_cast<QWidget*>(fSaveGraphButton), static_cast<QWidget*>(fAddToCompareButton)})
        if (w && w->isHidden())
            w->show();
}

void TIndenter::hideGraphButtons()
{
    for (QWidget* w : {static_cast<QWidget*>(fSaveGraphButton), static_cast<QWidget*>(fAddToCompareButton)})
        if (w)
            w->hide();
}

void TIndenter::drawPercentLine(int aLine, double aPercent)
{
    if (!fInputGraph || aLine < 0 || aLine >= fInputGraph->getLineCount())
        return;
    TQCPLineGraph& graph = *fInputGraph;
    graph.lockLine(aLine);
    graph.clearLine(aLine);
    graph.setLineInAutoRange(aLine, false); // runs past the curve's end
    const int view = fViewComboBox ? fViewComboBox->currentIndex() : 0;
    const int input = fCurveLines[view <= 0 ? 0 : 1];
    const int n = input < 0 ? 0 : graph.getLinePointCount(input);
    if (n > 0) {
        double maxLoad = graph.getYValue(input, 0);
        for (int i = 1; i < n; ++i)
            maxLoad = std::max(maxLoad, graph.getYValue(input, i));
        const double y = aPercent * maxLoad / 100;
        graph.addXYValues(aLine, 0, y);
        graph.addXYValues(aLine, 1.1 * graph.getLineXMaxValue(input), y);
    }
    graph.unLockLine(aLine);
}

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
        graph.setLeftAxisAutoMinMax(true, true);
        graph.setBottomAxisAutoMinMax(true, true);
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
    TLoadPageFormValues::selectDefineLoad();
    if (fFixedCheckBox)
        fFixedCheckBox->hide();
}

void TIndenter::selectDefineComplexStress()
{
    resetLoadPageView();
    TLoadPageFormValues::selectDefineComplexStress();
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

void TIndenter::setCreepResultsButtonEnabledAndUpdate(bool aEnabled)
{
    if (fEvaluation && fEvaluation->creepResultsButton()) {
        fEvaluation->creepResultsButton()->setEnabled(aEnabled);
        fEvaluation->creepResultsButton()->update();
    }
}

bool TIndenter::isFixedContactRadius()
{
    return fFixedCheckBox && fFixedCheckBox->isChecked();
}

void TIndenter::setFixedContactRadius(bool aFix)
{
    if (fFixedCheckBox)
        fFixedCheckBox->setChecked(aFix);
}

QGroupBox* TIndenter::buildLoadDotRealIndenterBox(QWidget* aParent)
{
    const TLoadDotRealIndenterInputs start;
    fLoadDotRealIndenterGB = new QGroupBox("define real indenter", aParent);
    fLoadDotRealIndenterGB->setObjectName("loadDotRealIndenterGB");
    auto* g = new QGridLayout(fLoadDotRealIndenterGB);
    auto* kinds = new QButtonGroup(fLoadDotRealIndenterGB);
    const char* const captions[3] = {"sphere", "cone", "exp shaped"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(captions[i], fLoadDotRealIndenterGB);
        kinds->addButton(b, i);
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
    QWidget* bLabel = g->itemAtPosition(1, 3)->widget();
    QWidget* nLabel = g->itemAtPosition(1, 5)->widget();
    const auto showKind = [this, bLabel, nLabel] {
        const TLoadDotRealIndenterView v = loadDotRealIndenterView(loadDotRealIndenterInputs().kind);
        fLoadDotREdit->setVisibility(v.radius);
        lineEditOf(fLoadDotConeAngleEdit.get())->setVisible(v.coneAngle);
        for (QWidget* w :
             {bLabel, nLabel, static_cast<QWidget*>(lineEditOf(fLoadDotRealExpShapedBEdit.get())),
              static_cast<QWidget*>(lineEditOf(fLoadDotRealExpShapedNEdit.get()))})
            w->setVisible(v.expShaped);
    };
    connect(kinds, &QButtonGroup::idClicked, this, showKind);
    showKind();
    fLoadDotRealIndenterGB->hide();
    return fLoadDotRealIndenterGB;
}

TLoadDotRealIndenterInputs TIndenter::loadDotRealIndenterInputs() const
{
    TLoadDotRealIndenterInputs in;
    if (!fLoadDotRealIndenterGB)
        return in;
    for (std::size_t i = 0; i < fLoadDotKindButtons.size(); ++i)
        if (fLoadDotKindButtons[i]->isChecked())
            in.kind = static_cast<TLoadDotIndenter>(i);
    in.r = formatFloatGeneral(fLoadDotREdit->getInMicroMeter());
    in.coneAngle = lineEditOf(fLoadDotConeAngleEdit.get())->text().toStdString();
    in.b = lineEditOf(fLoadDotRealExpShapedBEdit.get())->text().toStdString();
    in.n = lineEditOf(fLoadDotRealExpShapedNEdit.get())->text().toStdString();
    return in;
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

void TIndenter::setCurveCount(int aCount)
{
    if (fEvaluation)
        fEvaluation->setCurveCount(aCount);
}

int TIndenter::getCurveCount() const
{
    return fEvaluation ? fEvaluation->curveCount() : 1;
}

void TIndenter::FitTryGraphForEmptyCurve(GraphPointArray& aPoints)
{
    if (!fPage)
        return;
    const auto view =
        static_cast<TCurveView>(std::clamp(fViewComboBox ? fViewComboBox->currentIndex() : 0, 0, 2));
    TLoadPageLogic& logic = fPage->logic();
    const TEmptyCurveAxes axes = fitTryGraphForEmptyCurve(aPoints, view, state().useLateralCurveValues,
                                                          logic.measuredCurve().curve().getLoadFactor());
    if (fInputGraph) {
        fInputGraph->setBottomAxisCaption(axes.bottomCaption);
        fInputGraph->setLeftAxisCaption(axes.leftCaption);
    }
    if (logic.isCalcFitCurve()) {
        fCalcFitXExponent = axes.xExponent;
        fCalcFitYExponent = axes.yExponent;
    }
}

void TIndenter::createDrawPointsCheckBox(QHBoxLayout* aRow)
{
    fLoadPointsCheckBox = new QCheckBox("draw points", fLoadGraphPanel);
    fLoadPointsCheckBox->setChecked(true);
    connect(fLoadPointsCheckBox, &QCheckBox::clicked, this, [this] { loadPointsCheckBoxClick(); });
    aRow->addWidget(fLoadPointsCheckBox);
}

void TIndenter::setLoadPointsCheckBoxChecked(bool aChecked)
{
    if (fLoadPointsCheckBox)
        fLoadPointsCheckBox->setChecked(aChecked);
}

void TIndenter::loadPointsCheckBoxClick()
{
    if (!fInputGraph || !fLoadPointsCheckBox)
        return;
    for (int line : fCurveLines)
        if (line >= 0)
            fInputGraph->setPointVisibility(line, fLoadPointsCheckBox->isChecked());
    fInputGraph->redrawGraph();
}

void TIndenter::showPageModal(std::function<void()> aYesProc)
{
    // Nobody could answer during an automatic run.
    if (getAutomaticRunFlag()) {
        logInfo("load page shown modally during an automatic run: answered cancel");
        return;
    }
    fPageModalYes = std::move(aYesProc);
    fPageModalShown = true;
    // The caller goes on at once; the answer comes with endPageModal.
    if (!parentWidget())
        setWindowModality(Qt::ApplicationModal);
    show();
    raise();
}

bool TIndenter::endPageModal(int aModalResult)
{
    if (!fPageModalShown)
        return false;
    fPageModalShown = false;
    const std::function<void()> yes = std::move(fPageModalYes);
    fPageModalYes = nullptr;
    if (!parentWidget()) {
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
        fOKModalConnected = true;
        connect(fTakeCiButton, &QPushButton::clicked, this, [this] {
            if (fPageModalShown && fOKModalResult != 0)
                endPageModal(fOKModalResult);
        });
    }
}

void TIndenter::closeEvent(QCloseEvent* aEvent)
{
    endPageModal(kModalResultCancel);
    QWidget::closeEvent(aEvent);
}

void TIndenter::finishGraphReplot()
{
    if (!fInputGraph || !fInputGraph->plot())
        return;
    // Each change of the refill queued a replot: it runs now, once, and a
    // refill that queued none replots here.
    const int before = fInputGraph->replotCount();
    QCoreApplication::sendPostedEvents(fInputGraph->plot(), QEvent::MetaCall);
    if (fInputGraph->replotCount() == before)
        fInputGraph->replotNow();
}

// The evaluation's operations.

void TIndenter::addXY2OpLine(double aX, double aY)
{
    if (fEvaluation)
        fEvaluation->addXY2OpLine(aX, aY);
}

void TIndenter::addXY2OpEpsLine(double aX, double aY)
{
    if (fEvaluation)
        fEvaluation->addXY2OpEpsLine(aX, aY);
}

void TIndenter::clearOpLines()
{
    if (fEvaluation)
        fEvaluation->clearOpLines();
}

void TIndenter::lockOPMethodFitLine()
{
    if (fEvaluation)
        fEvaluation->lockOPMethodFitLine();
}

void TIndenter::unlockOPMethodFitLine()
{
    if (fEvaluation)
        fEvaluation->unlockOPMethodFitLine();
}

void TIndenter::addXY2OPMethodFitLine(double aX, double aY)
{
    if (fEvaluation)
        fEvaluation->addXY2OPMethodFitLine(aX, aY);
}

void TIndenter::clearOPMethodFitLine()
{
    if (fEvaluation)
        fEvaluation->clearOPMethodFitLine();
}

int TIndenter::getOPFitLine()
{
    return fEvaluation ? fEvaluation->getOPFitLine() : -1;
}

void TIndenter::clearTryGraph()
{
    TLoadPageFormValues::clearTryGraph();
    if (fEvaluation)
        fEvaluation->tryGraphChanged();
}

void TIndenter::unlockTryGraph()
{
    if (fEvaluation)
        fEvaluation->tryGraphChanged();
}

void TIndenter::clearHoldTimeTryGraph()
{
    TLoadPageFormValues::clearHoldTimeTryGraph();
    if (fEvaluation)
        fEvaluation->tryGraphChanged();
}

void TIndenter::unlockHoldTimeTryGraph()
{
    if (fEvaluation)
        fEvaluation->tryGraphChanged();
}

void TIndenter::lockUpperLine()
{
    if (fEvaluation)
        fEvaluation->lockUpperLine();
}

void TIndenter::unlockUpperLine()
{
    if (fEvaluation)
        fEvaluation->unlockUpperLine();
}

void TIndenter::clearUpperLine()
{
    if (fEvaluation)
        fEvaluation->clearUpperLine();
}

void TIndenter::addXYValue2UpperLine(double aX, double aY)
{
    if (fEvaluation)
        fEvaluation->addXYValue2UpperLine(aX, aY);
}

void TIndenter::setUpperLineBorders(double aLoad, double)
{
    if (fEvaluation)
        fEvaluation->setUpperLineBorders(aLoad);
}

void TIndenter::setLowerProcentMaxValue(int aValue)
{
    if (fEvaluation)
        fEvaluation->setLowerProcentMaxValue(aValue);
}

void TIndenter::ChangeLowerProcentSpinEdit()
{
    if (fEvaluation)
        fEvaluation->lowerProcentChanged();
}

void TIndenter::ChangeUpperProcentSpinEdit()
{
    if (fEvaluation)
        fEvaluation->upperProcentChanged();
}

void TIndenter::updateFitPercents(bool aForLateral)
{
    TLoadPageFormValues::updateFitPercents(aForLateral);
    if (fEvaluation)
        fEvaluation->updateFitPercents(aForLateral);
}

void TIndenter::setNormalLoadLowerFitRangeValue(int aValue)
{
    TLoadPageFormValues::setNormalLoadLowerFitRangeValue(aValue);
    // The range handler alone: the other inputs keep what the logic holds.
    if (fLowerProcentSpinEdit && fLowerProcentSpinEdit->value() != aValue) {
        {
            const QSignalBlocker block(fLowerProcentSpinEdit);
            fLowerProcentSpinEdit->setValue(aValue);
        }
        if (fEvaluation)
            fEvaluation->lowerProcentChanged();
    }
}

void TIndenter::setNormalLoadUpperFitRangeValue(int aValue)
{
    TLoadPageFormValues::setNormalLoadUpperFitRangeValue(aValue);
    if (fUpperProcentSpinEdit && fUpperProcentSpinEdit->value() != aValue) {
        {
            const QSignalBlocker block(fUpperProcentSpinEdit);
            fUpperProcentSpinEdit->setValue(aValue);
        }
        if (fEvaluation)
            fEvaluation->upperProcentChanged();
    }
}

void TIndenter::setResultText(int aIndex, const std::string& aText)
{
    if (fEvaluation)
        fEvaluation->setResultText(aIndex, aText);
}

void TIndenter::setUseOPResultButtonEnabled(bool aEnabled)
{
    TLoadPageFormValues::setUseOPResultButtonEnabled(aEnabled);
    if (fEvaluation)
        fEvaluation->updateUseOPResultButton();
}

void TIndenter::setRMSLabelCaption(const std::string& aText)
{
    if (fEvaluation && fEvaluation->rmsLabel())
        fEvaluation->rmsLabel()->setText(text(aText));
}

void TIndenter::showCSMMode(bool aCsm, bool aOneCSMIndenter)
{
    TLoadPageFormValues::showCSMMode(aCsm, aOneCSMIndenter);
    if (!fEvaluation)
        return;
    fEvaluation->setCSMMode(aCsm, aOneCSMIndenter);
    // The curve's input lines go with the try lines.
    for (int line : fCurveLines)
        if (line >= 0) {
            fInputGraph->clearLine(line);
            fInputGraph->setLineActivity(line, false);
        }
    fFilledGeneration = -1;
    fForceEdit->setVisibility(!aCsm);
    fForceLabel->setVisible(!aCsm);
    if (aCsm) {
        auto* grid = static_cast<QGridLayout*>(fTrackBarPanel->layout());
        for (int column = 0; column < 4; ++column)
            if (QLayoutItem* item = grid->itemAtPosition(4, column); item && item->widget())
                item->widget()->hide();
    } else {
        h0AutoCheckBoxClick();
    }
    fInputGraph->replotNow();
}

} // namespace lamivex
