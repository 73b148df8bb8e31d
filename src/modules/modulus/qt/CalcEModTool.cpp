/*
 * Shows the page for calculating Young's modulus and passes the user's input to a page logic
 * object that holds the state. The widgets are built late, when the panel first shows or an
 * accessor needs one; from then on each change the logic reports runs refresh(), which copies the
 * whole state into the widgets and the graph. User actions travel the other way, through signal
 * handlers that call the logic or write into its state. At the end, a small unit creates the page
 * on first use and hands it out without giving away ownership.
 */
#include "modules/modulus/qt/CalcEModTool.h"

#include "app/modules/NullPages.h"
#include "app/widgets/FileFilter.h"
#include "app/widgets/qt/FirstShow.h"
#include "app/widgets/qt/GuiHelpersQt.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/QtBridge.h"
#include "core/base/NumberText.h"
#include "modules/modulus/CalcEmodPageSources.h"
#include "views/common/qt/PictureFiles.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lamivex {

namespace {

constexpr int kMaxLayers = 15;
// Colours as 0x00BBGGRR.
constexpr TQVColor kGreen = 0x008000, kLime = 0x00FF00, kYellow = 0x00FFFF, kRed = 0x0000FF,
                   kMaroon = 0x000080, kBlack = 0x000000, kBlue = 0xFF0000;
const char* const kLightBlue = "#DDEEFF";

QLabel* label(const QString& aText, QWidget* aParent, int aMinWidth = 0)
{
    auto* l = new QLabel(aText, aParent);
    // A width of 0 leaves the size to the layout. The layer rows and the captions above them pass
    // fixed minimum widths so that their columns line up.
    if (aMinWidth > 0)
        l->setMinimumWidth(aMinWidth);
    return l;
}

void shade(QWidget* aWidget, const char* aColour)
{
    // Without this flag a plain child widget does not paint its Window colour, and the palette set
    // below would have no visible effect.
    aWidget->setAutoFillBackground(true);
    QPalette p = aWidget->palette();
    p.setColor(QPalette::Window, QColor(aColour));
    aWidget->setPalette(p);
}

// Index of the kind panel in the indenter row's stack.
int kindPanelIndex(TIndenterKind aKind)
{
    // The numbers are positions in fKindPanels and must follow the order of the addPanel() calls
    // in buildIndenterRow(). Cone gives 3, for example, which is the fourth panel added, the one
    // with R and alpha.
    switch (aKind) {
    case TIndenterKind::Sphere:
        return 1;
    case TIndenterKind::Paraboloid:
        return 2;
    case TIndenterKind::Cone:
        return 3;
    case TIndenterKind::FlatPunch:
        return 4;
    case TIndenterKind::ExpShaped:
        return 5;
    case TIndenterKind::CustomerDefined:
        return 6;
    case TIndenterKind::TimeDepending:
        return 7;
    // Index 0 is an empty panel, so a kind without inputs of its own shows no edits.
    default:
        return 0;
    }
}

} // namespace

TCalcEModTool::TCalcEModTool(ICalcEmodPageSources* aSources, QWidget* aParent) : TLamivexForm(aParent)
{
    setWindowTitle("Calculate Young's Modulus");
    // A caller may bring its own sources, which then must outlive this page, as the logic is built
    // on a reference to them. With null the page creates and owns a set, and only then does it
    // follow the program's load page environment.
    if (!aSources) {
        fOwnSources = std::make_unique<TFlowCalcEmodPageSources>();
        aSources = fOwnSources.get();
    }
    fLogic = std::make_unique<TCalcEmodPageLogic>(*aSources, kMaxLayers);
    // The program's page follows the flow control's mode of the moment.
    if (fOwnSources)
        fLogic->setEnvironmentSource(currentLoadPageEnvironment);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    fPanel = new QFrame(this);
    fPanel->setObjectName("CalcEmodPanel");
    outer->addWidget(fPanel);
    auto* holder = new QVBoxLayout(fPanel);
    holder->setContentsMargins(0, 0, 0, 0);
    // Defers the building of the widgets to the first show of the panel. Until then the logic
    // already works, but refresh() has nothing to write to and returns.
    new TFirstShowHook(*fPanel, [this] { ensureForm(); });
    fLogic->setChangedHandler([this] { refresh(); });
    resize(955, 643);
}

TCalcEModTool::~TCalcEModTool()
{
    // Taken off first, so that no change reported during the teardown runs refresh() on widgets
    // that are being deleted.
    fLogic->setChangedHandler(nullptr);
    // The page panel may stand on a tab sheet of another window.
    delete fPanel.data();
}

void TCalcEModTool::ensureForm()
{
    // Makes repeated calls harmless: the show hook and the accessors may come in any order, and
    // only the first call builds.
    if (fForm || !fPanel)
        return;
    // Set before the children exist, so refresh() no longer returns early while buildForm() runs.
    // Nothing in buildForm() may therefore make the logic report a change, or refresh() would use
    // widgets that are not made yet.
    fForm = new QWidget(fPanel);
    buildForm();
    fPanel->layout()->addWidget(fForm);
    // Catches up with the state changes that came before the form existed, which refresh() had
    // skipped.
    refresh();
    // Built while the panel shows: the widgets show at once, laid out.
    if (fPanel->isVisible()) {
        fPanel->layout()->activate();
        fForm->show();
    }
}

