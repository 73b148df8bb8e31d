/*
 * Keeps the state of a ball crater form and derives from it what the side and top views draw.
 * Edits change fValues, and geometryUpdate copies the crater part into fCenterX, fCenterY, fRadius
 * and fBall when auto scale is on, which crater() then hands to the geometry functions. Positions
 * and interface lines are computed at once, while rim, profile and interface circles are only
 * noted as pending and built by the const getters on first request. The same values are saved to
 * and loaded from one ini section.
 */
#include "modules/residual/CalottePositionLogic.h"

#include "core/base/Messages.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cmath>
#include <limits>

namespace lamivex {

namespace {

constexpr int kMsgValueNotReadable = 164;

// The stored entries in file order; `twice` marks a value stored as twice the edit's.
struct TCalotteEntry {
    const char* key;
    double TCalotteValues::*value;
    bool twice;
};

// saveInputs and loadInputs both walk this table, so a key and its doubling stay the same in both
// directions. A ballDiameter of 30 is written as 60 and halved to 30 on loading.
constexpr TCalotteEntry kLengthEntries[] = {
    {"xstart", &TCalotteValues::xStart, false},    {"xend", &TCalotteValues::xEnd, false},
    {"ystart", &TCalotteValues::yStart, false},    {"yend", &TCalotteValues::yEnd, false},
    {"zstart", &TCalotteValues::zStart, false},    {"zend", &TCalotteValues::zEnd, false},
    {"xcenter", &TCalotteValues::xCenter, false},  {"ycenter", &TCalotteValues::yCenter, false},
    {"ball", &TCalotteValues::ballDiameter, true}, {"crater", &TCalotteValues::craterDiameter, true},
};

} // namespace

TCalottePositionLogic::TCalottePositionLogic(std::string aSection) : fSection(std::move(aSection))
{
    fValues.zStart = 0;
}

// Without a handler from setReport the message goes to showInputError instead.
void TCalottePositionLogic::report(int aNumber, const std::string& aText) const
{
    if (fReport)
        fReport(aNumber, aText);
    else
        showInputError(aNumber, aText);
}

// Halves the diameters of the edits into the radii that crater() uses. Until this runs, a changed
// edit leaves the crater in use as it was.
void TCalottePositionLogic::takeCraterValues()
{
    fCenterX = fValues.xCenter;
    fCenterY = fValues.yCenter;
    fRadius = fValues.craterDiameter / 2;
    fBall = fValues.ballDiameter / 2;
}

double TCalottePositionLogic::getDistanceValueInMicroMeter(int aIndex) const
{
    if (aIndex < 0 || aIndex >= static_cast<int>(fPositions.size()))
        return 0;
    // sideX is the centre plus the distance from it, so v is that distance minus the radius. With
    // centre 100, radius 50 and sideX 130, v is -20 and the result 20; a position outside the rim
    // has v above 0 and yields 0.
    const double v = fPositions[static_cast<std::size_t>(aIndex)].sideX - fCenterX - fRadius;
    return v > 0 ? 0 : std::abs(v);
}

void TCalottePositionLogic::setLoadedDataAndStructure(IMeasurementPosition& aPositions,
                                                      std::vector<double> aLayerBottoms)
{
    fLayerBottoms = std::move(aLayerBottoms);
    // One entry per layer bottom, because updatePositionsAndInterfaces indexes both vectors with
    // the same j.
    fInterfaces.assign(fLayerBottoms.size(), TCalotteInterface{});
    // Circles still pending belong to the previous layers; left in place, interfaces() would fill
    // the new entries from them.
    fPendingCircles.reset();
    fPositions.clear();
    const int n = aPositions.getMeasurementCount();
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (int i = 0; i < n; ++i) {
        TCalottePosition p;
        p.name = aPositions.getMeasurementName(i);
        p.x = aPositions.getXPosValueInMircoMeter(i);
        p.y = aPositions.getYPosValueInMircoMeter(i);
        // The first position seeds all four limits, since starting from 0 would pull the box
        // towards the origin.
        if (i == 0 || p.x < xMin)
            xMin = p.x;
        if (i == 0 || p.x > xMax)
            xMax = p.x;
        if (i == 0 || p.y < yMin)
            yMin = p.y;
        if (i == 0 || p.y > yMax)
            yMax = p.y;
        fPositions.push_back(std::move(p));
    }
    // Only while centre and ball are all 0 is the centre preset to the middle of the positions'
    // bounding box, so entered values survive a reload. Positions at x 10 and 50 give 30; without
    // positions it stays 0.
    if (fValues.xCenter == 0 && fValues.yCenter == 0 && fValues.ballDiameter == 0) {
        fValues.xCenter = (xMin + xMax) / 2;
        fValues.yCenter = (yMin + yMax) / 2;
    }
    updatePositionsAndInterfaces();
}

void TCalottePositionLogic::updatePositionsAndInterfaces()
{
    const TCalotteCrater c = crater();
    // With no positions or no valid crater the earlier places and interface lines stay untouched.
    if (fPositions.empty() || !c.valid())
        return;
    for (TCalottePosition& p : fPositions) {
        // The side view turns each position about the centre onto the right half of the profile. A
        // position 3 and 4 away in x and y lands 5 to the right of the centre, with z negative
        // below the surface.
        const double d = std::hypot(p.x - fCenterX, p.y - fCenterY);
        p.sideX = fCenterX + d;
        p.z = -c.depthAtCentreDistance(d);
    }
    const double cx = fValues.xCenter;
    for (std::size_t j = 0; j < fLayerBottoms.size(); ++j) {
        TCalotteInterface& face = fInterfaces[j];
        const double t = fLayerBottoms[j];
        const double e = c.interfaceExposure(t);
        face.depth = t;
        // Each line runs from the graph edge to the crater wall: with centre 0, radius 50 and
        // exposure 20 they end at 30 and -30. For an interface the crater does not reach, the
        // exposure is 100, so the ends pass each other at -50 and 50 and the interface appears
        // unbroken.
        face.right = {TCalottePoint{fValues.xEnd, -t}, TCalottePoint{cx + fRadius - e, -t}};
        face.left = {TCalottePoint{fValues.xStart, -t}, TCalottePoint{cx - fRadius + e, -t}};
    }
    fPendingCircles = c;
}

const std::vector<TCalotteInterface>& TCalottePositionLogic::interfaces() const
{
    if (fPendingCircles) {
        // Copied before the reset, which destroys the crater held in the optional.
        const TCalotteCrater c = *fPendingCircles;
        fPendingCircles.reset();
        for (TCalotteInterface& face : fInterfaces)
            face.topCircle = c.interfaceCircle(face.depth);
    }
    return fInterfaces;
}

void TCalottePositionLogic::renewLines()
{
    // Stores the crater and x range by value, so later edits do not alter lines that are still to
    // be made.
    fPendingLines = TPendingLines{crater(), fValues.xStart, fValues.xEnd};
}

// Builds both the rim and the profile from the pending request, which is why profileLine calls it
// before returning its own vector.
const std::vector<TCalottePoint>& TCalottePositionLogic::rimLine() const
{
    if (fPendingLines) {
        const TPendingLines due = *fPendingLines;
        fPendingLines.reset();
        fRimLine = due.crater.rimCircle();
        fProfileLine = due.crater.profile(due.xStart, due.xEnd);
    }
    return fRimLine;
}

const std::vector<TCalottePoint>& TCalottePositionLogic::profileLine() const
{
    (void)rimLine();
    return fProfileLine;
}

bool TCalottePositionLogic::geometryUpdate(int aIndex)
{
    if (aIndex == kCalotteEditRegion)
        return true;
    bool ok = true;
    if (fValues.autoScale) {
        takeCraterValues();
        // A ball equal to the crater counts as too small. While either value is still 0 nothing is
        // reported, so a half-filled form stays quiet.
        if (fBall > 0 && fRadius > 0 && !(fBall > fRadius)) {
            report(kMsgBallNotLargerThanCrater, "");
            ok = false;
        } else {
            if (fRadius > 0) {
                // The region reaches a quarter radius beyond the rim on each side: centre 0 and
                // radius 100 give -125 to 125.
                fValues.xStart = fCenterX - 1.25 * fRadius;
                fValues.xEnd = fCenterX + 1.25 * fRadius;
                fValues.yStart = fCenterY - 1.25 * fRadius;
                fValues.yEnd = fCenterY + 1.25 * fRadius;
            }
            if (fBall > 0 && fRadius > 0) {
                // At x equal to the radius the distance from the centre is 0, so h is the greatest
                // depth. A depth of 8 gives a z range from -10 to 0.8, leaving a strip above the
                // surface.
                const double h = crater().depth(fRadius);
                fValues.zEnd = h / 10;
                fValues.zStart = -1.25 * h;
            }
        }
    }
    renewLines();
    updatePositionsAndInterfaces();
    return ok;
}

bool TCalottePositionLogic::calcRimPoints()
{
    double cx = 0, cy = 0, r = 0;
    std::string error;
    // The results go to locals first, so the edits change only once no error text has arrived.
    calcCircleFrom3Points(
        fValues.rimX[0], fValues.rimY[0], fValues.rimX[1], fValues.rimY[1], fValues.rimX[2], fValues.rimY[2],
        [&](double v) { cx = v; }, [&](double v) { cy = v; }, [&](double v) { r = v; },
        [&](const std::string& e) { error = e; });
    if (!error.empty()) {
        report(kMsgRimPointInputs, error);
        return false;
    }
    fValues.xCenter = cx;
    fValues.yCenter = cy;
    fValues.craterDiameter = 2 * r;
    return true;
}

// Takes ball and crater from the source's radii in use, but the centre and rim points from its
// edits. The closing update reports through this object's own handler.
void TCalottePositionLogic::copyInputs(const TCalottePositionLogic& aSource)
{
    fValues.ballDiameter = 2 * aSource.getBallRadiusInMicroMeter();
    fValues.craterDiameter = 2 * aSource.getCraterRadiusInMicroMeter();
    fValues.xCenter = aSource.values().xCenter;
    fValues.yCenter = aSource.values().yCenter;
    fValues.rimX = aSource.values().rimX;
    fValues.rimY = aSource.values().rimY;
    geometryUpdate(kCalotteEditBall);
}

void TCalottePositionLogic::saveInputs(IOrvikIniFile& aIni) const
{
    aIni.setActiveSection(fSection);
    aIni.deleteSection();
    aIni.setActiveSection(fSection);
    for (const TCalotteEntry& entry : kLengthEntries) {
        const double v = fValues.*entry.value;
        aIni.writeDoubleValue(entry.key, entry.twice ? 2 * v : v);
    }
    aIni.writeBooleanValue("autoscale", fValues.autoScale);
    for (int i = 0; i < 3; ++i)
        aIni.writeDoubleValue("rimx" + std::to_string(i + 1), 2 * fValues.rimX[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        aIni.writeDoubleValue("rimy" + std::to_string(i + 1), 2 * fValues.rimY[static_cast<std::size_t>(i)]);
}

void TCalottePositionLogic::loadInputs(IOrvikIniFile& aIni)
{
    aIni.setActiveSection(fSection);
    std::string bad;
    // One look-up for a stored number; a second only tells a missing key
    // from an unreadable one.
    auto read = [&](const std::string& aKey, bool aTwice) {
        // NaN as the default keeps a stored 0 apart from a key that gives no number. A missing key
        // silently becomes 0, while an unreadable one also becomes 0 but is noted, the first one
        // only.
        const double v = aIni.readDoubleValue(aKey, std::numeric_limits<double>::quiet_NaN());
        if (!std::isfinite(v)) {
            if (!aIni.valueExists(aKey))
                return 0.0;
            if (bad.empty())
                bad = "[" + fSection + "] " + aKey + "=" + aIni.readStringValue(aKey, "");
            return 0.0;
        }
        return aTwice ? v / 2 : v;
    };
    TCalotteValues loaded;
    for (const TCalotteEntry& entry : kLengthEntries)
        loaded.*entry.value = read(entry.key, entry.twice);
    loaded.autoScale = aIni.readBooleanValue("autoscale", true);
    for (int i = 0; i < 3; ++i) {
        loaded.rimX[static_cast<std::size_t>(i)] = read("rimx" + std::to_string(i + 1), true);
        loaded.rimY[static_cast<std::size_t>(i)] = read("rimy" + std::to_string(i + 1), true);
    }
    // A negative diameter is replaced by 0 and noted, unless an earlier entry has already been.
    for (double TCalotteValues::*diameter : {&TCalotteValues::ballDiameter, &TCalotteValues::craterDiameter})
        if (loaded.*diameter < 0) {
            if (bad.empty())
                bad = "[" + fSection + "] " + (diameter == &TCalotteValues::ballDiameter ? "ball" : "crater");
            loaded.*diameter = 0;
        }
    fValues = loaded;
    takeCraterValues();
    // At most one message per load, with a bad entry taking precedence. Unlike geometryUpdate,
    // this also reports a crater stored with a ball of 0.
    if (!bad.empty())
        report(kMsgValueNotReadable, bad);
    else if (fRadius > 0 && !(fBall > fRadius))
        report(kMsgBallNotLargerThanCrater, "[" + fSection + "]");
    renewLines();
}

void TCalottePositionLogic::setPositionColour(int aIndex, int aColour)
{
    if (aIndex >= 0 && aIndex < static_cast<int>(fPositions.size()))
        fPositions[static_cast<std::size_t>(aIndex)].colour = aColour;
}

void TCalottePositionLogic::setAllColours(int aColour)
{
    for (TCalottePosition& p : fPositions)
        p.colour = aColour;
}

void TCalottePositionLogic::setPositionActive(int aIndex, bool aActive)
{
    if (aIndex >= 0 && aIndex < static_cast<int>(fPositions.size()))
        fPositions[static_cast<std::size_t>(aIndex)].active = aActive;
}

// On equal distances the lower index wins because the comparison is strict. Inactive positions are
// considered too.
int TCalottePositionLogic::nearestPosition(bool aTopView, double aX, double aY) const
{
    int best = -1;
    double bestDist = 0;
    for (std::size_t i = 0; i < fPositions.size(); ++i) {
        const TCalottePosition& p = fPositions[i];
        const double d = aTopView ? std::hypot(p.x - aX, p.y - aY) : std::hypot(p.sideX - aX, p.z - aY);
        if (best < 0 || d < bestDist) {
            best = static_cast<int>(i);
            bestDist = d;
        }
    }
    return best;
}

} // namespace lamivex
