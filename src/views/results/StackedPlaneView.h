#pragma once
// The stacked-plane 3D view's logic: every ticked xy plane of a field
// becomes one surface of polylines (one per grid row), each point moved by
// the displacement components 14, 15 and 16 times the animation's scale
// factors and coloured by the chosen component; the indenters active at
// the shown step are drawn as grey surfaces above the planes. The form
// hands the lines to the surface plot.

#include "views/fieldplot/AviWriter.h"
#include "views/graphs/Graph3DLine.h"

#include <functional>
#include <string>
#include <vector>

namespace lamivex {

class IQVField;
class IAnimationPanelAccess;
struct TIndenterListItem;

constexpr int kDisplacementX = 14;
constexpr int kDisplacementY = 15;
constexpr int kDisplacementZ = 16;
constexpr int kStackedVideoError = 2100;

// The planes ticked at first: all of up to four, else the first, the last
// and those at a third and two thirds.
std::vector<bool> defaultPlaneTicks(int aPlaneCount);

// Four passes with falling thresholds, each from the end of the line
// towards its start: a point after a jump above the threshold becomes the
// mean of its neighbours. Lines of fewer than three points stay; a point
// of no finite height stays and moves no neighbour.
void smoothPlaneLine(std::vector<double>& aZ);

// The display exponent of a value range: values are shown multiplied by
// 10^answer. The range is brought to magnitudes above 1 and at most 10;
// with a unit the exponent then moves down to one with a prefix letter.
// Non-finite ends give 0; the search is bounded.
int stackedDisplayExponent(double aLo, double aHi, const std::string& aUnitCaption, int aUnitExp);

// Whether time aTime lies strictly inside (aStart, aStart + aActiveTime).
bool indenterActiveAt(double aTime, double aStart, double aActiveTime);
// The indenters of a chain active at aTime; a single item is always active.
std::vector<const TIndenterListItem*> activeIndenters(const TIndenterListItem* aList, double aTime);

// Whether (x, y) lies strictly inside the circle of radius aRadius around 0.
bool insideContactCircle(double aX, double aY, double aRadius);

struct TUnitFactors {
    double xFac = 1;
    double yFac = 1;
    double zFac = 1;
    double colorFac = 1;
};

struct TStackedPlotInput {
    std::vector<bool> planeTicks; // per xy plane (z index - 1)
    int component = 10;           // the coloured component, 1-based
    std::string componentText;
    bool globalValues = false;
    int step = 0;
    double scaleX = 1, scaleY = 1, scaleZ = 1;
    // Indenters drawn above the planes (empty: none drawn).
    std::vector<const TIndenterListItem*> indenters;
    double moveIndenterBy = 0;
    double cutIndenterAt = 200;
    double contactRadius = 0;
    // The surface height at (x, y); 0 without one.
    std::function<double(double, double)> surfaceValue;
};

struct TStackedPlot {
    // Groups in plot order: the indenters, then the ticked planes by depth;
    // one line per row in each.
    std::vector<std::vector<TQV3DGraphLine>> groups;
    int indenterCount = 0;
    TUnitFactors factors;
    std::string caption;
    std::string zLabel;
    // The colour range, already multiplied by the colour factor.
    double colorMin = 0, colorMax = 0, localColorMin = 0, localColorMax = 0;
};

// The lines of one redraw. Plane lines take the grid positions (not the
// grid indexes) times the factors, so an uneven grid keeps its spacing.
TStackedPlot buildStackedPlot(const IQVField& aField, const TStackedPlotInput& aInput);

// The steps a video shows, in order, for aStepCount steps.
std::vector<int> stackedVideoStepOrder(int aStepCount, bool aBackward, bool aChangeDirection);

// Writes one frame per step in the panel's order and frame time, each frame
// drawn by aFrame after the step is set and handed to the writer at once.
// The shown step is restored however it ends; a failure is message 2100
// with its reason and leaves no file. Answers whether the video was written.
bool writeStackedVideo(IAnimationPanelAccess& aPanel, int aStepCount, IVideoWriter& aWriter,
                       const std::string& aFileName, int aWidth, int aHeight,
                       const std::function<TVideoFrame()>& aFrame);

} // namespace lamivex
