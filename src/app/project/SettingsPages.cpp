/*
 * Keeps the program's settings pages, reads and writes them through an ini file and recovers when
 * a page cannot be read. TProgramSettings holds the file object and a page list; loading goes page
 * by page, where a page selects its own section, checks the values and throws on text that is no
 * value. The list then asks that page to reset, backs up the file and reports, while the other
 * pages load as usual. An out-of-range choice or angle does not throw but is replaced by its
 * default. Pages with a storeNow hook can have themselves written at once.
 */
#include "app/project/SettingsPages.h"

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>

#include "app/application/ApplicationServices.h"
#include "app/application/DefineControl.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/modules/ModuleRegistry.h"
#include "app/modules/ModuleUsage.h"
#include "app/services/VersionDetail.h"
#include "core/terms/TermParser.h"
#include "persistence/CalculationSetting.h"
#include "persistence/NullSettings.h"
#include "persistence/ini/AtomicFile.h"
#include "persistence/ini/OrvikIniDiskFile.h"

namespace lamivex {

namespace {

// The message names the section that is active at the time of the call, so a reader must not
// switch sections between reading a value and calling this.
void failRead(const IOrvikIniFile& ini, const std::string& key, const std::string& text)
{
    throw SettingsReadError("[" + ini.getActiveSection() + "] " + key + " = \"" + text +
                            "\" is no valid value");
}

// A formula is stored by its written form: one whose constants overflow
// ("10^400" is written "INF") would not read back. A written form that is
// the text just parsed reads back.
bool writtenFormParses(const ITerm& aTerm, const std::string& aText)
{
    try {
        const std::string written = aTerm.getFunctionString();
        if (written != aText)
            parseUserDefinedTerm(written, true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

constexpr const char* kOutOfRange = "the formula holds a value out of range";

} // namespace

// Tells a missing key from a damaged one: a missing key gives the default, while text that is
// present but no integer throws, so a damaged file is noticed instead of silently turning into
// defaults.
int readSettingsInteger(const IOrvikIniFile& ini, const std::string& key, int def)
{
    // One look-up: a stored value is one line, so it is never a line break.
    static const std::string missing = "\n";
    const std::string text = ini.readStringValue(key, missing);
    if (text == missing)
        return def;
    int out = 0;
    if (!parseIniInteger(text, out))
        failRead(ini, key, text);
    return out;
}

// Booleans are read as integers, so 0 is false and any other number, such as 2 or -1, is true.
bool readSettingsBoolean(const IOrvikIniFile& ini, const std::string& key, bool def)
{
    return readSettingsInteger(ini, key, def ? 1 : 0) != 0;
}

double readSettingsDouble(const IOrvikIniFile& ini, const std::string& key, double def)
{
    // Without this test a missing key would give the two marker defaults below and be taken for a
    // damaged value.
    if (!ini.valueExists(key))
        return def;
    const std::string text = ini.readStringValue(key, {});
    // Compare with a read whose default is a marker no stored text gives.
    const double a = ini.readDoubleValue(key, 1.5e300);
    // Text that is a number gives the same result whatever the default, so "0.1" yields 0.1 twice;
    // unreadable text falls back to 1.5e300 and then to -1.5e300, and the difference reveals it.
    const double b = ini.readDoubleValue(key, -1.5e300);
    if (a != b)
        failRead(ini, key, text);
    return a;
}

// Lowers the process to nice value 19 and never raises it again: choice 0 returns at once, so a
// process lowered earlier stays low.
void applyProcessPriority(int aChoice)
{
    if (aChoice == 0)
        return;
    // getpriority may return -1 as a real nice value, so only errno, cleared beforehand, tells an
    // error from a result.
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, 0);
    if (errno == 0 && now < 19)
        setpriority(PRIO_PROCESS, 0, 19);
}

// ---- general options ("sys") ----

void TGeneralSettingsLogic::resetToDefaults()
{
    // Where loadfromini reads a key, its default is the same value as here; change both together,
    // or a reset page and an empty file would differ.
    showIntro = false;
    zipped = true;
    binary = true;
    debugMode = false;
    simpleIntrinsic = false;
    startChoice = 2;
    exitChoice = 1;
    wiChoice = 0;
    tutorialChoice = 2;
    autoChoice = 0;
    prioChoice = 0;
    maxProjects = 8;
    importChoice = 1;
    effIndChoice = 0;
}

void TGeneralSettingsLogic::save2ini(IOrvikIniFile& f)
{
    f.setActiveSection("sys");
    f.writeBooleanValue("compression", zipped);
    f.writeBooleanValue("save_as_binary", binary);
    f.writeBooleanValue("fShowIntroPage", showIntro);
    f.writeIntegerValue("prj_start", startChoice);
    f.writeIntegerValue("prj_exit", exitChoice);
    f.writeIntegerValue("show_wi_index", wiChoice);
    f.writeIntegerValue("show_tutorial_index", tutorialChoice);
    f.writeIntegerValue("auto_index", autoChoice);
    f.writeIntegerValue("prio_index", prioChoice);
    if (applyPriority)
        applyPriority(prioChoice);
    f.writeIntegerValue("last_used_projects", maxProjects);
    f.writeBooleanValue("simple_intrinsic", simpleIntrinsic);
    f.writeIntegerValue("ignore_imported_material", importChoice);
    f.writeBooleanValue("ask_eff_ind_fit", effIndChoice == 1);
}

void TGeneralSettingsLogic::loadfromini(IOrvikIniFile& f)
{
    f.setActiveSection("sys");
    // The count is the number of valid choices, starting from 0. With prj_start = 3 and a count of
    // 3 the test v < count fails and the default 2 is taken; text that is no integer still throws
    // from readSettingsInteger.
    auto choice = [&](const char* key, int def, int count) {
        const int v = readSettingsInteger(f, key, def);
        return v >= 0 && v < count ? v : def;
    };
    showIntro = readSettingsBoolean(f, "fShowIntroPage", false);
    zipped = readSettingsBoolean(f, "compression", true);
    startChoice = choice("prj_start", 2, 3);
    exitChoice = choice("prj_exit", 1, 3);
    wiChoice = choice("show_wi_index", 0, 2);
    tutorialChoice = choice("show_tutorial_index", 2, 3);
    autoChoice = choice("auto_index", 0, 3);
    prioChoice = choice("prio_index", 0, 2);
    maxProjects = readSettingsInteger(f, "last_used_projects", 8);
    // Unlike the choices, this number is clamped to the nearer limit: 0 becomes 1 and 50 becomes
    // 20.
    if (maxProjects < 1 || maxProjects > 20)
        maxProjects = maxProjects < 1 ? 1 : 20;
    simpleIntrinsic = readSettingsBoolean(f, "simple_intrinsic", false);
    importChoice = choice("ignore_imported_material", 1, 2);
    effIndChoice = readSettingsBoolean(f, "ask_eff_ind_fit", false) ? 1 : 0;
    // Reached only when all keys were read, so a page that throws leaves the process priority
    // alone.
    if (applyPriority)
        applyPriority(prioChoice);
}

void TGeneralSettingsLogic::setShowTutorial(bool show)
{
    tutorialChoice = show ? 0 : 1;
    if (storeNow)
        storeNow(*this);
}

// ---- view settings ("viewsettings") ----

const std::array<const char*, TViewSettingsLogic::kCount> TViewSettingsLogic::kKeys = {
    "linegraph", "2dgraph", "3dgraph", "animation", "comparison", "valuebrowser", "oandpresults"};
// Shares its index with kKeys and flags: entry i of all three belongs to one view, so an entry
// must be added, moved or removed in all of them.
const std::array<const char*, TViewSettingsLogic::kCount> TViewSettingsLogic::kCaptions = {
    "Line graph", "2D graph", "3D graph", "Animation", "Comparison", "Value browser", "O&&P results"};

void TViewSettingsLogic::save2ini(IOrvikIniFile& f)
{
    f.setActiveSection("viewsettings");
    // Emptying the section first removes keys that are not in kKeys, which plain writes would
    // leave behind; the section is then selected afresh for the writes.
    f.deleteSection();
    f.setActiveSection("viewsettings");
    for (int i = 0; i < kCount; ++i)
        f.writeBooleanValue(kKeys[i], flags[i]);
}

void TViewSettingsLogic::loadfromini(IOrvikIniFile& f)
{
    f.setActiveSection("viewsettings");
    for (int i = 0; i < kCount; ++i)
        flags[i] = readSettingsBoolean(f, kKeys[i], false);
}

// ---- graph settings ----

void TGraph3DSettingsLogic::resetToDefaults()
{
    shadowOnTop = true;
    completeSpace = true;
    theta = 60;
    phi = 330;
}

void TGraph3DSettingsLogic::save2ini(IOrvikIniFile& f)
{
    f.setActiveSection("graph3d");
    f.writeBooleanValue("shadowontop", shadowOnTop);
    f.writeBooleanValue("shadowatbottom", !shadowOnTop);
    f.writeIntegerValue("fTheta", theta);
    f.writeIntegerValue("fPhi", phi);
    f.writeBooleanValue("quadratic", completeSpace);
    // The open 3D graph turns to the saved view point at once.
    if (auto standard = getStandardModule())
        if (auto graph = standard->getGraph3DPage())
            graph->setThetaAndPhi(theta, phi);
}

void TGraph3DSettingsLogic::loadfromini(IOrvikIniFile& f)
{
    f.setActiveSection("graph3d");
    // An angle must lie in 0 to 359 and is not wrapped: fTheta = 360 gives the default 60, not 0.
    auto angle = [&](const char* key, int def) {
        const int v = readSettingsInteger(f, key, def);
        return v >= 0 && v <= 359 ? v : def;
    };
    shadowOnTop = readSettingsBoolean(f, "shadowontop", true);
    theta = angle("fTheta", 60);
    phi = angle("fPhi", 330);
    completeSpace = readSettingsBoolean(f, "quadratic", true);
}

void TGraph2DSettingsLogic::resetToDefaults()
{
    hideOptions = false;
    all = true;
    density = upper = lower = false;
    useQuadratic = false;
    hideLineGraph = false;
}

void TGraph2DSettingsLogic::save2ini(IOrvikIniFile& f)
{
    f.setActiveSection("graph2d");
    f.writeBooleanValue("hidewindow", hideOptions);
    f.writeBooleanValue("all", all);
    f.writeBooleanValue("densityplot", density);
    f.writeBooleanValue("upperlinegraph", upper);
    f.writeBooleanValue("lowerlinegraph", lower);
    // True "quadratic" in "graph2d" means no quadratic region.
    f.writeBooleanValue("quadratic", !useQuadratic);
    f.writeBooleanValue("fHideLineGraph", hideLineGraph);
    hideAllGraph2DLeftComponents(hideLineGraph);
    resizeAllGraphPanels();
}

void TGraph2DSettingsLogic::loadfromini(IOrvikIniFile& f)
{
    f.setActiveSection("graph2d");
    hideOptions = readSettingsBoolean(f, "hidewindow", false);
    all = readSettingsBoolean(f, "all", true);
    density = readSettingsBoolean(f, "densityplot", false);
    upper = readSettingsBoolean(f, "upperlinegraph", false);
    lower = readSettingsBoolean(f, "lowerlinegraph", false);
    // Inverted again to undo save2ini: a stored true gives false, and a missing key, taken as
    // true, gives the false that resetToDefaults sets too.
    useQuadratic = !readSettingsBoolean(f, "quadratic", true);
    hideLineGraph = readSettingsBoolean(f, "fHideLineGraph", false);
    // The open field plots follow the setting at once.
    hideAllGraph2DLeftComponents(hideLineGraph);
}

// ---- message settings ("messages") ----

const std::vector<MessageKeyInfo>& TMessageSettingsLogic::keys()
{
    // The first number is the index into values and the key that showMessage takes; the second
    // entry is the name in the ini file. Rows may be reordered freely, but numbers must be unique
    // across both lists and stay below kKeyCount, and 0 is left to the prototype flag.
    static const std::vector<MessageKeyInfo> list = {
        {10, "fDefineRegion", "show define region message", "tembrik"},
        {9, "fDefineIndenter", "show indenter geometry message", "tembrik"},
        {11, "fLoadTopography", "show load topography message", "tembrik"},
        {12, "fLoadScratchData", "show load scratch data message", "tembrik"},
        {8, "fDefineMaterial", "show define material message", "tembrik"},
        {13, "startFieldCalc", "show start calculation message", "tembrik"},
        {14, "fDefineImpact", "show define impact message", "post impact module"},
        {15, "loadCurveAndOP", "show load measurement data", "strelvo"},
        {16, "fDefineMaterialSecond", "show define material message", "strelvo"},
        {7, "fTakeValue", "show take value message", "calculate young's modulus"},
        {17, "afteradd2comparegraph", "show message after adding", "comparion window"},
        {1, "fLoadCurve", "show load curve message", "load definition"},
        {22, "fSaveMultiGraph", "show multi 2d graph save message", "general"},
        {32, "fSaveExtern3D", "show extern 3d graph save message", "general"},
        {3, "fChooseLayer", "show choose Layer message", "calculate young's modulus"},
        {2, "fMissingValue", "show missing values message", "imported values"},
        {23, "msg_23", "show define material message", "simple advisor"},
        {24, "msg_24", "show contact conditions message", "simple advisor"},
        {25, "msg_25", "show calculation settings message", "simple advisor"},
        {26, "msg_26", "show scratch setings message", "simple advisor"},
        {27, "msg_27", "show istress result message", "simple advisor"},
        {28, "msg_28", "show curve data message", "simple advisor"},
        {29, "msg_29", "show reference fit message", "simple advisor"},
        {30, "msg_30", "show refernce result message", "simple advisor"},
    };
    return list;
}

const std::vector<MessageKeyInfo>& TMessageSettingsLogic::emodToolKeys()
{
    // Kept apart from keys() because save2ini and loadfromini leave these three out of the file
    // traffic when withEmodTool() is false.
    static const std::vector<MessageKeyInfo> list = {
        {4, "fImportCurve", "show import curve message", "calculate young's modulus"},
        {5, "fSetIndenter", "show set indenter message", "calculate young's modulus"},
        {6, "fStartCalculation", "show start calculation message", "calculate young's modulus"},
    };
    return list;
}

bool TMessageSettingsLogic::withEmodTool()
{
    return !noCalcEmodTool();
}

void TMessageSettingsLogic::resetToDefaults()
{
    // Numbers in neither list, such as 18 or 31, stay false, so showMessage answers false for them
    // after a reset.
    values.fill(false);
    for (const auto& k : keys())
        values[k.key] = true;
    for (const auto& k : emodToolKeys())
        values[k.key] = true;
    if (prototype)
        values[0] = true;
}

void TMessageSettingsLogic::save2ini(IOrvikIniFile& f)
{
    f.setActiveSection("messages");
    if (prototype)
        f.writeBooleanValue("fPrototype", values[0]);
    // Without the Young's modulus tool its keys stay out of the file.
    if (withEmodTool())
        for (const auto& k : emodToolKeys())
            f.writeBooleanValue(k.iniKey, values[k.key]);
    for (const auto& k : keys())
        f.writeBooleanValue(k.iniKey, values[k.key]);
}

void TMessageSettingsLogic::loadfromini(IOrvikIniFile& f)
{
    f.setActiveSection("messages");
    // The flags are collected in a local array first; a value that fails to read throws before the
    // last line, so values keeps its old flags as a whole.
    std::array<bool, kKeyCount> read{};
    if (prototype)
        read[0] = readSettingsBoolean(f, "fPrototype", true);
    // Without the Young's modulus tool its flags keep their last value.
    for (const auto& k : emodToolKeys())
        read[k.key] = withEmodTool() ? readSettingsBoolean(f, k.iniKey, true) : values[k.key];
    for (const auto& k : keys())
        read[k.key] = readSettingsBoolean(f, k.iniKey, true);
    values = read;
}

bool TMessageSettingsLogic::showMessage(int key)
{
    return key >= 0 && key < kKeyCount && values[key];
}

void TMessageSettingsLogic::setByIndex(int key, bool v)
{
    if (key >= 0 && key < kKeyCount)
        values[key] = v;
}

void TMessageSettingsLogic::dontShowMessageAgain(int key)
{
    setByIndex(key, false);
    if (storeNow)
        storeNow(*this);
}

// ---- Young's modulus fit and error estimates ----

void TEmodFitSettingsLogic::save2ini(IOrvikIniFile& f)
{
    f.setActiveSection("emodfit");
    f.writeBooleanValue("showCorrectionInfo", showCorrection);
    f.writeDoubleValue("showCorrectionValue", factor);
}

void TEmodFitSettingsLogic::loadfromini(IOrvikIniFile& f)
{
    f.setActiveSection("emodfit");
    showCorrection = readSettingsBoolean(f, "showCorrectionInfo", true);
    const double v = readSettingsDouble(f, "showCorrectionValue", 0.1);
    factor = v >= 0.01 && v <= 111 ? v : 0.1;
}

const std::array<const char*, 7> TErrorEstimateSettingsLogic::kKeys = {
    "area_func", "pile_up", "roughness", "creep", "drift", "thickness", "critical"};
const std::array<const char*, 7> TErrorEstimateSettingsLogic::kLabels = {
    "area function",     "pile-up, sink-in, ...",    "roughness", "creep", "temperature drift",
    "coating thickness", "warn if worst case exceed"};
// Defaults in the order of kKeys and kLabels; inserting an entry in one array only would shift the
// later ones to the wrong name.
const std::array<int, 7> TErrorEstimateSettingsLogic::kDefaults = {5, 5, 5, 5, 1, 5, 50};

void TErrorEstimateSettingsLogic::save2ini(IOrvikIniFile& f)
{
    f.setActiveSection("error_estimate_setting");
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        f.writeIntegerValue(kKeys[i], values[i]);
}

void TErrorEstimateSettingsLogic::loadfromini(IOrvikIniFile& f)
{
    f.setActiveSection("error_estimate_setting");
    std::array<int, 7> read{};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const int v = readSettingsInteger(f, kKeys[i], kDefaults[i]);
        // Each value stands on its own: a creep of 0 or 101 becomes 5 while the others keep what
        // the file holds.
        read[i] = v >= 1 && v <= 100 ? v : kDefaults[i];
    }
    values = read;
}

// ---- customer-defined values ("fCustDefValues") ----

void TCustDefValuesLogic::save2ini(IOrvikIniFile& f)
{
    saveCustDefValues2Ini(f, values);
}

// Works in two passes: the loop only checks the formulas, so a failure can name its key and text,
// and loadCustDefValuesFromIni then builds the list. The values in use are replaced by that last
// step alone, so a throw in either pass leaves them unchanged.
void TCustDefValuesLogic::loadfromini(IOrvikIniFile& f)
{
    f.setActiveSection(kCustDefValuesSection);
    const int count = readSettingsInteger(f, "count", 0);
    // A formula that does not parse makes the whole section unreadable.
    for (int i = 0; i < count && i < kMaxCustDefValues; ++i) {
        const std::string key = "formula_" + std::to_string(i);
        const std::string text = f.readStringValue(key, {});
        if (text.empty())
            continue;
        const std::string where =
            std::string("[") + kCustDefValuesSection + "] " + key + " = \"" + text + "\": ";
        ITermPtr term;
        try {
            term = parseUserDefinedTerm(text, true);
        } catch (const std::exception& e) {
            throw SettingsReadError(where + e.what());
        }
        // Stands outside the try block above, whose handler would otherwise catch this error and
        // put the place in front a second time.
        if (term && !writtenFormParses(*term, text))
            throw SettingsReadError(where + kOutOfRange);
    }
    try {
        values = loadCustDefValuesFromIni(f);
    } catch (const SettingsReadError&) {
        throw;
    } catch (const std::exception& e) {
        throw SettingsReadError(std::string("[") + kCustDefValuesSection + "] " + e.what());
    }
}

int TCustDefValuesLogic::getUsedSettingsCount()
{
    int n = 0;
    for (const auto& v : values)
        n += v->useIt() ? 1 : 0;
    return n;
}

TextList TCustDefValuesLogic::getSettingNames()
{
    TextList names;
    for (const auto& v : values)
        names.push_back(v->getname());
    return names;
}

bool TCustDefValuesLogic::hasName(const std::string& name) const
{
    for (const auto& v : values)
        if (v->getname() == name)
            return true;
    return false;
}

namespace {

// Answers 0 or a message number. On success the formula is replaced by the term's written form; on
// failure it keeps the text passed in. The detail pointer may be null, and it is filled only when
// there is an exception text or the range message, not for an empty formula.
int parseFormula(std::string& formula, ITermPtr& term, std::string* detail)
{
    if (formula.empty())
        return kMsgNoFormula;
    try {
        term = parseUserDefinedTerm(formula, true);
    } catch (const std::exception& e) {
        if (detail)
            *detail = e.what();
        return kMsgFormulaNotParsed;
    }
    if (!term)
        return kMsgFormulaNotParsed;
    if (!writtenFormParses(*term, formula)) {
        if (detail)
            *detail = kOutOfRange;
        return kMsgFormulaNotParsed;
    }
    formula = term->getFunctionString();
    return 0;
}

} // namespace

// The new value gets an empty unit text and true for the flag that updateValue fills from useIt().
// Names are not compared here; a caller that needs them unique asks hasName first.
int TCustDefValuesLogic::addValue(const std::string& name, std::string& formula, int unitIndex,
                                  std::string* detail)
{
    ITermPtr term;
    if (const int err = parseFormula(formula, term, detail))
        return err;
    values.push_back(std::make_shared<TCustDefValue>(name, "", term, true, unitIndex));
    return 0;
}

int TCustDefValuesLogic::updateValue(const std::string& name, const std::string& unit, std::string& formula,
                                     int unitIndex, std::string* detail)
{
    ITermPtr term;
    if (const int err = parseFormula(formula, term, detail))
        return err;
    // A value is replaced by a new object, not changed, so a holder of the old pointer keeps the
    // old definition. The use flag is carried over, and an unknown name changes nothing yet
    // answers 0.
    for (auto& v : values)
        if (v->getname() == name)
            v = std::make_shared<TCustDefValue>(name, unit, term, v->useIt(), unitIndex);
    return 0;
}

bool TCustDefValuesLogic::deleteValue(const std::string& name)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        if ((*it)->getname() == name) {
            // The erase invalidates the iterator, so the loop must end here; only the first value
            // of that name goes.
            values.erase(it);
            return true;
        }
    return false;
}

// ---- calculation settings ("calculationsettings") ----

namespace {

// The nine texts stand in the same order as those makeUserSet takes, which is the order of
// kFormulaKeys.
std::shared_ptr<TCalculationSetting> builtInSet(const std::array<const char*, 9>& t, const std::string& name)
{
    auto p = [](const char* x) { return parseSettingTerm(x, true); };
    return std::make_shared<TCalculationSetting>(p(t[0]), p(t[1]), p(t[2]), p(t[3]), p(t[4]), p(t[5]),
                                                 p(t[6]), p(t[7]), p(t[8]), 2, name, true);
}

} // namespace

TCalculationSettingsLogic::TCalculationSettingsLogic(std::vector<int> aRegisteredModules)
    : fModules(std::move(aRegisteredModules))
{
    buildDefaults();
}

// Rebuilds the list to the built-in sets alone, dropping user sets and selecting entry 0. fSets
// and fSetModule run in parallel over the first fDefaultCount entries; sets added later have no
// module entry. With registered modules 2 and 1 the result is the general set, the set of module 1
// and that of module 2, since table order counts, so fSetModule is 0, 1, 2 and fDefaultCount is 3.
void TCalculationSettingsLogic::buildDefaults()
{
    struct BuiltIn {
        int module;
        const char* name;
        std::array<const char*, 9> texts;
    };
    // Being static also lets the lambda below read the table without capturing it.
    static const BuiltIn table[] = {
        {6, "default (post impact module)", {"-2a", "2a", "51", "0", "0", "1", "0", "3h", "50"}},
        {1, "default (strelvo module)", {"0", "1.5a", "51", "0", "0", "1", "0", "3*a", "50"}},
        {10, "default (strelvo series module)", {"0", "1.5a", "51", "0", "0", "1", "0", "3*a", "50"}},
        {11,
         "default (strelvo error estimation module)",
         {"0", "1.5a", "51", "0", "0", "1", "0", "3*a", "50"}},
        {17, "default (calotte module)", {"0", "1.5a", "51", "0", "0", "1", "0", "3*a", "50"}},
        {2, "default (tembrik module)", {"-2a", "2a", "99", "0", "0", "1", "0", "2*max(h/1.9;a)", "99"}},
        {22, "sac module", {"-4*a", "2a", "111", "0", "0", "1", "h-0.001", "h", "2"}},
    };
    // Sets hold immutable terms: the built-in ones are parsed once and shared.
    static const std::vector<std::shared_ptr<TCalculationSetting>> builtIn = [] {
        std::vector<std::shared_ptr<TCalculationSetting>> sets{
            std::make_shared<TCalculationSettingDefault>()};
        for (const auto& b : table)
            sets.push_back(builtInSet(b.texts, b.name));
        return sets;
    }();
    fSets.clear();
    fSetModule.clear();
    fSets.push_back(builtIn.front());
    fSetModule.push_back(0);
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (std::find(fModules.begin(), fModules.end(), table[i].module) != fModules.end()) {
            // The general set stands in front in builtIn, so row i of the table is entry i + 1.
            fSets.push_back(builtIn[i + 1]);
            fSetModule.push_back(table[i].module);
        }
    fDefaultCount = static_cast<int>(fSets.size());
    fSelected = 0;
}

void TCalculationSettingsLogic::resetToDefaults()
{
    buildDefaults();
    calcWindow = true;
}

// Throws on a formula that does not parse or whose written form does not parse, so callers get no
// partly built set.
std::shared_ptr<TCalculationSetting>
TCalculationSettingsLogic::makeUserSet(const std::array<std::string, 9>& t, int acc, const std::string& name)
{
    std::array<ITermPtr, 9> p;
    for (int i = 0; i < 9; ++i) {
        p[i] = parseSettingTerm(t[i], true);
        // A set is stored by its formulas' written form: one whose constants
        // overflow ("10^400" is written "INF") would not read back. A written
        // form that is the text just parsed reads back.
        try {
            const std::string written = p[i]->getFunctionString();
            if (written != t[i])
                parseSettingTerm(written, true);
        } catch (const std::exception&) {
            throw EInvalidOp("the formula " + t[i] + " holds a value out of range");
        }
    }
    return std::make_shared<TCalculationSetting>(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], acc,
                                                 name, false);
}

