/*
 * Evaluates the height profile and slope of an indenter tip for its shape type and carries its
 * parameters to and from an ini file. The sphere and paraboloid series is held twice, as divisors
 * and as their reciprocals, and a change to one set has to be carried over to the other. An area
 * function must first be turned into a radius and depth table by calcShapeFromAreaFunction, which
 * getShapeAtR then searches. Copied shapes share formula trees and material, and a shape splits
 * its material off before changing it.
 */
#include "core/params/ShapeParam.h"

#include "core/base/NumericHelpers.h"
#include "persistence/ini/IniKeyTable.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>

namespace lamivex {

namespace {

// A coefficient of 0 stands for a missing series term in both sets, so it maps to 0 and not to
// infinity: 4 gives 0.25, and 0 stays 0 however often the sets are converted.
double reciprocalOrZero(double v)
{
    return v == 0.0 ? 0.0 : 1.0 / v;
}

// A material set of aMaxLayer layers in its default state; the sets of
// zero layers (every step's shapes) share one that is never changed.
std::shared_ptr<TMaterialParam> defaultMaterialParams(int aMaxLayer)
{
    if (aMaxLayer > 0)
        return std::make_shared<TMaterialParam>(aMaxLayer);
    // The static pointer holds a reference of its own, so a shape using this set sees a use count
    // of at least 2 and ownMaterialParams copies it before a change.
    static const std::shared_ptr<TMaterialParam> kEmpty = std::make_shared<TMaterialParam>(0);
    return kEmpty;
}

} // namespace

TShapeParam::TShapeParam(int aMaxLayer) : fIndenterMatParam(defaultMaterialParams(aMaxLayer)) {}

TShapeParam::TShapeParam(const TShapeParam& aOther)
    : fShapetype(aOther.fShapetype), fAtild(aOther.fAtild), fAngle(aOther.fAngle),
      fIndenterMatParam(aOther.fIndenterMatParam), fScale(aOther.fScale), fR(aOther.fR),
      fAlpha(aOther.fAlpha), fD0New(aOther.fD0New), fD2New(aOther.fD2New), fD4New(aOther.fD4New),
      fD6New(aOther.fD6New), fD0(aOther.fD0), fD2(aOther.fD2), fD4(aOther.fD4), fD6(aOther.fD6),
      // Formula trees never change once built: a copy shares them, as it
      // shares the derivative, and replaces them only by new ones.
      fCustomerdefinedfunction(aOther.fCustomerdefinedfunction),
      fCustomerDerivative(aOther.fCustomerDerivative), fAreafunction(aOther.fAreafunction)
{
    if (fAreafunction) {
        fAreaIsRoot = aOther.fAreaIsRoot;
        fHcUnit = aOther.fHcUnit;
        fAreaFunctionValues = aOther.fAreaFunctionValues;
        fAreaRadiiAscending = aOther.fAreaRadiiAscending;
    }
    // Overwrites the reciprocals copied above with those of the divisors. A source changed by
    // setDValues alone still has its old reciprocals, while its copy has matching ones.
    if (createNewDiOnCopy)
        createNewDi();
}

TShapeParam& TShapeParam::operator=(const TShapeParam& aOther)
{
    if (this != &aOther) {
        TShapeParam tmp(aOther);
        *this = std::move(tmp);
    }
    return *this;
}

std::unique_ptr<TShapeParam> TShapeParam::copy() const
{
    return std::make_unique<TShapeParam>(*this);
}

// Leaves the reciprocals as they are; createNewDi has to follow before slopeAt, which reads the
// reciprocals alone, matches these divisors.
void TShapeParam::setDValues(double aD0, double aD2, double aD4, double aD6)
{
    fD0 = aD0;
    fD2 = aD2;
    fD4 = aD4;
    fD6 = aD6;
}

void TShapeParam::setDNewValues(double aD0, double aD2, double aD4, double aD6)
{
    fD0New = aD0;
    fD2New = aD2;
    fD4New = aD4;
    fD6New = aD6;
    createOldDi();
}

void TShapeParam::createNewDi()
{
    fD0New = reciprocalOrZero(fD0);
    fD2New = reciprocalOrZero(fD2);
    fD4New = reciprocalOrZero(fD4);
    fD6New = reciprocalOrZero(fD6);
}

void TShapeParam::createOldDi()
{
    fD0 = reciprocalOrZero(fD0New);
    fD2 = reciprocalOrZero(fD2New);
    fD4 = reciprocalOrZero(fD4New);
    fD6 = reciprocalOrZero(fD6New);
}

// Expands R - sqrt(R^2 - r^2) into r^2/(2R) + r^4/(8R^3) + r^6/(16R^5) + 5r^8/(128R^7); 25.6 is
// 128/5. For R = 10 the divisors are 20, 8000, 1.6e6 and 2.56e8, and r = 1 gives 0.0501256.
void TShapeParam::createDiFromRforSphere()
{
    const double r = fR;
    const double r3 = r * r * r;
    fD0 = 2.0 * r;
    fD2 = 8.0 * r3;
    fD4 = 16.0 * r3 * r * r;
    fD6 = 25.6 * r3 * r3 * r;
    createNewDi();
}

// A set also held elsewhere is replaced by a copy; one held by this shape alone is changed in
// place. Do not keep the returned reference across a copy of the shape, since that copy shares the
// set and would see later writes.
TMaterialParam& TShapeParam::ownMaterialParams()
{
    if (fIndenterMatParam.use_count() == 1) {
        // Orders the change after the reads of a shape that let go of it.
        std::atomic_thread_fence(std::memory_order_acquire);
    } else {
        fIndenterMatParam = fIndenterMatParam->copy();
    }
    return *fIndenterMatParam;
}

void TShapeParam::setMaterialValues(double aNy, double aEmod)
{
    TMaterialParam& own = ownMaterialParams();
    own.setNyValue(1, aNy);
    own.setPureEmodValueInGigaPascal(1, aEmod * 1000.0);
}

double TShapeParam::getNyValue() const
{
    return fIndenterMatParam->getNyValue(1);
}

double TShapeParam::getEmodValue() const
{
    return fIndenterMatParam->getPureEmodValueInGigaPascal(1, 0.0) / 1000.0;
}

void TShapeParam::setMaterialParams(const TMaterialParam& aParams)
{
    fIndenterMatParam = aParams.copy();
}

// The cached derivative belongs to the old formula; kept, it would make slopeAt disagree with
// getShapeAtR.
void TShapeParam::setCustomerDefinedFunction(ITermPtr aTerm)
{
    fCustomerdefinedfunction = std::move(aTerm);
    fCustomerDerivative.reset();
}

void TShapeParam::setCustomerDefinedFunctionAsText(const std::string& aText)
{
    setCustomerDefinedFunction(parseIndenterTerm(aText, true));
}

void TShapeParam::setAreaFunctionAsText(const std::string& aText)
{
    setAreaFunction(parseHeightTerm(aText, true));
}

// Samples the formula at 1000 evenly spaced depths from 0 to 2a and stores the radius of the
// circle with that area, sqrt(A / pi). getShapeAtR reads the table the other way, from radius to
// depth.
void TShapeParam::calcShapeFromAreaFunction(double a)
{
    constexpr int kPoints = 1000;
    if (!fAreafunction) {
        fAreaFunctionValues.clear();
        fAreaRadiiAscending = true;
        return;
    }
    // Built aside, so that an evaluation error leaves the old table.
    std::array<TAreaFunctionPoint, kPoints> table;
    // Converts between the table's units and the formula's: with fHcUnit = -3, e is 1000, so a
    // depth of 0.5 goes into an area formula as 500 and its result is divided by 1e6.
    const double e = powerOfTen(-fHcUnit);
    const double sqrtPi = std::sqrt(std::numbers::pi);
    const auto radiusAt = [&](double h) {
        double area = fAreafunction->getValue(h * e) / (e * e);
        // The root keeps the sign, so an area below 0 gives a negative radius and not NaN: -4
        // becomes -2.
        if (!fAreaIsRoot)
            area = area >= 0.0 ? std::sqrt(area) : -std::sqrt(-area);
        return area / sqrtPi;
    };
    // A number alone (the stored default "0") has one radius at every depth.
    const bool constant = fAreafunction->isConstant();
    const double constantRadius = constant ? radiusAt(0.0) : 0.0;
    // One falling or NaN radius clears this for the whole table, because the binary search in
    // getShapeAtR needs sorted radii.
    bool ascending = true;
    double previous = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < kPoints; ++i) {
        const double h = 2.0 * a * i / (kPoints - 1);
        const double radius = constant ? constantRadius : radiusAt(h);
        table[static_cast<std::size_t>(i)] = {radius, h};
        // False for a NaN radius as well.
        if (!(radius >= previous))
            ascending = false;
        previous = radius;
    }
    fAreaFunctionValues.assign(table.begin(), table.end());
    fAreaRadiiAscending = ascending;
}

