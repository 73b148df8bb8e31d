/*
 * Keeps the result labels and the calculated flag in step with the project section, and turns the
 * project's two-step field into the separate fields the result page shows. Loading starts from
 * defaults and checks each key of its own, collecting the rejected ones; saving removes odd
 * spellings of these keys before writing the regular ones. For the fields, takeLoadedFields copies
 * grid and values of each step, sharedColourScaleSource picks the scale, and
 * createIStressResultField builds the difference. Problems go to the caller's list when one is
 * given, otherwise straight to a message.
 */
#include "modules/istress/IStressResults.h"

#include "core/base/Messages.h"
#include "core/base/TextHelpers.h"
#include "modules/istress/QVFieldIStress.h"
#include "persistence/ValueFormatting.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cctype>

namespace lamivex {

namespace {

constexpr const char* kWasCalculated = "wascalculated";
constexpr const char* kLayerUsed = "layerused_";
constexpr const char* kFitValue = "fitvalue_";

// Labels are counted from 0 here but from 1 in the file, so callers pass the key's number minus 1;
// a number of 0 becomes -1 and is refused.
bool validIndex(int i)
{
    return i >= 0 && i < kIStressResultCount;
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The number after aStem in aKey, or 0 when the rest is no plain number.
int keyNumber(const std::string& aKey, const std::string& aStem)
{
    // At most six characters may follow the stem, so the number stays below 1000000 and cannot
    // overflow an int.
    if (aKey.size() <= aStem.size() || aKey.size() > aStem.size() + 6 || !startsWith(aKey, aStem))
        return 0;
    int n = 0;
    for (std::size_t i = aStem.size(); i < aKey.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(aKey[i])))
            return 0;
        // For "layerused_12" n goes from 0 to 1 and then to 1 * 10 + 2 = 12.
        n = n * 10 + (aKey[i] - '0');
    }
    return n;
}

// The file's booleans are whole numbers.
bool isBooleanText(const std::string& aText)
{
    const std::string t = trimText(aText);
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    // A lone sign or an empty text is refused, as is anything above 10 characters, sign included:
    // "-1" and "0" pass, "true" and "+" do not.
    if (i >= t.size() || t.size() > 10)
        return false;
    for (; i < t.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(t[i])))
            return false;
    return true;
}

std::string joined(const std::vector<std::string>& aParts)
{
    std::string s;
    for (const std::string& p : aParts)
        s += (s.empty() ? "" : ", ") + p;
    return s;
}

} // namespace

std::string iStressLabelPrefix(int aIndex)
{
    return "i-Stress field " + std::to_string(aIndex + 1) + ": ";
}

void TIStressResults::setIStressResult(int aIndex, double aValueInGigaPascal)
{
    // The prefix written here is the one loadInputs demands of a stored text, so both have to use
    // iStressLabelPrefix.
    if (validIndex(aIndex))
        fLabels[static_cast<std::size_t>(aIndex)].text =
            iStressLabelPrefix(aIndex) + formatGigaPascalValue(aValueInGigaPascal);
}

void TIStressResults::setIStressResultVisibility(int aIndex, bool aVisible)
{
    if (validIndex(aIndex))
        fLabels[static_cast<std::size_t>(aIndex)].visible = aVisible;
}

std::vector<std::string> TIStressResults::getResultsForReport() const
{
    std::vector<std::string> texts;
    for (const TIStressResultLabel& l : fLabels)
        if (l.visible)
            texts.push_back(l.text);
    return texts;
}

void TIStressResults::saveInputs(IOrvikIniFile& aIni) const
{
    aIni.setActiveSection(kIStressSection);
    // Keys of the page that are not rewritten below go; the rewritten ones
    // keep their place.
    auto rewritten = [](const std::string& aKey) {
        // The number alone is not enough: "layerused_007" gives 7 but differs from "layerused_7",
        // so it counts as not rewritten and is deleted. Otherwise both spellings would stand in
        // the section and compete at the next load.
        const int u = keyNumber(aKey, kLayerUsed), f = keyNumber(aKey, kFitValue);
        return aKey == kWasCalculated || (validIndex(u - 1) && aKey == kLayerUsed + std::to_string(u)) ||
               (validIndex(f - 1) && aKey == kFitValue + std::to_string(f));
    };
    for (const std::string& key : aIni.getSectionKeys()) {
        // Lower case is used to recognise the page's own keys, while the test for rewriting sees
        // the key as spelled; "LayerUsed_3" is therefore removed and written anew as
        // "layerused_3".
        const std::string k = lower(key);
        const bool own = k == kWasCalculated || startsWith(k, kLayerUsed) || startsWith(k, kFitValue);
        if (own && !rewritten(key))
            aIni.deleteKey(key);
    }
    aIni.writeBooleanValue(kWasCalculated, fWasCalculated);
    // Hidden labels are written too, so their texts survive a save and load.
    for (int i = 0; i < kIStressResultCount; ++i) {
        const TIStressResultLabel& l = fLabels[static_cast<std::size_t>(i)];
        aIni.writeBooleanValue(kLayerUsed + std::to_string(i + 1), l.visible);
        aIni.writeStringValue(kFitValue + std::to_string(i + 1), l.text);
    }
}

