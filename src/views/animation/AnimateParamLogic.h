#pragma once
// The animation definition: the inputs from which the animation steps are
// built (start and end values per load quantity, or a scratch line along a
// surface topography), the project section "animation" they are kept in,
// the building of the program-wide animation list and the start command's
// checks. The page form shows the values and calls these operations; the
// logic answers the field plot and the flow control as the animation input
// page.
//
// The scratch inputs (topography, scratch line, measurement) exist only in
// a scratch animation mode; outside it every query about them answers its
// neutral value.

#include "app/modules/PageInterfaces.h"
#include "core/params/AnimationList.h"
#include "data/curves/TembrikCurve.h"
#include "data/fields/Topography.h"
#include "data/fields/TrigonometricInterpolation.h"
#include "views/animation/TopoStrip.h"
#include "views/fieldplot/AnimationServices.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class IOrvikIniFile;

// Numbered as stored under "lastMode".
enum TAnimationInputModes : int {
    NO_INPUT = 0,
    START_END_DEFINED = 1,
    EVERY_STEP_DEFINED = 2,
    TEMBRIK = 3,
    FIT_CURVE = 4,
    LOADDOTS = 5,
    TEMBRIK_STEP = 6
};
// 1 ... 6 as they are, anything else NO_INPUT.
TAnimationInputModes animationInputModeFromStored(int aValue);

// One complete set of load values: forces, torque and tilting moment in N,
// the tilting direction in degrees, the contact radius in µm and the
// pressure polynomial's coefficients.
struct TFullSet {
    double f = 0, tx = 0, ty = 0, fr = 0, mt = 0, beta = 0, a = 0, c0 = 0, c2 = 0, c4 = 0, c6 = 0;
};

// The value indexes of the unit edits.
enum TAniUnitIndex : int {
    kFFrom = 0,
    kFTo,
    kTxFrom,
    kTxTo,
    kTyFrom,
    kTyTo,
    kRotFrom,
    kRotTo,
    kTiltFrom,
    kTiltTo,
    kRadiusFrom,
    kRadiusTo,
    kFTopoFrom,
    kFTopoTo,
    kTTopo,
    kAniUnitCount
};
// The key of a value index ("ffrom" ... "ttopo"); empty outside 0 ... 14.
const char* aniUnitKey(int aIndex);

// A unit edit's content: the number as shown and its unit index (0 the
// largest unit).
struct TAniUnitValue {
    std::string text = "0";
    int unit = 1;
};
// The value in the quantity's standard unit (N or µm); 0 for a text that
// is no number.
double aniUnitValueInStandardUnit(int aIndex, const TAniUnitValue& aValue);
// aValue in the standard unit, shown in the standard unit.
TAniUnitValue aniUnitValueFromStandardUnit(int aIndex, double aValue);

// What the page's controls hold.
struct TAnimateParamValues {
    std::array<TAniUnitValue, kAniUnitCount> units{};
    std::string directionFrom = "0", directionTo = "0";
    // c0, c2, c4, c6.
    std::array<std::string, 4> cFrom{"1", "0", "0", "0"};
    std::array<std::string, 4> cTo{"1", "0", "0", "0"};
    // The step position edits (disabled; they show the shown step).
    std::string posX = "0", posY = "0";
    int steps = 10;
    bool useStandard = true;
    bool formulaMode = false;
    // F, Tx, Ty, torque, tilting moment, direction.
    std::array<std::string, 6> formulas{"f", "f", "f", "f", "f", "b"};
    // The scratch line (µm) and its edits' ranges.
    std::string x1 = "0", x2 = "0", y1 = "0", y2 = "0";
    double x1Min = 0, x1Max = 0, x2Min = 0, x2Max = 0, y1Min = 0, y1Max = 0, y2Min = 0, y2Max = 0;
    std::string friction;
    bool lateralSelected = true;
    bool frictionSelected = false;
    bool useMeasurementData = false;
    bool useFlatSurface = true;
    bool showFlatSurface = true;
    std::array<std::string, 8> plastic{};
    bool usePlasticValues = false;
    bool useSpeed = false;
    double speed = 0;
    bool simulatePlasticity = true;
};

