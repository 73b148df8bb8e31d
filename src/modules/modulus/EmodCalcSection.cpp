/*
 * Saves and restores the inputs of a modulus fit as keys of whichever ini section is active, so
 * the caller selects the section first. Writing puts out the two settings, a flag for whether a
 * fit exists, the fit sets with their trial points, and the check boxes. Reading uses the same key
 * names, but takes all counts first, gathers the trial points in one pass, and only then fills the
 * sets and checks the points. A bad number in the fit block ends the reading with an exception.
 */
#include "modules/modulus/EmodCalcSection.h"

#include "persistence/ini/OrvikIniFile.h"

#include "core/base/TextHelpers.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace lamivex {

namespace {

std::string setKey(int aSet, const char* aName)
{
    return "emodset_" + std::to_string(aSet) + "_" + aName;
}

// Points count from 0, and coordinate 1 is x, 2 is y: set 2, first point, x gives
// "emodset_2_trypoint_0_1". parsePointKey reads this spelling back, so the two must change
// together.
std::string pointKey(int aSet, int aPoint, int aCoordinate)
{
    return "emodset_" + std::to_string(aSet) + "_trypoint_" + std::to_string(aPoint) + "_" +
           std::to_string(aCoordinate);
}

// A missing key is aDefault; a key that does not read as a finite number
// is refused.
double readNumber(const IOrvikIniFile& aIni, const std::string& aKey, double aDefault = 0.0)
{
    // NaN as the fallback marks both a missing key and unreadable text; the look-ups below tell
    // them apart. A key with an empty value counts as missing.
    const double v = aIni.readDoubleValue(aKey, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(v)) {
        if (aIni.valueExists(aKey) && !aIni.readStringValue(aKey, std::string()).empty())
            throw TEmodCalcInputError("emodcalc: " + aKey + " is no number");
        return aDefault;
    }
    if (!std::isfinite(v))
        throw TEmodCalcInputError("emodcalc: " + aKey + " is not finite");
    return v;
}

// The set, point and coordinate of a key "emodset_<set>_trypoint_<point>_<1|2>"
// as pointKey spells the numbers, letters in any case; false for any other
// key, and for a set or point beyond the limits.
bool parsePointKey(std::string_view aKey, int& aSet, int& aPoint, int& aCoordinate)
{
    // Both helpers cut what they matched off the front of aKey, so the chain of calls below reads
    // the key from left to right. aKey is this function's own view, and the caller's stays whole.
    const auto word = [&aKey](std::string_view aWord) {
        if (aKey.size() < aWord.size() || !sameTextIgnoringCase(aKey.substr(0, aWord.size()), aWord))
            return false;
        aKey.remove_prefix(aWord.size());
        return true;
    };
    const auto number = [&aKey](int& aOut, int aLimit) {
        std::size_t n = 0;
        int v = 0;
        for (; n < aKey.size() && aKey[n] >= '0' && aKey[n] <= '9'; ++n) {
            v = v * 10 + (aKey[n] - '0');
            // Testing after each digit keeps v from overflowing on a long run of digits: v is at
            // most aLimit before it is multiplied by 10 again.
            if (v > aLimit)
                return false;
        }
        // There must be a digit, and a leading zero is refused because std::to_string writes none:
        // "0" and "10" pass, "01" does not.
        if (n == 0 || (n > 1 && aKey[0] == '0'))
            return false;
        aOut = v;
        aKey.remove_prefix(n);
        return true;
    };
    // aSet and aPoint may already be overwritten when a later part fails, so they mean something
    // only when the answer is true.
    if (!word("emodset_") || !number(aSet, TEmodFitDataList::kLastSlot) || !word("_trypoint_") ||
        !number(aPoint, kMaxEmodTryPoints) || !word("_") || aKey.size() != 1 ||
        (aKey[0] != '1' && aKey[0] != '2'))
        return false;
    aCoordinate = aKey[0] - '0';
    return true;
}

// The trial points of every set in one pass over the section: a value as
// readNumber would answer it (missing or empty 0), with NaN for a text that
// is no number and an infinity for one that is not finite, so that the
// checks can run in the order of the keys afterwards.
void readTryPoints(const IOrvikIniFile& aIni, const int* aCounts, std::vector<GraphPointArray>& aPoints)
{
    std::vector<std::vector<bool>> seen(aPoints.size());
    for (int i = TEmodFitDataList::kFirstSlot; i <= TEmodFitDataList::kLastSlot; ++i) {
        aPoints[static_cast<std::size_t>(i)].assign(static_cast<std::size_t>(aCounts[i]), TGraphPoint{});
        // Two flags per point, one for each coordinate.
        seen[static_cast<std::size_t>(i)].assign(2 * static_cast<std::size_t>(aCounts[i]), false);
    }
    constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
    aIni.visitSectionValues([&](std::string_view aKey, std::string_view aValue) {
        int set = 0, point = 0, coordinate = 0;
        // The parser bounds the set only from above and the point only by the general limit. Both
        // are held against the real counts here, before they are used as indexes.
        if (!parsePointKey(aKey, set, point, coordinate) || set < TEmodFitDataList::kFirstSlot ||
            point >= aCounts[set])
            return;
        // Point 3, coordinate 2 has flag 2 * 3 + 1 = 7. An element of std::vector<bool> is a proxy
        // object, so auto&& is needed to bind it, and assigning to it changes the stored flag.
        auto&& first = seen[static_cast<std::size_t>(set)]
                           [2 * static_cast<std::size_t>(point) + static_cast<std::size_t>(coordinate - 1)];
        if (first)
            return; // the readers answer the first line of a key
        first = true;
        double v = iniTextToDouble(aValue, kNoNumber);
        // Empty text counts as 0, as in readNumber with its standard default. Other unreadable
        // text stays NaN for checkTryPoint to refuse.
        if (std::isnan(v) && aValue.empty())
            v = 0.0;
        TGraphPoint& p = aPoints[static_cast<std::size_t>(set)][static_cast<std::size_t>(point)];
        (coordinate == 1 ? p.x : p.y) = v;
    });
}

void checkTryPoint(int aSet, int aPoint, int aCoordinate, double aValue)
{
    // NaN is tested first because std::isfinite is false for it too, and the two cases have
    // different messages.
    if (std::isnan(aValue))
        throw TEmodCalcInputError("emodcalc: " + pointKey(aSet, aPoint, aCoordinate) + " is no number");
    if (!std::isfinite(aValue))
        throw TEmodCalcInputError("emodcalc: " + pointKey(aSet, aPoint, aCoordinate) + " is not finite");
}

int readCount(const IOrvikIniFile& aIni, const std::string& aKey, int aDefault)
{
    const double v = readNumber(aIni, aKey, aDefault);
    // The range is tested while the value is still a double, so the cast below always fits. A
    // fraction such as 3.5 is refused, not rounded.
    if (v < 0 || v > kMaxEmodTryPoints || v != std::floor(v))
        throw TEmodCalcInputError("emodcalc: " + aKey + " is out of range (0 .. " +
                                  std::to_string(kMaxEmodTryPoints) + ")");
    return static_cast<int>(v);
}

} // namespace

