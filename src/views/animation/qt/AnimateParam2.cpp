/*
 * Builds the animation parameter page and keeps its Qt controls in step with the values held by
 * the shared logic object. Edits flow into the logic through signal handlers and once more through
 * takeEdits before an action; the logic's change listener brings values back through showValues,
 * with fShowing set so that the handlers guarded by it do not write them back. The controls are
 * made once, at construction or at first need, and the widget accessors build them before they
 * answer. The page also paints the strip for the logic and lets a QTimer follow the logic's
 * indenter timer state.
 */
#include "views/animation/qt/AnimateParam2.h"

#include "app/widgets/UnitEdit.h"
#include "core/base/NumberText.h"
#include "core/params/ShapeParam.h"
#include "data/curves/qt/TembrikMeasurementForm.h"
#include "views/graphs/qt/Plot3DForm.h"
#include "views/graphs/qt/Topography3D.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace lamivex {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Splits 0xRRGGBB into its bytes: 0x008000 gives red 0, green 128 and blue 0.
QColor rgb(std::uint32_t c)
{
    return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>(c & 0xFF));
}

// An index other than the two contact radius rows gets the load units, so a further row measured
// in length has to be named here.
const TUnitQuantity& quantityOfRow(int aIndex)
{
    return aIndex == kRadiusFrom || aIndex == kRadiusTo ? meterQuantity() : loadQuantity();
}

// The logic is told this size and the strip's label is fixed to it, so a pixel the logic works out
// is a pixel on the page.
constexpr int kStripWidth = 450;
constexpr int kStripHeight = 80;

} // namespace

// A null aLogic is replaced by a new logic object, so the rest of the page uses fLogic without a
// null check. The callbacks handed to the logic here capture this page and are taken back in the
// destructor.
TAnimateParam2::TAnimateParam2(std::shared_ptr<TAnimateParamLogic> aLogic, QWidget* aParent,
                               TControlsAt aControlsAt)
    : QWidget(aParent), fLogic(aLogic ? std::move(aLogic) : std::make_shared<TAnimateParamLogic>())
{
    setObjectName("AnimationParameterPage");
    fLogic->setStripPainter(this);
    fTimer = new QTimer(this);
    fTimer->setInterval(TIndenterMoveTimer::kIntervalMs);
    connect(fTimer, &QTimer::timeout, this, &TAnimateParam2::tickIndenterTimer);
    // The logic's timer only holds state; the QTimer does the ticking. The callback runs on a
    // change of the enabled state, so starting a running timer again does not restart its
    // interval.
    fLogic->timer().setOnChange([this](bool aOn) {
        if (aOn)
            fTimer->start();
        else
            fTimer->stop();
    });
    fLogic->setStripSize(kStripWidth, kStripHeight);
    // Controls not built yet show the logic's values when they are.
    fLogic->setChangeListener([this] {
        // The fShowing test keeps a change raised while showValues runs from entering showValues a
        // second time.
        if (fBuilt && !fShowing)
            showValues();
    });
    if (aControlsAt == TControlsAt::construction)
        buildControls();
}

// QWidget's show() and hide() come through this virtual method too. Hiding a page that was never
// shown builds nothing.
void TAnimateParam2::setVisible(bool aVisible)
{
    // Before the window takes its size from the layout.
    if (aVisible)
        buildControls();
    QWidget::setVisible(aVisible);
}

