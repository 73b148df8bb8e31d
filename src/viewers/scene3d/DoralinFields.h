#pragma once
// The fields the 3D scene reads besides the project's own: a plane field
// shifted along x by sub-frame (the extended field), a quarter field
// mirrored over the whole x-y plane, the read-only view of a field that the
// mesh builder uses, and the per-point offset the mesh builder adds.
//
// Index bases as in every field: grid indexes and components from 1, steps
// from 0, coordinate indexes of an axis from 0. Every value read outside the
// grid, the steps or the components raises std::out_of_range.

#include "data/fields/FieldValueStore.h"
#include "data/fields/QVField.h"

#include <memory>
#include <vector>

namespace lamivex {

// The value store of every field of the scene is the field store itself.
using TQVFieldDataNew = TQVFieldDataExtended;

// Raises std::out_of_range unless (x, y, z) lies in the field's grid, step in
// 0 ... S and component in 1 ... the field's component count.
void checkFieldIndexes(const IQVField& aField, int x, int y, int z, int step, int component);

// A field that shows its inner field shifted along x by an offset that
// depends on the sub-frame and on the parity of the step. Outside the inner
// field only the surface displacement (component 16) continues, taken from
// the inner field's edge columns. The x settings are the extended field's
// own (set by the caller); everything else comes from the inner field.
class TQVFieldExtended : public TQVField {
public:
    // Owns the inner field (not null).
    explicit TQVFieldExtended(IQVFieldPtr aInnerField);
    ~TQVFieldExtended() override;

    // The number of sub-frames (at least 1) and the offsets for the
    // extended field's own x count; the sub-frame becomes factor div 3.
    void setXExtensionFac(int aXExtFac);
    void setSubFrame(int aSubFrame);
    int getXExtensionFac() const { return fXExtensionFactor; }
    int getSubFrame() const { return fSubFrame; }
    // The inner x offset of a step (0 with a single sub-frame).
    int getXOffset(int aniStep) const;
    // The x shift of a step in field units.
    double getXCenterPosition(int aniStep) const;
    const std::vector<int>& getSubIndexesEven() const { return fSubIndexesEven; }
    const std::vector<int>& getSubIndexesOdd() const { return fSubIndexesOdd; }
    const IQVField& innerField() const { return *fInnerField; }

    double getValueFromRangeArray(int x, int y, int z, int animationstep, int fieldValue) const override;
    double getStoredValueFromRangeArray(int x, int y, int z, int animationstep,
                                        int fieldValue) const override;

    bool calcThisPoint(int xIdx, int yIdx, int zIdx) const override;
    int getCalculatedAniLength() const override;
    const FieldNameList& getComponentNames() const override;
    const FieldNameList& getComponentShortNames() const override;
    int getDimension() const override;
    double getGlobalMaxValue(int c) const override;
    double getGlobalMinValue(int c) const override;
    double getLocalMaxValue(int c, int anistep) const override;
    double getLocalMinValue(int c, int anistep) const override;
    std::int8_t getScaleExp(int c) const override;
    std::string getUnitCaption(int c) const override;
    std::int8_t getUnitExp(int c) const override;
    int getUnitType(int c) const override;
    int getValueCount() const override;
    double getXValue(int index) const override;
    int getYCount() const override;
    double getYEnd() const override;
    double getYStart() const override;
    double getYValue(int index) const override;
    int getZCount() const override;
    double getZEnd() const override;
    double getZStart() const override;
    double getZValue(int index) const override;
    void setValue(int x, int y, int z, int animationstep, int fieldValue, double value) override;
    bool xyPossible() const override;
    bool xzPossible() const override;
    bool yzPossible() const override;

private:
    IQVFieldPtr fInnerField;
    int fXExtensionFactor = 1;
    int fSubFrame = 0;
    std::vector<int> fSubIndexesEven{0};
    std::vector<int> fSubIndexesOdd{0};
};

// A field over the whole x-y plane made from a quarter field (x, y >= 0) by
// mirroring at x = 0 and y = 0; the quadrant of negative x and negative y
// stays empty (0).
class TQVFieldMirror : public TQVField {
public:
    // Owns the inner field (not null).
    explicit TQVFieldMirror(IQVFieldPtr aInnerField);

    int getCalculatedAniLength() const override;
    double getValueFromRangeArray(int x, int y, int z, int animationstep, int fieldValue) const override;
    double getStoredValueFromRangeArray(int x, int y, int z, int animationstep,
                                        int fieldValue) const override;
    const IQVField& innerField() const { return *fInner; }

private:
    IQVFieldPtr fInner;
};

// The read-only view of a field that the mesh builder uses.
class IFieldForMeshAccess {
public:
    virtual ~IFieldForMeshAccess() = default;
    virtual int getValueCount() const = 0;
    virtual double getValue(int x, int y, int z, int step, int component) const = 0;
    virtual double getXValue(int index) const = 0;
    virtual double getYValue(int index) const = 0;
    virtual double getZValue(int index) const = 0;
    virtual int getXCount() const = 0;
    virtual int getYCount() const = 0;
    virtual int getZCount() const = 0;
    virtual double getGlobalMaxValue(int component) const = 0;
    virtual double getGlobalMinValue(int component) const = 0;
    virtual double getLocalMaxValue(int component, int step) const = 0;
    virtual double getLocalMinValue(int component, int step) const = 0;
};
using IFieldForMeshAccessPtr = std::shared_ptr<IFieldForMeshAccess>;

// Goes straight to the field, which must outlive it.
class TFieldForMeshAccess : public IFieldForMeshAccess {
public:
    explicit TFieldForMeshAccess(const IQVField& aField) : fField(aField) {}
    int getValueCount() const override { return fField.getValueCount(); }
    // Checked: raises std::out_of_range outside the grid, steps or components.
    double getValue(int x, int y, int z, int step, int component) const override;
    double getXValue(int index) const override { return fField.getXValue(index); }
    double getYValue(int index) const override { return fField.getYValue(index); }
    double getZValue(int index) const override { return fField.getZValue(index); }
    int getXCount() const override { return fField.getXCount(); }
    int getYCount() const override { return fField.getYCount(); }
    int getZCount() const override { return fField.getZCount(); }
    double getGlobalMaxValue(int c) const override { return fField.getGlobalMaxValue(c); }
    double getGlobalMinValue(int c) const override { return fField.getGlobalMinValue(c); }
    double getLocalMaxValue(int c, int step) const override { return fField.getLocalMaxValue(c, step); }
    double getLocalMinValue(int c, int step) const override { return fField.getLocalMinValue(c, step); }

private:
    const IQVField& fField;
};

// The offset the mesh builder adds to a point.
class I3DOffset {
public:
    virtual ~I3DOffset() = default;
    virtual double getOffset(int aXIdx, int aYIdx, int aZIdx) const = 0;
};
using I3DOffsetPtr = std::shared_ptr<I3DOffset>;

class TOffset3DConstant : public I3DOffset {
public:
    explicit TOffset3DConstant(double aValue) : fValue(aValue) {}
    double getOffset(int, int, int) const override { return fValue; }

private:
    double fValue;
};

} // namespace lamivex
