/*
 * Lets a plot read a result field in other units or through an index window without copying it.
 * Forwarded calls go through inner(), which picks the field handed to setInnerField or a private
 * empty one; the two subclasses override some of the reads and inherit the rest. Both are fields
 * themselves and can be stacked: a zoom to x indices 1 to 3 over a scaled field with x factor 2
 * shows inner x values 1, 2, 3 as 0.5, 1, 1.5. Nothing is cached here, so a new factor or window
 * counts from the next call on.
 */
#pragma once
// The fields the field plot reads instead of the stored result field:
// - TQVFieldForwarding answers every operation from an inner field;
// - TQVFieldScaledForView divides coordinates by the axis factors and values
//   and extremes by the value factor;
// - TQVFieldUserZoom shows the grid points between a start and an end index
//   (0-based, both included) on each axis; its extremes stay those of the
//   whole inner field, so colours keep their meaning while zoomed.
//
// The inner field is not owned and must outlive its use; without one the
// wrappers answer as an empty single field does.

#include "data/fields/QVField.h"

namespace lamivex {

// A forwarded call runs on the inner object, and virtual calls made there do not come back to this
// wrapper. A subclass that changes one answer therefore has to override the answers derived from
// it too, as TQVFieldUserZoom does with getRangeValues.
class TQVFieldForwarding : public IQVField {
public:
    // Null switches back to fEmpty. The field must not be this wrapper or one that leads back to
    // it, because forwarded calls would then recurse without end. Subclass factors and indices
    // stay as they are.
    void setInnerField(IQVField* aField) { fOrigField = aField; }
    IQVField* getInnerField() const { return fOrigField; }

