/*
 * Provides a cache that reports a miss on every query and drops what it is given, and builds the
 * key describing a fit's input.
 */
#include "data/curves/CurveFitServices.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

class TNullCurveFitResultCache : public ICurveFitResultCache {
public:
    bool isCached() override { return false; }
    ExtNArray getCachedParams() override { return {}; }
    double getCachedFitResult() override { return 0; }
    double getCachedNormFitResult() override { return 0; }
    void setParams(const ExtNArray&) override {}
    void setResult(double) override {}
    void setData(const TCurveFitCacheInputData&) override {}
};

} // namespace

ICurveFitResultCachePtr createNullCurveFitResultCache()
{
    return std::make_shared<TNullCurveFitResultCache>();
}

TCurveFitCacheInputData createCurveFitCacheInputData(const ExtNArray& params, const TFitGraphArray& points)
{
    TCurveFitCacheInputData data;
    data.params = params;
    const int n = static_cast<int>(points.size());
    data.curveLength = n;
    // Without points, n - 1 is -1: the clamp bounds would be reversed and points[0] would not
    // exist.
    if (n == 0)
        return data;
    const auto position = [n](double fraction) {
        // For n = 10, 2.5, 5 and 7.5 round to 2, 5 and 8; for n = 1, 0.75 rounds to 1 and is
        // clamped to 0.
        const int p = static_cast<int>(std::nearbyint(n * fraction));
        return std::clamp(p, 0, n - 1);
    };
    // Short curves repeat points, so a non-empty curve still yields five samples.
    for (int p : {0, position(0.25), position(0.5), position(0.75), n - 1})
        data.samplePoints.push_back(points[static_cast<std::size_t>(p)]);
    return data;
}

} // namespace lamivex
