/*
 * Keeps the small project data of a residual stress evaluation: two state flags in an ini section,
 * the names of the curve files beside the project file, and the messages for counts that differ or
 * files not found. A curve's file name takes its number from residualCurveFileNumber().
 */
#include "modules/stress/ResidualProjectData.h"

#include "core/base/FileNameHelpers.h"
#include "persistence/ini/OrvikIniFile.h"

namespace lamivex {

namespace {
constexpr const char* kSection = "residreference";
}

TResidualProjectFlags readResidualProjectFlags(IOrvikIniFile& aIni)
{
    // The section has to be active before the reads; a missing key reads as false.
    aIni.setActiveSection(kSection);
    TResidualProjectFlags flags;
    flags.curvesLoaded = aIni.readBooleanValue("curvesloaded", false);
    flags.fitPerformed = aIni.readBooleanValue("fitperformed", false);
    return flags;
}

void writeResidualProjectFlags(IOrvikIniFile& aIni, const TResidualProjectFlags& aFlags)
{
    aIni.setActiveSection(kSection);
    aIni.writeBooleanValue("curvesloaded", aFlags.curvesLoaded);
    aIni.writeBooleanValue("fitperformed", aFlags.fitPerformed);
}

// A project "test.ini" with number 2 gives "test2.rdat".
std::string residualCurveFileName(const std::string& aProjectFile, int aNumber)
{
    return removeFileExt(aProjectFile) + std::to_string(aNumber) + ".rdat";
}

// The reference curve gets number 1, the others follow from 2 in their order. With reference index
// 2, indices 0, 1, 2, 3 give 2, 3, 1, 4. With a negative reference index, 0 and 1 give 2 and 3,
// and number 1 stays free.
int residualCurveFileNumber(int aUsedIdx, int aReferenceUsedIdx)
{
    if (aUsedIdx == aReferenceUsedIdx)
        return 1;
    if (aReferenceUsedIdx < 0 || aUsedIdx < aReferenceUsedIdx)
        return aUsedIdx + 2;
    return aUsedIdx + 1;
}

std::string residualLoadCountText(int aResultCount, int aCurveCount)
{
    return std::to_string(aResultCount) + " results loaded but " + std::to_string(aCurveCount) +
           " curves loaded.";
}

std::string residualSaveCountText(int aResultCount, int aCurveCount)
{
    return std::to_string(aResultCount) + " results saved but " + std::to_string(aCurveCount) +
           " curves saved.";
}

std::string residualMissingFilesText(const std::vector<std::string>& aMissing, int aUsedCount)
{
    std::string text = std::to_string(aMissing.size()) + " of " + std::to_string(aUsedCount) +
                       " data files couldn't be found.";
    for (const auto& name : aMissing)
        text += " " + name;
    return text;
}

} // namespace lamivex
