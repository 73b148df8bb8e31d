#pragma once
// The result field: a cuboid grid of x, y and z points with, for every
// animation step, 28 stored value components per point and five more derived
// on reading. IQVField is the contract every user of a field reads and
// writes through; TQVField is the single field.
//
// Index bases: grid indexes and components count from 1, animation steps
// from 0; coordinate indexes of an axis and plane numbers from 0.
//
// Ownership: a field is owned by whoever creates it (or asks for a copy);
// others keep plain pointers or references.

#include "core/base/LamivexTypes.h"
#include "core/terms/TermFieldAccess.h"
#include "data/fields/FieldValueStore.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

constexpr int kStoredFieldComponents = 28;
constexpr int kUnitTypeCount = 8;

using Ext28Array = std::array<double, kStoredFieldComponents>;
using FieldNameList = std::vector<std::string>;
// Debug output of a copy; accepted and not called.
using TShowDebugProc = std::function<void(const std::string&)>;
// Error report of a loader: message number and added text.
using TErrorMessageProc = std::function<void(int, const std::string&)>;

class IQVField;
using IQVFieldPtr = std::unique_ptr<IQVField>;

class IQVField : public ITermFieldAccess {
public:
    ~IQVField() override = default;

    virtual void setValueCount(int aValues) = 0;
    // Whether the calculation fills grid point (xIdx, yIdx, zIdx), indexes from 1
    // as in value access, for every field type: one loop over 1..X, 1..Y, 1..Z
    // asks this and stores with setValue.
    virtual bool calcThisPoint(int xIdx, int yIdx, int zIdx) const = 0;
    virtual IQVFieldPtr copy(const TShowDebugProc& aShowDebugProc = {}) const = 0;
    virtual IQVFieldPtr copyWithoutData() const = 0;
    virtual void emptyField() = 0;
    virtual void expandField(double contactRadius) = 0;
    virtual int findLowerIndexForXPos(double xvalue) const = 0;
    virtual int findLowerIndexForYPos(double yvalue) const = 0;
    virtual int findLowerIndexForZPos(double zvalue) const = 0;
    virtual void FindLocalMinMaxForRangeArray(int aFieldValue, int aAniIdx) = 0;
    virtual void FindMinMaxForRangeArray() = 0;
    virtual int getCalculatedAniLength() const = 0;
    virtual const FieldNameList& getComponentNames() const = 0;
    virtual const FieldNameList& getComponentShortNames() const = 0;
    virtual int getDimension() const = 0;
    virtual int getFieldType() const = 0;
    virtual double getGlobalMaxValue(int c) const = 0;
    virtual double getGlobalMinValue(int c) const = 0;
    virtual double getLocalMaxValue(int c, int anistep) const = 0;
    virtual double getLocalMinValue(int c, int anistep) const = 0;
    virtual TRegionInputs getRangeValues() const = 0;
    virtual std::int8_t getScaleExp(int c) const = 0;
    virtual int getUnitType(int c) const = 0;
    virtual int getValueCount() const = 0;
    virtual double getValueFromRangeArrayForPos(double xpos, double ypos, double zpos, int animationstep,
                                                int fieldValue) const = 0;
    // Component c of points (x, y, 1) ... (x, y, aCount) at step s, as
    // getValueFromRangeArray answers them, into aValues.
    virtual void readComponentZLine(int x, int y, int s, int c, int aCount, double* aValues) const
    {
        for (int z = 1; z <= aCount; ++z)
            aValues[z - 1] = getValueFromRangeArray(x, y, z, s, c);
    }
    virtual std::string getXAxisCaption() const = 0;
    virtual std::string getXAxisUnit() const = 0;
    virtual int getXCount() const = 0;
    virtual double getXEnd() const = 0;
    virtual double getXStart() const = 0;
    virtual int getXYPlaneCount() const = 0;
    virtual double getXYPlaneValue(int p) const = 0;
    virtual int getXZPlaneCount() const = 0;
    virtual double getXZPlaneValue(int p) const = 0;
    virtual std::string getYAxisCaption() const = 0;
    virtual std::string getYAxisUnit() const = 0;
    virtual int getYCount() const = 0;
    virtual double getYEnd() const = 0;
    virtual double getYStart() const = 0;
    virtual int getYZPlaneCount() const = 0;
    virtual double getYZPlaneValue(int p) const = 0;
    virtual int getZIndexOfXYPlane(int p) const = 0;
    virtual int getYIndexOfXZPlane(int p) const = 0;
    virtual int getXIndexOfYZPlane(int p) const = 0;
    virtual std::string getZAxisCaption() const = 0;
    virtual std::string getZAxisUnit() const = 0;
    virtual int getZCount() const = 0;
    virtual double getZEnd() const = 0;
    virtual double getZStart() const = 0;
    virtual void init(const TRegionInputs& inputs) = 0;
    // Sizes the store for steps 0 ... aAnisteps, all values 0; answers 0, or
    // 1 when the store could not be sized (counts below 1, too many values).
    virtual int initField(int aAnisteps) = 0;
    // Reads the grid from section aFieldSection and the step count from
    // aAniSection of the ini file; answers false (reported through the
    // procedure, or as an input error without one) for a description that
    // cannot be used, and then leaves the field unchanged.
    virtual bool initFieldFromFile(const std::string& fileName, const std::string& fieldSection,
                                   const std::string& aniSection,
                                   const TErrorMessageProc& aErrorMessageProc = {}) = 0;
    // initFieldFromFile for a field that is to be loaded next: each store is
    // sized only after the value file it will load was found and is long
    // enough for the description, so a description without its values costs
    // no memory. False, reported, when a file is missing or too short; the
    // field then holds no store this call sized.
    virtual bool initFieldWithValueFile(const std::string& fileName, const std::string& fieldSection,
                                        const std::string& aniSection,
                                        const TErrorMessageProc& aErrorMessageProc) = 0;
    virtual bool loadFieldFromFile(const std::string& fileName, bool aHideSplash,
                                   const TErrorMessageProc& aErrorMessageProc) = 0;
    virtual bool LoadValues(const std::string& fileName, const TErrorMessageProc& aErrorMessageProc) = 0;
    virtual void setAnimationSteps(int steps) = 0;
    virtual void SetArray(const Ext28Array& vals, int laufx, int laufy, int laufz, int ani) = 0;
    virtual void setFieldExtension(const std::string& ext) = 0;
    virtual std::string getFieldExtension() const = 0;
    virtual void setLoadedValues(std::int64_t loaded) = 0;
    virtual void setLoadingText() = 0;
    virtual void setValue(int x, int y, int z, int animationstep, int fieldValue, double value) = 0;
    // Gives `field` this field's grid, metadata and stored values.
    virtual void setValues2Copy(IQVField& field, const TShowDebugProc& aShowDebugProc = {}) const = 0;
    virtual void setValueWithNewIndex(int x, int y, int z, int animationstep, int fieldValue,
                                      double value) = 0;
    virtual void setXSettings(double x1, double x2, int xn) = 0;
    virtual void setXValues(const ExtNArray& values) = 0;
    virtual void setXYSymmetry(bool x, bool y) = 0;
    virtual void setYSettings(double y1, double y2, int yn) = 0;
    virtual void setYValues(const ExtNArray& values) = 0;
    virtual void setZSettings(double z1, double z2, int zn) = 0;
    virtual void setZValues(const ExtNArray& values) = 0;
    virtual bool wasCalculatedAtSurface() const = 0;
    virtual bool withUnitSign(int c) const = 0;
    // Writes the stored values (raw, without the Newton exponent factor).
    virtual void WriteValues(const std::string& fileName, bool aSaveBinary) = 0;
    virtual bool xyPossible() const = 0;
    virtual bool xzPossible() const = 0;
    virtual bool yzPossible() const = 0;
    virtual void changeUnitType(int aIndex, std::int8_t aValue) = 0;
    virtual void copyOneFrame(const IQVField& aField, int aSrcAniIndex, int aDestIndex) = 0;
    virtual void copyAndMirrorX(const IQVField& aField) = 0;
    virtual void copyAndMirrorY(const IQVField& aField) = 0;
    virtual void copyAndRotate90(const IQVField& aField) = 0;
    virtual void copyAndShiftInX(const IQVField& aField, int aXOffSet) = 0;
    virtual void copyAndShiftInY(const IQVField& aField, int aYOffSet) = 0;
    virtual void scaleFieldComp(int aComponentIdx, double aValue) = 0;