// What the start command and the standard values ask of the other pages.
class IAnimationEnvironment {
public:
    virtual ~IAnimationEnvironment() = default;
    // The calculation page's normal force (N) and tilting angle (degrees).
    virtual double normalForce();
    virtual double tiltingAngle() { return 0.0; }
    // The load page's pressure coefficients and contact radius (µm).
    virtual std::array<double, 4> pressureCoefficients();
    virtual double contactRadius();
    // The animation settings' formula aNumber applied to aBase, and their
    // step count.
    virtual double calcValue(int aNumber, double aBase);
    virtual int settingsSteps() { return 10; }
    // The program-wide contact radius (µm).
    virtual double publicContactRadius();
    // The tip radius (µm) that sets the flattened surface's harmonics.
    virtual double indenterRadius() { return 200.0; }
    // The program's first indenter shape; without one, a sphere of
    // indenterRadius().
    virtual std::unique_ptr<TShapeParam> indenterShape();
    // Whether the first indenter of the program has a shape.
    virtual bool indenterHasShape() { return true; }
    // The load page re-enables its buttons after a refused start.
    virtual void enableLoadPageButtons() {}
    // The calculation page starts the animation.
    virtual void startAnimationByButton() {}
    // Yes/no question through the program's dialog; yes where no dialog
    // may wait for the user.
    virtual bool askYesNo(const std::string& aText, const std::string& aCaption);
};

// Numbered messages: input errors and information.
using TAniMessageFunc = std::function<void(int aNumber, const std::string& aAddText)>;

// The value of step aIndex of aSteps from aStart to aEnd: geometric, or
// linear when an end is 0 or the ends differ in sign; aStart for one step.
double interpolateAnimationValue(double aStart, double aEnd, int aIndex, int aSteps);

// New message numbers of this area.
inline constexpr int kMsgImageNameRefused = 525;
inline constexpr int kMsgImageCopyFailed = 526;
inline constexpr int kMsgTopographyCounts = 527;
inline constexpr int kMsgAnimationStepCount = 528;

class TAnimateParamLogic : public IAniInput, public IQVInputSaver, public IAnimationInputPage {
public:
    TAnimateParamLogic();
    ~TAnimateParamLogic() override;
    TAnimateParamLogic(const TAnimateParamLogic&) = delete;
    TAnimateParamLogic& operator=(const TAnimateParamLogic&) = delete;

    // Collaborators; each has a working default.
    void setEnvironment(std::shared_ptr<IAnimationEnvironment> aEnv);
    void setMessageReport(TAniMessageFunc aReport) { fReport = std::move(aReport); }
    void setInformationReport(TAniMessageFunc aReport) { fInfo = std::move(aReport); }
    void setScratchModeQuery(std::function<bool()> aQuery) { fScratchMode = std::move(aQuery); }
    // The list the builders fill; the program-wide list by default.
    void setAnimationList(std::shared_ptr<TAnimationList> aList) { fList = std::move(aList); }
    TAnimationList& list();
    // The page form draws the strip; without one nothing is drawn.
    void setStripPainter(ITopoStripPainter* aPainter) { fStripPainter = aPainter; }
    // Called when the logic changed values the form shows.
    void setChangeListener(std::function<void()> aListener) { fChanged = std::move(aListener); }
    // Gets a project's scan image after loading (the animation panels by
    // default).
    void setScratchImageHandOff(std::function<void(const std::string&)> aHandOff)
    {
        fImageHandOff = std::move(aHandOff);
    }

    bool scratchMode() const;
    TAnimateParamValues& values() { return fValues; }
    const TAnimateParamValues& values() const { return fValues; }

    // Takes over another page's inputs: modes, scratch line, plastic-region
    // texts, step count and, in a scratch mode, the scratch data with copies
    // of its curve, topography and flattened surface.
    void copyInputs(const TAnimateParamLogic& aSource);

    // The section "animation" (besides the list's own keys).
    void loadInputs(IOrvikIniFile& aIni);
    void saveInputs(IOrvikIniFile& aIni) override;

    // Modes.
    TAnimationInputModes getLastMode() const { return fLastMode; }
    TAnimationInputModes getActualMode() const { return fActualMode; }
    void setActualMode(TAnimationInputModes aMode) { fActualMode = aMode; }
    void resetModes() { fLastMode = NO_INPUT; }
    bool topoAniAlreadyCalculated() const { return fTopoAniValuesAlreadyCalculated; }
    bool getNoScratchImage() const { return fNoScratchImage; }
    bool getNoTopoLoaded() const { return !scratchMode() || fNoTopoLoaded; }
    const std::string& getImageLink() const { return fTembrikImageLink; }
    const std::string& getTopoFile() const { return fTopoFile; }
    int getStepValue() const { return fValues.steps; }
    bool startAniPossible() const { return fStartAniPossible; }
    const TFullSet& fromSet() const { return fFromSet; }
    const TFullSet& toSet() const { return fToSet; }
    int lastPage() const { return fLastPage; }
    double gX1ForSteps() const { return fGX1ForSteps; }
    double gX2ForSteps() const { return fGX2ForSteps; }
    double gY1ForSteps() const { return fGY1ForSteps; }
    double gY2ForSteps() const { return fGY2ForSteps; }

