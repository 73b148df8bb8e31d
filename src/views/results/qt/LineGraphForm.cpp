/*
 * Shows one field component along a line through the field and keeps the controls, the plot, the
 * labels and the cube sketch in step. A new field arrives through setActualField(), after which
 * enablexyzbuttons() or fillConfig() fills the boxes, sets the bottom axis and redraws. draw()
 * reads the controls, fetches the curve and scales it, leaving the exponents and the unit in
 * members that the labels, the read-out and the compare graph use afterwards. The order therefore
 * matters: fillConfig() settles the bottom exponent before draw(), and draw() settles the left
 * axis before the labels are written.
 */
#include "views/results/qt/LineGraphForm.h"

#include "app/modules/FlowControl.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVField.h"
#include "persistence/ValueFormatting.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/graphs/ActiveCompareGraph.h"
#include "views/graphs/CompareGraphLogic.h"
#include "views/graphs/qt/CompareCustomizeDialog.h"
#include "views/graphs/qt/LineGraphQt.h"
#include "views/results/qt/BackdropPanel.h"
#include "views/results/qt/CubeSketchBox.h"
#include "views/results/qt/FrameSelectForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <filesystem>

namespace lamivex {

namespace {

// An axis other than z or y reads as x, 0 included.
std::string caption(int aAxis)
{
    return aAxis == kLineAlongZ ? "z" : aAxis == kLineAlongY ? "y" : "x";
}

// Selects the first position again after refilling, so an earlier choice is lost and a caller that
// wants to keep one must restore it afterwards. With no values the index stays -1, which choice()
// turns into 0.
void fillList(QComboBox* aBox, const std::vector<double>& aValues)
{
    const QSignalBlocker block(aBox);
    aBox->clear();
    for (double v : aValues)
        aBox->addItem(QString::fromStdString(formatFloatGeneral(v)));
    aBox->setCurrentIndex(0);
}

} // namespace

TLineGraphForm::TLineGraphForm(QWidget* aParent) : QWidget(aParent), fGraph(std::make_unique<TQCPLineGraph>())
{
    setObjectName("LineGraph");
    setMinimumSize(800, 598);
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    fProject = new QLabel(this);
    fProject->setObjectName("projectLabel");
    left->addWidget(fProject);
    fGraph->plot()->setParent(this);
    left->addWidget(fGraph->plot(), 1);
    fMessage = new QLabel(this);
    fMessage->setObjectName("messageLabel");
    left->addWidget(fMessage);
    row->addLayout(left, 1);

    auto* side = new QGroupBox("presentation settings", this);
    side->setObjectName("rightSideGB");
    side->setFixedWidth(203);
    auto* outer = new QVBoxLayout(side);
    // The controls down to the component box on a panel of their own: a
    // new read-out text repaints over the panel's picture, not the box.
    auto* content = new TBackdropPanel(side);
    outer->addWidget(content);
    auto* sl = new QVBoxLayout(content);
    sl->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; the layout of the panel gives it one on the next line, and with it
    // an owner.
    fFrames = new TAniFrameSelectForm;
    sl->addWidget(fFrames);
    auto* buttons = new QHBoxLayout;
    auto* add = new QToolButton(content);
    add->setObjectName("addCWImage");
    add->setText("add");
    add->setToolTip("add to compare window");
    auto* save = new QToolButton(content);
    save->setObjectName("saveCurveImage");
    save->setText("save");
    save->setToolTip("save curve to file");
    buttons->addWidget(add);
    buttons->addWidget(save);
    buttons->addStretch(1);
    sl->addLayout(buttons);
    fLocal = new QCheckBox("local max/min", content);
    fLocal->setObjectName("LocalMaxMinCheckBox");
    fLocal->setChecked(true);
    sl->addWidget(fLocal);
    fMin = new QLabel(content);
    fMin->setObjectName("Label6");
    fMax = new QLabel(content);
    fMax->setObjectName("Label7");
    fPos = new QLabel(content);
    fPos->setObjectName("Label4");
    fValue = new QLabel(content);
    fValue->setObjectName("Label5");
    for (QLabel* l : {fMin, fMax, fPos, fValue})
        sl->addWidget(l);
    auto* dim = new FoldingPanel("dimension", content);
    dim->setObjectName("xyzGroupBox");
    auto* dl = new QFormLayout(dim);
    auto* dirs = new QHBoxLayout;
    const char* names[3] = {"xRadioButton", "yRadioButton", "zRadioButton"};
    for (int a = 0; a < 3; ++a) {
        fDir[a] = new QRadioButton(QString::fromStdString(caption(a + 1)), dim);
        fDir[a]->setObjectName(names[a]);
        // Not exclusive by themselves: a loaded project may uncheck all three.
        fDir[a]->setAutoExclusive(false);
        // Disabled until enablexyzbuttons() can ask a field which directions it offers.
        fDir[a]->setEnabled(false);
        dirs->addWidget(fDir[a]);
        // clicked is not emitted by setChecked(), so the code that checks buttons itself does not
        // run directionClicked().
        connect(fDir[a], &QRadioButton::clicked, this, [this, a] { directionClicked(a + 1); });
    }
    fDir[0]->setChecked(true);
    dl->addRow(dirs);
    fYLabel = new QLabel("y:", dim);
    fYCombo = new QComboBox(dim);
    fYCombo->setObjectName("YComboBox");
    fZLabel = new QLabel("depth:", dim);
    fZCombo = new QComboBox(dim);
    fZCombo->setObjectName("ZComboBox");
    // The captions above their boxes: the boxes get the column's width for
    // the positions' long texts.
    dl->setRowWrapPolicy(QFormLayout::WrapAllRows);
    for (QComboBox* box : {fYCombo, fZCombo})
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    dl->addRow(fYLabel, fYCombo);
    dl->addRow(fZLabel, fZCombo);
    sl->addWidget(dim);
    fComponent = new QComboBox(content);
    fComponent->setObjectName("fieldValueComboBox");
    sl->addWidget(fComponent);
    // The cube with the shown line: along x the cut lies at depth z and y,
    // along y at z and x, along z at y and x.
    fSketch = new TCubeSketchBox(
        [this]() -> TCubeSketch {
            // getSelectedAxis() answers x even when no direction is checked, so axis() is asked
            // first; otherwise the sketch would show a line along x that draw() refuses to plot.
            if (!fField || choice().axis() == 0)
                return {};
            const int axis = getSelectedAxis();
            const std::string first = fYCombo->currentText().toStdString();
            const std::string second = fZCombo->currentText().toStdString();
            if (axis == kLineAlongZ)
                return sectionCubeLines(*fField, getPublicMaterialParam(), false, false, true, second, first);
            return sectionCubeLines(*fField, getPublicMaterialParam(), axis == kLineAlongX,
                                    axis == kLineAlongY, false, second, first);
        },
        side);
    // The sketch is wider than the panel's column, as it always was.
    outer->addWidget(fSketch);
    outer->addStretch(1);
    row->addWidget(side);

    // Only the first line's index is kept; drawing, saving and comparing all work on that line.
    fCurveIdx = fGraph->addLine(true);
    fGraph->addLine(true);
    fGraph->setLeftAxisAutoMinMax(false, false);

    // A new frame, component or scaling leaves the cut where it is and goes through
    // redrawValues(), while a new position moves the cut and goes through draw(), which repaints
    // the sketch as well.
    fFrames->setChangeProc([this] { redrawValues(); });
    connect(fLocal, &QCheckBox::toggled, this, [this] { redrawValues(); });
    connect(fYCombo, &QComboBox::activated, this, [this] { draw(); });
    connect(fZCombo, &QComboBox::activated, this, [this] { draw(); });
    connect(fComponent, &QComboBox::activated, this, [this] { redrawValues(); });
    connect(save, &QToolButton::clicked, this, [this] { saveCurveClicked(); });
    connect(add, &QToolButton::clicked, this, [this] { addToCompareGraph(); });
    connect(fGraph->plot(), &QCustomPlot::mousePress, this, [this](QMouseEvent* e) {
        QCustomPlot* p = fGraph->plot();
        // The axes already carry the displayed units, so the converted click needs no further
        // scaling. It is the place under the mouse, not the nearest point of the curve.
        showReadOut(p->xAxis->pixelToCoord(e->position().x()), p->yAxis->pixelToCoord(e->position().y()));
    });
}

// The body runs before fGraph is destroyed and before the QWidget base deletes its children, so by
// then the plot is off the child list.
TLineGraphForm::~TLineGraphForm()
{
    // The plot is a child widget; the graph object must not delete it twice.
    if (fGraph && fGraph->plot())
        fGraph->plot()->setParent(nullptr);
}

// z goes before y, and x is the answer when no button is checked. Callers that must tell "x" from
// "none" use choice().axis().
int TLineGraphForm::getSelectedAxis() const
{
    return fDir[2]->isChecked() ? kLineAlongZ : fDir[1]->isChecked() ? kLineAlongY : kLineAlongX;
}

// A box without a selection has index -1, which is raised to 0 here. draw() reads the component
// box directly for that reason, to notice that nothing is selected.
TLineGraphChoice TLineGraphForm::choice() const
{
    TLineGraphChoice c;
    c.localMax = fLocal->isChecked();
    c.x = fDir[0]->isChecked();
    c.y = fDir[1]->isChecked();
    c.z = fDir[2]->isChecked();
    c.valueIndex = std::max(0, fComponent->currentIndex());
    c.yIndex = std::max(0, fYCombo->currentIndex());
    c.depthIndex = std::max(0, fZCombo->currentIndex());
    return c;
}

// Keeps the plain pointer without owning it, so the field must stay valid until another one or
// null is set. Nothing is redrawn here. The selector gets one frame more than the calculated
// length, so a length of 9 offers frames 1 to 10; null leaves its count as it was.
void TLineGraphForm::setActualField(IQVField* aField)
{
    fField = aField;
    if (fField)
        fFrames->setFrameCount(fField->getCalculatedAniLength() + 1);
}

// Drops the previous direction and checks the first one offered, so a field offering y and z
// starts along y. If none is offered, all three stay unchecked and draw() plots no curve.
void TLineGraphForm::enablexyzbuttons()
{
    if (!fField)
        return;
    const auto offered = lineDirectionsOffered(*fField);
    for (int a = 0; a < 3; ++a) {
        fDir[a]->setEnabled(offered[a]);
        fDir[a]->setChecked(false);
    }
    for (int a = 0; a < 3; ++a)
        if (offered[a]) {
            fDir[a]->setChecked(true);
            break;
        }
    fillConfig();
}

void TLineGraphForm::directionClicked(int aAxis)
{
    // Without auto-exclusion a click on the checked button would uncheck it. Setting all three by
    // hand checks it again and clears the others.
    for (int a = 0; a < 3; ++a)
        fDir[a]->setChecked(a + 1 == aAxis);
    fillConfig();
}

// Rebuilds everything that depends on the field and the direction, then redraws. It returns early
// without a field or with a dimension of 0, leaving the boxes as they are.
void TLineGraphForm::fillConfig()
{
    if (!fField || fField->getDimension() == 0)
        return;
    // Read before clear() empties the box. The same index is selected again if it still exists,
    // otherwise index 9 or the last entry: with 5 names and an earlier index of 12, index 4 is
    // chosen.
    const int before = fComponent->currentIndex();
    {
        const QSignalBlocker block(fComponent);
        fComponent->clear();
        for (const std::string& n : fField->getComponentNames())
            fComponent->addItem(QString::fromStdString(n));
        fComponent->setCurrentIndex(
            before >= 0 && before < fComponent->count() ? before : std::min(9, fComponent->count() - 1));
    }
    const int axis = getSelectedAxis();
    // The two axes across the line: y and z for a line along x, x and z along y, x and y along z.
    // fYCombo therefore lists x positions unless the line runs along x, and its label is set to
    // match.
    const int a1 = axis == kLineAlongX ? kLineAlongY : kLineAlongX;
    const int a2 = axis == kLineAlongZ ? kLineAlongY : kLineAlongZ;
    fillList(fYCombo, linePositionList(*fField, a1));
    fillList(fZCombo, linePositionList(*fField, a2));
    fYLabel->setText(QString::fromStdString(caption(a1) + ":"));
    fZLabel->setText(a2 == kLineAlongZ ? "depth:" : "y:");
    const double start = axis == kLineAlongZ   ? fField->getZStart()
                         : axis == kLineAlongY ? fField->getYStart()
                                               : fField->getXStart();
    const double end = axis == kLineAlongZ   ? fField->getZEnd()
                       : axis == kLineAlongY ? fField->getYEnd()
                                             : fField->getXEnd();
    fBottomExp = lineBottomExponent(start, end);
    fGraph->setBottomAxisCaption(caption(axis) + " (" +
                                 getUnitPrefixUtf8(static_cast<std::int8_t>(fBottomExp)) + "m)");
    // Turns micrometres into the unit of the caption. With an exponent of -9 the factor is 10 to
    // the power 3, so a start of 2 becomes 2000 nm.
    const double scale = powerOfTen(-6 - fBottomExp);
    fGraph->setBottomAxisMinMax(start * scale, end * scale);
    redrawGraph();
}

void TLineGraphForm::redrawGraph()
{
    // The curve goes first, because the labels read the axis limits and exponents that draw()
    // sets.
    draw();
    showMinMaxLabels();
}

void TLineGraphForm::redrawValues()
{
    draw(false);
    showMinMaxLabels();
}

// Updates the project name in any case, then replots the curve from the present state of the
// controls. When there is no field, component or direction it returns before touching the plot,
// and the previous curve stays visible.
void TLineGraphForm::draw(bool aSketch)
{
    if (aSketch)
        fSketch->update();
    const std::string project = getFlowControl() ? getFlowControl()->projectinifilename : std::string();
    // An empty name and "default.ini" both count as unnamed; otherwise the folder is cut off, so
    // "runs/a.ini" is shown as "a.ini".
    const QString projectText =
        project.empty() || project == "default.ini"
            ? QString("unnamed project")
            : QString::fromStdString(std::filesystem::path(project).filename().string());
    if (fProject->text() != projectText)
        fProject->setText(projectText);
    // The box counts components from 0 and the field from 1. No selection gives 0, which the test
    // below catches.
    const int c = fComponent->currentIndex() + 1;
    const TLineGraphChoice ch = choice();
    if (!fField || c < 1 || ch.axis() == 0)
        return;
    const int step = lineAnimationStep(fField->getCalculatedAniLength(), fFrames->getSelectedFrame());
    const TLineCurve curve =
        lineCurve(*fField, ch.axis(), ch.yIndex + 1, ch.depthIndex + 1, step, c, fBottomExp);
    double lo = curve.min;
    double hi = curve.max;
    // The curve's own extremes are replaced by those the field reports for the component and step.
    // The positions do not enter that query, so curves at different positions share one value
    // range.
    if (!fLocal->isChecked()) {
        lo = fField->getLocalMinValue(c, step);
        hi = fField->getLocalMaxValue(c, step);
    }
    fUnitCaption = fField->getUnitCaption(c);
    fUnitExp = fField->getUnitExp(c);
    const TLineValueScale s =
        lineValueScale(lo, hi, fComponent->currentText().toStdString(), fUnitCaption, fUnitExp);
    fUExp = s.exponent;
    fGraph->setLeftAxisCaption(s.caption);
    // The limits and the curve values must be multiplied by the same factor, or the curve would
    // not fit its axis. The x values are plotted as lineCurve() answered them, since it was given
    // the bottom exponent.
    const double f = powerOfTen(fUExp);
    fGraph->setLeftAxisMinMax(lo * f, hi * f);
    fGraph->lockLine(fCurveIdx);
    fGraph->clearLine(fCurveIdx);
    for (std::size_t i = 0; i < curve.x.size(); ++i)
        fGraph->addXYValues(fCurveIdx, curve.x[i], curve.y[i] * f);
    fGraph->unLockLine(fCurveIdx);
}

// Values multiplied by 10 to the power fUExp need a prefix smaller by the same exponent. With
// fUnitExp 0 and fUExp 3, a value of 0.002 is shown as 2 with the prefix for -3. The clamp keeps
// the difference within -24 to 24 before it is narrowed to eight bits.
std::string TLineGraphForm::unitOfShownValues() const
{
    return getUnitPrefixUtf8(static_cast<std::int8_t>(std::clamp(fUnitExp - fUExp, -24, 24))) + fUnitCaption;
}

// Clears the read-out, which belongs to the curve shown before, and writes the limits of the left
// axis. Those are already scaled, so they only need the unit.
void TLineGraphForm::showMinMaxLabels()
{
    // An empty label cleared again would still be laid out and painted anew.
    for (QLabel* l : {fPos, fValue})
        if (!l->text().isEmpty())
            l->clear();
    if (fComponent->currentIndex() < 0)
        return;
    fMin->setText(QString::fromStdString("min= " + floatToStrFixed(fGraph->getLeftAxisMinValue()) + " " +
                                         unitOfShownValues()));
    fMax->setText(QString::fromStdString("max= " + floatToStrFixed(fGraph->getLeftAxisMaxValue()) + " " +
                                         unitOfShownValues()));
}

void TLineGraphForm::showReadOut(double aX, double aY)
{
    fPos->setText(QString::fromStdString(caption(getSelectedAxis()) + "= " + floatToStrFixed(aX) + " " +
                                         getUnitPrefixUtf8(static_cast<std::int8_t>(fBottomExp)) + "m"));
    fValue->setText(QString::fromStdString("value= " + floatToStrFixed(aY) + " " + unitOfShownValues()));
}

// Hands over the curve as plotted, together with the exponents that tell the compare graph which
// units its numbers are in. The curve is selected before the customize dialog is shown.
bool TLineGraphForm::addToCompareGraph()
{
    ICompareGraph* compare = getActiveCompareGraph();
    if (!compare || fGraph->getLinePointCount(fCurveIdx) == 0)
        return false;
    const std::unique_ptr<TQVCompareLine> line = fGraph->getLineForCompareGraph(fCurveIdx);
    if (!line)
        return false;
    const int valueIndex = std::max(0, fComponent->currentIndex());
    const std::string componentText = fComponent->currentText().toStdString();
    PGraphListItem item = compare->getGraphList().addGraphToListNew(*line, fUnitExp - fUExp, fBottomExp,
                                                                    getSelectedAxis(), valueIndex);
    // A curve without a name is named after its component.
    if (item && QString::fromStdString(compare->getGraphLegend(item)).trimmed().isEmpty())
        compare->setGraphLegend(item, componentText);
    compare->showCurveKind(valueIndex, getSelectedAxis(), componentText);
    if (item) {
        getCustomizeCompareGraphUnit().setSelectedGraph(compare, item, false);
        showCustomizeCompareGraphModal({}, {});
    }
    return true;
}

// Reads the points back from the plot, so the table holds the scaled numbers as displayed, and the
// two axis captions passed along name their units.
std::string TLineGraphForm::saveCurve(const std::string& aFileName) const
{
    std::vector<double> x, y;
    for (int i = 0; i < fGraph->getLinePointCount(fCurveIdx); ++i) {
        x.push_back(fGraph->getXValue(fCurveIdx, i));
        y.push_back(fGraph->getYValue(fCurveIdx, i));
    }
    return saveLineCurveTable(
        aFileName, lineCurveTable(fGraph->getBottomAxisCaption(), fGraph->getLeftAxisCaption(), x, y));
}

void TLineGraphForm::saveCurveClicked()
{
    // Not modal: the dialog answers through its signal.
    auto* dialog =
        createSaveFileDialog(this, "save as", QString::fromStdString(fInitialDir), "textfile (*.txt)");
    // saveCurve() answers an empty text on success, which also removes the message of an earlier
    // failure.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& aFile) {
        fMessage->setText(QString::fromStdString(saveCurve(aFile.toStdString())));
    });
    dialog->open();
}

