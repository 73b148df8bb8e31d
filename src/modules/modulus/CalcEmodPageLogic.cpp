#include "modules/modulus/CalcEmodPageLogic.h"

#include "app/widgets/MessageDialog.h"
#include "core/base/AtomicFileWriter.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/params/IndenterList.h"
#include "core/params/PublicValues.h"
#include "data/curves/NullCurveDialogs.h"
#include "persistence/ini/OrvikIniFile.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace lamivex {

namespace {

enum : int {
    kMsgNoCurveForImport = 211,
    kMsgNoFitParametersForImport = 212,
    kMsgSaveEmodInputs = 213,
    kMsgNoFitResults = 214,
    kMsgSaveCurveValues = 1409,
};

constexpr const char* kHintChooseLayer =
    "Please select the coating for which you want to fit the Young's modulus.";
constexpr const char* kHintLoadCurve = "Now load or import the curve which should be used for the fit.";
constexpr const char* kHintSetDi = "Please set or import the di (which describe the indenter shape).";

std::string withSeparator(std::string aText, char aSeparator)
{
    for (char& c : aText)
        if (c == '.')
            c = aSeparator;
    return aText;
}

std::string fixedText(double aValue, int aDecimals)
{
    if (!std::isfinite(aValue))
        return formatFloatGeneral(aValue, 15);
    // The largest double has 309 digits before the point, so the buffer also has room for the few
    // decimals asked for here. std::to_chars writes a point whatever the locale, which is why the
    // separator is put in afterwards.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, aValue, std::chars_format::fixed, aDecimals);
    return withSeparator(std::string(buf, r.ptr), getDecimalSeparator());
}

std::string generalText(double aValue, int aDigits)
{
    return formatFloatGeneral(aValue, aDigits, getDecimalSeparator());
}

double pow10(int aExponent)
{
    return std::pow(10.0, aExponent);
}

// The prefix letter of a power of ten, as the axis captions show it.
std::string prefixOf(int aExponent)
{
    switch (aExponent) {
    case 12:
        return "T";
    case 9:
        return "G";
    case 6:
        return "M";
    case 3:
        return "k";
    case 0:
        return "";
    case -3:
        return "m";
    case -6:
        return "\u00B5";
    case -9:
        return "n";
    case -12:
        return "p";
    case -15:
        return "f";
    default:
        // Powers without a letter are written out: -18 gives "e-18 ", with the blank parting it
        // from the unit.
        return "e" + std::to_string(aExponent) + " ";
    }
}

// The page's layer lines as the weakened interfaces see them.
class TPageWeakInterfaceLines : public IWeakInterfaceLines {
public:
    // Writes straight into the page state and notifies nobody, so the page methods that pass this
    // object on call changed() themselves. Line numbers out of range are ignored or answered with
    // false or empty text.
    TPageWeakInterfaceLines(TCalcEmodPageState& aState, ICalcEmodPageSources& aSources)
        : fState(aState), fSources(aSources)
    {
    }
    bool isLineCheckBoxVisible(int aLine) override { return valid(aLine) && line(aLine).visible; }
    bool isMaterialLayerUsed(int aLine) override { return fSources.isLayerUsed(aLine); }
    double getMaterialPageEmodInGPa(int aLine) override { return fSources.getMaterialEmodInGPa(aLine); }
    std::string getRatioLabelText(int aLine) override
    {
        return valid(aLine) ? line(aLine).nyText : std::string();
    }
    void showInterfaceLine(int aLine, const std::string& aEmodText, const std::string& aRatioText,
                           const std::string& aThicknessText) override
    {
        if (!valid(aLine))
            return;
        TEmodLayerLine& l = line(aLine);
        // An interface line is shown but cannot be ticked, so it is not offered as the layer to
        // fit.
        l.checked = false;
        l.enabled = false;
        l.visible = true;
        l.emodLabelVisible = true;
        l.emodText = aEmodText;
        l.nyText = aRatioText;
        l.heightText = aThicknessText;
    }
    void setThicknessLabel(int aLine, const std::string& aText) override
    {
        if (valid(aLine))
            line(aLine).heightText = aText;
    }
    void setEmodLabel(int aLine, const std::string& aText) override
    {
        if (valid(aLine))
            line(aLine).emodText = aText;
    }

private:
    bool valid(int aLine) const { return aLine >= 0 && aLine < static_cast<int>(fState.lines.size()); }
    TEmodLayerLine& line(int aLine) { return fState.lines[static_cast<std::size_t>(aLine)]; }
    TCalcEmodPageState& fState;
    ICalcEmodPageSources& fSources;
};

} // namespace

// Finds the multiple of three that brings a value above 1 and up to 1000. For 0.5 the first loop
// reaches 500000 with e = 6, and the second goes back to 500 with e = 3. For 2500 only the second
// runs, giving 2.5 and -3. Exactly 1 becomes 1000 with e = 3, because both loops stop at 1000.
int engineeringExponent(double aValue)
{
    double x = std::fabs(aValue);
    // Zero would never leave the first loop and infinity never the second.
    if (x == 0.0 || !std::isfinite(x))
        return 0;
    int e = 0;
    while (x < 1000.0) {
        e += 3;
        x *= 1000.0;
    }
    while (x > 1000.0) {
        e -= 3;
        x /= 1000.0;
    }
    return e;
}

