#pragma once
// The reference fit page: the reference and the selected sample field side
// by side, each with its own frame, the fit option with its six factors and
// the stresses they give, and the Gauss and yield-point pages of the yield
// strengths, all in one multi-page form.

#include "modules/modulus/qt/MultiPageForm.h"
#include "modules/residual/ReferenceFitPage.h"
#include "views/fieldplot/DensityPlot.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace lamivex {

class TResultGraphFormular;
class TEmodProfileCurvesPageLogic;

class TResidualStressReferenceFitPage : public QWidget {
    Q_OBJECT
public:
    TResidualStressReferenceFitPage(TResidualStressReferenceFitPageLogic& aLogic, QWidget* aParent = nullptr);
    ~TResidualStressReferenceFitPage() override;

    // The page follows its logic's state (the owner's switches).
    void applyState();
    // The fields, the yield strengths and both graphs again.
    void fieldsChanged();
    void redrawFields();
    // The option and the factors as the logic holds them (after reading).
    void settingsChanged();
    // "fit selection" and "fit selection points": the two result pages.
    void fitSelection();
    void fitSelectionPoints();
    void showFieldsPage();

    TMultiPageForm* pages() const { return fPages; }
    TResultGraphFormular* gaussPage() const { return fGauss; }
    TResultGraphFormular* yieldPointPage() const { return fYield; }
    QComboBox* leftComboBox() const { return fLeft; }
    QComboBox* rightComboBox() const { return fRight; }
    QComboBox* refFitComboBox() const { return fOption; }
    QLineEdit* factorEdit(int aIndex) const { return fFactors.at(static_cast<std::size_t>(aIndex)); }
    QLineEdit* stressEdit(int aIndex) const { return fStresses.at(static_cast<std::size_t>(aIndex)); }
    QCheckBox* stressBox(int aIndex) const { return fBoxes.at(static_cast<std::size_t>(aIndex)); }
    QSpinBox* frameEdit(bool aLeft) const { return aLeft ? fLeftFrame : fRightFrame; }
    QLabel* plot(bool aLeft) const { return aLeft ? fLeftPlot : fRightPlot; }
    QPushButton* editModeButton() const { return fEditMode; }
    QPushButton* resultViewButton() const { return fResultView; }
    QPushButton* closeButton() const { return fClose; }
    // What a side draws: the field's plane through the contact centre in
    // the reference's colour scale, headed by the project's name.
    TFieldPlotState plotState(bool aLeft) const;
    QImage picture(bool aLeft) const;
    // The open project, whose name heads the pictures.
    void setProjectFile(std::function<std::string()> aProjectFile) { fProjectFile = std::move(aProjectFile); }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    QWidget* buildFieldsPage();
    void fillFieldBoxes();
    // The side's "frame:", spin edit and "of N": shown for an animated field.
    void updateFrameSelector(bool aLeft);
    void optionChanged(int aIndex);
    void showFactors();
    void showStresses();
    void redrawSide(bool aLeft);
    const IQVField* sideField(bool aLeft) const;
    void fillResultPages();

    TResidualStressReferenceFitPageLogic& fLogic;
    TMultiPageForm* fPages = nullptr;
    TResultGraphFormular* fGauss = nullptr;
    TResultGraphFormular* fYield = nullptr;
    std::vector<std::unique_ptr<IMultiPagePart>> fParts;
    QComboBox *fLeft = nullptr, *fRight = nullptr, *fValue = nullptr, *fOption = nullptr;
    QLabel *fLeftPlot = nullptr, *fRightPlot = nullptr, *fRightFrameLabel = nullptr, *fRightOfLabel = nullptr,
           *fLeftOfLabel = nullptr, *fLeftFrameLabel = nullptr;
    QSpinBox *fLeftFrame = nullptr, *fRightFrame = nullptr;
    QWidget* fEditPanel = nullptr;
    std::array<QCheckBox*, 6> fBoxes{};
    std::array<QLineEdit*, 6> fStresses{};
    std::array<QLineEdit*, 6> fFactors{};
    std::function<std::string()> fProjectFile;
    QPushButton *fEditMode = nullptr, *fResultView = nullptr, *fClose = nullptr, *fSelect = nullptr,
                *fPointSelect = nullptr;
};

} // namespace lamivex