void TCalculationSettingsLogic::save2ini(IOrvikIniFile& f)
{
    f.setActiveSection("calculationsettings");
    // Old keys go first, since a deleted set would otherwise leave its formulas behind and raise
    // the key count that loadfromini checks cs_count against.
    f.deleteSection();
    f.setActiveSection("calculationsettings");
    f.writeBooleanValue("cs_show_ci_window", calcWindow);
    f.writeIntegerValue("cs_count", static_cast<int>(fSets.size()) - fDefaultCount);
    // The index counts the built-in sets too: with three of them, 4 means the second user set.
    f.writeIntegerValue("cs_selected", fSelected);
    for (std::size_t i = fDefaultCount; i < fSets.size(); ++i) {
        // User sets are numbered from 1: with three built-in sets, fSets[3] is written under
        // cs_1_.
        const std::string prefix = "cs_" + std::to_string(i - fDefaultCount + 1) + "_";
        for (const char* k : kFormulaKeys)
            f.writeStringValue(prefix + k, fSets[i]->getAsText(k));
        f.writeStringValue(prefix + "name", fSets[i]->getName());
        f.writeIntegerValue(prefix + "acc", fSets[i]->getAccuracy());
    }
}

// Reads and checks everything before changing a member, so a value that throws leaves the sets,
// the selection and calcWindow as they were.
void TCalculationSettingsLogic::loadfromini(IOrvikIniFile& f)
{
    static const std::array<const char*, 9> defaults = {
        "-2a", "2a", "51", "0", "0", "1", "0", "2*min(a;h/1.9)", "50"};
    f.setActiveSection("calculationsettings");
    const int count = readSettingsInteger(f, "cs_count", 0);
    const bool window = readSettingsBoolean(f, "cs_show_ci_window", true);
    int selected = readSettingsInteger(f, "cs_selected", 0);
    if (count > 0) {
        // Each set is stored with keys of its own: a count beyond the keys of
        // the section would only parse default formulas.
        const std::size_t keys = f.getSectionKeyCount();
        // One stored set has eleven keys, nine formulas, name and accuracy, besides the three
        // general ones. A section with one set thus has 14 keys, and a cs_count of 15 is refused
        // before the loop starts.
        if (count > 10000 || static_cast<std::size_t>(count) > keys)
            throw SettingsReadError("[calculationsettings] cs_count = " + std::to_string(count) +
                                    " is too large for the " + std::to_string(keys) + " keys of the section");
        std::vector<std::shared_ptr<TCalculationSetting>> user;
        for (int i = 1; i <= count; ++i) {
            const std::string prefix = "cs_" + std::to_string(i) + "_";
            std::array<std::string, 9> texts;
            for (int k = 0; k < 9; ++k)
                texts[k] = f.readStringValue(prefix + kFormulaKeys[k], defaults[k]);
            const std::string name = f.readStringValue(prefix + "name", std::to_string(i));
            const int acc = readSettingsInteger(f, prefix + "acc", 2);
            try {
                user.push_back(makeUserSet(texts, acc, name));
            } catch (const std::exception& e) {
                throw SettingsReadError("[calculationsettings] set " + std::to_string(i) + ": " + e.what());
            }
        }
        // This call resets fSelected to 0 and drops the old user sets, so it must run before the
        // insert and before the selection is stored.
        buildDefaults();
        fSets.insert(fSets.end(), user.begin(), user.end());
    }
    calcWindow = window;
    // A selection beyond the list (sets deleted by hand) selects the first set.
    if (selected < 0 || selected >= static_cast<int>(fSets.size()))
        selected = 0;
    fSelected = selected;
}

