/*
 * Turns planes of value lines into coloured four-cornered patches and projects them to pixels for
 * a 3D surface plot. Lines are added first; prepareDrawing then builds the patches in a space
 * scaled to 0..100 per axis, colours them, sorts them by distance and projects them. Setters
 * mostly store a value and raise a change flag, and prepareDrawing repeats just the stages whose
 * flags are up. The angles, scales and plot origin are shared state that ProjectPoint reads, so
 * they must be current before anything is projected. Adding or clearing lines through AddLine,
 * ClearX or InitArrays forces a full build.
 */
#include "views/graphs/SurfacePlotModel.h"

#include "views/common/ColorSchemes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lamivex {

namespace {

// Under the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// Brings an angle into 0..360 with both ends kept, so a full turn stays 360 instead of falling to
// 0. Examples: -30 gives 330, 361 gives 1, 720 gives 360.
int normaliseDegrees(int aDegrees)
{
    if (aDegrees < 0) {
        aDegrees %= 360;
        // The remainder of a negative number is negative or zero in C++, so one turn is added
        // unless it came out as 0.
        if (aDegrees < 0)
            aDegrees += 360;
    } else if (aDegrees > 360) {
        // Shifting by one before and after the remainder maps multiples of 360 to 360: 720 becomes
        // 719 % 360 + 1 = 360.
        aDegrees = (aDegrees - 1) % 360 + 1;
    }
    return aDegrees;
}

void grow(float& aMin, float& aMax, float v)
{
    aMin = std::min(aMin, v);
    aMax = std::max(aMax, v);
}

// The colour value counts as well: a point with a good position but a NaN colour is left out of
// the ranges and the patches.
bool finitePoint(const TGraphLine& aLine, int i)
{
    return std::isfinite(aLine.GetX(i)) && std::isfinite(aLine.GetY(i)) && std::isfinite(aLine.GetVal(i)) &&
           std::isfinite(aLine.GetColorValue(i));
}

void grow(double& aMin, double& aMax, double v)
{
    aMin = std::min(aMin, v);
    aMax = std::max(aMax, v);
}

} // namespace

// ---------------------------------------------------------------- TGraphLine

TGraphLine::TGraphLine(int aNvals, bool aCalculateValues) : calculateXYValues(aCalculateValues)
{
    // Two points are the minimum because GetX and GetY divide by count() - 1.
    if (aNvals < 2)
        throw SurfacePlotError("Cannot create a TGraphLine with " + std::to_string(aNvals) + " value(s)");
    const auto n = static_cast<std::size_t>(aNvals);
    fValues.assign(n, 0.0f);
    fXValues.assign(n, 0.0f);
    fYValues.assign(n, 0.0f);
    fColorValues.assign(n, 0.0f);
    fHighlight.assign(n, -1);
    // With StartPoint.X at 0, a calculated X equals the point's index.
    StopPoint.X = static_cast<float>(aNvals - 1);
}

// Every index passes here before it becomes unsigned, so a negative one throws instead of turning
// into a huge offset.
std::size_t TGraphLine::checked(int i) const
{
    if (i < 0 || i >= count())
        throw SurfacePlotError("Index out of bounds: " + std::to_string(i));
    return static_cast<std::size_t>(i);
}

// Returns the stored X, or in calculated mode the point's share of the way from StartPoint to
// StopPoint. From 10 to 20 with 5 points, index 1 gives 12.5. The index is checked in both modes.
float TGraphLine::GetX(int i) const
{
    const std::size_t k = checked(i);
    if (!calculateXYValues)
        return fXValues[k];
    // The sum runs in double and is narrowed once at the end, which keeps rounding errors from
    // adding up.
    return static_cast<float>(double(StartPoint.X) +
                              (double(StopPoint.X) - double(StartPoint.X)) * i / (count() - 1));
}

float TGraphLine::GetY(int i) const
{
    const std::size_t k = checked(i);
    if (!calculateXYValues)
        return fYValues[k];
    return static_cast<float>(double(StartPoint.Y) +
                              (double(StopPoint.Y) - double(StartPoint.Y)) * i / (count() - 1));
}

std::unique_ptr<TGraphLine> TGraphLine::copy() const
{
    auto line = std::make_unique<TGraphLine>(count(), calculateXYValues);
    for (int i = 0; i < count(); ++i) {
        line->SetVal(i, GetVal(i));
        line->SetX(i, GetX(i));
        line->SetY(i, GetY(i));
        line->SetColorValue(i, GetColorValue(i));
    }
    return line;
}

// --------------------------------------------------------- TSurfacePlotModel

