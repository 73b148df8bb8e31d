/*
 * Reads animation scripts of lines "action;value;time;steps", plays them on a 3D view, edits
 * single lines and builds the prepared scripts. One table of actions drives it: an action's index
 * there picks the player call, its kind decides how the value is read, and its split decides how a
 * line becomes entries. TScriptAni3D first scans a whole script into entries and refuses it at the
 * first bad line; playScript then starts the timer and playNextEntry works through the entries.
 * The line editor goes another way: TAniScript3DInputParser holds one reusable input per action,
 * and TAniScript3DLineInputLogic moves texts between that input and its view.
 */
#include "viewers/scene3d/AniScript3D.h"

#include "app/services/MessageTable.h"
#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "data/curves/QVCurve.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <istream>
#include <limits>

namespace lamivex {

namespace {

using K = TAniInputKind;
using S = TAniSplit;

// clang-format off
const std::array<TAniAction, 54> kActions{{
    {"noaction", "no action", K::None, S::Once},
    {"settext", "set headline", K::Text, S::Once},
    {"setforcebartext", "set force bar label", K::Text, S::Once},
    {"setx", "set x position", K::OneStep, S::Repeat},
    {"sety", "set y position", K::OneStep, S::Repeat},
    {"setz", "set z position", K::OneStep, S::Repeat},
    {"movex", "move in x-direction", K::MultiStep, S::Share},
    {"movey", "move in y-direction", K::MultiStep, S::Share},
    {"movez", "move in z-direction", K::MultiStep, S::Share},
    {"movecpx", "move counterpart in x-direction", K::MultiStep, S::Share},
    {"movecpy", "move counterpart in y-direction", K::MultiStep, S::Share},
    {"movecpz", "move counterpart in z-direction", K::MultiStep, S::Share},
    {"rotatex", "rotate in x-direction", K::MultiStep, S::Share},
    {"rotatey", "rotate in y-direction", K::MultiStep, S::Share},
    {"rotatez", "rotate in z-direction", K::MultiStep, S::Share},
    {"setrotatex", "set x rotation angle", K::OneStep, S::Repeat},
    {"setrotatey", "set y rotation angle", K::OneStep, S::Repeat},
    {"setrotatez", "set z rotation angle", K::OneStep, S::Repeat},
    {"zoomx", "change zoom in x-direction", K::MultiStep, S::Root},
    {"zoomy", "change zoom in y-direction", K::MultiStep, S::Root},
    {"zoomz", "change zoom in z-direction", K::MultiStep, S::Root},
    {"zoomall", "change zoom in all directions", K::MultiStep, S::Root},
    {"setzoomall", "set zoom in all directions", K::OneStep, S::Repeat},
    {"setcpx", "set counterpart x position", K::MultiStep, S::Repeat},
    {"setcpy", "set counterpart y position", K::MultiStep, S::Repeat},
    {"setcpz", "set counterpart z position", K::MultiStep, S::Repeat},
    {"setframe", "select frame", K::Whole, S::Repeat},
    {"setfieldtransparency", "set sample transparency", K::OneStep, S::Repeat},
    {"setcounterparttransparency", "set counterpart transparency", K::OneStep, S::Repeat},
    {"changefieldtransparency", "change sample transparency", K::MultiStep, S::Root},
    {"changecounterparttransparency", "change counterpart transparency", K::MultiStep, S::Root},
    {"framenext", "show next frame", K::None, S::Share},
    {"frameprev", "show previous frame", K::None, S::Share},
    {"showmax", "maximum values", K::Switch, S::Root},
    {"showcontour", "contour plot", K::Switch, S::Root},
    {"showfieldxy", "stress field xy plane", K::Switch, S::Root},
    {"showfieldxz", "stress field xz plane", K::Switch, S::Root},
    {"showfieldyz", "stress field yz plane", K::Switch, S::Root},
    {"showcounterpartxy", "counterpart xy plane", K::Switch, S::Root},
    {"showcounterpartxz", "counterpart xz plane", K::Switch, S::Root},
    {"showcounterpartyz", "counterpart yz plane", K::Switch, S::Root},
    {"showfullsamplexy", "full sample xy plane", K::Switch, S::Root},
    {"showhalfsamplexy", "half sample xy plane", K::Switch, S::Root},
    {"showsamplexy", "sample xy plane", K::Switch, S::Root},
    {"showsamplexz", "sample xz plane", K::Switch, S::Root},
    {"showsampleyz", "sample yz plane", K::Switch, S::Root},
    {"selectvalue", "select field value", K::OneStep, S::Share},
    {"setpinx", "set pin x position", K::OneStep, S::Repeat},
    {"setpiny", "set pin y position", K::OneStep, S::Repeat},
    {"setpinz", "set pin z position", K::OneStep, S::Repeat},
    {"movepinx", "move pin in x-direction", K::MultiStep, S::Share},
    {"movepiny", "move pin in y-direction", K::MultiStep, S::Share},
    {"movepinz", "move pin in z-direction", K::MultiStep, S::Share},
    {"showpin", "schematic pin", K::Switch, S::Root},
}};
// clang-format on

std::string lowerCase(std::string_view text)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 may be.
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Rounds to the nearest int, with halves going to the even neighbour in the default rounding mode:
// 2.5 gives 2 and 3.5 gives 4. The clamp comes first because converting a double beyond the int
// range is undefined; a huge delay therefore ends up as 2000000000.
int roundHalfEven(double v)
{
    const double r = std::nearbyint(std::clamp(v, -2.0e9, 2.0e9));
    return static_cast<int>(r);
}

bool isTextKind(K kind)
{
    return kind == K::Text;
}

// A field or line as a message quotes it: at most 40 bytes, cut at a
// character's start, so that a long number never widens a message.
std::string shownText(const std::string& text)
{
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown)
        return text;
    std::size_t end = kShown;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If a two-byte character starts at
    // byte 39, byte 40 is such a byte, so the cut moves back to 39 and the character is dropped
    // whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "...";
}

// Joins the table's message with the quoted text. The flag follows the wording of the message:
// some begin with the refused text, others end with it.
std::string messageText(int number, const std::string& text, bool textFirst)
{
    return textFirst ? shownText(text) + getMessageText(number) : getMessageText(number) + shownText(text);
}

// The value check of a kind; answers the refusal's message number (0: accepted).
int checkValueText(K kind, const std::string& text, double& value)
{
    // Stays 0 except for the Whole and Switch kinds, which are also the two whose number setValue
    // takes over.
    value = 0;
    switch (kind) {
    case K::Whole: {
        std::int64_t n = 0;
        if (!readScriptInteger(text, n))
            return kMsgScriptNoNumber;
        value = static_cast<double>(n);
        return 0;
    }
    case K::Switch:
        return readScriptBoolean(text, value) ? 0 : kMsgScriptNoBoolean;
    case K::Text:
        return text.find(';') == std::string::npos ? 0 : kMsgScriptSemicolonInText;
    default:
        return 0;
    }
}

} // namespace

