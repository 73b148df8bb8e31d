// The scratch input: topography, measurement, scan image, the queries of the
// views, the topography strip and the indenter move timer.
#include "views/animation/AnimateParamLogic.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/FileKind.h"
#include "core/base/NumberText.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace lamivex {

namespace {

namespace fs = std::filesystem;

// The tolerance is relative to the larger magnitude: near 1000, values up to 1e-9 apart count as
// equal. There is no absolute floor, so 0 and a tiny non-zero number stay different.
bool sameRelative(double a, double b)
{
    const double scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= (scale == 0.0 ? 0.0 : scale * 1e-12);
}

// The values index both the messages table in measuredValue and fLookupReported, so a new kind
// needs an entry at the same position in that table and a larger flag array.
enum TLookup { kLookupForce = 0, kLookupLateral, kLookupPostScan, kLookupDepth };

} // namespace

void TAnimateParamLogic::openTembrikPage()
{
    // A return from the step mode first puts the stored step range back into the edit texts,
    // because the scratch line is taken from these texts.
    fActualMode = TEMBRIK;
    if (fLastMode == TEMBRIK_STEP) {
        fValues.x1 = formatFloatGeneral(fGX1ForSteps);
        fValues.x2 = formatFloatGeneral(fGX2ForSteps);
        fValues.y1 = formatFloatGeneral(fGY1ForSteps);
        fValues.y2 = formatFloatGeneral(fGY2ForSteps);
    }
    fView = kScratchView;
    fStepPanelShown = false;
    // Stays off until a timer tick reaches OffsetEditChange, which turns it on once the topography
    // line has a length.
    fOkEnabled = false;
    // A target unit worth zero in standard units is replaced by the source unit, so the pair then
    // converts one to one.
    if (aniUnitValueInStandardUnit(kFTopoTo, fValues.units[kFTopoTo]) == 0.0)
        fValues.units[kFTopoTo] = fValues.units[kFTopoFrom];
    // A flat default surface, in memory only.
    if (fNoTopoLoaded)
        loadTopographyFile(std::string());
    fTimer.stop();
    fTimer.start();
    changed();
}

// An empty name stands for an empty ini in memory, so the defaults of loadTopographyIni produce a
// surface of zeros. A file that cannot be opened is reported and leaves the current topography as
// it was.
bool TAnimateParamLogic::loadTopographyFile(const std::string& aFileName)
{
    if (aFileName.empty()) {
        auto empty = createMemoryIniFile();
        return loadTopographyIni(*empty, aFileName);
    }
    IOrvikIniFilePtr file;
    try {
        file = createIniFile(aFileName);
    } catch (const std::exception& e) {
        report(kMsgTopographyCounts, e.what());
        return false;
    }
    return loadTopographyIni(*file, aFileName);
}

// Section "setup" holds the range and the highest indices; sections "0" to xn hold the rows with
// keys "0" to yn. All checks come before the first change of state, so a refused file keeps the
// old surface. The timer stands still meanwhile, and each return path has to start it again.
bool TAnimateParamLogic::loadTopographyIni(IOrvikIniFile& aIni, const std::string& aName)
{
    fTimer.stop();
    // A zero radius would make the default range 0 to 0, which the range check below refuses; with
    // 1 it becomes 0 to 50.
    double a = fEnv->publicContactRadius();
    if (a == 0.0)
        a = 1.0;
    aIni.setActiveSection("setup");
    const double x1 = aIni.readDoubleValue("x1", 0);
    const double x2 = aIni.readDoubleValue("x2", 50 * a);
    const int xn = aIni.readIntegerValue("xn", 99);
    const double y1 = aIni.readDoubleValue("y1", 0);
    const double y2 = aIni.readDoubleValue("y2", 50 * a);
    const int yn = aIni.readIntegerValue("yn", 99);
    // xn and yn are highest indices, not counts: 99 and 99 mean 100 * 100 = 10000 points. The
    // 64-bit product keeps large values from the file from overflowing before they are compared
    // with the limit.
    const std::int64_t points = (static_cast<std::int64_t>(xn) + 1) * (static_cast<std::int64_t>(yn) + 1);
    if (xn < 1 || yn < 1 || points > TTopography::kMaxGridPoints || !std::isfinite(x1) ||
        !std::isfinite(x2) || !std::isfinite(y1) || !std::isfinite(y2)) {
        report(kMsgTopographyCounts, "xn=" + std::to_string(xn) + ", yn=" + std::to_string(yn));
        fTimer.start();
        return false;
    }
    // A reversed or empty range has no grid point for any position.
    if (!(x2 > x1) || !(y2 > y1)) {
        report(kMsgTopographyCounts, "x1=" + formatFloatGeneral(x1) + ", x2=" + formatFloatGeneral(x2) +
                                         ", y1=" + formatFloatGeneral(y1) + ", y2=" + formatFloatGeneral(y2));
        fTimer.start();
        return false;
    }
    ExtNNArray heights(static_cast<std::size_t>(xn) + 1);
    for (int i = 0; i <= xn; ++i) {
        aIni.setActiveSection(std::to_string(i));
        const bool exists = aIni.sectionExists();
        if (!exists)
            continue; // the grid has heights 0 where a row is missing
        auto& row = heights[static_cast<std::size_t>(i)];
        row.assign(static_cast<std::size_t>(yn) + 1, 0.0);
        for (int j = 0; j <= yn; ++j) {
            const double h = aIni.readDoubleValue(std::to_string(j), 0);
            // A height that is not finite becomes 0, so it cannot spread into the minimum, the
            // maximum or the interpolation of the grid.
            row[static_cast<std::size_t>(j)] = std::isfinite(h) ? h : 0.0;
        }
    }
    fTopoFile = aName.empty() ? std::string("temp.topo") : aName;
    // setTopographyGrid takes numbers of points, hence the + 1 on both indices.
    setTopographyGrid(x1, x2, y1, y2, xn + 1, yn + 1, heights);
    fTopography->resetBoundaries();
    fNoTopoLoaded = false;
    // drawTopoLine keeps here the range its Fourier series was computed for and asks needRecalc
    // against it. The range of the former surface must not remain, or a new surface of equal
    // extent could be drawn with the old series.
    fTrigo->setXYBoundaries(0, 0, 0, 0);
    fTimer.start();
    changed();
    return true;
}

