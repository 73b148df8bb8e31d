#include "persistence/ForeignProjectConverter.h"

// Evaluation files (".qvop"): calculation, modulus fit and measured curve.

namespace lamivex::projectconversion {

void TForeignProjectConverter::convertQvopFile()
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

void TForeignProjectConverter::convertQvopCurve()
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
        const long long lateralDepthFactor = old().readIntegerValue("lateral_depthfactor", oldDepthFactor);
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
        // A count may ask for many positions beyond the lines: each number
        // is formatted once, into the key and the line.
        std::string key = positionKey;
        for (int p = 1; p <= partCount; ++p) {
            const std::string number = std::to_string(p);
            key.resize(positionKey.size());
            key += number;
            std::string line = "pos_";
            line += number;
            line += '=';
            line += old().readStringValue(key, "0");
            lines.push_back(std::move(line));
        }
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

void TForeignProjectConverter::writePendingCurveFile()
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

bool TForeignProjectConverter::writeNewCurveFile(const std::string& curveName, const TextList& lines)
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

void TForeignProjectConverter::convertCalculationSection()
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

void TForeignProjectConverter::convertEmodCalcSection()
{
    sections("emodulfit", "emodcalc");
    out().writeIntegerValue("maxsteps", old().readIntegerValue("maxsteps", 15));
}

} // namespace lamivex::projectconversion
