#pragma once
// The field plot page's animation state without widgets: the step shown,
// the animation list in view (a calculated field's own, else the one handed
// in), the animation panel, the scratch queries and the indenter items the
// page builds for steps that carry an indenter of their own.
//
// Animation lists are kept last step first: step s is list item
// size - s - 1. Steps and list items count from 0. Nothing here is owned
// except the per-step indenter items.

#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"

#include <functional>
#include <map>
#include <memory>

namespace lamivex {

class IAnimationPanelAccess;
class TDefineControl;
class TQVCalculatedField;
class TVersionDetail;

class TGraph2DLogic {
public:
    // Either may be null: then no build switch is set.
    explicit TGraph2DLogic(const TDefineControl* aDefines = nullptr,
                           const TVersionDetail* aVersion = nullptr);
    ~TGraph2DLogic();
    TGraph2DLogic(const TGraph2DLogic&) = delete;
    TGraph2DLogic& operator=(const TGraph2DLogic&) = delete;

    // Animation mode: the step comes from the animation panel; otherwise
    // the fixed step given by setAniStepValue (0 at start).
    bool animode = false;
    void setDefines(const TDefineControl* aDefines, const TVersionDetail* aVersion)
    {
        fDefines = aDefines;
        fVersion = aVersion;
    }
    void setAniMode(bool aMode) { animode = aMode; }
    void setAniStepValue(int aStep) { fFixAniStepValue = aStep; }
    int getAnimationStep() const;

    // Not owned; nullptr drops it.
    void setAnimationPanel(std::shared_ptr<IAnimationPanelAccess> aPanel)
    {
        fAnimationPanel = std::move(aPanel);
    }
    IAnimationPanelAccess* getAnimationPanel() const { return fAnimationPanel.get(); }

    void setActualAniList(TAnimationList* aList) { fAniList = aList; }
    void setCalculatedField(TQVCalculatedField* aField);
    TQVCalculatedField* getCalculatedField() const { return fCalculatedField; }
    // The calculated field's list when one is set, else the one handed in;
    // nullptr in a build without animation view.
    TAnimationList* getAniList() const;
    // 0 without a list or without animation view.
    int getActualAniListSize() const;
    // Item size - aStep - 1; nullptr without list or outside the list.
    PAniListItem getAniItemForStep(int aStep) const;
    PAniListItem getActualAniItem() const { return getAniItemForStep(getAnimationStep()); }
    PAniListItem getStartAniItem() const;

    // The indenter of step aStep when that step carries one of its own
    // (useDifferentIndenter), built once per step and owned here; nullptr
    // otherwise. aLayerCount sizes the item's shapes.
    TIndenterListItem* getStepIndenter(int aStep, int aLayerCount);
    // Drops the built items (a new list or field makes them stale).
    void clearStepIndenters() { fStepIndenters.clear(); }

    bool dontDrawIndenter() const;
    bool noAnimationView() const;
    bool buildExportImagesPartWise() const { return true; }
    bool use3DBuilder() const { return false; }

    // Whether the scratch queries answer: the scratch edition or its module
    // in use. The program's answer unless a test sets its own.
    void setScratchModeQuery(std::function<bool()> aQuery) { fScratchMode = std::move(aQuery); }
    bool scratchMode() const;
    bool isTembrikScratch() const;
    bool isScratchCurveLoaded() const;
    bool noPostScanLoaded() const;
    double getPenetrationDepthValueInMicroMeter(double aX, double aY) const;
    double getPostScanValueInMicroMeter(double aX, double aY) const;

private:
    int fFixAniStepValue = 0;
    std::shared_ptr<IAnimationPanelAccess> fAnimationPanel;
    TAnimationList* fAniList = nullptr;
    TQVCalculatedField* fCalculatedField = nullptr;
    const TDefineControl* fDefines;
    const TVersionDetail* fVersion;
    std::function<bool()> fScratchMode;
    std::map<int, std::unique_ptr<TIndenterListItem>> fStepIndenters;
};

} // namespace lamivex