// Builds a 100 x 100 grid of zeros without an ini. Ends that are practically equal are moved apart
// by 1, so 5 and 5 become 5 to 6 and the grid keeps an extent.
void TAnimateParamLogic::createFlatTopography(double aX1, double aX2, double aY1, double aY2)
{
    fTimer.stop();
    fTopoFile = "temp.topo";
    if (sameRelative(aX1, aX2))
        aX2 = aX1 + 1;
    if (sameRelative(aY1, aY2))
        aY2 = aY1 + 1;
    const ExtNNArray heights(100, ExtNArray(100, 0.0));
    setTopographyGrid(aX1, aX2, aY1, aY2, 100, 100, heights);
    fNoTopoLoaded = false;
    if (!fTrigo)
        fTrigo = std::make_unique<TTrigonometricInterpolation>();
    fTrigo->setXYBoundaries(aX1, aX2, aY1, aY2);
    fTimer.start();
    changed();
}

// The input limits follow the new range, so the x1 and x2 fields cannot keep limits of the former
// surface. aXn and aYn count points. The grid is built in a new object that then replaces the
// pointer, so fTopography never refers to a half-built one.
void TAnimateParamLogic::setTopographyGrid(double aX1, double aX2, double aY1, double aY2, int aXn, int aYn,
                                           const ExtNNArray& aHeights)
{
    TAnimateParamValues& v = fValues;
    v.x1Min = v.x2Min = aX1;
    v.x1Max = v.x2Max = aX2;
    if (aYn == 1) {
        v.y1 = formatFloatGeneral((aX2 - aX1) / 2);
        v.y1Min = v.y2Min = aX1;
        v.y1Max = v.y2Max = aX2;
    } else {
        v.y1Min = v.y2Min = aY1;
        v.y1Max = v.y2Max = aY2;
    }
    auto topo = std::make_shared<TTopography>();
    topo->createTopoGraphy(aX1, aX2, aY1, aY2, aXn, aYn, TTopography::kDisplayGridSize,
                           TTopography::kDisplayGridSize, aHeights, false);
    fTopography = std::move(topo);
}

void TAnimateParamLogic::takeTopographyRanges()
{
    if (!fTopography)
        return;
    const TTopoBoundaries& b = fTopography->getBoundaries();
    TAnimateParamValues& v = fValues;
    v.x1Min = v.x2Min = b.xstart;
    v.x1Max = v.x2Max = b.xend;
    v.y1Min = v.y2Min = b.xstart;
    v.y1Max = v.y2Max = b.xend;
}

// The timer rests during the exchange because a tick reads the curve in OffsetEditChange. A null
// curve is allowed: the measured queries then answer 0.
void TAnimateParamLogic::setMeasurementCurve(std::shared_ptr<ITembrikCurve> aCurve)
{
    fTimer.stop();
    fMeasurement = std::move(aCurve);
    fTimer.start();
}

// Opens a new series of lookups in which each kind may report once more that the position lies
// beyond the curve. The two force queries do not call this themselves, so a caller that walks
// along a path calls it first and gets one message instead of one per position.
void TAnimateParamLogic::beginMeasuredLookups()
{
    fLookupReported.fill(false);
}

