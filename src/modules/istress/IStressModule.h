#pragma once
// The intrinsic stress module (modules/istress, with modules/istress/qt):
// the material, load and result pages of an intrinsic stress analysis, the
// field with the stress the coating grew with, and the two-field view of its
// results. It may use the input pages, the result views, the shell and
// everything below them; it shares nothing with the other stress modules.
//
// The intrinsic stress module without its form: the page buttons and the
// page shown, the page order after the material and load pages, the guide
// texts of the buttons, the opening through the module opener, and the
// order in which the pages read and write a project.

#include "app/modules/WindowModule.h"
#include "app/project/ProjectLoading.h"
#include "modules/istress/IStressLoad.h"
#include "modules/istress/IStressResults.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

inline constexpr int kIStressModuleIdentifier = kIStressModuleId;
inline constexpr int kMsgLoadingIStressInputs = 173;

enum class TIStressTab { material, load, result, defect, data, graph, carryLoad };

struct TIStressButtons {
    bool materialEnabled = true;
    bool loadEnabled = true;
    bool resultEnabled = false;
    // The design control of this edition hides the graph button.
    bool graphVisible = false;
    bool graphEnabled = false;
    bool carryLoadEnabled = false;
    TIStressTab highlighted = TIStressTab::material;
    bool tabHeadersVisible = false;
};

using TIStressGuide = TModuleGuide;
inline constexpr TIStressGuide kIStressMaterialGuide{
    23, "Look at material structure and proceed by clicking \"load\"."};
inline constexpr TIStressGuide kIStressLoadGuide{
    24, "Look at the contact conditions and proceed by clicking \"result\"."};
inline constexpr TIStressGuide kIStressResultGuide{
    27, "Look at stress field differences and the calculated intrinsic stresses at the bottom of the page."};

// What the form shows; the logic tells it after every change.
class IIStressModuleView {
public:
    virtual ~IIStressModuleView() = default;
    virtual void moduleChanged() = 0;
    // The result page takes the fields of a loaded project.
    virtual void resultFieldsChanged() {}
    // The graph tab takes the module's result field.
    virtual void resultGraphChanged() {}
};

// The module's calculation page: no controls, eight threads, defects of
// one kind.
class TCalcPageIStress : public TNullConfig {
public:
    std::string getClassName() const override { return "TCalcPageIStress"; }
    int getNumberOfThreads() override { return 8; }
    bool isRavinskDefect() override { return true; }
    bool defectUsesFMRot() override { return true; }
    bool useDefects() override { return fWithDefects; }
    bool useSinCosForIntrinsicStresses() override { return fUseSinCos; }
    void checkDefectsCheckBox(bool aValue) override { fWithDefects = aValue; }
    void checkSinCosCheckBox(bool aValue) override { fUseSinCos = aValue; }

private:
    bool fWithDefects = false, fUseSinCos = false;
};

class TIStressModule;
class TTwoFieldViewLogic;

class TFlowHandlerIStress : public TModuleFlowHandler<TIStressModule> {
public:
    using TModuleFlowHandler::TModuleFlowHandler;
    void setInputButtonsEnabled(bool aEnable) override;
    void selectPageAfterLoadPage(TSender aSender) override;
    void selectPageAfterMaterialPage(TSender aSender) override;
};

// The program's state the module reads; tests replace it.
struct TIStressModuleEnvironment : TWindowModuleEnvironment {
    // Whether the intrinsic stress module is the active mode.
    std::function<bool()> iStressMode = [] { return true; };
    // The project's field, or none: the program-wide result field.
    std::function<const IQVField*()> projectField;
    // The program's load page the contact conditions come from; the
    // standard module's when not given.
    std::function<std::shared_ptr<ILoadPage>()> standardLoadPage;
};

