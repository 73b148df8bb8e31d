#include "persistence/LoadPageOptionsData.h"

#include "core/base/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lamivex {

namespace {

// The micrometre entry of the length unit list.
constexpr std::int32_t kMicroMeterUnit = 2;

bool sameRecord(const TUnitEditProjectDataPtr& a, const TUnitEditProjectDataPtr& b)
{
    const TUnitEditProjectData none(0, 0);
    return (a ? *a : none) == (b ? *b : none);
}

bool sameDetails(const TAreaFunctionDetailsPtr& a, const TAreaFunctionDetailsPtr& b)
{
    const TAreaFunctionDetails none(false, 0, "");
    return (a ? *a : none) == (b ? *b : none);
}

void writeValueWithUnit(IOrvikIniFile& ini, const std::string& valueKey, const std::string& unitKey,
                        const TUnitEditProjectDataPtr& v)
{
    ini.writeDoubleValue(valueKey, v ? v->getValue() : 0);
    ini.writeIntegerValue(unitKey, v ? v->getUnitIndex() : 0);
}

TUnitEditProjectDataPtr readValueWithUnit(const IOrvikIniFile& ini, const std::string& valueKey,
                                          const std::string& unitKey)
{
    return std::make_shared<TUnitEditProjectData>(ini.readDoubleValue(valueKey, 0),
                                                  ini.readIntegerValue(unitKey, 0));
}

std::string pointKey(const char* prefix, std::int32_t i, const char* suffix)
{
    return prefix + std::to_string(i) + suffix;
}

} // namespace

TLoadPageOptionsData::TLoadPageOptionsData(std::string aSection) : TQVProjectData(std::move(aSection))
{
    resetData();
}

void TLoadPageOptionsData::resetData()
{
    fV = Values{};
}

std::unique_ptr<TLoadPageOptionsData> TLoadPageOptionsData::copy() const
{
    auto result = std::make_unique<TLoadPageOptionsData>(getSection());
    result->fV = fV;
    result->fR = fR;
    result->fATild = fATild;
    result->fEffEmod = fEffEmod;
    result->fRedEmod = fRedEmod;
    result->fContRadius = fContRadius;
    result->fContArea = fContArea;
    result->fHardness = fHardness;
    result->setCurve(fCurve);
    result->fAreaFunctionDetails = fAreaFunctionDetails;
    result->fFittedCurveData = fFittedCurveData;
    return result;
}

bool TLoadPageOptionsData::isEqual(const TLoadPageOptionsData& o) const
{
    const TCListData noPoints;
    const TCListData& points = fFittedCurveData ? *fFittedCurveData : noPoints;
    const TCListData& otherPoints = o.fFittedCurveData ? *o.fFittedCurveData : noPoints;
    return fV == o.fV && sameRecord(fR, o.fR) && sameRecord(fATild, o.fATild) &&
           sameRecord(fEffEmod, o.fEffEmod) && sameRecord(fRedEmod, o.fRedEmod) &&
           sameRecord(fContRadius, o.fContRadius) && sameRecord(fContArea, o.fContArea) &&
           sameRecord(fHardness, o.fHardness) && sameDetails(fAreaFunctionDetails, o.fAreaFunctionDetails) &&
           points.sameValues(otherPoints);
}

