#pragma once
// What the field plot uses of the animation panel, the animation input page
// of the active mode and the current load case. The animation pages are not
// part of this program yet: the null objects below answer for them, and a
// program (or a test) installs real ones.

#include "app/widgets/NativeControls.h"
#include "data/calculated/CalculatedField.h"

#include <memory>

namespace lamivex {

class ITopography;

// The panel of a page that shows no animation: step 0, unit scales, the
// panel timer's default interval of 2000 ms.
class TNullAnimationPanelAccess : public IAnimationPanelAccess {
public:
    int getAnimationStep() override { return fStep; }
    double getScaleXFactor() override { return 1.0; }
    double getScaleYFactor() override { return 1.0; }
    double getScaleZFactor() override { return 1.0; }
    bool isShowIndenter() override { return false; }
    int getInterval() override { return 2000; }
    bool isBackWard() override { return false; }
    // Stored as given, without a range check.
    void setAnimationStep(int aStep) override { fStep = aStep; }
    bool isChangeDirection() override { return false; }

private:
    int fStep = 0;
};

// The animation input page of the active mode (scratch or standard).
class IAniInput {
public:
    virtual ~IAniInput() = default;
    virtual bool aniWithTopoGraphy() = 0;
    virtual bool useFlatSurface() = 0;
    virtual bool noScratchCurveLoaded() = 0;
    virtual bool noPostScanLoaded() = 0;
    virtual double getPenetrationDepthValueInMicroMeter(double aX, double aY) = 0;
    virtual double getCorrectedPostScanValueInMicroMeter(double aX, double aY) = 0;
    virtual double getSurfaceValueAtXY(double aX, double aY, int aAnimationStep, bool aRealTopo) = 0;
    virtual double getScratchStart() = 0;
    virtual double getScratchEnd() = 0;
    // nullptr when no topography is loaded.
    virtual const ITopography* getTopoGraphy() = 0;
    // Micrometres.
    virtual double getTopoLineStart() = 0;
    virtual double getTopoLineEnd() = 0;
    virtual double getXPosForStep(int aStep) = 0;
    // Draws the topography line with the indenter at step aPos into the
    // rectangle (aXStart, aYStart)-(aXEnd, aYEnd) of aCanvas.
    virtual void paintTopoLine(INativeCanvas& aCanvas, const ITopography* aTopo, int aXStart, int aXEnd,
                               int aYStart, int aYEnd, int aPos, int aSteps, bool aDrawTopo,
                               bool aDrawFlatted, bool aCalcFlatted, double aStepPos) = 0;
};

// No animation input: no topography, no scratch curve, a flat surface.
class TNullAniInput : public IAniInput {
public:
    bool aniWithTopoGraphy() override { return false; }
    bool useFlatSurface() override { return true; }
    bool noScratchCurveLoaded() override { return true; }
    bool noPostScanLoaded() override { return true; }
    double getPenetrationDepthValueInMicroMeter(double, double) override { return 0.0; }
    double getCorrectedPostScanValueInMicroMeter(double, double) override { return 0.0; }
    double getSurfaceValueAtXY(double, double, int, bool) override { return 0.0; }
    double getScratchStart() override { return 0.0; }
    double getScratchEnd() override { return 0.0; }
    const ITopography* getTopoGraphy() override { return nullptr; }
    double getTopoLineStart() override { return 0.0; }
    double getTopoLineEnd() override { return 0.0; }
    double getXPosForStep(int) override { return 0.0; }
    void paintTopoLine(INativeCanvas&, const ITopography*, int, int, int, int, int, int, bool, bool, bool,
                       double) override
    {
    }
};

// The animation input page of the active mode; the null page unless one
// was installed. Installing nullptr brings the null page back.
IAniInput& getActiveAniInput();
void setActiveAniInput(std::shared_ptr<IAniInput> aPage);

// Whether animation steps are available (the program-wide flag).
bool animationAvailable();
void setAnimationAvailable(bool aAvailable);

// The five load values of the current load case; all exactly 0 means that
// no load is set.
struct TFieldLoadData {
    double normalForce = 0.0;
    double lateralForceX = 0.0;
    double lateralForceY = 0.0;
    double rotation = 0.0;
    double tilting = 0.0;
    bool noLoad() const
    {
        return normalForce == 0.0 && lateralForceX == 0.0 && lateralForceY == 0.0 && rotation == 0.0 &&
               tilting == 0.0;
    }
};
TFieldLoadData& publicLoadValues();

// Whether the current load page is in impact mode (false without one).
bool loadPageIsImpact();
void setLoadPageIsImpact(bool aImpact);

} // namespace lamivex
