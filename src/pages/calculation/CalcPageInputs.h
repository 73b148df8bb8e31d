#pragma once
// The inputs of the calculation page without widgets: the five load
// components (each a number text with a load unit, 0 kN ... 6 fN, standard
// 1 N), the ratio inputs of the four additional components, the direction
// in degrees, the region input's texts, the field type, uend, fac, the
// calculation depth and the switches. It computes the effective forces
// through the ratio chains, writes and reads section "calculation" and
// converts to and from the project's calculation page data. The form shows
// these values; the tests drive them directly.

#include "pages/calculation/FieldInput.h"
#include "pages/calculation/ForceSettingsCheck.h"
#include "persistence/CalcPageData.h"
#include "persistence/ini/OrvikIniFile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lamivex {

struct TForceEditValue {
    std::string text;
    int unitIndex = 1;
};

// Newtons of a load edit: the number (read with "." or ",") times
// 10^(3(1 - unit)); an empty edit is 0 N. Raises ConvertError for a text
// that is no number.
double forceEditInNewton(const TForceEditValue& aEdit);
// A load edit holding aNewton in "N".
TForceEditValue forceEditFromNewton(double aNewton);

struct TForceRatioInput {
    double percent = 0;
    std::int32_t reference = 0; // item index of the reference selector
    bool isRatio = false;
};

// The field type of a 3D calculation mode item (0 cube, 1 two planes,
// 2 three planes, 3 all six sides) and back: 0<->0, 1<->1, 2<->2, 3<->4.
// Field type 3, the cut cube, has no item and shows as the cube.
int fieldTypeOfCalc3DMode(int aItem);
int calc3DModeOfFieldType(int aFieldType);
// Field types 0 ... 4 exist.
bool isValidFieldType(int aFieldType);

// The values of section "calculation" that are checked before anything of
// it reaches a page, read once.
struct TCalcSectionInputs {
    std::array<TForceEditValue, kForceComponentCount> forces; // fn, tx, ty, fr, mt
    TStoredRegion region;
    int fieldType = 0;
};
TCalcSectionInputs readCalculationSectionInputs(IOrvikIniFile& aIni);
// A force text that is no number (610), a region too large for a field or
// not finite (609), an unknown field type (609). False after one message,
// shown as an input error or handed to aReport.
using TInputErrorReport = std::function<void(int aNumber, const std::string& aText)>;
bool checkCalculationSection(const TCalcSectionInputs& aInputs, const TInputErrorReport& aReport = {});
// The same for the project's calculation page data.
bool checkCalculationData(const TCalcPageData& aData);
// "beta" as the page shows it, in degrees.
double storedDirectionInDegreesOf(double aStored);

// The force panel or, for load dots, the label "calculation for load
// dots"; in the scratch and Strelvo lateral modes the panel stays as it is.
struct TNeededForcePanel {
    bool changed = false; // false: leave both as they are
    bool forcePanelVisible = true;
    bool loadDotLabelVisible = false;
    bool loadDotMode = false;
};
TNeededForcePanel neededForcePanel(bool aLoadDots, bool aTembrikOrSACMode, bool aStrelvoLateralMode);

// What the writer takes from outside the page.
struct TCalcSaveContext {
    bool fieldAvailable = false; // a result field was calculated or loaded
    TRegionInputs fieldRegion;   // its grid, used when available
    int fieldFieldType = 0;
    double forceScaleFactor = 1;
    bool wasCalculated = false;
    bool idealisedIndenter = false;
};

class TCalcPageInputs {
public:
    TCalcPageInputs();

    std::array<TForceEditValue, kForceComponentCount> forces;
    std::array<TForceRatioInput, kForceComponentCount> ratios; // entry 0 unused
    double beta = 0;                                           // degrees
    bool useDefects = false;
    bool useStandard = true;
    std::string uendText;
    std::string facText = "2";
    std::int32_t uListDensity = 1; // "acc", the calculation depth
    std::int32_t priority = 4;
    int fieldType = 0;
    TFieldInputTexts region;
    // The normal force edit's caption: "F:", or "F/n:" (the force per
    // contact point) on a rough surface.
    std::string normalForceCaption = "F:";
    void setNormalForceLabelCaption(bool aRoughness) { normalForceCaption = aRoughness ? "F/n:" : "F:"; }

    TFieldInputLogic regionLogic() { return TFieldInputLogic(region); }

    // Builds a new check from the ratio inputs, all five used, zero
    // percents allowed; the check is kept for the effective values.
    bool checkForceRatios();
    // The edit values in newtons, ratios ignored.
    double getForceEditInNewton(int aIndex) const { return forceEditInNewton(forces[aIndex]); }
    // Effective values: a ticked component is its top force's value times
    // its chain ratio (0 when its own percent is 0); any index other than
    // 0 ... 3 is the tilting load.
    double getForceValueByIndex(int aIndex);
    double getNormalForceValueInNewton() { return getForceValueByIndex(fiNormal); }
    double getLateralXValueInNewton() { return getForceValueByIndex(fiLateralX); }
    double getLateralYValueInNewton() { return getForceValueByIndex(fiLateralY); }
    double getRotationValueInNewton() { return getForceValueByIndex(fiRotating); }
    double getTiltingValueInNewton() { return getForceValueByIndex(fiTilting); }
    // Whether the load differs from the one the contact solution was made
    // for: the normal force beyond the relative tolerance 1e-5, any other
    // component at all.
    bool loadDiffersFrom(const std::array<double, kForceComponentCount>& aReference);

    // FacEdit's number, 2 when empty; uend rounded, 0 when empty. Raise
    // ConvertError for a text that is no number.
    double getFacValue() const;
    std::int32_t getUendValue() const;

    // Empty force edits get "0"; the four additional components "0" N.
    void setStandardInputValuesIfNeeded();
    void setStandardForceValues();

    // Writes section "calculation"; the old section is replaced only once
    // every key was written.
    void saveInputs(IOrvikIniFile& aIni, const TCalcSaveContext& aContext);
    // Reads section "calculation". Nothing changes when a value is
    // unusable: an unreadable number, an unknown field type or a region
    // too large for a field is reported (609) and answers false.
    bool loadInputs(IOrvikIniFile& aIni);
    // The ratio keys alone.
    void loadForceRatioInputs(const IOrvikIniFile& aIni);

    // The project's calculation page data, parsed as the writer does.
    TCalcPageData toProjectData(const TCalcSaveContext& aContext) const;
    // Takes the project's data; false (609) for an unusable region or
    // field type, nothing changed then.
    bool fromProjectData(const TCalcPageData& aData);

    // The four additional components from load dots: each the larger of
    // the dots' maximum and absolute minimum, in N; the direction the same
    // way from the dots' angles (internal), unless the tilting load is 0.
    // The normal force stays; no dots change nothing.
    void setInputFieldsForLoaddots(const TLoadDotArray& aDots);

    // Takes the region (in micrometres), the forces in newtons (the tilting
    // load as its effective value, the others as their edit values), the
    // direction, the standard switch and the field type of another page.
    // Raises ConvertError for a source force that is no number; nothing
    // changes then.
    void copyInputs(TCalcPageInputs& aSource);

    // Regions from a text file, one per line after the first "(":
    // "x1,x2,xn,y1,y2,yn,z1,z2,zn)". The last line wins. A malformed line
    // stops the reading with a message (aError); earlier lines stay.
    std::optional<TRegionInputs> LoadConfigXYZ(const std::string& aFileName, std::string& aError);

private:
    TForceSettingsCheck fForceRatios;
    bool fRatiosChecked = false;
};

} // namespace lamivex
