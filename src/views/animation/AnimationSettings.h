#pragma once
// The animation settings of a project: the standard formulas of new
// animation runs (section "animatesettings") and which step values the
// animation panel shows (section "anipaneloptions"). Both are pages of the
// project settings dialog; the pages of the toolkit only show these objects.

#include "app/application/ApplicationServices.h"
#include "core/terms/Term.h"
#include "persistence/SettingsInterfaces.h"

#include <array>
#include <functional>
#include <string>

namespace lamivex {

// "These animation settings could not be read; their defaults are used: "
inline constexpr int kMsgAnimationSettingsDefaulted = 540;

using TAnimationReport = std::function<void(int aNumber, const std::string& aText)>;

inline constexpr int kAnimationFormulaCount = 32;

struct TAnimationFormulaInfo {
    const char* key;
    const char* defaultText;
    TTermParserTypes parser;
};

// Formula i (1 ... 32).
const TAnimationFormulaInfo& animationFormulaInfo(int aIndex);

class TAnimationOptionsLogic : public IAnimationSettings {
public:
    TAnimationOptionsLogic();

    void setFormular(IAnimationOptionsFormular* aFormular) { fFormular = aFormular; }
    void setMessageReport(TAnimationReport aReport) { fReport = std::move(aReport); }

    void setInput(int aIdx, const std::string& aText);
    void setStepValue(int aValue) { fStepValue = aValue; }
    void setShowRadiusValue(bool aValue) { fShowRadiusValue = aValue; }
    void setShowAreaValue(bool aValue) { fShowAreaValue = aValue; }
    std::string getInput(int aIdx) const;
    int getStepValue() const { return fStepValue; }
    bool getShowRadiusValue() const { return fShowRadiusValue; }
    bool getShowAreaValue() const { return fShowAreaValue; }

    // Every text is parsed before anything is kept; a text that does not
    // parse gives its default, and all such keys are named in one message.
    void loadfromini(IOrvikIniFile& loadFile) override;
    // Parses every text first; an unparsable text is written as its default
    // (one message), so the section is always written whole.
    void save2ini(IOrvikIniFile& saveFile) override;
    void assignPageControl(INativeTabSheet*) override {}
    std::string getTabName() override { return {}; }

    bool showRadius() override { return fShowRadiusValue; }
    double calcValue(double value, int indent) override;
    int getSteps() override { return fStepValue; }

private:
    // Parses the texts, falling back to the default texts; answers the keys that fell back.
    std::string parseAll(const std::array<std::string, kAnimationFormulaCount>& aTexts);
    void report(const std::string& aKeys) const;

    IAnimationOptionsFormular* fFormular = nullptr;
    TAnimationReport fReport;
    std::array<ITermPtr, kAnimationFormulaCount> fFormulas;
    std::array<std::string, kAnimationFormulaCount> fEdits;
    int fStepValue = 10;
    bool fShowRadiusValue = true;
    bool fShowAreaValue = false;
};

inline constexpr int kAniPanelOptionCount = 14;

// Option i (0 ... 13) in the order of the section: its key and record field.
struct TAniPanelOptionInfo {
    const char* key;
    const char* caption;
    bool TShowValuesRecord::*field;
    bool defaultValue;
};
const TAniPanelOptionInfo& aniPanelOptionInfo(int aIndex);

TShowValuesRecord defaultShowValues();

class TAniPanelOptionsLogic : public IAnimationPanelSettings {
public:
    TAniPanelOptionsLogic() : fOptions(defaultShowValues()) {}

    void setMessageReport(TAnimationReport aReport) { fReport = std::move(aReport); }
    void setOptions(const TShowValuesRecord& aOptions) { fOptions = aOptions; }
    // Called after a load so that a page can show the options.
    void setChangedHandler(std::function<void()> aHandler) { fChanged = std::move(aHandler); }

    TShowValuesRecord getOptions() override { return fOptions; }
    void save2ini(IOrvikIniFile& saveFile) override;
    // A value that is no number gives the key's default (one message).
    void loadfromini(IOrvikIniFile& loadFile) override;
    void assignPageControl(INativeTabSheet*) override {}
    std::string getTabName() override { return {}; }

private:
    TShowValuesRecord fOptions;
    TAnimationReport fReport;
    std::function<void()> fChanged;
};

// Reads an integer key; false when the key holds text that is no integer.
bool readCheckedInteger(const IOrvikIniFile& aIni, const std::string& aKey, int aDefault, int& aOut);

void reportAnimationMessage(const TAnimationReport& aReport, int aNumber, const std::string& aText);

} // namespace lamivex