void TCalcEModTool::buildForm()
{
    auto* main = new QVBoxLayout(fForm);
    main->setContentsMargins(8, 8, 8, 8);
    main->setSpacing(6);

    auto* head = new QHBoxLayout;
    fTitle = label(toQString(fLogic->state().title), fForm);
    QFont bold = fTitle->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    fTitle->setFont(bold);
    head->addWidget(fTitle);
    head->addStretch(1);
    main->addLayout(head);
    fBestFit = label(QString(), fForm);
    fBestFit->setWordWrap(true);
    fBestFit->hide();
    main->addWidget(fBestFit);

    auto* middle = new QHBoxLayout;
    main->addLayout(middle, 1);
    auto* left = new QVBoxLayout;
    middle->addLayout(left, 0);

    auto* captions = new QHBoxLayout;
    captions->addSpacing(90);
    captions->addWidget(label("Poisson's ratio", fForm, 90));
    captions->addWidget(label("Young's modulus", fForm, 110));
    captions->addWidget(label("layer thickness", fForm, 100));
    captions->addStretch(1);
    left->addLayout(captions);

    // The start edit moves onto the chosen line.
    fStartControls = new QWidget(fForm);
    auto* start = new QHBoxLayout(fStartControls);
    start->setContentsMargins(0, 0, 0, 0);
    start->addWidget(label("start:", fStartControls));
    fStartEdit = new QLineEdit("0", fStartControls);
    // It holds a value of 15 significant digits.
    fStartEdit->setMinimumWidth(lineEditWidthFor(fStartEdit, QStringLiteral("-0.123456789012345")));
    fStartEdit->setEnabled(TCalcEmodPageLogic::designAllows(true));
    start->addWidget(fStartEdit);
    start->addWidget(label("GPa", fStartControls));
    fStartControls->hide();

    // Sized before the first buildLayerRow() call, because that method writes into its entry by
    // index. The index is the line number, with 0 for the substrate.
    fRows.resize(kMaxLayers + 1);
    auto* scroll = new QScrollArea(fForm);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::StyledPanel);
    auto* list = new QWidget(scroll);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    // Odd lines get the light blue background and even ones white. The rows are added top down,
    // and the stretch after them keeps a short list at the upper edge.
    for (int n = 1; n <= kMaxLayers; ++n)
        listLayout->addWidget(buildLayerRow(n, n % 2 == 1));
    listLayout->addStretch(1);
    scroll->setWidget(list);
    scroll->setMinimumSize(400, 130);
    left->addWidget(scroll, 1);
    // The substrate line stands outside the scroll area, so it stays in view however far the
    // layers are scrolled.
    left->addWidget(buildLayerRow(0, true));

    // Two columns, filled row by row: result 1 goes to row 0, column 0, result 2 to row 0, column
    // 1, and result 5 to row 2, column 0.
    auto* results = new QGridLayout;
    for (int n = 1; n <= 5; ++n)
        results->addWidget(buildResultPanel(n), (n - 1) / 2, (n - 1) % 2);
    left->addLayout(results);
    // The best of the results, for a fit engine that ranks them.
    auto* bestFrame = new QFrame(fForm);
    bestFrame->setFrameShape(QFrame::StyledPanel);
    fBestResultPanel = bestFrame;
    fBestResultPanel->setObjectName("BestResultPanel");
    auto* best = new QHBoxLayout(fBestResultPanel);
    best->addWidget(label("best result:", fBestResultPanel));
    best->addStretch(1);
    fBestResultPanel->hide();
    left->addWidget(fBestResultPanel);
    left->addWidget(buildCalculationPanel());

    auto* right = new QVBoxLayout;
    middle->addLayout(right, 1);
    fGraphHost = new QWidget(fForm);
    // Narrow enough that the layer lines with the start edit keep their
    // width in a window of 924 pixels; the graph grows with the window.
    fGraphHost->setMinimumSize(340, 340);
    right->addWidget(fGraphHost, 1);
    // Needs fGraphHost, which the graph is aligned to, and must come before anything that draws,
    // since the handlers below use fGraph without a check.
    createFitGraph();
    auto* graphButtons = new QHBoxLayout;
    fPictureButton = new QPushButton("save picture", fForm);
    fPictureButton->setToolTip("save the graph as a picture");
    connect(fPictureButton, &QPushButton::clicked, this, [this] { askPictureFile(); });
    graphButtons->addWidget(fPictureButton);
    fDrawPoints = new QCheckBox("draw points", fForm);
    // Matches the style that createFitGraph() gives the input line, whose points start visible.
    // The box switches the points of that line only; the fits keep theirs.
    fDrawPoints->setChecked(true);
    connect(fDrawPoints, &QCheckBox::clicked, this, [this](bool aOn) {
        fGraph->setPointVisibility(kInputLine, aOn);
        fGraph->redrawGraph();
    });
    graphButtons->addWidget(fDrawPoints);
    fCurveName = label(QString(), fForm);
    graphButtons->addWidget(fCurveName, 1);
    fLoadGraphButton = new QPushButton("load graph", fForm);
    connect(fLoadGraphButton, &QPushButton::clicked, this, [this] { askCurveFile(); });
    graphButtons->addWidget(fLoadGraphButton);
    fImportGraphButton = new QPushButton("import from load page", fForm);
    fImportGraphButton->setToolTip("import graph from \"fit load-depth-curve\" page");
    connect(fImportGraphButton, &QPushButton::clicked, this, [this] { fLogic->importCurveFromLoadPage(); });
    graphButtons->addWidget(fImportGraphButton);
    right->addLayout(graphButtons);
    right->addWidget(buildIndentationRow());

    auto* weak = new QHBoxLayout;
    fInsertWIButton = new QPushButton("insert weakened interface", fForm);
    fEditWIButton = new QPushButton("edit weakened interface", fForm);
    fInsertWIButton->setEnabled(TCalcEmodPageLogic::designAllows(false));
    fEditWIButton->setEnabled(TCalcEmodPageLogic::designAllows(false));
    connect(fInsertWIButton, &QPushButton::clicked, this, [this] { fLogic->insertWeakInterfaceClick(); });
    connect(fEditWIButton, &QPushButton::clicked, this, [this] { fLogic->editWeakInterfaceClick(); });
    weak->addWidget(fInsertWIButton);
    weak->addWidget(fEditWIButton);
    weak->addStretch(1);
    main->addLayout(weak);
    main->addWidget(buildIndenterRow());

    auto* buttons = new QHBoxLayout;
    fStartButton = new QPushButton("start calculation", fForm);
    fStartButton->setEnabled(TCalcEmodPageLogic::designAllows(false));
    // Hides the text of an earlier best fit before the new run starts, so that an old result does
    // not stand beside a running calculation.
    connect(fStartButton, &QPushButton::clicked, this, [this] {
        fBestFit->hide();
        fLogic->executeFit();
    });
    fCancelButton = new QPushButton("cancel calculation", fForm);
    fCancelButton->setEnabled(TCalcEmodPageLogic::designAllows(false));
    fCancelButton->hide();
    fResetButton = new QPushButton("reset", fForm);
    fResetButton->setVisible(TCalcEmodPageLogic::designAllows(true));
    connect(fResetButton, &QPushButton::clicked, this, [this] { clickResetButton(); });
    fOKButton = new QPushButton("OK", fForm);
    fOKButton->setVisible(TCalcEmodPageLogic::designAllows(true));
    // The button passes itself as the sender, which the logic receives unchanged through
    // clickCloseButton().
    connect(fOKButton, &QPushButton::clicked, this, [this] { clickCloseButton(fOKButton); });
    fCloseButton = new QPushButton("close", fForm);
    fCloseButton->setVisible(TCalcEmodPageLogic::designAllows(false));
    buttons->addWidget(fStartButton);
    buttons->addWidget(fCancelButton);
    buttons->addStretch(1);
    buttons->addWidget(fResetButton);
    buttons->addWidget(fOKButton);
    buttons->addWidget(fCloseButton);
    main->addLayout(buttons);
}

