/*
 * Stores a stack of layers as arrays indexed by layer, and converts, edits, queries and saves it.
 * Layers 1 to fUsedLayers run from the surface down and the substrate's material sits at
 * fUsedLayers + 1, so adding, deleting and splitting layers move that entry too. Moduli are kept
 * as shear moduli in TPa and converted with the ny of the same entry on the way in and out. Depths
 * and thicknesses describe the same stack, and the height setters and layer edits rebuild one from
 * the other. Grid queries turn a depth into a layer index and read that entry.
 */
#include "core/params/MaterialParam.h"

#include "core/base/NumericHelpers.h"
#include "core/terms/TermFieldAccess.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <limits>

namespace lamivex {

TMaterialParam::TMaterialParam(int aMaxLayers) : fMaxLayers(std::max(aMaxLayers, 0))
{
    // Material arrays need index 0, every layer and the substrate behind the last one; depths need
    // only the surface and one lower boundary per layer. With 3 layers that makes 5 entries and 4
    // depths.
    const auto entries = static_cast<std::size_t>(fMaxLayers) + 2;
    const auto depths = static_cast<std::size_t>(fMaxLayers) + 1;
    for (ExtNArray* a : {&fIntrinsicxx, &fIntrinsicyy, &fEmods, &fNys, &fYieldStrengths, &fIntrinsicxy,
                         &fIntrinsicyz, &fIntrinsiczz, &fIntrinsicxz})
        a->assign(entries, 0.0);
    fHeights.assign(depths, 0.0);
    fEnteredHeights.assign(depths, 0.0);
    fModulusValues.assign(entries, nullptr);
}

// Young's modulus in GPa to shear modulus in TPa, E / (2 (1 + ny)). For 200 GPa and ny 0.25 this
// is 0.2 / 2.5 = 0.08. A ny of -1 would make the divisor 0.
double TMaterialParam::toInternal(double aEmodGPa, double aNy)
{
    return aEmodGPa / 1000.0 / ((aNy + 1.0) * 2.0);
}

// The inverse of toInternal for the same ny: 0.08 and 0.25 give 0.08 * 1000 * 1.25 * 2 = 200 GPa.
double TMaterialParam::toPure(double aShearTPa, double aNy)
{
    return aShearTPa * 1000.0 * (aNy + 1.0) * 2.0;
}

std::unique_ptr<TMaterialParam> TMaterialParam::copy() const
{
    return std::make_unique<TMaterialParam>(*this);
}

void TMaterialParam::reset()
{
    std::fill(fHeights.begin(), fHeights.end(), 0.0);
    for (ExtNArray* a : {&fEmods, &fNys, &fIntrinsicxx, &fIntrinsicyy, &fIntrinsiczz, &fIntrinsicxy,
                         &fIntrinsicxz, &fIntrinsicyz})
        std::fill(a->begin(), a->end(), 0.0);
}

void TMaterialParam::setUsedLayers(int aLayers)
{
    // Only the count changes. The substrate is read from entry fUsedLayers + 1 afterwards, so that
    // entry has to be filled by whoever changes the count.
    fUsedLayers = std::clamp(aLayers, 0, fMaxLayers);
}

void TMaterialParam::setEmodValue(int aIndex, double aValue, bool)
{
    setAt(fEmods, aIndex, aValue);
}

double TMaterialParam::getEmodValue(int aIndex, double aTime) const
{
    if (!validEntry(aIndex))
        return 0.0;
    const auto i = static_cast<std::size_t>(aIndex);
    // Time 0 stands for the stored modulus. Another time asks the modulus object, if the entry has
    // one, and converts its GPa result to the internal form so that both paths return the same
    // unit.
    if (aTime != 0.0 && fModulusValues[i] != nullptr)
        return toInternal(fModulusValues[i]->getModulusInGigaPascal(aTime), fNys[i]);
    return fEmods[i];
}

void TMaterialParam::setEmodArray(const ExtNArray& aEmod)
{
    // Copies only the common length, so a shorter array leaves the remaining entries unchanged.
    // The values are taken as internal shear moduli, without conversion.
    const std::size_t n = std::min(aEmod.size(), fEmods.size());
    std::copy_n(aEmod.begin(), n, fEmods.begin());
}

void TMaterialParam::setPureEmodValueInGigaPascal(int aIndex, double aEmod, bool aUpdateEmodDefinition)
{
    // The conversion uses the ny stored at this moment, so ny has to be set before the modulus.
    setEmodValue(aIndex, toInternal(aEmod, getNyValue(aIndex)), aUpdateEmodDefinition);
}

double TMaterialParam::getPureEmodValueInGigaPascal(int aIndex, double aTime) const
{
    return toPure(getEmodValue(aIndex, aTime), getNyValue(aIndex));
}

ExtNArray TMaterialParam::getPureEmodValues() const
{
    ExtNArray result(fEmods.size());
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = getPureEmodValueInGigaPascal(static_cast<int>(i), 0.0);
    return result;
}

// With aUpdateEmodValue the Young's modulus is kept and the stored shear modulus recalculated: 200
// GPa is stored as 0.08 at ny 0.25 and as 0.1 at ny 0. Without it the shear modulus stays and the
// Young's modulus read back changes.
void TMaterialParam::setNyValue(int aIndex, double aValue, bool aUpdateEmodValue)
{
    if (!validEntry(aIndex))
        return;
    if (aUpdateEmodValue) {
        // Has to be read before ny is replaced, because the conversion back needs the old ny.
        const double emod = getPureEmodValueInGigaPascal(aIndex, 0.0);
        fNys[static_cast<std::size_t>(aIndex)] = aValue;
        setPureEmodValueInGigaPascal(aIndex, emod);
    } else {
        fNys[static_cast<std::size_t>(aIndex)] = aValue;
    }
}

double TMaterialParam::getNyValue(int aIndex) const
{
    return at(fNys, aIndex);
}

// The pointer is stored as it is and used later by getEmodValue and setActualTimePoint, so the
// object must live as long as it is set here.
void TMaterialParam::setModulusValue(int aIndex, TModulusValue* aModValue)
{
    if (validEntry(aIndex))
        fModulusValues[static_cast<std::size_t>(aIndex)] = aModValue;
}

TModulusValue* TMaterialParam::getModulusValue(int aIndex) const
{
    return validEntry(aIndex) ? fModulusValues[static_cast<std::size_t>(aIndex)] : nullptr;
}

void TMaterialParam::setYieldStrengthValueInGigaPascal(int aIndex, double aValue)
{
    setAt(fYieldStrengths, aIndex, aValue);
}

double TMaterialParam::getYieldStrengthValueInGigaPascal(int aIndex) const
{
    return at(fYieldStrengths, aIndex);
}

ExtNArray TMaterialParam::getYieldStrengthValues() const
{
    ExtNArray result(static_cast<std::size_t>(fUsedLayers) + 1);
    // The result has the substrate at index 0, unlike the member array, which has it behind the
    // last layer.
    result[0] = at(fYieldStrengths, fUsedLayers + 1);
    for (int i = 1; i <= fUsedLayers; ++i)
        result[static_cast<std::size_t>(i)] = at(fYieldStrengths, i);
    return result;
}

// Adds up the thicknesses from the surface: 2 and 3 give the depths 0, 2 and 5. It runs over all
// slots, also those beyond fUsedLayers.
void TMaterialParam::heightsFromThicknesses()
{
    fEnteredHeights[0] = 0.0;
    fHeights[0] = 0.0;
    for (std::size_t i = 1; i < fHeights.size(); ++i)
        fHeights[i] = fHeights[i - 1] + fEnteredHeights[i];
}

// Needs a top-down pass, since each depth is compared with the one above after that one has been
// corrected. Depths 0, 3, 2 become 0, 3, 3 with the thicknesses 3 and 0.
void TMaterialParam::thicknessesFromHeights()
{
    fHeights[0] = 0.0;
    fEnteredHeights[0] = 0.0;
    // A depth above the one before it is raised to it: that layer gets the
    // thickness 0 and both arrays keep describing the same stack.
    for (std::size_t i = 1; i < fHeights.size(); ++i) {
        fHeights[i] = std::max(fHeights[i], fHeights[i - 1]);
        fEnteredHeights[i] = fHeights[i] - fHeights[i - 1];
    }
}

void TMaterialParam::setEnteredHeightValue(int aIndex, double aValue)
{
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= fEnteredHeights.size())
        return;
    fEnteredHeights[static_cast<std::size_t>(aIndex)] = aValue;
    // The layers below keep their thickness and move: with 2 and 3, setting the first to 4 changes
    // the depths from 2 and 5 to 4 and 7.
    heightsFromThicknesses();
}