TSurfacePlotModel::TSurfacePlotModel()
{
    // Creates plane 0, which the rest of the class takes for granted when it reads fLines[0].
    InitArrays(1);
    fPlotOrigin = {fWidth / 2, fHeight / 2};
    setTheta(60);
    setPhi(330);
    // Assigned directly and not through setOffset, so the origin stays at the middle of the
    // picture.
    fOffset = {0, -fHeight / 10};
    // Gives levels 70, 73 up to 97 with red rising from 25 to 250; the last entry then gets its
    // own colour.
    for (int i = 0; i < 10; ++i) {
        fIsodose[static_cast<std::size_t>(i)].value = static_cast<float>(70 + 3 * i);
        fIsodose[static_cast<std::size_t>(i)].color = rgbColor(25 * (i + 1), 0, 0);
    }
    fIsodose[9].color = 0x00FFFF;
}

// Drops all lines and patches and starts with aCount empty planes, at least one even for zero or a
// negative count.
void TSurfacePlotModel::InitArrays(int aCount)
{
    fLines.clear();
    fLines.resize(static_cast<std::size_t>(std::max(aCount, 1)));
    fTrapezes.clear();
    fDefXAxisLines.clear();
    fDefYAxisLines.clear();
    fHighLightLines.clear();
    fDataChanged = true;
    fDidInit = false;
}

// Takes over the line; a null line is ignored, while a bad plane index throws. Both flags are set
// because prepareDrawing builds only when data changed and the last build is no longer valid.
void TSurfacePlotModel::AddLine(TGraphLinePtr aLine, int aPlane)
{
    if (!aLine)
        return;
    if (aPlane < 0 || aPlane >= planeCount())
        throw SurfacePlotError("Plane index out of range: " + std::to_string(aPlane));
    // fLineDim follows lines that arrive while plane 0 is still empty. buildTrapezes uses it as
    // the number of points per line for the mean point, so the lines of plane 0 should have equal
    // length.
    if (fLines[0].empty() && aLine->count() != fLineDim)
        fLineDim = aLine->count();
    fLines[static_cast<std::size_t>(aPlane)].push_back(std::move(aLine));
    fDataChanged = true;
    fDidInit = false;
}

void TSurfacePlotModel::AddHighLightLine(TGraphLinePtr aLine)
{
    if (aLine)
        fHighLightLines.push_back(std::move(aLine));
}

void TSurfacePlotModel::AddXZInterfaceLine(TGraphLinePtr aLine)
{
    if (!aLine)
        return;
    // The line takes the axes colour of this moment, replacing the one it came with.
    aLine->lineColor = fAxesColor;
    fDefXAxisLines.push_back(std::move(aLine));
}

void TSurfacePlotModel::AddYZInterfaceLine(TGraphLinePtr aLine)
{
    if (!aLine)
        return;
    aLine->lineColor = fAxesColor;
    fDefYAxisLines.push_back(std::move(aLine));
}

// Empties the planes but keeps their number, unlike InitArrays. The patches go right here, without
// waiting for a build.
void TSurfacePlotModel::Clear()
{
    for (auto& plane : fLines)
        plane.clear();
    fDefXAxisLines.clear();
    fDefYAxisLines.clear();
    fHighLightLines.clear();
    fTrapezes.clear();
}

void TSurfacePlotModel::ClearX(int aPlane)
{
    // A plane out of range is ignored here, whereas AddLine throws.
    if (aPlane < 0 || aPlane >= planeCount())
        return;
    fLines[static_cast<std::size_t>(aPlane)].clear();
    // The patches of the plane go with the next build.
    fDataChanged = true;
    fDidInit = false;
}

void TSurfacePlotModel::setColourEachPoint(bool v)
{
    if (v == fColourEachPoint)
        return;
    // Needs a new build and not just new colours, since the mode decides whether a cell yields one
    // patch or four.
    fColourEachPoint = v;
    fDataChanged = true;
    fDidInit = false;
}

// Only stores the size, with negative values taken as 0. Call resized() afterwards so that scales
// and origin follow.
void TSurfacePlotModel::setSize(int aWidth, int aHeight)
{
    fWidth = std::max(aWidth, 0);
    fHeight = std::max(aHeight, 0);
}

void TSurfacePlotModel::resized()
{
    // one patch (a 2 x 2 grid) is centred as well
    if (getTrapezeCount() >= 1) {
        // The scales must come first, because CenterPlot projects the mean point with them.
        computeScales();
        CenterPlot();
    }
    fZoomChanged = true;
}

