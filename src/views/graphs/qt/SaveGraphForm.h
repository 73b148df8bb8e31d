#pragma once
// "save graphs as images": one row per graph (check box, file name chosen
// through a file dialog, orientation, size in pixels, cm or inch) and the
// resolution. The rules are TSaveGraphLogic's; the form shows its state
// and forwards the events.

#include "views/graphs/SaveGraphLogic.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace lamivex {

class TSaveGraphForm : public QDialog, public ISaveGraphDialog {
    Q_OBJECT

public:
    explicit TSaveGraphForm(QWidget* aParent = nullptr);
    ~TSaveGraphForm() override;

    // ISaveGraphDialog
    void init(const std::vector<TSaveGraphProperty>& aProps, int aSideIndex) override;
    void setVars(const std::string& aExt) override;
    void showPageModal(const std::function<void()>& aOKProc) override;
    TSaveGraphProperty getProperty(int aIndex, int aSideIndex) override;
    bool setNoUserInteraction(const std::string& aFileName, int aDpiIndex) override;

    TSaveGraphLogic& logic() { return fLogic; }
    // Asks for a file name in a folder; the default is the file dialog.
    using FileChooser = std::function<QString(const QString& aFolder)>;
    void setFileChooser(FileChooser aChooser) { fChooser = std::move(aChooser); }

    struct Row {
        QWidget* panel;
        QCheckBox* cb;
        QLineEdit* fileNameEdit;
        QPushButton* fileNameBtn;  // "..."
        QPushButton* fileNameBtn2; // "browse"
        QComboBox* orientationCombo;
        QRadioButton *widthRB, *heightRB;
        QSpinBox *widthSpinEdit, *heightSpinEdit;
        QLineEdit *widthEdit, *heightEdit;
        QComboBox* unitCombo;
    };
    const Row& row(int i) const { return fRows.at(i); }
    QRadioButton* simpleButton() const { return fSimple; }
    QRadioButton* advancedButton() const { return fAdvanced; }
    QComboBox* dpiComboBox() const { return fDpiCombo; }
    QSpinBox* dpiEdit() const { return fDpiEdit; }
    QPushButton* okButton() const { return fOK; }
    // OK: stores the rows and closes; stays open when a size is refused.
    bool okPressed();

private:
    void buildRow(int i);
    void refresh();
    void chooseFile(int i);
    void readFields(int i);

    TSaveGraphLogic fLogic;
    std::vector<Row> fRows;
    QWidget* fPanel;
    QGridLayout* fGrid;
    QRadioButton *fSimple, *fAdvanced;
    QLabel *fFileNameTitle, *fOrientationTitle, *fWidthTitle, *fHeightTitle, *fSimpleHint;
    QGroupBox* fResolution;
    QComboBox* fDpiCombo;
    QSpinBox* fDpiEdit;
    QLabel* fDpiLabel;
    QPushButton *fOK, *fCancel;
    FileChooser fChooser;
    bool fUpdating = false;
};

// The program's one save-graph dialog, made on first use.
TSaveGraphForm* getSaveGraphDialog();

} // namespace lamivex