    // Shows the values of aStep as start values and those of the list's
    // last step as end values; nothing without a step.
    void setStartAndEndValues(const TAniListItem* aStep);
    // The start and end sets from the edits.
    TFullSet captureStartSet() const;
    TFullSet captureEndSet() const;
    // The end set of the start set aStart (captureStartSet's).
    TFullSet captureEndSet(const TFullSet& aStart) const;
    // Standard values from the animation settings (only with "use standard").
    void fillStandardValues();

    // Building the list.
    void buildStepsFromStartAndEnd();
    void storeStepValues();
    void showStepValues(int aStep);
    void showStep(int aStep);
    // The scratch line: x start, x end, y start, y end.
    struct TScratchLine {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };
    TScratchLine getScratchLine();
    void buildScratchSteps();
    bool readTopoInputAndCreateAniList(bool aPureElastic, bool aSimulatePlast, bool aFromSteps);
    // The start command; false when a check stopped it (with its message).
    bool startAnimation();

    // Views and buttons (the form follows the mode).
    void initPage();
    void showOverview();
    void showStartEndView();
    void showSingleSteps(bool aFromStepsButton);
    // The back button; false when the user kept the changes.
    bool backToOverview();
    void cancel();

    // Scratch input.
    void openTembrikPage();
    // Reads a topography file (an ini file with section "setup" and one
    // section per x row); false with message 527 for counts that cannot be
    // used, nothing changed then. An empty name makes the flat default.
    bool loadTopographyFile(const std::string& aFileName);
    bool loadTopographyIni(IOrvikIniFile& aIni, const std::string& aName);
    void createFlatTopography(double aX1, double aX2, double aY1, double aY2);
    void setTopographyGrid(double aX1, double aX2, double aY1, double aY2, int aXn, int aYn,
                           const ExtNNArray& aHeights);
    void takeTopographyRanges();
    // The measurement curve of the scratch; null outside a scratch mode.
    void setMeasurementCurve(std::shared_ptr<ITembrikCurve> aCurve);
    ITembrikCurve* getmeasurementCurve() const { return scratchMode() ? fMeasurement.get() : nullptr; }
    // Measured values at a path position in µm. Beyond the last path the
    // last value is used and the information given once per operation
    // (beginMeasuredLookups resets it).
    double measuredNormalForce(double aX);
    double measuredLateralForce(double aX);
    void beginMeasuredLookups();
    // Scan image: a file name beside the project; false (message 525) for
    // a name with a folder part. aFolder is the project's folder.
    bool setScratchImageName(const std::string& aFolder, const std::string& aName);
    void setScratchImagePath(const std::string& aPath);
    // Marks of the line ends on an image of aWidth pixels; -1 when none.
    struct TScanMarks {
        int start = -1, end = -1;
    };
    TScanMarks scanImageMarks(int aWidth) const;
    void clickScanImage(int aX, int aWidth, bool aLeftButton);

    // The topography strip and the indenter move timer.
    TIndenterMoveTimer& timer() { return fTimer; }
    // One tick; false when skipped (a tick already runs).
    bool indenterMoveTick(int aStripWidth, int aStripHeight);
    void OffsetEditChange();
    TIndenterPosition indenterPosition() const { return fIndenterPos; }
    // The x end, y end and "calculation end" inputs show only with more
    // than one step (the last tick decides).
    bool endInputsShown() const { return fEndInputsShown; }
    // The shape drawn over the topography at the indenter position.
    std::unique_ptr<TShapeParam> indenterShape() const;
    double indenterContactRadius() const;
    bool stripTopoLineHasLength() const;
    // Dotted blue lines at every step of the list but aIndex, across a strip
    // of aWidth x aHeight; none when the step line has no width.
    void drawStepLines(TTopoStripDrawing& aDrawing, int aIndex, int aWidth, int aHeight);
    // The page's strip with the marker at step aIndex and the other steps'
    // lines (single scratch steps).
    void drawTopoLineForStep(int aIndex);
    void setStripSize(int aWidth, int aHeight)
    {
        fStripWidth = aWidth;
        fStripHeight = aHeight;
    }
    TTopoStripDrawing drawTopoLine(const ITopography* aTopo, int aXStart, int aXEnd, int aYStart, int aYEnd,
                                   int aPos, int aSteps, bool aDrawTopo, bool aDrawFlatted, bool aCalcFlatted,
                                   double aStepPos);
    TTrigonometricInterpolation* getTrigo() const { return scratchMode() ? fTrigo.get() : nullptr; }
    std::shared_ptr<TTopography> topography() const { return fTopography; }

