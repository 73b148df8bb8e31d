#pragma once
// The indenter shape: the kind of tip, its geometry, the indenter's own
// material, and the height profile h(r) of the tip above its lowest point
// with its slope. Lengths in micrometres, angles as named, the indenter's
// modulus in TPa at the shape's accessors.

#include "core/params/MaterialParam.h"
#include "core/terms/TermParser.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

enum class TShapeType : int {
    st_sphere = 0,
    st_paraboloid = 1,
    st_roundCone = 2,
    st_flatPunch = 3,
    st_customerdefined = 4,
    st_notdefined = 5,
    st_expshapedindenter = 6,
    st_areafunction = 7,
    st_test = 8,
};

// One point of the profile table built from an area function.
// Plain data, so that a table copies as one block.
struct TAreaFunctionPoint {
    double radius;
    double depth;
};

class TShapeParam {
public:
    explicit TShapeParam(int aMaxLayer);
    TShapeParam(const TShapeParam& aOther);
    TShapeParam& operator=(const TShapeParam& aOther);
    TShapeParam(TShapeParam&&) noexcept = default;
    TShapeParam& operator=(TShapeParam&&) noexcept = default;
    virtual ~TShapeParam() = default;

    // An independent copy; the reciprocal coefficients are rebuilt from the
    // divisors.
    std::unique_ptr<TShapeParam> copy() const;

    void setShapeType(TShapeType aType) { fShapetype = aType; }
    TShapeType getShapeType() const { return fShapetype; }
    int getShapeTypeValue() const { return static_cast<int>(fShapetype); }
    bool isSphere() const { return fShapetype == TShapeType::st_sphere; }
    bool isParaboloid() const { return fShapetype == TShapeType::st_paraboloid; }
    bool isCone() const { return fShapetype == TShapeType::st_roundCone; }
    bool isFlatPunch() const { return fShapetype == TShapeType::st_flatPunch; }
    bool isCustomerDefined() const { return fShapetype == TShapeType::st_customerdefined; }
    bool isExpShape() const { return fShapetype == TShapeType::st_expshapedindenter; }
    bool isAreaFunction() const { return fShapetype == TShapeType::st_areafunction; }
    bool noTypeDefined() const { return fShapetype == TShapeType::st_notdefined; }
    bool isSphereOrCone() const { return isSphere() || isCone(); }

    virtual void setRValue(double aValue) { fR = aValue; }
    double getRValue() const { return fR; }
    void setAlphaValue(double aValue) { fAlpha = aValue; }
    double getAlphaValue() const { return fAlpha; }
    void setAtildValue(double aValue) { fAtild = aValue; }
    double getAtildValue() const { return fAtild; }
    void setBValue(double aValue) { fAlpha = aValue; }
    double getBValue() const { return fAlpha; }
    void setNValue(double aValue) { fAtild = aValue; }
    double getNValue() const { return fAtild; }
    void setScaleValue(double aValue) { fScale = aValue; }
    double getScaleValue() const { return fScale; }
    void setAngle(double aValue) { fAngle = aValue; }
    double getAngle() const { return fAngle; }

    // The divisors alone.
    void setDValues(double aD0, double aD2, double aD4, double aD6);
    // The reciprocal set, each divisor its reciprocal (0 stays 0).
    void setDNewValues(double aD0, double aD2, double aD4, double aD6);
    double getD0Value() const { return fD0; }
    double getD2Value() const { return fD2; }
    double getD4Value() const { return fD4; }
    double getD6Value() const { return fD6; }
    double getD0NewValue() const { return fD0New; }
    double getD2NewValue() const { return fD2New; }
    double getD4NewValue() const { return fD4New; }
    double getD6NewValue() const { return fD6New; }
    void createNewDi();
    void createOldDi();
    // The first four terms of the series of a sphere cap of radius R.
    void createDiFromRforSphere();

