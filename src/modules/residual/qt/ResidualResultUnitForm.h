#pragma once
// The results page of the residual stress reference module: one
// multi-page form with the result list, the value table, heat map and
// surface of the result field, the Gauss graph, one point view per stress
// component and the depth profile with its average.

#include "modules/modulus/ExportImage.h"
#include "modules/modulus/qt/MultiPageForm.h"
#include "modules/residual/ResidualResultUnit.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class GraphComplete;
class TMultiDataView;
class TResidualStressReferenceResultLinesForm;
class TResultGraphFormular;
class TSurfaceViewForm;
class TValueBrowserForm;

class TResidualStressReferenceResultUnitForm : public QWidget {
    Q_OBJECT
public:
    explicit TResidualStressReferenceResultUnitForm(TResidualStressReferenceResultUnit& aUnit,
                                                    QWidget* aParent = nullptr);
    ~TResidualStressReferenceResultUnitForm() override;

    // The pages and buttons as the unit holds them.
    void refresh();
    // The open project, whose name heads the heat map.
    void setProjectFile(std::function<std::string()> aProjectFile) { fProjectFile = std::move(aProjectFile); }
    // A page button without a page that runs aShowProc.
    QPushButton* addNonTabbedPage(const QString& aName, TMultiPageForm::TShowProc aShowProc);
    // The page of aPage, as its button shows it.
    void showPage(TResultPage aPage);
    // The component view's chart for a report, aWidth wide; null when the
    // view's button is disabled.
    IExportImagePtr getComponentViewExportImage(int aComponent, int aWidth);

    TMultiPageForm* pages() const { return fPages; }
    QPushButton* pageButton(TResultPage aPage) const { return fPages->button(static_cast<int>(aPage)); }
    TResidualStressReferenceResultLinesForm* resultList() const { return fList; }
    TValueBrowserForm* valueTable() const { return fValueTable; }
    GraphComplete* heatMap() const { return fHeatMap; }
    TSurfaceViewForm* surface() const { return fSurface; }
    TResultGraphFormular* gauss() const { return fGauss; }
    TResultGraphFormular* depthProfile() const { return fDepth; }
    TMultiDataView* componentView(int aComponent) const
    {
        return fViews.at(static_cast<std::size_t>(aComponent));
    }

private:
    // Lines up the buttons; the form is at least as wide as their row.
    void alignButtons();
    void fillGraphs();
    void fillComponentViews();
    void fillFieldPages();

    TResidualStressReferenceResultUnit& fUnit;
    TMultiPageForm* fPages = nullptr;
    TResidualStressReferenceResultLinesForm* fList = nullptr;
    TValueBrowserForm* fValueTable = nullptr;
    GraphComplete* fHeatMap = nullptr;
    TSurfaceViewForm* fSurface = nullptr;
    TResultGraphFormular* fGauss = nullptr;
    TResultGraphFormular* fDepth = nullptr;
    std::array<TMultiDataView*, kReferenceStressComponents> fViews{};
    std::vector<std::unique_ptr<IMultiPagePart>> fParts;
    std::function<std::string()> fProjectFile;
    bool fRefreshing = false;
};

} // namespace lamivex
