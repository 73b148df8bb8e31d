#pragma once
// The calculation page's form: the step message, the five load components
// with their units and ratio switches, the direction, and the region input
// (start, end and count along x, y and z in one length unit), the region
// preview, and the options and buttons of the calculation. It shows the
// values of a TCalcPage; in this edition every input is read-only and the
// buttons stay disabled.

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace lamivex {

class TCalcPage;
class TUnitEditLoad;

class TConfigForm : public QWidget {
    Q_OBJECT
public:
    explicit TConfigForm(QWidget* aParent = nullptr);
    ~TConfigForm() override;

    // Shows the page's inputs; aPage must outlive the form or be shown again.
    void showPage(TCalcPage& aPage);

    QLabel* messageLabel() const { return fMessage; }
    QLabel* normalForceLabel() const { return fNormalForceLabel; }
    QLabel* previewLabel() const { return fPreview; }
    // The preview as a picture file at 96 dpi (JPEG, BMP or PNG by the
    // extension); false after a numbered message.
    bool savePreview(const std::string& aFileName);
    static QStringList previewSaveFilters();
    // The preview on the page's background, as it is shown and saved.
    QImage shownPreview() const;
    QCheckBox* drawStressBox() const { return fDrawStress; }
    QCheckBox* showMeshBox() const { return fShowMesh; }
    QComboBox* stressComponentBox() const { return fStressComponent; }
    QLineEdit* forceEdit(int aIndex) const;
    QComboBox* forceUnit(int aIndex) const;
    QLineEdit* regionEdit(int aIndex) const { return fRegionEdits[aIndex]; }

    // The page's options and buttons, by object name in tests.
    QPushButton* goButton() const { return fGo; }

private:
    QWidget* buildOptions(QWidget* aParent);
    void applyControls(TCalcPage& aPage);
    void sizeRegionEdits();
    void drawPreview(TCalcPage& aPage);

    QLabel* fMessage = nullptr;
    QLabel* fNormalForceLabel = nullptr;
    QLabel* fPreview = nullptr;
    QImage fPreviewImage;
    QCheckBox* fDrawStress = nullptr;
    QCheckBox* fShowMesh = nullptr;
    QComboBox* fStressComponent = nullptr;
    std::vector<QWidget*> fPreviewOptions;
    std::array<std::unique_ptr<TUnitEditLoad>, 5> fForceEdits;
    std::array<QCheckBox*, 5> fRatioBoxes{};
    QLineEdit* fBetaEdit = nullptr;
    std::array<QLineEdit*, 9> fRegionEdits{};
    QComboBox* fLengthUnit = nullptr;
    TCalcPage* fPage = nullptr;
    QGroupBox* f3DMode = nullptr;
    QGroupBox* fResolution = nullptr;
    QCheckBox* fUseStandard = nullptr;
    QCheckBox* fCounterpart = nullptr;
    QCheckBox* fDefects = nullptr;
    QLabel* fAccuracyLabel = nullptr;
    QSpinBox* fAccuracy = nullptr;
    QLabel* fThreadsLabel = nullptr;
    QSpinBox* fThreads = nullptr;
    QSpinBox* fPriority = nullptr;
    QProgressBar* fProgress = nullptr;
    QPushButton* fCancel = nullptr;
    QPushButton* fGo = nullptr;
    QPushButton* fAnimate = nullptr;
    QPushButton* fAnimationOptions = nullptr;
    QPushButton* fStandardAnimation = nullptr;
};

} // namespace lamivex
