#pragma once
// The load page's own section "indenter": its keys in their order, written
// into memory first and put in place of the old section only when every key
// was written, and the lateral calibration data copied beside the project.

#include "persistence/ini/OrvikIniFile.h"

#include <functional>
#include <optional>
#include <string>

namespace lamivex {

class TLoadPageFormValues;
class TLoadPageLogic;

inline constexpr int kMsgSaveLoadPageInputs = 362;
inline constexpr int kMsgCalibrationNotCopied = 3359;
inline constexpr const char* kCalibrationExtension = ".qvcal";

// Runs aWrite on a memory ini; when it and the transfer succeed, aSection of
// aIni is replaced by the section written (other sections it wrote are
// merged key by key). On a failure aIni keeps its whole old content and the
// error text is answered.
std::optional<std::string> replaceIniSection(IOrvikIniFile& aIni, const std::string& aSection,
                                             const std::function<void(IOrvikIniFile&)>& aWrite);

// The calibration data beside the project: the project's name with the
// calibration extension, in the project's folder. Only a ".qvcal" source is
// copied; a target that is the source itself is kept, and another file of
// the target's name is never overwritten. fileName is the key's value (the
// target's name without folder), empty with message set when nothing may
// name it.
struct TCalibrationCopy {
    std::string fileName;
    int message = 0;
    std::string text;
};
TCalibrationCopy copyCalibrationBesideProject(const std::string& aSourceFile,
                                              const std::string& aProjectFile);

// The page's keys in their order, the logic's among them; the lateral
// calibration key only when aCalibrationName is given.
void writeLoadPageKeys(IOrvikIniFile& aIni, TLoadPageFormValues& aForm, const TLoadPageLogic& aLogic,
                       const std::string* aCalibrationName);

} // namespace lamivex
