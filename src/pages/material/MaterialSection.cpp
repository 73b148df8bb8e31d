// The section "material" of a project file and the page's project data.
#include "app/services/LanguageTexts.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "pages/material/MaterialLogic.h"
#include "persistence/QVProject.h"
#include "persistence/ini/IniNumberText.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace lamivex {

namespace {

constexpr const char* kSection = "material";
constexpr const char* kUserDefined = "user defined";

enum LineKey {
    kMatName,
    kNy,
    kEmod,
    kThickness,
    kUse,
    kSelected,
    kMaxVMises,
    kMaxTensile,
    kMaxHydrostatic,
    kInX,
    kInY,
    kLineKeyCount
};

constexpr std::string_view kLineKeySuffixes[kLineKeyCount] = {
    "_matname",        "_ny",  "_E",  "_h", "_s", "_opselected", "_maxvmises", "_maxtensile",
    "_maxhydrostatic", "_inx", "_iny"};

using LineKeys = std::array<std::string, kLineKeyCount>;

LineKeys lineKeys(std::size_t aLine)
{
    LineKeys keys;
    for (std::size_t k = 0; k < keys.size(); ++k)
        keys[k] = "layer" + std::to_string(aLine) + std::string(kLineKeySuffixes[k]);
    return keys;
}

// "layer<line><suffix>", built once: every load and save asks for each key
// of each line. The usual lines share one table; lines beyond it are built
// per thread.
constexpr std::size_t kShared = 64;

const LineKeys& keysOf(int aLine)
{
    static const std::vector<LineKeys> shared = [] {
        std::vector<LineKeys> rows;
        for (std::size_t i = 0; i < kShared; ++i)
            rows.push_back(lineKeys(i));
        return rows;
    }();
    const auto line = static_cast<std::size_t>(aLine);
    if (line < kShared)
        return shared[line];
    thread_local std::deque<LineKeys> beyond;
    while (kShared + beyond.size() <= line)
        beyond.push_back(lineKeys(kShared + beyond.size()));
    return beyond[line - kShared];
}

// The keys without a line number, built once like the numbered ones.
enum FixedKey {
    kSubstrateName,
    kSubstrateNy,
    kSubstrateEmod,
    kEmodGradient,
    kInXGradient,
    kInYGradient,
    kViscous,
    kFixedKeyCount
};

struct FixedKeys {
    std::array<std::string, kFixedKeyCount> names{
        "substrat_matname", "substrat_ny", "substrat_E", "emodgrad", "inxgrad", "inygrad", "viscCheckBox"};
    std::string userDefined{kUserDefined};
    const std::string& operator[](FixedKey aKey) const { return names[static_cast<std::size_t>(aKey)]; }
};

const FixedKeys& fixedKeys()
{
    static const FixedKeys keys;
    return keys;
}

// The first N texts of aTexts as folded keys.
template <std::size_t N, class Texts> std::array<FoldedKey, N> foldedKeys(const Texts& aTexts)
{
    return [&aTexts]<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<FoldedKey, N>{FoldedKey(aTexts[I])...};
    }
    (std::make_index_sequence<N>{});
}

// The parts the page's keys are told by, built once.
struct KeyParts {
    FoldedKey layer{"layer"};
    std::array<FoldedKey, kFixedKeyCount> fixed = foldedKeys<kFixedKeyCount>(fixedKeys().names);
    std::array<FoldedKey, kLineKeyCount> suffixes = foldedKeys<kLineKeyCount>(kLineKeySuffixes);
};

const KeyParts& keyParts()
{
    static const KeyParts parts;
    return parts;
}

