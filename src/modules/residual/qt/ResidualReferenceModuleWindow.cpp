/*
 * Builds the module's window: five stacked pages with a button each, plus a separate window for
 * yield strength data. Button clicks are handed to the module; the form registers as the module's
 * view, and moduleChanged() copies the module's button states and shown tab to the widgets. Hooks
 * on the fit page logic and the view registration point back into the form and are cleared in its
 * destructor. The module subclass near the end owns the form, makes it on the first
 * showModuleForm() and only hides it on close. The factory functions create that subclass.
 */
#include "modules/residual/qt/ResidualReferenceModuleWindow.h"

#include "app/modules/ModuleUsage.h"
#include "app/startup/qt/ModuleProjectMenuQt.h"
#include "app/widgets/qt/ProgressDialogQt.h"
#include "core/params/MaterialParam.h"
#include "core/params/PublicValues.h"
#include "modules/modulus/qt/MultiDataView.h"
#include "modules/residual/qt/CalottePositionForm.h"
#include "modules/residual/qt/ReferenceFitPageForm.h"
#include "modules/residual/qt/ResidualCurvesPage.h"
#include "modules/residual/qt/ResidualResultLinesForm.h"
#include "modules/residual/qt/ResidualResultUnitForm.h"
#include "modules/residual/qt/ResidualSeriesLoadPage.h"
#include "pages/load/LoadPage.h"
#include "persistence/ValueFormatting.h"
#include "persistence/ini/OrvikIniFile.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace lamivex {

TResidualReferenceModuleForm::TResidualReferenceModuleForm(TResidualStressReferenceModule& aModule,
                                                           QWidget* aParent)
    : QWidget(aParent, Qt::Window), fModule(aModule)
{
    setWindowTitle("Residual Stress Reference");
    setObjectName("residualStressReferenceModuleForm");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 4, 8, 8);
    // The project menu every module window shares.
    auto* menuBar = new QMenuBar(this);
    root->setMenuBar(menuBar);
    auto* row = new QHBoxLayout;
    fMaterial = new QPushButton("material", this);
    fCurves = new QPushButton("curves", this);
    fLoad = new QPushButton("load", this);
    fFit = new QPushButton("fit", this);
    fResult = new QPushButton("results", this);
    fClose = new QPushButton("close residual stress reference module", this);
    // The callback presses fClose instead of repeating its work, so both ways out run the same
    // handler.
    new TModuleProjectMenuQt(menuBar, [this] { fClose->click(); });
    for (QPushButton* b : {fMaterial, fCurves, fLoad, fFit, fResult}) {
        b->setMinimumWidth(103);
        row->addWidget(b);
    }
    row->addStretch(1);
    row->addWidget(fClose);
    root->addLayout(row);

    // Pages must be added in the order of TResidualTab's values (material, curves, load, fit,
    // results), because moduleChanged() uses the tab's number as the index in this stack.
    fPages = new QStackedWidget(this);
    root->addWidget(fPages, 1);
    auto* material = new QWidget(fPages);
    auto* ml = new QVBoxLayout(material);
    fLayers = new QTableWidget(0, 4, material);
    fLayers->setHorizontalHeaderLabels({"part", "thickness", "Young's modulus", "Poisson's ratio"});
    fLayers->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    fLayers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ml->addWidget(new QLabel("material structure of the project", material));
    ml->addWidget(fLayers, 1);
    fGoOn = new QPushButton("go on", material);
    auto* goRow = new QHBoxLayout;
    goRow->addStretch(1);
    goRow->addWidget(fGoOn);
    ml->addLayout(goRow);
    fPages->addWidget(material);
    fCurvesPage = new TResidualCurvesPage(fModule.curvesPage(), &fModule.calotteOptions(), fPages);
    fPages->addWidget(fCurvesPage);
    fLoadPage = new TLoadPageResidualStressReference(fModule, fPages);
    fLoadPage->createPage();
    fLoadPage->setCalcCancelHandler(fModule.cancelHandler());
    fStatus = std::make_unique<TcalcPercentAndTimeForm>();
    fStatus->setDialogCaption("Residual Stress Reference");
    fLoadPage->setStatusDialog(fStatus.get());
    fPages->addWidget(fLoadPage);
    // the fit page as the module set it up
    TResidualStressReferenceFitPageLogic& fit = fModule.fitPage();
    fFitPage = new TResidualStressReferenceFitPage(fit, fPages);
    fFitPage->setProjectFile([this] { return fModule.currentProjectFile(); });
    fPages->addWidget(fFitPage);
    fFitPage->applyState();
    fit.onFieldsChanged = [this] { fFitPage->fieldsChanged(); };
    fResultsPage = new TResidualStressReferenceResultUnitForm(fModule.resultUnit(), fPages);
    fResultsPage->setProjectFile([this] { return fModule.currentProjectFile(); });
    fPages->addWidget(fResultsPage);
    // the view's graphs and check list scroll within a screen
    fYieldWindow = new QScrollArea(this);
    // The flag makes the scroll area a window of its own, while the form remains its parent and
    // deletes it.
    fYieldWindow->setWindowFlag(Qt::Window);
    fYieldWindow->setWindowTitle("yield strength data");
    fYieldWindow->setWidgetResizable(true);
    fYieldWindow->setFrameShape(QFrame::NoFrame);
    fYieldView = new TMultiDataView;
    fYieldView->setWindowTitle("yield strength data");
    fYieldView->setObjectName("ResidualYieldStrengthData");
    // The scroll area takes ownership of the view here, which is why the view could be made
    // without a parent.
    fYieldWindow->setWidget(fYieldView);
    fYieldWindow->resize(900, 560);
    if (fModule.withCalotteMode()) {
        fResultsPage->addNonTabbedPage("calotte", [this](QObject*) { showCalotteView(); });
        fResultsPage->addNonTabbedPage("yield strength", [this](QObject*) { showYieldView(); });
    }

    connect(fMaterial, &QPushButton::clicked, this, [this] { fModule.clickMaterialButton(this); });
    connect(fCurves, &QPushButton::clicked, this, [this] { fModule.clickCurvesButton(); });
    connect(fLoad, &QPushButton::clicked, this, [this] { fModule.clickLoadButton(); });
    connect(fFit, &QPushButton::clicked, this, [this] { fModule.clickFitButton(); });
    connect(fResult, &QPushButton::clicked, this, [this] { fModule.clickResultPageButton(); });
    connect(fGoOn, &QPushButton::clicked, this,
            [this] { fModule.getFlowHandler()->selectPageAfterMaterialPage(this); });
    connect(fClose, &QPushButton::clicked, this, [this] {
        hide();
        returnToStandardModule();
    });
    // Registered only after the pages exist, because the view methods the module may then call use
    // them without null checks.
    fModule.setView(this);
    // the inputs were read before the window was made
    std::error_code fileError;
    // An empty name means there is nothing to read. The overload with an error code returns false
    // for a path that cannot be queried, where the other one would throw out of the constructor.
    if (const std::string file = fModule.inputsFile();
        !file.empty() && std::filesystem::is_regular_file(file, fileError))
        try {
            // An exception from reading ends at the catch below, so the window still opens and
            // moduleChanged() still runs.
            loadPageInputs(*createIniFile(file));
        } catch (const std::exception&) {
            // the module reported the project when it read it
        }
    moduleChanged();
}