// Shared by both angles: stores the radians together with their sine and cosine, which
// ProjectPoint reads for each corner.
void TSurfacePlotModel::setAngle(float& aRadians, float& aSin, float& aCos, int aDegrees)
{
    aDegrees = normaliseDegrees(aDegrees);
    // Compares whole degrees, as the getters report them, so setting the angle already shown
    // causes no new sort or projection.
    if (aDegrees == roundEven(double(aRadians) * 57.296))
        return;
    aRadians = static_cast<float>(aDegrees * 0.017453);
    aSin = static_cast<float>(std::sin(double(aRadians)));
    aCos = static_cast<float>(std::cos(double(aRadians)));
    fAnglesChanged = true;
}

void TSurfacePlotModel::setTheta(int aDegrees)
{
    setAngle(fTheta, fSinTheta, fCosTheta, aDegrees);
}

void TSurfacePlotModel::setPhi(int aDegrees)
{
    setAngle(fPhi, fSinPhi, fCosPhi, aDegrees);
}

int TSurfacePlotModel::getTheta() const
{
    return roundEven(double(fTheta) * 57.296);
}

int TSurfacePlotModel::getPhi() const
{
    return roundEven(double(fPhi) * 57.296);
}

void TSurfacePlotModel::setZoomX(float aZoom)
{
    // The comparison uses the value as given, before clamping: 5 is stored as 3, and a second call
    // with 5 raises the flag again.
    if (aZoom == fZoomX)
        return;
    fZoomX = std::clamp(aZoom, 0.1f, 3.0f);
    fZoomChanged = true;
}

void TSurfacePlotModel::setZoomY(float aZoom)
{
    if (aZoom == fZoomY)
        return;
    fZoomY = std::clamp(aZoom, 0.1f, 3.0f);
    fZoomChanged = true;
}

// Moves the origin by the difference between new and old offset, so a centred plot keeps its base.
// Going from {0, -40} to {10, -40} shifts the origin 10 pixels to the right.
void TSurfacePlotModel::setOffset(TPixel aOffset)
{
    fPlotOrigin.x += aOffset.x - fOffset.x;
    fPlotOrigin.y += aOffset.y - fOffset.y;
    fOffset = aOffset;
    fOffsetChanged = true;
}

// Puts the mean point of the data in the middle of the picture and resets the offset. Needs fAvgs
// from a build and current scales and angles.
void TSurfacePlotModel::CenterPlot()
{
    fOffset = {0, 0};
    // With the origin at zero, ProjectPoint returns the bare displacement of the mean point. If
    // that is (120, -80) in a 400 x 300 picture, the origin becomes (80, 230) and the point lands
    // on (200, 150).
    fPlotOrigin = {0, 0};
    const TPixel p = ProjectPoint(fAvgs);
    fPlotOrigin = {fWidth / 2 - p.x, fHeight / 2 - p.y};
    fOffsetChanged = true;
}

void TSurfacePlotModel::setViewPercentage(int aValue)
{
    fViewPercentage = std::clamp(aValue, 1, 100);
}

void TSurfacePlotModel::setFirstLine(int aValue)
{
    if (aValue < 0)
        aValue = 0;
    // This limit runs last, so with no lines at all the result is -1.
    if (aValue >= NoOfLines())
        aValue = NoOfLines() - 1;
    fFirstLine = aValue;
}

// Limits the value as setFirstLine does. Each completed build calls this with the last line, so a
// narrower choice has to be made again after a build.
void TSurfacePlotModel::setLastLine(int aValue)
{
    if (aValue < 0)
        aValue = 0;
    if (aValue >= NoOfLines())
        aValue = NoOfLines() - 1;
    fLastLine = aValue;
}

void TSurfacePlotModel::setColorString(const std::string& aScheme)
{
    if (aScheme == fColorString)
        return;
    fColorString = aScheme;
    fColorsChanged = true;
}

void TSurfacePlotModel::SetWaterLevel(TWaterlevel aKind, float aPercent)
{
    // Written as a negated range test so that NaN is refused too; every comparison with NaN is
    // false.
    if (!(aPercent >= 0 && aPercent <= 100))
        throw SurfacePlotError("Waterlevel-percentage must be betwenn 0 and 100");
    fWaterlevelType = aKind;
    // The level is compared with the scaled heights, where 0 is Zmin and 100 is Zmax, and not with
    // raw data values.
    fWaterLevelPercent = aPercent;
    fWaterLevelChanged = true;
}

