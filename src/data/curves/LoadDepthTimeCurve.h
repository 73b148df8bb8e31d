/*
 * Declares the curve in three layers: an abstract interface for its users, an implementation on
 * three columns, and a variant with six. The implementation asks three virtual column hooks which
 * channel to read, and the variant overrides them, so switching the lateral mode redirects the
 * curve-wide queries without touching the table. Values are held in stored units beside a factor
 * per column; methods with a unit in their name apply that factor, while the plain maxima do not.
 */
#pragma once
// The load-depth-time curve of an indentation test (depth in µm, load in N,
// time in s, each scaled by its column's power of ten), its variant with
// three lateral channels, and the hold searches on load-depth points.

#include "data/curves/QVCurve.h"

#include <memory>

namespace lamivex {

// Declared ahead of the class so that the pointer alias exists when copy() uses it.
class ILoadDepthTimeCurve;
using ILoadDepthTimeCurvePtr = std::shared_ptr<ILoadDepthTimeCurve>;

// The curve as pages, modules and project data hold it.
class ILoadDepthTimeCurve : public TQVCurve {
public:
    virtual int getLoadFactor() const = 0;
    virtual int getDepthFactor() const = 0;
    virtual int getTimeFactor() const = 0;
    virtual GraphPointArray getCompleteLoadDepthCurve() const = 0;
    virtual GraphPointArray getCompleteLoadTimeCurve() const = 0;
    virtual GraphPointArray getCompleteDepthTimeCurve() const = 0;
    // The active part only, where the three lists above cover the whole curve. It is empty when no
    // valid part is active.
    virtual GraphPointArray getLoadDepthCurvePart() const = 0;
    // Point k of the complete load-depth (aView 0), load-time (1) or
    // depth-time (2) curve, read without building the list.
    virtual TGraphPoint getCompleteCurvePoint(int aView, int k) const = 0;
    // Points aFrom ... aFrom + aCount - 1 of that curve into aOut.
    virtual void getCompleteCurvePoints(int aView, int aFrom, int aCount, TGraphPoint* aOut) const = 0;
    // Each concrete class needs its own override; an inherited one would create an object of the
    // base type and lose the lateral mode.
    virtual ILoadDepthTimeCurvePtr copy() const = 0;
    // In stored units, like the other maxima without a unit in their name: 250 at load factor -3
    // stands for 0.25 N.
    virtual double getMaxLoad() const = 0;
    virtual double getMaxTime() const = 0;
    // Taken over all parts, as is getMaxCurveLoad().
    virtual double getMaxH0() const = 0;
    virtual double getMaxCurveLoad() const = 0;
    virtual int getLoadIndex(double loadInNewton) const = 0;
    // A curve without lateral channels answers 0 here, so ask withLateralValues() to tell that
    // from a measured 0.
    virtual double getLateralLoadValueInNewton(int i) const = 0;
    virtual double getLateralDepthValueInMicroMeter(int i) const = 0;
    virtual double getLateralTimeValueInSeconds(int i) const = 0;
    virtual bool withLateralValues() const = 0;
    // Has no effect on a curve without lateral channels.
    virtual void setLateralMode(bool aValue) = 0;
    virtual ExtNArray getLateralLoadValuesInNewton() const = 0;

    virtual void setDepthFactor(int aFac) = 0;
    virtual void setLoadFactor(int aFac) = 0;
    virtual void setTimeFactor(int aFac) = 0;
    virtual ExtNArray getTimeValues() const = 0;
    virtual double getMaxDepth() const = 0;
    virtual double getMaxDepthInMicroMeter() const = 0;
    virtual double getMaxLoadInNewton() const = 0;
    virtual double getDepthValueInMicroMeter(int i) const = 0;
    virtual double getLoadValueInNewton(int i) const = 0;
    virtual double getTimeValueInSeconds(int i) const = 0;
    virtual int getDepthIndex(double depth) const = 0;
    virtual bool containsTimeValues() const = 0;
    virtual void clearCurve() = 0;
    // Loads come first here, although depth is column 1 in the table. The three lists have the
    // same type, so swapped arguments compile without a warning; the factors follow the same order
    // as the lists.
    virtual void setCurveValues(const ExtNArray& loadValues, const ExtNArray& depthValues,
                                const ExtNArray& timeValues, int loadFactor, int depthFactor,
                                int timeFactor) = 0;
    virtual void scale2MicroMeter() = 0;
    virtual void scale2MilliNewton() = 0;
    // Writes the curve's lines at the end of the file's content (the caller
    // writes the file to disk). False (message 117) on failure.
    virtual bool saveCurveToQVFFile(ICalcPercentAndTime* aCalcPercentAndTimeDialog, IOrvikIniFile& aIniSave,
                                    bool convert, const std::string& aSettingSection,
                                    const std::string& aPositionSection, const std::string& aDataSection,
                                    const std::string& aCountKey) = 0;
};

// Implements the interface on columns 1 to 3 of the table. Queries that should also serve lateral
// channels must take their column from the protected hooks instead of a literal number.
class TQVLoadDepthTimeCurve : public ILoadDepthTimeCurve {
public:
    TQVLoadDepthTimeCurve();

