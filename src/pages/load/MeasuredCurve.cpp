/*
 * Sorts a curve's name into its source, picks the exponents that source loads with, writes a curve
 * out as a file and derives fit-range values from load-depth points. The numeric functions share
 * startIndex and keep no state. TMeasuredCurve holds the current curve through a shared pointer;
 * copyFrom and clear both go through setCurve, which raises the generation so that a graph drawn
 * earlier can be told from the present curve.
 */
#include "pages/load/MeasuredCurve.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/Messages.h"
#include "core/base/NumericHelpers.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

namespace lamivex {

namespace fs = std::filesystem;

namespace {

bool hasQvfExtension(const std::string& aName)
{
    std::string ext = fs::path(aName).extension().string();
    // std::tolower is defined for values in the unsigned char range, so a negative char must not
    // reach it.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".qvf";
}

// The start index of a fit percentage: one past the last point that still
// reaches it; -1 when none does.
int startIndex(const GraphPointArray& aPoints, double aMaxLoad, double aPercent)
{
    // When the last point still reaches the percentage, the result equals the point count, so
    // callers have to bound it before indexing.
    const int r = findLastIndexReachingLoadPercent(aMaxLoad, aPoints, aPercent);
    return r < 0 ? -1 : r + 1;
}

} // namespace

TCurveSource curveSourceOf(const std::string& aCurveFileName, bool aFromParam)
{
    if (aCurveFileName.empty())
        return TCurveSource::none;
    if (aCurveFileName == kCurveInThisFile)
        return TCurveSource::project;
    // Tested before aFromParam: a .qvf name given on the command line counts as curveFile, not as
    // commandLine.
    if (hasQvfExtension(aCurveFileName))
        return TCurveSource::curveFile;
    return aFromParam ? TCurveSource::commandLine : TCurveSource::otherFile;
}

TCurveExponents curveExponentsFor(TCurveSource aSource, const TCurveExponentSources& v)
{
    switch (aSource) {
    case TCurveSource::project:
        return {v.projectSetting.load, v.projectSetting.depth, 0};
    case TCurveSource::curveFile:
        return v.curveFile;
    case TCurveSource::commandLine:
        return v.projectSetting;
    case TCurveSource::otherFile:
        return {v.forceSpinsave, v.heightSpinsave, 0};
    case TCurveSource::none:
        break;
    }
    return {};
}

std::string qvfFileNameBeside(const std::string& aSourceFile)
{
    const fs::path source(aSourceFile);
    const std::string name = source.filename().string();
    if (name.empty() || name == "." || name == "..")
        return {};
    // The search runs on the file name alone, so a dot in a folder does not count: "run.1/a.b.txt"
    // gives "run.1/a.b.qvf" and "run.1/data" gives "run.1/data.qvf".
    const std::size_t dot = name.rfind('.');
    const std::string bare = dot == std::string::npos ? name + ".qvf" : name.substr(0, dot + 1) + "qvf";
    return (source.parent_path() / bare).string();
}

bool saveCurveAsQvf(ILoadDepthTimeCurve& aCurve, const std::string& aTarget, bool aMayReplace, bool aConvert)
{
    if (aCurve.getPointCount() == 0 || aTarget.empty())
        return false;
    std::error_code ec;
    if (fs::exists(aTarget, ec) && !aMayReplace) {
        showInputError(kMsgCurveFileExists, aTarget);
        return false;
    }
    try {
        IOrvikIniFilePtr ini = createMemoryIniFile();
        if (!aCurve.saveCurveToQVFFile(nullptr, *ini, aConvert, "setting", "positions", "data", "count"))
            return false;
        // The whole text is collected before the writer exists, so a failed conversion leaves an
        // existing target as it was.
        std::string bytes;
        for (const std::string& line : ini->getData()) {
            bytes += line;
            bytes += '\n';
        }
        TAtomicFileWriter writer(aTarget);
        writer.write(bytes);
        writer.commit();
    } catch (const std::exception& e) {
        showInputError(kMsgCurveFileNotWritten, aTarget + ": " + e.what());
        return false;
    }
    return true;
}

double noiseFloor(const GraphPointArray& aPoints, double aMaxLoad, double aLowerPercent, double aUpperPercent,
                  int aDepthExponent)
{
    const int count = static_cast<int>(aPoints.size());
    if (count == 0)
        return 0;
    const int i = std::max(startIndex(aPoints, aMaxLoad, aUpperPercent), 0);
    // The loop below reads point j + 1, so n may be the last index at most. With 10 points and
    // start indexes 4 (upper) and 10 (lower), n becomes 9 and the steps 4-5 to 8-9 are compared.
    int n = startIndex(aPoints, aMaxLoad, aLowerPercent);
    if (n >= count)
        n = count - 1;
    if (n <= i)
        return 0;
    double floor = 0;
    for (int j = i; j < n; ++j) {
        const double step =
            std::abs(aPoints[static_cast<std::size_t>(j)].x - aPoints[static_cast<std::size_t>(j + 1)].x);
        if (std::isfinite(step))
            floor = std::max(floor, step);
    }
    return floor * powerOfTen(aDepthExponent);
}

double maxCurveDepthForFitRange(const GraphPointArray& aPoints, double aMaxLoad, double aUpperPercent,
                                int aDepthExponent)
{
    if (aPoints.empty())
        return 1;
    const int last = static_cast<int>(aPoints.size()) - 1;
    // A start index of -1 uses the first point, one past the end uses the last.
    const int i = std::clamp(startIndex(aPoints, aMaxLoad, aUpperPercent), 0, last);
    return aPoints[static_cast<std::size_t>(i)].x * powerOfTen(aDepthExponent);
}

int defaultLowerFitPercent(const GraphPointArray& aPoints, double aMaxLoad)
{
    // Written as !(aMaxLoad > 0) so that NaN is caught as well.
    if (aPoints.empty() || !(aMaxLoad > 0) || !std::isfinite(aMaxLoad))
        return 1;
    const double share = aPoints.back().y / aMaxLoad * 100;
    if (!std::isfinite(share))
        return 1;
    // A share that prints as a whole number stays it (40.0 % gives 40).
    const double rounded = std::round(share);
    // The tolerance absorbs rounding noise before the ceiling: 40.00000000001 gives 40, 40.2 gives
    // 41. Shares outside the range are cut, so 130 gives 100.
    const double v =
        std::abs(share - rounded) < 1e-9 * std::max(1.0, std::abs(share)) ? rounded : std::ceil(share);
    return static_cast<int>(std::clamp(v, 1.0, 100.0));
}

ILoadDepthTimeCurve& TMeasuredCurve::held() const
{
    if (!fCurve)
        fCurve = std::make_shared<TQVLoadDepthTimeCurve>();
    return *fCurve;
}

void TMeasuredCurve::setCurve(ILoadDepthTimeCurvePtr aCurve)
{
    fCurve = std::move(aCurve);
    // Counted for a null curve too, so clearing also outdates what was drawn.
    ++fGeneration;
}

void TMeasuredCurve::copyFrom(const ILoadDepthTimeCurve* aSource)
{
    setCurve(aSource && aSource->getPointCount() > 0 ? aSource->copy() : nullptr);
}

} // namespace lamivex
