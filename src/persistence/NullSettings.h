#pragma once
// Settings that answer every question with a fixed value. They stand in for
// the settings pages that this system has no dialog for.

#include "persistence/SettingsInterfaces.h"

#include <memory>

namespace lamivex {

// Saving, loading and page assignment do nothing; the tab name is empty.
class TNullSetting : public virtual IQVSettingsForm {
public:
    void save2ini(IOrvikIniFile&) override {}
    void loadfromini(IOrvikIniFile&) override {}
    void assignPageControl(INativeTabSheet*) override {}
    std::string getTabName() override { return ""; }
};

class TNullGeneralSettings : public TNullSetting, public IGeneralSettings {
public:
    bool saveAsBinary() override { return true; }
    bool saveZipped() override { return true; }
    bool useSimpleIntrinsicStressCalculation() override { return false; }
    bool askOnExit() override { return false; }
    bool saveOnExit() override { return false; }
    bool runAutomatic() override { return true; }
    bool askAutomatic() override { return false; }
    bool isDebugMode() override { return false; }
    bool getShowIntroPage() override { return false; }
    void setShowIntroPage(bool) override {}
    int getMaximumProjects() override { return 8; }
    bool autoInsertWI() override { return false; }
    bool startWithDefault() override { return true; }
    bool startWithLastUsed() override { return false; }
    bool askOnstart() override { return false; }
    bool askTutorial() override { return true; }
    bool showTutorial() override { return false; }
    void setShowTutorial(bool) override {}
    bool ignoreImportedMaterialStructure() override { return false; }
    bool askEffIndCorrection() override { return false; }
};

class TNullCalculationSettings : public TNullSetting, public ICalculationSettings {
public:
    // Each a new built-in set "default".
    std::shared_ptr<TCalculationSetting> getCalculationSetting() override;
    std::shared_ptr<TCalculationSetting> getDefaultSettingForModule() override;
    bool showRemainingTime() override { return false; }
    bool showCalcWindow() override { return false; }
    void selectSetting(int) override {}
};

class TNullConvolutionAndWeightingSettings : public TNullSetting, public IConvolutionAndWeightingSettings {
public:
    int getUsedSettingsCount() override { return 0; }
    std::vector<std::shared_ptr<ICustomerDefinedValue>> getUsedSettings() override { return {}; }
    void updateFieldValues() override {}
};

class TNullContourPlotSettings : public TNullSetting, public IContourPlotSettings {
public:
    float getColorvalueForValue(float value) override { return value; }
};

class TNullAnimationSettings : public TNullSetting, public IAnimationSettings {
public:
    bool showRadius() override { return true; }
    double calcValue(double, int) override { return 0; }
    int getSteps() override { return 10; }
};

class TNullAnimationPanelSettings : public TNullSetting, public IAnimationPanelSettings {
public:
    TShowValuesRecord getOptions() override { return {}; }
};

class TNullCustomerDefinedSetting : public TNullSetting, public ICustomerDefinedSettings {
public:
    std::vector<std::shared_ptr<ICustomerDefinedValue>> getSettings() override { return {}; }
    int getUsedSettingsCount() override { return 0; }
    bool useCustomerDefinedValues() override { return false; }
    TextList getSettingNames() override { return {}; }
    std::vector<double> getBFactors(int) override { return {}; }
    void initWithSingleSetting(std::shared_ptr<ICustomerDefinedValue>) override {}
};

class TNullExcelSettings : public TNullSetting, public IExcelSettings {
public:
    std::shared_ptr<IExcelSetting> getSelectedSetting() override { return nullptr; }
};

// The null settings with set-up answers; everything else answers the
// default of its type.
std::shared_ptr<IGraph3DSettings> createNullGraph3DSettings();
std::shared_ptr<IGraph2DSettings> createNullGraph2DSettings();
std::shared_ptr<IFitSettings> createNullFitSettings();
std::shared_ptr<IEmodFitSettings> createNullEmodFitSettings();
std::shared_ptr<IAccuracySettings> createNullAccuracySettings();
std::shared_ptr<IErrorEstimateSettings> createNullErrorEstimateSettings();
std::shared_ptr<IUpdateSettings> createNullUpdateSettings();
// showMessage answers aShowKey257 for the message key 257, false for any other.
std::shared_ptr<IMessageSettingsUnit> createNullMessageSettings(bool aShowKey257);
std::shared_ptr<IUserDefinedColorSettings> createNullUserDefinedColorSettings();
std::shared_ptr<IGraph3DAccess> createNullGraph3DAccess();

// Every getter makes a new null object.
class TNullProgramSettings : public IProgramSettings {
public:
    std::shared_ptr<IGeneralSettings> getGeneralSettings() override;
    std::shared_ptr<IMessageSettingsUnit> getMessageSettings() override;
    std::shared_ptr<ICalculationSettings> getCalculationSettings() override;
    std::shared_ptr<IGraph3DSettings> getGraph3DSettings() override;
    std::shared_ptr<IGraph2DSettings> getGraph2DSettings() override;
    std::shared_ptr<IFitSettings> getFitSettings() override;
    std::shared_ptr<IEmodFitSettings> getEmodFitSettings() override;
    std::shared_ptr<IAccuracySettings> getAccuracySettings() override;
    std::shared_ptr<IErrorEstimateSettings> getErrorEstimateSettings() override;
    std::shared_ptr<ICustomerDefinedSettings> getCustomerDefinedSettings() override;
    std::shared_ptr<IConvolutionAndWeightingSettings> getConvolutionAndWeightingSettings() override;
    std::shared_ptr<IExcelSettings> getExcelSettings() override;
    // Opens the file, hands it to each null page (which read nothing) and
    // frees it; nothing is written.
    void loadSettings(const std::string& aFileName) override;
    void showFormular() override {}
    void selectCalculationSettings() override {}
    void selectGraph3DSettings() override {}
    void addSettings(IQVSettingsFormPtr) override {}
};

class TNullProjectSettings : public IProjectSettings {
public:
    void save(IOrvikIniFile&) override {}
    void load(IOrvikIniFile&) override {}
    void showFormular() override {}
    void selectAnimationSettings() override {}
    void selectUserDefinedColorSettings() override {}
    void selectContourPlotSettings() override {}
    void showFormularModal() override {}
    void setCaller(std::shared_ptr<IProjectSettingsCaller>) override {}
    std::shared_ptr<IUserDefinedColorSettings> getUserDefinedColorSettings() override;
    std::shared_ptr<IContourPlotSettings> getContourPlotSettings() override;
    std::shared_ptr<IAnimationSettings> getAnimationSettings() override;
    std::shared_ptr<IAnimationPanelSettings> getAnimationPanelSettings() override;
};

} // namespace lamivex
