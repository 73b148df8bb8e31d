#pragma once
// The few operations of a list control (combo or list box) that the fill
// routines need, so that they run without widgets. qt/ComboBoxItems.h wraps
// a QComboBox.

#include <string>

namespace lamivex {

class IStringItemList {
public:
    virtual ~IStringItemList() = default;
    virtual void clearItems() = 0;
    virtual void addItem(const std::string& text) = 0;
    virtual int getItemCount() const = 0;
    virtual std::string getItem(int index) const = 0;
    // -1 selects nothing.
    virtual void setItemIndex(int index) = 0;
    virtual int getItemIndex() const = 0;
};

} // namespace lamivex
