#pragma once
// The material page's section of a project: the substrate (line 0) and
// every possible layer, plus the three gradient switches.

#include "core/params/MaterialStandard.h"
#include "persistence/ini/OrvikIniFile.h"
#include "persistence/ini/QVProjectData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// One material line; its standard values come from the standard table.
class TMaterialPageLineData : public TQVProjectData {
public:
    // aStandard is not owned; without one the built-in table is used.
    TMaterialPageLineData(std::int32_t aIndex, const TMaterialStandard* aStandard);

    // The table's values for this line, thickness 1, use and selection
    // false, intrinsic stresses 0; the hardness switch is kept.
    void resetData() override;
    // Every value of the line (not the index, the table or the set mark).
    void assignValues(const TMaterialPageLineData& source);
    bool isEqual(const TMaterialPageLineData& other) const;

    std::int32_t getLineIndex() const { return fLineIndex; }
    double getIntrinsicXValue() const { return fV.intrinsicX; }
    void setIntrinsicXValue(double v) { fV.intrinsicX = v; }
    double getIntrinsicYValue() const { return fV.intrinsicY; }
    void setIntrinsicYValue(double v) { fV.intrinsicY = v; }
    double getEmodValue() const { return fV.emod; }
    void setEmodValue(double v) { fV.emod = v; }
    double getNyValue() const { return fV.ny; }
    void setNyValue(double v) { fV.ny = v; }
    double getHardnessValue() const { return fV.hardness; }
    void setHardnessValue(double v) { fV.hardness = v; }
    double getConstraintValue() const { return fV.constraint; }
    void setConstraintValue(double v) { fV.constraint = v; }
    const std::string& getName() const { return fV.name; }
    void setName(const std::string& v) { fV.name = v; }
    bool getUseValue() const { return fV.use; }
    void setUseValue(bool v) { fV.use = v; }
    bool getSelectionValue() const { return fV.selected; }
    void setSelectionValue(bool v) { fV.selected = v; }
    bool getHardnessWasSelectedValue() const { return fV.hardnessSelected; }
    void setHardnessWasSelectedValue(bool v) { fV.hardnessSelected = v; }
    double getMaxVMisesValue() const { return fV.vMises; }
    void setMaxVMisesValue(double v) { fV.vMises = v; }
    double getMaxTensileValue() const { return fV.tensile; }
    void setMaxTensileValue(double v) { fV.tensile = v; }
    double getMaxHydroStaticValue() const { return fV.hydro; }
    void setMaxHydroStaticValue(double v) { fV.hydro = v; }
    double getHeightValue() const { return fV.h; }
    void setHeightValue(double v) { fV.h = v; }

private:
    friend class TMaterialPageData;
    struct Values {
        double intrinsicX = 0, intrinsicY = 0, emod = 0, ny = 0, hardness = 0, constraint = 0;
        std::string name;
        bool use = false, selected = false, hardnessSelected = false;
        double vMises = 0, tensile = 0, hydro = 0, h = 1;
        bool operator==(const Values&) const = default;
    };
    // A line, not set, with the given values.
    TMaterialPageLineData(std::int32_t aIndex, const TMaterialStandard* aStandard, const Values& aValues);

    const TMaterialStandard* fStdValues;
    std::int32_t fLineIndex;
    Values fV;
};

class TMaterialPageData : public TQVProjectData {
public:
    // Lines 0 .. aMaxLayers (a negative limit counts as 0); the table is not
    // owned, without one the built-in table is used.
    TMaterialPageData(std::int32_t aMaxLayers, const TMaterialStandard* aLineStandardValues);

    void resetData() override;
    std::unique_ptr<TMaterialPageData> copy() const;
    bool isEqual(const TMaterialPageData& other) const;

    std::int32_t getMaxLayers() const { return fMaxLayers; }
    const TMaterialStandard* getStandardValues() const { return fMaxStdValues; }
    // Raises std::out_of_range for an index outside 0 .. getMaxLayers().
    TMaterialPageLineData& getLine(std::int32_t lineIdx);
    const TMaterialPageLineData& getLine(std::int32_t lineIdx) const;

    // Full form for lines 0 .. aLayerAmount (at most the limit) into the
    // active section.
    void save2Ini(IOrvikIniFile& ini, std::int32_t aLayerAmount) const;
    // Short form: the elastic constants and thicknesses only.
    void saveElasticConstants2Ini(IOrvikIniFile& ini, std::int32_t aLayerAmount) const;
    // Full form of lines 0 .. aMaxLayers (at most the limit) from the active
    // section, with the table's values as defaults. Raises ConvertError when
    // a modulus or Poisson ratio is no number; then nothing is changed.
    // Marks nothing as set.
    void loadFromIni(const IOrvikIniFile& ini, const TMaterialStandard* aStdValues, std::int32_t aMaxLayers);

