#include "programs/quarnis/pages/QuarnisPages.h"

#include "app/project/ProjectLoading.h"
#include "app/startup/InputPageControl.h"
#include "app/startup/MainWindowLogic.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "core/params/PublicValues.h"
#include "pages/load/LoadPage.h"
#include "pages/material/qt/MaterialPageForm.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/QVProject.h"
#include "views/fieldplot/qt/FieldPlotLoadPages.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/graphs/ActiveCompareGraph.h"
#include "views/graphs/qt/CompareGraphForm.h"
#include "views/graphs/qt/CurveGraphFactory.h"
#include "views/results/qt/LineGraphForm.h"
#include "views/results/qt/ValueBrowserForm.h"

#include <QPointer>
#include <QTabWidget>

namespace lamivex {

namespace {

constexpr const char* kFieldPlotPageName = "Graph2DPage";
constexpr const char* kMaterialPageName = "MaterialPage";
constexpr const char* kLineGraphPageName = "LineGraphPage";
constexpr const char* kValueBrowserPageName = "ValueBrowserPage";

// The material page as the standard module hands it out; the tab owns the
// form, the unit only refers to its page.
class TQuarnisMaterialPageUnit : public IMaterialPageUnit {
public:
    explicit TQuarnisMaterialPageUnit(TMaterialPageForm* aForm) : fForm(aForm) {}
    std::shared_ptr<IMaterial> getMaterialPage() override
    {
        if (!fForm)
            return std::make_shared<TNullMaterial>();
        return std::shared_ptr<IMaterial>(std::shared_ptr<void>(), &fForm->logic());
    }

private:
    QPointer<TMaterialPageForm> fForm;
};

// The share of project loading of the pages in the main window. The window
// owns the page; once it is gone, loading reaches no page.
class TQuarnisLoadPages : public IProjectLoadPages {
public:
    TQuarnisLoadPages(TMainWindow* aWindow, GraphComplete* aPage, TMaterialPageForm* aMaterial,
                      std::shared_ptr<TLoadPage> aLoadPage)
        : fWindow(aWindow), fPage(aPage), fMaterial(aMaterial), fLoadPage(std::move(aLoadPage))
    {
    }

    // The material page reads its section while the project loads and hands
    // the material over once, when its OK button is replayed.
    void loadMaterialInputs(IOrvikIniFile& aIni) override
    {
        if (!fMaterial)
            return;
        fMaterial->ensureLines();
        fMaterial->logic().setDuringLoad(true);
        fMaterial->logic().loadInputsFromFile(aIni);
    }
    void selectFirstLayer() override
    {
        if (fMaterial) {
            fMaterial->ensureLines();
            fMaterial->logic().checkStrelvoRadioButtons();
        }
    }
    void replayMaterialPageButtons() override
    {
        if (!fMaterial)
            return;
        fMaterial->ensureLines();
        TMaterialLogic& page = fMaterial->logic();
        page.acceptMaterialInputs(page.goButton(), false);
        page.setDuringLoad(false);
        // The field plot shows the layers the page handed over.
        if (fPage)
            fPage->logic().setMaterialParameters(getPublicMaterialParam());
    }

    void loadProjectSettings(IOrvikIniFile& aIni) override
    {
        if (auto settings = getProjectSettings())
            settings->load(aIni);
    }
    void setLastUsedProject(const std::string& aFileName) override
    {
        if (fPage)
            fieldPlot().setLastUsedProject(aFileName);
    }
    // The result navigation bar waits for the loaded field.
    void disableViewButtons() override
    {
        if (fWindow)
            fWindow->logic().disableViewButtons();
    }
    void graphs2DTakeField() override
    {
        if (fPage)
            fieldPlot().graphs2DTakeField();
    }
    void loadGraph2DDisplaySettings(IOrvikIniFile& aIni) override
    {
        if (fPage)
            fieldPlot().loadGraph2DDisplaySettings(aIni);
    }
    // Result views: the line graph takes the loaded field and its section.
    void lineGraphTakesField(IQVField& aField) override
    {
        if (auto* line = lineGraph()) {
            line->setActualField(&aField);
            line->enablexyzbuttons();
        }
    }
    void loadLineGraphDisplaySettings(IOrvikIniFile& aIni) override
    {
        if (auto* line = lineGraph())
            line->loadDisplaySettings(aIni);
    }
    void valueBrowserTakesField(IQVField& aField) override
    {
        if (auto* browser = valueBrowser()) {
            browser->setActualField(&aField);
            browser->enablexyzbuttons();
        }
    }
    void loadValueBrowserDisplaySettings(IOrvikIniFile& aIni) override
    {
        if (auto* browser = valueBrowser())
            browser->loadDisplaySettings(aIni);
    }
    void loadSelectBoxIndexes(IOrvikIniFile& aIni) override { fLoadPage->loadSelectBoxIndexes(aIni); }
    void loadLoadPageInputs(IOrvikIniFile& aIni) override { fLoadPage->loadInputs(aIni); }
    void replayLoadPageButton() override { fLoadPage->replayLoadPageButton(); }

private:
    TLineGraphForm* lineGraph() const { return fWindow ? quarnisLineGraphPage(*fWindow) : nullptr; }
    TValueBrowserForm* valueBrowser() const { return fWindow ? quarnisValueBrowserPage(*fWindow) : nullptr; }
    FieldPlotLoadPages fieldPlot()
    {
        return FieldPlotLoadPages(*fPage, [] { return getPublicField(); });
    }