    // Changing calls pass straight through: they reach the shared inner field, not a private
    // version of it, so other users of that field are affected. Without an inner field they go to
    // fEmpty, which lives as long as the wrapper.
    void setValueCount(int aValues) override { inner().setValueCount(aValues); }
    bool calcThisPoint(int x, int y, int z) const override { return inner().calcThisPoint(x, y, z); }
    // The inner field makes the copy, so the result carries neither the scale factors nor the
    // index window of a subclass.
    IQVFieldPtr copy(const TShowDebugProc& p = {}) const override { return inner().copy(p); }
    IQVFieldPtr copyWithoutData() const override { return inner().copyWithoutData(); }
    void emptyField() override { inner().emptyField(); }
    void expandField(double contactRadius) override { inner().expandField(contactRadius); }
    int findLowerIndexForXPos(double v) const override { return inner().findLowerIndexForXPos(v); }
    int findLowerIndexForYPos(double v) const override { return inner().findLowerIndexForYPos(v); }
    int findLowerIndexForZPos(double v) const override { return inner().findLowerIndexForZPos(v); }
    void FindLocalMinMaxForRangeArray(int c, int s) override { inner().FindLocalMinMaxForRangeArray(c, s); }
    void FindMinMaxForRangeArray() override { inner().FindMinMaxForRangeArray(); }
    int getCalculatedAniLength() const override { return inner().getCalculatedAniLength(); }
    const FieldNameList& getComponentNames() const override { return inner().getComponentNames(); }
    const FieldNameList& getComponentShortNames() const override { return inner().getComponentShortNames(); }
    int getDimension() const override { return inner().getDimension(); }
    int getFieldType() const override { return inner().getFieldType(); }
    double getGlobalMaxValue(int c) const override { return inner().getGlobalMaxValue(c); }
    double getGlobalMinValue(int c) const override { return inner().getGlobalMinValue(c); }
    double getLocalMaxValue(int c, int s) const override { return inner().getLocalMaxValue(c, s); }
    double getLocalMinValue(int c, int s) const override { return inner().getLocalMinValue(c, s); }
    TRegionInputs getRangeValues() const override { return inner().getRangeValues(); }
    std::int8_t getScaleExp(int c) const override { return inner().getScaleExp(c); }
    int getUnitType(int c) const override { return inner().getUnitType(c); }
    int getValueCount() const override { return inner().getValueCount(); }
    double getValueFromRangeArrayForPos(double x, double y, double z, int s, int c) const override
    {
        return inner().getValueFromRangeArrayForPos(x, y, z, s, c);
    }
    std::string getXAxisCaption() const override { return inner().getXAxisCaption(); }
    std::string getXAxisUnit() const override { return inner().getXAxisUnit(); }
    int getXCount() const override { return inner().getXCount(); }
    double getXEnd() const override { return inner().getXEnd(); }
    double getXStart() const override { return inner().getXStart(); }
    int getXYPlaneCount() const override { return inner().getXYPlaneCount(); }
    double getXYPlaneValue(int p) const override { return inner().getXYPlaneValue(p); }
    int getXZPlaneCount() const override { return inner().getXZPlaneCount(); }
    double getXZPlaneValue(int p) const override { return inner().getXZPlaneValue(p); }
    std::string getYAxisCaption() const override { return inner().getYAxisCaption(); }
    std::string getYAxisUnit() const override { return inner().getYAxisUnit(); }
    int getYCount() const override { return inner().getYCount(); }
    double getYEnd() const override { return inner().getYEnd(); }
    double getYStart() const override { return inner().getYStart(); }
    int getYZPlaneCount() const override { return inner().getYZPlaneCount(); }
    double getYZPlaneValue(int p) const override { return inner().getYZPlaneValue(p); }
    int getZIndexOfXYPlane(int p) const override { return inner().getZIndexOfXYPlane(p); }
    int getYIndexOfXZPlane(int p) const override { return inner().getYIndexOfXZPlane(p); }
    int getXIndexOfYZPlane(int p) const override { return inner().getXIndexOfYZPlane(p); }
    std::string getZAxisCaption() const override { return inner().getZAxisCaption(); }
    std::string getZAxisUnit() const override { return inner().getZAxisUnit(); }
    int getZCount() const override { return inner().getZCount(); }
    double getZEnd() const override { return inner().getZEnd(); }
    double getZStart() const override { return inner().getZStart(); }
    // A new grid in the inner field does not touch the indices held by TQVFieldUserZoom; set the
    // window again when the old indices no longer fit.
    void init(const TRegionInputs& inputs) override { inner().init(inputs); }
    int initField(int aAnisteps) override { return inner().initField(aAnisteps); }
    bool initFieldFromFile(const std::string& f, const std::string& fs, const std::string& as,
                           const TErrorMessageProc& e = {}) override
    {
        return inner().initFieldFromFile(f, fs, as, e);
    }
    bool initFieldWithValueFile(const std::string& f, const std::string& fs, const std::string& as,
                                const TErrorMessageProc& e) override
    {
        return inner().initFieldWithValueFile(f, fs, as, e);
    }
    bool loadFieldFromFile(const std::string& f, bool h, const TErrorMessageProc& e) override
    {
        return inner().loadFieldFromFile(f, h, e);
    }
    bool LoadValues(const std::string& f, const TErrorMessageProc& e) override
    {
        return inner().LoadValues(f, e);
    }
    void setAnimationSteps(int steps) override { inner().setAnimationSteps(steps); }
    void SetArray(const Ext28Array& v, int x, int y, int z, int s) override
    {
        inner().SetArray(v, x, y, z, s);
    }
    void setFieldExtension(const std::string& ext) override { inner().setFieldExtension(ext); }
    std::string getFieldExtension() const override { return inner().getFieldExtension(); }
    void setLoadedValues(std::int64_t n) override { inner().setLoadedValues(n); }
    void setLoadingText() override { inner().setLoadingText(); }
    void setValue(int x, int y, int z, int s, int c, double v) override
    {
        inner().setValue(x, y, z, s, c, v);
    }
    void setValues2Copy(IQVField& f, const TShowDebugProc& p = {}) const override
    {
        inner().setValues2Copy(f, p);
    }
    void setValueWithNewIndex(int x, int y, int z, int s, int c, double v) override
    {
        inner().setValueWithNewIndex(x, y, z, s, c, v);
    }
    void setXSettings(double a, double b, int n) override { inner().setXSettings(a, b, n); }
    void setXValues(const ExtNArray& v) override { inner().setXValues(v); }
    void setXYSymmetry(bool x, bool y) override { inner().setXYSymmetry(x, y); }
    void setYSettings(double a, double b, int n) override { inner().setYSettings(a, b, n); }
    void setYValues(const ExtNArray& v) override { inner().setYValues(v); }
    void setZSettings(double a, double b, int n) override { inner().setZSettings(a, b, n); }
    void setZValues(const ExtNArray& v) override { inner().setZValues(v); }
    bool wasCalculatedAtSurface() const override { return inner().wasCalculatedAtSurface(); }
    bool withUnitSign(int c) const override { return inner().withUnitSign(c); }
    void WriteValues(const std::string& f, bool b) override { inner().WriteValues(f, b); }
    bool xyPossible() const override { return inner().xyPossible(); }
    bool xzPossible() const override { return inner().xzPossible(); }
    bool yzPossible() const override { return inner().yzPossible(); }
    void changeUnitType(int i, std::int8_t v) override { inner().changeUnitType(i, v); }
    void copyOneFrame(const IQVField& f, int a, int b) override { inner().copyOneFrame(f, a, b); }
    void copyAndMirrorX(const IQVField& f) override { inner().copyAndMirrorX(f); }
    void copyAndMirrorY(const IQVField& f) override { inner().copyAndMirrorY(f); }
    void copyAndRotate90(const IQVField& f) override { inner().copyAndRotate90(f); }
    void copyAndShiftInX(const IQVField& f, int o) override { inner().copyAndShiftInX(f, o); }
    void copyAndShiftInY(const IQVField& f, int o) override { inner().copyAndShiftInY(f, o); }
    void scaleFieldComp(int c, double v) override { inner().scaleFieldComp(c, v); }
    double getStoredValueFromRangeArray(int x, int y, int z, int s, int c) const override
    {
        return inner().getStoredValueFromRangeArray(x, y, z, s, c);
    }
    bool isXRangeConstant() const override { return inner().isXRangeConstant(); }
    bool isYRangeConstant() const override { return inner().isYRangeConstant(); }
    bool isZRangeConstant() const override { return inner().isZRangeConstant(); }
    double getValueFromRangeArray(int x, int y, int z, int s, int c) const override
    {
        return inner().getValueFromRangeArray(x, y, z, s, c);
    }
    double getXValue(int i) const override { return inner().getXValue(i); }
    double getYValue(int i) const override { return inner().getYValue(i); }
    double getZValue(int i) const override { return inner().getZValue(i); }
    std::string getUnitCaption(int c) const override { return inner().getUnitCaption(c); }
    std::int8_t getUnitExp(int c) const override { return inner().getUnitExp(c); }

protected:
    // Const, yet it hands out a writable reference, since const readers and changing methods share
    // it; that is why fEmpty is mutable. The choice is made at each call, so setInnerField takes
    // effect at once and the forwarding methods need no null test.
    IQVField& inner() const { return fOrigField ? *fOrigField : fEmpty; }

private:
    IQVField* fOrigField = nullptr;
    mutable TQVField fEmpty;
};

// Factors are applied while reading, so setting one leaves the inner field as it is. They divide:
// with fXFactor 1000 an inner x of 2500 is read as 2.5. A factor must be nonzero, and positive to
// keep the order, since a negative one would put minimum above maximum.
class TQVFieldScaledForView : public TQVFieldForwarding {
public:
    void setXAxisScaleFactor(double v) { fXFactor = v; }
    void setYAxisScaleFactor(double v) { fYFactor = v; }
    void setZAxisScaleFactor(double v) { fZFactor = v; }
    // One factor serves all components, whatever c is passed; when components need different
    // scales, set it before reading the next one.
    void setFieldValueScaleFactor(double v) { fFieldFactor = v; }

