/*
 * Forwards a select box's calls to a QComboBox held through a QPointer, which turns null when the
 * form deletes the box. Each method tests it first, so a vanished box reads as no items, no
 * selection and disabled, and changes to it do nothing.
 */
#include "pages/load/qt/QVComboBoxForSelectControl.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace lamivex {

int TQVComboBoxForSelectControl::getItemCount() const
{
    return fBox ? fBox->count() : 0;
}

std::string TQVComboBoxForSelectControl::getItemName(int aIndex) const
{
    if (!fBox || aIndex < 0 || aIndex >= fBox->count())
        return {};
    return fBox->itemText(aIndex).toStdString();
}

void TQVComboBoxForSelectControl::setEnabled(bool aEnable)
{
    if (fBox)
        fBox->setEnabled(aEnable);
}

void TQVComboBoxForSelectControl::setDropDownListStyle()
{
    if (fBox)
        fBox->setEditable(false);
}

// Changes made by the program do not run the change handler: the control
// that sets the index calls its logic itself.
void TQVComboBoxForSelectControl::setActualIndex(int aIndex)
{
    if (!fBox)
        return;
    const QSignalBlocker block(fBox);
    // With three items 0 to 2 are accepted; 3 or a negative index becomes -1, Qt's value for no
    // selection.
    fBox->setCurrentIndex(aIndex >= 0 && aIndex < fBox->count() ? aIndex : -1);
}

int TQVComboBoxForSelectControl::getActualIndex() const
{
    return fBox ? fBox->currentIndex() : -1;
}

void TQVComboBoxForSelectControl::hide()
{
    if (fBox)
        fBox->hide();
}

void TQVComboBoxForSelectControl::addItem(const std::string& aItem)
{
    if (!fBox)
        return;
    const QSignalBlocker block(fBox);
    // QComboBox selects the first item added to an empty box. The remembered -1 undoes that, and
    // the blocker keeps both index changes silent.
    const int index = fBox->currentIndex();
    fBox->addItem(QString::fromStdString(aItem));
    // A new first item is not chosen by adding it.
    fBox->setCurrentIndex(index);
}

void TQVComboBoxForSelectControl::clear()
{
    if (!fBox)
        return;
    const QSignalBlocker block(fBox);
    fBox->clear();
}

bool TQVComboBoxForSelectControl::isEnabled() const
{
    return fBox && fBox->isEnabled();
}

void TQVComboBoxForSelectControl::changeItem(int aIndex, const std::string& aItem)
{
    if (fBox && aIndex >= 0 && aIndex < fBox->count())
        fBox->setItemText(aIndex, QString::fromStdString(aItem));
}

} // namespace lamivex
