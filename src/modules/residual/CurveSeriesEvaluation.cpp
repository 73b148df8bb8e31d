/*
 * Runs a fit over a series of curves through callbacks, the reference curve first and the others
 * in ascending order, handing a field on after each. Callbacks that are not set are skipped, and
 * every return closes the dialog. The second part keeps one B and n per curve, with range checks
 * on reading and writing.
 */
#include "modules/residual/CurveSeriesEvaluation.h"

#include "core/base/NumberText.h"

#include <cmath>
#include <string>

namespace lamivex {

namespace {

void call(const std::function<void()>& aProc)
{
    if (aProc)
        aProc();
}

// A cancel keeps the fields handed on so far.
TCurveSeriesResult stopped(const TCurveSeriesSteps& aSteps)
{
    call(aSteps.closeDialog);
    return TCurveSeriesResult::cancelled;
}

} // namespace

TCurveSeriesResult runCurveSeries(int aCurveCount, int aReference, const TCurveSeriesSteps& aSteps)
{
    auto cancelled = [&] { return aSteps.isCancelled && aSteps.isCancelled(); };
    auto log = [&](const std::string& aText) {
        if (aSteps.log)
            aSteps.log(aText);
    };
    auto name = [&](int aUsed) { return aSteps.usedCurveName ? aSteps.usedCurveName(aUsed) : std::string(); };
    log("start series evaluation for " + std::to_string(aCurveCount) + " curves");
    call(aSteps.showDialog);
    call(aSteps.clearFitPage);
    // Checked after the dialog is shown and the fit page cleared, so an invalid reference still
    // leaves an empty page.
    if (aReference < 0 || aReference >= aCurveCount) {
        call(aSteps.closeDialog);
        return TCurveSeriesResult::referenceFailed;
    }
    if (aSteps.selectCurve)
        aSteps.selectCurve(aReference);
    // A failed reference fit ends the run before any field is handed on; without a runFit the step
    // counts as passed.
    if (aSteps.runFit && !aSteps.runFit()) {
        call(aSteps.closeDialog);
        return TCurveSeriesResult::referenceFailed;
    }
    if (aSteps.addReferenceField)
        aSteps.addReferenceField(name(aReference));
    // k counts from 1 while aReference and selectCurve count from 0. With three curves and
    // reference 1, k = 2 is skipped and curves 0 and 2 are fitted.
    for (int k = 1; k <= aCurveCount; ++k) {
        if (k == aReference + 1)
            continue;
        if (aSteps.selectCurve)
            aSteps.selectCurve(k - 1);
        log("calculation effective indenter for curve: " + std::to_string(k));
        if (cancelled())
            return stopped(aSteps);
        if (aSteps.runFit)
            aSteps.runFit();
        if (cancelled())
            return stopped(aSteps);
        log("setting field " + std::to_string(k) + " to fit page");
        if (aSteps.addTestSampleField)
            aSteps.addTestSampleField(k, name(k - 1));
        // Polled after the last field as well, so a cancel at that point returns cancelled
        // although all fields were handed on.
        if (cancelled())
            return stopped(aSteps);
    }
    call(aSteps.closeDialog);
    return TCurveSeriesResult::finished;
}

// Curves that remain keep their values, added ones start at 0, and a negative count empties both
// lists.
void TCurveSeriesIndenterValues::setCurveCount(int aCount)
{
    const std::size_t n = static_cast<std::size_t>(aCount > 0 ? aCount : 0);
    fB.resize(n, 0);
    fN.resize(n, 0);
}

void TCurveSeriesIndenterValues::setValues(int aIndex, double aB, double aN)
{
    if (aIndex < 0 || aIndex >= getCurveCount())
        return;
    fB[static_cast<std::size_t>(aIndex)] = aB;
    fN[static_cast<std::size_t>(aIndex)] = aN;
}

bool TCurveSeriesIndenterValues::store(std::vector<double>& aValues, const std::string& aText)
{
    if (fSelected < 0 || fSelected >= static_cast<int>(aValues.size()))
        return false;
    // The NaN default marks text that is no number; infinite values are refused by the same test.
    const double v = strToFloatDef(aText, std::nan(""));
    if (!std::isfinite(v))
        return false;
    aValues[static_cast<std::size_t>(fSelected)] = v;
    return true;
}

double TCurveSeriesIndenterValues::at(const std::vector<double>& aValues, int aIndex)
{
    return aIndex >= 0 && aIndex < static_cast<int>(aValues.size())
               ? aValues[static_cast<std::size_t>(aIndex)]
               : 0;
}

} // namespace lamivex
