#pragma once
// Program settings pages: the values of each page of the settings dialog,
// read from and written to their own section of the one settings store.

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/params/CustDefValue.h"
#include "persistence/SettingsInterfaces.h"
#include "persistence/ini/OrvikIniFile.h"

namespace lamivex {

// A stored value that cannot be taken as its type.
class SettingsReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Strict readers: a missing key gives the default, a present key that does
// not parse raises SettingsReadError.
int readSettingsInteger(const IOrvikIniFile& ini, const std::string& key, int def);
bool readSettingsBoolean(const IOrvikIniFile& ini, const std::string& key, bool def);
double readSettingsDouble(const IOrvikIniFile& ini, const std::string& key, double def);

// A page that can go back to the values of an empty section.
class TSettingsPage : public virtual IQVSettingsForm {
public:
    void assignPageControl(INativeTabSheet*) override {}
    std::string getTabName() override { return {}; }
    virtual void resetToDefaults() = 0;
};

// Lowers the process priority for the idle choice; going back up needs
// privileges on Linux, so the normal choice leaves the priority as it is.
void applyProcessPriority(int aChoice);

class TGeneralSettingsLogic : public TSettingsPage, public IGeneralSettings {
public:
    TGeneralSettingsLogic() { resetToDefaults(); }
    void save2ini(IOrvikIniFile& f) override;
    void loadfromini(IOrvikIniFile& f) override;
    void resetToDefaults() override;

    bool saveAsBinary() override { return binary; }
    bool saveZipped() override { return zipped; }
    bool useSimpleIntrinsicStressCalculation() override { return simpleIntrinsic; }
    bool askOnExit() override { return exitChoice == 2; }
    bool saveOnExit() override { return exitChoice == 0; }
    bool runAutomatic() override { return autoChoice == 0; }
    bool askAutomatic() override { return autoChoice == 2; }
    bool isDebugMode() override { return debugMode; }
    bool getShowIntroPage() override { return showIntro; }
    void setShowIntroPage(bool s) override { showIntro = s; }
    int getMaximumProjects() override { return maxProjects; }
    bool autoInsertWI() override { return wiChoice == 1; }
    bool startWithDefault() override { return startChoice == 0; }
    bool startWithLastUsed() override { return startChoice == 1; }
    bool askOnstart() override { return startChoice == 2; }
    bool askTutorial() override { return tutorialChoice == 2; }
    bool showTutorial() override { return tutorialChoice == 0; }
    void setShowTutorial(bool show) override;
    bool ignoreImportedMaterialStructure() override { return importChoice == 0; }
    bool askEffIndCorrection() override { return effIndChoice == 1; }

    // Where setShowTutorial writes at once (the one settings store).
    std::function<void(IQVSettingsForm&)> storeNow;
    // Applies the stored priority choice to the running process on every
    // load and save; empty: the choice is only kept.
    std::function<void(int)> applyPriority = applyProcessPriority;

