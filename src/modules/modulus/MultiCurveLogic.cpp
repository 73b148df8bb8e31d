/*
 * Gathers load-depth curves from value tables, single curves or measurement reports into one list
 * of lines and averages the checked ones. Each source ends in addCurveLine, which in hidden mode
 * also stores the curve as a measurement in the complete data. calcAverage keeps its result both
 * as separate load and depth lists and as a value table, and saveAverage writes that stored result
 * to disk, so calcAverage has to run first.
 */
#include "modules/modulus/MultiCurveLogic.h"

#include "core/base/FileNameHelpers.h"
#include "core/base/NumericHelpers.h"
#include "modules/modulus/QvopAccess.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <filesystem>

namespace lamivex {

namespace {

// The exponent is clamped to -24..24 before the cast, as a larger int would not fit the 8-bit
// argument. The blank prefix, a single space, becomes an empty text so that the caption reads
// "load in N" without a double space.
std::string prefix(int aExponent)
{
    return getUnitPrefixUtf8(static_cast<std::int8_t>(std::clamp(aExponent, -24, 24))) == " "
               ? std::string()
               : getUnitPrefixUtf8(static_cast<std::int8_t>(std::clamp(aExponent, -24, 24)));
}

// Columns count from 1, so column 2 reads cell index 1. A column below 1 stands for no column and
// gives 0; a column beyond the table's width is not caught here.
double cell(const TCurveTable& aRows, std::size_t aRow, int aColumn)
{
    return aColumn >= 1 ? aRows[aRow][static_cast<std::size_t>(aColumn - 1)] : 0.0;
}

} // namespace

void TMultiCurveLogic::setCaptions(int aLoadFactor, int aDepthFactor, bool aSwap)
{
    const std::string load = "load in " + prefix(aLoadFactor) + "N";
    // Depth factors count from micrometres: factor 0 gives exponent -6 and factor -3 gives -9.
    const std::string depth = "depth in " + prefix(aDepthFactor - 6) + "m";
    fLeftCaption = aSwap ? depth : load;
    fBottomCaption = aSwap ? load : depth;
}

void TMultiCurveLogic::clearCurves()
{
    fCurves.clear();
}

void TMultiCurveLogic::setCurves(const TASCIIColumnArray& aCurves, int aForceIdx, int aDepthIdx,
                                 int aForceFactor, int aDepthFactor, const std::vector<std::string>& aNames,
                                 bool aPrepareCurve)
{
    clearCurves();
    setCaptions(aForceFactor, aDepthFactor, false);
    fForceIdx = aForceIdx;
    fDepthIdx = aDepthIdx;
    fLoadFac = aForceFactor;
    fDepthFac = aDepthFactor;
    for (std::size_t i = 0; i < aCurves.size(); ++i) {
        const std::string name = i < aNames.size() ? aNames[i] : "curve " + std::to_string(i);
        addCurveLine(aCurves[i].values, aForceIdx, aDepthIdx, name, aPrepareCurve);
    }
}

// Depth goes to x and force to y, so a caller swaps the axes by exchanging the two column numbers.
void TMultiCurveLogic::addCurveLine(const TCurveTable& aRows, int aForceIdx, int aDepthIdx,
                                    const std::string& aName, bool aPrepareCurve)
{
    TMultiCurveLine line;
    line.name = aName;
    line.x.reserve(aRows.size());
    line.y.reserve(aRows.size());
    for (std::size_t k = 0; k < aRows.size(); ++k) {
        line.x.push_back(cell(aRows, k, aDepthIdx));
        line.y.push_back(cell(aRows, k, aForceIdx));
    }
    // The measurement is built from the same x and y lists as the line. The table carries no
    // times, so the curve gets a zero time for each point to keep the three arrays equally long.
    if (fHiddenMode) {
        auto measurement = std::make_shared<TMeasurementDataIndentation>(false);
        auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
        ExtNArray load(line.y.begin(), line.y.end()), depth(line.x.begin(), line.x.end());
        ExtNArray time(line.x.size(), 0.0);
        curve->setCurveValues(load, depth, time, fLoadFac, fDepthFac, 0);
        curve->prepareCurve(aPrepareCurve);
        measurement->getResultData().setCurve(curve);
        measurement->getResultData().setFileName(aName);
        fCompleteData->addSingleReportData(measurement);
        ++fHiddenCurveCount;
    }
    // The move empties the local line, so it has to come after the hidden-mode block that reads
    // it.
    fCurves.push_back(std::move(line));
}

void TMultiCurveLogic::addLoadDepthTimeCurve(const ILoadDepthTimeCurve& aCurve, const std::string& aName,
                                             bool aPrepareCurve, bool aSwapAxis)
{
    TCurveTable rows;
    for (const TGraphPoint& p : aCurve.getCompleteLoadDepthCurve()) {
        // Load is written as column 1 and depth as column 2, which the column numbers passed to
        // addCurveLine below rely on.
        const double row[2] = {p.y, p.x};
        rows.append(row, 2);
    }
    fLoadFac = aCurve.getLoadFactor();
    fDepthFac = aCurve.getDepthFactor();
    fTimeFac = aCurve.getTimeFactor();
    // With swapped axes the force column is 2, so y receives the depth and x the load.
    addCurveLine(rows, aSwapAxis ? 2 : 1, aSwapAxis ? 1 : 2, std::filesystem::path(aName).filename().string(),
                 aPrepareCurve);
    const ExtNArray times = aCurve.getTimeValues();
    fAvgTimeValues.assign(times.begin(), times.end());
}

void TMultiCurveLogic::setCurveData(const IMeasurementDataIndentationComplete& aData, bool aPrepareCurve,
                                    bool aSwapAxis)
{
    // The return comes before clearCurves, so data without reports leave the present lines in
    // place.
    if (aData.getReportCount() == 0)
        return;
    clearCurves();
    // Reports are numbered from 1. One without a curve is skipped, so line indices can differ from
    // report numbers.
    for (int i = 1; i <= aData.getReportCount(); ++i) {
        auto& result = aData.getMeasurementData(i)->getResultData();
        if (!result.getCurve())
            continue;
        if (i == 1)
            setCaptions(result.getCurve()->getLoadFactor(), result.getCurve()->getDepthFactor(), aSwapAxis);
        addLoadDepthTimeCurve(*result.getCurve(), result.getFileName(), aPrepareCurve, aSwapAxis);
    }
}

void TMultiCurveLogic::setHiddenMode()
{
    fHiddenMode = true;
    fHiddenCurveCount = 0;
}

void TMultiCurveLogic::resetBeforeLoad()
{
    fCompleteData->clear();
    fHiddenCurveCount = 0;
}

void TMultiCurveLogic::setChecked(int aIdx, bool aValue)
{
    if (aIdx >= 0 && aIdx < static_cast<int>(fCurves.size()))
        fCurves[static_cast<std::size_t>(aIdx)].checked = aValue;
}

void TMultiCurveLogic::setAllChecked(bool aValue)
{
    for (TMultiCurveLine& line : fCurves)
        line.checked = aValue;
}

bool TMultiCurveLogic::getCurveUsage(int aIdx) const
{
    return aIdx >= 0 && aIdx < static_cast<int>(fCurves.size()) &&
           fCurves[static_cast<std::size_t>(aIdx)].checked;
}

bool TMultiCurveLogic::calcAverage()
{
    std::vector<const TMultiCurveLine*> checked;
    for (const TMultiCurveLine& line : fCurves)
        if (line.checked)
            checked.push_back(&line);
    if (checked.empty())
        return false;
    // Points are averaged by index, not by depth, so the shortest checked curve sets the length:
    // curves of 100 and 80 points give 80 averaged points.
    std::size_t n = checked.front()->x.size();
    for (const TMultiCurveLine* line : checked)
        n = std::min(n, line->x.size());
    fAvgLoadValues.assign(n, 0.0);
    fAvgDepthValues.assign(n, 0.0);
    fAvgTimeValues.assign(n, 0.0);
    for (const TMultiCurveLine* line : checked)
        for (std::size_t i = 0; i < n; ++i) {
            fAvgLoadValues[i] += line->y[i];
            fAvgDepthValues[i] += line->x[i];
        }
    const double count = static_cast<double>(checked.size());
    fAverageCurve = {};
    // The row buffer has 26 cells, so both columns are forced into 1..26 before they index it. The
    // width is the larger of the two: force 1 and depth 3 give rows of three cells with a 0 in the
    // middle.
    const int forceCol = std::clamp(fForceIdx, 1, 26);
    const int depthCol = std::clamp(fDepthIdx, 1, 26);
    const int width = std::max(forceCol, depthCol);
    fAverageCurve.values.reserve(n, width);
    for (std::size_t i = 0; i < n; ++i) {
        // The sums turn into means in place: loads 2 and 4 at the same index were summed to 6 and
        // become 3.
        fAvgLoadValues[i] /= count;
        fAvgDepthValues[i] /= count;
        double row[26] = {};
        row[forceCol - 1] = fAvgLoadValues[i];
        row[depthCol - 1] = fAvgDepthValues[i];
        fAverageCurve.values.append(row, width);
    }
    fAverageCurve.positions = {0};
    return true;
}

std::vector<std::string> TMultiCurveLogic::useItems() const
{
    std::vector<std::string> items;
    for (const TMultiCurveLine& line : fCurves)
        items.push_back(line.name);
    if (hasAverage())
        items.push_back("average");
    return items;
}

void TMultiCurveLogic::saveAverage(const std::string& aQvfName, int aMaxLayers, const TMaterialStandard* aStd,
                                   const std::function<bool(const std::string&)>& aConfirmOverwrite) const
{
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    const ExtNArray load(fAvgLoadValues.begin(), fAvgLoadValues.end());
    const ExtNArray depth(fAvgDepthValues.begin(), fAvgDepthValues.end());
    ExtNArray time(fAvgTimeValues.begin(), fAvgTimeValues.end());
    // The time list can differ in length from the load list, so it is cut or filled with zeros to
    // match.
    time.resize(load.size(), 0.0);
    curve->setCurveValues(load, depth, time, fLoadFac, fDepthFac, fTimeFac);
    if (!fAverageCurve.positions.empty())
        curve->setStartPositions(fAverageCurve.positions, false);

    auto qvf = createMemoryIniFile();
    // The ini file is built in memory and gets its target name first; write2Disk then puts it
    // there in one go.
    qvf->renameFile(aQvfName);
    curve->saveCurveToQVFFile(nullptr, *qvf, true, "setting", "positions", "data", "count");
    qvf->write2Disk();
    qvf->freeFile();

    const std::string qvopName = removeFileExt(aQvfName) + ".qvop";
    // A missing callback counts as a refusal. The curve file is already written by then, so
    // refusing skips just the evaluation file.
    if (std::filesystem::exists(qvopName) && !(aConfirmOverwrite && aConfirmOverwrite(qvopName)))
        return;
    TQVOPAccess access(aMaxLayers, true, aStd);
    access.setCurve(curve);
    access.saveToFile(qvopName, nullptr, aMaxLayers);
}

} // namespace lamivex
