/*
 * Keeps the default formulas of the animation and the display options of its panel, and loads and
 * saves both as ini sections. Two tables drive the work: a formula row joins key, default text and
 * parser, and an option row joins a key to a member of TShowValuesRecord. Text given to setInput
 * is only stored; calcValue goes on using the earlier term until parseAll runs, on load or save.
 * Values that cannot be used fall back to their defaults, and their keys are gathered into one
 * message.
 */
#include "views/animation/AnimationSettings.h"

#include "core/base/Messages.h"
#include "core/terms/TermParser.h"

#include <climits>
#include <stdexcept>

namespace lamivex {
namespace {

// The order is part of the interface: setInput, getInput and calcValue take the row number plus 1,
// so normalFrom is 1 and normalTo is 2. Each default must suit the parser of its row, because
// parsedDefaults does not catch a failure.
const TAnimationFormulaInfo kFormulas[kAnimationFormulaCount] = {
    {"normalFrom", "f", TP_FORCE},
    {"normalTo", "2f", TP_FORCE},
    {"lateralTxFrom", "0", TP_FORCE},
    {"lateralTxTo", "f/2", TP_FORCE},
    {"lateralTyFrom", "0", TP_FORCE},
    {"lateralTyTo", "0", TP_FORCE},
    {"torqueFrom", "0", TP_FORCE},
    {"torqueTo", "0", TP_FORCE},
    {"tiltingFrom", "0", TP_FORCE},
    {"tiltingTo", "0", TP_FORCE},
    {"intrinsicxfrom", "p", TP_STRESS},
    {"intrinsicxto", "2p", TP_STRESS},
    {"intrinsicyfrom", "p", TP_STRESS},
    {"intrinsicyto", "2p", TP_STRESS},
    {"c0from", "c", TP_C},
    {"c0to", "c", TP_C},
    {"c2from", "c", TP_C},
    {"c2to", "c", TP_C},
    {"c4from", "c", TP_C},
    {"c4to", "c", TP_C},
    {"c6from", "c", TP_C},
    {"c6to", "c", TP_C},
    {"emodfrom", "p", TP_STRESS},
    {"emodto", "2p", TP_STRESS},
    {"poissonfrom", "n", TP_POISSON},
    {"poissonto", "n", TP_POISSON},
    {"heightfrom", "h", TP_HEIGHT},
    {"heightto", "h", TP_HEIGHT},
    {"tiltinganglefrom", "0", TP_TILTING_ANGLE},
    {"tiltingangleto", "0", TP_TILTING_ANGLE},
    {"contactradiusfrom", "a", TP_SETTING},
    {"contactradiusto", "a", TP_SETTING},
};

// The member pointer lets loading, saving and defaults share one loop. The keys are what is
// stored, so renaming one makes existing files fall back to the default for that option.
const TAniPanelOptionInfo kOptions[kAniPanelOptionCount] = {
    {"show_normal_load", "normal load", &TShowValuesRecord::f, true},
    {"show_lateral_load_x", "lateral load x", &TShowValuesRecord::tx, true},
    {"show_lateral_load_y", "lateral load y", &TShowValuesRecord::ty, true},
    {"show_rotating_load", "torque load", &TShowValuesRecord::rot, true},
    {"show_tilting", "tilting moment", &TShowValuesRecord::mt, true},
    {"show_tilting_angle", "tilting angle", &TShowValuesRecord::mta, true},
    {"show_material", "material parameters", &TShowValuesRecord::mat, false},
    {"show_indenter", "indenter parameters", &TShowValuesRecord::ind, false},
    {"show_contact_radius", "contact radius", &TShowValuesRecord::a, true},
    {"show_time", "time", &TShowValuesRecord::t, false},
    {"show_c0", "c0", &TShowValuesRecord::c0, true},
    {"show_c2", "c2", &TShowValuesRecord::c2, true},
    {"show_c4", "c4", &TShowValuesRecord::c4, true},
    {"show_c6", "c6", &TShowValuesRecord::c6, true},
};

// Puts the separator only between keys, for example "steps, show_area".
void appendKey(std::string& aKeys, const std::string& aKey)
{
    if (!aKeys.empty())
        aKeys += ", ";
    aKeys += aKey;
}

// Takes a zero-based row, unlike animationFormulaInfo, and does not check it. A parse failure
// passes through to the caller as an exception.
ITermPtr parseFormula(int aIdx, const std::string& aText)
{
    return parseTermOfType(kFormulas[aIdx].parser, aText, true);
}

// The default formulas, parsed once and shared (terms are immutable),
// with the text each one is shown and stored as.
struct ParsedDefault {
    ITermPtr term;
    // Can differ from defaultText in the table, since it is the term's own spelling; parseAll
    // therefore accepts both.
    std::string text;
};

const std::array<ParsedDefault, kAnimationFormulaCount>& parsedDefaults()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. If a default threw, the next call would try again.
    static const std::array<ParsedDefault, kAnimationFormulaCount> defaults = [] {
        std::array<ParsedDefault, kAnimationFormulaCount> d;
        for (int i = 0; i < kAnimationFormulaCount; ++i) {
            auto& p = d[static_cast<std::size_t>(i)];
            p.term = parseFormula(i, kFormulas[i].defaultText);
            p.text = p.term->getFunctionString();
        }
        return d;
    }();
    return defaults;
}

} // namespace

