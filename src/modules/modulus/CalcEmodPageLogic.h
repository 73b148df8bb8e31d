#pragma once
// The Young's modulus fit page without widgets: the layer choice, the curve
// and fit-parameter import from the load page, the five fit sets with their
// result texts, taking a result into the material page and the public
// values, the OK step and the section "emodcalc". No fit runs in this
// edition: the sets come from a project or from another fit page. The form
// draws the page's state and forwards the user's actions.

#include "data/curves/LoadDepthTimeCurve.h"
#include "modules/modulus/EmodCalcSection.h"
#include "modules/modulus/IndenterLineLogic.h"
#include "modules/modulus/WeakInterfaces.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

// What the page reads from and writes to the load and material pages of the
// current module. Layer lines are numbered 1 .. max layers, 0 is the substrate.
class ICalcEmodPageSources {
public:
    virtual ~ICalcEmodPageSources() = default;
    // Material page.
    virtual bool isLayerUsed(int aLine) = 0;
    virtual bool isLayerSelected(int aLine) = 0;
    virtual double getMaterialEmodInGPa(int aLine) = 0;
    virtual void setMaterialEmodInGPa(int aLine, double aValue) = 0;
    virtual double getMaterialNy(int aLine) = 0;
    // A weakened interface on line aLine: its ratio, modulus, thickness, used.
    virtual void setMaterialLayer(int aLine, double aNy, double aEmodGPa, double aThicknessMicroMeter) = 0;
    virtual void materialPageOK() = 0;
    // Whether the program holds the Strelvo module.
    virtual bool isStrelvoModuleUsed() { return false; }
    // Load page.
    virtual bool isLoadInputGraphEmpty() = 0;
    // A copy of the load page's curve for the fit; null without one.
    virtual ILoadDepthTimeCurvePtr getCurveForFit() = 0;
    virtual std::string getCurveFileName() = 0;
    virtual int getForceSpinsave() = 0;
    virtual int getHeightSpinsave() = 0;
    virtual int getFitPoints() = 0;
    virtual double getLowerFitRange() = 0;
    virtual double getUpperFitRange() = 0;
    virtual double getIndenterEmodInGPa() = 0;
    virtual double getIndenterNy() = 0;
    // The effective modulus, derived first when the reduced one is entered.
    virtual double getEffectiveEmodInGPa() = 0;
    virtual TTimeDepEmodParams getTimeParams() = 0;
    virtual TIndenterItemArray getCListForLastFit() = 0;
    virtual const TLoadPageFormState* getLoadPageValues() = 0;
    virtual int getLoadPageIndenterKind() = 0;
    // The load page's trial graph takes the points (depth in m, load in N).
    virtual void fillLoadTrialGraph(const GraphPointArray& aPoints) = 0;
    // Calculation page and flow.
    virtual void enableCalcGoButton() = 0;
    virtual void setCalcPageNotCalculated() = 0;
    virtual void selectPageAfterEModFitPage(TSender aSender) = 0;
};

// One layer line as the form shows it.
struct TEmodLayerLine {
    bool visible = false;
    bool checked = false;
    bool enabled = true;
    bool emodLabelVisible = true;
    std::string emodText, nyText, heightText;
};

// One result panel.
struct TEmodResultPanel {
    bool visible = false;
    bool drawGraph = true;
    std::string valueText, e1Text, unitText, deviationText;
};

struct TCalcEmodPageState {
    std::string title = "step 3: fit Young's modulus";
    std::vector<TEmodLayerLine> lines; // 0 = substrate
    bool startVisible = false;
    int startLine = -1; // the line the start edit stands on
    std::string startText = "0";
    bool graphVisible = false;
    bool calcPanelVisible = false;
    bool importButtonsVisible = false;
    bool okEnabled = false;
    std::string curveName;
    std::string leftCaption = "load (N)";
    std::string bottomCaption = "depth (m)";
    GraphPointArray inputPoints;
    GraphPointArray lowerRange, upperRange;
    std::array<GraphPointArray, 5> fitLines;
    std::array<TEmodResultPanel, 5> panels;
    int lowerPercent = 1, upperPercent = 100;
    int lowerMax = 99, upperMin = 2;
    int fitPoints = 10;
    std::string indenterEmod = "1100", indenterNy = "0,1";
    int maxSteps = 15;
    int fitAccuracy = 1;
    bool bestFitVisible = false;
};