std::string pascalPrefix(int aExponent)
{
    // The value is in GPa, thus 10^9 Pa, and multiplying it by 10^e lowers the unit by the same
    // power: e = 3 leaves 10^6, "M".
    return prefixOf(9 - aExponent);
}

void emodValueTexts(double aGPa, std::string& aValueText, std::string& aUnitText)
{
    const int e = engineeringExponent(aGPa);
    // One exponent serves both number and unit, so they stay in step: 0.5 gives "500.000000" and
    // "MPa".
    aValueText = fixedText(aGPa * pow10(e), 6);
    aUnitText = pascalPrefix(e) + "Pa";
}

// Starts the fit on the far side of the measured value from the substrate. Effective 200 over a
// substrate of 400 starts at 100; effective 300 over 200 starts at 350. Equal values start at the
// effective modulus itself.
double emodStartValue(double aEffective, double aSubstrate)
{
    if (aSubstrate > aEffective)
        return aEffective / 2.0;
    return aEffective + (aEffective - aSubstrate) / 2.0;
}

// Keeps the two ends of the fit range at least one percent apart: 20 and 80 allow the lower end up
// to 79 and the upper down to 21.
TFitRangeLimits fitRangeLimits(int aLower, int aUpper)
{
    return {aUpper - 1, aLower + 1};
}

// Writes numbers in a fixed column of 23 characters: sign or blank, 15 digits with separator, "E",
// sign and four exponent digits. 12.5 becomes " 1.25000000000000E+0001". Such a number fills the
// column by itself, so the padding at the end serves the texts of non-finite values.
std::string emodAsciiNumber(double aValue, char aSeparator)
{
    std::string text;
    if (!std::isfinite(aValue)) {
        text = formatFloatGeneral(aValue, 15);
    } else {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(aValue), std::chars_format::scientific, 14);
        std::string s(buf, r.ptr);
        const auto ePos = s.find('e');
        // std::to_chars gives at least two exponent digits, such as "+01". The exponent is read as
        // a number and padded with zeros to four.
        const int exponent = std::atoi(s.c_str() + ePos + 1);
        std::string digits = std::to_string(std::abs(exponent));
        digits.insert(0, digits.size() < 4 ? 4 - digits.size() : 0, '0');
        text = std::string(aValue < 0 ? "-" : " ") + withSeparator(s.substr(0, ePos), aSeparator) + "E" +
               (exponent < 0 ? "-" : "+") + digits;
    }
    if (text.size() < 23)
        text.insert(0, 23 - text.size(), ' ');
    return text;
}

std::vector<std::string> emodAsciiLines(const std::string& aLeftCaption, const std::string& aBottomCaption,
                                        const GraphPointArray& aPoints, char aSeparator)
{
    std::vector<std::string> lines{aLeftCaption, aBottomCaption, "", "load\t\t\tdepth"};
    lines.reserve(aPoints.size() + 4);
    for (const auto& p : aPoints)
        lines.push_back(emodAsciiNumber(p.y, aSeparator) + "\t" + emodAsciiNumber(p.x, aSeparator));
    return lines;
}

bool saveEmodAsciiFile(const std::string& aFileName, const std::vector<std::string>& aLines)
{
    try {
        TAtomicFileWriter writer(aFileName);
        for (const auto& line : aLines) {
            writer.write(line);
            writer.write("\n");
        }
        // The commit comes after the last line, so an error while writing skips it and ends in the
        // message and false.
        writer.commit();
        return true;
    } catch (const std::exception& e) {
        showInputError(kMsgSaveCurveValues, aFileName + ": " + e.what());
        return false;
    }
}

TCalcEmodPageLogic::TCalcEmodPageLogic(ICalcEmodPageSources& aSources, int aMaxLayers,
                                       const TLoadPageEnvironment& aEnvironment)
    : fSources(aSources), fMaxLayers(aMaxLayers < 0 ? 0 : aMaxLayers), fEnv(aEnvironment),
      fLine(aEnvironment, aMaxLayers), fWeak(aMaxLayers)
{
    fState.lines.resize(static_cast<std::size_t>(fMaxLayers) + 1);
    fWeakLines = std::make_unique<TPageWeakInterfaceLines>(fState, fSources);
    fLine.setCaller(this);
    fLine.indenterKindChanged();
}

TCalcEmodPageLogic::TBatch::~TBatch()
{
    // Only the outermost batch notifies, and only if something changed. The flag is cleared before
    // the callback, so a batch opened inside the callback starts afresh and does not notify again
    // for old changes.
    if (--fPage.fBatchDepth == 0 && fPage.fChangePending) {
        fPage.fChangePending = false;
        if (fPage.fChanged)
            fPage.fChanged();
    }
}

