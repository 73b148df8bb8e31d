#pragma once
// The list of the 33 field components to pick one from: item k stands for
// component k + 1 and shows its long name.

namespace lamivex {

class IStringItemList;

// Clears the list and adds the 33 long names; with aOnlyNormalXAndVMises
// every entry but normal stress x and von Mises stress ends in
// " (disabled)". Selects nothing; nothing for a null list.
void fillFieldComponentComboBox(IStringItemList* comboBox, bool aOnlyNormalXAndVMises);
// The same with the build switch of the program.
void fillFieldComponentComboBox(IStringItemList* comboBox);

} // namespace lamivex
