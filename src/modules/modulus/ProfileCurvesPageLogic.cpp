/*
 * Fills the lines of a measurement page from loaded indentation reports, checks the inputs and
 * derives contact radii, positions and label visibility from them. Loading writes each report into
 * the line of the same index and stores its map data in a parallel list, so line index and map
 * index must stay in step. The check boxes are the source of the usage flags, from which the used
 * indexes are rebuilt before anything counts or searches them. Which quantity gives the contact
 * radius depends on the page-wide choice between CSM, area and hardness, and the visible labels
 * follow the same choice.
 */
#include "modules/modulus/ProfileCurvesPageLogic.h"

#include "data/import/ContactData.h"
#include "persistence/ValueFormatting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>

namespace lamivex {

namespace {

// The ny a line gets on loading; it stays unless the report brings effective modulus data.
constexpr double kMeasurementNy = 0.208;

// Reads the leading number of a text, so "12 a" gives 12. Text without a number gives 0, which the
// zero checks then treat as a missing input.
double numberOf(const std::string& aText)
{
    char* end = nullptr;
    const double v = std::strtod(aText.c_str(), &end);
    return end == aText.c_str() ? 0 : v;
}

std::string withoutFolder(const std::string& aName)
{
    const auto slash = aName.find_last_of("/\\");
    return slash == std::string::npos ? aName : aName.substr(slash + 1);
}

} // namespace

// Turns n points into n - 1 steps: the load and time of a step are the means of its two end
// points, its depth is the difference. Points with depths 10 and 14 and loads 2 and 4 give one
// step of depth 4 at load 3. A curve of one point or none gives an empty result, and without a
// time column the times are 0.
ILoadDepthTimeCurvePtr createDepthStepCurve(const ILoadDepthTimeCurve& aCurve)
{
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    const int n = aCurve.getPointCount();
    ExtNArray loads, depths, times;
    const int steps = n > 1 ? n - 1 : 0;
    loads.reserve(static_cast<std::size_t>(steps));
    depths.reserve(static_cast<std::size_t>(steps));
    times.reserve(static_cast<std::size_t>(steps));
    // stored column values (depth 1, load 2, time 3), so the factors stay
    const bool withTime = aCurve.getUsedColumns() >= 3;
    for (int k = 0; k < steps; ++k) {
        loads.push_back((aCurve.getValue(k, 2) + aCurve.getValue(k + 1, 2)) / 2);
        depths.push_back(aCurve.getValue(k + 1, 1) - aCurve.getValue(k, 1));
        times.push_back(withTime ? (aCurve.getValue(k, 3) + aCurve.getValue(k + 1, 3)) / 2 : 0.0);
    }
    curve->setCurveValues(loads, depths, times, aCurve.getLoadFactor(), aCurve.getDepthFactor(),
                          aCurve.getTimeFactor());
    return curve;
}

// Expects the bottoms in ascending order. A boundary belongs to the part below it: with bottoms 1
// and 3, depth 0.5 is in layer 1, depth 1 in layer 2 and depth 3 in the substrate. Without layers
// the substrate begins at 0. A negative depth matches nothing and gives an empty name.
std::string materialPartName(double aDepth, const std::vector<double>& aLayerBottoms)
{
    const double total = aLayerBottoms.empty() ? 0 : aLayerBottoms.back();
    if (total <= aDepth)
        return "substrate";
    double start = 0;
    for (std::size_t i = 0; i < aLayerBottoms.size(); ++i) {
        if (start <= aDepth && aLayerBottoms[i] > aDepth)
            return "layer " + std::to_string(i + 1);
        start = aLayerBottoms[i];
    }
    return "";
}

TEmodProfileCurvesPageLogic::TEmodProfileCurvesPageLogic()
{
    fPanelTemplate.box = {0, 0, 980, 22};
    fPanelTemplate.colour = kLineColourWhite;
}

TLineLabel TEmodProfileCurvesPageLogic::getNameLabelTemplate()
{
    TLineLabel l;
    l.box = {24, 2, 300, 0};
    return l;
}

// Hidden from the start; the line view update keeps it hidden even after a text has been put into
// it.
TLineLabel TEmodProfileCurvesPageLogic::getMLabelTemplate()
{
    TLineLabel l;
    l.box = {672, 2, 60, 0};
    l.visible = false;
    return l;
}

// Hidden from the start and shown by the line view update in CSM mode only.
TLineLabel TEmodProfileCurvesPageLogic::getCLabelTemplate()
{
    TLineLabel l;
    l.box = {752, 2, 60, 0};
    l.visible = false;
    return l;
}

// Sets both radio buttons as a pair, so exactly one stays checked; passing false therefore selects
// hardness.
void TEmodProfileCurvesPageLogic::setUseArea(bool aValue)
{
    fControls.areaRadio.checked = aValue;
    fControls.hardnessRadio.checked = !aValue;
}

void TEmodProfileCurvesPageLogic::setUseHardness(bool aValue)
{
    fControls.hardnessRadio.checked = aValue;
    fControls.areaRadio.checked = !aValue;
}

void TEmodProfileCurvesPageLogic::createPage(const TInitCurveLoadingPage& aInit)
{
    fModuleErrorUpdateProc = aInit.getModuleErrorUpdateProc();
    fCalcStatus = aInit.getCalcInfoWindow();
    fIndentMapData.clear();
    resetCurves();
    fControls.useCSM.visible = false;
    if (isResidualStressReferenceMode())
        fControls.label11.visible = false;
    fControls.detailButton.visible = true;
    // These inputs follow the page's own enabled flag, so creating the page again does not unlock
    // a page whose inputs are switched off.
    for (TPageControl* c : {&fControls.referenceCombo, &fControls.startButton, &fControls.calcErrorCB,
                            &fControls.highResolution, &fControls.loadButton})
        c->enabled = fInputsEnabled;
}

void TEmodProfileCurvesPageLogic::applyMeasurementData(const IMeasurementDataIndentationComplete& aData)
{
    // The lines must be filled before the listener runs, so that it finds the new measurements on
    // the page.
    loadFilesFromList({}, aData);
    fControls.compareCurveButton.enabled = true;
    if (onMeasurementData)
        onMeasurementData(aData);
    fControls.detailButton.enabled = true;
}

// The file list is ignored; everything comes from the measurement data. Values a report lacks are
// not written, apart from the positions, which become 0 when there is no map.
void TEmodProfileCurvesPageLogic::loadFilesFromList(const std::vector<std::string>& /*aList*/,
                                                    const IMeasurementDataIndentationComplete& aData)
{
    const int n = aData.getReportCount();
    createLines(n);
    fIndentMapData.clear();
    for (int i = 0; i < n; ++i) {
        // Reports are counted from 1, lines from 0.
        const IMeasurementDataIndentationPtr report = aData.getMeasurementData(i + 1);
        TMeasurementDataResultIndentation& result = report->getResultData();
        TCurveLine& l = line(i);
        TProfileLineData& data = getLineData(i);
        const std::string full = result.getFileName();
        l.nameLabel.text = withoutFolder(full);
        l.ny = kMeasurementNy;
        data.setFileNameValue(l.nameLabel.text);
        data.setFullFileNameValue(full);
        data.setUsageValue(true);
        l.useCB.checked = true;
        if (const auto& emod = result.getEmodData()) {
            if (const auto red = emod->getReducedData())
                setReducedEValue(i, red->getEmodInGPa());
            if (const auto eff = emod->getEffectiveData())
                l.ny = eff->getNy();
        }
        // The area or hardness choice applies to the whole page, so the last report with a
        // positive value decides it. Hardness is handled after area and wins when one report has
        // both.
        if (const auto& contact = result.getContactData()) {
            setAreaValue(i, contact->getAreaInSquareMicroMeter());
            if (contact->getAreaInSquareMicroMeter() > 0)
                setUseArea(true);
            setHardnessValue(i, contact->getHardnessInGigaPascal());
            if (contact->getHardnessInGigaPascal() > 0)
                setUseHardness(true);
        }
        if (result.getCurve())
            data.setCurve(result.getCurve());
        TIndentMapDataPtr map = result.getPositionData();
        // An empty entry takes the place of missing map data, so that the list keeps one entry per
        // line and can be indexed by line.
        fIndentMapData.push_back(map ? map : std::make_shared<TIndentMapData>());
        const TIndentMapData& pos = *fIndentMapData.back();
        setXPosition(i, pos.useMap() ? pos.getColumnPos() : 0.0);
        setYPosition(i, pos.useMap() ? pos.getRowPos() : 0.0);
    }
    if (fCalcStatus)
        fCalcStatus->closeDialog();
    setCurveCountToLoadpage();
    updatePageView();
    // Done after the view update, once the labels inside each line have their final visibility.
    for (int i = 0; i < n; ++i)
        line(i).p.visible = true;
}

// Lines and map data are dropped together, because they share one index.
void TEmodProfileCurvesPageLogic::resetBeforeLoad()
{
    resetCurves();
    fIndentMapData.clear();
}

void TEmodProfileCurvesPageLogic::setCurveCountToLoadpage()
{
    // The used indexes have to be rebuilt first, otherwise the listener would be told an outdated
    // count.
    updateUsedIndexes();
    if (onUsedCurveCount)
        onUsedCurveCount(getUsedCurveCount());
}

// Stops at the first failing check and reports just that one, so the order of the checks decides
// which message appears. With the one-indenter option the modulus and contact value checks are
// skipped, while the reference check still applies.
bool TEmodProfileCurvesPageLogic::checkCurveInputs()
{
    const int n = getCurveCount();
    if (n == 0) {
        report(kMsgNoMeasurement, "");
        return false;
    }
    // The check boxes are copied into the line data before the used indexes are rebuilt from it.
    for (int i = 0; i < n; ++i)
        getLineData(i).setUsageValue(getLine(i).useCB.checked);
    updateUsedIndexes();
    if (getUsedCurveCount() == 0) {
        report(kMsgNoUsedMeasurement, "");
        return false;
    }
    const bool oneIndenter = fControls.use1Indenter.checked;
    auto anyZero = [&](auto aValue) {
        for (int i = 0; i < n; ++i)
            if (aValue(i) == 0)
                return true;
        return false;
    };
    if (withYoungsModulusCheck() && !oneIndenter &&
        anyZero([&](int i) { return getErValueInGigaPascal(i); })) {
        report(kMsgZeroModulus, "");
        return false;
    }
    if (fControls.referenceCombo.visible && fControls.referenceIndex < 0) {
        report(kMsgNoReference, "");
        return false;
    }
    if (!oneIndenter && withYoungsModulusCheck()) {
        int failing = 0;
        // Only the inputs of the active mode are checked, matching the quantity from which the
        // contact radius is taken: radius and the other CSM values, area, or hardness.
        if (useCSMMode()) {
            if (anyZero([&](int i) { return getRadiusValueInMicrometer(i); }))
                failing = kMsgZeroRadius;
            else if (anyZero([&](int i) { return getDepthValueInMicrometer(i); }))
                failing = kMsgZeroDepth;
            else if (anyZero([&](int i) { return getPlasticDepthValueInMicrometer(i); }))
                failing = kMsgZeroPlasticDepth;
            else if (anyZero([&](int i) { return getForceValueInNewton(i); }))
                failing = kMsgZeroLoad;
            else if (anyZero([&](int i) { return numberOf(getStiffNessValueAsText(i)); }))
                failing = kMsgZeroStiffness;
        } else if (useArea()) {
            if (anyZero([&](int i) { return getAreaValueInMicroSquareMeter(i); }))
                failing = kMsgZeroArea;
        } else if (anyZero([&](int i) { return getHardnessValueInGigaPascal(i); })) {
            failing = kMsgZeroHardness;
        }
        if (failing != 0) {
            report(failing, "");
            return false;
        }
    }
    return true;
}

bool TEmodProfileCurvesPageLogic::acceptCurves()
{
    // Takes over the edit fields first, so that the check below judges what is typed in now.
    readLineEdits();
    if (!checkCurveInputs())
        return false;
    setCurveCountToLoadpage();
    return true;
}

// Each point holds the reduced modulus, then hardness or area, then a number shown as text. The
// factors are powers of ten; subtracting 9 brings modulus and hardness to GPa, so 70000 with
// factor 6 becomes 70000 * 10^-3 = 70. Points go to lines by index, and a surplus on either side
// is left alone.
void TEmodProfileCurvesPageLogic::takeErValues(const std::vector<std::array<double, 3>>& aPoints,
                                               bool aHardness, int aModulusFactor, int aSecondFactor)
{
    const int n = std::min(getCurveCount(), static_cast<int>(aPoints.size()));
    for (int i = 0; i < n; ++i) {
        const auto& p = aPoints[static_cast<std::size_t>(i)];
        if (aHardness)
            setHardnessValue(i, p[1] * std::pow(10.0, aSecondFactor - 9));
        else
            setAreaValue(i, p[1] * std::pow(10.0, aSecondFactor));
        setReducedEValue(i, p[0] * std::pow(10.0, aModulusFactor - 9));
        char text[32];
        std::snprintf(text, sizeof text, "%g", p[2]);
        line(i).mLabel.text = text;
    }
    if (aHardness)
        setUseHardness(true);
    else
        setUseArea(true);
}

// Radius in micrometers, or 0 where the inputs give none. CSM mode uses the entered radius, area
// mode solves area = pi * r^2, and hardness mode first gets the area as maximum load divided by
// hardness.
double TEmodProfileCurvesPageLogic::getContactRadius(int aIndex) const
{
    auto* self = const_cast<TEmodProfileCurvesPageLogic*>(this);
    if (self->useCSMMode())
        return getRadiusValueInMicrometer(aIndex);
    if (self->useArea()) {
        const double a = getAreaValueInMicroSquareMeter(aIndex);
        return a > 0 ? std::sqrt(a / std::numbers::pi) : 0;
    }
    const double h = getHardnessValueInGigaPascal(aIndex);
    const ILoadDepthTimeCurvePtr curve = getCurve(aIndex);
    // Written as a negated comparison so that a hardness that is not a number is turned away too.
    if (!(h > 0) || !curve)
        return 0;
    const double f = curve->getMaxLoad() * std::pow(10.0, curve->getLoadFactor());
    // Dividing by 1000 turns GPa into newtons per square micrometer. A load of 0.01 N at 10 GPa
    // gives an area of 0.01 / 0.01 = 1 square micrometer and a radius of about 0.564.
    const double r2 = f / (h / 1000) / std::numbers::pi;
    return r2 > 0 ? std::sqrt(r2) : 0;
}

double TEmodProfileCurvesPageLogic::getMaxContactRadius() const
{
    double m = 0;
    for (int i = 0; i < getCurveCount(); ++i)
        m = std::max(m, getContactRadius(i));
    return m;
}

// Keeps one entry per line, unused lines included and 0 where there is no radius, so the result
// can be indexed by line.
std::vector<double> TEmodProfileCurvesPageLogic::getAllContactRadius() const
{
    std::vector<double> radii;
    radii.reserve(static_cast<std::size_t>(getCurveCount()));
    for (int i = 0; i < getCurveCount(); ++i)
        radii.push_back(getContactRadius(i));
    return radii;
}

int TEmodProfileCurvesPageLogic::getUsedReferenceIndex() const
{
    const int ref = getReferenceIndex();
    if (ref < 0)
        return -1;
    const auto& used = getUsedIndexes();
    for (std::size_t p = 0; p < used.size(); ++p)
        if (used[p] == ref)
            return static_cast<int>(p);
    return -1;
}

// The first line's map data speaks for the whole page.
bool TEmodProfileCurvesPageLogic::useMap() const
{
    return !fIndentMapData.empty() && fIndentMapData.front() && fIndentMapData.front()->useMap();
}

TRegionInputs TEmodProfileCurvesPageLogic::getIndentMapRegions() const
{
    TRegionInputs r;
    // Counts of 1 describe a single position, which is what remains in each direction without a
    // map; z keeps its count of 1 in either case.
    r.xn = r.yn = r.zn = 1;
    if (useMap()) {
        // x along the columns, y along the rows, as the lines show the positions
        const TIndentMapData& m = *fIndentMapData.front();
        r.x1 = m.getColumnStart();
        r.x2 = m.getColumnEnd();
        r.xn = m.getColumnCount();
        r.y1 = m.getRowStart();
        r.y2 = m.getRowEnd();
        r.yn = m.getRowCount();
    }
    return r;
}

// Answers 1 for an index outside the list or a line without a map, in keeping with the
// single-position region used then.
int TEmodProfileCurvesPageLogic::getRowIndex(int aIndex) const
{
    if (aIndex < 0 || aIndex >= static_cast<int>(fIndentMapData.size()))
        return 1;
    const auto& m = fIndentMapData[static_cast<std::size_t>(aIndex)];
    return m && m->useMap() ? m->getRowIndex() : 1;
}

int TEmodProfileCurvesPageLogic::getColumnIndex(int aIndex) const
{
    if (aIndex < 0 || aIndex >= static_cast<int>(fIndentMapData.size()))
        return 1;
    const auto& m = fIndentMapData[static_cast<std::size_t>(aIndex)];
    return m && m->useMap() ? m->getColumnIndex() : 1;
}

double TEmodProfileCurvesPageLogic::getXPosValueInMircoMeter(int aIndex) const
{
    const auto& edit = getLine(aIndex).xEdit;
    return edit ? edit->valueInMicroMeter : 0;
}

double TEmodProfileCurvesPageLogic::getYPosValueInMircoMeter(int aIndex) const
{
    const auto& edit = getLine(aIndex).yEdit;
    return edit ? edit->valueInMicroMeter : 0;
}

std::vector<double> TEmodProfileCurvesPageLogic::getPositionData()
{
    std::vector<double> z;
    z.reserve(static_cast<std::size_t>(getCurveCount()));
    for (int i = 0; i < getCurveCount(); ++i) {
        const auto& edit = getLine(i).distanceEdit;
        // A line without a distance field counts as distance 0, which still goes through the
        // conversion to a position.
        z.push_back(distanceToPosition(edit ? edit->valueInMicroMeter : 0));
    }
    return z;
}

void TEmodProfileCurvesPageLogic::updatePositionLabels()
{
    // The layer source is optional; without it there are no layers, and depths from 0 on read as
    // substrate.
    const std::vector<double> bottoms = fLayerBottoms ? fLayerBottoms() : std::vector<double>{};
    for (int i = 0; i < getCurveCount(); ++i) {
        const double z = getPositionValueInMicroMeter(i);
        line(i).zPosLabel.text = "z: " + formatLengthValue(z);
        line(i).matPartLabel.text = "in " + materialPartName(z, bottoms);
    }
}

// Returns one flag per line in line order, and brings the stored usage and the used indexes up to
// date with the check boxes on the way.
std::vector<bool> TEmodProfileCurvesPageLogic::updateCurveUsage()
{
    std::vector<bool> selection;
    for (int i = 0; i < getCurveCount(); ++i) {
        getLineData(i).setUsageValue(getLine(i).useCB.checked);
        selection.push_back(getLine(i).useCB.checked);
    }
    updateUsedIndexes();
    return selection;
}

void TEmodProfileCurvesPageLogic::updatePageView()
{
    TProfileCurvesControls& c = fControls;
    // Taken from the check box, whose state counts even while the box itself is hidden.
    const bool csm = c.useCSM.checked;
    const bool prefixes = withValuePrefixes();
    c.areaRadio.visible = c.hardnessRadio.visible = !csm && !prefixes;
    c.label5.visible = !csm && c.areaRadio.checked;
    c.label6.visible = !csm && c.hardnessRadio.checked;
    for (TPageControl* l : {&c.label7, &c.label8, &c.label9, &c.label3, &c.label10})
        l->visible = csm;
    c.label2.visible = !csm;
    c.label11.visible = false; // only in another edition
    c.loadButton.visible = !csm;
    c.loadCSMButton.visible = csm;
    c.use1Indenter.visible = csm;
    c.indenterButton.visible = csm && c.use1Indenter.checked;
    if (usePositionMode()) {
        c.yLabel.visible = false;
        c.xLabel.caption = "position";
        c.xLabel.left = 800;
        c.label5.top = 52;
        c.distanceLabel.visible = false;
    }
    // Runs after the position mode block and the general visibility rules. In this mode the radio
    // buttons are hidden, yet their checked state still decides whether the area and hardness
    // captions show.
    if (prefixes) {
        c.label4.caption = "Young's modulus";
        c.label4.left = 450;
        c.label6.caption = "hardness and area";
        c.label6.left = 600;
    }
    updateLineViews(csm);
}

// CSM mode swaps the label sets of each line: stiffness, depths, force and radius appear, while
// name, modulus, hardness and area disappear. With value prefixes, hardness and area show together
// whichever radio button is checked.
void TEmodProfileCurvesPageLogic::updateLineViews(bool aCsm)
{
    const bool prefixes = withValuePrefixes();
    const bool hardness = fControls.hardnessRadio.checked;
    const bool area = fControls.areaRadio.checked;
    for (int i = 0; i < getCurveCount(); ++i) {
        TCurveLine& l = line(i);
        l.hardnessLabel.visible = !aCsm && (hardness || prefixes);
        for (TLineLabel* lab :
             {&l.stiffness(), &l.depthLabel, &l.plasticdepthLabel, &l.forceLabel, &l.radiusLabel, &l.cLabel})
            lab->visible = aCsm;
        l.redElabel.visible = l.nameLabel.visible = !aCsm;
        // The effective modulus label is touched only with prefixes; otherwise it keeps the
        // visibility it already has.
        if (prefixes)
            l.effElabel.visible = !aCsm;
        l.areaLabel.visible = !aCsm && (area || prefixes);
        l.mLabel.visible = false;
        if (usePositionMode()) {
            l.xPosLabel.visible = l.yPosLabel.visible = l.zPosLabel.visible = l.matPartLabel.visible = !aCsm;
        }
    }
}

} // namespace lamivex
