/*
 * Fills and reads a line whose number of points is fixed at construction. The per-point setters go
 * through checked(), so a bad index throws before anything is written; the start and stop points
 * are kept apart from the point list and are not derived from it later.
 */
#include "views/graphs/Graph3DLine.h"

#include <algorithm>

namespace lamivex {

// A negative count is taken as 0 points. The stop point starts at the last index in x: 5 points
// give 4, and an empty line gives -1.
TQV3DGraphLine::TQV3DGraphLine(int aCount, bool aCalculateValues)
    : fPoints(static_cast<std::size_t>(std::max(aCount, 0))), fCalcValuesForXandY(aCalculateValues)
{
    fStop.x = std::max(aCount, 0) - 1;
}

// The cast to an unsigned type comes after the test; a negative index cast first would turn into a
// huge one.
std::size_t TQV3DGraphLine::checked(int idx) const
{
    if (idx < 0 || idx >= getPointCount())
        throw Graph3DLineError("Index out of bounds: " + std::to_string(idx));
    return static_cast<std::size_t>(idx);
}

void TQV3DGraphLine::setValues(int idx, double x, double y, double z)
{
    TQV3DPoint& p = fPoints[checked(idx)];
    p.x = x;
    p.y = y;
    p.z = z;
}

void TQV3DGraphLine::setZValue(int idx, double value)
{
    fPoints[checked(idx)].z = value;
}

void TQV3DGraphLine::setColorValue(int idx, double value)
{
    fPoints[checked(idx)].color = value;
}

void TQV3DGraphLine::setZandColorValue(int idx, double value)
{
    TQV3DPoint& p = fPoints[checked(idx)];
    p.z = value;
    p.color = value;
}

void TQV3DGraphLine::setStartPoint(const TQV3DPoint& p)
{
    fStart.x = p.x;
    fStart.y = p.y;
    fStart.z = p.z;
}

void TQV3DGraphLine::setStopPoint(const TQV3DPoint& p)
{
    fStop.x = p.x;
    fStop.y = p.y;
    fStop.z = p.z;
}

void TQV3DGraphLine::setUseSpecialColor(bool aValue, const std::string& aColorValue)
{
    fSpecialColor = aValue;
    fSpecialColorString = aColorValue;
}

} // namespace lamivex