// The position in this table is the action index used by the parser, the script entries and
// performAniScriptAction.
const std::array<TAniAction, 54>& aniScriptActions()
{
    return kActions;
}

int findAniScriptAction(std::string_view keyword)
{
    // The keywords are lower case: a keyword of the same length whose
    // letters lower to them.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    // The lengths are compared first because std::equal reads as many characters of the keyword as
    // the name has. "MoveX" finds "movex", while "move" matches nothing and gives -1.
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        const std::string_view name(kActions[i].keyword);
        if (name.size() == keyword.size() && std::equal(name.begin(), name.end(), keyword.begin(),
                                                        [&](char a, char b) { return a == lower(b); }))
            return static_cast<int>(i);
    }
    return -1;
}

// Carries out one entry on the player. The case numbers are the positions in kActions, so an
// action inserted in the middle of the table shifts the ones after it and the cases must move
// along. An index without a case does nothing.
void performAniScriptAction(int index, IAni3DScriptPlayer& p, double v, const std::string& text)
{
    // A switch is on for exactly 1; other numbers turn it off. Entries made by the Root split keep
    // this, since the n-th root of 1 is 1 and that of 0 is 0.
    const bool on = v == 1.0;
    switch (index) {
    // clang-format off
    case 0: break;
    case 1: p.setText(text); break;
    case 2: p.setForceBarText(text); break;
    case 3: p.setX(v); break;
    case 4: p.setY(v); break;
    case 5: p.setZ(v); break;
    case 6: p.moveX(v); break;
    case 7: p.moveY(v); break;
    case 8: p.moveZ(v); break;
    case 9: p.moveCounterPartX(v); break;
    case 10: p.moveCounterPartY(v); break;
    case 11: p.moveCounterPartZ(v); break;
    case 12: p.rotateX(v); break;
    case 13: p.rotateY(v); break;
    case 14: p.rotateZ(v); break;
    case 15: p.setRotateX(v); break;
    case 16: p.setRotateY(v); break;
    case 17: p.setRotateZ(v); break;
    case 18: p.zoomX(v); break;
    case 19: p.zoomY(v); break;
    case 20: p.zoomZ(v); break;
    case 21: p.zoomAll(v); break;
    case 22: p.setZoomAll(v); break;
    case 23: p.setCounterPartX(v); break;
    case 24: p.setCounterPartY(v); break;
    case 25: p.setCounterPartZ(v); break;
    // Frames are whole numbers, but the script scan accepts a fraction here, so 2.5 selects frame
    // 2.
    case 26: p.setFrame(roundHalfEven(v)); break;
    case 27: p.setFieldTransparency(v); break;
    case 28: p.setCounterPartTransparency(v); break;
    case 29: p.changeFieldTransparency(v); break;
    case 30: p.changeCounterPartTransparency(v); break;
    case 31: p.frameNext(); break;
    case 32: p.framePrev(); break;
    case 33: p.showMax(on); break;
    case 34: p.showContour(on); break;
    case 35: p.showFieldXY(on); break;
    case 36: p.showFieldXZ(on); break;
    case 37: p.showFieldYZ(on); break;
    case 38: p.showCounterPartXY(on); break;
    case 39: p.showCounterPartXZ(on); break;
    case 40: p.showCounterPartYZ(on); break;
    case 41: p.showFullSampleXY(on); break;
    case 42: p.showHalfSampleXY(on); break;
    case 43: p.showSampleXY(on); break;
    case 44: p.showSampleXZ(on); break;
    case 45: p.showSampleYZ(on); break;
    case 46: p.selectFieldValue(roundHalfEven(v)); break;
    case 47: p.setPinX(v); break;
    case 48: p.setPinY(v); break;
    case 49: p.setPinZ(v); break;
    case 50: p.movePinX(v); break;
    case 51: p.movePinY(v); break;
    case 52: p.movePinZ(v); break;
    case 53: p.showPin(on); break;
    default: break;
        // clang-format on
    }
}