void TLineGraphForm::saveDisplaySettings(IOrvikIniFile& aIni)
{
    saveLineGraphSection(aIni, choice());
}

void TLineGraphForm::loadDisplaySettings(IOrvikIniFile& aIni)
{
    aIni.setActiveSection("linegraph");
    // The section has to be made active first, because sectionExists() asks about the active one.
    // Without a field or a section the controls keep their state.
    if (!fField || !aIni.sectionExists())
        return;
    const TLineGraphChoice c =
        loadLineGraphSection(aIni, fField, static_cast<int>(fField->getComponentNames().size()));
    fLocal->setChecked(c.localMax);
    fDir[0]->setChecked(c.x);
    fDir[1]->setChecked(c.y);
    fDir[2]->setChecked(c.z);
    // Must come before the indices are restored, since it refills the position boxes and selects
    // their first entries. With no direction loaded, the boxes keep their present lists.
    if (c.axis() != 0)
        fillConfig();
    fComponent->setCurrentIndex(c.valueIndex);
    // A saved position beyond the list falls back to the last entry: index 40 in a list of 30
    // becomes 29.
    fYCombo->setCurrentIndex(std::min(c.yIndex, fYCombo->count() - 1));
    fZCombo->setCurrentIndex(std::min(c.depthIndex, fZCombo->count() - 1));
    // setCurrentIndex() does not emit activated, so the restored choices are drawn only by this
    // call.
    redrawGraph();
}

} // namespace lamivex
