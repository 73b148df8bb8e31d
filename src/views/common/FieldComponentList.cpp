/*
 * Fills a list control with the long component names taken from a TQVField; the overload without
 * the flag reads it from the define control and hands on to the other.
 */
#include "views/common/FieldComponentList.h"

#include "app/application/DefineControl.h"
#include "app/application/OrvikApplication.h"
#include "data/fields/QVField.h"
#include "views/common/StringItemList.h"

namespace lamivex {

void fillFieldComponentComboBox(IStringItemList* comboBox, bool aOnlyNormalXAndVMises)
{
    if (!comboBox)
        return;
    static const TQVField names;
    comboBox->clearItems();
    const auto& longNames = names.getComponentNames();
    for (int c = 1; c <= kFieldComponentCount; ++c) {
        std::string text = longNames.at(static_cast<std::size_t>(c - 1));
        // The suffix only changes the text; no entry is left out, so component 10 is item 9 either
        // way.
        if (aOnlyNormalXAndVMises && c != 1 && c != 10)
            text += " (disabled)";
        comboBox->addItem(text);
    }
    comboBox->setItemIndex(-1);
}

void fillFieldComponentComboBox(IStringItemList* comboBox)
{
    const auto* defines = getDefineControl();
    fillFieldComponentComboBox(comboBox, defines && defines->useOnlyNormalXAndVMisesStres());
}

} // namespace lamivex