// Splits a line into its four trimmed fields, and leaves aFields alone if the count is wrong.
// "setx;5;1;1" and "setx;5;1;1;" both pass; "setx;5;1;" fails for its blank fourth piece. A blank
// field before the last one is kept as an empty text.
bool splitScriptLine(const std::string& aLine, std::array<std::string, 4>& aFields)
{
    // As the ";" tokenizer counts: the trimmed pieces between the
    // separators, and the last piece only when it is not blank. A line
    // without a separator is never four fields.
    std::array<std::string_view, 5> pieces;
    std::size_t count = 0, start = 0;
    const std::string_view line(aLine);
    for (;;) {
        const std::size_t end = line.find(';', start);
        // Tested before the store, since a sixth piece would be written past the end of the array.
        if (count == pieces.size())
            return false; // a sixth piece: five or more separators
        pieces[count++] = line.substr(start, end == std::string_view::npos ? end : end - start);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    const bool lastBlank = trimView(pieces[count - 1]).empty();
    // Five pieces are fine only if the fifth is blank, which is a line closed by a separator; four
    // only if the fourth has content.
    if (!((count == 5 && lastBlank) || (count == 4 && !lastBlank)))
        return false;
    for (std::size_t i = 0; i < aFields.size(); ++i)
        aFields[i] = trimText(pieces[i]);
    return true;
}

// Reads a finite number with either decimal separator, so "0.1" and "0,1" are the same. On failure
// aValue keeps what it had.
bool readScriptNumber(std::string_view aText, double& aValue)
{
    double v = 0;
    if (aText.empty() || !(parseFloatStrict(aText, '.', v) || parseFloatStrict(aText, ',', v)))
        return false;
    // An infinity or NaN would spread through the zoom, position and delay sums, so it counts as
    // no number.
    if (!std::isfinite(v))
        return false;
    aValue = v;
    return true;
}

// Reads a whole number that must fill the text: "3.0" is refused because reading stops at the
// point, and a number beyond 64 bits is refused through the error code. On failure aValue is
// unchanged.
bool readScriptInteger(std::string_view aText, std::int64_t& aValue)
{
    std::string_view t = aText;
    // from_chars takes a minus sign but no plus sign, so a leading plus is removed by hand.
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    std::int64_t v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size())
        return false;
    aValue = v;
    return true;
}

// Accepts "true" and "false" in any case, and otherwise a number, which is handed back as it is:
// "2" is accepted here, though it does not switch anything on.
bool readScriptBoolean(std::string_view aText, double& aValue)
{
    const std::string w = lowerCase(aText);
    if (w == "true" || w == "false") {
        aValue = w == "true" ? 1.0 : 0.0;
        return true;
    }
    return readScriptNumber(aText, aValue);
}

// ---- line model -------------------------------------------------------

TAniScript3DInput::TAniScript3DInput(int aIndex) : fIndex(aIndex) {}

const TAniAction& TAniScript3DInput::action() const
{
    // at() throws for an index outside the table instead of reading past it.
    return kActions.at(static_cast<std::size_t>(fIndex));
}

bool TAniScript3DInput::useTextInput() const
{
    return isTextKind(action().kind);
}

// True for the kinds whose value is a number to type in. None is left out, so an action such as
// "framenext" shows no value field.
bool TAniScript3DInput::useDoubleInput() const
{
    const K k = action().kind;
    return k == K::OneStep || k == K::MultiStep || k == K::Whole;
}

bool TAniScript3DInput::useBooleanInput() const
{
    return action().kind == K::Switch;
}
bool TAniScript3DInput::useStepInput() const
{
    return action().kind == K::MultiStep;
}
// Kinds without a step field answer 1 whatever step count was set, and getInputs writes that 1
// into the line.
int TAniScript3DInput::getStepValue() const
{
    return useStepInput() ? fSteps : 1;
}

// Checks the text against the action's kind and takes it over. A refused text changes nothing: the
// earlier value stays, and the error goes to aInput, if there is one, and back to the caller. The
// error's line number is 0, because an input does not know its line; its field number is 2.
std::optional<TAniScanError> TAniScript3DInput::setValue(const std::string& aText, IAni3DScriptInput* aInput)
{
    double v = 0;
    if (const int msg = checkValueText(action().kind, aText, v)) {
        TAniScanError e{0, 2, msg, messageText(msg, aText, msg != kMsgScriptSemicolonInText)};
        if (aInput)
            aInput->showScanError(e);
        return e;
    }
    // The text is kept as typed, so getInputs gives back "0,25" with its comma.
    fValueText = aText;
    // For the other kinds v is just the 0 from the check, so it is not stored.
    if (action().kind == K::Switch || action().kind == K::Whole)
        fValueDouble = v;
    return std::nullopt;
}

// Takes over a time of 0 or more, in seconds; a refused one leaves the earlier time in place and
// is reported as field 3.
std::optional<TAniScanError> TAniScript3DInput::setTime(const std::string& aText, IAni3DScriptInput* aInput)
{
    double v = 0;
    int msg = 0;
    if (!readScriptNumber(aText, v))
        msg = kMsgScriptNoNumber;
    else if (v < 0)
        msg = kMsgScriptNegativeTime;
    if (msg) {
        TAniScanError e{0, 3, msg, messageText(msg, aText, true)};
        if (aInput)
            aInput->showScanError(e);
        return e;
    }
    fTime = v;
    return std::nullopt;
}

// Takes over a whole step count up to kMaxScriptLineSteps; a refused one leaves the earlier count
// and is reported as field 4.
std::optional<TAniScanError> TAniScript3DInput::setSteps(const std::string& aText, IAni3DScriptInput* aInput)
{
    std::int64_t n = 0;
    int msg = 0;
    if (!readScriptInteger(aText, n))
        msg = kMsgScriptNoNumber;
    else if (n > kMaxScriptLineSteps)
        msg = kMsgScriptTooManySteps;
    if (msg) {
        TAniScanError e{0, 4, msg, messageText(msg, aText, true)};
        if (aInput)
            aInput->showScanError(e);
        return e;
    }
    fSteps = static_cast<int>(n);
    return std::nullopt;
}