double TShapeParam::getShapeAtR(double aRValue, bool aNewDi) const
{
    const double rho = std::fabs(aRValue);
    switch (fShapetype) {
    case TShapeType::st_sphere:
    case TShapeType::st_paraboloid: {
        const double x = aRValue * aRValue;
        if (x == 0.0)
            return 0.0;
        if (aNewDi)
            return fD0New * x + fD2New * x * x + fD4New * x * x * x + fD6New * x * x * x * x;
        double h = 0.0;
        if (fD0 != 0.0)
            h += x / fD0;
        if (fD2 != 0.0)
            h += x * x / fD2;
        if (fD4 != 0.0)
            h += x * x * x / fD4;
        if (fD6 != 0.0)
            h += x * x * x * x / fD6;
        return h;
    }
    case TShapeType::st_roundCone: {
        // fAlpha is the angle in degrees between axis and flank, s the flank's slope. The ball of
        // radius fR meets the flank at rho = fR*s/c with equal height and slope: for 45 degrees
        // and fR = 1 both formulas give 0.2929 at rho = 0.7071.
        const double s = 1.0 / std::tan(fAlpha * std::numbers::pi / 180.0);
        const double c = std::sqrt(1.0 + s * s);
        if (rho < fR * s / c)
            return fR - std::sqrt(fR * fR - rho * rho);
        return rho * s + fR * (c - 1.0 - s * s) / c;
    }
    case TShapeType::st_flatPunch: {
        // Flat up to a - fR, then a rounded edge of radius fR, then the steep wall. With a = 5 and
        // fR = 1 the height is 0 at 3, 0.134 at 4.5 and 10000 at 5, where the wall starts at its
        // full factor.
        const double a = fAtild;
        if (rho < a - fR)
            return 0.0;
        if (rho < a) {
            const double t = rho - a + fR;
            return fR - std::sqrt(fR * fR - t * t);
        }
        return punchWallFactor() * (rho + 1.0 - a);
    }
    case TShapeType::st_customerdefined:
        return fCustomerdefinedfunction ? fCustomerdefinedfunction->getValue(rho) : 0.0;
    case TShapeType::st_expshapedindenter:
        // B·(ρ/s)^n·s^n; the scale cancels, so a missing or zero scale changes nothing.
        return fAlpha * std::pow(rho, fAtild);
    case TShapeType::st_areafunction: {
        const auto& table = fAreaFunctionValues;
        if (table.empty())
            return 0.0;
        // The first point not below r, else the last one.
        std::size_t i = 0;
        if (fAreaRadiiAscending) {
            const auto below = [aRValue](const TAreaFunctionPoint& p) { return p.radius < aRValue; };
            // The last point is left out of the search, so the index is valid even for a radius
            // beyond the table, which then uses the last two points. Among radii 0, 1, 2 both 1.5
            // and 5 give i = 2.
            i = static_cast<std::size_t>(std::partition_point(table.begin(), table.end() - 1, below) -
                                         table.begin());
        } else {
            while (i + 1 < table.size() && table[i].radius < aRValue)
                ++i;
        }
        if (i == 0)
            return 0.0;
        return interpolateLinear(table[i - 1].radius, table[i].radius, aRValue, table[i - 1].depth,
                                 table[i].depth);
    }
    case TShapeType::st_test:
        return aRValue * aRValue / (2.0 * fR);
    default:
        return 0.0;
    }
}

