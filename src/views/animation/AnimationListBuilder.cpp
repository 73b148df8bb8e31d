// Building the animation list from the page's inputs, and the start command.
#include "views/animation/AnimateParamLogic.h"

#include "core/base/NumberText.h"
#include "core/terms/TermParser.h"
#include "persistence/ProjectDataValues.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace lamivex {

namespace {

// The values of one field from aStart to aEnd over aSteps steps; the
// geometric ratio is worked out once for all of them.
class TStepValues {
public:
    // A zero distance or a single step counts as constant, which also keeps aSteps - 1 from being
    // a zero divisor here and in at(). From 1 to 100 in 3 steps the ratio is exp(ln(100) / 2) =
    // 10, giving 1, 10, 100.
    TStepValues(double aStart, double aEnd, int aSteps) : fStart(aStart), fEnd(aEnd), fSteps(aSteps)
    {
        fConstant = aStart == aEnd || aSteps <= 1;
        // A geometric progression needs both ends non-zero and of one sign.
        fGeometric = !fConstant && aStart != 0.0 && aEnd != 0.0 && (aStart < 0.0) == (aEnd < 0.0);
        if (fGeometric)
            fRatio = std::exp(std::log(aEnd / aStart) / (aSteps - 1));
    }
    // Picks the constant, linear or geometric value for a zero-based index. From 0 to 10 in 5
    // steps there is no geometric ratio, so index 2 gives 0 + 2 * 10 / 4 = 5.
    double at(int aIndex) const
    {
        if (fConstant)
            return fStart;
        const double linear = fStart + aIndex * (fEnd - fStart) / (fSteps - 1);
        if (!fGeometric)
            return linear;
        const double v = fStart * std::pow(fRatio, aIndex);
        // Extreme ends can push the ratio or its power out of the range of double; the linear
        // value then stands in for that index.
        return std::isfinite(v) ? v : linear;
    }

private:
    double fStart, fEnd;
    int fSteps;
    bool fConstant, fGeometric;
    double fRatio = 1.0;
};

} // namespace

// Works the ratio out again on each call, so a loop over many steps should keep one TStepValues,
// as interpolateSteps does.
double interpolateAnimationValue(double aStart, double aEnd, int aIndex, int aSteps)
{
    return TStepValues(aStart, aEnd, aSteps).at(aIndex);
}

// Replaces the whole list with fValues.steps items running from s to e. Each field picks linear or
// geometric spacing by itself, so one set can mix both.
void TAnimateParamLogic::interpolateSteps(const TFullSet& s, const TFullSet& e)
{
    TAnimationList& l = list();
    // The old steps must go first, because the loop below only appends. Item pointers taken
    // earlier must not be used after this.
    l.destroyAniList();
    const int n = fValues.steps;
    const TStepValues f(s.f, e.f, n), tx(s.tx, e.tx, n), ty(s.ty, e.ty, n), fr(s.fr, e.fr, n),
        mt(s.mt, e.mt, n), beta(s.beta, e.beta, n), a(s.a, e.a, n), c0(s.c0, e.c0, n), c2(s.c2, e.c2, n),
        c4(s.c4, e.c4, n), c6(s.c6, e.c6, n);
    // One item is refilled on every pass; the fields zeroed here are not touched by the loop and
    // stay 0.
    TAniListItem item;
    item.x = item.y = item.t = item.xangle = item.yangle = 0;
    for (int i = 0; i < n; ++i) {
        item.f = f.at(i);
        item.tx = tx.at(i);
        item.ty = ty.at(i);
        item.fr = fr.at(i);
        item.mt = mt.at(i);
        // The tilt is interpolated before its conversion, so the spacing holds for the value as
        // entered, not for the converted one.
        item.beta = tiltingAngleFromDegree(beta.at(i));
        item.a = a.at(i);
        item.c0 = c0.at(i);
        item.c2 = c2.at(i);
        item.c4 = c4.at(i);
        item.c6 = c6.at(i);
        l.addAniToList(item);
    }
    l.setData();
}

// The start set has to be captured first, since captureEndSet takes it as input. The last call is
// showStepValues and not showStep, which would first write the page's inputs over an item of the
// new list.
void TAnimateParamLogic::buildStepsFromStartAndEnd()
{
    fFromSet = captureStartSet();
    fToSet = captureEndSet(fFromSet);
    fTopoAniValuesAlreadyCalculated = true;
    interpolateSteps(fFromSet, fToSet);
    showStepValues(0);
}