void TMaterialParam::setHeightValue(int aIndex, double aValue)
{
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= fHeights.size())
        return;
    fHeights[static_cast<std::size_t>(aIndex)] = aValue;
    // The boundaries below stay, so the next layer gives or takes the difference: with depths 2
    // and 5, moving the first to 3 changes the thicknesses from 2 and 3 to 3 and 2.
    thicknessesFromHeights();
}

ExtNArray TMaterialParam::getHeightValuesForUsedLayers() const
{
    return ExtNArray(fHeights.begin(), fHeights.begin() + fUsedLayers + 1);
}

double TMaterialParam::getCompleteThickness() const
{
    return fUsedLayers == 0 ? 0.0 : at(fHeights, fUsedLayers);
}

// Here index 0 means the substrate, which starts where the last used layer ends. This differs from
// the material arrays and from calcLayerIndex, where it is fUsedLayers + 1.
double TMaterialParam::getLayerStartValue(int aIndex) const
{
    return aIndex == 0 ? at(fHeights, fUsedLayers) : at(fHeights, aIndex - 1);
}

double TMaterialParam::getLayerEndValue(int aIndex) const
{
    // The substrate has no lower boundary, so the largest double stands for its end.
    return aIndex == 0 ? std::numeric_limits<double>::max() : at(fHeights, aIndex);
}

