#pragma once
// How code outside the pages marks input values as missing, so that the
// pages can highlight them. The shell implements it over its program-wide
// record of missing values.

namespace lamivex {

class IMissingValueSetter {
public:
    virtual ~IMissingValueSetter() = default;

    // Material line aLayerIdx (0 = substrate).
    virtual void setMissingNyValue(int aLayerIdx) = 0;
    virtual void setMissingEmodValue(int aLayerIdx) = 0;
    virtual void setMissingIntrinsicXValue(int aLayerIdx) = 0;
    virtual void setMissingIntrinsicYValue(int aLayerIdx) = 0;
    virtual void setMissingHeightValue(int aLayerIdx) = 0;
    virtual void setMissingIndenterRadius() = 0;
    virtual void setMissingIndenterTildeRadius() = 0;
    virtual void setMissingIndenterNy() = 0;
    virtual void setMissingIndenterEmod() = 0;
    virtual void setMissingEffectiveNy(bool aValue) = 0;
    virtual void setMissingEffectiveEmod(bool aValue) = 0;
    virtual void setMissingReducedEmod(bool aValue) = 0;
    virtual void setMissingContactLoad(bool aValue) = 0;
    virtual void setMissingContactRadius(bool aValue) = 0;
    virtual void setMissingContactArea(bool aValue) = 0;
    virtual void setMissingCurveData(bool aValue) = 0;
    virtual bool isContactRadiusMissing() = 0;
    virtual bool isContactAreaMissing() = 0;
    virtual bool isHardnessValueMissing() = 0;
    // Profile curve aLayerIdx.
    virtual void setMissingProfileContactArea(int aLayerIdx) = 0;
    virtual void setMissingHardnessValue(bool aValue) = 0;
    virtual void setMissingProfileHardnessValue(int aLayerIdx) = 0;
    virtual void setMissingProfileEmodValue(int aLayerIdx) = 0;
    virtual void setMissingTopoValues() = 0;
    virtual void setMissingScratchData() = 0;
    virtual void setMissingAnimationSteps() = 0;
    virtual void setMissingXStartValue() = 0;
    virtual void setMissingXEmdValue() = 0;
    virtual void setMissingYStartValue() = 0;
    virtual void setMissingYEndValue() = 0;
    // Room for aCount profile curves, every flag false.
    virtual void initializeCurveValues(int aCount) = 0;
    // aLayers + 1 material lines, every flag cleared (the indenter radius
    // flags too, so an earlier project's highlights do not stay); with
    // aHighLightAfterReset the pages highlight afterwards.
    virtual void reset(int aLayers, bool aHighLightAfterReset) = 0;
};

} // namespace lamivex
