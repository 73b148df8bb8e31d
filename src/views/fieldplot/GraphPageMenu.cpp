/*
 * Builds the popup menu as a fixed table whose row order is the menu order. The context changes
 * only the visible and enabled flags, so the number and position of the rows stay the same for
 * each context. Separators get their own visibility flag; most follow the stress flag, like the
 * entries around them.
 */
#include "views/fieldplot/GraphPageMenu.h"

namespace lamivex {

std::vector<TGraphPageMenuEntry> graphPageMenu(const TGraphPageMenuContext& c)
{
    const bool stress = c.intrinsicStressOffered;
    return {
        {"savecompletefieldforPoint", "save complete field for this point", stress, true},
        {"saveCompleteField", "save complete field", stress, true},
        {"N1", "", stress, true},
        {"popUpMenuAdd2FieldCompare", "add to field compare view", true, c.fieldCompareEnabled},
        {"N2", "", stress, true},
        {"popUpAdd2lLFUResultPage", "add to lfu result page", false, true},
        {"showlfuresultpage1", "show lfu result page", false, true},
        {"menuAddFieldToMultiAnimationView", "add to multi animation view", stress, true},
        {"menuMultiAnimationView", "show multi field view", stress, true},
        {"N3", "", false, true},
        {"determineintrinsicstress", "determine intrinsic stress", stress, true},
        {"N4", "", stress, true},
        {"changedesign1", "change design", c.styleSelectorAvailable, true},
    };
}

} // namespace lamivex
