#pragma once
// Where the suite's read-only data (help pages and the like) lies, and
// whether a program runs from an installed tree. Programs never write below
// an installed tree: settings, pictures and logs go to the user's folders.

#include <string>

namespace lamivex {

// A folder that replaces every other place of the read-only data.
inline constexpr const char* kDataDirEnvironment = "LAMIVEX_DATA_DIR";

// The data folder of an installed tree, relative to its bin/ folder.
inline constexpr const char* kInstalledDataDir = "../share/lamivex";

// The read-only data folder of the program in aExeDir (with or without a
// trailing "/"): $LAMIVEX_DATA_DIR when it names an existing folder by an
// absolute path, else <prefix>/share/lamivex of an installed tree, else the
// program's own folder (the build tree, where the data is copied beside the
// binaries). Empty when aExeDir is empty and no override is set.
std::string findReadOnlyDataDir(const std::string& aExeDir);

// True when aExeDir is the bin/ folder of an installed tree, that is when
// <aExeDir>/../share/lamivex exists.
bool isInstalledProgramFolder(const std::string& aExeDir);

} // namespace lamivex
