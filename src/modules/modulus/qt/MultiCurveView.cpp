/*
 * Shows a set of curves in a plot beside a check list, averages the checked ones and lets the user
 * pick one for further use. The data and the checked states live in fLogic; curvesChanged rebuilds
 * the plot, list and combo box from it, while updateLines only renews visibility and axes. One
 * index stands for the same curve in fLogic, fLines and fCheckList, so the three must change
 * together. A click on a check box runs through onItemChanged to syncSelection, or to the sync
 * list when one is set.
 */
#include "modules/modulus/qt/MultiCurveView.h"

#include "app/widgets/FileFilter.h"
#include "app/widgets/MessageDialog.h"
#include "app/widgets/qt/GuiHelpersQt.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"
#include "data/curves/CurveLoadErrorHandler.h"
#include "modules/modulus/QvopAccess.h"
#include "modules/modulus/qt/ExportImageData.h"
#include "persistence/MissingValueSetter.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/common/GraphStyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

QColor lineColour(int aLineIndex)
{
    // The red byte is the lowest one: 0x00112233 gives red 0x33, green 0x22 and blue 0x11.
    const TNativeColor c = getIndexedLineColor(aLineIndex); // 0x00BBGGRR
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

} // namespace

TMultiCurveView::TMultiCurveView(QWidget* aParent) : QDialog(aParent)
{
    setWindowTitle("choose a curve");
    resize(873, 538);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout;
    fPlot = new QCustomPlot(this);
    dropQueuedFirstReplot(fPlot);
    fPlot->setMinimumSize(400, 300);
    // A QCPCurve keeps its points in the order given, where a QCPGraph would sort them by x, so a
    // line may run back over the same depth. The plot owns it, and curvesChanged leaves it in
    // place because it is not in fLines.
    fAverageLine = new QCPCurve(fPlot->xAxis, fPlot->yAxis);
    fAverageLine->setPen(QPen(Qt::black, 2, Qt::DashLine));
    fAverageLine->setName("average");
    fAverageLine->setVisible(false);
    top->addWidget(fPlot, 1);

    auto* side = new QWidget(this);
    side->setFixedWidth(200);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    fCheckList = new QListWidget(side);
    sideLayout->addWidget(fCheckList, 1);
    fSelectAllButton = new QPushButton("select all", side);
    fDeselectAllButton = new QPushButton("deselect all", side);
    fUseSelectionButton = new QPushButton("use selection", side);
    fUseLabel = new QLabel("use curve:", side);
    fUseCombo = new QComboBox(side);
    fAverageBox = new QCheckBox("average curve", side);
    fAverageBox->setEnabled(false);
    fAverageButton = new QPushButton("calc average", side);
    fLegendBox = new QCheckBox("draw legend", side);
    fDetailButton = new QPushButton("details", side);
    fNote = new QLabel(side);
    fNote->setWordWrap(true);
    for (QWidget* w : std::initializer_list<QWidget*>{fSelectAllButton, fDeselectAllButton,
                                                      fUseSelectionButton, fUseLabel, fUseCombo, fAverageBox,
                                                      fAverageButton, fLegendBox, fDetailButton, fNote})
        sideLayout->addWidget(w);
    // These four start hidden; setCompareMode shows all of them, the other two designs just the
    // legend box.
    fSelectAllButton->hide();
    fDeselectAllButton->hide();
    fUseSelectionButton->hide();
    fLegendBox->hide();
    top->addWidget(side);
    outer->addLayout(top, 1);

    fLowerPanel = new QWidget(this);
    fLowerPanel->setFixedHeight(41);
    auto* lower = new QHBoxLayout(fLowerPanel);
    fAddButton = new QPushButton("add curve(s)", fLowerPanel);
    fSaveButton = new QPushButton("save averaged curve", fLowerPanel);
    auto* closeButton = new QPushButton("&close", fLowerPanel);
    lower->addWidget(fAddButton);
    lower->addWidget(fSaveButton);
    lower->addStretch();
    lower->addWidget(closeButton);
    outer->addWidget(fLowerPanel);

    connect(fCheckList, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { onItemChanged(i); });
    connect(fAverageButton, &QPushButton::clicked, this, [this] { calcAverage(); });
    // Ticking the box draws nothing until the logic holds an average.
    connect(fAverageBox, &QCheckBox::toggled, this, [this](bool on) {
        fAverageLine->setVisible(on && fLogic.hasAverage());
        fPlot->replot();
    });
    connect(fLegendBox, &QCheckBox::toggled, this, [this](bool on) {
        fPlot->legend->setVisible(on);
        fPlot->replot();
    });
    // With a sync list the click goes to that list alone. This view's check boxes and fLogic then
    // change through syncSelection, not from here.
    connect(fSelectAllButton, &QPushButton::clicked, this, [this] {
        if (fSyncList != nullptr)
            fSyncList->selectAll();
        else
            selectAll();
    });
    connect(fDeselectAllButton, &QPushButton::clicked, this, [this] {
        if (fSyncList != nullptr)
            fSyncList->deselectAll();
        else
            deselectAll();
    });
    connect(fUseSelectionButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    // The flag is read at the click, so the design set last decides. After loading from a file,
    // closing counts as accepting and showPageModal runs its callback; otherwise closing rejects.
    connect(closeButton, &QPushButton::clicked, this,
            [this] { done(fLoadedFromFile ? QDialog::Accepted : QDialog::Rejected); });
    connect(fAddButton, &QPushButton::clicked, this, [this] {
        auto dialog = TFileDialogQt::create(nullptr, QFileDialog::AcceptOpen);
        addCurvesFromDialog(*dialog);
    });
    connect(fSaveButton, &QPushButton::clicked, this, [this] {
        auto dialog = TFileDialogQt::create(nullptr, QFileDialog::AcceptSave);
        saveAverageFromDialog(*dialog);
    });
    // "details" does nothing in this edition.
}

TMultiCurveView::~TMultiCurveView() = default;

void TMultiCurveView::initClass(int aMaxLayers, const TMaterialStandard* aMatStdValues)
{
    // Only the pointer to the material values is stored. addCurveFiles and saveAverage pass it on
    // later, so the object must still exist then.
    fMaxLayers = aMaxLayers;
    fMatStdValues = aMatStdValues;
}

// Design for picking one curve from a loaded file: the combo box is offered, the averaging and
// file buttons are not. It also sets the flag that turns "close" into an accept.
void TMultiCurveView::setLoadedFromFileDesign()
{
    fLoadedFromFile = true;
    fLegendBox->show();
    fUseLabel->show();
    fUseCombo->show();
    for (QWidget* w : std::initializer_list<QWidget*>{fAverageButton, fAverageBox, fAddButton, fSaveButton})
        w->hide();
    fAverageButton->setEnabled(false);
    fAverageBox->setEnabled(false);
}

void TMultiCurveView::setCalledFromMenuDesign()
{
    fLoadedFromFile = false;
    fLegendBox->show();
    fUseLabel->hide();
    fUseCombo->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{fAverageButton, fAverageBox, fAddButton, fSaveButton})
        w->show();
    fAverageButton->setEnabled(true);
    // An average calculated before the switch stays usable; without one, the box and the save
    // button wait for calcAverage.
    fAverageBox->setEnabled(fLogic.hasAverage());
    fSaveButton->setEnabled(fLogic.hasAverage());
}

