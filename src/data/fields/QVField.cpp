/*
 * Keeps a result field as numbers on an x/y/z grid with animation steps, and answers reads of
 * single values, lines, planes and interpolated positions. A read maps x and y through the
 * symmetry maps, fetches the stored components, computes components 29 ... 33 from them and
 * applies the program-wide Newton exponent factor last. The grid setters change the counts only,
 * so initField has to follow them before values are written or read. Plane reads try the store's
 * decoded columns first and otherwise decode its raw bytes, with the same result. Extremes are
 * scanned on request and kept under a key made of the store's change mark and the factor, so they
 * are scanned again only when one of these has changed. Copies and transformations move stored
 * values without the factor, which would otherwise be applied twice.
 */
#include "data/fields/QVField.h"

#include "core/base/NumericHelpers.h"
#include "data/fields/Extended80.h"
#include "data/fields/NewtonExponentFactor.h"
#include "data/fields/QVFieldWithFileAcces.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <typeinfo>

namespace lamivex {

namespace {

// Start value of the running extremes: the maximum starts at minus this and the minimum at plus
// this. A component without one finite value keeps both, so its maximum is then below its minimum.
constexpr double kMaxDouble = std::numeric_limits<double>::max();
const char* const kMicroMetre = "\u00B5m";

// unitType is a 1-based position in the unit lists that initUnits fills; 3 is the entry with the
// empty unit.
struct ComponentInfo {
    const char* longName;
    const char* shortName;
    std::int8_t unitType;
};

// Component c is entry c - 1. The order is fixed by the numbers used elsewhere: componentValue
// reads 7 ... 10 and 17 ... 22 by number, and applyNewtonExponentFactor picks its power by ranges
// of c. Moving a row would give values the wrong name and unit.
constexpr ComponentInfo kComponents[kFieldComponentCount] = {
    {"normal stress in x-direction", "normal stress x", 1},
    {"normal stress in y-direction", "normal stress y", 1},
    {"normal stress in z-direction", "normal stress z", 1},
    {"shearing stress in xy-direction", "shearing stress xy", 1},
    {"shearing stress in xz-direction", "shearing stress xz", 1},
    {"shearing stress in yz-direction", "shearing stress yz", 1},
    {"1st invariant of stresstensor", "1st stress invariant", 1},
    {"2nd invariant of stresstensor", "2nd stress invariant", 6},
    {"3rd invariant of stresstensor", "3rd stress invariant", 7},
    {"von Mises stress", "v. Mises stress", 1},
    {"1st principal stress", "1st principal stress", 1},
    {"2nd principal stress", "2nd principal stress", 1},
    {"3rd principal stress", "3rd principal stress", 1},
    {"displacement in x-direction", "displacement x", 2},
    {"displacement in y-direction", "displacement y", 2},
    {"displacement in z-direction", "displacement z", 2},
    {"normal strain in x-direction", "normal strain x", 3},
    {"normal strain in y-direction", "normal strain y", 3},
    {"normal strain in z-direction", "normal strain z", 3},
    {"shear strain in xy-direction", "shear strain xy", 3},
    {"shear strain in xz-direction", "shear strain xz", 3},
    {"shear strain in yz-direction", "shear strain yz", 3},
    {"local density of free energy", "loc. dens. of free energy", 4},
    {"volumetric strain work", "volumetric strain work", 4},
    {"distortion strain work", "distortion strain work", 4},
    {"1st maindeformation", "1st maindeformation", 3},
    {"2nd maindeformation", "2nd maindeformation", 3},
    {"3rd maindeformation", "3rd maindeformation", 3},
    {"hydrostatic pressure", "hydrostatic pressure", 1},
    {"2nd invariant of stress deviator tensor", "2nd stress deviator inv.", 6},
    {"3rd invariant of stress deviator tensor", "3rd stress deviator inv.", 7},
    {"von Mises strain", "von Mises strain", 3},
    {"hydrostatic strain", "hydrostatic strain", 3},
};

// Guards the c - 1 array accesses below; components count from 1.
bool validComponent(int c)
{
    return c >= 1 && c <= kFieldComponentCount;
}

// Builds a symmetry map of n entries: p -> p, or n + 1 - p for the upper half.
void buildIndexes(std::vector<int>& indexes, int n, bool symmetric)
{
    // A negative count gives an empty map, which mapIndex treats as "leave the position as it is".
    indexes.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
    // With symmetry, 5 points give 1 2 3 2 1, where the middle point stays its own source, and 4
    // points give 1 2 2 1.
    for (int p = 1; p <= n; ++p)
        indexes[p - 1] = (symmetric && p > n / 2) ? n + 1 - p : p;
}

// The kinds whose reads the store alone answers; others may answer them
// from other sources or other indexes.
bool isPlainField(const IQVField& aField)
{
    // typeid compares the exact dynamic class, so a class derived from one of these two is not
    // plain even if it changes nothing about reading. The shortcuts that go straight to the
    // store's bytes depend on this.
    return typeid(aField) == typeid(TQVField) || typeid(aField) == typeid(TQVFieldWithFileAcces);
}

// A position outside the map is passed on unchanged instead of being clamped, so the store's own
// range check still sees it and raises.
inline int mapIndex(const std::vector<int>& indexes, int p)
{
    return (p >= 1 && p <= static_cast<int>(indexes.size())) ? indexes[p - 1] : p;
}

// True for an empty map as well, and for a symmetric axis of one point, whose map is just 1. Where
// it holds, field order and store order are the same on that axis.
bool identityMap(const std::vector<int>& indexes)
{
    for (std::size_t i = 0; i < indexes.size(); ++i)
        if (indexes[i] != static_cast<int>(i) + 1)
            return false;
    return true;
}

// Cell and fraction of a position on one axis (1-based cell index i, its
// neighbour i + 1 limited to the count).
struct AxisCell {
    // The defaults describe an axis of one point: both neighbours are point 1.
    int i = 1;
    int next = 1;
    // Weight of the neighbour next, with 1 - t for i; 0 where there is no further neighbour.
    double t = 0;
};

} // namespace

// The value count and the store have to be in place before initAfterCreate, because initField
// checks the one and sizes the other. Calls made from a constructor run this class's versions,
// even where a derived class overrides them.
TQVField::TQVField(int values) : fXAxisUnit(kMicroMetre), fZAxisUnit(kMicroMetre), fYAxisUnit(kMicroMetre)
{
    initUnits();
    setValueCount(values);
    rebuildXIndexes();
    rebuildYIndexes();
    initComponentNames();
    fRangeArray = std::make_unique<TQVFieldDataExtended>();
    initAfterCreate();
}

TQVField::~TQVField() = default;

// Sizes the store for step 0 alone, with all values 0.
void TQVField::initAfterCreate()
{
    initField(0);
}

// ---------------------------------------------------------------- grid

void TQVField::setValueCount(int aValues)
{
    // Only the number is noted; the store keeps its old layout until the next initField. Until
    // then currentExtremesKey sees the difference and answers an invalid key.
    fValueCount = aValues;
}
int TQVField::getValueCount() const
{
    return fValueCount;
}

// Counts the axes with more than one point: 10 x 1 x 5 points have dimension 2, a single point has
// 0.
void TQVField::updateDimension()
{
    fDimension = (fXcount > 1 ? 1 : 0) + (fYcount > 1 ? 1 : 0) + (fZcount > 1 ? 1 : 0);
}

void TQVField::rebuildXIndexes()
{
    buildIndexes(fXIndexes, fXcount, fXSymmetric);
}
void TQVField::rebuildYIndexes()
{
    buildIndexes(fYIndexes, fYcount, fYSymmetric);
}

// Returns the grid to evenly spaced axes without symmetry. The symmetry flags are cleared before
// the maps are rebuilt, since the rebuild reads them. The stored values are neither resized nor
// moved here.
void TQVField::init(const TRegionInputs& inputs)
{
    fXstart = inputs.x1;
    fXend = inputs.x2;
    fXcount = inputs.xn;
    fYstart = inputs.y1;
    fYend = inputs.y2;
    fYcount = inputs.yn;
    fZstart = inputs.z1;
    fZend = inputs.z2;
    fZcount = inputs.zn;
    fXRangeConstant = fYRangeConstant = fZRangeConstant = true;
    updateDimension();
    fXSymmetric = false;
    fYSymmetric = false;
    rebuildXIndexes();
    rebuildYIndexes();
}

// Symmetry is dropped before the rebuild, so the new map leads each x to itself. To keep symmetry,
// set it again after this call.
void TQVField::setXSettings(double x1, double x2, int xn)
{
    fXstart = x1;
    fXend = x2;
    fXcount = xn;
    fXSymmetric = false;
    rebuildXIndexes();
    updateDimension();
}

void TQVField::setYSettings(double y1, double y2, int yn)
{
    fYstart = y1;
    fYend = y2;
    fYcount = yn;
    fYSymmetric = false;
    rebuildYIndexes();
    updateDimension();
}

// There is no symmetry map for z, so nothing has to be rebuilt; z indexes reach the store as
// given.
void TQVField::setZSettings(double z1, double z2, int zn)
{
    fZstart = z1;
    fZend = z2;
    fZcount = zn;
    updateDimension();
}

// Takes explicit coordinates, with start and end from the first and last entry; an empty list
// changes nothing. The list should ascend, because findLowerIndex stops at the first coordinate
// above the searched position. The index map is not rebuilt here: setValues2Copy calls init with
// the same count first.
void TQVField::setXValues(const ExtNArray& values)
{
    if (values.empty())
        return;
    fXRangeConstant = false;
    fXcount = static_cast<int>(values.size());
    fXstart = values.front();
    fXend = values.back();
    fXValues = values;
}

void TQVField::setYValues(const ExtNArray& values)
{
    if (values.empty())
        return;
    fYRangeConstant = false;
    fYcount = static_cast<int>(values.size());
    fYstart = values.front();
    fYend = values.back();
    fYValues = values;
}

void TQVField::setZValues(const ExtNArray& values)
{
    if (values.empty())
        return;
    fZRangeConstant = false;
    fZcount = static_cast<int>(values.size());
    fZstart = values.front();
    fZend = values.back();
    fZValues = values;
}

// Changes the highest step the field uses, not the store. setValue limits steps to this number,
// and cached extremes do not count as current while it differs from the store's.
void TQVField::setAnimationSteps(int steps)
{
    fAniSteps = steps;
}

// Answers 0 on success and 1 on failure.
int TQVField::initField(int aAnisteps)
{
    if (fXcount < 1 || fYcount < 1 || fZcount < 1 || aAnisteps < 0 || fValueCount < 1)
        return 1;
    // Tested before the store is touched, so counts that are too large leave the old values alone:
    // 28 components on 1000 x 1000 x 100 points would be 2.8 * 10^9 values, above the limit of
    // 2^31 - 1.
    if (!fieldValueCount(fValueCount, fXcount, fYcount, fZcount, aAnisteps))
        return 1;
    // A failure here, for example for lack of memory, leaves the store empty, unlike the two
    // checks above.
    if (fRangeArray->initField(fValueCount, fXcount, fYcount, fZcount, aAnisteps) != 0)
        return 1;
    // Set only after the store has been sized, so a failed call leaves the field's step number as
    // it was.
    fAniSteps = aAnisteps;
    return 0;
}

int TQVField::getCalculatedAniLength() const
{
    return fAniSteps;
}

// Leaves a grid of one point at the origin with one step and the same number of components. The
// settings come first because initField sizes the store from them.
void TQVField::emptyField()
{
    setXSettings(0, 0, 1);
    setYSettings(0, 0, 1);
    setZSettings(0, 0, 1);
    initField(0);
}

// Only the map changes; no stored value moves. From now on reads of the upper half answer the
// lower half's values, and whatever was stored in the upper half shows again when symmetry is
// switched off.
void TQVField::setXSymmetric(bool aValue)
{
    fXSymmetric = aValue;
    rebuildXIndexes();
}

void TQVField::setYSymmetric(bool aValue)
{
    fYSymmetric = aValue;
    rebuildYIndexes();
}

// Only switches symmetry on, never off. The range must be centred exactly: -5 ... 5 qualifies, -5
// ... 5.001 does not. A range of 0 ... 0 qualifies too.
void TQVField::setXYSymmetry(bool x, bool y)
{
    if (x && fXstart == -fXend)
        setXSymmetric(true);
    if (y && fYstart == -fYend)
        setYSymmetric(true);
}

bool TQVField::isXRangeConstant() const
{
    return fXRangeConstant;
}
bool TQVField::isYRangeConstant() const
{
    return fYRangeConstant;
}
bool TQVField::isZRangeConstant() const
{
    return fZRangeConstant;
}

double TQVField::getXStart() const
{
    return fXstart;
}
double TQVField::getYStart() const
{
    return fYstart;
}
double TQVField::getZStart() const
{
    return fZstart;
}
double TQVField::getXEnd() const
{
    return fXend;
}
double TQVField::getYEnd() const
{
    return fYend;
}
double TQVField::getZEnd() const
{
    return fZend;
}
int TQVField::getXCount() const
{
    return fXcount;
}
int TQVField::getYCount() const
{
    return fYcount;
}
int TQVField::getZCount() const
{
    return fZcount;
}
int TQVField::getDimension() const
{
    return fDimension;
}

// index counts from 0 here, while value reads count from 1. With start -10, end 10 and 5 points,
// index 3 gives -10 + 20 / 4 * 3 = 5.
double TQVField::coordinate(int index, int count, double start, double end, bool uniform,
                            const ExtNArray& values) const
{
    // Also keeps the division by count - 1 below from dividing by zero.
    if (count <= 1)
        return start;
    if (uniform || values.empty())
        return start + (end - start) / (count - 1) * index;
    // Only explicit coordinates are limited to the list; an evenly spaced axis extends its spacing
    // to an index beyond the count.
    index = std::clamp(index, 0, static_cast<int>(values.size()) - 1);
    return values[static_cast<std::size_t>(index)];
}

double TQVField::getXValue(int index) const
{
    return coordinate(index, fXcount, fXstart, fXend, fXRangeConstant, fXValues);
}

double TQVField::getYValue(int index) const
{
    return coordinate(index, fYcount, fYstart, fYend, fYRangeConstant, fYValues);
}

double TQVField::getZValue(int index) const
{
    return coordinate(index, fZcount, fZstart, fZend, fZRangeConstant, fZValues);
}

bool TQVField::xyPossible() const
{
    return getXCount() > 1 && getYCount() > 1;
}
bool TQVField::xzPossible() const
{
    return getXCount() > 1 && getZCount() > 1;
}
bool TQVField::yzPossible() const
{
    return getYCount() > 1 && getZCount() > 1;
}

// Asks the getters, whereas getXYZSettings takes the members directly; the two differ for a kind
// of field whose getters answer something else.
TRegionInputs TQVField::getRangeValues() const
{
    return makeRegionInputs(getXStart(), getXEnd(), getYStart(), getYEnd(), getZStart(), getZEnd(),
                            getXCount(), getYCount(), getZCount());
}

TRegionInputs TQVField::getXYZSettings() const
{
    return makeRegionInputs(fXstart, fXend, fYstart, fYend, fZstart, fZend, fXcount, fYcount, fZcount);
}

// An exact comparison: a start of 1e-15 does not count as the surface.
bool TQVField::wasCalculatedAtSurface() const
{
    return getZStart() == 0;
}
int TQVField::getFieldType() const
{
    return 0;
}

// The factors are widened to 64 bits before multiplying, because 500 x 500 x 500 points with 28
// components already give 3.5 * 10^9, too much for an int. The + 1 is there because the step
// number is the highest index, not a count.
std::int64_t TQVField::getCalculatedPointCount() const
{
    return std::int64_t{getXCount()} * getYCount() * getZCount() *
           (std::int64_t{getCalculatedAniLength()} + 1) * getValueCount();
}

std::string TQVField::getXAxisCaption() const
{
    return fXAxisCap;
}
std::string TQVField::getYAxisCaption() const
{
    return fYAxisCap;
}
std::string TQVField::getZAxisCaption() const
{
    return fZAxisCap;
}
std::string TQVField::getXAxisUnit() const
{
    return fXAxisUnit;
}
std::string TQVField::getYAxisUnit() const
{
    return fYAxisUnit;
}
std::string TQVField::getZAxisUnit() const
{
    return fZAxisUnit;
}
void TQVField::setFieldExtension(const std::string& ext)
{
    fFieldExt = ext;
}
std::string TQVField::getFieldExtension() const
{
    return fFieldExt;
}

// ---------------------------------------------------------------- planes

int TQVField::getXZPlaneCount() const
{
    // A plane needs at least two points along both of its axes. A grid of 10 x 5 x 1 points
    // therefore has no xz plane but one xy plane.
    return (getXCount() >= 2 && getZCount() >= 2) ? getYCount() : 0;
}
int TQVField::getYZPlaneCount() const
{
    return (getYCount() >= 2 && getZCount() >= 2) ? getXCount() : 0;
}
int TQVField::getXYPlaneCount() const
{
    return (getXCount() >= 2 && getYCount() >= 2) ? getZCount() : 0;
}
double TQVField::getXZPlaneValue(int p) const
{
    return getYValue(p);
}
double TQVField::getYZPlaneValue(int p) const
{
    return getXValue(p);
}
double TQVField::getXYPlaneValue(int p) const
{
    return getZValue(p);
}
// Planes count from 0, as coordinates do, but grid indexes of values count from 1.
int TQVField::getZIndexOfXYPlane(int p) const
{
    return p + 1;
}
int TQVField::getYIndexOfXZPlane(int p) const
{
    return p + 1;
}
int TQVField::getXIndexOfYZPlane(int p) const
{
    return p + 1;
}

// ---------------------------------------------------------------- values

void TQVField::setValue(int x, int y, int z, int animationstep, int fieldValue, double value)
{
    // A step above the highest is written to the last step instead of being refused. A negative
    // step passes through, and the store raises for it.
    const int s = std::min(animationstep, fAniSteps);
    const int mx = mapIndex(fXIndexes, x);
    const int my = mapIndex(fYIndexes, y);
    fRangeArray->setValue(mx, my, z, s, fieldValue, value);
    // Fills the mirrored cell too: with 5 points, writing x = 2 also writes x = 4. Reads under
    // symmetry do not go there, but a block write of the store includes these cells, and they
    // become visible when symmetry is switched off.
    if (fXSymmetric)
        fRangeArray->setValue(fXcount - x + 1, my, z, s, fieldValue, value);
    if (fYSymmetric)
        fRangeArray->setValue(mx, fYcount - y + 1, z, s, fieldValue, value);
    // With both symmetries a point has four images; the two writes above cover those mirrored in
    // one axis, this one the diagonal image.
    if (fXSymmetric && fYSymmetric)
        fRangeArray->setValue(fXcount - x + 1, fYcount - y + 1, z, s, fieldValue, value);
}

void TQVField::setValueWithNewIndex(int x, int y, int z, int animationstep, int fieldValue, double value)
{
    setValue(x, y, z, animationstep, fieldValue, value);
}

// Entry c - 1 of vals goes to component c. The store needs room for all stored components; with
// fewer, it raises std::out_of_range at the first one missing.
void TQVField::SetArray(const Ext28Array& vals, int laufx, int laufy, int laufz, int ani)
{
    for (int c = 1; c <= kStoredFieldComponents; ++c)
        setValueWithNewIndex(laufx, laufy, laufz, ani, c, vals[static_cast<std::size_t>(c - 1)]);
}

// Components 1 ... 16 and 23 ... 25 scale with f, 17 ... 22 and 26 ... 33 with f squared. With f =
// 10 a value of 2 becomes 20 for component 10 and 200 for component 17. As this is a plain
// multiplication, callers pass the value 1 to learn whether a component is scaled at all.
double TQVField::applyNewtonExponentFactor(int c, double value, double f)
{
    if (f == 1.0 || f == 0.0)
        return value;
    if ((c >= 1 && c <= 16) || (c >= 23 && c <= 25))
        return value * f;
    if ((c >= 17 && c <= 22) || (c >= 26 && c <= 33))
        return value * f * f;
    return value;
}

// The factor comes after the derivation: a component such as 32 is computed from unscaled values
// and then scaled once by its own rule. Scaling the inputs first would give a different power.
double TQVField::getValueFromRangeArray(int x, int y, int z, int animationstep, int fieldValue) const
{
    return applyNewtonExponentFactor(fieldValue,
                                     getStoredValueFromRangeArray(x, y, z, animationstep, fieldValue),
                                     getNewtonExponentFactor());
}

namespace {

// Component c of one point and step from its stored components v(1) ... v(28).
template <class Stored> inline double componentValue(int c, const Stored& v)
{
    // v is any callable that takes a component number from 1, so the same formulas serve single
    // reads from the store and records already decoded by the extremes pass.
    switch (c) {
    case 29:
        return v(7) / 3.0;
    // A third of the first invariant, which is the mean of the three normal stresses.
    case 30: {
        // The von Mises stress squared is three times this invariant, so it can be had from one
        // stored value: a von Mises stress of 3 gives 3.
        const double c10 = v(10);
        return c10 * c10 / 3.0;
    }
    case 31: {
        // Built from the three stored invariants. For equal normal stresses of 1 they are 3, 3 and
        // 1, and the result is 2 - 3 + 1 = 0, as it must be without any distortion.
        const double c7 = v(7);
        return (2.0 / 27.0) * c7 * c7 * c7 - c7 * v(8) / 3.0 + v(9);
    }
    case 32: {
        // A single normal strain of 1 gives sqrt((1 + 1) / 2) = 1, and a single shear strain of 1
        // gives sqrt(6 / 2), about 1.73.
        const double e1 = v(17), e2 = v(18), e3 = v(19);
        const double g1 = v(20), g2 = v(21), g3 = v(22);
        return std::sqrt(((e1 - e2) * (e1 - e2) + (e1 - e3) * (e1 - e3) + (e2 - e3) * (e2 - e3) +
                          6.0 * (g1 * g1 + g2 * g2 + g3 * g3)) /
                         2.0);
    }
    case 33:
        return (v(17) + v(18) + v(19)) / 3.0;
    default:
        // Numbers outside 1 ... 33 also end up here, and it is left to the source v to refuse
        // them.
        return v(c);
    }
}

} // namespace

// Answers the value without the Newton factor; the copying methods rely on that. Each component
// used is a separate range-checked lookup, six of them for component 32. Unlike in setValue, a
// step above the highest is not limited, so the store raises for it.
double TQVField::getStoredValueFromRangeArray(int x, int y, int z, int s, int c) const
{
    const int mx = mapIndex(fXIndexes, x);
    const int my = mapIndex(fYIndexes, y);
    const TQVFieldDataExtended& st = *fRangeArray;
    return componentValue(c, [&](int k) { return st.getValue(mx, my, z, s, k); });
}

namespace {

// The cell of pos on an evenly spaced axis.
AxisCell uniformCell(double pos, double start, double end, int count)
{
    // With 0 ... 10 and 5 points the spacing is 2.5. Position 6 lies two whole spacings in, so i =
    // 3, next = 4 and t = (6 - 5) / 2.5 = 0.4. Position 10 gives i = next = 5 and t = 0.
    AxisCell cell;
    const int n = std::max(count, 1);
    // clamp would let NaN through, so it is replaced by the start first.
    if (std::isnan(pos))
        pos = start;
    // min and max allow an axis that runs downwards: clamp needs its limits in order, and d is
    // then negative like pos - start.
    pos = std::clamp(pos, std::min(start, end), std::max(start, end));
    const double d = (end - start) / std::max(n - 1, 1);
    double q = d == 0 ? 0.0 : std::trunc((pos - start) / d);
    // A range too wide for a double (or not finite) has no usable cell
    // arithmetic: the position falls into the first cell.
    if (!(q >= 0))
        q = 0;
    // q is limited to n before the cast, because converting a double outside the range of int is
    // undefined.
    cell.i = std::clamp(static_cast<int>(std::min(q, static_cast<double>(n))) + 1, 1, n);
    cell.t = d == 0 ? 0.0 : (pos - start - (cell.i - 1) * d) / d;
    if (!std::isfinite(cell.t))
        cell.t = 0;
    cell.next = std::min(cell.i + 1, n);
    return cell;
}

} // namespace

// Fills aValues with one plane at constant x, y outer and z fastest, with the Newton factor
// applied.
void TQVField::getComponentSlab(int x, int s, int c, std::vector<double>& aValues) const
{
    const int ny = fYcount, nz = fZcount;
    aValues.assign(static_cast<std::size_t>(std::max(0, ny)) * static_cast<std::size_t>(std::max(0, nz)),
                   0.0);
    // A plane outside the grid or the steps answers zeros in full size instead of raising, so the
    // caller can index the result either way.
    if (x < 1 || x > fXcount || s < 0 || s > fAniSteps)
        return;
    const TQVFieldDataExtended& st = *fRangeArray;
    std::size_t k = 0;
    // Derived components have no bytes of their own in the store, so they are computed point by
    // point. getValueFromRangeArray already applies the factor, which is why this branch returns
    // before the scaling below.
    if (c < 1 || c > std::min(st.getValueCount(), kStoredFieldComponents)) {
        for (int y = 1; y <= ny; ++y)
            for (int z = 1; z <= nz; ++z)
                aValues[k++] = getValueFromRangeArray(x, y, z, s, c);
        return;
    }
    const double f = getNewtonExponentFactor();
    const bool scaled = applyNewtonExponentFactor(c, 1.0, f) != 1.0;
    double* const out = aValues.data();
    // The decoded columns hold unscaled values, so the factor is applied to the copy. If the store
    // cannot serve the plane this way, the bytes are decoded directly below.
    if (copyDecodedPlanes(x, s, &c, 1, &out)) {
        if (scaled)
            for (double& v : aValues)
                v = applyNewtonExponentFactor(c, v, f);
        return;
    }
    // A stored component: consecutive z lie (V * (S + 1)) values apart.
    const std::int64_t stride = std::int64_t{st.getValueCount()} * (std::int64_t{st.getAnisteps()} + 1);
    // With 28 components and steps 0 ... 2 the pointer moves on 84 values, or 840 bytes, per z.
    // flatIndex checks only the first value of each line, so the walk depends on the store having
    // been sized for the present z count.
    const std::uint8_t* raw = st.rawData();
    const int mx = mapIndex(fXIndexes, x);
    for (int y = 1; y <= ny; ++y) {
        const std::uint8_t* p =
            raw +
            static_cast<std::size_t>(st.flatIndex(mx, mapIndex(fYIndexes, y), 1, s, c)) * kExtended80Size;
        const std::size_t step = static_cast<std::size_t>(stride) * kExtended80Size;
        double* out = aValues.data() + k;
        for (int z = 0; z < nz; ++z, p += step)
            out[z] = decodeExtended80(p);
        if (scaled)
            for (int z = 0; z < nz; ++z)
                out[z] = applyNewtonExponentFactor(c, out[z], f);
        k += static_cast<std::size_t>(nz);
    }
}

// Reads the first aCount values of a line along z into the caller's buffer, which must have room
// for them. Requests that the store's bytes cannot answer, such as derived components or other
// kinds of field, go to the general version in IQVField.
void TQVField::readComponentZLine(int x, int y, int s, int c, int aCount, double* aValues) const
{
    const TQVFieldDataExtended& st = *fRangeArray;
    if (!isPlainField(*this) || x < 1 || x > fXcount || y < 1 || y > fYcount || aCount < 1 ||
        aCount > fZcount || s < 0 || s > fAniSteps || c < 1 ||
        c > std::min(st.getValueCount(), kStoredFieldComponents)) {
        IQVField::readComponentZLine(x, y, s, c, aCount, aValues);
        return;
    }
    // Consecutive z lie (V * (S + 1)) values apart.
    const std::size_t step = static_cast<std::size_t>(st.getValueCount()) *
                             (static_cast<std::size_t>(st.getAnisteps()) + 1) * kExtended80Size;
    // Only x and y are mapped; the line starts at z = 1 and runs through the store without gaps in
    // z.
    const std::uint8_t* p =
        st.rawData() +
        static_cast<std::size_t>(st.flatIndex(mapIndex(fXIndexes, x), mapIndex(fYIndexes, y), 1, s, c)) *
            kExtended80Size;
    const double f = getNewtonExponentFactor();
    const bool scaled = applyNewtonExponentFactor(c, 1.0, f) != 1.0;
    for (int z = 0; z < aCount; ++z, p += step)
        aValues[z] = scaled ? applyNewtonExponentFactor(c, decodeExtended80(p), f) : decodeExtended80(p);
}

void TQVField::getComponentSlabs(int x, int s, const int* components, std::size_t count,
                                 std::vector<double>* aValues) const
{
    const int ny = fYcount, nz = fZcount;
    const TQVFieldDataExtended& st = *fRangeArray;
    const int stored = std::min(st.getValueCount(), kStoredFieldComponents);
    // The stored components are read together, the others one by one.
    std::vector<std::size_t> offsets;
    // These pointers stay valid because each vector is resized before its address is taken and is
    // not resized again afterwards.
    std::vector<double*> outs;
    std::vector<int> read;
    offsets.reserve(count);
    outs.reserve(count);
    read.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int c = components[i];
        // getComponentSlab covers derived components, empty planes and indexes out of range. Its
        // result already contains the factor, so these components are left out of read and are not
        // scaled a second time.
        if (x < 1 || x > fXcount || s < 0 || s > fAniSteps || c < 1 || c > stored || ny < 1 || nz < 1) {
            getComponentSlab(x, s, c, aValues[i]);
            continue;
        }
        // No zeroing is needed, as both paths below write every value of the plane.
        aValues[i].resize(static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz));
        // Byte position of the component within its point and step: component 10 starts 90 bytes
        // in.
        offsets.push_back(static_cast<std::size_t>(c - 1) * kExtended80Size);
        outs.push_back(aValues[i].data());
        read.push_back(c);
    }
    if (read.empty())
        return;
    const double f = getNewtonExponentFactor();
    // Both paths below deliver unscaled values, so each calls this once at its end. Components
    // that the factor leaves unchanged are skipped.
    auto scale = [&] {
        for (std::size_t i = 0; i < read.size(); ++i)
            if (applyNewtonExponentFactor(read[i], 1.0, f) != 1.0)
                for (double *v = outs[i],
                            *end = v + static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz);
                     v != end; ++v)
                    *v = applyNewtonExponentFactor(read[i], *v, f);
    };
    if (copyDecodedPlanes(x, s, read.data(), read.size(), outs.data())) {
        scale();
        return;
    }
    // Consecutive z lie (V * (S + 1)) values apart; component c of a point
    // lies c - 1 values after its first.
    const std::size_t recordBytes = static_cast<std::size_t>(st.getValueCount()) *
                                    (static_cast<std::size_t>(st.getAnisteps()) + 1) * kExtended80Size;
    const std::uint8_t* raw = st.rawData();
    const int mx = mapIndex(fXIndexes, x);
    // A second set of pointers moves on line by line; outs has to keep the starts of the planes
    // for scale.
    std::vector<double*> row(outs);
    for (int y = 1; y <= ny; ++y) {
        const std::uint8_t* p =
            raw +
            static_cast<std::size_t>(st.flatIndex(mx, mapIndex(fYIndexes, y), 1, s, 1)) * kExtended80Size;
        // Takes all wanted components from a line of nz points in one walk, so each stretch of the
        // store is visited once instead of once per component.
        decodeExtended80Records(p, recordBytes, offsets.data(), offsets.size(), row.data(),
                                static_cast<std::size_t>(nz));
        for (double*& r : row)
            r += nz;
    }
    scale();
}