// Makes the whole page on the first call and returns at once on later ones, so callers may call it
// freely before they touch a control.
void TAnimateParam2::buildControls()
{
    if (fBuilt)
        return;
    auto* main = new QVBoxLayout(this);
    fHeading = new QLabel("define your animation parameter");
    QFont bold = fHeading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    fHeading->setFont(bold);
    main->addWidget(fHeading);

    fStepRow = new QWidget;
    auto* stepRow = new QHBoxLayout(fStepRow);
    stepRow->setContentsMargins(0, 0, 0, 0);
    stepRow->addWidget(new QLabel("animation steps:"));
    fSteps = new QSpinBox;
    fSteps->setRange(1, 500);
    // Set before the handler is connected, so this 10 does not reach the logic; showValues at the
    // end puts in the logic's own step count.
    fSteps->setValue(10);
    stepRow->addWidget(fSteps);
    fStepsButton = new QPushButton("show/change single steps");
    // The design control of this edition hides it.
    fStepsButton->setVisible(false);
    stepRow->addWidget(fStepsButton);
    stepRow->addStretch();
    main->addWidget(fStepRow);
    connect(fSteps, &QSpinBox::valueChanged, this, [this](int v) {
        if (!fShowing)
            fLogic->values().steps = v;
    });
    connect(fStepsButton, &QPushButton::clicked, this, [this] {
        // The typed values must be in the logic before it switches the view, because a change
        // notice leads to showValues, which overwrites the controls with what the logic holds.
        takeEdits();
        fLogic->showSingleSteps(true);
    });

    fViews = new QStackedWidget;
    fOverview = createOverview();
    // This also makes fStepList, which the middle layout below takes in, so it has to run before
    // that layout is filled.
    fStepsView = createStepsView();
    fScratchView = createScratchView();
    fViews->addWidget(fOverview);
    fViews->addWidget(fScratchView);
    fViews->addWidget(fStepsView);
    auto* middle = new QHBoxLayout;
    middle->addWidget(fStepList);
    middle->addWidget(fViews, 1);
    main->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    fBack = new QPushButton("back to overview page");
    fBackToTembrik = new QPushButton("back to tembrik page");
    fCancel = new QPushButton("cancel");
    fOk = new QPushButton("OK");
    fOk->setDefault(true);
    buttons->addWidget(fBack);
    buttons->addWidget(fBackToTembrik);
    buttons->addStretch();
    buttons->addWidget(fCancel);
    buttons->addWidget(fOk);
    main->addLayout(buttons);
    connect(fBack, &QPushButton::clicked, this, [this] {
        takeEdits();
        fLogic->backToOverview();
    });
    connect(fBackToTembrik, &QPushButton::clicked, this, [this] {
        takeEdits();
        fLogic->openTembrikPage();
    });
    connect(fCancel, &QPushButton::clicked, this, [this] { fLogic->cancel(); });
    fLogic->setOkSender(fOk);
    connect(fOk, &QPushButton::clicked, this, [this] {
        // A second click while the first runs is ignored.
        fOk->setEnabled(false);
        takeEdits();
        fLogic->startAnimation();
        // Comes last so that the button disabled above gets its state from okEnabled() again, even
        // when the logic reported no change.
        showValues();
    });
    // Set only now that the controls exist, and before showValues, which returns without doing
    // anything while the flag is false.
    fBuilt = true;
    showValues();
    // A strip the logic drew while the controls waited.
    if (!fStripImage.isNull())
        fStrip->setPixmap(QPixmap::fromImage(fStripImage));
}

// The logic is shared and can outlive the page. Its callbacks hold a pointer to this page, so they
// are cleared here; the timer state tests its callback before calling it and copes with an empty
// one.
TAnimateParam2::~TAnimateParam2()
{
    fLogic->timer().setOnChange(nullptr);
    fLogic->setStripPainter(nullptr);
    fLogic->setChangeListener(nullptr);
}

// The list is filled by createScratchView, so the build has to come first. The accessors below
// follow the same pattern and work on a page that was never shown.
const std::vector<QWidget*>& TAnimateParam2::endInputs()
{
    buildControls();
    return fEndInputs;
}

TTollan3DGraph* TAnimateParam2::graph3D()
{
    buildControls();
    return fGraph3D;
}

QPushButton* TAnimateParam2::okButton()
{
    buildControls();
    return fOk;
}

QPushButton* TAnimateParam2::individualButton()
{
    buildControls();
    return fIndividual;
}

QPushButton* TAnimateParam2::tembrikButton()
{
    buildControls();
    return fTembrik;
}

QPushButton* TAnimateParam2::backButton()
{
    buildControls();
    return fBack;
}

QPushButton* TAnimateParam2::showMeasurementButton()
{
    buildControls();
    return fShowMeasurement;
}

QStackedWidget* TAnimateParam2::views()
{
    buildControls();
    return fViews;
}