// The curve points hold the path in y and the measured value in x. Example: path factor -6 turns
// aX = 3e-6 into 3; between the points (x 10, y 2) and (x 20, y 4) r is 0.5 and the value 15,
// which a value factor of -3 scales to 0.015. Before the first point the answer is 0, after the
// last one the last value.
double TAnimateParamLogic::measuredValue(const GraphPointArray& aCurve, int aValueFactor, double aX,
                                         int aLookup)
{
    static constexpr std::array<int, 4> messages = {508, 522, 520, 521};
    if (aCurve.empty() || !fMeasurement)
        return 0.0;
    const double x = aX * std::pow(10.0, -fMeasurement->getPathFactor());
    const double scale = std::pow(10.0, aValueFactor);
    const TGraphPoint& first = aCurve.front();
    const TGraphPoint& last = aCurve.back();
    // Both ends are compared with tolerance before the range tests. The power of ten can push an
    // end position slightly outside the curve, which would otherwise give 0 at the start or a
    // needless message at the end.
    if (sameRelative(x, first.y))
        return first.x * scale;
    if (sameRelative(x, last.y))
        return last.x * scale;
    if (x < first.y)
        return 0.0;
    if (x > last.y) {
        auto& reported = fLookupReported[static_cast<std::size_t>(aLookup)];
        if (!reported) {
            reported = true;
            if (fInfo)
                fInfo(messages[static_cast<std::size_t>(aLookup)], std::string());
        }
        return last.x * scale;
    }
    // Takes the first segment whose end reaches x, which relies on path values that ascend. The
    // test for equal path values prevents a division by zero.
    for (std::size_t k = 1; k < aCurve.size(); ++k) {
        const TGraphPoint& p = aCurve[k - 1];
        const TGraphPoint& q = aCurve[k];
        if (x <= q.y) {
            const double r = q.y == p.y ? 0.0 : (x - p.y) / (q.y - p.y);
            return (p.x + r * (q.x - p.x)) * scale;
        }
    }
    // Reached when no comparison holds, as with a position that is not a number.
    return last.x * scale;
}

// Answers 0 outside the scratch mode or without a curve, which a caller cannot tell from a
// measured force of 0.
double TAnimateParamLogic::measuredNormalForce(double aX)
{
    if (!scratchMode() || !fMeasurement)
        return 0.0;
    return measuredValue(fMeasurement->getForcePathCurve(), fMeasurement->getForceFactor(), aX, kLookupForce);
}

double TAnimateParamLogic::measuredLateralForce(double aX)
{
    if (!scratchMode() || !fMeasurement)
        return 0.0;
    return measuredValue(fMeasurement->getLateralForcePathCurve(), fMeasurement->getLateralForceFactor(), aX,
                         kLookupLateral);
}

// A false answer also guarantees that fMeasurement is set; noPostScanLoaded and the two micrometre
// queries dereference it on that ground.
bool TAnimateParamLogic::noScratchCurveLoaded()
{
    return !scratchMode() || !fMeasurement || fMeasurement->getPointCount() == 0;
}

bool TAnimateParamLogic::noPostScanLoaded()
{
    return noScratchCurveLoaded() || fMeasurement->getPostScanPathCurve().empty();
}

// The second coordinate is ignored, since the curve is a function of the path alone. The flags are
// cleared per call, so each query beyond the end reports again, unlike the force queries.
double TAnimateParamLogic::getCorrectedPostScanValueInMicroMeter(double aX, double)
{
    if (noScratchCurveLoaded())
        return 0.0;
    beginMeasuredLookups();
    return measuredValue(fMeasurement->getPostScanPathCurve(), fMeasurement->getPostScanFactor(), aX,
                         kLookupPostScan);
}

double TAnimateParamLogic::getPenetrationDepthValueInMicroMeter(double aX, double)
{
    if (noScratchCurveLoaded())
        return 0.0;
    beginMeasuredLookups();
    return measuredValue(fMeasurement->getPenetrationDepthPathCurve(),
                         fMeasurement->getPenetrationDepthFactor(), aX, kLookupDepth);
}

std::unique_ptr<TShapeParam> TAnimateParamLogic::indenterShape() const
{
    return fEnv->indenterShape();
}

double TAnimateParamLogic::indenterContactRadius() const
{
    return fEnv->contactRadius();
}

