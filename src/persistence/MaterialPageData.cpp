#include "persistence/MaterialPageData.h"

#include "core/base/NumberText.h"
#include "persistence/ini/IniKeyTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace lamivex {

namespace {

// Returns a reference to the caller's table without copying it, so that table has to outlive the
// objects that keep the pointer. The built-in one is created on first use and shared.
const TMaterialStandard& tableOr(const TMaterialStandard* aTable)
{
    static const TMaterialStandard builtIn;
    return aTable ? *aTable : builtIn;
}

// The numbered keys of a material line.
enum LineKey : std::size_t {
    kHeight,
    kNy,
    kUse,
    kName,
    kSelected,
    kMaxVMises,
    kMaxTensile,
    kMaxHydrostatic,
    kHardness,
    kConstraintFactor,
    kHardnessSelected,
    kEmod,
    kInX,
    kInY,
    kShortNy,
    kShortHeightValue,
    kShortHeightFactor,
    kShortEmodValue,
    kShortEmodFactor,
    kViscCount,
    kLineKeyCount
};
struct KeyForm {
    const char* prefix;
    const char* suffix;
};
constexpr KeyForm kKeyForms[kLineKeyCount] = {{"layer", "_h"},
                                              {"layer", "_ny"},
                                              {"layer", "_s"},
                                              {"layer", "_matname"},
                                              {"layer", "_opselected"},
                                              {"layer", "_maxvmises"},
                                              {"layer", "_maxtensile"},
                                              {"layer", "_maxhydrostatic"},
                                              {"layer", "_hardness"},
                                              {"layer", "_constraintfactor"},
                                              {"layer", "_hardness_selected"},
                                              {"layer", "_E"},
                                              {"layer", "_inx"},
                                              {"layer", "_iny"},
                                              {"layer_", "_ny"},
                                              {"layer_", "_height_value"},
                                              {"layer_", "_height_factor"},
                                              {"layer_", "_E_value"},
                                              {"layer_", "_E_factor"},
                                              {"visc_", "_count"}};

std::string builtKey(std::size_t aLine, LineKey aKey)
{
    return kKeyForms[aKey].prefix + std::to_string(aLine) + kKeyForms[aKey].suffix;
}

// "<prefix><line><suffix>": every load and save asks for each key of each
// line, so the keys of the usual lines are built once, the others once per
// line and thread.
const std::string& lineKey(int aLine, LineKey aKey)
{
    constexpr std::size_t kTabledLines = 64;
    // Built once and only read afterwards, so threads can share it without locking.
    static const auto tabled = [] {
        std::vector<std::array<std::string, kLineKeyCount>> keys(kTabledLines);
        for (std::size_t line = 0; line < kTabledLines; ++line)
            for (std::size_t key = 0; key < kLineKeyCount; ++key)
                keys[line][key] = builtKey(line, static_cast<LineKey>(key));
        return keys;
    }();
    // The index must not be negative, since the cast would turn it into a huge line number.
    const auto line = static_cast<std::size_t>(aLine);
    if (line < kTabledLines)
        return tabled[line][aKey];
    // A deque keeps references to its elements valid while push_back adds more, so a key returned
    // earlier stays usable as the cache grows; a vector could move the strings.
    thread_local std::array<std::deque<std::string>, kLineKeyCount> others;
    auto& column = others[aKey];
    while (column.size() <= line - kTabledLines)
        column.push_back(builtKey(kTabledLines + column.size(), aKey));
    return column[line - kTabledLines];
}

bool isBlank(const std::string& s)
{
    // An empty string is blank too, because all_of is true for an empty range.
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// A material name; blank reads as "user defined".
std::string readName(const IOrvikIniFile& ini, const std::string& key, const std::string& aDefault)
{
    // The check also covers the default, so a blank name in the standard table becomes "user
    // defined" as well.
    const std::string name = ini.readStringValue(key, aDefault);
    return isBlank(name) ? std::string("user defined") : name;
}

// A missing key reads its default's text back. The defaults are the few of
// the standard table, so each is formatted and read once per thread.
double defaultReadBack(double aDefault)
{
    struct Known {
        std::uint64_t bits;
        double value;
    };
    thread_local std::vector<Known> known;
    // Comparing bit patterns keeps 0.0 and -0.0 apart and lets a NaN find its own entry, neither
    // of which == would do.
    const auto bits = std::bit_cast<std::uint64_t>(aDefault);
    for (const Known& k : known)
        if (k.bits == bits)
            return k.value;
    const double value = strToFloatAnySeparator(formatFloatGeneral(aDefault));
    // The cap stops the list from growing without limit when many different defaults occur; beyond
    // 32 the value is converted on each call, with the same result.
    if (known.size() < 32)
        known.push_back({bits, value});
    return value;
}

// A modulus or Poisson ratio stored as text; text that is no number raises.
double readNumberText(const IOrvikIniFile& ini, const std::string& key, double aDefault)
{
    // A missing key takes the cached path. If the default itself cannot be read back, control
    // falls through to the general path, which fails again but reports the key.
    if (!ini.valueExists(key)) {
        try {
            return defaultReadBack(aDefault);
        } catch (const ConvertError&) {
            // reported below, naming the key
        }
    }
    const std::string text = ini.readStringValue(key, formatFloatGeneral(aDefault));
    // A key that is present but empty raises an error and does not fall back to the default.
    if (isBlank(text))
        throw ConvertError("'" + text + "' is no number (key " + key + ")");
    try {
        return strToFloatAnySeparator(text);
    } catch (const ConvertError&) {
        // Replaces the converter's error with one that shows the text and the key, so the faulty
        // entry can be found in the file.
        throw ConvertError("'" + text + "' is no number (key " + key + ")");
    }
}

// A modulus or Poisson ratio: written as a number, read as number text.
template <typename Io> void numberText(Io& io, const std::string& key, double& value, double aDefault)
{
    // The default matters only when loading; saving writes the number whatever the table says.
    if constexpr (Io::kSaving)
        io.real(key, value);
    else
        value = readNumberText(io.file(), key, aDefault);
}

template <typename Io>
void materialName(Io& io, const std::string& key, std::string& name, const std::string& aDefault)
{
    // A blank name is written unchanged but comes back as "user defined".
    if constexpr (Io::kSaving)
        io.text(key, name);
    else
        name = readName(io.file(), key, aDefault);
}

} // namespace

TMaterialPageLineData::TMaterialPageLineData(std::int32_t aIndex, const TMaterialStandard* aStandard)
    : TQVProjectData("material line"), fStdValues(aStandard), fLineIndex(aIndex)
{
    resetData();
}

// Takes the values as they are and skips resetData, so copying needs no table lookups that would
// be overwritten at once.
TMaterialPageLineData::TMaterialPageLineData(std::int32_t aIndex, const TMaterialStandard* aStandard,
                                             const Values& aValues)
    : TQVProjectData("material line"), fStdValues(aStandard), fLineIndex(aIndex), fV(aValues)
{
}

void TMaterialPageLineData::resetData()
{
    const TMaterialStandard& t = tableOr(fStdValues);
    // Saved first because assigning Values{} would clear it; this switch is the one value that
    // survives a reset.
    const bool hardnessSelected = fV.hardnessSelected;
    fV = Values{};
    // The table is asked by line index, so each line gets its own standards. Fields not assigned
    // here keep the defaults of Values.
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

// The line index and the table pointer stay with the target; a line filled from another one still
// resets to its own standards.
void TMaterialPageLineData::assignValues(const TMaterialPageLineData& source)
{
    fV = source.fV;
}

bool TMaterialPageLineData::isEqual(const TMaterialPageLineData& other) const
{
    return fV == other.fV;
}

// A negative maximum becomes 0, which leaves the substrate alone. A maximum of 10 gives 11 lines,
// indices 0 to 10.
TMaterialPageData::TMaterialPageData(std::int32_t aMaxLayers, const TMaterialStandard* aLineStandardValues)
    : TQVProjectData("material"), fMaxLayers(std::max(aMaxLayers, 0)), fMaxStdValues(aLineStandardValues)
{
    // Each line starts with its standard values; the flags start cleared.
    fLines.reserve(static_cast<std::size_t>(fMaxLayers) + 1);
    for (std::int32_t i = 0; i <= fMaxLayers; ++i)
        fLines.push_back(std::make_unique<TMaterialPageLineData>(i, fMaxStdValues));
}

void TMaterialPageData::resetData()
{
    fUseEmodGradients = fUseIntrinsicXGradients = fUseIntrinsicYGradients = false;
    for (auto& line : fLines)
        line->resetData();
}

// The lines take the values at once: no line is reset first.
TMaterialPageData::TMaterialPageData(const TMaterialPageData& aSource, TCopyOf)
    : TQVProjectData("material"), fMaxLayers(aSource.fMaxLayers), fMaxStdValues(aSource.fMaxStdValues),
      fUseEmodGradients(aSource.fUseEmodGradients), fUseIntrinsicXGradients(aSource.fUseIntrinsicXGradients),
      fUseIntrinsicYGradients(aSource.fUseIntrinsicYGradients)
{
    fLines.reserve(aSource.fLines.size());
    for (std::size_t i = 0; i < aSource.fLines.size(); ++i)
        fLines.push_back(std::unique_ptr<TMaterialPageLineData>(
            new TMaterialPageLineData(static_cast<std::int32_t>(i), fMaxStdValues, aSource.fLines[i]->fV)));
}

// The lines are duplicated and can be changed independently, while both objects go on pointing to
// the same standard table.
std::unique_ptr<TMaterialPageData> TMaterialPageData::copy() const
{
    return std::unique_ptr<TMaterialPageData>(new TMaterialPageData(*this, TCopyOf{}));
}

bool TMaterialPageData::isEqual(const TMaterialPageData& other) const
{
    // Comparing the maximum first guarantees equally many lines, so the loop can use one index for
    // both objects.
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
    // The upper limit is inclusive because index 0 is the substrate.
    if (lineIdx < 0 || lineIdx > fMaxLayers)
        throw std::out_of_range("material line " + std::to_string(lineIdx) + " out of range");
    return *fLines[static_cast<std::size_t>(lineIdx)];
}

const TMaterialPageLineData& TMaterialPageData::getLine(std::int32_t lineIdx) const
{
    // Shares the range check with the mutable overload, which changes nothing itself; the result
    // is const again for the caller.
    return const_cast<TMaterialPageData*>(this)->getLine(lineIdx);
}

// Transfers the first block of keys for one line. The substrate has its own names for ratio,
// modulus and material and no height or use key; the keys after the branch are numbered for all
// lines, including 0.
template <typename Io>
void TMaterialPageData::lineKeys(Io& io, TMaterialPageLineData& line, int i, const TMaterialStandard& t)
{
    auto& v = line.fV;
    if (i == 0) {
        numberText(io, "substrat_ny", v.ny, t.getStandardPoissonRatio(0));
        numberText(io, "substrat_E", v.emod, t.getStandardEmodul(0));
        materialName(io, "substrat_matname", v.name, t.getStandardName(0));
    } else {
        // A layer without a stored height gets 1 on loading, not a value from the table.
        io.real(lineKey(i, kHeight), v.h, 1);
        numberText(io, lineKey(i, kNy), v.ny, t.getStandardPoissonRatio(i));
        io.boolean(lineKey(i, kUse), v.use);
        materialName(io, lineKey(i, kName), v.name, t.getStandardName(i));
    }
    io.boolean(lineKey(i, kSelected), v.selected);
    io.real(lineKey(i, kMaxVMises), v.vMises, t.getStandardYieldStrength(i));
    io.real(lineKey(i, kMaxTensile), v.tensile, t.getStandardTensileStress(i));
    io.real(lineKey(i, kMaxHydrostatic), v.hydro, t.getStandardHydroStaticPressure(i));
    io.real(lineKey(i, kHardness), v.hardness, t.getStandardHardness(i));
    io.real(lineKey(i, kConstraintFactor), v.constraint, t.getStandardConstraintFactor(i));
    if constexpr (!Io::kSaving)
        io.boolean(lineKey(i, kHardnessSelected), v.hardnessSelected);
}

template <typename Io, typename Self>
void TMaterialPageData::transferKeys(Io& io, Self& self, int last, const TMaterialStandard& t)
{
    auto line = [&self](int i) -> TMaterialPageLineData& {
        return *self.fLines[static_cast<std::size_t>(i)];
    };
    // Lines above last are not touched in either direction. Each of the loops below handles one
    // further quantity for all lines, after the switch that belongs to it.
    for (int i = 0; i <= last; ++i)
        lineKeys(io, line(i), i, t);
    io.boolean("emodgrad", self.fUseEmodGradients);
    // The substrate's modulus is read from "substrat_E" alone.
    for (int i = Io::kSaving ? 0 : 1; i <= last; ++i)
        numberText(io, lineKey(i, kEmod), line(i).fV.emod, t.getStandardEmodul(i));
    io.boolean("inxgrad", self.fUseIntrinsicXGradients);
    for (int i = 0; i <= last; ++i)
        io.real(lineKey(i, kInX), line(i).fV.intrinsicX);
    io.boolean("inygrad", self.fUseIntrinsicYGradients);
    for (int i = 0; i <= last; ++i)
        io.real(lineKey(i, kInY), line(i).fV.intrinsicY);
    if constexpr (Io::kSaving) {
        io.boolean("viscCheckBox", false);
        // Writes a zero count for each line, from "visc_0_count" up to the last one; loading does
        // not read these.
        for (int j = 0; j <= last; ++j)
            io.integer(lineKey(j, kViscCount), 0);
    }
}

void TMaterialPageData::save2Ini(IOrvikIniFile& ini, std::int32_t aLayerAmount) const
{
    TIniKeySaver saver(ini);
    transferKeys(saver, *this, std::clamp(aLayerAmount, 0, fMaxLayers), tableOr(fMaxStdValues));
}

// Writes a shorter set of keys directly to the ini object instead of going through transferKeys.
// The values are not converted, and the factors beside them are fixed numbers.
void TMaterialPageData::saveElasticConstants2Ini(IOrvikIniFile& ini, std::int32_t aLayerAmount) const
{
    const int last = std::clamp(aLayerAmount, 0, fMaxLayers);
    ini.writeDoubleValue("layer_0_ny", fLines[0]->getNyValue());
    ini.writeDoubleValue("layer_0_e_value", fLines[0]->getEmodValue());
    ini.writeDoubleValue("layer_0_e_factor", 9);
    for (int i = 1; i <= last; ++i) {
        const TMaterialPageLineData& l = *fLines[static_cast<std::size_t>(i)];
        ini.writeDoubleValue(lineKey(i, kShortNy), l.getNyValue());
        ini.writeDoubleValue(lineKey(i, kShortHeightValue), l.getHeightValue());
        ini.writeDoubleValue(lineKey(i, kShortHeightFactor), -6);
        ini.writeBooleanValue(lineKey(i, kUse), l.getUseValue());
    }
    // Keys compare without case, so line 0 rewrites "layer_0_e_value" in place.
    for (int i = 0; i <= last; ++i) {
        ini.writeDoubleValue(lineKey(i, kShortEmodValue),
                             fLines[static_cast<std::size_t>(i)]->getEmodValue());
        ini.writeDoubleValue(lineKey(i, kShortEmodFactor), 9);
    }
}

void TMaterialPageData::loadFromIni(const IOrvikIniFile& ini, const TMaterialStandard* aStdValues,
                                    std::int32_t aMaxLayers)
{
    // The table passed in wins, then the object's own, then the built-in one. It supplies defaults
    // for this load only; later resets still use fMaxStdValues.
    const TMaterialStandard& t = tableOr(aStdValues ? aStdValues : fMaxStdValues);
    // Read into a copy first, so a failure changes nothing.
    auto loaded = copy();
    TIniKeyLoader loader(ini);
    // May throw ConvertError for a modulus or ratio that is no number. By then only the copy has
    // been changed, so this object still holds its old values.
    transferKeys(loader, *loaded, std::clamp(aMaxLayers, 0, fMaxLayers), t);
    fUseEmodGradients = loaded->fUseEmodGradients;
    fUseIntrinsicXGradients = loaded->fUseIntrinsicXGradients;
    fUseIntrinsicYGradients = loaded->fUseIntrinsicYGradients;
    // The copy has the same number of lines, so the indices match. Lines above aMaxLayers were not
    // read and simply receive their own earlier values back.
    for (std::size_t i = 0; i < fLines.size(); ++i)
        fLines[i]->assignValues(*loaded->fLines[i]);
}

} // namespace lamivex
