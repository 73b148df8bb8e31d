/*
 * Shows the numbers of one field plane at one animation step as a table, with boxes to choose
 * plane, component and position and a button to export. The widgets are made late, at the first
 * show or at the first call that needs them, so methods that touch them call build first. A caller
 * sets the field, then calls enablexyzbuttons, which picks a plane and goes through fillConfig to
 * redraw. There fGrid is filled from the field, and the table reads it through fModel.
 */
#include "views/results/qt/ValueBrowserForm.h"

#include "app/widgets/qt/FirstShow.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/NumberText.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/results/FieldDataGrid.h"
#include "views/results/LineGraphView.h"
#include "views/results/qt/CubeSketchBox.h"
#include "views/results/qt/FrameSelectForm.h"
#include "views/results/qt/GridCellDelegate.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lamivex {

namespace {

// The vertical axis caption, written upwards.
class TSidewaysLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The size does not depend on the text: the width stays at 33 for one upright line, while the
    // height may shrink to 20.
    QSize sizeHint() const override { return {33, 100}; }
    QSize minimumSizeHint() const override { return {33, 20}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QFont f("Arial");
        f.setBold(true);
        p.setFont(f);
        // Moves the origin to where the text starts, then turns it so that writing runs upwards.
        // Half the text's length below the middle centres it: at height 200 and length 60 it runs
        // from 130 up to 70.
        p.translate(22, height() / 2 + p.fontMetrics().horizontalAdvance(text()) / 2);
        p.rotate(-90);
        p.drawText(0, 0, text());
    }
};

} // namespace

// Row 0 and column 0 of the grid hold the captions, so the model's cell (0, 0) is the grid's cell
// (1, 1). The grid takes the column first, then the row.
QVariant TFieldDataGridModel::data(const QModelIndex& aIndex, int aRole) const
{
    if (aRole == Qt::DisplayRole)
        return QString::fromStdString(fGrid.cellText(aIndex.column() + 1, aIndex.row() + 1));
    if (aRole == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// Column captions come from the grid's row 0 and row captions from its column 0, each shifted by
// one past the corner cell.
QVariant TFieldDataGridModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aRole != Qt::DisplayRole)
        return {};
    return QString::fromStdString(aOrientation == Qt::Horizontal ? fGrid.cellText(aSection + 1, 0)
                                                                 : fGrid.cellText(0, aSection + 1));
}

// Removes the table while the form's members still exist. Left to QWidget, the children would go
// only after the members, and the table reads fGrid through its model. If nothing was built,
// fTable is null and this does nothing.
TValueBrowserForm::~TValueBrowserForm()
{
    delete fTable;
}

TValueBrowserForm::TValueBrowserForm(QWidget* aParent) : QWidget(aParent)
{
    setObjectName("valuebrowser");
    new TFirstShowHook(*this, [this] { build(); });
}

// Can be called any number of times: fTable tells whether the contents exist. It is const so that
// const readers such as checkedPlane can trigger the building too.
void TValueBrowserForm::build() const
{
    if (!fTable)
        const_cast<TValueBrowserForm*>(this)->buildContents();
}