    // The factor is read through the same hook as getMaxLoad(), so value and factor belong to the
    // same channel in either mode.
    int getLoadFactor() const override { return getFactor(loadColumn()); }
    int getDepthFactor() const override { return getFactor(depthColumn()); }
    int getTimeFactor() const override { return getFactor(timeColumn()); }
    void setDepthFactor(int aFac) override { setFactor(1, aFac); }
    void setLoadFactor(int aFac) override { setFactor(2, aFac); }
    void setTimeFactor(int aFac) override { setFactor(3, aFac); }
    GraphPointArray getCompleteLoadDepthCurve() const override;
    GraphPointArray getCompleteLoadTimeCurve() const override;
    GraphPointArray getCompleteDepthTimeCurve() const override;
    GraphPointArray getLoadDepthCurvePart() const override;
    TGraphPoint getCompleteCurvePoint(int aView, int k) const override;
    void getCompleteCurvePoints(int aView, int aFrom, int aCount, TGraphPoint* aOut) const override;
    ExtNArray getTimeValues() const override;
    // Exists without effect: aValues stays as passed.
    void getTimeValuesPart(ExtNArray& /*aValues*/) const {}
    ILoadDepthTimeCurvePtr copy() const override;
    std::shared_ptr<TQVLoadDepthTimeCurve> createCurveForPart(int aPart) const;

    double getMaxDepth() const override { return getMaxValue(1); }
    double getMaxLoad() const override { return getMaxValue(loadColumn()); }
    double getMaxTime() const override { return getMaxValue(timeColumn()); }
    double getMaxH0() const override { return getMaxValueOfAllParts(depthColumn()); }
    double getMaxCurveLoad() const override { return getMaxValueOfAllParts(loadColumn()); }
    double getMaxLoadInNewton() const override;
    double getMaxDepthInMicroMeter() const override;
    double getDepthValueInMicroMeter(int i) const override;
    double getLoadValueInNewton(int i) const override;
    double getTimeValueInSeconds(int i) const override;
    // The depth is expected in the stored unit, without the conversion that getTimeIndex() and
    // getLoadIndex() make: at depth factor -3, 1.5 µm must be passed as 1500.
    int getDepthIndex(double depth) const override { return getLastIndexNotAbove(1, depth); }
    int getTimeIndex(double timeInSeconds) const;
    int getLoadIndex(double loadInNewton) const override;
    // A time column of nothing but zeros counts as having no times. That is what setCurveValues()
    // leaves when it is given an empty time list.
    bool containsTimeValues() const override { return !isColumnZero(3); }
    void replaceDepthValue(double value, int index);
    void replaceLoadValue(double value, int index);
    void substractDepthValue(double value, int index);
    void clearCurve() override { clear(); }
    void setCurveValues(const ExtNArray& loadValues, const ExtNArray& depthValues,
                        const ExtNArray& timeValues, int loadFactor, int depthFactor,
                        int timeFactor) override;
    void scale2MicroMeter() override;
    void scale2MilliNewton() override;

    // Subtracts the depth drift of the hold at maximum load. Nothing when no
    // hold is found or its start and end times are equal.
    void removeCreep(double ffac);
    // The dialog may be null. Progress is shown only when convert is true and a dialog is given.
    bool saveCurveToQVFFile(ICalcPercentAndTime* aCalcPercentAndTimeDialog, IOrvikIniFile& aIniSave,
                            bool convert, const std::string& aSettingSection,
                            const std::string& aPositionSection, const std::string& aDataSection,
                            const std::string& aCountKey) override;
    // The single section "curve" of an evaluation file, depth factor in metres.
    bool saveCurveToQVOPFile(ICalcPercentAndTime* aCalcPercentAndTimeDialog, IOrvikIniFile& iniSave);

    double getLateralLoadValueInNewton(int) const override { return 0; }
    double getLateralDepthValueInMicroMeter(int) const override { return 0; }
    double getLateralTimeValueInSeconds(int) const override { return 0; }
    bool withLateralValues() const override { return false; }
    void setLateralMode(bool) override {}
    ExtNArray getLateralLoadValuesInNewton() const override { return {}; }

