#include "programs/quarnis/pages/QuarnisPages.h"

#include "app/application/AboutAndBugReport.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/modules/ModuleInterfaces.h"
#include "app/modules/ModuleUsage.h"
#include "app/project/ProjectLoading.h"
#include "app/project/ProjectSettingsLogic.h"
#include "app/project/ViewerLaunch.h"
#include "app/project/qt/ViewerProcess.h"
#include "app/startup/InputPageControl.h"
#include "app/startup/MainWindowLogic.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "app/widgets/MessageDialog.h"
#include "app/widgets/qt/ProgressDialogQt.h"
#include "core/base/Messages.h"
#include "core/params/PublicValues.h"
#include "core/params/StressDistribution.h"
#include "modules/modulus/qt/CalcEModTool.h"
#include "modules/scratch/qt/ScratchContactConditionsDialog.h"
#include "modules/strelvo/qt/StrelvoModuleWindow.h"
#include "pages/calculation/CalcPage.h"
#include "pages/calculation/CalcPageUnit.h"
#include "pages/calculation/qt/ConfigForm.h"
#include "pages/load/LoadPage.h"
#include "pages/load/qt/Indenter.h"
#include "pages/load/qt/LoadPageUnit.h"
#include "pages/material/qt/MaterialPageForm.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/QVProject.h"
#include "programs/quarnis/pages/QuarnisAnimation.h"
#include "views/animation/qt/AnimationPageInstall.h"
#include "views/animation/qt/AnimationSettingsPages.h"
#include "views/fieldplot/qt/FieldPlotLoadPages.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/graphs/ActiveCompareGraph.h"
#include "views/graphs/qt/CompareGraphForm.h"
#include "views/graphs/qt/CurveGraphFactory.h"
#include "views/graphs/qt/GraphSettingsPages.h"
#include "views/results/Graph3DTwoSide.h"
#include "views/results/qt/LineGraphForm.h"
#include "views/results/qt/Multi3DGraphForm.h"
#include "views/results/qt/ValueBrowserForm.h"

#include <QLayout>
#include <QPointer>
#include <QTabWidget>

namespace lamivex {

namespace {

constexpr const char* kFieldPlotPageName = "Graph2DPage";
constexpr const char* kMaterialPageName = "MaterialPage";
constexpr const char* kLoadPageName = "LoadPage";
constexpr const char* kLineGraphPageName = "LineGraphPage";
constexpr const char* kValueBrowserPageName = "ValueBrowserPage";
constexpr const char* kAnimationPageName = "AnimationParameterPage";
constexpr const char* kGraph3DPageName = "Graph3DPage";
constexpr const char* kCalcFormBuilderName = "CalcFormBuilder";

// Builds the calculation form of the main window when asked; a child of the
// window, found by its name.
class TCalcFormBuilder : public QObject {
public:
    TCalcFormBuilder(QObject* aParent, std::function<void()> aBuild)
        : QObject(aParent), fBuild(std::move(aBuild))
    {
        setObjectName(kCalcFormBuilderName);
    }
    void build()
    {
        if (fBuild)
            std::exchange(fBuild, {})();
    }

private:
    std::function<void()> fBuild;
};

// The calculation form on its tab; null until it is built.
TConfigForm* builtCalcForm(TMainWindow& aWindow)
{
    QWidget* tab = aWindow.tabWidget(configTab);
    return tab ? tab->findChild<TConfigForm*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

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
    TQuarnisLoadPages(TMainWindow* aWindow, TMaterialPageForm* aMaterial, TIndenter* aLoadPage,
                      std::shared_ptr<TCalcPage> aCalcPage)
        : fWindow(aWindow), fMaterial(aMaterial), fLoadPage(aLoadPage), fCalcPage(std::move(aCalcPage))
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
        if (GraphComplete* page = fieldPlotPage())
            page->logic().setMaterialParameters(getPublicMaterialParam());
    }

    // The Young's modulus fit page reads its section.
    void setEmodPageUnit(std::shared_ptr<ICalcEmodPageUnit> aUnit) { fEmod = std::move(aUnit); }
    void loadEmodFitInputs(IOrvikIniFile& aIni) override
    {
        if (TCalcEModTool* page = fEmod ? calcEmodToolOf(*fEmod) : nullptr) {
            page->resetBeforeLoad(); // no fit of the previous project stays
            page->loadfromini(aIni);
        }
    }

