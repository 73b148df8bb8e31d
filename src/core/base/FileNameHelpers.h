#pragma once
// File-name helpers that work on the text of a name. A folder ends at the last
// "\", "/" or ":"; the extension is the last "." after it, dot included.

#include <string>
#include <string_view>

namespace lamivex {

std::string extractFileExt(std::string_view aName);
// The folder with its closing delimiter, or "" for a bare name.
std::string extractFilePath(std::string_view aName);
std::string extractFileName(std::string_view aName);
std::string removeFileExt(std::string_view aName);
// The name with its extension replaced by aExtension (given with its dot).
std::string changeFileExt(std::string_view aName, std::string_view aExtension);
// Extension compared without regard to case; aExtension with its dot.
bool hasFileExt(std::string_view aName, std::string_view aExtension);

bool isJpegFile(std::string_view aName);
bool isPngFile(std::string_view aName);
bool isBmpFile(std::string_view aName);
bool isEmfFile(std::string_view aName);
bool isPdfFile(std::string_view aName);
bool isTxtFile(std::string_view aName);
bool isAscFile(std::string_view aName);
bool isQvfFile(std::string_view aName);
bool isQvtembrikFile(std::string_view aName);
bool isQvpFile(std::string_view aName);
bool isIniFile(std::string_view aName);
bool isQvopFile(std::string_view aName);
bool isQvprofFile(std::string_view aName);

} // namespace lamivex