// Takes over the inputs of another logic. Curve, topography and Fourier series are copied as
// objects, so later changes on one side do not reach the other. The modes are assigned before
// scratchMode() is asked.
void TAnimateParamLogic::copyInputs(const TAnimateParamLogic& aSource)
{
    const TAnimateParamValues& s = aSource.fValues;
    TAnimateParamValues& v = fValues;
    fLastMode = aSource.fLastMode;
    fActualMode = aSource.fActualMode;
    v.x1 = s.x1;
    v.x2 = s.x2;
    v.y1 = s.y1;
    v.y2 = s.y2;
    v.x1Min = s.x1Min;
    v.x1Max = s.x1Max;
    v.x2Min = s.x2Min;
    v.x2Max = s.x2Max;
    v.y1Min = s.y1Min;
    v.y1Max = s.y1Max;
    v.y2Min = s.y2Min;
    v.y2Max = s.y2Max;
    fGX1ForSteps = aSource.fGX1ForSteps;
    fGX2ForSteps = aSource.fGX2ForSteps;
    fGY1ForSteps = aSource.fGY1ForSteps;
    fGY2ForSteps = aSource.fGY2ForSteps;
    v.plastic = s.plastic;
    v.usePlasticValues = s.usePlasticValues;
    v.steps = s.steps;
    if (scratchMode()) {
        // The timer must not tick while the surface and the curve are being exchanged; on the
        // normal path it is still stopped when this method returns.
        fTimer.stop();
        fNoTopoLoaded = aSource.fNoTopoLoaded;
        fTopoAniValuesAlreadyCalculated = aSource.fTopoAniValuesAlreadyCalculated;
        ITembrikCurvePtr curve = aSource.fMeasurement ? aSource.fMeasurement->copy() : nullptr;
        // Without a source curve an own default curve is set, so fMeasurement is not null after a
        // copy in scratch mode.
        fMeasurement = curve ? std::move(curve) : std::make_shared<TQVTembrikCurve>();
        v.useMeasurementData = s.useMeasurementData;
        v.lateralSelected = s.lateralSelected;
        v.frictionSelected = s.frictionSelected;
        for (const int i : {kFTopoFrom, kFTopoTo, kTTopo})
            v.units[static_cast<std::size_t>(i)] = s.units[static_cast<std::size_t>(i)];
        v.friction = s.friction;
        v.useFlatSurface = s.useFlatSurface;
        v.showFlatSurface = s.showFlatSurface;
        fWithTopography = aSource.fWithTopography;
        fTembrikImageLink = aSource.fTembrikImageLink;
        fNoScratchImage = aSource.fNoScratchImage;
        if (fNoTopoLoaded) {
            fTopography = std::make_shared<TTopography>();
        } else {
            // copy() answers the interface, so the concrete type has to be recovered. If there is
            // no source or the cast fails, a flat surface from 0 to 1 takes its place.
            auto topo = aSource.fTopography
                            ? std::dynamic_pointer_cast<TTopography>(aSource.fTopography->copy())
                            : nullptr;
            if (topo)
                fTopography = std::move(topo);
            else
                createFlatTopography(0, 1, 0, 1);
            // Must follow the flat fallback, which sets boundaries on the former series object;
            // this assignment replaces that object.
            fTrigo =
                aSource.fTrigo ? aSource.fTrigo->copy() : std::make_unique<TTrigonometricInterpolation>();
        }
    }
    changed();
}

// The scan image.

bool TAnimateParamLogic::setScratchImageName(const std::string& aFolder, const std::string& aName)
{
    const fs::path name(aName);
    // Accepts a plain file name such as "scan.bmp"; "sub/scan.bmp", "C:scan.bmp" and ".." are
    // refused and the former link stays. The result therefore names an entry directly in aFolder.
    const bool bare = !aName.empty() && aName != "." && aName != ".." &&
                      aName.find_first_of("/\\") == std::string::npos && !name.has_root_path() &&
                      aName.find(':') == std::string::npos;
    if (!bare) {
        report(kMsgImageNameRefused, aName);
        return false;
    }
    const fs::path full = aFolder.empty() ? name : fs::path(aFolder) / name;
    fTembrikImageLink = full.string();
    std::error_code ec;
    // A missing file is no failure: the link is kept, the flag tells that there is no image, and
    // the answer is true. The error_code overload reports file system errors without throwing.
    fNoScratchImage = !fs::is_regular_file(full, ec);
    changed();
    return true;
}

// Takes any path, with folders, in contrast to setScratchImageName; an empty path clears the
// image.
void TAnimateParamLogic::setScratchImagePath(const std::string& aPath)
{
    fTembrikImageLink = aPath;
    std::error_code ec;
    fNoScratchImage = aPath.empty() || !fs::is_regular_file(aPath, ec);
    changed();
}