// Counts from 1, so row 0 of the table is index 1; 0 and anything above the count throw.
const TAnimationFormulaInfo& animationFormulaInfo(int aIndex)
{
    if (aIndex < 1 || aIndex > kAnimationFormulaCount)
        throw std::out_of_range("animation formula index");
    return kFormulas[aIndex - 1];
}

// Counts from 0, unlike animationFormulaInfo.
const TAniPanelOptionInfo& aniPanelOptionInfo(int aIndex)
{
    if (aIndex < 0 || aIndex >= kAniPanelOptionCount)
        throw std::out_of_range("animation panel option index");
    return kOptions[aIndex];
}

// Without a handler the message goes to showInputError, so it is not lost.
void reportAnimationMessage(const TAnimationReport& aReport, int aNumber, const std::string& aText)
{
    if (aReport)
        aReport(aNumber, aText);
    else
        showInputError(aNumber, aText);
}

// Returns false only for a key that exists but holds no usable integer; a missing key gives the
// default and true. aOut is set in every case.
bool readCheckedInteger(const IOrvikIniFile& aIni, const std::string& aKey, int aDefault, int& aOut)
{
    if (!aIni.valueExists(aKey)) {
        aOut = aDefault;
        return true;
    }
    // Reads twice with different fallbacks, because the reader does not say whether it used one.
    // "12" gives 12 both times, while unreadable text gives INT_MIN and then INT_MAX, and the
    // difference shows the failure.
    const int low = aIni.readIntegerValue(aKey, INT_MIN);
    const int high = aIni.readIntegerValue(aKey, INT_MAX);
    if (low != high) {
        aOut = aDefault;
        return false;
    }
    aOut = low;
    return true;
}

TAnimationOptionsLogic::TAnimationOptionsLogic()
{
    const auto& defaults = parsedDefaults();
    for (std::size_t k = 0; k < defaults.size(); ++k) {
        fFormulas[k] = defaults[k].term;
        fEdits[k] = defaults[k].text;
    }
}

// Parses all texts, puts the default in place of each one that fails and returns the failed keys,
// or an empty string. Terms and texts are replaced together at the end, so calcValue and getInput
// agree afterwards.
std::string TAnimationOptionsLogic::parseAll(const std::array<std::string, kAnimationFormulaCount>& aTexts)
{
    const auto& defaults = parsedDefaults();
    std::array<ITermPtr, kAnimationFormulaCount> terms;
    std::array<std::string, kAnimationFormulaCount> texts;
    std::string failed;
    for (int i = 0; i < kAnimationFormulaCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const ParsedDefault& d = defaults[k];
        // A text that is still the default reuses the shared term and saves a parse.
        if (aTexts[k] == d.text || aTexts[k] == kFormulas[i].defaultText) {
            terms[k] = d.term;
            texts[k] = d.text;
            continue;
        }
        try {
            terms[k] = parseFormula(i, aTexts[k]);
            texts[k] = terms[k]->getFunctionString();
        } catch (const std::exception&) {
            appendKey(failed, kFormulas[i].key);
            terms[k] = d.term;
            texts[k] = d.text;
        }
    }
    // aTexts may be fEdits itself, as in save2ini, so it must not be read after these moves.
    fFormulas = std::move(terms);
    fEdits = std::move(texts);
    return failed;
}

void TAnimationOptionsLogic::report(const std::string& aKeys) const
{
    if (!aKeys.empty())
        reportAnimationMessage(fReport, kMsgAnimationSettingsDefaulted, aKeys);
}

