#pragma once
// Reading and replacing whole files.

#include <string>
#include <string_view>

namespace lamivex {

// Writes `bytes` to a new file in the target's folder, flushes it to the
// disk and renames it over `fileName`, so the old file stays intact when
// anything fails. An existing file keeps its permissions; a symbolic link is
// followed; a file that may not be written, or has no write bit, is left as
// it is. Raises IniFileError.
void writeFileAtomically(const std::string& fileName, std::string_view bytes);

// Reads the whole file into `bytes`. Answers false when the file does not
// exist; raises IniFileError when it exists but cannot be read.
bool readWholeFile(const std::string& fileName, std::string& bytes);

} // namespace lamivex