// 10 to the power e of the shown value x: e is 0 for x = 0 and otherwise the
// multiple of 3 that brings |x| into (1, 1000]; 0 for a value that is not finite.
int engineeringExponent(double aValue);
// The SI prefix of the unit for a value in GPa scaled by aExponent ("G", "M", ...).
std::string pascalPrefix(int aExponent);
// The value label and the unit caption of a modulus in GPa, scaled with the prefix.
void emodValueTexts(double aGPa, std::string& aValueText, std::string& aUnitText);

// The start value of a fit from the effective and the substrate modulus.
double emodStartValue(double aEffective, double aSubstrate);

// The fit-range line's percentage limits: lower p forces the upper minimum
// to p + 1, upper p forces the lower maximum to p - 1.
struct TFitRangeLimits {
    int lowerMax = 99, upperMin = 2;
};
TFitRangeLimits fitRangeLimits(int aLower, int aUpper);

// A number as the ASCII export writes it: 23 characters, scientific, 15
// significant digits and a signed four-digit exponent.
std::string emodAsciiNumber(double aValue, char aSeparator);
// The export's lines.
std::vector<std::string> emodAsciiLines(const std::string& aLeftCaption, const std::string& aBottomCaption,
                                        const GraphPointArray& aPoints, char aSeparator);
// Writes the lines through a temporary file; false after message 1409.
bool saveEmodAsciiFile(const std::string& aFileName, const std::vector<std::string>& aLines);

class TCalcEmodPageLogic : public IIndenterSelectionLineCaller {
public:
    TCalcEmodPageLogic(ICalcEmodPageSources& aSources, int aMaxLayers,
                       const TLoadPageEnvironment& aEnvironment = currentLoadPageEnvironment());

    const TCalcEmodPageState& state() const { return fState; }
    TCalcEmodPageState& state() { return fState; }
    TIndenterSelectionLine& indenterLine() { return fLine; }
    TWeakInterfaces& weakInterfaces() { return fWeak; }
    int maxLayers() const { return fMaxLayers; }
    // Tells the form that the state changed.
    void setChangedHandler(std::function<void()> aHandler) { fChanged = std::move(aHandler); }
    // Where each set-up takes the flow control's modes from; the modes given
    // at construction stay without it.
    void setEnvironmentSource(std::function<TLoadPageEnvironment()> aSource)
    {
        fEnvSource = std::move(aSource);
    }
    // The design control: whether a calculation control may be enabled or
    // shown; answers false in this edition.
    static bool designAllows(bool) { return false; }

    // Set-up from the material page; skipped unless forced when it was made
    // and the graph is visible. Where the module's flow chooses the layer
    // (Strelvo and the other material-selection modes) the layer boxes are
    // ticked as the material page selects its layers and locked, and the
    // curve and the fit parameters come from the load page.
    void SetupForm(TSender aSender, bool aForce);
    // The user ticks or unticks the box of line aLine (0 = substrate).
    void clickLayerBox(int aLine, bool aChecked);
    int cemLayer() const { return fCemLayer; }
    int cemLayerIndex() const { return fCemLayerIndex; }

    // False with message 211 when the load page has no curve.
    bool importCurveFromLoadPage();
    // False with message 212 for no last fit (unless aTellMissingFit is
    // false), and without a message when time mode has no E0.
    bool importFitParametersFromLoadPage(bool aWithLine, bool aTellMissingFit = true);
    bool importDataFromLoadPage();
    // "load graph": a curve file becomes the curve to fit, read with the
    // do-nothing unit, column and multi-curve dialogs. False when it does not
    // load; the graph then stays as it was.
    bool loadCurveFile(const std::string& aFileName);
    bool executeFit() { return false; }

