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

// Marks nothing and answers that nothing is missing: for callers without
// pages to highlight.
class TNullMissingValueSetter : public IMissingValueSetter {
public:
    void setMissingNyValue(int) override {}
    void setMissingEmodValue(int) override {}
    void setMissingIntrinsicXValue(int) override {}
    void setMissingIntrinsicYValue(int) override {}
    void setMissingHeightValue(int) override {}
    void setMissingIndenterRadius() override {}
    void setMissingIndenterTildeRadius() override {}
    void setMissingIndenterNy() override {}
    void setMissingIndenterEmod() override {}
    void setMissingEffectiveNy(bool) override {}
    void setMissingEffectiveEmod(bool) override {}
    void setMissingReducedEmod(bool) override {}
    void setMissingContactLoad(bool) override {}
    void setMissingContactRadius(bool) override {}
    void setMissingContactArea(bool) override {}
    void setMissingCurveData(bool) override {}
    bool isContactRadiusMissing() override { return false; }
    bool isContactAreaMissing() override { return false; }
    bool isHardnessValueMissing() override { return false; }
    void setMissingProfileContactArea(int) override {}
    void setMissingHardnessValue(bool) override {}
    void setMissingProfileHardnessValue(int) override {}
    void setMissingProfileEmodValue(int) override {}
    void setMissingTopoValues() override {}
    void setMissingScratchData() override {}
    void setMissingAnimationSteps() override {}
    void setMissingXStartValue() override {}
    void setMissingXEmdValue() override {}
    void setMissingYStartValue() override {}
    void setMissingYEndValue() override {}
    void initializeCurveValues(int) override {}
    void reset(int, bool) override {}
};

} // namespace lamivex