    bool showIntro, zipped, binary, debugMode, simpleIntrinsic;
    int startChoice, exitChoice, wiChoice, tutorialChoice, autoChoice, prioChoice, maxProjects, importChoice,
        effIndChoice;
};

class TViewSettingsLogic : public TSettingsPage {
public:
    static constexpr int kCount = 7;
    static const std::array<const char*, kCount> kKeys;
    static const std::array<const char*, kCount> kCaptions;
    void save2ini(IOrvikIniFile& f) override;
    void loadfromini(IOrvikIniFile& f) override;
    void resetToDefaults() override { flags.fill(false); }
    std::string getTabName() override { return "result views"; }
    std::array<bool, kCount> flags{};
};

class TGraph3DSettingsLogic : public TSettingsPage, public IGraph3DSettings {
public:
    TGraph3DSettingsLogic() { resetToDefaults(); }
    void save2ini(IOrvikIniFile& f) override;
    void loadfromini(IOrvikIniFile& f) override;
    void resetToDefaults() override;
    // True "quadratic" in "graph3d" means the plot uses the complete space.
    bool useQuadraticPlot() override { return !completeSpace; }
    bool showShadowPlotOnTop() override { return shadowOnTop; }
    int getThetaValue() override { return theta; }
    int getPhiValue() override { return phi; }
    bool shadowOnTop, completeSpace;
    int theta, phi;
};

class TGraph2DSettingsLogic : public TSettingsPage, public IGraph2DSettings {
public:
    TGraph2DSettingsLogic() { resetToDefaults(); }
    void save2ini(IOrvikIniFile& f) override;
    void loadfromini(IOrvikIniFile& f) override;
    void resetToDefaults() override;
    bool useQuadraticDensityPlot() override { return useQuadratic; }
    bool hideLineGraphs() override { return hideLineGraph; }
    bool saveAll() override { return all; }
    bool saveDensityPlot() override { return density; }
    bool saveUpperLineGraph() override { return upper; }
    bool saveLowerLineGraph() override { return lower; }
    bool hideSaveOptions() override { return hideOptions; }
    bool hideOptions, all, density, upper, lower, useQuadratic, hideLineGraph;
};

struct MessageKeyInfo {
    int key;
    const char* iniKey;
    const char* caption;
    const char* group;
};

class TMessageSettingsLogic : public TSettingsPage, public IMessageSettingsUnit {
public:
    static constexpr int kKeyCount = 33;
    // The registered keys, in the order they are stored.
    static const std::vector<MessageKeyInfo>& keys();
    // The keys of the Young's modulus tool, stored before the others and
    // only in builds with the tool.
    static const std::vector<MessageKeyInfo>& emodToolKeys();
    static bool withEmodTool();
    TMessageSettingsLogic() { values.fill(false); }
    void save2ini(IOrvikIniFile& f) override;
    void loadfromini(IOrvikIniFile& f) override;
    void resetToDefaults() override;
    bool showMessage(int key) override;
    void dontShowMessageAgain(int key) override;
    void setByIndex(int key, bool v);

    bool prototype = false; // the prototype notice is shown only in prototype builds
    std::function<void(IQVSettingsForm&)> storeNow;
    std::array<bool, kKeyCount> values{};
};

class TEmodFitSettingsLogic : public TSettingsPage, public IEmodFitSettings {
public:
    TEmodFitSettingsLogic() { resetToDefaults(); }
    void save2ini(IOrvikIniFile& f) override;
    void loadfromini(IOrvikIniFile& f) override;
    void resetToDefaults() override
    {
        showCorrection = true;
        factor = 0.1;
    }
    bool showCorrectionDialog() override { return showCorrection; }
    double getCorrectionFactor() override { return factor; }
    bool showCorrection;
    double factor;
};

class TErrorEstimateSettingsLogic : public TSettingsPage, public IErrorEstimateSettings {
public:
    static const std::array<const char*, 7> kKeys;
    static const std::array<const char*, 7> kLabels;
    static const std::array<int, 7> kDefaults;
    TErrorEstimateSettingsLogic() { resetToDefaults(); }
    void save2ini(IOrvikIniFile& f) override;
    void loadfromini(IOrvikIniFile& f) override;
    void resetToDefaults() override { values = kDefaults; }
    int getAreaFuncStandardError() override { return values[0]; }
    int getPileUpStandardError() override { return values[1]; }
    int getRoughnessStandardError() override { return values[2]; }
    int getCreepStandardError() override { return values[3]; }
    int getDriftStandardError() override { return values[4]; }
    int getThicknessStandardError() override { return values[5]; }
    int getCriticalValue() override { return values[6]; }
    std::array<int, 7> values;
};

inline constexpr int kMsgNoFormula = 1700;
inline constexpr int kMsgFormulaNotParsed = 1702;
inline constexpr int kMsgSettingsDefaultsApplied = 1703;

class TCustDefValuesLogic : public TSettingsPage, public ICustomerDefinedSettings {
public:
    void save2ini(IOrvikIniFile& f) override;
    void loadfromini(IOrvikIniFile& f) override;
    void resetToDefaults() override { values.clear(); }
    std::vector<std::shared_ptr<ICustomerDefinedValue>> getSettings() override { return values; }
    int getUsedSettingsCount() override;
    bool useCustomerDefinedValues() override { return getUsedSettingsCount() > 0; }
    TextList getSettingNames() override;
    std::vector<double> getBFactors(int) override { return {3.0}; }
    void initWithSingleSetting(std::shared_ptr<ICustomerDefinedValue>) override {}

