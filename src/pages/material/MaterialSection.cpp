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
const std::string& key(int aLine, LineKey aKey)
{
    constexpr std::size_t kShared = 64;
    static const std::vector<LineKeys> shared = [] {
        std::vector<LineKeys> rows;
        for (std::size_t i = 0; i < kShared; ++i)
            rows.push_back(lineKeys(i));
        return rows;
    }();
    const auto line = static_cast<std::size_t>(aLine);
    const auto k = static_cast<std::size_t>(aKey);
    if (line < kShared)
        return shared[line][k];
    thread_local std::deque<LineKeys> beyond;
    while (kShared + beyond.size() <= line)
        beyond.push_back(lineKeys(kShared + beyond.size()));
    return beyond[line - kShared][k];
}

// The keys without a line number, built once like the numbered ones.
struct FixedKeys {
    std::string substrateName{"substrat_matname"};
    std::string substrateNy{"substrat_ny"};
    std::string substrateEmod{"substrat_E"};
    std::string emodGradient{"emodgrad"};
    std::string inXGradient{"inxgrad"};
    std::string inYGradient{"inygrad"};
    std::string viscous{"viscCheckBox"};
    std::string userDefined{kUserDefined};
};

const FixedKeys& fixedKeys()
{
    static const FixedKeys keys;
    return keys;
}

