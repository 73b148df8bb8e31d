#pragma once
// Small text helpers shared by every area. Case folding is ASCII only: keys,
// file kinds and names compared here are ASCII.

#include <string>
#include <string_view>

namespace lamivex {

constexpr char toLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool sameTextIgnoringCase(std::string_view a, std::string_view b);
std::string toLowerAscii(std::string_view aText);

bool startsWith(std::string_view aText, std::string_view aPrefix);
bool startsWithIgnoringCase(std::string_view aText, std::string_view aPrefix);

// Blanks (' ') removed at both ends.
std::string trimBlanks(std::string_view aText);
// Blanks and control characters (every byte up to ' ') removed at both ends.
std::string_view trimView(std::string_view aText);
std::string trimText(std::string_view aText);

// Every occurrence of aWhat, left to right without overlap, replaced by aWith.
// An empty aWhat leaves the text as it is.
std::string replaceAll(std::string_view aText, std::string_view aWhat, std::string_view aWith);
std::string replaceAllIgnoringCase(std::string_view aText, std::string_view aWhat, std::string_view aWith);

} // namespace lamivex