QWidget* TCalcEModTool::buildLayerRow(int aLine, bool aShaded)
{
    // The entry must exist already; the reference is used only within this method, so the handlers
    // below capture the line number and not the entry.
    TLayerRow& r = fRows[static_cast<std::size_t>(aLine)];
    // The form is only the first parent. Adding the row to the layout of the scrolled list moves
    // it under that list.
    r.row = new QFrame(fForm);
    if (aShaded)
        shade(r.row, kLightBlue);
    else
        shade(r.row, "#FFFFFF");
    auto* l = new QHBoxLayout(r.row);
    l->setContentsMargins(4, 2, 4, 2);
    r.box = new QCheckBox(r.row);
    r.box->setObjectName(aLine == 0 ? QString("SubstrateCheckBox") : QString("L%1CheckBox").arg(aLine));
    // The clicked signal comes from the user and not from setChecked(), so refresh() can set the
    // box without a call back into the logic.
    connect(r.box, &QCheckBox::clicked, this, [this, aLine](bool aOn) { fLogic->clickLayerBox(aLine, aOn); });
    l->addWidget(r.box);
    r.layer = label(aLine == 0 ? QString("substrate:") : QString("layer %1:").arg(aLine), r.row, 70);
    l->addWidget(r.layer);
    r.ny = label(QString(), r.row, 90);
    r.ny->setToolTip("Poisson's ratio");
    l->addWidget(r.ny);
    if (aLine == 0) {
        auto* e = label("E:", r.row);
        e->setToolTip("Young's modulus");
        l->addWidget(e);
    }
    r.emod = label(QString(), r.row, 110);
    r.emod->setToolTip("Young's modulus");
    l->addWidget(r.emod);
    // The start edit takes the modulus label's place on the chosen line.
    r.startSlot = new QHBoxLayout;
    l->addLayout(r.startSlot);
    r.height = label(QString(), r.row, 100);
    l->addWidget(r.height);
    l->addStretch(1);
    return r.row;
}

QWidget* TCalcEModTool::buildResultPanel(int aN)
{
    // Results are numbered from 1 for the user and the logic but stored from 0: result 3 lives in
    // fResults[2]. The handlers below pass the number from 1.
    TResultPanel& p = fResults[static_cast<std::size_t>(aN - 1)];
    p.panel = new QFrame(fForm);
    p.panel->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(p.panel);
    g->setContentsMargins(4, 4, 4, 4);
    p.value = label(QString(), p.panel);
    p.unit = label("GPa", p.panel);
    p.e1 = label(QString(), p.panel);
    p.deviation = label(QString(), p.panel);
    p.deviation->setToolTip("root-mean-square deviation");
    p.take = new QPushButton("take", p.panel);
    p.take->hide();
    connect(p.take, &QPushButton::clicked, this, [this, aN] { fLogic->takeFitResult(aN); });
    p.draw = new QCheckBox("draw graph", p.panel);
    p.draw->setChecked(true);
    connect(p.draw, &QCheckBox::clicked, this, [this, aN](bool aOn) { fLogic->setDrawGraph(aN, aOn); });
    p.ascii = new QPushButton("save as ascii", p.panel);
    connect(p.ascii, &QPushButton::clicked, this, [this, aN] { askAsciiFile(aN); });
    g->addWidget(label(QString("result %1:").arg(aN), p.panel), 0, 0);
    g->addWidget(p.value, 0, 1);
    g->addWidget(p.unit, 0, 2);
    g->addWidget(p.e1, 1, 1, 1, 2);
    g->addWidget(p.deviation, 2, 0, 1, 3);
    g->addWidget(p.draw, 3, 0, 1, 2);
    g->addWidget(p.ascii, 3, 2);
    g->addWidget(p.take, 4, 2);
    // Hidden until refresh() finds the panel marked visible in the state.
    p.panel->hide();
    return p.panel;
}

