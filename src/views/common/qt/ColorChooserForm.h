#pragma once
// The colour-scheme chooser (TChooseColorForm): a group box "colors" with
// the radio buttons gray, col 1, col 2, rainbow color and user defined, a
// button for the user-defined colour settings, the boundaries row and the
// fold image. Every button goes through one handler into the chooser logic,
// which holds the state; the buttons only mirror it.

#include "views/common/ColorChooserLogic.h"

#include <QWidget>

#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace lamivex {

class IOrvikIniFile;

class TChooseColorForm : public QWidget {
    Q_OBJECT

public:
    explicit TChooseColorForm(QWidget* parent = nullptr);

    // aNoColorBoundaries hides the boundaries row (the box gets 32 pixels
    // lower); aNoSettings hides the user-defined button and its settings.
    void createPage(bool aNoColorBoundaries, bool aNoSettings);

    QGroupBox* getGroupBox() const { return fGroupBox; }
    QToolButton* getFoldImage() const { return fFoldImage; }
    void showFoldImage();
    void refreshComponent();
    void setComponentParent(IColorGroupComponentParent* aPar) { fLogic.setComponentParent(aPar); }
    std::string getColorConst() const { return fLogic.getColorConst(); }
    bool isGraySelected() const { return fLogic.isGraySelected(); }
    void saveInputs(IOrvikIniFile& saveFile, const std::string& section) const;
    void loadInputs(IOrvikIniFile& loadFile, const std::string& section);
    void setBoxPositionAndParent(QWidget* par, int l, int t);
    void setSelectedColorConst(const std::string& colString);
    void userDefinedColorChanged() { fLogic.userDefinedColorChanged(); }
    void contourPlotChanged() { fLogic.contourPlotChanged(); }

    QRadioButton* radioButton(TChooseColorLogic::Button b) const { return fButtons[b]; }

private:
    void buttonClicked(TChooseColorLogic::Button b);
    void userColorClicked();
    void boundaryClicked();
    void mirrorLogic();

    TChooseColorLogic fLogic;
    QGroupBox* fGroupBox = nullptr;
    std::array<QRadioButton*, TChooseColorLogic::kButtonCount> fButtons{};
    QToolButton* fUserColorImage = nullptr;
    QLabel* fBoundaryLabel = nullptr;
    QToolButton* fBoundaryImage = nullptr;
    QToolButton* fFoldImage = nullptr;
};

} // namespace lamivex