// The texts of the page's keys in the active section, from one pass over its
// lines instead of a look-up per key: the first line of a key, keys ASCII
// case folded, as the readers find them.
class SectionTexts {
public:
    SectionTexts(const IOrvikIniFile& aIni, int aLineCount)
        : fLineCount(static_cast<std::size_t>(aLineCount)),
          fSlots(std::make_unique<Slot[]>(fLineCount * kLineKeyCount + kFixedKeyCount))
    {
        // Room for the values of a whole section as the page writes it.
        fTexts.reserve(2048);
        aIni.visitSectionValues(
            [this](std::string_view aKey, std::string_view aValue) { take(aKey, aValue); });
    }
    // Whether the section holds the key; aText its text then.
    bool find(int aLine, LineKey aKey, std::string_view& aText) const
    {
        return found(static_cast<std::size_t>(aLine) * kLineKeyCount + aKey, aText);
    }
    bool find(FixedKey aKey, std::string_view& aText) const
    {
        return found(fLineCount * kLineKeyCount + aKey, aText);
    }

private:
    struct Slot {
        std::size_t offset;
        std::size_t size;
        bool held;
    };

    bool found(std::size_t aSlot, std::string_view& aText) const
    {
        const Slot& s = fSlots[aSlot];
        if (s.held)
            aText = std::string_view(fTexts.data() + s.offset, s.size);
        return s.held;
    }
    void take(std::string_view aKey, std::string_view aValue)
    {
        const std::size_t slot = slotOf(aKey);
        if (slot == kNoSlot || fSlots[slot].held)
            return;
        fSlots[slot] = {fTexts.size(), aValue.size(), true};
        fTexts.append(aValue);
    }
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    std::size_t slotOf(std::string_view aKey) const
    {
        const KeyParts& parts = keyParts();
        const FoldedKey& layer = parts.layer;
        if (aKey.size() <= layer.size() || !layer.startOf(aKey)) {
            for (std::size_t k = 0; k < kFixedKeyCount; ++k)
                if (parts.fixed[k].matches(aKey))
                    return fLineCount * kLineKeyCount + k;
            return kNoSlot;
        }
        // The line number as lineKeys writes it: decimal, no leading zero.
        const char* const end = aKey.data() + aKey.size();
        const char* const first = aKey.data() + layer.size();
        const char* p = first;
        std::size_t line = 0;
        for (; p != end && *p >= '0' && *p <= '9' && p - first < 6; ++p)
            line = line * 10 + static_cast<std::size_t>(*p - '0');
        if (p == first || (*first == '0' && p - first > 1) || line >= fLineCount)
            return kNoSlot;
        const std::string_view suffix(p, static_cast<std::size_t>(end - p));
        const std::size_t k = suffixCandidate(suffix);
        return k < kLineKeyCount && parts.suffixes[k].matches(suffix) ? line * kLineKeyCount + k : kNoSlot;
    }
    // The only suffix aSuffix can be, told by its length and one letter;
    // kLineKeyCount for none.
    static std::size_t suffixCandidate(std::string_view aSuffix)
    {
        const auto lower = [&aSuffix](std::size_t aAt) { return static_cast<char>(aSuffix[aAt] | 0x20); };
        switch (aSuffix.size()) {
        case 2:
            return lower(1) == 'e' ? kEmod : lower(1) == 'h' ? kThickness : kUse;
        case 3:
            return kNy;
        case 4:
            return lower(3) == 'x' ? kInX : kInY;
        case 8:
            return kMatName;
        case 10:
            return kMaxVMises;
        case 11:
            return lower(1) == 'o' ? kSelected : kMaxTensile;
        case 15:
            return kMaxHydrostatic;
        default:
            return kLineKeyCount;
        }
    }

    std::size_t fLineCount;
    std::unique_ptr<Slot[]> fSlots;
    std::string fTexts;
};

bool find(const SectionTexts& aTexts, LineKey aKey, int aLine, std::string_view& aText)
{
    return aTexts.find(aLine, aKey, aText);
}
bool find(const SectionTexts& aTexts, FixedKey aKey, int, std::string_view& aText)
{
    return aTexts.find(aKey, aText);
}

