/*
 * Shows an inner field shifted along x or mirrored into further quadrants without copying values:
 * each value read is checked against the outer field's bounds, then turned into an inner index or
 * a fill value. The shifted field depends on the order of its set-up. Its own x settings come
 * first, then setXExtensionFac, which derives the offset tables from the x count, and last
 * setSubFrame, which picks an entry in them.
 */
#include "viewers/scene3d/DoralinFields.h"

#include "core/base/LamivexTypes.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace lamivex {

void checkFieldIndexes(const IQVField& aField, int x, int y, int z, int step, int component)
{
    // Steps include the calculated length itself, so a length of 4 admits steps 0 to 4. The
    // component bound is the shared kFieldComponentCount, not the field's own getValueCount.
    if (x < 1 || x > aField.getXCount() || y < 1 || y > aField.getYCount() || z < 1 ||
        z > aField.getZCount() || step < 0 || step > aField.getCalculatedAniLength() || component < 1 ||
        component > kFieldComponentCount) {
        throw std::out_of_range("field index outside the grid: (" + std::to_string(x) + ", " +
                                std::to_string(y) + ", " + std::to_string(z) + "), step " +
                                std::to_string(step) + ", component " + std::to_string(component));
    }
}

namespace {

// Runs in the constructors' initialiser lists, so a null pointer raises before anything
// dereferences it.
IQVFieldPtr required(IQVFieldPtr aField)
{
    if (!aField) {
        throw std::invalid_argument("a wrapping field needs an inner field");
    }
    return aField;
}

} // namespace

// ---- TQVFieldExtended

TQVFieldExtended::TQVFieldExtended(IQVFieldPtr aInnerField) : fInnerField(required(std::move(aInnerField))) {}

TQVFieldExtended::~TQVFieldExtended()
{
    fInnerField->emptyField();
}

// Must be called again when the x count changes. With 200 columns and a factor of 4 the stride is
// 200 / 6 + 13 = 46, so the even offsets are -80, -34, 12 and 58, and the odd ones are the same
// list reversed.
void TQVFieldExtended::setXExtensionFac(int aXExtFac)
{
    if (aXExtFac < 1) {
        throw std::invalid_argument("the x extension factor must be at least 1");
    }
    fXExtensionFactor = aXExtFac;
    fSubIndexesEven.assign(static_cast<std::size_t>(aXExtFac), 0);
    fSubIndexesOdd.assign(static_cast<std::size_t>(aXExtFac), 0);
    const int stride = getXCount() / (aXExtFac + 2) + 13;
    for (int i = 0; i < aXExtFac; ++i) {
        fSubIndexesEven[static_cast<std::size_t>(i)] = i * stride - 80;
    }
    for (int i = 0; i < aXExtFac; ++i) {
        fSubIndexesOdd[static_cast<std::size_t>(aXExtFac - 1 - i)] =
            fSubIndexesEven[static_cast<std::size_t>(i)];
    }
    // Replaces any sub-frame chosen earlier; a third of the factor is always a valid index into
    // the new tables.
    fSubFrame = aXExtFac / 3;
}

void TQVFieldExtended::setSubFrame(int aSubFrame)
{
    if (aSubFrame < 0 || aSubFrame >= fXExtensionFactor) {
        throw std::out_of_range("sub-frame outside 0 ... " + std::to_string(fXExtensionFactor - 1));
    }
    fSubFrame = aSubFrame;
}

int TQVFieldExtended::getXOffset(int aniStep) const
{
    if (fXExtensionFactor < 2) {
        return 0;
    }
    // Step 0 counts as even. With 200 columns, factor 4 and sub-frame 1, even steps give -34 and
    // odd ones 12.
    const bool odd = aniStep > 0 && aniStep % 2 == 1;
    return odd ? fSubIndexesOdd[static_cast<std::size_t>(fSubFrame)]
               : fSubIndexesEven[static_cast<std::size_t>(fSubFrame)];
}

double TQVFieldExtended::getXCenterPosition(int aniStep) const
{
    if (fXExtensionFactor < 2) {
        return 0;
    }
    if (fInnerField->getXCount() < 2) {
        return 0;
    }
    // The first two coordinates stand for the spacing of the whole axis: 0.5 apart with an offset
    // of -34 gives -17.
    return (fInnerField->getXValue(1) - fInnerField->getXValue(0)) * getXOffset(aniStep);
}

double TQVFieldExtended::getValueFromRangeArray(int x, int y, int z, int step, int c) const
{
    checkFieldIndexes(*this, x, y, z, step, c);
    if (fXExtensionFactor < 2) {
        // Before an extension factor is set the inner field shows unshifted.
        if (x > fInnerField->getXCount()) {
            return c == 16 ? fInnerField->getValueFromRangeArray(fInnerField->getXCount(), y, z, step, c)
                           : 0.0;
        }
        return fInnerField->getValueFromRangeArray(x, y, z, step, c);
    }
    const int a = getXOffset(step);
    const int limit = fInnerField->getXCount() + a;
    // With 100 inner columns and an offset of -34, x = 1 reads inner column 35, while x = 70 lies
    // beyond the inner field.
    if (a < x && x < limit) {
        return fInnerField->getValueFromRangeArray(x - a, y, z, step, c);
    }
    if (c != 16) {
        return 0.0;
    }
    // Holds the edge value on either side: x = 70 in that example takes column 100, and with an
    // offset of 12, x = 5 takes column 1.
    return fInnerField->getValueFromRangeArray(x <= a ? 1 : fInnerField->getXCount(), y, z, step, c);
}

