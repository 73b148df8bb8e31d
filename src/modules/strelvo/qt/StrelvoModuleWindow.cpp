#include "modules/strelvo/qt/StrelvoModuleWindow.h"

#include "app/modules/FlowControl.h"
#include "app/widgets/qt/FirstShow.h"
#include "modules/strelvo/StrelvoResultPage.h"
#include "modules/strelvo/qt/StrelvoModuleForm.h"
#include "modules/strelvo/qt/StrelvoResultsWindow.h"
#include "pages/calculation/CalcPage.h"
#include "pages/calculation/CalcPageUnit.h"
#include "pages/calculation/qt/ConfigForm.h"
#include "pages/load/LoadPage.h"
#include "pages/load/qt/Indenter.h"
#include "pages/load/qt/LoadPageUnit.h"
#include "pages/material/qt/MaterialPageForm.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>

#include <utility>

namespace lamivex {

namespace {

// The load page as the module shows it: step 1, and no friction: the
// module does not use it.
class TLoadPageStrelvo : public TIndenter {
public:
    explicit TLoadPageStrelvo(std::function<void()> aCurveLoaded) : fCurveLoaded(std::move(aCurveLoaded))
    {
        hideFrictionControls();
    }
    // A fit made for the previous curve is dropped.
    void afterCurveLoad() override
    {
        if (fCurveLoaded)
            fCurveLoaded();
    }
    std::string getStep2Message() const override { return kStrelvoLoadStepText; }
    void showStrelvoStep()
    {
        if (QLabel* label = messageLabel())
            label->setText(kStrelvoLoadStepText);
    }

private:
    std::function<void()> fCurveLoaded;
};

// The material page as the module shows it: step 2. Its lines come with
// its first show or use; they are called "layer 1:", "layer 2:" ... in
// every language.
class TMaterialStrelvo : public TMaterialPageForm {
public:
    TMaterialStrelvo() : TMaterialPageForm(programMaterialPageEnvironment(), false) {}
    void controlsChanged() override
    {
        TMaterialPageForm::controlsChanged();
        if (QLabel* label = headLine())
            label->setText(kStrelvoMaterialStepText);
        // Lines just built take the module's names.
        if (!fNamed && logic().line(0)) {
            fNamed = true;
            logic().updateLayerNames(kStrelvoLayerName);
        }
    }

private:
    bool fNamed = false;
};

// The calculation page as the module shows it: step 4.
void showCalcPageStrelvo(TConfigForm& aForm, TCalcPage& aPage)
{
    aForm.showPage(aPage);
    if (QLabel* label = aForm.messageLabel())
        label->setText(kStrelvoCalcStepText);
}

// Once the module is built, whoever reaches the page gets it with its lines.
class TMaterialUnit : public IMaterialPageUnit {
public:
    TMaterialUnit(TMaterialPageForm* aForm, TAbstractQVAutoForm& aModule) : fForm(aForm), fModule(aModule) {}
    std::shared_ptr<IMaterial> getMaterialPage() override
    {
        if (!fForm)
            return std::make_shared<TNullMaterial>();
        if (fModule.pagesAreCreated())
            fForm->ensureLines();
        return std::shared_ptr<IMaterial>(std::shared_ptr<void>(), &fForm->logic());
    }

private:
    QPointer<TMaterialPageForm> fForm;
    TAbstractQVAutoForm& fModule;
};

// A page placed while its sheet shows is shown and laid out at once, not
// with the next turn of the event loop.
void placeNow(TStrelvoModuleForm& aForm, TStrelvoSheet aSheet, QWidget* aPage)
{
    aForm.placeOnSheet(aSheet, aPage);
    QWidget* sheet = aForm.sheet(aSheet);
    if (sheet && sheet->isVisible()) {
        sheet->layout()->activate();
        // The page and the scroll area that holds it.
        for (QWidget* w = aPage; w && w != sheet; w = w->parentWidget())
            w->show();
    }
}

} // namespace

TStrelvoModuleWithForm::TStrelvoModuleWithForm(TStrelvoModuleLinks aLinks) : TStrelvoModule(aLinks.env)
{
    setCreators(creators(aLinks.calcEmod));
}

TStrelvoModuleWithForm::~TStrelvoModuleWithForm()
{
    // The pages go with the form before the module's units.
    fForm.reset();
}

TInputPageCreators
TStrelvoModuleWithForm::creators(std::function<std::shared_ptr<ICalcEmodPageUnit>(const TInitCalcEmod&)> aFit)
{
    // The form exists before the pages: the units place them on its sheets.
    fForm = std::make_unique<TStrelvoModuleForm>(*this);
    TInputPageCreators c;
    c.load = [this](const TInitLoadPage&) {
        auto* form = new TLoadPageStrelvo([this] {
            if (auto fit = getEmodPage())
                fit->clickResetButton();
        });
        form->setObjectName("StrelvoLoadPage");
        form->createPage();
        fForm->placeOnSheet(kStrelvoLoadTab, form);
        fLoadForm = form;
        handOverToResultPage();
        return std::make_shared<TLoadPageFormUnit>(form);
    };
    c.material = [this](const TInitMaterialPage&) {
        auto* form = new TMaterialStrelvo;
        form->setObjectName("StrelvoMaterialPage");
        fForm->placeOnSheet(kStrelvoMaterialTab, form);
        fMaterialForm = form;
        return std::make_shared<TMaterialUnit>(form, *this);
    };
    c.calc = [this](const TInitCalcPage&) {
        fCalcPage = std::make_shared<TCalcPage>();
        new TFirstShowHook(*fForm->sheet(kStrelvoCalcTab), [this] { buildCalcForm(); });
        return std::make_shared<TCalcPageUnit>(fCalcPage);
    };
    if (aFit)
        c.calcEmod = [this, aFit](const TInitCalcEmod& aInit) {
            auto unit = aFit(aInit);
            // A page that is a widget and has not placed itself goes on its
            // sheet. The page is made here, with the module's modes.
            if (unit)
                if (auto* widget = dynamic_cast<QWidget*>(unit->getCalcEmodPage().get());
                    widget && !widget->parent())
                    fForm->placeOnSheet(kStrelvoEModTab, widget);
            return unit;
        };
    return c;
}

void TStrelvoModuleWithForm::buildCalcForm()
{
    if (fCalcForm || !fCalcPage)
        return;
    auto* form = new TConfigForm;
    form->setObjectName("StrelvoCalcPage");
    showCalcPageStrelvo(*form, *fCalcPage);
    fCalcForm = form;
    placeNow(*fForm, kStrelvoCalcTab, form);
}

TConfigForm* TStrelvoModuleWithForm::calcForm()
{
    buildCalcForm();
    return fCalcForm;
}

void TStrelvoModuleWithForm::ownPagesChanged()
{
    if (fLoadForm) {
        fLoadForm->showValues();
        static_cast<TLoadPageStrelvo*>(fLoadForm)->showStrelvoStep();
    }
    if (fMaterialForm)
        fMaterialForm->controlsChanged();
    if (fCalcForm)
        if (TCalcPage* page = calcPage())
            showCalcPageStrelvo(*fCalcForm, *page);
}

void TStrelvoModuleWithForm::handOverToResultPage()
{
    // The load page's OK hands its evaluation to the result page.
    if (fLoadForm && handOverResults()) {
        THandOverPages pages;
        pages.strelvo = handOverResults();
        fLoadForm->setHandOverPages(pages);
    }
}

void TStrelvoModuleWithForm::placeResultPage()
{
    if (!resultPage())
        return;
    handOverToResultPage();
    // The window comes with the sheet's first show, or with the first field
    // or graph call.
    new TFirstShowHook(*fForm->sheet(kStrelvoResultTab), [this] { buildResultsWindow(); });
    TStrelvoResultPage& page = *resultPage();
    page.redrawGraph = [this] {
        buildResultsWindow();
        if (fRedrawGraph)
            fRedrawGraph();
    };
    page.showVonMisesGraph = [this] {
        buildResultsWindow();
        if (fShowVonMisesGraph)
            fShowVonMisesGraph();
    };
}

void TStrelvoModuleWithForm::buildResultsWindow()
{
    if (fResults || !resultPage())
        return;
    TStrelvoResultPage& page = *resultPage();
    fResults = new TStrelvoResultsWindow(page);
    fResults->setObjectName("StrelvoResults");
    // The field at maximum load in the xz plane, von Mises stress, with the
    // plastic region; no option boxes. The page's graph calls go on to it.
    std::function<void()> redraw = std::move(page.redrawGraph);
    std::function<void()> vonMises = std::move(page.showVonMisesGraph);
    fGraph = createStrelvoResultGraph(*fResults, page);
    fRedrawGraph = std::exchange(page.redrawGraph, std::move(redraw));
    fShowVonMisesGraph = std::exchange(page.showVonMisesGraph, std::move(vonMises));
    // The sheet is smaller than the window was laid out for: it scrolls
    // rather than squeezing the table and the indent check.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(fResults);
    placeNow(*fForm, kStrelvoResultTab, scroll);
}

TStrelvoResultsWindow* TStrelvoModuleWithForm::resultsWindow()
{
    buildResultsWindow();
    return fResults;
}

GraphComplete* TStrelvoModuleWithForm::resultGraph()
{
    buildResultsWindow();
    return fGraph;
}

void TStrelvoModuleWithForm::resultFieldChanged()
{
    if (!resultPage())
        return;
    // No graph is needed yet while the page holds no field.
    if (!fGraph && !resultPage()->getCompleteData().getField())
        return;
    buildResultsWindow();
    TAbstractFlowControl* flow = getFlowControl();
    showResultField(*fGraph, *resultPage(), flow ? flow->projectinifilename : std::string());
}

std::shared_ptr<IGraph2D> TStrelvoModuleWithForm::getGraph2DPage()
{
    // The results window owns the page.
    if (GraphComplete* graph = resultGraph())
        return std::shared_ptr<IGraph2D>(std::shared_ptr<void>(), graph);
    return TStrelvoModule::getGraph2DPage();
}

void TStrelvoModuleWithForm::refreshResultPage()
{
    if (fResults)
        fResults->refresh();
}

void TStrelvoModuleWithForm::showResultWindow()
{
    setActivePageIndex(kStrelvoResultTab);
}

IQVModulePtr createStrelvoModuleWithForm(const TInitModule& aInit, TStrelvoModuleLinks aLinks)
{
    auto module = std::make_shared<TStrelvoModuleWithForm>(std::move(aLinks));
    module->createPage(aInit);
    return module;
}

} // namespace lamivex