double TShapeParam::getShapeAtXY(double x, double y, bool aNewDi) const
{
    // The tilt is a plane in x taken off the height, so the result can be negative. fAngle goes to
    // tan as it is, in radians, unlike fAlpha, which is in degrees.
    return getShapeAtR(std::sqrt(x * x + y * y), aNewDi) - x * std::tan(fAngle);
}

double TShapeParam::getShapeDerivativeAtXY(double x, double y) const
{
    return slopeAt(std::sqrt(x * x + y * y));
}

// The steepness of the flat punch's wall, 10000·R. A sharp edge (R = 0)
// keeps the wall of the unit edge radius instead of becoming a plane.
double TShapeParam::punchWallFactor() const
{
    return 10000.0 * (fR != 0.0 ? fR : 1.0);
}

// Each slope is the derivative of the profile of getShapeAtR.
double TShapeParam::slopeAt(double rho) const
{
    switch (fShapetype) {
    case TShapeType::st_sphere:
    case TShapeType::st_paraboloid: {
        const double r2 = rho * rho;
        return 2.0 * rho *
               (fD0New + 2.0 * fD2New * r2 + 3.0 * fD4New * r2 * r2 + 4.0 * fD6New * r2 * r2 * r2);
    }
    case TShapeType::st_roundCone: {
        const double s = 1.0 / std::tan(fAlpha * std::numbers::pi / 180.0);
        const double c = std::sqrt(1.0 + s * s);
        if (rho < fR * s / c)
            return rho / std::sqrt(fR * fR - rho * rho);
        return s;
    }
    case TShapeType::st_flatPunch: {
        const double a = fAtild;
        if (rho < a - fR)
            return 0.0;
        if (rho < a) {
            const double t = rho - a + fR;
            return t / std::sqrt(fR * fR - t * t);
        }
        return punchWallFactor();
    }
    case TShapeType::st_customerdefined:
        if (!fCustomerdefinedfunction)
            return 0.0;
        // Built on first use and kept in a mutable member, so this const method writes to the
        // shape on that call.
        if (!fCustomerDerivative)
            fCustomerDerivative = fCustomerdefinedfunction->getDerivative();
        return fCustomerDerivative->getValue(rho);
    case TShapeType::st_expshapedindenter:
        return fAlpha * fAtild * std::pow(rho, fAtild - 1.0);
    case TShapeType::st_areafunction:
        return (getShapeAtR(rho, false) - getShapeAtR(rho - 1e-5, false)) / 1e-5;
    case TShapeType::st_test:
        return rho / fR;
    default:
        return 0.0;
    }
}