void TMultiCurveView::setCompareMode()
{
    fLoadedFromFile = false;
    // This also hides the close button, which leaves "use selection" as the button that ends the
    // dialog with an accept.
    fLowerPanel->hide();
    fUseLabel->hide();
    fUseCombo->hide();
    fAverageBox->hide();
    fAverageButton->hide();
    fLegendBox->show();
    fSelectAllButton->show();
    fDeselectAllButton->show();
    fUseSelectionButton->show();
}

// Rebuilds everything shown from fLogic, so it must run after each change to the set of curves.
// Check marks survive because they are read back from the logic, but the choice in the combo box
// returns to its first entry.
void TMultiCurveView::curvesChanged()
{
    // the plot owns its curves: removing deletes them and forgets them
    for (QCPCurve* curve : fLines)
        fPlot->removePlottable(curve);
    fLines.clear();
    {
        // Each item joins the list on creation, so setting its flags, check state or colour emits
        // itemChanged. Unblocked, onItemChanged would run on a half-built list and might pass the
        // change to the sync list.
        const QSignalBlocker blocker(fCheckList);
        fCheckList->clear();
        for (std::size_t i = 0; i < fLogic.curves().size(); ++i) {
            const TMultiCurveLine& line = fLogic.curves()[i];
            // Line 0 is the average line; the curves follow it.
            const QColor colour = lineColour(static_cast<int>(i) + 1);
            auto* curve = new QCPCurve(fPlot->xAxis, fPlot->yAxis);
            curve->setData(QVector<double>(line.x.begin(), line.x.end()),
                           QVector<double>(line.y.begin(), line.y.end()));
            curve->setPen(QPen(colour, 1.5));
            curve->setName(QString::fromStdString(line.name));
            curve->setVisible(line.checked);
            fLines << curve;
            auto* item = new QListWidgetItem(QString::fromStdString(line.name), fCheckList);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(line.checked ? Qt::Checked : Qt::Unchecked);
            item->setForeground(colour.darker(115));
        }
    }
    // Clearing also removes an "average" entry added by calcAverage; afterwards the box holds just
    // what useItems returns.
    fUseCombo->clear();
    for (const std::string& item : fLogic.useItems())
        fUseCombo->addItem(QString::fromStdString(item));
    fUseCombo->setCurrentIndex(0);
    fPlot->xAxis->setLabel(QString::fromStdString(fLogic.bottomCaption()));
    fPlot->yAxis->setLabel(QString::fromStdString(fLogic.leftCaption()));
    // Sets the axis ranges and replots, so no replot is needed above.
    updateLines();
}

