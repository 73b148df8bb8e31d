/*
 * Lays out the component list, the position list and the help button, and wires the user's picks
 * to fLogic. fLogic works through the two item adapters on the combo boxes and calls back into the
 * form's setters for captions and enabling, so the form itself decides nothing about the choice.
 * The cube widget is separate: it keeps the last sketch it was given and paints it on demand.
 */
#include "views/fieldplot/qt/FieldValueSelectionForm.h"

#include "app/services/DirectoryAccess.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QUrl>

namespace lamivex {

// The members are built in the order of the header, not of this list. fLogic stands last there
// because it takes the adapters and the form by reference, and the boxes and labels its callbacks
// touch must exist by then.
FieldValueSelectionForm::FieldValueSelectionForm(QWidget* aParent)
    : QWidget(aParent), fValueLabel(new QLabel("value:", this)), fValueBox(new QComboBox(this)),
      fHelpButton(new QToolButton(this)), fPositionLabel(new QLabel("depth:", this)),
      fPositionBox(new QComboBox(this)), fValueItems(fValueBox), fPositionItems(fPositionBox),
      fLogic(fValueItems, fPositionItems, *this)
{
    fValueBox->setMinimumWidth(165);
    fPositionBox->setMinimumWidth(165);
    fHelpButton->setText("?");
    fHelpButton->setToolTip("show field component description");
    fHelpButton->setCursor(Qt::PointingHandCursor);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->addWidget(fValueLabel, 0, 0, 1, 2);
    grid->addWidget(fValueBox, 1, 0);
    grid->addWidget(fHelpButton, 1, 1);
    grid->addWidget(fPositionLabel, 2, 0, 1, 2);
    grid->addWidget(fPositionBox, 3, 0);
    // Qt also emits activated when the user picks the current entry again, so valueSelected() can
    // get an unchanged index.
    connect(fValueBox, &QComboBox::activated, this, [this](int index) { fLogic.valueSelected(index); });
    connect(fPositionBox, &QComboBox::activated, this, [this](int) { fLogic.positionSelected(); });
    connect(fHelpButton, &QToolButton::clicked, this, [this] { showHelp(); });
}

void FieldValueSelectionForm::setValueListEnabled(bool aEnabled)
{
    fValueBox->setEnabled(aEnabled);
}

void FieldValueSelectionForm::setPositionListEnabled(bool aEnabled)
{
    fPositionBox->setEnabled(aEnabled);
}

void FieldValueSelectionForm::setPositionCaptionText(const std::string& aCaption)
{
    fPositionLabel->setText(QString::fromStdString(aCaption));
}

void FieldValueSelectionForm::setFieldValueCaptionText(const std::string& aCaption)
{
    fValueLabel->setText(QString::fromStdString(aCaption));
}

// Nothing in this class shows the two widgets again.
void FieldValueSelectionForm::hidePositionControls()
{
    fPositionLabel->hide();
    fPositionBox->hide();
}

void FieldValueSelectionForm::showHelp()
{
    // The document is opened as a local file, never through a shell.
    const QString file = QString::fromStdString(getFieldCompHelpFileName());
    if (QFileInfo::exists(file))
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

SectionCubeWidget::SectionCubeWidget(QWidget* aParent) : QWidget(aParent)
{
    setFixedSize(143, 121);
}

void SectionCubeWidget::setSketch(TCubeSketch aSketch)
{
    // The sketch is taken by value and moved in; update() only schedules a repaint, so several
    // calls in a row can end in one paint.
    fSketch = std::move(aSketch);
    update();
}

void SectionCubeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setBrush(palette().window());
    drawSectionCube(p, fSketch, rect());
}

} // namespace lamivex