void TCalcEmodPageLogic::changed()
{
    if (fBatchDepth > 0) {
        fChangePending = true;
        return;
    }
    if (fChanged)
        fChanged();
}

int TCalcEmodPageLogic::getFittedDataCount() const
{
    // The first slot decides for the whole list: with it empty the count is 0, otherwise the
    // number of the last slot.
    return fFits.getFitData(TEmodFitDataList::kFirstSlot) ? TEmodFitDataList::kLastSlot : 0;
}

// Brings the page to its starting state from the public material: texts, fit range, enabled lines
// and no layer chosen. The modes then decide which layer is ticked and what is imported. Unless
// forced, a later visit with the graph still shown leaves the page as it is.
void TCalcEmodPageLogic::SetupForm(TSender aSender, bool aForce)
{
    TBatch batch(*this);
    (void)aSender;
    if (!aForce && fState.graphVisible && fResetMade)
        return;
    if (fEnvSource)
        fEnv = fEnvSource();
    fResetMade = true;
    fState.okEnabled = false;
    fState.bestFitVisible = false;
    fWeak.clear();
    const TMaterialParam* mat = getPublicMaterialParam();
    int k = 1;
    for (int j = 1; j <= fMaxLayers; ++j) {
        auto& line = fState.lines[static_cast<std::size_t>(j)];
        line.checked = false;
        line.visible = fSources.isLayerUsed(j);
        line.emodLabelVisible = true;
        if (line.visible && mat) {
            line.emodText = generalText(mat->getPureEmodValueInGigaPascal(k, 0.0), 6) + " GPa";
            line.nyText = generalText(mat->getNyValue(k), 6);
            line.heightText = generalText(mat->getHeightValueForView(k), 6) + " \u00B5m";
            ++k;
        }
    }
    auto& substrate = fState.lines[0];
    substrate.checked = false;
    substrate.visible = true;
    substrate.emodLabelVisible = true;
    if (mat) {
        // The substrate follows the last used layer in the material: with two layers it is number
        // 3.
        const int s = mat->getUsedLayers() + 1;
        substrate.emodText = generalText(mat->getPureEmodValueInGigaPascal(s, 0.0), 6) + " GPa";
        substrate.nyText = generalText(mat->getNyValue(s), 6);
    }
    // Fit results that are already held, such as those just read from a project, keep the view
    // from being cleared.
    if (!fFits.getFitData(TEmodFitDataList::kFirstSlot))
        clearView();
    // The full range again: the upper end at 100 allows the lower end up to 99, and the lower end
    // at 1 allows the upper down to 2.
    setUpperPercent(100);
    setLowerPercent(1);
    for (auto& line : fState.lines)
        line.enabled = true;
    const TLoadPageModes& m = fEnv.modes;
    if (!m.strelvoProduct && !m.nimbrel && !m.strelvoLateral) {
        if (!guidedMode(m)) {
            if (!fDuringLoad)
                fSources.materialPageOK();
        } else {
            substrate.enabled = !fSources.isStrelvoModuleUsed();
        }
    }
    // The ticks were removed above without clickLayerBox(), so the choice belonging to them has to
    // be dropped here.
    fCemLayer = 0;
    fCemLayerIndex = -1;
    if (!fDuringLoad && !m.strelvoProduct && !m.nimbrel)
        showSuppressibleMessage(kHintChooseLayer, 3);
    // Reading a project imports the curve after its own layer choice.
    if (!fDuringLoad && m.strelvoLateral) {
        clickLayerBox(0, true);
        if (importCurveFromLoadPage())
            importFitParametersFromLoadPage(true, false);
        // This has to follow the import, because fillInputGraph() can turn the indenter line on.
        fLine.setVisibility(false);
        fState.importButtonsVisible = false;
        fState.fitAccuracy = 1;
    }
    if (!fDuringLoad && materialSelectionMode(m))
        selectMaterialFromMaterialPage();
    changed();
}

// Differs from materialSelectionMode() at both ends: strelvoLateral and fitLayerHeight count only
// here, and strelvoProduct with noModule only there.
bool TCalcEmodPageLogic::guidedMode(const TLoadPageModes& aModes)
{
    return aModes.strelvo || aModes.strelvoLateral || aModes.strelvoErrorEstimate || aModes.nyFit ||
           aModes.emodProfile || aModes.fitLayerHeight || aModes.nimbrel;
}

bool TCalcEmodPageLogic::materialSelectionMode(const TLoadPageModes& aModes)
{
    return (aModes.strelvoProduct && aModes.noModule) || aModes.strelvo || aModes.strelvoErrorEstimate ||
           aModes.emodProfile || aModes.nyFit || aModes.nimbrel;
}

