#pragma once
// The residual stress reference project beside its file: the module's
// flags in [residreference], the per-curve field value files
// <project-without-ext><N>.rdat (N = 1 the reference, the samples from 2
// in used-curve order) and the texts of the count checks.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;
class IQVField;

inline constexpr int kMsgResidualCountOnLoading = 1501;
inline constexpr int kMsgResidualCountOnSaving = 1502;
inline constexpr int kMsgResidualFilesMissing = 1507;

struct TResidualProjectFlags {
    bool curvesLoaded = false;
    bool fitPerformed = false;
};

TResidualProjectFlags readResidualProjectFlags(IOrvikIniFile& aIni);
void writeResidualProjectFlags(IOrvikIniFile& aIni, const TResidualProjectFlags& aFlags);

// "coat.qvp", 3 -> "coat3.rdat" in the project's folder.
std::string residualCurveFileName(const std::string& aProjectFile, int aNumber);
// The file number of used curve aUsedIdx (from 0): 1 for the reference,
// aUsedIdx + 2 before the reference's used index, aUsedIdx + 1 after it.
// A reference outside the used curves (< 0) counts the samples from 2.
int residualCurveFileNumber(int aUsedIdx, int aReferenceUsedIdx);

// The added texts of 1501, 1502 and 1507: what was compared, and for 1507
// the files that are missing.
std::string residualLoadCountText(int aResultCount, int aCurveCount);
std::string residualSaveCountText(int aResultCount, int aCurveCount);
std::string residualMissingFilesText(const std::vector<std::string>& aMissing, int aUsedCount);

// Field i (from 0) into file i + 1 beside aIni's project, each through a
// temporary file and a rename, and the grid of the first into
// [calculation]. Raises the writer's errors.
void saveResidualCurveFields(IOrvikIniFile& aIni, const std::vector<const IQVField*>& aFields);
// File aNumber on the project's grid ([calculation], [animation]); null,
// with the reason in aReport, when it is missing or does not fit the grid.
std::unique_ptr<IQVField> loadResidualCurveField(const std::string& aProjectFile, int aNumber,
                                                 const std::function<void(int, const std::string&)>& aReport);

} // namespace lamivex
