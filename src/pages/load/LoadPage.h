#pragma once
// The load page as the shell reaches it: the form's values and the logic
// over them, answering ILoadPage. The form is either held here (no widgets)
// or given by the caller, who keeps it alive as long as the page. Project
// loading hands it the section "indenter" (select boxes first, then the
// inputs) and the project writer lets it write the keys it owns.

#include "app/modules/NullPages.h"
#include "pages/load/LoadPageFormValues.h"
#include "pages/load/LoadPageLogic.h"

#include <memory>
#include <string>

namespace lamivex {

class TLoadPage : public TNullLoadPage {
public:
    explicit TLoadPage(const TLoadPageEnvironment& aEnvironment = currentLoadPageEnvironment(),
                       std::shared_ptr<ILoadPageModuleLogic> aModule = nullptr);
    // A page over a form the caller owns (the form with widgets).
    explicit TLoadPage(TLoadPageFormValues& aForm,
                       const TLoadPageEnvironment& aEnvironment = currentLoadPageEnvironment(),
                       std::shared_ptr<ILoadPageModuleLogic> aModule = nullptr);

    TLoadPageFormValues& form() { return fForm; }
    TLoadPageLogic& logic() { return fLogic; }

    // Project loading: the select boxes, then the inputs (marked as a load).
    void loadSelectBoxIndexes(IOrvikIniFile& aIni);
    void loadInputs(IOrvikIniFile& aIni);
    // The page button replayed after loading: the page shows the loaded method.
    void replayLoadPageButton();
    // The keys the logic owns, into the page's section of aIni (the project
    // writer writes the others from the project's load page data).
    void saveLogicKeys(IOrvikIniFile& aIni) const;
    // The page's whole section: built in memory and put in place of the old
    // one only when every key was written (else 362, the old section stays),
    // the lateral calibration data copied beside aIni's file, then the
    // select-box indexes. False after a failure.
    bool saveInputs(IOrvikIniFile& aIni);
    // The measured curve embedded in aIni's "setting", "positions" and
    // "data" (and named by the marker), then saveInputs.
    bool saveLoadPageParameters(IOrvikIniFile& aIni);

    // Before a project loads: no trial points of the previous one stay.
    void resetBeforeLoad() override;

    // Takes the inputs of another load page; with aCopySelectBoxIndexes
    // also its material entry, load method and indenter kind. The trial
    // points are replaced only by those of a fitted source.
    void copyInputs(TLoadPage& aSource, bool aCopySelectBoxIndexes);
    // The start folders of the graph save dialog and of the curve open dialog.
    void setInitialDirs(const std::string& aPath) override { fInitialDir = aPath; }
    void setFileDialogDir(const std::string& aDir) { fFileDialogDir = aDir; }
    const std::string& initialDir() const { return fInitialDir; }
    const std::string& fileDialogDir() const { return fFileDialogDir; }

    std::string getClassName() const override { return "TLoadPage"; }
    bool noCurveFitted() override { return fLogic.noCurveFitted(); }
    bool wasCurveFitted() override { return fLogic.wasCurveFitted(); }
    bool isDuringLoad() override { return fLogic.isDuringLoad(); }
    bool isLoadDotView() override { return fLogic.isLoadDotView(); }
    double getNormalLoadLowerFitRangeValue() override { return fForm.getNormalLoadLowerFitRangeValue(); }
    double getNormalLoadUpperFitRangeValue() override { return fForm.getNormalLoadUpperFitRangeValue(); }
    double getLateralLoadLowerFitRangeValue() override { return fForm.getLateralLoadLowerFitRangeValue(); }
    double getLateralLoadUpperFitRangeValue() override { return fForm.getLateralLoadUpperFitRangeValue(); }
    int getLateralLoadMethodIndex() override { return fForm.state().lateralLoadMethod; }
    std::shared_ptr<ISelectBoxControlOwner> getSelectBoxControlOwner() override;
    double getFInNewton() override;
    double getContactRadiusInMicrometer() override { return fForm.getContactRadiusInMicrometer(); }
    double getC0Value() override { return fForm.getC0Value(); }
    double getC2Value() override { return fForm.getC2Value(); }
    double getC4Value() override { return fForm.getC4Value(); }
    double getC6Value() override { return fForm.getC6Value(); }
    bool isClassicOandP() override { return fLogic.isClassicOandP(); }
    bool isCreepOandP() override { return fLogic.isCreepOandP(); }
    bool isFitCurve() override { return fLogic.isFitCurve(); }
    bool isImpact() override { return fLogic.isImpact(); }
    bool isDropletImpact() override { return fLogic.isDropletImpact(); }
    // A type below 1 or an index below 0 selects nothing.
    void setLateralIndentationType(int aType) override { setLateralLoadMethodIndex(aType - 1); }
    void setLateralLoadMethodIndex(int aIndex) override;

private:
    std::unique_ptr<TLoadPageFormValues> fOwnedForm;
    TLoadPageFormValues& fForm;
    TLoadPageLogic fLogic;
    std::string fInitialDir;
    std::string fFileDialogDir;
};

} // namespace lamivex