    QPointer<TMainWindow> fWindow;
    QPointer<GraphComplete> fPage;
    QPointer<TMaterialPageForm> fMaterial;
    std::shared_ptr<TLoadPage> fLoadPage;
};

} // namespace

void composeQuarnisPages(TMainWindow& aWindow, TStartUpParts& aParts)
{
    // The curve forms draw on the line graph.
    installCurveGraphFactory();
    auto* page = new GraphComplete;
    page->setObjectName(kFieldPlotPageName);
    aWindow.placeOnTab(graph2DTab, page);
    // The tab owns the page; the standard module hands it out without owning it.
    aWindow.setGraph2DPage(std::shared_ptr<IGraph2D>(std::shared_ptr<void>(), page));
    // The lines wait for the page's first show or use: the start stays
    // quick, and the application, which knows the layer amount, exists by then.
    auto* material = new TMaterialPageForm(programMaterialPageEnvironment(), false);
    material->setObjectName(kMaterialPageName);
    aWindow.placeOnTab(materialTab, material);
    aParts.inputPages.material = [material](const TInitMaterialPage&) {
        return std::make_shared<TQuarnisMaterialPageUnit>(material);
    };
    // The load page without widgets: its values are loaded with every
    // project and its keys written wherever a project is written.
    auto loadPage = std::make_shared<TLoadPage>();
    aWindow.setLoadPage(loadPage);
    setLoadPageSectionWriter([weak = std::weak_ptr<TLoadPage>(loadPage)](IOrvikIniFile& aIni) {
        if (auto p = weak.lock())
            p->saveInputs(aIni);
    });
    // Result views.
    auto* lineGraph = new TLineGraphForm;
    lineGraph->setObjectName(kLineGraphPageName);
    aWindow.placeOnTab(lineGraphTab, lineGraph);
    aWindow.setLineGraphPage(std::shared_ptr<ILineGraph>(std::shared_ptr<void>(), lineGraph));
    auto* browser = new TValueBrowserForm;
    browser->setObjectName(kValueBrowserPageName);
    aWindow.placeOnTab(valueBrowserTab, browser);
    aWindow.setValueBrowserPage(std::shared_ptr<IValueBrowser>(std::shared_ptr<void>(), browser));
    auto* compare = new TCompareGraphForm;
    compare->setObjectName("ComparePage");
    aWindow.placeOnTab(compareTab, compare);
    aWindow.setComparePage(compare);
    // The line graph adds its curves to this graph.
    setActiveCompareGraph(&compare->logic());
    QObject::connect(compare, &QObject::destroyed, [] { setActiveCompareGraph(nullptr); });
    auto pages = std::make_shared<TQuarnisLoadPages>(&aWindow, page, material, loadPage);
    aParts.createProjectManagement = [pages] { return createQuarnisProjectManagement(pages); };
}

TMaterialPageForm* quarnisMaterialPage(TMainWindow& aWindow)
{
    return aWindow.findChild<TMaterialPageForm*>(kMaterialPageName);
}

TLineGraphForm* quarnisLineGraphPage(TMainWindow& aWindow)
{
    return aWindow.findChild<TLineGraphForm*>(kLineGraphPageName);
}

TValueBrowserForm* quarnisValueBrowserPage(TMainWindow& aWindow)
{
    return aWindow.findChild<TValueBrowserForm*>(kValueBrowserPageName);
}

GraphComplete* quarnisFieldPlotPage(TMainWindow& aWindow)
{
    return aWindow.findChild<GraphComplete*>(kFieldPlotPageName);
}

} // namespace lamivex