QWidget* TCalcEModTool::buildCalculationPanel()
{
    fCalcPanel = new QFrame(fForm);
    fCalcPanel->setObjectName("CalcPanel");
    auto* g = new QGridLayout(fCalcPanel);
    // Range and value are set before any handler is connected, so the start values reach neither
    // the logic nor its state. refresh() replaces those of the boxes it knows with the state's
    // values.
    const auto spin = [this](int aMin, int aMax, int aValue, const char* aName) {
        auto* s = new QSpinBox(fCalcPanel);
        s->setObjectName(aName);
        s->setRange(aMin, aMax);
        s->setValue(aValue);
        return s;
    };
    g->addWidget(label("now trying: GPa", fCalcPanel), 0, 0, 1, 8);

    g->addWidget(label("fit:", fCalcPanel), 1, 0);
    fFitPointsSpin = spin(5, 50, 10, "PointsSpinEdit");
    // Written straight into the state, without a call that could trigger a refresh, as no other
    // widget depends on the number of points.
    connect(fFitPointsSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int aValue) { fLogic->state().fitPoints = aValue; });
    g->addWidget(fFitPointsSpin, 1, 1);
    g->addWidget(label("points", fCalcPanel), 1, 2);
    g->addWidget(label("from", fCalcPanel), 1, 3);
    // The percentages go through setters of the logic instead of into the state directly. The
    // ranges given here are only the outer bounds; refresh() narrows them with lowerMax and
    // upperMin, so that each box is limited by the state.
    fLowerPercentSpin = spin(1, 99, 1, "LowerProcentSpinEdit");
    connect(fLowerPercentSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int aValue) { fLogic->setLowerPercent(aValue); });
    g->addWidget(fLowerPercentSpin, 1, 4);
    g->addWidget(label("%", fCalcPanel), 1, 5);
    g->addWidget(label("to", fCalcPanel), 1, 6);
    fUpperPercentSpin = spin(1, 100, 100, "UpperProcentSpinEdit");
    connect(fUpperPercentSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int aValue) { fLogic->setUpperPercent(aValue); });
    g->addWidget(fUpperPercentSpin, 1, 7);
    g->addWidget(label("% of curve", fCalcPanel), 1, 8);

    g->addWidget(label("indenter:", fCalcPanel), 2, 0);
    g->addWidget(label("E:", fCalcPanel), 2, 1, Qt::AlignRight);
    fIndenterEmodEdit = new QLineEdit(toQString(fLogic->state().indenterEmod), fCalcPanel);
    fIndenterEmodEdit->setObjectName("IndEEdit");
    fIndenterEmodEdit->setToolTip("Young's modulus");
    // The textEdited signal reports typing and not setText(), so refresh() can correct the text
    // without writing it back. The text is stored as typed, with no check here whether it is a
    // number.
    connect(fIndenterEmodEdit, &QLineEdit::textEdited, this,
            [this](const QString& aText) { fLogic->state().indenterEmod = fromQString(aText); });
    g->addWidget(fIndenterEmodEdit, 2, 2, 1, 2);
    g->addWidget(label("GPa", fCalcPanel), 2, 4);
    fIndenterNyEdit = new QLineEdit(toQString(fLogic->state().indenterNy), fCalcPanel);
    fIndenterNyEdit->setObjectName("IndNyEdit");
    fIndenterNyEdit->setToolTip("Poisson's ratio");
    connect(fIndenterNyEdit, &QLineEdit::textEdited, this,
            [this](const QString& aText) { fLogic->state().indenterNy = fromQString(aText); });
    g->addWidget(fIndenterNyEdit, 2, 5, 1, 2);

    g->addWidget(label("accuracy:", fCalcPanel), 3, 0);
    g->addWidget(spin(5, 50, 10, "ProfAccuSpinEdit"), 3, 1);
    g->addWidget(label("fit-accuracy:", fCalcPanel), 3, 2);
    fFitAccuracyBox = new QComboBox(fCalcPanel);
    fFitAccuracyBox->setObjectName("FitAccuracyComboBox");
    fFitAccuracyBox->addItems({"normal", "high"});
    // The activated signal comes only from a choice by the user, not from setCurrentIndex(). The
    // stored value is the index in the list: 0 for normal, 1 for high.
    connect(fFitAccuracyBox, QOverload<int>::of(&QComboBox::activated), this,
            [this](int aIndex) { fLogic->state().fitAccuracy = aIndex; });
    g->addWidget(fFitAccuracyBox, 3, 3, 1, 2);
    g->addWidget(label("max steps:", fCalcPanel), 3, 5);
    fMaxStepsSpin = spin(5, 500, 15, "MaxIterSpinEdit");
    connect(fMaxStepsSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int aValue) { fLogic->state().maxSteps = aValue; });
    g->addWidget(fMaxStepsSpin, 3, 6, 1, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{fMaxStepsSpin, fFitAccuracyBox})
        w->setEnabled(TCalcEmodPageLogic::designAllows(true));

    // Options of a fit engine this edition does not have.
    auto* sections = new QCheckBox("sections", fCalcPanel);
    sections->setObjectName("SectionsCheckBox");
    sections->setChecked(true);
    auto* newMethod = new QCheckBox("new method", fCalcPanel);
    newMethod->setObjectName("NewMethodCheckBox");
    for (QCheckBox* box : {sections, newMethod}) {
        box->hide();
        g->addWidget(box, 4, box == sections ? 0 : 2, 1, 2);
    }

    fCalcPanel->setVisible(TCalcEmodPageLogic::designAllows(true));
    return fCalcPanel;
}

QWidget* TCalcEModTool::buildIndentationRow()
{
    auto* row = new QWidget(fForm);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    // The indentation the fit is for: the lateral one is not offered.
    fNormalIndentation = new QRadioButton("normal indentation", row);
    fNormalIndentation->setObjectName("normalLoadRB");
    // Checked from the start, and with the other button hidden the user cannot leave this choice,
    // so indentationClicked() finds it checked.
    fNormalIndentation->setChecked(true);
    fLateralIndentation = new QRadioButton("lateral indentation", row);
    fLateralIndentation->setObjectName("lateralLoadRB");
    fLateralIndentation->hide();
    // A group of its own keeps these two exclusive between themselves and apart from the five ny
    // buttons, which have their own group below.
    auto* indentation = new QButtonGroup(row);
    indentation->addButton(fNormalIndentation);
    indentation->addButton(fLateralIndentation);
    for (QRadioButton* b : {fNormalIndentation, fLateralIndentation})
        connect(b, &QRadioButton::clicked, this, [this] { indentationClicked(false); });
    l->addWidget(fNormalIndentation);
    l->addWidget(fLateralIndentation);

    // The Poisson's ratio of the result sets.
    fNyPanel = new QWidget(row);
    fNyPanel->setObjectName("nyPanel");
    auto* ny = new QHBoxLayout(fNyPanel);
    ny->setContentsMargins(0, 0, 0, 0);
    ny->addWidget(label("ny:", fNyPanel));
    auto* nyGroup = new QButtonGroup(fNyPanel);
    for (int n = 1; n <= 5; ++n) {
        auto* b = new QRadioButton(QString::number(n), fNyPanel);
        b->setObjectName(QString("ny%1RB").arg(n));
        b->setChecked(n == 1);
        nyGroup->addButton(b, n);
        // Passing true makes indentationClicked() show the results again after it has updated the
        // graph; the buttons above pass false and leave the results as they are.
        connect(b, &QRadioButton::clicked, this, [this] { indentationClicked(true); });
        ny->addWidget(b);
    }
    ny->addStretch(1);
    fNyPanel->hide();
    l->addWidget(fNyPanel);

    // The speed of a fit run.
    fSpeedControls = new QWidget(row);
    fSpeedControls->setObjectName("SpeedPanel");
    auto* speed = new QGridLayout(fSpeedControls);
    speed->setContentsMargins(0, 0, 0, 0);
    speed->addWidget(label("speeding up calculation", fSpeedControls), 0, 0, 1, 2);
    auto* track = new QSlider(Qt::Horizontal, fSpeedControls);
    track->setObjectName("SpeedTrackBar");
    track->setRange(0, 10);
    track->setValue(10);
    speed->addWidget(track, 1, 0, 1, 2);
    speed->addWidget(label("highest accuracy", fSpeedControls), 2, 0);
    speed->addWidget(label("fastest calculation", fSpeedControls), 2, 1, Qt::AlignRight);
    fSpeedControls->setVisible(TCalcEmodPageLogic::designAllows(true));
    l->addWidget(fSpeedControls);
    l->addStretch(1);

    return row;
}

