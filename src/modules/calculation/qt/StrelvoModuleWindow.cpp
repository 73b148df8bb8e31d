#include "modules/calculation/qt/StrelvoModuleWindow.h"

#include "app/modules/FlowControl.h"
#include "modules/calculation/StrelvoResultPage.h"
#include "modules/calculation/qt/StrelvoModuleForm.h"
#include "modules/calculation/qt/StrelvoResultsWindow.h"
#include "pages/calculation/CalcPage.h"
#include "pages/calculation/qt/ConfigForm.h"
#include "pages/load/LoadPage.h"
#include "pages/load/qt/Indenter.h"
#include "pages/material/qt/MaterialPageForm.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>

namespace lamivex {

namespace {

// The load page as the module shows it: step 1, and no friction: the
// module does not use it.
class TLoadPageStrelvo : public TIndenter {
public:
    TLoadPageStrelvo() { hideFrictionControls(); }
    std::string getStep2Message() const override { return kStrelvoLoadStepText; }
    void showStrelvoStep()
    {
        if (QLabel* label = messageLabel())
            label->setText(kStrelvoLoadStepText);
    }
};

// The material page as the module shows it: step 2.
class TMaterialStrelvo : public TMaterialPageForm {
public:
    TMaterialStrelvo() : TMaterialPageForm(programMaterialPageEnvironment(), false) {}
    void controlsChanged() override
    {
        TMaterialPageForm::controlsChanged();
        if (QLabel* label = headLine())
            label->setText(kStrelvoMaterialStepText);
    }
};

// The calculation page as the module shows it: step 4.
void showCalcPageStrelvo(TConfigForm& aForm, TCalcPage& aPage)
{
    aForm.showPage(aPage);
    if (QLabel* label = aForm.messageLabel())
        label->setText(kStrelvoCalcStepText);
}

class TMaterialUnit : public IMaterialPageUnit {
public:
    explicit TMaterialUnit(TMaterialPageForm* aForm) : fForm(aForm) {}
    std::shared_ptr<IMaterial> getMaterialPage() override
    {
        if (!fForm)
            return std::make_shared<TNullMaterial>();
        return std::shared_ptr<IMaterial>(std::shared_ptr<void>(), &fForm->logic());
    }

private:
    QPointer<TMaterialPageForm> fForm;
};

class TLoadUnit : public ILoadPageUnit {
public:
    explicit TLoadUnit(TIndenter* aForm) : fForm(aForm) {}
    std::shared_ptr<ILoadPage> getLoadPage() override { return getLoadPageWithCurve(); }
    std::shared_ptr<ILoadPageWithCurve> getLoadPageWithCurve() override
    {
        if (!fForm)
            return std::make_shared<TNullLoadPage>();
        return fForm->page();
    }

private:
    QPointer<TIndenter> fForm;
};

class TCalcUnit : public ICalcPageUnit {
public:
    explicit TCalcUnit(std::shared_ptr<TCalcPage> aPage) : fPage(std::move(aPage)) {}
    std::shared_ptr<IConfig> getCalcPage() override { return fPage; }

private:
    std::shared_ptr<TCalcPage> fPage;
};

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
        auto* form = new TLoadPageStrelvo;
        form->setObjectName("StrelvoLoadPage");
        form->createPage();
        fForm->placeOnSheet(kStrelvoLoadTab, form);
        fLoadForm = form;
        return std::make_shared<TLoadUnit>(form);
    };
    c.material = [this](const TInitMaterialPage&) {
        auto* form = new TMaterialStrelvo;
        form->setObjectName("StrelvoMaterialPage");
        fForm->placeOnSheet(kStrelvoMaterialTab, form);
        // The layer lines are "layer 1:", "layer 2:" ... in every language.
        form->ensureLines();
        form->logic().updateLayerNames(kStrelvoLayerName);
        fMaterialForm = form;
        return std::make_shared<TMaterialUnit>(form);
    };
    c.calc = [this](const TInitCalcPage&) {
        auto page = std::make_shared<TCalcPage>();
        auto* form = new TConfigForm;
        form->setObjectName("StrelvoCalcPage");
        fForm->placeOnSheet(kStrelvoCalcTab, form);
        showCalcPageStrelvo(*form, *page);
        fCalcForm = form;
        return std::make_shared<TCalcUnit>(page);
    };
    if (aFit)
        c.calcEmod = [this, aFit](const TInitCalcEmod& aInit) {
            auto unit = aFit(aInit);
            // A page that is a widget and has not placed itself goes on its sheet.
            if (unit)
                if (auto* widget = dynamic_cast<QWidget*>(unit->getCalcEmodPage().get());
                    widget && !widget->parent())
                    fForm->placeOnSheet(kStrelvoEModTab, widget);
            return unit;
        };
    return c;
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

void TStrelvoModuleWithForm::placeResultPage()
{
    if (!resultPage())
        return;
    TStrelvoResultPage& page = *resultPage();
    fResults = new TStrelvoResultsWindow(page);
    fResults->setObjectName("StrelvoResults");
    // The field at maximum load in the xz plane, von Mises stress, with the
    // plastic region; no option boxes.
    fGraph = createStrelvoResultGraph(*fResults, page);
    // The sheet is smaller than the window was laid out for: it scrolls
    // rather than squeezing the table and the indent check.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(fResults);
    fForm->placeOnSheet(kStrelvoResultTab, scroll);
}

void TStrelvoModuleWithForm::resultFieldChanged()
{
    if (!fGraph || !resultPage())
        return;
    TAbstractFlowControl* flow = getFlowControl();
    showResultField(*fGraph, *resultPage(), flow ? flow->projectinifilename : std::string());
}

std::shared_ptr<IGraph2D> TStrelvoModuleWithForm::getGraph2DPage()
{
    // The results window owns the page.
    if (fGraph)
        return std::shared_ptr<IGraph2D>(std::shared_ptr<void>(), fGraph);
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
