#pragma once
// The error record of an automatic run: section "errors", keys "number" and
// "msg", written into the file as it stands. Every other byte of the file
// stays, the lines before its first section and bytes that are no text
// included; only those two values change or are added.

#include <string>

namespace lamivex {

// Raises IniFileError when the file is no regular file, cannot be read or
// cannot be replaced; the file is then left as it was.
void writeErrorsSection(const std::string& aFileName, int aNumber, const std::string& aMessage);

// The same on the file's text in memory (one byte text, or UTF-8).
std::string withErrorsSection(std::string aText, int aNumber, const std::string& aMessage);

} // namespace lamivex