void TLoadPageOptionsData::save2Ini(IOrvikIniFile& ini) const
{
    ini.writeStringValue("indenter_matname", fV.indName);
    ini.writeDoubleValue("indenter_ny", fV.indNy);
    ini.writeDoubleValue("indenter_E", fV.indEmod);
    ini.writeDoubleValue("indenter_e_unit", 1); // the modulus is always in GPa
    writeValueWithUnit(ini, "indenter_r", "indenter_r_unit", fR);
    ini.writeDoubleValue("indenter_alpha", fV.alpha);
    writeValueWithUnit(ini, "indenter_atild", "indenter_atild_unit", fATild);
    ini.writeStringValue("indenter_customerfunction", fV.custIndDefinition);
    ini.writeDoubleValue("indenter_B", fV.b);
    ini.writeDoubleValue("indenter_n", fV.n);
    ini.writeDoubleValue("effective_ny", fV.effNy);
    writeValueWithUnit(ini, "effective_E", "effective_unit", fEffEmod);
    writeValueWithUnit(ini, "reduced_E", "reduced_unit", fRedEmod);
    ini.writeIntegerValue("red_eff_index", fV.redEffIndex);
    ini.writeDoubleValue("EKin", fV.eKin);
    ini.writeIntegerValue("h_expo", fV.hExpo);
    ini.writeStringValue("curveFile", fV.curveFileName);
    ini.writeIntegerValue("fspinsave", fV.fspin);
    ini.writeIntegerValue("hspinsave", fV.hSpin);
    ini.writeStringValue("dataFile", fV.dataFileName);
    ini.writeIntegerValue("newtonExp", fV.newtonExp);
    ini.writeDoubleValue("f", fV.force);
    // The contact radius in micrometres: unit 0 (m) x 1e6, 1 (mm) x 1e3, 2 (µm) x 1.
    ini.writeDoubleValue("a", fContRadius
                                  ? fContRadius->getValue() *
                                        powerOfTen(6 - 3 * std::clamp(fContRadius->getUnitIndex(), -100, 100))
                                  : 0);
    ini.writeDoubleValue("depth", fV.depth);
    ini.writeDoubleValue("depthexp", fV.depthExpo);
    writeValueWithUnit(ini, "area_value", "area_unit", fContArea);
    writeValueWithUnit(ini, "hardness_value", "hardness_unit", fHardness);
    ini.writeIntegerValue("aAHindex", fV.aahIndex);
    ini.writeDoubleValue("accuracy", fV.accuracy);
    ini.writeDoubleValue("fitpoints", fV.fitPoints);
    ini.writeIntegerValue("fitprocents_up", fV.fitPercentUp);
    ini.writeIntegerValue("fitprocents_down", fV.fitPercentDown);
    ini.writeDoubleValue("h0up", fV.h0Up);
    ini.writeDoubleValue("h0down", fV.h0Down);
    ini.writeIntegerValue("h0pos", fV.h0TrackPos);
    ini.writeDoubleValue("d0up", fV.d0Up);
    ini.writeDoubleValue("d0down", fV.d0Down);
    ini.writeIntegerValue("d0pos", fV.d0TrackPos);
    ini.writeDoubleValue("d2up", fV.d2Up);
    ini.writeDoubleValue("d2down", fV.d2Down);
    ini.writeIntegerValue("d2pos", fV.d2TrackPos);
    ini.writeDoubleValue("d4up", fV.d4Up);
    ini.writeDoubleValue("d4down", fV.d4Down);
    ini.writeIntegerValue("d4pos", fV.d4TrackPos);
    ini.writeDoubleValue("d6up", fV.d6Up);
    ini.writeDoubleValue("d6down", fV.d6Down);
    ini.writeIntegerValue("d6pos", fV.d6TrackPos);
    ini.writeDoubleValue("h0", fV.h0);
    ini.writeDoubleValue("d0_new", fV.d0);
    ini.writeDoubleValue("d2_new", fV.d2);
    ini.writeDoubleValue("d4_new", fV.d4);
    ini.writeDoubleValue("d6_new", fV.d6);
    ini.writeStringValue("d0", fV.d0Old);
    ini.writeStringValue("d2", fV.d2Old);
    ini.writeStringValue("d4", fV.d4Old);
    ini.writeStringValue("d6", fV.d6Old);
    ini.writeDoubleValue("c0", fV.c0);
    ini.writeDoubleValue("c2", fV.c2);
    ini.writeDoubleValue("c4", fV.c4);
    ini.writeDoubleValue("c6", fV.c6);
    ini.writeDoubleValue("roughness_hs", fV.hLowSurface);
    ini.writeDoubleValue("roughness_hi", fV.hHighSurface);
    ini.writeDoubleValue("roughness_li", fV.lambdaHighSurface);
    ini.writeDoubleValue("roughness_ls", fV.lambdaLowSurface);
    ini.writeDoubleValue("roughness_amount", fV.contactAmount);
    ini.writeDoubleValue("friction", fV.friction);
    ini.writeBooleanValue("use_friction", fV.useFriction);
    ini.writeStringValue("area_function",
                         fAreaFunctionDetails ? fAreaFunctionDetails->getAreaFunction() : "");
    ini.writeBooleanValue("square_root_af", fAreaFunctionDetails && fAreaFunctionDetails->isSquareRoot());
    ini.writeIntegerValue("area_function_unit",
                          fAreaFunctionDetails ? fAreaFunctionDetails->getUnitIndex() : 0);
    ini.writeIntegerValue("visc_count", 0);
    ini.writeIntegerValue("time_dep_force_count", 0);
    ini.writeDoubleValue("last_fit_c", fV.lastFitC);
    ini.writeDoubleValue("last_fit_m", fV.lastFitM);
    ini.writeBooleanValue("curveWasFitted", fV.curveWasFitted);
    if (fV.curveWasFitted) {
        const std::int32_t count = fFittedCurveData ? fFittedCurveData->getCountValue() : 0;
        ini.writeIntegerValue("fitPointCount", count);
        for (std::int32_t i = 0; i < count; ++i) {
            const TCListItemData& item = fFittedCurveData->getItemValues(i);
            const TContactConditionData& c = item.getContactConditionValues();
            ini.writeDoubleValue(pointKey("fit_curve_", i, "_x"), item.getXValue());
            ini.writeDoubleValue(pointKey("fit_curve_", i, "_y"), item.getYValue());
            ini.writeDoubleValue(pointKey("clist_", i, "_a"), c.getContactRadiusValue());
            ini.writeDoubleValue(pointKey("clist_", i, "_c0"), c.getC0Value());
            ini.writeDoubleValue(pointKey("clist_", i, "_c2"), c.getC2Value());
            ini.writeDoubleValue(pointKey("clist_", i, "_c4"), c.getC4Value());
            ini.writeDoubleValue(pointKey("clist_", i, "_c6"), c.getC6Value());
            ini.writeDoubleValue(pointKey("clist_", i, "_f"), item.getForceValues().getNormalForceValue());
        }
    }
    ini.writeIntegerValue("creep_mode", fV.creepMode);
    ini.writeIntegerValue("creep_hold_time_mode", fV.creepHoldTimeMode);
}

