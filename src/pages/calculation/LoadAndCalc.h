#pragma once
// The batch load-and-calculate of a project named on the command line: the
// project goes into the material, load, animation and calculation pages in
// a fixed order, and then "calculate" or "animate" is pressed as a user
// would. The pages are reached through ILoadAndCalcPages, so the order can
// be checked without a window.

#include <string>

namespace lamivex {

class ILoadAndCalcPages {
public:
    virtual ~ILoadAndCalcPages() = default;
    virtual void setApplicationTitle(const std::string& aTitle) = 0;
    virtual void setRunProjectName(const std::string& aFileName) = 0;
    // Opens the project file for the loaders below; false when it cannot
    // be read (the loaders then are not called).
    virtual bool openIni(const std::string& aFileName) = 0;
    virtual void hideLoadPageTree() = 0;
    virtual void materialLoadInputs() = 0;
    virtual void loadPageLoadInputs() = 0;
    virtual void openLoadPage() = 0;
    virtual void materialClickOK() = 0;
    virtual void loadPageLoadCs() = 0;
    virtual bool isStrelvo() = 0;
    virtual void loadPageLoadSelectBoxIndexes() = 0;
    virtual void loadPageClickOK() = 0;
    virtual void loadPageUpdateStressGraph() = 0;
    virtual bool isLoadDotView() = 0;
    virtual void loadDotPageReadDots() = 0;
    virtual void loadAnimationParameters() = 0;
    virtual void loadPageClickCalcButton() = 0;
    virtual void openCalcPage() = 0;
    virtual void calcPageLoadInputs() = 0;
    virtual int getAniListSize() = 0;
    virtual void pressAnimate() = 0;
    virtual void pressGo() = 0;
    virtual void freeIni() = 0;
    // The automatic-run flag of the program.
    virtual bool getAutomaticRunFlag() = 0;
    virtual void setAutomaticRunFlag(bool aValue) = 0;
};

// Whether a run of aFileName is a batch run: "onlycianda", or an ".ini"
// file (the extension in any case). Decided once, before anything loads.
bool isBatchRun(const std::string& aFileName, bool aOnlyCianda);

// The twelve steps. The flag is decided before the first loader runs and
// set again before the buttons are pressed, so a loader that clears it
// (the Strelvo load page leaves its automatic mode at the end) cannot turn
// a batch into an interactive run. The ini is released however the steps
// end; a loader's exception propagates to the caller.
void runLoadAndCalc(ILoadAndCalcPages& aPages, const std::string& aFileName, bool aOnlyCianda);

} // namespace lamivex
