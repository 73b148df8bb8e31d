#pragma once
// The user-defined colour scale of a project: a colour scheme shown as a
// vertical scale and a list of formulas f(z), of which the selected one is
// drawn over 0 .. 1 with the area below it filled in the scheme's colours.
// Kept in section "userdefinedcolor" of the project settings file. The
// colour it answers for the scheme "user" is black.

#include "core/terms/Term.h"
#include "persistence/SettingsInterfaces.h"
#include "views/common/ColorSchemes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

class TUserDefinedColorLogic : public IUserDefinedColorSettings, public IUserDefinedColorSource {
public:
    // More formulas than this in a file are not read.
    static constexpr int kMaxFormulas = 1000;

    TUserDefinedColorLogic();

    void save2ini(IOrvikIniFile& aSaveFile) override;
    // Reports a formula that does not parse and keeps the previous curve;
    // the load itself never fails on it.
    void loadfromini(IOrvikIniFile& aLoadFile) override;
    void assignPageControl(INativeTabSheet* aTab) override;
    std::string getTabName() override { return {}; }
    TColor getUserDefinedColor(double) const override { return 0; }

    const std::string& getColorString() const { return fColorString; }
    // "color2", "gray", "rainbow" as they are; any other text is "color1".
    static std::string knownScheme(const std::string& aText);
    // A radio button: the scheme, then the curve is shown again.
    void setScheme(const std::string& aScheme);
    // The scheme colour of a relative value.
    TColor colorOf(double aValue) const;

    const std::vector<std::string>& formulas() const { return fFormulas; }
    int selectedIndex() const { return fIndex; }
    void selectFormula(int aIndex);
    // "show": aText is the text of the formula box, aTyped whether it was
    // typed rather than picked from the list. A typed text equal to an
    // entry selects the last such entry; another is added. The selected
    // entry takes the parsed formula's text. Answers false (and reports
    // 500) when the text does not parse; the previous curve then stays.
    bool show(const std::string& aText, bool aTyped);
    // The rows r(i), i = 0 .. W, of the curve on a W x H picture (row 0 at
    // the top); nothing when no formula has been parsed or its values are
    // not finite or all zero. A constant lies at half height.
    std::optional<std::vector<int>> curveRows(int aWidth, int aHeight) const;

    // The form's side: redraw the scale and curve, and fill the controls.
    std::function<void()> onRedraw;
    std::function<void()> onShowControls;
    std::function<void(INativeTabSheet*)> onAssign;
    // Whether start-up has finished and whether the 3D graph is showing.
    std::function<bool()> startUpFinished;
    std::function<bool()> graph3DShowing;
    // The 2D graph's userDefinedColorChanged and the 3D graph's redraw.
    std::function<void()> notify2D;
    std::function<void()> notify3D;
    // How a formula of a loaded file that does not parse is told (number,
    // text); the default, and every typed formula, reports an input error.
    std::function<void(int, const std::string&)> reportLoadProblem;

    void setSettingsTo2DGraph();
    void setSettingsTo3DGraph();

private:
    std::string fColorString = "color1";
    std::vector<std::string> fFormulas{"z"};
    int fIndex = 0;
    bool fDuringLoad = false;
    ITermPtr fTerm;
};

} // namespace lamivex
