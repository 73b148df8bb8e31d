#pragma once
// Animation scripts (".qvas"): one command a line, four fields separated by
// ";" (action, value, time in seconds, steps). This file holds the action
// table, the line model the editor uses to check and rebuild single lines,
// the player that turns a script into timed entries and plays them on an
// injectable timer, and the prepared scripts the view offers.

#include "viewers/scene3d/SceneModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lamivex {

// Message numbers of the script reader.
inline constexpr int kMsgScriptMissingInput = 730;
inline constexpr int kMsgScriptUnknownAction = 731;
inline constexpr int kMsgScriptNoNumber = 732;
inline constexpr int kMsgScriptNoBoolean = 733;
inline constexpr int kMsgScriptTooManySteps = 734;
inline constexpr int kMsgScriptNegativeTime = 735;
inline constexpr int kMsgScriptSemicolonInText = 736;
inline constexpr int kMsgScriptFileTooLarge = 739;
inline constexpr int kMsgScriptLineTooLong = 740;
inline constexpr int kMsgScriptBadZoom = 741;
inline constexpr int kMsgScriptBadPosition = 742;

// Steps one line may ask for, and entries a whole script may hold.
inline constexpr int kMaxScriptLineSteps = 10000;
inline constexpr std::size_t kMaxScriptEntries = 1000000;
// Bytes a script file and one of its lines may hold.
inline constexpr std::size_t kMaxScriptFileBytes = std::size_t{4} << 20;
inline constexpr std::size_t kMaxScriptLineBytes = 1024;

enum class TAniInputKind { None, Text, OneStep, MultiStep, Whole, Switch };
// once: one entry with the whole time; repeat: `steps` entries of the whole
// value and time; root: value^(1/steps) and time/steps; share: value/steps
// and time/steps.
enum class TAniSplit { Once, Repeat, Root, Share };

struct TAniAction {
    const char* keyword;
    const char* label;
    TAniInputKind kind;
    TAniSplit split;
};

// The 54 actions in the editor's list order.
const std::array<TAniAction, 54>& aniScriptActions();
// Index into aniScriptActions() of a keyword (any case), or -1.
int findAniScriptAction(std::string_view keyword);
// Carries out one entry of action `index` on the player.
void performAniScriptAction(int index, IAni3DScriptPlayer& player, double value, const std::string& text);

// A refused line: 1-based line number (0 for a single line of the line
// model), the field (0 for the whole line, else 1 ... 4), the message number
// and the text shown.
struct TAniScanError {
    int line = 0;
    int field = 0;
    int message = 0;
    std::string text;
};

// Receives the messages of a scan (the editor shows them).
class IAni3DScriptInput {
public:
    virtual ~IAni3DScriptInput() = default;
    virtual void showScanError(const TAniScanError& aError) = 0;
};

// The fields of a line, each trimmed; a final empty field after the fourth
// does not count. Answers false unless there are exactly four.
bool splitScriptLine(const std::string& aLine, std::array<std::string, 4>& aFields);

// Number readers: "." or "," as decimal separator, no blanks inside, finite.
bool readScriptNumber(std::string_view aText, double& aValue);
bool readScriptInteger(std::string_view aText, std::int64_t& aValue);
// 0, 1, any other number (not 1 means false), "true" and "false" in any case.
bool readScriptBoolean(std::string_view aText, double& aValue);

// One action's inputs in the line model.
class TAniScript3DInput {
public:
    explicit TAniScript3DInput(int aIndex);

    int index() const { return fIndex; }
    const TAniAction& action() const;
    const char* getActionName() const { return action().keyword; }
    const char* getViewName() const { return action().label; }

    bool useTextInput() const;
    bool useDoubleInput() const;
    bool useBooleanInput() const;
    bool useStepInput() const;
    int getStepValue() const;

    const std::string& getTextValue() const { return fValueText; }
    double getDoubleValue() const { return fValueDouble; }
    double getTimeValue() const { return fTime; }

    // Each takes a field text; a refused text leaves the input as it was,
    // reports to aInput (when given) and answers the refusal.
    std::optional<TAniScanError> setValue(const std::string& aText, IAni3DScriptInput* aInput);
    std::optional<TAniScanError> setTime(const std::string& aText, IAni3DScriptInput* aInput);
    std::optional<TAniScanError> setSteps(const std::string& aText, IAni3DScriptInput* aInput);

    // The line rebuilt: time in the program's number format, the value as
    // typed, and the step value.
    std::string getInputs() const;

private:
    int fIndex;
    double fTime = 1.0;
    double fValueDouble = 1.0;
    std::string fValueText = "1";
    int fSteps = 1;
};

// The line model: one shared input object per action.
class TAniScript3DInputParser {
public:
    TAniScript3DInputParser();

    const std::vector<std::string>& getActionNamesList() const { return fActionNames; }
    const std::vector<std::string>& getViewNamesList() const { return fViewNames; }
    TAniScript3DInput& input(int aIndex) { return fInputs.at(static_cast<std::size_t>(aIndex)); }

    // Parses a line into its action's input object and answers that object;
    // a line of another field count ("no action", with a message) or an
    // unknown keyword answers "no action". aErrors (when given) collects the
    // refusals.
    TAniScript3DInput& scanLine(const std::string& aLine, IAni3DScriptInput* aInput,
                                std::vector<TAniScanError>* aErrors = nullptr);

private:
    std::vector<TAniScript3DInput> fInputs;
    std::vector<std::string> fActionNames;
    std::vector<std::string> fViewNames;
};

