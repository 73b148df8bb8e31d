/*
 * Keeps one stress value per layer, a thickness and an x and y size, and moves them to and from a
 * section of an ini file. The logic object holds the values and shares ownership of a form, while
 * the form is handed only a raw pointer back, so the two do not keep each other alive. The unit
 * creates both, with a form whose methods do nothing, and links them in its constructor.
 */
#include "core/params/IntrinsicStressInput.h"

#include "core/params/ParamServices.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <utility>

namespace lamivex {

namespace {

class TNullIntrinsicStressAndDimensionInputFormular : public IIntrinsicStressAndDimensionInputFormular {
public:
    void setLogicClass(IIntrinsicStressAndDimensionInputLogic*) override {}
    void showFormModal() override {}
    void updateForm() override {}
};

} // namespace

IIntrinsicStressAndDimensionInputFormularPtr createNullIntrinsicStressAndDimensionInputFormular()
{
    return std::make_shared<TNullIntrinsicStressAndDimensionInputFormular>();
}

// The clamp has to come before the cast: a negative count turned into std::size_t would ask for a
// huge array.
TIntrinsicStressAndDimensionInputLogic::TIntrinsicStressAndDimensionInputLogic(int aLayerCount)
    : fStresses(static_cast<std::size_t>(std::max(aLayerCount, 0)), 0.0)
{
}

void TIntrinsicStressAndDimensionInputLogic::setFormular(IIntrinsicStressAndDimensionInputFormularPtr aForm)
{
    // aForm is empty after the move, so the test and the call below use the member. A null form is
    // accepted and detaches the current one.
    formular = std::move(aForm);
    if (formular)
        formular->setLogicClass(this);
}

void TIntrinsicStressAndDimensionInputLogic::setStressValue(int aIdx, double aValue)
{
    // Layers count from 1 and the array from 0, so layer 1 is stored in slot 0.
    if (aIdx >= 1 && aIdx <= getLayerCount())
        fStresses[static_cast<std::size_t>(aIdx - 1)] = aValue;
}

double TIntrinsicStressAndDimensionInputLogic::getStressValue(int aIdx) const
{
    if (aIdx < 1 || aIdx > getLayerCount())
        return 0.0;
    return fStresses[static_cast<std::size_t>(aIdx - 1)];
}

void TIntrinsicStressAndDimensionInputLogic::loadInputs(IOrvikIniFile& aIniLoad, const std::string& aSection)
{
    aIniLoad.setActiveSection(aSection);
    // The fallbacks equal the member initialisers, so a missing key resets the value instead of
    // keeping the one entered before.
    fThickness = aIniLoad.readDoubleValue("subThickness", 200);
    fX = aIniLoad.readDoubleValue("sample_x", 10000);
    fY = aIniLoad.readDoubleValue("sample_y", 10000);
    for (int i = 1; i <= getLayerCount(); ++i)
        fStresses[static_cast<std::size_t>(i - 1)] =
            aIniLoad.readDoubleValue("complex_stress_" + std::to_string(i), 0);
    // Called once after the last value is read, so the form does not see a half-loaded state.
    if (formular)
        formular->updateForm();
}

void TIntrinsicStressAndDimensionInputLogic::saveInputs(IOrvikIniFile& aIniSave,
                                                        const std::string& aSection) const
{
    aIniSave.setActiveSection(aSection);
    aIniSave.writeDoubleValue("subThickness", fThickness);
    aIniSave.writeDoubleValue("sample_x", fX);
    aIniSave.writeDoubleValue("sample_y", fY);
    for (int i = 1; i <= getLayerCount(); ++i)
        aIniSave.writeDoubleValue("complex_stress_" + std::to_string(i),
                                  fStresses[static_cast<std::size_t>(i - 1)]);
}

TIntrinsicStressAndDimensionInputUnit::TIntrinsicStressAndDimensionInputUnit()
    : TIntrinsicStressAndDimensionInputUnit(getLayerAmount())
{
}

TIntrinsicStressAndDimensionInputUnit::TIntrinsicStressAndDimensionInputUnit(int aLayerCount)
    : fFormular(createNullIntrinsicStressAndDimensionInputFormular()),
      fLogic(std::make_unique<TIntrinsicStressAndDimensionInputLogic>(aLayerCount))
{
    fLogic->setFormular(fFormular);
}

void TIntrinsicStressAndDimensionInputUnit::showWindow()
{
    // Needs no null test, because the constructor sets fFormular to the null form.
    fFormular->showFormModal();
}

bool isComplexIntrinsicStressInputImplemented()
{
    return false;
}

} // namespace lamivex
