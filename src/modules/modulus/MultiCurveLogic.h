#pragma once
// The curves of the multi-curve view: load against depth, one line per
// curve with a check mark, the point-index average of the checked curves,
// and the collection of curves as complete measurement data in hidden mode.

#include "core/base/LamivexTypes.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/import/MeasurementDataIndentation.h"

#include <functional>
#include <string>
#include <vector>

namespace lamivex {

class TMaterialStandard;

struct TMultiCurveLine {
    std::string name;
    std::vector<double> x; // depth (or load with swapped axes)
    std::vector<double> y;
    bool checked = true;
};

enum class TMultiCurveDesign { LoadedFromFile, CalledFromMenu, Compare, Hidden };

class TMultiCurveLogic {
public:
    // Value rows with 1-based force and depth columns; names beyond aNames
    // are "curve <i>" (i from 0). The axis captions get the prefixes of the
    // factors (depth in metres: aDepthFactor - 6).
    void setCurves(const TASCIIColumnArray& aCurves, int aForceIdx, int aDepthIdx, int aForceFactor,
                   int aDepthFactor, const std::vector<std::string>& aNames, bool aPrepareCurve);
    // Appends the load-depth line of aCurve, named aName without its folder.
    void addLoadDepthTimeCurve(const ILoadDepthTimeCurve& aCurve, const std::string& aName,
                               bool aPrepareCurve, bool aSwapAxis);
    // Restarts the list with the curves of the reports; nothing without reports.
    void setCurveData(const IMeasurementDataIndentationComplete& aData, bool aPrepareCurve, bool aSwapAxis);

    void setHiddenMode();
    bool isHiddenMode() const { return fHiddenMode; }
    int getCurveCount() const { return fHiddenCurveCount; }
    const IMeasurementDataIndentationCompletePtr& getCompleteCurveData() const { return fCompleteData; }
    void resetBeforeLoad();

    void setChecked(int aIdx, bool aValue); // ignored outside the list
    void setAllChecked(bool aValue);
    bool getCurveUsage(int aIdx) const;

    // The mean load and depth at each point index over the checked curves,
    // as long as the shortest checked curve. False (nothing changed) when no
    // curve is checked.
    bool calcAverage();
    bool hasAverage() const { return !fAvgLoadValues.empty(); }
    const std::vector<double>& averageLoad() const { return fAvgLoadValues; }
    const std::vector<double>& averageDepth() const { return fAvgDepthValues; }
    // The average as value rows (force and depth columns) of one part.
    TASCIIColumns getAveragedCurve() const { return fAverageCurve; }
    // The items of "use curve:": the curves, then "average" once there is one.
    std::vector<std::string> useItems() const;

    // Writes "<name>.qvf" and "<stem>.qvop" of the average; each file is
    // replaced whole. aConfirmOverwrite is asked before an existing
    // evaluation file is replaced; false skips it. Raises on write errors.
    void saveAverage(const std::string& aQvfName, int aMaxLayers, const TMaterialStandard* aStd,
                     const std::function<bool(const std::string&)>& aConfirmOverwrite) const;

    const std::vector<TMultiCurveLine>& curves() const { return fCurves; }
    const std::string& leftCaption() const { return fLeftCaption; }
    const std::string& bottomCaption() const { return fBottomCaption; }
    int loadFactor() const { return fLoadFac; }
    int depthFactor() const { return fDepthFac; }

private:
    void clearCurves();
    void addCurveLine(const TCurveTable& aRows, int aForceIdx, int aDepthIdx, const std::string& aName,
                      bool aPrepareCurve);
    void setCaptions(int aLoadFactor, int aDepthFactor, bool aSwap);

    std::vector<TMultiCurveLine> fCurves;
    std::string fLeftCaption = "load in N";
    std::string fBottomCaption = "depth in m";
    int fForceIdx = 1;
    int fDepthIdx = 2;
    int fLoadFac = 0;
    int fDepthFac = 0;
    int fTimeFac = 0;
    TASCIIColumns fAverageCurve;
    std::vector<double> fAvgLoadValues, fAvgDepthValues, fAvgTimeValues;
    bool fHiddenMode = false;
    int fHiddenCurveCount = 0;
    IMeasurementDataIndentationCompletePtr fCompleteData =
        std::make_shared<TMeasurementDataIndentationComplete>();
};

} // namespace lamivex