// Serves the saver, with a const Self, and the loader, so both use the same key names. Values that
// need a setter pass through locals and are written back when loading; the others are transferred
// in place.
template <typename Io, typename Self>
void TShapeParam::transferKeys(Io& io, Self& self, const std::string& p, const std::string& s,
                               const std::string& aDiSuffix)
{
    constexpr bool saving = Io::kSaving;
    // Every key is p, a name and s, built in one buffer.
    std::string keyText = p;
    // Returns a reference to the one buffer, so a key is gone with the next call. With p = "A", s
    // = "1" and infix "_new", the name Shape_d0 gives AShape_d0_new1.
    const auto key = [&](const char* aName, const std::string& aInfix = {}) -> const std::string& {
        keyText.resize(p.size());
        keyText += aName;
        keyText += aInfix;
        keyText += s;
        return keyText;
    };
    double emod = self.getEmodValue(), ny = self.getNyValue();
    io.real(key("Shape_emod_"), emod, 1.141);
    io.real(key("Shape_ny_"), ny, 0.07);
    double oldD[4] = {self.fD0, self.fD2, self.fD4, self.fD6};
    double newD[4] = {self.fD0New, self.fD2New, self.fD4New, self.fD6New};
    auto dKeys = [&](const std::string& aInfix, double(&d)[4]) {
        const char* const names[4] = {"Shape_d0", "Shape_d2", "Shape_d4", "Shape_d6"};
        for (int k = 0; k < 4; ++k)
            io.real(key(names[k], aInfix), d[k]);
    };
    // Saving writes both sets. Loading reads the one that d_new selects, a key without prefix or
    // suffix, and derives the other, so the two agree afterwards.
    if constexpr (saving) {
        dKeys("_", oldD);
        dKeys("_new", newD);
    } else if (io.file().readBooleanValue("d_new", false)) {
        dKeys("_new", newD);
        self.setDNewValues(newD[0], newD[1], newD[2], newD[3]);
    } else {
        dKeys(aDiSuffix, oldD);
        self.setDValues(oldD[0], oldD[1], oldD[2], oldD[3]);
        self.createNewDi();
    }
    double r = self.fR;
    io.real(key("Shape_r"), r);
    io.real(key("Shape_alpha"), self.fAlpha);
    io.real(key("Shape_scale"), self.fScale);
    io.real(key("Shape_atild"), self.fAtild);
    io.real(key("Shape_angle"), self.fAngle);
    std::int32_t type = self.getShapeTypeValue();
    io.integer(key("Shape_type"), type);
    if constexpr (saving) {
        if (self.fCustomerdefinedfunction)
            io.text(profileKey(p, s), self.fCustomerdefinedfunction->getFunctionString());
    }
    io.boolean(key("Shape_areaisroot"), self.fAreaIsRoot);
    if constexpr (saving) {
        if (self.fAreafunction)
            io.text(areaKey(p, s), self.fAreafunction->getFunctionString());
    } else {
        self.setRValue(r);
        self.fShapetype = static_cast<TShapeType>(type);
        self.setMaterialValues(ny, emod);
    }
}

