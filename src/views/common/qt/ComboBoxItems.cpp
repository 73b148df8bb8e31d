/*
 * Forwards each item-list call to the combo box, which holds the only copy of the items and the
 * selection; an index of -1 means nothing is selected.
 */
#include "views/common/qt/ComboBoxItems.h"

#include <QComboBox>

namespace lamivex {

void TComboBoxItems::clearItems()
{
    fBox->clear();
}
void TComboBoxItems::addItem(const std::string& text)
{
    fBox->addItem(QString::fromStdString(text));
}
int TComboBoxItems::getItemCount() const
{
    return fBox->count();
}
std::string TComboBoxItems::getItem(int index) const
{
    // An index outside the list gives an empty string.
    return fBox->itemText(index).toStdString();
}
void TComboBoxItems::setItemIndex(int index)
{
    fBox->setCurrentIndex(index);
}
int TComboBoxItems::getItemIndex() const
{
    return fBox->currentIndex();
}

} // namespace lamivex
