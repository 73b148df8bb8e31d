/*
 * Gives the numbered columns of the base table a meaning for curves measured along a path. The
 * accessors hold no data of their own: they pass a fixed column number to the base class for
 * factors, value pairs, extremes and searches. Those numbers have to agree with the column order
 * set by the constructors and with the dialog readers. Callers that need just the scratch channels
 * work through the abstract interface, while the depth and force profiles share a two-column base.
 */
#pragma once
// Curves over the scratch path: the scratch measurement with six channels
// and the single-channel depth and force profiles.

#include "data/curves/QVCurve.h"

#include <memory>

namespace lamivex {

// Declared ahead of the class so that its own copy method can return the shared pointer alias.
class ITembrikCurve;
using ITembrikCurvePtr = std::shared_ptr<ITembrikCurve>;

class ITembrikCurve : public TQVCurve {
public:
    virtual bool containsLateralForceValues() const = 0;
    virtual bool containsFrictionValues() const = 0;
    virtual bool containsPenetrationDepthValues() const = 0;
    virtual bool containsPostScanValues() const = 0;
    // The start and end searches expect a path column that rises.
    virtual int getPathStartIndex(double startValue) const = 0;
    virtual int getPathEndIndex(double endValue) const = 0;
    virtual GraphPointArray getPostScanPathCurve() const = 0;
    virtual GraphPointArray getPenetrationDepthPathCurve() const = 0;
    // The factors are exponents of ten: the quantity is the stored value × 10^factor, so curves
    // with different factors need rescaling before they share an axis.
    virtual int getPostScanFactor() const = 0;
    virtual int getPathFactor() const = 0;
    virtual int getPenetrationDepthFactor() const = 0;
    virtual double getMaxForce() const = 0;
    virtual GraphPointArray getForcePathCurve() const = 0;
    virtual GraphPointArray getLateralForcePathCurve() const = 0;
    virtual GraphPointArray getFrictionPathCurve() const = 0;
    virtual int getForceFactor() const = 0;
    virtual int getLateralForceFactor() const = 0;
    virtual int getFrictionFactor() const = 0;
    virtual ITembrikCurvePtr copy() const = 0;
    virtual bool withPostScanValues() const = 0;
};

// Columns: 1 normal force, 2 friction, 3 path, 4 lateral force, 5 penetration depth, 6 post scan.
class TQVTembrikCurve : public ITembrikCurve {
public:
    TQVTembrikCurve();

    int getForceFactor() const override { return getFactor(1); }
    int getFrictionFactor() const override { return getFactor(2); }
    int getPathFactor() const override { return getFactor(3); }
    int getLateralForceFactor() const override { return getFactor(4); }
    int getPenetrationDepthFactor() const override { return getFactor(5); }
    int getPostScanFactor() const override { return getFactor(6); }
    // In the path curves the measured value comes first and the path second, so x is the value and
    // y the path; plotting code has to swap them.
    GraphPointArray getForcePathCurve() const override { return getColumnPairCurve(1, 3); }
    GraphPointArray getFrictionPathCurve() const override { return getColumnPairCurve(2, 3); }
    GraphPointArray getLateralForcePathCurve() const override { return getColumnPairCurve(4, 3); }
    GraphPointArray getPenetrationDepthPathCurve() const override { return getColumnPairCurve(5, 3); }
    GraphPointArray getPostScanPathCurve() const override { return getColumnPairCurve(6, 3); }
    GraphPointArray getForceLateralForceCurve() const { return getColumnPairCurve(1, 4); }
    bool containsFrictionValues() const override { return !isColumnZero(2); }
    bool containsLateralForceValues() const override { return !isColumnZero(4); }
    bool containsPenetrationDepthValues() const override { return !isColumnZero(5); }
    bool containsPostScanValues() const override { return !isColumnZero(6); }
    double getMaxForce() const override { return getMaxValue(1); }
    // Looks at the maximum of column 6, whereas containsPostScanValues asks whether the column is
    // zero.
    bool withPostScanValues() const override { return getMaxValue(6) != 0.0; }
    // -1 / the point count when no path lies beyond the value.
    int getPathStartIndex(double startValue) const override { return getLastIndexNotAbove(3, startValue); }
    // With paths 0, 1, 2, 3 and the value 1.5, the start search answers 1 and this one 2. On an
    // empty curve they answer -1 and 0, so check the index before reading a point.
    int getPathEndIndex(double endValue) const override { return getFirstIndexOfEndRunNotBelow(3, endValue); }
    ITembrikCurvePtr copy() const override;

    void initDimensionDialog(ICurveDimensions& dialog) override { dialog.initTembrikMeasurement(); }
    void readDimensionDialog(TCurveFactors& factors, ICurveDimensions& dialog) override;
    void initColumnDialog(ICurveColumns& dialog) override { dialog.initTembrikMeasurement(); }
    void readColumnDialog(TCurveFactors& indexes, ICurveColumns& dialog) override;
    // The base demands this hook, but the scratch columns are used as loaded.
    void prepareCurve(bool) override {}
};

// The common base of the two path profiles (column 1 the path).
class TQVPathCurve : public TQVCurve {
public:
    int getPathFactor() const { return getFactor(1); }
    bool containsValues() const { return !isColumnZero(2); }

    void initDimensionDialog(ICurveDimensions& dialog) override { dialog.initPathScan2ColumnDepth(); }
    void readDimensionDialog(TCurveFactors& factors, ICurveDimensions& dialog) override;
    // The force profile uses this two-column depth setup as well; column 2 differs between the
    // profiles in name and accessors.
    void initColumnDialog(ICurveColumns& dialog) override { dialog.initPathScan2ColumnDepth(); }
    void readColumnDialog(TCurveFactors& indexes, ICurveColumns& dialog) override;
    void prepareCurve(bool) override {}

protected:
    // Protected, since the derived profiles supply the name of column 2.
    explicit TQVPathCurve(const char* valueName);
};

// Path and depth profile that can be levelled in place; take a copy first if the measured depths
// are still needed.
class TQVPathDepthCurve : public TQVPathCurve {
public:
    TQVPathDepthCurve() : TQVPathCurve("depth") {}
    int getDepthFactor() const { return getFactor(2); }
    std::unique_ptr<TQVPathDepthCurve> copy() const;
    // Subtracts the straight line through the first and the last point.
    // Nothing when both have the same path.
    void levelCurve();
};

// Path and force profile, with the load in column 2 rather than in column 1 as in the scratch
// measurement.
class TQVPathForceCurve : public TQVPathCurve {
public:
    TQVPathForceCurve() : TQVPathCurve("force") {}
    int getForceFactor() const { return getFactor(2); }
    double getMaxForce() const { return getMaxValue(2); }
    std::unique_ptr<TQVPathForceCurve> copy() const;
};

// Whether the scratch curves apply: the scratch product, the scratch module
// in use, or the adhesion calculator active.
bool isScratchAnimationMode();

} // namespace lamivex
