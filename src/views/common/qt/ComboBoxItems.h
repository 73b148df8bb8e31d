#pragma once
// A QComboBox as the item list the fill routines write to. The combo box
// stays its owner's; this object must not outlive it.

#include "views/common/StringItemList.h"

class QComboBox;

namespace lamivex {

class TComboBoxItems : public IStringItemList {
public:
    explicit TComboBoxItems(QComboBox* aBox) : fBox(aBox) {}
    void clearItems() override;
    void addItem(const std::string& text) override;
    int getItemCount() const override;
    std::string getItem(int index) const override;
    void setItemIndex(int index) override;
    int getItemIndex() const override;

private:
    QComboBox* fBox;
};

} // namespace lamivex