void TSurfacePlotModel::SetDataColor(TColor c, std::shared_ptr<IUserDefinedColorSettings> aSettings)
{
    // An unchanged colour returns before aSettings is looked at, so the settings in use stay.
    if (c == fDataColor)
        return;
    fDataColor = c;
    fColorsChanged = true;
    fUserSettings = std::move(aSettings);
}

void TSurfacePlotModel::SetAxesColor(TColor c, std::shared_ptr<IUserDefinedColorSettings> aSettings)
{
    if (c == fAxesColor)
        return;
    fAxesColor = c;
    fColorsChanged = true;
    // The same member that SetDataColor fills: the settings given last serve all patches,
    // whichever setter brought them.
    fUserSettings = std::move(aSettings);
}

void TSurfacePlotModel::SetIsodose(int aInd, float aPercent, TColor aCol)
{
    if (aInd < 0 || aInd > 9)
        throw SurfacePlotError("Isodose-index must be between 0 and 9");
    if (!(aPercent >= 0 && aPercent <= 100))
        throw SurfacePlotError("Isodose-percentage must be betwenn 0 and 100");
    TIsodose& entry = fIsodose[static_cast<std::size_t>(aInd)];
    entry.value = aPercent;
    // kNoColor means that the entry keeps its present colour while its value changes.
    if (aCol != kNoColor)
        entry.color = aCol;
    entry.used = true;
    fColorsChanged = true;
}

float TSurfacePlotModel::GetIsodoseValue(int i) const
{
    if (i < 0 || i > 9)
        throw SurfacePlotError("GetIsodoseValue was given invalid index");
    return fIsodose[static_cast<std::size_t>(i)].value;
}

TColor TSurfacePlotModel::GetIsodoseColor(int i) const
{
    if (i < 0 || i > 9)
        throw SurfacePlotError("GetIsodoseColor was given invalid index");
    return fIsodose[static_cast<std::size_t>(i)].color;
}

void TSurfacePlotModel::ResetColors()
{
    for (TIsodose& entry : fIsodose) {
        // Values from 0 to 100 give 50 to 250, for example 190 for 70, so the modulo matters only
        // for values outside that range.
        const int red = ((roundEven(2.0 * entry.value + 50) % 256) + 256) % 256;
        entry.color = rgbColor(red, 0, 0);
    }
}

// The three values are read when the patches are built. They are a starting range, not a limit:
// buildTrapezes still widens it by data lying outside.
void TSurfacePlotModel::setUseExternMinMax(bool use, double mn, double mx)
{
    fUseExternMaxMin = use;
    fExternMinZ = mn;
    fExternMaxZ = mx;
}

void TSurfacePlotModel::setUseExternColorMinMax(bool use, double mn, double mx, double localmin,
                                                double localmax)
{
    fUseExternColorMaxMin = use;
    fExternMinColor = mn;
    fExternMaxColor = mx;
    fExternMinLocalColor = localmin;
    fExternMaxLocalColor = localmax;
}

void TSurfacePlotModel::setUseExternMinMaxX(bool use, double mn, double mx)
{
    fUseExternMaxMinX = use;
    fExternMinX = mn;
    fExternMaxX = mx;
}

void TSurfacePlotModel::setUseExternMinMaxY(bool use, double mn, double mx)
{
    fUseExternMaxMinY = use;
    fExternMinY = mn;
    fExternMaxY = mx;
}

// Maps a data point into the 0..100 space of the plot: in an X range of 20 to 40 the factor is 5
// and X = 30 becomes 50. Usable only once buildTrapezes has settled the minima and factors.
T3DPoint TSurfacePlotModel::normalise(float x, float y, float v) const
{
    return {static_cast<float>(XFactor * (double(x) - Xmin)),
            static_cast<float>(YFactor * (double(y) - Ymin)),
            static_cast<float>(ZFactor * (double(v) - Zmin))};
}

TTrapezeInfo TSurfacePlotModel::makePatch(const std::array<T3DPoint, 4>& aCorners) const
{
    TTrapezeInfo t;
    t.Vals = aCorners;
    double sx = 0, sy = 0, sz = 0;
    for (const T3DPoint& c : aCorners) {
        sx += c.X;
        sy += c.Y;
        sz += c.Z;
    }
    // The mean of the corners stands for the whole patch when prepareDrawing sorts by distance.
    t.AVG = {static_cast<float>(sx / 4), static_cast<float>(sy / 4), static_cast<float>(sz / 4)};
    return t;
}