    // IAniInput.
    bool aniWithTopoGraphy() override { return fWithTopography; }
    bool useFlatSurface() override { return fValues.useFlatSurface; }
    bool noScratchCurveLoaded() override;
    bool noPostScanLoaded() override;
    double getPenetrationDepthValueInMicroMeter(double aX, double aY) override;
    double getCorrectedPostScanValueInMicroMeter(double aX, double aY) override;
    double getSurfaceValueAtXY(double aX, double aY, int aAnimationStep, bool aRealTopo) override;
    double getScratchStart() override;
    double getScratchEnd() override;
    const ITopography* getTopoGraphy() override;
    double getTopoLineStart() override;
    double getTopoLineEnd() override;
    double getXPosForStep(int aStep) override;
    void paintTopoLine(INativeCanvas& aCanvas, const ITopography* aTopo, int aXStart, int aXEnd, int aYStart,
                       int aYEnd, int aPos, int aSteps, bool aDrawTopo, bool aDrawFlatted, bool aCalcFlatted,
                       double aStepPos) override;
    double getYPosForStep(int aStep);
    void setNoTopoGraphy() { fWithTopography = false; }

    // IAnimationInputPage.
    void disableTimer() override { fTimer.stop(); }
    // Before the topography is replaced. A tick runs to its end on the GUI
    // thread before anything else happens there, so stopping is enough.
    void stopTimerAndWait() { fTimer.stop(); }
    bool senderIsOKButton(TSender aSender) override { return aSender != nullptr && aSender == fOkSender; }
    std::shared_ptr<ILoadPage> getLoadPage() override;
    std::shared_ptr<ILoadDot> getLoadDotPage() override { return nullptr; }
    void setOkSender(TSender aSender) { fOkSender = aSender; }

    // Before a project is loaded.
    void resetBeforeLoad();

    // Which view the form shows.
    enum TView { kOverviewView, kStartEndView, kStepsView, kScratchView };
    TView view() const { return fView; }
    bool stepPanelShown() const { return fStepPanelShown; }
    bool okEnabled() const { return fOkEnabled; }

private:
    void report(int aNumber, const std::string& aText = std::string()) const;
    void changed() const;
    void interpolateSteps(const TFullSet& aFrom, const TFullSet& aTo);
    double measuredValue(const GraphPointArray& aCurve, int aValueFactor, double aX, int aMessage);
    std::string projectFolder(const IOrvikIniFile& aIni) const;
    void saveScratchImage(IOrvikIniFile& aIni);

    TAnimateParamValues fValues;
    std::shared_ptr<IAnimationEnvironment> fEnv;
    TAniMessageFunc fReport;
    TAniMessageFunc fInfo;
    std::function<bool()> fScratchMode;
    std::shared_ptr<TAnimationList> fList;
    ITopoStripPainter* fStripPainter = nullptr;
    std::function<void()> fChanged;
    std::function<void(const std::string&)> fImageHandOff;
    bool fEndInputsShown = true;
    TSender fOkSender = nullptr;

    TAnimationInputModes fLastMode = NO_INPUT;
    TAnimationInputModes fActualMode = NO_INPUT;
    TView fView = kOverviewView;
    bool fStepPanelShown = false;
    bool fOkEnabled = true;
    bool fStartAniPossible = false;
    bool fTopoAniValuesAlreadyCalculated = false;
    bool fWithTopography = false;
    bool fNoTopoLoaded = true;
    bool fNoScratchImage = true;
    std::string fTopoFile = "temp.topo";
    std::string fTembrikImageLink;
    int fLastPage = 0;
    double fGX1ForSteps = 0, fGX2ForSteps = 0, fGY1ForSteps = 0, fGY2ForSteps = 0;
    TFullSet fFromSet, fToSet;
    std::shared_ptr<TTopography> fTopography;
    std::unique_ptr<TTrigonometricInterpolation> fTrigo;
    std::shared_ptr<ITembrikCurve> fMeasurement;
    std::array<bool, 4> fLookupReported{};
    TIndenterMoveTimer fTimer;
    TIndenterPosition fIndenterPos;
    int fStripWidth = 450;
    int fStripHeight = 80;
};

} // namespace lamivex
