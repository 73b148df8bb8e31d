/*
 * Reads, converts, checks and shows the region of a field calculation: start, end and point count
 * on each axis. TFieldInputLogic works on the page through fFormular, while TFieldInputTexts holds
 * a region as nine texts with a length unit. Reading can also write, since getValues adjusts the
 * ends of one-point axes. Selecting a unit in TFieldInputTexts rescales the coordinates present,
 * so loading code selects the unit first and writes the numbers afterwards.
 */
#include "pages/calculation/FieldInput.h"

#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/base/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lamivex {

namespace {

// 10^(3k) for k = -3 ... 3, exact doubles.
double powerOfThousand(int k)
{
    static constexpr double kPowers[] = {1e-9, 1e-6, 1e-3, 1.0, 1e3, 1e6, 1e9};
    // Two valid unit indexes differ by at most 3, so the clamp matters only for other indexes,
    // which get the nearest end factor.
    return kPowers[std::clamp(k, -3, 3) + 3];
}

bool validUnitIndex(int aIndex)
{
    return aIndex >= 0 && aIndex <= 3;
}

} // namespace

bool regionFitsCalculationField(std::int32_t aXn, std::int32_t aYn, std::int32_t aZn, int aAniSteps)
{
    // Besides refusing an empty region, this makes every factor at least 1, so the division below
    // never divides by zero.
    if (aXn < 1 || aYn < 1 || aZn < 1 || aAniSteps < 0)
        return false;
    // Each factor is below 2^31, so the running product is checked before
    // every step and cannot overflow.
    std::int64_t n = kCalculationFieldComponents;
    for (std::int64_t f :
         {std::int64_t{aXn}, std::int64_t{aYn}, std::int64_t{aZn}, std::int64_t{aAniSteps} + 1}) {
        // With whole numbers this is the same as n * f exceeding the limit: for a limit of 100 and
        // f = 7 the quotient is 14, so 14 passes (98) and 15 is refused (105).
        if (n > kMaxCalculationFieldValues / f)
            return false;
        n *= f;
    }
    return true;
}

// Index 2 is the micrometre with factor 1; index 1 gives 1000 and index 3 gives 0.001.
double lengthUnitToMicroMeter(int aUnitIndex)
{
    return powerOfThousand(2 - aUnitIndex);
}

// Each count is read before its end because a one-point axis gets its end overwritten on the page.
// With x1 = 3, x2 = 8 and xn = 1, x2 becomes 3 before it is read back.
TRegionInputs TFieldInputLogic::getValues()
{
    TRegionInputs r;
    r.x1 = fFormular.getX1Value();
    r.xn = fFormular.getXNValue();
    if (r.xn == 1)
        fFormular.setX2Value(r.x1);
    r.x2 = fFormular.getX2Value();
    r.y1 = fFormular.getY1Value();
    r.yn = fFormular.getYNValue();
    if (r.yn == 1)
        fFormular.setY2Value(r.y1);
    r.y2 = fFormular.getY2Value();
    r.z1 = fFormular.getZ1Value();
    r.zn = fFormular.getZNValue();
    if (r.zn == 1)
        fFormular.setZ2Value(r.z1);
    r.z2 = fFormular.getZ2Value();
    return r;
}

TRegionInputs TFieldInputLogic::getValuesInMicroMeter()
{
    TRegionInputs r = getValues();
    const double f = lengthUnitToMicroMeter(fFormular.getLengthComboIndex());
    for (double* v : {&r.x1, &r.x2, &r.y1, &r.y2, &r.z1, &r.z2})
        *v *= f;
    return r;
}

void TFieldInputLogic::show(const TRegionInputs& r)
{
    fFormular.setX1Value(r.x1);
    fFormular.setX2Value(r.x2);
    fFormular.setXNValue(r.xn);
    fFormular.setY1Value(r.y1);
    fFormular.setY2Value(r.y2);
    fFormular.setYNValue(r.yn);
    fFormular.setZ1Value(r.z1);
    fFormular.setZ2Value(r.z2);
    fFormular.setZNValue(r.zn);
}

void TFieldInputLogic::setValuesInMicroMeter(const TRegionInputs& aRegion)
{
    // The unit comes first: selected after show, a change from index 1 would multiply the new
    // micrometre values by 1000.
    fFormular.setLengthComboIndexAndSelect(2);
    show(aRegion);
}