// Marks a highlighted point with two short lines of three points through it: one along its own
// line, one across to the same index on the lines before and after. The coordinates are those of
// the data, not scaled to 0..100.
void TSurfacePlotModel::addHighlightNeighbours(const TGraphLineList& aPlane, int j, int i)
{
    const TGraphLine& line = *aPlane[static_cast<std::size_t>(j)];
    const auto colour = static_cast<TColor>(line.getHighLightColor(i));
    auto pointOf = [](const TGraphLine& l, int k, TGraphLine& out, int slot) {
        out.SetX(slot, l.GetX(k));
        out.SetY(slot, l.GetY(k));
        out.SetVal(slot, l.GetVal(k));
    };
    // Built with stored positions, because the three points need not be evenly spaced.
    auto along = std::make_unique<TGraphLine>(3, false);
    // A neighbour that is no finite point is replaced by the point itself.
    const int before = i > 0 && finitePoint(line, i - 1) ? i - 1 : i;
    const int after = i + 1 < line.count() && finitePoint(line, i + 1) ? i + 1 : i;
    pointOf(line, before, *along, 0);
    pointOf(line, i, *along, 1);
    pointOf(line, after, *along, 2);
    along->lineColor = colour;
    fHighLightLines.push_back(std::move(along));

    auto across = std::make_unique<TGraphLine>(3, false);
    // Falls back to the point's own line at the edge of the plane, or where the next line is too
    // short or not finite there. That half of the mark then has no length.
    auto neighbour = [&](int jj) -> const TGraphLine& {
        if (jj < 0 || jj >= static_cast<int>(aPlane.size()) ||
            i >= aPlane[static_cast<std::size_t>(jj)]->count() ||
            !finitePoint(*aPlane[static_cast<std::size_t>(jj)], i))
            return line;
        return *aPlane[static_cast<std::size_t>(jj)];
    };
    pointOf(neighbour(j - 1), i, *across, 0);
    pointOf(line, i, *across, 1);
    pointOf(neighbour(j + 1), i, *across, 2);
    across->lineColor = colour;
    fHighLightLines.push_back(std::move(across));
}

