/*
 * Edits the description, colours, widths and point form of one entry in a compare graph, through a
 * single dialog shared by all callers. The values live in fLogic: readControls and writeControls
 * move them to and from the widgets, and apply passes them to the graph. A graph has to be chosen
 * with setSelectedGraph before OK has any effect. Cancel takes the chosen entry out of the graph's
 * list.
 */
#include "views/graphs/qt/CompareCustomizeDialog.h"

#include "app/widgets/MessageDialog.h"
#include "views/common/qt/StyleListDrawing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lamivex {

namespace {

QIcon colourIcon(int index)
{
    QPixmap pm(40, 14);
    // A new pixmap has undefined content, so it is filled before drawing.
    pm.fill(Qt::white);
    QPainter p(&pm);
    drawColorListItem(p, index, QRect(0, 0, 40, 14));
    return QIcon(pm);
}

} // namespace

TCompareCustomizeDialog::TCompareCustomizeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Customize this Graph");
    fDescription = new QLineEdit(this);
    fDescription->setMaxLength(100);
    fLineColor = new QComboBox(this);
    fPointColor = new QComboBox(this);
    // The position in each box is the colour index that readControls stores and the icon is drawn
    // from, so the two must stay in step.
    for (int i = 0; i < 13; ++i) {
        fLineColor->addItem(colourIcon(i), QString::number(i));
        fPointColor->addItem(colourIcon(i), QString::number(i));
    }
    fLineColor->setIconSize(QSize(40, 14));
    fPointColor->setIconSize(QSize(40, 14));
    fLineColor->setMaxVisibleItems(9);
    fPointColor->setMaxVisibleItems(9);
    fPointForm = new QComboBox(this);
    // The position in this list is stored as pointFormIndex; reordering the texts would change the
    // meaning of stored values.
    fPointForm->addItems({"none", "cross", "diamont", "down triangle", "circle", "rectangle", "triangle"});
    fLineWidth = new QSpinBox(this);
    // setValue clamps to this range, so a width outside 1 .. 112 comes back clamped at the next
    // readControls.
    fLineWidth->setRange(1, 112);
    fPointWidth = new QSpinBox(this);
    fPointWidth->setRange(1, 112);
    auto* form = new QFormLayout();
    form->addRow("description:", fDescription);
    form->addRow("linecolor:", fLineColor);
    form->addRow("line width:", fLineWidth);
    form->addRow("pointcolor:", fPointColor);
    form->addRow("point width:", fPointWidth);
    form->addRow("pointform:", fPointForm);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
    // The dialog closes as accepted whatever okPressed answers.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        okPressed();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        cancelPressed();
        reject();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Needs all the widgets to exist, and shows the initial values of fLogic.
    writeControls();
}

void TCompareCustomizeDialog::readControls()
{
    fLogic.description = fDescription->text().toStdString();
    fLogic.lineColorIndex = fLineColor->currentIndex();
    fLogic.pointColorIndex = fPointColor->currentIndex();
    fLogic.pointFormIndex = fPointForm->currentIndex();
    fLogic.lineWidth = fLineWidth->value();
    fLogic.pointWidth = fPointWidth->value();
}

void TCompareCustomizeDialog::writeControls()
{
    fDescription->setText(QString::fromStdString(fLogic.description));
    fLineColor->setCurrentIndex(fLogic.lineColorIndex);
    fPointColor->setCurrentIndex(fLogic.pointColorIndex);
    fPointForm->setCurrentIndex(fLogic.pointFormIndex);
    fLineWidth->setValue(fLogic.lineWidth);
    fPointWidth->setValue(fLogic.pointWidth);
}

// Keeps plain pointers that the dialog does not delete; both must stay valid until the dialog is
// finished with or another graph is selected.
void TCompareCustomizeDialog::setSelectedGraph(ICompareGraph* aGraph, PGraphListItem aItem,
                                               bool aAutoSetStandardValues)
{
    fGraph = aGraph;
    fItem = aItem;
    fDescription->setText(aGraph && aItem ? QString::fromStdString(aGraph->getGraphLegend(aItem))
                                          : QString());
    if (aAutoSetStandardValues && fGraph) {
        // Brings the legend just shown into fLogic; otherwise apply would work with the
        // description of the previous selection.
        readControls();
        fLogic.apply(*fGraph, fItem);
        writeControls();
    }
}

bool TCompareCustomizeDialog::okPressed()
{
    if (!fGraph)
        return false;
    readControls();
    const bool styled = fLogic.apply(*fGraph, fItem);
    writeControls();
    if (styled)
        showSuppressibleMessage("Graph successfully added.", 17);
    return styled;
}

void TCompareCustomizeDialog::cancelPressed()
{
    if (fGraph && fItem)
        fGraph->getGraphList().removeGraph(fItem);
    // Forgets the entry so that a second cancel does not try to remove it again.
    fItem = nullptr;
}

void TCompareCustomizeDialog::showPageModal(const std::function<void()>& aOKProc,
                                            const std::function<void()>& aNotOKProc)
{
    bool ok = true;
    if (modalDialogsAllowed()) {
        fDescription->setFocus();
        ok = exec() == QDialog::Accepted;
    } else {
        // Where modal dialogs are not allowed, the call counts as OK: the current values are
        // applied and aOKProc runs, whatever okPressed answers. In the other branch the button
        // handlers have already done this work by the time exec returns.
        okPressed();
    }
    if (ok && aOKProc)
        aOKProc();
    else if (!ok && aNotOKProc)
        aNotOKProc();
}

namespace {

// QPointer turns null when the dialog is destroyed, so the getter below creates a new one instead
// of returning a dangling reference.
QPointer<TCompareCustomizeDialog>& customizeHolder()
{
    static QPointer<TCompareCustomizeDialog> dialog;
    return dialog;
}

} // namespace

TCompareCustomizeDialog& getCustomizeCompareGraphUnit()
{
    QPointer<TCompareCustomizeDialog>& dialog = customizeHolder();
    if (!dialog) {
        dialog = new TCompareCustomizeDialog;
        // The dialog has no parent to delete it, and widgets must be gone before the application
        // object is. The routine takes a plain function pointer, so the lambda captures nothing
        // and fetches the holder itself; deleting null does nothing.
        qAddPostRoutine([] { delete customizeHolder().data(); });
    }
    return *dialog;
}

// Works on the selection last made on the shared dialog, so setSelectedGraph has to come first.
void showCustomizeCompareGraphModal(const std::function<void()>& aOKProc,
                                    const std::function<void()>& aNotOKProc)
{
    getCustomizeCompareGraphUnit().showPageModal(aOKProc, aNotOKProc);
}

} // namespace lamivex
