#include "pages/load/LoadPageFormValues.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

double number(const std::string& aText)
{
    return strToFloatDef(aText, 0.0);
}

// A modulus or hardness text in GPa: unit 0 TPa (N/µm²), 1 GPa, 2 MPa.
double inGigaPascal(const TUnitText& aValue)
{
    return number(aValue.text) * powerOfTen(3 - 3 * std::clamp(aValue.unit, 0, 2));
}

} // namespace

std::string TValuesComboBox::getItemName(int aIndex) const
{
    return aIndex >= 0 && aIndex < getItemCount() ? fBox->items[static_cast<std::size_t>(aIndex)]
                                                  : std::string();
}

void TValuesComboBox::setActualIndex(int aIndex)
{
    fBox->index = aIndex >= 0 && aIndex < getItemCount() ? aIndex : -1;
}

void TValuesComboBox::changeItem(int aIndex, const std::string& aItem)
{
    if (aIndex >= 0 && aIndex < getItemCount())
        fBox->items[static_cast<std::size_t>(aIndex)] = aItem;
}

TLoadPageFormValues::TLoadPageFormValues() = default;

std::shared_ptr<TComboBoxValues> TLoadPageFormValues::box(const std::string& aName)
{
    for (auto& [name, values] : fBoxes) {
        if (name == aName)
            return values;
    }
    fBoxes.emplace_back(aName, std::make_shared<TComboBoxValues>());
    return fBoxes.back().second;
}

TComboBoxForSelectControlPtr TLoadPageFormValues::combo(const std::string& aName)
{
    told(("createComboBox:" + aName).c_str());
    return std::make_unique<TValuesComboBox>(box(aName));
}

TTryPoint TLoadPageFormValues::point(const std::vector<TTryPoint>& aPoints, int aIndex)
{
    return aIndex >= 0 && aIndex < static_cast<int>(aPoints.size())
               ? aPoints[static_cast<std::size_t>(aIndex)]
               : TTryPoint{};
}

double TLoadPageFormValues::getIndenterEmodInGigaPascal()
{
    return inGigaPascal(fState.indenterE);
}

double TLoadPageFormValues::getIndenterNy()
{
    return number(fState.indenterNy);
}

void TLoadPageFormValues::setIndenterEmodAndUnit(const std::string& aText, int aUnitIndex)
{
    fState.indenterE = {aText, aUnitIndex};
}

std::string TLoadPageFormValues::getIndenterComboBoxItem(int aIndex)
{
    const auto& items = fState.indenterMaterials;
    return aIndex >= 0 && aIndex < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(aIndex)]
                                                                  : std::string();
}

double TLoadPageFormValues::getEffectiveNy()
{
    return number(fState.effectiveNy);
}

double TLoadPageFormValues::getEffectiveEmodInGigaPascal()
{
    return inGigaPascal(fState.effectiveE);
}

double TLoadPageFormValues::getReducedEmodInGigaPascal()
{
    return inGigaPascal(fState.reducedE);
}

void TLoadPageFormValues::setEffectiveEmodInGigaPascal(double aValue)
{
    fState.effectiveE = {formatFloatGeneral(aValue), 1};
}

void TLoadPageFormValues::setReducedEmodInGigaPascal(double aValue)
{
    fState.reducedE = {formatFloatGeneral(aValue), 1};
}

double TLoadPageFormValues::getContactRadiusInMicrometer()
{
    // 0 m, 1 mm, 2 µm, 3 nm, 4 pm, 5 fm.
    return number(fState.contactRadius.text) *
           powerOfTen(6 - 3 * std::clamp(fState.contactRadius.unit, 0, 5));
}

double TLoadPageFormValues::getContactAreaInMicroSquaremeter()
{
    // 0 m², 1 mm², 2 µm², 3 nm².
    return number(fState.area.text) * powerOfTen(12 - 6 * std::clamp(fState.area.unit, 0, 3));
}

double TLoadPageFormValues::getHardnessValueInGigaPascal()
{
    return inGigaPascal(fState.hardness);
}

void TLoadPageFormValues::setAAHDesign(int aIndex)
{
    fState.aahDesign = aIndex;
    told("setAAHDesign");
}

} // namespace lamivex
