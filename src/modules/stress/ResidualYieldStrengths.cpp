/*
 * Pairs the field at each index with the used curve of the same index and returns the largest von
 * Mises value with the curve's position and a label.
 */
#include "modules/stress/ResidualYieldStrengths.h"

#include "data/fields/QVField.h"
#include "persistence/ValueFormatting.h"

#include <algorithm>

namespace lamivex {

std::vector<TYieldPoint> collectYieldStrengths(const std::vector<IQVField*>& aFields,
                                               TEmodProfileCurvesPageLogic& aCurves)
{
    std::vector<TYieldPoint> points;
    // A negative curve count becomes 0 before the unsigned cast. Three fields with two used curves
    // give at most two points.
    const std::size_t n =
        std::min(aFields.size(), static_cast<std::size_t>(std::max(0, aCurves.getUsedCurveCount())));
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        IQVField* field = aFields[i];
        // A skipped field does not shift the others: i stays the curve's index.
        if (!field)
            continue;
        // Has to run before the maximum is read, which would otherwise not reflect the current
        // values.
        field->FindMinMaxForRangeArray();
        TYieldPoint p;
        const int used = static_cast<int>(i);
        p.yieldStrength = field->getGlobalMaxValue(kVonMisesComponent);
        p.position = aCurves.getUsedPositionValueInMicroMeter(used);
        p.name = aCurves.getUsedCurveName(used) + ": " + formatTeraPascalValue(p.yieldStrength);
        points.push_back(std::move(p));
    }
    return points;
}

} // namespace lamivex
