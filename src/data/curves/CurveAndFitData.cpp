/*
 * Keeps a measured curve together with the fits of its three parts and measures how far each fit
 * lies from the measurement. setFitCurve is the common way in: it checks the range, stores the
 * part and has calcPartError compare the loads point by point. Only ranges and parameters are
 * saved, so after loadData a call of rebuildFitCurves has to restore curves and errors, with the
 * measured curve set before it. getCurvePartAsFitGraph supplies the scaled points for that.
 */
#include "data/curves/CurveAndFitData.h"

#include "data/curves/CurveServices.h"
#include "data/curves/PowerLawCalc.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lamivex {

namespace {

constexpr std::array<TCurveFitPart, 3> kStoredOrder = {TCurveFitPart::loading, TCurveFitPart::unloading,
                                                       TCurveFitPart::unloadingOP};

// These words are the start of the keys in project files; a changed word would make the stored
// values of existing files unreachable.
std::string partWord(TCurveFitPart aPart)
{
    switch (aPart) {
    case TCurveFitPart::loading:
        return "loadpart";
    case TCurveFitPart::unloading:
        return "unloadpart";
    case TCurveFitPart::unloadingOP:
        break;
    }
    return "unloadoppart";
}

} // namespace

// The records of the parts stay as they are; only the flag falls, so saveData writes nothing until
// a fit is set again.
void TCurveAndFitData::setCurve(ILoadDepthTimeCurvePtr aCurve)
{
    fcurve = std::move(aCurve);
    fWithError = false;
}

TCurveFitErrorData& TCurveAndFitData::part(TCurveFitPart aPart)
{
    switch (aPart) {
    case TCurveFitPart::loading:
        return fLoadError;
    case TCurveFitPart::unloading:
        return fUnloadError;
    case TCurveFitPart::unloadingOP:
        break;
    }
    return fUnLoadOPError;
}

// The cast only reuses the choice made in part(), which changes nothing, and the result goes out
// as const.
const TCurveFitErrorData& TCurveAndFitData::getPart(TCurveFitPart aPart) const
{
    return const_cast<TCurveAndFitData*>(this)->part(aPart);
}

void TCurveAndFitData::setFitCurve(TCurveFitPart aPart, ILoadDepthTimeCurvePtr aCurve, int aStartIdx,
                                   int aEndIdx, const ExtNArray& aParams)
{
    // A missing or empty fit curve skips the range check and leaves the part without load
    // differences.
    const int fitCount = aCurve ? aCurve->getPointCount() : 0;
    const int measured = fcurve ? fcurve->getPointCount() : 0;
    // The check comes before any change, so a refused curve leaves the old part intact. The sum is
    // formed as long long because a large start index could overflow int. With 100 measured
    // points, 20 fit points from index 90 are refused, since 110 > 100. aEndIdx is stored but not
    // checked here.
    if (fitCount > 0 && (aStartIdx < 0 || static_cast<long long>(aStartIdx) + fitCount > measured))
        throw std::out_of_range("fit curve of " + std::to_string(fitCount) + " points from index " +
                                std::to_string(aStartIdx) + " exceeds the measured curve of " +
                                std::to_string(measured) + " points");
    TCurveFitErrorData& p = part(aPart);
    p.errorCurve = std::move(aCurve);
    p.startIdx = aStartIdx;
    p.endIdx = aEndIdx;
    // Needs the new curve and start index, so it has to follow their assignment.
    calcPartError(p);
    p.errorParams = aParams;
    fWithError = true;
}

void TCurveAndFitData::setLoadingFitCurve(ILoadDepthTimeCurvePtr aCurve, int aStartIdx, int aEndIdx,
                                          const ExtNArray& aParams)
{
    setFitCurve(TCurveFitPart::loading, std::move(aCurve), aStartIdx, aEndIdx, aParams);
}

void TCurveAndFitData::setUnloadingFitCurve(ILoadDepthTimeCurvePtr aCurve, int aStartIdx, int aEndIdx,
                                            const ExtNArray& aParams)
{
    setFitCurve(TCurveFitPart::unloading, std::move(aCurve), aStartIdx, aEndIdx, aParams);
}

void TCurveAndFitData::setOPFitCurve(ILoadDepthTimeCurvePtr aCurve, int aStartIdx, int aEndIdx,
                                     const ExtNArray& aParams)
{
    setFitCurve(TCurveFitPart::unloadingOP, std::move(aCurve), aStartIdx, aEndIdx, aParams);
}

void TCurveAndFitData::calcPartError(TCurveFitErrorData& aPart)
{
    aPart.errorData = createLoadErrorDataContainer();
    const int count = aPart.errorCurve ? aPart.errorCurve->getPointCount() : 0;
    // fcurve is touched only when the fit has points, and setFitCurve has then made sure that
    // startIdx + i lies within it. With startIdx 40, fit point 0 meets measured point 40.
    for (int i = 0; i < count; ++i)
        aPart.errorData->addValue(std::fabs(aPart.errorCurve->getLoadValueInNewton(i) -
                                            fcurve->getLoadValueInNewton(aPart.startIdx + i)));
    aPart.errorData->calcAverageAndDeviation();
    aPart.error = aPart.errorData->getMaxValue();
}