void TCalcEmodPageLogic::selectMaterialFromMaterialPage()
{
    TBatch batch(*this);
    bool ticked = false;
    for (int j = 0; j <= fMaxLayers; ++j)
        if (fSources.isLayerSelected(j) && fState.lines[static_cast<std::size_t>(j)].visible) {
            // A tick removes the others, so with several selected layers the last visible one
            // stays chosen.
            clickLayerBox(j, true);
            ticked = true;
        }
    // A selected layer that is not used stands for the substrate, as the
    // material page's OK makes it.
    if (!ticked)
        for (int j = 1; j <= fMaxLayers && !ticked; ++j)
            if (fSources.isLayerSelected(j)) {
                clickLayerBox(0, true);
                ticked = true;
            }
    // The material page has made the choice, so the boxes are locked. This comes after the ticking
    // and leaves the chosen line as it is.
    for (auto& line : fState.lines)
        line.enabled = false;
    // The step opens on every visit: a curve not fitted yet is no error here
    // (the indenter line's import still tells it).
    if (importCurveFromLoadPage())
        importFitParametersFromLoadPage(true, false);
}

// Makes one line the fitted layer, or none when its tick is removed. The start value, the graph
// and the panels follow that choice. A call that arrives while another is at work is ignored, so
// setting boxes cannot start the method again.
void TCalcEmodPageLogic::clickLayerBox(int aLine, bool aChecked)
{
    TBatch batch(*this);
    if (aLine < 0 || aLine > fMaxLayers || fBlockCbClick)
        return;
    fBlockCbClick = true;
    auto& lines = fState.lines;
    lines[static_cast<std::size_t>(aLine)].checked = aChecked;
    // The line chosen before had its modulus label hidden in favour of the start value and gets it
    // back.
    if (aChecked && fCemLayerIndex >= 0)
        lines[static_cast<std::size_t>(fCemLayerIndex)].emodLabelVisible = true;
    fState.startVisible = true;
    fCemLayer = 0;
    for (int j = 0; j <= fMaxLayers; ++j)
        if (j != aLine)
            lines[static_cast<std::size_t>(j)].checked = false;
    bool chosen = false;
    if (aLine == 0) {
        int visible = 0;
        for (int j = 1; j <= fMaxLayers; ++j)
            visible += lines[static_cast<std::size_t>(j)].visible ? 1 : 0;
        if (aChecked) {
            fCemLayerIndex = 0;
            // As the substrate lies below the visible layers, two of them make it layer 3.
            fCemLayer = visible + 1;
            chosen = true;
        }
    } else {
        int count = 0;
        for (int j = 1; j <= fMaxLayers; ++j) {
            const auto& line = lines[static_cast<std::size_t>(j)];
            if (line.visible)
                ++count;
            if (line.checked) {
                fCemLayer = count;
                fCemLayerIndex = j;
                chosen = true;
                break;
            }
        }
    }
    if (!chosen) {
        fCemLayerIndex = -1;
        fCemLayer = 0;
    }
    if (chosen) {
        lines[static_cast<std::size_t>(fCemLayerIndex)].emodLabelVisible = false;
        // With the x fit selected the effective modulus is the starting point, otherwise the value
        // the material page holds for the line.
        const double start = fLine.isXFitSelected() ? fSources.getEffectiveEmodInGPa()
                                                    : fSources.getMaterialEmodInGPa(fCemLayerIndex);
        fState.startText = generalText(start, 15);
        fState.startLine = fCemLayerIndex;
        fState.graphVisible = true;
        if (!fEnv.modes.strelvo && !fEnv.modes.strelvoProduct && !fEnv.modes.nyFit)
            fState.importButtonsVisible = true;
        if (!fActCurve && !fDuringLoad && !fEnv.modes.strelvoProduct && !fEnv.modes.nimbrel &&
            !fEnv.modes.strelvo)
            showSuppressibleMessage(kHintLoadCurve, 4);
        // The indenter line and the calculation panel appear only once there is a curve to fit.
        if (!fState.inputPoints.empty()) {
            fLine.setVisibility(!fEnv.modes.strelvo);
            fState.calcPanelVisible = designAllows(true);
        }
    } else {
        fState.startLine = -1;
        fState.startVisible = false;
        fState.graphVisible = false;
        fLine.setVisibility(false);
        fState.calcPanelVisible = false;
    }
    fBlockCbClick = false;
    changed();
}

// Empties the graph and hides what depends on it, whereas resetView() drops only the result panels
// and fit lines and leaves the measured curve. Neither touches the fit results themselves or
// notifies.
void TCalcEmodPageLogic::clearView()
{
    fState.importButtonsVisible = false;
    for (auto& p : fState.panels) {
        p.visible = false;
        p.drawGraph = true;
    }
    fState.inputPoints.clear();
    for (auto& l : fState.fitLines)
        l.clear();
    fState.startVisible = false;
    fState.graphVisible = false;
    fLine.setVisibility(false);
    fState.calcPanelVisible = false;
}

void TCalcEmodPageLogic::resetView()
{
    for (auto& p : fState.panels) {
        p.visible = false;
        p.drawGraph = true;
    }
    for (auto& l : fState.fitLines)
        l.clear();
}

void TCalcEmodPageLogic::resetBeforeLoad()
{
    fFits = TEmodFitDataList();
    fFits.createFitClasses();
    fState.inputPoints.clear();
    resetView();
    changed();
}

