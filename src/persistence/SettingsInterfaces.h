#pragma once
// The interfaces of the settings pages and of the program and project
// settings, as far as the persistence layer hands them out. The pages that
// implement them live in the application shell; this layer only holds the
// null settings that stand in for absent pages.

#include "persistence/ini/OrvikIniFile.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class INativeTabSheet;       // a tab sheet of the GUI layer
class ICustomerDefinedValue; // one user-defined result value
class TCalculationSetting;
class IProjectSettingsCaller; // the caller of the project settings dialog
class IMessageDialog;         // the program's message dialog

// Which step values the animation panel shows and exports.
struct TShowValuesRecord {
    bool f = false, tx = false, ty = false, mt = false, rot = false, mta = false, mat = false;
    bool ind = false, t = false, a = false, c0 = false, c2 = false, c4 = false, c6 = false;
    bool operator==(const TShowValuesRecord&) const = default;
};

class IQVSettingsForm {
public:
    virtual ~IQVSettingsForm() = default;
    virtual void save2ini(IOrvikIniFile& saveFile) = 0;
    virtual void loadfromini(IOrvikIniFile& loadFile) = 0;
    virtual void assignPageControl(INativeTabSheet* tab) = 0;
    virtual std::string getTabName() = 0;
};
using IQVSettingsFormPtr = std::shared_ptr<IQVSettingsForm>;

class IGeneralSettings : public virtual IQVSettingsForm {
public:
    virtual bool saveAsBinary() = 0;
    virtual bool saveZipped() = 0;
    virtual bool useSimpleIntrinsicStressCalculation() = 0;
    virtual bool askOnExit() = 0;
    virtual bool saveOnExit() = 0;
    virtual bool runAutomatic() = 0;
    virtual bool askAutomatic() = 0;
    virtual bool isDebugMode() = 0;
    virtual bool getShowIntroPage() = 0;
    virtual void setShowIntroPage(bool aShow) = 0;
    virtual int getMaximumProjects() = 0;
    virtual bool autoInsertWI() = 0;
    virtual bool startWithDefault() = 0;
    virtual bool startWithLastUsed() = 0;
    virtual bool askOnstart() = 0;
    virtual bool askTutorial() = 0;
    virtual bool showTutorial() = 0;
    virtual void setShowTutorial(bool aShow) = 0;
    virtual bool ignoreImportedMaterialStructure() = 0;
    virtual bool askEffIndCorrection() = 0;
};

class ICalculationSettings : public virtual IQVSettingsForm {
public:
    virtual std::shared_ptr<TCalculationSetting> getCalculationSetting() = 0;
    virtual std::shared_ptr<TCalculationSetting> getDefaultSettingForModule() = 0;
    virtual bool showRemainingTime() = 0;
    virtual bool showCalcWindow() = 0;
    virtual void selectSetting(int idx) = 0;
};

class IConvolutionAndWeightingSettings : public virtual IQVSettingsForm {
public:
    virtual int getUsedSettingsCount() = 0;
    virtual std::vector<std::shared_ptr<ICustomerDefinedValue>> getUsedSettings() = 0;
    virtual void updateFieldValues() = 0;
};

class IContourPlotSettings : public virtual IQVSettingsForm {
public:
    virtual float getColorvalueForValue(float value) = 0;
};

class IAnimationSettings : public virtual IQVSettingsForm {
public:
    virtual bool showRadius() = 0;
    virtual double calcValue(double value, int indent) = 0;
    virtual int getSteps() = 0;
};

class IAnimationPanelSettings : public virtual IQVSettingsForm {
public:
    virtual TShowValuesRecord getOptions() = 0;
};

class ICustomerDefinedSettings : public virtual IQVSettingsForm {
public:
    virtual std::vector<std::shared_ptr<ICustomerDefinedValue>> getSettings() = 0;
    virtual int getUsedSettingsCount() = 0;
    virtual bool useCustomerDefinedValues() = 0;
    virtual TextList getSettingNames() = 0;
    virtual std::vector<double> getBFactors(int idx) = 0;
    virtual void initWithSingleSetting(std::shared_ptr<ICustomerDefinedValue> def) = 0;
};

// One set of the indentation report import; no page of this system has one.
class IExcelSetting {
public:
    virtual ~IExcelSetting() = default;
};

class IExcelSettings : public virtual IQVSettingsForm {
public:
    virtual std::shared_ptr<IExcelSetting> getSelectedSetting() = 0;
};

class IGraph3DSettings : public virtual IQVSettingsForm {
public:
    virtual bool useQuadraticPlot() = 0;
    virtual bool showShadowPlotOnTop() = 0;
    virtual int getThetaValue() = 0;
    virtual int getPhiValue() = 0;
};