// Copies whole planes out of the store's decoded columns, without the Newton factor. Answers false
// with outs untouched when the columns cannot be used.
bool TQVField::copyDecodedPlanes(int x, int s, const int* components, std::size_t count,
                                 double* const* outs) const
{
    TQVFieldDataExtended::TDecodedPlanes planes;
    // The rows are copied nz values at a time, so the store must have the same z count as the
    // field.
    if (!fRangeArray || fRangeArray->getZCount() != fZcount ||
        !fRangeArray->decodedPlanes(mapIndex(fXIndexes, x), s, components, count, planes))
        return false;
    const auto nz = static_cast<std::size_t>(fZcount);
    // The mapped y picks the source row, so under symmetry an upper row is copied from its lower
    // twin. A row can be copied whole because z is not mapped.
    for (std::size_t i = 0; i < count; ++i)
        for (int y = 1; y <= fYcount; ++y)
            std::memcpy(outs[i] + static_cast<std::size_t>(y - 1) * nz,
                        planes.planes[i] + static_cast<std::size_t>(mapIndex(fYIndexes, y) - 1) * nz,
                        nz * sizeof(double));
    return true;
}

void TQVField::readComponentPlanes(int x, int yCount, int zCount, int s, const int* components,
                                   std::size_t count, std::vector<double>* aValues) const
{
    // Only a full plane of valid components can take the joint read; a part of a plane, or an
    // invalid number among the components, goes to the general version.
    if (yCount == getYCount() && zCount == getZCount() && x >= 1 && x <= getXCount() && s >= 0 &&
        s <= fAniSteps && std::all_of(components, components + count, [](int c) {
            return c >= 1 && c <= kFieldComponentCount;
        }))
        getComponentSlabs(x, s, components, count, aValues);
    else
        IQVField::readComponentPlanes(x, yCount, zCount, s, components, count, aValues);
}

