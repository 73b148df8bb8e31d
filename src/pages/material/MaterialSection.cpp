// The section "material" of a project file and the page's project data.
#include "app/services/LanguageTexts.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "pages/material/MaterialLogic.h"
#include "persistence/QVProject.h"
#include "persistence/ini/IniNumberText.h"
#include "persistence/ini/OrvikIniFile.h"

#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <exception>
#include <string_view>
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
constexpr const char* kLineKeySuffixes[kLineKeyCount] = {
    "_matname",        "_ny",  "_E",  "_h", "_s", "_opselected", "_maxvmises", "_maxtensile",
    "_maxhydrostatic", "_inx", "_iny"};

using LineKeys = std::array<std::string, kLineKeyCount>;

LineKeys lineKeys(std::size_t aLine)
{
    LineKeys keys;
    for (std::size_t k = 0; k < keys.size(); ++k)
        keys[k] = "layer" + std::to_string(aLine) + kLineKeySuffixes[k];
    return keys;
}

// "layer<line><suffix>", built once: every load and save asks for each key
// of each line. The usual lines share one table; lines beyond it are built
// per thread.
const LineKeys& keysOf(int aLine)
{
    constexpr std::size_t kShared = 64;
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

// Which of the page's keys the active section holds, from one pass over its
// lines: a key it lacks reads as its default without a look-up. Keys match
// as the readers match them, ASCII case folded.
class SectionKeys {
public:
    SectionKeys(const IOrvikIniFile& aIni, int aLineCount) : fLines(static_cast<std::size_t>(aLineCount), 0)
    {
        aIni.visitSectionValues([this](std::string_view aKey, std::string_view) { note(aKey); });
    }
    bool has(int aLine, LineKey aKey) const
    {
        return (fLines[static_cast<std::size_t>(aLine)] >> aKey & 1u) != 0;
    }
    bool has(FixedKey aKey) const { return (fFixed >> aKey & 1u) != 0; }

private:
    void note(std::string_view aKey)
    {
        constexpr std::string_view kLayer = "layer";
        if (!startsWithIgnoringCase(aKey, kLayer)) {
            const FixedKeys& fk = fixedKeys();
            for (int k = 0; k < kFixedKeyCount; ++k)
                if (sameTextIgnoringCase(aKey, fk[static_cast<FixedKey>(k)]))
                    fFixed |= static_cast<std::uint16_t>(1u << k);
            return;
        }
        // The line number as lineKeys writes it: decimal, no leading zero.
        const std::string_view rest = aKey.substr(kLayer.size());
        std::size_t digits = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
            ++digits;
        if (digits == 0 || digits > 6 || (digits > 1 && rest[0] == '0'))
            return;
        std::size_t line = 0;
        for (std::size_t i = 0; i < digits; ++i)
            line = line * 10 + static_cast<std::size_t>(rest[i] - '0');
        if (line >= fLines.size())
            return;
        const std::string_view suffix = rest.substr(digits);
        for (int k = 0; k < kLineKeyCount; ++k)
            if (sameTextIgnoringCase(suffix, kLineKeySuffixes[k]))
                fLines[line] |= static_cast<std::uint16_t>(1u << k);
    }

    std::vector<std::uint16_t> fLines;
    std::uint16_t fFixed = 0;
};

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
    const auto alike = [](char c) { return c == ',' ? '.' : c; };
    for (std::size_t i = 0; i < emod.size(); ++i)
        if (alike(tail[3 + i]) != alike(emod[i]))
            return false;
    return true;
}

// The database name: the part before " (E:", trimmed.
std::string databaseName(std::string_view aName)
{
    return std::string(trimmed(aName.substr(0, aName.find(" (E:"))));
}

double numberOr(const std::string& aText, double aDefault)
{
    return strToFloatDef(aText, aDefault);
}