QWidget* TAnimateParam2::createOverview()
{
    auto* w = new QWidget;
    auto* grid = new QGridLayout(w);
    fIndividual = new QPushButton("individual animation");
    fTembrik = new QPushButton("tembrik");
    fTembrik->setToolTip("load sample topography");
    fLoadDots = new QPushButton("load dots");
    fLoadDots->setEnabled(false);
    fImport = new QPushButton("import from f-l-d-curve");
    fImport->setToolTip("import contact values from the fit-load-depth-curve load page option");
    fImport->setEnabled(false);
    int row = 0;
    for (QPushButton* b : {fIndividual, fTembrik, fLoadDots, fImport}) {
        b->setMinimumWidth(220);
        grid->addWidget(b, row++, 0);
    }
    // After the four buttons row is 4, the first empty row. Its stretch takes the spare height and
    // keeps the buttons together at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    connect(fIndividual, &QPushButton::clicked, this, [this] {
        fLogic->showStartEndView();
        fLogic->setStartAndEndValues(fLogic->list().getStartAni());
    });
    connect(fTembrik, &QPushButton::clicked, this, [this] { fLogic->openTembrikPage(); });
    return w;
}

// Makes the edit and the unit box for one slot of the logic's units array and files them in fUnits
// under the same index, where takeEdits and showValues find them. The caller places the two
// widgets in a layout.
TAnimateParam2::TUnitRow TAnimateParam2::unitRow(int aIndex)
{
    TUnitRow r;
    r.edit = new QLineEdit;
    r.edit->setMaximumWidth(90);
    r.unit = new QComboBox;
    // Adding the first entry to an empty box makes it current. The handler is connected further
    // down, so this does not overwrite the unit the logic holds.
    for (const std::string& u : quantityOfRow(aIndex).units)
        r.unit->addItem(qs(u));
    fUnits[static_cast<std::size_t>(aIndex)] = r;
    // textEdited fires for typing but not for setText, so no fShowing test is needed here. The
    // unit box's signal also fires when the index is set by code, and its handler does test the
    // flag.
    connect(r.edit, &QLineEdit::textEdited, this, [this, aIndex](const QString& t) {
        fLogic->values().units[static_cast<std::size_t>(aIndex)].text = t.toStdString();
    });
    connect(r.unit, &QComboBox::currentIndexChanged, this, [this, aIndex](int i) {
        if (!fShowing)
            fLogic->values().units[static_cast<std::size_t>(aIndex)].unit = i;
    });
    return r;
}

// Ties an edit to one string of the logic's values. Both the handler and the pair in fTexts keep
// the string's address, so the values object has to stay where it is while the page lives; giving
// it new contents is fine.
QLineEdit* TAnimateParam2::textEdit(std::string TAnimateParamValues::*aField)
{
    auto* e = new QLineEdit;
    e->setMaximumWidth(90);
    std::string* target = &(fLogic->values().*aField);
    fTexts.emplace_back(e, target);
    connect(e, &QLineEdit::textEdited, this, [target](const QString& t) { *target = t.toStdString(); });
    return e;
}

// The same tie for one entry of an array. aIndex is not checked and must be 0 to 3, and aArray
// must be part of the logic's values, not a local copy, since its address is kept.
QLineEdit* TAnimateParam2::arrayEdit(std::array<std::string, 4>& aArray, std::size_t aIndex)
{
    auto* e = new QLineEdit;
    e->setMaximumWidth(90);
    std::string* target = &aArray[aIndex];
    fTexts.emplace_back(e, target);
    connect(e, &QLineEdit::textEdited, this, [target](const QString& t) { *target = t.toStdString(); });
    return e;
}

