/*
 * Writes the load page's values as ini keys, swaps them in for an old section, and places
 * calibration data beside the project. replaceIniSection lets a writer fill a memory ini first and
 * then transfers the lines, holding a snapshot of the target to return to if something throws.
 * writeLoadPageKeys can serve as such a writer once its other arguments are bound. The calibration
 * name it stores is what copyCalibrationBesideProject yields, so that copy has to come first.
 */
#include "pages/load/LoadPageSection.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/FileKind.h"
#include "core/base/NumberText.h"
#include "pages/load/ContactConversions.h"
#include "pages/load/LoadPageFormValues.h"
#include "pages/load/LoadPageLogic.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace lamivex {

namespace fs = std::filesystem;

namespace {

// Cuts at the first '=' only, so "a=b=c" gives key "a" and value "b=c". A line without '=' becomes
// a key with an empty value.
std::pair<std::string, std::string> splitLine(const std::string& aLine)
{
    const auto eq = aLine.find('=');
    if (eq == std::string::npos)
        return {aLine, std::string()};
    return {aLine.substr(0, eq), aLine.substr(eq + 1)};
}

// The reciprocal the older readers expect, "inf" for 0.
std::string reciprocalText(const std::string& aCoefficient)
{
    // Unreadable text counts as 0 and so ends as "inf". The last test below catches values so tiny
    // that their reciprocal overflows, while "0.5" gives 2.
    const double d = strToFloatDef(aCoefficient, 0.0);
    if (d == 0.0 || !std::isfinite(d) || !std::isfinite(1.0 / d))
        return "inf";
    return formatFloatGeneral(1.0 / d);
}

} // namespace

std::optional<std::string> replaceIniSection(IOrvikIniFile& aIni, const std::string& aSection,
                                             const std::function<void(IOrvikIniFile&)>& aWrite)
{
    const std::string active = aIni.getActiveSection();
    // The snapshot covers the whole ini, not just aSection, because the transfer may also change
    // other sections.
    const TextList before = aIni.getData();
    try {
        IOrvikIniFilePtr memory = createMemoryIniFile();
        // Selected before the writer runs, so keys it writes without choosing a section land in
        // aSection.
        memory->setActiveSection(aSection);
        aWrite(*memory);
        TextList sections = memory->getSectionNames();
        // The page's own section goes last, as the keys after it expect.
        std::stable_partition(sections.begin(), sections.end(),
                              [&](const std::string& s) { return s != aSection; });
        for (const std::string& section : sections) {
            memory->setActiveSection(section);
            aIni.setActiveSection(section);
            // Only the page's own section is emptied first; in the others, keys that the writer
            // did not touch survive.
            if (section == aSection)
                aIni.deleteSection();
            // Selected again so that the writes below do not depend on which section the deletion
            // leaves active.
            aIni.setActiveSection(section);
            for (const std::string& line : memory->getSectionValues()) {
                const auto [key, value] = splitLine(line);
                aIni.writeStringValue(key, value);
            }
        }
        // When the writer put nothing into aSection, the loop never reached it; the old section is
        // removed here so that no stale keys remain.
        if (sections.empty() || sections.back() != aSection) {
            aIni.setActiveSection(aSection);
            aIni.deleteSection();
        }
    } catch (const std::exception& e) {
        // Content goes back before the active section. This also undoes a transfer that stopped
        // halfway, with some sections already merged.
        aIni.setData(before);
        aIni.setActiveSection(active);
        return std::string(e.what());
    }
    // On success aSection stays active, not the section that was active at the call; only a
    // failure restores that one.
    aIni.setActiveSection(aSection);
    return std::nullopt;
}