// Uses the graph and the indenter row. The row is built after the buttons that call this method,
// which works because their handlers run only on a click, when the form is complete.
void TCalcEModTool::indentationClicked(bool aNyButton)
{
    // The input line and the fit range belong to the normal indentation;
    // so does the indenter line.
    const bool normal = fNormalIndentation->isChecked();
    for (int line :
         {static_cast<int>(kLowerLine), static_cast<int>(kUpperLine), static_cast<int>(kInputLine)})
        fGraph->setLineActivity(line, normal);
    // One redraw for all three lines, after the last of them has been switched.
    fGraph->redrawGraph();
    // Both conditions must hold: a normal indentation does not bring back a row that the logic
    // itself hides.
    fIndenterRow->setVisible(normal && fLogic->indenterLine().isLineVisible());
    if (aNyButton)
        fLogic->showFitResults();
}

QWidget* TCalcEModTool::buildIndenterRow()
{
    fIndenterRow = new QFrame(fForm);
    shade(fIndenterRow, "#FFFFFF");
    fIndenterRow->setMinimumHeight(32);
    auto* row = new QHBoxLayout(fIndenterRow);
    row->setContentsMargins(10, 2, 10, 2);
    fKindCombo = new QComboBox(fIndenterRow);
    fKindCombo->setMinimumWidth(143);
    connect(fKindCombo, QOverload<int>::of(&QComboBox::activated), this,
            [this](int aIndex) { fLogic->indenterLine().selectItem(aIndex); });
    row->addWidget(fKindCombo);
    fKindPanels = new QStackedWidget(fIndenterRow);
    // The edits below keep pointers into this object, so the strings must stay at their addresses
    // for as long as the form lives. The logic may change their contents but must not replace the
    // object that holds them.
    auto& in = fLogic->indenterLine().inputs();
    // Builds one panel of the stack from pairs of caption and target string. An empty list makes a
    // blank panel, which still takes up an index and so keeps the following ones in step with
    // kindPanelIndex().
    auto addPanel = [this](std::initializer_list<std::pair<QString, std::string*>> aEdits) {
        auto* panel = new QWidget(fKindPanels);
        auto* l = new QHBoxLayout(panel);
        l->setContentsMargins(0, 0, 0, 0);
        for (const auto& [caption, text] : aEdits) {
            l->addWidget(label(caption, panel));
            auto* edit = new QLineEdit(toQString(*text), panel);
            edit->setMaximumWidth(105);
            // Stores the address of the string with the edit, so that refreshIndenterRow() can
            // update all edits in one loop without a list of them. Whoever reads it back must cast
            // to the same type, std::string*.
            edit->setProperty("lamivexValue", QVariant::fromValue<void*>(text));
            connect(edit, &QLineEdit::textEdited, this, [text](const QString& t) { *text = fromQString(t); });
            l->addWidget(edit);
        }
        l->addStretch(1);
        fKindPanels->addWidget(panel);
    };
    // The order of these calls is the numbering that kindPanelIndex() returns. A new kind needs
    // its panel at the matching place, or every later kind would show the inputs of another one.
    addPanel({});
    addPanel({{"R:", &in.sphereR}});
    addPanel({{"d0", &in.d[0]}, {"d2", &in.d[1]}, {"d4", &in.d[2]}, {"d6", &in.d[3]}});
    addPanel({{"R:", &in.coneR}, {"alpha:", &in.alpha}});
    addPanel({{"R:", &in.flatPunchR}, {"\u00E3:", &in.aTild}});
    addPanel({{"B:", &in.b}, {"n:", &in.n}});
    addPanel({{"function:", &in.function}});
    // Blank panel at index 7, for the time depending kind, which has no inputs here.
    addPanel({});
    row->addWidget(fKindPanels, 1);
    row->addWidget(label("h0: autofit", fIndenterRow));
    fAutofitH0 = new QCheckBox("autofit h0", fIndenterRow);
    fAutofitH0->setChecked(true);
    connect(fAutofitH0, &QCheckBox::clicked, this,
            [this](bool aOn) { fLogic->indenterLine().inputs().autofitH0 = aOn; });
    row->addWidget(fAutofitH0);
    auto* import = new QPushButton("import from load page", fIndenterRow);
    connect(import, &QPushButton::clicked, this, [this] { fLogic->indenterLine().importButtonClick(); });
    row->addWidget(import);
    fIndenterRow->hide();
    return fIndenterRow;
}

void TCalcEModTool::createFitGraph()
{
    // Makes the graph object and prepares its lines; the points come later from refreshGraph().
    fGraph = std::make_unique<TQCPLineGraph>();
    fGraph->alignToFullParentSpace(fGraphHost, nullptr);
    // Nine lines: the two limits of the fit range, the input curve, the trial curve and five fits.
    // They must exist before the styles are set, because style() addresses them by index.
    for (int i = 0; i < 9; ++i)
        fGraph->addLine(true);
    auto style = [this](int aLine, TQVLineStyle aStyle, int aWidth, TQVColor aColour, bool aPoints,
                        TQVColor aPointColour, int aPointSize) {
        TQVLineAttribute l;
        l.setStyle(aStyle);
        l.setWidth(aWidth);
        l.setColor(aColour);
        fGraph->setLineAttributes(aLine, l);
        TQVPointAttribute p;
        p.setVisibility(aPoints);
        p.setColor(aPointColour);
        p.setBorderColor(aPointColour);
        p.setSize(aPointSize, aPointSize);
        // At 3 pixels a square reads as a dot and draws several times faster.
        if (aPointSize <= 3)
            p.setKind(TQVPointKind::QVPK_RECTANGLE);
        fGraph->setPointAttributes(aLine, p);
    };
    style(kLowerLine, TQVLineStyle::QVLS_DOT, 1, kBlack, false, kBlack, 5);
    style(kUpperLine, TQVLineStyle::QVLS_DOT, 1, kBlack, false, kBlack, 5);
    style(kInputLine, TQVLineStyle::QVLS_SOLID, 2, kBlack, true, kBlue, 7);
    style(kTrialLine, TQVLineStyle::QVLS_DOT, 1, kBlack, true, kBlack, 5);
    style(kFirstFitLine, TQVLineStyle::QVLS_SOLID, 2, kGreen, true, kGreen, 7);
    // Colours of fits 2 to 5, hence the index j - 1 below: fit 2 is lime and fit 5 maroon. The
    // first fit stands out with a wider line and larger points, while these have points of 3
    // pixels and so are drawn as squares.
    const TQVColor others[] = {kLime, kYellow, kRed, kMaroon};
    for (int j = 1; j < 5; ++j)
        style(kFirstFitLine + j, TQVLineStyle::QVLS_SOLID, 1, others[j - 1], true, others[j - 1], 3);
    fGraph->setLineName(kInputLine, "measured curve");
    for (int j = 0; j < 5; ++j)
        fGraph->setLineName(kFirstFitLine + j, "fit " + std::to_string(j + 1));
}