    // A value as stored (components 29 to 33 derived from stored ones),
    // before the Newton exponent factor: what copies and writers carry.
    virtual double getStoredValueFromRangeArray(int x, int y, int z, int animationstep,
                                                int fieldValue) const = 0;
    // Whether an axis is evenly spaced between start and end (otherwise it
    // has explicit coordinates).
    virtual bool isXRangeConstant() const = 0;
    virtual bool isYRangeConstant() const = 0;
    virtual bool isZRangeConstant() const = 0;
};

class TQVField : public IQVField {
public:
    explicit TQVField(int values = kStoredFieldComponents);
    ~TQVField() override;
    TQVField(const TQVField&) = delete;
    TQVField& operator=(const TQVField&) = delete;

    // ---- construction and grid
    void setValueCount(int aValues) override;
    int getValueCount() const override;
    void init(const TRegionInputs& inputs) override;
    void setXSettings(double x1, double x2, int xn) override;
    void setYSettings(double y1, double y2, int yn) override;
    void setZSettings(double z1, double z2, int zn) override;
    void setXValues(const ExtNArray& values) override;
    void setYValues(const ExtNArray& values) override;
    void setZValues(const ExtNArray& values) override;
    void setAnimationSteps(int steps) override;
    int initField(int aAnisteps) override;
    int getCalculatedAniLength() const override;
    void emptyField() override;
    void setXSymmetric(bool aValue);
    void setYSymmetric(bool aValue);
    void setXYSymmetry(bool x, bool y) override;
    bool isXSymmetric() const { return fXSymmetric; }
    bool isYSymmetric() const { return fYSymmetric; }
    bool isXRangeConstant() const override;
    bool isYRangeConstant() const override;
    bool isZRangeConstant() const override;

