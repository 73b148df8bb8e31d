/*
 * Fixes the column layout of the scratch curves and maps dialog answers onto it. The constructors
 * name columns counted from 1, while the read methods fill arrays counted from 0, so entry k
 * belongs to column k + 1 and the two have to change together. Copies start from a freshly built
 * object and take the state over through copyInto.
 */
#include "data/curves/TembrikCurve.h"

namespace lamivex {

TQVTembrikCurve::TQVTembrikCurve()
{
    const char* names[] = {"normalforce", "friction", "path", "lateralforce", "penetrationdepth", "postscan"};
    for (int c = 1; c <= 6; ++c)
        setColumnName(c, names[c - 1]);
    fUsedColumns = 6;
}

ITembrikCurvePtr TQVTembrikCurve::copy() const
{
    auto c = std::make_shared<TQVTembrikCurve>();
    copyInto(*c, false);
    return c;
}

void TQVTembrikCurve::readDimensionDialog(TCurveFactors& factors, ICurveDimensions& dialog)
{
    factors[0] = dialog.getLoadDimension();
    factors[1] = 0; // friction is a ratio
    factors[2] = dialog.getPathDimension();
    factors[3] = dialog.getLateralForceDimension();
    factors[5] = dialog.getPostScanDimension();
    factors[4] = dialog.getPenetrationDepthDimension();
}

void TQVTembrikCurve::readColumnDialog(TCurveFactors& indexes, ICurveColumns& dialog)
{
    indexes[0] = dialog.getForceColumn();
    indexes[1] = dialog.getFrictionColumn();
    indexes[2] = dialog.getPathColumn();
    indexes[3] = dialog.getLateralForceColumn();
    indexes[5] = dialog.getPostScanColumn();
    indexes[4] = dialog.getPenetrationDepthColumn();
}

TQVPathCurve::TQVPathCurve(const char* valueName)
{
    setColumnName(1, "path");
    setColumnName(2, valueName);
    fUsedColumns = 2;
}

void TQVPathCurve::readDimensionDialog(TCurveFactors& factors, ICurveDimensions& dialog)
{
    factors[0] = dialog.getPathDimension();
    // The force profile inherits this method, so its force factor also comes from the dialog's
    // depth entry.
    factors[1] = dialog.getDepthDimension();
}

void TQVPathCurve::readColumnDialog(TCurveFactors& indexes, ICurveColumns& dialog)
{
    indexes[0] = dialog.getPathColumn();
    indexes[1] = dialog.getDepthColumn();
}

std::unique_ptr<TQVPathDepthCurve> TQVPathDepthCurve::copy() const
{
    auto c = std::make_unique<TQVPathDepthCurve>();
    copyInto(*c, false);
    return c;
}

void TQVPathDepthCurve::levelCurve()
{
    const int n = getPointCount();
    if (n < 2)
        return;
    const double p0 = getValue(0, 1), d0 = getValue(0, 2);
    const double pn = getValue(n - 1, 1), dn = getValue(n - 1, 2);
    // Equal end paths leave the slope undefined, as the division below would be by zero.
    if (pn == p0)
        return;
    const double m = (dn - d0) / (pn - p0);
    // Ends (0, 2) and (10, 4) give m = 0.2 and c = 2; a depth of 5 at path 5 becomes 5 - 1 - 2 =
    // 2, and both ends become 0.
    const double c = dn - m * pn;
    for (int k = 0; k < n; ++k)
        valueRef(k, 2) = getValue(k, 2) - m * getValue(k, 1) - c;
}

std::unique_ptr<TQVPathForceCurve> TQVPathForceCurve::copy() const
{
    auto c = std::make_unique<TQVPathForceCurve>();
    copyInto(*c, false);
    return c;
}

bool isScratchAnimationMode()
{
    // A query may be unset, so it is tested before the call and then counts as false.
    const auto& q = getCurveModeQueries();
    return (q.isTembrik && q.isTembrik()) || (q.isTembrikModuleUsed && q.isTembrikModuleUsed()) ||
           (q.isSACMode && q.isSACMode());
}

} // namespace lamivex
