#include "persistence/CalcPageData.h"

#include "persistence/ProjectDataValues.h"

namespace lamivex {

namespace {

// The micrometre entry of the length unit list.
constexpr std::int32_t kRegionLengthUnit = 2;

} // namespace

TCalcPageData::TCalcPageData(std::string aSection) : TQVProjectData(std::move(aSection))
{
    resetData();
}

void TCalcPageData::resetData()
{
    fV = Values{};
}

std::unique_ptr<TCalcPageData> TCalcPageData::copy() const
{
    auto result = std::make_unique<TCalcPageData>(getSection());
    result->fV = fV;
    result->fInputs = fInputs;
    return result;
}

bool TCalcPageData::isEqual(const TCalcPageData& other) const
{
    return fV == other.fV && fInputs == other.fInputs;
}

void TCalcPageData::save2Ini(IOrvikIniFile& ini) const
{
    ini.writeBooleanValue("useDefects", fV.useDefects);
    ini.writeBooleanValue("use_standard", fV.useStandard);
    ini.writeBooleanValue("without_newtonexp", fV.withoutNewtonExp);
    ini.writeDoubleValue("fn", fV.normalForce);
    ini.writeDoubleValue("tx", fV.lateralX);
    ini.writeDoubleValue("ty", fV.lateralY);
    ini.writeDoubleValue("fr", fV.rotationLoad);
    ini.writeDoubleValue("mt", fV.tiltingLoad);
    ini.writeDoubleValue("tx_ratio_percent", fV.lateralXRatio);
    ini.writeIntegerValue("tx_ratio_unit", fV.lateralXRatioUnit);
    ini.writeBooleanValue("tx_isratio", fV.useLateralXRatio);
    ini.writeDoubleValue("ty_ratio_percent", fV.lateralYRatio);
    ini.writeIntegerValue("ty_ratio_unit", fV.lateralYRatioUnit);
    ini.writeBooleanValue("ty_isratio", fV.useLateralYRatio);
    ini.writeDoubleValue("fr_ratio_percent", fV.rotationRatio);
    ini.writeIntegerValue("fr_ratio_unit", fV.rotationRatioUnit);
    ini.writeBooleanValue("fr_isratio", fV.useRotationRatio);
    ini.writeDoubleValue("mt_ratio_percent", fV.tiltingRatio);
    ini.writeIntegerValue("mt_ratio_unit", fV.tiltingRatioUnit);
    ini.writeBooleanValue("mt_isratio", fV.useTiltingRatio);
    ini.writeDoubleValue("beta", fV.beta);
    ini.writeIntegerValue("lengthunit", kRegionLengthUnit);
    ini.writeDoubleValue("x1", fInputs.x1);
    ini.writeDoubleValue("x2", fInputs.x2);
    ini.writeIntegerValue("xn", fInputs.xn);
    ini.writeDoubleValue("y1", fInputs.y1);
    ini.writeDoubleValue("y2", fInputs.y2);
    ini.writeIntegerValue("yn", fInputs.yn);
    ini.writeDoubleValue("z1", fInputs.z1);
    ini.writeDoubleValue("z2", fInputs.z2);
    ini.writeIntegerValue("zn", fInputs.zn);
    ini.writeIntegerValue("field_type", fV.fieldType);
    ini.writeDoubleValue("uend", fV.uEnd);
    ini.writeDoubleValue("fac", fV.fac);
    ini.writeIntegerValue("acc", fV.accuracy);
    ini.writeBooleanValue("wasCalculated", fV.wasCalculated);
    ini.writeIntegerValue("funit", fV.normalForceUnit);
    ini.writeIntegerValue("latxunit", fV.lateralXUnit);
    ini.writeIntegerValue("latyunit", fV.lateralYUnit);
    ini.writeIntegerValue("mtunit", fV.tiltingUnit);
    ini.writeIntegerValue("rotunit", fV.rotationUnit);
    ini.writeBooleanValue("idealised_indenter", fV.idealisedIndenter);
}

void TCalcPageData::loadFromIni(const IOrvikIniFile& ini)
{
    Values v;
    v.useDefects = ini.readBooleanValue("useDefects", false);
    v.useStandard = ini.readBooleanValue("use_standard", false);
    v.withoutNewtonExp = ini.readBooleanValue("without_newtonexp", false);
    v.normalForce = ini.readDoubleValue("fn", 0);
    v.lateralX = ini.readDoubleValue("tx", 0);
    v.lateralY = ini.readDoubleValue("ty", 0);
    v.rotationLoad = ini.readDoubleValue("fr", 0);
    v.tiltingLoad = ini.readDoubleValue("mt", 0);
    v.lateralXRatio = ini.readDoubleValue("tx_ratio_percent", 0);
    v.lateralXRatioUnit = ini.readIntegerValue("tx_ratio_unit", 0);
    v.useLateralXRatio = ini.readBooleanValue("tx_isratio", false);
    v.lateralYRatio = ini.readDoubleValue("ty_ratio_percent", 0);
    v.lateralYRatioUnit = ini.readIntegerValue("ty_ratio_unit", 0);
    v.useLateralYRatio = ini.readBooleanValue("ty_isratio", false);
    v.rotationRatio = ini.readDoubleValue("fr_ratio_percent", 0);
    v.rotationRatioUnit = ini.readIntegerValue("fr_ratio_unit", 0);
    v.useRotationRatio = ini.readBooleanValue("fr_isratio", false);
    v.tiltingRatio = ini.readDoubleValue("mt_ratio_percent", 0);
    v.tiltingRatioUnit = ini.readIntegerValue("mt_ratio_unit", 0);
    v.useTiltingRatio = ini.readBooleanValue("mt_isratio", false);
    v.beta = ini.readDoubleValue("beta", 0);
    v.lengthUnit = ini.readIntegerValue("lengthunit", 0);
    fInputs.x1 = ini.readDoubleValue("x1", 0);
    fInputs.x2 = ini.readDoubleValue("x2", 0);
    fInputs.xn = ini.readIntegerValue("xn", 0);
    fInputs.y1 = ini.readDoubleValue("y1", 0);
    fInputs.y2 = ini.readDoubleValue("y2", 0);
    fInputs.yn = ini.readIntegerValue("yn", 0);
    fInputs.z1 = ini.readDoubleValue("z1", 0);
    fInputs.z2 = ini.readDoubleValue("z2", 0);
    fInputs.zn = ini.readIntegerValue("zn", 0);
    v.fieldType = ini.readIntegerValue("field_type", 0);
    v.uEnd = readIntegerFromFloat(ini, "uend", 0);
    v.fac = ini.readDoubleValue("fac", 0);
    v.accuracy = ini.readIntegerValue("acc", 0);
    v.wasCalculated = ini.readBooleanValue("wasCalculated", false);
    v.normalForceUnit = ini.readIntegerValue("funit", 0);
    v.lateralXUnit = ini.readIntegerValue("latxunit", 0);
    v.lateralYUnit = ini.readIntegerValue("latyunit", 0);
    v.tiltingUnit = ini.readIntegerValue("mtunit", 0);
    v.rotationUnit = ini.readIntegerValue("rotunit", 0);
    v.idealisedIndenter = ini.readBooleanValue("idealised_indenter", false);
    v.priority = fV.priority;
    fV = v;
}

} // namespace lamivex