// Works in passes: find the ranges, derive the factors, scale the mean point, then make the
// patches. The order is binding, as normalise needs the final minima and factors. Throws when
// there is no finite point or no extent in X or Y; fDidInit then stays false and the next
// prepareDrawing tries again.
void TSurfacePlotModel::buildTrapezes()
{
    fTrapezes.clear();
    const TGraphLineList& plane0 = fLines[0];
    // Without two lines in plane 0 nothing is built for the other planes either. Returning before
    // fDidInit is set means that later calls come back here until lines arrive.
    if (plane0.size() < 2)
        return;
    const std::size_t planes = fLines.size();
    std::vector<double> minimum, maximum, factor;
    if (fUseDifferentColors) {
        minimum.assign(planes, 0);
        maximum.assign(planes, 0);
        factor.assign(planes, 1);
    }

    // Points with an infinite or NaN position or value take no part in the
    // ranges and draw no patch. The ranges start at the first finite point.
    float firstX = 0, firstY = 0, firstV = 0;
    bool anyFinite = false;
    for (std::size_t p = 0; p < planes && !anyFinite; ++p)
        for (const auto& line : fLines[p]) {
            for (int i = 0; i < line->count() && !anyFinite; ++i)
                if (finitePoint(*line, i)) {
                    firstX = line->GetX(i);
                    firstY = line->GetY(i);
                    firstV = line->GetVal(i);
                    anyFinite = true;
                }
            if (anyFinite)
                break;
        }
    if (!anyFinite)
        throw SurfacePlotError("Graph3D.BuildTrapezes: Bad values: no range");
    if (fUseExternMaxMinX) {
        Xmin = static_cast<float>(fExternMinX);
        Xmax = static_cast<float>(fExternMaxX);
    } else {
        Xmin = Xmax = firstX;
    }
    if (fUseExternMaxMinY) {
        Ymin = static_cast<float>(fExternMinY);
        Ymax = static_cast<float>(fExternMaxY);
    } else {
        Ymin = Ymax = firstY;
    }
    if (fUseExternMaxMin) {
        Zmin = static_cast<float>(fExternMinZ);
        Zmax = static_cast<float>(fExternMaxZ);
    } else {
        Zmin = Zmax = firstV;
    }
    // Zmax is still only the start value here. A first value of 5 gives the range -0.01 to 5, a
    // first value of -3 gives -3 to 0.01, so zero lies inside even if all data are on one side of
    // it.
    if (fShowZNull) {
        if (Zmax <= 0) {
            Zmax = 0.01f;
            fMinZ = 0.01;
        } else {
            Zmin = -0.01f;
            fMinZ = -0.01;
        }
    } else {
        fMinZ = Zmax;
    }
    fMaxZ = Zmax;
    if (fUseExternColorMaxMin) {
        fzStart = fExternMinColor;
        fzEnd = fExternMaxColor;
    } else {
        // Reversed extremes, so the first finite colour value replaces both ends.
        fzStart = std::numeric_limits<double>::max();
        fzEnd = -std::numeric_limits<double>::max();
    }

    double sumX = 0, sumY = 0, sumZ = 0;
    const TGraphLine* lastLine = nullptr;
    for (std::size_t p = 0; p < planes; ++p) {
        const TGraphLineList& lines = fLines[p];
        if (fUseDifferentColors) {
            // Planes with lines start from the common range; an empty plane gets 0 to 0 and
            // therefore the factor 1.
            minimum[p] = lines.empty() ? 0 : fzStart;
            maximum[p] = lines.empty() ? 0 : fzEnd;
        }
        for (int j = 0; j < static_cast<int>(lines.size()); ++j) {
            const TGraphLine& line = *lines[static_cast<std::size_t>(j)];
            lastLine = &line;
            for (int i = 0; i < line.count(); ++i) {
                if (!finitePoint(line, i))
                    continue;
                const float x = line.GetX(i), y = line.GetY(i), v = line.GetVal(i);
                const double c = line.GetColorValue(i);
                grow(fMinZ, fMaxZ, double(v));
                grow(Xmin, Xmax, x);
                grow(Ymin, Ymax, y);
                grow(Zmin, Zmax, v);
                // The mean point, around which the plot is centred and viewed, comes from plane 0
                // alone.
                if (p == 0) {
                    sumX += x;
                    sumY += y;
                    sumZ += v;
                }
                if (fUseDifferentColors)
                    grow(minimum[p], maximum[p], c);
                else
                    grow(fzStart, fzEnd, c);
                if (line.isHighLightValue(i))
                    addHighlightNeighbours(lines, j, i);
            }
        }
    }
    if (fUseDifferentColors) {
        fzStart = minimum[0];
        fzEnd = maximum[0];
    }
    // The X and Y factors divide by these extents. A flat Z is allowed: its factor is 1 and every
    // height becomes 0.
    if (Xmax == Xmin || Ymax == Ymin)
        throw SurfacePlotError("Graph3D.BuildTrapezes: Bad values: no range");
    XFactor = 100.0 / (double(Xmax) - Xmin);
    YFactor = 100.0 / (double(Ymax) - Ymin);
    ZFactor = Zmax == Zmin ? 1.0 : 100.0 / (double(Zmax) - Zmin);
    if (!fUseDifferentColors) {
        colorFactor = fzStart == fzEnd ? 1.0 : 100.0 / (fzEnd - fzStart);
    } else {
        // Planes from fGroupColorCount on share one colour range, while earlier planes keep their
        // own. With a count of 1, ranges of 0..10 and 5..40 in planes 1 and 2 both become 0..40.
        if (fGroupColorValues) {
            const std::size_t from = static_cast<std::size_t>(std::max(fGroupColorCount, 0));
            if (from < planes) {
                double mn = minimum[from], mx = maximum[from];
                for (std::size_t p = from; p < planes; ++p) {
                    mn = std::min(mn, minimum[p]);
                    mx = std::max(mx, maximum[p]);
                }
                for (std::size_t p = from; p < planes; ++p) {
                    minimum[p] = mn;
                    maximum[p] = mx;
                }
            }
        }
        for (std::size_t p = 0; p < planes; ++p)
            factor[p] = minimum[p] == maximum[p] ? 1.0 : 100.0 / (maximum[p] - minimum[p]);
    }

    const double n = double(plane0.size()) * fLineDim;
    fAvgs =
        normalise(static_cast<float>(sumX / n), static_cast<float>(sumY / n), static_cast<float>(sumZ / n));

    // Lays a level sheet at Z = 0 through the plot, but only when zero lies strictly inside the
    // range. With Z from -20 to 80 the sheet sits at scaled height 20.
    if (fShowZNull && Zmax > 0 && Zmin < 0) {
        const int nx = std::max(fZNullMaxX, 1), ny = std::max(fZNullMaxY, 1);
        const auto z0 = static_cast<float>(ZFactor * (0.0 - Zmin));
        const double fullX = XFactor * (double(Xmax) - Xmin), fullY = YFactor * (double(Ymax) - Ymin);
        const std::string scheme =
            (lastLine && lastLine->useSpecialColor) ? lastLine->specialcolor : fColorString;
        // The sheet is cut into nx by ny tiles since sorting works per patch: each tile finds its
        // own place between the surface patches, which one large patch could not.
        for (int ix = 1; ix <= nx; ++ix)
            for (int iy = 1; iy <= ny; ++iy) {
                const auto x0 = static_cast<float>(fullX * (ix - 1) / nx),
                           x1 = static_cast<float>(fullX * ix / nx);
                const auto y0 = static_cast<float>(fullY * (iy - 1) / ny),
                           y1 = static_cast<float>(fullY * iy / ny);
                TTrapezeInfo t = makePatch(
                    {T3DPoint{x0, y0, z0}, T3DPoint{x0, y1, z0}, T3DPoint{x1, y1, z0}, T3DPoint{x1, y0, z0}});
                t.colorValue = static_cast<float>(colorFactor * (0.0 - fzStart));
                t.colorstring = scheme;
                t.LineNo = kAlwaysShownLine;
                fTrapezes.push_back(std::move(t));
            }
    }

    for (std::size_t p = 0; p < planes; ++p) {
        const TGraphLineList& lines = fLines[p];
        const double cf = fUseDifferentColors ? factor[p] : colorFactor;
        const double c0 = fUseDifferentColors ? minimum[p] : fzStart;
        // Each pair of neighbouring lines spans a strip of cells, so m lines of n points give up
        // to (m - 1)(n - 1) cells. Where lengths differ, the shorter line sets the end.
        for (int j = 0; j + 1 < static_cast<int>(lines.size()); ++j) {
            const TGraphLine& a = *lines[static_cast<std::size_t>(j)];
            const TGraphLine& b = *lines[static_cast<std::size_t>(j) + 1];
            const int points = std::min(a.count(), b.count());
            for (int i = 0; i + 1 < points; ++i) {
                // The corners run around the cell: out along line a, back along line b. Taking
                // them line by line would cross the outline.
                const TGraphLine* src[4] = {&a, &a, &b, &b};
                const int idx[4] = {i, i + 1, i + 1, i};
                if (!finitePoint(a, i) || !finitePoint(a, i + 1) || !finitePoint(b, i) ||
                    !finitePoint(b, i + 1))
                    continue;
                std::array<T3DPoint, 4> corners;
                std::array<double, 4> colours{};
                for (std::size_t k = 0; k < 4; ++k) {
                    corners[k] =
                        normalise(src[k]->GetX(idx[k]), src[k]->GetY(idx[k]), src[k]->GetVal(idx[k]));
                    colours[k] = cf * (double(src[k]->GetColorValue(idx[k])) - c0);
                }
                // Cells of a line with its own colour scheme are left out when all four corners
                // have exactly the same height.
                if (a.useSpecialColor && corners[0].Z == corners[1].Z && corners[0].Z == corners[2].Z &&
                    corners[0].Z == corners[3].Z)
                    continue;
                const auto add = [&](const std::array<T3DPoint, 4>& aCorners, double aColour) {
                    TTrapezeInfo t = makePatch(aCorners);
                    t.colorValue = static_cast<float>(aColour);
                    t.LineNo = j;
                    t.colorstring = a.useSpecialColor ? a.specialcolor : fColorString;
                    fTrapezes.push_back(std::move(t));
                };
                // One patch per cell takes the mean of the four colours; otherwise the cell is
                // split so that each point colours its own quarter.
                if (!fColourEachPoint) {
                    add(corners, (colours[0] + colours[1] + colours[2] + colours[3]) / 4);
                    continue;
                }
                const auto mid = [](const T3DPoint& p, const T3DPoint& q) {
                    return T3DPoint{(p.X + q.X) / 2, (p.Y + q.Y) / 2, (p.Z + q.Z) / 2};
                };
                // The middle of the two diagonals' midpoints, which equals the mean of all four
                // corners even when the cell is not flat.
                const T3DPoint centre = mid(mid(corners[0], corners[2]), mid(corners[1], corners[3]));
                // quarter k keeps corner k in its place k, its other corners on
                // the cell's edges and the centre opposite
                for (std::size_t k = 0; k < 4; ++k) {
                    std::array<T3DPoint, 4> q;
                    q[k] = corners[k];
                    q[(k + 1) % 4] = mid(corners[k], corners[(k + 1) % 4]);
                    q[(k + 2) % 4] = centre;
                    q[(k + 3) % 4] = mid(corners[k], corners[(k + 3) % 4]);
                    add(q, colours[k]);
                }
            }
        }
    }

    setLastLine(NoOfLines() - 1);
    fDidInit = true;
    // From here on fzStart and fzEnd describe the plane chosen for the colour bar. This comes last
    // because the zero sheet above is coloured with the start of plane 0's range.
    if (fUseDifferentColors) {
        const auto bar =
            static_cast<std::size_t>(std::clamp(fColorBarIndex, 0, static_cast<int>(planes) - 1));
        fzStart = minimum[bar];
        fzEnd = maximum[bar];
    }
}

