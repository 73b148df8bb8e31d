#pragma once
// The contour bands the plots use while the program has no contour set-up
// page of its own: five contours with their default borders at 20, 40, 60
// and 80 % of the relative value range. A value on a border belongs to the
// band below it; band k answers the colour value k / n.

#include "persistence/NullSettings.h"
#include "persistence/SettingsInterfaces.h"

#include <memory>
#include <vector>

namespace lamivex {

class TDefaultContourPlotSettings : public TNullSetting, public IContourPlotSettings {
public:
    // aCount contours (5 .. 30) with borders round(100 k / n), halves to even.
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