// The result is in the unit shown, not in micrometres, and the call can change the page through
// getValues.
double TFieldInputLogic::getMaxInput()
{
    const TRegionInputs r = getValues();
    double m = 0;
    for (double v : {r.x1, r.x2, r.y1, r.y2, r.z1, r.z2})
        m = std::max(m, std::fabs(v));
    return m;
}

bool TFieldInputLogic::checkRange(bool aForceXYValues)
{
    fFormular.checkEmptyInputs();
    TRegionInputs r;
    try {
        r = getValues();
    } catch (const std::exception& e) {
        showInputError(620, e.what());
        return false;
    }
    // Equal ends are refused only for several points, since getValues has already made them equal
    // on a one-point axis. A count of 0 passes here and is caught by its own test below.
    auto endNotAfterStart = [](double a1, double a2, std::int32_t n) {
        return a1 > a2 || (n > 1 && sameValueRelative(a1, a2));
    };
    int number = 0;
    if (endNotAfterStart(r.x1, r.x2, r.xn))
        number = 602;
    else if (endNotAfterStart(r.y1, r.y2, r.yn))
        number = 603;
    else if (endNotAfterStart(r.z1, r.z2, r.zn))
        number = 604;
    else if (r.z1 < 0)
        number = 605;
    else if (r.xn < 1)
        number = 606;
    else if (r.yn < 1)
        number = 607;
    else if (r.zn < 1)
        number = 608;
    else if (aForceXYValues && !(r.xn > 1 && r.yn > 1))
        number = 621;
    if (number != 0) {
        showInputError(number);
        return false;
    }
    if (!regionFitsCalculationField(r.xn, r.yn, r.zn)) {
        showInputError(620, "xn * yn * zn = " + std::to_string(std::int64_t{r.xn} * r.yn * r.zn) +
                                " points are too many for a field.");
        return false;
    }
    return true;
}

// A section without these keys gives one point at the origin in micrometres. The unit index is
// kept as read; inMicroMeter and showStoredRegion both replace an invalid one by 2.
TStoredRegion readStoredRegion(IOrvikIniFile& aIniLoad, const std::string& aSection)
{
    aIniLoad.setActiveSection(aSection);
    TStoredRegion stored;
    stored.unitIndex = aIniLoad.readIntegerValue("lengthunit", 2);
    TRegionInputs& r = stored.shown;
    r.x1 = aIniLoad.readDoubleValue("x1", 0);
    r.x2 = aIniLoad.readDoubleValue("x2", 0);
    r.xn = aIniLoad.readIntegerValue("xn", 1);
    r.y1 = aIniLoad.readDoubleValue("y1", 0);
    r.y2 = aIniLoad.readDoubleValue("y2", 0);
    r.yn = aIniLoad.readIntegerValue("yn", 1);
    r.z1 = aIniLoad.readDoubleValue("z1", 0);
    r.z2 = aIniLoad.readDoubleValue("z2", 0);
    r.zn = aIniLoad.readIntegerValue("zn", 1);
    return stored;
}

TRegionInputs TStoredRegion::inMicroMeter() const
{
    TRegionInputs r = shown;
    const double f = lengthUnitToMicroMeter(validUnitIndex(unitIndex) ? unitIndex : 2);
    for (double* v : {&r.x1, &r.x2, &r.y1, &r.y2, &r.z1, &r.z2})
        *v *= f;
    return r;
}

void TFieldInputLogic::loadValuesFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection)
{
    showStoredRegion(readStoredRegion(aIniLoad, aSection));
}

void TFieldInputLogic::showStoredRegion(const TStoredRegion& aStored)
{
    fFormular.setLengthComboIndexAndSelect(validUnitIndex(aStored.unitIndex) ? aStored.unitIndex : 2);
    show(aStored.shown);
    // Magnitudes are summed because signed values such as -10 and 10 would cancel. If all six
    // coordinates are zero, x2 becomes 1 in the unit shown. One-point axes are already adjusted
    // here, so 0 to 5 with xn = 1 counts as zero.
    const TRegionInputs r = getValues();
    if (std::fabs(r.x1) + std::fabs(r.x2) + std::fabs(r.y1) + std::fabs(r.y2) + std::fabs(r.z1) +
            std::fabs(r.z2) ==
        0)
        fFormular.setX2Value(1);
}

