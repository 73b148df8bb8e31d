#pragma once
// Composite plane fields: results calculated only on some planes of the
// x/y/z cuboid. Each plane part is a field of its own with its own plane
// extension and value file; the composite answers every query through the
// part that holds the point.
//
//   TQVMixedField      field type 1: XZ (y index 1), XY (z index 1)
//   TQVMixed3Fields    field type 2: adds YZ (x index 1)
//   TQVMixed6Fields    field type 4: adds the far faces (last x, y, z index)
//   TQVCuttedCubeField field type 3: three planes plus the YZ plane at x = 0
//                      and the XZ plane at y = 0

#include "data/fields/QVField.h"
#include "data/fields/QVFieldWithFileAcces.h"

#include <memory>
#include <vector>

namespace lamivex {

class TQVMixedField : public TQVField {
public:
    TQVMixedField(std::unique_ptr<TQVField> aXZField, std::unique_ptr<TQVField> aXYField,
                  bool aInitAfterCreation = false);

    TQVField& getXZField() const { return *fXZField; }
    TQVField& getXYField() const { return *fXYField; }

    int getFieldType() const override;
    double getStoredValueFromRangeArray(int x, int y, int z, int animationstep,
                                        int fieldValue) const override;
    // Point by point: the values come from the part fields.
    void getComponentSlab(int x, int animationstep, int fieldValue,
                          std::vector<double>& aValues) const override;
    void getComponentSlabs(int x, int animationstep, const int* components, std::size_t count,
                           std::vector<double>* aValues) const override;
    void setValue(int x, int y, int z, int animationstep, int fieldValue, double value) override;
    bool calcThisPoint(int xIdx, int yIdx, int zIdx) const override;

    void init(const TRegionInputs& inputs) override;
    int initField(int aAnisteps) override;
    void setAnimationSteps(int steps) override;
    int getCalculatedAniLength() const override;
    int getValueCount() const override;
    std::int64_t getCalculatedPointCount() const override;
    void setXSettings(double x1, double x2, int xn) override;
    void setYSettings(double y1, double y2, int yn) override;
    void setZSettings(double z1, double z2, int zn) override;
    void setXValues(const ExtNArray& values) override;
    void setYValues(const ExtNArray& values) override;
    void setZValues(const ExtNArray& values) override;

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
    bool isXRangeConstant() const override;
    bool isYRangeConstant() const override;
    bool isZRangeConstant() const override;

    const FieldNameList& getComponentNames() const override;
    const FieldNameList& getComponentShortNames() const override;
    int getUnitType(int c) const override;
    std::string getUnitCaption(int c) const override;
    std::int8_t getUnitExp(int c) const override;
    std::int8_t getScaleExp(int c) const override;
    void changeUnitType(int aIndex, std::int8_t aValue) override;

    int getXZPlaneCount() const override;
    int getYZPlaneCount() const override;
    int getXYPlaneCount() const override;
    double getXZPlaneValue(int p) const override;
    double getYZPlaneValue(int p) const override;
    double getXYPlaneValue(int p) const override;
    bool xyPossible() const override;
    bool xzPossible() const override;
    bool yzPossible() const override;

    // Extremes of all 33 components, merged from the parts.
    void FindMinMaxForRangeArray() override;
    void FindLocalMinMaxForRangeArray(int aFieldValue, int aAniIdx) override;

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

protected:
    std::unique_ptr<TQVField> createEmptyField() const override;
    // All parts in the order of initField, loading and writing.
    std::vector<TQVField*> fParts;
    // The parts that the setters of each axis reach, and those counted in
    // getCalculatedPointCount.
    std::vector<TQVField*> fXParts, fYParts, fZParts, fCountParts;
    // Places one part on a plane of the region: the coordinate along its
    // normal fixed, the count along it 1.
    static TRegionInputs planeOf(const TRegionInputs& r, char normal, double at);
    // Merges the parts' extremes into the composite's (components 1 to 33).
    void mergeExtremesFromParts();
    // Reads the description once and places each part on its plane.
    virtual bool placePartsFromDescription(const TFieldDescription& d,
                                           const TErrorMessageProc& aErrorMessageProc);
    // Gives one part its grid and an all-zero store for steps 0 ... steps;
    // while fValueFileToCheck names a description file, only after the
    // part's value file for it was checked.
    bool placePart(TQVField& part, const TRegionInputs& r, int steps,
                   const TErrorMessageProc& aErrorMessageProc);
    std::string fValueFileToCheck;
    bool fGridFromDefaults = false; // the description gave no readable xn, yn, zn

    std::unique_ptr<TQVField> fXZField;
    std::unique_ptr<TQVField> fXYField;
};

class TQVMixed3Fields : public TQVMixedField {
public:
    TQVMixed3Fields(std::unique_ptr<TQVField> aXZField, std::unique_ptr<TQVField> aXYField,
                    std::unique_ptr<TQVField> aYZField);