// Reads the select box choices before the input values. showValues() comes last, so it displays
// what both reads left in the page.
void TResidualReferenceModuleForm::loadPageInputs(IOrvikIniFile& aIni)
{
    TLoadPage& page = *fLoadPage->page();
    page.loadSelectBoxIndexes(aIni);
    page.loadInputs(aIni);
    fLoadPage->showValues();
}

TResidualReferenceModuleForm::~TResidualReferenceModuleForm()
{
    // The module and its fit page logic both hold a way back into this form. Clearing them here
    // keeps either from calling a destroyed window.
    fModule.setView(nullptr);
    fModule.fitPage().onFieldsChanged = nullptr;
}

TResidualStressReferenceResultLinesForm* TResidualReferenceModuleForm::resultsPage() const
{
    return fResultsPage->resultList();
}

QWidget* TResidualReferenceModuleForm::shownPage() const
{
    return fPages->currentWidget();
}

// Brings buttons and the visible page in line with the module's state. It can be called
// repeatedly, since it sets values outright and keeps nothing from the call before.
void TResidualReferenceModuleForm::moduleChanged()
{
    const TResidualButtons& b = fModule.buttons();
    fMaterial->setEnabled(b.materialEnabled);
    fCurves->setEnabled(b.curvesEnabled);
    fLoad->setEnabled(b.loadEnabled);
    fFit->setEnabled(b.fitEnabled);
    fResult->setEnabled(b.resultsEnabled);
    fResult->setVisible(b.resultsVisible);
    const std::pair<QPushButton*, TResidualTab> buttons[] = {{fMaterial, TResidualTab::material},
                                                             {fCurves, TResidualTab::curves},
                                                             {fLoad, TResidualTab::load},
                                                             {fFit, TResidualTab::fit},
                                                             {fResult, TResidualTab::results}};
    // Sets the weight on each button in both directions, so the formerly highlighted one loses its
    // bold type. The mark follows b.highlighted, which is separate from the shown tab.
    for (auto [button, tab] : buttons) {
        QFont f = button->font();
        f.setBold(b.highlighted == tab);
        button->setFont(f);
    }
    // The load page takes the number of used curves when it is about to be shown, but not while a
    // calculation runs, so the count does not change under it.
    if (fModule.shownTab() == TResidualTab::load && !fLoadPage->isRunning())
        fLoadPage->setCurveCount(fModule.curvesPage().getUsedCurveCount());
    // Refreshed before the stack switches, so the page does not appear with old content first.
    if (fModule.shownTab() == TResidualTab::results)
        fResultsPage->refresh();
    fPages->setCurrentIndex(static_cast<int>(fModule.shownTab()));
}

