/*
 * Shows one result unit as a row of buttons over list, table, map, graph and component pages. The
 * unit holds the state: which buttons are enabled or visible, which page is shown and what the
 * data are. Its onChanged callback leads to refresh, which copies that state into the widgets and
 * then clicks the button of the shown page. A click by the user travels the other way and tells
 * the unit the new page; fRefreshing keeps the two directions from feeding each other.
 */
#include "modules/residual/qt/ResidualResultUnitForm.h"

#include "modules/modulus/qt/MultiDataView.h"
#include "modules/residual/qt/ResidualHeatMap.h"
#include "modules/residual/qt/ResidualResultLinesForm.h"
#include "modules/residual/qt/ResultGraphForm.h"
#include "views/graphs/qt/Plot3DForm.h"
#include "views/graphs/qt/SurfacePlot.h"
#include "views/results/qt/SurfaceViewForm.h"
#include "views/results/qt/ValueBrowserForm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lamivex {

namespace {

// Indexed by the component number k that also selects the view, the series and the page, so the
// order must match the unit's numbering.
constexpr const char* kComponentNames[kReferenceStressComponents] = {
    "biaxial stress",  "normal stress x", "normal stress y", "normal stress z",
    "shear stress xy", "shear stress xz", "shear stress yz"};

// Copies the values in order, so positions and stresses put into separate containers still pair up
// by index.
curvedata::IDataContainerPtr container(const curvedata::TDataUnit& aUnit, const std::vector<double>& aValues)
{
    auto data = createDataContainer(aUnit);
    for (double v : aValues)
        data->addValue(v);
    return data;
}

const curvedata::TDataUnit kPositionUnit("µm", "z", "position");

std::vector<std::pair<double, double>> graphPoints(const std::vector<TGaussPoint>& aPoints)
{
    std::vector<std::pair<double, double>> out;
    out.reserve(aPoints.size());
    for (const TGaussPoint& p : aPoints)
        out.emplace_back(p.x, p.density);
    return out;
}

} // namespace

