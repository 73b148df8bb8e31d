#pragma once
// The residual stress reference module as the program creates it: the
// module with its form (page buttons over the material and curves pages),
// a window of its own that opens with the module.

#include "app/modules/ModuleRegistration.h"
#include "modules/residual/ResidualReferenceModule.h"

#include <QWidget>

#include <memory>

class QPushButton;
class QRect;
class QScrollArea;
class QStackedWidget;
class QTableWidget;

namespace lamivex {

class TCalottePositionForm;
class TMultiDataView;
class TResidualCurvesPage;
class TLoadPageResidualStressReference;
class TResidualStressReferenceFitPage;
class TResidualStressReferenceResultLinesForm;
class TResidualStressReferenceResultUnitForm;
class TcalcPercentAndTimeForm;

class TResidualReferenceModuleForm : public QWidget, public IResidualModuleView {
    Q_OBJECT
public:
    explicit TResidualReferenceModuleForm(TResidualStressReferenceModule& aModule,
                                          QWidget* aParent = nullptr);
    ~TResidualReferenceModuleForm() override;

    void moduleChanged() override;
    void curvesChanged() override;
    void redrawFitFields() override;
    void fitSettingsChanged() override;
    void yieldDataChanged() override;
    void loadPageInputs(IOrvikIniFile& aIni) override;
    IExportImagePtr componentViewExportImage(int aComponent, int aWidth) override;
    IExportImagePtr yieldViewExportImage(int aWidth) override;
    IExportImagePtr curvesPageExportImage(TCurvesPagePicture aPicture, int aWidth) override;
    // The result unit's "calotte" and "yield strength": the calotte
    // positions in view mode and the yield strength data, each in a window
    // of its own.
    void showCalotteView();
    void showYieldView();
    TCalottePositionForm* calotteView() const { return fCalotteView.get(); }
    TMultiDataView* yieldView() const { return fYieldView; }
    // The window the yield strength data scroll in.
    QScrollArea* yieldWindow() const { return fYieldWindow; }
    // The layers of the program's material on the material page.
    void refreshMaterial();

    QPushButton* materialButton() const { return fMaterial; }
    QPushButton* curvesButton() const { return fCurves; }
    QPushButton* loadButton() const { return fLoad; }
    QPushButton* fitButton() const { return fFit; }
    QPushButton* resultButton() const { return fResult; }
    TResidualCurvesPage* curvesPage() const { return fCurvesPage; }
    TLoadPageResidualStressReference* loadPage() const { return fLoadPage; }
    TResidualStressReferenceFitPage* fitPage() const { return fFitPage; }
    // The results page (the result unit) and its result list.
    TResidualStressReferenceResultUnitForm* resultUnitPage() const { return fResultsPage; }
    TResidualStressReferenceResultLinesForm* resultsPage() const;
    // The progress dialog of the series evaluation, with its cancel button.
    TcalcPercentAndTimeForm* statusDialog() const { return fStatus.get(); }
    QTableWidget* layerTable() const { return fLayers; }
    QWidget* shownPage() const;
    TResidualStressReferenceModule& module() const { return fModule; }

private:
    TResidualStressReferenceModule& fModule;
    QPushButton *fMaterial = nullptr, *fCurves = nullptr, *fLoad = nullptr, *fFit = nullptr,
                *fResult = nullptr, *fClose = nullptr, *fGoOn = nullptr;
    QStackedWidget* fPages = nullptr;
    QTableWidget* fLayers = nullptr;
    TResidualCurvesPage* fCurvesPage = nullptr;
    TLoadPageResidualStressReference* fLoadPage = nullptr;
    TResidualStressReferenceFitPage* fFitPage = nullptr;
    TResidualStressReferenceResultUnitForm* fResultsPage = nullptr;
    std::unique_ptr<TcalcPercentAndTimeForm> fStatus;
    std::unique_ptr<TCalottePositionForm> fCalotteView;
    TMultiDataView* fYieldView = nullptr;
    QScrollArea* fYieldWindow = nullptr;
};

// The factory of the module's registration.
IQVModulePtr createResidualStressReferenceModuleWithForm(const TInitModule& aInit);
// Taller than its opening size where the result views want it (with their
// colour bars), as far as a screen of free area aFree allows.
void fitResidualModuleFormToScreen(QWidget& aForm, const QRect& aFree);
// The same module in another environment (tests); its form once opened.
std::shared_ptr<TResidualStressReferenceModule>
createResidualReferenceModuleInEnvironment(const TInitModule& aInit, TResidualModuleEnvironment aEnv);
TResidualReferenceModuleForm* residualReferenceModuleForm(TResidualStressReferenceModule& aModule);

} // namespace lamivex
