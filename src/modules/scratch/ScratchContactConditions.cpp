/*
 * Turns a stress distribution and a depth into label texts, and keeps the one dialog unit of the
 * process. The unit's init copies the data into the logic and then has the form refresh; the form
 * was given the logic as its source when the unit was built. The unit is made on first request
 * with the factory set at that moment, so the factory must be set earlier.
 */
#include "modules/scratch/ScratchContactConditions.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"

#include <cmath>

namespace lamivex {

std::string formatLengthWithPrefix(double aMetres)
{
    double v = aMetres;
    int e = 0;
    if (std::isfinite(v)) {
        // Zero is excluded because scaling would never bring it to 1. 0.5 becomes 500 with e = -3;
        // exactly 1000 stays unscaled.
        while (v != 0.0 && std::fabs(v) < 1.0) {
            v *= 1000.0;
            e -= 3;
        }
        while (std::fabs(v) > 1000.0) {
            v /= 1000.0;
            e += 3;
        }
    }
    // Beyond ±24 the prefix is "?"; the test also keeps the cast within int8.
    const std::string prefix = (e >= -24 && e <= 24) ? getUnitPrefixUtf8(static_cast<std::int8_t>(e)) : "?";
    return formatFloatGeneral(v, 4) + " " + prefix + "m";
}

std::string formatCoefficient(double aValue)
{
    return formatFloatGeneral(aValue, 4);
}

TContactConditionTexts contactConditionTexts(const ITembrikContactConditionsDialogLogic& aLogic)
{
    TContactConditionTexts t;
    t.a = "contact radius: " + formatLengthWithPrefix(aLogic.getAValue());
    t.c0 = "c0: " + formatCoefficient(aLogic.getC0Value());
    t.c2 = "c2: " + formatCoefficient(aLogic.getC2Value());
    t.c4 = "c4: " + formatCoefficient(aLogic.getC4Value());
    t.c6 = "c6: " + formatCoefficient(aLogic.getC6Value());
    t.depth = formatLengthWithPrefix(aLogic.getDepthValue());
    return t;
}

void TTembrikContactConditionsDialogLogic::init(const TStressDistribution& aStress, double aDepth)
{
    fSd = aStress.copy();
    fDepth = aDepth;
}

void TTembrikContactConditionsDialogLogic::setFormular(ITembrikContactConditionsDialogFormular* aFormular)
{
    fFormular = aFormular;
    if (fFormular)
        fFormular->setLogicClass(this);
}

namespace {

// Stands in when no form was given, so the unit can call its form without a null test.
class TBlindContactForm : public ITembrikContactConditionsDialogFormular {
public:
    void setLogicClass(const ITembrikContactConditionsDialogLogic*) override {}
    void updatePage() override {}
    void showPageModal() override {}
};

TContactConditionsFormFactory& formFactory()
{
    static TContactConditionsFormFactory factory;
    return factory;
}

std::unique_ptr<TTembrikContactConditionsDialogUnit>& unitSlot()
{
    static std::unique_ptr<TTembrikContactConditionsDialogUnit> unit;
    return unit;
}

} // namespace

TTembrikContactConditionsDialogUnit::TTembrikContactConditionsDialogUnit(
    std::unique_ptr<ITembrikContactConditionsDialogFormular> aForm)
    : fFormular(aForm ? std::move(aForm) : std::make_unique<TBlindContactForm>())
{
    fLogic.setFormular(fFormular.get());
}

void TTembrikContactConditionsDialogUnit::showModal()
{
    fFormular->showPageModal();
}

void TTembrikContactConditionsDialogUnit::init(const TStressDistribution& aStress, double aDepth)
{
    fLogic.init(aStress, aDepth);
    fFormular->updatePage();
}

void setContactConditionsFormFactory(TContactConditionsFormFactory aFactory)
{
    formFactory() = std::move(aFactory);
}

// The reference is valid until the unit is released. A factory set later does not change a unit
// that exists.
ITembrikContactConditionsDialogUnit& getTembrikContactConditionsDialogUnit()
{
    auto& unit = unitSlot();
    if (!unit)
        unit =
            std::make_unique<TTembrikContactConditionsDialogUnit>(formFactory() ? formFactory()() : nullptr);
    return *unit;
}

void releaseTembrikContactConditionsDialogUnit()
{
    unitSlot().reset();
}

} // namespace lamivex
