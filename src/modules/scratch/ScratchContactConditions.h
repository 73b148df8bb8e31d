#pragma once
// The contact conditions of the scratch probe under the maximum scratch
// load: the contact radius, the pressure coefficients c0 ... c6 of the
// surface stress distribution and the equivalent pure elastic penetration
// depth. A logic keeps the values, a form shows the five label texts; one
// unit per process joins the two on first use.

#include "core/params/StressDistribution.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

// What the start-up build check compares with its entries "scratch
// (module)" and "exp shaped fit".
inline constexpr bool isScratchModuleImplemented = true;
inline constexpr bool isExpShapedFitImplemented = false;

// A length in metres scaled by powers of 1000 into 1 ... 1000, with four
// significant digits, a blank, the SI prefix and "m": 1.23e-5 gives
// "12.3 µm", 0 gives "0  m" (the blank prefix).
std::string formatLengthWithPrefix(double aMetres);
// Four significant digits, unscaled.
std::string formatCoefficient(double aValue);

class ITembrikContactConditionsDialogLogic {
public:
    virtual ~ITembrikContactConditionsDialogLogic() = default;
    virtual double getAValue() const = 0;
    virtual double getC0Value() const = 0;
    virtual double getC2Value() const = 0;
    virtual double getC4Value() const = 0;
    virtual double getC6Value() const = 0;
    virtual double getDepthValue() const = 0;
};

// The five label texts of the form.
struct TContactConditionTexts {
    std::string a, c0, c2, c4, c6, depth;
};
TContactConditionTexts contactConditionTexts(const ITembrikContactConditionsDialogLogic& aLogic);

class ITembrikContactConditionsDialogFormular {
public:
    virtual ~ITembrikContactConditionsDialogFormular() = default;
    virtual void setLogicClass(const ITembrikContactConditionsDialogLogic* aLogic) = 0;
    virtual void updatePage() = 0;
    // Shows the form; it never blocks.
    virtual void showPageModal() = 0;
};

class TTembrikContactConditionsDialogLogic : public ITembrikContactConditionsDialogLogic {
public:
    // The logic keeps its own copy of aStress; a second init replaces it.
    void init(const TStressDistribution& aStress, double aDepth);
    void setFormular(ITembrikContactConditionsDialogFormular* aFormular);
    const TStressDistribution* distribution() const { return fSd.get(); }

    double getAValue() const override { return fSd ? fSd->getAValue() : 0.0; }
    double getC0Value() const override { return fSd ? fSd->getC0Value() : 0.0; }
    double getC2Value() const override { return fSd ? fSd->getC2Value() : 0.0; }
    double getC4Value() const override { return fSd ? fSd->getC4Value() : 0.0; }
    double getC6Value() const override { return fSd ? fSd->getC6Value() : 0.0; }
    double getDepthValue() const override { return fDepth; }

private:
    std::unique_ptr<TStressDistribution> fSd;
    double fDepth = 0.0;
    ITembrikContactConditionsDialogFormular* fFormular = nullptr;
};

class ITembrikContactConditionsDialogUnit {
public:
    virtual ~ITembrikContactConditionsDialogUnit() = default;
    virtual void showModal() = 0;
    virtual void init(const TStressDistribution& aStress, double aDepth) = 0;
};

class TTembrikContactConditionsDialogUnit : public ITembrikContactConditionsDialogUnit {
public:
    explicit TTembrikContactConditionsDialogUnit(
        std::unique_ptr<ITembrikContactConditionsDialogFormular> aForm);
    void showModal() override;
    void init(const TStressDistribution& aStress, double aDepth) override;
    TTembrikContactConditionsDialogLogic& logic() { return fLogic; }
    ITembrikContactConditionsDialogFormular* form() const { return fFormular.get(); }

private:
    TTembrikContactConditionsDialogLogic fLogic;
    std::unique_ptr<ITembrikContactConditionsDialogFormular> fFormular;
};

// How the unit makes its form; set by the program (a Qt form). Without one
// the unit has a form that shows nothing.
using TContactConditionsFormFactory =
    std::function<std::unique_ptr<ITembrikContactConditionsDialogFormular>()>;
void setContactConditionsFormFactory(TContactConditionsFormFactory aFactory);
// The process-wide unit, made on the first call.
ITembrikContactConditionsDialogUnit& getTembrikContactConditionsDialogUnit();
// Drops the unit (tests and program end).
void releaseTembrikContactConditionsDialogUnit();

} // namespace lamivex
