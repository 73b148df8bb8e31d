#pragma once
// Small text helpers shared by every area. Case folding is ASCII only: keys,
// file kinds and names compared here are ASCII.

#include <string>
#include <string_view>

namespace lamivex {

bool sameTextIgnoringCase(std::string_view a, std::string_view b);
std::string toLowerAscii(std::string_view aText);

} // namespace lamivex
