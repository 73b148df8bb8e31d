#pragma once
// The first step of each program's main, before the application object is
// made: --help, -h, --version and unknown options are answered without a
// window, and a program without a display says so and ends with status 1
// instead of aborting in the toolkit.

#include "core/base/ProgramArguments.h"

#include <optional>

namespace lamivex {

// Answers the exit status when the program ends here. Otherwise argc and
// argv hold the arguments to run with (the "--" that ended the options
// removed) and a display that cannot be reached later ends the program
// with status 1 and a message.
std::optional<int> checkProgramStart(int& argc, char**& argv, const TProgramArguments& aProgram);

} // namespace lamivex
