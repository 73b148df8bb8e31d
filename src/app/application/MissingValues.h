#pragma once
// The program-wide record of the input values a loaded or converted project
// lacked, the queries the pages and the workflow ask on it, and the setter
// through which loading and conversion write it.

#include "core/params/MaterialLine.h" // TMissingLayerValue
#include "persistence/MissingValueSetter.h"

#include <functional>
#include <vector>

namespace lamivex {

struct TMissingCurveValue {
    bool area = false;
    bool hardness = false;
    bool emod = false;
};

struct TMissingValues {
    std::vector<TMissingLayerValue> layers; // index 0 = substrate
    bool indny = false;
    bool inde = false;
    bool effny = false;
    bool effE = false;
    bool reducedE = false;
    bool cont_rad = false;
    bool cont_area = false;
    bool cont_hard = false;
    bool cont_load = false;
    bool ind_rad = false;
    bool ind_atild = false;
    bool curveData = false;
    bool topo = false;
    bool scratchdata = false;
    bool xtopostart = false;
    bool ytopostart = false;
    bool xtopoend = false;
    bool ytopoend = false;
    bool anisteps = false;
    std::vector<TMissingCurveValue> profileValues;
};

// The one record of the program (all flags false at start).
TMissingValues& getMissingValues();

// aLayers + 1 material lines with all flags false; every page-wide flag
// cleared; the profile flags stay. With aHighlight the
// pages highlight their missing values afterwards.
void resetMissingValues(int aLayers, bool aHighlight);
void initProfileMissingValues(int aCount);

// How the pages highlight; installed by the workflow, none by default.
void setMissingValueHighlighter(std::function<void()> aHighlighter);
void highlightAllMissingValues();

bool isLoadValueMissing();
bool isAnimationValueMissing();
// Any line from 0 to the layer amount with Poisson's ratio, modulus or height missing.
bool anyLayerValueMissing();
bool anyLayerValueMissingForScratch();
// Only the modulus of line aLayer is missing among the layer and load values.
bool onlyLayerValueMissing(int aLayer);

// Writes the program-wide record; indices outside the prepared lines or
// curves are ignored.
class TMissingValueSetter : public IMissingValueSetter {
public:
    void setMissingNyValue(int aLayerIdx) override;
    void setMissingEmodValue(int aLayerIdx) override;
    void setMissingIntrinsicXValue(int aLayerIdx) override;
    void setMissingIntrinsicYValue(int aLayerIdx) override;
    void setMissingHeightValue(int aLayerIdx) override;
    void setMissingIndenterRadius() override;
    void setMissingIndenterTildeRadius() override;
    void setMissingIndenterNy() override;
    void setMissingIndenterEmod() override;
    void setMissingEffectiveNy(bool aValue) override;
    void setMissingEffectiveEmod(bool aValue) override;
    void setMissingReducedEmod(bool aValue) override;
    void setMissingContactLoad(bool aValue) override;
    void setMissingContactRadius(bool aValue) override;
    void setMissingContactArea(bool aValue) override;
    void setMissingCurveData(bool aValue) override;
    bool isContactRadiusMissing() override;
    bool isContactAreaMissing() override;
    bool isHardnessValueMissing() override;
    void setMissingProfileContactArea(int aLayerIdx) override;
    void setMissingHardnessValue(bool aValue) override;
    void setMissingProfileHardnessValue(int aLayerIdx) override;
    void setMissingProfileEmodValue(int aLayerIdx) override;
    void setMissingTopoValues() override;
    void setMissingScratchData() override;
    void setMissingAnimationSteps() override;
    void setMissingXStartValue() override;
    void setMissingXEmdValue() override;
    void setMissingYStartValue() override;
    void setMissingYEndValue() override;
    void initializeCurveValues(int aCount) override;
    void reset(int aLayers, bool aHighLightAfterReset) override;
};

} // namespace lamivex