// Hands out pointers into the decoded columns instead of copying. The planes must therefore be
// exactly what a read would answer. Answers false, with aPlanes and aKeep unchanged, when they are
// not. The pointers hold only as long as the caller keeps the entries added to aKeep.
bool TQVField::viewComponentPlanes(int x, int yCount, int zCount, int s, const int* components,
                                   std::size_t count, const double** aPlanes,
                                   std::vector<std::shared_ptr<const double[]>>& aKeep) const
{
    // A mapped y would need rows in another order than they lie in memory, so it rules out a view.
    // A mapped x does no harm, as it only selects another plane.
    if (!isPlainField(*this) || !fRangeArray || yCount != fYcount || zCount != fZcount || x < 1 ||
        x > fXcount || s < 0 || s > fAniSteps || fRangeArray->getYCount() != fYcount ||
        fRangeArray->getZCount() != fZcount || !identityMap(fYIndexes))
        return false;
    const int stored = std::min(fRangeArray->getValueCount(), kStoredFieldComponents);
    const double f = getNewtonExponentFactor();
    // One scaled or derived component refuses the whole request, because its values do not exist
    // in memory in the form a read answers.
    for (std::size_t i = 0; i < count; ++i)
        if (components[i] < 1 || components[i] > stored ||
            applyNewtonExponentFactor(components[i], 1.0, f) != 1.0)
            return false;
    TQVFieldDataExtended::TDecodedPlanes planes;
    if (!fRangeArray->decodedPlanes(mapIndex(fXIndexes, x), s, components, count, planes))
        return false;
    // aKeep is added to, not replaced, so a caller can collect several planes in one list.
    std::copy(planes.planes.begin(), planes.planes.end(), aPlanes);
    aKeep.insert(aKeep.end(), planes.keep.begin(), planes.keep.end());
    return true;
}