std::string_view trimmed(std::string_view aText)
{
    const auto first = aText.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = aText.find_last_not_of(" \t");
    return aText.substr(first, last - first + 1);
}

// Whether a material name ends with "(E:", its modulus text and ")", with
// "," and "." taken alike.
bool nameCarriesModulus(std::string_view aName, std::string_view aEmodText)
{
    const auto first = aEmodText.find_first_not_of(" \t");
    const std::string_view emod =
        first == std::string_view::npos
            ? std::string_view()
            : aEmodText.substr(first, aEmodText.find_last_not_of(" \t") - first + 1);
    if (aName.size() < emod.size() + 4)
        return false;
    const std::string_view tail = aName.substr(aName.size() - emod.size() - 4);
    if (tail.substr(0, 3) != "(E:" || tail.back() != ')')
        return false;
    // Mostly the name holds the modulus as it is written: one compare, and
    // a character loop only for texts that differ.
    const std::string_view written = tail.substr(3, emod.size());
    if (written == emod)
        return true;
    const auto alike = [](char c) { return c == ',' ? '.' : c; };
    for (std::size_t i = 0; i < emod.size(); ++i)
        if (alike(written[i]) != alike(emod[i]))
            return false;
    return true;
}

// The database name: the part before " (E:", trimmed.
std::string databaseName(std::string_view aName)
{
    return std::string(trimmed(aName.substr(0, aName.find(" (E:"))));
}

double numberOr(std::string_view aText, double aDefault)
{
    return strToFloatDef(aText, aDefault);
}

// The number of a text with every "," and "." read as the decimal
// separator; a text that is no number raises ConvertError. The reader
// already takes the first foreign separator as its own, so only a text with
// a second one is rewritten first.
double anySeparatorNumber(std::string_view aText)
{
    const char other = getDecimalSeparator() == ',' ? '.' : ',';
    const auto first = aText.find(other);
    if (first != std::string_view::npos && aText.find(other, first + 1) != std::string_view::npos)
        return strToFloatAnySeparator(toLocalDecimalSeparator(aText));
    return strToFloatAnySeparator(aText);
}

// The last two keys of a column with what was made of them: a column's
// values repeat down the lines or alternate between two (the standard
// values of even and odd lines). A make that throws stores nothing.
template <class Key, class Value> class LastTwo {
public:
    template <class Make> const Value& get(const Key& aKey, Make aMake)
    {
        for (int i = 0; i < fKnown; ++i)
            if (fKeys[i] == aKey)
                return fValues[i];
        const int at = fNext;
        fValues[at] = aMake();
        fKeys[at] = aKey;
        fNext = 1 - at;
        fKnown = std::max(fKnown, at + 1);
        return fValues[at];
    }

private:
    Key fKeys[2] = {};
    Value fValues[2] = {};
    int fKnown = 0;
    int fNext = 0;
};

// The numbers of one column's texts during a read. The texts are views into
// the read's section texts or the standard table.
class NumberColumn {
public:
    double operator()(std::string_view aText)
    {
        return fLast.get(aText, [aText] { return anySeparatorNumber(aText); });
    }

private:
    LastTwo<std::string_view, double> fLast;
};

// Hands the number of a text to the line; a text that is no number is
// reported with its key and the fallback text is taken instead.
template <class Set>
void takeText(Set aSet, NumberColumn& aColumn, std::string_view aText, std::string_view aFallback,
              int aMessage, const std::string& aKey)
{
    try {
        aSet(aColumn(aText));
    } catch (const ConvertError&) {
        showInputError(aMessage, aKey + "=" + std::string(aText));
        aSet(aColumn(aFallback));
    }
}

} // namespace