bool TIStressResults::loadInputs(IOrvikIniFile& aIni, std::vector<std::string>* aProblems)
{
    aIni.setActiveSection(kIStressSection);
    std::vector<std::string> bad;
    // Reset before the section is looked for, so a project without one does not keep the results
    // of the project before it. A missing section counts as success.
    fWasCalculated = false;
    fLabels.fill({});
    if (!aIni.sectionExists())
        return true;
    for (const std::string& key : aIni.getSectionKeys()) {
        // Any letter case and leading zeros are accepted on reading. If two keys name the same
        // label, the later one in the section wins.
        const std::string k = lower(key);
        const std::string value = aIni.readStringValue(key, "");
        if (k == kWasCalculated) {
            if (isBooleanText(value))
                fWasCalculated = aIni.readBooleanValue(key, false);
            else
                bad.push_back(key + "=" + value);
        } else if (const int u = keyNumber(k, kLayerUsed); u > 0 || startsWith(k, kLayerUsed)) {
            // The branch is also entered for a stem with an unusable rest, such as "layerused_x"
            // or "layerused_16", so these are reported and not silently passed over. The label
            // then keeps its default.
            if (validIndex(u - 1) && isBooleanText(value))
                fLabels[static_cast<std::size_t>(u - 1)].visible = aIni.readBooleanValue(key, false);
            else
                bad.push_back(key + "=" + value);
        } else if (const int f = keyNumber(k, kFitValue); f > 0 || startsWith(k, kFitValue)) {
            // A stored label text is "0" or the result of its own label.
            if (validIndex(f - 1) && (value == "0" || startsWith(value, iStressLabelPrefix(f - 1))))
                fLabels[static_cast<std::size_t>(f - 1)].text = value;
            else
                bad.push_back(key + "=" + value);
        }
    }
    if (!bad.empty() && aProblems)
        aProblems->insert(aProblems->end(), bad.begin(), bad.end());
    else if (!bad.empty())
        showInputError(kMsgIStressResultsReset, joined(bad));
    return bad.empty();
}

void takeFieldGrid(IQVField& aTarget, const IQVField& aSource)
{
    aTarget.init(aSource.getRangeValues());
    auto coords = [](int n, auto get) {
        // A negative count would turn into a huge size in the cast, hence the lower limit of 0.
        ExtNArray values(static_cast<std::size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i)
            values[static_cast<std::size_t>(i)] = get(i);
        return values;
    };
    // An evenly spaced axis is fully given by the ranges passed to init; explicit coordinates are
    // copied just for the other axes.
    if (!aSource.isXRangeConstant())
        aTarget.setXValues(coords(aSource.getXCount(), [&](int i) { return aSource.getXValue(i); }));
    if (!aSource.isYRangeConstant())
        aTarget.setYValues(coords(aSource.getYCount(), [&](int i) { return aSource.getYValue(i); }));
    if (!aSource.isZRangeConstant())
        aTarget.setZValues(coords(aSource.getZCount(), [&](int i) { return aSource.getZValue(i); }));
}

namespace {

IQVFieldPtr stepOf(const IQVField& aField, int aStep)
{
    auto f = std::make_unique<TQVField>();
    // The grid comes first because initField sets up the storage for it, and the copy below then
    // walks the points of this grid.
    takeFieldGrid(*f, aField);
    if (f->initField(0) != 0)
        return nullptr;
    TQVFieldChanger::setFieldDataFromAnimation(*f, aField, aStep);
    // Runs after the copy, since the extremes have to come from the copied values.
    f->FindMinMaxForRangeArray();
    return f;
}

} // namespace

TIStressFieldPair takeLoadedFields(const IQVField& aProjectField, std::vector<std::string>* aProblems)
{
    TIStressFieldPair pair;
    // The animation length is the index of the last step, counted from 0: a length of 1 means the
    // steps 0 and 1, hence 2 steps.
    const int steps = aProjectField.getCalculatedAniLength() + 1;
    if (steps != 2) {
        const std::string problem = "the project's field has " + std::to_string(steps) + " steps, not 2";
        if (aProblems)
            aProblems->push_back(problem);
        else
            showInputError(kMsgIStressResultsReset, problem);
        return pair;
    }
    pair.orig = stepOf(aProjectField, 1);
    pair.fresh = stepOf(aProjectField, 0);
    // If either copy failed, the other is dropped as well, so callers get both fields or none.
    if (!pair) {
        pair = {};
        if (aProblems)
            aProblems->push_back("the fields do not fit into memory");
        else
            showInputError(700);
    }
    return pair;
}

int sharedColourScaleSource(const IQVField& aOrig, const IQVField& aNew)
{
    // The answer follows the order of the parameters: maxima of 2.5 and 1.8 give 0 for aOrig, 1.8
    // and 2.5 give 1 for aNew.
    return aOrig.getGlobalMaxValue(10) > aNew.getGlobalMaxValue(10) ? 0 : 1;
}

IQVFieldPtr createIStressResultField(const IQVField& aOrig, const IQVField& aNew)
{
    auto r = std::make_unique<TQVFieldIStress>(1);
    takeFieldGrid(*r, aOrig);
    if (r->initField(0) != 0)
        return nullptr;
    // Placed between initField and setFields on purpose: the storage keeps the full x count while
    // the axis shows 3 points. With 101 stored points setFields still picks column 101 / 2 + 1 =
    // 51.
    r->setXSettings(aOrig.getXStart(), aOrig.getXEnd(), 3);
    // setFields subtracts its second argument from its first, so aNew has to stand first to give
    // "new" minus "orig".
    r->setFields(aNew, aOrig);
    return r;
}

} // namespace lamivex