// The answer is not always the selected set: one that answers isDefault() gives way to the set
// that fits the active module, and so does an index outside the list.
std::shared_ptr<TCalculationSetting> TCalculationSettingsLogic::getCalculationSetting()
{
    if (fSelected < 0 || fSelected >= static_cast<int>(fSets.size()) || fSets[fSelected]->isDefault())
        return getDefaultSettingForModule();
    return fSets[fSelected];
}

std::shared_ptr<TCalculationSetting> TCalculationSettingsLogic::getDefaultSettingForModule()
{
    const int module = activeModule ? activeModule() : 0;
    // Only built-in sets have a module number, so the loop ends at fDefaultCount. With modules 1
    // and 2 registered and 2 active, entry 2 is found; an active module without a set, or 0, gives
    // the general set.
    for (int i = 0; i < fDefaultCount; ++i)
        if (module != 0 && fSetModule[i] == module)
            return fSets[i];
    return fSets.front();
}

void TCalculationSettingsLogic::selectSetting(int idx)
{
    if (idx >= 0 && idx < static_cast<int>(fSets.size()))
        fSelected = idx;
}

bool TCalculationSettingsLogic::nameAllowed(const std::string& name) const
{
    if (name.empty() || name == "default")
        return false;
    // The built-in names are in the list as well and so are refused; the comparison is exact, so a
    // name differing only in case is allowed.
    for (const auto& s : fSets)
        if (s->getName() == name)
            return false;
    return true;
}