double TMaterialParam::getLayerMiddleValue(int aIndex) const
{
    const double start = getLayerStartValue(aIndex);
    return start + (getLayerEndValue(aIndex) - start) / 2.0;
}

// Finds the layer containing depth z among the first kk layers. With depths 0, 2, 5 and kk 2, z =
// 1 gives 1, z = 2 gives 2 and z = 5 gives 3, the substrate. A depth exactly on a boundary belongs
// to the material below it.
int TMaterialParam::calcLayerIndex(double z, int kk) const
{
    kk = std::clamp(kk, 0, fMaxLayers);
    if (fHeights[static_cast<std::size_t>(kk)] - z <= 0.0)
        return kk + 1;
    int result = 0;
    // Walks upwards as long as the lower boundary is still below z; the last layer that passes is
    // the result. With kk 0 the loop does not run, so a negative z gives 0.
    for (int i = kk; i >= 1; --i) {
        if (fHeights[static_cast<std::size_t>(i)] - z > 0.0)
            result = i;
        else
            break;
    }
    return result;
}

void TMaterialParam::decreaseTopLayerThickness(double aValue)
{
    // With no layers allowed, the array holds only the surface entry.
    if (fEnteredHeights.size() < 2)
        return;
    fEnteredHeights[1] -= aValue;
    // Every deeper boundary moves up by the same amount: thicknesses 2 and 3 less 0.5 give the
    // depths 1.5 and 4.5.
    heightsFromThicknesses();
}

// Copies the whole material of an entry but no depth or thickness, which the callers handle
// themselves. Indexes are not checked, so both must lie within 0 to fMaxLayers + 1.
void TMaterialParam::copyEntry(int aFrom, int aTo)
{
    const auto f = static_cast<std::size_t>(aFrom);
    const auto t = static_cast<std::size_t>(aTo);
    for (ExtNArray* a : {&fEmods, &fNys, &fYieldStrengths, &fIntrinsicxx, &fIntrinsicyy, &fIntrinsiczz,
                         &fIntrinsicxy, &fIntrinsicxz, &fIntrinsicyz})
        (*a)[t] = (*a)[f];
    fModulusValues[t] = fModulusValues[f];
}

