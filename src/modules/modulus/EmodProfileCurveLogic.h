#pragma once
// The logic of the curve list on which a Young's-modulus depth profile is
// built from many indentation curves: one line per curve (name, use mark,
// Poisson's ratio, reduced modulus, hardness, contact area, position), the
// list options (area or hardness as input, CSM data, high field
// resolution), the list's sections in a project file and its place in the
// project's profile inputs. The curves pages derive from it and answer the
// abstract operations with their own controls. The line controls are
// described here without a toolkit; the page draws them.

#include "modules/modulus/ReducedEffectiveEmodCalculator.h"
#include "persistence/ProfileData.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

// Messages of the list's sections.
inline constexpr int kMsgProfileInputsNotReadable = 164;
inline constexpr int kMsgProfileCountOutOfRange = 3370;
// Counts above these are refused before anything is allocated.
inline constexpr int kMaxProfileCurves = 10000;
inline constexpr int kMaxProfileCurvePoints = 10000000;

struct TLineBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TLineBox&) const = default;
};

struct TLineLabel {
    std::string text;
    TLineBox box;
    bool visible = true;
    bool autoSize = true;
    bool wordWrap = false;
};

struct TLineCheckBox {
    bool checked = true;
    bool visible = false;
    bool enabled = false;
    TLineBox box;
};

// A length edit of the line, in µm.
struct TLineLengthEdit {
    double valueInMicroMeter = 0;
    TLineBox box;
};

struct TLinePanel {
    int tag = 0;
    // 0xRRGGBB: white for odd lines, sky blue for even ones.
    std::uint32_t colour = 0xFFFFFF;
    TLineBox box;
    bool visible = false;
};

inline constexpr std::uint32_t kLineColourWhite = 0xFFFFFF;
inline constexpr std::uint32_t kLineColourSkyBlue = 0xA6CAF0;

struct TCurveLine {
    TLinePanel p;
    double ny = 0;
    double xpos = 0, ypos = 0, zpos = 0, rimDist = 0; // µm
    TLineLabel redElabel, effElabel, nameLabel, mLabel, cLabel, radiusLabel, depthLabel, plasticdepthLabel,
        hardnessLabel, stiffnessLabel, forceLabel, areaLabel;
    std::optional<TLineLengthEdit> distanceEdit, xEdit, yEdit;
    TLineLabel xPosLabel, yPosLabel, zPosLabel, matPartLabel;
    // In the extended layout one label serves as material-part and stiffness label.
    bool stiffnessIsMatPart = false;
    TLineCheckBox useCB;

    TLineLabel& stiffness() { return stiffnessIsMatPart ? matPartLabel : stiffnessLabel; }
    const TLineLabel& stiffness() const { return stiffnessIsMatPart ? matPartLabel : stiffnessLabel; }
};

// The indenter and specimen values the list converts moduli with (GPa).
struct TProfileModulusInputs {
    double indenterNy = 0;
    double indenterEmod = 0;
    double effectiveNy = 0;
};

class TEmodProfileCurveLogic {
public:
    TEmodProfileCurveLogic();
    virtual ~TEmodProfileCurveLogic() = default;

    // Where the indenter and specimen values come from; by default the
    // current project's load page inputs.
    void setModulusInputs(std::function<TProfileModulusInputs()> aInputs)
    {
        fModulusInputs = std::move(aInputs);
    }
    // Where numbered messages go; by default the program's error handler.
    void setReport(std::function<void(int, const std::string&)> aReport) { fReport = std::move(aReport); }

    // The page's own controls.
    virtual bool canChangeCurveUsage() = 0;
    virtual TLinePanel getLinePanelTemplate() = 0;
    virtual TLineLabel getNameLabelTemplate() = 0;
    virtual TLineLabel getMLabelTemplate() = 0;
    virtual TLineLabel getCLabelTemplate() = 0;
    virtual void setUseArea(bool aValue) = 0;
    virtual void setUseHardness(bool aValue) = 0;
    virtual void setUseCSMData(bool aValue) = 0;
    virtual bool useExtendedLines() = 0;
    virtual void updateCurveOptionsView() = 0;
    virtual void setHighFieldResolution(bool aValue) = 0;
    virtual bool useHighFieldResolution() = 0;
    virtual bool useArea() = 0;
    virtual bool useCSMMode() = 0;