// The ini gets the bare file name, and the image itself is copied next to the project so that the
// name can be resolved there. The key is written first, so it stands even if the copy fails; that
// failure is reported and does not stop the save.
void TAnimateParamLogic::saveScratchImage(IOrvikIniFile& aIni)
{
    const fs::path source(fTembrikImageLink);
    const std::string name = source.filename().string();
    aIni.setActiveSection("animation");
    aIni.writeStringValue("image_file", name);
    const std::string folder = projectFolder(aIni);
    if (folder.empty())
        return;
    const fs::path target = fs::path(folder) / name;
    std::error_code ec;
    // An image that already lies in the project folder needs no copy. Without this test, saving
    // the project again would end in the "exists" error below. If the target does not exist yet,
    // the call gives false and the copy goes on.
    if (fs::equivalent(source, target, ec))
        return;
    try {
        // A different file of the same name is not overwritten.
        if (fs::exists(target))
            throw std::runtime_error(target.string() + " exists");
        // Asked before the file is opened, because opening or reading something like a pipe can
        // block.
        if (const std::string kind = specialFileKind(source.string()); !kind.empty())
            throw std::runtime_error(specialFileText(source.string(), kind));
        std::ifstream in(source, std::ios::binary);
        if (!in)
            throw std::runtime_error(source.string());
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        writeWholeFileAtomically(target.string(), bytes);
    } catch (const std::exception& e) {
        report(kMsgImageCopyFailed, e.what());
    }
}

// Converts the scratch ends to pixel columns of the image: with limits 0 to 200 and width 400, x1
// = "50" gives column 100. The end mark is set for more than one step; if nothing can be shown,
// the marks keep their defaults.
TAnimateParamLogic::TScanMarks TAnimateParamLogic::scanImageMarks(int aWidth) const
{
    TScanMarks m;
    const double xmin = fValues.x1Min, xmax = fValues.x2Max;
    if (fNoScratchImage || fActualMode == TEMBRIK_STEP || aWidth <= 0 || xmax == xmin)
        return m;
    auto at = [&](const std::string& t) {
        return static_cast<int>(std::lround((strToFloatDef(t, 0.0) - xmin) / (xmax - xmin) * aWidth));
    };
    m.start = at(fValues.x1);
    if (fValues.steps > 1)
        m.end = at(fValues.x2);
    return m;
}

// The inverse of scanImageMarks: column 100 of 400 with limits 0 to 200 gives 50. The left button
// sets the start, another one the end. The ends may come out reversed here; OffsetEditChange
// exchanges them on a later tick.
void TAnimateParamLogic::clickScanImage(int aX, int aWidth, bool aLeftButton)
{
    const double xmin = fValues.x1Min, xmax = fValues.x2Max;
    if (fActualMode == TEMBRIK_STEP || aWidth <= 0)
        return;
    const double x = aX * (xmax - xmin) / aWidth + xmin;
    (aLeftButton ? fValues.x1 : fValues.x2) = formatFloatGeneral(x);
    changed();
}

// Queries of the views.

double TAnimateParamLogic::getSurfaceValueAtXY(double aX, double aY, int aAnimationStep, bool aRealTopo)
{
    if (!scratchMode() || !fTopography)
        return 0.0;
    TAnimationList& l = list();
    // Steps count back from the end of the list: with 10 items, step 0 is item 9 and step 9 is
    // item 0. The position of the item shifts the queried point, as the indenter has moved over
    // the surface.
    const PAniListItem item = l.getAniItem(l.getAniListSize() - aAnimationStep - 1);
    const double x = aX + (item ? item->x : 0.0);
    const double y = aY + (item ? item->y : 0.0);
    // aRealTopo forces the loaded heights even when the flattened surface is selected.
    if (fValues.useFlatSurface && !aRealTopo)
        return fTrigo ? -fTrigo->getFourierValue(x, y) : 0.0;
    return fTopography->getTopolineValueAtXY(x, y);
}

// Start and end are the limits of the topography range, not the scratch positions entered in x1
// and x2.
double TAnimateParamLogic::getScratchStart()
{
    return scratchMode() ? fValues.x1Min : 0.0;
}

double TAnimateParamLogic::getScratchEnd()
{
    return scratchMode() ? fValues.x2Max : 0.0;
}

// The pointer is borrowed. Loading another surface replaces the object behind it, so ask again
// instead of keeping it.
const ITopography* TAnimateParamLogic::getTopoGraphy()
{
    return scratchMode() && !fNoTopoLoaded ? fTopography.get() : nullptr;
}

// A single step has no path, so the line reaches two contact radii to either side of x1: x1 = 10
// with radius 3 gives 4 to 16. Text that is no number counts as 0.
double TAnimateParamLogic::getTopoLineStart()
{
    const double x1 = strToFloatDef(fValues.x1, 0.0);
    return fValues.steps == 1 ? x1 - 2 * fEnv->publicContactRadius() : x1;
}

