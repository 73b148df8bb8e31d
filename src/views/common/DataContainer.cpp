/*
 * Keeps a series of numbers and the decimal exponent of its unit in step, so that a rescaling
 * changes both and the physical values stay the same. The container works out a power of ten,
 * applies it to its array and passes the opposite change to its unit, which turns it into a prefix
 * move. Texts and captions then read the unit's current scale. TUnitSignCalculator makes a similar
 * choice for field values without touching them, and the factory functions at the end supply units
 * with their base scale, step and type.
 */
#include "views/common/DataContainer.h"

#include "core/base/NumericHelpers.h"
#include "core/base/TextHelpers.h"
#include "data/fields/QVField.h"
#include "persistence/ValueFormatting.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lamivex {

namespace {

// The step is used as a divisor and in a modulo, so zero must not get through.
int validStep(int step)
{
    return step > 0 ? step : 3;
}

// The numbers' decimal exponent that belongs to a prefix move of d.
int numberExponentOfPrefixMove(int d, int step)
{
    // A prefix move of 3 at step 6 means 10^6 in the numbers, at step 9 it means 10^9.
    return step % 3 == 0 ? d * (step / 3) : d;
}

bool hasLowType(int t)
{
    return t >= 0 && t <= 4;
}

} // namespace

TDataContainerUnit::TDataContainerUnit(std::string aUnit, std::string aShortName, std::string aLongName,
                                       int aBase, int aChange, int aTypeIdx, bool aIsGroup)
    : fShortName(std::move(aShortName)), fLongName(std::move(aLongName)), fUnit(std::move(aUnit)),
      fActScale(aBase), fBaseScale(aBase), fScaleChange(validStep(aChange)), fTypeIdx(aTypeIdx),
      fIsGroup(aIsGroup)
{
}

std::string TDataContainerUnit::getUnitText() const
{
    if (!fUnit.empty() || fActScale == 0)
        return trimBlanks(getUnitPrefixUtf8(static_cast<std::int8_t>(fActScale)) + fUnit);
    return "10^" + std::to_string(fActScale);
}

int TDataContainerUnit::changeScale(int aExponent)
{
    // Inverse of numberExponentOfPrefixMove for steps that are multiples of 3: an exponent change
    // of -6 at step 6 moves the prefix by -3.
    const int r = static_cast<int>(std::nearbyint(static_cast<double>(aExponent) * 3.0 / fScaleChange));
    fActScale += r;
    return r;
}

// The test is not symmetric, because only the argument's type and group flag widen it. Data of
// type 1 accept an axis of type 7, but data of type 7 do not accept an axis of type 1. Against a
// group, equality is required as soon as either type lies in 0 .. 4.
bool TDataContainerUnit::sameUnit(const IDataContainerUnit& aOther) const
{
    const int other = aOther.getTypeIdx();
    if (other == kUnitTypeAny)
        return true;
    if (aOther.isGroup()) {
        if (hasLowType(fTypeIdx) || hasLowType(other))
            return fTypeIdx == other;
        return true;
    }
    return fTypeIdx == other;
}

IDataContainerUnitPtr TDataContainerUnit::copy() const
{
    return std::make_shared<TDataContainerUnit>(fUnit, fShortName, fLongName, fBaseScale, fScaleChange,
                                                fTypeIdx, fIsGroup);
}

// The unit is held by shared pointer and rescaled in place, so two containers must not be given
// the same unit object: scaling one would change the unit text of the other without touching its
// numbers.
TQVDataContainer::TQVDataContainer(IDataContainerUnitPtr aUnit) : fUnit(std::move(aUnit))
{
    if (!fUnit)
        throw std::invalid_argument("data container without unit");
}

std::size_t TQVDataContainer::checkedIndex(int i) const
{
    if (i < 0 || i >= getDataCount())
        throw std::out_of_range("data container index " + std::to_string(i));
    return static_cast<std::size_t>(i);
}

// Takes two passes, as the deviation needs the finished average: 1 and 3 give average 2 and
// deviation 1. Both results are stored and stay as they are when values are added, deleted or
// rescaled, so call this after such changes and before reading them. An empty series gives 0 for
// both.
int TQVDataContainer::calculateStatistics()
{
    const auto n = fData.size();
    fAverage = 0;
    fDeviation = 0;
    if (n > 0) {
        double sum = 0;
        for (double v : fData)
            sum += v;
        fAverage = sum / static_cast<double>(n);
        double sq = 0;
        for (double v : fData)
            sq += (v - fAverage) * (v - fAverage);
        fDeviation = std::sqrt(sq / static_cast<double>(n));
    }
    return static_cast<int>(n);
}

std::string TQVDataContainer::valueText(double v) const
{
    return valueToTextWithPrefix(v, fUnit->getActScale(), fUnit->getPlainUnitText(), fUnit->getScaleChange());
}

