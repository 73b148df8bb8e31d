#pragma once
// How the measurement information of one indentation is shared between the
// indenter, the layers and the substrate, the noise-floor verdict of the
// evaluated layer and the trigger of its worst-case error estimates.

#include "modules/strelvo/ErrorEstimates.h"

#include <functional>
#include <string>
#include <vector>

namespace lamivex {

class TStrelvoResultCompleteData;

inline constexpr const char* kNoiseBelowText =
    "Caution, the information about the coating you have analysed within the total measurement data is below "
    "the noise floor. Your results are of great uncertainty.";
inline constexpr const char* kNoiseAboveText =
    "The information about the coating you have analysed within the total measurement data is well above the "
    "noise floor. Your results are of great significance.";
inline constexpr const char* kShowEstimatesQuestion =
    "Our standard error estimations reached a critical threshold. Would you like to see detailed "
    "information?";

// "%.2f" and "%2.f" with the program's decimal separator.
std::string formatShare(double aValue);
std::string formatNoiseFloor(double aValue);

struct TIndentCheckLabel {
    std::string text;
    bool visible = true;
    int top = 0;
};

// What the estimates need of the evaluation besides the record.
struct TEstimateInputs {
    int layerIndex = 0; // the selected layer, 0 the substrate
    bool indenterListEmpty = true;
    double aTilde = 0;        // shape parameter of the indenter
    double layerHeight = 0;   // bottom of the evaluated layer, µm
    double contactRadius = 0; // µm
};

class TIndentCheckResults {
public:
    explicit TIndentCheckResults(int aLayerAmount);

    // aUsedLayers < 0: no material given. aSelectedLayerPos is the used-layer
    // position of the selected layer.
    void updateResults(const TStrelvoResultCompleteData& aData, int aUsedLayers, int aSelectedLayerPos,
                       bool aCheckNoise);
    void deactivateErrorEstimates() { fCheckError = false; }
    bool errorEstimatesActive() const { return fCheckError; }
    // Answers whether the estimates were computed.
    bool calcWorstCaseEstimates(const TEstimateInputs& aInputs, bool aDuringLoad);
    // Asks aAsk (the question and its caption; true for Yes) when a result
    // is critical and shows the estimates through aShow on Yes. Nothing is
    // asked without an asker (test mode, batch runs). Answers whether asked.
    bool askForShowingErrorEstimates(const std::function<bool(const std::string&, const std::string&)>& aAsk,
                                     const std::function<void()>& aShow);

    const TIndentCheckLabel& indenterLabel() const { return fIndenter; }
    const TIndentCheckLabel& substrateLabel() const { return fSubstrate; }
    const TIndentCheckLabel& layerLabel(int aIndex) const;
    const std::string& noiseFloorText() const { return fNoiseFloorText; }
    const TIndentCheckLabel& noiseCheckLabel() const { return fNoiseCheck; }
    double getSelectedLayerValue() const { return fSelectedLayerValue; }
    TErrorEstimates& estimates() { return fEstimates; }
    const TErrorEstimates& estimates() const { return fEstimates; }
    int getLayerAmount() const { return static_cast<int>(fLayers.size()) - 1; }

private:
    std::vector<TIndentCheckLabel> fLayers; // index 0 unused
    TIndentCheckLabel fIndenter{"indenter contains ", true, 64};
    TIndentCheckLabel fSubstrate{"subtrate contains ", true, 0};
    TIndentCheckLabel fNoiseCheck{"noiseCheckLabel", true, 0};
    std::string fNoiseFloorText = "noise floor";
    TErrorEstimates fEstimates;
    double fSelectedLayerValue = 0;
    bool fCheckError = true;
};

} // namespace lamivex
