#pragma once
// A select-box control's drop-down on a Qt combo box. The form owns the
// combo box; once it is gone the adapter answers an empty box.

#include "pages/load/SelectBoxControls.h"

#include <QPointer>

class QComboBox;

namespace lamivex {

class TQVComboBoxForSelectControl : public TComboBoxForSelectControl {
public:
    explicit TQVComboBoxForSelectControl(QComboBox* aBox) : fBox(aBox) {}
    int getItemCount() const override;
    std::string getItemName(int aIndex) const override;
    void setEnabled(bool aEnable) override;
    void setDropDownListStyle() override;
    // An index outside the items selects nothing.
    void setActualIndex(int aIndex) override;
    int getActualIndex() const override;
    void hide() override;
    void addItem(const std::string& aItem) override;
    void clear() override;
    bool isEnabled() const override;
    void changeItem(int aIndex, const std::string& aItem) override;

private:
    QPointer<QComboBox> fBox;
};

} // namespace lamivex
