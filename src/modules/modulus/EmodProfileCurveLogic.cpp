/*
 * Keeps a list of indentation curves in two parallel forms, the measured values in fProfileData
 * and the visible line in fLines, joined by the same index. The setters change both, so value and
 * label stay in step. A list comes from an ini file or from the current project, and both ways end
 * in showLinesAndFinishLoading, which rebuilds fUsedIndexes from the usage flags. Loading from a
 * file puts the old list back on an error, and saving gathers everything in memory before the
 * target file is touched.
 */
#include "modules/modulus/EmodProfileCurveLogic.h"

#include "core/base/Messages.h"
#include "persistence/LoadPageOptionsData.h"
#include "persistence/QVProject.h"
#include "persistence/ValueFormatting.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

namespace lamivex {

namespace {

// Two defaults for a missing Poisson's ratio: the first for a curve section without "ny", the
// second for a project line that holds none.
constexpr double kSectionNy = 0.208;
constexpr double kProjectNy = 0.2;

TProfileModulusInputs projectModulusInputs()
{
    // Without a project, or without its load page inputs, the struct's own defaults are returned.
    TProfileModulusInputs inputs;
    if (const auto project = getActualProject())
        if (const auto load = project->getLoadPageInputs()) {
            inputs.indenterNy = load->getIndenterNyValue();
            inputs.indenterEmod = load->getIndenterEmodValueInGigaPascal();
            inputs.effectiveNy = load->getEffectiveNyValue();
        }
    return inputs;
}

// A number of the active section: the default when the key is missing, an
// error when it is there but no number.
bool readNumber(const IOrvikIniFile& aIni, const std::string& aKey, double aDefault, double& aValue)
{
    // One look-up for a stored number; a second only tells a missing key
    // from an unreadable one.
    aValue = aIni.readDoubleValue(aKey, std::numeric_limits<double>::quiet_NaN());
    // A stored infinity fails this test as well and is then refused below, because its key exists.
    // After a false return aValue is not finite and must not be used.
    if (std::isfinite(aValue))
        return true;
    if (aIni.valueExists(aKey))
        return false;
    aValue = aDefault;
    return true;
}

// Whether the active section holds a curve value line ("..._value_<j>=").
bool hasValueLines(const IOrvikIniFile& aIni)
{
    bool found = false;
    aIni.visitSectionValues([&found](std::string_view aKey, std::string_view) {
        // Once found, the flag stays true for the rest of the visit.
        found = found || aKey.find("_value_") != std::string_view::npos;
    });
    return found;
}

// Whether aName is aPrefix followed by a decimal index (answered in aIndex).
bool curveSectionIndex(const std::string& aName, const std::string& aPrefix, long long& aIndex)
{
    // The name must be longer than the prefix, so at least one character is left to be a digit.
    if (aName.size() <= aPrefix.size() || aName.compare(0, aPrefix.size(), aPrefix) != 0)
        return false;
    const std::string digits = aName.substr(aPrefix.size());
    // Twelve digits always fit a long long, so std::stoll cannot run out of range. With the prefix
    // "curve", "curve12" gives 12 and "curve1b" is refused.
    if (digits.size() > 12)
        return false;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    aIndex = std::stoll(digits);
    return true;
}

// A line that could not be read: the message and its text.
struct TProfileLoadFailure {
    int number;
    std::string text;
};

} // namespace

// projectModulusInputs is stored as a function and not called here, so makeCalculator gets the
// values of the project that is current at the time of each call.
TEmodProfileCurveLogic::TEmodProfileCurveLogic()
    : fProfileData(std::make_unique<TProfileCompleteData>("profiling")), fModulusInputs(projectModulusInputs)
{
}

void TEmodProfileCurveLogic::report(int aNumber, const std::string& aText) const
{
    // A set fReport takes the message in place of the message box call, not in addition to it.
    if (fReport)
        fReport(aNumber, aText);
    else
        showInputError(aNumber, aText);
}

void TEmodProfileCurveLogic::createProfileData()
{
    fProfileData = std::make_unique<TProfileCompleteData>("profiling");
}

// Data, lines and used indexes are cleared together, since an index kept from the old list would
// point at nothing.
void TEmodProfileCurveLogic::resetCurves()
{
    createProfileData();
    fLines.clear();
    fUsedIndexes.clear();
}

void TEmodProfileCurveLogic::createLines(int aCount)
{
    createProfileData();
    fUsedIndexes.clear();
    // A negative count gives an empty list. The used indexes stay empty until updateUsedIndexes
    // runs.
    fLines.assign(static_cast<std::size_t>(aCount > 0 ? aCount : 0), TCurveLine{});
    fProfileData->setCurveCount(getCurveCount());
    fProfileData->setCurveSectionValue(fCurveSection);
    for (int i = 0; i < getCurveCount(); ++i)
        createLine(fLines[static_cast<std::size_t>(i)], i);
}

// Sets up only the visible part of a line; values and label texts come later through the setters.
// The panel stays hidden until showLinesAndFinishLoading, so a half-filled list is not shown.
void TEmodProfileCurveLogic::createLine(TCurveLine& aLine, int aIndex)
{
    const bool extended = useExtendedLines();
    const TLinePanel panelTemplate = getLinePanelTemplate();
    aLine.p = panelTemplate;
    aLine.p.visible = false;
    aLine.p.tag = aIndex;
    aLine.p.colour = aIndex % 2 == 1 ? kLineColourWhite : kLineColourSkyBlue;
    aLine.p.box.top = aIndex * panelTemplate.box.height;

    aLine.nameLabel = getNameLabelTemplate();
    aLine.nameLabel.box.top = 2;
    aLine.useCB = TLineCheckBox{};
    aLine.useCB.checked = true;
    // The box stands 16 to the left of the name and is 12 wide, which leaves a gap of 4. The name
    // label must therefore be placed first. The height is the one a new TLineCheckBox has.
    aLine.useCB.box = {aLine.nameLabel.box.left - 16, aLine.nameLabel.box.top, 12, aLine.useCB.box.height};
    aLine.useCB.visible = showUseCheckBoxes();
    aLine.useCB.enabled = canChangeCurveUsage();

    auto label = [](int aLeft, int aTop, int aWidth, bool aVisible) {
        TLineLabel l;
        l.box = {aLeft, aTop, aWidth, 0};
        l.visible = aVisible;
        return l;
    };
    aLine.redElabel = label(352, 2, 120, true);
    // Extended lines have two rows, at 2 and 22, and so need a name that wraps and the value
    // columns moved to the right. Plain lines keep one row.
    if (extended) {
        aLine.nameLabel.autoSize = false;
        aLine.nameLabel.wordWrap = true;
        aLine.nameLabel.box.height = panelTemplate.box.height - 4;
        aLine.nameLabel.box.width = 400;
        aLine.redElabel.box.left = 450;
        aLine.effElabel = label(450, 22, 120, true);
    }
    const int valueLeft = extended ? 612 : 512;
    aLine.areaLabel = label(valueLeft, 2, 120, true);
    // Extended lines put the hardness below the area; in plain lines both labels share the same
    // place.
    aLine.hardnessLabel = label(valueLeft, extended ? 22 : 2, 120, true);
    aLine.depthLabel = label(672, 2, 120, false);
    aLine.plasticdepthLabel = label(832, 2, 120, false);
    aLine.forceLabel = label(8, 2, 120, false);
    aLine.radiusLabel = label(512, 2, 120, false);
    // A line gets either matPartLabel or stiffnessLabel here, and this flag records which.
    aLine.stiffnessIsMatPart = extended;
    if (extended) {
        aLine.xPosLabel = label(732, 2, 120, true);
        aLine.yPosLabel = label(732, 22, 120, true);
        aLine.zPosLabel = label(852, 2, 120, true);
        aLine.matPartLabel = label(852, 22, 120, false);
    } else {
        aLine.stiffnessLabel = label(224, 3, 89, false);
    }
    aLine.mLabel = getMLabelTemplate();
    // The templates give place and style only; their text is dropped so that it does not pass for
    // a value.
    aLine.mLabel.text.clear();
    aLine.cLabel = getCLabelTemplate();
    aLine.cLabel.text.clear();
    // The edits exist only in this mode, which is why setXPosition and setYPosition test for them.
    if (usePositionEdits()) {
        aLine.xEdit = TLineLengthEdit{1.0, {632, aLine.areaLabel.box.top, 100, 0}};
        aLine.yEdit = TLineLengthEdit{2.0, {732, aLine.areaLabel.box.top, 100, 0}};
    }
}

void TEmodProfileCurveLogic::clickUseCheckBox(int aIndex, bool aChecked)
{
    line(aIndex).useCB.checked = aChecked;
    // The flag must be in the data before the update, because updateUsedIndexes reads the data and
    // not the check box.
    getLineData(aIndex).setUsageValue(aChecked);
    updateUsedIndexes();
}

// Lists the line indexes of the used curves in rising order: usage yes, no, yes gives {0, 2}. It
// has to run after any change of a usage flag, or the getUsed methods answer for the wrong curves.
void TEmodProfileCurveLogic::updateUsedIndexes()
{
    fUsedIndexes.clear();
    fUsedIndexes.reserve(static_cast<std::size_t>(getUsedCurveCount()));
    for (int i = 0; i < fProfileData->getCurveCount(); ++i)
        if (fProfileData->getLIneData(i).getUsageValue())
            fUsedIndexes.push_back(i);
}

// Counts the flags in the data and not fUsedIndexes, so the answer is right even before
// updateUsedIndexes has run.
int TEmodProfileCurveLogic::getUsedCurveCount() const
{
    int count = 0;
    for (int i = 0; i < fProfileData->getCurveCount(); ++i)
        if (fProfileData->getLIneData(i).getUsageValue())
            ++count;
    return count;
}

int TEmodProfileCurveLogic::usedIndex(int aIndex) const
{
    return fUsedIndexes.at(static_cast<std::size_t>(aIndex));
}

bool TEmodProfileCurveLogic::useCurve(int aIndex) const
{
    return getLineData(aIndex).getUsageValue();
}

// The reference can be written through although the method is const, because the constness does
// not pass through the pointer fProfileData.
TProfileLineData& TEmodProfileCurveLogic::getLineData(int aIndex) const
{
    return fProfileData->getLIneData(aIndex);
}

ILoadDepthTimeCurvePtr TEmodProfileCurveLogic::getCurve(int aIndex) const
{
    return getLineData(aIndex).getCurve();
}
// In this and the other getUsed methods aIndex counts used curves only, while the plain getters
// take the line index.
ILoadDepthTimeCurvePtr TEmodProfileCurveLogic::getUsedCurve(int aIndex) const
{
    return getCurve(usedIndex(aIndex));
}
double TEmodProfileCurveLogic::getErValueInGigaPascal(int aIndex) const
{
    return getLineData(aIndex).getReducedEValue();
}
double TEmodProfileCurveLogic::getUsedErValueInGigaPascal(int aIndex) const
{
    return getErValueInGigaPascal(usedIndex(aIndex));
}
double TEmodProfileCurveLogic::getHardnessValueInGigaPascal(int aIndex) const
{
    return getLineData(aIndex).getHardnessValue();
}
double TEmodProfileCurveLogic::getUsedHardnessValueInGigaPascal(int aIndex) const
{
    return getHardnessValueInGigaPascal(usedIndex(aIndex));
}
double TEmodProfileCurveLogic::getAreaValueInMicroSquareMeter(int aIndex) const
{
    return getLineData(aIndex).getAreaValue();
}
double TEmodProfileCurveLogic::getUsedAreaValueInMicroSquareMeter(int aIndex) const
{
    return getAreaValueInMicroSquareMeter(usedIndex(aIndex));
}
double TEmodProfileCurveLogic::getPoissonRatioValue(int aIndex) const
{
    // The ratio is kept in the visible line, so saveData2Project has to copy it into the project's
    // data.
    return getLine(aIndex).ny;
}
double TEmodProfileCurveLogic::getUsedPoissonRatioValue(int aIndex) const
{
    return getPoissonRatioValue(usedIndex(aIndex));
}
double TEmodProfileCurveLogic::getPositionValueInMicroMeter(int aIndex)
{
    return distanceToPosition(getLineData(aIndex).getDistanceValue());
}
double TEmodProfileCurveLogic::getUsedPositionValueInMicroMeter(int aIndex)
{
    return getPositionValueInMicroMeter(usedIndex(aIndex));
}
double TEmodProfileCurveLogic::getDepthValueInMicrometer(int aIndex) const
{
    return getLineData(aIndex).getDepthValue();
}
double TEmodProfileCurveLogic::getPlasticDepthValueInMicrometer(int aIndex) const
{
    return getLineData(aIndex).getPlasticDepthValue();
}
double TEmodProfileCurveLogic::getRadiusValueInMicrometer(int aIndex) const
{
    return getLineData(aIndex).getRadiusValue();
}
double TEmodProfileCurveLogic::getForceValueInNewton(int aIndex) const
{
    return getLineData(aIndex).getForceValue();
}
double TEmodProfileCurveLogic::getMValue(int aIndex) const
{
    return getLineData(aIndex).getMValue();
}
double TEmodProfileCurveLogic::getCValue(int aIndex) const
{
    return getLineData(aIndex).getCValue();
}
std::string TEmodProfileCurveLogic::getStiffNessValueAsText(int aIndex) const
{
    return getLine(aIndex).stiffness().text;
}

// Stores the value and rewrites its label in one step. Extended lines show several values close
// together, so theirs carry a prefix; setReducedEValue and setAreaValue work alike.
void TEmodProfileCurveLogic::setHardnessValue(int aIndex, double aValue)
{
    getLineData(aIndex).setHardnessValue(aValue);
    line(aIndex).hardnessLabel.text = (useExtendedLines() ? "H: " : "") + formatGigaPascalValue(aValue);
}

void TEmodProfileCurveLogic::setReducedEValue(int aIndex, double aValue)
{
    getLineData(aIndex).setReducedEValue(aValue);
    line(aIndex).redElabel.text = (useExtendedLines() ? "red: " : "") + formatGigaPascalValue(aValue);
}

void TEmodProfileCurveLogic::setAreaValue(int aIndex, double aValue)
{
    getLineData(aIndex).setAreaValue(aValue);
    line(aIndex).areaLabel.text = (useExtendedLines() ? "A: " : "") + formatAreaValue(aValue);
}

// The effective modulus is only shown, not stored; it can be computed again from the reduced one.
void TEmodProfileCurveLogic::showEffectiveModulus(int aIndex, double aValue)
{
    line(aIndex).effElabel.text = "eff: " + formatGigaPascalValue(aValue);
}

void TEmodProfileCurveLogic::setDistanceValue(int aIndex, double aValue)
{
    getLineData(aIndex).setDistanceValue(aValue);
    // createLine makes no distance edit, so its absence is a normal case.
    if (auto& edit = line(aIndex).distanceEdit)
        edit->valueInMicroMeter = aValue;
}

void TEmodProfileCurveLogic::setXPosition(int aIndex, double aValue)
{
    TCurveLine& l = line(aIndex);
    // The position is held in the line, in the data and, where there is one, in the edit. All are
    // set here so that they cannot differ; setYPosition does the same for y.
    l.xpos = aValue;
    getLineData(aIndex).setXPosValue(aValue);
    if (usePositionEdits() && l.xEdit)
        l.xEdit->valueInMicroMeter = aValue;
    if (useExtendedLines())
        l.xPosLabel.text = "x: " + formatLengthValue(aValue);
}

void TEmodProfileCurveLogic::setYPosition(int aIndex, double aValue)
{
    TCurveLine& l = line(aIndex);
    l.ypos = aValue;
    getLineData(aIndex).setYPosValue(aValue);
    if (usePositionEdits() && l.yEdit)
        l.yEdit->valueInMicroMeter = aValue;
    if (useExtendedLines())
        l.yPosLabel.text = "y: " + formatLengthValue(aValue);
}

TReducedEffectiveEmodCalculator TEmodProfileCurveLogic::makeCalculator() const
{
    // An empty fModulusInputs gives the struct's defaults. The calculator comes back without a
    // modulus, which the caller sets before asking for a result.
    const TProfileModulusInputs inputs = fModulusInputs ? fModulusInputs() : TProfileModulusInputs{};
    TReducedEffectiveEmodCalculator calc;
    calc.setIndenterValuesInGPa(inputs.indenterNy, inputs.indenterEmod);
    calc.setMaterialNyValue(inputs.effectiveNy);
    calc.setFrictionValue(0.0);
    return calc;
}

void TEmodProfileCurveLogic::showLinesAndFinishLoading()
{
    for (TCurveLine& l : fLines)
        l.p.visible = true;
    // The used indexes come first, so that the two calls below already find them matching the new
    // list.
    updateUsedIndexes();
    updateCurveOptionsView();
    afterCurvesLoaded();
}

bool TEmodProfileCurveLogic::loadInputs(IOrvikIniFile& aIniLoad, const std::string& aSection,
                                        const std::string& aCurveSection)
{
    setSplashText("loading curves ...");
    aIniLoad.setActiveSection(aSection);
    // The options are read now, while the list section is active, but applied only after every
    // curve has loaded, so a failed load leaves them as they were.
    const bool useAreaOption = aIniLoad.readBooleanValue("use_Area", true);
    const bool useHardnessOption = aIniLoad.readBooleanValue("use_Hardness", false);
    const bool useCsmOption = aIniLoad.readBooleanValue("use_csm_data", false);
    const bool highResOption = aIniLoad.readBooleanValue("high_field_res", true);
    double countValue = 0;
    // Nothing has been changed yet, so this exit needs no restoring.
    if (!readNumber(aIniLoad, "curveCount", 0, countValue) || countValue > kMaxProfileCurves) {
        report(kMsgProfileCountOutOfRange,
               "[" + aSection + "] curveCount=" + aIniLoad.readStringValue("curveCount", ""));
        return false;
    }
    // A negative count gives an empty list, and a fraction is cut off: 3.9 reads three curves.
    const int n = countValue > 0 ? static_cast<int>(countValue) : 0;

    // The list is built in place of the old one, which comes back on an error.
    std::vector<TCurveLine> oldLines = std::move(fLines);
    std::unique_ptr<TProfileCompleteData> oldData = std::move(fProfileData);
    std::vector<int> oldUsed = fUsedIndexes;
    const std::string oldSection = fSection;
    const std::string oldCurveSection = fCurveSection;
    fSection = aSection;
    fCurveSection = aCurveSection;
    createProfileData();
    // Lines and data must have their full size before loadLine runs, because it fills both by
    // index.
    fLines.assign(static_cast<std::size_t>(n), TCurveLine{});
    fProfileData->setCurveCount(n);
    fProfileData->setCurveSectionValue(aCurveSection);
    // The first line that fails ends the load; its message is made at once
    // (number 0: the curve has reported itself already).
    std::optional<TProfileLoadFailure> failure;
    {
        // One calculator serves all lines; each line sets its own modulus before asking for a
        // result.
        TReducedEffectiveEmodCalculator calc = makeCalculator();
        const bool extended = useExtendedLines();
        const auto loadLine = [&](int i) -> std::optional<TProfileLoadFailure> {
            const std::string section = aCurveSection + std::to_string(i);
            auto fail = [&](int aNumber, const std::string& aKey) {
                // The text is read from the active section, so fail must be called while the
                // curve's section is still selected.
                return TProfileLoadFailure{aNumber, "[" + section + "] " + aKey + "=" +
                                                        aIniLoad.readStringValue(aKey, "")};
            };
            aIniLoad.setActiveSection(section);
            createLine(fLines[static_cast<std::size_t>(i)], i);
            TCurveLine& l = fLines[static_cast<std::size_t>(i)];
            TProfileLineData& data = getLineData(i);
            l.nameLabel.text = aIniLoad.readStringValue("filename", "curve " + std::to_string(i));
            if (!readNumber(aIniLoad, "ny", kSectionNy, l.ny))
                return fail(kMsgProfileInputsNotReadable, "ny");
            l.useCB.checked = aIniLoad.readBooleanValue("usecurve", true);
            data.setUsageValue(l.useCB.checked);
            data.setFileNameValue(l.nameLabel.text);
            double hardness = 0;
            if (!readNumber(aIniLoad, "hardness", 0, hardness))
                return fail(kMsgProfileInputsNotReadable, "hardness");
            setHardnessValue(i, hardness);
            double redEffIndex = 1;
            if (!readNumber(aIniLoad, "red_eff_index", 1, redEffIndex))
                return fail(kMsgProfileInputsNotReadable, "red_eff_index");
            // 0 means that the section gives an effective modulus, from which the reduced one is
            // computed. Any other value, or no key, means that the reduced modulus is stored
            // directly.
            if (redEffIndex != 0) {
                double reduced = 0;
                if (!readNumber(aIniLoad, "reduced_e", 0, reduced))
                    return fail(kMsgProfileInputsNotReadable, "reduced_e");
                setReducedEValue(i, reduced);
                if (extended) {
                    calc.setReducedEmodInGPa(reduced);
                    if (const auto e = calc.calcEffectiveEmodInGPa())
                        showEffectiveModulus(i, *e);
                }
            } else {
                double effective = 100;
                double unit = 0;
                if (!readNumber(aIniLoad, "effective_e", 100, effective))
                    return fail(kMsgProfileInputsNotReadable, "effective_e");
                if (!readNumber(aIniLoad, "effective_unit", 0, unit) || unit < 0 || unit > 2)
                    return fail(kMsgProfileInputsNotReadable, "effective_unit");
                // The unit index scales the value to GPa in steps of 1000: 100 with unit 0 is
                // 100000, with unit 1 it is 100, and with unit 2 it is 0.1.
                const double e = effective * std::pow(10.0, 3.0 - 3.0 * std::round(unit));
                calc.setEffectiveEmodInGPa(e);
                const auto reduced = calc.calcReducedEmodInGPa();
                // Without a result there is no reduced modulus to store, so the input that led
                // here is named as unreadable.
                if (!reduced)
                    return fail(kMsgProfileInputsNotReadable, "effective_e");
                setReducedEValue(i, *reduced);
                if (extended) {
                    // The effective modulus shown is computed back from the stored reduced one, so
                    // the label matches what will be saved.
                    calc.setReducedEmodInGPa(*reduced);
                    if (const auto back = calc.calcEffectiveEmodInGPa())
                        showEffectiveModulus(i, *back);
                }
            }
            double area = 0;
            if (!readNumber(aIniLoad, "area", 0, area))
                return fail(kMsgProfileInputsNotReadable, "area");
            setAreaValue(i, area);
            double points = 0;
            // The limit is tested before the curve reads its values, so an oversized count does
            // not reach it.
            if (!readNumber(aIniLoad, "pointcount", 0, points) || points > kMaxProfileCurvePoints)
                return fail(kMsgProfileCountOutOfRange, "pointcount");
            ILoadDepthTimeCurvePtr curve = data.getCurve();
            // A refused curve has reported itself already.
            if (!curve->LoadValuesFromIniFile(aIniLoad, false, section, "pointcount"))
                return TProfileLoadFailure{0, ""};
            // Fewer points than counted: values are missing (a curve of
            // zeros only is stored without value lines and is taken as empty).
            if (curve->getPointCount() < static_cast<int>(points) && hasValueLines(aIniLoad))
                return fail(kMsgProfileInputsNotReadable, "pointcount");
            return std::nullopt;
        };
        for (int i = 0; i < n && !failure; ++i)
            failure = loadLine(i);
    }
    // The line setters wrote only into the new lines and data, so moving the old objects back
    // restores the list.
    if (failure) {
        fLines = std::move(oldLines);
        fProfileData = std::move(oldData);
        fUsedIndexes = std::move(oldUsed);
        fSection = oldSection;
        fCurveSection = oldCurveSection;
        // The report comes after the restoring, so a handler that looks at the list sees the old
        // one complete.
        if (failure->number != 0)
            report(failure->number, failure->text);
        return false;
    }
    setUseArea(useAreaOption);
    setUseHardness(useHardnessOption);
    setUseCSMData(useCsmOption);
    setHighFieldResolution(highResOption);
    showLinesAndFinishLoading();
    return true;
}

void TEmodProfileCurveLogic::saveInputs(IOrvikIniFile& aIniSave, const std::string& aSection,
                                        const std::string& aCurveSection)
{
    setSplashText("saving profiling parameters ...");
    updateSplashScreen();
    fSection = aSection;
    fCurveSection = aCurveSection;
    // The list's sections are written into a file of their own; the saved
    // file takes them over only when the whole list is there.
    IOrvikIniFilePtr scratch = createMemoryIniFile();
    scratch->setActiveSection(aSection);
    const int n = getCurveCount();
    scratch->writeIntegerValue("curveCount", n);
    scratch->writeBooleanValue("use_csm_data", useCSMMode());
    scratch->writeBooleanValue("use_Area", useArea());
    // Written as the opposite of "use_Area", so exactly one of the two is set in a saved file.
    scratch->writeBooleanValue("use_Hardness", !useArea());
    scratch->writeBooleanValue("high_field_res", useHighFieldResolution());
    for (int i = 0; i < n; ++i) {
        const std::string section = aCurveSection + std::to_string(i);
        const TProfileLineData& data = getLineData(i);
        if (ILoadDepthTimeCurvePtr curve = data.getCurve())
            curve->saveCurveToIniFile(*scratch, section, "pointcount");
        else {
            scratch->setActiveSection(section);
            // A line without a curve still gets its section, holding only the keys written below.
            scratch->deleteSection();
        }
        // Selected again so that the keys below land here, whatever section saving the curve has
        // left active.
        scratch->setActiveSection(section);
        scratch->writeStringValue("filename", getLine(i).nameLabel.text);
        scratch->writeDoubleValue("hardness", data.getHardnessValue());
        scratch->writeDoubleValue("reduced_e", data.getReducedEValue());
        scratch->writeDoubleValue("area", data.getAreaValue());
        scratch->writeDoubleValue("ny", getLine(i).ny);
        scratch->writeBooleanValue("usecurve", getLine(i).useCB.checked);
    }
    // Each section goes to the end of the file in the order written, as
    // a rewrite key by key leaves it.
    for (const std::string& name : scratch->getSectionNames()) {
        // replaceSectionWith is given no name, so both files are set to the same section first.
        scratch->setActiveSection(name);
        aIniSave.setActiveSection(name);
        aIniSave.replaceSectionWith(*scratch);
    }
    // Curves of a longer list saved before are gone.
    for (const std::string& name : aIniSave.getSectionNames()) {
        long long index = 0;
        // With three curves, indexes 0 to 2 stay and 3 upwards are deleted. The list section is
        // spared even if its name looks like a curve section.
        if (curveSectionIndex(name, aCurveSection, index) && index >= n && name != aSection) {
            aIniSave.setActiveSection(name);
            aIniSave.deleteSection();
        }
    }
    // The loops above moved the active section, so the list's own is selected again before the
    // file is handed to saveAdditionalInputs.
    aIniSave.setActiveSection(aSection);
    saveData2Project();
    saveAdditionalInputs(aIniSave);
}

void TEmodProfileCurveLogic::saveData2Project()
{
    // The edits are read before the project is looked for, so their values are taken over even
    // when there is none.
    readLineEdits();
    // The copy holds every curve: it is made only for a project to take.
    const auto project = getActualProject();
    if (!project)
        return;
    std::shared_ptr<TProfileCompleteData> copy = fProfileData->copy();
    copy->setCurveSectionValue(fProfileData->getCurveSectionValue());
    copy->setCsmModeValue(useCSMMode());
    copy->setUseAreaValue(useArea());
    for (int i = 0; i < copy->getCurveCount(); ++i)
        copy->getLIneData(i).setNyValue(getLine(i).ny);
    copy->setData();
    project->setEmodProfileInputs(copy);
}

void TEmodProfileCurveLogic::loadDataFromProject()
{
    const auto project = getActualProject();
    const auto inputs = project ? project->getEmodProfileInputs() : nullptr;
    // No project or no stored inputs gives an empty list, which still goes through the usual
    // finish so that the view is updated.
    if (!inputs) {
        resetCurves();
        showLinesAndFinishLoading();
        return;
    }
    // Works on a copy, so changes made in the list reach the project only through
    // saveData2Project.
    std::unique_ptr<TProfileCompleteData> data = inputs->copy();
    data->setCurveSectionValue(inputs->getCurveSectionValue());
    data->setCsmModeValue(inputs->getCsmModeValue());
    data->setUseAreaValue(inputs->getUseAreaValue());
    fProfileData = std::move(data);
    const int n = fProfileData->getCurveCount();
    fLines.assign(static_cast<std::size_t>(n), TCurveLine{});
    for (int i = 0; i < n; ++i) {
        TCurveLine& l = fLines[static_cast<std::size_t>(i)];
        createLine(l, i);
        TProfileLineData& lineData = getLineData(i);
        l.nameLabel.text = lineData.getFileNameValue();
        l.ny = lineData.getNyValue().value_or(kProjectNy);
        l.useCB.checked = lineData.getUsageValue();
        lineData.setUsageValue(l.useCB.checked);
        lineData.setFileNameValue(l.nameLabel.text);
        // These setters write back the value just read; they are called for the label texts, which
        // createLine left empty.
        setHardnessValue(i, lineData.getHardnessValue());
        setReducedEValue(i, lineData.getReducedEValue());
        setAreaValue(i, lineData.getAreaValue());
        lineData.setCurve(lineData.getCurve());
        setXPosition(i, lineData.getXPosValue());
        setYPosition(i, lineData.getYPosValue());
        setDistanceValue(i, lineData.getDistanceValue());
    }
    showLinesAndFinishLoading();
}

} // namespace lamivex