std::string TQVDataContainer::getMinText() const
{
    return valueText(getDataMin());
}
std::string TQVDataContainer::getMaxText() const
{
    return valueText(getDataMax());
}
std::string TQVDataContainer::getAverageText() const
{
    return valueText(fAverage);
}
std::string TQVDataContainer::getDeviationText() const
{
    return valueText(fDeviation);
}

void TQVDataContainer::deleteValue(int i)
{
    fData.erase(fData.begin() + static_cast<std::ptrdiff_t>(checkedIndex(i)));
}

double TQVDataContainer::multiplyValue(int i, double f)
{
    double& v = fData[checkedIndex(i)];
    v *= f;
    return v;
}

double TQVDataContainer::getValue(int i) const
{
    return fData[checkedIndex(i)];
}

// Lengths 1500 and 2000 at exponent -6 become 1.5 and 2, the helper answers 3 and the unit moves
// to -3, so µm turn into mm.
int TQVDataContainer::normalizeScale()
{
    const int e = scaleArrayToCommonExponent(fData, fUnit->getScaleChange());
    if (e == 0)
        return 0;
    // The flag records changes of scale only; adding, deleting or multiplying values does not set
    // it.
    fChanged = true;
    return fUnit->changeScale(e);
}

void TQVDataContainer::setScaleExponent(int aScale)
{
    const int d = aScale - fUnit->getActScale();
    if (d == 0)
        return;
    fChanged = true;
    // The numbers move against the prefix. For Pa² going from 12 to 9, d is -3 and e is -6: the
    // numbers grow by 10^6, and changeScale(-6) moves the prefix by the -3 wanted.
    const int e = numberExponentOfPrefixMove(d, fUnit->getScaleChange());
    scaleArrayByPowerOfTen(fData, -e);
    fUnit->changeScale(e);
}

void TQVDataContainer::copyScaleTo(IDataContainer& aOther) const
{
    // Hands over the prefix exponent, not a factor, so the other container works out its own
    // number change from its own scale and step.
    aOther.setScaleExponent(fUnit->getActScale());
}

void TQVDataContainer::resetScale()
{
    setScaleExponent(fUnit->getBaseScale());
}

std::string TQVDataContainer::getAxisCaption() const
{
    return captionWithUnit(getLongName(), getUnitText());
}

void TQVDataContainer::clear()
{
    // Emptying first leaves resetScale nothing to rescale; it only returns the unit to its base,
    // the scale at which new values are then expected.
    fData.clear();
    resetScale();
}

IDataContainerPtr TQVDataContainer::copy() const
{
    auto result = std::make_shared<TQVDataContainer>(fUnit->copy());
    // The copied unit starts at its base scale, so the numbers have to be taken back there first.
    // A length of 1.5 at -3 with base -6 gives e = 3 and becomes 1500; normalising then brings it
    // to 1.5 at -3 again. The copy chooses its scale afresh, so it can differ from a scale set by
    // hand on the source. Statistics are not carried over.
    const int e =
        numberExponentOfPrefixMove(fUnit->getActScale() - fUnit->getBaseScale(), fUnit->getScaleChange());
    const double f = powerOfTen(e);
    result->fData.reserve(fData.size());
    for (double v : fData)
        result->fData.push_back(e == 0 ? v : v * f);
    result->normalizeScale();
    return result;
}

IDataContainerPtr TQVDataContainer::createEmptyCopy() const
{
    return std::make_shared<TQVDataContainer>(fUnit->copy());
}

double TQVDataContainer::getDataMin() const
{
    return getMinOfArray(fData);
}
double TQVDataContainer::getDataMax() const
{
    return getMaxOfArray(fData);
}

void TQVDataContainer::applyFunction(const std::function<double(double)>& f)
{
    // The function sees the numbers at their current scale, and the unit is left alone.
    for (double& v : fData)
        v = f(v);
}

void TQVDataContainer::sortAscending()
{
    // Stable, as the neighbour-exchange passes are; NaN goes last.
    std::stable_sort(fData.begin(), fData.end(), [](double a, double b) {
        // A plain a < b would break the strict weak ordering std::stable_sort requires once NaN is
        // present. Here NaNs count as equal to each other and greater than any number.
        if (std::isnan(a))
            return false;
        if (std::isnan(b))
            return true;
        return a < b;
    });
}

