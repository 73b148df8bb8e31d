#pragma once
// The material page without its controls: 16 lines (line 0 the substrate,
// lines 1 to 15 the coating layers from the top), the per-line accessors,
// the selection rules, the viscous moduli, the page's buttons and boxes as
// state, the section "material" (MaterialSection.cpp) and the hand-over
// into the program-wide material (MaterialHandOver.cpp).
//
// The form (qt/MaterialPageForm) creates the line widgets through
// createLineForm and mirrors the control state; every user action goes
// through one operation here, which also runs when a loader calls it.

#include "app/modules/NullPages.h"
#include "core/params/MaterialParam.h"
#include "pages/material/MaterialPageLine.h"
#include "pages/material/ModulusValues.h"
#include "persistence/MaterialPageData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

// Message numbers of the page.
enum TMaterialPageMessage : int {
    kMsgSavingMaterialInputs = 409,
    kMsgEmodNotPositive = 411,
    kMsgNyNotPositive = 412,
    kMsgNyAboveHalf = 413,
    kMsgHeightNotPositive = 414,
    kMsgReadingEmod = 416,
    kMsgReadingNy = 417,
    kMsgSubstrateYieldNotPositive = 426,
};

// The mode queries, settings and program state the page asks; the
// defaults reach the running program, tests replace them.
struct TMaterialPageEnvironment {
    std::function<bool()> strelvoMode;
    std::function<bool()> strelvoLateralMode;
    std::function<bool()> strelvoModuleUsed;
    // Scratch (Tembrik) or SAC mode.
    std::function<bool()> scratchMode;
    std::function<bool()> glimvarMode;
    std::function<bool()> postImpactMode;
    std::function<bool()> fitLayerHeightMode;
    std::function<bool()> layerSelectionMode;
    std::function<bool()> viscosityAvailable;
    std::function<bool()> databaseAvailable;
    std::function<bool()> startUpFinished;
    std::function<bool()> ignoreImportedMaterialStructure;
    std::function<std::string()> currentProjectFile;
    std::function<std::string()> dataFolder;
    // Whether the suppressible hint with key 2 is still shown; showing it
    // answers whether the user switched it off.
    std::function<bool()> missingValuesHintEnabled;
    std::function<bool(const std::string&)> showMissingValuesHint;
    std::function<bool()> anyLayerValueMissing;
    std::function<bool()> anyLayerValueMissingForScratch;
    std::function<bool(int)> onlyLayerValueMissing;
    std::function<void()> highlightAllMissingValues;
    std::function<void(int)> resetMissingValues;
    std::function<void(TSender)> selectNextPage;
    std::function<TMaterialParam*()> publicMaterial;
    std::function<void()> resetPublicValues;
};
TMaterialPageEnvironment programMaterialPageEnvironment();

// The pages the material page tells about the material, and its database.
struct TMaterialPageNeighbours {
    std::shared_ptr<IMaterialLoadPageLink> loadPage;
    std::shared_ptr<ICritLoadPageLink> critLoadPage;
    std::shared_ptr<IMaterialCalcPageLink> calcPage;
    std::shared_ptr<IWearPageLink> wearPage;
    std::shared_ptr<IDefectPageLink> defectPage;
    std::shared_ptr<IDBPage> dbPage;
    std::shared_ptr<IViscosityInputDialog> viscosityDialog;
};
// Every neighbour a null object.
TMaterialPageNeighbours nullMaterialPageNeighbours();

// The page's own controls as state: the form shows them.
struct TMaterialPageControls {
    std::string headLine = "step 1: select your material";
    std::string selectButtonCaption = "select all";
    bool selectButtonEnabled = true;
    bool goButtonVisible = true;
    bool dataButtonEnabled = true;
    bool emodGradientChecked = false, emodGradientEnabled = true;
    bool inXGradientChecked = false, inYGradientChecked = false, inGradientsEnabled = true;
    bool viscousChecked = false, viscousEnabled = false;
    bool defectsChecked = false, defectsEnabled = true;
    bool complexIntrinsicChecked = false;
    bool layerThicknessLabelVisible = true;
};

class IMaterialPageView {
public:
    virtual ~IMaterialPageView() = default;
    // The control state changed.
    virtual void controlsChanged() = 0;
};

// The page's standard materials of one line, as texts; the strengths also
// as their numbers.
struct TMaterialPageStandard {
    std::string name, emod, ny, vMises, tensile;
    double vMisesValue, tensileValue;
};
// Line 0 steel, 1 TiN 590, then TiN 450 on the even and Ti 115,7 on the odd lines.
const TMaterialPageStandard& materialPageStandard(int aLine);

// A key line of the section "material"; the key lives as long as the program.
struct TMaterialSectionLine {
    const std::string* key;
    std::string value;
};