void TFieldInputLogic::setStandardValues(const TCalculationSetting& aSetting,
                                         const TCalcPageRounding& aRounding, double aA, double aH,
                                         bool aFitLayerHeightMode)
{
    // This is the inverse of lengthUnitToMicroMeter: at index 3 a setting of 5 is shown as 5000.
    // Rounding comes after scaling and so acts on the number the user sees; counts are not scaled.
    const double f = powerOfThousand(fFormular.getLengthComboIndex() - 2);
    auto coord = [&](const char* name) { return aRounding.roundValue(aSetting.getValue(name, aA, aH) * f); };
    auto count = [&](const char* name) {
        return static_cast<std::int32_t>(std::nearbyint(aSetting.getValue(name, aA, aH)));
    };
    fFormular.setX1Value(coord("x1"));
    fFormular.setX2Value(coord("x2"));
    fFormular.setXNValue(count("xn"));
    fFormular.setY1Value(coord("y1"));
    fFormular.setY2Value(coord("y2"));
    fFormular.setYNValue(count("yn"));
    fFormular.setZ1Value(coord("z1"));
    fFormular.setZ2Value(aFitLayerHeightMode ? aRounding.roundValue(2 * aA * f) : coord("z2"));
    fFormular.setZNValue(count("zn"));
}

// Reads the counts directly instead of through getValues, so the page stays unchanged.
bool TFieldInputLogic::isXZDefined()
{
    return fFormular.getYNValue() == 1 && fFormular.getZNValue() != 1 && fFormular.getXNValue() != 1;
}

// The order is start, end and count for x, y and z; the defaults in checkEmptyInputs follow it
// too.
TFieldInputTexts::TFieldInputTexts() : fTexts{"-10", "10", "20", "-10", "10", "20", "0", "5", "10"} {}

void TFieldInputTexts::setNumber(Edit aEdit, double v)
{
    fTexts[aEdit] = formatFloatGeneral(v, 15);
    // Without this, number would go on returning the value parsed from the previous text.
    forgetNumber(aEdit);
}

double TFieldInputTexts::number(Edit aEdit) const
{
    // A text reads the same with either program separator, so the kept
    // number stays valid until the text changes.
    const unsigned bit = 1u << aEdit;
    // One bit per edit marks a parsed number. It is set only after parsing, so a text that throws
    // is parsed again on the next call.
    if ((fNumberKnown & bit) == 0) {
        fNumbers[aEdit] = strToFloatAnySeparator(fTexts[aEdit]);
        fNumberKnown |= bit;
    }
    return fNumbers[aEdit];
}

std::int32_t TFieldInputTexts::count(Edit aEdit) const
{
    const std::string_view t = trimView(fTexts[aEdit]);
    std::int32_t v = 0;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // std::from_chars does not accept a leading plus sign, so it is skipped here.
    if (!t.empty() && *first == '+')
        ++first;
    const auto [ptr, ec] = std::from_chars(first, last, v);
    // The whole text must be used up, which refuses "10.5", and a number beyond 32 bits such as
    // "3000000000" fails through ec.
    if (t.empty() || ec != std::errc() || ptr != last)
        throw ConvertError("'" + fTexts[aEdit] + "' is not a valid integer value");
    return v;
}

void TFieldInputTexts::setLengthComboIndexAndSelect(int aIndex)
{
    fUnitIndex = aIndex;
    // The coordinates keep their physical length: going from index 2 to 1 gives d = -1, and 50
    // becomes 0.05. Selecting the same unit again leaves the texts untouched.
    const int d = aIndex - fOldIndex;
    if (d != 0) {
        for (Edit e : {X1, X2, Y1, Y2, Z1, Z2})
            setNumber(e, number(e) * powerOfThousand(d));
    }
    fOldIndex = aIndex;
}

void TFieldInputTexts::checkEmptyInputs()
{
    static const std::array<const char*, 9> kDefaults{"0", "1", "10", "0", "0", "1", "0", "1", "10"};
    for (std::size_t i = 0; i < fTexts.size(); ++i) {
        if (trimView(fTexts[i]).empty()) {
            fTexts[i] = kDefaults[i];
            forgetNumber(static_cast<Edit>(i));
        }
    }
}

double TCalcPageRounding2Integer::roundValue(double aValue) const
{
    if (aValue < 0)
        return -roundValue(-aValue);
    const double r = std::ceil(aValue);
    for (double step : {20.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
        if (r < 11)
            return r;
        if (r < step + 1)
            return step;
    }
    return r;
}

} // namespace lamivex