// Pixels per scaled unit: at a width of 800 and zoom 0.5 it is 4, so the full 100 units take 400
// pixels.
void TSurfacePlotModel::computeScales()
{
    fXscale = static_cast<float>(fWidth * double(fZoomX) / 100);
    fYscale = static_cast<float>(fHeight * double(fZoomY) / 100);
}

// Brings the patches up to date for drawing. The stages run in dependency order: patches before
// colours and sorting, scales before projection.
void TSurfacePlotModel::prepareDrawing()
{
    const bool rebuild = fDataChanged && !fDidInit;
    // fDataChanged is not lowered below; it is fDidInit, set at the end of a completed build, that
    // stops the next call from building again.
    if (rebuild) {
        ++fCounters.builds;
        buildTrapezes();
    }
    if (rebuild || fColorsChanged || fWaterLevelChanged) {
        ++fCounters.colourings;
        for (TTrapezeInfo& t : fTrapezes)
            t.Color = getColorForScheme(t.colorValue / 100, t.colorstring, fUserSettings.get());
    }
    if (rebuild || fZoomChanged) {
        ++fCounters.scalings;
        computeScales();
    }
    if (rebuild || fAnglesChanged) {
        const double k = 10000;
        // The viewer stands 10000 units from the mean point in the direction of the two angles,
        // far outside the 0..100 space.
        fViewPoint = {static_cast<float>(fAvgs.X + k * double(fCosPhi) * fCosTheta),
                      static_cast<float>(fAvgs.Y + k * double(fCosPhi) * fSinTheta),
                      static_cast<float>(fAvgs.Z - k * double(fSinPhi))};
        if (fTrapezes.size() >= 2) {
            ++fCounters.sorts;
            for (TTrapezeInfo& t : fTrapezes) {
                // Only the distance in the X-Y plane counts; height plays no part in the order.
                const double dx = double(t.AVG.X) - fViewPoint.X;
                const double dy = double(t.AVG.Y) - fViewPoint.Y;
                t.DistanceToViewer = static_cast<float>(dx * dx + dy * dy);
            }
            // The nearest patch comes first, so painting from far to near has to start at the end.
            // The stable sort keeps patches at equal distance in their present order.
            std::stable_sort(fTrapezes.begin(), fTrapezes.end(),
                             [](const TTrapezeInfo& a, const TTrapezeInfo& b) {
                                 return a.DistanceToViewer < b.DistanceToViewer;
                             });
        }
    }
    if (rebuild || fZoomChanged || fAnglesChanged || fOffsetChanged || fWaterLevelChanged) {
        ++fCounters.projections;
        const float level = fWaterLevelPercent;
        for (TTrapezeInfo& t : fTrapezes)
            for (std::size_t k = 0; k < 4; ++k) {
                // The water level acts on a copy, so the true heights survive and another level
                // needs no new build. With wlAbove and a level of 40, corners at 25 and 60 are
                // drawn at 40 and 60.
                T3DPoint c = t.Vals[k];
                if (fWaterlevelType == TWaterlevel::wlAbove && c.Z < level)
                    c.Z = level;
                else if (fWaterlevelType == TWaterlevel::wlBelow && c.Z > level)
                    c.Z = level;
                t.Pixs[k] = ProjectPoint(c);
            }
    }
    // Lowered only after all stages are done: if the build throws, the flags stay up and the next
    // call repeats the work.
    fZoomChanged = fOffsetChanged = fAnglesChanged = fWaterLevelChanged = fColorsChanged = false;
}

// A parallel projection: depth does not change size. With theta 90 and phi 0, X runs to the right
// and Z upwards, and Y has practically no effect.
TPixel TSurfacePlotModel::ProjectPoint(float x, float y, float z) const
{
    const double st = fSinTheta, ct = fCosTheta, sp = fSinPhi, cp = fCosPhi;
    const double px = double(fXscale) * (double(x) * st - double(y) * ct);
    const double py = double(fYscale) * (double(x) * ct * sp + double(y) * st * sp + double(z) * cp);
    // Y is subtracted because pixel rows count downwards while the plot's heights grow upwards.
    return {fPlotOrigin.x + roundEven(px), fPlotOrigin.y - roundEven(py)};
}

} // namespace lamivex