bool TMaterialParam::addLayer()
{
    // Stops at fMaxLayers - 1 layers, so that index n + 1 used below still exists in fHeights.
    if (fUsedLayers + 1 > fMaxLayers - 1)
        return false;
    ++fUsedLayers;
    const int n = fUsedLayers;
    fHeights[static_cast<std::size_t>(n + 1)] = fHeights[static_cast<std::size_t>(n)];
    // Entry n was the substrate until now. It is copied one place down and also stays at n, so the
    // new lowest layer starts with the substrate's material.
    copyEntry(n, n + 1);
    thicknessesFromHeights();
    return true;
}

bool TMaterialParam::deleteMaterial(int aLayerIdx)
{
    if (aLayerIdx < 1 || aLayerIdx > fUsedLayers)
        return false;
    const int oldSubstrate = fUsedLayers + 1;
    --fUsedLayers;
    // Moves each following entry up by one, in ascending order so that none is overwritten before
    // it is copied. Deleting layer 2 of 3 moves layer 3 to 2 and the substrate from 4 to 3.
    for (int j = aLayerIdx + 1; j <= oldSubstrate; ++j) {
        copyEntry(j, j - 1);
        // With all fMaxLayers layers in use the substrate has index fMaxLayers + 1, which exists
        // in the material arrays but not among the thicknesses.
        if (static_cast<std::size_t>(j) < fEnteredHeights.size())
            fEnteredHeights[static_cast<std::size_t>(j - 1)] = fEnteredHeights[static_cast<std::size_t>(j)];
    }
    heightsFromThicknesses();
    return true;
}

bool TMaterialParam::splitLayer(int aLayerIdx, int aCount)
{
    // More parts than layers can never fit; refused before the factors are made.
    if (aCount < 1 || aCount > fMaxLayers)
        return false;
    return splitLayerWithFactors(aLayerIdx, ExtNArray(static_cast<std::size_t>(aCount), 1.0 / aCount));
}

// Replaces one layer by as many layers of the same material as there are factors, each factor
// being a share of the old thickness. The boundaries below keep their depth, so the factors should
// add up to 1; a smaller sum would thicken the next layer.
bool TMaterialParam::splitLayerWithFactors(int aLayerIdx, const ExtNArray& aFacs)
{
    // The size is capped before the cast to int. A capped count is still too large and is refused
    // by the next test.
    const int k =
        static_cast<int>(std::min<std::size_t>(aFacs.size(), static_cast<std::size_t>(fMaxLayers) + 2));
    if (k < 1 || aLayerIdx < 1 || aLayerIdx > fUsedLayers || fUsedLayers + k - 1 > fMaxLayers - 1)
        return false;
    const int shift = k - 1;
    // Runs from the substrate upwards, because moving entries down in ascending order would
    // overwrite those not yet moved.
    for (int j = fUsedLayers + 1; j >= aLayerIdx + 1; --j) {
        fHeights[static_cast<std::size_t>(j + shift)] = fHeights[static_cast<std::size_t>(j)];
        copyEntry(j, j + shift);
    }
    // Both values are taken before the loop below overwrites the old lower boundary. Splitting a
    // layer from 1 to 3 into halves gives d = 2 and the new boundaries 2 and 3.
    const double top = fHeights[static_cast<std::size_t>(aLayerIdx - 1)];
    const double d = fHeights[static_cast<std::size_t>(aLayerIdx)] - top;
    double bottom = top;
    for (int j = 0; j < k; ++j) {
        if (j > 0)
            copyEntry(aLayerIdx, aLayerIdx + j);
        bottom += d * aFacs[static_cast<std::size_t>(j)];
        fHeights[static_cast<std::size_t>(aLayerIdx + j)] = bottom;
    }
    thicknessesFromHeights();
    // Raised only now, since the move above needs the old count to find the substrate.
    fUsedLayers += shift;
    return true;
}

