/*
 * Settles, before the application object exists, whether the program can run: arguments that need
 * only an answer and a missing display give main an exit status. Otherwise a Qt message handler is
 * installed that turns the fatal platform plugin message into a short text and status 1. That
 * handler and the rewritten argv share one static state.
 */
#include "programs/common/ProgramStart.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace lamivex {

namespace {

struct TStartState {
    std::string program;
    std::string title;
    QtMessageHandler previous = nullptr;
    // What argv points to from now on.
    std::vector<std::string> arguments;
    // Points into the strings of arguments, which must stay unchanged once this is filled.
    std::vector<char*> argv;
};

TStartState& startState()
{
    // Static, since the handler is a plain function without a context pointer and QApplication
    // needs argv to stay valid as long as it lives.
    static TStartState state;
    return state;
}

std::string environmentValue(const char* aName)
{
    const char* value = std::getenv(aName);
    return value ? value : "";
}

// A display that is named but cannot be reached: the toolkit ends the
// program with a fatal message about its platform plugin.
void reportUnreachableDisplay(QtMsgType aType, const QMessageLogContext& aContext, const QString& aText)
{
    TStartState& s = startState();
    if (aType == QtFatalMsg && aText.contains(QStringLiteral("no Qt platform plugin could be initialized"))) {
        const std::string display = environmentValue("DISPLAY");
        std::fprintf(stderr, "%s: the display %s cannot be reached; %s needs one to show its window.\n",
                     s.program.c_str(), display.empty() ? "chosen" : display.c_str(), s.title.c_str());
        // _Exit runs no destructors or exit handlers and may leave stdio buffers unwritten, so
        // they are flushed first.
        std::fflush(nullptr);
        std::_Exit(1);
    }
    if (s.previous)
        s.previous(aType, aContext, aText);
    else
        std::fprintf(stderr, "%s\n", aText.toLocal8Bit().constData());
}

} // namespace

std::optional<int> checkProgramStart(int& argc, char**& argv, const TProgramArguments& aProgram)
{
    std::vector<std::string> given;
    for (int i = 1; i < argc; ++i)
        given.emplace_back(argv[i] ? argv[i] : "");
    const TProgramArgumentCheck check = checkProgramArguments(given, aProgram);
    if (const std::optional<int> status = answerProgramArguments(check, aProgram, std::cout, std::cerr))
        return status;
    if (!displayExpected(check, environmentValue)) {
        std::cerr << noDisplayMessage(aProgram) << std::flush;
        return 1;
    }
    TStartState& s = startState();
    s.program = aProgram.program;
    s.title = aProgram.title;
    s.previous = qInstallMessageHandler(reportUnreachableDisplay);
    // The 1 stands for argv[0]. For "prog -- a", argc is 3 but one argument remains, so 2 differs
    // from 3 and argv is rebuilt.
    if (check.arguments.size() + 1 != static_cast<std::size_t>(argc)) {
        s.arguments = check.arguments;
        s.argv.push_back(argv[0]);
        for (std::string& arg : s.arguments)
            s.argv.push_back(arg.data());
        s.argv.push_back(nullptr);
        // The closing null pointer is not counted.
        argc = static_cast<int>(s.argv.size()) - 1;
        argv = s.argv.data();
    }
    return std::nullopt;
}

} // namespace lamivex
