#pragma once
// Small mechanisms of the start-up road: the test-mode switch of the command
// line, the parameter logic, the menu entries modules add to the main menu,
// the tutorial question dialog and the post-start-up procedures.

#include "core/base/LamivexTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// True when an argument is the word "testmode", alone or followed by "=" and
// a value (one leading "-" allowed, letters in any case); an argument that
// merely begins with the word, such as a file name, does not count.
bool isTestMode();

class TParameterLogicBasic {
public:
    virtual ~TParameterLogicBasic() = default;
    virtual void checkParameters() {}
    virtual std::string getOutputDirectory() const { return std::string(); }
    virtual std::string getDataFileName() const { return std::string(); }
    virtual std::string getActionType() const { return std::string(); }
    virtual TOPFitResultAnswer getEffIndFitModeType() const { return TOPFitResultAnswer::KEEP_REGION; }
    bool noParameters() const;
};

// A top-level entry a module adds to the main menu.
class TOrvikMenuEntry {
public:
    TOrvikMenuEntry(std::string aName, std::function<void()> aActionProc, bool aEnabled)
        : fActionProc(std::move(aActionProc)), fName(std::move(aName)), fEnabled(aEnabled)
    {
    }
    std::string getName() const { return fName; }
    bool isEnabled() const { return fEnabled; }
    // Runs the action; the sender is ignored.
    void action(const void* /*Sender*/ = nullptr) const
    {
        if (fActionProc)
            fActionProc();
    }

private:
    std::function<void()> fActionProc;
    std::string fName;
    bool fEnabled;
};

// What a start-up subscriber runs when the start-up message arrives.
class IQVStartUp {
public:
    virtual ~IQVStartUp() = default;
    virtual void runAfterCreation() = 0;
};

// The start-up message, sent once the main window has been activated.
struct TQVStartUpMsg {};
void sendStartUpMessage();
// Runs aPage's operation for every start-up message.
void subscribeToStartUpHandler(std::shared_ptr<IQVStartUp> aPage);

// Collects the procedures forms register while they are created and runs
// them, in order, on the start-up message. The first instance created in a
// run also creates the process-wide handler and subscribes it.
class TSkinHandlerStandard : public IQVStartUp {
public:
    TSkinHandlerStandard();
    void addProc(std::function<void()> aProc);
    void runAfterCreation() override;
    int getCallCount() const { return fCallcount; }

private:
    std::unique_ptr<std::vector<std::function<void()>>> fProcs;
    int fCallcount = 0;
};

// The process-wide skin handler; nil before the first one was created.
TSkinHandlerStandard* getSkinHandler();
// Appends to the process-wide skin handler's procedures when it exists.
void addSkinProc(std::function<void()> aProc);

// The tutorial question dialog, asked for once by message and kept.
class IAskForShowTutorialDialogUnit {
public:
    virtual ~IAskForShowTutorialDialogUnit() = default;
    virtual void showDialog() = 0;
};
struct TAskShowTutorialCreateMsg {
    std::shared_ptr<IAskForShowTutorialDialogUnit> fWindow;
};
std::shared_ptr<IAskForShowTutorialDialogUnit> getAskForShowTutorialDialog();

} // namespace lamivex