void TCalculationSettingsLogic::addUserSet(std::shared_ptr<TCalculationSetting> s)
{
    fSets.push_back(std::move(s));
    // Sets are appended, never inserted, so the built-in sets keep the first fDefaultCount places.
    fSelected = static_cast<int>(fSets.size()) - 1;
}

void TCalculationSettingsLogic::replaceSelected(std::shared_ptr<TCalculationSetting> s)
{
    if (fSelected >= fDefaultCount && fSelected < static_cast<int>(fSets.size()))
        fSets[fSelected] = std::move(s);
}

void TCalculationSettingsLogic::deleteSelected()
{
    if (fSelected < fDefaultCount || fSelected >= static_cast<int>(fSets.size()))
        return;
    fSets.erase(fSets.begin() + fSelected);
    // The selection moves to the entry before. The list starts with the general set, so
    // fDefaultCount is 1 or more and the index cannot fall below 0; deleting the first user set
    // selects the last built-in one.
    --fSelected;
}

// Answers 0 when no mode is active. If several are, the last row wins, so post impact together
// with tembrik gives kTembrikModuleId; the order of the rows is therefore a rank.
int calculationModuleOfActiveMode()
{
    const TAbstractFlowControl& flow = *getFlowControl();
    const std::pair<bool, int> modes[] = {
        {flow.isPostImpactMode(), kPostImpactModuleId},
        {flow.isStrelvoMode(), kStrelvoModuleId},
        {flow.isStrelvoSeriesMode(), kStrelvoSeriesModuleId},
        {flow.isStrelvoErrorEstimateMode(), kStrelvoErrorEstimateModuleId},
        {flow.isTembrikMode(), kTembrikModuleId},
        {flow.isCalotteMode(), kCalotteModuleId},
        {flow.isSACMode(), kSACModuleId},
    };
    int module = 0;
    for (const auto& [active, id] : modes)
        if (active)
            module = id;
    return module;
}