QCheckBox* TCalcEModTool::layerBox(int aLine)
{
    // Building on demand lets a caller reach the box before the page has been shown. The same
    // holds for the other accessors below.
    ensureForm();
    // A line outside 0 to 15 gives null instead of an access beyond the list.
    return aLine >= 0 && aLine < static_cast<int>(fRows.size()) ? fRows[static_cast<std::size_t>(aLine)].box
                                                                : nullptr;
}

// The caller must pass a number from 1 to 5, as the index is formed without a check. The next two
// accessors have the same precondition.
QLabel* TCalcEModTool::resultValueLabel(int aN)
{
    ensureForm();
    return fResults[static_cast<std::size_t>(aN - 1)].value;
}

QLabel* TCalcEModTool::resultUnitLabel(int aN)
{
    ensureForm();
    return fResults[static_cast<std::size_t>(aN - 1)].unit;
}

QWidget* TCalcEModTool::resultPanel(int aN)
{
    ensureForm();
    return fResults[static_cast<std::size_t>(aN - 1)].panel;
}

QPushButton* TCalcEModTool::startButton()
{
    ensureForm();
    return fStartButton;
}

QPushButton* TCalcEModTool::cancelButton()
{
    ensureForm();
    return fCancelButton;
}

QPushButton* TCalcEModTool::insertWIButton()
{
    ensureForm();
    return fInsertWIButton;
}

QPushButton* TCalcEModTool::editWIButton()
{
    ensureForm();
    return fEditWIButton;
}

QWidget* TCalcEModTool::calculationPanel()
{
    ensureForm();
    return fCalcPanel;
}

QWidget* TCalcEModTool::graphHost()
{
    ensureForm();
    return fGraphHost;
}

QWidget* TCalcEModTool::indenterRow()
{
    ensureForm();
    return fIndenterRow;
}

TQCPLineGraph& TCalcEModTool::graph()
{
    // The graph is created together with the form, so this call has to come before the dereference
    // below.
    ensureForm();
    return *fGraph;
}

// Moves the one start edit to the given line; a line outside the list, such as the -1 that
// refresh() passes, hides it.
void TCalcEModTool::placeStartControls(int aLine)
{
    if (aLine < 0 || aLine >= static_cast<int>(fRows.size())) {
        fStartControls->hide();
        return;
    }
    auto* slot = fRows[static_cast<std::size_t>(aLine)].startSlot;
    // Moves only when the line changes. At first the parent is the form itself, which is no row,
    // so the first call with a valid line gets past this check.
    if (fStartControls->parentWidget() != fRows[static_cast<std::size_t>(aLine)].row) {
        // The new parent must be the row that owns the slot's layout. Changing the parent takes
        // the edit out of the old row's layout and also hides it, which is why show() follows in
        // every case.
        fStartControls->setParent(fRows[static_cast<std::size_t>(aLine)].row);
        slot->addWidget(fStartControls);
    }
    fStartControls->show();
}

// Copies the state into the widgets in one direction only. Signals are blocked where setting a
// value would emit them, since a handler that calls the logic could lead to another change and so
// back into this method.
void TCalcEModTool::refresh()
{
    if (!fPanel || !fForm)
        return;
    const TCalcEmodPageState& s = fLogic->state();
    fTitle->setText(toQString(s.title));
    // Stops at the shorter of the two lists, so the state may describe fewer lines than there are
    // rows.
    for (std::size_t j = 0; j < fRows.size() && j < s.lines.size(); ++j) {
        const TEmodLayerLine& line = s.lines[j];
        TLayerRow& r = fRows[j];
        r.row->setVisible(line.visible);
        QSignalBlocker block(r.box);
        r.box->setChecked(line.checked);
        r.box->setEnabled(line.enabled);
        r.ny->setText(toQString(line.nyText));
        r.emod->setText(toQString(line.emodText));
        r.emod->setVisible(line.emodLabelVisible);
        r.height->setText(toQString(line.heightText));
    }
    fStartEdit->setText(toQString(s.startText));
    // A start line that is not to be shown is turned into -1, which placeStartControls() takes as
    // hide.
    placeStartControls(s.startVisible ? s.startLine : -1);
    fGraphHost->setVisible(s.graphVisible);
    fPictureButton->setVisible(s.graphVisible);
    fDrawPoints->setVisible(s.graphVisible);
    fImportGraphButton->setVisible(s.importButtonsVisible && s.graphVisible);
    fLoadGraphButton->setVisible(s.importButtonsVisible && s.graphVisible);
    fCurveName->setText(s.curveName.empty() ? QString("curve name") : toQString(s.curveName));
    fCurveName->setVisible(TCalcEmodPageLogic::designAllows(true));
    fCalcPanel->setVisible(s.calcPanelVisible);
    {
        // These blockers cover the limits as well as the values: setMaximum() and setMinimum() can
        // move the current value by themselves, which would send a percentage to the logic that
        // the user did not choose.
        const QSignalBlocker b1(fFitPointsSpin), b2(fLowerPercentSpin), b3(fUpperPercentSpin),
            b4(fMaxStepsSpin), b5(fFitAccuracyBox);
        fFitPointsSpin->setValue(s.fitPoints);
        // Limits come before values, since a spin box clamps to its current range. With an old
        // maximum of 30, a new value of 40 would end up as 30. The std::max keeps the maximum from
        // falling below the box's minimum of 1: a lowerMax of 0 gives 1.
        fLowerPercentSpin->setMaximum(std::max(1, s.lowerMax));
        fLowerPercentSpin->setValue(s.lowerPercent);
        // The counterpart for the upper box: an upperMin of 101 gives 100, so the minimum does not
        // pass the box's maximum.
        fUpperPercentSpin->setMinimum(std::min(100, s.upperMin));
        fUpperPercentSpin->setValue(s.upperPercent);
        fMaxStepsSpin->setValue(s.maxSteps);
        fFitAccuracyBox->setCurrentIndex(s.fitAccuracy);
    }
    // Set only when the text differs, because setText() moves the cursor to the end. Otherwise a
    // refresh while the user types in the middle of the number would disturb the input.
    if (fromQString(fIndenterEmodEdit->text()) != s.indenterEmod)
        fIndenterEmodEdit->setText(toQString(s.indenterEmod));
    if (fromQString(fIndenterNyEdit->text()) != s.indenterNy)
        fIndenterNyEdit->setText(toQString(s.indenterNy));
    fOKButton->setEnabled(s.okEnabled);
    for (int n = 1; n <= 5; ++n) {
        const TEmodResultPanel& p = s.panels[static_cast<std::size_t>(n - 1)];
        TResultPanel& w = fResults[static_cast<std::size_t>(n - 1)];
        w.panel->setVisible(p.visible);
        w.value->setText(toQString(p.valueText));
        w.unit->setText(toQString(p.unitText));
        w.e1->setText(toQString(p.e1Text));
        // An empty text hides the label.
        w.e1->setVisible(!p.e1Text.empty());
        w.deviation->setText(toQString(p.deviationText));
        // Blocked for the rest of this pass of the loop and released before the next panel.
        QSignalBlocker block(w.draw);
        w.draw->setChecked(p.drawGraph);
    }
    // The row comes before the graph; both read the same state, so the page shows one consistent
    // picture once this method returns.
    refreshIndenterRow();
    refreshGraph();
}

