#include "persistence/ForeignProjectConverter.h"

#include <utility>

// Depth profiles (".qvprof") and their lists (".qvopl").

namespace lamivex::projectconversion {

void TForeignProjectConverter::convertProfileFile()
{
    out().setActiveSection("general");
    const int projectType = extractFileExt(fFileName) == ".qvopl" ? 8 : (fFitLayerHeightModuleUsed ? 4 : 3);
    out().writeIntegerValue("projecttype", projectType);
    convertMaterialSection();
    convertIndenterSection("profiling");
    convertContactValues("profiling", "indenter", false, 0);
    const int count = convertProfileHeader();
    old().setActiveSection("profiling");
    const bool extra = old().readBooleanValue("extra_files_for_curves", false);

    for (int i = 1; i <= count; ++i) {
        const int c = i - 1;
        if (!extra) {
            if (!sectionExistsInOld("curve_" + std::to_string(i)) &&
                !sectionExistsInOld("op_results_" + std::to_string(i)))
                chargeDefaults(kDefaultCurveEntries, "curve_count");
            for (const char* prefix : kProfilePrefixes) {
                const std::string target = prefix + std::to_string(c);
                const bool first = prefix == kProfilePrefixes[0];
                convertProfileCurve("curve_" + std::to_string(i), target, first);
                convertProfileContactValues("op_results_" + std::to_string(i), target, c, first);
            }
            continue;
        }
        old().setActiveSection("profiling");
        const std::string curveFile = extraCurveFileName(i, c);
        if (!entryExists(curveFile))
            chargeDefaults(kDefaultCurveEntries, "curve_count");
        const IOrvikIniFilePtr mainFile = fOld;
        const std::string mainName = fOldName;
        openOld(curveFile);
        for (const char* prefix : kProfilePrefixes) {
            const std::string target = prefix + std::to_string(c);
            const bool first = prefix == kProfilePrefixes[0];
            convertProfileCurve("curve", target, first);
            convertProfileContactValues("indenter", target, c, first);
        }
        fOld->freeFile();
        fOld = mainFile;
        fOldName = mainName;
    }

    fSetter.setMissingEffectiveNy(false);
    fSetter.setMissingEffectiveEmod(false);
    fSetter.setMissingReducedEmod(false);
    fSetter.setMissingContactRadius(false);
    fSetter.setMissingContactArea(false);
    fSetter.setMissingHardnessValue(false);
    fSetter.setMissingContactLoad(false);
}

// The file of curve i beside the old file: a bare name only.
std::string TForeignProjectConverter::extraCurveFileName(int i, int c)
{
    const std::string key = "curve_file_" + std::to_string(c);
    std::string name;
    if (old().valueExists(key)) {
        name = old().readStringValue(key, "");
        if (!isBareFileName(name))
            throw ProjectConversionError("the curve file \"" + name + "\" of " + extractFileName(fOldName) +
                                         " is no bare file name");
    } else {
        name = removeFileExt(extractFileName(fFileName)) + "_curve_" + std::to_string(i) + ".qvop";
    }
    return extractFilePath(fFileName) + name;
}

int TForeignProjectConverter::convertProfileHeader()
{
    old().setActiveSection("profiling");
    const int count = old().readIntegerValue("curve_count", 0);
    if (count > kMaxProfileCurves)
        throw ProjectConversionError("the curve count of " + extractFileName(fOldName) + " is out of range");
    fSetter.initializeCurveValues(std::max(count, 0));
    out().setActiveSection("strelvo_lateral");
    out().writeIntegerValue("curveCount", count);
    const bool areaOrHardness = old().readBooleanValue("area_or_hardness", false);
    out().writeBooleanValue("use_csm_data", false);
    out().writeBooleanValue("use_hardness", !areaOrHardness);
    out().writeBooleanValue("use_area", areaOrHardness);
    out().writeBooleanValue("extra_files_for_curves",
                            old().readBooleanValue("extra_files_for_curves", false));
    return count;
}

// The contact values of curve c are read for its first prefix and kept
// with the curve's lines; the other prefixes take the lines over and repeat
// the reports (setter, messages, success) that reading gave.
void TForeignProjectConverter::convertProfileContactValues(const std::string& oldSection,
                                                           const std::string& newSection, int c, bool first)
{
    if (!first) {
        old().setActiveSection(oldSection);
        for (const std::function<void()>& step : fRecorded)
            step();
        return;
    }
    // They are written under the curve's lines, which the first prefix too
    // takes over then.
    fRecorded.clear();
    fRecording = true;
    std::swap(fOut, fCurve);
    try {
        convertContactValues(oldSection, newSection, true, c);
    } catch (...) {
        std::swap(fOut, fCurve);
        fRecording = false;
        throw;
    }
    std::swap(fOut, fCurve);
    fRecording = false;
    out().setActiveSection(newSection);
    out().replaceSectionWith(*fCurve);
}

// The curve is converted for the first prefix (its contact values follow
// under its lines) and its lines taken over by every prefix; each prefix is
// charged its points.
void TForeignProjectConverter::convertProfileCurve(const std::string& oldSection,
                                                   const std::string& newSection, bool first)
{
    sections(oldSection, newSection);
    const int p = sectionCount("point_count", 0);
    if (!first) {
        out().replaceSectionWith(*fCurve);
        return;
    }
    fCurve = createMemoryIniFile();
    IOrvikIniFile& curve = *fCurve;
    curve.setActiveSection(newSection);
    curve.writeIntegerValue("pointCount", p);
    curve.writeIntegerValue(
        "depthfactor", clampToInt(static_cast<long long>(old().readIntegerValue("depthfactor", -6)) + 6));
    curve.writeIntegerValue("loadfactor", old().readIntegerValue("loadfactor", 0));
    curve.writeIntegerValue("timefactor", old().readIntegerValue("timefactor", 0));
    for (int j = 0; j < p; ++j) {
        const double share = static_cast<double>(j) / p;
        const std::string oldIndex = std::to_string(j);
        const std::string newIndex = std::to_string(j + 1);
        curve.writeDoubleValue("depth_value_" + newIndex,
                               old().readDoubleValue("depth_" + oldIndex, share * share));
        curve.writeDoubleValue("load_value_" + newIndex, old().readDoubleValue("load_" + oldIndex, share));
        curve.writeDoubleValue("time_value_" + newIndex, old().readDoubleValue("time_" + oldIndex, share));
    }
}

} // namespace lamivex::projectconversion
