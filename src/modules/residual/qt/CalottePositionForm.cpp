/*
 * Shows a crater and its measuring positions in a top and a side view and lets the user edit the
 * geometry, colours and visibility. The values live in the logic object, which the form refers to
 * but does not own. A finished edit goes through takeEdits into the logic, is worked out there by
 * geometryUpdate and comes back through refresh, which refills the widgets and redraws. fUpdating
 * is set while code fills the widgets, so that their change signals are not taken for user input.
 */
#include "modules/residual/qt/CalottePositionForm.h"

#include "app/widgets/qt/GuiHelpersQt.h"
#include "modules/modulus/qt/ExportImageData.h"
#include "persistence/ValueFormatting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

// Draws the points as a QCPCurve, which joins them in the order given; a QCPGraph would sort them
// by x and could not show a closed circle. The plot owns the curve, and the next clearPlottables
// deletes it.
QCPCurve* addLine(QCustomPlot* aPlot, const std::vector<TCalottePoint>& aPoints, const QPen& aPen)
{
    auto* curve = new QCPCurve(aPlot->xAxis, aPlot->yAxis);
    QVector<double> x, y;
    x.reserve(static_cast<qsizetype>(aPoints.size()));
    y.reserve(static_cast<qsizetype>(aPoints.size()));
    for (const TCalottePoint& p : aPoints) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    curve->setData(x, y);
    curve->setPen(aPen);
    return curve;
}

// A marker is a graph of its own with a single point and no line, so that it can have its own
// colour. The plot owns it like the curves.
void addPoint(QCustomPlot* aPlot, double aX, double aY, const QColor& aColour)
{
    QCPGraph* g = aPlot->addGraph();
    g->setLineStyle(QCPGraph::lsNone);
    g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, aColour, aColour, 8));
    g->setData(QVector<double>{aX}, QVector<double>{aY});
}

} // namespace

QColor calotteColour(int aNumber)
{
    static const std::array<QColor, 12> table = {
        QColor(0, 0, 0),      QColor(200, 30, 30),   QColor(30, 110, 220), QColor(30, 160, 60),
        QColor(230, 140, 0),  QColor(140, 40, 170),  QColor(0, 160, 170),  QColor(180, 120, 60),
        QColor(230, 60, 160), QColor(110, 110, 110), QColor(120, 170, 0),  QColor(0, 60, 130)};
    // Wraps a number of either sign into the table: 12 gives 0 and -1 gives 11. The added 12 is
    // needed because % keeps the sign of a negative number.
    const int n = ((aNumber % 12) + 12) % 12;
    return table[static_cast<std::size_t>(n)];
}

QDoubleSpinBox* TCalottePositionForm::lengthEdit(QWidget* aParent)
{
    auto* e = new QDoubleSpinBox(aParent);
    // The default range of a spin box ends at 99.99 and starts at 0, and setValue would clamp
    // lengths outside it.
    e->setRange(-1e9, 1e9);
    // Also rounds what is set, so a value read back by takeEdits has at most three decimals.
    e->setDecimals(3);
    e->setSuffix(" µm");
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setFixedWidth(96);
    return e;
}

