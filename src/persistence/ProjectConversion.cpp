#include "persistence/ProjectConversion.h"

#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/base/TextHelpers.h"
#include "core/terms/TermParser.h"
#include "data/curves/CurveLoadErrorHandler.h"
#include "persistence/LoadPageOptionsData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

namespace lamivex {

namespace {

// Exponents beyond this give 0 or infinity anyway; clamping keeps the
// integer arithmetic on them safe.
constexpr int kMaxExponent = 1000;
// Profile curves are sections (or files) of their own; more than this many
// cannot be meant.
constexpr int kMaxProfileCurves = 10000;
// Entries that a count asks for beyond the lines present take defaults; this
// many at most in one conversion, so that a count alone cannot make the work.
constexpr long long kMaxDefaultEntries = 100000;
// A profile curve without section or file converts from defaults, a
// conversion's worth of work; it counts as this many entries.
constexpr long long kDefaultCurveEntries = 1000;

constexpr const char* kSplashText = "converting extern format ...";

// v * 10^n with exact powers of ten: a negative n divides by the exact power,
// so the result is the correctly rounded quotient.
double powerScaled(double v, int n)
{
    while (n > 300) {
        v *= powerOfTen(300);
        n -= 300;
    }
    while (n < -300) {
        v /= powerOfTen(300);
        n += 300;
    }
    return n >= 0 ? v * powerOfTen(n) : v / powerOfTen(-n);
}

// A name that stays in the folder it is looked up in.
bool isBareFileName(const std::string& name)
{
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != ".." &&
           name.find(':') == std::string::npos;
}

bool entryExists(const std::string& name)
{
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(name, ec);
    return ec ? false : std::filesystem::exists(status);
}

int clampExponent(long long e)
{
    return static_cast<int>(std::clamp<long long>(e, -kMaxExponent, kMaxExponent));
}

int clampToInt(long long v)
{
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int roundToInt(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v); // to nearest, ties to even
    if (r >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (r <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

struct TAreaTerm {
    const char* key;
    const char* exponent;
};
constexpr std::array<TAreaTerm, 15> kAreaTerms = {{{"area_func_exponent_5", "5"},
                                                   {"area_func_exponent_4", "4"},
                                                   {"area_func_exponent_3", "3"},
                                                   {"area_func_exponent_2", "2"},
                                                   {"area_func_exponent_3/2", "(3/2)"},
                                                   {"area_func_exponent_1", "1"},
                                                   {"area_func_exponent_2/3", "(2/3)"},
                                                   {"area_func_exponent_0", "0"},
                                                   {"area_func_exponent_1/2", "(1/2)"},
                                                   {"area_func_exponent_1/4", "(1/4)"},
                                                   {"area_func_exponent_1/8", "(1/8)"},
                                                   {"area_func_exponent_1/16", "(1/16)"},
                                                   {"area_func_exponent_1/32", "(1/32)"},
                                                   {"area_func_exponent_1/64", "(1/64)"},
                                                   {"area_func_exponent_1/128", "(1/128)"}}};

constexpr std::array<const char*, 3> kProfilePrefixes = {"profile_curve_", "fit_layer_height_curve_",
                                                         "strelvo_lateral_curve_"};

class TForeignProjectConverter {
public:
    TForeignProjectConverter(bool& success, const std::string& aFileName, int aLayerAmount,
                             IMissingValueSetter& aSetter, bool aFitLayerHeightModuleUsed,
                             ICurveLoadErrorHandler& aErrorHandler)
        : fSuccess(success), fFileName(aFileName), fLayerAmount(aLayerAmount), fSetter(aSetter),
          fFitLayerHeightModuleUsed(aFitLayerHeightModuleUsed), fErrorHandler(aErrorHandler)
    {
    }

    IOrvikIniFilePtr run()
    {
        const std::string ext = extractFileExt(fFileName);
        bool converted = false;
        if (sameTextIgnoringCase(ext, ".qvop")) {
            begin();
            convertQvopFile();
            writePendingCurveFile();
            converted = true;
        } else if (sameTextIgnoringCase(ext, ".qvtembrik")) {
            begin();
            convertTembrikFile();
            converted = true;
        } else if (sameTextIgnoringCase(ext, ".qvprof")) {
            begin();
            convertProfileFile();
            converted = true;
        }
        if (ext == ".qvopl") {
            begin();
            convertProfileFile();
            converted = true;
        }
        return converted ? fOut : nullptr;
    }

private:
    // Each reader starts on the converted project and a fresh read of the old file.
    void begin()
    {
        setSplashText(kSplashText);
        if (!fOut)
            fOut = createMemoryIniFile();
        openOld(fFileName);
    }

    void openOld(const std::string& name)
    {
        fOldName = name;
        fOld = createIniFile(name);
    }

    IOrvikIniFile& out() { return *fOut; }
    IOrvikIniFile& old() { return *fOld; }

    void sections(const std::string& oldSection, const std::string& newSection)
    {
        old().setActiveSection(oldSection);
        out().setActiveSection(newSection);
    }

    // --- reading ---------------------------------------------------------

    double toNumber(const std::string& text, const std::string& key)
    {
        try {
            return strToFloatAnySeparator(text);
        } catch (const ConvertError&) {
            throw ConvertError("\"" + text + "\" under \"" + key + "\" is no number");
        }
    }

    // A number that may be missing: the placeholder comes back for an absent
    // key, which takes the default text and is reported.
    double placeholderNumber(const std::string& key, const std::string& placeholder,
                             const std::string& defaultText, const std::function<void()>& onMissing)
    {
        std::string text = toLocalDecimalSeparator(old().readStringValue(key, placeholder));
        if (text == placeholder) {
            text = defaultText;
            if (onMissing)
                onMissing();
        }
        return toNumber(text, key);
    }

    double plainNumber(const std::string& key, const std::string& defaultText)
    {
        return toNumber(toLocalDecimalSeparator(old().readStringValue(key, defaultText)), key);
    }

    int factor(const std::string& key, int aDefault)
    {
        return clampExponent(old().readIntegerValue(key, aDefault));
    }

    // A count of entries of the active old section. Entries it asks for
    // beyond the section's lines take their defaults, within one budget for
    // the whole conversion.
    int sectionCount(const std::string& key, int aDefault)
    {
        return boundedCount(key, old().readIntegerValue(key, aDefault));
    }

    int boundedCount(const std::string& key, int count)
    {
        const long long present = static_cast<long long>(old().getSectionKeys().size());
        chargeDefaults(std::max<long long>(0, count - present), key);
        return count;
    }

    void chargeDefaults(long long entries, const std::string& key)
    {
        if (entries > fDefaultEntriesLeft)
            throw ProjectConversionError("the count \"" + key + "\" of " + extractFileName(fOldName) +
                                         " asks for far more entries than the file holds");
        fDefaultEntriesLeft -= entries;
    }

    bool sectionExistsInOld(const std::string& section)
    {
        old().setActiveSection(section);
        return old().sectionExists();
    }

    struct TUnitValue {
        double value;
        int exponent;
        int unitIndex;
    };
    TUnitValue normalised(double v, int e, int maxExp, int minExp, int step)
    {
        TUnitValue r{v, e, 0};
        exponentToUnitIndex(maxExp, minExp, step, r.exponent, r.unitIndex, r.value);
        return r;
    }

    // --- ".qvop" -----------------------------------------------------------

    void convertQvopFile()
    {
        convertQvopCurve();
        fSetter.setMissingCurveData(false);
        convertMaterialSection();
        out().setActiveSection("indenter");
        out().writeIntegerValue("loadcombobox_unique", 102);
        out().writeIntegerValue("fitldc_unique", 205);
        convertIndenterSection("indenter");
        convertContactValues("indenter", "indenter", false, 0);
        convertCalculationSection();
        convertEmodCalcSection();

        old().setActiveSection("material");
        const int layerFit = old().readIntegerValue("layer_fit", -1);
        if (layerFit != -1) {
            out().setActiveSection("material");
            out().writeBooleanValue("layer" + std::to_string(layerFit) + "_opselected", true);
        }
        sections("indenter", "indenter");
        const int opFitMode = old().readIntegerValue("op_fit_mode", -1);
        if (opFitMode == 0)
            out().writeIntegerValue("loadcombobox_unique", 102);
        else if (opFitMode == 1)
            out().writeIntegerValue("loadcombobox_unique", 109);
        const int creepFitMode = old().readIntegerValue("creep_fit_mode", -1);
        if (creepFitMode != -1)
            out().writeIntegerValue("creep_mode", creepFitMode);
        const int creepOpFunction = old().readIntegerValue("creep_op_function", -1);
        if (creepOpFunction != -1)
            out().writeIntegerValue("creep_hold_time_mode", creepOpFunction);
    }

    void convertQvopCurve()
    {
        old().setActiveSection("curve");
        const std::string curveName = removeFileExt(fFileName) + ".qvf";
        // Older files number lateral values "load_l_<k>" and parts
        // "part_count"/"start_position_<p>"; the curve writer of this program
        // writes "lateral_load_<k>", "parts" and "pos_<p>". Both read.
        const int oldDepthFactor = old().readIntegerValue("depthfactor", -6);
        const int depthFactor = clampToInt(static_cast<long long>(oldDepthFactor) + 6);
        const bool withLateral = old().valueExists("load_l_0") || old().valueExists("lateral_load_0");

        TextList lines;
        lines.push_back("[setting]");
        lines.push_back("count=" + std::to_string(old().readIntegerValue("point_count", 0)));
        lines.push_back("loadfactor=" + old().readStringValue("loadfactor", "0"));
        lines.push_back("depthfactor=" + std::to_string(depthFactor));
        lines.push_back("timefactor=" + old().readStringValue("timefactor", "0"));
        lines.push_back(std::string("withLateral=") + (withLateral ? "-1" : "0"));
        if (withLateral) {
            const std::string loadFactor = old().readStringValue("loadfactor", "0");
            const std::string timeFactor = old().readStringValue("timefactor", "0");
            const long long lateralDepthFactor =
                old().readIntegerValue("lateral_depthfactor", oldDepthFactor);
            lines.push_back("lateral_loadfactor=" + old().readStringValue("lateral_loadfactor", loadFactor));
            lines.push_back("lateral_depthfactor=" + std::to_string(clampToInt(lateralDepthFactor + 6)));
            lines.push_back("lateral_timefactor=" + old().readStringValue("lateral_timefactor", timeFactor));
        }
        const bool oldParts = old().valueExists("part_count") || !old().valueExists("parts");
        const std::string partKey = oldParts ? "part_count" : "parts";
        const std::string positionKey = oldParts ? "start_position_" : "pos_";
        const int partCount = sectionCount(partKey, 1);
        if (partCount > 1) {
            lines.push_back("parts=" + std::to_string(partCount));
            lines.push_back("use_part=" + old().readStringValue("use_part", "0"));
            lines.push_back("[positions]");
            for (int p = 1; p <= partCount; ++p)
                lines.push_back("pos_" + std::to_string(p) + "=" +
                                old().readStringValue(positionKey + std::to_string(p), "0"));
        }
        lines.push_back("[data]");
        for (const std::string& line : old().getSectionValues()) {
            if (startsWith(line, "load_l_") || startsWith(line, "depth_l_") || startsWith(line, "time_l_"))
                lines.push_back("lateral_" + replaceAll(line, "_l_", "_"));
            else if (startsWith(line, "load_") || startsWith(line, "time_") || startsWith(line, "depth_") ||
                     startsWith(line, "lateral_load_") || startsWith(line, "lateral_depth_") ||
                     startsWith(line, "lateral_time_"))
                lines.push_back(line);
        }

        // The key keeps its place; the file is written only once the whole
        // conversion has succeeded (writePendingCurveFile).
        out().setActiveSection("indenter");
        out().writeStringValue("curveFile", curveName);
        fPendingCurveName = curveName;
        fPendingCurveLines = std::move(lines);
    }

    void writePendingCurveFile()
    {
        if (fPendingCurveName.empty())
            return;
        const std::string curveName = std::move(fPendingCurveName);
        const TextList lines = std::move(fPendingCurveLines);
        fPendingCurveName.clear();
        fPendingCurveLines.clear();
        if (writeNewCurveFile(curveName, lines))
            return;
        // An existing curve file is never replaced: the curve stays in the project.
        TextList data = out().getData();
        data.insert(data.end(), lines.begin(), lines.end());
        out().setData(data);
        out().setActiveSection("indenter");
        out().writeStringValue("curveFile", kCurveInThisFile);
    }

    static bool writeNewCurveFile(const std::string& curveName, const TextList& lines)
    {
        if (entryExists(curveName))
            return false;
        try {
            auto curveFile = createMemoryIniFile();
            curveFile->renameFile(curveName);
            curveFile->setData(lines);
            curveFile->write2Disk();
            curveFile->freeFile();
            return true;
        } catch (const IniFileError&) {
            return false;
        }
    }

    void convertCalculationSection()
    {
        sections("calculation", "calculation");
        struct TForce {
            const char* oldKey;
            const char* defaultText;
            const char* newKey;
            const char* unitKey;
        };
        static constexpr std::array<TForce, 5> forces = {{{"normal_force", "1", "fn", "f_unit"},
                                                          {"lateral_force_x", "0", "tx", "latx_unit"},
                                                          {"lateral_force_y", "0", "ty", "laty_unit"},
                                                          {"rotating_force", "0", "fr", "rotunit"},
                                                          {"tilting_moment", "0", "mt", "mtunit"}}};
        for (const TForce& f : forces) {
            const std::string key = f.oldKey;
            const double v = plainNumber(key + "_value", f.defaultText);
            const TUnitValue n = normalised(v, factor(key + "_factor", 0), 3, -9, 3);
            out().writeDoubleValue(f.newKey, n.value);
            out().writeIntegerValue(f.unitKey, n.unitIndex);
        }
        out().writeDoubleValue("beta", plainNumber("tilting_angle", "0"));
        out().writeIntegerValue("xn", old().readIntegerValue("x_points", 20));
        out().writeIntegerValue("yn", old().readIntegerValue("y_points", 1));
        out().writeIntegerValue("zn", old().readIntegerValue("z_points", 20));
        const TUnitValue scale = normalised(1.0, factor("length_factor", -6), 0, -9, 3);
        out().writeIntegerValue("lengthunit", scale.unitIndex);
        struct TCoordinate {
            const char* oldKey;
            const char* defaultText;
            const char* newKey;
        };
        static constexpr std::array<TCoordinate, 6> coordinates = {{{"x_start", "-5", "x1"},
                                                                    {"x_end", "5", "x2"},
                                                                    {"y_start", "0", "y1"},
                                                                    {"y_end", "0", "y2"},
                                                                    {"z_start", "0", "z1"},
                                                                    {"z_end", "5", "z2"}}};
        for (const TCoordinate& c : coordinates)
            out().writeDoubleValue(c.newKey, plainNumber(c.oldKey, c.defaultText) * scale.value);
        out().writeBooleanValue("use_standard", old().readBooleanValue("useDefaults", true));
        out().writeBooleanValue("without_newtonexp", true);
    }

    void convertEmodCalcSection()
    {
        sections("emodulfit", "emodcalc");
        out().writeIntegerValue("maxsteps", old().readIntegerValue("maxsteps", 15));
    }

    // --- shared sections ---------------------------------------------------

    void convertMaterialSection()
    {
        sections("material", "material");
        IMissingValueSetter& s = fSetter;
        out().writeDoubleValue("substrat_ny",
                               placeholderNumber("layer_0_ny", "ny", "0.3", [&] { s.setMissingNyValue(0); }));
        out().writeDoubleValue(
            "substrat_e", factorValue("layer_0_e", "emod", "200", 9, -9, [&] { s.setMissingEmodValue(0); }));
        out().writeDoubleValue("layer0_inx", factorValue("layer_0_inx", "inx", "0", 9, -9,
                                                         [&] { s.setMissingIntrinsicXValue(0); }));
        out().writeDoubleValue("layer0_iny", factorValue("layer_0_iny", "iny", "0", 9, -9,
                                                         [&] { s.setMissingIntrinsicYValue(0); }));

        int count = old().readIntegerValue("layer_count", fLayerAmount < 0 ? fLayerAmount : 0);
        count = std::min(count, fLayerAmount);
        if (count == 0 && (old().valueExists("layer_1_ny") || old().valueExists("layer_1_height_value")))
            count = 1;
        for (int n = 1; n <= count; ++n) {
            const std::string oldLayer = "layer_" + std::to_string(n);
            const std::string newLayer = "layer" + std::to_string(n);
            out().writeBooleanValue(newLayer + "_s", true);
            out().writeDoubleValue(newLayer + "_ny", placeholderNumber(oldLayer + "_ny", "ny", "0.3",
                                                                       [&] { s.setMissingNyValue(n); }));
            out().writeDoubleValue(newLayer + "_e", factorValue(oldLayer + "_e", "emod", "200", 9, -9,
                                                                [&] { s.setMissingEmodValue(n); }));
            out().writeDoubleValue(newLayer + "_inx", factorValue(oldLayer + "_inx", "inx", "0", 9, -9,
                                                                  [&] { s.setMissingIntrinsicXValue(n); }));
            out().writeDoubleValue(newLayer + "_iny", factorValue(oldLayer + "_iny", "iny", "0", 9, -9,
                                                                  [&] { s.setMissingIntrinsicYValue(n); }));
            out().writeDoubleValue(newLayer + "_h", factorValue(oldLayer + "_height", "h", "1", -6, 6,
                                                                [&] { s.setMissingHeightValue(n); }));
        }
    }

    // prefix + "_value" scaled by 10^(prefix + "_factor" + shift).
    double factorValue(const std::string& prefix, const std::string& placeholder,
                       const std::string& defaultText, int defaultFactor, int shift,
                       const std::function<void()>& onMissing)
    {
        const double v = placeholderNumber(prefix + "_value", placeholder, defaultText, onMissing);
        return powerScaled(v, factor(prefix + "_factor", defaultFactor) + shift);
    }

    void convertIndenterSection(const std::string& oldSection)
    {
        sections(oldSection, "indenter");
        IMissingValueSetter& s = fSetter;
        out().writeDoubleValue("indenter_ny", placeholderNumber("indenter_ny", "ny", formatFloatGeneral(0.07),
                                                                [&] { s.setMissingIndenterNy(); }));
        const double e = placeholderNumber("indenter_e_value", "inde", formatFloatGeneral(1141),
                                           [&] { s.setMissingIndenterEmod(); });
        const TUnitValue ne = normalised(e, factor("indenter_e_factor", 9), 12, 0, 3);
        out().writeDoubleValue("indenter_e", ne.value);
        out().writeIntegerValue("indenter_e_unit", ne.unitIndex);
        const double load = placeholderNumber("contact_load_value", "contact_load", "0.05",
                                              [&] { s.setMissingContactLoad(true); });
        out().writeDoubleValue("f", powerScaled(load, factor("contact_load_factor", 0)));
        out().writeIntegerValue("newtonexp", 0);
    }

    // One of the trapped number conversions: false after reporting a failure.
    bool trapped(const char* what, bool withIn, const std::function<void()>& step)
    {
        try {
            step();
            return true;
        } catch (const ConvertError& e) {
            fErrorHandler.addError(std::string(what) + (withIn ? " in " : "") + extractFileName(fOldName) +
                                   ": " + e.what());
            fSuccess = false;
            return false;
        }
    }

    void convertContactValues(const std::string& oldSection, const std::string& newSection, bool profile,
                              int c)
    {
        sections(oldSection, newSection);
        fSuccess = true;
        IMissingValueSetter& s = fSetter;
        out().writeDoubleValue("effective_ny", placeholderNumber("effective_ny", "effny", "0.208",
                                                                 [&] { s.setMissingEffectiveNy(true); }));
        if (!trapped("couldn't load modulus value", true, [&] {
                const double v = placeholderNumber("effective_e_value", "effe", "82",
                                                   [&] { s.setMissingEffectiveEmod(true); });
                const TUnitValue n = normalised(v, factor("effective_e_factor", 9), 12, 0, 3);
                out().writeDoubleValue("effective_e", n.value);
                out().writeIntegerValue("effective_unit", n.unitIndex);
            }))
            return;
        if (!trapped("couldn't load reduced modulus value", false, [&] {
                const double v = placeholderNumber("reduced_e_value", "reducede", "100", [&] {
                    if (profile)
                        s.setMissingProfileEmodValue(c);
                    else
                        s.setMissingReducedEmod(true);
                });
                const TUnitValue n = normalised(v, factor("reduced_e_factor", 9), 12, 0, 3);
                if (profile) {
                    out().writeDoubleValue("reduced_e", powerScaled(n.value, n.exponent - 9));
                } else {
                    out().writeDoubleValue("reduced_e", n.value);
                    out().writeIntegerValue("reduced_unit", n.unitIndex);
                }
            }))
            return;
        const int redEffIndex = old().readIntegerValue("effective_reduced_index", 0);
        if (redEffIndex == 1)
            s.setMissingReducedEmod(false);
        else
            s.setMissingEffectiveEmod(false);
        out().writeIntegerValue("red_eff_index", redEffIndex);
        out().writeIntegerValue("fitpoints", old().readIntegerValue("fit_points", 10));
        out().writeIntegerValue("fitprocents_up", old().readIntegerValue("fit_percents_high", 98));
        out().writeIntegerValue("fitprocents_down", old().readIntegerValue("fit_percents_low", 40));
        if (!trapped("couldn't load contact radius value", false, [&] {
                const double v = placeholderNumber("contact_radius_value", "a", "1",
                                                   [&] { s.setMissingContactRadius(true); });
                const TUnitValue n = normalised(v, factor("contact_radius_factor", -6), 0, -9, 3);
                out().writeDoubleValue("a", n.value);
                out().writeIntegerValue("a_unit", n.unitIndex);
            }))
            return;
        if (!trapped("couldn't load hardness value", false, [&] {
                const double v = placeholderNumber("hardness_value", "H", "0", [&] {
                    if (profile)
                        s.setMissingProfileHardnessValue(c);
                    else
                        s.setMissingHardnessValue(true);
                });
                const TUnitValue n = normalised(v, factor("hardness_factor", 9), 12, 0, 3);
                if (profile) {
                    out().writeDoubleValue("hardness", powerScaled(n.value, n.exponent - 9));
                } else {
                    out().writeDoubleValue("hardness_value", n.value);
                    out().writeIntegerValue("hardness_unit", n.unitIndex);
                }
            }))
            return;
        if (!trapped("couldn't load contact area value", false, [&] {
                const double v = placeholderNumber("contact_area_value", "area", "0", [&] {
                    if (profile)
                        s.setMissingProfileContactArea(c);
                    else
                        s.setMissingContactArea(true);
                });
                const TUnitValue n = normalised(v, factor("contact_area_factor", -12), 0, -18, 6);
                out().writeDoubleValue("area_value", n.value);
                out().writeIntegerValue("area_unit", n.unitIndex);
            }))
            return;
        const int aAHIndex = old().readIntegerValue("radius_Area_Hardness_index", 0);
        if (s.isContactRadiusMissing())
            s.setMissingContactRadius(aAHIndex == 0);
        if (s.isContactAreaMissing())
            s.setMissingContactArea(aAHIndex == 1);
        if (s.isHardnessValueMissing())
            s.setMissingHardnessValue(aAHIndex == 2);
        out().writeIntegerValue("aAHindex", aAHIndex);

        convertAreaFunction(oldSection);
    }

    void convertAreaFunction(const std::string& oldSection)
    {
        old().setActiveSection("indenter");
        std::string formula;
        for (const TAreaTerm& t : kAreaTerms) {
            const double coefficient =
                old().readDoubleValue(t.key, std::string_view(t.key) == "area_func_exponent_2" ? 24.5 : 0.0);
            if (!formula.empty())
                formula += "+";
            formula += formatFloatGeneral(coefficient) + "h^" + t.exponent;
        }
        const ITermPtr term = parseHeightTerm(formula, true)->simplify();
        out().writeStringValue("area_function", term->getFunctionString());
        old().setActiveSection(oldSection);
        out().writeBooleanValue("square_root_af",
                                old().readBooleanValue("area_function_is_square_root", false));
        out().writeDoubleValue("area_func_start", old().readDoubleValue("area_func_start", 0));
        out().writeDoubleValue("area_func_end", old().readDoubleValue("area_func_end", 0));
        out().writeIntegerValue("area_function_unit",
                                roundToInt(old().readIntegerValue("area_func_unit", -6) / -3.0));
    }

    // --- ".qvtembrik" --------------------------------------------------------

    void convertTembrikFile()
    {
        convertMaterialSection();
        convertIndenterSection("indenter");
        convertTembrikGeometry();
        bool withPrescan = false;
        for (const std::string& name : old().getSectionNames())
            withPrescan = withPrescan || sameTextIgnoringCase(name, "prescan");
        if (withPrescan)
            convertPrescanTopography();
        else
            copyTopographySection();
        convertScratchSection();
        convertAnimationSection();
    }

    void writeRadius(const std::string& prefix, const std::string& newKey,
                     const std::function<void()>& onMissing)
    {
        const double v = placeholderNumber(prefix + "_value", "a", "200", onMissing);
        const TUnitValue n = normalised(v, factor(prefix + "_factor", -6), 0, -9, 3);
        out().writeDoubleValue(newKey, n.value);
        out().writeIntegerValue(newKey + "_unit", n.unitIndex);
    }

    void convertTembrikGeometry()
    {
        sections("indenter", "indenter");
        IMissingValueSetter& s = fSetter;
        out().writeIntegerValue("loadcombobox_unique", 101);
        const int g = old().readIntegerValue("indenter_geometry", 0);
        if (g >= 0 && g <= 3)
            out().writeIntegerValue("defind_unique", 200 + g);
        if (g == 0 || g == 2) {
            writeRadius("indenter_radius", "indenter_r", [&] { s.setMissingIndenterRadius(); });
            if (g == 2)
                out().writeDoubleValue("indenter_alpha", old().readDoubleValue("indenter_angle_value", 60));
        } else if (g == 1) {
            out().writeBooleanValue("d_new", true);
            for (int k = 0; k <= 6; k += 2) {
                const std::string d = "d" + std::to_string(k);
                const double v = old().readDoubleValue("indenter_" + d + "_value", k == 0 ? 1.0 : 0.0);
                if (v == 0)
                    out().writeStringValue(d, "inf");
                else
                    out().writeDoubleValue(d, 1.0 / v);
                out().writeDoubleValue(d + "_new", v);
            }
        } else if (g == 3) {
            writeRadius("indenter_radius", "indenter_atild", [&] { s.setMissingIndenterTildeRadius(); });
            writeRadius("indenter_edge_radius", "indenter_r", [&] { s.setMissingIndenterRadius(); });
        }
    }

    void convertPrescanTopography()
    {
        out().setActiveSection("animation");
        out().writeBooleanValue("withTopo", true);
        sections("prescan", "topography");
        const int c = sectionCount("point_count", 1);
        const std::string last = std::to_string(c);
        out().writeIntegerValue("x_point_count", c);
        out().writeIntegerValue("y_point_count", 1);
        out().writeIntegerValue("x_factor", old().readIntegerValue("x_factor", -6));
        out().writeIntegerValue("y_factor", old().readIntegerValue("y_factor", -6));
        out().writeIntegerValue("depth_factor", old().readIntegerValue("z_factor", -6));
        out().writeStringValue("x_start", old().readStringValue("x_value_1", "0"));
        out().writeStringValue("x_end", old().readStringValue("x_value_" + last, "0"));
        out().writeStringValue("y_start", old().readStringValue("y_value_1", "0"));
        out().writeStringValue("y_end", old().readStringValue("y_value_" + last, "0"));
        for (int j = 1; j <= c; ++j)
            out().writeStringValue("x_" + std::to_string(j) + "_y_1",
                                   old().readStringValue("z_value_" + std::to_string(j), "0"));
    }

    void copyTopographySection()
    {
        out().setActiveSection("animation");
        out().writeBooleanValue("withTopo", true);
        old().setActiveSection("topography");
        const TextList lines = old().getSectionValues();
        TextList data = out().getData();
        data.push_back("[topography]");
        data.insert(data.end(), lines.begin(), lines.end());
        out().setData(data);
        if (lines.empty())
            fSetter.setMissingTopoValues();
    }

    void convertScratchSection()
    {
        sections("scratch", "scratch");
        std::string text = toLocalDecimalSeparator(old().readStringValue("scratch_point_count", "-1"));
        if (text == "-1") {
            text = "1";
            fSetter.setMissingScratchData();
        }
        out().writeIntegerValue("scratch_point_count", toInteger(text, "scratch_point_count"));
        const auto shifted = [&](const char* key, int aDefault, int shift) {
            return clampToInt(static_cast<long long>(old().readIntegerValue(key, aDefault)) + shift);
        };
        out().writeIntegerValue("pathfactor", shifted("path_factor", -6, 6));
        out().writeIntegerValue("normalforcefactor", old().readIntegerValue("normal_force_factor", 0));
        out().writeIntegerValue("lateralforcefactor", old().readIntegerValue("lateral_force_factor", 0));
        out().writeIntegerValue("postscanfactor", shifted("post_scan_factor", -6, 6));
        out().writeIntegerValue("penetrationdepthfactor", shifted("penetration_depth_factor", -6, 6));

        TextList data = out().getData();
        for (const std::string& line : old().getSectionValues()) {
            if (toLowerAscii(line).find("value") == std::string::npos)
                continue;
            const char first = toLowerAscii(line[0]);
            const char second = line.size() > 1 ? toLowerAscii(line[1]) : '\0';
            if (first == 'n')
                data.push_back(replaceAllIgnoringCase(line, "normal_force", "normalforce"));
            else if (first == 'l')
                data.push_back(replaceAllIgnoringCase(line, "lateral_force", "lateralforce"));
            else if (first == 'p' && second == 'o')
                data.push_back(replaceAllIgnoringCase(line, "post_scan", "postscan"));
            else if (first == 'p' && second == 'e')
                data.push_back(replaceAllIgnoringCase(line, "penetration_depth", "penetrationdepth"));
            else
                data.push_back(line);
        }
        out().setData(data);
    }

    int toInteger(const std::string& text, const std::string& key)
    {
        std::string_view t(text);
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ')
            t.remove_suffix(1);
        if (!t.empty() && t.front() == '+')
            t.remove_prefix(1);
        int value = 0;
        const auto res = std::from_chars(t.data(), t.data() + t.size(), value);
        if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size())
            throw ConvertError("\"" + text + "\" under \"" + key + "\" is no integer");
        return value;
    }

    void convertAnimationSection()
    {
        sections("animation", "animation");
        IMissingValueSetter& s = fSetter;
        out().writeBooleanValue("useStandard", false);
        out().writeIntegerValue("stepedit", roundToInt(placeholderNumber("step_count", "a", "10", [&] {
                                    s.setMissingAnimationSteps();
                                })));
        const int xf = factor("x_factor", -6) + 6;
        const int yf = factor("y_factor", -6) + 6;
        out().writeDoubleValue(
            "xtopofrom",
            powerScaled(placeholderNumber("x_start_pos", "a", "0", [&] { s.setMissingXStartValue(); }), xf));
        out().writeDoubleValue(
            "xtopoto",
            powerScaled(placeholderNumber("x_end_pos", "a", "0", [&] { s.setMissingXEmdValue(); }), xf));
        out().writeDoubleValue(
            "ytopofrom",
            powerScaled(placeholderNumber("y_start_pos", "a", "0", [&] { s.setMissingYStartValue(); }), yf));
        out().writeDoubleValue(
            "ytopoto",
            powerScaled(placeholderNumber("y_end_pos", "a", "0", [&] { s.setMissingYEndValue(); }), yf));
    }

    // --- ".qvprof" / ".qvopl" --------------------------------------------------

    void convertProfileFile()
    {
        out().setActiveSection("general");
        const int projectType =
            extractFileExt(fFileName) == ".qvopl" ? 8 : (fFitLayerHeightModuleUsed ? 4 : 3);
        out().writeIntegerValue("projecttype", projectType);
        convertMaterialSection();
        convertIndenterSection("profiling");
        convertContactValues("profiling", "indenter", false, 0);
        const int count = convertProfileHeader();
        old().setActiveSection("profiling");
        const bool extra = old().readBooleanValue("extra_files_for_curves", false);

        for (int i = 1; i <= count; ++i) {
            const int c = i - 1;
            if (!extra) {
                if (!sectionExistsInOld("curve_" + std::to_string(i)) &&
                    !sectionExistsInOld("op_results_" + std::to_string(i)))
                    chargeDefaults(kDefaultCurveEntries, "curve_count");
                for (const char* prefix : kProfilePrefixes) {
                    const std::string target = prefix + std::to_string(c);
                    convertProfileCurve("curve_" + std::to_string(i), target);
                    convertContactValues("op_results_" + std::to_string(i), target, true, c);
                }
                continue;
            }
            old().setActiveSection("profiling");
            const std::string curveFile = extraCurveFileName(i, c);
            if (!entryExists(curveFile))
                chargeDefaults(kDefaultCurveEntries, "curve_count");
            const IOrvikIniFilePtr mainFile = fOld;
            const std::string mainName = fOldName;
            openOld(curveFile);
            for (const char* prefix : kProfilePrefixes) {
                const std::string target = prefix + std::to_string(c);
                convertProfileCurve("curve", target);
                convertContactValues("indenter", target, true, c);
            }
            fOld->freeFile();
            fOld = mainFile;
            fOldName = mainName;
        }

        fSetter.setMissingEffectiveNy(false);
        fSetter.setMissingEffectiveEmod(false);
        fSetter.setMissingReducedEmod(false);
        fSetter.setMissingContactRadius(false);
        fSetter.setMissingContactArea(false);
        fSetter.setMissingHardnessValue(false);
        fSetter.setMissingContactLoad(false);
    }

    // The file of curve i beside the old file: a bare name only.
    std::string extraCurveFileName(int i, int c)
    {
        const std::string key = "curve_file_" + std::to_string(c);
        std::string name;
        if (old().valueExists(key)) {
            name = old().readStringValue(key, "");
            if (!isBareFileName(name))
                throw ProjectConversionError("the curve file \"" + name + "\" of " +
                                             extractFileName(fOldName) + " is no bare file name");
        } else {
            name = removeFileExt(extractFileName(fFileName)) + "_curve_" + std::to_string(i) + ".qvop";
        }
        return extractFilePath(fFileName) + name;
    }

    int convertProfileHeader()
    {
        old().setActiveSection("profiling");
        const int count = old().readIntegerValue("curve_count", 0);
        if (count > kMaxProfileCurves)
            throw ProjectConversionError("the curve count of " + extractFileName(fOldName) +
                                         " is out of range");
        fSetter.initializeCurveValues(std::max(count, 0));
        out().setActiveSection("strelvo_lateral");
        out().writeIntegerValue("curveCount", count);
        const bool areaOrHardness = old().readBooleanValue("area_or_hardness", false);
        out().writeBooleanValue("use_csm_data", false);
        out().writeBooleanValue("use_hardness", !areaOrHardness);
        out().writeBooleanValue("use_area", areaOrHardness);
        out().writeBooleanValue("extra_files_for_curves",
                                old().readBooleanValue("extra_files_for_curves", false));
        return count;
    }

    void convertProfileCurve(const std::string& oldSection, const std::string& newSection)
    {
        sections(oldSection, newSection);
        const int p = sectionCount("point_count", 0);
        out().writeIntegerValue("pointCount", p);
        out().writeIntegerValue(
            "depthfactor", clampToInt(static_cast<long long>(old().readIntegerValue("depthfactor", -6)) + 6));
        out().writeIntegerValue("loadfactor", old().readIntegerValue("loadfactor", 0));
        out().writeIntegerValue("timefactor", old().readIntegerValue("timefactor", 0));
        for (int j = 0; j < p; ++j) {
            const double share = static_cast<double>(j) / p;
            const std::string oldIndex = std::to_string(j);
            const std::string newIndex = std::to_string(j + 1);
            out().writeDoubleValue("depth_value_" + newIndex,
                                   old().readDoubleValue("depth_" + oldIndex, share * share));
            out().writeDoubleValue("load_value_" + newIndex,
                                   old().readDoubleValue("load_" + oldIndex, share));
            out().writeDoubleValue("time_value_" + newIndex,
                                   old().readDoubleValue("time_" + oldIndex, share));
        }
    }

    bool& fSuccess;
    std::string fFileName;
    int fLayerAmount;
    IMissingValueSetter& fSetter;
    bool fFitLayerHeightModuleUsed;
    ICurveLoadErrorHandler& fErrorHandler;
    IOrvikIniFilePtr fOut;
    IOrvikIniFilePtr fOld;
    std::string fOldName;
    long long fDefaultEntriesLeft = kMaxDefaultEntries;
    std::string fPendingCurveName;
    TextList fPendingCurveLines;
};

} // namespace

void exponentToUnitIndex(int maxExp, int minExp, int step, int& e, int& u, double& v)
{
    if (e > maxExp) {
        v = powerScaled(v, clampExponent(static_cast<long long>(e) - maxExp));
        e = maxExp;
    }
    if (e < minExp) {
        v = powerScaled(v, clampExponent(static_cast<long long>(e) - minExp));
        e = minExp;
    }
    if (step <= 0) {
        u = 0;
        return;
    }
    const int r = e % step; // truncated toward zero: the sign of e
    if (r != 0) {
        v = powerScaled(v, r);
        e -= r;
    }
    u = clampToInt((static_cast<long long>(maxExp) - e) / step);
}

IOrvikIniFilePtr convertForeignProjectFile(bool& success, const std::string& aFileName, int aLayerAmount,
                                           IMissingValueSetter& aSetter, bool aFitLayerHeightModuleUsed,
                                           ICurveLoadErrorHandler& aErrorHandler, bool aResetMissingValues)
{
    if (aResetMissingValues)
        aSetter.reset(aLayerAmount, true);
    TForeignProjectConverter converter(success, aFileName, aLayerAmount, aSetter, aFitLayerHeightModuleUsed,
                                       aErrorHandler);
    try {
        return converter.run();
    } catch (const ConvertError& e) {
        throw ProjectConversionError("couldn't convert " + extractFileName(aFileName) + ": " + e.what());
    }
}

} // namespace lamivex