// Builds the script line from the accepted values. A value with a decimal comma stays as typed,
// while the time is formatted anew.
std::string TAniScript3DInput::getInputs() const
{
    return std::string(getActionName()) + ";" + fValueText + ";" + formatFloatGeneral(fTime, 15) + ";" +
           std::to_string(getStepValue());
}

TAniScript3DInputParser::TAniScript3DInputParser()
{
    // The three lists are filled in table order, so one index fits the input, its keyword and its
    // label. The inputs are created once here and reused for every later line.
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        fInputs.emplace_back(static_cast<int>(i));
        fActionNames.emplace_back(kActions[i].keyword);
        fViewNames.emplace_back(kActions[i].label);
    }
}

// Reads a line into the input of its action and returns a reference to that shared input: the next
// line with the same action overwrites it. Fields are taken over one by one, so a refused field
// keeps what an earlier line of this action left there while the others change. A line that does
// not split gives the "noaction" input, untouched.
TAniScript3DInput& TAniScript3DInputParser::scanLine(const std::string& aLine, IAni3DScriptInput* aInput,
                                                     std::vector<TAniScanError>* aErrors)
{
    std::array<std::string, 4> f;
    if (!splitScriptLine(aLine, f)) {
        TAniScanError e{0, 0, kMsgScriptMissingInput, messageText(kMsgScriptMissingInput, aLine, false)};
        if (aInput)
            aInput->showScanError(e);
        if (aErrors)
            aErrors->push_back(e);
        return fInputs.front();
    }
    // An unknown keyword gives -1, which becomes index 0, "noaction"; unlike scanScriptLine, this
    // reports no error for it.
    const int index = std::max(0, findAniScriptAction(f[0]));
    TAniScript3DInput& in = fInputs[static_cast<std::size_t>(index)];
    // A braced list is evaluated from left to right, so errors come in the order time, value,
    // steps, and a refused field does not keep the later ones from being read.
    for (auto r : {in.setTime(f[2], aInput), in.setValue(f[1], aInput), in.setSteps(f[3], aInput)})
        if (r && aErrors)
            aErrors->push_back(*r);
    return in;
}

TAniScript3DLineInputLogic::TAniScript3DLineInputLogic(TAniScript3DInputParser& aParser,
                                                       IAniScript3DLineInputView& aView)
    : fParser(aParser), fView(aView), fInput(&aParser.input(0))
{
}

// The labels are in table order, so the position chosen in the view's list can be used directly as
// the action index.
void TAniScript3DLineInputLogic::assignView()
{
    fView.setActionList(fParser.getViewNamesList());
}

// One text field serves both texts and numbers, so it is shown for either kind. For an action
// without a value all three inputs are hidden.
void TAniScript3DLineInputLogic::showInputKinds()
{
    fView.showTextInput(fInput->useTextInput() || fInput->useDoubleInput());
    fView.showBooleanInput(fInput->useBooleanInput());
    fView.showStepInput(fInput->useStepInput());
}

// Shows a script line in the view, with refused fields reported there by the scan.
void TAniScript3DLineInputLogic::loadLine(const std::string& aLine)
{
    fInput = &fParser.scanLine(aLine, &fView);
    // These three texts are kept so that setSelectedMethod can carry them over to another action.
    fTimeInput = formatFloatGeneral(fInput->getTimeValue(), 15);
    fStepInput = std::to_string(fInput->getStepValue());
    fValueInput = fInput->getTextValue();
    fView.setSelectedMethod(fInput->index()); // "no action" too
    showInputKinds();
    fView.setTimeInput(fTimeInput);
    fView.setStepInput(fStepInput);
    fView.setTextInput(fValueInput);
    // The switch has two positions: 1 for a value of exactly 1, and 0 for the rest.
    if (fInput->useBooleanInput())
        fView.setBooleanInputs(fInput->getDoubleValue() == 1.0 ? 1 : 0);
}

// Rebuilds the script line from the view. The setters report a refused field to the view but do
// not stop the line: it then holds the last accepted value of that field. If the time reads "-1"
// after an accepted "2", the line still says 2.
std::string TAniScript3DLineInputLogic::createLine()
{
    fInput->setValue(fView.getTextValueInput(), &fView);
    fInput->setTime(fView.getTimeInput(), &fView);
    fInput->setSteps(fView.getStepInput(), &fView);
    return fInput->getInputs();
}

// Switches the edited line to another action while keeping its value, time and steps. The texts
// come from the last loadLine, not from what the view holds now.
void TAniScript3DLineInputLogic::setSelectedMethod(int aIndex)
{
    const auto& names = fParser.getActionNamesList();
    if (aIndex < 0 || aIndex >= static_cast<int>(names.size()))
        return;
    // The stored texts go with the new action; a field the new kind refuses
    // is reported when the line is rebuilt.
    fInput = &fParser.scanLine(names[static_cast<std::size_t>(aIndex)] + ";" + fValueInput + ";" +
                                   fTimeInput + ";" + fStepInput,
                               nullptr);
    // Before the first loadLine the stored texts may be empty. "setx;;;" then has a blank fourth
    // piece, the scan answers with "noaction", and the chosen input is taken directly.
    if (fInput->index() != aIndex) // the stored texts did not make four fields
        fInput = &fParser.input(aIndex);
    showInputKinds();
}

