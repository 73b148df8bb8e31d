#pragma once
// The layered material: n coating layers (1 is the top layer) over a
// substrate, sized for at most m layers. Per entry: Young's modulus (stored
// as the shear modulus E/1000/(2(1+ny)) in TPa), Poisson's ratio, yield
// strength, six intrinsic stresses and an optional time-dependent modulus.
// The substrate is entry n+1 of the per-entry arrays; layer thicknesses and
// cumulative bottom depths are kept in step.

#include "core/base/LamivexTypes.h"
#include "core/params/ParamServices.h"
#include "core/terms/MaterialParamInterface.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

// A time-dependent Young's modulus. Owned by the material page; a material
// set only refers to it.
class TModulusValue {
public:
    virtual ~TModulusValue() = default;
    virtual double getModulusInGigaPascal(double aTime) const = 0;
    virtual double getModulusInTeraPascal(double aTime) const = 0;
};

class TMaterialParam : public IMaterialParam {
public:
    explicit TMaterialParam(int aMaxLayers);
    TMaterialParam(const TMaterialParam&) = default;
    TMaterialParam& operator=(const TMaterialParam&) = default;
    ~TMaterialParam() override = default;

    // Shear modulus in TPa from Young's modulus in GPa, and back.
    static double toInternal(double aEmodGPa, double aNy);
    static double toPure(double aShearTPa, double aNy);

    // A new independent set with every per-entry value; the modulus objects
    // are shared, not copied.
    virtual std::unique_ptr<TMaterialParam> copy() const;
    // Bottom depths, moduli, Poisson's ratios and intrinsic stresses 0;
    // thicknesses, yield strengths, modulus objects and n stay.
    void reset();

    int getUsedLayers() const override { return fUsedLayers; }
    // Kept within 0..m.
    void setUsedLayers(int aLayers);
    int getMaxLayers() const { return fMaxLayers; }

    // Per-entry values. Getters answer 0 and setters do nothing for an index
    // outside the arrays (m+2 entries; m+1 for depths and thicknesses).
    virtual void setEmodValue(int aIndex, double aValue, bool aUpdateEmodDefinition = false);
    double getEmodValue(int aIndex, double aTime) const;
    const ExtNArray& getEmodValues() const { return fEmods; }
    const ExtNArray& getEmodArray() const { return fEmods; }
    void setEmodArray(const ExtNArray& aEmod);
    void setPureEmodValueInGigaPascal(int aIndex, double aEmod, bool aUpdateEmodDefinition = false);
    double getPureEmodValueInGigaPascal(int aIndex, double aTime) const override;
    ExtNArray getPureEmodValues() const;
    void setNyValue(int aIndex, double aValue, bool aUpdateEmodValue = false);
    double getNyValue(int aIndex) const override;
    const ExtNArray& getNyValues() const { return fNys; }
    void setModulusValue(int aIndex, TModulusValue* aModValue);
    TModulusValue* getModulusValue(int aIndex) const;
    void setYieldStrengthValueInGigaPascal(int aIndex, double aValue);
    double getYieldStrengthValueInGigaPascal(int aIndex) const override;
    // [0] the substrate's yield strength, [i] that of layer i (n+1 entries).
    ExtNArray getYieldStrengthValues() const;

    void setIntrinsicXValue(int aIndex, double aValue) { setAt(fIntrinsicxx, aIndex, aValue); }
    void setIntrinsicYValue(int aIndex, double aValue) { setAt(fIntrinsicyy, aIndex, aValue); }
    void setIntrinsicZZValue(int aIndex, double aValue) { setAt(fIntrinsiczz, aIndex, aValue); }
    void setIntrinsicXYValue(int aIndex, double aValue) { setAt(fIntrinsicxy, aIndex, aValue); }
    void setIntrinsicXZValue(int aIndex, double aValue) { setAt(fIntrinsicxz, aIndex, aValue); }
    void setIntrinsicYZValue(int aIndex, double aValue) { setAt(fIntrinsicyz, aIndex, aValue); }
    double getIntrinsicXValue(int aIndex) const { return at(fIntrinsicxx, aIndex); }
    double getIntrinsicYValue(int aIndex) const { return at(fIntrinsicyy, aIndex); }
    double getIntrinsicZZValue(int aIndex) const { return at(fIntrinsiczz, aIndex); }
    double getIntrinsicXYValue(int aIndex) const { return at(fIntrinsicxy, aIndex); }
    double getIntrinsicXZValue(int aIndex) const { return at(fIntrinsicxz, aIndex); }
    double getIntrinsicYZValue(int aIndex) const { return at(fIntrinsicyz, aIndex); }
    const ExtNArray& getIntrinsicXValues() const { return fIntrinsicxx; }
    const ExtNArray& getIntrinsicYValues() const { return fIntrinsicyy; }
    const ExtNArray& getIntrinsicZZValues() const { return fIntrinsiczz; }
    const ExtNArray& getIntrinsicXYValues() const { return fIntrinsicxy; }
    const ExtNArray& getIntrinsicXZValues() const { return fIntrinsicxz; }
    const ExtNArray& getIntrinsicYZValues() const { return fIntrinsicyz; }

