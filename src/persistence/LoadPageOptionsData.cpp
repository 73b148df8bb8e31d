/*
 * Moves the load page's values between memory and the active ini section, with one key list
 * serving both directions. save2Ini hands transferKeys a saver and a const object; loadFromIni
 * hands it a loader, a mutable object and a fresh Values, and the io type's kSaving flag picks the
 * branches at compile time. Plain values gather in that local Values and are assigned at the end,
 * while the shared records are replaced as their keys are read. The curve takes part in copying
 * but not in comparing or in the key transfer.
 */
#include "persistence/LoadPageOptionsData.h"

#include "core/base/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace lamivex {

namespace {

// The micrometre entry of the length unit list.
constexpr std::int32_t kMicroMeterUnit = 2;

// A null pointer stands for value 0 and unit 0, so an object whose records were never set can
// equal one loaded from a section of zeros, where the records exist.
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

// A value and the index of its unit under two keys; a loaded record is new.
template <typename Io, typename P>
void valueWithUnit(Io& io, const std::string& valueKey, const std::string& unitKey, P& record)
{
    double value = record ? record->getValue() : 0;
    std::int32_t unit = record ? record->getUnitIndex() : 0;
    io.real(valueKey, value);
    io.integer(unitKey, unit);
    // The assignment must stay behind if constexpr: when saving, P is a const pointer type and the
    // line would not compile.
    if constexpr (!Io::kSaving)
        record = std::make_shared<TUnitEditProjectData>(value, unit);
}

// Builds the key of one fitted point: "clist_", 4 and "_c2" give "clist_4_c2".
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
    // From here the pointers are shared, so changing a record in place shows in both objects,
    // while a setter or a load on one of them leaves the other alone.
    result->fR = fR;
    result->fATild = fATild;
    result->fEffEmod = fEffEmod;
    result->fRedEmod = fRedEmod;
    result->fContRadius = fContRadius;
    result->fContArea = fContArea;
    result->fHardness = fHardness;
    // Goes through the setter because that duplicates the curve; assigning fCurve directly would
    // share it.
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
    // The comparison of fV includes the two selection indices that are not stored in the file, so
    // an object loaded into a new instance can differ from the saved one.
    return fV == o.fV && sameRecord(fR, o.fR) && sameRecord(fATild, o.fATild) &&
           sameRecord(fEffEmod, o.fEffEmod) && sameRecord(fRedEmod, o.fRedEmod) &&
           sameRecord(fContRadius, o.fContRadius) && sameRecord(fContArea, o.fContArea) &&
           sameRecord(fHardness, o.fHardness) && sameDetails(fAreaFunctionDetails, o.fAreaFunctionDetails) &&
           points.sameValues(otherPoints);
}