// ---- player -----------------------------------------------------------

void TScriptAni3D::resetScanState()
{
    // A scan follows zoom and position relative to its own start: scale 1 on each axis, and 0 for
    // the sample, the counterpart and the pin.
    fScanZoom = {1, 1, 1};
    fScanPosition = {};
}

bool TScriptAni3D::keepsViewDrawable(int aAction, double aValue)
{
    // The scene draws in single precision: a scale must stay a normal float
    // above 0, a position a finite float.
    constexpr double kMax = std::numeric_limits<float>::max();
    // For floating types min() is the smallest normal positive value, not the most negative one.
    constexpr double kMin = std::numeric_limits<float>::min();
    // One call with the line's whole value stands for all of its entries: shared moves add up to
    // the value, rooted zooms multiply up to it, and repeated settings just set it again.
    const std::string_view name = kActions[static_cast<std::size_t>(aAction)].keyword;
    if (name == "setzoomall" || name.substr(0, 4) == "zoom") {
        // Written as a negation so that NaN is refused as well.
        if (!(aValue > 0))
            return false;
        // Worked out on a copy, so a refused zoom leaves the running scale as it was. Two lines
        // "zoomx;0.25" bring the x scale from 1 to 0.25 and then to 0.0625.
        std::array<double, 3> zoom = fScanZoom;
        if (name == "setzoomall")
            zoom = {aValue, aValue, aValue};
        else
            for (int axis = 0; axis < 3; ++axis)
                if (name == "zoomall" || name.back() == "xyz"[axis])
                    zoom[static_cast<std::size_t>(axis)] *= aValue;
        for (double z : zoom)
            if (!(z >= kMin && z <= kMax))
                return false;
        fScanZoom = zoom;
        return true;
    }
    static constexpr std::array<std::string_view, 3> kMovers{"", "cp", "pin"};
    for (std::size_t part = 0; part < kMovers.size(); ++part)
        for (std::size_t axis = 0; axis < 3; ++axis) {
            // Builds the keyword endings "x" to "pinz". Only an exact match counts, so
            // "setrotatex" falls through both loops and is accepted without a check.
            const std::string suffix = std::string(kMovers[part]) + "xyz"[axis];
            const bool set = name == "set" + suffix, move = name == "move" + suffix;
            if (!set && !move)
                continue;
            // Nine positions in groups of three: sample 0 to 2, counterpart 3 to 5, pin 6 to 8.
            // "movepiny" is part 2, axis 1, and so uses 7.
            double& position = fScanPosition[part * 3 + axis];
            const double next = set ? aValue : position + aValue;
            if (!(std::fabs(next) <= kMax))
                return false;
            position = next;
            return true;
        }
    // Actions that change neither scale nor position have no bound here.
    return true;
}

// Keeps the refusal as the last error and shows it if an input view is set. The callers still have
// to return false themselves.
void TScriptAni3D::refuse(int aLine, int aField, int aMessage, const std::string& aText)
{
    fLastError = TAniScanError{aLine, aField, aMessage, aText};
    if (fInput)
        fInput->showScanError(*fLastError);
}

// Checks one line from left to right, stops at the first refusal, and appends the line's entries
// only when everything has passed. The numbers passed to refuse are the fields counted from 1,
// with 0 for the line as a whole.
bool TScriptAni3D::scanScriptLine(const std::string& aLine, int aLineNumber)
{
    // Length goes first, so an overlong line is neither split nor quoted in the message.
    if (aLine.size() > kMaxScriptLineBytes) {
        refuse(aLineNumber, 0, kMsgScriptLineTooLong, getMessageText(kMsgScriptLineTooLong));
        return false;
    }
    std::array<std::string, 4> f;
    if (!splitScriptLine(aLine, f)) {
        refuse(aLineNumber, 0, kMsgScriptMissingInput, messageText(kMsgScriptMissingInput, aLine, false));
        return false;
    }
    // Lowered for the message; the lookup itself ignores case.
    const std::string action = lowerCase(f[0]);
    const int index = findAniScriptAction(action);
    if (index < 0) {
        refuse(aLineNumber, 1, kMsgScriptUnknownAction, messageText(kMsgScriptUnknownAction, action, false));
        return false;
    }
    const TAniAction& a = kActions[static_cast<std::size_t>(index)];
    double value = 0;
    if (a.kind == K::Text) {
        // the split leaves no ";" in a field
    } else if (a.kind == K::Switch) {
        if (!readScriptBoolean(f[1], value)) {
            refuse(aLineNumber, 2, kMsgScriptNoBoolean, messageText(kMsgScriptNoBoolean, f[1], true));
            return false;
        }
    } else if (!readScriptNumber(f[1], value)) {
        refuse(aLineNumber, 2, kMsgScriptNoNumber, messageText(kMsgScriptNoNumber, f[1], true));
        return false;
    }
    double time = 0;
    if (!readScriptNumber(f[2], time)) {
        refuse(aLineNumber, 3, kMsgScriptNoNumber, messageText(kMsgScriptNoNumber, f[2], true));
        return false;
    }
    if (time < 0) {
        refuse(aLineNumber, 3, kMsgScriptNegativeTime, messageText(kMsgScriptNegativeTime, f[2], true));
        return false;
    }
    std::int64_t steps = 0;
    if (!readScriptInteger(f[3], steps)) {
        refuse(aLineNumber, 4, kMsgScriptNoNumber, messageText(kMsgScriptNoNumber, f[3], true));
        return false;
    }
    // These actions make exactly one entry whatever the line says, even for a step count of 0:
    // "settext;Hi;1;5" shows the text once, for one second.
    if (a.split == S::Once) {
        steps = 1;
    } else if (steps > kMaxScriptLineSteps ||
               fEntries.size() + static_cast<std::size_t>(std::max<std::int64_t>(0, steps)) >
                   kMaxScriptEntries) {
        refuse(aLineNumber, 4, kMsgScriptTooManySteps, messageText(kMsgScriptTooManySteps, f[3], true));
        return false;
    }
    // A line without steps makes no entries, so it must not move the running zoom or position
    // either.
    if (steps > 0 && !keepsViewDrawable(index, value)) {
        const std::string_view keyword = a.keyword;
        const int msg = keyword == "setzoomall" || keyword.substr(0, 4) == "zoom" ? kMsgScriptBadZoom
                                                                                  : kMsgScriptBadPosition;
        refuse(aLineNumber, 2, msg, messageText(msg, f[1], true));
        return false;
    }
    // Zero or negative steps are accepted: the line has been checked but adds nothing to the
    // playback.
    if (steps <= 0)
        return true;
    const double n = static_cast<double>(steps);
    TScriptEntry e;
    e.action = index;
    e.text = a.kind == K::Text ? f[1] : std::string();
    // Turns the line's value and time into those of one entry; times go from seconds to
    // milliseconds.
    switch (a.split) {
    case S::Once:
    case S::Repeat:
        // Every entry gets the full value and the full time, so "setx;5;0.5;3" takes 1.5 seconds.
        e.value = value;
        e.timeMs = time * 1000.0;
        break;
    case S::Root:
        // Factors multiply up, so each entry gets the n-th root: "zoomall;4;2;30" makes 30 entries
        // of about 1.047, each lasting 66.7 ms.
        e.value = std::pow(value, 1.0 / n);
        e.timeMs = time / n * 1000.0;
        break;
    case S::Share:
        // Amounts add up, so each entry gets an equal part: "movex;30;0.3;10" makes ten moves of
        // 3, each lasting 30 ms.
        e.value = value / n;
        e.timeMs = time / n * 1000.0;
        break;
    }
    fEntries.insert(fEntries.end(), static_cast<std::size_t>(steps), e);
    return true;
}