TCalottePositionForm::TCalottePositionForm(TCalottePositionLogic& aLogic, QWidget* aParent)
    : QWidget(aParent, Qt::Window), fLogic(aLogic)
{
    setWindowTitle("calotte position data");
    setObjectName("calottePosForm");
    resize(1003, 584);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);

    auto* views = new QHBoxLayout;
    root->addLayout(views, 1);
    fTopView = new QCustomPlot(this);
    fTopView->setFixedWidth(441);
    fSideView = new QCustomPlot(this);
    dropQueuedFirstReplot(fTopView);
    dropQueuedFirstReplot(fSideView);
    for (QCustomPlot* p : {fTopView, fSideView}) {
        p->xAxis->setLabel("x (µm)");
        p->setBackground(Qt::white);
    }
    fTopView->yAxis->setLabel("y (µm)");
    fSideView->yAxis->setLabel("z (µm)");
    views->addWidget(fTopView);
    views->addWidget(fSideView, 1);
    connect(fTopView, &QCustomPlot::mousePress, this, [this](QMouseEvent* e) { clickedInView(true, e); });
    connect(fSideView, &QCustomPlot::mousePress, this, [this](QMouseEvent* e) { clickedInView(false, e); });

    auto* right = new QWidget(this);
    right->setFixedWidth(218);
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(4, 0, 0, 0);
    fPositions = new QComboBox(right);
    fColours = new QComboBox(right);
    for (int i = 0; i <= 12; ++i) {
        QPixmap swatch(12, 12);
        // The swatch uses the same colour function as the list and the markers, so the item's
        // index is the colour number that gets stored.
        swatch.fill(calotteColour(i));
        fColours->addItem(QIcon(swatch), QString::number(i));
    }
    auto* colourRow = new QHBoxLayout;
    fSet = new QPushButton("set", right);
    fSetAll = new QPushButton("set to all", right);
    colourRow->addWidget(fColours);
    colourRow->addWidget(fSet);
    colourRow->addWidget(fSetAll);
    rl->addWidget(fPositions);
    rl->addLayout(colourRow);
    // The reference to the pointer stores the new label in fValues itself, where showPosition
    // finds it.
    for (auto*& label : fValues) {
        label = new QLabel(right);
        rl->addWidget(label);
    }
    fList = new QListWidget(right);
    rl->addWidget(fList, 1);
    views->addWidget(right);
    // Runs for a choice by the user as well as for setCurrentIndex, which is how a click in a view
    // ends up in the labels.
    connect(fPositions, &QComboBox::currentIndexChanged, this, [this](int i) { showPosition(i); });
    connect(fSet, &QPushButton::clicked, this, [this] {
        fLogic.setPositionColour(fPositions->currentIndex(), fColours->currentIndex());
        // The list is rebuilt because its text colours show the position colours; the views need
        // the same for their markers.
        fillPositionList();
        drawViews();
    });
    connect(fSetAll, &QPushButton::clicked, this, [this] {
        fLogic.setAllColours(fColours->currentIndex());
        fillPositionList();
        drawViews();
    });
    connect(fList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // itemChanged also comes from check states and colours set by fillPositionList, which must
        // not be written back to the logic.
        if (fUpdating)
            return;
        fLogic.setPositionActive(fList->row(item), item->checkState() == Qt::Checked);
        drawViews();
    });

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(112);
    auto* bl = new QHBoxLayout(bottom);
    bl->setContentsMargins(0, 0, 0, 0);
    auto grid = [&](const QString& aTitle) {
        auto* box = new QGroupBox(aTitle, bottom);
        auto* g = new QGridLayout(box);
        g->setContentsMargins(6, 4, 6, 4);
        g->setVerticalSpacing(2);
        bl->addWidget(box);
        return std::pair{box, g};
    };
    {
        auto [box, g] = grid("graph region");
        const char* names[] = {"x start:", "x end:", "y start:", "y end:", "z start:", "z end:"};
        for (int i = 0; i < 6; ++i) {
            fRegion[static_cast<std::size_t>(i)] = lengthEdit(box);
            // Two label and edit pairs per row: i = 3 goes to row 1, with its label in column 2
            // and its edit in column 3.
            g->addWidget(new QLabel(names[i], box), i / 2, (i % 2) * 2);
            g->addWidget(fRegion[static_cast<std::size_t>(i)], i / 2, (i % 2) * 2 + 1);
        }
    }
    {
        auto [box, g] = grid("crater values");
        fBall = lengthEdit(box);
        fCrater = lengthEdit(box);
        fCenterX = lengthEdit(box);
        fCenterY = lengthEdit(box);
        g->addWidget(new QLabel("ball diameter:", box), 0, 0);
        g->addWidget(fBall, 0, 1);
        g->addWidget(new QLabel("crater diameter:", box), 1, 0);
        g->addWidget(fCrater, 1, 1);
        g->addWidget(new QLabel("crater center", box), 0, 2, 1, 2);
        g->addWidget(new QLabel("x:", box), 1, 2);
        g->addWidget(fCenterX, 1, 3);
        g->addWidget(new QLabel("y:", box), 2, 2);
        g->addWidget(fCenterY, 2, 3);
        fAutoScale = new QCheckBox("auto scale graphs", box);
        fAutoScale->setChecked(true);
        g->addWidget(fAutoScale, 2, 0, 1, 2);
    }
    {
        auto [box, g] = grid("rim points");
        const char* names[] = {"x 1:", "y 1:", "x 2:", "y 2:", "x 3:", "y 3:"};
        // edit order: x1, x2, x3, y1, y2, y3
        const int editOf[] = {0, 3, 1, 4, 2, 5};
        // The grid shows x and y side by side, while fRim keeps the three x before the three y: i
        // = 3, labelled "y 2:", is stored in slot 4. takeEdits and refresh rely on that order.
        for (int i = 0; i < 6; ++i) {
            auto* e = lengthEdit(box);
            fRim[static_cast<std::size_t>(editOf[i])] = e;
            g->addWidget(new QLabel(names[i], box), i / 2, (i % 2) * 2);
            g->addWidget(e, i / 2, (i % 2) * 2 + 1);
        }
    }
    auto* buttons = new QVBoxLayout;
    fCalc = new QPushButton("calc", bottom);
    fCancel = new QPushButton("cancel", bottom);
    fOK = new QPushButton("OK", bottom);
    buttons->addWidget(fCalc);
    buttons->addWidget(fCancel);
    buttons->addWidget(fOK);
    bl->addLayout(buttons);
    root->addWidget(bottom);

    // The edits report with their index when they are left.
    fBall->setProperty("editIndex", kCalotteEditBall);
    fCrater->setProperty("editIndex", kCalotteEditCrater);
    fCenterX->setProperty("editIndex", kCalotteEditCenterX);
    fCenterY->setProperty("editIndex", kCalotteEditCenterY);
    // The six region edits share one index, so geometryUpdate learns that the region was edited
    // but not which end.
    for (QDoubleSpinBox* e : fRegion)
        e->setProperty("editIndex", kCalotteEditRegion);
    // The rim edits are left out: leaving one recalculates nothing, and its value is read with the
    // next takeEdits, for example by the calc button.
    for (QDoubleSpinBox* e : std::array{fBall, fCrater, fCenterX, fCenterY, fRegion[0], fRegion[1],
                                        fRegion[2], fRegion[3], fRegion[4], fRegion[5]})
        connect(e, &QDoubleSpinBox::editingFinished, this,
                [this, e] { editLeft(e->property("editIndex").toInt()); });
    connect(fAutoScale, &QCheckBox::toggled, this, [this](bool aOn) {
        if (fUpdating)
            return;
        // Switching off just stores the flag. Switching on acts as if the ball diameter had been
        // left, which runs the whole path of takeEdits, geometryUpdate and refresh.
        fLogic.values().autoScale = aOn;
        if (aOn)
            editLeft(kCalotteEditBall);
    });
    connect(fCalc, &QPushButton::clicked, this, [this] {
        // Reads the rim edits first, since calcRimPoints takes no arguments and works on the
        // logic's values. If it answers false, the widgets and views stay as they are.
        takeEdits();
        if (fLogic.calcRimPoints())
            refresh();
    });
    connect(fCancel, &QPushButton::clicked, this, [this] { hide(); });
    connect(fOK, &QPushButton::clicked, this, [this] {
        // The edits are stored before the callback, so it finds the current values in the logic.
        // The check matters because calling an empty std::function throws.
        takeEdits();
        hide();
        if (fOKProc)
            fOKProc();
    });
    for (QDoubleSpinBox* e : fRegion)
        e->setEnabled(false);
    // Starts in view mode with the buttons hidden. refresh comes last, since it fills widgets that
    // must all exist by then.
    setInputMode(false);
    refresh();
}

