#pragma once
// The Strelvo module as the program creates it: the module with its window,
// its own load, material and calculation pages in their Strelvo variants,
// the fit page of the installed creator on the "E-Fit" sheet and the results
// window on the result sheet.

#include "modules/calculation/StrelvoModule.h"

#include <functional>
#include <memory>

namespace lamivex {

class GraphComplete;
class TConfigForm;
class TIndenter;
class TMaterialPageForm;
class TStrelvoModuleForm;
class TStrelvoResultsWindow;

struct TStrelvoModuleLinks {
    TStrelvoModuleEnvironment env = programStrelvoModuleEnvironment();
    // The fit page's creator; without one the fit step shows an empty page.
    std::function<std::shared_ptr<ICalcEmodPageUnit>(const TInitCalcEmod&)> calcEmod;
};

class TStrelvoModuleWithForm : public TStrelvoModule {
public:
    explicit TStrelvoModuleWithForm(TStrelvoModuleLinks aLinks = {});
    ~TStrelvoModuleWithForm() override;

    TStrelvoModuleForm& form() { return *fForm; }
    TIndenter* loadForm() const { return fLoadForm; }
    TMaterialPageForm* materialForm() const { return fMaterialForm; }
    TConfigForm* calcForm() const { return fCalcForm; }
    TStrelvoResultsWindow* resultsWindow() const { return fResults; }
    GraphComplete* resultGraph() const { return fGraph; }
    // The field plot page of the results window.
    std::shared_ptr<IGraph2D> getGraph2DPage() override;

protected:
    void ownPagesChanged() override;
    void placeResultPage() override;
    void refreshResultPage() override;
    void resultFieldChanged() override;
    void showResultWindow() override;

private:
    TInputPageCreators creators(std::function<std::shared_ptr<ICalcEmodPageUnit>(const TInitCalcEmod&)> aFit);

    std::unique_ptr<TStrelvoModuleForm> fForm;
    TIndenter* fLoadForm = nullptr;
    TMaterialPageForm* fMaterialForm = nullptr;
    TConfigForm* fCalcForm = nullptr;
    TStrelvoResultsWindow* fResults = nullptr;
    GraphComplete* fGraph = nullptr;
};

// The factory of the module's registration.
IQVModulePtr createStrelvoModuleWithForm(const TInitModule& aInit, TStrelvoModuleLinks aLinks = {});

} // namespace lamivex
