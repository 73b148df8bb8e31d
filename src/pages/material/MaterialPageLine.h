#pragma once
// One line of the material page without its controls: the material line
// with its material list, its view state (name, colour, read-only) and the
// answers of the line form's input checks. The page form's line widget
// derives from it and shows the state.

#include "core/params/MaterialLine.h"
#include "pages/material/MaterialPageInterfaces.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lamivex {

class TMaterialPageLine : public TMaterialLine, public IMaterialLineGUI {
public:
    // The material list; a negative or too large index selects item 0.
    void setMaterialList(std::vector<std::string> aNames);
    int getMaterialCount() const override { return fSingle ? 1 : static_cast<int>(fMaterials.size()); }
    std::string getMaterialName(int aIndex) const override;
    // The selected item's text, empty for an empty list.
    std::string getSelectedMaterialName() const override;
    void setSelectedMaterialIndex(int aIndex) override;
    int getSelectedMaterialIndex() const override { return fSelectedMaterial; }
    // Selects the entry aName; without one the list is aName alone.
    void showMaterial(std::string_view aName);

    void updateNameView(const std::string& aName) override;
    const std::string& getShownName() const { return fShownName; }
    void setLayerName(const std::string& aName) { fLayerName = aName; }
    void setLineColor(std::uint32_t aColor) override;
    std::uint32_t getLineColor() const { return fLineColor; }
    // Afterwards the use flag no longer enables inputs.
    void disableAllInputs() override;
    bool allInputsDisabled() const { return fAllDisabled; }
    void setViscosityDesign(bool aUse) override { fViscosityShown = aUse; }
    bool isViscosityShown() const { return fViscosityShown; }
    void setEmodGradientDesign(bool aGrad) override { fEmodGradientShown = aGrad; }
    void setIntrinsicXGradientDesign(bool aGrad) override { fInXGradientShown = aGrad; }
    void setIntrinsicYGradientDesign(bool aGrad) override { fInYGradientShown = aGrad; }
    bool isEmodGradientShown() const { return fEmodGradientShown; }
    bool isIntrinsicXGradientShown() const { return fInXGradientShown; }
    bool isIntrinsicYGradientShown() const { return fInYGradientShown; }
    void setThicknessCaption(const std::string& aCaption) override { fThicknessCaption = aCaption; }
    const std::string& getThicknessCaption() const { return fThicknessCaption; }
    void setLayerVisibility(bool aVisible) override { fVisible = aVisible; }
    bool isLineVisible() const { return fVisible; }

    const TViscosityValues& getViscousValues() const { return fViscous; }
    void setViscousValues(TViscosityValues aValues) { fViscous = std::move(aValues); }

protected:
    // The material list or its selection changed.
    virtual void materialsChanged() {}
    bool checkInputPart1() override { return true; }
    bool checkInputPart2() override { return true; }
    bool checkInputPart3() override { return true; }
    bool checkIntrinsicXXInput() override { return true; }
    bool checkIntrinsicYYInput() override { return true; }

private:
    // A list of one name, as every line without a database shows, is
    // fSingleMaterial alone; fMaterials is then empty.
    std::vector<std::string> fMaterials;
    std::string fSingleMaterial;
    bool fSingle = false;
    int fSelectedMaterial = 0;
    std::string fShownName;
    std::uint32_t fLineColor = 0;
    bool fAllDisabled = false;
    bool fViscosityShown = false;
    bool fEmodGradientShown = false, fInXGradientShown = false, fInYGradientShown = false;
    bool fVisible = true;
    std::string fThicknessCaption;
    TViscosityValues fViscous;
};

} // namespace lamivex