void TResidualReferenceModuleForm::fitSettingsChanged()
{
    fFitPage->settingsChanged();
}

namespace {

// Copies the values into a new container, each multiplied by aFactor; an empty list gives a
// container to which nothing was added. With the factor 1000 used for the stresses, 0.005 TPa is
// stored as 5 GPa.
curvedata::IDataContainerPtr yieldContainer(const curvedata::TDataUnit& aUnit,
                                            const std::vector<double>& aValues, double aFactor = 1)
{
    auto data = createDataContainer(aUnit);
    for (double v : aValues)
        data->addValue(v * aFactor);
    return data;
}

} // namespace

void TResidualReferenceModuleForm::yieldDataChanged()
{
    // positions in µm, the largest von Mises stresses (TPa) in GPa
    fYieldView->setData(yieldContainer(curvedata::TDataUnit("µm", "z", "position"), fModule.yieldPositions()),
                        yieldContainer(curvedata::TDataUnit("GPa", "yield strength", "yield strength"),
                                       fModule.yieldValues(), 1000),
                        fModule.yieldNames());
    // Errors are passed after the data they belong to. When the list of x errors is empty the view
    // receives the data alone.
    if (!fModule.yieldXError().empty())
        fYieldView->updateErrorData(
            yieldContainer(curvedata::createDimensionlessDataUnit(), fModule.yieldXError()),
            yieldContainer(curvedata::createDimensionlessDataUnit(), fModule.yieldYError()));
}

IExportImagePtr TResidualReferenceModuleForm::componentViewExportImage(int aComponent, int aWidth)
{
    return fResultsPage->getComponentViewExportImage(aComponent, aWidth);
}

IExportImagePtr TResidualReferenceModuleForm::curvesPageExportImage(TCurvesPagePicture aPicture, int aWidth)
{
    // There is no default case, so a compiler can warn when a picture kind is added without a
    // branch. A value outside the enumerators reaches the null at the end. The page's getters can
    // return null as well, for example without loaded curves.
    switch (aPicture) {
    case TCurvesPagePicture::caloTop:
        return fCurvesPage->getCaloTopViewExportImage(aWidth);
    case TCurvesPagePicture::caloSide:
        return fCurvesPage->getCaloSideViewExportImage(aWidth);
    case TCurvesPagePicture::curve:
        return fCurvesPage->getCurveViewExportImage(aWidth);
    case TCurvesPagePicture::hardness:
        return fCurvesPage->getHardnessViewExportImage(aWidth);
    case TCurvesPagePicture::reducedEmod:
        return fCurvesPage->getReducedEmodViewExportImage(aWidth);
    }
    return nullptr;
}

IExportImagePtr TResidualReferenceModuleForm::yieldViewExportImage(int aWidth)
{
    // Draws the view as it was last filled. Unlike showYieldView(), this does not call
    // yieldDataChanged() first, so the data has to be passed on beforehand.
    return fYieldView->getExportImage(aWidth);
}

void TResidualReferenceModuleForm::showCalotteView()
{
    // This form is separate from the one on the curves page, so setting view mode here does not
    // change that form's input mode. Both work on the same calotte logic, however, so the data and
    // geometry set below are shared.
    if (!fCalotteView)
        fCalotteView = std::make_unique<TCalottePositionForm>(fModule.calotteOptions(), this);
    fModule.calotteOptions().setLoadedDataAndStructure(fModule.curvesPage(),
                                                       fModule.curvesPage().getLayerBottoms());
    fModule.calotteOptions().geometryUpdate(kCalotteEditBall);
    fCalotteView->setViewMode();
    // looking only: OK changes nothing
    fCalotteView->showPage([] {});
}

void TResidualReferenceModuleForm::showYieldView()
{
    // Fills the view on each opening, so it shows the module's present values.
    yieldDataChanged();
    fYieldWindow->show();
    fYieldWindow->raise();
}

void TResidualReferenceModuleForm::redrawFitFields()
{
    fFitPage->fieldsChanged();
}

void TResidualReferenceModuleForm::curvesChanged()
{
    fCurvesPage->refresh();
    fResultsPage->refresh();
}