    // Indenter Poisson's ratio and Young's modulus (TPa).
    void setMaterialValues(double aNy, double aEmod);
    double getNyValue() const;
    double getEmodValue() const;
    const TMaterialParam& getMaterialParams() const { return *fIndenterMatParam; }
    // The shape's own set: a set shared with copies is copied first.
    TMaterialParam& getMaterialParams() { return ownMaterialParams(); }
    void setMaterialParams(const TMaterialParam& aParams);
    void copyMatParams(const TMaterialParam& aParams) { setMaterialParams(aParams); }

    void setCustomerDefinedFunction(ITermPtr aTerm);
    ITermPtr getCustomerDefinedFunction() const { return fCustomerdefinedfunction; }
    // Parsed as a formula of r (user input). Raises the parser's errors.
    void setCustomerDefinedFunctionAsText(const std::string& aText);
    void setAreaFunction(ITermPtr aTerm) { fAreafunction = std::move(aTerm); }
    ITermPtr getAreaFunction() const { return fAreafunction; }
    // Parsed as a formula of h (user input). Raises the parser's errors.
    void setAreaFunctionAsText(const std::string& aText);
    void setAreaIsRootValue(bool aValue) { fAreaIsRoot = aValue; }
    bool getAreaIsRootValue() const { return fAreaIsRoot; }
    void setHcUnit(int aHUnit) { fHcUnit = aHUnit; }
    int getHcUnit() const { return fHcUnit; }

    // Builds the 1000-point profile table of the area function up to depth
    // 2a. Raises the formula's evaluation errors; the table then stays.
    void calcShapeFromAreaFunction(double a);
    const std::vector<TAreaFunctionPoint>& getAreaFunctionValues() const { return fAreaFunctionValues; }

    // Profile height at radius r; aNewDi selects the reciprocal set for the
    // sphere and paraboloid series.
    double getShapeAtR(double aRValue, bool aNewDi) const;
    // Profile height at (x, y) of the tilted indenter.
    double getShapeAtXY(double x, double y, bool aNewDi) const;
    // The slope dh/dr of the profile at radius sqrt(x^2 + y^2).
    double getShapeDerivativeAtXY(double x, double y) const;

    void saveShapeParams2Ini(IOrvikIniFile& aIniSave, const std::string& aSection, const std::string& aIdxStr,
                             const std::string& aPreFix) const;
    // Raises the parser's errors for a stored formula that does not parse;
    // the shape is then unchanged.
    void loadShapeParamsFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection,
                                const std::string& aPrefix, const std::string& aSuffix,
                                const std::string& aDiSuffix);

private:
    // Every key of the shape once, for saving and for loading.
    template <typename Io, typename Self>
    static void transferKeys(Io& io, Self& self, const std::string& p, const std::string& s,
                             const std::string& aDiSuffix);
    static std::string profileKey(const std::string& p, const std::string& s);
    static std::string areaKey(const std::string& p, const std::string& s);

    TMaterialParam& ownMaterialParams();
    double slopeAt(double rho) const;
    double punchWallFactor() const;

    TShapeType fShapetype = TShapeType::st_notdefined;
    double fAtild = 0;
    double fAngle = 0;
    // Shared by copies until one of them changes it.
    std::shared_ptr<TMaterialParam> fIndenterMatParam;
    double fScale = 1;
    double fR = 0;
    double fAlpha = 0;
    double fD0New = 0, fD2New = 0, fD4New = 0, fD6New = 0;
    double fD0 = 0, fD2 = 0, fD4 = 0, fD6 = 0;
    ITermPtr fCustomerdefinedfunction;
    mutable ITermPtr fCustomerDerivative;
    ITermPtr fAreafunction;
    std::vector<TAreaFunctionPoint> fAreaFunctionValues;
    // Radii never falling along the table: its lookups search by halves.
    bool fAreaRadiiAscending = true;
    bool fAreaIsRoot = false;
    int fHcUnit = 0;
    bool createNewDiOnCopy = true;
};

} // namespace lamivex
