#include "persistence/ForeignProjectConverter.h"

// Scratch projects (".qvtembrik"): geometry, topography, scratch and animation.

namespace lamivex::projectconversion {

void TForeignProjectConverter::convertTembrikFile()
{
    convertMaterialSection();
    convertIndenterSection("indenter");
    convertTembrikGeometry();
    if (sectionExistsInOld("prescan"))
        convertPrescanTopography();
    else
        copyTopographySection();
    convertScratchSection();
    convertAnimationSection();
}

void TForeignProjectConverter::writeRadius(const std::string& prefix, const std::string& newKey,
                                           const std::function<void()>& onMissing)
{
    const double v = placeholderNumber(prefix + "_value", "a", "200", onMissing);
    const TUnitValue n = normalised(v, factor(prefix + "_factor", -6), 0, -9, 3);
    out().writeDoubleValue(newKey, n.value);
    out().writeIntegerValue(newKey + "_unit", n.unitIndex);
}

void TForeignProjectConverter::convertTembrikGeometry()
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

void TForeignProjectConverter::convertPrescanTopography()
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

void TForeignProjectConverter::copyTopographySection()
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

void TForeignProjectConverter::convertScratchSection()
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

int TForeignProjectConverter::toInteger(const std::string& text, const std::string& key)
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

void TForeignProjectConverter::convertAnimationSection()
{
    sections("animation", "animation");
    IMissingValueSetter& s = fSetter;
    out().writeBooleanValue("useStandard", false);
    out().writeIntegerValue("stepedit", roundToInt(placeholderNumber("step_count", "a", "10",
                                                                     [&] { s.setMissingAnimationSteps(); })));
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

} // namespace lamivex::projectconversion