// Writes the page's inputs back into the item of fLastPage, the step shown last; the counterpart
// of showStepValues. Does nothing when that item does not exist or when formulas supply the
// values.
void TAnimateParamLogic::storeStepValues()
{
    PAniListItem step = list().getAniItem(fLastPage);
    if (step == nullptr || fValues.formulaMode)
        return;
    // This mode edits only the two forces and the position, so the other fields of the item keep
    // their values. Position text that is no number is stored as 0.
    if (fActualMode == TEMBRIK_STEP) {
        step->f = aniUnitValueInStandardUnit(kFTopoFrom, fValues.units[kFTopoFrom]);
        step->tx = aniUnitValueInStandardUnit(kTTopo, fValues.units[kTTopo]);
        step->x = strToFloatDef(fValues.x1, 0.0);
        step->y = strToFloatDef(fValues.y1, 0.0);
        return;
    }
    const TFullSet s = captureStartSet();
    step->f = s.f;
    step->tx = s.tx;
    step->ty = s.ty;
    step->fr = s.fr;
    step->mt = s.mt;
    step->a = s.a;
    step->beta = tiltingAngleFromDegree(s.beta);
    step->xangle = step->yangle = 0;
    step->c0 = s.c0;
    step->c2 = s.c2;
    step->c4 = s.c4;
    step->c6 = s.c6;
    step->x = step->y = 0;
}

// fLastPage moves even when the list has no such step; the inputs then stay as they were and
// changed() is not called.
void TAnimateParamLogic::showStepValues(int aStep)
{
    fLastPage = aStep;
    PAniListItem step = list().getAniItem(aStep);
    if (step == nullptr)
        return;
    if (fActualMode == TEMBRIK_STEP) {
        fValues.x1 = formatFloatGeneral(step->x);
        fValues.y1 = formatFloatGeneral(step->y);
        fValues.units[kFTopoFrom] = aniUnitValueFromStandardUnit(kFTopoFrom, step->f);
        fValues.units[kTTopo] = aniUnitValueFromStandardUnit(kTTopo, step->tx);
        drawTopoLineForStep(aStep);
    } else {
        setStartAndEndValues(step);
        fValues.posX = formatFloatGeneral(step->x);
        fValues.posY = formatFloatGeneral(step->y);
    }
    changed();
}

// Storing must come first: showStepValues moves fLastPage and overwrites the inputs, so edits to
// the step being left would be lost.
void TAnimateParamLogic::showStep(int aStep)
{
    storeStepValues();
    showStepValues(aStep);
}

// Reads the line from the inputs, limits it to the displayed grid and returns it with x1 <= x2. It
// also changes state, as it may raise fValues.x2Max.
TAnimateParamLogic::TScratchLine TAnimateParamLogic::getScratchLine()
{
    TScratchLine l;
    const TAnimateParamValues& v = fValues;
    const double a = fEnv->publicContactRadius();
    const double x1Edit = strToFloatDef(v.x1, 0.0);
    const bool one = v.steps == 1;
    // A single step has no end input to use, so the line reaches two contact radii to either side
    // of x1: with x1 = 5 and a radius of 1 it runs from 3 to 7.
    l.x1 = one ? x1Edit - 2 * a : x1Edit;
    l.x2 = one ? x1Edit + 2 * a : strToFloatDef(v.x2, 0.0);
    const TDisplayGridExtent display =
        fTopography ? fTopography->getDisplayGridExtent() : TDisplayGridExtent{};
    // Without a topography, or with an empty grid, the positions are used as entered.
    if (display.rows > 0 && display.columns > 0) {
        const double first = display.xFirst;
        const double last = display.xLast;
        if (l.x1 < first)
            l.x1 = first;
        if (l.x1 > last)
            l.x1 = last;
        if (l.x2 < first)
            l.x2 = first;
    }
    // No pre-scan in this edition: the x end edit's range grows instead.
    if (l.x2 > fValues.x2Max)
        fValues.x2Max = l.x2;
    if (l.x1 > l.x2)
        std::swap(l.x1, l.x2);
    l.y1 = strToFloatDef(v.y1, 0.0);
    l.y2 = strToFloatDef(v.y2, 0.0);
    return l;
}

// Spreads the steps evenly along the line and keeps its ends in the fGX and fGY fields. A line
// from x = 0 to 10 with 5 steps gives 0, 2.5, 5, 7.5 and 10.
void TAnimateParamLogic::buildScratchSteps()
{
    const TScratchLine line = getScratchLine();
    fGX1ForSteps = line.x1;
    fGX2ForSteps = line.x2;
    fGY1ForSteps = line.y1;
    fGY2ForSteps = line.y2;
    TAnimationList& l = list();
    l.destroyAniList();
    const int n = fValues.steps;
    // Comes before the loop because the measured forces are looked up there, at x values that do
    // not fall from step to step.
    beginMeasuredLookups();
    TAniListItem item;
    for (int i = 0; i < n; ++i) {
        // The cast prevents integer division, which would give 0 for every step but the last; one
        // step takes r = 0 instead of dividing by zero.
        const double r = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
        item.x = line.x1 + (line.x2 - line.x1) * r;
        item.y = line.y1 + (line.y2 - line.y1) * r;
        item.f = fValues.useMeasurementData ? measuredNormalForce(item.x) : 0.0;
        item.tx = fValues.useMeasurementData ? measuredLateralForce(item.x) : 0.0;
        l.addAniToList(item);
    }
    l.setData();
    showStepValues(0);
}