double TMaterialParam::depthOfGridIndex(int z, const ITermFieldAccess& aField) const
{
    // Grid indexes count from 1 and the field's z positions from 0.
    return aField.getZValue(z - 1);
}

double TMaterialParam::getEmodValueInTeraPascalAtXYZForIndexes(int, int, int z,
                                                               const ITermFieldAccess& aField) const
{
    // Without layers entry 1 is the substrate, and it is used for any depth; calcLayerIndex would
    // return 0 for a negative one.
    const int i = fUsedLayers == 0 ? 1 : calcLayerIndex(depthOfGridIndex(z, aField), fUsedLayers);
    return getPureEmodValueInGigaPascal(i, 0.0) / 1000.0;
}

double
TMaterialParam::getIntrinsicStressXXValueInTeraPascalAtXYZForIndexes(int, int, int z,
                                                                     const ITermFieldAccess& aField) const
{
    return getIntrinsicXValue(calcLayerIndex(depthOfGridIndex(z, aField), fUsedLayers)) / 1000.0;
}

double
TMaterialParam::getIntrinsicStressYYValueInTeraPascalAtXYZForIndexes(int, int, int z,
                                                                     const ITermFieldAccess& aField) const
{
    return getIntrinsicYValue(calcLayerIndex(depthOfGridIndex(z, aField), fUsedLayers)) / 1000.0;
}

bool TMaterialParam::withBiaxialIntrinsicStressesInOnlyLayer() const
{
    if (fUsedLayers != 1)
        return false;
    const double xx = getIntrinsicXValue(1);
    // The two in-plane stresses are compared with a tolerance, the other components with exactly
    // 0. The test for xx excludes a layer without stress, where both are equal as well.
    return sameValueRelative(xx, getIntrinsicYValue(1)) && xx != 0.0 && getIntrinsicZZValue(1) == 0.0 &&
           getIntrinsicXYValue(1) == 0.0 && getIntrinsicXZValue(1) == 0.0 && getIntrinsicYZValue(1) == 0.0;
}

void TMaterialParam::setActualTimePoint(double aTime)
{
    const TModulusValue* modulus = getModulusValue(1);
    // Overwrites the stored modulus of entry 1, so later reads at time 0 return the value for
    // aTime. An entry without modulus object stays unchanged.
    if (modulus != nullptr)
        setPureEmodValueInGigaPascal(1, modulus->getModulusInGigaPascal(aTime));
}

namespace {

// Key names of one prefix built in one buffer: a load or save names about
// five keys per layer.
class TLayerKeys {
public:
    // The methods return a reference to the one buffer, so a key is valid only until the next
    // call. Prefix "a_" and layer 3 give "a_layer3_ny" for the suffix "_ny".
    explicit TLayerKeys(const std::string& aPrefix) : fKey(aPrefix), fPrefixSize(aPrefix.size()) {}
    const std::string& plain(const char* aName)
    {
        fKey.resize(fPrefixSize);
        fKey += aName;
        return fKey;
    }
    // Must be called before ofLayer, which cuts the key back to the length noted here; plain
    // overwrites the layer part, so it belongs before the layer loop.
    void startLayer(int aLayer)
    {
        fKey.resize(fPrefixSize);
        fKey += "layer";
        fKey += std::to_string(aLayer);
        fLayerSize = fKey.size();
    }
    const std::string& ofLayer(const char* aSuffix)
    {
        fKey.resize(fLayerSize);
        fKey += aSuffix;
        return fKey;
    }

private:
    std::string fKey;
    std::size_t fPrefixSize;
    std::size_t fLayerSize = 0;
};

} // namespace

