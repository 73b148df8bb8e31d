/*
 * Keeps the measured table of an indentation test and derives point lists, unit conversions,
 * clean-up, creep correction and the saved text from it. Column numbers start at 1, while factor
 * arrays and raw table rows start at 0. A stored number becomes µm, N or s only when multiplied by
 * ten to the power of its column's factor. Queries that go through depthColumn(), loadColumn() and
 * timeColumn() follow the lateral mode of the derived class, and those naming a fixed column do
 * not. The free hold searches at the end give removeCreep() the two rows between which it measures
 * the depth drift.
 */
#include "data/curves/LoadDepthTimeCurve.h"

#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"

#include <algorithm>
#include <climits>
#include <exception>

namespace lamivex {

namespace {
// The parameter is long long so that callers can subtract 6 from any int factor without overflow.
std::string unitPrefix(long long exponent)
{
    // The lookup takes an 8-bit exponent. Without this check the cast would wrap, for instance 200
    // to -56, and yield the prefix of another unit.
    if (exponent < SCHAR_MIN || exponent > SCHAR_MAX)
        return "?";
    return getUnitPrefixUtf8(static_cast<std::int8_t>(exponent));
}
} // namespace

TQVLoadDepthTimeCurve::TQVLoadDepthTimeCurve()
{
    // The names are also the keys in saved files: column 1 gives "depthfactor" and "depth_0", so
    // renaming a column changes the file format.
    setColumnName(1, "depth");
    setColumnName(2, "load");
    setColumnName(3, "time");
    fUsedColumns = 3;
}

GraphPointArray TQVLoadDepthTimeCurve::getCompleteLoadDepthCurve() const
{
    return getColumnPairCurve(depthColumn(), loadColumn());
}

GraphPointArray TQVLoadDepthTimeCurve::getCompleteLoadTimeCurve() const
{
    return getColumnPairCurve(timeColumn(), loadColumn());
}

GraphPointArray TQVLoadDepthTimeCurve::getCompleteDepthTimeCurve() const
{
    return getColumnPairCurve(timeColumn(), depthColumn());
}

TGraphPoint TQVLoadDepthTimeCurve::getCompleteCurvePoint(int aView, int k) const
{
    // Any aView other than 0 and 2 reads as load-time, since x falls through to time and y to
    // load.
    const int x = aView == 0 ? depthColumn() : timeColumn();
    const int y = aView == 2 ? depthColumn() : loadColumn();
    return {getValue(k, x), getValue(k, y)};
}

// Reads the rows directly for speed over many points. The range is clipped to the curve and aOut
// is filled from its first element without gaps: aFrom -2 with aCount 5 writes points 0, 1 and 2.
// The caller is not told how many were written.
void TQVLoadDepthTimeCurve::getCompleteCurvePoints(int aView, int aFrom, int aCount, TGraphPoint* aOut) const
{
    // Raw rows count columns from 0, hence the -1. A column beyond the table width reads as 0.
    const int x = (aView == 0 ? depthColumn() : timeColumn()) - 1;
    const int y = (aView == 2 ? depthColumn() : loadColumn()) - 1;
    const int width = fCurveValues.width();
    const int end = std::min(aFrom + std::max(aCount, 0), getPointCount());
    for (int k = std::max(aFrom, 0); k < end; ++k) {
        const double* row = fCurveValues.row(static_cast<std::size_t>(k));
        *aOut++ = {x < width ? row[x] : 0.0, y < width ? row[y] : 0.0};
    }
}

GraphPointArray TQVLoadDepthTimeCurve::getLoadDepthCurvePart() const
{
    GraphPointArray out;
    if (isEmpty() || fActPart < 1 || fActPart >= static_cast<int>(fStartPos.size()))
        return out;
    // Part p covers the rows from fStartPos[p - 1] up to, but not including, fStartPos[p]. With
    // starts 0, 40, 100, part 2 is rows 40 to 99. The list therefore needs one more entry than
    // there are parts, and both ends are clipped to the existing rows.
    const int end = std::min(fStartPos[fActPart], getPointCount());
    for (int k = std::max(fStartPos[fActPart - 1], 0); k < end; ++k)
        out.push_back({getValue(k, depthColumn()), getValue(k, loadColumn())});
    return out;
}

ExtNArray TQVLoadDepthTimeCurve::getTimeValues() const
{
    ExtNArray out;
    out.reserve(fCurveValues.size());
    // Index 2 counts from 0 and is the main time column, whatever lateral mode is set.
    for (std::size_t k = 0; k < fCurveValues.size(); ++k)
        out.push_back(fCurveValues.get(k, 2));
    return out;
}

ILoadDepthTimeCurvePtr TQVLoadDepthTimeCurve::copy() const
{
    auto c = std::make_shared<TQVLoadDepthTimeCurve>();
    copyInto(*c, true);
    return c;
}

// The result is of the plain type even when called on a curve with lateral channels. A part number
// out of range gives a copy of the whole curve with its parts.
std::shared_ptr<TQVLoadDepthTimeCurve> TQVLoadDepthTimeCurve::createCurveForPart(int aPart) const
{
    auto c = std::make_shared<TQVLoadDepthTimeCurve>();
    copyInto(*c, true);
    if (aPart >= 1 && aPart < static_cast<int>(fStartPos.size())) {
        // keepRegion() takes an inclusive last row, so the start of the next part is reduced by 1.
        c->keepRegion(fStartPos[aPart - 1], fStartPos[aPart] - 1);
        c->mergeAllPartToOneCurve();
    }
    return c;
}

double TQVLoadDepthTimeCurve::valueInBaseUnit(int i, int aColumn) const
{
    // An index outside the curve answers 0, which cannot be told from a measured 0. Inside, a
    // stored 12.5 with factor -3 gives 0.0125.
    if (i < 0 || i >= getPointCount())
        return 0;
    return scaleByPowerOfTen(getValue(i, aColumn), getFactor(aColumn));
}

double TQVLoadDepthTimeCurve::getMaxLoadInNewton() const
{
    return scaleByPowerOfTen(getMaxLoad(), getLoadFactor());
}

double TQVLoadDepthTimeCurve::getMaxDepthInMicroMeter() const
{
    // Value and factor of the same column, also in lateral mode.
    return scaleByPowerOfTen(getMaxValue(depthColumn()), getFactor(depthColumn()));
}

double TQVLoadDepthTimeCurve::getDepthValueInMicroMeter(int i) const
{
    return valueInBaseUnit(i, 1);
}
double TQVLoadDepthTimeCurve::getLoadValueInNewton(int i) const
{
    return valueInBaseUnit(i, 2);
}
double TQVLoadDepthTimeCurve::getTimeValueInSeconds(int i) const
{
    return valueInBaseUnit(i, 3);
}

int TQVLoadDepthTimeCurve::getTimeIndex(double timeInSeconds) const
{
    // The search runs on stored numbers, so the seconds are converted with the negated factor: 2 s
    // at factor -3 looks for 2000.
    return getLastIndexNotAbove(3, scaleByPowerOfTen(timeInSeconds, -getFactor(3)));
}

int TQVLoadDepthTimeCurve::getLoadIndex(double loadInNewton) const
{
    // Converted like the time in getTimeIndex(), but column and factor both follow the lateral
    // mode.
    return getFirstIndexOfEndRunNotAbove(loadColumn(), scaleByPowerOfTen(loadInNewton, -getLoadFactor()));
}

void TQVLoadDepthTimeCurve::replaceDepthValue(double value, int index)
{
    // An index outside the curve is ignored without a message; the other two single-value edits
    // below do the same.
    if (index >= 0 && index < getPointCount())
        valueRef(index, 1) = value;
}

void TQVLoadDepthTimeCurve::replaceLoadValue(double value, int index)
{
    if (index >= 0 && index < getPointCount())
        valueRef(index, 2) = value;
}

void TQVLoadDepthTimeCurve::substractDepthValue(double value, int index)
{
    if (index >= 0 && index < getPointCount())
        valueRef(index, 1) -= value;
}

// The load list decides the number of points. Shorter depth or time lists are filled up with 0 and
// longer ones are cut: 3 loads with 2 depths give the third point depth 0.
void TQVLoadDepthTimeCurve::setCurveValues(const ExtNArray& loadValues, const ExtNArray& depthValues,
                                           const ExtNArray& timeValues, int loadFactor, int depthFactor,
                                           int timeFactor)
{
    TCurveValues table(loadValues.size(), TCurveRow{});
    for (std::size_t k = 0; k < loadValues.size(); ++k) {
        table[k][0] = k < depthValues.size() ? depthValues[k] : 0.0;
        table[k][1] = loadValues[k];
        table[k][2] = k < timeValues.size() ? timeValues[k] : 0.0;
    }
    TCurveFactors factors{};
    factors[0] = depthFactor;
    factors[1] = loadFactor;
    factors[2] = timeFactor;
    initCurve(table, factors);
}

void TQVLoadDepthTimeCurve::scale2MicroMeter()
{
    if (getDepthFactor() != 0) {
        rescaleColumn(1, getDepthFactor());
        updatePartExtremes();
    }
}

void TQVLoadDepthTimeCurve::scale2MilliNewton()
{
    // The exponent passed on is the distance from the present factor to -3: a factor of 0 gives 3,
    // one of -6 gives -3.
    if (getLoadFactor() != -3) {
        rescaleColumn(2, getLoadFactor() + 3);
        updatePartExtremes();
    }
}

// Works in three steps: drop points with depth and load both exactly 0, then cut the lead-in, then
// cut the tail. Nothing happens when the flag is false or the curve is empty.
void TQVLoadDepthTimeCurve::prepareCurve(bool aPrepareCurve)
{
    if (!aPrepareCurve || isEmpty())
        return;
    const int n = getPointCount();
    // Points are marked first and removed together, so k keeps naming the same row throughout the
    // scan.
    std::vector<bool> remove(n, false);
    bool any = false;
    for (int k = 0; k < n; ++k)
        if (getValue(k, 1) == 0.0 && getValue(k, 2) == 0.0)
            remove[k] = any = true;
    if (any)
        removePoints(remove);

    // A point may go only when its depth is negative and its load is below 1 % of the maximum. At
    // a maximum of 50 the limit is 0.5: depth -0.1 with load 0.2 goes, depth 0.1 with load 0.2
    // stays and ends the cut.
    auto trimmable = [this](int k, double threshold) {
        return getValue(k, 1) < 0 && getValue(k, 2) < threshold;
    };
    double threshold = getMaxCurveLoad() / 100;
    int lead = 0;
    while (lead < getPointCount() && trimmable(lead, threshold))
        ++lead;
    if (lead > 0)
        deleteRegion(0, lead - 1);

    threshold = getMaxCurveLoad() / 100;
    // Walks back from the end; first becomes the first row of the tail to delete, or stays at the
    // point count when there is none.
    int first = getPointCount();
    while (first > 0 && trimmable(first - 1, threshold))
        --first;
    if (first < getPointCount())
        deleteRegion(first, getPointCount() - 1);
}

// Takes the drift rate from the depth change across the hold and subtracts it from the points
// after the hold start. A depth rising from 10.0 to 10.4 in 20 time units gives a rate of 0.02, so
// a point 30 units after the start loses 0.6.
void TQVLoadDepthTimeCurve::removeCreep(double ffac)
{
    const double a = getMaxLoad();
    const GraphPointArray points = getCompleteLoadDepthCurve();
    const int b = findHoldStartIndex(a, points);
    const int e = findHoldEndIndex(a, points);
    if (b < 0 || e < 0)
        return;
    const int dc = depthColumn(), lc = loadColumn(), tc = timeColumn();
    const double dt = getValue(e, tc) - getValue(b, tc);
    // Both values are divisors below.
    if (dt == 0.0 || a == 0.0)
        return;
    // The rate and the start time are fixed before the loop, because the loop overwrites the
    // depths they come from.
    const double rate = (getValue(e, dc) - getValue(b, dc)) / dt;
    const double tb = getValue(b, tc);
    for (int i = b + 1; i < getPointCount(); ++i) {
        double d = rate * (getValue(i, tc) - tb);
        // A non-zero ffac weights the drift by load over maximum load, so it shrinks during
        // unloading: with ffac 1, a loss of 0.6 at half load becomes 0.3. Zero subtracts the
        // unweighted drift.
        if (ffac != 0)
            d = d * ffac * getValue(i, lc) / a;
        valueRef(i, dc) -= d;
    }
    // The depths have changed, so the extremes kept for the parts must follow.
    updatePartExtremes();
}

bool TQVLoadDepthTimeCurve::saveCurveToQVFFile(ICalcPercentAndTime* aDialog, IOrvikIniFile& aIniSave,
                                               bool convert, const std::string& aSettingSection,
                                               const std::string& aPositionSection,
                                               const std::string& aDataSection, const std::string& aCountKey)
{
    try {
        // The old sections must go before getData() is read, or their lines would be carried along
        // beside the new ones. The names may be equal; the section is then simply deleted again.
        for (const auto* section : {&aSettingSection, &aPositionSection, &aDataSection}) {
            aIniSave.setActiveSection(*section);
            aIniSave.deleteSection();
        }
        TextList lines = aIniSave.getData();
        lines.push_back("[" + aSettingSection + "]");
        for (int c = 1; c <= fUsedColumns; ++c)
            lines.push_back(getColumnName(c) + "factor=" + std::to_string(getFactor(c)));
        const int n = getPointCount();
        lines.push_back(aCountKey + "=" + std::to_string(n));
        lines.push_back("parts=" + std::to_string(getPartCount()));
        for (const auto& extra : getAdditionalSettingLines())
            lines.push_back(extra);
        const bool progress = convert && aDialog != nullptr;
        if (progress) {
            aDialog->setInfoLabel("Converting curve data into qvf-Format", 0);
            // One step is reported per 100 points: 250 points announce 3 steps, taken at k 0, 100
            // and 200.
            aDialog->initSteps(n / 100 + 1, 0);
            aDialog->showDialog(false);
        }
        if (getPartCount() > 1) {
            // A name equal to the setting section gets no second heading, so the positions
            // continue that section. Positions are written only for more than one part.
            if (aPositionSection != aSettingSection)
                lines.push_back("[" + aPositionSection + "]");
            for (int j = 1; j <= getPartCount(); ++j)
                lines.push_back("pos_" + std::to_string(j) + "=" + std::to_string(getPartStartPos(j)));
        }
        if (aDataSection != aSettingSection)
            lines.push_back("[" + aDataSection + "]");
        lines.reserve(lines.size() + static_cast<std::size_t>(n) * fUsedColumns);
        for (int k = 0; k < n; ++k) {
            // Point keys count from 0 ("depth_0"), unlike the position keys, which start at
            // "pos_1".
            const std::string suffix = "_" + std::to_string(k) + "=";
            for (int c = 1; c <= fUsedColumns; ++c)
                lines.push_back(getColumnName(c) + suffix + formatFloatGeneral(getValue(k, c)));
            if (progress && k % 100 == 0)
                aDialog->nextStepCalculated(0);
        }
        if (progress)
            aDialog->closeDialog();
        aIniSave.setData(lines);
        return true;
    } catch (const std::exception& ex) {
        showInputError(117, ex.what());
        return false;
    }
}

bool TQVLoadDepthTimeCurve::saveCurveToQVOPFile(ICalcPercentAndTime* aDialog, IOrvikIniFile& iniSave)
{
    // Both depth columns count in metres in the evaluation file.
    const int depthFactor = getFactor(1);
    const int lateralDepthFactor = getFactor(4);
    const bool lateral = fUsedColumns >= 4;
    // Only the factor changes, not the values: a number times 10^f µm is the same number times
    // 10^(f - 6) m.
    setFactor(1, depthFactor - 6);
    if (lateral)
        setFactor(4, lateralDepthFactor - 6);
    const bool ok = saveCurveToQVFFile(aDialog, iniSave, false, "curve", "curve", "curve", "point_count");
    // The factors are put back whether the save answered true or false, so the curve in memory
    // stays in µm.
    setFactor(1, depthFactor);
    if (lateral)
        setFactor(4, lateralDepthFactor);
    return ok;
}

void TQVLoadDepthTimeCurve::getColumnIndexesFromColumnDialog(TCurveFactors& indexes,
                                                             const std::string& fileName, bool showDialog,
                                                             bool& cancelled, ICurveColumns& dialog)
{
    indexes[3] = 4;
    // Files of this kind have a fixed order of depth, load and time, so the dialog is not
    // consulted.
    if (isAscFile(fileName)) {
        indexes[0] = 1;
        indexes[1] = 2;
        indexes[2] = 3;
        return;
    }
    TQVCurve::getColumnIndexesFromColumnDialog(indexes, fileName, showDialog, cancelled, dialog);
}

std::string TQVLoadDepthTimeCurve::getColumnUnitText(int aColumn) const
{
    switch (aColumn) {
    case 1:
        // The factor counts from µm but the text is built on metres, hence the -6: factor 0 gives
        // µm, factor -3 gives nm.
        return unitPrefix(static_cast<long long>(getFactor(1)) - 6) + "m";
    case 2:
        return unitPrefix(getFactor(2)) + "N";
    case 3:
        return unitPrefix(getFactor(3)) + "s";
    default:
        return std::string();
    }
}

void TQVLoadDepthTimeCurve::readDimensionDialog(TCurveFactors& factors, ICurveDimensions& dialog)
{
    factors[0] = dialog.getDepthDimension();
    factors[1] = dialog.getLoadDimension();
    factors[2] = dialog.getTimeDimension();
}

void TQVLoadDepthTimeCurve::readColumnDialog(TCurveFactors& indexes, ICurveColumns& dialog)
{
    indexes[1] = dialog.getForceColumn();
    indexes[0] = dialog.getDepthColumn();
    indexes[2] = dialog.getTimeColumn();
}

// --- lateral channels ---------------------------------------------------------

TQVLoadDepthTimeWithLateralCurve::TQVLoadDepthTimeWithLateralCurve()
{
    // The base constructor has already named columns 1 to 3; the lateral ones follow in the same
    // order, each 3 higher.
    setColumnName(4, "lateral_depth");
    setColumnName(5, "lateral_load");
    setColumnName(6, "lateral_time");
    fUsedColumns = 6;
}

ILoadDepthTimeCurvePtr TQVLoadDepthTimeWithLateralCurve::copy() const
{
    auto c = std::make_shared<TQVLoadDepthTimeWithLateralCurve>();
    copyInto(*c, true);
    // The mode belongs to this class and is carried over here, so the copy reads the same columns
    // as the original.
    c->fLateralMode = fLateralMode;
    return c;
}

ExtNArray TQVLoadDepthTimeWithLateralCurve::getLateralLoadValuesInNewton() const
{
    ExtNArray out;
    out.reserve(fCurveValues.size());
    for (int i = 0; i < getPointCount(); ++i)
        out.push_back(valueInBaseUnit(i, 5));
    return out;
}

std::string TQVLoadDepthTimeWithLateralCurve::getColumnUnitText(int aColumn) const
{
    switch (aColumn) {
    case 1:
    case 4:
        return unitPrefix(static_cast<long long>(getFactor(aColumn)) - 6) + "m";
    case 2:
    case 5:
        return unitPrefix(getFactor(aColumn)) + "N";
    case 3:
    case 6:
        return unitPrefix(getFactor(aColumn)) + "s";
    default:
        return std::string();
    }
}

void TQVLoadDepthTimeWithLateralCurve::readDimensionDialog(TCurveFactors& factors, ICurveDimensions& dialog)
{
    // The base call fills entries 0 to 2, and entries 3 to 5 are added here.
    TQVLoadDepthTimeCurve::readDimensionDialog(factors, dialog);
    factors[5] = dialog.getLateralTimeDimension();
    factors[4] = dialog.getLateralForceDimension();
    factors[3] = dialog.getLateralDepthDimension();
}

void TQVLoadDepthTimeWithLateralCurve::readColumnDialog(TCurveFactors& indexes, ICurveColumns& dialog)
{
    TQVLoadDepthTimeCurve::readColumnDialog(indexes, dialog);
    indexes[4] = dialog.getLateralForceColumn();
    indexes[3] = dialog.getLateralDepthColumn();
    indexes[5] = dialog.getLateralTimeColumn();
}

void TQVLoadDepthTimeWithLateralCurve::prepareCurve(bool aPrepareCurve)
{
    // The base step comes first because it removes rows. The loop after it also runs when
    // aPrepareCurve is false.
    TQVLoadDepthTimeCurve::prepareCurve(aPrepareCurve);
    // A lateral time of exactly 0 counts as not recorded and takes the main time of the same row.
    for (int k = 0; k < getPointCount(); ++k)
        if (getValue(k, 6) == 0.0)
            valueRef(k, 6) = getValue(k, 3);
}

// --- hold searches --------------------------------------------------------------

int findLastIndexReachingLoadPercent(double maxLoad, const GraphPointArray& points, double percent)
{
    // Searches from the end, so loading points with the same load are passed over. For maxLoad 100
    // and loads 0, 60, 99.5, 100, 99.6, 50, a percent of 90 gives level 90 and index 4.
    const double level = maxLoad * percent / 100;
    int r = static_cast<int>(points.size()) - 1;
    // The relative comparison lets a load that misses the level only by rounding count as reaching
    // it.
    while (r >= 0 && level > points[r].y && !sameValueRelative(level, points[r].y))
        --r;
    return r;
}

// The point after the last one that reaches the level. It equals the number of points when the
// last point still reaches it, so check it before indexing.
int findUnloadingIndexForLoadPercent(double maxLoad, const GraphPointArray& points, double percent)
{
    const int r = findLastIndexReachingLoadPercent(maxLoad, points, percent);
    return r < 0 ? -1 : r + 1;
}

int findHoldStartIndex(double maxLoad, const GraphPointArray& points)
{
    int i = findUnloadingIndexForLoadPercent(maxLoad, points, 100);
    if (i < 0)
        return -1;
    // Steps back over loads above 99 % of the maximum. For the loads 0, 60, 99.5, 100, 99.6, 50
    // and maxLoad 100 it stops at index 2, as 60 is too low.
    while (i > 0 && points[i - 1].y > 0.99 * maxLoad)
        --i;
    // The start value can lie one past the end; if the loop does not move it, for instance when
    // all loads and maxLoad are 0, this brings it back to the last point.
    return std::min(i, static_cast<int>(points.size()) - 1);
}

int findHoldEndIndex(double maxLoad, const GraphPointArray& points)
{
    // From the last point at maximum load on, not from the first unloading
    // point: the hold ends on a point of the hold.
    const int n = static_cast<int>(points.size());
    int i = findLastIndexReachingLoadPercent(maxLoad, points, 100);
    if (i < 0)
        return -1;
    // Steps forward by the same 99 % rule: in the loads 0, 60, 99.5, 100, 99.6, 50 the hold ends
    // at index 4.
    while (i + 1 < n && points[i + 1].y > 0.99 * maxLoad)
        ++i;
    return std::min(i, n - 1);
}

} // namespace lamivex
