/*
 * Keeps the load page's state in two kinds of storage: plain numbers, texts and switches in one
 * private Values struct, and records, area-function details, fitted points and the curve behind
 * shared pointers. The split decides how the object behaves, because resetData replaces the struct
 * alone and copy duplicates the struct but shares most of what the pointers refer to. The
 * accessors pass values straight through without range checks or conversions. Saving and loading
 * meet in the private transferKeys, which pairs the fields with their keys.
 */
#pragma once
// The load page's section of a project (section "indenter"): the indenter,
// the measured curve and the state of its fit, and the contact quantities
// entered or derived on the page.

#include "core/params/IndenterList.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "persistence/ProjectDataValues.h"
#include "persistence/ini/OrvikIniFile.h"
#include "persistence/ini/QVProjectData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lamivex {

// The marker in "curveFile" for a curve stored in the project itself.
inline constexpr const char* kCurveInThisFile = "QV_CURVE_IN_THIS_FILE";

// The section name lives in the base class; copy() reads it back through getSection() so that the
// new object has the same one.
class TLoadPageOptionsData : public TQVProjectData {
public:
    // A new object has zeros in its plain values and null in its record, curve, details and point
    // pointers, so callers of those getters must expect null until something is set or loaded.
    explicit TLoadPageOptionsData(std::string aSection = "indenter");

    // Every number 0, text empty, switch false; the value-with-unit
    // records, the curve, the area-function details and the fitted points
    // are kept.
    void resetData() override;
    // A new object with the same values; the records are shared, the curve
    // is copied. Not set.
    std::unique_ptr<TLoadPageOptionsData> copy() const;
    // Same values and records (a missing record equals value 0, unit 0);
    // the curve is not compared.
    bool isEqual(const TLoadPageOptionsData& other) const;

    // The keys of the section into the active section in their fixed order
    // (the curve is written by the project handler into its own sections).
    void save2Ini(IOrvikIniFile& ini) const;
    // The same keys from the active section; missing or unreadable keys give
    // the standard values, the records are replaced. Marks nothing as set.
    void loadFromIni(const IOrvikIniFile& ini);

    // Values with unit (references kept, not copied).
    TUnitEditProjectDataPtr getRValues() const { return fR; }
    // Swaps the pointer and leaves the former record untouched for anyone still holding it. The
    // caller keeps access to the new record too, so later changes made through that pointer show
    // here. Null is accepted and is saved as value 0, unit 0. The other record setters work the
    // same way.
    void setRValues(TUnitEditProjectDataPtr v) { fR = std::move(v); }
    TUnitEditProjectDataPtr getATildValues() const { return fATild; }
    void setATildValues(TUnitEditProjectDataPtr v) { fATild = std::move(v); }
    TUnitEditProjectDataPtr getEffectiveEmodValues() const { return fEffEmod; }
    void setEffectiveEmodValues(TUnitEditProjectDataPtr v) { fEffEmod = std::move(v); }
    TUnitEditProjectDataPtr getReducedEmodValues() const { return fRedEmod; }
    void setReducedEmodValues(TUnitEditProjectDataPtr v) { fRedEmod = std::move(v); }
    // Written in micrometres under "a"; read back with unit index 2.
    TUnitEditProjectDataPtr getContactRadiusValues() const { return fContRadius; }
    // The unit index given here does not survive a save and load: 2 with unit 1 is written as 2000
    // and comes back as 2000 with unit 2. The other records keep their own unit under a second
    // key.
    void setContactRadiusValues(TUnitEditProjectDataPtr v) { fContRadius = std::move(v); }
    TUnitEditProjectDataPtr getContactAreaValues() const { return fContArea; }
    void setContactAreaValues(TUnitEditProjectDataPtr v) { fContArea = std::move(v); }
    TUnitEditProjectDataPtr getHardnessValues() const { return fHardness; }
    void setHardnessValues(TUnitEditProjectDataPtr v) { fHardness = std::move(v); }