// Switches between entering values and just viewing them. Position colours and the list stay
// usable in both modes, as they are not touched here.
void TCalottePositionForm::setInputMode(bool aInputsEnabled)
{
    for (QWidget* w : std::array<QWidget*, 5>{fBall, fCrater, fCenterX, fCenterY, fAutoScale})
        w->setEnabled(aInputsEnabled);
    // The region can be typed in when inputs are enabled and auto scale is off; the check box is
    // read at the time of this call.
    for (QDoubleSpinBox* e : fRegion)
        e->setEnabled(aInputsEnabled && !fAutoScale->isChecked());
    for (QDoubleSpinBox* e : fRim)
        e->setEnabled(aInputsEnabled);
    fCalc->setVisible(aInputsEnabled);
    fCancel->setVisible(aInputsEnabled);
    fOK->setVisible(aInputsEnabled);
}

void TCalottePositionForm::setViewMode()
{
    setInputMode(false);
}

void TCalottePositionForm::showPage(std::function<void()> aOKProc)
{
    // Replaces the callback of an earlier call, so an empty one leaves OK with storing and hiding.
    fOKProc = std::move(aOKProc);
    refresh();
    show();
    raise();
}

void TCalottePositionForm::takeEdits()
{
    TCalotteValues& v = fLogic.values();
    // This order must match the labels of the region edits and the array in refresh: start before
    // end, for x, y and then z.
    double* region[] = {&v.xStart, &v.xEnd, &v.yStart, &v.yEnd, &v.zStart, &v.zEnd};
    for (int i = 0; i < 6; ++i)
        *region[i] = fRegion[static_cast<std::size_t>(i)]->value();
    v.ballDiameter = fBall->value();
    v.craterDiameter = fCrater->value();
    v.xCenter = fCenterX->value();
    v.yCenter = fCenterY->value();
    v.autoScale = fAutoScale->isChecked();
    // x values sit in slots 0 to 2 of fRim and the matching y values three slots further on, so
    // point 2 uses slots 1 and 4.
    for (int i = 0; i < 3; ++i) {
        v.rimX[static_cast<std::size_t>(i)] = fRim[static_cast<std::size_t>(i)]->value();
        v.rimY[static_cast<std::size_t>(i)] = fRim[static_cast<std::size_t>(i + 3)]->value();
    }
}

