#pragma once
// The bug-report dialog ("report a bug"): module and component of the
// problem and its description. Modules and components register while the
// program builds its pages.

#include "app/application/AboutAndBugReport.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lamivex {

class TReportBugDialog : public QDialog, public IReportBugFormular {
    Q_OBJECT
public:
    explicit TReportBugDialog(QWidget* aParent = nullptr);

    bool showPageModal() override;
    void setLogicClass(IReportBugLogic* aLogic) override;
    void updateTranslation() override {}
    int getModuleIndex(const std::string& aModuleName) override;
    void addComponent(int aModuleIndex, const std::string& aCompName) override;

    QComboBox* moduleBox() const { return fModuleBox; }
    QComboBox* componentBox() const { return fComponentBox; }
    QPlainTextEdit* descriptionEdit() const { return fMemo; }
    QPushButton* okButton() const { return fOk; }

    // OK: a blank description keeps the dialog open and reports input
    // error 100; otherwise the choices go to the logic and the dialog closes.
    void okClicked();

private:
    void refillComponents();

    IReportBugLogic* fLogic = nullptr;
    TReportBugModules fModules;
    QComboBox* fModuleBox = nullptr;
    QComboBox* fComponentBox = nullptr;
    QPlainTextEdit* fMemo = nullptr;
    QLabel* fInfo = nullptr;
    QPushButton* fOk = nullptr;
};

} // namespace lamivex