// Checks only that the start force is above zero and reports 524 if not. getScratchLine is called
// for its effect on fValues.x2Max; its result is dropped.
bool TAnimateParamLogic::readTopoInputAndCreateAniList(bool, bool, bool)
{
    const double start = aniUnitValueInStandardUnit(kFTopoFrom, fValues.units[kFTopoFrom]);
    (void)getScratchLine();
    if (start <= 0.0) {
        report(524);
        return false;
    }
    return true;
}

// Runs the checks for the current mode, brings the step list up to date and then asks fEnv to
// start. A failed check reports its number and returns false before anything is started.
bool TAnimateParamLogic::startAnimation()
{
    // Has to precede the assignment to fLastMode, so that a start without a chosen mode is
    // remembered as START_END_DEFINED.
    if (fActualMode == NO_INPUT)
        fActualMode = START_END_DEFINED;
    fLastMode = fActualMode;
    TAnimationList& l = list();
    if (fActualMode == LOADDOTS) {
        // The inputs are stored before the loop, so the check sees the latest edits. One step
        // without loaddots is enough to refuse the start.
        storeStepValues();
        for (PAniListItem p = l.getStartAni(); p != nullptr; p = p->next)
            if (p->loaddots.empty()) {
                report(510);
                return false;
            }
    }
    if (fValues.formulaMode) {
        // A trial parse whose terms are dropped; it stops at the first bad formula. The names must
        // keep the order of fValues.formulas, as the index serves both; entry 5 follows separately
        // because it needs the tilting angle parser.
        static const std::array<const char*, 5> names = {"F", "Tx", "Ty", "torque", "tilting moment"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            try {
                (void)parseForceTerm(fValues.formulas[i], true);
            } catch (const std::exception& e) {
                report(500, std::string(names[i]) + " -> " + e.what());
                return false;
            }
        }
        try {
            (void)parseTiltingAngleTerm(fValues.formulas[5], true);
        } catch (const std::exception& e) {
            report(501, e.what());
            return false;
        }
    }
    const bool scratchStep = fActualMode == TEMBRIK || fActualMode == TEMBRIK_STEP;
    if (scratchMode()) {
        fWithTopography = scratchStep;
        if (scratchStep) {
            const double start = aniUnitValueInStandardUnit(kFTopoFrom, fValues.units[kFTopoFrom]);
            const double end = aniUnitValueInStandardUnit(kFTopoTo, fValues.units[kFTopoTo]);
            if (!fValues.useMeasurementData) {
                // The end force matters only with more than one step: start 5 and end 0 pass with
                // one step but are refused with two.
                if (start <= 0.0 || (end <= 0.0 && fValues.steps > 1)) {
                    report(502);
                    fEnv->enableLoadPageButtons();
                    return false;
                }
            } else if (fMeasurement && fMeasurement->getFrictionPathCurve().empty() &&
                       fMeasurement->getLateralForcePathCurve().empty() &&
                       ((fValues.frictionSelected && strToFloatDef(fValues.friction, 0.0) == 0.0) ||
                        (fValues.lateralSelected &&
                         aniUnitValueInStandardUnit(kTTopo, fValues.units[kTTopo]) == 0.0))) {
                // Reached when measured data is selected, both curves are empty and a selected
                // friction or lateral input is zero. Friction 0.05 then takes over as the selected
                // input, and the start goes on after the notice.
                fValues.friction = "0.05";
                if (fInfo)
                    fInfo(507, std::string());
                fValues.frictionSelected = true;
                fValues.lateralSelected = false;
            }
            if (!fEnv->indenterHasShape()) {
                report(503);
                fEnv->enableLoadPageButtons();
                return false;
            }
        }
    }
    // LOADDOTS has already stored its inputs above. In the views without start and end inputs the
    // shown step is stored before TEMBRIK_STEP calls showSingleSteps, so the last edits are in the
    // list by then.
    if (fActualMode != LOADDOTS) {
        if (fView == kStartEndView || fView == kScratchView)
            showSingleSteps(false);
        else
            storeStepValues();
        if (fActualMode == TEMBRIK_STEP)
            showSingleSteps(false);
    }
    // A false flag ends the call without a start and without a message from here.
    if (fStartAniPossible)
        fEnv->startAnimationByButton();
    return fStartAniPossible;
}

} // namespace lamivex
