#pragma once
// The program's command-line parameters (without the program name) and two
// queries on them. The program entry sets the parameters once at start.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lamivex {

void setCommandLineParams(int argc, const char* const* argv); // argv[0] is the program
void setCommandLineParams(std::vector<std::string> aParams);
int paramCount();
// Parameter 1 ... paramCount(); the empty text for any other position.
std::string paramStr(int index);

// The parameter without one leading "-".
std::string_view stripParamDash(std::string_view aParam);

// True when the program was started without parameters.
bool noCommandLineParams();
// The 1-based position of the last parameter that begins with aText
// (letters compared without regard to case, one leading "-" of the
// parameter ignored); 0 when none does.
std::int32_t findCommandLineParam(std::string_view aText);

} // namespace lamivex
