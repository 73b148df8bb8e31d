/*
 * Looks up the style tables in both directions and fills the layer list. Reverse searches start at
 * entry 1 and give 0 without a match, so 0 means both the first entry and an unknown value.
 */
#include "views/common/GraphStyles.h"

#include "views/common/StringItemList.h"

#include <cstdlib>
#include <string>

namespace lamivex {

TNativeColor getIndexedLineColor(int index) noexcept
{
    // The remainder is taken before abs, so -13 gives -1 and then entry 1, and the lowest int
    // cannot overflow.
    return standardLineColors[static_cast<std::size_t>(std::abs(index % 12))];
}

int getLineColorIndex(TNativeColor color) noexcept
{
    for (std::size_t i = 1; i < standardLineColors.size(); ++i)
        if (standardLineColors[i] == color)
            return static_cast<int>(i);
    return 0;
}

int getPointKindIndex(TQVPointKind kind) noexcept
{
    for (std::size_t i = 1; i < standardPointKinds.size(); ++i)
        if (standardPointKinds[i] == kind)
            return static_cast<int>(i);
    return 0;
}

TNativeColor standardLineColorAt(int index) noexcept
{
    if (index < 0 || index >= static_cast<int>(standardLineColors.size()))
        return kColorBlack;
    return standardLineColors[static_cast<std::size_t>(index)];
}

void fillLayerComboBox(IStringItemList* comboBox, int layerCount)
{
    if (!comboBox)
        return;
    comboBox->clearItems();
    for (int i = 1; i <= layerCount; ++i)
        comboBox->addItem("layer " + std::to_string(i));
    // With a layerCount of 0 or less this is the only entry.
    comboBox->addItem("substrate");
    comboBox->setItemIndex(0);
}

} // namespace lamivex
