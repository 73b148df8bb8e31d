/*
 * Keeps one set of flags, in the program context, for input values that a project did not supply.
 * A reset sizes the layer lines, the setter raises flags by index or for the whole page, and the
 * queries combine them into yes or no answers. Because an index outside the prepared lines is
 * dropped silently, the reset must come before the layer setters, and initProfileMissingValues
 * before the profile setters. The installed highlighter is a callback that brings the flags to the
 * pages.
 */
#include "app/application/MissingValues.h"

#include "app/application/OrvikApplication.h"
#include "core/base/ProgramContext.h"

#include <algorithm>

namespace lamivex {

namespace {

struct TMissingValuesState {
    TMissingValues values;
    std::function<void()> highlighter;
};

TMissingValuesState& missingState()
{
    return programContext().state<TMissingValuesState>();
}

// Line aIdx of the record, or nullptr outside the prepared lines.
TMissingLayerValue* line(int aIdx)
{
    // The pointer refers into the vector, so it must not be kept across a reset, which refills the
    // lines.
    auto& layers = getMissingValues().layers;
    return (aIdx >= 0 && static_cast<std::size_t>(aIdx) < layers.size()) ? &layers[aIdx] : nullptr;
}

TMissingCurveValue* curve(int aIdx)
{
    auto& curves = getMissingValues().profileValues;
    return (aIdx >= 0 && static_cast<std::size_t>(aIdx) < curves.size()) ? &curves[aIdx] : nullptr;
}

// The lines from 0 to the layer amount that the record holds.
std::size_t queriedLines()
{
    const std::size_t wanted = static_cast<std::size_t>(std::max(getLayerAmount(), 0)) + 1;
    return std::min(wanted, getMissingValues().layers.size());
}

} // namespace

TMissingValues& getMissingValues()
{
    return missingState().values;
}

void resetMissingValues(int aLayers, bool aHighlight)
{
    // Every page-wide flag is cleared, the indenter radius flags too, so
    // that no flag of the previous project stays highlighted.
    TMissingValues& m = getMissingValues();
    // The profile flags are moved out before the record is overwritten and put back afterwards, as
    // only initProfileMissingValues may renew them.
    std::vector<TMissingCurveValue> profiles = std::move(m.profileValues);
    m = TMissingValues();
    // aLayers of 3 gives four clean lines, 0 gives the substrate alone, and -1 or less gives none.
    m.layers.assign(static_cast<std::size_t>(std::max(aLayers, -1) + 1), TMissingLayerValue());
    m.profileValues = std::move(profiles);
    if (aHighlight)
        highlightAllMissingValues();
}

// Drops all earlier profile flags as well as setting the count; a negative count leaves no curves.
void initProfileMissingValues(int aCount)
{
    getMissingValues().profileValues.assign(static_cast<std::size_t>(std::max(aCount, 0)),
                                            TMissingCurveValue());
}

void setMissingValueHighlighter(std::function<void()> aHighlighter)
{
    missingState().highlighter = std::move(aHighlighter);
}

void highlightAllMissingValues()
{
    // Calls a copy, so a highlighter that installs another one while it runs does not destroy
    // itself. With none installed nothing happens.
    const auto highlighter = missingState().highlighter;
    if (highlighter)
        highlighter();
}

bool isLoadValueMissing()
{
    const TMissingValues& m = getMissingValues();
    // The effective and the reduced modulus stand in for each other here: only when both are
    // missing does the load count as incomplete. The contact load and the indenter radius flags
    // are not consulted.
    return m.indny || m.inde || m.effny || (m.effE && m.reducedE) || m.cont_rad || m.cont_area ||
           m.cont_hard || m.curveData;
}

bool isAnimationValueMissing()
{
    const TMissingValues& m = getMissingValues();
    // The y start and end flags are recorded but take no part in this answer.
    return m.topo || m.scratchdata || m.xtopostart || m.xtopoend || m.anisteps;
}

bool anyLayerValueMissing()
{
    const TMissingValues& m = getMissingValues();
    const std::size_t n = queriedLines();
    // The intrinsic stress flags inx and iny do not count here, unlike in onlyLayerValueMissing.
    for (std::size_t i = 0; i < n; ++i)
        if (m.layers[i].ny || m.layers[i].emod || m.layers[i].height)
            return true;
    return false;
}

bool anyLayerValueMissingForScratch()
{
    return anyLayerValueMissing();
}

bool onlyLayerValueMissing(int aLayer)
{
    const TMissingValues& m = getMissingValues();
    const TMissingLayerValue* target = line(aLayer);
    // The line must exist, lack its modulus and lie within the current layer amount. A line that
    // the record still holds beyond that amount is refused.
    if (!target || !target->emod || static_cast<std::size_t>(aLayer) >= queriedLines())
        return false;
    const std::size_t n = queriedLines();
    for (std::size_t i = 0; i < n; ++i) {
        const TMissingLayerValue& l = m.layers[i];
        if (l.ny || l.inx || l.iny || l.height || (l.emod && i != static_cast<std::size_t>(aLayer)))
            return false;
    }
    // Stricter than isLoadValueMissing: here a missing effective or reduced modulus is enough
    // alone to answer false.
    return !(m.indny || m.inde || m.effny || m.effE || m.reducedE || m.cont_rad || m.cont_area ||
             m.cont_hard);
}

// The setters without a bool can only raise a flag; for the layer and page-wide ones it takes a
// reset to lower it again.
void TMissingValueSetter::setMissingNyValue(int aLayerIdx)
{
    if (auto* l = line(aLayerIdx))
        l->ny = true;
}
void TMissingValueSetter::setMissingEmodValue(int aLayerIdx)
{
    if (auto* l = line(aLayerIdx))
        l->emod = true;
}
void TMissingValueSetter::setMissingIntrinsicXValue(int aLayerIdx)
{
    if (auto* l = line(aLayerIdx))
        l->inx = true;
}
void TMissingValueSetter::setMissingIntrinsicYValue(int aLayerIdx)
{
    if (auto* l = line(aLayerIdx))
        l->iny = true;
}
void TMissingValueSetter::setMissingHeightValue(int aLayerIdx)
{
    if (auto* l = line(aLayerIdx))
        l->height = true;
}
void TMissingValueSetter::setMissingIndenterRadius()
{
    getMissingValues().ind_rad = true;
}
void TMissingValueSetter::setMissingIndenterTildeRadius()
{
    getMissingValues().ind_atild = true;
}
void TMissingValueSetter::setMissingIndenterNy()
{
    getMissingValues().indny = true;
}
void TMissingValueSetter::setMissingIndenterEmod()
{
    getMissingValues().inde = true;
}
// The setters with a bool can also withdraw a flag, for instance once the value has been obtained
// another way.
void TMissingValueSetter::setMissingEffectiveNy(bool aValue)
{
    getMissingValues().effny = aValue;
}
void TMissingValueSetter::setMissingEffectiveEmod(bool aValue)
{
    getMissingValues().effE = aValue;
}
void TMissingValueSetter::setMissingReducedEmod(bool aValue)
{
    getMissingValues().reducedE = aValue;
}
void TMissingValueSetter::setMissingContactLoad(bool aValue)
{
    getMissingValues().cont_load = aValue;
}
void TMissingValueSetter::setMissingContactRadius(bool aValue)
{
    getMissingValues().cont_rad = aValue;
}
void TMissingValueSetter::setMissingContactArea(bool aValue)
{
    getMissingValues().cont_area = aValue;
}
void TMissingValueSetter::setMissingCurveData(bool aValue)
{
    getMissingValues().curveData = aValue;
}
bool TMissingValueSetter::isContactRadiusMissing()
{
    return getMissingValues().cont_rad;
}
bool TMissingValueSetter::isContactAreaMissing()
{
    return getMissingValues().cont_area;
}
bool TMissingValueSetter::isHardnessValueMissing()
{
    return getMissingValues().cont_hard;
}
// Despite its name the index counts curves in profileValues, not material lines.
void TMissingValueSetter::setMissingProfileContactArea(int aLayerIdx)
{
    if (auto* c = curve(aLayerIdx))
        c->area = true;
}
void TMissingValueSetter::setMissingHardnessValue(bool aValue)
{
    getMissingValues().cont_hard = aValue;
}
void TMissingValueSetter::setMissingProfileHardnessValue(int aLayerIdx)
{
    if (auto* c = curve(aLayerIdx))
        c->hardness = true;
}
void TMissingValueSetter::setMissingProfileEmodValue(int aLayerIdx)
{
    if (auto* c = curve(aLayerIdx))
        c->emod = true;
}
void TMissingValueSetter::setMissingTopoValues()
{
    getMissingValues().topo = true;
}
void TMissingValueSetter::setMissingScratchData()
{
    getMissingValues().scratchdata = true;
}
void TMissingValueSetter::setMissingAnimationSteps()
{
    getMissingValues().anisteps = true;
}
void TMissingValueSetter::setMissingXStartValue()
{
    getMissingValues().xtopostart = true;
}
void TMissingValueSetter::setMissingXEmdValue()
{
    getMissingValues().xtopoend = true;
}
void TMissingValueSetter::setMissingYStartValue()
{
    getMissingValues().ytopostart = true;
}
void TMissingValueSetter::setMissingYEndValue()
{
    getMissingValues().ytopoend = true;
}
// Has to run before the profile setters, which ignore curves that were not prepared.
void TMissingValueSetter::initializeCurveValues(int aCount)
{
    initProfileMissingValues(aCount);
}
// Leaves the profile flags as they are; those are renewed through initializeCurveValues.
void TMissingValueSetter::reset(int aLayers, bool aHighLightAfterReset)
{
    resetMissingValues(aLayers, aHighLightAfterReset);
}

} // namespace lamivex