void TQVField::readComponentPlane(int x, int yCount, int zCount, int s, int c,
                                  std::vector<double>& aValues) const
{
    if (yCount == getYCount() && zCount == getZCount() && x >= 1 && x <= getXCount() && s >= 0 &&
        s <= fAniSteps && c >= 1 && c <= kFieldComponentCount)
        getComponentSlab(x, s, c, aValues);
    else
        IQVField::readComponentPlane(x, yCount, zCount, s, c, aValues);
}

// Interpolates linearly in x, then y, then z between the eight corners of the cell around the
// position. Positions outside the grid are moved to its edge, and NaN to the start of the axis.
double TQVField::getValueFromRangeArrayForPos(double xpos, double ypos, double zpos, int s, int c) const
{
    // Explicit coordinates: the cell is searched among them, the fraction
    // taken from its two coordinates.
    auto cellOf = [&](double pos, bool uniform, double start, double end, int n, auto coord, auto lower) {
        if (uniform || n <= 1)
            return uniformCell(pos, start, end, n);
        AxisCell cell;
        const double lo = std::min(start, end), hi = std::max(start, end);
        pos = std::isnan(pos) ? start : std::clamp(pos, lo, hi);
        // The search answers -1 for a position below the first coordinate; the limit turns that
        // into the first cell.
        const int k = std::clamp(lower(pos), 0, n - 1);
        cell.i = k + 1;
        cell.next = std::min(cell.i + 1, n);
        const double a = coord(k), b = coord(cell.next - 1);
        // With coordinates 0, 1, 4 and position 2.5 the cell is the second one and t = (2.5 - 1) /
        // (4 - 1) = 0.5. In the last cell next equals i, and two equal coordinates would divide by
        // zero; both cases take t = 0.
        cell.t = (cell.next != cell.i && b != a) ? (pos - a) / (b - a) : 0.0;
        return cell;
    };
    const AxisCell cx = cellOf(
        xpos, isXRangeConstant(), getXStart(), getXEnd(), getXCount(), [this](int i) { return getXValue(i); },
        [this](double p) { return findLowerIndexForXPos(p); });
    const AxisCell cy = cellOf(
        ypos, isYRangeConstant(), getYStart(), getYEnd(), getYCount(), [this](int i) { return getYValue(i); },
        [this](double p) { return findLowerIndexForYPos(p); });
    const AxisCell cz = cellOf(
        zpos, isZRangeConstant(), getZStart(), getZEnd(), getZCount(), [this](int i) { return getZValue(i); },
        [this](double p) { return findLowerIndexForZPos(p); });

    // The values carry the Newton factor already. As it is the same for all eight corners of one
    // component, the interpolated result needs no further scaling.
    auto val = [&](int x, int y, int z) { return getValueFromRangeArray(x, y, z, s, c); };
    auto lerp = [](double a, double b, double t) { return a * (1.0 - t) + b * t; };
    // The digits stand for y and z: v10 lies at the next y and the lower z. At the upper edge next
    // equals i, so no point outside the grid is read.
    const double v00 = lerp(val(cx.i, cy.i, cz.i), val(cx.next, cy.i, cz.i), cx.t);
    const double v10 = lerp(val(cx.i, cy.next, cz.i), val(cx.next, cy.next, cz.i), cx.t);
    const double v01 = lerp(val(cx.i, cy.i, cz.next), val(cx.next, cy.i, cz.next), cx.t);
    const double v11 = lerp(val(cx.i, cy.next, cz.next), val(cx.next, cy.next, cz.next), cx.t);
    return lerp(lerp(v00, v10, cy.t), lerp(v01, v11, cy.t), cz.t);
}

