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

template <typename Io, typename V, typename R> void TCalcPageData::transferKeys(Io& io, V& v, R& r)
{
    io.boolean("useDefects", v.useDefects);
    io.boolean("use_standard", v.useStandard);
    io.boolean("without_newtonexp", v.withoutNewtonExp);
    io.real("fn", v.normalForce);
    io.real("tx", v.lateralX);
    io.real("ty", v.lateralY);
    io.real("fr", v.rotationLoad);
    io.real("mt", v.tiltingLoad);
    io.real("tx_ratio_percent", v.lateralXRatio);
    io.integer("tx_ratio_unit", v.lateralXRatioUnit);
    io.boolean("tx_isratio", v.useLateralXRatio);
    io.real("ty_ratio_percent", v.lateralYRatio);
    io.integer("ty_ratio_unit", v.lateralYRatioUnit);
    io.boolean("ty_isratio", v.useLateralYRatio);
    io.real("fr_ratio_percent", v.rotationRatio);
    io.integer("fr_ratio_unit", v.rotationRatioUnit);
    io.boolean("fr_isratio", v.useRotationRatio);
    io.real("mt_ratio_percent", v.tiltingRatio);
    io.integer("mt_ratio_unit", v.tiltingRatioUnit);
    io.boolean("mt_isratio", v.useTiltingRatio);
    io.real("beta", v.beta);
    // The region is always written in micrometres.
    if constexpr (Io::kSaving)
        io.integer("lengthunit", kRegionLengthUnit);
    else
        io.integer("lengthunit", v.lengthUnit);
    io.real("x1", r.x1);
    io.real("x2", r.x2);
    io.integer("xn", r.xn);
    io.real("y1", r.y1);
    io.real("y2", r.y2);
    io.integer("yn", r.yn);
    io.real("z1", r.z1);
    io.real("z2", r.z2);
    io.integer("zn", r.zn);
    io.integer("field_type", v.fieldType);
    io.integerAsReal("uend", v.uEnd);
    io.real("fac", v.fac);
    io.integer("acc", v.accuracy);
    io.boolean("wasCalculated", v.wasCalculated);
    io.integer("funit", v.normalForceUnit);
    io.integer("latxunit", v.lateralXUnit);
    io.integer("latyunit", v.lateralYUnit);
    io.integer("mtunit", v.tiltingUnit);
    io.integer("rotunit", v.rotationUnit);
    io.boolean("idealised_indenter", v.idealisedIndenter);
}

void TCalcPageData::save2Ini(IOrvikIniFile& ini) const
{
    TIniKeySaver saver(ini);
    transferKeys(saver, fV, fInputs);
}

void TCalcPageData::loadFromIni(const IOrvikIniFile& ini)
{
    Values v;
    TIniKeyLoader loader(ini);
    transferKeys(loader, v, fInputs);
    v.priority = fV.priority;
    fV = v;
}

} // namespace lamivex