bool TMaterialLogic::readSection(IOrvikIniFile& aIni, bool aMayRestart)
{
    logDebug("loading material values");
    setSplashText("Loading material settings ...");
    const bool standardNames = useStandardMaterialNames(aIni.getFileName());
    aIni.setActiveSection(kSection);
    const int lineCount = getUsedLayerComponents();
    const FixedKeys& fk = fixedKeys();
    const SectionTexts texts(aIni, lineCount);
    NumberColumn nys, emods;

    // The reads of a line's keys and of the others, as the file's readers
    // answer them; a flag is read by the file where the section holds it.
    std::string_view found;
    auto text = [&](auto aKey, int aLine, std::string_view aDefault) {
        return find(texts, aKey, aLine, found) ? found : aDefault;
    };
    auto real = [&](auto aKey, int aLine, double aDefault) {
        return find(texts, aKey, aLine, found) ? iniTextToDouble(found, aDefault) : aDefault;
    };
    // The page writes its flags as "0" and "1"; only another text is left
    // to the file's reader.
    auto flag = [&](auto aKey, int aLine, const std::string& aName, bool aDefault) {
        if (!find(texts, aKey, aLine, found))
            return aDefault;
        if (found.size() == 1 && (found[0] == '0' || found[0] == '1'))
            return found[0] == '1';
        return aIni.readBooleanValue(aName, aDefault);
    };

    // The database check of one line; false when the read has to start again.
    const bool database = fEnv.databaseAvailable();
    auto checkName = [&](std::string_view& aName, std::string_view aEmod, std::string_view aNy,
                         bool& aRestart) {
        aRestart = false;
        // Without a database every name is taken as it stands.
        if (aName == kUserDefined || !database)
            return;
        const std::string dbName = databaseName(aName);
        if (materialExistsInDatabase(dbName, numberOr(aEmod, 0), numberOr(aNy, 0)))
            return;
        const std::string emod(aEmod), ny(aNy);
        if (aMayRestart && askAddMaterialToDatabase(dbName, emod, ny)) {
            addMaterialToDatabase(dbName, emod, ny);
            FillComboBoxes();
            aRestart = true;
            return;
        }
        aName = kUserDefined;
    };

    {
        const auto& std0 = materialPageStandard(0);
        TMaterialPageLine& s = *line(0);
        std::string_view name = trimmed(text(kSubstrateName, 0, standardNames ? std0.name : fk.userDefined));
        const std::string_view ny = text(kSubstrateNy, 0, std0.ny);
        const std::string_view e = text(kSubstrateEmod, 0, std0.emod);
        if (name.empty())
            name = kUserDefined;
        bool restart = false;
        checkName(name, e, ny, restart);
        if (restart)
            return false;
        takeText([&](double v) { s.setEmodValueInGigaPascal(v); }, emods, e, std0.emod, kMsgReadingEmod,
                 fk[kSubstrateEmod]);
        takeText([&](double v) { s.setNyValue(v); }, nys, ny, std0.ny, kMsgReadingNy, fk[kSubstrateNy]);
        s.showMaterial(name);
        s.setMaxVMisesValueAsText(toLocalDecimalSeparator(text(kMaxVMises, 0, "1.5")), true);
        s.setMaxTensileValueAsText(toLocalDecimalSeparator(text(kMaxTensile, 0, "1")), true);
        s.setMaxHydrostaticValueAsText(toLocalDecimalSeparator(text(kMaxHydrostatic, 0, "1")), true);
    }

    const std::string thicknessCaption = getLanguageText(160);
    const int layerAmount = getLayerAmount();
    for (int i = 1; i < lineCount; ++i) {
        const auto& st = materialPageStandard(i);
        const LineKeys& keys = keysOf(i);
        TMaterialPageLine& l = *line(i);
        l.setThicknessCaption(thicknessCaption);
        std::string_view name = trimmed(text(kMatName, i, standardNames ? st.name : fk.userDefined));
        const std::string_view ny = text(kNy, i, st.ny);
        const std::string_view e = text(kEmod, i, st.emod);
        if (name.empty() || !nameCarriesModulus(name, e))
            name = kUserDefined;
        bool restart = false;
        checkName(name, e, ny, restart);
        if (restart)
            return false;
        takeText([&](double v) { l.setNyValue(v); }, nys, ny, st.ny, kMsgReadingNy, keys[kNy]);
        takeText([&](double v) { l.setEmodValueInGigaPascal(v); }, emods, e, st.emod, kMsgReadingEmod,
                 keys[kEmod]);
        l.showMaterial(name);
        l.setThicknessValueInMicroMeter(real(kThickness, i, 1.0));
        const double tensile = st.tensileValue;
        l.setmaxvmisesValueinGigaPascal(real(kMaxVMises, i, st.vMisesValue), true);
        l.setmaxtensilestressValueInGigaPascal(real(kMaxTensile, i, tensile), true);
        l.setmaxhydrostaticpressureValueInGigaPascal(real(kMaxHydrostatic, i, tensile), true);
        if (i <= layerAmount && l.canBeUsed())
            l.setUseLayerValue(flag(kUse, i, keys[kUse], false));
    }

    setEmodGradientChecked(flag(kEmodGradient, 0, fk[kEmodGradient], false));
    setIntrinsicXGradientChecked(flag(kInXGradient, 0, fk[kInXGradient], false));
    for (int i = 0; i < lineCount; ++i)
        line(i)->setIntrinsicStressXXValueInGigaPascal(real(kInX, i, 0.0));
    setIntrinsicYGradientChecked(flag(kInYGradient, 0, fk[kInYGradient], false));
    for (int i = 0; i < lineCount; ++i)
        line(i)->setIntrinsicStressYYValueInGigaPascal(real(kInY, i, 0.0));
    if (fEnv.viscosityAvailable())
        setViscousCheckBox(flag(kViscous, 0, fk[kViscous], false));
    if (fEnv.layerSelectionMode()) {
        bool any = false;
        for (int i = 0; i < lineCount; ++i)
            any = any || isLayerSelected(i);
        if (!any)
            setLayerSelected(getLayerCount() == 0 ? 0 : 1, true);
    }
    return true;
}