TCalibrationCopy copyCalibrationBesideProject(const std::string& aSourceFile, const std::string& aProjectFile)
{
    TCalibrationCopy r;
    // Clears fileName because later refusals happen after it was filled in; a caller must not
    // store a name for data that was not copied.
    const auto refuse = [&](const std::string& aText) {
        r.message = kMsgCalibrationNotCopied;
        r.text = aText;
        r.fileName.clear();
        return r;
    };
    const fs::path source(aSourceFile);
    // The comparison is case-sensitive, so an extension in capitals is refused.
    if (source.extension().string() != kCalibrationExtension)
        return refuse(source.filename().string());
    fs::path target(aProjectFile);
    // A project "dir/run.x" gives "dir/run.qvcal", whatever the source was called.
    target.replace_extension(kCalibrationExtension);
    r.fileName = target.filename().string();
    std::error_code ec;
    // The weak form also resolves paths whose last parts do not exist yet, as is normal for the
    // target.
    const fs::path canonicalSource = fs::weakly_canonical(source, ec);
    const fs::path canonicalTarget = fs::weakly_canonical(target, ec);
    const fs::path canonicalProject = fs::weakly_canonical(fs::path(aProjectFile), ec);
    // Happens when the project file itself carries the calibration extension; copying would then
    // aim at the project.
    if (canonicalTarget == canonicalProject)
        return refuse(r.fileName);
    // Must precede the existence test, which would otherwise refuse data already in place. The
    // name is kept and message stays 0.
    if (canonicalSource == canonicalTarget)
        return r;
    if (fs::exists(target, ec))
        return refuse(target.string());
    if (!specialFileKind(source.string()).empty())
        return refuse(source.string());
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return refuse(source.string());
    // The source is read completely before the target is touched, so a read error leaves no
    // partial copy. An empty source passes and gives an empty copy.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return refuse(source.string());
    try {
        writeWholeFileAtomically(target.string(), bytes.str());
    } catch (const std::exception& e) {
        return refuse(target.string() + " (" + e.what() + ")");
    }
    return r;
}

