#include "pages/material/MaterialPageLine.h"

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

void TMaterialPageLine::showMaterial(const std::string& aName)
{
    for (int j = 0; j < getMaterialCount(); ++j)
        if (getMaterialName(j) == aName) {
            setSelectedMaterialIndex(j);
            return;
        }
    setMaterialList({aName});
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
