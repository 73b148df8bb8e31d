#pragma once
// Per-layer extremes of one plane (or the whole field) of a component and
// step, the texts of the layer detail panel, and the logic of the three
// highlight options (maximum, minimum, plastic region) with their ini keys.
//
// Layer index 0 is the substrate, 1..n the coating layers from the top.
// Grid indexes are 1-based, plane positions 0-based.

#include "views/common/ColorTypes.h"
#include "views/fieldplot/DensityPlot.h"

#include <string>
#include <vector>

namespace lamivex {

class IQVField;
class IOrvikIniFile;
class TMaterialParam;

class IFieldDetailAccess {
public:
    virtual ~IFieldDetailAccess() = default;
    virtual double getLayerMaxValue(int layerIndex) const = 0;
};

class TQVFieldDetails : public IFieldDetailAccess {
public:
    // 0 = xz plane (y fixed), 1 = yz (x fixed), 2 = xy (z fixed), 3 = whole field.
    enum TPlaneType { xzPlane = 0, yzPlane = 1, xyPlane = 2, wholeField = 3 };

    // Binds field and step and builds the layer of every z grid point.
    // Neither is owned.
    void init(const TMaterialParam& aMatParams, const IQVField& aField, int aAniIndex);
    void setValueIndex(int aValueIndex) { fValueIdx = aValueIndex; }
    void setXZPlaneIndex(int i) { setPlane(i, xzPlane); }
    void setYZPlaneIndex(int i) { setPlane(i, yzPlane); }
    void setXYPlaneIndex(int i) { setPlane(i, xyPlane); }
    // The extremes per layer; the first point in x, y, z order keeps a tie.
    void calcDetails();

    double getLayerMaxValue(int i) const override { return at(fMaxValues, i, kNoMax); }
    double getLayerMinValue(int i) const { return at(fMinValues, i, kNoMin); }
    double getLayerMaxXPosition(int i) const { return at(fMaxXPos, i, 0.0); }
    double getLayerMaxZPosition(int i) const { return at(fMaxZPos, i, 0.0); }
    int getLayerMaxXIndex(int i) const;
    int getLayerMaxZIndex(int i) const;
    // Whether layer i had a grid point in the evaluated range.
    bool layerHasPoints(int i) const;
    int getLayerOfZIndex(int z) const; // z from 1
    int getPlaneType() const { return fPlaneType; }

    static constexpr double kNoMax = -1.7976931348623157e308;
    static constexpr double kNoMin = 1.7976931348623157e308;

private:
    void setPlane(int i, int type)
    {
        fPlaneIdx = i;
        fPlaneType = type;
    }
    static double at(const std::vector<double>& v, int i, double d)
    {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : d;
    }

    int fPlaneIdx = 0;
    int fValueIdx = 10;
    int fAniIdx = 0;
    int fPlaneType = wholeField;
    const IQVField* fData = nullptr;
    std::vector<int> fLayerStructure;
    std::vector<double> fMaxValues, fMinValues, fMaxXPos, fMaxZPos;
    std::vector<int> fMaxXIndex, fMaxZIndex, fPointCount;
};

// "layer i: " for i > 0, "substrate: " for 0.
std::string getLayerCaption(int i);
// Used layers less the layers 2..n of entered thickness 0.
int countShownLayers(const TMaterialParam& aMaterial);
// The value scaled into 1..1000 with its prefix and unit ("250.00 MPa"), or
// with "10^e" without unit caption.
std::string formatLayerValue(double v, int aUnitExp, const std::string& aCaption);

// The lines 0..countShownLayers of the layer detail panel. A layer without
// grid points in the plane reads "-"; in the xy plane only the layer of the
// plane's depth has a value, the others read "-" too.
std::vector<std::string> layerDetailTexts(const TQVFieldDetails& aDetails, const TMaterialParam& aMaterial,
                                          const IQVField& aField, int aComponent, TPlaneKind aPlane,
                                          int aPlaneGridIndex);

// The extreme marks of the deformed picture: at most 9 points are marked;
// with more the option's info image is shown instead. Values are those of
// the deformed grid points; aMin, aMax the plane's range.
struct TDeformedMarks {
    std::vector<int> indexes; // into the values
    bool showInfo = false;    // more than 9 points matched
};
bool isMarkerCountShown(int aCount);
TDeformedMarks deformedMaximumMarks(const std::vector<double>& aValues, double aMin, double aMax);
TDeformedMarks deformedMinimumMarks(const std::vector<double>& aValues, double aMin);

// The page side of a highlight option.
class IHighLightSpecificValuesParent {
public:
    virtual ~IHighLightSpecificValuesParent() = default;
    virtual void highLightValuesActiveOptionChanged(int aCompIdx) = 0;
    virtual void specificValueColorChanged(int aCompIdx) = 0;
    virtual void specificValuePointSelected(int aCompIdx) = 0;
    virtual void specificValueCrossSelected(int aCompIdx) = 0;
};

// One highlight option: 0 = maximum, 1 = minimum, 2 = plastic region. Each
// setter runs the handler a user change runs; the check box reports only
// once start-up is finished.
class THighLightSpecificValuesLogic {
public:
    void initComponent(IHighLightSpecificValuesParent* aCaller, int aComponentIndex,
                       const bool* aStartUpFinished);
    bool isActive() const { return fActive; }
    void setActivity(bool aActive);
    bool isActiveOptionEnabled() const { return fEnabled; }
    void enableActiveOption() { fEnabled = true; }
    void disableActiveOption();
    bool showAsPoint() const { return fPoint; }
    bool showAsCross() const { return fCross; }
    void selectPoint();
    void selectCross();
    int getSelectedColorIndex() const { return fColorIndex; }
    void setSelectedColorIndex(int aIdx);
    int getPointSize() const { return fSize; }
    // Kept within 1..10.
    void setPointSize(int aValue);
    // The options as the raster reads them, with the colour of the index.
    TMarkerOptions markerOptions(TColor aColor) const;

    void save2Ini(IOrvikIniFile& aIni, const std::string& aSection, const std::string& aCompName) const;
    void loadFromIni(IOrvikIniFile& aIni, const std::string& aSection, const std::string& aCompName);

private:
    IHighLightSpecificValuesParent* fCaller = nullptr;
    int fCompIdx = 0;
    const bool* fStartUp = nullptr;
    bool fActive = true;
    bool fEnabled = true;
    bool fCross = true, fPoint = false;
    int fColorIndex = 0;
    int fSize = 5;
};

} // namespace lamivex
