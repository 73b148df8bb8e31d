#pragma once
// One layer line of the material page as a row of controls: use box, name,
// Poisson's ratio, selection, Young's modulus, material list, thickness and
// the two intrinsic stresses. The line's model is TMaterialPageLine; every
// control goes through one handler that changes the model.

#include "app/widgets/NumberEdit.h"
#include "pages/material/MaterialPageLine.h"

#include <QFrame>
#include <QPointer>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lamivex {

class TMaterialLineInputForm : public TMaterialPageLine, public IDecimalEditCaller {
public:
    // The row is created on aParent, which owns it.
    explicit TMaterialLineInputForm(QWidget* aParent);
    ~TMaterialLineInputForm() override;

    QFrame* widget() const { return fRow.data(); }
    int getLineHeight() const override { return 29; }
    void disableAllInputs() override;
    void updateNameView(const std::string& aName) override;
    void setLineColor(std::uint32_t aColor) override;
    void setLayerVisibility(bool aVisible) override;
    void setThicknessCaption(const std::string& aCaption) override;

    // The use box's handler; a click and a change from code run it alike.
    void useBoxChanged(bool aChecked);
    void decimalEditLeaved(int aIdx) override;
    void decimalEditChanged(int) override {}

    QCheckBox* useBox() const { return fUse; }
    QLineEdit* nyEdit() const;
    QLineEdit* emodEdit() const;
    QLineEdit* heightEdit() const;
    QComboBox* materialBox() const { return fMaterials; }
    QRadioButton* selectButton() const { return fSelect; }
    QLabel* nameLabel() const { return fName; }

protected:
    void showThicknessValue(double aValue) override;
    void setLayerUsageDesign(bool aUse) override;
    void showLayerSelection(bool aSelected) override;
    void showEmodValue(double aValue) override;
    void showNyValue(double aValue) override;
    void showIntrinsicXXValue(double aValue) override;
    void showIntrinsicYYValue(double aValue) override;
    void hideUsageForSubstrate() override;
    void disableUsage() override;
    void hideThicknessForSubstrate() override;
    void materialsChanged() override;

private:
    void enableInputs(bool aUse);

    QPointer<QFrame> fRow;
    QCheckBox* fUse = nullptr;
    QLabel* fName = nullptr;
    QRadioButton* fSelect = nullptr;
    QComboBox* fMaterials = nullptr;
    // The row's caption "h:", hidden for the substrate.
    int fHCaption = -1;
    // The row's thickness unit, hidden for the substrate too.
    int fHUnit = -1;
    QLineEdit* fInX = nullptr;
    QLineEdit* fInY = nullptr;
    QPushButton* fMore = nullptr;
    std::unique_ptr<TFloatEditComp> fNyEdit;
    std::unique_ptr<TFloatEditComp> fEmodEdit;
    std::unique_ptr<TFloatEditComp> fHeightEdit;
    bool fAllDisabled = false;
    bool fShowing = false;
};

} // namespace lamivex