    // Layer geometry.
    void setEnteredHeightValue(int aIndex, double aValue);
    double getEnteredHeightValue(int aIndex) const { return at(fEnteredHeights, aIndex); }
    double getHeightValueForView(int aIndex) const { return at(fEnteredHeights, aIndex); }
    void setHeightValue(int aIndex, double aValue);
    double getHeightValue(int aIndex) const override { return at(fHeights, aIndex); }
    const ExtNArray& getHeightValues() const { return fHeights; }
    const ExtNArray& getEnteredHeightValues() const { return fEnteredHeights; }
    ExtNArray getHeightValuesForUsedLayers() const;
    double getCompleteThickness() const;
    // Index 0 is the substrate here.
    double getLayerStartValue(int aIndex) const;
    double getLayerEndValue(int aIndex) const;
    double getLayerMiddleValue(int aIndex) const;
    // The entry that holds depth z among the first kk layers: kk+1 (the
    // substrate) at or below the bottom of layer kk; a depth on a boundary
    // belongs to the layer below it.
    int calcLayerIndex(double z, int kk) const override;
    void decreaseTopLayerThickness(double aValue);

    // Adding and splitting need room for the substrate's move: they do
    // nothing and answer false when the layer count would pass m-1.
    bool addLayer();
    bool deleteMaterial(int aLayerIdx);
    bool splitLayer(int aLayerIdx, int aCount);
    bool splitLayerWithFactors(int aLayerIdx, const ExtNArray& aFacs);

    // Grid-point lookups; z is the 1-based depth index of the field.
    double getEmodValueInTeraPascalAtXYZForIndexes(int x, int y, int z,
                                                   const ITermFieldAccess& aField) const override;
    virtual double getIntrinsicStressXXValueInTeraPascalAtXYZForIndexes(int x, int y, int z,
                                                                        const ITermFieldAccess& aField) const;
    virtual double getIntrinsicStressYYValueInTeraPascalAtXYZForIndexes(int x, int y, int z,
                                                                        const ITermFieldAccess& aField) const;

    bool withBiaxialIntrinsicStressesInOnlyLayer() const;
    // Young's modulus of layer 1 from its modulus object at that time;
    // nothing without a modulus object.
    void setActualTimePoint(double aTime);
    double getStressFactors(int, int, int) const { return 1.0; }
    void setUseFieldValuesAsEmod(bool aValue) { fWithEmodData = aValue; }
    bool getUseFieldValuesAsEmod() const { return fWithEmodData; }
    void setFieldValueAsEModul(const ITermFieldAccess*, double, double) {}
    void initForFieldCalculation(const TRegionInputs&) {}
    void clearGradients() {}

    void save2Ini(IOrvikIniFile& aIniSave, const std::string& aSection, const std::string& aPrefix) const;
    // A stored layer count outside 0..m is clamped; the error procedure, when
    // given, then gets the message number and a text, and the answer is false.
    bool loadFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection, const std::string& aPrefix,
                     bool aOldLayerCount, const TErrorProc& aErrorProc = {});

private:
    static double at(const ExtNArray& a, int i)
    {
        return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : 0.0;
    }
    static void setAt(ExtNArray& a, int i, double v)
    {
        if (i >= 0 && static_cast<std::size_t>(i) < a.size())
            a[static_cast<std::size_t>(i)] = v;
    }
    bool validEntry(int i) const { return i >= 0 && i < fMaxLayers + 2; }
    void heightsFromThicknesses();
    void thicknessesFromHeights();
    // Every per-entry value of entry aFrom (depth and thickness excluded).
    void copyEntry(int aFrom, int aTo);
    double depthOfGridIndex(int z, const ITermFieldAccess& aField) const;

    int fUsedLayers = 0;
    int fMaxLayers = 0;
    ExtNArray fIntrinsicxx;
    ExtNArray fIntrinsicyy;
    ExtNArray fEmods;
    ExtNArray fNys;
    ExtNArray fHeights;
    ExtNArray fYieldStrengths;
    ExtNArray fEnteredHeights;
    ExtNArray fIntrinsicxy;
    ExtNArray fIntrinsicyz;
    ExtNArray fIntrinsiczz;
    ExtNArray fIntrinsicxz;
    std::vector<TModulusValue*> fModulusValues;
    bool fWithEmodData = false;
};

} // namespace lamivex