namespace {
// Index, from 0, of the last coordinate not above value, or -1 if the first one is already above
// it, the count is 0 or value is NaN. The search ends at the first larger coordinate: 0, 1, 4 and
// value 2.5 give 1.
template <class Coord> int findLowerIndex(double value, int count, Coord coord)
{
    int result = -1;
    for (int i = 0; i < count; ++i) {
        if (coord(i) <= value)
            result = i;
        else
            break;
    }
    return result;
}
} // namespace

int TQVField::findLowerIndexForXPos(double xvalue) const
{
    return findLowerIndex(xvalue, getXCount(), [this](int i) { return getXValue(i); });
}

int TQVField::findLowerIndexForYPos(double yvalue) const
{
    return findLowerIndex(yvalue, getYCount(), [this](int i) { return getYValue(i); });
}

int TQVField::findLowerIndexForZPos(double zvalue) const
{
    return findLowerIndex(zvalue, getZCount(), [this](int i) { return getZValue(i); });
}

// Tells whether a point has to be calculated or is filled by the mirrored writes of setValue. With
// x symmetry and 5 points, 1 ... 3 are calculated; with 4 points, 1 and 2.
bool TQVField::calcThisPoint(int xIdx, int yIdx, int /*zIdx*/) const
{
    // The centre line of an odd count is its own mirror and is calculated.
    if (fXSymmetric && xIdx > (fXcount + 1) / 2)
        return false;
    if (fYSymmetric && yIdx > (fYcount + 1) / 2)
        return false;
    return true;
}

// ---------------------------------------------------------------- components and units

namespace {

// The standard components' names, shared by every field that keeps them.
const FieldNameList& standardNames(bool aLong)
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid for callers that hold on to it.
    static const FieldNameList longNames = [] {
        FieldNameList names;
        for (const ComponentInfo& info : kComponents)
            names.emplace_back(info.longName);
        return names;
    }();
    static const FieldNameList shortNames = [] {
        FieldNameList names;
        for (const ComponentInfo& info : kComponents)
            names.emplace_back(info.shortName);
        return names;
    }();
    return aLong ? longNames : shortNames;
}

} // namespace

void TQVField::initComponentNames()
{
    // Empty lists stand for the standard names (a field of its own names
    // fills them).
    fLongNames.clear();
    fShortNames.clear();
}

void TQVField::initUnits()
{
    // Unit type t is entry t - 1 in this list and in the two below, so the three must be changed
    // together. Types 5 and 8 belong to no standard component and come into use only through
    // changeUnitType.
    fUnits = {"Pa", "m", "", "J", "N", "Pa\u00B2", "Pa\u00B3", "m\u00B2"};
    fUnitExp = {12, -6, 0, -6, 0, 12, 12, -6};
    fScaleExp = {3, 3, 3, 3, 3, 6, 9, 6};
    for (int c = 0; c < kFieldComponentCount; ++c)
        fUnitMap[static_cast<std::size_t>(c)] = kComponents[c].unitType;
}

const FieldNameList& TQVField::getComponentNames() const
{
    return fLongNames.empty() ? standardNames(true) : fLongNames;
}
const FieldNameList& TQVField::getComponentShortNames() const
{
    return fShortNames.empty() ? standardNames(false) : fShortNames;
}

// Answers 0 for an invalid component. No unit type has that number, so the caption becomes empty
// and the exponents 0 without a further check.
int TQVField::getUnitType(int c) const
{
    return validComponent(c) ? fUnitMap[static_cast<std::size_t>(c - 1)] : 0;
}

namespace {
inline bool validUnitType(int t)
{
    return t >= 1 && t <= kUnitTypeCount;
}
} // namespace

std::string TQVField::getUnitCaption(int c) const
{
    const int t = getUnitType(c);
    return validUnitType(t) ? fUnits[static_cast<std::size_t>(t - 1)] : std::string();
}

std::int8_t TQVField::getUnitExp(int c) const
{
    const int t = getUnitType(c);
    return validUnitType(t) ? fUnitExp[static_cast<std::size_t>(t - 1)] : std::int8_t{0};
}

