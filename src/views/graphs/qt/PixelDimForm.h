#pragma once
// "select image dimensions": the size of a picture in pixels, cm or inch
// at a resolution. The rules are TPixelDimLogic's.

#include "views/graphs/PixelDimensionLogic.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace lamivex {

class TPixelDim : public QDialog, public IPixelDimensionDialog {
    Q_OBJECT

public:
    explicit TPixelDim(QWidget* aParent = nullptr);

    // IPixelDimensionDialog
    void SetVars(int aCurrX, int aCurrY) override;
    // Not blocking in test mode or an automatic run: the values shown are
    // checked as by OK.
    bool showPageModal() override;
    int getX() override { return fLogic.getX(); }
    int getY() override { return fLogic.getY(); }
    int getDPI() override { return fLogic.getDPI(); }

    TPixelDimLogic& logic() { return fLogic; }
    // What the dialog does when shown.
    void formShow();
    // OK: closes when the values pass.
    bool okPressed();
    QLineEdit* widthIntEdit() const { return fWidthIntEdit; }
    QLineEdit* heightIntEdit() const { return fHeightIntEdit; }
    QLineEdit* edit1() const { return fEdit1; }
    QLineEdit* edit2() const { return fEdit2; }
    QRadioButton* unitButton(int i) const { return fUnits[i]; }
    QComboBox* dpiComboBox() const { return fDpiCombo; }
    QSpinBox* resolutionEdit() const { return fResolutionEdit; }
    QPushButton* okButton() const { return fOK; }

private:
    void readEdits();
    void refresh();

    TPixelDimLogic fLogic;
    QLabel* fMessage;
    QLineEdit *fWidthIntEdit, *fHeightIntEdit, *fEdit1, *fEdit2;
    QLabel *fUnit1, *fUnit2, *fDpiLabel;
    QRadioButton* fUnits[3];
    QComboBox* fDpiCombo;
    QSpinBox* fResolutionEdit;
    QPushButton* fOK;
    bool fUpdating = false;
};

// The program's one picture-size dialog, made on first use.
TPixelDim* getPixelDimensionDialog();

} // namespace lamivex