QWidget* TAnimateParam2::createStepsView()
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    // The step panel sits beside the views: single steps of start and end
    // values and of a scratch both use it.
    fStepList = new QListWidget;
    fStepList->setMaximumWidth(120);
    // Clearing the list reports row -1, and showValues refills it with fShowing set; neither
    // counts as a choice of step. For a real choice the edits are taken first, while the logic
    // still stands at the step being left.
    connect(fStepList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (fShowing || row < 0)
            return;
        takeEdits();
        fLogic->showStep(row);
    });

    auto* right = new QVBoxLayout;
    fUseStandard = new QCheckBox("use standard");
    connect(fUseStandard, &QCheckBox::toggled, this, [this](bool on) {
        if (fShowing)
            return;
        fLogic->values().useStandard = on;
        fLogic->fillStandardValues();
    });
    right->addWidget(fUseStandard);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("<b>from</b>"), 0, 1);
    auto* toLabel = new QLabel("<b>to</b>");
    grid->addWidget(toLabel, 0, 3);
    const std::array<const char*, 6> names = {
        "F:", "T<sub>x</sub>:", "T<sub>y</sub>:", "torque:", "tilting load:", "contact radius a:"};
    // Runs parallel to names: entry i here gives the slots for label i, so both arrays must be
    // changed together.
    const std::array<int, 6> fromIndex = {kFFrom, kTxFrom, kTyFrom, kRotFrom, kTiltFrom, kRadiusFrom};
    TAnimateParamValues& v = fLogic->values();
    // Row numbers run on through the whole grid: the header is 0, the quantities 1 to 6, the
    // direction 7, the four c rows 8 to 11, x is 12 and y is 13.
    int row = 1;
    // Gathers the widgets of the end column. They are tagged with a property at the end of this
    // method, and showValues finds them by that tag, so a new widget in the column has to be added
    // here.
    std::vector<QWidget*> toWidgets{toLabel};
    for (std::size_t i = 0; i < names.size(); ++i, ++row) {
        grid->addWidget(new QLabel(names[i]), row, 0);
        const TUnitRow from = unitRow(fromIndex[i]);
        // The end slot is taken as the start slot plus one, so the index constants must keep each
        // such pair next to each other.
        const TUnitRow to = unitRow(fromIndex[i] + 1);
        grid->addWidget(from.edit, row, 1);
        grid->addWidget(from.unit, row, 2);
        grid->addWidget(to.edit, row, 3);
        grid->addWidget(to.unit, row, 4);
        toWidgets.insert(toWidgets.end(), {to.edit, to.unit});
        // Lateral loads, torque and tilting are not offered in this edition.
        const bool offered = i == 0 || i == 5;
        for (QWidget* x : {static_cast<QWidget*>(from.edit), static_cast<QWidget*>(from.unit),
                           static_cast<QWidget*>(to.edit), static_cast<QWidget*>(to.unit)})
            x->setEnabled(offered);
    }
    grid->addWidget(new QLabel("direction:"), row, 0);
    QLineEdit* dirFrom = textEdit(&TAnimateParamValues::directionFrom);
    QLineEdit* dirTo = textEdit(&TAnimateParamValues::directionTo);
    dirFrom->setEnabled(false);
    dirTo->setEnabled(false);
    grid->addWidget(dirFrom, row, 1);
    grid->addWidget(new QLabel("\u00b0"), row, 2);
    grid->addWidget(dirTo, row, 3);
    toWidgets.push_back(dirTo);
    ++row;
    const std::array<const char*, 4> cs = {
        "c<sub>0</sub>:", "c<sub>2</sub>:", "c<sub>4</sub>:", "c<sub>6</sub>:"};
    for (std::size_t c = 0; c < cs.size(); ++c, ++row) {
        grid->addWidget(new QLabel(cs[c]), row, 0);
        grid->addWidget(arrayEdit(v.cFrom, c), row, 1);
        QLineEdit* to = arrayEdit(v.cTo, c);
        grid->addWidget(to, row, 3);
        toWidgets.push_back(to);
    }
    grid->addWidget(new QLabel("x:"), row, 0);
    fPosX = textEdit(&TAnimateParamValues::posX);
    fPosX->setEnabled(false);
    grid->addWidget(fPosX, row, 1);
    grid->addWidget(new QLabel("\u00b5m"), row, 2);
    ++row;
    grid->addWidget(new QLabel("y:"), row, 0);
    fPosY = textEdit(&TAnimateParamValues::posY);
    fPosY->setEnabled(false);
    grid->addWidget(fPosY, row, 1);
    grid->addWidget(new QLabel("\u00b5m"), row, 2);
    grid->setColumnStretch(5, 1);
    right->addLayout(grid);
    right->addStretch();
    h->addLayout(right, 1);
    // The end column hides in the single-step view.
    for (QWidget* t : toWidgets)
        t->setProperty("endColumn", true);
    return w;
}