double TAnimateParamLogic::getTopoLineEnd()
{
    const double x1 = strToFloatDef(fValues.x1, 0.0);
    return fValues.steps == 1 ? x1 + 2 * fEnv->publicContactRadius() : strToFloatDef(fValues.x2, 0.0);
}

// A missing item gives 0, the same as a step that really lies at 0.
double TAnimateParamLogic::getXPosForStep(int aStep)
{
    const PAniListItem item = aStep >= 0 ? list().getAniItem(aStep) : nullptr;
    return item ? item->x : 0.0;
}

double TAnimateParamLogic::getYPosForStep(int aStep)
{
    const PAniListItem item = aStep >= 0 ? list().getAniItem(aStep) : nullptr;
    return item ? item->y : 0.0;
}

// The strip.

bool TAnimateParamLogic::stripTopoLineHasLength() const
{
    return fTopography && fTopography->getTopoTrackLength() > 0.0;
}

// Only collects lines, texts and the marker; painting is left to the callers. drawn stays false
// outside the scratch mode, whereas a missing topography gives a drawn strip without lines. With
// aCalcFlatted it may also renew the Fourier series in fTrigo, which getSurfaceValueAtXY reads
// too.
TTopoStripDrawing TAnimateParamLogic::drawTopoLine(const ITopography* aTopo, int aXStart, int aXEnd,
                                                   int aYStart, int aYEnd, int aPos, int aSteps,
                                                   bool aDrawTopo, bool aDrawFlatted, bool aCalcFlatted,
                                                   double aStepPos)
{
    TTopoStripDrawing d;
    if (!scratchMode())
        return d;
    d.drawn = true;
    d.xstart = aXStart;
    d.xend = aXEnd;
    d.ystart = aYStart;
    d.yend = aYEnd;
    const auto* topo = dynamic_cast<const TTopography*>(aTopo);
    if (topo == nullptr || (aDrawTopo && topo->getTopoTrackLength() == 0.0))
        return d;
    TScratchLine l = getScratchLine();
    if (fValues.steps == 1) {
        l.x1 *= 0.9;
        l.x2 *= 1.1;
    }
    // Comes after the widening for one step, so the stored step range is used unchanged.
    if (fActualMode == TEMBRIK_STEP)
        l = {fGX1ForSteps, fGX2ForSteps, fGY1ForSteps, fGY2ForSteps};
    const auto& points = topo->getTopoLine();
    const bool flat = isTopoLineFlat(*topo);
    if (aCalcFlatted && !points.empty() && fTrigo) {
        const double first = points.front().xpos, last = points.back().xpos;
        // The period covers the line and its way back: 10 to 110 gives 10 to 210. The series thus
        // meets no jump between the last and the first height.
        const double f1 = first, f2 = 2 * last - first;
        if (fTrigo->needRecalc(f1, f2, l.y1, l.y1)) {
            const double r = fEnv->indenterRadius();
            // Never more factors than the line has heights, and none for a
            // span that is not finite.
            const double span = 2 * (last - first) / (r > 0 ? r : 200.0);
            // Example: a line of length 100 and radius 10 give a span of 20 and, with at least 20
            // points, 40 factors. The limit is applied before the cast, since converting a double
            // beyond the int range is undefined.
            const double half = std::isfinite(span)
                                    ? std::clamp(std::round(span), 0.0, static_cast<double>(points.size()))
                                    : 0.0;
            const int factors = 2 * static_cast<int>(half);
            if (flat && points.size() >= 2) {
                // The series of a flat line with its return: as many
                // coefficients as the line has points, all zero, which
                // the series of one zero with that count gives without
                // the sums.
                fTrigo->calcFourierValues(ExtNArray(1, 0.0), false, static_cast<int>(points.size()));
            } else {
                ExtNArray heights(points.size());
                for (std::size_t k = 0; k < points.size(); ++k)
                    heights[k] = points[k].value;
                fTrigo->calcFourierValues(heights, true, 0);
            }
            // Must store the same four values that needRecalc was asked with, so that ticks over
            // an unchanged line can skip the costly sums.
            fTrigo->setXYBoundaries(f1, f2, l.y1, l.y1);
            fTrigo->setUsedFactors(factors, false);
        }
    }
    // A surface without height difference would divide by zero in pixelY.
    const double diff = topo->getTopoDiff() == 0.0 ? 1.0 : topo->getTopoDiff();
    const double zmin = topo->getTopoMin();
    // Pixel rows grow downwards, so heights are subtracted from aYEnd. With zmin -2, diff 4 and
    // rows 0 to 40, height 0 falls on row 20, height 2 on row 0 and height -2 on row 40, which is
    // limited to 39. Heights that are not finite are drawn as the lowest. The inner max keeps the
    // clamp bounds in order for a strip without height.
    auto pixelY = [&](double z) {
        const double v = std::isfinite(z) ? z : zmin;
        const int y = aYEnd - static_cast<int>(std::lround((v - zmin) * (aYEnd - aYStart) / diff));
        // The lowest height on the last row inside the rectangle.
        return std::clamp(y, aYStart, std::max(aYStart, aYEnd - 1));
    };
    const int flatY = aYEnd - static_cast<int>(std::lround(0.5 * (aYEnd - aYStart)));
    auto flatLine = [&](std::uint32_t aColor) {
        d.lines.push_back({aColor, false, {{aXStart, flatY}, {aXEnd, flatY}}});
        d.texts.push_back({kFlatSurfaceText, aXEnd, flatY + 5, aColor});
    };
    if (aDrawFlatted) {
        if (flat) {
            flatLine(kStripGreen);
        } else if (aXEnd > aXStart && fTrigo) {
            TStripPolyline pl{kStripGreen, false, {}};
            pl.points.reserve(static_cast<std::size_t>(aXEnd - aXStart) + 1);
            // One point per pixel column, both ends included. With columns 0 to 200 and a line
            // from 10 to 30, column 50 reads the series at x = 15. The condition above rules out a
            // width of zero.
            for (int i = aXStart; i <= aXEnd; ++i) {
                const double x = l.x1 + static_cast<double>(i - aXStart) / (aXEnd - aXStart) * (l.x2 - l.x1);
                pl.points.push_back({i, pixelY(fTrigo->getFourierValue(x, l.y1))});
            }
            d.lines.push_back(std::move(pl));
        }
    }
    if (aDrawTopo) {
        const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        if (flat) {
            // Both flat lines would lie on the same row, and the black one would cover the green
            // one.
            if (!aDrawFlatted)
                flatLine(kStripBlack);
        } else if (length > 0.0 && !points.empty()) {
            TStripPolyline pl{kStripBlack, false, {}};
            pl.points.reserve(points.size() + 1);
            // An extra point ties the curve to the left edge even if the first grid point lies a
            // little away from the start of the line.
            pl.points.push_back({aXStart, pixelY(points.front().value)});
            for (const TPointWithValue& p : points) {
                // The column follows the distance from the start, so oblique lines work as well:
                // from (0,0) to (3,4) the length is 5, and the point (1.5,2) at distance 2.5 lands
                // in the middle.
                const double dist = std::hypot(p.xpos - l.x1, p.ypos - l.y1);
                pl.points.push_back(
                    {aXStart + static_cast<int>(std::lround(dist * (aXEnd - aXStart) / length)),
                     pixelY(p.value)});
            }
            d.lines.push_back(std::move(pl));
        }
    }
    d.marker = topoStripMarker(aXStart, aXEnd, aPos, aSteps, aStepPos, l.x1, l.x2);
    return d;
}