// Reads and scans a script file in one go. On success aLines holds its lines; on any refusal both
// the lines and the entries are empty, while the last error tells the reason. An empty file is
// accepted as a script without entries.
bool TScriptAni3D::loadScript(std::istream& aIn, std::vector<std::string>& aLines)
{
    // Playback ends before the entries are cleared, because the player walks through that same
    // list.
    stop();
    fEntries.clear();
    fLastError.reset();
    resetScanState();
    aLines.clear();
    // Read in pieces, so that a short script costs no buffer of the largest
    // size; any byte beyond the bound tells a file that is too large.
    std::string bytes;
    std::array<char, 64 * 1024> piece{};
    while (bytes.size() <= kMaxScriptFileBytes) {
        aIn.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        // The byte count decides, not the stream state: the last short read sets the fail bit but
        // still delivers bytes.
        const auto got = aIn.gcount();
        if (got <= 0)
            break;
        bytes.append(piece.data(), static_cast<std::size_t>(got));
    }
    if (bytes.size() > kMaxScriptFileBytes) {
        refuse(0, 0, kMsgScriptFileTooLarge, getMessageText(kMsgScriptFileTooLarge));
        return false;
    }
    int number = 0;
    const bool accepted = forEachScriptLine(bytes, [&](const std::string& aLine) {
        // Line numbers in messages start at 1, and the count goes up before the check so that a
        // refused line is named correctly.
        if (!scanScriptLine(aLine, ++number))
            return false;
        aLines.push_back(aLine);
        return true;
    });
    if (!accepted) {
        // The lines before the refused one already made entries, so they are dropped here.
        fEntries.clear();
        aLines.clear();
    }
    return accepted;
}

// Scans lines that are already in memory, with the same reset and the same numbering from 1 as
// loadScript.
bool TScriptAni3D::scanScript(const std::vector<std::string>& aLines)
{
    stop();
    fEntries.clear();
    fLastError.reset();
    resetScanState();
    for (std::size_t i = 0; i < aLines.size(); ++i) {
        if (!scanScriptLine(aLines[i], static_cast<int>(i) + 1)) {
            fEntries.clear(); // never play a truncated script
            return false;
        }
    }
    return true;
}

// Ends playback but keeps the entries, so playScript can start again from the first one. Calling
// it while nothing plays is harmless.
void TScriptAni3D::stop()
{
    if (fPlaying && fTimer)
        fTimer->stop();
    fPlaying = false;
}

// Starts from the first entry. Nothing is performed here: the first entry waits for the timer, 10
// ms later.
void TScriptAni3D::playScript()
{
    stop();
    fPlayPos = 0;
    fPlaying = true;
    if (fTimer)
        fTimer->start(10);
}

void TScriptAni3D::playNextEntry()
{
    // The timer is stopped on each call and started anew with the delay of the entry just
    // performed, so entries can have different lengths.
    if (fTimer)
        fTimer->stop();
    // Entries without a delay are performed one after another in the same call; the first one with
    // a delay ends it, and fPlayPos remembers where to go on.
    while (fPlaying) {
        if (fPlayPos >= fEntries.size()) {
            fPlaying = false;
            return;
        }
        const TScriptEntry& e = fEntries[fPlayPos++];
        if (fPlayer)
            performAniScriptAction(e.action, *fPlayer, e.value, e.text);
        // A part of a millisecond can round to 0: 0.01 seconds over 30 steps is 0.33 ms each, so
        // the 30 entries run without a pause.
        const int delay = roundHalfEven(e.timeMs);
        if (delay > 0) {
            if (fTimer)
                fTimer->start(delay);
            return;
        }
    }
}

