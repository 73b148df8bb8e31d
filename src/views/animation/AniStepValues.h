#pragma once
// The load values of one animation step as the panel's value box shows
// them (engineering prefixes, rows switched by the panel options), and the
// table of all steps that the panel exports.

#include "core/params/AnimationList.h"
#include "persistence/SettingsInterfaces.h"
#include "views/animation/AnimationSettings.h"

#include <array>
#include <string>

namespace lamivex {

class IQVField;
class TMaterialParam;

using TForcesRecord = TAniStepValues;

// "The step value table could not be written: "
inline constexpr int kMsgStepTableNotWritten = 541;

inline constexpr int kValueRowCount = 16;

// v scaled into 1 ... 1000, 4 significant digits, a blank, the prefix of
// the decimal exponent (aBaseExponent - change) and the unit.
std::string formatPrefixedValue(double aValue, int aBaseExponent, const std::string& aUnit);
// The contact radius (in micrometres) as radius or as area.
std::string formatContactValue(double aRadiusMicrometres, bool aShowRadius);
// A tilting angle of the internal measure in degrees; "0°" below 1e-6.
std::string formatTiltingAngle(double aInternalAngle);

// Row names (captions of the name labels), rows 1 ... 16.
const std::string& valueRowName(int aRow);

class TStepValueBox {
public:
    TStepValueBox();

    void setlabels(const TForcesRecord& aForces, bool aShowRadius);
    void arrangeLabels(const TShowValuesRecord& aOptions);

    bool isRowVisible(int aRow) const { return fVisible[idx(aRow)]; }
    int rowTop(int aRow) const { return fTops[idx(aRow)]; }
    const std::string& rowValue(int aRow) const { return fValues[idx(aRow)]; }
    void setHeadVisible(bool aVisible) { fHeadVisible = aVisible; }

private:
    static std::size_t idx(int aRow) { return static_cast<std::size_t>(aRow - 1); }

    std::array<bool, kValueRowCount> fVisible{};
    std::array<int, kValueRowCount> fTops{};
    std::array<std::string, kValueRowCount> fValues;
    bool fHeadVisible = false;
};

// The table of all steps: a header and one line per list item. The three
// field extremes are left empty without a field or for a step the field
// does not hold.
std::string buildStepTable(const TAnimationList& aList, const TMaterialParam& aMaterial,
                           const IQVField* aField, const TShowValuesRecord& aOptions, char aSeparator);
// Writes the table in UTF-8 through a temporary file; false (and message
// 541 with the file name) when it cannot be written.
bool exportStepValues(const std::string& aFileName, const TAnimationList& aList,
                      const TMaterialParam& aMaterial, const IQVField* aField,
                      const TShowValuesRecord& aOptions, const TAnimationReport& aReport = {});

} // namespace lamivex