    TQVField& getYZField() const { return *fyzField; }

    int getFieldType() const override;
    double getStoredValueFromRangeArray(int x, int y, int z, int animationstep,
                                        int fieldValue) const override;
    void setValue(int x, int y, int z, int animationstep, int fieldValue, double value) override;
    bool calcThisPoint(int xIdx, int yIdx, int zIdx) const override;
    void init(const TRegionInputs& inputs) override;
    int getYZPlaneCount() const override;
    bool yzPossible() const override;

protected:
    std::unique_ptr<TQVField> createEmptyField() const override;
    bool placePartsFromDescription(const TFieldDescription& d,
                                   const TErrorMessageProc& aErrorMessageProc) override;
    std::unique_ptr<TQVField> fyzField;
};

class TQVMixed6Fields : public TQVMixed3Fields {
public:
    TQVMixed6Fields(std::unique_ptr<TQVField> aXZ1Field, std::unique_ptr<TQVField> aXY1Field,
                    std::unique_ptr<TQVField> aYZ1Field, std::unique_ptr<TQVField> aXZ2Field,
                    std::unique_ptr<TQVField> aXY2Field, std::unique_ptr<TQVField> aYZ2Field);

    TQVField& getFarYZField() const { return *fyz2Field; }
    TQVField& getFarXZField() const { return *fxz2Field; }
    TQVField& getFarXYField() const { return *fxy2Field; }

    int getFieldType() const override;
    double getStoredValueFromRangeArray(int x, int y, int z, int animationstep,
                                        int fieldValue) const override;
    void setValue(int x, int y, int z, int animationstep, int fieldValue, double value) override;
    bool calcThisPoint(int xIdx, int yIdx, int zIdx) const override;
    void init(const TRegionInputs& inputs) override;
    bool LoadValues(const std::string& fileName, const TErrorMessageProc& aErrorMessageProc) override;

    int getXZPlaneCount() const override;
    int getYZPlaneCount() const override;
    int getXYPlaneCount() const override;
    double getXZPlaneValue(int p) const override;
    double getYZPlaneValue(int p) const override;
    double getXYPlaneValue(int p) const override;
    int getZIndexOfXYPlane(int p) const override;
    int getYIndexOfXZPlane(int p) const override;
    int getXIndexOfYZPlane(int p) const override;

protected:
    std::unique_ptr<TQVField> createEmptyField() const override;
    bool placePartsFromDescription(const TFieldDescription& d,
                                   const TErrorMessageProc& aErrorMessageProc) override;
    std::unique_ptr<TQVField> fyz2Field;
    std::unique_ptr<TQVField> fxz2Field;
    std::unique_ptr<TQVField> fxy2Field;
};

class TQVCuttedCubeField : public TQVMixed3Fields {
public:
    TQVCuttedCubeField(std::unique_ptr<TQVField> aXZField, std::unique_ptr<TQVField> aXYField,
                       std::unique_ptr<TQVField> aYZField, std::unique_ptr<TQVField> aYZZeroField,
                       std::unique_ptr<TQVField> aXZZeroField);

    TQVField& getYZZeroField() const { return *fYZZeroField; }
    TQVField& getXZZeroField() const { return *fXZZeroField; }
    // 0-based indexes of the last grid point at or below x = 0 and y = 0.
    int getXZeroIndex() const { return fXZeroIndex; }
    int getYZeroIndex() const { return fYZeroIndex; }

    int getFieldType() const override;
    double getStoredValueFromRangeArray(int x, int y, int z, int animationstep,
                                        int fieldValue) const override;
    void setValue(int x, int y, int z, int animationstep, int fieldValue, double value) override;
    bool calcThisPoint(int xIdx, int yIdx, int zIdx) const override;
    void init(const TRegionInputs& inputs) override;

    int getXZPlaneCount() const override;
    int getYZPlaneCount() const override;
    double getXZPlaneValue(int p) const override;
    double getYZPlaneValue(int p) const override;
    int getYIndexOfXZPlane(int p) const override;
    int getXIndexOfYZPlane(int p) const override;

protected:
    std::unique_ptr<TQVField> createEmptyField() const override;
    bool placePartsFromDescription(const TFieldDescription& d,
                                   const TErrorMessageProc& aErrorMessageProc) override;
    void updateZeroIndexes();
    std::unique_ptr<TQVField> fYZZeroField;
    std::unique_ptr<TQVField> fXZZeroField;
    int fXZeroIndex = -1;
    int fYZeroIndex = -1;
};

// Builds the field object for a field type: 0 (and any value other than 1
// to 4) a single field; 1 to 4 the composites with fresh parts.
class TQVFieldFactory {
public:
    static std::unique_ptr<TQVField> createField(int fieldType, bool aAvoidCustomerDefined = false);
    static std::unique_ptr<TQVField> create2SideField();
    static std::unique_ptr<TQVField> create3SideField();
    static std::unique_ptr<TQVField> create6SideField();
};

} // namespace lamivex