// Adds a vertical line for each listed step except aIndex. The range is the stored step range, the
// same one drawTopoLine uses in step mode, so lines and curve share one scale. A range of zero or
// infinite width has no scale and adds nothing.
void TAnimateParamLogic::drawStepLines(TTopoStripDrawing& aDrawing, int aIndex, int aWidth, int aHeight)
{
    const double width = fGX2ForSteps - fGX1ForSteps;
    if (width == 0.0 || !std::isfinite(width))
        return;
    int i = 0;
    for (PAniListItem p = list().getStartAni(); p != nullptr; p = p->next, ++i) {
        if (i == aIndex)
            continue;
        const int x = static_cast<int>(std::lround((p->x - fGX1ForSteps) / width * aWidth));
        aDrawing.lines.push_back({kStripBlue, true, {{x, 0}, {x, aHeight}}});
    }
}

void TAnimateParamLogic::drawTopoLineForStep(int aIndex)
{
    if (!scratchMode() || !fStripPainter || fStripHeight <= 10)
        return;
    const PAniListItem step = list().getAniItem(aIndex);
    // A missing step is passed as -1.0, the value indenterMoveTick uses when it draws without a
    // chosen step.
    TTopoStripDrawing d =
        drawTopoLine(fTopography.get(), 0, fStripWidth, 0, fStripHeight, fTimer.tag(), fValues.steps, true,
                     fValues.showFlatSurface, true, step ? step->x : -1.0);
    if (!d.drawn)
        return;
    drawStepLines(d, aIndex, fStripWidth, fStripHeight);
    fStripPainter->paintStrip(nullptr, d);
}

void TAnimateParamLogic::paintTopoLine(INativeCanvas& aCanvas, const ITopography* aTopo, int aXStart,
                                       int aXEnd, int aYStart, int aYEnd, int aPos, int aSteps,
                                       bool aDrawTopo, bool aDrawFlatted, bool aCalcFlatted, double aStepPos)
{
    const TTopoStripDrawing d = drawTopoLine(aTopo, aXStart, aXEnd, aYStart, aYEnd, aPos, aSteps, aDrawTopo,
                                             aDrawFlatted, aCalcFlatted, aStepPos);
    if (d.drawn && fStripPainter)
        fStripPainter->paintStrip(&aCanvas, d);
}

