/*
 * Builds the label texts, visibility and positions for the shares of indenter, layers and
 * substrate, and judges the evaluated layer against the noise floor. updateResults comes first,
 * because it stores the selected layer's share that calcWorstCaseEstimates passes on to the error
 * estimates. The question about showing the estimates depends on the results computed there.
 */
#include "modules/strelvo/IndentCheckResults.h"

#include "core/base/NumberText.h"
#include "modules/strelvo/StrelvoResultData.h"
#include "persistence/GlobalAccessors.h"

#include <algorithm>
#include <cstdio>

namespace lamivex {

namespace {

std::string printfWithSeparator(const char* aFormat, double aValue)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, aFormat, aValue);
    std::string text = buffer;
    std::replace(text.begin(), text.end(), '.', getDecimalSeparator());
    return text;
}

} // namespace

std::string formatShare(double aValue)
{
    return printfWithSeparator("%.2f", aValue);
}

std::string formatNoiseFloor(double aValue)
{
    // The precision after the point is empty and counts as 0, with a minimum width of 2: 3.7
    // becomes " 4".
    return printfWithSeparator("%2.f", aValue);
}

TIndentCheckResults::TIndentCheckResults(int aLayerAmount)
    : fLayers(static_cast<std::size_t>(std::max(aLayerAmount, 0)) + 1)
{
    for (int i = 1; i <= getLayerAmount(); ++i) {
        auto& l = fLayers[static_cast<std::size_t>(i)];
        l.text = "layer " + std::to_string(i) + " contains ";
        // Rows are 24 apart and start at 4: layer 2 lies at 28, and with two layers the substrate
        // follows at 52.
        l.top = 24 * i - 20;
    }
    fSubstrate.top = 24 * getLayerAmount() + 4;
}

const TIndentCheckLabel& TIndentCheckResults::layerLabel(int aIndex) const
{
    return fLayers[static_cast<std::size_t>(std::clamp(aIndex, 0, getLayerAmount()))];
}

void TIndentCheckResults::updateResults(const TStrelvoResultCompleteData& aData, int aUsedLayers,
                                        int aSelectedLayerPos, bool aCheckNoise)
{
    const bool hasMaterial = aUsedLayers >= 0;
    // More used layers than rows are cut to the row count, so the index into fLayers below stays
    // in range.
    const int used = std::min(aUsedLayers, getLayerAmount());
    const auto share = [&aData](int i) {
        const auto* line = aData.getLineData(i);
        return line ? line->getIndentcheckValue() : 0.0;
    };
    fIndenter.text = "indenter contains " + formatShare(aData.getIndenterIndentCheckValue()) + " %";
    fSubstrate.text = "substrate contains " + formatShare(share(0)) + " %";
    if (hasMaterial) {
        // The substrate moves up under the last used layer. With 2 of 3 layers used it goes to 28
        // + 24 = 52; with none used it takes the place of layer 1.
        if (getLayerAmount() == 0)
            fSubstrate.top = 4;
        else if (used > 0)
            fSubstrate.top = fLayers[static_cast<std::size_t>(used)].top + 24;
        else
            fSubstrate.top = fLayers[1].top;
    }
    for (int i = 1; i <= getLayerAmount(); ++i) {
        auto& l = fLayers[static_cast<std::size_t>(i)];
        // Without a material the visibility stays as it was, and visible rows still get new texts.
        if (hasMaterial)
            l.visible = used >= i;
        if (!l.visible)
            continue;
        const double v = share(i);
        if (aSelectedLayerPos == i)
            fSelectedLayerValue = v;
        l.text = "layer " + std::to_string(i) + " contains " + formatShare(v) + " %";
    }
    const double noise = aData.getNoiseFloorValue();
    fNoiseFloorText = "noise floor is " + formatNoiseFloor(noise) + " %";
    if (!aCheckNoise) {
        fNoiseCheck.visible = false;
        return;
    }
    if (!hasMaterial)
        return;
    fNoiseCheck.visible = used > 0;
    if (used > 0)
        // A layer whose share only equals the noise floor is not above it.
        fNoiseCheck.text = noise >= fSelectedLayerValue ? kNoiseBelowText : kNoiseAboveText;
}

bool TIndentCheckResults::calcWorstCaseEstimates(const TEstimateInputs& aInputs, bool aDuringLoad)
{
    if (!fCheckError)
        return false;
    // The window names the evaluated layer also when nothing is estimated:
    // a project without a coating has no layer 1 and no thickness.
    fEstimates.setEvaluatedLayer(aInputs.layerIndex);
    // While a project loads, a share of 0 means there is nothing to estimate yet; outside loading
    // it is accepted.
    if ((aDuringLoad && fSelectedLayerValue == 0) || aInputs.indenterListEmpty)
        return false;
    if (aInputs.aTilde == 0)
        return false;
    // aTilde was tested for 0 above because it is the divisor here; 0.5 gives an exponent of 3.
    const double n = 1 / aInputs.aTilde + 1;
    fEstimates.setLayerValues(aInputs.layerIndex, fSelectedLayerValue, n, aInputs.layerHeight,
                              aInputs.contactRadius);
    // The settings overwrite assumed errors and critical value set by hand before, and must be in
    // place before the lines are calculated.
    fEstimates.setStandardValues(getErrorEstimateSettings().get());
    fEstimates.calcEstimates();
    return true;
}

bool TIndentCheckResults::askForShowingErrorEstimates(
    const std::function<bool(const std::string&, const std::string&)>& aAsk,
    const std::function<void()>& aShow)
{
    if (!fCheckError || !aAsk || !fEstimates.criticalValueReached())
        return false;
    if (aAsk(kShowEstimatesQuestion, "information") && aShow)
        aShow();
    // True means that the question was put, also when the answer was No.
    return true;
}

} // namespace lamivex