// ---- the tabs of the build ----

TSettingsTabSwitches currentSettingsTabSwitches()
{
    TSettingsTabSwitches s;
    const TDefineControl* defines = getDefineControl();
    if (!defines)
        return s;
    s.noCompleteFieldCalculation = defines->noCompleteFieldCalculation();
    s.noGraph3DView = defines->noGraph3DView();
    s.noGraph2DView = defines->noGraph2DView();
    s.noCustomerDefinedValues = defines->noCustomerDefinedValues();
    s.noCalcEmodTool = defines->noCalcEmodTool();
    s.withErrorEstimates = isStrelvo() || isModuleUsed(kStrelvoModuleId);
    s.noConvolutionAndWeighting = defines->noConvolutionAndWeighting();
    s.noExcelIndentationImport = defines->noExcelIndentationImport();
    return s;
}

bool settingsTabShown(const std::string& aCaption, const TSettingsTabSwitches& aSwitches)
{
    // Texts are compared exactly, so a caption changed elsewhere without its row here matches
    // nothing and gets the final answer, true: the tab would then be shown whatever the switches
    // say. The "general" page has no row and is shown for that reason.
    const std::pair<const char*, bool> rules[] = {
        {"calculation", !aSwitches.noCompleteFieldCalculation},
        {"3D graph", !aSwitches.noGraph3DView},
        {"2D graph", !aSwitches.noGraph2DView},
        {"customer defined values", !aSwitches.noCustomerDefinedValues},
        {"Young's modulus fit", !aSwitches.noCalcEmodTool},
        {"error estimates", aSwitches.withErrorEstimates},
        {"convolution and weighting", !aSwitches.noConvolutionAndWeighting},
        {"excel indentation curve import", !aSwitches.noExcelIndentationImport},
    };
    for (const auto& [caption, shown] : rules)
        if (aCaption == caption)
            return shown;
    return true;
}

