#include "views/fieldplot/FieldValueSelection.h"

#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/params/MaterialParam.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/fieldplot/PlotTypes.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

TFieldValueAndPosSelectionLogic::TFieldValueAndPosSelectionLogic(
    IStringItemList& aValueList, IStringItemList& aPositionList,
    IFieldValueAndPosSelectionControls& aControls)
    : fValues(aValueList), fPositions(aPositionList), fControls(aControls)
{
}

void TFieldValueAndPosSelectionLogic::createPage(bool aUseOnlyVonMisesAndNormalXX)
{
    fUseOnlyVonMisesAndNormalXX = aUseOnlyVonMisesAndNormalXX;
    fLastWerteCBIndex = 0;
    fStdValues.clear();
    fXYValues.clear();
    fXZValues.clear();
    fYZValues.clear();
    fInitComplete = true;
}

std::string TFieldValueAndPosSelectionLogic::initDesign(const IQVField& aField, bool aAllowRedraw)
{
    std::string message;
    if (!fInitComplete) {
        message = "not completely initialized: TfieldValueAndPosSelectionForm";
        logInfo(message);
        createPage(fUseOnlyVonMisesAndNormalXX);
    }
    const int remembered = fValues.getItemIndex();
    fStdValues = aField.getComponentNames();
    fillValueList(fStdValues);
    auto texts = [](int n, auto value) {
        std::vector<std::string> t;
        for (int i = 0; i < n; ++i)
            t.push_back(formatFloatGeneral(value(i), 15));
        return t;
    };
    fXYValues = texts(aField.getXYPlaneCount(), [&](int i) { return aField.getXYPlaneValue(i); });
    fXZValues = texts(aField.getXZPlaneCount(), [&](int i) { return aField.getXZPlaneValue(i); });
    fYZValues = texts(aField.getYZPlaneCount(), [&](int i) { return aField.getYZPlaneValue(i); });
    if (remembered >= 0 && aAllowRedraw && fView)
        fView->fieldValueChanged();
    return message;
}

void TFieldValueAndPosSelectionLogic::fillValueList(const std::vector<std::string>& aNames)
{
    const int remembered = fValues.getItemIndex();
    fValues.clearItems();
    for (std::size_t i = 0; i < aNames.size(); ++i)
        fValues.addItem(fUseOnlyVonMisesAndNormalXX && i != 0 && i != 9 ? aNames[i] + " (disabled)"
                                                                        : aNames[i]);
    fValues.setItemIndex(remembered < fValues.getItemCount() ? remembered : -1);
}

void TFieldValueAndPosSelectionLogic::fillPositions(const std::vector<std::string>& aTexts,
                                                    const std::string& aCaption)
{
    fPositions.clearItems();
    for (const auto& t : aTexts)
        fPositions.addItem(t);
    fPositions.setItemIndex(aTexts.empty() ? -1 : 0);
    fControls.setPositionListEnabled(aTexts.size() > 1);
    fControls.setPositionCaptionText(aCaption);
}

std::string TFieldValueAndPosSelectionLogic::getSelectedFieldValueAsText() const
{
    const int i = fValues.getItemIndex();
    return i >= 0 && i < fValues.getItemCount() ? fValues.getItem(i) : std::string();
}

void TFieldValueAndPosSelectionLogic::setSelectedFieldValue(int aIndex)
{
    const int last = fValues.getItemCount() - 1;
    fValues.setItemIndex(aIndex > last ? last : aIndex);
}

std::string TFieldValueAndPosSelectionLogic::getFieldValueAsText(int aComponent) const
{
    const int i = aComponent - 1;
    return i >= 0 && i < fValues.getItemCount() ? fValues.getItem(i) : std::string();
}

std::string TFieldValueAndPosSelectionLogic::getSelectedPositionAsText() const
{
    const int i = fPositions.getItemIndex();
    return i >= 0 && i < fPositions.getItemCount() ? fPositions.getItem(i) : std::string();
}

void TFieldValueAndPosSelectionLogic::setSpecialFieldValueDesign(const std::vector<std::string>& aList,
                                                                 int aIndex, bool aEnable)
{
    fillValueList(aList);
    fValues.setItemIndex(aIndex);
    fControls.setValueListEnabled(aEnable);
}

void TFieldValueAndPosSelectionLogic::setStandardDesign()
{
    fillValueList(fStdValues);
    fControls.setValueListEnabled(true);
}

void TFieldValueAndPosSelectionLogic::setComponentEnabled(bool aEnable)
{
    fControls.setValueListEnabled(aEnable);
    fControls.setPositionListEnabled(aEnable);
}

void TFieldValueAndPosSelectionLogic::valueSelected(int aIndex)
{
    if (fUseOnlyVonMisesAndNormalXX) {
        if (aIndex != 0 && aIndex != 9) {
            fValues.setItemIndex(fLastWerteCBIndex);
            return;
        }
        fLastWerteCBIndex = aIndex;
    }
    if (fView)
        fView->fieldValueChanged();
}

void TFieldValueAndPosSelectionLogic::positionSelected()
{
    if (fView)
        fView->positionValueChanged();
}