// ---- prepared scripts -------------------------------------------------

TStdScript standardScriptOfItem(int aItem)
{
    // Item 4 and any number outside the list, such as -1 for no selection, give the impact script
    // with its intro.
    switch (aItem) {
    case 0:
        return TStdScript::ScratchWithIntro;
    case 1:
        return TStdScript::Scratch;
    case 2:
        return TStdScript::IndentWithIntro;
    case 3:
        return TStdScript::Indent;
    default:
        return TStdScript::ImpactRepeatWithIntro;
    }
}

namespace {

std::string systemText(const char* prefix, int layers)
{
    // Gives "homogeneous system" for no layers, "1 layer system" for one and, for example, "3
    // layers system" for more.
    std::string layerText = layers <= 0   ? "homogeneous"
                            : layers == 1 ? "1 layer"
                                          : std::to_string(layers) + " layers";
    return prefix + layerText + " system";
}

// Appends the line as often as asked; a count of 0 or less adds nothing.
void repeat(std::vector<std::string>& l, const char* line, int times)
{
    for (int i = 0; i < times; ++i)
        l.emplace_back(line);
}

void add(std::vector<std::string>& l, std::initializer_list<const char*> lines)
{
    for (const char* s : lines)
        l.emplace_back(s);
}

} // namespace

// Builds a ready script as plain lines, which must pass the same scan as a loaded file: four
// fields, and no ";" inside a caption. Both decimal separators occur in them, as readScriptNumber
// takes either.
std::vector<std::string> standardScript(TStdScript aKind, int aLayers, int aFrames)
{
    // Frames count from 0, so five frames need four changes and the last one is number 4. Without
    // frames both values are 0.
    const int more = std::max(0, aFrames - 1);
    const std::string last = std::to_string(std::max(0, aFrames - 1));
    std::vector<std::string> l;
    switch (aKind) {
    case TStdScript::ScratchWithIntro:
    case TStdScript::Scratch: {
        const std::string s = systemText("scratch analyzis for your ", aLayers);
        l.emplace_back("setforcebartext;scratch load;0.1;1");
        l.emplace_back("settext;" + s + ";1;1");
        l.emplace_back("selectvalue;10;0.1;1");
        l.emplace_back("setframe;" + last + ";.1;1");
        if (aKind == TStdScript::ScratchWithIntro)
            add(l, {"setfieldtransparency;1;0,1;1", "zoomall;0,25;0,1;10", "showfullsamplexy;1;0,1;1",
                    "settext;The pin is scratched over the surface;1;1", "setpinx;-2500;0,1;1",
                    "setpiny;-3000;0,1;1", "showpin;1;1;1", "movepiny;3000;2;30", "movepinx;5000;2;30",
                    "movepiny;-3000;1;10", "showpin;0;0,1;1", "showhalfsamplexy;1;0,1;1",
                    "settext;The stress fields during the test are shown;1;1", "zoomall;4;2;30",
                    "changefieldtransparency;100;1;10", "setfieldtransparency;100;0,1;1",
                    "showhalfsamplexy;0;1;1"});
        add(l,
            {"setx;-17;0.1;1", "sety;-205;0.1;1", "movex;30;0.3;10", "rotatex;2;0.3;10", "rotatey;10;0.3;10",
             "rotatez;10;0.3;10", "settext;scratch analyzis - von mises stress;1;1", "setframe;0;1;1"});
        // Each of the three passes selects a field value, returns to frame 0 and then steps once
        // through the remaining frames.
        repeat(l, "framenext;1;0.3;1", more);
        add(l, {"settext;scratch analyzis - normal stress in x-direction;1;1", "selectvalue;1;0.1;1",
                "setframe;0;1;1"});
        repeat(l, "framenext;1;0.3;1", more);
        add(l, {"settext;scratch analyzis - shear stress in xz-direction;1;1", "selectvalue;5;0.1;1",
                "setframe;0;1;1"});
        repeat(l, "framenext;1;0.3;1", more);
        l.emplace_back("settext;" + s + ";1;1");
        // Takes back the rotations and the x move made before the first pass.
        add(l, {"rotatex;-2;0.3;10", "rotatey;-10;0.3;10", "rotatez;-10;0.3;10", "movex;-30;0.3;10"});
        break;
    }
    case TStdScript::IndentWithIntro:
    case TStdScript::Indent: {
        l.emplace_back("settext;" + systemText("indentation analyzis for your ", aLayers) + ";1;1");
        l.emplace_back("setframe;" + last + ";0,1;1");
        if (aKind == TStdScript::IndentWithIntro)
            add(l, {"setfieldtransparency;1;0,1;1", "zoomall;0,25;0,1;10", "showfullsamplexy;1;0,1;1",
                    "settext;The indenter is pressed into the surface;1;1", "setpiny;-500;0,1;1",
                    "setpinx;100;0,1;1", "showpin;1;1;1", "movepinz;500;2;30", "movepinz;-500;2;30",
                    "showpin;0;0,1;1", "showhalfsamplexy;1;0,1;1",
                    "settext;The stress fields during the test are shown;1;1", "zoomall;4;2;30",
                    "changefieldtransparency;100;1;10", "setfieldtransparency;100;0,1;1",
                    "showhalfsamplexy;0;1;1"});
        add(l, {"setx;50;0,1;1", "rotatey;-40;2;10", "rotatez;10;2;10",
                "settext;The unloading part of the indentation experiment is shown;2;1"});
        // The script began at the last frame, so these steps lead back to frame 0 and the same
        // number of "framenext" lines returns to the end.
        repeat(l, "frameprev;1;0.3;1", more);
        l.emplace_back("settext;At minimum analyzed load the animation is reversed;2;1");
        repeat(l, "framenext;1;0.3;1", more);
        // The two rotations are undone in reverse order, z before y.
        add(l, {"settext;The maximum von Mises stress can be taken as yield strength;3;1", "rotatez;-10;2;10",
                "rotatey;40;2;10"});
        break;
    }
    case TStdScript::ImpactRepeatWithIntro:
    case TStdScript::ImpactRepeat: {
        l.emplace_back("settext;" + systemText("repeating impact analyzis for your ", aLayers) + ";3;1");
        l.emplace_back("setframe;" + last + ";0,1;1");
        if (aKind == TStdScript::ImpactRepeatWithIntro) {
            // The field planes are hidden during the intro and shown again after it, when the zoom
            // also goes back from 0.25 to 1.
            add(l, {"showfieldxy;0;0,1;1", "showfieldxz;0;0,1;1", "zoomall;0,25;0,1;10",
                    "showfullsamplexy;1;0,1;1",
                    "settext;The indenter is impacting the surface at the same position;1;1",
                    "setpiny;0;0,1;1", "setpinx;120;0,1;1", "showpin;1;1;1"});
            // Each round takes 0.25 + 0.25 + 0.3 = 0.8 seconds, so the eleven impacts last 8.8
            // seconds.
            for (int i = 0; i < 11; ++i)
                add(l, {"movepinz;-500;0,25;30", "movepinz;500;0,25;30",
                        "settext;The indenter is impacting the surface at the same position;0,3;1"});
            add(l, {"showpin;0;0,1;1", "showfullsamplexy;0;0,1;1", "showfieldxy;1;0,1;1",
                    "showfieldxz;1;0,1;1", "zoomall;4;0,1;10"});
        }
        l.emplace_back("setframe;0;0,1;1");
        l.emplace_back(
            "settext;Each impact damages the surface a bit and the contact area is increasing;2;1");
        repeat(l, "framenext;1;0.3;1", more);
        break;
    }
    }
    return l;
}

