/*
 * Keeps the parameter list in the program context and answers queries by 1-based position or by
 * leading text. Both setters replace the whole list, and the queries read it afresh at each call.
 */
#include "core/base/CommandLine.h"

#include "core/base/ProgramContext.h"
#include "core/base/TextHelpers.h"

namespace lamivex {

namespace {
struct CommandLineState {
    std::vector<std::string> params;
};

CommandLineState& commandLine()
{
    return programContext().state<CommandLineState>();
}

} // namespace

void setCommandLineParams(int argc, const char* const* argv)
{
    std::vector<std::string> params;
    // A null entry becomes an empty text, so later parameters keep their positions.
    for (int i = 1; i < argc; ++i)
        params.emplace_back(argv[i] ? argv[i] : "");
    setCommandLineParams(std::move(params));
}

void setCommandLineParams(std::vector<std::string> aParams)
{
    commandLine().params = std::move(aParams);
}

int paramCount()
{
    return static_cast<int>(commandLine().params.size());
}

std::string paramStr(int index)
{
    const auto& params = commandLine().params;
    if (index < 1 || index > static_cast<int>(params.size()))
        return {};
    return params[static_cast<std::size_t>(index - 1)];
}

// The result views the caller's text, which must outlive it. Only one dash goes: "--log" gives
// "-log".
std::string_view stripParamDash(std::string_view aParam)
{
    if (!aParam.empty() && aParam.front() == '-')
        aParam.remove_prefix(1);
    return aParam;
}

bool noCommandLineParams()
{
    return paramCount() == 0;
}

std::int32_t findCommandLineParam(std::string_view aText)
{
    const auto& params = commandLine().params;
    std::int32_t found = 0;
    // The loop does not stop at a match, so later ones win: for "-log", "x", "LOG2" and the text
    // "log" the result is 3.
    for (std::size_t i = 0; i < params.size(); ++i)
        if (startsWithIgnoringCase(stripParamDash(params[i]), aText))
            found = static_cast<std::int32_t>(i + 1);
    return found;
}

} // namespace lamivex
