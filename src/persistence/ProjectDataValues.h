#pragma once
// Small value records that the page data sections are built from, the
// tilting-angle conversions and the safe number readers they share.

#include "core/params/AreaFunctionDetails.h"
#include "persistence/ini/IniKeyTable.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// A value with the index of its unit in a unit edit's list.
class TUnitEditProjectData {
public:
    TUnitEditProjectData(double aValue, std::int32_t aUnitIndex) : fValue(aValue), fUnitIdx(aUnitIndex) {}
    double getValue() const { return fValue; }
    std::int32_t getUnitIndex() const { return fUnitIdx; }
    std::shared_ptr<TUnitEditProjectData> copy() const
    {
        return std::make_shared<TUnitEditProjectData>(*this);
    }
    bool operator==(const TUnitEditProjectData&) const = default;

private:
    double fValue;
    std::int32_t fUnitIdx;
};
using TUnitEditProjectDataPtr = std::shared_ptr<TUnitEditProjectData>;

class TForceData {
public:
    double getNormalForceValue() const { return fNormalForce; }
    void setNormalForceValue(double v) { fNormalForce = v; }
    double getLateralForceXValue() const { return fLateralForceX; }
    void setLateralForceXValue(double v) { fLateralForceX = v; }
    double getLateralForceYValue() const { return fLateralForceY; }
    void setLateralForceYValue(double v) { fLateralForceY = v; }
    double getRotatingForceValue() const { return fRotatingForce; }
    void setRotatingForceValue(double v) { fRotatingForce = v; }
    double getTiltingForceValue() const { return fTiltingForce; }
    void setTiltingForceValue(double v) { fTiltingForce = v; }
    double getTiltingAngleValue() const { return fTiltingAngle; }
    void setTiltingAngleValue(double v) { fTiltingAngle = v; }
    bool operator==(const TForceData&) const = default;

private:
    double fNormalForce = 0, fLateralForceX = 0, fLateralForceY = 0;
    double fRotatingForce = 0, fTiltingForce = 0, fTiltingAngle = 0;
};

class TContactConditionData {
public:
    double getC0Value() const { return fC0; }
    void setC0Value(double v) { fC0 = v; }
    double getC2Value() const { return fC2; }
    void setC2Value(double v) { fC2 = v; }
    double getC4Value() const { return fC4; }
    void setC4Value(double v) { fC4 = v; }
    double getC6Value() const { return fC6; }
    void setC6Value(double v) { fC6 = v; }
    double getContactRadiusValue() const { return fContactRadius; }
    void setContactRadiusValue(double v) { fContactRadius = v; }
    // As in the suite: no copy, never equal.
    std::shared_ptr<TContactConditionData> copy() const { return nullptr; }
    bool isEqual(const TContactConditionData&) const { return false; }
    bool sameValues(const TContactConditionData& o) const
    {
        return fC0 == o.fC0 && fC2 == o.fC2 && fC4 == o.fC4 && fC6 == o.fC6 &&
               fContactRadius == o.fContactRadius;
    }

private:
    double fC0 = 0, fC2 = 0, fC4 = 0, fC6 = 0, fContactRadius = 0;
};

// One point of the fitted curve with its contact conditions and forces.
class TCListItemData {
public:
    const TContactConditionData& getContactConditionValues() const { return fContactConditions; }
    void setContactConditionValues(const TContactConditionData& v) { fContactConditions = v; }
    const TForceData& getForceValues() const { return fForces; }
    void setForceValues(const TForceData& v) { fForces = v; }
    double getXValue() const { return fX; }
    void setXValue(double v) { fX = v; }
    double getYValue() const { return fY; }
    void setYValue(double v) { fY = v; }
    bool sameValues(const TCListItemData& o) const
    {
        return fContactConditions.sameValues(o.fContactConditions) && fForces == o.fForces && fX == o.fX &&
               fY == o.fY;
    }

private:
    TContactConditionData fContactConditions;
    TForceData fForces;
    double fX = 0, fY = 0;
};

class TCListData {
public:
    // Resizes to n items (new ones empty, items beyond n dropped); a
    // negative n counts as 0.
    void setCountValue(std::int32_t n);
    std::int32_t getCountValue() const { return static_cast<std::int32_t>(fItems.size()); }
    // Raises std::out_of_range for an index outside 0 .. count - 1.
    const TCListItemData& getItemValues(std::int32_t index) const;
    void setItemValues(std::int32_t index, const TCListItemData& item);
    bool sameValues(const TCListData& o) const;

private:
    std::vector<TCListItemData> fItems;
};
using TCListDataPtr = std::shared_ptr<TCListData>;

// The internal tilting angle stores 0 degrees as 3*pi/2 radians.
double tiltingAngleToDegree(double x);
double tiltingAngleFromDegree(double x);

} // namespace lamivex