bool emodFitMade(const TEmodFitDataList* aFits)
{
    if (!aFits)
        return false;
    // A null list, an empty first slot and a first set without points all count as no fit; the
    // later slots are not looked at.
    auto first = aFits->getFitData(TEmodFitDataList::kFirstSlot);
    return first && !first->getTryPointValuess().empty();
}

void writeEmodCalcKeys(IOrvikIniFile& aIni, int aMaxSteps, int aFitAccuracy, const TEmodFitDataList* aFits,
                       const std::vector<bool>& aCheckBoxes)
{
    aIni.writeIntegerValue("maxsteps", aMaxSteps);
    aIni.writeIntegerValue("fit-acc", aFitAccuracy);
    const bool made = emodFitMade(aFits);
    aIni.writeBooleanValue("fit_made", made);
    // When made is true, the list and its first set are known to exist, so both are used without a
    // further test. When it is false, the reader skips the whole block.
    if (made) {
        const auto& first = aFits->getFitData(TEmodFitDataList::kFirstSlot)->getTryPointValuess();
        // The shared count is that of the first set; readEmodCalcKeys falls back on it for a set
        // that has no count key of its own.
        aIni.writeIntegerValue("emodsets_points", static_cast<int>(first.size()));
        for (int i = TEmodFitDataList::kFirstSlot; i <= TEmodFitDataList::kLastSlot; ++i) {
            auto set = aFits->getFitData(i);
            if (!set)
                continue;
            const auto& points = set->getTryPointValuess();
            aIni.writeIntegerValue(setKey(i, "points"), static_cast<int>(points.size()));
            aIni.writeDoubleValue(setKey(i, "c0"), set->getC0Value());
            aIni.writeDoubleValue(setKey(i, "c2"), set->getC2Value());
            aIni.writeDoubleValue(setKey(i, "c4"), set->getC4Value());
            aIni.writeDoubleValue(setKey(i, "c6"), set->getC6Value());
            aIni.writeDoubleValue(setKey(i, "m"), set->getEmodValue());
            aIni.writeDoubleValue(setKey(i, "a"), set->getContactRadiusValue());
            aIni.writeDoubleValue(setKey(i, "h0"), set->getH0Value());
            aIni.writeDoubleValue(setKey(i, "div2"), set->getErrorValue());
            for (std::size_t j = 0; j < points.size(); ++j) {
                aIni.writeDoubleValue(pointKey(i, static_cast<int>(j), 1), points[j].x);
                aIni.writeDoubleValue(pointKey(i, static_cast<int>(j), 2), points[j].y);
            }
        }
    }
    for (std::size_t n = 0; n < aCheckBoxes.size(); ++n)
        aIni.writeBooleanValue("checkbox_" + std::to_string(n), aCheckBoxes[n]);
}

