#pragma once
// The load page's measured curve: where it comes from, the curve file
// written beside a measurement file on an explicit save, and the values the
// fit range derives from it. Loading never writes or deletes a file.

#include "core/base/LamivexTypes.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "persistence/LoadPageOptionsData.h" // kCurveInThisFile

#include <string>

namespace lamivex {

enum TMeasuredCurveMessage : int {
    kMsgCurveLoadError = 336,
    kMsgCurveFileExists = 3357,
    kMsgCurveFileNotWritten = 3358,
};

enum class TCurveSource { none, project, curveFile, commandLine, otherFile };

// Where a curve named aCurveFileName (the page's "curveFile") comes from;
// aFromParam: the name was given on the command line.
TCurveSource curveSourceOf(const std::string& aCurveFileName, bool aFromParam);

// The exponents a source loads with: the project's "setting" values for the
// project, a curve file's own, the command line's "setting" values, and the
// page's fForceSpinsave/fHeightSpinsave (time 0) for another file.
struct TCurveExponents {
    int load = 0, depth = 0, time = 0;
};
struct TCurveExponentSources {
    TCurveExponents projectSetting;
    TCurveExponents curveFile;
    int forceSpinsave = 0, heightSpinsave = 0;
};
TCurveExponents curveExponentsFor(TCurveSource aSource, const TCurveExponentSources& aValues);

// The curve file beside aSourceFile: the part after the last "." of the
// file's own name replaced by "qvf" (".qvf" appended without one), in the
// source's folder. Empty for a source without a file name.
std::string qvfFileNameBeside(const std::string& aSourceFile);

// Writes the curve into aTarget through a temporary file renamed over it.
// An existing file is replaced only with aMayReplace; false with the
// message reported otherwise (and for a curve without points).
bool saveCurveAsQvf(ILoadDepthTimeCurve& aCurve, const std::string& aTarget, bool aMayReplace, bool aConvert);

// The largest depth step between the start points of the upper and lower
// fit percentage, times 10^aDepthExponent; 0 without points or for a range
// of one point.
double noiseFloor(const GraphPointArray& aPoints, double aMaxLoad, double aLowerPercent, double aUpperPercent,
                  int aDepthExponent);
// The depth at the start of the upper fit percentage times
// 10^aDepthExponent; 1 without points.
double maxCurveDepthForFitRange(const GraphPointArray& aPoints, double aMaxLoad, double aUpperPercent,
                                int aDepthExponent);
// The default lower fit percentage: the last point's share of the maximum
// load, rounded up; 1 when it cannot be derived.
int defaultLowerFitPercent(const GraphPointArray& aPoints, double aMaxLoad);
// Curves above this many points switch the form's load-points box off.
inline constexpr int kMaxPointsWithLoadPoints = 500;

// The page's current curve: always an object, empty when there is none.
class TMeasuredCurve {
public:
    TMeasuredCurve() = default;
    // Copies share the curve, the empty one too.
    TMeasuredCurve(const TMeasuredCurve& aOther)
        : fCurve((aOther.held(), aOther.fCurve)), fGeneration(aOther.fGeneration)
    {
    }
    TMeasuredCurve& operator=(const TMeasuredCurve& aOther)
    {
        aOther.held();
        fCurve = aOther.fCurve;
        fGeneration = aOther.fGeneration;
        return *this;
    }
    ILoadDepthTimeCurve& curve() { return held(); }
    const ILoadDepthTimeCurve& curve() const { return held(); }
    bool isEmpty() const { return !fCurve || fCurve->getPointCount() == 0; }
    // Takes aCurve; null leaves an empty curve (a cancelled edit dialog).
    void setCurve(ILoadDepthTimeCurvePtr aCurve);
    // A copy of aSource's curve; an empty curve for an empty or null source.
    void copyFrom(const ILoadDepthTimeCurve* aSource);
    void clear() { setCurve(nullptr); }
    // Counts the curves taken: a graph that drew generation g still shows
    // the page's curve while it is g.
    int generation() const { return fGeneration; }

private:
    // The empty curve is built when first asked for: most loads replace it
    // before anyone looks.
    ILoadDepthTimeCurve& held() const;
    mutable ILoadDepthTimeCurvePtr fCurve;
    int fGeneration = 0;
};

} // namespace lamivex