    double getXStart() const override { return inner().getXStart() / fXFactor; }
    double getXEnd() const override { return inner().getXEnd() / fXFactor; }
    double getXValue(int i) const override { return inner().getXValue(i) / fXFactor; }
    double getYStart() const override { return inner().getYStart() / fYFactor; }
    double getYEnd() const override { return inner().getYEnd() / fYFactor; }
    double getYValue(int i) const override { return inner().getYValue(i) / fYFactor; }
    double getZStart() const override { return inner().getZStart() / fZFactor; }
    double getZEnd() const override { return inner().getZEnd() / fZFactor; }
    double getZValue(int i) const override { return inner().getZValue(i) / fZFactor; }
    // Uses the same factor as the extremes below, so a value keeps its place between them: with
    // factor 4, a value of 6 between 2 and 10 becomes 1.5 between 0.5 and 2.5.
    double getValueFromRangeArray(int x, int y, int z, int s, int c) const override
    {
        return inner().getValueFromRangeArray(x, y, z, s, c) / fFieldFactor;
    }
    double getGlobalMaxValue(int c) const override { return inner().getGlobalMaxValue(c) / fFieldFactor; }
    double getGlobalMinValue(int c) const override { return inner().getGlobalMinValue(c) / fFieldFactor; }
    double getLocalMaxValue(int c, int s) const override
    {
        return inner().getLocalMaxValue(c, s) / fFieldFactor;
    }
    double getLocalMinValue(int c, int s) const override
    {
        return inner().getLocalMinValue(c, s) / fFieldFactor;
    }

private:
    double fXFactor = 1.0, fYFactor = 1.0, fZFactor = 1.0, fFieldFactor = 1.0;
};

// Callers count from 0 inside the window, and the shifted reads add the start index of the axis.
// For x indices 3 to 7, index 0 reads inner point 3 and index 4 reads inner point 7.
class TQVFieldUserZoom : public TQVFieldForwarding {
public:
    // Call this before reading; until then each axis holds the single point 0 and there are no
    // planes. setInnerField alone would change the field but keep the old window.
    void initZoomedField(IQVField* aOrigField, int aXStart, int aXEnd, int aYStart, int aYEnd, int aZStart,
                         int aZEnd);

