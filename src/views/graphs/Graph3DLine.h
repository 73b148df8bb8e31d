/*
 * Holds the points of one 3D line together with its colours and its start and stop points. The
 * count is set by the constructor, after which callers fill the points by index and a reader
 * fetches them back as copies. Colours exist on three levels, namely a value and a highlight for a
 * point, a line colour, and an optional colour string; this class stores them and does not decide
 * which one wins.
 */
#pragma once
// The line of points that callers hand to a 3D graph. Indexes are checked:
// a point outside 0 ... count - 1 raises Graph3DLineError.

#include "views/common/ColorTypes.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace lamivex {

// Derives from std::out_of_range, so handlers for the standard exception catch it too.
class Graph3DLineError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// color is a value of its own and follows z only when it is set through setZandColorValue().
struct TQV3DPoint {
    double x = 0;
    double y = 0;
    double z = 0;
    double color = 0;
    std::int32_t highColor = -1; // -1: not highlighted
};

class TQV3DGraphLine {
public:
    explicit TQV3DGraphLine(int aCount) : TQV3DGraphLine(aCount, true) {}
    TQV3DGraphLine(int aCount, bool aCalculateValues);

    void setValues(int idx, double x, double y, double z);
    void setZValue(int idx, double value);
    void setColorValue(int idx, double value);
    void setZandColorValue(int idx, double value);

    // Only x, y and z of the point are taken.
    void setStartPoint(const TQV3DPoint& p);
    void setStopPoint(const TQV3DPoint& p);
    TQV3DPoint getStartPoint() const { return fStart; }
    TQV3DPoint getStopPoint() const { return fStop; }
    // Returns a copy, so changing the result does not change the line.
    TQV3DPoint getPointValues(int idx) const { return fPoints.at(checked(idx)); }

    void setUseSpecialColor(bool aValue, const std::string& aColorValue);
    bool useSpecialColors() const { return fSpecialColor; }
    const std::string& getSpecialColorValue() const { return fSpecialColorString; }

    // Passing -1 as col removes the highlight, because -1 is the mark for none.
    void highlightVal(int index, std::int32_t col) { fPoints[checked(index)].highColor = col; }
    bool isHighLightValue(int index) const { return fPoints[checked(index)].highColor != -1; }
    std::int32_t getHighLightColor(int index) const { return fPoints[checked(index)].highColor; }

    void setLineColor(TColor aColor) { fLineColor = aColor; }
    TColor getLineColor() const { return fLineColor; }
    int getPointCount() const { return static_cast<int>(fPoints.size()); }
    // Merely stored and handed out here; setting it does not make this class compute x or y.
    bool calcXYValues() const { return fCalcValuesForXandY; }

private:
    std::size_t checked(int idx) const;

    std::vector<TQV3DPoint> fPoints;
    TQV3DPoint fStart;
    TQV3DPoint fStop;
    std::string fSpecialColorString;
    bool fCalcValuesForXandY = true;
    bool fSpecialColor = false;
    TColor fLineColor = kColorBlack;
};

} // namespace lamivex