// The order of the calls is the order in which keys are written. A new stored field needs one call
// here, and code that assigns to self must be limited to loading, since self is const when saving.
template <typename Io, typename Self, typename V>
void TLoadPageOptionsData::transferKeys(Io& io, Self& self, V& v)
{
    constexpr bool saving = Io::kSaving;
    io.text("indenter_matname", v.indName);
    io.real("indenter_ny", v.indNy);
    io.real("indenter_E", v.indEmod);
    if constexpr (saving)
        io.real("indenter_e_unit", 1); // the modulus is always in GPa
    valueWithUnit(io, "indenter_r", "indenter_r_unit", self.fR);
    io.real("indenter_alpha", v.alpha);
    valueWithUnit(io, "indenter_atild", "indenter_atild_unit", self.fATild);
    io.text("indenter_customerfunction", v.custIndDefinition);
    io.real("indenter_B", v.b);
    io.real("indenter_n", v.n);
    io.real("effective_ny", v.effNy);
    valueWithUnit(io, "effective_E", "effective_unit", self.fEffEmod);
    valueWithUnit(io, "reduced_E", "reduced_unit", self.fRedEmod);
    io.integer("red_eff_index", v.redEffIndex);
    io.real("EKin", v.eKin);
    io.integer("h_expo", v.hExpo);
    io.text("curveFile", v.curveFileName);
    // The ini route stores the pair as "fForceSpinsave"/"fHeightSpinsave".
    if constexpr (saving) {
        io.integer("fspinsave", v.fspin);
        io.integer("hspinsave", v.hSpin);
    } else {
        // The alternative key supplies the default: with no "fspinsave" but "fForceSpinsave" at 3,
        // fspin becomes 3; with neither it becomes 0.
        io.integer("fspinsave", v.fspin, io.file().readIntegerValue("fForceSpinsave", 0));
        io.integer("hspinsave", v.hSpin, io.file().readIntegerValue("fHeightSpinsave", 0));
    }
    io.text("dataFile", v.dataFileName);
    io.integer("newtonExp", v.newtonExp);
    io.real("f", v.force);
    // The contact radius in micrometres: unit 0 (m) x 1e6, 1 (mm) x 1e3, 2 (µm) x 1.
    if constexpr (saving) {
        const auto& r = self.fContRadius;
        // A radius of 0.005 with unit 1 is written as 0.005 x 10^(6-3) = 5. The clamp keeps the
        // exponent between -294 and 306, which a double can still represent, whatever index the
        // record holds.
        io.real("a", r ? r->getValue() * powerOfTen(6 - 3 * std::clamp(r->getUnitIndex(), -100, 100)) : 0);
    } else {
        double a = 0;
        io.real("a", a);
        self.fContRadius = std::make_shared<TUnitEditProjectData>(a, kMicroMeterUnit);
    }
    io.real("depth", v.depth);
    io.real("depthexp", v.depthExpo);
    valueWithUnit(io, "area_value", "area_unit", self.fContArea);
    valueWithUnit(io, "hardness_value", "hardness_unit", self.fHardness);
    io.integer("aAHindex", v.aahIndex);
    io.real("accuracy", v.accuracy);
    io.integerAsReal("fitpoints", v.fitPoints);
    io.integer("fitprocents_up", v.fitPercentUp);
    io.integer("fitprocents_down", v.fitPercentDown);
    io.real("h0up", v.h0Up);
    io.real("h0down", v.h0Down);
    io.integer("h0pos", v.h0TrackPos);
    io.real("d0up", v.d0Up);
    io.real("d0down", v.d0Down);
    io.integer("d0pos", v.d0TrackPos);
    io.real("d2up", v.d2Up);
    io.real("d2down", v.d2Down);
    io.integer("d2pos", v.d2TrackPos);
    io.real("d4up", v.d4Up);
    io.real("d4down", v.d4Down);
    io.integer("d4pos", v.d4TrackPos);
    io.real("d6up", v.d6Up);
    io.real("d6down", v.d6Down);
    io.integer("d6pos", v.d6TrackPos);
    io.real("h0", v.h0);
    // The "_new" keys carry the numeric coefficients; the plain "d0" to "d6" below carry separate
    // text fields, and neither set is derived from the other.
    io.real("d0_new", v.d0);
    io.real("d2_new", v.d2);
    io.real("d4_new", v.d4);
    io.real("d6_new", v.d6);
    io.text("d0", v.d0Old);
    io.text("d2", v.d2Old);
    io.text("d4", v.d4Old);
    io.text("d6", v.d6Old);
    io.real("c0", v.c0);
    io.real("c2", v.c2);
    io.real("c4", v.c4);
    io.real("c6", v.c6);
    // In these four keys a final "s" belongs to the lower surface and a final "i" to the upper
    // one; the order is not the same for heights and lambdas.
    io.real("roughness_hs", v.hLowSurface);
    io.real("roughness_hi", v.hHighSurface);
    io.real("roughness_li", v.lambdaHighSurface);
    io.real("roughness_ls", v.lambdaLowSurface);
    io.integerAsReal("roughness_amount", v.contactAmount);
    io.real("friction", v.friction);
    io.boolean("use_friction", v.useFriction);
    {
        const auto& d = self.fAreaFunctionDetails;
        std::string function = d ? d->getAreaFunction() : "";
        bool squareRoot = d && d->isSquareRoot();
        std::int32_t unit = d ? d->getUnitIndex() : 0;
        io.text("area_function", function);
        io.boolean("square_root_af", squareRoot);
        io.integer("area_function_unit", unit);
        if constexpr (!saving)
            self.fAreaFunctionDetails = std::make_shared<TAreaFunctionDetails>(squareRoot, unit, function);
    }
    if constexpr (saving) {
        io.integer("visc_count", 0);
        io.integer("time_dep_force_count", 0);
    }
    io.real("last_fit_c", v.lastFitC);
    io.real("last_fit_m", v.lastFitM);
    io.boolean("curveWasFitted", v.curveWasFitted);
    // Loading starts from an empty list, so a section without a fit also clears the earlier
    // points. The flag has to be transferred before this, as it decides whether point keys are
    // handled at all.
    auto points = saving ? self.fFittedCurveData : std::make_shared<TCListData>();
    if (v.curveWasFitted) {
        // With no list the count is 0 and the loop below never touches the null pointer.
        std::int32_t count = points ? points->getCountValue() : 0;
        io.integer("fitPointCount", count);
        if constexpr (!saving) {
            // A count beyond the keys present cannot be real: at most one
            // point per stored key.
            std::int32_t keyLines = 0;
            io.file().visitSectionValues([&keyLines](std::string_view, std::string_view) { ++keyLines; });
            // Limits both the list size and the loop: a stored count of 1000000 in a section of
            // 200 keys becomes 200, and a negative one becomes 0.
            count = std::clamp(count, 0, keyLines);
            points->setCountValue(count);
        }
        for (std::int32_t i = 0; i < count; ++i) {
            TCListItemData item = points->getItemValues(i);
            TContactConditionData c = item.getContactConditionValues();
            TForceData f = item.getForceValues();
            double x = item.getXValue(), y = item.getYValue(), a = c.getContactRadiusValue();
            double c0 = c.getC0Value(), c2 = c.getC2Value(), c4 = c.getC4Value(), c6 = c.getC6Value();
            double force = f.getNormalForceValue();
            io.real(pointKey("fit_curve_", i, "_x"), x);
            io.real(pointKey("fit_curve_", i, "_y"), y);
            io.real(pointKey("clist_", i, "_a"), a);
            io.real(pointKey("clist_", i, "_c0"), c0);
            io.real(pointKey("clist_", i, "_c2"), c2);
            io.real(pointKey("clist_", i, "_c4"), c4);
            io.real(pointKey("clist_", i, "_c6"), c6);
            io.real(pointKey("clist_", i, "_f"), force);
            if constexpr (!saving) {
                item.setXValue(x);
                item.setYValue(y);
                c.setContactRadiusValue(a);
                c.setC0Value(c0);
                c.setC2Value(c2);
                c.setC4Value(c4);
                c.setC6Value(c6);
                f.setNormalForceValue(force);
                // The changed parts are put back from the inside out: c and f into the item, then
                // the item into the list.
                item.setContactConditionValues(c);
                item.setForceValues(f);
                points->setItemValues(i, item);
            }
        }
    }
    if constexpr (!saving)
        self.fFittedCurveData = points;
    io.integer("creep_mode", v.creepMode);
    io.integer("creep_hold_time_mode", v.creepHoldTimeMode);
}

void TLoadPageOptionsData::save2Ini(IOrvikIniFile& ini) const
{
    TIniKeySaver saver(ini);
    // Passing *this from a const method makes Self const, which rules out replacing records while
    // saving.
    transferKeys(saver, *this, fV);
}

void TLoadPageOptionsData::loadFromIni(const IOrvikIniFile& ini)
{
    // Starts from defaults rather than from fV, so old values do not linger behind missing keys.
    Values v;
    TIniKeyLoader loader(ini);
    transferKeys(loader, *this, v);
    // These two indices have no key, so they are carried over; otherwise each load would set them
    // to 0.
    v.indSelectedMaterialIdx = fV.indSelectedMaterialIdx;
    v.selectLoadIndex = fV.selectLoadIndex;
    fV = v;
}

} // namespace lamivex