    double getXStart() const override;
    double getYStart() const override;
    double getZStart() const override;
    double getXEnd() const override;
    double getYEnd() const override;
    double getZEnd() const override;
    int getXCount() const override;
    int getYCount() const override;
    int getZCount() const override;
    int getDimension() const override;
    double getXValue(int index) const override;
    double getYValue(int index) const override;
    double getZValue(int index) const override;
    bool xyPossible() const override;
    bool xzPossible() const override;
    bool yzPossible() const override;
    TRegionInputs getRangeValues() const override;
    TRegionInputs getXYZSettings() const;
    bool wasCalculatedAtSurface() const override;
    int getFieldType() const override;
    virtual std::int64_t getCalculatedPointCount() const;

    std::string getXAxisCaption() const override;
    std::string getYAxisCaption() const override;
    std::string getZAxisCaption() const override;
    std::string getXAxisUnit() const override;
    std::string getYAxisUnit() const override;
    std::string getZAxisUnit() const override;
    void setFieldExtension(const std::string& ext) override;
    std::string getFieldExtension() const override;

    // ---- planes
    int getXZPlaneCount() const override;
    int getYZPlaneCount() const override;
    int getXYPlaneCount() const override;
    double getXZPlaneValue(int p) const override;
    double getYZPlaneValue(int p) const override;
    double getXYPlaneValue(int p) const override;
    int getZIndexOfXYPlane(int p) const override;
    int getYIndexOfXZPlane(int p) const override;
    int getXIndexOfYZPlane(int p) const override;

