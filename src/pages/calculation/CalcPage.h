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
#include "pages/calculation/ScratchSideFields.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class IAnimationPanel;
class ITembrikModule;
class TAnimationList;

// The standard module's animation panel, then the scratch module's (when
// there is one), take both side fields; aTembrikList, when given, goes to
// the scratch module's panel first.
void handScratchFieldsToAnimationPanels(IAnimationPanel* aStandard, IAnimationPanel* aTembrik,
                                        TAnimationList* aTembrikList, IQVField& aLeft, IQVField& aRight);
// The same with the program's panels.
void handScratchFieldsToProgramPanels(IQVField& aLeft, IQVField& aRight, TAnimationList* aTembrikList);
// Before a scratch animation (aScratchMode, with an animation): both panels
// count the side fields as not calculated. Answers false: no side field is
// calculated in this edition.
bool resetAddFieldsOfAnimationPanels(IAnimationPanel* aStandard, ITembrikModule* aTembrik, bool aScratchMode,
                                     bool aAnimation);
// The same with the program's panels and state.
bool resetAddFieldsOfProgramPanels();

class TCalcPage : public TNullConfig {
public:
    // Loads a project through the program's load route (every page's
    // section); errors go that route's way.
    using TBatchLoad = std::function<void(const std::string& aFileName)>;
    // Ends a batch run after the buttons were pressed (nothing ends by
    // itself in this edition, which calculates nothing).
    using TBatchEnd = std::function<void(const std::string& aFileName)>;
    explicit TCalcPage(TBatchLoad aBatchLoad = {}, TBatchEnd aBatchEnd = {})
        : fBatchLoad(std::move(aBatchLoad)), fBatchEnd(std::move(aBatchEnd))
    {
    }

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
    // The batch run: the project into every page in a fixed order, then
    // "animate" (two or more animation steps) or "calculate"; with
    // aOnlyCianda only the load page's contact values. Batch or interactive
    // is decided before anything loads and stays so until the batch ends.
    void LoadAndCalc(const std::string& aFileName, bool aOnlyCianda) override;
    // The end of an automatic calculation: the public field writes its
    // values as aFileName with ".dat" (a plain field writes nothing); in an
    // automatic run the program then ends. Nothing calls it in this
    // edition, which calculates nothing.
    void saveData(const std::string& aFileName);
    // The buttons' handlers: "calculate", "animate", "3D standard
    // animation" and "cancel". Each hands over to the field calculation,
    // which starts nothing in this edition.
    void startFieldCalculation();
    void startAnimation();
    void startStandardAnimation();
    void CancelButtonClick();
    virtual bool shouldStartAnimation() { return true; }
    virtual void prepareStandardAnimationCalculation() {}
    virtual void afterStandardAnimationCalculation() {}
    bool isStandardAnimationCalculation() const { return fIsStandardAnimationCalculation; }
    // The automatic flows of the coating indentation and scratch products;
    // neither is this build, so the first only logs and the second does
    // nothing.
    struct TAutoRunProduct {
        bool strelvo = false;
        bool tembrik = false;
        std::function<bool()> startUpFinished;
        std::function<bool()> isNewProject;
        std::function<void()> run; // the product's automatic flow
    };
    void setAutoRunProduct(TAutoRunProduct aProduct) { fAutoRun = std::move(aProduct); }
    void OandPAutoRun();
    void tembrikAutoRun();
    // The application title the last run set.
    const std::string& runTitle() const { return fRunTitle; }
    // Press "calculate" or "animate": each runs only when its button may be
    // enabled, which the design control of this edition never allows.
    void startCalculationByButton() override;
    void startAnimationByButton() override;
    TCalcPageButtons& buttons() { return fButtons; }
    // The scratch side fields beside aFileName, sized beside the public
    // field for the current contact radius; false outside scratch animation
    // mode, without topography or without both side files. Read errors are
    // shown with their numbers; the animation panels get the lines.
    bool loadScratchFieldsFromFile(const std::string& aFileName) override;
    // Sizes both side fields beside the public field for aSteps animation
    // steps and hands them to the animation panels (the scratch module's
    // first takes the program's animation). False, with nothing handed
    // over, without a public field or for too many steps.
    bool prepareScratchSideFields(int aSteps);
    // Made at the first use: a page without a scratch animation holds none.
    TScratchSideFields& sideFields();
    void setSideFieldTopography(bool aWith) { fSideFieldTopography = aWith; }
    void setSideFieldHandOver(TScratchSideFields::THandOver aHandOver)
    {
        fSideFieldHandOver = std::move(aHandOver);
    }
    bool isStandardCBChecked() override { return fInputs.useStandard; }
    bool useDefects() override { return fInputs.useDefects; }
    void checkDefectsCheckBox(bool aCheck) override { fInputs.useDefects = aCheck; }
    std::vector<int> getOrigResolution() override { return {fOrigRes[0], fOrigRes[1], fOrigRes[2]}; }
    double getY2Value() override;
    void setY2Value(double aValue) override;

private:
    TBatchLoad fBatchLoad;
    TBatchEnd fBatchEnd;
    std::string fRunTitle;
    TAutoRunProduct fAutoRun;
    bool fIsStandardAnimationCalculation = false;
    std::unique_ptr<TScratchSideFields> fSideFields;
    TScratchSideFields::THandOver fSideFieldHandOver;
    bool fSideFieldTopography = false;
    TCalcPageInputs fInputs;
    TCalcPageLogicForm fLogic;
    TCalcPageButtons fButtons;
    std::array<int, 3> fOrigRes{20, 20, 10};
    double fForceScaleFactor = 1;
    bool fIdealisedIndenter = false;
};

} // namespace lamivex