class TIStressModule
    : public TWindowModule<TIStressModuleEnvironment, IIStressModuleView, TIStressTab, TIStressButtons>,
      public IModuleProjectLoad {
public:
    explicit TIStressModule(TIStressModuleEnvironment aEnv = {}, IQVStandardModule* aStandard = nullptr);
    ~TIStressModule() override;

    // Prepares the module for the main window: the flow handler, and the
    // open procedure handed to the opener and presenter of aInit.
    void createModule(const TInitModule& aInit);

    // The page buttons.
    void clickMaterialButton(TSender aSender);
    void clickLoadButton(TSender aSender);
    void clickResultButton();
    void clickGraphButton();
    void clickCarryLoadButton();

    // The module's own operations.
    void showResultPage();
    // The optimisation is not part of this edition: both do nothing.
    void createFitBoundaries() {}
    void startOptimisation() {}
    int getMaximumLayerFitAmount() const { return 5; }
    // The last step of an optimisation: "new" - "orig" as the result field
    // of the graph tab, and the graph button enabled. Only a finished
    // optimisation calls it, so in this edition the tab stays empty.
    void updateResultGraph();
    const IQVField* resultField() const { return fResultField.get(); }
    // The two pictures of the result page: "orig" to aOutputDir +
    // aBeforeName, "new" with its maximum marked to aOutputDir + aAfterName;
    // false when nothing was written.
    virtual bool exportResults(const std::string& aOutputDir, const std::string& aBeforeName,
                               const std::string& aAfterName)
    {
        (void)aOutputDir, (void)aBeforeName, (void)aAfterName;
        return false;
    }
    // The load page's normal and shear stress graphs to aOutputDir +
    // "normalstress.jpg" and "shearstress.jpg"; false when nothing was
    // written.
    virtual bool saveLoadPageStressImages(const std::string& aOutputDir)
    {
        (void)aOutputDir;
        return false;
    }
    std::vector<std::string> resultsForReport() const { return fResults.getResultsForReport(); }

    // The project: the result page's keys, then the load page's; saving in
    // another mode leaves the load page's keys as they are. A section with
    // unreadable keys and a project field without two steps give one
    // message together, after the project was loaded.
    void loadInputs(IOrvikIniFile& aIni) override;
    void saveInputs(IOrvikIniFile& aIni);
    // On opening: the fields of the project the loader handed over, or
    // the open project's "istress" keys and fields when it handed none
    // for that project. A file that cannot be read is reported as 173 and
    // changes nothing.
    void readOpenProject();
    std::string projectFile() const { return fEnv.currentProjectFile(); }
    TIStressResults& results() { return fResults; }
    TIStressLoadInputs& loadPageInputs() { return fLoad; }
    const TIStressFieldPair& fields() const { return fFields; }
    // The page's field list: "orig" left, "new" right, and "result" once an
    // optimisation gave it.
    TTwoFieldViewLogic& twoFieldView() { return *fTwoFields; }
    // "orig" or "new" lends its colour scale to both plots (0 or 1).
    int colourScaleSource() const { return fColourSource; }

    // IQVModule
    std::string getClassName() const override { return "TIStressModuleForm"; }
    IFlowHandlerPtr getFlowHandler() override { return fFlowHandler; }
    std::shared_ptr<IConfig> getCalcPage() override { return fCalcPage; }
    bool afterProjectWasLoaded() override;
    void setResultPageButtonEnabled(bool aEnable) override;
    void clickMaterialPageButtonWithSender(TSender aSender) override { clickMaterialButton(aSender); }
    void clickLoadPageButtonWithSender(TSender aSender) override;
    void setActivePageIndex(int aPageIndex) override;

    // IModuleProjectLoad: the project loader hands every project over.
    bool useStandardLoading() override { return true; }
    int getLoadInputsErrorNumber() override { return kMsgLoadingIStressInputs; }

private:
    // Each opening starts at the material page: "result" waits for the
    // load page's flow again.
    void openingStarts() override { fButtons.resultEnabled = false; }
    void openingPresented(TSender aSender) override;

    IQVStandardModule* fStandard;
    std::shared_ptr<TFlowHandlerIStress> fFlowHandler;
    std::shared_ptr<TCalcPageIStress> fCalcPage = std::make_shared<TCalcPageIStress>();
    TIStressResults fResults;
    TIStressLoadInputs fLoad;
    TIStressFieldPair fFields;
    IQVFieldPtr fResultField;
    std::unique_ptr<TTwoFieldViewLogic> fTwoFields;
    int fColourSource = 1;
    std::vector<std::string> fLoadProblems;
    bool fHasSection = false;
    // The file whose keys the module holds.
    std::string fLoadedFile;
};

} // namespace lamivex