QWidget* TAnimateParam2::createScratchView()
{
    auto* w = new QWidget;
    w->setObjectName("Panel2");
    auto* h = new QHBoxLayout(w);
    auto* left = new QVBoxLayout;
    fGraph3D = new TTollan3DGraph;
    fGraph3D->setFixedSize(450, 265);
    // 434 and 249 are the widget's 450 and 265 less 8 on both sides.
    fGraph3D->setPlotPosition(8, 8, 434, 249);
    fGraph3D->setXLabel("X");
    fGraph3D->setYLabel("Y");
    left->addWidget(fGraph3D);
    auto* hint =
        new QLabel("No complete 3D surface information available. Thus, equivalent 2D information shown as "
                   "surface.");
    hint->setWordWrap(true);
    left->addWidget(hint);
    fStrip = new QLabel;
    fStrip->setObjectName("Image1");
    fStrip->setFixedSize(kStripWidth, kStripHeight);
    fStrip->setMouseTracking(true);
    left->addWidget(fStrip);
    auto* ends = new QHBoxLayout;
    fTopoStart = new QLabel("min");
    fTopoEnd = new QLabel("min");
    fStripX = new QLabel("x:");
    ends->addWidget(fTopoStart);
    ends->addStretch();
    ends->addWidget(fStripX);
    ends->addStretch();
    ends->addWidget(fTopoEnd);
    left->addLayout(ends);
    left->addStretch();
    h->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* position = new QGroupBox("scratch line");
    position->setObjectName("positionPanel");
    auto* pg = new QGridLayout(position);
    pg->addWidget(new QLabel("calculation start"), 0, 1);
    auto* endLabel = new QLabel("calculation end");
    pg->addWidget(endLabel, 0, 2);
    // The scratch line's ends come from the contact radius with all their
    // digits: the edits show such a value whole.
    const auto positionEdit = [this](std::string TAnimateParamValues::*aField) {
        QLineEdit* e = textEdit(aField);
        const int frame = 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
        // The sample text gives the room for a sign and a long fraction in the edit's own font;
        // frame adds the border on both sides.
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance("-0.000000000000000") + frame + 8);
        // textEdit has capped the width at 90, which is too narrow for these values, so the cap is
        // lifted.
        e->setMaximumWidth(QWIDGETSIZE_MAX);
        return e;
    };
    pg->addWidget(new QLabel("x:"), 1, 0);
    pg->addWidget(positionEdit(&TAnimateParamValues::x1), 1, 1);
    QLineEdit* xEnd = positionEdit(&TAnimateParamValues::x2);
    pg->addWidget(xEnd, 1, 2);
    // The label and edit of the end x are kept together because the timer tick shows or hides both
    // according to endInputsShown().
    fEndInputs = {endLabel, xEnd};
    pg->addWidget(new QLabel("\u00b5m"), 1, 3);
    pg->addWidget(new QLabel("y:"), 2, 0);
    pg->addWidget(positionEdit(&TAnimateParamValues::y1), 2, 1);
    pg->addWidget(new QLabel("\u00b5m"), 2, 3);
    right->addWidget(position);

    auto* sim = new QGroupBox("indenter forces");
    sim->setObjectName("simulationPanel");
    auto* sg = new QGridLayout(sim);
    sg->addWidget(new QLabel("start"), 0, 1);
    sg->addWidget(new QLabel("end"), 0, 3);
    sg->addWidget(new QLabel("F     :"), 1, 0);
    const TUnitRow fFrom = unitRow(kFTopoFrom);
    const TUnitRow fTo = unitRow(kFTopoTo);
    sg->addWidget(fFrom.edit, 1, 1);
    sg->addWidget(fFrom.unit, 1, 2);
    sg->addWidget(fTo.edit, 1, 3);
    sg->addWidget(fTo.unit, 1, 4);
    fLateral = new QRadioButton("T:");
    fLateral->setToolTip("use constant lateral force");
    fFriction = new QRadioButton("\u00b5:");
    fFriction->setToolTip("use constant friction coefficient or load meassurement data");
    const TUnitRow t = unitRow(kTTopo);
    sg->addWidget(fLateral, 2, 0);
    sg->addWidget(t.edit, 2, 1);
    sg->addWidget(t.unit, 2, 2);
    sg->addWidget(new QLabel("or"), 2, 3);
    sg->addWidget(fFriction, 3, 0);
    QLineEdit* mu = textEdit(&TAnimateParamValues::friction);
    sg->addWidget(mu, 3, 1);
    // Both radio buttons have the group box as parent, so Qt keeps them exclusive and this one
    // handler covers a switch in either direction. The edits are enabled before the fShowing test
    // because they must follow the button when showValues sets it as well; only the write to the
    // logic is left to the user's clicks.
    connect(fLateral, &QRadioButton::toggled, this, [this, t, mu](bool on) {
        t.edit->setEnabled(on);
        mu->setEnabled(!on);
        if (fShowing)
            return;
        fLogic->values().lateralSelected = on;
        fLogic->values().frictionSelected = !on;
    });
    right->addWidget(sim);
    fShowMeasurement = new QPushButton("show measurement data");
    fShowMeasurement->setObjectName("showMeasurementButton");
    fShowMeasurement->setEnabled(false);
    connect(fShowMeasurement, &QPushButton::clicked, this, [this] { showMeasurementData(); });
    right->addWidget(fShowMeasurement, 0, Qt::AlignLeft);
    right->addStretch();
    h->addLayout(right, 1);
    return w;
}