std::int8_t TQVField::getScaleExp(int c) const
{
    const int t = getUnitType(c);
    return validUnitType(t) ? fScaleExp[static_cast<std::size_t>(t - 1)] : std::int8_t{0};
}

bool TQVField::withUnitSign(int c) const
{
    // Type 3 is the one with the empty unit. An invalid component has type 0 and so answers true.
    return getUnitType(c) != 3;
}

// The new type is stored unchecked; a number outside the list is caught when read, where it gives
// an empty caption and exponents of 0.
void TQVField::changeUnitType(int aIndex, std::int8_t aValue)
{
    if (validComponent(aIndex))
        fUnitMap[static_cast<std::size_t>(aIndex - 1)] = aValue;
}

// Component whose values are read when the extremes of c are searched; the result is still filed
// under c.
int TQVField::getScanComponent(int c) const
{
    return c;
}
// Component whose filed extremes are answered when those of c are asked for.
int TQVField::getExtremesComponent(int c) const
{
    return c;
}

// ---------------------------------------------------------------- extremes

void TQVField::sizeExtremeArrays(int steps)
{
    // steps is the highest step index, so one more entry is needed. Arrays that already have the
    // right size keep their contents, so a search for one component does not wipe out the others.
    const std::size_t n = static_cast<std::size_t>(std::max(steps, 0)) + 1;
    if (fLocalMin.size() != n)
        fLocalMin.assign(n, Ext33Array{});
    if (fLocalMax.size() != n)
        fLocalMax.assign(n, Ext33Array{});
}

// Searches a single component at a single step. The global extremes are not updated;
// FindMinMaxForRangeArray or finishExtremesPass does that.
void TQVField::FindLocalMinMaxForRangeArray(int aFieldValue, int aAniIdx)
{
    sizeExtremeArrays(fAniSteps);
    if (!validComponent(aFieldValue) || aAniIdx < 0 || aAniIdx > fAniSteps)
        return;
    double mx = -kMaxDouble, mn = kMaxDouble;
    const int c = getScanComponent(aFieldValue);
    for (int x = 1; x <= fXcount; ++x)
        for (int y = 1; y <= fYcount; ++y)
            for (int z = 1; z <= fZcount; ++z) {
                const double v = getValueFromRangeArray(x, y, z, aAniIdx, c);
                // One infinite value would otherwise become the extreme of the whole step.
                if (!std::isfinite(v))
                    continue;
                if (v >= mx)
                    mx = v;
                if (v <= mn)
                    mn = v;
            }
    // Filed under the component asked for, even when getScanComponent had another one read.
    fLocalMax[static_cast<std::size_t>(aAniIdx)][static_cast<std::size_t>(aFieldValue - 1)] = mx;
    fLocalMin[static_cast<std::size_t>(aAniIdx)][static_cast<std::size_t>(aFieldValue - 1)] = mn;
}

int TQVField::extremeComponentCount() const
{
    // Derived components need the 28 stored ones; a field with fewer has
    // only its stored components.
    return fValueCount >= kStoredFieldComponents ? kFieldComponentCount
                                                 : std::clamp(fValueCount, 0, kFieldComponentCount);
}

// Describes the state the extremes depend on. It is valid only if the store has the field's counts
// and neither axis is mapped, because the raw bytes then hold exactly the field's points in field
// order. The factor belongs to it because changing it changes the values read but not the store's
// mark.
TQVField::TExtremesKey TQVField::currentExtremesKey() const
{
    TExtremesKey key;
    key.valid = fRangeArray && identityMap(fXIndexes) && identityMap(fYIndexes) &&
                fRangeArray->getValueCount() == fValueCount && fRangeArray->getAnisteps() == fAniSteps &&
                fRangeArray->getXCount() == fXcount && fRangeArray->getYCount() == fYcount &&
                fRangeArray->getZCount() == fZcount;
    if (key.valid) {
        key.mark = fRangeArray->changeMark();
        key.factor = getNewtonExponentFactor();
    }
    return key;
}

// Two equal marks mean that reads answer the same values. Other kinds of field get none, as their
// values may change without the store noticing.
std::optional<TQVField::TValuesMark> TQVField::valuesMark() const
{
    if (!isPlainField(*this))
        return std::nullopt;
    const TExtremesKey key = currentExtremesKey();
    if (!key.valid)
        return std::nullopt;
    return TValuesMark{key.mark, key.factor};
}

// First of three steps: begin, then scan over the records, then finishExtremesPass. The pass
// carries its own copies of the counts and the factor, so scan uses no member of the field.
// Answers false when raw records would not match the field.
bool TQVField::beginExtremesPass(TExtremesPass& aPass) const
{
    aPass = TExtremesPass{};
    aPass.key = currentExtremesKey();
    if (!aPass.key.valid)
        return false;
    aPass.comps = extremeComponentCount();
    aPass.values = fValueCount;
    aPass.steps = fAniSteps + 1;
    aPass.factor = aPass.key.factor;
    aPass.max.assign(static_cast<std::size_t>(aPass.steps), Ext33Array{});
    aPass.min.assign(static_cast<std::size_t>(aPass.steps), Ext33Array{});
    // Only the components that will be scanned get start values; the rest stay 0 and are not taken
    // over at the end.
    for (int s = 0; s < aPass.steps; ++s)
        for (int c = 0; c < aPass.comps; ++c) {
            aPass.max[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)] = -kMaxDouble;
            aPass.min[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)] = kMaxDouble;
        }
    return true;
}

namespace {

// x into a running maximum and minimum as the full scan takes it: NaN and
// infinity are passed over (scales and units are taken over the finite
// values only) and an equal value replaces the one before.
inline void takeExtremes(double x, double& mx, double& mn)
{
    if (!std::isfinite(x))
        return;
    // The comparison includes equality because +0 and -0 compare equal: the later one wins, as in
    // the other searches.
    mx = x >= mx ? x : mx;
    mn = x <= mn ? x : mn;
}

} // namespace

// A record holds all components of one point at one step. aRecords points at record 0, not at
// aFirst, and aLast is excluded. Calls add to the same extremes and share one decoding buffer, so
// they must not run at the same time on one pass.
void TQVField::TExtremesPass::scan(const std::uint8_t* aRecords, std::int64_t aFirst, std::int64_t aLast)
{
    // The file order is the scan order of FindMinMaxForRangeArray for every
    // step and component (x, then y, then z), so ties between +0 and -0 end
    // as they would there. Records are decoded a batch at a time.
    constexpr std::int64_t kBatch = 64;
    const std::size_t recordBytes = static_cast<std::size_t>(values) * kExtended80Size;
    const int stored = std::min(comps, kStoredFieldComponents);
    const bool scaled = factor != 1.0 && factor != 0.0;
    std::vector<double>& buffer = decoded;
    // The buffer belongs to the pass, so later calls reuse its memory.
    buffer.resize(static_cast<std::size_t>(kBatch * values));
    for (std::int64_t first = aFirst; first < aLast; first += kBatch) {
        const std::int64_t n = std::min(kBatch, aLast - first);
        // The last batch may be shorter than 64 records, so n is used here and not the batch size.
        decodeExtended80Block(aRecords + static_cast<std::size_t>(first) * recordBytes, buffer.data(),
                              static_cast<std::size_t>(n * values));
        for (std::int64_t r = 0; r < n; ++r) {
            const double* v = buffer.data() + r * values;
            // Steps lie together within a point, so the remainder gives the step: with 3 steps,
            // record 7 is step 1 of the third point.
            const auto s = static_cast<std::size_t>((first + r) % steps);
            double* lmax = max[s].data();
            double* lmin = min[s].data();
            if (scaled)
                for (int c = 0; c < stored; ++c)
                    takeExtremes(applyNewtonExponentFactor(c + 1, v[c], factor), lmax[c], lmin[c]);
            else
                for (int c = 0; c < stored; ++c)
                    takeExtremes(v[c], lmax[c], lmin[c]);
            // Derived components start from the unscaled values in v and are scaled afterwards, as
            // in getValueFromRangeArray. With fewer than 28 stored components the loop below does
            // not run.
            const auto value = [v](int k) { return v[k - 1]; };
            for (int c = kStoredFieldComponents + 1; c <= comps; ++c)
                takeExtremes(applyNewtonExponentFactor(c, componentValue(c, value), factor), lmax[c - 1],
                             lmin[c - 1]);
        }
    }
}

