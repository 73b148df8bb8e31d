/*
 * Pairs each stress field with the used curve of the same index and turns its largest von Mises
 * stress into a named, positioned yield point.
 */
#include "modules/residual/ResidualYieldStrengths.h"

#include "data/fields/QVField.h"
#include "persistence/ValueFormatting.h"

#include <algorithm>
#include <limits>

namespace lamivex {

std::vector<TYieldPoint> collectYieldStrengths(const std::vector<IQVField*>& aFields,
                                               TEmodProfileCurvesPageLogic& aCurves)
{
    std::vector<TYieldPoint> points;
    // The shorter side limits the pairs, and a negative curve count is taken as 0 before the cast.
    const std::size_t n =
        std::min(aFields.size(), static_cast<std::size_t>(std::max(0, aCurves.getUsedCurveCount())));
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        IQVField* field = aFields[i];
        // Skips the curve as well: with the second of three fields null, points arise for curves 0
        // and 2.
        if (!field)
            continue;
        TYieldPoint p;
        const int used = static_cast<int>(i);
        // the largest von Mises stress over all steps; only that component is scanned
        double best = -std::numeric_limits<double>::infinity();
        // The last step is included, so a length of 2 scans steps 0, 1 and 2, and step 0 is
        // scanned in any case.
        for (int step = 0; step <= std::max(0, field->getCalculatedAniLength()); ++step) {
            field->FindLocalMinMaxForRangeArray(kVonMisesComponent, step);
            best = std::max(best, field->getLocalMaxValue(kVonMisesComponent, step));
        }
        p.yieldStrength = best;
        p.position = aCurves.getUsedPositionValueInMicroMeter(used);
        p.name = aCurves.getUsedCurveName(used) + ": " + formatTeraPascalValue(p.yieldStrength);
        points.push_back(std::move(p));
    }
    return points;
}

} // namespace lamivex