void writeLoadPageKeys(IOrvikIniFile& aIni, TLoadPageFormValues& aForm, const TLoadPageLogic& aLogic,
                       const std::string* aCalibrationName)
{
    const TLoadPageFormState& s = aForm.state();
    const std::string& section = aLogic.getProjectSection();
    // Selected again after the logic's own save calls, since those receive the ini itself and
    // could leave another section active.
    aIni.setActiveSection(section);

    // The indenter material line.
    const bool listed = s.indenterMaterialIndex >= 0 &&
                        s.indenterMaterialIndex < static_cast<int>(s.indenterMaterials.size());
    // With three materials, index 2 is the last one listed; -1 or 3 falls back to the typed name,
    // and an empty name to the user-defined marker.
    const std::string name =
        listed ? s.indenterMaterials[static_cast<std::size_t>(s.indenterMaterialIndex)] : s.indenterName;
    aIni.writeStringValue("indenter_matname", name.empty() ? std::string(kUserDefinedMaterial) : name);
    aIni.writeDoubleValue("indenter_ny", aForm.getIndenterNy());
    aIni.writeDoubleValue("indenter_E", aForm.getIndenterEmodInGigaPascal());
    // A constant rather than a form value, because the modulus above is fetched in one fixed unit.
    aIni.writeIntegerValue("indenter_e_unit", 1);

    // The shape and the effective half space.
    aIni.setActiveSection(section);
    aIni.writeStringValue("indenter_r", s.r.text);
    aIni.writeIntegerValue("indenter_r_unit", s.r.unit);
    aIni.writeStringValue("indenter_alpha", s.alpha);
    aIni.writeStringValue("indenter_atild", s.aTild.text);
    aIni.writeIntegerValue("indenter_atild_unit", s.aTild.unit);
    aIni.writeStringValue("indenter_customerfunction", s.customerFunction);
    // Unreadable text falls back to B = 1 and n = 2.
    const double b = strToFloatDef(s.b, 1.0);
    const double n = strToFloatDef(s.n, 2.0);
    aIni.writeDoubleValue("indenter_B", b);
    aIni.writeDoubleValue("indenter_n", n);
    // The exponent follows from n: n = 2 gives 1.5 and n = 1 gives 2. For n = 0 the key is left
    // out instead of dividing by zero.
    if (n != 0.0)
        aIni.writeDoubleValue("indenter_m", 1.0 / n + 1.0);
    aIni.writeDoubleValue("effective_ny", aForm.getEffectiveNy());
    aIni.writeStringValue("effective_E", s.effectiveE.text);
    aIni.writeIntegerValue("effective_unit", s.effectiveE.unit);
    aIni.writeStringValue("reduced_E", s.reducedE.text);
    aIni.writeIntegerValue("reduced_unit", s.reducedE.unit);
    aIni.writeIntegerValue("red_eff_index", s.reducedIndex);
    aIni.writeDoubleValue("EKin", strToFloatDef(s.eKin, 100.0));

    // The curve's names and exponents.
    aLogic.saveCurveSettings2Ini(aIni);

    // Force, contact values, track bars and coefficients.
    aIni.setActiveSection(section);
    aIni.writeIntegerValue("newtonExp", 1);
    aIni.writeDoubleValue("f", readForceInNewton(aForm));
    aIni.writeDoubleValue("a", aForm.getContactRadiusInMicrometer());
    aIni.writeDoubleValue("depth", aLogic.CalculateDepth());
    // Stored with the sign turned: a saved 3 is written as -3.
    aIni.writeDoubleValue("depthexp", static_cast<double>(-aLogic.gethspinsave()));
    aIni.writeStringValue("area_value", s.area.text);
    aIni.writeIntegerValue("area_unit", s.area.unit);
    aIni.writeStringValue("hardness_value", s.hardness.text);
    aIni.writeIntegerValue("hardness_unit", s.hardness.unit);
    aIni.writeIntegerValue("aAHindex", s.aahIndex);
    aIni.writeStringValue("accuracy", s.accuracy);
    aIni.writeStringValue("fitpoints", std::to_string(s.fitPoints));
    aIni.writeStringValue("fitprocents_up", std::to_string(s.normalUpper));
    aIni.writeStringValue("fitprocents_down", std::to_string(s.normalLower));
    aIni.writeStringValue("h0up", s.h0Track.up);
    aIni.writeStringValue("h0down", s.h0Track.down);
    aIni.writeIntegerValue("h0pos", s.h0Track.pos);
    // These names serve three times: as prefixes of the track bar keys, with "_new", and alone.
    // Their order must match the indices of dTracks and d.
    static const char* const names[4] = {"d0", "d2", "d4", "d6"};
    for (int i = 0; i < 4; ++i) {
        const std::string k = names[i];
        aIni.writeStringValue(k + "up", s.dTracks[i].up);
        aIni.writeStringValue(k + "down", s.dTracks[i].down);
        aIni.writeIntegerValue(k + "pos", s.dTracks[i].pos);
    }
    aIni.writeStringValue("h0", s.h0);
    for (int i = 0; i < 4; ++i)
        aIni.writeStringValue(std::string(names[i]) + "_new", s.d[i]);
    // The plain keys hold the reciprocals and the "_new" keys the form's text as it stands: "4" is
    // kept in "d0_new" and becomes 0.25 in "d0".
    for (int i = 0; i < 4; ++i)
        aIni.writeStringValue(names[i], reciprocalText(s.d[i]));
    const double cs[4] = {s.c0, s.c2, s.c4, s.c6};
    static const char* const cNames[4] = {"c0", "c2", "c4", "c6"};
    for (int i = 0; i < 4; ++i)
        aIni.writeStringValue(cNames[i], formatFloatGeneral(cs[i]));
    aIni.writeDoubleValue("roughness_hs", s.roughnessHs);
    aIni.writeDoubleValue("roughness_hi", s.roughnessHi);
    aIni.writeDoubleValue("roughness_li", s.roughnessLi);
    aIni.writeDoubleValue("roughness_ls", s.roughnessLs);
    // Forced to a whole number of at least 1: "2.7" gives 2, while "0.4", a negative number or
    // unreadable text gives 1.
    aIni.writeDoubleValue("roughness_amount", std::max(1.0, std::floor(strToFloatDef(s.contactAmount, 1.0))));
    aIni.writeDoubleValue("friction", aLogic.getIndenterFriction());
    aIni.writeBooleanValue("use_friction", s.friction);

    // The logic's viscous values, last fit and fitted points.
    aLogic.saveViscousValues2Ini(aIni);
    aLogic.saveLastFitValues2Ini(aIni);
    aLogic.saveFittedCurveValuesToIni(aIni, section);

    // Creep and lateral inputs.
    aIni.setActiveSection(section);
    aIni.writeIntegerValue("creep_mode", s.creepMode);
    aIni.writeIntegerValue("creep_hold_time_mode", s.creepHoldTimeMode);
    aIni.writeIntegerValue("lateralloadpos", s.lateralLoadPosition);
    aIni.writeDoubleValue("calibrationValue", s.calibrationValue);
    aIni.writeIntegerValue("lateralanimationsteps", s.lateralAnimationSteps);
    // A null pointer leaves the key out, whereas an empty name is still written as an empty value.
    if (aCalibrationName)
        aIni.writeStringValue("lateralcalibrationdata", *aCalibrationName);
    aIni.writeIntegerValue("lateralloadmethod", s.lateralLoadMethod);
    // This key and the two after it are written with fixed values; the form is not consulted.
    aIni.writeBooleanValue("usercreepinputs", false);
    aIni.writeIntegerValue("usercreepstart", 0);
    aIni.writeIntegerValue("usercreepend", 0);
}

} // namespace lamivex