void TLoadPageOptionsData::loadFromIni(const IOrvikIniFile& ini)
{
    Values v;
    v.indName = ini.readStringValue("indenter_matname", "");
    v.indNy = ini.readDoubleValue("indenter_ny", 0);
    v.indEmod = ini.readDoubleValue("indenter_E", 0);
    auto r = readValueWithUnit(ini, "indenter_r", "indenter_r_unit");
    v.alpha = ini.readDoubleValue("indenter_alpha", 0);
    auto aTild = readValueWithUnit(ini, "indenter_atild", "indenter_atild_unit");
    v.custIndDefinition = ini.readStringValue("indenter_customerfunction", "");
    v.b = ini.readDoubleValue("indenter_B", 0);
    v.n = ini.readDoubleValue("indenter_n", 0);
    v.effNy = ini.readDoubleValue("effective_ny", 0);
    auto effEmod = readValueWithUnit(ini, "effective_E", "effective_unit");
    auto redEmod = readValueWithUnit(ini, "reduced_E", "reduced_unit");
    v.redEffIndex = ini.readIntegerValue("red_eff_index", 0);
    v.eKin = ini.readDoubleValue("EKin", 0);
    v.hExpo = ini.readIntegerValue("h_expo", 0);
    v.curveFileName = ini.readStringValue("curveFile", "");
    v.fspin = ini.readIntegerValue("fspinsave", 0);
    v.hSpin = ini.readIntegerValue("hspinsave", 0);
    v.dataFileName = ini.readStringValue("dataFile", "");
    v.newtonExp = ini.readIntegerValue("newtonExp", 0);
    v.force = ini.readDoubleValue("f", 0);
    auto contRadius = std::make_shared<TUnitEditProjectData>(ini.readDoubleValue("a", 0), kMicroMeterUnit);
    v.depth = ini.readDoubleValue("depth", 0);
    v.depthExpo = ini.readDoubleValue("depthexp", 0);
    auto contArea = readValueWithUnit(ini, "area_value", "area_unit");
    auto hardness = readValueWithUnit(ini, "hardness_value", "hardness_unit");
    v.aahIndex = ini.readIntegerValue("aAHindex", 0);
    v.accuracy = ini.readDoubleValue("accuracy", 0);
    v.fitPoints = readIntegerFromFloat(ini, "fitpoints", 0);
    v.fitPercentUp = ini.readIntegerValue("fitprocents_up", 0);
    v.fitPercentDown = ini.readIntegerValue("fitprocents_down", 0);
    v.h0Up = ini.readDoubleValue("h0up", 0);
    v.h0Down = ini.readDoubleValue("h0down", 0);
    v.h0TrackPos = ini.readIntegerValue("h0pos", 0);
    v.d0Up = ini.readDoubleValue("d0up", 0);
    v.d0Down = ini.readDoubleValue("d0down", 0);
    v.d0TrackPos = ini.readIntegerValue("d0pos", 0);
    v.d2Up = ini.readDoubleValue("d2up", 0);
    v.d2Down = ini.readDoubleValue("d2down", 0);
    v.d2TrackPos = ini.readIntegerValue("d2pos", 0);
    v.d4Up = ini.readDoubleValue("d4up", 0);
    v.d4Down = ini.readDoubleValue("d4down", 0);
    v.d4TrackPos = ini.readIntegerValue("d4pos", 0);
    v.d6Up = ini.readDoubleValue("d6up", 0);
    v.d6Down = ini.readDoubleValue("d6down", 0);
    v.d6TrackPos = ini.readIntegerValue("d6pos", 0);
    v.h0 = ini.readDoubleValue("h0", 0);
    v.d0 = ini.readDoubleValue("d0_new", 0);
    v.d2 = ini.readDoubleValue("d2_new", 0);
    v.d4 = ini.readDoubleValue("d4_new", 0);
    v.d6 = ini.readDoubleValue("d6_new", 0);
    v.d0Old = ini.readStringValue("d0", "");
    v.d2Old = ini.readStringValue("d2", "");
    v.d4Old = ini.readStringValue("d4", "");
    v.d6Old = ini.readStringValue("d6", "");
    v.c0 = ini.readDoubleValue("c0", 0);
    v.c2 = ini.readDoubleValue("c2", 0);
    v.c4 = ini.readDoubleValue("c4", 0);
    v.c6 = ini.readDoubleValue("c6", 0);
    v.hLowSurface = ini.readDoubleValue("roughness_hs", 0);
    v.hHighSurface = ini.readDoubleValue("roughness_hi", 0);
    v.lambdaHighSurface = ini.readDoubleValue("roughness_li", 0);
    v.lambdaLowSurface = ini.readDoubleValue("roughness_ls", 0);
    v.contactAmount = readIntegerFromFloat(ini, "roughness_amount", 0);
    v.friction = ini.readDoubleValue("friction", 0);
    v.useFriction = ini.readBooleanValue("use_friction", false);
    auto details = std::make_shared<TAreaFunctionDetails>(ini.readBooleanValue("square_root_af", false),
                                                          ini.readIntegerValue("area_function_unit", 0),
                                                          ini.readStringValue("area_function", ""));
    v.lastFitC = ini.readDoubleValue("last_fit_c", 0);
    v.lastFitM = ini.readDoubleValue("last_fit_m", 0);
    v.curveWasFitted = ini.readBooleanValue("curveWasFitted", false);
    auto points = std::make_shared<TCListData>();
    if (v.curveWasFitted) {
        // A count beyond the keys present cannot be real: at most one point
        // per stored key.
        const auto keyCount = static_cast<std::int32_t>(ini.getSectionKeys().size());
        const std::int32_t count = std::clamp(ini.readIntegerValue("fitPointCount", 0), 0, keyCount);
        points->setCountValue(count);
        for (std::int32_t i = 0; i < count; ++i) {
            TCListItemData item;
            TContactConditionData c;
            TForceData f;
            item.setXValue(ini.readDoubleValue(pointKey("fit_curve_", i, "_x"), 0));
            item.setYValue(ini.readDoubleValue(pointKey("fit_curve_", i, "_y"), 0));
            c.setContactRadiusValue(ini.readDoubleValue(pointKey("clist_", i, "_a"), 0));
            c.setC0Value(ini.readDoubleValue(pointKey("clist_", i, "_c0"), 0));
            c.setC2Value(ini.readDoubleValue(pointKey("clist_", i, "_c2"), 0));
            c.setC4Value(ini.readDoubleValue(pointKey("clist_", i, "_c4"), 0));
            c.setC6Value(ini.readDoubleValue(pointKey("clist_", i, "_c6"), 0));
            f.setNormalForceValue(ini.readDoubleValue(pointKey("clist_", i, "_f"), 0));
            item.setContactConditionValues(c);
            item.setForceValues(f);
            points->setItemValues(i, item);
        }
    }
    v.creepMode = ini.readIntegerValue("creep_mode", 0);
    v.creepHoldTimeMode = ini.readIntegerValue("creep_hold_time_mode", 0);
    v.indSelectedMaterialIdx = fV.indSelectedMaterialIdx;
    v.selectLoadIndex = fV.selectLoadIndex;

    fV = v;
    fR = r;
    fATild = aTild;
    fEffEmod = effEmod;
    fRedEmod = redEmod;
    fContRadius = contRadius;
    fContArea = contArea;
    fHardness = hardness;
    fAreaFunctionDetails = details;
    fFittedCurveData = points;
}

} // namespace lamivex
