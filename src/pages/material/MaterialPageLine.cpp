#include "pages/material/MaterialPageLine.h"

#include <algorithm>

namespace lamivex {

void TMaterialPageLine::setMaterialList(std::vector<std::string> aNames)
{
    fMaterials = std::move(aNames);
    setSelectedMaterialIndex(fSelectedMaterial);
}

std::string TMaterialPageLine::getMaterialName(int aIndex) const
{
    return aIndex >= 0 && aIndex < getMaterialCount() ? fMaterials[static_cast<std::size_t>(aIndex)]
                                                      : std::string();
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
    const auto found = std::find(fMaterials.begin(), fMaterials.end(), aName);
    if (found != fMaterials.end()) {
        setSelectedMaterialIndex(static_cast<int>(found - fMaterials.begin()));
        return;
    }
    // The list becomes aName alone, built in place; a list of one keeps its storage.
    if (fMaterials.size() == 1) {
        fMaterials.front().assign(aName);
    } else {
        fMaterials.clear();
        fMaterials.emplace_back(aName);
    }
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