// ---- the page list ----

void TProgramSettingsLogic::addPage(std::shared_ptr<TSettingsPage> page, std::string name)
{
    // The order of adding is the order in which pages load, save and appear in a failure report.
    fPages.push_back({std::move(page), std::move(name)});
}

std::vector<std::string> TProgramSettingsLogic::load(IOrvikIniFile& ini)
{
    std::vector<std::string> failed;
    std::string detail;
    for (auto& e : fPages) {
        try {
            e.page->loadfromini(ini);
        } catch (const std::exception& ex) {
            // A page may have taken over some values before it threw, so it is asked to reset
            // instead of being left half loaded.
            e.page->resetToDefaults();
            failed.push_back(e.name);
            detail += std::string("\n") + ex.what();
        }
    }
    if (!failed.empty()) {
        std::string names;
        for (const auto& n : failed)
            names += (names.empty() ? "" : ", ") + n;
        // The backup is made now because a later save may write the defaults over what could not
        // be read. An ini object without a file name has no file to back up.
        if (!ini.getFileName().empty()) {
            try {
                // The backup keeps the damaged bytes as they are on disk;
                // only a file not written yet is backed up as it was read.
                const std::string name = ini.getFileName();
                std::string bytes;
                if (readWholeFile(name, bytes))
                    writeFileAtomically(name + kBackupExtension, bytes);
                else
                    ini.createBackup(kBackupExtension);
            } catch (const std::exception& ex) {
                // A failed backup is added to the report and does not stop the loading.
                detail += std::string("\nno backup: ") + ex.what();
            }
        }
        if (report)
            report("The settings file " + ini.getFileName() +
                   " could not be read completely; defaults apply to: " + names + "." + detail);
    }
    return failed;
}