void TQVField::finishExtremesPass(const TExtremesPass& aPass)
{
    const TExtremesKey key = currentExtremesKey();
    // The counts and the factor must still be those of the start. The store's change mark is not
    // compared, so the caller has to make sure that the scanned records are the values the store
    // holds now.
    if (!key.valid || !aPass.key.valid || aPass.comps != extremeComponentCount() ||
        aPass.steps != fAniSteps + 1 || key.factor != aPass.key.factor) {
        // Without a valid key the next FindMinMaxForRangeArray scans the store itself.
        fExtremesKey = {};
        return;
    }
    sizeExtremeArrays(fAniSteps);
    Ext33Array gmax, gmin;
    gmax.fill(-kMaxDouble);
    gmin.fill(kMaxDouble);
    // The extremes of the steps are taken over one by one and gathered over all steps on the way.
    for (int s = 0; s < aPass.steps; ++s)
        for (int c = 0; c < aPass.comps; ++c) {
            const auto si = static_cast<std::size_t>(s);
            const auto ci = static_cast<std::size_t>(c);
            fLocalMax[si][ci] = aPass.max[si][ci];
            fLocalMin[si][ci] = aPass.min[si][ci];
            gmax[ci] = std::max(gmax[ci], aPass.max[si][ci]);
            gmin[ci] = std::min(gmin[ci], aPass.min[si][ci]);
        }
    for (int c = 0; c < aPass.comps; ++c) {
        fGlobalMax[static_cast<std::size_t>(c)] = gmax[static_cast<std::size_t>(c)];
        fGlobalMin[static_cast<std::size_t>(c)] = gmin[static_cast<std::size_t>(c)];
    }
    // The store as it is now is the store the pass read.
    fExtremesKey = key;
}

// An invalid key never counts as current, not even against another invalid one.
bool TQVField::extremesAreCurrent() const
{
    if (!fExtremesKey.valid)
        return false;
    const TExtremesKey key = currentExtremesKey();
    return key.valid && key.mark == fExtremesKey.mark && key.factor == fExtremesKey.factor;
}

void TQVField::FindMinMaxForRangeArray()
{
    if (extremesAreCurrent())
        return;
    // Cleared before the arrays are touched: if a read raises during the scan, the half-filled
    // extremes are not taken for current ones later.
    fExtremesKey = {};
    // The values the scan reads; kept with the result where the store alone
    // answers the reads.
    const TExtremesKey key = currentExtremesKey();
    sizeExtremeArrays(fAniSteps);
    // Derived components need the 28 stored ones; a field with fewer has
    // only its stored components.
    const int comps = fValueCount >= kStoredFieldComponents
                          ? kFieldComponentCount
                          : std::clamp(fValueCount, 0, kFieldComponentCount);
    Ext33Array gmax, gmin;
    gmax.fill(-kMaxDouble);
    gmin.fill(kMaxDouble);
    // getScanComponent is asked once per component here instead of once per value.
    int scan[kFieldComponentCount];
    for (int c = 1; c <= comps; ++c)
        scan[c - 1] = getScanComponent(c);
    // One pass over the points per step, all components of a point together.
    for (int s = 0; s <= fAniSteps; ++s) {
        Ext33Array& lmax = fLocalMax[static_cast<std::size_t>(s)];
        Ext33Array& lmin = fLocalMin[static_cast<std::size_t>(s)];
        for (int c = 0; c < comps; ++c) {
            lmax[static_cast<std::size_t>(c)] = -kMaxDouble;
            lmin[static_cast<std::size_t>(c)] = kMaxDouble;
        }
        for (int x = 1; x <= fXcount; ++x)
            for (int y = 1; y <= fYcount; ++y)
                for (int z = 1; z <= fZcount; ++z)
                    for (int c = 0; c < comps; ++c) {
                        const double v = getValueFromRangeArray(x, y, z, s, scan[c]);
                        // A component without any finite value at this step keeps the start
                        // values, which do not affect the global comparison below.
                        if (!std::isfinite(v))
                            continue;
                        if (v >= lmax[static_cast<std::size_t>(c)])
                            lmax[static_cast<std::size_t>(c)] = v;
                        if (v <= lmin[static_cast<std::size_t>(c)])
                            lmin[static_cast<std::size_t>(c)] = v;
                    }
        for (int c = 0; c < comps; ++c) {
            gmax[static_cast<std::size_t>(c)] =
                std::max(gmax[static_cast<std::size_t>(c)], lmax[static_cast<std::size_t>(c)]);
            gmin[static_cast<std::size_t>(c)] =
                std::min(gmin[static_cast<std::size_t>(c)], lmin[static_cast<std::size_t>(c)]);
        }
    }
    for (int c = 0; c < comps; ++c) {
        fGlobalMax[static_cast<std::size_t>(c)] = gmax[static_cast<std::size_t>(c)];
        fGlobalMin[static_cast<std::size_t>(c)] = gmin[static_cast<std::size_t>(c)];
    }
    // The key was taken before the scan. If a value or the factor has changed since, it no longer
    // matches and the next call scans again.
    if (key.valid && isPlainField(*this))
        fExtremesKey = key;
}

// Answers the result of the last search and starts none itself; 0 for an invalid component.
double TQVField::getGlobalMaxValue(int c) const
{
    const int e = getExtremesComponent(c);
    return validComponent(e) ? fGlobalMax[static_cast<std::size_t>(e - 1)] : 0.0;
}

double TQVField::getGlobalMinValue(int c) const
{
    const int e = getExtremesComponent(c);
    return validComponent(e) ? fGlobalMin[static_cast<std::size_t>(e - 1)] : 0.0;
}

double TQVField::getLocalMaxValue(int c, int anistep) const
{
    const int e = getExtremesComponent(c);
    // The array's size is the limit, so steps not searched yet answer 0 instead of reading past
    // the end.
    if (!validComponent(e) || anistep < 0 || anistep >= static_cast<int>(fLocalMax.size()))
        return 0.0;
    return fLocalMax[static_cast<std::size_t>(anistep)][static_cast<std::size_t>(e - 1)];
}

double TQVField::getLocalMinValue(int c, int anistep) const
{
    const int e = getExtremesComponent(c);
    if (!validComponent(e) || anistep < 0 || anistep >= static_cast<int>(fLocalMin.size()))
        return 0.0;
    return fLocalMin[static_cast<std::size_t>(anistep)][static_cast<std::size_t>(e - 1)];
}

// ---------------------------------------------------------------- copies and transformations

std::unique_ptr<TQVField> TQVField::createEmptyField() const
{
    return std::make_unique<TQVField>(fValueCount);
}

// If the copy cannot be sized, setValues2Copy throws and the unfinished field is released with its
// pointer.
IQVFieldPtr TQVField::copy(const TShowDebugProc& aShowDebugProc) const
{
    std::unique_ptr<TQVField> field = createEmptyField();
    setValues2Copy(*field, aShowDebugProc);
    return field;
}

// Only the number of components is taken over, not the grid; the caller still has to set grid and
// size.
IQVFieldPtr TQVField::copyWithoutData() const
{
    return createEmptyField();
}

void TQVField::setValues2Copy(IQVField& field, const TShowDebugProc& /*aShowDebugProc*/) const
{
    // The copy carries the stored values, not the values as read: the
    // Newton exponent factor is applied once, when the copy is read.
    field.init(getRangeValues());
    auto coords = [](int n, auto get) {
        ExtNArray values(static_cast<std::size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i)
            values[static_cast<std::size_t>(i)] = get(i);
        return values;
    };
    // Explicit coordinates come after init, which resets the axes to even spacing, and before
    // initField, which needs the final counts.
    if (!isXRangeConstant())
        field.setXValues(coords(getXCount(), [this](int i) { return getXValue(i); }));
    if (!isYRangeConstant())
        field.setYValues(coords(getYCount(), [this](int i) { return getYValue(i); }));
    if (!isZRangeConstant())
        field.setZValues(coords(getZCount(), [this](int i) { return getZValue(i); }));
    const int steps = getCalculatedAniLength();
    // Sizing also sets the target's values to 0. A failure is thrown, because the result could not
    // hold the values.
    if (field.initField(steps) != 0)
        throw std::length_error("The field copy could not be sized.");
    const int X = getXCount(), Y = getYCount(), Z = getZCount(), V = getValueCount();
    // Between plain fields of the same counts without mapped indexes the
    // stored bytes are copied in one go: each reads back as the double the
    // value by value copy would store.
    auto* plain = dynamic_cast<TQVField*>(&field);
    // The byte copy stands last in the condition because it is the only part that changes the
    // target. If an earlier test fails, the values are copied one by one, read through the
    // symmetry maps, so a symmetric field gives a copy with both halves written out.
    const bool bulk = plain && isPlainField(*this) && isPlainField(field) && V <= kStoredFieldComponents &&
                      currentExtremesKey().valid && plain->currentExtremesKey().valid &&
                      plain->fRangeArray->copyValuesFrom(*fRangeArray);
    if (!bulk)
        for (int x = 1; x <= X; ++x)
            for (int y = 1; y <= Y; ++y)
                for (int z = 1; z <= Z; ++z)
                    for (int s = 0; s <= steps; ++s)
                        for (int c = 1; c <= V; ++c)
                            field.setValue(x, y, z, s, c, getStoredValueFromRangeArray(x, y, z, s, c));
    field.setFieldExtension(getFieldExtension());
    // Unit types may have been changed on this field, so they are copied for derived components
    // too.
    for (int c = 1; c <= kFieldComponentCount; ++c)
        field.changeUnitType(c, static_cast<std::int8_t>(getUnitType(c)));
    // The same values have the same extremes.
    if (bulk && extremesAreCurrent()) {
        plain->fLocalMin = fLocalMin;
        plain->fLocalMax = fLocalMax;
        plain->fGlobalMin = fGlobalMin;
        plain->fGlobalMax = fGlobalMax;
        // The copy needs its own key: no two stores share a change mark, so this field's key would
        // not match there.
        plain->fExtremesKey = plain->currentExtremesKey();
    }
}

