#pragma once
// The calculation page without its form: the inputs, the logic and the
// page's share of a project load and of the batch run. The batch run loads
// the project through the program's load route (handed in by the program),
// which reads section "calculation" into the page, and then presses
// "calculate", which starts nothing in this edition.

#include "app/modules/NullPages.h"
#include "pages/calculation/CalcPageButtons.h"
#include "pages/calculation/CalcPageInputs.h"
#include "pages/calculation/CalcPageLogic.h"

#include <functional>
#include <string>

namespace lamivex {

class TCalcPage : public TNullConfig {
public:
    // Loads a project as a batch run; errors go the load route's way.
    using TBatchLoad = std::function<void(const std::string& aFileName)>;
    explicit TCalcPage(TBatchLoad aBatchLoad = {}) : fBatchLoad(std::move(aBatchLoad)) {}

    std::string getClassName() const override { return "TConfig"; }
    TCalcPageInputs& inputs() { return fInputs; }
    TCalcPageLogicForm& logic() { return fLogic; }
    // "step 3: select the range for calculation".
    static std::string getStep3Message();

    // Section "calculation"; a bad section changes nothing (numbered message).
    void loadInputs(IOrvikIniFile& aIniLoad) override;
    // Writes section "calculation", then hands the inputs to the project.
    void saveInputs(IOrvikIniFile& aIniSave);
    // Hands the inputs to the current project, which the project writer
    // writes as section "calculation".
    void saveData2Project() override;
    // Takes the inputs from the current project's calculation page data:
    // the forces, region, field type and switches, the force scale factor
    // (1 when the data says without Newton exponent) and whether the field
    // counts as calculated. Data never set changes nothing, nor does
    // unusable data (609).
    void loadDataFromProject() override;
    // Takes region, forces, direction, standard switch and field type of
    // another calculation page; its point counts become the original
    // resolution.
    void copyInputs(TCalcPage& aSource);
    // The region and field type of the loaded or calculated field, the
    // force scale factor and the switches the section holds besides the
    // inputs.
    TCalcSaveContext saveContext() const;
    void setStandardForceValues() { fInputs.setStandardForceValues(); }
    void LoadAndCalc(const std::string& aFileName, bool aOnlyCianda) override;
    // Press "calculate" or "animate": each runs only when its button may be
    // enabled, which the design control of this edition never allows.
    void startCalculationByButton() override;
    void startAnimationByButton() override;
    TCalcPageButtons& buttons() { return fButtons; }
    bool isStandardCBChecked() override { return fInputs.useStandard; }
    bool useDefects() override { return fInputs.useDefects; }
    void checkDefectsCheckBox(bool aCheck) override { fInputs.useDefects = aCheck; }
    std::vector<int> getOrigResolution() override { return {fOrigRes[0], fOrigRes[1], fOrigRes[2]}; }
    double getY2Value() override;
    void setY2Value(double aValue) override;

private:
    TBatchLoad fBatchLoad;
    TCalcPageInputs fInputs;
    TCalcPageLogicForm fLogic;
    TCalcPageButtons fButtons;
    std::array<int, 3> fOrigRes{20, 20, 10};
    double fForceScaleFactor = 1;
    bool fIdealisedIndenter = false;
};

} // namespace lamivex
