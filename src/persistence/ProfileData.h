#pragma once
// The Young's-modulus depth-profile inputs (section "profiling"): one line
// per measured curve with its file, contact values and fit parameters.

#include "data/curves/LoadDepthTimeCurve.h"
#include "persistence/ini/OrvikIniFile.h"
#include "persistence/ini/QVProjectData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

class TProfileLineData : public TQVProjectData {
public:
    TProfileLineData();

    void resetData() override {}
    // A new, empty curve.
    virtual void createProfileCurve();
    virtual ILoadDepthTimeCurvePtr getCurve() const { return fLDCurve; }
    // Stores a copy of the curve.
    void setCurve(const ILoadDepthTimeCurvePtr& aCurve) { fLDCurve = aCurve ? aCurve->copy() : nullptr; }
    // Every value, both file names and a copy of the curve.
    std::unique_ptr<TProfileLineData> copy() const;
    // Same values and names (the curves are compared by point count).
    bool isEqual(const TProfileLineData& o) const;

    // The line's section: the curve with the count key "pointcount", then
    // "filename", "hardness", "reduced_e", "area" and, when carried, "ny".
    void save2Ini(IOrvikIniFile& ini, const std::string& aSection) const;
    void loadFromIni(IOrvikIniFile& ini, const std::string& aSection);

    double getRadiusValue() const { return fV.radius; }
    void setRadiusValue(double v) { fV.radius = v; }
    double getDepthValue() const { return fV.depth; }
    void setDepthValue(double v) { fV.depth = v; }
    double getPlasticDepthValue() const { return fV.plastDepth; }
    void setPlasticDepthValue(double v) { fV.plastDepth = v; }
    double getReducedEValue() const { return fV.ar; }
    void setReducedEValue(double v) { fV.ar = v; }
    double getHardnessValue() const { return fV.hardness; }
    void setHardnessValue(double v) { fV.hardness = v; }
    double getStiffnessValue() const { return fV.stiffness; }
    void setStiffnessValue(double v) { fV.stiffness = v; }
    double getForceValue() const { return fV.force; }
    void setForceValue(double v) { fV.force = v; }
    double getAreaValue() const { return fV.area; }
    void setAreaValue(double v) { fV.area = v; }
    double getMValue() const { return fV.m; }
    void setMValue(double v) { fV.m = v; }
    double getCValue() const { return fV.c; }
    void setCValue(double v) { fV.c = v; }
    double getDistanceValue() const { return fV.distance; }
    void setDistanceValue(double v) { fV.distance = v; }
    double getXPosValue() const { return fV.xPos; }
    void setXPosValue(double v) { fV.xPos = v; }
    double getYPosValue() const { return fV.yPos; }
    void setYPosValue(double v) { fV.yPos = v; }
    bool getUsageValue() const { return fV.usage; }
    void setUsageValue(bool v) { fV.usage = v; }
    const std::string& getFullFileNameValue() const { return fV.fullFileName; }
    void setFullFileNameValue(const std::string& v) { fV.fullFileName = v; }
    const std::string& getFileNameValue() const { return fV.fileName; }
    void setFileNameValue(const std::string& v) { fV.fileName = v; }
    // The specimen's Poisson's ratio of the curve, when the line carries one
    // (written as "ny" only then, so older sections read back unchanged).
    std::optional<double> getNyValue() const { return fV.ny; }
    void setNyValue(std::optional<double> v) { fV.ny = v; }

private:
    struct Values {
        double radius = 0, depth = 0, plastDepth = 0, ar = 0, hardness = 0, stiffness = 0, force = 0,
               area = 0;
        double m = 0, c = 0, distance = 0, xPos = 0, yPos = 0;
        bool usage = false;
        std::string fullFileName, fileName;
        std::optional<double> ny;
        bool operator==(const Values&) const = default;
    };
    ILoadDepthTimeCurvePtr fLDCurve;
    Values fV;
};

class TProfileCompleteData : public TQVProjectData {
public:
    explicit TProfileCompleteData(std::string aSection = "profiling");

    // Count 0, no lines, empty prefix, both switches false.
    void resetData() override;
    virtual std::unique_ptr<TProfileLineData> createLineData() const
    {
        return std::make_unique<TProfileLineData>();
    }
    // The same count with copied lines; prefix and switches are not carried
    // over. Not set.
    std::unique_ptr<TProfileCompleteData> copy() const;
    bool isEqual(const TProfileCompleteData& o) const;

    // The keys of "profiling" into the active section, then one section per
    // line named by the prefix and the index.
    void save2Ini(IOrvikIniFile& ini) const;
    // The active section and the line sections; a count beyond the sections
    // of the file is cut to them. Marks nothing as set.
    void loadFromIni(IOrvikIniFile& ini);

    // Replaces every line by a new, empty one (a negative count counts as 0).
    void setCurveCount(std::int32_t count);
    std::int32_t getCurveCount() const { return static_cast<std::int32_t>(fLineData.size()); }
    // Raise std::out_of_range for an index outside the lines.
    TProfileLineData& getLIneData(std::int32_t index) const;
    void setLineData(std::int32_t index, std::unique_ptr<TProfileLineData> line_data);
    const std::string& getCurveSectionValue() const { return fCurveSection; }
    void setCurveSectionValue(const std::string& v) { fCurveSection = v; }
    bool getCsmModeValue() const { return fCsmMode; }
    void setCsmModeValue(bool v) { fCsmMode = v; }
    bool getUseAreaValue() const { return fUseArea; }
    void setUseAreaValue(bool v) { fUseArea = v; }

private:
    std::vector<std::unique_ptr<TProfileLineData>> fLineData;
    std::string fCurveSection;
    bool fCsmMode = false;
    bool fUseArea = false;
};

} // namespace lamivex
