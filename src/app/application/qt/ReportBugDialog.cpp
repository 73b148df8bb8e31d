/*
 * Collects a module, a component and a description, and passes them to the report logic when OK is
 * pressed. The rows of the module box follow the indices of fModules, and a change of module
 * refills the component box; setLogicClass fills that box from the logic's page names instead.
 * okClicked checks the description, hands over the fields and closes the dialog, which
 * showPageModal reports as true.
 */
#include "app/application/qt/ReportBugDialog.h"

#include "core/base/Messages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lamivex {

TReportBugDialog::TReportBugDialog(QWidget* aParent) : QDialog(aParent)
{
    setWindowTitle("report a bug");
    setObjectName("reportBugDialog");
    setMinimumSize(329, 324);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    auto* panel = new QFrame(this);
    panel->setObjectName("bugPanel");
    panel->setStyleSheet("QFrame#bugPanel { background: #fffbf0; border-radius: 10px; }");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->addWidget(new QLabel("module:", panel), 0, 0);
    fModuleBox = new QComboBox(panel);
    fModuleBox->setObjectName("moduleComboBox");
    grid->addWidget(fModuleBox, 0, 1);
    grid->addWidget(new QLabel("component:", panel), 1, 0);
    fComponentBox = new QComboBox(panel);
    fComponentBox->setObjectName("ComboBox1");
    grid->addWidget(fComponentBox, 1, 1);
    grid->addWidget(new QLabel("description:", panel), 2, 0, 1, 2);
    fMemo = new QPlainTextEdit(panel);
    fMemo->setObjectName("Memo1");
    fMemo->setMinimumHeight(105);
    grid->addWidget(fMemo, 3, 0, 1, 2);
    fInfo = new QLabel(panel);
    fInfo->setTextFormat(Qt::PlainText);
    fInfo->setWordWrap(true);
    grid->addWidget(fInfo, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    outer->addWidget(panel, 1);

    auto* buttons = new QDialogButtonBox(this);
    fOk = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    fOk->setDefault(true);
    QPushButton* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    // OK leads to okClicked and not straight to accept, so a blank description can keep the dialog
    // open.
    connect(fOk, &QPushButton::clicked, this, &TReportBugDialog::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    outer->addWidget(buttons);

    connect(fModuleBox, &QComboBox::currentIndexChanged, this, [this](int) { refillComponents(); });
}

bool TReportBugDialog::showPageModal()
{
    return exec() == QDialog::Accepted;
}

// With null the component box is emptied and the info text stays as it was.
void TReportBugDialog::setLogicClass(IReportBugLogic* aLogic)
{
    fLogic = aLogic;
    fComponentBox->clear();
    if (!fLogic)
        return;
    for (int i = 0; i < fLogic->getComponentCount(); ++i)
        fComponentBox->addItem(QString::fromStdString(fLogic->getPageName(i)));
    fComponentBox->setCurrentIndex(fComponentBox->count() > 0 ? 0 : -1);
    fInfo->setText(QString::fromStdString(fLogic->getInfoText()));
}

int TReportBugDialog::getModuleIndex(const std::string& aModuleName)
{
    const int before = fModules.moduleCount();
    const int index = fModules.getModuleIndex(aModuleName);
    // Indices count from zero, so a new name gets the old count: with two modules known, index 2
    // means new, while 0 or 1 is an existing one. Just the new name gets a row, which keeps box
    // and list in step.
    if (index == before) {
        fModuleBox->addItem(QString::fromStdString(aModuleName));
        fModuleBox->setCurrentIndex(0);
    }
    return index;
}

void TReportBugDialog::addComponent(int aModuleIndex, const std::string& aCompName)
{
    fModules.addComponent(aModuleIndex, aCompName);
    // Components of a module that is not selected need no refill here; they are read when it is
    // chosen.
    if (aModuleIndex == fModuleBox->currentIndex())
        refillComponents();
}

void TReportBugDialog::refillComponents()
{
    const int module = fModuleBox->currentIndex();
    // The index is -1 while no module is selected. Returning before the clear keeps the names
    // setLogicClass may have put in the box.
    if (module < 0 || module >= fModules.moduleCount())
        return;
    fComponentBox->clear();
    for (const std::string& name : fModules.components(module))
        fComponentBox->addItem(QString::fromStdString(name));
    fComponentBox->setCurrentIndex(fComponentBox->count() > 0 ? 0 : -1);
}

void TReportBugDialog::okClicked()
{
    // The check comes before anything reaches the logic; on failure the dialog stays open with the
    // entries kept.
    if (isBlankDescription(fMemo->toPlainText().toStdString())) {
        showInputError(100);
        return;
    }
    // The three fields are set before reportBug, which takes none of them as an argument. Without
    // a logic the dialog still closes as accepted.
    if (fLogic) {
        fLogic->setDescription(fMemo->toPlainText().toStdString());
        fLogic->setSelectedComponent(fComponentBox->currentText().toStdString());
        fLogic->setSelectedModule(fModuleBox->currentText().toStdString());
        fLogic->reportBug(true);
    }
    accept();
}

} // namespace lamivex