void TFieldValueAndPosSelectionLogic::saveSettings(IOrvikIniFile& aIni, const std::string& aSection) const
{
    aIni.setActiveSection(aSection);
    aIni.writeIntegerValue("value_index", fValues.getItemIndex());
    aIni.writeIntegerValue("depth_index", fPositions.getItemIndex());
}

void TFieldValueAndPosSelectionLogic::loadSettings(IOrvikIniFile& aIni, const std::string& aSection)
{
    aIni.setActiveSection(aSection);
    auto take = [](IStringItemList& list, int index) {
        list.setItemIndex(index >= 0 && index < list.getItemCount() ? index : -1);
    };
    take(fValues, aIni.readIntegerValue("value_index", 0));
    take(fPositions, aIni.readIntegerValue("depth_index", 0));
}

const std::vector<std::string>& TFieldValueAndPosSelectionLogic::planeTexts(char aKind) const
{
    return aKind == 'z' ? fXYValues : aKind == 'y' ? fXZValues : fYZValues;
}

TCubeSketch sectionCubeLines(const IQVField& f, const TMaterialParam* m, bool aFirst, bool aSecond,
                             bool aThird, const std::string& aPosText, const std::string& aSecondPosText)
{
    TCubeSketch s;
    if (aPosText.empty())
        return s;
    s.empty = false;
    constexpr TColor black = 0x000000, grey = 0x808080, blue = 0xFF0000, red = 0x0000FF;
    auto line = [&](int x1, int y1, int x2, int y2, TColor c, bool dotted = false) {
        s.lines.push_back({x1, y1, x2, y2, c, dotted});
    };
    const int outline[][2] = {{55, 20}, {125, 20}, {125, 90}, {90, 110}, {20, 110}, {20, 40}, {55, 20}};
    for (int i = 0; i + 1 < 7; ++i)
        line(outline[i][0], outline[i][1], outline[i + 1][0], outline[i + 1][1], black);
    line(20, 40, 90, 40, black);
    line(90, 40, 90, 110, black);
    line(90, 40, 125, 20, black);

    const double zEnd = f.getZEnd();
    if (m && m->getUsedLayers() > 0 && zEnd > 0) {
        int prev = 0;
        for (int i = 1; i <= m->getUsedLayers(); ++i) {
            int d = roundHalfEven(m->getHeightValue(i) / zEnd * 70);
            if (d > 70)
                d = 0;
            const TColor c = d != prev ? black : grey;
            line(20, d + 40, 90, d + 40, c);
            line(90, d + 40, 125, d + 20, c);
            prev = d;
        }
    }
    s.texts.push_back({75, 0, "z"});
    line(73, 2, 73, 30, blue);
    line(73, 110, 73, 121, blue);
    line(2, 30, 143, 30, blue);
    s.texts.push_back({135, 17, "x"});
    line(122, 2, 24, 58, blue);
    s.texts.push_back({98, 0, "y"});

    auto number = [](const std::string& t) { return strToFloatDef(t, 0.0); };
    auto e = [&](const std::string& t) { return zEnd <= 0 ? 0 : roundHalfEven(number(t) / zEnd * 70); };
    const double ym = std::max(std::fabs(f.getYEnd()), std::fabs(f.getYStart()));
    const double xm = std::max(std::fabs(f.getXEnd()), std::fabs(f.getXStart()));
    auto h = [&](const std::string& t) { return ym == 0 ? 0 : roundHalfEven(-number(t) / (2 * ym) * 20); };
    auto g = [&](const std::string& t) { return xm == 0 ? 0 : roundHalfEven(number(t) / (2 * xm) * 70); };
    if (aSecondPosText.empty()) {
        if (aFirst) {
            const int d = e(aPosText);
            line(20, d + 40, 90, d + 40, red);
            line(90, d + 40, 125, d + 20, red);
        } else if (aSecond) {
            const int hh = h(aPosText), sh = roundHalfEven(35.0 * hh / 20);
            line(38 - sh, hh + 30, 108 - sh, hh + 30, red);
            line(108 - sh, hh + 30, 108 - sh, hh + 100, red);
        } else if (aThird) {
            const int gg = g(aPosText);
            line(gg + 90, 20, gg + 55, 40, red);
            line(gg + 55, 40, gg + 55, 110, red);
        }
    } else {
        if (aFirst) {
            const int d = e(aPosText), hh = h(aSecondPosText), sh = roundHalfEven(35.0 * hh / 20);
            line(38 - sh, d + hh + 30, 108 - sh, d + hh + 30, red, true);
        } else if (aSecond) {
            const int d = e(aPosText), gg = g(aSecondPosText);
            line(gg + 90, d + 20, gg + 55, d + 40, red, true);
        } else if (aThird) {
            const int hh = h(aPosText), gg = g(aSecondPosText), sh = roundHalfEven(35.0 * hh / 20);
            const int o = gg - sh + 73;
            line(o, hh + 30, o, hh + 100, red, true);
        }
    }
    return s;
}

} // namespace lamivex
