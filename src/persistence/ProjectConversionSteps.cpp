#include "persistence/ForeignProjectConverter.h"

// The steps every older kind shares: reading numbers, counts and defaults of
// the old file, and the material, indenter and contact sections.

namespace lamivex::projectconversion {

// Each reader starts on the converted project and a fresh read of the old file.
void TForeignProjectConverter::begin()
{
    setSplashText(kSplashText);
    if (!fOut)
        fOut = createMemoryIniFile();
    openOld(fFileName);
}

void TForeignProjectConverter::openOld(const std::string& name)
{
    fOldName = name;
    fOld = createIniFile(name);
}

void TForeignProjectConverter::sections(const std::string& oldSection, const std::string& newSection)
{
    old().setActiveSection(oldSection);
    out().setActiveSection(newSection);
}

double TForeignProjectConverter::toNumber(const std::string& text, const std::string& key)
{
    try {
        return strToFloatAnySeparator(text);
    } catch (const ConvertError&) {
        throw ConvertError("\"" + text + "\" under \"" + key + "\" is no number");
    }
}

// A number that may be missing: the placeholder comes back for an absent
// key, which takes the default text and is reported.
double TForeignProjectConverter::placeholderNumber(const std::string& key, const std::string& placeholder,
                                                   const std::string& defaultText,
                                                   const std::function<void()>& onMissing)
{
    std::string text = toLocalDecimalSeparator(old().readStringValue(key, placeholder));
    if (text == placeholder) {
        text = defaultText;
        if (onMissing)
            onMissing();
    }
    return toNumber(text, key);
}

double TForeignProjectConverter::plainNumber(const std::string& key, const std::string& defaultText)
{
    return toNumber(toLocalDecimalSeparator(old().readStringValue(key, defaultText)), key);
}

int TForeignProjectConverter::factor(const std::string& key, int aDefault)
{
    return clampExponent(old().readIntegerValue(key, aDefault));
}

// A count of entries of the active old section. Entries it asks for
// beyond the section's lines take their defaults, within one budget for
// the whole conversion.
int TForeignProjectConverter::sectionCount(const std::string& key, int aDefault)
{
    return boundedCount(key, old().readIntegerValue(key, aDefault));
}

int TForeignProjectConverter::boundedCount(const std::string& key, int count)
{
    const long long present = static_cast<long long>(old().getSectionKeyCount());
    chargeDefaults(std::max<long long>(0, count - present), key);
    return count;
}

void TForeignProjectConverter::chargeDefaults(long long entries, const std::string& key)
{
    if (entries > fDefaultEntriesLeft)
        throw ProjectConversionError("the count \"" + key + "\" of " + extractFileName(fOldName) +
                                     " asks for far more entries than the file holds");
    fDefaultEntriesLeft -= entries;
}

bool TForeignProjectConverter::sectionExistsInOld(const std::string& section)
{
    old().setActiveSection(section);
    return old().sectionExists();
}

TForeignProjectConverter::TUnitValue TForeignProjectConverter::normalised(double v, int e, int maxExp,
                                                                          int minExp, int step)
{
    TUnitValue r{v, e, 0};
    exponentToUnitIndex(maxExp, minExp, step, r.exponent, r.unitIndex, r.value);
    return r;
}

void TForeignProjectConverter::convertMaterialSection()
{
    sections("material", "material");
    IMissingValueSetter& s = fSetter;
    out().writeDoubleValue("substrat_ny",
                           placeholderNumber("layer_0_ny", "ny", "0.3", [&] { s.setMissingNyValue(0); }));
    out().writeDoubleValue("substrat_e",
                           factorValue("layer_0_e", "emod", "200", 9, -9, [&] { s.setMissingEmodValue(0); }));
    out().writeDoubleValue(
        "layer0_inx", factorValue("layer_0_inx", "inx", "0", 9, -9, [&] { s.setMissingIntrinsicXValue(0); }));
    out().writeDoubleValue(
        "layer0_iny", factorValue("layer_0_iny", "iny", "0", 9, -9, [&] { s.setMissingIntrinsicYValue(0); }));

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
double TForeignProjectConverter::factorValue(const std::string& prefix, const std::string& placeholder,
                                             const std::string& defaultText, int defaultFactor, int shift,
                                             const std::function<void()>& onMissing)
{
    const double v = placeholderNumber(prefix + "_value", placeholder, defaultText, onMissing);
    return powerScaled(v, factor(prefix + "_factor", defaultFactor) + shift);
}

void TForeignProjectConverter::convertIndenterSection(const std::string& oldSection)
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

// A step on the setter, the error handler or the success flag: taken now
// and, while the contact values of a profile curve are recorded, kept for
// the curve's other prefixes.
void TForeignProjectConverter::report(std::function<void()> step)
{
    step();
    if (fRecording)
        fRecorded.push_back(std::move(step));
}

// One of the trapped number conversions: false after reporting a failure.
bool TForeignProjectConverter::trapped(const char* what, bool withIn, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const ConvertError& e) {
        const std::string message =
            std::string(what) + (withIn ? " in " : "") + extractFileName(fOldName) + ": " + e.what();
        report([this, message] {
            fErrorHandler.addError(message);
            fSuccess = false;
        });
        return false;
    }
}

void TForeignProjectConverter::convertContactValues(const std::string& oldSection,
                                                    const std::string& newSection, bool profile, int c)
{
    sections(oldSection, newSection);
    report([this] { fSuccess = true; });
    out().writeDoubleValue("effective_ny", placeholderNumber("effective_ny", "effny", "0.208", [&] {
                               report([&s = fSetter] { s.setMissingEffectiveNy(true); });
                           }));
    if (!trapped("couldn't load modulus value", true, [&] {
            const double v = placeholderNumber("effective_e_value", "effe", "82", [&] {
                report([&s = fSetter] { s.setMissingEffectiveEmod(true); });
            });
            const TUnitValue n = normalised(v, factor("effective_e_factor", 9), 12, 0, 3);
            out().writeDoubleValue("effective_e", n.value);
            out().writeIntegerValue("effective_unit", n.unitIndex);
        }))
        return;
    if (!trapped("couldn't load reduced modulus value", false, [&] {
            const double v = placeholderNumber("reduced_e_value", "reducede", "100", [&] {
                report([&s = fSetter, profile, c] {
                    if (profile)
                        s.setMissingProfileEmodValue(c);
                    else
                        s.setMissingReducedEmod(true);
                });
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
    report([&s = fSetter, redEffIndex] {
        if (redEffIndex == 1)
            s.setMissingReducedEmod(false);
        else
            s.setMissingEffectiveEmod(false);
    });
    out().writeIntegerValue("red_eff_index", redEffIndex);
    out().writeIntegerValue("fitpoints", old().readIntegerValue("fit_points", 10));
    out().writeIntegerValue("fitprocents_up", old().readIntegerValue("fit_percents_high", 98));
    out().writeIntegerValue("fitprocents_down", old().readIntegerValue("fit_percents_low", 40));
    if (!trapped("couldn't load contact radius value", false, [&] {
            const double v = placeholderNumber("contact_radius_value", "a", "1", [&] {
                report([&s = fSetter] { s.setMissingContactRadius(true); });
            });
            const TUnitValue n = normalised(v, factor("contact_radius_factor", -6), 0, -9, 3);
            out().writeDoubleValue("a", n.value);
            out().writeIntegerValue("a_unit", n.unitIndex);
        }))
        return;
    if (!trapped("couldn't load hardness value", false, [&] {
            const double v = placeholderNumber("hardness_value", "H", "0", [&] {
                report([&s = fSetter, profile, c] {
                    if (profile)
                        s.setMissingProfileHardnessValue(c);
                    else
                        s.setMissingHardnessValue(true);
                });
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
                report([&s = fSetter, profile, c] {
                    if (profile)
                        s.setMissingProfileContactArea(c);
                    else
                        s.setMissingContactArea(true);
                });
            });
            const TUnitValue n = normalised(v, factor("contact_area_factor", -12), 0, -18, 6);
            out().writeDoubleValue("area_value", n.value);
            out().writeIntegerValue("area_unit", n.unitIndex);
        }))
        return;
    const int aAHIndex = old().readIntegerValue("radius_Area_Hardness_index", 0);
    report([&s = fSetter, aAHIndex] {
        if (s.isContactRadiusMissing())
            s.setMissingContactRadius(aAHIndex == 0);
        if (s.isContactAreaMissing())
            s.setMissingContactArea(aAHIndex == 1);
        if (s.isHardnessValueMissing())
            s.setMissingHardnessValue(aAHIndex == 2);
    });
    out().writeIntegerValue("aAHindex", aAHIndex);

    convertAreaFunction(oldSection);
}

void TForeignProjectConverter::convertAreaFunction(const std::string& oldSection)
{
    // The function stands in the old file's indenter section alone, which a
    // depth profile asks for with every curve: it is read once per file.
    const char separator = getDecimalSeparator();
    if (fAreaSource != fOld || fAreaSeparator != separator) {
        fAreaFunction = readAreaFunction(separator);
        fAreaSource = fOld;
        fAreaSeparator = separator;
    }
    out().writeStringValue("area_function", fAreaFunction);
    old().setActiveSection(oldSection);
    out().writeBooleanValue("square_root_af", old().readBooleanValue("area_function_is_square_root", false));
    out().writeDoubleValue("area_func_start", old().readDoubleValue("area_func_start", 0));
    out().writeDoubleValue("area_func_end", old().readDoubleValue("area_func_end", 0));
    out().writeIntegerValue("area_function_unit",
                            roundToInt(old().readIntegerValue("area_func_unit", -6) / -3.0));
}

std::string TForeignProjectConverter::readAreaFunction(char separator)
{
    old().setActiveSection("indenter");
    // A zero term after the first drops out of the simplified sum as it
    // stands, so it is left out of the formula (the first stays: every later
    // term keeps its "+").
    std::string formula;
    for (const TAreaTerm& t : kAreaTerms) {
        const double coefficient =
            old().readDoubleValue(t.key, std::string_view(t.key) == "area_func_exponent_2" ? 24.5 : 0.0);
        const std::string text = formatFloatGeneral(coefficient);
        if (formula.empty())
            formula = text + "h^" + t.exponent;
        else if (text != "0")
            formula += "+" + text + "h^" + t.exponent;
    }
    // The last formula's function is kept for the next conversion on this
    // thread too: most old files carry the same area function.
    struct TLastArea {
        std::string formula;
        char separator = 0;
        std::string function;
    };
    thread_local TLastArea last;
    if (formula != last.formula || separator != last.separator || last.function.empty()) {
        last.function = parseHeightTerm(formula, true)->simplify()->getFunctionString();
        last.formula = std::move(formula);
        last.separator = separator;
    }
    return last.function;
}

} // namespace lamivex::projectconversion