// ---- file -------------------------------------------------------------

std::string scriptFileBytes(const std::vector<std::string>& aLines)
{
    // The last line gets its line end too; forEachScriptLine makes no extra empty line of it, so
    // the lines come back as they were.
    std::string out;
    for (const auto& l : aLines)
        out += l + "\r\n";
    return out;
}

namespace {

// Converts UTF-16 bytes without their byte order mark to UTF-8. A single odd byte at the end is
// ignored.
std::string utf16ToUtf8(std::string_view b, bool bigEndian)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
        auto unit = [&](std::size_t k) {
            // In big-endian order the high byte comes first, so the two offsets swap.
            const auto lo = static_cast<unsigned char>(b[k + (bigEndian ? 1 : 0)]);
            const auto hi = static_cast<unsigned char>(b[k + (bigEndian ? 0 : 1)]);
            return static_cast<char32_t>(hi << 8 | lo);
        };
        char32_t c = unit(i);
        // A character beyond 0xFFFF takes two units. D83D followed by DE00 gives 0x10000 + (0x3D
        // << 10) + 0x200 = 0x1F600, and the extra step of 2 skips the second unit. If no low half
        // follows, the next unit is read on its own.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < b.size()) {
            const char32_t d = unit(i + 2);
            if (d >= 0xDC00 && d < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, c);
    }
    return out;
}

} // namespace

bool forEachScriptLine(const std::string& aBytes, const std::function<bool(const std::string&)>& aLine)
{
    // Declared out here because text may point into it for the rest of the function.
    std::string decoded;
    std::string_view text = aBytes;
    // The byte order mark chooses the decoding and is skipped; without it the second byte sequence
    // would become part of the first keyword. Bytes without a mark are used as they are.
    if (aBytes.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.remove_prefix(3);
    } else if (aBytes.rfind("\xFF\xFE", 0) == 0 || aBytes.rfind("\xFE\xFF", 0) == 0) {
        decoded = utf16ToUtf8(std::string_view(aBytes).substr(2), aBytes[0] == '\xFE');
        text = decoded;
    }
    // A line longer than a script line may be is handed on cut one byte
    // beyond the limit: the scan refuses it without building all of it.
    std::string cur;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", i), text.size());
        cur.assign(text.substr(i, std::min(end - i, kMaxScriptLineBytes + 1)));
        // The last line has no line end and is handed on after the loop.
        if (end == text.size())
            break;
        // Blank lines between others are handed on too, so line numbers agree with the file. A
        // false answer stops the reading at once.
        if (!aLine(cur))
            return false;
        // Must be empty when the text ends in a line end, or the return below would hand on the
        // last line twice.
        cur.clear();
        i = end + 1;
        // "\r\n" is one line end, while "\r" or "\n" alone is one as well: "a\r\n\r\nb" gives "a",
        // an empty line and "b".
        if (text[end] == '\r' && i < text.size() && text[i] == '\n')
            ++i;
    }
    return cur.empty() || aLine(cur);
}

// Collects the lines without checking them. An overlong line arrives cut to one byte over the
// limit, which scanScript then refuses.
std::vector<std::string> scriptLinesFromBytes(const std::string& aBytes)
{
    std::vector<std::string> lines;
    forEachScriptLine(aBytes, [&](const std::string& aLine) {
        lines.push_back(aLine);
        return true;
    });
    return lines;
}

} // namespace lamivex