std::string TShapeParam::profileKey(const std::string& p, const std::string& s)
{
    return p + "Shape_customerdefinedfunction" + s;
}

std::string TShapeParam::areaKey(const std::string& p, const std::string& s)
{
    return p + "Shape_areafunction" + s;
}

void TShapeParam::saveShapeParams2Ini(IOrvikIniFile& aIniSave, const std::string& aSection,
                                      const std::string& aIdxStr, const std::string& aPreFix) const
{
    aIniSave.setActiveSection(aSection);
    TIniKeySaver saver(aIniSave);
    transferKeys(saver, *this, aPreFix, aIdxStr, "_");
}

void TShapeParam::loadShapeParamsFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection,
                                         const std::string& aPrefix, const std::string& aSuffix,
                                         const std::string& aDiSuffix)
{
    aIniLoad.setActiveSection(aSection);
    // The formulas first, so that a text that does not parse changes nothing.
    ITermPtr profile = parseIndenterTerm(aIniLoad.readStringValue(profileKey(aPrefix, aSuffix), "0"), true);
    // A missing key reads as "0", so a shape saved without a formula comes back with a constant
    // one.
    ITermPtr area = parseHeightTerm(aIniLoad.readStringValue(areaKey(aPrefix, aSuffix), "0"), true);
    TIniKeyLoader loader(aIniLoad);
    transferKeys(loader, *this, aPrefix, aSuffix, aDiSuffix);
    // On loading, transferKeys leaves the formulas to these two calls. The profile table is not
    // rebuilt, so calcShapeFromAreaFunction has to run before an area function shape is evaluated.
    setCustomerDefinedFunction(std::move(profile));
    setAreaFunction(std::move(area));
}

} // namespace lamivex
