#pragma once
// The intrinsic stress module's input pages: the layer lines with one
// intrinsic stress and a selection each, and the load page with its two
// load methods, the forces kept in "istress" and the stress formula.

#include <QDialog>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace lamivex {

class TComplexStressForm;
class TMaterialIStressLogic;
struct TIStressLoadInputs;

class IStressMaterialPage : public QWidget {
    Q_OBJECT
public:
    IStressMaterialPage(TMaterialIStressLogic& aLogic, std::function<void()> aAccepted,
                        QWidget* aParent = nullptr);
    // The controls from the logic.
    void refresh();

    QLineEdit* stressEdit(int aLine) const { return fStress[static_cast<std::size_t>(aLine)]; }
    QCheckBox* selectBox(int aLine) const { return fSelect[static_cast<std::size_t>(aLine)]; }
    QCheckBox* useBox(int aLine) const { return fUse[static_cast<std::size_t>(aLine)]; }
    QLabel* valuesLabel(int aLine) const { return fValues[static_cast<std::size_t>(aLine)]; }
    QPushButton* goButton() const { return fGo; }

private:
    void stressLeft(int aLine);

    TMaterialIStressLogic& fLogic;
    std::function<void()> fAccepted;
    std::array<QCheckBox*, 16> fUse{}, fSelect{};
    std::array<QLabel*, 16> fValues{};
    std::array<QLineEdit*, 16> fStress{};
    QSpinBox* fFields = nullptr;
    QCheckBox* fThicknesses = nullptr;
    QPushButton* fGo = nullptr;
};

// "stress information": the normal surface stress the complex stress load
// is drawn from. Shown without blocking.
class IStressFormulaDialog : public QDialog {
    Q_OBJECT
public:
    explicit IStressFormulaDialog(QWidget* aParent = nullptr);
};

class IStressLoadPage : public QWidget {
    Q_OBJECT
public:
    IStressLoadPage(TIStressLoadInputs& aInputs, std::function<void()> aAccepted, QWidget* aParent = nullptr);
    void refresh();

    QComboBox* methodBox() const { return fMethod; }
    QDoubleSpinBox* forceEdit() const { return fForce; }
    QDoubleSpinBox* lateralEdit() const { return fLateral; }
    QDoubleSpinBox* tiltingEdit() const { return fTilting; }
    QDoubleSpinBox* tiltAngleEdit() const { return fTiltAngle; }
    QPushButton* infoButton() const { return fInfo; }
    QPushButton* goButton() const { return fGo; }
    IStressFormulaDialog* formulaDialog() const { return fDialog; }
    bool complexStressSelected() const;
    // The contact radius, then c0, c2, c4 and c6.
    QLineEdit* contactEdit(int aIndex) const { return fContact[static_cast<std::size_t>(aIndex)]; }
    TComplexStressForm* stressGraphs() const { return fStress; }
    // The normal and the shear stress graph into aNormalStressFile and
    // aShearStressFile; false when a picture was not written.
    bool saveStressImages(const std::string& aNormalStressFile, const std::string& aShearStressFile);

private:
    void take();
    void drawStress();

    TIStressLoadInputs& fInputs;
    std::function<void()> fAccepted;
    QComboBox* fMethod = nullptr;
    QDoubleSpinBox *fForce = nullptr, *fLateral = nullptr, *fTilting = nullptr, *fTiltAngle = nullptr;
    QPushButton* fInfo = nullptr;
    QPushButton* fGo = nullptr;
    IStressFormulaDialog* fDialog = nullptr;
    std::array<QLineEdit*, 5> fContact{};
    TComplexStressForm* fStress = nullptr;
};

} // namespace lamivex