    // ---- values
    void setValue(int x, int y, int z, int animationstep, int fieldValue, double value) override;
    void setValueWithNewIndex(int x, int y, int z, int animationstep, int fieldValue, double value) override;
    void SetArray(const Ext28Array& vals, int laufx, int laufy, int laufz, int ani) override;
    double getValueFromRangeArray(int x, int y, int z, int animationstep, int fieldValue) const override;
    double getStoredValueFromRangeArray(int x, int y, int z, int animationstep,
                                        int fieldValue) const override;
    double getValueFromRangeArrayForPos(double xpos, double ypos, double zpos, int animationstep,
                                        int fieldValue) const override;
    // The values of grid plane x (y outer, z fastest) as getValueFromRangeArray
    // answers them, read in one pass over the store; all 0 for an x or step
    // outside the field. aValues is resized to Y * Z.
    virtual void getComponentSlab(int x, int animationstep, int fieldValue,
                                  std::vector<double>& aValues) const;
    // getComponentSlab for each of count components, the stored ones read in
    // one pass over the plane's records.
    virtual void getComponentSlabs(int x, int animationstep, const int* components, std::size_t count,
                                   std::vector<double>* aValues) const;
    // getComponentSlab(s) for the field's own plane size.
    void readComponentPlane(int x, int yCount, int zCount, int animationstep, int fieldValue,
                            std::vector<double>& aValues) const override;
    // Read straight from the store for a plain field's stored component.
    void readComponentZLine(int x, int y, int s, int c, int aCount, double* aValues) const override;
    void readComponentPlanes(int x, int yCount, int zCount, int animationstep, const int* components,
                             std::size_t count, std::vector<double>* aValues) const override;
    // The store's decoded columns themselves for a plain field's stored,
    // unscaled components and y in stored order.
    bool viewComponentPlanes(int x, int yCount, int zCount, int animationstep, const int* components,
                             std::size_t count, const double** aPlanes,
                             std::vector<std::shared_ptr<const double[]>>& aKeep) const override;
    // Two equal marks of one field mean that getValueFromRangeArray answers
    // the same for every point, step and component: the store's change mark
    // and the Newton exponent factor. None where that cannot be told: a
    // field kind that may answer reads from elsewhere, or mapped indexes.
    struct TValuesMark {
        std::pair<std::uint64_t, std::uint64_t> store{};
        double factor = 1;
        bool operator==(const TValuesMark&) const = default;
    };
    std::optional<TValuesMark> valuesMark() const;
    int findLowerIndexForXPos(double xvalue) const override;
    int findLowerIndexForYPos(double yvalue) const override;
    int findLowerIndexForZPos(double zvalue) const override;
    bool calcThisPoint(int xIdx, int yIdx, int zIdx) const override;

    // ---- components and units
    const FieldNameList& getComponentNames() const override;
    const FieldNameList& getComponentShortNames() const override;
    int getUnitType(int c) const override;
    std::string getUnitCaption(int c) const override;
    std::int8_t getUnitExp(int c) const override;
    std::int8_t getScaleExp(int c) const override;
    bool withUnitSign(int c) const override;
    void changeUnitType(int aIndex, std::int8_t aValue) override;

    // ---- extremes
    void FindMinMaxForRangeArray() override;
    void FindLocalMinMaxForRangeArray(int aFieldValue, int aAniIdx) override;
    double getGlobalMaxValue(int c) const override;
    double getGlobalMinValue(int c) const override;
    double getLocalMaxValue(int c, int anistep) const override;
    double getLocalMinValue(int c, int anistep) const override;

    // ---- copies and transformations
    IQVFieldPtr copy(const TShowDebugProc& aShowDebugProc = {}) const override;
    IQVFieldPtr copyWithoutData() const override;
    void setValues2Copy(IQVField& field, const TShowDebugProc& aShowDebugProc = {}) const override;
    void copyOneFrame(const IQVField& aField, int aSrcAniIndex, int aDestIndex) override;
    void copyAndMirrorX(const IQVField& aField) override;
    void copyAndMirrorY(const IQVField& aField) override;
    void copyAndRotate90(const IQVField& aField) override;
    void copyAndShiftInX(const IQVField& aField, int aXOffSet) override;
    void copyAndShiftInY(const IQVField& aField, int aYOffSet) override;
    void appendAnimation(const IQVField& aField, int aAniOffSet);
    void scaleFieldComp(int aComponentIdx, double aValue) override;
    void emptyFieldComp(int aCompIdx);

    // ---- files (the single field answers without doing anything)
    bool initFieldFromFile(const std::string& fileName, const std::string& fieldSection,
                           const std::string& aniSection,
                           const TErrorMessageProc& aErrorMessageProc = {}) override;
    bool initFieldWithValueFile(const std::string& fileName, const std::string& fieldSection,
                                const std::string& aniSection,
                                const TErrorMessageProc& aErrorMessageProc) override;
    bool loadFieldFromFile(const std::string& fileName, bool aHideSplash,
                           const TErrorMessageProc& aErrorMessageProc) override;
    bool LoadValues(const std::string& fileName, const TErrorMessageProc& aErrorMessageProc) override;
    void WriteValues(const std::string& fileName, bool aSaveBinary) override;
    void expandField(double contactRadius) override;
    virtual void calcOrLoadFinished();

