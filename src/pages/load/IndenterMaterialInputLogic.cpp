/*
 * Keeps the modulus in GPa whatever unit is shown, and ties the material list to the modulus and
 * Poisson's ratio. Choosing an entry extracts its name, counts equal names above it and asks the
 * lookup for that record, while typing a value puts the selection back to entry 0. Saving writes
 * the stored GPa value, which is why the unit index written with it is fixed at 1.
 */
#include "pages/load/IndenterMaterialInputLogic.h"

#include "persistence/ini/OrvikIniFile.h"

#include <cmath>

namespace lamivex {

namespace {
// GPa per shown unit: TPa, GPa, MPa.
double unitFactor(int aIndex)
{
    // With TPa chosen, 1.14 shown is stored as 1140; with MPa, 1140000 shown gives the same.
    return aIndex == 0 ? 1000.0 : aIndex == 2 ? 0.001 : 1.0;
}
} // namespace

double TIndenterMaterialInputLogic::emodInShownUnit() const
{
    return fEmod / unitFactor(fUnitIndex);
}

void TIndenterMaterialInputLogic::setEmodFromShownUnit(double aValue)
{
    fEmod = aValue * unitFactor(fUnitIndex);
}

void TIndenterMaterialInputLogic::fillItems(std::vector<std::string> aItems)
{
    const int keep = fSelected;
    fItems = std::move(aItems);
    // The kept index is not compared with the new list's length; selectedText answers an empty
    // string when it lies past the end.
    fSelected = keep < 0 ? 0 : keep;
}

std::string TIndenterMaterialInputLogic::selectedText() const
{
    return fSelected >= 0 && fSelected < static_cast<int>(fItems.size())
               ? fItems[static_cast<std::size_t>(fSelected)]
               : std::string();
}

void TIndenterMaterialInputLogic::valueTyped()
{
    if (!fChangedBySelectBox)
        fSelected = 0;
}

std::string TIndenterMaterialInputLogic::materialNameOf(const std::string& aItem)
{
    const std::size_t pos = aItem.find(" (E:");
    if (pos == std::string::npos)
        return {};
    // In "Steel  (E:" the search matches from the second blank, so the cut leaves "Steel " and one
    // blank still has to go.
    std::string name = aItem.substr(0, pos);
    // Database entries put two blanks before "(E:".
    if (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

bool TIndenterMaterialInputLogic::materialChosen(int aIndex, const TLookup& aLookup)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(fItems.size()))
        return false;
    // The selection moves before the lookup, so it stays on this entry even when no record is
    // found and both values are kept.
    fSelected = aIndex;
    const std::string name = materialNameOf(fItems[static_cast<std::size_t>(aIndex)]);
    if (name.empty() || !aLookup)
        return false;
    // Equal names are told apart by position: the third "Steel" has two above it and asks for
    // occurrence 2. The list must therefore hold equal names in the order the lookup counts them.
    int occurrence = 0;
    for (int k = aIndex - 1; k >= 0; --k)
        if (materialNameOf(fItems[static_cast<std::size_t>(k)]) == name)
            ++occurrence;
    const TDatabaseMaterialValues v = aLookup(name, occurrence);
    if (!v.found)
        return false;
    fChangedBySelectBox = true;
    fEmod = v.emodInGigaPascal;
    fNy = v.ny;
    fChangedBySelectBox = false;
    return true;
}

void TIndenterMaterialInputLogic::saveInputs(IOrvikIniFile& aIni, const std::string& aSection,
                                             const std::string& aName) const
{
    aIni.setActiveSection(aSection);
    aIni.writeStringValue(aName + "_matname", selectedText());
    aIni.writeDoubleValue(aName + "_ny", fNy);
    aIni.writeDoubleValue(aName + "_E", fEmod);
    aIni.writeIntegerValue(aName + "_e_unit", 1);
}

} // namespace lamivex