void TMultiCurveView::updateLines()
{
    for (int i = 0; i < fLines.size(); ++i)
        fLines[i]->setVisible(fLogic.getCurveUsage(i));
    // With true, only visible lines count for the ranges: unchecking a tall curve lets the
    // remaining ones fill the plot.
    fPlot->rescaleAxes(true);
    fPlot->replot();
}

void TMultiCurveView::onItemChanged(QListWidgetItem* aItem)
{
    // The row is the curve index, since curvesChanged adds one item per curve in the same order.
    const int idx = fCheckList->row(aItem);
    const bool checked = aItem->checkState() == Qt::Checked;
    if (fSyncList != nullptr)
        fSyncList->syncSelection(idx, checked);
    else
        syncSelection(idx, checked);
}

void TMultiCurveView::selectAll()
{
    for (int i = 0; i < fCheckList->count(); ++i)
        syncSelection(i, true);
}

void TMultiCurveView::deselectAll()
{
    for (int i = 0; i < fCheckList->count(); ++i)
        syncSelection(i, false);
}

// Sets one curve's state in the list, the logic and the plot. Indexes outside the list are
// ignored: with 3 curves, 0 to 2 work, while -1 and 3 change nothing.
void TMultiCurveView::syncSelection(int aIndex, bool aValue)
{
    if (aIndex < 0 || aIndex >= fCheckList->count())
        return;
    {
        // Without the blocker, setCheckState would call onItemChanged, which would hand the change
        // back to the sync list in the middle of its own call.
        const QSignalBlocker blocker(fCheckList);
        fCheckList->item(aIndex)->setCheckState(aValue ? Qt::Checked : Qt::Unchecked);
    }
    // The logic comes first because updateLines reads the visibility from it.
    fLogic.setChecked(aIndex, aValue);
    updateLines();
}

// Averages the checked curves in fLogic and draws the result. When there is nothing to average
// only the note changes; the line, the box and the save button stay as they were.
void TMultiCurveView::calcAverage()
{
    if (!fLogic.calcAverage()) {
        fNote->setText("No curve is checked: there is nothing to average.");
        return;
    }
    fNote->clear();
    const auto& load = fLogic.averageLoad();
    const auto& depth = fLogic.averageDepth();
    // Depth is the x value and load the y value.
    fAverageLine->setData(QVector<double>(depth.begin(), depth.end()),
                          QVector<double>(load.begin(), load.end()));
    fAverageLine->setVisible(true);
    {
        // The line is visible already, so the toggled handler would only cause a second replot.
        const QSignalBlocker blocker(fAverageBox);
        fAverageBox->setEnabled(true);
        fAverageBox->setChecked(true);
    }
    fSaveButton->setEnabled(true);
    // A repeated calculation must not add a second entry.
    if (fUseCombo->findText("average") < 0)
        fUseCombo->addItem("average");
    fPlot->replot();
}

// Each file has its own try block, so one that fails gives a message and the next ones are still
// read. The view is rebuilt once at the end, whatever the number of files.
void TMultiCurveView::addCurveFiles(const QStringList& aFiles)
{
    for (const QString& file : aFiles) {
        const std::string name = file.toStdString();
        try {
            if (isQvopFile(name)) {
                // A negative layer count is raised to 0 here, as in saveAverage.
                TQVOPAccess access(std::max(fMaxLayers, 0), true, fMatStdValues);
                TNullMissingValueSetter missing;
                TNullCurveLoadErrorHandler errors;
                if (!access.loadFromFile(name, missing, false, false, false, errors))
                    throw IniFileError("a value could not be read");
                // A file can load without error and still hold no points; the throw sends this
                // case to the same message as a failed read.
                if (access.getCurve()->getPointCount() == 0)
                    throw IniFileError("the file holds no curve");
                fLogic.addLoadDepthTimeCurve(*access.getCurve(), name, true, false);
            } else {
                auto ini = createDataIniFile(name);
                TQVLoadDepthTimeCurve curve;
                if (!curve.LoadValuesForFitKurveFromQVF(*ini, true, "setting", "positions", "data"))
                    throw IniFileError("the curve has a factor out of range");
                fLogic.addLoadDepthTimeCurve(curve, name, true, false);
            }
        } catch (const std::exception& ex) {
            showInputError(336, name + ": " + ex.what());
        }
    }
    curvesChanged();
    fAverageButton->setEnabled(true);
}

