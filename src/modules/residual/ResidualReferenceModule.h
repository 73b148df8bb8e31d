#pragma once
// The residual stress reference module (modules/residual, with
// modules/residual/qt): a series of indentations on a reference and its
// samples, the calotte geometry, the series evaluation, the reference fit,
// the results with their yield strengths and profiles. It may use the
// Young's modulus module (modules/modulus) for its curve pages and pictures,
// the input pages, the result views, the shell and everything below them.
//
// The residual stress reference module without its form: the page buttons
// and the page shown, the guide texts, the opening through the module
// opener, the curves page with its calotte options, and reading the open
// project's curves when the module opens.

#include "app/modules/WindowModule.h"
#include "app/project/ProjectLoading.h"
#include "core/base/Messages.h"
#include "modules/modulus/ExportImage.h"
#include "modules/residual/MaterialChanger.h"
#include "modules/residual/ReferenceFitPage.h"
#include "modules/residual/ResidualCurvesLogic.h"
#include "modules/residual/ResidualResultLines.h"
#include "modules/residual/ResidualResultUnit.h"
#include "modules/residual/SeriesCancelHandler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IReportBugFormular;

inline constexpr int kResidualReferenceModuleIdentifier = kResidualStressReferenceModuleId;
inline constexpr int kMsgLoadingResidualReferenceInputs = 188;
inline constexpr const char* kResidualReferenceSection = "residreference";
inline constexpr const char* kResidualReferenceCurveSection = "residrefcurves";
inline constexpr const char* kResidualCalotteSection = "ref calotte options";

enum class TResidualTab { material, curves, load, fit, results };

struct TResidualButtons {
    bool materialEnabled = true;
    bool curvesEnabled = false;
    bool loadEnabled = false;
    bool fitEnabled = false;
    bool resultsEnabled = false;
    bool resultsVisible = true;
    TResidualTab highlighted = TResidualTab::material;
};

using TResidualGuide = TModuleGuide;
inline constexpr TResidualGuide kResidualMaterialGuide{
    23, "Look at material structure and proceed by clicking \"curves\"."};
inline constexpr TResidualGuide kResidualCurvesGuide{
    28, "Look at calotte settings by clicking \"calotte options\" and at the measurement data by clicking "
        "\"curve "
        "details\". Proceed by clicking \"load\"."};
inline constexpr TResidualGuide kResidualLoadGuide{
    24, "Look at the measurement data and proceed by clicking \"fit\"."};
inline constexpr TResidualGuide kResidualFitGuide{
    29, "Look at the calculated stress fields and proceed by clicking \"results\"."};
inline constexpr TResidualGuide kResidualResultGuide{
    30, "Look at the calculated residual stresses and proceed by clicking \"biaxial\"."};

inline constexpr const char* kResidualBugReportModule = "residual stress reference";
// The module's parts as the bug report lists them.
const std::vector<std::string>& residualBugReportComponents();

// Runs its steps in order and stops at the first that reports an error,
// then runs the reset step. Nothing adds a step in this edition.
class TWorkFlowHandler {
public:
    using TProc = std::function<void()>;
    explicit TWorkFlowHandler(TProc aResetAfterErrorProc) : fResetProc(std::move(aResetAfterErrorProc)) {}
    void addProc(TProc aProc) { fProcList.push_back(std::move(aProc)); }
    int procCount() const { return static_cast<int>(fProcList.size()); }
    void startWorkFlow();

private:
    std::vector<TProc> fProcList;
    TProc fResetProc;
};

enum class TCurvesPagePicture { caloTop, caloSide, curve, hardness, reducedEmod };

class IResidualModuleView {
public:
    virtual ~IResidualModuleView() = default;
    virtual void moduleChanged() = 0;
    // The curves page got new lines.
    virtual void curvesChanged() {}
    // The fit page shows its fields again.
    virtual void redrawFitFields() {}
    // The fit option or its factors were read.
    virtual void fitSettingsChanged() {}
    // The yield strength data or its error bars changed.
    virtual void yieldDataChanged() {}
    // The project's indenter and load into the load page.
    virtual void loadPageInputs(IOrvikIniFile& /*aIni*/) {}
    // Report pictures, aWidth wide: component view aComponent (0 biaxial,
    // 1..6 xx, yy, zz, xy, xz, yz) of the results, and the yield view.
    virtual IExportImagePtr componentViewExportImage(int /*aComponent*/, int /*aWidth*/) { return nullptr; }
    virtual IExportImagePtr yieldViewExportImage(int /*aWidth*/) { return nullptr; }
    // The curves page's pictures: the calotte's top and side view, the
    // load-depth graph, hardness and reduced modulus.
    virtual IExportImagePtr curvesPageExportImage(TCurvesPagePicture /*aPicture*/, int /*aWidth*/)
    {
        return nullptr;
    }
};

