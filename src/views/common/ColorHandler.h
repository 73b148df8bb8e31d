#pragma once
// Field values to colours for one material layer: the colour range
// (global min/max), the extremes of the shown plane (local min/max), the
// unit text, the scheme name and the contour switch. Positions are
// fractions of the range; an empty range puts every value at 0.

#include "views/common/ColorTypes.h"

#include <memory>
#include <string>

namespace lamivex {

class IContourPlotSettings;
class IUserDefinedColorSettings;

// An optional replacement for the named scheme inside a handler.
class TAbstractColorScale {
public:
    explicit TAbstractColorScale(std::string aName) : fName(std::move(aName)) {}
    virtual ~TAbstractColorScale() = default;
    const std::string& getName() const { return fName; }
    // Colour for a fraction 0..1.
    virtual TColor getColorValue(double value) = 0;

private:
    std::string fName;
};

class IColorHandler {
public:
    virtual ~IColorHandler() = default;
    virtual TColor getColorForPercentage(double value) = 0;
    virtual double getGlobalMinValue() const = 0;
    virtual double getGlobalMaxValue() const = 0;
    virtual double getLocalMinValue() const = 0;
    virtual double getLocalMaxValue() const = 0;
    virtual std::string getUnitName() const = 0;
    virtual bool showZero() const = 0;
    virtual double getZeroPosition() const = 0;
    virtual bool showLocalMinMax() const = 0;
    virtual bool showOnlyLocalMax() const = 0;
    virtual double getLocalMinPosition() const = 0;
    virtual double getLocalMaxPosition() const = 0;
};

using IColorHandlerPtr = std::shared_ptr<IColorHandler>;

class TColorHandler : public IColorHandler {
public:
    // Without settings objects the program's project settings are asked on
    // each use; a missing contour settings object leaves the value as it is.
    explicit TColorHandler(std::shared_ptr<IContourPlotSettings> aContourSettings = nullptr,
                           std::shared_ptr<IUserDefinedColorSettings> aUserSettings = nullptr);

    TColor getColorForPercentage(double value) override;
    double getGlobalMinValue() const override { return fGlobMin; }
    double getGlobalMaxValue() const override { return fGlobMax; }
    double getLocalMinValue() const override { return fLocMin; }
    double getLocalMaxValue() const override { return fLocMax; }
    std::string getUnitName() const override { return fUnitName; }
    bool showZero() const override;
    double getZeroPosition() const override { return getPositionOfValue(0.0); }
    bool showLocalMinMax() const override;
    bool showOnlyLocalMax() const override { return fOnlyLocalMaxValue; }
    double getLocalMinPosition() const override { return getPositionOfValue(fLocMin); }
    double getLocalMaxPosition() const override { return getPositionOfValue(fLocMax); }

    void setColorType(const std::string& value) { fColorType = value; }
    const std::string& getColorType() const { return fColorType; }
    // Not owned: the scale must outlive its use here.
    void setColorScale(TAbstractColorScale* aScale) { fColorScale = aScale; }
    void setGlobalMinMaxValues(double minValue, double maxValue);
    void setLocalMinMaxValues(double minValue, double maxValue);
    void setUnitSign(const std::string& value) { fUnitName = value; }
    void setUseContourPlot(bool value) { fWithContourPlot = value; }
    void setUseLocalValues(bool value) { fWithLocalValues = value; }
    void setShowOnlyLocalMax(bool value) { fOnlyLocalMaxValue = value; }

    // (x - min) / (max - min); 0 for an empty or non-finite range.
    double getPositionOfValue(double x) const;

private:
    double fGlobMin = 0, fGlobMax = 0, fLocMin = 0, fLocMax = 0;
    std::string fColorType = "rainbow";
    std::string fUnitName;
    bool fWithLocalValues = false;
    bool fOnlyLocalMaxValue = false;
    bool fWithContourPlot = false;
    TAbstractColorScale* fColorScale = nullptr;
    std::shared_ptr<IContourPlotSettings> fContourSettings;
    std::shared_ptr<IUserDefinedColorSettings> fUserSettings;
};

} // namespace lamivex