    void getColumnIndexesFromColumnDialog(TCurveFactors& indexes, const std::string& fileName,
                                          bool showDialog, bool& cancelled, ICurveColumns& dialog) override;
    std::string getColumnUnitText(int aColumn) const override;
    // The init and read methods of a dialog belong together: a class that adds columns must
    // override both, so that the fields offered are the ones read back.
    void initDimensionDialog(ICurveDimensions& dialog) override { dialog.initLoadDepthTime(); }
    void readDimensionDialog(TCurveFactors& factors, ICurveDimensions& dialog) override;
    void initColumnDialog(ICurveColumns& dialog) override { dialog.initLoadDepthCurve(); }
    void readColumnDialog(TCurveFactors& indexes, ICurveColumns& dialog) override;
    void prepareCurve(bool aPrepareCurve) override;

protected:
    // The columns that the curve-wide queries read (the lateral channels in
    // lateral mode).
    virtual int depthColumn() const { return 1; }
    // Hooks return column numbers counted from 1. An override must switch all three together, or
    // load-depth points would pair the load of one channel with the depth of another.
    virtual int loadColumn() const { return 2; }
    virtual int timeColumn() const { return 3; }
    // Multiplies by the column's power of ten; for depth the result is in µm, not metres. Rows
    // outside the curve give 0.
    double valueInBaseUnit(int i, int aColumn) const;
};

// Adds columns 4 to 6 for lateral depth, load and time. The getLateral methods read them in either
// mode; the mode only decides which channel the inherited curve-wide queries see.
class TQVLoadDepthTimeWithLateralCurve : public TQVLoadDepthTimeCurve {
public:
    TQVLoadDepthTimeWithLateralCurve();

    ILoadDepthTimeCurvePtr copy() const override;
    double getLateralLoadValueInNewton(int i) const override { return valueInBaseUnit(i, 5); }
    double getLateralDepthValueInMicroMeter(int i) const override { return valueInBaseUnit(i, 4); }
    double getLateralTimeValueInSeconds(int i) const override { return valueInBaseUnit(i, 6); }
    bool withLateralValues() const override { return true; }
    // Changes only the choice of columns; the table stays as it is, so the mode can be switched
    // back without loss.
    void setLateralMode(bool aValue) override { fLateralMode = aValue; }
    bool isLateralMode() const { return fLateralMode; }
    // Covers all points of the curve, not just the active part, already scaled to N.
    ExtNArray getLateralLoadValuesInNewton() const override;
    // The save writes this line into the setting section, after the number of parts, which marks
    // the file as having six columns.
    std::vector<std::string> getAdditionalSettingLines() const override { return {"withLateral=1"}; }

    std::string getColumnUnitText(int aColumn) const override;
    void initDimensionDialog(ICurveDimensions& dialog) override { dialog.initLoadDepthTimeWithLateral(); }
    void readDimensionDialog(TCurveFactors& factors, ICurveDimensions& dialog) override;
    void initColumnDialog(ICurveColumns& dialog) override { dialog.initLoadDepthCurveLateral(); }
    void readColumnDialog(TCurveFactors& indexes, ICurveColumns& dialog) override;
    void prepareCurve(bool aPrepareCurve) override;

protected:
    // Each lateral column is its main column plus 3, so depth 1 becomes 4, load 2 becomes 5 and
    // time 3 becomes 6.
    int depthColumn() const override { return fLateralMode ? 4 : 1; }
    int loadColumn() const override { return fLateralMode ? 5 : 2; }
    int timeColumn() const override { return fLateralMode ? 6 : 3; }

private:
    // Starts off, so a new curve answers with its main channel until setLateralMode() is called.
    bool fLateralMode = false;
};

// Searches on load-depth points (x depth, y load). Each answers -1 when no
// point reaches the load asked for.
int findLastIndexReachingLoadPercent(double maxLoad, const GraphPointArray& points, double percent);
// Can answer the number of points, one past the last index, when the curve ends at or above the
// level.
int findUnloadingIndexForLoadPercent(double maxLoad, const GraphPointArray& points, double percent);
// Both hold searches start at the last point with maximum load and widen over neighbours above 99
// % of it, so an earlier peak separated by a deeper dip is not included.
int findHoldStartIndex(double maxLoad, const GraphPointArray& points);
int findHoldEndIndex(double maxLoad, const GraphPointArray& points);

} // namespace lamivex