    // Add and update answer 0 or the number of the input error; detail gets
    // the parser's message. The parsed formula text goes back to formula.
    int addValue(const std::string& name, std::string& formula, int unitIndex, std::string* detail = nullptr);
    int updateValue(const std::string& name, const std::string& unit, std::string& formula, int unitIndex,
                    std::string* detail = nullptr);
    bool deleteValue(const std::string& name);
    bool hasName(const std::string& name) const;

    std::vector<std::shared_ptr<ICustomerDefinedValue>> values;
};

// The calculation sets: the built-in sets of the registered modules first,
// then the user's sets.
class TCalculationSettingsLogic : public TSettingsPage, public ICalculationSettings {
public:
    static constexpr const char* kFormulaKeys[9] = {"x1", "x2", "xn", "y1", "y2", "yn", "z1", "z2", "zn"};
    explicit TCalculationSettingsLogic(std::vector<int> aRegisteredModules = {1, 2, 18, 24});
    void save2ini(IOrvikIniFile& f) override;
    void loadfromini(IOrvikIniFile& f) override;
    void resetToDefaults() override;

    std::shared_ptr<TCalculationSetting> getCalculationSetting() override;
    std::shared_ptr<TCalculationSetting> getDefaultSettingForModule() override;
    bool showRemainingTime() override { return remainingTime; }
    bool showCalcWindow() override { return calcWindow; }
    void selectSetting(int idx) override;

    // The module id whose built-in set applies (0: none); by default none.
    std::function<int()> activeModule;
    int defaultCount() const { return fDefaultCount; }
    int selected() const { return fSelected; }
    const std::vector<std::shared_ptr<TCalculationSetting>>& sets() const { return fSets; }
    // A name the user may give a new set.
    bool nameAllowed(const std::string& name) const;
    // Makes a user set of nine formula texts; raises the parser's error.
    static std::shared_ptr<TCalculationSetting> makeUserSet(const std::array<std::string, 9>& texts, int acc,
                                                            const std::string& name);
    void addUserSet(std::shared_ptr<TCalculationSetting> s);
    void replaceSelected(std::shared_ptr<TCalculationSetting> s);
    void deleteSelected();

    bool calcWindow = true;
    bool remainingTime = true;

private:
    void buildDefaults();
    std::vector<int> fModules;
    std::vector<std::shared_ptr<TCalculationSetting>> fSets;
    std::vector<int> fSetModule; // module id of each built-in set, 0 for "default"
    int fDefaultCount = 0;
    int fSelected = 0;
};

// The module whose built-in calculation set the active mode asks for, from
// the flow control's mode queries in the order post impact, Strelvo, Strelvo
// series, Strelvo error estimate, Tembrik, calotte, SAC (a later active mode
// wins); 0 in any other mode.
int calculationModuleOfActiveMode();

// The pages in load and save order; a page whose section cannot be read is
// set back to its defaults and reported, once per load.
class TProgramSettingsLogic {
public:
    void addPage(std::shared_ptr<TSettingsPage> page, std::string name);
    // Answers the names of the pages that fell back to their defaults.
    std::vector<std::string> load(IOrvikIniFile& ini);
    void save(IOrvikIniFile& ini);
    // The reporter of failed loads (one call naming every failed page).
    std::function<void(const std::string&)> report;
    // Backup extension written beside a damaged file before it is rewritten.
    static constexpr const char* kBackupExtension = ".bak";

private:
    struct Entry {
        std::shared_ptr<TSettingsPage> page;
        std::string name;
    };
    std::vector<Entry> fPages;
};

// The build switches that decide which fixed tabs of "Global Settings" are
// shown; the pages behind hidden tabs still read and write their sections.
struct TSettingsTabSwitches {
    bool noCompleteFieldCalculation = false;
    bool noGraph3DView = false;
    bool noGraph2DView = false;
    bool noCustomerDefinedValues = false;
    bool noCalcEmodTool = false;
    bool withErrorEstimates = true; // the product is Strelvo or Strelvo is registered
    bool noConvolutionAndWeighting = true;
    bool noExcelIndentationImport = true;
};
// The switches of the running build; without an application every page is shown.
TSettingsTabSwitches currentSettingsTabSwitches();
// The captions of the fixed tabs in their order, and whether each is shown.
inline const std::array<const char*, 10> kFixedSettingsTabs = {"general",
                                                               "messages",
                                                               "calculation",
                                                               "3D graph",
                                                               "2D graph",
                                                               "customer defined values",
                                                               "Young's modulus fit",
                                                               "error estimates",
                                                               "convolution and weighting",
                                                               "excel indentation curve import"};
bool settingsTabShown(const std::string& aCaption, const TSettingsTabSwitches& aSwitches);

// The program settings: the fixed pages, the pages added at run time and the
// one settings store they are read from and written to.
class TProgramSettings : public IProgramSettings {
public:
    TProgramSettings();