// The view of one line editor: the action choice, the time, value and step
// fields and the hide/show choice of a switch.
class IAniScript3DLineInputView : public IAni3DScriptInput {
public:
    virtual std::string getTimeInput() = 0;
    virtual std::string getStepInput() = 0;
    virtual std::string getTextValueInput() = 0;
    virtual void setTimeInput(const std::string& aText) = 0;
    virtual void setStepInput(const std::string& aText) = 0;
    virtual void setTextInput(const std::string& aText) = 0;
    // 0 selects "hide", 1 "show".
    virtual void setBooleanInputs(int aValue) = 0;
    virtual void setActionList(const std::vector<std::string>& aLabels) = 0;
    virtual void showTextInput(bool aOn) = 0;
    virtual void showBooleanInput(bool aOn) = 0;
    virtual void showStepInput(bool aOn) = 0;
    // Selects the action at aIndex (0-based, "no action" included) without
    // reporting the change back.
    virtual void setSelectedMethod(int aIndex) = 0;
};

// One line editor's logic over the shared line model.
class TAniScript3DLineInputLogic {
public:
    TAniScript3DLineInputLogic(TAniScript3DInputParser& aParser, IAniScript3DLineInputView& aView);
    // Fills the action choice.
    void assignView();
    // Shows a script line in the view.
    void loadLine(const std::string& aLine);
    // The line rebuilt from the view's fields.
    std::string createLine();
    // The user chose the action at aIndex.
    void setSelectedMethod(int aIndex);
    int selectedIndex() const { return fInput->index(); }

private:
    void showInputKinds();

    TAniScript3DInputParser& fParser;
    IAniScript3DLineInputView& fView;
    TAniScript3DInput* fInput;
    std::string fValueInput = "1", fTimeInput = "1", fStepInput = "1";
};

struct TScriptEntry {
    int action = 0;    // index into aniScriptActions()
    double value = 0;  // numeric value
    std::string text;  // text value of the two text actions
    double timeMs = 0; // delay after this entry, in milliseconds
};

// The timer the player runs on; the view gives a QTimer, tests a fake.
class IScriptTimer {
public:
    virtual ~IScriptTimer() = default;
    virtual void start(int aMs) = 0;
    virtual void stop() = 0;
};

class TScriptAni3D {
public:
    void setPlayer(IAni3DScriptPlayer* aPlayer) { fPlayer = aPlayer; }
    void setInput(IAni3DScriptInput* aInput) { fInput = aInput; }
    void setTimer(IScriptTimer* aTimer) { fTimer = aTimer; }

    // Stops a running playback and scans the lines into entries. A refused
    // line leaves no entry at all; its record is lastError().
    bool scanScript(const std::vector<std::string>& aLines);
    // Reads a script file from aIn in bounded memory (at most
    // kMaxScriptFileBytes, else 739) and scans it line by line, stopping at
    // the first refused line; aLines receives the lines of an accepted file.
    bool loadScript(std::istream& aIn, std::vector<std::string>& aLines);
    const std::optional<TAniScanError>& lastError() const { return fLastError; }
    const std::vector<TScriptEntry>& entries() const { return fEntries; }

    // Plays the entries from the first, which runs after 10 ms.
    void playScript();
    void stop();
    // The timer's handler: runs the next entry (and every following one
    // whose predecessor's delay is 0) and sets the next delay.
    void playNextEntry();
    bool playing() const { return fPlaying; }
    std::size_t playPos() const { return fPlayPos; }

private:
    bool scanScriptLine(const std::string& aLine, int aLineNumber);
    // Whether the view's scale and the positions stay drawable after the
    // line's action (the scan's running values, from 1 and 0).
    bool keepsViewDrawable(int aAction, double aValue);
    void resetScanState();
    void refuse(int aLine, int aField, int aMessage, const std::string& aText);

    IAni3DScriptPlayer* fPlayer = nullptr;
    IAni3DScriptInput* fInput = nullptr;
    IScriptTimer* fTimer = nullptr;
    std::vector<TScriptEntry> fEntries;
    std::optional<TAniScanError> fLastError;
    std::array<double, 3> fScanZoom{1, 1, 1};
    std::array<double, 9> fScanPosition{}; // scene, counterpart, pin: x, y, z
    std::size_t fPlayPos = 0;
    bool fPlaying = false;
};

// The prepared scripts of the view's choice, in its order.
enum class TStdScript {
    ScratchWithIntro,
    Scratch,
    IndentWithIntro,
    Indent,
    ImpactRepeatWithIntro,
    ImpactRepeat
};
inline constexpr std::array<const char*, 5> kStdScriptCaptions{
    "scratch with intro", "scratch", "indentation with intro", "indentation", "repeating impact"};
// aLayers: used layers of the material (0: homogeneous); aFrames: the field's
// animation length + 1.
std::vector<std::string> standardScript(TStdScript aKind, int aLayers, int aFrames);
// The choice's item (0 ... 4) as a script.
TStdScript standardScriptOfItem(int aItem);

// Script file: UTF-8 without byte-order mark, CR LF after every line. On
// reading a byte-order mark (UTF-8, UTF-16 LE/BE) selects the encoding and
// LF, CR LF and CR end lines.
std::string scriptFileBytes(const std::vector<std::string>& aLines);
std::vector<std::string> scriptLinesFromBytes(const std::string& aBytes);
// The lines of a script file one by one, until aLine answers false (then
// false). A line beyond kMaxScriptLineBytes arrives cut to one byte more.
bool forEachScriptLine(const std::string& aBytes, const std::function<bool(const std::string&)>& aLine);

} // namespace lamivex
