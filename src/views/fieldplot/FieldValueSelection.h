#pragma once
// The choice of the shown field component ("value") and of the plane
// position ("depth", "y" or "x") of the field views, without widgets: the
// form (qt/FieldValueSelectionForm) hands over its two lists and forwards
// the user's choices. Component numbers count from 1, list indexes from 0.
//
// The cube sketch beside it: sectionCubeLines gives the line segments that
// show where the chosen plane or line lies in the field region.

#include "views/common/ColorTypes.h"
#include "views/common/StringItemList.h"

#include <string>
#include <vector>

namespace lamivex {

class IQVField;
class IOrvikIniFile;
class TMaterialParam;

class IFieldValueAndPosSelectionParent {
public:
    virtual ~IFieldValueAndPosSelectionParent() = default;
    virtual void fieldValueChanged() = 0;
    virtual void positionValueChanged() = 0;
};

// What the logic changes on the form besides the two lists.
class IFieldValueAndPosSelectionControls {
public:
    virtual ~IFieldValueAndPosSelectionControls() = default;
    virtual void setValueListEnabled(bool aEnabled) = 0;
    virtual void setPositionListEnabled(bool aEnabled) = 0;
    virtual void setPositionCaptionText(const std::string& aCaption) = 0;
    virtual void setFieldValueCaptionText(const std::string& aCaption) = 0;
    virtual void hidePositionControls() = 0;
};

class TFieldValueAndPosSelectionLogic {
public:
    TFieldValueAndPosSelectionLogic(IStringItemList& aValueList, IStringItemList& aPositionList,
                                    IFieldValueAndPosSelectionControls& aControls);

    // aUseOnlyVonMisesAndNormalXX: only entries 0 and 9 may be chosen.
    void createPage(bool aUseOnlyVonMisesAndNormalXX);
    void setComponentParent(IFieldValueAndPosSelectionParent* aPar) { fView = aPar; }
    // Answers the message shown when createPage has not run (the lists are
    // then set up as it would), else empty.
    std::string initDesign(const IQVField& aField, bool aAllowRedraw);

    int getSelectedFieldValue() const { return fValues.getItemIndex() + 1; }
    std::string getSelectedFieldValueAsText() const;
    // An index past the last entry selects the last one.
    void setSelectedFieldValue(int aIndex);
    void setSelectedPositionIndex(int aIndex) { fPositions.setItemIndex(aIndex); }
    // By component number (entry number - 1); empty outside the list.
    std::string getFieldValueAsText(int aComponent) const;
    std::string getSelectedPositionAsText() const;
    int getSelectedPositionIndex() const { return fPositions.getItemIndex(); }
    void setPositionCaption(const std::string& aCap) { fControls.setPositionCaptionText(aCap); }
    void setFieldValueCaption(const std::string& aCap) { fControls.setFieldValueCaptionText(aCap); }
    void setXYDimension() { fillPositions(fXYValues, "depth:"); }
    void setXZDimension() { fillPositions(fXZValues, "y:"); }
    void setYZDimension() { fillPositions(fYZValues, "x:"); }
    bool positionSelectionPossible() const { return fPositions.getItemCount() > 0; }
    void setSpecialFieldValueDesign(const std::vector<std::string>& aList, int aIndex, bool aEnable);
    void setStandardDesign();
    void hidePositionSelection() { fControls.hidePositionControls(); }
    void setComponentEnabled(bool aEnable);

    // The user's choices.
    void valueSelected(int aIndex);
    void positionSelected();

    void saveSettings(IOrvikIniFile& aIni, const std::string& aSection) const;
    void loadSettings(IOrvikIniFile& aIni, const std::string& aSection);

    const std::vector<std::string>& planeTexts(char aKind) const;

private:
    void fillValueList(const std::vector<std::string>& aNames);
    void fillPositions(const std::vector<std::string>& aTexts, const std::string& aCaption);

    IStringItemList& fValues;
    IStringItemList& fPositions;
    IFieldValueAndPosSelectionControls& fControls;
    int fLastWerteCBIndex = 0;
    bool fInitComplete = false;
    IFieldValueAndPosSelectionParent* fView = nullptr;
    std::vector<std::string> fStdValues, fXYValues, fXZValues, fYZValues;
    bool fUseOnlyVonMisesAndNormalXX = false;
};

// One segment of the cube sketch, in pixels of a 143 x 121 canvas.
struct TCubeLine {
    int x1, y1, x2, y2;
    TColor color;
    bool dotted = false;
};
struct TCubeText {
    int x, y;
    std::string text;
};
struct TCubeSketch {
    std::vector<TCubeLine> lines;
    std::vector<TCubeText> texts; // blue axis letters
    bool empty = true;            // nothing to draw (no position text)
};
// The outline, the layer interfaces of the material (none without one),
// the blue axes and the chosen plane (first: xy, second: xz, third: yz) or,
// with a second text, the chosen line (along x, y or z).
TCubeSketch sectionCubeLines(const IQVField& aField, const TMaterialParam* aMaterial, bool aFirst,
                             bool aSecond, bool aThird, const std::string& aPosText,
                             const std::string& aSecondPosText);

} // namespace lamivex
