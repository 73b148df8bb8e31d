#include "persistence/NullSettings.h"

#include "persistence/CalculationSetting.h"

namespace lamivex {

namespace {

class TNullGraph3DSettings : public TNullSetting, public IGraph3DSettings {
public:
    bool useQuadraticPlot() override { return false; }
    bool showShadowPlotOnTop() override { return false; }
    int getThetaValue() override { return 160; }
    int getPhiValue() override { return 30; }
};

class TNullGraph2DSettings : public TNullSetting, public IGraph2DSettings {
public:
    bool useQuadraticDensityPlot() override { return false; }
    bool hideLineGraphs() override { return false; }
    bool saveAll() override { return true; }
    bool saveDensityPlot() override { return true; }
    bool saveUpperLineGraph() override { return true; }
    bool saveLowerLineGraph() override { return true; }
    bool hideSaveOptions() override { return true; }
};

class TNullFitSettings : public TNullSetting, public IFitSettings {
public:
    int getMinValue() override { return 40; }
    int getMaxValue() override { return 98; }
    int getPointValue() override { return 10; }
};

class TNullEmodFitSettings : public TNullSetting, public IEmodFitSettings {
public:
    bool showCorrectionDialog() override { return false; }
    double getCorrectionFactor() override { return 0.1; }
};

class TNullAccuracySettings : public IAccuracySettings {
public:
    double getAc1() override { return 333; }
    double getAc2() override { return 3; }
    double getLowerLimit() override { return 2; }
    double getUpperLimit() override { return 300; }
};

class TNullErrorEstimateSettings : public TNullSetting, public IErrorEstimateSettings {
public:
    int getAreaFuncStandardError() override { return 5; }
    int getPileUpStandardError() override { return 5; }
    int getRoughnessStandardError() override { return 5; }
    int getCreepStandardError() override { return 5; }
    int getDriftStandardError() override { return 1; }
    int getThicknessStandardError() override { return 5; }
    int getCriticalValue() override { return 50; }
};

class TNullUpdateSettings : public TNullSetting, public IUpdateSettings {
public:
    int getUpdatePeriod() override { return 4; }
};

class TNullMessageSettings : public TNullSetting, public IMessageSettingsUnit {
public:
    explicit TNullMessageSettings(bool aShowKey257) : fShowKey257(aShowKey257) {}
    bool showMessage(int messageKey) override { return messageKey == 257 ? fShowKey257 : false; }
    void dontShowMessageAgain(int) override {}

private:
    bool fShowKey257;
};

class TNullUserDefinedColorSettings : public TNullSetting, public IUserDefinedColorSettings {};

class TNullGraph3DAccess : public IGraph3DAccess {
public:
    bool withNew3DPage() override { return false; }
    void show3DPage() override {}
    void unloadDLL() override {}
};

} // namespace

std::shared_ptr<TCalculationSetting> TNullCalculationSettings::getCalculationSetting()
{
    return std::make_shared<TCalculationSettingDefault>();
}

std::shared_ptr<TCalculationSetting> TNullCalculationSettings::getDefaultSettingForModule()
{
    return std::make_shared<TCalculationSettingDefault>();
}

std::shared_ptr<IGraph3DSettings> createNullGraph3DSettings()
{
    return std::make_shared<TNullGraph3DSettings>();
}
std::shared_ptr<IGraph2DSettings> createNullGraph2DSettings()
{
    return std::make_shared<TNullGraph2DSettings>();
}
std::shared_ptr<IFitSettings> createNullFitSettings()
{
    return std::make_shared<TNullFitSettings>();
}
std::shared_ptr<IEmodFitSettings> createNullEmodFitSettings()
{
    return std::make_shared<TNullEmodFitSettings>();
}
std::shared_ptr<IAccuracySettings> createNullAccuracySettings()
{
    return std::make_shared<TNullAccuracySettings>();
}
std::shared_ptr<IErrorEstimateSettings> createNullErrorEstimateSettings()
{
    return std::make_shared<TNullErrorEstimateSettings>();
}
std::shared_ptr<IUpdateSettings> createNullUpdateSettings()
{
    return std::make_shared<TNullUpdateSettings>();
}
std::shared_ptr<IMessageSettingsUnit> createNullMessageSettings(bool aShowKey257)
{
    return std::make_shared<TNullMessageSettings>(aShowKey257);
}
std::shared_ptr<IUserDefinedColorSettings> createNullUserDefinedColorSettings()
{
    return std::make_shared<TNullUserDefinedColorSettings>();
}
std::shared_ptr<IGraph3DAccess> createNullGraph3DAccess()
{
    return std::make_shared<TNullGraph3DAccess>();
}

std::shared_ptr<IGeneralSettings> TNullProgramSettings::getGeneralSettings()
{
    return std::make_shared<TNullGeneralSettings>();
}
std::shared_ptr<IMessageSettingsUnit> TNullProgramSettings::getMessageSettings()
{
    return createNullMessageSettings(false);
}
std::shared_ptr<ICalculationSettings> TNullProgramSettings::getCalculationSettings()
{
    return std::make_shared<TNullCalculationSettings>();
}
std::shared_ptr<IGraph3DSettings> TNullProgramSettings::getGraph3DSettings()
{
    return createNullGraph3DSettings();
}
std::shared_ptr<IGraph2DSettings> TNullProgramSettings::getGraph2DSettings()
{
    return createNullGraph2DSettings();
}
std::shared_ptr<IFitSettings> TNullProgramSettings::getFitSettings()
{
    return createNullFitSettings();
}
std::shared_ptr<IEmodFitSettings> TNullProgramSettings::getEmodFitSettings()
{
    return createNullEmodFitSettings();
}
std::shared_ptr<IAccuracySettings> TNullProgramSettings::getAccuracySettings()
{
    return createNullAccuracySettings();
}
std::shared_ptr<IErrorEstimateSettings> TNullProgramSettings::getErrorEstimateSettings()
{
    return createNullErrorEstimateSettings();
}
std::shared_ptr<ICustomerDefinedSettings> TNullProgramSettings::getCustomerDefinedSettings()
{
    return std::make_shared<TNullCustomerDefinedSetting>();
}
std::shared_ptr<IConvolutionAndWeightingSettings> TNullProgramSettings::getConvolutionAndWeightingSettings()
{
    return std::make_shared<TNullConvolutionAndWeightingSettings>();
}
std::shared_ptr<IExcelSettings> TNullProgramSettings::getExcelSettings()
{
    return std::make_shared<TNullExcelSettings>();
}

void TNullProgramSettings::loadSettings(const std::string& aFileName)
{
    IOrvikIniFilePtr ini = createSettingsIniFile(aFileName);
    getMessageSettings()->loadfromini(*ini);
    getGraph3DSettings()->loadfromini(*ini);
    getGraph2DSettings()->loadfromini(*ini);
    createNullUpdateSettings()->loadfromini(*ini);
    getCustomerDefinedSettings()->loadfromini(*ini);
    getFitSettings()->loadfromini(*ini);
    getGeneralSettings()->loadfromini(*ini);
    getEmodFitSettings()->loadfromini(*ini);
    getErrorEstimateSettings()->loadfromini(*ini);
    ini->freeFile();
}

std::shared_ptr<IUserDefinedColorSettings> TNullProjectSettings::getUserDefinedColorSettings()
{
    return createNullUserDefinedColorSettings();
}
std::shared_ptr<IContourPlotSettings> TNullProjectSettings::getContourPlotSettings()
{
    return std::make_shared<TNullContourPlotSettings>();
}
std::shared_ptr<IAnimationSettings> TNullProjectSettings::getAnimationSettings()
{
    return std::make_shared<TNullAnimationSettings>();
}
std::shared_ptr<IAnimationPanelSettings> TNullProjectSettings::getAnimationPanelSettings()
{
    return std::make_shared<TNullAnimationPanelSettings>();
}

} // namespace lamivex
