#pragma once
// One measured indentation curve with the power-law fits of its three
// parts (loading, unloading, unloading in the O&P region), their point
// ranges, parameters and load errors, stored per curve in the active
// section of a project file.

#include "core/base/LamivexTypes.h"
#include "data/curves/DataContainer.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "persistence/ini/OrvikIniFile.h"

#include <array>
#include <string>

namespace lamivex {

struct TCurveFitErrorData {
    ILoadDepthTimeCurvePtr errorCurve; // the fit curve of the part
    std::int32_t startIdx = 0;         // first point of the part in the measured curve
    std::int32_t endIdx = 0;           // its last point
    double error = 0;                  // largest absolute load difference, N
    IDataContainerPtr errorData;       // every absolute load difference ("load error" unit)
    ExtNArray errorParams;             // p0, p1, p2 of the power law
};

enum class TCurveFitPart { loading, unloading, unloadingOP };

class TCurveAndFitData {
public:
    void setCurve(ILoadDepthTimeCurvePtr aCurve);
    const ILoadDepthTimeCurvePtr& getCurve() const { return fcurve; }

    // Point i of the fit curve is compared with point aStartIdx + i of the
    // measured curve; raises std::out_of_range when the fit curve does not
    // lie within the measured curve from aStartIdx on.
    void setLoadingFitCurve(ILoadDepthTimeCurvePtr aCurve, int aStartIdx, int aEndIdx,
                            const ExtNArray& aParams);
    void setUnloadingFitCurve(ILoadDepthTimeCurvePtr aCurve, int aStartIdx, int aEndIdx,
                              const ExtNArray& aParams);
    void setOPFitCurve(ILoadDepthTimeCurvePtr aCurve, int aStartIdx, int aEndIdx, const ExtNArray& aParams);
    void setFitCurve(TCurveFitPart aPart, ILoadDepthTimeCurvePtr aCurve, int aStartIdx, int aEndIdx,
                     const ExtNArray& aParams);

    ILoadDepthTimeCurvePtr getLoadingFitCurve() const { return fLoadError.errorCurve; }
    ILoadDepthTimeCurvePtr getUnloadingFitCurve() const { return fUnloadError.errorCurve; }
    ILoadDepthTimeCurvePtr getOPFitCurve() const { return fUnLoadOPError.errorCurve; }
    double getLoadingFitError() const { return fLoadError.error; }
    double getUnloadingFitError() const { return fUnloadError.error; }
    double getOPFitError() const { return fUnLoadOPError.error; }
    IDataContainerPtr getLoadingFitErrorData() const { return fLoadError.errorData; }
    IDataContainerPtr getUnloadingFitErrorData() const { return fUnloadError.errorData; }
    IDataContainerPtr getOPFitErrorData() const { return fUnLoadOPError.errorData; }
    TCurveFitErrorData getLoadError() const { return fLoadError; }
    TCurveFitErrorData getUnloadError() const { return fUnloadError; }
    TCurveFitErrorData getUnLoadOPError() const { return fUnLoadOPError; }
    const TCurveFitErrorData& getPart(TCurveFitPart aPart) const;
    bool wasErrorCalculated() const { return fWithError; }

    // Keys "<part><aIdx>_start", "_end", "_count", "_param<j>" for the parts
    // "loadpart", "unloadpart", "unloadoppart"; nothing without errors.
    void saveData(IOrvikIniFile& aSaveFile, int aIdx) const;
    // Reads ranges and parameters only (the fit curves are rebuilt by
    // rebuildFitCurves). The parameter count is limited to kMaxStoredParams.
    void loadData(const IOrvikIniFile& aLoadFile, int aIdx);
    // Rebuilds each part's fit curve from its stored range and parameters
    // over the measured curve. A part whose range does not lie within the
    // measured curve, or that has no three parameters, is left without fit.
    void rebuildFitCurves();
    // Whether a part's stored range and parameters fit the measured curve.
    bool isStoredPartUsable(TCurveFitPart aPart) const;

    static constexpr int kMaxStoredParams = 16;

private:
    TCurveFitErrorData& part(TCurveFitPart aPart);
    void calcPartError(TCurveFitErrorData& aPart);

    ILoadDepthTimeCurvePtr fcurve;
    TCurveFitErrorData fUnLoadOPError;
    TCurveFitErrorData fLoadError;
    TCurveFitErrorData fUnloadError;
    bool fWithError = false;
};

// Points aFirst..aLast of the curve as load (N), depth (µm) and time (s),
// each less its offset in stored units. Indexes are limited to the curve.
TFitGraphArray getCurvePartAsFitGraph(int aFirst, int aLast, const ILoadDepthTimeCurve& aCurve,
                                      double aLoadOffset, double aDepthOffset, double aTimeOffset);

} // namespace lamivex