// Failures end in a message here and do not reach the caller. The logic gets aConfirm to ask
// before a file is replaced.
void TMultiCurveView::saveAverage(const QString& aQvfName,
                                  const std::function<bool(const std::string&)>& aConfirm)
{
    try {
        fLogic.saveAverage(aQvfName.toStdString(), std::max(fMaxLayers, 0), fMatStdValues, aConfirm);
    } catch (const std::exception& ex) {
        showInputError(117, ex.what());
    }
}

IExportImagePtr TMultiCurveView::getExportImage(int aWidth)
{
    // At least 1, so the division below is safe for a plot of no width.
    const int w = std::max(1, fPlot->width());
    // Height follows the same factor: a 400 x 300 plot with aWidth 800 gives 2.0 and a picture of
    // 800 x 600. An aWidth of 0 or less keeps the current size.
    const double s = aWidth > 0 ? double(aWidth) / w : 1.0;
    // The scale of 1.0 makes the plot lay itself out at the new size, so text and pens keep their
    // pixel size and are not stretched.
    QImage picture = fPlot
                         ->toPixmap(static_cast<int>(std::lround(w * s)),
                                    static_cast<int>(std::lround(fPlot->height() * s)), 1.0)
                         .toImage();
    return std::make_shared<TExportImageData>(picture, picture.width(), picture.height());
}

// False when the dialog was cancelled or gave no names. True means that files were handed to
// addCurveFiles, not that each could be read.
bool TMultiCurveView::addCurvesFromDialog(INativeOpenDialog& aOpen)
{
    TFilterControl::setLoadIndentationFilter(aOpen, false);
    aOpen.setTitle("load");
    aOpen.allowMultiSelection(true);
    if (!aOpen.selectFiles())
        return false;
    QStringList files;
    for (const std::string& name : aOpen.getSelectedFileNames())
        files << QString::fromStdString(name);
    if (files.isEmpty())
        return false;
    addCurveFiles(files);
    return true;
}

bool TMultiCurveView::saveAverageFromDialog(INativeFileDialog& aSave)
{
    aSave.setTitle("save as");
    aSave.setFilterAndDefaultExtension({{"lamivex files", {"*.qvf"}}}, ".qvf");
    if (!aSave.selectFiles() || aSave.getSelectedFileNames().empty())
        return false;
    saveAverage(QString::fromStdString(aSave.getSelectedFileNames().front()), [](const std::string& aName) {
        IYesNoCancelDialogPtr question = getYesNoCancelDialog();
        // When no dialog can be had the answer is no, so an existing file is not replaced unasked.
        if (!question)
            return false;
        question->initDialog("The file " + aName + " exists already. Replace it?", "save as", false);
        return question->showDialogModal() == kModalResultYes;
    });
    return true;
}

void TMultiCurveView::setCurves(const TASCIIColumnArray& aCurveArray, int aForceIdx, int aDepthIdx,
                                int aForceFactor, int aDepthFactor, const std::vector<std::string>& aNames,
                                bool aPrepareCurve)
{
    fLogic.setCurves(aCurveArray, aForceIdx, aDepthIdx, aForceFactor, aDepthFactor, aNames, aPrepareCurve);
    // In hidden mode the logic still takes the curves, but the widgets are left as they are.
    if (!fLogic.isHiddenMode())
        curvesChanged();
}

void TMultiCurveView::setCurveData(std::shared_ptr<IMeasurementDataIndentationComplete> aData,
                                   bool aPrepareCurve, bool aSwapAxis)
{
    if (!aData)
        return;
    fLogic.setCurveData(*aData, aPrepareCurve, aSwapAxis);
    if (!fLogic.isHiddenMode())
        curvesChanged();
}

int TMultiCurveView::getSelectedCurve()
{
    // -1 while the combo box is empty.
    return fUseCombo->currentIndex();
}

// Ends in one of three ways. Hidden mode returns without calling aYesProc; an automatic run picks
// the first entry and calls it without showing the dialog; otherwise the dialog blocks, and
// aYesProc runs only after an accept. An empty aYesProc is allowed.
void TMultiCurveView::showPageModal(std::function<void()> aYesProc)
{
    if (fLogic.isHiddenMode())
        return;
    if (getAutomaticRunFlag()) {
        fUseCombo->setCurrentIndex(0);
        if (aYesProc)
            aYesProc();
        return;
    }
    if (exec() == QDialog::Accepted && aYesProc)
        aYesProc();
}

} // namespace lamivex
