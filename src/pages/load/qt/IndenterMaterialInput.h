#pragma once
// The indenter material line of the load page: a caption, Poisson's
// ratio, Young's modulus with its unit and the database material box,
// over TIndenterMaterialInputLogic.

#include "pages/load/IndenterMaterialInputLogic.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace lamivex {

class TIndenterMaterialInput : public QWidget {
public:
    explicit TIndenterMaterialInput(QWidget* aParent = nullptr);

    TIndenterMaterialInputLogic& logic() { return fLogic; }
    void setCaption(const QString& aCaption);
    void setLookup(TIndenterMaterialInputLogic::TLookup aLookup) { fLookup = std::move(aLookup); }
    // Told when the user picked a database material.
    void setNewMaterialSelected(std::function<void()> aHandler)
    {
        fNewMaterialSelected = std::move(aHandler);
    }
    // Told after the user changed a value, the unit or the material.
    void setValuesEdited(std::function<void()> aHandler) { fValuesEdited = std::move(aHandler); }
    void fillComboBox(const std::vector<std::string>& aItems);
    void hideDatabaseSelection();
    void setInputsEnabled(bool aEnabled);
    void highLightMissingValues(bool aNy, bool aEmod);
    // Shows the logic's values.
    void showValues();

    QLineEdit* nyEdit() const { return fNyEdit; }
    QLineEdit* emodEdit() const { return fEEdit; }
    QComboBox* materialBox() const { return fMaterialBox; }
    QComboBox* unitBox() const { return fUnitBox; }

private:
    void edited();

    TIndenterMaterialInputLogic fLogic;
    TIndenterMaterialInputLogic::TLookup fLookup;
    std::function<void()> fNewMaterialSelected = [] {};
    std::function<void()> fValuesEdited = [] {};
    QLabel* fCaption = nullptr;
    QLineEdit* fNyEdit = nullptr;
    QLineEdit* fEEdit = nullptr;
    QComboBox* fUnitBox = nullptr;
    QComboBox* fMaterialBox = nullptr;
    bool fShowing = false;
};

} // namespace lamivex
