#include "modules/modulus/EmodCalcSection.h"

#include "persistence/ini/OrvikIniFile.h"

#include <cmath>
#include <limits>

namespace lamivex {

namespace {

std::string setKey(int aSet, const char* aName)
{
    return "emodset_" + std::to_string(aSet) + "_" + aName;
}

std::string pointKey(int aSet, int aPoint, int aCoordinate)
{
    return "emodset_" + std::to_string(aSet) + "_trypoint_" + std::to_string(aPoint) + "_" +
           std::to_string(aCoordinate);
}

// A missing key is aDefault; a key that does not read as a finite number
// is refused.
double readNumber(const IOrvikIniFile& aIni, const std::string& aKey, double aDefault = 0.0)
{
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

int readCount(const IOrvikIniFile& aIni, const std::string& aKey, int aDefault)
{
    const double v = readNumber(aIni, aKey, aDefault);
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
    if (made) {
        const auto& first = aFits->getFitData(TEmodFitDataList::kFirstSlot)->getTryPointValuess();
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
    in.fitAccuracy = aIni.readIntegerValue("fit-acc", 1) == 0 ? 0 : 1;
    if (aIni.readBooleanValue("fit_made", false)) {
        const int shared = readCount(aIni, "emodsets_points", 0);
        // Every count is checked before any set is built.
        int counts[TEmodFitDataList::kLastSlot + 1] = {};
        for (int i = TEmodFitDataList::kFirstSlot; i <= TEmodFitDataList::kLastSlot; ++i)
            counts[i] = readCount(aIni, setKey(i, "points"), shared);
        auto fits = std::make_unique<TEmodFitDataList>();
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
            GraphPointArray points(static_cast<std::size_t>(counts[i]));
            for (int j = 0; j < counts[i]; ++j) {
                points[static_cast<std::size_t>(j)].x = readNumber(aIni, pointKey(i, j, 1));
                points[static_cast<std::size_t>(j)].y = readNumber(aIni, pointKey(i, j, 2));
            }
            set->setTryPointValues(points);
        }
        in.fits = std::move(fits);
    }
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