void TProgramSettingsLogic::save(IOrvikIniFile& ini)
{
    for (auto& e : fPages)
        e.page->save2ini(ini);
}

} // namespace lamivex

// ---- the program settings ----

namespace lamivex {

// A run-time page seen as a page that can fall back to defaults; it has no
// defaults of its own to go back to, so it keeps what it has.
class TRuntimeSettingsPage : public TSettingsPage {
public:
    explicit TRuntimeSettingsPage(IQVSettingsFormPtr p) : fPage(std::move(p)) {}
    void save2ini(IOrvikIniFile& f) override { fPage->save2ini(f); }
    void loadfromini(IOrvikIniFile& f) override { fPage->loadfromini(f); }
    std::string getTabName() override { return fPage->getTabName(); }
    void resetToDefaults() override
    {
        // A wrapped page that is itself a TSettingsPage does have a reset, and the cast finds it;
        // for any other page nothing happens here.
        if (auto* p = dynamic_cast<TSettingsPage*>(fPage.get()))
            p->resetToDefaults();
    }

private:
    IQVSettingsFormPtr fPage;
};

TProgramSettings::TProgramSettings()
{
    fLogic.addPage(messages, "messages");
    fLogic.addPage(calculation, "calculation");
    fLogic.addPage(graph3d, "3D graph");
    fLogic.addPage(graph2d, "2D graph");
    fLogic.addPage(custDef, "customer defined values");
    fLogic.addPage(general, "general");
    fLogic.addPage(emodFit, "Young's modulus fit");
    fLogic.addPage(errorEstimate, "error estimates");
    // The hooks hold this object's address, so it must stay in place while a page can still call
    // storeNow.
    messages->storeNow = [this](IQVSettingsForm& p) { storeOnePage(p); };
    general->storeNow = [this](IQVSettingsForm& p) { storeOnePage(p); };
}

void TProgramSettings::storeOnePage(IQVSettingsForm& page)
{
    if (!fStore)
        return;
    // Only this page is brought up to date in fStore; the other sections go to disk as the store
    // last held them, without changes still pending in their pages.
    page.save2ini(*fStore);
    if (!fStore->getFileName().empty())
        fStore->write2Disk();
}

std::vector<std::string> TProgramSettings::reload()
{
    if (!fStore)
        return {};
    return fLogic.load(*fStore);
}

void TProgramSettings::saveAll()
{
    if (!fStore)
        return;
    fLogic.save(*fStore);
    if (!fStore->getFileName().empty())
        fStore->write2Disk();
}

void TProgramSettings::loadSettings(const std::string& aFileName)
{
    // An open store is kept when the name is empty or the same: with "a.ini" open, "" and "a.ini"
    // reuse it, while "b.ini" opens another. The pages are reloaded in each case.
    if (!fStore || (!aFileName.empty() && fStore->getFileName() != aFileName))
        fStore = createSettingsIniFile(aFileName);
    reload();
}

void TProgramSettings::addSettings(IQVSettingsFormPtr aSettings)
{
    if (!aSettings)
        return;
    fRuntime.push_back(aSettings);
    // The wrapper and fRuntime share one page object. No value is loaded here; the page is read
    // with the others at the next reload.
    fLogic.addPage(std::make_shared<TRuntimeSettingsPage>(aSettings), aSettings->getTabName());
    if (onPageAdded)
        onPageAdded(*aSettings);
}

std::shared_ptr<IFitSettings> TProgramSettings::getFitSettings()
{
    // This and the next three getters hand out null settings, which are in no page list, so reload
    // and saveAll do not touch them.
    return createNullFitSettings();
}
std::shared_ptr<IAccuracySettings> TProgramSettings::getAccuracySettings()
{
    return createNullAccuracySettings();
}
std::shared_ptr<IConvolutionAndWeightingSettings> TProgramSettings::getConvolutionAndWeightingSettings()
{
    return std::make_shared<TNullConvolutionAndWeightingSettings>();
}
std::shared_ptr<IExcelSettings> TProgramSettings::getExcelSettings()
{
    return std::make_shared<TNullExcelSettings>();
}

} // namespace lamivex
