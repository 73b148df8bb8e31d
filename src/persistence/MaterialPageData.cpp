#include "persistence/MaterialPageData.h"

#include "core/base/NumberText.h"

#include <algorithm>
#include <stdexcept>

namespace lamivex {

namespace {

const TMaterialStandard& tableOr(const TMaterialStandard* aTable)
{
    static const TMaterialStandard builtIn;
    return aTable ? *aTable : builtIn;
}

std::string layerKey(int i, const char* suffix)
{
    return "layer" + std::to_string(i) + suffix;
}
std::string shortKey(int i, const char* suffix)
{
    return "layer_" + std::to_string(i) + suffix;
}

bool isBlank(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// A material name; blank reads as "user defined".
std::string readName(const IOrvikIniFile& ini, const std::string& key, const std::string& aDefault)
{
    const std::string name = ini.readStringValue(key, aDefault);
    return isBlank(name) ? std::string("user defined") : name;
}

// A modulus or Poisson ratio stored as text; text that is no number raises.
double readNumberText(const IOrvikIniFile& ini, const std::string& key, double aDefault)
{
    const std::string text = ini.readStringValue(key, formatFloatGeneral(aDefault));
    if (isBlank(text))
        throw ConvertError("'" + text + "' is no number (key " + key + ")");
    try {
        return strToFloatAnySeparator(text);
    } catch (const ConvertError&) {
        throw ConvertError("'" + text + "' is no number (key " + key + ")");
    }
}

} // namespace

TMaterialPageLineData::TMaterialPageLineData(std::int32_t aIndex, const TMaterialStandard* aStandard)
    : TQVProjectData("material line"), fStdValues(aStandard), fLineIndex(aIndex)
{
    resetData();
}

void TMaterialPageLineData::resetData()
{
    const TMaterialStandard& t = tableOr(fStdValues);
    const bool hardnessSelected = fV.hardnessSelected;
    fV = Values{};
    fV.emod = t.getStandardEmodul(fLineIndex);
    fV.ny = t.getStandardPoissonRatio(fLineIndex);
    fV.hardness = t.getStandardHardness(fLineIndex);
    fV.constraint = t.getStandardConstraintFactor(fLineIndex);
    fV.name = t.getStandardName(fLineIndex);
    fV.vMises = t.getStandardYieldStrength(fLineIndex);
    fV.tensile = t.getStandardTensileStress(fLineIndex);
    fV.hydro = t.getStandardHydroStaticPressure(fLineIndex);
    fV.hardnessSelected = hardnessSelected;
}

void TMaterialPageLineData::assignValues(const TMaterialPageLineData& source)
{
    fV = source.fV;
}

bool TMaterialPageLineData::isEqual(const TMaterialPageLineData& other) const
{
    return fV == other.fV;
}

TMaterialPageData::TMaterialPageData(std::int32_t aMaxLayers, const TMaterialStandard* aLineStandardValues)
    : TQVProjectData("material"), fMaxLayers(std::max(aMaxLayers, 0)), fMaxStdValues(aLineStandardValues)
{
    for (std::int32_t i = 0; i <= fMaxLayers; ++i)
        fLines.push_back(std::make_unique<TMaterialPageLineData>(i, fMaxStdValues));
    resetData();
}

void TMaterialPageData::resetData()
{
    fUseEmodGradients = fUseIntrinsicXGradients = fUseIntrinsicYGradients = false;
    for (auto& line : fLines)
        line->resetData();
}

std::unique_ptr<TMaterialPageData> TMaterialPageData::copy() const
{
    auto result = std::make_unique<TMaterialPageData>(fMaxLayers, fMaxStdValues);
    result->fUseEmodGradients = fUseEmodGradients;
    result->fUseIntrinsicXGradients = fUseIntrinsicXGradients;
    result->fUseIntrinsicYGradients = fUseIntrinsicYGradients;
    for (std::size_t i = 0; i < fLines.size(); ++i)
        result->fLines[i]->assignValues(*fLines[i]);
    return result;
}

bool TMaterialPageData::isEqual(const TMaterialPageData& other) const
{
    if (fMaxLayers != other.fMaxLayers || fUseEmodGradients != other.fUseEmodGradients ||
        fUseIntrinsicXGradients != other.fUseIntrinsicXGradients ||
        fUseIntrinsicYGradients != other.fUseIntrinsicYGradients)
        return false;
    for (std::size_t i = 0; i < fLines.size(); ++i)
        if (!fLines[i]->isEqual(*other.fLines[i]))
            return false;
    return true;
}

TMaterialPageLineData& TMaterialPageData::getLine(std::int32_t lineIdx)
{
    if (lineIdx < 0 || lineIdx > fMaxLayers)
        throw std::out_of_range("material line " + std::to_string(lineIdx) + " out of range");
    return *fLines[static_cast<std::size_t>(lineIdx)];
}

const TMaterialPageLineData& TMaterialPageData::getLine(std::int32_t lineIdx) const
{
    return const_cast<TMaterialPageData*>(this)->getLine(lineIdx);
}

void TMaterialPageData::save2Ini(IOrvikIniFile& ini, std::int32_t aLayerAmount) const
{
    const int last = std::clamp(aLayerAmount, 0, fMaxLayers);
    const TMaterialPageLineData& s = *fLines[0];
    ini.writeDoubleValue("substrat_ny", s.getNyValue());
    ini.writeDoubleValue("substrat_E", s.getEmodValue());
    ini.writeStringValue("substrat_matname", s.getName());
    ini.writeBooleanValue("layer0_opselected", s.getSelectionValue());
    ini.writeDoubleValue("layer0_maxvmises", s.getMaxVMisesValue());
    ini.writeDoubleValue("layer0_maxtensile", s.getMaxTensileValue());
    ini.writeDoubleValue("layer0_maxhydrostatic", s.getMaxHydroStaticValue());
    ini.writeDoubleValue("layer0_hardness", s.getHardnessValue());
    ini.writeDoubleValue("layer0_constraintfactor", s.getConstraintValue());
    for (int i = 1; i <= last; ++i) {
        const TMaterialPageLineData& l = *fLines[static_cast<std::size_t>(i)];
        ini.writeDoubleValue(layerKey(i, "_h"), l.getHeightValue());
        ini.writeDoubleValue(layerKey(i, "_ny"), l.getNyValue());
        ini.writeBooleanValue(layerKey(i, "_s"), l.getUseValue());
        ini.writeStringValue(layerKey(i, "_matname"), l.getName());
        ini.writeBooleanValue(layerKey(i, "_opselected"), l.getSelectionValue());
        ini.writeDoubleValue(layerKey(i, "_maxvmises"), l.getMaxVMisesValue());
        ini.writeDoubleValue(layerKey(i, "_maxtensile"), l.getMaxTensileValue());
        ini.writeDoubleValue(layerKey(i, "_maxhydrostatic"), l.getMaxHydroStaticValue());
        ini.writeDoubleValue(layerKey(i, "_hardness"), l.getHardnessValue());
        ini.writeDoubleValue(layerKey(i, "_constraintfactor"), l.getConstraintValue());
    }
    ini.writeBooleanValue("emodgrad", fUseEmodGradients);
    for (int i = 0; i <= last; ++i)
        ini.writeDoubleValue(layerKey(i, "_E"), fLines[static_cast<std::size_t>(i)]->getEmodValue());
    ini.writeBooleanValue("inxgrad", fUseIntrinsicXGradients);
    for (int i = 0; i <= last; ++i)
        ini.writeDoubleValue(layerKey(i, "_inx"), fLines[static_cast<std::size_t>(i)]->getIntrinsicXValue());
    ini.writeBooleanValue("inygrad", fUseIntrinsicYGradients);
    for (int i = 0; i <= last; ++i)
        ini.writeDoubleValue(layerKey(i, "_iny"), fLines[static_cast<std::size_t>(i)]->getIntrinsicYValue());
    ini.writeBooleanValue("viscCheckBox", false);
    for (int j = 0; j <= last; ++j)
        ini.writeIntegerValue("visc_" + std::to_string(j) + "_count", 0);
}

void TMaterialPageData::saveElasticConstants2Ini(IOrvikIniFile& ini, std::int32_t aLayerAmount) const
{
    const int last = std::clamp(aLayerAmount, 0, fMaxLayers);
    ini.writeDoubleValue("layer_0_ny", fLines[0]->getNyValue());
    ini.writeDoubleValue("layer_0_e_value", fLines[0]->getEmodValue());
    ini.writeDoubleValue("layer_0_e_factor", 9);
    for (int i = 1; i <= last; ++i) {
        const TMaterialPageLineData& l = *fLines[static_cast<std::size_t>(i)];
        ini.writeDoubleValue(shortKey(i, "_ny"), l.getNyValue());
        ini.writeDoubleValue(shortKey(i, "_height_value"), l.getHeightValue());
        ini.writeDoubleValue(shortKey(i, "_height_factor"), -6);
        ini.writeBooleanValue(layerKey(i, "_s"), l.getUseValue());
    }
    // Keys compare without case, so line 0 rewrites "layer_0_e_value" in place.
    for (int i = 0; i <= last; ++i) {
        ini.writeDoubleValue(shortKey(i, "_E_value"), fLines[static_cast<std::size_t>(i)]->getEmodValue());
        ini.writeDoubleValue(shortKey(i, "_E_factor"), 9);
    }
}

void TMaterialPageData::loadFromIni(const IOrvikIniFile& ini, const TMaterialStandard* aStdValues,
                                    std::int32_t aMaxLayers)
{
    const TMaterialStandard& t = tableOr(aStdValues ? aStdValues : fMaxStdValues);
    const int last = std::clamp(aMaxLayers, 0, fMaxLayers);
    // Read into a copy first, so a failure changes nothing.
    auto loaded = copy();
    for (int i = 0; i <= last; ++i) {
        TMaterialPageLineData& l = *loaded->fLines[static_cast<std::size_t>(i)];
        const bool substrate = i == 0;
        l.setName(
            readName(ini, substrate ? "substrat_matname" : layerKey(i, "_matname"), t.getStandardName(i)));
        l.setNyValue(readNumberText(ini, substrate ? "substrat_ny" : layerKey(i, "_ny"),
                                    t.getStandardPoissonRatio(i)));
        l.setEmodValue(
            readNumberText(ini, substrate ? "substrat_E" : layerKey(i, "_E"), t.getStandardEmodul(i)));
        if (!substrate) {
            l.setHeightValue(ini.readDoubleValue(layerKey(i, "_h"), 1));
            l.setUseValue(ini.readBooleanValue(layerKey(i, "_s"), false));
        }
        l.setSelectionValue(ini.readBooleanValue(layerKey(i, "_opselected"), false));
        l.setMaxVMisesValue(ini.readDoubleValue(layerKey(i, "_maxvmises"), t.getStandardYieldStrength(i)));
        l.setMaxTensileValue(ini.readDoubleValue(layerKey(i, "_maxtensile"), t.getStandardTensileStress(i)));
        l.setMaxHydroStaticValue(
            ini.readDoubleValue(layerKey(i, "_maxhydrostatic"), t.getStandardHydroStaticPressure(i)));
        l.setHardnessValue(ini.readDoubleValue(layerKey(i, "_hardness"), t.getStandardHardness(i)));
        l.setConstraintValue(
            ini.readDoubleValue(layerKey(i, "_constraintfactor"), t.getStandardConstraintFactor(i)));
        l.setHardnessWasSelectedValue(ini.readBooleanValue(layerKey(i, "_hardness_selected"), false));
    }
    loaded->fUseEmodGradients = ini.readBooleanValue("emodgrad", false);
    loaded->fUseIntrinsicXGradients = ini.readBooleanValue("inxgrad", false);
    loaded->fUseIntrinsicYGradients = ini.readBooleanValue("inygrad", false);
    for (int i = 0; i <= last; ++i) {
        TMaterialPageLineData& l = *loaded->fLines[static_cast<std::size_t>(i)];
        l.setIntrinsicXValue(ini.readDoubleValue(layerKey(i, "_inx"), 0));
        l.setIntrinsicYValue(ini.readDoubleValue(layerKey(i, "_iny"), 0));
    }
    fUseEmodGradients = loaded->fUseEmodGradients;
    fUseIntrinsicXGradients = loaded->fUseIntrinsicXGradients;
    fUseIntrinsicYGradients = loaded->fUseIntrinsicYGradients;
    for (std::size_t i = 0; i < fLines.size(); ++i)
        fLines[i]->assignValues(*loaded->fLines[i]);
}

} // namespace lamivex