void TCalcEmodPageLogic::resetButtonClick()
{
    TBatch batch(*this);
    // The old results are still held at this point, so SetupForm() does not clear the view if
    // there are any. The fit lines and panels are therefore removed separately afterwards.
    SetupForm(nullptr, true);
    resetView();
    fState.okEnabled = false;
    fFits = TEmodFitDataList();
    fFits.createFitClasses();
    changed();
}

void TCalcEmodPageLogic::fillInputGraph(int aForceSpin, int aHeightSpin)
{
    (void)aForceSpin;
    (void)aHeightSpin;
    if (!fActCurve)
        return;
    // The depth factor counts from the micrometre, hence the -6: factor 0 gives "µm", factor -3
    // gives "nm". The load factor counts from the newton, so -3 gives "mN".
    fState.bottomCaption = "depth (" + prefixOf(fActCurve->getDepthFactor() - 6) + "m)";
    fState.leftCaption = "load (" + prefixOf(fActCurve->getLoadFactor()) + "N)";
    GraphPointArray points = fActCurve->getCompleteLoadDepthCurve();
    fState.inputPoints = points;
    const double maxLoad = fActCurve->getMaxLoad();
    if (!points.empty() && maxLoad > 0 && std::isfinite(maxLoad)) {
        // The lower end of the fit range starts at the load of the curve's last point: 20 out of a
        // maximum of 100 gives 20 percent. It is held between 1 and 99, and a maximum that is zero
        // or not finite skips the step.
        const double share = 100.0 * points.back().y / maxLoad;
        if (std::isfinite(share))
            setLowerPercent(std::max(1, std::min(99, static_cast<int>(share))));
    }
    // The hint about the indenter shape comes only when the line is first shown, not with each
    // further curve.
    if (!fLine.isLineVisible()) {
        fLine.setVisibility(!fEnv.modes.strelvo);
        if (!fDuringLoad && !fEnv.modes.strelvoProduct && !fEnv.modes.nimbrel && !fEnv.modes.strelvo)
            showSuppressibleMessage(kHintSetDi, 5);
    }
    drawRangeLines();
}

void TCalcEmodPageLogic::drawRangeLines()
{
    // Cleared first, so that no lines of an earlier curve remain when there is none now.
    fState.lowerRange.clear();
    fState.upperRange.clear();
    if (!fActCurve || fState.inputPoints.empty())
        return;
    const double maxLoad = fActCurve->getMaxLoad();
    // The lines run a tenth beyond the greatest depth. With a maximum load of 50, a lower end of
    // 20 percent is drawn at 10.
    const double right = 1.1 * fActCurve->getMaxH0();
    const double lower = maxLoad * fState.lowerPercent / 100.0;
    const double upper = maxLoad * fState.upperPercent / 100.0;
    fState.lowerRange = {{0.0, lower}, {right, lower}};
    fState.upperRange = {{0.0, upper}, {right, upper}};
}

void TCalcEmodPageLogic::setLowerPercent(int aValue)
{
    // The lower end stops at the limit set by the upper: with the upper at 80 and a limit of 79,
    // asking for 90 gives 79, and the upper may then go down to 80. The inner maximum keeps the
    // bounds in order, which std::clamp requires.
    fState.lowerPercent = std::clamp(aValue, 1, std::max(1, fState.lowerMax));
    fState.upperMin = fitRangeLimits(fState.lowerPercent, fState.upperPercent).upperMin;
    if (fState.upperPercent < fState.upperMin)
        fState.upperPercent = std::min(100, fState.upperMin);
    drawRangeLines();
    changed();
}

void TCalcEmodPageLogic::setUpperPercent(int aValue)
{
    // The mirror of setLowerPercent(): with a lower end of 20 and a minimum of 21, asking for 10
    // gives 21, and the lower end may then rise to 20.
    fState.upperPercent = std::clamp(aValue, std::min(100, fState.upperMin), 100);
    fState.lowerMax = fitRangeLimits(fState.lowerPercent, fState.upperPercent).lowerMax;
    if (fState.lowerPercent > fState.lowerMax)
        fState.lowerPercent = std::max(1, fState.lowerMax);
    drawRangeLines();
    changed();
}

void TCalcEmodPageLogic::setDrawGraph(int aN, bool aDraw)
{
    if (aN < 1 || aN > 5)
        return;
    fState.panels[static_cast<std::size_t>(aN - 1)].drawGraph = aDraw;
    changed();
}