class TResidualStressReferenceModule;

class TResidualStressReferenceFlowHandler : public TModuleFlowHandler<TResidualStressReferenceModule> {
public:
    using TModuleFlowHandler::TModuleFlowHandler;
    void selectPageAfterLoadPage(TSender aSender) override;
    void selectPageAfterMaterialPage(TSender aSender) override;
};

struct TResidualModuleEnvironment : TWindowModuleEnvironment {
    // Bottom depths (µm) of the used layers; the program's material when not given.
    std::function<std::vector<double>()> layerBottoms;
    // The bug report the module names its parts to; the program's when not given.
    std::function<IReportBugFormular*()> bugReport;
    // A copy of the program's material, for the layers below each indent.
    std::function<std::unique_ptr<TMaterialParam>()> materialCopy;
    // The name of material line i (0 the substrate) as the material page
    // shows it; the program's material page when not given.
    std::function<std::string(int)> layerName;
};

class TResidualStressReferenceModule
    : public TWindowModule<TResidualModuleEnvironment, IResidualModuleView, TResidualTab, TResidualButtons>,
      public IModuleProjectLoad {
public:
    explicit TResidualStressReferenceModule(TResidualModuleEnvironment aEnv = {},
                                            IQVStandardModule* aStandard = nullptr);

    void createModule(const TInitModule& aInit);

    // The caption of layer i (from 1) in the module's material table: the
    // layer's name, "layer i" when it has none.
    std::string layerCaption(int aLayer) const;
    TCurvesPageResidualStressReferenceLogic& curvesPage() { return *fCurves; }
    TCalottePositionLogic& calotteOptions() { return *fCalotte; }

    void clickMaterialButton(TSender aSender);
    void clickCurvesButton();
    void showCurvesPage();
    void enableCurvesPage();
    void resetAfterNewCurveWasLoaded();

    // The load and fit pages: the page buttons with their guide texts.
    void clickLoadButton();
    void clickFitButton();
    void showFitPage();
    TResidualStressReferenceFitPageLogic& fitPage() { return *fFit; }
    // The fields of the series: a copy of the program's current field (or
    // of aField when given) for the reference or for sample aIdx (used
    // curves counted from 1). Between beginSeriesEvaluation and
    // endSeriesEvaluation a curve that held a field keeps it: nothing is
    // calculated in this edition, so the stored evaluation stays.
    void clearFitPage();
    void beginSeriesEvaluation();
    void endSeriesEvaluation() { fKeptSeriesFields.clear(); }
    void addReferenceField2ResultPage(const std::string& aCurveName, const IQVField* aField = nullptr,
                                      std::shared_ptr<const TMaterialParam> aMaterial = nullptr);
    void addTestSampleField2ResultPage(int aIdx, const std::string& aCurveName,
                                       const IQVField* aField = nullptr,
                                       std::shared_ptr<const TMaterialParam> aMaterial = nullptr);
    // Yield strengths and statistics of the fit page's fields.
    void updateFitResults();
    // The cancel handler the load page's series evaluation polls.
    const std::shared_ptr<TSeriesCancelHandler>& cancelHandler() const { return fCancelHandler; }

    // "results": the result unit's pages.
    void clickResultButton() { showTab(TResidualTab::results); }
    // The result unit: the fit results of the measurements and their views.
    TResidualStressReferenceResultUnit& resultUnit() { return *fResultUnit; }
    TResidualStressReferenceResultLines& results() { return fResultUnit->resultLines(); }

    // The module's project keys: the curves page, its calotte options, the
    // reference fit option, the results, the flags and, after a fit, the
    // per-curve field files.
    void loadInputs(IOrvikIniFile& aIni) override;
    void saveInputs(IOrvikIniFile& aIni);
    // On opening: the open project's curves. A file that cannot be read is
    // reported as 188 and changes nothing.
    void readOpenProject();

    // IQVModule
    std::string getClassName() const override { return "TResidualStressReferenceModuleForm"; }
    IFlowHandlerPtr getFlowHandler() override { return fFlowHandler; }
    void setResultPageButtonEnabled(bool aEnable) override;
    void clickMaterialPageButtonWithSender(TSender aSender) override { clickMaterialButton(aSender); }
    // "start stress determination" goes here; the load page of this edition
    // is the module's null page.
    void clickLoadPageButtonWithSender(TSender aSender) override;

    // IModuleProjectLoad: the standard project load hands every project over.
    bool useStandardLoading() override { return true; }
    bool useStandardSaving() const { return true; }
    int getLoadInputsErrorNumber() override { return kMsgLoadingResidualReferenceInputs; }
    // Before a project is read: no curves, fields or results.
    void resetBeforeLoad() override;

    // The forwards of the page buttons.
    void setCurvesPageButtonEnabled(bool aEnable);
    void enableTestSamplePage();
    void enableResultPage();
    void clickCurvesPageButton() { clickCurvesButton(); }
    void showTestSamplePage() { clickLoadPageButtonWithSender(nullptr); }
    void clickLoadPageReferenceSampleButton() { clickLoadPageButtonWithSender(nullptr); }
    // The "results" button: the results with their guide text.
    void clickResultPageButton();
    // The stress evaluation finished: the results are offered and shown.
    void stressCalcFinished();
    // Kept for the calculation road, which this module does not take.
    void clickCalcPageButton() override {}
    void clickCalcPageButtonWithSender(TSender) override {}
    void clickEFitPageButtonWithSender(TSender) override {}
    void initBeforeCalculation(int /*aCurveCount*/) {}
    void addFitResult(const TResidualStressReferenceFitResult& aResult)
    {
        fResultUnit->addFitResult(aResult);
    }

    // The yield strength data, one entry per fit page field in used-curve
    // order: the curve's position (µm), the largest von Mises stress of its
    // field (TPa) and "<curve name> <stress>".
    const std::vector<double>& yieldPositions() const { return fYieldPos; }
    const std::vector<double>& yieldValues() const { return fYieldValues; }
    const std::vector<std::string>& yieldNames() const { return fYieldNames; }
    // The curve error page's relative errors the yield view shows, taken
    // while there are yield values.
    const std::vector<double>& yieldXError() const { return fYieldXError; }
    const std::vector<double>& yieldYError() const { return fYieldYError; }
    // The curves page's error data changed: the result unit's and, with
    // yield values, the yield view's error bars.
    void updateErrorData();

    // Whether the result unit offers that component view.
    bool exportBiaxialStress() const { return fResultUnit->exportBiaxialStress(); }
    bool exportNormalStressXX() const { return fResultUnit->exportNormalStressXX(); }
    bool exportNormalStressYY() const { return fResultUnit->exportNormalStressYY(); }
    bool exportNormalStressZZ() const { return fResultUnit->exportNormalStressZZ(); }
    bool exportShearStressXY() const { return fResultUnit->exportShearStressXY(); }
    bool exportShearStressXZ() const { return fResultUnit->exportShearStressXZ(); }
    bool exportShearStressYZ() const { return fResultUnit->exportShearStressYZ(); }
    // The component views' pictures; null without a form or while the
    // view is not offered.
    IExportImagePtr getBiaxialStressViewExportImage(int aWidth) { return componentImage(0, aWidth); }
    IExportImagePtr getNormalStressXXViewExportImage(int aWidth) { return componentImage(1, aWidth); }
    IExportImagePtr getNormalStressYYViewExportImage(int aWidth) { return componentImage(2, aWidth); }
    IExportImagePtr getNormalStressZZViewExportImage(int aWidth) { return componentImage(3, aWidth); }
    IExportImagePtr getShearStressXYViewExportImage(int aWidth) { return componentImage(4, aWidth); }
    IExportImagePtr getShearStressXZViewExportImage(int aWidth) { return componentImage(5, aWidth); }
    IExportImagePtr getShearStressYZViewExportImage(int aWidth) { return componentImage(6, aWidth); }
    IExportImagePtr getCaloTopViewExportImage(int aWidth)
    {
        return curvesPageImage(TCurvesPagePicture::caloTop, aWidth);
    }
    IExportImagePtr getCaloSideViewExportImage(int aWidth)
    {
        return curvesPageImage(TCurvesPagePicture::caloSide, aWidth);
    }
    IExportImagePtr getCurveViewExportImage(int aWidth)
    {
        return curvesPageImage(TCurvesPagePicture::curve, aWidth);
    }
    IExportImagePtr getHardnessViewExportImage(int aWidth)
    {
        return curvesPageImage(TCurvesPagePicture::hardness, aWidth);
    }
    IExportImagePtr getReducedEmodViewExportImage(int aWidth)
    {
        return curvesPageImage(TCurvesPagePicture::reducedEmod, aWidth);
    }
    IExportImagePtr getYieldViewExportImage(int aWidth)
    {
        return fView ? fView->yieldViewExportImage(aWidth) : nullptr;
    }
    // The steps "start" on the curves page runs.
    TWorkFlowHandler& workFlow() { return *fWorkFlow; }
    bool withCalotteMode() const { return fWithCalotte; }
    // The open project's file.
    std::string currentProjectFile() const { return fEnv.currentProjectFile(); }
    // The file the module's inputs were last read from; empty before.
    const std::string& inputsFile() const { return fInputsFile; }
    // The curves page's measurements.
    std::shared_ptr<TMeasurementDataIndentationComplete> getMeasurementData() const
    {
        return fCurves->getMeasurementData();
    }
    void setMeasurementData(const IMeasurementDataIndentationComplete& aData)
    {
        fCurves->setMeasurementData(aData);
    }

private:
    IExportImagePtr curvesPageImage(TCurvesPagePicture aPicture, int aWidth)
    {
        return fView ? fView->curvesPageExportImage(aPicture, aWidth) : nullptr;
    }
    IExportImagePtr componentImage(int aComponent, int aWidth)
    {
        return fView ? fView->componentViewExportImage(aComponent, aWidth) : nullptr;
    }
    void takeYieldErrorData();
    void openingPresented(TSender aSender) override;
    void loadCurveFields(const std::string& aProjectFile);

    std::shared_ptr<TResidualStressReferenceFlowHandler> fFlowHandler;
    std::shared_ptr<TCalottePositionLogic> fCalotte =
        std::make_shared<TCalottePositionLogic>(kResidualCalotteSection);
    std::unique_ptr<TCurvesPageResidualStressReferenceLogic> fCurves =
        std::make_unique<TCurvesPageResidualStressReferenceLogic>();
    std::unique_ptr<TResidualStressReferenceFitPageLogic> fFit =
        std::make_unique<TResidualStressReferenceFitPageLogic>();
    // The fit page's fields while a series evaluation runs.
    std::vector<TFitPageField> fKeptSeriesFields;
    bool keptSeriesField(const std::string& aCurveName, bool aReference, int aUsedCurve);
    std::shared_ptr<TSeriesCancelHandler> fCancelHandler = std::make_shared<TSeriesCancelHandler>();
    // The fit page reads its fit values from the result unit.
    static std::unique_ptr<TResidualStressReferenceResultUnit>
    createResultUnit(TResidualStressReferenceFitPageLogic& aFit)
    {
        auto unit = std::make_unique<TResidualStressReferenceResultUnit>(
            true, [](int aNumber, const std::string& aText) { showInputError(aNumber, aText); });
        aFit.setResultPage(unit.get());
        return unit;
    }
    std::unique_ptr<TResidualStressReferenceResultUnit> fResultUnit = createResultUnit(*fFit);
    bool fWithCalotte = true;
    std::shared_ptr<TWorkFlowHandler> fWorkFlow;
    std::vector<double> fYieldPos;
    std::vector<double> fYieldValues;
    std::vector<std::string> fYieldNames;
    std::vector<double> fYieldXError, fYieldYError;
    // The project the standard load handed over.
    std::string fLoadedFile;
    std::string fInputsFile;
};

} // namespace lamivex