int scaleToCommonExponent(double& a, double& b, int aStep)
{
    // Infinity would never leave the dividing loop, and a step of 0 would never make progress in
    // either loop.
    if (!std::isfinite(a) || !std::isfinite(b) || aStep <= 0)
        return 0;
    const double f = powerOfTen(aStep);
    int s = 0;
    // The pair 0 and 0.002 becomes 0 and 2 with s = 3. Two zeros are excluded because multiplying
    // would never lift them to 1.
    while (std::fabs(b) < 1 && std::fabs(a) < 1 && !(a == 0 && b == 0)) {
        a *= f;
        b *= f;
        s += aStep;
    }
    // Both must exceed the step, so a small minimum keeps a large maximum unscaled: 5 and 5000000
    // stay. Exactly 1000 at step 3 also stays.
    while (std::fabs(b) > f && std::fabs(a) > f) {
        a /= f;
        b /= f;
        s -= aStep;
    }
    return s;
}

void scaleArrayByPowerOfTen(ExtNArray& values, int e)
{
    if (e == 0)
        return;
    // Division by an exact power keeps 0.15 as 0.15 where multiplying by 1e-3 would not.
    if (e < 0) {
        const double f = powerOfTen(-e);
        for (double& v : values)
            v /= f;
    } else {
        const double f = powerOfTen(e);
        for (double& v : values)
            v *= f;
    }
}

int scaleArrayToCommonExponent(ExtNArray& values, int aStep)
{
    if (values.empty())
        return 0;
    // Only these local extremes are scaled step by step; the array then gets the total exponent in
    // one operation, which avoids repeated rounding.
    double mn = getMinOfArray(values);
    double mx = getMaxOfArray(values);
    const int s = scaleToCommonExponent(mn, mx, aStep);
    scaleArrayByPowerOfTen(values, s);
    return -s;
}

std::string TUnitSignCalculator::calculateUnitSign(double minValue, double maxValue, int k,
                                                   const IQVField& field)
{
    // Finds b, the exponent that suits the larger extreme, then fits it to the field's step. With
    // unit exponent -6, step 3 and a maximum of 50000, b rises to -2 and is lowered to -3, so the
    // stored exponent is -3 and 50000 µm read as 50 mm. Non-finite extremes skip the search,
    // leaving b at the unit exponent and storing 0.
    const int unitExp = field.getUnitExp(k);
    int b = unitExp;
    double lo = minValue, hi = maxValue;
    if (std::isfinite(lo) && std::isfinite(hi)) {
        while (std::fabs(hi) > 10 || std::fabs(lo) > 10) {
            hi /= 10;
            lo /= 10;
            ++b;
        }
        while (std::fabs(hi) < 1 && std::fabs(lo) < 1 && !(hi == 0 && lo == 0)) {
            hi *= 10;
            lo *= 10;
            --b;
        }
    }
    const int s = validStep(field.getScaleExp(k));
    // The second modulo keeps r non-negative, so b is rounded down below the unit exponent as
    // well. A maximum of 0.02 at exponent -6 gives b = -8 and r = 1, hence -9: the numbers are
    // multiplied by 1000 and read as 20 nm.
    const int r = (((b - unitExp) % s) + s) % s;
    if (r != 0)
        b -= r;
    fScaleExp = unitExp - b;
    const std::string caption = trimBlanks(field.getUnitCaption(k));
    if (caption.empty() && fScaleExp != 0)
        return "10^" + std::to_string(-fScaleExp);
    // Converts the number exponent into a prefix move: at step 6 a stored exponent of -6 raises
    // the prefix by 3.
    const int prefix = static_cast<int>(std::nearbyint(unitExp - static_cast<double>(fScaleExp) / s * 3));
    return trimBlanks(getUnitPrefixUtf8(static_cast<std::int8_t>(prefix)) + field.getUnitCaption(k));
}