// Must run only once per form, as it installs the form's layout. Nothing before the creation of
// fTable may call build, or the building would start again.
void TValueBrowserForm::buildContents()
{
    fModel = new TFieldDataGridModel(fGrid, this);
    auto* row = new QHBoxLayout(this);
    auto* left = new QGridLayout;
    fUnit = new QLabel(this);
    fUnit->setObjectName("UnitLabel");
    fHorizontal = new QLabel(this);
    fHorizontal->setObjectName("Label3");
    for (QLabel* l : {fUnit, fHorizontal}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    auto* captions = new QHBoxLayout;
    captions->addWidget(fUnit);
    captions->addSpacing(16);
    captions->addWidget(fHorizontal, 1, Qt::AlignHCenter);
    left->addLayout(captions, 0, 1);
    fVertical = new TSidewaysLabel(this);
    fVertical->setObjectName("Image1");
    left->addWidget(fVertical, 1, 0);
    fTable = new QTableView(this);
    fTable->setObjectName("valueGrid");
    fTable->setModel(fModel);
    fTable->setItemDelegate(new TGridCellDelegate(fTable));
    fTable->verticalHeader()->setDefaultSectionSize(fTable->fontMetrics().height() + 6);
    fTable->horizontalHeader()->setDefaultSectionSize(64);
    left->addWidget(fTable, 1, 1);
    fMessage = new QLabel(this);
    left->addWidget(fMessage, 2, 1);
    row->addLayout(left, 1);

    auto* side = new QGroupBox("presentation settings", this);
    side->setObjectName("rightSideGB");
    side->setFixedWidth(203);
    auto* sl = new QVBoxLayout(side);
    fFrames = new TAniFrameSelectForm;
    sl->addWidget(fFrames);
    auto* save = new QToolButton(side);
    save->setObjectName("SaveButtonImage");
    save->setText("export table");
    sl->addWidget(save);
    auto* planes = new FoldingPanel("plane", side);
    planes->setObjectName("xyzGroupBox");
    auto* pl = new QHBoxLayout(planes);
    const char* names[3] = {"xy", "xz", "yz"};
    for (int i = 0; i < 3; ++i) {
        fPlaneButtons[i] = new QRadioButton(names[i], planes);
        fPlaneButtons[i]->setObjectName(QString(names[i]) + "RadioButton");
        // The form keeps the ticks itself. Exclusive radio buttons would refuse to be unticked
        // singly, while here planeClicked and enablexyzbuttons set each of the three; a click on
        // the ticked button is ticked again by planeClicked.
        fPlaneButtons[i]->setAutoExclusive(false);
        fPlaneButtons[i]->setEnabled(false);
        pl->addWidget(fPlaneButtons[i]);
        connect(fPlaneButtons[i], &QRadioButton::clicked, this,
                [this, i] { planeClicked(static_cast<TFieldPlane>(i)); });
    }
    fPlaneButtons[0]->setChecked(true);
    sl->addWidget(planes);
    fComponent = new QComboBox(side);
    fComponent->setObjectName("fieldValueComboBox");
    sl->addWidget(fComponent);
    sl->addWidget(new QLabel("position:", side));
    fPosition = new QComboBox(side);
    fPosition->setObjectName("positionComboBox");
    sl->addWidget(fPosition);
    fSketch = new TCubeSketchBox(
        [this]() -> TCubeSketch {
            if (!fField)
                return {};
            const TFieldPlane p = checkedPlane();
            return sectionCubeLines(*fField, getPublicMaterialParam(), p == TFieldPlane::xy,
                                    p == TFieldPlane::xz, p == TFieldPlane::yz,
                                    fPosition->currentText().toStdString(), "");
        },
        side);
    sl->addWidget(fSketch);
    sl->addStretch(1);
    row->addWidget(side);

    // Connected last, when all the widgets that redraw reads exist.
    fFrames->setChangeProc([this] { redraw(); });
    connect(fComponent, &QComboBox::activated, this, [this] { redraw(); });
    connect(fPosition, &QComboBox::activated, this, [this] { redraw(); });
    connect(save, &QToolButton::clicked, this, [this] { exportClicked(); });
    // Made while shown (its first show): laid out and shown now, as
    // children made before the show would have been.
    if (isVisible()) {
        row->activate();
        // Direct children are enough, since showing one also shows what it contains. Separate
        // windows are left out, and so are children that were already shown or hidden on purpose.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
    }
}

// Answers xy when no button is ticked, which can happen because the buttons are not exclusive.
TFieldPlane TValueBrowserForm::checkedPlane() const
{
    build();
    return fPlaneButtons[1]->isChecked()   ? TFieldPlane::xz
           : fPlaneButtons[2]->isChecked() ? TFieldPlane::yz
                                           : TFieldPlane::xy;
}

// The frames are one more than the calculated animation length, so a length of 10 gives 11. A null
// field leaves the frame count alone. The pointer is kept, not owned.
void TValueBrowserForm::setActualField(IQVField* aField)
{
    build();
    fField = aField;
    if (fField)
        fFrames->setFrameCount(fField->getCalculatedAniLength() + 1);
}

void TValueBrowserForm::enablexyzbuttons()
{
    build();
    if (!fField)
        return;
    fPlaneButtons[0]->setEnabled(fField->xyPossible());
    fPlaneButtons[1]->setEnabled(fField->xzPossible());
    fPlaneButtons[2]->setEnabled(fField->yzPossible());
    // The choice starts from the plane ticked so far and depends on the field. As setChecked does
    // not emit clicked, fillConfig is called by hand afterwards.
    const TFieldPlane p = chooseValueBrowserPlane(*fField, checkedPlane());
    for (int i = 0; i < 3; ++i)
        fPlaneButtons[i]->setChecked(i == static_cast<int>(p));
    fillConfig();
}

// Also used by loadDisplaySettings. Ticks exactly one button, then refills the boxes, which puts
// the position back to the first.
void TValueBrowserForm::planeClicked(TFieldPlane aPlane)
{
    for (int i = 0; i < 3; ++i)
        fPlaneButtons[i]->setChecked(i == static_cast<int>(aPlane));
    fillConfig();
}

void TValueBrowserForm::fillConfig()
{
    build();
    if (!fField || fField->getDimension() == 0)
        return;
    // Read before the box is cleared, so the component survives a change of plane. An old index 4
    // stays 4 with 6 components; an old 12 with 10 components falls back to 9.
    const int before = fComponent->currentIndex();
    {
        const QSignalBlocker block(fComponent);
        fComponent->clear();
        for (const std::string& n : fField->getComponentNames())
            fComponent->addItem(QString::fromStdString(n));
        fComponent->setCurrentIndex(
            before >= 0 && before < fComponent->count() ? before : std::min(9, fComponent->count() - 1));
    }
    // The positions of the new plane first, the index clamped to them, and
    // only then the table.
    const TFieldPlane plane = checkedPlane();
    {
        const QSignalBlocker block(fPosition);
        fPosition->clear();
        const int n = planePositionCount(*fField, plane);
        for (int p = 0; p < n; ++p) {
            const double v = plane == TFieldPlane::xy   ? fField->getXYPlaneValue(p)
                             : plane == TFieldPlane::xz ? fField->getXZPlaneValue(p)
                                                        : fField->getYZPlaneValue(p);
            fPosition->addItem(QString::fromStdString(formatFloatGeneral(v)));
        }
        fPosition->setCurrentIndex(n > 0 ? 0 : -1);
    }
    redraw();
}

// The sketch is refreshed before the early return, so it also follows when there is no field left
// to show.
void TValueBrowserForm::redraw()
{
    build();
    fSketch->refresh();
    if (!fField || fComponent->currentIndex() < 0)
        return;
    const int step = lineAnimationStep(fField->getCalculatedAniLength(), fFrames->getSelectedFrame());
    // The grid counts components from 1, hence the added one, but positions from 0. An empty
    // position box gives -1, which is raised to 0.
    fGrid.fillGrid(*fField, checkedPlane(), fComponent->currentIndex() + 1,
                   std::max(0, fPosition->currentIndex()), step);
    // Comes after fillGrid, so the model takes up the new contents of the grid.
    fModel->refill();
    // The unit needs the plane's extremes: found when the form is shown.
    fUnitStale = true;
    // While the form is hidden the flag stays up and showEvent fetches the unit later, which
    // spares the search for each hidden redraw.
    if (isVisible())
        showUnit();
    fHorizontal->setText(QString::fromStdString(fGrid.horizontalCaption()));
    fVertical->setText(QString::fromStdString(fGrid.verticalCaption()));
    fVertical->update();
}

void TValueBrowserForm::showUnit()
{
    fUnitStale = false;
    fUnit->setText(QString::fromStdString(fGrid.unitLabel()));
}

// Catches up on a unit put off by redraw. The test of fUnit covers a form whose contents are not
// built yet.
void TValueBrowserForm::showEvent(QShowEvent* aEvent)
{
    QWidget::showEvent(aEvent);
    if (fUnitStale && fUnit)
        showUnit();
}

void TValueBrowserForm::exportClicked()
{
    // The kind chosen decides the format: its extension goes to a name
    // typed without one.
    auto* dialog = createSaveFileDialog(this, "save as", QString(),
                                        "character separated values (*.csv);;mathematica (*.mth *.xyz)");
    // The answer of exportTable is a text, shown below the table. Cancelling the dialog leaves the
    // old message.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& aFile) {
        fMessage->setText(QString::fromStdString(exportTable(aFile.toStdString())));
    });
    dialog->open();
}