// The call is there only for its range check, which throws before fEdits is touched. The text is
// not parsed here, so a bad one shows up only at the next save.
void TAnimationOptionsLogic::setInput(int aIdx, const std::string& aText)
{
    animationFormulaInfo(aIdx);
    fEdits[static_cast<std::size_t>(aIdx - 1)] = aText;
}

std::string TAnimationOptionsLogic::getInput(int aIdx) const
{
    animationFormulaInfo(aIdx);
    return fEdits[static_cast<std::size_t>(aIdx - 1)];
}

// Loads formulas, step count and flags, and sends one message for everything that had to be
// defaulted. The page, if there is one, is updated last, when all values are in place.
void TAnimationOptionsLogic::loadfromini(IOrvikIniFile& loadFile)
{
    loadFile.setActiveSection("animatesettings");
    std::array<std::string, kAnimationFormulaCount> texts;
    for (int i = 0; i < kAnimationFormulaCount; ++i)
        texts[static_cast<std::size_t>(i)] =
            loadFile.readStringValue(kFormulas[i].key, kFormulas[i].defaultText);
    std::string failed = parseAll(texts);
    int steps = 10;
    // A number outside 2 to 100 is treated like unreadable text: 1 or 150 becomes 10 and "steps"
    // is reported. A missing key gives 10 without a message.
    if (!readCheckedInteger(loadFile, "steps", 10, steps) || steps < 2 || steps > 100) {
        appendKey(failed, "steps");
        steps = 10;
    }
    fStepValue = steps;
    int flag = 1;
    // On failure flag already holds the default, so the assignment below needs no separate case.
    if (!readCheckedInteger(loadFile, "show_radius", 1, flag))
        appendKey(failed, "show_radius");
    fShowRadiusValue = flag != 0;
    if (!readCheckedInteger(loadFile, "show_area", 0, flag))
        appendKey(failed, "show_area");
    fShowAreaValue = flag != 0;
    report(failed);
    if (fFormular)
        fFormular->updatePage();
}

void TAnimationOptionsLogic::save2ini(IOrvikIniFile& saveFile)
{
    // Parsing before writing means that a bad edit is replaced by its default in fEdits, and that
    // default is what gets saved.
    report(parseAll(fEdits));
    saveFile.setActiveSection("animatesettings");
    for (int i = 0; i < kAnimationFormulaCount; ++i)
        saveFile.writeStringValue(kFormulas[i].key, fEdits[static_cast<std::size_t>(i)]);
    saveFile.writeIntegerValue("steps", fStepValue);
    saveFile.writeBooleanValue("show_radius", fShowRadiusValue);
    saveFile.writeBooleanValue("show_area", fShowAreaValue);
    if (fFormular)
        fFormular->updatePage();
}

// Evaluates the term from the last successful parseAll or the constructor, not the text now in
// fEdits. indent is the formula number, counted from 1.
double TAnimationOptionsLogic::calcValue(double value, int indent)
{
    animationFormulaInfo(indent);
    return fFormulas[static_cast<std::size_t>(indent - 1)]->getValue(value);
}

TShowValuesRecord defaultShowValues()
{
    TShowValuesRecord r;
    // Sets just the fields that have a row in the table; any other field keeps the value the
    // record gives it.
    for (const auto& o : kOptions)
        r.*o.field = o.defaultValue;
    return r;
}

void TAniPanelOptionsLogic::save2ini(IOrvikIniFile& saveFile)
{
    saveFile.setActiveSection("anipaneloptions");
    for (const auto& o : kOptions)
        saveFile.writeBooleanValue(o.key, fOptions.*o.field);
}

// Reads the options as integers, so 0 is off and any other number is on. An unreadable entry takes
// the default of its row and its key is reported.
void TAniPanelOptionsLogic::loadfromini(IOrvikIniFile& loadFile)
{
    loadFile.setActiveSection("anipaneloptions");
    std::string failed;
    for (const auto& o : kOptions) {
        int v = 0;
        if (!readCheckedInteger(loadFile, o.key, o.defaultValue ? 1 : 0, v))
            appendKey(failed, o.key);
        fOptions.*o.field = v != 0;
    }
    if (!failed.empty())
        reportAnimationMessage(fReport, kMsgAnimationSettingsDefaulted, failed);
    // Runs after all options are set, also when some were defaulted, so a listener sees the
    // complete new state.
    if (fChanged)
        fChanged();
}

} // namespace lamivex