void TMaterialLogic::loadInputsFromFile(IOrvikIniFile& aIniLoad)
{
    ensureLines();
    // An added database material restarts the read once; the second pass
    // asks no more.
    if (!readSection(aIniLoad, true))
        readSection(aIniLoad, false);
}

void TMaterialLogic::loadInputs(IOrvikIniFile& aIniLoad)
{
    loadInputsFromFile(aIniLoad);
    if (auto* material = fEnv.publicMaterial())
        setMaterialParameters(*material);
}

void TMaterialLogic::loadAndSetInputs(IOrvikIniFile& aIniLoad, TMaterialParam& aMatParam)
{
    loadInputsFromFile(aIniLoad);
    setMaterialParameters(aMatParam);
}

std::vector<TMaterialSectionLine> TMaterialLogic::sectionLines() const
{
    const int lineCount = getUsedLayerComponents();
    const FixedKeys& fk = fixedKeys();
    std::vector<TMaterialSectionLine> out;
    out.reserve(static_cast<std::size_t>(lineCount) * 11 + 5);
    // Each line is built in its place, its value copied once.
    auto add = [&out](const std::string& aKey) -> std::string& {
        TMaterialSectionLine& l = out.emplace_back();
        l.key = &aKey;
        return l.value;
    };
    auto text = [&add](const std::string& aKey, std::string aValue) { add(aKey) = std::move(aValue); };
    auto flag = [&add](const std::string& aKey, bool aValue) { add(aKey) = aValue ? "1" : "0"; };
    // Each column keeps the texts of its last two values (bit for bit).
    using Column = LastTwo<std::uint64_t, std::string>;
    auto column = [&add](Column& aColumn, const std::string& aKey, double aValue, auto aFormat) {
        add(aKey) = aColumn.get(std::bit_cast<std::uint64_t>(aValue), [&] { return aFormat(aValue); });
    };
    // Numbers in the files' text; the stress limits as their texts on the
    // page (15 digits).
    const char separator = getDecimalSeparator();
    const auto iniText = [separator](double aValue) { return iniDoubleText(aValue, separator); };
    const auto limitText = [separator](double aValue) { return fifteenDigitText(aValue, separator); };
    Column ny, thickness, emod, inX, inY, vMises, tensile, hydrostatic;
    const TMaterialPageLine& s = *line(0);
    const LineKeys& keys0 = keysOf(0);
    text(fk[kSubstrateName], s.getSelectedMaterialName());
    column(ny, fk[kSubstrateNy], s.getNyValue(), iniText);
    column(emod, fk[kSubstrateEmod], s.getEmodValueInGigaPascal(), iniText);
    flag(keys0[kSelected], s.isLayerSelected());
    column(vMises, keys0[kMaxVMises], s.getMaxVMisesValueInGigaPascal(), limitText);
    column(tensile, keys0[kMaxTensile], s.getMaxTensileValueInGigaPascal(), limitText);
    column(hydrostatic, keys0[kMaxHydrostatic], s.getMaxHydroStaticValueInGigaPascal(), limitText);
    for (int i = 1; i < lineCount; ++i) {
        const TMaterialPageLine& l = *line(i);
        const LineKeys& keys = keysOf(i);
        text(keys[kMatName], l.getSelectedMaterialName());
        column(ny, keys[kNy], l.getNyValue(), iniText);
        column(thickness, keys[kThickness], l.getThicknessValueInMicroMeter(), iniText);
        flag(keys[kUse], l.useThisLayer());
        flag(keys[kSelected], l.isLayerSelected());
        column(vMises, keys[kMaxVMises], l.getMaxVMisesValueInGigaPascal(), limitText);
        column(tensile, keys[kMaxTensile], l.getMaxTensileValueInGigaPascal(), limitText);
        column(hydrostatic, keys[kMaxHydrostatic], l.getMaxHydroStaticValueInGigaPascal(), limitText);
    }
    flag(fk[kEmodGradient], isEmodGradientChecked());
    for (int i = 1; i < lineCount; ++i)
        column(emod, keysOf(i)[kEmod], line(i)->getEmodValueInGigaPascal(), iniText);
    flag(fk[kInXGradient], isIntrinsicXGradientChecked());
    for (int i = 0; i < lineCount; ++i)
        column(inX, keysOf(i)[kInX], line(i)->getIntrinsicStressXXValueInGigaPascal(), iniText);
    flag(fk[kInYGradient], isIntrinsicYGradientChecked());
    for (int i = 0; i < lineCount; ++i)
        column(inY, keysOf(i)[kInY], line(i)->getIntrinsicStressYYValueInGigaPascal(), iniText);
    flag(fk[kViscous], getViscousCBChecked());
    return out;
}

