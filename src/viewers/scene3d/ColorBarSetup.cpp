/*
 * Turns a field's range, or an animation's forces, into the numbers and captions of colour bars. A
 * range is first scaled by a power of ten and the unit's prefix is then shifted the opposite way,
 * so number and caption together keep their value. Both functions build their result from the
 * arguments alone and keep no state between calls.
 */
#include "viewers/scene3d/ColorBarSetup.h"

#include "core/base/NumericHelpers.h"
#include "views/common/ColorScales.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

TFieldColorBars fieldColorBars(const IQVField& aField, int aChoice, const std::string& aChoiceText,
                               bool aDifferentScales, int aUsedLayers, int aStep,
                               const TLayerRange& aLayerRange)
{
    TFieldColorBars r;
    // The choice counts from 0 but the field's components from 1, so choice 9 reads component 10.
    const int c = aChoice + 1;
    r.differentScalesEnabled = aChoice == kVonMisesChoice;
    r.differentScalesChecked = r.differentScalesEnabled && aDifferentScales;
    // Without a range callback or used layers this is 0, and the single bar is built although the
    // check stays set.
    const int layers = r.differentScalesChecked && aLayerRange ? std::max(0, aUsedLayers) : 0;
    if (layers == 0) {
        TColorBarValues bar;
        bar.min = aField.getGlobalMinValue(c);
        bar.max = aField.getGlobalMaxValue(c);
        const int a = normalizeByPowerOfTen(bar.min, bar.max, aField.getScaleExp(c));
        bar.unit = aChoiceText + " (" +
                   getUnitPrefixUtf8(static_cast<std::int8_t>(aField.getUnitExp(c) - a)) +
                   aField.getUnitCaption(c) + ")";
        bar.labelScale = std::pow(10.0, a);
        bar.localValues = true;
        bar.localMin = aField.getLocalMinValue(c, aStep);
        bar.localMax = aField.getLocalMaxValue(c, aStep);
        r.bars.push_back(bar);
        return r;
    }
    // The bound is inclusive because index 0 is the substrate: 3 layers give 4 bars.
    for (int i = 0; i <= layers; ++i) {
        TColorBarValues bar;
        std::tie(bar.min, bar.max) = aLayerRange(i);
        const int a = normalizeByPowerOfTen(bar.min, bar.max, 3);
        bar.labelScale = std::pow(10.0, a);
        bar.unit = getUnitPrefixUtf8(static_cast<std::int8_t>(12 - a)) + "Pa";
        r.bars.push_back(bar);
    }
    return r;
}

TForceBar forceColorBar(const std::vector<double>& aStepForces, const std::string& aLabel)
{
    TForceBar bar;
    if (aStepForces.size() > 1) {
        bar.max = *std::max_element(aStepForces.begin(), aStepForces.end());
        bar.exponent = normalizeToEngineeringRange(bar.max, 3);
    }
    // A maximum of 0.002 scaled by exponent 3 becomes 2, so the prefix must stand for -3.
    std::string prefix = getUnitPrefixUtf8(static_cast<std::int8_t>(-bar.exponent));
    if (prefix == " ")
        prefix.clear();
    bar.unit = aLabel + " (" + prefix + "N)";
    return bar;
}

} // namespace lamivex