void TResidualReferenceModuleForm::refreshMaterial()
{
    // Emptied before the null check, so without a material the table shows no rows rather than
    // those of an earlier project.
    fLayers->setRowCount(0);
    const TMaterialParam* m = getPublicMaterialParam();
    if (!m)
        return;
    // Layers count from 1 and the substrate follows as number n + 1. With two used layers the loop
    // gives rows for 1 and 2 and then the substrate as 3.
    const int n = m->getUsedLayers();
    for (int i = 1; i <= n + 1; ++i) {
        const int row = fLayers->rowCount();
        fLayers->insertRow(row);
        const bool substrate = i == n + 1;
        // A layer's thickness is its end minus its start, so one reaching from 2 to 5 is 3 thick.
        // The substrate has no thickness to show and gets a dash.
        const std::string thickness =
            substrate ? std::string("-")
                      : formatLengthValue(m->getLayerEndValue(i) - m->getLayerStartValue(i));
        // to_string() writes six decimals and substr() cuts the text to five characters without
        // rounding: 0.25 becomes 0.250, and 0.2999 becomes 0.299.
        const std::string cells[] = {substrate ? "substrate" : fModule.layerCaption(i), thickness,
                                     formatGigaPascalValue(m->getPureEmodValueInGigaPascal(i, 0)),
                                     std::to_string(m->getNyValue(i)).substr(0, 5)};
        for (int c = 0; c < 4; ++c)
            fLayers->setItem(row, c, new QTableWidgetItem(QString::fromStdString(cells[c])));
    }
}

// Raises the form towards the height its content wants, within the free screen height, and never
// shrinks it. A form 651 high with a smaller size hint wants 740. With 1040 free and no known
// frame it gets 740; with 700 free it gets 700 - 28 = 672; with 600 free the limit of 572 is below
// 651 and nothing changes.
void fitResidualModuleFormToScreen(QWidget& aForm, const QRect& aFree)
{
    // Before a window has been shown its frame is usually unknown and this gives 0. That is why at
    // least 28 pixels are held back for it below.
    const int frame = std::max(0, aForm.frameGeometry().height() - aForm.geometry().height());
    // The heat map and surface with their colour bar show whole from 740.
    constexpr int kResultViewsHeight = 740;
    const int wanted = std::max({aForm.height(), aForm.sizeHint().height(), kResultViewsHeight});
    const int height = std::min(wanted, aFree.height() - std::max(frame, 28));
    if (height > aForm.height())
        aForm.resize(aForm.width(), height);
}

namespace {

void fitToScreen(QWidget& aForm)
{
    // Falls back to the primary screen when the form has none; with no screen at all the size
    // stays as it is.
    const QScreen* shown = aForm.screen() ? aForm.screen() : QGuiApplication::primaryScreen();
    if (shown)
        fitResidualModuleFormToScreen(aForm, shown->availableGeometry());
}

class TResidualReferenceModuleWithForm : public TResidualStressReferenceModule {
public:
    using TResidualStressReferenceModule::TResidualStressReferenceModule;
    // The size is chosen only when the form is made, so a later call keeps what the user set.
    // Material and curves are refreshed on each call, because they may have changed while the form
    // was hidden.
    void showModuleForm() override
    {
        if (!fForm) {
            fForm = std::make_unique<TResidualReferenceModuleForm>(*this);
            fForm->resize(1040, 651);
            fitToScreen(*fForm);
        }
        fForm->refreshMaterial();
        fForm->curvesChanged();
        fForm->show();
        fForm->raise();
    }
    // Hides the form without destroying it, so its pages keep their state and it stays registered
    // as the module's view.
    void closeModule() override
    {
        if (fForm)
            fForm->hide();
    }
    TResidualReferenceModuleForm* form() const { return fForm.get(); }

private:
    // Destroyed before the base class part of the module, so the form's destructor can still reach
    // the module to unregister itself.
    std::unique_ptr<TResidualReferenceModuleForm> fForm;
};

} // namespace

IQVModulePtr createResidualStressReferenceModuleWithForm(const TInitModule& aInit)
{
    return createResidualReferenceModuleInEnvironment(aInit, TResidualModuleEnvironment{});
}

std::shared_ptr<TResidualStressReferenceModule>
createResidualReferenceModuleInEnvironment(const TInitModule& aInit, TResidualModuleEnvironment aEnv)
{
    auto module = std::make_shared<TResidualReferenceModuleWithForm>(std::move(aEnv));
    // Called on the finished object, after construction, so virtual calls made from it reach the
    // overrides of the subclass.
    module->createModule(aInit);
    return module;
}

TResidualReferenceModuleForm* residualReferenceModuleForm(TResidualStressReferenceModule& aModule)
{
    // Null has two meanings here: the module is not of the subclass above, or its form has not
    // been made yet because showModuleForm() was not called.
    auto* withForm = dynamic_cast<TResidualReferenceModuleWithForm*>(&aModule);
    return withForm ? withForm->form() : nullptr;
}

} // namespace lamivex
