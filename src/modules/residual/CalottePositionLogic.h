#pragma once
// The state of the calotte position form without its controls: the crater
// values as the edits hold them, the graph region, the rim points, the
// indentation positions with their side-view place, the layer interfaces,
// the project entries and the geometry update that the two views draw.

#include "modules/residual/CalotteGeometry.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

// The measurement positions a curves page offers (µm).
class IMeasurementPosition {
public:
    virtual ~IMeasurementPosition() = default;
    virtual double getXPosValueInMircoMeter(int aIndex) = 0;
    virtual double getYPosValueInMircoMeter(int aIndex) = 0;
    virtual std::string getMeasurementName(int aIndex) = 0;
    virtual int getMeasurementCount() = 0;
};

// The index a left edit reports to the geometry update.
enum TCalotteEdit : int {
    kCalotteEditBall = 0,
    kCalotteEditCrater = 1,
    kCalotteEditCenterX = 2,
    kCalotteEditCenterY = 3,
    kCalotteEditRegion = 4,
};

struct TCalottePosition {
    std::string name;
    double x = 0, y = 0;     // top view
    double sideX = 0, z = 0; // side view
    int colour = 1;
    bool active = true;
};

// The two side-view lines of one interface, broken where the crater cuts it.
struct TCalotteInterface {
    double depth = 0;
    std::array<TCalottePoint, 2> right{}; // from x end inward
    std::array<TCalottePoint, 2> left{};  // from x start inward
    std::vector<TCalottePoint> topCircle; // empty when the crater does not reach it
};

struct TCalotteValues {
    double xStart = 0, xEnd = 0, yStart = 0, yEnd = 0, zStart = 0, zEnd = 0;
    double xCenter = 0, yCenter = 0;
    double ballDiameter = 0, craterDiameter = 0;
    bool autoScale = true;
    std::array<double, 3> rimX{}, rimY{};
};

class TCalottePositionLogic {
public:
    explicit TCalottePositionLogic(std::string aSection = "ref calotte options");

    void setReport(std::function<void(int, const std::string&)> aReport) { fReport = std::move(aReport); }

    TCalotteValues& values() { return fValues; }
    const TCalotteValues& values() const { return fValues; }
    const std::string& getSection() const { return fSection; }

    double getBallRadiusInMicroMeter() const { return fBall; }
    double getCraterRadiusInMicroMeter() const { return fRadius; }
    double getXCenterValueInMicroMeter() const { return fValues.xCenter; }
    double getYCenterValueInMicroMeter() const { return fValues.yCenter; }
    // From the rim towards the centre; 0 outside the crater.
    double getDistanceValueInMicroMeter(int aIndex) const;

    // The positions of the curves page and the bottom depths (µm) of the
    // used layers, top layer first.
    void setLoadedDataAndStructure(IMeasurementPosition& aPositions, std::vector<double> aLayerBottoms);
    // A left edit: the region (index 4) only sets the axes; any other index
    // takes the crater values (with auto scale) and redraws. False when the
    // ball is not larger than the crater (1506); the region then stays.
    bool geometryUpdate(int aIndex);
    // "calc": the centre and crater diameter from the three rim points;
    // degenerate points report 3400 with the reason and change nothing.
    bool calcRimPoints();
    void copyInputs(const TCalottePositionLogic& aSource);

    // The section is cleared, then every entry written; lengths of the
    // crater and the rim points are stored as twice the edit's value.
    void saveInputs(IOrvikIniFile& aIni) const;
    void loadInputs(IOrvikIniFile& aIni);

    void setPositionColour(int aIndex, int aColour);
    void setAllColours(int aColour);
    void setPositionActive(int aIndex, bool aActive);
    // The position nearest to (x, y) in the top (true) or side view; -1 without positions.
    int nearestPosition(bool aTopView, double aX, double aY) const;

    const std::vector<TCalottePosition>& positions() const { return fPositions; }
    // The lines the views draw are made when first asked for after an
    // update, from the crater of that update (not safe to ask from two
    // threads at once).
    const std::vector<TCalotteInterface>& interfaces() const;
    const std::vector<TCalottePoint>& rimLine() const;
    const std::vector<TCalottePoint>& profileLine() const;
    TCalotteCrater crater() const { return {fBall, fRadius, fCenterX, fCenterY}; }

private:
    void takeCraterValues();
    void updatePositionsAndInterfaces();
    // The rim and profile lines of the crater as it is now, made on demand.
    void renewLines();
    void report(int aNumber, const std::string& aText) const;

    struct TPendingLines {
        TCalotteCrater crater;
        double xStart = 0, xEnd = 0;
    };

    std::string fSection;
    TCalotteValues fValues;
    double fCenterX = 0, fCenterY = 0, fRadius = 0, fBall = 0;
    std::vector<TCalottePosition> fPositions;
    std::vector<double> fLayerBottoms;
    mutable std::vector<TCalotteInterface> fInterfaces;
    // The crater the interfaces' top circles are still to be made from.
    mutable std::optional<TCalotteCrater> fPendingCircles;
    mutable std::vector<TCalottePoint> fRimLine;
    mutable std::vector<TCalottePoint> fProfileLine;
    mutable std::optional<TPendingLines> fPendingLines;
    std::function<void(int, const std::string&)> fReport;
};

} // namespace lamivex