TEmodCalcInputs readEmodCalcKeys(const IOrvikIniFile& aIni, int aMaxLayers)
{
    TEmodCalcInputs in;
    in.maxSteps = aIni.readIntegerValue("maxsteps", 15);
    // Anything but 0 becomes 1, so only the two known accuracies come out.
    in.fitAccuracy = aIni.readIntegerValue("fit-acc", 1) == 0 ? 0 : 1;
    if (aIni.readBooleanValue("fit_made", false)) {
        const int shared = readCount(aIni, "emodsets_points", 0);
        // Every count is checked before any set is built.
        int counts[TEmodFitDataList::kLastSlot + 1] = {};
        for (int i = TEmodFitDataList::kFirstSlot; i <= TEmodFitDataList::kLastSlot; ++i)
            counts[i] = readCount(aIni, setKey(i, "points"), shared);
        std::vector<GraphPointArray> points(TEmodFitDataList::kLastSlot + 1);
        readTryPoints(aIni, counts, points);
        auto fits = std::make_unique<TEmodFitDataList>();
        // The loop below uses each slot without a null test, so this call has to fill them all.
        fits->createFitClasses();
        for (int i = TEmodFitDataList::kFirstSlot; i <= TEmodFitDataList::kLastSlot; ++i) {
            auto set = fits->getFitData(i);
            set->setIndenterPointCount(counts[i]);
            set->setCValues(readNumber(aIni, setKey(i, "c0")), readNumber(aIni, setKey(i, "c2")),
                            readNumber(aIni, setKey(i, "c4")), readNumber(aIni, setKey(i, "c6")));
            const double e = readNumber(aIni, setKey(i, "m"));
            if (e < 0)
                throw TEmodCalcInputError("emodcalc: " + setKey(i, "m") + " is below 0");
            set->setEmodValue(e);
            set->setContactRadiusValue(readNumber(aIni, setKey(i, "a")));
            set->setH0Value(readNumber(aIni, setKey(i, "h0")));
            set->setErrorValue(readNumber(aIni, setKey(i, "div2")));
            GraphPointArray& setPoints = points[static_cast<std::size_t>(i)];
            // readTryPoints only stored the values. Checking them here, after the set's other
            // numbers, makes the exception name the first bad point in set and point order,
            // whatever the order of lines in the file.
            for (int j = 0; j < counts[i]; ++j) {
                checkTryPoint(i, j, 1, setPoints[static_cast<std::size_t>(j)].x);
                checkTryPoint(i, j, 2, setPoints[static_cast<std::size_t>(j)].y);
            }
            set->setTryPointValues(std::move(setPoints));
        }
        in.fits = std::move(fits);
    }
    // One box more than there are layers, because box 0 is the substrate: 3 layers give boxes 0 to
    // 3, and a negative number gives box 0 alone.
    in.checkBoxes.assign(static_cast<std::size_t>(aMaxLayers < 0 ? 1 : aMaxLayers + 1), false);
    for (std::size_t n = 0; n < in.checkBoxes.size(); ++n)
        in.checkBoxes[n] = aIni.readBooleanValue("checkbox_" + std::to_string(n), false);
    return in;
}

std::unique_ptr<TEmodFitDataList> copyEmodFitList(const TEmodFitDataList& aSource)
{
    auto list = std::make_unique<TEmodFitDataList>();
    for (int i = TEmodFitDataList::kFirstSlot; i <= TEmodFitDataList::kLastSlot; ++i)
        if (auto set = aSource.getFitData(i))
            list->setFitData(i, std::shared_ptr<TEmodFitData>(set->copy()));
    return list;
}

} // namespace lamivex
