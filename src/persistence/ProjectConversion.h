#pragma once
// The conversion of older project kinds (".qvop" evaluation files,
// ".qvtembrik" scratch projects, ".qvprof" depth profiles and their ".qvopl"
// lists) into a project of the current key scheme, built in memory.

#include "persistence/MissingValueSetter.h"
#include "persistence/ini/OrvikIniFile.h"

#include <stdexcept>
#include <string>

namespace lamivex {

class ICurveLoadErrorHandler;

// Raised when a value of an old file that must be a number is none, when a
// count of the file cannot be right, or when a curve file name would leave
// the folder of the old file. Nothing converted is kept.
class ProjectConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Converts aFileName by its extension (".qvop", ".qvtembrik", ".qvprof"
// without regard to case, ".qvopl" exactly) and answers the converted
// project: an ini file with no disk name that the caller reads and frees.
// Answers no file for any other extension. Values the old file lacks take
// their defaults and are reported to aSetter. A contact value that is no
// number is reported once through aErrorHandler and sets success false;
// success is otherwise set true by every contact conversion. Raises
// ProjectConversionError (or IniFileError for an unreadable file).
//
// The measured curve of a ".qvop" file is written beside it as a ".qvf" file
// of the same stem; when that file already exists (or cannot be written) it
// is left as it is and the curve is kept inside the converted project.
IOrvikIniFilePtr convertForeignProjectFile(bool& success, const std::string& aFileName, int aLayerAmount,
                                           IMissingValueSetter& aSetter, bool aFitLayerHeightModuleUsed,
                                           ICurveLoadErrorHandler& aErrorHandler, bool aResetMissingValues);

// Unit normalisation of a value v with decimal exponent e (in and out) onto a
// list of units step decades apart, entry 0 being 10^maxExp; u is the entry.
void exponentToUnitIndex(int maxExp, int minExp, int step, int& e, int& u, double& v);

} // namespace lamivex