void TCalcEModTool::refreshIndenterRow()
{
    TIndenterSelectionLine& line = fLogic->indenterLine();
    fIndenterRow->setVisible(line.isLineVisible());
    const TComboBoxValues& box = line.kindBox();
    // Covers the refill and the new index below, both of which would otherwise report a changed
    // selection.
    QSignalBlocker block(fKindCombo);
    // The refill has to come before setCurrentIndex(), because clear() drops the selection and an
    // index is valid only once its entry exists.
    if (fKindCombo->count() != static_cast<int>(box.items.size())) {
        fKindCombo->clear();
        for (const auto& item : box.items)
            fKindCombo->addItem(toQString(item));
    }
    fKindCombo->setCurrentIndex(box.index);
    fKindCombo->setEnabled(box.enabled);
    fKindPanels->setCurrentIndex(kindPanelIndex(line.shownPanel()));
    // Visits the edits of every panel in the stack, also of those not shown, so that a panel is up
    // to date when its kind is chosen.
    for (auto* edit : fKindPanels->findChildren<QLineEdit*>()) {
        // The cast undoes the conversion to void* made in addPanel(). An edit without the property
        // gives null and is skipped.
        auto* text = static_cast<std::string*>(edit->property("lamivexValue").value<void*>());
        if (text && fromQString(edit->text()) != *text)
            edit->setText(toQString(*text));
    }
    // Emits no clicked signal, so the option is not written back into the inputs it has just been
    // read from.
    fAutofitH0->setChecked(line.inputs().autofitH0);
    fAutofitH0->setEnabled(line.isH0OptionEnabled());
}

void TCalcEModTool::refreshGraph()
{
    const TCalcEmodPageState& s = fLogic->state();
    // Replaces the points of one line only if they differ from those drawn last. Most changes of
    // the state leave the curves alone, and the comparison spares the graph a refill.
    auto fill = [this](int aLine, const GraphPointArray& aPoints) {
        auto& drawn = fDrawn[static_cast<std::size_t>(aLine)];
        // The sizes are compared first because std::equal reads as many points from the second
        // list as the first one has. The coordinates must match exactly; a NaN is unequal to
        // itself, so a curve that contains one is filled again on each call.
        if (drawn.size() == aPoints.size() &&
            std::equal(drawn.begin(), drawn.end(), aPoints.begin(),
                       [](const TGraphPoint& a, const TGraphPoint& b) { return a.x == b.x && a.y == b.y; }))
            return;
        // The copy must stay in step with the line in the graph. Code that changes the points of
        // such a line elsewhere has to update fDrawn too, or the next refresh would wrongly take
        // the line as unchanged.
        drawn = aPoints;
        fGraph->lockLine(aLine);
        fGraph->clearLine(aLine);
        for (const auto& p : aPoints)
            fGraph->addXYValues(aLine, p.x, p.y);
        fGraph->unLockLine(aLine);
    };
    fGraph->setLeftAxisCaption(s.leftCaption);
    fGraph->setBottomAxisCaption(s.bottomCaption);
    fill(kLowerLine, s.lowerRange);
    fill(kUpperLine, s.upperRange);
    fill(kInputLine, s.inputPoints);
    for (int j = 0; j < 5; ++j) {
        fill(kFirstFitLine + j, s.fitLines[static_cast<std::size_t>(j)]);
        // Set on each call, outside the comparison, because the draw box can change while the
        // points stay the same. The activity of the limits and of the input line is left to
        // indentationClicked().
        fGraph->setLineActivity(kFirstFitLine + j, s.panels[static_cast<std::size_t>(j)].drawGraph);
    }
    // One redraw at the end covers captions, points and activity together.
    fGraph->redrawGraph();
}

INativePanelPtr TCalcEModTool::getPagePanel()
{
    // The panel may stand in another window and go with it, so callers must be ready for null.
    // Otherwise each call makes a new wrapper around the same panel.
    if (!fPanel)
        return nullptr;
    return std::make_shared<TNativePanelQt>(fPanel.data());
}

void TCalcEModTool::resetBeforeLoad()
{
    fLogic->resetBeforeLoad();
}

bool TCalcEModTool::importDataFromLoadPage()
{
    return fLogic->importDataFromLoadPage();
}

void TCalcEModTool::clickCloseButton(TSender aSender)
{
    fLogic->clickCloseButton(aSender);
}

void TCalcEModTool::clickResetButton()
{
    fLogic->resetButtonClick();
    // A reset can come from outside before the form is built, when there is no button yet.
    if (fStartButton)
        fStartButton->setEnabled(TCalcEmodPageLogic::designAllows(true));
}