    // The store the start-up owns; OK writes it, every close reloads from it.
    void setStore(IOrvikIniFilePtr aStore) { fStore = std::move(aStore); }
    IOrvikIniFilePtr getStore() const { return fStore; }
    // Loads every page from the store; answers the pages that fell back.
    std::vector<std::string> reload();
    // Writes every page into the store and the store to disk.
    void saveAll();
    TProgramSettingsLogic& logic() { return fLogic; }
    const std::vector<IQVSettingsFormPtr>& runtimePages() const { return fRuntime; }

    std::shared_ptr<IGeneralSettings> getGeneralSettings() override { return general; }
    std::shared_ptr<IMessageSettingsUnit> getMessageSettings() override { return messages; }
    std::shared_ptr<ICalculationSettings> getCalculationSettings() override { return calculation; }
    std::shared_ptr<IGraph3DSettings> getGraph3DSettings() override { return graph3d; }
    std::shared_ptr<IGraph2DSettings> getGraph2DSettings() override { return graph2d; }
    std::shared_ptr<IFitSettings> getFitSettings() override;
    std::shared_ptr<IEmodFitSettings> getEmodFitSettings() override { return emodFit; }
    std::shared_ptr<IAccuracySettings> getAccuracySettings() override;
    std::shared_ptr<IErrorEstimateSettings> getErrorEstimateSettings() override { return errorEstimate; }
    std::shared_ptr<ICustomerDefinedSettings> getCustomerDefinedSettings() override { return custDef; }
    std::shared_ptr<IConvolutionAndWeightingSettings> getConvolutionAndWeightingSettings() override;
    std::shared_ptr<IExcelSettings> getExcelSettings() override;
    // Opens the store when none was handed over, then loads all pages.
    void loadSettings(const std::string& aFileName) override;
    void showFormular() override
    {
        if (onShow)
            onShow();
    }
    void selectCalculationSettings() override
    {
        if (onSelect)
            onSelect("calculation");
    }
    void selectGraph3DSettings() override
    {
        if (onSelect)
            onSelect("3D graph");
    }
    void addSettings(IQVSettingsFormPtr aSettings) override;

    std::shared_ptr<TGeneralSettingsLogic> general = std::make_shared<TGeneralSettingsLogic>();
    std::shared_ptr<TMessageSettingsLogic> messages = std::make_shared<TMessageSettingsLogic>();
    std::shared_ptr<TGraph3DSettingsLogic> graph3d = std::make_shared<TGraph3DSettingsLogic>();
    std::shared_ptr<TGraph2DSettingsLogic> graph2d = std::make_shared<TGraph2DSettingsLogic>();
    std::shared_ptr<TCalculationSettingsLogic> calculation = std::make_shared<TCalculationSettingsLogic>();
    std::shared_ptr<TCustDefValuesLogic> custDef = std::make_shared<TCustDefValuesLogic>();
    std::shared_ptr<TEmodFitSettingsLogic> emodFit = std::make_shared<TEmodFitSettingsLogic>();
    std::shared_ptr<TErrorEstimateSettingsLogic> errorEstimate =
        std::make_shared<TErrorEstimateSettingsLogic>();

    std::function<void()> onShow;
    std::function<void(const std::string&)> onSelect;
    std::function<void(IQVSettingsForm&)> onPageAdded;

private:
    void storeOnePage(IQVSettingsForm& page);
    IOrvikIniFilePtr fStore;
    TProgramSettingsLogic fLogic;
    std::vector<IQVSettingsFormPtr> fRuntime;
};

} // namespace lamivex
