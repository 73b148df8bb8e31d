#pragma once
// The Strelvo module as the program creates it: the module with its window,
// its own load, material and calculation pages in their Strelvo variants,
// the fit page of the installed creator on the "E-Fit" sheet and the results
// window on the result sheet.
//
// The logic of every page exists from the start; the widgets that only show
// it (the material lines, the calculation form, the results window with its
// field graph) are built when their sheet first shows or when they are first
// asked for, so the program starts quickly. The fit page is made with the
// module: it keeps the modes it was made in.

#include "modules/strelvo/StrelvoModule.h"

#include <functional>
#include <memory>

namespace lamivex {

class GraphComplete;
class TCalcPage;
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
    // The calculation form, the results window and its graph; built now if
    // they were not yet.
    TConfigForm* calcForm();
    TStrelvoResultsWindow* resultsWindow();
    GraphComplete* resultGraph();
    // The field plot page of the results window.
    std::shared_ptr<IGraph2D> getGraph2DPage() override;

protected:
    void ownPagesChanged() override;
    void placeResultPage() override;
    void refreshResultPage() override;
    void resultFieldChanged() override;
    void showResultWindow() override;

private:
    void handOverToResultPage();
    TInputPageCreators creators(std::function<std::shared_ptr<ICalcEmodPageUnit>(const TInitCalcEmod&)> aFit);
    void buildCalcForm();
    void buildResultsWindow();

    std::unique_ptr<TStrelvoModuleForm> fForm;
    TIndenter* fLoadForm = nullptr;
    TMaterialPageForm* fMaterialForm = nullptr;
    std::shared_ptr<TCalcPage> fCalcPage;
    TConfigForm* fCalcForm = nullptr;
    TStrelvoResultsWindow* fResults = nullptr;
    GraphComplete* fGraph = nullptr;
    // The graph's answers to the result page's graph calls.
    std::function<void()> fRedrawGraph;
    std::function<void()> fShowVonMisesGraph;
};

// The factory of the module's registration.
IQVModulePtr createStrelvoModuleWithForm(const TInitModule& aInit, TStrelvoModuleLinks aLinks = {});

} // namespace lamivex