void TCurveAndFitData::saveData(IOrvikIniFile& aSaveFile, int aIdx) const
{
    // One flag serves all parts: after a single fit the other parts are written too, with whatever
    // range and parameters they hold.
    if (!fWithError)
        return;
    for (TCurveFitPart which : kStoredOrder) {
        const TCurveFitErrorData& p = getPart(which);
        // For the loading part and aIdx 2 the keys run from "loadpart2_start" to
        // "loadpart2_param2" when there are three parameters.
        const std::string prefix = partWord(which) + std::to_string(aIdx);
        aSaveFile.writeIntegerValue(prefix + "_start", p.startIdx);
        aSaveFile.writeIntegerValue(prefix + "_end", p.endIdx);
        aSaveFile.writeIntegerValue(prefix + "_count", static_cast<int>(p.errorParams.size()));
        for (std::size_t j = 0; j < p.errorParams.size(); ++j)
            aSaveFile.writeDoubleValue(prefix + "_param" + std::to_string(j), p.errorParams[j]);
    }
}

// Leaves fit curves, errors and the error flag untouched, so the object is consistent again only
// after rebuildFitCurves.
void TCurveAndFitData::loadData(const IOrvikIniFile& aLoadFile, int aIdx)
{
    for (TCurveFitPart which : kStoredOrder) {
        TCurveFitErrorData& p = part(which);
        const std::string prefix = partWord(which) + std::to_string(aIdx);
        p.startIdx = aLoadFile.readIntegerValue(prefix + "_start", 0);
        p.endIdx = aLoadFile.readIntegerValue(prefix + "_end", 0);
        // The limit keeps a damaged count from sizing the array: -5 becomes 0 and 1000 becomes 16.
        const int count = std::clamp(aLoadFile.readIntegerValue(prefix + "_count", 0), 0, kMaxStoredParams);
        p.errorParams.assign(static_cast<std::size_t>(count), 1.0);
        for (int j = 0; j < count; ++j)
            p.errorParams[static_cast<std::size_t>(j)] =
                aLoadFile.readDoubleValue(prefix + "_param" + std::to_string(j), 1.0);
    }
}

bool TCurveAndFitData::isStoredPartUsable(TCurveFitPart aPart) const
{
    const TCurveFitErrorData& p = getPart(aPart);
    const int n = fcurve ? fcurve->getPointCount() : 0;
    // endIdx is inclusive: of 100 points, 20 to 99 is usable and 20 to 100 is not. Missing keys
    // load as range 0 to 0, which fits any curve with points, so it is the parameter count of 0
    // that rejects such a part.
    return p.startIdx >= 0 && p.startIdx <= p.endIdx && p.endIdx < n && p.errorParams.size() == 3;
}

void TCurveAndFitData::rebuildFitCurves()
{
    for (TCurveFitPart which : kStoredOrder) {
        if (!isStoredPartUsable(which)) {
            // Only the derived data is cleared; the stored range and parameters remain.
            TCurveFitErrorData& p = part(which);
            p.errorCurve.reset();
            p.errorData = createLoadErrorDataContainer();
            p.error = 0;
            continue;
        }
        const TCurveFitErrorData& p = getPart(which);
        const int start = p.startIdx;
        const int end = p.endIdx;
        // Range and parameters are copied first because setFitCurve writes to the same record that
        // p refers to.
        const ExtNArray params = p.errorParams;
        const TFitGraphArray points = getCurvePartAsFitGraph(start, end, *fcurve, 0, 0, 0);
        setFitCurve(which, createPowerLawCurve(points, params), start, end, params);
    }
}

TFitGraphArray getCurvePartAsFitGraph(int aFirst, int aLast, const ILoadDepthTimeCurve& aCurve,
                                      double aLoadOffset, double aDepthOffset, double aTimeOffset)
{
    TFitGraphArray points;
    const int first = std::max(aFirst, 0);
    const int last = std::min(aLast, aCurve.getPointCount() - 1);
    // The curve's factors are exponents of ten. Offsets are subtracted before scaling, so a stored
    // load of 12 with offset 2 and exponent -3 becomes 10 * 0.001 = 0.01.
    const double lf = scaleByPowerOfTen(1.0, aCurve.getLoadFactor());
    const double df = scaleByPowerOfTen(1.0, aCurve.getDepthFactor());
    const double tf = scaleByPowerOfTen(1.0, aCurve.getTimeFactor());
    for (int i = first; i <= last; ++i)
        points.push_back(fitgraphpoint{(aCurve.getValue(i, 2) - aLoadOffset) * lf,
                                       (aCurve.getValue(i, 1) - aDepthOffset) * df,
                                       (aCurve.getValue(i, 3) - aTimeOffset) * tf});
    return points;
}

} // namespace lamivex