// Hands a number text to the line; a text that is no number is reported
// with its key and the fallback text is taken instead.
template <class Set>
void takeText(Set aSet, const std::string& aText, const std::string& aFallback, int aMessage,
              const std::string& aKey)
{
    try {
        aSet(toLocalDecimalSeparator(aText));
    } catch (const ConvertError&) {
        showInputError(aMessage, aKey + "=" + aText);
        aSet(toLocalDecimalSeparator(aFallback));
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
    const SectionKeys present(aIni, lineCount);

    // The readers for a key the section may hold; one it lacks answers the
    // default (a text without a copy).
    auto text = [&aIni](bool aPresent, const std::string& aKey, const std::string& aDefault,
                        std::string& aStore) -> const std::string& {
        if (!aPresent)
            return aDefault;
        aStore = aIni.readStringValue(aKey, aDefault);
        return aStore;
    };
    auto real = [&aIni](bool aPresent, const std::string& aKey, double aDefault) {
        return aPresent ? aIni.readDoubleValue(aKey, aDefault) : aDefault;
    };
    auto flag = [&aIni](bool aPresent, const std::string& aKey, bool aDefault) {
        return aPresent ? aIni.readBooleanValue(aKey, aDefault) : aDefault;
    };

    // The database check of one line; false when the read has to start again.
    auto checkName = [&](std::string_view& aName, const std::string& aEmod, const std::string& aNy,
                         bool& aRestart) {
        aRestart = false;
        // Without a database every name is taken as it stands.
        if (aName == kUserDefined || !fEnv.databaseAvailable())
            return;
        const std::string dbName = databaseName(aName);
        if (materialExistsInDatabase(dbName, numberOr(aEmod, 0), numberOr(aNy, 0)))
            return;
        if (aMayRestart && askAddMaterialToDatabase(dbName, aEmod, aNy)) {
            addMaterialToDatabase(dbName, aEmod, aNy);
            FillComboBoxes();
            aRestart = true;
            return;
        }
        aName = kUserDefined;
    };

    std::string nameStore, nyStore, emodStore, limitStore;
    {
        static const std::string kVMises = "1.5", kTensile = "1", kHydrostatic = "1";
        const auto& std0 = materialPageStandard(0);
        const LineKeys& keys = keysOf(0);
        TMaterialPageLine& s = *line(0);
        std::string_view name = trimmed(text(present.has(kSubstrateName), fk[kSubstrateName],
                                             standardNames ? std0.name : fk.userDefined, nameStore));
        const std::string& ny = text(present.has(kSubstrateNy), fk[kSubstrateNy], std0.ny, nyStore);
        const std::string& e = text(present.has(kSubstrateEmod), fk[kSubstrateEmod], std0.emod, emodStore);
        if (name.empty())
            name = kUserDefined;
        bool restart = false;
        checkName(name, e, ny, restart);
        if (restart)
            return false;
        takeText([&](const std::string& t) { s.setEmodValueAsText(t); }, e, std0.emod, kMsgReadingEmod,
                 fk[kSubstrateEmod]);
        takeText([&](const std::string& t) { s.setNyValueAsText(t); }, ny, std0.ny, kMsgReadingNy,
                 fk[kSubstrateNy]);
        s.showMaterial(name);
        s.setMaxVMisesValueAsText(
            toLocalDecimalSeparator(text(present.has(0, kMaxVMises), keys[kMaxVMises], kVMises, limitStore)),
            true);
        s.setMaxTensileValueAsText(toLocalDecimalSeparator(text(present.has(0, kMaxTensile),
                                                                keys[kMaxTensile], kTensile, limitStore)),
                                   true);
        s.setMaxHydrostaticValueAsText(
            toLocalDecimalSeparator(
                text(present.has(0, kMaxHydrostatic), keys[kMaxHydrostatic], kHydrostatic, limitStore)),
            true);
    }

    const std::string thicknessCaption = getLanguageText(160);
    for (int i = 1; i < lineCount; ++i) {
        const auto& st = materialPageStandard(i);
        const LineKeys& keys = keysOf(i);
        const auto has = [&](LineKey aKey) { return present.has(i, aKey); };
        TMaterialPageLine& l = *line(i);
        l.setThicknessCaption(thicknessCaption);
        std::string_view name =
            trimmed(text(has(kMatName), keys[kMatName], standardNames ? st.name : fk.userDefined, nameStore));
        const std::string& ny = text(has(kNy), keys[kNy], st.ny, nyStore);
        const std::string& e = text(has(kEmod), keys[kEmod], st.emod, emodStore);
        if (name.empty() || !nameCarriesModulus(name, e))
            name = kUserDefined;
        bool restart = false;
        checkName(name, e, ny, restart);
        if (restart)
            return false;
        takeText([&](const std::string& t) { l.setNyValueAsText(t); }, ny, st.ny, kMsgReadingNy, keys[kNy]);
        takeText([&](const std::string& t) { l.setEmodValueAsText(t); }, e, st.emod, kMsgReadingEmod,
                 keys[kEmod]);
        l.showMaterial(name);
        l.setThicknessValueInMicroMeter(real(has(kThickness), keys[kThickness], 1.0));
        const double tensile = st.tensileValue;
        l.setmaxvmisesValueinGigaPascal(real(has(kMaxVMises), keys[kMaxVMises], st.vMisesValue), true);
        l.setmaxtensilestressValueInGigaPascal(real(has(kMaxTensile), keys[kMaxTensile], tensile), true);
        l.setmaxhydrostaticpressureValueInGigaPascal(
            real(has(kMaxHydrostatic), keys[kMaxHydrostatic], tensile), true);
        if (i <= getLayerAmount() && l.canBeUsed())
            l.setUseLayerValue(flag(has(kUse), keys[kUse], false));
    }

    setEmodGradientChecked(flag(present.has(kEmodGradient), fk[kEmodGradient], false));
    setIntrinsicXGradientChecked(flag(present.has(kInXGradient), fk[kInXGradient], false));
    for (int i = 0; i < lineCount; ++i)
        line(i)->setIntrinsicStressXXValueInGigaPascal(real(present.has(i, kInX), keysOf(i)[kInX], 0.0));
    setIntrinsicYGradientChecked(flag(present.has(kInYGradient), fk[kInYGradient], false));
    for (int i = 0; i < lineCount; ++i)
        line(i)->setIntrinsicStressYYValueInGigaPascal(real(present.has(i, kInY), keysOf(i)[kInY], 0.0));
    if (fEnv.viscosityAvailable())
        setViscousCheckBox(flag(present.has(kViscous), fk[kViscous], false));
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
    auto text = [&out](const std::string& aKey, std::string aValue) {
        out.push_back({&aKey, std::move(aValue)});
    };
    auto flag = [&out](const std::string& aKey, bool aValue) { out.push_back({&aKey, aValue ? "1" : "0"}); };
    // A column's values repeat down the lines (zeros, the standard values):
    // each column keeps the text of its last value.
    struct Column {
        std::uint64_t bits = 0;
        bool known = false;
        std::string text;
    };
    auto column = [&out](Column& aColumn, const std::string& aKey, double aValue, auto aFormat) {
        const auto bits = std::bit_cast<std::uint64_t>(aValue);
        if (!aColumn.known || aColumn.bits != bits) {
            aColumn.text = aFormat(aValue);
            aColumn.bits = bits;
            aColumn.known = true;
        }
        out.push_back({&aKey, aColumn.text});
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
