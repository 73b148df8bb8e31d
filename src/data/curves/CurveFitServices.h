#pragma once
// What a curve fit uses around it: the debug view that may watch a fit and
// the cache that may answer a fit without running it.

#include "core/base/LamivexTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// A view that shows a running fit. Only the null view exists.
class IFitDebug {
public:
    virtual ~IFitDebug() = default;
    virtual void showCurve(const TFitGraphArray& points) = 0;
    virtual void showFitCurve(const TFitGraphArray& points) = 0;
    virtual void showParams(const ExtNArray& params, const std::vector<std::string>& names) = 0;
    virtual void updateView() = 0;
    virtual void showError(double value) = 0;
};
using IFitDebugPtr = std::shared_ptr<IFitDebug>;

class TNullFitDebugWindow : public IFitDebug {
public:
    void showCurve(const TFitGraphArray&) override {}
    void showFitCurve(const TFitGraphArray&) override {}
    void showParams(const ExtNArray&, const std::vector<std::string>&) override {}
    void updateView() override {}
    void showError(double) override {}
};

// The key of a cached fit: start parameters, point count and five sample
// points (first, quarters, last).
struct TCurveFitCacheInputData {
    ExtNArray params;
    int curveLength = 0;
    TFitGraphArray samplePoints;
};

class ICurveFitResultCache {
public:
    virtual ~ICurveFitResultCache() = default;
    virtual bool isCached() = 0;
    virtual ExtNArray getCachedParams() = 0;
    virtual double getCachedFitResult() = 0;
    virtual double getCachedNormFitResult() = 0;
    virtual void setParams(const ExtNArray& aParams) = 0;
    virtual void setResult(double aResult) = 0;
    virtual void setData(const TCurveFitCacheInputData& aData) = 0;
};
using ICurveFitResultCachePtr = std::shared_ptr<ICurveFitResultCache>;

// A cache that never holds anything.
ICurveFitResultCachePtr createNullCurveFitResultCache();

// The sample positions are 0, [n/4], [n/2], [3n/4] and n - 1 (nearest
// integer, halves to even), each limited to the last point; an empty curve
// has no samples.
TCurveFitCacheInputData createCurveFitCacheInputData(const ExtNArray& params, const TFitGraphArray& points);

} // namespace lamivex
