/*
 * Holds the page's inputs as edit texts with units and moves them between the ini section, the
 * project data and numbers in newtons. Loading from either source fills a fresh object through
 * TCalcPageFormular and TCalcPageLogicForm and takes it over only on success. Saving stages the
 * section in memory before it replaces the old one. Ratio forces depend on a cached check that
 * checkForceRatios renews, so it has to run again after ratios change. The check functions reject
 * sections and project data whose region or field type cannot be used.
 */
#include "pages/calculation/CalcPageInputs.h"

#include "core/base/FileKind.h"
#include "pages/calculation/CalcPageFormular.h"
#include "pages/calculation/CalcPageLogic.h"

#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/base/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <vector>

namespace lamivex {

namespace {

constexpr const char* kSection = "calculation";

// The keys of one component's edit text and unit index.
struct ForceKeys {
    const char* text;
    const char* unit;
};
// The rows follow the component index used for forces, so key and value are paired by position
// alone. A reordered row would store a force under another component's key.
constexpr std::array<ForceKeys, kForceComponentCount> kForceKeys{
    {{"fn", "funit"}, {"tx", "latxunit"}, {"ty", "latyunit"}, {"fr", "rotunit"}, {"mt", "mtunit"}}};
// The normal force has no ratio, hence the empty entry; the loops that use this table start at 1.
constexpr std::array<const char*, kForceComponentCount> kRatioPrefix{"", "tx", "ty", "fr", "mt"};

// Index 0 is a thousand newtons and each step from there divides by 1000, so "2" with index 2 is
// 0.002 N. An index outside the table counts as newton.
double newtonPerUnit(int aUnitIndex)
{
    static constexpr double kFactors[] = {1e3, 1.0, 1e-3, 1e-6, 1e-9, 1e-12, 1e-15};
    return aUnitIndex >= 0 && aUnitIndex <= 6 ? kFactors[aUnitIndex] : 1.0;
}

// Keeps empty parts: "1,,2" gives three parts and an empty text gives one. The caller can
// therefore rely on the number of parts to spot a missing value.
std::vector<std::string> splitAtCommas(const std::string& aText)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto comma = aText.find(',', start);
        parts.push_back(aText.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

// "beta" holds the direction in degrees. Example projects of earlier
// generator versions stored the internal tilting angle of direction 0
// (3 pi / 2, written with 15 digits) instead; no user types that angle in
// degrees, so it reads as what was meant.
double storedDirectionInDegrees(double aStored)
{
    constexpr double kInternalZero = 3 * std::numbers::pi / 2;
    // A tolerance is needed because the angle went through text with 15 digits. 4.71238898038469
    // reads as 0, while 4.712 is about 4e-4 away and stays 4.712.
    return std::fabs(aStored - kInternalZero) < 1e-12 ? 0 : aStored;
}

// Tests the bounds for infinity and NaN itself, because regionFitsCalculationField is given only
// the three point counts.
bool usableRegion(const TRegionInputs& r)
{
    for (double v : {r.x1, r.x2, r.y1, r.y2, r.z1, r.z2}) {
        if (!std::isfinite(v))
            return false;
    }
    return regionFitsCalculationField(r.xn, r.yn, r.zn);
}

std::string regionTooLargeText(const TRegionInputs& r)
{
    return "xn = " + std::to_string(r.xn) + ", yn = " + std::to_string(r.yn) +
           ", zn = " + std::to_string(r.zn) + " do not give a usable field.";
}

} // namespace

double forceEditInNewton(const TForceEditValue& aEdit)
{
    // A blank edit means no force, so it is answered here and never reaches the conversion.
    if (trimView(aEdit.text).empty())
        return 0;
    return strToFloatAnySeparator(aEdit.text) * newtonPerUnit(aEdit.unitIndex);
}

// The original unit is not kept: 2.5 with index 0 reads as 2500 N and comes back as 2500 with
// index 1.
TForceEditValue forceEditFromNewton(double aNewton)
{
    return {formatFloatGeneral(aNewton, 15), 1};
}

int fieldTypeOfCalc3DMode(int aItem)
{
    switch (aItem) {
    case 1:
        return 1;
    case 2:
        return 2;
    // Item 3 skips to type 4, because type 3 is the cut cube that calc3dCuttedCube asks for. Items
    // 0 to 3 survive the way through calc3DModeOfFieldType and back, but type 3 becomes mode 0 and
    // returns as type 0.
    case 3:
        return 4;
    default:
        return 0;
    }
}

int calc3DModeOfFieldType(int aFieldType)
{
    switch (aFieldType) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 4:
        return 3;
    default:
        return 0;
    }
}

bool isValidFieldType(int aFieldType)
{
    return aFieldType >= 0 && aFieldType <= 4;
}

TCalcPageInputs::TCalcPageInputs()
{
    // The text stays empty rather than "0", so setStandardInputValuesIfNeeded can tell an unfilled
    // edit from an entered zero.
    for (TForceEditValue& f : forces)
        f = {std::string(), 1};
}

bool TCalcPageInputs::checkForceRatios()
{
    // Built anew each time, so nothing of an earlier check survives. The normal force is only
    // marked as used and gets neither percent nor reference.
    TForceSettingsCheck check;
    for (int i = 0; i < kForceComponentCount; ++i) {
        check.setUse(i, true);
        if (i > 0) {
            check.setPercent(i, ratios[i].percent);
            check.setDependForce(i, ratios[i].reference);
        }
    }
    const bool ok = check.checkForces(false);
    // The result is cached even when the check fails, so getForceValueByIndex does not repeat it.
    // Changing ratios directly leaves this cache stale until the next call.
    fForceRatios = check;
    fRatiosChecked = true;
    return ok;
}

// A component without a ratio is read from its edit. One with a ratio is its top force times the
// ratio, so 100 N at a ratio of 0.5 gives 50 N. An index outside 0 to 3, such as 4 or -1, is taken
// as tilting.
double TCalcPageInputs::getForceValueByIndex(int aIndex)
{
    const int i = aIndex >= 0 && aIndex <= 3 ? aIndex : fiTilting;
    if (i == fiNormal || !ratios[i].isRatio)
        return getForceEditInNewton(i);
    if (!fRatiosChecked)
        checkForceRatios();
    const double ratio = fForceRatios.getRatio(i);
    if (ratio == 0)
        return 0;
    // A component that is its own top is read from its edit, since a recursive call with the same
    // index would never end.
    const int top = fForceRatios.getTopForce(i);
    // The top force carries no percent, so this ends after one more step.
    return (top == i ? getForceEditInNewton(i) : getForceValueByIndex(top)) * ratio;
}

bool TCalcPageInputs::loadDiffersFrom(const std::array<double, kForceComponentCount>& aReference)
{
    // Renews the cache first, because the ratios may have changed since the last check and the
    // loop below depends on it.
    checkForceRatios();
    if (!sameValueRelative(getNormalForceValueInNewton(), aReference[fiNormal]))
        return true;
    for (int i = 1; i < kForceComponentCount; ++i) {
        // Only the normal force gets a relative tolerance; the other components count as changed
        // at the smallest difference.
        if (getForceValueByIndex(i) != aReference[i])
            return true;
    }
    return false;
}

double TCalcPageInputs::getFacValue() const
{
    return trimView(facText).empty() ? 2.0 : strToFloatAnySeparator(facText);
}

std::int32_t TCalcPageInputs::getUendValue() const
{
    if (trimView(uendText).empty())
        return 0;
    const double v = strToFloatAnySeparator(uendText);
    // Written as a negated "less than" so that NaN is refused too. Casting a double that does not
    // fit into 32 bits is undefined behaviour, so this must stay ahead of the cast.
    if (!(std::fabs(v) < 2147483647.0))
        throw ConvertError("'" + uendText + "' is no valid uend");
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    return static_cast<std::int32_t>(std::nearbyint(v));
}

void TCalcPageInputs::setStandardInputValuesIfNeeded()
{
    for (TForceEditValue& f : forces) {
        if (trimView(f.text).empty())
            f.text = "0";
    }
}

void TCalcPageInputs::setStandardForceValues()
{
    // Starts at 1 so the normal force survives. Unlike setStandardInputValuesIfNeeded this
    // overwrites entered values and resets the units.
    for (int i = 1; i < kForceComponentCount; ++i)
        forces[i] = {"0", 1};
}

void TCalcPageInputs::saveInputs(IOrvikIniFile& aIni, const TCalcSaveContext& aContext)
{
    setSplashText("Saving calculation parameters ...");
    try {
        // Written into a section of its own first, so a failure leaves the
        // old section as it was.
        auto staged = createMemoryIniFile();
        IOrvikIniFile& s = *staged;
        s.setActiveSection(kSection);
        s.writeBooleanValue("useDefects", useDefects);
        s.writeBooleanValue("use_standard", useStandard);
        s.writeBooleanValue("without_newtonexp", aContext.forceScaleFactor == 1);
        for (int i = 0; i < kForceComponentCount; ++i)
            s.writeStringValue(kForceKeys[i].text, forces[i].text);
        for (int i = 1; i < kForceComponentCount; ++i) {
            const std::string p = kRatioPrefix[i];
            s.writeDoubleValue(p + "_ratio_percent", ratios[i].percent);
            s.writeIntegerValue(p + "_ratio_unit", ratios[i].reference);
            s.writeBooleanValue(p + "_isratio", ratios[i].isRatio);
        }
        s.writeDoubleValue("beta", beta);
        s.writeIntegerValue("lengthunit", 2);
        // With a field available its own region and field type are saved, not the page's texts,
        // which may have been edited since. Without one the texts are converted to micrometres
        // first.
        const TRegionInputs r =
            aContext.fieldAvailable ? aContext.fieldRegion : regionLogic().getValuesInMicroMeter();
        s.writeDoubleValue("x1", r.x1);
        s.writeDoubleValue("x2", r.x2);
        s.writeIntegerValue("xn", r.xn);
        s.writeDoubleValue("y1", r.y1);
        s.writeDoubleValue("y2", r.y2);
        s.writeIntegerValue("yn", r.yn);
        s.writeDoubleValue("z1", r.z1);
        s.writeDoubleValue("z2", r.z2);
        s.writeIntegerValue("zn", r.zn);
        s.writeIntegerValue("field_type", aContext.fieldAvailable ? aContext.fieldFieldType : fieldType);
        // A text that is no number is stored as 0 here, whereas getUendValue hands it to the
        // strict conversion.
        s.writeDoubleValue("uend", strToFloatDef(uendText, 0));
        s.writeStringValue("fac", facText);
        s.writeIntegerValue("acc", uListDensity);
        s.writeBooleanValue("wasCalculated", aContext.wasCalculated);
        // Tilting before rotating, as the section always had it.
        s.writeIntegerValue("funit", forces[fiNormal].unitIndex);
        s.writeIntegerValue("latxunit", forces[fiLateralX].unitIndex);
        s.writeIntegerValue("latyunit", forces[fiLateralY].unitIndex);
        s.writeIntegerValue("mtunit", forces[fiTilting].unitIndex);
        s.writeIntegerValue("rotunit", forces[fiRotating].unitIndex);
        s.writeBooleanValue("idealised_indenter", aContext.idealisedIndenter);

        // The target is touched only now, after every value has been written to the staged
        // section. A failure before this line ends in the message below, and the caller gets no
        // result value.
        aIni.setActiveSection(kSection);
        aIni.replaceSectionWith(s);
    } catch (const std::exception& e) {
        showInputError(619, e.what());
    }
}

void TCalcPageInputs::loadForceRatioInputs(const IOrvikIniFile& aIni)
{
    // Reads from whatever section is active in aIni, as none is selected here. Missing keys give
    // percent 0, reference 0 and no ratio.
    for (int i = 1; i < kForceComponentCount; ++i)
        ratios[i].percent = aIni.readDoubleValue(std::string(kRatioPrefix[i]) + "_ratio_percent", 0);
    for (int i = 1; i < kForceComponentCount; ++i) {
        const std::string p = kRatioPrefix[i];
        ratios[i].reference = aIni.readIntegerValue(p + "_ratio_unit", 0);
        ratios[i].isRatio = aIni.readBooleanValue(p + "_isratio", false);
    }
    checkForceRatios();
}

TCalcSectionInputs readCalculationSectionInputs(IOrvikIniFile& aIni)
{
    TCalcSectionInputs in;
    in.region = readStoredRegion(aIni, kSection);
    // A missing force reads as "0" in newtons. The unit index is taken as stored; newtonPerUnit
    // later treats one out of range as newton.
    for (int i = 0; i < kForceComponentCount; ++i)
        in.forces[i] = {aIni.readStringValue(kForceKeys[i].text, "0"),
                        aIni.readIntegerValue(kForceKeys[i].unit, 1)};
    in.fieldType = aIni.readIntegerValue("field_type", 0);
    return in;
}

// Stops at the first problem, in the order forces, region, field type, so at most one error is
// reported. Without a callback in aReport the message goes to showInputError.
bool checkCalculationSection(const TCalcSectionInputs& aInputs, const TInputErrorReport& aReport)
{
    const auto tell = [&aReport](int aNumber, const std::string& aText) {
        if (aReport)
            aReport(aNumber, aText);
        else
            showInputError(aNumber, aText);
    };
    for (int i = 0; i < kForceComponentCount; ++i) {
        const std::string& t = aInputs.forces[i].text;
        // NAN as the fallback lets a single isfinite test catch both unreadable text and infinite
        // numbers. Blank text passes because it counts as 0.
        if (!trimView(t).empty() && !std::isfinite(strToFloatDef(t, NAN))) {
            tell(610, std::string(kForceKeys[i].text) + " = " + t);
            return false;
        }
    }
    const TRegionInputs r = aInputs.region.inMicroMeter();
    if (!usableRegion(r)) {
        tell(609, regionTooLargeText(r));
        return false;
    }
    if (!isValidFieldType(aInputs.fieldType)) {
        tell(609, "field_type = " + std::to_string(aInputs.fieldType));
        return false;
    }
    return true;
}

// Applies the same region and field type limits to project data, so both sources are held to one
// rule.
bool checkCalculationData(const TCalcPageData& aData)
{
    const TRegionInputs& r = aData.getRegionInputs();
    if (!usableRegion(r)) {
        showInputError(609, regionTooLargeText(r));
        return false;
    }
    if (!isValidFieldType(aData.getFieldType())) {
        showInputError(609, "field_type = " + std::to_string(aData.getFieldType()));
        return false;
    }
    return true;
}

// Gives code outside this file access to the helper, which the unnamed namespace hides.
double storedDirectionInDegreesOf(double aStored)
{
    return storedDirectionInDegrees(aStored);
}

bool TCalcPageInputs::loadInputs(IOrvikIniFile& aIni)
{
    // Everything is loaded into a separate object that page refers to, so a refused load leaves
    // the current inputs as they were.
    TCalcPageInputs next;
    TCalcPageFormular page(next);
    TCalcPageLogicForm logic;
    if (!logic.loadInputs(aIni, page))
        return false;
    *this = std::move(next);
    return true;
}

TCalcPageData TCalcPageInputs::toProjectData(const TCalcSaveContext& aContext) const
{
    TCalcPageData d(kSection);
    d.setUseDefects(useDefects);
    d.setUseStandard(useStandard);
    d.setWithoutNewtonExp(aContext.forceScaleFactor == 1);
    // An empty or unreadable force is 0, as the section route reads it.
    d.setNormalForceValue(strToFloatDef(forces[fiNormal].text, 0));
    d.setLateralXValue(strToFloatDef(forces[fiLateralX].text, 0));
    d.setLateralYValue(strToFloatDef(forces[fiLateralY].text, 0));
    d.setRotationValue(strToFloatDef(forces[fiRotating].text, 0));
    d.setTiltingValue(strToFloatDef(forces[fiTilting].text, 0));
    d.setLateralXRatio(ratios[fiLateralX].percent);
    d.setLateralXRatioUnit(ratios[fiLateralX].reference);
    d.setUseLateralXRatio(ratios[fiLateralX].isRatio);
    d.setLateralYRatio(ratios[fiLateralY].percent);
    d.setLateralYRatioUnit(ratios[fiLateralY].reference);
    d.setUseLateralYRatio(ratios[fiLateralY].isRatio);
    d.setRotationRatio(ratios[fiRotating].percent);
    d.setRotationRatioUnit(ratios[fiRotating].reference);
    d.setUseRotationRatio(ratios[fiRotating].isRatio);
    d.setTiltingRatio(ratios[fiTilting].percent);
    d.setTiltingRatioUnit(ratios[fiTilting].reference);
    d.setUseTiltingRatio(ratios[fiTilting].isRatio);
    d.setBetaValue(beta);
    d.setLengthUnit(2);
    if (aContext.fieldAvailable) {
        d.setRegionInputs(aContext.fieldRegion);
        d.setFieldType(aContext.fieldFieldType);
    } else {
        // Works on a copy, so the conversion cannot touch the region member of this const method.
        TFieldInputTexts shown = region;
        d.setRegionInputs(TFieldInputLogic(shown).getValuesInMicroMeter());
        d.setFieldType(fieldType);
    }
    const double uend = strToFloatDef(uendText, 0);
    // A number too large for 32 bits, or NaN, becomes 0 here instead of throwing as in
    // getUendValue, so the export still completes.
    d.setUEndValue(std::fabs(uend) < 2147483647.0 ? static_cast<std::int32_t>(std::nearbyint(uend)) : 0);
    // The fallback 2 matches what getFacValue answers for a blank text.
    d.setFacValue(strToFloatDef(facText, 2));
    d.setAccuracyValue(uListDensity);
    d.setWasCalculated(aContext.wasCalculated);
    d.setNormalForceUnit(forces[fiNormal].unitIndex);
    d.setLateralXUnit(forces[fiLateralX].unitIndex);
    d.setLateralYUnit(forces[fiLateralY].unitIndex);
    d.setRotationUnit(forces[fiRotating].unitIndex);
    d.setTiltingUnit(forces[fiTilting].unitIndex);
    d.setIdealisedIndenter(aContext.idealisedIndenter);
    d.setPriority(4);
    return d;
}

bool TCalcPageInputs::fromProjectData(const TCalcPageData& aData)
{
    TCalcPageInputs next;
    TCalcPageFormular page(next);
    TCalcPageLogicForm logic;
    // As in loadInputs, only a complete load replaces this object; on false nothing has changed.
    if (!logic.loadDataFromProject(aData, page))
        return false;
    *this = std::move(next);
    return true;
}

TNeededForcePanel neededForcePanel(bool aLoadDots, bool aTembrikOrSACMode, bool aStrelvoLateralMode)
{
    TNeededForcePanel p;
    // In these modes the record is returned as constructed, before changed is set.
    if (aTembrikOrSACMode || aStrelvoLateralMode)
        return p;
    p.changed = true;
    // The force panel and the load dot label exclude each other: one is shown exactly when the
    // other is not.
    p.forcePanelVisible = !aLoadDots;
    p.loadDotLabelVisible = aLoadDots;
    p.loadDotMode = aLoadDots;
    return p;
}

void TCalcPageInputs::setInputFieldsForLoaddots(const TLoadDotArray& aDots)
{
    // Needed before the lambda runs, because front() on an empty array is undefined.
    if (aDots.empty())
        return;
    // The larger of the maximum and the absolute minimum.
    const auto extreme = [&aDots](double TLoadDotItem::*aField) {
        double lo = aDots.front().*aField;
        double hi = lo;
        for (const TLoadDotItem& d : aDots) {
            lo = std::min(lo, d.*aField);
            hi = std::max(hi, d.*aField);
        }
        // The result is never negative, as the absolute value of lo is a lower limit. Values -5
        // and 3 give 5; -2 and 7 give 7.
        return std::max(hi, std::fabs(lo));
    };
    forces[fiLateralX] = forceEditFromNewton(extreme(&TLoadDotItem::tx));
    forces[fiLateralY] = forceEditFromNewton(extreme(&TLoadDotItem::ty));
    forces[fiRotating] = forceEditFromNewton(extreme(&TLoadDotItem::rot));
    forces[fiTilting] = forceEditFromNewton(extreme(&TLoadDotItem::mt));
    // Without a tilting load its direction has no meaning, so beta keeps its value. The four
    // forces above are already replaced by then, and the normal force is not changed at all.
    if (getForceEditInNewton(fiTilting) == 0)
        return;
    // Turns the internal angle, where 3 pi / 2 is direction 0, into degrees: 2 pi gives 90.
    beta = (extreme(&TLoadDotItem::mta) - 3 * std::numbers::pi / 2) * 180 / std::numbers::pi;
}

void TCalcPageInputs::copyInputs(TCalcPageInputs& aSource)
{
    // Changes are made on a copy, so an exception from a conversion leaves this object as it was.
    // Ratios, uendText and facText are not taken from the source.
    TCalcPageInputs next = *this;
    next.regionLogic().setValuesInMicroMeter(aSource.regionLogic().getValuesInMicroMeter());
    // Forces arrive in newtons whatever unit the source shows, so "2" with index 0 becomes 2000
    // with index 1.
    next.forces[fiNormal] = forceEditFromNewton(aSource.getForceEditInNewton(fiNormal));
    next.forces[fiTilting] = forceEditFromNewton(aSource.getTiltingValueInNewton());
    next.beta = aSource.beta;
    next.forces[fiLateralX] = forceEditFromNewton(aSource.getForceEditInNewton(fiLateralX));
    next.forces[fiLateralY] = forceEditFromNewton(aSource.getForceEditInNewton(fiLateralY));
    next.forces[fiRotating] = forceEditFromNewton(aSource.getForceEditInNewton(fiRotating));
    next.useStandard = aSource.useStandard;
    next.fieldType = aSource.fieldType;
    // The check uses this object's own ratios, which the copy kept, and renews the cache before
    // the copy is taken over.
    next.checkForceRatios();
    *this = std::move(next);
}

// Reads one region per line and returns the last valid one. A bad line ends the reading with
// aError set, and the result is then the last region before it or nothing. Callers have to look at
// aError as well as the result; a file with only blank lines gives nothing and leaves aError
// alone.
std::optional<TRegionInputs> TCalcPageInputs::LoadConfigXYZ(const std::string& aFileName, std::string& aError)
{
    if (const std::string kind = specialFileKind(aFileName); !kind.empty()) {
        aError = "cannot open " + specialFileText(aFileName, kind);
        return std::nullopt;
    }
    std::ifstream in(aFileName);
    if (!in) {
        aError = "cannot open " + aFileName;
        return std::nullopt;
    }
    std::optional<TRegionInputs> last;
    std::string line;
    while (std::getline(in, line)) {
        if (trimView(line).empty())
            continue;
        const auto open = line.find('(');
        // Searches from the opening bracket on, so a closing bracket earlier in the line cannot
        // give a negative length.
        const auto close = line.find(')', open == std::string::npos ? 0 : open);
        const std::vector<std::string> parts = open == std::string::npos || close == std::string::npos
                                                   ? std::vector<std::string>{}
                                                   : splitAtCommas(line.substr(open + 1, close - open - 1));
        try {
            if (parts.size() != 9)
                throw ConvertError("nine values expected");
            // Sends all three counts through the XN text of a scratch object, so they are
            // converted by the same rule as the page's own count text.
            auto count = [](const std::string& t) {
                TFieldInputTexts f;
                f.setText(TFieldInputTexts::XN, t);
                return f.getXNValue();
            };
            // The line goes axis by axis as from, to, count, while TRegionInputs takes the six
            // bounds first and the counts last. That is why parts 2, 5 and 8 come at the end.
            TRegionInputs r{strToFloatAnySeparator(parts[0]),
                            strToFloatAnySeparator(parts[1]),
                            strToFloatAnySeparator(parts[3]),
                            strToFloatAnySeparator(parts[4]),
                            strToFloatAnySeparator(parts[6]),
                            strToFloatAnySeparator(parts[7]),
                            count(parts[2]),
                            count(parts[5]),
                            count(parts[8])};
            // Applied line by line, so after an error further down this object already shows the
            // last valid region.
            regionLogic().setValuesInMicroMeter(r);
            last = r;
        } catch (const std::exception& e) {
            aError = "'" + line + "': " + e.what();
            return last;
        }
    }
    return last;
}

} // namespace lamivex
