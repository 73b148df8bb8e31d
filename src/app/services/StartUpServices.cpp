/*
 * Answers whether the program runs in test mode and carries the work that is registered during
 * start-up and run when the start-up message is sent. Procedures are collected by one process-wide
 * handler, which the first handler constructed creates and subscribes to the bus; addSkinProc
 * drops what it is given before that. The handler and the tutorial dialog live in one state object
 * held by the program context.
 */
#include "app/services/StartUpServices.h"

#include "core/base/CommandLine.h"
#include "core/base/MessageBus.h"
#include "core/base/ProgramContext.h"
#include "core/base/TextHelpers.h"

namespace lamivex {

namespace {

struct TStartUpState {
    bool firstInstanceCreated = false;
    std::shared_ptr<TSkinHandlerStandard> skinHandler;
    bool tutorialDialogAsked = false;
    std::shared_ptr<IAskForShowTutorialDialogUnit> tutorialDialog;
};

TStartUpState& startUpState()
{
    return programContext().state<TStartUpState>();
}

} // namespace

bool isTestMode()
{
    if (noCommandLineParams())
        return false;
    // The word alone or followed by "=" and a value; a file name that only begins with it is no switch.
    for (int i = 1; i <= paramCount(); ++i) {
        const std::string param = paramStr(i);
        // For "-TestMode=1" the dash goes first, the cut at "=" leaves "TestMode", and the
        // comparison ignores case; "testmode.ini" keeps its tail and does not match.
        std::string_view word = stripParamDash(param);
        if (const std::size_t eq = word.find('='); eq != std::string_view::npos)
            word = word.substr(0, eq);
        if (sameTextIgnoringCase(word, "testmode"))
            return true;
    }
    return false;
}

bool TParameterLogicBasic::noParameters() const
{
    return noCommandLineParams();
}

void sendStartUpMessage()
{
    TQVStartUpMsg msg;
    messageBus().send(msg);
}

void subscribeToStartUpHandler(std::shared_ptr<IQVStartUp> aPage)
{
    // The lambda shares ownership of the page, so the page lives at least as long as the bus keeps
    // the lambda.
    messageBus().subscribe<TQVStartUpMsg>([page = std::move(aPage)](TQVStartUpMsg&) {
        if (page)
            page->runAfterCreation();
    });
}

TSkinHandlerStandard::TSkinHandlerStandard()
{
    TStartUpState& s = startUpState();
    if (s.firstInstanceCreated)
        return;
    // Set before make_shared, whose nested constructor call sees the flag and returns; otherwise
    // the construction would recurse without end.
    s.firstInstanceCreated = true;
    s.skinHandler = std::make_shared<TSkinHandlerStandard>();
    subscribeToStartUpHandler(s.skinHandler);
}

void TSkinHandlerStandard::addProc(std::function<void()> aProc)
{
    if (!fProcs)
        fProcs = std::make_unique<std::vector<std::function<void()>>>();
    fProcs->push_back(std::move(aProc));
}

void TSkinHandlerStandard::runAfterCreation()
{
    if (!fProcs)
        return;
    ++fCallcount;
    // A procedure may register another one; that one runs on the next message.
    const auto procs = *fProcs;
    for (const auto& proc : procs)
        if (proc)
            proc();
}

TSkinHandlerStandard* getSkinHandler()
{
    return startUpState().skinHandler.get();
}

void addSkinProc(std::function<void()> aProc)
{
    if (TSkinHandlerStandard* handler = getSkinHandler())
        handler->addProc(std::move(aProc));
}

std::shared_ptr<IAskForShowTutorialDialogUnit> getAskForShowTutorialDialog()
{
    TStartUpState& s = startUpState();
    if (!s.tutorialDialogAsked) {
        TAskShowTutorialCreateMsg msg;
        messageBus().send(msg);
        s.tutorialDialog = msg.fWindow;
        // The flag, not the pointer, records the question, so an unanswered message leaves a null
        // dialog that later calls return without asking again.
        s.tutorialDialogAsked = true;
    }
    return s.tutorialDialog;
}

} // namespace lamivex