    // The + 1 is there because the end index belongs to the window: 3 to 7 gives 5 points, equal
    // indices give 1. An end below the start gives 0 or less.
    int getXCount() const override { return fXEndIdx - fXStartIdx + 1; }
    int getYCount() const override { return fYEndIdx - fYStartIdx + 1; }
    int getZCount() const override { return fZEndIdx - fZStartIdx + 1; }
    // Read through getXValue, because the inner getXStart() and getXEnd() are the ends of the
    // whole inner grid.
    double getXStart() const override { return inner().getXValue(fXStartIdx); }
    double getXEnd() const override { return inner().getXValue(fXEndIdx); }
    double getYStart() const override { return inner().getYValue(fYStartIdx); }
    double getYEnd() const override { return inner().getYValue(fYEndIdx); }
    double getZStart() const override { return inner().getZValue(fZStartIdx); }
    double getZEnd() const override { return inner().getZValue(fZEndIdx); }
    // The index is not checked against the window: getXCount() or more would reach inner points
    // beyond it, so callers keep i from 0 to getXCount() - 1.
    double getXValue(int i) const override { return inner().getXValue(i + fXStartIdx); }
    double getYValue(int i) const override { return inner().getYValue(i + fYStartIdx); }
    double getZValue(int i) const override { return inner().getZValue(i + fZStartIdx); }
    // With starts 3, 0 and 5, the point (1, 2, 0) is read from inner point (4, 2, 5), while s and
    // c pass unchanged.
    double getValueFromRangeArray(int x, int y, int z, int s, int c) const override
    {
        return inner().getValueFromRangeArray(x + fXStartIdx, y + fYStartIdx, z + fZStartIdx, s, c);
    }
    // Needs the same shift as getValueFromRangeArray, or the two reads of one index triple would
    // come from different grid points.
    double getStoredValueFromRangeArray(int x, int y, int z, int s, int c) const override
    {
        return inner().getStoredValueFromRangeArray(x + fXStartIdx, y + fYStartIdx, z + fZStartIdx, s, c);
    }
    // The plane lists of the zoomed grid: a plane kind exists when both of
    // its axes keep two points; positions are those of the zoomed axis.
    int getXYPlaneCount() const override { return getXCount() >= 2 && getYCount() >= 2 ? getZCount() : 0; }
    int getXZPlaneCount() const override { return getXCount() >= 2 && getZCount() >= 2 ? getYCount() : 0; }
    int getYZPlaneCount() const override { return getYCount() >= 2 && getZCount() >= 2 ? getXCount() : 0; }
    // The start index of the axis the plane stands on is added, which counts on the inner list
    // holding one plane per grid point of that axis. With fZStartIdx 2, xy plane 0 is inner plane
    // 2.
    double getXYPlaneValue(int i) const override { return inner().getXYPlaneValue(i + fZStartIdx); }
    double getXZPlaneValue(int i) const override { return inner().getXZPlaneValue(i + fYStartIdx); }
    double getYZPlaneValue(int i) const override { return inner().getYZPlaneValue(i + fXStartIdx); }
    // The same test as in the plane counts above, since > 1 and >= 2 agree for integers; change
    // both together, or a plane kind could be offered without planes.
    bool xyPossible() const override { return getXCount() > 1 && getYCount() > 1; }
    bool xzPossible() const override { return getXCount() > 1 && getZCount() > 1; }
    bool yzPossible() const override { return getYCount() > 1 && getZCount() > 1; }
    // Built from this class's own counts and ends, so that the region covers the window and not
    // the whole inner grid.
    TRegionInputs getRangeValues() const override;

    int getXStartIndex() const { return fXStartIdx; }
    int getYStartIndex() const { return fYStartIdx; }
    int getZStartIndex() const { return fZStartIdx; }

private:
    int fXStartIdx = 0, fXEndIdx = 0, fYStartIdx = 0, fYEndIdx = 0, fZStartIdx = 0, fZEndIdx = 0;
};

} // namespace lamivex
