#pragma once
// The logic of the Strelvo results window: the value texts, the layer
// table, the indent check, section "op_result" of the project and the
// results CSV beside it.

#include "modules/strelvo/IndentCheckResults.h"
#include "modules/strelvo/LayerResultsTable.h"
#include "modules/strelvo/StrelvoResultData.h"

#include <functional>
#include <string>
#include <utility>

namespace lamivex {

class IOrvikIniFile;
class IQVField;
struct TIndenterListItem;
class TMaterialParam;

inline constexpr const char* kTimeDependentEmodText = "E0+E1*exp(-t/\xCF\x84)";
inline constexpr const char* kLossModulusPrefix = "E\": ";
// "Error while loading strelvo result inputs from project."
inline constexpr int kStrelvoResultLoadErrorNumber = 160;
// "The results file could not be written: "
inline constexpr int kResultsFileWriteErrorNumber = 3380;

// What the results need of the material page.
struct TResultMaterialPage {
    int selectedLayer = 0;         // 0 the substrate
    int selectedLayerPosition = 0; // among the used layers
    BoolNArray layerUsage;         // entry i: layer i + 1
    double selectedEmodInGigaPascal = 0;
    double selectedThicknessInMicrometer = 0;
    bool useLayer(int aLayer) const;
};

// The program-wide values the results are computed from.
struct TResultPageInputs {
    const TMaterialParam* currentMaterial = nullptr;
    TResultMaterialPage materialPage;
    double contactRadius = 0; // µm
    double normalForce = 0;   // N
    double loadNoiseFloor = 0;
    double loadMaxFitDepth = 0;
    TEstimateInputs estimate;
};

// "corrected hardness: 4.5 GPa" -> {"corrected hardness:", "4.5 GPa"}; a
// text without ":" is the whole label, three parts or more give no value.
std::pair<std::string, std::string> splitHardnessText(const std::string& aText);

class TStrelvoResultPage {
public:
    explicit TStrelvoResultPage(int aLayerAmount);

    TResultPageInputs inputs;
    // Called by updateGraph2D once a field of more than one dimension is set.
    std::function<void()> redrawGraph;
    // Shows the von Mises stress on the graph and redraws it.
    std::function<void()> showVonMisesGraph;

    TStrelvoResultCompleteData& getCompleteData() { return fData; }
    const TLayerResultsTable& getLayerResults() const { return fLayers; }
    TIndentCheckResults& getIndentCheckResults() { return fIndentCheck; }
    static const char* getSectionName() { return "op_result"; }

    // value x 10^aBaseExponent Pa with its prefix.
    static std::string valueText(double aValue, int aDigits, int aBaseExponent);

    const TMaterialParam* getActualMaterialParameters() const;
    void updateHardnessTexts(bool aRecompute);
    void takeFittedValues();
    void showTimeDependentResults();
    // E' and E'' at the entered angular frequency; their computation is not
    // part of this edition, so the shown texts stay.
    void calcStorageAndLossEmod() {}
    void fillLayerResults();
    void showMaximumStresses();
    void showIndentCheckResults();
    void setResults(bool aDoIndentCheck);
    void updateForm(bool aDoIndentCheck);
    void setStressField(int aDimension);
    // The field goes to the record (its own copy); from a field of more than
    // one dimension on, form updates redraw the graph.
    void setStressField(const IQVField* aField);
    // The record keeps a copy of aParam; aUpdatePage refills the layer table.
    void setActualMaterialParameter(const TMaterialParam& aParam, bool aUpdatePage);
    // The record takes aIndenter (the first entry of the indenter list) and
    // the current material, the form is updated with the indent check and
    // the graph shows the von Mises stress.
    void findMaxValuesAndUpdateFormular(const TIndenterListItem* aIndenter);
    void updateGraph2D(bool aDoIndentCheck);
    void deactivateDeepChecks();

    // Raises IniFileError from the writer.
    void save2Ini(IOrvikIniFile& aIni);
    // Raises ConvertError for a value that is no number.
    void loadFromIni(IOrvikIniFile& aIni);
    // Writes the layer table and the summary after it, atomically.
    // Raises AtomicFileError.
    void exportResults(const std::string& aFileName);
    // The project's own name with ".csv" in the project's folder.
    static std::string resultsFileNameForProject(const std::string& aProjectFileName);

    // Entry i is line i; the indent-check one has the indenter last.
    ExtNArray getYieldValues() const;
    ExtNArray getTensileValues() const;
    ExtNArray getIndentationPercents() const;

    const std::string& correctedHardnessText() const { return fCorrectedHardnessText; }
    const std::string& classicHardnessText() const { return fClassicHardnessText; }
    const std::string& classicEmodText() const { return fClassicEmodText; }
    const std::string& e0Text() const { return fE0Text; }
    const std::string& e1Text() const { return fE1Text; }
    const std::string& tauText() const { return fTauText; }
    const std::string& storageModulusText() const { return fStorageText; }
    const std::string& lossModulusText() const { return fLossText; }
    bool showsTimeValues() const { return fShowTimeValues; }
    double getOmegaValue() const { return fOmega; }
    void setOmegaValue(double aValue) { fOmega = aValue; }
    bool isStrelvoFlowRunning() const { return fFlowRunning; }
    int graphRedraws() const { return fGraphRedraws; }
    // The animation step whose field the graph shows.
    int getAniStepValue() const { return fAniStepValue; }

private:
    TStrelvoResultCompleteData fData;
    TLayerResultsTable fLayers;
    TIndentCheckResults fIndentCheck;
    std::string fCorrectedHardnessText, fClassicHardnessText, fClassicEmodText;
    std::string fE0Text, fE1Text, fTauText, fStorageText, fLossText;
    double fe0 = 0, fe1 = 0, fc = 0, fOmega = 0;
    bool fShowTimeValues = false;
    bool fFlowRunning = false;
    bool fCheckNoise = true;
    bool fFieldWasSet = false;
    int fGraphRedraws = 0;
    int fAniStepValue = 0;
};

// The project loader's Strelvo block: reports message 160 with the reason
// instead of raising; answers whether the section was read.
bool loadStrelvoResultInputs(TStrelvoResultPage& aPage, IOrvikIniFile& aIni);
// The CSV beside a saved project; a failure is reported as message 3380 and
// leaves no partial file. Answers whether it was written.
bool exportResultsBesideProject(TStrelvoResultPage& aPage, const std::string& aProjectFileName);
// "export results" to a chosen file, reported alike.
bool exportResultsToFile(TStrelvoResultPage& aPage, const std::string& aFileName);

} // namespace lamivex