// Copies one step of aField into step aDestIndex. This field needs at least the source's grid and
// components, or the store raises. A destination above the highest step ends up in the last one.
void TQVField::copyOneFrame(const IQVField& aField, int aSrcAniIndex, int aDestIndex)
{
    const int X = aField.getXCount(), Y = aField.getYCount(), Z = aField.getZCount(),
              V = aField.getValueCount();
    for (int x = 1; x <= X; ++x)
        for (int y = 1; y <= Y; ++y)
            for (int z = 1; z <= Z; ++z)
                for (int c = 1; c <= V; ++c)
                    setValue(x, y, z, aDestIndex, c,
                             aField.getStoredValueFromRangeArray(x, y, z, aSrcAniIndex, c));
}

namespace {
// Runs fn(x, y, z, s, c) over every point, step and component of the field.
template <class Fn> void forAllValues(const IQVField& f, Fn fn)
{
    // The loops follow the store's layout, component fastest and x slowest, so a field is walked
    // front to back in memory.
    const int X = f.getXCount(), Y = f.getYCount(), Z = f.getZCount();
    const int S = f.getCalculatedAniLength(), V = f.getValueCount();
    for (int x = 1; x <= X; ++x)
        for (int y = 1; y <= Y; ++y)
            for (int z = 1; z <= Z; ++z)
                for (int s = 0; s <= S; ++s)
                    for (int c = 1; c <= V; ++c)
                        fn(x, y, z, s, c);
}
} // namespace

// With 5 points x = 2 goes to x = 4. The source must be another field, since mirroring in place
// would overwrite values before they are read.
void TQVField::copyAndMirrorX(const IQVField& aField)
{
    const int X = aField.getXCount();
    forAllValues(aField, [&](int x, int y, int z, int s, int c) {
        setValue(X + 1 - x, y, z, s, c, aField.getStoredValueFromRangeArray(x, y, z, s, c));
    });
}

void TQVField::copyAndMirrorY(const IQVField& aField)
{
    const int Y = aField.getYCount();
    forAllValues(aField, [&](int x, int y, int z, int s, int c) {
        setValue(x, Y + 1 - y, z, s, c, aField.getStoredValueFromRangeArray(x, y, z, s, c));
    });
}

// Exchanges x and y: the value at (2, 5) goes to (5, 2). This field therefore needs the source's y
// count in x and its x count in y, and must not be the source.
void TQVField::copyAndRotate90(const IQVField& aField)
{
    forAllValues(aField, [&](int x, int y, int z, int s, int c) {
        setValue(y, x, z, s, c, aField.getStoredValueFromRangeArray(x, y, z, s, c));
    });
}

// Moves the values k points towards lower x and fills the freed end with 0. With 5 points and k =
// 2, points 3 ... 5 go to 1 ... 3, and 4 and 5 become 0. k has to lie between 0 and the x count;
// otherwise indexes fall outside the grid.
void TQVField::copyAndShiftInX(const IQVField& aField, int k)
{
    const int X = aField.getXCount(), Y = aField.getYCount(), Z = aField.getZCount();
    const int S = aField.getCalculatedAniLength(), V = aField.getValueCount();
    for (int y = 1; y <= Y; ++y)
        for (int z = 1; z <= Z; ++z)
            for (int s = 0; s <= S; ++s)
                for (int c = 1; c <= V; ++c) {
                    for (int x = k + 1; x <= X; ++x)
                        setValue(x - k, y, z, s, c, aField.getStoredValueFromRangeArray(x, y, z, s, c));
                    for (int x = X - k + 1; x <= X; ++x)
                        setValue(x, y, z, s, c, 0.0);
                }
}

// As copyAndShiftInX, with lines along y.
void TQVField::copyAndShiftInY(const IQVField& aField, int k)
{
    const int X = aField.getXCount(), Y = aField.getYCount(), Z = aField.getZCount();
    const int S = aField.getCalculatedAniLength(), V = aField.getValueCount();
    for (int x = 1; x <= X; ++x)
        for (int z = 1; z <= Z; ++z)
            for (int s = 0; s <= S; ++s)
                for (int c = 1; c <= V; ++c) {
                    for (int y = k + 1; y <= Y; ++y)
                        setValue(x, y - k, z, s, c, aField.getStoredValueFromRangeArray(x, y, z, s, c));
                    for (int y = Y - k + 1; y <= Y; ++y)
                        setValue(x, y, z, s, c, 0.0);
                }
}

// Step s of the source becomes step s + aAniOffSet. This field must be sized for that beforehand:
// to add steps 0 ... 1 after 0 ... 2, the offset is 3 and the highest step has to be 4. In a
// smaller field setValue would write the surplus steps over the last one.
void TQVField::appendAnimation(const IQVField& aField, int aAniOffSet)
{
    forAllValues(aField, [&](int x, int y, int z, int s, int c) {
        setValue(x, y, z, s + aAniOffSet, c, aField.getStoredValueFromRangeArray(x, y, z, s, c));
    });
}

// Works on the stored value, so the Newton factor does not get into the store. The component has
// to be a stored one, as a derived component has no place to write to.
void TQVField::scaleFieldComp(int aComponentIdx, double aValue)
{
    const int X = getXCount(), Y = getYCount(), Z = getZCount(), S = getCalculatedAniLength();
    for (int x = 1; x <= X; ++x)
        for (int y = 1; y <= Y; ++y)
            for (int z = 1; z <= Z; ++z)
                for (int s = 0; s <= S; ++s)
                    setValue(x, y, z, s, aComponentIdx,
                             getStoredValueFromRangeArray(x, y, z, s, aComponentIdx) * aValue);
}

void TQVField::emptyFieldComp(int aCompIdx)
{
    const int X = getXCount(), Y = getYCount(), Z = getZCount(), S = getCalculatedAniLength();
    for (int x = 1; x <= X; ++x)
        for (int y = 1; y <= Y; ++y)
            for (int z = 1; z <= Z; ++z)
                for (int s = 0; s <= S; ++s)
                    setValue(x, y, z, s, aCompIdx, 0.0);
}

// ---------------------------------------------------------------- files and hooks

bool TQVField::initFieldFromFile(const std::string&, const std::string&, const std::string&,
                                 const TErrorMessageProc&)
{
    // Loading is not supported at this level: the file methods answer false and do not call the
    // error procedure.
    return false;
}

bool TQVField::initFieldWithValueFile(const std::string&, const std::string&, const std::string&,
                                      const TErrorMessageProc&)
{
    return false;
}

bool TQVField::loadFieldFromFile(const std::string&, bool, const TErrorMessageProc&)
{
    return false;
}
bool TQVField::LoadValues(const std::string&, const TErrorMessageProc&)
{
    return false;
}
// The hooks from here on do nothing in this class and can be called without effect.
void TQVField::WriteValues(const std::string&, bool) {}
void TQVField::expandField(double) {}
void TQVField::calcOrLoadFinished() {}
void TQVField::setLoadedValues(std::int64_t loaded)
{
    // Progress of loading and of saving meet in reportProcessedValues, so one place can show both.
    reportProcessedValues(loaded);
}
void TQVField::setSavedValues(std::int64_t saved)
{
    reportProcessedValues(saved);
}
void TQVField::reportProcessedValues(std::int64_t) {}
void TQVField::setLoadingText() {}
void TQVField::setSavingText() {}
void TQVField::setCompressingText() {}
void TQVField::setDeCompressingText() {}
void TQVField::setMathematicaLoadingText() {}

} // namespace lamivex
