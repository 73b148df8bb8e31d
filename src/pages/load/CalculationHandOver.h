#pragma once
// The hand-over of the load page's inputs to the program-wide calculation
// values and to the pages that use them (calculation, wear, critical load,
// the Strelvo result page and the indenter list), the scaling of the layer
// inputs for the calculation, the force transfer and the transfer of the
// surface-load coefficients and contact radius.
//
// Every check runs before the first side effect: a refused hand-over leaves
// the public values and every page as they were.

#include "core/params/IndenterList.h"
#include "core/params/MaterialParam.h"
#include "core/params/ShapeParam.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

enum THandOverMessage : int {
    kMsgFitCurveFirst = 310,
    kMsgAllCZero = 311,
    kMsgNoContactRadius = 312,
    kMsgNoCurveLoaded = 346,
    kMsgNoRadiusValue = 357, // + 0 radius, 1 area, 2 hardness
    kMsgNoPositiveForce = 360,
    kMsgNoPositiveDepth = 361,
    kMsgModelExceeded = 393,
};

// The loads of the calculation: forces in N, the tilting angle in its
// internal form (degrees · pi/180 + 3 pi/2).
struct TPublicLoadValues {
    double f = 0;
    double calculationF = 0; // the copy the calculation page reads
    double lateralForceX = 0, lateralForceY = 0, rotatingForce = 0, tiltingMoment = 0;
    double tiltingAngle = 0;
    double friction = 0;
    int loadDotCount = 0;
    bool operator==(const TPublicLoadValues&) const = default;
};

TPublicLoadValues& calculationLoadValues();

// The calculation inputs scaled for the calculation.
struct TScaledInputs {
    double lengthScale = 1;
    double modulusScale = 1;
    double referenceForce = 0;
    std::vector<double> heights, moduli, intrinsicX, intrinsicY;
};

// One animation step's values the scaling may take instead.
struct TScaleStep {
    double a = 0;
    double f = 0;
    // The step's own material, when it uses different material parameters.
    const TMaterialParam* material = nullptr;
};

TScaledInputs scaleCalculationInputs(bool aWithLayers, bool aKeepScale, bool aScaleActive,
                                     const double* aForce, const TScaleStep* aStep, double aContactRadius,
                                     const TMaterialParam& aMaterial,
                                     const std::optional<std::array<double, 4>>& aFieldExtent, int aMaxLayer,
                                     const TPublicLoadValues& aLoads);

// The loads the form gives the force transfer.
struct TFormLoads {
    double forceInNewton = 0;
    double tx = 0;
    double tiltingMoment = 0;
    double tiltingAngleInDegree = 0;
};

// SetF: aExternF unless 0, else the form's force; answers the force set.
double setForceValues(double aExternF, const TFormLoads& aForm, TPublicLoadValues& aLoads);

// The pages the hand-over reaches. Each may be absent.
class IHandOverCalculationPage {
public:
    virtual ~IHandOverCalculationPage() = default;
    virtual void disableCalculationButtons() = 0;
    virtual void markFieldCubeForRecalculation() = 0;
    virtual void markNotCalculated() = 0;
    virtual void enableCalculationButtons() = 0;
    virtual void setLateralForceX(double aValue) = 0;
    virtual void prepareFields(bool aSingleRoughness, int aContactAmount) = 0;
    virtual void applyStandardValues() = 0;
};

class IHandOverWearPage {
public:
    virtual ~IHandOverWearPage() = default;
    virtual void prepare(double aSectionSize, double aDistance) = 0; // go off, mode 0, section, view
    virtual void setCoefficients(const std::array<double, 4>& aDNew) = 0;
    virtual void enableGo() = 0;
};

class IHandOverCriticalLoadPage {
public:
    virtual ~IHandOverCriticalLoadPage() = default;
    virtual void enableGo() = 0;
};

struct TStrelvoMeasurementData {
    double maxLoad = 0, maxDepth = 0, plasticDepth = 0, ny = 0;
};