    // Takes fit set n (1..5).
    void takeFitResult(int aN);
    void takeBestValue() { takeFitResult(1); }
    // The OK step; message 214 when there is nothing to take in a Strelvo mode.
    void clickCloseButton(TSender aSender);
    void copyFitData(const TEmodFitDataList& aSource, int aMaxSteps);
    void resetBeforeLoad();
    void resetButtonClick();
    int getFittedDataCount() const;
    const TEmodFitDataList& fits() const { return fFits; }
    bool wasTakeButtonClicked() const { return fTakeButtonClicked; }

    void setLowerPercent(int aValue);
    void setUpperPercent(int aValue);
    void setDrawGraph(int aN, bool aDraw);

    // The weakened-interface buttons (disabled in this edition; the dialogs
    // are null objects unless given).
    bool canInsertWeakInterface();
    void insertWeakInterfaceClick(IInsertWeakInterfaceDialog* aDialog = nullptr);
    void editWeakInterfaceClick(IAskWeakInterfaceDialog* aAsk = nullptr,
                                IInsertWeakInterfaceDialog* aEdit = nullptr);

    // Section "emodcalc": writing reports 213 and never throws; reading
    // raises TEmodCalcInputError and then changes nothing.
    void save2ini(IOrvikIniFile& aIni);
    void loadfromini(IOrvikIniFile& aIni);

    std::string getFitResultText() const;
    // The texts of result panel aN (1..5) refreshed from the sets.
    void showFitResults();
    void drawFitLines();

    // IIndenterSelectionLineCaller
    void setFitIndenterMode(bool) override {}
    void setDefineIndenterMode(bool) override {}
    bool isXIndenterCalculated() override { return false; }
    void applyXIndenterSelection(TSelectIndenterKindControl&) override {}
    void timeDependingSelected() override {}
    void indenterSelectionChanged() override { changed(); }
    const TLoadPageFormState* getLoadPageValues(int) override { return fSources.getLoadPageValues(); }
    int getLoadPageIndenterKind(int) override { return fSources.getLoadPageIndenterKind(); }
    void updateAfterIndenterParameterImport() override { importFitParametersFromLoadPage(false); }

private:
    // Defers the change notices of a compound step to one at its end.
    class TBatch {
    public:
        explicit TBatch(TCalcEmodPageLogic& aPage) : fPage(aPage) { ++fPage.fBatchDepth; }
        ~TBatch();
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;

    private:
        TCalcEmodPageLogic& fPage;
    };
    void changed();
    static bool guidedMode(const TLoadPageModes& aModes);
    static bool materialSelectionMode(const TLoadPageModes& aModes);
    void selectMaterialFromMaterialPage();
    void applyWeakInterfaces();
    void clearView();
    void resetView();
    void fillInputGraph(int aForceSpin, int aHeightSpin);
    void drawRangeLines();
    std::vector<bool> checkBoxStates() const;

    ICalcEmodPageSources& fSources;
    int fMaxLayers;
    TLoadPageEnvironment fEnv;
    std::function<TLoadPageEnvironment()> fEnvSource;
    TCalcEmodPageState fState;
    TIndenterSelectionLine fLine;
    TWeakInterfaces fWeak;
    std::unique_ptr<IWeakInterfaceLines> fWeakLines;
    TEmodFitDataList fFits;
    ILoadDepthTimeCurvePtr fActCurve;
    TTimeDepEmodParams fOPTimeFit;
    TIndenterItemArray fCListForPointFromLoadPage;
    std::function<void()> fChanged;
    int fCemLayer = 0;
    int fCemLayerIndex = -1;
    bool fResetMade = false;
    bool fBlockCbClick = false;
    bool fDuringLoad = false;
    bool fTakeButtonClicked = false;
    int fBatchDepth = 0;
    bool fChangePending = false;
};

} // namespace lamivex