// All edits are taken over, not just the one left; the index tells geometryUpdate which of them
// was changed. refresh then shows what the logic made of them.
void TCalottePositionForm::editLeft(int aIndex)
{
    if (fUpdating)
        return;
    takeEdits();
    fLogic.geometryUpdate(aIndex);
    refresh();
}

void TCalottePositionForm::refresh()
{
    // Without the flag, setChecked below could fire the auto scale handler, which calls editLeft
    // and would write half-filled widgets back to the logic.
    fUpdating = true;
    const TCalotteValues& v = fLogic.values();
    const double region[] = {v.xStart, v.xEnd, v.yStart, v.yEnd, v.zStart, v.zEnd};
    for (int i = 0; i < 6; ++i)
        fRegion[static_cast<std::size_t>(i)]->setValue(region[i]);
    fBall->setValue(v.ballDiameter);
    fCrater->setValue(v.craterDiameter);
    fCenterX->setValue(v.xCenter);
    fCenterY->setValue(v.yCenter);
    fAutoScale->setChecked(v.autoScale);
    for (int i = 0; i < 3; ++i) {
        fRim[static_cast<std::size_t>(i)]->setValue(v.rimX[static_cast<std::size_t>(i)]);
        fRim[static_cast<std::size_t>(i + 3)]->setValue(v.rimY[static_cast<std::size_t>(i)]);
    }
    // Has to be read before clear, which resets the current index to -1.
    const int shown = fPositions->currentIndex();
    fPositions->clear();
    for (const TCalottePosition& p : fLogic.positions())
        fPositions->addItem(QString::fromStdString(p.name));
    const bool any = !fLogic.positions().empty();
    for (QWidget* w : std::array<QWidget*, 4>{fPositions, fColours, fSet, fSetAll})
        w->setEnabled(any);
    fillPositionList();
    fUpdating = false;
    // Keeps the selection if it still exists: with three positions left, index 2 stays, index 4
    // falls back to 0, and with no positions it is -1.
    fPositions->setCurrentIndex(shown >= 0 && shown < fPositions->count() ? shown : (any ? 0 : -1));
    // setCurrentIndex is silent when the index stays the same, so the labels are filled here
    // explicitly.
    showPosition(fPositions->currentIndex());
    drawViews();
}