void TMaterialLogic::saveInputs(IOrvikIniFile& aIniSave)
{
    ensureLines();
    if (auto* material = fEnv.publicMaterial())
        setMaterialParameters(*material);
    setSplashText("Saving material settings ...");
    std::vector<TMaterialSectionLine> lines;
    try {
        lines = sectionLines();
    } catch (const std::exception& e) {
        showInputError(kMsgSavingMaterialInputs, e.what());
        return;
    }
    // Every value is at hand before the old section goes.
    std::vector<TIniKeyLine> keyLines;
    keyLines.reserve(lines.size());
    for (const TMaterialSectionLine& l : lines)
        keyLines.push_back({*l.key, l.value});
    const std::string previous = aIniSave.getActiveSection();
    aIniSave.setActiveSection(kSection);
    aIniSave.writeSectionLines(keyLines);
    aIniSave.setActiveSection(previous);
    saveData2Project();
}

void TMaterialLogic::setInputData(TMaterialPageData& aData) const
{
    const int last = std::min(getLayerCountForLoadSave(), static_cast<int>(aData.getMaxLayers()));
    const bool withSelection = fEnv.strelvoMode();
    for (int i = 0; i <= last && validLine(i); ++i) {
        const TMaterialPageLine& l = *line(i);
        aData.setMaterialName(i, l.getSelectedMaterialName());
        aData.setMaterialNyValue(i, l.getNyValue());
        if (withSelection)
            aData.setMaterialSelectionValue(i, l.isLayerSelected());
        aData.setMaterialMaxVMisesValue(i, l.getMaxVMisesValueInGigaPascal());
        aData.setMaterialMaxTensileValue(i, l.getMaxTensileValueInGigaPascal());
        aData.setMaterialMaxHydroStaticValue(i, l.getMaxHydroStaticValueInGigaPascal());
        if (i > 0) {
            aData.setMaterialUseValue(i, l.useThisLayer());
            aData.setMaterialHeightValue(i, l.getThicknessValueInMicroMeter());
        }
    }
    for (int i = 0; i <= last && validLine(i); ++i)
        aData.setMaterialEmodValue(i, line(i)->getEmodValueInGigaPascal());
    for (int i = 0; i <= last && validLine(i); ++i)
        aData.setMaterialIntrinsicXValue(i, line(i)->getIntrinsicStressXXValueInGigaPascal());
    for (int i = 0; i <= last && validLine(i); ++i)
        aData.setMaterialIntrinsicYValue(i, line(i)->getIntrinsicStressYYValueInGigaPascal());
    aData.setData();
}

