#pragma once
// The calculation page's section of a project: the load case (each load as
// a value with its unit or as a ratio of the normal force), the tilting
// angle, the calculation region, accuracy, factor, end index and switches.

#include "core/base/LamivexTypes.h"
#include "persistence/ini/OrvikIniFile.h"
#include "persistence/ini/QVProjectData.h"

#include <cstdint>
#include <memory>

namespace lamivex {

class TCalcPageData : public TQVProjectData {
public:
    explicit TCalcPageData(std::string aSection);

    // Every field 0 or false; the region stays as it is.
    void resetData() override;
    // A new object for the same section with the same values, not set.
    std::unique_ptr<TCalcPageData> copy() const;
    // Same values (the set mark and the section are not compared).
    bool isEqual(const TCalcPageData& other) const;

    // The keys into the active section, in their fixed order.
    void save2Ini(IOrvikIniFile& ini) const;
    // The same keys from the active section; a missing or unreadable key
    // gives the standard value. Marks nothing as set.
    void loadFromIni(const IOrvikIniFile& ini);

    bool getUseDefects() const { return fV.useDefects; }
    void setUseDefects(bool v) { fV.useDefects = v; }
    bool getUseStandard() const { return fV.useStandard; }
    void setUseStandard(bool v) { fV.useStandard = v; }
    bool getWithoutNewtonExp() const { return fV.withoutNewtonExp; }
    void setWithoutNewtonExp(bool v) { fV.withoutNewtonExp = v; }
    double getNormalForceValue() const { return fV.normalForce; }
    void setNormalForceValue(double v) { fV.normalForce = v; }
    double getLateralXValue() const { return fV.lateralX; }
    void setLateralXValue(double v) { fV.lateralX = v; }
    double getLateralYValue() const { return fV.lateralY; }
    void setLateralYValue(double v) { fV.lateralY = v; }
    double getRotationValue() const { return fV.rotationLoad; }
    void setRotationValue(double v) { fV.rotationLoad = v; }
    double getTiltingValue() const { return fV.tiltingLoad; }
    void setTiltingValue(double v) { fV.tiltingLoad = v; }
    double getLateralXRatio() const { return fV.lateralXRatio; }
    void setLateralXRatio(double v) { fV.lateralXRatio = v; }
    double getLateralYRatio() const { return fV.lateralYRatio; }
    void setLateralYRatio(double v) { fV.lateralYRatio = v; }
    double getRotationRatio() const { return fV.rotationRatio; }
    void setRotationRatio(double v) { fV.rotationRatio = v; }
    double getTiltingRatio() const { return fV.tiltingRatio; }
    void setTiltingRatio(double v) { fV.tiltingRatio = v; }
    std::int32_t getLateralXRatioUnit() const { return fV.lateralXRatioUnit; }
    void setLateralXRatioUnit(std::int32_t v) { fV.lateralXRatioUnit = v; }
    std::int32_t getLateralYRatioUnit() const { return fV.lateralYRatioUnit; }
    void setLateralYRatioUnit(std::int32_t v) { fV.lateralYRatioUnit = v; }
    std::int32_t getRotationRatioUnit() const { return fV.rotationRatioUnit; }
    void setRotationRatioUnit(std::int32_t v) { fV.rotationRatioUnit = v; }
    std::int32_t getTiltingRatioUnit() const { return fV.tiltingRatioUnit; }
    void setTiltingRatioUnit(std::int32_t v) { fV.tiltingRatioUnit = v; }
    std::int32_t getAccuracyValue() const { return fV.accuracy; }
    void setAccuracyValue(std::int32_t v) { fV.accuracy = v; }
    // Never stored in the file.
    std::int32_t getPriority() const { return fV.priority; }
    void setPriority(std::int32_t v) { fV.priority = v; }
    bool getUseLateralXRatio() const { return fV.useLateralXRatio; }
    void setUseLateralXRatio(bool v) { fV.useLateralXRatio = v; }
    bool getUseLateralYRatio() const { return fV.useLateralYRatio; }
    void setUseLateralYRatio(bool v) { fV.useLateralYRatio = v; }
    bool getUseRotationRatio() const { return fV.useRotationRatio; }
    void setUseRotationRatio(bool v) { fV.useRotationRatio = v; }
    bool getUseTiltingRatio() const { return fV.useTiltingRatio; }
    void setUseTiltingRatio(bool v) { fV.useTiltingRatio = v; }
    bool getIdealisedIndenter() const { return fV.idealisedIndenter; }
    void setIdealisedIndenter(bool v) { fV.idealisedIndenter = v; }
    // The tilting angle in its internal form (radians, 0 degrees = 3*pi/2).
    double getBetaValue() const { return fV.beta; }
    void setBetaValue(double v) { fV.beta = v; }
    double getFacValue() const { return fV.fac; }
    void setFacValue(double v) { fV.fac = v; }
    std::int32_t getUEndValue() const { return fV.uEnd; }
    void setUEndValue(std::int32_t v) { fV.uEnd = v; }
    // The file always holds 2 (micrometres, the unit of the region).
    std::int32_t getLengthUnit() const { return fV.lengthUnit; }
    void setLengthUnit(std::int32_t v) { fV.lengthUnit = v; }
    std::int32_t getNormalForceUnit() const { return fV.normalForceUnit; }
    void setNormalForceUnit(std::int32_t v) { fV.normalForceUnit = v; }
    std::int32_t getLateralXUnit() const { return fV.lateralXUnit; }
    void setLateralXUnit(std::int32_t v) { fV.lateralXUnit = v; }
    std::int32_t getLateralYUnit() const { return fV.lateralYUnit; }
    void setLateralYUnit(std::int32_t v) { fV.lateralYUnit = v; }
    std::int32_t getRotationUnit() const { return fV.rotationUnit; }
    void setRotationUnit(std::int32_t v) { fV.rotationUnit = v; }
    std::int32_t getTiltingUnit() const { return fV.tiltingUnit; }
    void setTiltingUnit(std::int32_t v) { fV.tiltingUnit = v; }
    std::int32_t getFieldType() const { return fV.fieldType; }
    void setFieldType(std::int32_t v) { fV.fieldType = v; }
    bool getWasCalculated() const { return fV.wasCalculated; }
    void setWasCalculated(bool v) { fV.wasCalculated = v; }