IDataContainerUnitPtr createStressDataUnit(const std::string& aName)
{
    return std::make_shared<TDataContainerUnit>("Pa", aName, aName, 12, 3, kUnitTypeStress, true);
}
IDataContainerUnitPtr createStressesDataUnit()
{
    return createStressDataUnit("stresses");
}
IDataContainerUnitPtr createHardnessDataUnit()
{
    return createStressDataUnit("hardness");
}
IDataContainerUnitPtr createBiaxialStressDataUnit()
{
    return std::make_shared<TDataContainerUnit>("Pa", "biaxial stresse", "biaxial stresse", 12, 3,
                                                kUnitTypeStress, true);
}
IDataContainerUnitPtr createYieldStrengthDataUnit()
{
    return createStressDataUnit("yield strength");
}
IDataContainerUnitPtr createReducedEmodDataUnit()
{
    return std::make_shared<TDataContainerUnit>("Pa", "reduced Emod", "reduced Young's modulus", 12, 3,
                                                kUnitTypeStress, true);
}
IDataContainerUnitPtr createStressSquaredDataUnit()
{
    // Step 6, because a prefix move of 10^3 counts squared in the numbers; the cubed unit below
    // has 9 for the same reason.
    return std::make_shared<TDataContainerUnit>("Pa\u00B2", "", "", 12, 6, kUnitTypeStressSquared, true);
}
IDataContainerUnitPtr createStressCubedDataUnit()
{
    return std::make_shared<TDataContainerUnit>("Pa\u00B3", "", "", 12, 9, kUnitTypeStressCubed, true);
}
IDataContainerUnitPtr createEnergyDataUnit()
{
    return std::make_shared<TDataContainerUnit>("J", "energies", "energies", -6, 3, kUnitTypeEnergy, true);
}
IDataContainerUnitPtr createLengthDataUnit(const std::string& aShortName, const std::string& aLongName)
{
    return std::make_shared<TDataContainerUnit>("m", aShortName, aLongName, -6, 3, kUnitTypeLength, true);
}
IDataContainerUnitPtr createDisplacementDataUnit()
{
    return createLengthDataUnit("displacements", "displacements");
}
IDataContainerUnitPtr createIndentationDepthDataUnit()
{
    return createLengthDataUnit("depth", "indentation depth");
}
IDataContainerUnitPtr createForceDataUnit(const std::string& aShortName, const std::string& aLongName)
{
    return std::make_shared<TDataContainerUnit>("N", aShortName, aLongName, 0, 3, kUnitTypeForce, true);
}
IDataContainerUnitPtr createIndentationLoadDataUnit()
{
    return createForceDataUnit("load", "indentation load");
}
IDataContainerUnitPtr createLoadErrorDataUnit()
{
    return createForceDataUnit("load", "load error");
}
IDataContainerUnitPtr createDimensionlessDataUnit()
{
    return std::make_shared<TDataContainerUnit>("", "", "", 0, 3, kUnitTypeDimensionless, true);
}
IDataContainerUnitPtr createDimensionlessDataUnit7()
{
    // As an axis unit this type accepts any data, since sameUnit answers true for it before
    // looking further.
    return std::make_shared<TDataContainerUnit>("", "", "", 0, 3, kUnitTypeAny, true);
}
IDataContainerUnitPtr createXPositionDataUnit()
{
    // The three position units are not groups, so an axis carrying one accepts only data of
    // exactly that type.
    return std::make_shared<TDataContainerUnit>("m", "x", "x", -6, 3, kUnitTypeXPosition, false);
}
IDataContainerUnitPtr createYPositionDataUnit()
{
    return std::make_shared<TDataContainerUnit>("m", "y", "y", -6, 3, kUnitTypeYPosition, false);
}
IDataContainerUnitPtr createZPositionDataUnit()
{
    return std::make_shared<TDataContainerUnit>("m", "z", "z", -6, 3, kUnitTypeZPosition, false);
}

// Together the six predicates cover 1 .. 33 without overlap, so the order in which
// createFieldValueDataUnit asks them does not matter. A new component number has to be added to
// exactly one of them.
bool isStressComponent(int c)
{
    return (c >= 1 && c <= 7) || (c >= 10 && c <= 13) || c == 29;
}
bool isDisplacementComponent(int c)
{
    return c >= 14 && c <= 16;
}
bool isEnergyComponent(int c)
{
    return c >= 23 && c <= 25;
}
bool isDimensionlessComponent(int c)
{
    return (c >= 17 && c <= 22) || (c >= 26 && c <= 28) || c == 32 || c == 33;
}
bool isStressSquaredComponent(int c)
{
    return c == 8 || c == 30;
}
bool isStressCubedComponent(int c)
{
    return c == 9 || c == 31;
}

IDataContainerUnitPtr createFieldValueDataUnit(int index)
{
    // The group serves only as a template for unit text, scale, step and type. Being new, it still
    // stands at its base scale, so getActScale gives the base.
    IDataContainerUnitPtr group;
    if (isStressComponent(index))
        group = createStressesDataUnit();
    else if (isDisplacementComponent(index))
        group = createDisplacementDataUnit();
    else if (isEnergyComponent(index))
        group = createEnergyDataUnit();
    else if (isDimensionlessComponent(index))
        group = createDimensionlessDataUnit();
    else if (isStressSquaredComponent(index))
        group = createStressSquaredDataUnit();
    else if (isStressCubedComponent(index))
        group = createStressCubedDataUnit();
    else
        throw std::out_of_range("no field component " + std::to_string(index));
    static const TQVField names;
    // Components count from 1 and the name tables from 0: component 8 takes entry 7 and the Pa²
    // template. Numbers below 1 have already thrown, so the cast cannot wrap.
    const auto i = static_cast<std::size_t>(index - 1);
    return std::make_shared<TDataContainerUnit>(
        group->getPlainUnitText(), names.getComponentShortNames().at(i), names.getComponentNames().at(i),
        group->getActScale(), group->getScaleChange(), group->getTypeIdx(), false);
}

} // namespace lamivex