// Brings the texts, the topography line, the indenter position and the OK state into agreement. It
// runs on each accepted tick, so corrected values are written back to the texts as well as to the
// local line; otherwise the next tick would start from the old ones.
void TAnimateParamLogic::OffsetEditChange()
{
    if (!scratchMode() || !fTopography)
        return;
    TScratchLine l = getScratchLine();
    TAnimateParamValues& v = fValues;
    if (v.useMeasurementData && fMeasurement && fMeasurement->getPointCount() > 0) {
        const GraphPointArray force = fMeasurement->getForcePathCurve();
        // Positions are divided by f to reach the path unit of the curve and multiplied by it on
        // the way back: with factor -6, a first path value of 2 sets x1 to 2e-6.
        const double f = std::pow(10.0, fMeasurement->getPathFactor());
        if (!force.empty()) {
            if (fMeasurement->getPathStartIndex(l.x1 / f) < 0) {
                l.x1 = force.front().y * f;
                v.x1 = formatFloatGeneral(l.x1);
            }
            const int end = fMeasurement->getPathEndIndex(l.x2 / f);
            if (end < 0 || end >= fMeasurement->getPointCount()) {
                l.x2 = force.back().y * f;
                v.x2 = formatFloatGeneral(l.x2);
            }
        }
    }
    // The scratch runs parallel to the x axis, so the end takes over the y of the start.
    v.y2 = v.y1;
    // Reversed ends are exchanged once; the line is taken as it then is.
    if (l.x1 > l.x2) {
        std::swap(v.x1, v.x2);
        std::swap(l.x1, l.x2);
    }
    double yEnd = 0.0;
    try {
        yEnd = strToFloatAnySeparator(v.y2);
        const TDisplayGridExtent display = fTopography->getDisplayGridExtent();
        const TDisplayGridExtent grid = fTopography->getGridExtent();
        const bool rows = display.rows >= 2;
        const double upper = rows && display.columns > 0 ? display.yLast : 0.0;
        const double lower = rows && grid.rows > 0 && grid.columns > 0 ? grid.yFirst : 0.0;
        // Limits the end to the grid: with rows from 0 to 50, 70 becomes 50. The lower bound is
        // applied last and wins if the two bounds contradict each other.
        yEnd = std::max(std::min(yEnd, upper), lower);
    } catch (const ConvertError&) {
        yEnd = 0.0;
    }
    l.y2 = yEnd;
    // One step has no second end, so a line of a quarter of x1 to both sides is laid around it: 40
    // gives 30 to 50.
    const int n = v.steps;
    if (n == 1)
        fTopography->createTopoLine(0.75 * l.x1, l.y1, 1.25 * l.x1, l.y2, n);
    else
        fTopography->createTopoLine(l.x1, l.y1, l.x2, l.y2, n);
    const int tag = fTimer.tag();
    // n positions have n - 1 gaps: from 0 to 100 with n = 11, tag 3 stands at 30. The separate
    // case for one step avoids dividing by zero.
    if (n == 1)
        fIndenterPos = {strToFloatDef(v.x1, 0.0), strToFloatDef(v.y1, 0.0)};
    else
        fIndenterPos = {l.x1 + (l.x2 - l.x1) / (n - 1) * tag, l.y1 + (l.y2 - l.y1) / (n - 1) * tag};
    fOkEnabled = fTopography->getTopoTrackLength() > 0.0;
}

// One step of the moving indenter. The tag advances first because OffsetEditChange derives the
// position from it, and that call in turn builds the line that drawTopoLine draws. A low strip is
// not painted, but the position and the OK state are still updated.
bool TAnimateParamLogic::indenterMoveTick(int aStripWidth, int aStripHeight)
{
    if (!scratchMode())
        return false;
    if (!fTimer.beginTick())
        return false;
    const int n = fValues.steps;
    fTimer.advance(n);
    fEndInputsShown = n > 1;
    OffsetEditChange();
    if (aStripHeight > 10) {
        const TTopoStripDrawing d = drawTopoLine(fTopography.get(), 0, aStripWidth, 0, aStripHeight,
                                                 fTimer.tag(), n, true, fValues.showFlatSurface, true, -1.0);
        if (fStripPainter)
            fStripPainter->paintStrip(nullptr, d);
    }
    // Closes the tick opened by beginTick; a new early return after that call would have to do the
    // same.
    fTimer.endTick();
    return true;
}

} // namespace lamivex