// Does nothing without a curve or with one that has no points, the same condition under which
// showValues disables the button. The form is made at the first call, belongs to the page as its
// child and is reused, so the data is handed over anew each time.
void TAnimateParam2::showMeasurementData()
{
    const ITembrikCurve* measurement = fLogic->getmeasurementCurve();
    if (!measurement || measurement->getPointCount() == 0)
        return;
    if (!fMeasurementForm) {
        fMeasurementForm = new TTembrikMeasurementForm(this);
        fMeasurementForm->setObjectName("TembrikMeasurementForm");
    }
    fMeasurementForm->setMeasurementData(*measurement);
    fMeasurementForm->showLegendOnUpperLeftCorner();
    // Modal to the page without waiting: a test or a batch run goes on.
    fMeasurementForm->open();
}

// Copies the step count, the unit rows and the texts into the logic, whether or not a signal has
// done so already. This also catches text set by code, for which textEdited does not fire. The
// controls must have been built, since fSteps is read without a test.
void TAnimateParam2::takeEdits()
{
    TAnimateParamValues& v = fLogic->values();
    v.steps = fSteps->value();
    // fUnits is indexed by slot; a slot for which no row was made has no edit and its value stays
    // as it is.
    for (std::size_t i = 0; i < fUnits.size(); ++i)
        if (fUnits[i].edit) {
            v.units[i].text = fUnits[i].edit->text().toStdString();
            v.units[i].unit = fUnits[i].unit->currentIndex();
        }
    for (auto& [edit, target] : fTexts)
        *target = edit->text().toStdString();
}