class IHandOverStrelvoResult {
public:
    virtual ~IHandOverStrelvoResult() = default;
    virtual void setClassicValues(double aEmodInGigaPascal, double aHardnessInGigaPascal) = 0;
    virtual void setMeasurementData(const TStrelvoMeasurementData& aData) = 0;
    virtual void setEffectiveIndenterParameters(double aB, double aN) = 0;
    virtual void setTimeDependingEmodParameters(bool aUseTime) = 0;
};

// The indenter list as the hand-over changes it.
class IHandOverIndenterList {
public:
    virtual ~IHandOverIndenterList() = default;
    virtual void clear() = 0;
    virtual void setItem(int n, double f, double a, const std::array<double, 4>& c, double inde, double indny,
                         const TShapeParam& aShape, const TShapeParam& aRealShape, bool aRoughness,
                         const TIndenterRoughness& aRoughnessValues, double aOwnIndentation) = 0;
};

// The program's indenter list.
class TProgramIndenterList : public IHandOverIndenterList {
public:
    void clear() override { clearIndenterList(); }
    void setItem(int n, double f, double a, const std::array<double, 4>& c, double inde, double indny,
                 const TShapeParam& aShape, const TShapeParam& aRealShape, bool aRoughness,
                 const TIndenterRoughness& aRoughnessValues, double aOwnIndentation) override
    {
        setIndenterListItem(n, f, a, c[0], c[1], c[2], c[3], inde, indny, aShape, aRealShape, aRoughness,
                            aRoughnessValues, aOwnIndentation);
    }
};

struct THandOverPages {
    IHandOverCalculationPage* calculation = nullptr;
    IHandOverWearPage* wear = nullptr;
    IHandOverCriticalLoadPage* criticalLoad = nullptr;
    IHandOverStrelvoResult* strelvo = nullptr;
    IHandOverIndenterList* indenterList = nullptr;
};

// Everything the hand-over reads from the page, gathered before it starts.
struct THandOverInputs {
    bool withSender = false;
    // Animation definition, area-function or residual-stress-reference mode.
    bool passThrough = false;
    // showInfoMessageAfterCalcCandA answered true.
    bool infoMessageStops = false;
    bool xFit = false;
    bool fitCurve = false;
    int curvePointCount = 0;
    bool tryGraphEmpty = true;
    bool strelvoLateral = false;
    bool voskel = false;
    int contactValueSelection = 0; // 0 a, 1 A, 2 H
    double depthInMicrometer = 0;
    std::array<double, 4> c{};     // C0, C2, C4, C6
    std::string contactRadiusText; // empty: nothing entered
    double contactRadiusInMicrometer = 0;
    TFormLoads loads;
    double friction = 0;
    bool singleRoughness = false;
    TIndenterRoughness roughness;
    bool addToIndenterList = true;
    int indenterListIndex = 0;
    bool clearIndenterList = true;
    double indenterEmodInGigaPascal = 0;
    double indenterNy = 0;
    bool strelvoMode = false;
    bool impact = false;
    double impactAngle = 0; // radians
    bool duringProjectLoad = false;
    int contactAmount = 1;
    double wearSectionSize = 0, wearDistance = 0;
    // Strelvo result data (outside O&P correction mode).
    bool opCorrection = false;
    bool creepOP = false;
    double loadedEmod = 0, loadedHardness = 0;
    double effectiveEmodInGigaPascal = 0, hardnessInGigaPascal = 0, effectiveNy = 0;
    double maxDepth = 0, plasticDepth = 0;
};

struct THandOverResult {
    bool accepted = false;
    std::vector<int> messages;
    double contactRadius = 0; // fIA after an accepted hand-over
};

// takeInputValues. aShape is the page's shape (read by the caller's
// setShapeParameters before); aRealShape the real indenter.
THandOverResult takeInputValues(const THandOverInputs& aIn, const TShapeParam& aShape,
                                const TShapeParam& aRealShape, const THandOverPages& aPages,
                                TPublicLoadValues& aLoads);

// The checks of setPublicCandAValues; 0 when they pass.
int checkPublicCandAValues(const THandOverInputs& aIn);

} // namespace lamivex
