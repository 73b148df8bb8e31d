#pragma once
// The contour bands of the plots: n contours (5 .. 30) divide the relative
// value range at n - 1 borders, whole percentages. The default borders are
// round(100 k / n) with halves to even. Two conventions meet at a border:
// the colour value of a value on a border is that of the band below it,
// while the band colour gives it the band above.

#include "persistence/NullSettings.h"
#include "persistence/SettingsInterfaces.h"

#include <memory>
#include <span>
#include <vector>

namespace lamivex {

inline constexpr int kMinContourCount = 5;
inline constexpr int kMaxContourCount = 30;

// Borders 1 .. n - 1 of n contours (n clamped to 5 .. 30), percent.
std::vector<int> defaultContourBorders(int aCount);
// Whether aBorders are n - 1 borders, each 1 .. 99, strictly increasing.
bool validContourBorders(std::span<const int> aBorders, int aCount);
// The colour value (k - 1) / n of the first border k (from 1) that value
// (relative 0 .. 1) does not exceed; (n - 1) / n above the last border. The
// comparison runs in double, so 0.2f lies slightly above the border 20.
float contourColorValue(const std::vector<int>& aBorders, int aCount, float aValue);
// The band 0 .. n - 1 whose colour a value gets: the highest band k whose
// lower border k lies at or below value * 100; a border of 100 counts as
// above every value.
int contourBandOfValue(const std::vector<int>& aBorders, int aCount, double aValue);

class TDefaultContourPlotSettings : public TNullSetting, public IContourPlotSettings {
public:
    // aCount contours (5 .. 30) with the default borders.
    explicit TDefaultContourPlotSettings(int aCount = 5);
    float getColorvalueForValue(float value) override;
    const std::vector<int>& borders() const { return fBorders; }

private:
    int fCount;
    std::vector<int> fBorders; // borders 1 .. n - 1, percent
};

// The program's contour settings; the default bands where the program
// answers the null settings (whose colour value is its input), so that the
// contour option always draws bands.
std::shared_ptr<IContourPlotSettings> effectiveContourPlotSettings();

} // namespace lamivex
