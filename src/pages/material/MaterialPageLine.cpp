#include "pages/material/MaterialPageLine.h"

#include <algorithm>

namespace lamivex {

void TMaterialPageLine::setMaterialList(std::vector<std::string> aNames)
{
    fMaterials = std::move(aNames);
    fSingle = false;
    setSelectedMaterialIndex(fSelectedMaterial);
}

std::string TMaterialPageLine::getMaterialName(int aIndex) const
{
    if (aIndex < 0 || aIndex >= getMaterialCount())
        return {};
    return fSingle ? fSingleMaterial : fMaterials[static_cast<std::size_t>(aIndex)];
}

std::string TMaterialPageLine::getSelectedMaterialName() const
{
    return getMaterialName(fSelectedMaterial);
}

void TMaterialPageLine::setSelectedMaterialIndex(int aIndex)
{
    fSelectedMaterial = aIndex >= 0 && aIndex < getMaterialCount() ? aIndex : 0;
    materialsChanged();
}

void TMaterialPageLine::showMaterial(std::string_view aName)
{
    // Compared in place: a copy of every name per look-up cost more than the look-up.
    if (fSingle && fSingleMaterial == aName) {
        setSelectedMaterialIndex(0);
        return;
    }
    const auto found = std::find(fMaterials.begin(), fMaterials.end(), aName);
    if (found != fMaterials.end()) {
        setSelectedMaterialIndex(static_cast<int>(found - fMaterials.begin()));
        return;
    }
    // The list becomes aName alone, held without a vector; the name's
    // storage serves the next read again.
    fSingleMaterial.assign(aName);
    fSingle = true;
    fMaterials.clear();
    setSelectedMaterialIndex(fSelectedMaterial);
    setSelectedMaterialIndex(0);
}

void TMaterialPageLine::updateNameView(const std::string& aName)
{
    fShownName = aName;
}

void TMaterialPageLine::setLineColor(std::uint32_t aColor)
{
    fLineColor = aColor;
}

void TMaterialPageLine::disableAllInputs()
{
    fAllDisabled = true;
}

} // namespace lamivex