// Brings the controls, their visibility and their enabled state in line with the logic. It can be
// called at any time: before the controls exist it returns, and buildControls calls it when they
// do.
void TAnimateParam2::showValues()
{
    // Controls made later show the values then.
    if (!fBuilt)
        return;
    // From here to the end the guarded handlers take a change in a control as the page's own and
    // leave the logic alone. A return added in between would have to clear the flag, or later
    // input from the user would be ignored.
    fShowing = true;
    TAnimateParamLogic& l = *fLogic;
    const TAnimateParamValues& v = l.values();
    fSteps->setValue(v.steps);
    for (std::size_t i = 0; i < fUnits.size(); ++i)
        if (fUnits[i].edit) {
            fUnits[i].edit->setText(qs(v.units[i].text));
            fUnits[i].unit->setCurrentIndex(v.units[i].unit);
        }
    for (auto& [edit, target] : fTexts)
        edit->setText(qs(*target));
    fUseStandard->setChecked(v.useStandard);
    fLateral->setChecked(v.lateralSelected);
    // Qt does not uncheck the checked button of an exclusive pair by setChecked(false). A change
    // from lateral force to friction therefore takes effect through this second call, which checks
    // the other button.
    fFriction->setChecked(!v.lateralSelected);
    fTembrik->setEnabled(l.scratchMode());
    const ITembrikCurve* measurement = l.getmeasurementCurve();
    fShowMeasurement->setEnabled(measurement && measurement->getPointCount() > 0);
    const TAnimateParamLogic::TView view = l.view();
    // A view that is neither the overview nor the scratch view shows fStepsView, which serves both
    // the start and end values and the single steps.
    fViews->setCurrentWidget(view == TAnimateParamLogic::kOverviewView  ? fOverview
                             : view == TAnimateParamLogic::kScratchView ? fScratchView
                                                                        : fStepsView);
    const bool steps = l.stepPanelShown();
    fStepList->setVisible(steps);
    if (steps) {
        fStepList->clear();
        // Labels count from 1 and rows from 0: when lastPage() is 0, the entry "step 1" is
        // selected. Clearing the list has dropped the selection, so it is set again after the
        // refill.
        for (int i = 1; i <= l.list().getStepCount(); ++i)
            fStepList->addItem(QString("step %1").arg(i));
        fStepList->setCurrentRow(l.lastPage());
    }
    // A child without the property yields an invalid QVariant, which toBool() reads as false, so
    // only the tagged end column is switched.
    for (QWidget* child : fStepsView->findChildren<QWidget*>())
        if (child->property("endColumn").toBool())
            child->setVisible(!steps);
    fUseStandard->setVisible(!steps);
    fStepRow->setVisible(
        !steps && (view == TAnimateParamLogic::kStartEndView || view == TAnimateParamLogic::kScratchView));
    fBack->setVisible(view != TAnimateParamLogic::kOverviewView);
    fBackToTembrik->setVisible(l.getActualMode() == TEMBRIK_STEP);
    fCancel->setVisible(view == TAnimateParamLogic::kOverviewView);
    fOk->setEnabled(l.okEnabled());
    fTopoStart->setText(QString("%1 \u00b5m").arg(l.getTopoLineStart()));
    fTopoEnd->setText(QString("%1 \u00b5m").arg(l.getTopoLineEnd()));
    if (view == TAnimateParamLogic::kScratchView)
        drawTopography3D();
    fShowing = false;
}

// Draws the surface when the logic's topography is another object than the one drawn last. The
// comparison is by address, so repeated calls from showValues and from the indenter drawing cost
// little. Without a topography the graph is left as it is.
void TAnimateParam2::drawTopography3D()
{
    const ITopography* topo = fLogic->getTopoGraphy();
    if (topo == nullptr || topo == fShownTopography)
        return;
    fShownTopography = topo;
    const auto& t = *fLogic->topography();
    const TTopoBoundaries& b = t.getBoundaries();
    drawTopographyLines(t, b.xstart, b.xend, b.ystart, b.yend, *fGraph3D);
    // Centred on the new surface, so that it stays inside its box.
    fGraph3D->Plot->model().prepareDrawing();
    fGraph3D->centerPlot();
    fGraph3D->redrawPlot();
}

// One timeout of the indenter timer: the edits go into the logic, the logic makes its move for the
// strip's present size, and the indenter is drawn at the new position if the logic has a shape for
// it. When the logic reports no move, only the refresh at the end runs.
void TAnimateParam2::tickIndenterTimer()
{
    if (!editsShowLogic())
        return;
    buildControls();
    takeEdits();
    if (fLogic->indenterMoveTick(fStrip->width(), fStrip->height())) {
        for (QWidget* w : fEndInputs)
            w->setVisible(fLogic->endInputsShown());
        const TIndenterPosition at = fLogic->indenterPosition();
        if (const auto shape = fLogic->indenterShape())
            drawIndenterOnTopography(at.x, at.y, *shape);
    }
    fShowing = true;
    fOk->setEnabled(fLogic->okEnabled());
    // Only texts that differ are written, since setText moves the cursor and drops the selection
    // in an edit the user may be typing in. That is also why this does not simply call showValues.
    for (auto& [edit, target] : fTexts)
        if (edit->text().toStdString() != *target)
            edit->setText(qs(*target));
    fTopoStart->setText(QString("%1 \u00b5m").arg(fLogic->getTopoLineStart()));
    fTopoEnd->setText(QString("%1 \u00b5m").arg(fLogic->getTopoLineEnd()));
    fShowing = false;
}

