#pragma once
// The two animation pages of the project settings dialog: the standard
// formulas of new animation runs ("animation definition") and the values
// the animation panel shows ("animation view"). They show and edit the
// settings objects; reading and writing stays with those.

#include "views/animation/AnimationSettings.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace lamivex {

class TAnimateOptionsForm : public QWidget, public IAnimationOptionsFormular {
public:
    explicit TAnimateOptionsForm(std::shared_ptr<TAnimationOptionsLogic> aLogic, QWidget* aParent = nullptr);
    ~TAnimateOptionsForm() override;
    void updatePage() override;
    QLineEdit* edit(int aIdx) const { return fEdits[static_cast<std::size_t>(aIdx - 1)]; }
    QSpinBox* stepSpin() const { return fSteps; }

private:
    std::shared_ptr<TAnimationOptionsLogic> fLogic;
    std::array<QLineEdit*, kAnimationFormulaCount> fEdits{};
    QSpinBox* fSteps = nullptr;
    QRadioButton* fRadius = nullptr;
    QRadioButton* fArea = nullptr;
};

class TAniPanelOptionsForm : public QWidget {
public:
    explicit TAniPanelOptionsForm(std::shared_ptr<TAniPanelOptionsLogic> aLogic, QWidget* aParent = nullptr);
    ~TAniPanelOptionsForm() override;
    void updatePage();
    QCheckBox* box(int aIdx) const { return fBoxes[static_cast<std::size_t>(aIdx)]; }

private:
    std::shared_ptr<TAniPanelOptionsLogic> fLogic;
    std::array<QCheckBox*, kAniPanelOptionCount> fBoxes{};
};

} // namespace lamivex
