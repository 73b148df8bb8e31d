#include "pages/material/MaterialLogic.h"

#include "app/application/DefineControl.h"
#include "app/application/MissingValues.h"
#include "app/modules/FlowControl.h"
#include "app/modules/ModuleUsage.h"
#include "app/services/DirectoryAccess.h"
#include "app/services/LanguageTexts.h"
#include "app/widgets/GuiHelpers.h"
#include "app/widgets/MessageDialog.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/params/ParamServices.h"
#include "core/params/PublicValues.h"
#include "pages/material/MaterialPageServices.h"
#include "persistence/GlobalAccessors.h"

#include <algorithm>

namespace lamivex {

TMaterialPageEnvironment programMaterialPageEnvironment()
{
    TMaterialPageEnvironment e;
    e.strelvoMode = [] { return isStrelvoModeOrStrelvo(); };
    e.strelvoLateralMode = [] { return isStrelvoLateralMode(); };
    e.strelvoModuleUsed = [] { return isStrelvoModuleUsed(); };
    e.scratchMode = [] { return isTembrikOrSACMode(); };
    e.glimvarMode = [] { return isGlimvarMode(); };
    e.postImpactMode = [] { return isPostImpactMode(); };
    e.fitLayerHeightMode = [] { return isFitLayerHeightMode(); };
    e.layerSelectionMode = [] { return isLayerSelectionMode(); };
    e.viscosityAvailable = [] { return !noViscosity(); };
    e.databaseAvailable = [] { return !noDataBase(); };
    e.startUpFinished = [] { return true; };
    e.ignoreImportedMaterialStructure = [] {
        auto general = getGeneralSettings();
        return general && general->ignoreImportedMaterialStructure();
    };
    e.currentProjectFile = [] {
        auto* flow = getFlowControl();
        return flow ? flow->projectinifilename : std::string();
    };
    e.dataFolder = [] { return getApplicationDataDir(); };
    e.missingValuesHintEnabled = [] {
        auto settings = getMessageSettings();
        return settings && settings->showMessage(2);
    };
    e.showMissingValuesHint = [](const std::string& aText) {
        // A batch run never waits on a dialog: the hint goes to the log.
        auto dialog = getMessageDialog();
        if (!dialog || getAutomaticRunFlag()) {
            logInfo(aText);
            return false;
        }
        dialog->setText(aText, false);
        dialog->showMsgDialogModal();
        return dialog->dontShowAgain();
    };
    e.anyLayerValueMissing = [] { return anyLayerValueMissing(); };
    e.anyLayerValueMissingForScratch = [] { return anyLayerValueMissingForScratch(); };
    e.onlyLayerValueMissing = [](int aLayer) { return onlyLayerValueMissing(aLayer); };
    e.highlightAllMissingValues = [] { highlightAllMissingValues(); };
    e.resetMissingValues = [](int aLayers) { resetMissingValues(aLayers, true); };
    e.selectNextPage = [](TSender aSender) {
        if (auto* flow = getFlowControl())
            flow->selectNextPageAfterMaterialPage(aSender);
    };
    e.publicMaterial = [] { return getPublicMaterialParam(); };
    e.resetPublicValues = [] { resetPublicValues(); };
    return e;
}

TMaterialPageNeighbours nullMaterialPageNeighbours()
{
    TMaterialPageNeighbours n;
    n.loadPage = createNullMaterialLoadPageLink();
    n.critLoadPage = createNullCritLoadPageLink();
    n.calcPage = createNullMaterialCalcPageLink();
    n.wearPage = createNullWearPageLink();
    n.defectPage = createNullDefectPageLink();
    n.dbPage = createNullDBPage();
    n.viscosityDialog = createNullViscosityInputDialog();
    return n;
}

const TMaterialPageStandard& materialPageStandard(int aLine)
{
    static const TMaterialPageStandard kSteel{"Steel M2-5-2  (E:221)", "221", "0.3", "1.5", "1", 1.5, 1};
    static const TMaterialPageStandard kTiN590{"TiN  (E:590)", "590", "0,25", "21", "5", 21, 5};
    static const TMaterialPageStandard kTiN450{
        "Titanium Nitride (TiN)  (E:450)", "450", "0,22", "18", "6", 18, 6};
    static const TMaterialPageStandard kTi{"Titanium (Ti)  (E:115,7)", "115,7", "0,321", "15", "5", 15, 5};
    if (aLine <= 0)
        return kSteel;
    if (aLine == 1)
        return kTiN590;
    return aLine % 2 == 0 ? kTiN450 : kTi;
}

TMaterialLogic::TMaterialLogic(TMaterialPageEnvironment aEnvironment, TMaterialPageNeighbours aNeighbours)
    : fEnv(std::move(aEnvironment)), fCaller(createNullMaterialPageParent())
{
    setNeighbours(std::move(aNeighbours));
}

TMaterialLogic::~TMaterialLogic() = default;

void TMaterialLogic::setNeighbours(TMaterialPageNeighbours aNeighbours)
{
    // A null object only for a neighbour not given.
    const auto take = [](auto& aMine, auto& aGiven, auto aCreateNull) {
        aMine = aGiven ? std::move(aGiven) : aCreateNull();
    };
    take(fNeighbours.loadPage, aNeighbours.loadPage, createNullMaterialLoadPageLink);
    take(fNeighbours.critLoadPage, aNeighbours.critLoadPage, createNullCritLoadPageLink);
    take(fNeighbours.calcPage, aNeighbours.calcPage, createNullMaterialCalcPageLink);
    take(fNeighbours.wearPage, aNeighbours.wearPage, createNullWearPageLink);
    take(fNeighbours.defectPage, aNeighbours.defectPage, createNullDefectPageLink);
    take(fNeighbours.dbPage, aNeighbours.dbPage, createNullDBPage);
    take(fNeighbours.viscosityDialog, aNeighbours.viscosityDialog, createNullViscosityInputDialog);
}

std::unique_ptr<TMaterialPageLine> TMaterialLogic::createLineForm(int)
{
    return std::make_unique<TMaterialPageLine>();
}

void TMaterialLogic::createGUI()
{
    fDuringLoad = false;
    fLayers.clear();
    const int shown = getShownLayers();
    fLayers.reserve(static_cast<std::size_t>(shown) + 1);
    for (int i = 0; i <= shown; ++i) {
        auto line = createLineForm(i);
        getMaterialPageLineDesignControl()->init(*line);
        line->setLayerName("layer");
        line->init(i, this);
        line->setLineColor(getAlternatingRowColor(i == 0 ? 1 : i));
        fLayers.push_back(std::move(line));
    }
    afterLayerLinesCreated();
    auto design = getDesignControl();
    fControls.goButtonVisible = design->visibleInThisEdition(true);
    fControls.dataButtonEnabled = design->enabledInThisEdition(true);
    fControls.selectButtonEnabled = design->enabledInThisEdition(true);
    fControls.viscousEnabled = fEnv.viscosityAvailable();
    fControls.emodGradientEnabled = !noEmodGradients();
    fControls.inGradientsEnabled = !noGradients();
    fControls.defectsEnabled = !noDefects() && !noDefectInput();
    fFixSelection = false;
    fControls.headLine = "step 1: select your material";
    fControls.layerThicknessLabelVisible = getLayerCount() != 0;
    fCaller = createNullMaterialPageParent();
    controlsChanged();
}

void TMaterialLogic::ensureLines()
{
    if (fLayers.empty())
        createGUI();
}

void TMaterialLogic::controlsChanged()
{
    if (fView)
        fView->controlsChanged();
}

int TMaterialLogic::getShownLayers() const
{
    if (fEnv.glimvarMode())
        return 0;
    return std::max(15, getLayerCount());
}

int TMaterialLogic::getLayerCount() const
{
    return getLayerAmount();
}

double TMaterialLogic::getELayerValueInGigaPascal(int aIndex) const
{
    return validLine(aIndex) ? line(aIndex)->getEmodValueInGigaPascal() : 200.0;
}

void TMaterialLogic::setELayerValueInGigaPascal(int aIndex, double aValue, bool)
{
    if (validLine(aIndex))
        line(aIndex)->setEmodValueInGigaPascal(aValue);
}

double TMaterialLogic::getNyLayerValue(int aIndex) const
{
    return validLine(aIndex) ? line(aIndex)->getNyValue() : 0.1;
}

void TMaterialLogic::setNyLayerValue(int aIndex, double aValue)
{
    if (validLine(aIndex))
        line(aIndex)->setNyValue(aValue);
}

double TMaterialLogic::getHeightLayerValueInMicroMeter(int aIndex) const
{
    return validLine(aIndex) ? line(aIndex)->getThicknessValueInMicroMeter() : 1.0;
}

void TMaterialLogic::setHeightLayerValueInMicroMeter(int aIndex, double aValue)
{
    if (validLine(aIndex))
        line(aIndex)->setThicknessValueInMicroMeter(aValue);
}

bool TMaterialLogic::getUseLayerValue(int aIndex) const
{
    return validLine(aIndex) && line(aIndex)->useThisLayer();
}

void TMaterialLogic::setUseLayerValue(int aIndex, bool aValue)
{
    if (validLine(aIndex))
        line(aIndex)->setUseLayerValue(aValue);
}

bool TMaterialLogic::isLayerSelected(int aIndex) const
{
    return validLine(aIndex) && line(aIndex)->isLayerSelected();
}

void TMaterialLogic::setLayerSelected(int aIndex, bool aSelect)
{
    if (validLine(aIndex))
        line(aIndex)->setLayerSelection(aSelect);
}

bool TMaterialLogic::getUseAndSelectedLayerValue(int aIndex) const
{
    return getUseLayerValue(aIndex) && isLayerSelected(aIndex);
}

double TMaterialLogic::getIntrinsicXLayerValueInGigaPascal(int aIndex) const
{
    return validLine(aIndex) ? line(aIndex)->getIntrinsicStressXXValueInGigaPascal() : 0.0;
}

double TMaterialLogic::getIntrinsicYLayerValueInGigaPascal(int aIndex) const
{
    return validLine(aIndex) ? line(aIndex)->getIntrinsicStressYYValueInGigaPascal() : 0.0;
}

void TMaterialLogic::setIntrinsicXLayerValueInGigaPascal(int aIndex, double aValue)
{
    if (validLine(aIndex))
        line(aIndex)->setIntrinsicStressXXValueInGigaPascal(aValue);
}

void TMaterialLogic::setIntrinsicYLayerValueInGigaPascal(int aIndex, double aValue)
{
    if (validLine(aIndex))
        line(aIndex)->setIntrinsicStressYYValueInGigaPascal(aValue);
}

double TMaterialLogic::getIntrinsicZZLayerValueInGigaPascal(int aIndex) const
{
    return validLine(aIndex) ? line(aIndex)->getIntrinsicStressZZValueInGigaPascal() : 0.0;
}

double TMaterialLogic::getIntrinsicYZLayerValueInGigaPascal(int aIndex) const
{
    return validLine(aIndex) ? line(aIndex)->getIntrinsicStressYZValueInGigaPascal() : 0.0;
}

double TMaterialLogic::getIntrinsicXYLayerValueInGigaPascal(int aIndex) const
{
    return validLine(aIndex) ? line(aIndex)->getIntrinsicStressXYValueInGigaPascal() : 0.0;
}

double TMaterialLogic::getIntrinsicXZLayerValueInGigaPascal(int aIndex) const
{
    return validLine(aIndex) ? line(aIndex)->getIntrinsicStressXZValueInGigaPascal() : 0.0;
}

std::string TMaterialLogic::getLayerMaxVMisesValue(int aIndex)
{
    return validLine(aIndex) ? line(aIndex)->getMaxVMisesValueAsText() : "0";
}

std::string TMaterialLogic::getLayerMaxTensileValue(int aIndex)
{
    return validLine(aIndex) ? line(aIndex)->getMaxTensileStressValueAsText() : "0";
}

std::string TMaterialLogic::getLayerMaxHydrostaticValue(int aIndex)
{
    return validLine(aIndex) ? line(aIndex)->getMaxHydroStaticPressureValueAsText() : "0";
}

void TMaterialLogic::setLayerMaxVMisesValue(int aIndex, const std::string& aValue)
{
    if (validLine(aIndex))
        line(aIndex)->setmaxvmisesValueinGigaPascal(strToFloatDef(aValue, 0.0), false);
}

void TMaterialLogic::setLayerMaxTensileValue(int aIndex, const std::string& aValue)
{
    if (validLine(aIndex))
        line(aIndex)->setmaxtensilestressValueInGigaPascal(strToFloatDef(aValue, 0.0), false);
}

void TMaterialLogic::setLayerMaxHydrostaticValue(int aIndex, const std::string& aValue)
{
    if (validLine(aIndex))
        line(aIndex)->setmaxhydrostaticpressureValueInGigaPascal(strToFloatDef(aValue, 0.0), false);
}

int TMaterialLogic::getLayerComboIndex(int aIndex) const
{
    return validLine(aIndex) ? line(aIndex)->getSelectedMaterialIndex() : 0;
}

void TMaterialLogic::setLayerComboIndex(int aIndex, int aComboIndex)
{
    if (validLine(aIndex))
        line(aIndex)->setSelectedMaterialIndex(aComboIndex);
}

std::string TMaterialLogic::getMaterialName(int aIndex) const
{
    return validLine(aIndex) ? line(aIndex)->getSelectedMaterialName() : std::string();
}

TViscosityValues TMaterialLogic::getViscousSettings(int aIndex) const
{
    return validLine(aIndex) ? line(aIndex)->getViscousValues() : TViscosityValues{};
}

void TMaterialLogic::setViscousSettings(int aIndex, TViscosityValues aValues)
{
    if (validLine(aIndex))
        line(aIndex)->setViscousValues(std::move(aValues));
}

int TMaterialLogic::getSelectedLayerAmount() const
{
    int n = 0;
    for (int i = 0; i < getUsedLayerComponents(); ++i)
        if (getUseAndSelectedLayerValue(i))
            ++n;
    return n;
}

int TMaterialLogic::getLayerIndexForSelectedLayer(int aIdx) const
{
    int used = 0;
    int selected = 0;
    for (int i = 1; i < getUsedLayerComponents(); ++i) {
        if (!getUseLayerValue(i))
            continue;
        ++used;
        if (isLayerSelected(i)) {
            if (selected == aIdx)
                return used;
            ++selected;
        }
    }
    return used + 1;
}

int TMaterialLogic::getSelectedLayer() const
{
    if (fEnv.strelvoLateralMode()) {
        auto* material = fEnv.publicMaterial();
        return material && material->getUsedLayers() >= 1 ? 1 : 0;
    }
    if (!validLine(0) || !line(0)->isLayerSelectionPossible())
        return 0;
    for (int i = getUsedLayerComponents() - 1; i >= 0; --i)
        if (isLayerSelected(i))
            return i;
    return 0;
}

bool TMaterialLogic::layerSelectionEnabled() const
{
    return fEnv.layerSelectionMode() && validLine(0) && line(0)->isLayerSelectionPossible();
}

void TMaterialLogic::checkSelectedLayersUsed()
{
    if (!fEnv.layerSelectionMode())
        return;
    for (int i = 1; i < getUsedLayerComponents(); ++i)
        if (isLayerSelected(i) && !getUseLayerValue(i)) {
            setLayerSelected(i, false);
            setLayerSelected(0, true);
        }
}

void TMaterialLogic::checkStrelvoRadioButtons()
{
    ensureLines();
    if (!fEnv.layerSelectionMode())
        return;
    for (int i = 0; i < getUsedLayerComponents(); ++i)
        if (isLayerSelected(i))
            return;
    setLayerSelected(getUsedLayerComponents() > 1 ? 1 : 0, true);
}

void TMaterialLogic::selectLayer(int aIndex, bool aForceSelection)
{
    if (fFixSelection)
        return;
    if (!aForceSelection && !fEnv.layerSelectionMode())
        return;
    for (int i = 0; i < getUsedLayerComponents(); ++i)
        if (getUseLayerValue(i))
            setLayerSelected(i, i == aIndex);
}

void TMaterialLogic::checkLayerSelectionAfterEnableDisable(int aIdx, bool aValue)
{
    if (aIdx == 0)
        return;
    if (fEnv.layerSelectionMode() && !fFixSelection) {
        if (!aValue && isLayerSelected(aIdx)) {
            setLayerSelected(aIdx, false);
            for (int i = 1; i < getUsedLayerComponents(); ++i)
                if (getUseLayerValue(i)) {
                    setLayerSelected(i, true);
                    fCaller->geometricStructureChanged();
                    return;
                }
        }
        bool anyUsed = false;
        for (int i = 1; i < getUsedLayerComponents(); ++i)
            anyUsed = anyUsed || getUseLayerValue(i);
        if (!anyUsed)
            setLayerSelected(0, true);
        if (isLayerSelected(0))
            selectLayer(0, false);
    }
    fCaller->geometricStructureChanged();
}

std::vector<bool> TMaterialLogic::getLayerSelection()
{
    std::vector<bool> result(static_cast<std::size_t>(std::max(getLayerAmount(), 0)), false);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = isLayerSelected(static_cast<int>(i) + 1);
    return result;
}

std::vector<bool> TMaterialLogic::getLayerUsage()
{
    std::vector<bool> result(static_cast<std::size_t>(std::max(getLayerAmount(), 0)), false);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = getUseLayerValue(static_cast<int>(i) + 1);
    return result;
}

std::vector<double> TMaterialLogic::getYieldStrenghtValues() const
{
    std::vector<double> result;
    for (const auto& l : fLayers)
        result.push_back(l->getYieldStrengthInGigaPascal());
    return result;
}

ExtNArray TMaterialLogic::getViscousEModValues(double aTime) const
{
    auto* material = fEnv.publicMaterial();
    if (!material)
        return {};
    if (!fControls.viscousChecked || !fEnv.viscosityAvailable())
        return material->getEmodArray();
    ExtNArray result(material->getEmodArray().size(), 0.0);
    std::size_t k = 1;
    auto put = [&](int aLine) {
        if (k < result.size())
            result[k++] = viscousModulus(getELayerValueInGigaPascal(aLine), getViscousSettings(aLine), aTime);
    };
    for (int i = 1; i <= getLayerCount() && i < getUsedLayerComponents(); ++i)
        if (getUseLayerValue(i))
            put(i);
    put(0);
    for (std::size_t j = 1; j < result.size(); ++j)
        result[j] = result[j] / 1000.0 / (2.0 * (1.0 + material->getNyValue(static_cast<int>(j))));
    return result;
}

double TMaterialLogic::getViscousEModValueForSubstrate(double aTime)
{
    if (!fEnv.viscosityAvailable())
        return 0.0;
    if (!fControls.viscousChecked)
        return getELayerValueInGigaPascal(0);
    return viscousModulus(getELayerValueInGigaPascal(0), getViscousSettings(0), aTime);
}

void TMaterialLogic::setMaterialParameterToPage(const TMaterialParam& aParam)
{
    ensureLines();
    const int used = aParam.getUsedLayers();
    auto take = [&](int aLine, int aPlace) {
        setNyLayerValue(aLine, aParam.getNyValue(aPlace));
        setELayerValueInGigaPascal(aLine, aParam.getPureEmodValueInGigaPascal(aPlace, 0));
        setIntrinsicXLayerValueInGigaPascal(aLine, aParam.getIntrinsicXValue(aPlace));
        setIntrinsicYLayerValueInGigaPascal(aLine, aParam.getIntrinsicYValue(aPlace));
    };
    for (int k = 1; k <= used; ++k) {
        take(k, k);
        setHeightLayerValueInMicroMeter(k, aParam.getEnteredHeightValue(k));
        setUseLayerValue(k, true);
    }
    take(0, used + 1);
    for (int k = used + 1; k <= getLayerCount(); ++k)
        setUseLayerValue(k, false);
}

std::unique_ptr<TMaterialParam> TMaterialLogic::getMaterialParameterFromPage()
{
    auto param = std::make_unique<TMaterialParam>(getLayerAmount());
    setMaterialParameters(*param);
    return param;
}

int TMaterialLogic::getUsedLayerLineCount()
{
    int lg = 1;
    for (int i = 1; i < getUsedLayerComponents(); ++i)
        if (getUseLayerValue(i))
            ++lg;
    return lg;
}

void TMaterialLogic::FillComboBoxes()
{
    if (!fEnv.databaseAvailable())
        return;
    for (auto& l : fLayers)
        l->setMaterialList(materialListOf(fNeighbours.dbPage.get()));
}

void TMaterialLogic::selectButtonClick()
{
    ensureLines();
    const bool use = fSelectButtonTag == 0;
    fControls.selectButtonCaption = use ? "deselect all" : "select all";
    for (int i = 1; i <= getLayerCount() && i < getUsedLayerComponents(); ++i)
        setUseLayerValue(i, use);
    fSelectButtonTag = use ? 1 : 0;
    controlsChanged();
}

void TMaterialLogic::setEmodGradientChecked(bool aOn)
{
    fControls.emodGradientChecked = aOn;
    for (int i = 1; i < getUsedLayerComponents(); ++i)
        line(i)->setEmodGradientDesign(aOn);
    controlsChanged();
}

void TMaterialLogic::setIntrinsicXGradientChecked(bool aOn)
{
    fControls.inXGradientChecked = aOn;
    for (auto& l : fLayers)
        l->setIntrinsicXGradientDesign(aOn);
    controlsChanged();
}

void TMaterialLogic::setIntrinsicYGradientChecked(bool aOn)
{
    fControls.inYGradientChecked = aOn;
    for (auto& l : fLayers)
        l->setIntrinsicYGradientDesign(aOn);
    controlsChanged();
}

void TMaterialLogic::setViscousCheckBox(bool aChecked)
{
    fControls.viscousChecked = aChecked && fEnv.viscosityAvailable();
    for (auto& l : fLayers)
        l->setViscosityDesign(fControls.viscousChecked);
    controlsChanged();
}

void TMaterialLogic::setDefectsChecked(bool aOn)
{
    fControls.defectsChecked = aOn && !noDefects();
    controlsChanged();
}

void TMaterialLogic::setHeadLine(const std::string& aText)
{
    fControls.headLine = aText;
    controlsChanged();
}

void TMaterialLogic::showOKAndDataBaseButtons()
{
    fControls.goButtonVisible = getDesignControl()->visibleInThisEdition(true);
    controlsChanged();
}

void TMaterialLogic::copyInputs(const TMaterialLogic& aSource)
{
    ensureLines();
    setEmodGradientChecked(aSource.isEmodGradientChecked());
    setIntrinsicXGradientChecked(aSource.isIntrinsicXGradientChecked());
    setIntrinsicYGradientChecked(aSource.isIntrinsicYGradientChecked());
    auto& source = const_cast<TMaterialLogic&>(aSource);
    for (int i = 0; i < getUsedLayerComponents(); ++i) {
        setNyLayerValue(i, source.getNyLayerValue(i));
        setELayerValueInGigaPascal(i, source.getELayerValueInGigaPascal(i), true);
        // The source's entry by its name: without a database each page's
        // list holds only the name it shows.
        if (const std::string name = source.getMaterialName(i); !name.empty() && validLine(i))
            line(i)->showMaterial(name);
        else
            setLayerComboIndex(i, source.getLayerComboIndex(i));
        setIntrinsicXLayerValueInGigaPascal(i, source.getIntrinsicXLayerValueInGigaPascal(i));
        setIntrinsicYLayerValueInGigaPascal(i, source.getIntrinsicYLayerValueInGigaPascal(i));
        setLayerMaxVMisesValue(i, source.getLayerMaxVMisesValue(i));
        setLayerMaxTensileValue(i, source.getLayerMaxTensileValue(i));
        setLayerMaxHydrostaticValue(i, source.getLayerMaxHydrostaticValue(i));
    }
    setLayerMaxVMisesValue(0, source.getSubstrateMaxVMisesValue());
    setLayerMaxTensileValue(0, source.getSubstrateMaxTensileValue());
    setLayerMaxHydrostaticValue(0, source.getSubstrateMaxHydrostaticValue());
    for (int i = 1; i < getUsedLayerComponents(); ++i) {
        setHeightLayerValueInMicroMeter(i, source.getHeightLayerValueInMicroMeter(i));
        setUseLayerValue(i, source.getUseLayerValue(i) && i <= getLayerCount());
    }
    if (fEnv.layerSelectionMode() && aSource.layerSelectionEnabled()) {
        const int selected = aSource.getSelectedLayer();
        for (int i = 0; i < getUsedLayerComponents(); ++i)
            setLayerSelected(i, i == selected);
    }
    if (fEnv.viscosityAvailable()) {
        setViscousCheckBox(aSource.getViscousCBChecked());
        for (int i = 0; i < getUsedLayerComponents(); ++i)
            setViscousSettings(i, aSource.getViscousSettings(i));
    }
}

void TMaterialLogic::updateLayerNames(const std::string& aLayerName)
{
    ensureLines();
    for (int i = 1; i < getUsedLayerComponents(); ++i)
        line(i)->updateNameView(aLayerName + " " + std::to_string(i) + ":");
    if (validLine(0))
        line(0)->updateNameView(getLanguageText(150) + ":");
}

void TMaterialLogic::heightWasChanged()
{
    fCaller->geometricStructureChanged();
}

bool TMaterialLogic::useStandardMaterialNames(const std::string& aFileName) const
{
    if (aFileName == fEnv.currentProjectFile())
        return true;
    const std::string folder = fEnv.dataFolder();
    return !folder.empty() && aFileName == folder + "/default.ini";
}

bool TMaterialLogic::materialExistsInDatabase(const std::string& aName, double aEmod, double aNy)
{
    if (!fEnv.databaseAvailable())
        return true;
    return lookUpMaterial(fNeighbours.dbPage.get(), aName, aEmod, aNy);
}

bool TMaterialLogic::askAddMaterialToDatabase(const std::string& aName, const std::string& aEmod,
                                              const std::string& aNy)
{
    return fEnv.databaseAvailable() && fNeighbours.dbPage->askAdd(aName, aEmod, aNy);
}

void TMaterialLogic::addMaterialToDatabase(const std::string& aName, const std::string& aEmod,
                                           const std::string& aNy)
{
    if (fEnv.databaseAvailable())
        addMaterial(fNeighbours.dbPage.get(), aName, aEmod, aNy);
}

} // namespace lamivex
