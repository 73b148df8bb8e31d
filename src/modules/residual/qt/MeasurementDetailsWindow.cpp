/*
 * Builds a window of six scrollable pages over one set of measurements and fills them from a
 * curves page. The constructor joins the two curve views and the two data views through fSync, and
 * gives the error page a callback that ends in updateErrorData. fillResultPages loads the curves
 * first and the hardness and modulus series last. updateErrorData later adds the error series to
 * those two views and then informs the owner through onErrorDataChanged.
 */
#include "modules/residual/qt/MeasurementDetailsWindow.h"

#include "data/curves/AverageFunction.h"
#include "data/curves/DataContainer.h"
#include "data/curves/qt/CurveQualityViewForm.h"
#include "modules/modulus/IndentationValueList.h"
#include "modules/modulus/qt/ListDetailModel.h"
#include "modules/modulus/qt/MultiCurveView.h"
#include "modules/modulus/qt/MultiDataView.h"
#include "modules/modulus/qt/MultiPageForm.h"
#include "persistence/ValueFormatting.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace lamivex {

namespace {

TMultiCurveView* compareModeView(QWidget* aParent)
{
    auto* view = new TMultiCurveView(aParent);
    view->initClass(-1, nullptr);
    view->setCompareMode();
    return view;
}

} // namespace

TMeasurementDetailsWindow::TMeasurementDetailsWindow(QWidget* aParent) : QWidget(aParent, Qt::Window)
{
    setWindowTitle("measurement details");
    setObjectName("measurementDetails");
    resize(980, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    fForm = new TMultiPageForm(this);
    fForm->setCaption("measurement details");
    layout->addWidget(fForm);

    fGraph = compareModeView(this);
    fTable = new QTableView(this);
    fModel = new TListDetailModel(fTable);
    fTable->setModel(fModel);
    fTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fQuality = compareModeView(this);
    fHardness = new TMultiDataView(this);
    fModulus = new TMultiDataView(this);
    fErrors = new TCurveQualityView(this, [this] { updateErrorData(); });
    fErrors->createPage(false);
    // each view's average follows its own choice
    for (TMultiDataView* v : {fHardness, fModulus})
        v->setSyncList(&fSync);
    // The links run both ways: the views get the list's address here, and the loop below enters
    // them as its members.
    fGraph->setMultiSelectionSynchronizer(&fSync);
    fQuality->setMultiSelectionSynchronizer(&fSync);
    for (IMultiSelectionSync* m :
         std::initializer_list<IMultiSelectionSync*>{fGraph, fQuality, fHardness, fModulus})
        fSync.addMember(m);

    fForm->addNonTabbedPage("select all", [this](QObject*) { fSync.selectAll(); });
    fForm->addNonTabbedPage("deselect all", [this](QObject*) { fSync.deselectAll(); });
    // The loop pairs this array with kMeasurementDetailPages by index, so both must keep the same
    // order and length.
    QWidget* pages[] = {fGraph, fTable, fQuality, fHardness, fModulus, fErrors};
    for (std::size_t i = 0; i < kMeasurementDetailPages.size(); ++i) {
        // the tall views scroll rather than stretch the window off the screen
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(pages[i]);
        // addPage takes the part by reference. The unique_ptr keeps its address fixed while fParts
        // grows.
        fParts.push_back(std::make_unique<TMultiPageWidgetPart>(scroll));
        fForm->addPage(
            *fParts.back(), kMeasurementDetailPages[i], [](QObject*) {}, true);
    }
    fForm->setGroupDesign(2);
}

// Defined here because deleting fParts needs the full IMultiPagePart type, which the header only
// forward-declares.
TMeasurementDetailsWindow::~TMeasurementDetailsWindow() = default;

// A null aData leaves the pages as they were. Otherwise line i of aPage supplies entry i of the
// quality, hardness and modulus views, which is the numbering setSelection uses as well.
void TMeasurementDetailsWindow::fillResultPages(std::shared_ptr<IMeasurementDataIndentationComplete> aData,
                                                TEmodProfileCurvesPageLogic& aPage)
{
    if (!aData)
        return;
    fGraph->setCurveData(aData, false, false);
    fErrors->logic().resetBeforeLoad();
    auto steps = std::make_shared<TMeasurementDataIndentationComplete>();
    const int n = aPage.getCurveCount();
    for (int i = 0; i < n; ++i) {
        auto m = std::make_shared<TMeasurementDataIndentation>(false);
        const ILoadDepthTimeCurvePtr curve = aPage.getCurve(i);
        if (curve)
            m->getResultData().setCurve(createDepthStepCurve(*curve));
        m->getResultData().setFileName(aPage.getCurveName(i));
        steps->addSingleReportData(m);
        if (curve)
            fErrors->logic().addCurve(aPage.getCurveName(i), curve);
    }
    if (fErrors->logic().getCurveCount() > 0)
        fErrors->logic().selectCurve(0);
    fQuality->setCurveData(steps, false, true);
    auto list = std::make_shared<TListDetailDataIndentationCurve>();
    list->setData(aData);
    fModel->setData(list, true);

    const TDataUnit position("µm", "z", "position");
    auto x = createDataContainer(position);
    auto hardness = createDataContainer(TDataUnit("GPa", "hardness", "hardness"));
    auto modulus = createDataContainer(TDataUnit("GPa", "reduced modulus", "reduced modulus"));
    std::vector<std::string> hardnessNames, modulusNames;
    // The loop reads z up to n - 1 without a check, so the page must give a position for each
    // line.
    const std::vector<double> z = aPage.getPositionData();
    for (int i = 0; i < n; ++i) {
        x->addValue(z[static_cast<std::size_t>(i)]);
        const double h = aPage.getHardnessValueInGigaPascal(i);
        const double e = aPage.getErValueInGigaPascal(i);
        hardness->addValue(h);
        modulus->addValue(e);
        hardnessNames.push_back(aPage.getCurveName(i) + " " + formatGigaPascalValue(h));
        modulusNames.push_back(aPage.getCurveName(i) + " " + formatGigaPascalValue(e));
    }
    fHardness->setData(x, hardness, hardnessNames);
    fModulus->setData(x, modulus, modulusNames);
}

// Both views get the same error series. The owner's hook runs last, so it finds the views already
// updated; an empty hook is skipped.
void TMeasurementDetailsWindow::updateErrorData()
{
    const TCurveQualityViewLogic& errors = fErrors->logic();
    for (TMultiDataView* v : {fHardness, fModulus})
        v->updateErrorData(errors.getXErrorData(), errors.getYErrorData());
    if (onErrorDataChanged)
        onErrorDataChanged();
}

// False marks are passed on as well as true ones, so old selections are cleared too. Lines beyond
// the end of aSelection are not touched.
void TMeasurementDetailsWindow::setSelection(const std::vector<bool>& aSelection)
{
    for (std::size_t i = 0; i < aSelection.size(); ++i)
        fSync.syncSelection(static_cast<int>(i), aSelection[i]);
}

} // namespace lamivex