// The unit is held by reference and must outlive the form, whose destructor still writes to it.
TResidualStressReferenceResultUnitForm::TResidualStressReferenceResultUnitForm(
    TResidualStressReferenceResultUnit& aUnit, QWidget* aParent)
    : QWidget(aParent), fUnit(aUnit)
{
    setObjectName("ResidualStressReferenceResultUnit");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    fPages = new TMultiPageForm(this);
    fPages->setButtonOffset(6);
    root->addWidget(fPages);

    // The page widgets are created without a parent here; the later add calls hand them on, most
    // of them to a scroll area that takes ownership.
    fList = new TResidualStressReferenceResultLinesForm(fUnit.resultLines());
    fValueTable = new TValueBrowserForm;
    fHeatMap = createResidualHeatMap();
    fSurface = new TSurfaceViewForm;
    // a map of a few points: each point in its own colour
    fSurface->plotForm()->Plot->model().setColourEachPoint(true);
    fGauss = new TResultGraphFormular;
    fGauss->setObjectName("ResidualResultGauss");
    for (int k = 0; k < kReferenceStressComponents; ++k) {
        auto* view = new TMultiDataView;
        view->setObjectName(QString("ResidualResultView%1").arg(k));
        fViews[static_cast<std::size_t>(k)] = view;
    }

    // the Gauss curve over the stresses, points only
    TResultGraphLineGroup gauss{"probability density", "stress [GPa]", {TResultGraphLine{}}};
    gauss.leftFromZero = true;
    gauss.lines[0].colour = 0x0000FF;
    fGauss->addLines(std::move(gauss));
    fGauss->setDataHandler(&fUnit.dataHandler(), false);

    // addPage is given no index, while pageButton and refresh use the TResultPage value as the
    // index. The calls below must therefore follow the order of the enum without a gap, or buttons
    // and pages would no longer match.
    const auto add = [this](QWidget* aPage, TResultPage aKind, TMultiPageForm::TShowProc aShow = {}) {
        // the tall option columns scroll rather than stretch the module window
        QWidget* page = aPage;
        if (aKind != TResultPage::values) {
            auto* scroll = new QScrollArea;
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidget(aPage);
            page = scroll;
        }
        // addPage receives a reference to the part, so fParts keeps it alive. Holding pointers
        // lets the vector grow without moving parts already handed over.
        fParts.push_back(std::make_unique<TMultiPageWidgetPart>(page));
        const bool narrow =
            aKind == TResultPage::values || (aKind >= TResultPage::biaxial && aKind <= TResultPage::shearYZ);
        // The size applies to buttons added after it, hence it is set before each addPage.
        fPages->setButtonSize(narrow ? 72 : 100);
        const int index = static_cast<int>(aKind);
        fPages->addPage(
            *fParts.back(), kResultPageCaptions[static_cast<std::size_t>(index)],
            [this, aKind, show = std::move(aShow)](QObject* aSender) {
                // A click made by refresh only displays the page. Reporting it would overwrite the
                // unit's chosen page whenever refresh has to fall back to the list.
                if (!fRefreshing)
                    fUnit.showPage(aKind);
                if (show)
                    show(aSender);
            },
            true);
    };
    add(fList, TResultPage::values);
    add(fValueTable, TResultPage::valueTable);
    add(residualHeatMapWidget(fHeatMap), TResultPage::heatMap);
    add(fSurface, TResultPage::surface);
    add(fGauss, TResultPage::gauss, [this](QObject*) {
        fGauss->updateHandlerData();
        fGauss->setActiveLines(0);
    });
    for (int k = 0; k < kReferenceStressComponents; ++k)
        add(fViews[static_cast<std::size_t>(k)], componentPage(k));
    // The depth profile exists only for a unit with calotte; otherwise fDepth stays null and there
    // is one page fewer. Being added last, its absence shifts no other index.
    if (fUnit.withCalotte()) {
        fDepth = new TResultGraphFormular;
        fDepth->setObjectName("ResidualResultDepthProfile");
        TResultGraphLineGroup depth{"stress [GPa]", "z [µm]", {TResultGraphLine{}, TResultGraphLine{}}};
        depth.lines[0].colour = 0x0000FF;
        depth.lines[1].colour = 0x008000;
        depth.lines[1].pointSize = 2;
        depth.lines[1].active = false;
        fDepth->addLines(std::move(depth));
        fDepth->setDataHandler(&fUnit.dataHandler(), true);
        fDepth->showAverageOptions();
        add(fDepth, TResultPage::depthProfile, [this](QObject*) {
            fDepth->updateHandlerData();
            fDepth->setActiveLines(0);
        });
    }
    // Restores the wide size for buttons that addNonTabbedPage appends later.
    fPages->setButtonSize(100);
    // Set only once the pages exist, because refresh uses them all.
    fUnit.onChanged = [this] { refresh(); };
    refresh();
}

TResidualStressReferenceResultUnitForm::~TResidualStressReferenceResultUnitForm()
{
    // The callback captures this form and the unit lives on, so a later change would otherwise
    // call into a destroyed object.
    fUnit.onChanged = nullptr;
}

QPushButton* TResidualStressReferenceResultUnitForm::addNonTabbedPage(const QString& aName,
                                                                      TMultiPageForm::TShowProc aShowProc)
{
    QPushButton* b = fPages->addNonTabbedPage(aName, std::move(aShowProc));
    alignButtons();
    return b;
}

void TResidualStressReferenceResultUnitForm::alignButtons()
{
    // The positions must be settled before they are measured. If the visible buttons end at 300
    // and 410, the minimum width becomes 414; hidden buttons do not count.
    fPages->alignButtons();
    int right = 0;
    for (const TMultiPageButton& b : fPages->layoutModel().buttons())
        if (b.visible)
            right = std::max(right, b.right());
    fPages->setMinimumWidth(right + 4);
}

void TResidualStressReferenceResultUnitForm::showPage(TResultPage aPage)
{
    fUnit.showPage(aPage);
    refresh();
}

