#include "persistence/ProfileData.h"

#include <algorithm>
#include <stdexcept>

namespace lamivex {

TProfileLineData::TProfileLineData() : TQVProjectData("")
{
    createProfileCurve();
}

void TProfileLineData::createProfileCurve()
{
    fLDCurve = std::make_shared<TQVLoadDepthTimeCurve>();
}

std::unique_ptr<TProfileLineData> TProfileLineData::copy() const
{
    auto result = std::make_unique<TProfileLineData>();
    result->fV = fV;
    result->setCurve(fLDCurve);
    return result;
}

bool TProfileLineData::isEqual(const TProfileLineData& o) const
{
    const int points = fLDCurve ? fLDCurve->getPointCount() : 0;
    const int otherPoints = o.fLDCurve ? o.fLDCurve->getPointCount() : 0;
    return fV == o.fV && points == otherPoints;
}

void TProfileLineData::save2Ini(IOrvikIniFile& ini, const std::string& aSection) const
{
    if (fLDCurve)
        fLDCurve->saveCurveToIniFile(ini, aSection, "pointcount");
    ini.setActiveSection(aSection);
    ini.writeStringValue("filename", fV.fileName);
    ini.writeDoubleValue("hardness", fV.hardness);
    ini.writeDoubleValue("reduced_e", fV.ar);
    ini.writeDoubleValue("area", fV.area);
    if (fV.ny)
        ini.writeDoubleValue("ny", *fV.ny);
}

void TProfileLineData::loadFromIni(IOrvikIniFile& ini, const std::string& aSection)
{
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    if (!curve->LoadValuesFromIniFile(ini, false, aSection, "pointcount"))
        curve = std::make_shared<TQVLoadDepthTimeCurve>();
    fLDCurve = curve;
    ini.setActiveSection(aSection);
    fV.fileName = ini.readStringValue("filename", "");
    fV.hardness = ini.readDoubleValue("hardness", 0);
    fV.ar = ini.readDoubleValue("reduced_e", 0);
    fV.area = ini.readDoubleValue("area", 0);
    fV.ny.reset();
    if (ini.valueExists("ny"))
        fV.ny = ini.readDoubleValue("ny", 0.2);
}

TProfileCompleteData::TProfileCompleteData(std::string aSection) : TQVProjectData(std::move(aSection))
{
    resetData();
}

void TProfileCompleteData::resetData()
{
    fLineData.clear();
    fCurveSection.clear();
    fCsmMode = false;
    fUseArea = false;
}

std::unique_ptr<TProfileCompleteData> TProfileCompleteData::copy() const
{
    auto result = std::make_unique<TProfileCompleteData>(getSection());
    for (const auto& line : fLineData)
        result->fLineData.push_back(line->copy());
    return result;
}

bool TProfileCompleteData::isEqual(const TProfileCompleteData& o) const
{
    if (fLineData.size() != o.fLineData.size() || fCurveSection != o.fCurveSection ||
        fCsmMode != o.fCsmMode || fUseArea != o.fUseArea)
        return false;
    for (std::size_t i = 0; i < fLineData.size(); ++i)
        if (!fLineData[i]->isEqual(*o.fLineData[i]))
            return false;
    return true;
}

void TProfileCompleteData::save2Ini(IOrvikIniFile& ini) const
{
    const std::string section = ini.getActiveSection();
    ini.writeIntegerValue("curveCount", getCurveCount());
    ini.writeBooleanValue("use_csm_data", fCsmMode);
    ini.writeBooleanValue("use_Area", fUseArea);
    ini.writeBooleanValue("use_Hardness", !fUseArea);
    for (std::size_t i = 0; i < fLineData.size(); ++i)
        fLineData[i]->save2Ini(ini, fCurveSection + std::to_string(i));
    ini.setActiveSection(section);
}

void TProfileCompleteData::loadFromIni(IOrvikIniFile& ini)
{
    const std::string section = ini.getActiveSection();
    const auto sectionCount = static_cast<std::int32_t>(ini.getSectionCount());
    const std::int32_t count = std::clamp(ini.readIntegerValue("curveCount", 0), 0, sectionCount);
    const bool csm = ini.readBooleanValue("use_csm_data", false);
    const bool useArea = ini.readBooleanValue("use_Area", false);
    std::vector<std::unique_ptr<TProfileLineData>> lines;
    for (std::int32_t i = 0; i < count; ++i) {
        auto line = createLineData();
        line->loadFromIni(ini, fCurveSection + std::to_string(i));
        lines.push_back(std::move(line));
    }
    ini.setActiveSection(section);
    fLineData = std::move(lines);
    fCsmMode = csm;
    fUseArea = useArea;
}

void TProfileCompleteData::setCurveCount(std::int32_t count)
{
    fLineData.clear();
    fLineData.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t i = 0; i < count; ++i)
        fLineData.push_back(createLineData());
}

TProfileLineData& TProfileCompleteData::getLIneData(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= fLineData.size())
        throw std::out_of_range("profile line index out of range");
    return *fLineData[static_cast<std::size_t>(index)];
}

void TProfileCompleteData::setLineData(std::int32_t index, std::unique_ptr<TProfileLineData> line_data)
{
    if (index < 0 || static_cast<std::size_t>(index) >= fLineData.size())
        throw std::out_of_range("profile line index out of range");
    if (line_data)
        fLineData[static_cast<std::size_t>(index)] = std::move(line_data);
}

} // namespace lamivex
