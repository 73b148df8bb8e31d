#pragma once
// The two animation pages of the project settings dialog: the standard
// formulas of new animation runs ("animation definition") and the values
// the animation panel shows ("animation view"). They show and edit the
// settings objects; reading and writing stays with those.

#include "app/project/qt/SettingsPageForms.h"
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
    void setComponentParent(INativeTabSheet& aSheet) override;
    QLineEdit* edit(int aIdx) const { return fEdits[static_cast<std::size_t>(aIdx - 1)]; }
    QSpinBox* stepSpin() const { return fSteps; }

private:
    std::shared_ptr<TAnimationOptionsLogic> fLogic;
    std::array<QLineEdit*, kAnimationFormulaCount> fEdits{};
    QSpinBox* fSteps = nullptr;
    QRadioButton* fRadius = nullptr;
    QRadioButton* fArea = nullptr;
};

// The program settings forms with the animation options form.
class TFormularFactorySettingsWithAnimationQt : public TFormularFactorySettingsQt {
public:
    std::shared_ptr<IAnimationOptionsFormular>
    createAnimationOptionsFormular(std::shared_ptr<TAnimationOptionsLogic> aLogic) override;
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
