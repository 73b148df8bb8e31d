#pragma once
// A smoothed curve through values taken at unevenly spaced positions: the
// straight line through the first and the last point (by position) is taken
// out, the rest (sampled evenly across the range when the points are not
// evenly spaced) is fitted with a truncated Fourier series, and the line is
// added back. So the curve
// follows the points where they were taken and its ends are not forced
// together as a plain periodic series would force them.

#include "data/fields/TrigonometricInterpolation.h"

#include <vector>

namespace lamivex {

class TPositionedSeries {
public:
    // aFactors: the factor count of the series, used as given. Positions and
    // values pair up by index; without points the series answers 0.
    // aCloseBeyondEnd: the series closes smoothly beyond the last position
    // over a range twice as long; else it is periodic over the range.
    void fit(const std::vector<double>& aPositions, const std::vector<double>& aValues, int aFactors,
             bool aCloseBeyondEnd);
    bool isReady() const { return fReady; }
    double valueAt(double aPos) const;
    // The lowest and highest position fitted.
    double lowest() const { return fLo; }
    double highest() const { return fHi; }

private:
    TTrigonometricInterpolation fSeries;
    double fLo = 0, fHi = 0;
    double fStart = 0, fSlope = 0;
    bool fWithSeries = false;
    bool fReady = false;
};

} // namespace lamivex