class TMaterialLogic : public TNullQVClass,
                       public IMaterial,
                       public IMaterialLineParent,
                       public IMaterialEffectiveModulus,
                       public IMaterialPageLoader {
public:
    TMaterialLogic(TMaterialPageEnvironment aEnvironment = programMaterialPageEnvironment(),
                   TMaterialPageNeighbours aNeighbours = nullMaterialPageNeighbours());
    ~TMaterialLogic() override;

    // Builds the lines and sets the controls as this edition's design
    // control says; called once, by the form after its construction.
    void createGUI();
    // createGUI unless the lines exist; the operations that need the lines
    // call it first, so a page can wait for its first use.
    void ensureLines();
    void setView(IMaterialPageView* aView) { fView = aView; }
    void setNeighbours(TMaterialPageNeighbours aNeighbours);
    TMaterialPageEnvironment& environment() { return fEnv; }
    const TMaterialPageControls& controls() const { return fControls; }

    // Line counts.
    int getShownLayers() const;
    int getLayerCount() const;
    int getLayerCountForLoadSave() const { return getLayerCount(); }
    int getUsableLayerCount() const override { return getLayerCount(); }
    int getUsedLayerComponents() const { return static_cast<int>(fLayers.size()); }
    TMaterialPageLine* line(int aIndex) const
    {
        return validLine(aIndex) ? fLayers[static_cast<std::size_t>(aIndex)].get() : nullptr;
    }

    // Per-line accessors; out of range a getter answers the default of the
    // table (200 GPa, 0.1, 1 um, false, "0", 0) and a setter does nothing.
    double getELayerValueInGigaPascal(int aIndex) const;
    void setELayerValueInGigaPascal(int aIndex, double aValue, bool aInCopy = false);
    double getNyLayerValue(int aIndex) const;
    void setNyLayerValue(int aIndex, double aValue);
    double getHeightLayerValueInMicroMeter(int aIndex) const;
    void setHeightLayerValueInMicroMeter(int aIndex, double aValue);
    bool getUseLayerValue(int aIndex) const;
    void setUseLayerValue(int aIndex, bool aValue);
    bool isLayerSelected(int aIndex) const;
    void setLayerSelected(int aIndex, bool aSelect);
    bool getUseAndSelectedLayerValue(int aIndex) const;
    double getIntrinsicXLayerValueInGigaPascal(int aIndex) const;
    double getIntrinsicYLayerValueInGigaPascal(int aIndex) const;
    void setIntrinsicXLayerValueInGigaPascal(int aIndex, double aValue);
    void setIntrinsicYLayerValueInGigaPascal(int aIndex, double aValue);
    double getIntrinsicZZLayerValueInGigaPascal(int aIndex) const;
    double getIntrinsicYZLayerValueInGigaPascal(int aIndex) const;
    double getIntrinsicXYLayerValueInGigaPascal(int aIndex) const;
    double getIntrinsicXZLayerValueInGigaPascal(int aIndex) const;
    std::string getLayerMaxVMisesValue(int aIndex) override;
    std::string getLayerMaxTensileValue(int aIndex) override;
    std::string getLayerMaxHydrostaticValue(int aIndex) override;
    void setLayerMaxVMisesValue(int aIndex, const std::string& aValue);
    void setLayerMaxTensileValue(int aIndex, const std::string& aValue);
    void setLayerMaxHydrostaticValue(int aIndex, const std::string& aValue);
    std::string getSubstrateMaxVMisesValue() override { return getLayerMaxVMisesValue(0); }
    std::string getSubstrateMaxTensileValue() override { return getLayerMaxTensileValue(0); }
    std::string getSubstrateMaxHydrostaticValue() override { return getLayerMaxHydrostaticValue(0); }
    int getLayerComboIndex(int aIndex) const;
    void setLayerComboIndex(int aIndex, int aComboIndex);
    bool isFromDB(int aIndex) const { return getLayerComboIndex(aIndex) > 0; }
    std::string getMaterialName(int aIndex) const;
    TViscosityValues getViscousSettings(int aIndex) const;
    void setViscousSettings(int aIndex, TViscosityValues aValues);

    // Selection.
    int getSelectedLayerAmount() const;
    int getLayerIndexForSelectedLayer(int aIdx) const;
    int getSelectedLayer() const;
    bool layerSelectionEnabled() const;
    void checkSelectedLayersUsed();
    void checkStrelvoRadioButtons();
    void selectLayer(int aIndex, bool aForceSelection) override;
    void checkLayerSelectionAfterEnableDisable(int aIdx, bool aValue) override;
    std::vector<bool> getLayerSelection() override;
    std::vector<bool> getLayerUsage() override;
    std::vector<int> getSublayerStructure() override { return {}; }
    std::vector<double> getYieldStrenghtValues() const;

    // Viscous moduli at a time. The substrate's answer is in GPa whether
    // the viscous box is on or off, and 0 without viscosity.
    ExtNArray getViscousEModValues(double aTime) const;
    double getViscousEModValueForSubstrate(double aTime) override;

    // Lines k = 1 .. used layers of aParam and the substrate from aParam.
    void setMaterialParameterToPage(const TMaterialParam& aParam);
    std::unique_ptr<TMaterialParam> getMaterialParameterFromPage() override;

    // The hand-over. Converts the used lines into a copy of aParams and
    // assigns it only when every check passes; a refused input is reported
    // (411 to 414, 426) and leaves aParams as it was.
    bool setMaterialParameters(TMaterialParam& aParams);
    // The OK road; false only when the conversion is refused, and then the
    // program-wide material and the public values are unchanged.
    bool acceptMaterialInputs(TSender aSender, bool aSelectNextPage);
    bool clickOKButton(TSender aSender) override;
    bool isGoButton(TSender aSender) override { return aSender == goButton(); }
    TSender goButton() const { return this; }
    // Checks every shown line, then the road without moving to the next page.
    bool setPublicMaterialParams();
    void takeEffectiveValues(int aLg, IMaterialLoadPageLink& aLoadPage);
    const TRawDefectDataArray& getRawDefectData() const { return fRawDefectData; }

    // IMaterialEffectiveModulus, for the load page.
    int getUsedLayerLineCount() override;
    double getEffectiveEmodInGigaPascal() override { return getELayerValueInGigaPascal(0); }
    double getEffectiveNy() override { return getNyLayerValue(0); }

    // The section "material".
    void loadInputsFromFile(IOrvikIniFile& aIniLoad);
    // Reads, then hands over into the program-wide material.
    void loadInputs(IOrvikIniFile& aIniLoad);
    void loadAndSetInputs(IOrvikIniFile& aIniLoad, TMaterialParam& aMatParam) override;
    // Hands over (reporting refusals), takes every value of the section
    // from the lines, then replaces the old section in one pass; 409 when a
    // line cannot give a value, the file's section then as it was. Does not
    // write to disk.
    void saveInputs(IOrvikIniFile& aIniSave);
    // The key lines saveInputs writes, in their order, numbers in the
    // files' text. Raises what a line raises.
    std::vector<TMaterialSectionLine> sectionLines() const;
    // Whether names default to the standard names for this file.
    virtual bool useStandardMaterialNames(const std::string& aFileName) const;
    void setInputData(TMaterialPageData& aData) const;
    void loadProjectData(const TMaterialPageData& aData);
    void saveData2Project() override;
    void loadDataFromProject() override;
    void setDuringLoad(bool aDuringLoad) { fDuringLoad = aDuringLoad; }
    bool isDuringLoad() const { return fDuringLoad; }
    // Database hooks of the reader; without database every name is known.
    virtual bool materialExistsInDatabase(const std::string& aName, double aEmod, double aNy);
    virtual bool askAddMaterialToDatabase(const std::string& aName, const std::string& aEmod,
                                          const std::string& aNy);
    virtual void addMaterialToDatabase(const std::string& aName, const std::string& aEmod,
                                       const std::string& aNy);
    void FillComboBoxes() override;

    // The page's buttons and boxes.
    void selectButtonClick();
    void setEmodGradientChecked(bool aOn);
    void setIntrinsicXGradientChecked(bool aOn);
    void setIntrinsicYGradientChecked(bool aOn);
    bool isEmodGradientChecked() const { return fControls.emodGradientChecked; }
    bool isIntrinsicXGradientChecked() const { return fControls.inXGradientChecked; }
    bool isIntrinsicYGradientChecked() const { return fControls.inYGradientChecked; }
    // Without viscosity the box stays unchecked.
    void setViscousCheckBox(bool aChecked);
    bool getViscousCBChecked() const { return fControls.viscousChecked; }
    // Without defects the box stays unchecked.
    void setDefectsChecked(bool aOn);
    bool useComplexIntrinsicStresses() const { return fControls.complexIntrinsicChecked; }
    void setHeadLine(const std::string& aText);
    void showOKAndDataBaseButtons();
    // Another page's inputs.
    void copyInputs(const TMaterialLogic& aSource);
    // Layer line i shows aLayerName, a blank, i and ":"; the substrate "substrate:".
    void updateLayerNames(const std::string& aLayerName);
    void setPageParent(std::shared_ptr<IMaterialPageParent> aParent) { fCaller = std::move(aParent); }
    void heightWasChanged() override;

    std::string getClassName() const override { return "TMaterial"; }

protected:
    // One line; the form answers its line widget.
    virtual std::unique_ptr<TMaterialPageLine> createLineForm(int aIndex);
    virtual void afterLayerLinesCreated() {}
    void controlsChanged();

private:
    bool validLine(int aIndex) const { return aIndex >= 0 && aIndex < static_cast<int>(fLayers.size()); }
    bool readSection(IOrvikIniFile& aIni, bool aMayRestart);
    void reportMissingValuesIfNeeded(TSender aSender, bool& aStop);

    TMaterialPageEnvironment fEnv;
    TMaterialPageNeighbours fNeighbours;
    TMaterialPageControls fControls;
    IMaterialPageView* fView = nullptr;
    std::shared_ptr<IMaterialPageParent> fCaller;
    std::vector<std::unique_ptr<TMaterialPageLine>> fLayers;
    std::vector<std::unique_ptr<TModulusValue>> fModulusObjects;
    TRawDefectDataArray fRawDefectData;
    bool fDuringLoad = false;
    bool fFixSelection = false;
    int fSelectButtonTag = 0;
};

} // namespace lamivex