// Takes over the load page's curve and redraws what depends on it. The present curve is replaced
// only once a new one is in hand, so a failed import tells the user and leaves it in place.
bool TCalcEmodPageLogic::importCurveFromLoadPage()
{
    TBatch batch(*this);
    if (fSources.isLoadInputGraphEmpty()) {
        showInputError(kMsgNoCurveForImport);
        return false;
    }
    auto curve = fSources.getCurveForFit();
    if (!curve) {
        showInputError(kMsgNoCurveForImport);
        return false;
    }
    fActCurve = std::move(curve);
    fState.curveName = fSources.getCurveFileName();
    fillInputGraph(fSources.getForceSpinsave(), fSources.getHeightSpinsave());
    const int lower = static_cast<int>(fSources.getLowerFitRange());
    const int upper = static_cast<int>(fSources.getUpperFitRange());
    // The imported range only raises the ends that fillInputGraph() left: a lower end of 10 does
    // not replace 20, but 30 does. The upper end goes first, as it limits how far the lower may
    // rise.
    if (upper > fState.upperPercent)
        setUpperPercent(upper);
    if (lower > fState.lowerPercent)
        setLowerPercent(lower);
    // Trial points are scaled with the curve's depth factor, so results already held have to be
    // drawn again for the new curve.
    drawFitLines();
    changed();
    return true;
}

// Copies indenter, range, start value and time settings from the load page. False means that the
// data for a fit are incomplete; what was copied up to then stays.
bool TCalcEmodPageLogic::importFitParametersFromLoadPage(bool aWithLine, bool aTellMissingFit)
{
    TBatch batch(*this);
    if (aWithLine)
        fLine.importParameters();
    fState.indenterEmod = generalText(fSources.getIndenterEmodInGPa(), 15);
    fState.indenterNy = generalText(fSources.getIndenterNy(), 15);
    fState.fitPoints = fSources.getFitPoints();
    setUpperPercent(static_cast<int>(fSources.getUpperFitRange()));
    setLowerPercent(static_cast<int>(fSources.getLowerFitRange()));
    const double start = emodStartValue(fSources.getEffectiveEmodInGPa(), fSources.getMaterialEmodInGPa(0));
    fState.startText = fixedText(start, 2);
    fOPTimeFit = fSources.getTimeParams();
    // A time-dependent fit needs its first modulus, so zero ends the import, here without a
    // message.
    if (fOPTimeFit.useTime && fOPTimeFit.e0 == 0.0)
        return false;
    fLine.setTimeSelection(fOPTimeFit.useTime);
    // Without the x fit, the contact coefficients of the load page's last fit are required.
    if (!fLine.isXFitSelected()) {
        fCListForPointFromLoadPage = fSources.getCListForLastFit();
        if (fCListForPointFromLoadPage.empty()) {
            if (aTellMissingFit)
                showInputError(kMsgNoFitParametersForImport);
            return false;
        }
    }
    changed();
    return true;
}

// Reads a curve file into a new object, so a file that fails, raises an error or holds no points
// leaves the present curve alone. The caller gets false and no message is shown here.
bool TCalcEmodPageLogic::loadCurveFile(const std::string& aFileName)
{
    TBatch batch(*this);
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    TCurveFactors factors{};
    bool saveAsQvf = false;
    auto dimensions = createNullCurveDimensions();
    auto columns = createNullCurveColumns();
    auto multi = createNullMultiCurveDlg();
    try {
        if (!curve->loadValuesFromCurve(aFileName, factors, saveAsQvf, true, false, *dimensions, *columns,
                                        nullptr, *multi, nullptr, true) ||
            curve->getPointCount() == 0)
            return false;
    } catch (const std::exception&) {
        return false;
    }
    fActCurve = std::move(curve);
    // Without a separator the search gives npos, and adding 1 wraps to 0, so the whole name is
    // kept.
    fState.curveName = aFileName.substr(aFileName.find_last_of("/\\") + 1);
    fillInputGraph(fActCurve->getLoadFactor(), fActCurve->getDepthFactor());
    drawFitLines();
    changed();
    return true;
}

bool TCalcEmodPageLogic::importDataFromLoadPage()
{
    return importCurveFromLoadPage() && importFitParametersFromLoadPage(true);
}

// Makes result aN the valid one: its modulus goes to the material page and the public material,
// its trial curve to the load page, and its contact values to the public values. An empty slot
// changes nothing.
void TCalcEmodPageLogic::takeFitResult(int aN)
{
    TBatch batch(*this);
    auto set = fFits.getFitData(aN);
    if (!set)
        return;
    const double e = set->getEmodValue();
    if (fCemLayerIndex >= 0)
        fSources.setMaterialEmodInGPa(fCemLayerIndex, e);
    fState.startText = generalText(e, 15);
    // The public material is addressed by layer number, not by page line, and takes the modulus in
    // its internal form, which depends on the layer's Poisson's ratio.
    if (TMaterialParam* mat = getPublicMaterialParam(); mat && fCemLayer > 0)
        mat->setEmodValue(fCemLayer, TMaterialParam::toInternal(e, mat->getNyValue(fCemLayer)));
    for (int i = 1; i <= 5; ++i)
        fState.panels[static_cast<std::size_t>(i - 1)].drawGraph = i == aN;
    // Interface moduli are computed from the neighbouring line, so the fitted modulus has to be in
    // the material page before this.
    if (fWeak.withWeakenedInterface() && (fEnv.modes.strelvo || fEnv.modes.strelvoProduct))
        applyWeakInterfaces();
    fSources.enableCalcGoButton();
    const int depthFactor = fActCurve ? fActCurve->getDepthFactor() : 0;
    GraphPointArray trial;
    trial.reserve(set->getTryPointValuess().size());
    // Only the depth is rescaled, from micrometres to the curve's unit: with factor -3, 0.2
    // becomes 200.
    for (const auto& p : set->getTryPointValuess())
        trial.push_back({p.x * pow10(-depthFactor), p.y});
    fSources.fillLoadTrialGraph(trial);
    // Tells clickCloseButton() that a result has been taken, so that closing does not put result 1
    // in its place.
    fTakeButtonClicked = true;
    setPublicA(set->getContactRadiusValue());
    setPublicC0(set->getC0Value());
    setPublicC2(set->getC2Value());
    setPublicC4(set->getC4Value());
    setPublicC6(set->getC6Value());
    // The contact values go to the first indenter of the list as well, if there is one.
    if (PIndenterListItem first = getIndenterList()) {
        first->a = getPublicA();
        first->c0 = getPublicC0();
        first->c2 = getPublicC2();
        first->c4 = getPublicC4();
        first->c6 = getPublicC6();
    }
    changed();
}

