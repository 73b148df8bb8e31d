#pragma once
// The colour-scheme chooser without widgets: the checked states of its five
// buttons (gray, col 1, col 2, rainbow, user defined), the scheme name they
// stand for and their ini keys. The form (qt/ColorChooserForm) mirrors the
// states and forwards clicks.

#include <array>
#include <string>

namespace lamivex {

class IOrvikIniFile;

// Told about changes; implemented by the field plot page and the 3D views.
class IColorGroupComponentParent {
public:
    virtual ~IColorGroupComponentParent() = default;
    virtual void colorChanged() = 0;
    virtual void colorFoldImageClicked() = 0;
};

class TChooseColorLogic {
public:
    enum Button { kGray = 0, kColor1, kColor2, kRainbow, kUser, kButtonCount };

    TChooseColorLogic();

    void setComponentParent(IColorGroupComponentParent* aPar) { fPar = aPar; }

    // First checked button in the order col 1, col 2, rainbow, user;
    // otherwise "gray" (also when none is checked).
    std::string getColorConst() const;
    bool isGraySelected() const { return fChecked[kGray]; }
    // "color1", "color2", "rainbow", "user" check their button; any other
    // text (compared exactly) checks gray. A button that becomes checked
    // from code tells the parent, as a click does (also in loadInputs).
    void setSelectedColorConst(const std::string& colString);

    // A click on a button: checks it and tells the parent.
    void buttonClicked(Button b);
    // The user-defined colours or the contour settings changed.
    void userDefinedColorChanged() { notify(); }
    void contourPlotChanged() { notify(); }
    void colorFoldImageClicked();

    // Keys "color_gray", "color_1", "color_2", "color_rainbow", "color_user".
    void saveInputs(IOrvikIniFile& saveFile, const std::string& section) const;
    // Missing keys read as rainbow checked; a true value checks its button
    // and unchecks the others, a false one unchecks only its button.
    void loadInputs(IOrvikIniFile& loadFile, const std::string& section);

    bool isChecked(Button b) const { return fChecked[b]; }
    // Checks the button (unchecking the others), as a radio group does.
    void check(Button b);
    static const char* iniKey(Button b);

private:
    void checkFromCode(Button b);
    void notify();

    std::array<bool, kButtonCount> fChecked{};
    IColorGroupComponentParent* fPar = nullptr;
};

} // namespace lamivex