void TCalottePositionForm::fillPositionList()
{
    // The previous state is restored at the end instead of false, because refresh calls this with
    // the flag already set.
    const bool was = fUpdating;
    fUpdating = true;
    fList->clear();
    for (const TCalottePosition& p : fLogic.positions()) {
        // Passing fList as parent appends the item at once, in the order of the positions; the
        // item handler uses its row as the position's index.
        auto* item = new QListWidgetItem(QString::fromStdString(p.name), fList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(p.active ? Qt::Checked : Qt::Unchecked);
        item->setForeground(calotteColour(p.colour));
    }
    fUpdating = was;
}

void TCalottePositionForm::showPosition(int aIndex)
{
    const auto& positions = fLogic.positions();
    // Covers the -1 of an empty combo box as well as an index past the end; the labels are emptied
    // so that no old values remain.
    if (aIndex < 0 || aIndex >= static_cast<int>(positions.size())) {
        for (QLabel* l : fValues)
            l->clear();
        return;
    }
    const TCalottePosition& p = positions[static_cast<std::size_t>(aIndex)];
    fValues[0]->setText(QString::fromStdString("x: " + formatLengthValue(p.x)));
    fValues[1]->setText(QString::fromStdString("y: " + formatLengthValue(p.y)));
    fValues[2]->setText(QString::fromStdString("z: " + formatLengthValue(p.z)));
    const bool was = fColours->blockSignals(true);
    // The combo box has the entries 0 to 12, so a colour number of 15 selects 12 and a negative
    // one selects 0.
    fColours->setCurrentIndex(std::clamp(p.colour, 0, 12));
    fColours->blockSignals(was);
}

void TCalottePositionForm::drawViews()
{
    for (QCustomPlot* p : {fTopView, fSideView}) {
        // Deletes the curves and markers of the last drawing, so no pointer to them may be kept
        // between calls.
        p->clearPlottables();
    }
    const TCalotteValues& v = fLogic.values();
    const QPen rimPen(QColor(20, 20, 20), 2);
    const QPen facePen(QColor(30, 110, 220), 1.5, Qt::DashLine);
    if (fLogic.crater().radius > 0)
        addLine(fTopView, fLogic.rimLine(), rimPen);
    addLine(fSideView, fLogic.profileLine(), rimPen);
    for (const TCalotteInterface& face : fLogic.interfaces()) {
        if (!face.topCircle.empty())
            addLine(fTopView, face.topCircle, facePen);
        // The right and left parts are two curves, because a single one would join them by a line
        // across the crater.
        addLine(fSideView, {face.right[0], face.right[1]}, QPen(QColor(30, 110, 220), 1.5));
        addLine(fSideView, {face.left[0], face.left[1]}, QPen(QColor(30, 110, 220), 1.5));
    }
    for (const TCalottePosition& p : fLogic.positions()) {
        if (!p.active)
            continue;
        addPoint(fTopView, p.x, p.y, calotteColour(p.colour));
        // The side view has its own horizontal coordinate, sideX, instead of the x used from
        // above.
        addPoint(fSideView, p.sideX, p.z, calotteColour(p.colour));
    }
    // An empty or reversed range is replaced by one of width 2 around its start: 5 to 5 becomes 4
    // to 6.
    auto range = [](double a, double b) { return a < b ? QCPRange(a, b) : QCPRange(a - 1, a + 1); };
    fTopView->xAxis->setRange(range(v.xStart, v.xEnd));
    fTopView->yAxis->setRange(range(v.yStart, v.yEnd));
    // the crater is round: one scale on both axes of the top view, once the
    // plot knows its size
    for (int pass = 0; pass < 3; ++pass) {
        // The replot lays the plot out and so gives the axis rectangle its size, which
        // setScaleRatio needs. The new y range can change the tick labels and with them the
        // rectangle, hence the repeated passes; a rectangle of 10 pixels or less is skipped.
        fTopView->replot();
        if (fTopView->axisRect()->width() > 10 && fTopView->axisRect()->height() > 10)
            fTopView->yAxis->setScaleRatio(fTopView->xAxis, 1.0);
    }
    fSideView->xAxis->setRange(range(v.xStart, v.xEnd));
    fSideView->yAxis->setRange(range(v.zStart, v.zEnd));
    // Paints the ratio set in the last pass, which changed the axis range after that pass's
    // replot.
    fTopView->replot();
    fSideView->replot();
}

void TCalottePositionForm::resizeEvent(QResizeEvent* aEvent)
{
    QWidget::resizeEvent(aEvent);
    // Gives the plots their new sizes before drawing, since the scale of the top view depends on
    // them.
    if (layout())
        layout()->activate();
    drawViews();
}

void TCalottePositionForm::showEvent(QShowEvent* aEvent)
{
    QWidget::showEvent(aEvent);
    if (layout())
        layout()->activate();
    // Draws again once the form is shown, when the layout has settled the plot sizes.
    drawViews();
}

IExportImagePtr TCalottePositionForm::getTopViewExportImage(int aWidth)
{
    return viewExportImage(fTopView, aWidth);
}

IExportImagePtr TCalottePositionForm::getSideViewExportImage(int aWidth)
{
    return viewExportImage(fSideView, aWidth);
}

IExportImagePtr TCalottePositionForm::viewExportImage(QCustomPlot* aView, int aWidth)
{
    // the views as the form draws them, scaled to aWidth
    refresh();
    if (layout())
        layout()->activate();
    // refresh has drawn already, but before the layout was activated; this drawing uses the final
    // sizes.
    drawViews();
    const int w = std::max(1, aView->width());
    // A view 441 wide exported at 882 gives s = 2, so the height doubles too. A width of 0 or less
    // keeps the size on screen, and the lower limit of 1 for w avoids a division by zero.
    const double s = aWidth > 0 ? double(aWidth) / w : 1.0;
    const QImage picture = aView
                               ->toPixmap(static_cast<int>(std::lround(w * s)),
                                          static_cast<int>(std::lround(aView->height() * s)), 1.0)
                               .toImage();
    return std::make_shared<TExportImageData>(picture, picture.width(), picture.height());
}

void TCalottePositionForm::clickedInView(bool aTopView, QMouseEvent* aEvent)
{
    QCustomPlot* plot = aTopView ? fTopView : fSideView;
    // Converts with the current axis ranges, so the click is compared in µm; in the side view the
    // second value is a z.
    const double x = plot->xAxis->pixelToCoord(aEvent->position().x());
    const double y = plot->yAxis->pixelToCoord(aEvent->position().y());
    const int i = fLogic.nearestPosition(aTopView, x, y);
    // Selecting in the combo box is enough, as its signal calls showPosition. A negative index
    // leaves the selection alone.
    if (i >= 0)
        fPositions->setCurrentIndex(i);
}

} // namespace lamivex