void TValueBrowserForm::saveDisplaySettings(IOrvikIniFile& aIni)
{
    build();
    TValueBrowserChoice c;
    c.plane = checkedPlane();
    // Stored separately because checkedPlane answers xy even when nothing is ticked.
    c.anyPlane =
        fPlaneButtons[0]->isChecked() || fPlaneButtons[1]->isChecked() || fPlaneButtons[2]->isChecked();
    c.valueIndex = std::max(0, fComponent->currentIndex());
    c.depthIndex = std::max(0, fPosition->currentIndex());
    saveValueBrowserSection(aIni, c);
}

// Needs a field, because the stored choice is read against its components. The plane comes first:
// planeClicked refills both boxes, which would overwrite indexes set earlier.
void TValueBrowserForm::loadDisplaySettings(IOrvikIniFile& aIni)
{
    build();
    aIni.setActiveSection("value browser");
    if (!fField || !aIni.sectionExists())
        return;
    const TValueBrowserChoice c =
        loadValueBrowserSection(aIni, *fField, static_cast<int>(fField->getComponentNames().size()));
    if (c.anyPlane)
        planeClicked(c.plane);
    // Indexes past the end are cut to the last entry: a stored 12 with 10 components selects index
    // 9. An empty box gets -1, and redraw then leaves the table as it is if the component is
    // missing.
    fComponent->setCurrentIndex(std::min(c.valueIndex, fComponent->count() - 1));
    fPosition->setCurrentIndex(std::min(c.depthIndex, fPosition->count() - 1));
    // Setting an index in code does not emit activated, so the table is refilled explicitly.
    redraw();
}

} // namespace lamivex
