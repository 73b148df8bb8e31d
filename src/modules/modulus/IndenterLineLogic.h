#pragma once
// The one-row indenter line of the Young's modulus fit page: the indenter
// kind, that kind's shape inputs, the depth offset h0 with its autofit box
// and the import of all of it from the load page. The row is held as
// values; the Qt form draws them and forwards the user's changes.

#include "core/params/ShapeParam.h"
#include "pages/load/LoadPageFormValues.h"
#include "pages/load/SelectBoxControls.h"

#include <memory>
#include <string>

namespace lamivex {

// The kind list with the X-fit and the time-depending entries.
class TSelectIndenterKindWithXFitAndTimeDependControl : public TSelectIndenterKindWithXFitControl {
public:
    explicit TSelectIndenterKindWithXFitAndTimeDependControl(bool aSetIfDisabled)
        : TSelectIndenterKindWithXFitControl(aSetIfDisabled)
    {
        fWithTimeDependingKinds = true;
    }
};

// What the line asks of its page.
class IIndenterSelectionLineCaller {
public:
    virtual ~IIndenterSelectionLineCaller() = default;
    virtual void setFitIndenterMode(bool aFit) = 0;
    virtual void setDefineIndenterMode(bool aDefine) = 0;
    virtual bool isXIndenterCalculated() = 0;
    virtual void applyXIndenterSelection(TSelectIndenterKindControl& aList) = 0;
    virtual void timeDependingSelected() = 0;
    virtual void indenterSelectionChanged() = 0;
    // The load page's values the import takes; null without a load page.
    virtual const TLoadPageFormState* getLoadPageValues(int aIndex) = 0;
    virtual int getLoadPageIndenterKind(int aIndex) = 0;
    virtual void updateAfterIndenterParameterImport() = 0;
};

// The texts of the row's inputs, as the user sees them.
struct TIndenterLineInputs {
    std::string sphereR = "0";    // µm
    std::string coneR = "0";      // µm
    std::string alpha = "1";      // degrees
    std::string flatPunchR = "0"; // µm
    std::string aTild = "0";      // µm
    std::string b = "1";
    std::string n = "1";
    std::string d[4]{"0", "0", "0", "0"};
    std::string function = "0.5*r^2";
    std::string h0 = "0";
    bool autofitH0 = true;
    std::string formula = "E=E0+E1*exp(-c*t)";
};

class TIndenterSelectionLine {
public:
    TIndenterSelectionLine(const TLoadPageEnvironment& aEnvironment, int aMaxLayers);

    void setCaller(IIndenterSelectionLineCaller* aCaller) { fCaller = aCaller; }
    TSelectIndenterKindControl& kindControl() { return *fKindControl; }
    const TComboBoxValues& kindBox() const { return *fKindBox; }
    TIndenterLineInputs& inputs() { return fInputs; }
    const TIndenterLineInputs& inputs() const { return fInputs; }

    // The user picks item aIndex of the list (-1: none), and the kind change runs.
    void selectItem(int aIndex);
    // The kind change: a refused kind is reported once and the line goes
    // back to the previous kind, else to the first acceptable entry, else
    // to no selection.
    void indenterKindChanged();

    // Which kind panel the row shows; Count for none.
    TIndenterKind shownPanel() const { return fShownPanel; }
    bool isXFitSelected() const { return fKindControl->isXFit(); }
    bool isH0AutoFitSelected() const { return fInputs.autofitH0; }
    double getH0Value() const;

    void setVisibility(bool aVisible) { fVisible = aVisible; }
    bool isLineVisible() const { return fVisible; }
    void setLineIndex(int aIndex) { fIndex = aIndex; }
    void disableSelection() { fKindBox->enabled = false; }
    void disableH0Option() { fH0OptionEnabled = false; }
    bool isH0OptionEnabled() const { return fH0OptionEnabled; }
    void selectExpShaped();
    void selectXFit() { fShownPanel = TIndenterKind::Count; }

    // Copies the load page's inputs (a B, n or alpha that is no number
    // becomes 0), then the kind change runs.
    void importParameters();
    void importButtonClick();
    void setTimeSelection(bool aWithTime);

    // The inputs into the shape; false after the message (204, 205, 212).
    bool checkParameters();
    TShapeParam& getIndenterParameter() { return fShape; }

private:
    bool acceptable(TIndenterKind aKind) const;
    TIndenterKind kindOfItem(int aItem) const;
    // Applies the selected, acceptable kind.
    void applyKind(TIndenterKind aKind);

    std::shared_ptr<TComboBoxValues> fKindBox;
    std::unique_ptr<TSelectIndenterKindControl> fKindControl;
    TIndenterLineInputs fInputs;
    TShapeParam fShape;
    IIndenterSelectionLineCaller* fCaller = nullptr;
    TLoadPageEnvironment fEnv;
    TIndenterKind fShownPanel = TIndenterKind::Count;
    int fLastIndex = -1;
    int fIndex = 1;
    bool fVisible = false;
    bool fH0OptionEnabled = true;
};

} // namespace lamivex