void TCalcEmodPageLogic::applyWeakInterfaces()
{
    for (const TWeakenedInterface& w : fWeak.interfaceSlots()) {
        if (!w.use || w.layer < 1 || w.layer > fMaxLayers)
            continue;
        // An interface takes the ratio of the line before it and a share of its modulus: 300 GPa
        // with factor 0.5 gives 150 GPa.
        const double e = fSources.getMaterialEmodInGPa(w.layer - 1) * w.factor;
        fSources.setMaterialLayer(w.layer, fSources.getMaterialNy(w.layer - 1), e, w.thickness);
        fState.lines[static_cast<std::size_t>(w.layer)].emodText = TWeakInterfaces::emodText(e);
    }
}

bool TCalcEmodPageLogic::canInsertWeakInterface()
{
    const TMaterialParam* mat = getPublicMaterialParam();
    return mat && fWeak.canInsertWeakInterface(*mat, *fWeakLines);
}

void TCalcEmodPageLogic::insertWeakInterfaceClick(IInsertWeakInterfaceDialog* aDialog)
{
    TMaterialParam* mat = getPublicMaterialParam();
    if (!mat)
        return;
    std::unique_ptr<IInsertWeakInterfaceDialog> own;
    if (!aDialog) {
        own = createNullInsertWeakInterfaceDialog();
        aDialog = own.get();
    }
    aDialog->setInsert(true);
    aDialog->showPageModal([this, mat, aDialog] {
        TBatch batch(*this);
        // The number is passed as a copy and stored only on success, so a refused insertion leaves
        // the chosen layer as it was.
        int cem = fCemLayer;
        if (fWeak.insertWeakInterface(*mat, *fWeakLines, *aDialog, cem, [](int n) { showInputError(n); }))
            fCemLayer = cem;
        changed();
    });
}

void TCalcEmodPageLogic::editWeakInterfaceClick(IAskWeakInterfaceDialog* aAsk,
                                                IInsertWeakInterfaceDialog* aEdit)
{
    std::unique_ptr<IAskWeakInterfaceDialog> ownAsk;
    std::unique_ptr<IInsertWeakInterfaceDialog> ownEdit;
    if (!aAsk) {
        ownAsk = createNullAskWeakInterfaceDialog();
        aAsk = ownAsk.get();
    }
    if (!aEdit) {
        ownEdit = createNullInsertWeakInterfaceDialog();
        aEdit = ownEdit.get();
    }
    TBatch batch(*this);
    fWeak.editWeakInterface(*aAsk, *aEdit, *fWeakLines);
    changed();
}

void TCalcEmodPageLogic::clickCloseButton(TSender aSender)
{
    logDebug("taking the values of the Young's modulus fit");
    const TMaterialParam* mat = getPublicMaterialParam();
    // Closing without having taken a result takes the first one, provided that there are layers.
    // If no result is shown, the Strelvo modes report it and stay on the page, while the others go
    // on with the old modulus.
    if (!fTakeButtonClicked && mat && mat->getUsedLayers() > 0) {
        if (fState.panels[0].visible) {
            takeFitResult(1);
        } else if (fEnv.modes.strelvo || fEnv.modes.strelvoProduct) {
            showInputError(kMsgNoFitResults);
            return;
        }
    }
    if (aSender)
        fSources.setCalcPageNotCalculated();
    fSources.selectPageAfterEModFitPage(aSender);
}

// Takes deep copies, so later changes to the source's results do not reach this page. If the
// source's first slot is empty, only the step count is taken and the present results stay.
void TCalcEmodPageLogic::copyFitData(const TEmodFitDataList& aSource, int aMaxSteps)
{
    TBatch batch(*this);
    fState.maxSteps = aMaxSteps;
    if (!aSource.getFitData(TEmodFitDataList::kFirstSlot)) {
        changed();
        return;
    }
    fFits = TEmodFitDataList();
    fFits.createFitClasses();
    for (int i = TEmodFitDataList::kFirstSlot; i <= TEmodFitDataList::kLastSlot; ++i)
        if (auto set = aSource.getFitData(i))
            fFits.setFitData(i, std::shared_ptr<TEmodFitData>(set->copy()));
    drawFitLines();
    changed();
}