    void loadProjectSettings(IOrvikIniFile& aIni) override
    {
        if (auto settings = getProjectSettings())
            settings->load(aIni);
    }
    void setLastUsedProject(const std::string& aFileName) override
    {
        if (fieldPlotPage())
            fieldPlot().setLastUsedProject(aFileName);
        if (fWindow)
            setQuarnisAnimationProjectName(*fWindow, aFileName);
    }
    // Every load names its project in the title, whichever menu started it.
    void updateCaption() override
    {
        if (fWindow)
            fWindow->logic().updateCaption();
    }
    // The result navigation bar waits for the loaded field.
    void disableViewButtons() override
    {
        if (fWindow)
            fWindow->logic().disableViewButtons();
    }
    void graphs2DTakeField() override
    {
        if (fieldPlotPage())
            fieldPlot().graphs2DTakeField();
    }
    void loadGraph2DDisplaySettings(IOrvikIniFile& aIni) override
    {
        if (fieldPlotPage())
            fieldPlot().loadGraph2DDisplaySettings(aIni);
    }
    // Result views: the line graph takes the loaded field and its section.
    void lineGraphTakesField(IQVField& aField) override
    {
        std::shared_ptr<ILineGraph> line = getActualLineGraph();
        line->setActualField(&aField);
        line->enablexyzbuttons();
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
    void graph3DTakesField(IQVField& aField) override
    {
        if (auto* page = graph3D()) {
            page->usePublicField(false, &aField);
            page->enableXYZButtons();
        }
    }
    void loadGraph3DDisplaySettings(IOrvikIniFile& aIni) override
    {
        if (auto* page = graph3D())
            page->loadDisplaySettings(aIni);
    }
    // Whether the scratch side fields came with the project.
    void setAddFieldsCalculated(bool aCalculated) override
    {
        if (auto standard = getStandardModule())
            standard->getAnimationPanel()->setAddFieldsCalculated(aCalculated);
        if (auto* tembrik = dynamic_cast<ITembrikModule*>(getTembrikModule().get()))
            tembrik->setAddFieldsCalculatedForAnimation(aCalculated);
    }
    void initAnimationPanels(IQVField& aField) override
    {
        if (fWindow)
            initQuarnisAnimationPanel(*fWindow, aField);
        if (auto* tembrik = dynamic_cast<ITembrikModule*>(getTembrikModule().get()))
            initAnimationPanelForField(*tembrik->getAnimationPanel(), aField);
    }
    void loadAnimationPanelDisplaySettings(IOrvikIniFile& aIni) override
    {
        if (fWindow)
            loadQuarnisAnimationPanelSettings(*fWindow, aIni);
    }
    // The modules hear of the loaded project: the two that take its field
    // once the values came, the scratch module and the main window always.
    void modulesAfterFieldLoaded() override
    {
        for (const IQVModulePtr& module : {getModuleById(kIStressModuleId), getStrelvoLateralModule()})
            if (module)
                module->afterProjectWasLoaded();
    }
    void modulesAfterProjectLoaded() override
    {
        if (IQVModulePtr tembrik = getTembrikModule())
            tembrik->afterProjectWasLoaded();
        if (auto standard = getStandardModule())
            standard->afterProjectWasLoaded();
    }
    // The load page form shows what its page loaded.
    void loadSelectBoxIndexes(IOrvikIniFile& aIni) override
    {
        if (fLoadPage)
            fLoadPage->page()->loadSelectBoxIndexes(aIni);
    }
    void loadLoadPageInputs(IOrvikIniFile& aIni) override
    {
        if (!fLoadPage)
            return;
        fLoadPage->page()->loadInputs(aIni);
        fLoadPage->showValues();
        storeLoadedIndenterValues(fLoadPage->page()->form());
    }
    void replayLoadPageButton() override
    {
        if (!fLoadPage)
            return;
        fLoadPage->page()->replayLoadPageButton();
        fLoadPage->showValues();
    }
    void setStandardForceValues() override { fCalcPage->setStandardForceValues(); }
    // The animation page reads its keys after the animation list.
    void loadAnimationInputs(IOrvikIniFile& aIni) override { loadAnimationPageInputs(aIni); }
    void loadCalcPageInputs(IOrvikIniFile& aIni) override
    {
        fCalcPage->loadInputs(aIni);
        // A form built later shows the page when it is made.
        if (TConfigForm* form = fWindow ? builtCalcForm(*fWindow) : nullptr)
            form->showPage(*fCalcPage);
    }
    // The Strelvo module's pages read the project as well.
    void loadStrelvoResultInputs(IOrvikIniFile& aIni) override
    {
        TAbstractFlowControl* flow = getFlowControl();
        TActiveModuleHandler* handler = flow ? flow->getModuleHandler() : nullptr;
        if (!handler)
            return;
        auto* strelvo = dynamic_cast<TstrelvoModuleBasic*>(handler->getModule(kStrelvoModuleId).get());
        if (!strelvo)
            return;
        // Its load page takes the measurement table the main load page has
        // just read, during this read only.
        struct TablesFromMainPage {
            TLoadPage* page;
            ~TablesFromMainPage()
            {
                if (page)
                    page->logic().takeTablesReadBy(nullptr);
            }
        } tables{fLoadPage ? strelvo->loadPage() : nullptr};
        if (tables.page)
            tables.page->logic().takeTablesReadBy(&fLoadPage->page()->logic());
        strelvo->loadStrelvoProjectInputs(aIni);
    }

private:
    // The project's load page data get the elastic constants the page
    // loaded: the modules' curve pages read them there. The data stay
    // unset, so a save still writes the page's own keys.
    static void storeLoadedIndenterValues(TLoadPageFormValues& aForm)
    {
        const auto project = getActualProject();
        if (!project)
            return;
        auto data = project->getLoadPageInputs();
        if (!data) {
            data = std::make_shared<TLoadPageOptionsData>("indenter");
            project->setLoadPageInputs(data);
        }
        data->setIndenterNyValue(aForm.getIndenterNy());
        data->setIndenterEmodValueInGigaPascal(aForm.getIndenterEmodInGigaPascal());
        data->setEffectiveNyValue(aForm.getEffectiveNy());
    }

    TLineGraphForm* lineGraph() const { return fWindow ? quarnisLineGraphPage(*fWindow) : nullptr; }
    TValueBrowserForm* valueBrowser() const { return fWindow ? quarnisValueBrowserPage(*fWindow) : nullptr; }
    TMulti3DGraphForm* graph3D() const { return fWindow ? quarnisGraph3DPage(*fWindow) : nullptr; }
    // The field plot page, built by its first use.
    GraphComplete* fieldPlotPage() const { return fWindow ? quarnisFieldPlotPage(*fWindow) : nullptr; }
    FieldPlotLoadPages fieldPlot()
    {
        return FieldPlotLoadPages(*fieldPlotPage(), [] { return getPublicField(); });
    }

    QPointer<TMainWindow> fWindow;
    QPointer<TMaterialPageForm> fMaterial;
    QPointer<TIndenter> fLoadPage;
    std::shared_ptr<TCalcPage> fCalcPage;
    std::shared_ptr<ICalcEmodPageUnit> fEmod;
};

// The line style page of "Global Settings" and the contour and colour pages
// of "Project Settings"; the field plot redraws when they change.
// The settings pages tell the field plot page when it exists; a page built
// later reads the settings when it is made.
void installGraphSettingsPages(TMainWindow* aWindow)
{
    const auto fieldPlot = [window = QPointer<TMainWindow>(aWindow)]() -> GraphComplete* {
        return window ? window->findChild<GraphComplete*>(kFieldPlotPageName) : nullptr;
    };
    const auto resultGraph3D = [window = QPointer<TMainWindow>(aWindow)]() -> TMulti3DGraphForm* {
        return window ? window->findChild<TMulti3DGraphForm*>(kGraph3DPageName) : nullptr;
    };
    // A damaged section never stops a project load (nor a batch run): it is
    // told as information, in the log where no dialog may wait.
    const auto tellLoadProblem = [](int aNumber, const std::string& aText) {
        if (modalDialogsAllowed())
            showInformationMessage(aNumber, aText);
        else
            sendLogMessage(logLevelError, composeInformationText(aNumber, aText));
    };
    TSettingsPagesSource source;
    source.programPages = [] { return std::vector<IQVSettingsFormPtr>{createLineGraphStyleSettings()}; };
    source.projectPages = [fieldPlot, resultGraph3D, tellLoadProblem] {
        TProjectSettingsPages pages;
        auto contour = createContourPlotSetup();
        contour->reportLoadProblem = tellLoadProblem;
        contour->notifyGraph = [fieldPlot] {
            if (GraphComplete* plot = fieldPlot())
                plot->contourPlotChanged();
        };
        auto colors = createUserDefinedColorSettings();
        colors->startUpFinished = [] { return isStartUpFinished(); };
        colors->reportLoadProblem = tellLoadProblem;
        colors->notify2D = [fieldPlot] {
            if (GraphComplete* plot = fieldPlot())
                plot->userDefinedColorChanged();
        };
        colors->notify3D = [resultGraph3D] {
            if (TMulti3DGraphForm* graph3D = resultGraph3D())
                graph3D->redrawForUserDefinedColor();
        };
        pages.contourPlot = contour;
        pages.colors = colors;
        return pages;
    };
    source.projectSaved = [fieldPlot] {
        if (GraphComplete* plot = fieldPlot())
            plot->contourPlotChanged();
    };
    setSettingsPagesSource(std::move(source));
}

// Hands a module's bug-report components to the main window, whose dialog
// lists them once it is made.
class TModuleBugReportComponents : public IReportBugFormular {
public:
    explicit TModuleBugReportComponents(TMainWindow* aWindow) : fWindow(aWindow) {}
    bool showPageModal() override { return false; }
    void setLogicClass(IReportBugLogic*) override {}
    void updateTranslation() override {}
    int getModuleIndex(const std::string& aModuleName) override
    {
        fModules.push_back(aModuleName);
        return static_cast<int>(fModules.size()) - 1;
    }
    void addComponent(int aModuleIndex, const std::string& aCompName) override
    {
        if (fWindow && aModuleIndex >= 0 && aModuleIndex < static_cast<int>(fModules.size()))
            fWindow->addBugReportComponent(fModules[static_cast<std::size_t>(aModuleIndex)], aCompName);
    }

private:
    QPointer<TMainWindow> fWindow;
    std::vector<std::string> fModules;
};

// The Strelvo module: its own pages take the main window's inputs when it
// opens and give them back when it closes; the main window's pages then
// show them. Its project menu runs the main window's project commands.
void composeStrelvoModule(TMainWindow& aWindow, TStartUpParts& aParts, TMaterialPageForm* aMaterial,
                          TIndenter* aLoadForm, std::shared_ptr<TCalcPage> aCalcPage)
{
    TStrelvoModuleLinks links;
    links.calcEmod = aParts.inputPages.calcEmod;
    links.env.standardPagesChanged = [window = QPointer<TMainWindow>(&aWindow),
                                      material = QPointer<TMaterialPageForm>(aMaterial),
                                      load = QPointer<TIndenter>(aLoadForm), calc = aCalcPage] {
        if (material)
            material->controlsChanged();
        if (load)
            load->showValues();
        if (TConfigForm* calcForm = window ? builtCalcForm(*window) : nullptr)
            calcForm->showPage(*calc);
    };
    links.env.projectCommand = [window = QPointer<TMainWindow>(&aWindow)](TStrelvoProjectMenuItem aItem) {
        if (!window)
            return;
        TStartFormular& logic = window->logic();
        switch (aItem) {
        case kStrelvoMenuNewProject:
            logic.MenuNewProjectClick(nullptr);
            break;
        case kStrelvoMenuLoadProject:
            logic.MenuLoadProjectClick(nullptr);
            break;
        case kStrelvoMenuLoadPersonalProject:
            logic.loadPersonalProject(false);
            break;
        case kStrelvoMenuSaveProject:
            logic.MenuSaveProjectClick();
            break;
        case kStrelvoMenuSaveProjectAs:
            logic.MenuSaveProjectAsClick();
            break;
        default:
            break;
        }
    };
    aParts.strelvoModule = [links](const TInitModule& aInit) {
        return createStrelvoModuleWithForm(aInit, links);
    };
}

} // namespace

void composeQuarnisPages(TMainWindow& aWindow, TStartUpParts& aParts)
{
    // The formular factory of this program: the colour bar and every
    // settings form of the toolkit.
    aParts.createFormularFactory = [] {
        return std::make_shared<TFormularFactory>(
            std::make_shared<TFormularFactoryComponentsWithColorBar>(),
            std::make_shared<TFormularFactorySettingsWithAnimationQt>());
    };
    // The curve forms draw on the line graph.
    installCurveGraphFactory();
    // Long work shows the non-modal progress dialog, made on its first use.
    installCalcStatusDialog();
    // The field plot page comes with its first use or its tab's first show.
    aWindow.setGraph2DPageFactory([window = &aWindow] {
        auto* page = new GraphComplete;
        page->setObjectName(kFieldPlotPageName);
        window->placeOnTab(graph2DTab, page);
        // The tab owns the page; the standard module hands it out without owning it.
        return std::shared_ptr<IGraph2D>(std::shared_ptr<void>(), page);
    });
    // The lines wait for the page's first show or use: the start stays
    // quick, and the application, which knows the layer amount, exists by then.
    auto* material = new TMaterialPageForm(programMaterialPageEnvironment(), false);
    material->setObjectName(kMaterialPageName);
    aWindow.placeOnTab(materialTab, material);
    aParts.inputPages.material = [material](const TInitMaterialPage&) {
        return std::make_shared<TQuarnisMaterialPageUnit>(material);
    };
    // The load page form: its values are loaded with every project and its
    // keys written wherever a project is written. Its logic and select boxes
    // exist from the start; its edits come with its first show.
    auto* loadForm = new TIndenter;
    loadForm->setObjectName(kLoadPageName);
    loadForm->createPage();
    // "show contact conditions" opens the scratch module's contact window.
    installContactConditionsDialog();
    loadForm->setContactConditionsProc([](const TStressDistribution& aStress, double aDepth) {
        ITembrikContactConditionsDialogUnit& unit = getTembrikContactConditionsDialogUnit();
        unit.init(aStress, aDepth);
        unit.showModal();
    });
    aWindow.placeOnTab(loadTab, loadForm);
    std::shared_ptr<TLoadPage> loadPage = loadForm->page();
    aWindow.setLoadPage(loadPage);
    aParts.inputPages.load = [loadForm](const TInitLoadPage&) {
        return std::make_shared<TLoadPageFormUnit>(loadForm);
    };
    setLoadPageSectionWriter([form = QPointer<TIndenter>(loadForm)](IOrvikIniFile& aIni) {
        if (form)
            form->page()->saveLogicKeys(aIni);
    });
    // The calculation page: a batch run loads the project through the load
    // route, which hands the page its section.
    auto calcPage = std::make_shared<TCalcPage>(
        [window = QPointer<TMainWindow>(&aWindow)](const std::string& f) {
            if (window)
                window->logic().loadProjectWithName(f, true, false, std::string());
        },
        [window = QPointer<TMainWindow>(&aWindow)](const std::string& f) {
            if (window)
                window->logic().endBatchRun(f);
        });
    // Its form comes with its tab's first show or its first use.
    new TCalcFormBuilder(&aWindow, [window = &aWindow, calcPage] {
        auto* calcForm = new TConfigForm;
        window->placeOnTab(configTab, calcForm);
        calcForm->showPage(*calcPage);
    });
    aWindow.onFirstShowOfTab(configTab, [window = &aWindow] { quarnisCalcForm(*window); });
    aParts.inputPages.calc = [calcPage](const TInitCalcPage&) {
        return std::make_shared<TCalcPageUnit>(calcPage);
    };
    // Result views.
    // The line graph comes with its first use or its tab's first show.
    aWindow.setLineGraphPageFactory([window = &aWindow] {
        auto* lineGraph = new TLineGraphForm;
        lineGraph->setObjectName(kLineGraphPageName);
        window->placeOnTab(lineGraphTab, lineGraph);
        // Its select boxes take their widths now, while empty, as they do
        // in a form made before the first field: a field's long positions
        // would otherwise squeeze their captions.
        if (QLayout* layout = lineGraph->layout())
            layout->activate();
        return std::shared_ptr<ILineGraph>(std::shared_ptr<void>(), lineGraph);
    });
    auto* browser = new TValueBrowserForm;
    browser->setObjectName(kValueBrowserPageName);
    aWindow.placeOnTab(valueBrowserTab, browser);
    aWindow.setValueBrowserPage(std::shared_ptr<IValueBrowser>(std::shared_ptr<void>(), browser));
    // The viewers start from Quarnis's program folder, on the project stored
    // in its file.
    installQtProcessStarter();
    TViewerLaunchContext launch;
    launch.saveProjectToFile = [window = QPointer<TMainWindow>(&aWindow)] {
        if (window)
            window->logic().MenuSaveProjectAsClick();
        return window != nullptr;
    };
    auto receiver = std::make_shared<TViewerLaunchReceiver>(launch);
    TDoralinStartContext doralin;
    doralin.saveRoad = [weak = std::weak_ptr<TViewerLaunchReceiver>(receiver)](
                           const std::function<void(const std::string&)>& aStart) {
        if (auto r = weak.lock())
            r->ensureProjectSavedForViewer(aStart);
    };
    setDoralinStartContext(doralin);
    // The 3D page comes with its first use or its tab's first show.
    aWindow.setGraph3DPageFactory([window = &aWindow] {
        auto* graph3D = new TMulti3DGraphForm;
        graph3D->setObjectName(kGraph3DPageName);
        window->placeOnTab(graph3DTab, graph3D);
        return std::shared_ptr<IGraph3D>(std::shared_ptr<void>(), graph3D);
    });
    // The receiver lives as long as the window.
    QObject::connect(&aWindow, &QObject::destroyed, [receiver] {});
    auto* compare = new TCompareGraphForm;
    compare->setObjectName("ComparePage");
    aWindow.placeOnTab(compareTab, compare);
    aWindow.setComparePage(compare);
    installGraphSettingsPages(&aWindow);
    // The one animation parameter page: the field plot, the flow control and
    // the project writer reach it through the input unit. It is a window of
    // its own that the flow control's animation-input road shows.
    installAnimationParameterPage(&aWindow, kAnimationPageName);
    composeQuarnisAnimation(aWindow);
    // The result-view control hands out the main window's line graph, made
    // with its first use, and the compare graph every "add to compare
    // window" hands its curve to. The main window owns both pages.
    TResultViewPageFactories views = getResultViewPageFactories();
    views.lineGraph = [window = QPointer<TMainWindow>(&aWindow)] {
        return createLineGraphOnFirstUse([window]() -> std::shared_ptr<ILineGraph> {
            return window ? window->getLineGraphPage() : nullptr;
        });
    };
    views.compare = [compare = QPointer<TCompareGraphForm>(compare)]() -> std::shared_ptr<ICompareGraph> {
        if (!compare)
            return nullptr;
        return std::shared_ptr<ICompareGraph>(std::shared_ptr<void>(), &compare->logic());
    };
    setResultViewPageFactories(std::move(views));
    // The Young's modulus fit page: one page for every module that asks for it.
    auto emodUnit = createCalcEmodPageUnit(TInitCalcEmod(nullptr), &aWindow);
    aParts.inputPages.calcEmod = [emodUnit](const TInitCalcEmod&) { return emodUnit; };
    auto pages = std::make_shared<TQuarnisLoadPages>(&aWindow, material, loadForm, calcPage);
    pages->setEmodPageUnit(emodUnit);
    aParts.createProjectManagement = [pages] { return createQuarnisProjectManagement(pages); };
    // Every module names its parts to the main window's bug report.
    auto bugReport = std::make_shared<TModuleBugReportComponents>(&aWindow);
    setReportBugDialog([bugReport]() -> IReportBugFormular* { return bugReport.get(); });
    composeStrelvoModule(aWindow, aParts, material, loadForm, calcPage);
}

TMaterialPageForm* quarnisMaterialPage(TMainWindow& aWindow)
{
    return aWindow.findChild<TMaterialPageForm*>(kMaterialPageName);
}

TIndenter* quarnisLoadPage(TMainWindow& aWindow)
{
    return aWindow.findChild<TIndenter*>(kLoadPageName);
}

TLineGraphForm* quarnisLineGraphPage(TMainWindow& aWindow)
{
    aWindow.buildLineGraphPage();
    return aWindow.findChild<TLineGraphForm*>(kLineGraphPageName);
}

TValueBrowserForm* quarnisValueBrowserPage(TMainWindow& aWindow)
{
    return aWindow.findChild<TValueBrowserForm*>(kValueBrowserPageName);
}

TAnimateParam2* quarnisAnimationPage(TMainWindow& aWindow)
{
    return findAnimationParameterPage(aWindow, kAnimationPageName);
}

TConfigForm* quarnisCalcForm(TMainWindow& aWindow)
{
    if (auto* builder = dynamic_cast<TCalcFormBuilder*>(
            aWindow.findChild<QObject*>(kCalcFormBuilderName, Qt::FindDirectChildrenOnly)))
        builder->build();
    return builtCalcForm(aWindow);
}

TMulti3DGraphForm* quarnisGraph3DPage(TMainWindow& aWindow)
{
    aWindow.buildGraph3DPage();
    return aWindow.findChild<TMulti3DGraphForm*>(kGraph3DPageName);
}

TCalcEModTool* quarnisCalcEmodPage(TMainWindow& aWindow)
{
    return aWindow.findChild<TCalcEModTool*>("CalcEModTool");
}

GraphComplete* quarnisFieldPlotPage(TMainWindow& aWindow)
{
    aWindow.buildGraph2DPage();
    return aWindow.findChild<GraphComplete*>(kFieldPlotPageName);
}

} // namespace lamivex