    double getMaterialEmodValue(int i) const { return getLine(i).getEmodValue(); }
    void setMaterialEmodValue(int i, double v) { getLine(i).setEmodValue(v); }
    double getMaterialNyValue(int i) const { return getLine(i).getNyValue(); }
    void setMaterialNyValue(int i, double v) { getLine(i).setNyValue(v); }
    double getMaterialHeightValue(int i) const { return getLine(i).getHeightValue(); }
    void setMaterialHeightValue(int i, double v) { getLine(i).setHeightValue(v); }
    const std::string& getMaterialName(int i) const { return getLine(i).getName(); }
    void setMaterialName(int i, const std::string& v) { getLine(i).setName(v); }
    bool getMaterialUseValue(int i) const { return getLine(i).getUseValue(); }
    void setMaterialUseValue(int i, bool v) { getLine(i).setUseValue(v); }
    bool getMaterialSelectionValue(int i) const { return getLine(i).getSelectionValue(); }
    void setMaterialSelectionValue(int i, bool v) { getLine(i).setSelectionValue(v); }
    double getMaterialMaxVMisesValue(int i) const { return getLine(i).getMaxVMisesValue(); }
    void setMaterialMaxVMisesValue(int i, double v) { getLine(i).setMaxVMisesValue(v); }
    double getMaterialMaxTensileValue(int i) const { return getLine(i).getMaxTensileValue(); }
    void setMaterialMaxTensileValue(int i, double v) { getLine(i).setMaxTensileValue(v); }
    double getMaterialMaxHydroStaticValue(int i) const { return getLine(i).getMaxHydroStaticValue(); }
    void setMaterialMaxHydroStaticValue(int i, double v) { getLine(i).setMaxHydroStaticValue(v); }
    double getMaterialHardnessValue(int i) const { return getLine(i).getHardnessValue(); }
    void setMaterialHardnessValue(int i, double v) { getLine(i).setHardnessValue(v); }
    double getMaterialConstraintFactorValue(int i) const { return getLine(i).getConstraintValue(); }
    void setMaterialConstraintFactorValue(int i, double v) { getLine(i).setConstraintValue(v); }
    bool getMaterialHardnessWasSelectedValue(int i) const { return getLine(i).getHardnessWasSelectedValue(); }
    void setMaterialHardnessWasSelectedValue(int i, bool v) { getLine(i).setHardnessWasSelectedValue(v); }
    double getMaterialIntrinsicXValue(int i) const { return getLine(i).getIntrinsicXValue(); }
    void setMaterialIntrinsicXValue(int i, double v) { getLine(i).setIntrinsicXValue(v); }
    double getMaterialIntrinsicYValue(int i) const { return getLine(i).getIntrinsicYValue(); }
    void setMaterialIntrinsicYValue(int i, double v) { getLine(i).setIntrinsicYValue(v); }

    bool getUseEmodGradientsValue() const { return fUseEmodGradients; }
    void setUseEmodGradientsValue(bool v) { fUseEmodGradients = v; }
    bool getUseIntrinsicXGradientsValue() const { return fUseIntrinsicXGradients; }
    void setUseIntrinsicXGradientsValue(bool v) { fUseIntrinsicXGradients = v; }
    bool getUseIntrinsicYGradientsValue() const { return fUseIntrinsicYGradients; }
    void setUseIntrinsicYGradientsValue(bool v) { fUseIntrinsicYGradients = v; }

private:
    // Every key of the section once, for saving and for loading.
    template <typename Io>
    static void lineKeys(Io& io, TMaterialPageLineData& line, int i, const TMaterialStandard& t);
    template <typename Io, typename Self>
    static void transferKeys(Io& io, Self& self, int last, const TMaterialStandard& t);

    std::int32_t fMaxLayers;
    const TMaterialStandard* fMaxStdValues;
    bool fUseEmodGradients = false, fUseIntrinsicXGradients = false, fUseIntrinsicYGradients = false;
    std::vector<std::unique_ptr<TMaterialPageLineData>> fLines;

    // A copy, not set, of another's limit, table, flags and line values.
    struct TCopyOf {};
    TMaterialPageData(const TMaterialPageData& aSource, TCopyOf);
};

} // namespace lamivex
