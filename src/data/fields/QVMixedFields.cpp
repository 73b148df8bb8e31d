/*
 * Presents a three-dimensional region as one field while storing values just on two to six flat
 * grids, its parts. Each composite owns its parts and keeps lists of raw pointers to them, so that
 * a setting, a file transfer or a search for extremes is a loop over the right list. Reads pick
 * one part for a grid point, whereas writes go to each part that holds the point, which keeps
 * shared edges equal. Descriptions are read once for the full grid, flattened into one plane per
 * part and placed part by part, before values are loaded. The derived composites add planes to the
 * lists and call their base first, and the factory builds them by type number.
 */
#include "data/fields/QVMixedFields.h"

#include "core/base/Messages.h"

#include <algorithm>
#include <limits>

namespace lamivex {

namespace {
// Start value for extreme searches: a maximum starts at the negative and a minimum at the positive
// limit, so the first finite value replaces it.
constexpr double kMaxDouble = std::numeric_limits<double>::max();

// The parts are fields with file access because each one loads and writes its own value file.
std::unique_ptr<TQVField> newPart()
{
    return std::make_unique<TQVFieldWithFileAcces>();
}

// Without a handler the message goes to showInputError; with one, the caller gets the number and
// an empty detail text.
void reportTo(const TErrorMessageProc& proc, int number)
{
    if (proc)
        proc(number, std::string());
    else
        showInputError(number);
}
} // namespace

// ================================================================ TQVMixedField

TQVMixedField::TQVMixedField(std::unique_ptr<TQVField> aXZField, std::unique_ptr<TQVField> aXYField,
                             bool /*aInitAfterCreation*/)
    : TQVField(kStoredFieldComponents), fXZField(std::move(aXZField)), fXYField(std::move(aXYField))
{
    // The extension ties a part to its value file, and placePart passes it to the file check, so
    // it has to be set before anything is placed or loaded. The parts must not be null. The
    // members are used here because the parameters are empty after the move.
    fXZField->setFieldExtension("xz");
    fXYField->setFieldExtension("xy");
    // The lists hold plain pointers to parts owned by the unique_ptr members, so a part must not
    // be replaced without updating them. The order of fParts is the order in which files are
    // loaded and written.
    fParts = {fXZField.get(), fXYField.get()};
    // A part belongs to an axis list only if its plane extends along that axis. The XZ part is
    // left out of the Y list because its single y value must not be overwritten by a range.
    fXParts = {fXZField.get(), fXYField.get()};
    fYParts = {fXYField.get()};
    fZParts = {fXZField.get()};
    fCountParts = {fXYField.get(), fXZField.get()};
}

// The type number has to match the case in TQVFieldFactory::createField that builds this class,
// since createEmptyField passes the same number.
int TQVMixedField::getFieldType() const
{
    return 1;
}

std::unique_ptr<TQVField> TQVMixedField::createEmptyField() const
{
    return TQVFieldFactory::createField(1);
}

// Finds the part by grid index, counted from 1. Points off both planes have no storage and read as
// 0. On the shared edge y = 1, z = 1 the XZ part answers, which agrees with the XY part as long as
// values are written through setValue.
double TQVMixedField::getStoredValueFromRangeArray(int x, int y, int z, int s, int c) const
{
    if (y > 1 && z > 1)
        return 0.0;
    if (y <= 1)
        return fXZField->getStoredValueFromRangeArray(x, y, z, s, c);
    return fXYField->getStoredValueFromRangeArray(x, y, z, s, c);
}

// Fills one x layer with z running fastest: the point (y, z) lands at (y - 1) * fZcount + z - 1.
// With fZcount = 6, y = 3 and z = 2 this is element 13.
void TQVMixedField::getComponentSlab(int x, int s, int c, std::vector<double>& aValues) const
{
    // The array is sized and zeroed before the range check, so an x or step out of range still
    // gives a full layer of zeros. Negative counts are taken as 0, since the cast to size_t would
    // turn them into huge sizes.
    aValues.assign(
        static_cast<std::size_t>(std::max(0, fYcount)) * static_cast<std::size_t>(std::max(0, fZcount)), 0.0);
    if (x < 1 || x > fXcount || s < 0 || s > fAniSteps)
        return;
    std::size_t k = 0;
    for (int y = 1; y <= fYcount; ++y)
        for (int z = 1; z <= fZcount; ++z)
            aValues[k++] = getValueFromRangeArray(x, y, z, s, c);
}

// aValues must point to at least count vectors; entry i receives the layer of components[i].
void TQVMixedField::getComponentSlabs(int x, int s, const int* components, std::size_t count,
                                      std::vector<double>* aValues) const
{
    for (std::size_t i = 0; i < count; ++i)
        getComponentSlab(x, s, components[i], aValues[i]);
}

// Two separate tests, not an else: a point with y = 1 and z = 1 is stored in both parts, so the
// edge is the same whichever part is read. A value for a point on neither plane is dropped.
void TQVMixedField::setValue(int x, int y, int z, int s, int c, double value)
{
    if (y == 1)
        fXZField->setValue(x, y, z, s, c, value);
    if (z == 1)
        fXYField->setValue(x, y, z, s, c, value);
}

// The composites calculate the points their parts hold (indexes from 1).
bool TQVMixedField::calcThisPoint(int /*xIdx*/, int yIdx, int zIdx) const
{
    return yIdx == 1 || zIdx == 1;
}

// Flattens the region to one grid point along the normal and leaves the other two axes alone. With
// normal 'y' and at = 0, a grid of 10 x 8 x 6 becomes 10 x 1 x 6 with y1 = y2 = 0. Any letter
// other than 'x' and 'y' is treated as 'z'.
TRegionInputs TQVMixedField::planeOf(const TRegionInputs& r, char normal, double at)
{
    TRegionInputs p = r;
    switch (normal) {
    case 'x':
        p.x1 = p.x2 = at;
        p.xn = 1;
        break;
    case 'y':
        p.y1 = p.y2 = at;
        p.yn = 1;
        break;
    default:
        p.z1 = p.z2 = at;
        p.zn = 1;
        break;
    }
    return p;
}

void TQVMixedField::init(const TRegionInputs& inputs)
{
    fXZField->init(planeOf(inputs, 'y', inputs.y1));
    fXYField->init(planeOf(inputs, 'z', 0));
}

// Returns 0 on success and 1 at the first part that fails. Parts set up before that one keep their
// stores, so cleaning up is left to the caller.
int TQVMixedField::initField(int aAnisteps)
{
    for (TQVField* part : fParts)
        if (part->initField(aAnisteps) != 0)
            return 1;
    return 0;
}

void TQVMixedField::setAnimationSteps(int steps)
{
    for (TQVField* part : fParts)
        part->setAnimationSteps(steps);
}

// Read from one part only, which relies on all parts having the same number of steps; initField
// and setAnimationSteps keep it so.
int TQVMixedField::getCalculatedAniLength() const
{
    return fXYField->getCalculatedAniLength();
}
int TQVMixedField::getValueCount() const
{
    return fXYField->getValueCount();
}

// Sums over fCountParts rather than fParts, so a derived class decides by that list which parts
// are counted.
std::int64_t TQVMixedField::getCalculatedPointCount() const
{
    std::int64_t sum = 0;
    for (const TQVField* part : fCountParts)
        sum += part->getCalculatedPointCount();
    return sum;
}

// Only parts that extend along x take the range. A plane with x as its normal keeps its one fixed
// position.
void TQVMixedField::setXSettings(double x1, double x2, int xn)
{
    for (TQVField* part : fXParts)
        part->setXSettings(x1, x2, xn);
}

void TQVMixedField::setYSettings(double y1, double y2, int yn)
{
    for (TQVField* part : fYParts)
        part->setYSettings(y1, y2, yn);
}

void TQVMixedField::setZSettings(double z1, double z2, int zn)
{
    for (TQVField* part : fZParts)
        part->setZSettings(z1, z2, zn);
}

void TQVMixedField::setXValues(const ExtNArray& values)
{
    for (TQVField* part : fXParts)
        part->setXValues(values);
}

void TQVMixedField::setYValues(const ExtNArray& values)
{
    for (TQVField* part : fYParts)
        part->setYValues(values);
}

void TQVMixedField::setZValues(const ExtNArray& values)
{
    for (TQVField* part : fZParts)
        part->setZValues(values);
}

// Each axis is read from a part that extends along it: x and z from the XZ part, y from the XY
// part. The XZ part knows just one y value, so asking it for the y range would give a single
// point.
double TQVMixedField::getXStart() const
{
    return fXZField->getXStart();
}
double TQVMixedField::getYStart() const
{
    return fXYField->getYStart();
}
double TQVMixedField::getZStart() const
{
    return fXZField->getZStart();
}
double TQVMixedField::getXEnd() const
{
    return fXZField->getXEnd();
}
double TQVMixedField::getYEnd() const
{
    return fXYField->getYEnd();
}
double TQVMixedField::getZEnd() const
{
    return fXZField->getZEnd();
}
int TQVMixedField::getXCount() const
{
    return fXZField->getXCount();
}
int TQVMixedField::getYCount() const
{
    return fXYField->getYCount();
}
int TQVMixedField::getZCount() const
{
    return fXZField->getZCount();
}
int TQVMixedField::getDimension() const
{
    return 3;
}
double TQVMixedField::getXValue(int index) const
{
    return fXZField->getXValue(index);
}
double TQVMixedField::getYValue(int index) const
{
    return fXYField->getYValue(index);
}
double TQVMixedField::getZValue(int index) const
{
    return fXZField->getZValue(index);
}
bool TQVMixedField::isXRangeConstant() const
{
    return fXZField->isXRangeConstant();
}
bool TQVMixedField::isYRangeConstant() const
{
    return fXYField->isYRangeConstant();
}
bool TQVMixedField::isZRangeConstant() const
{
    return fXZField->isZRangeConstant();
}

// Names and units are read from the XZ part alone, on behalf of all parts.
const FieldNameList& TQVMixedField::getComponentNames() const
{
    return fXZField->getComponentNames();
}
const FieldNameList& TQVMixedField::getComponentShortNames() const
{
    return fXZField->getComponentShortNames();
}
int TQVMixedField::getUnitType(int c) const
{
    return fXZField->getUnitType(c);
}
std::string TQVMixedField::getUnitCaption(int c) const
{
    return fXZField->getUnitCaption(c);
}
std::int8_t TQVMixedField::getUnitExp(int c) const
{
    return fXZField->getUnitExp(c);
}
std::int8_t TQVMixedField::getScaleExp(int c) const
{
    return fXZField->getScaleExp(c);
}

// Goes to each part, because the getters ask only the XZ part and the others would otherwise keep
// a different unit for the same component.
void TQVMixedField::changeUnitType(int aIndex, std::int8_t aValue)
{
    for (TQVField* part : fParts)
        part->changeUnitType(aIndex, aValue);
}

int TQVMixedField::getXZPlaneCount() const
{
    return 1;
}
int TQVMixedField::getYZPlaneCount() const
{
    return 0;
}
int TQVMixedField::getXYPlaneCount() const
{
    return fXZField->getZCount();
}
double TQVMixedField::getXZPlaneValue(int) const
{
    return fXZField->getYStart();
}
double TQVMixedField::getYZPlaneValue(int) const
{
    return fXZField->getXStart();
}
double TQVMixedField::getXYPlaneValue(int p) const
{
    return fXZField->getZValue(p);
}
bool TQVMixedField::xyPossible() const
{
    return true;
}
bool TQVMixedField::xzPossible() const
{
    return true;
}
bool TQVMixedField::yzPossible() const
{
    return false;
}

// Combines the extremes the parts already hold and scans no values itself, so the parts must have
// theirs up to date. With part maxima of 3.5 and 7.0 the composite gets 7.0.
void TQVMixedField::mergeExtremesFromParts()
{
    const int steps = getCalculatedAniLength();
    sizeExtremeArrays(steps);
    for (int c = 1; c <= kFieldComponentCount; ++c) {
        const std::size_t k = static_cast<std::size_t>(c - 1);
        double gmax = -kMaxDouble, gmin = kMaxDouble;
        for (const TQVField* part : fParts) {
            // The running value has to stay the first argument: std::max and std::min return the
            // first one when the comparison fails, so a NaN from a part is passed over instead of
            // spreading.
            gmax = std::max(gmax, part->getGlobalMaxValue(c));
            gmin = std::min(gmin, part->getGlobalMinValue(c));
        }
        fGlobalMax[k] = gmax;
        fGlobalMin[k] = gmin;
        // Steps are counted from 0 up to and including the highest index, so steps = 4 gives five
        // entries.
        for (int s = 0; s <= steps; ++s) {
            double lmax = -kMaxDouble, lmin = kMaxDouble;
            for (const TQVField* part : fParts) {
                lmax = std::max(lmax, part->getLocalMaxValue(c, s));
                lmin = std::min(lmin, part->getLocalMinValue(c, s));
            }
            fLocalMax[static_cast<std::size_t>(s)][k] = lmax;
            fLocalMin[static_cast<std::size_t>(s)][k] = lmin;
        }
    }
}

// The parts search first, since the merge only reads their results.
void TQVMixedField::FindMinMaxForRangeArray()
{
    for (TQVField* part : fParts)
        part->FindMinMaxForRangeArray();
    mergeExtremesFromParts();
}

// Refreshes one component at one step in the parts and here; the global extremes are left
// unchanged. An index out of range returns before any part is searched, though the arrays have
// been sized by then.
void TQVMixedField::FindLocalMinMaxForRangeArray(int aFieldValue, int aAniIdx)
{
    const int steps = getCalculatedAniLength();
    sizeExtremeArrays(steps);
    if (aFieldValue < 1 || aFieldValue > kFieldComponentCount || aAniIdx < 0 || aAniIdx > steps)
        return;
    double lmax = -kMaxDouble, lmin = kMaxDouble;
    for (TQVField* part : fParts) {
        part->FindLocalMinMaxForRangeArray(aFieldValue, aAniIdx);
        lmax = std::max(lmax, part->getLocalMaxValue(aFieldValue, aAniIdx));
        lmin = std::min(lmin, part->getLocalMinValue(aFieldValue, aAniIdx));
    }
    fLocalMax[static_cast<std::size_t>(aAniIdx)][static_cast<std::size_t>(aFieldValue - 1)] = lmax;
    fLocalMin[static_cast<std::size_t>(aAniIdx)][static_cast<std::size_t>(aFieldValue - 1)] = lmin;
}

// Places one part in a fixed order: the value count, then the value file, and only then the store.
// A description that does not fit its file is thus refused before memory is taken for this part.
bool TQVMixedField::placePart(TQVField& part, const TRegionInputs& r, int steps,
                              const TErrorMessageProc& aErrorMessageProc)
{
    // A grid whose value count cannot be used is reported with the same message as a failed
    // allocation, so the user is told to decrease the counts in both cases.
    if (!fieldValueCount(part.getValueCount(), r.xn, r.yn, r.zn, steps)) {
        reportTo(aErrorMessageProc, kMsgNotEnoughMemory);
        return false;
    }
    // The file is checked only while initFieldWithValueFile has set the name; initFieldFromFile
    // leaves it empty and places the parts without looking for value files.
    if (!fValueFileToCheck.empty() &&
        !checkValueFileForDescription(fValueFileToCheck, part.getFieldExtension(), r, steps,
                                      part.getValueCount(), aErrorMessageProc, fGridFromDefaults))
        return false;
    part.init(r);
    if (part.initField(steps) != 0) {
        reportTo(aErrorMessageProc, kMsgNotEnoughMemory);
        return false;
    }
    return true;
}

// The && stops at the first part that fails, so one message is reported and later parts are not
// touched.
bool TQVMixedField::placePartsFromDescription(const TFieldDescription& d, const TErrorMessageProc& proc)
{
    return placePart(*fXZField, planeOf(d.region, 'y', 0), d.aniSteps, proc) &&
           placePart(*fXYField, planeOf(d.region, 'z', 0), d.aniSteps, proc);
}

bool TQVMixedField::initFieldFromFile(const std::string& fileName, const std::string& fieldSection,
                                      const std::string& aniSection,
                                      const TErrorMessageProc& aErrorMessageProc)
{
    TFieldDescription d;
    // The plane extension is passed empty so that the full grid is read; planeOf then flattens it
    // for each part. An extension such as "xz" would force yn = 1 and lose the y count the XY part
    // needs.
    if (!readFieldDescription(fileName, fieldSection, aniSection, std::string(), d, aErrorMessageProc))
        return false;
    return placePartsFromDescription(d, aErrorMessageProc);
}

bool TQVMixedField::initFieldWithValueFile(const std::string& fileName, const std::string& fieldSection,
                                           const std::string& aniSection,
                                           const TErrorMessageProc& aErrorMessageProc)
{
    TFieldDescription d;
    if (!readFieldDescription(fileName, fieldSection, aniSection, std::string(), d, aErrorMessageProc))
        return false;
    // The name and the default-grid flag travel to placePart as members, because the virtual
    // placePartsFromDescription has no parameter for them. Both are reset after success and
    // failure alike, so a later placement without a value file is not checked against this one.
    fValueFileToCheck = fileName;
    fGridFromDefaults = d.gridFromDefaults;
    const bool placed = placePartsFromDescription(d, aErrorMessageProc);
    fValueFileToCheck.clear();
    fGridFromDefaults = false;
    if (!placed)
        emptyField(); // the parts placed before the failing one give their stores back
    return placed;
}

// All parts get the same description file name, and their extensions tell the value files apart. A
// failure stops the loop: parts already loaded keep their values and the composite's extremes are
// not merged.
bool TQVMixedField::loadFieldFromFile(const std::string& fileName, bool aHideSplash,
                                      const TErrorMessageProc& aErrorMessageProc)
{
    for (TQVField* part : fParts)
        if (!part->loadFieldFromFile(fileName, aHideSplash, aErrorMessageProc))
            return false;
    mergeExtremesFromParts();
    return true;
}

// Loads values only and does not merge extremes, unlike loadFieldFromFile.
bool TQVMixedField::LoadValues(const std::string& fileName, const TErrorMessageProc& aErrorMessageProc)
{
    for (TQVField* part : fParts)
        if (!part->LoadValues(fileName, aErrorMessageProc))
            return false;
    return true;
}

void TQVMixedField::WriteValues(const std::string& fileName, bool aSaveBinary)
{
    for (TQVField* part : fParts)
        part->WriteValues(fileName, aSaveBinary);
}

// ================================================================ TQVMixed3Fields

TQVMixed3Fields::TQVMixed3Fields(std::unique_ptr<TQVField> aXZField, std::unique_ptr<TQVField> aXYField,
                                 std::unique_ptr<TQVField> aYZField)
    : TQVMixedField(std::move(aXZField), std::move(aXYField)), fyzField(std::move(aYZField))
{
    // The base constructor has already listed the XZ and XY parts, so the YZ part comes third. It
    // joins the Y and Z lists but not the X list, as its x is fixed.
    fyzField->setFieldExtension("yz");
    fParts.push_back(fyzField.get());
    fYParts.push_back(fyzField.get());
    fZParts.push_back(fyzField.get());
    fCountParts.push_back(fyzField.get());
    for (TQVField* part : fParts) {
        part->setXSymmetric(false);
        part->setYSymmetric(false);
    }
    FindMinMaxForRangeArray();
}

int TQVMixed3Fields::getFieldType() const
{
    return 2;
}

std::unique_ptr<TQVField> TQVMixed3Fields::createEmptyField() const
{
    return TQVFieldFactory::createField(2);
}

// The YZ part takes precedence on its edges with the other two planes. Its only x index is 1, so x
// can be passed on unchanged.
double TQVMixed3Fields::getStoredValueFromRangeArray(int x, int y, int z, int s, int c) const
{
    if (x == 1)
        return fyzField->getStoredValueFromRangeArray(x, y, z, s, c);
    return TQVMixedField::getStoredValueFromRangeArray(x, y, z, s, c);
}

// Adds the YZ plane to the base's writes. The corner (1, 1, 1) is therefore stored in three parts.
void TQVMixed3Fields::setValue(int x, int y, int z, int s, int c, double value)
{
    TQVMixedField::setValue(x, y, z, s, c, value);
    if (x == 1)
        fyzField->setValue(x, y, z, s, c, value);
}

bool TQVMixed3Fields::calcThisPoint(int xIdx, int yIdx, int zIdx) const
{
    return xIdx == 1 || TQVMixedField::calcThisPoint(xIdx, yIdx, zIdx);
}

void TQVMixed3Fields::init(const TRegionInputs& inputs)
{
    TQVMixedField::init(inputs);
    fyzField->init(planeOf(inputs, 'x', inputs.x1));
}

int TQVMixed3Fields::getYZPlaneCount() const
{
    return 1;
}
bool TQVMixed3Fields::yzPossible() const
{
    return true;
}

// The base places its two parts first; if one fails, the YZ part is not tried.
bool TQVMixed3Fields::placePartsFromDescription(const TFieldDescription& d, const TErrorMessageProc& proc)
{
    return TQVMixedField::placePartsFromDescription(d, proc) &&
           placePart(*fyzField, planeOf(d.region, 'x', 0), d.aniSteps, proc);
}

// ================================================================ TQVMixed6Fields

TQVMixed6Fields::TQVMixed6Fields(std::unique_ptr<TQVField> aXZ1Field, std::unique_ptr<TQVField> aXY1Field,
                                 std::unique_ptr<TQVField> aYZ1Field, std::unique_ptr<TQVField> aXZ2Field,
                                 std::unique_ptr<TQVField> aXY2Field, std::unique_ptr<TQVField> aYZ2Field)
    : TQVMixed3Fields(std::move(aXZ1Field), std::move(aXY1Field), std::move(aYZ1Field)),
      fyz2Field(std::move(aYZ2Field)), fxz2Field(std::move(aXZ2Field)), fxy2Field(std::move(aXY2Field))
{
    fyz2Field->setFieldExtension("yz2");
    fxz2Field->setFieldExtension("xz2");
    fxy2Field->setFieldExtension("xy2");
    // The far faces join the lists by the axes they extend along: yz2 is missing from the X list,
    // xz2 from the Y list and xy2 from the Z list.
    fParts.insert(fParts.end(), {fyz2Field.get(), fxz2Field.get(), fxy2Field.get()});
    fXParts.insert(fXParts.end(), {fxy2Field.get(), fxz2Field.get()});
    fYParts.insert(fYParts.end(), {fyz2Field.get(), fxy2Field.get()});
    fZParts.insert(fZParts.end(), {fyz2Field.get(), fxz2Field.get()});
    fCountParts.insert(fCountParts.end(), {fyz2Field.get(), fxz2Field.get(), fxy2Field.get()});
}

int TQVMixed6Fields::getFieldType() const
{
    return 4;
}

std::unique_ptr<TQVField> TQVMixed6Fields::createEmptyField() const
{
    return TQVFieldFactory::createField(4);
}

// The near faces are asked first, then far x, far y and far z. On a 10 x 8 x 6 grid, (10, 8, 3) is
// read from the yz2 part as (1, 8, 3): a far part has one point along its normal, so that index
// becomes 1.
double TQVMixed6Fields::getStoredValueFromRangeArray(int x, int y, int z, int s, int c) const
{
    if (x == 1 || y == 1 || z == 1)
        return TQVMixed3Fields::getStoredValueFromRangeArray(x, y, z, s, c);
    if (x == getXCount())
        return fyz2Field->getStoredValueFromRangeArray(1, y, z, s, c);
    if (y == getYCount())
        return fxz2Field->getStoredValueFromRangeArray(x, 1, z, s, c);
    // The far XY face, also for points inside the cuboid.
    return fxy2Field->getStoredValueFromRangeArray(x, y, 1, s, c);
}

// Writes to each face the point lies on, so that edges agree whatever order the reads use. On a 10
// x 8 x 6 grid, (10, 8, 6) goes to all three far parts.
void TQVMixed6Fields::setValue(int x, int y, int z, int s, int c, double value)
{
    TQVMixed3Fields::setValue(x, y, z, s, c, value);
    if (x == getXCount())
        fyz2Field->setValue(1, y, z, s, c, value);
    if (y == getYCount())
        fxz2Field->setValue(x, 1, z, s, c, value);
    if (z == getZCount())
        fxy2Field->setValue(x, y, 1, s, c, value);
}

// True for the surface of the cuboid only. A 10 x 8 x 6 grid has 480 points, of which the 8 x 6 x
// 4 = 192 inside are skipped and 288 are calculated.
bool TQVMixed6Fields::calcThisPoint(int xIdx, int yIdx, int zIdx) const
{
    return TQVMixed3Fields::calcThisPoint(xIdx, yIdx, zIdx) || xIdx == getXCount() || yIdx == getYCount() ||
           zIdx == getZCount();
}

void TQVMixed6Fields::init(const TRegionInputs& inputs)
{
    TQVMixed3Fields::init(inputs);
    fxz2Field->init(planeOf(inputs, 'y', inputs.y2));
    fxy2Field->init(planeOf(inputs, 'z', inputs.z2));
    fyz2Field->init(planeOf(inputs, 'x', inputs.x2));
}

bool TQVMixed6Fields::LoadValues(const std::string& fileName, const TErrorMessageProc& aErrorMessageProc)
{
    // Uses its own order, with xy2 before xz2, unlike fParts. The order decides which part's
    // failure is reported first and which parts are already loaded by then.
    for (TQVField* part :
         {fXZField.get(), fXYField.get(), fyzField.get(), fyz2Field.get(), fxy2Field.get(), fxz2Field.get()})
        if (!part->LoadValues(fileName, aErrorMessageProc))
            return false;
    return true;
}

int TQVMixed6Fields::getXZPlaneCount() const
{
    return 2;
}
int TQVMixed6Fields::getYZPlaneCount() const
{
    return 2;
}
int TQVMixed6Fields::getXYPlaneCount() const
{
    return 2;
}

// Plane 0 is the near face; any other number is taken as the far one.
double TQVMixed6Fields::getXZPlaneValue(int p) const
{
    return p == 0 ? TQVMixed3Fields::getXZPlaneValue(p) : fxz2Field->getYStart();
}

double TQVMixed6Fields::getYZPlaneValue(int p) const
{
    return p == 0 ? TQVMixed3Fields::getYZPlaneValue(p) : fyz2Field->getXStart();
}

double TQVMixed6Fields::getXYPlaneValue(int p) const
{
    return p == 0 ? TQVMixed3Fields::getXYPlaneValue(p) : fxy2Field->getZStart();
}

// Turns a plane number into a grid index from 1: with 6 points along z, plane 0 gives 1 and plane
// 1 gives 6.
int TQVMixed6Fields::getZIndexOfXYPlane(int p) const
{
    return p == 0 ? 1 : getZCount();
}
int TQVMixed6Fields::getYIndexOfXZPlane(int p) const
{
    return p == 0 ? 1 : getYCount();
}
int TQVMixed6Fields::getXIndexOfYZPlane(int p) const
{
    return p == 0 ? 1 : getXCount();
}

// The far faces are placed at the end values x2, y2 and z2 of the description, after the three
// near ones.
bool TQVMixed6Fields::placePartsFromDescription(const TFieldDescription& d, const TErrorMessageProc& proc)
{
    const TRegionInputs& r = d.region;
    return TQVMixed3Fields::placePartsFromDescription(d, proc) &&
           placePart(*fyz2Field, planeOf(r, 'x', r.x2), d.aniSteps, proc) &&
           placePart(*fxz2Field, planeOf(r, 'y', r.y2), d.aniSteps, proc) &&
           placePart(*fxy2Field, planeOf(r, 'z', r.z2), d.aniSteps, proc);
}

// ================================================================ TQVCuttedCubeField

TQVCuttedCubeField::TQVCuttedCubeField(std::unique_ptr<TQVField> aXZField, std::unique_ptr<TQVField> aXYField,
                                       std::unique_ptr<TQVField> aYZField,
                                       std::unique_ptr<TQVField> aYZZeroField,
                                       std::unique_ptr<TQVField> aXZZeroField)
    : TQVMixed3Fields(std::move(aXZField), std::move(aXYField), std::move(aYZField)),
      fYZZeroField(std::move(aYZZeroField)), fXZZeroField(std::move(aXZZeroField))
{
    fYZZeroField->setFieldExtension("yz0");
    fXZZeroField->setFieldExtension("xz0");
    // The zero planes join fParts, so the inherited loops load, write and search them as well.
    fParts.insert(fParts.end(), {fYZZeroField.get(), fXZZeroField.get()});
    updateZeroIndexes();
}

int TQVCuttedCubeField::getFieldType() const
{
    return 3;
}

// A copy is a cut cube again, so the zero planes survive it.
std::unique_ptr<TQVField> TQVCuttedCubeField::createEmptyField() const
{
    return TQVFieldFactory::createField(3);
}

// The x index is looked up in the XZ part and the y index in the YZ part, because the other zero
// part holds a single position on that axis. Must run again whenever the axes of these parts
// change, or reads and writes go to the wrong grid lines.
void TQVCuttedCubeField::updateZeroIndexes()
{
    fXZeroIndex = fXZZeroField->findLowerIndexForXPos(0);
    fYZeroIndex = fYZZeroField->findLowerIndexForYPos(0);
}

// The zero planes are tested before the outer ones. The stored index is one below the grid index:
// with fXZeroIndex = 4, points with x = 5 come from the yz0 part, at its only x index 1. Where
// both zero planes cross, that part answers.
double TQVCuttedCubeField::getStoredValueFromRangeArray(int x, int y, int z, int s, int c) const
{
    if (x == fXZeroIndex + 1)
        return fYZZeroField->getStoredValueFromRangeArray(1, y, z, s, c);
    if (y == fYZeroIndex + 1)
        return fXZZeroField->getStoredValueFromRangeArray(x, 1, z, s, c);
    return TQVMixed3Fields::getStoredValueFromRangeArray(x, y, z, s, c);
}

// A point on several planes is written to each of them, including both zero parts where they
// cross.
void TQVCuttedCubeField::setValue(int x, int y, int z, int s, int c, double value)
{
    TQVMixed3Fields::setValue(x, y, z, s, c, value);
    if (x == fXZeroIndex + 1)
        fYZZeroField->setValue(1, y, z, s, c, value);
    if (y == fYZeroIndex + 1)
        fXZZeroField->setValue(x, 1, z, s, c, value);
}

bool TQVCuttedCubeField::calcThisPoint(int xIdx, int yIdx, int zIdx) const
{
    return TQVMixed3Fields::calcThisPoint(xIdx, yIdx, zIdx) || xIdx == fXZeroIndex + 1 ||
           yIdx == fYZeroIndex + 1;
}

void TQVCuttedCubeField::init(const TRegionInputs& inputs)
{
    TQVMixed3Fields::init(inputs);
    fYZZeroField->init(planeOf(inputs, 'x', 0));
    fXZZeroField->init(planeOf(inputs, 'y', 0));
    // Comes last because the indexes are looked up in the axes that the two init calls above have
    // just set.
    updateZeroIndexes();
}

int TQVCuttedCubeField::getXZPlaneCount() const
{
    return 2;
}
int TQVCuttedCubeField::getYZPlaneCount() const
{
    return 2;
}

double TQVCuttedCubeField::getXZPlaneValue(int p) const
{
    return p == 0 ? TQVMixed3Fields::getXZPlaneValue(p) : 0.0;
}

double TQVCuttedCubeField::getYZPlaneValue(int p) const
{
    return p == 0 ? TQVMixed3Fields::getYZPlaneValue(p) : 0.0;
}

// Plane 1 is the zero plane: its grid index is the zero index + 1.
int TQVCuttedCubeField::getYIndexOfXZPlane(int p) const
{
    // With fYZeroIndex = 4, plane 0 gives grid index 1 and plane 1 gives 5.
    return p == 1 ? fYZeroIndex + 1 : p + 1;
}
int TQVCuttedCubeField::getXIndexOfYZPlane(int p) const
{
    return p == 1 ? fXZeroIndex + 1 : p + 1;
}

bool TQVCuttedCubeField::placePartsFromDescription(const TFieldDescription& d, const TErrorMessageProc& proc)
{
    const bool placed = TQVMixed3Fields::placePartsFromDescription(d, proc) &&
                        placePart(*fYZZeroField, planeOf(d.region, 'x', 0), d.aniSteps, proc) &&
                        placePart(*fXZZeroField, planeOf(d.region, 'y', 0), d.aniSteps, proc);
    // Runs after a failure too, since some parts may already have been given new axes.
    updateZeroIndexes();
    return placed;
}

// ================================================================ TQVFieldFactory

std::unique_ptr<TQVField> TQVFieldFactory::createField(int fieldType, bool /*aAvoidCustomerDefined*/)
{
    // The numbers are those returned by getFieldType, so a copy made through createEmptyField has
    // the class of its source. The parts are passed in without extensions; each composite's
    // constructor assigns them by argument position. Any other number gives a single field with
    // file access.
    switch (fieldType) {
    case 1:
        return std::make_unique<TQVMixedField>(newPart(), newPart());
    case 2:
        return std::make_unique<TQVMixed3Fields>(newPart(), newPart(), newPart());
    case 3:
        return std::make_unique<TQVCuttedCubeField>(newPart(), newPart(), newPart(), newPart(), newPart());
    case 4:
        return std::make_unique<TQVMixed6Fields>(newPart(), newPart(), newPart(), newPart(), newPart(),
                                                 newPart());
    default:
        return newPart();
    }
}

std::unique_ptr<TQVField> TQVFieldFactory::create2SideField()
{
    return createField(1);
}
std::unique_ptr<TQVField> TQVFieldFactory::create3SideField()
{
    return createField(2);
}
std::unique_ptr<TQVField> TQVFieldFactory::create6SideField()
{
    return createField(4);
}

} // namespace lamivex
