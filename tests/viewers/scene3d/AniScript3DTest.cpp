/*
 * Follows an animation script from its text to the calls it makes on a scene player, with test
 * doubles for the player, the message display, the timer and the editor view. A line has four
 * fields parted by ";": action keyword, value, time in seconds and step count. scanScript turns
 * lines into timed entries or refuses the script as a whole; playScript then starts the timer, and
 * playNextEntry, called by hand here, performs what is due. The parser behind the line editor is
 * more lenient: it reports a bad field and keeps the value it had.
 */
#include "viewers/scene3d/AniScript3D.h"

#include "app/services/MessageTable.h"
#include "core/base/NumberText.h"
#include "data/curves/QVCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

namespace lamivex {
namespace {

// Records every call as "operation(value)".
class RecordingPlayer : public IAni3DScriptPlayer {
public:
    // Calls in the order they arrive. Tests compare the whole list, so an extra, missing or
    // reordered call fails as well as a wrong value.
    std::vector<std::string> calls;
    void rec(const char* n, const std::string& v = "") { calls.push_back(std::string(n) + "(" + v + ")"); }
    // Default stream format drops trailing zeros: 2.0 gives "2", where std::to_string would give
    // "2.000000" and miss expected texts such as "moveX(2)". It shows six significant digits, so
    // finer differences are checked on the entries instead.
    static std::string num(double v)
    {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    // clang-format off
    void moveX(double v) override { rec("moveX", num(v)); }
    void moveY(double v) override { rec("moveY", num(v)); }
    void moveZ(double v) override { rec("moveZ", num(v)); }
    void rotateX(double v) override { rec("rotateX", num(v)); }
    void rotateY(double v) override { rec("rotateY", num(v)); }
    void rotateZ(double v) override { rec("rotateZ", num(v)); }
    void zoomX(double v) override { rec("zoomX", num(v)); }
    void zoomY(double v) override { rec("zoomY", num(v)); }
    void zoomZ(double v) override { rec("zoomZ", num(v)); }
    void zoomAll(double v) override { rec("zoomAll", num(v)); }
    void setZoomAll(double v) override { rec("setZoomAll", num(v)); }
    void setX(double v) override { rec("setX", num(v)); }
    void setY(double v) override { rec("setY", num(v)); }
    void setZ(double v) override { rec("setZ", num(v)); }
    void setRotateX(double v) override { rec("setRotateX", num(v)); }
    void setRotateY(double v) override { rec("setRotateY", num(v)); }
    void setRotateZ(double v) override { rec("setRotateZ", num(v)); }
    void moveCounterPartX(double v) override { rec("moveCounterPartX", num(v)); }
    void moveCounterPartY(double v) override { rec("moveCounterPartY", num(v)); }
    void moveCounterPartZ(double v) override { rec("moveCounterPartZ", num(v)); }
    void setCounterPartX(double v) override { rec("setCounterPartX", num(v)); }
    void setCounterPartY(double v) override { rec("setCounterPartY", num(v)); }
    void setCounterPartZ(double v) override { rec("setCounterPartZ", num(v)); }
    void setFieldTransparency(double v) override { rec("setFieldTransparency", num(v)); }
    void changeFieldTransparency(double v) override { rec("changeFieldTransparency", num(v)); }
    void setCounterPartTransparency(double v) override { rec("setCounterPartTransparency", num(v)); }
    void changeCounterPartTransparency(double v) override { rec("changeCounterPartTransparency", num(v)); }
    void movePinX(double v) override { rec("movePinX", num(v)); }
    void movePinY(double v) override { rec("movePinY", num(v)); }
    void movePinZ(double v) override { rec("movePinZ", num(v)); }
    void setPinX(double v) override { rec("setPinX", num(v)); }
    void setPinY(double v) override { rec("setPinY", num(v)); }
    void setPinZ(double v) override { rec("setPinZ", num(v)); }
    void showMax(bool v) override { rec("showMax", v ? "1" : "0"); }
    void showContour(bool v) override { rec("showContour", v ? "1" : "0"); }
    void showFieldXY(bool v) override { rec("showFieldXY", v ? "1" : "0"); }
    void showFieldXZ(bool v) override { rec("showFieldXZ", v ? "1" : "0"); }
    void showFieldYZ(bool v) override { rec("showFieldYZ", v ? "1" : "0"); }
    void showCounterPartXY(bool v) override { rec("showCounterPartXY", v ? "1" : "0"); }
    void showCounterPartXZ(bool v) override { rec("showCounterPartXZ", v ? "1" : "0"); }
    void showCounterPartYZ(bool v) override { rec("showCounterPartYZ", v ? "1" : "0"); }
    void showSampleXY(bool v) override { rec("showSampleXY", v ? "1" : "0"); }
    void showSampleXZ(bool v) override { rec("showSampleXZ", v ? "1" : "0"); }
    void showSampleYZ(bool v) override { rec("showSampleYZ", v ? "1" : "0"); }
    void showFullSampleXY(bool v) override { rec("showFullSampleXY", v ? "1" : "0"); }
    void showHalfSampleXY(bool v) override { rec("showHalfSampleXY", v ? "1" : "0"); }
    void showPin(bool v) override { rec("showPin", v ? "1" : "0"); }
    // clang-format on
    void setText(const std::string& v) override { rec("setText", v); }
    void setForceBarText(const std::string& v) override { rec("setForceBarText", v); }
    void frameNext() override { rec("frameNext"); }
    void framePrev() override { rec("framePrev"); }
    void setFrame(int n) override { rec("setFrame", std::to_string(n)); }
    void selectFieldValue(int n) override { rec("selectFieldValue", std::to_string(n)); }
    // Not recorded, so asking for the owner leaves the compared call list alone.
    void* getOwnerComponent() override { return this; }
};

class Messages : public IAni3DScriptInput {
public:
    // Keeps the texts only; line, field and message number are checked through lastError() or the
    // returned error.
    std::vector<std::string> shown;
    void showScanError(const TAniScanError& e) override { shown.push_back(e.text); }
};

// A timer that records its intervals and is fired by hand.
class FakeTimer : public IScriptTimer {
public:
    bool running = false;
    // -1 means never started. stop() leaves the last interval in place, so a test looks at running
    // before it trusts this value.
    int interval = -1;
    // A second start simply replaces the interval, which lets a test read the delay chosen after
    // each tick.
    void start(int ms) override
    {
        running = true;
        interval = ms;
    }
    void stop() override { running = false; }
};

// Writes an expected number with the separator of the current run: "0.3" stays as it is under "."
// and becomes "0,3" under ",". Each dot is replaced, so pass it numbers and not whole sentences.
std::string sep(const std::string& dotted)
{
    std::string s = dotted;
    for (char& c : s)
        if (c == '.')
            c = getDecimalSeparator();
    return s;
}

TEST(DoralinScriptLine, TokenizerKeepsFourFieldsOnly)
{
    std::array<std::string, 4> f;
    EXPECT_TRUE(splitScriptLine("movex;30;0.3;10", f));
    // The final ";" closes the fourth field and opens no fifth, and blanks around a field are
    // trimmed. The letter case is kept, as the comparison below shows with "MoveX"; ignoring case
    // is left to the keyword search.
    EXPECT_TRUE(splitScriptLine(" MoveX ; 30 ;\t0.3 ; 10 ;", f)) << "a final ';' and blanks";
    EXPECT_EQ(f, (std::array<std::string, 4>{"MoveX", "30", "0.3", "10"}));
    EXPECT_TRUE(splitScriptLine("settext;;1;1", f)) << "an empty field counts";
    // "movex;30;0.3;" has only three fields, because nothing follows its last ";". An empty field
    // counts when another ";" closes it, as in "settext;;1;1".
    for (const char* bad : {"", "movex;30;0.3", "movex;30;0.3;", "movex;30;0.3;10;5", "movex"})
        EXPECT_FALSE(splitScriptLine(bad, f)) << bad;
    // The fields are the ";" tokenizer's whenever it finds four of them.
    for (const char* line :
         {"a;b;c;d", " a ; b ;c;\td\r", "a;b;c;d; \t", "a;b;c;d;;", "a;b;c;d;e", ";;;", ";;;;", " ; ; ; ",
          "  abc  ", "a;b;c; ", ";;;x", "a;;c;d;", "\x01;b;c;d\x7f", "a;b;c;d;e;", "a; b c ;c;d"}) {
        // The general tokenizer serves as the reference, so the special-purpose splitter must
        // accept and refuse the same lines, down to control characters and runs of separators.
        TStringTokenizer tokens;
        tokens.tokenize(line, ";", false);
        const bool four = tokens.getTokenCount() == 4;
        std::array<std::string, 4> fields;
        ASSERT_EQ(splitScriptLine(line, fields), four) << line;
        // The test on four skips the comparison for a refused line, where the content of the array
        // is not part of the check.
        for (std::size_t i = 0; four && i < fields.size(); ++i)
            EXPECT_EQ(fields[i], tokens.getNextToken()) << line << " field " << i;
    }
}

// A keyword names its action in any case, and only as a whole.
TEST(DoralinScriptLine, KeywordsFindTheirActionInAnyCase)
{
    // The number is the position in aniScriptActions(), and -1 means not found. Line editors
    // select actions by this number too, so inserting an action in the middle shifts the later
    // ones and the indices written in these tests.
    const std::pair<const char*, int> cases[] = {
        {"movex", 6},   {"MoveX", 6}, {"MOVEX", 6},   {"noaction", 0}, {"ShowPin", 53},
        {"movex ", -1}, {"move", -1}, {"movexx", -1}, {"", -1},        {"m\xC3\xB6vex", -1}};
    for (const auto& [keyword, index] : cases)
        EXPECT_EQ(findAniScriptAction(keyword), index) << keyword;
    // The view is five bytes long and includes the NUL. A comparison that stopped at the NUL would
    // wrongly take this for "setx".
    EXPECT_EQ(findAniScriptAction(std::string_view("setx\0", 5)), -1);
    // Also proves the keywords distinct: of two equal ones, at least one would be found at the
    // other's index.
    for (std::size_t i = 0; i < aniScriptActions().size(); ++i)
        EXPECT_EQ(findAniScriptAction(aniScriptActions()[i].keyword), static_cast<int>(i));
}

// Each keyword once, with value 2 (text "t"), time 1 s and 1 step.
TEST(DoralinScriptLine, EveryActionHasItsKindFieldsSplitAndOperation)
{
    // One expected row per action, in the order of the action table, since the row number is
    // compared with the index the parser finds.
    struct Row {
        const char* keyword;
        TAniInputKind kind;
        // How the value spreads over n steps. Share divides it (30 in 10 steps is 3 each), Root
        // takes the nth root so that the factors multiply back to the value, Repeat gives it
        // unchanged to each step, and Once makes a single entry whatever the step count. With one
        // step these agree, which is why the value 2 can be expected unchanged below.
        TAniSplit split;
        // The one call expected for value 2; empty when the action calls nothing. Switches expect
        // 0 because 2 counts as off.
        const char* call;
    };
    using K = TAniInputKind;
    using S = TAniSplit;
    // clang-format off
    const Row rows[] = {
        {"noaction", K::None, S::Once, ""}, {"settext", K::Text, S::Once, "setText(t)"},
        {"setforcebartext", K::Text, S::Once, "setForceBarText(t)"},
        {"setx", K::OneStep, S::Repeat, "setX(2)"}, {"sety", K::OneStep, S::Repeat, "setY(2)"},
        {"setz", K::OneStep, S::Repeat, "setZ(2)"}, {"movex", K::MultiStep, S::Share, "moveX(2)"},
        {"movey", K::MultiStep, S::Share, "moveY(2)"}, {"movez", K::MultiStep, S::Share, "moveZ(2)"},
        {"movecpx", K::MultiStep, S::Share, "moveCounterPartX(2)"},
        {"movecpy", K::MultiStep, S::Share, "moveCounterPartY(2)"},
        {"movecpz", K::MultiStep, S::Share, "moveCounterPartZ(2)"},
        {"rotatex", K::MultiStep, S::Share, "rotateX(2)"}, {"rotatey", K::MultiStep, S::Share, "rotateY(2)"},
        {"rotatez", K::MultiStep, S::Share, "rotateZ(2)"},
        {"setrotatex", K::OneStep, S::Repeat, "setRotateX(2)"},
        {"setrotatey", K::OneStep, S::Repeat, "setRotateY(2)"},
        {"setrotatez", K::OneStep, S::Repeat, "setRotateZ(2)"},
        {"zoomx", K::MultiStep, S::Root, "zoomX(2)"}, {"zoomy", K::MultiStep, S::Root, "zoomY(2)"},
        {"zoomz", K::MultiStep, S::Root, "zoomZ(2)"}, {"zoomall", K::MultiStep, S::Root, "zoomAll(2)"},
        {"setzoomall", K::OneStep, S::Repeat, "setZoomAll(2)"},
        {"setcpx", K::MultiStep, S::Repeat, "setCounterPartX(2)"},
        {"setcpy", K::MultiStep, S::Repeat, "setCounterPartY(2)"},
        {"setcpz", K::MultiStep, S::Repeat, "setCounterPartZ(2)"},
        {"setframe", K::Whole, S::Repeat, "setFrame(2)"},
        {"setfieldtransparency", K::OneStep, S::Repeat, "setFieldTransparency(2)"},
        {"setcounterparttransparency", K::OneStep, S::Repeat, "setCounterPartTransparency(2)"},
        {"changefieldtransparency", K::MultiStep, S::Root, "changeFieldTransparency(2)"},
        {"changecounterparttransparency", K::MultiStep, S::Root, "changeCounterPartTransparency(2)"},
        {"framenext", K::None, S::Share, "frameNext()"}, {"frameprev", K::None, S::Share, "framePrev()"},
        {"showmax", K::Switch, S::Root, "showMax(0)"}, {"showcontour", K::Switch, S::Root, "showContour(0)"},
        {"showfieldxy", K::Switch, S::Root, "showFieldXY(0)"}, {"showfieldxz", K::Switch, S::Root, "showFieldXZ(0)"},
        {"showfieldyz", K::Switch, S::Root, "showFieldYZ(0)"},
        {"showcounterpartxy", K::Switch, S::Root, "showCounterPartXY(0)"},
        {"showcounterpartxz", K::Switch, S::Root, "showCounterPartXZ(0)"},
        {"showcounterpartyz", K::Switch, S::Root, "showCounterPartYZ(0)"},
        {"showfullsamplexy", K::Switch, S::Root, "showFullSampleXY(0)"},
        {"showhalfsamplexy", K::Switch, S::Root, "showHalfSampleXY(0)"},
        {"showsamplexy", K::Switch, S::Root, "showSampleXY(0)"},
        {"showsamplexz", K::Switch, S::Root, "showSampleXZ(0)"},
        {"showsampleyz", K::Switch, S::Root, "showSampleYZ(0)"},
        {"selectvalue", K::OneStep, S::Share, "selectFieldValue(2)"},
        {"setpinx", K::OneStep, S::Repeat, "setPinX(2)"}, {"setpiny", K::OneStep, S::Repeat, "setPinY(2)"},
        {"setpinz", K::OneStep, S::Repeat, "setPinZ(2)"}, {"movepinx", K::MultiStep, S::Share, "movePinX(2)"},
        {"movepiny", K::MultiStep, S::Share, "movePinY(2)"}, {"movepinz", K::MultiStep, S::Share, "movePinZ(2)"},
        {"showpin", K::Switch, S::Root, "showPin(0)"},
    };
    // clang-format on
    ASSERT_EQ(std::size(rows), 54u);
    // Shared by the whole loop, whereas player and script are new for each row, so no call of an
    // earlier action can slip into the comparison.
    TAniScript3DInputParser parser;
    Messages msgs;
    std::set<std::string> labels;
    for (std::size_t i = 0; i < 54; ++i) {
        const Row& r = rows[i];
        const TAniAction& a = aniScriptActions()[i];
        EXPECT_STREQ(a.keyword, r.keyword);
        EXPECT_EQ(a.kind, r.kind) << r.keyword;
        EXPECT_EQ(a.split, r.split) << r.keyword;
        labels.insert(a.label);

        const bool text = r.kind == K::Text;
        std::string upper = r.keyword;
        // The cast matters: std::toupper is undefined for negative values other than EOF, which a
        // plain char may hold.
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string line = upper + (text ? ";t;1;1" : ";2;1;1");
        TAniScript3DInput& in = parser.scanLine(line, &msgs);
        EXPECT_EQ(in.index(), static_cast<int>(i)) << "keywords in any case";
        EXPECT_EQ(in.useTextInput(), text) << r.keyword;
        EXPECT_EQ(in.useBooleanInput(), r.kind == K::Switch) << r.keyword;
        EXPECT_EQ(in.useStepInput(), r.kind == K::MultiStep) << r.keyword;
        // Setframe takes a whole number but is entered in the same number field as the other
        // numeric kinds, so Whole belongs here as well.
        EXPECT_EQ(in.useDoubleInput(), r.kind == K::OneStep || r.kind == K::MultiStep || r.kind == K::Whole)
            << r.keyword;

        RecordingPlayer p;
        TScriptAni3D script;
        script.setPlayer(&p);
        ASSERT_TRUE(script.scanScript({line})) << line;
        // playScript only gets ready and performs nothing itself. No timer is set here, so the
        // single playNextEntry below stands for the first tick.
        script.playScript();
        script.playNextEntry();
        // Tests the first character of the expected call: for "noaction" the list must be empty,
        // not hold one empty string.
        EXPECT_EQ(p.calls, *r.call ? std::vector<std::string>{r.call} : std::vector<std::string>{}) << line;
    }
    EXPECT_EQ(labels.size(), 54u) << "labels are unique";
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(DoralinScriptLine, ChecksGiveTheirMessagesAndRebuildInTheUsersFormat)
{
    TAniScript3DInputParser parser;
    Messages msgs;
    struct Case {
        std::string line;
        std::vector<std::string> messages;
        // The line that getInputs puts together again from the accepted fields, with numbers in
        // the separator of the run and "1" where a field was refused.
        std::string rebuilt;
    };
    // A bad field costs only that field: "movex;30;abc;10" reports the time and becomes
    // "movex;30;1;10". A line without four fields, or with an unknown keyword, falls back to
    // "noaction;1;1;1". The unknown keyword gives no message here, unlike in scanScript, which
    // refuses the script for it.
    const Case cases[] = {
        {"movex;30;0,3;10", {}, "movex;30;" + sep("0.3") + ";10"},
        {"movex;30;0.3;10", {}, "movex;30;" + sep("0.3") + ";10"},
        {"setx;5;2;4", {}, "setx;5;2;1"}, // one-step kinds always have 1 step
        {"settext;a, b  c;1;1", {}, "settext;a, b  c;1;1"},
        {"showpin;true;1;1", {}, "showpin;true;1;1"},
        {"movex;30;abc;10", {"abc is not a correct number input."}, "movex;30;1;10"},
        {"setframe;1.5;1;1", {"1.5 is not a correct number input."}, "setframe;1;1;1"},
        {"showpin;yes;1;1", {"yes is not a correct boolean input."}, "showpin;1;1;1"},
        {"movex;30;-1;10", {"-1 is a negative time: a time must be 0 or more seconds."}, "movex;30;1;10"},
        {"movex;30;1;x", {"x is not a correct number input."}, "movex;30;1;1"},
        {"movex;30;1", {"missing input in line movex;30;1"}, "noaction;1;1;1"},
        {"", {"missing input in line "}, "noaction;1;1;1"},
        {"jump;1;1;1", {}, "noaction;1;1;1"},
    };
    for (const Case& c : cases) {
        // A new parser per case, because its input objects keep their last accepted values; with a
        // shared one a refused field would show the number of an earlier case instead of the
        // initial "1".
        TAniScript3DInputParser fresh;
        msgs.shown.clear();
        EXPECT_EQ(fresh.scanLine(c.line, &msgs).getInputs(), c.rebuilt) << c.line;
        EXPECT_EQ(msgs.shown, c.messages) << c.line;
    }
    // A refused value keeps the previous one in the shared input object.
    parser.scanLine("setframe;3;1;1", &msgs);
    EXPECT_EQ(parser.scanLine("setframe;x;1;1", &msgs).getTextValue(), "3");
    // A text holding ";" is refused by the editor's check.
    const auto err = parser.input(1).setValue("a;b", nullptr);
    // The error comes back as the result, so the check works with a null message receiver too.
    // Input 1 is "settext", which this parser has not loaded yet, hence the initial "1" below.
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->message, kMsgScriptSemicolonInText);
    EXPECT_EQ(parser.input(1).getTextValue(), "1") << "unchanged";
}

TEST(DoralinScriptPlayer, LinesSplitIntoTimedEntries)
{
    struct Case {
        const char* line;
        // Entries made from the line. Each one carries its part of the value and of the time: 0.3
        // s in 10 steps is 300 / 10 = 30 ms.
        std::size_t count;
        double value;
        double timeMs;
    };
    // Edge cases among these: no steps give no entries, so the expected value and time are not
    // looked at; "settext" ignores its 7 steps and holds its one entry for the full 500 ms; and
    // "true" and "false" are read as 1 and 0. A zoom of 4 in 30 steps multiplies by 4^(1/30) each
    // time, so the whole line zooms by 4.
    const Case cases[] = {
        {"movex;30;0.3;10", 10, 3, 30},
        {"movex;30;0,3;10", 10, 3, 30},
        {"zoomall;4;2;30", 30, std::pow(4.0, 1.0 / 30), 2000.0 / 30},
        {"setfieldtransparency;100;0.1;3", 3, 100, 100},
        {"setfieldtransparency;100;0.1;1", 1, 100, 100},
        {"showpin;1;1;5", 5, 1, 200},
        {"showpin;2;1;1", 1, 2, 1000},
        {"showpin;true;1;1", 1, 1, 1000},
        {"showpin;false;1;1", 1, 0, 1000},
        {"movex;30;0.3;0", 0, 0, 0},
        {"settext;hello;0.5;7", 1, 0, 500},
        {"zoomall;0,25;0,1;10", 10, std::pow(0.25, 0.1), 10},
    };
    for (const Case& c : cases) {
        TScriptAni3D s;
        ASSERT_TRUE(s.scanScript({c.line})) << c.line;
        ASSERT_EQ(s.entries().size(), c.count) << c.line;
        for (const auto& e : s.entries()) {
            // Compared with a tolerance, because roots and divided times are not exact in floating
            // point.
            EXPECT_NEAR(e.value, c.value, 1e-12) << c.line;
            EXPECT_NEAR(e.timeMs, c.timeMs, 1e-9) << c.line;
        }
    }
    // A switch of 2 hides.
    RecordingPlayer p;
    TScriptAni3D s;
    s.setPlayer(&p);
    // The scan keeps the 2 in the entry, as the table above shows; it turns into "hide" when the
    // entry is played.
    ASSERT_TRUE(s.scanScript({"showpin;2;0;1"}));
    s.playScript();
    s.playNextEntry();
    EXPECT_EQ(p.calls, std::vector<std::string>{"showPin(0)"});
}

TEST(DoralinScriptPlayer, BadScriptsNameTheLineAndPlayNothing)
{
    struct Case {
        const char* bad;
        // Which field is at fault: 1 keyword, 2 value, 3 time, 4 steps; 0 means the line as a
        // whole, when it does not split into four.
        int field;
        int message;
        const char* text;
    };
    // The order of the checks shows in "JUMP;abc;1;1": the unknown action is reported, in lower
    // case, before the bad value. The limits of the last cases come from single precision, whose
    // largest number is about 3.4e38. "movepiny;4e38;0;3" is refused although one step of 1.33e38
    // would fit, because the third step takes the sum past that limit.
    const Case cases[] = {
        {"", 0, kMsgScriptMissingInput, "missing input in line "},
        {"movex;1;1", 0, kMsgScriptMissingInput, "missing input in line movex;1;1"},
        {"movex;1;1;1;1", 0, kMsgScriptMissingInput, "missing input in line movex;1;1;1;1"},
        {"settext;a;b;1;1", 0, kMsgScriptMissingInput, "missing input in line settext;a;b;1;1"},
        {"JUMP;abc;1;1", 1, kMsgScriptUnknownAction, "unknown action found: jump"},
        {"movex;1;abc;1", 3, kMsgScriptNoNumber, "abc is not a correct number input."},
        {"movex;x;1;1", 2, kMsgScriptNoNumber, "x is not a correct number input."},
        {"movex;1;-1;1", 3, kMsgScriptNegativeTime,
         "-1 is a negative time: a time must be 0 or more seconds."},
        {"movex;1;1;1000000000", 4, kMsgScriptTooManySteps,
         "1000000000 steps are too many: a line may have at most 10000 steps and a script at most 1000000 "
         "entries."},
        {"showpin;yes;1;1", 2, kMsgScriptNoBoolean, "yes is not a correct boolean input."},
        {"movex;nan;1;1", 2, kMsgScriptNoNumber, "nan is not a correct number input."},
        // Values that would blank the scene: a scale zero, negative or not
        // finite, a position not finite (the scene draws in single precision).
        {"zoomall;-4;1;2", 2, kMsgScriptBadZoom,
         "-4 is no zoom factor: a zoom must be a number above 0 that keeps the view's scale finite and above "
         "0."},
        {"setzoomall;0;0;1", 2, kMsgScriptBadZoom,
         "0 is no zoom factor: a zoom must be a number above 0 that keeps the view's scale finite and above "
         "0."},
        {"ZoomY;1e39;0;1", 2, kMsgScriptBadZoom,
         "1e39 is no zoom factor: a zoom must be a number above 0 that keeps the view's scale finite and "
         "above "
         "0."},
        {"setzoomall;1e-40;0;1", 2, kMsgScriptBadZoom,
         "1e-40 is no zoom factor: a zoom must be a number above 0 that keeps the view's scale finite and "
         "above "
         "0."},
        {"movex;1e308;0;1", 2, kMsgScriptBadPosition,
         "1e308 is no position: a position must stay a finite number."},
        {"setcpz;-1e39;0;1", 2, kMsgScriptBadPosition,
         "-1e39 is no position: a position must stay a finite number."},
        {"movepiny;4e38;0;3", 2, kMsgScriptBadPosition,
         "4e38 is no position: a position must stay a finite number."},
    };
    for (const Case& c : cases) {
        Messages msgs;
        RecordingPlayer p;
        FakeTimer t;
        TScriptAni3D s;
        s.setPlayer(&p);
        s.setInput(&msgs);
        s.setTimer(&t);
        ASSERT_FALSE(s.scanScript({"movex;30;0.3;10", "settext;ok;1;1", c.bad})) << c.bad;
        ASSERT_TRUE(s.lastError().has_value());
        EXPECT_EQ(s.lastError()->line, 3) << c.bad;
        EXPECT_EQ(s.lastError()->field, c.field) << c.bad;
        EXPECT_EQ(s.lastError()->message, c.message) << c.bad;
        EXPECT_EQ(s.lastError()->text, c.text) << c.bad;
        // The number must also have a text in the message table, or a user would see an empty
        // message.
        EXPECT_EQ(getMessageText(c.message).empty(), false);
        EXPECT_EQ(msgs.shown, std::vector<std::string>{c.text});
        EXPECT_TRUE(s.entries().empty()) << "never a truncated script";
        // Starting and ticking a refused script must do nothing. Several ticks are tried, so a
        // leftover entry from the good lines would show up.
        s.playScript();
        for (int i = 0; i < 3; ++i)
            s.playNextEntry();
        EXPECT_TRUE(p.calls.empty()) << c.bad;
    }
    // The scale and the positions run on from line to line; a set starts anew.
    const struct {
        // The check follows the running totals. Two moves of 3e38 add up to 6e38 and fail on the
        // second line, while "setx" between them puts the position back to 0 and both pass. Zooms
        // multiply: 1e30 * 1e30 is too large even when the second factor touches the z axis only,
        // because "zoomall" has already scaled that axis.
        std::vector<std::string> lines;
        int badLine; // 0: accepted
    } runs[] = {
        {{"movex;3e38;0;1", "movex;3e38;0;1"}, 2},
        {{"movex;3e38;0;1", "setx;0;0;1", "movex;3e38;0;1"}, 0},
        {{"zoomall;1e30;0;1", "zoomz;1e30;0;1"}, 2},
        {{"zoomall;1e30;0;1", "setzoomall;1;0;1", "zoomall;1e30;0;1", "zoomx;1e-30;0;10"}, 0},
        {{"zoomall;0,25;0,1;10", "setzoomall;0,5;0;1", "zoomall;4;2;30", "movex;-30;0.3;10"}, 0},
        {{"zoomall;0;0;0"}, 0}, // no step: nothing plays
    };
    // When a run is refused, the line number tells that the total broke at the expected line and
    // not earlier.
    for (const auto& run : runs) {
        TScriptAni3D s;
        EXPECT_EQ(s.scanScript(run.lines), run.badLine == 0) << run.lines.front();
        if (run.badLine) {
            EXPECT_EQ(s.lastError()->line, run.badLine) << run.lines.front();
        }
    }
    // The total is capped too.
    std::vector<std::string> many(101, "movex;1;0;10000");
    TScriptAni3D s;
    EXPECT_FALSE(s.scanScript(many));
    EXPECT_EQ(s.lastError()->line, 101);
}

TEST(DoralinScriptPlayer, ALineHoldsAtMost10000StepsAndHalvesRoundToEven)
{
    TScriptAni3D s;
    ASSERT_TRUE(s.scanScript({"movex;1;0;10000"}));
    EXPECT_EQ(s.entries().size(), 10000u);
    // The same object scans again after a success; a failed scan leaves its own error behind,
    // which is read next.
    EXPECT_FALSE(s.scanScript({"movex;1;0;10001"}));
    EXPECT_EQ(s.lastError()->message, kMsgScriptTooManySteps);
    EXPECT_EQ(s.lastError()->field, 4);
    // The step limit is tested on the editor's input as well, so a line it accepts is not refused
    // for its steps by the player.
    TAniScript3DInput line(findAniScriptAction("movex"));
    EXPECT_FALSE(line.setSteps("10000", nullptr).has_value());
    ASSERT_TRUE(line.setSteps("10001", nullptr).has_value());
    EXPECT_EQ(line.setSteps("10001", nullptr)->message, kMsgScriptTooManySteps);

    // Frames, field values and delays (62.5 ms, 187.5 ms) round halves to even.
    RecordingPlayer p;
    FakeTimer t;
    s.setPlayer(&p);
    s.setTimer(&t);
    // Frame 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2. Field value 5 shared by two steps is
    // 2.5 each, so 2 is selected twice, and 1.5 gives 2 as well. The player rounds a frame such as
    // 2.5, whereas the line editor's parser refuses 1.5 as a frame number.
    ASSERT_TRUE(s.scanScript({"setframe;2.5;0.0625;1", "setframe;3.5;0.1875;1", "setframe;-2.5;0;1",
                              "selectvalue;5;0;2", "selectvalue;1.5;0;1"}));
    s.playScript();
    std::vector<int> delays;
    // Delays are read after each tick, so the first 10 ms are not among them. The third tick runs
    // the remaining entries together, as their times are 0, and stops the timer; that leaves two
    // delays.
    while (t.running) {
        s.playNextEntry();
        if (t.running)
            delays.push_back(t.interval);
    }
    EXPECT_EQ(p.calls,
              (std::vector<std::string>{"setFrame(2)", "setFrame(4)", "setFrame(-2)", "selectFieldValue(2)",
                                        "selectFieldValue(2)", "selectFieldValue(2)"}));
    EXPECT_EQ(delays, (std::vector<int>{62, 188}));
}

// A script file is read in bounded memory and scanned line by line: the
// first refused line ends the read, a file or a line beyond its size is
// refused with its number, and a message quotes a long field cut short.
TEST(DoralinScriptFile, ReadsInBoundedMemoryAndStopsAtTheFirstRefusedLine)
{
    struct Case {
        const char* name;
        std::string bytes;
        int line, message;
        // Upper bound for the message length, so a huge field cannot be quoted in full.
        std::size_t textAtMost;
    };
    // A thousand nines lie far beyond the range of a double, so this is refused as no number and
    // not merely as a long text.
    const std::string longNumber(1000, '9');
    const Case cases[] = {
        {"empty lines", std::string(kMaxScriptFileBytes, '\n'), 1, kMsgScriptMissingInput, 100},
        {"one byte too many", std::string(kMaxScriptFileBytes + 1, '\n'), 0, kMsgScriptFileTooLarge, 200},
        {"a long line", "movex;1;1;1\r\n" + std::string(3 << 20, '1') + "\r\n", 2, kMsgScriptLineTooLong,
         100},
        {"a long number", "movex;" + longNumber + ";1;1\r\n", 1, kMsgScriptNoNumber, 100},
        {"refused, then damage", "movex;1;1;1\r\nmovex;x;1;1\r\n" + std::string(100000, ';'), 2,
         kMsgScriptNoNumber, 100},
    };
    for (const Case& c : cases) {
        Messages msgs;
        TScriptAni3D s;
        s.setInput(&msgs);
        std::istringstream in(c.bytes);
        // Starts with an old line to show that a failed load empties the caller's list and does
        // not leave the previous script in it.
        std::vector<std::string> lines{"old"};
        EXPECT_FALSE(s.loadScript(in, lines)) << c.name;
        EXPECT_TRUE(lines.empty()) << c.name;
        EXPECT_TRUE(s.entries().empty()) << c.name;
        ASSERT_TRUE(s.lastError().has_value()) << c.name;
        EXPECT_EQ(s.lastError()->line, c.line) << c.name;
        EXPECT_EQ(s.lastError()->message, c.message) << c.name;
        EXPECT_LE(s.lastError()->text.size(), c.textAtMost) << c.name;
        // One message per failed load, even when more than one line is bad.
        EXPECT_EQ(msgs.shown.size(), 1u) << c.name;
    }
    // The reader stops scanning at the refused line.
    std::vector<std::string> seen;
    // Returning false from the callback ends the reading and becomes the result. The refused line
    // itself has been handed over, so "b" is seen and "c" is not.
    EXPECT_FALSE(forEachScriptLine("a\nb\nc\n", [&](const std::string& l) {
        seen.push_back(l);
        return l != "b";
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));

    TScriptAni3D s;
    // Combines a UTF-8 byte order mark, a CR LF and a last line without a line end: neither mark
    // nor CR may end up in the lines, and the last line must not be lost.
    std::istringstream in("\xEF\xBB\xBFmovex;1;1;2\r\nsettext;ok;1;1");
    std::vector<std::string> lines;
    ASSERT_TRUE(s.loadScript(in, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"movex;1;1;2", "settext;ok;1;1"}));
    // Two move steps and one text.
    EXPECT_EQ(s.entries().size(), 3u);
}

TEST(DoralinScriptPlayer, PlaysOnTheTimerFirstAfter10ms)
{
    RecordingPlayer p;
    FakeTimer t;
    TScriptAni3D s;
    s.setPlayer(&p);
    s.setTimer(&t);
    // Makes 10 entries of 30 ms, one of 0 ms that calls nothing, 30 of 66.67 ms and one of 1000
    // ms.
    ASSERT_TRUE(s.scanScript({"movex;30;0.3;10", "noaction;0;0;1", "zoomall;4;2;30", "settext;end;1;1"}));
    s.playScript();
    EXPECT_TRUE(t.running);
    EXPECT_EQ(t.interval, 10);
    // A simulated clock: it begins at the first interval and moves on by whatever interval each
    // tick sets, so the test needs no real waiting.
    int clock = 10, ticks = 0;
    std::vector<int> runs;
    double sum = 0;
    // Each delay is rounded by itself before adding, as the timer takes whole milliseconds: 300 +
    // 0 + 30 * 67 + 1000 = 3310, so the playback ends at 3320.
    for (const auto& e : s.entries())
        sum += std::nearbyint(e.timeMs);
    while (t.running) {
        const std::size_t before = p.calls.size();
        s.playNextEntry();
        ++ticks;
        // A tick without a call is left out; the last one only ends the playback after the text
        // has been shown for its second.
        if (p.calls.size() > before)
            runs.push_back(clock);
        if (t.running)
            clock += t.interval;
    }
    EXPECT_FALSE(s.playing());
    EXPECT_EQ(runs.front(), 10);
    // 67 ms delays (66.67 rounded), the zero-delay entry ran at once after the tenth move.
    EXPECT_EQ(p.calls.size(), 10u + 30 + 1);
    EXPECT_EQ(clock, 10 + static_cast<int>(sum)) << "the end is 10 ms plus the delays";
    // That is 42 ticks for 42 entries: the zero-delay one shares its tick with the first zoom, and
    // one more tick closes the playback.
    EXPECT_EQ(ticks, 10 + 30 + 1 + 1) << "a zero delay runs the next entry in the same tick";

    // Playing again restarts from the first entry.
    p.calls.clear();
    // Starts over without a new scan, so playing must not use up the entries.
    s.playScript();
    s.playNextEntry();
    EXPECT_EQ(p.calls, std::vector<std::string>{"moveX(3)"});
    // A new scan stops the playback.
    ASSERT_TRUE(s.scanScript({"framenext;1;1;1"}));
    // Without this a tick still to come from the old playback would run into the new entries.
    EXPECT_FALSE(t.running);
}

TEST(DoralinStandardScripts, LineCountsAndHeadlinesAndEveryOneScans)
{
    struct Kind {
        TStdScript kind;
        // Lines for a single frame, and the lines added by each further frame. A scratch script
        // for 5 frames has 23 + 3 * 4 = 35 lines; an intro adds a fixed number on top.
        int base, perFrame;
        const char* prefix;
    };
    const Kind kinds[] = {
        {TStdScript::Scratch, 23, 3, "scratch analyzis for your "},
        {TStdScript::ScratchWithIntro, 23 + 17, 3, "scratch analyzis for your "},
        {TStdScript::Indent, 10, 2, "indentation analyzis for your "},
        {TStdScript::IndentWithIntro, 10 + 16, 2, "indentation analyzis for your "},
        {TStdScript::ImpactRepeat, 4, 1, "repeating impact analyzis for your "},
        {TStdScript::ImpactRepeatWithIntro, 4 + 46, 1, "repeating impact analyzis for your "},
    };
    const std::pair<int, const char*> layers[] = {{0, "homogeneous"}, {1, "1 layer"}, {3, "3 layers"}};
    for (const Kind& k : kinds)
        for (int n : {1, 2, 5})
            for (const auto& [l, text] : layers) {
                const auto lines = standardScript(k.kind, l, n);
                EXPECT_EQ(static_cast<int>(lines.size()), k.base + k.perFrame * (n - 1))
                    << k.prefix << n << " " << l;
                const std::string headline = std::string(k.prefix) + text + " system";
                // The two scratch scripts have another line ahead of the headline; the others
                // begin with it.
                const std::size_t at =
                    k.kind == TStdScript::Scratch || k.kind == TStdScript::ScratchWithIntro ? 1 : 0;
                // Looks for the second ";" from the end and cuts there, which removes time and
                // steps and leaves "settext;" with its text.
                EXPECT_EQ(lines.at(at).substr(0, lines[at].rfind(';', lines[at].rfind(';') - 1)),
                          "settext;" + headline);
                TScriptAni3D s;
                EXPECT_TRUE(s.scanScript(lines)) << "the player reads \"0,25\" on every locale";
                const std::size_t frames = static_cast<std::size_t>(
                    std::count(lines.begin(), lines.end(), std::string("framenext;1;0.3;1")) +
                    std::count(lines.begin(), lines.end(), std::string("frameprev;1;0.3;1")));
                // Equal to the lines added per further frame, so the growth of a script consists
                // of frame changes only and the rest keeps its length.
                EXPECT_EQ(frames, static_cast<std::size_t>(k.perFrame * (n - 1)));
            }
    // With 5 frames the fourth line sets frame 4. Its time has no leading zero, which the scan has
    // to accept.
    EXPECT_EQ(standardScript(TStdScript::Scratch, 0, 5).at(3), "setframe;4;.1;1");
    EXPECT_EQ(standardScriptOfItem(4), TStdScript::ImpactRepeatWithIntro);
}

class FakeLineView : public IAniScript3DLineInputView {
public:
    std::string time, steps, value;
    // -1 stands for not set yet, so it cannot be mistaken for "hide" or for "no action", which are
    // both 0.
    int boolean = -1, selected = -1;
    bool text = false, choice = false, step = false;
    std::vector<std::string> labels, messages;
    void showScanError(const TAniScanError& e) override { messages.push_back(e.text); }
    std::string getTimeInput() override { return time; }
    std::string getStepInput() override { return steps; }
    std::string getTextValueInput() override { return value; }
    void setTimeInput(const std::string& t) override { time = t; }
    void setStepInput(const std::string& t) override { steps = t; }
    void setTextInput(const std::string& t) override { value = t; }
    void setBooleanInputs(int v) override
    {
        boolean = v;
        value = std::to_string(v); // the choice writes the value field
    }
    void setActionList(const std::vector<std::string>& l) override { labels = l; }
    void showTextInput(bool on) override { text = on; }
    void showBooleanInput(bool on) override { choice = on; }
    void showStepInput(bool on) override { step = on; }
    void setSelectedMethod(int i) override { selected = i; }
};

TEST(DoralinScriptLine, LineEditorsShowTheFieldsOfTheirKindAndRebuildTheLine)
{
    TAniScript3DInputParser parser;
    FakeLineView view;
    TAniScript3DLineInputLogic logic(parser, view);
    // Fills the action list of the view, before any line is loaded.
    logic.assignView();
    ASSERT_EQ(view.labels.size(), 54u);
    EXPECT_EQ(view.labels[6], "move in x-direction");

    // The comma of the line is read in either run; the view and the rebuilt line then show the
    // separator of the run.
    logic.loadLine("movex;30;0,5;10");
    EXPECT_EQ(view.selected, 6);
    EXPECT_TRUE(view.text && view.step && !view.choice) << "value and steps";
    EXPECT_EQ(view.time, sep("0.5"));
    EXPECT_EQ(logic.createLine(), "movex;30;" + sep("0.5") + ";10");

    logic.loadLine("setframe;2;1;1");
    EXPECT_TRUE(view.text && !view.step && !view.choice) << "a value only";
    logic.loadLine("showfieldxy;1;1;1");
    EXPECT_TRUE(!view.text && !view.step && view.choice) << "the hide/show choice";
    EXPECT_EQ(view.boolean, 1);
    // Sets the value field directly, since that is where createLine picks up the choice.
    view.value = "0"; // "hide" chosen
    EXPECT_EQ(logic.createLine(), "showfieldxy;0;1;1");

    // "no action" is found too (a reused editor shows it, not its last action).
    logic.loadLine("noaction;1;1;1");
    EXPECT_EQ(view.selected, 0);
    EXPECT_TRUE(!view.text && !view.step && !view.choice);

    // Choosing another action keeps the texts and shows its fields.
    logic.loadLine("movex;30;0.3;10");
    // 26 is "setframe", which has no step field. The value 30 and the time 0.3 carry over from the
    // move, but its 10 steps must not, so the rebuilt line ends in 1.
    logic.setSelectedMethod(26);
    EXPECT_EQ(logic.selectedIndex(), 26);
    EXPECT_TRUE(view.text && !view.step);
    EXPECT_EQ(logic.createLine(), "setframe;30;" + sep("0.3") + ";1");

    // A refused time is reported and the line keeps the time it had.
    view.time = "abc";
    view.messages.clear();
    // A line is always returned, with the last accepted time in place of "abc"; the user learns of
    // the refusal through the message only.
    EXPECT_EQ(logic.createLine(), "setframe;30;" + sep("0.3") + ";1");
    EXPECT_EQ(view.messages, std::vector<std::string>{"abc is not a correct number input."});
    // ";" is refused in a text input.
    logic.loadLine("settext;hello;1;1");
    view.value = "a;b";
    view.messages.clear();
    // Accepting the text would give a line of five fields, which scanScript refuses, so the old
    // text "hello" stays.
    EXPECT_EQ(logic.createLine(), "settext;hello;1;1");
    EXPECT_EQ(view.messages.size(), 1u);
}

TEST(DoralinScriptFile, RoundTripsByteForByte)
{
    const std::vector<std::string> lines{"movex;30;0,5;10", "settext;Grüße, a b;1;1", "showpin;0;1;1"};
    // The last line gets its CR LF too. The decimal comma and the UTF-8 bytes are written as they
    // stand, not in the separator of the run.
    const std::string bytes = scriptFileBytes(lines);
    EXPECT_EQ(bytes, "movex;30;0,5;10\r\nsettext;Grüße, a b;1;1\r\nshowpin;0;1;1\r\n");
    EXPECT_EQ(scriptLinesFromBytes(bytes), lines);
    EXPECT_EQ(scriptFileBytes(scriptLinesFromBytes(bytes)), bytes);
    EXPECT_EQ(scriptLinesFromBytes("\xEF\xBB\xBFmovex;1;1;1\nsetx;1;1;1"),
              (std::vector<std::string>{"movex;1;1;1", "setx;1;1;1"}));
    // UTF-16, low byte first, with its byte order mark. The length 12 is given because the text
    // contains NUL bytes, at which a plain C string would end; the character FC must come out as
    // the UTF-8 pair C3 BC.
    EXPECT_EQ(scriptLinesFromBytes(std::string("\xFF\xFEm\0;\0\xFC\0\r\0\n\0", 12)),
              std::vector<std::string>{"m;\xC3\xBC"});
    // A blank line stays a line, so the scan refuses it.
    EXPECT_EQ(scriptLinesFromBytes("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    // Every line end ends a line; a line beyond the limit arrives one byte
    // longer than the limit.
    const std::string longLine(kMaxScriptLineBytes + 40, 'x');
    // One byte over the limit is enough for the scan to see that the line is too long, without
    // keeping the rest of it.
    const std::string cut(kMaxScriptLineBytes + 1, 'x');
    // CR, LF and CR LF each end one line, but LF CR counts as two ends: "a\rb\n\rc" gives "a",
    // "b", an empty line and "c". Text after the last end is still a line, while an end at the
    // very end adds none. A line of exactly one byte over the limit passes through uncut.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"\n", {""}},
        {"\r\r\n\n", {"", "", ""}},
        {"a\rb\n\rc", {"a", "b", "", "c"}},
        {"x\n\r", {"x", ""}},
        {longLine + "\r\nb", {cut, "b"}},
        {"a\n" + longLine, {"a", cut}},
        {std::string(kMaxScriptLineBytes + 1, 'y'), {std::string(kMaxScriptLineBytes + 1, 'y')}},
    };
    // Reports the size on failure, because some of these texts are too long to print.
    for (const auto& [bytes, want] : cases)
        EXPECT_EQ(scriptLinesFromBytes(bytes), want) << bytes.size() << " bytes";
}

} // namespace
} // namespace lamivex