    // ---- progress and text hooks
    void setLoadedValues(std::int64_t loaded) override;
    void setSavedValues(std::int64_t saved);
    void setLoadingText() override;
    virtual void setSavingText();
    virtual void setCompressingText();
    virtual void setDeCompressingText();
    virtual void setMathematicaLoadingText();

    // The Newton exponent factor f applied to a value of component c: 1 and 0
    // leave it, components 1-16 and 23-25 are multiplied by f, 17-22 and
    // 26-33 by f squared.
    static double applyNewtonExponentFactor(int c, double value, double f);

protected:
    virtual int getScanComponent(int c) const;
    virtual int getExtremesComponent(int c) const;
    virtual void initComponentNames();
    virtual void initUnits();
    virtual void reportProcessedValues(std::int64_t n);
    // A new empty field of this field's kind with the same component count.
    virtual std::unique_ptr<TQVField> createEmptyField() const;
    virtual void initAfterCreate();

    TQVFieldDataExtended& store() { return *fRangeArray; }
    const TQVFieldDataExtended& store() const { return *fRangeArray; }
    // Per-step extreme arrays sized for steps 0 ... S.
    void sizeExtremeArrays(int steps);

    // The extremes of FindMinMaxForRangeArray found while the store is read:
    // the pass takes the records (the values of one point and step, in file
    // order) as they arrive. Once finished, FindMinMaxForRangeArray keeps its
    // result while the store's values, the Newton exponent factor and the
    // index mapping stay as they were.
    struct TExtremesKey {
        bool valid = false;
        std::pair<std::uint64_t, std::uint64_t> mark{};
        double factor = 1;
    };
    struct TExtremesPass {
        TExtremesKey key;
        int comps = 0, values = 0, steps = 0;
        double factor = 1;
        std::vector<Ext33Array> max, min;
        std::vector<double> decoded;
        // Records aFirst ... aLast - 1 of the flat array aRecords.
        void scan(const std::uint8_t* aRecords, std::int64_t aFirst, std::int64_t aLast);
    };
    // False when the store cannot be scanned so (mirrored halves, a store
    // sized for other counts).
    bool beginExtremesPass(TExtremesPass& aPass) const;
    // Takes the pass's extremes when the store is the one it read.
    void finishExtremesPass(const TExtremesPass& aPass);
    bool extremesAreCurrent() const;
    int extremeComponentCount() const;
    void rebuildXIndexes();
    void rebuildYIndexes();
    void updateDimension();

    double fZstart = 0, fZend = 0;
    double fXstart = 0, fXend = 0;
    double fYstart = 0, fYend = 0;
    int fDimension = 0;
    bool fZRangeConstant = true, fXRangeConstant = true, fYRangeConstant = true;
    ExtNArray fZValues, fYValues, fXValues;
    std::vector<int> fXIndexes, fYIndexes;
    bool fXSymmetric = false, fYSymmetric = false;
    std::string fXAxisCap = "x", fZAxisCap = "z", fYAxisCap = "y";
    std::string fXAxisUnit, fZAxisUnit, fYAxisUnit;
    std::unique_ptr<TQVFieldDataExtended> fRangeArray;
    int fZcount = 1, fXcount = 1, fYcount = 1;
    std::string fFieldExt;
    FieldNameList fLongNames, fShortNames;
    std::vector<Ext33Array> fLocalMin, fLocalMax;
    Ext33Array fGlobalMin{}, fGlobalMax{};
    std::array<std::int8_t, kFieldComponentCount> fUnitMap{};
    std::array<std::string, kUnitTypeCount> fUnits;
    std::array<std::int8_t, kUnitTypeCount> fUnitExp{};
    std::array<std::int8_t, kUnitTypeCount> fScaleExp{};
    int fAniSteps = 0;
    int fValueCount = 0;

private:
    TExtremesKey currentExtremesKey() const;
    // Stored components of plane x copied, unscaled, from the store's decoded
    // columns; false when the store does not keep them.
    bool copyDecodedPlanes(int x, int s, const int* components, std::size_t count, double* const* outs) const;
    double coordinate(int index, int count, double start, double end, bool uniform,
                      const ExtNArray& values) const;

    TExtremesKey fExtremesKey;
};

} // namespace lamivex
