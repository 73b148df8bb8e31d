/*
 * Sorts a command line into what a program must answer at once and what it hands on to run with.
 * checkProgramArguments makes one pass and yields a TProgramArgumentCheck; answerProgramArguments
 * turns that into output and an exit status, and displayExpected reads its platform flag. The
 * check therefore comes first. Nothing is remembered between calls: streams and environment access
 * come in as parameters.
 */
#include "core/base/ProgramArguments.h"

#include "core/base/ProgramVersion.h"

#include <array>
#include <ostream>

namespace lamivex {

namespace {

// QGuiApplication's and QApplication's own options, without their dash;
// the first group takes a value (as the next argument or after "=").
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name",          "title",  "visual"};
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "qmljsdebugger"};

// Names match whole and case-sensitively, so "Platform" is not found.
template <std::size_t N> bool isOneOf(std::string_view aName, const std::array<std::string_view, N>& aNames)
{
    for (const std::string_view name : aNames)
        if (name == aName)
            return true;
    return false;
}

} // namespace

// Help, version or an unknown option ends the pass early; the arguments collected are then
// incomplete.
TProgramArgumentCheck checkProgramArguments(const std::vector<std::string>& aArguments,
                                            const TProgramArguments& aProgram)
{
    TProgramArgumentCheck check;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < aArguments.size(); ++i) {
        const std::string& arg = aArguments[i];
        // A lone "-" is an ordinary argument, and so is an empty one.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            check.arguments.push_back(arg);
            continue;
        }
        // Only the first "--" is dropped: "-- -- -x" hands on "--" and "-x".
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            check.answer = TProgramStartAnswer::help;
            return check;
        }
        if (arg == "--version") {
            check.answer = TProgramStartAnswer::version;
            return check;
        }
        check.arguments.push_back(arg);
        // The program is asked before Qt's tables, so its own option wins over a Qt option of the
        // same name. An empty std::function would throw if called, hence the first test.
        if (aProgram.takesDashArgument && aProgram.takesDashArgument(arg))
            continue;
        std::string_view name(arg);
        // "-platform=offscreen" and "--platform=offscreen" both reduce to "platform".
        name.remove_prefix(name.substr(0, 2) == "--" ? 2 : 1);
        const std::size_t eq = name.find('=');
        const bool valueGiven = eq != std::string_view::npos;
        if (valueGiven)
            name = name.substr(0, eq);
        if (isOneOf(name, kQtOptionsWithValue)) {
            if (name == "platform")
                check.platformGiven = true;
            // Stepping over the value keeps it from being read as an option: in "-title --help"
            // the second word is the title. As the last argument, the option is handed on without
            // a value.
            if (!valueGiven && i + 1 < aArguments.size())
                check.arguments.push_back(aArguments[++i]);
            continue;
        }
        // The name was cut at "=", so a flag written with a value passes too.
        if (isOneOf(name, kQtFlags))
            continue;
        check.answer = TProgramStartAnswer::unknownOption;
        check.unknownOption = arg;
        return check;
    }
    return check;
}

// The description needs its own final newline, because the --help line follows it directly.
std::string programUsage(const TProgramArguments& aProgram)
{
    return "usage: " + aProgram.program + " " + aProgram.synopsis + "\n" + aProgram.description +
           "  --help, -h   print this usage and exit\n"
           "  --version    print the program's name and version and exit\n"
           "  --           end of the options: a project whose name begins with \"-\" follows\n"
           "Qt's own options (for example -platform offscreen) are taken too.\n";
}

std::string programVersionLine(const TProgramArguments& aProgram)
{
    return aProgram.title + " (Lamivex viewer edition) " + programVersionText() + "\n";
}

std::optional<int> answerProgramArguments(const TProgramArgumentCheck& aCheck,
                                          const TProgramArguments& aProgram, std::ostream& aOut,
                                          std::ostream& aErr)
{
    switch (aCheck.answer) {
    case TProgramStartAnswer::help:
        aOut << programUsage(aProgram) << std::flush;
        return 0;
    case TProgramStartAnswer::version:
        aOut << programVersionLine(aProgram) << std::flush;
        return 0;
    case TProgramStartAnswer::unknownOption:
        aErr << aProgram.program << ": unknown option " << aCheck.unknownOption << "\n"
             << programUsage(aProgram) << std::flush;
        return 2;
    case TProgramStartAnswer::run:
        break;
    }
    return std::nullopt;
}

bool displayExpected(const TProgramArgumentCheck& aCheck,
                     const std::function<std::string(const char*)>& aGetEnv)
{
    // A variable set to empty text counts as unset. The environment is not asked once the platform
    // was given.
    return aCheck.platformGiven || !aGetEnv("QT_QPA_PLATFORM").empty() || !aGetEnv("DISPLAY").empty() ||
           !aGetEnv("WAYLAND_DISPLAY").empty();
}

std::string noDisplayMessage(const TProgramArguments& aProgram)
{
    return aProgram.program + ": no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); " +
           aProgram.title + " needs one to show its window.\n" + aProgram.program +
           ": run it from a desktop session, or with xvfb-run for a virtual display.\n";
}

} // namespace lamivex