// Returns false and draws nothing outside scratch mode, without a topography or with an empty
// display array, and while the plot is not visible. The tests on the logic come before
// buildControls, so the page is not built when there is nothing to draw on. The local shared
// pointer keeps the topography alive during the drawing.
bool TAnimateParam2::drawIndenterOnTopography(double aX, double aY, const TShapeParam& aShape)
{
    const std::shared_ptr<TTopography> topo = fLogic->topography();
    if (!fLogic->scratchMode() || !topo || topo->getTopoArrayForDisplay().empty())
        return false;
    buildControls();
    if (!fGraph3D->isPlotVisible())
        return false;
    // The indenter goes onto the topography's second plane, made when the
    // topography is drawn.
    drawTopography3D();
    drawIndenterOverTopography(*topo, aX, aY, aShape, fLogic->indenterContactRadius(), *fGraph3D);
    return true;
}

// Given a canvas, it paints into the QImage behind it. Given null, it makes a new image of the
// strip's size and keeps it in fStripImage, so that a strip painted before the controls exist can
// be put on the label by buildControls.
void TAnimateParam2::paintStrip(INativeCanvas* aCanvas, const TTopoStripDrawing& d)
{
    QImage* target = aCanvas ? static_cast<QImage*>(aCanvas->getComponent()) : nullptr;
    if (!aCanvas) {
        // At least 1 by 1 pixel, because a QImage with a zero side is null and could not be
        // painted on.
        fStripImage =
            QImage(std::max(1, d.xend - d.xstart), std::max(1, d.yend - d.ystart), QImage::Format_RGB32);
        target = &fStripImage;
    }
    if (target == nullptr || target->isNull())
        return;
    QPainter p(target);
    // With xstart 0 and xend 450 the rectangle below is 449 wide, and its outline then covers
    // columns 0 to 449, the full 450.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // A stroked rectangle grows by the pen's width.
    p.drawRect(QRect(d.xstart, d.ystart, d.xend - d.xstart - 1, d.yend - d.ystart - 1));
    p.setBrush(Qt::NoBrush);
    for (const TStripPolyline& line : d.lines) {
        QPolygon poly;
        poly.reserve(static_cast<int>(line.points.size()));
        for (const TStripPoint& pt : line.points)
            poly << QPoint(pt.x, pt.y);
        p.setPen(QPen(rgb(line.color), 1, line.dotted ? Qt::DotLine : Qt::SolidLine));
        p.drawPolyline(poly);
    }
    for (const TStripText& t : d.texts) {
        p.setPen(rgb(t.color));
        const QString text = qs(t.text);
        // For a centreWidth of 450 and a text 100 pixels wide, left is 175. drawText expects the
        // baseline, so the ascent is added to t.y, which is the text's top edge.
        const int left = (t.centreWidth - p.fontMetrics().horizontalAdvance(text)) / 2;
        p.drawText(QPoint(left, t.y + p.fontMetrics().ascent()), text);
    }
    // A marker of -1 stands for none and is skipped; it is drawn after the lines and texts so that
    // it lies on top of them.
    if (d.marker >= 0) {
        p.setPen(QPen(rgb(kStripMaroon), 1));
        p.drawLine(d.marker, d.ystart, d.marker, d.yend);
    }
    // Painting has to be finished before the image is converted to a pixmap below.
    p.end();
    if (!aCanvas && fBuilt)
        fStrip->setPixmap(QPixmap::fromImage(fStripImage));
}

} // namespace lamivex