void TMaterialLogic::loadProjectData(const TMaterialPageData& aData)
{
    ensureLines();
    try {
        const int last = std::min(getLayerCountForLoadSave(), static_cast<int>(aData.getMaxLayers()));
        for (int i = 0; i <= last && validLine(i); ++i) {
            TMaterialPageLine& l = *line(i);
            l.setNyValue(aData.getMaterialNyValue(i));
            l.setEmodValueInGigaPascal(aData.getMaterialEmodValue(i));
            l.setLayerSelection(aData.getMaterialSelectionValue(i));
            l.setmaxvmisesValueinGigaPascal(aData.getMaterialMaxVMisesValue(i), false);
            l.setmaxtensilestressValueInGigaPascal(aData.getMaterialMaxTensileValue(i), false);
            l.setmaxhydrostaticpressureValueInGigaPascal(aData.getMaterialMaxHydroStaticValue(i), false);
            l.setIntrinsicStressXXValueInGigaPascal(aData.getMaterialIntrinsicXValue(i));
            l.setIntrinsicStressYYValueInGigaPascal(aData.getMaterialIntrinsicYValue(i));
            if (i > 0) {
                l.setThicknessValueInMicroMeter(aData.getMaterialHeightValue(i));
                l.setUseLayerValue(aData.getMaterialUseValue(i));
            }
        }
        setEmodGradientChecked(aData.getUseEmodGradientsValue());
        setIntrinsicXGradientChecked(aData.getUseIntrinsicXGradientsValue());
        setIntrinsicYGradientChecked(aData.getUseIntrinsicYGradientsValue());
    } catch (const std::exception& e) {
        showInputError(kMsgSavingMaterialInputs, e.what());
    }
}

void TMaterialLogic::saveData2Project()
{
    auto project = getActualProject();
    if (!project)
        return;
    try {
        auto data = std::make_shared<TMaterialPageData>(getLayerAmount(), nullptr);
        setInputData(*data);
        project->setMaterialPageInputs(data);
    } catch (const std::exception& e) {
        showInputError(kMsgSavingMaterialInputs, e.what());
    }
}

void TMaterialLogic::loadDataFromProject()
{
    auto project = getActualProject();
    if (project && project->getMaterialPageInputs())
        loadProjectData(*project->getMaterialPageInputs());
}

} // namespace lamivex