    // The region in micrometres and point counts.
    const TRegionInputs& getRegionInputs() const { return fInputs; }
    void setRegionInputs(const TRegionInputs& v) { fInputs = v; }
    double getX1Value() const { return fInputs.x1; }
    void setX1Value(double v) { fInputs.x1 = v; }
    double getX2Value() const { return fInputs.x2; }
    void setX2Value(double v) { fInputs.x2 = v; }
    double getY1Value() const { return fInputs.y1; }
    void setY1Value(double v) { fInputs.y1 = v; }
    double getY2Value() const { return fInputs.y2; }
    void setY2Value(double v) { fInputs.y2 = v; }
    double getZ1Value() const { return fInputs.z1; }
    void setZ1Value(double v) { fInputs.z1 = v; }
    double getZ2Value() const { return fInputs.z2; }
    void setZ2Value(double v) { fInputs.z2 = v; }
    std::int32_t getXNValue() const { return fInputs.xn; }
    void setXNValue(std::int32_t v) { fInputs.xn = v; }
    std::int32_t getYNValue() const { return fInputs.yn; }
    void setYNValue(std::int32_t v) { fInputs.yn = v; }
    std::int32_t getZNValue() const { return fInputs.zn; }
    void setZNValue(std::int32_t v) { fInputs.zn = v; }

private:
    // Every key of the section once, for saving and for loading.
    template <typename Io, typename V, typename R> static void transferKeys(Io& io, V& v, R& r);

    struct Values {
        bool useDefects = false, useStandard = false, withoutNewtonExp = false;
        double normalForce = 0, lateralX = 0, lateralY = 0, rotationLoad = 0, tiltingLoad = 0;
        double lateralXRatio = 0, lateralYRatio = 0, rotationRatio = 0, tiltingRatio = 0;
        std::int32_t lateralXRatioUnit = 0, lateralYRatioUnit = 0, rotationRatioUnit = 0,
                     tiltingRatioUnit = 0;
        std::int32_t accuracy = 0, priority = 0;
        bool useLateralXRatio = false, useLateralYRatio = false, useRotationRatio = false,
             useTiltingRatio = false;
        bool idealisedIndenter = false;
        double beta = 0, fac = 0;
        std::int32_t uEnd = 0, lengthUnit = 0;
        std::int32_t normalForceUnit = 0, lateralXUnit = 0, lateralYUnit = 0, rotationUnit = 0,
                     tiltingUnit = 0;
        std::int32_t fieldType = 0;
        bool wasCalculated = false;
        bool operator==(const Values&) const = default;
    };
    Values fV;
    TRegionInputs fInputs;
};

} // namespace lamivex