class IGraph2DSettings : public virtual IQVSettingsForm {
public:
    virtual bool useQuadraticDensityPlot() = 0;
    virtual bool hideLineGraphs() = 0;
    virtual bool saveAll() = 0;
    virtual bool saveDensityPlot() = 0;
    virtual bool saveUpperLineGraph() = 0;
    virtual bool saveLowerLineGraph() = 0;
    virtual bool hideSaveOptions() = 0;
};

class IFitSettings : public virtual IQVSettingsForm {
public:
    virtual int getMinValue() = 0;
    virtual int getMaxValue() = 0;
    virtual int getPointValue() = 0;
};

class IEmodFitSettings : public virtual IQVSettingsForm {
public:
    virtual bool showCorrectionDialog() = 0;
    virtual double getCorrectionFactor() = 0;
};

// A plain interface, not a settings page.
class IAccuracySettings {
public:
    virtual ~IAccuracySettings() = default;
    virtual double getAc1() = 0;
    virtual double getAc2() = 0;
    virtual double getLowerLimit() = 0;
    virtual double getUpperLimit() = 0;
};

class IErrorEstimateSettings : public virtual IQVSettingsForm {
public:
    virtual int getAreaFuncStandardError() = 0;
    virtual int getPileUpStandardError() = 0;
    virtual int getRoughnessStandardError() = 0;
    virtual int getCreepStandardError() = 0;
    virtual int getDriftStandardError() = 0;
    virtual int getThicknessStandardError() = 0;
    virtual int getCriticalValue() = 0;
};

class IUpdateSettings : public virtual IQVSettingsForm {
public:
    virtual int getUpdatePeriod() = 0;
};

class IMessageSettingsUnit : public virtual IQVSettingsForm {
public:
    virtual bool showMessage(int messageKey) = 0;
    virtual void dontShowMessageAgain(int messageKey) = 0;
};

class IUserDefinedColorSettings : public virtual IQVSettingsForm {};

// Access to the 3D page; this system has none.
class IGraph3DAccess {
public:
    virtual ~IGraph3DAccess() = default;
    virtual bool withNew3DPage() = 0;
    virtual void show3DPage() = 0;
    virtual void unloadDLL() = 0;
};

class IProgramSettings {
public:
    virtual ~IProgramSettings() = default;
    virtual std::shared_ptr<IGeneralSettings> getGeneralSettings() = 0;
    virtual std::shared_ptr<IMessageSettingsUnit> getMessageSettings() = 0;
    virtual std::shared_ptr<ICalculationSettings> getCalculationSettings() = 0;
    virtual std::shared_ptr<IGraph3DSettings> getGraph3DSettings() = 0;
    virtual std::shared_ptr<IGraph2DSettings> getGraph2DSettings() = 0;
    virtual std::shared_ptr<IFitSettings> getFitSettings() = 0;
    virtual std::shared_ptr<IEmodFitSettings> getEmodFitSettings() = 0;
    virtual std::shared_ptr<IAccuracySettings> getAccuracySettings() = 0;
    virtual std::shared_ptr<IErrorEstimateSettings> getErrorEstimateSettings() = 0;
    virtual std::shared_ptr<ICustomerDefinedSettings> getCustomerDefinedSettings() = 0;
    virtual std::shared_ptr<IConvolutionAndWeightingSettings> getConvolutionAndWeightingSettings() = 0;
    virtual std::shared_ptr<IExcelSettings> getExcelSettings() = 0;
    virtual void loadSettings(const std::string& aFileName) = 0;
    virtual void showFormular() = 0;
    virtual void selectCalculationSettings() = 0;
    virtual void selectGraph3DSettings() = 0;
    virtual void addSettings(IQVSettingsFormPtr aSettings) = 0;
};

class IProjectSettings {
public:
    virtual ~IProjectSettings() = default;
    virtual void save(IOrvikIniFile& savefile) = 0;
    virtual void load(IOrvikIniFile& loadfile) = 0;
    virtual void showFormular() = 0;
    virtual void selectAnimationSettings() = 0;
    virtual void selectUserDefinedColorSettings() = 0;
    virtual void selectContourPlotSettings() = 0;
    virtual void showFormularModal() = 0;
    virtual void setCaller(std::shared_ptr<IProjectSettingsCaller> caller) = 0;
    virtual std::shared_ptr<IUserDefinedColorSettings> getUserDefinedColorSettings() = 0;
    virtual std::shared_ptr<IContourPlotSettings> getContourPlotSettings() = 0;
    virtual std::shared_ptr<IAnimationSettings> getAnimationSettings() = 0;
    virtual std::shared_ptr<IAnimationPanelSettings> getAnimationPanelSettings() = 0;
};

} // namespace lamivex