    double getAlphaValue() const { return fV.alpha; }
    // Like the other plain setters, this stores the number as given; any limits have to be applied
    // by the caller.
    void setAlphaValue(double v) { fV.alpha = v; }
    double getBValue() const { return fV.b; }
    void setBValue(double v) { fV.b = v; }
    double getNValue() const { return fV.n; }
    void setNValue(double v) { fV.n = v; }
    double getEffectiveNyValue() const { return fV.effNy; }
    void setEffectiveNyValue(double v) { fV.effNy = v; }
    double getEkinValue() const { return fV.eKin; }
    void setEkinValue(double v) { fV.eKin = v; }
    double getForceValue() const { return fV.force; }
    void setForceValue(double v) { fV.force = v; }
    double getAccuracyValue() const { return fV.accuracy; }
    void setAccuracyValue(double v) { fV.accuracy = v; }
    double getDepthValue() const { return fV.depth; }
    void setDepthValue(double v) { fV.depth = v; }
    double getDepthExponentValue() const { return fV.depthExpo; }
    void setDepthExponentValue(double v) { fV.depthExpo = v; }
    const std::string& getCustomerDefinedIndFunction() const { return fV.custIndDefinition; }
    void setCustomerDefinedIndFunction(const std::string& v) { fV.custIndDefinition = v; }
    const std::string& getCurveFileNameValue() const { return fV.curveFileName; }
    // May hold kCurveInThisFile instead of a file name. The text is stored and written as it is,
    // and setting it does not change the curve held in fCurve.
    void setCurveFileNameValue(const std::string& v) { fV.curveFileName = v; }
    const std::string& getDataFileNameValue() const { return fV.dataFileName; }
    void setDataFileNameValue(const std::string& v) { fV.dataFileName = v; }
    std::int32_t getReducedEffectiveIndex() const { return fV.redEffIndex; }
    // Saved under "red_eff_index". It is independent of the reduced and effective modulus records,
    // which are both saved whatever the index is.
    void setReducedEffectiveIndex(std::int32_t v) { fV.redEffIndex = v; }
    std::int32_t getFSpinValue() const { return fV.fspin; }
    // Loading prefers "fspinsave" and falls back to "fForceSpinsave"; saving writes the first name
    // alone. The height value below follows the same pattern with its own pair of keys.
    void setFSpinValue(std::int32_t v) { fV.fspin = v; }
    std::int32_t getHSpinValue() const { return fV.hSpin; }
    void setHSpinValue(std::int32_t v) { fV.hSpin = v; }
    std::int32_t getNewtonExpValue() const { return fV.newtonExp; }
    void setNewtonExpValue(std::int32_t v) { fV.newtonExp = v; }
    std::int32_t getRadiusAreaHardnessSelectionValue() const { return fV.aahIndex; }
    // The field and the key use a shorter name, aahIndex and "aAHindex".
    void setRadiusAreaHardnessSelectionValue(std::int32_t v) { fV.aahIndex = v; }
    std::int32_t getFitPointsValue() const { return fV.fitPoints; }
    void setFitPointsValue(std::int32_t v) { fV.fitPoints = v; }
    std::int32_t getUpperFitRangeValue() const { return fV.fitPercentUp; }
    // Upper and lower ranges are separate fields with no check between them, so a lower value
    // above the upper one is stored without complaint.
    void setUpperFitRangeValue(std::int32_t v) { fV.fitPercentUp = v; }
    std::int32_t getLowerFitRangeValue() const { return fV.fitPercentDown; }
    void setLowerFitRangeValue(std::int32_t v) { fV.fitPercentDown = v; }
    double getH0UpperValue() const { return fV.h0Up; }
    // Each fitted quantity has an upper value, a lower value and a track bar position, stored as
    // three separate keys; changing one does not adjust the others.
    void setH0UpperValue(double v) { fV.h0Up = v; }
    double getH0LowerValue() const { return fV.h0Down; }
    void setH0LowerValue(double v) { fV.h0Down = v; }
    double getD0UpperValue() const { return fV.d0Up; }
    void setD0UpperValue(double v) { fV.d0Up = v; }
    double getD0LowerValue() const { return fV.d0Down; }
    void setD0LowerValue(double v) { fV.d0Down = v; }
    double getD2UpperValue() const { return fV.d2Up; }
    void setD2UpperValue(double v) { fV.d2Up = v; }
    double getD2LowerValue() const { return fV.d2Down; }
    void setD2LowerValue(double v) { fV.d2Down = v; }
    double getD4UpperValue() const { return fV.d4Up; }
    void setD4UpperValue(double v) { fV.d4Up = v; }
    double getD4LowerValue() const { return fV.d4Down; }
    void setD4LowerValue(double v) { fV.d4Down = v; }
    double getD6UpperValue() const { return fV.d6Up; }
    void setD6UpperValue(double v) { fV.d6Up = v; }
    double getD6LowerValue() const { return fV.d6Down; }
    void setD6LowerValue(double v) { fV.d6Down = v; }
    double getH0Value() const { return fV.h0; }
    void setH0Value(double v) { fV.h0 = v; }
    double getD0Value() const { return fV.d0; }
    // Written as "d0_new", because the key "d0" belongs to the text returned by getD0OldValue. The
    // same holds for D2, D4 and D6.
    void setD0Value(double v) { fV.d0 = v; }
    double getD2Value() const { return fV.d2; }
    void setD2Value(double v) { fV.d2 = v; }
    double getD4Value() const { return fV.d4; }
    void setD4Value(double v) { fV.d4 = v; }
    double getD6Value() const { return fV.d6; }
    void setD6Value(double v) { fV.d6 = v; }
    double getC0Value() const { return fV.c0; }
    // These are the page's own coefficients. The fitted points carry their own c0 to c6 for each
    // point under "clist_" keys.
    void setC0Value(double v) { fV.c0 = v; }
    double getC2Value() const { return fV.c2; }
    void setC2Value(double v) { fV.c2 = v; }
    double getC4Value() const { return fV.c4; }
    void setC4Value(double v) { fV.c4 = v; }
    double getC6Value() const { return fV.c6; }
    void setC6Value(double v) { fV.c6 = v; }
    // The older written form of the shape coefficients, kept as text.
    const std::string& getD0OldValue() const { return fV.d0Old; }
    // Setting the text does not update the number in d0, and setD0Value does not update this text;
    // a caller that needs both to agree has to set both.
    void setD0OldValue(const std::string& v) { fV.d0Old = v; }
    const std::string& getD2OldValue() const { return fV.d2Old; }
    void setD2OldValue(const std::string& v) { fV.d2Old = v; }
    const std::string& getD4OldValue() const { return fV.d4Old; }
    void setD4OldValue(const std::string& v) { fV.d4Old = v; }
    const std::string& getD6OldValue() const { return fV.d6Old; }
    void setD6OldValue(const std::string& v) { fV.d6Old = v; }
    std::int32_t getH0TrackBarPositionValue() const { return fV.h0TrackPos; }
    // Whole-number position stored as "h0pos"; it is not computed from h0 or its bounds.
    void setH0TrackBarPositionValue(std::int32_t v) { fV.h0TrackPos = v; }
    std::int32_t getD0TrackBarPositionValue() const { return fV.d0TrackPos; }
    void setD0TrackBarPositionValue(std::int32_t v) { fV.d0TrackPos = v; }
    std::int32_t getD2TrackBarPositionValue() const { return fV.d2TrackPos; }
    void setD2TrackBarPositionValue(std::int32_t v) { fV.d2TrackPos = v; }
    std::int32_t getD4TrackBarPositionValue() const { return fV.d4TrackPos; }
    void setD4TrackBarPositionValue(std::int32_t v) { fV.d4TrackPos = v; }
    std::int32_t getD6TrackBarPositionValue() const { return fV.d6TrackPos; }
    void setD6TrackBarPositionValue(std::int32_t v) { fV.d6TrackPos = v; }
    std::int32_t getCurveHExponentValue() const { return fV.hExpo; }
    // Stored as "h_expo". Not to be mixed up with the depth exponent, a separate field under
    // "depthexp".
    void setCurveHExponentValue(std::int32_t v) { fV.hExpo = v; }
    double getLowerSurfaceHValue() const { return fV.hLowSurface; }
    void setLowerSurfaceHValue(double v) { fV.hLowSurface = v; }
    double getUpperSurfaceHValue() const { return fV.hHighSurface; }
    void setUpperSurfaceHValue(double v) { fV.hHighSurface = v; }
    double getLowerSurfaceLambdaValue() const { return fV.lambdaLowSurface; }
    void setLowerSurfaceLambdaValue(double v) { fV.lambdaLowSurface = v; }
    double getUpperSurfaceLambdaValue() const { return fV.lambdaHighSurface; }
    void setUpperSurfaceLambdaValue(double v) { fV.lambdaHighSurface = v; }
    std::int32_t getContactAmountValue() const { return fV.contactAmount; }
    // A whole number in memory, but transferred with integerAsReal like the fit point count, so
    // both keys must keep that call to stay readable in the same form.
    void setContactAmountValue(std::int32_t v) { fV.contactAmount = v; }
    double getFrictionValue() const { return fV.friction; }
    void setFrictionValue(double v) { fV.friction = v; }
    bool getUseFrictionValue() const { return fV.useFriction; }
    // Only the switch changes; the friction value is kept and saved even while the switch is off.
    void setUseFrictionValue(bool v) { fV.useFriction = v; }
    std::int32_t getCreepModeValue() const { return fV.creepMode; }
    void setCreepModeValue(std::int32_t v) { fV.creepMode = v; }
    std::int32_t getCreepHoldTimeModeValue() const { return fV.creepHoldTimeMode; }
    void setCreepHoldTimeModeValue(std::int32_t v) { fV.creepHoldTimeMode = v; }
    double getIndenterNyValue() const { return fV.indNy; }
    void setIndenterNyValue(double v) { fV.indNy = v; }
    double getIndenterEmodValueInGigaPascal() const { return fV.indEmod; }
    // Takes the number in GPa, so 210 GPa is passed as 210 and not as 2.1e11. Saving writes the
    // fixed unit entry next to it, and loading does not look at that entry.
    void setIndenterEmodValueInGigaPascal(double v) { fV.indEmod = v; }
    const std::string& getIndenterMaterialName() const { return fV.indName; }
    void setIndenterMaterialName(const std::string& v) { fV.indName = v; }
    // Not stored in the file.
    std::int32_t getSelectedIndenterMaterialIndex() const { return fV.indSelectedMaterialIdx; }
    // Kept across loadFromIni, cleared by resetData and included in isEqual. The selected load
    // index is treated the same way.
    void setSelectedIndenterMaterialIndex(std::int32_t v) { fV.indSelectedMaterialIdx = v; }
    std::int32_t getSelectedLoadIndex() const { return fV.selectLoadIndex; }
    void setSelectedLoadIndex(std::int32_t v) { fV.selectLoadIndex = v; }
    double getLastExpFitCValue() const { return fV.lastFitC; }
    void setLastExpFitCValue(double v) { fV.lastFitC = v; }
    double getLastExpFitMValue() const { return fV.lastFitM; }
    void setLastExpFitMValue(double v) { fV.lastFitM = v; }
    bool getWasCurveFittedvalue() const { return fV.curveWasFitted; }
    // Decides whether the fitted points are stored. With false, a save leaves them out even if the
    // list is filled, and a later load yields an empty list, so set it together with the points.
    void setWasCurveFittedValue(bool v) { fV.curveWasFitted = v; }