void TMaterialParam::save2Ini(IOrvikIniFile& aIniSave, const std::string& aSection,
                              const std::string& aPrefix) const
{
    aIniSave.setActiveSection(aSection);
    const int substrate = fUsedLayers + 1;
    TLayerKeys keys(aPrefix);
    aIniSave.writeIntegerValue(keys.plain("layers"), fUsedLayers);
    aIniSave.writeDoubleValue(keys.plain("substrat_ny"), getNyValue(substrate));
    aIniSave.writeDoubleValue(keys.plain("substrat_E"), getPureEmodValueInGigaPascal(substrate, 0.0));
    // The substrate's yield strength is stored under layer number 0, although its entry is
    // fUsedLayers + 1.
    aIniSave.writeDoubleValue(keys.plain("layer0_maxvmises"), getYieldStrengthValueInGigaPascal(substrate));
    for (int i = 1; i <= fUsedLayers; ++i) {
        keys.startLayer(i);
        aIniSave.writeDoubleValue(keys.ofLayer("_ny"), getNyValue(i));
        aIniSave.writeDoubleValue(keys.ofLayer("_h"), getEnteredHeightValue(i));
        aIniSave.writeBooleanValue(keys.ofLayer("_s"), true);
        aIniSave.writeDoubleValue(keys.ofLayer("_E"), getPureEmodValueInGigaPascal(i, 0.0));
        aIniSave.writeDoubleValue(keys.ofLayer("_maxvmises"), getYieldStrengthValueInGigaPascal(i));
    }
}

// Reads what save2Ini writes, with a default for each missing key. A false result means that the
// layer count was out of range and was limited; the values are loaded all the same.
bool TMaterialParam::loadFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection,
                                 const std::string& aPrefix, bool aOldLayerCount,
                                 const TErrorProc& aErrorProc)
{
    aIniLoad.setActiveSection(aSection);
    TLayerKeys keys(aPrefix);
    int layers = 0;
    if (aOldLayerCount) {
        // The marks of old projects carry no prefix.
        TLayerKeys marks("");
        for (int i = 1; i <= fMaxLayers; ++i) {
            marks.startLayer(i);
            if (aIniLoad.readBooleanValue(marks.ofLayer("_s"), false))
                ++layers;
        }
    } else {
        layers = aIniLoad.readIntegerValue(keys.plain("layers"), 1);
    }
    bool inRange = true;
    if (layers < 0 || layers > fMaxLayers) {
        inRange = false;
        const int stored = layers;
        // Limits the count before it is used as an index, so that the substrate entry is at most
        // fMaxLayers + 1.
        layers = std::clamp(layers, 0, fMaxLayers);
        if (aErrorProc)
            aErrorProc(kMaterialLoadErrorNumber, "layer count " + std::to_string(stored) + " outside 0.." +
                                                     std::to_string(fMaxLayers) + "; " +
                                                     std::to_string(layers) + " layers read");
    }
    fUsedLayers = layers;
    const int substrate = layers + 1;
    // ny comes before the modulus here and in the loop, because the modulus is converted with the
    // stored ny: 200 GPa at 0.2 is stored as 0.2 / 2.4.
    setNyValue(substrate, aIniLoad.readDoubleValue(keys.plain("substrat_ny"), 0.2));
    setPureEmodValueInGigaPascal(substrate, aIniLoad.readDoubleValue(keys.plain("substrat_E"), 200.0));
    setYieldStrengthValueInGigaPascal(substrate,
                                      aIniLoad.readDoubleValue(keys.plain("layer0_maxvmises"), 20.0));
    for (int i = 1; i <= layers; ++i) {
        keys.startLayer(i);
        setNyValue(i, aIniLoad.readDoubleValue(keys.ofLayer("_ny"), 0.3));
        // Rebuilds all depths on each call, so they fit the thicknesses once the last layer is
        // read.
        setEnteredHeightValue(i, aIniLoad.readDoubleValue(keys.ofLayer("_h"), 1.0));
        setPureEmodValueInGigaPascal(i, aIniLoad.readDoubleValue(keys.ofLayer("_E"), 500.0));
        setYieldStrengthValueInGigaPascal(i, aIniLoad.readDoubleValue(keys.ofLayer("_maxvmises"), 20.0));
    }
    return inRange;
}

} // namespace lamivex