void TResidualStressReferenceResultUnitForm::fillFieldPages()
{
    // Without a map or results the field pages keep their former contents.
    if (!fUnit.usesMap() || fUnit.getResultCount() == 0)
        return;
    IQVField* field = &fUnit.resultField();
    fValueTable->setActualField(field);
    fValueTable->enablexyzbuttons();
    fValueTable->fillConfig();
    // An unset callback or an empty file name leaves the heat map's project file as it was.
    if (fProjectFile)
        if (const std::string file = fProjectFile(); !file.empty())
            setResidualHeatMapProjectFile(fHeatMap, file);
    showResidualHeatMapField(fHeatMap, field);
    // a surface needs two points along both axes
    if (field->getXCount() >= 2 && field->getYCount() >= 2) {
        fSurface->setField(field);
        fSurface->enableXYZButtons();
        fSurface->fillConfig();
    }
}

void TResidualStressReferenceResultUnitForm::fillComponentViews()
{
    for (int k = 0; k < kReferenceStressComponents; ++k) {
        TMultiDataView* view = fViews[static_cast<std::size_t>(k)];
        const TComponentSeries s = fUnit.componentSeries(k);
        const curvedata::TDataUnit unit("GPa", kComponentNames[k], kComponentNames[k]);
        // Replaces positions, values and point names together, so that they stay the same set of
        // points.
        view->setData(container(kPositionUnit, s.positions), container(unit, s.values), s.names);
        // The raw errors belong to the points, not to a component, so each view gets the same two
        // lists.
        if (!fUnit.rawXError().empty())
            view->updateErrorData(container(curvedata::createDimensionlessDataUnit(), fUnit.rawXError()),
                                  container(curvedata::createDimensionlessDataUnit(), fUnit.rawYError()));
    }
}

void TResidualStressReferenceResultUnitForm::fillGraphs()
{
    fGauss->logic().setLinePoints(0, 0, graphPoints(fUnit.dataHandler().gaussCurve()));
    fGauss->updateHandlerData();
    fGauss->setActiveLines(0);
    if (!fDepth)
        return;
    fDepth->logic().setLinePoints(0, 0, fUnit.depthPoints());
    fDepth->logic().setLinePoints(0, 1, fUnit.averageLine());
    fDepth->logic().group(0).lines[1].active = fUnit.averageLineActive();
    {
        // The box is only following the unit here. Without the blocker, setChecked would emit as
        // if the user had toggled the average.
        const QSignalBlocker block(fDepth->averageCheckBox());
        fDepth->averageCheckBox()->setChecked(fUnit.averageLineActive());
    }
    fDepth->setPointNames(fUnit.componentNames(0));
    fDepth->updateHandlerData();
    fDepth->setActiveLines(0);
}

void TResidualStressReferenceResultUnitForm::refresh()
{
    // Clicking or filling may bring the unit to call onChanged again; such a nested call ends here
    // instead of recursing.
    if (fRefreshing)
        return;
    fRefreshing = true;
    for (int i = 0; i < kResultPageCount; ++i) {
        // Without the depth profile there are fewer pages than enum values, so the loop stops at
        // the last real page.
        if (i >= fPages->pages()->count())
            break;
        const TResultPageButtonState& b = fUnit.pageButton(static_cast<TResultPage>(i));
        fPages->setButtonEnabled(i, b.enabled);
        fPages->setButtonVisible(i, b.visible);
    }
    alignButtons();
    fList->refresh();
    fillGraphs();
    fillComponentViews();
    fillFieldPages();
    // the unit's page; one that cannot be chosen leaves the list shown
    QPushButton* shown = pageButton(fUnit.shownPage());
    if (!shown->isEnabled())
        shown = pageButton(TResultPage::values);
    // The click runs the page's show procedure, after the data have been filled in. Qt ignores
    // click() on a disabled button, which is why the fallback is chosen first. The flag is cleared
    // only afterwards, so this click is not reported to the unit.
    shown->click();
    fRefreshing = false;
}

IExportImagePtr TResidualStressReferenceResultUnitForm::getComponentViewExportImage(int aComponent,
                                                                                    int aWidth)
{
    if (!fUnit.componentViewEnabled(aComponent))
        return nullptr;
    return componentView(aComponent)->getExportImage(aWidth);
}

} // namespace lamivex