    // The measured curve; setCurve stores a copy of the given curve.
    ILoadDepthTimeCurvePtr getCurve() const { return fCurve; }
    // Null removes the current curve. The getter hands out the stored copy itself, not a further
    // copy, so changes made through it reach this object.
    void setCurve(const ILoadDepthTimeCurvePtr& aCurve) { fCurve = aCurve ? aCurve->copy() : nullptr; }
    TAreaFunctionDetailsPtr getAreaFunctionDetails() const { return fAreaFunctionDetails; }
    void setAreaFunctionDetails(TAreaFunctionDetailsPtr v) { fAreaFunctionDetails = std::move(v); }
    TCListDataPtr getFittedCurveDataValues() const { return fFittedCurveData; }
    // Keeps the given list without copying it, unlike setCurve. Loading puts a new list in its
    // place rather than refilling this one.
    void setFittedCurveDataValues(TCListDataPtr v) { fFittedCurveData = std::move(v); }

private:
    // Every key of the section once, for saving and for loading.
    template <typename Io, typename Self, typename V> static void transferKeys(Io& io, Self& self, V& v);

    // The member initialisers define the reset state, since resetData assigns Values{}. A field
    // added here is automatically part of reset, copy and comparison, but it reaches the file only
    // through a call in transferKeys.
    struct Values {
        double alpha = 0, b = 0, n = 0, effNy = 0, eKin = 0, force = 0, accuracy = 0, depth = 0,
               depthExpo = 0;
        std::string custIndDefinition, curveFileName, dataFileName;
        std::int32_t redEffIndex = 0, fspin = 0, hSpin = 0, newtonExp = 0, aahIndex = 0, fitPoints = 0;
        std::int32_t fitPercentUp = 0, fitPercentDown = 0;
        double h0Up = 0, h0Down = 0, d0Up = 0, d0Down = 0, d2Up = 0, d2Down = 0, d4Up = 0, d4Down = 0,
               d6Up = 0, d6Down = 0;
        double h0 = 0, d0 = 0, d2 = 0, d4 = 0, d6 = 0;
        double c0 = 0, c2 = 0, c4 = 0, c6 = 0;
        // Text counterparts of d0, d2, d4 and d6 above, kept as strings so that they are written
        // back unchanged.
        std::string d0Old, d2Old, d4Old, d6Old;
        std::int32_t h0TrackPos = 0, d0TrackPos = 0, d2TrackPos = 0, d4TrackPos = 0, d6TrackPos = 0;
        std::int32_t hExpo = 0;
        double hLowSurface = 0, hHighSurface = 0, lambdaLowSurface = 0, lambdaHighSurface = 0;
        std::int32_t contactAmount = 0;
        double friction = 0;
        bool useFriction = false;
        std::int32_t creepMode = 0, creepHoldTimeMode = 0;
        double indNy = 0, indEmod = 0;
        std::string indName;
        // The two fields without a key; loadFromIni copies them by name from the old values, and
        // another unsaved field would need the same treatment.
        std::int32_t indSelectedMaterialIdx = 0, selectLoadIndex = 0;
        double lastFitC = 0, lastFitM = 0;
        bool curveWasFitted = false;
        // Compares the doubles exactly: 0.1 + 0.2 and 0.3 count as different, and a NaN makes the
        // object unequal even to its own copy.
        bool operator==(const Values&) const = default;
    };
    Values fV;
    // Each may be null before it is set; after loadFromIni has finished, all seven point to new
    // records.
    TUnitEditProjectDataPtr fR, fATild, fEffEmod, fRedEmod, fContRadius, fContArea, fHardness;
    // Untouched by resetData, save2Ini and loadFromIni, and ignored by isEqual.
    ILoadDepthTimeCurvePtr fCurve;
    TAreaFunctionDetailsPtr fAreaFunctionDetails;
    TCListDataPtr fFittedCurveData;
};

} // namespace lamivex
