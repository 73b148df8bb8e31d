/*
 * Turns the results of one evaluation into page texts, a layer table and indent check results, and
 * carries them to and from an ini section and a results file. The page inputs supply the fitted
 * layer and the layer usage, which are stored in the record first; the table and the indent check
 * then read them from there. Stresses and the corrected hardness are held in TPa and multiplied by
 * 1000 wherever GPa is needed. The free functions at the end wrap loading and exporting, so that a
 * standard exception becomes an error number and a false result.
 */
#include "modules/strelvo/StrelvoResultPage.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/params/MaterialParam.h"
#include "data/fields/QVField.h"
#include "persistence/ValueFormatting.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cmath>
#include <filesystem>
#include <numbers>

namespace lamivex {

// Layers count from 1 but the usage list from 0, so layer 1 reads entry 0. Layer 0, the substrate,
// and layers beyond the list count as unused.
bool TResultMaterialPage::useLayer(int aLayer) const
{
    const int i = aLayer - 1;
    return i >= 0 && i < static_cast<int>(layerUsage.size()) && layerUsage[static_cast<std::size_t>(i)];
}

// Splits a label from its value at the colon: "H: 12 GPa" gives "H:" and "12 GPa". Text without a
// colon becomes the label, with a colon added and an empty value.
std::pair<std::string, std::string> splitHardnessText(const std::string& aText)
{
    const auto first = aText.find(':');
    if (first == std::string::npos)
        return {aText + ":", ""};
    // With two or more colons the value is ambiguous and left empty, so "a: b: c" gives "a:" and
    // "".
    if (aText.find(':', first + 1) != std::string::npos)
        return {aText.substr(0, first + 1), ""};
    std::string value = aText.substr(first + 1);
    // A value of nothing but blanks has no start, and substr would throw for npos, hence the test
    // in the return.
    const auto start = value.find_first_not_of(' ');
    return {aText.substr(0, first + 1), start == std::string::npos ? "" : value.substr(start)};
}

// All three parts get the same layer amount, so that a line index means the same layer in each.
TStrelvoResultPage::TStrelvoResultPage(int aLayerAmount)
    : fData(aLayerAmount), fLayers(aLayerAmount), fIndentCheck(aLayerAmount)
{
}

// aBaseExponent is the power of ten that leads from the value's unit to Pa: 9 for GPa, 12 for TPa.
std::string TStrelvoResultPage::valueText(double aValue, int aDigits, int aBaseExponent)
{
    return formatValueWithUnit(aValue, aBaseExponent, "Pa", aDigits);
}

// The record's own material wins over the page's current one. The result may be null, and a
// pointer into the record ends with the next setMaterialParameters.
const TMaterialParam* TStrelvoResultPage::getActualMaterialParameters() const
{
    return fData.getMaterialParameters() ? fData.getMaterialParameters() : inputs.currentMaterial;
}

void TStrelvoResultPage::updateHardnessTexts(bool aRecompute)
{
    const auto* m = getActualMaterialParameters();
    if (!m)
        return;
    const std::string label = m->getUsedLayers() > 0 ? "corrected hardness: " : "hardness: ";
    // Hardness is the force over the circular contact area. A force of 0.0314 on a radius of 1
    // gives about 0.01, which is read as TPa, so 10 GPa.
    const double area = std::numbers::pi * inputs.contactRadius * inputs.contactRadius;
    // A zero or non-finite area would make the quotient meaningless, so the text is cleared and
    // the stored hardness stays as it was.
    if (area != 0 && std::isfinite(area)) {
        // Without recomputing, the stored value is shown as it is, which lets a hardness read from
        // a file survive.
        if (aRecompute)
            fData.setCorrectedHardnessValue(inputs.normalForce / area);
        fCorrectedHardnessText = label + valueText(fData.getCorrectedHardnessValue(), 5, 12);
    } else {
        fCorrectedHardnessText.clear();
    }
    fClassicHardnessText = "H: " + valueText(fData.getClassicHardnessResult(), 5, 9);
    fClassicEmodText = "E: " + valueText(fData.getClassicEmodResult(), 5, 9);
    showMaximumStresses();
}

// The usage flags must be stored before fillLayerResults, which shows or hides each line by them.
void TStrelvoResultPage::takeFittedValues()
{
    const auto& page = inputs.materialPage;
    fData.setFittedValues(page.selectedLayer, page.selectedEmodInGigaPascal,
                          page.selectedThicknessInMicrometer);
    showTimeDependentResults();
    fData.setUsedLayers(page.layerUsage);
    fillLayerResults();
}

void TStrelvoResultPage::showTimeDependentResults()
{
    // Cleared first, so that each early return leaves the time values hidden.
    fShowTimeValues = false;
    const auto t = fData.getTimeDependingParameters();
    if (!t.useTime)
        return;
    const auto* m = getActualMaterialParameters();
    // An uncoated sample shows its time values whatever layer is selected. A coated one needs a
    // selected layer from 1 to the layer amount, so selecting 0 there shows nothing.
    const bool onlySubstrate = m && m->getUsedLayers() == 0;
    const bool show = onlySubstrate || (inputs.materialPage.selectedLayer >= 1 &&
                                        inputs.materialPage.selectedLayer <= fData.getLayerAmount());
    if (!show)
        return;
    fe0 = t.e0;
    fE0Text = "E0: " + valueText(t.e0, 4, 9);
    fe1 = t.e1;
    fE1Text = "E1: " + valueText(t.e1, 4, 9);
    fc = t.c;
    // The time constant is the reciprocal of c, so 0.5 gives 2 s; the test avoids dividing by
    // zero.
    if (t.c != 0)
        fTauText = "\xCF\x84: " + formatFloatGeneral(1 / t.c, 4, getDecimalSeparator()) + " s";
    fShowTimeValues = true;
    // No angular frequency is proposed in this edition, and the storage and
    // loss moduli are not computed.
    fOmega = 0;
}

void TStrelvoResultPage::fillLayerResults()
{
    const auto* m = getActualMaterialParameters();
    if (!m)
        return;
    const auto& page = inputs.materialPage;
    const int u = m->getUsedLayers();
    const bool useTime = fData.getTimeDependingParameters().useTime;
    // The substrate's modulus is replaced by a text only when the evaluation is time dependent and
    // the substrate itself was selected.
    if (!useTime || page.selectedLayer != 0)
        fLayers.setEValueInGigaPascal(0, m->getPureEmodValueInGigaPascal(u + 1, 0));
    else
        fLayers.setEValueAsText(0, kTimeDependentEmodText);
    fLayers.setIntrXValueInGigaPascal(0, m->getIntrinsicXValue(u + 1));
    fLayers.setIntrYValueInGigaPascal(0, m->getIntrinsicYValue(u + 1));
    fLayers.setNyValue(0, m->getNyValue(u + 1));
    fLayers.setFittedLayer(fData.getFittedLayer());
    int k = 1;
    for (int i = 1; i <= fData.getLayerAmount(); ++i) {
        if (!fData.getLineData(i)->wasLayerUsed()) {
            fLayers.hideLine(i);
            continue;
        }
        fLayers.showLine(i);
        if (page.selectedLayer == i) {
            if (useTime) {
                fLayers.setEValueAsText(i, kTimeDependentEmodText);
            } else {
                // The fitted line takes its modulus and thickness from the record, since these are
                // the results and not the material's entries.
                fLayers.setEValueInGigaPascal(fData.getFittedLayer(), fData.getFittedEmodValue());
                fLayers.setHeightValueInMicrometer(fData.getFittedLayer(), fData.getFittedHeight());
            }
        } else {
            fLayers.setEValueInGigaPascal(i, m->getPureEmodValueInGigaPascal(k, 0));
        }
        fLayers.setIntrXValueInGigaPascal(i, m->getIntrinsicXValue(k));
        fLayers.setIntrYValueInGigaPascal(i, m->getIntrinsicYValue(k));
        fLayers.setNyValue(i, m->getNyValue(k));
        // The fitted line is left out so that the material's height doesn't replace the fitted
        // one.
        if (i != fData.getFittedLayer())
            fLayers.setHeightValueInMicrometer(i, m->getHeightValueForView(i));
        ++k;
    }
}

void TStrelvoResultPage::showMaximumStresses()
{
    const auto* m = getActualMaterialParameters();
    if (!m)
        return;
    const int u = m->getUsedLayers();
    // Writes one table line from the record's stresses: a stored 0.005 TPa is shown as 5 GPa. The
    // line index must lie within the record, as the pointer isn't tested; the calls below keep to
    // 0 up to the layer amount.
    const auto show = [this, m](int line, int materialIndex) {
        const auto* l = fData.getLineData(line);
        fLayers.setYieldStrengthValueInGigaPascal(line, 1000 * l->getMaxVMValue(),
                                                  m->getYieldStrengthValueInGigaPascal(materialIndex));
        fLayers.setMaxXXValueInGigaPascal(line, 1000 * l->getMaxXXValue());
    };
    show(0, u + 1);
    for (int i = 1; i <= fData.getLayerAmount(); ++i)
        if (inputs.materialPage.useLayer(i))
            show(i, i);
}

// A layer count of -1 marks a missing material and keeps it apart from an uncoated one, whose
// count is 0.
void TStrelvoResultPage::showIndentCheckResults()
{
    const auto* m = getActualMaterialParameters();
    fIndentCheck.updateResults(fData, m ? m->getUsedLayers() : -1, inputs.materialPage.selectedLayerPosition,
                               fCheckNoise);
}

// aDoIndentCheck also decides whether the hardness is computed anew. With it the running flag is
// still set on return; without it the flow ends here.
void TStrelvoResultPage::setResults(bool aDoIndentCheck)
{
    fFlowRunning = true;
    takeFittedValues();
    updateHardnessTexts(aDoIndentCheck);
    if (!aDoIndentCheck)
        fFlowRunning = false;
}

// The indent check reads the record, so it comes after setResults has stored the fitted values and
// the usage flags.
void TStrelvoResultPage::updateForm(bool aDoIndentCheck)
{
    updateGraph2D(aDoIndentCheck);
    setResults(aDoIndentCheck);
    showIndentCheckResults();
    fIndentCheck.calcWorstCaseEstimates(inputs.estimate, true);
}

// Only a field of two or more dimensions enables the graph; a smaller one leaves the flag
// unchanged.
void TStrelvoResultPage::setStressField(int aDimension)
{
    if (aDimension > 1)
        fFieldWasSet = true;
}

// Null is ignored and keeps the earlier field, unlike the record's own setField, which would clear
// it. A one-dimensional field is stored as well, though it doesn't enable the graph.
void TStrelvoResultPage::setStressField(const IQVField* aField)
{
    if (!aField)
        return;
    setStressField(aField->getDimension());
    fData.setField(aField);
}

// With aUpdatePage false the table keeps its old numbers until it is next filled.
void TStrelvoResultPage::setActualMaterialParameter(const TMaterialParam& aParam, bool aUpdatePage)
{
    fData.setMaterialParameters(aParam);
    if (aUpdatePage)
        fillLayerResults();
}

void TStrelvoResultPage::findMaxValuesAndUpdateFormular(const TIndenterListItem* aIndenter)
{
    fData.setIndenter(aIndenter);
    // The record's material takes precedence when results are shown, so it must be refreshed
    // before updateForm, or the new results would be shown with the material of an earlier run.
    if (inputs.currentMaterial)
        fData.setMaterialParameters(*inputs.currentMaterial);
    updateForm(true);
    if (showVonMisesGraph)
        showVonMisesGraph();
}

void TStrelvoResultPage::updateGraph2D(bool)
{
    if (!fFieldWasSet)
        return;
    // Counts redraws even when no callback is set.
    ++fGraphRedraws;
    if (redrawGraph)
        redrawGraph();
}

void TStrelvoResultPage::deactivateDeepChecks()
{
    // The flag is handed over by showIndentCheckResults, so it takes effect the next time that
    // runs.
    fCheckNoise = false;
    fIndentCheck.deactivateErrorEstimates();
}

void TStrelvoResultPage::save2Ini(IOrvikIniFile& aIni)
{
    aIni.setActiveSection(getSectionName());
    // Keys carry the line number, from "maxvm_0" for the substrate up to the last layer;
    // loadFromIni builds the same names, so both must change together.
    for (int i = 0; i <= fData.getLayerAmount(); ++i) {
        const auto* l = fData.getLineData(i);
        const auto n = std::to_string(i);
        aIni.writeDoubleValue("maxvm_" + n, l->getMaxVMValue());
        aIni.writeDoubleValue("maxxx_" + n, l->getMaxXXValue());
        aIni.writeDoubleValue("indent_check_layer_" + n, l->getIndentcheckValue());
    }
    // The noise floor is written as a percentage of the maximum fit depth: 2 over a depth of 200
    // gives 1. It is computed from the page inputs and not taken from the record, and a zero depth
    // or a non-finite quotient is written as 0.
    const double noise =
        inputs.loadMaxFitDepth != 0 ? inputs.loadNoiseFloor / inputs.loadMaxFitDepth * 100 : 0;
    aIni.writeDoubleValue("hardness", fData.getCorrectedHardnessValue());
    aIni.writeDoubleValue("indent_check_indenter", fData.getIndenterIndentCheckValue());
    aIni.writeDoubleValue("indent_check_noisefloor", std::isfinite(noise) ? noise : 0);
    aIni.writeDoubleValue("classic_hardness", fData.getClassicHardnessResult());
    aIni.writeDoubleValue("classic_emod", fData.getClassicEmodResult());
    aIni.writeDoubleValue("max_force", fData.getMaximumNormalForce());
    aIni.writeDoubleValue("max_depth", fData.getMaximumDepth());
    aIni.writeDoubleValue("plastic_depth", fData.getPlasticDepth());
    aIni.writeDoubleValue("poisson", fData.getPoissonRation());
    aIni.writeDoubleValue("eff_ind_b", fData.getEffectiveIndenterB());
    aIni.writeDoubleValue("eff_ind_n", fData.getEffectiveIndenterN());
    const auto t = fData.getTimeDependingParameters();
    // The flag is written in either case, because the loader decides by it whether to read the
    // creep keys.
    aIni.writeBooleanValue("creep_results", t.useTime);
    if (t.useTime) {
        aIni.writeBooleanValue("iscreepmethod", t.isCreep);
        aIni.writeDoubleValue("creep_e0", t.e0);
        aIni.writeDoubleValue("creep_e1", t.e1);
        aIni.writeDoubleValue("creep_c", t.c);
        aIni.writeDoubleValue("creep_t0", t.t0);
        aIni.writeDoubleValue("creep_e2", t.e2);
        aIni.writeDoubleValue("creep_c2", t.c2);
        aIni.writeDoubleValue("creep_kappa", t.kappa);
    }
}

namespace {

// A present value that is no number is an error, not a 0.
double readCheckedDouble(const IOrvikIniFile& aIni, const std::string& aKey)
{
    const std::string text = aIni.readStringValue(aKey, "");
    if (!text.empty()) {
        double value = 0;
        // Point and comma are both accepted as decimal separator, as are the three special words.
        // Something like "12x" throws with the key and the text in the message.
        if (!parseFloatStrict(text, '.', value) && !parseFloatStrict(text, ',', value) && text != "NAN" &&
            text != "INF" && text != "-INF")
            throw ConvertError(aKey + "=" + text);
    }
    // A missing or empty key arrives here unchecked and yields 0.
    return aIni.readDoubleValue(aKey, 0);
}

} // namespace

void TStrelvoResultPage::loadFromIni(IOrvikIniFile& aIni)
{
    // Remembered so that the caller's section is active again after success and failure alike.
    const std::string oldSection = aIni.getActiveSection();
    aIni.setActiveSection(getSectionName());
    const auto d = [&aIni](const std::string& key) { return readCheckedDouble(aIni, key); };
    try {
        // The number of lines comes from the record as constructed, not from the file, so the page
        // must already have the right layer amount.
        for (int i = 0; i <= fData.getLayerAmount(); ++i) {
            auto* l = fData.getLineData(i);
            const auto n = std::to_string(i);
            l->setMaxVMValue(d("maxvm_" + n));
            l->setMaxXXValue(d("maxxx_" + n));
            l->setIndentcheckValue(d("indent_check_layer_" + n));
        }
        fData.setIndenterIndentCheckValue(d("indent_check_indenter"));
        fData.setCorrectedHardnessValue(d("hardness"));
        fData.setClassicHardnessResult(d("classic_hardness"));
        fData.setClassicEmodResult(d("classic_emod"));
        const double noise = d("indent_check_noisefloor");
        TTimeDepEmodParams t;
        t.useTime = aIni.readBooleanValue("creep_results", false);
        if (t.useTime) {
            t.isCreep = aIni.readBooleanValue("iscreepmethod", false);
            t.e0 = d("creep_e0");
            t.e1 = d("creep_e1");
            t.c = d("creep_c");
            t.t0 = d("creep_t0");
            t.e2 = d("creep_e2");
            t.c2 = d("creep_c2");
            t.kappa = d("creep_kappa");
        }
        aIni.setActiveSection(oldSection);

        // The section holds neither the fitted layer nor the layer usage; both come from the page
        // inputs, which must be filled before loading.
        takeFittedValues();
        // The hardness is computed from force and radius only if the file gave none or 0.
        updateHardnessTexts(fData.getCorrectedHardnessValue() == 0);
        fData.setNoiseFloorValue(noise);
        fData.setTimeDependingParameters(t);
        showIndentCheckResults();
        fIndentCheck.calcWorstCaseEstimates(inputs.estimate, true);
        const auto* m = getActualMaterialParameters();
        const int fitted = fData.getFittedLayer();
        if (m && fitted != 0)
            fData.setFittedValues(fitted, m->getPureEmodValueInGigaPascal(fitted, 0),
                                  m->getEnteredHeightValue(fitted));
        else if (m)
            fData.setFittedValues(0, m->getPureEmodValueInGigaPascal(1, 0), 0);
    } catch (...) {
        // Values read before the failure stay in the record; only the active section is put back
        // before the exception goes on.
        aIni.setActiveSection(oldSection);
        throw;
    }
}

void TStrelvoResultPage::exportResults(const std::string& aFileName)
{
    // The table and the summary go to the file in one write, so a failure
    // leaves no table without its summary.
    std::string text = fLayers.resultsText();
    const std::string sep(1, fLayers.getExportSeparator());
    const auto add = [&text](const std::string& line) { text += line + "\n"; };
    add("");
    // Stored in TPa, hence the factor 1000; the classic values below are already in GPa.
    add("corrected hardness" + sep + floatToStrFixed(fData.getCorrectedHardnessValue() * 1000) + sep + "GPa");
    add("classic hardness" + sep + floatToStrFixed(fData.getClassicHardnessResult()) + sep + "GPa");
    add("classic young's modulus" + sep + floatToStrFixed(fData.getClassicEmodResult()) + sep + "GPa");
    const auto t = fData.getTimeDependingParameters();
    if (t.useTime) {
        add("");
        // Takes a text as shown on the page apart into number and unit columns, so these numbers
        // have the page's rounding. "E0: 70 GPa" gives 70 and GPa.
        const auto line = [&](const std::string& prefix, const std::string& shown,
                              const std::string& shownPrefix) {
            // rfind from position 0 matches only at the very start, so a text without the prefix,
            // such as an empty one, is used whole.
            const std::string rest =
                shown.rfind(shownPrefix, 0) == 0 ? shown.substr(shownPrefix.size()) : shown;
            const auto [number, unit] = splitAtFirstBlank(rest);
            add(prefix + sep + number + sep + unit);
        };
        line("E0: ", fE0Text, "E0: ");
        line("E1: ", fE1Text, "E1: ");
        // The page shows the Greek letter, while the file gets the plain word.
        line("tau: ", fTauText, "\xCF\x84: ");
        line("E': ", fStorageText, "E': ");
        line(kLossModulusPrefix, fLossText, kLossModulusPrefix);
        add("omega" + sep + formatFloatGeneral(fOmega, 15, getDecimalSeparator()) + sep + "1/s");
        add("creep op type: " + sep + std::to_string(t.fcreepoptype) + sep);
        add("creep holdtime type: " + sep + std::to_string(t.fcreepholdtimetype) + sep);
    }
    writeWholeFileAtomically(aFileName, text);
}

// Puts the results next to the project under the same name. Only the last extension is replaced,
// so "run.v2.prj" becomes "run.v2.csv".
std::string TStrelvoResultPage::resultsFileNameForProject(const std::string& aProjectFileName)
{
    std::filesystem::path p(aProjectFileName);
    const auto name = p.filename().replace_extension(".csv");
    return (p.parent_path() / name).string();
}

// Largest von Mises stresses in GPa, with the substrate at index 0 and layer i at index i, unused
// layers included.
ExtNArray TStrelvoResultPage::getYieldValues() const
{
    ExtNArray out(static_cast<std::size_t>(fData.getLayerAmount()) + 1);
    for (int i = 0; i <= fData.getLayerAmount(); ++i)
        out[static_cast<std::size_t>(i)] = 1000 * fData.getLineData(i)->getMaxVMValue();
    return out;
}

// Same layout and unit as getYieldValues, but for the XX stresses.
ExtNArray TStrelvoResultPage::getTensileValues() const
{
    ExtNArray out(static_cast<std::size_t>(fData.getLayerAmount()) + 1);
    for (int i = 0; i <= fData.getLayerAmount(); ++i)
        out[static_cast<std::size_t>(i)] = 1000 * fData.getLineData(i)->getMaxXXValue();
    return out;
}

ExtNArray TStrelvoResultPage::getIndentationPercents() const
{
    // One entry more than there are lines, as the indenter's share goes last: three layers give
    // five entries, with the indenter at index 4.
    ExtNArray out(static_cast<std::size_t>(fData.getLayerAmount()) + 2);
    for (int i = 0; i <= fData.getLayerAmount(); ++i)
        out[static_cast<std::size_t>(i)] = fData.getLineData(i)->getIndentcheckValue();
    out.back() = fData.getIndenterIndentCheckValue();
    return out;
}

// The error report carries the reason, for instance the key and text of an unreadable number.
bool loadStrelvoResultInputs(TStrelvoResultPage& aPage, IOrvikIniFile& aIni)
{
    try {
        aPage.loadFromIni(aIni);
        return true;
    } catch (const std::exception& e) {
        sendErrorNumber(kStrelvoResultLoadErrorNumber, e.what(), false);
        return false;
    }
}

bool exportResultsBesideProject(TStrelvoResultPage& aPage, const std::string& aProjectFileName)
{
    return exportResultsToFile(aPage, TStrelvoResultPage::resultsFileNameForProject(aProjectFileName));
}

// Here the report names the target file instead of the reason for the failure.
bool exportResultsToFile(TStrelvoResultPage& aPage, const std::string& aFileName)
{
    try {
        aPage.exportResults(aFileName);
        return true;
    } catch (const std::exception&) {
        sendErrorNumber(kResultsFileWriteErrorNumber, aFileName, false);
        return false;
    }
}

} // namespace lamivex