void TCalcEModTool::SetupForm(TSender aSender, bool aForce)
{
    fLogic->SetupForm(aSender, aForce);
}

void TCalcEModTool::loadfromini(IOrvikIniFile& aIni)
{
    fLogic->loadfromini(aIni);
}

// Writes the points of fit aN from the state, with the axis captions taken from the graph. A
// number outside 1 to 5 returns false before any file is touched. The draw box plays no part, so a
// fit that is not drawn can be saved too.
bool TCalcEModTool::saveAsciiTo(int aN, const std::string& aFileName)
{
    ensureForm();
    if (aN < 1 || aN > 5 || !fGraph)
        return false;
    const auto& s = fLogic->state();
    // The decimal separator is passed in, so the numbers in the file follow the program's setting.
    return saveEmodAsciiFile(
        aFileName, emodAsciiLines(fGraph->getLeftAxisCaption(), fGraph->getBottomAxisCaption(),
                                  s.fitLines[static_cast<std::size_t>(aN - 1)], getDecimalSeparator()));
}

bool TCalcEModTool::savePictureTo(const std::string& aFileName)
{
    ensureForm();
    // Refuses only if the graph is hidden by both tests. The first accepts a graph that would show
    // with this page even while the page itself is hidden; the second accepts one whose panel
    // stands on another window, where this page is no longer its ancestor.
    if (!fGraphHost || (!fGraphHost->isVisibleTo(this) && !fGraphHost->isVisible()))
        return false;
    const QImage picture = fGraph->getGraphAsBitmap(1.0, 1.0);
    return saveBitmapToImageFile(nullptr, aFileName, picture, 96, nullptr);
}

// The number is that of the result panel, from 1 to 5, and goes on to saveAsciiTo().
void TCalcEModTool::askAsciiFile(int aN)
{
    auto dialog = TFileDialogQt::create(this, QFileDialog::AcceptSave);
    dialog->setFilterAndDefaultExtension({{"ascii files", {"*.txt"}}}, ".txt");
    // A cancelled dialog or an empty selection ends here without writing anything. Of several
    // names only the first is used.
    if (dialog->selectFiles() && !dialog->getSelectedFileNames().empty())
        saveAsciiTo(aN, dialog->getSelectedFileNames().front());
}

void TCalcEModTool::askCurveFile()
{
    auto dialog = TFileDialogQt::create(this, QFileDialog::AcceptOpen);
    dialog->setTitle("load");
    dialog->setFilterAndDefaultExtension(
        {{"Lamivex format", {"*.qvf"}}, {"ASCII files", {"*.asc"}}, {"other files", {"*.*"}}}, ".qvf");
    // Hands only the name to the logic, which loads the curve; a change it reports then reaches
    // the graph through refresh().
    if (dialog->selectFiles() && !dialog->getSelectedFileNames().empty())
        fLogic->loadCurveFile(dialog->getSelectedFileNames().front());
}

void TCalcEModTool::askPictureFile()
{
    auto dialog = TFileDialogQt::create(this, QFileDialog::AcceptSave);
    dialog->setFilterAndDefaultExtension({{"JPEG (.jpg)", {"*.jpg"}},
                                          {"Windows Bitmap (.bmp)", {"*.bmp"}},
                                          {"Portable Network Graphic (.png)", {"*.png"}}},
                                         ".jpg");
    // The chosen name goes on with its extension to savePictureTo(), and a cancelled dialog leaves
    // no file behind.
    if (dialog->selectFiles() && !dialog->getSelectedFileNames().empty())
        savePictureTo(dialog->getSelectedFileNames().front());
}

namespace {

// The page is made with its first use, so that the program starts without it.
class TCalcEmodPageUnit : public ICalcEmodPageUnit {
public:
    // Whether there was an owner is recorded once. Later a null fOwner could also mean that the
    // owner has been destroyed, and in that case no page may be made.
    explicit TCalcEmodPageUnit(QWidget* aOwner) : fOwner(aOwner), fOwned(aOwner == nullptr) {}
    ~TCalcEmodPageUnit() override
    {
        // With an owner, the page is its child and Qt deletes it together with the owner; deleting
        // it here is right only for a page without one.
        if (fOwned)
            delete fTool.data();
    }
    std::shared_ptr<ICalcEModPage> getCalcEmodPage() override
    {
        // Shares the empty pointer's ownership, which is none: the returned pointer refers to the
        // page but does not keep it alive, and releasing it deletes nothing. It must not be used
        // after the page is gone.
        if (TCalcEModTool* t = tool())
            return std::shared_ptr<ICalcEModPage>(std::shared_ptr<void>(), t);
        // Callers get an object even when the page no longer exists, so they need no check for
        // null.
        return std::make_shared<TNullCalcEmodPage>();
    }
    // Null once the page or its owner is gone.
    TCalcEModTool* tool()
    {
        // The page is made once at most. After it has been destroyed with its owner, fMade stays
        // true and the method returns null instead of building a second page.
        if (!fMade && (fOwned || fOwner)) {
            // Set before the constructor runs, so a call that comes back here during the
            // construction gets null and does not start another page.
            fMade = true;
            // Null sources make the page create its own, tied to the program's load page
            // environment.
            fTool = new TCalcEModTool(nullptr, fOwner.data());
            fTool->setObjectName("CalcEModTool");
            // A child that has not been hidden explicitly would appear as soon as its owner is
            // shown.
            fTool->hide();
        }
        return fTool.data();
    }

private:
    // Becomes null by itself when the owner is destroyed, which tool() checks before it builds.
    QPointer<QWidget> fOwner;
    QPointer<TCalcEModTool> fTool;
    bool fOwned;
    bool fMade = false;
};

} // namespace

std::shared_ptr<ICalcEmodPageUnit> createCalcEmodPageUnit(const TInitCalcEmod&, QWidget* aOwner)
{
    return std::make_shared<TCalcEmodPageUnit>(aOwner);
}

TCalcEModTool* calcEmodToolOf(ICalcEmodPageUnit& aUnit)
{
    auto* unit = dynamic_cast<TCalcEmodPageUnit*>(&aUnit);
    // Gives null for a unit of another class. For this one, the call creates the page if it has
    // not been made yet.
    return unit ? unit->tool() : nullptr;
}

} // namespace lamivex
