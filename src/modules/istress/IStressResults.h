#pragma once
// The result page of the intrinsic stress module without its controls: the
// 15 result labels and the calculated flag kept in the project section
// "istress", and the two fields "orig" and "new" taken from the project's
// two-step field.

#include "data/fields/QVField.h"

#include <array>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

inline constexpr int kIStressResultCount = 15;
inline constexpr const char* kIStressSection = "istress";
// Message of an "istress" section or a project field the page could not
// take completely.
inline constexpr int kMsgIStressResultsReset = 711;

struct TIStressResultLabel {
    bool visible = false;
    std::string text = "0";
};

class TIStressResults {
public:
    const TIStressResultLabel& label(int aIndex) const
    {
        return fLabels.at(static_cast<std::size_t>(aIndex));
    }
    bool wasCalculated() const { return fWasCalculated; }
    void setWasCalculated(bool aValue) { fWasCalculated = aValue; }

    // Label i (0-based) reads "i-Stress field " + (i + 1) + ": " and the
    // stress with its prefix; indexes outside 0 .. 14 do nothing.
    void setIStressResult(int aIndex, double aValueInGigaPascal);
    void setIStressResultVisibility(int aIndex, bool aVisible);
    // The texts of the shown labels, in label order.
    std::vector<std::string> getResultsForReport() const;

    // Writes "wascalculated" and all 15 "layerused_" and "fitvalue_" keys
    // into "istress", replacing only these keys: the load page's keys of
    // the section stay.
    void saveInputs(IOrvikIniFile& aIni) const;
    // Reads the keys; a key outside 1 .. 15, a flag that is no boolean or a
    // text that is no result of its label gives its default, and all such
    // keys are reported together in one message, or added to aProblems
    // when given. Answers whether every key was taken.
    bool loadInputs(IOrvikIniFile& aIni, std::vector<std::string>* aProblems = nullptr);

private:
    std::array<TIStressResultLabel, kIStressResultCount> fLabels{};
    bool fWasCalculated = false;
};

// The text a result label starts with.
std::string iStressLabelPrefix(int aIndex);

// "orig" (step 1) and "new" (step 0) of the project's two-step field, as
// plain single-step fields on its grid. Empty when the field does not have
// exactly two steps; the problem is reported, or added to aProblems when
// given.
struct TIStressFieldPair {
    IQVFieldPtr orig, fresh;
    explicit operator bool() const { return orig && fresh; }
};
TIStressFieldPair takeLoadedFields(const IQVField& aProjectField,
                                   std::vector<std::string>* aProblems = nullptr);

// Which of the two fields lends its colour scale to both plots: the one
// with the larger maximum of the von Mises stress (component 10); 1 on a
// tie.
int sharedColourScaleSource(const IQVField& aOrig, const IQVField& aNew);

// The difference "new" - "orig" in the normal stress xx as the page's
// result field: the grid of aOrig, its x axis reduced to 3 display points.
IQVFieldPtr createIStressResultField(const IQVField& aOrig, const IQVField& aNew);

// target takes the grid of source (counts, ranges and explicit coordinates).
void takeFieldGrid(IQVField& aTarget, const IQVField& aSource);

} // namespace lamivex