double TQVFieldExtended::getStoredValueFromRangeArray(int x, int y, int z, int step, int c) const
{
    return getValueFromRangeArray(x, y, z, step, c);
}

bool TQVFieldExtended::calcThisPoint(int xIdx, int yIdx, int zIdx) const
{
    return fInnerField->calcThisPoint(xIdx, yIdx, zIdx);
}
int TQVFieldExtended::getCalculatedAniLength() const
{
    return fInnerField->getCalculatedAniLength();
}
const FieldNameList& TQVFieldExtended::getComponentNames() const
{
    return fInnerField->getComponentNames();
}
const FieldNameList& TQVFieldExtended::getComponentShortNames() const
{
    return fInnerField->getComponentShortNames();
}
int TQVFieldExtended::getDimension() const
{
    return fInnerField->getDimension();
}
double TQVFieldExtended::getGlobalMaxValue(int c) const
{
    return fInnerField->getGlobalMaxValue(c);
}
double TQVFieldExtended::getGlobalMinValue(int c) const
{
    return fInnerField->getGlobalMinValue(c);
}
double TQVFieldExtended::getLocalMaxValue(int c, int anistep) const
{
    return fInnerField->getLocalMaxValue(c, anistep);
}
double TQVFieldExtended::getLocalMinValue(int c, int anistep) const
{
    return fInnerField->getLocalMinValue(c, anistep);
}
std::int8_t TQVFieldExtended::getScaleExp(int c) const
{
    return fInnerField->getScaleExp(c);
}
std::string TQVFieldExtended::getUnitCaption(int c) const
{
    return fInnerField->getUnitCaption(c);
}
std::int8_t TQVFieldExtended::getUnitExp(int c) const
{
    return fInnerField->getUnitExp(c);
}
int TQVFieldExtended::getUnitType(int c) const
{
    return fInnerField->getUnitType(c);
}
int TQVFieldExtended::getValueCount() const
{
    return fInnerField->getValueCount();
}
double TQVFieldExtended::getXValue(int index) const
{
    return fInnerField->getXValue(index);
}
int TQVFieldExtended::getYCount() const
{
    return fInnerField->getYCount();
}
double TQVFieldExtended::getYEnd() const
{
    return fInnerField->getYEnd();
}
double TQVFieldExtended::getYStart() const
{
    return fInnerField->getYStart();
}
double TQVFieldExtended::getYValue(int index) const
{
    return fInnerField->getYValue(index);
}
int TQVFieldExtended::getZCount() const
{
    return fInnerField->getZCount();
}
double TQVFieldExtended::getZEnd() const
{
    return fInnerField->getZEnd();
}
double TQVFieldExtended::getZStart() const
{
    return fInnerField->getZStart();
}
double TQVFieldExtended::getZValue(int index) const
{
    return fInnerField->getZValue(index);
}
// Here x is an inner index and is not shifted as in reads: with an offset of -34, a value set at x
// = 50 shows at x = 16.
void TQVFieldExtended::setValue(int x, int y, int z, int animationstep, int fieldValue, double value)
{
    fInnerField->setValue(x, y, z, animationstep, fieldValue, value);
}
bool TQVFieldExtended::xyPossible() const
{
    return fInnerField->xyPossible();
}
bool TQVFieldExtended::xzPossible() const
{
    return fInnerField->xzPossible();
}
bool TQVFieldExtended::yzPossible() const
{
    return fInnerField->yzPossible();
}

// ---- TQVFieldMirror

TQVFieldMirror::TQVFieldMirror(IQVFieldPtr aInnerField)
    : TQVField(kStoredFieldComponents), fInner(required(std::move(aInnerField)))
{
    // Both halves share the column on the axis, hence 2n - 1: 5 inner columns ending at 40 become
    // 9 from -40 to 40. The inner start is not consulted in x and y, so it has to be 0.
    setXSettings(-fInner->getXEnd(), fInner->getXEnd(), 2 * fInner->getXCount() - 1);
    setYSettings(-fInner->getYEnd(), fInner->getYEnd(), 2 * fInner->getYCount() - 1);
    setZSettings(fInner->getZStart(), fInner->getZEnd(), fInner->getZCount());
}

int TQVFieldMirror::getCalculatedAniLength() const
{
    return fInner->getCalculatedAniLength();
}

double TQVFieldMirror::getValueFromRangeArray(int x, int y, int z, int step, int c) const
{
    checkFieldIndexes(*this, x, y, z, step, c);
    const int n = fInner->getXCount();
    const int m = fInner->getYCount();
    // Strict tests keep the points on both axes in the filled part.
    if (x < n && y < m) {
        return 0.0;
    }
    // The distance from the axis picks the inner column: with n = 5, x = 5 gives 1, while x = 1
    // and x = 9 both give 5.
    return fInner->getValueFromRangeArray(std::abs(x - n) + 1, std::abs(y - m) + 1, z, step, c);
}

double TQVFieldMirror::getStoredValueFromRangeArray(int x, int y, int z, int step, int c) const
{
    return getValueFromRangeArray(x, y, z, step, c);
}

// ---- TFieldForMeshAccess

double TFieldForMeshAccess::getValue(int x, int y, int z, int step, int component) const
{
    // Checking here makes a bad index raise whatever the field behind the reference does with it.
    checkFieldIndexes(fField, x, y, z, step, component);
    return fField.getValueFromRangeArray(x, y, z, step, component);
}

} // namespace lamivex