void TCalcEmodPageLogic::drawFitLines()
{
    TBatch batch(*this);
    auto first = fFits.getFitData(TEmodFitDataList::kFirstSlot);
    // Without trial points in the first result nothing is redrawn, and lines and panels stay as
    // they are.
    if (!first || first->getTryPointValuess().empty())
        return;
    const double scale = pow10(-(fActCurve ? fActCurve->getDepthFactor() : 0));
    for (int j = 1; j <= 5; ++j) {
        auto& line = fState.fitLines[static_cast<std::size_t>(j - 1)];
        line.clear();
        if (auto set = fFits.getFitData(j)) {
            line.reserve(set->getTryPointValuess().size());
            for (const auto& p : set->getTryPointValuess())
                line.push_back({p.x * scale, p.y});
        }
    }
    showFitResults();
}

void TCalcEmodPageLogic::showFitResults()
{
    for (int n = 1; n <= 5; ++n) {
        auto& panel = fState.panels[static_cast<std::size_t>(n - 1)];
        auto set = fFits.getFitData(n);
        if (!set) {
            panel.visible = false;
            continue;
        }
        if (fOPTimeFit.useTime) {
            // E0 sets the exponent for both moduli, so that one unit fits the pair: 0.5 and 0.02
            // GPa read 500.000 and 20.000 with "(MPa)".
            const int e = engineeringExponent(set->getTimeM0Value());
            panel.valueText = "E0=" + fixedText(set->getTimeM0Value() * pow10(e), 3);
            panel.e1Text = "E1=" + fixedText(set->getTimeM1Value() * pow10(e), 3);
            panel.unitText = "(" + pascalPrefix(e) + "Pa)";
        } else {
            emodValueTexts(set->getEmodValue(), panel.valueText, panel.unitText);
            panel.e1Text.clear();
        }
        panel.deviationText = "rms-dev.: " + generalText(set->getErrorValue(), 5);
        // Results 2 to 5 belong to an edition with more than one result.
        panel.visible = n == 1 && set->getEmodValue() > 0;
    }
    changed();
}

std::string TCalcEmodPageLogic::getFitResultText() const
{
    const auto& p = fState.panels[0];
    std::string value =
        fOPTimeFit.useTime ? p.valueText + " " + p.e1Text + " " + p.unitText : p.valueText + " " + p.unitText;
    return "The best fit for the coating in question and your indentation data is " + value;
}

// The position in the list is the line number, substrate first, which is how loadfromini() assigns
// the ticks again.
std::vector<bool> TCalcEmodPageLogic::checkBoxStates() const
{
    std::vector<bool> states;
    for (const auto& line : fState.lines)
        states.push_back(line.checked);
    return states;
}

void TCalcEmodPageLogic::save2ini(IOrvikIniFile& aIni)
{
    try {
        aIni.setActiveSection(kEmodCalcSection);
        writeEmodCalcKeys(aIni, fState.maxSteps, fState.fitAccuracy, &fFits, checkBoxStates());
    } catch (const std::exception& e) {
        showInputError(kMsgSaveEmodInputs, e.what());
    }
}

void TCalcEmodPageLogic::loadfromini(IOrvikIniFile& aIni)
{
    aIni.setActiveSection(kEmodCalcSection);
    TEmodCalcInputs in = readEmodCalcKeys(aIni, fMaxLayers); // raises before anything changes
    TBatch batch(*this);
    // Resets the flag on leaving, also through an exception. It is declared after the batch and so
    // destroyed before it: the flag is off again when the batch notifies.
    struct TDuringLoad {
        bool& flag;
        explicit TDuringLoad(bool& f) : flag(f) { flag = true; }
        ~TDuringLoad() { flag = false; }
    } during(fDuringLoad);
    fState.maxSteps = in.maxSteps;
    fState.fitAccuracy = in.fitAccuracy;
    // The results have to be in place before SetupForm(), which clears the view when it finds
    // none.
    if (in.fits)
        fFits = std::move(*in.fits);
    SetupForm(nullptr, true);
    for (int n = 0; n <= fMaxLayers && n < static_cast<int>(in.checkBoxes.size()); ++n)
        if (in.checkBoxes[static_cast<std::size_t>(n)] != fState.lines[static_cast<std::size_t>(n)].checked)
            clickLayerBox(n, in.checkBoxes[static_cast<std::size_t>(n)]);
    // importCurveFromLoadPage() draws the fit lines itself once it has a curve. In the other case
    // they are drawn directly.
    if (!fSources.isLoadInputGraphEmpty() && fCemLayerIndex >= 0)
        importCurveFromLoadPage();
    else
        drawFitLines();
    changed();
}

} // namespace lamivex