std::string trimmed(const std::string& aText)
{
    const auto first = aText.find_first_not_of(" \t");
    if (first == std::string::npos)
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
std::string databaseName(const std::string& aName)
{
    const auto pos = aName.find(" (E:");
    return trimmed(pos == std::string::npos ? aName : aName.substr(0, pos));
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

    // The database check of one line; false when the read has to start again.
    auto checkName = [&](std::string& aName, const std::string& aEmod, const std::string& aNy,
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

    {
        const auto& std0 = materialPageStandard(0);
        TMaterialPageLine& s = *line(0);
        std::string name =
            trimmed(aIni.readStringValue(fk.substrateName, standardNames ? std0.name : fk.userDefined));
        const std::string ny = aIni.readStringValue(fk.substrateNy, std0.ny);
        const std::string e = aIni.readStringValue(fk.substrateEmod, std0.emod);
        if (name.empty())
            name = kUserDefined;
        bool restart = false;
        checkName(name, e, ny, restart);
        if (restart)
            return false;
        takeText([&](const std::string& t) { s.setEmodValueAsText(t); }, e, std0.emod, kMsgReadingEmod,
                 fk.substrateEmod);
        takeText([&](const std::string& t) { s.setNyValueAsText(t); }, ny, std0.ny, kMsgReadingNy,
                 fk.substrateNy);
        s.showMaterial(name);
        s.setMaxVMisesValueAsText(toLocalDecimalSeparator(aIni.readStringValue(key(0, kMaxVMises), "1.5")),
                                  true);
        s.setMaxTensileValueAsText(toLocalDecimalSeparator(aIni.readStringValue(key(0, kMaxTensile), "1")),
                                   true);
        s.setMaxHydrostaticValueAsText(
            toLocalDecimalSeparator(aIni.readStringValue(key(0, kMaxHydrostatic), "1")), true);
    }

    const std::string thicknessCaption = getLanguageText(160);
    for (int i = 1; i < lineCount; ++i) {
        const auto& st = materialPageStandard(i);
        TMaterialPageLine& l = *line(i);
        l.setThicknessCaption(thicknessCaption);
        std::string name =
            trimmed(aIni.readStringValue(key(i, kMatName), standardNames ? st.name : fk.userDefined));
        const std::string ny = aIni.readStringValue(key(i, kNy), st.ny);
        const std::string e = aIni.readStringValue(key(i, kEmod), st.emod);
        if (name.empty() || !nameCarriesModulus(name, e))
            name = kUserDefined;
        bool restart = false;
        checkName(name, e, ny, restart);
        if (restart)
            return false;
        takeText([&](const std::string& t) { l.setNyValueAsText(t); }, ny, st.ny, kMsgReadingNy, key(i, kNy));
        takeText([&](const std::string& t) { l.setEmodValueAsText(t); }, e, st.emod, kMsgReadingEmod,
                 key(i, kEmod));
        l.showMaterial(name);
        l.setThicknessValueInMicroMeter(aIni.readDoubleValue(key(i, kThickness), 1.0));
        const double tensile = st.tensileValue;
        l.setmaxvmisesValueinGigaPascal(aIni.readDoubleValue(key(i, kMaxVMises), st.vMisesValue), true);
        l.setmaxtensilestressValueInGigaPascal(aIni.readDoubleValue(key(i, kMaxTensile), tensile), true);
        l.setmaxhydrostaticpressureValueInGigaPascal(aIni.readDoubleValue(key(i, kMaxHydrostatic), tensile),
                                                     true);
        if (i <= getLayerAmount() && l.canBeUsed())
            l.setUseLayerValue(aIni.readBooleanValue(key(i, kUse), false));
    }

    setEmodGradientChecked(aIni.readBooleanValue(fk.emodGradient, false));
    setIntrinsicXGradientChecked(aIni.readBooleanValue(fk.inXGradient, false));
    for (int i = 0; i < lineCount; ++i)
        line(i)->setIntrinsicStressXXValueInGigaPascal(aIni.readDoubleValue(key(i, kInX), 0.0));
    setIntrinsicYGradientChecked(aIni.readBooleanValue(fk.inYGradient, false));
    for (int i = 0; i < lineCount; ++i)
        line(i)->setIntrinsicStressYYValueInGigaPascal(aIni.readDoubleValue(key(i, kInY), 0.0));
    if (fEnv.viscosityAvailable())
        setViscousCheckBox(aIni.readBooleanValue(fk.viscous, false));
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
    auto real = [&out](const std::string& aKey, double aValue) {
        out.push_back({&aKey, iniDoubleText(aValue)});
    };
    auto flag = [&out](const std::string& aKey, bool aValue) { out.push_back({&aKey, aValue ? "1" : "0"}); };
    // The stress limits as their texts on the page (15 digits).
    const char separator = getDecimalSeparator();
    auto limit = [&out, separator](const std::string& aKey, double aValue) {
        out.push_back({&aKey, fifteenDigitText(aValue, separator)});
    };
    const TMaterialPageLine& s = *line(0);
    text(fk.substrateName, s.getSelectedMaterialName());
    real(fk.substrateNy, s.getNyValue());
    real(fk.substrateEmod, s.getEmodValueInGigaPascal());
    flag(key(0, kSelected), s.isLayerSelected());
    limit(key(0, kMaxVMises), s.getMaxVMisesValueInGigaPascal());
    limit(key(0, kMaxTensile), s.getMaxTensileValueInGigaPascal());
    limit(key(0, kMaxHydrostatic), s.getMaxHydroStaticValueInGigaPascal());
    for (int i = 1; i < lineCount; ++i) {
        const TMaterialPageLine& l = *line(i);
        text(key(i, kMatName), l.getSelectedMaterialName());
        real(key(i, kNy), l.getNyValue());
        real(key(i, kThickness), l.getThicknessValueInMicroMeter());
        flag(key(i, kUse), l.useThisLayer());
        flag(key(i, kSelected), l.isLayerSelected());
        limit(key(i, kMaxVMises), l.getMaxVMisesValueInGigaPascal());
        limit(key(i, kMaxTensile), l.getMaxTensileValueInGigaPascal());
        limit(key(i, kMaxHydrostatic), l.getMaxHydroStaticValueInGigaPascal());
    }
    flag(fk.emodGradient, isEmodGradientChecked());
    for (int i = 1; i < lineCount; ++i)
        real(key(i, kEmod), line(i)->getEmodValueInGigaPascal());
    flag(fk.inXGradient, isIntrinsicXGradientChecked());
    for (int i = 0; i < lineCount; ++i)
        real(key(i, kInX), line(i)->getIntrinsicStressXXValueInGigaPascal());
    flag(fk.inYGradient, isIntrinsicYGradientChecked());
    for (int i = 0; i < lineCount; ++i)
        real(key(i, kInY), line(i)->getIntrinsicStressYYValueInGigaPascal());
    flag(fk.viscous, getViscousCBChecked());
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