    // Overridable steps.
    virtual void createProfileData();
    virtual void createLine(TCurveLine& aLine, int aIndex);
    virtual double distanceToPosition(double aDistance) { return aDistance; }
    virtual void afterCurvesLoaded() {}
    virtual bool usePositionEdits() { return false; }
    virtual bool showUseCheckBoxes() { return false; }
    virtual void updateUsedIndexes();
    virtual void saveAdditionalInputs(IOrvikIniFile&) {}
    virtual void setXPosition(int aIndex, double aValue);
    virtual void setYPosition(int aIndex, double aValue);
    virtual void readLineEdits() {}
    // Replaces the options section and the curve sections only when all of
    // them are written; sections of curves beyond the new count are removed.
    virtual void saveInputs(IOrvikIniFile& aIniSave, const std::string& aSection,
                            const std::string& aCurveSection);
    // Reads the whole list first; a refused count or an unreadable value
    // reports one message and leaves the list as it was (false).
    virtual bool loadInputs(IOrvikIniFile& aIniLoad, const std::string& aSection,
                            const std::string& aCurveSection);
    virtual void saveData2Project();
    virtual void loadDataFromProject();

    // The click on a line's use box: the mark goes into the line data and
    // the used curves are counted anew.
    void clickUseCheckBox(int aIndex, bool aChecked);

    int getCurveCount() const { return static_cast<int>(fLines.size()); }
    int getUsedCurveCount() const;
    bool useCurve(int aIndex) const;
    ILoadDepthTimeCurvePtr getCurve(int aIndex) const;
    ILoadDepthTimeCurvePtr getUsedCurve(int aIndex) const;
    double getErValueInGigaPascal(int aIndex) const;
    double getUsedErValueInGigaPascal(int aIndex) const;
    double getHardnessValueInGigaPascal(int aIndex) const;
    double getUsedHardnessValueInGigaPascal(int aIndex) const;
    double getAreaValueInMicroSquareMeter(int aIndex) const;
    double getUsedAreaValueInMicroSquareMeter(int aIndex) const;
    double getPoissonRatioValue(int aIndex) const;
    double getUsedPoissonRatioValue(int aIndex) const;
    double getPositionValueInMicroMeter(int aIndex);
    double getUsedPositionValueInMicroMeter(int aIndex);
    double getDepthValueInMicrometer(int aIndex) const;
    double getPlasticDepthValueInMicrometer(int aIndex) const;
    double getRadiusValueInMicrometer(int aIndex) const;
    double getForceValueInNewton(int aIndex) const;
    double getMValue(int aIndex) const;
    double getCValue(int aIndex) const;
    std::string getStiffNessValueAsText(int aIndex) const;
    TProfileLineData& getLineData(int aIndex) const;

    void setHardnessValue(int aIndex, double aValue);
    void setReducedEValue(int aIndex, double aValue);
    void setAreaValue(int aIndex, double aValue);
    void showEffectiveModulus(int aIndex, double aValue);
    void setDistanceValue(int aIndex, double aValue);
    void resetCurves();

    const TCurveLine& getLine(int aIndex) const { return fLines.at(static_cast<std::size_t>(aIndex)); }
    TCurveLine& line(int aIndex) { return fLines.at(static_cast<std::size_t>(aIndex)); }
    const std::vector<int>& getUsedIndexes() const { return fUsedIndexes; }
    const TProfileCompleteData& getProfileData() const { return *fProfileData; }
    const std::string& getSection() const { return fSection; }
    const std::string& getCurveSection() const { return fCurveSection; }

protected:
    void setProfileData(std::unique_ptr<TProfileCompleteData> aData) { fProfileData = std::move(aData); }
    TReducedEffectiveEmodCalculator makeCalculator() const;
    void report(int aNumber, const std::string& aText) const;
    // A fresh list of aCount hidden lines, each built by createLine, in new
    // profile data; nothing is used until updateUsedIndexes.
    void createLines(int aCount);

private:
    int usedIndex(int aIndex) const;
    void showLinesAndFinishLoading();

    std::string fSection;
    std::string fCurveSection;
    std::vector<int> fUsedIndexes;
    std::vector<TCurveLine> fLines;
    std::unique_ptr<TProfileCompleteData> fProfileData;
    std::function<TProfileModulusInputs()> fModulusInputs;
    std::function<void(int, const std::string&)> fReport;
};

} // namespace lamivex
