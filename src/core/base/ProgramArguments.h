#pragma once
// The options every program answers before it makes its application object:
// --help and -h print the usage, --version the program's name and version,
// and an argument beginning with "-" that the program does not take is
// refused with the usage. "--" ends the options: what follows is handed on
// as it stands. Qt's own options (-platform, -style, ...) pass through.
// Whether a display can be reached is decided here too, from the
// environment, so that no program aborts in its toolkit without one.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lamivex {

struct TProgramArguments {
    std::string program; // the command, "quarnis"
    std::string title;   // the program's name, "Quarnis"
    // The arguments it takes after "usage: <program> ", and a line each.
    std::string synopsis;
    std::string description;
    // An argument beginning with "-" that the program takes itself; null
    // when it takes none.
    std::function<bool(std::string_view)> takesDashArgument;
};

enum class TProgramStartAnswer { run, help, version, unknownOption };

struct TProgramArgumentCheck {
    TProgramStartAnswer answer = TProgramStartAnswer::run;
    std::string unknownOption;
    // The arguments to run with: the "--" that ended the options removed.
    std::vector<std::string> arguments;
    // A Qt option named the platform (-platform).
    bool platformGiven = false;
};

// aArguments without the program name.
TProgramArgumentCheck checkProgramArguments(const std::vector<std::string>& aArguments,
                                            const TProgramArguments& aProgram);

std::string programUsage(const TProgramArguments& aProgram);
std::string programVersionLine(const TProgramArguments& aProgram);

// Prints what the check asks for and answers the exit status (0 for the
// usage or the version, 2 for an unknown option); nothing to go on.
std::optional<int> answerProgramArguments(const TProgramArgumentCheck& aCheck,
                                          const TProgramArguments& aProgram, std::ostream& aOut,
                                          std::ostream& aErr);

// Whether the program can hope for a display: a platform is chosen (the
// -platform option or QT_QPA_PLATFORM) or DISPLAY or WAYLAND_DISPLAY is set.
// aGetEnv answers an environment variable's value, empty when unset.
bool displayExpected(const TProgramArgumentCheck& aCheck,
                     const std::function<std::string(const char*)>& aGetEnv);
std::string noDisplayMessage(const TProgramArguments& aProgram);

} // namespace lamivex
