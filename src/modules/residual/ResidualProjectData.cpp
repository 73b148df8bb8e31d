/*
 * Keeps a residual stress project's flags, its numbered value files and the texts about their
 * counts. Saving writes the whole set of value files first and puts the grid of the first field
 * into [calculation] last. Loading goes the other way: it builds a field on that grid and then
 * fills it from one numbered file. The file number links both directions, so naming and numbering
 * must change together with the code that saves and loads.
 */
#include "modules/residual/ResidualProjectData.h"

#include "core/base/FileNameHelpers.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "persistence/ini/OrvikIniFile.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace lamivex {

namespace {
constexpr const char* kSection = "residreference";
}

TResidualProjectFlags readResidualProjectFlags(IOrvikIniFile& aIni)
{
    // The section stays active after the return, so a caller that reads other keys next has to
    // select its own section first.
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

std::string residualCurveFileName(const std::string& aProjectFile, int aNumber)
{
    return removeFileExt(aProjectFile) + std::to_string(aNumber) + ".rdat";
}

int residualCurveFileNumber(int aUsedIdx, int aReferenceUsedIdx)
{
    // With the reference at used index 2, the used curves 0, 1, 2 and 3 get the files 2, 3, 1 and
    // 4: the curves after the reference close the gap it leaves in the sample order.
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

void saveResidualCurveFields(IOrvikIniFile& aIni, const std::vector<const IQVField*>& aFields)
{
    const std::string project = aIni.getFileName();
    // The files are one set: all are written under staging names first and
    // renamed only then, so that a failure or a kill while writing leaves
    // the former set, not old and new files mixed.
    std::vector<std::pair<std::string, std::string>> staged;
    // Errors go into ec and are dropped, so cleaning up can't replace the exception that is about
    // to be rethrown. Staging names already renamed no longer exist and are passed over.
    const auto removeStaged = [&staged] {
        std::error_code ec;
        for (const auto& [from, to] : staged)
            std::filesystem::remove(from, ec);
    };
    try {
        for (std::size_t i = 0; i < aFields.size(); ++i) {
            const std::string name = residualCurveFileName(project, static_cast<int>(i) + 1);
            const std::string staging = removeFileExt(name) + ".staged.rdat";
            // Noted before the writing starts, so that a half-written staging file is removed too.
            // For coat.qvp and i = 0 the pair is coat1.staged.rdat and coat1.rdat.
            staged.emplace_back(staging, name);
            // Only fields with file access write their values.
            TQVFieldWithFileAcces copy;
            aFields[i]->setValues2Copy(copy);
            copy.setFieldExtension("");
            copy.WriteValues(staging, true);
        }
        for (const auto& [from, to] : staged)
            std::filesystem::rename(from, to);
    } catch (...) {
        removeStaged();
        throw;
    }
    // Without fields the grid keys keep their former values. Otherwise the first field's grid
    // stands for all files, so the fields must share one grid.
    if (aFields.empty())
        return;
    const IQVField& f = *aFields.front();
    aIni.setActiveSection("calculation");
    aIni.writeDoubleValue("x1", f.getXStart());
    aIni.writeDoubleValue("x2", f.getXEnd());
    aIni.writeIntegerValue("xn", f.getXCount());
    aIni.writeDoubleValue("y1", f.getYStart());
    aIni.writeDoubleValue("y2", f.getYEnd());
    aIni.writeIntegerValue("yn", f.getYCount());
    aIni.writeDoubleValue("z1", f.getZStart());
    aIni.writeDoubleValue("z2", f.getZEnd());
    aIni.writeIntegerValue("zn", f.getZCount());
}

std::unique_ptr<IQVField> loadResidualCurveField(const std::string& aProjectFile, int aNumber,
                                                 const std::function<void(int, const std::string&)>& aReport)
{
    // A missing file is told before the grid is built for it.
    const std::string valueFile = residualCurveFileName(aProjectFile, aNumber);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(valueFile, ec)) {
        if (aReport)
            aReport(kMsgDataFileNotFound, valueFile);
        return nullptr;
    }
    auto field = std::make_unique<TQVFieldWithFileAcces>();
    // The grid has to stand before LoadValues puts the file's values on it.
    if (!field->initFieldFromFile(aProjectFile, "calculation", "animation", aReport))
        return nullptr;
    field->setFieldExtension("");
    if (!field->LoadValues(valueFile, aReport))
        return nullptr;
    field->FindMinMaxForRangeArray();
    return field;
}

} // namespace lamivex
